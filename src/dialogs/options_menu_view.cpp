/*
 * Turns the options menu's item rows into a popup menu with a submenu for the export choices. Rows
 * with a bit become checkable actions that toggle the working configuration copy, and the other
 * actions call run. The submenu's ticks are read from that copy each time it opens.
 */
#include "dialogs/options_menu_view.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <utility>

#include "engine/api/config_class.h"

namespace optionsview {
namespace {

using optionsmenu::Item;
using optionsmenu::ItemRow;

QString qtext(const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); }

QAction *addItem(QMenu &menu, const ItemRow &row) {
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

} // namespace

QMenu *buildOptionsMenu(QWidget *parent, std::function<ConfigClass *()> working,
                        std::function<void(optionsmenu::Item)> run) {
  auto *menu = new QMenu(parent);
  menu->setObjectName("ValOptionsPopupMenu");
  menu->setToolTipsVisible(true);
  QMenu *submenu = nullptr;
  for (const ItemRow &row : optionsmenu::items()) {
    // This row makes the submenu itself, so it must come before the rows marked inSubmenu; one
    // that came earlier would land in the main menu.
    if (row.item == Item::exportChoices) {
      if (row.separatorBefore) menu->addSeparator();
      submenu = menu->addMenu(qtext(row.caption));
      submenu->setObjectName(QString::fromLatin1(row.name));
      submenu->setToolTipsVisible(true);
      submenu->menuAction()->setObjectName(QString::fromLatin1(row.name) + "Item");
      continue;
    }
    QMenu &into = row.inSubmenu && submenu ? *submenu : *menu;
    QAction *action = addItem(into, row);
    const Item item = row.item;
    if (row.bit) {
      // working is called at each click and not once here, so the toggle reaches the copy that is
      // current then; on null nothing is toggled.
      QObject::connect(action, &QAction::triggered, menu, [working, item] {
        if (ConfigClass *copy = working()) optionsmenu::toggle(*copy, item);
      });
    } else {
      QObject::connect(action, &QAction::triggered, menu, [run, item] {
        if (run) run(item);
      });
    }
  }
  if (submenu) {
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [submenu, working] {
      const ConfigClass *copy = working();
      if (!copy) return;
      for (const ItemRow &row : optionsmenu::items()) {
        if (!row.bit) continue;
        // The actions are found again by row name, so the name of each bit row has to be unique
        // within the submenu.
        if (QAction *action = submenu->findChild<QAction *>(QString::fromLatin1(row.name))) {
          action->setChecked(optionsmenu::isChecked(*copy, row.item));
          action->setEnabled(optionsmenu::isEnabled(*copy, row.item));
        }
      }
    });
  }
  return menu;
}

} // namespace optionsview
