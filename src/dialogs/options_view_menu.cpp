// The Options button's menu of the engine options window over the menu's page set (engine/dialogs/options_menu.h):
// the items in order with their captions, component names (as object names) and hints (tool tips shown in the menu
// and status tips); "Export Options" sets its check marks and the state of "Auto Load Config File" each time it
// opens. A choice runs in the model, which asks for files through the window's file dialog.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include "dialogs/options_form.h"
#include "engine/dialogs/options_menu.h"
#include "engine/dialogs/options_window.h"
#include "ui/qt/file_dialogs.h"

namespace {

using optionsdialog::MenuItem;
using optionsdialog::MenuItemRow;
using optionsdialog::OptionsMenuCalls;

QString qtext(const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); }

QAction *addItem(QMenu &menu, const MenuItemRow &row) {
  if (row.separatorBefore) menu.addSeparator();
  QAction *action = menu.addAction(qtext(row.caption));
  action->setObjectName(QString::fromLatin1(row.name));
  if (row.hint) {
    action->setToolTip(qtext(row.hint));
    action->setStatusTip(qtext(row.hint));
  }
  if (row.bit) action->setCheckable(true);
  return action;
}

void buildOptionsMenu(TValOptionsForm &form) {
  auto *calls = static_cast<OptionsMenuCalls *>(form.model().pageSet(optionsdialog::optionsMenuPageSet));
  QPushButton *button = form.optionsButton();
  if (!calls || !button) return;
  auto *menu = new QMenu(&form);
  menu->setObjectName(QStringLiteral("ValOptionsPopupMenu"));
  menu->setToolTipsVisible(true);
  QMenu *submenu = nullptr;
  const optionsdialog::FileChooser chooser = [&form](const ui::FileDialogSetup &setup, std::u16string &path) {
    return ui::runFileDialog(&form, setup, path);
  };
  for (const MenuItemRow &row : optionsdialog::optionsMenuItems) {
    if (row.item == MenuItem::exportChoices) {
      submenu = menu->addMenu(qtext(row.caption));
      submenu->setObjectName(QString::fromLatin1(row.name));
      submenu->setToolTipsVisible(true);
      continue;
    }
    QAction *action = addItem(row.inSubmenu && submenu ? *submenu : *menu, row);
    const MenuItem item = row.item;
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, calls, chooser, item] { calls->choose(item, form, chooser); });
  }
  if (submenu) {
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [submenu, calls] {
      for (const MenuItemRow &row : optionsdialog::optionsMenuItems) {
        if (!row.inSubmenu) continue;
        if (QAction *action = submenu->findChild<QAction *>(QString::fromLatin1(row.name))) {
          action->setChecked(calls->checked(row.item));
          action->setEnabled(calls->enabled(row.item));
        }
      }
    });
  }
  // The menu opens at the button's bottom-left corner.
  QObject::connect(button, &QPushButton::clicked, menu,
                   [menu, button] { menu->popup(button->mapToGlobal(button->rect().bottomLeft())); });
}

} // namespace

void registerOptionsMenuViews(OptionsViewRegistry &registry) { registry.addFrameHook(buildOptionsMenu); }
