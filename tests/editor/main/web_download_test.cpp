// Documents fetched from the web for opening: the loopback servers' answers into files of the private temporary
// folder, failures that leave nothing behind, and the kind a downloaded document gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/registry_access.h"
#include "editor/app/common/document_kinds.h"
#include "editor/main/web_download.h"
#include "platform/folders.h"
#include "platform/fs_files.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "ui/parser_scheme_table.h"

namespace {

using testhttp::HttpTestServer;

// One server runs for the whole suite, and its CA file is set before the first request so that the
// https origin 's' can be verified. The letter given to url() picks the origin; 'u' is the one
// whose certificate fails verification.
class WebDownloadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new HttpTestServer();
    http::setCaFile(server->caFile());
  }
  static void TearDownTestSuite() {
    http::setCaFile({});
    delete server;
    server = nullptr;
  }

  // The downloads' files in the private temporary folder.
  static size_t leftFiles() {
    size_t n = 0;
    const std::filesystem::path folder(u16::toUtf8(folders::privateTempFolderPath()));
    // The directory iterator would throw on a folder that does not exist; such a folder simply
    // holds no downloads.
    if (!std::filesystem::exists(folder)) return 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // and other temporary files are not counted.
      if (entry.path().filename().string().rfind("BRDOpenFromWeb-", 0) == 0) ++n;
    }
    return n;
  }
  static std::u16string url(char origin, const std::string &path) { return u16::fromUtf8(server->url(origin, path)); }

  static HttpTestServer *server;
};

HttpTestServer *WebDownloadTest::server = nullptr;

TEST_F(WebDownloadTest, TheBodyGoesIntoAFileOfItsOwnForEveryDownload) {
  int pumps = 0;
  const auto pump = [&] { ++pumps; };
  const mainwin::WebDownload first = mainwin::downloadWebDocument(url('a', "/body/25"), pump);
  const mainwin::WebDownload second = mainwin::downloadWebDocument(url('s', "/r/302/body/25"), pump);
  ASSERT_TRUE(first.ok) << u16::toUtf8(first.error);
  ASSERT_TRUE(second.ok) << u16::toUtf8(second.error) << ": https with a verified certificate, after a redirect";
  EXPECT_NE(first.localFile, second.localFile) << "two downloads never share a file";
  EXPECT_EQ(first.localFile.rfind(folders::privateTempFolderPath(), 0), 0u);
  EXPECT_EQ(first.size, 25u);
  // The body repeats the digits 0 to 9, so 25 bytes are two full runs and 01234.
  EXPECT_EQ(testenv::readFile(u16::toUtf8(first.localFile)), "0123456789012345678901234");
  EXPECT_EQ(first.contentType, "text/html");
  // A successful download leaves its file to the caller. Without these removals the count at the
  // end would not be 0.
  fs::removeFile(first.localFile);
  fs::removeFile(second.localFile);
  // A body of zero bytes is a success of size 0, not a failure, and an empty pump is accepted.
  const mainwin::WebDownload empty = mainwin::downloadWebDocument(url('a', "/body/0"), {});
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.size, 0u);
  fs::removeFile(empty.localFile);
  EXPECT_EQ(leftFiles(), 0u);
}

TEST_F(WebDownloadTest, AFailedDownloadSaysWhyAndLeavesNoFile) {
  const struct {
    std::u16string address;
    std::u16string error; // the start of the reason
  } cases[] = {
      {url('a', "/s/404"), u"The server answered 404"},
      {url('u', "/body/10"), u""}, // a certificate nothing trusts
      {u"ftp://127.0.0.1/file.html", u"The address is not an http or https address."},
      {u"http://127.0.0.1:1/refused.html", u""},
  };
  for (const auto &c : cases) {
    const mainwin::WebDownload got = mainwin::downloadWebDocument(c.address, {});
    EXPECT_FALSE(got.ok) << u16::toUtf8(c.address);
    EXPECT_FALSE(got.error.empty()) << u16::toUtf8(c.address);
    // An empty expected text is a prefix of any reason, so for those rows it is the non-empty
    // check above that does the testing.
    EXPECT_EQ(got.error.rfind(c.error, 0), 0u) << u16::toUtf8(got.error);
    EXPECT_TRUE(got.localFile.empty());
  }
  // The count covers the folder and not just these four addresses, so a file left there by an
  // earlier test would be counted too.
  EXPECT_EQ(leftFiles(), 0u);
}

TEST(WebDocumentKind, TheAnswersTypeThenTheAddressesExtension) {
  ui::ParserSchemeTable table(u"");
  RegistryAccess registry(true);
  table.fill(registry);
  // A text/html answer wins over a .css address. With no type the extension decides, and a query
  // or fragment does not hide it: app.js#top is still a script. An address without an extension or
  // with an image type ends up as HTML.
  const struct {
    const char16_t *url;
    const char *type;
    int32_t kind;
  } cases[] = {
      {u"https://example.org/style.css", "text/html; charset=utf-8", dockind::html},
      {u"https://example.org/style.css?v=1", "text/css", dockind::styleSheet},
      {u"https://example.org/app.js#top", "", dockind::script},
      {u"https://example.org/", "text/plain", dockind::html},
      {u"https://example.org/photo.jpg", "image/jpeg", dockind::html},
  };
  for (const auto &c : cases) EXPECT_EQ(mainwin::webDocumentKind(table, c.url, c.type), c.kind) << c.type;
}

} // namespace
