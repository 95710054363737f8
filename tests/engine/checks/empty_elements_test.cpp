// Elements that normally hold text but hold none (runProgram 38), run by the end-of-validation program of a small
// configuration over parsed documents.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Runs program 38 over small pages and compares the empty-element messages it gives with fixed
// counts, lines and texts. The first fixture builds a small configuration from the list below, in
// which program 38 runs once the document has been read. The second fixture takes the default
// configuration instead and looks at how spans and headings are named in the messages. In both, a
// found() helper runs the check and drops unrelated messages, so that a test can compare the total
// number. Most messages have a display limit, and the pages are laid out so that line numbers show
// which element was dropped.
constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag html\ntag head\ntag body\ntag p\n  attributes class id\ntag span\n  attributes class id\ntag h2\n  attributes class id\n"
    "tag em\ntag b\ntag output\ntag meter\ntag svg\ntag img\n  end none\n  attributes src alt\n"
    "attribute class\nattribute id\nattribute src\nattribute alt\n";

class EmptyElements : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    // The lines after this one work on members that come from the base class, so its set-up runs
    // before them.
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    // Only h2 and span have a start-tag function, which runs program 21. Program 38 stands in the
    // end-validation part because an element can be judged empty only after its content has been
    // read. The tag and attribute list is appended last, after the END that closes the program
    // text.
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_h2() { runProgram(21); }\n"
                     "function onStartTag_span() { runProgram(21); }\nEND\n"
                     "  end-validation <<END\nrunProgram(38);\nEND\n" +
                     std::string(elements));
  }

  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    // Messages without a line and those of type 3 are left out. The tests compare the size of the
    // result, so a notice on the document as a whole would break their counts.
    for (const Msg &m : check(document))
      if (m.line > 0 && m.type != 3) out.push_back(m);
    return out;
  }

  // Puts each copy on a line of its own. After the opening line "<html><body>" copy n therefore
  // stands on line n + 1, which the line checks of the tests rely on.
  static std::u16string repeated(std::u16string_view piece, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text.append(piece).append(u"\n");
    return text;
  }
};

TEST_F(EmptyElements, EmptyParagraphsUpToTheLimit) {
  const auto messages = found(u"<html><body>\n" + repeated(u"<p></p>", 11) + u"<p><img src=\"x\" alt=\"\"></p>\n" +
                              u"<p>text</p></body></html>");
  ASSERT_EQ(messages.size(), 10u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2006050401, 2, -1, -1,
                 u"This <p> element is empty. Consider removing this element if it's not needed. To add margin "
                 u"space, use the \"margin\" CSS properties. This message is displayed up to 10 times."}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages.back().line, 11);
}

TEST_F(EmptyElements, HeadingNamesItsIdentifiers) {
  const auto messages = found(u"<html><body>\n<h2 class=\"x\"></h2>\n<h2><b>a</b></h2></body></html>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2006050402, 2, -1, -1, u"This \"h2\" heading element (with class=\"x\") contains no detectable text."}))
      << markuptest::describe(messages);
}

// Text is judged by its decoded units: references to white space give none, other references and a bare "&" do.
TEST_F(EmptyElements, TextIsReadDecoded) {
  struct Case {
    const char16_t *heading;
    bool reported;
  };
  // The references &#32;, &#x9; and &#10; decode to space, tab and line feed, so a heading made of
  // them counts as empty. The unknown reference &bogus stays as text and counts as content. Text
  // in child elements is judged in the same way: &#65; inside b is the letter A and fills the
  // heading, while &#32; inside b does not.
  const Case cases[] = {
      {u"<h2>&#32;</h2>", true},      {u"<h2> &#32;\n&#x9;&#10; </h2>", true}, {u"<h2>  </h2>", true},
      {u"<h2>&amp;</h2>", false},     {u"<h2> &#32;x</h2>", false},             {u"<h2>x&#32;</h2>", false},
      {u"<h2> &bogus</h2>", false},   {u"<h2>& </h2>", false},                  {u"<h2> &#32;<b>&#65;</b></h2>", false},
      {u"<h2><b> &#32;</b>&#32;</h2>", true},
  };
  for (const Case &c : cases) {
    // Each UTF-16 unit is narrowed to one char, which keeps the label readable because the
    // snippets are ASCII.
    SCOPED_TRACE(std::string(c.heading, c.heading + std::char_traits<char16_t>::length(c.heading)));
    const auto messages = found(u"<html><body>\n" + std::u16string(c.heading) + u"</body></html>");
    // Only the heading message is counted, so a message about the reference itself would not
    // disturb the result.
    EXPECT_EQ(markuptest::containing(messages, u"heading element contains no detectable text").size(),
              c.reported ? 1u : 0u)
        << markuptest::describe(messages);
  }
}

// One message for the fault: at level A the error stands for the warning.
TEST_F(EmptyElements, HeadingAtLevelAGivesTheErrorAlone) {
  // Bits 0x1 and 0x2 of option 1035 switch on WCAG 2.0 and its level A. A total of one message
  // then shows that warning 2006050402 is not given beside error 2011020901.
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 0x1, 1);
  api.setFlag(configuration, 1035, 0x2, 1);
  const auto messages = found(u"<html><body>\n<h2></h2></body></html>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2011020901, 2, -1, -1, {}})) << markuptest::describe(messages);
}

TEST_F(EmptyElements, SpansShareACounterByIdentifiers) {
  const auto messages = found(u"<html><body>\n" + repeated(u"<span class=\"a\"></span>", 4) +
                              u"<span></span>\n<span> </span>\n</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"(with class=\"a\") is empty").size(), 3u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2016042900, 6, -1, -1,
                 u"This <span> element is empty and may be useless if it's not used with CSS or JavaScript. This "
                 u"message is displayed up to 3 times."}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages.size(), 4u) << markuptest::describe(messages); // the span holding a space has a child
}

TEST_F(EmptyElements, OtherElementsByNameAndWhatIsNeverReported) {
  const auto messages = found(u"<html><body>\n" + repeated(u"<em></em>", 6) +
                              u"<b></b>\n<svg><b></b></svg>\n<output></output>\n<meter></meter>\n<meter></meter>\n"
                              u"</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"This <em> element contains no text").size(), 5u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"This <b> element contains no text").size(), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"<output>").size(), 0u) << markuptest::describe(messages);
  const auto meters = markuptest::containing(messages, u"This <meter> element contains no text.");
  ASSERT_EQ(meters.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(meters[0].line, 11);
}

// A math or svg subtree is left out as a whole, at any depth, and the elements after it are checked.
TEST_F(EmptyElements, ElementsAfterASkippedSubtreeAreChecked) {
  const auto messages = found(u"<html><body>\n<p><svg><b></b><svg><b></b></svg><b></b></svg><em></em></p>\n"
                              u"<p><span>x<svg><b></b></svg></span></p>\n<b></b>\n</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"This <em> element contains no text").size(), 1u)
      << markuptest::describe(messages);
  const auto b = markuptest::containing(messages, u"This <b> element contains no text");
  ASSERT_EQ(b.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(b[0].line, 4);
}

// The default configuration copies the attributes of few elements into the structure tree: the identifiers of the
// elements it reports come from their start tags.
class EmptyElementsDefaultConfiguration : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  }

  // The empty-element messages of a page with that body (from line 2 on).
  std::vector<Msg> found(std::u16string_view body) {
    std::vector<Msg> out;
    const std::u16string page = u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>Page</title></head><body>\n" +
                                std::u16string(body) + u"\n</body></html>";
    // The default configuration runs many other checks, so messages are picked by id: two for
    // spans, and the warning and the error for headings.
    for (const Msg &m : check(page))
      if (m.id == 2009050400 || m.id == 2016042900 || m.id == 2006050402 || m.id == 2011020901) out.push_back(m);
    return out;
  }
};

constexpr const char16_t *spanNote =
    u"is empty and may be useless if it's not used with CSS or JavaScript. This message is displayed up to 3 times.";

TEST_F(EmptyElementsDefaultConfiguration, SpansAreNamedByTheirStartTags) {
  struct Case {
    int64_t line;
    int64_t id;
    std::u16string identifiers;
  };
  const Case cases[] = {
      {4, 2009050400, u"(with id=\"index-0\") "},
      {5, 2009050400, u"(with class=\"c\") "},
      {6, 2009050400, u"(with class=\"d\") "},
      {7, 2009050400, u"(with class=\"d\") "},
      {8, 2009050400, u"(with class=\"d\") "},
      {10, 2016042900, u""},
      {11, 2009050400, u"(with class=\"a&b\", id=\"y\") "},
      {12, 2009050400, u"(with class=\"x y\") "},
  };
  const auto messages = found(u"<p>text\n<span id=\"index-0\"></span>\n<span class=\"c\"></span>\n"
                              u"<span class=\"d\"></span>\n<span class=\"d\"></span>\n<span class=\"d\"></span>\n"
                              u"<span class=\"d\"></span>\n<span></span>\n<span class=\"a&amp;b\" id='y'></span>\n"
                              u"<span\n   class=\"x  y\" title=\"t\"></span></p>");
  for (const Case &c : cases) {
    const std::u16string text = u"This <span> element " + c.identifiers + spanNote;
    EXPECT_TRUE(markuptest::hasMessage(messages, {4, c.id, c.line, -1, -1, text}))
        << "line " << c.line << "\n" << markuptest::describe(messages);
  }
  // The fourth span with class="d" is past its counter's limit.
  EXPECT_EQ(messages.size(), std::size(cases)) << markuptest::describe(messages);
}

TEST_F(EmptyElementsDefaultConfiguration, HeadingNamesItsClass) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 0x1, 1);
  api.setFlag(configuration, 1035, 0x2, 1);
  // With level A on, both headings give the error. The flag change below applies to the next run
  // of the same configuration.
  EXPECT_EQ(markuptest::containing(found(u"<h2 class=\"x\"></h2>\n<h2></h2>"), u"[A, 1.3.1]").size(), 2u);
  api.setFlag(configuration, 1035, 0x2, 0); // without level A the warning, which names the class
  const auto messages = found(u"<h2 class=\"x\"></h2>\n<h2></h2>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2006050402, 3, -1, -1, u"This \"h2\" heading element (with class=\"x\") contains no detectable text."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2006050402, 4, -1, -1, u"This \"h2\" heading element contains no detectable text."}))
      << markuptest::describe(messages);
}

} // namespace
