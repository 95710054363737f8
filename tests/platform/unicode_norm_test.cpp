#include "platform/unicode_norm.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeNorm, Forms) {
  using unicode::NormForm;
  struct Case {
    std::u16string text;
    NormForm form;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"e\u0301", NormForm::nfc, u"\u00E9"},     {u"\u00E9", NormForm::nfd, u"e\u0301"},
      {u"\uFB01", NormForm::nfc, u"\uFB01"},      {u"\uFB01", NormForm::nfkc, u"fi"},
      {u"\u1E9B\u0323", NormForm::nfkd, u"s\u0323\u0307"}, {u"", NormForm::nfc, u""},
      // Decomposition grows the text beyond its own length: the output is resized on the way.
      {std::u16string(300, u'\u00C5'), NormForm::nfd, [] {
         std::u16string s;
         for (int i = 0; i < 300; ++i) s += u"A\u030A";
         return s;
       }()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::u16string out = u"previous";
    EXPECT_TRUE(unicode::normalize(c.text, c.form, out));
    EXPECT_EQ(out, c.expected);
  }
}

TEST(UnicodeNorm, UnknownForm) {
  std::u16string out = u"previous";
  EXPECT_FALSE(unicode::normalize(u"abc", static_cast<unicode::NormForm>(3), out));
  EXPECT_EQ(out, u"");
}

} // namespace
