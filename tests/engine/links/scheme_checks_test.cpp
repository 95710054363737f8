// The checks by scheme of the engine library's link-check job, run as a host runs them (links added, QNBRunJob with
// the link-check job type, results read back): DNS and e-mail links against a DNS server of the test's own,
// javascript:, local files and folders, data: URIs and tel: links. The library's pauses are cut short and its
// clock fixed through the test hook.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "engine/exports/test_hook/test_hook.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "test_dns_server.h"
#include "test_images.h"

namespace {

using testimages::pngBytes;

using TestHook = int64_t (*)(int32_t, void *, void *);

// Atomic because the library may read the clock from its DNS threads as well as from the job.
// Nothing sets it back: after racingTick the fixed clock stands still at the later value.
std::atomic<uint64_t> g_now{5000000};
uint64_t fixedTick() { return g_now.load(); }
uint64_t racingTick() { return g_now.fetch_add(1000); } // every reading a second later
// A pause of any length becomes one millisecond rather than none, so a waiting loop still gives
// way to other threads.
void shortPause(uint32_t milliseconds) {
  if (milliseconds) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Makes a missing result comparable as text instead of building a string from null.
std::u16string text(const char16_t *value) { return value ? std::u16string(value) : u"(null)"; }
std::u16string wide(const std::string &value) { return u16::fromUtf8(value); }
bool holds(const std::u16string &text, std::u16string_view part) { return text.find(part) != std::u16string::npos; }

// Packs three bytes into 24 bits and writes them as four groups of 6. Missing bytes at the end
// count as zero and their characters become '='. The single byte 0xFF gives n = 0xFF0000, groups
// 63 and 48, hence "/w==".
std::string base64(const std::string &bytes) {
  static const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    // Without the cast a byte from 0x80 up would be sign-extended where char is signed, and would
    // overwrite the bits of the byte before it.
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
  }
  return out;
}

// Shared by the tests of one suite, since starting a server for each test would be slow. It is
// null outside a suite.
TestDnsServer *g_dns = nullptr;

// A test changes the settings through config, hands its links to expectAll() or check(), which run
// one job over them, and reads the results back by link address. The hooks and the link results
// live in the library and outlast a test, so SetUp and TearDown both put them in order.
class SchemeChecks : public testing::Test {
protected:
  static void SetUpTestSuite() {
    g_dns = new TestDnsServer();
    // The records decide the expected results: one.org and two.org have a mail host, a.org has
    // just an address and so needs the fallback, and missing.org and gone.test are left out so
    // that their lookups fail.
    ASSERT_TRUE(g_dns->start({"--mx-host=one.org,mail.one.org", "--mx-host=two.org,mail.two.org",
                              "--host-record=a.org,127.0.0.2", "--host-record=h.test,127.0.0.3",
                              "--mx-host=mx.test,mail.test"}));
  }
  static void TearDownTestSuite() {
    delete g_dns;
    g_dns = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(g_dns, nullptr);
    hook(BRDTestSetSleeper, reinterpret_cast<void *>(shortPause), nullptr);
    // With a clock that stands still the job's time limits cannot run out, however slow the
    // machine is.
    hook(BRDTestSetTickSource, reinterpret_cast<void *>(fixedTick), nullptr);
    askServer(g_dns->port, 2000);
    // Drops the links and results of earlier runs. Tests repeat this call before they check the
    // same address again.
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    // Points at the library's own object behind the handle, so changes take effect without an API
    // call; it must not be used after TearDown frees the handle.
    config = apitest::libraryHandleObject<ConfigClass>(configuration);
    ASSERT_NE(config, nullptr);
    config->linkChecking.flags |= 0x10; // DNS checks
    config->linkChecking.maxDnsThreads = 4;
    dialogs.take();
  }
  void TearDown() override {
    // The job has to be over before its configuration is freed and the test's clock and pauses are
    // taken away.
    api.getInteger3EZ(16007);
    api.setInteger3(16001, 0);
    api.freeHandle(configuration, 0);
    hook(BRDTestSetDnsServer, nullptr, nullptr);
    hook(BRDTestSetTickSource, nullptr, nullptr);
    hook(BRDTestSetSleeper, nullptr, nullptr);
  }

  // The port chooses the behaviour: g_dns->port gives answers, while on g_dns->silentPort a query
  // ends by its timeout. That is why tests pass a short timeout with the silent port.
  void askServer(uint16_t port, int32_t timeoutMs) {
    BRDDnsServer server{"127.0.0.1", port, timeoutMs};
    hook(BRDTestSetDnsServer, nullptr, &server);
  }
  // Adds the links and runs a link-check job over them until it ended.
  void check(const std::vector<std::u16string> &links) {
    // A failed ASSERT leaves just this helper, not the calling test, which goes on to read
    // results.
    for (const std::u16string &link : links) ASSERT_EQ(api.setString3(17002, link.c_str()), 0);
    const int64_t job = api.getNewHandle(2);
    api.setInteger(job, 5001, 7);
    ASSERT_EQ(api.runJob(0, configuration, job, 1), 0);
    api.getInteger3EZ(16007);
    EXPECT_EQ(api.getInteger3EZ(16002), 0);
  }
  int64_t kind(const std::u16string &link) { return api.getInteger5EZW(25000, link.c_str()); }
  std::u16string status(const std::u16string &link) { return text(api.getString5(24000, link.c_str())); }
  std::u16string comment(const std::u16string &link) { return text(api.getString5(24001, link.c_str())); }

  struct Expected {
    std::u16string link;
    int64_t kind;
    std::u16string status;
    std::vector<std::u16string> notes; // parts of the comment
  };
  // Adds all the links before the one job starts, so they are checked together and may affect one
  // another through shared host answers. An empty note list leaves the comment untested.
  void expectAll(const std::vector<Expected> &cases) {
    std::vector<std::u16string> links;
    for (const Expected &c : cases) links.push_back(c.link);
    check(links);
    for (const Expected &c : cases) {
      SCOPED_TRACE(u16::toUtf8(c.link));
      EXPECT_EQ(kind(c.link), c.kind);
      EXPECT_EQ(status(c.link), c.status);
      for (const std::u16string &note : c.notes)
        EXPECT_TRUE(holds(comment(c.link), note)) << u16::toUtf8(comment(c.link));
    }
  }

  TestHook hook = apitest::engineExport<TestHook>("BRDTestHook");
  apitest::EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  ConfigClass *config = nullptr;
};

TEST_F(SchemeChecks, EmailLinks) {
  expectAll({
      {u"mailto:x@one.org,y@two.org",
       10,
       u"OK - Syntax and DNS",
       {u"2 addresses in link.", u"Email addresses can be harvested by spammers."}},
      {u"mailto:x@a.org", 10, u"OK - Syntax and DNS", {u"No MX record for \"a.org\" (had to fall back to A record)"}},
      {u"mailto:x@missing.org", 11, u"BAD - DNS", {u"DNS problem with \"missing.org\" (", u"9003: "}},
      {u"mailto:no-at-sign,y@missing.org", 11, u"BAD - Syntax, DNS", {}},
      {u"mailto:x@one.org?subject=Hi", 10, u"OK - Syntax and DNS", {u"ignored '?' and everything after"}},
      {u"mailto:x%40two.org", 10, u"OK - Syntax and DNS", {u"Decoded: x@two.org"}},
  });
}

// Without an answer a mail link falls back to its syntax result and stays kind 10, whether the
// lookup was skipped or timed out. An ftp link has nothing but its host to check, so offline it
// remains unchecked.
TEST_F(SchemeChecks, EmailLinksOfflineAndWithoutAnAnswer) {
  config->network.networkFlags |= 0x20000;
  expectAll({{u"mailto:x@one.org", 10, u"OK - Syntax only", {}},
             {u"ftp://h.test/", 1, u"[not checked]", {u"In offline mode"}}});
  api.setInteger3(16001, 0);
  // Offline mode has to be off again, or the second run would never reach the silent server and no
  // timeout would be noted.
  config->network.networkFlags &= ~0x20000u;
  askServer(g_dns->silentPort, 100);
  expectAll({{u"mailto:x@one.org", 10, u"OK - Syntax only", {u"DNS timeout checking \"one.org\""}}});
}

TEST_F(SchemeChecks, HostOnlyLinks) {
  expectAll({
      {u"ftp://user@h.test/pub/", 6, u"DNS OK", {u"DNS only check"}},
      {u"mms://h.test:554/stream", 18, u"DNS OK", {}},
      {u"rtsp://gone.test/x", 21, u"BAD - DNS", {u"DNS problem with \"gone.test\" (9003: "}},
      {u"telnet://", 17, u"BAD - hostname", {u"Can't get hostname."}},
  });
  // A host that failed answers later links from the set's list: a server that never answers is not asked.
  askServer(g_dns->silentPort, 100);
  // The set is deliberately not cleared before this run, as that would lose the known hosts. Both
  // addresses are new but their hosts are not, and H.TEST matches h.test. A real query would end
  // in a timeout instead of 9003.
  expectAll({{u"rtsp://gone.test/y", 21, u"BAD - DNS", {u"9003: "}}, {u"ftp://H.TEST/other", 6, u"DNS OK", {}}});
}

TEST_F(SchemeChecks, TheJobGivesUpWhileALookupRuns) {
  // The job's idle limit passes at once on this clock, while the lookup waits for a server that never answers:
  // the job ends only after the DNS thread, which still uses the job's settings, has finished its link.
  hook(BRDTestSetTickSource, reinterpret_cast<void *>(racingTick), nullptr);
  // This timeout runs in real time, not on the hooked clock, so the lookup is still waiting when
  // the job reaches its limit.
  askServer(g_dns->silentPort, 300);
  check({u"mailto:x@one.org", u"ftp://h.test/"});
  // The late result is still written to its link, which shows that the thread finished before the
  // job's end was reported.
  EXPECT_TRUE(holds(comment(u"mailto:x@one.org"), u"DNS timeout checking \"one.org\""));
  // The next job runs.
  askServer(g_dns->port, 2000);
  // On the racing clock the next job would give up as well.
  hook(BRDTestSetTickSource, reinterpret_cast<void *>(fixedTick), nullptr);
  api.setInteger3(16001, 0);
  expectAll({{u"mailto:x@one.org", 10, u"OK - Syntax and DNS", {}}});
}

// The method name must match in case: history.back() is kind 12, History.Back() is 13. A script
// the check does not judge, such as void(0), keeps kind 1, the kind of the unchecked ftp link in
// the offline test.
TEST_F(SchemeChecks, JavaScriptAndTelLinks) {
  check({u"javascript:history.back();", u"javascript:History.Back()", u"javascript:void(0)", u"tel:+1-201-555-0123",
         u"tel:+1-(201"});
  EXPECT_EQ(kind(u"javascript:history.back();"), 12);
  EXPECT_EQ(status(u"javascript:history.back();"), u"OK");
  EXPECT_EQ(kind(u"javascript:History.Back()"), 13);
  EXPECT_EQ(status(u"javascript:History.Back()"), u"BAD - Case");
  EXPECT_EQ(comment(u"javascript:History.Back()"), u"Should be history.back(); JavaScript is case sensitive.");
  EXPECT_EQ(kind(u"javascript:void(0)"), 1);
  EXPECT_EQ(kind(u"tel:+1-201-555-0123"), 26);
  EXPECT_EQ(kind(u"tel:+1-(201"), 27);
  EXPECT_EQ(status(u"tel:+1-(201"), u"Parse Error");
  // text() turns a missing comment into "(null)", so this asks for some comment without fixing its
  // words.
  EXPECT_NE(comment(u"tel:+1-(201"), u"(null)");
}

// Covers the parts of a data: URI in turn: the header's syntax, the charset, the Base64 text, then
// the decoded bytes. "iVBORw0" has 7 characters, not a multiple of 4. "/w==" is valid Base64 but
// decodes to 0xFF, a byte that never occurs in UTF-8.
TEST_F(SchemeChecks, DataUris) {
  // PNG bytes under a GIF label: the finding must come from the content, as the header is well
  // formed.
  const std::u16string png = u"data:image/gif;base64," + wide(base64(pngBytes(16, 16)));
  expectAll({
      {u"data:text/plain,abc", 24, u"OK", {}},
      {u"data:text/plain;utf8,abc", 23, u"Bad Format", {u"Use ';charset=utf-8' instead of ';utf8'"}},
      {u"data:;charset=utf-8,abc", 23, u"Bad Format", {u"Found semicolon (';') not followed by 'base64'"}},
      {u"data:text/plain;charset=utf8,abc", 23, u"Bad charset", {u"Use \"utf-8\" instead of \"utf8\"."}},
      {u"data:text/plain;charset=,abc", 23, u"Missing charset", {}},
      {u"data:text/plain", 23, u"Bad Format", {u"Missing comma (',') before <data> part"}},
      {u"data:image/png;base64,iVBORw0", 23, u"Bad Base64 Encoding", {u"multiple of 4"}},
      {u"data:text/plain;charset=utf-8;base64,/w==", 23, u"Bad UTF-8 Encoding", {u"Found error in "}},
      {png, 23, u"Bad Media Type", {u"PNG: 16x16 (WxH)."}},
      {u"data:image/jpg;base64,AAAA", 25, u"Bad Media Type", {}},
  });
}

// A suite of its own to googletest, so the inherited SetUpTestSuite starts another DNS server for
// it after the first suite's has been deleted.
class LocalFiles : public SchemeChecks {
protected:
  void SetUp() override {
    SchemeChecks::SetUp();
    folder = testenv::freshDir("link_local_files");
    mkdir((folder + "/Dir").c_str(), 0755);
    testenv::writeFile(folder + "/Dir/Page.html", "<p>x</p>");
    testenv::writeFile(folder + "/photo.gif", pngBytes(16, 16));
    // The length is given because the literal contains zero bytes and would otherwise be cut at
    // the first. Six signature bytes are followed by width and height, two bytes each with the low
    // one first: 1x1.
    testenv::writeFile(folder + "/one.gif", std::string("GIF89a\x01\x00\x01\x00", 10) + std::string(30, '\0'));
    // The 14-byte BMP file header; the four bytes added after it give the size of the next header.
    // 0x40 is 64, which is reported as OS/2 V2, and 0x38 is 56, for which no BMP note is expected.
    std::string bmp = std::string("BM\xe8\x03\0\0\0\0\0\0\x36\0\0\0", 14);
    testenv::writeFile(folder + "/os2.bmp", bmp + std::string("\x40\0\0\0", 4) + std::string(40, '\0'));
    testenv::writeFile(folder + "/v56.bmp", bmp + std::string("\x38\0\0\0", 4) + std::string(40, '\0'));
    // The signature (8 bytes), a chunk length of 13 and a chunk name with its last letter wrong,
    // 16 bytes in all.
    testenv::writeFile(folder + "/broken.png",
                       std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDX", 16) + std::string(20, '\0'));
    // Opening a pipe for reading normally blocks until a writer comes, so a check that tried to
    // read this "image" would hang the test.
    ASSERT_EQ(mkfifo((folder + "/x.png").c_str(), 0644), 0);
  }
  std::u16string url(const std::string &name) { return wide("file://" + folder + "/" + name); }
  std::string folder;
};

// A damaged image header adds a note but leaves the file at kind 22, whereas content that
// contradicts the extension makes it 23. The rows with other letter case need a file system that
// tells case apart.
TEST_F(LocalFiles, FilesFoldersAndImageHeaders) {
  config->linkChecking.flags |= 0x2; // the case check
  expectAll({
      {url("Dir/Page.html"), 22, u"File Exists", {wide("File: " + folder + "/Dir/Page.html")}},
      {url("dir/page.html"), 23, u"Incorrect Case", {}},
      {url("Dir/"), 8, u"Directory Exists", {}},
      {url("dir/"), 9, u"Incorrect Case", {}},
      {url("Nowhere/"), 9, u"Directory Not Found", {}},
      {url("missing.html"), 23, u"File Not Found", {}},
      {url("photo.gif"), 23, u"Incorrect File Extension", {u"PNG: 16x16 (WxH)."}},
      {url("one.gif"), 22, u"File Exists", {u"GIF (GIF89a): 1x1 (WxH)."}},
      {url("os2.bmp"), 22, u"File Exists", {u"BMP (OS/2 V2): "}},
      {url("broken.png"), 22, u"File Exists", {u"Corrupted PNG image (IHDR chunk bad)? Check image for corruption."}},
      {url("v56.bmp"), 22, u"File Exists", {}},
      {url("x.png"), 22, u"File Exists", {}},
  });
  // expectAll() can ask for a note but not for its absence, so that is tested here.
  EXPECT_FALSE(holds(comment(url("v56.bmp")), u"BMP"));
  EXPECT_FALSE(holds(comment(url("x.png")), u"PNG"));
  // Without the case check a name written in other letters is not found.
  api.setInteger3(16001, 0);
  // The kind is 23 with and without the case check; the status text is what changes.
  config->linkChecking.flags &= ~0x2u;
  expectAll({{url("dir/page.html"), 23, u"File Not Found", {}}});
}

} // namespace
