/*
 * Pins down small text, table and stream helpers by their results at the edges: empty input,
 * repeated values, absent entries and null pointers. Helpers that set a text replace what the
 * StrStore or string held, so one object serves several checks in a row, whereas the dump helper
 * appends. Opening is tried with a program path and an ftp address, neither of which is accepted.
 */
#include "ui/interface_utilities.h"

#include <gtest/gtest.h>

#include <string_view>

#include "base/memory_stream.h"

namespace {

TEST(InterfaceUtilities, TreePathsAndDumps) {
  StrStore path;
  const std::u16string_view chain[] = {u"Options", u"CSS", u"Colors"};
  EXPECT_EQ(ui::setTreeNodePath(path, chain).view(), u"Options > CSS > Colors");
  EXPECT_EQ(ui::setTreeNodePath(path, std::span(chain, 1)).view(), u"Options");
  EXPECT_EQ(ui::setTreeNodePath(path, {}).view(), u"");
  StrStore dump(u"tree: ");
  const std::u16string_view nodes[] = {u"a", u"b"};
  EXPECT_EQ(ui::appendTreeViewDump(dump, nodes).view(), u"tree: Count: 2, \"a\", \"b\".");
}

TEST(InterfaceUtilities, ComboTables) {
  // The entry with the null text ends the table and is not counted: five entries are written, four
  // are seen. An empty text ends a table too.
  const ui::ComboTableEntry table[] = {{u"off", 0}, {u"Off", 1}, {u"on", 2}, {u"yes", 2}, {nullptr, 0}};
  EXPECT_EQ(ui::comboValueOfText(table, u"Off", -1), 1);
  EXPECT_EQ(ui::comboValueOfText(table, u"off", -1), 0);
  EXPECT_EQ(ui::comboValueOfText(table, u"OFF", -1), -1);
  EXPECT_EQ(ui::comboIndexOfValue(table, 2, 0), 3);  // the last of equal values
  EXPECT_EQ(ui::comboIndexOfValue(table, -5, 1), 1); // the fallback
  // An absent value alone does not bring the fallback: 9 gives -1 although the fallback is 0.
  EXPECT_EQ(ui::comboIndexOfValue(table, 9, 0), -1);
  EXPECT_EQ(ui::comboTableEntries(table).size(), 4u);
  const ui::ComboTableEntry endsAtEmpty[] = {{u"a", 1}, {u"", 2}, {u"b", 3}};
  EXPECT_EQ(ui::comboTableEntries(endsAtEmpty).size(), 1u);
}

TEST(InterfaceUtilities, SortColumnClicks) {
  struct Case {
    int32_t clicked, column, descending, newColumn, newDescending;
  };
  // A click on the sorted column flips the direction; a click on another column moves the sort
  // there and sets descending to 1, whatever it was.
  const Case cases[] = {{2, 2, 0, 2, 1}, {2, 2, 1, 2, 0}, {3, 2, 0, 3, 1}, {3, 2, 1, 3, 1}};
  for (const Case &c : cases) {
    int32_t column = c.column, descending = c.descending;
    ui::toggleSortColumn(c.clicked, column, descending);
    EXPECT_EQ(column, c.newColumn);
    EXPECT_EQ(descending, c.newDescending) << c.clicked << " on " << c.column << "/" << c.descending;
  }
}

TEST(InterfaceUtilities, Texts) {
  StrStore joined;
  EXPECT_EQ(ui::setFolderAndName(joined, u"a.htm", u"/tmp/x").view(), u"/tmp/x/a.htm");
  EXPECT_EQ(ui::setFolderAndName(joined, u"a.htm", u"").view(), u"a.htm");
  EXPECT_EQ(ui::setFolderAndName(joined, u"", u"/tmp").view(), u"/tmp/");

  StrStore kept(u"same text");
  kept.reserve(200);
  // An equal text must leave the buffer alone, so the reserved capacity has to survive the call.
  const size_t capacity = kept.capacity;
  EXPECT_FALSE(ui::assignIfChanged(kept, u"same text"));
  EXPECT_EQ(kept.capacity, capacity);
  EXPECT_TRUE(ui::assignIfChanged(kept, u"other"));
  EXPECT_EQ(kept.view(), u"other");
  StrStore empty;
  EXPECT_FALSE(ui::assignIfChanged(empty, u""));

  std::string narrow = "stale";
  EXPECT_EQ(ui::formatUtf8Text(narrow, "%s: %d%%", "gr\xC3\xBC\xC3\x9F", 5), "gr\xC3\xBC\xC3\x9F: 5%");
  EXPECT_EQ(ui::formatUtf8Text(narrow, "%0300d", 7).size(), 300u); // longer than any fixed buffer
  EXPECT_EQ(narrow.back(), '7');
  EXPECT_EQ(ui::formatUtf8Text(narrow, "%s", ""), "");
}

TEST(InterfaceUtilities, ZeroBytes) {
  MemoryStream binary, text, none;
  const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D};
  binary.write(png, sizeof png);
  // The length 12 leaves out the literal's closing zero; 13 would put a zero byte in the stream.
  text.write("<p>hello</p>", 12);
  EXPECT_TRUE(ui::streamHasZeroByte(&binary));
  EXPECT_FALSE(ui::streamHasZeroByte(&text));
  EXPECT_FALSE(ui::streamHasZeroByte(&none));
  EXPECT_FALSE(ui::streamHasZeroByte(nullptr));
}

} // namespace

namespace {

// Only documents and addresses are opened: a program is refused before anything starts.
TEST(InterfaceUtilities, OpenWithShellRefusesPrograms) {
  EXPECT_EQ(ui::openWithShell(StrStore(u"/bin/sh")), shellopen::Outcome::refused);
  EXPECT_EQ(ui::openWithShell(StrStore(u"ftp://a.example/x")), shellopen::Outcome::missing);
}

} // namespace
