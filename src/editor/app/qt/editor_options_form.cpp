/*
 * Builds the dialog once, in the constructor, from the model's page and control tables, and
 * afterwards moves values between the widgets and the model. Showing the form loads the model and
 * fills the controls, with filling_ set meanwhile so that the handlers do not write the same
 * values back. Check boxes, fixed-choice combo boxes, colours and the font reach the model when
 * changed; typed text, font combo boxes and radio buttons wait for accept. OK then applies the
 * model and Cancel cancels it. The file types list and the preview's highlighting are prepared
 * when first needed.
 */
#include "editor/app/qt/editor_options_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/app/state/editor_globals.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "platform/fs.h"
#include "ui/parser_scheme_table.h"
#include "ui/qt/syntax_highlighter.h"
#include "ui/qt/form_geometry.h"

using namespace edopt;

namespace {

// Passes the length along, so the view need not end in a null character.
QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The design size of the form (96-ppi units).
constexpr int formWidth = 1000, formHeight = 620;
constexpr int treeWidth = 190;
// The property of a radio button: its item's number.
constexpr const char *itemProperty = "optionItem";

// Starts from the system's fixed-pitch font, so an empty stored name keeps that family and a size
// of zero or less keeps that size. The four style flags are set either way, so none is inherited
// from the system font.
QFont fontOf(const EditorFont &stored) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (!stored.name.isEmpty()) font.setFamily(QString::fromUtf16(stored.name.c_str()));
  if (stored.size > 0) font.setPointSize(stored.size);
  font.setBold((stored.style & EditorFont::bold) != 0);
  font.setItalic((stored.style & EditorFont::italic) != 0);
  font.setUnderline((stored.style & EditorFont::underline) != 0);
  font.setStrikeOut((stored.style & EditorFont::strikeOut) != 0);
  return font;
}

// The reverse of fontOf. QFont::pointSize is -1 for a font sized in pixels, and then the old
// stored size stays. The style is built anew from the four flags, so a bit stored before does not
// survive.
void takeFontOf(const QFont &font, EditorFont &stored) {
  stored.name.setString(font.family().toStdU16String().c_str());
  stored.size = font.pointSize() > 0 ? font.pointSize() : stored.size;
  stored.style = (font.bold() ? EditorFont::bold : 0) | (font.italic() ? EditorFont::italic : 0) |
                 (font.underline() ? EditorFont::underline : 0) | (font.strikeOut() ? EditorFont::strikeOut : 0);
}

} // namespace

bool TEditorOptionsForm::webBrowserBuilt() {
#ifdef BRD_WEBENGINE
  return true;
#else
  return false;
#endif
}

TEditorOptionsForm::TEditorOptionsForm(QWidget *owner, EditorGlobals &globals, EditorOptionsHost &host,
                                       const ui::ParserSchemeTable *fileTypes, bool webBrowserPage)
    : QDialog(owner), model_(globals, host, fileTypes, webBrowserPage), fileTypes_(fileTypes) {
  setObjectName("EditorOptionsForm");
  setWindowTitle(QStringLiteral("Brindle Editor Options"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // QColorDialog answers Cancel with an invalid colour, which becomes nullopt here, so black stays
  // a colour that can be chosen.
  chooseColour = [this](uint32_t current) -> std::optional<uint32_t> {
    const QColor chosen = QColorDialog::getColor(colourOfBgr(current), this);
    if (!chosen.isValid()) return std::nullopt;
    return bgrOfColour(chosen);
  };
  chooseFont = [this](EditorFont &font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, fontOf(font), this);
    if (ok) takeFontOf(chosen, font);
    return ok;
  };

  auto *layout = new QVBoxLayout(this);
  auto *splitter = new QSplitter(this);
  tree_ = new QTreeWidget(splitter);
  tree_->setObjectName("EditorOptionsTreeView");
  tree_->setHeaderHidden(true);
  auto *right = new QWidget(splitter);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto *topPanel = new QWidget(right);
  topPanel->setObjectName("TopPanel");
  auto *topLayout = new QHBoxLayout(topPanel);
  topLabel_ = new QLabel(topPanel);
  topLabel_->setObjectName("EOTopLabel");
  QFont topFont = topLabel_->font();
  topFont.setBold(true);
  topFont.setPointSizeF(topFont.pointSizeF() * 1.3);
  topLabel_->setFont(topFont);
  topLayout->addWidget(topLabel_);
  rightLayout->addWidget(topPanel);
  pages_ = new QStackedWidget(right);
  pages_->setObjectName("EditorOptionsPageControl");
  rightLayout->addWidget(pages_, 1);
  splitter->addWidget(tree_);
  splitter->addWidget(right);
  // The tree starts 190 wide and the pages take the other 1000 - 190 = 810. With the stretch on
  // the right side, widening the form widens the pages.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({treeWidth, formWidth - treeWidth});
  layout->addWidget(splitter, 1);

  auto *bottom = new QWidget(this);
  bottom->setObjectName("BottomPanel");
  auto *bottomLayout = new QHBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  auto *veo = new QPushButton(QStringLiteral("Vizavodod Uzazaz Options"), bottom);
  veo->setObjectName("VEOButton");
  // Only the boxes are refilled afterwards: typed text is not in the model before accept, so a
  // full fill would overwrite it with the old values.
  connect(veo, &QPushButton::clicked, this, [this] {
    model_.runAction(Action::engineOptions);
    fillControls(true);
  });
  bottomLayout->addWidget(veo);
  bottomLayout->addStretch(1);
  auto *ok = new QPushButton(QStringLiteral("OK"), bottom);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TEditorOptionsForm::accept);
  auto *cancel = new QPushButton(QStringLiteral("Cancel"), bottom);
  cancel->setObjectName("CancelBtn");
  connect(cancel, &QPushButton::clicked, this, &TEditorOptionsForm::reject);
  auto *help = new QPushButton(QStringLiteral("Help"), bottom);
  help->setObjectName("HelpBtn");
  connect(help, &QPushButton::clicked, this, [this] { model_.showHelp(currentPage()); });
  bottomLayout->addWidget(ok);
  bottomLayout->addWidget(cancel);
  bottomLayout->addWidget(help);
  layout->addWidget(bottom);

  buildPages();
  tree_->expandAll();
  // Connected after buildPages, because selectPage needs nodes_ and pageWidgets_ complete. The
  // item is null when the tree loses its current node.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (item != nullptr) selectPage(item->text(0));
  });
  setMinimumSize(640, 460);
  resize(formWidth, formHeight);
  // Goes through the signal just connected, so the stack and the top label follow the node. The
  // controls get their values later, in showEvent.
  tree_->setCurrentItem(nodes_[pageEditor]);
}

TEditorOptionsForm::~TEditorOptionsForm() = default;

void TEditorOptionsForm::buildPages() {
  // One slot for each table row or page id. A slot stays null when its page is not visible, so
  // code that walks these vectors has to test for null.
  controls_.assign(controls().size(), nullptr);
  pageWidgets_.assign(pageCount, nullptr);
  nodes_.assign(pageCount, nullptr);
  auto *blank = new QLabel(QStringLiteral("Please select a page that contains options to configure."), pages_);
  blank->setObjectName("BlankSheet");
  blank->setAlignment(Qt::AlignCenter);
  pages_->addWidget(blank);
  for (const PageSpec &spec : pages()) {
    if (!model_.pageVisible(spec.id)) continue;
    // A child is hung on the node of its parent, so pages() has to list a parent before its
    // children, and a visible child needs a visible parent.
    auto *node = spec.parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(nodes_[spec.parent]);
    node->setText(0, toQString(spec.caption));
    nodes_[spec.id] = node;
    if (std::string_view(spec.sheet) == "BlankSheet") {
      // Nodes with this sheet share one widget. The stack therefore cannot tell which of them is
      // chosen, and currentPage asks the tree instead.
      pageWidgets_[spec.id] = blank;
      continue;
    }
    // Each page scrolls when the form is made smaller than its controls.
    auto *scroll = new QScrollArea(pages_);
    scroll->setObjectName(spec.sheet);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    auto *pageLayout = new QVBoxLayout(page);
    for (int32_t index : model_.pageControls(spec.id)) {
      QWidget *widget = buildControl(index, page);
      // The preview alone has a stretch factor, so it takes the spare height of its page while the
      // other controls keep their natural height.
      if (widget != nullptr) pageLayout->addWidget(widget, controls()[index].kind == Kind::preview ? 1 : 0);
    }
    // The trailing stretch pushes the controls to the top. The fonts and colours page goes without
    // it, as it would share the spare height with the preview.
    if (spec.id != pageFontsAndColors) pageLayout->addStretch(1);
    scroll->setWidget(page);
    pages_->addWidget(scroll);
    pageWidgets_[spec.id] = scroll;
  }
}

// Stores the control itself in controls_ but returns what the page layout needs: for a control
// with a label beside it, that is the row holding both. fillControls and accept cast the stored
// widget by its kind, so the widget class made for a kind here must match the casts there.
QWidget *TEditorOptionsForm::buildControl(int32_t index, QWidget *page) {
  const ControlSpec &spec = controls()[index];
  const QString caption = spec.caption ? toQString(spec.caption) : QString();
  QWidget *made = nullptr;
  QWidget *row = nullptr; // the row that holds a labelled control
  // Sets row through the reference capture, which is how the end of buildControl knows to return
  // the row. The label is named after the control plus "Label", and refreshEnabled finds it by
  // that name.
  auto labelled = [&](QWidget *field) {
    row = new QWidget(page);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption, row);
    label->setBuddy(field);
    label->setObjectName(QString::fromLatin1(spec.name) + "Label");
    field->setParent(row);
    rowLayout->addWidget(label);
    rowLayout->addWidget(field, 1);
    return field;
  };
  switch (spec.kind) {
  case Kind::check: {
    auto *box = new QCheckBox(caption, page);
    connect(box, &QCheckBox::toggled, this, [this, index, box](bool on) {
      if (filling_) return;
      model_.setChecked(index, on);
      // The box shows what the model took (live spelling: the spell checker's state).
      const QSignalBlocker block(box);
      // If the model refuses the change, the box goes back to the model's state. With its signals
      // blocked this does not call the handler a second time.
      box->setChecked(model_.checked(index));
      // Other controls may depend on this box, so all of them are asked again.
      refreshEnabled();
    });
    made = box;
    break;
  }
  case Kind::number:
  case Kind::text: made = labelled(new QLineEdit); break;
  // The group box is the stored control. Its buttons have no handler: fillControls checks the one
  // whose number equals the model's choice, and accept reads the number of the checked one.
  case Kind::radio: {
    auto *group = new QGroupBox(caption, page);
    auto *groupLayout = new QVBoxLayout(group);
    int item = 0;
    for (const std::u16string &text : itemsOf(spec)) {
      auto *radio = new QRadioButton(toQString(text), group);
      radio->setObjectName(QString::fromLatin1(spec.name) + QString::number(item));
      // The increment comes after the name is set, so name and property carry the same number,
      // starting at 0.
      radio->setProperty(itemProperty, item++);
      groupLayout->addWidget(radio);
    }
    made = group;
    break;
  }
  case Kind::choice:
  case Kind::fontChoice:
  case Kind::fileTypeChoice: {
    auto *combo = new QComboBox;
    for (const std::u16string &text : itemsOf(spec)) combo->addItem(toQString(text));
    if (spec.kind == Kind::fontChoice) {
      // Any family name can be typed, so this combo box is handled as text: it gets no index
      // handler, and accept reads its current text. The installed families follow the table's own
      // items.
      combo->setEditable(true);
      combo->addItems(QFontDatabase::families());
    }
    if (spec.kind != Kind::fontChoice) {
      connect(combo, &QComboBox::currentIndexChanged, this, [this, index](int item) {
        if (filling_) return;
        model_.setChoice(index, item);
        // The choice is stored first because refreshPreview reads the scheme from the model, not
        // from the combo box.
        if (std::string_view(controls()[index].name) == "ColorSchemeComboBox") refreshPreview();
      });
    }
    made = labelled(combo);
    break;
  }
  case Kind::fileTypesList: {
    auto *list = new QTreeWidget(page);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("File Type"), QStringLiteral("Syntax Highlighting"),
                           QStringLiteral("Extensions")});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setMinimumHeight(200);
    // A double click takes the same path as the edit button, so both edit the selected row and
    // update the list alike.
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this] { buttonClicked(controlIndex("EditRowBtn")); });
    made = list;
    break;
  }
  case Kind::colour:
  case Kind::font:
  case Kind::button: {
    auto *button = new QPushButton(caption, page);
    if (spec.kind == Kind::colour) connect(button, &QPushButton::clicked, this, [this, index] { colourClicked(index); });
    if (spec.kind == Kind::font) connect(button, &QPushButton::clicked, this, [this] { fontClicked(); });
    if (spec.kind == Kind::button) connect(button, &QPushButton::clicked, this, [this, index] { buttonClicked(index); });
    // refreshPreview writes the chosen font's description into this label.
    if (spec.kind == Kind::font) {
      // The button with the font's label beside it.
      row = new QWidget(page);
      auto *rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 0, 0, 0);
      button->setParent(row);
      fontLabel_ = new QLabel(row);
      fontLabel_->setObjectName("FontLabel");
      rowLayout->addWidget(button);
      rowLayout->addWidget(fontLabel_, 1);
    } else {
      // Maximum keeps the button at its natural width; the page's vertical layout would otherwise
      // stretch it across.
      button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    made = button;
    break;
  }
  case Kind::label:
  case Kind::heading:
  case Kind::notice: {
    auto *label = new QLabel(caption, page);
    label->setWordWrap(true);
    if (spec.kind == Kind::heading) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
    }
    if (spec.kind == Kind::notice) {
      label->setAutoFillBackground(true);
      label->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE0; color: #202020; padding: 6px; }"));
    }
    made = label;
    break;
  }
  case Kind::associations: {
    auto *label = new QLabel(page);
    label->setWordWrap(true);
    made = labelled(label);
    break;
  }
  case Kind::preview: {
    preview_ = new QPlainTextEdit(page);
    preview_->setPlainText(toQString(previewDocument));
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setMinimumHeight(160);
    made = preview_;
    break;
  }
  }
  made->setObjectName(spec.name);
  if (spec.disabled) made->setEnabled(false);
  // Qt keeps a child disabled while its parent is disabled, so disabling the row also holds the
  // field off when refreshEnabled later tries to enable it.
  if (row != nullptr && spec.disabled) row->setEnabled(false);
  // Kept under the table's row number, which is also the index the model's calls take.
  controls_[static_cast<size_t>(index)] = made;
  return row != nullptr ? row : made;
}

// Null for a name the table does not have, and also for a control whose page was not built.
QWidget *TEditorOptionsForm::control(const char *name) const {
  const int32_t index = controlIndex(name);
  return index < 0 ? nullptr : control(index);
}

QWidget *TEditorOptionsForm::pageWidget(int32_t page) const {
  return page >= 0 && page < pageCount ? pageWidgets_[static_cast<size_t>(page)] : nullptr;
}

// The page is found by the node's caption, so two pages must not have the same caption. Gives -1
// when no node is current.
int32_t TEditorOptionsForm::currentPage() const {
  QTreeWidgetItem *item = tree_->currentItem();
  return item ? pageByCaption(item->text(0).toStdU16String()) : -1;
}

// Ends with refreshEnabled and refreshPreview even when only the boxes are filled, so callers get
// a consistent form after any model change.
void TEditorOptionsForm::fillControls(bool boxesOnly) {
  filling_ = true;
  for (size_t i = 0; i < controls_.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    const ControlSpec &spec = controls()[i];
    QWidget *widget = controls_[i];
    if (widget == nullptr || (boxesOnly && spec.kind != Kind::check)) continue;
    switch (spec.kind) {
    case Kind::check: static_cast<QCheckBox *>(widget)->setChecked(model_.checked(index)); break;
    case Kind::number:
    case Kind::text: static_cast<QLineEdit *>(widget)->setText(toQString(model_.text(index))); break;
    // Qt ignores unchecking the checked button of an exclusive group. Going from item 0 to item 2,
    // the false for 0 does nothing and the true for 2 then clears 0.
    case Kind::radio:
      for (auto *radio : widget->findChildren<QRadioButton *>())
        radio->setChecked(radio->property(itemProperty).toInt() == model_.choice(index));
      break;
    case Kind::choice: static_cast<QComboBox *>(widget)->setCurrentIndex(model_.choice(index)); break;
    case Kind::fontChoice: static_cast<QComboBox *>(widget)->setCurrentText(toQString(model_.text(index))); break;
    // Before fillFileTypes has run, the combo box lacks the model's choices and the index would
    // not fit. fillFileTypes selects the index itself when it adds them.
    case Kind::fileTypeChoice:
      if (fileTypesFilled_) static_cast<QComboBox *>(widget)->setCurrentIndex(model_.choice(index));
      break;
    case Kind::associations: static_cast<QLabel *>(widget)->setText(toQString(model_.associationsText())); break;
    default: break;
    }
  }
  filling_ = false;
  refreshEnabled();
  refreshPreview();
}

void TEditorOptionsForm::refreshEnabled() {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    const bool on = model_.enabled(static_cast<int32_t>(i));
    controls_[i]->setEnabled(on);
    // A labelled control's label follows it.
    if (QWidget *label = controls_[i]->parentWidget()->findChild<QWidget *>(QString::fromLatin1(controls()[i].name) +
                                                                             "Label", Qt::FindDirectChildrenOnly))
      label->setEnabled(on);
  }
}

// The flags count only when the form is not yet visible. They must be set before exec, since
// showEvent takes the page during it. The 0 returned for a visible form equals the result of a
// cancelled one.
int TEditorOptionsForm::showOptions(uint32_t flags) {
  if (isVisible()) {
    raise();
    activateWindow();
    return 0;
  }
  model_.setPageToOpen(flags);
  return exec();
}

void TEditorOptionsForm::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  EditorGlobals &globals = model_.globals();
  ui::WidgetPlacement placement(*this);
  if (!globals.options->editorOptionsFormPosition.isEmpty())
    ui::restoreFormPlacement(globals.options->editorOptionsFormPosition, placement);
  else
    placement.centreOnOwner();
  // The order matters: the model takes its copies, the controls are filled from them, and the page
  // is chosen last, as showing a page may build the file types list or the preview from the model.
  model_.load();
  fillControls();
  raise();
  const int32_t page = model_.takePageToOpen();
  // A negative page means none was asked for. For a page without a node the current node stays.
  if (page >= 0 && nodes_[static_cast<size_t>(page)] != nullptr) tree_->setCurrentItem(nodes_[static_cast<size_t>(page)]);
  // Called directly as well, because the tree sends no signal when the wanted node is already
  // current.
  showPage(currentPage());
}

// OK and Cancel both hide the form, so its position is kept whichever way it is closed.
void TEditorOptionsForm::hideEvent(QHideEvent *event) {
  ui::WidgetPlacement placement(*this);
  ui::saveFormPlacement(model_.globals().options->editorOptionsFormPosition, placement, 0);
  QDialog::hideEvent(event);
}

// Works in two passes when the node is not current: setting it makes the tree's signal call this
// method again with the same caption, and that second call reaches showPage. An unknown caption or
// a node not shown changes nothing.
void TEditorOptionsForm::selectPage(const QString &caption) {
  const int32_t page = pageByCaption(caption.toStdU16String());
  if (page < 0 || nodes_[static_cast<size_t>(page)] == nullptr) return;
  if (tree_->currentItem() != nodes_[static_cast<size_t>(page)]) {
    tree_->setCurrentItem(nodes_[static_cast<size_t>(page)]);
    return; // the tree's change shows it
  }
  showPage(page);
}

void TEditorOptionsForm::showPage(int32_t page) {
  QWidget *widget = pageWidget(page);
  if (widget == nullptr) return;
  pages_->setCurrentWidget(widget);
  topLabel_->setText(toQString(panelCaption(page)));
  if (page == pageFileTypes) fillFileTypes();
  if (page == pageFontsAndColors) setUpPreview();
}

// Runs once, either when the page is first shown or from the edit button, and needs the controls
// of the file types page to exist.
void TEditorOptionsForm::fillFileTypes() {
  if (fileTypesFilled_) return;
  fileTypesFilled_ = true;
  auto *list = static_cast<QTreeWidget *>(control("FileTypesListView"));
  // List rows stand in the order of model_.fileTypeRows(). buttonClicked uses the position in the
  // list as the model's row, so the list must not be sorted by itself.
  for (const FileTypeRow &row : model_.fileTypeRows())
    new QTreeWidgetItem(list, {toQString(row.description), toQString(row.highlighting), toQString(row.extensions)});
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const int32_t choiceIndex = controlIndex("NoExtensionFileTypeComboBox");
  auto *combo = static_cast<QComboBox *>(control(choiceIndex));
  // Clearing the combo box changes its index to -1 and adding the first item changes it to 0.
  // Without this flag the handler would store both in the model before the real choice is read.
  filling_ = true;
  combo->clear();
  for (const std::u16string &choice : model_.noExtensionChoices()) combo->addItem(toQString(choice));
  combo->setCurrentIndex(model_.choice(choiceIndex));
  filling_ = false;
}

void TEditorOptionsForm::setUpPreview() {
  if (previewSetUp_) return;
  previewSetUp_ = true;
  // The sample is coloured as the editor colours an HTML document, when the program's scheme files are there.
  const StrStore &programFolder = model_.globals().config.programFolder;
  // The empty folder is ruled out first, since the path would then start at the file system's
  // root. If a condition fails or applyToDocument returns other than 0, highlighter_ stays null
  // and the sample is shown without syntax colours.
  if (fileTypes_ != nullptr && !programFolder.isEmpty() &&
      fs::exists(std::u16string(programFolder.view()) + u"/ParserSchemes/syntax")) {
    schemes_ = std::make_unique<ui::SchemeDocument>();
    if (fileTypes_->applyToDocument(*schemes_) == 0) highlighter_ = new ui::SchemeHighlighter(preview_->document());
  }
  refreshPreview();
}

// Brings the font label and the preview in line with the model. It can be called before
// setUpPreview has run; the highlighting is then left out.
void TEditorOptionsForm::refreshPreview() {
  if (fontLabel_ != nullptr) fontLabel_->setText(toQString(model_.fontLabel()));
  if (preview_ == nullptr) return;
  const EditorFont font = model_.font();
  preview_->setFont(fontOf(font));
  setWhitespaceGlyphs(preview_, preview_->font().family());
  // The configured colours reach the preview only without a dark style; a style's own colours stay.
  if (model_.previewTakesColours()) {
    QPalette palette = preview_->palette();
    palette.setColor(QPalette::Text, colourOfBgr(model_.colour(controlIndex("ChangeColorBtn"))));
    palette.setColor(QPalette::Base, colourOfBgr(model_.colour(controlIndex("BackgroundColorBtn"))));
    preview_->setPalette(palette);
    // QPlainTextEdit has no properties of these names, so the two calls only attach the colours to
    // the widget and paint nothing themselves.
    preview_->setProperty("lineNumberColor", colourOfBgr(model_.colour(controlIndex("LineNumberColorBtn"))));
    preview_->setProperty("selectedLineColor", colourOfBgr(model_.colour(controlIndex("HighlightColorBtn"))));
  }
  if (highlighter_ != nullptr) {
    const int32_t theme = model_.choice(controlIndex("ColorSchemeComboBox"));
    ui::ParserSchemeEntry::activateOnDocument(fileTypes_->find(1, 0, u"HTML"), *schemes_,
                                              model_.previewTakesColours() ? 0u : uint32_t(ui::ParserSchemeEntry::activateDark),
                                              theme);
    // Has to follow the activation, which settles the document's active schemes for the HTML
    // entry, the dark flag and the theme.
    highlighter_->setSchemes(schemes_->activeSyntaxScheme(), schemes_->activeColorScheme());
  }
  colourPreviewLines();
}

// Rebuilds the whole list of marks, and setExtraSelections replaces the old one. That is also how
// the mark of focusTest disappears.
void TEditorOptionsForm::colourPreviewLines() {
  QList<QTextEdit::ExtraSelection> marks;
  for (QTextBlock block = preview_->document()->begin(); block.isValid(); block = block.next()) {
    const LineColours colours = previewLineColours(block.text().toStdU16String());
    if (!colours.found) continue;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.format.setBackground(colourOfBgr(colours.background));
    mark.format.setForeground(colourOfBgr(colours.text));
    // The cursor selects no text; this property makes the colours fill the whole line, even an
    // empty one.
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks.append(mark);
  }
  preview_->setExtraSelections(marks);
}

void TEditorOptionsForm::colourClicked(int32_t index) {
  const std::optional<uint32_t> chosen = chooseColour(model_.colour(index));
  if (!chosen) return;
  if (model_.setColour(index, *chosen)) refreshPreview();
  fillControls(true); // a question may have ticked a box
}

void TEditorOptionsForm::fontClicked() {
  // The chooser works on a copy, so the model changes only after it has returned true.
  EditorFont font = model_.font();
  if (!chooseFont(font)) return;
  model_.setFont(font);
  refreshPreview();
}

void TEditorOptionsForm::buttonClicked(int32_t index) {
  const ControlSpec &spec = controls()[index];
  switch (spec.action) {
  case Action::focusTest: focusTest(); break;
  case Action::editRow: {
    // The list has to be filled before a row can be read from it, even when its page was never
    // shown.
    fillFileTypes();
    auto *list = static_cast<QTreeWidget *>(control("FileTypesListView"));
    QTreeWidgetItem *item = list->currentItem();
    // A current item can be unselected; that counts as no row, -1. The lines after editRow use the
    // item and the row unchecked, so they rely on a true answer meaning a valid row.
    const int32_t row = item && item->isSelected() ? list->indexOfTopLevelItem(item) : -1;
    if (!model_.editRow(row)) break;
    const FileTypeRow &changed = model_.fileTypeRows()[static_cast<size_t>(row)];
    item->setText(0, toQString(changed.description));
    item->setText(1, toQString(changed.highlighting));
    item->setText(2, toQString(changed.extensions));
    break;
  }
  default:
    model_.runAction(spec.action);
    fillControls(true); // an engine dialog may have switched live spelling
    break;
  }
}

void TEditorOptionsForm::focusTest() {
  if (preview_ == nullptr) return;
  // The tenth line of the sample, marked in the focus colour for the focus time.
  const QTextBlock block = preview_->document()->findBlockByNumber(9);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  preview_->setTextCursor(cursor);
  preview_->ensureCursorVisible();
  // Starts from the marks already there, so the coloured lines stay while the focus line is shown.
  QList<QTextEdit::ExtraSelection> marks = preview_->extraSelections();
  QTextEdit::ExtraSelection mark;
  mark.cursor = cursor;
  mark.format.setBackground(colourOfBgr(model_.colour(controlIndex("FocusColorBtn"))));
  mark.format.setProperty(QTextFormat::FullWidthSelection, true);
  marks.append(mark);
  preview_->setExtraSelections(marks);
  // The mark goes after the focus time.
  const int focusTime = toQString(model_.text(controlIndex("FocusTimeEdit"))).toInt();
  // With preview_ as its context, the timer is dropped if the preview is destroyed first.
  QTimer::singleShot(focusTime > 0 ? focusTime : 500, preview_, [this] { colourPreviewLines(); });
}

void TEditorOptionsForm::accept() {
  // The edits are taken as OK finds them; the combo boxes and boxes took theirs when changed.
  for (size_t i = 0; i < controls_.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    const ControlSpec &spec = controls()[i];
    QWidget *widget = controls_[i];
    // A row the table marks as disabled is never read back, so the model keeps its value.
    if (widget == nullptr || spec.disabled) continue;
    if (spec.kind == Kind::number || spec.kind == Kind::text)
      model_.setText(index, static_cast<QLineEdit *>(widget)->text().toStdU16String());
    if (spec.kind == Kind::fontChoice)
      model_.setText(index, static_cast<QComboBox *>(widget)->currentText().toStdU16String());
    if (spec.kind == Kind::radio)
      for (auto *radio : widget->findChildren<QRadioButton *>())
        if (radio->isChecked()) model_.setChoice(index, radio->property(itemProperty).toInt());
  }
  // Every field must be in the model before it is applied; QDialog::accept then hides the form and
  // ends exec with the result 1.
  model_.apply();
  QDialog::accept();
}

// Escape and the window's close button also arrive here through QDialog, so they cancel the model
// just as the button does.
void TEditorOptionsForm::reject() {
  model_.cancel();
  QDialog::reject();
}
