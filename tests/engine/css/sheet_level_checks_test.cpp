// Through the engine: functional pseudo-classes with their arguments, the media query list's element messages and
// the closest known name of an unknown media feature (default configuration), and the step rows whose notes change
// in standards-compliant mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

sysclock::LocalTime in2026() { return markuptest::localTimeIn(2026); }

class SheetChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
    api.setFlag(configuration, 1040, 0x10000, 0);
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2026), nullptr);
  }
  void TearDown() override {
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    MarkupCheck::TearDown();
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  static size_t containing(const std::vector<Msg> &messages, std::u16string_view part) {
    return markuptest::containing(messages, part).size();
  }
};

// --- functional pseudo-classes ---

TEST_F(SheetChecks, PseudoClassArgumentsAreCheckedAndBareNamesReported) {
  struct Case {
    const char16_t *css;
    const char16_t *error; // the beginning of the one error expected, or null for none
  };
  const Case cases[] = {
      {u"a:nth-child(2n+1) { color: red }", nullptr},
      {u"a:where(.x) { color: red }", nullptr},
      {u"a:where(#) { color: red }", u"Missing ID after the '#' character of an ID selector."},
      {u"a:host(.) { color: red }", u"Expected a type selector (element name) here."},
      {u"a:lang { color: red }", u"\":lang\" is not a valid or recognized CSS pseudo-class."},
      {u"a:foo(x) { color: red }", u"\":foo(x)\" is not a valid or recognized CSS pseudo-class."},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    if (!c.error) {
      EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 0u)
          << u16::toUtf8(c.css) << "\n" << markuptest::describe(messages);
      continue;
    }
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, -1, -1, c.error}))
        << u16::toUtf8(c.css) << "\n" << markuptest::describe(messages);
  }
}

// --- media query lists ---

TEST_F(SheetChecks, MediaQueryListNamesTheMissingQuery) {
  const auto messages = sheet(u"@media 12px { a { color: red } }");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 8, 4, u"Expected a valid <media-query> here."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 8, -1, u"Invalid <media-query-list>."}))
      << markuptest::describe(messages);
}

TEST_F(SheetChecks, MediaQueryListEndsBeforeAnEmptyQuery) {
  // One query matched: the list ends there and what follows is the part left over.
  const auto messages = sheet(u"@media screen, , print { a { color: red } }");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 14, -1, u"This part of the <media-query-list> is invalid"}))
      << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"Invalid <media-query-list>."), 0u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(sheet(u"@media screen, print { a { color: red } }"), {1, -1, -1, -1, -1}), 0u);
}

TEST_F(SheetChecks, UnknownMediaFeatureGetsTheClosestName) {
  struct Case {
    const char16_t *css;
    const char16_t *suggestion;
  };
  const Case cases[] = {{u"@media (widht: 1px) { }", u"Should this be \"width\"?"},
                        {u"@media (min-widht: 1px) { }", u"Should this be \"min-width\"?"},
                        {u"@media (colr) { }", u"Should this be \"color\"?"},
                        {u"@media (prefers-colour-scheme: dark) { }", u"Should this be \"prefers-color-scheme\"?"}};
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    const auto unknown = markuptest::containing(messages, u"Invalid or unknown media feature");
    ASSERT_EQ(unknown.size(), 1u) << u16::toUtf8(c.css) << "\n" << markuptest::describe(messages);
    EXPECT_NE(unknown[0].text.find(c.suggestion), std::u16string::npos)
        << u16::toUtf8(c.css) << "\n" << markuptest::describe(messages);
  }
}

} // namespace

namespace {

// The step rows with and without standards-compliant mode (the strict flag), which the start-validation program of
// the configuration sets.
class StepModes : public markuptest::MarkupCheck {
protected:
  void useMode(bool strict) {
    useConfiguration(std::string("config\n  version css test\n") +
                     (strict ? "  start-validation <<END\nsetValueInt(6, 1);\nEND\n" : "") +
                     "category Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

TEST_F(StepModes, NonStandardNotesBecomeErrorsWithTheirStrictId) {
  // A warning shown once; in standards-compliant mode an error with an id of its own, shown up to five times,
  // after the error that the property is not standards-compliant.
  struct Row {
    const char16_t *css;
    int64_t looseId;
    int64_t strictId;
  };
  const Row rows[] = {{u"a { float-edge: margin-box }", 2018111627, 2018111628},
                      {u"a { behavior: url(x.htc) }", 1020715170, 2020110405}};
  for (const bool strict : {false, true}) {
    useMode(strict);
    for (const Row &row : rows) {
      const auto messages = sheet(row.css);
      const auto notes = markuptest::containing(messages, u"property is non-standard");
      ASSERT_EQ(notes.size(), 1u) << u16::toUtf8(row.css) << "\n" << markuptest::describe(messages);
      EXPECT_EQ(notes[0].type, strict ? 1 : 2);
      EXPECT_EQ(notes[0].id, strict ? row.strictId : row.looseId);
      EXPECT_NE(notes[0].text.find(strict ? u"This message is displayed up to 5 times."
                                          : u"This message is displayed only once."),
                std::u16string::npos);
    }
    const auto messages = sheet(u"a { float-edge: margin-box }");
    EXPECT_EQ(markuptest::hasMessage(messages, {1, -1, 1, 5, 10, u"The \"float-edge\" property is not "
                                                                   u"standards-compliant."}),
              strict)
        << markuptest::describe(messages);
  }
}

} // namespace
