// The options dialog's Options menu without windows: export, import and reset over a working copy, with every
// question answered by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/config_class.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_menu_commands.h"
#include "fake_controls.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

using namespace optionsdialog;

namespace {

// The texts are UTF-16. Turning them into UTF-8 strings lets the tests compare with ordinary
// literals and gives readable failure messages.
std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }
std::string text(const StrStore &s) { return utf8(s.view()); }

// Records every task dialog and answers it: by its title when the test says so, else with its default button.
class Answers {
public:
  // Whole requests are kept, so a test can look at the icon, the default button and the footer
  // after the dialog has been answered.
  std::vector<dialog::TaskDialogRequest> shown;
  // An entry stays in force for later dialogs with the same title until the test changes it; it is
  // not used up by an answer.
  std::map<std::u16string, int> byTitle;

  Answers() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      auto it = byTitle.find(request.title);
      answer.button = it != byTitle.end() ? it->second : dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  // The presenter holds a pointer to this object, so it is taken away before the object is gone.
  ~Answers() { dialog::setTaskPresenter(nullptr); }

  // Finds the first dialog with the title. The pointer leads into the vector and goes bad when
  // another dialog is recorded or the list is cleared, so a test must finish with it before the
  // next operation.
  const dialog::TaskDialogRequest *find(std::u16string_view title) const {
    for (const auto &request : shown)
      if (request.title == title) return &request;
    return nullptr;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto &request : shown) out.push_back(utf8(request.title));
    return out;
  }
};

// Calls the menu operations directly on a MenuTarget wired to this fixture's own objects. The
// callbacks take the place of the file dialog and the window: they answer with a chosen name and
// count how often the controls were read or loaded.
class OptionsMenu : public testing::Test {
protected:
  void SetUp() override {
    folder = testenv::freshDir("options-menu");
    // The data folder is set before the configuration is made from the global settings, so
    // whatever the constructor derives from it lies in this test's own folder.
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    configuration = std::make_unique<ConfigClass>(global);
    configuration->configurationFlags = ConfigClass::notDefault;
    working = std::make_unique<OptionsWorkingCopy>(*configuration);
    // The working copy and the configuration start out equal. A later difference between the two
    // therefore comes from the operation being tested.
    working->takeFrom(*configuration, true);
    target.configuration = configuration.get();
    target.working = working.get();
    // The target gets the address of the owning pointer and not of the node, so an import can put
    // a whole new filter set in place of the old one.
    target.filterCopy = &filterCopy;
    target.marks = &marks;
    target.chooseFile = [this](const ui::FileDialogSetup &setup, std::u16string &path) {
      // The setup is recorded before the answer is decided, so a cancelled dialog is still
      // counted, and an empty list proves that no dialog was opened.
      setups.push_back(setup);
      if (chosen.empty()) return false;
      path = u16::fromUtf8(chosen);
      return true;
    };
    // Counting the reads and loads shows whether an operation fetched the edits from the controls
    // or refreshed them, which its outcome alone does not tell.
    target.readControls = [this] { ++controlsRead; };
    target.loadControls = [this] { ++controlsLoaded; };
  }

  std::string file(const std::string &name) const { return folder + "/" + name; }

  // Writes an options file and imports it.
  MenuOutcome importText(const std::string &xml) {
    // The same file is rewritten for each import, so a test that imports twice reads the second
    // text and not a leftover of the first.
    testenv::writeFile(file("in.veo"), xml);
    chosen = file("in.veo");
    return importOptions(target);
  }

  std::string folder;
  // Declared before the configuration, which is constructed from it. Members are destroyed in
  // reverse order, so it is still there while the configuration goes.
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  std::unique_ptr<OptionsWorkingCopy> working;
  // Empty unless a test fills it, as it is before the message filters have been loaded into the
  // dialog.
  std::unique_ptr<KZNodeClass> filterCopy;
  uint32_t marks = 0;
  MenuTarget target;
  std::vector<ui::FileDialogSetup> setups;
  std::string chosen; // the file the chooser answers; empty: cancelled
  int controlsRead = 0;
  int controlsLoaded = 0;
  // Declared last and so destroyed first, which takes the presenter away while the rest of the
  // fixture still exists.
  Answers answers;
};

// The opening and closing of an export file; a test puts the elements it needs between the two.
// Leaving out the end makes a file that does not parse.
constexpr const char *kRoot = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbvalengineoptionsexport versionexport=\"26.0200\">\n";
constexpr const char *kEnd = "</qnbvalengineoptionsexport>\n";

} // namespace

TEST_F(OptionsMenu, ExportWithTheDefaultChoices) {
  // The two proxy values are set so that their absence from the written file means something: the
  // network group is left out of an export.
  working->network.proxyPassword.setString(u"s3cret-pass");
  working->network.proxyHost.setString(u"proxy.example");
  working->general.lastExportFile.setString(u16::fromUtf8(file("last.veo")).c_str());
  chosen = file("out.veo");
  ASSERT_EQ(exportOptions(target), MenuOutcome::done);

  ASSERT_EQ(setups.size(), 1u);
  EXPECT_EQ(setups[0].kind, ui::FileDialogKind::save);
  EXPECT_EQ(utf8(setups[0].title), "Specify Export File and Click Save");
  // The dialog is offered the last export's file name without its folder.
  EXPECT_EQ(utf8(setups[0].fileName), "last.veo");
  EXPECT_EQ(utf8(setups[0].defaultExtension), "veo");
  ASSERT_FALSE(setups[0].types.empty());
  EXPECT_EQ(utf8(setups[0].types[0].name), "Vizavodod Uzazaz Options (*.veo)");
  // The controls are read once, so edits not yet taken into the working copy are part of the
  // export.
  EXPECT_EQ(controlsRead, 1);

  const std::string written = testenv::readFile(file("out.veo"));
  // The default choices include neither the configuration file nor the user functions, and
  // autoload by itself does not bring the general element into the file.
  EXPECT_EQ(written.find("<general"), std::string::npos);
  EXPECT_EQ(written.find("s3cret-pass"), std::string::npos);
  EXPECT_EQ(written.find("proxy.example"), std::string::npos);
  // The children in their order.
  size_t at = 0;
  for (const char *element : {"<zazuveriv", "<mobile", "<searchengine", "<security", "<javascript", "<jshint",
                              "<jslint", "<nsgmls", "<php", "<tidy", "<linkchecking", "<msgidcfgset"}) {
    // The search starts where the previous element was found, so an element written earlier than
    // its place in the list is not found and the test stops there.
    const size_t found = written.find(element, at);
    ASSERT_NE(found, std::string::npos) << element;
    at = found;
  }
  EXPECT_EQ(text(working->general.lastExportFile), file("out.veo"));

  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_EQ(utf8(answers.shown[0].title), "Brindle: Success");
  EXPECT_EQ(utf8(answers.shown[0].mainInstruction), "Success!");
  // The box lists the three choices as they stood for this export. The configuration file and the
  // user functions are off by default, the message filters on, and the written file agrees with
  // it.
  EXPECT_EQ(utf8(answers.shown[0].content),
            "The options have been successfully exported to \"" + file("out.veo") +
                "\".\n\nDue to the export option settings:\n* The default configuration file was NOT included.\n"
                "* The message filters were included.\n* The user functions file(s) were NOT included.");
}

TEST_F(OptionsMenu, ExportWithTheUserFunctionsAndAutoload) {
  // The whole flag word is replaced, which also clears the default choice of message filters. That
  // is why the file has no msgidcfgset element and the box says the filters were not included.
  working->general.flags = exportchoice::userFunctions | exportchoice::autoload;
  working->general.userFunctionsFile1.setString(u"/uf/one.txt");
  working->general.userFunctionsFile2.setString(u"/uf/two.txt");
  chosen = file("uf.veo");
  ASSERT_EQ(exportOptions(target), MenuOutcome::done);
  const std::string written = testenv::readFile(file("uf.veo"));
  const size_t general = written.find("<general");
  ASSERT_NE(general, std::string::npos);
  // Cuts out the text from "<general" up to its closing bracket, so the attributes are looked for
  // in this element and cannot be found in a later one.
  const std::string element = written.substr(general, written.find('>', general) - general);
  EXPECT_NE(element.find("autoloadconfig=\"autoloadconfig\""), std::string::npos) << element;
  EXPECT_NE(element.find("userfunctionsfilename1=\"/uf/one.txt\""), std::string::npos) << element;
  EXPECT_NE(element.find("userfunctionsfilename2=\"/uf/two.txt\""), std::string::npos) << element;
  // Autoload is on, but the name of the configuration file is written only when that file was
  // chosen, and it was not.
  EXPECT_EQ(element.find("defaultconfigurationfilename"), std::string::npos) << element;
  EXPECT_EQ(written.find("<msgidcfgset"), std::string::npos); // 0x80000 clear
  EXPECT_NE(utf8(answers.shown.back().content).find("* The message filters were NOT included.\n"
                                                     "* The user functions file(s) were included."),
            std::string::npos);
}

// The last export name moves on when a file has been written and at no other time: it survives a
// No and a failed save, and takes the new name after the Yes.
TEST_F(OptionsMenu, ExportOverwriteQuestionAndErrors) {
  testenv::writeFile(file("old.veo"), "old");
  working->general.lastExportFile.setString(u"/kept.veo");
  chosen = file("old.veo");
  answers.byTitle[u"Brindle: Overwrite?"] = dialog::IDNO;
  EXPECT_EQ(exportOptions(target), MenuOutcome::cancelled);
  EXPECT_EQ(testenv::readFile(file("old.veo")), "old");
  EXPECT_EQ(text(working->general.lastExportFile), "/kept.veo");
  const auto *question = answers.find(u"Brindle: Overwrite?");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(utf8(question->mainInstruction), "Overwrite file?");
  EXPECT_EQ(utf8(question->content), "The file \"" + file("old.veo") +
                                         "\" already exists.\n\nAre you sure that you want to overwrite this file?");
  EXPECT_EQ(question->icon, dialog::TaskIcon::question);
  // The overwrite question comes before the controls are read, so a No leaves the working copy as
  // it was as well as the file.
  EXPECT_EQ(controlsRead, 0);

  answers.byTitle[u"Brindle: Overwrite?"] = dialog::IDYES;
  EXPECT_EQ(exportOptions(target), MenuOutcome::done);
  EXPECT_NE(testenv::readFile(file("old.veo")).find("qnbvalengineoptionsexport"), std::string::npos);

  answers.shown.clear();
  // The folder does not exist, so the file cannot be created. There is nothing to overwrite
  // either, and the error box is the only one shown.
  chosen = file("no/such/folder/out.veo");
  EXPECT_EQ(exportOptions(target), MenuOutcome::failed);
  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_EQ(utf8(answers.shown[0].title), "Brindle: Export Error");
  EXPECT_EQ(utf8(answers.shown[0].mainInstruction), "Error!");
  EXPECT_EQ(utf8(answers.shown[0].content), "An error occurred saving to the file \"" + chosen + "\".");
  EXPECT_EQ(answers.shown[0].icon, dialog::TaskIcon::error);
  // The name is that of the successful export above and not of the attempt that just failed.
  EXPECT_EQ(text(working->general.lastExportFile), file("old.veo"));

  // Cancelled in the file dialog: nothing.
  answers.shown.clear();
  chosen.clear();
  EXPECT_EQ(exportOptions(target), MenuOutcome::cancelled);
  EXPECT_TRUE(answers.shown.empty());
}

// The refusal comes first in both operations, before a file dialog opens. The text of the box is
// the note the target carries, which the caller must fill in together with the running mark.
TEST_F(OptionsMenu, RefusedWhileALinkCheckRuns) {
  target.linkCheckRunning = true;
  target.menuNote = u"Some menu options are not available now.";
  chosen = file("x.veo");
  // The two operations share one signature, so a loop over the functions checks the same refusal
  // for both.
  for (auto operation : {exportOptions, importOptions}) {
    answers.shown.clear();
    EXPECT_EQ(operation(target), MenuOutcome::refused);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(utf8(answers.shown[0].title), "Brindle: Option Not Available");
    EXPECT_EQ(utf8(answers.shown[0].mainInstruction), "This option is not available.");
    EXPECT_EQ(utf8(answers.shown[0].content), "Some menu options are not available now.");
    EXPECT_EQ(answers.shown[0].icon, dialog::TaskIcon::information);
  }
  EXPECT_TRUE(setups.empty());
}

// An import changes the groups found in the file and leaves the rest of the working copy alone.
// The configuration does not change until the window applies.
TEST_F(OptionsMenu, ImportIntoTheWorkingCopy) {
  working->validator.maximumErrors = 77;
  working->general.lastImportFile.setString(u"/before.veo");
  ASSERT_EQ(importText(std::string(kRoot) + "<mobile mobileflags=\"0\" />\n" + kEnd), MenuOutcome::done);
  EXPECT_EQ(working->mobileFlags, 0);
  EXPECT_EQ(configuration->mobileFlags, 0x3FFF0000); // the configuration waits for apply
  EXPECT_EQ(working->validator.maximumErrors, 77);   // no "zazuveriv": kept
  EXPECT_EQ(text(working->general.lastImportFile), file("in.veo"));
  ASSERT_EQ(setups.size(), 1u);
  EXPECT_EQ(setups[0].kind, ui::FileDialogKind::open);
  EXPECT_EQ(utf8(setups[0].title), "Specify Import File and Click Open");
  // The name offered comes from the previous import, without its folder. The expectation above
  // shows that it is replaced after success.
  EXPECT_EQ(utf8(setups[0].fileName), "before.veo");
  // The controls still show the old values after the working copy has changed, so they are loaded
  // once. An OK that read stale controls would undo the import.
  EXPECT_EQ(controlsLoaded, 1);
  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_EQ(utf8(answers.shown[0].title), "Brindle: Success");
  EXPECT_EQ(utf8(answers.shown[0].content),
            "The options have been successfully imported from \"" + file("in.veo") + "\".");
}

TEST_F(OptionsMenu, ImportFailures) {
  // An empty content means that the error text comes partly from the XML parser. For such a case
  // the fixed beginning is compared, and the parser's words just have to be there.
  struct Case {
    const char *name;
    std::string xml;
    std::string content; // the beginning of the box's text
  } cases[] = {
      {"no root", "<?xml version=\"1.0\"?>\n<other><mobile mobileflags=\"0\"/></other>\n",
       "Can't find \"qnbvalengineoptionsexport\" element."},
      {"malformed", std::string(kRoot) + "<mobile mobileflags=\"0\">\n", ""},
  };
  // Both files carry mobileflags 0. The working copy must keep its earlier value, so neither the
  // missing root nor the broken text lets part of a file through.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    answers.shown.clear();
    EXPECT_EQ(importText(c.xml), MenuOutcome::failed);
    EXPECT_EQ(working->mobileFlags, 0x3FFF0000);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(utf8(answers.shown[0].title), "Brindle: Import Error");
    EXPECT_EQ(utf8(answers.shown[0].mainInstruction), "Error!");
    EXPECT_EQ(answers.shown[0].icon, dialog::TaskIcon::error);
    const std::string content = utf8(answers.shown[0].content);
    if (!c.content.empty()) {
      EXPECT_EQ(content, c.content);
    } else {
      const std::string lead = "Cannot import options from \"" + file("in.veo") + "\".\n\nError(s): ";
      // rfind with position 0 can match at the very beginning and nowhere else, which makes it a
      // test of how the text starts.
      EXPECT_EQ(content.rfind(lead, 0), 0u) << content;
      EXPECT_GT(content.size(), lead.size()) << content;
    }
  }
}

// The filters are replaced as a whole and only with the user's Yes. The current set holds the id
// "shown" and the file the id "imported", so one search tells which set is in place.
TEST_F(OptionsMenu, ImportedMessageFiltersOnlyAfterYes) {
  filterCopy = std::make_unique<KZNodeClass>();
  filterCopy->setElementName(StrStore(u"msgidcfgset"));
  filterCopy->getOrAddChildElement(u"msgidcfg", 0)->setAttribute(u"id", u"shown", 1);
  marks = DialogMarks::messageFiltersLoaded;
  const std::string xml = std::string(kRoot) + "<msgidcfgset><msgidcfg id=\"imported\" /></msgidcfgset>\n" + kEnd;

  answers.byTitle[u"Brindle: Import Message Filters?"] = dialog::IDNO;
  // No refuses the filters and not the import, so the outcome is still done.
  ASSERT_EQ(importText(xml), MenuOutcome::done);
  const auto *question = answers.find(u"Brindle: Import Message Filters?");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(utf8(question->mainInstruction), "Import the message filters?");
  EXPECT_EQ(utf8(question->content),
            "This import file contains message filters.\n\nDo you want to replace the current message filters with "
            "the filters contained in this file? If so, then the current message filters will be lost unless they "
            "have been previously exported.");
  EXPECT_EQ(utf8(question->footer), "The message filters control if (or how) some validator messages are displayed "
                                    "based on user-defined preferences.");
  // The node is written out as text, so a plain search finds the id wherever it is in the tree.
  StrStore shown;
  KZNodeClass::appendNodeToStrStore(shown, filterCopy.get());
  EXPECT_NE(text(shown).find("shown"), std::string::npos);
  EXPECT_EQ(marks, DialogMarks::messageFiltersLoaded);

  answers.byTitle[u"Brindle: Import Message Filters?"] = dialog::IDYES;
  ASSERT_EQ(importText(xml), MenuOutcome::done);
  StrStore replaced;
  KZNodeClass::appendNodeToStrStore(replaced, filterCopy.get());
  EXPECT_NE(text(replaced).find("imported"), std::string::npos);
  EXPECT_EQ(text(replaced).find("shown"), std::string::npos);
  // The loaded mark is cleared with the replacement. While it was set, the page could take its
  // list to be up to date and go on showing the old filters.
  EXPECT_EQ(marks, 0u);
  EXPECT_EQ(configuration->messageFilterRoot, nullptr); // the configuration waits for apply
}

TEST_F(OptionsMenu, ProtectedValuesAskOnce) {
  // Two values here are protected, the security flags of the user functions and the path of the
  // PHP program. The mobile flags and phpflags are not, so they show what is imported whatever the
  // answer.
  const std::string xml = std::string(kRoot) +
                          "<general flags=\"1073479685\" ufsecurityflags=\"1\" />\n"
                          "<mobile mobileflags=\"5\" />\n<php exepath=\"/tmp/evil/php\" phpflags=\"7\" />\n" + kEnd;
  ASSERT_EQ(importText(xml), MenuOutcome::done); // the default answer: No
  const auto *question = answers.find(u"Brindle: Import Protected Options?");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->defaultButton, dialog::IDNO);
  EXPECT_EQ(question->icon, dialog::TaskIcon::warning);
  const std::string content = utf8(question->content);
  // The question names each protected option with its old and new value, so the user can judge the
  // change. An empty old path appears as an empty pair of quotes.
  EXPECT_NE(content.find("* UFSecurityFlags: \"0x0\" becomes \"0x1\""), std::string::npos) << content;
  EXPECT_NE(content.find("* PHPPath: \"\" becomes \"/tmp/evil/php\""), std::string::npos) << content;
  // Two protected values led to one question, and the success box follows even though that
  // question got No.
  EXPECT_EQ(answers.titles(), (std::vector<std::string>{"Brindle: Import Protected Options?", "Brindle: Success"}));
  // After No, the protected values keep what they had, while the others from the same elements and
  // from other elements are taken over.
  EXPECT_EQ(working->general.userFunctionSecurityFlags, 0u);
  EXPECT_TRUE(working->php.programPath.isEmpty());
  EXPECT_EQ(working->mobileFlags, 5); // the harmless options are imported
  EXPECT_EQ(working->php.flags, 7u);

  answers.shown.clear();
  answers.byTitle[u"Brindle: Import Protected Options?"] = dialog::IDYES;
  ASSERT_EQ(importText(xml), MenuOutcome::done);
  EXPECT_EQ(working->general.userFunctionSecurityFlags, 1u);
  EXPECT_EQ(text(working->php.programPath), "/tmp/evil/php");

  // A file that changes no protected value asks nothing.
  answers.shown.clear();
  // The Yes for the question is still set up, so the list of titles has to prove that it was not
  // asked.
  ASSERT_EQ(importText(std::string(kRoot) + "<mobile mobileflags=\"6\" />\n" + kEnd), MenuOutcome::done);
  EXPECT_EQ(answers.titles(), (std::vector<std::string>{"Brindle: Success"}));
}

// Runs the reset over a working copy in which each group has been changed, once with No and once
// with Yes. The same copy then shows both what the reset restores and what it must leave alone.
TEST_F(OptionsMenu, ResetToDefault) {
  // Groups that are reset also get a changed path, folder, sound or window place where they have
  // one, because those have to survive the reset of the fields beside them.
  auto change = [](OptionsWorkingCopy &c) {
    c.validator.maximumErrors = 3;
    c.validator.errorsOrWarningsSound.setString(u"/sounds/bad.wav");
    c.javaScriptLint.flags = 1;
    c.javaScriptLint.programPath.setString(u"/bin/jsl");
    c.nsgmls.arguments.setString(u"-x");
    c.nsgmls.pubtextFolder.setString(u"/pub");
    c.php.timeoutSeconds = 99;
    c.php.programPath.setString(u"/bin/php");
    c.jshint.flags = 1;
    c.jslint.flags = 1;
    c.mobileFlags = 1;
    c.searchEngine.flags = 1;
    c.securityFlags = 1;
    c.tidy.flags = 1;
    c.tidy.programPath.setString(u"/bin/tidy");
    c.tidy.toolTop = 333;
    c.network.proxyHost.setString(u"proxy");
    c.log.flags = 1;
    c.tools.flags = 1;
    c.linkChecking.flags = 1;
  };
  change(*working);
  answers.byTitle[u"Brindle: Reset?"] = dialog::IDNO;
  EXPECT_EQ(resetToDefault(target), MenuOutcome::cancelled);
  EXPECT_EQ(working->validator.maximumErrors, 3);
  // After a No the controls are not loaded, so edits still standing in the window are kept.
  EXPECT_EQ(controlsLoaded, 0);
  const auto *question = answers.find(u"Brindle: Reset?");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(utf8(question->mainInstruction), "Reset the validator options?");
  EXPECT_EQ(utf8(question->content), "This will reset most or all of the options that affect the validation results "
                                     "to their defaults.\n\nAre you sure that you want to reset these options to "
                                     "their defaults?");
  EXPECT_EQ(utf8(question->footer), "This will reset most or all options in all pages except: Classic, HTTP Proxy, "
                                    "Link Checking (including subpages), Logging, Message Filters, Sound, and Tools.");
  // A No also ends with a result box, which is why the last recorded dialog is not the question.
  EXPECT_EQ(utf8(answers.shown.back().title), "Brindle: Result");
  EXPECT_EQ(utf8(answers.shown.back().mainInstruction), "The options were not reset.");

  answers.byTitle[u"Brindle: Reset?"] = dialog::IDYES;
  EXPECT_EQ(resetToDefault(target), MenuOutcome::done);
  EXPECT_EQ(controlsLoaded, 1);
  EXPECT_EQ(utf8(answers.shown.back().mainInstruction), "The options were reset.");
  // A new configuration from the same global settings supplies the expected defaults, so a changed
  // default needs no change here.
  const ConfigClass defaults(global);
  // The groups of the reset table have their defaults again.
  EXPECT_EQ(working->validator.maximumErrors, defaults.validator.maximumErrors);
  EXPECT_EQ(working->javaScriptLint.flags, defaults.javaScriptLint.flags);
  EXPECT_EQ(text(working->nsgmls.arguments), text(defaults.nsgmls.arguments));
  EXPECT_EQ(working->php.timeoutSeconds, defaults.php.timeoutSeconds);
  EXPECT_EQ(working->jshint.flags, defaults.jshint.flags);
  EXPECT_EQ(working->jslint.flags, defaults.jslint.flags);
  EXPECT_EQ(working->mobileFlags, defaults.mobileFlags);
  EXPECT_EQ(working->searchEngine.flags, defaults.searchEngine.flags);
  EXPECT_EQ(working->securityFlags, defaults.securityFlags);
  EXPECT_EQ(working->tidy.flags, defaults.tidy.flags);
  // Not their sounds, paths, folders or the Tidy window's place; not the other groups.
  EXPECT_EQ(text(working->validator.errorsOrWarningsSound), "/sounds/bad.wav");
  EXPECT_EQ(text(working->javaScriptLint.programPath), "/bin/jsl");
  EXPECT_EQ(text(working->nsgmls.pubtextFolder), "/pub");
  EXPECT_EQ(text(working->php.programPath), "/bin/php");
  EXPECT_EQ(text(working->tidy.programPath), "/bin/tidy");
  EXPECT_EQ(working->tidy.toolTop, 333);
  EXPECT_EQ(text(working->network.proxyHost), "proxy");
  EXPECT_EQ(working->log.flags, 1u);
  EXPECT_EQ(working->tools.flags, 1u);
  EXPECT_EQ(working->linkChecking.flags, 1u);
  std::vector<std::string> groups;
  // The table's groups are pinned with their order. A group added to the reset has to be entered
  // here, and its fields considered for the ones that must be kept.
  for (const ResetRow &row : resetRows()) groups.push_back(utf8(row.group));
  EXPECT_EQ(groups, (std::vector<std::string>{"Zazuveriv", "JavaScript", "Nsgmls", "PHP", "JSHint", "JSLint", "Mobile",
                                              "Search Engine", "Security", "Tidy"}));
}

// Autoload can be chosen while the export includes at least one of the two kinds of file names.
// The test tries each kind alone, and neither.
TEST_F(OptionsMenu, ExportChoices) {
  working->general.flags = 0;
  EXPECT_FALSE(menuItemEnabled(*working, MenuItem::autoloadConfigurationFile));
  toggleExportChoice(*working, MenuItem::includeUserFunctions);
  EXPECT_TRUE(menuItemChecked(*working, MenuItem::includeUserFunctions));
  EXPECT_TRUE(menuItemEnabled(*working, MenuItem::autoloadConfigurationFile));
  // Switching the user functions off again before the configuration file is switched on shows that
  // this second choice enables autoload by itself. The exact flag value afterwards confirms that a
  // toggle touches no bit but its own.
  toggleExportChoice(*working, MenuItem::includeUserFunctions);
  toggleExportChoice(*working, MenuItem::includeConfigurationFile);
  EXPECT_TRUE(menuItemEnabled(*working, MenuItem::autoloadConfigurationFile));
  EXPECT_EQ(working->general.flags, exportchoice::configurationFile);
  for (MenuItem item : {MenuItem::autoloadConfigurationFile, MenuItem::includeMessageFilters}) {
    EXPECT_FALSE(menuItemChecked(*working, item));
    toggleExportChoice(*working, item);
    EXPECT_TRUE(menuItemChecked(*working, item));
  }
  EXPECT_EQ(working->general.flags, exportchoice::configurationFile | exportchoice::autoload | exportchoice::messageFilters);
  // The default choices: message filters and autoload set, the file names clear.
  const ConfigClass defaults(global);
  // The flag word has other bits besides the export choices, so these four are masked out before
  // the comparison.
  EXPECT_EQ(defaults.general.flags & (exportchoice::configurationFile | exportchoice::userFunctions |
                                      exportchoice::messageFilters | exportchoice::autoload),
            exportchoice::messageFilters | exportchoice::autoload);
  // The menu's rows: names, captions and the submenu.
  std::vector<std::string> names;
  for (const MenuItemRow &row : optionsMenuItems) names.push_back(row.name);
  EXPECT_EQ(names.front(), "ValOptionsExport");
  EXPECT_EQ(names.back(), "ValOptionsAbout");
  EXPECT_EQ(utf8(menuItemRow(MenuItem::autoloadConfigurationFile).caption), "Auto Load Config File");
  EXPECT_TRUE(menuItemRow(MenuItem::includeMessageFilters).separatorBefore);
}

// "autoloadconfig" marks the configuration file (unchanged here) for loading without a question when the window
// applies.
TEST_F(OptionsMenu, AutoloadMarksTheConfigurationFileForTheApply) {
  // Emptied first, so a name found there afterwards must have come from the import.
  working->general.autoloadConfiguration.clear();
  ASSERT_EQ(importText(std::string(kRoot) + "<general autoloadconfig=\"autoloadconfig\" />\n" + kEnd),
            MenuOutcome::done);
  EXPECT_FALSE(working->general.defaultConfigurationFile.isEmpty());
  // The file gives the mark without a file name, so the pending name is copied from the default
  // file already in the working copy. OK later compares the two to decide whether to load without
  // a question.
  EXPECT_EQ(text(working->general.autoloadConfiguration), text(working->general.defaultConfigurationFile));
  // Without it the pending name is emptied.
  ASSERT_EQ(importText(std::string(kRoot) + "<mobile mobileflags=\"1\" />\n" + kEnd), MenuOutcome::done);
  EXPECT_TRUE(working->general.autoloadConfiguration.isEmpty());
}

// The menu's page set as the view reaches it: the export choices, the message filters' reset from the menu and the
// about box.
TEST_F(OptionsMenu, ThePageSetRunsTheItems) {
  // This test drives the full model, which has a working copy of its own; the fixture's copy and
  // target play no part. The dialogs still arrive at the fixture's recorder, because the presenter
  // is shared.
  OptionsDialogModel model(*configuration, 0);
  dialogtest::FakeControls controls;
  model.show(controls);
  auto *calls = static_cast<OptionsMenuCalls *>(model.pageSet(optionsMenuPageSet));
  ASSERT_NE(calls, nullptr);
  // Both kinds of file names are switched off so that autoload starts disabled, whatever the
  // defaults are. The other choices are left as they are.
  model.working.general.flags &= ~(exportchoice::configurationFile | exportchoice::userFunctions);
  EXPECT_FALSE(calls->checked(MenuItem::includeUserFunctions));
  EXPECT_FALSE(calls->enabled(MenuItem::autoloadConfigurationFile));
  calls->choose(MenuItem::includeUserFunctions, controls, {});
  EXPECT_TRUE(calls->checked(MenuItem::includeUserFunctions));
  EXPECT_TRUE(calls->enabled(MenuItem::autoloadConfigurationFile));

  answers.shown.clear();
  answers.byTitle[u"Brindle: Reset Message Filters?"] = dialog::IDYES;
  calls->choose(MenuItem::resetMessageFilters, controls, {});
  ASSERT_FALSE(answers.shown.empty());
  EXPECT_EQ(utf8(answers.shown.back().title), "Brindle: Result");
  EXPECT_EQ(utf8(answers.shown.back().content), "The message filters were reset.");
  // The copy is a new empty filter set, and the page's list shows it again.
  ASSERT_NE(model.messageFilterCopy, nullptr);
  EXPECT_EQ(model.messageFilterCopy->childCount(), 0u);
  // The reset gives the model a new set and then fills the page's list from it, which sets the
  // loaded mark again. An import, by contrast, leaves the mark clear.
  EXPECT_NE(model.marks & DialogMarks::messageFiltersLoaded, 0u);

  answers.shown.clear();
  calls->choose(MenuItem::about, controls, {});
  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_EQ(utf8(answers.shown[0].title), "Brindle Professional");
  // A cancelled export asks nothing.
  answers.shown.clear();
  calls->choose(MenuItem::exportOptions, controls, {});
  EXPECT_TRUE(answers.shown.empty());
}
