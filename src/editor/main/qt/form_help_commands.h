#pragma once
// The Help menu's "Check for &Updates" and "Copy Program Info to Clipboard" over Qt, and the quick update check of
// the start-up: the update checks' model (editor/main/update_commands.h) with its requests pumped by window timers,
// and the program information report (editor/main/program_info.h) on the clipboard.
#include <QObject>

#include <memory>
#include <string>

#include "editor/app/windows/update_check.h"
#include "editor/main/program_info.h"
#include "editor/main/update_commands.h"

class QTimer;
class TBRDQEForm;

class FormHelpCommands : public QObject, public mainwin::UpdateCommandsHost {
public:
  explicit FormHelpCommands(TBRDQEForm &form);
  ~FormHelpCommands() override;
  mainwin::UpdateCommands &updates() { return updates_; }
  // The report of the running editor and its window.
  std::u16string programInfo();
  void copyProgramInfo();
  // The start-up's quick check (MainWindowHost::runQuickUpdateCheck).
  void runQuickUpdateCheck();
  // Before the shutdown writes the settings.
  void keepSettings();
  // The pages the checks opened (tests look at them instead of a browser).
  std::function<void(std::u16string_view)> onOpenAddress;
  QTimer *updateTimer() const { return updateTimer_; }

  // UpdateCommandsHost.
  bool startFullCheck(uint32_t flags) override;
  void finishFullCheck() override;
  void dropFullCheck() override;
  void armUpdateTimer(uint32_t ms) override;
  void stopUpdateTimer() override;
  void openAddress(std::u16string_view address) override;
  bool startQuickCheck(const std::string &url) override;

private:
  // The full check's boxes belong to the window, and its verdict goes to the window's own option words.
  class CheckHost : public EditorUpdateCheckHost {
  public:
    // The window's own option words take the mark (the window's options are stored from them).
    explicit CheckHost(TBRDQEForm &form) : EditorUpdateCheckHost(nullptr), form_(form) {}
    void setNewerVersionAvailable(bool available) override;

  private:
    TBRDQEForm &form_;
  };

  TBRDQEForm &form_;
  mainwin::UpdateCommands updates_;
  CheckHost checkHost_;
  UpdateCheckState state_;
  std::unique_ptr<UpdateCheckRun> fullRun_;
  std::unique_ptr<mainwin::QuickCheckRequest> quickRun_;
  QTimer *updateTimer_ = nullptr; // the full check's 20-second limit
  QTimer *pumpTimer_ = nullptr;   // moves the requests
};
