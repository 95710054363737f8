/*
 * Builds and keeps the inserters' tool bars in the main window, with a menu button for each
 * top-level submenu of an inserter's items. Loading, switching and reloading go through the
 * inserters' update calls, which get a context holding the shared visibility bits and this object.
 * The create, show, hide and destroy methods do the widget work and keep bars_ in step. changing_
 * marks showing and hiding done by the code, so that the handler of a bar's toggle action leaves
 * the visibility bits alone.
 */
#include "editor/app/qt/inserter_toolbars.h"

#include <QAction>
#include <QGuiApplication>
#include <QFont>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "base/task_dialog.h"
#include "platform/dialog.h"

namespace {

QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The property of an action that carries its InserterItem.
constexpr const char *itemProperty = "brindleInserterItem";
// The window's item whose icon the first menu of a bar shows.
constexpr const char16_t *viewInsertersAction = u"ViewInserters";

// Null for an action without the property, such as a separator, since an invalid QVariant converts
// to a null pointer.
InserterItem *itemOf(const QAction *action) {
  return static_cast<InserterItem *>(action->property(itemProperty).value<void *>());
}

// Sets the status tips of a menu's entries and submenus from their items' hints, once each menu opens.
void prepareHints(QMenu *menu) {
  for (QAction *action : menu->actions())
    if (InserterItem *item = itemOf(action)) action->setStatusTip(toQString(item->getStatusHint()));
}

} // namespace

// The window is the QObject parent and so deletes this object. visibleInserters stays the caller's
// variable, read and written in place, so it must live as long as this object.
InserterToolbars::InserterToolbars(QMainWindow &window, uint32_t *visibleInserters,
                                   std::function<bool()> configHandleExists, IconOf iconOf)
    : QObject(&window), window_(window), visible_(visibleInserters),
      configHandleExists_(std::move(configHandleExists)), iconOf_(std::move(iconOf)),
      inserters_(makeInserters()) {
  onEntry_ = [this](InserterClass &, InserterItem &) {
    KZTaskDialogMBW(ownerWindow(), u"Inserting an inserter's entry into the document is not built yet.",
                    u"Brindle: Not Built Yet", dialog::MB_ICONINFORMATION, u"Not built yet.", nullptr);
  };
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { applicationActiveChanged(state == Qt::ApplicationActive); });
}

InserterToolbars::~InserterToolbars() = default;

// Made anew for each operation, so configHandleExists_ is asked at that moment; a missing callback
// counts as false.
InserterUpdateContext InserterToolbars::context() {
  return InserterUpdateContext{visible_, configHandleExists_ && configHandleExists_(), this};
}

void InserterToolbars::loadAll(std::u16string_view dataFolder) {
  InserterUpdateContext updates = context();
  loadAllConfigurations(inserters_, inserterloadall::defaultPaths | inserterloadall::show, dataFolder, updates);
}

// Floating bars are windows of their own, so they are hidden while the application is inactive. On
// return a bar is shown only if it was hidden here and its bit is still set: with bits 0x5, a bar
// of kind 0x2 stays hidden.
void InserterToolbars::applicationActiveChanged(bool active) {
  changing_ = true;
  if (!active) {
    for (const auto &[inserter, bar] : bars_)
      if (bar->isFloating() && bar->isVisible()) {
        bar->hide();
        hiddenInactive_.push_back(bar);
      }
  } else {
    for (const auto &[inserter, bar] : bars_)
      if (std::find(hiddenInactive_.begin(), hiddenInactive_.end(), bar) != hiddenInactive_.end() && visible_ &&
          (*visible_ & static_cast<uint32_t>(inserter->kindBit)) != 0)
        bar->show();
    hiddenInactive_.clear();
  }
  changing_ = false;
}

// The bit changes before the update, whose context carries the pointer to it. With bits 0x5,
// showing kind 0x2 gives 0x7 and hiding it again gives 0x5. An unknown kind changes nothing and
// notifies no one.
void InserterToolbars::setVisible(int32_t kindBit, bool visible) {
  if (!visible_) return;
  InserterClass *inserter = InserterClass::findEntryById(&inserters_, kindBit, 1);
  if (!inserter) return;
  if (visible)
    *visible_ |= static_cast<uint32_t>(kindBit);
  else
    *visible_ &= ~static_cast<uint32_t>(kindBit);
  InserterUpdateContext updates = context();
  inserter->update2(inserterupdate::loadAndShow, updates);
  if (onVisibilityChanged) onVisibilityChanged();
}

void InserterToolbars::reload(InserterClass &inserter) {
  InserterUpdateContext updates = context();
  inserter.update2(inserterupdate::destroy, updates);
  inserter.update2(inserterupdate::loadAndShow, updates);
}

QToolBar *InserterToolbars::toolbarOf(const InserterClass &inserter) const {
  auto found = bars_.find(&inserter);
  return found == bars_.end() ? nullptr : found->second;
}

QToolBar *InserterToolbars::toolbarOf(int32_t kindBit) const {
  for (const auto &[inserter, bar] : bars_)
    if (inserter->kindBit == kindBit) return bar;
  return nullptr;
}

// The target may be an action or a tool button. Without a name, a callback or a real icon it keeps
// the icon it has, which createToolbar relies on for its first bold button.
void InserterToolbars::setIcon(QObject *target, int32_t image) const {
  const char16_t *name = inserterIconAction(image);
  if (!name || !iconOf_) return;
  const QIcon icon = iconOf_(name);
  if (icon.isNull()) return;
  if (auto *action = qobject_cast<QAction *>(target)) action->setIcon(icon);
  if (auto *button = qobject_cast<QToolButton *>(target)) button->setIcon(icon);
}

void InserterToolbars::addEntry(QMenu *menu, InserterClass &inserter, const InserterMenuNode &node) {
  QAction *action = menu->addAction(toQString(node.caption));
  action->setProperty(itemProperty, QVariant::fromValue(static_cast<void *>(node.item)));
  setIcon(action, node.image);
  InserterItem *item = node.item;
  // The handler holds the inserter by reference and the item as a raw pointer, so both must
  // outlive the menu. onEntry_ is read at the click, so a handler set later also serves entries
  // made earlier.
  connect(action, &QAction::triggered, this, [this, &inserter, item] {
    if (onEntry_) onEntry_(inserter, *item);
  });
}

void InserterToolbars::fillMenu(QMenu *menu, InserterClass &inserter, const InserterMenuNode &node) {
  // Hints are renewed at each opening, after beforeHints, and for this menu's own actions only; a
  // submenu renews its own through the connection made in the recursion.
  connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
    if (beforeHints) beforeHints();
    prepareHints(menu);
  });
  for (const std::unique_ptr<InserterMenuNode> &child : node.children) {
    switch (child->kind) {
    case InserterMenuNode::Kind::separator: menu->addSeparator(); break;
    case InserterMenuNode::Kind::entry: addEntry(menu, inserter, *child); break;
    case InserterMenuNode::Kind::submenu:
    case InserterMenuNode::Kind::toolbar: {
      QMenu *submenu = menu->addMenu(toQString(child->caption));
      if (child->item)
        submenu->menuAction()->setProperty(itemProperty, QVariant::fromValue(static_cast<void *>(child->item)));
      setIcon(submenu->menuAction(), child->image);
      fillMenu(submenu, inserter, *child);
      break;
    }
    }
  }
}

// The node tree is local and gone after the call; the widgets keep copied texts and raw item
// pointers. An older bar of this inserter must be destroyed first, because bars_ takes the new
// pointer in its place.
bool InserterToolbars::createToolbar(InserterClass &inserter, bool) {
  InserterMenuNode tree;
  tree.kind = InserterMenuNode::Kind::toolbar;
  constructMenu2(&tree, inserter.items.get());

  window_.setUpdatesEnabled(false);
  // The inserters' bars begin a row of their own below the window's bars; from the third one on, a second row.
  if (bars_.empty() || bars_.size() == 2) window_.addToolBarBreak(Qt::TopToolBarArea);
  auto *bar = new QToolBar(toQString(inserter.caption), &window_);
  bar->setObjectName(toQString(inserter.toolbarName));
  bar->setAllowedAreas(Qt::AllToolBarAreas);
  bar->setFloatable(true);
  bar->setMovable(true);
  bar->setFont(QFont());
  bar->setProperty("brindleInserterKind", inserter.kindBit);
  window_.addToolBar(Qt::TopToolBarArea, bar);
  bars_[&inserter] = bar;
  bool first = true;
  for (const std::unique_ptr<InserterMenuNode> &node : tree.children) {
    // Top-level entries and separators get no place on the bar; only submenus become buttons.
    if (node->kind != InserterMenuNode::Kind::submenu) continue;
    auto *button = new QToolButton(bar);
    button->setText(toQString(node->caption));
    button->setObjectName(toQString(inserter.toolbarName) + QLatin1Char('_') + toQString(node->caption));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMinimumWidth(17);
    auto *menu = new QMenu(button);
    menu->setObjectName(button->objectName() + QStringLiteral("_Menu"));
    button->setMenu(menu);
    if (node->item) button->setStatusTip(toQString(node->item->getStatusHint()));
    // Only the first bold node gets the bold font and this icon; setIcon below replaces the icon
    // when the node has an image of its own.
    if (node->bold && first) {
      QFont font = button->font();
      font.setBold(true);
      button->setFont(font);
      if (iconOf_) {
        const QIcon icon = iconOf_(viewInsertersAction);
        if (!icon.isNull()) {
          button->setIcon(icon);
          button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
      }
      first = false;
    }
    setIcon(button, node->image);
    fillMenu(menu, inserter, *node);
    bar->addWidget(button);
  }
  // Hiding the bar from the window's tool-bar menu turns the inserter off.
  connect(bar->toggleViewAction(), &QAction::triggered, this, [this, kind = inserter.kindBit](bool checked) {
    if (!changing_) setVisible(kind, checked);
  });
  window_.setUpdatesEnabled(true);
  // The bar's place comes from the window's tool-bar layout, which QMainWindow keeps by the bar's object name.
  return true;
}

// Does nothing when the inserter has no bar.
void InserterToolbars::showToolbar(InserterClass &inserter) {
  if (QToolBar *bar = toolbarOf(inserter)) {
    changing_ = true;
    bar->show();
    changing_ = false;
  }
}

void InserterToolbars::hideToolbar(InserterClass &inserter) {
  if (QToolBar *bar = toolbarOf(inserter)) {
    changing_ = true;
    bar->hide();
    changing_ = false;
  }
}

// The bar leaves hiddenInactive_ before it is deleted, so no dangling pointer remains for the next
// activation, and the map entry goes last because found is still read. Deleting the bar also
// deletes its buttons and their menus.
void InserterToolbars::destroyToolbar(InserterClass &inserter) {
  auto found = bars_.find(&inserter);
  if (found == bars_.end()) return;
  hiddenInactive_.erase(std::remove(hiddenInactive_.begin(), hiddenInactive_.end(), found->second),
                        hiddenInactive_.end());
  window_.removeToolBar(found->second);
  delete found->second;
  bars_.erase(found);
}

void InserterToolbars::updateMenus() {
  if (onVisibilityChanged) onVisibilityChanged();
}

const void *InserterToolbars::ownerWindow() const { return &window_; }
