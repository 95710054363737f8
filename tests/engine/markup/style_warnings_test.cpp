// The numbered style and markup warnings on an engine with its own settings handle and message list (the core
// tests' fixture): texts by number, display limits, the once-per-document notes and the accessibility warnings of
// absolute units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/engine_messages_fixture.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"

namespace {

using msgtest::utf8;

// Each test sends warnings through warn() to printStyleWarning on the inherited engine, then reads
// the result back from the inherited store, either as whole texts (stored, texts) or as records
// (store->messages).
class StyleWarnings : public markuptest::EngineMessages {
protected:
  void SetUp() override {
    EngineMessages::SetUp();
    where.line = 3;
    where.column = 7;
    where.length = 2;
  }
  void warn(int32_t number, std::u16string_view text1 = {}, std::u16string_view text2 = {}, int32_t value = 0) {
    markup::printStyleWarning(markupRunOf(engine), engine, {0, number, &where, text1, text2, value, 0});
    ++where.column; // a message at the same place with the same text would be kept as a repeat
  }

  // Handed over by address and moved one column by every warn() call, also across store->clear(),
  // so two warnings of one test never share a place.
  Location where;
};

TEST_F(StyleWarnings, TextsAreBuiltByNumber) {
  struct Case {
    int32_t number;
    const char16_t *text1;
    const char16_t *text2;
    const char *text;
  };
  // Number 133 shows the order of the two texts: text1 is the value ("007") and text2 the
  // attribute name ("width"). Number 61 uses neither.
  const Case cases[] = {
      {61, u"", u"", "Spaces found around the character '='."},
      {130, u"serif", u"",
       "The \"serif\" generic font family name is enclosed in quotation marks. Generic font family names should never "
       "be in quotation marks because the user agent may assume that a specific family with the name \"serif\" is "
       "being requested rather than a generic family."},
      {114, u"menu", u"", "The class selector \".menu\" has already been specified earlier in the selector."},
      {133, u"007", u"width",
       "The value \"007\" for the \"width\" attribute contains preceding zeros. This is not common. Ensure that the "
       "value is correct."},
      {107, u"img", u"alt",
       "The <img> tag is missing the \"alt\" attribute. This attribute should probably be included."},
  };
  for (const Case &c : cases) {
    // Without this, a text left from an earlier case could satisfy stored() for a later one.
    store->clear();
    warn(c.number, c.text1, c.text2);
    EXPECT_TRUE(stored(c.text)) << c.number;
  }
}

TEST_F(StyleWarnings, EachNumberIsItsOwnMessageId) {
  for (int32_t number : {61, 76, 100, 102, 104, 133}) {
    SCOPED_TRACE(number);
    store->clear();
    warn(number, u"p", u"width");
    std::vector<int32_t> ids; // of the warnings (some numbers add an information note first)
    for (const MsgRecord *m : store->messages)
      if (m->type == MsgRecord::typeWarning) ids.push_back(m->msgid);
    // Comparing the whole list fails both when the warning is absent and when a second warning
    // comes with it.
    EXPECT_EQ(ids, std::vector<int32_t>{number});
  }
}

TEST_F(StyleWarnings, SelectorCharacterWarningsStopAfterThree) {
  setFlag(1001, 0x200, false);
  for (int i = 0; i < 7; ++i) warn(115);
  const std::vector<std::string> all = texts();
  // An assertion that ends the test here, because all[0] and all[2] below would read past the end
  // of a shorter list.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], "It is recommended (but not required) that class selectors begin with a letter and contain only "
                    "letters (A-Z, a-z), numbers (0-9), underscores (_), and the hyphen character (-).");
  EXPECT_EQ(all[2], all[0] + " This message is displayed up to 3 times.");
}

// Four calls give three messages: the second "blink" is dropped although its column differs, so
// the repeat is recognised by name and not by place.
TEST_F(StyleWarnings, AnUndefinedCategoryIsNotedOncePerName) {
  warn(101, u"blink");
  warn(101, u"blink");
  warn(101, u"marquee");
  warn(106, u"foo");
  EXPECT_EQ(texts().size(), 3u);
  EXPECT_TRUE(stored("\"blink\" is assigned to an undefined category in the configuration and is being treated as "
                     "inactive."));
  EXPECT_TRUE(stored("The character reference \"&foo;\" is assigned to an undefined category in the configuration "
                     "and is being treated as inactive."));
}

TEST_F(StyleWarnings, AbsoluteFontUnitsFollowTheAccessibilityOptions) {
  setFlag(1001, 0x200, false);
  setFlag(1035, 0x1 | 0x4, true); // WCAG 2.0, level AA
  setFlag(1021, 0x100000, false);
  warn(129, {}, u"font-size", 1);
  EXPECT_TRUE(texts().empty());
  setFlag(1021, 0x100000, true);
  // Seven calls exceed both display limits, so the counts below (3 and 5) show the limits and not
  // the number of calls.
  for (int i = 0; i < 7; ++i) warn(129, {}, u"font-size", 1);
  size_t f80 = 0, c12 = 0;
  for (const std::string &text : texts()) {
    // The first test finds its mark anywhere in the text, while rfind with position 0 accepts only
    // a text that begins with the phrase. One message may add to both counts.
    f80 += text.find("[AA, 1.4.4; F80]") != std::string::npos ? 1 : 0;
    c12 += text.rfind("Font sizes should not be specified", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(f80, 3u);
  EXPECT_EQ(c12, 5u);
}

TEST_F(StyleWarnings, NothingIsReportedInALinksOnlyRun) {
  engine.documentKind = ValEngine::kindLinksOnly;
  // Number 61 does give a message under the fixture's default document kind (see
  // TextsAreBuiltByNumber), so the empty list here comes from the kind set above.
  warn(61);
  EXPECT_TRUE(texts().empty());
}

} // namespace
