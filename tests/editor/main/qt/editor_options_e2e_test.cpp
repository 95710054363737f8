// The Editor Options dialog from the main window: Options > Editor Options opens it, OK applies the font, the tab
// width and the style to the edit views at once, the window's own option words survive the dialog, and a window
// built after the shutdown (a restart) reads all of it back.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "editor/app/state/editor_globals.h"
#include "editor/app/windows/editor_options_model.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/qt/editor_options_form.h"
#include "editor/app/qt/parser_options_form.h"
#include "editor/main/command_ids.h"
#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/open_document.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/source_edit_view.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/parser_scheme_table.h"
#include "ui/qt/syntax_highlighter.h"
#include "ui/qt/view_test_harness.h"

namespace {

// The settings of the test in a store of their own while it lives.
class OwnSettingsStore {
 public:
  OwnSettingsStore() {
    const char *current = std::getenv("XDG_CONFIG_HOME");
    previous_ = current ? current : "";
    setenv("XDG_CONFIG_HOME", testenv::freshDir("editor_options_settings").c_str(), 1);
  }
  ~OwnSettingsStore() { setenv("XDG_CONFIG_HOME", previous_.c_str(), 1); }

 private:
  std::string previous_;
};

// Runs work on the modal Editor Options dialog once it is open.
void whenDialogOpens(std::function<void(TEditorOptionsForm &)> work) {
  auto *timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, work] {
    TEditorOptionsForm *dialog = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (widget->objectName() == "EditorOptionsForm" && widget->isVisible())
        dialog = static_cast<TEditorOptionsForm *>(widget);
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    work(*dialog);
  });
  timer->start();
}

double tabWidthOf(QPlainTextEdit *view) {
  return view->tabStopDistance() / QFontMetricsF(view->font()).horizontalAdvance(QLatin1Char(' '));
}

TEST(EditorOptionsEndToEnd, OkAppliesAtOnceAndARestartReadsItBack) {
  OwnSettingsStore store;
  editortest::BoxRecorder boxes;
  const QString styleName = QApplication::style()->name();
  const QPalette palette = QApplication::palette();
  auto globals = editortest::makeGlobals();
  // The program's folder with its scheme files: the views and the dialog's sample are coloured.
  const std::string programFolder = testenv::freshDir("editor_options_program");
  std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", programFolder + "/ParserSchemes");
  globals->config.programFolder.setString(u16::fromUtf8(programFolder).c_str());
  ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
  {
    TBRDQEForm window(mainwin::windowOptionsOf(*globals));
    window.model().runIdle();
    auto *edit = window.findChild<QPlainTextEdit *>("LMDEdit1");
    ASSERT_NE(edit, nullptr);
    // A page open in the first view, coloured in the light form of its scheme.
    const QString pageFile = QString::fromStdString(programFolder) + "/page.html";
    {
      QFile file(pageFile);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("<!DOCTYPE html>\n<p>text\tindented</p>\n");
    }
    ASSERT_EQ(window.openFile(pageFile), 0);
    auto highlightedKind = [edit] {
      auto *highlighter = edit->document()->findChild<ui::SchemeHighlighter *>();
      return highlighter ? highlighter->property("brindleKind").toString() : QString();
    };
    ASSERT_FALSE(highlightedKind().isEmpty());
    EXPECT_FALSE(highlightedKind().endsWith('d'));
    EXPECT_DOUBLE_EQ(tabWidthOf(edit), 4.0);
    EXPECT_TRUE(static_cast<SourceEditView *>(edit)->highlightsCurrentLine());

    // Options > Editor Options: the font, tab width 3 and the dark style, OK.
    bool opened = false;
    whenDialogOpens([&opened](TEditorOptionsForm &dialog) {
      opened = true;
      dialog.chooseFont = [](EditorFont &font) {
        font.name.setString(u"DejaVu Serif");
        font.size = 13;
        return true;
      };
      dialog.selectPage(QStringLiteral("Fonts and Colors"));
      // The sample is coloured by the HTML scheme.
      const QTextBlock doctype = dialog.preview()->document()->firstBlock();
      EXPECT_FALSE(doctype.layout()->formats().isEmpty());
      EXPECT_FALSE(ui::screenshot(dialog, QStringLiteral("editor_options_fonts_and_colors_coloured")).isEmpty());
      dialog.findChild<QPushButton *>("ChangeFontBtn")->click();
      dialog.selectPage(QStringLiteral("Other Editor"));
      dialog.findChild<QLineEdit *>("TabWidthEdit")->setText(QStringLiteral("3"));
      dialog.selectPage(QStringLiteral("Line Highlighting"));
      dialog.findChild<QCheckBox *>("HighlightCurrentLineCheckBox")->click();
      dialog.selectPage(QStringLiteral("Style / Theme"));
      dialog.findChild<QComboBox *>("StyleThemeComboBox")->setCurrentIndex(1);
      dialog.findChild<QPushButton *>("OKBtn")->click();
    });
    EXPECT_EQ(window.action(mainwin::cmd::optionsEditor)->shortcut(), QKeySequence(QStringLiteral("Ctrl+F3")));
    ASSERT_TRUE(window.runCommand(mainwin::cmd::optionsEditor));
    ASSERT_TRUE(opened);
    EXPECT_EQ(edit->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(edit->font().pointSize(), 13);
    EXPECT_NEAR(tabWidthOf(edit), 3.0, 0.01);
    EXPECT_FALSE(static_cast<SourceEditView *>(edit)->highlightsCurrentLine());
    // OK wrote the settings.
    registry::Value stored;
    ASSERT_EQ(registry::Store().readValue(registry::Root::currentUser, std::u16string(editorkeys::interface + 1),
                                          u"TabWidth", stored),
              registry::Status::ok);
    EXPECT_EQ(stored.number, 3);
    EXPECT_EQ(globals->appStyle, 1);
    EXPECT_EQ(window.model().style, 1);
    EXPECT_TRUE(highlightedKind().endsWith('d')) << "the dark form of the page's scheme";
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);

    // View > Line Numbers off, then the dialog and OK: still off.
    ASSERT_NE(window.model().options().flags40 & mainwin::f40LineNumbers, 0u);
    window.runCommand(mainwin::cmd::viewLineNumbers);
    ASSERT_EQ(window.model().options().flags40 & mainwin::f40LineNumbers, 0u);
    // View > Multi-line Tabs off as well: the dialog shows it off.
    ASSERT_TRUE(window.documents().opener().multiLineTabs);
    window.runCommand(mainwin::cmd::viewMultiLineTabs);
    whenDialogOpens([](TEditorOptionsForm &dialog) {
      EXPECT_EQ(dialog.findChild<QLineEdit *>("TabWidthEdit")->text(), QStringLiteral("3"));
      EXPECT_FALSE(dialog.findChild<QCheckBox *>("MultilineTabsCheckBox")->isChecked());
      // No limit of documents for multi-line tabs.
      dialog.findChild<QLineEdit *>("MaxDocsBeforeSingleLineTabsEdit")->setText(QStringLiteral("-1"));
      dialog.findChild<QPushButton *>("OKBtn")->click();
    });
    window.showEditorOptions(0);
    EXPECT_FALSE(window.documents().opener().multiLineTabs);
    EXPECT_FALSE(window.action(mainwin::cmd::viewMultiLineTabs)->isChecked());
    EXPECT_EQ(window.documents().opener().singleRowLimit, 0xFFFFFFFFu);
    EXPECT_EQ(window.model().options().flags40 & mainwin::f40LineNumbers, 0u);
    EXPECT_FALSE(window.action(mainwin::cmd::viewLineNumbers)->isChecked());
    EXPECT_EQ(globals->options->flags40 & mainwin::f40LineNumbers, 0u);

    // The file-types command and the results window's page flag open their pages.
    int32_t page = -1;
    whenDialogOpens([&page](TEditorOptionsForm &dialog) {
      page = dialog.currentPage();
      dialog.reject();
    });
    window.runCommand(editor::QueuedCommand{std::u16string(mainwin::cmdFileTypesPage), u"", 0});
    EXPECT_EQ(page, edopt::pageFileTypes);
    whenDialogOpens([&page](TEditorOptionsForm &dialog) {
      page = dialog.currentPage();
      dialog.reject();
    });
    window.showEditorOptions(edopt::openResultsWindow);
    EXPECT_EQ(page, edopt::pageResults);

    // The shutdown.
    window.shutdownWork(MainWindowServices::ShutdownWork::keepLayout);
    ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  }
  freeEditorGlobals(std::move(globals));
  QApplication::setStyle(styleName);
  QApplication::setPalette(palette);

  // A restart.
  globals = editortest::makeGlobals();
  ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
  EXPECT_EQ(globals->appStyle, 1);
  EXPECT_EQ(globals->viewSettings->tabWidth, 3);
  {
    TBRDQEForm window(mainwin::windowOptionsOf(*globals));
    window.model().runIdle();
    auto *edit = window.findChild<QPlainTextEdit *>("LMDEdit1");
    EXPECT_EQ(edit->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_FALSE(static_cast<SourceEditView *>(edit)->highlightsCurrentLine());
    EXPECT_NEAR(tabWidthOf(edit), 3.0, 0.01);
    EXPECT_EQ(window.model().options().flags40 & mainwin::f40LineNumbers, 0u);
    EXPECT_EQ(window.model().options().flags5 & mainwin::f5MultiLineTabs, 0u);
    EXPECT_EQ(globals->options->maxDocsWithMultilineTabs, 0xFFFFFFFFu);
  }
  freeEditorGlobals(std::move(globals));
}

// The main window over settings of their own, past its first idle step and with no tips over the dialogs (a tip
// outlives its window); the settings outlive the window until the end of the test.
struct OwnWindow {
  OwnSettingsStore store;
  editortest::BoxRecorder boxes;
  std::unique_ptr<EditorGlobals> globals = editortest::makeGlobals();
  std::unique_ptr<TBRDQEForm> window;
  OwnWindow() {
    EXPECT_TRUE(loadEditorSettings(*editorGlobals()));
    globals->options->tipFlags = 0;
    window = std::make_unique<TBRDQEForm>(mainwin::windowOptionsOf(*globals));
    window->model().runIdle();
  }
  ~OwnWindow() {
    window.reset();
    freeEditorGlobals(std::move(globals));
  }
};

// Ticks or clears a check box of the dialog on its page, then OK.
void setOptionAndOk(const QString &page, const char *checkBox, bool on) {
  whenDialogOpens([page, checkBox, on](TEditorOptionsForm &dialog) {
    dialog.selectPage(page);
    auto *box = dialog.findChild<QCheckBox *>(checkBox);
    ASSERT_NE(box, nullptr) << checkBox;
    box->setChecked(on);
    dialog.findChild<QPushButton *>("OKBtn")->click();
  });
}

TEST(EditorOptionsEndToEnd, TheUppercaseFocusLineAndReloadOptionsActFromOk) {
  OwnWindow own;
  TBRDQEForm &window = *own.window;
  {
    auto *edit = window.findChild<QPlainTextEdit *>("LMDEdit1");
    ASSERT_NE(edit, nullptr);
    window.show();
    edit->setFocus();
    QApplication::processEvents();
    const struct {
      bool on;
      const char *inserted;
    } cases[] = {{true, "<B></B>"}, {false, "<b></b>"}};
    for (const auto &c : cases) {
      SCOPED_TRACE(c.on);
      setOptionAndOk(QStringLiteral("HTML/Autotype"), "InsertHTMLUppercase", c.on);
      window.showEditorOptions(0);
      EXPECT_EQ((own.globals->viewSettings->flags & mainwin::htmlUpperCaseTags) != 0, c.on);
      edit->setPlainText(QString());
      ASSERT_TRUE(window.runCommand("TagsBold"));
      EXPECT_EQ(edit->toPlainText(), QString::fromLatin1(c.inserted));
    }
    // "Focus line": Ctrl+M marks the line of the tag it found in the focus colour, while the option is on.
    const QColor focus((own.globals->viewSettings->editorFocusLineBgColor) & 0xFF,
                       (own.globals->viewSettings->editorFocusLineBgColor >> 8) & 0xFF,
                       (own.globals->viewSettings->editorFocusLineBgColor >> 16) & 0xFF);
    for (const bool on : {false, true}) {
      SCOPED_TRACE(on);
      setOptionAndOk(QStringLiteral("Line Highlighting"), "HighlightFocusLineCheckBox", on);
      window.showEditorOptions(0);
      edit->setPlainText(QStringLiteral("<em>\nx\n</em>"));
      edit->moveCursor(QTextCursor::End);
      ASSERT_TRUE(window.runCommand("SearchFindMatchingTag"));
      EXPECT_EQ(edit->textCursor().block().blockNumber(), 0);
      int focusLines = 0;
      for (const QTextEdit::ExtraSelection &selection : edit->extraSelections())
        if (selection.format.background().color() == focus && selection.cursor.block().blockNumber() == 0)
          ++focusLines;
      EXPECT_EQ(focusLines, on ? 1 : 0);
    }
    // The reload commands take "Revalidate documents when reloaded" from OK as well.
    for (const bool on : {false, true}) {
      setOptionAndOk(QStringLiteral("File Options"), "AutoValidateOnReload", on);
      window.showEditorOptions(0);
      EXPECT_EQ(window.documentCommands().commands().revalidateOnReload, on);
    }
  }
  EXPECT_TRUE(own.boxes.shown.empty());
}

// Runs work on the first visible top-level window of that name once it shows.
void whenWindowOpens(const QString &name, std::function<void(QWidget &)> work) {
  auto *timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, name, work] {
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (widget->objectName() == name && widget->isVisible()) {
        timer->stop();
        timer->deleteLater();
        work(*widget);
        return;
      }
  });
  timer->start();
}

const ui::ParserSchemeEntry *entryNamed(const ui::ParserSchemeTable &table, std::u16string_view description) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table.at(i).description.view() == description) return &table.at(i);
  return nullptr;
}

TEST(EditorOptionsEndToEnd, EditSelectedRowOpensTheParserOptionsAndOkRewritesTheRowAndStoresTheEntry) {
  OwnWindow own;
  {
    TBRDQEForm &window = *own.window;
    const ui::ParserSchemeEntry *html = entryNamed(window.documents().fileTypes(), u"HTML");
    ASSERT_NE(html, nullptr);
    ASSERT_NE(html->parserFlags & ui::ParserSchemeEntry::highlighting, 0u);
    bool edited = false;
    whenDialogOpens([&edited](TEditorOptionsForm &dialog) {
      auto *list = dialog.findChild<QTreeWidget *>("FileTypesListView");
      ASSERT_NE(list, nullptr);
      auto *edit = dialog.findChild<QPushButton *>("EditRowBtn");
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->text(), QStringLiteral("&Edit Selected Row"));
      const QList<QTreeWidgetItem *> rows = list->findItems(QStringLiteral("HTML"), Qt::MatchExactly, 0);
      ASSERT_EQ(rows.size(), 1);
      list->setCurrentItem(rows[0]);
      // The parser options of the row's entry, changed and taken with OK.
      whenWindowOpens(QStringLiteral("EditParserForm"), [&edited](QWidget &modal) {
        auto &form = dynamic_cast<TEditParserForm &>(modal);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Edit Options for HTML Documents"));
        EXPECT_FALSE(form.FileExtEdit->text().isEmpty());
        EXPECT_TRUE(form.EnableParserCheckBox->isChecked());
        EXPECT_FALSE(ui::screenshot(form, QStringLiteral("editor_options_parser_options")).isEmpty());
        form.FileExtEdit->setText(QStringLiteral("htm,html,xht"));
        form.EnableParserCheckBox->setChecked(false);
        edited = true;
        form.OKBtn->click();
      });
      edit->click();
      EXPECT_EQ(rows[0]->text(1), QStringLiteral("Off"));
      EXPECT_EQ(rows[0]->text(2), QStringLiteral("htm,html,xht"));
      EXPECT_FALSE(ui::screenshot(dialog, QStringLiteral("editor_options_file_types_edited")).isEmpty());
      dialog.reject();
    });
    window.runCommand(editor::QueuedCommand{std::u16string(mainwin::cmdFileTypesPage), u"", 0});
    ASSERT_TRUE(edited);
    // The window's own entry changed.
    EXPECT_EQ(html->fileExtensions.view(), u"htm,html,xht");
    EXPECT_EQ(html->parserFlags & ui::ParserSchemeEntry::highlighting, 0u);
    EXPECT_TRUE(own.boxes.shown.empty());
  }
  own.window.reset();
  // The change is stored: a table filled from the settings has it.
  ui::ParserSchemeTable table(u"");
  table.fill(*own.globals->config.registry);
  const ui::ParserSchemeEntry *html = entryNamed(table, u"HTML");
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->fileExtensions.view(), u"htm,html,xht");
  EXPECT_EQ(html->parserFlags & ui::ParserSchemeEntry::highlighting, 0u);
}

} // namespace
