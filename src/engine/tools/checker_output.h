#pragma once
// The translation of the output lines of HTML Tidy, the PHP syntax check and nsgmls into findings: one finding per
// line that becomes a message, with its type (program message type bits: 8 warning, 16 error, 32 comment, 64
// message), its number (-1 none), its text (beginning with the tool's tag) and its place. The lines are outside
// input: a line of an unexpected form becomes a parse-error finding that keeps the raw line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/tools/linter_output.h"

class FileStore;

namespace tools {

// The findings are those of the linters' readers (a type, a number, the text and a place).
using CheckerFinding = LintFinding;

// Message type bits of the findings.
inline constexpr uint32_t findingWarning = 8;
inline constexpr uint32_t findingError = 16;
inline constexpr uint32_t findingComment = 32;
inline constexpr uint32_t findingMessage = 64;

// One line of HTML Tidy's message output: false when the line gives no message (improving drops it). improve
// rewords and numbers the well-known messages.
bool parseTidyLine(std::u16string_view line, bool improve, CheckerFinding &out);
// One line of the PHP syntax check: false for an empty line and the "Errors parsing " summary.
bool parsePhpLine(std::u16string_view line, bool improve, CheckerFinding &out);
// One line of nsgmls's error output. xmlDeclarationPath is the tail of the path of the XML declaration file whose
// line numbers mean nothing to the user (the message about characters above 65535 then has no place).
bool parseNsgmlsLine(std::u16string_view line, bool improve, CheckerFinding &out);

// The whole outputs: HTML Tidy and nsgmls end at the first empty line; PHP skips empty lines. Findings are appended.
void parseTidyOutput(const FileStore &lines, bool improve, std::vector<CheckerFinding> &out);
void parsePhpOutput(const FileStore &lines, bool improve, std::vector<CheckerFinding> &out);
void parseNsgmlsOutput(const FileStore &lines, bool improve, std::vector<CheckerFinding> &out);

} // namespace tools
