// The printer options record and its stored text of plain keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/registry_access.h"
#include "editor/app/windows/printer_options.h"
#include "platform/text.h"

namespace {

TEST(PrinterOptions, TheStoredTextReadsBackAsWritten) {
  PrinterOptions options;
  options.unit = 2;
  options.marginLeft = 12.5;
  options.marginBottom = 20;
  options.header = {u"[Title]", u"Page [Page] of [PagesCount]"};
  options.printerName = u"Office printer";
  options.orientation = 1;
  options.copies = 3;
  PrinterOptions read;
  ASSERT_TRUE(readPrinterOptionsText(printerOptionsText(options), read));
  EXPECT_EQ(read.unit, 2);
  EXPECT_EQ(read.marginLeft, 12.5);
  EXPECT_EQ(read.marginTop, PrinterOptions::defaultMargin);
  EXPECT_EQ(read.marginBottom, 20);
  EXPECT_EQ(read.header, options.header);
  EXPECT_EQ(read.printerName, u"Office printer");
  EXPECT_EQ(read.orientation, 1);
  EXPECT_EQ(read.copies, 3);
}

TEST(PrinterOptions, ARejectedTextLeavesTheRecordAsItWas) {
  const char16_t *rejected[] = {
      u"Units 1\nMargins 0.5", // lines without keys
      u"unit=7",
      u"marginLeft=-1",
      u"marginTop=half",
      u"copies=0",
      u"colour=red",
  };
  for (const char16_t *text : rejected) {
    PrinterOptions options;
    EXPECT_FALSE(readPrinterOptionsText(text, options));
    EXPECT_EQ(options.unit, PrinterOptions::defaultUnit);
    EXPECT_EQ(options.marginLeft, PrinterOptions::defaultMargin);
    ASSERT_EQ(options.header.size(), 1u);
    EXPECT_EQ(options.header[0], PrinterOptions::defaultHeader);
  }
  PrinterOptions options;
  EXPECT_TRUE(readPrinterOptionsText(u"", options));
}

TEST(PrinterOptions, TheHeaderFillsPageCountAndTitle) {
  EXPECT_EQ(expandPageHeader(PrinterOptions::defaultHeader, 2, 5, u"index.html"), u"Page 2 of 5 - index.html");
}

TEST(PrinterOptions, TheTextIsStoredUnderTheEditorOptions) {
  RegistryAccess registry;
  EXPECT_EQ(readStoredPrinterOptions(registry), u"");
  ASSERT_TRUE(writeStoredPrinterOptions(registry, u"unit=1\n"));
  EXPECT_EQ(readStoredPrinterOptions(registry), u"unit=1\n");
  StrStore value;
  registry.openKey(u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Options", false);
  EXPECT_TRUE(registry.readString(u"PrinterOptionsV1101", value));
  EXPECT_EQ(value.view(), u"unit=1\n");
}

// A printed line in rows of the page's width: broken after a space that leaves a row more than half full, else at
// the width; tabs to their stops; nothing lost.
TEST(PrintRows, LongLinesAreWrappedWithoutLosingText) {
  struct Case {
    const char16_t *line;
    size_t columns;
    std::vector<std::u16string> rows;
  };
  const Case cases[] = {
      {u"", 10, {u""}},
      {u"short", 10, {u"short"}},
      {u"exactly10!", 10, {u"exactly10!"}},
      {u"one two three four", 10, {u"one two ", u"three four"}},
      {u"abcdefghijklmnop", 6, {u"abcdef", u"ghijkl", u"mnop"}},
      {u"a bcdefghijk", 6, {u"a bcde", u"fghijk"}}, // the space would leave the row less than half full
      {u"\tx", 10, {u"        x"}},
      {u"ab\tc", 4, {u"ab  ", u"    ", u"c"}},
      {u"x\U0001F600y", 2, {u"x", u"\U0001F600", u"y"}}, // a pair stays whole
  };
  for (const Case &c : cases) {
    EXPECT_EQ(wrapPrintLine(c.line, c.columns), c.rows) << u16::toUtf8(c.line);
  }
}

TEST(PrintRows, TheJobsFileNameIsTheDocumentsNameWithoutFolder) {
  EXPECT_EQ(printFileName(u"/site/page.html - Brindle", u"Brindle"), u"page.html");
  EXPECT_EQ(printFileName(u"[Untitled] - Brindle", u"Brindle"), u"[Untitled]");
  EXPECT_EQ(printFileName(u"Scratch Pad 1", u"Brindle"), u"Scratch Pad 1");
  EXPECT_EQ(printFileName(u"https://example.test/a/b.html - Brindle", u"Brindle"), u"b.html");
}

} // namespace
