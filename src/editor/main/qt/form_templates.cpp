// The new-document templates menu of the main window and its commands.
#include <QAction>
#include <QMenu>

#include <functional>

#include "editor/app/state/editor_globals.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"

namespace mainwin {

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

struct TemplateFolders {
  std::u16string user, program;
};

TemplateFolders templateFolders(const EditorGlobals *globals) {
  TemplateFolders folders;
  if (globals) {
    folders.user = globals->vol.userTemplatesFolder.view();
    folders.program = globals->vol.installTemplatesFolder.view();
  }
  return folders;
}

bool templatesBuilt(const EditorGlobals *globals) {
  return globals && globals->vol.hasState(volatileclass::stateTemplatesMenuBuilt);
}

void setTemplatesBuilt(EditorGlobals *globals, bool built) {
  if (globals) globals->vol.setState(volatileclass::stateTemplatesMenuBuilt, built);
}

} // namespace

void FormDocuments::buildTemplateMenu() {
  auto *menu = form_.menu(MenuId::fileTemplates);
  if (menu == nullptr || tabs_.closing || (templatesBuilt(form_.appState()) && !menu->isEmpty())) return;
  menu->clear();
  const TemplateFolders folders = templateFolders(form_.appState());
  std::function<void(QMenu *, const std::vector<TemplateMenuItem> &)> fill;
  fill = [&](QMenu *into, const std::vector<TemplateMenuItem> &items) {
    for (const TemplateMenuItem &item : items) {
      switch (item.kind) {
        case TemplateMenuItem::separator: into->addSeparator(); break;
        case TemplateMenuItem::blank: {
          QAction *blank = into->addAction(qtext(item.caption));
          blank->setStatusTip(QStringLiteral("Create a new blank document."));
          QObject::connect(blank, &QAction::triggered, into, [this] { newDocument(-1, 0); });
          break;
        }
        case TemplateMenuItem::templateFile: {
          QAction *entry = into->addAction(qtext(item.caption));
          entry->setStatusTip(qtext(templateHint(item)));
          QObject::connect(entry, &QAction::triggered, into, [this, item] { openTemplate(item); });
          break;
        }
        case TemplateMenuItem::moreMenu: fill(into->addMenu(qtext(item.caption)), item.items); break;
        case TemplateMenuItem::refresh:
        case TemplateMenuItem::quickHelp: {
          const bool refresh = item.kind == TemplateMenuItem::refresh;
          QAction *command = into->addAction(qtext(item.caption));
          command->setObjectName(refresh ? QStringLiteral("TemplatesRefresh") : QStringLiteral("TemplatesQuickHelp"));
          command->setStatusTip(refresh
                                    ? QStringLiteral("Refresh new document templates to update for newly added templates.")
                                    : QStringLiteral("Help about editing and adding new document templates."));
          QObject::connect(command, &QAction::triggered, into, [this, refresh] {
            if (refresh) {
              refreshTemplates();
            } else {
              showTemplateHelp();
            }
          });
          break;
        }
      }
    }
  };
  fill(menu, mainwin::buildTemplateMenu(folders.user, folders.program));
  setTemplatesBuilt(form_.appState(), true);
}

void FormDocuments::openTemplate(const TemplateMenuItem &item) {
  if (templateAdvisesHtml5(item.caption)) {
    form_.showTip(html5Advice, &form_.model().options().tipFlags, tipHtml5Advice);
  }
  const TemplateFolders folders = templateFolders(form_.appState());
  FileTabRequest request;
  templateRequest(item, folders.user, folders.program, request);
  opener_.AddNewFileTab(request);
}

void FormDocuments::refreshTemplates() {
  setTemplatesBuilt(form_.appState(), false);
  if (auto *menu = form_.menu(MenuId::fileTemplates)) menu->clear();
  buildTemplateMenu();
  form_.model().status().messageBox(u"New document templates refreshed.", u"", boxNoDialog, u"Templates refreshed.");
}

void FormDocuments::showTemplateHelp() {
  const TemplateFolders folders = templateFolders(form_.appState());
  form_.model().status().messageBox(
      templateHelpText(folders.user, folders.program), u"Brindle: New Document Template Help",
      boxInformation | boxNoStatusCopy, u"Information about adding and editing templates.",
      u"If a new template is added, then Brindle must be restarted or the Refresh menu option chosen so that the new "
      u"template becomes available.");
}

} // namespace mainwin
