// The main window's inserters: their tool bars and the View menu's Inserters submenu, one checkable item per
// inserter bound to its bit of the visible-inserters option word.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/qt/inserter_toolbars.h"
#include "editor/main/qt/form_tools.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/main_form_editing.h"

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

void TBRDQEForm::buildInserters() {
  EditorGlobals *globals = appState_;
  if (!globals || !globals->options || inserterBars_) return;
  uint32_t *visible = &globals->options->textInserterFlags;
  inserterBars_ = new InserterToolbars(
      *this, visible, [this] { return appState_ && appState_->vol.configHandle >= 0; },
      [this](const char16_t *name) {
        QAction *item = action(qtext(name));
        return item ? item->icon() : QIcon();
      });

  QMenu *view = menu(mainwin::MenuId::view);
  QMenu *submenu = view ? view->addMenu(QStringLiteral("Inserters")) : nullptr;
  // Each inserter's item by its kind bit, whose check mark follows the bit.
  auto shownItems = std::make_shared<std::vector<std::pair<int32_t, QAction *>>>();
  if (submenu) {
    submenu->setObjectName(QStringLiteral("ViewInsertersMenu"));
    submenu->menuAction()->setObjectName(QStringLiteral("ViewInserters"));
    for (const std::unique_ptr<InserterClass> &inserter : inserterBars_->inserters()) {
      const int32_t kind = inserter->kindBit;
      QAction *item = addDataCommand(
          submenu, QStringLiteral("ViewInserters") + qtext(inserter->name), qtext(inserter->caption), QKeySequence(),
          [this, kind] {
            const uint32_t *word = &appState_->options->textInserterFlags;
            inserterBars_->setVisible(kind, (*word & static_cast<uint32_t>(kind)) == 0);
          });
      item->setCheckable(true);
      shownItems->emplace_back(kind, item);
    }
    // "All" and "None": every inserter shown or hidden.
    submenu->addSeparator();
    const std::pair<const char *, bool> every[] = {{"All", true}, {"None", false}};
    for (const auto &[caption, shown] : every) {
      addDataCommand(submenu, QStringLiteral("ViewInserters") + caption, QString::fromLatin1(caption), QKeySequence(),
                     [this, shown = shown] {
                       for (const std::unique_ptr<InserterClass> &inserter : inserterBars_->inserters())
                         inserterBars_->setVisible(inserter->kindBit, shown);
                       if (currentEditView_) currentEditView_->setFocus();
                     });
    }
  }
  auto followBits = [visible, shownItems] {
    for (const auto &[kind, item] : *shownItems) item->setChecked((*visible & static_cast<uint32_t>(kind)) != 0);
  };
  // An entry's own commands: open the inserter's file in a tab, or reread it (once the menu that ran the entry has
  // closed, since the reload frees the bar); an entry that closes its inserter; every other entry, whatever other
  // command number its file gives it, runs its program and inserts its text (form_tools.h).
  // Every chosen entry becomes what F4 repeats (F4's own re-run comes through here as well).
  inserterBars_->setEntryHandler([this](InserterClass &inserter, InserterItem &item) {
    if (editing_) editing_->model().rememberInserterItem(inserterItemKey(inserter, item));
    if (item.command == insertercommand::openFile) {
      openFile(qtext(inserter.configurationFile));
    } else if (item.command == insertercommand::reload) {
      // The reload frees the entries, the remembered one among them.
      if (editing_) editing_->model().forgetInserterItem();
      QTimer::singleShot(0, inserterBars_, [this, &inserter] { inserterBars_->reload(inserter); });
    } else if ((item.flags & inserterflag::closesToolbar) != 0) {
      if (tools_) tools_->runInserterProgram(item);
      inserterBars_->setVisible(inserter.kindBit, false);
    } else if (tools_) {
      tools_->insertInserterEntry(item);
    }
  });
  inserterBars_->onVisibilityChanged = followBits;
  inserterBars_->beforeHints = [] { editorConfigHandle(); };
  takeConfigurationFiles(inserterBars_->inserters(), globals->inserterFiles);
  inserterBars_->loadAll(globals->config.dataFolder.view());
  followBits();
}
