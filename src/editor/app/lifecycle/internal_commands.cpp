#include "editor/app/lifecycle/internal_commands.h"

#include <cstdlib>
#include <string>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/lifecycle/batch_wizard_show.h"
#include "editor/app/state/editor_globals.h"
#include "platform/clock.h"
#include "platform/full_path.h"
#include "platform/text.h"
#include "ui/help_addresses.h"

namespace editor {

namespace {

// How a command's text is compared with the word.
enum class Compare { noCase, withCase, prefix };

bool matches(std::u16string_view word, std::u16string_view command, Compare compare, size_t prefixLength = 0) {
  switch (compare) {
    case Compare::withCase: return word == command;
    case Compare::noCase:
      return word.size() == command.size() && u16::compareNoCaseN(word.data(), command.data(), word.size()) == 0;
    case Compare::prefix:
      return word.size() >= prefixLength && u16::compareNoCaseN(word.data(), command.data(), prefixLength) == 0;
  }
  return false;
}

bool isX(char16_t c) { return c == u'x' || c == u'X'; }

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

inline constexpr size_t quitPrefix = 5;        // "-Quit", "-QuitNow"

// Link-check progress: the number that means the check ended, the least changes that refresh the Links tab and the
// least time between two refreshes.
inline constexpr std::u16string_view progressEnded = u"101";
inline constexpr int32_t progressStep = 25;
inline constexpr int32_t progressStepOnLinksTab = 10;
inline constexpr uint64_t progressRefreshMs = 2000;

// Flags of the Links tab refreshes.
inline constexpr uint32_t linksImageEnded = 2;
inline constexpr uint32_t linksImageProgress = 6;
inline constexpr uint32_t linksResultsRebuild = 42;
// Flags of openTargetList and updateInfoPanel.
inline constexpr uint32_t targetListFromCommand = 4;
inline constexpr uint32_t infoPanelSettings = 1;
inline constexpr uint32_t infoPanelProgress = 2;
// Flags of checkForUpdates.
inline constexpr uint32_t updatesQuiet = 0x200000;
inline constexpr uint32_t updatesForced = 3;

// Interface tips: their bits of the tip flag word and their texts.
inline constexpr uint32_t tipResultsTab = 4;
inline constexpr uint32_t tipFullScreen = 32;
inline constexpr uint32_t tipBrowserModes = 64;
inline constexpr uint32_t tipBrowserDocking = 256;
inline constexpr uint32_t tipPhpSyntax = 0x4000;

constexpr std::u16string_view fullScreenTip =
    u"The editor is starting in full screen mode. Because of this, the window title bar, status bar, and other "
    u"components may not be visible. To toggle full screen mode, select 'View->Full Screen' or press F10.";
constexpr std::u16string_view browserModesTip =
    u"It is important to know that the integrated web browser operates in one of two modes, browse or preview.\n\n"
    u"In browse mode, you can browse the web and validate the HTML source of the pages (useful for checking ASP and "
    u"PHP pages).\n\n"
    u"In preview mode, you can preview how the currently selected document (the one being edited) will look. You "
    u"can toggle the mode from the options button on the browser toolbar. See help for more information.";
constexpr std::u16string_view browserDockingTip =
    u"The integrated web browser can be docked and undocked. Consider undocking it and making it larger for a bigger "
    u"browser window.\n\nOn a multi-monitor system, it can be undocked and moved to another monitor.";
constexpr std::u16string_view resultsTabTip =
    u"The 'Main' tab (in the Results Window) may not contain all validator messages. Some messages may be in other "
    u"tabs, like the 'Grouped', 'Accessibility', or 'Styles' tab.\n\nTo quickly see all the errors or all the "
    u"warnings, select the 'Errors' or 'Warnings' tab.";
constexpr std::u16string_view phpSyntaxTip =
    u"PHP syntax checking messages can be included in the validator messages with an optional free download.\n\n"
    u"See the 'PHP Checker' options page in the Vizavodod Uzazaz Options or visit the following page for more "
    u"information:\n";

// The text of an options file import: "Importing VEO file "name"."
std::u16string importingText(std::u16string_view kind, std::u16string_view file) {
  std::u16string text = u"Importing ";
  text += kind;
  text += u" file \"";
  text += file;
  text += u"\".";
  return text;
}

// Sets or clears a state bit of the application state (when there is one).
void setState(EditorGlobals *globals, uint32_t bit, bool on) {
  if (globals) globals->vol.setState(bit, on);
}

} // namespace

std::u16string pathToOpen(std::u16string_view name) {
  const auto startsWith = [name](std::u16string_view head) {
    return name.size() >= head.size() && u16::compareNoCaseN(name.data(), head.data(), head.size()) == 0;
  };
  if (startsWith(u"http:") || startsWith(u"https:")) return std::u16string(name);
  if (startsWith(u"file:/")) {
    std::u16string_view rest = name.substr(5);
    while (rest.size() > 1 && rest[1] == u'/') rest.remove_prefix(1);
    return std::u16string(rest);
  }
  std::u16string full;
  if (!name.empty() && name.front() != u'/' && fs::fullPathName(name, full)) return full;
  return std::u16string(name);
}

commandOutcome_t InternalCommands::run(const QueuedCommand &entry) {
  const std::u16string_view word = entry.command;
  const std::u16string_view argument = entry.argument;
  if (word.size() < 2 || word[0] != u'-') return commandNotRecognised;
  // "-1" to "-4" and "-6": exactly two characters.
  if (word.size() == 2 && word[1] >= u'1' && word[1] <= u'6' && word[1] != u'5') {
    switch (word[1]) {
      case u'1': host_.bringToFront(); host_.openEngineOptions(1); break;
      case u'2': host_.bringToFront(); host_.openConfigurationEditor(); break;
      case u'3':
        ShowBatchWizard(nullptr, batchwizardflag::fromEditor);
        if (wizard_.windowExists()) {
          wizard_.showWindow();
          wizard_.openOptions();
        }
        break;
      case u'4': host_.bringToFront(); host_.openEditorOptions(0); break;
      default: return commandDone; // "-6": known, does nothing
    }
    host_.restoreFocus();
    return commandDone;
  }
  switch (word[1]) {
    case u'b':
    case u'B':
      if (matches(word, cmdBringToFront, Compare::noCase)) {
        host_.bringToFront();
        return commandDone;
      }
      if (matches(word, cmdBwoFile, Compare::prefix, optionsFilePrefix)) {
        setState(host_.appState(), volatileclass::stateQuietStart, true);
        if (!argument.empty()) {
          host_.showStatus(importingText(u"BWO", argument), statusReceived);
          wizard_.setBWOfile(argument);
        }
        return commandDone;
      }
      if (isBatchWizardCommand(word)) return runBatchWizard(word, argument);
      break;
    case u'c':
    case u'C':
      if (matches(word, u"-CheckForUpdates", Compare::noCase)) {
        host_.checkForUpdates(updatesQuiet);
        setState(host_.appState(), volatileclass::stateUpdateCheckStarted, false);
        return commandDone;
      }
      if (matches(word, u"-CheckForUpdates2", Compare::noCase)) {
        host_.checkForUpdates(0);
        return commandDone;
      }
      if (matches(word, u"-CheckForUpdates3", Compare::noCase)) {
        host_.checkForUpdates(updatesForced);
        return commandDone;
      }
      if (matches(word, u"-CheckForFileTimeChange", Compare::noCase)) {
        host_.checkFileChangedOnDisk();
        return commandDone;
      }
      if (matches(word, u"-CheckForFileTimeChangeEx", Compare::noCase)) {
        host_.checkFileChangedOnDiskStepwise();
        return commandDone;
      }
      break;
    case u'e':
    case u'E':
      if (matches(word, u"-EditorOptionsOpenFileTypesPage", Compare::noCase)) {
        host_.openEditorOptions(1);
        return commandDone;
      }
      break;
    case u'f':
    case u'F':
      if (matches(word, u"-FileExit", Compare::noCase)) {
        host_.fileExit();
        return commandDone;
      }
      break;
    case u'i':
    case u'I':
      if (matches(word, u"-IFACETIPFLAGFULLSCREEN", Compare::noCase)) {
        host_.showInterfaceTip(fullScreenTip, tipFullScreen);
        return commandDone;
      }
      if (matches(word, u"-IFACETIPFLAGINTEGRATEDBROWSER", Compare::noCase)) {
        integratedBrowserTip();
        return commandDone;
      }
      if (matches(word, u"-IFACETIPFLAGPHPSYNTAXCHECK", Compare::noCase)) {
        if ((host_.tipFlags() & tipPhpSyntax) != 0)
          host_.showInterfaceTip(std::u16string(phpSyntaxTip) + ui::phpCheckerPageAddress(), tipPhpSyntax);
        return commandDone;
      }
      if (matches(word, u"-IFACETIPFLAGRESULTSMESSAGETAB", Compare::withCase)) {
        host_.showInterfaceTip(resultsTabTip, tipResultsTab);
        return commandDone;
      }
      break;
    case u'l':
    case u'L':
      if (matches(word, cmdLinkCheckMessage, Compare::noCase)) {
        linkCheckProgress(argument);
        return commandDone;
      }
      break;
    case u'm':
    case u'M':
      if (matches(word, u"-MaximizeWebBrowserPanelSPX", Compare::noCase)) {
        host_.maximiseWebBrowserPanel();
        return commandDone;
      }
      break;
    case u'p':
    case u'P':
      if (matches(word, cmdPause, Compare::noCase)) return commandStopDraining;
      break;
    case u'q':
    case u'Q':
      if (matches(word, cmdQuit, Compare::prefix, quitPrefix)) return commandQuit;
      break;
    case u's':
    case u'S':
      if (matches(word, u"-SearchNext", Compare::withCase)) {
        host_.findNext();
        return commandDone;
      }
      if (matches(word, u"-ShowStartupTips", Compare::noCase)) {
        host_.showStartupTip();
        return commandDone;
      }
      break;
    case u'v':
    case u'V':
      if (matches(word, u"-ViewWebBrowserClick", Compare::withCase)) {
        host_.viewWebBrowser();
        return commandDone;
      }
      if (matches(word, cmdVeoFile, Compare::prefix, optionsFilePrefix)) {
        setState(host_.appState(), volatileclass::stateQuietStart, true);
        if (!argument.empty()) {
          host_.showStatus(importingText(u"VEO", argument), statusReceived);
          host_.importEngineOptions(argument);
        }
        return commandDone;
      }
      break;
    case u'w':
    case u'W':
      if (matches(word, u"-WBClickWorkFlag4", Compare::withCase)) {
        host_.toggleWebBrowser(4);
        return commandDone;
      }
      break;
    case u'x':
    case u'X':
      if (matches(word, cmdRemoveAssociations, Compare::noCase)) {
        host_.removeFileAssociations();
        return commandDone;
      }
      break;
    default: break;
  }
  return commandNotRecognised;
}

commandOutcome_t InternalCommands::runBatchWizard(std::u16string_view command, std::u16string_view targets) {
  setState(host_.appState(), volatileclass::stateQuietStart, true);
  ShowBatchWizard(nullptr, targets.empty() ? batchwizardflag::fromEditor : batchwizardflag::handOver);
  if (!wizard_.windowExists()) return commandDone;
  bool start = true;
  if (command.size() > 2) {
    const char16_t tool = command[2];
    const bool keepsWaiting = command.size() > 3 && isX(command[3]);
    if (tool == u'0') {
      start = !keepsWaiting;
    } else if (tool >= u'1' && tool <= u'9') {
      wizard_.setTool(tool - u'0');
      start = !keepsWaiting;
    } else if (isSpace(tool)) {
      wizard_.setTool(1);
    } else {
      wizard_.setTool(1);
      start = !keepsWaiting;
    }
  } else {
    wizard_.setTool(1);
  }
  wizard_.updateInfoPanel({}, infoPanelSettings);
  if (!targets.empty() && wizard_.openTargetList(targets, targetListFromCommand) == 0 && start) {
    wizard_.startProcessing();
    return commandStopDraining;
  }
  return commandDone;
}

void InternalCommands::linkCheckProgress(std::u16string_view progress) {
  std::u16string text = u"Checking links... ";
  if (matches(progress, progressEnded, Compare::noCase)) {
    lastProgress_ = 0;
    if (host_.hasActiveDocument()) {
      host_.refreshLinksTabImage(linksImageEnded);
      host_.rebuildLinksResults(linksResultsRebuild);
    }
    host_.updateLinkCheckButtons();
    text += u"completed.";
  } else {
    const std::u16string number(progress);
    const int32_t value = u16::toInt(number.c_str());
    const uint64_t now = sysclock::tickCountMs();
    const int32_t step = host_.linksTabActive() ? progressStepOnLinksTab : progressStep;
    if (now - lastRefreshMs_ > progressRefreshMs && std::abs(value - lastProgress_) >= step) {
      if (host_.hasActiveDocument()) host_.refreshLinksTabImage(linksImageProgress);
      lastProgress_ = value;
      lastRefreshMs_ = now;
    }
    text += number;
    text += u"%";
  }
  host_.showStatus(text, statusProgress);
  if (wizard_.windowExists() && wizard_.isProcessing()) wizard_.updateInfoPanel(text, infoPanelProgress);
}

void InternalCommands::integratedBrowserTip() {
  if ((host_.tipFlags() & tipBrowserModes) != 0 && host_.chooseFirst()) {
    host_.showInterfaceTip(browserModesTip, tipBrowserModes);
  } else {
    host_.showInterfaceTip(browserDockingTip, tipBrowserDocking);
  }
}

} // namespace editor
