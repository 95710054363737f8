// A "{{ ... }}" template in a tag counts as server-side code, and an id value that holds one is not checked, through
// the library with the default configuration: the template is found wherever its marks stand in the tag's text and
// in the value (at their start and end, at every offset of the first blocks of eight and sixteen units and after
// them), and split or reversed marks are no template. Each case is a document of its own, so that no earlier tag of
// it has counted a template already.
#include "engine/markup/check_fixture.h"

#include <string>
#include <vector>

namespace {

using markuptest::Msg;

class TemplateMarks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }
  // The messages of line 4: the p whose id value is value.
  std::vector<Msg> idMessages(const std::u16string &value) {
    const std::u16string document =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        u"<head><title>t</title></head><body>\n<p id=\"" +
        value + u"\">x</p>\n</body></html>";
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line == 4) out.push_back(m);
    return out;
  }
};

struct MarksCase {
  std::u16string value;
  bool isTemplate;
};

TEST_F(TemplateMarks, FoundWhereverTheMarksStand) {
  // "a b" is no id: a value without a template gets a message.
  const MarksCase cases[] = {
      {u"a b", false},        {u"{{a b}}", true},    {u"{{}}a b", true},    {u"a b{{}}", true},
      {u"{{{a b}}}", true},   {u"{ {a b} }", false}, {u"{{a b} }", false},  {u"{ {a b}}", false},
      {u"{{a b}", false},     {u"{a b}}", false},    {u"}}a b{{", false},   {u"{a{b}a}b", false},
      {u"a b}}{{", false},    {u"a b{", false},      {u"}a b", false},      {u"a b {{", false},
  };
  for (const MarksCase &c : cases) {
    SCOPED_TRACE(markuptest::describe({Msg(0, 0, 0, 0, 0, c.value)}));
    const std::vector<Msg> messages = idMessages(c.value);
    EXPECT_EQ(messages.empty(), c.isTemplate) << markuptest::describe(messages);
  }
}

TEST_F(TemplateMarks, FoundAtEveryOffset) {
  for (size_t k = 0; k <= 20; ++k) {
    const std::u16string filler(k, u'x');
    const MarksCase cases[] = {
        {filler + u"{{a b}}", true}, {u"a b" + filler + u"{{}}", true},
        {filler + u"{ {a b}}", false}, {u"a b" + filler + u"{{}", false}};
    for (const MarksCase &c : cases) {
      SCOPED_TRACE(markuptest::describe({Msg(0, 0, 0, 0, 0, c.value)}));
      const std::vector<Msg> messages = idMessages(c.value);
      EXPECT_EQ(messages.empty(), c.isTemplate) << markuptest::describe(messages);
    }
  }
}

} // namespace
