// The content of an unknown custom element is checked as transparent content when its end tag closes it, unless the
// configuration's onEndTagUnknownCustomElement program clears bit 0x1 of "oetuce_flags".
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class CustomElementContent : public markuptest::MarkupCheck {
protected:
  std::vector<Msg> run(const std::string &functions) {
    useConfiguration("config\n  version markup test\n  functions <<END\n" + functions +
                     "\nEND\ncategory Test\n  active yes\n@category Test\ntag html\n  end optional\ntag body\n"
                     "  end optional\ntag head\n  end optional\ntag span\ntag div\n");
    return check(u"<!DOCTYPE html>\n<span>a <my-widget><div>b</div></my-widget></span>");
  }
};

TEST_F(CustomElementContent, TransparentContentIsCheckedUnlessTheProgramSaysNo) {
  const std::u16string text = u"The <div> element cannot be used here (in <my-widget> which is in <span>).";
  struct Case {
    const char *functions;
    size_t reports;
  };
  const Case cases[] = {
      {"function unrelated() { }", 1},                                      // no program: checked
      {"function onEndTagUnknownCustomElement() { }", 1},                   // bit 0x1 left set
      {"function onEndTagUnknownCustomElement() { $oetuce_flags = 0; }", 0}, // cleared
      {"function onEndTagUnknownCustomElement() { $oetuce_flags = '3'; }", 1}, // a decimal text
      {"function onEndTagUnknownCustomElement() { $oetuce_flags = array(); }", 0}, // asks for nothing
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.functions);
    const std::vector<Msg> messages = run(c.functions);
    const std::vector<Msg> found = markuptest::containing(messages, text);
    ASSERT_EQ(found.size(), c.reports) << markuptest::describe(messages);
    if (c.reports) {
      EXPECT_EQ(found[0].type, 1);
      EXPECT_EQ(found[0].line, 2);
    }
  }
}

} // namespace
