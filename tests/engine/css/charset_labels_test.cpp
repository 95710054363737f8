// The labels of the Encoding Standard (latin1, cp1252, ...) are known charset names in @charset and in the XML
// declaration, as the decoder reads them, through the engine library with the default configuration; a name that
// is no label is still unknown.
#include <gtest/gtest.h>

#include "engine/css/css_check_fixture.h"

namespace {

class CharsetLabels : public csstest::SheetMessages {};

TEST_F(CharsetLabels, EncodingStandardLabelsAreKnownCharsets) {
  constexpr int64_t unknownCharset = 2026012947, notUtf8 = 2022121400, unknownEncoding = 2011021500;
  for (const char16_t *label : {u"latin1", u"cp1252", u"x-cp1252", u"LATIN1"}) {
    const std::u16string name(label);
    const auto sheet = this->sheet(u"@charset \"" + name + u"\";\na { color: red }");
    EXPECT_FALSE(markuptest::hasMessage(sheet, {1, unknownCharset, -1, -1, -1})) << markuptest::describe(sheet);
    EXPECT_TRUE(markuptest::hasMessage(sheet, {2, notUtf8, -1, -1, -1})) << markuptest::describe(sheet);
    const auto page = check(u"<?xml version=\"1.0\" encoding=\"" + name +
                            u"\"?>\n<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\"><head>"
                            u"<title>t</title></head><body><p>x</p></body></html>");
    EXPECT_FALSE(markuptest::hasMessage(page, {1, unknownEncoding, -1, -1, -1})) << markuptest::describe(page);
  }
  const auto sheet = this->sheet(u"@charset \"latin-9\";\na { color: red }");
  EXPECT_TRUE(markuptest::hasMessage(
      sheet, {1, unknownCharset, 1, 10, -1, u"@charset appears to specify an invalid or unknown charset named \"latin-9\"."}))
      << markuptest::describe(sheet);
  const auto page = check(u"<?xml version=\"1.0\" encoding=\"latin-9\"?>\n<!DOCTYPE html>\n<html "
                          u"xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\"><head><title>t</title></head><body>"
                          u"<p>x</p></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(page, {1, unknownEncoding, -1, -1, -1})) << markuptest::describe(page);
}

} // namespace
