// The file encoding dialog in the program's window with the built engine library: File > Open with Encoding reads a
// windows-1252 page that declares UTF-8 as windows-1252, Save with Encoding writes UTF-16LE with its signature, and
// "Unicode (autodetect)" reads that file back as the same text; and a file type's parser options turning its
// highlighting off, which the next document of the type follows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/file_encoding_dialog.h"
#include "editor/app/qt/parser_options_form.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

#ifdef BRD_ENGINE_DIR
namespace {

class FileEncodingEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = testenv::freshDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::copy_file(BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so", folder_ + "/qnbvalidatorV260-x64.so");
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder_ + "/ParserSchemes");
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder_).c_str());
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }

  // Answers the encoding dialog once it is shown: the path typed (when given), the code page chosen, the signature.
  void answerEncodingDialog(const std::string &path, int32_t codePage, bool signature, bool *answered) {
    QTimer::singleShot(0, [=, this] {
      auto *dialog = dynamic_cast<TFileEncodingDlg *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      *answered = true;
      if (!path.empty()) {
        EXPECT_FALSE(dialog->edPath->isReadOnly());
        dialog->edPath->clear();
        QTest::keyClicks(dialog->edPath, QString::fromStdString(path));
      }
      dialog->cbEncodings->setCurrentIndex(dialog->cbEncodings->findData(codePage));
      if (dialog->cbPreamble->isVisible()) dialog->cbPreamble->setChecked(signature);
      captions_.push_back(dialog->windowTitle().toStdString());
      dialog->OKBtn->click();
    });
  }
  QString viewText() const { return window_->findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText(); }

  editortest::BoxRecorder boxes_;
  std::string folder_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  std::vector<std::string> captions_;
};

TEST_F(FileEncodingEndToEnd, OpenWithEncodingSaveAsUtf16AndReopenByDetection) {
  const std::string page = folder_ + "/latin.html";
  testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>t</title></head>"
                           "<body><p>caf\xE9</p></body></html>\n");
  bool answered = false;
  answerEncodingDialog(page, 1252, false, &answered);
  window_->runCommand(QStringLiteral("FileOpenWithEncoding"));
  ASSERT_TRUE(answered);
  fileinfoclass *document = window_->currentFileInfo();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->file.path, u16::fromUtf8(page));
  EXPECT_TRUE(viewText().contains(QString::fromUtf8("caf\xC3\xA9")));
  EXPECT_EQ(document->file.codePage, 1252);

  // Save with Encoding: UTF-16LE with its signature; the declaration names another charset, which the editor says
  // (the first button keeps the chosen encoding).
  answered = false;
  answerEncodingDialog({}, 1200, true, &answered);
  boxes_.answers = {dialog::firstCustomButton};
  window_->runCommand(QStringLiteral("FileSaveWithEncoding"));
  ASSERT_TRUE(answered);
  const std::u16string text = u"<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>t</title></head>"
                              u"<body><p>caf\u00e9</p></body></html>\n";
  std::string expected = "\xFF\xFE";
  for (char16_t unit : text) {
    expected += static_cast<char>(unit & 0xFF);
    expected += static_cast<char>(unit >> 8);
  }
  EXPECT_EQ(testenv::readFile(page), expected);
  EXPECT_EQ(captions_.back(), "Save File with Encoding");

  // Closed and opened again with "Unicode (autodetect)": the same text.
  window_->runCommand(QStringLiteral("FileClose"));
  answered = false;
  answerEncodingDialog(page, -1, false, &answered);
  window_->runCommand(QStringLiteral("FileOpenWithEncoding"));
  ASSERT_TRUE(answered);
  EXPECT_EQ(captions_.back(), "Open File with Encoding");
  ASSERT_NE(window_->currentFileInfo(), nullptr);
  EXPECT_EQ(viewText().toStdU16String(), text);
  EXPECT_EQ(window_->currentFileInfo()->file.codePage, 1200);
}

// Shift held down turns File > Open and a recent file into the encoding dialog; the recent file comes with its
// name and remembered code page.
TEST_F(FileEncodingEndToEnd, ShiftOnOpenAndOnARecentFileShowsTheEncodingDialog) {
  const std::string page = folder_ + "/recent.html";
  testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"de\"><head><title>t</title></head><body>\xFC</body></html>\n");
  // A key pressed by the test is the application's own on the offscreen platform; on a display server the held keys
  // are asked of the server, which never saw it.
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "the keys the process sends itself";
  window_->show();
  QApplication::processEvents();
  ASSERT_NE(window_->windowHandle(), nullptr);
  QTest::keyPress(window_->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
  ASSERT_TRUE(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);

  bool cancelled = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = dynamic_cast<TFileEncodingDlg *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open File with Encoding");
    EXPECT_EQ(dialog->edPath->text(), "");
    cancelled = true;
    dialog->CancelBtn->click();
  });
  window_->runCommand(QStringLiteral("FileOpen"));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(window_->documents().documents().empty() || window_->currentFileInfo()->file.path.empty());

  window_->documents().addRecentFile(u16::fromUtf8(page), 1252);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = dynamic_cast<TFileEncodingDlg *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = true;
    EXPECT_EQ(dialog->edPath->text().toStdString(), page);
    EXPECT_EQ(dialog->cbEncodings->currentData().toInt(), 1252);
    dialog->OKBtn->click();
  });
  window_->documents().openRecentFile(0);
  QTest::keyRelease(window_->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
  ASSERT_TRUE(shown);
  ASSERT_NE(window_->currentFileInfo(), nullptr);
  EXPECT_EQ(window_->currentFileInfo()->file.path, u16::fromUtf8(page));
  EXPECT_TRUE(viewText().contains(QString::fromUtf8("\xC3\xBC")));
}

// Whether the first line of the current view has any character coloured.
bool firstLineColoured(QPlainTextEdit &view) {
  const QTextBlock block = view.document()->firstBlock();
  for (const QTextLayout::FormatRange &range : block.layout()->formats())
    if (range.format.foreground().style() != Qt::NoBrush) return true;
  return false;
}

TEST_F(FileEncodingEndToEnd, HighlightingTurnedOffForCssIsStoredAndTheNextCssDocumentOpensPlain) {
  const std::string sheet = folder_ + "/a.css";
  testenv::writeFile(sheet, "p { color: red; } /* note */\n");
  testenv::writeFile(folder_ + "/b.css", "p { color: red; } /* note */\n");
  ASSERT_EQ(window_->openFile(QString::fromStdString(sheet)), 0);
  auto *view = window_->findChild<QPlainTextEdit *>("LMDEdit1");
  QApplication::processEvents();
  EXPECT_TRUE(firstLineColoured(*view));

  ui::ParserSchemeTable &table = window_->documents().fileTypes();
  size_t css = table.size();
  for (size_t i = 0; i < table.size(); ++i)
    if (table.at(i).description.view() == u"CSS") css = i;
  ASSERT_LT(css, table.size());
  QTimer::singleShot(0, [] {
    auto *form = dynamic_cast<TEditParserForm *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Edit Options for CSS Documents");
    form->EnableParserCheckBox->setChecked(false);
    form->OKBtn->click();
  });
  ASSERT_TRUE(runParserOptions(window_.get(), table, css, globals_->config.registry.get()));

  // Stored: a table filled from the settings has it off.
  ui::ParserSchemeTable stored(globals_->config.programFolder.view());
  stored.fill(*globals_->config.registry);
  const ui::ParserSchemeEntry *entry = stored.find(2, table.at(css).parserId, nullptr);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->parserFlags & ui::ParserSchemeEntry::highlighting, 0u);

  ASSERT_EQ(window_->openFile(QString::fromStdString(folder_ + "/b.css")), 0);
  QApplication::processEvents();
  EXPECT_EQ(view->toPlainText(), "p { color: red; } /* note */\n");
  EXPECT_FALSE(firstLineColoured(*view));
}

} // namespace
#endif
