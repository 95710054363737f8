#pragma once
// The main window's save, close, reload and print commands: mainwin::DocumentCommands and DocumentPrinting bound to
// TBRDQEForm (its documents, status panels, edit views and commands). The file dialogs are seams (saveDialog,
// encodingDialog) so that tests answer them.
#include <functional>
#include <memory>

#include "editor/main/document_commands.h"
#include "editor/main/qt/document_printing.h"

class EditorPrinter;
class QTimer;
class EditorViewSettings;
class TBRDQEForm;

namespace mainwin {

struct WindowOptions;

class FormDocumentCommands : public DocumentCommandsHost {
 public:
  // Registers the commands on the form (its documents must exist).
  explicit FormDocumentCommands(TBRDQEForm &form);
  ~FormDocumentCommands() override;

  DocumentCommands &commands() { return commands_; }
  DocumentPrinting &printing();
  EditorPrinter &printer();

  // The dialogs: true when a name (and encoding) was chosen. The defaults are the file dialog of ui/qt/file_dialogs.h
  // (which a test presenter answers) and the window's file encoding dialog.
  std::function<bool(SaveDialogState &)> saveDialog;
  std::function<bool(EncodingDialogState &)> encodingDialog;

  // The window's options that the commands read (what a change on disk does, revalidating after a reload), at the
  // start and again after the Editor Options dialog's OK.
  void takeOptions(const WindowOptions &options, const EditorViewSettings *view);
  // The document panels for the current document (called whenever the caption is renewed).
  void showCurrentDocumentStatus();
  // The print title of an edit view of the window.
  std::u16string printTitleOf(const QPlainTextEdit *view);
  // The edit view that has the focus, or null (File > Print prints nothing otherwise).
  QPlainTextEdit *focusedEditView() const;

  // --- DocumentCommandsHost ----------------------------------------------------------------------------------------
  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  bool runSaveDialog(SaveDialogState &state) override { return saveDialog(state); }
  bool runEncodingDialog(EncodingDialogState &state) override { return encodingDialog(state); }
  bool shiftDown() const override;
  void updateTab(fileinfoclass *document) override;
  void addRecentFile(std::u16string_view path, int32_t codePage) override;
  void renewCaption() override;
  void setStatusPanel(int32_t panel, std::u16string_view text) override;
  bool overwriteMode() const override;
  void renewPositionPanelIn(uint64_t ms) override;
  bool caretPosition(int64_t &line, int64_t &column) const override;
  void updateTabControls() override;
  void openDocumentsChanged() override;
  void removeDocument(DocumentTabs &tabs, fileinfoclass *document, uint32_t flags) override;
  void documentRenamed(fileinfoclass *document) override;
  void changeBusy(int32_t delta) override;
  void showResultsFirstPage() override;
  void revalidate(fileinfoclass *document, uint32_t flags) override;

 private:
  void registerCommands();

  TBRDQEForm &form_;
  DocumentCommands commands_;
  QTimer *caretPanelTimer_ = nullptr; // owned by the window
  std::unique_ptr<EditorPrinter> printer_;
  std::unique_ptr<DocumentPrinting> printing_;
};

} // namespace mainwin
