#pragma once
// THTMLTidyForm: the HTML Tidy tool window over its model (engine/tools/tidy_tool.h). Three read-only editors in
// tabs ("Tidied HTML", "Original", "Tidy Messages") coloured by the engine's HTML scheme, the options panel behind a
// splitter on the right, the menus and the status bar that shows their hints. The model is reached through its
// virtual members only (it lives in the engine library). Without Qt WebEngine in the build the two browser tabs are
// not made, as where the platform has no browser control.
//
// Object names for tests and screenshots: the form "HTMLTidyForm"; "TidyPageControl" with the editors
// "TidyOutputEdit", "OriginalEdit" and "TidyMessagesEdit"; "TidySplitter"; the panel "ControlPanel" with
// "TidyProfileComboBox", "OverrideCheckBox", "IndentCheckBox", "IndentEdit", "WrapEdit", "ForceOutputComboBox",
// "DoctypeComboBox", "RefreshBtn", "OKBtn", "CancelBtn"; "TidyStatusBar"; the menu items by their commands' ids
// (engine/tools/tidy_tool_commands.h: "FileRefresh", "FileOK", "FileSaveAs", "TagsUppercase", ...).
#include <QDialog>
#include <QPlainTextEdit>

#include <cstdint>
#include <memory>

#include "engine/tools/tidy_tool.h"
#include "engine/tools/tidy_tool_commands.h"
#include "ui/qt/command_menus.h"
#include "ui/scheme_files.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;

namespace ui {
class SchemeHighlighter;
}

// A read-only editor of the window: line numbers in a bar of its own and a right margin line at a column.
class TidyEditorView : public QPlainTextEdit {
public:
  explicit TidyEditorView(QWidget *parent = nullptr);
  void setLineNumbers(bool on);
  // The column of the right margin line; -1 none.
  void setRightMargin(int32_t column);
  // Replaces the text, puts the cursor at the start and clears the undo history.
  void loadText(const QString &text);
  ui::SchemeHighlighter *highlighter() const { return highlighter_; }

  int lineNumberWidth() const;
  void paintLineNumbers(QPaintEvent *event);

protected:
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  QWidget *numbers_;
  ui::SchemeHighlighter *highlighter_;
  bool lineNumbers_ = false;
  int32_t rightMargin_ = -1;
  void updateMargins();
};

class THTMLTidyForm : public QDialog {
public:
  // Flags of refreshTidyOutput (those of the model's refresh).
  static constexpr uint32_t refreshKeepAfterView = tools::TidyToolWindow::refreshKeepAfterView;
  static constexpr uint32_t refreshByUser = tools::TidyToolWindow::refreshByUser;
  static constexpr uint32_t refreshKeepPanel = tools::TidyToolWindow::refreshKeepPanel;
  // Bits of updateLayout.
  static constexpr uint32_t layoutStatusBarAndPanel = 0x1;
  static constexpr uint32_t layoutStatusBar = 0x2;
  static constexpr uint32_t layoutPanel = 0x10;
  // Flags of applyViewSettings.
  static constexpr uint32_t settingsFirstSetup = 0x1;
  static constexpr uint32_t settingsView = 0x2;

  THTMLTidyForm(tools::TidyToolWindow &model, QWidget *parent = nullptr);
  ~THTMLTidyForm() override;

  // When the window opens: bounds, title, profiles, the editors, the panel from the options, then the first run of
  // HTML Tidy (the panel as the options have it), all under the busy cursor.
  void setupFromJob();
  // Runs HTML Tidy again through the model and shows its output, messages and status text.
  void refreshTidyOutput(uint32_t flags);
  void updateLayout(uint32_t bits);
  void updateOptionControls();
  void applyViewSettings(uint32_t flags);
  void saveWindowBounds();

  // The handlers of the buttons and menu items that tests call as a person would.
  void fileOKClick();
  void fileSaveAsClick();

  tools::TidyToolWindow &model() { return model_; }
  // The window's commands: their items and handlers by id.
  const ui::CommandMenus<tools::TidyCommandRow> &commands() const { return commands_; }

protected:
  bool event(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  tools::TidyToolWindow &model_;
  QTabWidget *pages_;
  TidyEditorView *editors_[3];
  QSplitter *splitter_;
  QWidget *panel_;
  QComboBox *profiles_;
  QCheckBox *override_;
  QCheckBox *indent_;
  QLineEdit *indentChars_;
  QLineEdit *wrapChars_;
  QComboBox *forceOutput_;
  QComboBox *doctype_;
  QWidget *labels_[4]; // "Indent chars:", "Wrap at chars:", "Force output to:", "Doctype:"
  QStatusBar *statusBar_;
  ui::CommandMenus<tools::TidyCommandRow> commands_;
  ui::SchemeDocument schemes_;
  bool boundsSaved_ = false;

  // The menus and the popup from the command table, the handlers of the commands and the panel's buttons.
  void buildMenus(class QMenuBar *bar);
  // The check marks of the items as the flags and the panel are now.
  void showChecks();
  void buildPanel();
  void fillProfiles();
  void storePanelTexts();
  void showOutput();
  void showStatus(const QString &text);
  void setOutputActions();
};

// DialogServices::showTidyToolWindow: the window shown modally over the model; true when closed with OK.
bool showTidyToolWindow(tools::TidyToolWindow &window, const void *owner);
