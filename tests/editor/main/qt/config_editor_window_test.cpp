// The configuration editor opened from the main window ("&Edit Configuration...") with the built engine and dialogs
// libraries and the default configuration: what its Categories, Entities and Programs pages change is what the
// next validation of a page checks with.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/main_window_model.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

#ifdef BRD_ENGINE_DIR
namespace {

// Tabs and controls of the editor's window.
enum : int { tabPrograms = 1, tabCategories = 5, tabEntities = 6 };

const char16_t *const obsoleteCenter = u"The <center> element is entirely obsolete in HTML5.";
const char16_t *const unknownMark = u"\"&brdmark;\" is an invalid or unknown character reference.";
const char16_t *const programMessage = u"The title attribute program of the configuration editor ran.";

template <class Widget> Widget *find(QWidget &window, const char *name) {
  Widget *widget = window.findChild<Widget *>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The rows of a list or combo box whose text starts with text.
template <class Items> std::vector<int> rowsStarting(Items &items, const QString &text) {
  std::vector<int> rows;
  for (int row = 0; row < items.count(); ++row) {
    const QString shown = [&] {
      if constexpr (std::is_same_v<Items, QListWidget>)
        return items.item(row)->text();
      else
        return items.itemText(row);
    }();
    if (shown.startsWith(text)) rows.push_back(row);
  }
  return rows;
}

// Runs step on the modal window of that object name once it is the active one (polled on the event loop). A window
// that does not come within ten seconds is a failure.
void whenModal(const char *objectName, std::function<void(QWidget &)> step) {
  auto *poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, name = QString::fromLatin1(objectName), step] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->objectName() == name) {
      poll->stop();
      poll->deleteLater();
      step(*modal);
      return;
    }
    if (++*tries > 1000) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no " << name.toStdString();
      if (modal) {
        if (auto *close = modal->findChild<QPushButton *>(QStringLiteral("button101")))
          close->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
          dialog->reject();
      }
    }
  });
  poll->start(10);
}

class ConfigEditorFromTheWindow : public ::testing::Test {
protected:
  void SetUp() override {
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, std::u16string(productRegistryKey) + u"\\Editor");
    const std::string folder = testenv::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The engine library with its dialogs library beside it, as the program has them.
    for (const char *library : {"/qnbvalidatorV260-x64.so", "/qnbdialogsV260-x64.so"})
      std::filesystem::copy_file(std::string(BRD_ENGINE_DIR) + library, folder + library);
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder + "/ParserSchemes");
    page_ = QString::fromStdString(folder + "/page.html");
    writePage();
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder).c_str());
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
    ASSERT_EQ(window_->openFile(page_), 0);
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }
  // The fixture page: an obsolete element, an entity the configuration may define, an attribute with a program.
  void writePage() {
    FILE *file = std::fopen(page_.toStdString().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>The editor's pages</title>\n</head>\n<body>\n"
               "<center>Welcome &brdmark;</center>\n<p title=\"A note\">Text</p>\n</body>\n</html>\n",
               file);
    std::fclose(file);
  }

  // Validates the page (F6) and gives the texts of its messages.
  std::vector<std::u16string> validate() {
    window_->action(QStringLiteral("ValidateIt"))->trigger();
    std::vector<std::u16string> texts;
    ResultsPane &pane = window_->resultsWindow().pane();
    for (int row = 0; row < pane.mainModel->rowCount(); ++row)
      if (const EditorMessage *message = pane.mainModel->messageAt(pane.mainModel->index(row, 0)))
        texts.push_back(message->text);
    return texts;
  }
  // Whether a message's text holds part.
  static bool has(const std::vector<std::u16string> &texts, std::u16string_view part) {
    for (const std::u16string &text : texts)
      if (text.find(part) != std::u16string::npos) return true;
    return false;
  }

  // Opens the configuration editor from the menu and runs steps on its window; the steps end with its Close.
  void editConfiguration(std::function<void(QWidget &)> steps) {
    bool ran = false;
    whenModal("ConfigEditorView", [&](QWidget &editor) {
      ran = true;
      steps(editor);
      find<QPushButton>(editor, "button101")->click();
    });
    window_->action(QStringLiteral("OptionsHTMLConfigurationEditor1"))->trigger();
    EXPECT_TRUE(ran) << "the configuration editor did not open";
  }
  static void showTab(QWidget &editor, int tab) { find<QTabWidget>(editor, "TabControl1")->setCurrentIndex(tab); }
  // What the person does: picks a row of a list or of a combo box, clicks a button.
  static void pickRow(QWidget &editor, const char *list, const QString &start) {
    auto *widget = find<QListWidget>(editor, list);
    const std::vector<int> rows = rowsStarting(*widget, start);
    ASSERT_FALSE(rows.empty()) << start.toStdString();
    widget->setCurrentRow(rows.front());
  }
  static void pickItem(QWidget &editor, const char *combo, int row) {
    auto *widget = find<QComboBox>(editor, combo);
    widget->setCurrentIndex(row);
    emit widget->activated(row);
  }
  static void press(QWidget &editor, const char *button) { find<QPushButton>(editor, button)->click(); }

  void deactivateAndActivateACategory();
  void addAndDeleteAnEntity();
  void editAnAttributeProgram();

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  QString page_;
};

// A deactivated category loses its messages until it is activated again.
void ConfigEditorFromTheWindow::deactivateAndActivateACategory() {
  EXPECT_TRUE(has(validate(), obsoleteCenter));
  editConfiguration([](QWidget &editor) {
    showTab(editor, tabCategories);
    pickRow(editor, "control10", QStringLiteral("HTML obsolete features"));
    press(editor, "control25"); // "<-"
    EXPECT_TRUE(rowsStarting(*find<QListWidget>(editor, "control10"), QStringLiteral("HTML obsolete")).empty());
  });
  EXPECT_FALSE(has(validate(), obsoleteCenter));
  editConfiguration([](QWidget &editor) {
    showTab(editor, tabCategories);
    pickRow(editor, "control23", QStringLiteral("HTML obsolete features"));
    press(editor, "control26"); // "->"
  });
  EXPECT_TRUE(has(validate(), obsoleteCenter));
  EXPECT_TRUE(boxes_.shown.empty());
}

// A deleted entity is an unknown reference again.
void ConfigEditorFromTheWindow::addAndDeleteAnEntity() {
  EXPECT_TRUE(has(validate(), unknownMark));
  // A new entity of a category that is always active.
  editConfiguration([](QWidget &editor) {
    showTab(editor, tabEntities);
    auto *name = find<QLineEdit>(editor, "control18");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("brdmark"));
    press(editor, "control19");
    auto *category = find<QComboBox>(editor, "control101");
    const std::vector<int> all = rowsStarting(*category, QStringLiteral("(all)"));
    ASSERT_FALSE(all.empty());
    pickItem(editor, "control101", all.front());
  });
  EXPECT_FALSE(has(validate(), unknownMark));
  editConfiguration([](QWidget &editor) {
    showTab(editor, tabEntities);
    pickRow(editor, "control23", QStringLiteral("brdmark ("));
    whenModal("TaskDialogForm", [](QWidget &question) { find<QPushButton>(question, "YesBtn")->click(); });
    press(editor, "control20"); // Delete Entity, answered Yes
    EXPECT_TRUE(rowsStarting(*find<QListWidget>(editor, "control23"), QStringLiteral("brdmark (")).empty());
  });
  EXPECT_TRUE(has(validate(), unknownMark));
  EXPECT_TRUE(boxes_.shown.empty());
}

// An attribute program edited on the Programs page runs in the next validation.
void ConfigEditorFromTheWindow::editAnAttributeProgram() {
  EXPECT_FALSE(has(validate(), programMessage));
  editConfiguration([](QWidget &editor) {
    showTab(editor, tabPrograms);
    auto *combo = find<QComboBox>(editor, "control115");
    const std::vector<int> rows = rowsStarting(*combo, QStringLiteral("title ("));
    ASSERT_FALSE(rows.empty());
    int edited = 0;
    // Every ordinary entry of the name (the records of several elements) gets the program.
    for (int row : rows) {
      pickItem(editor, "control115", row);
      find<QAbstractButton>(editor, "control117")->click(); // "Attribute program"
      auto *program = find<QPlainTextEdit>(editor, "control102");
      if (program->isReadOnly()) continue;
      auto *enabled = find<QAbstractButton>(editor, "control116");
      if (!enabled->isChecked()) enabled->click();
      EXPECT_TRUE(enabled->isChecked());
      program->setPlainText(QStringLiteral("Message(1, MSG_WARNING, \"") + QString::fromStdU16String(programMessage) +
                            QStringLiteral("\");"));
      ++edited;
    }
    EXPECT_GT(edited, 0);
  });
  EXPECT_TRUE(has(validate(), programMessage));
  EXPECT_TRUE(boxes_.shown.empty());
}

// The three in one test: every engine library a test of this program loads stays loaded, with its static TLS.
TEST_F(ConfigEditorFromTheWindow, ItsChangesAreWhatTheNextValidationChecksWith) {
  deactivateAndActivateACategory();
  addAndDeleteAnEntity();
  editAnAttributeProgram();
}

} // namespace
#endif
