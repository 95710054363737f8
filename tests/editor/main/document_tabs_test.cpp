// The document tabs: moving between tabs, the guarded selection, the reselection after a tab goes, the rows' style
// by the number of documents, and the middle click.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_tabs.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;

// Stands in for the window: the callbacks note their arguments in call order and do nothing else,
// so a test can count what one step caused. The document pointers are borrowed, never deleted
// here.
class RecordingTabsHost : public DocumentTabsHost {
 public:
  std::vector<std::pair<int32_t, fileinfoclass *>> attached;
  std::vector<fileinfoclass *> shown;
  std::vector<fileinfoclass *> closed;
  std::vector<uint32_t> diskChecks;
  int32_t editorPages = 0;
  std::function<void()> onAttach; // runs inside a selection

  void attachToView(int32_t row, fileinfoclass *document) override {
    attached.emplace_back(row, document);
    // The hook runs after the record is made, while the selection that caused it is still open, so
    // an attachment made by a nested selection is listed behind the outer one.
    if (onAttach) onAttach();
  }
  void tabRowChanged(int32_t) override {}
  void showEditorPage() override { ++editorPages; }
  void documentShown(fileinfoclass *document, bool) override { shown.push_back(document); }
  int32_t checkFilesChangedOnDisk(uint32_t mode) override {
    diskChecks.push_back(mode);
    return 0;
  }
  // Recording alone leaves the tab and the document in place, so the list can still be compared
  // with the array afterwards.
  void closeDocument(fileinfoclass *document) override { closed.push_back(document); }
};

// DocumentTabs works on the test's own documents vector, which therefore has to outlive it. The
// members are declared in that order: host and documents are built before tabs and destroyed after
// it.
class DocumentTabsTest : public testing::Test {
 protected:
  ~DocumentTabsTest() override {
    // Whatever is still in the array is deleted here. A test that takes a document out has to
    // delete it itself, and one that is already deleted must not stay in the array.
    for (fileinfoclass *document : documents) delete document;
  }

  // Opens n documents, each with its tab, and makes the window ready with the last one selected.
  void open(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      documents.push_back(new fileinfoclass(nullptr));
      tabs.addNewTab(documents.back());
    }
    // Selections return selectNotReady until this is set, so it has to come before the two calls
    // below. Both rows then show the last document.
    tabs.ready = true;
    tabs.selectTab(0, documents.back(), 0);
    tabs.selectTab(1, documents.back(), 0);
  }
  int32_t selected() const { return tabs.row(0).index; }
  // Read from the tab at the row's index, not from viewDocument; the two differ after a selection
  // with selectKeepTabIndex.
  fileinfoclass *selectedDocument() const { return tabs.row(0).tabs[static_cast<size_t>(selected())].document; }

  RecordingTabsHost host;
  std::vector<fileinfoclass *> documents;
  DocumentTabs tabs{host, documents};
};

// With three tabs, next goes from 2 to 0 and previous from 0 to 2; a single tab leads back to
// itself.
TEST_F(DocumentTabsTest, NextAndPreviousGoRoundTheRow) {
  struct Case {
    int32_t count;
    int32_t from;
    bool next;
    int32_t to;
  };
  const Case cases[] = {
      {3, 2, true, 0}, {3, 0, false, 2}, {3, 1, true, 2}, {3, 1, false, 0}, {1, 0, true, 0}, {1, 0, false, 0},
  };
  for (const Case &c : cases) {
    // Every case has its own host, array and tabs, because the number of tabs differs and old
    // records would spoil the counts.
    RecordingTabsHost rowHost;
    std::vector<fileinfoclass *> own;
    DocumentTabs row(rowHost, own);
    for (int32_t i = 0; i < c.count; ++i) {
      own.push_back(new fileinfoclass(nullptr));
      row.addNewTab(own.back());
    }
    row.ready = true;
    row.selectTabWithIndex(0, c.from, 0);
    // Counted after the starting selection, so that only the step itself is measured.
    const int32_t pagesBefore = rowHost.editorPages;
    const size_t shownBefore = rowHost.shown.size();
    if (c.next) {
      row.nextDocument(false);
    } else {
      row.previousDocument(false);
    }
    EXPECT_EQ(row.row(0).index, c.to) << c.count << " " << c.from << " " << c.next;
    EXPECT_GT(rowHost.editorPages, pagesBefore) << "the editor page is shown, also for the tab itself";
    // documentShown is called for a change of document only: 2 to 0 adds one call, 0 to 0 adds
    // none.
    EXPECT_EQ(rowHost.shown.size() - shownBefore, c.from == c.to ? 0u : 1u);
    for (fileinfoclass *document : own) delete document;
  }
}

TEST_F(DocumentTabsTest, FirstAndLastTakeTheVisibleTabs) {
  open(4);
  for (int32_t i = 0; i < 3; ++i) tabs.row(0).tabs[static_cast<size_t>(i)].visible = false;
  tabs.selectTabWithIndex(0, 1, 0); // a hidden tab selected becomes visible
  EXPECT_TRUE(tabs.row(0).tabs[1].visible);
  // Hidden again because the selection has just made it visible; otherwise firstDocument would
  // stop at tab 1 instead of 3.
  tabs.row(0).tabs[1].visible = false;
  tabs.firstDocument();
  EXPECT_EQ(selected(), 3) << "only the last tab is visible";
  tabs.row(0).tabs[3].visible = false;
  tabs.lastDocument();
  EXPECT_EQ(selected(), 0) << "no visible tab: tab 0";
}

TEST_F(DocumentTabsTest, ClosingATabReselects) {
  open(3);
  // The selected last of three goes: the new last is selected.
  fileinfoclass *last = documents[2];
  // The document leaves the array along with its tabs, so the pointer must not be used after this
  // call.
  tabs.deleteTab(last, deleteTabDestroy);
  EXPECT_EQ(documents.size(), 2u);
  EXPECT_EQ(selected(), 1);
  EXPECT_EQ(selectedDocument(), documents[1]);
  EXPECT_EQ(host.shown.back(), documents[1]);
  // The second row showed the removed document too and has to move on with the first.
  EXPECT_EQ(tabs.row(1).viewDocument, documents[1]);
  // One left of the selected goes: the same document stays selected, one place lower.
  fileinfoclass *kept = documents[1];
  const size_t shownBefore = host.shown.size();
  // Tab 0 goes while tab 1 is selected, so the index drops from 1 to 0 with the document
  // unchanged.
  tabs.deleteTab(documents[0], deleteTabDestroy);
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(selectedDocument(), kept);
  EXPECT_EQ(host.shown.size(), shownBefore) << "the shown document did not change";
  EXPECT_TRUE(tabs.ready);
}

TEST_F(DocumentTabsTest, TabsFollowTheirDocumentsWhateverTheArrayOrder) {
  open(3);
  // Only the array is swapped. documents[0] is now the document opened third, whose tab is still
  // at index 2.
  std::swap(documents[0], documents[2]); // a tab drag or another order of the array
  tabs.selectTab(0, documents[0], 0);
  EXPECT_EQ(selected(), 2);
}

TEST_F(DocumentTabsTest, TheGuardRefusesNestedAndEarlySelections) {
  open(2);
  int32_t nested = -1;
  int32_t passed = -1;
  bool once = false;
  host.onAttach = [&] {
    // The allowed selection below attaches a document as well and so enters this hook again; the
    // flag ends that recursion after one round.
    if (std::exchange(once, true)) return;
    // Without a flag a selection inside another is refused, even for the same row. selectNested
    // lets the next one through.
    nested = tabs.selectTab(0, documents[1], 0);
    passed = tabs.selectTab(1, documents[0], selectNested);
  };
  EXPECT_EQ(tabs.selectTab(0, documents[0], 0), selectSelected);
  EXPECT_EQ(nested, selectBusy);
  EXPECT_EQ(passed, selectSelected);
  EXPECT_EQ(selectedDocument(), documents[0]) << "the refused selection changed nothing";
  // The depth is back at zero after both the refused and the nested call, or every later selection
  // would be refused as busy.
  EXPECT_EQ(tabs.selectionDepth(), 0);

  tabs.ready = false;
  EXPECT_EQ(tabs.selectTab(0, documents[1], 0), selectNotReady);
  EXPECT_EQ(tabs.selectTabWithIndex(0, 1, 0), selectNotReady);
  EXPECT_EQ(selected(), 0);
}

TEST_F(DocumentTabsTest, KeepingTheTabIndexStillAttachesTheDocument) {
  open(2);
  // The row now shows documents[0] under the tab of documents[1]: index and viewDocument may
  // disagree on purpose.
  tabs.selectTab(0, documents[0], selectKeepTabIndex);
  EXPECT_EQ(selected(), 1) << "the visible tab stays";
  EXPECT_EQ(tabs.row(0).viewDocument, documents[0]);
  EXPECT_EQ(host.attached.back(), std::make_pair(0, documents[0]));
}

TEST_F(DocumentTabsTest, ATabClickSelectsItsDocumentAndChecksTheDisk) {
  open(2);
  // Only the index changes here, as when the control has already moved; viewDocument follows in
  // tabControlChange.
  tabs.row(0).index = 0; // the view moved
  host.diskChecks.clear();
  tabs.tabControlChange(0);
  EXPECT_EQ(tabs.row(0).viewDocument, documents[0]);
  EXPECT_EQ(host.shown.back(), documents[0]);
  ASSERT_EQ(host.diskChecks.size(), 1u);
  EXPECT_EQ(host.diskChecks[0], 0x24u);
}

TEST_F(DocumentTabsTest, RowsTakeOneLineAboveTheLimit) {
  // One document above the limit gives single-line rows. After the deletion the count equals the
  // limit, which still allows several lines.
  open(DocumentTabs::defaultSingleRowLimit + 1);
  tabs.styleRows(true, DocumentTabs::defaultSingleRowLimit);
  EXPECT_FALSE(tabs.row(0).multiLine);
  EXPECT_FALSE(tabs.row(1).multiLine);
  tabs.deleteTab(documents.back(), deleteTabDestroy);
  tabs.styleRows(true, DocumentTabs::defaultSingleRowLimit);
  EXPECT_TRUE(tabs.row(0).multiLine);
  EXPECT_TRUE(tabs.row(1).multiLine);
  // With the first argument false the rows take one line whatever the count.
  tabs.styleRows(false, DocumentTabs::defaultSingleRowLimit);
  EXPECT_FALSE(tabs.row(0).multiLine);
}

TEST_F(DocumentTabsTest, AMiddleClickClosesOnlyTheTabUnderIt) {
  open(3);
  tabs.middleClick(0, -1);
  EXPECT_TRUE(host.closed.empty()) << "outside every tab: nothing, not the last tab";
  tabs.middleClick(0, 1);
  EXPECT_EQ(host.closed, std::vector<fileinfoclass *>{documents[1]});
}

TEST_F(DocumentTabsTest, ANewStateTakesTheOldOnesTabsAndPlaceAndIsShownWhereTheOldWas) {
  open(3);
  tabs.selectTab(1, documents[0], 0); // the second row shows another document
  auto *fresh = new fileinfoclass(nullptr);
  fileinfoclass *old = documents[2];
  // Emptied so that the list holds just what the replacement attaches: one entry for row 0 and
  // none for row 1.
  host.attached.clear();
  ASSERT_TRUE(tabs.updateForFileInfoChange(fresh, old, changeInArray));
  EXPECT_EQ(documents[2], fresh);
  EXPECT_EQ(tabs.row(0).tabs[2].document, fresh);
  EXPECT_EQ(tabs.row(1).tabs[2].document, fresh);
  EXPECT_EQ(tabs.row(0).viewDocument, fresh);
  EXPECT_EQ(tabs.row(1).viewDocument, documents[0]) << "the row that showed another document keeps it";
  EXPECT_EQ(host.attached, (std::vector<std::pair<int32_t, fileinfoclass *>>{{0, fresh}}));
  EXPECT_FALSE(tabs.updateForFileInfoChange(old, old, changeInArray)) << "the old state is nowhere any more";
  // The replacement took the old state out of the array, so the fixture no longer deletes it.
  delete old;
  // Without the array flag only the tabs change; with changeNoSelect nothing is shown anew.
  auto *other = new fileinfoclass(nullptr);
  host.attached.clear();
  ASSERT_TRUE(tabs.updateForFileInfoChange(other, fresh, changeNoSelect));
  EXPECT_EQ(documents[2], fresh);
  EXPECT_EQ(tabs.row(0).tabs[2].document, other);
  EXPECT_TRUE(host.attached.empty());
  // The array kept fresh in its place, so other has to be added for the destructor to delete it
  // too.
  documents.push_back(other);
}

} // namespace
