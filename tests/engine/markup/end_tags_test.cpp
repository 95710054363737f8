// End tags through the engine library: the messages of malformed end tags, stray end tags with their hints, the
// elements that end tags close implicitly, the implied start tags of an end tag and the report of elements left open
// at the end of the document.
#include <algorithm>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// A small HTML vocabulary with the end-tag rules these tests rely on.
constexpr const char *vocabulary = "category Test\n  active yes\n@category Test\ntag html\n  end optional\ntag head\n  end optional\ntag body\n  end optional\n"
                                   "tag title\ntag p\n  end optional\ntag div\ntag span\ntag h2\ntag h3\n"
                                   "tag ul\ntag li\n  end optional\ntag br\n  end none\ntag svg\ntag section\n"
                                   "  end optional\ntag a\n  attributes href\nattribute href\n  values (URI/URL)\n";

class EndTags : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration(vocabulary);
  }

  // The configuration with event programs added.
  void useFunctions(const std::string &functions) {
    useConfiguration(std::string("config\n  version markup test\n  functions <<END\n") + functions + "\nEND\n" +
                     vocabulary);
  }

  // The structure listing of the last result.
  std::u16string listing() {
    std::u16string out;
    const int64_t count = api.getIntegerEZ(result, 6004);
    for (int64_t i = 0; i < count; ++i) {
      const char16_t *line = api.getString2(result, 12002, i);
      out += line ? line : u"";
      out += u"\n";
    }
    return out;
  }

  std::vector<Msg> checkWithListing(std::u16string_view document) {
    api.setInteger(job, 5005, 0x8000);
    return check(document);
  }
};

struct EndTagCase {
  const char16_t *document;
  Msg wanted;
  const char16_t *absent; // a text no message may begin with (null: none)
};

TEST_F(EndTags, MalformedEndTagsAreReportedAtTheirFirstCharacter) {
  const EndTagCase cases[] = {
      {u"<p>x</ p>", {1, -1, 1, 6, -1, u"The '/' in the end tag </p> is followed by one or more spaces."}, u"The end tag"},
      {u"<p>x</ p class=x>", {1, -1, 1, 6, -1, u"The end tag </p> contains invalid text."}, nullptr},
      {u"<p>x</p/>", {1, -1, 1, 6, -1, u"Cannot use the format </p/> for an end tag. Try </p>."}, u"Stray"},
      {u"<p>x</>", {1, -1, 1, 6, -1, u"Missing end tag."}, u"Stray"},
  };
  for (const EndTagCase &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    EXPECT_TRUE(markuptest::hasMessage(messages, c.wanted))
        << u16::toUtf8(c.document) << "\n" << markuptest::describe(messages);
    if (c.absent) {
      EXPECT_FALSE(markuptest::hasMessage(messages, {-1, -1, -1, -1, -1, c.absent}))
          << u16::toUtf8(c.document) << "\n" << markuptest::describe(messages);
    }
  }
}

TEST_F(EndTags, TheSpaceAfterTheSlashStillClosesTheElement) {
  const std::vector<Msg> messages = checkWithListing(u"<div><p>x</ p>y</div>");
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"Stray"}), 0u) << markuptest::describe(messages);
  EXPECT_NE(listing().find(u"<p>"), std::u16string::npos) << u16::toUtf8(listing());
}

TEST_F(EndTags, AStrayHeadingEndTagAsksForTheOpenHeading) {
  const std::vector<Msg> messages = check(u"<div>\n<h2>x</h3>\n</h2></div>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 2, 7, -1, u"Stray </h3> end tag with no matching <h3> start tag. Should this be </h2> instead?"}))
      << markuptest::describe(messages);
}

TEST_F(EndTags, AStrayEndTagNamesTheNextExpectedEndTag) {
  api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  const std::vector<Msg> messages = check(u"<div>\n  <span>x</section></span></div>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 2, 11, -1,
                 u"Stray </section> end tag with no matching <section> start tag. The next expected end tag is "
                 u"</span>"}))
      << markuptest::describe(messages);
}

TEST_F(EndTags, AnEndTagOfAnElementAlreadyEndedSaysWhereItEnded) {
  api.setFlag(configuration, 1001, 0x200, 0);
  const std::vector<Msg> messages = check(u"<div><span>x</span>\n</span></div>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 2, 2, -1, u"Stray </span> end tag. Note that the last <span> start tag "}))
      << markuptest::describe(messages);
  const std::vector<Msg> stray = markuptest::containing(messages, u"Stray </span>");
  ASSERT_EQ(stray.size(), 1u) << markuptest::describe(messages);
  EXPECT_NE(stray[0].text.find(u" was ended by the tag at line 1, column "), std::u16string::npos);
  EXPECT_NE(stray[0].text.find(u". The next expected end tag is </div>"), std::u16string::npos);
}

// What the end-tag program of an element reads of the end tag, and where the element is said to have ended: part 0
// is the slash and the name as written, each word after the name is a part of its own, and the end tag stands at its
// name. A plain end tag reads as one with more to cut.
TEST_F(EndTags, AnEndTagReadsAsWrittenWhateverFollowsItsName) {
  useConfiguration(std::string(vocabulary) + "tag q\n  end-program <<END\n"
                                             "Message(1, 32, \"parts \" + getTagName() + \" \" + getNumAttributes());\nEND\n");
  api.setFlag(configuration, 1001, 0x200, 0);
  struct Case {
    const char16_t *document;
    const char16_t *parts;
    const char16_t *ended; // what the stray end tag after it says of where the element ended
  };
  const Case cases[] = {
      {u"<q>x</q></q>", u"parts /q 0", u" was ended by the tag at line 1, column 7."},
      {u"<q>x</Q></q>", u"parts /Q 0", u" was ended by the tag at line 1, column 7."},
      {u"<q>x</q ></q>", u"parts /q 0", u" was ended by the tag at line 1, column 7."},
      {u"<q>x</q\n></q>", u"parts /q 0", u" was ended by the tag at line 1, column 7."},
      {u"<q>x</q a=b></q>", u"parts /q 1", u" was ended by the tag at line 1, column 7."},
      {u"<q>x\n  </q></q>", u"parts /q 0", u" was ended by the tag at line 2, column 5."},
  };
  for (const Case &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    EXPECT_EQ(markuptest::containing(messages, c.parts).size(), 1u) << u16::toUtf8(c.document) << "\n"
                                                                      << markuptest::describe(messages);
    const std::vector<Msg> stray = markuptest::containing(messages, u"Stray </q>");
    ASSERT_EQ(stray.size(), 1u) << u16::toUtf8(c.document) << "\n" << markuptest::describe(messages);
    EXPECT_NE(stray[0].text.find(c.ended), std::u16string::npos) << u16::toUtf8(c.document) << "\n"
                                                                  << u16::toUtf8(stray[0].text);
  }
}

TEST_F(EndTags, AListEndTagClosesTheOpenItemImplicitlyWithItsEvent) {
  useFunctions("function onEndTagImpliedFromEndTag() {\n  Message(1, 32, \"implied end by an end tag\");\n}");
  const std::vector<Msg> messages = checkWithListing(u"<ul><li>a</ul><p>after</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {3, -1, -1, -1, -1, u"implied end by an end tag"}), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"Stray"}), 0u) << markuptest::describe(messages);
  // The paragraph after the list is no child of the list item.
  const std::u16string tree = listing();
  EXPECT_LT(tree.find(u"<li>"), tree.find(u"<p>")) << u16::toUtf8(tree);
}

TEST_F(EndTags, ABodyEndTagBeforeAnyElementImpliesHtmlHeadAndBody) {
  useFunctions("function onStartTagImpliedFromEndTag() {\n  Message(1, 32, \"implied \" + $ostifet_tagname);\n}");
  const std::vector<Msg> messages = checkWithListing(u"<!DOCTYPE html>\n</body>");
  const std::u16string tree = listing();
  EXPECT_NE(tree.find(u"<html>"), std::u16string::npos) << u16::toUtf8(tree);
  EXPECT_LT(tree.find(u"<head>"), tree.find(u"<body>")) << u16::toUtf8(tree);
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"Stray"}), 0u) << markuptest::describe(messages);
}

// The html element is left open: after "</html>" no tag is implied any more.
TEST_F(EndTags, AnHtml5DocumentWithoutBodyGetsOneImpliedAtItsEnd) {
  checkWithListing(u"<!DOCTYPE html>\n<html><head><title>x</title></head>");
  EXPECT_NE(listing().find(u"<body>"), std::u16string::npos) << u16::toUtf8(listing());
}

// The per-element end-tag events are looked up in each run's own function program: a configuration without them
// after one with them fires none, and one with them again fires them again (an upper-case end tag finds the
// lower-case function); a program with the events of one kind only fires those.
TEST_F(EndTags, PerElementEndTagEventsFollowTheFunctionsOfEachRun) {
  const std::string pre = "function onEndTagPre_div() {\n  Message(1, 32, \"before div end\");\n}\n";
  const std::string post = "function onEndTag_p() {\n  Message(1, 32, \"after p end\");\n}";
  const std::u16string page = u"<div><p>a</P></DIV>";
  struct Case {
    std::string functions; // empty: the vocabulary alone
    size_t before, after;
  };
  for (const Case &c : {Case{pre + post, 1, 1}, Case{"", 0, 0}, Case{pre + post, 1, 1}, Case{post, 0, 1},
                        Case{pre, 1, 0}}) {
    if (!c.functions.empty())
      useFunctions(c.functions);
    else
      useConfiguration(vocabulary);
    const std::vector<Msg> messages = check(page);
    EXPECT_EQ(markuptest::countMessages(messages, {3, -1, -1, -1, -1, u"before div end"}), c.before)
        << markuptest::describe(messages);
    EXPECT_EQ(markuptest::countMessages(messages, {3, -1, -1, -1, -1, u"after p end"}), c.after)
        << markuptest::describe(messages);
  }
}

// The case of an end tag: with lower-case names required an upper-case HTML end tag is reported, and a "jsp:" end
// tag is compared with its start tag instead.
TEST_F(EndTags, TheCaseOfAnEndTagIsCheckedByItsKind) {
  api.setFlag(configuration, 1000, 0x80000, 1); // lower-case names required
  struct Case {
    const char16_t *page;
    size_t upperCase, mismatch;
  };
  for (const Case c : {Case{u"<div>x</DIV>", 1, 0}, Case{u"<div>x</div>", 0, 0}, Case{u"<div>x</dIv>", 1, 0},
                       Case{u"<jsp:x>y</JSP:X>", 0, 1}, Case{u"<jsp:x>y</jsp:x>", 0, 0}}) {
    const std::vector<Msg> messages = check(c.page);
    EXPECT_EQ(markuptest::containing(messages, u"contains uppercase characters").size(), c.upperCase)
        << u16::toUtf8(c.page) << markuptest::describe(messages);
    EXPECT_EQ(markuptest::containing(messages, u"does not match the case of the start tag").size(), c.mismatch)
        << u16::toUtf8(c.page) << markuptest::describe(messages);
  }
}

TEST_F(EndTags, AProgramThatEndsTheCurrentElementBeforeItsEndTagRaisesNoInternalError) {
  useFunctions("function onEndTagPre_div() {\n  endCurrentElement();\n}");
  const std::vector<Msg> messages = check(u"<div><span>x</div><p>y</p>");
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, -1, -1, -1, -1, u"2019070501"})) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"tagbeingclosed").size(), 0u) << markuptest::describe(messages);
}

TEST_F(EndTags, EveryElementMustBeClosedWhenTheOptionAsksForIt) {
  for (const bool closeAll : {false, true}) {
    api.setFlag(configuration, 1000, 0x40000, closeAll ? 1 : 0);
    const std::vector<Msg> messages = check(u"<div>\n  <section>x\n</div>");
    EXPECT_EQ(markuptest::countMessages(
                  messages, {1, -1, -1, -1, -1, u"The <section> element must have an end tag (</section>) but the end "
                                                u"tag was not found."}),
              closeAll ? 1u : 0u)
        << markuptest::describe(messages);
  }
}

// A list item ends the open one only once the body is open (before that it would only open the body).
// The end tags that end an open optional element first do so whatever the case of their name.
TEST_F(EndTags, TheEndTagsThatEndAnOptionalElementFirstDoSoInAnyCase) {
  useFunctions("function onEndTagImpliedFromEndTag() {\n  Message(1, 32, \"implied end by an end tag\");\n}");
  for (const char16_t *page : {u"<div><p>a</div>", u"<div><p>a</DIV>", u"<div><p>a</Div>", u"<ul><li>a</ul>",
                               u"<ul><li>a</UL>", u"<ul><li>a</uL>"}) {
    const std::vector<Msg> messages = check(page);
    EXPECT_EQ(markuptest::countMessages(messages, {3, -1, -1, -1, -1, u"implied end by an end tag"}), 1u)
        << u16::toUtf8(page) << markuptest::describe(messages);
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"Stray"}), 0u)
        << u16::toUtf8(page) << markuptest::describe(messages);
  }
}

TEST_F(EndTags, ASecondListItemEndsTheFirstAndTheListEndTagTheSecond) {
  useFunctions("function onEndTagImpliedFromStartTag() {\n  Message(1, 32, \"by start tag\");\n}\n"
               "function onEndTagImpliedFromEndTag() {\n  Message(1, 32, \"by end tag\");\n}");
  const std::vector<Msg> messages = checkWithListing(u"<body><ul><li>a<li>b</ul></body>");
  const std::vector<Msg> events = markuptest::containing(messages, u"by ");
  ASSERT_EQ(events.size(), 2u) << markuptest::describe(messages);
  EXPECT_EQ(events[0].text, u"by start tag");
  EXPECT_EQ(events[1].text, u"by end tag");
  const std::u16string tree = listing();
  const size_t first = tree.find(u"<li>");
  const size_t second = tree.find(u"<li>", first + 1);
  ASSERT_NE(second, std::u16string::npos) << u16::toUtf8(tree);
  // Siblings: both at the same indentation.
  EXPECT_EQ(tree.rfind(u'\n', first), first - (second - tree.rfind(u'\n', second))) << u16::toUtf8(tree);
}

TEST_F(EndTags, AVoidElementEndTagGetsTheVoidElementText) {
  const std::vector<Msg> messages = check(u"<!DOCTYPE html>\n<p><br></br></p>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 2, 9, -1, u"Found a </br> end tag but <br> is a void element and must only have a start tag."}))
      << markuptest::describe(messages);
}

// The containment message stands at the div's name; end-tag messages stand at the '/' of the end tag. The paragraph
// is empty and was ended implicitly, so the last end tag finds it "never started".
TEST_F(EndTags, AParagraphEndTagAfterADivReportsTheContainment) {
  api.setFlag2(26000, 0x2000, 1); // messages carry their ids
  const std::vector<Msg> messages = check(u"<!DOCTYPE html>\n<body><p><div></div></p>\n</p></body>");
  api.setFlag2(26000, 0x2000, 0);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2014081100, 2, 11, -1,
                 u"The <div> element cannot be contained in a <p> element. The </p> end tag was found on line 2, "
                 u"column 22 (this error may also be caused by a stray or misplaced end tag)."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2022120300, 2, 22, -1, u"Possibly stray </p> end tag causing a previous containment error."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 3, 2, -1, u"Stray </p> end tag; <p> was never started"}))
      << markuptest::describe(messages);
}

TEST_F(EndTags, AnUnclosedDivIsReportedAtItsStartTag) {
  const std::vector<Msg> messages = check(u"<p>x</p>\n  <div>y");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 4, -1, u"The <div> element must have an end tag (</div>)"}))
      << markuptest::describe(messages);
}

// The elements left open at the end are reported in document order at any depth: 100 nested divs, then inside the
// innermost a closed section with children (the walk enters it and climbs back at a depth whose place among the
// siblings it finds anew) and a div after it.
TEST_F(EndTags, ElementsLeftOpenAreReportedInDocumentOrderAtAnyDepth) {
  api.setInteger(configuration, 4001, 1000);
  constexpr int64_t depth = 100;
  std::u16string page;
  for (int64_t i = 0; i < depth; ++i) page += u"<div>\n";
  page += u"<section><p>x</p><p>y</p></section>\n<div>z\n";
  const std::vector<Msg> messages = check(page);
  std::vector<std::pair<int64_t, std::u16string>> reported;
  for (const Msg &m : markuptest::containing(messages, u"element must have an end tag"))
    reported.emplace_back(m.line, m.text.substr(0, m.text.find(u'>') + 1));
  std::vector<std::pair<int64_t, std::u16string>> expected;
  for (int64_t i = 1; i <= depth; ++i) expected.emplace_back(i, u"The <div>");
  expected.emplace_back(depth + 2, u"The <div>");
  EXPECT_EQ(reported, expected) << markuptest::describe(messages);
}

// Reported at the '/' of the div's end tag.
TEST_F(EndTags, AMissingSpanEndTagIsANestingErrorReportedOnce) {
  const std::vector<Msg> messages = check(u"<section><div>\n  <span>x</div></section>");
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, 2, 11, -1,
                                                 u"The end tag for <span> (started in line 2, column 4) must appear "
                                                 u"before this </div> end tag or this end tag should be deleted or "
                                                 u"moved. This is a nesting error."}),
            1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"The end tag for <span>").size(), 1u) << markuptest::describe(messages);
}

// The attributes of an element that was reported (here an unknown one) are kept in the structure; the value of its
// "title" swallowed the div's end tag up to the stray quotation mark on line 2.
TEST_F(EndTags, AnEndTagSwallowedByAnAttributeValueGetsTheQuotingNote) {
  const std::vector<Msg> messages = check(u"<div><widget title=\"x>y</widget></div>\n\">z</widget>\n");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 2, -1,
                 u"The <div> element must have an end tag (</div>) but the end tag was not found, is misplaced, "
                 u"misspelled, or was not seen due to other errors. Note: The end tag may be misplaced in the <widget> "
                 u"element's value of the \"title\" attribute, which starts in line 1 at character "}))
      << markuptest::describe(messages);
}

// One end tag that closes a chain of open elements: each element of the chain gets its nesting error once, the
// outermost first, until the error limit stops the run with the limit's message.
TEST_F(EndTags, AnEndTagClosingAChainReportsEachElementOfItOuterFirst) {
  struct Case {
    const char *name;
    int32_t errorLimit;
    std::vector<std::u16string> missing; // the elements (name and start) whose nesting errors are given
    bool terminated;                       // whether the limit's message is given
  };
  const Case cases[] = {
      {"room for every error",
       100,
       {u"div> (started in line 2, column 2", u"div> (started in line 3, column 2",
        u"span> (started in line 2, column 7", u"span> (started in line 3, column 7"},
       false},
      {"limit reached in the chain",
       2,
       {u"div> (started in line 2, column 2", u"span> (started in line 2, column 7"},
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    api.setInteger(configuration, 4001, c.errorLimit);
    const std::vector<Msg> messages = check(u"<section>\n<div><span>\n<div><span>x</section>");
    std::vector<std::u16string> missing;
    for (const Msg &m : markuptest::containing(messages, u"must appear before this </section> end tag"))
      missing.push_back(m.text.substr(17, m.text.find(u')') - 17));
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, c.missing) << markuptest::describe(messages);
    EXPECT_EQ(markuptest::containing(messages, u"Terminating validation due to too many errors.").size(),
              c.terminated ? 1u : 0u)
        << markuptest::describe(messages);
  }
}

// A stray end tag is explained by the last element of its name (in any case, at any depth) and by the last child of
// that name of the current element.
TEST_F(EndTags, AStrayEndTagIsExplainedByTheLastElementOfItsName) {
  api.setFlag(configuration, 1001, 0x200, 0);
  const EndTagCase cases[] = {
      {u"<div><span>a</span><p>b</p>\n</SPAN></div>",
       {1, -1, 2, 2, -1, u"Stray </SPAN> end tag. Note that the last <span> start tag was started at line 1, column 7"},
       nullptr},
      {u"<div><span>a</span><p><span>b</span></p>\n</span></div>",
       {1, -1, 2, 2, -1, u"Stray </span> end tag. Note that the last <span> start tag was started at line 1, column 24"},
       nullptr},
      {u"<div><p>a</p>\n</span></div>", {1, -1, 2, 2, -1, u"Stray </span> end tag with no matching <span> start tag"},
       u"Stray </span> end tag. Note"},
  };
  for (const EndTagCase &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    EXPECT_TRUE(markuptest::hasMessage(messages, c.wanted)) << markuptest::describe(messages);
    if (c.absent) {
      EXPECT_TRUE(markuptest::containing(messages, c.absent).empty()) << markuptest::describe(messages);
    }
  }
}

// The containment error of a stray end tag names the last child of its name of the current element, also when a
// later element of that name lies deeper.
TEST_F(EndTags, TheContainmentOfAStrayEndTagIsFoundBelowALaterElementOfItsName) {
  const std::vector<Msg> messages =
      check(u"<!DOCTYPE html>\n<body><p><div></div>\n<section><p>y</p></section>\n</p></body>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 2, 11, -1,
                 u"The <div> element cannot be contained in a <p> element. The </p> end tag was found on line 4, "
                 u"column 2"}))
      << markuptest::describe(messages);
}

// The quoting note of an element left open names the first element in document order (the element itself first)
// whose attribute value holds its end tag; with no "</" in any value there is none.
TEST_F(EndTags, TheQuotingNoteNamesTheFirstValueHoldingTheEndTag) {
  struct Case {
    const char16_t *document;
    const char16_t *note; // the note of the outer div (null: none)
  };
  const Case cases[] = {
      {u"<div><div><span>x</span>", nullptr},
      {u"<div><div><a href=\"a</span>\">x</a>", nullptr},
      {u"<div><widget title=\"x</div>\">a</widget><div><gadget lang=\"</div>\">y</gadget>",
       u"Note: The end tag may be misplaced in the <widget> element's value of the \"title\" attribute"},
      {u"<div><div><gadget lang=\"</div>\">y</gadget><widget title=\"x</div>\">a</widget>",
       u"Note: The end tag may be misplaced in the <gadget> element's value of the \"lang\" attribute"},
  };
  for (const Case &c : cases) {
    const std::vector<Msg> messages = check(c.document);
    const std::vector<Msg> open = markuptest::containing(messages, u"The <div> element must have an end tag");
    ASSERT_EQ(open.size(), 2u) << markuptest::describe(messages);
    EXPECT_EQ(open[0].column, 2) << markuptest::describe(messages);
    const size_t note = open[0].text.find(c.note ? c.note : u"Note: The end tag");
    EXPECT_EQ(note != std::u16string::npos, c.note != nullptr) << markuptest::describe(messages);
  }
}

// A tag name of two quotation marks makes an element without a name, which the structure listing shows.
TEST_F(EndTags, AnEmptyQuotedTagNameMakesAnElementOfTheListing) {
  for (const char16_t *document : {u"<div><\"\">x</div>", u"<div><''>x</div>", u"<div><\"\" a=b>x</div>"}) {
    const std::vector<Msg> messages = check(document, [&](int64_t each) { api.setInteger(each, 5005, 0x8000); });
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 8, -1, u"The <> tag is in quotation marks."}))
        << markuptest::describe(messages);
    EXPECT_EQ(listing(), u"<div>\n| <>\n</div>\n") << markuptest::describe(messages);
  }
}

// The rule of a start tag's name is found once and kept with the name's count entry in the structure: later tags of
// the name, in another case too, take the same rule as the first.
TEST_F(EndTags, EveryStartTagOfANameEndsTheOpenElementsOfItsRuleInAnyCase) {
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
      // A colgroup is ended by a start tag other than col and template.
      {u"<body><COLGROUP><span>a</span><colgroup><SPAN>b</SPAN><Colgroup><template></template></body>",
       u"<body>\n| <colgroup> </colgroup>\n| <span> </span>\n| <colgroup> </colgroup>\n| <span> </span>\n| <colgroup>\n"
       u"| | <template> </template>\n| </colgroup>\n</body>\n"},
      // A body inside a paragraph ends nothing; the paragraph in it is ended by the div.
      {u"<p>a<BODY><P>b<DIV>c</DIV>", u"<p>\n| <body>\n| | <p> </p>\n| | <div> </div>\n| </body>\n</p>\n"},
  };
  for (const Case &c : cases) {
    check(c.document, [&](int64_t each) { api.setInteger(each, 5005, 0x8000); });
    std::u16string folded = listing();
    for (char16_t &unit : folded) unit = u16::toLower(unit);
    EXPECT_EQ(folded, c.listing) << u16::toUtf8(c.document) << "\n" << u16::toUtf8(folded);
  }
}

} // namespace
