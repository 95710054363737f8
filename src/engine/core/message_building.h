#pragma once
// Pieces the engine's message builders share (numbered_messages.cpp, second_messages.cpp); private to the core.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/location.h"

class CfgStore;
class StrStore;
class ValEngine;
struct ValArgs;

// Appends pattern to out with {1}, {2}, {3} (the argument texts; null: empty), {n} (the count) and {e} (the
// configuration's display name of the entry at position count of entryTable; empty without a configuration or
// with entryTable -1) replaced. No copy of the pattern is made.
void expandMessageTemplate(const ValEngine &engine, const ValArgs &args, const char16_t *pattern, int8_t entryTable,
                           StrStore &out);
// An accessibility error of WCAG 2 level A (request flags 32785: deliver, accessibility, level A) by core's route for
// flagged messages (reportFlaggedMessage): only while level A messages are shown (settings flag 1035 bit 2);
// category 23 with " (Level A)" when messages are grouped by level (bit 16); source accessibility and level.
uint32_t addLevelAError(ValEngine &engine, const StrStore &text, int32_t msgid, const Location *where);
// A quoted value of a message's text longer than quotedExcerptLimit units (longer than the system's own longest
// quoted texts, the value syntaxes of CSS properties) keeps only its first quotedExcerptKept units.
inline constexpr size_t quotedExcerptLimit = 1000;
inline constexpr size_t quotedExcerptKept = 300;
// Cuts each quoted value of a message's text that is longer than quotedExcerptLimit units to its first
// quotedExcerptKept units and "..." (the closing quotation mark kept). A quoted value begins with a double quotation
// mark at the start of the text or after a space, '(', '[', ':' or '=', and ends at the first double quotation mark
// that ends the text or is followed by a space or punctuation; the quotation marks inside a value stay part of it.
// Whether it cut one.
bool boundQuotedExcerpts(StrStore &text);
// Whether the configuration knows a tag of that name (a '>' at its end is not part of the name).
bool isKnownTagName(CfgStore &configuration, std::u16string_view name);
