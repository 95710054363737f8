// The product's file associations: the verbs of the per-user classes, the desktop entry and its MIME defaults with
// the real xdg-mime, removal twice, and the lines of other programs in mimeapps.list.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_associations.h"
#include "base/registry_access.h"
#include "platform/desktop_entries.h"
#include "platform/dialog.h"
#include "platform/process.h"
#include "platform/registry_store.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// Records the boxes shown while it lives (titles), answering the default button.
struct Boxes {
  Boxes() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      titles.push_back(request.title);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  ~Boxes() { dialog::setTaskPresenter(nullptr); }
  std::vector<std::u16string> titles;
};

class FileAssociations : public testing::Test {
protected:
  void SetUp() override {
    const char *data = std::getenv("XDG_DATA_HOME");
    saved_ = data ? data : "";
    data_ = testenv::freshDir("associations_data");
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    ::unlink(u16::toUtf8(desktop::mimeAppsFile()).c_str());
    RegistryAccess access;
    access.deleteKey(u"\\Software\\Classes");
  }
  void TearDown() override { ::setenv("XDG_DATA_HOME", saved_.c_str(), 1); }

  static void writeProgramPaths() {
    writeRegistryStringRaw(u"InstallDirV260-x64", u"/opt/brindle/", RegistryRoot::currentUser, productRegistryKey);
    writeRegistryStringRaw(u"EditorEXE-x64", u"brd260", RegistryRoot::currentUser, productRegistryKey);
    writeRegistryStringRaw(u"ZazuverivEXE-x64", u"promptworker", RegistryRoot::currentUser, productRegistryKey);
  }

  // What xdg-mime names as the default of a MIME type.
  static std::string defaultOf(const char16_t *type) {
    proc::RunOptions options;
    const proc::RunResult result = proc::run({sysinfo::findProgram(u"xdg-mime"), u"query", u"default", type}, options);
    std::string out = result.output;
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  }

  std::string saved_;
  std::string data_;
};

TEST_F(FileAssociations, InstalledTheyNameTheEditorAndRemovedTheyAreGoneTwice) {
  if (sysinfo::findProgram(u"xdg-mime").empty()) GTEST_SKIP() << "xdg-utils is not installed";
  writeProgramPaths();
  Boxes boxes;
  ASSERT_TRUE(assoc::installFileAssociations(nullptr));
  EXPECT_EQ(defaultOf(u"text/html"), "brd260.desktop");
  const std::string entry = testenv::readFile(data_ + "/applications/brd260.desktop");
  EXPECT_NE(entry.find("Exec=\"/opt/brindle/brd260\" %F"), std::string::npos) << entry;
  EXPECT_NE(entry.find("[Desktop Action Validate]\nName=Validate\nExec=\"/opt/brindle/promptworker\" -v %f"),
            std::string::npos)
      << entry;
  EXPECT_NE(entry.find("MimeType=text/html;"), std::string::npos);
  StrStore command;
  ASSERT_TRUE(readRegistryStringRaw(u"", command, false, RegistryRoot::currentUser,
                                    u"Software\\Classes\\Brindle.htm\\shell\\EditQNB\\command"));
  EXPECT_EQ(command.view(), u"\"/opt/brindle/brd260\" \"%1\"");

  EXPECT_TRUE(assoc::removeFileAssociations(nullptr));
  EXPECT_TRUE(boxes.titles.empty()) << "the removal itself shows nothing";
  EXPECT_NE(::access((data_ + "/applications/brd260.desktop").c_str(), F_OK), 0);
  EXPECT_NE(defaultOf(u"text/html"), "brd260.desktop");
  EXPECT_FALSE(readRegistryStringRaw(u"", command, false, RegistryRoot::currentUser,
                                     u"Software\\Classes\\Brindle.htm\\shell\\EditQNB\\command"));
  // Again: nothing is left, keys that do not exist count as deleted and the extensions still name their classes.
  EXPECT_TRUE(assoc::removeFileAssociations(nullptr));
}

TEST_F(FileAssociations, AnExtensionWithoutPerUserClassFailsTheResultAndMissingPathsShowTheirBox) {
  writeProgramPaths();
  {
    Boxes boxes;
    EXPECT_FALSE(assoc::removeFileAssociations(nullptr)) << "nothing was ever registered for this user";
    EXPECT_TRUE(boxes.titles.empty());
  }
  // One extension with a class of its own keeps only that one true.
  writeRegistryStringRaw(u"", u"Brindle.txt", RegistryRoot::currentUser, u"Software\\Classes\\.txt");
  EXPECT_TRUE(assoc::removeShellVerb(u".txt", assoc::editVerb));
  EXPECT_FALSE(assoc::removeShellVerb(u".htm", assoc::editVerb));

  RegistryAccess access;
  access.openKey(productRegistryKey, false);
  access.deleteValue(u"EditorEXE-x64");
  access.closeKeys();
  Boxes boxes;
  StrStore file;
  StrStore full;
  EXPECT_TRUE(assoc::GetPathFromRegistry(nullptr, file, full, u"ZazuverivEXE-x64"));
  EXPECT_EQ(full.view(), u"/opt/brindle/promptworker") << "one trailing separator goes";
  EXPECT_TRUE(boxes.titles.empty());
  EXPECT_FALSE(assoc::GetPathFromRegistry(nullptr, file, full, u"EditorEXE-x64"));
  EXPECT_EQ(boxes.titles, std::vector<std::u16string>{u"Brindle: GetPathFromRegistry() Failed"});
  EXPECT_FALSE(assoc::removeFileAssociations(nullptr));
  EXPECT_EQ(boxes.titles.size(), 2u) << "the failed lookup shows its box once more, the removal goes on";
}

TEST_F(FileAssociations, AnExtensionWithoutPerUserClassStillLosesTheVerbTheMergedViewNames) {
  // The machine's classes name the extension's class; the user's classes hold that class's verb.
  const char *dirs = std::getenv("XDG_CONFIG_DIRS");
  ASSERT_NE(dirs, nullptr);
  std::string first = dirs;
  first = first.substr(0, first.find(':'));
  ::mkdir((first + "/tarnwick-works").c_str(), 0700);
  const std::string machineFile = first + "/tarnwick-works/registry-machine.sqlite";
  {
    registry::Store machine(machineFile);
    registry::Value value;
    value.text = u"htmlfile";
    ASSERT_EQ(machine.openKey(registry::Root::currentUser, u"Software\\Classes\\.htm", true), registry::Status::ok);
    ASSERT_EQ(machine.writeValue(registry::Root::currentUser, u"Software\\Classes\\.htm", u"", value),
              registry::Status::ok);
  }
  const std::u16string verb = u"Software\\Classes\\htmlfile\\shell\\EditQNB";
  ASSERT_TRUE(writeRegistryStringRaw(u"", u"edit", RegistryRoot::currentUser, verb + u"\\command"));
  EXPECT_FALSE(assoc::removeShellVerb(u".htm", assoc::editVerb)) << "no per-user class of the extension";
  StrStore command;
  EXPECT_FALSE(readRegistryStringRaw(u"", command, false, RegistryRoot::currentUser, verb + u"\\command"))
      << "the verb of the class the machine names is gone all the same";
  RegistryAccess access;
  EXPECT_FALSE(access.keyExists(u"\\" + verb));
  ::unlink(machineFile.c_str());
}

TEST(MimeAppsList, OtherProgramsLinesStayByteForByte) {
  struct Case {
    const char *before;
    const char *after;
  };
  const Case cases[] = {
      {"[Default Applications]\ntext/html=brd260.desktop\ntext/plain=gedit.desktop\n",
       "[Default Applications]\ntext/plain=gedit.desktop\n"},
      {"[Added Associations]\r\ntext/css=other.desktop;brd260.desktop;\r\n# brd260.desktop stays in a comment\r\n",
       "[Added Associations]\r\ntext/css=other.desktop;\r\n# brd260.desktop stays in a comment\r\n"},
      {"[Default Applications]\ntext/html = first.desktop ; second.desktop\nx-brd260.desktop=keep\n",
       "[Default Applications]\ntext/html = first.desktop ; second.desktop\nx-brd260.desktop=keep\n"},
      {"text/html=a.desktop;brd260.desktop;b.desktop", "text/html=a.desktop;b.desktop;"},
  };
  for (const Case &c : cases) EXPECT_EQ(desktop::mimeAppsWithout(c.before, {u"brd260.desktop"}), c.after) << c.before;
}

} // namespace
