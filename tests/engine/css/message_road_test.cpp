// The records of the CSS checker's messages through the engine library with the default configuration, for every
// kind of flag its messages carry: the WCAG 2 levels (shown or filtered, grouped by level or not), raising in
// standards-compliant mode (and the id that grows then), the "||" sections with and without extended information,
// category 29 with and without WCAG 2 checks, and the source and flag words of the record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

// What a record holds: type, id, category, text, flag word (the JSON form's messageflags) and source word.
struct Record {
  // Zero is no real message type in these tests: the table rows use it to mark an id that must be
  // absent.
  int64_t type = 0;
  int64_t id = 0;
  std::u16string category;
  std::u16string text;
  // Unsigned and 32 bits wide, so the bit patterns in the rows, up to 0x6000003, compare directly
  // with what the JSON number converts to.
  uint32_t flags = 0;
  int64_t source = 0;

  // Compares all six members, so a row matches only when category, full text, flag word and source
  // word agree as well as type and id.
  bool operator==(const Record &) const = default;
};

// Twenty-four characters are enough for any value: "0x", at most sixteen hex digits and the
// terminator make nineteen. The return converts the local buffer into a string of its own.
std::string hex(uint64_t value) {
  char digits[24];
  snprintf(digits, sizeof digits, "0x%llx", static_cast<unsigned long long>(value));
  return digits;
}

// One line of failure output. The flag and source words are printed in hex so that single bits can
// be read off; the cast shows a negative source as its 64-bit two's complement pattern.
std::string describe(const Record &r) {
  return "type " + std::to_string(r.type) + " id " + std::to_string(r.id) + " [" + u16::toUtf8(r.category) +
         "] flags " + hex(r.flags) + " source " + hex(static_cast<uint64_t>(r.source)) + " " + u16::toUtf8(r.text);
}

// The options a row runs with.
enum Option : uint32_t {
  // These bits are private to the test tables. useOptions turns them into the engine's group and
  // bit pairs, except standards, which records sets on the job. The fixed uint32_t base keeps
  // expressions such as wcag & ~levelA unsigned, so they initialise Row::options without
  // narrowing.
  accessibility = 0x1, // accessibility checks (1021 0x100000)
  wcag20 = 0x2,        // WCAG 2.0 checks (1035 bit 1)
  levelA = 0x4,        // WCAG 2 level A messages shown (1035 bit 2)
  levelAA = 0x8,       // level AA (bit 4)
  levelAAA = 0x10,     // level AAA (bit 8)
  byLevel = 0x20,      // messages grouped by level (bit 16)
  extended = 0x40,     // extended information (1001 0x200)
  standards = 0x80,    // standards-compliant mode (the job's validation mode 6)
  mobile = 0x100,      // mobile checks (1040 0x10000)
  wcag20Only = 0x200,  // WCAG 2.1 and 2.2 checks off (1035 bits 512 and 1024)
  // 0x4, 0x8 and 0x10 give 0x1c, and wcag below adds 0x1 and 0x2 to make 0x1f. A row drops one
  // level by masking: wcag & ~levelA is 0x1b.
  allLevels = levelA | levelAA | levelAAA,
  wcag = accessibility | wcag20 | allLevels,
};

class MessageRoad : public csstest::CssCheck {
protected:
  // The base set-up runs first, so nothing it assigns can undo the switch made after it. The rows
  // compare categories, so the fixture has to read them.
  void SetUp() override {
    CssCheck::SetUp();
    readCategories = true;
  }

  // Writes every flag in both directions, 1 or 0. The rows of a test share one configuration, so a
  // flag that was only ever switched on would leak into the rows after it.
  void useOptions(uint32_t options) {
    const auto set = [&](int32_t group, int32_t bit, Option option) {
      api.setFlag(configuration, group, bit, (options & option) ? 1 : 0);
    };
    set(1021, 0x100000, accessibility);
    set(1035, 1, wcag20);
    set(1035, 2, levelA);
    set(1035, 4, levelAA);
    set(1035, 8, levelAAA);
    set(1035, 16, byLevel);
    set(1001, 0x200, extended);
    set(1040, 0x10000, mobile);
    // These two are inverted: the option switches them off, and without it they are on, even for a
    // row with options 0. That is why plain wcag rows expect "WCAG 2.2" and those with wcag20Only
    // expect "WCAG 2.0".
    api.setFlag(configuration, 1035, 512, (options & wcag20Only) ? 0 : 1);
    api.setFlag(configuration, 1035, 1024, (options & wcag20Only) ? 0 : 1);
  }

  // The records of a sheet checked alone with the options.
  std::vector<Record> records(std::u16string_view css, uint32_t options) {
    // The configuration has to be complete before check runs the sheet; what belongs to the single
    // job is set in the callback instead.
    useOptions(options);
    const auto messages = check(css, [&](int64_t handle) {
      api.setInteger(handle, 5001, 10);
      // Set only on request, so other rows run with whatever mode the job already has.
      if (options & standards) api.setInteger(handle, 5004, 6);
      api.setFlag(handle, 2000, 0x1, 1); // the name=value form,
      api.setFlag(handle, 2002, 0x8, 1); // as JSON
    });
    // The JSON arrives as separate result lines. Joining them with a newline is harmless, because
    // JSON allows white space between tokens.
    std::string json;
    for (const std::u16string &line : resultLines(result)) json += u16::toUtf8(line) + "\n";
    // Malformed output throws here, and a missing "messages" key throws on the next line;
    // GoogleTest reports either exception as a failure of the test.
    const nlohmann::json parsed = nlohmann::json::parse(json);
    const nlohmann::json &listed = parsed.at("messages");
    std::vector<Record> out;
    // An ASSERT cannot be used in a function that returns a value. The mismatch is therefore only
    // recorded, and the loop below stops at the shorter list so that neither index runs past its
    // end.
    EXPECT_EQ(listed.size(), messages.size());
    // The two lists are paired by position: entry i of the JSON list supplies the flag word for
    // message i of the checker's list.
    for (size_t i = 0; i < messages.size() && i < listed.size(); ++i) {
      Record r;
      r.type = messages[i].type;
      r.id = messages[i].id;
      r.category = messages[i].category;
      r.text = messages[i].text;
      r.flags = listed[i].at("messageflags").get<uint32_t>();
      // This query counts messages from 1, so the record built from messages[0] asks for number 1.
      r.source = api.getInteger2EZ(result, 15013, static_cast<int64_t>(i) + 1);
      out.push_back(std::move(r));
    }
    return out;
  }
};

// One row: a sheet, its options, and the record it gives (found whole among the sheet's records), or, with a type
// of 0, the id that must not be there.
struct Row {
  // Not owned: the tables point at string literals, which live as long as the program.
  const char16_t *css;
  uint32_t options;
  // With type 0 only the id is looked at, so such rows leave the category and text empty and the
  // flag and source words 0.
  Record expected;
};

// Takes the runner as a function because records is a protected member of the fixture; each test
// passes a lambda that captures this.
void expectRecords(const std::vector<Row> &rows,
                   const std::function<std::vector<Record>(std::u16string_view, uint32_t)> &run) {
  for (const Row &row : rows) {
    const std::vector<Record> records = run(row.css, row.options);
    // Everything the sheet produced goes into the failure text, so a row that misses by one flag
    // or one word can be compared by eye.
    std::string listed;
    for (const Record &r : records) listed += "  " + describe(r) + "\n";
    bool found = false;
    // Other messages of the sheet do not disturb a row: one equal record is enough, and neither
    // its position nor the total number matters.
    for (const Record &r : records) found = found || (row.expected.type ? r == row.expected : r.id == row.expected.id);
    // One check covers both kinds of row. For type 2 or 4 found must be true; for type 0 the right
    // side is false, so a single record with that id fails the row. EXPECT lets the remaining rows
    // run after a failure.
    EXPECT_EQ(found, row.expected.type != 0)
        << u16::toUtf8(row.css) << " options " << hex(row.options) << "\nexpected " << describe(row.expected) << "\n"
        << listed;
  }
}

// The complete text including its level tag and limit sentence, since records are compared whole.
// It stays the same whether the category reads "WCAG 2.2", "WCAG 2.2 (Level A)" or "WCAG 2.0".
constexpr const char16_t *underline =
    u"Removing the underline from link text may make it more difficult for some users to see the links, such as "
    u"color-blind users [A, 1.4.1; F73]. Ensure that link text is evident based on non-color attributes. This "
    u"message is displayed up to 3 times.";
// The text names an AA and an AAA criterion, but the record counts as AA alone: its flag word is
// 0x10011, and it disappears when levelAA is masked out although AAA messages are still shown.
constexpr const char16_t *absoluteUnits =
    u"Ensure that the use of absolute units with elements containing text does not cause information to be hidden "
    u"when the page or font is resized. Use \"em\" units to specify the width and/or height of containers that "
    u"contain text or that accept text input. [AA, 1.4.4; C28, G146] [AAA, 1.4.8; G146]. This message is displayed "
    u"up to 3 times.";
constexpr const char16_t *scaling =
    u"Scaling/zooming animations are problematic for accessibility and may trigger certain types of migraine "
    u"headaches. If such animations are used then provide a control to allow users to turn them off. [AAA, 2.3.3]. "
    u"This message is displayed up to 3 times.";
// Stops before the level tag and the limit sentence, because the tag appears only with the WCAG
// checks; the test using it appends both.
constexpr const char16_t *justified =
    u"Avoid justified text because the inconsistent spacing between words can make reading more difficult for people "
    u"with cognitive concerns such as dyslexia.";
// Also a stem: with the WCAG checks two AA tags go between it and the limit sentence, and without
// them the limit follows directly.
constexpr const char16_t *focusOutline =
    u"Removing the outline here (where :focus is used) may remove and make invisible the default focus indicator thus "
    u"reducing accessibility. Ensure that the focus indicator is sufficiently visible. Visit "
    u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F78 for more information.";

// Builds the expected text in the order the message prints it. The caller supplies the two parts
// that vary by id: the level tag in between, empty for records without a level, and the closing
// limit sentence.
std::u16string outlineRemoval(bool extendedText, const char16_t *between, const char16_t *limit) {
  std::u16string text = u"Removing the browser's default focus style may be harmful for accessibility. ";
  // The first of two optional pieces. This one ends with a space because more text follows it; the
  // later one starts with a space, so no double space arises when either is left out.
  if (extendedText)
    text += u"The default focus style can by removed by using \"outline-style: none\", \"outline-width: 0\", or the "
            u"\"outline\" shorthand without specifying an outline-style (because the default outline-style is "
            u"\"none\"). ";
  text += u"If the outline must be removed, then be sure to provide alternative focus styling (like a background "
          u"color, a custom outline, etc) to restore any loss of accessibility.";
  // The level tag comes before the optional link sentence, so with extended text it stands in the
  // middle of the message and not at its end.
  text += between;
  if (extendedText)
    text += u" Visit https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/outline#accessibility for "
            u"more information.";
  return text + limit;
}

// Each level has a row where its message is shown and one where only that level is masked out.
// Grouping by level changes the category alone: id, text, flag word and source word stay equal.
TEST_F(MessageRoad, WcagLevelsAreFilteredAndNamedInTheCategory) {
  // The flag words are sums: 0x8011 is 0x8000 for level A plus 0x11, and 0x20011 is 0x20000 for
  // AAA plus the same 0x11. Records with a level expect source 0x202, the one without a level 0x2.
  const std::vector<Row> rows = {
      // level A (0x8000), AA (0x10000), AAA (0x20000): accessibility and the level in the source word
      {u"a { text-decoration: none }", wcag, {2, 2012030804, u"WCAG 2.2", underline, 0x8011, 0x202}},
      {u"a { text-decoration: none }",
       wcag | byLevel,
       {2, 2012030804, u"WCAG 2.2 (Level A)", underline, 0x8011, 0x202}},
      {u"a { text-decoration: none }", wcag & ~levelA, {0, 2012030804, {}, {}, 0, 0}},
      {u"a { text-decoration: none }", wcag | wcag20Only, {2, 2012030804, u"WCAG 2.0", underline, 0x8011, 0x202}},
      {u"div { width: 100px }", wcag | byLevel, {4, 2012031600, u"WCAG 2.2 (Level AA)", absoluteUnits, 0x10011, 0x202}},
      {u"div { width: 100px }", wcag & ~levelAA, {0, 2012031600, {}, {}, 0, 0}},
      {u"p { transform: scale(2) }", wcag | byLevel, {4, 2020111103, u"WCAG 2.2 (Level AAA)", scaling, 0x20011, 0x202}},
      {u"p { transform: scale(2) }", wcag & ~levelAAA, {0, 2020111103, {}, {}, 0, 0}},
      // accessibility without a level (0x11)
      {u"p::before { content: \"x\" }",
       accessibility,
       {2, 2024053001, u"General Accessibility",
        u"Avoid using the \"::before\" and \"::after\" pseudo-elements to add important content because such content "
        u"is not reliably accessible to screen readers. This message is displayed only once.",
        0x11, 0x2}},
  };
  expectRecords(rows, [this](std::u16string_view css, uint32_t options) { return records(css, options); });
}

// The same sheet gives a different id depending on the WCAG checks. Justified text moves from
// 2018042502 with type 4 to 2018042503 with type 2, while the focus outline moves from 2019043002
// to 2019043001 and keeps type 2.
TEST_F(MessageRoad, CategoryTwentyNineFollowsTheWcagChecks) {
  // One operand has to be a std::u16string, since two character pointers cannot be added.
  const std::u16string justifiedLimit = std::u16string(justified) + u" This message is displayed up to 3 times.";
  const std::u16string justifiedWcag =
      std::u16string(justified) + u" [AAA, 1.4.8; G169]. This message is displayed up to 3 times.";
  const std::u16string focusWcag =
      std::u16string(focusOutline) + u" [AA, 2.4.7] [AA, 1.4.11]. This message is displayed up to 5 times.";
  const std::vector<Row> rows = {
      {u"p { text-align: justify }",
       accessibility,
       {4, 2018042502, u"General Accessibility", justifiedLimit, 0x11, 0x2}},
      {u"p { text-align: justify }", wcag, {2, 2018042503, u"WCAG 2.2", justifiedWcag, 0x20011, 0x202}},
      {u"p { text-align: justify }", wcag | wcag20Only, {2, 2018042503, u"WCAG 2.0", justifiedWcag, 0x20011, 0x202}},
      {u"a:focus { outline: none }",
       accessibility,
       {2, 2019043002, u"General Accessibility",
        std::u16string(focusOutline) + u" This message is displayed up to 5 times.", 0x11, 0x2}},
      {u"a:focus { outline: none }",
       wcag | byLevel,
       {2, 2019043001, u"WCAG 2.2 (Level AA)", focusWcag, 0x10011, 0x202}},
  };
  expectRecords(rows, [this](std::u16string_view css, uint32_t options) { return records(css, options); });
}

// One declaration, three ids: 2014022001 with WCAG checks, 2014022002 with accessibility alone and
// 2014022000 with neither. The last also has type 4 and is limited to one display instead of five.
TEST_F(MessageRoad, SectionsFollowTheExtendedInformationOption) {
  // Each case runs with and without extended information. Only the text may differ: the flag word
  // keeps 0x2000000 either way, as in 0x2010011, which is 0x2000000 plus 0x10000 plus 0x11.
  const std::vector<Row> rows = {
      // "||" sections (0x2000000) with a level, without one, and without accessibility
      {u"p { outline: none }",
       wcag,
       {2, 2014022001, u"WCAG 2.2",
        outlineRemoval(false, u" [AA, 2.4.7].", u" This message is displayed up to 5 times."), 0x2010011, 0x202}},
      {u"p { outline: none }",
       wcag | extended,
       {2, 2014022001, u"WCAG 2.2",
        outlineRemoval(true, u" [AA, 2.4.7].", u" This message is displayed up to 5 times."), 0x2010011, 0x202}},
      {u"p { outline: none }",
       accessibility,
       {2, 2014022002, u"General Accessibility",
        outlineRemoval(false, u"", u" This message is displayed up to 5 times."), 0x2000011, 0x2}},
      {u"p { outline: none }",
       accessibility | extended,
       {2, 2014022002, u"General Accessibility",
        outlineRemoval(true, u"", u" This message is displayed up to 5 times."), 0x2000011, 0x2}},
      {u"p { outline: none }",
       0,
       {4, 2014022000, u"Good Style", outlineRemoval(false, u"", u" This message is displayed only once."), 0x2000003,
        0x1}},
      {u"p { outline: none }",
       extended,
       {4, 2014022000, u"Good Style", outlineRemoval(true, u"", u" This message is displayed only once."), 0x2000003,
        0x1}},
      {u"@font-face { font-family: x; src: url(a.woff) }",
       mobile,
       {2, 2021030100, u"Mobile",
        u"The @font-face at-rule is missing a \"font-display\" descriptor. Visit "
        u"https://www.w3.org/TR/css-fonts-4/#font-display-desc for more information. This message is displayed up to "
        u"3 times.",
        0x2000003, 0x1}},
      {u"@font-face { font-family: x; src: url(a.woff) }",
       mobile | extended,
       {2, 2021030100, u"Mobile",
        u"The @font-face at-rule is missing a \"font-display\" descriptor. It is recommended that this descriptor be "
        u"used to optimize the performance of custom fonts, especially on mobile devices. Visit "
        u"https://www.w3.org/TR/css-fonts-4/#font-display-desc for more information. This message is displayed up to "
        u"3 times.",
        0x2000003, 0x1}},
  };
  expectRecords(rows, [this](std::u16string_view css, uint32_t options) { return records(css, options); });
}

// The flag word is the same in both modes, and its bits decide what standards mode does. 0x103
// turns type 2 into 1 and keeps the id; 0x4000103 also moves the id from 2021073002 to 2021073003.
TEST_F(MessageRoad, StandardsModeRaisesAndGrowsTheId) {
  const char16_t *timeline =
      u"The @scroll-timeline at-rule has been replaced and has no support. This message is displayed up to 3 times.";
  const char16_t *phonetic = u"The @phonetic-alphabet at-rule is obsolete and is not known to be supported by any "
                             u"modern browser. This message is displayed only once.";
  // In the @document rows 0x6000003 is 0x4000000 plus 0x2000000 plus 3. Without 0x100 the type
  // stays 2 and the id stays 2021073000, even in standards mode.
  const std::vector<Row> rows = {
      // raise to an error (0x100), and the id one higher with 0x4000000
      {u"@scroll-timeline x { }", 0, {2, 2022071507, u"General Compatibility", timeline, 0x103, 0x1}},
      {u"@scroll-timeline x { }", standards, {1, 2022071507, u"General Compatibility", timeline, 0x103, 0x1}},
      {u"@phonetic-alphabet \"x\";", 0, {2, 2021073002, u"Obsolete", phonetic, 0x4000103, 0x1}},
      {u"@phonetic-alphabet \"x\";", standards, {1, 2021073003, u"Obsolete", phonetic, 0x4000103, 0x1}},
      // a growing id without the raise bit stays as it is
      {u"@-moz-document url(x) { }",
       standards,
       {2, 2021073000, u"Obsolete",
        u"The @document at-rule is now considered deprecated/obsolete. This message is displayed only once.", 0x6000003,
        0x1}},
      {u"@-moz-document url(x) { }",
       standards | extended,
       {2, 2021073000, u"Obsolete",
        u"The @document at-rule is now considered deprecated/obsolete. It has limited or no support, and has been "
        u"removed from the relevant web standards. Avoid using @document. Visit "
        u"https://caniuse.com/?search=%40document "
        u"for more information. This message is displayed only once.",
        0x6000003, 0x1}},
      // the plain CSS message (flags 3)
      {u"p:has(::before) { top: 0 }",
       standards,
       {1, 2023100600, u"General", u"Pseudo-elements are not valid selectors within \":has()\".", 0x3, 0x1}},
  };
  expectRecords(rows, [this](std::u16string_view css, uint32_t options) { return records(css, options); });
}

} // namespace
