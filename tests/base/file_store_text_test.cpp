// The lines of a FileStore are views into its text: after loads and after edits, the lines, the text as loaded and
// the text of all lines must agree with a plain model of the same steps.
#include "base/file_store.h"

#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

Lines linesOf(const FileStore &store) {
  Lines out;
  for (uint64_t i = 0; i < store.lines.inarray; ++i) out.emplace_back(store.lines[i]->view());
  return out;
}

// The model of splitIntoLines: lines end at CR LF, CR or LF (LF CR is two breaks); no empty line after a last break.
Lines splitModel(const std::u16string &text) {
  Lines out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    out.push_back(text.substr(pos, end - pos));
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    pos = end + 1;
  }
  return out;
}

std::u16string joined(const Lines &lines) {
  std::u16string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? u"\n" : u"") + lines[i];
  return out;
}

std::u16string loadedText(const FileStore &store) {
  StrStore out;
  store.getLoadedText(out);
  return std::u16string(out.view());
}

std::u16string allText(const FileStore &store) {
  StrStore out;
  store.getAllText(out, 0);
  return std::u16string(out.view());
}

// Every line is terminated where it ends, and the whole-text views agree with the model.
void expectAgreement(FileStore &store, const Lines &model, const std::u16string &loaded) {
  EXPECT_EQ(linesOf(store), model);
  EXPECT_EQ(allText(store), joined(model));
  EXPECT_EQ(loadedText(store), loaded);
  for (uint64_t i = 0; i < store.lines.inarray; ++i) {
    const char16_t *line = store.getLineText(i);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line[store.lines[i]->length], 0) << i;
  }
}

// Loads UTF-16LE units written to a fresh file (so that any unit, 0 included, reaches the text as it is).
void loadUnits(FileStore &store, const std::u16string &units) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  const std::string dir = testenv::freshDir("file-store-text");
  testenv::writeFile(dir + "/doc", bytes);
  const CodePageRequest request;
  ASSERT_EQ(store.loadFile(u16::fromUtf8(dir + "/doc").c_str(), "rb", &request, 0), 1);
}

const std::u16string kDocuments[] = {
    u"",
    u"one line",
    u"a\r\nb\r\nc\r\n",
    u"a\nb\n\n\nc",
    u"mac\rlines\r\rend\r",
    u"mixed\r\n\n\r\r\n\n\rx",
    u"lf cr\n\r\n\rdone",
    u"\n\n\n",
    u"  spaced  \r\n\t\r\n  \r\nz",
    // Breaks on both sides of eight-unit boundaries: a CR LF split by one, a lone CR last in a group, an LF first.
    u"1234567\r\n9abcdef\r\n\r\n\rxy\r\r\r\r\r\r\r\r\n\n\n\n\n\n\n\nlong line without any break at all\r",
    u"abcdefg\rhijklmn\r\nopqrstuvwxyz0123456789\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\ntail of the text\n",
};

TEST(FileStoreText, LoadedLinesAgreeWithTheText) {
  for (const std::u16string &document : kDocuments) {
    SCOPED_TRACE(u16::toUtf8(document));
    FileStore store;
    loadUnits(store, document);
    expectAgreement(store, splitModel(document), document);
    // The table has room for its lines and no more.
    if (!document.empty()) {
      EXPECT_EQ(store.lines.allocated, store.lines.inarray);
    }
    // Splitting again gives the same lines from the same text.
    store.splitIntoLines();
    expectAgreement(store, splitModel(document), document);
  }
}

TEST(FileStoreText, EditsKeepTheLoadedTextAndAgreeWithTheModel) {
  for (const std::u16string &document : kDocuments) {
    SCOPED_TRACE(u16::toUtf8(document));
    FileStore store;
    loadUnits(store, document);
    Lines model = splitModel(document);

    if (!model.empty()) {
      ASSERT_TRUE(store.setLine(StrStore(u"replaced line, longer than before"), 0));
      model[0] = u"replaced line, longer than before";
      ASSERT_TRUE(store.setLine(StrStore(u"short"), 0)); // a line of the buffer is overwritten in place
      model[0] = u"short";
    }
    expectAgreement(store, model, document);

    store.addLineText(StrStore(u"open"), FileStore::addKeepOpen);
    store.addLineText(StrStore(u" continued\nnext"), 0);
    model.push_back(u"open continued");
    model.push_back(u"next");
    expectAgreement(store, model, document);

    int64_t replaced = 0;
    for (std::u16string &line : model) {
      std::u16string out;
      for (char16_t c : line) {
        replaced += c == u'e';
        out += c == u'e' ? std::u16string(u"EE") : std::u16string(1, c);
      }
      line = out;
    }
    EXPECT_EQ(store.replaceAll(u"e", u"EE"), replaced);
    expectAgreement(store, model, document);

    store.trimLines();
    for (std::u16string &line : model) {
      const size_t first = line.find_first_not_of(u" \t");
      line = first == std::u16string::npos ? u"" : line.substr(first, line.find_last_not_of(u" \t") - first + 1);
    }
    expectAgreement(store, model, document);

    store.sortLines();
    std::stable_sort(model.begin(), model.end());
    expectAgreement(store, model, document);

    store.removeDuplicateLines();
    Lines unique;
    for (const std::u16string &line : model) {
      if (std::find(unique.begin(), unique.end(), line) == unique.end()) unique.push_back(line);
    }
    model = unique;
    expectAgreement(store, model, document);

    // After edits the text is still the loaded one: splitting it again gives the loaded lines back.
    store.splitIntoLines();
    expectAgreement(store, splitModel(document), document);

    store.shrinkToFit();
    expectAgreement(store, splitModel(document), document);
  }
}

TEST(FileStoreText, CompressBlankLinesOnLoadedLines) {
  FileStore store;
  loadUnits(store, u"a\r\n\r\n \r\nb\r\n\r\n");
  EXPECT_EQ(store.compressBlankLines(), 2); // the blank line " " and the last line
  expectAgreement(store, Lines{u"a", u"", u"b"}, u"a\r\n\r\n \r\nb\r\n\r\n");
}

TEST(FileStoreText, DecodingAgainLeavesTheLinesAsTheyWere) {
  FileStore store;
  loadUnits(store, u"first\r\nsecond");
  const CodePageRequest request{65001, 0};
  const std::string bytes("other\ntext", 10);
  const std::string buffer = bytes + std::string(2, '\0');
  ASSERT_EQ(store.setStringFromCodePage(buffer.data(), buffer.size(), &request, 0), 1);
  EXPECT_EQ(linesOf(store), (Lines{u"first", u"second"}));
  EXPECT_EQ(store.text.view(), u"other\ntext");
  store.splitIntoLines();
  expectAgreement(store, Lines{u"other", u"text"}, u"other\ntext");
}

TEST(FileStoreText, MovesAndCopiesKeepTheViews) {
  FileStore loaded;
  loadUnits(loaded, u"x\ry\r\nz");
  loaded.addLineText(StrStore(u"added"), 0);
  FileStore moved;
  moved.moveFrom(loaded);
  expectAgreement(moved, Lines{u"x", u"y", u"z", u"added"}, u"x\ry\r\nz");
  FileStore copied;
  copied.copyFrom(moved);
  expectAgreement(copied, Lines{u"x", u"y", u"z", u"added"}, u"x\ry\r\nz");
  EXPECT_TRUE(copied.equals(moved));
}

// A loaded text's lines take 8 bytes each in the table; lines edited or added beside them (kept outside the text)
// read back the same, also after the text moves (shrinkToFit), after lines are dropped (the side entries of the
// dropped ones go) and after the text is decoded anew (the lines stay as they were).
TEST(FileStoreText, LoadedLinesTakeEightBytesAndEditsBesideThem) {
  std::u16string document;
  Lines model;
  for (int i = 0; i < 5000; ++i) {
    model.push_back(u"line " + u16::fromUtf8(std::to_string(i)) + (i % 7 ? u"" : u"\t"));
    document += model.back() + (i % 3 ? u"\n" : u"\r\n");
  }
  FileStore store;
  loadUnits(store, document);
  expectAgreement(store, model, document);
  const uint64_t loaded = store.getMemoryUsage();
  EXPECT_LE(loaded, sizeof(FileStore) + model.size() * 8 + 64 + store.text.capacity * sizeof(char16_t));

  for (size_t i = 0; i < model.size(); i += 3) {
    model[i] = u"edited " + model[i] + u" at length";
    ASSERT_TRUE(store.setLine(StrStore(model[i].c_str()), static_cast<int64_t>(i)));
  }
  for (size_t i = 0; i < model.size(); i += 6) { // an edited line edited again, in place or anew
    model[i] = i % 12 ? u"e" : model[i] + u" and longer still";
    ASSERT_TRUE(store.setLine(StrStore(model[i].c_str()), static_cast<int64_t>(i)));
  }
  store.addLineText(StrStore(u"added"), 0);
  model.push_back(u"added");
  expectAgreement(store, model, document);

  store.removeDuplicateLines(); // the edited "e" lines but the first go
  Lines unique;
  for (const std::u16string &line : model)
    if (std::find(unique.begin(), unique.end(), line) == unique.end()) unique.push_back(line);
  model = unique;
  expectAgreement(store, model, document);
  store.shrinkToFit();
  expectAgreement(store, model, document);
  // The table holds an entry per line and a side entry per line outside the text, no more.
  uint64_t outside = 0;
  for (const std::u16string &line : model) outside += line.rfind(u"line ", 0) != 0;
  EXPECT_LE(store.getMemoryUsage() - store.text.capacity * sizeof(char16_t),
            sizeof(FileStore) + model.size() * 8 + outside * 16 + outside * 2 * 40);

  const CodePageRequest request{65001, 0};
  const std::string buffer = std::string("other\ntext") + std::string(2, '\0');
  ASSERT_EQ(store.setStringFromCodePage(buffer.data(), buffer.size(), &request, 0), 1);
  EXPECT_EQ(linesOf(store), model);
  store.shrinkToFit();
  EXPECT_EQ(linesOf(store), model);

  // Lines added one by one (kept in the buffer, by distance where the allocator puts its blocks within reach, else
  // beside the table) read back the same, also after the buffer is compacted into one block.
  FileStore added;
  Lines addedModel;
  for (int i = 0; i < 5000; ++i) {
    addedModel.push_back(u"added line " + u16::fromUtf8(std::to_string(i)));
    added.addLineText(StrStore(addedModel.back().c_str()), 0);
  }
  EXPECT_EQ(linesOf(added), addedModel);
  for (size_t i = 0; i < addedModel.size(); i += 2) {
    addedModel[i] += u", edited to a longer line";
    ASSERT_TRUE(added.setLine(StrStore(addedModel[i].c_str()), i));
  }
  EXPECT_EQ(linesOf(added), addedModel);
  added.shrinkToFit();
  EXPECT_EQ(linesOf(added), addedModel);
}

// A table grown a line at a time well past the size where its entries become a mapping of their own reads back the
// same through the operations that rebuild it (removing duplicates, sorting, shrinking, moving to another store).
TEST(FileStoreText, LargeTablesGrownLineByLine) {
  FileStore store;
  Lines model;
  for (int i = 0; i < 40000; ++i) {
    model.push_back(u"line " + u16::fromUtf8(std::to_string(i % 30000)));
    store.addLineText(StrStore(model.back().c_str()), 0);
  }
  EXPECT_EQ(linesOf(store), model);
  store.removeDuplicateLines();
  model.resize(30000);
  EXPECT_EQ(linesOf(store), model);
  store.sortLines();
  std::sort(model.begin(), model.end());
  EXPECT_EQ(linesOf(store), model);
  store.shrinkToFit();
  EXPECT_EQ(linesOf(store), model);
  FileStore taken;
  taken.moveFrom(store);
  EXPECT_EQ(linesOf(taken), model);
  EXPECT_EQ(store.lines.inarray, 0u);
}

TEST(FileStoreText, ManyEditsOfOneLineDoNotPileUp) {
  FileStore store;
  store.addLineText(StrStore(u"start"), 0);
  std::u16string line;
  for (int i = 0; i < 2000; ++i) {
    line.push_back(u'a' + static_cast<char16_t>(i % 26));
    ASSERT_TRUE(store.setLine(StrStore(line.size() + 1, line), 0));
  }
  EXPECT_EQ(linesOf(store), Lines{line});
  // Two thousand copies of a growing line would hold about four million bytes; compacting keeps a few of them.
  EXPECT_LT(store.getMemoryUsage(), 1000000u);
}

} // namespace
