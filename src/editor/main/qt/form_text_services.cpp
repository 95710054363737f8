#include "editor/main/qt/form_text_services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <mutex>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/spell_check_callbacks.h"
#include "editor/main/command_ids.h"
#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_tools.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/main_form_editing.h"
#include "editor/main/qt/source_edit_view.h"
#include "editor/main/qt/spelling_dialog.h"
#include "host/engine_api.h"
#include "platform/dialog.h"
#include "platform/fs_files.h"
#include "platform/shell_open.h"
#include "platform/clock.h"
#include "platform/spell.h"
#include "ui/editor_control_ops.h"

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// Options Flags40 (Editor\Options) of the clipboard watch.
constexpr uint32_t optionWatchClipboard = 0x1000;
constexpr uint32_t optionOwnClipboardTagOnly = 0x8000;
// The engine's help request that opens an address in the browser, and the help page of the Selection commands.
constexpr int32_t helpOpenAddress = 35001;
// The engine's value of a colour name (six upper-case hexadecimal digits).
constexpr int32_t colourNameValue = 24012;
constexpr int idYes = 6;

enum ClipboardCommand { clipCut, clipCopy, clipPaste };

std::u16string caretLine(QPlainTextEdit *view, int64_t &column) {
  const QTextCursor cursor = view->textCursor();
  column = cursor.positionInBlock();
  return cursor.block().text().toStdU16String();
}

std::u16string colourValue(const EngineApi &engine, std::u16string_view name) {
  const auto query = engine.QNBGetString5W;
  if (!query) return {};
  const std::u16string copy(name);
  const char16_t *value = query(colourNameValue, copy.c_str());
  return value ? std::u16string(value) : std::u16string();
}

// Whether the engine names a colour so.
std::function<bool(std::u16string_view)> knownColourNames(const EngineApi &engine) {
  return [&engine](std::u16string_view name) { return !colourValue(engine, name).empty(); };
}

// The window's spell checker as the engine and the window share it: the engine may ask it from its own threads, so
// every question goes through one lock.
class SharedChecker final : public spell::Checker {
 public:
  // customs: the window's custom dictionaries, asked after the checker (they stay while the checker lives).
  SharedChecker(std::unique_ptr<spell::Checker> checker, const mainwin::CustomDictionaries *customs)
      : checker_(std::move(checker)), customs_(customs) {}
  bool check(std::u16string_view word) override {
    std::lock_guard<std::mutex> lock(mutex_);
    return checker_->check(word) || (customs_ != nullptr && customs_->knows(word));
  }
  std::vector<std::u16string> suggest(std::u16string_view word) override {
    std::lock_guard<std::mutex> lock(mutex_);
    return checker_->suggest(word);
  }
  bool addUserWord(std::u16string_view word) override {
    std::lock_guard<std::mutex> lock(mutex_);
    return checker_->addUserWord(word);
  }
  int64_t userWordIndex(std::u16string_view word) const override {
    std::lock_guard<std::mutex> lock(mutex_);
    return checker_->userWordIndex(word);
  }
  bool removeUserWord(int64_t index) override {
    std::lock_guard<std::mutex> lock(mutex_);
    return checker_->removeUserWord(index);
  }
  // The list itself is read on the main thread only (the word-list window), between changes.
  const std::vector<std::u16string> &userWords() const override { return checker_->userWords(); }

 private:
  std::unique_ptr<spell::Checker> checker_;
  const mainwin::CustomDictionaries *customs_;
  mutable std::mutex mutex_;
};

// Live spelling's layer over an edit view's viewport: a red wavy line under each misspelt word of the blocks in
// view. It takes no input; the view's text and scrolling repaint it.
class LiveSpellOverlay : public QWidget {
 public:
  LiveSpellOverlay(QPlainTextEdit *view, FormTextServices &services)
      : QWidget(view->viewport()), view_(view), services_(services) {
    setObjectName("LiveSpellOverlay");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view->viewport()->rect());
    view->viewport()->installEventFilter(this);
    // Text changes, scrolling and another document in the view.
    connect(view, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    show();
  }
  // The misspelt words of the blocks in view: their start and length in the document.
  std::vector<std::pair<int, int>> misspeltInView() const {
    std::vector<std::pair<int, int>> words;
    for (QTextBlock block = view_->cursorForPosition(QPoint(0, 0)).block(); block.isValid() && block.isVisible();
         block = block.next()) {
      if (view_->cursorRect(QTextCursor(block)).top() > height()) break;
      const std::u16string text = block.text().toStdU16String();
      mainwin::SpellSession session([this](std::u16string_view word) { return !services_.misspelt(word); }, 0,
                                    static_cast<int64_t>(text.size()));
      int64_t offset = 0, length = 0;
      while (session.next(text, offset, length))
        words.emplace_back(block.position() + static_cast<int>(offset), static_cast<int>(length));
    }
    return words;
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
      setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent *>(event)->size()));
    return false;
  }
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1));
    for (const auto &[start, length] : misspeltInView()) {
      QTextCursor from(view_->document()), to(view_->document());
      from.setPosition(start);
      to.setPosition(start + length);
      const QRect a = view_->cursorRect(from), b = view_->cursorRect(to);
      if (a.top() != b.top()) continue; // a word wrapped over two rows
      QPainterPath wave;
      const int y = a.bottom();
      wave.moveTo(a.left(), y);
      for (int x = a.left(), up = 0; x < b.left(); x += 2, up ^= 1) wave.lineTo(x + 2, y - (up ? 0 : 2));
      painter.drawPath(wave);
    }
  }

 private:
  QPlainTextEdit *view_;
  FormTextServices &services_;
};

// TipFlags2: the Spelling dialog's tip.
constexpr uint32_t tip2SpellingDialog = 0x4;
// Interface Flags3: the live spelling option.
constexpr uint32_t f3LiveSpelling = 0x80;
// How long after the window's start live spelling waits before it reads the dictionary.
constexpr uint64_t startupSpellDelayMs = 1000;

} // namespace

FormTextServices::FormTextServices(TBRDQEForm &form, SourceEditView *edit1, SourceEditView *edit2)
    : QObject(&form),
      form_(form),
      engine_(form.engine()),
      edit1_(edit1),
      edit2_(edit2),
      selection_(form.editing(), *this, form.editing().model(), form.model().options().flags40,
                 form.model().options().flags4),
      majorChanges_(*this) {
  if (EditorGlobals *globals = form.appState()) {
    if (globals->viewSettings && globals->viewSettings->tabWidth > 0) selection_.tabWidth = globals->viewSettings->tabWidth;
    if (!globals->config.dataFolder.isEmpty()) {
      StrStore path;
      globals->config.buildDataPath(path, u"userwords.txt");
      userWordsPath.assign(path.view());
    }
  }
  buildPopup();
  buildSelectionMenu(form_.menu(mainwin::MenuId::editSelection));
  buildGenericPopup();
  setHandlers();
  connect(form_.menu(mainwin::MenuId::edit), &QMenu::aboutToShow, this, [this] { editMenuPopup(); });
  setLiveSpellCheck((form_.model().options().flags3 & f3LiveSpelling) != 0);
  edit1_->installEventFilter(this);
  edit2_->installEventFilter(this);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    if (!ownChange_) watchClipboard();
  });
  // Copies inside the editor never reach the watch: the window is in front while they happen.
}

FormTextServices::~FormTextServices() {
  if (checker_) {
    setEditorSpellChecker(nullptr);
    if (engine_.QNBSetPointer) engine_.QNBSetPointer(editor::spellCheckCallback, nullptr);
  }
}

QPlainTextEdit *FormTextServices::currentView() const { return form_.currentEditView(); }

bool FormTextServices::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress || (watched != edit1_ && watched != edit2_)) return false;
  auto *key = static_cast<QKeyEvent *>(event);
  using namespace mainwin;
  // The views take these keys before the window's items see them: they run the window's commands. Ctrl+Y is the
  // views' redo as well.
  const bool redoKey = key->matches(QKeySequence::Redo) ||
                       (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
  const CommandId command = key->matches(QKeySequence::Undo) ? cmd::editUndo
                            : redoKey                         ? cmd::editRedo
                            : key->matches(QKeySequence::Cut)  ? cmd::editCut
                            : key->matches(QKeySequence::Copy) ? cmd::editCopy
                            : key->matches(QKeySequence::Paste) ? cmd::editPaste
                            : key->matches(QKeySequence::SelectAll) ? cmd::editSelectAll
                                                                : CommandId{};
  if (command.empty()) return false;
  auto *view = static_cast<SourceEditView *>(watched);
  const int revision = view->document()->revision();
  form_.runCommand(command);
  // The view's hook after its own command, as for the key it replaces.
  if (view->afterCommand) {
    if (command == cmd::editCopy) view->afterCommand(ViewCommand::navigate, 0);
    else if (view->document()->revision() != revision) view->afterCommand(ViewCommand::textChange, 0);
  }
  return true;
}

// --- the popup menu -----------------------------------------------------------------------------------------------

QAction *FormTextServices::popupItem(const char *name, const QString &caption, std::function<void()> work,
                                     const QString &hint) {
  QAction *item = popup_->addAction(caption);
  item->setObjectName(name);
  if (!hint.isEmpty()) item->setStatusTip(hint);
  connect(item, &QAction::triggered, this, std::move(work));
  return item;
}

QAction *FormTextServices::selectionItem(QMenu *menu, const char *name, const QString &caption, const QString &hint,
                                         std::function<void(const std::string &)> work, const QKeySequence &shortcut) {
  QAction *item = form_.addDataCommand(menu, name, caption, shortcut,
                                       [work, sender = std::string(name) + "Click"] { work(sender); });
  if (!hint.isEmpty()) item->setStatusTip(hint);
  return item;
}

void FormTextServices::buildPopup() {
  using namespace mainwin;
  popup_ = new QMenu(&form_);
  popup_->setObjectName("EditorPopupMenu");
  copyLink_ = popupItem("EditorPopupCopyLink", "Copy Link", [this] {
    int64_t column = 0;
    const std::u16string line = caretLine(currentView(), column);
    const std::u16string link = linkAtColumn(line, column, 0);
    if (link.empty()) return;
    ownChange_ = true;
    QGuiApplication::clipboard()->setText(qtext(link));
    ownChange_ = false;
    form_.setStatusBarText(u"Copied: " + link, statusSuccess);
  }, "Copy the URL under the cursor to the clipboard.");
  openLink_ = popupItem("EditorPopupOpenLink", "Open Link", [this] {
    int64_t column = 0;
    const std::u16string line = caretLine(currentView(), column);
    // A style sheet keeps its references.
    fileinfoclass *document = form_.currentFileInfo();
    const bool styleSheet = document && document->getFileType() == 11;
    const std::u16string link = linkAtColumn(line, column, styleSheet ? linkKeepReferences : 0);
    if (!link.empty()) openLinkOrPage(link);
  }, "Open the URL under the cursor.");
  openColour_ = popupItem("EditorPopupOpenColorLink", "Open Color URL", [this] {
    int64_t column = 0;
    std::u16string colour;
    const std::u16string line = caretLine(currentView(), column);
    if (!colourAtColumn(line, column, knownColourNames(engine_), colour) || colour.empty()) return;
    const std::u16string value = colour.front() == u'#' ? colour.substr(1) : colourValue(engine_, colour);
    std::u16string pageTemplate;
    if (EditorGlobals *globals = form_.appState(); globals && globals->viewSettings)
      pageTemplate.assign(globals->viewSettings->openColorUrl.view());
    const std::u16string address = colourPageAddress(pageTemplate, value);
    if (!address.empty()) openLinkOrPage(address);
  }, "Open a URL with the color under the cursor.");
  linkSeparator_ = popup_->addSeparator();
  linkSeparator_->setObjectName("EditorPopupOpenLinkSep");
  const auto command = [this](const char *name, const QString &caption, CommandId id) {
    // The command's shortcut is shown beside the caption; the window's item keeps the key itself.
    QString text = caption;
    if (QAction *source = form_.action(id); source && !source->shortcut().isEmpty())
      text += '\t' + source->shortcut().toString(QKeySequence::NativeText);
    return popupItem(name, text, [this, id] { form_.runCommand(id); });
  };
  QAction *validate = command("EditorPopupValidate", "&Validate", cmd::validateIt);
  QAction *wizard = command("EditorPopupValidateWithWizard", "Validate with Wi&zard", cmd::toolsValidateWithBatchWizard);
  popup_->addSeparator();
  command("EditorPopupReload", "&Reload", cmd::fileReload);
  saveAction_ = command("EditorPopupSave", "&Save", cmd::fileSave);
  saveAction_->setStatusTip("Save only the current document. (Ctrl+S)");
  command("EditorPopupClose", "&Close", cmd::fileClose);
  popup_->addSeparator();
  auto *insert = new QMenu("&Insert", popup_);
  insert->setObjectName("EditorPopupInsert");
  connect(insert, &QMenu::aboutToShow, this, [this, insert] {
    insert->clear();
    if (QMenu *tags = form_.menu(MenuId::tags)) insert->addActions(tags->actions());
  });
  insertAction_ = popup_->addMenu(insert);
  insertAction_->setObjectName(insert->objectName());
  popup_->addSeparator();
  QAction *fold = nullptr;
  if (QMenu *folds = form_.menu(MenuId::editFold)) {
    auto *linked = new QMenu("Fol&d", popup_);
    linked->setObjectName("EditorPopupFoldSubmenu");
    connect(linked, &QMenu::aboutToShow, this, [linked, folds] {
      linked->clear();
      linked->addActions(folds->actions());
    });
    fold = popup_->addMenu(linked);
    fold->setObjectName(linked->objectName());
  }
  popup_->addSeparator();
  selectionMenu_ = new QMenu("Selection", popup_);
  selectionMenu_->setObjectName("EditorPopupSelection");
  buildSelectionMenu(selectionMenu_);
  selectionAction_ = popup_->addMenu(selectionMenu_);
  selectionAction_->setObjectName(selectionMenu_->objectName());
  QAction *selectAll = command("EditorPopupSelectAll", "Select All", cmd::editSelectAll);
  popup_->addSeparator();
  command("EditorPopupCut", "Cut", cmd::editCut);
  command("EditorPopupCopy", "Copy", cmd::editCopy);
  pasteAction_ = command("EditorPopupPaste", "Paste", cmd::editPaste);
  popup_->addSeparator();
  std::vector<QAction *> bookmarks;
  for (const auto &[menuId, name, caption] :
       {std::tuple{MenuId::editGotoBookmark, "EditorPopupGotoBookmarkLink", "Goto &Bookmark"},
        std::tuple{MenuId::editToggleBookmark, "EditorPopupToggleBookmarkLink", "&Toggle Bookmark"}}) {
    QMenu *source = form_.menu(menuId);
    if (source == nullptr) continue;
    auto *linked = new QMenu(caption, popup_);
    linked->setObjectName(name);
    connect(linked, &QMenu::aboutToShow, this, [linked, source] {
      // The source menu readies its items (checks, enabling) when it opens.
      emit source->aboutToShow();
      linked->clear();
      linked->addActions(source->actions());
    });
    bookmarks.push_back(popup_->addMenu(linked));
    bookmarks.back()->setObjectName(linked->objectName());
  }
  popup_->addSeparator();
  QAction *goTo = command("EditorPopupGoToLine", "Go to Line/Char...", cmd::editGoToLine);
  goTo->setStatusTip("Enter a line and/or character position to go to. (Ctrl+G)");
  textItems_ = {selectAll, validate, wizard};
  if (fold) textItems_.push_back(fold);
  textItems_.insert(textItems_.end(), bookmarks.begin(), bookmarks.end());

  for (SourceEditView *view : {edit1_, edit2_}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &at) {
      // A right click moves the caret unless it falls into the selection.
      const QTextCursor clicked = view->cursorForPosition(at);
      const QTextCursor current = view->textCursor();
      const int low = std::min(current.anchor(), current.position()), high = std::max(current.anchor(), current.position());
      if (!current.hasSelection() || clicked.position() < low || clicked.position() > high) view->setTextCursor(clicked);
      view->setFocus();
      editorPopupMenuPopup();
      popup_->popup(view->viewport()->mapToGlobal(at));
    });
  }
}

void FormTextServices::buildSelectionMenu(QMenu *menu) {
  using namespace mainwin;
  using mainwin::TextConversion;
  if (menu == nullptr) return;
  // The popup's submenu holds the items; the Edit menu's Selection submenu shows the same ones.
  if (menu != selectionMenu_) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
      menu->clear();
      menu->addActions(selectionMenu_->actions());
    });
    return;
  }
  const auto convert = [this](TextConversion conversion) {
    return [this, conversion](const std::string &sender) { selection_.convert(sender, conversion); };
  };
  const auto lines = [this](std::u16string argument, uint32_t flags, bool remember) {
    return [this, argument, flags, remember](const std::string &sender) {
      selection_.lineCommand(sender, argument, flags, remember);
    };
  };
  const auto removal = [this](LineRemoval what) {
    return [this, what](const std::string &sender) { selection_.remove(sender, what); };
  };
  const auto sort = [this](uint32_t mode) {
    return [this, mode](const std::string &sender) { selection_.sortLines(sender, mode); };
  };
  auto *caseMenu = menu->addMenu("Ch&ange Case");
  caseMenu->setObjectName("EditorPopupChangeCase");
  selectionItem(caseMenu, "EditorPopupCapitalize", "Capitalize Words",
                "Capitalize first letter and lower other letters of each selected word.",
                convert(TextConversion::capitalizeWords));
  selectionItem(caseMenu, "EditorPopupLowercase", "Change to &Lowercase",
                "Convert selected uppercase characters to lowercase.", convert(TextConversion::lowercase));
  selectionItem(caseMenu, "EditorPopupUppercase", "Change to &Uppercase",
                "Convert selected lowercase characters to uppercase.", convert(TextConversion::uppercase));
  selectionItem(caseMenu, "EditorPopupInvertCase", "&Invert Case",
                "Invert the case of the selected uppercase and lowercase characters.", convert(TextConversion::invertCase));
  selectionItem(menu, "EditorPopupConvertToEntities", "&Change <>&& to Entities",
                "Change <, >, and & characters to entities. Good for displaying HTML or XHTML.",
                convert(TextConversion::toEntities));
  auto *enclose = menu->addMenu("&Enclose Lines");
  enclose->setObjectName("EditorPopupEncloseLines");
  enclose->menuAction()->setStatusTip("Enclose the selected lines in an element's start and end tags.");
  selectionItem(enclose, "EditorPopupEncloseInLI", "in <&li> ... </li>", "Enclose each selected line in <li>...</li>.",
                lines(u"li", lineflags::enclose, true));
  selectionItem(enclose, "EditorPopupEncloseInP", "in <&p> ... </p>", "Enclose each selected line in <p>...</p>.",
                lines(u"p", lineflags::enclose, true));
  selectionItem(enclose, "EditorPopupEncloseInCustomElement", "in a &Custom Element...",
                "Enclose each selected line in a custom element's start and end tags.",
                [this](const std::string &sender) { selection_.encloseInCustomElement(sender); });
  selectionItem(menu, "IndentBtn", "&Indent", "Indent selected block. (Shift+Ctrl+I)",
                [this](const std::string &) { selection_.indent(); }, QKeySequence("Ctrl+Shift+I"));
  const auto unindent = [this] {
    QWidget *focus = form_.focusWidget();
    selection_.unindent(focus == edit1_ || focus == edit2_);
  };
  selectionItem(menu, "UnindentBtn", "U&nindent", "Unindent selected block. (Shift+Ctrl+U)",
                [unindent](const std::string &) { unindent(); }, QKeySequence("Ctrl+Shift+U"));
  // Shift+Tab unindents while an edit view has the focus (elsewhere the key moves the focus back): the hidden item
  // is the views' own. The keyboard gives Shift+Tab as Shift+Backtab.
  QAction *unindent2 = form_.addDataCommand(nullptr, "HiddenUnindent2Item", "Hiddent Unindent 2", {}, unindent);
  unindent2->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Backtab)});
  unindent2->setShortcutContext(Qt::WidgetShortcut);
  for (SourceEditView *view : {edit1_, edit2_}) {
    view->addAction(unindent2);
    view->leaveKeysToWindow(unindent2->shortcuts());
  }
  auto *remove = menu->addMenu("&Remove");
  remove->setObjectName("EditorPopupRemove");
  remove->menuAction()->setStatusTip("Remove items from the selection.");
  selectionItem(remove, "EditorPopupRemoveTags", "&Tags", "Remove tags from the selected text.",
                convert(TextConversion::removeTags));
  selectionItem(remove, "EditorPopupWhitespaceAtLineEnds", "&Whitespace at Line Ends",
                "Remove (trim) whitespace (tabs and spaces) from the end of each selected line.",
                lines(u"", lineflags::prefix | lineflags::trimEnd, true));
  selectionItem(remove, "EditorPopupWhitespaceAtLineStarts", "Whitespace at Line Starts",
                "Remove (trim) whitespace (tabs and spaces) from the start of each selected line.",
                lines(u"", lineflags::prefix | lineflags::trimStart, true));
  selectionItem(remove, "EditorPopupWhitespaceAtLineStartAndEnds", "Whitespace at Line Start and Ends",
                "Remove (trim) whitespace (tabs and spaces) from the start and end of each selected line.",
                lines(u"", lineflags::prefix | lineflags::trimBoth, true));
  selectionItem(remove, "EditorPopupWhitespaceChars", "W&hitespace Characters (All)",
                "Remove all whitespace characters in the selected text.", removal(LineRemoval::whitespace));
  remove->addSeparator();
  selectionItem(remove, "EditorPopupRemoveAllBlankLines", "&All Blank Lines",
                "Remove all blank lines from the selected text.", removal(LineRemoval::allBlankLines));
  selectionItem(remove, "EditorPopupRemoveEveryOtherLineBreak", "&Double Line Breaks",
                "Remove double line breaks (change to single line breaks).", removal(LineRemoval::doubleLineBreaks));
  selectionItem(remove, "EditorPopupRemoveDuplicateLines", "D&uplicate Nonempty Lines",
                "Removes all duplicate lines (case sensitive). Empty lines are all preserved.",
                removal(LineRemoval::duplicateLines));
  selectionItem(remove, "EditorPopupRemoveExtraBlankLines", "E&xtra Blank Lines",
                "Combine multiple adjacent blank lines into a single blank line.", removal(LineRemoval::extraBlankLines));
  selectionItem(remove, "EditorPopupRemoveLineBreaks", "&Line Breaks (Join Lines)",
                "Join lines by removing line breaks and replacing them with spaces.", removal(LineRemoval::lineBreaks));
  auto *sorts = menu->addMenu("Sort Lines");
  sorts->setObjectName("EditorPopupSortLines");
  sorts->menuAction()->setStatusTip("Sort the selected lines.");
  selectionItem(sorts, "EditPopupSortLinesCaseAscending", "Case-Sensitive (A-Z)", {}, sort(sortflags::caseSensitive));
  selectionItem(sorts, "EditPopupSortLinesCaseDescending", "Case-Sensitive (Z-A)", {},
                sort(sortflags::caseSensitive | sortflags::descending));
  selectionItem(sorts, "EditPopupSortLinesNoCaseAscending", "Case-Insensitive (A-Z)", {}, sort(0));
  selectionItem(sorts, "EditPopupSortLinesNoCaseDescending", "Case-Insensitive (Z-A)", {}, sort(sortflags::descending));
  auto *other = menu->addMenu("Other");
  other->setObjectName("EditorPopupOther");
  selectionItem(other, "ConvertNonASCIIToReferences", "Change All Non-ASCII to References",
                "[Hold SHIFT for hex] Change all selected non-ASCII characters to character references.",
                convert(TextConversion::nonAsciiToReferences));
  selectionItem(other, "ConvertToReferences", "Change All to References",
                "[Hold SHIFT for hex] Change all selected characters to character references.",
                convert(TextConversion::toReferences));
  selectionItem(other, "EditorPopupChangeReferencesToChars", "Change References to Chars",
                "Convert character references to the characters they represent.",
                convert(TextConversion::referencesToChars));
  selectionItem(other, "NormalizeUnicodeFormC", "Normalize (Unicode Form C)",
                "Normalize text using Unicode Normalization Form C (NFC), the form recommended by the W3C.",
                convert(TextConversion::normalizeNfc));
  selectionItem(other, "EditorPopupURLDecode", "URL Decode", "URL decode the selection (from an encoded UTF-8 stream).",
                convert(TextConversion::urlDecode));
  selectionItem(other, "EditorPopupURLEncode", "URL Encode", "URL encode the selection (from a UTF-8 stream).",
                convert(TextConversion::urlEncode));
  selectionItem(other, "EditorPopupEndInBR", "End Lines in <&br>", "End each selected line in <br> or <br />.",
                lines(u"br", lineflags::endInBreak, false));
  selectionItem(menu, "EditorPopupOpenFile", "&Open File", "Open selected filename in editor.",
                [this](const std::string &) {
                  if (mainwin::FormTools *tools = form_.tools()) tools->openSelectedFile();
                });
  menu->addSeparator();
  selectionItem(menu, "EditorPopupSpellCheck", "S&pell Check", "Spell check selected text.",
                [this](const std::string &) { mainwin::spellCheckCommand(*this, spellflags::current | spellflags::selection); });
  selectionItem(menu, "EditorPopupHelp", "&Help", "Help with the selected text options.",
                [this](const std::string &) { selection_.help(); });
}

void FormTextServices::editorPopupMenuPopup() {
  QPlainTextEdit *view = currentView();
  if (view == nullptr) return;
  int64_t column = 0;
  const std::u16string line = caretLine(view, column);
  const bool link = mainwin::hasLinkAtColumn(line, column);
  std::u16string colour;
  const bool isColour = !link && mainwin::colourAtColumn(line, column, knownColourNames(engine_), colour);
  copyLink_->setVisible(link);
  openLink_->setVisible(link);
  openColour_->setVisible(isColour);
  linkSeparator_->setVisible(link || isColour);
  const bool blank = view->document()->toPlainText().trimmed().isEmpty();
  fileinfoclass *document = form_.currentFileInfo();
  saveAction_->setEnabled(document != nullptr && document->isEditable());
  const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
  pasteAction_->setEnabled(!view->isReadOnly() && clip != nullptr && clip->hasText());
  for (QAction *item : textItems_) item->setEnabled(!blank);
  selectionAction_->setEnabled(view->textCursor().hasSelection());
  insertAction_->setEnabled(!view->isReadOnly());
}

void FormTextServices::buildGenericPopup() {
  using namespace mainwin;
  genericPopup_ = new QMenu(&form_);
  genericPopup_->setObjectName("GenericEditPopup");
  const auto item = [this](const char *name, const QString &caption, std::function<void()> work, const QString &hint = {}) {
    QAction *entry = genericPopup_->addAction(caption);
    entry->setObjectName(name);
    if (!hint.isEmpty()) entry->setStatusTip(hint);
    connect(entry, &QAction::triggered, this, std::move(work));
    return entry;
  };
  const auto link = [this]() -> std::u16string {
    if (genericTarget_ == nullptr) return {};
    int64_t column = 0;
    const std::u16string line = caretLine(genericTarget_, column);
    return linkAtColumn(line, column, linkKeepReferences);
  };
  item("GenericEditPopupCopyLink", "Copy Link", [this, link] {
    const std::u16string address = link();
    if (address.empty()) return;
    ownChange_ = true;
    QGuiApplication::clipboard()->setText(qtext(address));
    ownChange_ = false;
    form_.setStatusBarText(u"Copied: " + address, statusSuccess);
  }, "Copy the link under the cursor to the clipboard.");
  item("GenericEditPopupOpenLink", "Open Link", [this, link] {
    const std::u16string address = link();
    if (!address.empty()) openLinkOrPage(address);
  }, "Open the link under the cursor.");
  genericPopup_->addSeparator()->setObjectName("GenericEditPopupOpenLinkSep");
  // The clipboard commands act on the focused control, which the popup's control is while it shows.
  item("GenericMemoPopupCut", "Cut\tCtrl+X", [this] { form_.runCommand(cmd::editCut); });
  item("GenericMemoPopupCopy", "Copy\tCtrl+C", [this] { form_.runCommand(cmd::editCopy); });
  item("GenericMemoPopupPaste", "Paste\tCtrl+V", [this] { form_.runCommand(cmd::editPaste); });
  genericPopup_->addSeparator();
  item("GenericMemoPopupPrint", "Print", [this] { form_.runCommand(cmd::filePrint); });
  genericPopup_->addSeparator()->setObjectName("PrintSep");
  item("GenericMemoPopupSelectAll", "Select All\tCtrl+A", [this] {
    if (genericTarget_ != nullptr) genericTarget_->selectAll();
  });
  for (QPlainTextEdit *control : form_.findChildren<QPlainTextEdit *>())
    if (control != edit1_ && control != edit2_) installGenericPopup(control);
}

void FormTextServices::installGenericPopup(QPlainTextEdit *control) {
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint &at) {
    const QTextCursor clicked = control->cursorForPosition(at);
    if (!control->textCursor().hasSelection()) control->setTextCursor(clicked);
    genericEditPopupPopup(control);
    genericPopup_->popup(control->viewport()->mapToGlobal(at));
  });
  connect(control, &QObject::destroyed, this, [this, control] {
    if (genericTarget_ == control) genericTarget_ = nullptr;
  });
}

void FormTextServices::genericEditPopupPopup(QPlainTextEdit *control) {
  genericTarget_ = control;
  if (control == nullptr) return;
  control->setFocus();
  int64_t column = 0;
  const std::u16string line = caretLine(control, column);
  const bool link = mainwin::hasLinkAtColumn(line, column);
  const auto find = [this](const char *name) { return genericPopup_->findChild<QAction *>(name); };
  for (const char *name : {"GenericEditPopupCopyLink", "GenericEditPopupOpenLink", "GenericEditPopupOpenLinkSep"})
    find(name)->setVisible(link);
  const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
  const bool selection = control->textCursor().hasSelection();
  const bool blank = control->document()->toPlainText().trimmed().isEmpty();
  find("GenericMemoPopupPaste")->setEnabled(!control->isReadOnly() && clip != nullptr && clip->hasText());
  find("GenericMemoPopupCut")->setEnabled(!control->isReadOnly() && selection);
  find("GenericMemoPopupCopy")->setEnabled(selection);
  find("GenericMemoPopupSelectAll")->setEnabled(!blank);
  // The window's text controls are all views of text (none is a memo): Print shows for each.
  find("GenericMemoPopupPrint")->setEnabled(!blank);
}

void FormTextServices::editMenuPopup() {
  using namespace mainwin;
  if (fileinfoclass *document = form_.currentFileInfo()) {
    QAction *undoItem = form_.action(cmd::editUndoLastMajorChange);
    QAction *redoItem = form_.action(cmd::editRedoLastMajorChange);
    undoItem->setEnabled(document->undoState != nullptr);
    undoItem->setText(qtext(undoMajorChangeCaption(*document)));
    redoItem->setEnabled(document->redoState != nullptr);
    redoItem->setText(qtext(redoMajorChangeCaption(*document)));
  }
  QPlainTextEdit *view = currentView();
  // Fold acts on the current edit view: not while another edit view has the focus, nor on a blank document.
  if (QMenu *folds = form_.menu(MenuId::editFold)) {
    auto *focused = qobject_cast<QPlainTextEdit *>(form_.focusWidget());
    if (focused != edit1_ && focused != edit2_) focused = view;
    folds->menuAction()->setEnabled(view != nullptr && focused == view &&
                                    !view->document()->toPlainText().trimmed().isEmpty());
  }
  if (QMenu *selection = form_.menu(MenuId::editSelection))
    selection->menuAction()->setEnabled(view != nullptr && view->textCursor().hasSelection());
}

void FormTextServices::openLinkOrPage(const std::u16string &address) {
  // Only web addresses are opened (the opener refuses anything else).
  if (shellopen::openAddress(address) != shellopen::Outcome::opened)
    form_.setStatusBarText(u"Could not open " + address, mainwin::statusError);
}

// --- handlers -------------------------------------------------------------------------------------------------

void FormTextServices::setHandlers() {
  using namespace mainwin;
  form_.setHandler(cmd::editUndo, [this] { undo(false); });
  form_.setHandler(cmd::editRedo, [this] { undo(true); });
  form_.setHandler(cmd::editUndoLastMajorChange, [this] { majorChanges_.undoLastMajorChange(form_.currentFileInfo()); });
  form_.setHandler(cmd::editRedoLastMajorChange, [this] { majorChanges_.redoLastMajorChange(form_.currentFileInfo()); });
  form_.setHandler(cmd::editCut, [this] { clipboardCommand(clipCut); });
  form_.setHandler(cmd::editCopy, [this] { clipboardCommand(clipCopy); });
  form_.setHandler(cmd::editPaste, [this] { clipboardCommand(clipPaste); });
  form_.setHandler(cmd::editSelectAll, [this] {
    if (!form_.model().ready) return;
    QWidget *focus = form_.focusWidget();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(focus)) edit->selectAll();
    else if (QPlainTextEdit *view = currentView()) view->selectAll();
  });
  form_.setHandler(cmd::fileCopyPathToClipboard, [this] { copyDocumentPath(form_.currentFileInfo()); });
  form_.setHandler(cmd::fileOpenFileLocation, [this] {
    fileinfoclass *document = form_.currentFileInfo();
    if (document == nullptr) return;
    std::u16string error;
    const std::u16string folder = documentFolderToOpen(*document, error);
    if (folder.empty()) {
      form_.setStatusBarText(error, statusError | statusBeep);
      return;
    }
    if (shellopen::openFolder(folder) != shellopen::Outcome::opened) {
      form_.setStatusBarText(u"Could not open \"" + folder + u"\".", statusError | statusBeep);
      return;
    }
    form_.setStatusBarText(u"Opened \"" + folder + u"\".", 0);
  });
  connect(form_.menu(MenuId::file), &QMenu::aboutToShow, this, [this] {
    fileinfoclass *document = form_.currentFileInfo();
    form_.action(cmd::fileOpenFileLocation)->setEnabled(document != nullptr && canOpenDocumentLocation(*document));
  });
  form_.setHandler(cmd::viewStatusBar, [this] {
    form_.model().options().flags40 ^= f40StatusBar;
    form_.model().updateLayout(0);
  });
  form_.setHandler(cmd::optionsLiveSpell, [this] {
    uint32_t &flags3 = form_.model().options().flags3;
    flags3 ^= f3LiveSpelling;
    if (!form_.model().shuttingDown) setLiveSpellCheck((flags3 & f3LiveSpelling) != 0);
  });
  // Now and then a check of whole documents offers the Spelling dialog's tip, once in a run of the program.
  const auto offerTip = [this] {
    static bool offered = false;
    if (offered || QRandomGenerator::global()->bounded(5) != 3) return;
    offered = true;
    form_.showTip(u"In the 'Spelling' dialog for misspelled words, you can type over (or edit) the red misspelled word "
                  u"and then click 'Change' to change it.",
                  &form_.model().options().tipFlags2, tip2SpellingDialog);
  };
  form_.setHandler(cmd::optionsSpellChecker, [this] {
    uint32_t &flags3 = form_.model().options().flags3;
    setLiveSpellCheck((flags3 & f3LiveSpelling) != 0);
    // The engine's spelling service shows the options (through 30002 once the window's checker is there).
    spell::Checker *checker = spellChecker();
    bool live = (flags3 & f3LiveSpelling) != 0;
    bool shown = false;
    setEditorSpellOptions([this, checker, &live, &shown] {
      SpellingOptionsDialog dialog(&form_, checker, live);
      if (dialog.exec() == QDialog::Accepted) live = dialog.liveSpelling();
      shown = true;
    });
    if (checker != nullptr && engine_.QNBSpellCheckW) engine_.QNBSpellCheckW(31000);
    if (!shown) {
      SpellingOptionsDialog dialog(&form_, checker, live);
      if (dialog.exec() == QDialog::Accepted) live = dialog.liveSpelling();
    }
    setEditorSpellOptions({});
    flags3 = live ? (flags3 | f3LiveSpelling) : (flags3 & ~f3LiveSpelling);
    liveAnswers_.clear();
    liveSpelling_ = live;
    attachLiveSpelling();
  });
  form_.setHandler(cmd::toolsSpellCheck, [this, offerTip] {
    offerTip();
    spellCheckCommand(*this, spellflags::current);
  });
  form_.setHandler(cmd::toolsSpellCheckAll, [this, offerTip] {
    offerTip();
    spellCheckCommand(*this, spellflags::all);
  });
}

void FormTextServices::copyDocumentPath(fileinfoclass *document) {
  if (document == nullptr) return;
  const std::u16string path = mainwin::documentPathForClipboard(*document);
  if (path.empty()) {
    form_.setStatusBarText(mainwin::pathNotCopiedText, mainwin::statusError | mainwin::statusBeep);
    return;
  }
  ownChange_ = true;
  QGuiApplication::clipboard()->setText(qtext(path));
  ownChange_ = false;
  form_.setStatusBarText(mainwin::pathCopiedText, mainwin::statusSuccess);
}

void FormTextServices::undo(bool redo) {
  if (!form_.model().ready) return;
  QWidget *focus = form_.focusWidget();
  auto *edit = qobject_cast<QPlainTextEdit *>(focus);
  if (edit == nullptr) {
    if (focus != nullptr) return;
    edit = currentView();
  }
  if (edit == nullptr || edit->isReadOnly()) return;
  QTextDocument *text = edit->document();
  if (!redo && text->isUndoAvailable()) {
    edit->undo();
    return;
  }
  if (redo && text->isRedoAvailable()) {
    edit->redo();
    return;
  }
  // Past the view's own steps: the major changes of the current document (edit views only).
  if (edit != edit1_ && edit != edit2_) return;
  if (redo) majorChanges_.offerRedo(form_.currentFileInfo());
  else majorChanges_.offerUndo(form_.currentFileInfo());
}

void FormTextServices::clipboardCommand(int which) {
  if (!form_.model().ready) return;
  // A paste goes only into the window in front.
  if (which == clipPaste && !form_.isActiveWindow()) return;
  const auto target = [this]() -> QPlainTextEdit * {
    if (auto *edit = qobject_cast<QPlainTextEdit *>(form_.focusWidget())) return edit;
    return currentView();
  };
  QPlainTextEdit *edit = target();
  if (edit == nullptr) return;
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (which == clipPaste && pasteChecks_ <= 2) {
    ++pasteChecks_;
    const QMimeData *data = clipboard->mimeData();
    // The status line says it; a window that waits for an answer would stop the typing for nothing.
    if (data == nullptr || !data->hasText() || data->text().isEmpty())
      form_.setStatusBarText(u"You've tried to paste from the clipboard but the clipboard contains no text.",
                             mainwin::statusNotice);
  }
  int64_t pastedLength = 0;
  const bool done = mainwin::runWithClipboardRetries(
      [&] {
        QPlainTextEdit *now = target();
        if (now == nullptr) return;
        // A clipboard that another program holds answers no data: the command is tried again.
        if (which == clipPaste && clipboard->mimeData() == nullptr) throw std::runtime_error("clipboard");
        ownChange_ = which != clipPaste;
        if (which == clipCut) now->cut();
        else if (which == clipCopy) now->copy();
        else {
          // Without text there is nothing to paste (and Qt's paste of a clipboard without formats crashes).
          if (!clipboard->mimeData()->hasText()) return;
          pastedLength = clipboard->text().size();
          now->paste();
        }
        ownChange_ = false;
      },
      [](uint32_t ms) { QThread::msleep(ms); });
  if (which == clipPaste) pasteFailures_ = done ? 0 : pasteFailures_ + 1;
  if (!done) {
    form_.model().status().messageBox(mainwin::clipboardFailedText, u"Error", mainwin::boxError,
                                      mainwin::clipboardFailedInstruction);
    return;
  }
  if (which == clipPaste && (edit == edit1_ || edit == edit2_) && mainwin::pasteNeedsLongLineTest(pastedLength))
    afterLongPaste();
}

void FormTextServices::afterLongPaste() {
  fileinfoclass *document = form_.currentFileInfo();
  if (document == nullptr) return;
  document->measureLongestLine();
  if ((document->flags & fileinfoclass::flagLongLines) == 0) return;
  if ((form_.model().options().flags40 & mainwin::f40WordWrap) != 0) return;
  form_.setStatusBarText(u"Forcing word wrap on because of extremely long line(s).", mainwin::statusNotice);
  form_.runCommand(mainwin::cmd::optionsWordWrap);
}

// --- the clipboard watch --------------------------------------------------------------------------------------

void FormTextServices::watchClipboard() {
  const mainwin::WindowOptions &options = form_.model().options();
  if ((options.optionsFlags40 & optionWatchClipboard) == 0) return;
  if (!form_.isEnabled()) return;
  // Only changes made while another program is in front.
  if (QApplication::activeWindow() != nullptr) return;
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return;
  const std::u16string text = data->text().toStdU16String();
  std::u16string tags;
  if (EditorGlobals *globals = form_.appState(); globals && globals->viewSettings)
    tags.assign(globals->viewSettings->clipboardWatchTags.view());
  else
    tags = u"body,head,html";
  const mainwin::ClipboardWatchOutcome outcome = mainwin::watchClipboardText(
      text, (options.optionsFlags40 & optionOwnClipboardTagOnly) != 0, mainwin::clipboardWatchTags(tags));
  bool opened = false;
  if (outcome.open) {
    // A new untitled tab, validated and the window brought to the front by the options.
    opened = form_.documents().newDocument(-1, 0, outcome.text) == mainwin::openOpened;
    if (opened) {
      fileinfoclass *document = form_.documents().documents().back();
      if (!outcome.sourceAddress.empty()) document->file.baseAddress = outcome.sourceAddress;
      form_.documentsChanged();
    }
  }
  // After the new tab's own status, so that it stays in view.
  if (!outcome.status.empty()) form_.setStatusBarText(outcome.status, 0);
  if (!outcome.open) return;
  const mainwin::ClipboardWatchFollowUp followUp = mainwin::clipboardWatchFollowUp(options.optionsFlags40, opened);
  if (followUp.validate) form_.runCommand(mainwin::cmd::validateIt);
  if (followUp.bringToFront) {
    form_.raise();
    form_.activateWindow();
  }
}

// --- spelling ---------------------------------------------------------------------------------------------------

// The custom dictionaries: the word lists ("*.adu") of the data folder's "Dictionary" folder, each opened when it is
// first asked.
void FormTextServices::loadCustomDictionaries() {
  if (customDictionariesFolder.empty()) {
    EditorGlobals *globals = form_.appState();
    if (globals == nullptr || globals->config.dataFolder.isEmpty()) return;
    StrStore path;
    globals->config.buildDataPath(path, u"Dictionary");
    customDictionariesFolder.assign(path.view());
  }
  for (const std::u16string &name : fs::listFiles(customDictionariesFolder, u".adu")) {
    const std::u16string folder = customDictionariesFolder;
    const std::u16string base = spell::dictionaryBaseName(name); // "site.adu": the files "site.aff" and "site.dic"
    if (base.empty()) continue;
    auto list = std::make_shared<spell::Dictionary>(
        [base, folder] { return spell::Checker::open(base, {}, folder); });
    customDictionaries_.add({folder + u"/" + name, [list](std::u16string_view word) { return list->knows(word); }});
  }
}

bool FormTextServices::autoCorrectOn() const {
  return (form_.model().options().flags4 & mainwin::f4AutoCorrect) != 0;
}

spell::Checker *FormTextServices::spellChecker() {
  if (!checkerTried_) {
    checkerTried_ = true;
    loadCustomDictionaries();
    if (std::unique_ptr<spell::Checker> opened = spell::Checker::open(dictionary, userWordsPath))
      checker_ = std::make_unique<SharedChecker>(std::move(opened), &customDictionaries_);
    if (checker_) {
      // The engine asks this checker from now on, so that a word added here is known to the next validation.
      setEditorSpellChecker(checker_.get());
      if (engine_.QNBSetPointer)
        engine_.QNBSetPointer(editor::spellCheckCallback, reinterpret_cast<void *>(&spellCheckHostCallback));
    }
  }
  return checker_.get();
}

void FormTextServices::setLiveSpellCheck(bool on) {
  if (on == liveSpelling_) return;
  liveSpelling_ = on;
  attachLiveSpelling();
}

void FormTextServices::attachLiveSpelling() {
  const bool on = liveSpelling_;
  for (QWidget *overlay : liveOverlays_) delete overlay;
  liveOverlays_.clear();
  if ((form_.model().options().flags3 & f3LiveSpelling) != 0 && on)
    for (SourceEditView *view : {edit1_, edit2_}) liveOverlays_.push_back(new LiveSpellOverlay(view, *this));
  if (QAction *item = form_.action(mainwin::cmd::optionsLiveSpell))
    item->setChecked((form_.model().options().flags3 & f3LiveSpelling) != 0);
}

bool FormTextServices::misspelt(std::u16string_view word) {
  // The dictionary is not read while the window paints: it opens soon after, and the views are underlined then. In
  // the window's first second (its start) it opens when the second is over, so that the window is idle first.
  if (!checkerTried_) {
    if (!checkerScheduled_) {
      checkerScheduled_ = true;
      auto *timer = new QTimer(this);
      timer->setObjectName(QStringLiteral("SpellDictionaryTimer"));
      timer->setSingleShot(true);
      const uint64_t started = form_.model().startTick(), now = sysclock::tickCountMs();
      const bool starting = started != 0 && now - started < startupSpellDelayMs;
      timer->setInterval(starting ? static_cast<int>(startupSpellDelayMs - (now - started)) : 0);
      connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        spellChecker();
        for (QWidget *overlay : liveOverlays_) overlay->update();
      });
      timer->start();
    }
    return false;
  }
  spell::Checker *checker = spellChecker();
  if (checker == nullptr) return false;
  const std::u16string key(word);
  auto found = liveAnswers_.find(key);
  if (found == liveAnswers_.end()) found = liveAnswers_.emplace(key, !checker->check(word)).first;
  return found->second;
}

int32_t FormTextServices::tabCount() {
  return form_.documents().tabs().row(form_.documents().tabs().currentRow).count();
}

void FormTextServices::selectTab(int32_t index) {
  form_.documents().tabs().selectTabWithIndex(-1, index, mainwin::selectIfOtherTab);
}

mainwin::SpellTarget FormTextServices::target() {
  mainwin::SpellTarget target;
  QPlainTextEdit *view = currentView();
  if (auto *active = qobject_cast<QPlainTextEdit *>(form_.focusWidget())) {
    if ((active == edit1_ || active == edit2_) && !(active != view && active->isReadOnly())) view = active;
  }
  if (view == nullptr || form_.currentFileInfo() == nullptr) return target;
  target.present = true;
  target.blank = view->document()->toPlainText().trimmed().isEmpty();
  target.readOnly = view->isReadOnly();
  return target;
}

void FormTextServices::refuse(std::u16string_view reason) {
  form_.messageBox({}, mainwin::spellRefusalTitle, mainwin::boxError, reason, nullptr);
}

void FormTextServices::setStatusBarText(std::u16string_view text, uint32_t flags) { form_.setStatusBarText(text, flags); }

bool FormTextServices::checkView(bool selectionOnly, bool endMessage) {
  QPlainTextEdit *view = currentView();
  spell::Checker *checker = spellChecker();
  if (view == nullptr) return true;
  if (checker == nullptr) {
    form_.messageBox(u"No spelling dictionary is installed for \"" + dictionary + u"\".",
                     mainwin::spellRefusalTitle, mainwin::boxError, u"Can't spell check this document.", nullptr);
    return false;
  }
  SpellingDialog dialog(&form_, view, *checker, selectionOnly);
  const bool completed = dialog.run();
  // Words added or ignored in the dialog: live spelling asks again.
  liveAnswers_.clear();
  for (QWidget *overlay : liveOverlays_) overlay->update();
  if (endMessage)
    form_.messageBox(completed ? mainwin::spellCompleteText : mainwin::spellCanceledText, u"Spelling",
                     mainwin::boxInformation, {}, nullptr);
  return completed;
}

bool FormTextServices::askCancelRemaining() {
  return form_.messageBox(u"Cancel all remaining spell checks?", u"Brindle: Cancel Remaining Spell Checks?",
                          mainwin::boxQuestion, u"Cancel spell checks?", nullptr) == idYes;
}

// --- SelectionHost and MajorChangeHost -------------------------------------------------------------------------

bool FormTextServices::shiftHeld() { return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0; }

bool FormTextServices::askElementName(std::u16string &element) {
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Specify Element Name";
  request.mainInstruction = u"What element do you want to enclose each line in?";
  request.content = u"Please enter the element name. Each selected line will be enclosed with this element's start and "
                    u"end tags.\n\nDo not enter the '<' and '>' characters. For example, for the \"span\" element, "
                    u"enter only \"span\" without the quotes.";
  request.footer = u"Attributes are allowed; example: span class=\"myclass\"";
  request.footerIcon = dialog::TaskIcon::information;
  request.icon = dialog::TaskIcon::question;
  request.commonButtons = dialog::TDB_OK | dialog::TDB_CANCEL;
  request.foreground = true;
  request.hasInput = true;
  request.inputText = element;
  dialog::TaskDialogAnswer answer;
  if (!dialog::taskDialog(request, answer) || answer.button != 1 /* IDOK */) return false;
  element = answer.inputText;
  return true;
}

void FormTextServices::viewIndent(ui::EditorControl *, bool unindent, bool) {
  QPlainTextEdit *view = currentView();
  if (view == nullptr) return;
  // The view's block indent works on the lines of a selection; without one, on the caret's line.
  QTextCursor cursor = view->textCursor();
  const bool selected = cursor.hasSelection();
  const int column = cursor.positionInBlock(), before = cursor.block().length();
  if (!selected) {
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
  }
  if (auto *source = dynamic_cast<SourceEditView *>(view)) source->indentSelection(unindent);
  if (!selected) {
    QTextCursor caret = view->textCursor();
    const QTextBlock block = caret.block();
    caret.setPosition(block.position() + std::clamp(column + block.length() - before, 0, block.length() - 1));
    view->setTextCursor(caret);
  }
}

void FormTextServices::showSelectionHelp() {
  openEditorHelpTopic(u"selected_text_processing.htm");
}

bool FormTextServices::holdsDocument(const fileinfoclass &state) {
  for (const fileinfoclass *document : form_.documents().documents())
    if (document == &state) return true;
  return false;
}

std::unique_ptr<fileinfoclass> FormTextServices::exchangeDocumentState(fileinfoclass &old,
                                                                       std::unique_ptr<fileinfoclass> replacement) {
  return form_.exchangeDocumentState(old, std::move(replacement));
}

bool FormTextServices::askYesNo(std::u16string_view text, std::u16string_view title,
                                std::u16string_view mainInstruction, std::u16string_view footer) {
  return form_.model().status().messageBox(text, title, mainwin::boxQuestion, mainInstruction, footer) == idYes;
}

void FormTextServices::reportFunctionCallError(std::u16string_view function, std::u16string_view text) {
  const std::u16string name(function), what(text);
  ::reportFunctionCallError(-1, name.c_str(), what.c_str());
}

void FormTextServices::majorChangeShown(fileinfoclass *now) {
  form_.documents().tabs().selectTab(-1, now, 0);
  form_.showDocumentResults(now, true);
  form_.documentsChanged();
}
