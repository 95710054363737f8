// International domain names: Nameprep and ToASCII the IDNA2003 way, with and without the STD3 rules.
#include "platform/idn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::u16string text;
  bool std3;
  bool ok;
  std::u16string expected;
};

TEST(Idn, NameprepMapsFoldsAndRefuses) {
  const Case cases[] = {
      {u"Example.COM", false, true, u"example.com"},
      {u"Bücher.de", false, true, u"bücher.de"},
      {u"Straße", false, true, u"strasse"},             // IDNA2003 maps sharp s; IDNA2008 would keep it
      {u"a\u00ADb", false, true, u"ab"},                 // the soft hyphen maps to nothing
      {u"\uFF21\uFF22", false, true, u"ab"},             // fullwidth letters: compatibility-normalised
      {u"ｅｘ\uFF0Ecom", false, true, u"ex.com"},          // the fullwidth full stop becomes '.'
      {u"a_b.com", false, true, u"a_b.com"},             // ASCII punctuation passes without STD3
      {u"a_b.com", true, false, u""},                    // and is refused with them
      {u"-ab.com", true, false, u""},                    // a label may not begin with '-' under STD3
      {u"ab-.com", true, false, u""},                    // nor end with it
      {u"a-b.c-d", true, true, u"a-b.c-d"},
      {u"WWW.Docs-1.Example_Site.ORG.", false, true, u"www.docs-1.example_site.org."}, // plain ASCII names
      {u"Docs.Python.ORG", true, true, u"docs.python.org"},
      {u"a..b", false, true, u"a..b"},                   // Nameprep leaves labels alone
      {u"a\u0378b", false, false, u""},                  // unassigned in Unicode 3.2
      {u"a\u2028b", false, false, u""},                  // a prohibited separator
      {u"\u05D0a", false, false, u""},                   // right-to-left mixed with a left-to-right letter
      {u"", false, false, u""},
      {std::u16string(u"a\0b", 3), false, false, u""},  // a NUL unit
      {u"a\xD800", false, false, u""},                   // a lone surrogate
  };
  for (const Case &c : cases) {
    std::u16string out = u"old";
    EXPECT_EQ(idn::nameprep(c.text, c.std3, out), c.ok) << (c.text.size() ? c.text[0] : 0);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(Idn, NameprepLowersEveryAsciiTextAsTheTablesDo) {
  // Each ASCII unit but NUL between two letters: only the capitals change, whether the name is all ASCII or holds
  // a letter that goes through the tables.
  for (char16_t unit = 1; unit < 0x80; ++unit) {
    const char16_t lowered = unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
    for (const std::u16string tail : {u"b", u"\u00FC"}) {
      std::u16string out;
      ASSERT_TRUE(idn::nameprep(u"A" + std::u16string(1, unit) + tail, false, out)) << int(unit);
      EXPECT_EQ(out, u"a" + std::u16string(1, lowered) + tail) << int(unit);
    }
  }
  std::u16string out;
  EXPECT_TRUE(idn::nameprep(u"WWW.Example-1.ORG", true, out));
  EXPECT_EQ(out, u"www.example-1.org");
  EXPECT_FALSE(idn::nameprep(u"Ex_ample.org", true, out)); // the STD3 rules hold for the plain path too
  EXPECT_EQ(out, u"");
}

TEST(Idn, ToAsciiWritesPunycodeLabels) {
  const Case cases[] = {
      {u"bücher", false, true, u"xn--bcher-kva"},
      {u"Bücher.Example", false, true, u"xn--bcher-kva.Example"}, // an ASCII label stays as written
      {u"例え.テスト", false, true, u"xn--r8jz45g.xn--zckzah"},
      {u"例え\u3002テスト", false, true, u"xn--r8jz45g.xn--zckzah"}, // the ideographic full stop separates labels
      {u"example.com.", false, true, u"example.com."},              // the root label stays
      {u"a..b", false, false, u""},                                 // an empty label
      {u"a_b", false, true, u"a_b"},
      {u"a_b", true, false, u""},
      {u"xn--bcher-kva", false, true, u"xn--bcher-kva"},            // already ASCII
      {u"xn--ü", false, false, u""},                                // the ACE prefix before a non-ASCII label
      {std::u16string(64, u'a'), false, false, u""},                // longer than 63 characters
      {u"\uFFFF", false, false, u""},
      {u"", false, false, u""},
  };
  for (const Case &c : cases) {
    std::u16string out = u"old";
    EXPECT_EQ(idn::toAscii(c.text, c.std3, out), c.ok) << (c.text.size() ? c.text[0] : 0);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(Idn, ToAsciiAcceptsTheLongestLabel) {
  std::u16string out;
  std::u16string label(63, u'a');
  EXPECT_TRUE(idn::toAscii(label, true, out));
  EXPECT_EQ(out, label);
  // A long non-ASCII label fails once its Punycode form passes 63 characters.
  EXPECT_FALSE(idn::toAscii(std::u16string(60, u'ü'), false, out));
}

} // namespace
