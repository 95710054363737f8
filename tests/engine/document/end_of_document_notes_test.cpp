// The notes at the end of an HTML document, through the engine library: conditional comments, the legacy-messages
// note and the "skip to" links note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/document/links_engine_fixture.h"
#include "engine/markup/check_fixture.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_run.h"

namespace {

using markuptest::Msg;

// Runs whole documents through the library with a small configuration in which the program of tag
// a counts links for the skip-link note. A test calls check() and then picks out the notes it
// wants with beginning().
class EndOfDocumentNotes : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    // The configuration is joined from pieces. The member functions is spliced in between
    // "functions <<END" and "END", so its text must end with a newline to leave the END mark on a
    // line of its own. The start program of tag a adds 1 at every a tag without looking at its
    // href.
    useConfiguration(std::string("config\n  version notes test\n  functions <<END\n") + functions +
                     "END\ncategory Main\n@category Main\ntag html\ntag head\ntag title\ntag body\ntag p\n"
                     "tag a\n  attributes href\n  start-program <<END\n$accwcag20_241_skiptolink_count++;\nEND\n"
                     "attribute href\n");
  }
  // Copies the messages whose text starts with prefix, in their order, and gives an empty list
  // when there is none, so the size of the result is the number of notes of one kind.
  static std::vector<Msg> beginning(const std::vector<Msg> &messages, std::u16string_view prefix) {
    std::vector<Msg> out;
    for (const Msg &m : messages)
      if (m.text.starts_with(prefix)) out.push_back(m);
    return out;
  }
  // Gives the counter a fresh value at the start of a validation, so that the three checks of
  // SkipLinks do not add up.
  const char *functions = "function onStartValidation() { $accwcag20_241_skiptolink_count = \"\"; }\n";
};

TEST_F(EndOfDocumentNotes, ConditionalComments) {
  const auto one = check(u"<p>a</p>\n<!--[if IE 9]><p>x</p><![endif]-->");
  // The prefix holds the number and the singular verb, so it also fixes the wording for a count of
  // one.
  const auto notes = beginning(one, u"1 IE conditional comment was detected. ");
  ASSERT_EQ(notes.size(), 1u) << markuptest::describe(one);
  EXPECT_EQ(notes[0].type, 2);
  EXPECT_EQ(notes[0].id, 2015082400);
  EXPECT_EQ(notes[0].text, u"1 IE conditional comment was detected. The use of obsolete IE conditional comments is "
                           u"strongly discouraged. IE conditional comments work in IE5 to IE9 but support for them has "
                           u"been removed in IE 10 for standards and quirks mode (but not removed for compatibility "
                           u"view). An example of an IE conditional comment is <!--[if IE 9]> ... <![endif]-->.");
  const auto two = check(u"<!--[if IE]><p>x</p><![endif]-->\n<!--[if lt IE 9]><p>y</p>-->");
  EXPECT_EQ(beginning(two, u"2 IE conditional comments were detected. ").size(), 1u) << markuptest::describe(two);
  EXPECT_TRUE(markuptest::hasMessage(two, {1, 2014013103, 2, -1, -1,
                                           u"There appears to be an unended IE conditional comment. Make sure that the "
                                           u"IE conditional comment started on line 2 is properly ended"}))
      << markuptest::describe(two);
}

TEST_F(EndOfDocumentNotes, LegacyMessages) {
  EXPECT_TRUE(beginning(check(u"<p>a</p>"), u"Legacy messages are enabled.").empty());
  // The same document is checked before and after this call, so the note is shown to come from the
  // flag and not from the text.
  api.setFlag(configuration, 1001, 0x800, 1);
  const auto messages = check(u"<p>a</p>");
  const auto notes = beginning(messages, u"Legacy messages are enabled.");
  ASSERT_EQ(notes.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(notes[0].type, 3);
  EXPECT_EQ(notes[0].id, 2023072002);
}

TEST_F(EndOfDocumentNotes, SkipLinks) {
  // Both flags stay set for all three checks, so the results differ by the documents alone.
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 0x3, 1);
  const std::u16string page = u"<html><head><title>t</title></head>\n<body>";
  const auto none = check(page + u"<p>x</p></body></html>");
  EXPECT_EQ(beginning(none, u"No \"skip to\" links were detected in this document.").size(), 1u)
      << markuptest::describe(none);
  // Two a tags run the start program twice, so the counter ends at 2 and the note says "Detected
  // 2".
  const auto two = check(page + u"<a href=\"#main\">skip</a><a href=\"#nav\">nav</a><p id=main>x</p></body></html>");
  const auto found = beginning(two, u"Detected 2 \"skip to\" links.");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(two);
  EXPECT_EQ(found[0].type, 4);
  EXPECT_EQ(found[0].id, 2018083103);
  // No link is counted here either, yet the note is left out because the text has no html and head
  // tags.
  const auto fragment = check(u"<p>a fragment without html and head</p>");
  EXPECT_TRUE(beginning(fragment, u"No \"skip to\"").empty()) << markuptest::describe(fragment);
}

// The notes that read the counters and flags of the run, on an engine the test fills.
class EndOfDocumentNotesOfARun : public linkstest::EngineWithMessages {
protected:
  // Keeps just the texts of messages(), for a test that asks whether there is any message at all.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const Seen &m : messages()) out.push_back(m.text);
    return out;
  }
};

TEST_F(EndOfDocumentNotesOfARun, InternetExplorerHacksAreCountedInTheSingularAndThePlural) {
  // The counters are written straight into the result, as no document is checked. Element 10 comes
  // out in the note on property names and element 16 in the one on property values, in that order;
  // 2 gives "names" and 1 gives "value".
  result.counters[10] = 2;
  result.counters[16] = 1;
  markup::runEndOfDocumentChecks(markupRunOf(engine).comments, engine);
  const auto found = messages();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].msgid, 2010060800);
  EXPECT_TRUE(found[0].text.starts_with("\"IE hacks\" for CSS property names (like names beginning with '_', '*', "
                                        "or '#') detected in 2 CSS property names. Due to"))
      << found[0].text;
  EXPECT_EQ(found[1].msgid, 2014011501);
  EXPECT_NE(found[1].text.find("detected in 1 CSS property value. Due to"), std::string::npos) << found[1].text;
}

TEST_F(EndOfDocumentNotesOfARun, AConditionalCommentInAnAmpDocumentIsAnError) {
  // This bit makes the document count as AMP. One conditional comment then gives an error of type
  // 1 with its own id and text, where the ordinary document above got type 2.
  engine.docTypeFlags = 0x1000000;
  // The count is set in the same comments object that is passed to the call below.
  markupRunOf(engine).comments.conditionalCount = 1;
  markup::runEndOfDocumentChecks(markupRunOf(engine).comments, engine);
  const auto found = messages();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].type, 1);
  EXPECT_EQ(found[0].msgid, 2016072811);
  EXPECT_EQ(found[0].text, "1 IE conditional comment was detected. Conditional comments are not allowed in AMP "
                           "documents. An example of an obsolete IE conditional comment is <!--[if IE 9]> ... "
                           "<![endif]-->.");
}

TEST_F(EndOfDocumentNotesOfARun, AnAbortedRunGetsNoNotes) {
  // Non-zero counts like these give notes in the two tests above, so the empty list here must come
  // from the abort bit.
  result.counters[10] = 1;
  markupRunOf(engine).comments.conditionalCount = 3;
  engine.runFlags |= ValEngine::runAbort;
  markup::runEndOfDocumentChecks(markupRunOf(engine).comments, engine);
  EXPECT_TRUE(texts().empty());
}

} // namespace
