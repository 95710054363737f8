// The value-level checks that belong to no one property: the url() links of a style attribute with the
// insecure-content warning, the unit-case note, the namespace notes and the document's selector lookups.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/val_engine.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_fixture.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/check_fixture.h"
#include "engine/rules/interpreter.h"

namespace {

class ValueLinks : public csstest::CssText {
protected:
  void SetUp() override {
    CssText::SetUp();
    setMessageIds(true);
  }
  void styleAttribute(std::u16string_view css) {
    StrStoreEx text;
    text.appendUnicodeString(css);
    checker().parser.parseInlineStyle(text, 0, u"p");
  }
  void styleElement(std::u16string_view css) {
    StrStoreEx text;
    text.appendUnicodeString(css);
    checker().parser.parseStyleElement(text, 0);
  }
  int64_t linkCount() {
    VarStore *links = engine.interpreter->variables.find(std::u16string_view(u"links"));
    int64_t n = 0;
    while (links && links->arrayElement(n)) ++n;
    return n;
  }
  std::string link(int64_t index, const char16_t *array = u"links") {
    VarStore *links = engine.interpreter->variables.find(std::u16string_view(array));
    if (!links || !links->arrayElement(index)) return "(none)";
    return csstest::utf8(links->arrayElement(index)->stringView());
  }
  std::vector<const MsgRecord *> insecure() const { return withId(2014091000); }
};

TEST_F(ValueLinks, StyleAttributeUrlsAreRecordedAndInsecureOnesWarnedOnHttpsPages) {
  engine.httpsRequested = 0;
  styleAttribute(u"background: url(http://host/a.png)");
  EXPECT_EQ(linkCount(), 1);
  EXPECT_EQ(link(0), "http://host/a.png");
  EXPECT_EQ(link(0, u"linkstypes"), "CSS url()");
  EXPECT_TRUE(insecure().empty()); // an HTTP page never warns

  engine.httpsRequested = 1;
  styleAttribute(u"background: url( \"https://host/b.png\" )");
  EXPECT_EQ(link(1), "https://host/b.png");
  EXPECT_TRUE(insecure().empty());

  for (int i = 0; i < 6; ++i)
    styleAttribute(u"background-image: url(http://host/c" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + u".png)");
  const auto warnings = insecure();
  ASSERT_EQ(warnings.size(), 5u);
  ASSERT_TRUE(warnings[0]->category);
  EXPECT_EQ(csstest::utf8(warnings[0]->category->view()), "Security");
  EXPECT_EQ(csstest::utf8(warnings[0]->text.view()),
            "The content link \"http://host/c0.png\" is not secure but this document was (or is presumed to be) "
            "securely requested with HTTPS. This may cause some browsers and user agents to display a security "
            "warning question about only viewing content that was delivered securely with HTTPS. Some browsers may "
            "not even load this content at all. Consider delivering this content using HTTPS. This message is "
            "displayed up to 5 times.");
  EXPECT_TRUE(
      csstest::utf8(warnings[4]->text.view()).ends_with("This is the last time this message will be displayed."));
}

TEST_F(ValueLinks, OneLinkPerUrlAfterTheValueChecks) {
  styleAttribute(u"background-image: url(a.png)");
  checker().parser.checkCollectedDeclarations();
  EXPECT_EQ(linkCount(), 1); // the url() of a style attribute is recorded once
}

TEST_F(ValueLinks, LongInsecureUrlIsShortened) {
  engine.httpsRequested = 1;
  const std::u16string url = u"ftp://files.example.org/" + std::u16string(60, u'x');
  styleAttribute(u"background: url(" + url + u")");
  const auto warnings = insecure();
  ASSERT_EQ(warnings.size(), 1u);
  const std::string shown = csstest::utf8(url.substr(0, 57)) + "...\"";
  EXPECT_NE(csstest::utf8(warnings[0]->text.view()).find(shown), std::string::npos);
}

TEST_F(ValueLinks, UnfinishedUrlsAreSkipped) {
  styleAttribute(u"background: url(a.png; color: red");
  styleAttribute(u"color: red /* url(x) */");
  EXPECT_EQ(linkCount(), 0);
}

TEST_F(ValueLinks, UnitCaseNoteThreeTimesPerUnit) {
  const StyleSource &source = this->source(u"10MS");
  const StyleToken token(source, 0, 4);
  for (int i = 0; i < 4; ++i) checker().addUnitCaseNote(nullptr, token, 2, u"ms", CssMessage::millisecondsCase);
  const auto notes = withId(2021091302);
  ASSERT_EQ(notes.size(), 1u); // equal messages at one place are stored once; the counter still counts
  EXPECT_EQ(csstest::utf8(notes[0]->text.view()),
            "Capital letters are valid here but not recommended. Use \"ms\" instead. This message is displayed up to "
            "3 times.");
  ASSERT_TRUE(notes[0]->category);
  EXPECT_EQ(csstest::utf8(notes[0]->category->view()), "Good Style");
  VarStore *counter = engine.interpreter->variables.find(std::u16string_view(u"css_unit_ms_capital_letters_msgcount"));
  ASSERT_NE(counter, nullptr);
}

TEST_F(ValueLinks, SelectorLookupsOverTheDocumentsSheets) {
  styleElement(u".note { color: red } div#Main { color: blue }");
  styleElement(u"SPAN.other { color: red }");
  EXPECT_FALSE(checker().findClassSelector(u"Note"));
  ASSERT_TRUE(checker().findClassSelector(u"note"));
  EXPECT_TRUE(checker().findClassSelector(u"other"));
  EXPECT_TRUE(checker().findIdSelector(u"Main"));
  EXPECT_FALSE(checker().findIdSelector(u"main"));
  EXPECT_NE(checker().findTypeSelector(u"DIV"), nullptr);
  EXPECT_NE(checker().findTypeSelector(u"span"), nullptr);
  styleElement(u"p.late { color: red }"); // rules read after a lookup are found as well
  EXPECT_TRUE(checker().findClassSelector(u"late"));
}

// The url() of a style sheet value is labelled after its value; each is recorded once.
TEST_F(ValueLinks, SheetUrlsAreLabelledAfterTheirValue) {
  styleElement(u"p { background-image: url(a.png); list-style-image: url('b.png'); cursor: url(c.cur), auto; "
               u"background: image-set(url(d.png) 1x) } @font-face { font-family: x; src: url(e.woff2) }");
  checker().parser.checkCollectedDeclarations();
  const char *expected[][2] = {{"a.png", "background-image url()"},
                               {"b.png", "list-style-image url()"},
                               {"c.cur", "cursor url()"},
                               {"d.png", "image-set(url())"},
                               {"e.woff2", "@font-face src url()"}};
  ASSERT_EQ(linkCount(), 5);
  for (int64_t i = 0; i < 5; ++i) {
    EXPECT_EQ(link(i), expected[i][0]);
    EXPECT_EQ(link(i, u"linkstypes"), expected[i][1]);
  }
  // A style attribute keeps the kind of its own scan, once per url().
  styleAttribute(u"list-style-image: url(f.png)");
  ASSERT_EQ(linkCount(), 6);
  EXPECT_EQ(link(5, u"linkstypes"), "CSS url()");
}

TEST_F(ValueLinks, FragmentOnlyUrlsAreKeptForTheFragmentCheck) {
  styleElement(u"p { fill: url(#paint); background-image: url(a.png#b) }");
  checker().parser.checkCollectedDeclarations();
  ASSERT_EQ(linkCount(), 2);
  ASSERT_EQ(engine.locatedTexts.extent(), 1u);
  EXPECT_EQ(csstest::utf8(engine.locatedTexts[0]->view()), "#paint");
}

TEST_F(ValueLinks, SheetUrlsAreCheckedForInsecureContent) {
  engine.httpsRequested = 1;
  styleElement(u"p { background-image: url(http://host/a.png) } q { background-image: url(https://host/b.png) }");
  checker().parser.checkCollectedDeclarations();
  ASSERT_EQ(insecure().size(), 1u);
  EXPECT_NE(csstest::utf8(insecure()[0]->text.view()).find("\"http://host/a.png\""), std::string::npos);
}

// The URLs of @import, as url() or as a string, are checked for insecure content like those of values; the name
// of a namespace is no content and is not.
TEST_F(ValueLinks, ImportUrlsAreCheckedForInsecureContent) {
  engine.httpsRequested = 1;
  styleElement(u"@import url(http://host/a.css); @import 'ftp://host/b.css'; @import url(https://host/c.css);\n"
               u"@namespace svg url(http://www.w3.org/2000/svg); p { color: red }");
  const auto warnings = insecure();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(csstest::utf8(warnings[0]->text.view()).find("\"http://host/a.css\""), std::string::npos);
  EXPECT_NE(csstest::utf8(warnings[1]->text.view()).find("\"ftp://host/b.css\""), std::string::npos);
  EXPECT_EQ(linkCount(), 3);
}

// The font functions of an @supports condition are checked as conditions: warnings, not errors.
TEST_F(ValueLinks, SupportsFontFunctionsWarn) {
  styleElement(u"@supports font-tech(foo) and font-format(bar) { p { color: red } } "
               u"@font-face { font-family: x; src: url(a.woff2) tech(foo) }");
  checker().parser.checkCollectedDeclarations();
  ASSERT_EQ(withId(2024032001).size(), 1u);
  EXPECT_EQ(withId(2024032001)[0]->type, MsgRecord::typeWarning);
  EXPECT_EQ(withId(2024032000).size(), 1u);
  ASSERT_EQ(withId(2024052902).size(), 1u);
  EXPECT_EQ(withId(2024052902)[0]->type, MsgRecord::typeError);
}

// A colour function nested in color-mix() is checked once however many alternatives try it: the value fails (its
// last token), so the token pass dispatches color-mix(), whose item tries the nested rgb() more than once.
TEST_F(ValueLinks, NestedColourFunctionErrorsOnceInASheet) {
  styleElement(u"p { color: color-mix(in srgb, rgb(300 0 0 / 2) 40%, blue) 1px }");
  checker().parser.checkCollectedDeclarations();
  for (const int32_t id : {2019091010, 2019091301, 2019091600}) EXPECT_EQ(withId(id).size(), 1u) << id;
}

// A valid value's colour function with a checker of its own is checked as well.
TEST_F(ValueLinks, ColourFunctionsWithCheckersOfAValidValueAreChecked) {
  styleElement(u"p { border-color: color-mix(red, blue) }");
  checker().parser.checkCollectedDeclarations();
  EXPECT_EQ(withId(2022041500).size(), 1u);
}

class StyleAttributeLinks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0);
    api.setFlag(configuration, 1022, 0x1, 1);
    api.setFlag2(26000, 0x2000, 1);
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
};

TEST_F(StyleAttributeLinks, InsecureUrlOfAStyleAttributeOnAnHttpsPage) {
  const std::u16string page = u"<p style=\"background: url(http://host/a.png)\">x</p>";
  const auto secure = check(page, [this](int64_t job) { api.setFlag(job, 2003, 0x100, 1); });
  EXPECT_EQ(markuptest::countMessages(secure, {2, 2014091000, -1, -1, -1, u"The content link \"http://host/a.png\""}),
            1u)
      << markuptest::describe(secure);
  const auto plain = check(page);
  EXPECT_EQ(markuptest::countMessages(plain, {-1, 2014091000, -1, -1, -1}), 0u) << markuptest::describe(plain);
}

// The URL strings of image-set() are checked like url() links: an insecure one on an HTTPS page is warned.
TEST_F(StyleAttributeLinks, InsecureImageSetStringOnAnHttpsPage) {
  const std::u16string page =
      u"<p style='background-image: image-set(\"http://host/a.png\" 1x, \"https://host/b.png\" 2x)'>x</p>";
  const auto secure = check(page, [this](int64_t job) { api.setFlag(job, 2003, 0x100, 1); });
  EXPECT_EQ(markuptest::countMessages(secure, {2, 2014091000, -1, -1, -1, u"The content link \"http://host/a.png\""}),
            1u)
      << markuptest::describe(secure);
  EXPECT_EQ(markuptest::countMessages(secure, {2, 2014091000, -1, -1, -1}), 1u) << markuptest::describe(secure);
  const auto plain = check(page);
  EXPECT_EQ(markuptest::countMessages(plain, {-1, 2014091000, -1, -1, -1}), 0u) << markuptest::describe(plain);
}

// An insecure @import of a style element is warned at its URL.
TEST_F(StyleAttributeLinks, InsecureImportOfAStyleElementOnAnHttpsPage) {
  const std::u16string page = u"<style>@import url(http://host/a.css); @import \"http://host/b.css\";</style><p>x</p>";
  const auto secure = check(page, [this](int64_t job) { api.setFlag(job, 2003, 0x100, 1); });
  // "http://host/a.css" stands at column 20, the string at column 48.
  EXPECT_EQ(markuptest::countMessages(secure, {2, 2014091000, 1, 20, -1, u"The content link \"http://host/a.css\""}),
            1u)
      << markuptest::describe(secure);
  EXPECT_EQ(markuptest::countMessages(secure, {2, 2014091000, 1, 48, -1, u"The content link \"http://host/b.css\""}),
            1u)
      << markuptest::describe(secure);
  const auto plain = check(page);
  EXPECT_EQ(markuptest::countMessages(plain, {-1, 2014091000, -1, -1, -1}), 0u) << markuptest::describe(plain);
}

// A fragment-only url() of a style sheet is a reference into the document: a missing ID is reported.
TEST_F(StyleAttributeLinks, FragmentUrlsOfAStyleElementMustNameAnElement) {
  const auto found = check(u"<style>p { fill: url(#here) } q { fill: url(#nowhere) }</style><p id=\"here\">x</p>");
  const char16_t *badReference = u"Bad reference. Does this document contain an element with an ID of ";
  // At the fragment: "#nowhere" stands at column 45.
  EXPECT_EQ(markuptest::countMessages(found, {-1, -1, 1, 45, 8, badReference}), 1u) << markuptest::describe(found);
  EXPECT_EQ(markuptest::countMessages(found, {-1, -1, -1, -1, -1, badReference}), 1u) << markuptest::describe(found);
}

} // namespace
