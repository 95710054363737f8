// The engine options window's model over a configuration of the engine's handle table, with fake controls and a
// recorder of the boxes it shows: the frame (pages, headers, apply, reload, link checks, placement) and the
// validation pages.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/link_check_context.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_pages_validation.h"
#include "fake_controls.h"
#include "platform/dialog.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using namespace optionsdialog;

// Records every box and task dialog, answering each from a script (the default button once the script is done).
class BoxRecorder {
public:
  // Both handlers capture this object and sit in the dialog layer's shared presenter slots, so the
  // recorder must stay at one address and outlive the boxes shown during a test. The message box
  // handler returns its answer, while the task dialog handler writes it into the answer structure.
  BoxRecorder() {
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      titles.push_back(request.caption);
      texts.push_back(request.text);
      return next(dialog::defaultAnswer(request.flags));
    });
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &out) {
      titles.push_back(request.title);
      // The three text parts are joined with bars into one string, so a test can search the
      // instruction, the content or the footer with a single find on the same entry.
      texts.push_back(request.mainInstruction + u"|" + request.content + u"|" + request.footer);
      out.button = next(dialog::defaultTaskAnswer(request));
      return true;
    });
  }
  // Empty functions replace the handlers, which would otherwise keep a pointer to the destroyed
  // recorder and use it at the next box.
  ~BoxRecorder() {
    dialog::setPresenter({});
    dialog::setTaskPresenter({});
  }
  // Takes answers from the front and uses them up. With answers {IDNO, IDYES}, the first box gets
  // No, the second Yes and the third its own fallback. A box that was not foreseen therefore
  // shifts the answers of those after it.
  int next(int fallback) {
    if (answers.empty()) return fallback;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  // Compares whole titles and counts from the recorder's construction. Nothing here clears the
  // titles, so the counts a test expects add up from one step to the next.
  size_t count(std::u16string_view title) const {
    size_t n = 0;
    for (const std::u16string &t : titles) n += t == title;
    return n;
  }
  // Titles and texts grow by one entry for each box, so the same index in both belongs to the same
  // box.
  std::vector<std::u16string> titles;
  std::vector<std::u16string> texts;
  std::vector<int> answers;
};

// Gives each test its own configuration from the handle table, a set of fake controls and a box
// recorder. A test edits the controls or the working copy, calls the model, then looks at the
// configuration. The controls are shared by the models a test makes one after the other.
class OptionsModelTest : public testing::Test {
protected:
  void SetUp() override {
    // A failed assertion here ends SetUp and keeps the test body from running, so the bodies can
    // use the configuration without checking it again.
    ASSERT_TRUE(engineLazyInit());
    freeHandle(0, 1);
    handle = newHandle(newConfiguration);
    // The pointer is borrowed from the handle table and is good for as long as the handle is. A
    // test that makes a new handle has to look the configuration up again.
    configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    ASSERT_NE(configuration, nullptr);
  }
  // The engine's globals outlive the test, so what the link check tests put there is undone. A
  // running count left at 1 would close the link pages to the tests that follow.
  void TearDown() override {
    EngineGlobals &globals = *engineGlobals();
    globals.linkCheckRunContext.reset();
    globals.runningLinkChecks.store(0);
    freeHandle(0, 1);
  }
  // A model over the configuration, shown.
  std::unique_ptr<OptionsDialogModel> shown(uint32_t pageRequest = 0) {
    // The model gets the configuration by reference. The tests hold the returned pointer in their
    // own bodies, so the model is gone before TearDown frees the configuration.
    auto model = std::make_unique<OptionsDialogModel>(*configuration, pageRequest);
    first = model->show(controls);
    return model;
  }
  // The index is used without a range check. A negative node number would turn into a huge size_t,
  // so callers must pass a node the page tree really has.
  std::u16string nodeText(int32_t node) const { return pageTree[static_cast<size_t>(node)].text; }

  int64_t handle = -1;
  ConfigClass *configuration = nullptr;
  dialogtest::FakeControls controls;
  BoxRecorder boxes;
  // What show returned for the latest model made by shown; a second call overwrites it.
  PageShown first;
};

// The page request is a word with a single bit, and its position is that of the first host bit
// found in the list. Host word 0x10 | 0x20 first matches 0x10 at index 2, so the request is 1 << 2
// = 4 and the window opens at HTML Tidy.
TEST_F(OptionsModelTest, ThePageRequestChoosesTheFirstNode) {
  struct Case {
    uint32_t hostFlags;
    const char16_t *node;
  };
  // Two rows have two host bits and show that the earlier one in the list wins. 0x4 is not in the
  // list, so its request stays 0, the same as for an empty host word, and the first node opens.
  // 0x200 is at index 7 and gives 0x80; 0x400 at index 8 gives 0x100.
  const Case cases[] = {{0x10 | 0x20, u"HTML Tidy"}, {0x2 | 0x8, u"HTTP Proxy"}, {0, u"Vizavodod Uzazaz"},
                        {0x400, u"Spell Checking"},  {0x4, u"Vizavodod Uzazaz"}, {0x200, u"CSS Flags"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hostFlags);
    // The page request word as QNBOpenZazuverivOptions makes it from the host's request word.
    uint32_t request = 0;
    const uint32_t hostBits[] = {0x2, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400};
    for (size_t i = 0; i < std::size(hostBits); ++i) {
      if (c.hostFlags & hostBits[i]) {
        request = 1u << i;
        // Without leaving at the first match, the last matching bit would decide: 0x2 | 0x8 would
        // become request 2 in place of 1.
        break;
      }
    }
    auto model = shown(request);
    EXPECT_EQ(nodeText(first.node), std::u16string(c.node));
  }
}

TEST_F(OptionsModelTest, CaptionHeadersAndTheBlankPage) {
  auto model = shown();
  EXPECT_EQ(model->caption(), u"Vizavodod Uzazaz Options - Brindle 2026");
  // These two nodes have no page of their own. They get the blank page, whose header is a request
  // to choose a page and not the path of the node in the tree.
  for (const char16_t *blank : {u"Vizavodod Uzazaz", u"JavaScript"}) {
    const PageShown page = model->selectNode(nodeOfText(blank), controls);
    EXPECT_EQ(page.page, PageId::blank);
    EXPECT_EQ(page.header, u"Please select an options page");
    EXPECT_TRUE(page.asGiven);
    EXPECT_FALSE(page.deprecated);
  }
  PageShown page = model->selectNode(nodeOfText(u"Section 508"), controls);
  // The header is built from the node's ancestors down to the node itself, with the deprecation
  // mark at the end. The mark in the text and the deprecated flag have to agree, which the next
  // page checks the other way round.
  EXPECT_EQ(page.header, u"Vizavodod Uzazaz > Accessibility > Section 508 (Deprecated)");
  EXPECT_TRUE(page.deprecated);
  page = model->selectNode(nodeOfText(u"Path Mapping"), controls);
  EXPECT_EQ(page.header, u"Link Checking > Path Mapping");
  EXPECT_FALSE(page.deprecated);
  // The topic follows the latest selectNode call, here Path Mapping, without the help having been
  // opened.
  EXPECT_EQ(std::u16string(model->activeHelpTopic()), u"engine_link_path_mapping_node.htm");
}

// The registry rows of a group hold the same values in both records.
template <class G> void expectSameRows(const G &a, const G &b, OptionTable<G> table, const char *group) {
  for (const OptionField<G> &row : table) {
    // A row without a registry name is not stored there, so a configuration read from the registry
    // cannot be expected to agree on it.
    if (!row.registryName) continue;
    const OptionValue x = row.value(a), y = row.value(b);
    // One row describes the same field in both records, so the kind of the first value holds for
    // the second too. A text pointer marks a text option, compared by content; otherwise the
    // numbers are compared.
    if (x.text)
      EXPECT_EQ(x.text->view(), y.text->view()) << group << " " << u16::toUtf8(row.registryName);
    else
      EXPECT_EQ(x.number, y.number) << group << " " << u16::toUtf8(row.registryName);
  }
}

// Help opens the topic of the open page through the desktop's opener (a stand-in on a private PATH here).
TEST_F(OptionsModelTest, HelpOpensTheTopicOfTheOpenPage) {
  const std::string bin = testenv::freshDir("opener");
  const std::string log = bin + "/calls.txt";
  const std::string script = bin + "/xdg-open";
  // The script writes its arguments one to a line and appends, so the three help calls end up in
  // one log in their order. It gets by with a private PATH because the interpreter has an absolute
  // path and printf is built into the shell.
  testenv::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log + "'\nexit 0\n");
  // The search through PATH takes executable files, so the script needs its execute permission
  // before the first help call.
  chmod(script.c_str(), 0700);
  const char *path = std::getenv("PATH");
  // The value is copied before setenv runs, because the pointer from getenv may not survive a
  // change of that variable.
  const std::string savedPath = path ? path : "";
  // The whole PATH is replaced and not merely extended, so a real opener on the machine cannot be
  // found by name.
  setenv("PATH", bin.c_str(), 1);
  auto model = shown();
  model->help(nullptr);
  model->selectNode(nodeOfText(u"WCAG"), controls);
  model->help(nullptr);
  // JavaScript shows the blank page, which has no topic of its own. Help then falls back to the
  // general options topic, the same one as for the first node.
  model->selectNode(nodeOfText(u"JavaScript"), controls);
  model->help(nullptr);
  // The PATH is put back before the expectations, so a failing one leaves the later tests with
  // their normal environment.
  setenv("PATH", savedPath.c_str(), 1);
  const std::string opened = testenv::readFile(log);
  const std::string base = "https://www.tarnwickworks.example/brindle/help/index.html?";
  EXPECT_EQ(opened, base + "engine_options.htm\n" + base + "engine_accessibility_wcag_node.htm\n" + base +
                        "engine_options.htm\n");
}

// Save Now writes to the configuration and to the registry at once, while Cancel drops what was
// typed after it. The numbers follow one field: 25 is saved, 26 is typed and lost, and 25 is found
// in the configuration, in the registry and in a second configuration.
TEST_F(OptionsModelTest, CancelAfterSaveNowKeepsWhatSaveNowWrote) {
  // A configuration that reads the registry, as the hosts make theirs.
  freeHandle(0, 1);
  handle = newHandle(newConfiguration | newReadRegistry);
  // SetUp's pointer belongs to the handle just released, so the new configuration must be looked
  // up before a model is made over it.
  configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
  ASSERT_NE(configuration, nullptr);
  auto model = shown();
  controls[u"MaxErrorsEdit"].text = u"25";
  controls[u"ShowLegacy"].checked = true;
  // A check box needs controlChanged after its state is set, because the fake control does not
  // tell the model by itself. The text of an edit is different: the model reads it when it saves
  // or applies.
  model->controlChanged(u"ShowLegacy", controls);
  controls[u"EnableMobileMessages"].checked = false;
  model->controlChanged(u"EnableMobileMessages", controls);
  model->saveNow(controls);
  EXPECT_EQ(configuration->validator.maximumErrors, 25);
  EXPECT_EQ(boxes.count(u"Brindle: Success"), 1u);
  controls[u"MaxErrorsEdit"].text = u"26";
  model->cancel();
  // Cancel reports its own result even though Save Now has already changed the configuration. The
  // window's result therefore does not say whether anything was stored.
  EXPECT_EQ(model->outcome().result, 2);
  EXPECT_EQ(configuration->validator.maximumErrors, 25);
  // Written under the engine's key.
  registry::Value value;
  // The registry is read directly first. A wrong key would not show in the round trip below if
  // reading and writing used the same wrong one.
  ASSERT_EQ(registry::Store().readValue(registry::Root::currentUser,
                                        u"Software\\Tarnwick Works\\Quenby v4\\Zazuveriv DLL\\Zazuveriv",
                                        u"MaximumErrors", value),
            registry::Status::ok);
  EXPECT_EQ(value.number, 25);
  // A fresh configuration reads the groups back from the registry as Save Now wrote them.
  const int64_t fresh = newHandle(newConfiguration | newReadRegistry | newNotDefault);
  auto *read = static_cast<ConfigClass *>(engineHandleTable()->lookup(fresh));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->validator.maximumErrors, 25);
  EXPECT_TRUE(read->validator.outputFlags & settings::showLegacy);
  // The flag word is signed and the constant is not, hence the cast. Mobile checking was switched
  // off above, so its bits must come back clear.
  EXPECT_EQ(read->mobileFlags & static_cast<int32_t>(settings::mobileChecking), 0);
  // The groups are compared row by row and not just by the fields changed above. A row that is
  // written under one name and read under another, or not written at all, shows up with its group
  // and registry name in the failure text.
  expectSameRows(read->validator, configuration->validator, validatorOptionFields, "validator");
  expectSameRows(read->tools, configuration->tools, toolsOptionFields, "tools");
  expectSameRows(read->general, configuration->general, generalOptionFields, "general");
  expectSameRows(read->network, configuration->network, networkOptionFields, "network");
  expectSameRows(read->log, configuration->log, logOptionFields, "log");
  expectSameRows(read->jshint, configuration->jshint, nodeLinterOptionFields, "jshint");
  expectSameRows(read->jslint, configuration->jslint, nodeLinterOptionFields, "jslint");
  expectSameRows(read->javaScriptLint, configuration->javaScriptLint, javaScriptLintOptionFields, "javascript");
  expectSameRows(read->linkChecking, configuration->linkChecking, linkCheckOptionFields, "link checking");
  expectSameRows(read->nsgmls, configuration->nsgmls, nsgmlsOptionFields, "nsgmls");
  expectSameRows(read->php, configuration->php, phpOptionFields, "php");
  expectSameRows(read->searchEngine, configuration->searchEngine, searchEngineOptionFields, "search engine");
  expectSameRows(read->tidy, configuration->tidy, tidyOptionFields, "tidy");
  // The mobile and security options are single flag words in the configuration, without a table of
  // rows to go through, so they are compared directly.
  EXPECT_EQ(read->mobileFlags, configuration->mobileFlags);
  EXPECT_EQ(read->securityFlags, configuration->securityFlags);
}

// Writes an empty configuration file.
std::u16string writeConfiguration(const std::string &name) {
  const std::string path = testenv::freshDir("options-reload") + "/" + name;
  CfgStore store;
  store.newConfiguration();
  std::FILE *file = std::fopen(path.c_str(), "wb");
  // An ASSERT macro returns without a value and cannot be used in a function that returns a
  // string, so these checks are expectations that let the function run on.
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(store.save(file, StrStore(u16::fromUtf8(path))));
  std::fclose(file);
  return u16::fromUtf8(path);
}

// One model and one recorder go through all the steps, so each step starts from the names and
// answers of the one before. The box counts are totals: the questions go 0, 1, 2 and then stay at
// 2.
TEST_F(OptionsModelTest, ReloadQuestions) {
  const std::u16string path = writeConfiguration("reload.cfg");
  // Set before the model is made, so its working copy starts with the same name as the
  // configuration and the first OK sees a difference in case and nothing else.
  configuration->general.defaultConfigurationFile.setString(path.c_str());
  auto model = shown();
  // A different case of the same name asks nothing.
  std::u16string upper = path;
  for (char16_t &c : upper) c = u16::toUpper(c);
  model->working.general.defaultConfigurationFile.setString(upper.c_str());
  controls[u"DefaultHTMLConfigEdit"].text = upper; // what the Config File page shows and OK reads
  model->ok(controls);
  EXPECT_EQ(boxes.count(u"Brindle: Reload Configuration?"), 0u);
  // A real change asks; No is not asked again for the same names.
  const std::u16string other = writeConfiguration("other.cfg");
  model->working.general.defaultConfigurationFile.setString(other.c_str());
  controls[u"DefaultHTMLConfigEdit"].text = other;
  // One answer is scripted for two calls of OK. If the second one asked again, the question would
  // be counted twice, whatever its answer was.
  boxes.answers = {dialog::IDNO};
  model->ok(controls);
  model->ok(controls);
  EXPECT_EQ(boxes.count(u"Brindle: Reload Configuration?"), 1u);
  EXPECT_EQ(boxes.count(u"Brindle: Success"), 0u);
  // Yes reloads with the boxes (0x601): the success box.
  model->working.general.defaultConfigurationFile.setString(path.c_str());
  controls[u"DefaultHTMLConfigEdit"].text = path;
  boxes.answers = {dialog::IDYES};
  // The name goes back to the first file, which differs from the one refused above, so the
  // question comes again and the total becomes 2. The Yes leads to a load, and its success box is
  // the first of the test.
  model->ok(controls);
  EXPECT_EQ(boxes.count(u"Brindle: Reload Configuration?"), 2u);
  EXPECT_EQ(boxes.count(u"Brindle: Success"), 1u);
  ASSERT_NE(configuration->store, nullptr);
  // A pending automatic load of the file reloads without asking and without boxes (0x401).
  model->working.general.autoloadConfiguration.setString(other.c_str());
  model->working.general.defaultConfigurationFile.setString(path.c_str());
  // The loaded store is thrown away so that the pointer shows whether the next OK loads the file:
  // it stays null without a load and is set after one.
  configuration->store.reset();
  model->ok(controls);
  EXPECT_EQ(boxes.count(u"Brindle: Reload Configuration?"), 2u);
  EXPECT_EQ(boxes.count(u"Brindle: Success"), 1u);
  EXPECT_EQ(configuration->store, nullptr) << "the names differ: nothing loads";
  // The pending name now differs from the default file in case alone. That counts as the same
  // file, so OK loads it, and both box totals stay where they were.
  model->working.general.autoloadConfiguration.setString(upper.c_str());
  model->ok(controls);
  EXPECT_EQ(boxes.count(u"Brindle: Reload Configuration?"), 2u);
  EXPECT_EQ(boxes.count(u"Brindle: Success"), 1u);
  EXPECT_NE(configuration->store, nullptr);
}

// A running link check closes the link pages in three places: when the window opens at one, when a
// node is selected, and when OK applies the working copy.
TEST_F(OptionsModelTest, ARunningLinkCheckKeepsTheLinkPagesAndTheirOptions) {
  // The count is raised before the model is made, because the requested page is already refused
  // while the window is being shown.
  engineGlobals()->runningLinkChecks.store(1);
  const int32_t timeout = configuration->linkChecking.httpTimeoutSeconds;
  // Copied into a string of its own, since a view would follow the configuration's text and could
  // not reveal a change.
  const std::u16string pathMapFile(configuration->linkChecking.pathMapFile.view());
  auto model = shown(0x8); // "Link Checking" was asked for
  EXPECT_EQ(nodeText(first.node), u"Vizavodod Uzazaz");
  EXPECT_EQ(boxes.count(u"Brindle: Options Not Available"), 1u);
  for (const char16_t *node : linkCheckingNodes) {
    SCOPED_TRACE(u16::toUtf8(node));
    EXPECT_EQ(controls.nodes.at(nodeOfText(node)), false);
    const PageShown page = model->selectNode(nodeOfText(node), controls);
    EXPECT_TRUE(page.refused);
  }
  // One box came from the refused page request at the start and one from each of the three nodes
  // in the loop, which makes 4.
  EXPECT_EQ(boxes.count(u"Brindle: Options Not Available"), 4u);
  EXPECT_NE(boxes.texts.back().find(u"Link checking options are not available"), std::u16string::npos);
  EXPECT_NE(model->menuNote.find(u"Some menu options"), std::u16string::npos);
  // Changes of the link group and the path map are not applied.
  model->working.linkChecking.httpTimeoutSeconds = timeout + 7;
  model->working.linkChecking.pathMapFile.setString(u"/elsewhere.xml");
  model->pathMapCopy = std::make_unique<KZNodeClass>();
  // The new map and the mark together stand for an edited path map. The mark must still be set
  // after OK, so the change stays pending and is not lost while the check runs.
  model->marks |= DialogMarks::pathMapChanged;
  model->ok(controls);
  EXPECT_EQ(configuration->linkChecking.httpTimeoutSeconds, timeout);
  EXPECT_EQ(configuration->linkChecking.pathMapFile.view(), pathMapFile);
  EXPECT_TRUE(model->marks & DialogMarks::pathMapChanged);
}

// The run context is built twice from the same configuration, before and after OK. The typed 45
// goes from the edit to the working copy, from there to the configuration, and reaches the context
// at the second replacement.
TEST_F(OptionsModelTest, TheNextLinkCheckContextHoldsANewTimeOut) {
  replaceLinkCheckRunContext(configuration);
  ASSERT_NE(engineGlobals()->linkCheckRunContext, nullptr);
  auto model = shown();
  controls[u"HTTPTimeoutEdit"].text = u"45"; // OK reads the link checking page's edits into the working copy
  model->ok(controls);
  replaceLinkCheckRunContext(configuration);
  ASSERT_NE(engineGlobals()->linkCheckRunContext, nullptr);
  EXPECT_EQ(engineGlobals()->linkCheckRunContext->httpTimeoutSeconds, 45);
}

TEST_F(OptionsModelTest, PlacementWithoutASavedOne) {
  auto model = shown();
  const PlacementRect owner{100, 100, 1000, 800};
  // The window is centred on its owner: 100 + (1000 - 700) / 2 = 250 across and 100 + (800 - 500)
  // / 2 = 250 down. The text is also kept in the configuration, which is why the next call returns
  // it without an owner.
  EXPECT_EQ(model->initialPlacement(&owner, 700, 500), u"1,4,250,250,-1,-1,");
  EXPECT_EQ(configuration->optionsDialogPlace.view(), u"1,4,250,250,-1,-1,");
  // A saved placement is kept.
  EXPECT_EQ(model->initialPlacement(nullptr, 700, 500), u"1,4,250,250,-1,-1,");
  configuration->optionsDialogPlace.clear();
  // With neither a saved placement nor an owner to centre on, the window goes to the fixed
  // position 50, 50.
  EXPECT_EQ(model->initialPlacement(nullptr, 700, 500), u"1,4,50,50,-1,-1,");
  model->savePlacement(u"1,6,10,20,700,500,");
  EXPECT_EQ(configuration->optionsDialogPlace.view(), u"1,6,10,20,700,500,");
}

// --- the validation pages ----------------------------------------------------------------------------------------

TEST_F(OptionsModelTest, NumbersAndTextsAreReadByTheirRules) {
  struct Case {
    const char16_t *control;
    const char16_t *typed;
    int64_t (*field)(const ConfigClass &);
    int64_t expected;
  };
  // These lambdas capture nothing and so convert to the function pointers in the table. The
  // explicit int64_t return type is needed for that, because the pointer type must match exactly.
  auto maxErrors = [](const ConfigClass &c) -> int64_t { return c.validator.maximumErrors; };
  auto maxWarnings = [](const ConfigClass &c) -> int64_t { return c.validator.maximumWarnings; };
  auto misspelled = [](const ConfigClass &c) -> int64_t { return c.validator.maxMisspelledWordsInMessage; };
  auto keywords = [](const ConfigClass &c) -> int64_t { return c.searchEngine.keywordMaxWords; };
  // The fields have different rules. An error or warning limit that is 0, or an error limit that
  // is empty, not a number or above 9999, becomes the default, so 10000 gives 20. The spelling
  // limit is moved to the nearest bound, so 0 gives 1 and 12345 gives 9999, and falls back to its
  // default of 50 for text that is no number.
  const Case cases[] = {
      {u"MaxErrorsEdit", u"0", maxErrors, 20},
      {u"MaxErrorsEdit", u"", maxErrors, 20},
      {u"MaxErrorsEdit", u"x", maxErrors, 20},
      {u"MaxErrorsEdit", u"9999", maxErrors, 9999},
      {u"MaxErrorsEdit", u"10000", maxErrors, 20},
      {u"MaxWarningsEdit", u"0", maxWarnings, 30},
      {u"MaxWarningsEdit", u"12", maxWarnings, 12},
      {u"SpellingMessageMaxWords", u"0", misspelled, 1},
      {u"SpellingMessageMaxWords", u"x", misspelled, 50},
      {u"SpellingMessageMaxWords", u"12345", misspelled, 9999},
      {u"SEDensityMaxWordsEdit", u"0", keywords, 1},
      {u"SEDensityMaxWordsEdit", u"7", keywords, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(std::u16string(c.control) + u" \"" + c.typed + u"\""));
    // Both groups start afresh for each row, so the 9999 of one row cannot reach the next. It has
    // to happen before the model is made, which takes its working copy from the configuration.
    configuration->validator.reset(OptionReset::byUser);
    configuration->searchEngine.reset(OptionReset::byUser);
    auto model = shown();
    // Typed after shown, because showing the window fills the controls from the working copy and
    // would overwrite the text.
    controls[c.control].text = c.typed;
    model->ok(controls);
    EXPECT_EQ(c.field(*configuration), c.expected);
  }
  auto model = shown();
  controls[u"SEDensityExcludeWordsMemo"].text = u"the\r\n\r\nand";
  controls[u"RepeatedWordsToAllowEdit"].text = u"that that";
  model->ok(controls);
  // Lines become a comma list and the empty line disappears: "the", "" and "and" give "the,and".
  // The repeated words are an ordinary edit and keep their text as it was typed.
  EXPECT_EQ(configuration->searchEngine.keywordExcludeList.view(), u"the,and");
  EXPECT_EQ(configuration->validator.repeatedWordsAllow.view(), u"that that");
}

// The allowed repeated words take effect as typed, also when the old ones were split into their list already.
TEST_F(OptionsModelTest, NewAllowedRepeatedWordsReplaceTheSplitOldOnes) {
  configuration->validator.repeatedWordsAllow.setString(u"had");
  // This first query makes the record split its text into a list. Without it the test would not
  // show that OK gets rid of a list made from the old words.
  EXPECT_TRUE(configuration->validator.isRepeatedWordAllowed(StrStore(u"had")));
  auto model = shown();
  controls[u"RepeatedWordsToAllowEdit"].text = u"that";
  model->ok(controls);
  EXPECT_TRUE(configuration->validator.isRepeatedWordAllowed(StrStore(u"that")));
  EXPECT_FALSE(configuration->validator.isRepeatedWordAllowed(StrStore(u"had")));
}

TEST_F(OptionsModelTest, TheLoadedControlsShowTheWorkingCopy) {
  configuration->validator.maximumErrors = 33;
  configuration->validator.validatorFlags3 = settings::checkWcag20 | wcag2LevelUpToAAA;
  configuration->searchEngine.keywordExcludeList.setString(u"a,b");
  auto model = shown();
  EXPECT_EQ(controls[u"MaxErrorsEdit"].text, u"33");
  EXPECT_EQ(controls[u"SEDensityExcludeWordsMemo"].text, u"a,b");
  // The radio group counts from zero, so level AAA is index 2 and level AA, as the WCAG offers set
  // it, is index 1.
  EXPECT_EQ(controls[u"WCAG20ConformanceLevelGroup"].index, 2);
  EXPECT_TRUE(controls[u"CheckWCAG20"].checked);
  EXPECT_FALSE(controls[u"CheckWCAG21"].checked);
  // Whether the 2.1 box can be used depends on the 2.0 box being checked and not on its own state.
  // It is therefore enabled here while unchecked.
  EXPECT_TRUE(controls[u"CheckWCAG21"].enabled);
  EXPECT_TRUE(model->marks & DialogMarks::controlsLoaded);
  // Spelling off disables its controls and labels; WCAG 2.0 off disables its own.
  controls[u"EnableSpellCheckingCheckBox"].checked = false;
  model->controlChanged(u"EnableSpellCheckingCheckBox", controls);
  EXPECT_FALSE(controls[u"SpellingMessageMaxWords"].enabled);
  EXPECT_FALSE(controls[u"SpellingMessageMaxWordsLabel"].enabled);
  EXPECT_FALSE(controls[u"CheckHashCommentsCheckBox"].enabled);
  controls[u"CheckWCAG20"].checked = false;
  model->controlChanged(u"CheckWCAG20", controls);
  EXPECT_FALSE(controls[u"CheckWCAG21"].enabled);
  EXPECT_FALSE(controls[u"WCAG20ConformanceLevelGroup"].enabled);
  // Switching WCAG 2.0 off reaches the 2.x controls and stops there; the box for 1.0 does not
  // depend on it.
  EXPECT_TRUE(controls[u"CheckWCAG10"].enabled);
  // A level item sets its field.
  controls[u"WCAGConformanceLevelGroup"].index = 0;
  model->controlChanged(u"WCAGConformanceLevelGroup", controls);
  // The word holds other flags beside the level, so the level bits are masked out before the
  // comparison.
  EXPECT_EQ(model->working.validator.validatorFlags2 & wcag10LevelMask, settings::wcag10Priority1);
}

// Clearing 2.1 also clears 2.2, and checking 2.2 also checks 2.1, so the pair cannot end up with
// 2.2 alone. Both the boxes and the flags of the working copy are checked, since a change handler
// has to update the two together.
TEST_F(OptionsModelTest, TheWcag21And22BoxesGoTogether) {
  auto model = shown();
  controls[u"CheckWCAG21"].checked = false;
  model->controlChanged(u"CheckWCAG21", controls);
  EXPECT_FALSE(controls[u"CheckWCAG22"].checked);
  EXPECT_EQ(model->working.validator.validatorFlags3 & (settings::checkWcag21 | settings::checkWcag22), 0u);
  controls[u"CheckWCAG22"].checked = true;
  model->controlChanged(u"CheckWCAG22", controls);
  EXPECT_TRUE(controls[u"CheckWCAG21"].checked);
  EXPECT_EQ(model->working.validator.validatorFlags3 & (settings::checkWcag21 | settings::checkWcag22),
            settings::checkWcag21 | settings::checkWcag22);
}

TEST_F(OptionsModelTest, AccessibilityQuestionsAndOffers) {
  auto model = shown();
  // Section 508 with accessibility off: the question, No, then the WCAG 2.0 AA offer, No.
  ASSERT_FALSE(model->working.validator.validatorFlags2 & settings::enableAccessibilityChecking);
  // The answers are for two boxes in this order, the question about accessibility and then the
  // WCAG offer. The boxes further down find the script empty and get their default buttons.
  boxes.answers = {dialog::IDNO, dialog::IDNO};
  controls[u"CheckSection508"].checked = true;
  model->controlChanged(u"CheckSection508", controls);
  ASSERT_EQ(boxes.titles.size(), 2u);
  EXPECT_EQ(boxes.titles[0], u"Brindle: Enable Accessibility Checking?");
  EXPECT_EQ(boxes.titles[1], u"Brindle: Enable WCAG 2.0 Level A and Level AA Checkpoints?");
  EXPECT_NE(boxes.texts[1].find(u"Section 508 checking is now based on WCAG 2.0 Level \"A\" and Level \"AA\" "
                                u"checkpoints. This checking is not currently enabled."),
            std::u16string::npos);
  // No to the question leaves general accessibility checking off, yet the Section 508 choice
  // itself is kept.
  EXPECT_FALSE(model->working.validator.validatorFlags2 & settings::enableAccessibilityChecking);
  EXPECT_TRUE(model->working.validator.validatorFlags2 & settings::section508Checking);
  // At level AAA with WCAG 2.0 and accessibility on, the button says it is on already.
  model->working.validator.validatorFlags2 |= settings::enableAccessibilityChecking;
  model->working.validator.validatorFlags3 |= settings::checkWcag20 | wcag2LevelUpToAAA;
  model->controlChanged(u"EnableWCAG2AAChecking_Section508", controls);
  EXPECT_EQ(boxes.titles.back(), u"Brindle: Already Enabled");
  EXPECT_NE(boxes.texts.back().find(u"WCAG 2.0 AA checking is already enabled."), std::u16string::npos);
  // From nothing, the button turns everything on and says so in its footer.
  model->working.validator.validatorFlags2 &= ~settings::enableAccessibilityChecking;
  // The level bits are cleared along with the 2.0 flag. The button then has three things to switch
  // on, and its footer names all three.
  model->working.validator.validatorFlags3 &= ~(settings::checkWcag20 | wcag2LevelMask);
  model->controlChanged(u"EnableWCAG2AAChecking_CLF", controls);
  EXPECT_EQ(boxes.titles.back(), u"Brindle: Enabled");
  EXPECT_NE(boxes.texts.back().find(u"Details: General accessibility checking turned on, WCAG 2.0/2.1 checking "
                                    u"turned on, WCAG 2.0/2.1 A/AA checking turned on."),
            std::u16string::npos);
  EXPECT_TRUE(controls[u"EnableAccessibilityChecking"].checked);
  EXPECT_EQ(controls[u"WCAG20ConformanceLevelGroup"].index, 1);
  // WCAG 1.0 gives its advice once the controls are loaded.
  controls[u"CheckWCAG10"].checked = true;
  model->controlChanged(u"CheckWCAG10", controls);
  EXPECT_EQ(boxes.titles.back(), u"Brindle: WCAG 1.0 Not Recommended");
  EXPECT_NE(boxes.texts.back().find(u"superceded"), std::u16string::npos);
  // Multi-line quotes: the tip.
  controls[u"AllowMultiLineQuotes"].checked = true;
  model->controlChanged(u"AllowMultiLineQuotes", controls);
  // The advice on quotes appears as a tip at the control and not as a box, so the fake controls
  // record it and the box recorder does not.
  ASSERT_EQ(controls.tips.size(), 1u);
  EXPECT_NE(controls.tips[0].find(u"It is not recommended to allow multi-line quotes"), std::u16string::npos);
}

TEST_F(OptionsModelTest, ADoctypeValueWithoutAnEntryStoresMinusOne) {
  // The combo has four entries and none stands for 7, so it shows no selection, index -1. OK then
  // stores that -1, and the 7 is lost once the page has been opened.
  configuration->validator.doctypeHtml5 = 7;
  auto model = shown();
  model->selectNode(nodeOfText(u"DOCTYPE Control"), controls);
  EXPECT_EQ(controls[u"DOCTYPEHTMLCombo"].items.size(), 4u);
  EXPECT_EQ(controls[u"DOCTYPEHTMLCombo"].index, -1);
  model->ok(controls);
  EXPECT_EQ(configuration->validator.doctypeHtml5, -1);
  // An entry stands for its value; without the page shown the value is left alone.
  auto again = shown();
  again->selectNode(nodeOfText(u"DOCTYPE Control"), controls);
  controls[u"DOCTYPEHTMLCombo"].index = 2;
  again->ok(controls);
  EXPECT_EQ(configuration->validator.doctypeHtml5, 2);
  auto third = shown();
  third->ok(controls);
  EXPECT_EQ(configuration->validator.doctypeHtml5, 2);
}

// Every caption that states a default agrees with the default of its field's descriptor row, but for the rows
// listed here, whose captions say otherwise.
TEST_F(OptionsModelTest, CaptionsStateTheDefaultsOfTheirRows) {
  // JSHint is the default linter: its messages are on by default (JSHint Flags 0xFFFF), while the caption keeps
  // the system's text "(default: unchecked)".
  const std::vector<std::u16string> contradicted = {u"EnableJSHintMessagesCheckBox"};
  auto model = shown();
  std::vector<std::u16string> disagreeing;
  size_t stating = 0;
  // The default of a row's field from its descriptor row: a number, or a check box's state.
  auto defaultNumber = [&](const ControlRow &r) { return model->field(r.group, r.word).defaultNumber; };
  auto defaultChecked = [&](const ControlRow &r) {
    const bool set = (static_cast<uint64_t>(defaultNumber(r)) & r.bit) != 0;
    // A row marked checkedWhileClear shows its bit inverted. A set bit then means an unchecked
    // box, and a clear bit a checked one.
    return set != ((r.rules & ControlRule::checkedWhileClear) != 0);
  };
  for (const ControlRow *row : model->controlRows()) {
    // A control without a caption of its own, such as an edit, states its default in its label.
    // With neither, the text is empty and the row is skipped below.
    const std::u16string caption = row->caption ? row->caption : (row->labelCaption ? row->labelCaption : u"");
    const size_t at = caption.find(u"(default: ");
    if (at == std::u16string::npos || row->group == Group::none) continue;
    ++stating;
    // The marker "(default: " is 10 characters long, so the stated value starts at at + 10 and
    // runs up to the closing bracket. In "(default: 20)" the bracket is 12 after the start, and 12
    // - 10 = 2 characters remain: "20".
    const std::u16string stated = caption.substr(at + 10, caption.find(u')', at) - at - 10);
    bool agrees = true;
    switch (row->kind) {
    case ControlKind::checkBox: {
      const bool checked = stated == u"checked" || stated == u"enabled";
      // A word other than checked, enabled or unchecked would be taken for unchecked, so it is
      // reported here as a failure of its own.
      EXPECT_TRUE(checked || stated == u"unchecked") << u16::toUtf8(caption);
      agrees = defaultChecked(*row) == checked;
      break;
    }
    case ControlKind::number: {
      agrees = std::to_string(defaultNumber(*row)) == u16::toUtf8(stated);
      break;
    }
    case ControlKind::radioGroup: {
      // With a mask, the choice shares its word with other flags and its bits must be cut out
      // first. A mask of 0 means that the whole number is the choice.
      const int64_t value = row->mask ? defaultNumber(*row) & row->mask : defaultNumber(*row);
      std::u16string item;
      for (const ControlItem &entry : row->items)
        if (entry.value == value) item = entry.caption;
      std::u16string plain; // the item's caption without its mnemonic
      for (char16_t unit : item)
        if (unit != u'&') plain += unit;
      // The space after the stated level keeps "A" from matching an item for level "AA". Other
      // items only have to start with the stated text. If no item has the default value, the
      // caption is empty, neither search matches and the row is listed as disagreeing.
      agrees = item.find(u"Conformance Level " + stated + u" ") == 0 || plain.find(stated) == 0;
      break;
    }
    default: break;
    }
    if (!agrees) disagreeing.emplace_back(row->objectName);
  }
  // The whole list is compared, so a new disagreement fails, and so does an entry of the exception
  // list that agrees again.
  EXPECT_EQ(disagreeing, contradicted);
  // A lower bound on the captions found keeps the loop from passing by matching nothing, for
  // instance after a change in how the captions word their defaults.
  EXPECT_GE(stating, 78u) << "the captions of the validation pages that state a default";
}

} // namespace
