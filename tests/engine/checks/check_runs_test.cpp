// The built-in checks in validation runs: a small configuration whose programs call runProgram(), getValueInt() and
// setFlag() validates documents through the engine library loaded with dlopen, and the messages are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exports/test_hook/test_hook.h"
#include "engine/markup/check_fixture.h"
#include "platform/clock.h"

namespace {

using markuptest::Msg;

// Sunday, 14 March 2027.
sysclock::LocalTime fixedLocalTime() {
  sysclock::LocalTime at;
  at.year = 2027;
  at.month = 3;
  at.day = 14;
  at.dayOfWeek = 0;
  return at;
}

// The elements the documents use; every one may stand anywhere.
constexpr const char *elements = "category Test\n  active yes\n@category Test\ntag p\n  end optional\ntag a\n  raw-text yes\n  attributes href\n"
                                 "attribute href\n  for a\ntag img\n  end none\n  attributes align\n"
                                 "attribute align\n  for img\n";

class CheckRuns : public markuptest::MarkupCheck {
protected:
  // A configuration with its load event, start program and end program.
  void configure(const std::string &onLoad, const std::string &start = {}, const std::string &end = {}) {
    std::string text = "config\n  version checks test\n  functions <<END\nfunction onConfigLoad() {\n" + onLoad +
                       "\n}\nEND\n";
    if (!start.empty()) text += "  start-validation <<END\n" + start + "\nEND\n";
    if (!end.empty()) text += "  end-validation <<END\n" + end + "\nEND\n";
    useConfiguration(text + elements);
  }

  // Validates document as an HTML job of a fresh job handle that setJob prepares first.
  template <class SetJob> std::vector<Msg> checkJob(std::u16string_view document, SetJob setJob) {
    api.freeHandle(job, 0);
    job = api.getNewHandle(2);
    setJob(job);
    api.setString(job, 8002, std::u16string(document).c_str());
    api.setInteger(job, 5001, 6);
    result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return messagesOf(result);
  }
};

// The load program installs the DOCTYPE program, which then runs at the DOCTYPE of every document; installing it
// again at the start of each run (on the configuration of the job) changes nothing.
TEST_F(CheckRuns, InstalledDoctypeProgramRunsInEveryRun) {
  api.setFlag(configuration, 1007, 65, 0);
  configure("runProgram(256, 257);", "runProgram(256);", "Message(1, MSG_ERROR, 'doctypes ' + $doctypecount);");
  for (int run = 0; run < 2; ++run) {
    const auto messages = check(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                u"\"http://www.w3.org/TR/html4/strict.dtd\">\n<p>x</p>");
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"doctypes 1"}))
        << "run " << run << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::containing(messages, u"program generated an error").empty())
        << "run " << run << markuptest::describe(messages);
  }
}

// Errors-only mode: the notice names flag 58 when "jobsubtypesetbyflag" is missing, then warnings are dropped; the
// next job on the same configuration handle, without the mode, gets its warnings again.
TEST_F(CheckRuns, ErrorsOnlyModeDoesNotOutliveItsJob) {
  api.setFlag(configuration, 1001, 0x200, 0);
  configure("", "runProgram(128);\nMessage(1, MSG_WARNING, 'a warning');\nMessage(1, MSG_ERROR, 'an error');");
  auto messages = checkJob(u"<p>x</p>", [&](int64_t handle) { api.setInteger(handle, 5004, 1); });
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {3, 2002071602, -1, -1, -1,
                 u"[58] \"Errors only\" mode enabled. Check (enable) flag 58 to disable this mode."}))
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"a warning"})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"an error"}));

  messages = checkJob(u"<p>x</p>", [](int64_t) {});
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"a warning"})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"mode enabled").empty()) << markuptest::describe(messages);
}

// The notice of a mode by its switches: the flag wrapping, extended information and the partial-document prefix.
TEST_F(CheckRuns, ModeNotices) {
  struct Case {
    int mode;
    bool setByFlagZero; // "jobsubtypesetbyflag" is 0
    bool extended;      // extended information on
    bool partial;       // job flag 2002 bit 0x200
    int64_t id;
    const char16_t *text;
  };
  const Case cases[] = {
      {1, true, false, false, 2002071602, u"\"Errors only\" mode enabled."},
      {2, false, true, false, 2002071603,
       u"[59] \"Errors and warnings only\" mode enabled. Showing only error and warning messages (with some "
       u"exceptions). Check (enable) flag 59 to disable this mode."},
      {7, false, false, true, 2005051901,
       u"[PARTIAL] [112] \"HTML Tidy messages only\" mode enabled. Check (enable) flag 112 to disable this mode."},
      {6, false, false, true, 2002072900, u"\"Standards-compliant check\" mode enabled."},
      {1, false, false, true, 2002071602,
       u"[58] [PARTIAL] \"Errors only\" mode enabled. Check (enable) flag 58 to disable this mode."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    api.setFlag(configuration, 1001, 0x200, c.extended ? 1 : 0);
    configure("", c.setByFlagZero ? "$jobsubtypesetbyflag = 0;\nrunProgram(128);" : "runProgram(128);");
    const auto messages = checkJob(u"<p>x</p>", [&](int64_t handle) {
      api.setInteger(handle, 5004, c.mode);
      api.setFlag(handle, 2002, 0x200, c.partial ? 1 : 0);
    });
    const auto notices = markuptest::containing(messages, u"mode enabled");
    ASSERT_EQ(notices.size(), 1u) << markuptest::describe(messages);
    EXPECT_EQ(notices[0].id, c.id);
    EXPECT_EQ(notices[0].text, c.text);
  }
}

// The job summary, byte for byte, under the fixed clock of the test host.
TEST_F(CheckRuns, JobSummaryText) {
  configure("", "", "runProgram(160);");
  const auto messages = check(u"<p>x</p>\n<p>y &amp; z</p>");
  const auto summary = markuptest::containing(messages, u" spell checked (");
  ASSERT_EQ(summary.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(summary[0].id, 2002071593);
  EXPECT_EQ(summary[0].type, 3);
  EXPECT_EQ(summary[0].text, u"[Info] 0.00s, 0 errors, 0 warnings, 0 messages, 0 validator comments, 2 lines, "
                             u"2 elements (with 2 end tags), 0 document comments, 1 character reference, 3 words "
                             u"spell checked (0 in comments).");
}

// The message filters of delivery as checks use them: priority and level drops and the "||" sections.
TEST_F(CheckRuns, DeliveryFlags) {
  struct Case {
    int flags;
    int priorityBits; // word 1021
    int levelBits;    // word 1035
    bool extended;    // word 1001 bit 0x200
    const char16_t *stored; // null: dropped
  };
  const Case cases[] = {
      {0xd | 0x40, 0x100000, 0, false, nullptr},                       // priority 2 off
      {0xd | 0x40, 0x100000 | 0x1000000, 0, false, u"A||B||C"},        // priority 2 on (no sections flag)
      {0xd | 0x10000, 0x100000, 2, false, nullptr},                    // level AA off
      {0xd | 0x10000, 0x100000, 4, false, u"A||B||C"},                 // level AA on
      {0xd | 0x2000000, 0x100000, 0, false, u"AC"},                    // sections removed
      {0xd | 0x2000000, 0x100000, 0, true, u"ABC"},                    // sections kept
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    api.setFlag(configuration, 1021, 0x100000 | 0x800000 | 0x1000000 | 0x2000000, 0);
    api.setFlag(configuration, 1021, static_cast<int32_t>(c.priorityBits), 1);
    api.setFlag(configuration, 1035, 2 | 4 | 8 | 16, 0);
    if (c.levelBits) api.setFlag(configuration, 1035, c.levelBits, 1);
    api.setFlag(configuration, 1001, 0x200, c.extended ? 1 : 0);
    configure("", "MessageEx(" + std::to_string(c.flags) + ", 2026010100, MSG_WARNING, 'A||B||C');");
    const auto messages = check(u"<p>x</p>");
    const auto found = markuptest::countMessages(messages, {2, 2026010100, -1, -1, -1});
    if (!c.stored) {
      EXPECT_EQ(found, 0u) << markuptest::describe(messages);
      continue;
    }
    EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2026010100, -1, -1, -1, c.stored}))
        << markuptest::describe(messages);
  }
}

// runProgram(104) with accessibility checking off still marks WAI-ARIA in the document type (getValueInt(22)).
TEST_F(CheckRuns, AriaBitsWithoutAccessibility) {
  api.setFlag(configuration, 1021, 0x100000, 0);
  configure("", "$old = getValueInt(22) & 0x2000000;\n$r = runProgram(104);\n$new = getValueInt(22) & 0x2000000;\n"
                "Message(1, MSG_ERROR, 'aria ' + $old + ' ' + $new + ' ' + $r);");
  const auto messages = check(u"<p>x</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"aria 0 33554432 0"}))
      << markuptest::describe(messages);
}

// Numbers outside the table and numbers of checks this build does not hold do nothing and give 0.
TEST_F(CheckRuns, NumbersWithoutChecksGiveZero) {
  configure("", "$n1 = runProgram(0);\n$n2 = runProgram(-5);\n$n3 = runProgram(1025);\n$n4 = runProgram(0x3000);\n"
                "$n5 = runProgram(53);\n$n6 = runProgram(52);\n"
                "Message(1, MSG_ERROR, 'r ' + $n1 + ',' + $n2 + ',' + $n3 + ',' + $n4 + ',' + $n5 + ',' + $n6);");
  const auto messages = check(u"<p>x</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"r 0,0,0,0,0,0"})) << markuptest::describe(messages);
}

// getValueInt in a run: counts, the program-type refusal of 21, and the local time of the injected clock.
TEST_F(CheckRuns, ValuesByNumber) {
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&fixedLocalTime), nullptr);
  configure("", "",
            "Message(1, MSG_COMMENT, 'v ' + getValueInt(5) + ',' + getValueInt(0) + ',' + getValueInt(131) + ',' + "
            "getValueInt(47) + ',' + getValueInt(100) + ',' + getValueInt(101) + ',' + getValueInt(107) + ',' + "
            "getValueInt(8) + ',' + getValueInt(1));");
  auto messages = check(u"<p>x</p>\n<p>y</p>");
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
  EXPECT_TRUE(markuptest::hasMessage(messages, {3, -1, -1, -1, -1, u"v 1,-1,-1,-1,2027,3,0,2,0"}))
      << markuptest::describe(messages);

  configure("", "$x = getValueInt(21);");
  messages = check(u"<p>x</p>");
  EXPECT_FALSE(markuptest::containing(messages, u"getValueInt(21)").empty()) << markuptest::describe(messages);
}

// runProgram(89): an earlier identical sibling leaves its line in "rp89" (runProgram(21) gives the structure nodes
// their attributes).
TEST_F(CheckRuns, IdenticalSibling) {
  useConfiguration("config\n  version checks test\n  functions <<END\n"
                   "function onStartTag_li() {\n  runProgram(21);\n}\nfunction onEndTag_li() {\n  if runProgram(89) { Message(1, MSG_ERROR, 'same as ' + "
                   "$rp89['line']); }\n}\nEND\ncategory Test\n@category Test\ntag ul\ntag li\n  end optional\n  attributes class\n"
                   "attribute class\n  for li\n");
  auto messages = check(u"<ul>\n<li class=\"x\">a</li>\n<li class=\"x\">b</li>\n</ul>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"same as 2"})) << markuptest::describe(messages);
  messages = check(u"<ul>\n<li class=\"x\">a</li>\n<li class=\"y\">b</li>\n</ul>");
  EXPECT_TRUE(markuptest::containing(messages, u"same as").empty()) << markuptest::describe(messages);
}

// The result sound goes to the sound service, never anywhere else; a run with sounds off plays nothing.
TEST_F(CheckRuns, ResultSoundRespectsTheOptions) {
  static std::vector<std::u16string> played;
  played.clear();
  hook(BRDTestSetSoundRecorder,
       reinterpret_cast<void *>(+[](void *, const char16_t *file, int32_t) -> int32_t {
         played.emplace_back(file);
         return 1;
       }),
       nullptr);
  api.setFlag(configuration, 1003, 0x40000, 0);
  configure("", "", "runProgram(64);");
  check(u"<p>x</p>");
  hook(BRDTestSetSoundRecorder, nullptr, nullptr);
  EXPECT_TRUE(played.empty());
}

} // namespace

namespace {

// runProgram(25): HTML 4.01 attributes removed in XHTML, reported at the first of them in tag order, only in XHTML
// documents and only for the element names in lower case.
TEST_F(CheckRuns, RemovedXhtmlAttributes) {
  struct Case {
    const char16_t *doctype;
    const char16_t *tag;
    size_t reports;
    int64_t column; // of the reported attribute name
  };
  const char16_t *xhtml = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                          u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">";
  const char16_t *html4 = u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                          u"\"http://www.w3.org/TR/html4/strict.dtd\">";
  const Case cases[] = {
      {xhtml, u"<script for=\"w\" event=\"e\"></script>", 1, 9},
      {xhtml, u"<script type=\"t\" event=\"e\" for=\"w\"></script>", 1, 18},
      {xhtml, u"<SCRIPT for=\"w\" event=\"e\"></SCRIPT>", 0, 0},
      {html4, u"<script for=\"w\" event=\"e\"></script>", 0, 0},
  };
  useConfiguration("config\n  version checks test\n  functions <<END\nfunction onStartTag_script() {\n"
                   "  runProgram(25);\n}\nEND\ncategory Test\n@category Test\ntag script\n  raw-text yes\n"
                   "  attributes for event type\nattribute for\nattribute event\nattribute type\n");
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.tag));
    const auto messages = check(std::u16string(c.doctype) + u"\n" + c.tag);
    const Msg pattern{1, 2003121903, 2, -1, -1,
                      u"The \"event\" and \"for\" attributes for the <script> element are valid HTML 4.01 attributes "
                      u"but are not valid in XHTML and HTML5 documents.",
                      u""};
    EXPECT_EQ(markuptest::countMessages(messages, pattern), c.reports) << markuptest::describe(messages);
    if (c.reports == 1) {
      const auto found = markuptest::containing(messages, u"\"event\" and \"for\"");
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].column, c.column) << markuptest::describe(messages);
    }
  }
}

} // namespace

namespace {

// setFlag in a run: sets of 0 and 1 only read other values, word sets write any value, set 300 the run flags.
TEST_F(CheckRuns, SetFlagInARun) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  configure("", "$s1 = setFlag(9, 0x100000, 2);\n$s2 = setFlag(9, 0x100000, 0);\n$s3 = setFlag(9, 0x100000, 2);\n"
                "setFlag(50, 0xff, 7);\n$s4 = setFlag(50, 0xff, 0);\n$s5 = setFlag(300, 1, 1);\n"
                "$s6 = setFlag(300, 1, 0);\n$s7 = setFlag(300, 8, 1);\n"
                "Message(1, MSG_ERROR, 'f ' + $s1 + ',' + $s2 + ',' + $s3 + ',' + $s4 + ',' + $s5 + ',' + $s6 + ',' + "
                "$s7);");
  const auto messages = check(u"<p>x</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"f 1,1,0,7,0,1,-1"}))
      << markuptest::describe(messages);
}

} // namespace

namespace {

// A start tag of a raw-text element inside that element runs the installed nested-tag program: an ignored section
// opened again inside an ignored section is reported. (A '<' inside raw text starts a token only where nested start
// tags are counted, in template, whose program returns at once; so its "Found a <x> element contained in another"
// branch has no document that reaches it.)
TEST_F(CheckRuns, NestedIgnoredSectionGetsTheInstalledError) {
  useConfiguration("config\n  version checks test\n  functions <<END\nfunction onConfigLoad() {\nrunProgram(256);\n}\n"
                   "END\n" + std::string(elements) + "tag qnbignore\n  raw-text yes\n");
  api.setFlag2(26000, 0x2000, 1); // messages carry their ids
  const auto messages = check(u"<p>a <!--qnbignore--> b <!--qnbignore--> c <!--/qnbignore--> d</p>");
  api.setFlag2(26000, 0x2000, 0);
  const auto nested = markuptest::containing(messages, u"Found a nested brdignore/qnbignore section.");
  ASSERT_EQ(nested.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(nested[0].id, 2012091700);
  EXPECT_EQ(nested[0].type, 1);
}

// In standards-compliant mode (setValueInt(6, 1)) a message with flag 0x100 is stored as an error, and with 0x4000000
// its id is raised by one.
TEST_F(CheckRuns, StandardsModeRetypesAndRaisesTheId) {
  api.setFlag2(26000, 0x2000, 1);
  configure("", "setValueInt(6, 1);\nMessageEx(0x400010D, 2026010100, MSG_WARNING, 'retyped');\n"
                "MessageEx(0x10D, 2026010200, MSG_WARNING, 'kept id');");
  const auto messages = check(u"<p>x</p>");
  api.setFlag2(26000, 0x2000, 0);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2026010101, -1, -1, -1, u"retyped"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2026010200, -1, -1, -1, u"kept id"}))
      << markuptest::describe(messages);
}

} // namespace


namespace {

// A nested document (an iframe's srcdoc) runs the same start and end programs, but the mode notice and the job
// summary are the root job's only.
TEST_F(CheckRuns, ANestedJobGetsNeitherModeNoticeNorSummary) {
  useConfiguration("config\n  version checks test\n  start-validation <<END\nrunProgram(128);\nEND\n"
                   "  end-validation <<END\nrunProgram(160);\nEND\n"
                   "category Test\n  active yes\n@category Test\ntag p\n  end optional\ntag iframe\n"
                   "  attributes srcdoc\nattribute srcdoc\n  for iframe\n  program <<END\ncheckDocument();\nEND\n");
  const auto messages = checkJob(u"<p>x\n<iframe srcdoc=\"<p>inner\"></iframe>",
                                 [&](int64_t handle) { api.setInteger(handle, 5004, 6); });
  EXPECT_EQ(markuptest::containing(messages, u"mode enabled").size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u" spell checked (").size(), 1u) << markuptest::describe(messages);
}

} // namespace

// Program tokens remember the slot where a job's variable store found their variable, and the next job's store
// takes that as a hint only: a job that makes the same variables in another order reads and writes each by its own
// name. The job variable $flip decides whether the end program makes $b before $a; the reads are the same tokens.
TEST_F(CheckRuns, TheNextJobMakingVariablesInAnotherOrderReadsEachByItsName) {
  configure("", "", "if ($flip == 'yes') {\n  $b = 2;\n}\n$a = 1;\n$b = 2;\n"
                    "Message(1, MSG_ERROR, 'a ' + $a + ' b ' + $b);");
  for (const char16_t *flip : {u"yes", u"no", u"yes", u"no"}) {
    const auto messages = checkJob(u"<p>x</p>", [&](int64_t handle) { api.setString8(handle, 37000, u"flip", flip); });
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, u"a 1 b 2"}))
        << u16::toUtf8(flip) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::containing(messages, u"program generated an error").empty())
        << u16::toUtf8(flip) << markuptest::describe(messages);
  }
}
