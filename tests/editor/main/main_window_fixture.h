#pragma once
// The main window model's tests: a recording window, a fixed clock and a dialog recorder, and a clean registry and
// recovery folder for every test.
#include <cstdint>
#include <functional>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/main/main_window_model.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace mainwin_test {

// The fixed clock (milliseconds) and date of the tests.
extern uint64_t nowMs;
extern sysclock::LocalTime today;

class RecordingHost : public mainwin::MainWindowHost {
 public:
  // Recorded.
  std::vector<std::u16string> panels;  // every text written into the main panel
  std::vector<std::u16string> linkPanels; // every text written into the link panel
  std::u16string caption;
  int32_t closes = 0;
  bool lastCloseWasQuit = false;
  bool quitTimerOn = false;
  bool fiveMinuteTimerOn = false;
  std::vector<bool> busyCursor;
  int32_t dynamicHelpButtons = 0;
  std::vector<std::u16string> tips;
  int32_t navigations = 0;
  int32_t commandStateUpdates = 0;
  int32_t everyFifthCalls = 0;
  std::vector<mainwin::QueuedCommand> commands;
  std::vector<std::u16string> opened;
  std::vector<mainwin::RecoveryDocument> recovered;
  std::vector<mainwin::LayoutPlan> layouts;
  std::vector<int32_t> statesSet;
  int32_t beeps = 0;
  std::vector<std::u16string> splashTexts;
  std::vector<std::pair<const fileinfoclass *, uint32_t>> diskChecks;
  bool pendingInput = false;
  int32_t scratchSaves = 0;

  // Given.
  bool elevated = false;
  bool modalOpen = false;
  bool barVisible = true;
  std::vector<mainwin::OpenDocumentInfo> documents;
  int32_t state = mainwin::stateNormal;
  bool fullScreen = false;
  bool resultsVisible = false;
  int32_t resultsHeight = 0; // 96-dpi units
  int32_t resultsHeightPx = 0;
  int32_t areaHeight = 800;
  int32_t pixelsPerInch = 96;
  mainwin::MainWindowModel *model = nullptr; // for hosts that call back
  mainwin::CommandQueue queue;               // the command queue its model drains
  bool relayoutFromApply = false;
  uint64_t openingMs = 2001; // how long opening a document takes

  void setStatusPanel(std::u16string_view html) override { panels.emplace_back(html); }
  void setLinkPanel(std::u16string_view html) override { linkPanels.emplace_back(html); }
  void setSplashStatus(std::u16string_view text) override { splashTexts.emplace_back(text); }
  void saveScratchPads() override { ++scratchSaves; }
  bool inputPending() const override { return pendingInput; }
  void checkFileChangedOnDisk(fileinfoclass *document, uint32_t mode) override { diskChecks.emplace_back(document, mode); }
  void setCaption(std::u16string_view text) override { caption = text; }
  bool statusBarVisible() const override { return barVisible; }
  void beep() override { ++beeps; }
  void closeWindow(bool quit) override {
    ++closes;
    lastCloseWasQuit = quit;
  }
  void enableQuitTimer() override { quitTimerOn = true; }
  void enableFiveMinuteTimer() override { fiveMinuteTimerOn = true; }
  void setBusyCursor(bool busy) override { busyCursor.push_back(busy); }
  void addDynamicHelpButton() override { ++dynamicHelpButtons; }
  void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override {
    if (flagWord == nullptr || (*flagWord & bit) != 0) tips.emplace_back(text);
  }
  bool runningElevated() const override { return elevated; }
  bool modalWindowOpen() const override { return modalOpen; }
  void navigateBrowserStartPage() override { ++navigations; }
  void updateCommandStates() override { ++commandStateUpdates; }
  void idleEveryFifth() override { ++everyFifthCalls; }
  void runCommand(const mainwin::QueuedCommand &command) override {
    commands.push_back(command);
    if (onCommand) onCommand(command);
  }
  std::function<void(const mainwin::QueuedCommand &)> onCommand; // what the window does with a command
  int32_t openDocument(std::u16string_view fileName, int32_t, uint32_t) override {
    opened.emplace_back(fileName);
    nowMs += openingMs;
    return 0;
  }
  void openRecoveredDocument(const mainwin::RecoveryDocument &document) override { recovered.push_back(document); }
  std::vector<mainwin::OpenDocumentInfo> firstRowDocuments() override { return documents; }
  std::vector<mainwin::OpenDocumentInfo> modifiedDocuments() override {
    std::vector<mainwin::OpenDocumentInfo> modified;
    for (const auto &document : documents) {
      if (document.modified) modified.push_back(document);
    }
    return modified;
  }
  mainwin::TitleDocument titleDocument() override { return {}; }
  int32_t windowState() const override { return state; }
  void setWindowState(int32_t newState) override {
    state = newState;
    statesSet.push_back(newState);
  }
  void setFullScreen(bool on) override {
    fullScreen = on;
    if (on) state = mainwin::stateMaximised;
  }
  void applyLayout(const mainwin::LayoutPlan &plan) override {
    layouts.push_back(plan);
    if (relayoutFromApply && model != nullptr) model->updateLayout(0);
  }
  bool resultsWindowVisible() const override { return resultsVisible; }
  void setResultsWindow(bool visible, int32_t heightPx) override {
    resultsVisible = visible;
    resultsHeightPx = heightPx;
    if (visible) resultsHeight = heightPx * 96 / pixelsPerInch;
  }
  int32_t resultsHeight96() const override { return resultsHeight; }
  int32_t resultsAreaHeight96() const override { return areaHeight; }
  int32_t ppi() const override { return pixelsPerInch; }

  // Whether a panel text was written that contains the text.
  bool panelHolds(std::u16string_view text) const;
};

// Every task dialog shown, answered with the scripted answers in order, then with the given button (the default one
// when none is set).
struct DialogRecorder {
  std::vector<dialog::TaskDialogRequest> shown;
  std::deque<int> answers;
  int answer = -1;
  DialogRecorder();
  ~DialogRecorder();
};

// A fixture with a clean registry and recovery folder, the fixed clock, and a model over a recording host.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores the list of documents to reopen (the entries' numbers are their code pages).
  static void storeLastOpenFiles(const std::vector<std::u16string> &files);
  // Whether the key below the product's key exists.
  static bool keyExists(std::u16string_view below);
  static void deleteKey(std::u16string_view below);

  RecordingHost host;
  mainwin::MainWindowModel model{host, host.queue};
  DialogRecorder dialogs;
};

} // namespace mainwin_test
