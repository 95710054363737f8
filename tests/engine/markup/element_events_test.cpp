// The per-element event programs of start and end tags (onStartTagPre_, onEndTagPre_ and onEndTag_ followed by the
// element name) through the engine: each fires for its element only, and a later check with other programs sees
// exactly the programs of its own configuration.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char *vocabulary = "category Test\n  active yes\n@category Test\ntag html\ntag body\ntag div\ntag p\n"
                                   "  end optional\ntag span\n";

class ElementEvents : public markuptest::MarkupCheck {
protected:
  // The vocabulary with the given functions (none when empty).
  void useFunctions(const std::string &functions) {
    if (functions.empty()) {
      useConfiguration(vocabulary);
      return;
    }
    useConfiguration(std::string("config\n  version markup test\n  functions <<END\n") + functions + "\nEND\n" +
                     vocabulary);
  }
};

TEST_F(ElementEvents, EachCheckRunsThePerElementProgramsOfItsOwnConfiguration) {
  const std::string startPre = "function onStartTagPre_div() {\n  Message(1, 32, \"before div\");\n}";
  const std::string endPre = "function onEndTagPre_span() {\n  Message(1, 32, \"before /span\");\n}";
  const std::string endTag = "function onEndTag_p() {\n  Message(1, 32, \"after /p\");\n}";
  struct EventCase {
    std::string functions;
    size_t beforeDiv, beforeSpanEnd, afterParagraphEnd;
  };
  // Programs appear, go and come back between checks: what one check found out about the programs must not carry
  // over to the next.
  const EventCase cases[] = {
      {startPre, 1, 0, 0},
      {"", 0, 0, 0},
      {endPre + "\n" + endTag, 0, 1, 1},
      {startPre + "\n" + endTag, 1, 0, 1},
      {endPre, 0, 1, 0},
      {startPre + "\n" + endPre + "\n" + endTag, 1, 1, 1},
  };
  for (const EventCase &c : cases) {
    useFunctions(c.functions);
    const std::vector<Msg> messages = check(u"<div><p>a</p><span>b</span></div>");
    const std::string described = c.functions + "\n" + markuptest::describe(messages);
    EXPECT_EQ(markuptest::containing(messages, u"before div").size(), c.beforeDiv) << described;
    EXPECT_EQ(markuptest::containing(messages, u"before /span").size(), c.beforeSpanEnd) << described;
    EXPECT_EQ(markuptest::containing(messages, u"after /p").size(), c.afterParagraphEnd) << described;
  }
}

// A program may change the run's options while the document is checked: what it turns on holds for the tokens after
// it (here the normalization check of texts, turned on by the end of the first paragraph).
TEST_F(ElementEvents, AnOptionTurnedOnByAProgramHoldsForTheLaterTexts) {
  useFunctions("function onEndTag_p() {\n  setFlag(9, 0x80, 1);\n}");
  api.setFlag(configuration, 1021, 0x80, 0);
  const std::vector<Msg> messages = check(u"<div><p>cafe\u0301</p><span>cafe\u0301</span></div>");
  const std::vector<Msg> found = markuptest::containing(messages, u"This text is not in Unicode Normalization Form C");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_GT(found[0].column, 17) << markuptest::describe(messages); // the span's text, not the paragraph's
}

} // namespace
