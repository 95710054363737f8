// The integer and text exports of handles and of the engine, used as a host uses them (the library loaded with
// dlopen, every export bound by name).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/exports/exports.h"
#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::dllErrorContent;
using apitest::EngineExports;
using apitest::ShownDialog;

namespace {

// Building a string from a null pointer is undefined, so null becomes a visible marker. That also
// keeps a null answer apart from an empty one in the comparisons, and the result is a copy that
// does not depend on the engine's memory.
std::u16string text(const char16_t *value) { return value ? std::u16string(value) : u"(null)"; }

// Each test gets three new handles, for a configuration, a job and a result, and calls the exports
// through api. Failures show up twice, as a return code and as a dialog that dialogs collects, and
// the two helpers check the second part. freeHandle(0, 1) runs before and after each test, so the
// handles are not released one by one.
class ValueExports : public testing::Test {
protected:
  void SetUp() override {
    // The exports are bound by name, so a name that was not found leaves a null pointer; stopping
    // here is better than crashing in the middle of a test.
    ASSERT_NE(api.getString9, nullptr);
    ASSERT_NE(api.batchWizard, nullptr);
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    configuration = api.getNewHandle(0x21);
    job = api.getNewHandle(2);
    result = api.getNewHandle(4);
    ASSERT_GE(result, 0);
    // Dialogs from the setup are dropped, so the first check in a test sees only what that test
    // caused.
    dialogs.take();
  }
  void TearDown() override { api.freeHandle(0, 1); }

  // The one dialog shown since the last call: an export failure at location with text.
  void expectError(const std::u16string &location, const std::u16string &reason) {
    // take() also empties the collection, so each dialog is checked once. A failing ASSERT here
    // leaves only this helper, and the calling test goes on.
    std::vector<ShownDialog> shown = dialogs.take();
    ASSERT_EQ(shown.size(), 1u) << apitest::utf8(location);
    EXPECT_EQ(shown[0].title, u"Brindle: Error");
    EXPECT_EQ(shown[0].content, dllErrorContent(location, reason));
  }
  // This covers the whole stretch since the last take(), so one call at the end of a test vouches
  // for the silence of the calls before it.
  void expectNoDialog() { EXPECT_TRUE(dialogs.take().empty()); }

  EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  int64_t job = -1;
  int64_t result = -1;
};

// These are the same texts that QNBError gives for its reasons 1, 3 and 5.
const std::u16string badHandle = u"bad handle";
const std::u16string badIdentifier = u"bad value identifier parameter passed to function";
const std::u16string nullPointer = u"value pointer is nullptr";

// --- integers ----------------------------------------------------------------------------------------------------

TEST_F(ValueExports, IntegerFailuresAreReportedWithTheirFamilysCodes) {
  // The codes follow a pattern: -2 for a bad handle, then -3, -4 and -5 for an identifier that a
  // configuration, a job or a result does not accept. Lower codes depend on the function; a null
  // out pointer, for example, is -6 in getInteger, -7 in getInteger4 and -8 in getInteger2 and
  // getInteger7.
  struct Case {
    const char *what;
    // The call is stored and made later in the loop. The lambdas capture by reference, so out and
    // out32 have to be declared before the table and outlive it.
    std::function<int64_t()> call;
    int64_t code;
    std::u16string location;
    std::u16string reason;
  };
  int64_t out = 0;
  int32_t out32 = 0;
  // The location is the name the library reports, and it is not uniform: getInteger4 appears as
  // QNBGetInteger4W, setInteger4 without the W. Whether an identifier is accepted depends on the
  // direction too, as 5002 can be set on a job but not read.
  const std::vector<Case> cases = {
      {"get, null out", [&] { return api.getInteger(job, 5001, nullptr); }, -6, u"QNBGetInteger", nullPointer},
      {"get, bad handle", [&] { return api.getInteger(99, 5001, &out); }, -2, u"QNBGetInteger", badHandle},
      {"get, configuration", [&] { return api.getInteger(configuration, 5001, &out); }, -3, u"QNBGetInteger",
       badIdentifier},
      {"get, job", [&] { return api.getInteger(job, 4000, &out); }, -4, u"QNBGetInteger", badIdentifier},
      {"get, job set-only", [&] { return api.getInteger(job, 5002, &out); }, -4, u"QNBGetInteger", badIdentifier},
      {"get, result", [&] { return api.getInteger(result, 6005, &out); }, -5, u"QNBGetInteger", badIdentifier},
      {"set, bad handle", [&] { return api.setInteger(-1, 5001, 1); }, -2, u"QNBSetInteger", badHandle},
      {"set, configuration", [&] { return api.setInteger(configuration, 4003, 1); }, -3, u"QNBSetInteger",
       badIdentifier},
      {"set, job", [&] { return api.setInteger(job, 5006, 1); }, -4, u"QNBSetInteger", badIdentifier},
      {"set, result", [&] { return api.setInteger(result, 6000, 1); }, -5, u"QNBSetInteger", badIdentifier},
      {"get2, null out", [&] { return api.getInteger2(result, 15000, 1, nullptr); }, -8, u"QNBGetInteger2",
       nullPointer},
      {"get2, bad handle", [&] { return api.getInteger2(99, 15000, 1, &out); }, -2, u"QNBGetInteger2", badHandle},
      {"get2, configuration", [&] { return api.getInteger2(configuration, 15000, 1, &out); }, -3, u"QNBGetInteger2",
       badIdentifier},
      {"get2, job", [&] { return api.getInteger2(job, 13000, 1, &out); }, -4, u"QNBGetInteger2", badIdentifier},
      {"get2, result", [&] { return api.getInteger2(result, 15019, 1, &out); }, -5, u"QNBGetInteger2",
       badIdentifier},
      {"get2, tag count", [&] { return api.getInteger2(result, 15006, 0, &out); }, -6, u"QNBGetInteger2",
       u"bad index for QNBRESULTTAGCOUNTCLOSE, QNBRESULTTAGCOUNTOPEN, or QNBRESULTTAGCOUNTUSED"},
      {"get2, value count", [&] { return api.getInteger2(result, 15008, 0, &out); }, -7, u"QNBGetInteger2",
       u"could not get value count"},
      {"set2, bad handle", [&] { return api.setInteger2(99, 15001, 1, 1); }, -2, u"QNBSetInteger2", badHandle},
      {"set2, configuration", [&] { return api.setInteger2(configuration, 13002, 1, 1); }, -3, u"QNBSetInteger2",
       badIdentifier},
      {"set2, job", [&] { return api.setInteger2(job, 13000, 1, 1); }, -4, u"QNBSetInteger2", badIdentifier},
      {"set2, result", [&] { return api.setInteger2(result, 15000, 1, 1); }, -5, u"QNBSetInteger2", badIdentifier},
      {"get4, null out", [&] { return api.getInteger4(configuration, 21011, u"x", nullptr); }, -7, u"QNBGetInteger4W",
       nullPointer},
      {"get4, bad handle", [&] { return api.getInteger4(99, 21011, u"x", &out); }, -2, u"QNBGetInteger4W", badHandle},
      {"get4, configuration", [&] { return api.getInteger4(configuration, 21016, u"x", &out); }, -3,
       u"QNBGetInteger4W", badIdentifier},
      {"get4, job", [&] { return api.getInteger4(job, 21011, u"x", &out); }, -4, u"QNBGetInteger4W", badIdentifier},
      {"get4, result", [&] { return api.getInteger4(result, 21011, u"x", &out); }, -5, u"QNBGetInteger4W",
       badIdentifier},
      {"get4, symbols", [&] { return api.getInteger4(result, 23000, u"x", &out); }, -6, u"QNBGetInteger4W",
       u"could not get symbol index"},
      {"set4, bad handle", [&] { return api.setInteger4(99, 21004, u"x", 1); }, -2, u"QNBSetInteger4", badHandle},
      {"set4, configuration", [&] { return api.setInteger4(configuration, 21005, u"x", 1); }, -3, u"QNBSetInteger4",
       badIdentifier},
      {"set4, job", [&] { return api.setInteger4(job, 21004, u"x", 1); }, -4, u"QNBSetInteger4", badIdentifier},
      {"set4, result", [&] { return api.setInteger4(result, 23000, u"x", 1); }, -5, u"QNBSetInteger4",
       badIdentifier},
      {"get7, null out", [&] { return api.getInteger7(result, 45000, 0, 0, nullptr); }, -8, u"QNBGetInteger7",
       nullPointer},
      {"get7, bad handle", [&] { return api.getInteger7(99, 45000, 0, 0, &out32); }, -2, u"QNBGetInteger7",
       badHandle},
      {"get7, configuration", [&] { return api.getInteger7(configuration, 45000, 0, 0, &out32); }, -3,
       u"QNBGetInteger7", badIdentifier},
      {"get7, job", [&] { return api.getInteger7(job, 45000, 0, 0, &out32); }, -4, u"QNBGetInteger7", badIdentifier},
      {"get7, result", [&] { return api.getInteger7(result, 45001, 0, 0, &out32); }, -5, u"QNBGetInteger7",
       badIdentifier},
  };
  // Code and dialog are checked row by row. A call that shows no dialog, or two, fails in its own
  // row and does not disturb the next one.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), c.code);
    expectError(c.location, c.reason);
  }
  // Without symbols 45000 shows its failure with code 0 and answers 0 with the value left at -1.
  out32 = 7;
  EXPECT_EQ(api.getInteger7(result, 45000, 0, 0, &out32), 0);
  EXPECT_EQ(out32, -1);
  expectError(u"QNBGetInteger7", u"could not get symbol value");
}

// The plain getters return a status and store the value through the pointer. The EZ forms have one
// channel for both, so a negative answer can be a value or a code: 5001 on a new job gives -1
// without a dialog, and 4000 gives -4 with one.
TEST_F(ValueExports, GettersStoreMinusOneFirstAndTheEasyFormsReturnTheValueOrTheCode) {
  // 1234 is put back before each call, so a -1 found afterwards was written by that call.
  int64_t out = 1234;
  EXPECT_EQ(api.getInteger(result, 6009, &out), 0); // nothing to report without an engine
  EXPECT_EQ(out, -1);
  out = 1234;
  // Even a bad handle leaves -1 in out, so a caller never reads its old value after this failure.
  EXPECT_EQ(api.getInteger(99, 6009, &out), -2);
  EXPECT_EQ(out, -1);
  out = 1234;
  EXPECT_EQ(api.getInteger2(result, 15001, 0, &out), 0); // message numbers start at 1
  EXPECT_EQ(out, -1);
  out = 1234;
  EXPECT_EQ(api.getInteger4(configuration, 21011, u"no such mode", &out), 0);
  EXPECT_EQ(out, -1);
  // The bad handle above showed a dialog; it is removed so that the count at the end covers the EZ
  // calls alone.
  dialogs.take();

  EXPECT_EQ(api.getIntegerEZ(job, 5007), 1024);
  EXPECT_EQ(api.getIntegerEZ(job, 5001), -1); // not set
  EXPECT_EQ(api.getIntegerEZ(job, 4000), -4);
  EXPECT_EQ(api.getInteger2EZ(result, 15000, 5), -1);
  EXPECT_EQ(api.getInteger2EZ(job, 15000, 5), -4);
  // Here 0 is a real answer, the mode that the name stands for; an unknown name gave -1 above.
  EXPECT_EQ(api.getInteger4EZ(configuration, 21011, u"Full"), 0);
  EXPECT_EQ(api.getInteger7EZ(job, 45000, 0, 0), -4);
  // The three dialogs belong to the three answers of -4. The answers -1, 0 and 1024 were given
  // silently.
  EXPECT_EQ(dialogs.take().size(), 3u);
}

TEST_F(ValueExports, JobIntegers) {
  // Every job value reads back what was set, and a new job holds its defaults.
  struct Case {
    int32_t id;
    int64_t initial;
    int32_t value;
  };
  // The rows share one job, and each initial value is read after the earlier rows have written
  // theirs. A setter that spills into another row's value would therefore show up as a changed
  // default further down.
  for (const Case &c : std::vector<Case>{{5000, 2, 1}, {5001, -1, 6}, {5004, -1, 3}, {5005, 0, 0x42},
                                         {5007, 1024, 7}, {5010, 0, 4}, {5011, 0, 11}, {5012, 0, 0x30},
                                         {5014, 0, 14}, {5015, 0, 0x80}, {5016, 0, 16}, {5017, -1, 0}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(api.getIntegerEZ(job, c.id), c.initial);
    EXPECT_EQ(api.setInteger(job, c.id, c.value), 0);
    EXPECT_EQ(api.getIntegerEZ(job, c.id), c.value);
  }
  expectNoDialog();
}

TEST_F(ValueExports, JobIntegersWithSideEffects) {
  // 5008: the Unicode code pages set flag 0x800000 of word 2000, the others clear it.
  EXPECT_EQ(api.setInteger(job, 5008, 65001), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5008), 65001);
  EXPECT_EQ(api.getIntegerEZ(job, 5005) & 0x800000, 0x800000);
  EXPECT_EQ(api.setInteger(job, 5008, 1252), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5005) & 0x800000, 0);

  // 5013: one of the low three bits of word 2003, the lowest the value holds.
  struct Case {
    int32_t value;
    int64_t lowBits;
  };
  // 0x107 has the low three bits set plus one higher bit. Setting 5013 to 6, binary 110, keeps
  // only its lowest bit, so the word becomes 0x102; 5 gives 0x101, 4 gives 0x104, and 0 clears the
  // three bits and leaves 0x100.
  for (const Case &c : std::vector<Case>{{6, 2}, {5, 1}, {4, 4}, {0, 0}}) {
    // The word is refilled for each row, since the previous row has already reduced its low bits.
    api.setInteger(job, 5012, 0x107);
    EXPECT_EQ(api.setInteger(job, 5013, c.value), 0);
    EXPECT_EQ(api.getIntegerEZ(job, 5012), 0x100 | c.lowBits) << c.value;
  }
  api.setInteger(job, 5012, 0);
  // 8 lies outside the low three bits and still reaches the word, which goes from 0 to 8.
  api.setInteger(job, 5013, 8);
  EXPECT_EQ(api.getIntegerEZ(job, 5012), 8);

  // 5003 with 0 empties the document; 5006 counts its lines.
  api.setString(job, 8002, u"one\ntwo");
  api.setString(job, 8002, u"three");
  // The text with a line break counts as two lines and the second call adds a third, so the last
  // line has index 2.
  EXPECT_EQ(api.getIntegerEZ(job, 5006), 3);
  EXPECT_EQ(text(api.getString2(job, 10000, 2)), u"three");
  // A value of 1 leaves the three lines alone; only the 0 below empties the document.
  EXPECT_EQ(api.setInteger(job, 5003, 1), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5006), 3);
  EXPECT_EQ(api.setInteger(job, 5003, 0), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5006), 0);
  expectNoDialog();
}

TEST_F(ValueExports, ConfigurationIntegersGoThroughTheOptionTable) {
  // The return value is 0 for an ignored number as well, so a caller that needs to know must read
  // the option back. 9999 is still accepted, 10000 is not.
  EXPECT_EQ(api.setInteger(configuration, 4001, 10000), 0); // out of range: ignored
  EXPECT_EQ(api.getIntegerEZ(configuration, 4001), 20);
  EXPECT_EQ(api.setInteger(configuration, 4001, 9999), 0);
  EXPECT_EQ(api.getIntegerEZ(configuration, 4001), 9999);
  EXPECT_EQ(api.getIntegerEZ(configuration, 4005), -1); // no configuration loaded
  // Without a loaded configuration the identifiers do not agree on one answer: this one gives 0
  // where its neighbours give -1.
  EXPECT_EQ(api.getIntegerEZ(configuration, 4008), 0);
  EXPECT_EQ(api.getIntegerEZ(configuration, 4014), -1);
  EXPECT_EQ(api.setInteger(configuration, 4004, 5), 0);
  EXPECT_EQ(api.setInteger(configuration, 4016, 0), 0); // makes the link-check run context
  expectNoDialog();
}

TEST_F(ValueExports, ResultIntegersWithoutARun) {
  struct Case {
    int32_t id;
    int64_t value;
  };
  // 6025 answers with its own number as long as there is no message list, which is why setting it
  // to 80 below returns 0 and changes nothing.
  for (const Case &c : std::vector<Case>{{6000, 0}, {6001, 0}, {6002, 0}, {6003, 0}, {6004, 0}, {6006, 0},
                                         {6014, 0}, {6016, 0}, {6018, 0}, {6022, 0}, {6025, 6025}})
    EXPECT_EQ(api.getIntegerEZ(result, c.id), c.value) << c.id;
  EXPECT_EQ(api.setInteger(result, 6005, 1), 0);
  EXPECT_EQ(api.setInteger(result, 6025, 80), 0); // no message list: nothing to store
  EXPECT_EQ(api.getIntegerEZ(result, 6025), 6025);

  // Result lines set through 9000 and 9001; 6015 reduces blank runs, 6017 decodes references.
  api.setString(result, 9000, u"a &amp; b");
  api.setString(result, 9000, u"");
  api.setString(result, 9000, u"  ");
  api.setString(result, 9001, u"open ");
  api.setString(result, 9000, u"continued");
  EXPECT_EQ(api.getIntegerEZ(result, 6002), 4);
  EXPECT_EQ(text(api.getString2(result, 12000, 3)), u"open continued");
  EXPECT_EQ(api.setInteger(result, 6015, 1), 0);
  // The empty line and the blank one after it now count as one, so four lines become three and
  // index 3 no longer exists.
  EXPECT_EQ(api.getIntegerEZ(result, 6002), 3);
  EXPECT_EQ(api.setInteger(result, 6017, 1), 0);
  // The reference is decoded when the line is read: the text was stored before 6017 was switched
  // on.
  EXPECT_EQ(text(api.getString2(result, 12000, 0)), u"a & b");
  EXPECT_EQ(api.getString2(result, 12000, 3), nullptr); // a bad index: null, no report
  EXPECT_EQ(api.getInteger2EZ(result, 15016, 0), -1);   // no counters before a run: the range check fails
  dialogs.take();
}

// Without a filter document the queries fall back to fixed answers, 5 for 13000 and 1 for the
// others, whichever message is asked for. The setters report success although nothing is kept.
TEST_F(ValueExports, MessageFiltersWithoutAFilterDocument) {
  EXPECT_EQ(api.getInteger2EZ(configuration, 13000, 0), 5);
  EXPECT_EQ(api.getInteger2EZ(configuration, 13000, 123), 5);
  EXPECT_EQ(api.getInteger2EZ(configuration, 13001, 123), 1);
  EXPECT_EQ(api.getInteger2EZ(configuration, 13002, 123), 1);
  EXPECT_EQ(api.setInteger2(configuration, 13000, 123, 2), 0); // no document to write into
  EXPECT_EQ(api.getInteger4EZ(configuration, 21004, nullptr), 1);
  EXPECT_EQ(api.setInteger4(configuration, 21004, u"text", 0), 0);
  // Both this short name and the longer text below stand for mode 0.
  EXPECT_EQ(api.getInteger4EZ(configuration, 21011, u"All"), 0);
  EXPECT_EQ(api.getInteger4EZ(configuration, 21011, u"full (all message types)"), 0);
  expectNoDialog();
}

TEST_F(ValueExports, TextKeyedQueriesOfTheLoadedConfiguration) {
  const std::string file = testenv::freshDir("value_exports_configuration") + "/brindle.cfg";
  // The order matters: the file has to exist before its path is handed over through 7010, and the
  // path has to be set before configuration() loads it.
  apitest::writeConfigurationFile(file, true); // tag "p"
  ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(file).c_str()), 0);
  ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  // 21003 and 21007 both look at the loaded configuration but at different built-in lists: "loc"
  // is known to 21003 only and "span" to 21007 only. "p" satisfies both because the written
  // configuration contains it.
  const struct {
    int32_t id;
    const char16_t *text;
    int64_t answer;
  } rows[] = {
      {21007, u"p", 1},          // a tag of the configuration, ignoring case
      {21007, u"P", 1},
      {21007, u"nosuchtag", 0},  // neither the configuration's nor a built-in one
      {21007, u"span", 1},       // elements of the built-in lists: HTML
      {21007, u"Section", 1},
      {21007, u"acronym", 1},    // and XHTML 1.1
      {21007, u"loc", 0},
      {21007, u"", 0},
      {21007, nullptr, 0},
      {21003, u"p", 1},          // an element of the configuration, ignoring case
      {21003, u"P", 1},
      {21003, u"nosuchtag", 0},
      {21003, u"loc", 1},        // the built-in elements that have an end tag
      {21003, u"URL", 1},
      {21003, u"span", 0},
      {21003, u"", 0},
      {21000, u"text/html", 1},  // media types that can be checked: text, script and "+xml" types
      {21000, u"text/plain", 1},
      {21000, u"application/json", 1},
      {21000, u"application/javascript", 1},
      {21000, u"application/rss+xml", 1},
      {21000, u"application/pdf", 0},
      {21000, u"image/png", 0},
      {21000, u"", 0},
      {21000, nullptr, 0},
      {21001, u"TEXT/JAVASCRIPT", 1}, // script types
      {21001, u"text/css", 0},
      {21002, u"Text/CSS", 1},        // style sheet types
      {21002, u"text/html", 0},
      {21005, u"Font-Size", 1},       // CSS property names, ignoring case
      {21005, u"-webkit-appearance", 0},
      {21005, u"fill", 0},            // known but not taken as a property name
      {21005, u"", 0},
      {21005, nullptr, 0},
      {21006, u"-webkit-appearance", 1}, // the same after a vendor prefix
      {21006, u"-moz-fill", 0},
      {21006, u"nosuchproperty", 0},
      {21008, u"-moz-fill", 1},       // a known name that is refused
      {21008, u"fill", 1},
      {21008, u"color", 0},
  };
  for (const auto &row : rows) {
    // The trace names the failing row. A null text is replaced here, since it can't be turned into
    // a string.
    SCOPED_TRACE(testing::Message() << row.id << " " << apitest::utf8(row.text ? row.text : u"(null)"));
    // -5 is neither an answer in the table nor the -1 the getters store first, so a value left
    // untouched is noticed.
    int64_t out = -5;
    // The status is 0 in each row, also for null and unknown names; "no" is an answer in out and
    // not a failure.
    EXPECT_EQ(api.getInteger4(configuration, row.id, row.text, &out), 0);
    EXPECT_EQ(out, row.answer);
  }
  expectNoDialog();
}

// The name queries of the default configuration, and the font family names of the engine.
TEST_F(ValueExports, NameQueriesOfTheDefaultConfiguration) {
  ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(BRD_DEFAULT_CONFIGURATION).c_str()), 0);
  ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  // For 21014 the leading "@" is optional, but the name has to end where it is matched: "media
  // screen" passes, "mediax" does not, and "@" alone holds no name. For 21015 a suffix after a
  // colon is allowed, as in "hx-on:click", while the bare prefix "data-" is not enough.
  const struct {
    int32_t id;
    const char16_t *text;
    int64_t answer;
  } rows[] = {
      {21012, u"aria-label", 1},            // ARIA attribute names
      {21012, u"aria-activedescendant", 1},
      {21012, u"aria-foo", 0},
      {21012, nullptr, 0},
      {21013, u"strlen", 1},                // PHP functions and language constructs, ignoring case
      {21013, u"StrLen", 1},
      {21013, u"nosuchfunction", 0},
      {21014, u"@media", 1},                // a text that begins with an at-rule name
      {21014, u"media screen", 1},
      {21014, u"bottom-left-corner", 1},
      {21014, u"mediax", 0},
      {21014, u"@", 0},
      {21014, nullptr, 0},
      {21015, u"hx-get", 1},                // htmx attributes, also behind "data-"
      {21015, u"hx-boost", 1},
      {21015, u"data-hx-boost", 1},
      {21015, u"hx-on:click", 1},
      {21015, u"hx-nothing", 0},
      {21015, u"data-", 0},
      {21003, u"p", 1},                     // the configuration's elements and the built-in lists together
      {21003, u"LI", 1},                    // an optional end tag
      {21003, u"br", 0},                    // elements without an end tag
      {21003, u"img", 0},
      {21003, u"nosuchtag", 0},
      {21003, u"loc", 1},
      {21007, u"div", 1},
      {21007, u"urlset", 0},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(testing::Message() << row.id << " " << apitest::utf8(row.text ? row.text : u"(null)"));
    int64_t out = -5;
    EXPECT_EQ(api.getInteger4(configuration, row.id, row.text, &out), 0);
    EXPECT_EQ(out, row.answer);
  }
  // Case does not matter, and a family name followed by style words is still recognized. An empty
  // or null name is simply unknown.
  const struct {
    const char16_t *name;
    int64_t known;
  } fonts[] = {{u"Arial", 1}, {u"Times New Roman", 1}, {u"times new roman", 1}, {u"Georgia Bold Italic", 1},
               {u"No Such Family", 0}, {u"", 0}};
  // This query takes no handle; it asks the engine and not a configuration.
  for (const auto &font : fonts) EXPECT_EQ(api.getInteger5EZW(25011, font.name), font.known) << apitest::utf8(font.name);
  EXPECT_EQ(api.getInteger5EZW(25011, nullptr), 0);
  expectNoDialog();
}

// --- texts -------------------------------------------------------------------------------------------------------

TEST_F(ValueExports, TextSetterFailures) {
  struct Case {
    const char *what;
    std::function<int64_t()> call;
    int64_t code;
    std::u16string location;
    std::u16string reason;
  };
  // Setters with a handle use the codes -2 to -5 as the integer exports do. Those without one have
  // their own: an unknown identifier is -2 in setString3 and setString7 but -3 in setPointer, and
  // in setString7 -3 means that no link has the given index.
  const std::vector<Case> cases = {
      {"set, bad handle", [&] { return api.setString(99, 8000, u"x"); }, -2, u"QNBSetString", badHandle},
      {"set, configuration", [&] { return api.setString(configuration, 7001, u"x"); }, -3, u"QNBSetString",
       badIdentifier},
      {"set, job", [&] { return api.setString(job, 8003, u"x"); }, -4, u"QNBSetString", badIdentifier},
      {"set, result", [&] { return api.setString(result, 9005, u"x"); }, -5, u"QNBSetString", badIdentifier},
      {"set2, bad handle", [&] { return api.setString2(99, 10001, 0, u"x"); }, -2, u"QNBSetString2", badHandle},
      {"set2, configuration", [&] { return api.setString2(configuration, 11000, 0, u"x"); }, -3, u"QNBSetString2",
       badIdentifier},
      {"set2, job", [&] { return api.setString2(job, 10000, 0, u"x"); }, -4, u"QNBSetString2", badIdentifier},
      {"set2, result", [&] { return api.setString2(result, 12000, 0, u"x"); }, -5, u"QNBSetString2", badIdentifier},
      {"set3, unknown", [&] { return api.setString3(17000, u"x"); }, -2, u"QNBSetString3W", badIdentifier},
      {"set3, refused", [&] { return api.setString3(17013, u"x"); }, -2, u"QNBSetString3W", badIdentifier},
      {"set7, unknown", [&] { return api.setString7(28006, 0, u"x"); }, -2, u"QNBSetString7W", badIdentifier},
      {"set7, no link", [&] { return api.setString7(28000, 0, u"x"); }, -3, u"QNBSetString7W",
       u"failed to set link username"},
      {"set7, no link", [&] { return api.setString7(28003, 5, u"x"); }, -3, u"QNBSetString7W",
       u"failed to set link accept-language"},
      {"set8, bad handle", [&] { return api.setString8(99, 37000, u"a", u"x"); }, -2, u"QNBSetString8W", badHandle},
      {"set8, configuration", [&] { return api.setString8(configuration, 37000, u"a", u"x"); }, -3,
       u"QNBSetString8W", badIdentifier},
      {"set8, job", [&] { return api.setString8(job, 37001, u"a", u"x"); }, -4, u"QNBSetString8W", badIdentifier},
      {"set8, result", [&] { return api.setString8(result, 37000, u"a", u"x"); }, -5, u"QNBSetString8W",
       badIdentifier},
      {"pointer", [&] { return api.setPointer(30005, nullptr); }, -3, u"QNBSetPointer", badIdentifier},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), c.code);
    expectError(c.location, c.reason);
  }
  // The same identifier and index failed with -3 for the text "x" above, so a null text is
  // accepted before the link is looked up.
  EXPECT_EQ(api.setString7(28000, 0, nullptr), 0); // a null text changes nothing
  // Reading and writing a document line use different identifiers, 10000 and 10001. The bad index
  // shows no dialog, so the -1 is the only sign the caller gets.
  EXPECT_EQ(api.setString2(job, 10001, 0, u"x"), -1); // no such line: no report
  expectNoDialog();
}

// A text getter has no room for a code, so failures of any kind come back as null and the reason
// is found only in the dialog.
TEST_F(ValueExports, TextGettersReturnNullOnFailure) {
  struct Case {
    const char *what;
    std::function<const char16_t *()> call;
    std::u16string location;
    std::u16string reason;
  };
  const std::vector<Case> cases = {
      {"get, bad handle", [&] { return api.getString(99, 8000); }, u"QNBGetStringW", badHandle},
      {"get, configuration", [&] { return api.getString(configuration, 8000); }, u"QNBGetStringW", badIdentifier},
      {"get, job", [&] { return api.getString(job, 8002); }, u"QNBGetStringW", badIdentifier},
      {"get, result", [&] { return api.getString(result, 9000); }, u"QNBGetStringW", badIdentifier},
      {"get2, bad handle", [&] { return api.getString2(99, 10000, 0); }, u"QNBGetString2W", badHandle},
      {"get2, job", [&] { return api.getString2(job, 10001, 0); }, u"QNBGetString2W", badIdentifier},
      {"get2, tag name", [&] { return api.getString2(result, 12003, 0); }, u"QNBGetString2W",
       u"bad index for QNBRESULTTAGCOUNTTAGNAME"},
      {"get3", [&] { return api.getString3(17016); }, u"QNBGetString3W", badIdentifier},
      {"get4, job", [&] { return api.getString4(job, 20000, 0, -1); }, u"QNBGetString4W", badIdentifier},
      {"get4, no symbols", [&] { return api.getString4(result, 20000, 0, -1); }, u"QNBGetString4W",
       u"could not get symbol value"},
      {"get5", [&] { return api.getString5(24017, u"x"); }, u"QNBGetString5W", badIdentifier},
      {"get6", [&] { return api.getString6(27004, 1); }, u"QNBGetString6W", badIdentifier},
      {"get6, message type", [&] { return api.getString6(27000, 6); }, u"QNBGetString6W",
       u"bad arg (message type) for QNBMSGTYPESTRING; arg is 6"},
      {"get8, job", [&] { return api.getString8(job, 42001, u"x"); }, u"QNBGetString8W", badIdentifier},
      {"get8, result", [&] { return api.getString8(result, 42002, u"x"); }, u"QNBGetString8W", badIdentifier},
      {"get9, bad handle", [&] { return api.getString9(-3, 49000, 1, u"%msgtext%"); }, u"QNBGetString9W", badHandle},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), nullptr);
    expectError(c.location, c.reason);
  }
  // Failures without a report: a bad index, a missing file name, 24009.
  EXPECT_EQ(api.getString2(job, 10000, 0), nullptr);
  EXPECT_EQ(api.getString(job, 8003), nullptr);
  EXPECT_EQ(api.getString5(24009, u"x"), nullptr);
  EXPECT_EQ(api.getString5(24012, u"notacolour"), nullptr);
  // The colour name is matched without regard to case and answered as six hex digits without a
  // "#".
  EXPECT_EQ(text(api.getString5(24012, u"RebeccaPurple")), u"663399");
  // An unknown message gives an empty text and not null, unlike the bad handle in the table.
  EXPECT_EQ(text(api.getString9(result, 49000, 1, u"%msgtext%")), u""); // no such message
  expectNoDialog();
}

TEST_F(ValueExports, JobTexts) {
  EXPECT_EQ(api.setString(job, 8000, u"/docs/index.html.en"), 0);
  EXPECT_EQ(text(api.getString(job, 8000)), u"/docs/index.html.en");
  // The suffix is whatever follows the last dot, here "en".
  EXPECT_EQ(text(api.getString(job, 8003)), u"en");
  EXPECT_EQ(api.getIntegerEZ(job, 5010), 1); // the language suffix is passed over for the class
  EXPECT_EQ(api.setString(job, 8000, u"/docs.v2/readme"), 0);
  // The last dot is searched in the whole path, not just in the file name, so a dot in a directory
  // name counts: "/docs.v2/readme" gives "v2/readme".
  EXPECT_EQ(text(api.getString(job, 8003)), u"v2/readme"); // the cache went with the old name
  EXPECT_EQ(api.getIntegerEZ(job, 5010), 10);
  api.setString(job, 8000, u"notes.txt");
  EXPECT_EQ(api.getIntegerEZ(job, 5010), -1);

  // The return value tells whether a name was given, not whether it is known: an empty text
  // returns 0 and keeps the code page, while an unknown charset also returns 1 and selects 65001.
  EXPECT_EQ(api.setString(job, 8006, u"iso-8859-1"), 1);
  EXPECT_EQ(api.getIntegerEZ(job, 5008), 28591);
  EXPECT_EQ(api.setString(job, 8006, u""), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5008), 28591);
  EXPECT_EQ(api.setString(job, 8006, u"no-such-charset"), 1);
  EXPECT_EQ(api.getIntegerEZ(job, 5008), 65001);

  EXPECT_EQ(text(api.getString(job, 8010)), u"notes.txt");
  api.setString(job, 8004, u"pasted text");
  // While a file name is set, 8010 answers with it. Once the name is emptied, the text stored
  // through 8004 takes its place, so that text has to be there already.
  api.setString(job, 8000, u"");
  EXPECT_EQ(text(api.getString(job, 8010)), u"pasted text");
  api.setString(job, 8008, u"abc");
  // The missing semicolon at the end is supplied by the engine.
  EXPECT_EQ(text(api.getString(job, 8008)), u"abc;");
  EXPECT_EQ(text(api.getString(job, 8011)), u"(default)");
  EXPECT_EQ(text(api.getString(job, 8007)), u"");
  // Null until set, unlike 8007 and 8011 above, which answer with a text on their own.
  EXPECT_EQ(api.getString(job, 8012), nullptr);
  api.setString(job, 8012, u"%msgtext%");
  EXPECT_EQ(text(api.getString(job, 8012)), u"%msgtext%");

  // Document lines: added, replaced, read.
  api.setString(job, 8002, u"first");
  // Index 0 exists only because of the line added just before; the call replaces it and adds none.
  EXPECT_EQ(api.setString2(job, 10001, 0, u"replaced"), 0);
  EXPECT_EQ(text(api.getString2(job, 10000, 0)), u"replaced");

  // Job variables; the header charset marks a Unicode document.
  api.setInteger(job, 5008, 1252);
  EXPECT_EQ(api.setString8(job, 37000, u"httpheadercharset", u"ISO-8859-1"), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5005) & 0x800000, 0);
  EXPECT_EQ(api.setString8(job, 37000, u"HTTPHeaderCharset", u"UTF-16LE"), 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5005) & 0x800000, 0x800000);
  expectNoDialog();
}

TEST_F(ValueExports, ConfigurationTexts) {
  EXPECT_EQ(api.setString(configuration, 7009, u"45"), 0);
  EXPECT_EQ(text(api.getString(configuration, 7009)), u"45");
  EXPECT_EQ(api.setString(configuration, 7002, u"proxy.example"), 0);
  EXPECT_EQ(text(api.getString(configuration, 7002)), u"proxy.example");
  EXPECT_EQ(text(api.getString(configuration, 7051)), u"Default");
  EXPECT_EQ(api.setString(configuration, 7051, u"x"), 0);
  // A failed import is the positive code 1, so a test for negative values alone would miss it.
  EXPECT_EQ(api.setString(configuration, 7115, u"/no/such/options.xml"), 1); // the import failed
  // Whatever the import showed is dropped here and not checked.
  dialogs.take();
  EXPECT_EQ(api.getString2(configuration, 11000, 0), nullptr); // no configuration loaded
  expectNoDialog();
}

TEST_F(ValueExports, AnOptionsFileImportedByTextNeverSwitchesOnTheDestructiveFunctions) {
  // The editor hands an options file named by another program to this text: it is outside input.
  const std::string file = testenv::freshDir("value_exports_veo") + "/handed.veo";
  // The file mixes one ordinary option, the timeout, with two that must not be taken from an
  // import: the security flags and the program used as output viewer.
  testenv::writeFile(file, "<?xml version=\"1.0\"?>\n<qnbvalengineoptionsexport versionexport=\"26.0200\">"
                           "<general ufsecurityflags=\"1\" outputviewer=\"/bin/sh\"/><jshint timeout=\"17\"/>"
                           "</qnbvalengineoptionsexport>\n");
  // The viewer is read beforehand because the test does not assume its value; text() copies it, so
  // the later comparison does not depend on the engine's buffer.
  const std::u16string viewer = text(api.getString(configuration, 7005));
  ASSERT_EQ(api.setString(configuration, 7114, u16::fromUtf8(file).c_str()), 0);
  // Without this check the two below would also pass if the file had not been read at all.
  EXPECT_EQ(api.getIntegerEZ(configuration, 4019), 17) << "the ordinary options are imported";
  EXPECT_EQ(api.getFlag(configuration, 1038, 0x1), 0);
  EXPECT_EQ(text(api.getString(configuration, 7005)), viewer);
  expectNoDialog();
}

TEST_F(ValueExports, EngineTextsAndNames) {
  EXPECT_EQ(text(api.getString3(17000)), u"26.0200");
  EXPECT_EQ(text(api.getString3(17001)), u"2026");
  EXPECT_EQ(api.setString3(17006, u"9.1"), 0);
  EXPECT_EQ(api.setString3(17007, u"beta"), 0);
  EXPECT_EQ(text(api.getString3(17006)), u"9.1");
  EXPECT_EQ(text(api.getString3(17007)), u"beta");
  const std::u16string note = text(api.getString3(17013));
  const std::u16string oneLine = text(api.getString3(17014));
  EXPECT_NE(note.find(u'\n'), std::u16string::npos);
  EXPECT_EQ(oneLine.find(u'\n'), std::u16string::npos);
  // The one-line form has the same length, so line breaks are replaced one for one and not
  // removed.
  EXPECT_EQ(oneLine.size(), note.size());
  EXPECT_EQ(text(api.getString3(17015)), u"Professional");
  EXPECT_EQ(api.setString3(17002, u""), 0); // an empty link adds nothing
  // This link is the one that 24000 finds further down; without it that query would return null.
  EXPECT_EQ(api.setString3(17008, u"http://example.test/"), 0);

  EXPECT_EQ(text(api.getString6(27002, 7)), u"Check Links in Link Cache");
  EXPECT_EQ(text(api.getString6(27002, 20)), u"Check robots.txt");
  // 20 still has a name and 21 has none. Numbers outside the range get a fixed text, not null and
  // not a dialog, whereas 27000 reports a bad message type.
  EXPECT_EQ(text(api.getString6(27002, 21)), u"(not available or unknown jobtype)");
  EXPECT_EQ(text(api.getString6(27002, 0)), u"(not available or unknown jobtype)");
  EXPECT_EQ(text(api.getString6(27000, 5)), u"Default");
  // One argument can carry several labels: 3 gives two of them side by side and 0 gives an empty
  // text.
  EXPECT_EQ(text(api.getString6(27001, 3)), u"[CSS][ACCESSIBILITY]");
  EXPECT_EQ(text(api.getString6(27001, 0)), u"");

  EXPECT_EQ(text(api.getString5(24005, u"a&lt;b&amp;c")), u"a<b&c");
  EXPECT_EQ(text(api.getString5(24006, u"/var/www/x.html")), u"/var/www/x.html"); // no path map applies
  // For the same unmapped path 24006 hands the path back and 24003 returns null.
  EXPECT_EQ(api.getString5(24003, u"/var/www/x.html"), nullptr);
  EXPECT_EQ(text(api.getString5(24000, u"http://example.test/")), u"[not checked]"); // held, not checked yet
  EXPECT_EQ(api.getString5(24000, u"http://example.test/other"), nullptr);            // no such link
  expectNoDialog();
}

TEST_F(ValueExports, ResultTextsAndResolvedAddresses) {
  EXPECT_EQ(api.getString(result, 9004), nullptr);
  EXPECT_EQ(text(api.getString(result, 9005)), u"");
  EXPECT_EQ(api.getString(result, 9006), nullptr);
  // No base address is set yet; addresses with a scheme of their own pass through unchanged.
  EXPECT_EQ(text(api.getString8(result, 42001, u"mailto:someone@example.test")), u"mailto:someone@example.test");
  EXPECT_EQ(text(api.getString8(result, 42001, u"data:,x")), u"data:,x");

  EXPECT_EQ(api.setString(result, 9004, u"http://example.test/dir/page.html#part"), 0);
  // The fragment is cut off when the base address is stored.
  EXPECT_EQ(text(api.getString(result, 9004)), u"http://example.test/dir/page.html");
  // The file name of the base is dropped and ".." leaves "/dir/", so the result sits directly
  // under the host.
  EXPECT_EQ(text(api.getString8(result, 42001, u"../x.html")), u"http://example.test/x.html");
  // 6016 describes the latest resolution, so it has to be read before the next one: positive after
  // this success, negative after the malformed address below, and 0 with a local base.
  EXPECT_EQ(api.getIntegerEZ(result, 6016), 2014072500);
  // The surrounding blanks are removed and the reference is decoded before the address is resolved
  // against "/dir/".
  EXPECT_EQ(text(api.getString8(result, 42000, u"  a.html?x=1&amp;y=2 ")), u"http://example.test/dir/a.html?x=1&y=2");
  EXPECT_EQ(api.getString8(result, 42001, u"http://[bad"), nullptr);
  EXPECT_EQ(api.getIntegerEZ(result, 6016), -2014072501);

  // A local base resolves as a path.
  EXPECT_EQ(api.setString(result, 9004, u"/srv/site/dir/page.html"), 0);
  EXPECT_EQ(text(api.getString8(result, 42001, u"../img/a.png")), u"/srv/site/img/a.png");
  EXPECT_EQ(api.getIntegerEZ(result, 6016), 0);
  expectNoDialog();
}

TEST_F(ValueExports, ObjectsCookiesPointersAndTheBatchWizard) {
  // Null has a code of its own, apart from 0 for freed and -1 for refused.
  EXPECT_EQ(api.freeObject(nullptr), 10000);
  EXPECT_EQ(api.createObject(2), nullptr);
  QNBResultObject *object = api.createObject(1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->type, 1);
  EXPECT_EQ(object->text, nullptr);
  EXPECT_EQ(object->length, 0);
  // freeObject looks at the type field first. With a changed type it refuses, and the object still
  // belongs to the caller, so the type is restored below to release it.
  object->type = 2;
  EXPECT_EQ(api.freeObject(object), -1); // not freed
  object->type = 1;
  EXPECT_EQ(api.freeObject(object), 0);

  // Path=/ makes the cookie apply to the whole host, so it is found for "/page" although it was
  // set from "/a/b".
  EXPECT_EQ(api.setCookie(u"session=abc; Path=/", u"http://example.test/a/b"), 0);
  QNBResultObject *cookies = api.getCookies(u"http://example.test/page");
  ASSERT_NE(cookies, nullptr);
  EXPECT_EQ(std::u16string(cookies->text), u"session=abc");
  // Only the name and value come back, without the path: "session=abc" has 7 + 1 + 3 = 11
  // characters, the terminator not counted.
  EXPECT_EQ(cookies->length, 11);
  EXPECT_EQ(api.freeObject(cookies), 0);
  // A null cookie with "*" removes what was stored, and the query after it returns null and not an
  // empty object.
  EXPECT_EQ(api.setCookie(nullptr, u"*"), 0);
  EXPECT_EQ(api.getCookies(u"http://example.test/page"), nullptr);

  for (int32_t id : {30000, 30002, 30003}) EXPECT_EQ(api.setPointer(id, nullptr), 0);

  // kind starts at 5 so that the 0 found after a failure is known to have been written by the
  // call.
  QNBEngineVariable variable{5, nullptr, 0, 0, 0};
  // The job handle itself is valid, yet it is answered as a bad handle, since this function does
  // not take a job. The result handle below gets past that check and fails later with -2.
  EXPECT_EQ(api.batchWizard(job, u"name", &variable), -1);
  EXPECT_EQ(variable.kind, 0);
  expectError(u"BRDGetEngineVar_BatchWizard", badHandle);
  variable.kind = 5;
  EXPECT_EQ(api.batchWizard(result, u"name", &variable), -2);
  EXPECT_EQ(variable.kind, 0);
  dialogs.take();
}

} // namespace

namespace {

// The CSS reference questions of a loaded configuration: known function names (21009, 21010) and, through the
// current configuration, the reference texts.
TEST_F(ValueExports, CssReferenceQuestions) {
  // The default configuration answers the text questions that name no handle.
  const int64_t configuration = api.getNewHandle(0x1);
  ASSERT_GE(configuration, 0);
  // -2 differs from both possible answers, so the 0 below was stored by the call; the question
  // succeeds even before anything is loaded.
  int64_t none = -2;
  ASSERT_EQ(api.getInteger4(configuration, 21009, u"calc", &none), 0);
  EXPECT_EQ(none, 0); // no configuration database yet, so no reference store
  const std::string file = testenv::freshDir("css_reference_configuration") + "/brindle.cfg";
  apitest::writeConfigurationFile(file, true);
  ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(file).c_str()), 0);
  ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  // 21009 takes the name as it stands, while 21010 also accepts a vendor prefix in front:
  // "-webkit-calc" gives 0 and 1. The prefix has to be a known one, so "-foo-calc" gives 0 for
  // both.
  const struct {
    const char16_t *name;
    int64_t answer21009, answer21010;
  } functions[] = {{u"calc", 1, 1}, {u"-webkit-calc", 0, 1}, {u"-foo-calc", 0, 0}, {u"colour", 0, 0}};
  for (const auto &f : functions) {
    int64_t out = -2;
    ASSERT_EQ(api.getInteger4(configuration, 21009, f.name, &out), 0);
    // f refers to an element of the array, so the pointer difference is the row's index and names
    // the row that failed.
    EXPECT_EQ(out, f.answer21009) << (&f - functions);
    ASSERT_EQ(api.getInteger4(configuration, 21010, f.name, &out), 0);
    EXPECT_EQ(out, f.answer21010) << (&f - functions);
  }
  // getString5 takes no handle, so these answers depend on the configuration loaded above. The
  // quotation marks are part of the stored text.
  EXPECT_EQ(text(api.getString5(24008, u"accelerator")), u"\"true | false\"");
  EXPECT_EQ(text(api.getString5(24011, u"abs")), u"abs( <calc-sum> )");
  EXPECT_EQ(text(api.getString5(24015, u"abs")), u"abs( <calc-sum> )");
  // An unknown name is answered with null and without a dialog.
  EXPECT_EQ(api.getString5(24014, u"colour"), nullptr);
  expectNoDialog();
}

} // namespace
