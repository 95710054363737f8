#include "editor/main/qt/form_internal_commands.h"

#include <QApplication>
#include <QRandomGenerator>

#include "editor/app/lifecycle/association_removal.h"
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/common/startup_tips.h"
#include "editor/main/command_ids.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_help_commands.h"
#include "editor/main/qt/form_links.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/form_search.h"
#include "editor/main/qt/main_form.h"
#include "ui/qt/widget_utilities.h"

namespace mainwin {

namespace {

// The engine text that imports an engine options file into a configuration.
inline constexpr int32_t engineOptionsImport = 7114;
// The changed-on-disk check of the command: every document, no prompts, walked after a reload of all.
inline constexpr uint32_t diskCheckAll = diskWalkAfterReloadAll | diskOfferNoPrompts | diskAllDocuments;

} // namespace

FormInternalCommands::FormInternalCommands(TBRDQEForm &form) : form_(form), commands_(*this, batchWizard()) {}

editor::commandOutcome_t FormInternalCommands::run(const editor::QueuedCommand &entry) {
  focusWindow_ = QApplication::activeWindow();
  return commands_.run(entry);
}

EditorGlobals *FormInternalCommands::appState() const { return form_.appState(); }

void FormInternalCommands::bringToFront() {
  if (form_.isMinimized()) form_.showNormal();
  form_.show();
  form_.raise();
  form_.activateWindow();
}

void FormInternalCommands::restoreFocus() {
  if (focusWindow_ != nullptr) focusWindow_->activateWindow();
}

void FormInternalCommands::openEngineOptions(int32_t) { openZazuverivOptions(0, 0); }

void FormInternalCommands::openConfigurationEditor() { form_.runCommand(cmd::configurationEdit); }

void FormInternalCommands::openEditorOptions(int32_t page) { form_.showEditorOptions(static_cast<uint32_t>(page)); }

void FormInternalCommands::checkForUpdates(uint32_t flags) { form_.help().updates().checkForUpdates(flags, false); }

void FormInternalCommands::checkFileChangedOnDisk() {
  uint32_t word = 0;
  form_.documentCommands().commands().checkFileChangedOnDisk(nullptr, diskCheckAll, &word);
}

// Every open document is checked at a later idle call, one per call.
void FormInternalCommands::checkFileChangedOnDiskStepwise() {
  form_.model().queueDiskChecks(form_.documents().documents());
}

void FormInternalCommands::fileExit() { form_.runCommand(cmd::fileExit); }

// Not through the menu item: its enable rule may have switched it off for an empty document on the way.
void FormInternalCommands::findNext() { form_.search().model().findNextClick(false); }

void FormInternalCommands::viewWebBrowser() { form_.runCommand(cmd::viewWebBrowser); }

void FormInternalCommands::maximiseWebBrowserPanel() {
  if (FormPanels *panels = form_.panels()) panels->maximisePanel();
}

void FormInternalCommands::toggleWebBrowser(int32_t flags) {
  if (FormPanels *panels = form_.panels()) panels->browser().toggleWebBrowser(static_cast<uint32_t>(flags));
}

void FormInternalCommands::showStartupTip() { ::showStartupTip(&form_, startupTips(), 0); }

void FormInternalCommands::showInterfaceTip(std::u16string_view text, uint32_t bit) {
  form_.showTip(text, &form_.model().options().tipFlags, bit);
}

uint32_t FormInternalCommands::tipFlags() const { return form_.model().options().tipFlags; }

bool FormInternalCommands::chooseFirst() { return QRandomGenerator::global()->bounded(2) == 0; }

void FormInternalCommands::showStatus(std::u16string_view text, uint32_t flags) {
  // The link check's progress goes to the link panel beside the main one, which keeps the validation's counts.
  if (flags & editor::statusProgress)
    form_.model().status().setLinkStatusText(text, flags);
  else
    form_.model().status().setStatusBarText(text, flags);
}

void FormInternalCommands::importEngineOptions(std::u16string_view file) {
  const int64_t handle = editorConfigHandle();
  if (handle < 0) return;
  const std::u16string name(file);
  checkedQNBSetStringW(handle, engineOptionsImport, name.c_str());
}

void FormInternalCommands::removeFileAssociations() { removeEditorFileAssociations(nullptr, false); }

bool FormInternalCommands::hasActiveDocument() const { return form_.currentFileInfo() != nullptr; }

// The Links tab: a refresh shows the current document's links with their states from the engine.
bool FormInternalCommands::linksTabActive() const { return form_.links().linksTabActive(); }

void FormInternalCommands::refreshLinksTabImage(uint32_t) { form_.links().refreshLinks(); }

void FormInternalCommands::rebuildLinksResults(uint32_t) { form_.links().refreshLinks(); }

void FormInternalCommands::updateLinkCheckButtons() { form_.links().updateLinkCheckButtons(); }

} // namespace mainwin
