// The Tools menu: the engine's document tools, the HTML Tidy profiles, the outside editor and the external viewer.
#include "editor/main/qt/form_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "base/task_dialog.h"
#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
#include "editor/app/fileinfoclass.h"
#include "editor/app/main_window_services.h"
#include "editor/app/validate_document.h"
#include "editor/main/command_table.h"
#include "editor/main/document_commands.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "platform/process.h"
#include "platform/shell_open.h"
#include "platform/system_info.h"

namespace mainwin {

namespace {

// Engine values of the HTML Tidy profiles.
constexpr int32_t tidyCurrentProfile = 7092; // configuration string
constexpr int32_t tidyProfileName = 11002;   // indexed configuration string
constexpr int32_t tidyProfileHint = 11003;
constexpr int32_t reloadTidyProfiles = 0x200000; // QNBHTMLConfiguration flag

// The tool job types of the menu.
constexpr std::pair<CommandId, int32_t> toolJobs[] = {
    {cmd::toolsLowercase, 1}, {cmd::toolsUppercase, 2}, {cmd::toolsStrip, 3},  {cmd::toolsTemplate, 4},
    {cmd::toolsQuote, 11},    {cmd::toolsTidy, 12},     {cmd::toolsTidyQuick, 13},
};

// The programs the outside editor may be, looked for on the search path.
constexpr const char16_t *outsideEditors[] = {u"uedit64", u"uestudio", u"uex"};

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

int64_t configHandle() {
  EditorGlobals *globals = editorGlobals();
  return globals ? globals->vol.getConfigHandle() : -1;
}

} // namespace

FormTools::FormTools(TBRDQEForm &form) : QObject(&form), form_(form) {
  for (const auto &[id, job] : toolJobs) form.setHandler(id, [this, job = job] { runTool(job); });
  form.setHandler(cmd::toolsConvert, [] { showNotBuiltBox(u"Convert Text File Format"); });
  form.setHandler(cmd::editWithUltraEdit, [this] { editWithOutsideEditor(); });
  form.setHandler(cmd::viewExternal, [this] { viewExternal(); });
  if (QMenu *profiles = form.menu(MenuId::toolsTidyProfiles))
    connect(profiles, &QMenu::aboutToShow, this, [this] { buildProfiles(); });
}

int32_t FormTools::runTool(int32_t jobType) {
  if (!form_.model().ready || form_.model().shuttingDown) return -5;
  QPlainTextEdit *view = form_.currentEditView();
  const QString before = view ? view->toPlainText() : QString();
  const int32_t result = runToolOnDocument(form_.windowToken(), jobType, toolflags::replaceText);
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

void FormTools::buildProfiles() {
  QMenu *menu = form_.menu(MenuId::toolsTidyProfiles);
  const EngineApi &api = editorEngine();
  const int64_t handle = configHandle();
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
    menu->clear();
    auto *group = new QActionGroup(menu);
    for (size_t i = 0; i < names.size(); ++i) {
      QAction *item = menu->addAction(qtext(names[i]));
      item->setCheckable(true);
      group->addAction(item);
      const char16_t *hint = api.QNBGetString2W(handle, tidyProfileHint, static_cast<int64_t>(i));
      item->setStatusTip(QStringLiteral("Profile hint: ") +
                         (hint && *hint ? qtext(hint) : QStringLiteral("(not available)")));
      connect(item, &QAction::triggered, this, [name = names[i]] {
        const EngineApi &engine = editorEngine();
        if (engine.QNBSetStringW && configHandle() >= 0) engine.QNBSetStringW(configHandle(), tidyCurrentProfile, name.c_str());
      });
    }
    menu->addSeparator();
    QAction *reload = menu->addAction(QStringLiteral("Reload Profiles"));
    reload->setObjectName("ToolsTidyReloadProfiles");
    reload->setStatusTip(QStringLiteral("Reload the Pretty Print/Fix HTML Tool profiles."));
    connect(reload, &QAction::triggered, this, [this] {
      const EngineApi &engine = editorEngine();
      if (engine.QNBHTMLConfiguration && configHandle() >= 0)
        engine.QNBHTMLConfiguration(form_.windowToken(), configHandle(), reloadTidyProfiles);
      profiles_.clear(); // the next opening rebuilds the items
    });
  }
  for (QAction *item : menu->actions()) {
    if (item->isCheckable()) item->setChecked(item->text() == qtext(chosen));
  }
}

std::u16string FormTools::outsideEditor() const {
  EditorGlobals *globals = editorGlobals();
  if (globals && globals->viewSettings && !globals->viewSettings->ultraEditPath.isEmpty())
    return std::u16string(globals->viewSettings->ultraEditPath.view());
  for (const char16_t *name : outsideEditors) {
    const std::u16string found = sysinfo::findProgram(name);
    if (!found.empty()) return found;
  }
  return {};
}

bool FormTools::askSaveBeforeUse(fileinfoclass *document, std::u16string_view reason) {
  if (!document->file.path.empty() && !document->isModified()) return true;
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Save Document Now?";
  request.mainInstruction = u"Save document now?";
  std::u16string name;
  document->getNameString(name, namestring::fullName);
  request.content = name + u" must be saved" + std::u16string(reason) + u".\n\nDo you want to save this document now?";
  request.footer = u"Automatic saving can be enabled in the Editor Options so that this question is not asked.";
  request.icon = dialog::TaskIcon::question;
  request.customButtons = {u"&Save", u"Do&n't Save"};
  request.defaultButton = dialog::firstCustomButton;
  dialog::TaskDialogAnswer answer;
  if (!dialog::taskDialog(request, answer) || answer.button != dialog::firstCustomButton) return false;
  form_.runCommand(cmd::fileSave);
  return !document->file.path.empty() && !document->isModified();
}

void FormTools::editWithOutsideEditor() {
  if (!form_.model().ready) return;
  const std::u16string program = outsideEditor();
  if (program.empty()) {
    form_.messageBox(u"This feature requires UltraEdit or UEStudio. Neither were found on this system.",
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
  if (document == nullptr || !askSaveBeforeUse(document, u" before viewing")) return;
  const std::u16string &path = document->file.path;
  const size_t slash = path.rfind(u'/');
  if (path.find(u'.', slash == std::u16string::npos ? 0 : slash) == std::u16string::npos) {
    form_.messageBox(u"This file must have a file extension before the system knows how to view it with an external "
                     u"viewer.",
                     u"Brindle: File Extension Required", boxInformation, u"A file extension is required.", nullptr);
    return;
  }
  if (shellopen::openDocument(path) != shellopen::Outcome::opened)
    form_.setStatusBarText(u"The document could not be opened with the system's viewer.", statusError);
}

} // namespace mainwin
