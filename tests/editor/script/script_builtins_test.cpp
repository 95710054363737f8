// The editor's own built-ins (CurrentTarget, ProgressMessage, addTarget, getEngineVar) and the generic built-ins
// that answer without a document.
#include <gtest/gtest.h>

#include "engine/api/engine_variable.h"
#include "engine/checks/checks_ids.h"
#include "editor/script/script_ids.h"
#include "platform/clock.h"
#include "script_support.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/web_request.h"

using scripttest::ScriptedJob;

namespace {

// The targets the job's synchronized list holds.
std::vector<BatchWizTargetClass *> synchronized(BatchWizardJobClass &job) {
  // The lock is held while the pointers are copied, since the list is shared. The job keeps
  // ownership, so the pointers may be used only while the job is alive and still holds its
  // targets. A job without a list gives an empty result.
  std::vector<BatchWizTargetClass *> out;
  std::lock_guard<std::mutex> hold(job.synchronizedLock);
  if (job.synchronizedList)
    for (auto &target : *job.synchronizedList) out.push_back(target.get());
  return out;
}

TEST(ScriptBuiltins, AddTargetMakesTheTargetItsArrayDescribes) {
  // The flags must fit the target. 0x20 with a web address adds a URL target, while 0x2 with the
  // same address adds nothing. Flags written as the text "24" are taken as a number. An array that
  // lacks its flags or its target adds nothing either, and none of these refusals is a script
  // error.
  struct Case {
    const char16_t *array;
    size_t added;
    uint32_t kind; // targetflag bits of the one target
  };
  const Case cases[] = {
      {u"$a[\"flags\"] = 0x20; $a[\"target\"] = \"http://127.0.0.1/page.html\";", 1, targetflag::url},
      {u"$a[\"flags\"] = 0x2; $a[\"target\"] = \"http://127.0.0.1/page.html\";", 0, 0},
      {u"$a[\"flags\"] = \"24\"; $a[\"target\"] = \"/tmp/some-file.html\";", 1, targetflag::file},
      {u"$a[\"flags\"] = 0x20;", 0, 0},
      {u"$a[\"target\"] = \"http://127.0.0.1/\";", 0, 0},
  };
  for (const Case &c : cases) {
    std::u16string functions = u"function onTest() { ";
    functions.append(c.array).append(u" addTarget($a); }");
    // A new job for each row starts with no targets, so the size compared below is what this one
    // call added.
    ScriptedJob run(functions);
    run.call(u"onTest");
    EXPECT_EQ(run.errorCode(), 0) << run.errorNote();
    const std::vector<BatchWizTargetClass *> targets = synchronized(run.job);
    ASSERT_EQ(targets.size(), c.added);
    if (c.added) {
      EXPECT_EQ(targets[0]->targetflags & targetflag::kindBits, c.kind);
      // The script's array stays with the target as its request options, so entries such as flags
      // can still be looked up later.
      ASSERT_TRUE(targets[0]->requestOptions);
      EXPECT_NE(targets[0]->requestOptions->member(u"flags"), nullptr);
    }
  }
}

// The two targets show opposite halves of the credentials rule. The first has a password but an
// empty user name and sends no credentials; the second has a user name and no password and sends
// them with an empty password. The second also goes through the ASync spelling, which fills the
// same list.
TEST(ScriptBuiltins, AddTargetCredentialsAndFollowSettings) {
  ScriptedJob run(u"function onTest() {"
                  u" $a[\"flags\"] = 0x20; $a[\"target\"] = \"http://127.0.0.1/a/b.html\"; $a[\"username\"] = \"\";"
                  u" $a[\"password\"] = \"secret\"; addTarget($a);"
                  u" $b[\"flags\"] = 0x20; $b[\"target\"] = \"http://127.0.0.1/c/d.html\"; $b[\"username\"] = \"ann\";"
                  u" $b[\"moreflags\"] = 1; $b[\"followextensions\"] = \"(default)\"; $b[\"followmimetypes\"] = \"text/html\";"
                  u" addTarget_ASync($b); }");
  run.call(u"onTest");
  ASSERT_EQ(run.errorCode(), 0) << run.errorNote();
  const std::vector<BatchWizTargetClass *> targets = synchronized(run.job);
  // This must be an assertion that stops the test, because the lines after it index both elements.
  ASSERT_EQ(targets.size(), 2u);
  ASSERT_TRUE(targets[0]->request);
  EXPECT_FALSE(targets[0]->request->flags & WebRequestSettings::sendCredentials);
  ASSERT_TRUE(targets[1]->request);
  EXPECT_TRUE(targets[1]->request->flags & WebRequestSettings::sendCredentials);
  EXPECT_EQ(targets[1]->request->userName.view(), u"ann");
  EXPECT_EQ(targets[1]->request->password.view(), u"");
  // Following links comes from moreflags = 1. The script gives no depth, which leaves the limit at
  // -1.
  EXPECT_TRUE(targets[1]->targetflags & targetflag::followLinks);
  EXPECT_EQ(targets[1]->fldepthlimit, -1);
  // The text "(default)" is not stored as a list of extensions: the pointer stays null. The media
  // types were given literally and are kept as written.
  EXPECT_EQ(targets[1]->followExtensions, nullptr);
  ASSERT_NE(targets[1]->followMediaTypes, nullptr);
  EXPECT_EQ(*targets[1]->followMediaTypes, u"text/html");
  ASSERT_NE(targets[1]->limitTo, nullptr);
  // The script sets no limit, so it is derived from the target: the scheme becomes a wildcard, the
  // host stays, and the path /c/d.html is cut back to its folder /c/.
  EXPECT_EQ(*targets[1]->limitTo, u"*://127.0.0.1/c/");
}

TEST(ScriptBuiltins, AddTargetRefusesWhatIsNoArrayVariable) {
  // Two errors are told apart. A variable that holds text, or that was not set at all, is a
  // reference but no array; a literal is not even a reference and gets its own code.
  struct Case {
    const char16_t *functions;
    int32_t code;
  };
  const Case cases[] = {
      {u"function onTest() { $s = \"x\"; addTarget($s); }", script_ids::errNoArrayVariable},
      {u"function onTest() { addTarget($missing); }", script_ids::errNoArrayVariable},
      {u"function onTest() { addTarget(\"x\"); }", script_ids::errNoVariableReference},
  };
  for (const Case &c : cases) {
    ScriptedJob run(c.functions);
    run.call(u"onTest");
    EXPECT_EQ(run.errorCode(), c.code);
  }
}

TEST(ScriptBuiltins, ProgressMessageWritesTheUsersLine) {
  // Without further arguments a line gets flags 0x800 and level 1. The script's flags are masked
  // and 0x800 is present in the result: the text "2" gives 0x802, and 0xFFFF is cut down to
  // 0x1C42. Level 3 is still written, level 4 is not.
  struct Case {
    const char16_t *call;
    bool shown;
    uint32_t flags;
    int level;
  };
  const Case cases[] = {
      {u"ProgressMessage(\"hello\");", true, 0x800, 1},
      {u"ProgressMessage(\"hello\", 0xFFFF);", true, 0x1C42, 1},
      {u"ProgressMessage(\"hello\", \"2\", 2);", true, 0x802, 2},
      {u"ProgressMessage(\"hello\", 0, 4);", false, 0, 0},
      {u"ProgressMessage(\"hello\", 0, 3);", true, 0x800, 3},
  };
  for (const Case &c : cases) {
    std::u16string functions = u"function onTest() { ";
    functions.append(c.call).append(u" }");
    // The job runs at maximum verbosity, so the line that does not appear is refused for its level
    // of 4 and not because the job is set to be quiet.
    ScriptedJob run(functions, nullptr, bwflags::verbosityMaximum);
    run.call(u"onTest");
    EXPECT_EQ(run.errorCode(), 0);
    // The job may write lines of its own, so the script's line is looked up by its text instead of
    // by position.
    const std::vector<ProgressLine> lines = run.lines();
    const ProgressLine *found = nullptr;
    for (const ProgressLine &line : lines)
      if (line.text.view() == u"hello") found = &line;
    ASSERT_EQ(found != nullptr, c.shown) << std::string(c.call, c.call + 30);
    if (!found) continue;
    EXPECT_EQ(found->flags, c.flags);
    EXPECT_EQ(found->level, c.level);
  }
}

// Both names read the target handed to the hook, and are undefined when there is none. The
// redirect form prefers the address the request was moved to and falls back to the plain target
// once that is empty.
TEST(ScriptBuiltins, CurrentTargetReadsTheHookTarget) {
  ScriptedJob run(u"function onPlain() { $out = CurrentTarget; } function onMoved() { $out = CurrentTargetWithRedirect; }");
  EXPECT_EQ(run.call(u"onPlain").kind, HookValue::Kind::absent); // undefined without a hook target
  EXPECT_EQ(run.call(u"onMoved").kind, HookValue::Kind::absent);
  BatchWizTargetClass target(&run.job);
  target.target = scripttest::text(u"http://127.0.0.1/a.html");
  target.request = std::make_unique<WebRequestSettings>();
  target.request->redirectedTo = scripttest::text(u"https://127.0.0.1/b.html");
  EXPECT_EQ(run.call(u"onPlain", &target).text, u"http://127.0.0.1/a.html");
  EXPECT_EQ(run.call(u"onMoved", &target).text, u"https://127.0.0.1/b.html");
  target.request->redirectedTo.clear();
  EXPECT_EQ(run.call(u"onMoved", &target).text, u"http://127.0.0.1/a.html");
  EXPECT_EQ(run.errorCode(), 0);
}

// --- the generic built-ins ---------------------------------------------------------------------------------------

sysclock::LocalTime seventh() {
  // The eight fields hold eight different values, so a built-in that reads the wrong one returns a
  // visibly wrong number. The date is a real one: 7 December 2026 is a Monday, day 1 when Sunday
  // is 0.
  sysclock::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 7;
  t.dayOfWeek = 1;
  t.hour = 13;
  t.minute = 14;
  t.second = 15;
  t.millisecond = 16;
  return t;
}

// Returning the id itself shows which engine value the built-in asked for. A wrong handle gives
// -5, which differs from the -1 the built-in answers without a target.
int64_t fakeInteger(int64_t handle, int32_t id) { return handle == 77 ? id : -5; }
const char16_t *fakeString(int64_t handle, int32_t) {
  // Handle 88 is the one the test puts into jobHandle. Its address has both a query and a
  // fragment, so the expected texts show which part a built-in cuts off; any other handle gives a
  // file path.
  return handle == 88 ? u"https://127.0.0.1/page.html?q=1#part" : u"/tmp/file.html";
}
// The result is cleared first, and 0 is returned for unknown names too. A name such as "none"
// therefore leaves kind 0, and that is what the script sees as undefined.
int64_t fakeEngineVar(int64_t, const char16_t *name, QNBEngineVariable *out) {
  *out = QNBEngineVariable{0, nullptr, 0, 0, 0.0f};
  if (std::u16string_view(name) == u"real") {
    out->kind = 4;
    out->real = 0.1f;
  } else if (std::u16string_view(name) == u"text") {
    out->kind = 2;
    out->text = u"from the page";
  } else if (std::u16string_view(name) == u"number") {
    out->kind = 3;
    out->integer = -12;
  }
  return 0;
}

const EngineApi &fakeApi() {
  // Built once and static, so the address handed to the jobs stays valid for the rest of the
  // program.
  static const EngineApi api = [] {
    EngineApi a;
    a.QNBGetIntegerEZ = &fakeInteger;
    a.QNBGetStringW = &fakeString;
    a.BRDGetEngineVar_BatchWizard = &fakeEngineVar;
    return a;
  }();
  return api;
}

TEST(ScriptGenericBuiltins, ValuesWithoutADocument) {
  // The clock source is shared by the whole program, so it has to be put back at the end. The loop
  // uses only checks that let the test go on, and a failed row therefore does not skip that step.
  sysclock::setLocalTimeSource(&seventh);
  struct Case {
    const char16_t *expression;
    bool withTarget;
    HookValue expected;
  };
  // Ids from 100 up read the clock: 102 is the day, 7, and 107 the weekday, 1. With a target, id 1
  // gives 6000 and id 4 gives 6008, the engine ids these are mapped to; without one, id 1 gives
  // -1. Text 70 is the address without its fragment, and text 5 keeps it.
  const Case cases[] = {
      {u"getValueInt(102)", false, HookValue::ofInteger(7)},
      {u"getValueInt(100)", false, HookValue::ofInteger(2026)},
      {u"getValueInt(107)", false, HookValue::ofInteger(1)},
      {u"getValueInt(12)", false, HookValue::ofInteger(-1)},
      {u"getValueInt(5)", false, HookValue::ofInteger(1)},
      {u"getValueInt(1 + 0)", false, HookValue::ofInteger(-1)},
      {u"getValueInt(1)", false, HookValue::ofInteger(-1)},
      {u"getValueInt(1)", true, HookValue::ofInteger(6000)},
      {u"getValueInt(4)", true, HookValue::ofInteger(6008)},
      {u"getValueString(70)", true, HookValue::ofText(u"https://127.0.0.1/page.html?q=1")},
      {u"getValueString(5)", true, HookValue::ofText(u"https://127.0.0.1/page.html?q=1#part")},
      {u"getValueString(70)", false, HookValue::ofText(u"")},
      {u"getValueString(6)", true, HookValue::ofText(u"")},
      {u"toString(getValueFloat(1))", false, HookValue::ofText(u"-1.000000")},
      {u"convertStringEx(1, \"a1-b\")", false, HookValue::ofText(u"ab")},
      {u"convertStringEx(7, \" page.html \")", false, HookValue::ofText(u"page.html")}, // no document: trimmed
      {u"isDefined(getSourceLine(1))", false, HookValue::ofInteger(0)},
      {u"getEngineVar(\"text\")", false, HookValue::ofText(u"from the page")},
      {u"getEngineVar(\"number\")", false, HookValue::ofInteger(-12)},
      {u"isDefined(getEngineVar(\"none\"))", false, HookValue::ofInteger(0)},
      {u"isDestructiveFunctionsEnabled", false, HookValue::ofInteger(0)},
  };
  for (const Case &c : cases) {
    std::u16string functions = u"function onTest() { $out = ";
    functions.append(c.expression).append(u"; }");
    ScriptedJob run(functions, &fakeApi());
    BatchWizTargetClass target(&run.job);
    target.resultHandle = 77;
    target.jobHandle = 88;
    // The target is built for all rows but passed only where asked, so the remaining rows test the
    // answer without a target.
    const HookValue out = run.call(u"onTest", c.withTarget ? &target : nullptr);
    target.resultHandle = target.jobHandle = -1; // the fake engine frees nothing
    const std::string label(c.expression, c.expression + std::u16string_view(c.expression).size());
    EXPECT_EQ(run.errorCode(), 0) << label << " " << run.errorNote();
    // The real member is not compared here, which is why the float row goes through toString and
    // is checked as the text -1.000000.
    EXPECT_EQ(out.kind, c.expected.kind) << label;
    EXPECT_EQ(out.integer, c.expected.integer) << label;
    EXPECT_EQ(out.text, c.expected.text) << label;
  }
  sysclock::setLocalTimeSource(nullptr);
}

// The engine delivers a float and the script holds a double. Widening keeps the float's rounding,
// so 0.1f becomes about 0.1000000015 and not the double nearest to 0.1.
TEST(ScriptGenericBuiltins, GetEngineVarWidensTheFloat) {
  ScriptedJob run(u"function onTest() { $out = getEngineVar(\"real\"); }", &fakeApi());
  const HookValue out = run.call(u"onTest");
  ASSERT_EQ(out.kind, HookValue::Kind::real);
  EXPECT_EQ(out.real, static_cast<double>(0.1f));
  EXPECT_NE(out.real, 0.1);
}

TEST(ScriptChecks, TheEditorsAnswersOfTheStringAndArrayChecks) {
  // The answer is a number and not just yes or no: check 7 returns 3 for three words. A row with a
  // code other than 0 expects the script error, and its value is not looked at.
  struct Case {
    const char16_t *expression;
    int64_t expected;
    int32_t code;
  };
  const Case cases[] = {
      {u"checkStringEx(0, 1, \"Arial\")", 0, 0},
      {u"checkStringEx(0, 68, \"\")", 1, 0},
      {u"checkStringEx(0, 87, \"anything at all\")", 1, 0},
      {u"checkStringEx(0, 3, \"x\")", 0, 0},
      {u"checkStringEx(0, 200, \"x\")", 0, 0},
      {u"checkStringEx(0, 2, \"a, b,\")", 1, 0},     // shared with the engine: the text ends with a comma
      {u"checkStringEx(0, 91, \"12345\")", 1, 0},
      {u"checkStringEx(0, 7, \"three short words\")", 3, 0},
      {u"checkStringEx(0, 40, \"1, 2*, 50%\")", 0, 0}, // 40 is the engine's only: false in the editor
      {u"checkStringEx(0, 4, \"#x\")", 1, 0},            // a fragment alone
      {u"checkStringEx(0, 78, \"http://[bad\")", 0, 0},   // the URL parser refuses it
      {u"checkStringEx(1, 12, \"/a/index.html\")", 1, 0},
      {u"checkStringEx(0, 37, \"16x16 32x32\")", 1, 0},
      {u"checkStringEx(0, 74, \"[a-z]+\")", 1, 0},
      {u"checkStringEx(0, 43, \"text/html; charset=utf-8\")", 1, 0},
      {u"checkStringEx(0, 44, \"5; URL=https://127.0.0.1/\")", 1, 0},
      {u"checkStringEx(1, 44, \"5; URL=!PHP!\")", 1, 0},     // a well-formed refresh
      {u"checkStringEx(1, 44, \"soon!PHP!\")", 0, 0},       // no server-side escape in the editor
      {u"checkStringEx(0, 64, \"Googlebot-News\")", 1, 0},
      {u"checkStringEx(1, 64, \"robots\")", 0, 0},
      {u"checkStringEx(0, 73, \"ie=EDGE\")", 1, 0},
      {u"checkArray(0, 2, $list)", 0, 0},
      {u"checkArray(0, 1, \"text\")", 0, checks_ids::errNoCheckInput},
      {u"checkArray(0x20, 9, $list)", 0, 0}, // media types are not e-mail addresses, whatever the flags
      {u"checkArray(0, 1, $list)", 1, 0},                      // shared with the engine: no value twice
      {u"checkArray(0, 14, $list, \"text/html\")", 0, 0},    // image/png is not in the free list
      {u"checkArray(0, 14, $list, \"text/html\", \"image/png\")", 1, 0},
      {u"checkArray(0, 13, $list)", 0, 0},
      {u"checkArrayKeys(0, 1, $list, \"image/png\", \"text/html\")", 1, 0},
      {u"checkArrayKeys(1, 1, $list, \"text/html\")", 0, 0},
      {u"checkArrayKeys(7, 1, 5, 2, $list, \"image/png\", \"text/html\")", 1, 0},
      {u"checkArrayKeys(0, 2, $list)", 0, 0},
  };
  for (const Case &c : cases) {
    // The list is set up in the script itself, because variables do not carry over to the new job
    // of the next row. Its keys are 0 and 1.
    std::u16string functions = u"function onTest() { $list[0] = \"image/png\"; $list[1] = \"text/html\"; $out = ";
    functions.append(c.expression).append(u"; }");
    ScriptedJob run(functions);
    const HookValue out = run.call(u"onTest");
    const std::string label(c.expression, c.expression + std::u16string_view(c.expression).size());
    EXPECT_EQ(run.errorCode(), c.code) << label << " " << run.errorNote();
    if (c.code == 0) {
      EXPECT_EQ(out.integer, c.expected) << label;
    }
  }
}

// Both checks ignore case. IMAGE/PNG counts as a repeat of image/png, and check 14, which refuses
// both spellings, lists the type once as first written. The findings are left in script variables
// as quoted text, so they are read after both calls.
TEST(ScriptChecks, TheListChecksLeaveTheirFindings) {
  ScriptedJob run(u"function onTest() { $list[0] = \"image/png\"; $list[1] = \"text/html\"; $list[2] = \"IMAGE/PNG\";"
                  u" $r = checkArray(0, 14, $list, \"text/html\"); $d = checkArray(0, 1, $list);"
                  u" $out = $checkarray14badlist + \"|\" + $checkarray1duplist; }");
  EXPECT_EQ(run.call(u"onTest").text, u"\"image/png\"|\"image/png\"") << run.errorNote();
}

TEST(ScriptChecks, CheckArrayNineReportsWhatIsNotAnEmailAddressWhateverTheFlags) {
  // The five flag values must give the same answer. Of three entries the e-mail address passes and
  // the two media types are reported, so the text is result 0, the two names joined by "and", and
  // the count 2.
  for (const char16_t *flags : {u"0", u"0x2", u"0x8", u"0x20", u"0x2A"}) {
    std::u16string functions = u"function onTest() { $list[0] = \"image/png\"; $list[1] = \"a@example.com\";"
                               u" $list[2] = \"text/*\"; $r = checkArray(";
    functions.append(flags).append(u", 9, $list); $out = $r + \"|\" + $checkarray9badlist + \"|\" +"
                                   u" $checkarray9badlistnum; }");
    ScriptedJob run(functions);
    const std::string label(flags, flags + std::u16string_view(flags).size());
    EXPECT_EQ(run.call(u"onTest").text, u"0|\"image/png\" and \"text/*\"|2") << label << " " << run.errorNote();
  }
  // The opposite case: a list holding nothing but an address passes, even with a flag set.
  ScriptedJob valid(u"function onTest() { $list[0] = \"a@example.com\"; $out = checkArray(0x20, 9, $list); }");
  EXPECT_EQ(valid.call(u"onTest").integer, 1) << valid.errorNote();
}

// checkString() in the editor: the tests that need the document or the engine's configuration change nothing.
TEST(ScriptChecks, CheckStringWithoutTheDocumentsTests) {
  // The expected text is the result, a bar, and the domain variable. For 0x4 a host name with a
  // path gives 1 and stores "com", while index.html gives 0 and stores nothing.
  struct Case {
    const char16_t *call;
    const char16_t *expected;
  };
  // Bits can be combined, and the rows show how they act together. "name" gives 0 with 0x8 but 1
  // with 0x18, so the added 0x10 decides there, and it refuses the leading underscore of
  // "_ctl0_name". A leading space gives 1 with 0x21 and 0x201, yet 0 with 0x5.
  const Case cases[] = {
      {u"checkString(0x8, \"_ctl0_name\")", u"0|-"}, // a "_ctl" name is a value like any other
      {u"checkString(0x8, \"name\")", u"0|-"},       // and so is a token
      {u"checkString(0x200008, \"a b\")", u"0|-"},
      {u"checkString(0x18, \"_ctl0_name\")", u"0|-"}, // the first character is no letter
      {u"checkString(0x18, \"name\")", u"1|-"},
      {u"checkString(0x4, \"www.example.com/index.html\")", u"1|com"},
      {u"checkString(0x4, \"index.html\")", u"0|-"},
      {u"checkString(0x5, \" example\")", u"0|-"},
      {u"checkString(0x20, \"x !PHP! y\")", u"0|-"},
      {u"checkString(0x21, \" x\")", u"1|-"},
      {u"checkString(0x200, \"a.example.com\")", u"0|-"},
      {u"checkString(0x201, \" a.example.com\")", u"1|-"},  // the address list test does not overrule 0x1
      {u"checkString(0x8000, \"speling misteaks\")", u"0|-"},
      {u"checkString(0x100, \" #top \")", u"1|-"},
      {u"checkString(0x40, \"page# \")", u"1|-"},
      {u"checkString(0x1000, \"a%2x\")", u"1|-"},
      {u"checkString(0x2000, \"xml:lang\")", u"1|-"},
      {u"checkString(0x4000, \"a.b.c\")", u"0|-"},
      {u"checkString(0x40000, \"text/javascript\")", u"1|-"},
      {u"checkString(0x80000, \"  \")", u"0|-"},
      {u"checkString(0x100000, \" 00 ;5\")", u"1|-"},
  };
  for (const Case &c : cases) {
    // The dash is set before the call, so a dash in the result proves that the check left the
    // variable alone.
    std::u16string functions = u"function onTest() { $checkstring4domain = \"-\"; $r = ";
    functions.append(c.call).append(u"; $out = $r + \"|\" + $checkstring4domain; }");
    ScriptedJob run(functions);
    const std::string label(c.call, c.call + std::u16string_view(c.call).size());
    EXPECT_EQ(run.call(u"onTest").text, c.expected) << label << " " << run.errorNote();
  }
}

// Check 11 runs the engine's token rules; without a document no field name is held against a control.
TEST(ScriptChecks, CheckArrayElevenJudgesTheAutofillTokensAlone) {
  // The expected text joins the result, the details and the narrow-field mark. A refused list
  // fills in the details and leaves the mark at its dash; an accepted one leaves the details alone
  // and sets the mark to 1 or 0.
  struct Case {
    std::initializer_list<const char16_t *> tokens;
    const char16_t *expected;
  };
  // Order matters as well as spelling. "shipping" alone fails because a field name has to follow
  // it, and "name" fails after "home" but is fine as the first token, where the extra "x" is then
  // one too many. The four tokens section, billing, work and tel pass in that order.
  const Case cases[] = {
      {{u"section-"}, u"0|missing section name in token \"section-\"|-"},
      {{u"shipping"}, u"0|missing or bad token after \"shipping\"|-"},
      {{u"home", u"name"}, u"0|bad token \"name\"|-"},
      {{u"name", u"x"}, u"0|too many autofill tokens starting with token \"x\"|-"},
      {{u"given-name"}, u"1|-|1"},
      {{u"section-a", u"billing", u"work", u"tel"}, u"1|-|0"},
      {{u"bday"}, u"1|-|0"},           // the engine refuses it on a control that is not a date or text input
      {{u"street-address"}, u"1|-|0"}, // the engine takes it on hidden inputs only
  };
  for (const Case &c : cases) {
    std::u16string functions = u"function onTest() { $checkarray11details = \"-\"; $checkarray11narrowfield = \"-\";";
    std::string label;
    int index = 0;
    for (const char16_t *token : c.tokens) {
      // The key is a single character counted up from '0', so a row can hold at most ten tokens.
      // The first token "home" becomes $list[0] = "home"; and the next one takes key 1.
      functions.append(u" $list[").append(1, static_cast<char16_t>(u'0' + index++)).append(u"] = \"");
      functions.append(token).append(u"\";");
      label.append(token, token + std::u16string_view(token).size()).append(" ");
    }
    functions.append(u" $r = checkArray(0, 11, $list); $out = $r + \"|\" + $checkarray11details + \"|\" +"
                     u" $checkarray11narrowfield; }");
    ScriptedJob run(functions);
    EXPECT_EQ(run.call(u"onTest").text, c.expected) << label << run.errorNote();
  }
}

} // namespace
