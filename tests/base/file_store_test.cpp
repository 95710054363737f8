/*
 * Runs FileStore against small documents, raw byte strings and temporary files, and compares its
 * lines, text and error with what each table row expects. The order is loading from a path or an
 * open stream, decoding a byte buffer, adding and reading lines, writing files back, and the
 * binary line list. Many tests are tables: a loop builds a fresh store per row, makes one call and
 * reads the result through helpers that turn lines and errors into plain strings and numbers.
 * Other tests reuse one store over several calls, so there the order of the statements matters: a
 * later expectation also proves that an earlier state was replaced or kept.
 */
#include "base/file_store.h"

#include "base/error_info.h"
#include "base/exception.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

std::string documentPath(const std::string &name) { return std::string(BRD_TEST_DATA) + "/documents/" + name; }

std::u16string wide(const std::string &utf8) { return u16::fromUtf8(utf8); }

// Copies the text into strings of its own, so a result stays valid after the store is cleared,
// reloaded or moved. It dereferences the entries below lines.inarray without a check, so the store
// must have no empty slots there.
std::vector<std::u16string> linesOf(const FileStore &store) {
  std::vector<std::u16string> out;
  for (uint64_t i = 0; i < store.lines.inarray; ++i) out.emplace_back(store.lines[i]->view());
  return out;
}

// Gives 0 when the store holds no error, so tests can expect 0 for a load that went well.
int32_t errorCode(const FileStore &store) { return store.errors ? store.errors->code : 0; }

// An absent error and an error without text both come back as an empty string; where the
// difference matters, check errorCode as well.
std::u16string errorText(const FileStore &store) {
  return store.errors && store.errors->text ? std::u16string(store.errors->text->view()) : u"";
}

// Loads bytes written to a fresh file.
int32_t loadBytes(FileStore &store, const std::string &bytes, CodePageRequest request, uint32_t flags) {
  // The bytes go through a real file so that opening, measuring and reading are covered too, not
  // just the decoding. The request arrives by value, which lets callers write it as a braced list
  // while loadFile still gets an address.
  const std::string dir = testenv::freshDir("file-store-bytes");
  testenv::writeFile(dir + "/doc", bytes);
  return store.loadFile(wide(dir + "/doc").c_str(), "rb", &request, flags);
}

// Adds text through addLine with the flags.
void add(FileStore &store, const std::u16string &text, uint32_t flags) {
  // The piece is created with new and not deleted here: addLine takes it over and sets the
  // caller's pointer to null, which the next check confirms. A piece left non-null would mean a
  // leak or two owners.
  StrStore *piece = new StrStore(text.size() + 1, text);
  store.addLine(&piece, flags);
  EXPECT_EQ(piece, nullptr);
}

// Shared by two fixture rows: the same gzipped bytes give this sentence both with no code page
// requested and with 65001 requested, while the error codes of the two rows differ.
const char16_t kGzipSentence[] = u"There appears to be a problem with this document's encoding. It looks like this "
                                 u"document is gzipped (is it gzipped twice?).";

// One row is an input (file, kind, request, flags) and the state expected after the load. An
// errorCode of 0 means the load must return 1, any other value means loadFailed. A null errorText
// leaves the message uncompared.
struct FixtureCase {
  const char *name;
  int32_t documentKind;
  CodePageRequest request;
  uint32_t flags;
  int32_t codePage;
  bool bom;
  std::u16string firstLine;
  uint64_t lineCount;
  int32_t errorCode;
  const char16_t *errorText;
};

TEST(FileStoreLoad, Fixtures) {
  // Files are repeated with different hints to pin which hint wins. With loadDeclaredCharset,
  // meta_1252.html ends at 1252 although the request's second number is 65001, so a usable
  // declaration beats that number. charset_utf16.css has a declaration that isn't used, so there
  // the same 65001 takes effect.
  const FixtureCase cases[] = {
      {"utf8_bom.html", 0, {-1, 0}, 0, 65001, true, u"<p>caf\u00E9 \u20AC</p>", 2, 0, nullptr},
      {"utf8_nobom.html", 0, {-1, 0}, FileStore::loadDefaultUtf8, 65001, false, u"<p>caf\u00E9 \u20AC</p>", 2, 0,
       nullptr},
      {"utf8_nobom.html", 0, {65001, 0}, 0, 65001, false, u"<p>caf\u00E9 \u20AC</p>", 2, 0, nullptr},
      // Without a hint the bytes are taken as ANSI, which is UTF-8; the code page stays 0.
      {"utf8_nobom.html", 0, {-1, 0}, 0, 0, false, u"<p>caf\u00E9 \u20AC</p>", 2, 0, nullptr},
      {"utf16le_bom.txt", 0, {-1, 0}, 0, 1200, true, u"Hello, world", 2, 0, nullptr},
      {"utf16be_bom.txt", 0, {-1, 0}, 0, 1201, true, u"Hello, world", 2, 0, nullptr},
      {"utf16le_nobom.txt", 0, {-1, 0}, 0, 1200, false, u"Hello, world", 2, 0, nullptr},
      {"utf16be_nobom.txt", 0, {-1, 0}, 0, 1201, false, u"Hello, world", 2, 0, nullptr},
      // A requested 8-bit code page gives way to the UTF-16 guess.
      {"utf16be_nobom.txt", 0, {1252, 0}, 0, 1201, false, u"Hello, world", 2, 0, nullptr},
      {"utf16le_nobom.txt", 0, {-1, 0}, FileStore::loadNoUtf16Guess, 0, false, u"", 0, 2017030305,
       u"The document contains one or more NULL bytes."},
      {"meta_1252.html", 1, {-1, 0}, FileStore::loadDeclaredCharset, 1252, false, u"<!DOCTYPE html>", 3, 0, nullptr},
      {"meta_1252.html", 0, {-1, 65001}, FileStore::loadDeclaredCharset, 1252, false, u"<!DOCTYPE html>", 3, 0,
       nullptr},
      {"xml_latin1.xml", 0, {-1, 0}, FileStore::loadDeclaredCharset, 28591, false,
       u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 2, 0, nullptr},
      {"xml_latin1_single.xml", 0, {-1, 0}, FileStore::loadDeclaredCharset, 28591, false,
       u"<?xml version='1.0' encoding='ISO-8859-1'?>", 2, 0, nullptr},
      // The declaration is not found, and the Latin-1 byte is no text in the ANSI code page.
      {"xml_latin1_split.xml", 0, {-1, 0}, FileStore::loadDeclaredCharset, 0, false, u"", 0, 2017030305,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 52 (0x34). After a first byte between E1 and EC, "
       u"expecting the 2nd byte between 80 and BF. 10 bytes starting at position 52: E9 3C 2F 72 3E 0A (\u00E9</r>.)."},
      // A declared UTF-16 charset is not used: the default code page stays.
      {"charset_utf16.css", 0, {-1, 0}, FileStore::loadDeclaredCharset, 0, false, u"@charset \"utf-16\";", 2, 0,
       nullptr},
      {"charset_utf16.css", 0, {-1, 65001}, FileStore::loadDeclaredCharset, 65001, false, u"@charset \"utf-16\";",
       2, 0, nullptr},
      {"bad_utf8.html", 0, {65001, 0}, 0, 0, false, u"", 0, 2017022700,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 14 (0xE). After a first byte between C2 and DF, "
       u"expecting a 2nd byte between 80 and BF 10 bytes starting at position 14: C3 28 3C 2F 70 3E 0A "
       u"(\u00C3(</p>.)."},
      {"bad_utf8.html", 0, {-1, 0}, FileStore::loadDefaultUtf8 | FileStore::loadSkipEncodingChecks, 65001, false,
       u"<p>ok</p>", 2, 0, nullptr},
      {"nul_ansi.txt", 0, {-1, 0}, 0, 0, false, u"", 0, 2017030305, u"The document contains one or more NULL bytes."},
      {"nul_ansi.txt", 0, {-1, 0}, FileStore::loadRefuseBinary, 0, false, u"", 0, 2016103100,
       u"stream is binary (or encoding issue)"},
      {"nul_utf8.txt", 0, {-1, 0}, 0, 65001, true, std::u16string(u"ab\0cd", 5), 1, 0, nullptr},
      {"nul_utf8.txt", 0, {-1, 0}, FileStore::loadRefuseBinary, 0, false, u"", 0, 2016103100,
       u"stream is binary (or encoding issue)"},
      // A 0 unit is kept in every Unicode form, as in UTF-8: the document is loaded whole.
      {"nul_utf16le.txt", 0, {-1, 0}, 0, 1200, true, std::u16string(u"a\0b", 3), 2, 0, nullptr},
      {"nul_utf16le.txt", 0, {-1, 0}, FileStore::loadRefuseBinary, 0, false, u"", 0, 2022121402,
       u"stream is binary (or encoding issue)"},
      {"utf32le_bom.txt", 0, {-1, 0}, 0, 12000, true, u"a", 2, 0, nullptr},
      {"utf32be_bom.txt", 0, {-1, 0}, 0, 12001, true, u"a", 2, 0, nullptr},
      {"gzipped.html.gz", 0, {-1, 0}, 0, 0, false, u"", 0, 2017030305, kGzipSentence},
      {"gzipped.html.gz", 0, {65001, 0}, 0, 0, false, u"", 0, 2017022700, kGzipSentence},
      {"empty.txt", 0, {-1, 0}, 0, 0, false, u"", 0, 0, nullptr},
  };
  for (const FixtureCase &c : cases) {
    // Names the flags as well as the file, because several files occur in more than one row and
    // the name would not tell which row failed.
    SCOPED_TRACE(std::string(c.name) + " flags " + std::to_string(c.flags));
    FileStore store;
    store.documentKind = c.documentKind;
    const std::u16string path = wide(documentPath(c.name));
    const int32_t result = store.loadFile(path.c_str(), "rb", &c.request, c.flags);
    // Success is decided by the error code, not by the line count: empty.txt expects a return of 1
    // together with no lines and no error.
    EXPECT_EQ(result, c.errorCode ? FileStore::loadFailed : 1);
    EXPECT_EQ(store.codePage, c.codePage);
    // The masked value is compared with 1, so this line also relies on encodingHadBom being the
    // lowest bit.
    EXPECT_EQ(store.encodingFlags & FileStore::encodingHadBom, c.bom ? 1u : 0u);
    EXPECT_EQ(store.lines.inarray, c.lineCount);
    if (c.lineCount > 0) {
      EXPECT_EQ(store.lines[0]->view(), c.firstLine);
    }
    EXPECT_EQ(errorCode(store), c.errorCode);
    if (c.errorText) {
      EXPECT_EQ(errorText(store), c.errorText);
    }
    EXPECT_EQ(store.documentKind, c.documentKind);
    // The name is expected even for rows whose load fails, since the file itself was found. ASSERT
    // is needed because the next line dereferences the pointer.
    ASSERT_NE(store.fileName, nullptr);
    EXPECT_EQ(store.fileName->view(), path);
  }
}

// One store takes all the loads in turn, so each check also shows that lines, code page and
// counters of the load before were replaced. Only documentKind, set once at the top, is meant to
// last.
TEST(FileStoreLoad, DecodedText) {
  FileStore store;
  store.documentKind = 1;
  CodePageRequest request;
  ASSERT_EQ(store.loadFile(wide(documentPath("meta_1252.html")).c_str(), "rb", &request,
                           FileStore::loadDeclaredCharset),
            1);
  EXPECT_EQ(linesOf(store)[2], u"<body>caf\u00E9 \u20AC</body></html>");
  EXPECT_EQ(store.lineBreak, FileStore::breakLf);
  EXPECT_EQ(store.state[0], 92);
  EXPECT_EQ(store.text.length, 92u); // the whole text stays next to the lines

  ASSERT_EQ(store.loadFile(wide(documentPath("xml_latin1.xml")).c_str(), "rb", &request,
                           FileStore::loadDeclaredCharset),
            1);
  EXPECT_EQ(linesOf(store)[1], u"<r>caf\u00E9</r>");
  EXPECT_EQ(store.documentKind, 1); // survives the load

  ASSERT_EQ(store.loadFile(wide(documentPath("utf16le_bom.txt")).c_str(), "rb", &request, 0), 1);
  EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{u"Hello, world", u"Second line \u00E9"}));
  // The count covers text and breaks: 12 units for the first line, 13 for the second and 2 for
  // each of the two CR LF pairs make 29. The byte order mark is not part of it.
  EXPECT_EQ(store.state[0], 29); // units after the mark
  EXPECT_EQ(store.lineBreak, FileStore::breakCrLf);

  ASSERT_EQ(store.loadFile(wide(documentPath("bad_utf8.html")).c_str(), "rb", &request,
                           FileStore::loadDefaultUtf8 | FileStore::loadSkipEncodingChecks),
            1);
  // The bad bytes are C3 28. C3 asks for a continuation byte and 28 is none, so C3 alone becomes
  // U+FFFD and 28 stays as the parenthesis after it.
  EXPECT_EQ(linesOf(store)[1], u"<p>\uFFFD(</p>");

  // Loading an empty file is a success that leaves nothing, not even one empty line. The lines of
  // the load before must be gone by then.
  ASSERT_EQ(store.loadFile(wide(documentPath("empty.txt")).c_str(), "rb", &request, 0), 1);
  EXPECT_EQ(store.state[0], 0);
  EXPECT_EQ(store.lines.inarray, 0u);
}

TEST(FileStoreLoad, LineBreaksAndCollapsing) {
  struct {
    std::string bytes;
    uint32_t flags;
    std::vector<std::u16string> lines;
    // The kind of the first break in the bytes decides, not the most frequent one: "a\nb\r\nc\n"
    // is breakLf although a CR LF follows. Collapsing does not change this, so "a\r\r\nb" stays
    // breakCr in both of its rows.
    int32_t lineBreak;
    // True when text remains after the last break, or when there is text and no break. An empty
    // document counts as false, although it has no break either.
    bool endsWithoutBreak;
  } cases[] = {
      {"a\rb\rc", 0, {u"a", u"b", u"c"}, FileStore::breakCr, true},
      {"a\nb\r\nc\n", 0, {u"a", u"b", u"c"}, FileStore::breakLf, false},
      {"a\r\nb\n\n", 0, {u"a", u"b", u""}, FileStore::breakCrLf, false},
      {"a\n\rb", 0, {u"a", u"", u"b"}, FileStore::breakLf, true}, // the decoded text's lines end at LF or CR
      {"abc", 0, {u"abc"}, FileStore::breakNone, true},
      {"a\r\r\nb", 0, {u"a", u"", u"b"}, FileStore::breakCr, true},
      {"a\r\r\nb", FileStore::loadCollapseCrCrLf, {u"a", u"b"}, FileStore::breakCr, true},
      // A break as the text's last unit ends its line and starts none.
      {"a\rb\r", 0, {u"a", u"b"}, FileStore::breakCr, false},
      {"\r\n", 0, {u""}, FileStore::breakCrLf, false},
      {"\n\r", 0, {u"", u""}, FileStore::breakLf, false},
      {"", 0, {}, FileStore::breakNone, false},
  };
  for (const auto &c : cases) {
    FileStore store;
    ASSERT_EQ(loadBytes(store, c.bytes, {-1, 0}, c.flags), 1);
    EXPECT_EQ(linesOf(store), c.lines) << c.bytes;
    EXPECT_EQ(store.lineBreak, c.lineBreak) << c.bytes;
    EXPECT_EQ(store.textEndsWithoutBreak, c.endsWithoutBreak) << c.bytes;
    // Copies tell the same; a cleared store tells nothing.
    FileStore copy;
    // The chain goes from store to copy to moved, so the flag has to survive copyFrom and then
    // moveFrom. The original store is untouched by both and is still there for the clear() check
    // below.
    copy.copyFrom(store);
    EXPECT_EQ(copy.textEndsWithoutBreak, c.endsWithoutBreak) << c.bytes;
    FileStore moved;
    moved.moveFrom(copy);
    EXPECT_EQ(moved.textEndsWithoutBreak, c.endsWithoutBreak) << c.bytes;
    store.clear();
    EXPECT_FALSE(store.textEndsWithoutBreak) << c.bytes;
  }
}

TEST(FileStoreLoad, BreaksAtEveryOffsetOfLongLines) {
  // A break (or a 0 unit of the text, which stays in its line) at each offset of a line longer than the units
  // scanned at a time, among TABs and letters, and at each offset around 4096 units into a longer text; the lines and
  // the text given back must match a plain split.
  const auto check = [](const std::string &bytes, const std::string &what) {
    // The plain split starts with one empty line and adds one at each break, so a text ending in a
    // break would get a final empty line that a load does not produce. The layouts avoid this:
    // their last breaks come before filler unit 28 of 37 and 8195 of 8300.
    std::vector<std::u16string> expected(1);
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n' || bytes[i] == '\r') {
        // Skips the LF of a CR LF pair, so that the pair counts as one break and not as two.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        expected.emplace_back();
      } else {
        // The cast through unsigned char keeps a byte from 80 up from being sign-extended into a
        // wrong 16-bit unit. A 0 byte takes this branch as well and stays in its line.
        expected.back() += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
      }
    }
    FileStore store;
    ASSERT_EQ(loadBytes(store, bytes, {65001, 0}, 0), 1);
    EXPECT_EQ(linesOf(store), expected) << what;
    // getLoadedText has to return the breaks as they stood in the file. Joining the lines with one
    // fixed break would not do, since the loop below uses LF, CR LF and CR.
    StrStore back;
    store.getLoadedText(back);
    EXPECT_EQ(back.view(), std::u16string(bytes.begin(), bytes.end())) << what;
  };
  struct Layout {
    size_t length, firstAt, lastAt, gap; // breaks at at and at + gap for each at in [firstAt, lastAt)
  };
  // In the first layout the breaks run over offsets 0 to 19 and 9 to 28. In the second they run
  // over 4088 to 4099 and 8184 to 8195, which crosses 4096 and 8192. Offsets count filler units,
  // so a two-unit first break moves the second one unit further on.
  const Layout layouts[] = {{37, 0, 20, 9}, {8300, 4088, 4100, 4096}};
  // The 0 byte is built with a count because a string made from the literal "\0" would stop at the
  // terminator and be empty.
  const std::string breaks[] = {"\n", "\r\n", "\r", std::string(1, '\0')};
  for (const Layout &layout : layouts) {
    for (const std::string &brk : breaks) {
      for (size_t at = layout.firstAt; at < layout.lastAt; ++at) {
        std::string bytes;
        for (size_t i = 0; i < layout.length; ++i) {
          // The break goes in before filler unit i and does not replace it. A layout of 37
          // therefore gives 39 bytes with LF and 41 with CR LF.
          if (i == at || i == at + layout.gap) bytes += brk;
          bytes += i % 3 ? 'x' : '\t';
        }
        check(bytes, std::to_string(layout.length) + " " + std::to_string(at) + " " + std::to_string(int(brk[0])));
      }
    }
  }
}

TEST(FileStoreLoad, QuotedPaths) {
  const std::string path = documentPath("utf8_bom.html");
  CodePageRequest request;
  // One and two layers of matching quotes are stripped, and fileName must hold the bare path
  // afterwards, not the one that was passed in.
  for (const std::string &quoted : {"\"" + path + "\"", "\"\"" + path + "\"\""}) {
    FileStore store;
    EXPECT_EQ(store.loadFile(wide(quoted).c_str(), "rb", &request, 0), 1) << quoted;
    EXPECT_EQ(store.fileName->view(), wide(path));
    EXPECT_EQ(store.lines.inarray, 2u);
  }

  FileStore store;
  // A pair of quotes around nothing is an empty path once stripped. Empty and null paths fail
  // without recording an error, so a caller must look at the return value and can't rely on
  // errors.
  EXPECT_EQ(store.loadFile(u"\"\"", "rb", &request, 0), FileStore::loadFailed);
  EXPECT_EQ(store.errors, nullptr);
  EXPECT_EQ(store.loadFile(u"", "rb", &request, 0), FileStore::loadFailed);
  EXPECT_EQ(store.loadFile(nullptr, "rb", &request, 0), FileStore::loadFailed);
  EXPECT_EQ(store.errors, nullptr);

  // A lone quote is a path of its own; so is a quote without its partner.
  EXPECT_EQ(store.loadFile(u"\"", "rb", &request, 0), FileStore::loadFailed);
  EXPECT_EQ(errorCode(store), 2006040600);
  // The message puts the path between quotes of its own, so a path that is a single quote shows up
  // as three quotes in a row.
  EXPECT_EQ(errorText(store), u"can't open \"\"\" in 1 try(ies); error 2: No such file or directory");
  // With an opening quote only, nothing is stripped. The quote stays part of the name that is
  // opened and is visible in the message as a doubled one.
  EXPECT_EQ(store.loadFile(wide("\"" + path).c_str(), "rb", &request, 0), FileStore::loadFailed);
  EXPECT_EQ(errorText(store),
            u"can't open \"\"" + wide(path) + u"\" in 1 try(ies); error 2: No such file or directory");
}

// A file whose size reads as 0 while it has content (the files under /proc) is read to its end.
TEST(FileStoreLoad, SizeThatReadsZeroIsReadToTheEnd) {
  FileStore store;
  CodePageRequest request;
  // This needs a Linux /proc. The content differs from run to run, so only the start of the first
  // line and a positive length are checked.
  ASSERT_EQ(store.loadFile(u"/proc/self/status", "rb", &request, 0), 1);
  ASSERT_GT(store.lines.inarray, 1u);
  EXPECT_EQ(store.lines[0]->view().substr(0, 5), u"Name:");
  EXPECT_GT(store.state[0], 0);

  // loadFirst2048 stops there, as for a file of known size.
  ASSERT_EQ(store.loadFile(u"/proc/self/maps", "rb", &request, FileStore::loadFirst2048), 1);
  // Works because the memory map of the test process is longer than 2048 bytes and is plain ASCII,
  // one unit per byte.
  EXPECT_EQ(store.state[0], 2048);

  // A stream that cannot be measured (a pipe) is read to its end too, beyond the first block read.
  const std::string fifo = testenv::freshDir("file-store-fifo") + "/pipe";
  // The pipe must exist before the thread starts, otherwise writeFile would create an ordinary
  // file of that name and the test would lose its point.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string longLine(200000, 'x');
  // Opening a pipe for reading waits until somebody opens it for writing, and the other way round,
  // so writer and loader need two threads. The lambda holds references to locals, which is fine as
  // long as join() comes before they go out of scope.
  std::thread writer([&fifo, &longLine] { testenv::writeFile(fifo, "one\n" + longLine); });
  const int32_t result = store.loadFile(wide(fifo).c_str(), "rb", &request, 0);
  // Joining comes before the ASSERT on purpose of order: a failing ASSERT returns from the test at
  // once, and destroying a thread that was not joined ends the whole program.
  writer.join();
  ASSERT_EQ(result, 1);
  EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{u"one", wide(longLine)}));

  // A file of known size well beyond the first block is read whole, and so is the next load into the same store.
  const std::string large = testenv::freshDir("file-store-large") + "/large.txt";
  testenv::writeFile(large, longLine + "\n" + longLine + longLine + "\nend");
  // The file has 600005 bytes: 200000 and 400000 letters, two breaks and "end". The second round
  // shows that lines and buffers left from the first neither leak into the result nor cut it
  // short.
  for (int load = 0; load < 2; ++load) {
    ASSERT_EQ(store.loadFile(wide(large).c_str(), "rb", &request, 0), 1);
    EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{wide(longLine), wide(longLine + longLine), u"end"}));
  }
}

TEST(FileStoreLoad, OpenFailures) {
  const std::string dir = testenv::freshDir("file-store-open");
  CodePageRequest request;
  FileStore store;
  const std::u16string missing = wide(dir + "/missing.html");
  // With loadRetryOpen a missing file is tried 5 times before the load gives up, and the message
  // tells the count. Without the flag it is 1 try, as in the folder case below.
  EXPECT_EQ(store.loadFile(missing.c_str(), "rb", &request, FileStore::loadRetryOpen), FileStore::loadFailed);
  EXPECT_EQ(errorCode(store), 2006040600);
  EXPECT_EQ(errorText(store),
            u"can't open \"" + missing + u"\" in 5 try(ies); error 2: No such file or directory");

  // A folder is not a document.
  EXPECT_EQ(store.loadFile(wide(dir).c_str(), "rb", &request, 0), FileStore::loadFailed);
  // On Linux a folder can be opened with mode "rb" and only reading from it fails, with error 21.
  // The store still reports it as a failure to open, so callers see one kind of message for both.
  EXPECT_EQ(errorText(store), u"can't open \"" + wide(dir) + u"\" in 1 try(ies); error 21: Is a directory");

  std::FILE *none = nullptr;
  // The failed loads above left no lines, so this is the single line in the store. It must outlive
  // the next call, because the check for a null stream comes before anything is cleared.
  store.addLineText(StrStore(u"kept"), 0);
  EXPECT_EQ(store.loadFileEx(&none, true, &request, 0), FileStore::loadFailed);
  EXPECT_EQ(errorCode(store), 9805261);
  EXPECT_EQ(errorText(store), u"loadFileEx() passed a nullptr FILE *");
  EXPECT_EQ(store.lines.inarray, 1u); // not cleared
}

TEST(FileStoreLoad, LoadFileExResetsButKeepsKind) {
  FileStore store;
  CodePageRequest request;
  // Fills the store with a code page, a mark, a file name and lines first. Without that, the zeros
  // and nulls expected after loadFileEx would prove nothing about a reset.
  ASSERT_EQ(store.loadFile(wide(documentPath("utf16be_bom.txt")).c_str(), "rb", &request, 0), 1);
  EXPECT_EQ(store.codePage, 1201);
  store.documentKind = 7;

  std::FILE *file = std::fopen(documentPath("utf8_nobom.html").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The stream is passed by address so that the call can close it and null the caller's pointer.
  // The caller must not close it again, and needs a new fopen for the next load.
  EXPECT_EQ(store.loadFileEx(&file, true, &request, FileStore::loadDeclaredCharset), 1);
  EXPECT_EQ(file, nullptr); // closed
  EXPECT_EQ(store.documentKind, 7);
  EXPECT_EQ(store.codePage, 0);
  EXPECT_EQ(store.encodingFlags, 0u);
  EXPECT_EQ(store.lineBreak, FileStore::breakLf);
  // loadFileEx gets a stream and knows no path, so the name of the earlier loadFile must not
  // remain as if it belonged to the new text.
  EXPECT_EQ(store.fileName, nullptr);
  EXPECT_EQ(store.lines.inarray, 2u);
  // The reading cursor is back at the first line, ready for getNextLine.
  EXPECT_EQ(store.position.line, 1);

  // A failed load leaves the store cleared except for the error and the kind.
  file = std::fopen(documentPath("nul_ansi.txt").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(store.loadFileEx(&file, true, &request, FileStore::loadRefuseBinary), FileStore::loadFailed);
  EXPECT_EQ(errorCode(store), 2016103100);
  EXPECT_EQ(store.lines.inarray, 0u);
  EXPECT_EQ(store.text.length, 0u);
  EXPECT_EQ(store.documentKind, 7);
}

TEST(FileStoreLoad, FirstBytesAndLongLines) {
  FileStore store;
  const std::string longLine(1000000, 'x');
  ASSERT_EQ(loadBytes(store, longLine + "\nend", {-1, 0}, 0), 1);
  ASSERT_EQ(store.lines.inarray, 2u);
  EXPECT_EQ(store.lines[0]->length, 1000000u);
  EXPECT_EQ(store.lines[1]->view(), u"end");

  // The limit cuts through the line: 2048 units are kept as one unfinished line, and the missing
  // rest is not an error.
  ASSERT_EQ(loadBytes(store, longLine, {-1, 0}, FileStore::loadFirst2048), 1);
  EXPECT_EQ(store.state[0], 2048);
  EXPECT_EQ(store.lines[0]->length, 2048u);

  // The first 2048 bytes may end inside a UTF-8 sequence: that is reported, never read beyond.
  const std::string cut = std::string(2047, 'a') + "\xE2\x82\xAC";
  EXPECT_EQ(loadBytes(store, cut, {65001, 0}, FileStore::loadFirst2048), FileStore::loadFailed);
  EXPECT_EQ(errorCode(store), 2017022700);
  // Without the checks the lone E2 becomes one U+FFFD, which is the 2048th and last unit of the
  // line.
  EXPECT_EQ(loadBytes(store, cut, {65001, 0}, FileStore::loadFirst2048 | FileStore::loadSkipEncodingChecks), 1);
  EXPECT_EQ(store.lines[0]->view().back(), u'\uFFFD');
}

// Text of the ANSI code page (UTF-8) with bytes that are not UTF-8 is read as a browser reads it when the load asks
// for that: each maximal bad sequence is one U+FFFD, and the problem, with the place of the first, stays with it.
TEST(FileStoreLoad, BadAnsiTextIsReadWithItsProblem) {
  struct Case {
    std::string bytes;
    uint32_t flags; // besides loadReadBadText and loadDeclaredCharset
    std::vector<std::u16string> lines;
    int64_t line, column;
    // Compared as a prefix, so a row may give the start of the message and leave out the details
    // that follow.
    const char16_t *problemStart;
  };
  // What counts as one bad sequence shows in the second row. E2 82 is a valid beginning that
  // breaks off, so it gives one U+FFFD. C0 80 can't begin a character and gives two, ED A0 80
  // gives three, and F0 80 80 with F4 90 80 80 gives seven. The last row shows that byte positions
  // count the file before collapsing: its bad byte is number 10.
  const Case cases[] = {
      {"<p>caf\xE9</p>\n", 0, {u"<p>caf\uFFFD</p>"}, 1, 7,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 7 (0x7). After a first byte between E1 and EC, "
       u"expecting the 2nd byte between 80 and BF. 10 bytes starting at position 7: E9 3C 2F 70 3E 0A (\u00E9</p>.)."},
      {"a\nb\r\n\xF0\x9F\x98\x80x\xE2\x82y\xC0\x80z\xED\xA0\x80w\xF0\x80\x80\xF4\x90\x80\x80", 0,
       {u"a", u"b", u"\U0001F600x\uFFFDy\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFDw\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
       3, 4, u"UTF-8 encoding problem found. Found bad byte(s) at position 11 (0xB)."},
      {"\xE9t\xE9", 0, {u"\uFFFDt\uFFFD"}, 1, 1, u"UTF-8 encoding problem found. Found bad byte(s) at position 1 (0x1)."},
      {"a\r\r\nb\r\r\nc\xE9", FileStore::loadCollapseCrCrLf, {u"a", u"b", u"c\uFFFD"}, 3, 2,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 10 (0xA)."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes);
    FileStore store;
    // loadRefuseBinary is set along with the others to show that bad bytes alone do not make a
    // text binary; a 0 byte does, as the refused rows below show.
    ASSERT_EQ(loadBytes(store, c.bytes, CodePageRequest{},
                        FileStore::loadReadBadText | FileStore::loadDeclaredCharset | FileStore::loadRefuseBinary |
                            c.flags),
              1);
    // A text that was read in spite of bad bytes is a success. The problem goes to decodeProblem
    // and errors stays empty, so a caller who cares has to look there.
    EXPECT_EQ(errorCode(store), 0);
    EXPECT_EQ(linesOf(store), c.lines);
    ASSERT_NE(store.decodeProblem, nullptr);
    EXPECT_EQ(store.decodeProblem->code, 2017030305);
    // rfind with position 0 can match at the very start only, so a result of 0 means that the
    // message begins with the expected text.
    EXPECT_EQ(std::u16string(store.decodeProblem->text.view()).rfind(c.problemStart, 0), 0u)
        << u16::toUtf8(store.decodeProblem->text.view());
    EXPECT_EQ(store.decodeProblem->where.line, c.line);
    EXPECT_EQ(store.decodeProblem->where.column, c.column);
    // A later load that reads clean text leaves no problem behind.
    ASSERT_EQ(loadBytes(store, "clean", CodePageRequest{}, FileStore::loadReadBadText), 1);
    EXPECT_EQ(store.decodeProblem, nullptr);
  }

  // Refused still: without the flag, bytes declared UTF-8, a 0 byte.
  struct Refused {
    std::string bytes;
    uint32_t flags;
    int32_t code;
  };
  // A 0 byte outweighs the wish to read bad text: the same three bytes are refused with either
  // flag set, with a different code each. A declared charset does so too, because the author of
  // the bytes named an encoding they do not follow, and the declared UTF-8 and ASCII rows carry
  // codes of their own.
  const Refused refused[] = {
      {"<p>caf\xE9</p>", FileStore::loadDeclaredCharset, 2017030305},
      {"<meta charset=\"utf-8\"><p>caf\xE9</p>", FileStore::loadReadBadText | FileStore::loadDeclaredCharset, 2017022700},
      {std::string("a\0\xE9", 3), FileStore::loadReadBadText | FileStore::loadRefuseBinary, 2016103100},
      {std::string("a\0\xE9", 3), FileStore::loadReadBadText, 2017030305},
      {"<meta charset=\"us-ascii\"><p>caf\xE9 na\xEFve</p>", FileStore::loadReadBadText | FileStore::loadDeclaredCharset,
       2026123000},
  };
  for (const Refused &r : refused) {
    SCOPED_TRACE(r.bytes);
    FileStore store;
    store.documentKind = 1;
    EXPECT_EQ(loadBytes(store, r.bytes, CodePageRequest{}, r.flags), FileStore::loadFailed);
    EXPECT_EQ(errorCode(store), r.code);
    // A refused load reports through errors alone, so after a load at most one of the two is
    // expected to be set in these tables.
    EXPECT_EQ(store.decodeProblem, nullptr);
  }
}

TEST(FileStoreDecode, BadBytesNeverCrash) {
  // The size decides several rows. FF FE 00 00 begins both a UTF-32 and a UTF-16 document: with 16
  // bytes it is read as UTF-32, while 6 bytes do not divide by 4, so it is UTF-16 and the text
  // starts with a 0 unit. Likewise 7 bytes are refused as UTF-16 and 91 as UTF-32.
  struct {
    std::string bytes; // without the two trailing zero bytes
    CodePageRequest request;
    uint32_t flags;
    int32_t result;
    int32_t errorCode;
    const char16_t *errorText;
    // Compared for successful rows; for a failed one it is left empty and not looked at.
    std::u16string text;
  } cases[] = {
      {"ab\xE2\x82", {65001, 0}, FileStore::loadSkipEncodingChecks, 1, 0, nullptr, u"ab\uFFFD"},
      {"ab\xF0\x9F\x98", {65001, 0}, 0, FileStore::loadFailed, 2017022700, nullptr, u""},
      {std::string("a\0b\0c\0d", 7), {1200, 0}, 0, FileStore::loadFailed, 2022121401,
       u"UTF-16 document contains an odd number of bytes", u""},
      {std::string("a\0\0\0b\0", 6), {1200, 0}, FileStore::loadRefuseBinary, FileStore::loadFailed, 2022121402,
       u"stream is binary (or encoding issue)", u""},
      {std::string("a\0\0\0b\0", 6), {1200, 0}, 0, 1, 0, nullptr, std::u16string(u"a\0b", 3)}, // 0 units stay
      {std::string("\0a\0\0\0b", 6), {1201, 0}, 0, 1, 0, nullptr, std::u16string(u"a\0b", 3)},
      // A UTF-32 mark wins over the UTF-16 mark it begins with when the size fits UTF-32.
      {std::string("\xFF\xFE\0\0a\0\0\0\0\0\0\0b\0\0\0", 16), {-1, 0}, 0, 1, 0, nullptr,
       std::u16string(u"a\0b", 3)},
      {std::string("\xFF\xFE\0\0a\0", 6), {-1, 0}, 0, 1, 0, nullptr, std::u16string(u"\0a", 2)},
      {std::string("a\0\0\0\0\0\0\0", 8), {12000, 0}, FileStore::loadRefuseBinary, FileStore::loadFailed,
       2016103100, u"stream is binary (or encoding issue)", u""},
      // A cut-off surrogate pair is refused, naming it; unchecked it stays.
      {std::string("a\0=\xD8", 4), {1200, 0}, 0, FileStore::loadFailed, 2026123000,
       u"UTF-16 encoding problem found. Found a bad 16-bit unit at position 3 (0x3). A high surrogate (D800 to DBFF) "
       u"must be followed by a low surrogate (DC00 to DFFF). 10 bytes starting at position 3: 3D D8 (=\u00D8).",
       u""},
      {std::string("a\0=\xD8", 4), {1200, 0}, FileStore::loadSkipEncodingChecks, 1, 0, nullptr, u"a\xD83D"},
      {std::string("\0a\0b", 4), {1201, 0}, 0, 1, 0, nullptr, u"ab"},
      {"abc", {4711, 0}, 0, FileStore::loadFailed, 2012072400,
       u"setStringFromCodePage() failed in loadWholeFile(), document encoding error or unsupported codepage 4711?",
       u""},
      {"\x82\xA0", {932, 0}, 0, 1, 0, nullptr, u"\u3042"},
      // A cut-off double-byte character is refused, naming it; unchecked it becomes U+FFFD.
      {"\x82", {932, 0}, 0, FileStore::loadFailed, 2026123000,
       u"Shift_JIS encoding problem found. Found bad byte(s) at position 1 (0x1). The bytes there are no character of "
       u"Shift_JIS. 10 bytes starting at position 1: 82 (.).",
       u""},
      {"\x82", {932, 0}, FileStore::loadSkipEncodingChecks, 1, 0, nullptr, u"\uFFFD"},
      {"caf\xE9", {20127, 0}, 0, FileStore::loadFailed, 2026123000, nullptr, u""},
      {std::string(91, 'a'), {12000, 0}, 0, FileStore::loadFailed, 2026123000,
       u"The UTF-32 document has a number of bytes that is not evenly divisible by 4.", u""},
      {std::string("a\0\0\0b\0\0\0", 8), {12000, 0}, 0, 1, 0, nullptr, u"ab"},
      {std::string("a\0b", 3), {932, 0}, FileStore::loadRefuseBinary, FileStore::loadFailed, 2016103100, nullptr, u""},
      {std::string("a\0\0\0", 4), {12000, 0}, FileStore::loadRefuseBinary, 1, 0, nullptr, u"a"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.request.codePage);
    FileStore store;
    // The callee is given a size that includes these two zero bytes and does not count them as
    // text: four bytes of UTF-16 plus two give "ab" and no third unit.
    const std::string buffer = c.bytes + std::string(2, '\0');
    EXPECT_EQ(store.setStringFromCodePage(buffer.data(), buffer.size(), &c.request, c.flags), c.result);
    EXPECT_EQ(errorCode(store), c.errorCode);
    if (c.errorText) {
      EXPECT_EQ(errorText(store), c.errorText);
    }
    if (c.result == 1) {
      EXPECT_EQ(store.text.view(), c.text);
    }
  }

  FileStore store;
  CodePageRequest request;
  // One byte is less than the two trailing bytes that belong to the size, so there is no document
  // to decode. Like the null buffer below, this fails without an error record.
  EXPECT_EQ(store.setStringFromCodePage("x", 1, &request, 0), FileStore::loadFailed);
  EXPECT_EQ(store.errors, nullptr);
  EXPECT_EQ(store.setStringFromCodePage(nullptr, 8, &request, 0), FileStore::loadFailed);
  // The scan for a declared charset stays inside the given bytes, even without trailing zero bytes.
  const char unterminated[] = {'@', 'c', 'h', 'a', 'r', 's', 'e', 't', ' ', '"', 'k', 'o', 'i', '8', '-', 'r'};
  EXPECT_EQ(store.setStringFromCodePage(unterminated, sizeof unterminated, &request, FileStore::loadDeclaredCharset),
            1);
  EXPECT_EQ(store.codePage, 0);
}

TEST(FileStoreDecode, Utf16Checks) {
  FileStore store;
  // These checks return true when they found a problem, the opposite sense of the load functions,
  // where 1 is success.
  EXPECT_FALSE(store.checkUtf16Bytes("a\0b\0", 4, 0));
  // The second unit is 0. That alone is accepted and becomes a problem only with loadRefuseBinary,
  // as the next line shows.
  EXPECT_FALSE(store.checkUtf16Bytes("a\0\0\0", 4, 0));
  EXPECT_TRUE(store.checkUtf16Bytes("a\0\0\0", 4, FileStore::loadRefuseBinary));
  EXPECT_EQ(errorCode(store), 2022121402);
  EXPECT_TRUE(store.checkUtf16Bytes("a\0b", 3, 0));
  // The same store is used for all the checks, so this code can only be right if a new error
  // replaces the one before it.
  EXPECT_EQ(errorCode(store), 2022121401);
  EXPECT_FALSE(store.checkNoNulBytes("abc", 3));
  // The length given is 1, so the 0 byte right behind it must not be looked at.
  EXPECT_FALSE(store.checkNoNulBytes("a\0c", 1));
  EXPECT_FALSE(store.checkNoNulBytes("a", 0));
  EXPECT_TRUE(store.checkNoNulBytes("a\0c", 3));
  EXPECT_EQ(errorCode(store), 2016103100);
}

// --- adding text ---------------------------------------------------------------------------------------------------

TEST(FileStoreAdd, SplitsAtLineBreaks) {
  // Adding text follows other rules than loading it. "a\n\rb" gives two lines here, as LF CR
  // counts as one break, but three when loaded from a file; an empty text adds one empty line,
  // whereas an empty file has none. Entities are decoded in one pass: "&amp;amp;" becomes "&amp;"
  // and is not decoded again.
  struct {
    std::u16string text;
    uint32_t flags;
    std::vector<std::u16string> lines;
  } cases[] = {
      {u"a\r\nb\rc\n", 0, {u"a", u"b", u"c"}},
      {u"a\n\rb", 0, {u"a", u"b"}},
      {u"", 0, {u""}},
      {u"\n", 0, {u""}},
      {u"a\n\nb", 0, {u"a", u"", u"b"}},
      {u"a\r\n\r\nb\r\n", 0, {u"a", u"", u"b"}},
      {u"&amp;&lt;x&gt;&quot;\n&amp;amp;", FileStore::addDecodeBasicEntities, {u"&<x>&quot;", u"&amp;"}},
      {u"&eacute;&amp;lt;", FileStore::addDecodeEntities | FileStore::addDecodeBasicEntities, {u"\u00E9&lt;"}},
  };
  for (const auto &c : cases) {
    FileStore store;
    add(store, c.text, c.flags);
    EXPECT_EQ(linesOf(store), c.lines);
    // state[2] tells whether the last line is open, so that the next text would continue it. With
    // these flags it is closed, even when the text had no break at its end.
    EXPECT_EQ(store.state[2], 0);
  }

  FileStore store;
  StrStore **none = nullptr;
  // A null argument counts as empty text, so each of the two calls adds one empty line.
  store.addLine(none, 0);
  store.addLine(nullptr, 0);
  EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{u"", u""}));
}

TEST(FileStoreAdd, OpenLines) {
  struct Step {
    std::u16string text;
    uint32_t flags;
  };
  // addOpenUnlessLf leaves the line open when the text has no break at its end, addKeepOpen leaves
  // the last piece open. The next text then continues that line, unless addStartFresh is given.
  // addJoinWithSpace puts in a space only where one is needed: "abc" and "def" become "abc def",
  // "abc " gets no second space, and an empty open line gets none.
  struct {
    std::vector<Step> steps;
    std::vector<std::u16string> lines;
    int32_t open;
  } cases[] = {
      {{{u"abc", FileStore::addOpenUnlessLf}, {u"def\n", 0}}, {u"abcdef"}, 0},
      {{{u"abc", FileStore::addOpenUnlessLf}, {u"def\n", FileStore::addJoinWithSpace}}, {u"abc def"}, 0},
      {{{u"abc ", FileStore::addKeepOpen}, {u"def", FileStore::addJoinWithSpace}}, {u"abc def"}, 0},
      {{{u"", FileStore::addKeepOpen}, {u"def", FileStore::addJoinWithSpace}}, {u"def"}, 0},
      {{{u"abc\n", FileStore::addOpenUnlessLf}, {u"def", 0}}, {u"abc", u"def"}, 0},
      {{{u"abc", FileStore::addOpenUnlessLf}, {u"", FileStore::addOpenUnlessLf}}, {u"abc"}, 1},
      {{{u"abc", FileStore::addKeepOpen}, {u"d\ne", FileStore::addKeepOpen}, {u"f", 0}}, {u"abcd", u"ef"}, 0},
      {{{u"abc", FileStore::addKeepOpen}, {u"def", FileStore::addStartFresh}}, {u"abc", u"def"}, 0},
  };
  for (const auto &c : cases) {
    FileStore store;
    // All steps go into one store, because whether a line is open is carried from one call to the
    // next.
    for (const Step &step : c.steps) add(store, step.text, step.flags);
    EXPECT_EQ(linesOf(store), c.lines);
    EXPECT_EQ(store.state[2], c.open);
  }

  FileStore nested;
  // Makes two empty lines and an open one holding 4 spaces, so the next text added is indented by
  // them. That is why state[2] is 1 here and the text below lands in the third line.
  nested.setBlankLines(2, 4);
  EXPECT_EQ(nested.state[2], 1);
  add(nested, u"<p>x\n", 0);
  EXPECT_EQ(linesOf(nested), (std::vector<std::u16string>{u"", u"", u"    <p>x"}));
  // setBlankLines replaces what is there and does not append: three lines become one. With an
  // indent of 0 no open line is left behind.
  nested.setBlankLines(1, 0);
  EXPECT_EQ(linesOf(nested), (std::vector<std::u16string>{u""}));
  EXPECT_EQ(nested.state[2], 0);
}

// addLineAsOne adds what addLine adds for the joined text with its breaks made spaces: one line, after the lines
// there are or continuing an open last line (which it then closes).
TEST(FileStoreAdd, LineAsOneIsTheJoinedTextWithoutBreaks) {
  struct {
    std::u16string before; // added first with addKeepOpen when open, else with flags 0 (empty: nothing)
    bool open;
    // Breaks are replaced unit by unit, so a CR LF becomes two spaces: "a\r\nb" and "\nc\r" give
    // "a  b c " with two spaces after the a.
    std::u16string head, tail;
    std::vector<std::u16string> lines;
  } cases[] = {
      {u"", false, u"MESSAGE=", u"text", {u"MESSAGE=text"}},
      {u"", false, u"", u"", {u""}},
      {u"", false, u"a\r\nb", u"\nc\r", {u"a  b c "}},
      {u"first", false, u"x", u"", {u"first", u"x"}},
      {u"first", true, u"x\n", u"y", {u"firstx y"}},
      {u"", true, u"x", u"y", {u"xy"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.head + c.tail));
    FileStore store;
    // An empty text with open set still has to be added, since it creates an empty open line for
    // the next text to continue. An empty text without open means that the store starts with
    // nothing.
    if (!c.before.empty() || c.open) add(store, c.before, c.open ? FileStore::addKeepOpen : 0);
    store.addLineAsOne(c.head, c.tail);
    EXPECT_EQ(linesOf(store), c.lines);
    EXPECT_EQ(store.state[2], 0);
    // The same as addLine of the joined text with its breaks made spaces.
    FileStore joined;
    if (!c.before.empty() || c.open) add(joined, c.before, c.open ? FileStore::addKeepOpen : 0);
    std::u16string text = c.head + c.tail;
    for (char16_t &unit : text)
      if (unit == u'\r' || unit == u'\n') unit = u' ';
    add(joined, text, 0);
    EXPECT_TRUE(store.equals(joined));
    // addLineWritten of the joined text adds the same line, and leaves the same state.
    FileStore written;
    if (!c.before.empty() || c.open) add(written, c.before, c.open ? FileStore::addKeepOpen : 0);
    const std::u16string whole = c.head + c.tail;
    // The callback is handed room for the number of units announced and has to fill it. The text
    // it writes still contains its CR and LF units, and the equality below holds only because
    // addLineWritten makes them spaces itself.
    written.addLineWritten(whole.size(), [&](char16_t *units) { std::copy(whole.begin(), whole.end(), units); });
    EXPECT_TRUE(written.equals(store));
    EXPECT_EQ(written.state[2], 0);
    EXPECT_EQ(written.getLineCount(), store.getLineCount());
  }
}

// A line that addLineWritten puts in place is an ordinary line of the store: short and long ones (beyond a block of
// the buffer) keep their text as more lines come, and are edited, copied, moved, sorted and cleared like the others.
TEST(FileStoreAdd, WrittenLinesAreOrdinaryLines) {
  const std::u16string longText(100000, u'w');
  const std::vector<std::u16string> texts = {u"", u"short", longText, u"after", longText + u"!"};
  FileStore store;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Even positions go through addLineWritten and odd ones through addLine, so that lines from
    // both ways stand next to each other in one store.
    if (i % 2 == 0) {
      store.addLineWritten(texts[i].size(),
                           [&](char16_t *units) { std::copy(texts[i].begin(), texts[i].end(), units); });
    } else {
      add(store, texts[i], 0);
    }
  }
  EXPECT_EQ(linesOf(store), texts);
  ASSERT_NE(store.getLine(2, nullptr), nullptr);
  EXPECT_EQ(store.getLine(2, nullptr)[longText.size()], u'\0'); // terminated, as every line

  std::vector<std::u16string> edited = texts;
  edited[2] = u"now short";
  edited[4] = longText + longText;
  EXPECT_TRUE(store.setLine(StrStore(edited[2].c_str()), 2));
  EXPECT_TRUE(store.setLine(StrStore(edited[4].c_str()), 4));
  EXPECT_EQ(linesOf(store), edited);

  FileStore copy;
  copy.copyFrom(store);
  FileStore moved;
  moved.moveFrom(copy);
  EXPECT_EQ(linesOf(moved), edited);
  store.clear();
  EXPECT_EQ(store.lines.inarray, 0u);
  EXPECT_EQ(linesOf(moved), edited); // the moved lines do not depend on the cleared store
  moved.sortLines();
  std::vector<std::u16string> sorted = edited;
  // The expected order is that of std::u16string, a comparison by 16-bit unit: the empty line,
  // "after", "now short", "short", then the long line.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(linesOf(moved), sorted);
  moved.shrinkToFit();
  EXPECT_EQ(linesOf(moved), sorted);
}

TEST(FileStoreAdd, LinesAndCopies) {
  FileStore store;
  PointerArrayManagerT<StrStore> texts;
  texts.add(new StrStore(u"one"));
  // Puts a pointer at index 3, which leaves 1 and 2 empty. addLines passes over such gaps, so two
  // lines result and not four.
  texts.setPointer(new StrStore(u"three"), 3, true);
  store.addLines(texts);
  EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{u"one", u"three"}));
  EXPECT_TRUE(store.setLine(StrStore(u"uno"), 0));
  EXPECT_FALSE(store.setLine(StrStore(u"x"), 2));
  store.addLineText(StrStore(u"a\nb"), 0);
  EXPECT_EQ(linesOf(store), (std::vector<std::u16string>{u"uno", u"three", u"a", u"b"}));

  FileStore copy;
  copy.copyFrom(store);
  EXPECT_TRUE(copy.equals(store));
  EXPECT_TRUE(copy.equals(copy));
  copy.setLine(StrStore(u"uno!"), 0);
  EXPECT_FALSE(copy.equals(store));

  FileStore loaded;
  CodePageRequest request;
  ASSERT_EQ(loaded.loadFile(wide(documentPath("utf8_bom.html")).c_str(), "rb", &request, 0), 1);
  FileStore moved;
  // The target is given a line of its own first: moveFrom must drop it and not put the moved lines
  // behind it.
  moved.addLineText(StrStore(u"old"), 0);
  moved.moveFrom(loaded);
  EXPECT_EQ(moved.lines.inarray, 2u);
  EXPECT_EQ(moved.codePage, 65001);
  EXPECT_EQ(moved.encodingFlags, 1u);
  EXPECT_EQ(moved.text.length, 30u);
  ASSERT_NE(moved.fileName, nullptr);
  // After the move the source is empty but still a working store, so a line can be added to it
  // again.
  EXPECT_EQ(loaded.lines.inarray, 0u);
  EXPECT_EQ(loaded.fileName, nullptr);
  EXPECT_EQ(loaded.text.length, 0u);
  loaded.addLineText(StrStore(u"usable again"), 0);
  EXPECT_EQ(loaded.lines.inarray, 1u);

  FileStore copied;
  copied.copyFrom(moved);
  EXPECT_TRUE(copied.equals(moved));
  EXPECT_EQ(copied.codePage, 65001);
  EXPECT_EQ(copied.text.view(), moved.text.view());
  EXPECT_EQ(copied.fileName->view(), moved.fileName->view());
}

// --- reading lines -------------------------------------------------------------------------------------------------

TEST(FileStoreRead, LinesAndCursor) {
  FileStore store;
  add(store, u"first\nsecond\nthird", 0);
  // Removes the first three lines; the same text is added again, and the reads below would find
  // six lines if clear had left any.
  store.clear(1);
  add(store, u"first\nsecond\nthird", 0);
  EXPECT_EQ(store.position.line, 1);

  Location at;
  const char16_t *line = store.getNextLine(&at);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(std::u16string(line), u"first");
  EXPECT_EQ(at.line, 1);
  EXPECT_EQ(at.column, -1);
  // position.line is the number of the line to be read next, counted from 1, while the Location
  // given back names the line just read.
  EXPECT_EQ(store.position.line, 2);
  EXPECT_EQ(std::u16string(store.getNextLine(nullptr)), u"second");
  EXPECT_EQ(std::u16string(store.getNextLine(&at)), u"third");
  EXPECT_EQ(at.line, 3);
  EXPECT_EQ(store.getNextLine(&at), nullptr);

  // getLine takes an index from 0, so 1 is the second line. Here position.line becomes the number
  // of the line read (2), not of the next one as after getNextLine.
  EXPECT_EQ(std::u16string(store.getLine(1, &at)), u"second");
  EXPECT_EQ(store.state[1], 2);
  EXPECT_EQ(store.position.line, 2);
  EXPECT_EQ(std::u16string(store.currentText), u"second");
  // lines.allocated is the first index past the reserved slots, so it is out of range however many
  // lines are in use.
  EXPECT_EQ(store.getLine(store.lines.allocated, nullptr), nullptr);
  EXPECT_EQ(std::u16string(store.getLineText(2)), u"third");
  EXPECT_EQ(store.position.line, 2); // getLineText does not move the cursor
  // state[1] is the number, from 1, of the line last fetched, and it follows getLineText as well:
  // 3 after index 2. Only position.line stays where getLine left it.
  EXPECT_EQ(store.state[1], 3);
  EXPECT_EQ(store.getLineText(3), nullptr);

  StrStore all(u"keep ");
  // The former content of the target is dropped unless textAppend is given. Breaks go between the
  // lines, with none after the last.
  store.getAllText(all, 0);
  EXPECT_EQ(all.view(), u"first\nsecond\nthird");
  store.getAllText(all, FileStore::textCrLf);
  EXPECT_EQ(all.view(), u"first\r\nsecond\r\nthird");
  StrStore appended(u"> ");
  store.getAllText(appended, FileStore::textAppend);
  EXPECT_EQ(appended.view(), u"> first\nsecond\nthird");
  StrStore out(u"A:");
  FileStore::appendFileStoreText(out, &store);
  // A null store is written out as the text "(nullptr)" and does not fail.
  FileStore::appendFileStoreText(out, nullptr);
  EXPECT_EQ(out.view(), u"A:first\nsecond\nthird(nullptr)");

  // Empty lines are lines too.
  FileStore blank;
  blank.setBlankLines(2, 0);
  blank.clear(0);
  blank.setBlankLines(2, 0);
  // Sets the cursor by hand, so the reads start at the first line whatever clear(0) left there.
  blank.position.line = 1;
  // An empty line comes back as a pointer to empty text, and null means the end. A reading loop
  // must test the pointer, not the text, or it stops at the first blank line.
  EXPECT_NE(blank.getNextLine(nullptr), nullptr);
  EXPECT_NE(blank.getNextLine(nullptr), nullptr);
  EXPECT_EQ(blank.getNextLine(nullptr), nullptr);
}

// --- writing -------------------------------------------------------------------------------------------------------

void fill(FileStore &store, const std::vector<std::u16string> &lines) {
  // With flags 0 a line is closed after it was added, so the next one starts a new line.
  for (const std::u16string &line : lines) store.addLineText(StrStore(line.size() + 1, line), 0);
}

TEST(FileStoreWrite, RoundTripsPerCodePage) {
  const std::string dir = testenv::freshDir("file-store-write");
  struct {
    int32_t codePage;
    int32_t bom;
    // The characters fit the code page of the row, otherwise the way back could not match.
    // U+1F600, which takes a surrogate pair, stands in Unicode rows alone, and the 28591 row does
    // without the euro sign.
    std::vector<std::u16string> lines;
    int32_t loadedCodePage;
  } cases[] = {
      {1200, 1, {u"Hello", u"", u"caf\u00E9 \u20AC \U0001F600"}, 1200},
      {1200, 0, {u"Hello", u"", u"caf\u00E9 \u20AC \U0001F600"}, 1200},
      {1201, 1, {u"Hello", u"", u"caf\u00E9 \u20AC \U0001F600"}, 1201},
      {1201, 0, {u"Hello", u"", u"caf\u00E9 \u20AC \U0001F600"}, 1201},
      {65001, 1, {u"Hello", u"", u"caf\u00E9 \u20AC \U0001F600"}, 65001},
      {65001, 0, {u"Hello", u"", u"caf\u00E9 \u20AC \U0001F600"}, 65001},
      {0, 0, {u"Hello", u"", u"caf\u00E9 \u20AC"}, 0},
      {1252, 0, {u"Hello", u"", u"caf\u00E9 \u20AC"}, 1252},
      {28591, 0, {u"Hello", u"caf\u00E9 \u00FF"}, 28591},
      {1251, 0, {u"\u041F\u0440\u0438\u0432\u0435\u0442", u"!"}, 1251},
      {932, 0, {u"\u65E5\u672C\u8A9E", u"\u3042"}, 932},
      {936, 0, {u"\u4E2D\u6587", u"x"}, 936},
      {12000, 0, {u"Hello", u"\U0001F600"}, 12000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.codePage);
    FileStore store;
  fill(store, c.lines);
    const std::string path = dir + "/out-" + std::to_string(c.codePage) + "-" + std::to_string(c.bom);
    ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), c.codePage, c.bom, nullptr, 0), 0);
    FileStore loaded;
    // A file with a mark is loaded with no code page requested, so the mark alone must identify
    // it. Without a mark, the code page used for writing has to be asked for.
    CodePageRequest request{c.bom ? -1 : c.codePage, 0};
    ASSERT_EQ(loaded.loadFile(wide(path).c_str(), "rb", &request, 0), 1) << u16::toUtf8(errorText(loaded));
    EXPECT_EQ(linesOf(loaded), c.lines);
    EXPECT_EQ(loaded.codePage, c.loadedCodePage);
    EXPECT_EQ(loaded.encodingFlags, c.bom ? 1u : 0u);
    // The break was passed as null to a store that was filled by hand, and CR LF is what it then
    // writes.
    EXPECT_EQ(loaded.lineBreak, FileStore::breakCrLf);
  }
}

TEST(FileStoreWrite, BytesOfTheWriters) {
  const std::string dir = testenv::freshDir("file-store-bytes-out");
  const std::string path = dir + "/out";
  FileStore store;
  fill(store, {u"ab", u"c"});

  ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), 1201, 1, nullptr, 0), 0);
  // 16 bytes: 2 for the mark, 4 for "ab", 2 for "c" and 4 for each of the two breaks.
  EXPECT_EQ(testenv::readFile(path), std::string("\xFE\xFF\0a\0b\0\r\0\n\0c\0\r\0\n", 16));
  // Appending never writes a mark.
  ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), 1201, 1, nullptr, FileStore::writeAppend), 0);
  // The second write adds the 14 bytes of text and breaks again without the 2 of the mark,
  // although a mark is asked for: 16 + 14 = 30.
  EXPECT_EQ(testenv::readFile(path).size(), 30u);

  ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), 1200, 1, u"\n", 0), 0);
  // The literal is split after FE because the letter a is a hexadecimal digit and would otherwise
  // be read as part of the escape.
  EXPECT_EQ(testenv::readFile(path), std::string("\xFF\xFE" "a\0b\0\n\0c\0\n\0", 12));

  // Without a break after the last line, in each kind of code page.
  const struct {
    int32_t codePage;
    std::string bytes;
  } unbroken[] = {{1200, std::string("a\0b\0\n\0c\0", 8)}, {65001, "ab\nc"}, {28591, "ab\nc"}};
  for (const auto &c : unbroken) {
    ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), c.codePage, 0, u"\n", FileStore::writeNoFinalBreak),
              0);
    EXPECT_EQ(testenv::readFile(path), c.bytes) << c.codePage;
  }

  // A code page without conversion writes nothing at all.
  ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), 4711, 1, nullptr, 0), 0);
  EXPECT_EQ(testenv::readFile(path), "");

  // -1 stands for the FileStore's own code page.
  store.codePage = 65001;
  // A mark argument of -1 takes the choice from encodingFlags. No mark is recorded there at this
  // point, so none is written; the next write, with encodingHadBom set, begins with one.
  ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), -1, -1, u"\n", 0), 0);
  EXPECT_EQ(testenv::readFile(path), "ab\nc\n");
  store.encodingFlags = FileStore::encodingHadBom;
  // writeDeleteLines empties the list after it has been written, so this must be the last write of
  // the test that needs the lines.
  ASSERT_EQ(store.writeToPathWithRetries(StrStore(wide(path)), -1, -1, u"\n", FileStore::writeDeleteLines), 0);
  EXPECT_EQ(testenv::readFile(path), "\xEF\xBB\xBF" "ab\nc\n");
  EXPECT_EQ(store.lines.inarray, 0u);
}

TEST(FileStoreWrite, WriteFileChoosesCodePageAndMark) {
  const std::string dir = testenv::freshDir("file-store-choose");
  const std::string path = dir + "/out";
  // The rows pin an order of precedence. A writeDefault flag counts only while the store has no
  // code page: with 1252 set, writeDefaultUtf8 still writes E9. Flags such as writeUtf8 override
  // the store's code page, and writeAnsi beats writeUtf16BE when both are given. A recorded mark
  // is not written for 1252, and writeNoBom suppresses it for Unicode.
  struct {
    int32_t codePage;
    uint32_t encodingFlags;
    uint32_t flags;
    std::string bytes;
  } cases[] = {
      {0, 0, 0, "\xC3\xA9\r\n"}, // the ANSI code page is UTF-8
      {0, 1, FileStore::writeDefaultUtf8, "\xEF\xBB\xBF\xC3\xA9\r\n"},
      {0, 1, FileStore::writeDefaultUtf8NoBom, "\xC3\xA9\r\n"},
      {0, 0, FileStore::writeDefaultUtf16, std::string("\xE9\0\r\0\n\0", 6)},
      {0, 1, FileStore::writeDefaultUtf16, std::string("\xFF\xFE\xE9\0\r\0\n\0", 8)},
      {1252, 1, FileStore::writeDefaultUtf8, "\xE9\r\n"},
      {65001, 1, 0, "\xEF\xBB\xBF\xC3\xA9\r\n"},
      {65001, 1, FileStore::writeNoBom, "\xC3\xA9\r\n"},
      {65001, 1, FileStore::writeUtf16LE, std::string("\xFF\xFE\xE9\0\r\0\n\0", 8)},
      {65001, 1, FileStore::writeUtf16BE | FileStore::writeAnsi, "\xC3\xA9\r\n"},
      {1252, 0, FileStore::writeUtf8, "\xC3\xA9\r\n"},
      {1252, 0, FileStore::writeUtf16BE, std::string("\0\xE9\0\r\0\n", 6)},
      {1201, 1, FileStore::writeUtf16BE | FileStore::writeNoBom, std::string("\0\xE9\0\r\0\n", 6)},
  };
  for (const auto &c : cases) {
    FileStore store;
  fill(store, {u"\u00E9"});
    store.codePage = c.codePage;
    store.encodingFlags = c.encodingFlags;
    ASSERT_EQ(store.writeToPath(StrStore(wide(path)), nullptr, c.flags), 0);
    EXPECT_EQ(testenv::readFile(path), c.bytes) << c.codePage << " " << c.flags;
  }

  // A file loaded with a mark gets it back.
  FileStore loaded;
  CodePageRequest request;
  ASSERT_EQ(loaded.loadFile(wide(documentPath("utf8_bom.html")).c_str(), "rb", &request, 0), 1);
  ASSERT_EQ(loaded.writeToPath(StrStore(wide(path)), nullptr, 0), 0);
  // Comparing all the bytes covers more than the mark: the break style of the loaded file has to
  // come back as well.
  EXPECT_EQ(testenv::readFile(path), testenv::readFile(documentPath("utf8_bom.html")));

  FileStore appended;
  fill(appended, {u"x"});
  appended.codePage = 65001;
  appended.encodingFlags = 1;
  // Relies on the file the previous write left at this path. The store asks for a mark through
  // encodingFlags, but the expected result has none in the middle of the file.
  ASSERT_EQ(appended.writeToPath(StrStore(wide(path)), u"\n", FileStore::writeAppend), 0);
  EXPECT_EQ(testenv::readFile(path), testenv::readFile(documentPath("utf8_bom.html")) + "x\n");
}

TEST(FileStoreWrite, Failures) {
  const std::string dir = testenv::freshDir("file-store-fail");
  const std::u16string unreachable = wide(dir + "/no/such/folder/out.txt");
  FileStore store;
  fill(store, {u"x"});
  EXPECT_EQ(store.writeToPath(StrStore(unreachable), nullptr, 0), -1);
  EXPECT_EQ(errorCode(store), 2016062100);
  EXPECT_EQ(errorText(store),
            u"can't open \"" + unreachable + u"\" for writing; error 2: No such file or directory");

  EXPECT_EQ(store.writeToPathWithRetries(StrStore(unreachable), 65001, 0, nullptr, FileStore::writeAppend), -1);
  // This way of writing reports an unreachable folder with a code and wording of its own, and
  // names the mode: "ab" because of writeAppend.
  EXPECT_EQ(errorCode(store), 2011072604);
  EXPECT_EQ(errorText(store), u"cannot open \"" + unreachable +
                                  u"\" for writing with mode \"ab\"; is there a write permission problem?");

  // A full disk is a failure, not a success.
  EXPECT_EQ(store.writeToPath(StrStore(u"/dev/full"), nullptr, FileStore::writeUtf8), -1);
  EXPECT_EQ(errorCode(store), ErrorInfo::textOnly);
  EXPECT_EQ(errorText(store), u"FileStore::writeFileEx(): writing failed; error 28: No space left on device");
}

// --- binary line list ----------------------------------------------------------------------------------------------

TEST(FileStoreBinaryList, SaveAndLoad) {
  const std::string dir = testenv::freshDir("file-store-list");
  const std::string path = dir + "/list";

  FileStore empty;
  std::FILE *file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(empty.saveW(file, nullptr, nullptr));
  std::fclose(file);
  // An empty list is just its line count, a 32-bit zero.
  EXPECT_EQ(testenv::readFile(path), std::string(4, '\0'));
  file = std::fopen(path.c_str(), "rb");
  FileStore target;
  fill(target, {u"kept"});
  ErrorInfo errors;
  EXPECT_TRUE(target.load(file, &errors));
  std::fclose(file);
  // Loading a list adds to the lines already there, here none, and leaves the line "kept" in
  // place.
  EXPECT_EQ(target.lines.inarray, 1u);
  EXPECT_FALSE(errors.hasError());

  FileStore store;
  fill(store, {u"ab", u"", u"\U0001F600"});
  // Starts at 10 to show that saveW adds to the counter and does not reset it. A line counts its
  // units plus 1, so the lengths 2, 0 and 2 add 3, 1 and 3.
  uint64_t characters = 10;
  file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(store.saveW(file, &errors, &characters));
  std::fclose(file);
  EXPECT_EQ(characters, 10u + 3 + 1 + 3);
  // The layout is a 32-bit line count, then per line a 32-bit length in units and the units
  // themselves, low byte first and without a terminator. That makes 4 + 8 + 4 + 8 = 24 bytes.
  EXPECT_EQ(testenv::readFile(path), std::string("\3\0\0\0"
                                                 "\2\0\0\0a\0b\0"
                                                 "\0\0\0\0"
                                                 "\2\0\0\0\x3D\xD8\x00\xDE",
                                                 24));
  file = std::fopen(path.c_str(), "rb");
  EXPECT_TRUE(target.load(file, &errors));
  std::fclose(file);
  EXPECT_EQ(linesOf(target), (std::vector<std::u16string>{u"kept", u"ab", u"", u"\U0001F600"}));

  // A list that ends early keeps what was read.
  testenv::writeFile(path, std::string("\2\0\0\0\1\0\0\0z\0\5\0\0\0x", 15));
  FileStore partial;
  file = std::fopen(path.c_str(), "rb");
  // The file promises 2 lines. The first is "z", complete in 6 bytes; the second claims 5 units
  // but a single byte follows. The load fails, and the finished line stays in the store.
  EXPECT_FALSE(partial.load(file, &errors));
  std::fclose(file);
  EXPECT_EQ(errors.code, 2011012803);
  EXPECT_EQ(std::u16string(errors.text->view()), u"load() failed");
  EXPECT_EQ(linesOf(partial), (std::vector<std::u16string>{u"z"}));

  testenv::writeFile(path, std::string("\1\0", 2));
  file = std::fopen(path.c_str(), "rb");
  // Two bytes are too few for the 4-byte count, which has its own code, apart from a list that
  // breaks off later on.
  EXPECT_FALSE(partial.load(file, &errors));
  std::fclose(file);
  EXPECT_EQ(errors.code, 2011012802);
  EXPECT_EQ(std::u16string(errors.text->view()), u"can't read number of lines");

  // A huge count in a short file claims no memory.
  testenv::writeFile(path, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 8));
  file = std::fopen(path.c_str(), "rb");
  // The bytes announce 4294967295 lines and a first line of 2147483647 units, and then the file
  // ends. Reserving room by these numbers would exhaust memory, so it has to follow the data that
  // is really there.
  EXPECT_FALSE(partial.load(file, &errors));
  std::fclose(file);
  EXPECT_EQ(errors.code, 2011012803);

  EXPECT_FALSE(partial.load(nullptr, &errors));
  EXPECT_EQ(errors.code, 2011012801);
  EXPECT_EQ(std::u16string(errors.text->view()), u"fptr is nullptr");
  EXPECT_FALSE(partial.saveW(nullptr, &errors, nullptr));
  EXPECT_EQ(errors.code, 2011012805);
  // The error record may be left out; the call still returns false and must not write through the
  // null pointer.
  EXPECT_FALSE(partial.saveW(nullptr, nullptr, nullptr));

  // A line that cannot be written stops the list.
  file = std::fopen(path.c_str(), "rb"); // read-only: every write fails
  // Uses the store with three lines from above. The file has to exist for mode "rb", and it does,
  // because the huge-count case wrote it.
  EXPECT_FALSE(store.saveW(file, &errors, nullptr));
  std::fclose(file);
  EXPECT_EQ(errors.code, 2011012806);
}

} // namespace
