#pragma once
// What choosing an inserter entry puts into the document: the entry's text with its variables expanded, Shift's
// prepended text or decoded character reference, the "x" placeholder for a list row, the split at '|' into the
// texts before and after the selection, and XHTML's " />".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/main/inserter_variables.h"

namespace mainwin {

// Entry flag bits.
enum inserterEntryFlags_t : int32_t {
  entryInsertFlags = 0x83,   // handed to the insertion core
  entrySeparator = 0x4,
  entryClosesInserter = 0x8,
  entryXhtmlKeepCase = 0x20, // the insertion keeps the case in an XHTML document
  entryXhtmlEmptyEnd = 0x40, // the last ">" becomes " />" in an XHTML document
  entryUtf8CodePage = 0x100,
};

struct InserterEntryText {
  std::u16string_view insertText;
  std::optional<std::u16string_view> shiftPrependText;
  int32_t flags = 0;
  uint32_t shellFlags = 0;
};

struct InsertPlan {
  bool insert = false;   // false: nothing to insert (an empty text, or an error)
  std::u16string start;  // before the selection
  std::u16string end;    // after it
  uint32_t flags = 0;    // the insertion core's flags
  std::u16string error;  // the variables' error ("Failed (check inserttext2 syntax); more: " goes before it)
};

// shift: Shift is held; selection: the focused view has one; xhtml: the current document is XHTML.
InsertPlan planInserterInsert(const InserterEntryText &entry, const VariableContext &variables, bool shift,
                              bool selection, bool xhtml);

} // namespace mainwin
