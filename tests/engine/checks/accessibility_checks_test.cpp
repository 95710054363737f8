// The accessibility checks in validation runs of the default configuration: the roles an element allows (102), the
// ARIA attributes (103 to 106, 131), accessible names by role (107), text alternatives (3 to 7, 66), scripts and
// event handlers (9, 10, 12, 88) and the labels of form controls (20), each through the programs of the attributes
// and tags that run them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/exports/test_hook/test_hook.h"
#include "engine/markup/check_fixture.h"
#include "platform/clock.h"

namespace {

using markuptest::Msg;

using markuptest::localTimeIn;
// The hook takes the address of a function without parameters, so the year cannot be passed in at
// run time. That is why there is one small function for each year the tests need.
sysclock::LocalTime in2027() { return localTimeIn(2027); }
sysclock::LocalTime in2028() { return localTimeIn(2028); }
sysclock::LocalTime in2029() { return localTimeIn(2029); }

// Copies the matches in the order in which the run listed them, and gives an empty vector when
// nothing matches. Tests rely on that order when they index the result, as with messages[4] for
// the fifth message. They check the size with ASSERT_EQ first, because indexing an empty or
// shorter vector would be undefined behaviour.
std::vector<Msg> withId(const std::vector<Msg> &messages, int64_t id) {
  std::vector<Msg> out;
  for (const Msg &m : messages)
    if (m.id == id) out.push_back(m);
  return out;
}

// Starts from the default configuration with accessibility checking on and the guideline families
// (WCAG 1.0, Section 508, WCAG 2.0) off, so a test sees the plain ARIA and alt text messages. A
// test that needs a family switches it on itself. The expected texts depend on this baseline:
// extended information adds sentences, and the guideline flags change which ids are given.
class AccessibilityChecks : public markuptest::MarkupCheck {
protected:
  // The base class is set up first and the default configuration chosen next. The flags come last
  // because they are adjustments to that configuration, written through the member that set()
  // uses.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    set(1021, 0x100000, true); // accessibility checking
    set(1001, 0x200, false);   // no extended information: the short texts
    set(1021, 0x200000, false); // no WCAG 1.0 messages
    set(1021, 0x400000, false); // no Section 508 messages
    set(1035, 0x1, false);      // no WCAG 2.0 messages
  }
  // Puts the fixed clock back even if the test left early through a failed ASSERT, since
  // GoogleTest still runs TearDown then. Without this, a test that moved the clock to 2029 would
  // change the dated messages of whatever runs after it in the same process. It runs before the
  // base class takes its own state down.
  void TearDown() override {
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    MarkupCheck::TearDown();
  }
  // A change stays in force for the later checks of the same test, which is how the tests compare
  // a run with a flag off and a run with it on. Most callers pass a bit mask as the second
  // argument, but for word 1007 the argument is the flag number 61.
  void set(int32_t word, int32_t bit, bool on) { api.setFlag(configuration, word, bit, on ? 1 : 0); }
  std::vector<Msg> html(const std::u16string &body) {
    return check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>Test page</title></head><body>\n" + body +
                 u"\n</body></html>");
  }
  // Takes a vector, so a caller can narrow the search to a single message by passing a list of
  // one, as in hasText({messages[2]}, ...).
  static bool hasText(const std::vector<Msg> &messages, std::u16string_view part) {
    return !markuptest::containing(messages, part).empty();
  }
};

// Pairs markup with one message id and the start of its text. Markup may appear in two rows with
// different ids, which pins that a role is reported as not allowed and is not also reported as a
// redundant default role.
TEST_F(AccessibilityChecks, RolesAllowedPerElement) {
  struct Case {
    const char16_t *body;
    int64_t id;
    const char16_t *part; // null: no message of the id
  };
  // The default role depends on attributes as well as on the element. A select with size="1" is a
  // combobox, so listbox is not allowed there, while select multiple is a listbox, so the same
  // role is merely redundant. An alt of one space is treated like alt="", and upper-case tag,
  // attribute and role names are matched like lower-case ones.
  const Case cases[] = {
      {u"<img src=\"m.png\" alt=\"Map of the park\" usemap=\"#m\"><map name=\"m\"><area role=\"link\" alt=\"North "
       u"gate\"></map>",
       2019050700,
       u"The \"link\" role is not a valid role for the <area> element with no \"href\" attribute. The <area> element "
       u"with no \"href\" attribute does not have any allowed ARIA role attribute values so the \"role\" attribute "
       u"should be removed. Visit https://www.w3.org/TR/html-aria/ for more information."},
      {u"<dl role=\"tree\"><dt>a</dt><dd>b</dd></dl>", 2019050701,
       u"The \"tree\" role is not a valid role for the <dl> element. The valid roles for \"dl\" are: \"group\", "
       u"\"list\", \"none\", and \"presentation\"."},
      {u"<select size=\"1\" role=\"listbox\"><option>a</option></select>", 2019050701,
       u"The \"listbox\" role is not a valid role for the <select> element. The valid roles for \"select\" are: "
       u"\"combobox\" and \"menu\"."},
      {u"<select size=\"1\" role=\"listbox\"><option>a</option></select>", 2015082600, nullptr},
      {u"<input type=\"email\" list=\"x\" role=\"textbox\"><datalist id=\"x\"></datalist>", 2019050701,
       u"The \"textbox\" role is not a valid role for the <input> element with type=\"email\" and \"list\" attribute. "
       u"The only valid role for \"input\" with type=\"email\" and \"list\" attribute is role=\"combobox\"."},
      {u"<ul role=\"list\"><li>a</li></ul>", 2021043000,
       u"In most cases, setting the default implicit ARIA role for an element (such as role=\"list\" for this <ul> "
       u"element) is not recommended. However, some user agents suppress a list's implicit ARIA semantics if list "
       u"markers are removed. Use role=\"list\" to reinstate the role if necessary"},
      {u"<select multiple role=\"listbox\"><option>a</option></select>", 2015082600,
       u"In most cases, setting the default implicit ARIA role for an element (such as role=\"listbox\" for this "
       u"<select> element) is not recommended. This message is displayed up to 5 times."},
      {u"<form role=\"search\" action=\"s\"></form>", 2015082600, nullptr},
      {u"<search><form role=\"search\" action=\"s\"></form></search>", 2015082600, nullptr},
      {u"<img src=\"a.png\" alt=\" \" role=\"none\">", 2021051103,
       u"No \"role\" or \"aria-*\" attributes (except aria-hidden=\"true\") are valid for \"img\" when alt=\"\"."},
      {u"<img src=\"a.png\" alt=\" \" role=\"none\">", 2019050701, nullptr},
      {u"<IMG SRC=\"a.png\" ALT=\"A red apple\" ROLE=\"IMG\">", 2015082600, u"In most cases"},
  };
  for (const Case &c : cases) {
    const auto messages = withId(html(c.body), c.id);
    // A row without a text demands that the id is absent, and continue keeps the remaining rows
    // running.
    if (!c.part) {
      EXPECT_TRUE(messages.empty()) << u16::toUtf8(c.body) << markuptest::describe(messages);
      continue;
    }
    // This has to be an ASSERT because the next statement reads messages[0]. The price is that the
    // first row with a wrong count ends the whole test, including the body check after the loop.
    // The row's markup is streamed so that the failing row can be found.
    ASSERT_EQ(messages.size(), 1u) << u16::toUtf8(c.body) << markuptest::describe(messages);
    // Compares just the start of the message, cut to the length of the expected part, so rows may
    // leave out a long ending. If the message is shorter than the part, substr returns what there
    // is and the comparison fails with both texts shown.
    EXPECT_EQ(messages[0].text.substr(0, std::u16string_view(c.part).size()), c.part) << u16::toUtf8(c.body);
  }
  // Calls check directly because html() writes its own body start tag, and here the role has to
  // sit on that tag.
  const auto body = withId(check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head>"
                                 u"<body role=\"main\">\n<p>x</p></body></html>"),
                           2019050701);
  ASSERT_EQ(body.size(), 1u) << markuptest::describe(body);
  // The part runs on into "Visit", which pins that no further role is listed after "document".
  EXPECT_TRUE(hasText(body, u"The only valid role for \"body\" is role=\"document\". Visit")) << markuptest::describe(body);
  EXPECT_EQ(body[0].line, 2);
  EXPECT_EQ(body[0].column, 58); // the value of the role attribute
}

// Six lists that would each earn the note give five messages, so the display limit is applied
// across the whole page and not per element.
TEST_F(AccessibilityChecks, SixthDefaultRoleNoteIsNotShown) {
  std::u16string body;
  for (int i = 0; i < 6; ++i) body += u"<ul role=\"list\"><li>a</li></ul>\n";
  EXPECT_EQ(withId(html(body), 2021043000).size(), 5u);
}

TEST_F(AccessibilityChecks, AttributesSupportedByTheRole) {
  // aria-checked belongs to the checkbox role and aria-pressed does not, so one message is
  // expected for two attributes.
  auto messages = withId(html(u"<div role=\"checkbox\" aria-checked=\"false\" aria-pressed=\"true\">x</div>"), 2015100127);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"The \"aria-pressed\" attribute is not supported by this element's \"checkbox\" ARIA role.");
  // "<div " fills columns 1 to 5, the role attribute 6 to 20 and aria-checked 22 to 41, each
  // followed by a space, so aria-pressed starts at column 43.
  EXPECT_EQ(messages[0].column, 43); // the attribute's name
  set(1001, 0x200, true);
  // The same markup with extended information on: the message stays single, but its text now goes
  // on to list the attributes that the role does support.
  messages = withId(html(u"<div role=\"checkbox\" aria-checked=\"false\" aria-pressed=\"true\">x</div>"), 2015100127);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(hasText(messages, u"role. In addition to any supported global \"aria-*\" attributes, the \"checkbox\" role "
                                u"also supports the following attribute(s): \"aria-checked\" and \"aria-readonly\". "
                                u"Visit https://www.w3.org/TR/html-aria/#docconformance for more information."))
      << markuptest::describe(messages);
  // Extended information is still on from the step before, and the longer sentences expected below
  // depend on it. The first element also shows the hint for an attribute that sits on a role's
  // child although it belongs to the parent's role: aria-required fits radiogroup, not radio.
  messages = html(u"<div role=\"radiogroup\"><div role=\"radio\" aria-checked=\"true\" aria-required=\"true\">a</div></div>"
                  u"<div role=\"none\" aria-posinset=\"1\">b</div><div role=\"text\" aria-pressed=\"true\">c</div>"
                  u"<p aria-foo=\"1\" aria-label=\"x\">d</p>");
  EXPECT_TRUE(hasText(messages, u"ARIA role. The \"aria-required\" attribute is supported by the \"radiogroup\" role but "
                                u"not by the \"radio\" role. In addition"))
      << markuptest::describe(messages);
  EXPECT_TRUE(hasText(messages, u"The \"none\" role does not support any \"aria-*\" attributes (except for any global "
                                u"attributes that may apply)."));
  // The markup holds six aria-* attributes, and the message must come exactly twice. Both a missed
  // attribute and one reported without cause would change the count.
  EXPECT_EQ(markuptest::containing(messages, u"not supported by this element").size(), 2u) << markuptest::describe(messages);
}

// Shows that the three row attributes draw on one display limit, and that the notes depend on the
// legacy option.
TEST_F(AccessibilityChecks, WaiAria11RowAttributesShareOneCounter) {
  set(1001, 0x800, true); // the legacy option
  const auto messages = html(u"<div role=\"grid\" aria-rowcount=\"4\"><div role=\"row\" aria-rowindex=\"1\">"
                             u"<div role=\"gridcell\" aria-rowspan=\"1\">a</div></div><div role=\"row\" "
                             u"aria-rowindex=\"2\"><div role=\"gridcell\">b</div></div></div>");
  const auto notes = withId(messages, 2017031601);
  // The grid uses aria-rowcount once, aria-rowindex twice and aria-rowspan once, four uses in all.
  // A shared limit of 3 cuts that to three notes. With a counter for each attribute name none of
  // them would reach 3, and all four notes would appear.
  ASSERT_EQ(notes.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(notes[0].type, 4);
  EXPECT_EQ(notes[0].text, u"The \"aria-rowcount\", \"aria-rowindex\", and \"aria-rowspan\" attributes are WAI-ARIA 1.1 "
                           u"attributes and are not WAI-ARIA 1.0 compatible. This message is displayed up to 3 times.");
  set(1001, 0x800, false);
  // With the option off again, even a first use of aria-rowcount draws no note, so the count above
  // was not just the limit at work.
  EXPECT_TRUE(withId(html(u"<div role=\"grid\" aria-rowcount=\"4\">a</div>"), 2017031601).empty());
}

// The same markup is checked under three different years, so the clock is the one thing that
// changes between the first three runs. The time source has to be replaced before html() is
// called, because the message is decided during that run.
TEST_F(AccessibilityChecks, WaiAria13NoteFollowsTheClock) {
  const std::u16string body = u"<p aria-description=\"More\">a</p>";
  const std::u16string note = u"The \"aria-description\" attribute is a relatively new WAI-ARIA 1.3 attribute and may "
                              u"have limited support. This message is displayed up to 3 times.";
  // A warning before 2028, a message in 2028, nothing from 2029 on.
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2027), nullptr);
  auto messages = withId(html(body), 2026032301);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  // Types 1 and 2 are the errors and warnings that a result counts. Type 4 is the milder message
  // expected for 2028, with the text unchanged.
  EXPECT_EQ(messages[0].type, 2);
  EXPECT_EQ(messages[0].text, note);
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2028), nullptr);
  messages = withId(html(body), 2026032301);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].type, 4);
  EXPECT_EQ(messages[0].text, note);
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2029), nullptr);
  // In 2029 the attribute no longer counts as new, so the note is gone altogether.
  EXPECT_TRUE(withId(html(body), 2026032301).empty());
  set(1001, 0x800, true);
  // The clock still says 2029 here. The legacy option overrides the expiry and brings the note
  // back as a warning, the same type it had in 2027.
  messages = withId(html(body), 2026032301);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, 2);
}

TEST_F(AccessibilityChecks, AriaWhereNoneMayBeUsedAndTokenCase) {
  // The first image has an empty alt, so aria-label is out of place there while aria-hidden="true"
  // is tolerated. The second has a real alt text and aria-hidden. The third element is a hidden
  // input, which has no place for a label.
  auto messages = html(u"<img src=\"a.png\" alt=\"\" aria-hidden=\"true\" aria-label=\"x\">"
                       u"<img src=\"b.png\" alt=\"A red apple\" aria-hidden=\"true\">"
                       u"<input type=\"hidden\" name=\"h\" value=\"1\" aria-label=\"y\">");
  const auto img = withId(messages, 2021051104);
  // A count of one shows two things at once: aria-hidden="true" on the first image is not
  // reported, and the second image, whose alt is not empty, does not fall under this id.
  ASSERT_EQ(img.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(img[0].text, u"\"aria-*\" attributes must not be used with <img> elements with alt=\"\" (except for "
                         u"aria-hidden=\"true\"). Remove all \"aria-*\" attributes that must not be used.");
  // "<img " fills columns 1 to 5, src 6 to 16, alt 18 to 23 and aria-hidden 25 to 42, so
  // aria-label starts at column 44. The message points at the attribute to remove, not at the tag.
  EXPECT_EQ(img[0].column, 44);
  EXPECT_EQ(withId(messages, 2021051105).size(), 1u) << markuptest::describe(messages);
  // The reference &#65; is the letter A, so the value is "Ascending" once decoded, although the
  // source text of the value has no capital letter. The message therefore depends on the decoded
  // value. The second element, already in lower case, must stay silent.
  messages = html(u"<div role=\"columnheader\" aria-sort=\"&#65;scending\">a</div><div role=\"columnheader\" "
                  u"aria-sort=\"ascending\">b</div>");
  const auto upper = markuptest::containing(messages, u"Token values for ARIA attributes should use ASCII lowercase.");
  ASSERT_EQ(upper.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(upper[0].type, 2);
  EXPECT_EQ(upper[0].text, u"Token values for ARIA attributes should use ASCII lowercase. The value for \"aria-sort\" "
                           u"contains uppercase letters.");
}

// Covers names that are required, recommended and prohibited, together with their display limits.
TEST_F(AccessibilityChecks, AccessibleNamesByRole) {
  auto messages = html(u"<div role=\"dialog\">a</div><div role=\"dialog\" hidden>b</div><input role=\"combobox\">"
                       u"<select role=\"listbox\"><option>c</option></select><div role=\"combobox\">d</div>");
  // Selected by text and not by id, because the error carries the id -1 and its downgraded form an
  // id of its own.
  const auto required = markuptest::containing(messages, u"to provide an accessible name is required.");
  // Five elements have a role, and three are reported: the dialog, the hidden dialog and the div
  // with the combobox role. The input and the select are native form controls and do not get this
  // message.
  ASSERT_EQ(required.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(required[0].type, 1);
  EXPECT_EQ(required[0].id, -1);
  EXPECT_EQ(required[0].text, u"Because of this <div> element's \"dialog\" role, naming this element with the "
                              u"\"aria-label\" or \"aria-labelledby\" attribute to provide an accessible name is required.");
  // The hidden dialog lacks a name just as the first one does, but the hidden attribute lowers the
  // error to a warning, which has its own id and explains the downgrade in its text.
  EXPECT_EQ(required[1].type, 2);
  EXPECT_EQ(required[1].id, 2024050900);
  EXPECT_TRUE(hasText(required, u"required. Note that this message was downgraded because of the \"hidden\" attribute."));
  EXPECT_TRUE(hasText(required, u"<div> element's \"combobox\" role"));
  // Run from the programs of two attributes of one tag, the check judges the tag once.
  messages = html(u"<div role=\"dialog\" aria-busy=\"false\" aria-modal=\"true\">a</div>");
  // aria-busy and aria-modal both lead to the name check, so without a guard per tag the same
  // fault would be listed twice.
  EXPECT_EQ(markuptest::containing(messages, u"accessible name is required.").size(), 1u) << markuptest::describe(messages);

  std::u16string navs;
  for (int i = 0; i < 4; ++i) navs += u"<nav role=\"navigation\"><a href=\"a.html\">a</a></nav>\n";
  // Four unnamed navigation elements against a limit of three messages.
  EXPECT_EQ(withId(html(navs), 2021091400).size(), 3u);

  messages = html(u"<span role=\"presentation\" aria-label=\"x\">a</span><span role=\"none\" aria-labelledby=\"l\">b"
                  u"</span><p id=\"l\">c</p><div role=\"term\" aria-label=\"t\">d</div>");
  const auto presentation = withId(messages, 2021051802);
  // The span with role="none" is in the same position as the one with role="presentation". If both
  // shared this id the count would be 2.
  ASSERT_EQ(presentation.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(presentation[0].type, 1);
  EXPECT_EQ(presentation[0].text, u"Naming this element is prohibited because of this <span> element's \"presentation\" "
                                  u"role. An element with role=\"presentation\" is not part of the accessibility tree "
                                  u"(except in error cases). Do not use the \"aria-label\" or \"aria-labelledby\" "
                                  u"attribute.");
  EXPECT_EQ(withId(messages, 2021051801).size(), 1u);
  EXPECT_EQ(withId(messages, 2021051803).size(), 1u);

  std::u16string figures;
  // Writes the role on a div and on a figure element in each round, so eight elements are
  // candidates and the limit of three is well exceeded.
  for (int i = 0; i < 4; ++i) figures += u"<div role=\"figure\">f</div><figure role=\"figure\">g</figure>\n";
  messages = html(figures);
  EXPECT_EQ(withId(messages, 2026032400).size(), 3u) << markuptest::describe(messages);
  // A figure must not receive the other wording as well, which would give two pieces of advice
  // about one missing name.
  EXPECT_TRUE(markuptest::containing(messages, u"naming the element (usually").empty()) << markuptest::describe(messages);
}

TEST_F(AccessibilityChecks, TextAlternatives) {
  // One character above the 125 that the message allows. The table also has a row of exactly 125,
  // so the two rows pin the boundary from both sides.
  const std::u16string longAlt(126, u'x');
  // The alt is an owning string here, unlike the body pointer of the role table, because some rows
  // build their text at run time.
  struct Case {
    std::u16string alt;
    int64_t id;
    const char16_t *part; // null: no message of the id
  };
  // Rows come in near pairs that mark where a finding starts. "Go" is too short and "Home" is not.
  // "Click here" as the whole text does not give the id for phrases at the beginning, while "Click
  // here for prices" does. A single character switches the message to the singular "1 character",
  // the extension .JPG is matched and quoted in lower case, and a no-break space counts as
  // whitespace.
  const Case cases[] = {
      {std::u16string(125, u'x'), 2003012202, nullptr},
      {longAlt, 2003012202, u"Alt text should be succinct (clear and precise in a few words). It is recommended that alt "
                            u"text be 125 characters or less, including spaces and punctuation. This alt text is 126 "
                            u"characters and should probably be shortened. If a long description is needed"},
      {u"Go", 2006081600, u"This alt text \"Go\" may be too short to be meaningful. This alt text is only 2 characters "
                          u"long and should probably be lengthened. This message is displayed up to 10 times."},
      {u"X", 2006081600, u"This alt text \"X\" may be too short to be meaningful. This alt text is only 1 character long"},
      {u"Home", 2006081600, nullptr},
      {u"4 stars", 2006081600, nullptr},
      {u"Company Logo", 2003012201,
       u"Good alt text is important for accessibility and for other reasons (like SEO). Alt text should be a short "
       u"description of the image/applet or describe its functional purpose. It should be helpful and useful; "
       u"\"Company Logo\" is unlikely to be helpful and useful. Consider providing better alt text. For example, "
       u"include the fully spelled out company name"},
      {u"photo.JPG", 2006081700, u"This alt text contains the image extension \".jpg\"."},
      {u"\u00a0", 2003012200, u"Although technically valid, it is not recommended that alt text contain only "
                              u"whitespace. Consider setting the alt text to null (alt=\"\")"},
      {u"Click here", 2003012300, nullptr},
      {u"Click here for prices", 2003012300, u"Alt text should not begin with strings like \"click here\". Such phrases "
                                             u"are redundant and not generally meaningful. Furthermore, phrases like"},
      {u"Image of a cat", 2003012300, u"Alt text should not begin with strings like \"image of\". Such phrases are "
                                      u"redundant and not generally meaningful. Be sure to describe the meaning of the "
                                      u"image instead of the image itself. Visit https://webaim.org/techniques/alttext/ "
                                      u"for more information. Consider revising the alt text to jump straight to the "
                                      u"point."},
      // One message for one place and finding: with accessibility checking the search engine twins are not given,
      // and a placeholder word is not also too short.
      {u"Image of a cat", 2020080200, nullptr},
      {u"Company Logo", 2015062300, nullptr},
      {u"Logo", 2006081600, nullptr},
      {u"Logo", 2020080202, nullptr},
      {u"Go", 2020080202, nullptr},
      {longAlt, 2020080201, nullptr},
  };
  for (const Case &c : cases) {
    // The row's alt text goes into the markup as it stands, so a row must not contain a double
    // quote or a bare ampersand.
    const auto messages = withId(html(u"<p><img src=\"a.png\" alt=\"" + c.alt + u"\"></p>"), c.id);
    if (!c.part) {
      EXPECT_TRUE(messages.empty()) << u16::toUtf8(c.alt) << markuptest::describe(messages);
      continue;
    }
    // An ASSERT, as in the role table, because messages[0] is read next. The row is identified by
    // its alt text.
    ASSERT_EQ(messages.size(), 1u) << u16::toUtf8(c.alt) << markuptest::describe(messages);
    EXPECT_EQ(messages[0].text.substr(0, std::u16string_view(c.part).size()), c.part) << u16::toUtf8(c.alt);
  }
  // An empty alt with a title: the title quoted; alt and title alike after trimming and collapsing.
  auto messages = html(u"<p><img src=\"a.png\" alt=\"\" title=\"Logo\"><img src=\"b.png\" alt=\"A  Cat\" title=\"a cat\">"
                       u"<img src=\"c.png\" alt=\"\" title=\"   \"></p>");
  EXPECT_TRUE(hasText(messages, u"The alt text is empty but the title text (\"Logo\") is not.")) << markuptest::describe(messages);
  // Once for three images. The title of c.png is nothing but blanks and counts as empty, so that
  // image adds no second message.
  EXPECT_EQ(withId(messages, 2010040209).size(), 1u) << markuptest::describe(messages);
  // "A  Cat" and "a cat" match after the double space is collapsed and letter case ignored. The
  // message quotes the alt text in its collapsed form but with its own capitals.
  EXPECT_TRUE(hasText(messages, u"The alt text is the same as the title text (\"A Cat\").")) << markuptest::describe(messages);
  // Without accessibility checking the search engine messages are the ones given.
  set(1021, 0x100000, false);
  // The table above expects no message with this id for the same alt text while accessibility
  // checking is on. The twin messages replace one another, and this is the other half of that
  // pair.
  EXPECT_EQ(withId(html(u"<p><img src=\"a.png\" alt=\"Image of a cat\"></p>"), 2020080200).size(), 1u);
  // Two images, one for each search engine finding: a placeholder word and a text that is too
  // short. Each id must come once, so neither image is reported for both.
  messages = html(u"<p><img src=\"a.png\" alt=\"Logo\"><img src=\"b.png\" alt=\"Go\"></p>");
  EXPECT_EQ(withId(messages, 2015062300).size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(withId(messages, 2020080202).size(), 1u) << markuptest::describe(messages); // "Go" only
}

// Check 4 hands the alt text to the spell checker (the system's American English dictionary knows "cat"); program
// flag 61 off leaves alt text unchecked.
TEST_F(AccessibilityChecks, AltTextIsSpellChecked) {
  set(1000, 0x2000000, true); // spelling
  // Two ordinary words and one invented word, so a spell checker that rejected everything would
  // report more than one word and miss the expected count.
  const std::u16string body = u"<p><img src=\"a.png\" alt=\"The cat zorblax\"></p>";
  // The html(body) in the streamed part is a second validation run, but GoogleTest evaluates it
  // just when the expectation fails.
  EXPECT_TRUE(hasText(html(body), u"Possibly misspelled word (1, 1 unique): zorblax")) << markuptest::describe(html(body));
  set(1007, 61, false);
  // Spelling as a whole is still on here, so the missing word shows that the alt text flag alone
  // keeps the text from the spell checker.
  EXPECT_FALSE(hasText(html(body), u"zorblax")) << markuptest::describe(html(body));
}

// Starts from the baseline flags and adds guideline families step by step. Each step leaves its
// flags on for those that follow, so the order of the blocks matters.
TEST_F(AccessibilityChecks, ScriptsAndEventHandlers) {
  // A script element of type application/ld+json holds data and not a program, so it must not
  // count as scripting.
  auto messages = check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title>"
                        u"<script type=\"application/ld+json\">{}</script></head><body><p>x</p></body></html>");
  EXPECT_TRUE(withId(messages, 2003012702).empty()) << markuptest::describe(messages);
  messages = check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title><script src=\"a.js\"></script>"
                   u"<script src=\"b.js\"></script></head><body><p>x</p></body></html>");
  // Two script elements give one message, so the finding is about the page and is not repeated for
  // each script.
  EXPECT_EQ(withId(messages, 2003012702).size(), 1u) << markuptest::describe(messages);

  set(1021, 0x200000, true);  // WCAG 1.0
  set(1021, 0x1000000, true); // priority 2
  set(1035, 0x1, true);       // WCAG 2.0
  // onmouseover has its counterpart onfocus on the same element, so the message about an event
  // handler without its partner must not appear. The general one about handlers comes once,
  // although there are two handlers.
  messages = html(u"<p onmouseover=\"f()\" onfocus=\"f()\">a</p>");
  EXPECT_EQ(withId(messages, 2003012701).size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(withId(messages, 2012030800).empty()) << markuptest::describe(messages);
  messages = html(u"<p onmousedown=\"f()\">a</p><p onmousedown=\"f()\">b</p><p onmousedown=\"f()\">c</p>"
                  u"<p onmousedown=\"f()\">d</p><p onblur=\"g()\">e</p>");
  // Four paragraphs have the same unpaired onmousedown, and three messages are shown, which is
  // this id's display limit.
  EXPECT_EQ(withId(messages, 2012030800).size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(withId(messages, 2012060604).size(), 1u) << markuptest::describe(messages);

  set(1021, 0x800000, true); // priority 1
  // The blanks around the value are part of the test: the link is still recognised, and the
  // message quotes the value without them.
  messages = html(u"<p><a href=\"  javascript:void(0)  \">a</a></p>");
  const auto links = withId(messages, 2003012706);
  ASSERT_EQ(links.size(), 1u) << markuptest::describe(messages);
  // The text is compared in full, including the reference [P1, 6.3] at its end, which belongs to
  // the WCAG 1.0 priority 1 checks just switched on.
  EXPECT_EQ(links[0].text, u"Pages should be usable when programmatic objects are turned off or not supported. For "
                           u"example, do not use \"javascript:void(0)\" links unless the page is still usable when "
                           u"scripting is turned off or not available. [P1, 6.3]");
  EXPECT_EQ(withId(messages, 2003012707).size(), 1u);
  // A long value is quoted as "javascript:" only; the third message says it is the last.
  const std::u16string longLink = u"<a href=\"javascript:window.open('page.html', 'name', 'width=300')\">b</a>";
  // Four identical links against a limit of three, so the last message shown is the third and not
  // the one for the last link.
  messages = withId(html(u"<p>" + longLink + longLink + longLink + longLink + u"</p>"), 2003012706);
  ASSERT_EQ(messages.size(), 3u) << markuptest::describe(messages);
  EXPECT_TRUE(hasText(messages, u"do not use \"javascript:\" links unless"));
  // Wrapping the third message in a list of its own pins the closing note to that message.
  // Searching all three would also pass if the note came too early.
  EXPECT_TRUE(hasText({messages[2]}, u"not available. This is the last time that this message will be generated. "
                                     u"There may be other \"href\" attributes with \"javascript:\" links. [P1, 6.3]"));
}

TEST_F(AccessibilityChecks, FormControlLabels) {
  // A text field without id, label or title, and a submit button. The submit button needs no
  // label, so the expected counts come from the text field.
  const std::u16string control = u"<form action=\"s\"><p><input type=\"text\" name=\"q\"><input type=\"submit\"></p></form>";
  set(1021, 0x200000, true);
  set(1021, 0x400000, true);
  // With WCAG 1.0 and Section 508 both on, the missing label is reported under the ids of those
  // guidelines, and the general message is held back. Once both flags are off again the general
  // message takes over.
  auto messages = html(control);
  EXPECT_EQ(withId(messages, 2003050701).size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(withId(messages, 2003050802).size(), 1u);
  EXPECT_TRUE(withId(messages, 2003050702).empty());
  set(1021, 0x200000, false);
  set(1021, 0x400000, false);
  // An id without a value names no control (no label's for can point at it): the no-id message.
  messages = html(control + u"<form action=\"t\"><p><input id name=\"r\"></p></form>");
  // One message is for the text field without an id and one for the field whose id is empty. The
  // submit button adds none.
  EXPECT_EQ(withId(messages, 2003050702).size(), 2u) << markuptest::describe(messages);
  // Inside an element with aria-label (WAI-ARIA in use) and inside svg: nothing.
  messages = html(u"<form action=\"s\" aria-label=\"Search\"><p><input name=\"q\"></p></form>"
                  u"<svg><foreignObject><input name=\"z\"></foreignObject></svg>");
  EXPECT_TRUE(withId(messages, 2003050702).empty()) << markuptest::describe(messages);
  // The controls after an svg or math subtree, at its own depth and above it, are checked.
  messages = html(u"<form action=\"s\"><div><p><svg><g><input name=\"y\"></g></svg></p><p><input name=\"w\"></p>"
                  u"</div><p><math><mi>x</mi></math><input name=\"v\"></p></form>");
  // Of the three inputs, y is inside the svg and is skipped, while w and v follow the svg and the
  // math and are reported. A skip that never ended would give fewer than 2, and no skip at all
  // would give 3.
  EXPECT_EQ(withId(messages, 2003050702).size(), 2u) << markuptest::describe(messages);

  set(1035, 0x1, true);
  // The label says C1 and the textarea c1. IDs are case-sensitive, so the label does not reach the
  // control, and the control counts as unlabelled.
  messages = html(u"<form action=\"s\"><p><label for=\"C1\">A</label><textarea id=\"c1\" name=\"t\"></textarea></p></form>");
  const auto unlabelled = withId(messages, 2009082601);
  ASSERT_EQ(unlabelled.size(), 1u) << markuptest::describe(messages);
  // The suggested label uses the control's id exactly as written, in lower case.
  EXPECT_TRUE(hasText(unlabelled, u"(for=\"c1\")."));

  set(1035, 0x8, true); // level AAA
  std::u16string six;
  for (int i = 1; i <= 6; ++i) {
    // Builds the ids a1 to a6 by adding the number to the character 0, which works for single
    // digits and so for a loop that stops below 10.
    const std::u16string id = u"a" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    six += u"<label for=\"" + id + u"\">L</label><input id=\"" + id + u"\" name=\"" + id + u"\">";
  }
  // All six controls are labelled properly and lack just a title. That is a matter for level AAA,
  // which was switched on for this step.
  messages = withId(html(u"<form action=\"s\"><p>" + six + u"</p></form>"), 2010040908);
  ASSERT_EQ(messages.size(), 5u) << markuptest::describe(messages);
  // The fifth message has to name a5, which shows that messages follow the order of the document
  // and that the control left out by the limit is the sixth.
  EXPECT_EQ(messages[4].text, u"No \"title\" attribute was used. Because this element has an explicitly associated label "
                              u"(a <label> element with for=\"a5\"), use the \"title\" attribute to provide "
                              u"context-sensitive help [AAA, 3.3.5; H89]. This message is displayed up to 5 times.");
}

// Guards against false alarms: named navigation, a useful alt text, a labelled field and a
// checkbox with its state should pass together in one page.
TEST_F(AccessibilityChecks, ValidAccessibleDocumentStaysClean) {
  const auto messages = html(
      u"<nav aria-label=\"Main menu\"><ul><li><a href=\"a.html\">About us</a></li></ul></nav>\n"
      u"<main><h1>Welcome</h1><p><img src=\"a.png\" alt=\"A red apple on a table\"></p>\n"
      u"<form action=\"s\"><p><label for=\"q\">Search</label><input id=\"q\" name=\"q\" type=\"search\">"
      u"<input type=\"submit\" value=\"Go\"></p></form>\n"
      u"<div role=\"checkbox\" aria-checked=\"false\" tabindex=\"0\">Option</div></main>");
  // Types 1 and 2 are errors and warnings, so they fail the test. Messages from type 3 up are
  // allowed, so an added informational note does not break it.
  for (const Msg &m : messages) EXPECT_GE(m.type, 3) << markuptest::describe(messages);
}

} // namespace

// The checks as ./run gives them: the default configuration with the engine options of tools/run-options (accessibility
// checking on, WCAG 2 at levels A and AA, the other options at their defaults), given to each job as its options file.
class RunOptionsAccessibility : public markuptest::MarkupCheck {
protected:
  // No flags are set here, unlike in the fixture above. What differs from the default
  // configuration comes from the options text that goes to each job.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }
  // BRD_RUN_OPTIONS is a macro that is not defined here, so a build has to supply the text.
  // Keeping the converted string as a member gives c_str() a buffer that lives as long as the
  // test, and so longer than the job it is handed to.
  const std::u16string options = u16::fromUtf8(BRD_RUN_OPTIONS);
  std::vector<Msg> page(const std::u16string &body) { return pageWithHead(u"", body); }
  // head: elements of the head between its meta charset and its title.
  std::vector<Msg> pageWithHead(const std::u16string &head, const std::u16string &body) {
    return check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">" + head +
                     u"<title>Test page</title></head><body>\n" + body + u"\n</body></html>",
                 [&](int64_t job) { api.setString(job, 8005, options.c_str()); });
  }
  // A body and the number of times the message id is expected in its page.
  struct IdCount {
    // Shown when a case fails, so it should tell the case apart from its neighbours. It takes no
    // part in the check.
    const char16_t *what;
    std::u16string body;
    int64_t id;
    size_t count;
  };
  // Each case is validated as a page of its own, so neither the ids nor the findings of one case
  // can influence the next. EXPECT lets the remaining cases run after a failure.
  void expectIdCounts(const std::vector<IdCount> &cases) {
    for (const IdCount &c : cases) {
      const auto messages = page(c.body);
      EXPECT_EQ(withId(messages, c.id).size(), c.count) << u16::toUtf8(c.what) << markuptest::describe(messages);
    }
  }
};

// Each fixture gives what the HTML standard and WCAG 2 (levels A and AA) say of it: the id, as often as expected.
// The fixtures of pages that are sound give nothing; their twins with the fault give the message once.
TEST_F(RunOptionsAccessibility, MessagesOfNamedAndSkippableContent) {
  // Begins the pages that test something other than skip links. Its heading already lets readers
  // skip blocks, so the message about skip links does not mix into those cases.
  const std::u16string headed = u"<h1>Title</h1><p>x</p>\n";
  // Most sound cases have a faulty twin that differs in one detail, such as a checkbox with and
  // without aria-label. A count of 0 therefore means something: the twin proves that the same id
  // is given when the fault is there.
  expectIdCounts({
      // One link text for two targets: permalinks and footnote back-links lead into this page; "source" to two
      // files fails only the level AAA criterion 2.4.9, which ./run does not check.
      {u"permalinks", headed + u"<h2>A<a href=\"#a\" title=\"Permalink\">\u00b6</a></h2><h2>B<a href=\"#b\" "
                               u"title=\"Permalink\">\u00b6</a></h2><p id=\"a\">a</p><p id=\"b\">b</p>",
       2012031402, 0},
      {u"footnote back-links", headed + u"<p id=\"f1\"><a href=\"#r1\">[1]</a></p><p id=\"f2\"><a href=\"#r2\">[1]</a>"
                                        u"</p><p id=\"r1\">r</p><p id=\"r2\">s</p>",
       2012031402, 0},
      {u"two source links", headed + u"<p><a href=\"a.py\">source</a>, <a href=\"b.py\">source</a></p>", 2012031402, 0},
      // An empty label: a fault unless its control has a name of its own.
      {u"label of a named checkbox", headed + u"<input type=\"checkbox\" id=\"t\" aria-label=\"Menu\"><label "
                                              u"for=\"t\"><span></span></label>",
       2011031702, 0},
      {u"label of a nameless checkbox", headed + u"<input type=\"checkbox\" id=\"t\"><label for=\"t\"><span></span>"
                                                 u"</label>",
       2011031702, 1},
      {u"label around a named checkbox", headed + u"<label><input type=\"checkbox\" title=\"Menu\"></label>",
       2011031702, 0},
      // Skip links: headings or a main landmark let the blocks be skipped as well (2.4.1).
      {u"headings, no skip link", headed, 2018083101, 0},
      {u"main, no skip link", u"<main><p>x</p></main>", 2018083101, 0},
      {u"neither headings nor main", u"<div><p>x</p></div>", 2018083101, 1},
      // Links side by side: WCAG 1.0 only, which ./run does not check.
      {u"adjacent links", headed + u"<p><a href=\"c.html\">one</a> <a href=\"d.html\">two</a></p>", 2004101901, 0},
      {u"adjacent links, WCAG 1.0 form", headed + u"<p><a href=\"c.html\">one</a> <a href=\"d.html\">two</a></p>",
       2004101900, 0},
      // tabindex="-1": on a focus target nothing; on a link it takes an interactive element out of the tab order.
      {u"focus target", u"<div id=\"body-wrapper\" tabindex=\"-1\">" + headed + u"</div>", 2021061100, 0},
      {u"link out of the tab order", headed + u"<p><a href=\"a.html\" tabindex=\"-1\">a</a></p>", 2021061100, 1},
      // A text field named by its placeholder; one named by nothing.
      {u"placeholder", headed + u"<form action=\"s\"><p><input type=\"text\" id=\"q\" name=\"q\" placeholder=\"Search"
                                u"\"><input type=\"submit\" value=\"Go\"></p></form>",
       2009082601, 0},
      {u"placeholder of a textarea", headed + u"<form action=\"s\"><p><textarea id=\"q\" name=\"q\" "
                                              u"placeholder=\"Comment\"></textarea></p></form>",
       2009082601, 0},
      {u"no name", headed + u"<form action=\"s\"><p><input type=\"text\" id=\"q\" name=\"q\"><input type=\"submit\" "
                            u"value=\"Go\"></p></form>",
       2009082601, 1},
      {u"placeholder of a checkbox", headed + u"<form action=\"s\"><p><input type=\"checkbox\" id=\"q\" name=\"q\" "
                                              u"placeholder=\"Search\"></p></form>",
       2009082601, 1},
      // An empty link named by its title; one named by nothing.
      {u"title-named empty link", headed + u"<p><a href=\"e.html\" title=\"Home page\"></a></p>", 2012031500, 0},
      {u"empty link", headed + u"<p><a href=\"e.html\"></a></p>", 2012031500, 1},
      // aria-controls of a collapsed element may name an element made when it expands; of an expanded one it must
      // name an element of the page.
      {u"collapsed toggle", headed + u"<button type=\"button\" aria-controls=\"menu\" aria-expanded=\"false\">Menu"
                                     u"</button>",
       2014060400, 0},
      {u"expanded toggle", headed + u"<button type=\"button\" aria-controls=\"menu\" aria-expanded=\"true\">Menu"
                                    u"</button>",
       2014060400, 1},
      // Link texts that are names of code (a function, an option) say what they link to; "here" does not.
      {u"function name", headed + u"<p><a href=\"l.html#info\"><code>info()</code></a></p>", 2003012203, 0},
      {u"option name", headed + u"<p><a href=\"l.html#opt\">--info</a>, <a href=\"m.html\">os.link()</a></p>",
       2003012203, 0},
      {u"placeholder text", headed + u"<p>See <a href=\"l.html\">here</a>.</p>", 2003012203, 1},
  });
}

// One message for one place and kind: alt="Logo" is a placeholder word, reported once, for accessibility.
TEST_F(RunOptionsAccessibility, OneAltTextMessageAPlace) {
  const auto messages = page(u"<h1>T</h1><p><a href=\"/\"><img src=\"logo.png\" alt=\"Logo\"></a></p>");
  std::vector<Msg> atAlt;
  for (const Msg &m : messages)
    if (m.line == 3 && m.type == 2) atAlt.push_back(m);
  ASSERT_EQ(atAlt.size(), 1u) << markuptest::describe(messages);
  // The id for placeholder words wins over the one for short texts and over the search engine
  // twins, the same choice that the table in TextAlternatives pins for an alt of "Logo".
  EXPECT_EQ(atAlt[0].id, 2003012201);
}

// A page as documentation generators write it (permalinks, a menu toggle named by aria-label with an empty label, a
// focus target, a search field, footnotes, headings and no skip link) has no accessibility errors.
TEST_F(RunOptionsAccessibility, DocumentationPageHasNoErrors) {
  // Brings together constructs that the separate cases check one at a time, including the repeated
  // "[1]" and "source" link texts, so that an error arising from their combination would show.
  const auto messages = page(
      u"<div class=\"mobile-nav\"><input type=\"checkbox\" id=\"menuToggler\" role=\"button\" aria-label=\"Menu\" "
      u"aria-pressed=\"false\" aria-expanded=\"false\"><label for=\"menuToggler\"><span></span></label></div>\n"
      u"<div id=\"body-wrapper\" tabindex=\"-1\"><div role=\"main\">\n"
      u"<h1>Title<a class=\"headerlink\" href=\"#title\" title=\"Permalink\">\u00b6</a></h1><p id=\"title\">x</p>\n"
      u"<h2>Two<a class=\"headerlink\" href=\"#two\" title=\"Permalink\">\u00b6</a></h2><p id=\"two\">y<a "
      u"href=\"#n1\" id=\"r1\">[1]</a> and <a href=\"#n2\" id=\"r2\">[1]</a></p>\n"
      u"<p id=\"n1\"><a href=\"#r1\">[1]</a> one</p><p id=\"n2\"><a href=\"#r2\">[1]</a> two</p>\n"
      u"<p><a href=\"a.html\">source</a> <a href=\"b.html\">source</a></p>\n"
      u"<form action=\"search.html\"><p><input type=\"text\" id=\"q\" name=\"q\" placeholder=\"Search\"><input "
      u"type=\"submit\" value=\"Go\"></p></form>\n"
      u"</div></div>");
  // Warnings and notes are left out on purpose, since the claim is just that there are no errors.
  // Printing this list and not all messages keeps a failure short.
  std::vector<Msg> errors;
  for (const Msg &m : messages)
    if (m.type == 1) errors.push_back(m);
  EXPECT_TRUE(errors.empty()) << markuptest::describe(errors);
}

// Links that the page's own style hides are neither shown nor focusable: they need no text. Each case gives the
// count of the WCAG 2 error for a link without text; a link that is shown gives the error alone (no warning for the
// same fault beside it).
TEST_F(RunOptionsAccessibility, LinksHiddenByThePagesOwnStyle) {
  // The style goes into the head and the body after the heading. The last field is 0 when the link
  // counts as hidden and 1 when it counts as shown.
  struct Case {
    const char16_t *what;
    std::u16string style;
    std::u16string body;
    size_t errors;
  };
  // A link with no content at all. Its target #t is the id of the heading that the loop puts on
  // the page, so the fragment resolves and the missing text is its one fault.
  const std::u16string link = u"<a href=\"#t\" class=\"anchor\"></a>";
  // Two rows close the style element that the loop opens and start another, which is how they give
  // it a class or a media attribute. In the row on specificity, a.anchor has a type and a class
  // and .anchor just a class, so the earlier rule wins and the link stays visible. The rule with
  // the combinator, h2 .anchor, does not make the link count as hidden, so the error is still
  // expected.
  const Case cases[] = {
      {u"class rule, display: none", u".anchor{display:none}", u"<h2>A" + link + u"</h2>", 0},
      {u"id rule, visibility: hidden", u"#p { visibility: hidden }", u"<h2>A<a href=\"#t\" id=\"p\"></a></h2>", 0},
      {u"type and class, in a list", u"p, a.anchor{display: none !important}", u"<h2>A" + link + u"</h2>", 0},
      {u"style attribute", u"", u"<h2>A<a href=\"#t\" style=\"display: none\"></a></h2>", 0},
      {u"hidden attribute", u"", u"<h2>A<a href=\"#t\" hidden></a></h2>", 0},
      {u"aria-hidden", u"", u"<h2>A<a href=\"#t\" aria-hidden=\"true\"></a></h2>", 0},
      {u"inside a hidden section", u"", u"<section hidden><h2>A" + link + u"</h2></section>", 0},
      {u"inside a styled-away block", u"", u"<div style=\"display:none\"><h2>A" + link + u"</h2></div>", 0},
      {u"inside an aria-hidden block", u"", u"<div aria-hidden=\"true\"><h2>A" + link + u"</h2></div>", 0},
      {u"inside a block of a hidden class", u".folded{display:none}",
       u"<div class=\"folded box\"><h2>A" + link + u"</h2></div>", 0},
      {u"inside a block of another class", u".folded{display:none}", u"<div class=\"box\"><h2>A" + link + u"</h2></div>",
       1},
      {u"a style element with a class of its own", u"</style><style class=\"s\">.anchor{display:none}",
       u"<h2>A" + link + u"</h2>", 0},
      {u"a style element for print only", u"</style><style media=\"print\">.anchor{display:none}",
       u"<h2>A" + link + u"</h2>", 1},
      {u"shown again by a later rule", u".anchor{display:none} .anchor{display:inline}", u"<h2>A" + link + u"</h2>",
       1},
      {u"shown again by a more specific rule", u"a.anchor{visibility:visible} .anchor{visibility:hidden}",
       u"<h2>A" + link + u"</h2>", 1},
      {u"a rule for print only", u"@media print{.anchor{display:none}}", u"<h2>A" + link + u"</h2>", 1},
      {u"a rule with a combinator", u"h2 .anchor{display:none}", u"<h2>A" + link + u"</h2>", 1},
      {u"no rule", u"", u"<h2>A" + link + u"</h2>", 1},
  };
  for (const Case &c : cases) {
    // A style element is written in each case. Rows without a rule get an empty one, and their
    // result depends on the attributes in the body alone.
    const auto messages = pageWithHead(u"<style>" + c.style + u"</style>", u"<h1 id=\"t\">T</h1>" + c.body);
    EXPECT_EQ(withId(messages, 2012031500).size(), c.errors) << u16::toUtf8(c.what) << markuptest::describe(messages);
    // Checked for all rows: a hidden link must not swap its error for the warning, and a visible
    // one must not have both.
    EXPECT_TRUE(withId(messages, 2003111301).empty()) << u16::toUtf8(c.what) << markuptest::describe(messages);
  }
}

// The error for a link without text is shown 5 times, with the note that says so.
TEST_F(RunOptionsAccessibility, LinkWithoutTextHasADisplayLimit) {
  std::u16string body = u"<h1 id=\"t\">T</h1>";
  // Eight links against a limit of five. Their target exists, so no message about a broken
  // reference is mixed in.
  for (int i = 0; i < 8; ++i) body += u"<p><a href=\"#t\"></a></p>";
  const auto messages = page(body);
  const auto errors = withId(messages, 2012031500);
  ASSERT_EQ(errors.size(), 5u) << markuptest::describe(messages);
  // The note about the limit is already on the first message, so a reader knows from the start
  // that the list may be cut short.
  EXPECT_NE(errors[0].text.find(u"This message is displayed up to 5 times."), std::u16string::npos);
}

// An ID is its value decoded: character references in id, percent escapes in the fragment of a link.
TEST_F(RunOptionsAccessibility, ReferencesFindDecodedIds) {
  // This id is also the one for aria-controls that points to nothing, which lets the last case
  // compare links and attribute references directly.
  const int64_t bad = 2014060400;
  expectIdCounts({
      {u"numeric reference", u"<h1>T</h1><p id=\"c.Data.&#64;data\">x</p><p><a href=\"#c.Data.@data\">data</a></p>",
       bad, 0},
      {u"named reference", u"<h1>T</h1><p id=\"val-(&lt;)\">x</p><p><a href=\"#val-(%3C)\">less</a></p>", bad, 0},
      {u"percent escapes", u"<h1>T</h1><p id=\"&lt;init&gt;()\">x</p><p><a href=\"#%3Cinit%3E()\">init</a></p>",
       bad, 0},
      {u"UTF-8 escapes", u"<h1>T</h1><p id=\"caf\u00e9\">x</p><p><a href=\"#caf%C3%A9\">caf\u00e9</a></p>", bad, 0},
      {u"no such id", u"<h1>T</h1><p id=\"a\">x</p><p><a href=\"#%3Cb%3E\">b</a></p>", bad, 1},
      // A fragment names an a element by its name too; an ID reference of an attribute names IDs only.
      {u"a name", u"<h1>T</h1><p><a name=\"n.1\"></a>x</p><p><a href=\"#n.1\">n</a></p>", bad, 0},
      {u"aria-controls and a name", u"<h1>T</h1><p><a name=\"m\"></a>x</p><button type=\"button\" "
                                    u"aria-controls=\"m\" aria-expanded=\"true\">M</button>",
       bad, 1},
  });
  // The same decoding applies to what is shown: the message about periods in an id has to quote @
  // and not the reference &#64;.
  const auto messages = page(u"<h1>T</h1><p id=\"c.Data.&#64;data\">x</p>");
  const auto periods = withId(messages, 2012012601);
  ASSERT_EQ(periods.size(), 1u) << markuptest::describe(messages);
  EXPECT_NE(periods[0].text.find(u"\"c.Data.@data\""), std::u16string::npos) << u16::toUtf8(periods[0].text);
}

// A title and aria-labelledby name a button and a region as aria-label does.
TEST_F(RunOptionsAccessibility, NamesFromTitleAndLabelledBy) {
  // A row gives the number of times the button message is expected. The region is checked
  // separately after the loop, because it is looked up by a different text.
  struct Case {
    const char16_t *what;
    std::u16string body;
    size_t count;
  };
  // These are parts of messages and not whole texts, so the lookups do not depend on what follows
  // them or on an id.
  const std::u16string button = u"This <button> element has no text and no other accessible name";
  const std::u16string region = u"naming this element";
  // In the case with aria-labelledby the span comes after the button, so the name has to be found
  // even when the element it refers to appears later in the document.
  const Case cases[] = {
      {u"button with a title", u"<button type=\"button\" title=\"Table of Contents\"></button>", 0},
      {u"button with aria-labelledby", u"<button type=\"button\" aria-labelledby=\"x\"></button><span id=\"x\">Menu"
                                       u"</span>",
       0},
      {u"button with aria-label", u"<button type=\"button\" aria-label=\"Menu\"></button>", 0},
      {u"button without a name", u"<button type=\"button\"></button>", 1},
  };
  for (const Case &c : cases) {
    const auto messages = page(u"<h1>T</h1>" + c.body);
    EXPECT_EQ(markuptest::containing(messages, button).size(), c.count) << u16::toUtf8(c.what)
                                                                         << markuptest::describe(messages);
  }
  // The title is the one difference between this region and the next. The second expectation shows
  // that the message does appear without a name, so the empty result here is not due to a changed
  // wording.
  EXPECT_TRUE(markuptest::containing(page(u"<h1>T</h1><div role=\"region\" title=\"Quick navigation\">q</div>"), region)
                  .empty());
  EXPECT_EQ(markuptest::containing(page(u"<h1>T</h1><div role=\"region\">q</div>"), region).size(), 1u);
}

// A head that a meta element (or its start tag) opens ends at the first element of the body: without a title it is
// reported as the head the p element implies is.
TEST_F(RunOptionsAccessibility, ImpliedHeadWithoutTitle) {
  // Searched by text, which also says in which section the title is missing, so the message has to
  // be about the head even in the document that never writes a head tag.
  const std::u16string missing = u"The <title> element must be used at least once in this <head> section.";
  // The documents differ in how the head starts: through the meta element, through its own tag,
  // and through nothing but the p element. In all three the p element is what ends it.
  for (const char16_t *document :
       {u"<!DOCTYPE html><html lang=\"en\"><meta charset=\"utf-8\"><p>x</p></html>",
        u"<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><p>x</p></html>",
        u"<!DOCTYPE html><html lang=\"en\"><p>x</p></html>"}) {
    // Calls check with the options directly, because page() would add a title and so remove the
    // fault.
    const auto messages = check(document, [&](int64_t job) { api.setString(job, 8005, options.c_str()); });
    EXPECT_EQ(markuptest::containing(messages, missing).size(), 1u) << u16::toUtf8(document)
                                                                    << markuptest::describe(messages);
  }
}

// The counts of a result are those of the messages it lists.
TEST_F(RunOptionsAccessibility, CountsAreThoseListed) {
  // The bodies bring several findings close together: two presentational attributes on one cell,
  // an access key used twice, and a center element after a poor alt text. If a message were
  // counted and then withheld, the totals would be higher than the list.
  for (const char16_t *body :
       {u"<h1>T</h1><table><tr><td align=\"right\" valign=\"top\">x</td></tr></table>",
        u"<h1>T</h1><p><a href=\"a.html\" accesskey=\"a\">a</a> <a href=\"b.html\" accesskey=\"a\">b</a></p>",
        u"<h1>T</h1><p><img src=\"logo.png\" alt=\"Go\"></p><center>x</center>"}) {
    // The counts below are read from the result right after this run, before the next round of the
    // loop replaces it.
    const auto messages = page(body);
    size_t errors = 0, warnings = 0;
    for (const Msg &m : messages) {
      if (m.type == 1) ++errors;
      if (m.type == 2) ++warnings;
    }
    // Value 6000 of the result is its number of errors and 6001 its number of warnings. They are
    // compared with counts taken from the listed messages, so the test holds however many messages
    // a body gives.
    EXPECT_EQ(api.getIntegerEZ(result, 6000), static_cast<int64_t>(errors)) << markuptest::describe(messages);
    EXPECT_EQ(api.getIntegerEZ(result, 6001), static_cast<int64_t>(warnings)) << markuptest::describe(messages);
  }
}

// Roving tab stops, the Go language and one message for one finding.
TEST_F(RunOptionsAccessibility, RovingTabStopsGoAndOneMessageAPlace) {
  const std::u16string headed = u"<h1>T</h1>";
  // The rows work in pairs. tabindex="-1" is accepted on a tab in a tablist, where arrow keys move
  // the focus, and reported on a plain button. "Go 1.22" tells what it links to, and "Go" alone
  // does not. Where a fault could be reported twice, one row wants the milder copy absent and, for
  // the heading and the center element, another wants the main message once.
  expectIdCounts({
      {u"roving tab stop", headed + u"<div role=\"tablist\" aria-label=\"Views\"><button role=\"tab\" "
                                    u"aria-selected=\"true\">A</button><button role=\"tab\" tabindex=\"-1\" "
                                    u"aria-selected=\"false\">B</button></div>",
       2021061100, 0},
      {u"button out of the tab order", headed + u"<button type=\"button\" tabindex=\"-1\">B</button>", 2021061100, 1},
      {u"Go and its version", headed + u"<p><a href=\"go.html\">Go 1.22</a></p>", 2003012203, 0},
      {u"go alone", headed + u"<p><a href=\"go.html\">Go</a></p>", 2003012203, 1},
      {u"placeholder text, the search engine copy", headed + u"<p>See <a href=\"l.html\">here</a>.</p>", 2015062200,
       0},
      {u"empty link, the warning beside the error", headed + u"<p><a href=\"e.html\"></a></p>", 2003111301, 0},
      {u"empty heading, the warning beside the error", headed + u"<h2></h2>", 2006050402, 0},
      {u"empty heading, the error", headed + u"<h2></h2>", 2011020901, 1},
      {u"center, the presentational warning beside the obsolete error", headed + u"<center>x</center>", 2003012802,
       0},
      {u"center, the obsolete error", headed + u"<center>x</center>", 2018102500, 1},
  });
}

// A combobox states whether its popup is shown; the directory role is deprecated; X-UA-Compatible is "IE=edge".
TEST_F(RunOptionsAccessibility, ComboboxDirectoryAndUaCompatible) {
  // Each row carries the text it looks for, so one loop can serve three unrelated messages.
  struct Case {
    const char16_t *what;
    std::u16string head, body, text;
    size_t count;
  };
  // Parts that occur in the message whatever follows, so the rows with a count of 0 do not pass
  // merely because a longer text differed in its ending.
  const std::u16string combobox = u"element with the role \"combobox\" must have an \"aria-expanded\" attribute";
  const std::u16string directory = u"The \"directory\" role is deprecated in WAI-ARIA 1.2.";
  const std::u16string ua = u"The X-UA-Compatible value";
  // Each message has one row that gives it and one that does not. The value "IE=Edge" is accepted
  // with a capital E, so the comparison ignores letter case. The list role may draw its own note
  // about default roles, but not the one about the deprecated role.
  const Case cases[] = {
      {u"combobox without aria-expanded", u"", u"<input role=\"combobox\" aria-label=\"Find\">", combobox, 1},
      {u"combobox with aria-expanded", u"", u"<input role=\"combobox\" aria-label=\"Find\" aria-expanded=\"false\">",
       combobox, 0},
      {u"directory", u"", u"<ul role=\"directory\"><li>a</li></ul>", directory, 1},
      {u"list", u"", u"<ul role=\"list\"><li>a</li></ul>", directory, 0},
      {u"IE=9", u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\">", u"<p>x</p>", ua, 1},
      {u"IE=edge", u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=Edge\">", u"<p>x</p>", ua, 0},
  };
  for (const Case &c : cases) {
    // The meta element has to be in the head, so it goes through the head parameter, which places
    // it between the charset and the title. Rows without one pass an empty string and get the same
    // page as page() gives.
    const auto messages = pageWithHead(c.head, u"<h1>T</h1>" + c.body);
    EXPECT_EQ(markuptest::containing(messages, c.text).size(), c.count) << u16::toUtf8(c.what)
                                                                        << markuptest::describe(messages);
  }
}
