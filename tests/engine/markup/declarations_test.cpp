// Comments and declarations as a host sees them: DOCTYPE placement, the ignore comments, the comment events, the
// Common Look and Feel comments, conditional comments, XML declarations, processing instructions and PHP short tags.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::countMessages;
using markuptest::describe;
using markuptest::hasMessage;
using markuptest::Msg;

// The fixture for these tests. A test calls configure() first, then sets further flags if it needs
// them, then runs check() on a document. Expected messages are written as type, id, line, column,
// length and text; -1 or an empty text leaves that field open.
class Declarations : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    // The base set-up comes first and the id flag after it. TearDown goes the other way round,
    // clearing the flag before the base is torn down, so that it does not outlive the test.
    MarkupCheck::SetUp();
    api.setFlag2(26000, 0x2000, 1); // messages carry their ids
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
  // A configuration of the p element and extra (records or a config record with programs).
  void configure(const std::string &extra = "") {
    // extra is pasted in directly before "tag p", so it has to consist of whole lines and end with
    // a line break; otherwise its last line would run into the p record.
    useConfiguration("category Test\n  active yes\n@category Test\n" + extra + "tag p\n  end optional\n");
  }
};

// Handed to configure() as extra. The record has the qnb name although the test that uses it
// writes its comments with brd.
constexpr const char *kIgnoredSection = "tag qnbignore\n  raw-text yes\n";

// The second document writes its doctype in lower case and after content, so it is expected as
// misplaced and not as extra. "Found a" also fits a text that begins with "Found an".
TEST_F(Declarations, DoctypePlacement) {
  configure();
  struct Case {
    const char16_t *document;
    int64_t id;
    int64_t line;
  };
  const Case cases[] = {
      {u"<!DOCTYPE html>\n<!DOCTYPE html>\n<p>x</p>", 2019070505, 2},
      {u"<p>x</p>\n<!doctype html>", 2019070540, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.document));
    const auto messages = check(c.document);
    EXPECT_EQ(countMessages(messages, {1, c.id, c.line, -1, -1, u"Found a"}), 1u) << describe(messages);
  }
  // One DOCTYPE first: neither.
  const auto messages = check(u"<!DOCTYPE html>\n<p>x</p>");
  // With the type and line left open, these fail if either id turns up anywhere in the document.
  EXPECT_FALSE(hasMessage(messages, {-1, 2019070505, -1, -1, -1, u""})) << describe(messages);
  EXPECT_FALSE(hasMessage(messages, {-1, 2019070540, -1, -1, -1, u""})) << describe(messages);
}

TEST_F(Declarations, ExtraDoctypeQuotesTheLinesBeforeItWhenTheJobAsks) {
  configure();
  // The flag belongs to the job, not to the configuration, and has to be set before check() runs.
  api.setFlag(job, 2000, 0x10000, 1);
  const auto messages = check(u"<!DOCTYPE html>\n<p>a</p>\n<!DOCTYPE html>");
  EXPECT_TRUE(hasMessage(messages, {1, 2019070505, 3, -1, -1, u"Found an extra document type declaration"}))
      << describe(messages);
  const auto more = markuptest::containing(messages, u" More: Source (line 1): \"<!DOCTYPE html>\", source (line 2): "
                                                     u"\"<p>a</p>\".");
  EXPECT_EQ(more.size(), 1u) << describe(messages);
}

TEST_F(Declarations, IgnoreDocumentLeavesOnlyItsOwnForcedMessage) {
  configure();
  for (const char16_t *comment : {u"<!--brdignoredoc-->", u"<!--qnbignoredoc-->"}) {
    SCOPED_TRACE(u16::toUtf8(comment));
    const auto messages = check(u"<p>1 > 2</p>\n" + std::u16string(comment) + u"\n<p>3 > 4</p>");
    ASSERT_EQ(messages.size(), 1u) << describe(messages);
    EXPECT_TRUE(hasMessage(messages, {4, 2017071200, 2, -1, -1,
                                      u"Ignoring document because <!--brdignoredoc--> comment (or equivalent) found."}))
        << describe(messages);
  }
}

TEST_F(Declarations, IgnoredSectionIsSkippedAndCapitalsAreNoIgnoreComment) {
  configure(kIgnoredSection);
  auto messages = check(u"<p>1 > 2</p>\n<!--brdignore-->\n<p>3 > 4</p>\n<!--/brdignore-->\n<p>5 > 6</p>");
  EXPECT_TRUE(hasMessage(messages, {-1, -1, 1, -1, -1, u"Found an unescaped '>'"})) << describe(messages);
  EXPECT_FALSE(hasMessage(messages, {-1, -1, 3, -1, -1, u"Found an unescaped '>'"})) << describe(messages);
  EXPECT_TRUE(hasMessage(messages, {-1, -1, 5, -1, -1, u"Found an unescaped '>'"})) << describe(messages);

  messages = check(u"<!--BRDIGNORE-->\n<p>3 > 4</p>\n<!--/BRDIGNORE-->");
  EXPECT_TRUE(hasMessage(messages, {-1, -1, 2, -1, -1, u"Found an unescaped '>'"})) << describe(messages);
}

TEST_F(Declarations, IgnoreSpellingEndWithoutStartIsWarned) {
  configure();
  auto messages = check(u"<p>x</p>\n<!--/brdignorespelling-->");
  EXPECT_TRUE(hasMessage(messages, {2, 2016062300, 2, -1, -1, u"No matching <!--brdignorespelling--> start comment"}))
      << describe(messages);
  // A matched pair in the qnb spelling, with its end one line below its start, must not give the
  // warning.
  messages = check(u"<!--qnbignorespelling--><p>x</p>\n<!--/qnbignorespelling-->");
  EXPECT_FALSE(hasMessage(messages, {-1, 2016062300, -1, -1, -1, u""})) << describe(messages);
}

TEST_F(Declarations, StrictCommentsReportDeclarationsThatAreNoComments) {
  configure();
  api.setFlag(configuration, 1000, 0x4, 1);
  const auto messages = check(u"<!-- fine -->\n<!ELEMENT x>");
  EXPECT_EQ(countMessages(messages, {1, -1, -1, -1, -1, u"Comments must begin with '<!--' and end with '-->'."}), 1u)
      << describe(messages);
  EXPECT_TRUE(hasMessage(messages, {1, -1, 2, -1, -1, u"Comments must begin"})) << describe(messages);
}

// The three handlers write different first words, so their calls can be counted apart. The events
// add up: a QNB comment reaches the general, the BRD and the QNB handler, a BRD comment the first
// two and a plain one just the general one.
TEST_F(Declarations, CommentEventsByProductPrefix) {
  configure("config\n  version t\n  functions <<END\n"
                   "function onCommentHTML() { Message(1, MSG_MESSAGE, \"any \" + $commentstring); }\n"
                   "function onCommentHTML_BRD() { Message(1, MSG_MESSAGE, \"brd \" + $commentstring); }\n"
                   "function onCommentHTML_QNB() { Message(1, MSG_MESSAGE, \"qnb \" + $commentstring); }\n"
                   "END\n");
  struct Case {
    const char16_t *comment;
    size_t any, brd, qnb;
  };
  const Case cases[] = {
      {u"<!-- plain -->", 1, 0, 0},
      {u"<!--BRD x-->", 1, 1, 0},
      {u"<!--QNB x-->", 1, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.comment));
    const auto messages = check(c.comment);
    // $commentstring begins with "!--", without the opening angle bracket, so "any !--" finds what
    // the handler wrote.
    EXPECT_EQ(markuptest::containing(messages, u"any !--").size(), c.any) << describe(messages);
    EXPECT_EQ(markuptest::containing(messages, u"brd !--").size(), c.brd) << describe(messages);
    EXPECT_EQ(markuptest::containing(messages, u"qnb !--").size(), c.qnb) << describe(messages);
  }
}

TEST_F(Declarations, ClfCommentsTellPageTypeAndLanguage) {
  configure();
  api.setFlag(configuration, 1021, 0x20, 1);
  auto messages = check(u"<!--QNBCLF20_CONTENTPAGE-->\n<!--QNBCLF20_WELCOMEPAGE-->");
  EXPECT_TRUE(hasMessage(messages, {4, 2009081000, 1, -1, -1,
                                    u"A special comment was found to indicate that this is a content page. "
                                    u"[Part 3, R2]"}))
      << describe(messages);
  EXPECT_TRUE(hasMessage(messages, {1, 2009081002, 2, -1, -1,
                                    u"A special comment was found to indicate that this is a welcome page."}))
      << describe(messages);

  messages = check(u"<!--QNBCLF_FRENCHLANG-->");
  EXPECT_TRUE(hasMessage(messages, {4, 2009081001, 1, -1, -1,
                                    u"A special comment was found to indicate that this page's language is "
                                    u"French."}))
      << describe(messages);
}

TEST_F(Declarations, ConditionalCommentsAndAStrayEndif) {
  configure();
  const auto messages = check(u"<!--[if IE]><p>old</p><![endif]-->\n<!-- <![endif] -->");
  EXPECT_EQ(countMessages(messages, {1, 2014020300, -1, -1, -1, u""}), 1u) << describe(messages);
  EXPECT_TRUE(hasMessage(messages, {1, 2014020300, 2, 6, 9,
                                    u"This appears to be the end of a nested IE conditional comment but no IE "
                                    u"conditional comment is open."}))
      << describe(messages);
  // Without a conditional comment before, "<![endif]" means nothing.
  EXPECT_FALSE(hasMessage(check(u"<!-- <![endif] -->"), {-1, 2014020300, -1, -1, -1, u""}));
}

TEST_F(Declarations, ProcessingInstructionsReachTheirEvent) {
  configure("config\n  version t\n  functions <<END\n"
                   "function onXMLPI_HTML() { Message(1, MSG_MESSAGE, \"pi \" + $oxmlpi_pi); }\nEND\n");
  const auto messages = check(u"<p>x</p>\n<?target href=\"a.css\"?>");
  // The event gets the instruction with its question marks but without the angle brackets. What
  // the program sends as MSG_MESSAGE arrives as type 4.
  EXPECT_TRUE(hasMessage(messages, {4, -1, -1, -1, -1, u"pi ?target href=\"a.css\"?"})) << describe(messages);
}

TEST_F(Declarations, PhpShortTagsAreNotedOncePerDocument) {
  configure();
  const auto messages = check(u"<? echo 1; ?>\n<? echo 2; ?>\n<?= $x ?>\n<?= $y ?>");
  EXPECT_EQ(countMessages(messages, {2, 2012070600, 1, -1, -1,
                                     u"Escaping to PHP with \"<?\" instead of \"<?php\" is generally not recommended "
                                     u"and is less portable. This message is displayed only once."}),
            1u)
      << describe(messages);
  EXPECT_EQ(countMessages(messages, {4, 2012102500, 3, -1, -1, u"Escaping to PHP with \"<?=\" instead of"}), 1u)
      << describe(messages);
  EXPECT_EQ(countMessages(messages, {-1, 2012070600, -1, -1, -1, u""}), 1u) << describe(messages);
  EXPECT_EQ(countMessages(messages, {-1, 2012102500, -1, -1, -1, u""}), 1u) << describe(messages);
}

} // namespace
