// The AMP HTML checks (runProgram 120 to 123) in validation runs: a small configuration marks a document as AMP
// HTML when its html element has the amp attribute, runs the element checks in the tag programs, the layout check in
// the layout attribute's program and the structure check at the end of validation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Appended to the header in SetUp. Each amp- tag runs 120 and then 121, while img and frame run
// 120 alone. The bogus attribute also runs 120, but from an attribute program, so the message is
// about the attribute and not the tag. The script program collects custom-element values in
// $ampstuff.customelements, which decides whether a component's script counts as present. The
// layout program turns the result of 122 into a message such as "layout 2", which is how a test
// can read that variable.
const std::string elements =
    "category Test\n  active yes\n@category Test\n"
    "tag html\n  end optional\n  attributes amp\n"
    "tag head\n  end optional\ntag body\n  end optional\ntag div\n  attributes bogus\n"
    "tag img\n  end none\n  attributes src\n  start-program <<END\nrunProgram(120);\nEND\n"
    "tag frame\n  end none\n  start-program <<END\nrunProgram(120);\nEND\n"
    "tag style\n  raw-text yes\n  attributes amp-keyframes\n  start-program <<END\nrunProgram(21);\nEND\n"
    "tag script\n  raw-text yes\n  attributes custom-element\n"
    "  start-program <<END\nif (hasAtt('custom-element')) {\n"
    "  $ampstuff.customelements[] = getAttValue('custom-element');\n}\nEND\n"
    "tag amp-img\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "tag amp-list\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "tag amp-audio\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "tag amp-soundcloud\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "tag amp-foo\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "tag amp-state\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "tag amp-carousel\n  attributes layout\n  start-program <<END\nrunProgram(120, 121);\nEND\n"
    "attribute bogus\n  program <<END\nrunProgram(120);\nEND\n"
    "attribute amp\nattribute src\nattribute amp-keyframes\nattribute custom-element\n"
    "attribute layout\n  program <<END\nrunProgram(122);\nMessage(1, 32, 'layout ' + $runprogram122layouttype);\nEND\n";

// Gives each test a freshly set up configuration, and narrows the messages of a run to those the
// AMP tests assert on.
class AmpChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    // With this bit clear a missing script is reported under id 2019111400.
    // MissingComponentScripts sets the bit for one run to get the longer text of 2019111302.
    api.setFlag(configuration, 1001, 0x200, 0);
    // The html function sets the AMP mark only when the amp attribute is there, so a document
    // without it starts as non-AMP. $headtagcount is set by the head start tag, so during the run
    // it tells whether head has been reached yet. 123 runs from end-validation, after the tags.
    useConfiguration("config\n  version checks test\n  end-validation <<END\nrunProgram(123);\nEND\n"
                     "  functions <<END\n"
                     "function onStartTag_html() { if (hasAtt('amp')) { setValueInt(3, 0x1040000); } }\n"
                     "function onStartTag_head() { $headtagcount = 1; }\nEND\n" +
                     elements);
  }

  // The messages of the AMP category and the layout answers.
  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    // The rfind call with position 0 is a prefix test. The snippet notice is let through by its
    // id, whatever its category. An empty result therefore means none of these three kinds, not
    // that the run gave no messages at all.
    for (const Msg &m : check(document))
      if (m.category == u"AMP HTML" || m.text.rfind(u"layout ", 0) == 0 || m.id == 2016071904) out.push_back(m);
    return out;
  }
};

constexpr const char16_t *ampHead = u"<html amp><head></head><body>\n";

// img has its own id and names a replacement; frame gets the general text.
TEST_F(AmpChecks, ProhibitedTags) {
  // IMG is in capitals because the message repeats the tag name as the document writes it.
  auto messages = found(std::u16string(ampHead) + u"<IMG src=\"a.png\"><frame></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2016072702, 2, -1, -1,
                                                u"The <IMG> tag is prohibited in AMP HTML documents. Use \"amp-img\" "
                                                u"instead."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, -1, -1,
                                                u"The <frame> tag is prohibited in AMP HTML documents."}))
      << markuptest::describe(messages);
  // An attribute program: the attribute, without an id unless global flag word 26000 has bit 0x2000.
  messages = found(std::u16string(ampHead) + u"<div bogus=\"1\"></div></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, -1, -1,
                                                u"The \"bogus\" attribute may not appear here in AMP HTML "
                                                u"documents."}))
      << markuptest::describe(messages);
  // Not an AMP document: nothing.
  EXPECT_TRUE(found(u"<html><body><img src=\"a.png\"></body></html>").empty());
}

TEST_F(AmpChecks, SnippetTurnsOnTheAmpChecks) {
  // No html start tag is written, so the first amp-img is what turns the checks on. The img must
  // come after it to be reported. The second amp-img shows that the notice is given once.
  const auto messages = found(u"<amp-img layout=\"fixed\"></amp-img><amp-img></amp-img><img src=\"a.png\">");
  EXPECT_EQ(markuptest::countMessages(messages, {4, 2016071904, -1, -1, -1,
                                                 u"[Info] The <amp-img> tag was used so assuming this document is a "
                                                 u"snippet from an AMP HTML document."}),
            1u)
      << markuptest::describe(messages);
  // 120 now runs, and 123 at the end finds no html element.
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2016072702, -1, -1, -1, {}})) << markuptest::describe(messages);
  // With a written html element not marked as AMP: the error at every AMP tag, and the document stays non-AMP.
  const auto marked = found(u"<html><body><amp-img></amp-img><amp-img></amp-img><img src=\"a.png\"></body></html>");
  // Unlike the snippet notice, this error repeats: two amp-img tags give two errors.
  EXPECT_EQ(markuptest::countMessages(marked, {1, -1, -1, -1, -1, u"The <amp-img> AMP HTML tag was used but"}), 2u)
      << markuptest::describe(marked);
  // The img follows both AMP tags and still goes unreported, which shows that they did not switch
  // the document to AMP.
  EXPECT_FALSE(markuptest::hasMessage(marked, {-1, 2016072702, -1, -1, -1, {}}));
}

TEST_F(AmpChecks, MissingComponentScripts) {
  std::u16string document = ampHead;
  for (int i = 0; i < 4; ++i) document += u"<amp-list></amp-list>\n";
  auto messages = found(document + u"</body></html>");
  // Four elements give three messages, since the message stops after its third use.
  ASSERT_EQ(markuptest::countMessages(messages, {1, 2019111400, -1, -1, -1, {}}), 3u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2019111400, 4, -1, -1,
                 u"The required script that allows the use of \"amp-list\" elements in AMP documents was not used in "
                 u"the <head> section. Visit https://amp.dev/documentation/components/amp-list/ for more "
                 u"information. This message is displayed up to 3 times."}))
      << markuptest::describe(messages);
  // amp-state needs amp-bind: declared, nothing; missing, the message names amp-state.
  messages = found(u"<html amp><head><script custom-element=\"amp-bind\"></script></head><body><amp-state>"
                   u"</amp-state></body></html>");
  // The script start program has already stored "amp-bind" when amp-state is reached, and that
  // entry satisfies the check. This case has its own id, 2019111505.
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2019111505, -1, -1, -1, {}})) << markuptest::describe(messages);
  messages = found(std::u16string(ampHead) + u"<amp-state></amp-state></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2019111505, -1, -1, -1,
                                                u"The required script that allows the use of \"amp-state\""}));
  // Before the head start tag: no message.
  EXPECT_FALSE(markuptest::hasMessage(found(u"<html amp><amp-list></amp-list></html>"),
                                      {-1, 2019111400, -1, -1, -1, {}}));
  // With extended information: the example script (two for amp-carousel).
  api.setFlag(configuration, 1001, 0x200, 1);
  // The flag is set for this run only and cleared again straight after it.
  messages = found(std::u16string(ampHead) + u"<amp-carousel></amp-carousel></body></html>");
  api.setFlag(configuration, 1001, 0x200, 0);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2019111302, -1, -1, -1,
                 u"The required script that allows the use of \"amp-carousel\" elements in AMP documents was not "
                 u"used in the <head> section. Example of the missing required script: <script async "
                 u"custom-element=\"amp-carousel\" src=\"https://cdn.ampproject.org/v0/amp-carousel-0.1.js\"></script> "
                 u"OR <script async custom-element=\"amp-carousel\" "
                 u"src=\"https://cdn.ampproject.org/v0/amp-carousel-0.2.js\"></script>. Visit"}))
      << markuptest::describe(messages);
}

// Covers the value 122 computes and the error text for values an element does not allow.
TEST_F(AmpChecks, Layouts) {
  struct Case {
    const char16_t *element;
    const char16_t *message; // empty: none
    const char16_t *layout;  // the layout answer
  };
  // FIXED gives 2 just as fixed does, so case is ignored. The answer depends on the value and not
  // on the element: container is refused for amp-audio and still answers 6. An unknown value
  // answers 0. With one allowed value the message switches to the singular wording.
  const Case cases[] = {
      {u"<amp-img layout=\"FIXED\">", u"", u"layout 2"},
      {u"<amp-audio layout=\"container\">",
       u"The value \"container\" is invalid. The allowed values for the \"layout\" attribute for the <amp-audio> "
       u"element are: \"fixed\", \"fixed-height\", and \"nodisplay\".",
       u"layout 6"},
      {u"<amp-soundcloud layout=\"fixed\">",
       u"The value \"fixed\" is invalid. The allowed value for the \"layout\" attribute for the <amp-soundcloud> "
       u"element is: \"fixed-height\".",
       u"layout 2"},
      {u"<amp-foo layout=\"bogus\">",
       u"The value \"bogus\" is invalid. The allowed values for the \"layout\" attribute for the <amp-foo> element "
       u"are: \"fixed\", \"fixed-height\", \"responsive\", \"fill\", \"container\", \"nodisplay\", and "
       u"\"flex-item\".",
       u"layout 0"},
  };
  for (const Case &c : cases) {
    const auto messages = found(std::u16string(ampHead) + c.element + u"</body></html>");
    EXPECT_TRUE(markuptest::hasMessage(messages, {3, -1, -1, -1, -1, c.layout})) << markuptest::describe(messages);
    // The layout answer is in the same list, so the errors are picked out by their text before
    // counting.
    const auto errors = markuptest::containing(messages, u"is invalid");
    if (c.message[0] == 0) {
      EXPECT_TRUE(errors.empty()) << markuptest::describe(messages);
    } else {
      // ASSERT and not EXPECT, because errors[0] is read next. A failure here leaves the test and
      // skips the remaining cases.
      ASSERT_EQ(errors.size(), 1u) << markuptest::describe(messages);
      // Compares the whole text, so a missing or extra allowed value fails; several other tests
      // match only the start of a message.
      EXPECT_EQ(errors[0].text, c.message);
      EXPECT_EQ(errors[0].line, 2);
    }
  }
}

TEST_F(AmpChecks, HeadBodyAndKeyframes) {
  // The head tag is left out and body is written, so 2016072700 is expected and 2016072701 is not.
  auto messages = found(u"<html amp><body><div></div></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2016072700, -1, -1, -1, u"The <head> tag is required"}))
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2016072701, -1, -1, -1, {}}));
  messages = found(std::u16string(ampHead) + u"<style amp-keyframes>a{}</style>\n<div></div></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2019112001, 2, -1, -1,
                                                u"The <style> tag with \"amp-keyframes\" must be the last child of "
                                                u"<body>. Visit https://amp.dev/documentation/"}))
      << markuptest::describe(messages);
  // The newline and the comment after the style do not count as later children, so it is still
  // last.
  messages = found(std::u16string(ampHead) + u"<div></div><style amp-keyframes>a{}</style>\n<!-- c --></body></html>");
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2019112001, -1, -1, -1, {}})) << markuptest::describe(messages);
}

} // namespace
