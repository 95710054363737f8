// The URL record and its parser: parts, resolution against a base, serialization and the validation messages;
// hosts and IPv6 addresses; percent-encoding and the code point classes; the process-wide scheme table.
#include "base/error_info.h"
#include "base/str_store_small.h"
#include "base/url_record.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Texts = std::vector<std::u16string>;

std::u16string text(const StrStore *s) { return s ? std::u16string(s->view()) : std::u16string(u"(null)"); }
std::u16string text(const std::unique_ptr<StrStore> &s) { return text(s.get()); }

std::u16string messagesOf(const UrlRecord &url) {
  return url.errors && url.errors->text ? std::u16string(url.errors->text->view()) : std::u16string();
}

Texts segments(const UrlRecord &url) {
  Texts out;
  if (url.path)
    for (uint64_t i = 0; i < url.path->inarray; ++i) out.emplace_back((*url.path)[i]->view());
  return out;
}

std::u16string serialized(const UrlRecord &url, int flags = 0) {
  StrStore out;
  url.serialize(out, flags, nullptr);
  return std::u16string(out.view());
}

std::u16string portOf(const UrlRecord &url) { return url.port ? std::u16string(url.port->view()) : u"(null)"; }

// The messages of a kind that occurs times times: the first ten listed, then one that counts the rest (under the
// kind's name in words when the message names a character).
std::u16string repeatedMessage(std::u16string_view message, int times, std::u16string_view kind = {}) {
  std::u16string out;
  for (int i = 0; i < times && i < 10; ++i) out.append(i ? u"; " : u"").append(message);
  if (times > 10)
    out.append(u"; ").append(kind.empty() ? message : kind).append(u" (" + std::u16string(1, static_cast<char16_t>(
                                                                                 u'0' + (times - 10))) +
                                                                         u" more, not listed)");
  return out;
}

struct ParseCase {
  const char16_t *input;
  const char16_t *base; // null: no base
  bool ok;
  std::u16string serialized;
  std::u16string messages; // the chained message text, empty when none
};

// Resolution, normalisation and the messages of every state, in one table: the serialized form shows the parts.
TEST(UrlRecord, ParsesAndReportsAsTheTableSays) {
  const ParseCase cases[] = {
      // Upper-case scheme and host, the default port written as 080, dot segments.
      {u"HTTP://EXAMPLE.com:080/a/./b/../c", nullptr, true, u"http://example.com/a/c", u""},
      {u"https://h:443/", nullptr, true, u"https://h/", u""},
      {u"ws://h:443/", nullptr, true, u"ws://h:443/", u""},
      {u"wss://h:443/", nullptr, true, u"wss://h/", u""},
      {u"gopher://h:070/x", nullptr, true, u"gopher://h/x", u""},
      {u"ftp://h:21", nullptr, true, u"ftp://h/", u""},
      {u"http://h:/", nullptr, true, u"http://h/", u""},
      {u"http://h:0008080/", nullptr, true, u"http://h:8080/", u""},
      // Relative addresses against a base.
      {u"x y", u"http://h/p/q", true, u"http://h/p/x%20y",
       u"invalid space character(s) in path (use %20 for a space character)"},
      {u"../x", u"http://h/p/q", true, u"http://h/x", u""},
      {u"/abs", u"http://h/p/q?y#z", true, u"http://h/abs", u""},
      {u"?k", u"http://h/p/q?y#z", true, u"http://h/p/q?k", u""},
      {u"#k", u"http://h/p/q?y#z", true, u"http://h/p/q?y#k", u""},
      {u"", u"http://h/p/q?y#z", true, u"http://h/p/q?y", u""},
      {u"//other/x", u"http://h/p/q", true, u"http://other/x", u""},
      {u"x", u"http://user:pw@h:81/p", true, u"http://user:pw@h:81/x", u""},
      {u"%2e%2E/x", u"http://h/a/b/c", true, u"http://h/a/x", u""},
      {u"a/%2e/b/.%2E/c", u"http://h/", true, u"http://h/a/c", u""},
      {u"http:foo", u"http://h/p/q", true, u"http://h/p/foo", u"missing //"},
      {u"HTTP://other/", u"http://h/p/q", true, u"http://other/", u""},
      // A base with notes about its form is still a base.
      {u"x", u"http://h/a b/q", true, u"http://h/a%20b/x", u""},
      {u"x", u"http://h/p?q=a b", true, u"http://h/x", u""},
      {u"?k", u"http://h/p#a#b", true, u"http://h/p?k", u""},
      {u"", u"http://h/p<x>?q=a b#a#b", true, u"http://h/p%3Cx%3E?q=a%20b", u""},
      // A digit ends the scheme attempt: the text is a relative path.
      {u"h2c://x", u"http://h/p/q", true, u"http://h/p/h2c://x", u""},
      {u"h2c://x", nullptr, false, u"", u"base URL not available so can't compute URL"},
      {u"foo", u"mailto:a@b", false, u"", u"base URL is not a relative scheme so can't compute URL"},
      // The input is not trimmed.
      {u" http://h/", nullptr, false, u"", u"base URL not available so can't compute URL"},
      // Scheme data.
      {u"mailto:a b@example.com", nullptr, true, u"mailto:a b@example.com",
       u"invalid space character(s) in scheme data section (use %20 for a space character)"},
      {u"mailto:x?subject=a b", nullptr, true, u"mailto:x?subject=a%20b",
       u"invalid space character(s) in query (encode space characters as %20)"},
      {u"mailto:<x>\t<y>", nullptr, true, u"mailto:<x><y>", u"invalid '<' character in scheme data section"},
      {u"javascript:a(\"é\")", nullptr, true, u"javascript:a(\"%C3%A9\")",
       u"invalid character(s) in scheme data section"},
      {u"urn:a%zz%41", nullptr, true, u"urn:a%zz%41", u"bad '%' encoding sequence in scheme data section"},
      {u"NEWS://x", nullptr, true, u"news://x", u""}, // "//" after a non-relative scheme is scheme data
      // Queries and fragments.
      {u"http://h/p?a b c", nullptr, true, u"http://h/p?a%20b%20c",
       u"invalid space character(s) in query (encode space characters as %20 or '+')"},
      {u"http://h/p?q\"x^y", nullptr, true, u"http://h/p?q%22x^y", u"invalid URL character(s) in query (U+0022)"},
      {u"http://h/p?é€", nullptr, true, u"http://h/p?%C3%A9%E2%82%AC", u""},
      {u"http://h/p?a\tb%z", nullptr, true, u"http://h/p?ab%z",
       u"invalid TAB, LF, or CR character in query; bad '%' encoding sequence in query"},
      {u"http://h/p#f g#h", nullptr, true, u"http://h/p#f g#h", u"invalid URL character(s) in fragment"},
      {u"http://h/p#a\nb\rc", nullptr, true, u"http://h/p#abc", u"invalid TAB, LF, or CR character(s) in fragment"},
      {u"http://h/p#é%", nullptr, true, u"http://h/p#%C3%A9%", u"bad '%' encoding sequence in fragment"},
      // Paths.
      {u"http://h/a\\b", nullptr, true, u"http://h/a/b",
       u"invalid backslash ('\\') character in path (should be '/')"},
      {u"http://h/<x>", nullptr, true, u"http://h/%3Cx%3E",
       u"invalid '<' character in path; invalid '>' character in path"},
      {u"http://h/a%zz", nullptr, true, u"http://h/a%zz", u"bad '%' encoding sequence in path"},
      // A message at each occurrence: ten listed, the rest counted at the end.
      {u"http://h/%%%%%%%%%%%%?%", nullptr, true, u"http://h/%%%%%%%%%%%%?%",
       repeatedMessage(u"bad '%' encoding sequence in path", 10) + u"; bad '%' encoding sequence in query; " +
           u"bad '%' encoding sequence in path (2 more, not listed)"},
      {u"http://h/%%%%%%%%%%", nullptr, true, u"http://h/%%%%%%%%%%",
       repeatedMessage(u"bad '%' encoding sequence in path", 10)},
      {u"http://h/a\\a\\a\\a\\a\\a\\a\\a\\a\\a\\a\\", nullptr, true, u"http://h/a/a/a/a/a/a/a/a/a/a/a/",
       repeatedMessage(u"invalid backslash ('\\') character in path (should be '/')", 11)},
      {u"http://h/<><><><><><>", nullptr, true, u"http://h/%3C%3E%3C%3E%3C%3E%3C%3E%3C%3E%3C%3E",
       u"invalid '<' character in path; invalid '>' character in path; invalid '<' character in path; "
       u"invalid '>' character in path; invalid '<' character in path; invalid '>' character in path; "
       u"invalid '<' character in path; invalid '>' character in path; invalid '<' character in path; "
       u"invalid '>' character in path; invalid '<' or '>' character in path (2 more, not listed)"},
      {u"http://h/\tp", nullptr, true, u"http://h/p", u"invalid TAB, LF, or CR character in path"},
      {u"http://h/a{b}", nullptr, true, u"http://h/a{b}",
       u"invalid URL character in path; invalid URL character in path"},
      {u"http://h/a b/c d", nullptr, true, u"http://h/a%20b/c%20d",
       u"invalid space character(s) in path (use %20 for a space character)"},
      {u"http://h\\p", nullptr, true, u"http://h/p",
       u"invalid '\\' character at start of relative path (should be '/')"},
      {u"http://h/😀", nullptr, true, u"http://h/%F0%9F%98%80", u""},
      // Authority.
      {u"http:example.com", nullptr, true, u"http://example.com/", u"missing first '/' in authority"},
      {u"http:/example.com", nullptr, true, u"http://example.com/", u"missing second '/' in authority"},
      {u"http:///example.com", nullptr, true, u"http://example.com/",
       u"encountered bad '/' or '\\' character in authority"},
      {u"http:\\\\h/", nullptr, true, u"http://h/",
       u"missing first '/' in authority; encountered bad '/' or '\\' character in authority; "
       u"encountered bad '/' or '\\' character in authority"},
      {u"http://a@b@c/", nullptr, true, u"http://a%40b@c/", u"extra '@' in authority"},
      {u"http://a@@@@@@@@@@@@c/", nullptr, true, u"http://a%40%40%40%40%40%40%40%40%40%40%40@c/",
       repeatedMessage(u"extra '@' in authority", 11)},
      {u"http://user:pa ss@h/", nullptr, true, u"http://user:pa%20ss@h/", u"invalid character"},
      {u"http://us\ter:p:w%@h/", nullptr, true, u"http://user:p:w%@h/",
       u"invalid TAB, LF, or CR character in authority; bad '%' encoding sequence in authority"},
      {u"http://:@h/", nullptr, true, u"http://:@h/", u""},
      // Hosts.
      {u"http://ex\tample.com/", nullptr, true, u"http://example.com/",
       u"invalid TAB, LF, or CR character in hostname"},
      {u"http://bücher.DE/", nullptr, true, u"http://xn--bcher-kva.de/", u""},
      {u"http://ex%41mple.com/", nullptr, true, u"http://example.com/", u""},
      {u"http://[0:0:1:0:0:0:0:1]/", nullptr, true, u"http://[0:0:1::1]/", u""},
      {u"http://[::FFFF:1.2.3.4]:8080/", nullptr, true, u"http://[::ffff:102:304]:8080/", u""},
      {u"http://", nullptr, false, u"", u"host is missing"},
      {u"http://:80/", nullptr, false, u"", u"host is missing"},
      {u"http://exa mple.com/", nullptr, false, u"", u"host contains invalid character"},
      {u"http://a..b/", nullptr, false, u"",
       u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
      {u"http://example.test./page.html", nullptr, true, u"http://example.test./page.html", u""},
      {u"http://Example.TEST.:8080/", nullptr, true, u"http://example.test.:8080/", u""},
      {u"http://ex%zz.com/", nullptr, false, u"", u"host contains bad % encoding(s)"},
      {u"http://ho%00st/", nullptr, false, u"", u"host contains invalid character"}, // not cut at the NUL
      {u"http://a%7Cb/", nullptr, false, u"", u"host contains invalid character"},
      {u"http://[::1/", nullptr, false, u"", u"host starts with '[' but has missing ']'"},
      {u"http://[1:2:3]/", nullptr, false, u"", u"IPv6 address does not have 8 pieces"},
      // Ports.
      {u"http://h:0/", nullptr, true, u"http://h:0/", u"port number 0 is unusable/reserved"},
      {u"http://h:70000/", nullptr, true, u"http://h:70000/", u"invalid port number (greater than 65535)"},
      {u"http://h:123456/", nullptr, true, u"http://h:123456/", u"invalid port number (too many digits)"},
      {u"http://h:8\t1/", nullptr, true, u"http://h:81/", u"invalid TAB, LF, or CR character in port"},
      {u"http://h:8a/", nullptr, false, u"", u"invalid character in port (fatal error)"},
      // File addresses and Windows paths.
      {u"C:\\dir\\f.html", nullptr, true, u"file:///C:/dir/f.html", u""},
      {u"c:\\my dir\\f#1.html", nullptr, true, u"file:///c:/my%20dir/f%231.html", u""},
      {u"C:\t\n\\dir\\f.html", nullptr, true, u"file:///C:/dir/f.html", u""}, // not the scheme "c"
      {u"C:\t/dir\\f.html", nullptr, true, u"file:///C:/dir/f.html", u""},
      {u"\\\\server\\share\\f.html", nullptr, true, u"file://server/share/f.html", u""},
      {u"file:///C|/x", nullptr, true, u"file:///C:/x", u"invalid URL character in path"},
      {u"file://C|/x", nullptr, true, u"file:///C:/x", u""},
      {u"FILE:///home/ann/f.html", nullptr, true, u"file:///home/ann/f.html", u""},
      {u"file:f.html", u"file:///home/ann/index.html", true, u"file:///home/ann/f.html", u""},
      {u"file:f.html", u"http://h/p/q", true, u"file:///f.html", u""}, // nothing is taken from another scheme
      {u"file:C:/x", u"file:///home/ann/index.html", true, u"file:///C:/x", u""},
      {u"file:\\\\srv\\s", nullptr, true, u"file://srv/s",
       u"invalid backslash ('\\') character (should be '/'); invalid backslash ('\\') character (should be '/'); "
       u"invalid '\\' character at start of relative path (should be '/')"},
      {u"file://h\tost/", nullptr, true, u"file://host/", u"invalid TAB, LF, or CR character in file host"},
      {u"file://%43%7C", nullptr, false, u"", u"host contains invalid character"}, // "c|" reads back as a drive
      {u"file://%43%7C/x", nullptr, false, u"", u"host contains invalid character"},
      {u"file://a..b/", nullptr, false, u"",
       u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
  };
  for (const ParseCase &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::char_traits<char16_t>::length(c.input)));
    UrlRecord base;
    if (c.base) {
      ASSERT_TRUE(base.parse(c.base, nullptr));
    }
    UrlRecord url;
    EXPECT_EQ(url.parse(c.input, c.base ? &base : nullptr), c.ok);
    if (c.ok) {
      EXPECT_EQ(serialized(url), c.serialized);
    }
    EXPECT_EQ(messagesOf(url), c.messages);
  }
}

TEST(UrlRecord, PartsOfAnAddressWithCapitalsAndDotSegments) {
  UrlRecord url;
  ASSERT_TRUE(url.parse(u"HTTP://EXAMPLE.com:080/a/./b/../c", nullptr));
  EXPECT_EQ(text(url.scheme), u"http");
  EXPECT_EQ(url.flags, UrlRecord::relativeFlag | UrlRecord::upperCaseScheme);
  EXPECT_EQ(text(url.host), u"example.com");
  EXPECT_EQ(url.hostLower, url.host.get()); // the domain conversion lowers the host
  EXPECT_EQ(portOf(url), u"");
  EXPECT_EQ(segments(url), (Texts{u"a", u"c"}));
  EXPECT_EQ(url.query, nullptr);
  EXPECT_EQ(url.fragment, nullptr);
  EXPECT_EQ(url.password, nullptr);
  EXPECT_EQ(url.errors, nullptr);
}

TEST(UrlRecord, PartsOfUserInformationQueryAndFragment) {
  UrlRecord url;
  ASSERT_TRUE(url.parse(u"https://ann:se:cret@h:8443/p?q=1#top", nullptr));
  EXPECT_EQ(text(url.username), u"ann");
  EXPECT_EQ(text(url.password), u"se:cret");
  EXPECT_EQ(portOf(url), u"8443");
  EXPECT_EQ(text(url.query), u"q=1");
  EXPECT_EQ(text(url.fragment), u"top");
  EXPECT_TRUE(url.flags & UrlRecord::atFlag);

  UrlRecord other;
  ASSERT_TRUE(other.parse(u"http://h/?#", nullptr)); // empty query and fragment are present
  EXPECT_EQ(text(other.query), u"");
  EXPECT_EQ(text(other.fragment), u"");
  EXPECT_EQ(serialized(other), u"http://h/?#");
  EXPECT_EQ(other.username, nullptr); // made only for an '@'
}

TEST(UrlRecord, MessageFlags) {
  UrlRecord url;
  ASSERT_TRUE(url.parse(u"x y", nullptr) == false);
  EXPECT_EQ(url.flags & (UrlRecord::messageFlag | UrlRecord::spaceMessageFlag), UrlRecord::messageFlag);

  UrlRecord base;
  ASSERT_TRUE(base.parse(u"http://h/p/q", nullptr));
  ASSERT_TRUE(url.parse(u"x y", &base));
  EXPECT_EQ(url.flags & (UrlRecord::messageFlag | UrlRecord::spaceMessageFlag),
            UrlRecord::messageFlag | UrlRecord::spaceMessageFlag);

  // The missing-slash messages are recorded without the message flag.
  ASSERT_TRUE(url.parse(u"http:example.com", nullptr));
  EXPECT_EQ(messagesOf(url), u"missing first '/' in authority");
  EXPECT_EQ(url.errors->code, ErrorInfo::textOnly);
  EXPECT_EQ(url.flags & UrlRecord::messageFlag, 0);

  ASSERT_TRUE(url.parse(u"http://h:0/", nullptr));
  EXPECT_EQ(url.flags & (UrlRecord::messageFlag | UrlRecord::spaceMessageFlag), UrlRecord::messageFlag);
}

// A base whose parse failed is not used; one that parsed with messages is (the table above).
TEST(UrlRecord, FailedBaseIsNotUsed) {
  UrlRecord base;
  ASSERT_FALSE(base.parse(u"http://h:8a/p", nullptr)); // fails, with the parts up to the port
  EXPECT_TRUE(base.flags & UrlRecord::failedFlag);
  UrlRecord url;
  EXPECT_FALSE(url.parse(u"x", &base));
  EXPECT_EQ(messagesOf(url), u"base URL not available so can't compute URL");
  EXPECT_TRUE(url.flags & UrlRecord::failedFlag);
  ASSERT_TRUE(base.parse(u"http://h/a b", nullptr)); // parses, with a message
  EXPECT_FALSE(base.flags & UrlRecord::failedFlag);
  ASSERT_TRUE(url.parse(u"x", &base));
  EXPECT_EQ(serialized(url), u"http://h/x");
  EXPECT_FALSE(url.parse(nullptr, &base));
  EXPECT_TRUE(url.flags & UrlRecord::failedFlag);
}

TEST(UrlRecord, FailedParseKeepsThePartsSoFar) {
  UrlRecord url;
  EXPECT_FALSE(url.parse(u"http://user@h:8a/p", nullptr));
  EXPECT_EQ(text(url.scheme), u"http");
  EXPECT_EQ(text(url.username), u"user");
  EXPECT_EQ(text(url.host), u"h");
  EXPECT_EQ(url.flags & UrlRecord::messageFlag, UrlRecord::messageFlag);
  EXPECT_FALSE(url.parse(nullptr, nullptr));
  EXPECT_EQ(url.scheme, nullptr);
  EXPECT_EQ(url.errors, nullptr);
}

// The quick test of plain relative addresses: what it accepts, the parser accepts without a message against a
// relative-scheme base (file included); what it refuses is left to the parser.
TEST(UrlRecord, PlainRelativeAddresses) {
  UrlRecord http, file;
  ASSERT_TRUE(http.parse(u"https://a.example/dir/page.html?x#y", nullptr));
  ASSERT_TRUE(file.parse(u"file:///home/user/page.html", nullptr));
  std::vector<std::u16string> plain = {u"",        u"page.html", u"../a/./b/", u"/abs/path?q=1&r=2;s#frag",
                                       u"#top",    u"?only",     u"a@b",       u"..",
                                       u"?a#b?c/d"};
  for (char16_t c : std::u16string_view(u"!$&'()*+,-./;=?@_~")) {
    plain.push_back(std::u16string(1, c) + u"x");
    plain.push_back(u"a" + std::u16string(1, c) + u"b#c" + std::u16string(1, c));
  }
  for (const std::u16string &text : plain) {
    EXPECT_TRUE(isPlainRelativeUrl(text)) << u16::toUtf8(text);
    for (const UrlRecord *base : {&http, &file}) {
      UrlRecord url;
      EXPECT_TRUE(url.parse(text.c_str(), base)) << u16::toUtf8(text);
      EXPECT_EQ(url.errors, nullptr) << u16::toUtf8(text);
    }
  }
  for (const char16_t *text : {u"//host/x", u"http://a.example/", u"a b", u"a\\b", u"a%20b", u"a#b#c", u"a|b",
                               u"C:/x", u"mailto:x", u"\u00E9", u"a\tb", u"[x]", u"a\"b", u"a<b"})
    EXPECT_FALSE(isPlainRelativeUrl(text)) << u16::toUtf8(text);
  // Every other unit refuses the text, wherever it stands.
  const std::u16string_view allowed = u"!$&'()*+,-./;=?@_~#";
  for (char16_t c = 0; c < 0x100; ++c) {
    const bool alnum = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (alnum || allowed.find(c) != std::u16string_view::npos) continue;
    const std::u16string unit(1, c);
    for (const std::u16string &text : {unit, u"a" + unit + u"b", u"a/b#" + unit})
      EXPECT_FALSE(isPlainRelativeUrl(text)) << static_cast<int>(c);
  }
  EXPECT_FALSE(isPlainRelativeUrl(u"a/b\u0100"));
  EXPECT_FALSE(isPlainRelativeUrl(u"a/b\uFF0E"));
}

TEST(UrlRecord, DataAddressesAreNotParsed) {
  UrlRecord url;
  ASSERT_TRUE(url.parse(u"DATA:text/plain,a b<>", nullptr));
  EXPECT_EQ(text(url.scheme), u"data");
  EXPECT_EQ(url.errors, nullptr);
  EXPECT_EQ(url.schemeData, nullptr);
  StrStore out(u"old");
  int32_t status = -1;
  url.serialize(out, 0, &status);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(out.length, 0u);
}

TEST(UrlRecord, SerializeFlags) {
  UrlRecord url;
  ASSERT_TRUE(url.parse(u"http://h/p?q#f", nullptr));
  EXPECT_EQ(serialized(url, UrlRecord::withoutFragment), u"http://h/p?q");
  EXPECT_EQ(serialized(url, UrlRecord::withoutQuery), u"http://h/p#f");
  EXPECT_EQ(serialized(url, UrlRecord::withoutQuery | UrlRecord::withoutFragment), u"http://h/p");

  StrStore host(u"Example.COM");
  url.setHost(&host);
  EXPECT_NE(url.hostLower, url.host.get());
  EXPECT_EQ(text(url.hostLower), u"example.com");
  EXPECT_EQ(serialized(url), u"http://example.com/p?q#f");
  EXPECT_EQ(serialized(url, UrlRecord::hostAsParsed), u"http://Example.COM/p?q#f");
}

TEST(UrlRecord, ClearLeavesNoTraceOfTheLastAddress) {
  UrlRecord url;
  StrStore host(u"UPPER");
  url.setHost(&host);
  ASSERT_NE(url.hostLower, url.host.get());
  url.clear();
  EXPECT_EQ(url.hostLower, url.host.get());
  EXPECT_EQ(text(url.host), u"");
  ASSERT_TRUE(url.parse(u"mailto:x", nullptr));
  EXPECT_EQ(serialized(url), u"mailto:x");
  EXPECT_EQ(text(url.host), u"");
  ASSERT_TRUE(url.parse(u"http://h/", nullptr));
  EXPECT_EQ(text(url.schemeData), u"");
}

TEST(UrlRecord, Setters) {
  UrlRecord url;
  StrStore scheme(u"https");
  url.setScheme(&scheme);
  url.flags |= UrlRecord::relativeFlag;
  EXPECT_TRUE(url.isRelativeScheme());
  EXPECT_EQ(std::u16string(url.defaultPort()), u"443");
  StrStore host(u"h");
  url.setHost(&host);
  url.setPort(StrStoreSmall(8443));
  EXPECT_EQ(url.addPathSegment(u"a"), 1);
  EXPECT_EQ(url.addPathSegment(StrStore(u"b")), 2);
  StrStore query(u"x=1");
  url.setQuery(&query);
  EXPECT_EQ(serialized(url), u"https://h:8443/a/b?x=1");

  UrlRecord other;
  other.setPathSegments(url.path.get());
  ASSERT_NE(other.path, url.path);
  EXPECT_EQ(segments(other), (Texts{u"a", u"b"}));
  EXPECT_NE(other.path->operator[](0), url.path->operator[](0)); // a deep copy

  url.setQuery(nullptr);
  url.setPathSegments(nullptr);
  url.setHost(nullptr);
  EXPECT_EQ(url.host, nullptr);
  EXPECT_EQ(url.hostLower, nullptr);
  EXPECT_EQ(serialized(url), u"https://:8443/");
  url.shrinkToFit();

  url.setScheme(nullptr);
  EXPECT_FALSE(url.isRelativeScheme());
  EXPECT_EQ(url.defaultPort(), nullptr);
  StrStore mailto(u"mailto");
  url.setScheme(&mailto);
  EXPECT_TRUE(url.isMailto());
  StrStore file(u"file");
  url.setScheme(&file);
  EXPECT_TRUE(url.isRelativeScheme());
  EXPECT_EQ(url.defaultPort(), nullptr);

  url.addValidationMessage(u"", UrlRecord::reported);
  EXPECT_EQ(url.errors, nullptr);
  url.addValidationMessage(u"one", UrlRecord::recordOnly);
  url.addValidationMessage(StrStore(u"two"), UrlRecord::aboutSpaces);
  EXPECT_EQ(messagesOf(url), u"one; two");
  EXPECT_EQ(url.flags & 0x60, 0x60);
}

TEST(UrlRecord, SchemeTableHoldsEachSchemeOnce) {
  UrlRecord a, b;
  ASSERT_TRUE(a.parse(u"http://x/", nullptr));
  ASSERT_TRUE(b.parse(u"HTTP://y/", nullptr));
  EXPECT_EQ(a.scheme, b.scheme);

  // Several threads meeting the same new schemes end with one entry each.
  std::vector<std::thread> threads;
  std::vector<const StrStore *> seen(8 * 50);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &seen] {
      for (int i = 0; i < 50; ++i) {
        std::u16string address = u"thread-scheme-" + std::u16string(1, static_cast<char16_t>(u'a' + i % 5)) + u":x";
        UrlRecord url;
        url.parse(address.c_str(), nullptr);
        seen[static_cast<size_t>(t * 50 + i)] = url.scheme;
      }
    });
  }
  for (std::thread &thread : threads) thread.join();
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i % 5]) << i;
}

TEST(UrlRecord, SchemeTableIsBuiltAgainAfterItsRelease) {
  {
    UrlRecord url;
    ASSERT_TRUE(url.parse(u"gopher://h/", nullptr));
  }
  releaseSchemeTable();
  releaseSchemeTable(); // twice is harmless
  UrlRecord a, b;
  ASSERT_TRUE(a.parse(u"gopher://h/", nullptr));
  ASSERT_TRUE(b.parse(u"GOPHER://i/", nullptr));
  EXPECT_EQ(text(a.scheme), u"gopher");
  EXPECT_EQ(a.scheme, b.scheme);
}

TEST(UrlRecord, UrlToText) {
  StrStore out;
  EXPECT_TRUE(urlToText(out, u"HTTP://Example.com:80/a/../b"));
  EXPECT_EQ(out.view(), u"http://example.com/b");
  EXPECT_FALSE(urlToText(out, u"data:,x"));
  EXPECT_EQ(out.view(), u"");
  EXPECT_FALSE(urlToText(out, u"relative/path"));
  EXPECT_EQ(out.view(), u"");
  EXPECT_FALSE(urlToText(out, nullptr));
}

// ---------------------------------------------------------------------------------------------------------------
// Hosts and IPv6 addresses

struct HostCase {
  const char16_t *input;
  bool ok;
  std::u16string out;
  std::u16string message;
};

TEST(UrlHost, ParseHost) {
  const HostCase cases[] = {
      {u"", false, u"", u"host is missing"},
      {u"EXAMPLE.com", true, u"example.com", u""},
      {u"ex%41mple.com", true, u"example.com", u""},
      {u"[::1]", true, u"[::1]", u""},
      {u"[::1", false, u"", u"host starts with '[' but has missing ']'"},
      {u"[", false, u"", u"host starts with '[' but has missing ']'"},
      {u"[]", false, u"", u"IPv6 address does not have 8 pieces"},
      {u"ex%zz.com", false, u"", u"host contains bad % encoding(s)"},
      {u"a%2Fb", false, u"", u"host contains invalid character"},
      {u"a@b", false, u"", u"host contains invalid character"},
      {u"a..b", false, u"", u"domain contains a label of 0 length (perhaps an invalid '..' sequence)"},
      {u"x\u2028y", false, u"", u"error in domain name"},
      {u"1.2.3.4", true, u"1.2.3.4", u""}, // no IPv4 number parsing: a name of digits
  };
  for (const HostCase &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::char_traits<char16_t>::length(c.input)));
    StrStore out(u"old");
    ErrorInfo *errors = nullptr;
    EXPECT_EQ(parseHost(out, c.input, &errors), c.ok);
    EXPECT_EQ(out.view(), c.out);
    EXPECT_EQ(errors ? std::u16string(errors->text->view()) : std::u16string(), c.message);
    delete errors;
  }
  StrStore out;
  ErrorInfo *errors = nullptr;
  EXPECT_FALSE(parseHost(out, nullptr, &errors));
  EXPECT_EQ(errors->text->view(), u"host is missing");
  delete errors;
}

TEST(UrlHost, Ipv6ParserAndSerializer) {
  const HostCase cases[] = {
      {u"0:0:1:0:0:0:0:1", true, u"0:0:1::1", u""},
      {u"::1", true, u"::1", u""},
      {u"1::", true, u"1::", u""},
      {u"::", true, u"::", u""},
      {u"0:0:0:0:0:0:0:0", true, u"::", u""},
      {u"ABCD:0:0:2:0:0:3:4", true, u"abcd::2:0:0:3:4", u""}, // the first of two equal runs
      {u"1:0:0:2:0:0:0:3", true, u"1:0:0:2::3", u""},         // the longest run
      {u"1:0:2:3:4:5:6:7", true, u"1:0:2:3:4:5:6:7", u""},    // a single zero piece stays
      {u"1:2:3:4:5:6:7:8", true, u"1:2:3:4:5:6:7:8", u""},
      {u"0001:02:003::", true, u"1:2:3::", u""},
      {u"::ffff:1.2.3.4", true, u"::ffff:102:304", u""},
      {u"1:2:3:4:5:6:255.255.0.1", true, u"1:2:3:4:5:6:ffff:1", u""},
      {u":1", false, u"", u"IPv6 address starts with \":\" instead of \"::\""},
      {u"1:2:3:4:5:6:7:8:9", false, u"", u"IPv6 address has too many pieces"},
      {u"1::2::3", false, u"", u"IPv6 address has invalid ':' character"},
      {u"1:g::", false, u"", u"IPv6 address has invalid character"},
      {u"12345::", false, u"", u"IPv6 address has invalid character"},
      {u"::.1", false, u"", u"IPv6 address has invalid '.' character"},
      {u"1:2:3:4:5:6:7:1.2.3.4", false, u"", u"IPv6 address has invalid '.' character"},
      {u"1:", false, u"", u"IPv6 address has invalid ':' at end"},
      {u"::1.2.x.4", false, u"", u"IPv6 address has invalid character where ASCII digit expected"},
      {u"::1.2.3.", false, u"", u"IPv6 address has invalid character where ASCII digit expected"},
      {u"::1.2.3.4x", false, u"", u"IPv6 address has invalid character where ASCII digit expected"},
      {u"::1.02.3.4", false, u"", u"an IPv4 part of IPv6 address has a leading zero or is greater than 255"},
      {u"::1.256.3.4", false, u"", u"an IPv4 part of IPv6 address has a leading zero or is greater than 255"},
      {u"::1.2.3", false, u"", u"IPv4 part of IPv6 address does not have enough dots"},
      {u"::1.2.3.4.5", false, u"", u"parse error in IPv4 part of IPv6 address"},
      {u"1:2", false, u"", u"IPv6 address does not have 8 pieces"},
      {u"", false, u"", u"IPv6 address does not have 8 pieces"},
  };
  for (const HostCase &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::char_traits<char16_t>::length(c.input)));
    uint16_t pieces[8];
    ErrorInfo *errors = nullptr;
    EXPECT_EQ(parseIpv6Address(pieces, c.input, &errors), c.ok);
    EXPECT_EQ(errors ? std::u16string(errors->text->view()) : std::u16string(), c.message);
    delete errors;
    StrStore out(u"old");
    normalizeIpv6Address(out, c.input, 0);
    EXPECT_EQ(out.view(), c.out);
  }
  StrStore bracketed;
  normalizeIpv6Address(bracketed, u"0:0:1:0:0:0:0:1", 1);
  EXPECT_EQ(bracketed.view(), u"[0:0:1::1]");
}

TEST(UrlHost, AppendHost) {
  StrStore out(u"//");
  out.appendHost(StrStore(u"[0:0:1:0:0:0:0:1]"), true);
  EXPECT_EQ(out.view(), u"//[0:0:1::1]");
  out.appendHost(StrStore(u"::1"), false);
  EXPECT_EQ(out.view(), u"[::1]");
  out.appendHost(StrStore(u"example.com"), false);
  EXPECT_EQ(out.view(), u"example.com");
  out.appendHost(StrStore(u"[not:an:address]"), true);
  EXPECT_EQ(out.view(), u"example.com[not:an:address]");
  out.appendHost(out, true); // its own text
  EXPECT_EQ(out.view(), u"example.com[not:an:address]example.com[not:an:address]");
}

// ---------------------------------------------------------------------------------------------------------------
// Code point classes and percent-encoding

TEST(UrlCodePoints, PercentEncodeCodePoint) {
  struct Case {
    uint32_t codePoint;
    int flags;
    std::u16string out;
  };
  const Case cases[] = {
      {u'a', 0, u"a"},          {u' ', 0, u"%20"},        {u' ', 1, u" "},           {u'"', 0, u"%22"},
      {u'"', 1, u"\""},         {u'#', 0, u"%23"},        {u'<', 0, u"%3C"},         {u'>', 0, u"%3E"},
      {u'?', 0, u"%3F"},        {u'`', 0, u"%60"},        {u'{', 0, u"{"},           {0x1F, 1, u"%1F"},
      {0x7F, 1, u"%7F"},        {u'~', 1, u"~"},          {0xE9, 0, u"%C3%A9"},      {0x20AC, 1, u"%E2%82%AC"},
      {0x1F600, 0, u"%F0%9F%98%80"}, {0xD800, 0, u"%EF%BF%BD"},
  };
  for (const Case &c : cases) {
    StrStore out(u"x");
    percentEncodeCodePoint(c.codePoint, out, c.flags);
    EXPECT_EQ(out.view(), u"x" + c.out) << c.codePoint;
  }
  StrStore bytes;
  bytes.appendPercentByte(0).appendPercentByte(0xAB).appendPercentByte(0x7F);
  EXPECT_EQ(bytes.view(), u"%00%AB%7F");
}

TEST(UrlCodePoints, Classes) {
  for (char16_t c : std::u16string_view(u"!$&'()*+,-./:;=?@_~")) EXPECT_TRUE(isUrlCodePoint(c)) << int(c);
  for (char16_t c : std::u16string_view(u"aZ09 \"#%<>[\\]^`{|}\t")) EXPECT_FALSE(isUrlCodePoint(c)) << int(c);
  EXPECT_FALSE(isUrlCodePoint(0x9F));
  EXPECT_TRUE(isUrlCodePoint(0xA0));
  EXPECT_FALSE(isUrlCodePoint(0xD800));
  EXPECT_FALSE(isUrlCodePoint(0xFDD0));
  EXPECT_FALSE(isUrlCodePoint(0xFFFE));
  EXPECT_TRUE(isUrlCodePoint(0x10FFFD));
  EXPECT_FALSE(isUrlCodePoint(0x10FFFE));

  EXPECT_TRUE(hasOnlyUriCharacters(nullptr));
  EXPECT_TRUE(hasOnlyUriCharacters(u"http://a.b/c?d=[1]#e%20~"));
  EXPECT_FALSE(hasOnlyUriCharacters(u"a b"));
  EXPECT_FALSE(hasOnlyUriCharacters(u"é"));
  EXPECT_FALSE(hasOnlyUriCharacters(u"a<b"));

  const char16_t *yes[] = {u"http:", u"HTTPS://x", u"ftp:x", u"File:///", u"gopher:", u"ws:", u"WSS:"};
  for (const char16_t *t : yes) EXPECT_TRUE(StrStore(t).hasRelativeSchemePrefix());
  const char16_t *no[] = {u"http", u"mailto:", u"httpx:", u" http:", u"", u"w:"};
  for (const char16_t *t : no) EXPECT_FALSE(StrStore(t).hasRelativeSchemePrefix());
}

// ---------------------------------------------------------------------------------------------------------------
// Hostile input: random and mutated addresses, short and long, with and without a base. Whatever parses serializes
// to an address that parses again, without base, to the same text.

// Parses the serialized form again and compares; an empty text when it reads back the same.
std::u16string roundTripDifference(const UrlRecord &url) {
  StrStore first;
  int32_t status = 0;
  url.serialize(first, 0, &status);
  if (status != 0) return u"";
  UrlRecord again;
  if (!again.parse(first.c_str(), nullptr)) return u"does not parse again: " + std::u16string(first.view());
  StrStore second;
  again.serialize(second, 0, nullptr);
  if (second.view() == first.view()) return u"";
  return std::u16string(first.view()) + u" reads back as " + std::u16string(second.view());
}

TEST(UrlRecord, RandomAndMutatedAddressesReadBackAsSerialized) {
  const std::u16string seeds[] = {
      u"http://user:pw@example.com:8080/a/b/../c?q=1#f", u"https://[::ffff:1.2.3.4]:443/x",
      u"file:///C:/dir/f.html", u"C:\\dir\\f.html", u"\\\\srv\\share\\f", u"c:\t\\x%41", u"mailto:a@b?subject=x y",
      u"//h/%2e%2E/./x", u"bücher.de/ü?é#😀", u"data:text/plain,x", u"file://h/%43%7C/x",
  };
  const char16_t alphabet[] = u":/\\?#@[]%.2e0aZC| \t\n<>\"|é\xD800\xDC00\U0001F600";
  std::mt19937 random(20240611);
  UrlRecord base;
  ASSERT_TRUE(base.parse(u"http://base.example/p/q?r#s", nullptr));
  UrlRecord fileBase;
  ASSERT_TRUE(fileBase.parse(u"file:///home/ann/x.html", nullptr));
  const UrlRecord *bases[] = {nullptr, &base, &fileBase};
  UrlRecord url;
  int parsed = 0;
  for (int round = 0; round < 4000; ++round) {
    std::u16string input = seeds[random() % std::size(seeds)];
    const bool long_ = round % 50 == 0; // now and then a long address: many edits, many repeats of one part
    const int edits = long_ ? 2000 : 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      size_t at = input.empty() ? 0 : random() % (input.size() + 1);
      char16_t c = alphabet[random() % (std::size(alphabet) - 1)];
      switch (random() % (long_ ? 2 : 3)) {
      case 0: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), c); break;
      case 1:
        if (at < input.size()) input[at] = c;
        break;
      default:
        if (at < input.size()) input.erase(at, 1);
        break;
      }
    }
    if (round % 10 == 5) { // now and then an unstructured text
      input.clear();
      for (size_t n = random() % 40; n > 0; --n) input.push_back(static_cast<char16_t>(1 + random() % 0xFFFF));
    }
    const std::string trace = u16::toUtf8(input);
    SCOPED_TRACE(trace);
    if (url.parse(input.c_str(), bases[round % 3])) {
      ++parsed;
      EXPECT_EQ(roundTripDifference(url), u"");
    }
    url.shrinkToFit();
  }
  EXPECT_GT(parsed, 1000);
}

} // namespace
