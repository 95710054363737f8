#pragma once
// The document builtins of the element tree around the current tag: where the tag stands and what a section holds
// (builtins_tag_location.cpp), queries and changes of the tree (builtins_tree.cpp), ranges of elements
// (builtins_ranges.cpp) and run control with the current tag's name (builtins_run_control.cpp). The bodies have the
// calling convention of document_builtins.h; the engine forms below them are for the built-in checks.
#include <cstdint>

#include "engine/rules/var_store.h"

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StringArrayStore;

namespace document_builtins {

// --- tag location and usage (builtins_tag_location.cpp) -------------------------------------------------------------

// checkTagLocation(type [, flags]): 1 the tag stands where it may, 0 not (with flag 1 an error), -1 undecided.
bool checkTagLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// checkTagUsed(flags, ...): whether a section element holds one of the required elements (or any element).
bool checkTagUsed(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// checkTag(type [, flags]): type 1 whether the current element is interactive content; -1 for other types.
bool checkTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- element tree queries and changes (builtins_tree.cpp) -----------------------------------------------------------

bool hasChildElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool hasDescendantElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool hasSiblingElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isChildOf(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isDescendantOf(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isNChildTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool getNumChildElements(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool getNumAncestorElements(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool getCurrentNodePath(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// endCurrentElement(): ends the current element as if its end tag were implied.
bool endCurrentElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// setClosed(n): reads its argument and changes nothing.
bool setClosed(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// setTagProperty(flags): flag 1 marks the element of the current start tag "must be empty".
bool setTagProperty(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- ranges (builtins_ranges.cpp) -----------------------------------------------------------------------------------

bool checkRange(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool checkRangeEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isInRangeEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- run control and the current tag (builtins_run_control.cpp) ------------------------------------------------------

// abortValidation(): sets the engine's abort bit (its run flag 0x10000).
bool abortValidation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getTagName(): the element name of the current tag (start tag, end tag, attribute and attribute-value programs).
bool getTagName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// runProgram(n, ...): runs the built-in check programs in order; the last one's result.
bool runProgram(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isCurrentParentTagAMPElement: 1 when the current parent element's name begins with "amp-" (ignoring case).
bool isCurrentParentTagAMPElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                  const ProgramToken &keyword);

} // namespace document_builtins

namespace tag_location {

// Flags of checkTagUsed.
enum checkTagUsedFlags_t : uint32_t {
  usedReport = 0x1,         // report a failure
  usedClosedElement = 0x2,  // the section is the element whose end tag is being processed (no section name)
  usedNotSelf = 0x4,        // the current structure node does not count as found
  usedOneExcluded = 0x8,    // one excluded name (without a count)
  usedExcludedCount = 0x10, // a count of excluded names
  usedWantElement = 0x20,   // without required names: an element should be there (its absence is the failure)
  usedPrefix = 0x40,        // a message prefix
  usedFoundName = 0x80,     // set the variable "checktagusedtagname" to the found element's name
  usedOpenLine = 0x200,     // set the variable "checktagusedopenlinenum" to the line of the section's name
};

// The text-in-section check of the built-in checks: the index (from 1) of the first of names (a list ended by an
// empty text) whose element is at or above the current node, 0 when none; with flag 1 the error "Text was found in
// a <name> section. There cannot be text here." at the text.
int32_t checkTextInSection(InterpreterW &in, uint32_t flags, const char16_t *const *names);

// The engine form of checkRange for the built-in checks: names is the container, then the allowed inner elements,
// ended by an empty text. 0 when the current position is not inside the container; 1 when it is inside none of
// the inner elements (with flag 1 the builtin's error is added); else the place of the inner element found plus 1.
int64_t checkRange(InterpreterW &in, uint32_t flags, const char16_t *const *names);

} // namespace tag_location
