// The check boxes of the file, tool and external checker pages against the defaults of a fresh configuration.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/dialogs/options_pages_boxes.h"
#include "platform/text.h"

namespace {

// The boxes whose captions state no default, with the default the pages give them.
const std::map<std::string, bool> classicDefaults = {
    {"UseVALFiles", true},           {"OpenViewerMaximized", false}, {"NeverOpenVALFiles", false},
    {"AlwaysOpenViewer", true},      {"IfNoErrorsWarningsDontView", false}, {"ShowMessagesAtBottom", false},
    {"IncludeHTML", true},           {"XMLOutput", false},           {"EnableShiftCheckBox", true},
    {"ShowDocumentStructure", true}, {"UseCompactForm", false},      {"ShowLineNumbers", true},
    {"MarkImplied", true},           {"OpenInEditorInstead", true},
};

TEST(FilePageBoxes, EveryStatedDefaultAgreesWithAFreshConfigurationButTheListedOne) {
  GlobalConfigClass global;
  ConfigClass fresh(global);
  std::set<std::string> names;
  std::set<std::string> contradicted;
  for (const FilePageBox &box : filePageBoxes()) {
    EXPECT_TRUE(names.insert(box.name).second) << box.name;
    const std::string caption = u16::toUtf8(box.caption);
    const bool checked = filePageBoxChecked(box, filePageWord(fresh, box.word));
    bool stated = false;
    if (caption.ends_with("(default: checked)")) {
      stated = true;
    } else if (caption.ends_with("(default: unchecked)")) {
      stated = false;
    } else {
      ASSERT_TRUE(classicDefaults.count(box.name)) << box.name << " states no default";
      EXPECT_EQ(checked, classicDefaults.at(box.name)) << box.name;
      continue;
    }
    if (box.rules & FilePageBoxRule::captionContradictsDefault) {
      EXPECT_NE(checked, stated) << box.name;
      contradicted.insert(box.name);
    } else {
      EXPECT_EQ(checked, stated) << box.name << ": " << caption;
    }
  }
  EXPECT_EQ(names.size(), 42u);
  EXPECT_EQ(contradicted, std::set<std::string>{"EnableJSHintMessagesCheckBox"});
}

TEST(FilePageBoxes, AClickSetsTheBitOfItsBoxOnly) {
  GlobalConfigClass global;
  ConfigClass copy(global);
  for (const FilePageBox &box : filePageBoxes()) {
    uint32_t &word = filePageWord(copy, box.word);
    const uint32_t before = word;
    word = filePageBoxClicked(box, word, !filePageBoxChecked(box, word));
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
