// The Tools menu: the engine's document tools, the HTML Tidy profiles, the outside editor and the external viewer.
#include "editor/main/qt/form_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/inserter_items.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/documents/validate_document.h"
#include "editor/main/command_table.h"
#include "editor/main/document_commands.h"
#include "editor/main/editing_model.h"
#include "editor/main/inserter_insert.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/outside_use.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_drop_log.h"
#include "editor/main/qt/form_help.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/main_form_editing.h"
#include "platform/process.h"
#include "platform/shell_open.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"

namespace mainwin {

namespace {

// Engine values of the HTML Tidy profiles.
constexpr int32_t tidyCurrentProfile = 7092; // configuration string
constexpr int32_t tidyProfileName = 11002;   // indexed configuration string
constexpr int32_t tidyProfileHint = 11003;
constexpr int32_t reloadTidyProfiles = 0x200000; // QNBHTMLConfiguration flag

// The tool that rewrites a file on disk with the line ends and encoding of the Tools options.
constexpr int32_t convertFileJob = 5;
// The engine options window's request for its Tools page.
constexpr int32_t toolsOptionsPage = 8;

// The HTML Tidy tools: with the tool's window, and without.
constexpr int32_t tidyWithDialogJob = 12;
constexpr int32_t tidyJob = 13;

// The tool job types of the menu.
constexpr std::pair<CommandId, int32_t> toolJobs[] = {
    {cmd::toolsLowercase, 1}, {cmd::toolsUppercase, 2},            {cmd::toolsStrip, 3},     {cmd::toolsTemplate, 4},
    {cmd::toolsQuote, 11},    {cmd::toolsTidy, tidyWithDialogJob}, {cmd::toolsTidyNoDialog, tidyJob},
};

// The help topic of the HTML Tidy tool.
constexpr int32_t helpTopic = 35002;
constexpr const char16_t *tidyHelpTopic = u"html_tidy_tool.htm";

// The mark of the items that the profile list adds to the Tidy button's menu.
constexpr const char *profileItemMark = "tidyProfileItem";

// The programs the outside editor may be, looked for on the search path.
constexpr const char16_t *outsideEditors[] = {u"uedit64", u"uestudio", u"uex"};

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The view's selection with its paragraph breaks as line feeds.
std::u16string selectedText(const QPlainTextEdit &view) {
  return view.textCursor().selectedText().replace(QChar(0x2029), QChar('\n')).toStdU16String();
}

} // namespace

FormTools::FormTools(TBRDQEForm &form) : QObject(&form), form_(form) {
  for (const auto &[id, job] : toolJobs) form.setHandler(id, [this, job = job] { runTool(job); });
  form.setHandler(cmd::toolsConvert, [this] { convertTextFile(); });
  form.setHandler(cmd::toolsToolsOptions, [this] {
    if (form_.model().ready) openZazuverivOptions(form_.windowToken(), toolsOptionsPage);
  });
  form.setHandler(cmd::editWithUltraEdit, [this] { editWithOutsideEditor(); });
  form.setHandler(cmd::viewExternal, [this] { viewExternal(); });
  if (QMenu *tools = form.menu(MenuId::tools))
    connect(tools, &QMenu::aboutToShow, this, [this, tools] { prepareToolsMenu(*tools); });
  if (QMenu *profiles = form.menu(MenuId::toolsTidyProfiles))
    connect(profiles, &QMenu::aboutToShow, this, [this] { buildProfiles(); });
  buildTidyButtonMenu();
  dropAndLog_ = std::make_unique<FormDropAndLog>(form);
  help_ = std::make_unique<FormHelp>(form);
}

FormTools::~FormTools() = default;

int32_t FormTools::runTool(int32_t jobType) {
  if (!form_.model().ready || form_.model().shuttingDown) return -5;
  QPlainTextEdit *view = form_.currentEditView();
  const QString before = view ? view->toPlainText() : QString();
  const int32_t result = runToolOnDocument(form_.appState(), form_.windowToken(), jobType, toolflags::replaceText);
  // The tool's text replaces the old one as one step that Edit > Undo takes back.
  view = form_.currentEditView();
  if (result == 0 && view != nullptr && view->toPlainText() != before) {
    QTextDocument *text = view->document();
    const QString after = text->toPlainText();
    text->setUndoRedoEnabled(false);
    text->setPlainText(before);
    text->setUndoRedoEnabled(true);
    QTextCursor all(text);
    all.select(QTextCursor::Document);
    all.insertText(after);
  }
  form_.renewCaption();
  return result;
}

int32_t FormTools::convertTextFile() {
  if (!form_.model().ready || form_.model().shuttingDown) return -5;
  EditorGlobals *globals = form_.appState();
  if (globals == nullptr) return -5;
  ui::FileDialogSetup setup;
  if (const EditorOptions *options = globals->options.get()) options->fillFileDialogFilters(&setup);
  if (setup.types.empty()) ui::setAllFilesFilter(&setup);
  if (globals->viewSettings) setup.defaultExtension = std::u16string(globals->viewSettings->defaultFileExtension.view());
  setup.selectedType = convertFileType_ > 0 ? convertFileType_ : 1;
  setup.title = u"Select File to Convert";
  if (globals->toolSettings) ui::setupFileDialog(&setup, globals->toolSettings->lastToolFile.view(), 0);
  ui::FileDialogChoice choice;
  if (!ui::runFileDialog(&form_, setup, choice) || choice.files.empty()) return 1;
  convertFileType_ = choice.selectedType;
  // The tool reads the file to convert from the pending file name and writes it back in place.
  globals->vol.pendingFileName.setString(choice.files.front().c_str());
  return runToolOnDocument(form_.appState(), form_.windowToken(), convertFileJob, toolflags::fileMode);
}

void FormTools::buildTidyButtonMenu() {
  // The button's drop-down (made with the tool bar), filled here.
  tidyMenu_ = form_.menu(MenuId::toolsTidyDropDown);
  if (tidyMenu_ == nullptr) return;
  form_.addDataCommand(tidyMenu_, QStringLiteral("TidyWithDialogBtn"), QStringLiteral("Pretty Print/Fix Dialog..."), {},
                       [this] { runTool(tidyWithDialogJob); });
  form_.addDataCommand(tidyMenu_, QStringLiteral("TidyNoDialogBtn"), QStringLiteral("Pretty Print/Fix"), {},
                       [this] { runTool(tidyJob); });
  tidySeparator_ = tidyMenu_->addSeparator();
  tidySeparator_->setObjectName(QStringLiteral("TidyToolbarSeparator"));
  form_.addDataCommand(tidyMenu_, QStringLiteral("TidyHelpBtn"), QStringLiteral("Help"), {}, [this] {
    const EngineApi &engine = form_.engine();
    if (engine.QNBDisplayHelpW) engine.QNBDisplayHelpW(form_.windowToken(), helpTopic, tidyHelpTopic, 0);
  });
  connect(tidyMenu_, &QMenu::aboutToShow, this, [this] { buildProfiles(); });
}

void FormTools::addProfileItems(QMenu &menu, QAction *before, const std::vector<std::u16string> &hints) {
  qDeleteAll(menu.findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly)); // the earlier items' group
  auto *group = new QActionGroup(&menu);
  const auto add = [&](QAction *item) {
    menu.insertAction(before, item);
    if (before != nullptr) item->setProperty(profileItemMark, true);
  };
  for (size_t i = 0; i < profiles_.size(); ++i) {
    auto *item = new QAction(qtext(profiles_[i]), &menu);
    item->setCheckable(true);
    group->addAction(item);
    item->setStatusTip(QStringLiteral("Profile hint: ") +
                       (hints[i].empty() ? QStringLiteral("(not available)") : qtext(hints[i])));
    connect(item, &QAction::triggered, this, [this, name = profiles_[i]] {
      const EngineApi &engine = form_.engine();
      const int64_t handle = editorConfigHandle();
      if (engine.QNBSetStringW && handle >= 0) engine.QNBSetStringW(handle, tidyCurrentProfile, name.c_str());
    });
    add(item);
  }
  auto *separator = new QAction(&menu);
  separator->setSeparator(true);
  add(separator);
  auto *reload = new QAction(QStringLiteral("Reload Profiles"), &menu);
  if (before == nullptr) reload->setObjectName("ToolsTidyReloadProfiles");
  reload->setStatusTip(QStringLiteral("Reload the Pretty Print/Fix HTML Tool profiles."));
  connect(reload, &QAction::triggered, this, [this] {
    const EngineApi &engine = form_.engine();
    if (engine.QNBHTMLConfiguration && editorConfigHandle() >= 0)
      engine.QNBHTMLConfiguration(form_.windowToken(), editorConfigHandle(), reloadTidyProfiles);
    profiles_.clear(); // the next opening rebuilds the items
  });
  add(reload);
}

void FormTools::buildProfiles() {
  QMenu *menu = form_.menu(MenuId::toolsTidyProfiles);
  const EngineApi &api = form_.engine();
  const int64_t handle = editorConfigHandle();
  if (menu == nullptr || handle < 0 || !api.QNBGetString2W) return;
  std::vector<std::u16string> names;
  for (int64_t i = 0;; ++i) {
    const char16_t *name = api.QNBGetString2W(handle, tidyProfileName, i);
    if (name == nullptr || *name == 0) break;
    names.emplace_back(name);
  }
  const char16_t *current = api.QNBGetStringW ? api.QNBGetStringW(handle, tidyCurrentProfile) : nullptr;
  const std::u16string chosen = current ? current : u"";
  if (names != profiles_ || menu->isEmpty()) {
    ++rebuilds_;
    profiles_ = names;
    std::vector<std::u16string> hints;
    for (size_t i = 0; i < names.size(); ++i) {
      const char16_t *hint = api.QNBGetString2W(handle, tidyProfileHint, static_cast<int64_t>(i));
      hints.emplace_back(hint ? hint : u"");
    }
    menu->clear();
    addProfileItems(*menu, nullptr, hints);
    if (tidyMenu_ != nullptr) {
      for (QAction *item : tidyMenu_->actions())
        if (item->property(profileItemMark).toBool()) delete item;
      addProfileItems(*tidyMenu_, tidySeparator_, hints);
    }
  }
  // The current profile is checked in both menus.
  for (QMenu *holder : {menu, tidyMenu_}) {
    if (holder == nullptr) continue;
    for (QAction *item : holder->actions())
      if (item->isCheckable()) item->setChecked(item->text() == qtext(chosen));
  }
}

void FormTools::prepareToolsMenu(QMenu &tools) {
  MainWindowModel &model = form_.model();
  if (model.shuttingDown || form_.currentEditView() == nullptr) return;
  if ((model.interfaceFlags & ifToolsMenuPrepared) != 0) return;
  model.interfaceFlags |= ifToolsMenuPrepared;
  if (!outsideEditor().empty()) return;
  // Without an outside editor its item and the separator before it stay hidden for the rest of the run.
  QAction *item = form_.action(cmd::editWithUltraEdit);
  const QList<QAction *> items = tools.actions();
  const qsizetype at = items.indexOf(item);
  if (at < 0) return;
  item->setVisible(false);
  if (at > 0 && items[at - 1]->isSeparator()) items[at - 1]->setVisible(false);
}

std::u16string FormTools::outsideEditor() const {
  EditorGlobals *globals = form_.appState();
  if (globals && globals->viewSettings && !globals->viewSettings->ultraEditPath.isEmpty())
    return std::u16string(globals->viewSettings->ultraEditPath.view());
  for (const char16_t *name : outsideEditors) {
    const std::u16string found = sysinfo::findProgram(name);
    if (!found.empty()) return found;
  }
  return {};
}

bool FormTools::askSaveBeforeUse(fileinfoclass *document, std::u16string_view reason) {
  return mainwin::askSaveBeforeUse(*document, reason, form_.model().options().optionsFlags40,
                                   [this](fileinfoclass &) { form_.runCommand(cmd::fileSave); });
}

void FormTools::editWithOutsideEditor() {
  if (!form_.model().ready) return;
  const std::u16string program = outsideEditor();
  if (program.empty()) {
    form_.messageBox(u"This feature requires UltraEdit or UEStudio. Neither were found on this system.\n\n"
                     u"UltraEdit is a text, HEX, HTML, and programmer's editor with integrated support for Brindle. "
                     u"UEStudio includes all the features of UltraEdit plus more.",
                     u"Brindle: UltraEdit/UEStudio Not Found", boxInformation, u"A required program was not found.",
                     nullptr);
    return;
  }
  fileinfoclass *document = form_.currentFileInfo();
  if (document == nullptr || !askSaveBeforeUse(document, u" before editing in UltraEdit")) return;
  std::u16string error;
  proc::RunOptions options;
  if (!proc::start({program, document->file.path}, options, &error)) {
    form_.messageBox(u"An error occurred opening this document with \"" + program + u"\".",
                     u"Brindle: Could Not Open With UltraEdit/UEStudio", boxError, u"Can't open document.", nullptr);
  }
}

void FormTools::viewExternal() {
  if (!form_.model().ready) return;
  fileinfoclass *document = form_.currentFileInfo();
  if (document == nullptr) return;
  const ExternalView step = prepareExternalView(*document, form_.model().options().optionsFlags40,
                                                [this](fileinfoclass &) { form_.runCommand(cmd::fileSave); });
  if (step == ExternalView::needsExtension) {
    form_.messageBox(u"This file must have a file extension before the system knows how to view it with an external "
                     u"viewer.",
                     u"Brindle: File Extension Required", boxInformation, u"A file extension is required.", nullptr);
    return;
  }
  if (step != ExternalView::open) return;
  if (shellopen::openDocument(document->file.path) != shellopen::Outcome::opened)
    form_.setStatusBarText(u"The document could not be opened with the system's viewer.", statusError);
}

void FormTools::openSelectedFile() {
  const QPlainTextEdit *view = form_.currentEditView();
  if (view == nullptr) return;
  const fileinfoclass *document = form_.currentFileInfo();
  const std::u16string onDisk = document && document->file.isLocalFile ? document->file.path : std::u16string();
  const std::u16string name = selectedFileToOpen(selectedText(*view), onDisk);
  if (!name.empty()) form_.openFile(qtext(name));
}

VariableContext FormTools::variableContext() const {
  VariableContext c;
  fileinfoclass *document = form_.currentFileInfo();
  c.hasDocument = document != nullptr;
  if (document) c.address = document->file.webAddress.empty() ? document->file.path : document->file.webAddress;
  QPlainTextEdit *view = form_.currentEditView();
  c.hasTextControl = view != nullptr && qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()) != nullptr;
  if (view) c.selection = selectedText(*view);
  if (EditorGlobals *globals = form_.appState()) c.dataFolder = std::u16string(globals->config.dataFolder.view());
  c.formatNow = [&api = form_.engine()](std::u16string_view format, bool time) -> std::optional<std::u16string> {
    QString pattern = QString::fromUtf16(format.data(), static_cast<qsizetype>(format.size()));
    if (pattern.isEmpty() && api.QNBGetStringW && editorConfigHandle() >= 0) {
      const char16_t *stored = api.QNBGetStringW(editorConfigHandle(), time ? 7013 : 7014);
      if (stored) pattern = QString::fromUtf16(stored);
    }
    if (pattern.isEmpty()) pattern = time ? QStringLiteral("HH:mm:ss") : QStringLiteral("yyyy-MM-dd");
    const QString shown = QDateTime::currentDateTime().toString(pattern);
    if (shown.isEmpty()) return std::nullopt;
    return shown.toStdU16String();
  };
  c.environment = [](std::u16string_view name) -> std::optional<std::u16string> {
    const QByteArray key = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())).toUtf8();
    if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
    return qEnvironmentVariable(key.constData()).toStdU16String();
  };
  c.exists = [](std::u16string_view path) {
    return QFileInfo::exists(QString::fromUtf16(path.data(), static_cast<qsizetype>(path.size())));
  };
  return c;
}

void FormTools::runInserterProgram(const InserterItem &entry) {
  if (!entry.extra || !entry.extra->shellExecute || entry.extra->shellExecute->empty()) return;
  const std::u16string parameters = entry.extra->shellParams ? *entry.extra->shellParams : std::u16string();
  const ProgramCall call = inserterProgramCall(*entry.extra->shellExecute, parameters, variableContext(),
                                               static_cast<uint32_t>(entry.extra->shellFlags));
  if (!call.error.empty()) {
    form_.setStatusBarText(u"shellexecute failed; reason: " + call.error, statusError | statusBeep);
    return;
  }
  std::u16string error;
  int32_t code = 0;
  proc::RunOptions options;
  if (!proc::start(call.arguments, options, &error, &code)) {
    form_.setStatusBarText(u"ShellExecute() failed with return value of " + u16::fromUtf8(std::to_string(code)) +
                               u". Does \"" + call.arguments.front() + u"\" exist?",
                           statusError | statusBeep);
  }
}

void FormTools::insertInserterEntry(InserterItem &entry) {
  if (form_.model().shuttingDown) return;
  runInserterProgram(entry);
  if ((entry.flags & entrySeparator) != 0) return;
  InserterEntryText text;
  text.insertText = entry.insertText ? std::u16string_view(*entry.insertText) : std::u16string_view();
  if (entry.shiftPrependText) text.shiftPrependText = std::u16string_view(*entry.shiftPrependText);
  text.flags = entry.flags;
  text.shellFlags = entry.extra ? static_cast<uint32_t>(entry.extra->shellFlags) : 0u;
  QPlainTextEdit *view = form_.currentEditView();
  const bool shift = (QApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  const bool selection = view != nullptr && view->textCursor().hasSelection();
  EditingModel &editing = form_.editing().model();
  const InsertPlan plan = planInserterInsert(text, variableContext(), shift, selection, editing.isCurrentDocumentXhtml());
  if (!plan.error.empty()) {
    form_.setStatusBarText(u"Failed (check inserttext2 syntax); more: " + plan.error, statusError | statusBeep);
    return;
  }
  if (plan.insert && view != nullptr) {
    // A document that has no encoding yet is written in UTF-8 from now on.
    if ((entry.flags & entryUtf8CodePage) != 0)
      if (fileinfoclass *document = form_.currentFileInfo()) document->setCodePage(codePageUtf8, false);
    LinePair lines;
    const bool perLine = entry.extra && (!entry.extra->prependEachLine.empty() || !entry.extra->appendEachLine.empty());
    if (perLine) lines = {entry.extra->prependEachLine, entry.extra->appendEachLine};
    editing.insertTextAround(plan.start, plan.end, perLine ? &lines : nullptr, plan.flags);
  }
  if (view) view->setFocus();
}

} // namespace mainwin
