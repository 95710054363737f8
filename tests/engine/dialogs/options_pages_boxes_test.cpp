// The check boxes of the file, tool and external checker pages against the defaults of a fresh configuration.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <set>
#include <string>

#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/dialogs/options_pages_boxes.h"
#include "platform/text.h"
#include "ui/file_dialog_setup.h"

namespace {

// The boxes whose captions state no default, with the default the pages give them.
const std::map<std::string, bool> classicDefaults = {
    {"UseVALFiles", true},           {"OpenViewerMaximized", false}, {"NeverOpenVALFiles", false},
    {"AlwaysOpenViewer", true},      {"IfNoErrorsWarningsDontView", false}, {"ShowMessagesAtBottom", false},
    {"IncludeHTML", true},           {"XMLOutput", false},           {"EnableShiftCheckBox", true},
    {"ShowDocumentStructure", true}, {"UseCompactForm", false},      {"ShowLineNumbers", true},
    {"MarkImplied", true},           {"OpenInEditorInstead", true},
};

// Each box is checked in one of three ways: against the default its caption states, against the
// opposite when its rule says that the caption contradicts it, or against the table above when the
// caption states none.
TEST(FilePageBoxes, EveryStatedDefaultAgreesWithAFreshConfigurationButTheListedOne) {
  GlobalConfigClass global;
  ConfigClass fresh(global);
  std::set<std::string> names;
  std::set<std::string> contradicted;
  for (const FilePageBox &box : filePageBoxes()) {
    // insert reports false for a name already in the set, so a duplicate box name fails here.
    EXPECT_TRUE(names.insert(box.name).second) << box.name;
    const std::string caption = u16::toUtf8(box.caption);
    const bool checked = filePageBoxChecked(box, filePageWord(fresh, box.word));
    bool stated = false;
    if (caption.ends_with("(default: checked)")) {
      stated = true;
    } else if (caption.ends_with("(default: unchecked)")) {
      stated = false;
    } else {
      // The assertion has to come before at(), which throws for a missing key; this way a new box
      // without a stated default is reported by its name.
      ASSERT_TRUE(classicDefaults.count(box.name)) << box.name << " states no default";
      EXPECT_EQ(checked, classicDefaults.at(box.name)) << box.name;
      continue;
    }
    // The rule is tested in both directions: if caption and default come to agree while the box
    // still carries the rule, this check fails too.
    if (box.rules & FilePageBoxRule::captionContradictsDefault) {
      EXPECT_NE(checked, stated) << box.name;
      contradicted.insert(box.name);
    } else {
      EXPECT_EQ(checked, stated) << box.name << ": " << caption;
    }
  }
  // Adding or removing a box changes this count, which has to be updated with the table.
  EXPECT_EQ(names.size(), 42u);
  EXPECT_EQ(contradicted, std::set<std::string>{"EnableJSHintMessagesCheckBox"});
}

TEST(FilePageBoxes, AClickSetsTheBitOfItsBoxOnly) {
  GlobalConfigClass global;
  ConfigClass copy(global);
  for (const FilePageBox &box : filePageBoxes()) {
    // This is a reference into the configuration, so the click changes the copy itself. The old
    // value is put back at the end of each round, and every box starts from the same word.
    uint32_t &word = filePageWord(copy, box.word);
    const uint32_t before = word;
    word = filePageBoxClicked(box, word, !filePageBoxChecked(box, word));
    // XOR leaves just the bits that changed. With a word of 0x5 and a box bit of 0x4, a click
    // gives 0x1, and 0x5 ^ 0x1 is 0x4; a second bit touched by mistake would show up in the
    // result.
    EXPECT_EQ(word ^ before, box.bit) << box.name;
    EXPECT_NE(filePageBoxChecked(box, word), filePageBoxChecked(box, before)) << box.name;
    word = before;
  }
  // WarningsCauseFailure is checked while its bit is clear.
  for (const FilePageBox &box : filePageBoxes())
    if (std::string(box.name) == "WarningsCauseFailure") {
      EXPECT_EQ(filePageBoxClicked(box, 0x200000, true), 0u);
      EXPECT_TRUE(filePageBoxChecked(box, 0));
    }
}

} // namespace

namespace {

// Returns the table's own entry, so the table must outlive the use. An unknown name throws, which
// fails the test with that name as the message.
const FilePageEdit &editNamed(const char *name) {
  for (const FilePageEdit &edit : filePageEdits())
    if (std::string(edit.name) == name) return edit;
  throw std::runtime_error(name);
}

TEST(FilePageEdits, EachBoxReadsItsItemByItsKind) {
  GlobalConfigClass global;
  ConfigClass copy(global);
  // The cases run in order on one configuration. The first raises 5 to the lower bound of 20, and
  // the empty text after it passes only because that 20 is still stored, so the order of the
  // length cases matters.
  struct Case {
    const char *edit;
    const char16_t *typed;
    const char *stored;
  } cases[] = {{"MaxLineLengthEdit", u"5", "20"},
               {"MaxLineLengthEdit", u"", "20"}, // nothing typed: the value stays
               {"MaxLineLengthEdit", u"9999", "9999"},
               {"PHPPathEdit", u"\"/usr/bin/php\"", "/usr/bin/php"},
               {"PHPPathEdit", u"\"/usr/bin/php", "\"/usr/bin/php"},
               {"NsgmlsPathEdit", u"\"/usr/bin/onsgmls\"", "\"/usr/bin/onsgmls\""},
               {"ProxyPortEdit", u"8080", "8080"},
               {"ProxyPasswordEdit", u"s3cret", "s3cret"},
               {"JSHintArgumentsEdit", u"--esversion=12", "--esversion=12"},
               {"SoundErrorsOrWarningsEdit", u"/sounds/fail.wav", "/sounds/fail.wav"}};
  for (const Case &c : cases) {
    const FilePageEdit &edit = editNamed(c.edit);
    // The two quoted paths show the difference in kind: the PHP path loses an enclosing pair of
    // quotes, while the nsgmls path is kept as typed.
    readFilePageEdit(copy, edit, c.typed);
    EXPECT_EQ(u16::toUtf8(filePageEditText(copy, edit)), c.stored) << c.edit;
  }
  // Reading the fields directly catches an error that readFilePageEdit and filePageEditText might
  // share, and which the round trip would hide.
  EXPECT_EQ(copy.validator.lineLength, 9999);
  EXPECT_EQ(u16::toUtf8(copy.network.proxyPassword.view()), "s3cret");
  // Four digits are enough for the largest length used above, 9999, and five for the largest port
  // number, 65535.
  EXPECT_EQ(filePageEditDigits(editNamed("MaxLineLengthEdit").kind), 4);
  EXPECT_EQ(filePageEditDigits(editNamed("ProxyPortEdit").kind), 5);
  EXPECT_EQ(editNamed("ProxyPasswordEdit").kind, FilePageEditKind::password);
}

TEST(FilePageEdits, NamesAreUniqueAndEveryBrowseButtonHasItsDialog) {
  std::set<std::string> names;
  for (const FilePageBox &box : filePageBoxes()) names.insert(box.name);
  for (const FilePageEdit &edit : filePageEdits()) {
    EXPECT_TRUE(names.insert(edit.name).second) << edit.name;
    EXPECT_TRUE(names.insert(edit.labelName).second) << edit.labelName;
    // A null button means that the edit box has no Browse button. Where there is one, the title
    // and the filter function are required.
    if (!edit.browse.button) continue;
    EXPECT_TRUE(names.insert(edit.browse.button).second) << edit.browse.button;
    EXPECT_NE(edit.browse.title, nullptr);
    EXPECT_NE(edit.browse.filter, nullptr);
  }
  EXPECT_EQ(u16::toUtf8(editNamed("SoundNoErrorsOrWarningsEdit").browse.title), "Specify Sound File");
  ui::FileDialogSetup dialog;
  // The filter is a function that fills in the dialog's file types, so it is called on an empty
  // setup to see what it adds.
  editNamed("PHPPathEdit").browse.filter(&dialog);
  ASSERT_FALSE(dialog.types.empty());
  EXPECT_EQ(u16::toUtf8(dialog.types[0].name), "Application (*.exe)");
}

} // namespace
