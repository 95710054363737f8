/*
 * Keeps rows of tabs over the same documents, where each row has its own selected index and its
 * own document in view. Adding and deleting work on all rows at once, while a selection concerns
 * one row. A selection by index is turned into a document and passes through selectTab, which
 * refuses it when the tabs are not ready or another selection is running; selectTabWork then
 * changes the row and tells the host. The document list is held by reference, and deleteTab can
 * remove a document from it and free it.
 */
#include "editor/main/document_tabs.h"

#include <algorithm>

#include "editor/app/windows/editor_options_model.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"

int32_t tabinfoclass::findTabIndexOfDocument(const fileinfoclass *document) const {
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i].document == document) return static_cast<int32_t>(i);
  }
  return -1;
}

// Tests every tab but the last, which is the answer when no earlier one is visible, even if it is
// hidden too. An empty row gives -1.
int32_t tabinfoclass::firstVisibleTab() const {
  for (int32_t i = 0; i + 1 < count(); ++i) {
    if (tabs[static_cast<size_t>(i)].visible) return i;
  }
  return count() - 1;
}

int32_t tabinfoclass::lastVisibleTab() const {
  for (int32_t i = count() - 1; i >= 1; --i) {
    if (tabs[static_cast<size_t>(i)].visible) return i;
  }
  return tabs.empty() ? -1 : 0;
}

namespace mainwin {

DocumentTabs::DocumentTabs(DocumentTabsHost &host, std::vector<fileinfoclass *> &documents)
    : host_(host), documents_(documents) {}

void DocumentTabs::addNewTab(fileinfoclass *document) {
  if (document == nullptr) return;
  for (int32_t r = 0; r < rowCount; ++r) {
    tabinfoclass &tabRow = rows_[r];
    tabRow.tabs.push_back(DocumentTab{document, true});
    // A row that already has a selection keeps it. The view is not attached here; that waits for a
    // select call.
    if (tabRow.index < 0) tabRow.index = tabRow.count() - 1;
    host_.tabRowChanged(r);
  }
}

// Takes the document out of every row, then selects again in the rows that held it. With
// deleteTabDestroy the document is freed last, once no tab or view refers to it, and the caller's
// pointer is dead afterwards.
void DocumentTabs::deleteTab(fileinfoclass *document, uint32_t flags) {
  if (document == nullptr) return;
  // No selection runs while the tabs are taken out.
  const bool wasReady = ready;
  ready = false;
  int32_t reselect[rowCount];
  bool wasSelected[rowCount];
  for (int32_t r = 0; r < rowCount; ++r) {
    tabinfoclass &tabRow = rows_[r];
    reselect[r] = -1;
    const int32_t tab = tabRow.findTabIndexOfDocument(document);
    wasSelected[r] = tab >= 0 && tab == tabRow.index;
    if (tab < 0) continue;
    int32_t selected = tabRow.index;
    tabRow.tabs.erase(tabRow.tabs.begin() + tab);
    // With four tabs and index 2 selected, deleting tab 0 moves the index to 1, still the same
    // document. Deleting tab 2 keeps 2, now the following document. Deleting tab 3 while it is
    // selected falls back to 2.
    if (selected > tab) --selected;
    if (selected >= tabRow.count()) selected = tabRow.count() - 1;
    tabRow.index = tabRow.tabs.empty() ? -1 : std::max(selected, 0);
    if (tabRow.viewDocument == document) tabRow.viewDocument = nullptr;
    reselect[r] = tabRow.index;
    host_.tabRowChanged(r);
  }
  // Restored before the reselection, which selectTab would otherwise refuse.
  ready = wasReady;
  bool destroy = false;
  if ((flags & deleteTabDestroy) != 0) {
    auto found = std::find(documents_.begin(), documents_.end(), document);
    if (found != documents_.end()) documents_.erase(found);
    destroy = true;
  }
  if ((flags & deleteTabNoReselect) == 0) {
    for (int32_t r = 0; r < rowCount; ++r) {
      if (reselect[r] >= 0 && !rows_[r].tabs.empty()) {
        // The row that showed the deleted document shows another one now.
        const uint32_t change = wasSelected[r] ? static_cast<uint32_t>(selectDocumentChange) : 0u;
        selectTabWithIndex(r, reselect[r], (flags & deleteTabPassedOn) | selectQuiet | change);
      }
    }
  }
  if (destroy) delete document;
}

// Puts newState in oldState's place, in the list on request and in each row that has it. Returns
// whether anything was replaced; oldState is not freed.
bool DocumentTabs::updateForFileInfoChange(fileinfoclass *newState, fileinfoclass *oldState, uint32_t flags) {
  if (newState == nullptr || oldState == nullptr) return false;
  bool changed = false;
  if ((flags & changeInArray) != 0) {
    auto found = std::find(documents_.begin(), documents_.end(), oldState);
    if (found != documents_.end()) {
      *found = newState;
      changed = true;
    }
  }
  for (int32_t r = 0; r < rowCount; ++r) {
    tabinfoclass &tabRow = rows_[r];
    const int32_t tab = tabRow.findTabIndexOfDocument(oldState);
    if (tab < 0) continue;
    changed = true;
    tabRow.tabs[static_cast<size_t>(tab)].document = newState;
    const bool shown = tabRow.viewDocument == oldState;
    // Cleared so that the selection below attaches the view again. selectNested lets that
    // selection through even when this runs inside another one.
    if (shown) tabRow.viewDocument = nullptr;
    host_.tabRowChanged(r);
    if ((flags & changeNoSelect) == 0 && shown) selectTab(r, newState, selectDiskCheckBit0 | selectNested);
  }
  return changed;
}

int32_t DocumentTabs::selectTab(int32_t row, fileinfoclass *document, uint32_t flags) {
  if (!ready) return selectNotReady;
  // A select call made from within a running selection finds depth_ at 1 and is refused, unless it
  // carries selectNested. The guard lowers the count on every way out, exceptions included.
  if ((flags & selectNested) == 0 && depth_ >= 1) return selectBusy;
  ++depth_;
  struct DepthGuard {
    int32_t &depth;
    ~DepthGuard() { --depth; }
  } guard{depth_};
  return selectTabWork(row, document, flags);
}

int32_t DocumentTabs::selectTabWork(int32_t row, fileinfoclass *document, uint32_t flags) {
  if (closing) return selectClosing;
  if (!ready) return selectNotReady;
  if (document == nullptr) return selectNoDocument;
  if (row < 0) row = currentRow;
  if (row >= rowCount) return selectNoRow;
  tabinfoclass &tabRow = rows_[row];
  if (tabRow.tabs.empty()) return selectNoTabs;
  int32_t target = tabRow.findTabIndexOfDocument(document);
  if (target >= tabRow.count()) target = tabRow.count() - 1;
  if (target < 0) target = tabRow.index;
  target = std::max(target, 0);
  if ((flags & selectHide) != 0) flags |= selectQuiet;
  // When the tab is already selected the call ends here, without attaching a view or checking the
  // disk.
  if ((flags & selectIfOtherTab) != 0 && target == tabRow.index) {
    if ((flags & selectQuiet) == 0) host_.showEditorPage();
    return selectAlready;
  }
  bool documentChange = (flags & selectDocumentChange) != 0;
  DocumentTab &tab = tabRow.tabs[static_cast<size_t>(target)];
  if ((flags & selectHide) != 0) {
    if ((flags & selectKeepTabIndex) == 0 && tab.visible) {
      tab.visible = false;
      host_.tabRowChanged(row);
    }
  } else {
    if (tabRow.viewDocument != document) {
      tabRow.viewDocument = document;
      host_.attachToView(row, document);
    }
    if ((flags & selectKeepTabIndex) == 0) {
      tab.visible = true;
      if (target != tabRow.index) {
        if ((flags & selectFirstThenTarget) != 0 && !tabRow.multiLine) tabRow.index = 0;
        tabRow.index = target;
        documentChange = true;
      }
      host_.tabRowChanged(row);
    }
  }
  if ((flags & selectQuiet) == 0) host_.showEditorPage();
  // A change in a row other than the current one does not reach documentShown.
  if (documentChange && row == currentRow) host_.documentShown(document, (flags & selectSilent) != 0);
  if ((flags & selectHide) != 0) return selectSelected;
  return host_.checkFilesChangedOnDisk(diskCheckOfSelect(flags)) == 1 ? selectChangedOnDisk : selectSelected;
}

// An index past the end means the last tab, and a negative one the selected tab.
int32_t DocumentTabs::selectTabWithIndex(int32_t row, int32_t index, uint32_t flags) {
  if (!ready) return selectNotReady;
  if (row < 0) row = currentRow;
  if (row >= rowCount) return selectNoRow;
  const tabinfoclass &tabRow = rows_[row];
  if (tabRow.tabs.empty()) return selectNoTabs;
  if (index >= tabRow.count()) index = tabRow.count() - 1;
  if (index < 0) index = std::max(tabRow.index, 0);
  return selectTab(row, tabRow.tabs[static_cast<size_t>(index)].document, flags);
}

void DocumentTabs::tabControlChange(int32_t row) {
  if (row < 0 || row >= rowCount) return;
  const uint32_t diskCheck = selectWithDiskCheck(diskWalkAfterReloadAll | diskOfferNoPrompts);
  // The row's index already names the tab to show, so it is kept, and the change is stated by flag
  // because selectTabWork will notice no move.
  selectTabWithIndex(row, rows_[row].index, selectKeepTabIndex | selectDocumentChange | diskCheck);
}

void DocumentTabs::middleClick(int32_t row, int32_t tab) {
  if (row < 0 || row >= rowCount || tab < 0 || tab >= rows_[row].count()) return;
  host_.closeDocument(rows_[row].tabs[static_cast<size_t>(tab)].document);
}

void DocumentTabs::nextDocument(bool fromBrowser) {
  const tabinfoclass &tabRow = rows_[currentRow];
  if (!ready || tabRow.tabs.empty()) return;
  // Wraps round: from index 2 of 3 tabs, and also from -1, the next is 0. Hidden tabs are not
  // passed over; selecting one makes it visible.
  const int32_t next = tabRow.index + 1 >= tabRow.count() ? 0 : tabRow.index + 1;
  selectTabWithIndex(currentRow, next, fromBrowser ? selectQuiet : selectIfOtherTab);
}

void DocumentTabs::previousDocument(bool fromBrowser) {
  const tabinfoclass &tabRow = rows_[currentRow];
  if (!ready || tabRow.tabs.empty()) return;
  const int32_t previous = tabRow.index <= 0 ? tabRow.count() - 1 : tabRow.index - 1;
  selectTabWithIndex(currentRow, previous, fromBrowser ? selectQuiet : selectIfOtherTab);
}

void DocumentTabs::firstDocument() {
  const tabinfoclass &tabRow = rows_[currentRow];
  if (tabRow.tabs.empty()) return;
  selectTabWithIndex(currentRow, tabRow.firstVisibleTab(), 0);
}

void DocumentTabs::lastDocument() {
  const tabinfoclass &tabRow = rows_[currentRow];
  if (tabRow.tabs.empty()) return;
  selectTabWithIndex(currentRow, tabRow.lastVisibleTab(), 0);
}

void DocumentTabs::styleRows(bool multiLineOption, uint32_t limit) {
  const bool multiLine = multiLineOption && edopt::keepsMultiLineTabs(limit, documents_.size());
  for (int32_t r = 0; r < rowCount; ++r) {
    // Rows already in the wanted style are left alone, so the host hears only of real changes.
    if (rows_[r].multiLine == multiLine) continue;
    rows_[r].multiLine = multiLine;
    host_.tabRowChanged(r);
  }
}

} // namespace mainwin
