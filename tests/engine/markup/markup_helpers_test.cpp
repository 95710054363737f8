// The shared helpers of the markup checker on an engine with its own settings handle (the core tests' fixture).
#include <gtest/gtest.h>

#include <string>

#include "base/kz_node.h"
#include "engine/core/msg_test_support.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/symbol_values.h"
#include "platform/clock.h"

namespace {

// Each test gets the engine the base class prepares, with the legacy option off, so that a test of
// the year gates has to turn it on itself.
class MarkupHelpers : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    setFlag(1001, 0x800, false); // legacy off
  }
  void TearDown() override {
    // The replaced clock source outlives the fixture object, so it is reset here; otherwise a
    // later test would read the year a previous one had set.
    sysclock::setLocalTimeSource(nullptr);
    MessageList::TearDown();
  }
};

TEST_F(MarkupHelpers, CountersStartAtOneAndReadTextAsANumber) {
  EXPECT_EQ(markup::incrementCounter(engine, u"first_msgcount"), 1);
  EXPECT_EQ(markup::incrementCounter(engine, u"first_msgcount"), 2);
  // The counter is stored as the text "7" here, so the increment has to convert it before adding:
  // 7 becomes 8, and the decrement below brings it back to 7.
  engine.interpreter->variables.setStringValue(u"text_msgcount", u"7");
  EXPECT_EQ(markup::incrementCounter(engine, u"text_msgcount"), 8);
  markup::decrementCounter(engine, u"text_msgcount");
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"text_msgcount"), 7);
}

sysclock::LocalTime year2027() {
  sysclock::LocalTime at;
  at.year = 2027;
  return at;
}

sysclock::LocalTime year2029() {
  sysclock::LocalTime at;
  at.year = 2029;
  return at;
}

TEST_F(MarkupHelpers, YearGatesFollowTheLegacyOptionOrTheYearOfTheRun) {
  // The year is the run's, read from the clock at the first question of the run; the option makes every gate true.
  sysclock::setLocalTimeSource(&year2027);
  setFlag(1001, 0x800, true);
  EXPECT_TRUE(markup::isLegacyEnabled(engine));
  EXPECT_TRUE(markup::isLegacyEnabled27(engine));
  EXPECT_TRUE(markup::isLegacyEnabled29(engine));
  // With the option off the year decides: a gate holds while the run's year is below the gate's.
  // In 2027 the 27 gate is closed, 28 and 29 are open, and the gate without a year follows the
  // option alone.
  setFlag(1001, 0x800, false);
  EXPECT_FALSE(markup::isLegacyEnabled27(engine));
  EXPECT_TRUE(markup::isLegacyEnabled28(engine));
  EXPECT_TRUE(markup::isLegacyEnabled29(engine));
  EXPECT_FALSE(markup::isLegacyEnabled(engine));
  // A clock that moves on during the run does not change the run's year.
  sysclock::setLocalTimeSource(&year2029);
  // Were the clock read again, 2029 would close this gate; it stays open because the run keeps
  // 2027.
  EXPECT_TRUE(markup::isLegacyEnabled28(engine));
}

TEST_F(MarkupHelpers, HttpsIsSeenInEitherAddressOrTheJobFlag) {
  struct Case {
    const char16_t *source;
    const char16_t *second;
    uint32_t flags3;
    bool https;
  };
  // The scheme is matched in any case and in either address, and bit 0x100 is enough without it.
  // The bare word "https" does not count as an address with that scheme.
  const Case cases[] = {
      {u"HTTPS://example.org/", u"", 0, true},      {u"http://example.org/", u"https://x/", 0, true},
      {u"http://example.org/", u"", 0x100, true},   {u"http://example.org/", u"file.html", 0, false},
      {u"https", u"", 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.source));
    job.settings.sourceName.setString(c.source);
    job.settings.secondName.setString(c.second);
    job.settings.jobFlags3 = c.flags3;
    EXPECT_EQ(markup::isHTTPSRequested(engine), c.https);
    // The answer is also kept in the engine. The cases share one engine, so the last two show that
    // an earlier 1 is overwritten with 0.
    EXPECT_EQ(engine.httpsRequested, c.https ? 1 : 0);
  }
}

TEST_F(MarkupHelpers, ExtendedInformationIsAppendedOnlyWhenOn) {
  struct Case {
    bool extended;
    const char16_t *text;
    const char16_t *addition;
    const char16_t *result;
  };
  // Exactly one space joins the two texts, whichever of them brings it, and an empty addition
  // leaves the text without a trailing space.
  const Case cases[] = {
      {false, u"Text.", u"More.", u"Text."},   {true, u"Text.", u"More.", u"Text. More."},
      {true, u"Text. ", u"More.", u"Text. More."}, {true, u"Text.", u" More.", u"Text. More."},
      {true, u"Text.", u"", u"Text."},
  };
  for (const Case &c : cases) {
    setFlag(1001, 0x200, c.extended);
    StrStore text(c.text);
    markup::appendExtendedInfo(engine, text, c.addition);
    EXPECT_EQ(text.view(), std::u16string_view(c.result));
  }
  setFlag(1001, 0x200, false);
  StrStore text(u"Text.");
  // This sentence is appended although the extended information option is off, so the helper does
  // not depend on it.
  markup::appendVisitForMoreInfo2(engine, text, u"A", u"B", 1);
  EXPECT_EQ(text.view(), u"Text. Visit A and B for more information.");
}

// The attributes are added in another order than the output's, to show that the helper sets the
// order. Runs of spaces in a value shrink to one, an empty value is left out, and title is not an
// identifier.
TEST_F(MarkupHelpers, ElementIdentifiersQuoteClassForAndIdInThatOrder) {
  KZNodeClass node;
  node.setElementName(StrStore(u"label"));
  node.addAttributeString(u"id", u"main");
  node.addAttributeString(u"title", u"ignored");
  node.addAttributeString(u"class", u"  a   b ");
  node.addAttributeString(u"for", u"");
  struct Case {
    uint32_t flags;
    const char16_t *result;
  };
  const Case cases[] = {
      {markup::identifyAll, u"(with class=\"a b\", id=\"main\") "},
      {markup::identifyId, u"(with id=\"main\") "},
      {markup::identifyFor, u""},
      {0, u""},
  };
  // The old content has to vanish: despite its name the helper replaces the string, and with
  // nothing to quote leaves it empty.
  StrStore out(u"old");
  for (const Case &c : cases) {
    markup::appendElementIdentifiers(out, &node, c.flags);
    EXPECT_EQ(out.view(), std::u16string_view(c.result));
  }
}

TEST_F(MarkupHelpers, PlaceholdersAreStrippedWhenTheirOptionIsOn) {
  setFlag(1000, 0x100, true);   // "!ASP!"
  setFlag(1000, 0x4000, false); // "!PHP!" stays
  // The count must be above zero for placeholders to be recognised; with 0, as at the end of this
  // test, the capitals of "!ASP!" count as ordinary text.
  markupRunOf(engine).serverCode.serverPlaceholderCount = 2;
  // The placeholder is found in lower case too.
  StrStore text(u"a!asp!b!PHP!c");
  markup::stripServerPlaceholders(markupRunOf(engine).serverCode, engine, text);
  EXPECT_EQ(text.view(), u"ab!PHP!c");
  EXPECT_FALSE(markup::hasUpperCaseOutsidePlaceholders(markupRunOf(engine).serverCode, engine, u"x!ASP!y"));
  EXPECT_TRUE(markup::hasUpperCaseOutsidePlaceholders(markupRunOf(engine).serverCode, engine, u"x!PHP!y"));
  markupRunOf(engine).serverCode.serverPlaceholderCount = 0;
  EXPECT_TRUE(markup::hasUpperCaseOutsidePlaceholders(markupRunOf(engine).serverCode, engine, u"x!ASP!y"));
}

} // namespace
