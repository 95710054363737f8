#pragma once
// The output lines of the JavaScript linters turned into findings: the node linters' lines (JSHint and JSLint
// wrappers: a head with the kind, ", line " L and ", char " C, a colon and the message) with their optional
// rewording, and JavaScript Lint's lines (the file, "(" line ":" column ")", ":", a prefix and the message). The
// lines are outside input: every form of line gives a finding or is skipped, none is refused.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"

class FileStore;

namespace tools {

// A message made from one output line, ready to be added.
struct LintFinding {
  StrStore text;           // the whole message text, with its tool tag
  int32_t msgid = -1;      // -1 none
  uint32_t type = 0;       // request type word: 8 warning, 16 error, 32 comment, 64 message
  Location location;       // line and column from 1, the length; -1 none
};

enum class NodeLinter { jsHint, jsLint };

struct NodeLinterSettings {
  NodeLinter linter = NodeLinter::jsHint;
  bool improving = false;            // reword well-known messages (numbers, notes, lengths)
  bool extendedInformation = false;  // configuration flag 1001 bit 512
  const FileStore *document = nullptr; // the checked document, for the lengths of quoted tokens; null: none
};

// The finding of one non-empty wrapper line. warningShown tells whether a warning of this linter has been shown so
// far in the run (JSLint's "JSLint was unable to finish." note depends on it).
void parseNodeLinterLine(const NodeLinterSettings &settings, std::u16string_view line, bool warningShown,
                         LintFinding &out);

// Gives where a length from the first quoted token of line (from index start) that the document has at where's
// line and column: 'x' followed by a blank, '.', ']' or the end; the token alone or with its quotes; "===" also as
// "==" for a "Use '===" message. Nothing changes unless where has a line and column that the document holds.
void lengthFromQuotedToken(Location &where, std::u16string_view line, size_t start, const FileStore *document);

struct JavaScriptLintSettings {
  std::u16string_view documentPath; // the path given to the program for "%FILE%"
  std::u16string_view documentName; // its last segment
  bool showLintWarnings = false;    // configuration flag 1032 bit 0x80000
  bool improving = false;           // configuration flag 1032 bit 0x20000
};

enum class JavaScriptLintLine {
  skipped,           // an empty line, or the line that names the document
  finding,           // out holds the finding
  hiddenLintWarning, // a lint warning while lint warnings are not shown
  otherDocument,     // a finding for another file
};

JavaScriptLintLine parseJavaScriptLintLine(const JavaScriptLintSettings &settings, std::u16string_view line,
                                           LintFinding &out);

} // namespace tools
