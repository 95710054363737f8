/*
 * Fills the views that show a document's element counts, structure text and server response, and
 * keeps its longest-line and modified marks current. Each view carries a tag naming the document
 * it shows, so a repeated fill returns early unless flag 2 forces it, and a revision number that
 * rises when its content or order changes. The element rows come from the engine's result handle,
 * and their sort column and direction live in the document's options, so a refill keeps the chosen
 * order.
 */
#include "editor/app/document_lists.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "editor/app/document_kinds.h"
#include "editor/app/editor_engine.h"
#include "editor/app/editor_ids.h"
#include "editor/app/fileinfoclass.h"
#include "editor/app/main_window_services.h"
#include "platform/collation.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"
#include "ui/interface_utilities.h"
#include "ui/parser_scheme_table.h"

namespace {

// The percent as a number for the order: -1 for "-".
double percentValue(const TagCountRow &row) {
  // With 4 starts and 3 ends this gives 75. The -1 for zero starts avoids a division by zero and
  // sorts those rows below 0 %.
  return row.start == 0 ? -1.0 : static_cast<double>(row.end) / static_cast<double>(row.start) * 100.0;
}

// Keeps just the sign of a 64-bit difference; a plain cast to int would turn 4294967296 into 0 and
// make unequal counts look equal.
int sign(int64_t value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

} // namespace

std::u16string tagCountPercentText(const TagCountRow &row) {
  if (row.start == 0) return u"-";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", percentValue(row));
  return u16::fromUtf8(buffer);
}

// Negative, zero or positive for ascending order. An unknown column makes all rows equal, so the
// stable sort leaves them as they are.
int compareTagCountItems(const TagCountRow &a, const TagCountRow &b, int32_t column) {
  switch (column) {
    case 0: return collation::compareTexts(a.element, b.element, false);
    case 1: return sign(a.used - b.used);
    case 2: return sign(a.start - b.start);
    case 3: return sign(a.end - b.end);
    // Hundredths of a percent, the difference cut to a whole number.
    case 4: return sign(static_cast<int64_t>(percentValue(a) * 100.0 - percentValue(b) * 100.0));
    default: return 0;
  }
}

// --- the Open Documents list -------------------------------------------------------------------------------------

void fileinfoclass::measureLongestLine() {
  uint64_t longest = 0;
  if (editDocument) {
    const int64_t lines = editDocument->lineCount();
    for (int64_t line = 0; line < lines; ++line)
      longest = std::max<uint64_t>(longest, editDocument->lineText(line).size());
  }
  edit.longestLine = longest;
  // A line exactly at the limit does not set the flag. Without an edit document the length is 0
  // and the flag is cleared.
  if (longest > longLineLimit) flags |= flagLongLines;
  else flags &= ~flagLongLines;
}

bool fileinfoclass::updateModifiedState() {
  // 1 means unmodified, which is also the answer without an edit document.
  const int32_t saved = editDocument && editDocument->isModified() ? 0 : 1;
  if (edit.modifiedShown != -1 && edit.modifiedShown == saved) return false;
  // Stored before the window is told, so a nested call made from that notification finds no change
  // and returns false.
  edit.modifiedShown = saved;
  if (MainWindowServices *window = mainWindowServices()) window->documentModifiedStateChanged(this);
  return true;
}

// --- the Structure tab ---------------------------------------------------------------------------------------------

int32_t fileinfoclass::fillTagCountList(TagCountList *view, uint32_t fillFlags) {
  // Results: -1 without a view, 2 when it already shows this document, 1 when there is no result
  // to read (the view is left empty), 0 when filled.
  if (!view) return -1;
  if (fillFlags & 2) view->tag = nullptr;
  else if (view->tag == this) return 2;
  view->rows.clear();
  view->structureText.clear();
  // Stays null until the rows are complete, so a fill that ends early is tried again at the next
  // call.
  view->tag = nullptr;
  ++view->revision;
  const EngineApi &engine = engine_;
  if (results.handle < 0 || !engine.QNBGetIntegerEZ) return 1;
  if (readStructureText() == 0) view->structureText = results.structureText;
  if (engine.QNBSetInteger) engine.QNBSetInteger(results.handle, editor::resultCountElements, 1);
  const int64_t count = engine.QNBGetIntegerEZ(results.handle, editor::resultElementCount);
  for (int64_t i = 0; i < count; ++i) {
    const char16_t *name = engine.QNBGetString2W ? engine.QNBGetString2W(results.handle, editor::resultElementName, i) : nullptr;
    // An element without a name is skipped, so there can be fewer rows than the engine's count.
    if (name == nullptr) continue;
    TagCountRow row;
    row.element = name;
    if (engine.QNBGetInteger2EZ) {
      row.start = engine.QNBGetInteger2EZ(results.handle, editor::resultElementStarts, i);
      row.end = engine.QNBGetInteger2EZ(results.handle, editor::resultElementEnds, i);
      row.used = engine.QNBGetInteger2EZ(results.handle, editor::resultElementUses, i);
    }
    view->rows.push_back(std::move(row));
  }
  view->tag = this;
  // Column -1 applies the stored order without toggling it.
  sortTagCountList(view, -1, 0);
  return 0;
}

// Reads the text once and marks it with stateResultText; having no result also counts as read,
// with empty text. A failure leaves the mark unset, so the next call clears any partial text and
// starts over.
int32_t fileinfoclass::readStructureText() {
  if (stateBits & stateResultText) return 0;
  results.structureText.clear();
  const EngineApi &engine = engine_;
  if (results.handle < 0 || !engine.QNBGetIntegerEZ || !engine.QNBGetString2W) {
    stateBits |= stateResultText;
    return 0;
  }
  const int64_t count = engine.QNBGetIntegerEZ(results.handle, editor::resultStructureLineCount);
  if (count < 0) return -2;
  for (int64_t i = 0; i < count; ++i) {
    const char16_t *line = engine.QNBGetString2W(results.handle, editor::resultStructureLine, i);
    if (line == nullptr) return -1;
    // The break goes between lines, not after the last: "a" and "b" become "a\nb".
    if (i > 0) results.structureText += u'\n';
    results.structureText += line;
  }
  stateBits |= stateResultText;
  return 0;
}

void fileinfoclass::sortTagCountList(TagCountList *view, int32_t column, uint32_t sortFlags) {
  if (!view) return;
  if ((sortFlags & 1) && column >= 0)
    ui::toggleSortColumn(column, documentOptions.viewSetting4, documentOptions.viewSetting3);
  // Read after the toggle, so that a click on a column takes effect in this same sort.
  const int32_t sortColumn = documentOptions.viewSetting4;
  const bool ascending = documentOptions.viewSetting3 != 0;
  std::stable_sort(view->rows.begin(), view->rows.end(), [&](const TagCountRow &a, const TagCountRow &b) {
    const int order = compareTagCountItems(a, b, sortColumn);
    // Descending tests order > 0 instead of reversing the rows, so equal rows keep their relative
    // order in both directions.
    return ascending ? order < 0 : order > 0;
  });
  ++view->revision;
  view->sortArrowColumn = sortColumn;
  view->sortArrowUp = ascending;
}

// --- the Response tab ----------------------------------------------------------------------------------------------

int32_t fileinfoclass::showResponse(ResponseView *view, uint32_t showFlags) {
  const std::u16string &response = file.responseText;
  if (!view) return -1;
  // Without flag 2, a response text that changed since the last fill is not picked up while the
  // view still carries this document's tag.
  if (showFlags & 2) view->tag = nullptr;
  else if (view->tag == this) return 2;
  view->text = response.empty() ? std::u16string(noResponseText) : response;
  view->tag = this;
  ++view->revision;
  return 0;
}
