/*
 * Connects the editing model to the window's two edit views, its menus and its handlers. A menu
 * item or shortcut runs a handler, which calls the model; the model calls back through the host
 * methods at the end for the views, dialogs, status bar and layout. Keystrokes take a second path:
 * hooks on each view ask the model before a command and tell it afterwards. The model sees a view
 * only through a control made for the document that view shows at the moment. The window's model,
 * menus and results window must exist before the constructor runs, because it uses all three.
 */
#include "editor/main/qt/main_form_editing.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>

#include <stdexcept>

#include "editor/app/state/editing_queries.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/focus_line_timers.h"
#include "editor/app/state/inserter_items.h"
#include "editor/app/qt/inserter_toolbars.h"
#include "editor/main/document_commands.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "editor/main/qt/source_edit_view.h"
#include "ui/qt/text_controls.h"
#include "ui/qt/tip_view.h"

namespace {

// The length is passed explicitly because a string view need not end in a null character.
QString qtext(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of a command's items.
QString qname(mainwin::CommandId id) {
  return QString::fromLatin1(id.name.data(), static_cast<qsizetype>(id.name.size()));
}

// The window's actions are named after their commands without the handlers' "Click".
QString commandName(std::string_view handler) {
  // The suffix is five characters long: "FooClick" becomes "Foo", and a name without the suffix
  // passes unchanged. This undoes what setItem appends.
  if (handler.ends_with("Click")) handler.remove_suffix(5);
  return QString::fromLatin1(handler.data(), static_cast<qsizetype>(handler.size()));
}

} // namespace

// The menus are filled first, then both views are hooked and made each other's split partner. The
// last step hands the stored message-line state to everything that keeps a copy of it, so that
// they start out equal.
MainFormEditing::MainFormEditing(TBRDQEForm &form, SourceEditView *edit1, SourceEditView *edit2)
    : form_(form), edit1_(edit1), edit2_(edit2), model_(*this, form.model().options()) {
  buildMenus();
  bindHooks(edit1_);
  bindHooks(edit2_);
  edit1_->setSplitPartner(edit2_);
  edit2_->setSplitPartner(edit1_);
  renewMessageLines(mainwin::messageLinesActive(form.model().options(), false));
}

MainFormEditing::~MainFormEditing() = default;

// Routes one view's commands and caret moves to the model. The lambdas keep a plain pointer to
// this object, so it has to exist for as long as the view can still send commands.
void MainFormEditing::bindHooks(SourceEditView *view) {
  view->beforeCommand = [this, view](mainwin::ViewCommand &command, bool shift) {
    // The control is fetched on each call rather than captured, since the view may show another
    // document by then. The command is a reference to the view's own variable.
    return model_.beforeCommand(control(view), command, shift);
  };
  view->afterCommand = [this, view](mainwin::ViewCommand command, char16_t ch) {
    model_.afterCommand(control(view), command, ch);
  };
  // The caret also moves while the window is being built or closed; the last argument is true only
  // between those two phases.
  QObject::connect(view, &QPlainTextEdit::cursorPositionChanged, view, [this, view] {
    model_.statusChanged(control(view), true, false, form_.model().ready && !form_.model().shuttingDown);
  });
}

// Returns the control for a view, making a new one when the view's document has changed. If the
// view went from document A to document B, the next call replaces A's control and destroys it.
// Callers should therefore fetch the pointer when they need it and not keep it.
ui::EditorControl *MainFormEditing::control(SourceEditView *view) {
  const bool first = view == edit1_;
  std::unique_ptr<ui::PlainTextEditControl> &slot = first ? control1_ : control2_;
  QTextDocument *&shown = first ? document1_ : document2_;
  if (!slot || shown != view->document()) {
    slot = std::make_unique<ui::PlainTextEditControl>(view);
    shown = view->document();
  }
  return slot.get();
}

// Sets a handler that receives its own name as the sender: the command "Foo" is handed "FooClick".
// The string is built once and stored in the lambda, so it does not depend on the lifetime of the
// id.
void MainFormEditing::setItem(mainwin::CommandId id, std::function<void(const std::string &)> handler) {
  // The editing model knows its commands by their handlers' names.
  form_.setHandler(id, [handler, sender = std::string(id.name) + "Click"] { handler(sender); });
}

// For commands whose menu item already comes from the command table: only the handler is set here,
// while addTagItem makes the item as well.
void MainFormEditing::setTagItem(mainwin::CommandId id) {
  form_.setHandler(id, [this, id] { runTagItem(id); });
}

void MainFormEditing::addTagItem(QMenu *menu, mainwin::CommandId id, const QString &caption,
                                 const QKeySequence &shortcut, QAction *before) {
  form_.addDataCommand(
      menu, qname(id), caption, shortcut, [this, id] { runTagItem(id); }, before);
}

// Shared end point of both kinds of tag item. An id that the model does not know ends in an
// exception, so a new table row needs its command in the model too.
void MainFormEditing::runTagItem(mainwin::CommandId id) {
  // Every item is made from a row of the model's tables: one that runs nothing is a fault, never a silent item.
  if (!model_.runTagCommand(id)) throw std::logic_error("the Tags item " + std::string(id.name) + " has no command");
}

void MainFormEditing::buildMenus() {
  using namespace mainwin;
  // These handlers come first because the loops over the paired and single tags below skip a
  // command that already has one. In the other order those commands would be given a second menu
  // item.
  for (CommandId id : tagMenuCommands()) setTagItem(id);
  // The date items: their captions follow the formats; the formats item comes after the time-and-date one.
  QMenu *dates = form_.menu(MenuId::tagsDates);
  setItem(cmd::tagsDateTimeSetFormat, [this](const std::string &) { model_.setDateFormatsClick(form_.model().ready); });
  QAction *formats = form_.action(cmd::tagsDateTimeSetFormat);
  // New date items go in front of this action. It starts as the formats item, so the items up to
  // and including the time-and-date one land above it.
  QAction *before = formats;
  for (const DateCommand &item : dateCommands()) {
    const QKeySequence shortcut = item.item == DateItem::dateTime   ? QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_D)
                                  : item.item == DateItem::timeDate ? QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_T)
                                                                    : QKeySequence();
    addTagItem(dates, item.id, qtext(item.caption), shortcut, before);
    if (item.item == DateItem::timeDate) {
      const QList<QAction *> items = dates->actions();
      const qsizetype at = items.indexOf(formats);
      // From here on items go below the formats item, in front of whatever follows it. If the
      // formats item is the last of three actions, its index is 2, index 3 does not exist, and
      // null makes addDataCommand append at the end.
      before = at + 1 < items.size() ? items[at + 1] : nullptr;
    }
  }
  // The captions are worked out anew each time the menu opens, so a changed format shows without
  // rebuilding the menu.
  QObject::connect(dates, &QMenu::aboutToShow, dates, [this] {
    for (const DateCommand &item : dateCommands())
      if (QAction *action = form_.action(item.id)) action->setText(qtext(model_.dateCaption(item)));
  });
  // The element items in their submenus; the commands without an item only as commands, which no menu shows.
  const auto caption = [](const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); };
  // A command that already has a handler is passed over, which keeps the items of the command
  // table from appearing twice.
  for (const PairedTagCommand &item : pairedTagCommands())
    if (!form_.hasCommand(qname(item.id)))
      addTagItem(form_.menu(item.menu), item.id, caption(item.caption),
                 QKeySequence::fromString(QString::fromLatin1(item.keys.data(), static_cast<qsizetype>(item.keys.size())),
                                          QKeySequence::PortableText));
  // Same rule as for the paired tags, but these rows bring no shortcut.
  for (const TagCommand &item : tagCommands())
    if (!form_.hasCommand(qname(item.id))) addTagItem(form_.menu(item.menu), item.id, caption(item.caption), {});
  setItem(cmd::tagsInsertAutoEndTag, [this](const std::string &name) { model_.insertAutoEndTag(name, 0); });
  setItem(cmd::tagsRepeatLast, [this](const std::string &) { model_.repeatLast(); });
  setItem(cmd::hiddenRepeatLastForShiftSupport, [this](const std::string &) { model_.repeatLast(); });

  setItem(cmd::searchFindMatchingTag, [this](const std::string &) { model_.findMatchingTag(); });
  setItem(cmd::editGoToLine, [this](const std::string &) { model_.goToLine(); });
  QMenu *toggle = form_.menu(MenuId::editToggleBookmark);
  QMenu *go = form_.menu(MenuId::editGotoBookmark);
  // Builds both bookmark menus in step, so that the position of an item equals its bookmark
  // number. Bookmark 3 gets Ctrl+Shift+3 to toggle and Ctrl+3 to jump.
  for (int n = 0; n < ui::EditorControl::bookmarkCount; ++n) {
    const QString bookmark = QStringLiteral("Bookmark &%1").arg(n);
    // Qt numbers the digit keys consecutively, so adding n to Key_0 gives the right key for 0 to 9
    // only; a bookmarkCount above ten would run into other keys.
    const auto digit = static_cast<Qt::Key>(Qt::Key_0 + n);
    auto *set = toggle->addAction(bookmark);
    set->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | digit));
    // Connected directly and not through setHandler, so these items are not reachable by a command
    // name.
    QObject::connect(set, &QAction::triggered, &form_, [this, n] {
      model_.toggleBookmark(n);
      // Both views are repainted, not just the one in which the bookmark was toggled.
      edit1_->viewport()->update();
      edit2_->viewport()->update();
      for (SourceEditView *view : {edit1_, edit2_}) view->setGutterBars(view->showsLineNumbers(), true, true);
    });
    auto *jump = go->addAction(bookmark);
    jump->setShortcut(QKeySequence(Qt::CTRL | digit));
    QObject::connect(jump, &QAction::triggered, &form_, [this, n] { model_.gotoBookmark(n); });
  }
  // On opening: the bookmarks that exist are checked (Toggle) or enabled (Goto).
  const auto showBookmarks = [this](QMenu *menu, bool checks) {
    bool exists[ui::EditorControl::bookmarkCount] = {};
    // When the model gives no answer the items keep the state of the previous opening.
    if (!model_.existingBookmarks(exists)) return;
    const QList<QAction *> items = menu->actions();
    // Item n stands for bookmark n purely by position. An action or separator added in front of
    // the bookmarks would shift every check mark and enabled state by one.
    for (qsizetype n = 0; n < items.size() && n < ui::EditorControl::bookmarkCount; ++n) {
      if (checks) {
        items[n]->setCheckable(true);
        items[n]->setChecked(exists[n]);
      } else {
        items[n]->setEnabled(exists[n]);
      }
    }
  };
  // Each connection holds its own copy of showBookmarks, because the local lambda is gone once
  // this method returns.
  QObject::connect(toggle, &QMenu::aboutToShow, toggle, [toggle, showBookmarks] { showBookmarks(toggle, true); });
  QObject::connect(go, &QMenu::aboutToShow, go, [go, showBookmarks] { showBookmarks(go, false); });

  const struct {
    CommandId id;
    FoldCommand command;
  } folds[] = {
      {cmd::editFoldAllTopFolds, FoldCommand::foldAllTop},     {cmd::editFoldAll, FoldCommand::foldAll},
      {cmd::editUnfoldAllTopFolds, FoldCommand::unfoldAllTop}, {cmd::editUnfoldAll, FoldCommand::unfoldAll},
      {cmd::editFoldCurrentTop, FoldCommand::foldCurrentTop},  {cmd::editFoldAllHere, FoldCommand::foldAllHere},
      {cmd::editFoldTopsHere, FoldCommand::foldTopsHere},      {cmd::editUnfoldAllHere, FoldCommand::unfoldAllHere},
      {cmd::editUnfoldTopsHere, FoldCommand::unfoldTopsHere},
  };
  // The command is copied into each lambda, since the table is a local array; a captured reference
  // to the row would dangle after this method. The line and gutter tables below follow the same
  // pattern.
  for (const auto &item : folds)
    setItem(item.id, [this, command = item.command](const std::string &) { model_.foldCommand(command); });
  // Uses the current view rather than the focused one, so it also works while the focus is in a
  // panel.
  setItem(cmd::editClearHighlights, [this](const std::string &) {
    if (ui::EditorControl *view = currentEditView()) view->clearHighlights();
  });
  const struct {
    CommandId id;
    LineCommand command;
  } lines[] = {
      {cmd::editDeleteLine, LineCommand::deleteLine},
      {cmd::editDeleteToEndOfLine, LineCommand::deleteToLineEnd},
      {cmd::editDeleteWordToLeft, LineCommand::deleteWordLeft},
      {cmd::editDeleteWordToRight, LineCommand::deleteWordRight},
      {cmd::editDuplicateLine, LineCommand::duplicateLine},
      {cmd::editHiddenShiftPlusEnter, LineCommand::newLine},
  };
  for (const auto &item : lines)
    setItem(item.id, [this, command = item.command](const std::string &) { model_.lineCommand(command); });
  form_.setHandler(cmd::optionsWordWrap, [this] { model_.wordWrapClick(form_.model().ready); });
  // The gutter's bars, the message lines and the tool bar lock.
  const struct {
    CommandId id;
    GutterBar which;
  } bars[] = {
      {cmd::viewRightMargin, GutterBar::rightMargin}, {cmd::viewFoldBar, GutterBar::foldBar},
      {cmd::viewBookmarkGutter, GutterBar::bookmarkBar}, {cmd::viewAllGutterBars, GutterBar::allBars},
      {cmd::viewGutter, GutterBar::gutter},
  };
  for (const auto &item : bars)
    setItem(item.id, [this, which = item.which](const std::string &) { model_.toggleGutterBar(which); });
  setItem(cmd::lineHighlightButton, [this](const std::string &) {
    // Has to run first: the bit read from the option word below is taken as the outcome of this
    // click.
    model_.lineHighlightClick(form_.model().shuttingDown);
    // The documents mark their lines by the stored options: they take the new state, and the open documents are
    // marked again, so that lines come without another validation.
    EditorGlobals *globals = form_.appState();
    uint32_t &copy = form_.model().options().optionsFlags40;
    // The window's option word and, when there is application state, the shared view settings get
    // the same bit. A window built without that state passes null for the second word.
    mainwin::setBoth(copy, globals && globals->viewSettings ? &globals->viewSettings->flags : nullptr,
                     mainwin::opt40MessageLines, (copy & mainwin::opt40MessageLines) != 0);
    // Comes after the options are stored, because the marking reads them. It is left out during
    // shutdown.
    if (!form_.model().shuttingDown) form_.resultsWindow().updateAllDocumentViews(2);
  });
  setItem(cmd::viewToolbarsLockToolbars, [this](const std::string &) {
    // The click is passed to the model even during shutdown; only the tool bars themselves are
    // then left as they are.
    const bool movable = model_.toolbarLockClick((form_.model().interfaceFlags & mainwin::ifStartupSettled) != 0);
    if (!form_.model().shuttingDown) form_.allowToolbarDragging(movable);
  });
}

// --- EditingHost ----------------------------------------------------------------------------------------------------

ui::EditorControl *MainFormEditing::activeEditView() {
  // Gives a control only when one of the two edit views is the window's focus widget, and null
  // when the focus is in a list or panel. currentEditView answers with the window's current view
  // wherever the focus is.
  QWidget *focus = form_.focusWidget();
  if (focus == edit1_ || focus == edit2_) return control(static_cast<SourceEditView *>(focus));
  return nullptr;
}

ui::EditorControl *MainFormEditing::currentEditView() {
  QPlainTextEdit *current = form_.currentEditView();
  if (current == edit2_) return control(edit2_);
  return current == edit1_ ? control(edit1_) : nullptr;
}

void MainFormEditing::setStatusBarText(std::u16string_view text, uint32_t flags) { form_.setStatusBarText(text, flags); }

// The answer of the box is dropped, so this suits notices and not questions.
void MainFormEditing::messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                                 std::u16string_view mainInstruction) {
  form_.messageBox(text, title, flags, mainInstruction, nullptr);
}

void MainFormEditing::beep() { form_.beep(); }

void MainFormEditing::showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  form_.showTip(text, flagWord, bit);
}

void MainFormEditing::offerRepeatTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  ui::showTipForm(nullptr, std::u16string(text), flagWord, bit, 0);
}

// Takes the handler name that setItem handed to the model and turns it back into the command name.
// False means that no handler is set under that name.
bool MainFormEditing::runRepeatedCommand(const std::string &command) {
  return form_.runCommand(commandName(command));
}

// Looks the item up by its key at the moment of repeating. The answer is false without inserter
// tool bars, with a key that finds nothing, or before an entry handler is set. The inserter is
// dereferenced only after an item was found.
bool MainFormEditing::runRepeatedInserterItem(const std::string &key) {
  InserterToolbars *bars = form_.inserters();
  InserterClass *inserter = nullptr;
  InserterItem *item = bars ? findInserterItem(bars->inserters(), key, &inserter) : nullptr;
  if (!item || !bars->entryHandler()) return false;
  bars->entryHandler()(*inserter, *item);
  return true;
}

int64_t MainFormEditing::endTagAnswer(std::u16string_view name) { return elementEndTagAnswer(form_.engine(), name); }

// The dialog is made on first use and then kept as a child of the window, so later calls reuse the
// same one. On cancel rgb is left untouched.
bool MainFormEditing::chooseColour(uint32_t &rgb) {
  if (!colorDialog_) {
    colorDialog_ = new QColorDialog(&form_);
    colorDialog_->setObjectName(QStringLiteral("colorDialog"));
  }
  if (colorDialog_->exec() != QDialog::Accepted) return false;
  const QColor colour = colorDialog_->selectedColor();
  // Red goes into the high byte and blue into the low one: red 255, green 128, blue 0 gives
  // 0xFF8000.
  rgb = static_cast<uint32_t>(colour.red() << 16 | colour.green() << 8 | colour.blue());
  return true;
}

std::u16string MainFormEditing::defaultDatePicture() { return ::defaultDatePicture(form_.engine()); }
std::u16string MainFormEditing::defaultTimePicture() { return ::defaultTimePicture(form_.engine()); }

// Returns the two fields as typed, without converting them or checking them against lineCount. The
// texts are filled in after a cancel too, so the caller has to look at ok first.
mainwin::GoToLineAnswer MainFormEditing::askGoToLine(int64_t lineCount) {
  QDialog dialog(&form_);
  dialog.setObjectName(QStringLiteral("TGoToLineForm"));
  dialog.setWindowTitle(QStringLiteral("Go To Line"));
  auto *layout = new QFormLayout(&dialog);
  auto *line = new QLineEdit(&dialog), *character = new QLineEdit(&dialog);
  line->setObjectName(QStringLiteral("GoToLineEdit"));
  character->setObjectName(QStringLiteral("GoToCharEdit"));
  // The pattern admits digits only, but also an empty field and numbers of any length, so the
  // caller must cope with both.
  for (QLineEdit *field : {line, character})
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
  layout->addRow(QStringLiteral("Go to &line (1-%1):").arg(lineCount), line);
  layout->addRow(QStringLiteral("Go to &char position:"), character);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  mainwin::GoToLineAnswer answer;
  answer.ok = dialog.exec() == QDialog::Accepted;
  answer.line = line->text().toStdU16String();
  answer.character = character->text().toStdU16String();
  return answer;
}

bool MainFormEditing::currentDocumentHasLongLines() {
  // A line of exactly longLineLength already counts as long.
  return ui::maxEditLineLength(currentEditView()) >= mainwin::longLineLength;
}

void MainFormEditing::applyWordWrap() { form_.model().updateLayout(0); }

void MainFormEditing::refreshLayout(uint32_t flags) { form_.model().updateLayout(flags); }

// The caret and insert-mode panels are the document commands' (the same flag values).
void MainFormEditing::refreshStatusPanels(uint32_t flags) {
  // The flags are handed on without translation, so the build has to stop if the two sets of
  // values ever differ.
  static_assert(mainwin::statusPanelCaret == mainwin::statusPosition &&
                mainwin::statusPanelInsertMode == mainwin::statusInsertMode);
  // Bits other than the caret and insert-mode ones are masked out, so a caller cannot trigger
  // other status updates this way.
  form_.documentCommands().commands().updateDocumentStatus(flags & (mainwin::statusPosition | mainwin::statusInsertMode),
                                                           true, false);
}

// Sets the state in the editing model, the validation commands and both views together. Changing
// one of them alone would leave commands acting on a state that the views do not show.
void MainFormEditing::renewMessageLines(bool shown) {
  // The editing and the validation commands each decide it: both know the state the views show.
  model_.messageLinesShown = shown;
  form_.resultsWindow().validation().messageLinesShown = shown;
  for (SourceEditView *view : {edit1_, edit2_}) view->setMessageLinesShown(shown);
}
