// The Open Documents list's order: a second click on a header reverses it, rows without results stay last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/main/open_documents_list.h"

namespace {

using namespace mainwin;

// A row of the given columns (the list fills in the sort key).
OpenDocumentRow rowOf(std::u16string name, std::u16string results, std::u16string parser, std::u16string fullName,
                      int32_t tab, const void *document = nullptr) {
  OpenDocumentRow row;
  row.name = std::move(name);
  row.results = std::move(results);
  row.parser = std::move(parser);
  row.fullName = std::move(fullName);
  row.tab = tab;
  row.document = document;
  return row;
}

std::vector<std::u16string> names(const std::vector<OpenDocumentRow> &rows) {
  std::vector<std::u16string> out;
  for (const OpenDocumentRow &row : rows) out.push_back(row.name);
  return out;
}

TEST(OpenDocumentsList, ASecondHeaderClickReversesTheList) {
  std::vector<OpenDocumentRow> rows = {rowOf(u"b.html", u"", u"", u"/s/b.html", 0),
                                       rowOf(u"a.html", u"2 errors", u"", u"/s/a.html", 1),
                                       rowOf(u"c.css", u"No errors", u"", u"/s/c.css", 2)};
  OpenDocumentsSort sort;
  sort.sort(rows);
  EXPECT_EQ(names(rows), (std::vector<std::u16string>{u"a.html", u"b.html", u"c.css"}));
  sort.columnClicked(0);
  sort.sort(rows);
  EXPECT_EQ(names(rows), (std::vector<std::u16string>{u"c.css", u"b.html", u"a.html"}));
  for (int32_t direction : {1, 0}) {
    sort.columnClicked(1);
    ASSERT_EQ(sort.direction, direction);
    sort.sort(rows);
    EXPECT_EQ(rows.back().name, u"b.html") << "without results last, direction " << direction;
  }
  EXPECT_EQ(openDocumentsCaption(3), u"(3) Open Documents");
}

// Names sort as a file manager sorts them: numbers by their value, letters ignoring case.
TEST(OpenDocumentsList, NamesSortByTheNumbersInThemAndIgnoreCase) {
  const std::vector<std::u16string> spelled = {u"page10.html", u"Page2.html", u"page1.html", u"page11.html",
                                               u"page02b.html", u"page2a.html", u"index.html", u"page.html"};
  std::vector<OpenDocumentRow> rows;
  for (const std::u16string &name : spelled) rows.push_back(rowOf(name, u"", u"", u"/s/" + name, 0));
  OpenDocumentsSort sort;
  sort.sort(rows);
  const std::vector<std::u16string> ordered = {u"index.html", u"page.html", u"page1.html", u"Page2.html",
                                               u"page2a.html", u"page02b.html", u"page10.html", u"page11.html"};
  EXPECT_EQ(names(rows), ordered);
  sort.column = 3;
  std::reverse(rows.begin(), rows.end());
  sort.sort(rows);
  EXPECT_EQ(names(rows), ordered) << "full names";
}

// Names, parsers and full names by the locale's order with numbers by their value.
TEST(OpenDocumentsList, NumbersInNamesAndParsersSortByTheirValue) {
  std::vector<OpenDocumentRow> rows = {rowOf(u"document-10", u"", u"Style 10", u"/s/document-10", 0),
                                       rowOf(u"document-2", u"", u"Style 2", u"/s/document-2", 1),
                                       rowOf(u"Document-3", u"", u"style 3", u"/s/Document-3", 2)};
  const std::vector<std::u16string> ordered = {u"document-2", u"Document-3", u"document-10"};
  for (int32_t column : {0, 2, 3}) {
    OpenDocumentsSort sort{column, 1};
    sort.sort(rows);
    EXPECT_EQ(names(rows), ordered) << "column " << column;
    std::reverse(rows.begin(), rows.end());
  }
}

// The kept list: each row goes to its place as it comes, a renewed row moves, a removed one leaves the others as
// they were; rows among equal ones keep their arrival order.
TEST(OpenDocumentsKeptList, RowsFindTheirPlacesAsDocumentsComeChangeAndGo) {
  OpenDocumentsList list;
  int docs[5];
  const auto row = [&](int i, const char16_t *name, const char16_t *results = u"") {
    return rowOf(name, results, u"HTML", std::u16string(u"/s/") + name, -1, &docs[i]);
  };
  const auto shown = [&] {
    std::vector<std::u16string> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list.row(i).name);
    return out;
  };
  EXPECT_EQ(list.add(row(0, u"document-10.html")), 0u);
  EXPECT_EQ(list.add(row(1, u"document-2.html")), 0u); // numbers by value
  EXPECT_EQ(list.add(row(2, u"b.html")), 0u);
  EXPECT_EQ(list.add(row(3, u"document-3.html")), 2u);
  EXPECT_EQ(shown(), (std::vector<std::u16string>{u"b.html", u"document-2.html", u"document-3.html", u"document-10.html"}));
  EXPECT_TRUE(list.holds(&docs[3]));
  EXPECT_FALSE(list.holds(&docs[4]));
  EXPECT_EQ(list.find(&docs[4]), -1);

  // A renamed document moves to its new place.
  const OpenDocumentsList::Moved moved = list.update(row(0, u"a.html"));
  EXPECT_EQ(moved.from, 3);
  EXPECT_EQ(moved.to, 0u);
  EXPECT_EQ(list.remove(&docs[2]), 1);
  EXPECT_EQ(list.remove(&docs[2]), -1);
  EXPECT_EQ(shown(), (std::vector<std::u16string>{u"a.html", u"document-2.html", u"document-3.html"}));

  // A tool's new state of a document takes over its row.
  list.replace(&docs[1], &docs[4]);
  EXPECT_TRUE(list.holds(&docs[4]));
  EXPECT_FALSE(list.holds(&docs[1]));
  EXPECT_EQ(list.find(&docs[4]), 1);

  // By Results: the rows without results last in both directions.
  list.update(row(3, u"document-3.html", u"02e,00w"));
  for (int32_t direction : {1, 0}) {
    list.order = {1, direction};
    list.resort();
    EXPECT_EQ(list.row(0).name, u"document-3.html") << direction;
  }
  list.order = {0, 1};
  list.resort();
  list.add(row(2, u"a.html"));
  EXPECT_EQ(list.row(1).document, &docs[2]) << "after the equal row that came first";
}

} // namespace
