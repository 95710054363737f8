// The engine's configuration editor opened from the main window (Ctrl+F5) with the built engine library and its
// dialogs library: a tag added there, saved and closed, and a page using that tag then validates without the
// unknown-tag message.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/command_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

#if defined(BRD_ENGINE_DIR) && defined(BRD_DIALOGS_LIBRARY)
namespace {

const QString configuredTagPage = QStringLiteral(BRD_TEST_DATA "/configured-tag.html");

// Clicks a button once the timer's slot has returned: a click that runs a box's own loop inside the slot would keep
// the timer from firing again until the box is gone.
void clickLater(QPushButton *button) {
  ASSERT_NE(button, nullptr);
  QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

// The messages of the document that name the tag.
std::vector<std::u16string> messagesNaming(fileinfoclass &document, const std::u16string &tag) {
  std::vector<std::u16string> found;
  for (const auto &message : document.results.messages.items)
    if (message && message->text.find(tag) != std::u16string::npos) found.push_back(message->text);
  return found;
}

class ConfigEditorWindow : public ::testing::Test {
protected:
  void SetUp() override {
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, std::u16string(productRegistryKey) + u"\\Editor");
    // The program's folder with copies of the engine library and its dialogs library, as the build puts them.
    const std::string folder = testenv::freshDir("config_editor_window");
    std::filesystem::copy_file(BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so", folder + "/qnbvalidatorV260-x64.so");
    std::filesystem::copy_file(BRD_DIALOGS_LIBRARY, folder + "/qnbdialogsV260-x64.so");
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder + "/ParserSchemes");
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder).c_str());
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

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

TEST_F(ConfigEditorWindow, ATagAddedInTheEditorIsKnownToTheNextValidation) {
  window_ = makeMainWindow(*globals_);
  window_->model().runIdle();
  window_->model().ready = true;
  ASSERT_EQ(window_->openFile(configuredTagPage), 0);
  const std::vector<std::u16string> before = messagesNaming(validate(), u"cfgedtag");
  ASSERT_EQ(before.size(), 1u) << "the tag is unknown before";

  // The person's steps in the editor, driven by a timer while its window runs modally; the boxes of the engine
  // (the success box of the save) are answered with their first button.
  int step = 0;
  bool editorSeen = false;
  std::u16string caption;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (modal->objectName() != QStringLiteral("ConfigEditorView")) {
      if (auto *button = modal->findChild<QPushButton *>()) clickLater(button);
      return;
    }
    editorSeen = true;
    caption = modal->windowTitle().toStdU16String();
    switch (step++) {
    case 0: {
      auto *name = modal->findChild<QLineEdit *>(QStringLiteral("control18"));
      ASSERT_NE(name, nullptr);
      QTest::keyClicks(name, QStringLiteral("cfgedtag"));
      modal->findChild<QPushButton *>(QStringLiteral("control19"))->click(); // returns at once
      // The tag goes into the category of the page's other elements.
      auto *category = modal->findChild<QComboBox *>(QStringLiteral("control21"));
      const int html = category->findText(QStringLiteral("HTML"), Qt::MatchStartsWith);
      if (html >= 0) {
        category->setCurrentIndex(html);
        emit category->activated(html);
      }
      // And it may stand anywhere: "(everywhere)" goes into its valid range.
      auto *tags = modal->findChild<QListWidget *>(QStringLiteral("control13"));
      const QList<QListWidgetItem *> everywhere = tags->findItems(QStringLiteral("(everywhere)"), Qt::MatchStartsWith);
      ASSERT_FALSE(everywhere.isEmpty());
      tags->setCurrentItem(everywhere.front());
      modal->findChild<QPushButton *>(QStringLiteral("control35"))->click();
      break;
    }
    case 1:
      clickLater(modal->findChild<QPushButton *>(QStringLiteral("button103"))); // Save Config
      break;
    default:
      clickLater(modal->findChild<QPushButton *>(QStringLiteral("button101"))); // Close
      break;
    }
  });
  driver.start(20);
  window_->action(mainwin::cmd::configurationEdit)->trigger();
  driver.stop();
  ASSERT_TRUE(editorSeen);
  EXPECT_EQ(caption.rfind(u"Brindle Configuration Editor (", 0), 0u);
  EXPECT_NE(caption.find(u"brindleV260.cfg"), std::u16string::npos);
  EXPECT_GE(step, 3);
  // Saved: the configuration file holds the tag's name (in UTF-16).
  const std::u16string file = caption.substr(30, caption.size() - 31);
  const std::string bytes = testenv::readFile(u16::toUtf8(file));
  const std::string name("c\0f\0g\0e\0d\0t\0a\0g\0", 16);
  EXPECT_NE(bytes.find(name), std::string::npos) << u16::toUtf8(file);

  // The next validation knows the tag.
  fileinfoclass &document = validate();
  for (const std::u16string &text : messagesNaming(document, u"cfgedtag")) ADD_FAILURE() << u16::toUtf8(text);
  EXPECT_NE(before.front().find(u"cfgedtag"), std::u16string::npos) << u16::toUtf8(before.front());
}

} // namespace
#endif
