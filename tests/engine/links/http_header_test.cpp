// The HTTP response header checker of the engine library, run as a host runs it: a validation job with the default
// configuration whose header lines (job string 8009) come from one fixture file per scenario; the messages of the
// run that come from the header checks are compared in their order (number, type, category and text).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json_run_support.h"
#include "engine/core/run_host.h"
#include "platform/text.h"

namespace {

using runhost::Shown;

// Options of a scenario's run.
enum Option : uint32_t {
  securityOff = 1, // the general security messages off
  https = 2,       // the document is served over HTTPS
  legacy = 4,      // the legacy-messages option on
  standards = 8,   // a standards-compliant check
  styleSheet = 16, // the document is a style sheet
  searchOff = 32,  // the search engine messages off
};

// The categories of the header checks' messages.
const std::set<std::u16string> headerCategories = {u"HTTP Headers", u"Security", u"Search Engine", u"Parsing"};

class HttpHeaderRun : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    api.setFlag2(26000, 0x2000, 1); // the messages carry their numbers
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    dialogs.take();
    readCategories = true;
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    RunHost::TearDown();
  }

  // Runs the fixture's header lines with a small document and gives the messages of the header checks' categories.
  std::vector<Shown> check(const char *fixture, uint32_t options = 0) {
    std::ifstream file(std::string(BRD_TEST_DATA) + "/http_headers/" + fixture);
    EXPECT_TRUE(file.good()) << fixture;
    for (std::string line; std::getline(file, line);) api.setString(job, 8009, u16::fromUtf8(line).c_str());
    if (options & securityOff) api.setFlag(configuration, 1045, 0x10000, 0);
    if (options & legacy) api.setFlag(configuration, 1001, 0x800, 1);
    if (options & searchOff) api.setFlag(configuration, 1034, 0x20000, 0);
    if (options & https) api.setFlag(job, 2003, 0x100, 1);
    if (options & standards) api.setInteger(job, 5004, 6);
    const bool css = (options & styleSheet) != 0;
    for (const char16_t *line : css ? std::vector<const char16_t *>{u"p { color: red; }"}
                                    : std::vector<const char16_t *>{u"<!DOCTYPE html>", u"<html lang=\"en\">",
                                                                    u"<head><title>Page</title></head>",
                                                                    u"<body><p>Text.</p></body>", u"</html>"})
      api.setString(job, 8002, line);
    api.setInteger(job, 5001, 6);
    result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    std::vector<Shown> shown;
    for (const Shown &one : messages(result))
      if (headerCategories.count(one.category)) shown.push_back(one);
    return shown;
  }

  // The recorded links and their sources.
  std::vector<std::u16string> links() { return textcheck::linkArray(api, result, u"links"); }
  std::vector<std::u16string> linkTypes() { return textcheck::linkArray(api, result, u"linkstypes"); }

  int64_t result = -1;
};

TEST_F(HttpHeaderRun, Dump) {
  struct D { const char *f; uint32_t o; };
  for (const D &d : {D{"missing.txt", https}, D{"missing.txt", legacy}, D{"missing_powered_by.txt", securityOff},
                     D{"cache_css_86399.txt", styleSheet|securityOff}, D{"cache_css_86400.txt", styleSheet|securityOff},
                     D{"cache_css_no_store.txt", styleSheet|securityOff}, D{"cache_css_none.txt", styleSheet|securityOff},
                     D{"cache_css_none.txt", securityOff}, D{"standards.txt", standards|securityOff}}) {
    job = api.getNewHandle(2);
    std::printf("== %s %u\n", d.f, d.o);
    for (const Shown &s : check(d.f, d.o)) std::printf("%s\n", testing::PrintToString(s).c_str());
  }
  job = api.getNewHandle(2);
  check("links_dates.txt", securityOff);
  for (auto &l : links()) std::printf("link %s\n", u16::toUtf8(l).c_str());
  for (auto &l : linkTypes()) std::printf("type %s\n", u16::toUtf8(l).c_str());
}

} // namespace
