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

#include "editor/app/editing_queries.h"
#include "editor/main/document_commands.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/source_edit_view.h"
#include "ui/qt/text_controls.h"

namespace {

QString qtext(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The window's actions are named after their commands without the handlers' "Click".
QString commandName(std::string_view handler) {
  if (handler.ends_with("Click")) handler.remove_suffix(5);
  return QString::fromLatin1(handler.data(), static_cast<qsizetype>(handler.size()));
}

} // namespace

MainFormEditing::MainFormEditing(TBRDQEForm &form, SourceEditView *edit1, SourceEditView *edit2)
    : form_(form), edit1_(edit1), edit2_(edit2), model_(*this, form.model().options()) {
  buildMenus();
  bindHooks(edit1_);
  bindHooks(edit2_);
  edit1_->setSplitPartner(edit2_);
  edit2_->setSplitPartner(edit1_);
}

MainFormEditing::~MainFormEditing() = default;

void MainFormEditing::bindHooks(SourceEditView *view) {
  view->beforeCommand = [this, view](mainwin::ViewCommand &command, bool shift) {
    return model_.beforeCommand(control(view), command, shift);
  };
  view->afterCommand = [this, view](mainwin::ViewCommand command, char16_t ch) {
    model_.afterCommand(control(view), command, ch);
  };
  QObject::connect(view, &QPlainTextEdit::cursorPositionChanged, view, [this, view] {
    model_.statusChanged(control(view), true, false, form_.model().ready && !form_.model().shuttingDown);
  });
}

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

void MainFormEditing::addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                              std::function<void(const std::string &)> handler) {
  const QString command = commandName(name);
  form_.registerCommand(command, [handler, sender = std::string(name)] { handler(sender); });
  if (menu) {
    form_.addCommand(menu, command, caption, shortcut);
    return;
  }
  // Hidden: only its shortcut.
  auto *item = new QAction(caption, &form_);
  item->setObjectName(command);
  item->setShortcut(shortcut);
  QObject::connect(item, &QAction::triggered, &form_, [handler, sender = std::string(name)] { handler(sender); });
  form_.addAction(item);
}

void MainFormEditing::buildMenus() {
  QMenuBar *bar = form_.menuBar();
  auto *tags = new QMenu(QStringLiteral("T&ags"), bar);
  tags->setObjectName(QStringLiteral("TagsMenu"));
  QAction *before = nullptr;
  if (auto *validate = bar->findChild<QMenu *>(QStringLiteral("ValidateMenu"))) before = validate->menuAction();
  bar->insertMenu(before, tags);
  const auto insert = [this](const std::string &name) { model_.runTagCommand(name); };
  const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };
  addItem(tags, "TagsBoldClick", "&Bold", key(Qt::CTRL | Qt::Key_B), insert);
  addItem(tags, "TagsItalicClick", "&Italic", key(Qt::CTRL | Qt::Key_I), insert);
  addItem(tags, "TagsParagraphClick", "p", key(Qt::ALT | Qt::Key_P), insert);
  addItem(tags, "TagsBlockquoteClick", "blockquote", key(Qt::ALT | Qt::Key_Q), insert);
  addItem(tags, "TagsAClick", "&a", key(Qt::SHIFT | Qt::CTRL | Qt::Key_A), insert);
  addItem(tags, "TagsBreakClick", "br", key(Qt::ALT | Qt::Key_B), insert);
  addItem(tags, "TagsBreakAndNewlineClick", "br+Ne&wline", key(Qt::CTRL | Qt::Key_Return), insert);
  addItem(tags, "TagsHorizontalRuleClick", "hr", key(Qt::ALT | Qt::Key_R), insert);
  addItem(tags, "TagsCommentClick", "<!-- -->", key(Qt::ALT | Qt::Key_M), insert);
  addItem(tags, "TagsStartTagClick", "&Start Tag <>", key(Qt::ALT | Qt::Key_Comma), insert);
  addItem(tags, "TagsEndTagClick", "E&nd Tag </>", key(Qt::ALT | Qt::Key_Period), insert);
  addItem(tags, "TagsHTML5Click", "HTML5 &DOCTYPE", {}, insert);
  addItem(tags, "TagsColorClick", "Insert &Color", key(Qt::ALT | Qt::Key_I), insert);
  QMenu *entities = tags->addMenu(QStringLiteral("&Entities"));
  addItem(entities, "TagsEntitiesSpaceClick", "&Non-breaking Space", key(Qt::SHIFT | Qt::ALT | Qt::Key_N), insert);
  addItem(entities, "TagsEntitiesDoubleQuoteClick", "&Double Quote", key(Qt::SHIFT | Qt::ALT | Qt::Key_Apostrophe),
          insert);
  addItem(entities, "TagsEntitiesLessThanClick", "&Less Than", key(Qt::SHIFT | Qt::ALT | Qt::Key_Comma), insert);
  addItem(entities, "TagsEntitiesGreaterThanClick", "&Greater Than", key(Qt::SHIFT | Qt::ALT | Qt::Key_Period),
          insert);
  addItem(entities, "TagsEntitiesAmpersandClick", "&Ampersand", key(Qt::SHIFT | Qt::ALT | Qt::Key_7), insert);
  addItem(entities, "TagsEntitiesCopyrightClick", "&Copyright", key(Qt::SHIFT | Qt::ALT | Qt::Key_C), insert);
  addItem(entities, "TagsEntitiesTrademarkClick", "&Trademark", key(Qt::SHIFT | Qt::ALT | Qt::Key_T), insert);
  QMenu *dates = tags->addMenu(QStringLiteral("Insert Time&/Date"));
  dates->setObjectName(QStringLiteral("TagsInsertTimeDateSubmenu"));
  for (const mainwin::DateCommand &item : mainwin::dateCommands()) {
    const QKeySequence shortcut = item.item == mainwin::DateItem::dateTime ? key(Qt::SHIFT | Qt::CTRL | Qt::Key_D)
                                  : item.item == mainwin::DateItem::timeDate ? key(Qt::SHIFT | Qt::CTRL | Qt::Key_T)
                                                                             : QKeySequence();
    addItem(dates, item.name, qtext(item.caption), shortcut, insert);
    if (item.item == mainwin::DateItem::timeDate)
      addItem(dates, "TagsDateTimeSetFormatClick", "Cu&stomize Time/Date Formats for Above Formats...", {},
              [this](const std::string &) { model_.setDateFormatsClick(form_.model().ready); });
  }
  QObject::connect(dates, &QMenu::aboutToShow, dates, [this] {
    for (const mainwin::DateCommand &item : mainwin::dateCommands())
      if (auto *action = form_.findChild<QAction *>(commandName(item.name)))
        action->setText(qtext(model_.dateCaption(item)));
  });
  // The paired elements not given above, in one submenu.
  QMenu *more = tags->addMenu(QStringLiteral("&Elements"));
  for (const mainwin::PairedTagCommand &item : mainwin::pairedTagCommands())
    if (!form_.findChild<QAction *>(commandName(item.name))) addItem(more, item.name, qtext(item.element), {}, insert);
  for (const mainwin::TagCommand &item : mainwin::tagCommands())
    if (!form_.findChild<QAction *>(commandName(item.name))) addItem(more, item.name, commandName(item.name), {}, insert);
  tags->addSeparator();
  addItem(tags, "TagsInsertAutoEndTagClick", "Insert Aut&o End Tag", key(Qt::CTRL | Qt::Key_Period),
          [this](const std::string &name) { model_.insertAutoEndTag(name, 0); });
  addItem(tags, "TagsRepeatLastClick", "Repeat Last", key(QKeyCombination(Qt::Key_F4)), [this](const std::string &) {
    model_.repeatLast();
  });
  addItem(nullptr, "HiddenRepeatLastForShiftSupport", "Hidden Repeat Last for Shift Support",
          key(Qt::SHIFT | Qt::Key_F4), [this](const std::string &) { model_.repeatLast(); });

  if (auto *search = bar->findChild<QMenu *>(QStringLiteral("SearchMenu")))
    addItem(search, "SearchFindMatchingTagClick", "Find &Matching Tag", key(Qt::CTRL | Qt::Key_M),
            [this](const std::string &) { model_.findMatchingTag(); });
  if (auto *edit = bar->findChild<QMenu *>(QStringLiteral("EditMenu"))) {
    edit->addSeparator();
    addItem(edit, "EditGoToLineClick", "Go to Line/Char...", key(Qt::CTRL | Qt::Key_G),
            [this](const std::string &) { model_.goToLine(); });
    QMenu *toggle = edit->addMenu(QStringLiteral("Toggle Bookmark"));
    QMenu *go = edit->addMenu(QStringLiteral("Goto Bookmark"));
    for (int n = 0; n < ui::EditorControl::bookmarkCount; ++n) {
      const QString caption = QStringLiteral("Bookmark &%1").arg(n);
      const auto digit = static_cast<Qt::Key>(Qt::Key_0 + n);
      auto *set = toggle->addAction(caption);
      set->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | digit));
      QObject::connect(set, &QAction::triggered, &form_, [this, n] {
        model_.toggleBookmark(n);
        edit1_->viewport()->update();
        edit2_->viewport()->update();
        for (SourceEditView *view : {edit1_, edit2_}) view->setGutterBars(view->showsLineNumbers(), true, true);
      });
      auto *jump = go->addAction(caption);
      jump->setShortcut(QKeySequence(Qt::CTRL | digit));
      QObject::connect(jump, &QAction::triggered, &form_, [this, n] { model_.gotoBookmark(n); });
    }
    // On opening: the bookmarks that exist are checked (Toggle) or enabled (Goto).
    const auto showBookmarks = [this](QMenu *menu, bool checks) {
      bool exists[ui::EditorControl::bookmarkCount] = {};
      if (!model_.existingBookmarks(exists)) return;
      const QList<QAction *> items = menu->actions();
      for (qsizetype n = 0; n < items.size() && n < ui::EditorControl::bookmarkCount; ++n) {
        if (checks) {
          items[n]->setCheckable(true);
          items[n]->setChecked(exists[n]);
        } else {
          items[n]->setEnabled(exists[n]);
        }
      }
    };
    QObject::connect(toggle, &QMenu::aboutToShow, toggle, [toggle, showBookmarks] { showBookmarks(toggle, true); });
    QObject::connect(go, &QMenu::aboutToShow, go, [go, showBookmarks] { showBookmarks(go, false); });
    toggle->setObjectName(QStringLiteral("EditToggleBookmark"));
    go->setObjectName(QStringLiteral("EditGotoBookmark"));

    QMenu *fold = edit->addMenu(QStringLiteral("Fold"));
    const struct {
      const char *name, *caption;
      mainwin::FoldCommand command;
    } folds[] = {
        {"EditFoldFoldAllTopFoldsClick", "Fold All Top Folds", mainwin::FoldCommand::foldAllTop},
        {"EditFoldFoldAllClick", "Fold All", mainwin::FoldCommand::foldAll},
        {"EditFoldUnfoldAllTopFoldsClick", "Unfold All Top Folds", mainwin::FoldCommand::unfoldAllTop},
        {"EditFoldUnfoldAllClick", "Unfold All", mainwin::FoldCommand::unfoldAll},
        {"EditFoldFoldCurrentTopClick", "Fold Current Top", mainwin::FoldCommand::foldCurrentTop},
        {"EditFoldFoldAllHereClick", "Fold All Here", mainwin::FoldCommand::foldAllHere},
        {"EditFoldFoldTopsHereClick", "Fold Tops Here", mainwin::FoldCommand::foldTopsHere},
        {"EditFoldUnfoldAllHereClick", "Unfold All Here", mainwin::FoldCommand::unfoldAllHere},
        {"EditFoldUnfoldTopsHereClick", "Unfold Tops Here", mainwin::FoldCommand::unfoldTopsHere},
    };
    for (const auto &item : folds)
      addItem(fold, item.name, item.caption, {}, [this, command = item.command](const std::string &) {
        model_.foldCommand(command);
      });
    addItem(edit, "EditClearHighlightsClick", "Clear Highlights", key(Qt::SHIFT | Qt::CTRL | Qt::Key_M),
            [this](const std::string &) {
              if (ui::EditorControl *view = currentEditView()) view->clearHighlights();
            });
    QMenu *advanced = edit->addMenu(QStringLiteral("Advanced"));
    const struct {
      const char *name, *caption;
      QKeySequence shortcut;
      mainwin::LineCommand command;
    } lines[] = {
        {"EditDeleteLineClick", "Delete Entire Line", key(Qt::SHIFT | Qt::CTRL | Qt::Key_Y),
         mainwin::LineCommand::deleteLine},
        {"EditDeleteToEndOfLineClick", "Delete to End of Line", key(Qt::SHIFT | Qt::CTRL | Qt::Key_Delete),
         mainwin::LineCommand::deleteToLineEnd},
        {"EditDeleteWordToLeftClick", "Delete Word to Left", key(Qt::CTRL | Qt::Key_Backspace),
         mainwin::LineCommand::deleteWordLeft},
        {"EditDeleteWordToRightClick", "Delete Word to Right", key(Qt::CTRL | Qt::Key_Delete),
         mainwin::LineCommand::deleteWordRight},
        {"EditDuplicateLineClick", "Duplicate Line", key(Qt::CTRL | Qt::Key_D), mainwin::LineCommand::duplicateLine},
        {"EditHiddenShiftPlusEnterClick", "Hidden Shift+Enter", key(Qt::SHIFT | Qt::Key_Return),
         mainwin::LineCommand::newLine},
    };
    for (const auto &item : lines)
      addItem(advanced, item.name, item.caption, item.shortcut,
              [this, command = item.command](const std::string &) { model_.lineCommand(command); });
  }
  form_.registerCommand(QStringLiteral("OptionsWordWrap"), [this] { model_.wordWrapClick(form_.model().ready); });
  // The gutter's bars, the message lines and the tool bar lock.
  if (auto *view = bar->findChild<QMenu *>(QStringLiteral("ViewMenu"))) {
    const struct {
      const char *name, *caption;
      mainwin::GutterBar which;
    } bars[] = {
        {"ViewRightMarginClick", "&Right Margin Line", mainwin::GutterBar::rightMargin},
        {"ViewFoldBarClick", "Code &Folding Gutter Bar", mainwin::GutterBar::foldBar},
        {"ViewBookmarkGutterClick", "&Bookmark Gutter Bar", mainwin::GutterBar::bookmarkBar},
        {"ViewAllGutterBarsClick", "&All Gutter Bars", mainwin::GutterBar::allBars},
        {"ViewGutterClick", "Show/Hide Gutter", mainwin::GutterBar::gutter},
    };
    for (const auto &item : bars)
      addItem(view, item.name, item.caption, {}, [this, which = item.which](const std::string &) {
        model_.toggleGutterBar(which);
      });
    addItem(view, "LineHighlightButtonClick", "Message Line &Highlighting", {}, [this](const std::string &) {
      model_.lineHighlightClick(form_.model().shuttingDown);
    });
    QMenu *toolbars = view->addMenu(QStringLiteral("Toolbars"));
    addItem(toolbars, "ViewToolbarsLockToolbarsClick", "Loc&k", {}, [this](const std::string &) {
      const bool movable = model_.toolbarLockClick((form_.model().interfaceFlags & mainwin::ifStartupSettled) != 0);
      if (!form_.model().shuttingDown) form_.allowToolbarDragging(movable);
    });
  }
}

// --- EditingHost ----------------------------------------------------------------------------------------------------

ui::EditorControl *MainFormEditing::activeEditView() {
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

void MainFormEditing::messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                                 std::u16string_view mainInstruction) {
  form_.messageBox(text, title, flags, mainInstruction, nullptr);
}

void MainFormEditing::beep() { form_.beep(); }

void MainFormEditing::showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  form_.showTip(text, flagWord, bit);
}

void MainFormEditing::runRepeatedCommand(const std::string &command) {
  form_.runCommand(commandName(command));
}

int64_t MainFormEditing::endTagAnswer(std::u16string_view name) { return elementEndTagAnswer(name); }

bool MainFormEditing::chooseColour(uint32_t &rgb) {
  if (!colorDialog_) {
    colorDialog_ = new QColorDialog(&form_);
    colorDialog_->setObjectName(QStringLiteral("colorDialog"));
  }
  if (colorDialog_->exec() != QDialog::Accepted) return false;
  const QColor colour = colorDialog_->selectedColor();
  rgb = static_cast<uint32_t>(colour.red() << 16 | colour.green() << 8 | colour.blue());
  return true;
}

std::u16string MainFormEditing::defaultDatePicture() { return ::defaultDatePicture(); }
std::u16string MainFormEditing::defaultTimePicture() { return ::defaultTimePicture(); }

mainwin::GoToLineAnswer MainFormEditing::askGoToLine(int64_t lineCount) {
  QDialog dialog(&form_);
  dialog.setObjectName(QStringLiteral("TGoToLineForm"));
  dialog.setWindowTitle(QStringLiteral("Go To Line"));
  auto *layout = new QFormLayout(&dialog);
  auto *line = new QLineEdit(&dialog), *character = new QLineEdit(&dialog);
  line->setObjectName(QStringLiteral("GoToLineEdit"));
  character->setObjectName(QStringLiteral("GoToCharEdit"));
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
  return ui::maxEditLineLength(currentEditView()) >= mainwin::longLineLength;
}

void MainFormEditing::applyWordWrap() { form_.model().updateLayout(0); }

void MainFormEditing::refreshLayout(uint32_t flags) { form_.model().updateLayout(flags); }

// The caret and insert-mode panels are the document commands' (the same flag values).
void MainFormEditing::refreshStatusPanels(uint32_t flags) {
  static_assert(mainwin::statusPanelCaret == mainwin::statusPosition &&
                mainwin::statusPanelInsertMode == mainwin::statusInsertMode);
  form_.documentCommands().commands().updateDocumentStatus(flags & (mainwin::statusPosition | mainwin::statusInsertMode),
                                                           true, false);
}

void MainFormEditing::renewMessageLines(bool shown) {
  for (SourceEditView *view : {edit1_, edit2_}) view->setMessageLinesShown(shown);
}
