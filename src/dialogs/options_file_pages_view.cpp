// The file, tool and external checker pages over their model tables.
#include "dialogs/options_file_pages_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/help_display.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"

namespace optionsview {

namespace {

// A null pointer gives an empty string, so optional table texts can be passed straight in.
QString qs(const char16_t *text) { return QString::fromUtf16(text ? text : u""); }
// Takes the length from the view, so the text need not end in a null character.
QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
// The edit box's present text, which can be newer than the working copy: typing alone does not
// write there.
std::u16string typed(const QLineEdit *edit) { return edit->text().toStdU16String(); }

// A label that reports clicks (the labels that browse).
class ClickLabel : public QLabel {
public:
  using QLabel::QLabel;
  // May stay empty: a label without a handler ignores the click. Labels of edit boxes get one only
  // when their row says the label browses.
  std::function<void()> clicked;

protected:
  // Qt sends no mouse events to a disabled widget, so a label greyed out by
  // updateDependentControls does not browse either.
  void mouseReleaseEvent(QMouseEvent *event) override {
    QLabel::mouseReleaseEvent(event);
    if (clicked) clicked();
  }
};

// The notes of the pages (their wording is the pages' own).
struct PageNote {
  // The constructor compares this with its own page and adds each matching note below the
  // controls, in table order.
  FilePage page;
  const char *name;
  // UTF-8 text, converted when the note is added.
  const char *text;
};
constexpr PageNote notes[] = {
    {FilePage::configFile, "HTMLabel5",
     "A user functions file holds your own rule-language functions, loaded after the configuration file. Do not use "
     "a Batch Wizard user functions file here."},
    {FilePage::classic, "ClassicBottomLabel",
     "These options mainly affect the drag-and-drop window and the command line processor."},
    {FilePage::httpProxy, "HTMLabel3",
     "The proxy does not affect the integrated web browser. When the system's proxy settings are not used, this one "
     "proxy serves both HTTP and HTTPS requests."},
    {FilePage::htmlTidy, "HTMLTidyNoteLabel",
     "HTML Tidy is an outside program that checks and repairs HTML. Its messages can be added to the validation "
     "results; its profiles choose the arguments it runs with."},
    {FilePage::javaScriptLint, "JavaScriptLintNoteLabel",
     "JavaScript Lint is deprecated. JSHint is the default JavaScript linter and is recommended instead."},
    {FilePage::jsHint, "Label13",
     "JSHint is the default JavaScript linter. It runs under Node.js, which must be installed."},
    {FilePage::jsLint, "Label8", "JSHint, not JSLint, is the default JavaScript linter."},
    {FilePage::nsgmls, "NsgmlsNoteLabel",
     "nsgmls (onsgmls) is an SGML and XML parser that checks documents against their document type definition."},
    {FilePage::php, "HTMLabel1",
     "PHP checking needs the PHP command-line executable (the Debian package php-cli). PHP messages begin with "
     "\"[PHP]\"."},
};

// The object name of the page widget. php leaves the switch by break and shares the final return,
// so every path gives a name.
const char *pageName(FilePage page) {
  switch (page) {
  case FilePage::configFile: return "ConfigFileSheet";
  case FilePage::classic: return "ClassicSheet";
  case FilePage::logging: return "LoggingSheet";
  case FilePage::sound: return "SoundSheet";
  case FilePage::tools: return "ToolsSheet";
  case FilePage::httpProxy: return "HTTPProxySheet";
  case FilePage::htmlTidy: return "TidySheet";
  case FilePage::javaScriptLint: return "JavaScriptSheet";
  case FilePage::jsHint: return "JSHintSheet";
  case FilePage::jsLint: return "JSLintSheet";
  case FilePage::nsgmls: return "NsgmlsSheet";
  case FilePage::php: break;
  }
  return "PHPSheet";
}

// An exact, case-sensitive comparison. The lookups and the special cases for single boxes rest on
// it, so a name changed in the model's tables must be changed here as well.
bool named(const QObject *object, const char *name) { return object->objectName() == QLatin1String(name); }

} // namespace

// Builds the widgets only; they hold no values until loadControls runs. The host is kept by
// reference and used by the button handlers, so it must outlive the page. Layout order is the
// order of the calls below, which is why the tools page has a branch of its own.
FilePageView::FilePageView(FilePage page, FilePagesHost &host, QWidget *parent)
    : QWidget(parent), page_(page), host_(host) {
  setObjectName(pageName(page));
  auto *layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  if (page_ == FilePage::tools) {
    auto *heading = new QLabel(QStringLiteral("Quick Remove Tags Tool:"), this);
    heading->setObjectName("QuickRemoveTagsToolLabel");
    layout->addWidget(heading);
  }
  addBoxes();
  if (page_ == FilePage::tools) {
    // The line ends, then the template tool's formats with their example.
    addOwnControls();
    addEdits();
    auto *example = new ClickLabel(this);
    example->setObjectName("ExampleDateTimeLabel");
    // The example is worked out again on a click and in loadControls, not at each key typed into
    // the format boxes.
    example->clicked = [this] { updateDateTimeExample(); };
    dateTimeExample_ = example;
    layout->addWidget(example);
  } else {
    addEdits();
    addOwnControls();
  }
  for (const PageNote &note : notes)
    if (note.page == page_) addNote(note.name, QString::fromUtf8(note.text));
  // Takes up the spare height, so the controls stay together at the top.
  layout->addStretch(1);
}

// Makes a check box for each table row of this page, in table order. The row's address is kept, so
// the table must live as long as the page.
void FilePageView::addBoxes() {
  for (const FilePageBox &row : filePageBoxes()) {
    if (row.page != page_) continue;
    auto *box = new QCheckBox(qs(row.caption), this);
    box->setObjectName(row.name);
    layout()->addWidget(box);
    if (page_ == FilePage::classic && named(box, "ShowMessagesAtBottom")) {
      auto *structure = new QLabel(QStringLiteral("Document Structure:"), this);
      structure->setObjectName("DocStructLabel");
      // The box was added just before, so it is the last item, and count() - 1 puts the heading
      // directly above it. With 5 items the box has index 4; the heading takes 4 and the box moves
      // to 5.
      static_cast<QVBoxLayout *>(layout())->insertWidget(layout()->count() - 1, structure);
    }
    boxes_.push_back({&row, box});
    // A copy, since later push_backs may move the vector's elements and leave a reference in the
    // handler dangling.
    const BoxControl control = boxes_.back();
    // clicked comes from the person's action and not from setChecked, so loadControls can set the
    // boxes without running boxClicked.
    connect(box, &QCheckBox::clicked, this, [this, control](bool checked) { boxClicked(control, checked); });
  }
}

// Lays out one grid line per table row of this page: label, edit box, then the browse button if
// the row has one, and on the sound page a Play button.
void FilePageView::addEdits() {
  auto *grid = new QGridLayout;
  int line = 0;
  for (const FilePageEdit &row : filePageEdits()) {
    if (row.page != page_) continue;
    auto *label = new ClickLabel(qs(row.label), this);
    label->setObjectName(row.labelName);
    // A label passes its mnemonic on to its buddy only when it holds plain text; this also keeps a
    // caption from being taken for rich text.
    label->setTextFormat(Qt::PlainText);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(row.name);
    if (row.hint) edit->setToolTip(qs(row.hint));
    label->setBuddy(edit);
    // Zero means free text. Any other value is both the greatest length and the sign that only
    // digits are accepted; the pattern lets the box be empty.
    if (const int32_t digits = filePageEditDigits(row.kind)) {
      edit->setMaxLength(digits);
      edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    if (row.kind == FilePageEditKind::password) edit->setEchoMode(QLineEdit::Password);
    // Stays null for a row without a browse button. The null goes into edits_ and, on the sound
    // page, into soundControls_, so users of either must test for it.
    QPushButton *browse = nullptr;
    if (row.browse.button) {
      browse = new QPushButton(QStringLiteral("..."), this);
      browse->setObjectName(row.browse.button);
      browse->setMaximumWidth(40);
      if (row.browse.hint) browse->setToolTip(qs(row.browse.hint));
    }
    grid->addWidget(label, line, 0);
    grid->addWidget(edit, line, 1);
    if (browse) grid->addWidget(browse, line, 2);
    edits_.push_back({&row, label, edit, browse});
    const EditControl control = edits_.back();
    // The local variable hides the method of the same name, hence this->. The control is captured
    // by value because edits_ may still grow.
    if (browse) connect(browse, &QPushButton::clicked, this, [this, control] { this->browse(control); });
    if (row.browse.button && row.browse.labelBrowses) label->clicked = [this, control] { this->browse(control); };
    if (page_ == FilePage::sound) {
      auto *play = new QPushButton(QStringLiteral("Play"), this);
      play->setObjectName(row.item == FilePageItem::errorsOrWarningsSound ? "PlayErrorsOrWarningsSoundSpeedButton"
                                                                           : "PlayNoErrorsOrWarningsSoundSpeedButton");
      play->setToolTip(QStringLiteral("Play sound"));
      grid->addWidget(play, line, 3);
      // Plays the file named in the box at this moment, even if the working copy does not have it
      // yet.
      connect(play, &QPushButton::clicked, this, [this, edit] { playSound(window(), typed(edit)); });
      // The whole line is collected so that updateDependentControls can grey it out as one.
      soundControls_.insert(soundControls_.end(), {label, edit, browse, play});
    }
    ++line;
  }
  if (line) static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

QPushButton *FilePageView::addButton(const char *name, const QString &caption, const std::function<void()> &clicked) {
  auto *button = new QPushButton(caption, this);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, clicked);
  return button;
}

QLabel *FilePageView::addNote(const char *name, const QString &text) {
  auto *label = new QLabel(text, this);
  label->setObjectName(name);
  label->setWordWrap(true);
  layout()->addWidget(label);
  return label;
}

// Adds the controls that no table describes. Several handlers act on the configuration handle at
// once, while others change only the working copy.
void FilePageView::addOwnControls() {
  // Has no parent until addLayout adopts it, so each case that does not lay it out must delete it
  // before returning.
  auto *row = new QHBoxLayout;
  switch (page_) {
  case FilePage::configFile: {
    auto *note = new QLabel(QStringLiteral("These operations will not be undone if cancelling this dialog:"), this);
    note->setObjectName("ConfigNotUndoneLabel");
    layout()->addWidget(note);
    row->addWidget(addButton("ConfigEditBtn", QStringLiteral("&Edit Config..."), [this] {
      editConfiguration(reinterpret_cast<int64_t>(window()), host_.configurationHandle());
    }));
    row->addWidget(addButton("ConfigExportProgramsBtn", QStringLiteral("E&xport Programs..."),
                             [this] { exportPrograms(host_.configurationHandle()); }));
    row->addWidget(addButton("ConfigImportProgramsBtn", QStringLiteral("&Import Programs..."),
                             [this] { importPrograms(host_.configurationHandle()); }));
    // Takes the three file names as typed, so names not yet read into the working copy count too.
    // The working copy's general part and the dialog's file name snapshot are handed over with
    // them.
    row->addWidget(addButton("ReloadConfigButton", QStringLiteral("&Reload Config"), [this] {
      ConfigFileNames names;
      names.configurationFile.setString(typed(edit("DefaultHTMLConfigEdit")).c_str());
      names.userFunctions1.setString(typed(edit("UserFunctionsEdit")).c_str());
      names.userFunctions2.setString(typed(edit("UserFunctions2Edit")).c_str());
      reloadConfiguration(host_.configurationHandle(), names, host_.workingCopy().general, host_.fileNameSnapshot());
    }));
    row->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    return;
  }
  case FilePage::tools: {
    auto *group = new QGroupBox(QStringLiteral("Convert Text File Format Tool Converts to (default: DOS / Windows)"),
                                this);
    group->setObjectName("ConvertToToolRadioGroup");
    auto *items = new QVBoxLayout(group);
    auto *buttons = new QButtonGroup(group);
    const char *captions[] = {"&DOS / Windows (CR+LF)", "Old &Mac (CR)", "UNI&X / Mac OS X (LF)"};
    for (int i = 0; i < 3; ++i) {
      auto *item = new QRadioButton(QString::fromUtf8(captions[i]), group);
      item->setObjectName(QStringLiteral("ConvertToToolRadioGroupItem%1").arg(i));
      // The id equals the item's index in lineEnds_. loadControls and readControls use that index
      // as the item number, so captions, ids and vector must keep the same order.
      buttons->addButton(item, i);
      items->addWidget(item);
      lineEnds_.push_back(item);
    }
    // idClicked follows a person's click, so setting the buttons in loadControls does not write to
    // the working copy from here.
    connect(buttons, &QButtonGroup::idClicked, this,
            [this](int id) { readLineEndItem(id, host_.workingCopy().tools.convertLineEnds); });
    auto *other = new QLabel(QStringLiteral("Other:"), this);
    other->setObjectName("ToolsOtherLabel");
    layout()->addWidget(other);
    layout()->addWidget(group);
    auto *templateHeading = new QLabel(QStringLiteral("Template Tool:"), this);
    templateHeading->setObjectName("TemplateToolLabel");
    layout()->addWidget(templateHeading);
    delete row;
    return;
  }
  case FilePage::htmlTidy: {
    auto *label = new QLabel(QStringLiteral("&Active profile"), this);
    label->setObjectName("TidyActiveProfileLabel");
    tidyProfiles_ = new QComboBox(this);
    tidyProfiles_->setObjectName("TidyProfileComboBox");
    label->setBuddy(tidyProfiles_);
    // activated is sent for a choice by the person only. Filling the list in fillTidyProfiles
    // therefore does not change the active profile.
    connect(tidyProfiles_, &QComboBox::activated, this, [this](int index) {
      selectTidyProfile(host_.workingCopy().tidy.activeProfile, tidyProfiles_->itemText(index).toStdU16String());
      updateProfileHint();
    });
    row->addWidget(label);
    row->addWidget(tidyProfiles_, 1);
    // The list and the hint both draw on the configuration's profiles, so they are refreshed after
    // the reload.
    row->addWidget(addButton("TidyReloadProfiles", QStringLiteral("&Reload Profiles"), [this] {
      reloadTidyProfiles(host_.configurationHandle(), host_.configuration(), host_.workingCopy().tidy);
      fillTidyProfiles();
      updateProfileHint();
    }));
    // Opens no editor: after the question is answered with yes, the path of the profiles file goes
    // to the clipboard.
    row->addWidget(addButton("TidyEditProfiles", QStringLiteral("Edit &Profiles"), [this] {
      const StrStore &file = host_.configuration().tidy.profilesFile;
      if (askCopyTidyProfilesPath(window(), file)) QGuiApplication::clipboard()->setText(qs(file.view()));
    }));
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    profileHint_ = new QPlainTextEdit(this);
    profileHint_->setObjectName("ProfileHintMemo");
    profileHint_->setReadOnly(true);
    profileHint_->setFocusPolicy(Qt::NoFocus); // outside the tab order
    profileHint_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout()->addWidget(profileHint_);
    return;
  }
  case FilePage::jsHint:
  case FilePage::jsLint: {
    const bool hint = page_ == FilePage::jsHint;
    const QString address = hint ? QStringLiteral("https://jshint.com/docs/options/")
                                 : QStringLiteral("https://www.jslint.com/help.html");
    auto *link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(address, hint ? QStringLiteral("JSHint Options")
                                                   : QStringLiteral("JSLint Information and Options")),
                            this);
    link->setObjectName(hint ? "URLLabel2" : "URLLabel1");
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label is not set to open links itself, so Qt reports the click here and the address goes
    // to shellOpenDocument.
    connect(link, &QLabel::linkActivated, this, [this](const QString &url) {
      shellOpenDocument(reinterpret_cast<int64_t>(window()), url.toStdU16String().c_str(), 0);
    });
    layout()->addWidget(link);
    delete row;
    return;
  }
  default: delete row; return;
  }
}

// Null when this page has no box of that name. Callers that use the result unchecked rely on the
// model's table having the name for their page.
QCheckBox *FilePageView::checkBox(const char *name) const {
  for (const BoxControl &control : boxes_)
    if (named(control.box, name)) return control.box;
  return nullptr;
}

// Points into edits_, which is filled only during construction, so the pointer stays good once the
// page is built.
const FilePageView::EditControl *FilePageView::editControl(const char *name) const {
  for (const EditControl &control : edits_)
    if (named(control.edit, name)) return &control;
  return nullptr;
}

QLineEdit *FilePageView::edit(const char *name) const {
  const EditControl *control = editControl(name);
  return control ? control->edit : nullptr;
}

// Writes a click to the working copy at once, which is why readControls does not read the check
// boxes. The order of the tests matters: a box that asks first is dealt with before the loading
// rule, and is told itself whether loading is going on.
void FilePageView::boxClicked(const BoxControl &control, bool checked) {
  const FilePageBox &row = *control.row;
  ConfigClass &copy = host_.workingCopy();
  const bool loading = host_.loading();
  if (row.rules & FilePageBoxRule::asksFirst) {
    // The box takes the answer, not the click: if the call returns false after a tick, the box is
    // cleared again. setChecked sends no clicked signal, so this does not come back here.
    control.box->setChecked(setDestructiveFunctions(window(), copy.general, checked, loading));
    return;
  }
  if ((row.rules & FilePageBoxRule::ignoredWhileLoading) && loading) return;
  if (named(control.box, "PHPEnableCheckBox")) {
    // The path is passed as typed, since the working copy may still hold an older one.
    setPhpChecking(window(), copy.php, checked, typed(edit("PHPPathEdit")), loading);
    return;
  }
  // A reference into the working copy, so the assignment below is what stores the new flags.
  uint32_t &word = filePageWord(copy, row.word);
  word = filePageBoxClicked(row, word, checked);
  if (named(control.box, "EnableHTMLTidy") && checked) host_.showTip(0x1, tidyEnableTip);
  // Must come after the word is stored, because the dependent controls are worked out from the
  // working copy's flags.
  if (row.rules & (FilePageBoxRule::viewerInterplay | FilePageBoxRule::proxyInterplay | FilePageBoxRule::soundSwitch))
    updateDependentControls();
}

// Starts the file dialog from the typed text. Cancelling leaves both the edit box and the working
// copy as they were; a chosen file goes into both at once, without waiting for readControls.
void FilePageView::browse(const EditControl &control) {
  const FilePageBrowse &browse = control.row->browse;
  ui::FileDialogSetup setup;
  if (browse.filter) browse.filter(&setup);
  ui::setupFileDialog(&setup, typed(control.edit), 0);
  setup.title = browse.title ? browse.title : u"";
  std::u16string chosen;
  if (!ui::runFileDialog(window(), setup, chosen)) return;
  control.edit->setText(qs(chosen));
  readFilePageEdit(host_.workingCopy(), *control.row, chosen);
}

// The interplay of the Classic, Sound and HTTP Proxy pages.
void FilePageView::updateDependentControls() {
  ConfigClass &copy = host_.workingCopy();
  if (page_ == FilePage::classic && !host_.loading()) {
    const ViewerControls viewer = viewerInterplay(copy.general.flags);
    checkBox("AlwaysOpenViewer")->setEnabled(viewer.alwaysOpenViewerEnabled);
    checkBox("IfNoErrorsWarningsDontView")->setEnabled(viewer.ifNoErrorsDontViewEnabled);
  }
  if (page_ == FilePage::sound) {
    const bool enabled = soundControlsEnabled(copy.general.flags);
    checkBox("WarningsCauseFailure")->setEnabled(enabled);
    // The list can hold null for a line without a browse button.
    for (QWidget *widget : soundControls_)
      if (widget) widget->setEnabled(enabled);
  }
  if (page_ == FilePage::httpProxy) {
    const ProxyControls proxy = proxyInterplay(copy.network.networkFlags);
    checkBox("EnableProxy")->setEnabled(proxy.enableProxyEnabled);
    for (const EditControl &control : edits_) {
      control.label->setEnabled(proxy.fieldsEnabled);
      control.edit->setEnabled(proxy.fieldsEnabled);
    }
  }
}

void FilePageView::loadControls() {
  // Before the first showing there is nothing to fill; pageShown calls this again once the page is
  // prepared.
  if (page_ == FilePage::htmlTidy && !tidyPrepared_) return;
  ConfigClass &copy = host_.workingCopy();
  for (const BoxControl &control : boxes_)
    control.box->setChecked(filePageBoxChecked(*control.row, filePageWord(copy, control.row->word)));
  for (const EditControl &control : edits_) control.edit->setText(qs(filePageEditText(copy, *control.row)));
  if (page_ == FilePage::tools) {
    const int32_t item = lineEndItem(copy.tools.convertLineEnds);
    for (size_t i = 0; i < lineEnds_.size(); ++i) {
      lineEnds_[i]->setAutoExclusive(false); // none selected for other values
      lineEnds_[i]->setChecked(static_cast<int32_t>(i) == item);
      lineEnds_[i]->setAutoExclusive(true);
    }
    // Needs the format boxes filled above, since the example is made from their text.
    updateDateTimeExample();
  }
  if (page_ == FilePage::htmlTidy) {
    fillTidyProfiles();
    updateProfileHint();
  }
  if (page_ == FilePage::sound || page_ == FilePage::httpProxy) updateDependentControls();
}

// Collects what is not written at the moment of change. A file chosen by browsing is already in
// the working copy, and reading it again here does no harm.
void FilePageView::readControls() {
  ConfigClass &copy = host_.workingCopy();
  if (page_ == FilePage::htmlTidy) {
    // The controls of an unprepared page were never loaded, so reading them would replace the
    // stored path and profile with blanks.
    if (!tidyPrepared_) return;
    // An index below 0 means no profile is selected, and an empty name is passed for it.
    readTidyPage(copy.tidy, host_.configuration().tidy, typed(edit("TidyPathEdit")),
                 tidyProfiles_->currentIndex() < 0 ? std::u16string() : tidyProfiles_->currentText().toStdU16String());
    return;
  }
  // With no radio button checked, the loop after this one leaves the stored line end value
  // untouched.
  for (const EditControl &control : edits_) readFilePageEdit(copy, *control.row, typed(control.edit));
  if (page_ == FilePage::tools)
    for (size_t i = 0; i < lineEnds_.size(); ++i)
      if (lineEnds_[i]->isChecked()) readLineEndItem(static_cast<int32_t>(i), copy.tools.convertLineEnds);
}

bool FilePageView::pageShown() {
  if (page_ == FilePage::php && phpPending_) {
    // Cleared before the attempt, so the proposal is made once per page object whether or not it
    // succeeds.
    phpPending_ = false;
    if (preparePhpPage(host_.workingCopy().php)) edit("PHPPathEdit")->setText(qs(host_.workingCopy().php.programPath.view()));
  }
  if (page_ != FilePage::htmlTidy || tidyPrepared_) return false;
  // Must be set before loadControls, which returns at once for this page while the flag is false.
  tidyPrepared_ = true;
  loadControls();
  return true;
}

void FilePageView::fillTidyProfiles() {
  const TidyProfileList list = tidyProfileList(host_.configuration().tidy, host_.workingCopy().tidy.activeProfile);
  tidyProfiles_->clear();
  for (const std::u16string &entry : list.entries) tidyProfiles_->addItem(qs(entry));
  // Comes last because Qt makes the first item added to an empty combo box current by itself; this
  // puts the model's choice in its place.
  tidyProfiles_->setCurrentIndex(list.selected);
}

void FilePageView::updateProfileHint() {
  QStringList lines;
  for (const std::u16string &line : tidyProfileHint(host_.configuration().tidy, host_.workingCopy().tidy.activeProfile))
    lines << qs(line);
  profileHint_->setPlainText(lines.join(QLatin1Char('\n')));
  profileHint_->moveCursor(QTextCursor::Start);
}

void FilePageView::updateDateTimeExample() {
  // Only the tools page has this label, and the two format boxes read below are on that page too.
  if (!dateTimeExample_) return;
  StrStore date;
  date.setString(typed(edit("DateFormatEdit")).c_str());
  StrStore time;
  time.setString(typed(edit("TimeFormatEdit")).c_str());
  dateTimeExample_->setText(qs(dateTimeExample(date, time)));
}

} // namespace optionsview
