// Link text quality (runProgram 0x1000) and the Common Look and Feel 2.0 page checks (28, 45, 48, 49, 50) in
// validation runs: a small configuration runs the link check at every a end tag, the page language at the html start
// tag, the page notices at the body end tag and the document checks at the end of validation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag html\n  end optional\n  attributes lang xml:lang class\n"
    "tag head\n  end optional\ntag title\ntag body\n  end optional\ntag p\n  end optional\n"
    "tag a\n  attributes href title\n"
    "tag b\ntag i\ntag em\ntag span\n"
    "attribute lang\nattribute xml:lang\nattribute class\nattribute href\nattribute title\n";

class LinkAndClfChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    useConfiguration("config\n  version checks test\n  end-validation <<END\nrunProgram(45);\nEND\n"
                     "  functions <<END\n"
                     "function onStartTag_a() { runProgram(21); }\nfunction onEndTag_a() { runProgram(0x1000); }\n"
                     "function onStartTag_html() {\n  $htmltagcount = 1;\n"
                     "  if (hasAtt('class')) { $clfpagetypeset = 1; }\n  runProgram(50);\n}\n"
                     "function onEndTag_title() { $gvi23temp = convertStringEx(1, getValueString(32)); runProgram(49); }\n"
                     "function onEndTag_body() { runProgram(48); }\nEND\n" +
                     std::string(elements));
  }

  // The options the checks read, each one set or cleared: accessibility, search engine messages, Common Look and
  // Feel, WCAG 1.0 and WCAG 2.0.
  void options(bool accessibility, bool searchEngine, bool clf, bool wcag10 = false, bool wcag20 = false) {
    api.setFlag(configuration, 1021, 0x100000, accessibility ? 1 : 0);
    api.setFlag(configuration, 1034, 0x20000, searchEngine ? 1 : 0);
    api.setFlag(configuration, 1021, 0x20, clf ? 1 : 0);
    api.setFlag(configuration, 1021, 0x200000, wcag10 ? 1 : 0);
    api.setFlag(configuration, 1035, 0x1, wcag20 ? 1 : 0);
    api.setFlag(configuration, 1040, 0x10000, 0);
  }
  void accessibilityOn() { options(true, false, false); }
  void clfOn() { options(false, false, true); }

  std::vector<Msg> withId(std::u16string_view document, int64_t id) {
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.id == id) out.push_back(m);
    return out;
  }

  static std::u16string links(std::initializer_list<const char16_t *> texts) {
    std::u16string out;
    for (const char16_t *text : texts) out += u"<a href=\"/x\">" + std::u16string(text) + u"</a>\n";
    return out;
  }
};

TEST_F(LinkAndClfChecks, ClickHereTextsShareOneLimit) {
  options(true, true, false);
  const std::u16string document =
      links({u"Click here", u"click  HERE!", u"Click&nbsp;here", u"click here", u"Read more", u"gohere", u"Go here"});
  const auto messages = check(document);
  const auto accessibility = markuptest::containing(messages, u"Link text should be more descriptive");
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2018040203, -1, -1, -1, {}}), 3u) << markuptest::describe(messages);
  // With accessibility checking its message stands for the search engine one at the same place.
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2018040202, -1, -1, -1, {}}), 0u) << markuptest::describe(messages);
  options(false, true, false);
  const auto seoOnly = check(document);
  const auto seo = markuptest::containing(seoOnly, u"Link text is important for SEO");
  EXPECT_EQ(markuptest::countMessages(seoOnly, {2, 2018040202, -1, -1, -1, {}}), 3u) << markuptest::describe(seoOnly);
  options(true, true, false);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2018040203, 1, 14, -1,
                 u"Link text should be more descriptive than simply \"Click here\" (click here for what?). This "
                 u"message for \"Click here\" is displayed up to 3 times."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2003012203, 5, -1, -1,
                                                u"Link text should be more descriptive than simply \"Read more\" "
                                                u"(read more about what?)."}));
  EXPECT_TRUE(markuptest::hasMessage(seoOnly, {2, 2015062200, 7, -1, -1,
                                                u"Link text is important for SEO and should probably be more "
                                                u"descriptive than simply \"Go here\" (what's here?)."}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, -1, 6, -1, -1, {}})) << markuptest::describe(messages);
  EXPECT_EQ(accessibility.size(), 5u);
  EXPECT_EQ(seo.size(), 5u);
  // With extended information: the longer explanation before the limit note.
  api.setFlag(configuration, 1001, 0x200, 1);
  const auto extended = check(links({u"Read more"}));
  options(false, true, false);
  const auto extendedSeo = check(links({u"Read more"}));
  options(true, true, false);
  api.setFlag(configuration, 1001, 0x200, 0);
  EXPECT_TRUE(markuptest::hasMessage(
      extended, {2, 2003012203, 1, -1, -1,
                 u"Link text should be more descriptive than simply \"Read more\" (read more about what?). Using "
                 u"\"Read more\" for the link text may cause accessibility problems. For example, visually impaired "
                 u"users often view a list of links contained on a page, and links named \"read more\" are not "
                 u"useful"}))
      << markuptest::describe(extended);
  EXPECT_TRUE(markuptest::hasMessage(
      extendedSeo, {2, 2015062200, 1, -1, -1,
                 u"Link text is important for SEO and should probably be more descriptive than simply \"Read more\" "
                 u"(read more about what?). Furthermore, poor link text may also cause accessibility issues. This "
                 u"message for \"Read more\" is displayed up to 3 times."}))
      << markuptest::describe(extendedSeo);
}

// A link's text is the text of everything inside it (comments left out, references decoded), placed at its first
// character that is not white space.
TEST_F(LinkAndClfChecks, LinkTextsOverSeveralTextsAndElements) {
  options(false, true, false);
  struct Case {
    const char16_t *document;
    int64_t id;
    int64_t line, column;
    const char16_t *quoted;
  };
  const Case cases[] = {
      {u"<a href=\"/x\">Click <b>here</b></a>", 2018040202, 1, 14, u"\"Click here\""},
      {u"<a href=\"/x\">\n  <span>Read</span> <em>more</em>\n</a>", 2015062200, 2, 9, u"\"Read more\""},
      {u"<a href=\"/x\"><!-- here -->Go here</a>", 2015062200, 1, 27, u"\"Go here\""},
      {u"<a href=\"/x\">Click&#32;<b><i>here</i></b> </a>", 2018040202, 1, 14, u"\"Click here\""},
      {u"<a href=\"/x\">  Read more  </a>", 2015062200, 1, 16, u"\"Read more\""},
  };
  for (const Case &c : cases) {
    const auto messages = withId(c.document, c.id);
    ASSERT_EQ(messages.size(), 1u) << markuptest::describe(check(c.document));
    EXPECT_EQ(messages[0].line, c.line);
    EXPECT_EQ(messages[0].column, c.column);
    EXPECT_NE(messages[0].text.find(c.quoted), std::u16string::npos) << markuptest::describe(messages);
  }
  const std::u16string_view descriptive = u"<a href=\"/x\"></a><a href=\"/y\"><b></b></a><a href=\"/z\">Prices</a>";
  EXPECT_TRUE(withId(descriptive, 2018040202).empty());
  EXPECT_TRUE(withId(descriptive, 2015062200).empty());
}

TEST_F(LinkAndClfChecks, OneTextForDifferentTargets) {
  accessibilityOn();
  const auto reused = [&](std::u16string_view document) { return withId(document, 2003121800); };
  EXPECT_TRUE(reused(u"<a href=\"/a?x=1\">Prices</a><a href=\"/a?x=2\">Prices</a>").empty());
  auto messages = reused(u"<a href=\"/a\">Prices</a>\n<a href=\"/b\">prices</a>");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].line, 2);
  EXPECT_TRUE(messages[0].text.rfind(u"The link text \"prices\" has already been used to link to a different "
                                     u"resource (/a).",
                                     0) == 0)
      << markuptest::describe(messages);
  EXPECT_TRUE(reused(u"<a href=\"/a\" title=\"Spring prices\">Prices</a><a href=\"/b\" title=\"Autumn prices\">"
                     u"Prices</a>")
                  .empty());
  EXPECT_EQ(reused(u"<a href=\"/a\" title=\"Prices\">Prices</a><a href=\"/b\" title=\"prices\">Prices</a>").size(), 1u);
  // Only the first earlier link with the text is compared.
  EXPECT_TRUE(reused(u"<a href=\"/a\">P</a><a href=\"/b\">P</a><a href=\"/a\">P</a>").size() == 1u);
  // Links into this document, and targets that differ only in their fragment, lead to no other resource.
  EXPECT_TRUE(reused(u"<a href=\"#a\">[1]</a><a href=\"#b\">[1]</a><a href=\" #c\">[1]</a>").empty());
  EXPECT_TRUE(reused(u"<a href=\"#top\">Prices</a><a href=\"/b\">Prices</a>").empty());
  EXPECT_TRUE(reused(u"<a href=\"/a#x\">Prices</a><a href=\"/a#y\">Prices</a>").empty());
  EXPECT_EQ(reused(u"<a href=\"#top\">P</a><a href=\"/a\">P</a><a href=\"/b#x\">P</a>").size(), 1u);
  // WCAG 2.0 on: a level AAA warning (2.4.9), given only when level AAA is checked.
  options(true, false, false, false, true);
  api.setFlag(configuration, 1035, 0x8, 0);
  EXPECT_TRUE(withId(u"<a href=\"/a\">Prices</a><a href=\"/b\">Prices</a>", 2012031402).empty());
  api.setFlag(configuration, 1035, 0x8, 1);
  messages = withId(u"<a href=\"/a\">Prices</a><a href=\"/b\">Prices</a>", 2012031402);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, 2);
  EXPECT_TRUE(messages[0].text.ends_with(u" [A, 1.1.1; H30] [A, 2.4.4; H30] [AAA, 2.4.9; H30]."));
  EXPECT_TRUE(withId(u"<a href=\"#a\">Prices</a><a href=\"#b\">Prices</a>", 2012031402).empty());
}

// A text joined from several texts is read once per link: the messages given for it run the configuration's
// programs, and the checks after them still see the same text.
TEST_F(LinkAndClfChecks, JoinedTextOutlivesTheMessagesOfItsLink) {
  options(true, true, false);
  const auto messages = check(u"<a href=\"/a\">Click <b>here</b></a>\n<a href=\"/b\">click <i>HERE</i></a>\n"
                              u"<a href=\"/c\">Read <b>more</b> at <i>http://a.example/</i></a>");
  const auto reused = markuptest::containing(messages, u"has already been used");
  ASSERT_EQ(reused.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(reused[0].line, 2);
  EXPECT_TRUE(reused[0].text.rfind(u"The link text \"click HERE\" has already been used to link to a different "
                                   u"resource (/a).",
                                   0) == 0)
      << markuptest::describe(reused);
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2018040203, -1, -1, -1, {}}), 2u) << markuptest::describe(messages);
  EXPECT_EQ(withId(u"<a href=\"/a\">Click <b>here</b></a><a href=\"/c\">see <b>http://a.example/</b></a>", 2003041000)
                .size(),
            1u);
}

// The reused text message of each guideline is given only where its level is shown, each on its own.
TEST_F(LinkAndClfChecks, ReusedTextMessagesByTheLevelsShown) {
  const std::u16string_view document = u"<a href=\"/a\">Prices</a><a href=\"/b\">Prices</a>";
  struct Case {
    bool wcag10, wcag20, priority2, levelAAA;
    size_t wcag10Messages, wcag20Messages, plainMessages;
  };
  const Case cases[] = {
      {true, false, true, false, 1, 0, 0},  {true, false, false, true, 0, 0, 0}, {false, true, false, true, 0, 1, 0},
      {false, true, true, false, 0, 0, 0},  {true, true, true, false, 1, 0, 0},  {true, true, false, true, 0, 1, 0},
      {true, true, false, false, 0, 0, 0},  {true, true, true, true, 1, 1, 0},   {false, false, false, false, 0, 0, 1},
  };
  for (const Case &c : cases) {
    options(true, false, false, c.wcag10, c.wcag20);
    api.setFlag(configuration, 1021, 0x1000000, c.priority2 ? 1 : 0);
    api.setFlag(configuration, 1035, 0x8, c.levelAAA ? 1 : 0);
    const auto messages = check(document);
    const std::string what = std::string(c.wcag10 ? "WCAG 1.0 " : "") + (c.wcag20 ? "WCAG 2 " : "") +
                             (c.priority2 ? "P2 shown " : "") + (c.levelAAA ? "AAA shown" : "");
    EXPECT_EQ(markuptest::countMessages(messages, {2, 2003121801, 1, -1, -1, u"The link text \"Prices\" has"}),
              c.wcag10Messages)
        << what << markuptest::describe(messages);
    EXPECT_EQ(markuptest::countMessages(messages, {2, 2012031402, 1, -1, -1, u"The link text \"Prices\" has"}),
              c.wcag20Messages)
        << what << markuptest::describe(messages);
    EXPECT_EQ(markuptest::countMessages(messages, {2, 2003121800, 1, -1, -1, u"The link text \"Prices\" has"}),
              c.plainMessages)
        << what << markuptest::describe(messages);
  }
}

// Two links with one text to addresses that differ once their references are decoded (and no longer when decoded
// twice) lead to other resources; a title is decoded once too.
TEST_F(LinkAndClfChecks, AnAddressAndATitleAreDecodedOnceBeforeTheyAreCompared) {
  struct Case {
    std::u16string_view document;
    size_t messages;
  };
  const Case cases[] = {
      {u"<a href=\"/a&amp;amp;b\">Prices</a><a href=\"/a&amp;b\">Prices</a>", 1},
      {u"<a href=\"/a&amp;b\">Prices</a><a href=\"/a&#38;b\">Prices</a>", 0},
      {u"<a href=\"/a\" title=\"&amp;lt;\">Prices</a><a href=\"/b\" title=\"&lt;\">Prices</a>", 0},
  };
  options(true, false, false, false, true);
  api.setFlag(configuration, 1035, 0x8, 1);
  for (const Case &c : cases) {
    const auto messages = check(c.document);
    EXPECT_EQ(markuptest::countMessages(messages, {2, 2012031402, 1, -1, -1, u"The link text \"Prices\" has"}),
              c.messages)
        << std::string(c.document.begin(), c.document.end()) << markuptest::describe(messages);
  }
}

// The page's link texts reduced to their letters (references decoded first), one element per link, as the page
// checks and the configuration's programs read them.
TEST_F(LinkAndClfChecks, LetterListOfTheLinkTexts) {
  useConfiguration("config\n  version checks test\n  end-validation <<END\n"
                   "Message(1, MSG_ERROR, 'letters: ' + $compressedlinktextarray);\nEND\n"
                   "  functions <<END\nfunction onEndTag_a() { runProgram(0x1000); }\nEND\n" +
                   std::string(elements));
  const std::u16string document = links({u"Caf\u00e9 2 &amp; Cr\u00e8me", u"  <b>A</b>-<i>b</i>.c  ", u"42", u"",
                                         u"\u0152uvre &#x17F;x", u"Stra\u00dfe-\u0180"});
  for (bool clf : {false, true}) {
    options(!clf, false, clf);
    const auto messages = check(document);
    EXPECT_TRUE(markuptest::hasMessage(messages, {-1, -1, -1, -1, -1,
                                                  u"letters: array(\"Caf\u00e9Cr\u00e8me\", \"Abc\", \"\", \"\", "
                                                  u"\"\u0152uvre\u017Fx\", \"Stra\u00dfe\u0180\")"}))
        << markuptest::describe(messages);
  }
}

// The letter list over two pages in a row: the second page's entries are made in the blocks the first page's freed,
// and each reads as its own letters, whatever the lengths before it.
TEST_F(LinkAndClfChecks, LetterListsOfPagesInARow) {
  useConfiguration("config\n  version checks test\n  end-validation <<END\n"
                   "Message(1, MSG_ERROR, 'letters: ' + $compressedlinktextarray);\nEND\n"
                   "  functions <<END\nfunction onEndTag_a() { runProgram(0x1000); }\nEND\n" +
                   std::string(elements));
  accessibilityOn();
  const std::u16string longText(150, u'm');
  const std::u16string first = links({longText.c_str(), u"The b page, described at some length", u"here"});
  const auto before = check(first);
  EXPECT_TRUE(markuptest::hasMessage(
      before, {-1, -1, -1, -1, -1, u"letters: array(\"" + longText + u"\", \"Thebpagedescribedatsomelength\", \"here\")"}))
      << markuptest::describe(before);
  const auto after = check(links({u"c", u"A-b", u"", u"Text of d, longer than the others"}));
  EXPECT_TRUE(markuptest::hasMessage(
      after, {-1, -1, -1, -1, -1, u"letters: array(\"c\", \"Ab\", \"\", \"Textofdlongerthantheothers\")"}))
      << markuptest::describe(after);
}

TEST_F(LinkAndClfChecks, AddressesAndSkipLinks) {
  accessibilityOn();
  EXPECT_EQ(withId(u"<a href=\"/a\">see http://a.example/</a>", 2003041000).size(), 1u);
  EXPECT_TRUE(withId(u"<a href=\"/a\">news: today</a>", 2003041000).empty());
  api.setFlag(configuration, 1040, 0x10000, 1);
  const auto messages =
      withId(u"<a href=\"#main\">Skip to main content</a><a href=\"#nav\">skip to navigation</a>", 2018083100);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.ends_with(u"This message is displayed only once."));
}

TEST_F(LinkAndClfChecks, ClfAloneKeepsTheListsWithoutPlaceholderMessages) {
  clfOn();
  const auto messages = check(u"<a href=\"/a\">Click here</a><a href=\"/b\">Click here</a><a href=\"/c\">"
                              u"http://a.example/</a>");
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2018040203, -1, -1, -1, {}}));
  EXPECT_TRUE(markuptest::hasMessage(messages, {-1, 2003121800, -1, -1, -1, {}})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {-1, 2003041000, -1, -1, -1, {}}));
}

TEST_F(LinkAndClfChecks, FrenchPageMissingHelpAndSearch) {
  clfOn();
  const std::u16string document =
      u"<html lang=\"fr\" class=\"typed\"><head><title>t</title></head><body><p>Date de modification : "
      u"2026-01-01</p>\n" +
      links({u"English", u"Accueil", u"Contactez-nous", u"canada.gc.ca", u"Avis importants", u"Haut de la page",
             u"Divulgation proactive"}) +
      u"</body></html>";
  const auto messages = check(document);
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009080707, 1, 2, -1,
                                                u"The <html> tag indicates that the language that is given precedence "
                                                u"is French."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2009080704, -1, -1, -1,
                 u"This page does not appear to have a proper common menu bar. Missing: \"Recherche\" and \"Aide\". "
                 u"[Part 3, R5.1]. Note: The language of this page is assumed to be French. If this is not correct, "
                 u"then please make sure the page language is properly specified in the <html> start tag."}))
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080603, -1, -1, -1, {}}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080601, -1, -1, -1, {}}));
}

TEST_F(LinkAndClfChecks, ClfPageKindsFromTheNotices) {
  clfOn();
  // Notices link and date, no page type given: a server page (the menu bar and the footer links left out).
  auto messages = check(u"<html lang=\"en\"><body><p>Date Modified: 2026-01-01</p>" + links({u"Important Notices"}) +
                        u"</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {3, 2009081006, -1, -1, -1, u"[Tip] For improved CLF checking"}));
  EXPECT_TRUE(markuptest::hasMessage(messages, {3, 2009080706, -1, -1, -1, u"Assuming this page is a \"Server Page\"."}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080704, -1, -1, -1, {}}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080602, -1, -1, -1, {}}));
  // The notices link without the date: a welcome page, without the date check.
  messages = check(u"<html lang=\"en\"><body>" + links({u"Important Notices"}) + u"</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {3, 2009080705, -1, -1, -1, {}}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080603, -1, -1, -1, {}}));
  // An important notices page by its title: the notices it lacks.
  messages = check(u"<html lang=\"en\"><head><title>Important Notices</title></head><body>"
                   u"<p>Date Modified: 2026-01-01. Privacy Notice. Official Languages Notice.</p></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {-1, 2009080608, -1, -1, -1, {}})) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009081005, -1, -1, -1, {}}));
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2009080604, -1, -1, -1, {}}));
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2009080606, -1, -1, -1, {}}));
}

TEST_F(LinkAndClfChecks, ClfMenuOrderLanguageAndLimits) {
  clfOn();
  const std::u16string footer = links({u"Important Notices", u"Top of Page", u"Proactive Disclosure"});
  // Every item, the portal before Search: the order error.
  auto messages = check(u"<html lang=\"EN\" class=\"typed\"><body><p>date modified: 2026-01-01</p>\n" +
                        links({u"Français", u"Home", u"Contact Us", u"Help", u"canada.gc.ca", u"Search"}) + footer +
                        u"</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2009080703, -1, -1, -1, u"The order of the common menu bar"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009080707, -1, -1, -1, {}}));
  // "date modified:" in lower case counts.
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080603, -1, -1, -1, {}}));
  // lang "en-CA": nothing said about the language.
  messages = check(u"<html lang=\"en-CA\"><body></body></html>");
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080707, -1, -1, -1, {}}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080709, -1, -1, -1, {}}));
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2009080704, -1, -1, -1, {}}));
  messages = check(u"<html><body></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2009080709, 1, 2, -1, u"The <html> tag does not indicate"}))
      << markuptest::describe(messages);
}

TEST_F(LinkAndClfChecks, ClfDocumentCheckStopsAtTheErrorLimit) {
  clfOn();
  ASSERT_EQ(api.setInteger(configuration, 4001, 1), 0);
  const auto messages = check(u"<html lang=\"en\"><body></body></html>");
  ASSERT_EQ(api.setInteger(configuration, 4001, 100), 0);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2011020800, -1, -1, -1,
                                                u"CLF 2.0 checking is incomplete because of too many errors and/or "
                                                u"warnings."}))
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080704, -1, -1, -1, {}}));
  EXPECT_FALSE(markuptest::hasMessage(messages, {-1, 2009080601, -1, -1, -1, {}}));
}


// The marker comments give the page's type and language: the checks then take the page kind from the comment, not
// from the links and the date, and a language comment wins over the html tag's.
TEST_F(LinkAndClfChecks, ClfMarkerCommentsGiveTheTypeAndLanguage) {
  clfOn();
  struct Case {
    const char16_t *comments;
    std::vector<int64_t> present;
    std::vector<int64_t> absent;
  };
  const std::u16string body = u"<html lang=\"en\"><head><title>Important Notices</title></head><body>" +
                              links({u"Home"}) + u"</body></html>";
  const Case cases[] = {
      // A welcome page: no tip, no date check, none of the three footer links.
      {u"<!--QNBCLF20_WELCOMEPAGE-->", {2009081000}, {2009081006, 2009080603, 2009080601, 2009080602, 2009080700}},
      // A server message page: the date and the Important Notices link, but neither the Top of Page nor the
      // Proactive Disclosure link, nor the menu bar.
      {u"<!--QNBCLF20_SERVERMESSAGEPAGE-->", {2009081000, 2009080603, 2009080601},
       {2009081006, 2009080602, 2009080700, 2009080704}},
      // A one-column page: no Proactive Disclosure check.
      {u"<!--QNBCLF20_1COL-->", {2009081000, 2009080602, 2009080704}, {2009080700}},
      // A contact page gets the note on acknowledging comments.
      {u"<!--QNBCLF20_CONTACTUSPAGE-->", {2009081000, 2009080702}, {}},
      // An important notices page given by its comment: the title is not read, the notices are checked.
      {u"<!--QNBCLF20_IMPORTANTNOTICESPAGE-->", {2009081000, 2009081005, 2009080607}, {2009080608}},
      // A second page type is an error.
      {u"<!--QNBCLF20_CONTENTPAGE--><!--QNBCLF20_1COL-->", {2009081000, 2009081002}, {2009081006}},
      // A language comment alone: the page kind is guessed, without the tip.
      {u"<!--QNBCLF_ENGLISHLANG-->", {2009081001}, {2009081006, 2009081000}},
      {u"<!--QNBCLF_ENGLISHLANG--><!--QNBCLF_FRENCHLANG-->", {2009081001, 2009081003}, {}},
      // No comment: the tip.
      {u"", {2009081006, 2009080608}, {2009081000, 2009081001}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.comments, c.comments + std::char_traits<char16_t>::length(c.comments)));
    const auto messages = check(c.comments + body);
    for (int64_t id : c.present)
      EXPECT_TRUE(markuptest::hasMessage(messages, {-1, id, -1, -1, -1, {}})) << id << markuptest::describe(messages);
    for (int64_t id : c.absent)
      EXPECT_FALSE(markuptest::hasMessage(messages, {-1, id, -1, -1, -1, {}})) << id << markuptest::describe(messages);
  }
  // The texts, at the comment: a page type, then a language.
  const auto messages = check(u"<!--QNBCLF20_WELCOMEPAGE-->\n<!--QNBCLF_FRENCHLANG-->" + body);
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009081000, 1, 2, -1,
                                                u"A special comment was found to indicate that this is a welcome "
                                                u"page. [Part 3, R1]"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009081001, 2, 2, -1,
                                                u"A special comment was found to indicate that this page's language "
                                                u"is French."}))
      << markuptest::describe(messages);
}

TEST_F(LinkAndClfChecks, ClfLanguageCommentWinsOverTheHtmlTag) {
  clfOn();
  // French by its comment, English by its html tag: the tag's language is reported but not taken.
  const auto messages = check(u"<!--QNBCLF_FRENCHLANG--><html lang=\"en\"><body>" + links({u"English"}) +
                              u"</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009080707, -1, -1, -1,
                                                u"The <html> tag indicates that the language that is given precedence "
                                                u"is English."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2009080704, -1, -1, -1,
                                                u"This page does not appear to have a proper common menu bar. Missing: "
                                                u"\"canada.gc.ca\", \"Recherche\", \"Aide\", \"Contactez-nous\", and "
                                                u"\"Accueil\". [Part 3, R5.1]. Note: The language of this page is "
                                                u"assumed to be French."}))
      << markuptest::describe(messages);
  // Without the Common Look and Feel checks the comments say nothing.
  options(false, false, false);
  for (const Msg &m : check(u"<!--QNBCLF20_WELCOMEPAGE--><!--QNBCLF_FRENCHLANG--><p>x</p>"))
    EXPECT_NE(m.category, u"Common Look and Feel 2.0 (Canada)") << markuptest::describe({m});
}

// runProgram(28) fills the engine's two category lists: an element of a category of the first list is then not
// suggested the attributes of a category of the second, while its own category's attributes still are.
class ClfMessageFocus : public markuptest::MarkupCheck {
protected:
  void useCategories(bool focus) {
    api.setFlag(configuration, 1001, 0x200, 1);
    useConfiguration(std::string("config\n  version checks test\n") +
                     (focus ? "  start-validation <<END\nrunProgram(28);\nEND\n" : "") +
                     "category First\n  number 2\ncategory Second\n  number 6\ncategory Third\n  number 5\n"
                     "tag x\n  category First\n  attributes size sizes span\n"
                     "tag y\n  category Third\n  attributes size sizes span\n"
                     "attribute size\n  category First\nattribute sizes\n  category Second\n"
                     "attribute span\n  category Third\n");
  }
  std::u16string badAttribute(std::u16string_view document) {
    for (const Msg &m : check(document))
      if (m.text.rfind(u"Bad attribute", 0) == 0) return m.text;
    ADD_FAILURE() << "no message";
    return {};
  }
};

TEST_F(ClfMessageFocus, CategoryListsLeaveOutSuggestions) {
  struct Case {
    bool focus;
    const char16_t *document;
    const char16_t *text;
  };
  const Case cases[] = {
      {false, u"<x zise=1></x>",
       u"Bad attribute \"zise\" on element <x>. Some possible attributes for this element are: size, sizes, and "
       u"span."},
      // Category 6 (Second) is in the second list and category 2 (First) in the first: sizes goes; span (5) stays.
      {true, u"<x zise=1></x>",
       u"Bad attribute \"zise\" on element <x>. Some possible attributes for this element are: size and span."},
      // The element's category (5) is in neither list: every attribute stays.
      {true, u"<y zise=1></y>",
       u"Bad attribute \"zise\" on element <y>. Some possible attributes for this element are: size, sizes, and "
       u"span."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.focus);
    useCategories(c.focus);
    EXPECT_EQ(badAttribute(c.document), std::u16string(c.text));
  }
}

// The default configuration numbers its categories outside the two lists: its start-validation program runs 28, and
// an obsolete element is still suggested the current attributes.
TEST_F(ClfMessageFocus, DefaultConfigurationKeepsEverySuggestion) {
  useDefaultConfiguration();
  api.setFlag(configuration, 1001, 0x200, 1);
  const std::u16string text = badAttribute(u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>"
                                           u"<center rol=\"x\">a</center></body></html>");
  EXPECT_TRUE(text.starts_with(u"Bad attribute \"rol\" on element <center>. Some possible attributes for this element "
                               u"are: about, content, datatype, exportparts,"))
      << std::string(text.begin(), text.end());
}

} // namespace
