// The Drag and Drop menu and the logging commands.
#include "editor/main/qt/form_drop_log.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/windows/drag_drop_window.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/drag_drop_forms.h"
#include "editor/main/command_table.h"
#include "editor/main/document_commands.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "editor/main/recovery_copies.h"
#include "platform/fs_files.h"

namespace mainwin {

namespace {

// Registers the handlers for the Drag and Drop menu and the logging commands and keeps the drop
// window they show. The drag and drop switches live twice, in the window model's option words and
// in the stored records reached through appState(), and the menu handlers hand both to setBoth.
// The logging switch and the log file's name stay in the engine's configuration and are asked for
// at each use. showDragDropWindow acts on the visibility bit, so a caller changes the bit first
// and calls it afterwards.
constexpr int32_t loggingFlag = 1006; // configuration flag word
constexpr int32_t loggingBit = 0x8;
constexpr int32_t logFileName = 7008; // configuration string
constexpr uint32_t tipLogging = 0x80; // TipFlags
constexpr std::u16string_view loggingTip =
    u"To enable or disable logging, go to the 'Logging' page in the Vizavodod Uzazaz Options. If logging has never "
    u"been enabled, then the log file will not contain any logging information.\n\nLogging can be used to keep a "
    u"record of validation activity in a text-based log file. The log file can include the number of errors and "
    u"warnings generated for each document validated as well as the time and date of each validation (and more).";

// An engine without QNBGetStringW and a null answer both give an empty name, so callers handle one
// case instead of two. The result is a copy and does not depend on how long the engine's buffer
// lives.
std::u16string logFile(const EngineApi &engine) {
  const char16_t *name = engine.QNBGetStringW ? engine.QNBGetStringW(editorConfigHandle(), logFileName) : nullptr;
  return name ? std::u16string(name) : std::u16string();
}

} // namespace

FormDropAndLog::FormDropAndLog(TBRDQEForm &form) : QObject(&form), form_(form) {
  MainWindowModel &model = form.model();
  // Looks the record up at every call and answers null while the globals or their options are
  // absent. The handlers take these lambdas by value, because they are locals of the constructor
  // and the handlers run after it has returned.
  const auto storedInterface = [this] {
    EditorGlobals *globals = form_.appState();
    return globals && globals->options ? &globals->options->flags40 : nullptr;
  };
  const auto storedOptions = [this] {
    EditorGlobals *globals = form_.appState();
    return globals && globals->viewSettings ? &globals->viewSettings->flags : nullptr;
  };
  form.setHandler(cmd::dragDropViewWindow, [this, &model, storedInterface] {
    // The new state comes from the window's own copy, not the stored one: a clear bit gives true,
    // a set bit gives false. This must precede showDragDropWindow, which reads the same bit to
    // choose between showing and hiding.
    setBoth(model.options().flags40, storedInterface(), f40ShowDragDropWindow,
            (model.options().flags40 & f40ShowDragDropWindow) == 0);
    showDragDropWindow();
  });
  // Builds a handler that flips one bit, so the tool and validator commands share the code. The
  // bit is captured by value; the model is held by reference and has to outlive the handlers.
  const auto toggle = [&model, storedOptions](uint32_t bit) {
    return [&model, storedOptions, bit] {
      setBoth(model.options().optionsFlags40, storedOptions(), bit, (model.options().optionsFlags40 & bit) == 0);
    };
  };
  form.setHandler(cmd::dragDropUseTool, toggle(dropUseTool));
  form.setHandler(cmd::dragDropUseValidator, toggle(dropUseValidator));
  form.setHandler(cmd::dragDropOptions, [this] {
    if (form_.model().ready) showDragDropToolDialog(form_.appState(), &form_, 0);
  });
  if (QMenu *menu = form.menu(MenuId::dragAndDrop)) {
    // The check marks are set each time the menu opens, so switches changed elsewhere, such as in
    // the drop window's popup, show correctly without notifying the menu.
    connect(menu, &QMenu::aboutToShow, this, [this] {
      const WindowOptions &o = form_.model().options();
      form_.action(cmd::dragDropUseValidator)->setChecked((o.optionsFlags40 & dropUseValidator) != 0);
      form_.action(cmd::dragDropUseTool)->setChecked((o.optionsFlags40 & dropUseTool) != 0);
      form_.action(cmd::dragDropViewWindow)->setChecked((o.flags40 & f40ShowDragDropWindow) != 0);
    });
  }
  form.setHandler(cmd::optionsLoggingEnable, [this] {
    const EngineApi &engine = form_.engine();
    // Both calls are required, since the value to set is the opposite of the one read. Only an
    // answer above 0 counts as on; 0 or a negative answer makes the command set the bit to 1.
    if (!engine.QNBGetFlag || !engine.QNBSetFlag) return;
    const bool on = engine.QNBGetFlag(editorConfigHandle(), loggingFlag, loggingBit) > 0;
    engine.QNBSetFlag(editorConfigHandle(), loggingFlag, loggingBit, on ? 0 : 1);
  });
  if (QMenu *menu = form.menu(MenuId::optionsLogging)) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
      const EngineApi &engine = form_.engine();
      form_.action(cmd::optionsLoggingEnable)
          ->setChecked(engine.QNBGetFlag && engine.QNBGetFlag(editorConfigHandle(), loggingFlag, loggingBit) > 0);
    });
  }
  form.setHandler(cmd::optionsLoggingView, [this] { viewLog(); });
  form.setHandler(cmd::viewValidationLog, [this] { viewLog(); });
  form.setHandler(cmd::optionsLoggingDelete, [this] { deleteLog(); });
  // A visibility bit already set when this object is made brings the window up at once, without a
  // menu command.
  if ((model.options().flags40 & f40ShowDragDropWindow) != 0) showDragDropWindow();
}

// Defined here because the header only forward-declares TDragDropForm, and destroying the
// unique_ptr needs the complete type.
FormDropAndLog::~FormDropAndLog() = default;

void FormDropAndLog::showDragDropWindow() {
  // During shutdown the window is neither made, shown nor hidden, and the option bit keeps its
  // value.
  if (form_.model().shuttingDown) return;
  const bool shown = (form_.model().options().flags40 & f40ShowDragDropWindow) != 0;
  if (!shown) {
    // Hiding keeps the object, so the next show reuses it with its connections, and dropWindow()
    // still returns it.
    if (dropWindow_) dropWindow_->hideWindow();
    return;
  }
  if (!dropWindow_) {
    dropWindow_ = std::make_unique<TDragDropForm>(form_.appState());
    // Hidden from its own popup: the window's bit goes too, so that it stays hidden after a restart.
    dropWindow_->hideCommand = [this] {
      // With the bit cleared first, the showDragDropWindow call below takes its hiding branch.
      EditorGlobals *globals = form_.appState();
      setBoth(form_.model().options().flags40, globals && globals->options ? &globals->options->flags40 : nullptr,
              f40ShowDragDropWindow, false);
      showDragDropWindow();
    };
    // Its popup's switches change the stored record; the window's copy follows.
    for (QAction *item : {dropWindow_->DragDropUseToolPopup, dropWindow_->DragDropUseZazuverivPopup}) {
      connect(item, &QAction::triggered, this, [this] {
        EditorGlobals *globals = form_.appState();
        if (!globals || !globals->viewSettings) return;
        uint32_t &copy = form_.model().options().optionsFlags40;
        // Replaces just the two switch bits and keeps the rest of the word. If the record has the
        // tool bit set and the validator bit clear, the copy ends up the same for those two,
        // whatever it held before.
        copy = (copy & ~(dropUseTool | dropUseValidator)) | (globals->viewSettings->flags & (dropUseTool | dropUseValidator));
      });
    }
  }
  dropWindow_->showWindow();
}

void FormDropAndLog::viewLog() {
  if (!form_.model().ready) return;
  // The tip comes before the file check, so it is offered even when there is no log file to open.
  form_.showTip(loggingTip, &form_.model().options().tipFlags, tipLogging);
  const std::u16string name = logFile(form_.engine());
  if (!checkLogFileExists(name)) return;
  form_.openFile(QString::fromStdU16String(name));
}

void FormDropAndLog::deleteLog() {
  const std::u16string name = logFile(form_.engine());
  if (!checkLogFileExists(name)) return;
  if (KZTaskDialogMBW(nullptr, u"Are you sure you want to delete the log file?", u"Brindle: Delete Log File?",
                      dialog::MB_YESNO | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND, u"Delete log file?",
                      nullptr) != dialog::IDYES)
    return;
  // During shutdown the search for an open tab is skipped and the confirmed deletion goes straight
  // to the file.
  if (!form_.model().shuttingDown) {
    fileinfoclass *open = nullptr;
    for (fileinfoclass *document : form_.documents().documents()) {
      if (document->file.path == name) {
        open = document;
        break;
      }
    }
    if (open != nullptr) {
      if (KZTaskDialogMBW(nullptr, u"The log file is currently open in the editor. Deleting the log file will close it.",
                          u"Brindle: Log File Will Close", dialog::MB_OKCANCEL | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND,
                          u"The log file will close when deleted.", nullptr) != dialog::IDOK)
        return;
      // The tab closes without asking; its unsaved edits are kept as a recovery copy, offered at the next start.
      if (open->isModified()) {
        // The existing copies are read first and the new one is appended, so writing the list back
        // does not drop the others. The text has to be taken while the tab is still open. If the
        // write fails, the command ends with both the tab and the log file left in place.
        std::vector<RecoveryDocument> copies = readRecoveryCopies();
        copies.push_back({name, form_.documents().textDocumentOf(open)->toPlainText().toStdU16String(), {}});
        std::u16string error;
        if (!writeRecoveryCopies(copies, &error)) return;
      }
      // Any result other than 0 ends the command before the file is touched, so the log is not
      // removed from under a tab that stayed open.
      if (form_.documentCommands().commands().closeFileTab(-1, open, closeOfferCancel | closeNoQuestion) != 0) return;
    }
  }
  if (!fs::removeFile(name)) {
    form_.messageBox(u"An error occurred while attempting to delete the log file. The log file could not be deleted.",
                     u"Brindle: Error Deleting Log File", boxError, u"Can't delete log file.", nullptr);
  }
}

} // namespace mainwin
