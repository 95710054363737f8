// The Open Documents list's order: a second click on a header reverses it, rows without results stay last.
#include <gtest/gtest.h>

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

} // namespace
