#pragma once
// The command line of the processor: leading options, the command word with its comma-separated fields and the
// document argument; the commands the processor runs itself (command files, window notification, waiting) and the
// dispatch of the others.
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/str_store.h"

// Parses and runs one line: true when the command was recognised and succeeded. nested is true for command-file
// lines (and requests), which keep veoFile and bwoFile of the lines before.
bool runCommandLine(const void *owner, std::u16string_view line, bool nested);

// Runs the program's own line, fixes the status of a failure and frees the engine library.
void runEntryLine(std::u16string_view line);

// The next field of a command word from cursor on: a field is quoted (single or double quotes, which may hold
// commas and spaces) or runs to the next "," or space. Empty or missing fields are absent.
std::optional<StrStore> nextField(std::u16string_view word, size_t &cursor);

// Flags of reportMissingArgument.
enum : uint32_t { missingFileName = 1, missingSetsStatus = 2, missingUrl = 4 };
void reportMissingArgument(uint32_t flags);

// Flags of showUsage.
enum : uint32_t { usageShow = 1, usageInformational = 2 };
void showUsage(uint32_t flags);

// The most command files that may be open inside one another.
inline constexpr int maxCommandFileDepth = 32;
