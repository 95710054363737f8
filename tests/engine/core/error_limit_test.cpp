// The error and warning limits in runs of the default configuration through the engine library: the errors after the
// limit are set aside whatever their kind, the messages that pass the limit (the end note, warnings, comments) stay,
// a message filter that makes a later error a warning still sees it, and a limit reached by the checks over the whole
// document at its end leaves its note and no congratulations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/run_host.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using runhost::Shown;

class ErrorLimit : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    dialogs.take();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setInteger(configuration, 4001, 5);      // the error limit
  }

  // The messages of a run over a page whose body is body, with the DOCTYPE declaration doctype.
  std::vector<Shown> run(const std::u16string &body, const char16_t *doctype = u"<!DOCTYPE html>") {
    api.freeHandle(job, 0);
    job = api.getNewHandle(2);
    api.setString(job, 8002, doctype);
    api.setString(job, 8002, u"<html lang=\"en\"><head><title>t</title></head><body>");
    api.setString(job, 8002, body.c_str());
    api.setString(job, 8002, u"</body></html>");
    api.setInteger(job, 5001, 6);
    result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return messages(result);
  }

  // Writes the configuration's message filter file and loads it.
  void useFilters(const std::string &entries) {
    const char16_t *path = api.getString(configuration, 7090);
    ASSERT_NE(path, nullptr);
    testenv::writeFile(u16::toUtf8(path), "<?xml version=\"1.0\"?>\n<msgidcfgset>" + entries + "</msgidcfgset>\n");
    api.configuration(0, configuration, 0x100000);
  }

  int64_t result = -1;
};

const std::u16string lessThan = u"Found a '<' character while looking for '>' to end a tag.";
const std::u16string parsingProblem =
    u"A parsing problem was found that may cause inconsistent presentations or interpretations of the page [A, 4.1.1; "
    u"F70, G134, H74]. Details: " + lessThan;
const Shown terminating{1, -1, u"Terminating validation due to too many errors."};
const Shown html5{4, 2009091800,
                  u"An HTML5 DOCTYPE was found. Visit https://www.tarnwickworks.example/brindle/help/index.html?html5.htm "
                  u"for information about what is safe to use in HTML5."};

// Twelve '<' in one tag give twelve errors in one reading of the document, most of them past the limit of 5.
const std::u16string body = u"<p>" + std::u16string(12, u'<') + u"x</p><p>a<foo>b</foo></p>";

TEST_F(ErrorLimit, ErrorsPastTheLimitAreSetAsideAndTheRestStays) {
  const Shown error{1, -1, lessThan}, parsing{1, 2011020902, parsingProblem};
  EXPECT_EQ(run(body), (std::vector<Shown>{terminating, html5, error, error, error, error, error}));
  EXPECT_EQ(api.getIntegerEZ(result, 6000), 6);
  EXPECT_EQ(api.getIntegerEZ(result, 6001), 0);
  // With WCAG 2 level A each '<' adds a parsing-problem error: the pairs count against the same limit.
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility
  api.setFlag(configuration, 1035, 0x1 | 0x2, 1); // WCAG 2.0, level A messages
  api.setFlag(configuration, 1035, 0x400, 0);     // not WCAG 2.2
  EXPECT_EQ(run(body), (std::vector<Shown>{terminating, html5, error, parsing, error, parsing, parsing}));
  EXPECT_EQ(api.getIntegerEZ(result, 6000), 6);
}

TEST_F(ErrorLimit, AnErrorThatAFilterMakesAWarningIsKeptPastTheLimit) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 0x1 | 0x2, 1);
  api.setFlag(configuration, 1035, 0x400, 0);
  useFilters("<msgidcfg textmatch=\"Found a '&lt;' character while looking for '&gt;' to end a tag.\" "
             "msgtype=\"warning\"/>");
  api.setFlag(configuration, 1001, 0x400000, 1); // the filters apply
  // The parsing problems reach the limit; every '<' is a warning, kept after it too.
  const Shown warning{2, -1, lessThan}, parsing{1, 2011020902, parsingProblem};
  std::vector<Shown> expected{terminating, html5};
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {warning, parsing});
  expected.insert(expected.end(), 7, warning);
  EXPECT_EQ(run(body), expected);
  EXPECT_EQ(api.getIntegerEZ(result, 6000), 6);
  EXPECT_EQ(api.getIntegerEZ(result, 6001), 12);
}

// A block inside an inline element is found by the check over the whole tree that the end program runs, after the
// main loop: 40 of them pass the warning limit (an error limit in a strict document, where they are errors).
TEST_F(ErrorLimit, ALimitReachedByTheEndChecksLeavesItsNoteAndNoCongratulations) {
  std::u16string misnested;
  for (int i = 0; i < 40; ++i) misnested += u"<div><span><div>x</div></span></div>";
  const struct {
    const char *name;
    const char16_t *doctype;
    const char16_t *note; // an error, as every numbered message
  } cases[] = {
      {"warnings in HTML5", u"<!DOCTYPE html>", u"Terminating validation due to too many warnings."},
      {"errors in HTML 4.01 Strict",
       u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
       u"Terminating validation due to too many errors."},
  };
  api.setInteger(configuration, 4002, 30); // the warning limit (5 errors)
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Shown> shown = run(misnested, c.doctype);
    size_t notes = 0;
    for (const Shown &m : shown) {
      notes += m.text == c.note && m.type == 1 ? 1 : 0;
      EXPECT_EQ(m.text.find(u"Congratulations"), std::u16string::npos) << u16::toUtf8(m.text);
    }
    EXPECT_EQ(notes, 1u);
    EXPECT_EQ(api.getFlag(result, 3000, 8), 1); // the result is partial
  }
}

} // namespace
