// The open elements a start tag ends before it is added, by its element name written in any case: the rule of a name
// is found once and kept with the name's count entry in the structure, so later tags of the name, in another case
// too, must take the same rule as the first.
#include "engine/markup/check_fixture.h"

namespace {

constexpr const char *vocabulary = "category Test\n  active yes\n@category Test\ntag html\n  end optional\ntag head\n"
                                   "  end optional\ntag body\n  end optional\ntag title\ntag p\n  end optional\n"
                                   "tag div\ntag span\ntag ul\ntag li\n  end optional\n";

class ImpliedStartRules : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration(vocabulary);
  }

  // The structure listing of a document.
  std::u16string listingOf(std::u16string_view document) {
    check(document, [this](int64_t made) { api.setInteger(made, 5005, 0x8000); });
    std::u16string out;
    const int64_t count = api.getIntegerEZ(result, 6004);
    for (int64_t i = 0; i < count; ++i) {
      const char16_t *line = api.getString2(result, 12002, i);
      out += line ? line : u"";
      out += u"\n";
    }
    return out;
  }
};

TEST_F(ImpliedStartRules, EveryTagOfANameTakesItsRuleInAnyCase) {
  struct Case {
    const char16_t *document;
    const char16_t *listing; // with names in lower case
  };
  const Case cases[] = {
      // A div ends the open paragraph, each time and in each case.
      {u"<body><p>a<div>b</div><P>c<DIV>d</DIV><p>e<Div>f</Div></body>",
       u"<body>\n| <p> </p>\n| <div> </div>\n| <p> </p>\n| <div> </div>\n| <p> </p>\n| <div> </div>\n</body>\n"},
      // A list item ends the open one; a span ends nothing.
      {u"<body><ul><LI>a<li>b<Li><span>c</span><SPAN>d</SPAN></ul></body>",
       u"<body>\n| <ul>\n| | <li> </li>\n| | <li> </li>\n| | <li>\n| | | <span> </span>\n| | | <span> </span>\n"
       u"| | </li>\n| </ul>\n</body>\n"},
      // A body inside a paragraph ends nothing; the paragraph in it is ended by the div.
      {u"<p>a<BODY><P>b<DIV>c</DIV>", u"<p>\n| <body>\n| | <p> </p>\n| | <div> </div>\n| </body>\n</p>\n"},
  };
  for (const Case &c : cases) {
    std::u16string folded = listingOf(c.document);
    for (char16_t &unit : folded) unit = u16::toLower(unit);
    EXPECT_EQ(folded, c.listing) << u16::toUtf8(c.document) << "\n" << u16::toUtf8(folded);
  }
}

} // namespace
