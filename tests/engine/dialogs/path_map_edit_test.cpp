// The path mapping dialog's model: captions, the changed bit, trimming, the slash tip and its bit, the note about a
// missing local folder, Cancel, and the folder picker's set-up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/api/api_test_support.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/dialogs/path_map_edit.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;
using namespace dialogs;

namespace {

std::string attribute(const KZNodeClass &element, const char16_t *name) {
  const char16_t *value = element.getAttributeValue(name, 0);
  return value ? u16::toUtf8(value) : "(missing)";
}

KZNodeClass *mapping(KZNodeClass &set, const char16_t *from, const char16_t *to) {
  KZNodeClass *row = set.getOrAddChildElement(pathMapElementName, 0);
  if (from) row->addAttributeString(pathMapFromAttribute, from);
  if (to) row->addAttributeString(pathMapToAttribute, to);
  return row;
}

// The tip presenter of the tests: records each tip and ticks its box (clears the bit) when told to.
struct TipRecorder {
  std::vector<std::u16string> shown;
  bool tick = false;
  PathMapTipPresenter presenter() {
    return [this](const std::u16string &text, uint32_t *flagWord, uint32_t bit) {
      shown.push_back(text);
      if (tick && flagWord) *flagWord &= ~bit;
    };
  }
};

class PathMapEdit : public testing::Test {
protected:
  // Shows the element in the mode, types the two texts and presses OK.
  void typeAndApply(KZNodeClass *element, uint32_t mode, std::u16string from, std::u16string to) {
    model.element = element;
    model.EditPathMapMode = mode;
    model.formShow();
    model.mapFrom = std::move(from);
    model.mapTo = std::move(to);
    model.applyEdits(tips.presenter());
  }

  uint32_t tipFlags = 0x3FFFFFFF;
  PathMapEditModel model{&tipFlags};
  KZNodeClass set;
  TipRecorder tips;
  apitest::DialogRecorder dialogs;
};

TEST_F(PathMapEdit, CaptionsAndTextsFollowTheMode) {
  KZNodeClass *row = mapping(set, u"http://example.test/", u"http://mirror.test/");
  model.element = row;
  model.EditPathMapMode = editPathMapEdit | editPathMapChanged;
  model.formShow();
  EXPECT_EQ(utf8(model.caption), "Edit Path Mapping");
  EXPECT_EQ(utf8(model.mapFrom), "http://example.test/");
  EXPECT_EQ(utf8(model.mapTo), "http://mirror.test/");
  EXPECT_FALSE(model.changed()); // cleared by the showing

  KZNodeClass fresh;
  fresh.setElementName(StrStore(pathMapElementName));
  model.element = &fresh;
  model.EditPathMapMode = editPathMapAdd;
  model.formShow();
  EXPECT_EQ(utf8(model.caption), "Add New Path Mapping");
  EXPECT_EQ(model.mapFrom, u"");
  EXPECT_EQ(model.mapTo, u"");

  // An element without "mapto" edits as an empty text; neither mode keeps caption and texts.
  KZNodeClass *half = mapping(set, u"/a/", nullptr);
  model.element = half;
  model.EditPathMapMode = editPathMapEdit;
  model.formShow();
  EXPECT_EQ(utf8(model.mapFrom), "/a/");
  EXPECT_EQ(model.mapTo, u"");
  model.EditPathMapMode = 0;
  model.mapTo = u"kept";
  model.formShow();
  EXPECT_EQ(utf8(model.caption), "Edit Path Mapping");
  EXPECT_EQ(utf8(model.mapTo), "kept");
}

TEST_F(PathMapEdit, OkWithoutChangesLeavesTheChangedBitClear) {
  KZNodeClass *row = mapping(set, u"http://example.test/", u"http://mirror.test/");
  model.element = row;
  model.EditPathMapMode = editPathMapEdit;
  model.formShow();
  model.applyEdits(tips.presenter());
  EXPECT_FALSE(model.changed());
  EXPECT_EQ(row->attributeCount(), 3u); // name entry and the two attributes, untouched
  EXPECT_TRUE(tips.shown.empty());

  // A change of one text sets the bit; the other attribute stays.
  model.formShow();
  model.mapTo = u"http://other.test/";
  model.applyEdits(tips.presenter());
  EXPECT_TRUE(model.changed());
  EXPECT_EQ(attribute(*row, pathMapToAttribute), "http://other.test/");
  EXPECT_EQ(attribute(*row, pathMapFromAttribute), "http://example.test/");
}

TEST_F(PathMapEdit, BlanksAroundAPathAreTrimmedAndEmptyTextsStored) {
  KZNodeClass fresh;
  fresh.setElementName(StrStore(pathMapElementName));
  typeAndApply(&fresh, editPathMapAdd, u"  http://example.test/site/ \t", u"");
  EXPECT_TRUE(model.changed());
  EXPECT_EQ(attribute(fresh, pathMapFromAttribute), "http://example.test/site/");
  EXPECT_EQ(utf8(model.mapFrom), "http://example.test/site/");
  ASSERT_NE(fresh.findAttributeByName(pathMapToAttribute, 0), nullptr); // empty, but present
  EXPECT_EQ(tips.shown.size(), 1u); // only one text ends in a slash
}

TEST_F(PathMapEdit, TheSlashTipUntilItsBoxIsTicked) {
  const std::string folder = testenv::freshDir("slash");
  struct Case {
    std::u16string from;
    std::u16string to;
    bool tip;
  };
  const std::u16string local = u16::fromUtf8(folder);
  const Case cases[] = {
      {u"/site/", local, true},               // only Map From ends in "/"
      {u"/site\\", local, true},              // a backslash counts as a slash
      {u"/site/", local + u"/", false},       // both end in one
      {u"/site", local, false},               // neither does
      {u"http://example.test/", u"", true},   // an empty text does not end in one
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.from) + " -> " + utf8(c.to));
    tips.shown.clear();
    typeAndApply(mapping(set, nullptr, nullptr), editPathMapEdit, c.from, c.to);
    ASSERT_EQ(tips.shown.size(), c.tip ? 1u : 0u);
    if (c.tip) {
      EXPECT_EQ(utf8(tips.shown[0]),
                "If the 'Map From' or the 'Map To' text ends in a slash character, then it is typical that both "
                "should end in a slash character.\n\nYou may want to go back and change this unless you are sure "
                "that it is correct the way it is.");
    }
    EXPECT_TRUE(model.changed()); // the edit is applied whatever the tip says
  }

  // Ticked once, the tip's bit is cleared in the configuration's word and the tip stays away.
  tips.tick = true;
  tips.shown.clear();
  typeAndApply(mapping(set, nullptr, nullptr), editPathMapEdit, u"/site/", u"/srv/www");
  EXPECT_EQ(tips.shown.size(), 1u);
  EXPECT_EQ(tipFlags & pathMapSlashTipBit, 0u);
  EXPECT_EQ(tipFlags | pathMapSlashTipBit, 0x3FFFFFFFu); // no other bit moved
  model.formShow();
  model.mapFrom = u"/other/";
  model.applyEdits(tips.presenter());
  EXPECT_EQ(tips.shown.size(), 1u);
}

TEST_F(PathMapEdit, AMissingLocalFolderIsNamedAndTheMappingKept) {
  KZNodeClass *row = mapping(set, nullptr, nullptr);
  typeAndApply(row, editPathMapEdit, u"http://example.test/", u"/nonexistent-folder/www/");
  EXPECT_TRUE(model.changed());
  EXPECT_EQ(attribute(*row, pathMapToAttribute), "/nonexistent-folder/www/");
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(utf8(dialogs.tasks[0].title), "Brindle: Folder Not Found");
  EXPECT_NE(utf8(dialogs.tasks[0].content).find("\"/nonexistent-folder/www/\""), std::string::npos);

  // An existing folder and an address say nothing.
  dialogs.tasks.clear();
  model.mapTo = u16::fromUtf8(testenv::freshDir("target") + "/");
  model.applyEdits(tips.presenter());
  model.mapTo = u"http://mirror.test/";
  model.applyEdits(tips.presenter());
  EXPECT_TRUE(dialogs.tasks.empty());
}

TEST_F(PathMapEdit, CancelChangesNothing) {
  // Cancel is not OK: the texts may change in the form, the element only through applyEdits.
  KZNodeClass *row = mapping(set, u"http://example.test/", u"/srv/");
  model.element = row;
  model.EditPathMapMode = editPathMapEdit;
  model.formShow();
  model.mapFrom = u"changed";
  EXPECT_EQ(attribute(*row, pathMapFromAttribute), "http://example.test/");
  EXPECT_FALSE(model.changed());
  // Without an element OK does nothing.
  model.element = nullptr;
  model.applyEdits(tips.presenter());
  EXPECT_FALSE(model.changed());
  EXPECT_TRUE(tips.shown.empty());
}

TEST_F(PathMapEdit, TheFolderPickerStartsAtTheTypedFolder) {
  ui::FileDialogSetup setup = model.browseSetup();
  EXPECT_EQ(setup.kind, ui::FileDialogKind::folder);
  EXPECT_EQ(utf8(setup.title), "Select Folder to Map From");
  EXPECT_EQ(utf8(setup.acceptLabel), "Select");
  EXPECT_EQ(setup.folder, u"");
  model.mapFrom = u"/srv/www/site";
  setup = model.browseSetup();
  EXPECT_EQ(utf8(setup.folder), "/srv/www/site");
  EXPECT_EQ(utf8(setup.fileName), "/srv/www/site");
  model.takeBrowsedFolder(u"");
  EXPECT_EQ(utf8(model.mapFrom), "/srv/www/site");
  model.takeBrowsedFolder(u"/srv/other");
  EXPECT_EQ(utf8(model.mapFrom), "/srv/other");
}

} // namespace
