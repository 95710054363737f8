// The options dialog's link checking pages without their widgets: the edit rules with their ranges, the filters
// (a case-only change counts), the redirect list, and the Path Mapping page's list over its copy: the columns and the
// memo, add, edit, delete and Cancel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/api_test_support.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/dialogs/options_pages_links.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;
using namespace dialogs;

namespace {

class LinkCheckEdits : public testing::Test {
protected:
  LinkCheckEdits() : group(global) {}
  GlobalConfigClass global;
  LinkCheckOptionGroup group;
};

TEST_F(LinkCheckEdits, TheEditsKeepTheirRanges) {
  struct Case {
    const char *name;
    std::u16string LinkCheckEditTexts::*edit;
    std::u16string text;
    int64_t expected;
  };
  const Case cases[] = {
      {"simultaneous 0", &LinkCheckEditTexts::maxLinkChecks, u"0", 1},
      {"simultaneous 999", &LinkCheckEditTexts::maxLinkChecks, u"999", 200},
      {"simultaneous 37", &LinkCheckEditTexts::maxLinkChecks, u"37", 37},
      {"simultaneous not a number", &LinkCheckEditTexts::maxLinkChecks, u"1x", 15},
      {"time-out 0", &LinkCheckEditTexts::httpTimeout, u"0", 1},
      {"time-out 9999", &LinkCheckEditTexts::httpTimeout, u"9999", 9999},
      {"time-out empty", &LinkCheckEditTexts::httpTimeout, u"", 30},
      {"wait 999999", &LinkCheckEditTexts::waitTime, u"999999", 999999},
      {"wait not a number", &LinkCheckEditTexts::waitTime, u"abc", 0},
      {"fast 0", &LinkCheckEditTexts::responseFast, u"0", 0},
      {"fast 2500", &LinkCheckEditTexts::responseFast, u"2500", 2500},
      {"slow 9999", &LinkCheckEditTexts::responseSlow, u"9999", 9999},
      {"slow beyond int32", &LinkCheckEditTexts::responseSlow, u"99999999999", 3000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    group.reset(LinkCheckOptionGroup::resetValues);
    LinkCheckEditTexts texts = linkCheckEditTexts(group);
    texts.*c.edit = c.text;
    EXPECT_FALSE(readLinkCheckEditTexts(texts, group));
    const LinkCheckEditTexts back = linkCheckEditTexts(group);
    int64_t value = 0;
    ASSERT_TRUE(parseEditInteger(back.*c.edit, value));
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(LinkCheckEdits, TheDefaultsAsTheEditsShowThem) {
  group.reset(LinkCheckOptionGroup::resetValues);
  const LinkCheckEditTexts texts = linkCheckEditTexts(group);
  EXPECT_EQ(utf8(texts.httpTimeout), "30");
  EXPECT_EQ(utf8(texts.maxLinkChecks), "15");
  EXPECT_EQ(utf8(texts.waitTime), "0");
  EXPECT_EQ(utf8(texts.redirect), "Warning");
  EXPECT_EQ(utf8(texts.responseFast), "1000");
  EXPECT_EQ(utf8(texts.responseSlow), "3000");
  EXPECT_TRUE(linkFilterEditsEnabled(group.flags, false));
  EXPECT_FALSE(linkFilterEditsEnabled(group.flags, true));
  EXPECT_FALSE(linkFilterEditsEnabled(group.flags & ~linkFlagFiltersEnabled, false));
}

TEST_F(LinkCheckEdits, TheRedirectTypeByItsText) {
  const struct {
    const char16_t *text;
    int32_t value;
  } cases[] = {{u"OK", 1}, {u"Warning", 2}, {u"Error", 3}, {u"error", 2}, {u"", 2}};
  for (const auto &c : cases) {
    LinkCheckEditTexts texts = linkCheckEditTexts(group);
    texts.redirect = c.text;
    readLinkCheckEditTexts(texts, group);
    EXPECT_EQ(group.redirectMessageType, c.value) << utf8(c.text);
  }
  EXPECT_EQ(utf8(redirectTextOfType(7)), "Warning");
  EXPECT_EQ(utf8(redirectTextOfType(3)), "Error");
}

TEST_F(LinkCheckEdits, AFilterChangeCountsEvenInCaseOnly) {
  group.excludeFilter.setString(u"*.PDF;http://example.test/*");
  LinkCheckEditTexts texts = linkCheckEditTexts(group);
  EXPECT_FALSE(readLinkCheckEditTexts(texts, group));
  texts.excludeFilter = u"*.pdf;http://example.test/*";
  EXPECT_TRUE(readLinkCheckEditTexts(texts, group));
  EXPECT_EQ(utf8(group.excludeFilter.view()), "*.pdf;http://example.test/*");
  texts.alwaysGoodFilter = u"http://good.test/*";
  EXPECT_TRUE(readLinkCheckEditTexts(texts, group));
  EXPECT_EQ(utf8(group.alwaysGoodFilter.view()), "http://good.test/*");

  EXPECT_EQ(utf8(linkCacheLabelText(42)), "Links in cache: 42");
}

TEST_F(LinkCheckEdits, ThePagesOverTheWorkingCopy) {
  group.reset(LinkCheckOptionGroup::resetValues);
  uint32_t validatorFlags250 = 0x3F8D8000 | 0x20000000;
  uint32_t marks = 0;
  bool running = false;
  LinkCheckPages pages(group, validatorFlags250, marks, running);
  pages.load();
  EXPECT_EQ(utf8(pages.texts.maxLinkChecks), "15");
  for (const LinkCheckBox &box : linkCheckingBoxes)
    EXPECT_EQ(pages.boxChecked(box), std::string(box.name) != "DisableEmailSyntaxCheck") << box.name;
  EXPECT_TRUE(pages.boxChecked(linkFiltersBox));
  EXPECT_TRUE(pages.filterEditsEnabled());
  pages.setBox(linkFiltersBox, false);
  EXPECT_FALSE(pages.filterEditsEnabled());
  EXPECT_EQ(group.flags & linkFlagFiltersEnabled, 0u);

  pages.texts.maxLinkChecks = u"999";
  pages.texts.alwaysBadFilter = u"*bad*";
  pages.read();
  EXPECT_EQ(group.maxHttpLinkChecks, 200);
  EXPECT_EQ(marks, DialogMarks::linkCacheResetPending);

  // While a link check runs: nothing is loaded or read, and only the validator's bit may change.
  running = true;
  pages.texts.maxLinkChecks = u"3";
  pages.read();
  EXPECT_EQ(group.maxHttpLinkChecks, 200);
  pages.setBox(linkCheckingBoxes[1], false); // case-sensitive checking, a link flag
  EXPECT_TRUE(pages.boxChecked(linkCheckingBoxes[1]));
  pages.setBox(linkCheckingBoxes[3], false); // text files of links, a validator flag
  EXPECT_EQ(validatorFlags250 & 0x20000000u, 0u);
  EXPECT_FALSE(pages.filterEditsEnabled());
}

// --- the path map list ---------------------------------------------------------------------------------------------

class PathMapList : public testing::Test {
protected:
  void SetUp() override {
    folder = testenv::freshDir("pathmaplist");
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    configuration = std::make_unique<ConfigClass>(global);
    testenv::writeFile(file(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<linkcheckercfg>\n<pathmapcfgset>\n"
                               "<pathmapcfg basebeginswith=\"http://example.test/\" mapto=\"" + folder + "/\"/>\n"
                               "<pathmapcfg basebeginswith=\"http://half.test/\"/>\n"
                               "</pathmapcfgset>\n</linkcheckercfg>\n");
    page = std::make_unique<PathMapPage>(*configuration, copy, marks, running);
  }
  std::string file() const { return folder + "/linkcheckercfg.xml"; }
  std::vector<std::string> columns() const {
    std::vector<std::string> out;
    for (const PathMapRow &row : page->rows()) out.push_back(utf8(row.from) + "|" + utf8(row.to));
    return out;
  }
  // A dialog that types the texts and answers OK, or Cancel.
  PathMapDialogRunner typing(std::u16string from, std::u16string to, bool ok) {
    return [from, to, ok, this](PathMapEditor &model) {
      ++dialogRuns;
      model.formShow();
      captions.push_back(utf8(model.caption));
      model.mapFrom = from;
      model.mapTo = to;
      if (ok) model.applyEdits(nullptr);
      return ok;
    };
  }

  std::string folder;
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  uint32_t marks = 0;
  bool running = false;
  std::unique_ptr<KZNodeClass> copy;
  std::unique_ptr<PathMapPage> page;
  apitest::DialogRecorder dialogs;
  int dialogRuns = 0;
  std::vector<std::string> captions;
};

TEST_F(PathMapList, AMissingMapToShowsNaError) {
  page->load();
  EXPECT_EQ(marks & DialogMarks::pathMapLoaded, DialogMarks::pathMapLoaded);
  EXPECT_EQ(columns(), (std::vector<std::string>{"http://example.test/|" + folder + "/", "http://half.test/|(NA-error)"}));
  page->select(1);
  EXPECT_EQ(utf8(page->memo()), "Map From: http://half.test/\nMap To: (NA-error)");
  EXPECT_TRUE(dialogs.tasks.empty());
}

TEST_F(PathMapList, AddEditAndCancel) {
  page->load();
  const std::string before = testenv::readFile(file());
  // Cancel after Add New: list and copy unchanged.
  page->addNew(typing(u"http://new.test/", u"http://mirror.test/", false));
  EXPECT_EQ(page->rows().size(), 2u);
  EXPECT_EQ(page->copy->childCount(), 2u);
  EXPECT_EQ(marks & (DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending), 0u);

  page->addNew(typing(u" http://new.test/ ", u"http://mirror.test/", true));
  ASSERT_EQ(page->rows().size(), 3u);
  EXPECT_EQ(page->selected(), 2);
  EXPECT_EQ(columns()[2], "http://new.test/|http://mirror.test/");
  EXPECT_EQ(page->copy->childCount(), 3u);
  EXPECT_EQ(marks & (DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending), DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending);

  // Edit without a change leaves the marks alone; with one refreshes the row.
  marks &= ~(DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending);
  page->select(1);
  page->editSelected(typing(u"http://half.test/", u"", true));
  EXPECT_EQ(columns()[1], "http://half.test/|"); // the missing attribute is now an empty one
  EXPECT_NE(marks & DialogMarks::pathMapChanged, 0u);
  marks &= ~(DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending);
  page->editSelected(typing(u"http://half.test/", u"", true));
  EXPECT_EQ(marks & DialogMarks::pathMapChanged, 0u);
  EXPECT_EQ(captions, (std::vector<std::string>{"Add New Path Mapping", "Add New Path Mapping", "Edit Path Mapping",
                                                "Edit Path Mapping"}));
  // Nothing reaches the file before the dialog applies.
  EXPECT_EQ(testenv::readFile(file()), before);

  page->select(-1);
  page->editSelected(typing(u"x", u"y", true));
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(utf8(dialogs.tasks[0].title), "Brindle: Select Row");
  EXPECT_EQ(utf8(dialogs.tasks[0].content), "Please select a row to edit.");
  EXPECT_EQ(dialogRuns, 4);
}

TEST_F(PathMapList, DeleteWithoutARowStillMarksTheCacheAndThePathMap) {
  page->load();
  page->deleteSelected();
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(utf8(dialogs.tasks[0].title), "Brindle: Select Row");
  EXPECT_EQ(utf8(dialogs.tasks[0].content), "Please select a row to delete.");
  EXPECT_EQ(marks & (DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending), DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending);
  EXPECT_EQ(copy->childCount(), 2u);

  // A selected row goes from the list and the copy, never from the configuration before the window applies.
  page->select(0);
  page->deleteSelected();
  EXPECT_EQ(columns(), (std::vector<std::string>{"http://half.test/|(NA-error)"}));
  EXPECT_EQ(copy->childCount(), 1u);
  EXPECT_EQ(configuration->linkChecking.pathMapSet->childCount(), 2u);
}

TEST_F(PathMapList, WhileALinkCheckRunsNothingIsTouched) {
  running = true;
  page->load();
  EXPECT_EQ(page->copy, nullptr);
  EXPECT_EQ(marks, 0u);
  page->addNew(typing(u"a", u"b", true));
  EXPECT_EQ(dialogRuns, 0);
  page->deleteSelected(); // the box, but no copy to change
  EXPECT_EQ(copy, nullptr);
}

} // namespace
