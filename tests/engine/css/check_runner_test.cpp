// The check runner, the list matcher and the substitution functions on values under check: CSS-wide keywords,
// text left over, the invalid-value message with its '#' hint, a failing checker, lists of like elements.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/css/css_value_checks.h"
#include "engine/css/style_sheet_model.h"
#include "value_fixture.h"

namespace {

using csstest::ValueTest;

// Counts the calls of oneWord and refuseAll for the whole test program. It is not reset between
// tests, so a test that reads it must set it to 0 first.
int calls = 0;

// A checker that takes one identifier token.
bool oneWord(StyleObject &object) {
  // Counted before anything is looked at, so refused calls count as well as accepted ones.
  ++calls;
  StyleToken *token = object.tokenAtCursor();
  // At the end of the value there is no token, so the pointer is tested first. The test for empty
  // text must stay ahead of front(), which has no meaning on an empty string.
  if (!token || token->isQuoted() || token->text().empty() || token->isFunction()) return false;
  const char16_t c = token->text().front();
  // Only the first character decides: "a1" passes, while "5px" and "--x" are refused.
  if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
  // The cursor moves only on success. A refusal leaves it on the token, and the list tests rely on
  // that when they compare cursor positions.
  ++object.cursor;
  return true;
}

// Touches neither the cursor nor the messages. When a value checked with it still ends up accepted
// or explained, that outcome came from the code around the checker.
bool refuseAll(StyleObject &) {
  ++calls;
  return false;
}

// Throws a plain standard exception, so the runner is tested with a failure that is not of the
// engine's own making.
bool throws(StyleObject &) { throw std::runtime_error("broken"); }

// Shared base of the fixtures further down. The helpers read the whole message store, so their
// counts grow through a test. A test that checks several values must either expect running totals
// or use forget() and fresh().
class CheckRunner : public ValueTest {
protected:
  // Compares the record's number, which is a different field from the msgid that withId() and
  // only() are given here.
  size_t countNumber(int32_t number) const {
    size_t n = 0;
    for (const MsgRecord *m : store->messages)
      if (m->number == number) ++n;
    return n;
  }
  // Writes one line per message as number, msgid and text. The same dump is the failure output of
  // most tests and the text that hasText() searches.
  std::string all() const {
    std::string out;
    for (const MsgRecord *m : store->messages)
      out += std::to_string(m->number) + " " + std::to_string(m->msgid) + " " + text(m) + "\n";
    return out;
  }
  // Finds a part of a message anywhere in the joined dump, so the caller need not know which
  // message holds it or how that message begins.
  bool hasText(const std::string &part) const { return all().find(part) != std::string::npos; }
};

// The checker passed in would refuse the value. Acceptance with the counter still at 0 shows that
// the keyword is settled before any checker is asked.
TEST_F(CheckRunner, InheritAloneIsSettledWithoutTheChecker) {
  StyleObject &object = value(u"color", u"inherit");
  // Earlier tests in the same process may have raised the counter.
  calls = 0;
  checker().runCheckFunc(object, refuseAll, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(object.stateFlags & StyleObject::Accepted);
  EXPECT_TRUE(store->messages.empty()) << all();
}

// Here "inherit" is a word that oneWord itself would take, but a CSS-wide keyword must be the
// whole value. The result is exactly two messages: one naming the leftover "5px" and one calling
// the value invalid.
TEST_F(CheckRunner, InheritWithMoreIsExtraTextThenInvalid) {
  StyleObject &object = value(u"margin", u"inherit 5px");
  checker().runCheckFunc(object, oneWord, 0);
  EXPECT_FALSE(object.stateFlags & StyleObject::Accepted);
  EXPECT_EQ(countNumber(390), 1u) << all();
  EXPECT_TRUE(hasText("This part of the property value is invalid (or contains an error): \"5px\".")) << all();
  EXPECT_TRUE(hasText("The value of the \"margin\" property is invalid.")) << all();
  EXPECT_EQ(store->messages.size(), 2u) << all();
}

TEST_F(CheckRunner, DescriptorRefusesCssWideKeywords) {
  StyleObject &object = value(u"font-display", u"initial");
  // The kind must be set before the run, because it decides that the value is judged as a
  // descriptor and that the message says so.
  object.contextKind = 20; // @font-face
  checker().runCheckFunc(object, oneWord, 4);
  const MsgRecord *m = only(2019070547);
  ASSERT_NE(m, nullptr) << all();
  EXPECT_EQ(text(m), "The value of this descriptor must not be \"initial\".");
  // The refused keyword gets this one message only, with no general "is invalid" report after it.
  EXPECT_EQ(store->messages.size(), 1u) << all();
  EXPECT_FALSE(object.stateFlags & StyleObject::Accepted);
}

// oneWord refuses quoted tokens, so the value fails because of its quotation marks. The hint then
// offers the same word without them.
TEST_F(CheckRunner, QuotedKeywordThatFailsAsksAboutTheQuotes) {
  StyleObject &object = value(u"color", u"'unset'");
  checker().runCheckFunc(object, oneWord, 0);
  const MsgRecord *m = only(2019070548);
  ASSERT_NE(m, nullptr) << all();
  EXPECT_EQ(text(m), "Should this value be \"unset\" without the quotes?");
}

// What var() stands for is not known until substitution, so the refusal of the checker must not
// count against the value. It is marked accepted and no invalid-value message is stored.
TEST_F(CheckRunner, SubstitutionFunctionsAreNeverInvalid) {
  StyleObject &object = value(u"margin", u"var(--x) 10px");
  checker().runCheckFunc(object, refuseAll, 0);
  EXPECT_TRUE(object.stateFlags & StyleObject::Accepted);
  EXPECT_FALSE(hasText("is invalid")) << all();
}

TEST_F(CheckRunner, BareHexColourGetsTheHashHint) {
  struct Case {
    const char16_t *value;
    bool hinted;
  };
  // Three, four and six hex digits make a colour once '#' is added, with or without quotes around
  // them. Five digits do not, and "auto" is not hex at all.
  const Case cases[] = {{u"fff", true}, {u"ff00", true}, {u"fff00", false}, {u"'ff0000'", true}, {u"auto", false}};
  size_t hints = 0;
  for (const Case &c : cases) {
    StyleObject &object = value(u"color", c.value);
    checker().runCheckFunc(object, refuseAll, 0);
    if (c.hinted) ++hints;
    // The store is not cleared between cases, so the expected totals run 1, 2, 2, 3, 3.
    EXPECT_EQ(withId(2010052000).size(), hints) << msgtest::utf8(c.value) << "\n" << all();
  }
  StyleObject &object = value(u"color", u"fff");
  checker().runCheckFunc(object, refuseAll, 0);
  EXPECT_TRUE(hasText("Should this value be \"#fff\" (with '#' and without the quotes)?")) << all();
  EXPECT_TRUE(hasText("is invalid")) << all();
}

// A checker that throws must not end the run or print anything. The exception becomes one stored
// message, and the value stays unaccepted.
TEST_F(CheckRunner, AThrowingCheckerIsReportedOnceAndStdoutStaysEmpty) {
  StyleObject &object = value(u"color", u"red");
  testing::internal::CaptureStdout();
  checker().runCheckFunc(object, throws, 0);
  // Fetching the text also ends the capture. It comes before the expectations so that their
  // failure output is not swallowed.
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "");
  const auto failures = withId(2026012903);
  ASSERT_EQ(failures.size(), 1u) << all();
  // rfind with position 0 tests whether the text begins with this part. The rest of the message is
  // left open.
  EXPECT_EQ(text(failures[0]).rfind("2023021400: Exception: looks like check_func() failed for \"color\".", 0), 0u);
  EXPECT_FALSE(object.stateFlags & StyleObject::Accepted);
}

TEST_F(CheckRunner, CssWideKeywordsIgnoreCaseAndQuotesOnlyOnRequest) {
  StyleChecker &c = checker();
  for (const char16_t *word : {u"INHERIT", u"Initial", u"REVERT-LAYER", u"unset", u"revert"})
    EXPECT_TRUE(c.checkCssWideKeyword(StyleToken(std::u16string_view(word)), 2)) << msgtest::utf8(word);
  // "inherits" and "initials" begin with a CSS-wide keyword, so they would pass if only a prefix
  // were compared. "none" and "auto" are ordinary keywords of single properties.
  for (const char16_t *word : {u"inherits", u"none", u"auto", u"initials"})
    EXPECT_FALSE(c.checkCssWideKeyword(StyleToken(std::u16string_view(word)), 2)) << msgtest::utf8(word);
}

// --- what a failed value is told about its tokens ---

// Refuses after giving its first token the type a number was read as where a <time> was due.
bool numberWhereTimeIsDue(StyleObject &object) {
  // The runner builds its hint from two facts on the token: the type it was read as and the type
  // that was due. This checker sets both and then refuses without moving the cursor.
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  token->valueType = styleTypeNumber;
  token->setExpectedValueType(styleTypeTime);
  return false;
}

// Refuses after its first token, a function, was checked and a <number> was said to be due there.
bool functionWhereNumberIsDue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  // The function is checked before the due type is noted. The type it resolves to then appears in
  // the hint: calc(1px) is reported as a <length> where a <number> was due.
  object.getStyleChecker()->checkFunctionToken(object, *token, nullptr, 0);
  token->setExpectedValueType(styleTypeNumber);
  return false;
}

TEST_F(CheckRunner, FailingColourFunctionValuesEndWithTheirMessages) {
  // The colour checks report what is left of their arguments, and that report explains the value's own function
  // tokens: the check of a colour function must not be started again from there. (Each value has a property of
  // its own: the message list limits repeats of one text.)
  struct Case {
    const char16_t *name;
    const char16_t *value;
  };
  // The values cover too many arguments, too few, text left inside or after the function, and
  // colour functions nested in others, where a restarted check would multiply the messages.
  const Case cases[] = {{u"color", u"rgb(1 2 3 4 5)"},
                        {u"background-color", u"rgb(10, 20, 30 x)"},
                        {u"border-color", u"hsl(1 2)"},
                        {u"outline-color", u"rgb(1 2 3) junk"},
                        {u"caret-color", u"rgb(rgb(1 2 3 4) 2 3)"},
                        {u"column-rule-color", u"color-mix(in srgb, rgb(1 2 3 4 5), red) x"}};
  for (const Case &c : cases) {
    // Starts a new count, so that fresh() returns only the messages of this value.
    forget();
    StyleObject &object = value(c.name, c.value);
    checker().runCheckFunc(object, refuseAll, 0);
    EXPECT_FALSE(object.stateFlags & StyleObject::Accepted) << msgtest::utf8(c.value);
    const std::string invalid = "The value of the \"" + msgtest::utf8(c.name) + "\" property is invalid.";
    std::string said;
    size_t found = 0;
    for (const MsgRecord *m : fresh()) {
      // Only the failure output is cut to 100 characters. The search below uses the full text.
      said += this->text(m).substr(0, 100) + "\n";
      if (this->text(m).find(invalid) != std::string::npos) ++found;
    }
    EXPECT_EQ(found, 1u) << msgtest::utf8(c.value) << "\n" << said;
    // A loose upper bound: it catches messages that repeat themselves without fixing the exact set
    // for each value.
    EXPECT_LT(fresh().size(), 8u) << msgtest::utf8(c.value) << "\n" << said;
  }
}

// The checker refuses without looking at the value, so the message about the unfinished sum in
// calc() cannot come from it. It must appear once, beside the general invalid report.
TEST_F(CheckRunner, FailedValueNamesTheErrorInsideItsFunction) {
  StyleObject &object = value(u"width", u"calc(1px + ) 2px");
  checker().runCheckFunc(object, refuseAll, 0);
  EXPECT_EQ(withId(2014121100).size(), 1u) << all();
  EXPECT_TRUE(hasText("is invalid")) << all();
}

// Because the number is zero, the hint goes on to show how zero is written with a unit.
TEST_F(CheckRunner, ZeroWhereATimeIsDueGetsTheResolveHint) {
  StyleObject &zero = value(u"transition-duration", u"0");
  checker().runCheckFunc(zero, numberWhereTimeIsDue, 0);
  const MsgRecord *hint = only(2026012930);
  ASSERT_NE(hint, nullptr) << all();
  EXPECT_EQ(text(hint), "Should this be (or resolve to) a <time> instead of a <number>? Use 0s for 0 seconds.");
}

// For a function the hint asks what it should resolve to, in place of the "be (or resolve to)"
// wording used for a plain number.
TEST_F(CheckRunner, FunctionOfTheWrongTypeGetsTheResolveHint) {
  StyleObject &function = value(u"opacity", u"calc(1px)");
  checker().runCheckFunc(function, functionWhereNumberIsDue, 0);
  const MsgRecord *hint = only(2026012930);
  ASSERT_NE(hint, nullptr) << all();
  EXPECT_EQ(text(hint), "Should this function resolve to a <number> instead of a <length>?");
}

TEST_F(CheckRunner, QuietValueGetsNoResolveHint) {
  StyleObject &quiet = value(u"transition-duration", u"0");
  // Set before the run and added to the other flags. The same value and checker give a hint in
  // ZeroWhereATimeIsDueGetsTheResolveHint, so the flag alone accounts for the silence, which
  // covers the invalid report too.
  quiet.contextFlags |= StyleObject::Quiet;
  checker().runCheckFunc(quiet, numberWhereTimeIsDue, 0);
  EXPECT_TRUE(store->messages.empty()) << all();
}

// --- the list matcher ---

class ListMatcher : public CheckRunner {
protected:
  // Runs the matcher over words read by oneWord. The matcher works on the caller's object and
  // moves its cursor. It writes the number of matched elements through count, and expectedText is
  // the phrase that its messages put after "Expected a valid".
  bool matchWords(StyleObject &object, uint64_t minCount, uint64_t *count) {
    StyleListMatcher list;
    list.mode = 1;
    list.minCount = minCount;
    list.matchedCount = count;
    list.elementCheck = oneWord;
    list.expectedText = u"<family-name> value";
    list.styleObject = &object;
    return list.match();
  }
};

TEST_F(ListMatcher, EmptyElementWithOneMatchedEndsQuietly) {
  StyleObject &object = value(u"font-family", u"a, , b");
  // A value that no case here can produce, so a match that forgets to write the count is noticed.
  uint64_t count = 9;
  EXPECT_TRUE(matchWords(object, 1, &count));
  EXPECT_EQ(count, 1u);
  // The cursor stands just after "a", before the first comma. The rest, including "b", is left for
  // the caller.
  EXPECT_EQ(object.cursor, 1u);
  EXPECT_TRUE(store->messages.empty()) << all();
}

// The same text as in the test before, but one element is below the minimum of two. The match
// fails as a whole: the count is written as 0, the cursor goes back to the start, and the stray
// comma is reported.
TEST_F(ListMatcher, EmptyElementBelowTheMinimumIsAnUnexpectedComma) {
  StyleObject &object = value(u"font-family", u"a, , b");
  uint64_t count = 9;
  EXPECT_FALSE(matchWords(object, 2, &count));
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(object.cursor, 0u);
  const MsgRecord *m = only(2026012911);
  ASSERT_NE(m, nullptr) << all();
  EXPECT_EQ(text(m), "Expected a valid <family-name> value here but instead found an unexpected comma. Is this an "
                     "extra or misplaced comma?");
}

// The matcher runs here without a place for the count. The element is "0" and the expected text
// speaks of a <time>, so the message adds the advice about units.
TEST_F(ListMatcher, ZeroWhereATimeIsExpectedNamesTheUnit) {
  StyleObject &object = value(u"transition-duration", u"0");
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = refuseAll;
  list.expectedText = u"<time> value";
  list.styleObject = &object;
  EXPECT_FALSE(list.match());
  const MsgRecord *m = only(2026012911);
  ASSERT_NE(m, nullptr) << all();
  EXPECT_EQ(text(m), "Expected a valid <time> value here. Use 0s or 0ms for 0 seconds (a unit is required).");
}

// oneWord refuses functions, so the match fails. Still, no message is stored, because the
// substituted text may turn out to be a valid name.
TEST_F(ListMatcher, SubstitutionFunctionGetsNoExpectedMessage) {
  StyleObject &object = value(u"font-family", u"var(--x)");
  uint64_t count = 0;
  EXPECT_FALSE(matchWords(object, 1, &count));
  EXPECT_TRUE(store->messages.empty()) << all();
}

// Without a comma after "a" the list is complete with one element, and that meets the minimum. The
// match succeeds with the cursor on "b", and describe() then tells the caller that a comma is
// missing there.
TEST_F(ListMatcher, MissingCommaEndsTheListAfterTheFirstElement) {
  StyleObject &object = value(u"font-family", u"a b");
  uint64_t count = 0;
  EXPECT_TRUE(matchWords(object, 1, &count));
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(object.cursor, 1u);
  EXPECT_TRUE(object.describe() & StyleObjectView::missingComma);
}

// With a minimum of zero, an empty value is a match of no elements, and the 5 in count must be
// overwritten with 0.
TEST_F(ListMatcher, MinimumZeroAcceptsAnEmptyValue) {
  StyleObject &object = value(u"font-family", u"");
  uint64_t count = 5;
  EXPECT_TRUE(matchWords(object, 0, &count));
  EXPECT_EQ(count, 0u);
}

// An unknown mode is an error of the calling code and not of the style sheet, so it is thrown and
// not stored as a message.
TEST_F(ListMatcher, BadModeThrows) {
  StyleObject &object = value(u"font-family", u"a");
  StyleListMatcher list;
  list.mode = 7;
  list.styleObject = &object;
  EXPECT_THROW(list.match(), std::exception);
}

} // namespace

namespace {

// --- typed matching ---

class TypedMatching : public CheckRunner {};

// Type and range are separate questions. A negative length where none is allowed is reported as
// message 465, yet the match still returns true because -5px is a length.
TEST_F(TypedMatching, NegativeWhereNotAllowedIsReportedAndStillMatches) {
  StyleObject &plain = value(u"margin-left", u"-5px");
  EXPECT_TRUE(plain.matchValue(nullptr, StyleObject::typeLength, 0, nullptr));
  EXPECT_EQ(countNumber(465), 0u) << all();
  StyleObject &object = value(u"padding-left", u"-5px");
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeLength, typedmode::nonNegative, nullptr));
  EXPECT_EQ(countNumber(465), 1u) << all();
  EXPECT_TRUE(hasText("The \"padding-left\" property has a value that is negative (-5px) but this value cannot be "
                      "negative."))
      << all();
  // Quiet drops the message but does not change the result, so the total stays at 1.
  StyleObject &quiet = value(u"padding-left", u"-5px");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.matchValue(nullptr, StyleObject::typeLength, typedmode::nonNegative, nullptr));
  EXPECT_EQ(countNumber(465), 1u) << all();
}

TEST_F(TypedMatching, FractionWhereAnIntegerIsDue) {
  StyleObject &object = value(u"", u"1.5");
  // With an empty name the message cannot speak of a property and says "This ... value" instead.
  // The named case below gets the other wording.
  object.name = StyleToken();
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr));
  const MsgRecord *m = only(2026012913);
  ASSERT_NE(m, nullptr) << all();
  EXPECT_EQ(text(m), "This \"1.5\" value cannot be a floating point value. Should this be an integer value?");
  // 1e3 equals the whole number 1000, but it is reported for its notation, with a text of its own.
  StyleObject &named = value(u"z-index", u"1e3");
  EXPECT_TRUE(named.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr));
  EXPECT_TRUE(hasText("The \"z-index\" property cannot have a scientific notation value like \"1e3\". Should this be "
                      "an integer value?"))
      << all();
}

// Like a negative value, a forbidden zero is reported and still matches.
TEST_F(TypedMatching, ZeroWhereNotAllowed) {
  StyleObject &object = value(u"flex-grow", u"0");
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeNumber, typedmode::notZero, nullptr));
  EXPECT_EQ(countNumber(504), 1u) << all();
}

} // namespace

namespace {

// --- notes of the legacy-messages option ---

class LegacyNotes : public CheckRunner {
protected:
  // The inherited set-up runs first, then the option is switched on for every test of this
  // fixture. Tests on plain CheckRunner run without it.
  void SetUp() override {
    CheckRunner::SetUp();
    setFlag(1001, 0x800, true); // the legacy messages
  }
};

TEST_F(LegacyNotes, VarNoteOncePerDocument) {
  for (uint32_t i = 0; i < 3; ++i) {
    // The three numbers are the start and end of the name and the start of the value. With i = 2
    // two line breaks come first, so "margin" spans 2 to 8 and the value begins at 10, after the
    // colon and the space.
    StyleObject &object = valueIn(std::u16string(i, u'\n') + u"margin: var(--m) 5px", i, i + 6, i + 8);
    checker().runCheckFunc(object, refuseAll, 0);
    EXPECT_TRUE(object.stateFlags & StyleObject::Accepted);
  }
  EXPECT_EQ(withId(2016052004).size(), 1u) << all();
  EXPECT_FALSE(hasText("is invalid")) << all();
}

TEST_F(LegacyNotes, InitialOnceRevertThreeTimes) {
  // Each value on a line of its own (the message list keeps one of equal messages at one place).
  for (uint32_t i = 0; i < 4; ++i) {
    const std::u16string lines(i, u'\n');
    checker().runCheckFunc(valueIn(lines + u"color: initial", i, i + 5, i + 7), refuseAll, 0);
    checker().runCheckFunc(valueIn(lines + u"color: revert", i, i + 5, i + 7), refuseAll, 0);
  }
  // Four uses of each keyword reach the checker. The note on "initial" stops after one and the
  // note on "revert" after three.
  EXPECT_EQ(withId(2014091600).size(), 1u) << all();
  EXPECT_EQ(withId(2016101807).size(), 3u) << all();
}

// The counterpart of the LegacyNotes tests: the same kinds of value give no message at all when
// the option is off.
TEST_F(CheckRunner, WithoutTheLegacyOptionNoKeywordNotes) {
  checker().runCheckFunc(value(u"color", u"initial"), refuseAll, 0);
  checker().runCheckFunc(value(u"margin", u"var(--m) 5px"), refuseAll, 0);
  EXPECT_TRUE(store->messages.empty()) << all();
}

} // namespace

namespace {

// --- the second pass ---

TEST_F(CheckRunner, TheSecondPassChecksEachDeclarationOnce) {
  StyleChecker &c = checker();
  // Builds a declaration as the parser would leave it, in a document of its own that starts with
  // the given number of line breaks. For add(u"bar", u"1", 1) the text is 7 units long, the name
  // spans 1 to 4 and the value 6 to 7.
  auto add = [&](std::u16string_view name, std::u16string_view text, uint32_t line) {
    std::u16string document(line, u'\n');
    document += name;
    document += u": ";
    document += text;
    // The sources are held by pointer, so the reference taken next stays good when the vector
    // grows with a later add.
    c.sources.push_back(std::make_unique<StyleSource>(StyleSource::ofDocument(document)));
    const StyleSource &source = *c.sources.back();
    StyleDeclaration &object = c.makeDeclaration();
    object.setName(source, line, line + static_cast<uint32_t>(name.size()));
    object.setValue(line + static_cast<uint32_t>(name.size()) + 2, source.size());
    object.setContext(1, false);
    c.stylesarray.append();
  };
  add(u"foo", u"1", 0);
  c.checkDeclarationBlock();
  const std::string first = all();
  EXPECT_NE(first.find("The \"foo\" property is not a recognized property."), std::string::npos) << first;
  // A repeated pass over the same declarations must add nothing, so the whole dump is compared,
  // not just a count.
  c.checkDeclarationBlock();
  EXPECT_EQ(all(), first);
  add(u"bar", u"1", 1); // what is added later is checked when the pass is reached again
  c.checkDeclarationBlock();
  EXPECT_TRUE(hasText("The \"bar\" property is not a recognized property.")) << all();
  EXPECT_EQ(store->messages.size(), 2u) << all();
}

} // namespace

namespace {

// --- declarations by the block they stand in ---

class BlockKinds : public CheckRunner {
protected:
  // The declaration in a block of that at-rule kind; whether it was refused (the unknown-property report).
  bool refused(std::u16string_view name, std::u16string_view text, uint8_t kind, uint32_t line) {
    // Only messages stored after this point belong to the declaration under test. Earlier refusals
    // in the same test must not be found again.
    const size_t before = store->messages.size();
    std::u16string document(line, u'\n');
    StyleObject &object = valueIn(document + std::u16string(name) + u": " + std::u16string(text), line,
                                  line + static_cast<uint32_t>(name.size()),
                                  line + static_cast<uint32_t>(name.size()) + 2);
    // The kind has to be in place before the check, since it selects which names the block takes.
    object.contextKind = kind;
    checker().checkDeclaration(object);
    for (size_t i = before; i < store->messages.size(); ++i)
      if (text_(i).find("is not valid or accepted here") != std::string::npos) return true;
    // False means only that the name was taken. The value may still have been reported, as with
    // "sideways" for direction in a page block.
    return false;
  }
  std::string text_(size_t i) const { return text(store->messages[i]); }
};

// The two kinds differ in both directions: vertical-align is for margin boxes and not for the
// page, orphans for the page and not for margin boxes. Each call uses a line of its own, so equal
// messages are not merged.
TEST_F(BlockKinds, PageAndMarginBoxesTakeTheirOwnProperties) {
  EXPECT_TRUE(refused(u"vertical-align", u"middle", 29, 0)) << all();  // @page
  EXPECT_FALSE(refused(u"size", u"a4", 29, 1)) << all();
  EXPECT_FALSE(refused(u"vertical-align", u"middle", 31, 2)) << all(); // @top-left
  EXPECT_TRUE(refused(u"orphans", u"2", 31, 3)) << all();
  EXPECT_FALSE(refused(u"orphans", u"2", 29, 4)) << all();
  EXPECT_FALSE(refused(u"color", u"red", 51, 5)) << all();             // @scroll-timeline takes everything
}

// Being accepted by name does not exempt a declaration from the check of its value. The negative
// padding and the unknown direction are both reported, though neither is refused.
TEST_F(BlockKinds, TypedPagePropertiesCheckTheirValue) {
  EXPECT_FALSE(refused(u"padding-left", u"-1px", 29, 0));
  EXPECT_EQ(countNumber(465), 1u) << all();
  EXPECT_FALSE(refused(u"direction", u"sideways", 29, 1));
  EXPECT_TRUE(hasText("The value of the \"direction\" property is invalid.") ||
              hasText("The value of the \"direction\" descriptor is invalid."))
      << all();
}

} // namespace

namespace {

// These blocks take a fixed choice of names, so an ordinary property such as color is refused in
// both, while top and align-self are taken in the position block.
TEST_F(BlockKinds, DescriptorBlocksTakeTheirNames) {
  EXPECT_FALSE(refused(u"navigation", u"auto", 55, 0)) << all(); // @view-transition
  EXPECT_TRUE(refused(u"color", u"red", 55, 1)) << all();
  EXPECT_FALSE(refused(u"top", u"1px", 48, 2)) << all();         // @position-try
  EXPECT_FALSE(refused(u"align-self", u"center", 48, 3)) << all();
  EXPECT_TRUE(refused(u"color", u"red", 48, 4)) << all();
  EXPECT_TRUE(hasText("The \"color\" property is not valid or accepted here.")) << all();
}

} // namespace

namespace {

TEST_F(CheckRunner, TheSecondPassEndsAtTheWarningLimit) {
  StyleChecker &c = checker();
  c.sources.push_back(std::make_unique<StyleSource>(StyleSource::ofDocument(u"foo: 1")));
  // In "foo: 1" the name spans 0 to 3 and the value 5 to 6. The unknown name would give a message
  // if the pass reached it.
  StyleDeclaration &object = c.makeDeclaration();
  object.setName(*c.sources.back(), 0, 3);
  object.setValue(5, 6);
  c.stylesarray.append();
  // Set by hand to stand for a run that has already given all its warnings. The walk count of 0
  // shows that the pass ends before the first declaration.
  store->warningLimitReached = 1;
  c.checkDeclarationBlock();
  EXPECT_TRUE(store->messages.empty()) << all();
  EXPECT_EQ(c.declarationsWalked, 0u);
}

} // namespace

namespace {

TEST_F(TypedMatching, StringsOfOneCharacterAndCharacterReferences) {
  StyleObject &two = value(u"quotes", u"'ab'");
  // Two characters are one too many, which is reported, but the value is still a string and so it
  // matches.
  EXPECT_TRUE(two.matchValue(nullptr, StyleObject::typeString, StyleObject::matchOneCharacter, nullptr));
  EXPECT_TRUE(hasText("This string value must be one and only one character.")) << all();
  StyleObject &keyword = value(u"width", u"'auto'");
  // The empty string marks the end of the keyword list.
  static constexpr const char16_t *autoKeyword[] = {u"auto", u""};
  // A quoted word is a string, so 'auto' does not match the keyword auto.
  EXPECT_FALSE(keyword.matchValue(autoKeyword, StyleObject::typeKeywords, 0, nullptr));
  // CSS does not decode character references, so the text would show up as written. It gets a
  // message and still matches as a string.
  StyleObject &reference = value(u"content", u"'&amp;'");
  EXPECT_TRUE(reference.matchValue(nullptr, StyleObject::typeString, 0, nullptr));
  EXPECT_EQ(withId(2024061400).size(), 1u) << all();
}

TEST_F(TypedMatching, CssWideKeywordAmongOtherValuesIsReported) {
  StyleObject &object = value(u"margin", u"inherit");
  // The keyword is no length, so the match fails. The extra type bit is what asks for message 388.
  EXPECT_FALSE(object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typeReportCssWide, 0, nullptr));
  EXPECT_EQ(countNumber(388), 1u) << all();
}

} // namespace

namespace {

// Values above 1 match as numbers all the same. Four lines give three notes, as the note for
// opacity is limited.
TEST_F(TypedMatching, OpacityOutsideZeroToOneIsNotedThreeTimes) {
  for (uint32_t i = 0; i < 4; ++i) {
    StyleObject &object = valueIn(std::u16string(i, u'\n') + u"opacity: 1.5", i, i + 7, i + 9);
    EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeNumber, typedmode::zeroToOneNotes, nullptr));
  }
  EXPECT_EQ(withId(2014092200).size(), 3u) << all();
  // This comes after the opacity notes are used up and is still reported, in a text that names the
  // property and the value.
  StyleObject &other = value(u"line-height", u"2");
  EXPECT_TRUE(other.matchValue(nullptr, StyleObject::typeNumber, typedmode::zeroToOneNotes, nullptr));
  EXPECT_TRUE(hasText("The \"line-height\" property has a value that should be between 0 and 1 (inclusive). \"2\" is "
                      "not within this range."))
      << all();
}

} // namespace

namespace {

// The refusal in a page block goes on to suggest a similar name that is accepted as a property
// elsewhere.
TEST_F(BlockKinds, TransformInPageAsksForTextTransform) {
  EXPECT_TRUE(refused(u"transform", u"none", 29, 0)) << all();
  EXPECT_TRUE(hasText("The \"transform\" property is not valid or accepted here. Should this property be "
                      "\"text-transform\"?"))
      << all();
}

} // namespace
