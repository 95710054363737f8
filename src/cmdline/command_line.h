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

// The flags field of -F (a command file).
inline constexpr int32_t commandFileGoOn = 0x1;       // the lines after a failing line still run
inline constexpr int32_t commandFileQuietLines = 0x2; // the file's lines show no messages

// The flags field of -E (validate, then notify a window).
inline constexpr int32_t notifyNotMachineReadable = 0x1; // the job's results are not marked as read by a program
inline constexpr int32_t notifyQuiet = 0x2;              // no messages are shown
inline constexpr int32_t notifyNoMessages = 0x4;         // the results leave out the messages
inline constexpr int32_t notifyCategories = 0x8;         // message lines carry their categories
inline constexpr int32_t notifyJson = 0x10;              // the results in JSON form
inline constexpr int32_t notifyNoSounds = 0x20;          // the job plays no sounds
inline constexpr int32_t notifyWithText = 0x80;          // the compact results, with the failure message as their text

// The most command files that may be open inside one another.
inline constexpr int maxCommandFileDepth = 32;
