// The link checking pages and the Message Filters page in the options window's model (fake controls): what OK
// hands to the configuration and what the window's opener then writes (msgidcfg.xml and linkcheckercfg.xml, read
// back equal by a fresh configuration), a case-only filter change emptying the link cache, Cancel after deleting
// filters, and a write that fails leaving both old files as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/api_test_support.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_calls.h"
#include "fake_controls.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;
using namespace optionsdialog;

namespace {

const std::string filterFileText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<msgidcfgset>\r\n"
                                   " <msgidcfg id=\"2001\" disable=\"true\" msgtype=\"warning\" />\r\n"
                                   " <msgidcfg id=\"2002\" examplemsg=\"An example\" />\r\n</msgidcfgset>\r\n";
const std::string pathMapFileText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<linkcheckercfg>\r\n <pathmapcfgset>\r\n"
                                    "  <pathmapcfg basebeginswith=\"http://example.test/\" mapto=\"/srv/www/\" />\r\n"
                                    " </pathmapcfgset>\r\n</linkcheckercfg>\r\n";

// The tree as XML text, for comparing two trees.
std::string xmlOf(const KZNodeClass *node) {
  StrStore text;
  KZNodeClass::appendNodeToStrStore(text, node);
  return utf8(text.view());
}

// Each test works on a real configuration loaded from two small files, with a window model over it
// and fake controls in place of the screen. A test edits through the pages, closes the window with
// ok or cancel, and then looks at three places in turn: the outcome, the configuration in memory
// and the files on disk.
class OptionsPagesApply : public testing::Test {
protected:
  // The order matters: the data folder is set and both files are written before the loads, and the
  // window is shown only after them, so the pages start with two filters and one mapping. A failed
  // load stops the test here instead of giving misleading row counts later.
  void SetUp() override {
    folder = testenv::freshDir("apply");
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    testenv::writeFile(filterFile(), filterFileText);
    testenv::writeFile(pathMapFile(), pathMapFileText);
    configuration = std::make_unique<ConfigClass>(global);
    ASSERT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
    ASSERT_EQ(configuration->loadPathMapConfig(nullptr), 0);
    window = std::make_unique<OptionsDialogModel>(*configuration, 0);
    window->show(controls);
    // The casts are unchecked, so each page set name has to go with the type named beside it. A
    // null result stays null through the cast and is caught by the two assertions below.
    links = static_cast<LinkPagesCalls *>(window->pageSet(linkPagesName));
    filters = static_cast<MessageFilterCalls *>(window->pageSet(messageFilterPagesName));
    ASSERT_NE(links, nullptr);
    ASSERT_NE(filters, nullptr);
    // Drops whatever was recorded while the window was set up, so a test can count task dialogs
    // from zero.
    dialogs.tasks.clear();
  }
  std::string filterFile() const { return folder + "/msgidcfg.xml"; }
  std::string pathMapFile() const { return folder + "/linkcheckercfg.xml"; }
  void open(const char16_t *node) { window->selectNode(nodeOfText(node), controls); }
  // Add New in the path mapping dialog, typing the two texts and pressing OK.
  void addMapping(std::u16string from, std::u16string to) {
    // The callback stands in for the modal dialog: it fills the editor's model, applies it and
    // returns true, as OK would. Both texts are captured by value because the page set may still
    // hold the callback after this function has returned.
    links->setPathMapView(
        [from, to](dialogs::PathMapEditor &model) {
          model.formShow();
          model.mapFrom = from;
          model.mapTo = to;
          model.applyEdits(nullptr);
          return true;
        },
        {});
    window->controlChanged(u"PathMapAddRowBtn", controls);
  }

  // Members are destroyed in reverse order, so the window goes before the configuration it refers
  // to, and the configuration before the global object it was built on. Keep that order when
  // adding members.
  std::string folder;
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  dialogtest::FakeControls controls;
  apitest::DialogRecorder dialogs;
  std::unique_ptr<OptionsDialogModel> window;
  LinkPagesCalls *links = nullptr;
  MessageFilterCalls *filters = nullptr;
};

// Saving has two stages: ok moves the edited lists into the configuration and records what
// changed, and saveOptionsDialogLists then writes the files according to that outcome.
TEST_F(OptionsPagesApply, OkHandsBothListsOverAndTheOpenerWritesThemOnce) {
  open(u"Message Filters");
  ASSERT_EQ(filters->filterRows().size(), 2u);
  filters->selectFilterRow(0, controls);
  EXPECT_TRUE(controls[u"DisableMsgIDRowCheckBox"].checked);
  // Setting the fake box tells the page nothing, so the change has to be reported through
  // controlChanged, as a click would. Row 0 was loaded with disable="true", so clearing the box
  // must turn its second column to "false".
  controls[u"DisableMsgIDRowCheckBox"].checked = false;
  window->controlChanged(u"DisableMsgIDRowCheckBox", controls);
  EXPECT_EQ(utf8(filters->filterRows()[0][1]), "false");

  open(u"Path Mapping");
  ASSERT_EQ(links->pathMapRows().size(), 1u);
  addMapping(u"http://127.0.0.1:8080/site/", u"http://mirror.test/site/");
  ASSERT_EQ(links->pathMapRows().size(), 2u);

  window->ok(controls);
  EXPECT_TRUE(window->outcome().messageFiltersChanged);
  EXPECT_TRUE(window->outcome().pathMapChanged);
  // The mark is used up by ok, while the outcome keeps the fact for the opener, who needs it after
  // the window has closed.
  EXPECT_EQ(window->marks & DialogMarks::pathMapChanged, 0u);
  // The configuration holds the edits; the files wait for the opener.
  EXPECT_EQ(u16::toUtf8(configuration->messageFilterRoot->childAt(0)->getAttributeValue(u"disable", 0)), "false");
  EXPECT_EQ(configuration->linkChecking.pathMapSet->childCount(), 2u);
  EXPECT_EQ(testenv::readFile(filterFile()), filterFileText);
  EXPECT_EQ(testenv::readFile(pathMapFile()), pathMapFileText);

  saveOptionsDialogLists(*configuration, window->outcome());
  EXPECT_TRUE(dialogs.boxes.empty());
  // A second configuration on the same global object reads the same folder, so it sees only what
  // really reached the files. It is compared with the window's own copies, which are still there
  // after ok.
  ConfigClass fresh(global);
  ASSERT_EQ(fresh.loadMsgIdConfig(nullptr), 0);
  ASSERT_EQ(fresh.loadPathMapConfig(nullptr), 0);
  EXPECT_EQ(xmlOf(fresh.messageFilterRoot), xmlOf(window->messageFilterCopy.get()));
  EXPECT_EQ(xmlOf(fresh.linkChecking.pathMapSet), xmlOf(window->pathMapCopy.get()));
  EXPECT_NE(testenv::readFile(pathMapFile()).find("basebeginswith=\"http://127.0.0.1:8080/site/\" "
                                                 "mapto=\"http://mirror.test/site/\""),
            std::string::npos);
}

TEST_F(OptionsPagesApply, ACaseOnlyFilterChangeEmptiesTheLinkCacheOnOk) {
  ASSERT_TRUE(engineLazyInit());
  EngineGlobals &globals = *engineGlobals();
  // The configuration is changed after SetUp has already shown the window, so the window must be
  // shown again for the edit box to pick up the new filter.
  configuration->linkChecking.excludeFilter.setString(u"*.pdf");
  window->show(controls);
  EXPECT_EQ(utf8(controls[u"LinkCheckExcludeFilterEdit"].text), "*.pdf");
  // The engine's flags are shared by the whole process and another test may have left this bit
  // set. Clearing it first means that finding it set later proves this ok emptied the cache.
  globals.engineFlags.fetch_and(~uint32_t{EngineGlobals::linkCacheEmptied});
  window->ok(controls); // no change: the cache stays
  EXPECT_EQ(globals.engineFlags.load() & EngineGlobals::linkCacheEmptied, 0u);

  window->show(controls);
  // "*.pdf" and "*.PDF" differ in case alone, so a comparison that ignored case would see no
  // change and keep the old cache.
  controls[u"LinkCheckExcludeFilterEdit"].text = u"*.PDF";
  window->ok(controls);
  EXPECT_NE(globals.engineFlags.load() & EngineGlobals::linkCacheEmptied, 0u);
  EXPECT_EQ(utf8(configuration->linkChecking.excludeFilter.view()), "*.PDF");
  EXPECT_EQ(utf8(controls[u"LinkCacheEntriesLabel"].text), "Links in cache: 0");
  EXPECT_EQ(window->marks & DialogMarks::linkCacheResetPending, 0u);
}

// The delete command is refused with a message, yet it still leaves its marks: the next ok empties
// the link cache and reports the path map as changed, although the mapping itself is untouched.
TEST_F(OptionsPagesApply, DeleteWithoutARowStillResetsTheCacheAndSavesThePathMapOnOk) {
  ASSERT_TRUE(engineLazyInit());
  EngineGlobals &globals = *engineGlobals();
  open(u"Path Mapping");
  window->controlChanged(u"DeletePathMapRowBtn", controls);
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(utf8(dialogs.tasks[0].title), "Brindle: Select Row");
  EXPECT_EQ(utf8(dialogs.tasks[0].content), "Please select a row to delete.");
  globals.engineFlags.fetch_and(~uint32_t{EngineGlobals::linkCacheEmptied});
  window->ok(controls);
  EXPECT_NE(globals.engineFlags.load() & EngineGlobals::linkCacheEmptied, 0u);
  EXPECT_TRUE(window->outcome().pathMapChanged);
  // With the old content replaced by an empty element, finding the mapping again can only mean
  // that the file was written anew.
  testenv::writeFile(pathMapFile(), "<linkcheckercfg/>"); // the opener writes the file again
  saveOptionsDialogLists(*configuration, window->outcome());
  EXPECT_NE(testenv::readFile(pathMapFile()).find("basebeginswith=\"http://example.test/\""), std::string::npos);
}

TEST_F(OptionsPagesApply, ResetLinkCacheActsAtOnceAndShowsTheCount) {
  ASSERT_TRUE(engineLazyInit());
  EngineGlobals &globals = *engineGlobals();
  globals.engineFlags.fetch_and(~uint32_t{EngineGlobals::linkCacheEmptied});
  // The false caption makes the test fail if the button empties the cache without refreshing the
  // label.
  controls[u"LinkCacheEntriesLabel"].text = u"stale";
  window->controlChanged(u"ResetLinkCacheBtn", controls);
  EXPECT_NE(globals.engineFlags.load() & EngineGlobals::linkCacheEmptied, 0u);
  EXPECT_EQ(utf8(controls[u"LinkCacheEntriesLabel"].text), "Links in cache: 0");
  window->cancel(); // whatever closes the window: the cache is empty
}

// The fixture's window was shown before the counter was raised, so a second model is built while a
// check counts as running.
TEST_F(OptionsPagesApply, WhileALinkCheckRunsThePagesRefuseTheirCommands) {
  ASSERT_TRUE(engineLazyInit());
  EngineGlobals &globals = *engineGlobals();
  globals.runningLinkChecks.store(1);
  // The counter belongs to the process's engine, so it is reset in a destructor, which also runs
  // when an assertion leaves the test early. As stop is declared before the second model, it is
  // destroyed after it, and the counter stays at 1 for the model's whole life.
  struct Stop {
    EngineGlobals &globals;
    ~Stop() { globals.runningLinkChecks.store(0); }
  } stop{globals};
  auto during = std::make_unique<OptionsDialogModel>(*configuration, 0);
  dialogtest::FakeControls shownControls;
  during->show(shownControls);
  EXPECT_TRUE(during->linkCheckRunning);
  auto *calls = static_cast<LinkPagesCalls *>(during->pageSet(linkPagesName));
  int dialogRuns = 0;
  // The callback would count a run and accept the dialog, so a count of 0 shows that the command
  // was refused before the dialog opened.
  calls->setPathMapView([&dialogRuns](dialogs::PathMapEditor &) { return ++dialogRuns > 0; }, {});
  during->controlChanged(u"PathMapAddRowBtn", shownControls);
  EXPECT_EQ(dialogRuns, 0);
  EXPECT_TRUE(calls->pathMapRows().empty());
  EXPECT_EQ(during->pathMapCopy, nullptr);
  // The link flag bits stay, and the edits are neither loaded nor read.
  const uint32_t flags = during->working.linkChecking.flags;
  // The box is set to the opposite of bit 0x2: with the bit set it becomes unchecked, and with the
  // bit clear it becomes checked. Had the page acted on it, the flags would differ in the next
  // check.
  shownControls[u"CaseSensitiveLinkChecking"].checked = !(flags & 0x2);
  during->controlChanged(u"CaseSensitiveLinkChecking", shownControls);
  EXPECT_EQ(during->working.linkChecking.flags, flags);
  EXPECT_EQ(shownControls.text(u"MaxLinkChecksEdit"), u"");
  shownControls[u"MaxLinkChecksEdit"].text = u"3";
  during->ok(shownControls);
  EXPECT_NE(configuration->linkChecking.maxHttpLinkChecks, 3);
  EXPECT_FALSE(during->outcome().pathMapChanged);
}

TEST_F(OptionsPagesApply, CancelAfterDeletingFiltersKeepsTheConfigurations) {
  open(u"Message Filters");
  filters->selectFilterRow(0, controls);
  window->controlChanged(u"DeleteMsgIDRowBtn", controls);
  // Deleting the first row moves the second one up to index 0, so the same index is selected again
  // to empty the list.
  filters->selectFilterRow(0, controls);
  window->controlChanged(u"DeleteMsgIDRowBtn", controls);
  EXPECT_TRUE(filters->filterRows().empty());
  window->cancel();
  EXPECT_FALSE(window->outcome().messageFiltersChanged);
  // The page deletes from the window's copy, so the configuration still holds both filters after
  // cancel.
  EXPECT_EQ(configuration->messageFilterRoot->childCount(), 2u);
  EXPECT_EQ(testenv::readFile(filterFile()), filterFileText);
}

TEST_F(OptionsPagesApply, ResetFromTheMenuAnsweredYesEmptiesTheFiltersOnOk) {
  dialogs.answer = dialog::IDYES;
  filters->resetMessageFilters(true, controls);
  ASSERT_EQ(dialogs.tasks.size(), 2u);
  EXPECT_EQ(utf8(dialogs.tasks[1].title), "Brindle: Result");
  EXPECT_EQ(utf8(dialogs.tasks[1].content), "The message filters were reset.");
  window->ok(controls);
  saveOptionsDialogLists(*configuration, window->outcome());
  ConfigClass fresh(global);
  // An emptied list must still be written as a file that loads without error; a count of 0 alone
  // would not show that.
  ASSERT_EQ(fresh.loadMsgIdConfig(nullptr), 0);
  EXPECT_EQ(fresh.messageFilterRoot->childCount(), 0u);
}

TEST_F(OptionsPagesApply, AFailedWriteLeavesBothOldFilesAndNamesThem) {
  open(u"Message Filters");
  filters->selectFilterRow(1, controls);
  controls[u"DisableMsgIDRowCheckBox"].checked = true;
  window->controlChanged(u"DisableMsgIDRowCheckBox", controls);
  open(u"Path Mapping");
  // Each pair holds 67 characters (44 and 23), so twenty of them add 1340 characters, far more
  // than the limit set below allows.
  for (int i = 0; i < 20; ++i) addMapping(u"http://127.0.0.1:8080/a-rather-long-address/", u"/srv/www/a-long-folder/");
  window->ok(controls);
  {
    // Checking the box gives the second filter a disable attribute; written as disable="true" with
    // its leading space it takes 15 characters, more than the 8 to spare. The inner block lifts
    // the limit again before the files are read.
    testenv::FileSizeLimit limit(filterFileText.size() + 8); // below both new sizes
    saveOptionsDialogLists(*configuration, window->outcome());
  }
  EXPECT_EQ(testenv::readFile(filterFile()), filterFileText);
  EXPECT_EQ(testenv::readFile(pathMapFile()), pathMapFileText);
  // Two boxes show that a failure on the filter file does not keep the path map from being tried,
  // and that the filters come first.
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(utf8(dialogs.boxes[0].caption), "Brindle: Save Error");
  EXPECT_EQ(utf8(dialogs.boxes[0].text), "Error saving the message filters to \"" + filterFile() + "\".");
  EXPECT_EQ(utf8(dialogs.boxes[1].caption), "Brindle: Save Error");
  EXPECT_EQ(utf8(dialogs.boxes[1].text), "Error saving the link checker configuration to \"" + pathMapFile() + "\".");
}

} // namespace
