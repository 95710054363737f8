#pragma once
// Small text rules shared by the lexeme reader and the tokenizer (private to this folder).
#include <cstdint>

class StrStore;

// The white space of program texts: TAB, LF, CR and space only.
inline bool isProgramSpace(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

// The first position at or after position that is not program white space (at most the text's length).
uint64_t skipProgramSpace(const StrStore &text, uint64_t position);
