// fileinfoclass's parts of the per-document lists: the long-line mark and modified state of its Open Documents
// row, the element counts and structure text of the Structure tab, and the text of the Response tab.
#include "editor/app/documents/fileinfoclass.h"

#include <algorithm>

#include "editor/app/common/document_lists.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/main_window_services.h"
#include "ui/editor_control_ops.h"
#include "ui/interface_utilities.h"

// --- the Open Documents list -------------------------------------------------------------------------------------

void fileinfoclass::measureLongestLine() {
  // Stays 0 without a document, which also clears the long-line flag below.
  uint64_t longest = 0;
  if (editDocument) {
    const int64_t lines = editDocument->lineCount();
    for (int64_t line = 0; line < lines; ++line)
      longest = std::max<uint64_t>(longest, editDocument->lineText(line).size());
  }
  edit.longestLine = longest;
  // A line exactly at the limit does not count as long. The flag is cleared as well as set, so a
  // repeat call follows lines that got shorter.
  if (longest > longLineLimit) flags |= flagLongLines;
  else flags &= ~flagLongLines;
}

bool fileinfoclass::updateModifiedState() {
  // The value is inverted: 1 means unmodified, also when there is no document, and 0 means
  // modified. With modifiedShown at -1 the call gets past the comparison and notifies the window;
  // a second call in the same state returns false without notifying it.
  const int32_t saved = editDocument && editDocument->isModified() ? 0 : 1;
  if (edit.modifiedShown != -1 && edit.modifiedShown == saved) return false;
  edit.modifiedShown = saved;
  if (MainWindowServices *window = mainWindowServices()) window->documentModifiedStateChanged(this);
  return true;
}

// --- the Structure tab ---------------------------------------------------------------------------------------------

int32_t fileinfoclass::fillTagCountList(TagCountList *view, uint32_t fillFlags) {
  if (!view) return -1;
  // Bit 2 forces a refill by dropping the tag. Otherwise a view already tagged with this document
  // is left alone and 2 is returned.
  if (fillFlags & 2) view->tag = nullptr;
  else if (view->tag == this) return 2;
  view->rows.clear();
  view->structureText.clear();
  // The tag stays null until the rows are complete, so after the early return of 1 the next call
  // tries again instead of reporting an unchanged view.
  view->tag = nullptr;
  ++view->revision;
  const EngineApi &engine = engine_;
  if (results.handle < 0 || !engine.QNBGetIntegerEZ) return 1;
  if (readStructureText() == 0) view->structureText = results.structureText;
  if (engine.QNBSetInteger) engine.QNBSetInteger(results.handle, editor::resultCountElements, 1);
  const int64_t count = engine.QNBGetIntegerEZ(results.handle, editor::resultElementCount);
  for (int64_t i = 0; i < count; ++i) {
    const char16_t *name = engine.QNBGetString2W ? engine.QNBGetString2W(results.handle, editor::resultElementName, i) : nullptr;
    // Elements without a name are skipped, so the view can hold fewer rows than count.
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
  // Column -1 with no flags applies the stored sort without toggling it.
  sortTagCountList(view, -1, 0);
  return 0;
}

int32_t fileinfoclass::readStructureText() {
  // The bit marks results.structureText as current, even when it is empty for want of results. The
  // error returns leave the bit unset, so the next call clears the partial text and reads again.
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
  const int32_t sortColumn = documentOptions.viewSetting4;
  const bool ascending = documentOptions.viewSetting3 != 0;
  // Descending order tests for order > 0 instead of reversing the sorted rows, so rows that
  // compare equal keep their relative order in both directions.
  std::stable_sort(view->rows.begin(), view->rows.end(), [&](const TagCountRow &a, const TagCountRow &b) {
    const int order = compareTagCountItems(a, b, sortColumn);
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
  if (showFlags & 2) view->tag = nullptr;
  else if (view->tag == this) return 2;
  // An empty response still fills and tags the view, with the placeholder text.
  view->text = response.empty() ? std::u16string(noResponseText) : response;
  view->tag = this;
  ++view->revision;
  return 0;
}
