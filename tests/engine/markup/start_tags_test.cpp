// Start tags through the engine: the dissection of a tag into its parts with the repair of quoting mistakes, the
// self-closing slash, the end-tag settings that decide whether the content is skipped to the end tag, the messages
// about self-closing syntax, and the programs of a start tag.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Elements and attributes the cases use; br and img are void, textarea has no raw-text setting of its own.
const std::string kElements = R"(category Test
  active yes
@category Test
tag html
tag body
tag svg
tag textarea
tag p
  end optional
  attributes title class lang
tag div
  attributes title
tag br
  end none
tag img
  end none
  attributes src alt
attribute title
attribute class
attribute lang
attribute src
attribute alt
)";

class StartTags : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration(kElements);
  }
};

struct Case {
  const char *name;
  std::u16string_view document;
  Msg expected; // the message the case must give
};

TEST_F(StartTags, QuotingMistakesAreReportedWhereTheyAre) {
  const Case cases[] = {
      {"no space after a quoted value", u"<p title=\"a\"class=\"b\">x</p>",
       {1, -1, 1, 13, 1, u"Is there a missing space character here? Ensure that there is space between attributes."}},
      {"a known name followed by a quoted value", u"<p title\"x\">x</p>",
       {1, -1, 1, 4, 5, u"Missing equals sign (=) after the \"title\" attribute name."}},
      {"an element name in quotes", u"<\"p\">x</p>",
       {1, -1, 1, 3, -1, u"The <p> tag is in quotation marks. It cannot be in quotation marks."}},
      {"an equals sign where a name is expected", u"<p = x>y</p>",
       {1, -1, 1, 4, 1, u"The <p> tag has a misplaced or invalid equals sign ('='). Cannot check the rest of the tag."}},
      {"an equals sign without a value", u"<p title=>x</p>",
       {1, -1, 1, 4, -1, u"Cannot get the value of the \"title\" attribute. Is it missing?"}},
      {"an attribute name in quotes", u"<p \"title\"=\"x\">y</p>",
       {1, -1, 1, 5, -1, u"The expected attribute \"title\" is in quotation marks. Attribute names cannot be enclosed in "
                         u"quotation marks. Could this be a misplaced attribute value?"}},
  };
  for (const Case &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << c.name << "\n" << markuptest::describe(messages);
  }
}

// Every quotation mark inside an unquoted part is reported where it stands, and the part goes on after it.
TEST_F(StartTags, EachQuoteInsideAnUnquotedPartIsReported) {
  const std::u16string text = u"Quotation mark found in text string where it probably shouldn't be.";
  const std::vector<Msg> messages = check(u"<p class=a\"b\"c foo\"x\">y</p>");
  for (const int64_t column : {11, 13, 19, 21})
    EXPECT_TRUE(markuptest::hasMessage(messages, {-1, -1, 1, column, 1, text}))
        << column << "\n" << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {-1, -1, -1, -1, -1, text}), 4u) << markuptest::describe(messages);
}

TEST_F(StartTags, WellFormedAttributesGiveNoDissectionMessage) {
  // The same elements, with attributes that take any value there, so that only the dissection could object.
  useConfiguration(kElements + R"(attribute title
  for p
  values (ignore value)
attribute class
  for p
  values (ignore value)
attribute lang
  for p
  values (ignore value)
attribute src
  for img
  values (ignore value)
attribute alt
  for img
  values (ignore value)
)");
  const std::vector<Msg> messages =
      check(u"<p title=\"a\" class='b c' lang=en>x</p>\n<img src=\"i.png\" alt=\"\"><br>");
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(messages);
}

// The parts of a tag are made again for the next one: a part whose value ran over two lines holds only the next
// tag's value, at its own place.
TEST_F(StartTags, ThePartsOfTheNextTagHoldOnlyItsOwnTextsAndPlaces) {
  useConfiguration(kElements + R"(tag input
  end none
  attributes maxlength disabled
attribute maxlength
  values (int-non-neg-html5)
attribute disabled
  values (boolean-html5)
)");
  const std::vector<Msg> messages = check(u"<input maxlength=\"1\n2\"><input disabled=\"true\"><p title=>x</p>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 2, 21, 4, u"Bad value \"true\" for attribute \"disabled\" on element <input>."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 30, -1, u"Cannot get the value of the \"title\" attribute."}))
      << markuptest::describe(messages);
}

// The quoted-name report goes through the onAttributeQuotedMessage program, which may reword it or drop it.
TEST_F(StartTags, TheQuotedAttributeNameMessageCanBeRewordedOrDropped) {
  useConfiguration(kElements + R"(config
  version markup test
  functions <<END
function onAttributeQuotedMessage() {
  if ($oaqm_attname == "class") { $oaqm_msgflags = 0; }
  $oaqm_msgtext = "Quoted: " + $oaqm_attname;
}
END
)");
  const std::vector<Msg> messages = check(u"<p \"title\"=\"x\">y</p><p \"class\"=\"x\">z</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 5, -1, u"Quoted: title"})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"class").empty()) << markuptest::describe(messages);
}

// The slash belongs to the tag unless it ends an unquoted value; the start program tells what the tag became.
TEST_F(StartTags, ASelfClosingSlashIsToldFromAnUnquotedValue) {
  useConfiguration(kElements + R"(tag hr
  end none
  attributes src
  start-program <<END
if (isCurrentTagSelfClosed) { Message(1, MSG_WARNING, "self-closed"); } else { Message(1, MSG_WARNING, "open"); }
END
)");
  struct SlashCase {
    std::u16string_view document;
    const char16_t *expected;
  };
  const SlashCase cases[] = {
      {u"<hr/>", u"self-closed"},          {u"<hr />", u"self-closed"},
      {u"<hr src=\"x.gif\"/>", u"self-closed"}, {u"<hr src=x.gif/>", u"open"},
      {u"<hr src= x.gif/>", u"open"},      {u"<hr>", u"open"},
  };
  for (const SlashCase &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, c.expected}), 1u)
        << u16::toUtf8(c.document) << "\n" << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::containing(messages, u"whitespace between them").empty()) << markuptest::describe(messages);
  }

  std::vector<Msg> messages = check(u"<hr/ >");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"self-closed"})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {-1, -1, 1, 5, 1, u"The '/' and '>' characters must not have whitespace between them."}))
      << markuptest::describe(messages);

  api.setFlag(configuration, 1000, 0x10000, 0); // empty-element tags not allowed: the slash is an attribute
  messages = check(u"<hr />");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"open"})) << markuptest::describe(messages);
}

TEST_F(StartTags, ASelfClosedElementThatNeedsItsEndTagIsReported) {
  const std::vector<Msg> messages = check(u"<html><body><div/></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 14, 3,
                 u"The <div> tag must have an end tag (like </div>). It must not be self-closing by using a slash at "
                 u"the end of the tag (<div ... /> is incorrect)."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 14, 3,
                 u"Self-closing syntax (\"/>\") is valid only for void elements that can't contain anything, like "
                 u"<br>, <hr>, <img>, <input>, <link>, <meta>, etc. Instead, use a separate </div> end tag."}))
      << markuptest::describe(messages);

  // Void elements and elements inside svg may close themselves.
  const std::vector<Msg> quiet = check(u"<html><body><br/><svg><div/></svg></body></html>");
  EXPECT_TRUE(markuptest::containing(quiet, u"self-closing").empty()) << markuptest::describe(quiet);
  EXPECT_TRUE(markuptest::containing(quiet, u"Self-closing").empty()) << markuptest::describe(quiet);
}

// An attribute's program runs with the first part of its name current (names compared ignoring case), also when a
// missing required attribute was added to the tag and when the lang attributes' programs run first.
TEST_F(StartTags, AttributeProgramsSeeTheFirstPartOfTheirName) {
  const std::string report = "  program <<END\nMessage(1, MSG_WARNING, \"R:\" + CurrentAttName + \"@\" + CurrentAttIndex);\nEND\n";
  useConfiguration("category Test\n  active yes\n@category Test\ntag html\ntag body\ntag p\n  end optional\n"
                   "  attributes class title lang\ntag img\n  end none\n  attributes src title alt\n"
                   "attribute class\nattribute src\nattribute alt\n  required yes\nattribute title\n" + report +
                   "attribute lang\n" + report);
  struct ProgramCase {
    std::u16string_view document;
    std::vector<std::u16string> expected; // the answers in order
  };
  const ProgramCase cases[] = {
      {u"<p class=a TITLE=b title=c>x</p>", {u"TITLE@2"}},
      {u"<p title=a class=b>x</p>", {u"title@1"}},
      {u"<img src=a.png title=t>", {u"title@2"}},
      {u"<p class=a title=b lang=en>x</p>", {u"title@2", u"lang@3"}}, // messages stand in document order
  };
  for (const ProgramCase &c : cases) {
    std::vector<std::u16string> answers;
    const std::vector<Msg> messages = check(c.document);
    for (const Msg &m : messages)
      if (m.text.rfind(u"R:", 0) == 0) answers.push_back(m.text.substr(2));
    EXPECT_EQ(answers, c.expected) << u16::toUtf8(c.document) << "\n" << markuptest::describe(messages);
  }
}

// A textarea's content is skipped to its end tag in an HTML5 document even though its record does not ask for it;
// inside svg it is read as markup.
TEST_F(StartTags, TextareaContentIsSkippedOutsideForeignElements) {
  const std::u16string_view unescaped = u"Found an unescaped '>' character.";
  std::vector<Msg> messages = check(u"<p>1</p><textarea>5 > 3</textarea>");
  EXPECT_TRUE(markuptest::containing(messages, unescaped).empty()) << markuptest::describe(messages);
  messages = check(u"<svg><textarea>5 > 3</textarea></svg>");
  EXPECT_EQ(markuptest::containing(messages, unescaped).size(), 1u) << markuptest::describe(messages);
}

TEST_F(StartTags, OnStartTagFirstRunsOnceBeforeTheFirstStartTagProgram) {
  useConfiguration(kElements + R"(tag span
  start-program <<END
Message(1, MSG_COMMENT, "span program " + numAttributes);
END
config
  version markup test
  functions <<END
function onStartTagFirst() {
  Message(1, MSG_COMMENT, "first " + CurrentTagName);
}
function onStartTag_span() {
  Message(1, MSG_COMMENT, "after span " + numAttributes);
}
END
)");
  const std::vector<Msg> messages = check(u"<span>a</span><span title=x>b</span>");
  // Comments keep the order they were given in (program messages of other types take the place of their tag).
  std::vector<std::u16string> texts;
  for (const Msg &m : messages)
    if (m.type == 3 && m.text.rfind(u"[Info]", 0) != 0) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"first span", u"span program 0", u"after span 0", u"span program 1",
                                                u"after span 1"}))
      << markuptest::describe(messages);
}

TEST_F(StartTags, AnErrorOfTheStartTagProgramIsReportedWithTheEntry) {
  useConfiguration(kElements + R"(tag span
  start-program <<END
Message(1, MSG_WARNING "no comma");
END
)");
  const std::vector<Msg> messages = check(u"<span>a</span>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 2, -1, u"The start tag name program for the element \"span"}))
      << markuptest::describe(messages);
}

// With quote recovery on, a value whose closing quote is missing ends before what looks like the next attribute:
// both attributes are parts of the tag.
TEST_F(StartTags, QuoteRecoveryEndsAValueBeforeTheNextAttribute) {
  useConfiguration(kElements + R"(tag span
  attributes title class
  start-program <<END
Message(1, MSG_WARNING, "attributes " + numAttributes + ", class at " + hasAtt("class"));
END
)");
  api.setFlag(configuration, 1021, 0x20000, 1);
  const std::vector<Msg> messages = check(u"<span title=\"a class=\"b\">x</span>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"attributes 2, class at 2"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"missing space").empty()) << markuptest::describe(messages);
}

TEST_F(StartTags, AnElementThatNormallyHasAttributesIsReportedWithoutThem) {
  useConfiguration(kElements + "tag input\n  end none\n  attributes type\n  warn-no-attributes yes\nattribute type\n");
  const std::u16string_view text = u"This <input> element has no attributes. Attributes are normally used with this element.";
  std::vector<Msg> messages = check(u"<p>a</p>\n<input>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, 2, 2, 5, std::u16string(text)})) << markuptest::describe(messages);
  messages = check(u"<p>a</p>\n<input type=text>");
  EXPECT_TRUE(markuptest::containing(messages, text).empty()) << markuptest::describe(messages);
}

// An upper-case element name in an HTML5 document is reported only when lower-case names are required.
TEST_F(StartTags, AnUpperCaseElementNameNeedsTheLowerCaseOption) {
  const std::u16string_view text = u"\"P\" contains uppercase characters.";
  std::vector<Msg> messages = check(u"<P>x</p>");
  EXPECT_TRUE(markuptest::containing(messages, text).empty()) << markuptest::describe(messages);
  api.setFlag(configuration, 1000, 0x80000, 1); // RequireLowercaseTags
  messages = check(u"<P>x</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 2, 1, std::u16string(text)})) << markuptest::describe(messages);
}

// With lower-case names required, the names of a start tag are checked whether it has attributes or not; a "jsp:"
// tag is passed over, with or without attributes.
TEST_F(StartTags, TheNamesOfAStartTagAreCheckedForLowerCaseWithOrWithoutAttributes) {
  api.setFlag(configuration, 1000, 0x80000, 1); // RequireLowercaseTags
  struct Case {
    const char16_t *page;
    size_t upperCase;
  };
  for (const Case c : {Case{u"<P>x</p>", 1}, Case{u"<p>x</p>", 0}, Case{u"<p CLASS=\"a\">x</p>", 1},
                       Case{u"<P CLASS=\"a\">x</p>", 2}, Case{u"<p class=\"a\" id=\"b\">x</p>", 0},
                       Case{u"<jsp:X>y</jsp:X>", 0}, Case{u"<jsp:X A=\"1\">y</jsp:X>", 0}}) {
    const std::vector<Msg> messages = check(c.page);
    EXPECT_EQ(markuptest::containing(messages, u"contains uppercase characters").size(), c.upperCase)
        << u16::toUtf8(c.page) << markuptest::describe(messages);
  }
}

// When every record of the element lets all its attributes pass unchecked, the attributes are not cut into parts.
TEST_F(StartTags, AttributesOfAnElementThatIgnoresThemAllAreNotDissected) {
  useConfiguration(kElements + R"(tag span
  attributes (ignore all)
  start-program <<END
Message(1, MSG_WARNING, "attributes " + numAttributes);
END
tag em
  attributes title
  start-program <<END
Message(1, MSG_WARNING, "attributes " + numAttributes);
END
)");
  std::vector<Msg> messages = check(u"<span title=\"a\"class=b>x</span>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"attributes 0"})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"missing space").empty()) << markuptest::describe(messages);
  messages = check(u"<em title=\"a\" class=b>x</em>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"attributes 2"})) << markuptest::describe(messages);
}

// A tag of more parts than a tag may have stops the run, and says so.
TEST_F(StartTags, ATagOfTooManyPartsStopsTheRunWithAMessage) {
  std::u16string document = u"<p";
  for (int i = 0; i < 1001; ++i) document += u" a" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
  document += u">x</p><p title=\"a\"class=\"b\">y</p>";
  const std::vector<Msg> messages = check(document);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 1, -1, u"This tag has more than 1000 attributes."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"missing space").empty()) << markuptest::describe(messages);
}

} // namespace

