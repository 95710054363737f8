// The second pass through the engine library with the default configuration: declarations by the block they stand
// in, unknown and vendor-prefixed property names with their hints and suggestions, and the rule-level checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Runs small sheets through the library and judges the returned messages by id, by a part of their
// text or by full position. The settings are made on the configuration before a sheet is checked,
// and a test may change them between two sheets to compare the results. SelectorListChecks
// inherits this setup, while UnknownPropertyProgram builds a small configuration of its own whose
// script function can change or suppress a message. Most tests pair a sheet that gives a message
// with a near one that doesn't, which pins the condition and not just the wording.
class DeclarationChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    // The flags below are set on the configuration chosen here, so this call has to come before
    // them.
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
  }

  // The job allows 10 messages of a kind. The lower counts the tests expect, such as 3 or 5,
  // therefore come from the checks' own limits and not from this one.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // The fields of the pattern are type, id, line, column and length, and -1 matches any value, so
  // this counts by id alone.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  // Gives the number of messages that contain the part, not how often the part occurs.
  static size_t containing(const std::vector<Msg> &messages, std::u16string_view part) {
    return markuptest::containing(messages, part).size();
  }
};

TEST_F(DeclarationChecks, UnknownNamesSuggestTheMeantProperty) {
  struct Case {
    const char16_t *css;
    const char16_t *hint; // null: no suggestion at all
  };
  // A suggestion can come from the name or from the value. Nothing in foo points to a property,
  // but bold leads to font-weight, while normal, which many properties accept, leads to none.
  const Case cases[] = {
      {u"a { colour: red }", u"Should this property be \"color\"?"},
      {u"a { Font-Color: red }", u"Should this property be \"color\"?"},
      {u"a { fontcolor: red }", u"Should this property be \"color\"?"},
      {u"a { align: left }", u"Should this property be \"float\" or \"text-align\"?"},
      {u"a { foo: bold }", u"Should this property be \"font-weight\"?"},
      {u"a { moz-border-radius: 1px }", u"Should this property be \"-moz-border-radius\"?"},
      {u"a { foo: normal }", nullptr},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_EQ(containing(messages, u"is not a recognized property."), 1u) << markuptest::describe(messages);
    if (c.hint) EXPECT_EQ(containing(messages, c.hint), 1u) << markuptest::describe(messages);
    else EXPECT_EQ(containing(messages, u"Should this property be"), 0u) << markuptest::describe(messages);
  }
  // The loop finds the two sentences separately. This shows that they stand in one message, in
  // this order.
  const auto messages = sheet(u"a { colour: red }");
  EXPECT_EQ(containing(messages, u"The \"colour\" property is not a recognized property. Should this property be "
                                 u"\"color\"?"),
            1u)
      << markuptest::describe(messages);
}

TEST_F(DeclarationChecks, ObsoleteApplePrefixIsNotedThreeTimes) {
  const auto messages =
      sheet(u"a { -apple-a: 1; -apple-b: 1; -apple-c: 1; -apple-d: 1 }");
  // Four different names give three notes, so the limit counts the prefix and not the name. The
  // fourth is dropped silently: the next check shows that it doesn't turn into an unrecognized
  // property.
  EXPECT_EQ(count(messages, 2017102203), 3u) << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"is not a recognized"), 0u) << markuptest::describe(messages);
}

TEST_F(DeclarationChecks, UnknownVendorPrefixIsReportedPerName) {
  const auto messages = sheet(u"a { -foo-bar: 1; -foo-bar: 2; -foo-bar: 3; -foo-bar: 4; -foo-baz: 1 }");
  // The limit here is three for each name: -foo-bar is used four times and gives 3, -foo-baz adds
  // 1, which makes 4 of the five declarations.
  EXPECT_EQ(count(messages, 2002080401), 4u) << markuptest::describe(messages);
}

TEST_F(DeclarationChecks, BackgroundColourWithoutColourFivePerDocument) {
  std::u16string css;
  for (int i = 0; i < 7; ++i) css += u"a { background-color: red }\n";
  const auto messages = sheet(css);
  // Seven rules have the problem and five are reported. That is below the job's 10, so the check
  // stops by itself.
  EXPECT_EQ(count(messages, 1020715166), 5u) << markuptest::describe(messages);
  // With both colours in the rule, neither the message for a lone background colour nor its
  // counterpart for a lone text colour may appear.
  const auto withColour = sheet(u"a { background-color: red; color: blue }");
  EXPECT_EQ(count(withColour, 1020715166), 0u) << markuptest::describe(withColour);
  EXPECT_EQ(count(withColour, 1020715167), 0u) << markuptest::describe(withColour);
}

// With accessibility checking on, the same sheet gives an accessibility warning in place of the
// ordinary message, so id 1020715166 must be absent.
TEST_F(DeclarationChecks, BackgroundColourWithAccessibilityIsACategory29Warning) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 1, 0);
  const auto messages = sheet(u"a { background-color: red }");
  ASSERT_EQ(count(messages, 2011032207), 1u) << markuptest::describe(messages);
  const auto found = markuptest::containing(messages, u"a foreground color should also be defined");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].type, 2);
  EXPECT_EQ(count(messages, 1020715166), 0u) << markuptest::describe(messages);
  api.setFlag(configuration, 1035, 1, 1); // WCAG 2.0: its own id and the failure technique
  const auto wcag = sheet(u"a { background-color: red }");
  EXPECT_EQ(count(wcag, 2011032206), 1u) << markuptest::describe(wcag);
  EXPECT_EQ(containing(wcag, u"[AA, 1.4.3; F24]."), 1u) << markuptest::describe(wcag);
}

// The background shorthand counts as setting the background colour, so the text colour has its
// partner.
TEST_F(DeclarationChecks, ColourWithBackgroundShorthandIsNotAlone) {
  const auto messages = sheet(u"a { color: red; background: white }");
  EXPECT_EQ(count(messages, 1020715167), 0u) << markuptest::describe(messages);
}

TEST_F(DeclarationChecks, ShorthandAndLonghands) {
  const auto margin = sheet(u"a { margin: 0; margin-top: 1px }");
  EXPECT_EQ(containing(margin, u"The \"margin\" shorthand property and the \"margin-top\" property have both been "
                               u"used."),
            1u)
      << markuptest::describe(margin);
  // The border shorthand sets one width for all four sides. A border-width with one value could
  // have gone into it and is reported; 2px 3px sets different widths, which border can't express,
  // so that pair is left alone.
  const auto oneToken = sheet(u"a { border: 1px solid; border-width: 2px }");
  EXPECT_EQ(containing(oneToken, u"The \"border\" shorthand property and the \"border-width\" property"), 1u)
      << markuptest::describe(oneToken);
  const auto twoTokens = sheet(u"a { border: 1px solid; border-width: 2px 3px }");
  EXPECT_EQ(containing(twoTokens, u"The \"border\" shorthand property and the \"border-width\" property"), 0u)
      << markuptest::describe(twoTokens);
}

// The style element and the two attributes are separate pieces of CSS in one document. A count of
// exactly 1 fails both when a piece is skipped and when it is checked twice.
TEST_F(DeclarationChecks, StyleElementAndAttributesGiveEachMessageOnce) {
  const auto messages = check(u"<style>\na { colour: red }\n</style>\n<p style=\"fontcolor: red\">x</p>\n"
                              u"<p style=\"foo: bold\">y</p>");
  EXPECT_EQ(containing(messages, u"The \"colour\" property is not a recognized"), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"The \"fontcolor\" property is not a recognized"), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"The \"foo\" property is not a recognized"), 1u) << markuptest::describe(messages);
}

// The page descriptors are checked by their own value checks inside @page, each followed by its support note (the
// note of size only with the legacy messages on); an invalid value is an error and still gets the note.
TEST_F(DeclarationChecks, PageDescriptorsAreCheckedWithTheirNotes) {
  struct Row {
    const char16_t *css;
    bool invalid;
    Msg note; // id 0: no message at the descriptor's name but the errors
  };
  const Msg none{-1, 0, -1, -1, -1};
  // The prefix "@page { " takes 8 characters, so the descriptor's name starts at column 9. The
  // length is that of the name, 5 for bleed and 16 for page-orientation.
  const Msg bleed{2, 2017101809, 1, 9, 5, u"The \"bleed\" property has limited or no support."};
  const Msg marks{2, 2017101810, 1, 9, 5, u"The \"marks\" descriptor has limited or no support."};
  const Msg orientation{2, 2022102001, 1, 9, 16, u"The \"page-orientation\" descriptor is not widely supported."};
  const Row rows[] = {
      {u"@page { size: A4 landscape }", false, none},
      {u"@page { size: 8.5in 11in }", false, none},
      {u"@page { size: foo }", true, none},
      {u"@page { size: A4 A4 }", true, none},
      {u"@page { bleed: 3mm }", false, bleed},
      {u"@page { bleed: 10% }", true, bleed},
      {u"@page { marks: crop cross }", false, marks},
      {u"@page { marks: crop crop }", true, marks},
      {u"@page { page-orientation: rotate-left }", false, orientation},
      {u"@page { page-orientation: left }", true, orientation},
  };
  for (const Row &row : rows) {
    const auto messages = sheet(row.css);
    EXPECT_EQ(markuptest::containing(messages, u"is invalid").size() > 0, row.invalid)
        << u16::toUtf8(row.css) << "\n"
        << markuptest::describe(messages);
    if (row.note.id != 0) {
      EXPECT_TRUE(markuptest::hasMessage(messages, row.note)) << markuptest::describe(messages);
    }
    // Adds up the messages of types 2 and 4 at the descriptor's name, whatever their id. The note
    // must be the only one, so a generic complaint about the descriptor beside it fails the row.
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, 1, 9, -1}) +
                  markuptest::countMessages(messages, {4, -1, 1, 9, -1}),
              row.note.id != 0 ? 1u : 0u)
        << u16::toUtf8(row.css) << "\n"
        << markuptest::describe(messages);
  }
  // The rows above expect no note for size, so the legacy messages are turned on only after them.
  api.setFlag(configuration, 1001, 0x800, 1); // legacy messages
  const auto legacy = sheet(u"@page { size: A4 }");
  EXPECT_TRUE(markuptest::hasMessage(
      legacy, {4, 2017101811, 1, 9, 4,
               u"The \"size\" descriptor for @page is gaining support but may not yet be widely supported."}))
      << markuptest::describe(legacy);
  api.setFlag(configuration, 1001, 0x800, 0);
}

// Each of the four names, -foo-xa to -foo-xd, would give a warning of its own, so the limit per
// name can't explain a lower count. The test asks for at most one, not exactly one, because
// another warning may use up the single place.
TEST_F(DeclarationChecks, TheWarningLimitStopsThePass) {
  api.setInteger(configuration, 4002, 1);
  std::u16string css;
  for (int i = 0; i < 4; ++i) css += u"a { -foo-x" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u": 1 }\n";
  const auto messages = sheet(css);
  EXPECT_LE(count(messages, 2002080401), 1u) << markuptest::describe(messages);
}

} // namespace

namespace {

// The configuration's onUnknownCSSPropertyMessage program sees the message first.
class UnknownPropertyProgram : public markuptest::MarkupCheck {
protected:
  // Wraps the body in the script function and puts it into a configuration with just four tags.
  // The line breaks around the body matter: END has to stand on a line of its own to close the
  // functions block, so the body must not contain such a line. CSS checking is turned on
  // afterwards, on the configuration just loaded.
  void useProgram(const std::string &body) {
    useConfiguration("config\n  version css test\n  functions <<END\nfunction onUnknownCSSPropertyMessage() {\n" +
                     body + "\n}\nEND\ncategory Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

// The program works by assigning variables, which are read back after it has run. Flags of 0 mean
// that no message goes out.
TEST_F(UnknownPropertyProgram, FlagsZeroSuppressesTheMessage) {
  useProgram("$oucpm_msgflags = 0;");
  const auto messages = sheet(u"a { foo: 1 }");
  EXPECT_TRUE(markuptest::containing(messages, u"is not a recognized").empty()) << markuptest::describe(messages);
}

TEST_F(UnknownPropertyProgram, TheProgramMayRewriteTheText) {
  // The property's name is available to the program as a variable, so for foo the new text becomes
  // "Rewritten: foo".
  useProgram("$oucpm_msgtext = \"Rewritten: \" + $oucpm_property;");
  const auto messages = sheet(u"a { foo: 1 }");
  EXPECT_EQ(markuptest::containing(messages, u"Rewritten: foo").size(), 1u) << markuptest::describe(messages);
}

// A broken program must not cost the user the message. Its error is reported once, and the
// built-in text goes out as if there were no program.
TEST_F(UnknownPropertyProgram, AProgramErrorIsReportedAndTheMessageStillGoesOut) {
  useProgram("noSuchFunctionAnywhere();");
  const auto messages = sheet(u"a { foo: 1 }");
  EXPECT_EQ(markuptest::containing(messages, u"onUnknownCSSPropertyMessage() function generated an error").size(), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"The \"foo\" property is not a recognized property.").size(), 1u)
      << markuptest::describe(messages);
}

} // namespace

namespace {

class SelectorListChecks : public DeclarationChecks {};

// In a plain selector list one invalid member makes the whole rule invalid, so the incomplete b::
// also takes away the styles for a. The rules here set both colours, which keeps the lone-colour
// messages out of the results.
TEST_F(SelectorListChecks, AnInvalidMemberDropsTheRule) {
  const auto messages = sheet(u"a, b:: { color: red; background: white }");
  EXPECT_EQ(count(messages, 2010010500), 1u) << markuptest::describe(messages);
  const auto valid = sheet(u"a, b { color: red; background: white }");
  EXPECT_EQ(count(valid, 2010010500), 0u) << markuptest::describe(valid);
}

// The nesting selector takes the specificity of the most specific member of the parent list. Under
// "#a, .b" the inner "& c" therefore weighs (1,0,1) even for elements inside .b, where (0,1,1)
// might be expected. With #a alone there is no such difference and no message.
TEST_F(SelectorListChecks, NestingUnderAListWithAnId) {
  const auto messages = sheet(u"#a, .b { & c { color: red; background: white } }");
  EXPECT_EQ(count(messages, 2024021600), 1u) << markuptest::describe(messages);
  const auto single = sheet(u"#a { & c { color: red; background: white } }");
  EXPECT_EQ(count(single, 2024021600), 0u) << markuptest::describe(single);
}

} // namespace
