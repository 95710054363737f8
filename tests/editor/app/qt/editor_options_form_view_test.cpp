// The Editor Options dialog over its model: the tree's pages, the generated controls reaching the working copy, OK
// and Cancel, the placement it keeps, and pictures of every page in the light and the dark style.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

#include "editor/app/editor_app_doubles.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/windows/editor_options_model.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/qt/editor_options_form.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "ui/parser_scheme_table.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/screens.h"
#include "ui/qt/view_test_harness.h"

using namespace edopt;

namespace {

class HostDouble : public EditorOptionsHost {
 public:
  bool liveSpelling() const override { return live; }
  void setLiveSpelling(bool on) override { live = on; }
  void openEngineOptions(int32_t pageFlags) override { enginePages.push_back(pageFlags); }
  void openSpellingOptions() override {}
  bool displayHelp(int32_t contextId, const std::u16string &topic) override {
    help.push_back(std::to_string(contextId) + " " + QString::fromStdU16String(topic).toStdString());
    return true;
  }
  void setEngineColourScheme(uint32_t) override {}
  void showTip(const std::u16string &, uint32_t *, uint32_t) override {}
  bool editParserEntry(const ui::ParserSchemeEntry &) override { return false; }
  bool live = true;
  std::vector<int32_t> enginePages;
  std::vector<std::string> help;
};

class EditorOptionsFormView : public testing::Test {
 protected:
  void SetUp() override {
    globals_ = std::make_unique<EditorGlobals>();
    ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
    fileTypes_ = std::make_unique<ui::ParserSchemeTable>(u"");
    fileTypes_->fill(*globals_->config.registry);
    form_ = std::make_unique<TEditorOptionsForm>(nullptr, *globals_, host_, fileTypes_.get());
  }
  void TearDown() override {
    form_.reset();
    freeEditorGlobals(std::move(globals_));
  }
  template <class W> W *find(const char *name) {
    W *widget = form_->findChild<W *>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  editortest::FreshSettingsStore store_;
  HostDouble host_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<ui::ParserSchemeTable> fileTypes_;
  std::unique_ptr<TEditorOptionsForm> form_;
};

// Every node shows its page with the node's caption above it; a picture of each page in both looks.
TEST_F(EditorOptionsFormView, EveryNodeOpensItsPage) {
  form_->show();
  auto *stack = find<QStackedWidget>("EditorOptionsPageControl");
  auto *top = find<QLabel>("EOTopLabel");
  const QPalette light = QApplication::palette();
  for (int32_t style : {0, 1}) {
    QPalette palette;
    if (style != 0 && visualStylePalette(style, palette)) QApplication::setPalette(palette);
    for (const PageSpec &page : pages()) {
      SCOPED_TRACE(QString::fromStdU16String(page.caption).toStdString());
      if (!form_->model().pageVisible(page.id)) continue;
      form_->selectPage(QString::fromStdU16String(page.caption));
      EXPECT_EQ(form_->currentPage(), page.id);
      EXPECT_EQ(stack->currentWidget(), form_->pageWidget(page.id));
      EXPECT_EQ(stack->currentWidget()->objectName().toStdString(), page.sheet);
      EXPECT_EQ(top->text().toStdU16String(), panelCaption(page.id));
      if (std::string_view(page.sheet) == "BlankSheet") continue;
      EXPECT_FALSE(ui::screenshot(*form_, QStringLiteral("editor_options_%1_%2")
                                              .arg(QString::fromLatin1(page.sheet), style ? "dark" : "light"))
                       .isEmpty());
    }
  }
  QApplication::setPalette(light);
  // The tree has every node but the browser's, without Qt WebEngine.
  std::vector<QString> captions;
  for (QTreeWidgetItemIterator it(form_->tree()); *it; ++it) captions.push_back((*it)->text(0));
  EXPECT_EQ(captions.size(), TEditorOptionsForm::webBrowserBuilt() ? 18u : 17u);
  EXPECT_EQ(std::find(captions.begin(), captions.end(), QStringLiteral("Web Browser")) != captions.end(),
            TEditorOptionsForm::webBrowserBuilt());
}

// The browser's page as a build with Qt WebEngine shows it.
TEST_F(EditorOptionsFormView, TheWebBrowserPageOfABuildWithTheBrowser) {
  TEditorOptionsForm form(nullptr, *globals_, host_, fileTypes_.get(), true);
  form.show();
  form.selectPage(QStringLiteral("Web Browser"));
  ASSERT_EQ(form.currentPage(), pageWebBrowser);
  auto *extensions = form.findChild<QLineEdit *>("PreviewExtensionsEdit");
  ASSERT_NE(extensions, nullptr);
  EXPECT_EQ(extensions->text(), QStringLiteral("htm,html,cfm,cfml,php,php3,php4,shtm,shtml,txt,xhtml"));
  EXPECT_FALSE(ui::screenshot(form, QStringLiteral("editor_options_IWBSheet_light")).isEmpty());
  const QPalette light = QApplication::palette();
  QPalette palette;
  ASSERT_TRUE(visualStylePalette(1, palette));
  QApplication::setPalette(palette);
  EXPECT_FALSE(ui::screenshot(form, QStringLiteral("editor_options_IWBSheet_dark")).isEmpty());
  QApplication::setPalette(light);
}

TEST_F(EditorOptionsFormView, OneControlOfEachKindReachesTheRecordsOnOk) {
  form_->chooseColour = [](uint32_t) { return std::optional<uint32_t>(0x00FF00); };
  form_->chooseFont = [](EditorFont &font) {
    font.name.setString(u"DejaVu Serif");
    font.size = 14;
    return true;
  };
  form_->show();
  form_->selectPage(QStringLiteral("Other Editor"));
  find<QCheckBox>("UseTabCharacterCheckBox")->click();
  find<QLineEdit>("TabWidthEdit")->setText(QStringLiteral("3"));
  find<QLineEdit>("MaxLineLengthEdit")->setText(QStringLiteral("100"));
  form_->selectPage(QStringLiteral("File Types"));
  find<QLineEdit>("DefaultExtEdit")->setText(QStringLiteral("htm"));
  auto *noExtension = find<QComboBox>("NoExtensionFileTypeComboBox");
  ASSERT_GT(noExtension->count(), 2);
  EXPECT_EQ(noExtension->itemText(0), QStringLiteral("Unrecognized"));
  noExtension->setCurrentIndex(2);
  EXPECT_GT(find<QTreeWidget>("FileTypesListView")->topLevelItemCount(), 0);
  form_->selectPage(QStringLiteral("File Options"));
  find<QRadioButton>("DocumentChangesRadioGroup2")->click();
  form_->selectPage(QStringLiteral("Style / Theme"));
  EXPECT_EQ(find<QLabel>("EOTopLabel")->text(), QStringLiteral("Style / Theme (BETA)"));
  find<QComboBox>("StyleThemeComboBox")->setCurrentIndex(1);
  form_->selectPage(QStringLiteral("Results Window"));
  find<QComboBox>("ResultsFontComboBox")->setCurrentText(QStringLiteral("DejaVu Sans"));
  form_->selectPage(QStringLiteral("Fonts and Colors"));
  find<QPushButton>("ChangeFontBtn")->click();
  EXPECT_EQ(find<QLabel>("FontLabel")->text(), QStringLiteral("Font: DejaVu Serif, 14pt"));
  EXPECT_EQ(form_->preview()->font().family(), QStringLiteral("DejaVu Serif"));
  find<QPushButton>("BackgroundColorBtn")->click();
  EXPECT_EQ(form_->preview()->palette().color(QPalette::Base), QColor(0, 255, 0));
  // The sample's message lines carry their colours.
  EXPECT_EQ(form_->preview()->extraSelections().size(), 3);
  // Nothing reaches the records before OK.
  EXPECT_EQ(globals_->viewSettings->tabWidth, 4);
  find<QPushButton>("OKBtn")->click();
  EXPECT_EQ(form_->result(), QDialog::Accepted);
  EXPECT_EQ(globals_->options->flags40 & 0x20000000u, 0x20000000u);
  EXPECT_EQ(globals_->viewSettings->tabWidth, 3);
  EXPECT_EQ(globals_->options->editorMaxLineLengthToParse, 256u);
  EXPECT_EQ(std::u16string(globals_->viewSettings->defaultFileExtension.view()), u"htm");
  EXPECT_FALSE(globals_->viewSettings->noExtensionFileTypeId.isEmpty());
  EXPECT_EQ(globals_->viewSettings->docChangeAction, 3);
  EXPECT_EQ(globals_->nextAppStyle, 1);
  EXPECT_EQ(std::u16string(globals_->options->resultsWindowFontName.view()), u"DejaVu Sans");
  EXPECT_EQ(std::u16string(globals_->viewSettings->editorFontName.view()), u"DejaVu Serif");
  EXPECT_EQ(globals_->viewSettings->editorFontSize, 14);
  EXPECT_EQ(globals_->viewSettings->editorBackgroundColor, 0x00FF00u);
  // The next show opens with the stored values.
  form_->show();
  EXPECT_TRUE(find<QCheckBox>("UseTabCharacterCheckBox")->isChecked());
  EXPECT_EQ(find<QLineEdit>("MaxLineLengthEdit")->text(), QStringLiteral("256"));
}

// Under a dark style a colour is stored but the sample keeps the style's colours.
TEST_F(EditorOptionsFormView, AFontColourUnderADarkStyleLeavesTheSampleAlone) {
  globals_->appStyle = 1;
  form_->chooseColour = [](uint32_t) { return std::optional<uint32_t>(0x0000FF); };
  form_->show();
  form_->selectPage(QStringLiteral("Fonts and Colors"));
  const QColor text = form_->preview()->palette().color(QPalette::Text);
  find<QPushButton>("ChangeColorBtn")->click();
  EXPECT_EQ(form_->preview()->palette().color(QPalette::Text), text);
  EXPECT_EQ(form_->model().colour(controlIndex("ChangeColorBtn")), 0x0000FFu);
  form_->reject();
  // Without it the sample takes the colour at once.
  globals_->appStyle = 0;
  form_->show();
  form_->selectPage(QStringLiteral("Fonts and Colors"));
  find<QPushButton>("ChangeColorBtn")->click();
  EXPECT_EQ(form_->preview()->palette().color(QPalette::Text), QColor(255, 0, 0));
  form_->reject();
}

TEST_F(EditorOptionsFormView, CancelLeavesTheRecordsAndGivesLiveSpellingBack) {
  form_->show();
  form_->selectPage(QStringLiteral("Spell Checking"));
  find<QCheckBox>("LiveSpellingCheckBox")->click();
  EXPECT_FALSE(host_.live);
  find<QLineEdit>("TabWidthEdit")->setText(QStringLiteral("7"));
  find<QPushButton>("CancelBtn")->click();
  EXPECT_TRUE(host_.live);
  EXPECT_EQ(globals_->viewSettings->tabWidth, 4);
  EXPECT_NE(globals_->options->flags3 & 0x80u, 0u);
  // Help opens the topic of the page shown.
  form_->show();
  form_->selectPage(QStringLiteral("Clipboard"));
  find<QPushButton>("HelpBtn")->click();
  EXPECT_EQ(host_.help, std::vector<std::string>{"35002 editor_clipboard_node.htm"});
  find<QPushButton>("VEOButton")->click();
  EXPECT_EQ(host_.enginePages, std::vector<int32_t>{4});
  // The clipboard's boxes follow the watch.
  EXPECT_FALSE(find<QCheckBox>("ClipboardAutoValidateCheckBox")->isEnabled());
  find<QCheckBox>("ClipboardWatchCheckBox")->click();
  EXPECT_TRUE(find<QCheckBox>("ClipboardAutoValidateCheckBox")->isEnabled());
  form_->reject();
}

TEST_F(EditorOptionsFormView, TheCallersFlagsChooseTheFirstPage) {
  form_->model().setPageToOpen(openFileTypes);
  form_->show();
  EXPECT_EQ(form_->currentPage(), pageFileTypes);
  form_->hide();
  form_->model().setPageToOpen(openResultsWindow);
  form_->show();
  EXPECT_EQ(form_->currentPage(), pageResults);
}

void expectReopensWhereItClosed(EditorOptionsFormView *, TEditorOptionsForm &form, EditorGlobals &globals) {
  form.show();
  form.setGeometry(60, 45, 1010, 640);
  const QRect closed = form.geometry();
  form.hide();
  EXPECT_FALSE(globals.options->editorOptionsFormPosition.isEmpty());
  form.move(0, 0);
  form.show();
  EXPECT_EQ(form.geometry(), closed);
}

TEST_F(EditorOptionsFormView, ItReopensWhereItClosed) {
  expectReopensWhereItClosed(this, *form_, *globals_);
  EXPECT_EQ(std::u16string(globals_->options->editorOptionsFormPosition.view()), u"1,6,60,45,1010,640,2,96,");
}

TEST_F(EditorOptionsFormView, ItReopensWhereItClosedOnAScaledScreen) {
  ASSERT_EQ(ui::getControlPpi(form_.get()), 144);
  expectReopensWhereItClosed(this, *form_, *globals_);
  EXPECT_EQ(std::u16string(globals_->options->editorOptionsFormPosition.view()), u"1,6,90,67,1010,640,2,144,");
}

} // namespace
