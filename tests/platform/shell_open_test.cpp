/*
 * Checks which addresses, documents and folders reach the desktop opener, and in what form, by
 * running a fake xdg-open. The fixture puts that script on PATH; each test calls shellopen and
 * compares both the returned Outcome and the lines the script recorded. The record grows during a
 * test, so its expected text covers the successful calls so far, in order.
 */
#include "platform/shell_open.h"

#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using shellopen::Outcome;

// PATH points at a folder holding only a fake opener that records its arguments, one per line, and answers with a
// chosen exit code; no real program ever opens anything.
class ShellOpen : public testing::Test {
protected:
  void SetUp() override {
    const char *path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    dir_ = testenv::freshDir("shell");
    bin_ = dir_ + "/bin";
    mkdir(bin_.c_str(), 0700);
    record_ = dir_ + "/record";
    // Needs the bin folder to exist and record_ to be set, because the script is written into the
    // one and contains the path of the other.
    installOpener(0);
    setenv("PATH", bin_.c_str(), 1);
  }
  // PATH belongs to the whole process, so later tests would otherwise search this folder. A PATH
  // that was unset comes back empty.
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  void installOpener(int exitCode) {
    const std::string opener = bin_ + "/xdg-open";
    testenv::writeFile(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record_ + "'; done\nexit " +
                                   std::to_string(exitCode) + "\n");
    chmod(opener.c_str(), 0755);
  }

  // The record does not exist until the opener runs; the refusal tests rely on that reading as an
  // empty string.
  std::string recorded() const { return testenv::readFile(record_); }

  // A file in the test's folder with the given mode.
  std::string makeFile(const std::string &name, mode_t mode) {
    const std::string path = dir_ + "/" + name;
    testenv::writeFile(path, "<p>document</p>");
    // chmod sets the mode exactly, whatever the umask; the execute bits decide whether a document
    // is refused.
    chmod(path.c_str(), mode);
    return path;
  }

  std::string realPath(const std::string &path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : std::string();
  }

  std::string savedPath_, dir_, bin_, record_;
};

TEST_F(ShellOpen, WebAddressesAreHandedOver) {
  // A single recorded line shows that the space and quotes stayed within one argument.
  EXPECT_EQ(shellopen::openAddress(u"https://example.org/a b?q=1&r=\"2\""), Outcome::opened);
  EXPECT_EQ(shellopen::openAddress(u"HTTP://example.org/"), Outcome::opened);
  EXPECT_EQ(recorded(), "https://example.org/a b?q=1&r=\"2\"\nHTTP://example.org/\n");
}

TEST_F(ShellOpen, OtherAddressesAreRefused) {
  for (const char16_t *url : {u"", u"http://", u"https:/x", u"javascript:alert(1)", u"mailto:a@example.org",
                              u"ftp://example.org/", u"file:///etc/passwd", u"-x http://example.org/", u"/bin/sh"}) {
    EXPECT_EQ(shellopen::openAddress(url), Outcome::refused) << u16::toUtf8(url);
  }
  EXPECT_EQ(recorded(), "");
}

TEST_F(ShellOpen, DocumentsAreHandedOverByAbsolutePath) {
  const std::string doc = makeFile("page one.html", 0644);
  EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(doc)), Outcome::opened);
  const std::u16string address = u"file://" + u16::fromUtf8(doc) + u"#part";
  EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(doc), address), Outcome::opened);
  // A bare path arrives resolved, while a given address arrives unchanged, with its space and
  // fragment.
  EXPECT_EQ(recorded(), realPath(doc) + "\n" + u16::toUtf8(address) + "\n");
}

TEST_F(ShellOpen, ProgramsFoldersAndDesktopEntriesAreRefused) {
  const std::string program = makeFile("run.html", 0755);
  // Execute permission for the owner alone is enough to be refused.
  const std::string userProgram = makeFile("mine.html", 0744);
  const std::string entry = makeFile("launcher.desktop", 0644);
  const std::string upperEntry = makeFile("LAUNCHER.DESKTOP", 0644);
  const std::string link = dir_ + "/innocent.html";
  // The link's own name ends in .html, so only looking at its target reveals the desktop entry.
  symlink(entry.c_str(), link.c_str());
  const std::string doc = makeFile("doc.html", 0644);
  for (const std::string &path : {program, userProgram, entry, upperEntry, link, dir_, std::string("/bin/sh")}) {
    EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(path)), Outcome::refused) << path;
  }
  // The document itself is acceptable here; the address that is not its own causes the refusal.
  EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(doc), u"http://example.org/"), Outcome::refused);
  EXPECT_EQ(shellopen::openDocument(u""), Outcome::refused);
  EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(dir_ + "/missing.html")), Outcome::missing);
  EXPECT_EQ(recorded(), "");
}

TEST_F(ShellOpen, FoldersOpenOnlyAsFolders) {
  const std::string doc = makeFile("doc.html", 0644);
  // The path resolves to dir_, which is what the opener must receive.
  EXPECT_EQ(shellopen::openFolder(u16::fromUtf8(dir_ + "/bin/..")), Outcome::opened);
  EXPECT_EQ(recorded(), realPath(dir_) + "\n");
  for (const std::string &path : {doc, bin_ + "/xdg-open", std::string()})
    EXPECT_EQ(shellopen::openFolder(u16::fromUtf8(path)), Outcome::refused) << path;
  EXPECT_EQ(shellopen::openFolder(u16::fromUtf8(dir_ + "/missing")), Outcome::missing);
  EXPECT_EQ(recorded(), realPath(dir_) + "\n");
}

TEST_F(ShellOpen, OpenerAnswers) {
  const std::string doc = makeFile("doc.html", 0644);
  installOpener(3);
  EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(doc)), Outcome::failed);
  EXPECT_EQ(shellopen::openAddress(u"https://example.org/"), Outcome::failed);
  // The opener ran just before, so its absence has to be noticed on the next call.
  unlink((bin_ + "/xdg-open").c_str());
  EXPECT_EQ(shellopen::openAddress(u"https://example.org/"), Outcome::noOpener);
  EXPECT_EQ(shellopen::openDocument(u16::fromUtf8(doc)), Outcome::noOpener);
}

} // namespace
