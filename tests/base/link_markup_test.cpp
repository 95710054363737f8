// Link elements for message texts and the address inside a script link.
#include "base/link_markup.h"
#include "base/str_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

TEST(LinkMarkup, AppendLinkMarkup) {
  struct Case {
    const char16_t *target;
    const char16_t *attributes;
    int flags;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {u"http://example.org/a", nullptr, 0, u"http://example.org/a"},
      {u"http://example.org/a", nullptr, 1, u"see http://example.org/a"},
      {u"http://example.org/a", nullptr, 2, u"<a href=\"http://example.org/a\">http://example.org/a</a>"},
      {u"http://example.org/a", u"class=\"x\"", 2 | 1,
       u"see <a class=\"x\" href=\"http://example.org/a\">http://example.org/a</a>"},
      {u"C:\\my site\\a b.htm", nullptr, 2,
       u"<a href=\"file:///C:/my%20site/a%20b.htm\">C:\\my site\\a b.htm</a>"},
      {u"dir\\a b.htm", nullptr, 2, u"<a href=\"dir\\a b.htm\">dir\\a b.htm</a>"},
  };
  for (const Case &c : cases) {
    StrStore out(u"see ");
    EXPECT_EQ(text(appendLinkMarkup(StrStore(c.target), out, c.attributes, c.flags)), c.expected);
  }
}

TEST(LinkMarkup, ExtractJavaScriptLink) {
  struct Case {
    const char16_t *text;
    int flags;
    bool found;
    const char16_t *expected; // the out text when found
  };
  const std::vector<Case> cases = {
      {u"  JavaScript:OpenWindow('help.htm', 300)", 1, true, u"help.htm"},
      {u"javascript:void(openWindow(\"a.htm\"))", 1, true, u"a.htm"},
      {u"javascript:openwindow('x')", 1, true, u""}, // a one-unit argument empties out
      {u"javascript:openwindow('')", 1, true, u""},
      {u"javascript:other('x.htm')", 1, false, nullptr},
      {u"javascript:openwindow(x.htm)", 1, false, nullptr},
      {u"javascript:openwindow('x.htm\")", 1, false, nullptr},
      {u"javascript:openwindow 'x.htm'", 1, false, nullptr},
      {u"linkPage(\"page2.htm\")", 2, true, u"page2.htm"},
      {u"linkpage(\"page2.htm\")", 1, false, nullptr}, // flag 1 wants javascript
      {u"linkpage(\"page2.htm\")", 0, false, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::u16string_view(c.text).size()));
    StrStore out(u"old");
    StrStore *result = extractJavaScriptLink(c.text, out, c.flags);
    if (c.found) {
      EXPECT_EQ(result, &out);
      EXPECT_EQ(text(out), c.expected);
    } else {
      EXPECT_EQ(result, nullptr);
      EXPECT_EQ(text(out), u"old");
    }
  }
}

} // namespace
