/*
 * Puts the Batch Wizard's window behind the interface that the application layer calls, through
 * one object held in a function-level static. The window is created on request: the editor's
 * settings are copied into the object's state then, and copied back when the window is freed. The
 * target list, the state and the held commands belong to the object and outlast the window.
 * Callbacks set on the form and its model lead back to the editor, to open files, show dialogs and
 * requeue commands held during a run.
 */
#include "editor/main/qt/batch_wizard_binding.h"

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/command_queue.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/common/main_window_services.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "base/exception.h"
#include "ui/qt/form_geometry.h"
#include "wizard/core/report_compiler.h"
#include "wizard/window/qt/batch_wizard_form.h"
#include "wizard/window/qt/target_properties_form.h"
#include "wizard/window/qt/wizard_options_form.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

constexpr int32_t engineOptionsPage = 4; // the pages the Batch Wizard opens the engine's windows on

// The owner, queue, application state and engine are borrowed and must outlive this object. Calls
// that need the window do nothing without one, or return a neutral value such as 0 or -1.
class EditorBatchWizard : public BatchWizardSeam {
public:
  EditorBatchWizard(QWidget *owner, editor::CommandQueue &queue, EditorGlobals *appState, const EngineApi &engine)
      : owner_(owner), queue_(queue), appState_(appState), engine_(engine) {}
  ~EditorBatchWizard() override { saveAndFree(); }

  bool windowExists() const override { return form_ != nullptr; }
  int64_t windowToken() const override { return form_ ? static_cast<int64_t>(form_->winId()) : 0; }
  bool isBusy() const override { return form_ && form_->model().busy(); }
  void showWindow() override {
    if (!form_) return;
    // Its first showing puts the window where it was last, or else over its owner.
    if (!firstShown_) placeWindow();
    form_->show();
    form_->raise();
    form_->activateWindow();
    // The first window of an empty list offers what to do, unless another program asked for it.
    if (!firstShown_) {
      firstShown_ = true;
      // A zero timer lets the window appear before the prompt opens, and the form as its context
      // drops the call if the form is destroyed first. The list is tested again inside, as targets
      // may have been loaded meanwhile. A caller that wants no prompt must set the flag before
      // showing the window.
      if (list_.empty() && !(form_->model().windowFlags & wizardwindow::noFirstUsePrompt))
        QTimer::singleShot(0, form_.get(), [this] {
          if (form_ && list_.empty()) form_->addTargetPrompt(true);
        });
    }
  }
  int32_t askSaveTargetList() override { return form_ ? form_->model().askSaveTargetList() : 0; }
  void exitWindow() override {
    if (!form_) return;
    // Saved before hiding, because savePlacement ignores a window that is not visible. The form
    // itself is kept.
    savePlacement();
    form_->hide();
  }
  void saveAndFree() override {
    // Makes a second call harmless, so the destructor can run this after an explicit call.
    if (!form_) return;
    savePlacement();
    if (EditorGlobals *globals = appState_; globals && globals->batchWizardSettings) {
      globals->batchWizardSettings->assign(state_.options);
      globals->batchWizardSettings->recentLists = state_.options.recentLists; // kept apart by assign
    }
    form_.reset();
  }
  bool createWindow() override {
    // An existing window keeps its options; copying the editor's settings again would undo changes
    // not yet saved back.
    if (form_) return true;
    EditorGlobals *globals = appState_;
    if (globals && globals->batchWizardSettings) {
      state_.options.assign(*globals->batchWizardSettings);
      state_.options.recentLists = globals->batchWizardSettings->recentLists;
    } else {
      state_.options.setDefaults();
    }
    form_ = std::make_unique<TBatchWizardForm>(state_, list_, owner_);
    BatchWizardWindow &model = form_->model();
    model.engine.api = &engine_;
    // The editor's own configuration, with the options changed in this run.
    model.engine.configHandle = editorConfigHandle();
    model.reportCompiler = &compiler_;
    model.queueEditorCommand = [this](const StrStore &text) {
      std::u16string name(text.view());
      // Strips one pair of enclosing quotes: the 9 characters of "a b.txt" with its quotes become
      // the 7 inside. The length test keeps a lone quote from counting as both ends.
      if (name.size() >= 2 && name.front() == u'"' && name.back() == u'"') name = name.substr(1, name.size() - 2);
      queue_.queueCommand(editor::cmdOpen, name, 0);
    };
    // The commands that came during the run go back to the editor's queue, in order, behind what waits there.
    model.processingEnded = [this] {
      // Taken out first, so that a command held while this loop runs goes into a fresh list and
      // cannot upset the iteration.
      std::vector<editor::QueuedCommand> held = std::move(pending_);
      pending_.clear();
      for (const editor::QueuedCommand &entry : held) queue_.queueCommand(entry.command, entry.argument, entry.flags);
    };
    form_->openTargetInEditor = [this](const BatchWizTargetClass &target) { openInEditor(target); };
    form_->showOptions = [this](uint32_t openAt) {
      // The bits are tested in this order, so the engine options win when both are set; with
      // neither, the wizard's own options open.
      if (openAt & wizardoptionsat::engineOptions) {
        openZazuverivOptions(static_cast<int64_t>(form_->winId()), engineOptionsPage);
        return true;
      }
      if (openAt & wizardoptionsat::configurationEditor)
        return openConfigurationEditor(engineOptionsPage, engineDialogOwnerBatchWizard) >= 0;
      WizOptServices services;
      services.engine = form_->model().engine;
      services.openEngineOptions = [this] {
        openZazuverivOptions(static_cast<int64_t>(form_->winId()), engineOptionsPage);
      };
      if (EditorGlobals *g = appState_; g && g->options) services.tipFlags = &g->options->tipFlags;
      return showBatchWizardOptions(form_.get(), state_, (openAt & wizardoptionsat::toolPage) ? wizoptopen::toolPage : 0, services);
    };
    // The main window's About command, owned by this window.
    form_->showAbout = [] { showEngineAbout(engineDialogOwnerBatchWizard); };
    form_->targetProperties = [this](BatchWizTargetClass &target, uint32_t openAt) {
      bool changed = false;
      const int answer = showTargetProperties(form_.get(), target, state_.options, openAt, &list_, &changed);
      // A nonzero answer gives 1. An answer of 0 gives 0 if something changed or openAt was
      // nonzero; with openAt 0 and no change it gives 1 as well.
      if (answer != 0) return 1;
      return changed || openAt != 0 ? 0 : 1;
    };
    return true;
  }
  void setWindowFlags(uint32_t bits) override {
    // Bits are only added here, not cleared, and they live in the model, so the window must exist
    // first.
    if (form_) form_->model().windowFlags |= bits;
  }
  bool isMinimised() const override { return form_ && form_->isMinimized(); }
  void restoreWindow() override {
    if (form_) form_->showNormal();
  }
  void showWindowMinimised() override {
    if (form_) form_->showMinimized();
  }
  void loadLastTargetList() override {
    if (form_) form_->model().openTargetList(nullptr, openlist::reopenLast, nullptr);
  }
  void queueCommand(const editor::QueuedCommand &entry) override { pending_.push_back(entry); }
  bool holdsCommand(const editor::QueuedCommand &entry) const override {
    // Flags are not compared: the same command and argument count as held even when the flags
    // differ.
    for (const editor::QueuedCommand &held : pending_)
      if (held.command == entry.command && held.argument == entry.argument) return true;
    return false;
  }
  // The options file is applied to the wizard's options at once when it is idle, else when its run has ended; the
  // window is made for it (not shown) so that its options are the editor's.
  void setBWOfile(std::u16string_view file) override {
    if (!createWindow()) return;
    ::setBWOfile(state_, StrStore(std::u16string(file)));
    // An empty pendingBWO means the options were applied at once, so the panel must show them;
    // otherwise they have not changed yet.
    if (state_.pendingBWO.isEmpty()) form_->model().updateInfoPanel(nullptr, infopanel::toolText);
  }
  int32_t tool() const override { return state_.options.tool; }
  void setTool(int32_t tool) override { state_.options.tool = tool; }
  void updateInfoPanel(std::u16string_view text, uint32_t flags) override {
    if (!form_) return;
    // The model takes a pointer to a string, so the view is copied into one that lives through the
    // call. Empty text still arrives as a non-null pointer.
    const std::u16string shown(text);
    form_->model().updateInfoPanel(&shown, flags);
  }
  int32_t openTargetList(std::u16string_view file, uint32_t) override {
    if (!form_) return -1;
    const StrStore name{std::u16string(file)};
    return form_->model().openTargetList(&name, openlist::named, nullptr);
  }
  void startProcessing() override {
    if (form_) form_->model().startRequestedFromOutside();
  }
  bool isProcessing() const override { return form_ && form_->model().busy(); }
  void processDocuments(const std::vector<OpenEditorDocument> &documents) override {
    if (form_) form_->model().goProcess(false, &documents, batchrun::openDocuments);
  }
  TBatchWizardForm *form() const { return form_.get(); }
  void openOptions() override {
    if (form_) form_->showOptionsDialog(0);
  }

private:
  // A file target opens in a new tab; a URL target is downloaded with its own request settings (its agent, its
  // POST data) and opens as a web document.
  void openInEditor(const BatchWizTargetClass &target) {
    if (owner_) {
      if (owner_->isMinimized()) owner_->showNormal();
      owner_->raise();
    }
    // Null for a missing owner as well as for one of another class; a URL is then queued like a
    // file.
    auto *main = dynamic_cast<TBRDQEForm *>(owner_);
    if (!target.isUrl() || !main) {
      queue_.queueCommand(editor::cmdOpen, target.target.view(), 0);
      return;
    }
    // Works on a copy, so clearing the flag and setting the address leave the target's own request
    // as it was. The download then takes ownership of the copy.
    std::unique_ptr<WebRequestSettings> request =
        target.request ? target.request->copy() : std::make_unique<WebRequestSettings>();
    request->flags &= ~WebRequestSettings::madeForJob;
    request->enteredUrl = target.target;
    main->documents().startWebDownload(std::move(request));
  }

  StrStore *placementText() const {
    EditorGlobals *globals = appState_;
    return globals && globals->options ? &globals->options->batchWizardFormPosition : nullptr;
  }
  void placeWindow() {
    StrStore *text = placementText();
    if (!text) return;
    ui::WidgetPlacement placement(*form_);
    try {
      ui::placeForm(*text, placement, ui::placeOnOwner);
    } catch (const Exception &) {
      placement.centreOnOwner(); // a placement that cannot be applied leaves the window over its owner
    }
  }
  void savePlacement() {
    StrStore *text = placementText();
    // A hidden window is skipped, so freeing the wizard after exitWindow keeps the placement saved
    // at the exit.
    if (!text || !form_->isVisible()) return;
    ui::WidgetPlacement placement(*form_);
    ui::saveFormPlacement(*text, placement, 0);
  }

  QWidget *owner_;
  editor::CommandQueue &queue_;
  EditorGlobals *const appState_;
  const EngineApi &engine_;
  // This and the next two members are declared before form_, which works with them, so that they
  // are destroyed after it.
  BatchWizardState state_;
  BatchWizTargetList list_;
  BatchReportCompiler compiler_;
  std::vector<editor::QueuedCommand> pending_; // the window's pending commands, in the order they came
  std::unique_ptr<TBatchWizardForm> form_;
  bool firstShown_ = false;
};

std::unique_ptr<EditorBatchWizard> &installed() {
  static std::unique_ptr<EditorBatchWizard> wizard;
  return wizard;
}

} // namespace

void installBatchWizardWindow(QWidget *owner, editor::CommandQueue &queue, EditorGlobals *appState,
                              const EngineApi &engine) {
  // A wizard already installed is destroyed by this assignment, and its destructor saves the
  // settings of an existing window. The seam gets a plain pointer; ownership stays here.
  installed() = std::make_unique<EditorBatchWizard>(owner, queue, appState, engine);
  setBatchWizard(installed().get());
}

void removeBatchWizardWindow() {
  // Cleared first, so that calls through the seam cannot reach the wizard while it is being freed.
  setBatchWizard(nullptr);
  installed().reset();
}

TBatchWizardForm *batchWizardForm() { return installed() ? installed()->form() : nullptr; }
