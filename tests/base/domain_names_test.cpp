// Domain names (checks, lengths and the ASCII form of international names) and the linking of web addresses in
// report texts.
#include "base/domain_names.h"
#include "base/error_info.h"
#include "base/str_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string repeat(char16_t c, size_t n) { return std::u16string(n, c); }

// One call and its full outcome. A failure must leave the output empty, not the old text or a
// half-converted name, and an empty message means that no error object was made.
struct DomainCase {
  std::u16string name;
  int strict;
  bool lengths;
  bool ok;
  std::u16string out;
  std::u16string message;
};

TEST(DomainNames, CheckDomainName) {
  const std::u16string label63 = repeat(u'a', 63);
  // Three labels of 63, three dots and a last label of 61 make 189 + 3 + 61 = 253, the longest
  // name accepted. One more letter must fail, while a trailing dot is not counted.
  const std::u16string name253 = label63 + u"." + label63 + u"." + label63 + u"." + repeat(u'b', 61);
  // Pairs of rows show which rule depends on which argument. An empty label or one of 64 letters
  // fails with the length check and passes without it; an underscore or a leading hyphen fails
  // only in strict mode. Lengths are judged on the prepared ASCII form: a single soft hyphen
  // disappears and leaves an empty label, and 60 letters "ü" no longer fit a label once converted.
  const DomainCase cases[] = {
      {u"Example.COM", 0, true, true, u"example.com", u""},
      {u"www.Bücher.example", 0, true, true, u"www.xn--bcher-kva.example", u""},
      {u"例え.テスト", 0, true, true, u"xn--r8jz45g.xn--zckzah", u""},
      {u"ｅｘａｍｐｌｅ.com", 0, true, true, u"example.com", u""}, // fullwidth letters are prepared away
      {u"a..b", 0, true, false, u"", u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
      {u"a..b", 0, false, true, u"a..b", u""},
      // A trailing dot is the root label, which DNS and the URL standard allow; its lengths leave it out.
      {u"example.com.", 0, true, true, u"example.com.", u""},
      {u"example..com.", 0, true, false, u"", u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
      {u".", 0, true, false, u"", u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
      {u"example.com.", 0, false, true, u"example.com.", u""},
      {label63 + u".com", 0, true, true, label63 + u".com", u""},
      {repeat(u'a', 64) + u".com", 0, true, false, u"", u"domain contains a label greater than 63 characters"},
      {repeat(u'a', 64) + u".com", 0, false, true, repeat(u'a', 64) + u".com", u""},
      {name253, 0, true, true, name253, u""},
      {name253 + u"b", 0, true, false, u"",
       u"domain length (excluding root label and its dot) exceeds 253 characters"},
      {name253 + u".", 0, true, true, name253 + u".", u""},
      {name253 + u"b.", 0, true, false, u"",
       u"domain length (excluding root label and its dot) exceeds 253 characters"},
      {u"a_b.com", 0, true, true, u"a_b.com", u""},
      {u"a_b.com", 1, true, false, u"", u"error in domain name"}, // the STD3 rules
      {u"-a.com", 1, true, false, u"", u"error in domain name"},
      {u"a\u2028b", 0, true, false, u"", u"error in domain name"}, // a prohibited code point
      {u"\u00AD", 0, true, false, u"", u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
      {repeat(u'ü', 60) + u".de", 0, true, false, u"", u"punycode conversion of a label failed"},
      {u"", 0, true, false, u"", u"missing or empty domain name"},
      // Characters that Nameprep removes, however many; a lone surrogate; a name whose prepared form cannot fit.
      {u"a" + repeat(u'\u00AD', 5000) + u"b\u200B.com", 0, true, true, u"ab.com", u""},
      {repeat(u'\uFE0F', 5000), 0, false, true, u"", u""},
      {u"a" + repeat(char16_t(0xD800), 1) + repeat(u'\u00AD', 3) + repeat(char16_t(0xDC00), 1), 0, true, false, u"",
       u"error in domain name"},
      {repeat(u'\u00E9', 5000), 0, false, false, u"", u"error in domain name"},
  };
  for (const DomainCase &c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    // Filled beforehand, so that a failing call which forgets to clear its output is noticed.
    StrStore out(u"old");
    ErrorInfo *errors = nullptr;
    EXPECT_EQ(checkDomainName(out, c.name.c_str(), c.strict, c.lengths, &errors), c.ok);
    EXPECT_EQ(out.view(), c.out);
    EXPECT_EQ(errors ? std::u16string(errors->text->view()) : std::u16string(), c.message);
    if (errors) {
      EXPECT_EQ(errors->code, ErrorInfo::textOnly);
    }
    // The caller owns the error object. It is null after a success, which delete accepts.
    delete errors;
  }
}

TEST(DomainNames, MessagesChainIntoTheHolder) {
  StrStore out;
  // The same holder goes through two failing calls. The first creates the object and the second
  // adds to its text, joined by "; ", so a caller can collect several messages and free them once.
  ErrorInfo *errors = nullptr;
  EXPECT_FALSE(checkDomainName(out, nullptr, 0, false, &errors));
  EXPECT_FALSE(checkDomainNameWithLengths(out, u"a..b", &errors));
  EXPECT_EQ(out.view(), u"");
  ASSERT_NE(errors, nullptr);
  EXPECT_EQ(errors->text->view(),
            u"missing or empty domain name; domain contains a label of 0 length (perhaps an invalid '..' sequence)");
  delete errors;
  // The object was deleted just before, so the old pointer must not be passed again; null is
  // allowed for callers that want no message.
  EXPECT_TRUE(checkDomainNameWithLengths(out, u"WWW.example.org", nullptr));
  EXPECT_EQ(out.view(), u"www.example.org");
}

// The index is -1 when no address is found, and the expected address is then not compared.
struct FindCase {
  std::u16string text;
  uint64_t start;
  int flags;
  int64_t index;
  std::u16string address;
};

TEST(DomainNames, FindHttpUrl) {
  // The rows fix where an address ends: before closing punctuation of the sentence, at a blank,
  // quote or '<', at a second '#', and before a '%' without two hex digits. Flag 1 also makes
  // brackets and apostrophes end it. A start of 1 skips the address at 0 and finds the one at 9; a
  // start beyond the text finds nothing.
  const FindCase cases[] = {
      {u"see http://example.com/a.", 0, 0, 4, u"http://example.com/a"},
      {u"see http://example.com/a, and", 0, 0, 4, u"http://example.com/a"},
      {u"(http://example.com/a)", 0, 0, 1, u"http://example.com/a"},
      {u"(http://example.com/(a))", 0, 1, 1, u"http://example.com/(a"}, // flag 1: the ')' closes
      {u"(http://example.com/(a))", 0, 0, 1, u"http://example.com/(a)"},
      {u"'http://x/it's'", 0, 1, 1, u"http://x/it"},
      {u"[http://x/a]b", 0, 1, 1, u"http://x/a"},
      {u"\"http://x/a\"", 0, 0, 1, u"http://x/a"},
      {u"HTTPS://X.org/p#a#b", 0, 0, 0, u"HTTPS://X.org/p#a"},
      {u"http://x/a%20b%zz", 0, 0, 0, u"http://x/a%20b"},
      {u"http://x/a b", 0, 0, 0, u"http://x/a"},
      {u"http://x/é😀<", 0, 0, 0, u"http://x/é😀"},
      {u"go: http://", 0, 0, 4, u"http://"},
      {u"http://a http://b", 1, 0, 9, u"http://b"},
      {u"ftp://x and http:/x", 0, 0, -1, u""},
      {u"http://a", 9, 0, -1, u""},
  };
  for (const FindCase &c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    // Must live as long as end is used, since end points into its text.
    StrStore source(c.text.c_str());
    const char16_t *end = nullptr;
    int64_t index = findHttpUrl(source, c.start, &end, c.flags);
    ASSERT_EQ(index, c.index);
    if (index >= 0) {
      // The end pointer names the last unit of the address, not the one after it. In the first row
      // the address fills units 4 to 23, so the range has to run to 24.
      EXPECT_EQ(std::u16string(source.c_str() + index, end + 1), c.address);
    }
  }
}

struct LinkCase {
  std::u16string text;
  int flags;
  std::u16string linked;
};

TEST(DomainNames, LinkifyUrls) {
  const LinkCase cases[] = {
      {u"Go to http://example.com/a.", 0, u"Go to <a href=\"http://example.com/a\">http://example.com/a</a>."},
      {u"(see https://x.org/p)", 0, u"(see <a href=\"https://x.org/p\">https://x.org/p</a>)"},
      {u"http://x/", 2,
       u"<a href=\"http://x/\" title=\"Opens in new window\" target=\"_blank\">http://x/</a>"},
      {u"http://x/?a=1&b=2", 1, u"<a href=\"http://x/?a=1&amp;b=2\">http://x/?a=1&b=2</a>"},
      {u"http://a/ and http://a/", 0, u"<a href=\"http://a/\">http://a/</a> and <a href=\"http://a/\">http://a/</a>"},
      {u"bare http:// stays, HTTP://Y too", 0, u"bare http:// stays, <a href=\"HTTP://Y\">HTTP://Y</a> too"},
      {u"nothing here", 3, u"nothing here"},
      {u"an httpd server", 0, u"an httpd server"},
  };
  for (const LinkCase &c : cases) {
    StrStore text(c.text.c_str());
    // Rewrites the text in place. The inserted markup contains the address twice, so the search
    // has to resume behind it; the row with two equal addresses would show a link inside a link
    // otherwise.
    linkifyUrls(text, c.flags);
    EXPECT_EQ(text.view(), c.linked);
  }
}

TEST(DomainNames, EqualsExactly) {
  StrStore a(u"Abc");
  StrStore b(u"Abc");
  StrStore lower(u"abc");
  StrStore longer(u"Abcd");
  EXPECT_TRUE(a.equalsExactly(&b));
  EXPECT_FALSE(a.equalsExactly(&lower));
  EXPECT_FALSE(a.equalsExactly(&longer));
  EXPECT_FALSE(a.equalsExactly(nullptr));
  // Two empty texts made by different constructors must count as equal, whatever storage each one
  // has. Null, by contrast, equals nothing, not even an empty text.
  StrStore empty(0, 0);
  StrStore emptyWithBlock;
  EXPECT_TRUE(empty.equalsExactly(&emptyWithBlock));
}

} // namespace
