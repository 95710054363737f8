/*
 * Checks how a text's encoding is found: from a byte order mark, from a charset declared in XML,
 * CSS or HTML, or from the statistics of the bytes. Tables of byte strings go through the
 * declaration scanner, then the buffer, file and stream entry points are called with a few inputs
 * each, and the smaller helpers and the UTF-16 guess are tested on their own. Records and output
 * variables are preset to values that no correct result has, so a result that was not written
 * shows up as a failure. Two small functions turn strings into the raw bytes that the tests pass
 * on.
 */
#include "base/encoding_detect.h"

#include "base/memory_stream.h"
#include "base/utf16_guess.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Points into the string without copying, so the result is valid only while the string lives. A
// temporary argument lasts until the end of the full expression, which is enough for a call but
// not for keeping the pointer. A plain literal is cut at its first zero byte when it becomes a
// std::string; bytes with zeros need a string built with a length.
const unsigned char *bytesOf(const std::string &s) { return reinterpret_cast<const unsigned char *>(s.data()); }

// Writes each code unit as two bytes and adds no mark: u'a' (0x0061) becomes 61 00, or 00 61 with
// bigEndian. Surrogates pass through unpaired if they stand so in the text, which the guess test
// relies on.
std::string utf16(const std::u16string &text, bool bigEndian) {
  std::string out;
  for (char16_t unit : text) {
    const char lo = static_cast<char>(unit & 0xFF);
    const char hi = static_cast<char>(unit >> 8);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

struct DeclaredCase {
  std::string bytes;
  // With 1 a meta is found even behind a plain <p>. The rows with 0 that succeed open, after
  // blanks at most, with <?xml, @charset, <!DOCTYPE, <html> or <?php.
  int32_t documentKind;
  bool found;
  int32_t codePage; // the record's code page afterwards (it starts as 4711)
  int32_t flags;    // the record's flags afterwards
};

TEST(EncodingDetectDeclared, Scanner) {
  // The two rows with long blanks mark the edge of the window after "charset=": 20 blanks and the
  // 12 letters of windows-1252 fill exactly 32 bytes, while 21 blanks make 33 and lose the last
  // digit of the name.
  const DeclaredCase cases[] = {
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>", 0, true, 28591, 0},
      {"  \n<?xml version='1.0' encoding='iso-8859-1'?>", 0, true, 28591, 0},
      {"<?xml version=\"1.0\" ENCODING=\"windows-1251\" ?>", 0, true, 1251, 0},
      {"<?xml version=\"1.0\"\nencoding=\"ISO-8859-1\"?>", 0, false, 4711, 0}, // broken over two lines
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\">", 0, false, 4711, 0},   // '>' without '?'
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"? >", 0, false, 4711, 0},
      {"<?xml version=\"1.0\"?>", 0, false, 4711, 0},
      {"<?xml encoding=\"ISO-8859-1'?>", 0, false, 4711, 0}, // no closing quote of the same kind
      {"<?xml encoding=\"no-such-charset\"?>", 0, false, 4711, 0},
      {"<?XML encoding=\"ISO-8859-1\"?>", 0, false, 4711, 0}, // exact case only
      {"@charset \"windows-1252\";", 0, true, 1252, 0},
      {"@charset \"utf-16\";\nbody {}", 0, false, 4711, CodePageInfo::declaredUnicodeIgnored},
      {"@charset 'windows-1252';", 0, false, 4711, 0}, // single quotes are not accepted here
      {"@charset \"windows-\n1252\";", 0, false, 4711, 0},
      {"@CHARSET \"windows-1252\";", 0, false, 4711, 0},
      {"body { color: red }", 0, false, 4711, 0},
      {"<!DOCTYPE html><meta charset=\"windows-1252\">", 0, true, 1252, 0},
      {"<html><head><META CHARSET = x><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">", 0,
       true, 20866, 0},
      {"<p>x</p><meta http-equiv=\"content-type\" content=\"text/html; charset=koi8-r\">", 1, true, 20866, 0},
      {"<p>x</p><meta charset='  utf-8'>", 1, false, 4711, 0}, // a quote, then blanks: no letter
      {"<p>x</p><meta charset=  utf-8>", 1, true, 65001, 0},
      {"<p>x</p><meta charset=\"utf-16\">", 1, false, 4711, CodePageInfo::declaredUnicodeIgnored},
      {"<p>x</p><meta charset=\"UTF-32BE\">", 1, false, 4711, CodePageInfo::declaredUnicodeIgnored},
      {"<p>x</p><meta charset=\"utf-7\">", 1, true, 65000, 0},
      {"<p>x</p><meta charset=\"euc-jp\">", 1, true, 20932, 0},
      {"<p>x</p><meta charset=\"x-unknown\">", 1, false, 4711, 0},
      {"<p>x</p><meta charset=\"EBCDIC-US\">", 1, false, 4711, 0}, // known, but without conversion
      {"<p>x</p><meta name=\"a\"                                       charset=windows-1252>", 1, true, 1252, 0},
      {"<meta charset=" + std::string(20, ' ') + "windows-1252>", 1, true, 1252, 0},
      {"<meta charset=" + std::string(21, ' ') + "windows-1252>", 1, false, 4711, 0}, // cut by the 32-byte window
      {"<p>no meta</p>", 1, false, 4711, 0},
      {"<?php echo 1; ?><meta charset=\"windows-1250\">", 0, true, 1250, 0},
      {std::string("<p>\0<meta charset=\"windows-1250\">", 33), 1, false, 4711, 0}, // the scan stops at a 0 byte
  };
  for (const DeclaredCase &c : cases) {
    // A failed search must leave 4711 in place, and the fallback of 3 must survive success and
    // failure alike.
    CodePageInfo info{4711, 3, 0};
    int32_t markKind = -1;
    EXPECT_EQ(detectDeclaredCharset(bytesOf(c.bytes), c.bytes.size(), &info, c.documentKind, &markKind, 0), c.found)
        << c.bytes;
    EXPECT_EQ(info.codePage, c.codePage) << c.bytes;
    EXPECT_EQ(info.flags, c.flags) << c.bytes;
    EXPECT_EQ(info.fallback, 3);
    EXPECT_EQ(markKind, markNone) << c.bytes;
  }
}

TEST(EncodingDetectDeclared, MarksAndUtf16) {
  struct MarkCase {
    std::string bytes;
    // Rows with declaredBytesAreUtf16 carry no mark, so the byte order has to come from the text
    // itself: 61 00 20 00 62 00 gives 1200 and 00 61 00 20 00 62 gives 1201, both with markNone.
    uint32_t flags;
    int32_t codePage;
    int32_t markKind;
  } cases[] = {
      {"\xEF\xBB\xBF<p>", 0, 65001, markUtf8},
      {"\xFE\xFF\0<", 0, 1201, markUtf16BE},
      {"\xFF\xFE<\0", 0, 1200, markUtf16LE},
      {utf16(u"a b", false), declaredBytesAreUtf16, 1200, markNone},
      {utf16(u"a b", true), declaredBytesAreUtf16, 1201, markNone},
  };
  for (const MarkCase &c : cases) {
    // Starts with the flag set, since a record that began at 0 could not show that it is reset.
    CodePageInfo info{1252, 0, CodePageInfo::declaredUnicodeIgnored};
    int32_t markKind = -1;
    EXPECT_TRUE(detectDeclaredCharset(bytesOf(c.bytes), c.bytes.size(), &info, 0, &markKind, c.flags));
    EXPECT_EQ(info.codePage, c.codePage);
    EXPECT_EQ(info.flags, 0); // reset with the change of code page
    EXPECT_EQ(markKind, c.markKind);
  }

  // With a byte count of 0 the text is read to its terminator and no mark is looked for.
  const char text[] = "\xEF\xBB\xBF<?xml encoding=\"iso-8859-1\"?>";
  CodePageInfo info;
  int32_t markKind = -1;
  // The three mark bytes stand in front of "<?xml" and hide the declaration; starting three bytes
  // further on finds it.
  EXPECT_FALSE(detectDeclaredCharset(reinterpret_cast<const unsigned char *>(text), 0, &info, 0, &markKind, 0));
  EXPECT_EQ(markKind, markNone);
  EXPECT_TRUE(
      detectDeclaredCharset(reinterpret_cast<const unsigned char *>(text) + 3, 0, &info, 0, &markKind, 0));
  EXPECT_EQ(info.codePage, 28591);

  markKind = -1;
  // Null bytes fail even with a count of 4, but the mark kind is still written.
  EXPECT_FALSE(detectDeclaredCharset(nullptr, 4, &info, 0, &markKind, 0));
  EXPECT_EQ(markKind, 0);
}

TEST(EncodingDetectDeclared, BufferFileAndStream) {
  const std::string html = "<!DOCTYPE html><meta charset=\"windows-1251\">";
  CodePageInfo info = detectCharsetOfBuffer(bytesOf(html), html.size(), 0);
  EXPECT_EQ(info.codePage, 1251);
  EXPECT_EQ(info.flags, 0);
  const std::string css = "@charset \"utf-16\";";
  info = detectCharsetOfBuffer(bytesOf(css), css.size(), 0);
  // The refused utf-16 declaration leaves no trace here: the returned record has flags 0, whereas
  // the scanner itself reports declaredUnicodeIgnored for such a name.
  EXPECT_EQ(info.codePage, -1);
  EXPECT_EQ(info.fallback, 0);
  EXPECT_EQ(info.flags, 0);

  const std::string dir = testenv::freshDir("encoding-detect");
  // Both files declare koi8-r, one at the start and one behind 1100 blanks. Only the first is
  // found, so a declaration counts only near the beginning of a file.
  testenv::writeFile(dir + "/page.html", "<html><meta charset=koi8-r>" + std::string(2000, 'x'));
  testenv::writeFile(dir + "/late.html", std::string(1100, ' ') + "<html><meta charset=koi8-r>");
  int32_t markKind = -1;
  info = detectCharsetOfFile(u16::fromUtf8(dir + "/page.html").c_str(), 0, &markKind, 0);
  EXPECT_EQ(info.codePage, 20866);
  EXPECT_EQ(markKind, markNone);
  EXPECT_EQ(detectCharsetOfFile(u16::fromUtf8(dir + "/late.html").c_str(), 1, nullptr, 0).codePage, -1);
  // A missing file, an empty path and a null path all give code page -1, the same answer as a file
  // without a declaration.
  EXPECT_EQ(detectCharsetOfFile(u16::fromUtf8(dir + "/missing.html").c_str(), 1, &markKind, 0).codePage, -1);
  EXPECT_EQ(detectCharsetOfFile(u"", 1, nullptr, 0).codePage, -1);
  EXPECT_EQ(detectCharsetOfFile(nullptr, 1, nullptr, 0).codePage, -1);

  MemoryStream stream;
  EXPECT_EQ(detectCharsetOfStream(&stream, &markKind, 0).codePage, -1);
  // The length is given because the third byte is zero. The stream is then examined straight after
  // the write, without a rewind by the caller.
  stream.write("\xFE\xFF\0a", 4);
  EXPECT_EQ(detectCharsetOfStream(&stream, &markKind, 0).codePage, 1201);
  EXPECT_EQ(markKind, markUtf16BE);
  MemoryStream unterminated; // the scan stays inside the stream's bytes
  // These 26 bytes end with the last character of the name, so neither the closing quote nor the
  // literal's terminator gets into the stream.
  unterminated.write("<?xml encoding=\"iso-8859-1", 26);
  EXPECT_EQ(detectCharsetOfStream(&unterminated, nullptr, 0).codePage, -1);
  EXPECT_EQ(detectCharsetOfStream(nullptr, nullptr, 0).codePage, -1);
}

TEST(EncodingDetectHelpers, UsableNamesAndMarks) {
  struct {
    const char16_t *name;
    bool usable;
    int32_t flags;
  } names[] = {
      {u"utf-8", true, 0},    {u"UTF-8", true, 0},     {u"iso-8859-1", true, 0}, {u"utf-16", false, 1},
      {u"UTF-16LE", false, 1}, {u"utf-32be", false, 1}, {u"utf16", false, 1},     {u"Utf32", false, 1},
      {u"utf-7", true, 0},    {u"utf8", true, 0},      {u"", true, 0},
  };
  // Only UTF-16 and UTF-32 names are refused, in any case and with or without the hyphen. Whether
  // a name is known at all is not asked here, so "utf8" passes.
  for (const auto &n : names) {
    int32_t flags = 0;
    EXPECT_EQ(isUsableDeclaredCharset(n.name, &flags), n.usable) << u16::toUtf8(n.name);
    EXPECT_EQ(flags, n.flags);
  }
  EXPECT_FALSE(isUsableDeclaredCharset(nullptr, nullptr));

  int32_t kind = -1;
  // The kind is both returned and stored, and the pointer may be null. For 1252 the stored 4 must
  // be replaced by 0, not left over from the earlier call.
  EXPECT_EQ(codePageToBomKind(1200, &kind), 4);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(codePageToBomKind(1201, nullptr), 2);
  EXPECT_EQ(codePageToBomKind(65001, nullptr), 1);
  EXPECT_EQ(codePageToBomKind(1252, &kind), 0);
  EXPECT_EQ(kind, 0);

  for (int32_t page : {0, 3, 1200, 1201, 12000, 12001, 65000, 65001}) EXPECT_TRUE(isUnicodeCodePage(page));
  // GB18030 (54936) can encode all of Unicode and still does not count as a Unicode code page.
  for (int32_t page : {1, 2, 1252, 28591, 54936}) EXPECT_FALSE(isUnicodeCodePage(page));

  EXPECT_EQ(bomLengthForCodePage(1200, bytesOf("\xFF\xFE"), 2), 2);
  EXPECT_EQ(bomLengthForCodePage(1201, bytesOf("\xFE\xFF"), 2), 2);
  EXPECT_EQ(bomLengthForCodePage(1201, bytesOf("\xFF\xFE"), 2), 0);
  EXPECT_EQ(bomLengthForCodePage(65001, bytesOf("\xEF\xBB\xBF"), 3), 3);
  // The third mark byte is present in memory, but the count of 2 excludes it, so nothing matches.
  EXPECT_EQ(bomLengthForCodePage(65001, bytesOf("\xEF\xBB\xBF"), 2), 0);
  EXPECT_EQ(bomLengthForCodePage(1252, bytesOf("\xEF\xBB\xBF"), 3), 0);
  EXPECT_EQ(bomLengthForCodePage(1200, bytesOf("\xFF"), 1), 0);
  const std::string utf32LE("\xFF\xFE\0\0", 4);
  const std::string utf32BE("\0\0\xFE\xFF", 4);
  EXPECT_EQ(bomLengthForCodePage(12000, bytesOf(utf32LE), 4), 4);
  EXPECT_EQ(bomLengthForCodePage(12001, bytesOf(utf32BE), 4), 4);
  EXPECT_EQ(bomLengthForCodePage(12000, bytesOf(utf32LE), 3), 0);
  EXPECT_EQ(bomLengthForCodePage(12001, bytesOf(utf32LE), 4), 0);
  // The UTF-32 little-endian mark begins with the UTF-16 one, FF FE. The code page asked for
  // decides which is meant: 1200 takes 2 bytes, 12000 takes 4.
  EXPECT_EQ(bomLengthForCodePage(1200, bytesOf(utf32LE), 4), 2);
}

TEST(EncodingDetectGuess, Utf16Tests) {
  constexpr uint32_t all = utf16Ascii | utf16Statistics | utf16ReverseAscii | utf16ReverseStatistics;
  const std::u16string ascii = u"<p>Hello, world</p>\r\n";
  const std::u16string cyrillic = u"\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440!\r\n";
  // Counts are in bytes, hence twice the number of units. The result holds those of the requested
  // tests that the text passed.
  EXPECT_EQ(guessUtf16(bytesOf(utf16(ascii, false)), ascii.size() * 2, all), utf16Ascii | utf16Statistics);
  EXPECT_EQ(guessUtf16(bytesOf(utf16(ascii, true)), ascii.size() * 2, all),
            utf16ReverseAscii | utf16ReverseStatistics);
  // Cyrillic letters have 04 as their high byte (U+041F is 1F 04), so the ASCII test fails and the
  // statistics alone recognise the text.
  EXPECT_EQ(guessUtf16(bytesOf(utf16(cyrillic, false)), cyrillic.size() * 2, all), utf16Statistics);
  EXPECT_EQ(guessUtf16(bytesOf(utf16(cyrillic, true)), cyrillic.size() * 2, all), utf16ReverseStatistics);
  // A test that was not requested is not reported, even though this text would pass it.
  EXPECT_EQ(guessUtf16(bytesOf(utf16(ascii, false)), ascii.size() * 2, utf16ReverseAscii), 0u);

  // 8-bit texts, with or without a stray NUL byte, are not UTF-16.
  const std::string latin = "<p>caf\xE9 au lait, cr\xE8me br\xFBl\xE9" "e</p>\r\n";
  EXPECT_EQ(guessUtf16(bytesOf(latin), latin.size(), all), 0u);
  // The added "r" makes 18 bytes, so an odd length cannot be the reason for the refusal. Read as
  // big-endian, the zero byte and "j" form a valid 006A, yet one such unit is not enough.
  const std::string stray = std::string("abcdefgh\0jklmnopq", 17) + "r";
  EXPECT_EQ(guessUtf16(bytesOf(stray), stray.size(), all), 0u);
  const std::string utf8 = "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n";
  EXPECT_EQ(guessUtf16(bytesOf(utf8), utf8.size(), all), 0u);
  // A lone surrogate is never text.
  const std::u16string broken = std::u16string(u"a b c d ") + char16_t(0xD800) + u"e f";
  // D800 is followed by "e" instead of a low surrogate (DC00 to DFFF), and this one unit outweighs
  // eleven ordinary ones.
  EXPECT_EQ(guessUtf16(bytesOf(utf16(broken, false)), broken.size() * 2, utf16Statistics), 0u);
  // One byte holds no whole unit, so no test can succeed.
  EXPECT_EQ(guessUtf16(bytesOf("a"), 1, all), 0u);
  EXPECT_EQ(guessUtf16(nullptr, 8, all), 0u);
}

} // namespace
