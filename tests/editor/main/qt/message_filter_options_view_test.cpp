// The engine options dialog as the editor opens it, with the built engine library and its dialogs library beside
// it: a message filter ticked on the Message Filters page and OK make the next validation leave that message out,
// and the filter file holds the filter.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

const QString oneErrorPage = QStringLiteral(BRD_TEST_DATA "/one-error.html");

const std::u16string alt = u"The <img> element requires the \"alt\" attribute.";

// The errors of the current document's last validation.
std::vector<std::u16string> errorTexts(fileinfoclass &document) {
  std::vector<std::u16string> texts;
  for (const auto &message : document.results.messages.items)
    if (message && message->type == messagetype::error) texts.push_back(message->text);
  return texts;
}

class MessageFilterOptions : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = testenv::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char *library : {"qnbvalidatorV260-x64.so", "qnbdialogsV260-x64.so"})
      std::filesystem::copy_file(std::string(BRD_ENGINE_DIR "/") + library, folder_ + "/" + library);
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
  fileinfoclass &validate() {
    window_->action(QStringLiteral("ValidateIt"))->trigger();
    fileinfoclass *document = window_->currentFileInfo();
    EXPECT_NE(document, nullptr);
    return *document;
  }

  std::string folder_;
  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

TEST_F(MessageFilterOptions, AFilterTickedInTheOptionsDialogDisablesTheMessage) {
  ASSERT_EQ(window_->openFile(oneErrorPage), 0);
  const std::vector<std::u16string> before = errorTexts(validate());
  ASSERT_EQ(before, std::vector<std::u16string>{alt});

  // The configuration's filter file gets a filter for that message (by its whole text: the message has no number),
  // not yet disabling it, and is loaded again.
  const EngineApi &api = editorEngine();
  const int64_t handle = editorConfigHandle();
  const std::string filterFile = u16::toUtf8(api.QNBGetStringW(handle, 7090));
  ASSERT_FALSE(filterFile.empty());
  // The file is the user's (shared by the tests of this program that follow): it is put back as it was.
  struct Restore {
    std::string path;
    bool existed;
    std::string bytes;
    ~Restore() {
      if (existed)
        testenv::writeFile(path, bytes);
      else
        std::filesystem::remove(path);
    }
  } restore{filterFile, std::filesystem::exists(filterFile), testenv::readFile(filterFile)};
  testenv::writeFile(filterFile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<msgidcfgset>\n<msgidcfg "
                                 "textmatch=\"The &lt;img&gt; element requires the &quot;alt&quot; attribute.\" disable=\"false\"/>\n"
                                 "</msgidcfgset>\n");
  api.QNBHTMLConfiguration(window_->windowToken(), handle, 0x100000);
  ASSERT_EQ(errorTexts(validate()), before); // a filter that does not disable leaves the message

  // The options dialog opens on the Message Filters page (host request 0x40); a timer selects the filter, ticks
  // "Disable message" and presses OK.
  bool driven = false;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (driven) return;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      auto *dialog = qobject_cast<QDialog *>(widget);
      if (!dialog || !dialog->isVisible() || dialog->objectName() != QStringLiteral("TValOptionsForm")) continue;
      driven = true;
      auto *list = dialog->findChild<QTableWidget *>(QStringLiteral("MessageIDListView"));
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->rowCount(), 1);
      EXPECT_EQ(list->item(0, 3)->text(), QStringLiteral("TEXT MATCH: ") + QString::fromStdU16String(alt));
      list->selectRow(0);
      auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("DisableMsgIDRowCheckBox"));
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->isEnabled());
      box->click();
      EXPECT_EQ(list->item(0, 1)->text(), "true");
      EXPECT_FALSE(ui::screenshot(*dialog, QStringLiteral("editor-options-message-filters")).isEmpty());
      dialog->findChild<QAbstractButton *>(QStringLiteral("OKBtn"))->click();
      return;
    }
  });
  timer.start();
  openZazuverivOptions(window_->windowToken(), 0x40);
  timer.stop();
  ASSERT_TRUE(driven);

  const std::string written = testenv::readFile(filterFile);
  EXPECT_NE(written.find("attribute.\" disable=\"true\""), std::string::npos)
      << written;
  EXPECT_TRUE(errorTexts(validate()).empty());
}

} // namespace
#endif // BRD_ENGINE_DIR
