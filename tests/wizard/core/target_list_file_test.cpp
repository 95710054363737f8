// Target list files: the XML format read and written, the two old text formats, the boxes a load shows, passwords
// kept protected, and bad files that leave the current list as it was.
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/target_list_file.h"
#include "wizard_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wizardtest;

namespace {

// The text ends in a line feed, so whatever is appended starts on a second line. The save test
// compares the saved file's first line with the same text up to its line end.
constexpr const char *declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// One wizard state and target list with a folder of their own. Some tests build a second fixture
// and load a file from the first one's folder, which shows that the values come from disk and not
// from memory. That second fixture calls freshDir with the same name before it reads, so those
// tests depend on the earlier folder keeping its files.
struct ListFixture {
  BatchWizardState state;
  BatchWizTargetList list;
  std::string folder = testenv::freshDir("lists");

  // Returns the path as a StrStore so that the call can be nested directly inside load().
  StrStore write(const std::string &name, const std::string &text) {
    const std::string path = folder + "/" + name;
    testenv::writeFile(path, text);
    return store(path);
  }
  // Drops the error text and hands back the result code, where 0 is success. Tests that call
  // loadTargetListFile directly supply their own error store.
  int32_t load(const StrStore &path) {
    StrStore errors;
    return loadTargetListFile(state, list, path, errors);
  }
  // Saves the list and returns the file's text.
  std::string saveAndRead(const std::string &name) {
    // The path is a local that the save may change, because a missing extension is added to it.
    // The file is therefore read back through the path as it stands after the save, not through
    // the name passed in.
    StrStore path = store(folder + "/" + name);
    // EXPECT is needed here, since the fatal ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_EQ(saveTargetListFile(state, list, path, 0x4, nullptr), 0);
    return testenv::readFile(narrow(path.view()));
  }
};

// The attributes follow the element name directly, so a non-empty value must begin with a space: "
// version=\"8\"" gives a valid root, and "" gives a root without a version.
std::string xmlList(const std::string &rootAttributes, const std::string &body) {
  return std::string(declaration) + "<qnbbatchwizardtargetlist" + rootAttributes + ">\n" + body +
         "</qnbbatchwizardtargetlist>\n";
}

} // namespace

TEST(TargetListFile, VersionBoxes) {
  struct Case {
    const char *root;
    std::vector<std::u16string> titles;
  };
  // Version 8 is what a save writes, and it loads without a box, as does a root with no version.
  // One below and one above each show their own box, yet the load still returns 0.
  const Case cases[] = {
      {"", {}},
      {" version=\"8\"", {}},
      {" version=\"7\"", {u"Brindle: Old Format Target List"}},
      {" version=\"9\"", {u"Brindle: New Format Target List"}},
  };
  for (const Case &c : cases) {
    ListFixture f;
    DialogRecorder boxes;
    ASSERT_EQ(f.load(f.write("v.lst", xmlList(c.root, " <target target=\"/srv/a.html\" flags=\"1073741841\"/>\n"))), 0)
        << c.root;
    // Whole lists of titles are compared, so an unexpected extra box fails the case just as a
    // missing one does.
    std::vector<std::u16string> titles;
    for (const auto &shown : boxes.shown) titles.push_back(shown.title);
    EXPECT_EQ(titles, c.titles) << c.root;
    EXPECT_EQ(f.list.size(), 1u);
    EXPECT_TRUE(f.list.saved);
  }
}

// What a load keeps and a save writes: unknown attributes and children survive, "(default)" is not written, the
// counts read come back unchanged.
TEST(TargetListFile, LoadAndSaveKeepWhatTheyDoNotKnow) {
  ListFixture f;
  const std::string body =
      " <options htmlreportfilename=\"/r/report.html\" colour=\"blue\" optionflags=\"65534\"/>\n"
      " <target target=\"/srv/a.html\" flags=\"2147483665\" errors=\"4\" warnings=\"2\" flextensions=\"(default)\""
      " flextnofollow=\"zip\" fldepthlimit=\"-7\" dayslimit=\"1.5\" note=\"mine\">\n"
      "  <extra kept=\"yes\"/>\n"
      " </target>\n";
  ASSERT_EQ(f.load(f.write("keep.lst", xmlList(" version=\"8\"", body))), 0);
  ASSERT_EQ(f.list.size(), 1u);
  // A reference to the list's own object, so the count changed through it below is what the save
  // sees.
  BatchWizTargetClass &target = *f.list.at(0);
  // 2147483665 is 2^31 + 17, above the largest signed 32-bit value of 2147483647, so the flags
  // have to be parsed as unsigned.
  EXPECT_EQ(target.targetflags, 2147483665u); // bit 31 survives the read
  EXPECT_EQ(target.errors, 4);
  // The text "(default)" is turned into a null pointer, which the save then leaves out of the
  // file.
  EXPECT_EQ(target.followExtensions, nullptr);
  ASSERT_NE(target.noFollowExtensions, nullptr);
  EXPECT_EQ(*target.noFollowExtensions, u"zip");
  // The file says -7, and the load brings it to -1. The save treats -1 as nothing to write, so the
  // attribute is gone from the saved text although it was in the file read.
  EXPECT_EQ(target.fldepthlimit, -1);
  EXPECT_EQ(target.dayslimit, 1.5);
  ASSERT_NE(f.state.currentList, nullptr);
  EXPECT_EQ(f.state.currentList->htmlreportfilename.view(), u"/r/report.html");
  EXPECT_EQ(f.state.currentList->optionflags, 65534u);

  target.errors = 30; // a run changed the count
  const std::string saved = f.saveAndRead("kept.lst");
  // Cutting at either a carriage return or a line feed lets the check hold for both kinds of line
  // ending.
  EXPECT_EQ(saved.substr(0, saved.find_first_of("\r\n")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_NE(saved.find("version=\"8\""), std::string::npos);
  EXPECT_NE(saved.find("note=\"mine\""), std::string::npos);
  EXPECT_NE(saved.find("<extra kept=\"yes\""), std::string::npos);
  EXPECT_NE(saved.find("colour=\"blue\""), std::string::npos);
  // The 4 that was read is written, not the 30 set in memory just before.
  EXPECT_NE(saved.find("errors=\"4\""), std::string::npos);
  EXPECT_NE(saved.find("flags=\"2147483665\""), std::string::npos);
  EXPECT_NE(saved.find("flextnofollow=\"zip\""), std::string::npos);
  EXPECT_NE(saved.find("dayslimit=\"1.5\""), std::string::npos);
  EXPECT_EQ(saved.find("flextensions"), std::string::npos);
  EXPECT_EQ(saved.find("fldepthlimit"), std::string::npos);
  EXPECT_NE(saved.find("optionflags=\"65534\""), std::string::npos);
  EXPECT_TRUE(f.list.saved);

  ListFixture again;
  ASSERT_EQ(again.load(store(f.folder + "/kept.lst")), 0);
  ASSERT_EQ(again.list.size(), 1u);
  EXPECT_EQ(again.list.at(0)->errors, 4);
  EXPECT_EQ(again.list.at(0)->targetflags, 2147483665u);
}

TEST(TargetListFile, SavedNameGetsTheExtension) {
  ListFixture f;
  const StrStore text = store("/srv/a.html");
  f.list.insertSorted(BatchWizTargetClass::create(nullptr, &text, nullptr, nullptr, createhow::file));
  for (const char *name : {"plain", "dotted."}) {
    StrStore path = store(f.folder + "/" + name);
    ASSERT_EQ(saveTargetListFile(f.state, f.list, path, 0x4, nullptr), 0);
    // "plain" becomes "plain.lst" and "dotted." becomes "dotted.lst" with a single dot. The
    // caller's path is updated, so it names the file that was really written.
    EXPECT_EQ(narrow(path.view()), f.folder + "/" + (std::string(name) == "plain" ? "plain" : "dotted") + ".lst");
    EXPECT_TRUE(std::filesystem::exists(narrow(path.view())));
  }
  // With an empty name the save has no file to write and returns -1.
  StrStore none;
  EXPECT_EQ(saveTargetListFile(f.state, f.list, none, 0x4, nullptr), -1);
}

// A password is written only in its protected form; an old clear one loads and is written back protected.
TEST(TargetListFile, PasswordsAreNotKeptInTheClear) {
  ListFixture f;
  const std::string body = " <target target=\"https://example.test/private/\" flags=\"1069547540\">\n"
                           "  <fiec url=\"https://example.test/private/\" username=\"reader\" password=\"pl41nText\""
                           " flags=\"1\"/>\n </target>\n";
  ASSERT_EQ(f.load(f.write("clear.lst", xmlList(" version=\"8\"", body))), 0);
  ASSERT_EQ(f.list.size(), 1u);
  ASSERT_NE(f.list.at(0)->request, nullptr);
  EXPECT_EQ(f.list.at(0)->request->password.view(), u"pl41nText");
  EXPECT_TRUE(f.list.at(0)->request->usesCredentials());
  const std::string saved = f.saveAndRead("protected.lst");
  // The clear text is searched for in the whole file, so it may not turn up under another
  // attribute either.
  EXPECT_EQ(saved.find("pl41nText"), std::string::npos);
  EXPECT_NE(saved.find("protectedpassword=\""), std::string::npos);
  // The leading space matters: without it the search would also match the end of
  // protectedpassword=" and fail on a correct file.
  EXPECT_EQ(saved.find(" password=\""), std::string::npos);

  // This fixture has a state of its own, so the password must be recoverable from the file's
  // protected form without anything remembered from the first load.
  ListFixture again;
  ASSERT_EQ(again.load(store(f.folder + "/protected.lst")), 0);
  ASSERT_EQ(again.list.size(), 1u);
  EXPECT_EQ(again.list.at(0)->request->password.view(), u"pl41nText");
  EXPECT_EQ(again.list.at(0)->request->userName.view(), u"reader");
}

TEST(TargetListFile, OldTextFormat) {
  ListFixture f;
  DialogRecorder boxes;
  const std::string text = "<BRD_WIZARDTARGETLIST>\nVERSION=8\n<OPTIONS>\nCIBEGINSTRINGS=http://Example.test/\n"
                           "SOMETHING=else\n</OPTIONS>\n<TARGET>\nTARGET=https://example.test/\nFLAGS=1069547668\n"
                           "FLEXTNOFOLLOW=pdf,zip\nFLDEPTHLIMIT=2\nERRORS=3\n</TARGET>\n"
                           "</BRD_WIZARDTARGETLIST>\n";
  ASSERT_EQ(f.load(f.write("old.lst", text)), 0);
  ASSERT_EQ(f.list.size(), 1u);
  BatchWizTargetClass &target = *f.list.at(0);
  EXPECT_TRUE(target.isUrl());
  ASSERT_NE(target.noFollowExtensions, nullptr);
  EXPECT_EQ(*target.noFollowExtensions, u"pdf,zip");
  EXPECT_EQ(target.fldepthlimit, 2);
  EXPECT_EQ(target.errors, 3);
  // The block holds a TARGET line and no request data, so the load itself has to build the request
  // from the URL.
  ASSERT_NE(target.request, nullptr);
  EXPECT_EQ(target.request->enteredUrl.view(), u"https://example.test/");
  // The CIBEGINSTRINGS line ends up in cistrings with its capital letter kept. The unknown
  // SOMETHING line next to it neither stops the load nor shows a box.
  EXPECT_EQ(f.state.currentList->cistrings.view(), u"http://Example.test/");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(TargetListFile, OldestFormatSkipsEmptyLines) {
  ListFixture f;
  DialogRecorder boxes;
  const std::string text = "File: /srv/a.html\n\n\nDir : /srv/site\n\nurl : https://example.test/\nNote: other\n";
  ASSERT_EQ(f.load(f.write("oldest.lst", text)), 0);
  // File, Dir and url lines give the three targets, whatever the case of the key or the space
  // before the colon. The Note line has a separator but an unknown key, and is passed over without
  // an error.
  EXPECT_EQ(f.list.size(), 3u);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Old Format");
}

// A bad file gives its code and leaves the current list and its options as they were.
TEST(TargetListFile, BadFilesLeaveTheListUnchanged) {
  struct Case {
    const char *name;
    std::string text;
    int32_t result;
  };
  const Case cases[] = {
      {"truncated.lst", xmlList(" version=\"8\"", " <target target=\"/srv/x.html\" flags=\"1\"/>\n").substr(0, 90),
       listload::xmlFailed},
      {"other.lst", std::string(declaration) + "<otherlist/>\n", listload::xmlFailed},
      {"text.lst", "just some words\nand more\n", listload::noFormat},
      {"unclosed.lst", "<BRD_WIZARDTARGETLIST>\nVERSION=8\n<TARGET>\nTARGET=/srv/x.html\nFLAGS=1\n", listload::blockNotClosed},
      {"noend.lst", "<BRD_WIZARDTARGETLIST>\nVERSION=8\n", listload::noEndLine},
      {"colon.lst", "File: /srv/a.html\nno separator here\n", listload::oldLineWithoutSeparator},
      {"missing.lst", "", listload::unreadable},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ListFixture f;
    DialogRecorder boxes;
    ASSERT_EQ(f.load(f.write("good.lst", xmlList(" version=\"8\"", " <options cistrings=\"*\"/>\n"
                                                                     " <target target=\"/srv/kept.html\" flags=\"1\"/>\n"))),
              0);
    // Kept for comparing addresses, so a failed load that swapped in new options with equal
    // content would be noticed too.
    const batchwizclass2 *options = f.state.currentList.get();
    const StrStore path = store(f.folder + "/" + c.name);
    if (!c.text.empty()) testenv::writeFile(narrow(path.view()), c.text);
    StrStore errors;
    EXPECT_EQ(loadTargetListFile(f.state, f.list, path, errors), c.result);
    ASSERT_EQ(f.list.size(), 1u);
    EXPECT_EQ(f.list.at(0)->target.view(), u"/srv/kept.html");
    EXPECT_EQ(f.state.currentList.get(), options);

    // Opened from the window: the error box names the file.
    boxes.shown.clear();
    // A copy, because opening may rewrite the name it is given.
    StrStore name = path;
    EXPECT_EQ(openTargetListFile(f.state, f.list, name, 0, nullptr), c.result);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().title, u"Brindle: Cannot Open Target List");
    EXPECT_EQ(boxes.shown.back().instruction, u"Can't open the target list.");
    EXPECT_EQ(f.list.size(), 1u);
  }
}

// An unclosed old target block on a fresh list: -5 and nothing loaded.
TEST(TargetListFile, UnclosedTargetBlockLoadsNothing) {
  ListFixture f;
  const StrStore path = f.write("open.lst", "<BRD_WIZARDTARGETLIST>\n<TARGET>\nTARGET=/srv/a.html\n");
  EXPECT_EQ(f.load(path), listload::blockNotClosed);
  // The TARGET line itself was complete, so the empty list shows that a target is not added until
  // its block is closed.
  EXPECT_TRUE(f.list.empty());
}

TEST(TargetListFile, OpenAsksAndAddsTheExtension) {
  ListFixture f;
  DialogRecorder boxes;
  f.write("asked.lst", xmlList(" version=\"8\"", " <target target=\"/srv/a.html\" flags=\"1\"/>\n"));
  StrStore name;
  const std::string base = f.folder + "/asked";
  // Stands in for the file dialog: it receives false for opening, fills in the chosen path and
  // returns true, or false when the user cancels.
  auto choose = [&](bool save, StrStore &chosen) {
    EXPECT_FALSE(save);
    chosen = store(base);
    return true;
  };
  EXPECT_EQ(openTargetListFile(f.state, f.list, name, 0x1, choose), 0);
  EXPECT_EQ(narrow(name.view()), base + ".lst");
  EXPECT_EQ(narrow(f.state.options.lastOpenDirectory.view()), f.folder);
  auto cancel = [](bool, StrStore &) { return false; };
  // The name still holds the path opened above, so the result 1 shows that the chooser was asked
  // again and that its refusal ended the open.
  EXPECT_EQ(openTargetListFile(f.state, f.list, name, 0x2, cancel), 1);
  auto absent = [&](bool, StrStore &chosen) {
    chosen = store(f.folder + "/absent");
    return true;
  };
  // A chosen file that does not exist gives the same 1 as a cancel, but with a box whose
  // instruction differs from the one for a file that fails to parse.
  EXPECT_EQ(openTargetListFile(f.state, f.list, name, 0x2, absent), 1);
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().instruction, u"Can't open file.");
}
