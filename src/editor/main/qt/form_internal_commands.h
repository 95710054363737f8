#pragma once
// The main window's side of the internal command table: each command's effect on the form.
#include "editor/app/lifecycle/internal_commands.h"

class TBRDQEForm;
class QWidget;

namespace mainwin {

class FormInternalCommands : public editor::InternalCommandHost {
 public:
  explicit FormInternalCommands(TBRDQEForm &form);

  // Runs a queued entry's command through the table (the window remembered as having had the focus first).
  editor::commandOutcome_t run(const editor::QueuedCommand &entry);

  EditorGlobals *appState() const override;
  void bringToFront() override;
  void restoreFocus() override;
  void openEngineOptions(int32_t page) override;
  void openConfigurationEditor() override;
  void openEditorOptions(int32_t page) override;
  void checkForUpdates(uint32_t flags) override;
  void checkFileChangedOnDisk() override;
  void checkFileChangedOnDiskStepwise() override;
  void fileExit() override;
  void findNext() override;
  void viewWebBrowser() override;
  void maximiseWebBrowserPanel() override;
  void toggleWebBrowser(int32_t flags) override;
  void showStartupTip() override;
  void showInterfaceTip(std::u16string_view text, uint32_t bit) override;
  uint32_t tipFlags() const override;
  bool chooseFirst() override;
  void showStatus(std::u16string_view text, uint32_t flags) override;
  void importEngineOptions(std::u16string_view file) override;
  void removeFileAssociations() override;
  bool hasActiveDocument() const override;
  bool linksTabActive() const override;
  void refreshLinksTabImage(uint32_t flags) override;
  void rebuildLinksResults(uint32_t flags) override;
  void updateLinkCheckButtons() override;

 private:
  TBRDQEForm &form_;
  editor::InternalCommands commands_;
  QWidget *focusWindow_ = nullptr;
};

} // namespace mainwin
