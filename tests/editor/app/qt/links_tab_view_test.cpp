// The Links tab offscreen over a document's link table: the prompt before a validation, the rows with their
// columns and status images, the sort by a header click, the summary handed to the status bar, and the labels of
// the link clicked.
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/job_engine_fake.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/qt/links_list_qt.h"
#include "editor/app/qt/results_views_qt.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"
#include "ui/qt/view_test_harness.h"

namespace {

class LinksTabTest : public testing::Test {
protected:
  void SetUp() override {
    globals = editortest::makeGlobals();
    document = std::make_unique<fileinfoclass>(nullptr);
  }
  void TearDown() override { document.reset(); }

  // Gives the document a result and a link table made by hand: one link of each status and one without text.
  void addLinks() {
    engine.results[71];
    document->setResultHandle(71, 0);
    auto &results = document->results;
    results.links = std::make_unique<EditorLinkList>();
    results.linkTextPool = std::make_unique<editor::LinkTextPool>();
    struct Row {
      const char16_t *text, *absolute, *status, *type, *received, *note;
      int8_t statusClass;
      int64_t bytes;
    };
    const Row rows[] = {
        {u"index.html", u"http://127.0.0.1:8080/index.html", u"200 OK", u"a href", u"text/html; charset=utf-8",
         u"SECURITY WARNING: Link is http (instead of https).", 2, 5120},
        {u"gone.html", u"http://127.0.0.1:8080/gone.html", u"404 Not Found", u"a href", u"text/html", u"", 3, 0},
        {u"style.css", u"https://127.0.0.1:8443/style.css", u"Check Media Type", u"link href", u"text/html",
         u"Expected a CSS media type like \"text/css\" but got \"text/html\" instead (link was specified as CSS)", 3,
         812},
        {u"moved.html", u"https://127.0.0.1:8443/moved.html", u"301 Moved Permanently", u"a href", u"text/html",
         u"Redirected to https://127.0.0.1:8443/new.html", 4, 300},
        {u"later.png", u"https://127.0.0.1:8443/later.png", u"[not checked]", u"img src", u"", u"", 1, 0},
        {u"", u"https://127.0.0.1:8443/hidden", u"[not checked]", u"a href", u"", u"", 1, 0},
    };
    for (const Row &row : rows) {
      auto slot = std::make_unique<editor::EditorLinkSlot>();
      editor::EditorLinkStore &link = slot->link;
      link.pool = results.linkTextPool.get();
      link.linkText = row.text;
      link.absoluteUrl = row.absolute;
      link.statusText = link.pool->internStatusText(row.status);
      link.linkType = link.pool->internA(row.type);
      link.receivedMediaType = row.received;
      link.note = row.note;
      link.statusClass = row.statusClass;
      link.bytes = row.bytes;
      link.isLocal = 1; // judged already: not asked of the engine again
      results.links->entries.push_back(std::move(slot));
    }
    results.links->markImported();
  }
  QString cell(const ResultsPane &pane, int row, int column) const {
    return pane.linksModel->data(pane.linksModel->index(row, column), Qt::DisplayRole).toString();
  }

  editortest::JobEngineFake engine;
  std::unique_ptr<EditorGlobals> globals;
  std::unique_ptr<fileinfoclass> document;
};

TEST_F(LinksTabTest, ThePromptThenTheLinksSortedByStatusWithTheSummary) {
  ResultsPane pane;
  std::vector<std::pair<std::u16string, uint32_t>> statusTexts;
  pane.onLinkStatusText = [&](const std::u16string &text, uint32_t priority) { statusTexts.emplace_back(text, priority); };
  pane.resize(900, 300);
  pane.showResults(document.get(), 0);
  // The Links tab follows the message tabs (the Structure and Response tabs come after it).
  int tab = -1;
  for (int i = 0; i < pane.ResultsPageControl->count(); ++i)
    if (pane.ResultsPageControl->tabText(i) == "Links") tab = i;
  ASSERT_EQ(tab, 7);
  EXPECT_FALSE(pane.LinksListView->isVisibleTo(&pane));
  EXPECT_TRUE(statusTexts.empty());

  addLinks();
  pane.showResults(document.get(), 0);
  pane.ResultsPageControl->setCurrentIndex(tab);
  EXPECT_TRUE(pane.LinksListView->isVisibleTo(&pane));
  ASSERT_EQ(pane.linksModel->rowCount(), 5); // the link without text is counted, not listed
  const QStringList headers = {"Order", "Link", "Absolute URL", "Status", "Type", "Bytes", "Content-Type", "Comment"};
  for (int column = 0; column < 8; ++column)
    EXPECT_EQ(pane.linksModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), headers[column]);
  // Status ascending: bad (in Order), warning, not checked, good.
  EXPECT_EQ(cell(pane, 0, 1), "gone.html");
  EXPECT_EQ(cell(pane, 1, 1), "style.css");
  EXPECT_EQ(cell(pane, 2, 1), "moved.html");
  EXPECT_EQ(cell(pane, 3, 1), "later.png");
  EXPECT_EQ(cell(pane, 4, 1), "index.html");
  EXPECT_EQ(cell(pane, 4, 0), "1");
  EXPECT_EQ(cell(pane, 4, 5), "5120");
  EXPECT_EQ(cell(pane, 0, 5), "-");
  ASSERT_FALSE(statusTexts.empty());
  EXPECT_EQ(statusTexts.back().first,
            u"2 bad links, 1 warning link, 1 good link, 2 links not checked, 6 total links.");
  EXPECT_EQ(statusTexts.back().second, editor::linkSummaryFault); // bad links are a fault, not a success
  EXPECT_FALSE(ui::screenshot(pane, QStringLiteral("editor_results_links_tab")).isEmpty());

  // A click on Status again turns the order round; a click on Link sorts by the link ascending.
  pane.LinksListView->header()->sectionClicked(editor::linkslist::statusColumn);
  EXPECT_EQ(cell(pane, 0, 1), "index.html");
  pane.LinksListView->header()->sectionClicked(1);
  EXPECT_EQ(cell(pane, 0, 1), "gone.html");
  EXPECT_EQ(cell(pane, 4, 1), "style.css");
  // A click on a row shows the link in the two labels.
  pane.LinksListView->clicked(pane.linksModel->index(4, 0));
  EXPECT_EQ(pane.LinkLabel->text(), "style.css");
  EXPECT_EQ(pane.AbsoluteLabel->text(), "https://127.0.0.1:8443/style.css");
  // Without a document the labels say "NA" and the prompt is back.
  pane.showResults(nullptr, 0);
  EXPECT_EQ(pane.LinkLabel->text(), "NA");
  EXPECT_EQ(pane.linksModel->rowCount(), 0);
}

// A refresh that shows the same rows (the links in Order while their check goes on) renews in place the rows whose
// links were not checked and are now: no reset of the list, the clicked link's labels stay.
TEST_F(LinksTabTest, ARefreshRenewsTheNewlyCheckedRowsInPlace) {
  ResultsPane pane;
  addLinks();
  document->documentOptions.viewSetting6 = 0; // by Order, ascending
  document->documentOptions.viewSetting5 = 1;
  pane.showResults(document.get(), 0);
  ASSERT_EQ(cell(pane, 4, 1), "later.png");
  EXPECT_EQ(cell(pane, 4, 3), "[not checked]");
  pane.LinksListView->clicked(pane.linksModel->index(0, 0));
  ASSERT_EQ(pane.LinkLabel->text(), "index.html");

  editor::EditorLinkStore &later = document->results.links->entries[4]->link;
  later.statusClass = editor::linkstatus::good;
  later.statusText = later.pool->internStatusText(u"200 OK");
  later.bytes = 99;
  int resets = 0;
  std::vector<int> renewed;
  QObject::connect(pane.linksModel, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(pane.linksModel, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex &top, const QModelIndex &) { renewed.push_back(top.row()); });
  pane.showLinks(document.get(), 0);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(renewed, std::vector<int>{4});
  EXPECT_EQ(cell(pane, 4, 3), "200 OK");
  EXPECT_EQ(cell(pane, 4, 5), "99");
  EXPECT_EQ(pane.LinkLabel->text(), "index.html");
  // Another order shows other rows: the list is filled anew.
  document->documentOptions.viewSetting5 = 0;
  pane.showLinks(document.get(), 0);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(pane.LinkLabel->text(), "NA");
}

// Clearing a list of 1001 or more rows is announced; a document of 201 or more links fills under the hourglass.
TEST_F(LinksTabTest, ManyRowsAreClearedWithANoticeUnderTheHourglass) {
  ResultsPane pane;
  engine.results[71];
  document->setResultHandle(71, 0);
  auto &results = document->results;
  results.links = std::make_unique<EditorLinkList>();
  results.linkTextPool = std::make_unique<editor::LinkTextPool>();
  for (int i = 0; i < 1001; ++i) {
    auto slot = std::make_unique<editor::EditorLinkSlot>();
    slot->link.pool = results.linkTextPool.get();
    slot->link.linkText = u"page" + std::u16string(u16::fromUtf8(std::to_string(i))) + u".html";
    slot->link.absoluteUrl = u"https://127.0.0.1/" + slot->link.linkText;
    slot->link.statusText = slot->link.pool->internStatusText(u"404 Not Found");
    slot->link.statusClass = editor::linkstatus::bad; // shown in only-bad mode too
    slot->link.isLocal = 1;
    results.links->entries.push_back(std::move(slot));
  }
  results.links->markImported();
  results.linkCount = 1001;
  std::vector<std::u16string> texts;
  bool hourglass = false;
  pane.onLinkStatusText = [&](const std::u16string &text, uint32_t) {
    texts.push_back(text);
    hourglass = hourglass || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
  };
  pane.showResults(document.get(), 0);
  ASSERT_EQ(pane.linksModel->rowCount(), 1001);
  EXPECT_TRUE(hourglass);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr); // given back after the fill
  texts.clear();
  document->documentOptions.viewSetting6 = 1; // another order: the rows are cleared and filled again
  pane.showLinks(document.get(), 0);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), u"Clearing 1001 links in the 'Links' tab... this could take awhile...");
}

} // namespace
