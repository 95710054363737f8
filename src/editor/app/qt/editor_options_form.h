#pragma once
// TEditorOptionsForm: the editor's options dialog over its model (editor/app/windows/editor_options_model.h). A tree on the
// left chooses a page of the stack on the right; every page is generated from the model's control table, each
// control named as the table names it. The font and colour dialogs are reached through two choosers that tests
// replace.
#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/app/windows/editor_options_model.h"

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace ui {
class SchemeDocument;
class SchemeHighlighter;
} // namespace ui

class TEditorOptionsForm : public QDialog {
 public:
  // The form of the main window owner; the model belongs to the form. webBrowserPage: the Web Browser page is shown
  // (by default when the build has Qt WebEngine).
  TEditorOptionsForm(QWidget *owner, EditorGlobals &globals, edopt::EditorOptionsHost &host,
                     const ui::ParserSchemeTable *fileTypes, bool webBrowserPage = webBrowserBuilt());
  ~TEditorOptionsForm() override;

  edopt::EditorOptionsModel &model() { return model_; }
  // Whether the build shows the Web Browser page (Qt WebEngine).
  static bool webBrowserBuilt();

  // Showing: brought to the front when visible; otherwise the copies are taken, the page of flags (openFileTypes,
  // openResultsWindow) chosen, and the form run modally. The dialog's result (1 OK).
  int showOptions(uint32_t flags);

  // The page of a node's text, as a click on the tree chooses it.
  void selectPage(const QString &caption);
  // The page shown, or -1.
  int32_t currentPage() const;
  // The widget of a page.
  QWidget *pageWidget(int32_t page) const;
  // The control of the table's row.
  QWidget *control(int32_t index) const { return controls_.at(static_cast<size_t>(index)); }
  QWidget *control(const char *name) const;
  QTreeWidget *tree() const { return tree_; }
  QPlainTextEdit *preview() const { return preview_; }

  // The font and colour dialogs (the real ones unless replaced): a colour from the current one, or nothing when
  // cancelled; a font changed in place, false when cancelled.
  std::function<std::optional<uint32_t>(uint32_t current)> chooseColour;
  std::function<bool(EditorFont &font)> chooseFont;

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void buildPages();
  QWidget *buildControl(int32_t index, QWidget *page);
  // The controls from the model's copies (boxesOnly: the check boxes only, leaving what was typed).
  void fillControls(bool boxesOnly = false);
  void refreshEnabled();
  void showPage(int32_t page);
  void fillFileTypes();
  void setUpPreview();
  void refreshPreview();
  void colourPreviewLines();
  void colourClicked(int32_t index);
  void fontClicked();
  void buttonClicked(int32_t index);
  void focusTest();

  edopt::EditorOptionsModel model_;
  const ui::ParserSchemeTable *fileTypes_;
  // The preview's syntax and colour schemes (from the program folder's scheme files, when it has them).
  std::unique_ptr<ui::SchemeDocument> schemes_;
  ui::SchemeHighlighter *highlighter_ = nullptr;
  QTreeWidget *tree_ = nullptr;
  QStackedWidget *pages_ = nullptr;
  QLabel *topLabel_ = nullptr;
  QPlainTextEdit *preview_ = nullptr;
  QLabel *fontLabel_ = nullptr;
  std::vector<QWidget *> pageWidgets_;   // by page id (the two group nodes share the blank page)
  std::vector<QWidget *> controls_;      // by row of the control table
  std::vector<QTreeWidgetItem *> nodes_; // by page id; null for a node not shown
  bool previewSetUp_ = false;
  bool fileTypesFilled_ = false;
  bool filling_ = false;
};
