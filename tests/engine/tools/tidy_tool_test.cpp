// The HTML Tidy tool through the library: type 13 with the real tidy and with a stand-in that tells its arguments,
// and type 12 without windows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

#include <algorithm>
#include "engine/api/config_class.h"
#include "engine/api/host_services.h"
#include "engine/api/library_host.h"
#include "engine/dialogs/options_window.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/tools/tidy_tool.h"
#include "../dialogs/fake_controls.h"
#include "tool_run.h"

namespace toolrun {
namespace {

// Bit of the result's flag word 3000. A page that tidy refuses leaves it clear, which keeps
// "nothing to change" apart from "the tool broke".
constexpr int32_t resultToolFailed = 0x1;

// Fixture for both job types: 13 tidies the file directly, 12 goes through the tool window. Tests
// read the outcome from three places: the result's flags, the output file and the boxes collected
// in dialogs.
class TidyTool : public ToolRun {
protected:
  // The base set-up comes first because it provides the configuration handle that the options are
  // then read into. The call gives that same handle back on success.
  void SetUp() override {
    ToolRun::SetUp();
    // The options as a host reads them at its start: the programs found on the path, the profiles file.
    ASSERT_EQ(api.readFromRegistry(configuration, 0), configuration);
  }
  // Writes an executable shell script over the same file "tidy" in the test's folder and returns
  // its path, ready for string 7015. A second call in one test replaces the first script.
  std::u16string script(const std::string &body) {
    const std::string file = folder + "/tidy";
    testenv::writeFile(file, "#!/bin/sh\n" + body + "\n");
    ::chmod(file.c_str(), 0755);
    return u16::fromUtf8(file);
  }
};

TEST_F(TidyTool, TidiesThePage) {
  const int64_t result = runFile("<p>a<b>b</p>\n", 13);
  ASSERT_GE(result, 0);
  const std::string tidied = output();
  EXPECT_NE(tidied.find("<b>b</b>"), std::string::npos) << tidied;
  // The input has no title element, so finding one shows that the real tidy built a whole document
  // and did not merely close the open b element.
  EXPECT_NE(tidied.find("<title>"), std::string::npos) << tidied;
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 0);
}

TEST_F(TidyTool, TheWindowOptionsOverrideTheProfile) {
  // The script reads its standard input to the end and then prints its arguments joined by single
  // spaces. The output file thus holds the argument list, and an option can be searched for
  // together with its value, such as "--wrap 128".
  api.setString(configuration, 7015, script("cat >/dev/null\necho \"$*\"").c_str());
  ASSERT_GE(runFile("<p>x</p>\n", 13), 0);
  const std::string arguments = output();
  for (const char *option : {"--indent auto --indent-spaces 2", "--wrap 128", "--preserve-entities 1",
                             "--tidy-mark 0", "--drop-empty-paras 0", "--drop-empty-elements 0",
                             "--input-encoding utf8"})
    EXPECT_NE(arguments.find(option), std::string::npos) << option << " in " << arguments;
  EXPECT_EQ(arguments.find("--show-warnings"), std::string::npos) << arguments;
  // rfind with position 0 can match only at the start, so this is a "begins with" test. The
  // window's options are added behind the profile's arguments.
  EXPECT_EQ(arguments.rfind("-q ", 0), 0u) << arguments; // the profile's own arguments first
}

TEST_F(TidyTool, APageTidyCannotFixStaysAsItWas) {
  // foo is no HTML element; tidy counts it as an error and writes no output. The job still yields
  // a valid result handle, marked as unchanged and not as failed.
  const std::string page = "<p>a</p><foo>x</foo>\n";
  const int64_t result = runFile(page, 13);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
  EXPECT_EQ(api.getFlag(result, 3000, resultToolFailed), 0);
}

TEST_F(TidyTool, AMissingTidyIsNamedWithItsPackageAndThePageStays) {
  api.setString(configuration, 7015, u""); // tidy not found on PATH
  const std::string page = "<p>a<b>b</p>\n";
  // Unlike a page that tidy refuses, a program that cannot be started makes the run itself
  // negative, so there is no result handle whose flags could be read.
  EXPECT_LT(runFile(page, 13), 0);
  EXPECT_EQ(output(), page);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: HTML Tidy Error");
  EXPECT_EQ(shown[0].content, u"Cannot run HTML Tidy because the path to HTML Tidy is not specified. The program "
                              u"\"tidy\" was not found in the folders of PATH. Install the Debian package tidy.");
}

// This fixture installs no window function, so type 12 has nobody to ask. It must end as Cancel
// does: a valid result, the unchanged flag and the page as it was.
TEST_F(TidyTool, TheWindowWithoutWindowsIsACancelledOne) {
  const std::string page = "<p>a<b>b</p>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
}

// The window's view as a person answers it: what it showed, and OK or Cancel.
struct ShownWindow {
  // The answer: true stands for OK. It stays false unless a test sets it, so a plain run is a
  // cancelled one.
  bool accept = false;
  int calls = 0;
  bool hadOutput = false;
  std::string firstLine;
  std::u16string title;
  std::u16string saveTo; // the view saves the output there first (empty: not)
  // What saveAs returned, 0 on success. The start value -9 remains when no save was made, so a
  // test that expects 0 cannot pass without one.
  int32_t saved = -9;
  // Runs after the first refresh, after the fields above are recorded and after any save, but
  // before OK. What it changes therefore does not show in hadOutput, firstLine or title.
  std::function<void(tools::TidyToolWindow &)> script; // what the person does in the window first
};
// Global because the library calls showWindow through a plain function pointer, which cannot carry
// a test's state. Its calls add up, so a test that runs several windows assigns a new ShownWindow
// before each.
ShownWindow g_window;

// Plays the person at the window in a fixed order: first run, recording, save, script, answer. For
// OK both steps count: accept is called on the model, and the return value tells the caller the
// answer.
bool showWindow(tools::TidyToolWindow &window, const void *) {
  ++g_window.calls;
  // HTML Tidy runs first as the window opens.
  window.refresh(tools::TidyToolWindow::refreshKeepAfterView | tools::TidyToolWindow::refreshKeepPanel);
  g_window.hadOutput = window.hasOutput();
  g_window.title = std::u16string(window.title().view());
  // The first line of text is at index 1, so the count must exceed 1 before it is read. With fewer
  // entries firstLine stays empty.
  if (window.output.lines.inarray > 1) g_window.firstLine = u16::toUtf8(window.output.lines[1]->view());
  if (!g_window.saveTo.empty()) g_window.saved = window.saveAs(StrStore(g_window.saveTo.c_str()));
  if (g_window.script) g_window.script(window);
  if (g_window.accept) window.accept();
  return g_window.accept;
}

// Adds a view to the fixture by putting showWindow into the library's dialog services. Type 12
// jobs then open a window whose behaviour g_window decides.
class TidyToolWindowView : public TidyTool {
protected:
  void SetUp() override {
    TidyTool::SetUp();
    // The hook writes the address of the library's own service table into services. The fixture
    // borrows that table and does not free it.
    hook(BRDTestDialogServices, nullptr, &services);
    ASSERT_NE(services, nullptr);
    services->showTidyToolWindow = showWindow;
    // Also drops the script of an earlier test, whose captured references would point to locals
    // that are gone.
    g_window = ShownWindow();
  }
  // The function is taken out before the base fixture is torn down. The null check matters because
  // GoogleTest calls TearDown even when an assertion in SetUp failed.
  void TearDown() override {
    if (services) services->showTidyToolWindow = nullptr;
    TidyTool::TearDown();
  }
  DialogServices *services = nullptr;
};

TEST_F(TidyToolWindowView, OkTakesTheTidiedText) {
  g_window.accept = true;
  const int64_t result = runFile("<p>a<b>b</p>\n", 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(g_window.calls, 1);
  EXPECT_TRUE(g_window.hadOutput);
  const std::u16string ending = u"page.html - Pretty Print & Fix (HTML Tidy Tool)";
  // Only the end of the title is compared. Without this check a shorter title would make the
  // unsigned subtraction wrap round, and substr would throw.
  ASSERT_GE(g_window.title.size(), ending.size());
  EXPECT_EQ(g_window.title.substr(g_window.title.size() - ending.size()), ending);
  EXPECT_NE(output().find("<b>b</b>"), std::string::npos) << output();
}

TEST_F(TidyToolWindowView, SaveAsWritesTheTidiedText) {
  const std::string saved = folder + "/saved.html";
  // accept stays false here: Save As writes the tidied text to its own file without OK being
  // given.
  g_window.saveTo = u16::fromUtf8(saved);
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  EXPECT_EQ(g_window.saved, 0);
  EXPECT_NE(testenv::readFile(saved).find("<b>b</b>"), std::string::npos) << testenv::readFile(saved);
}

TEST_F(TidyToolWindowView, CancelLeavesThePage) {
  const std::string page = "<p>a<b>b</p>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(g_window.calls, 1);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
}

TEST_F(TidyToolWindowView, WithoutOutputOkTakesNothing) {
  g_window.accept = true;
  const std::string page = "<p>a</p><foo>x</foo>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_FALSE(g_window.hadOutput);
  // The message stands in the output lines although hasOutput is false, so the number of lines
  // does not tell whether tidy produced something. OK must not write this message into the page.
  EXPECT_EQ(g_window.firstLine, "HTML Tidy did not generate any output.");
  EXPECT_EQ(output(), page);
}

// The options as the window's run sees them (the library's configuration object).
class TidyWindowModel : public TidyToolWindowView {
protected:
  // Gives the live options inside the library's object, not a copy. A test can set them before a
  // run and read afterwards what the window stored. The reference is good only as long as the
  // configuration handle is.
  TidyOptionGroup &options() { return apitest::libraryHandleObject<ConfigClass>(configuration)->tidy; }
  // The stand-in tidy prints its arguments as its output; the window's first output line after the script ran.
  std::string argumentsAfter(const std::function<void(tools::TidyToolWindow &)> &script) {
    // "this->" is needed because the parameter script hides the member function of that name.
    api.setString(configuration, 7015, this->script("cat >/dev/null\necho \"$*\"").c_str());
    std::string arguments;
    // Tidy has already run once when this starts. The caller's script changes flags and panel, and
    // only the second run, started here as by the user, is read, so the arguments returned include
    // those changes.
    g_window.script = [&](tools::TidyToolWindow &window) {
      script(window);
      EXPECT_EQ(window.refresh(tools::TidyToolWindow::refreshByUser), 0);
      EXPECT_EQ(window.statusText.view(), u"HTML Tidy output refreshed.");
      arguments = u16::toUtf8(window.editorText(tools::TidyToolWindow::tidiedEditor));
    };
    EXPECT_GE(runFile("<p>x</p>\n", 12), 0);
    // Holds only if g_window is new, so a caller that loops must reset it before each call.
    EXPECT_EQ(g_window.calls, 1);
    return arguments;
  }
};

// The panel and the Tidy Options items change the arguments only with "Use below options" ticked; the panel is
// stored into the options before the run.
TEST_F(TidyWindowModel, ThePanelEditsTheArgumentsOnlyWithTheOverride) {
  // Each row sets the panel and gives parts that the argument list must and must not contain. In
  // the first row the override is off and indent is "7": no --indent appears, yet ToolIndent ends
  // as 7, because the panel is stored whether or not it is used.
  const struct {
    const char *name;
    bool override;
    const char16_t *indent;
    const char16_t *forceOutput;
    const char16_t *doctype;
    const char *profileArguments; // "" the Default profile's
    std::vector<std::string> present;
    std::vector<std::string> absent;
    int32_t toolIndent; // ToolIndent after the run
  } cases[] = {
      {"override off: nothing of the panel", false, u"7", u"html", u"strict", "",
       {"-q --output-encoding utf8 --input-encoding utf8"}, {"--indent", "--output-html", "--doctype", "--uppercase-tags"}, 7},
      {"html", true, u"3", u"html", u"auto", "", {"--output-html 1", "--indent auto --indent-spaces 3"}, {}, 3},
      {"xhtml over the profile's html", true, u"2", u"XHTML", u"auto", "-q --output-html 1",
       {"--output-xhtml 1"}, {"--output-html"}, 2},
      {"doctype auto removes the profile's", true, u"2", u"-", u"auto", "-q --doctype strict --output-html 1",
       {"--output-html 1"}, {"--doctype"}, 2},
      {"doctype html5", true, u"2", u"-", u"html5", "-q --doctype strict", {"--doctype html5"}, {"strict"}, 2},
      {"an empty indent box keeps ToolIndent", true, u"", u"-", u"auto", "", {"--indent-spaces 2"}, {}, 2},
      {"a box without a number keeps it too", true, u"x", u"-", u"auto", "", {"--indent-spaces 2"}, {}, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    g_window = ShownWindow();
    // The cases share one configuration object, so indent, flags and active profile are set back
    // before each. The two rows with an unusable indent box rely on this 2 still being there
    // afterwards.
    options().toolIndent = 2;
    options().flags = 0xfff0000;
    options().toolActiveProfile.setString(u"Default");
    if (*c.profileArguments) {
      const int64_t index = options().findProfileIndex(StrStore(u"Default"));
      // A negative index means that the profile was not found; it must be caught before the cast
      // to unsigned below.
      ASSERT_GE(index, 0);
      options().profiles[static_cast<uint64_t>(index)]->arguments.setString(u16::fromUtf8(c.profileArguments).c_str());
    }
    const std::string arguments = argumentsAfter([&](tools::TidyToolWindow &window) {
      window.setFlags(tools::tidyOverride, c.override);
      // Uppercase tags are ticked only in the case without the override, where "--uppercase-tags"
      // is listed as absent. This shows that menu items, too, are ignored then.
      window.setFlags(tools::tidyUppercaseTags, !c.override);
      window.panel.indent.setString(c.indent);
      window.panel.forceOutput.setString(c.forceOutput);
      window.panel.doctype.setString(c.doctype);
    });
    for (const std::string &option : c.present)
      EXPECT_NE(arguments.find(option), std::string::npos) << option << " in " << arguments;
    for (const std::string &option : c.absent) EXPECT_EQ(arguments.find(option), std::string::npos) << arguments;
    EXPECT_EQ(options().toolIndent, c.toolIndent);
    // Undoes the arguments written into the loaded profile. Otherwise "-q --doctype strict" would
    // remain for the next row, whose empty profileArguments counts on the file's own.
    options().loadTidyProfiles(0); // the profile as the file has it
  }
}

// Goes through all four combinations. With the override off and indent ticked, for example,
// indentChars must still be false, while the other controls follow the override alone.
TEST_F(TidyWindowModel, IndentCharsAreEnabledOnlyWithBothBoxesTicked) {
  g_window.script = [](tools::TidyToolWindow &window) {
    for (const bool override : {false, true}) {
      for (const bool indent : {false, true}) {
        SCOPED_TRACE(std::to_string(override) + " " + std::to_string(indent));
        window.setFlags(tools::tidyOverride, override);
        window.setFlags(tools::tidyIndent, indent);
        const tools::TidyOptionControls controls = window.optionControls();
        EXPECT_EQ(controls.useBelowOptions, override);
        EXPECT_EQ(controls.indentContent, override);
        EXPECT_EQ(controls.wrap, override);
        EXPECT_EQ(controls.forceOutput, override);
        EXPECT_EQ(controls.doctype, override);
        EXPECT_EQ(controls.indentChars, override && indent);
      }
    }
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  // The expectations are inside the script, so without this count the test would pass even if no
  // window had opened.
  EXPECT_EQ(g_window.calls, 1);
}

TEST_F(TidyWindowModel, ThePanelStartsFromTheOptions) {
  options().toolIndent = 4;
  options().toolWrap = -1;
  // A known value is matched regardless of case and shown in lower case, while the unknown doctype
  // below falls back to "auto". The wrap of -1 is shown as it is.
  options().toolForceOutput.setString(u"XHTML");
  options().toolDoctype.setString(u"nonsense");
  g_window.script = [](tools::TidyToolWindow &window) {
    EXPECT_EQ(window.panel.profile.view(), u"Default");
    EXPECT_EQ(window.panel.indent.view(), u"4");
    EXPECT_EQ(window.panel.wrap.view(), u"-1");
    EXPECT_EQ(window.panel.forceOutput.view(), u"xhtml");
    EXPECT_EQ(window.panel.doctype.view(), u"auto");
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_EQ(g_window.calls, 1);
}

TEST_F(TidyWindowModel, ReloadProfilesListsAProfileAddedToTheFile) {
  // The test adds a profile to the file, so it works on a copy in its own folder. The options are
  // pointed to the copy and loaded before the window opens.
  const std::string copy = folder + "/tidyprofiles.xml";
  std::string profiles = testenv::readFile(u16::toUtf8(options().profilesFile.view()));
  ASSERT_FALSE(profiles.empty());
  testenv::writeFile(copy, profiles);
  options().profilesFile.setString(u16::fromUtf8(copy).c_str());
  options().loadTidyProfiles(0);
  g_window.script = [&](tools::TidyToolWindow &window) {
    auto names = [&] { return window.profileNames(); };
    std::vector<std::u16string> before = names();
    EXPECT_EQ(std::count(before.begin(), before.end(), u"Extra"), 0);
    const size_t end = profiles.find("</tidyprofiles>");
    // A failed ASSERT leaves only this lambda, not the test; it may be used here because the
    // lambda returns nothing.
    ASSERT_NE(end, std::string::npos);
    // Inserted just before the closing tag, so the file stays well-formed XML and the new profile
    // is the last one.
    profiles.insert(end, "  <profile name=\"Extra\" args=\"-q --clean 1\" hint=\"\"/>\n");
    testenv::writeFile(copy, profiles);
    window.reloadProfiles();
    std::vector<std::u16string> after = names();
    EXPECT_EQ(std::count(after.begin(), after.end(), u"Extra"), 1);
    EXPECT_EQ(u16::toUtf8(window.statusText.view()), "Profiles reloaded from \"" + copy + "\".");
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_EQ(g_window.calls, 1);
}

// The engine options window as the Tidy window opens it: the page it shows first and the answer given (1 OK,
// else Cancel).
struct OptionsShown {
  int calls = 0;
  // Starts as blank, so the later comparison with the tidy page fails if the dialog was never
  // shown.
  optionsdialog::PageId page = optionsdialog::PageId::blank;
  int32_t answer = 1;
};
OptionsShown g_options;

// Returns true for OK and Cancel alike. The answer reaches the engine through window.ok or
// window.cancel, unlike in showWindow, where the return value is the answer.
bool showOptions(optionsdialog::OptionsWindow &window, const void *) {
  ++g_options.calls;
  dialogtest::FakeControls controls;
  g_options.page = window.show(controls).page;
  if (g_options.answer == 1) {
    window.ok(controls);
  } else {
    window.cancel();
  }
  return true;
}

TEST_F(TidyWindowModel, HtmlTidyOptionsOpensTheEngineOptionsOnTheirTidyPage) {
  services->showOptionsDialog = showOptions;
  // 1 is OK and 2 is Cancel. Only after OK may openOptions ask for the panel to be filled again
  // and the state carry stateOptionsUsed.
  for (const int32_t answer : {1, 2}) {
    SCOPED_TRACE(answer);
    g_options = OptionsShown();
    g_options.answer = answer;
    g_window = ShownWindow();
    bool refill = false;
    uint32_t state = 0;
    g_window.script = [&](tools::TidyToolWindow &window) {
      refill = window.openOptions();
      state = window.state;
    };
    ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
    EXPECT_EQ(g_options.calls, 1);
    EXPECT_EQ(g_options.page, optionsdialog::PageId::tidy) << "the HTML Tidy page";
    EXPECT_EQ(refill, answer != 2);
    EXPECT_EQ((state & tools::TidyToolWindow::stateOptionsUsed) != 0, answer != 2);
  }
  // Needed for the part below, and also as clean-up, since TearDown takes out only the tool
  // window's function.
  services->showOptionsDialog = nullptr;

  // Without an options dialog the window says so and fills nothing.
  g_window = ShownWindow();
  // Starts as true, so that the false expected below can come only from openOptions.
  bool refill = true;
  std::u16string status;
  g_window.script = [&](tools::TidyToolWindow &window) {
    refill = window.openOptions();
    status = std::u16string(window.statusText.view());
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_FALSE(refill);
  EXPECT_EQ(status, u"The HTML Tidy options could not be shown.");
}

TEST_F(TidyWindowModel, TheCommandLineBoxShowsTheLastCommandLine) {
  std::u16string commandLine;
  g_window.script = [&](tools::TidyToolWindow &window) {
    commandLine = std::u16string(window.commandLine.view());
    // Throws away the boxes of the first run, so that exactly one, the command line box, is left
    // to check.
    dialogs.take();
    window.showCommandLine();
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(commandLine.find(u"tidy"), std::u16string::npos) << u16::toUtf8(commandLine);
  EXPECT_NE(commandLine.find(u"-q"), std::u16string::npos) << u16::toUtf8(commandLine);
  EXPECT_EQ(shown[0].content, commandLine);
  EXPECT_EQ(shown[0].title, u"Brindle: Last HTML Tidy Command Line");
  EXPECT_EQ(shown[0].mainInstruction, u"The last HTML Tidy command line executed was...");
  EXPECT_EQ(shown[0].footer, u"This shows how HTML Tidy was called. This may be helpful when setting up and "
                             u"debugging HTML Tidy's options and profiles.");

  // Tidy that could not start has no command line.
  api.setString(configuration, 7015, u"");
  g_window = ShownWindow();
  g_window.script = [](tools::TidyToolWindow &window) { window.showCommandLine(); };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  shown = dialogs.take();
  // Here the boxes are not cleared first, and the failed start may have shown its own. The command
  // line box is the latest, hence back().
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().content, u"(not available)");
}

TEST_F(TidyWindowModel, AMissingProfileShowsItsBoxAndRunsWithoutArguments) {
  // The brackets make an empty argument list visible: "[]" proves that the script ran and got
  // nothing, which a blank line would not.
  api.setString(configuration, 7015, this->script("cat >/dev/null\necho \"[$*]\"").c_str());
  options().toolActiveProfile.setString(u"Gone");
  std::string firstLine;
  g_window.script = [&](tools::TidyToolWindow &window) {
    // Reads the result of the run made as the window opened and starts no other, so the missing
    // profile is reported just once.
    firstLine = u16::toUtf8(window.editorText(tools::TidyToolWindow::tidiedEditor));
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_EQ(firstLine, "[]");
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: HTML Tidy Profile Error");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't find the active profile.");
  EXPECT_EQ(shown[0].content.rfind(u"Cannot find the active HTML Tidy profile \"Gone\" (has the name changed", 0), 0u);
}

// Tests both sides of the limit: a line of 34700 units may go unwrapped, one of 34701 may not.
TEST_F(TidyWindowModel, ALineOf34701UnitsForcesWordWrap) {
  for (const size_t length : {size_t{34700}, size_t{34701}}) {
    SCOPED_TRACE(length);
    g_window = ShownWindow();
    bool forced = false;
    std::u16string status;
    g_window.script = [&](tools::TidyToolWindow &window) {
      window.setFlags(tools::tidyWordWrap, false); // Options > Word Wrap unticked
      EXPECT_EQ(window.applyViewSettings(), length == 34701);
      forced = window.editorSettings(tools::TidyToolWindow::originalEditor).wordWrap;
      status = std::u16string(window.statusText.view());
    };
    // The tag "<p>" takes 3 units, so 34701 - 3 = 34698 letters make a line of exactly 34701; the
    // line end does not count.
    ASSERT_GE(runFile("<p>" + std::string(length - 3, 'a') + "\n", 12), 0);
    EXPECT_EQ(forced, length == 34701);
    EXPECT_EQ(status, length == 34701 ? u"Word wrap must stay on due to extremely long line(s)." : u"");
  }
}

TEST_F(TidyWindowModel, ANormalWindowStoresItsBoundsAndAMaximisedOneItsFlag) {
  g_window.script = [](tools::TidyToolWindow &window) {
    const tools::TidyWindowBounds first = window.bounds();
    EXPECT_EQ(first.top, 20);
    EXPECT_EQ(first.left, 20);
    EXPECT_EQ(first.width, 900);
    EXPECT_EQ(first.height, 700);
    EXPECT_FALSE(first.maximised);
    // The values are top, left, width, height and maximised; the separate last argument tells
    // whether the window is minimised.
    window.saveBounds({30, 40, 800, 600, false}, false);
    tools::TidyWindowBounds stored = window.bounds();
    EXPECT_EQ(stored.top, 30);
    EXPECT_EQ(stored.left, 40);
    EXPECT_EQ(stored.width, 800);
    EXPECT_EQ(stored.height, 600);
    // Of these values only the maximised flag is taken over. The width stays 800 rather than 1920,
    // so the window can return to its former size.
    window.saveBounds({0, 0, 1920, 1080, true}, false);
    stored = window.bounds();
    EXPECT_TRUE(stored.maximised);
    EXPECT_TRUE(window.flags() & tools::tidyWindowMaximised);
    EXPECT_EQ(stored.width, 800) << "the bounds before maximising stay";
    // Minimised: the bounds 5, 5, 10, 10 are ignored, but the maximised flag is still updated and
    // goes back to false.
    window.saveBounds({5, 5, 10, 10, false}, true);
    stored = window.bounds();
    EXPECT_FALSE(stored.maximised);
    EXPECT_EQ(stored.top, 30) << "a minimised window stores no bounds";
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  EXPECT_EQ(g_window.calls, 1);
}

TEST_F(TidyWindowModel, OkStoresThePanel) {
  // Differs from the 64 typed into the panel, so the later check proves that the value was stored.
  // The script does no refresh of its own; OK alone must store the panel.
  options().toolWrap = 128;
  g_window.accept = true;
  g_window.script = [](tools::TidyToolWindow &window) {
    window.panel.wrap.setString(u"64");
    window.panel.doctype.setString(u"omit");
  };
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  EXPECT_EQ(options().toolWrap, 64);
  EXPECT_EQ(options().toolDoctype.view(), u"omit");
}

TEST_F(TidyWindowModel, MoreOptionsAndAboutShowTheirBoxes) {
  g_window.script = [&](tools::TidyToolWindow &window) {
    // Leaves only the two boxes opened below, so they can be checked by position.
    dialogs.take();
    window.showMoreOptions();
    window.showAbout();
  };
  ASSERT_GE(runFile("<p>x</p>\n", 12), 0);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, u"Brindle: More HTML Tidy Options");
  EXPECT_EQ(shown[0].mainInstruction, u"How to use more HTML Tidy options.");
  EXPECT_EQ(shown[0].content, u"You can access and use many more HTML Tidy options by creating your own custom HTML "
                              u"Tidy Profiles.\n\nSee the documentation for more information.");
  EXPECT_EQ(shown[1].title, u"Brindle Professional");
}

} // namespace
} // namespace toolrun
