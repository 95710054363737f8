#pragma once
// The document tabs of the main window without a window: two tab rows (above the first and the second edit view)
// over one array of open documents, both listing the same documents in the same order while each may show another.
// A tab addresses its document by identity (the fileinfoclass pointer), never by the document's place in the array:
// tab dragging makes the two orders differ.
//
// Every selection goes one road: selectTab (guarded: refused before the window is ready and while another selection
// runs) and its work, which attaches the document to the row's edit view, moves the row's selection and tells the
// window. The view (qt/) draws the rows and reports clicks; tests drive the model directly.
#include <cstdint>
#include <vector>

class fileinfoclass;

// A tab of a tab row.
struct DocumentTab {
  fileinfoclass *document = nullptr;
  bool visible = true;
};

// One tab row and the edit view below it (fileinfoclass::tabInfo points at the row a document was opened into).
class tabinfoclass {
 public:
  std::vector<DocumentTab> tabs;
  int32_t index = -1;                      // the selected tab; -1 none
  fileinfoclass *viewDocument = nullptr;   // the document whose text the row's edit view shows
  bool multiLine = true;                   // the tabs wrap into several rows

  // The tab of the document, or -1.
  int32_t findTabIndexOfDocument(const fileinfoclass *document) const;
  // The first visible tab among all but the last, else the last tab; -1 without tabs.
  int32_t firstVisibleTab() const;
  // The last visible tab from the end down to tab 1, else tab 0; -1 without tabs.
  int32_t lastVisibleTab() const;
  int32_t count() const { return static_cast<int32_t>(tabs.size()); }
};

namespace mainwin {

// Flags of selectTab, selectTabWork and selectTabWithIndex.
enum selectFlags_t : uint32_t {
  selectDiskCheckBit0 = 0x1,     // bit 0 of the changed-on-disk check's mode
  selectIfOtherTab = 0x2,        // the selected tab already: only the editor page is shown (result 2)
  selectNoPreview = 0x4,         // no browser preview refresh
  selectQuiet = 0x40,            // no editor page, no focus
  selectSilent = 0x1000,         // no document state and no validation summary
  selectKeepTabIndex = 0x2000,   // the tab's visibility and the row's selection stay (the row has moved already)
  selectHide = 0x4000,           // hide the document's tab instead of selecting it (quiet, no changed-on-disk check)
  selectNested = 0x8000,         // pass the guard against nested selections
  selectDocumentChange = 0x10000, // a change of document even when the tab index stays
  selectFirstThenTarget = 0x20000, // a single-row tab row selects tab 0 before the target
  selectDiskCheckMode = 0x7C0000, // bits 18 to 22 become bits 1 to 5 of the changed-on-disk check's mode
};
// Bits 1 to 5 of the changed-on-disk check's mode sit this far up in selectDiskCheckMode.
inline constexpr uint32_t selectDiskCheckShift = 17;
// The select flags that hand a mode of the changed-on-disk check (diskCheckMode_t) to it.
constexpr uint32_t selectWithDiskCheck(uint32_t mode) {
  return (mode & selectDiskCheckBit0) | ((mode << selectDiskCheckShift) & selectDiskCheckMode);
}
// The changed-on-disk check's mode that select flags carry.
constexpr uint32_t diskCheckOfSelect(uint32_t flags) {
  return (flags & selectDiskCheckBit0) | ((flags & selectDiskCheckMode) >> selectDiskCheckShift);
}
// Every bit of a mode survives the trip through the select flags.
inline constexpr uint32_t selectDiskCheckAllModes = selectDiskCheckBit0 | (selectDiskCheckMode >> selectDiskCheckShift);
static_assert(diskCheckOfSelect(selectWithDiskCheck(selectDiskCheckAllModes)) == selectDiskCheckAllModes);

// Results of the selection operations.
enum selectResult_t : int32_t {
  selectSelected = 0,      // selected, nothing changed on disk
  selectChangedOnDisk = 1, // selected, and the changed-on-disk check answered 1
  selectAlready = 2,       // the selected tab already (selectIfOtherTab)
  selectClosing = 3,       // the editor is closing
  selectNoTabs = 4,        // the row has no tabs
  selectBusy = 5,          // another selection runs
  selectNotReady = 6,      // the window is not ready
  selectNoDocument = -2,
  selectNoRow = -5,
};

// Flags of updateForFileInfoChange.
enum fileInfoChangeFlags_t : uint32_t {
  changeInArray = 0x1,     // also put the new state in the old one's place in the document array
  changeNoSelect = 0x8,    // the new state is not selected
};

// Flags of deleteTab.
enum deleteTabFlags_t : uint32_t {
  deleteTabDestroy = 0x1,      // also take the document out of the array and destroy its state
  deleteTabNoReselect = 0x2,   // no reselection afterwards
  deleteTabPassedOn = selectNoPreview | selectSilent, // passed on to the reselection
};

// What the tab model asks of the window.
class DocumentTabsHost {
 public:
  virtual ~DocumentTabsHost() = default;
  // The row's edit view now shows the document's text.
  virtual void attachToView(int32_t row, fileinfoclass *document) = 0;
  // The row's tabs, their visibility or its selection changed.
  virtual void tabRowChanged(int32_t row) = 0;
  // Shows the Editor page and gives the focus to the current edit view.
  virtual void showEditorPage() {}
  // The document became the current row's document: caption, results and (unless silent) its summary.
  virtual void documentShown(fileinfoclass *document, bool silent) = 0;
  // The changed-on-disk check of every document: 1 when it found a change to report.
  virtual int32_t checkFilesChangedOnDisk(uint32_t mode) = 0;
  // Closes a document as its tab's close command does.
  virtual void closeDocument(fileinfoclass *document) = 0;
};

class DocumentTabs {
 public:
  static constexpr int32_t rowCount = 2;
  // The default of "Max documents open before switching to single-line tabs".
  static constexpr uint32_t defaultSingleRowLimit = 100;

  // documents: the open-documents array that both rows show (owned by the application state).
  DocumentTabs(DocumentTabsHost &host, std::vector<fileinfoclass *> &documents);

  bool ready = false;    // the window is ready: selections are allowed
  bool closing = false;  // the editor is closing: selections end at once
  int32_t currentRow = 0; // the row of the edit view that last had the focus

  tabinfoclass &row(int32_t number) { return rows_[number]; }
  const tabinfoclass &row(int32_t number) const { return rows_[number]; }
  std::vector<fileinfoclass *> &documents() { return documents_; }

  // Adds the document's tab to both rows; a row without a selected tab selects its new last tab.
  void addNewTab(fileinfoclass *document);
  // Removes the document's tab from both rows and reselects (see deleteTabFlags_t).
  void deleteTab(fileinfoclass *document, uint32_t flags);

  // Puts a new document state in the place of an old one (a reload, a tool's new version) in every row's tab, and
  // (changeInArray) in the document array; unless changeNoSelect each row that showed the old state selects the new
  // one. False when the old state has no tab and is not in the array (nothing changed).
  bool updateForFileInfoChange(fileinfoclass *newState, fileinfoclass *oldState, uint32_t flags);

  // The guarded selection: selectNotReady before the window is ready, selectBusy while another selection runs
  // (unless selectNested), else the work's result. row -1: the current row.
  int32_t selectTab(int32_t row, fileinfoclass *document, uint32_t flags);
  // Selects the document of a tab (a negative index: the row's selected tab).
  int32_t selectTabWithIndex(int32_t row, int32_t index, uint32_t flags);
  // The row's tab selection moved in the view (a click on a tab).
  void tabControlChange(int32_t row);
  // A middle click on a tab (-1: outside every tab, which does nothing) closes its document.
  void middleClick(int32_t row, int32_t tab);

  // The document commands on the current row.
  void nextDocument(bool fromBrowser);
  void previousDocument(bool fromBrowser);
  void firstDocument();
  void lastDocument();

  // Both rows wrap when multiple rows are on and at most limit documents are open.
  void styleRows(bool multiLineOption, uint32_t limit);

  int32_t selectionDepth() const { return depth_; }

 private:
  int32_t selectTabWork(int32_t row, fileinfoclass *document, uint32_t flags);

  DocumentTabsHost &host_;
  std::vector<fileinfoclass *> &documents_;
  tabinfoclass rows_[rowCount];
  int32_t depth_ = 0;
};

} // namespace mainwin
