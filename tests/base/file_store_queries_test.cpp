// FileStore line queries (find, count, measure, map to source locations), edits of all lines and reading up to a
// text with the cursor.
#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

std::u16string str(const StrStore &s) { return std::u16string(s.view()); }
std::u16string str(const FileStoreLine &line) { return std::u16string(line.view()); }

// A FileStore holding the lines (each added whole, so an empty text is an empty line).
void fill(FileStore &store, const Lines &texts) {
  for (const std::u16string &text : texts) {
    StrStore *copy = new StrStore(text);
    store.addLine(&copy, 0);
  }
}

Lines lines(const FileStore &store) {
  Lines out;
  for (uint64_t i = 0; i < store.lines.inarray; ++i) out.push_back(str(*store.lines[i]));
  return out;
}

// A located line: its text with character 0 at the source line and column.
StrStoreEx *located(const char16_t *text, int64_t line, int64_t column) {
  auto *entry = new StrStoreEx;
  const std::u16string_view view(text);
  Location at;
  at.line = line;
  at.column = column;
  at.length = static_cast<int64_t>(view.size());
  entry->appendWithLocation(view.data(), view.data() + view.size() - 1, at);
  return entry;
}

void setEntry(FileStore &store, uint64_t index, StrStoreEx *entry) {
  if (!store.lineLocations) store.lineLocations = std::make_unique<PointerArrayManagerT<StrStoreEx>>();
  store.lineLocations->setPointer(entry, index, true);
}

TEST(FileStoreQueries, FindLine) {
  FileStore store;
  fill(store, {u"<p>one</p>", u"  <!DOCTYPE html>", u"Two <!doctype", u"x"});
  struct Case {
    const char16_t *text;
    uint32_t flags;
    int64_t index;
  };
  const Case cases[] = {
      {u"<!doctype", 0, 1},                                        // after leading white space, ignoring case
      {u"<!doctype", FileStore::findSameCase, -1},                 // "<!DOCTYPE" differs in case
      {u"<!doctype", FileStore::findSameCase | FileStore::findAnywhere, 2},
      {u"ONE", FileStore::findAnywhere, 0},
      {u"one", 0, -1},                                             // not at the start
      {u"", 0, 0},
      {u"q", FileStore::findAnywhere, -1},
      {nullptr, 0, -2},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(store.findLine(c.text, c.flags), c.index) << (c.text ? u16::toUtf8(c.text) : "null") << " " << c.flags;
  }
  EXPECT_EQ(store.position.line, -1); // the cursor moves only with findMoveCursor

  EXPECT_EQ(store.findLine(u"<!doc", FileStore::findMoveCursor), 1);
  EXPECT_EQ(store.position.line, 2);
  EXPECT_EQ(store.position.column, 3);
  EXPECT_EQ(store.position.length, -1);
  EXPECT_EQ(store.findLine(u"<!DOC", FileStore::findMoveCursor | FileStore::findAnywhere), 1);
  EXPECT_EQ(store.findLine(u"<!doc", FileStore::findSameCase | FileStore::findMoveCursor | FileStore::findAnywhere), 2);
  EXPECT_EQ(store.position.line, 3);
  EXPECT_EQ(store.position.column, 5);

  FileStore sixty;
  Lines many(60, u"filler");
  many[55] = u"needle";
  fill(sixty, many);
  EXPECT_EQ(sixty.findLine(u"needle", 0), 55);
  EXPECT_EQ(sixty.findLine(u"needle", FileStore::findFirst50), -1);
  EXPECT_EQ(sixty.findLine(u"filler", FileStore::findFirst50), 0);
}

TEST(FileStoreQueries, CountsAndMeasures) {
  struct Case {
    int32_t lineBreak;
    uint32_t flags;
    uint64_t characters;
  };
  // Lines "ab", "" and "cde": 5 units in 3 lines.
  const Case cases[] = {
      {FileStore::breakCrLf, 0, 11},
      {FileStore::breakLf, 0, 8},
      {FileStore::breakCr, FileStore::countUnknownBreakHalf, 8},
      {FileStore::breakNone, 0, 8},
      {FileStore::breakNone, FileStore::countUnknownBreakHalf, 9}, // 3 x 1.5 truncated
      {FileStore::breakCrLf, FileStore::countNoBreaks, 5},
  };
  FileStore store;
  fill(store, {u"ab", u"", u"cde"});
  for (const Case &c : cases) {
    store.lineBreak = c.lineBreak;
    EXPECT_EQ(store.getCharacterCount(c.flags), c.characters) << c.lineBreak << " " << c.flags;
  }

  EXPECT_EQ(store.getLineCount(), 3u);
  StrStore *open = new StrStore(u"f");
  store.addLine(&open, FileStore::addKeepOpen);
  EXPECT_EQ(store.getLineCount(), 3u); // the open last line does not count
  EXPECT_TRUE(store.isLongerThan(5));
  EXPECT_FALSE(store.isLongerThan(6));
  EXPECT_EQ(FileStore().getLineCount(), 0u);

  FileStore utf8;
  fill(utf8, {u"a\u00e9\u20ac", u"\U0001F600"}); // 1 + 2 + 3 bytes; one 4-byte character
  const struct {
    int32_t lineBreak;
    uint64_t index;
    uint64_t bytes;
  } widths[] = {{FileStore::breakCrLf, 0, 8}, {FileStore::breakLf, 0, 7}, {FileStore::breakNone, 0, 6},
                {FileStore::breakCr, 1, 5},   {FileStore::breakCrLf, 2, 0}};
  for (const auto &w : widths) {
    utf8.lineBreak = w.lineBreak;
    EXPECT_EQ(utf8.getLineUtf8Length(w.index), w.bytes) << w.index;
  }

  const uint64_t before = store.getMemoryUsage();
  EXPECT_GT(before, sizeof(FileStore));
  fill(store, {std::u16string(500, u'x')});
  EXPECT_GE(store.getMemoryUsage(), before + 1000);
}

TEST(FileStoreQueries, LineBreaksInText) {
  const struct {
    const char16_t *text;
    int64_t index;
    uint64_t width;
  } cases[] = {
      {u"ab\r\ncd", 2, 2}, {u"ab\n\rcd", 2, 2}, {u"a\rb", 1, 1}, {u"\n\n", 0, 1},
      {u"a\r", 1, 1},      {u"abc", -1, 0},     {u"", -1, 0},   {nullptr, -1, 0},
  };
  for (const auto &c : cases) {
    uint64_t width = 99;
    EXPECT_EQ(FileStore::findLineBreak(c.text, &width), c.index);
    EXPECT_EQ(width, c.width);
  }
  EXPECT_EQ(FileStore::findLineBreak(u"x\ny", nullptr), 1);
}

TEST(FileStoreQueries, BlankAndContainedLines) {
  const struct {
    Lines texts;
    bool nonSpace;
    bool nonSpaceAscii;
  } cases[] = {
      {{}, false, false},
      {{u"", u" \t"}, false, false},
      {{u"", u"\u00a0"}, false, true}, // no-break space: white space, but not HTML white space
      {{u"\v"}, false, true},
      {{u"  ", u" x "}, true, true},
  };
  for (const auto &c : cases) {
    FileStore store;
    fill(store, c.texts);
    EXPECT_EQ(store.hasNonSpaceText(), c.nonSpace);
    EXPECT_EQ(store.hasNonSpaceAsciiText(), c.nonSpaceAscii);
    EXPECT_EQ(store.isAllBlank(), !c.nonSpace);
  }

  FileStore store;
  fill(store, {u"", u"abc", u"a\tb\t"});
  EXPECT_TRUE(store.containsLine(StrStore(u"abc")));
  EXPECT_TRUE(store.containsLine(StrStore(u"")));
  EXPECT_FALSE(store.containsLine(StrStore(u"ab")));
  EXPECT_FALSE(store.containsLine(StrStore(u"ABC")));
  EXPECT_EQ(std::u16string(store.firstNonEmptyLine()), u"abc");
  EXPECT_EQ(FileStore().firstNonEmptyLine(), nullptr);

  StrStore scratch(u"old");
  EXPECT_EQ(store.getLineExpandTabs(scratch, 1), store.lines[1]->c_str()); // no TAB: the line itself
  EXPECT_EQ(std::u16string(store.getLineExpandTabs(scratch, 2)), u"a b ");
  EXPECT_EQ(str(*store.lines[2]), u"a\tb\t");
  EXPECT_EQ(std::u16string(store.getLineExpandTabs(scratch, 3)), u"");
  EXPECT_EQ(scratch.length, 0u);

  char16_t *copy = store.copyLine(1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::u16string(copy), u"abc");
  EXPECT_EQ(store.state[1], 2);
  std::free(copy);
  EXPECT_EQ(store.copyLine(3), nullptr);

  FileStore ansi;
  fill(ansi, {u"caf\u00e9 \u20ac", u""});
  char *buffer = nullptr;
  Location at;
  EXPECT_STREQ(ansi.getLineA(buffer, 0, &at), "caf\xC3\xA9 \xE2\x82\xAC"); // the ANSI code page is UTF-8
  EXPECT_EQ(at.line, 1);
  EXPECT_EQ(ansi.getLineA(buffer, 2, nullptr), nullptr);
  std::free(buffer);
}

TEST(FileStoreQueries, SourceLocations) {
  FileStore store;
  fill(store, {u"plain", u"cut out"});
  Location out;
  store.mapLocation(out, 2, 4, 3);
  EXPECT_EQ(out, (Location{3, 2, 4}));
  store.mapLocation(out, 2, 0, 0);
  EXPECT_EQ(out, (Location{-1, 2, -1}));
  out.length = 7;
  store.mapLocation(out, 1, 2, -1); // a negative length leaves out.length alone
  EXPECT_EQ(out, (Location{7, 1, 2}));
  store.getEndLocation(out);
  EXPECT_EQ(out, (Location{-1, 2, 8}));

  setEntry(store, 1, located(u"cut out", 12, 5));
  store.mapLocation(out, 2, 1, 2);
  EXPECT_EQ(out, (Location{2, 12, 5}));
  store.mapLocation(out, 2, 8, 0); // just behind the line's last unit
  EXPECT_EQ(out.line, 12);
  EXPECT_EQ(out.column, 12);
  EXPECT_EQ(out.length, -1);
  store.mapLocation(out, 2, -3, 1); // no column: the line and column as given
  EXPECT_EQ(out, (Location{1, 2, -1}));
  store.mapLocation(out, 1, 3, 1); // line 1 has no entry
  EXPECT_EQ(out, (Location{1, 1, 3}));
  store.getEndLocation(out);
  EXPECT_EQ(out, (Location{-1, 12, 12}));

  FileStore empty;
  empty.getEndLocation(out);
  EXPECT_EQ(out, Location());
}

TEST(FileStoreEdits, ChangeEveryLine) {
  FileStore store;
  fill(store, {u"  a&amp;b  ", u"b&lt;b", u"\tbb"});
  EXPECT_EQ(store.replaceAll(u"b", u"xy"), 5);
  EXPECT_EQ(store.replaceAll(u"zz", u"y"), 0);
  EXPECT_EQ(store.replaceAll(nullptr, u"y"), 0);
  store.trimLines();
  EXPECT_EQ(lines(store), (Lines{u"a&amp;xy", u"xy&lt;xy", u"xyxy"}));
  store.decodeLineEntities();
  EXPECT_EQ(lines(store), (Lines{u"a&xy", u"xy<xy", u"xyxy"}));

  store.lines[1]->string[2] = 0; // a caller wrote into the block
  store.recountLengths();
  EXPECT_EQ(lines(store), (Lines{u"a&xy", u"xy", u"xyxy"}));
}

TEST(FileStoreEdits, DuplicatesAndBlankLines) {
  const struct {
    Lines texts;
    Lines unique;
    int64_t removed;
  } duplicates[] = {
      {{}, {}, 0},
      {{u"a", u"b"}, {u"a", u"b"}, 0},
      {{u"a", u"b", u"a", u"A", u"b", u"a"}, {u"a", u"b", u"A"}, 3},
      {{u"", u"x", u""}, {u"", u"x"}, 1},
  };
  for (const auto &c : duplicates) {
    FileStore store;
    fill(store, c.texts);
    EXPECT_EQ(store.removeDuplicateLines(), c.removed);
    EXPECT_EQ(lines(store), c.unique);
  }

  const struct {
    Lines texts;
    Lines compressed;
    int64_t removed;
  } blanks[] = {
      {{u"a", u"", u"", u"b", u""}, {u"a", u"", u"b"}, 2},
      {{u"a", u"", u"b", u""}, {u"a", u"", u"b", u""}, 0}, // no two blank neighbours: nothing changes
      {{u"a", u" ", u"\t", u"", u"b", u"  ", u""}, {u"a", u" ", u"b"}, 4},
      {{u"", u"", u"x"}, {u"", u"x"}, 1},
      {{u"", u" "}, {}, 2},
  };
  for (const auto &c : blanks) {
    FileStore store;
    fill(store, c.texts);
    EXPECT_EQ(store.compressBlankLines(), c.removed);
    EXPECT_EQ(lines(store), c.compressed);
  }

  // Line locations move with their lines.
  FileStore store;
  fill(store, {u"a", u"", u"", u"b"});
  setEntry(store, 3, located(u"b", 40, 2));
  EXPECT_EQ(store.compressBlankLines(), 1);
  Location out;
  store.mapLocation(out, 3, 1, 1);
  EXPECT_EQ(out, (Location{1, 40, 2}));
}

TEST(FileStoreEdits, Sorting) {
  const Lines source{u"b", u"B", u"a", u"C", u"", u"A"};
  const struct {
    void (FileStore::*sort)();
    Lines sorted;
  } cases[] = {
      {&FileStore::sortLines, {u"", u"A", u"B", u"C", u"a", u"b"}},
      {&FileStore::sortLinesDescending, {u"b", u"a", u"C", u"B", u"A", u""}},
      {&FileStore::sortLinesNoCase, {u"", u"a", u"A", u"b", u"B", u"C"}}, // equal lines keep their order
      {&FileStore::sortLinesNoCaseDescending, {u"C", u"b", u"B", u"a", u"A", u""}},
  };
  for (const auto &c : cases) {
    FileStore store;
    fill(store, source);
    (store.*c.sort)();
    EXPECT_EQ(lines(store), c.sorted);
  }

  FileStore store;
  fill(store, {u"z", u"y"});
  setEntry(store, 0, located(u"z", 9, 1));
  store.sortLines();
  Location out;
  store.mapLocation(out, 2, 1, 1);
  EXPECT_EQ(out, (Location{1, 9, 1}));
  store.mapLocation(out, 1, 1, 1);
  EXPECT_EQ(out, (Location{1, 1, 1}));
}

TEST(FileStoreCursorText, ReadUntil) {
  struct Case {
    Lines texts;
    int64_t line, column; // the cursor before
    const char16_t *text;
    uint32_t flags;
    std::u16string out;
    int64_t lineAfter, columnAfter;
  };
  const Case cases[] = {
      {{u"ab", u"cd-->x"}, 1, -1, u"-->", 1 | 4, u"ab cd", 2, 6},
      {{u"ab", u"cd-->x"}, 1, 2, u"-->", 1 | 4, u"b cd", 2, 6},
      {{u"ab", u"cd-->x"}, 1, 3, u"-->", 1 | 4, u" cd", 2, 6},      // from the end of a line
      {{u"ab", u"-->"}, 1, 1, u"-->", 1 | 4, u"ab ", 2, 4},
      {{u"ab", u"cd-->x"}, 1, 1, u"-->", 1, u"", 1, 1},             // not on the line: the cursor stays
      {{u"ab", u"cd"}, 1, 2, u"-->", 1 | 4, u"", 1, 2},             // never: the cursor stays
      {{u"a -->"}, 1, 1, u"-->", 0, u"", 1, 1},                     // flag 1 missing
      {{u"a \t  b\u00a0 c|"}, 1, 1, u"|", 1 | 2, u"a b c", 1, 11},
      {{u"a  b", u"  c|"}, 1, 1, u"|", 1 | 2 | 4, u"a b c", 2, 5},
      {{u"abc"}, 1, 4, u"", 1, u"", 1, 4},                          // an empty text is found at once
      {{u"xyz"}, 1, 1, u"x", 1, u"", 1, 2},
      {{u"xyz"}, 1, 3, u"z", 1, u"", 1, 4},                         // the cursor's own unit counts
      {{u"xyz"}, 3, 1, u"x", 1, u"", 3, 1},                         // no such line
  };
  for (const Case &c : cases) {
    FileStore store;
    fill(store, c.texts);
    store.position.line = c.line;
    store.position.column = c.column;
    StrStoreEx out;
    out.appendText(u"old");
    store.readUntil(out, c.text, c.flags);
    EXPECT_EQ(str(out), c.out) << u16::toUtf8(c.out);
    EXPECT_EQ(store.position.line, c.lineAfter) << u16::toUtf8(c.out);
    EXPECT_EQ(store.position.column, c.columnAfter) << u16::toUtf8(c.out);
  }

  // Reading behind a matched marker and then on to the next marker drops no unit.
  FileStore store;
  fill(store, {u"<!--abc-->def-->"});
  store.setPosition(1, 1);
  ASSERT_TRUE(store.matchAt(u"<!--", 2));
  StrStoreEx out;
  store.readUntil(out, u"-->", 1);
  EXPECT_EQ(str(out), u"abc");
  store.readUntil(out, u"-->", 1);
  EXPECT_EQ(str(out), u"def");
  EXPECT_TRUE(store.isAtEnd());
  EXPECT_EQ(store.state[1], 1);

  // The text read keeps its places in the source.
  FileStore two;
  fill(two, {u"ab", u"xcd|"});
  two.setPosition(1, 2);
  two.readUntil(out, u"|", 1 | 4);
  ASSERT_EQ(str(out), u"b xcd");
  Location at;
  out.getLocation(at, int64_t{0}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 1);
  EXPECT_EQ(at.column, 2);
  out.getLocation(at, int64_t{3}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.column, 2);
}

TEST(FileStoreCursorText, EndsOfLinesAndText) {
  FileStore store;
  fill(store, {u"ab", u"", u"cd"});
  const struct {
    int64_t line, column;
    bool atEnd;
    char16_t current, next;
  } cases[] = {
      {1, 1, false, u'a', u'b'}, {1, 2, false, u'b', 0},   {1, 3, false, 0, 0},      {2, 1, false, 0, 0},
      {3, 1, false, u'c', u'd'}, {3, 2, false, u'd', 0},   {3, 3, true, 0, 0},       {3, 9, true, 0, 0},
      {4, 1, true, 0, 0},        {0, 0, false, u'a', u'b'}, // below 1: line 1, index 0
  };
  for (const auto &c : cases) {
    store.position.line = c.line;
    store.position.column = c.column;
    EXPECT_EQ(store.isAtEnd(), c.atEnd) << c.line << ":" << c.column;
    EXPECT_EQ(store.currentChar(), c.current) << c.line << ":" << c.column;
    EXPECT_EQ(store.peekChar(0), c.next) << c.line << ":" << c.column;
  }
}

} // namespace

namespace {

// Appends text located at line and column to out.
void appendAt(StrStoreEx &out, const char16_t *text, int64_t line, int64_t column) {
  const std::u16string_view view(text);
  Location at;
  at.line = line;
  at.column = column;
  out.appendWithLocation(view.data(), view.data() + view.size() - 1, at);
}

Location mapped(const FileStore &store, int64_t line, int64_t column) {
  Location out;
  store.mapLocation(out, line, column, 1);
  return out;
}

TEST(FileStoreLocatedLines, PiecesFollowTheSource) {
  struct Case {
    const char *name;
    void (*build)(StrStoreEx &);
    Lines lines;
    // 1-based line and column in the FileStore, and the source line and column expected there.
    std::vector<std::vector<int64_t>> places;
  };
  const Case cases[] = {
      {"two source lines joined",
       [](StrStoreEx &t) {
         appendAt(t, u"ab", 1, 1);
         appendAt(t, u"cd", 2, 1);
       },
       {u"ab", u"cd"},
       {{1, 2, 1, 2}, {2, 1, 2, 1}}},
      {"a gap in the source",
       [](StrStoreEx &t) {
         appendAt(t, u"x", 3, 7);
         appendAt(t, u"yz", 6, 2);
       },
       {u"x", u"", u"", u"yz"},
       {{1, 1, 3, 7}, {4, 2, 6, 3}}},
      {"line breaks",
       [](StrStoreEx &t) {
         appendAt(t, u"ab\r\n", 5, 1);
         appendAt(t, u"cd\n", 6, 1);
         appendAt(t, u"\n", 7, 1);
         appendAt(t, u"ef", 8, 1);
       },
       {u"ab", u"cd", u"", u"ef"},
       {{2, 2, 6, 2}, {4, 1, 8, 1}}},
      {"a joining space is dropped",
       [](StrStoreEx &t) {
         appendAt(t, u"ab  ", 1, 1);
         appendAt(t, u"cd ", 2, 4);
       },
       {u"ab ", u"cd "},
       {{2, 3, 2, 6}}},
      {"one source line in two runs",
       [](StrStoreEx &t) {
         appendAt(t, u"ab", 4, 1);
         appendAt(t, u"cd", 4, 9);
       },
       {u"abcd"},
       {{1, 2, 4, 2}, {1, 3, 4, 9}}},
  };
  for (const Case &c : cases) {
    StrStoreEx text;
    c.build(text);
    FileStore store;
    store.addLineEx(text);
    EXPECT_EQ(lines(store), c.lines) << c.name;
    for (const std::vector<int64_t> &p : c.places) {
      const Location at = mapped(store, p[0], p[1]);
      EXPECT_EQ(at.line, p[2]) << c.name << " " << p[0] << ":" << p[1];
      EXPECT_EQ(at.column, p[3]) << c.name << " " << p[0] << ":" << p[1];
    }
  }
}

TEST(FileStoreLocatedLines, RoundTripAndPlainText) {
  FileStore source;
  fill(source, {u"<style>", u"  p { x }", u"</style>"});
  for (uint32_t flags : {0u, 2u}) {
    StrStoreEx text;
    source.getTextWithLoc(text, flags);
    FileStore store;
    store.addLineEx(text);
    EXPECT_EQ(lines(store), lines(source)) << flags;
    EXPECT_EQ(mapped(store, 2, 3).line, 2);
    EXPECT_EQ(mapped(store, 2, 3).column, 3);
    EXPECT_EQ(mapped(store, 3, 1).line, 3);
  }

  // Text without locations is added as addLine adds it.
  StrStoreEx plain;
  plain.appendText(u"a\r\nb\n");
  FileStore store;
  store.addLineEx(plain);
  EXPECT_EQ(lines(store), (Lines{u"a", u"b"}));
  EXPECT_EQ(store.lineLocations, nullptr);
  store.addLineEx(StrStoreEx());
  EXPECT_EQ(lines(store), (Lines{u"a", u"b", u""}));
}

TEST(FileStoreLocatedLines, NestedDocumentKeepsParentCoordinates) {
  // A nested document that starts at line 12, column 5 of its parent: 11 empty lines and 4 spaces come first.
  FileStore store;
  store.setBlankLines(11, 4);
  StrStoreEx text;
  appendAt(text, u"<p>x</p>\n", 12, 5);
  appendAt(text, u"</div>", 13, 1);
  store.addLineEx(text);
  ASSERT_EQ(store.lines.inarray, 13u);
  EXPECT_EQ(str(*store.lines[11]), u"    <p>x</p>");
  EXPECT_EQ(str(*store.lines[12]), u"</div>");
  EXPECT_EQ(mapped(store, 12, 5), (Location{1, 12, 5}));
  EXPECT_EQ(mapped(store, 12, 8), (Location{1, 12, 8}));
  EXPECT_EQ(mapped(store, 12, 2).line, -1); // the spaces in front have no place in the source
  EXPECT_EQ(mapped(store, 13, 6), (Location{1, 13, 6}));
  EXPECT_FALSE(store.isLastLineOpen());
  Location end;
  store.getEndLocation(end);
  EXPECT_EQ(end, (Location{-1, 13, 7}));
}

} // namespace
