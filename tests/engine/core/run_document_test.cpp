// A validation run as a host starts it: the engine library loaded with dlopen, a configuration, a job and
// QNBRunJob; the messages read back through the result's exports. The library's clock is fixed.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/api_test_support.h"
#include "engine/api/engine_exports.h"
#include "engine/core/run_host.h"
#include "engine/exports/test_hook/test_hook.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using runhost::Shown;

class RunDocument : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    loadConfiguration(true);
    dialogs.take();
  }

  void loadConfiguration(bool userTag) {
    const std::string file = testenv::freshDir("run_configuration") + "/brindle.cfg";
    apitest::writeConfigurationFile(file, userTag);
    loadConfigurationFile(file);
  }

  // Hands the lines to the job as its document (a text given by the host).
  void document(const std::vector<std::u16string> &lines) {
    for (const std::u16string &line : lines) api.setString(job, 8002, line.c_str());
  }

  int64_t run(int32_t jobType = 6) {
    api.setInteger(job, 5001, jobType);
    return api.runJob(0, configuration, job, 0);
  }

};

TEST_F(RunDocument, AnEmptyDocumentGetsOnlyItsWarning) {
  const int64_t result = run();
  ASSERT_GE(result, 0);
  EXPECT_EQ(messages(result), (std::vector<Shown>{{2, 2008071000, u"Source document is empty."}}));
  EXPECT_EQ(api.getIntegerEZ(result, 6000), 0);
  EXPECT_EQ(api.getIntegerEZ(result, 6001), 1);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(RunDocument, AValidatorMessageExportIsRefused) {
  for (const char16_t *first : {u"Zazuveriv message export for \"page.html\"",
                                u"linenum,charnum,charlength,type,group,category,msgid,msgtext"}) {
    api.setInteger(job, 5003, 0); // a new document
    document({first, u"1,1,1,error,normal,,-1,text"});
    const int64_t result = run();
    ASSERT_GE(result, 0);
    EXPECT_EQ(messages(result),
              (std::vector<Shown>{
                  {4, 2016020200, u"Source document is a validator message export and cannot be validated."}}))
        << u16::toUtf8(first);
    api.freeHandle(result, 0);
  }
}

TEST_F(RunDocument, AnotherFirstLineIsNoExport) {
  document({u"Zazuveriv message export for page.html", u""});
  const int64_t result = run();
  ASSERT_GE(result, 0);
  for (const Shown &shown : messages(result)) EXPECT_NE(shown.msgid, 2016020200);
}

// The configuration names no XML document types: an XML declaration sends the document to nsgmls wherever its line
// stands, as long as the line begins with it (after white space).
TEST_F(RunDocument, AnXmlDeclarationAtTheStartOfAnyLineChoosesNsgmls) {
  struct Case {
    std::vector<std::u16string> lines;
    bool nsgmls;
  };
  const Case cases[] = {
      {{u"<?xml version=\"1.0\"?>", u"<p>x</p>"}, true},
      {{u"", u"<p>x</p>", u" \t<?XML version=\"1.0\"?>"}, true},
      {{u"<p>x</p>", u"text <?xml version=\"1.0\"?>", u"<p>y</p>"}, false},
      {{u"<p>x</p>", u"<?xm", u"l version=\"1.0\"?>"}, false},
      {{u"<!DOCTYPE html>", u"<p>x</p>"}, false},
  };
  const std::u16string_view note = u"This document type is not supported by Brindle's own validation engine";
  for (const Case &c : cases) {
    job = api.getNewHandle(2);
    document(c.lines);
    const int64_t result = run();
    ASSERT_GE(result, 0);
    bool shown = false;
    for (const Shown &one : messages(result)) shown = shown || std::u16string_view(one.text).starts_with(note);
    EXPECT_EQ(shown, c.nsgmls) << u16::toUtf8(c.lines.back());
    api.freeHandle(result, 0);
  }
}

TEST_F(RunDocument, ADocumentServedAsPdfIsRefusedOrAbortedWhenItLooksLikeHtml) {
  struct Case {
    std::vector<std::u16string> lines;
    Shown expected;
  };
  const std::u16string header = u"Content-Type: application/pdf";
  const Case cases[] = {
      {{u"", u"  <!DOCTYPE html>", u"<p>x</p>"},
       {1, 2016040100,
        u"Aborting validation because this document looks like HTML but was served with the non-HTML Internet media "
        u"type (MIME type) \"application/pdf\". HTML documents should be delivered with \"text/html\" (and XHTML with "
        u"\"application/xhtml+xml\")."}},
      {{u"%PDF-1.7", u"<!DOCTYPE html>"},
       {3, 2008061800,
        u"Cannot check documents of type \"application/pdf\". The \"Content-Type\" HTTP header that was given was "
        u"\"Content-Type: application/pdf\"."}},
  };
  for (const Case &c : cases) {
    job = api.getNewHandle(2);
    document(c.lines);
    api.setString(job, 8009, header.c_str());
    const int64_t result = run();
    ASSERT_GE(result, 0);
    const std::vector<Shown> shown = messages(result);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.expected);
    for (const Shown &one : shown) EXPECT_NE(one.msgid, 2007111220); // no congratulations after a refusal
  }
}

TEST_F(RunDocument, AServedMediaTypeChoosesTheCheckerAndGetsItsNotes) {
  struct Case {
    const char16_t *header;
    const char16_t *address; // job string 8004; null: none
    std::vector<std::u16string> lines;
    Shown expected; // a message the run holds; an empty text matches any text
  };
  const std::u16string help = u"Visit https://www.tarnwickworks.example/brindle/help/index.html?charset.htm for web "
                              u"server charset configuration help.";
  const Case cases[] = {
      {u"Content-Type: text/html",
       nullptr,
       {u"<p>x</p>"},
       {3, 2011021400,
        u"A document charset (encoding) was not provided in the HTTP headers for this document. It is recommended "
        u"that a charset be specified in the HTTP headers. The \"Content-Type\" HTTP header that was given was "
        u"\"Content-Type: text/html\" with no charset. Note: This typically requires a web server configuration "
        u"change or, if a script, a function to output the desired HTTP header (like header() in PHP). " + help}},
      {u"Content-Type: text/plain; charset=utf-8",
       u"https://example.com/robots.txt",
       {u"user-agent: *", u"disallow: x"},
       {1, 2015031913, u""}},
      {u"Content-Type: application/json; charset=utf-8", nullptr, {u"{\"a\": 1}"}, {3, 2014071800, u"[Info] JSON detected."}},
      {u"Content-Type: text/cache-manifest; charset=utf-8",
       nullptr,
       {u"CACHE MANIFEST", u"a.html", u"a.html"},
       {2, 2014071102, u""}},
      {u"Content-Type: text/javascript; charset=utf-8",
       nullptr,
       {u"var a = 1;"},
       {2, 2012090700,
        u"This document was served with an obsolete Internet media type (MIME type) of \"text/javascript\". The media "
        u"type \"application/javascript\" is recommended instead, even though both media types are usually recognized "
        u"as JavaScript media types."}},
      {u"Content-Type: application/x-javascript; charset=utf-8",
       nullptr,
       {u"var a = 1;"},
       {3, 2012090701,
        u"This document was served with an \"experimental\" Internet media type (MIME type) of "
        u"\"application/x-javascript\". The media type \"application/javascript\" is recommended instead, even though "
        u"both media types are usually recognized as JavaScript media types."}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.header));
    job = api.getNewHandle(2);
    document(c.lines);
    api.setString(job, 8009, c.header);
    if (c.address) api.setString(job, 8004, c.address);
    const int64_t result = run();
    ASSERT_GE(result, 0);
    const std::vector<Shown> shown = messages(result);
    bool found = false;
    for (const Shown &one : shown) {
      EXPECT_NE(one.msgid, 2008061800) << u16::toUtf8(one.text); // not refused
      found = found || (one.type == c.expected.type && one.msgid == c.expected.msgid &&
                        (c.expected.text.empty() || one.text == c.expected.text));
    }
    EXPECT_TRUE(found) << testing::PrintToString(shown);
  }
}

TEST_F(RunDocument, AVbScriptFileIsRefused) {
  const std::string path = testenv::freshDir("run_vbs") + "/macro.VBS";
  testenv::writeFile(path, "MsgBox \"hello\"\r\n");
  api.setString(job, 8000, u16::fromUtf8(path).c_str());
  api.setInteger(job, 5000, 1);
  const int64_t result = run();
  ASSERT_GE(result, 0);
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{{3, 2011030802, u"Cannot check VBScript documents (\"VBS\" file extension)."}}));
}

// Plain text is refused in one message, whatever its "//" and "/*" make it look like; a robots.txt under another name
// is checked as one.
TEST_F(RunDocument, PlainTextIsRefusedAndRobotsLinesAreARobotsTxt) {
  const std::string dir = testenv::freshDir("run_text");
  const struct {
    const char *name;      // a file in dir, or null: served
    const char16_t *header; // job string 8009; null: none
    std::string content;
    Shown expected; // the last message
  } cases[] = {
      {"notes.txt", nullptr, "See http://example.com/x\nfunction f() {}\n",
       {3, 2008061800, u"Cannot check documents of type \"text/plain\"."}},
      {"patterns.TXT", nullptr, "/* x\n@media y\n", {3, 2008061800, u"Cannot check documents of type \"text/plain\"."}},
      {nullptr, u"Content-Type: text/plain", "See http://example.com/x\n",
       {3, 2008061800,
        u"Cannot check documents of type \"text/plain\". The \"Content-Type\" HTTP header that was given was "
        u"\"Content-Type: text/plain\"."}},
      {"robots.txt.bak", nullptr, "# copy\n\nUser-Agent : *\nDisallow: /*.php$\n", {3, 2015031903, u"[Info] Robots.txt file detected."}},
      {"robots", nullptr, "User-agent: *\nDisallow: /x//y\n", {3, 2015031903, u"[Info] Robots.txt file detected."}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.content);
    job = api.getNewHandle(2);
    if (c.name) {
      const std::string path = dir + "/" + c.name;
      testenv::writeFile(path, c.content);
      api.setString(job, 8000, u16::fromUtf8(path).c_str());
      api.setInteger(job, 5000, 1);
    } else {
      std::vector<std::u16string> lines;
      for (size_t at = 0, end; (end = c.content.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(u16::fromUtf8(c.content.substr(at, end - at)));
      document(lines);
      api.setString(job, 8009, c.header);
    }
    const int64_t result = run();
    ASSERT_GE(result, 0);
    const std::vector<Shown> shown = messages(result);
    const bool found = std::any_of(shown.begin(), shown.end(), [&](const Shown &one) {
      return one.type == c.expected.type && one.msgid == c.expected.msgid &&
             (c.expected.text.empty() || one.text == c.expected.text);
    });
    EXPECT_TRUE(found) << testing::PrintToString(shown);
    if (c.expected.msgid == 2008061800) {
      EXPECT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    }
  }
}

TEST_F(RunDocument, AMarkupDocumentWithoutAMarkupCheckerEndsWithCongratulations) {
  document({u"<p>hello</p>"});
  const int64_t result = run();
  ASSERT_GE(result, 0);
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{{3, 2007111220, u"[Info] Congratulations! No errors or warnings were found."}}));
}

TEST_F(RunDocument, AJsonFileGetsItsNoteAndTheSummary) {
  const std::string path = testenv::freshDir("run_json") + "/data.json";
  testenv::writeFile(path, "{\"a\": 1}\n");
  api.setString(job, 8000, u16::fromUtf8(path).c_str());
  api.setInteger(job, 5000, 1);
  const int64_t result = run();
  ASSERT_GE(result, 0);
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{{3, 2014071800, u"[Info] JSON detected."},
                                {3, 2007111220, u"[Info] Congratulations! No errors or warnings were found."}}));
}

TEST_F(RunDocument, AConfigurationWithoutUserTagNamesRefusesTheRun) {
  loadConfiguration(false);
  dialogs.take();
  document({u"<p>x</p>"});
  EXPECT_EQ(run(), -19);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Cannot Validate");
  EXPECT_EQ(std::u16string(api.getString(job, 8007)),
            u"Error 2008052806: no user defined tag names in configuration - is a valid configuration loaded?");

  api.setFlag2(26000, 0x80, 1); // no information boxes
  EXPECT_EQ(run(), -19);
  EXPECT_TRUE(dialogs.take().empty());

  const int64_t linksOnly = run(8); // a links-only job does not need tag names
  EXPECT_GE(linksOnly, 0);
}

TEST_F(RunDocument, TheTestConfigurationHasUserTagNames) {
  ASSERT_EQ(api.setString(configuration, 7010, BRD_TEST_DATA u"/config/small_v10.cfg"), 0);
  ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  document({u"<p>x</p>"});
  EXPECT_GE(run(), 0);
}

// A missing file is no empty document: the run fails (never 0 errors and "Source document is empty.").
TEST_F(RunDocument, AMissingFileFailsTheRunWithTheLoadError) {
  const std::u16string path = u16::fromUtf8(testenv::freshDir("run_missing")) + u"/missing.html";
  api.setString(job, 8000, path.c_str());
  api.setInteger(job, 5000, 1);
  EXPECT_EQ(run(), -8);
  const std::u16string error = api.getString(job, 8007);
  EXPECT_NE(error.find(u"Error 2008052801: error loading the job source document (\""), std::u16string::npos);
}

TEST_F(RunDocument, JobFlag2002Bit1WritesTheResultLinesToStandardOutput) {
  document({});
  api.setInteger(job, 5015, 1);
  testing::internal::CaptureStdout();
  const int64_t result = run();
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_GE(result, 0);
  EXPECT_NE(out.find("Source document is empty."), std::string::npos) << out;
}

// An output file that the run cannot write (its folder does not exist) marks the result as failed.
TEST_F(RunDocument, AnOutputFileThatCannotBeWrittenMarksTheResult) {
  document({u"<p>x</p>"});
  const std::string path = testenv::freshDir("run_output") + "/no-such-folder/out.txt";
  api.setString(job, 8001, u16::fromUtf8(path).c_str());
  ASSERT_EQ(api.setFlag(job, 2000, 8, 1), 0);
  const int64_t result = run();
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, 4), 1);
  EXPECT_EQ(api.getFlag(result, 3001, 2), 1);
}

TEST_F(RunDocument, ASecondRunOnTheSameJobGetsANewEngine) {
  document({u"<p>x</p>"});
  const int64_t first = run();
  const int64_t second = run();
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ(messages(first), messages(second));
  api.freeHandle(job, 0); // the job goes before its results
  api.freeHandle(first, 0);
  api.freeHandle(second, 0);
  EXPECT_EQ(api.numberOfHandles(), 1);
}

} // namespace
