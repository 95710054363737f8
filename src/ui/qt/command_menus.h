#pragma once
// A window's menus, popups and buttons made from its command table (ui/command_table.h), and the handlers of its
// commands by id. The rows of the bar become the menu bar's menus, a submenu row in the menu "none" a popup of the
// window, every command row an action in its menu (object name, caption, shortcut in its context, check mark, hint)
// that runs the command's handler; tool bar buttons are more items of the command they name, with the drop-down
// their row gives, push buttons run it.
// A command's rule enables all its items; a submenu's rule its menu. A submenu that opens a menu made already shows
// the same actions (a popup repeating a submenu of the menu bar).
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/command_table.h"

namespace ui {

QKeySequence::StandardKey standardKeySequence(StandardKey key);
QString latin1Text(std::string_view text);
QString utf16Text(std::u16string_view text);

// A button's hint, as its tool tip and its status bar text; none when empty.
inline void showHint(QAction *item, std::u16string_view hint) {
  if (hint.empty()) return;
  item->setToolTip(utf16Text(hint));
  item->setStatusTip(utf16Text(hint));
}

// Adds the buttons of rows to their tool bars, barOf(row.bar), with a separator before a button of another group than
// the button before it in its bar. Each button is an item with its row's object name and caption (owned by itemOwner,
// else by its bar), handed to made(row, item); a row's drop-down, dropDownOf(row), is then attached to what the row
// says holds it, and the arrow beside the button opens it while a click runs the command.
template <class Button, class BarOf, class DropDownOf, class Made>
void buildToolButtons(std::span<const Button> rows, QObject *itemOwner, BarOf barOf, DropDownOf dropDownOf,
                      Made made) {
  std::map<QToolBar *, uint8_t> groups; // the group of each bar's last button
  for (const Button &row : rows) {
    QToolBar *bar = barOf(row.bar);
    const auto last = groups.find(bar);
    if (last != groups.end() && last->second != row.group) bar->addSeparator();
    groups[bar] = row.group;
    auto *item = new QAction(utf16Text(row.caption), itemOwner != nullptr ? itemOwner : bar);
    item->setObjectName(latin1Text(row.objectName));
    bar->addAction(item);
    made(row, item);
    if (!row.hasDropDown()) continue;
    QMenu *dropDown = dropDownOf(row);
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(item));
    if (dropDown == nullptr) continue;
    if (row.dropDownHolder == DropDownHolder::item) item->setMenu(dropDown);
    else if (button != nullptr) button->setMenu(dropDown);
    if (button != nullptr) button->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

template <class Row> class CommandMenus {
public:
  using Id = typename Row::Id;
  using Menu = typename Row::Menu;
  using Context = typename Row::Context;

  // Builds the menus of rows over owner (the menu bar may be null for a window of popups only). windowKeys: every
  // item is also an action of the owner, so that its key works wherever the focus is in the window.
  void build(QWidget *owner, QMenuBar *bar, std::span<const Row> rows, bool windowKeys) {
    owner_ = owner;
    rows_ = rows;
    windowKeys_ = windowKeys;
    for (const Row &row : rows) {
      if (!row.isSubmenu() || (row.menu != Menu::bar && row.menu != Menu{})) continue;
      QMenu *top = row.menu == Menu::bar ? bar->addMenu(utf16Text(row.caption)) : new QMenu(owner);
      top->setObjectName(latin1Text(row.objectName));
      submenus_.emplace_back(&row, top);
      menus_[row.opens] = top;
      fill(top, row.opens);
    }
  }

  // The handler a command's items run; a command without one does nothing (the window's test finds it).
  void setHandler(Id id, std::function<void()> handler) { handlers_[std::string(id.name)] = std::move(handler); }
  bool hasHandler(Id id) const {
    const auto found = handlers_.find(id.name);
    return found != handlers_.end() && found->second;
  }
  void run(Id id) const {
    const auto found = handlers_.find(id.name);
    if (found != handlers_.end() && found->second) found->second();
  }

  // A further item of a command (a tool bar button): it runs the command and takes its rule.
  void addItem(Id id, QAction *item) {
    QObject::connect(item, &QAction::triggered, owner_, [this, id] { run(id); });
    items_[std::string(id.name)].push_back(item);
  }
  // The buttons of rows on bar: items of the commands they name, with their hints, their drop-downs the menus and
  // popups of the table.
  template <class Button> void addToolButtons(QToolBar *bar, std::span<const Button> rows) {
    buildToolButtons(
        rows, nullptr, [bar](auto) { return bar; }, [this](const Button &row) { return menu(row.dropDown); },
        [this](const Button &row, QAction *item) {
          showHint(item, buttonHint(rows_, row));
          addItem(row.command, item);
        });
  }
  // A push button that runs the command and takes its rule.
  void addButton(Id id, QAbstractButton *button) {
    QObject::connect(button, &QAbstractButton::clicked, owner_, [this, id] { run(id); });
    buttons_.emplace_back(std::string(id.name), button);
  }
  // The command's own item (its menu item, else its first button); null when it has none.
  QAction *action(Id id) const {
    const auto found = items_.find(id.name);
    return found != items_.end() && !found->second.empty() ? found->second.front() : nullptr;
  }
  QMenu *menu(Menu id) const {
    const auto found = menus_.find(id);
    return found != menus_.end() ? found->second : nullptr;
  }

  // Enables each command's items and each submenu by its rule.
  void applyRules(const Context &context) const {
    for (const Row &row : rows_) {
      if (row.enabled == nullptr || row.isSubmenu()) continue;
      const auto found = items_.find(row.id.name);
      if (found == items_.end()) continue;
      const bool enabled = row.enabled(context);
      for (QAction *item : found->second) item->setEnabled(enabled);
    }
    for (const auto &[name, button] : buttons_) {
      const Row *row = findCommandRow(rows_, name);
      if (row != nullptr && row->enabled != nullptr) button->setEnabled(row->enabled(context));
    }
    for (const auto &[row, submenu] : submenus_)
      if (row->enabled != nullptr) submenu->setEnabled(row->enabled(context));
  }

private:
  void fill(QMenu *into, Menu id) {
    bool first = true;
    uint8_t group = 0;
    for (const Row &row : rows_) {
      if (row.menu != id) continue;
      if (!first && row.group != group) into->addSeparator();
      first = false;
      group = row.group;
      if (!row.isSubmenu()) {
        into->addAction(commandAction(into, row));
        continue;
      }
      QMenu *sub = into->addMenu(utf16Text(row.caption));
      sub->setObjectName(latin1Text(row.objectName));
      submenus_.emplace_back(&row, sub);
      const auto made = menus_.find(row.opens);
      if (made != menus_.end()) {
        sub->addActions(made->second->actions());
        continue;
      }
      menus_[row.opens] = sub;
      fill(sub, row.opens);
    }
  }

  QAction *commandAction(QMenu *menu, const Row &row) {
    auto *item = new QAction(utf16Text(row.caption), menu);
    item->setObjectName(latin1Text(row.itemName()));
    if (row.standardKey != StandardKey::none)
      item->setShortcut(QKeySequence(standardKeySequence(row.standardKey)));
    else if (!row.keys.empty())
      item->setShortcut(QKeySequence::fromString(latin1Text(row.keys), QKeySequence::PortableText));
    if (row.shortcutContext == ShortcutContext::menu) item->setShortcutContext(Qt::WidgetShortcut);
    item->setCheckable(row.isCheckable());
    if (!row.statusTip.empty()) item->setStatusTip(utf16Text(row.statusTip));
    if (windowKeys_) owner_->addAction(item);
    addItem(row.id, item);
    // The command's own item first, its other items after it.
    std::vector<QAction *> &items = items_[std::string(row.id.name)];
    if (!row.isOtherItem() && items.size() > 1) {
      items.pop_back();
      items.insert(items.begin(), item);
    }
    return item;
  }

  QWidget *owner_ = nullptr;
  std::span<const Row> rows_;
  bool windowKeys_ = false;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, std::vector<QAction *>, std::less<>> items_;
  std::map<Menu, QMenu *> menus_;
  std::vector<std::pair<const Row *, QMenu *>> submenus_;
  std::vector<std::pair<std::string, QAbstractButton *>> buttons_;
};

} // namespace ui
