#pragma once
// The inserters' tool bars in a main window: one QToolBar per inserter (named by its tool bar name, captioned by its
// caption, in the top tool-bar area below the window's own bars), a QToolButton with a QMenu per top-level menu,
// nested QMenus for submenus, a QAction per entry carrying its item. The bars are the window's tool bars, so they
// move, float and dock with its tool-bar layout (QMainWindow::saveState keeps them by object name).
//
// Hints: when a menu opens, the status tips of its entries (and of its submenus that carry a hint) are set from
// InserterItem::getStatusHint, so the window's status bar shows the hint of the highlighted entry.
// The visible-inserters option word decides which bars show; hiding a bar through the window clears its bit.
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "editor/app/state/focus_line_timers.h"
#include "editor/app/state/inserter_items.h"

class QIcon;
class QMainWindow;
class QMenu;
class QToolBar;

class InserterToolbars : public QObject, public InserterToolbarHost {
public:
  // An entry was chosen.
  using EntryHandler = std::function<void(InserterClass &inserter, InserterItem &item)>;
  // The icon of the window's action of that name (null or missing: none).
  using IconOf = std::function<QIcon(const char16_t *actionName)>;

  // visibleInserters is the option word that tells which bars show; configHandleExists whether failures are reported.
  InserterToolbars(QMainWindow &window, uint32_t *visibleInserters, std::function<bool()> configHandleExists,
                   IconOf iconOf);
  ~InserterToolbars() override;

  std::vector<std::unique_ptr<InserterClass>> &inserters() { return inserters_; }
  // Sets default paths where none is set, then loads and shows the inserters that are visible.
  void loadAll(std::u16string_view dataFolder);
  // Turns an inserter on or off (its bit in the option word), showing or hiding its bar.
  void setVisible(int32_t kindBit, bool visible);
  // Rereads an inserter's file and rebuilds its bar.
  void reload(InserterClass &inserter);
  // The handler of chosen entries; the first one says in a box that inserting is not built yet.
  void setEntryHandler(EntryHandler handler) { onEntry_ = std::move(handler); }
  const EntryHandler &entryHandler() const { return onEntry_; }
  QToolBar *toolbarOf(const InserterClass &inserter) const;
  QToolBar *toolbarOf(int32_t kindBit) const;
  InserterUpdateContext context();
  // The application became active or inactive: a floating bar hides while it is inactive and shows again (when its
  // inserter is still on) once it is active; docked bars stay, as part of the window.
  void applicationActiveChanged(bool active);

  // --- InserterToolbarHost ------------------------------------------------------------------------------------------
  bool createToolbar(InserterClass &inserter, bool restorePositions) override;
  void showToolbar(InserterClass &inserter) override;
  void hideToolbar(InserterClass &inserter) override;
  void destroyToolbar(InserterClass &inserter) override;
  void updateMenus() override;
  const void *ownerWindow() const override;

  // Called after the visible bits changed (the View menu's check marks follow).
  std::function<void()> onVisibilityChanged;
  // Called before a menu's hints are prepared: the engine's CSS reference answers once a configuration exists.
  std::function<void()> beforeHints;

private:
  void fillMenu(QMenu *menu, InserterClass &inserter, const InserterMenuNode &node);
  void addEntry(QMenu *menu, InserterClass &inserter, const InserterMenuNode &node);
  void setIcon(QObject *target, int32_t image) const;

  QMainWindow &window_;
  uint32_t *visible_;
  std::function<bool()> configHandleExists_;
  IconOf iconOf_;
  EntryHandler onEntry_;
  std::vector<std::unique_ptr<InserterClass>> inserters_;
  std::map<const InserterClass *, QToolBar *> bars_;
  bool changing_ = false; // the bars are shown or hidden by the code, not by the user
  std::vector<QToolBar *> hiddenInactive_; // floating bars hidden while the application is inactive
};
