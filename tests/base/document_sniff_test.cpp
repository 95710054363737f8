// Document-kind sniffing: the kind and flags found in sample documents, the FileStore questions, and the tables of
// kinds, extensions and media types.
#include "base/document_sniff.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

// BRD_TEST_DATA is a string literal from the build, joined to "/sniff/" by the compiler.
std::u16string fixture(const char *name) { return u16::fromUtf8(std::string(BRD_TEST_DATA "/sniff/") + name); }

// A failed ASSERT leaves this helper but not the calling test, which then goes on with whatever
// the store holds.
void load(FileStore &store, const char *name) {
  CodePageRequest request;
  ASSERT_EQ(store.loadFile(fixture(name).c_str(), "rb", &request, 0), 1) << name;
}

// Builds a document from lines in memory, so no file or encoding is involved. Each heap copy is
// handed to the store through the address of its pointer and is not deleted here.
void fill(FileStore &store, const Lines &texts) {
  for (const std::u16string &text : texts) {
    StrStore *copy = new StrStore(text);
    store.addLine(&copy, 0);
  }
}

// Uses a new sniffer for each call, so the flags come from one run and none are left over from an
// earlier document.
int32_t sniffFlags(const FileStore &store) {
  DocumentKindSniffer sniffer(store);
  sniffer.sniff();
  return sniffer.flags;
}

// Asks the same question in several ways and requires the answers to agree. The value 0x2 is
// present in each row, even for the empty file, so it says nothing about the kind; the other bits
// tell what was found. XML documents keep kind -1 and are told apart by flags alone.
TEST(DocumentSniff, Fixtures) {
  struct Case {
    const char *file;
    int32_t kind;        // classifyDocument
    int32_t flags;       // the sniffer's flags
    bool html5;          // startsWithHtml5Doctype
    bool xmlDeclaration; // startsWithXmlDeclaration
    bool javaScript;     // looksLikeJavaScript
  };
  const Case cases[] = {
      {"charset.css", 11, 0x2 | 0x4, false, false, false},
      {"object.json", 38, 0x2 | 0x1, false, false, false},
      {"brace_alone.json", 38, 0x2 | 0x1, false, false, false},
      {"links.txt", 8, 0x2 | 0x40, false, false, false},
      {"links_behind_script.txt", 13, 0x2 | 0x8, false, false, false},
      {"sitemap.xml", -1, 0x2 | 0x100 | 0x80, false, true, false},
      {"sitemap_index.xml", -1, 0x2 | 0x100 | 0x400, false, true, false},
      {"feed.rss", -1, 0x2 | 0x100 | 0x200, false, true, false},
      {"feed.atom", -1, 0x2 | 0x100 | 0x800, false, true, false},
      {"html5.html", 1, 0x2 | 0x10 | 0x20, true, false, false},
      {"no_doctype.html", 1, 0x2 | 0x10, false, false, false},
      {"script.js", 13, 0x2 | 0x8, false, false, false},
      {"line_comment.js", 13, 0x2 | 0x8, false, false, true},
      {"comment_first.js", 11, 0x2 | 0x4, false, false, true}, // a first "/*" makes a style sheet
      {"empty.txt", -1, 0x2, false, false, false},
  };
  for (const Case &c : cases) {
    // One loaded store serves all the questions below, so asking one must not change the answer to
    // the next.
    FileStore store;
    load(store, c.file);
    EXPECT_EQ(store.classifyDocument(), c.kind) << c.file;
    EXPECT_EQ(sniffFlags(store), c.flags) << c.file;
    // Must be true exactly for the rows of kind 1; a change to either function has to keep them in
    // step.
    EXPECT_EQ(store.containsDoctypeOrHtml(), c.kind == 1) << c.file;
    EXPECT_EQ(store.startsWithHtml5Doctype(), c.html5) << c.file;
    EXPECT_EQ(store.startsWithXmlDeclaration(), c.xmlDeclaration) << c.file;
    // This question is narrower than kind 13: script.js has that kind and still gets false. It is
    // also independent of it, as comment_first.js gets true although it is classified as a style
    // sheet.
    EXPECT_EQ(store.looksLikeJavaScript(), c.javaScript) << c.file;
    EXPECT_EQ(looksLikeStyleSheet(store), (c.flags & 0x4) != 0) << c.file;
    EXPECT_EQ(looksLikeSitemap(store), (c.flags & 0x80) != 0) << c.file;
  }
}

TEST(DocumentSniff, FirstLines) {
  struct Case {
    Lines texts;
    int32_t kind;
    int32_t flags;
  };
  // The rows pin down which line decides. An inconclusive line hands the decision to the next, as
  // "@foo" does to the JSON after it. A line starting with '<' ends the search for flags, so
  // "<div>" before a doctype leaves 0x2, while the kind is still 1 because it is found separately.
  const Case cases[] = {
      {{u"{ color: red }"}, 11, 0x2 | 0x4},
      {{u"p {", u"", u"  color: red }"}, 11, 0x2 | 0x4},
      {{u"{", u"  "}, 11, 0x2 | 0x4},                // the lines run out after the brace
      {{u"  @MEDIA print {"}, 11, 0x2 | 0x4},
      {{u"@foo", u"{\"a\": 1}"}, 38, 0x2 | 0x1},     // an unknown at-rule decides nothing
      {{u"/*JS*/ a = 1;"}, 13, 0x2 | 0x8},
      {{u"\t/*BRDJS*/"}, 13, 0x2 | 0x8},
      {{u"  $(document).ready()"}, 13, 0x2 | 0x8},
      {{u"((this.x = 1))"}, 13, 0x2 | 0x8},
      {{u"getElementById('a');"}, 13, 0x2 | 0x8},
      {{u"Var x = 1;"}, -1, 0x2},                     // the script words are case-sensitive
      {{u"x = 1; // note"}, 13, 0x2 | 0x8},
      {{u"<div>", u"<!DOCTYPE html>"}, 1, 0x2},       // any '<' decides; the doctype still counts for the kind
      {{u"<p>text</p>"}, -1, 0x2},
      {{u"<?XML  version=\"1.0\"?>", u"<urlset>"}, -1, 0x2 | 0x100},
      {{u"<?xml?>"}, -1, 0x2},                        // the declaration needs its space
      {{u"<?xml version=\"1.0\"?><urlset xmlns=\"HTTP://WWW.SITEMAPS.ORG/schemas/sitemap/0.84\">"}, -1,
       0x2 | 0x100 | 0x80},
      {{u"<?xml version=\"1.0\"?>", u"<urlset xmlns:x=\"y\"", u" xmlns=\"http://example.com/\">"}, -1, 0x2 | 0x100},
      {{u"<?xml version=\"1.0\"?>", u"<feed xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"}, -1,
       0x2 | 0x100},
      {{u"<?xml version=\"1.0\"?>", u"<channel>"}, -1, 0x2 | 0x100}, // a channel counts only after an rss root
      {{u"mailto:a@example.com", u"FTP://example.com/"}, 8, 0x2 | 0x40},
      {{u"", u"   "}, -1, 0x2},
  };
  for (const Case &c : cases) {
    FileStore store;
    fill(store, c.texts);
    // Labels a failure with the first line, so each row needs at least one text, if only an empty
    // one.
    EXPECT_EQ(store.classifyDocument(), c.kind) << u16::toUtf8(c.texts[0]);
    EXPECT_EQ(sniffFlags(store), c.flags) << u16::toUtf8(c.texts[0]);
  }

  // The XML roots are looked for in the first 10 lines only.
  FileStore late;
  Lines texts{u"<?xml version=\"1.0\"?>"};
  texts.resize(10, u"<!-- -->");
  texts.push_back(u"<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">");
  fill(late, texts);
  EXPECT_EQ(sniffFlags(late), 0x2 | 0x100);
  texts.erase(texts.begin() + 1);
  FileStore inTime;
  fill(inTime, texts);
  EXPECT_EQ(sniffFlags(inTime), 0x2 | 0x100 | 0x80);

  // ... and only while the lines looked at hold at most 4095 units.
  FileStore long_;
  fill(long_, {u"<?xml version=\"1.0\"?>" + std::u16string(4100, u' '),
               u"<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"});
  EXPECT_EQ(sniffFlags(long_), 0x2 | 0x100);
}

TEST(DocumentSniff, LinkLists) {
  struct Case {
    Lines texts;
    bool linkList;
    int32_t marker;
  };
  // Ten links followed by something that is not a link: the eleventh line is beyond the ones
  // examined and cannot spoil the result.
  Lines eleven(10, u"http://example.com/");
  eleven.push_back(u"not a link");
  Lines tenAndEmpty(10, u"https://example.com/");
  tenAndEmpty.push_back(u"");
  // An empty line is tolerated at the end but not between links, and a document without a single
  // link is no list. The marker word settles the matter by itself, whatever follows, and is
  // reported through the out-parameter; it must match in case. A leading blank disqualifies a
  // link.
  const Case cases[] = {
      {{}, false, 0},
      {{u""}, false, 0},
      {{u"http://a/", u""}, true, 0},              // an empty last line is left out
      {{u"http://a/", u"", u"http://b/"}, false, 0},
      {{u"QNBJOBTYPELINKCHECKTEXTLIST", u"anything"}, true, 1},
      {{u"qnbjobtypelinkchecktextlist"}, false, 0},
      {{u"RTSP:x", u"mms:y", u"telnet:z", u"gopher:w", u"ftp:v"}, true, 0},
      {{u" http://a/"}, false, 0},
      {eleven, true, 0},                           // only the first 10 lines count
      {tenAndEmpty, true, 0},
  };
  for (const Case &c : cases) {
    FileStore store;
    fill(store, c.texts);
    int32_t marker = 0;
    EXPECT_EQ(store.isLinkList(&marker), c.linkList) << c.texts.size();
    EXPECT_EQ(marker, c.marker);
  }
  FileStore store;
  fill(store, {u"http://a/"});
  // The marker is optional: a caller that does not need it may pass null.
  EXPECT_TRUE(store.isLinkList(nullptr));
}

TEST(DocumentSniff, RandomLinkText) {
  const struct {
    Lines texts;
    // True just when the first line is exactly one of the two words; a trailing blank or a later
    // line does not count.
    bool random;
  } cases[] = {
      {{u"BRDJOBTYPELINKCHECKTEXTRANDOM", u"http://a/"}, true},
      {{u"QNBJOBTYPELINKCHECKTEXTRANDOM"}, true},
      {{u"QNBJOBTYPELINKCHECKTEXTRANDOM "}, false},
      {{u"http://a/", u"QNBJOBTYPELINKCHECKTEXTRANDOM"}, false},
      {{}, false},
  };
  for (const auto &c : cases) {
    FileStore store;
    fill(store, c.texts);
    // Starts with an unrelated bit set, so the test sees that a match adds bit 1 and keeps the
    // rest (0x10 becomes 0x11), and that a miss changes nothing.
    int32_t flags = 0x10;
    EXPECT_EQ(store.isRandomLinkText(&flags), c.random);
    EXPECT_EQ(flags, c.random ? 0x11 : 0x10);
  }
}

TEST(DocumentSniff, FilesOnDisk) {
  // Not reset between the next three calls, so the later check for 0 covers the match, the
  // mismatch and the missing file together.
  int32_t flags = 0;
  EXPECT_TRUE(fileLooksLikeHtml(fixture("html5.html").c_str(), &flags));
  EXPECT_FALSE(fileLooksLikeHtml(fixture("links.txt").c_str(), &flags));
  EXPECT_FALSE(fileLooksLikeHtml(fixture("missing.html").c_str(), &flags));
  EXPECT_EQ(flags, 0);
  // This file holds a NUL byte. It is refused as HTML and the reason is reported as 1, which lets
  // a caller tell binary data from mere other text.
  const std::u16string binary = u16::fromUtf8(std::string(BRD_TEST_DATA "/documents/nul_ansi.txt"));
  EXPECT_FALSE(fileLooksLikeHtml(binary.c_str(), &flags));
  EXPECT_EQ(flags, 1);
  EXPECT_FALSE(fileLooksLikeHtml(binary.c_str(), nullptr));

  // The first 2048 bytes end inside a UTF-8 sequence; Latin-1 bytes are no UTF-8. Both are still looked at.
  const std::string dir = testenv::freshDir("sniff-encodings");
  // The doctype line takes 16 bytes and the padding 2031, together 2047. Byte 2048 is therefore
  // C3, the first half of a two-byte sequence, and A9 falls outside the part that is read.
  testenv::writeFile(dir + "/cut.html", "<!DOCTYPE html>\n" + std::string(2031, 'x') + "\xC3\xA9</p>\n");
  testenv::writeFile(dir + "/latin1.php", "<html><p>caf\xE9</p></html>\n");
  for (const char *name : {"/cut.html", "/latin1.php"}) {
    flags = 0;
    EXPECT_TRUE(fileLooksLikeHtml(u16::fromUtf8(dir + name).c_str(), &flags)) << name;
    EXPECT_EQ(flags, 0);
  }
}

TEST(DocumentSniff, Tables) {
  const struct {
    int32_t kind;
    const char16_t *extension;
  } kinds[] = {{1, u"html"}, {11, u"css"},  {13, u"js"},  {22, u"xml"},   {38, u"json"}, {39, u"txt"},
               {40, u"csv"}, {41, u"svg"},  {42, u"jsonl"}, {43, u"ndjson"}, {8, nullptr},  {0, nullptr},
               {44, nullptr}};
  // Not every kind has an extension: 8, the link list, gives null, as do the unknown values 0 and
  // 44. Callers must test for null before using the text.
  for (const auto &k : kinds) {
    const char16_t *got = documentKindExtension(k.kind);
    if (!k.extension) {
      EXPECT_EQ(got, nullptr) << k.kind;
    } else {
      ASSERT_NE(got, nullptr) << k.kind;
      EXPECT_EQ(std::u16string(got), k.extension);
    }
  }

  const struct {
    const char16_t *extension;
    int32_t result;
  } extensions[] = {{u"PHP4", 1}, {u"txt", -1}, {u"", 10},        {u"Html", 1},
                    {u"xhtml", 1}, {u"sgm", 1}, {u"htm,html", -1}, {u"html ", -1}};
  // Three outcomes have to be kept apart: 1 for an HTML extension in any case, 10 for no
  // extension, -1 for the rest. The row "htm,html" guards against finding the text inside a joined
  // list of extensions, and "html " shows that blanks are not trimmed.
  for (const auto &e : extensions) {
    EXPECT_EQ(classifyHtmlExtension(StrStore(e.extension)), e.result) << u16::toUtf8(e.extension);
  }

  const struct {
    const char16_t *type;
    int32_t result;
  } types[] = {{u"text/html", 1}, {u"TEXT/HTML; charset=utf-8", 1}, {u"text/htm", -1}, {u"", -1},
               {u" text/html", -1}};
  // Case and parameters after the ';' are ignored, but the type must be complete and stand at the
  // very start.
  for (const auto &t : types) EXPECT_EQ(isTextHtmlMediaType(StrStore(t.type)), t.result) << u16::toUtf8(t.type);
}

} // namespace
