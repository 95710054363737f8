// Builtins of the rule language that read the engine a program runs in: the lines of the document being validated,
// and the job being run.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class ProgramEngineValues : public markuptest::MarkupCheck {};

// The rule function runs at a start tag of p and asks for two line numbers. The document has two
// lines, so getSourceLine(2) gives a string and getSourceLine(3) gives an unset value; the program
// turns that into a message of its own, so the absence can be seen from outside.
TEST_F(ProgramEngineValues, GetSourceLineReadsTheDocumentBeingValidated) {
  useConfiguration("config\n  version markup test\n  functions <<END\n"
                   "function onStartTag_p() {\n"
                   "  $l = getSourceLine(2);\n"
                   "  if isSet($l) { Message(1, MSG_WARNING, 'line 2: ' + $l); }\n"
                   "  $m = getSourceLine(3);\n  if !isSet($m) { Message(1, MSG_WARNING, 'no line 3'); }\n"
                   "}\nEND\n"
                   "category Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  const std::vector<Msg> messages = check(u"<p>a\n<p>second &amp; line");
  // The line as written (not decoded), from the program of either paragraph.
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"line 2: <p>second &amp; line"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"no line 3"})) << markuptest::describe(messages);
}

TEST_F(ProgramEngineValues, JobKeywordsReadTheJobAndItsSourceFlags) {
  // One message joins the keywords in a fixed order, so a single text comparison per case covers
  // them. Moving or adding a keyword here means changing the expected text of both rows below.
  useConfiguration("config\n  version markup test\n  functions <<END\n"
                   "function onStartTag_p() {\n"
                   "  Message(1, MSG_WARNING, 'mode ' + BRDJOBSUBTYPE + ' ' + BRDJOBSUBTYPESTRING + ' source ' + DocSourceFlags + ' partial ' + "
                   "isPartialDoc + ' ' + isFullDoc + ' dom ' + isDocFromDOM + ' editor ' + isInBRDMainEditor + ' wizard ' + "
                   "isBatchWizardJob + ' root ' + isRootJob + ' https ' + isHTTPSRequested + ' legacy ' + "
                   "isLegacyEnabled + ' ' + isLegacyEnabled22);\n"
                   "}\nEND\n"
                   "category Test\n  active yes\n@category Test\ntag p\n");
  struct Case {
    int64_t sourceFlags;
    uint32_t jobFlags;
    const char16_t *address;
    bool legacy;
    const char16_t *expected;
  };
  // The source flags are printed in decimal: 0x620 is 1024 + 512 + 32 = 1568. Between the rows
  // isPartialDoc and isFullDoc swap from "0 1" to "1 0", while the mode and isRootJob stay the
  // same. The scheme in capitals must still give https 1.
  const Case cases[] = {
      {0, 0, u"page.html", false, u"mode -1 (default) source 0 partial 0 1 dom 0 editor 0 wizard 0 root 1 https 0 legacy 0 0"},
      {0x620, 0x10000, u"HTTPS://example.com/", true,
       u"mode -1 (default) source 1568 partial 1 0 dom 1 editor 1 wizard 1 root 1 https 1 legacy 1 1"},
  };
  for (const Case &c : cases) {
    // The flag lives in the configuration, not in the job, so it is written in both passes, with 0
    // as well as with 1.
    api.setFlag(configuration, 1001, 0x800, c.legacy ? 1 : 0);
    const std::vector<Msg> messages = check(u"<p>a</p>", [&](int64_t job) {
      api.setInteger(job, 5012, static_cast<int32_t>(c.sourceFlags));
      api.setInteger(job, 5005, c.jobFlags);
      api.setString(job, 8000, c.address);
    });
    EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, c.expected})) << markuptest::describe(messages);
  }
}

} // namespace
