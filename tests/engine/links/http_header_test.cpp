// The HTTP response header checker of the engine library, run as a host runs it: a validation job with the default
// configuration whose header lines (job string 8009) come from one fixture file per scenario; the messages of the
// run that come from the header checks are compared in the order they came, type by type (number, type, category
// and text).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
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
  // Used by the scenarios that look at header values, because it removes the notes on missing
  // headers along with the other messages of the Security category, and leaves short lists to
  // compare.
  securityOff = 1, // the general security messages off
  // Changes a setting of the job and not the header lines. With it a missing
  // Strict-Transport-Security header is reported; without it the headers that need a secure
  // context draw the note that they are ignored.
  https = 2,       // the document is served over HTTPS
  legacy = 4,      // the legacy-messages option on
  // Raises some notes from warnings (type 2) to errors (type 1) under other message numbers, and
  // brings in a note on a non-standard header that is silent otherwise.
  standards = 8,   // a standards-compliant check
  styleSheet = 16, // the document is a style sheet
  searchOff = 32,  // the search engine messages off
};

// The categories of the header checks' messages.
const std::set<std::u16string> headerCategories = {u"HTTP Headers", u"Security", u"Search Engine", u"Parsing"};

// The run's own notes on the Content-Type header and its charset, which come before the header checks.
const std::set<int64_t> coreMessages = {2011021400, 2011021700, 2011021702};

// A fixture's lines run with options, and the messages they must give.
struct Scenario {
  const char *fixture;
  uint32_t options;
  // Has to be written in the order check() returns: by type first (1, then 2, then 4), and inside
  // a type in the order the messages came. The category plays no part in the order, so Security
  // and HTTP Headers entries may alternate.
  std::vector<Shown> expected;
};

// Runs one fixture of header lines through a complete validation job and returns just the messages
// that the header checks gave. check() does the run and leaves its handle in result; links() and
// linkTypes() read that handle, so they answer for the latest check() and must come after it.
// Scenarios share one configuration but get a job each, which decides how check() has to set its
// options.
class HttpHeaderRun : public runhost::RunHost {
protected:
  // The base class comes first, since the configuration loaded here is one it has prepared. The
  // categories must be read because check() sorts out the header messages by category; without
  // them none of the messages could match headerCategories.
  void SetUp() override {
    RunHost::SetUp();
    api.setFlag2(26000, 0x2000, 1); // the messages carry their numbers
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    // Takes away what loading the configuration may have left there; the returned value is not
    // needed.
    dialogs.take();
    readCategories = true;
  }
  void TearDown() override {
    // The flag is set through a call that names no job or configuration, so it is put back by hand
    // to keep it from reaching tests that run later in the same process. This happens before the
    // base class tears down, while api is still in use.
    api.setFlag2(26000, 0x2000, 0);
    RunHost::TearDown();
  }

  // Runs the fixture's header lines with a small document and gives the messages of the header checks' categories.
  std::vector<Shown> check(const char *fixture, uint32_t options = 0) {
    std::ifstream file(std::string(BRD_TEST_DATA) + "/http_headers/" + fixture);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    // If the fixture cannot be opened the failure is recorded, the loop below reads no lines, and
    // the run goes on as if no header had been sent.
    EXPECT_TRUE(file.good()) << fixture;
    // Every line of the file becomes one header line of the job, in file order, without its line
    // end. The order matters for the expected lists: repeated headers and conflicting values are
    // reported as the checker meets them.
    for (std::string line; std::getline(file, line);) api.setString(job, 8009, u16::fromUtf8(line).c_str());
    // These three flags are written on every call, on or off, because the configuration lives on
    // from one scenario to the next. If they were set only when asked for, the searchOff of one
    // style sheet scenario would still hold in the scenario after it. securityOff and searchOff
    // name what is switched off, so their values are turned round; legacy switches something on
    // and is passed as it is.
    api.setFlag(configuration, 1045, 0x10000, (options & securityOff) ? 0 : 1);
    api.setFlag(configuration, 1001, 0x800, (options & legacy) ? 1 : 0);
    api.setFlag(configuration, 1034, 0x20000, (options & searchOff) ? 0 : 1);
    // The job settings can be set just when they are wanted, as expectScenarios() gives each
    // scenario a new job that has neither of them. A test that calls check() twice on one job
    // would carry them, and the earlier header lines, into the second run.
    if (options & https) api.setFlag(job, 2003, 0x100, 1);
    if (options & standards) api.setInteger(job, 5004, 6);
    const bool css = (options & styleSheet) != 0;
    // The document is handed over line by line, like the headers. Both arms of the conditional are
    // vectors so that they have one common type to loop over. The page is a small complete HTML
    // document, so what the run says about the markup is little, and the category filter below
    // removes it unless it falls in one of the four categories.
    for (const char16_t *line : css ? std::vector<const char16_t *>{u"p { color: red; }"}
                                    : std::vector<const char16_t *>{u"<!DOCTYPE html>", u"<html lang=\"en\">",
                                                                    u"<head><title>Page</title></head>",
                                                                    u"<body><p>Text.</p></body>", u"</html>"})
      api.setString(job, 8002, line);
    api.setInteger(job, 5001, 6);
    api.setFlag(job, 2000, 0x1, 1); // the name=value form, which gives each message's running number of its type
    // The handle is kept in the member and not in a local, since links() and linkTypes() need it
    // after this method has returned. A negative value counts as a failed run.
    result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    // The list places messages without a place among each other as its search finds; the running number of each
    // message among those of its type (the name=value form's MESSAGENUMBER) gives the order in which they came.
    std::map<std::pair<std::u16string, std::u16string>, std::deque<int64_t>> ordinals; // (type name, text)
    std::u16string typeName;
    int64_t ordinal = 0;
    // Each message is spread over several name=value lines. Its type name and number are
    // remembered until its MESSAGE line comes, so the reading relies on those two lines standing
    // before the text. The compared prefixes include the equals sign; without it, "MESSAGE" would
    // also match MESSAGETYPE and MESSAGENUMBER. The substr() offsets 12, 14 and 8 are the lengths
    // of the three prefixes.
    for (const std::u16string &line : resultLines(result)) {
      if (line.starts_with(u"MESSAGETYPE=")) typeName = line.substr(12);
      if (line.starts_with(u"MESSAGENUMBER=")) ordinal = std::stoll(u16::toUtf8(line.substr(14)));
      // One type and text can occur several times in a run, so the numbers are queued under that
      // key instead of overwriting each other. The two Public-Key-Pins headers of
      // pins_referrer.txt do this: the legacy warning comes once for each, with the same words.
      if (line.starts_with(u"MESSAGE=")) ordinals[{typeName, line.substr(8)}].push_back(ordinal);
    }
    // Indexed by the numeric type of a Shown, to get the name that the result lines use: 1 is
    // ERROR, 2 WARNING, 3 COMMENT and 4 MESSAGE. The empty name fills index 0, so that a type can
    // be used as the index without subtracting.
    static const char16_t *const typeNames[] = {u"", u"ERROR", u"WARNING", u"COMMENT", u"MESSAGE"};
    std::vector<std::pair<int64_t, Shown>> numbered;
    for (const Shown &one : messages(result)) {
      // The category alone is not enough: the run's own Content-Type notes are taken out by
      // number, so that the expected lists need not mention them.
      if (!headerCategories.count(one.category) || coreMessages.count(one.msgid)) continue;
      // The subscript creates an empty queue for a key that was never seen. A message missing from
      // the name=value lines therefore fails the expectation below and gets 0 as its number, which
      // puts it at the head of its type but keeps it in the list, where the comparison still shows
      // it.
      std::deque<int64_t> &found = ordinals[{typeNames[one.type], one.text}];
      EXPECT_FALSE(found.empty()) << u16::toUtf8(one.text);
      numbered.emplace_back(found.empty() ? 0 : found.front(), one);
      // The number is used up, so the next message with the same type and text gets the next one.
      // Without this, equal messages would share one number and the order between them and their
      // neighbours would be lost.
      if (!found.empty()) found.pop_front();
    }
    // Running numbers count within a type, so they say nothing across types: the first warning and
    // the first error both have number 1. Types are compared first for that reason, and numbers
    // only between messages of one type. An error numbered 5 thus comes before a warning numbered
    // 1.
    std::sort(numbered.begin(), numbered.end(), [](const auto &a, const auto &b) {
      return a.second.type != b.second.type ? a.second.type < b.second.type : a.first < b.first;
    });
    std::vector<Shown> shown;
    for (const auto &entry : numbered) shown.push_back(entry.second);
    return shown;
  }

  // Each scenario in a job of its own.
  template <size_t N> void expectScenarios(const Scenario (&scenarios)[N]) {
    for (const Scenario &s : scenarios) {
      // Names the fixture and the sum of its options in any failure below, such as "missing.txt 2"
      // for the HTTPS run. The same fixture appears several times in one table, so its name alone
      // would not tell which entry failed.
      SCOPED_TRACE(std::string(s.fixture) + " " + std::to_string(s.options));
      // Header and document lines are added to a job call by call, so a used job would still hold
      // those of the scenario before. The new handle replaces the one in the fixture's job member,
      // which check() reads. Tests that call check() directly use the job that the base class set
      // up.
      job = api.getNewHandle(2);
      EXPECT_EQ(check(s.fixture, s.options), s.expected);
    }
  }

  // The recorded links and their sources.
  std::vector<std::u16string> links() { return textcheck::linkArray(api, result, u"links"); }
  // Runs parallel to links(): entry n tells which header gave link n. In links_dates.txt the
  // fourth link "/x" goes with the fourth type, "HTTP Refresh Header". Comparing both arrays
  // proves the source of each link as well as its address.
  std::vector<std::u16string> linkTypes() { return textcheck::linkArray(api, result, u"linkstypes"); }

  // Minus one stands for no run yet; check() replaces it with the handle that runJob() returned.
  int64_t result = -1;
};

// The visit sentence of an address, and of a header's reference page.
std::u16string visit(std::u16string_view address) {
  // Starts with a space because it is appended straight to the last sentence of a message.
  return u" Visit " + std::u16string(address) + u" for more information.";
}
std::u16string page(std::u16string_view header) {
  // The header name goes into the address exactly as the caller writes it. The checker keeps the
  // spelling that was sent, so walk.txt expects the page of "accept-ranges" in lower case while
  // values.txt expects "Accept-Ranges".
  return visit(u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/" + std::u16string(header));
}

// The fields are type, message number, text and category. This one is expected in HTTPS runs
// alone; it then comes first among the notes on missing headers, ahead of noPermissions.
const Shown noHsts{2, 2023110901,
                   u"No \"Strict-Transport-Security\" HTTP header was sent. This header (often abbreviated as HSTS) "
                   u"informs browsers that the site should only be accessed using HTTPS. The recommended value is "
                   u"\"Strict-Transport-Security: max-age=31536000; includeSubDomains\" (for 365 days). Consider "
                   u"setting this header." +
                       page(u"Strict-Transport-Security"),
                   u"Security"};
// Uses visit() with a full address, because the message points to a guide and not to the reference
// page of the header that page() would build.
const Shown noPermissions{2, 2023110900,
                          u"No \"Permissions-Policy\" HTTP header was sent. This header allows a site to control what "
                          u"functionality can and cannot be used on a website. Consider setting this header." +
                              visit(u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Guides/Permissions_Policy"),
                          u"Security"};
// Type 4, so check() places it after all the warnings. The checks may well have come to it between
// two of them; the expected lists show the order inside each type and nothing about the order
// across types.
const Shown noReferrer{4, 2017072600,
                       u"No \"Referrer-Policy\" HTTP header was sent. This header allows a site to control how much "
                       u"information the browser includes in its requests when navigating away from a document. "
                       u"Consider setting this header." +
                           page(u"Referrer-Policy"),
                       u"Security"};
const Shown noContentTypeOptions{2, 2017072603,
                                 u"No \"X-Content-Type-Options\" HTTP header was sent. This header is widely supported "
                                 u"and can be used to prevent XSS attacks caused by MIME type sniffing. Consider "
                                 u"setting this header (the value must be \"nosniff\")." +
                                     page(u"X-Content-Type-Options"),
                                 u"Security"};
const Shown noFrameOptions{4, 2017072700,
                           u"No \"X-Frame-Options\" HTTP header was sent. This header provides a legacy way of "
                           u"specifying whether or not a browser should be allowed to render a page in a <frame>, "
                           u"<iframe>, <embed>, or <object>. This can be used to avoid clickjacking attacks that can "
                           u"occur when a site's content is embedded into other sites. This header is obsoleted by the "
                           u"frame-ancestors CSP directive in supporting browsers. Consider using \"X-Frame-Options: "
                           u"SAMEORIGIN\"." +
                               page(u"X-Frame-Options"),
                           u"Security"};
// Expected when the legacy option is on. Its place is between noFrameOptions and noCsp, which
// shows that the option adds a step in the middle of the sequence and not at its end.
const Shown noXssProtection{4, 2017072701,
                            u"[Legacy] No \"X-XSS-Protection\" HTTP header was sent. This header can be used to stop "
                            u"pages from loading when they detect reflected cross-site scripting (XSS) attacks. We "
                            u"recommend setting this header to \"1; mode=block\"." +
                                page(u"X-XSS-Protection"),
                            u"Security"};
const Shown noCsp{4, 2017072705,
                  u"No \"Content-Security-Policy\" HTTP header was sent. This header allows webmasters to control "
                  u"resources that the user agent is allowed to load for a given page." +
                      page(u"Content-Security-Policy"),
                  u"Security"};

// Follows the quoted header line, value included, as in "X-Powered-By: PHP/8.2". Because the value
// is part of the text, two such headers with different values give two different messages.
const std::u16string poweredBy =
    u" HTTP header was sent announcing details about the web server that serve little purpose and may not be "
    u"desirable to announce for security reasons (it also increases data transmission). Consider configuring the "
    u"server not to send this header. Search the web for \"X-Powered-By\" for more information.";
// Ends without a reference page, since not every header has one in its message: the callers add
// page() for Clear-Site-Data and Expect-CT, and nothing for Public-Key-Pins.
const std::u16string secureContext =
    u" HTTP header was sent but it does not appear that this document was (or will be) sent over HTTPS, in which "
    u"case this header is ignored (this header is available only in secure contexts (HTTPS)). This could indicate a "
    u"possible security issue with the page or server configuration.";
// Shared by the three summary warnings on caching (none found, no-store, short max-age), which
// differ in their first sentence and number.
const std::u16string cacheEnding =
    u" Infrequently changing files like CSS, JavaScript, and image files can benefit from browser caching to speed "
    u"up page load times. Website speed is important for SEO. Consider using the \"Cache-Control\" HTTP header with an "
    u"appropriate cache time (like max-age=604800 or longer) to speed up page load time.";
// Expected for an empty header and also where includeSubDomains was sent behind a comma: the comma
// does not separate directives in this header, so the word is not recognised as one of its own.
const std::u16string noSubDomains =
    u"A \"Strict-Transport-Security\" HTTP header was sent without the optional includeSubDomains directive. It is "
    u"considered best practice to use this directive whenever possible to signal the UA that the HSTS Policy applies "
    u"to this HSTS Host as well as any subdomains of the host's domain name." +
    page(u"Strict-Transport-Security");
const std::u16string pinsLegacy =
    u"The \"Public-Key-Pins\" HTTP header is now considered a legacy/obsolete header due to usability issues which "
    u"render this security mechanism difficult (and potentially dangerous) to use. We recommend removing this header.";

// The first scenario is the base, and the next two differ from it by one option and one message
// each: HTTPS adds noHsts at the head of the warnings, legacy adds noXssProtection before noCsp.
// The last one shows that switching the security messages off silences the whole group, so an
// empty list is expected.
TEST_F(HttpHeaderRun, MissingHeadersAreReportedInTheirOrderWithTheSecurityMessagesOn) {
  const Scenario scenarios[] = {
      {"missing.txt", 0, {noPermissions, noContentTypeOptions, noReferrer, noFrameOptions, noCsp}},
      {"missing.txt", https, {noHsts, noPermissions, noContentTypeOptions, noReferrer, noFrameOptions, noCsp}},
      {"missing.txt",
       legacy,
       {noPermissions, noContentTypeOptions, noReferrer, noFrameOptions, noXssProtection, noCsp}},
      {"missing_powered_by.txt", securityOff, {}},
  };
  expectScenarios(scenarios);
}

// Messages on headers that were sent come before the notes on missing ones within each type:
// Set-Cookie2 stands before noPermissions, and both X-Powered-By messages before noReferrer. A
// change that moved the missing-header checks ahead of the walk over the lines would break this
// list even if every message stayed the same.
TEST_F(HttpHeaderRun, TheWalkRecognisesNamesWithTheirColonIgnoringCase) {
  // 'Age : 5' is passed over; two Set-Cookie2 lines give one note; each X-Powered-By line its own message.
  const std::vector<Shown> expected = {
      {1, 2025110100,
       u"A \"accept-ranges\" HTTP header was sent with the value \"pages\". The expected value is \"bytes\" or "
       u"\"none\"." +
           page(u"accept-ranges"),
       u"HTTP Headers"},
      {1, 2017072602,
       u"A \"Referer-Policy\" HTTP header was sent but this header field name should be \"Referrer-Policy\". "
       u"\"Referer\" is a misspelling.",
       u"HTTP Headers"},
      {2, 2017073002,
       u"A \"Set-Cookie2\" HTTP header was sent but this header is obsolete. Use the \"Set-Cookie\" header instead.",
       u"HTTP Headers"},
      noPermissions,
      noContentTypeOptions,
      {4, 2016012900, u"An \"X-Powered-By: PHP/8.2\"" + poweredBy, u"Security"},
      {4, 2016012900, u"An \"X-Powered-By: Express\"" + poweredBy, u"Security"},
      noReferrer,
      noFrameOptions,
      noCsp,
  };
  EXPECT_EQ(check("walk.txt"), expected);
}

// The values lie just outside what is allowed. "none, bytes" joins two accepted words but is
// judged as one value; "TRUE" differs from "true" in case alone; -2 is one below the -1 that
// disables caching, and 1.5 is no integer. The two Access-Control-Max-Age lines each give an error
// of their own, because the quoted value makes their texts differ.
TEST_F(HttpHeaderRun, ValueChecksOfTheFirstHeaders) {
  // In the Expect-CT part, "max-age=86400; enforce" has a semicolon where a comma is required, so
  // it is read as one unknown directive. The enforce inside it does not count, which is why the
  // warning about a missing enforce and report-uri is expected too. That fixture runs with the
  // security messages on and over plain HTTP, so the secure-context warnings and the notes on
  // missing headers join the list.
  const Scenario scenarios[] = {
      {"values.txt",
       securityOff,
       {{1, 2025110100,
         u"A \"Accept-Ranges\" HTTP header was sent with the value \"none, bytes\". The expected value is \"bytes\" or "
         u"\"none\"." +
             page(u"Accept-Ranges"),
         u"HTTP Headers"},
        {1, 2023102419,
         u"A \"Access-Control-Allow-Credentials\" HTTP header was sent with a value of \"TRUE\", but the only valid "
         u"value for this header is \"true\" (case-sensitive). If you don't need credentials then omit this header "
         u"entirely (instead of setting its value to \"false\")." +
             page(u"Access-Control-Allow-Credentials"),
         u"HTTP Headers"},
        {1, 2023102421,
         u"A \"Allow\" HTTP header was sent with one or more invalid HTTP request methods: \"*\"." + page(u"Allow"),
         u"HTTP Headers"},
        {1, 2017073004,
         u"An \"Access-Control-Max-Age\" HTTP header was sent with a value of \"-2\", but the expected value is an "
         u"integer that specifies the maximum number of seconds the results can be cached for (or -1 to disable "
         u"caching)." +
             page(u"Access-Control-Max-Age"),
         u"HTTP Headers"},
        {1, 2017073004,
         u"An \"Access-Control-Max-Age\" HTTP header was sent with a value of \"1.5\", but the expected value is an "
         u"integer that specifies the maximum number of seconds the results can be cached for (or -1 to disable "
         u"caching)." +
             page(u"Access-Control-Max-Age"),
         u"HTTP Headers"}}},
      {"cache_control.txt",
       securityOff,
       {{1, -1,
         u"A \"Cache-Control\" HTTP header is trying to set max-age=120 but max-age=60 has already been set. Check "
         u"\"Cache-Control\" headers.",
         u"HTTP Headers"},
        {2, 2020080702,
         u"A \"Cache-Control\" HTTP header was sent with one or more unrecognized directives: \"foo\"." +
             page(u"Cache-Control"),
         u"HTTP Headers"},
        {2, 2024100703,
         u"A \"Cache-Control\" HTTP header was sent with one or more directives that should probably be avoided (not "
         u"used): \"post-check=0\", \"pre-check=0\"." +
             page(u"Cache-Control"),
         u"HTTP Headers"},
        {2, 2025102800,
         u"A \"Cache-Control\" HTTP header was sent with a \"must-understand\" directive but not a \"no-store\" "
         u"directive. \"must-understand\" should be coupled with \"no-store\" for fallback behavior." +
             page(u"Cache-Control"),
         u"HTTP Headers"}}},
      {"cache_must_understand.txt", securityOff, {}},
      {"clear_site_data_expect_ct.txt",
       0,
       {{1, 2025100603,
         u"A \"Clear-Site-Data\" HTTP header was sent with one or more unquoted directives (all directives must be "
         u"double quoted): cookies." +
             page(u"Clear-Site-Data"),
         u"HTTP Headers"},
        {1, 2018041003,
         u"A \"Expect-CT\" HTTP header was sent with one or more invalid or unrecognized directives: max-age=86400; "
         u"enforce. Be sure to separate directives with commas." +
             page(u"Expect-CT"),
         u"Security"},
        {2, 2025100600,
         u"A \"Clear-Site-Data\" HTTP header was sent with one or more unrecognized directives: \"bogus\"." +
             page(u"Clear-Site-Data"),
         u"HTTP Headers"},
        {2, 2025100602, u"A \"Clear-Site-Data\"" + secureContext + page(u"Clear-Site-Data"), u"Security"},
        {2, 2025102201,
         u"A \"Expect-CT\" HTTP header was sent but this header is deprecated and may have limited or no support." +
             page(u"Expect-CT"),
         u"HTTP Headers"},
        {2, 2018041006,
         u"A \"Expect-CT\" HTTP header does not include the \"enforce\" directive nor does it include the "
         u"\"report-uri\" directive. This means that compliance will not be enforced and no reporting of failures "
         u"will occur." +
             page(u"Expect-CT"),
         u"Security"},
        {2, 2018041005, u"A \"Expect-CT\"" + secureContext + page(u"Expect-CT"), u"Security"},
        noPermissions,
        noContentTypeOptions,
        noReferrer,
        noFrameOptions,
        noCsp}},
  };
  expectScenarios(scenarios);
}

// The limit is tested from both sides: a max-age of 86399 seconds is below one day and draws the
// warning, 86400 does not. Two runs of cache_css_none.txt differ in searchOff alone and show that
// the summary belongs to the search engine messages. The last entry runs an HTML page and expects
// no summary.
TEST_F(HttpHeaderRun, TheCacheControlSummaryConcernsStyleSheetsScriptsAndImages) {
  // Builds the complete expected list for one summary, always a warning in the Search Engine
  // category. Since it is the whole list, any further message from the header checks fails the
  // scenario.
  const auto summary = [](int64_t number, const std::u16string &text) {
    return std::vector<Shown>{{2, number, text + cacheEnding, u"Search Engine"}};
  };
  const Scenario scenarios[] = {
      {"cache_css_86399.txt", styleSheet | securityOff,
       summary(2020080706, u"A \"Cache-Control\" HTTP header with a max-age below 86400 (one day) was found in the "
                           u"HTTP headers.")},
      {"cache_css_86400.txt", styleSheet | securityOff, {}},
      {"cache_css_no_store.txt", styleSheet | securityOff,
       summary(2020080705, u"A \"Cache-Control\" HTTP header with 'no-store' (no caching) was found in the HTTP "
                           u"headers.")},
      {"cache_css_none.txt", styleSheet | securityOff,
       summary(2020080704, u"No \"Cache-Control\" HTTP header was found in the HTTP headers.")},
      {"cache_css_none.txt", styleSheet | securityOff | searchOff, {}},
      {"missing.txt", securityOff, {}}, // an HTML page
  };
  expectScenarios(scenarios);
}

// The ages sit on the edges of the ranges. 0 cancels HSTS and has its own warning; 10367999 is one
// second short of 120 days (120 * 86400 = 10368000) and gets a warning; 10368000 meets the minimum
// but not the year, so it gets a type 4 message; 31536000 (365 * 86400) is accepted in silence.
// None of the lists holds noHsts, as the header is present and these runs are not over HTTPS.
TEST_F(HttpHeaderRun, StrictTransportSecurityDirectives) {
  const std::u16string hsts = u"A \"Strict-Transport-Security\" HTTP header was sent with ";
  // hsts_empty.txt runs twice to show that these errors belong to the security messages: nothing
  // with them off, and a missing max-age plus the missing includeSubDomains with them on. In
  // hsts_comma.txt the comma makes one unknown directive of the two. It is reported as
  // unrecognised, and no further error about a missing max-age is expected.
  const Scenario scenarios[] = {
      // max-age 0, 10367999, 10368000 and 31536000 in four headers: the second draws the repeat error, the third not
      {"hsts_ages.txt",
       0,
       {{1, 2019030700,
         u"The \"Strict-Transport-Security\" HTTP header was sent more than once." + page(u"Strict-Transport-Security"),
         u"Security"},
        {2, 2019030701, hsts + u"a max-age of 0 seconds. This will cancel HSTS. Make sure this is what you want.",
         u"Security"},
        {2, 2019030607,
         hsts + u"a max-age of only 10367999 seconds. The recommended minimum max-age value is 10368000 seconds (120 "
                u"days). The recommended ideal value is 31536000 seconds (one year) or longer.",
         u"Security"},
        noPermissions,
        noContentTypeOptions,
        {4, 2019030608,
         hsts + u"a max-age of 10368000 seconds. The recommended ideal max-age value is 31536000 seconds (one year) or "
                u"longer.",
         u"Security"},
        noReferrer,
        noFrameOptions,
        noCsp}},
      {"hsts_empty.txt", securityOff, {}},
      {"hsts_empty.txt",
       0,
       {{1, 2019030605,
         hsts + u"one or more missing required directives: max-age. Be sure to separate directives with semicolons." +
             page(u"Strict-Transport-Security"),
         u"Security"},
        {2, 2019030606, noSubDomains, u"Security"},
        noPermissions,
        noContentTypeOptions,
        noReferrer,
        noFrameOptions,
        noCsp}},
      {"hsts_comma.txt",
       0,
       {{1, 2019030604,
         hsts +
             u"one or more invalid or unrecognized directives: max-age=600, includeSubDomains. Be sure to separate "
             u"directives with semicolons." +
             page(u"Strict-Transport-Security"),
         u"Security"},
        {2, 2019030606, noSubDomains, u"Security"},
        noPermissions,
        noContentTypeOptions,
        noReferrer,
        noFrameOptions,
        noCsp}},
  };
  expectScenarios(scenarios);
}

// Each Public-Key-Pins header draws the legacy warning and then the secure-context warning, so the
// pair is expected twice. The message list drops a message that repeats the one just before it;
// here the two kinds alternate, and all four stay. They also depend on the number queues in
// check(), as equal texts must be put back in their own places. noReferrer is absent because a
// Referrer-Policy header was sent, even though one of its values is wrong.
TEST_F(HttpHeaderRun, PublicKeyPinsAndReferrerPolicy) {
  // One valid pin; then a pin of bad length beside a valid one. unsafe-url in two headers warns once; an unknown
  // token is quoted with the policies that string check 47 accepts.
  const std::vector<Shown> expected = {
      {1, 2018041001,
       u"A \"Public-Key-Pins\" HTTP header was sent but it does not include the minimum number of pin-sha256 "
       u"directives. The HPKP policy requires hashes of the subject public key info of one of the certificates in the "
       u"website's authentic X.509 public key certificate chain and at least one backup key in pin-sha256 "
       u"directives.",
       u"Security"},
      {1, 2017072709, u"A \"Public-Key-Pins\" HTTP header contains bad base64 encoding in pin-sha256=\"abc\".",
       u"Security"},
      {1, 2016063004,
       u"A \"Referrer-Policy\" HTTP header was sent with a value of \"sideways\", but the expected value is one of: "
       u"\"no-referrer\", \"no-referrer-when-downgrade\", \"same-origin\", \"origin\", \"strict-origin\", "
       u"\"origin-when-cross-origin\", \"strict-origin-when-cross-origin\", or \"unsafe-url\".",
       u"Security"},
      {2, 2018041000, pinsLegacy, u"Security"},
      {2, 2018041002, u"A \"Public-Key-Pins\"" + secureContext, u"Security"},
      {2, 2018041000, pinsLegacy, u"Security"},
      {2, 2018041002, u"A \"Public-Key-Pins\"" + secureContext, u"Security"},
      {2, 2017072601,
       u"A \"Referrer-Policy\" HTTP header with the value \"unsafe-url\" was sent. This directive could leak private "
       u"information from HTTPS resource URLs to insecure origins. Carefully consider the impact of this directive.",
       u"Security"},
      {2, 2016063003,
       u"The \"Referrer-Policy\" HTTP header was sent more than once. This may not be what is intended (unless it's "
       u"for backward compatibility).",
       u"Security"},
      noPermissions,
      noContentTypeOptions,
      noFrameOptions,
      noCsp,
  };
  EXPECT_EQ(check("pins_referrer.txt"), expected);
}

// Trouble with one part of a header does not lose the rest: the address before the unclosed quote
// is recorded although the line also gives an error. An address without brackets gives an error
// and no link. The Retry-After warning stands last because it is the single type 2 message, not
// because its line must be the last.
TEST_F(HttpHeaderRun, LinksAreRecordedAndDatesChecked) {
  // Two bracketed URLs in one Link header, a third before an unclosed quote, one without brackets; a Refresh with a
  // quoted address and one whose number ends in a point; Expires 0 passes, Date 0 not; a second Retry-After.
  const std::vector<Shown> expected = {
      {1, 2025111000,
       u"Could not extract a quoted string from the HTTP header \"Link: <https://example.org/c>; title=\"open\". "
       u"Check the syntax of this header and ensure all quoted strings are properly quoted.",
       u"Parsing"},
      {1, 2016040600,
       u"Could not extract a link from the HTTP header \"Link: https://example.org/d\". Please check the format of "
       u"this header. The URL must be enclosed in angle brackets (<>). Example HTTP 'Link' header: Link: "
       u"<https://www.example.com/page.html>; rel=\"canonical\"",
       u"Parsing"},
      {1, 2025103101,
       u"A \"Refresh\" HTTP header was sent with a value of \"5.\". The syntax appears to be invalid." +
           page(u"Refresh"),
       u"HTTP Headers"},
      {1, 2025103104,
       u"A \"Date\" HTTP header was sent with a value of \"0\". The expected value is '<day-name>, <day> <month> "
       u"<year> <hour>:<minute>:<second> GMT'." +
           page(u"Date"),
       u"HTTP Headers"},
      {2, 2023060600, u"The \"Retry-After\" HTTP header was sent more than once. This may not be what is intended.",
       u"HTTP Headers"},
  };
  EXPECT_EQ(check("links_dates.txt", securityOff), expected);
  EXPECT_EQ(links(), (std::vector<std::u16string>{u"https://example.org/a", u"https://example.org/b",
                                                  u"https://example.org/c", u"/x"}));
  EXPECT_EQ(linkTypes(), (std::vector<std::u16string>{u"HTTP Link Header", u"HTTP Link Header", u"HTTP Link Header",
                                                      u"HTTP Refresh Header"}));
}

// One fixture is run with and without the standards option, so every difference comes from the
// mode. Three notes change from type 2 to type 1, each with its own number for the mode:
// 2017073002 becomes 2023060605, 2023102403 becomes 2023102404, and 2023060302 becomes 2023060303.
// The X-DNS-Prefetch-Control note has no counterpart in the second list.
TEST_F(HttpHeaderRun, StandardsCompliantModeRaisesTheNotes) {
  const Scenario scenarios[] = {
      {"standards.txt",
       securityOff | standards,
       {{1, 2023060605,
         u"A \"Set-Cookie2\" HTTP header was sent but this header is obsolete. Use the \"Set-Cookie\" header instead.",
         u"HTTP Headers"},
        {1, 2023102404,
         u"A \"Warning\" HTTP header was sent but this header is deprecated and may have limited or no support." +
             page(u"Warning"),
         u"HTTP Headers"},
        {1, 2023102402,
         u"A \"X-DNS-Prefetch-Control\" HTTP header was sent but this header is non-standard (and standards-compliant "
         u"mode is on)." +
             page(u"X-DNS-Prefetch-Control"),
         u"HTTP Headers"},
        {1, 2023060303,
         u"An \"X-UA-Compatible\" HTTP header was sent but this header is obsolete and not supported by modern "
         u"browsers. We recommend that this header not be used unless it's actually needed for legacy Internet "
         u"Explorer support." +
             visit(u"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta/http-equiv"),
         u"HTTP Headers"}}},
      {"standards.txt",
       securityOff,
       {{2, 2017073002,
         u"A \"Set-Cookie2\" HTTP header was sent but this header is obsolete. Use the \"Set-Cookie\" header instead.",
         u"HTTP Headers"},
        {2, 2023102403,
         u"A \"Warning\" HTTP header was sent but this header is deprecated and may have limited or no support." +
             page(u"Warning"),
         u"HTTP Headers"},
        {2, 2023060302,
         u"An \"X-UA-Compatible\" HTTP header was sent but this header is obsolete and not supported by modern "
         u"browsers. We recommend that this header not be used unless it's actually needed for legacy Internet "
         u"Explorer support." +
             visit(u"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta/http-equiv"),
         u"HTTP Headers"}}},
  };
  expectScenarios(scenarios);
}

// Covers the checkers that the tests above leave out, with no options set, so the secure-context
// warnings are expected for Accept-CH, Accept-CH-Lifetime and Expect-CT. Several unknown words in
// one header are gathered in one message, as with "Foo" and "Bar". Of the shared notes on missing
// headers just noReferrer remains, since the fixture sends the others, and a header with a bad
// value still counts as sent.
TEST_F(HttpHeaderRun, TheOtherValueAndSecurityCheckers) {
  // One line of each: a second X-XSS-Protection line's obsolete warning repeats the one before it, which the message
  // list drops, and a second Content-Security-Policy header draws the count of them after the walk.
  const std::vector<Shown> expected = {
      {1, 2023102420,
       u"A \"Access-Control-Allow-Methods\" HTTP header was sent with one or more invalid HTTP request "
       u"methods: \"FETCH\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Access-Control-Allow-Methods "
       u"for more information.",
       u"HTTP Headers"},
      {1, 2017073100,
       u"An \"Age\" HTTP header was sent with a value of \"-1\", but the expected value is a non-negative "
       u"integer that specifies the time in seconds that the object has been in a proxy cache. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Age for more information.",
       u"HTTP Headers"},
      {1, 2025103105,
       u"A \"Content-Encoding\" HTTP header was sent with one or more unrecognized directives: \"zip\". "
       u"Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Content-Encoding for more "
       u"information.",
       u"HTTP Headers"},
      {1, 2023102422,
       u"An \"Content-Length\" HTTP header was sent with a value of \"12a\", but the expected value is a "
       u"non-negative integer that specifies the size of the message body in bytes. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Content-Length for more "
       u"information.",
       u"HTTP Headers"},
      {1, 2021030601,
       u"A \"Cross-Origin-Opener-Policy\" HTTP header was sent with a value of \"same-origin; report-to=x\". "
       u"The expected value is \"unsafe-none\", \"same-origin-allow-popups\", \"same-origin\", or "
       u"\"noopener-allow-popups\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Cross-Origin-Opener-Policy for "
       u"more information.",
       u"HTTP Headers"},
      {1, 2023060500,
       u"A \"Cross-Origin-Resource-Policy\" HTTP header was sent with a value of \"anywhere\". The expected "
       u"value is \"same-site\", \"same-origin\", or \"cross-origin\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Cross-Origin-Resource-Policy "
       u"for more information.",
       u"HTTP Headers"},
      {1, 2018041007,
       u"A \"Expect-CT\" HTTP header contains more than one \"enforce\" directive. This is not allowed or "
       u"can be problematic. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Expect-CT for more information.",
       u"Security"},
      {1, 2018041009,
       u"A \"Expect-CT\" HTTP header contains more than one \"report-uri\" directive. This is not allowed or "
       u"can be problematic. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Expect-CT for more information.",
       u"Security"},
      {1, 2018041010,
       u"A \"Expect-CT\" HTTP header was sent with a \"report-uri\" directive that does not specify an "
       u"absolute URL. This directive should specify an absolute HTTP or HTTPS URL. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Expect-CT for more information.",
       u"Security"},
      {1, 2017072604,
       u"An \"X-Content-Type-Options\" HTTP header was sent with a value of \"sniff\". The expected value is "
       u"\"nosniff\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/X-Content-Type-Options for more "
       u"information.",
       u"Security"},
      {1, 2017072702,
       u"An \"X-Frame-Options\" HTTP header was sent with a value of \"ALLOW-FROM https://example.org/\", "
       u"but the expected value is one of the following: DENY, SAMEORIGIN. Do not use the obsolete "
       u"ALLOW-FROM <uri> value. It is obsolete and does not work in modern browsers; use the "
       u"Content-Security-Policy header and frame-ancestors directive instead. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/X-Frame-Options for more "
       u"information.",
       u"Security"},
      {1, 2017072704,
       u"An \"X-XSS-Protection\" HTTP header was sent with a value of \"2\", but the expected value is one "
       u"of: \"0\", \"1\", \"1; mode=block\", or \"1; report=<reporting-URI>\" (this last value is Chromium "
       u"only). Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/X-XSS-Protection "
       u"for more information.",
       u"Security"},
      {2, 2023102300,
       u"A \"Accept-CH\" HTTP header was sent with one or more unrecognized client hint headers: \"Foo\", "
       u"\"Bar\". Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Accept-CH for "
       u"more information.",
       u"HTTP Headers"},
      {2, 2023102301,
       u"A \"Accept-CH\" HTTP header was sent but it does not appear that this document was (or will be) "
       u"sent over HTTPS, in which case this header is ignored (this header is available only in secure "
       u"contexts (HTTPS)). This could indicate a possible security issue with the page or server "
       u"configuration. Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Accept-CH "
       u"for more information.",
       u"Security"},
      {2, 2023102303,
       u"A \"Accept-CH-Lifetime\" HTTP header was sent but this header is deprecated and may have limited or "
       u"no support.",
       u"HTTP Headers"},
      {2, 2023102302,
       u"A \"Accept-CH-Lifetime\" HTTP header was sent but it does not appear that this document was (or "
       u"will be) sent over HTTPS, in which case this header is ignored (this header is available only in "
       u"secure contexts (HTTPS)). This could indicate a possible security issue with the page or server "
       u"configuration.",
       u"Security"},
      {2, 2025103106,
       u"The \"Access-Control-Allow-Origin\" HTTP Header specified \"null\" as an origin. This value should "
       u"not be used due to security implications. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Access-Control-Allow-Origin for "
       u"more information.",
       u"Security"},
      {2, 2015122902,
       u"Possible problem(s) detected with the \"Content-Security-Policy\" HTTP header: directive "
       u"\"script-src\" has unrecognized keyword \"'bogus-keyword'\". The full header value is: 'script-src "
       u"'bogus-keyword''. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Content-Security-Policy for "
       u"more information.",
       u"Security"},
      {2, 2023110200,
       u"A \"Feature-Policy\" HTTP header was sent. This header has been renamed to \"Permissions-Policy\" "
       u"and the header syntax has changed. Visit "
       u"https://github.com/w3c/webappsec-permissions-policy/issues/359 for more information.",
       u"HTTP Headers"},
      {2, 2025102206,
       u"A \"Permissions-Policy\" HTTP header was sent but this header is experimental and may have limited "
       u"or no support. Visit "
       u"https://www.tarnwickworks.example/brindle/help/index.html?permissions_policy.htm for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2023110201,
       u"Possible problem(s) detected with the \"Permissions-Policy\" HTTP header: unrecognized policy "
       u"directive \"bogus-feature\". The full header value is: 'bogus-feature=()'. Visit "
       u"https://www.tarnwickworks.example/brindle/help/index.html?permissions_policy.htm for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2025102201,
       u"A \"Expect-CT\" HTTP header was sent but this header is deprecated and may have limited or no "
       u"support. Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Expect-CT for "
       u"more information.",
       u"HTTP Headers"},
      {2, 2018041005,
       u"A \"Expect-CT\" HTTP header was sent but it does not appear that this document was (or will be) "
       u"sent over HTTPS, in which case this header is ignored (this header is available only in secure "
       u"contexts (HTTPS)). This could indicate a possible security issue with the page or server "
       u"configuration. Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Expect-CT "
       u"for more information.",
       u"Security"},
      {2, 2016012901,
       u"A \"Server\" HTTP header was sent with a value of \"Apache/2.4.1\". These server details serve "
       u"little purpose and, for security reasons, may not be desirable to announce (it also increases data "
       u"transmission). Consider configuring the server not to send this header. Search the web for \"remove "
       u"HTTP Server header\" for more information. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Server for more information.",
       u"Security"},
      {2, 2023060304,
       u"An \"X-XSS-Protection\" HTTP header was sent but this header is non-standard, obsolete, and largely "
       u"unnecessary in modern browsers. Unless \"X-XSS-Protection\" is needed to support older or obsolete "
       u"browsers, use instead a strong \"Content-Security-Policy\" header that disables the use of inline "
       u"JavaScript ('unsafe-inline'). Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/X-XSS-Protection for more "
       u"information.",
       u"Security"},
      {2, 2017072800,
       u"The server sent 2 \"Content-Security-Policy\" HTTP headers. A server SHOULD NOT send more than one "
       u"HTTP response header field named \"Content-Security-Policy\" with a given resource representation. "
       u"If possible, combine the directives into one header (although this is not required).",
       u"Security"},
      noReferrer,
  };
  // The list is compared as a whole, so a message too many fails as surely as one that is missing.
  // The count of Content-Security-Policy headers closes the warnings because it cannot be known
  // until all lines have been read.
  EXPECT_EQ(check("other_values.txt"), expected);
  // Expect-CT is the only header of this fixture that gives a link. Its report-uri directive that
  // is not an absolute URL draws an error and is not recorded. The address inside the
  // X-Frame-Options value is not taken as a link either.
  EXPECT_EQ(links(), (std::vector<std::u16string>{u"https://example.org/ct"}));
  EXPECT_EQ(linkTypes(), (std::vector<std::u16string>{u"HTTP Expect-CT Header"}));
}

// Message numbers do not identify a message here: 2025103002 belongs to both the X-SourceMap and
// the Trailer warning, and 2025102201 is used for Attribution-Reporting-Register-Trigger as well
// as for Expect-CT in other tests. The texts have to be compared too. An unknown word sent twice
// is listed twice, as "zip" for Transfer-Encoding. The bad X-DNS-Prefetch-Control value is an
// error in this normal mode, while the note that the header is non-standard stays away.
TEST_F(HttpHeaderRun, TheLinkJsonAndPlainValueCheckersAndTheCommonNotes) {
  // A second Large-Allocation line's deprecated note repeats the one before it and is dropped by the message list.
  const std::vector<Shown> expected = {
      {1, -1,
       u"A \"Speculation-Rules\" HTTP header appears to contains an unquoted link when the link must be "
       u"quoted. The unquoted link is: /more.json",
       u"HTTP Headers"},
      {1, -1,
       u"A \"Content-Location\" HTTP header appears to contains a quoted link when the link must not be "
       u"quoted. The quoted link is: \"/quoted\"",
       u"HTTP Headers"},
      {1, 2025103103,
       u"A \"Last-Modified\" HTTP header was sent with a value of \"sun, 06 Nov 1994 08:49:37 GMT\". The "
       u"expected value is '<day-name>, <day> <month> <year> <hour>:<minute>:<second> GMT'. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Last-Modified for more "
       u"information.",
       u"HTTP Headers"},
      {1, 2025102901,
       u"Expected a valid <json-string> for the \"Attribution-Reporting-Register-Trigger\" HTTP header. "
       u"Check the syntax of the following <json-string>: {\"event_trigger_data\": [}",
       u"HTTP Headers"},
      {1, 2017073003,
       u"A \"Large-Allocation\" HTTP header was sent with a value of \"1.5\", but the expected value is a "
       u"positive integer that specifies the expected size of the allocation to be performed in megabytes "
       u"(or 0 if uncertain).",
       u"HTTP Headers"},
      {1, 2017073000,
       u"A \"Pragma\" HTTP header was sent with a value of \"cache\". The expected value is \"no-cache\". "
       u"Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Pragma for more "
       u"information.",
       u"HTTP Headers"},
      {1, 2025103004,
       u"An \"Set-Login\" HTTP header was sent with a value of \"in\". The expected value is \"logged-in\" "
       u"or \"logged-out\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Set-Login for more information.",
       u"HTTP Headers"},
      {1, 2016110200,
       u"An \"X-DNS-Prefetch-Control\" HTTP header was sent with a value of \"maybe\". The expected value is "
       u"\"on\" or \"off\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/X-DNS-Prefetch-Control for more "
       u"information.",
       u"HTTP Headers"},
      {1, 2017072707,
       u"A \"Public-Key-Pins-Report-Only\" HTTP header was sent with one or more invalid or unrecognized "
       u"directives: bogus. Visit https://en.wikipedia.org/wiki/HTTP_Public_Key_Pinning for more information.",
       u"Security"},
      {1, 2017072708,
       u"A \"Public-Key-Pins-Report-Only\" HTTP header was sent with one or more missing required "
       u"directives: max-age. Be sure to separate directives with semicolons. Visit "
       u"https://en.wikipedia.org/wiki/HTTP_Public_Key_Pinning for more information.",
       u"Security"},
      {2, 2025102209,
       u"A \"Speculation-Rules\" HTTP header was sent but this header is experimental and may have limited "
       u"or no support. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Speculation-Rules for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2025103002,
       u"A \"X-SourceMap\" HTTP header was sent but this header is deprecated and may have limited or no "
       u"support. Use the \"SourceMap\" header instead. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/SourceMap for more information.",
       u"HTTP Headers"},
      {2, 2025102200,
       u"A \"Attribution-Reporting-Register-Source\" HTTP header was sent but this header is experimental "
       u"and has limited support. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Attribution-Reporting-Register-So"
       u"urce for more information.",
       u"HTTP Headers"},
      {2, 2025102201,
       u"A \"Attribution-Reporting-Register-Trigger\" HTTP header was sent but this header is experimental "
       u"and has limited support. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Attribution-Reporting-Register-Tr"
       u"igger for more information.",
       u"HTTP Headers"},
      {2, 2025103000,
       u"A \"Transfer-Encoding\" HTTP header was sent with one or more unrecognized directives: \"zip\", "
       u"\"zip\". Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Transfer-Encoding for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2023102411,
       u"A \"Large-Allocation\" HTTP header was sent but this header is deprecated and may have limited or "
       u"no support.",
       u"HTTP Headers"},
      {2, 2023102406,
       u"A \"Pragma\" HTTP header was sent but this header is deprecated and may have limited or no support. "
       u"Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Pragma for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2017073001,
       u"A \"Pragma\" HTTP header was sent with the server response but this header is only defined as "
       u"applicable to requests from a client. Consider the \"Cache-Control\" header instead unless "
       u"\"Pragma\" is needed for backwards compatibility. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Pragma for more information. "
       u"The full header sent was: Pragma: cache",
       u"HTTP Headers"},
      {2, 2023102415,
       u"A \"Critical-CH\" HTTP header was sent but this header is experimental and has limited support. "
       u"Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Critical-CH for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2023102410,
       u"A \"NEL\" HTTP header was sent but this header is experimental and may have limited or no support. "
       u"Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/NEL for more information.",
       u"HTTP Headers"},
      {2, 2025103100,
       u"A \"Reporting-Endpoints\" HTTP header was sent but this header has limited support and may not work "
       u"in widely-used browsers. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Reporting-Endpoints for more "
       u"information.",
       u"HTTP Headers"},
      {2, 2025103002,
       u"A \"Trailer\" HTTP header was sent but this header has limited support and may not work in "
       u"widely-used browsers. Visit "
       u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Trailer for more information.",
       u"HTTP Headers"},
      {2, 2023102413,
       u"A \"Digest\" HTTP header was sent but this header is deprecated and may have limited or no support.",
       u"HTTP Headers"},
      {2, 2023060603,
       u"A \"Tk\" HTTP header was sent but this header is deprecated and may have limited or no support. "
       u"Visit https://developer.mozilla.org/en-US/docs/Web/HTTP/Reference/Headers/Tk for more information.",
       u"HTTP Headers"},
      {2, 2018041000,
       u"The \"Public-Key-Pins-Report-Only\" HTTP header is now considered a legacy/obsolete header due to "
       u"usability issues which render this security mechanism difficult (and potentially dangerous) to use. "
       u"We recommend removing this header.",
       u"Security"},
      {2, 2018041002,
       u"A \"Public-Key-Pins-Report-Only\" HTTP header was sent but it does not appear that this document "
       u"was (or will be) sent over HTTPS, in which case this header is ignored (this header is available "
       u"only in secure contexts (HTTPS)). This could indicate a possible security issue with the page or "
       u"server configuration.",
       u"Security"},
      noPermissions,
      noContentTypeOptions,
      noReferrer,
      noFrameOptions,
      noCsp,
  };
  // Runs without options: the security messages are on, so the five notes on missing headers close
  // their types, and the report-only pins header gets its secure-context warning because the
  // document is not served over HTTPS.
  EXPECT_EQ(check("value_notes.txt"), expected);
  // A wrong form does not always cost the link: "/more.json" is reported as unquoted and still
  // recorded, whereas the quoted "/quoted" of Content-Location is reported and does not appear
  // here. The old X-SourceMap name is deprecated, yet its address is collected like that of
  // SourceMap.
  EXPECT_EQ(links(), (std::vector<std::u16string>{u"/rules.json", u"/more.json", u"/app.js.map", u"/old.js.map",
                                                  u"https://example.org/pkp"}));
  // The type carries the name of the header that was sent, so X-SourceMap and
  // Public-Key-Pins-Report-Only have entries of their own and are not folded into SourceMap or
  // Public-Key-Pins. Both Speculation-Rules addresses have the same type, one entry for each link.
  EXPECT_EQ(linkTypes(),
            (std::vector<std::u16string>{u"HTTP Speculation-Rules Header", u"HTTP Speculation-Rules Header",
                                         u"HTTP SourceMap Header", u"HTTP X-SourceMap Header",
                                         u"HTTP Public-Key-Pins-Report-Only Header"}));
}

} // namespace
