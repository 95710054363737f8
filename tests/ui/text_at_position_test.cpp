#include "ui/text_at_position.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextAtPosition, Scanners) {
  enum Scanner { url, colour, word };
  struct Case {
    Scanner scanner;
    const char16_t *text;
    int64_t position;
    bool found;
    const char16_t *out; // the colour or word found
  };
  const Case cases[] = {
      {url, u"see https://a.example/x?y=1 now", 4, true, nullptr},
      {url, u"see https://a.example/x?y=1 now", 17, true, nullptr},
      {url, u"see https://a.example/x?y=1 now", 26, true, nullptr},
      {url, u"see https://a.example/x?y=1 now", 2, false, nullptr},
      {url, u"see https://a.example/x?y=1 now", 3, false, nullptr},
      {url, u"see https://a.example/x?y=1 now", 27, false, nullptr},
      {url, u"<a href=\"//b.example/p\">", 14, true, nullptr},
      {url, u"<a href=//b.example/p>", 12, false, nullptr},
      {url, u"HTTP:x", 0, true, nullptr},
      {url, u"abc", 3, false, nullptr},
      {colour, u"color: #abc;", 9, true, u"#AABBCC"},
      {colour, u"#aabbcc80", 3, true, u"#aabbcc"},
      {colour, u"#aBc8", 1, true, u"#aBc"},
      {colour, u"#AaBbCc", 6, true, u"#AaBbCc"},
      {colour, u"#abcde", 2, false, nullptr},
      {colour, u"#abc", 0, false, nullptr},
      {colour, u"abc", 1, false, nullptr},
      {word, u"ab cd", 1, true, u"ab"},
      {word, u"ab cd", 2, false, nullptr},
      {word, u"ab cd", 4, true, u"cd"},
      {word, u"ab cd", 5, false, nullptr},
  };
  for (const Case &c : cases) {
    const StrStore text(c.text);
    StrStore out;
    bool found = false;
    switch (c.scanner) {
    case url: found = ui::isUrlAt(c.position, text); break;
    case colour: found = ui::scanHexColorAt(c.position, text, &out); break;
    case word: found = ui::getWordAt(c.position, text, &out); break;
    }
    const std::u16string shown(c.text);
    EXPECT_EQ(found, c.found) << std::string(shown.begin(), shown.end()) << " at " << c.position;
    if (found && c.out) {
      EXPECT_EQ(out.view(), std::u16string_view(c.out)) << c.position;
    }
  }
  EXPECT_TRUE(ui::scanHexColorAt(2, StrStore(u"#abc"), nullptr));
}

} // namespace
