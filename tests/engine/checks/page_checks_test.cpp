// Heading use and order (runProgram 46, 15, 47) and the robots directive lists (22, 94, 95) in validation runs: a
// small configuration's start-tag programs run the checks, and the messages and result variables are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// The element part of the test configuration, appended to the programs in SetUp. The meta tag
// takes a made-up attribute "n" besides content: it carries the number of the robots check to run,
// so one tag program can serve three checks.
constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag h1\ntag h2\ntag h3\ntag h4\ntag h5\ntag h6\n"
    "tag meta\n  end none\n  attributes content n\n"
    "attribute content\nattribute n\n";

// The checks run inside the engine while it validates a document, so a test sees them only through
// messages. Heading checks are observed by message id, and the robots checks by a marked message
// that carries their result variable.
class PageChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    // The six heading programs share heading(), which has to set $headingordermessage before
    // runProgram(46), because that text comes back as the style message. The meta program likewise
    // fills $contentvalue before it runs a check, then reports the check's own result variable
    // behind "R:". A value of n other than 94 or 95 runs check 22.
    useConfiguration(
        "config\n  version checks test\n  functions <<END\n"
        "function heading() { $headingordermessage = 'Skipped a heading level.'; runProgram(46); }\n"
        "function onStartTag_h1() { heading(); }\nfunction onStartTag_h2() { heading(); }\n"
        "function onStartTag_h3() { heading(); }\nfunction onStartTag_h4() { heading(); }\n"
        "function onStartTag_h5() { heading(); }\nfunction onStartTag_h6() { heading(); }\n"
        "function onStartTag_meta() {\n  $contentvalue = getAttValue('content');\n"
        "  if (getAttValue('n') == '94') { runProgram(94); Message(1, 32, 'R:' + $runprogram94result); }\n"
        "  else if (getAttValue('n') == '95') { runProgram(95); Message(1, 32, 'R:' + $runprogram95result); }\n"
        "  else { runProgram(22); Message(1, 32, 'R:' + $runprogram22result); }\n}\nEND\n" +
        std::string(elements));
  }

  // Not part of SetUp, so a test chooses between the style message alone and the style message
  // with the accessibility ones. The flags stay on the configuration, so one call before the first
  // document covers every later check() of that test.
  void accessibilityOn() {
    api.setFlag(configuration, 1021, 0x100000 | 0x200000 | 0x1000000 | 0x20, 1);
    api.setFlag(configuration, 1035, 0x1 | 0x2, 1);
  }

  // The heading messages (ids from 2003013000 on), in order.
  std::vector<Msg> headingMessages(std::u16string_view document) {
    // Picks out exactly four ids, not a range, so that messages on other subjects cannot disturb
    // the counts the tests compare. The kept messages are copied into the result.
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.id == 2003013000 || m.id == 2003013001 || m.id == 2009101401 || m.id == 2009080500) out.push_back(m);
    return out;
  }

  // The result text of a robots check of content (n: the check number).
  std::u16string robots(std::u16string_view content, std::u16string_view n = u"22") {
    // The content goes between double quotes without escaping, so it must not hold a double quote
    // itself. With content "noindex," and the default n the document is <meta n="22"
    // content="noindex,">.
    const std::u16string document = u"<meta n=\"" + std::u16string(n) + u"\" content=\"" + std::u16string(content) +
                                    u"\">";
    // rfind with position 0 tests for a prefix. The two marker characters are cut off, so a check
    // that found no problem ("R:" alone) gives an empty text.
    for (const Msg &m : check(document))
      if (m.text.rfind(u"R:", 0) == 0) return m.text.substr(2);
    // Several cases expect an empty result, which is also what is returned here. Without the
    // recorded failure, a check that never ran would pass them. ADD_FAILURE also works in a
    // function that returns a value, where an ASSERT would not compile.
    ADD_FAILURE() << "no result";
    return {};
  }
};

TEST_F(PageChecks, SkippedLevelGivesTheStyleMessageThenTheAccessibilityChecks) {
  accessibilityOn();
  const auto messages = headingMessages(u"<h1>a</h1>\n<h3>b</h3>");
  ASSERT_EQ(messages.size(), 4u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2003013000, 2, -1, -1, u"Skipped a heading level."}));
  const auto wcag10 = markuptest::containing(messages, u"[P2, 3.5]");
  // Guards the [0] accesses below, since a fatal assertion leaves the test before an empty list is
  // indexed.
  ASSERT_EQ(wcag10.size(), 1u);
  EXPECT_EQ(wcag10[0].id, 2003013001);
  EXPECT_EQ(wcag10[0].column, 2);
  // Only the end of the text is compared, so the guideline reference in front of it stays open.
  // The wording differs from the check at the end of this test: "prior level" and "only once"
  // here, "prior level(s)" and "up to 3 times" there.
  EXPECT_TRUE(wcag10[0].text.ends_with(u"The <h3> level was used without first using the prior level. This message "
                                       u"is displayed only once."));
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2009101401, 2, 2, -1, u"Avoid skipping heading levels [A, 1.3.1]."}));
  const auto clf = markuptest::containing(messages, u"[CLF 2.0 Part 3, R2.4]");
  ASSERT_EQ(clf.size(), 1u);
  EXPECT_EQ(clf[0].type, 1);
  EXPECT_TRUE(clf[0].text.ends_with(u"The <h3> level was used without first using the prior level(s). This message "
                                    u"is displayed up to 3 times."));
}

TEST_F(PageChecks, HeadingOrderCases) {
  accessibilityOn();
  // A document that starts at h2: only the Common Look and Feel check.
  auto messages = headingMessages(u"<h2>a</h2><h3>b</h3>");
  // The h2 has no h1 before it, which counts for one check only, and the h3 that follows it is in
  // order.
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2009080500);
  // h1, h3, h5: messages at h3 only.
  messages = headingMessages(u"<h1>a</h1>\n<h3>b</h3>\n<h5>c</h5>");
  EXPECT_EQ(messages.size(), 4u) << markuptest::describe(messages);
  for (const Msg &m : messages) EXPECT_EQ(m.line, 2);
  // h1, h2, h3, h2, h4: the second h2 removes the h3 mark, so h4 is a skip.
  messages = headingMessages(u"<h1>a</h1><h2>b</h2><h3>c</h3><h2>d</h2>\n<h4>e</h4>");
  // Four messages again, although some are displayed only once: that limit starts afresh with
  // every validated document.
  EXPECT_EQ(messages.size(), 4u) << markuptest::describe(messages);
  // Headings in order: nothing.
  EXPECT_TRUE(headingMessages(u"<h1>a</h1><h2>b</h2><h3>c</h3><h2>d</h2><h3>e</h3>").empty());
}

TEST_F(PageChecks, SkippedLevelWithoutAccessibilityGivesOnlyTheStyleMessage) {
  // Two skips, h1 to h4 and h4 to h6, but a single message, so the style message too comes once
  // per document.
  const auto messages = headingMessages(u"<h1>a</h1><h4>b</h4><h6>c</h6>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2003013000);
}

TEST_F(PageChecks, RobotsDirectiveProblems) {
  struct Case {
    std::u16string_view content;
    std::u16string_view n;
    std::u16string_view result;
  };
  // An empty result means no problem was found. Several problems are joined by a comma and a
  // space. Repeats are matched without regard to case and reported once, as the three noindex
  // spellings show. Check 95 expects a crawler name before the colon, so in "max-snippet:10" the
  // name is "max-snippet" and "10" is left as an unknown directive. Blank content is a problem for
  // check 22, empty content is not.
  const Case cases[] = {
      {u"noindex, nofollow", u"22", u""},
      {u"noindex,,nofollow", u"22", u"missing directive after a comma"},
      {u",noindex", u"22", u"missing directive before first comma"},
      {u"noindex,", u"22", u"missing directive after last comma"},
      {u"   ", u"22", u"no directives found"},
      {u"max-snippet:-1, max-snippet:20", u"22", u"the \"max-snippet:[number]\" directive is specified more than once"},
      {u"MAX-SNIPPET:x", u"22", u"\"max-snippet\" appears to specify an invalid number"},
      {u"max-video-preview:2.5, max-image-preview:huge", u"22",
       u"\"max-image-preview\" appears to specify an invalid setting (expected \"none\", \"standard\", or \"large\")"},
      {u"index, noindex, all", u"22",
       u"\"index\" and \"noindex\" were both used (these are conflicting directives), \"all\" was used but it "
       u"conflicts with \"noindex\""},
      {u"noimageclick", u"94", u"\"noimageclick\" is not a recognized directive for googlebot"},
      {u"noindex, noindex, NOINDEX", u"22", u"the \"noindex\" directive is specified more than once"},
      {u"indexifembedded, noodp", u"22",
       u"\"indexifembedded\" only has an effect if it's accompanied by \"noindex\", \"noodp\" is obsolete (the Open "
       u"Directory Project/DMOZ was shut down in 2017)"},
      {u"googlebot: nosnippet", u"95", u""},
      {u"googlebot: noimageclick", u"95", u"\"noimageclick\" is not a recognized directive for googlebot"},
      {u"otherbot: noindex", u"95", u""},
      {u"max-snippet:10", u"95", u"\"10\" is not a recognized directive"},
      {u"", u"22", u""},
  };
  // The failure text narrows the content character by character, which keeps it readable only
  // while the cases are plain ASCII.
  for (const Case &c : cases)
    EXPECT_EQ(robots(c.content, c.n), c.result) << std::string(c.content.begin(), c.content.end());
}

// The default configuration: a skipped heading level gives the style message, robots meta content its problems;
// a valid page with both stays clean.
TEST_F(PageChecks, DefaultConfiguration) {
  // Replaces the small configuration from SetUp, so the messages below carry the default
  // configuration's wording and not the texts set there.
  useDefaultConfiguration();
  const std::u16string head = u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title>";
  auto messages = check(head + u"<meta name=\"robots\" content=\"noindex,,nofollow\"></head><body><h1>a</h1>\n"
                               u"<h3>b</h3></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2003013000, 2, -1, -1, u"A heading level was skipped"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, 1, -1, -1,
                                                u"The robots directives of this <meta> element have problems: missing "
                                                u"directive after a comma."}))
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"The crawler directives"}));
  messages = check(head + u"<meta name=\"robots\" content=\"noindex, nofollow\"><meta name=\"googlebot\" "
                          u"content=\"nosnippet\"></head><body><h1>a</h1><h2>b</h2><h3>c</h3><h2>d</h2></body></html>");
  // Types 1 and 2 fail the test, higher types are let through. The style message has type 4 and
  // would pass this loop, so it needs the separate test by id below.
  for (const Msg &m : messages) EXPECT_GE(m.type, 3) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2003013000, -1, -1, -1, {}})) << markuptest::describe(messages);
}

// The default configuration's link text and AMP HTML programs.
TEST_F(PageChecks, DefaultConfigurationLinksAndAmp) {
  useDefaultConfiguration();
  api.setFlag(configuration, 1034, 0x20000, 1);
  auto messages = check(u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>\n"
                        u"<p><a href=\"a.html\">Click here</a></p></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2018040202, 2, -1, -1, u"Link text is important for SEO"}))
      << markuptest::describe(messages);
  messages = check(u"<!DOCTYPE html><html amp lang=\"en\"><head><title>t</title></head><body>\n"
                   u"<p><img src=\"a.png\" alt=\"a\"></p>\n<amp-list layout=\"container\"></amp-list></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2016072702, 2, -1, -1,
                                                u"The <img> tag is prohibited in AMP HTML documents."}))
      << markuptest::describe(messages);
  // The same amp-list tag gives two findings: this one is pinned by id and line with its text left
  // open, the next by its text.
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2019111400, 3, -1, -1, {}})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 3, -1, -1, u"The value \"container\" is invalid."}))
      << markuptest::describe(messages);
  // Declared component script, allowed layout: clean.
  messages = check(u"<!DOCTYPE html><html amp lang=\"en\"><head><title>t</title><script async "
                   u"custom-element=\"amp-list\" src=\"https://cdn.ampproject.org/v0/amp-list-0.1.js\"></script>"
                   u"</head><body>\n<amp-list layout=\"fill\"></amp-list></body></html>");
  for (const Msg &m : messages) EXPECT_GE(m.type, 3) << markuptest::describe(messages);
}

} // namespace
