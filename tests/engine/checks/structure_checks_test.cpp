// The table structure and header checks (runProgram 34, 87, 18, 77) and the list, description-list and figure checks
// (81, 82, 83) in validation runs of parsed documents: a small configuration's end-tag programs run the checks and
// the messages are read back; the default configuration keeps valid documents clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Element half of the test configuration; SetUp appends it after the functions block. The tags
// that HTML lets go unclosed are marked "end optional", so a document can leave out the end tag or
// the element's tags, as the tables here do with <tbody>. The void elements have "end none". Each
// attribute named under a tag is also declared by an "attribute" line at the end, so a new
// attribute needs both entries.
constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag table\n  attributes border id summary role cellspacing cellpadding\n"
    "tag caption\n"
    "tag colgroup\n  end optional\n  attributes span\n"
    "tag col\n  end none\n  attributes span\n"
    "tag thead\n  end optional\ntag tbody\n  end optional\ntag tfoot\n  end optional\n"
    "tag tr\n  end optional\n"
    "tag td\n  end optional\n  attributes colspan rowspan headers id\n"
    "tag th\n  end optional\n  attributes colspan rowspan headers id\n"
    "tag ul\ntag ol\ntag li\n  end optional\ntag dl\ntag dt\n  end optional\ntag dd\n  end optional\n"
    "tag div\ntag p\n  end optional\ntag figure\ntag figcaption\ntag img\n  end none\n  attributes src alt\n"
    "tag script\n  raw-text yes\n"
    "attribute border\nattribute id\nattribute summary\nattribute role\nattribute cellspacing\n"
    "attribute cellpadding\nattribute span\nattribute colspan\nattribute rowspan\nattribute headers\n"
    "attribute src\nattribute alt\n";

// Each test passes a document to found() or layoutAnswers(). Both run check() on it under the
// configuration set in SetUp, whose start-tag and end-tag programs call the numbered checks, and
// both then filter the resulting messages. A test document therefore reaches a check only through
// a tag that has a function in that configuration.
class StructureChecks : public markuptest::MarkupCheck {
protected:
  // The base setup comes first, because the flag and the configuration text are then applied on
  // top of it.
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information: the texts below are the short forms
    // The order inside these functions matters. The <table> start tag runs 77 before its Message,
    // which reports $islayouttable. <th> adds its id to $tablecellidusedarray at its start tag, so
    // a later <td> is checked against the header cells met up to that point. The checks of whole
    // tables, lists and figures hang on the end tags, when the content is complete. The line END
    // must close the functions block before the element definitions follow.
    useConfiguration(
        "config\n  version checks test\n  functions <<END\n"
        "function onStartTag_td() { runProgram(21, 18); }\n"
        "function onStartTag_th() {\n  runProgram(21);\n"
        "  if (hasAtt('id')) { $tablecellidusedarray[] = getAttValue(getAttIndex('id')); }\n}\n"
        "function onStartTag_col() { runProgram(21); }\n"
        "function onStartTag_colgroup() { runProgram(21); }\n"
        "function onStartTag_table() {\n  runProgram(77);\n  Message(1, 32, 'layout ' + $islayouttable + ' #' + getValueInt(9));\n}\n"
        "function onEndTag_table() { runProgram(34, 87); }\n"
        "function onEndTag_ul() { runProgram(81); }\n"
        "function onEndTag_dl() { runProgram(82); }\n"
        "function onEndTag_figure() { runProgram(83); }\nEND\n" +
        std::string(elements));
  }

  // The numbered and placed messages of the checks (the notices of the document as a whole left out).
  std::vector<Msg> found(std::u16string_view document) {
    // The <table> start function emits a "layout" message for every table, so without this filter
    // the exact counts in the tests would be off by one per table. Messages of type 3 and those
    // without a positive line number are dropped too.
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 0 && m.type != 3 && m.text.find(u"layout ") != 0) out.push_back(m);
    return out;
  }

  // The layout answers of the tables of document, in order.
  std::vector<std::u16string> layoutAnswers(std::u16string_view document) {
    // The prefix "layout " is 7 characters long, so the single character at offset 7 is the
    // answer: "layout 1 #..." gives "1". Only one character is kept, which is enough for answers
    // of 0 or 1.
    std::vector<std::u16string> out;
    for (const Msg &m : check(document))
      if (m.text.rfind(u"layout ", 0) == 0) out.push_back(m.text.substr(7, 1));
    return out;
  }

  // The closing line break puts each row on its own line. After a first line "<table>", row n
  // therefore stands on line n + 1, and the expected line numbers rely on this.
  static std::u16string row(int cells) {
    std::u16string text = u"<tr>";
    for (int i = 0; i < cells; ++i) text += u"<td>x</td>";
    return text + u"</tr>\n";
  }
};

TEST_F(StructureChecks, MajoritySummaryNamesTheOddRow) {
  const auto messages = found(u"<table>\n" + row(3) + row(3) + row(4) + row(3) + u"</table>");
  ASSERT_TRUE(markuptest::hasMessage(
      messages, {2, 2019100305, 4, -1, -1,
                 u"This table row is 4 columns wide, which is more than the number of columns in row 1 (which is 3 "
                 u"columns). This message is displayed up to 10 times for this table."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2005011200, 1, -1, -1,
                 u"This table doesn't appear to have the same number of columns in each of its 4 rows. All the rows "
                 u"have 3 columns except row 3 (line 4) has 4."}))
      << markuptest::describe(messages);
  // The rows that are as wide as row 1 stay silent, leaving one row message and one summary.
  EXPECT_EQ(messages.size(), 2u) << markuptest::describe(messages);
}

// The widths 2, 3, 4 and 5 each occur once, so there is no common width to state and the summary
// lists every row with its line.
TEST_F(StructureChecks, NoMajorityListsEveryRow) {
  const auto messages = found(u"<table>\n" + row(2) + row(3) + row(4) + row(5) + u"</table>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2005011200, 1, -1, -1,
                 u"This table doesn't appear to have the same number of columns in each of its 4 rows. Number of "
                 u"columns in each row (starting with the first row): 2 (line 2), 3 (line 3), 4 (line 4), 5 (line "
                 u"5)."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2019100305, 3, -1, -1, u"This table row is 3 columns wide"}));
}

TEST_F(StructureChecks, RowspansStopAtTheEndOfTheirRowGroup) {
  auto messages = found(u"<table><tbody>\n<tr><td rowspan=\"5\">a</td><td>b</td></tr>\n<tr><td>c</td></tr>\n"
                        u"<tr><td>d</td></tr>\n</tbody></table>");
  // The group has 3 rows and the cell begins in the first, so at most 3 rows can be spanned. Cut
  // to that, the span fills column 1 of rows 2 and 3, making each row 2 wide, and no width message
  // joins this one.
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2019100405);
  EXPECT_EQ(messages[0].line, 2);
  EXPECT_EQ(messages[0].text, u"The maximum value for a \"rowspan\" attribute here is 3.");

  // rowspan 0 reaches the end of the group silently; the rows it covers are as wide as the first.
  EXPECT_TRUE(found(u"<table>\n<tr><td rowspan=\"0\">a</td><td>b</td></tr>\n<tr><td>c</td></tr>\n"
                    u"<tr><td>d</td></tr>\n</table>")
                  .empty());
  // A cell that spans two rows moves the second row's cells one column on.
  messages = found(u"<table>\n<tr><td rowspan=\"2\">a</td><td>b</td></tr>\n<tr><td>c</td><td>d</td></tr>\n</table>");
  // Cell "a" still occupies column 1 of the second row, so "c" and "d" land in columns 2 and 3.
  // The row counts as 3 wide against 2 in row 1, though both rows have two cells in the markup.
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2019100305, 3, -1, -1, u"This table row is 3 columns wide"}))
      << markuptest::describe(messages);
}

TEST_F(StructureChecks, ColumnMarkupAgainstTheRows) {
  // Four <col> elements establish 4 columns while each row fills 3. The rows agree with each
  // other, so the complaint is measured against the column markup: once for each of the three
  // rows, as type 1 instead of the type 2 used between rows. The fourth <col> is reported as well,
  // since no cell begins in column 4.
  auto messages = found(u"<table>\n<col><col><col><col>\n" + row(3) + row(3) + row(3) + u"</table>");
  EXPECT_EQ(markuptest::countMessages(messages, {1, 2023082202, -1, -1, -1,
                                                 u"This table row is only 3 columns wide, which is less than the "
                                                 u"number of columns established using column markup (which is 4 "
                                                 u"columns)."}),
            3u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2023082300, 2, -1, -1,
                 u"Table column 4 established by this <col> element has no cells beginning in it (the table appears "
                 u"to have only 3 columns, not 4 or more)."}))
      << markuptest::describe(messages);

  // One <colgroup> with span 4 covers columns 1 to 4, so the message speaks of the range as a
  // whole, even though only column 4 lacks a cell.
  messages = found(u"<table>\n<colgroup span=\"4\"></colgroup>\n" + row(3) + u"</table>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2023082300, 2, -1, -1,
                 u"At least one column of the table columns 1 to 4, which were established by this <colgroup> "
                 u"element, has no cells beginning in it (the table appears to have only 3 columns"}))
      << markuptest::describe(messages);

  // A col with no cells in any row: "0 columns", without "only".
  messages = found(u"<table>\n<col>\n<tr></tr>\n</table>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2023082300, 2, -1, -1,
                 u"Table column 1 established by this <col> element has no cells beginning in it (the table appears "
                 u"to have 0 columns, not 1 or more)."}))
      << markuptest::describe(messages);
  // The <tr> stands directly in the table, so the message names the implied <tbody> as its row
  // group.
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2019100306, 3, -1, -1,
                 u"Row 1 of a row group established by an implied <tbody> element has no cells."}))
      << markuptest::describe(messages);
}

TEST_F(StructureChecks, SpanningCellsNeedCellsBeginningInTheirColumns) {
  // Both rows are 2 columns wide and agree, so widths alone would show nothing. Yet both cells
  // begin in column 1 and merely extend over column 2, where no cell begins, and each of the two
  // <td> elements is reported for it.
  const auto messages = found(u"<table>\n<tr><td colspan=\"2\">a</td></tr>\n<tr><td colspan=\"2\">b</td></tr>\n</table>");
  EXPECT_EQ(markuptest::countMessages(messages, {1, 2023082504, -1, -1, -1,
                                                 u"Table column 2 established by this <td> element has no cells "
                                                 u"beginning in it. Check that all table rows have at least 2 "
                                                 u"columns."}),
            2u)
      << markuptest::describe(messages);
}

TEST_F(StructureChecks, HeadersNameIdsOfTheTablesOwnHeaderCells) {
  // Two spaces part two IDs, a tab does not; an id in another case does not match; a nested table's th does not
  // count for the outer table.
  const auto messages = found(
      u"<table>\n<tr><th id=\"a\">A</th><th id=\"b\">B</th></tr>\n"
      u"<tr><td headers=\"a  b\">1</td><td headers=\"A\">2</td></tr>\n"
      u"<tr><td headers=\"a\tb\">3</td><td headers=\"n\"><table><tr><th id=\"n\">N</th></tr></table></td></tr>\n"
      u"</table>");
  // This is the check at the table's end tag, when all its header cells are known. The value "a
  // b" passes, which leaves "A", "a\tb" and "n" in document order. The nested table has already
  // closed by then, so "n" fails because its <th> belongs to another table, not because it comes
  // too late.
  const auto outer = markuptest::containing(messages, u"does not match the ID of any header cell");
  ASSERT_EQ(outer.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(outer[0].text, u"The table header cell ID \"A\" referenced by the \"headers\" attribute does not match "
                           u"the ID of any header cell (<th>) in this table. Valid header IDs for this table are: "
                           u"\"a\" and \"b\". ");
  EXPECT_NE(outer[1].text.find(u"\"a\tb\""), std::u16string::npos);
  EXPECT_NE(outer[2].text.find(u"ID \"n\""), std::u16string::npos);
  // At the start tags, the IDs recorded for header cells so far: "A" is not among them, nor "a\tb", nor "n" (its th
  // comes later).
  const auto recorded = markuptest::containing(messages, u"has not been assigned to a header cell");
  // The same three values fail in the start-tag check, which has its own wording. The two sets are
  // picked out by their text because one document triggers both.
  ASSERT_EQ(recorded.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(recorded[0].line, 3);
  EXPECT_EQ(recorded[0].id, 2003013004);
}

TEST_F(StructureChecks, LayoutTablesByTheirAttributes) {
  // The tables can be empty because the answer is formed at the start tag. Spaces around the
  // border value are ignored, but "00" is not taken as 0. A cellspacing of 0 counts only together
  // with a cellpadding of 0. The role matches in spite of its capital letter, and an id such as
  // "MainLayoutTable" is enough by itself.
  EXPECT_EQ(layoutAnswers(u"<table border=\" 0 \"></table><table border=\"00\"></table>"
                          u"<table cellspacing=\"0\"></table><table id=\"MainLayoutTable\"></table>"
                          u"<table role=\"Presentation\"></table><table cellspacing=\"0\" cellpadding=\"0\"></table>"),
            (std::vector<std::u16string>{u"1", u"0", u"0", u"1", u"1", u"1"}));
}

TEST_F(StructureChecks, ListsHoldItemsOrFlowContentNotBoth) {
  auto messages = found(u"<ul>\nText\n<li>x</li></ul>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].line, 3);
  EXPECT_EQ(messages[0].text, u"The <ul> element must contain either 0 or more <li> elements OR flow content, not a "
                              u"mix. Because flow content was used first, only more flow content is expected, and "
                              u"not <li> elements.");
  // White space between the items does not count as flow content; otherwise every indented list
  // would be reported as a mix.
  EXPECT_TRUE(found(u"<ul>\n  <li>x</li>\n  <li>y</li>\n</ul>").empty());
}

TEST_F(StructureChecks, DescriptionListGroups) {
  struct Case {
    const char16_t *document;
    int64_t id;
    int64_t line;
  };
  // In order: a <div> after bare groups, a second group inside one <div>, a repeated name, a
  // repeated name whose images differ only in src, a group without <dd>, and an empty <div>. The
  // line is where the offending element starts, so for a repeated name it is the second <dt>.
  const Case cases[] = {
      {u"<dl>\n<dt>a</dt><dd>1</dd>\n<div><dt>b</dt><dd>2</dd></div>\n</dl>", 2019061703, 3},
      {u"<dl>\n<div><dt>a</dt><dd>1</dd>\n<dt>b</dt></div></dl>", 2019061709, 3},
      {u"<dl>\n<dt>Apple</dt><dd>1</dd>\n<dt>Apple</dt><dd>2</dd></dl>", 2019061706, 3},
      {u"<dl>\n<dt>Apple <img src=\"a.png\" alt=\"\"> pie</dt><dd>1</dd>\n<dt>Apple <img src=\"b.png\" alt=\"\"> pie</dt>"
       u"<dd>2</dd></dl>",
       2019061706, 3},
      {u"<dl>\n<dt>a</dt><dd>1</dd>\n<dt>b</dt>\n</dl>", 2019061705, 3},
      {u"<dl>\n<div></div></dl>", 2019061708, 2},
  };
  for (const Case &c : cases) {
    const auto messages = found(c.document);
    // Exactly one message is required, so a fault must not set off a second one. In the second
    // case the late <dt> also lacks a <dd>, yet only the extra group is reported. The assertion
    // also guards the index below.
    ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
    EXPECT_EQ(messages[0].id, c.id) << markuptest::describe(messages);
    EXPECT_EQ(messages[0].line, c.line) << markuptest::describe(messages);
  }
  // Taking element 0 without a size check relies on the loop above, which has already asserted
  // that this same document gives one message.
  EXPECT_EQ(found(u"<dl>\n<dt>a</dt><dd>1</dd>\n<dt>b</dt>\n</dl>")[0].text,
            u"Name-value groups must end with one or more <dd> elements but none were found. This group was started "
            u"with the <dt> element in line 3.");
  // Names are compared with case, so "Apple" and "apple" are different. Two <dt> elements in a row
  // share the <dd> that follows, so the first of them is not a group without a value.
  EXPECT_TRUE(found(u"<dl><dt>Apple</dt><dd>1</dd><dt>apple</dt><dt>b</dt><dd>2</dd></dl>").empty());
  // A repeated name breaks a recommendation ("should not"), not a requirement: a warning; a group without its <dd>
  // is an error.
  EXPECT_EQ(found(u"<dl>\n<dt>Apple</dt><dd>1</dd>\n<dt>Apple</dt><dd>2</dd></dl>")[0].type, 2);
  EXPECT_EQ(found(u"<dl>\n<dt>a</dt><dd>1</dd>\n<dt>b</dt>\n</dl>")[0].type, 1);
}

TEST_F(StructureChecks, FigureCaptions) {
  EXPECT_TRUE(found(u"<figure><img src=\"a\" alt=\"\"><figcaption>c</figcaption></figure>").empty());
  auto messages = found(u"<figure>\n<figcaption>a</figcaption><img src=\"a\" alt=\"\">\n<figcaption>b</figcaption>"
                        u"</figure>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2011090804);
  EXPECT_EQ(messages[0].line, 3);
  EXPECT_NE(messages[0].text.find(u"This is <figcaption> use #2"), std::u16string::npos);
  // A single caption between two images is neither the first nor the last child, which gives a
  // different message from that for a repeated caption.
  messages = found(u"<figure><img src=\"a\" alt=\"\"><figcaption>a</figcaption><img src=\"b\" alt=\"\"></figure>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2011090805);

  // The advice comes for the first three figures without a caption.
  std::u16string four;
  // The four figures are joined into one document because the limit of three counts across
  // figures; checked one by one, they could not show it.
  for (int i = 0; i < 4; ++i) four += u"<figure><img src=\"a\" alt=\"\"></figure>\n";
  messages = found(four);
  ASSERT_EQ(messages.size(), 3u) << markuptest::describe(messages);
  // The advice has type 4, apart from the errors (1) and warnings (2) of the other checks, since a
  // caption is optional.
  EXPECT_EQ(messages[2].type, 4);
  EXPECT_EQ(messages[2].text,
            u"The <figure> element does not contain an optional <figcaption> element. The <figcaption> element can be "
            u"used as the first or last child of a <figure> element to provide a caption or legend. This message is "
            u"displayed up to 3 times.");
}

} // namespace
