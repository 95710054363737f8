// The CSS function dispatcher and its runner: recognised names, unknown and custom functions (and the event program
// that rewords their report), vendor prefixes, context names, one run per token, the invalid-function report inside
// and outside @supports, the no-arguments error and the nesting bound.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/css_functions.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

// Each test builds a value with the fixture, then either sends its first token through the
// checker's dispatcher or hands it to a SubValueCheck with a stub checker, and reads the resulting
// records and flags. The stubs share the file-level globals runs and answer, so a test sets the
// ones it relies on first and puts answer back to true at its end.
class FunctionTest : public ValueTest {
protected:
  // The first token of a value "name: text", dispatched with the unknown-function report.
  bool dispatch(std::u16string_view text, const char16_t *context = nullptr, uint8_t flags = 0x4) {
    // The value is held by reference and kept in last, so a test can read the flags left on it or
    // dispatch the same token again.
    StyleObject &object = value(u"width", text);
    last = &object;
    // A value without tokens gives false, the same result as an unknown name.
    if (object.tokens.empty()) return false;
    return checker().checkFunctionToken(object, object.tokens[0], context, flags);
  }
  std::vector<const MsgRecord *> errorsAndWarnings() const {
    std::vector<const MsgRecord *> out;
    // Records of other types are dropped, so a count taken from this list covers errors and
    // warnings only.
    for (const MsgRecord *m : fresh())
      if (m->type == MsgRecord::typeError || m->type == MsgRecord::typeWarning) out.push_back(m);
    return out;
  }
  StyleObject *last = nullptr;
};

// Counts the runs of a checker and answers as told.
int runs = 0;
bool answer = true;
bool countingChecker(StyleObject &arguments) {
  ++runs;
  // Success moves the cursor to the end, meaning all arguments were consumed. A refusal leaves the
  // cursor where it was.
  if (answer) arguments.cursor = arguments.tokenCountOf();
  return answer;
}

// An id of -1 stands for a report without its own id. Only theme() has one here, and only
// greyscale() gets a suggestion added to its text.
TEST_F(FunctionTest, AnUnknownFunctionIsReportedWithItsSuggestionAndId) {
  struct Case {
    const char16_t *value;
    const char *text;
    int32_t id;
  } cases[] = {
      {u"foo(1)", "Invalid or unknown CSS function foo().", -1},
      {u"greyscale(1)", "Invalid or unknown CSS function greyscale(). Should this be grayscale()?", -1},
      {u"theme(x)", "Invalid or unknown CSS function theme().", 2024021903},
      {u"zoom(2)", "Invalid or unknown CSS function zoom().", -1},
  };
  for (const Case &c : cases) {
    // The size checks below count the records of this case alone, so those of the previous case
    // must be dropped first.
    forget();
    EXPECT_FALSE(dispatch(c.value)) << utf8(c.value);
    const auto found = fresh();
    ASSERT_EQ(found.size(), 1u) << utf8(c.value);
    EXPECT_EQ(text(found[0]), c.text);
    EXPECT_EQ(found[0]->msgid, c.id);
    EXPECT_EQ(found[0]->type, MsgRecord::typeError);
    ASSERT_TRUE(found[0]->category);
    EXPECT_EQ(utf8(found[0]->category->view()), "General");
    // Reported once per token.
    checker().checkFunctionToken(*last, last->tokens[0], nullptr, SubValueCheck::ReportUnknownFunction);
    // There was no forget() since the first dispatch, so a second report would make this 2.
    EXPECT_EQ(fresh().size(), 1u);
  }
}

TEST_F(FunctionTest, WithoutTheReportFlagAnUnknownNameSaysNothing) {
  EXPECT_FALSE(dispatch(u"foo(1)", nullptr, 0));
  EXPECT_TRUE(fresh().empty());
}

TEST_F(FunctionTest, TheEventProgramRewordsOrSuppressesTheReport) {
  usePrograms(u"function onUnknownCSSFunctionMessage() { $oucfm_msgflags = 0; }");
  dispatch(u"foo(1)");
  EXPECT_TRUE(fresh().empty());

  // The program's text replaces the whole message, and the name arrives without parentheses: 'No '
  // + 'foo' + '.' gives "No foo.". Type 8 comes out as typeWarning.
  usePrograms(u"function onUnknownCSSFunctionMessage() { $oucfm_msgtype = 8; $oucfm_msgtext = 'No ' + "
              u"$oucfm_function + '.'; $oucfm_msgappend = 5; }");
  forget();
  dispatch(u"foo(1)");
  auto found = fresh();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->type, MsgRecord::typeWarning);
  EXPECT_EQ(text(found[0]), "No foo.");

  // The variables are values: the program reads the name as a string.
  usePrograms(u"function onUnknownCSSFunctionMessage() { $oucfm_msgtext = 'Name: ' + $oucfm_function; }");
  forget();
  dispatch(u"exit_now(1)");
  found = fresh();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(text(found[0]), "Name: exit_now");
}

TEST_F(FunctionTest, AFailingEventProgramGives460AndTheMessageStillGoesOut) {
  usePrograms(u"function onUnknownCSSFunctionMessage() { noSuchFunctionAnywhere(); }");
  dispatch(u"foo(1)");
  bool has460 = false, hasReport = false;
  // Both records are searched for by content, so neither their order nor further records matter.
  for (const MsgRecord *m : fresh()) {
    if (m->number == 460) has460 = true;
    if (text(m) == "Invalid or unknown CSS function foo().") hasReport = true;
  }
  EXPECT_TRUE(has460);
  EXPECT_TRUE(hasReport);
}

// The four names differ, so the limit of three counts messages over all custom functions and not
// repeats of one name. Calling forget() between the rounds does not restart that count.
TEST_F(FunctionTest, ACustomFunctionIsWarnedAboutThreeTimesARun) {
  const char16_t *calls[] = {u"--my-fn(1)", u"--fn-b(1)", u"--fn-c(1)", u"--fn-d(1)"};
  const char *names[] = {"--my-fn", "--fn-b", "--fn-c"};
  for (int i = 0; i < 4; ++i) {
    forget();
    dispatch(calls[i]);
    const auto found = fresh();
    // The fourth call must stay silent. Leaving the loop here also matters because names has three
    // entries and names[3] does not exist.
    if (i == 3) {
      EXPECT_TRUE(found.empty());
      break;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->msgid, 2025051406);
    EXPECT_EQ(found[0]->type, MsgRecord::typeWarning);
    EXPECT_EQ(text(found[0]), std::string("Found the CSS custom function \"") + names[i] +
                                  "()\". CSS custom functions have limited or no support. This message is displayed "
                                  "up to 3 times.");
  }
}

TEST_F(FunctionTest, NamesAreMatchedBehindAPrefixIgnoringCaseAndOnlyBeforeAParenthesis) {
  EXPECT_TRUE(dispatch(u"-webkit-calc(1px + 2px)"));
  // The mark is set for any accepted prefixed name tried here, even calc(), which is no image. It
  // lands on the outer value and not on the arguments.
  EXPECT_TRUE(last->stateFlags & StyleObject::PrefixedImageSeen);
  EXPECT_TRUE(dispatch(u"CALC(1px)"));
  EXPECT_FALSE(last->stateFlags & StyleObject::PrefixedImageSeen);
  EXPECT_TRUE(dispatch(u"rotate(10deg)"));
  EXPECT_TRUE(dispatch(u"min(1px, 2px)"));
  forget();
  // With a space before the parenthesis the name is no function token, so the result is false, yet
  // nothing is reported although the report flag is on.
  EXPECT_FALSE(dispatch(u"rotate (10deg)"));
  EXPECT_TRUE(fresh().empty()); // no function at all
  EXPECT_FALSE(dispatch(u"\"calc(1px)\""));
  EXPECT_TRUE(dispatch(u"url(a.png)"));
  // A prefix is not accepted before every name: url() is known, -webkit-url() is not. Flags of 0
  // keep the refusal silent.
  EXPECT_FALSE(dispatch(u"-webkit-url(a.png)", nullptr, 0));
  EXPECT_TRUE(dispatch(u"rgb(1 2 3)"));
}

// Without a context name both functions are accepted. With one, each context takes only its own:
// grid-fixed-size takes minmax() and refuses repeat(), while grid-auto-repeat does the reverse.
TEST_F(FunctionTest, GridNamesDependOnTheContextName) {
  EXPECT_TRUE(dispatch(u"minmax(10px, 1fr)", u"grid-fixed-size"));
  EXPECT_TRUE(dispatch(u"minmax(10px, 1fr)"));
  EXPECT_FALSE(dispatch(u"minmax(10px, 1fr)", u"grid-auto-repeat", 0));
  EXPECT_TRUE(dispatch(u"repeat(2, 1fr)", u"grid-auto-repeat"));
  EXPECT_TRUE(dispatch(u"repeat(2, 1fr)"));
  EXPECT_FALSE(dispatch(u"repeat(2, 1fr)", u"grid-fixed-size", 0));
}

TEST_F(FunctionTest, GradientsMarkTheOuterValue) {
  EXPECT_TRUE(dispatch(u"conic-gradient(red, blue)"));
  EXPECT_TRUE(last->stateFlags & StyleObject::GradientSeen);
  EXPECT_TRUE(fresh().empty()); // the experimental note only with the legacy option
  EXPECT_TRUE(dispatch(u"radial-gradient(red, blue)"));
  EXPECT_TRUE(last->stateFlags & StyleObject::GradientSeen);
}

TEST_F(FunctionTest, ATokenDispatchedTwiceRunsItsCheckerOnce) {
  StyleObject &object = value(u"width", u"opacity(abc)");
  StyleToken &token = object.tokens[0];
  runs = 0;
  answer = true;
  // Each pass builds a new SubValueCheck, so what prevents the second run has to be remembered on
  // the token. The second call still returns true, because the name matched.
  for (int i = 0; i < 2; ++i) {
    SubValueCheck check(object, token);
    EXPECT_TRUE(check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0));
  }
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(token.tokenFlags & function_token::argumentsExamined);

  // A quiet trial does not set the mark: the real check still runs afterwards.
  StyleObject &other = value(u"width", u"opacity(abc)");
  other.contextFlags |= StyleObject::Quiet;
  {
    SubValueCheck check(other, other.tokens[0]);
    check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0);
  }
  other.contextFlags &= ~StyleObject::Quiet;
  {
    SubValueCheck check(other, other.tokens[0]);
    check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0);
  }
  // One run from the loop above, one from the quiet trial and one from the real check make 3.
  EXPECT_EQ(runs, 3);
}

TEST_F(FunctionTest, AnInvalidFunctionIsAWarningInsideSupportsAndAnErrorOutside) {
  answer = false;
  StyleObject &inSupports = value(u"width", u"opacity(abc)");
  inSupports.stateFlags |= StyleObject::SupportsCondition;
  {
    SubValueCheck check(inSupports, inSupports.tokens[0]);
    check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0);
  }
  auto found = errorsAndWarnings();
  ASSERT_EQ(found.size(), 1u);
  // Inside @supports the id is the given one plus 47000000: 2014112609 becomes 2061112609.
  // Outside, the given id is used unchanged.
  EXPECT_EQ(found[0]->msgid, 2061112609);
  EXPECT_EQ(found[0]->type, MsgRecord::typeWarning);
  // rfind with position 0 can only match at the start, so this tests a prefix and leaves the rest
  // of the text open.
  EXPECT_EQ(text(found[0]).rfind("[in @supports] The opacity() ", 0), 0u) << text(found[0]);

  forget();
  StyleObject &outside = value(u"width", u"opacity(abc)");
  for (int i = 0; i < 2; ++i) {
    SubValueCheck check(outside, outside.tokens[0]);
    // The second record over the same token finds it reported already.
    outside.tokens[0].tokenFlags &= ~function_token::dispatched;
    check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0);
  }
  found = errorsAndWarnings();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->msgid, 2014112609);
  EXPECT_EQ(found[0]->type, MsgRecord::typeError);

  // Quiet: nothing is said, the failure mark travels up.
  forget();
  StyleObject &quiet = value(u"width", u"opacity(abc)");
  quiet.contextFlags |= StyleObject::Quiet;
  {
    SubValueCheck check(quiet, quiet.tokens[0]);
    check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0);
    EXPECT_TRUE(check.arguments.contextFlags & StyleObject::QuietFailure);
  }
  // The mark is first seen on the arguments while the check is alive, and here on the outer value
  // after the check has ended.
  EXPECT_TRUE(quiet.contextFlags & StyleObject::QuietFailure);
  EXPECT_TRUE(errorsAndWarnings().empty());
  answer = true;
}

TEST_F(FunctionTest, AQuietTrialAfterTheRealCheckLearnsItsVerdict) {
  answer = false;
  runs = 0;
  StyleObject &object = value(u"filter", u"opacity(abc)");
  {
    SubValueCheck check(object, object.tokens[0]);
    check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0);
  }
  object.contextFlags |= StyleObject::Quiet;
  {
    SubValueCheck check(object, object.tokens[0]);
    // The result is true although the arguments were refused: it tells that the name was handled,
    // not that the function is valid. The verdict shows in QuietFailure below, without a second
    // run.
    EXPECT_TRUE(check.registerChecker(u"opacity", countingChecker, 2014112609, -1, 0));
  }
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(object.contextFlags & StyleObject::QuietFailure);
  answer = true;
}

TEST_F(FunctionTest, EmptyParenthesesGiveTheNoArgumentsError) {
  runs = 0;
  StyleObject &object = value(u"content", u"counter()");
  {
    SubValueCheck check(object, object.tokens[0]);
    // The two ids are for invalid arguments and for missing ones. Empty parentheses use the
    // second, and the checker is never called.
    check.registerChecker(u"counter", countingChecker, 2016100304, 2016100305, 0);
  }
  EXPECT_EQ(runs, 0);
  const MsgRecord *m = only(2016100305);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m).rfind("The counter() function has no arguments.", 0), 0u) << text(m);
}

TEST_F(FunctionTest, ArgumentsUsingVarAreAccepted) {
  // The stub would refuse these arguments, so the absence of messages comes from the var() inside
  // them.
  answer = false;
  StyleObject &object = value(u"filter", u"blur(var(--x))");
  {
    SubValueCheck check(object, object.tokens[0]);
    check.registerChecker(u"blur", countingChecker, 2014112605, -1, 0);
  }
  EXPECT_TRUE(errorsAndWarnings().empty());
  answer = true;
}

// A checker that dispatches the function tokens of its arguments, as the math functions do.
bool nestingChecker(StyleObject &arguments) {
  ++runs;
  StyleChecker *checker = arguments.getStyleChecker();
  for (uint64_t i = 0; i < arguments.tokenCountOf(); ++i) {
    StyleToken &token = arguments.tokens[i];
    if (!token.isFunction()) continue;
    // Two quiet trials and then the real check, as alternatives of a grammar do.
    const uint32_t before = arguments.contextFlags;
    for (int trial = 0; trial < 2; ++trial) {
      arguments.contextFlags |= StyleObject::Quiet;
      SubValueCheck check(arguments, token);
      check.registerChecker(u"nest", nestingChecker, 2014121100, -1, 0);
      // The saved flags are put back after each trial. Otherwise Quiet would still be on for the
      // real check below.
      arguments.contextFlags = before;
    }
    SubValueCheck check(arguments, token);
    check.registerChecker(u"nest", nestingChecker, 2014121100, -1, 0);
    (void)checker;
  }
  arguments.cursor = arguments.tokenCountOf();
  return true;
}

TEST_F(FunctionTest, QuietTrialsOfNestedFunctionsDoNotMultiplyTheRuns) {
  // nest(nest(nest(...))) 12 deep: every level is tried quietly twice and checked once.
  std::u16string text;
  // If nothing were remembered, each level would run the next one three times, and the innermost
  // of 12 levels alone would run 3^11 = 177147 times. With the marks on the tokens the total stays
  // within 2 * 12 = 24.
  const int depth = 12;
  for (int i = 0; i < depth; ++i) text += u"nest(";
  text += u"1";
  for (int i = 0; i < depth; ++i) text += u")";
  StyleObject &object = value(u"width", text);
  runs = 0;
  SubValueCheck check(object, object.tokens[0]);
  check.registerChecker(u"nest", nestingChecker, 2014121100, -1, 0);
  // At most one quiet run and one real run per level.
  EXPECT_LE(runs, 2 * depth);
}

TEST_F(FunctionTest, NestingDeeperThanTheBoundIsAcceptedAfterOneMessage) {
  StyleObject &object = value(u"width", u"nest(nest(1))");
  runs = 0;
  answer = false;
  // The depth is set to the limit by hand, so a short value is enough to reach the bound.
  checker().functionDepth = styleNestingLimit;
  for (int i = 0; i < 2; ++i) {
    // Clearing the mark keeps the second pass from being skipped as already dispatched, so it too
    // meets the bound and must not repeat the message.
    object.tokens[0].tokenFlags &= ~function_token::dispatched;
    SubValueCheck check(object, object.tokens[0]);
    check.registerChecker(u"nest", countingChecker, 2014121100, -1, 0);
  }
  checker().functionDepth = 0;
  answer = true;
  EXPECT_EQ(runs, 0);
  const auto found = withId(2026121901);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(text(found[0]).rfind("The functions of this value are nested too deeply", 0), 0u);
  // The stub was set to refuse, but it never ran, so a function beyond the bound gets no
  // invalid-function report.
  EXPECT_TRUE(withId(2014121100).empty());
}

} // namespace
