// The Open Documents list's order: a second click on a header reverses it, rows without results stay last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/main/open_documents_list.h"

namespace {

using namespace mainwin;

std::vector<std::u16string> names(const std::vector<OpenDocumentRow> &rows) {
  std::vector<std::u16string> out;
  for (const OpenDocumentRow &row : rows) out.push_back(row.name);
  return out;
}

TEST(OpenDocumentsList, ASecondHeaderClickReversesTheList) {
  std::vector<OpenDocumentRow> rows = {{u"b.html", u"", u"", u"/s/b.html", 0},
                                       {u"a.html", u"2 errors", u"", u"/s/a.html", 1},
                                       {u"c.css", u"No errors", u"", u"/s/c.css", 2}};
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
  for (const std::u16string &name : spelled) rows.push_back({name, u"", u"", u"/s/" + name, 0});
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
  std::vector<OpenDocumentRow> rows = {{u"document-10", u"", u"Style 10", u"/s/document-10", 0},
                                       {u"document-2", u"", u"Style 2", u"/s/document-2", 1},
                                       {u"Document-3", u"", u"style 3", u"/s/Document-3", 2}};
  const std::vector<std::u16string> ordered = {u"document-2", u"Document-3", u"document-10"};
  for (int32_t column : {0, 2, 3}) {
    OpenDocumentsSort sort{column, 1};
    sort.sort(rows);
    EXPECT_EQ(names(rows), ordered) << "column " << column;
    std::reverse(rows.begin(), rows.end());
  }
}

} // namespace
