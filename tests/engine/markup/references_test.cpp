// Character references in the text of a document, checked end to end: the scanner hands every '&' to the reference
// checks, whose messages arrive in the result with their place, id and explanation.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Starts from the default configuration with strict ampersands, so a test that wants the lenient
// reading has to switch the option off itself.
class References : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1002, 0x40, 1); // strict ampersands: every '&' starts a reference
  }
};

TEST_F(References, BadReferencesAreReportedWithTheirExplanation) {
  struct Case {
    const char16_t *document;
    Msg wanted;
    const char16_t *contains;
  };
  // The columns count from 1 and point at the '&': in "<p>a &#150; b</p>" five characters stand
  // before it, which gives column 6, and "&#150;" is 6 long. An id of -1 leaves the id out of the
  // comparison.
  const Case cases[] = {
      {u"<p>a &#150; b</p>",
       {1, -1, 1, 6, 6, u"\"&#150;\" is an invalid or unknown character reference."},
       u"Consider using \"&#8211;\" instead."},
      {u"<p>it&rsquot;s</p>",
       {1, -1, 1, 6, 8, u"\"&rsquot;\" is an invalid or unknown character reference."},
       u"Should this be \"&rsquo;\"?"},
      {u"<p>a&nbsp b</p>",
       {1, -1, 1, 5, 4, u"\"&nbsp\" is an invalid or unknown character reference."},
       u"Should this be \"&nbsp;\" (with terminating semicolon)?"},
      {u"<p>a&nbspx b</p>",
       {1, -1, 1, 5, 5, u"\"&nbspx\" is an invalid or unknown character reference."},
       u"Should this be \"&nbsp;\" (with terminating semicolon)?"},
      {u"<p>&#65535;</p>",
       {1, -1, 1, 4, 8, u"\"&#65535;\" is an invalid or unknown character reference."},
       u"The noncharacter code points are not allowed."},
  };
  for (const Case &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    // The message is picked by its explanation and then compared by place and opening text, so
    // both parts must be in one and the same message. Exactly one may match; the assertion also
    // protects the access to found[0].
    const std::vector<Msg> found = markuptest::containing(messages, c.contains);
    ASSERT_EQ(found.size(), 1u) << u16::toUtf8(c.document) << "\n" << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::matches(found[0], c.wanted)) << markuptest::describe(found);
  }
}

// The same two documents as in the table above, now for their ids. A space after "&nbsp" and a
// letter after it lead to the same question but to different numbers, so the two situations can be
// told apart by id.
TEST_F(References, TheMissingSemicolonQuestionsCarryTheirIds) {
  api.setFlag(configuration, 26000, 0x2000, 1);
  const std::vector<Msg> named = check(u"<p>a&nbsp b</p>");
  EXPECT_TRUE(markuptest::hasMessage(named, {1, 2007120700, 1, 5, -1, u"\"&nbsp\""})) << markuptest::describe(named);
  const std::vector<Msg> legacy = check(u"<p>a&nbspx b</p>");
  EXPECT_TRUE(markuptest::hasMessage(legacy, {1, 2019030100, 1, 5, -1, u"\"&nbspx\""})) << markuptest::describe(legacy);
}

// Five good references stand in one line, by exact name, in decimal, in hexadecimal and by a newer
// name. The search text also occurs in the note about newer names, so this shows too that "&bopf;"
// gets no note while the legacy option is off.
TEST_F(References, KnownReferencesPassAndTheScanGoesOnBehindThem) {
  const std::vector<Msg> messages = check(u"<p>&amp; &eacute; &#233; &#xE9; &bopf;</p>");
  EXPECT_TRUE(markuptest::containing(messages, u"character reference").empty()) << markuptest::describe(messages);
}

// Undoes the strict option of SetUp. Now "R&D" and "&zzz x" are plain text, and out of three
// ampersands one is reported.
TEST_F(References, BareAmpersandsMayStandInHtml5) {
  api.setFlag(configuration, 1002, 0x40, 0);
  const std::vector<Msg> bare = check(u"<p>Tom &amp Jerry, R&D &zzz x</p>");
  // "&amp" begins with a name allowed without ';': it is a reference that lacks its semicolon.
  EXPECT_EQ(markuptest::containing(bare, u"invalid or unknown character reference").size(), 1u)
      << markuptest::describe(bare);
  EXPECT_EQ(markuptest::containing(bare, u"\"&amp\"").size(), 1u) << markuptest::describe(bare);
}

TEST_F(References, TheC1RangeIsAllowedByItsOption) {
  api.setFlag(configuration, 1002, 0x10, 1);
  const std::vector<Msg> messages = check(u"<p>&#150;</p>");
  // Looks for the reference itself in the text of the messages, so a complaint of another kind
  // that quotes it would fail the test as well.
  EXPECT_TRUE(markuptest::containing(messages, u"&#150;").empty()) << markuptest::describe(messages);
}

TEST_F(References, CaseMismatchesNameTheRightSpelling) {
  // "&Eacute;" is a correct name of its own and must pass beside the wrong "&EACUTE;". The wrong
  // one is expected at column 13, after "<p>", eight characters of "&Eacute;" and a space. Its
  // message suggests the lower-case "&eacute;", which the search for "&Eacute;" must not find.
  const std::vector<Msg> messages = check(u"<p>&Eacute; &EACUTE;</p>");
  EXPECT_TRUE(markuptest::containing(messages, u"&Eacute;").empty()) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 13, -1,
                 u"A case-insensitive entity match for \"&EACUTE;\" was found but entity references "
                 u"are case-sensitive. Should this be \"&eacute;\"?"}))
      << markuptest::describe(messages);
}

TEST_F(References, NewerReferencesAreNotedUpToFiveTimesWithTheLegacyOption) {
  api.setFlag(configuration, 1001, 0x800, 1); // legacy
  // Seven references, three in the first line and four in the second. Five notes therefore show
  // that the count runs on across lines and stops at its limit.
  const std::vector<Msg> messages = check(u"<p>&bopf; &bopf; &bopf;\n&bopf; &bopf; &bopf; &bopf;</p>");
  const std::vector<Msg> noted = markuptest::containing(messages, u"character reference is new in HTML5");
  ASSERT_EQ(noted.size(), 5u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(
      noted[0], {4, -1, 1, 4, 6,
                 u"The &bopf; character reference is new in HTML5 and may not be supported by old browsers. For "
                 u"better compatibility, consider using \"&#120147;\""}))
      << markuptest::describe(noted);
  // The sentence about the limit is looked for in the last note, the one after which nothing more
  // is shown.
  EXPECT_NE(noted[4].text.find(u"This new HTML5 character reference message is displayed up to 5 times."),
            std::u16string::npos);
  api.setFlag(configuration, 1001, 0x800, 0);
  EXPECT_TRUE(markuptest::containing(check(u"<p>&bopf;</p>"), u"new in HTML5").empty());
}

TEST_F(References, AposIsNotedOnceWithTheLegacyOption) {
  api.setFlag(configuration, 1001, 0x800, 1);
  // Two references in one text, but a single note: the limit here is one, not five. Its type is 2,
  // where the note about newer names has type 4.
  const std::vector<Msg> messages = check(u"<p>it&apos;s &apos;</p>");
  const std::vector<Msg> noted = markuptest::containing(messages, u"The \"&apos;\" character reference may not work");
  ASSERT_EQ(noted.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(noted[0].type, 2);
  EXPECT_NE(noted[0].text.find(u"This message is displayed only once."), std::u16string::npos);
}

} // namespace
