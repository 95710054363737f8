// promptworker's document tools (-l, -u, -s, -t, -c) and its validations with the outside checkers, with the engine
// library that ./run loads and the default configuration: each document is a small file, rewritten in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cmdline/promptworker_fixture.h"
#include "platform/folders.h"
#include "platform/fs.h"

namespace {

class DocumentTools : public PromptworkerTest {
protected:
  void SetUp() override {
    PromptworkerTest::SetUp();
    useEngineLibrary(BRD_ENGINE_LIBRARY);
  }
  bool exists(const std::string &name) { return fs::exists(u16::fromUtf8(dir_ + "/" + name)); }
  static struct stat entry(const std::string &path, bool follow = true) {
    struct stat info {};
    EXPECT_EQ(follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info), 0) << path;
    return info;
  }
};

TEST_F(DocumentTools, AToolWritesThroughASymbolicLinkAndKeepsTheFilesHardLinks) {
  const std::string target = file("t.html", "<P>x</P>\n");
  const std::string link = dir_ + "/l.html";
  const std::string hardLink = dir_ + "/h.html";
  ASSERT_EQ(::symlink("t.html", link.c_str()), 0);
  ASSERT_EQ(::link(target.c_str(), hardLink.c_str()), 0);
  const ino_t inode = entry(target).st_ino;
  const ChildRun r = run({"-l", link});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(S_ISLNK(entry(link, false).st_mode));
  EXPECT_EQ(testenv::readFile(target), "<p>x</p>\n");
  EXPECT_EQ(entry(target).st_ino, inode);
  EXPECT_EQ(entry(hardLink).st_ino, inode);
  EXPECT_EQ(testenv::readFile(hardLink), "<p>x</p>\n");
  // The default tools options keep a backup: a copy of the old contents beside the name the tool was given.
  EXPECT_FALSE(S_ISLNK(entry(dir_ + "/l.bak.html", false).st_mode));
  EXPECT_EQ(testenv::readFile(dir_ + "/l.bak.html"), "<P>x</P>\n");
}

TEST_F(DocumentTools, AToolKeepsTheFilesPermissions) {
  for (const mode_t mode : {0600, 0640, 0755, 0604}) {
    SCOPED_TRACE(mode);
    const std::string page = file("page.html", "<P>x</P>\n");
    ASSERT_EQ(::chmod(page.c_str(), mode), 0);
    const ChildRun r = run({"-l", page});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(testenv::readFile(page), "<p>x</p>\n");
    EXPECT_EQ(entry(page).st_mode & 07777, mode);
    // The backup is no more open to others than the file.
    EXPECT_EQ(entry(dir_ + "/page.bak.html").st_mode & 07777, mode);
    ::unlink((dir_ + "/page.bak.html").c_str());
  }
}

TEST_F(DocumentTools, AFileThatCannotBeRewrittenIsRefusedWithTheReason) {
  // A read-only file (refused for the administrator too); a name whose backup name is too long to be made.
  const std::string longName = std::string(247, 'a') + ".html";
  const struct {
    std::string name;
    mode_t mode;
    const char *instruction;
    const char *reason;
  } cases[] = {
      {"page.html", 0444, "Can't open output file.", "More info: Permission denied."},
      {longName, 0644, "Can't rename file.", "More info: File name too long."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.instruction);
    const std::string page = file(c.name, "<P>x</P>\n");
    ASSERT_EQ(::chmod(page.c_str(), c.mode), 0);
    const ChildRun r = run({"-l", page});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(c.instruction), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    // The processor's own failure names the reason too, never an empty "More info:".
    EXPECT_EQ(r.err.find("More info: \n"), std::string::npos) << r.err;
    EXPECT_EQ(testenv::readFile(page), "<P>x</P>\n");
    EXPECT_EQ(entry(page).st_mode & 07777, c.mode);
    EXPECT_FALSE(exists("page.bak.html"));
    ::unlink(page.c_str());
  }
}

TEST_F(DocumentTools, ASettingsFolderBehindASymbolicLinkIsUsedAndALinkAsTheRegistryIsRefused) {
  // The settings as a home folder behind a link has them: written through the real path, read through the link.
  const std::string real = testenv::freshDir("settings-real");
  const std::string linked = dir_ + "/settings";
  ASSERT_EQ(::symlink(real.c_str(), linked.c_str()), 0);
  const std::string saved = std::getenv("XDG_CONFIG_HOME");
  ::setenv("XDG_CONFIG_HOME", real.c_str(), 1);
  useEngineLibrary(BRD_ENGINE_LIBRARY);
  ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  environment_.emplace_back(u"XDG_CONFIG_HOME", u16::fromUtf8(linked));
  const std::string page = file("page.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>"
                                             "<body><p>x</p></body></html>\n");
  ChildRun r = run({"-E(stdout),0,0", page});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("FILENAME=" + page), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("QNBReadFromRegistry"), std::string::npos) << r.err;

  // The registry file itself a link is refused, with the engine's reason and no word about missing arguments.
  const std::string registryFile = real + "/" + u16::toUtf8(folders::productFolderName) + "/registry.sqlite";
  const std::string elsewhere = registryFile + ".elsewhere";
  ASSERT_EQ(::rename(registryFile.c_str(), elsewhere.c_str()), 0);
  ASSERT_EQ(::symlink(elsewhere.c_str(), registryFile.c_str()), 0);
  r = run({"-E(stdout),0,0", page});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("QNBReadFromRegistry() failed"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("A window name and a message"), std::string::npos) << r.err;
}

TEST_F(DocumentTools, CaseConversionLeavesScriptsStylesAndTextAreasAlone) {
  const std::string page = file("page.html", "<p class=x>\n<script>if (a<b && c>d) x();</script>\n"
                                             "<style>p<q{}</style><textarea>a<b c>d</textarea>\n");
  const ChildRun r = run({"-u", page});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(testenv::readFile(page), "<P CLASS=X>\n<SCRIPT>if (a<b && c>d) x();</SCRIPT>\n"
                                     "<STYLE>p<q{}</STYLE><TEXTAREA>a<b c>d</TEXTAREA>\n");
}

TEST_F(DocumentTools, EveryToolKeepsTheLineEndsAndTheLastLineOfItsFile) {
  // Only -c changes line ends (to the tools options' CR LF); it too leaves the last line as it ends.
  const struct {
    const char *tool;
    const char *document;
    const char *expected;
  } cases[] = {
      {"-l", "<P>\nb\n<BR>", "<p>\nb\n<br>"},
      {"-u", "<p>\rb\r", "<P>\rb\r"},
      {"-s", "<b>a</b>\nb\n", "a\nb\n"},
      {"-t", "<p>\nb", "<p>\nb"},
      {"-c", "a\nb", "a\r\nb"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tool);
    const std::string page = file("page.html", c.document);
    const ChildRun r = run({c.tool, page});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(testenv::readFile(page), c.expected);
  }
}

// The template tool's symbol lines NAME:=expression join quoted strings and the contents of files with '+'; an
// expression of any other form is an error that names the line, and the region is left as it was.
TEST_F(DocumentTools, TemplateExpressionsJoinStringsAndFileContents) {
  file("t.tpl", "<p>$\"TITLE\"</p>\n");
  file("part.txt", "one\ntwo\n");
  const std::string head = "<!-- TEMPLATESTART\nTEMPLATE=t.tpl\n";
  const std::string tail = "-->\nold\n<!-- TEMPLATEEND -->\n";
  const std::string page =
      file("page.html", head + "TITLE:=\"[\" + FileContents(\"" + dir_ + "/part.txt\") + \"]\"\n" + tail);
  ChildRun r = run({"-t", page});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(testenv::readFile(page), head + "TITLE:=\"[\" + FileContents(\"" + dir_ + "/part.txt\") + \"]\"\n" +
                                         "-->\n<p>[one\ntwo]</p>\n<!-- TEMPLATEEND -->\n");

  const std::string rule = head + "TITLE:=6 * 7\n" + tail;
  file("page.html", rule);
  r = run({"-t", page});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE((r.out + r.err)
                .find("An error occurred processing the template tool function in the line "
                      "\"TITLE:=6 * 7\". Error "),
            std::string::npos)
      << r.out << r.err;
  EXPECT_NE((r.out + r.err).find("unknown function name \"6\""), std::string::npos) << r.out << r.err;
  EXPECT_EQ(testenv::readFile(page), rule);
}

TEST_F(DocumentTools, RemovingTagsKeepsWordsApartAndDropsScriptsAndStyles) {
  // With the default tools options, which decode character references.
  const struct {
    const char *document;
    const char *expected;
  } cases[] = {
      {"Series<BR/>Changes\n", "Series Changes\n"},
      {"<p>one</p><p>two</p> <div>three</div>\n", "one two three\n"},
      {"<td>a</td><td>b</td>\n", "a b\n"},
      {"<b>bo</b>ld <a href=\"x\">link</a>s\n", "bold links\n"},
      {"a<script>if (a<b) x();</script>b<style>p{}</style>\n", "ab\n"},
      {"<script>\nvar s = '<p>';\n</script>text\n", "\ntext\n"}, // blank lines combined (the default)
      {"<textarea>a<b</textarea>\n", "a<b\n"},
      {"<b>a</b>&#13;b&#10;c&amp;d\n", "a b c&d\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.document);
    const std::string page = file("page.html", c.document);
    const ChildRun r = run({"-s", page});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(testenv::readFile(page), c.expected);
  }
}

TEST_F(DocumentTools, AFileThatIsNotUtf8IsRefusedWithTheBadByteAndLeftAsItWas) {
  const std::string bytes = "<p>caf\xe9</p>\n";
  for (const char *tool : {"-l", "-u", "-s", "-t", "-c"}) {
    SCOPED_TRACE(tool);
    const std::string page = file("page.html", bytes);
    const ChildRun r = run({tool, page});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("2017030305: UTF-8 encoding problem found. Found bad byte(s) at position 7"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(testenv::readFile(page), bytes);
    EXPECT_FALSE(exists("page.bak.html"));
  }
}

TEST_F(DocumentTools, AMissingTidyOrOnsgmlsIsNamedWithItsPackage) {
  // HTML Tidy and nsgmls switched on, and a PATH on which neither is found.
  const std::string options =
      file("checkers.veo", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbvalengineoptionsexport "
                           "versionexport=\"26.0200\">\n <tidy tidyflags=\"268369921\" />\n"
                           " <nsgmls nsgmlsflags=\"1073676289\" />\n</qnbvalengineoptionsexport>\n");
  environment_.emplace_back(u"PATH", u16::fromUtf8(testenv::freshDir("no-programs")));
  const std::string page = file("page.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>"
                                             "<body><p>x</p></body></html>\n");
  const ChildRun r = run({"-veofile", options, "-E(stdout),0,0", page});
  EXPECT_NE(r.out.find("The program \"tidy\" was not found in the folders of PATH. Install the Debian package "
                       "tidy."),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("The program \"onsgmls\" was not found in the folders of PATH. Install the Debian package "
                       "opensp."),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("CreateProcess"), std::string::npos) << r.out;
}

TEST_F(DocumentTools, APolicyMessageListsTenNamesWholeWithTheirSurrogatePairs) {
  // A policy of 400 unknown directive names of 40 characters outside the BMP (two units each) and a number, one
  // unit more in front in the second case: the message lists the first ten names, each whole and none as U+FFFD,
  // and says how many more there are. (A message no longer reaches the 16,384 units of a piece of standard output.)
  const std::string face = "\xF0\x9F\x98\x80"; // U+1F600
  for (const std::string lead : {"", "x"}) {
    SCOPED_TRACE(lead.size());
    std::vector<std::string> names;
    std::string policy;
    for (int i = 1000; i < 1400; ++i) {
      std::string name = i == 1000 ? lead : "";
      for (int k = 0; k < 40; ++k) name += face;
      name += std::to_string(i);
      policy += (policy.empty() ? "" : "; ") + name + " 'self'";
      names.push_back(name);
    }
    const std::string page =
        file("page.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n<meta "
                          "http-equiv=\"Content-Security-Policy\" content=\"" + policy +
                              "\"></head><body><p>x</p></body></html>\n");
    const ChildRun r = run({"-E(stdout),0,0", page});
    for (size_t i = 0; i < 10; ++i)
      EXPECT_NE(r.out.find("directive \"" + names[i] + "\" is unrecognized"), std::string::npos);
    EXPECT_NE(r.out.find(names[9] + "\" is unrecognized (390 more, not listed)."), std::string::npos);
    EXPECT_EQ(r.out.find("\xEF\xBF\xBD"), std::string::npos);
  }
}

} // namespace
