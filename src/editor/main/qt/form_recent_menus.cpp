// The recent files and recent folders menus of the main window and their commands.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"

namespace mainwin {

namespace {

// A string view need not end in a null unit, so its length goes along with the pointer.
QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// Status flag of the lists' clear commands.
constexpr uint32_t statusClearFlags = 4;

} // namespace

// Both lists are stored together, whichever of them changed. Without options to store them in, the
// menu is still rebuilt from the lists in memory.
void FormDocuments::recentListsChanged() {
  if (EditorGlobals *globals = form_.appState(); globals && globals->options) {
    recent_.store(globals->options->stringLists[EditorOptions::recentDocumentsList],
                  globals->options->stringLists[EditorOptions::recentFoldersList]);
  }
  buildRecentFilesMenu();
}

void FormDocuments::addRecentFile(std::u16string_view name, int32_t codePage) {
  recent_.addRecentFile(name, codePage);
  recentListsChanged();
}

void FormDocuments::removeRecentFile(std::u16string_view name) {
  recent_.removeFile(name);
  recentListsChanged();
}

void FormDocuments::buildRecentFilesMenu() {
  // File > Open Recent File, and the Open button's drop-down below its first two items (the recent folders and a
  // separator), which it gets the first time.
  QMenu *dropDown = form_.menu(MenuId::fileOpenDropDown);
  // The empty check keeps the two leading items from being added again at a later rebuild. Their
  // number must match the 2 kept for this menu below.
  if (dropDown != nullptr && dropDown->isEmpty()) {
    QAction *folders = dropDown->addAction(QStringLiteral("Open from Recent Folder"));
    folders->setObjectName(QStringLiteral("FileOpenBtnRecentFolders"));
    folders->setMenu(form_.menu(MenuId::fileRecentFolders));
    dropDown->addSeparator();
  }
  // The number is how many leading actions a rebuild leaves in place. With three recent files the
  // drop-down holds 2 + 3 + a separator + the clear command, 7 actions, and the next rebuild takes
  // the last five away.
  const std::pair<QMenu *, int> menus[] = {{form_.menu(MenuId::fileRecentFiles), 0}, {dropDown, 2}};
  for (const auto &[menu, kept] : menus) {
    if (menu == nullptr) continue;
    while (menu->actions().size() > kept) {
      QAction *old = menu->actions().back();
      menu->removeAction(old);
      // removeAction only detaches the action. Those made by the menu's own addAction and
      // addSeparator have it as their parent and would otherwise pile up in it until it is
      // destroyed.
      if (old->parent() == menu) delete old;
    }
    for (size_t i = 0; i < recent_.files.size(); ++i) {
      const std::u16string &entry = recent_.files[i].name;
      QAction *item = menu->addAction(qtext(RecentLists::menuCaption(entry)));
      item->setStatusTip(QStringLiteral("Open \"%1\".").arg(qtext(entry)));
      // The item remembers its place in the list, not the name, so the menu has to be rebuilt
      // whenever the list changes; recentListsChanged does that.
      QObject::connect(item, &QAction::triggered, menu, [this, i] { openRecentFile(i); });
    }
    if (recent_.files.empty()) continue;
    menu->addSeparator();
    QAction *clear = menu->addAction(QStringLiteral("Clear Recent Files List"));
    clear->setObjectName(kept == 0 ? QStringLiteral("ClearRecentFiles") : QStringLiteral("FileOpenBtnClearRecentFiles"));
    if (kept != 0) clear->setStatusTip(QStringLiteral("Clear all entries in the recent files list."));
    QObject::connect(clear, &QAction::triggered, menu, [this] { clearRecentFiles(); });
  }
}

// Builds one of two menus from the same sorted folders: forSaving picks both the menu and what a
// click does. With no folders the menu stays empty, without a clear command.
void FormDocuments::buildRecentFoldersMenu(bool forSaving) {
  QMenu *menu = form_.menu(forSaving ? MenuId::fileSaveToFolder : MenuId::fileRecentFolders);
  if (menu == nullptr) return;
  menu->clear();
  const std::vector<std::u16string> folders = recent_.sortedFolders();
  for (const std::u16string &folder : folders) {
    QAction *item = menu->addAction(qtext(RecentLists::menuCaption(folder)));
    if (forSaving) {
      item->setStatusTip(QStringLiteral("Save to folder \"%1\".").arg(qtext(folder)));
      // The folder is captured by value because the sorted list is gone once the menu is built.
      // saveToFolder is tested at the click, so it may be set after the building.
      QObject::connect(item, &QAction::triggered, menu, [this, folder] {
        if (saveToFolder) saveToFolder(folder);
      });
    } else {
      item->setStatusTip(QStringLiteral("Open from folder \"%1\".").arg(qtext(folder)));
      QObject::connect(item, &QAction::triggered, menu,
                       [this, folder] { openFilesWithDialog(folder + u"/", {}, -1, 0); });
    }
  }
  if (folders.empty()) return;
  menu->addSeparator();
  QAction *clear = menu->addAction(QStringLiteral("Clear Recent Folders List"));
  clear->setObjectName(QStringLiteral("ClearRecentFolders"));
  clear->setStatusTip(QStringLiteral("Clear all entries in the recent folders list."));
  QObject::connect(clear, &QAction::triggered, menu, [this] { clearRecentFolders(); });
}

void FormDocuments::openRecentFile(size_t index) {
  if (index >= recent_.files.size()) return;
  // A copy, so that the entry stays whole if the opening changes the list.
  const RecentFile file = recent_.files[index];
  // Asks for the keys held at this moment, not those of the last event handled. With Shift the
  // file goes through the dialog with its encoding choice instead of opening at once.
  if ((QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0) {
    openFilesWithDialog({}, file.name, file.codePage, openDialogEncoding | openDialogFromRecent);
    return;
  }
  FileTabRequest request;
  request.hasFileName = true;
  request.fileName = file.name;
  request.codePage = file.codePage;
  request.flags = openFromRecent;
  opener_.AddNewFileTab(request);
}

void FormDocuments::clearRecentFiles() {
  // Clearing gives the status text, which is shown only after the stored lists and the menu have
  // followed.
  const std::u16string status = recent_.clearFiles();
  recentListsChanged();
  form_.setStatusBarText(status, statusClearFlags);
}

void FormDocuments::clearRecentFolders() {
  const std::u16string status = recent_.clearFolders();
  recentListsChanged();
  form_.setStatusBarText(status, statusClearFlags);
}

} // namespace mainwin
