#pragma once
// The main window's documents: the open-documents array, its two tab rows (mainwin::DocumentTabs) and the one road
// into them (mainwin::DocumentOpener), bound to TBRDQEForm's widgets. Every document state's edit document is an
// EditDocument, a QTextDocument of its own behind the text control operations; a row's edit view (LMDEdit1, LMDEdit2)
// shows the QTextDocument of the row's selected document. The tab rows drawn (DocumentTabRow) mirror the model's
// rows; a click on a tab moves the model's row and selects through DocumentTabs::tabControlChange.
//
// Other parts of the window reach the documents through TBRDQEForm::documents(): currentDocument() is the current
// row's selected document (the one the current edit view shows), editViewOf() the view that shows a document, and
// editControlOf() that view behind the text control operations.
#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "editor/app/common/main_window_services.h"
#include "editor/main/document_tabs.h"
#include "editor/main/open_document.h"
#include "editor/main/recent_lists.h"
#include "ui/parser_scheme_table.h"
#include "ui/scheme_files.h"
#include "ui/qt/text_controls.h"

struct KindDetection;
class WebRequestSettings;
class DocumentTabRow;
class QPlainTextEdit;
class TFileEncodingDlg;
class QTextDocument;
class TBRDQEForm;

namespace mainwin {

// The QTextDocument an EditDocument owns; a base of its own so that it is made before the text control over it and
// goes after it.
struct OwnedTextDocument {
  OwnedTextDocument();
  ~OwnedTextDocument();
  std::unique_ptr<QTextDocument> text;
};

// A document state's edit document: the text control operations over a QTextDocument it owns (laid out for a plain
// text edit view).
class EditDocument : private OwnedTextDocument, public ui::TextDocumentControl {
 public:
  EditDocument();
  QTextDocument *textDocument() const { return text.get(); }
};

class FormDocuments : public DocumentTabsHost, public DocumentOpenerHost {
 public:
  // The tab rows and edit views of both rows (row 0 above LMDEdit1, row 1 above LMDEdit2).
  FormDocuments(TBRDQEForm &form, DocumentTabRow *tabRow0, DocumentTabRow *tabRow1, QPlainTextEdit *edit0,
                QPlainTextEdit *edit1);
  ~FormDocuments() override;

  DocumentTabs &tabs() { return tabs_; }
  DocumentOpener &opener() { return opener_; }
  // The open documents in the order they were opened.
  const std::vector<fileinfoclass *> &documents() const { return documents_; }
  const ui::ParserSchemeTable &fileTypes() const { return fileTypes_; }

  // The current row's selected document, or null.
  fileinfoclass *currentDocument() const;
  // The document a row's selected tab holds, or null.
  fileinfoclass *selectedDocument(int32_t row) const;
  // The QTextDocument of a document's edit document (an edit document of another kind is replaced by an
  // EditDocument holding its text); null for null.
  QTextDocument *textDocumentOf(fileinfoclass *document);
  // The edit view that shows the document (the current one first; the second only in split view), or null.
  QPlainTextEdit *editViewOf(const fileinfoclass *document) const;
  // That view behind the text control operations, or null.
  ui::EditorControl *editControlOf(const fileinfoclass *document) const;
  // The short name of a tab (fileinfoclass::getNameString's caption: "**" after it while the document is modified)
  // and its hint (the full path or address).
  static QString tabCaption(const fileinfoclass &document);
  static QString tabHint(const fileinfoclass &document);

  // Opens a file through the one road: the result of AddNewFileTab.
  int32_t openFile(std::u16string_view path, int32_t codePage, uint32_t flags);
  // A new empty document (flags of FileTabRequest, e.g. openBlank) in a row (-1 the current one).
  int32_t newDocument(int32_t row, uint32_t flags, std::u16string_view text = {});
  // Draws both tab rows anew (a document's name changed).
  void renewTabs();
  // A new state of a document (a tool's result) in the old one's place: its tabs, its array entry and the views that
  // showed the old one. The old state is handed back; null (and the replacement destroyed) when it is not open.
  std::unique_ptr<fileinfoclass> exchange(fileinfoclass &old, std::unique_ptr<fileinfoclass> replacement);
  // The Open dialog (File > Open): several files chosen in the editor's file types, starting in the last open
  // folder (a given file name's folder, else a given folder, becomes it first); every chosen file opens in order,
  // the last one selected. Mode flag 4: the name comes from the recent files list. Nothing before the editor is
  // ready or when the dialog is cancelled. Mode flag 1 (or Shift held down): the file encoding dialog instead, which
  // opens the file typed or browsed there in the encoding chosen there.
  void openFilesWithDialog(std::u16string_view folder, std::u16string_view fileName, int32_t codePage,
                           uint32_t modeFlags);
  // The editor's parser table (file types and their schemes) that the documents are highlighted by.
  ui::ParserSchemeTable &fileTypes() { return fileTypes_; }
  // The window's file encoding dialog, made on first use and kept (opening and saving share it).
  TFileEncodingDlg &encodingDialog();
  // --- recent lists (form_recent_menus.cpp) -----------------------------------------------------------------------
  RecentLists &recentLists() { return recent_; }
  // Rebuilds File > "Open Recent &File" (FileReopenMenu): an item a recent file, then "Clear Recent Files List".
  void buildRecentFilesMenu();
  // Rebuilds File > "Open from Recent Fol&der..." (FileOpenFromRecentFolderMenu), or for saving File > "Save As to
  // Recent Folder..." (FileSaveAsToRecentFolderMenu, whose items call saveToFolder), the folders alphabetical, then
  // "Clear Recent Folders List"; built each time the menu opens.
  void buildRecentFoldersMenu(bool forSaving = false);
  // Save As into a recent folder (the window's document commands put theirs in place).
  std::function<void(const std::u16string &)> saveToFolder;
  // Opens the recent file of the index (its code page; a failure offers "&Remove from List"); with Shift held down
  // through the encoding dialog, with that file and code page.
  void openRecentFile(size_t index);
  void clearRecentFiles();
  void clearRecentFolders();

  // --- templates (form_templates.cpp) ------------------------------------------------------------------------------
  // Builds File > "New from &Template" (FileNewFromTemplateMenu) unless it is built: "Blank Document", the user's
  // and the program's templates, the "More" menu, "Refresh" and "Quick Help".
  void buildTemplateMenu();
  // Opens a template as a new untitled, unchanged document (the HTML5 advice first for older HTML templates).
  void openTemplate(const TemplateMenuItem &item);
  // Rebuilds the menu and says so in the status bar.
  void refreshTemplates();
  void showTemplateHelp();

  // --- from the web (form_web_open.cpp) ---------------------------------------------------------------------------
  // File > "Open from the We&b...": asks for an address and opens it (nothing before the editor is ready).
  void openFromTheWeb();
  // Downloads the address with the default request settings in the progress window, which opens the document as
  // an untitled one when it has come: a failure says why and opens nothing; an empty document says "Document is
  // empty.". True when the request went.
  bool downloadToOpen(std::u16string_view url);
  // Downloads an address in the progress window and waits for its end (the main window disabled meanwhile).
  MainWindowServices::WaitedDownload downloadAndWait(std::u16string_view address);
  // Runs a request in its progress window (which opens the document in a new tab): the run's start result.
  int32_t startWebDownload(std::unique_ptr<WebRequestSettings> request);
  // Opens a downloaded copy of address as an untitled document (its links resolving against address) and removes
  // the copy; an empty one says "Document is empty." unless quiet. responseText (the answer's header lines) is what
  // the Response tab shows. True when the document opened.
  bool openDownloadedCopy(std::u16string_view address, const std::u16string &localFile, uint64_t size,
                          std::string_view contentType, bool quietWhenEmpty, std::u16string_view responseText);
  // The progress windows' surroundings (form_web_open.cpp).
  class WebOpenHost;
  std::shared_ptr<WebOpenHost> webOpenHost_;
  // The progress windows of the downloads this window started (those still open).
  std::vector<QPointer<QWidget>> downloads_;

  // Gives every row without tabs a blank document.
  void fillEmptyRows();
  // Switches "Use multi-line tabs" and restyles both rows.
  void toggleMultiLineTabs();
  // The documents the edit views show coloured again by their kinds' schemes, in the light or dark form of the
  // interface style in use (after a style change).
  void rehighlightShown();
  // Every open document coloured again, or its colours taken away while "&Syntax Highlighting" is off.
  void rehighlightAll();
  // Renews the caption of a document's tabs (its name, "**" while it is modified) and their colour (by the last
  // validation's result when the option colours tabs so).
  void renewTab(const fileinfoclass *document);
  // The colour of a document's tabs (invalid: the row's own).
  QColor tabColour(const fileinfoclass &document) const;
  // The row whose edit view got the focus becomes the current row.
  void setCurrentRow(int32_t row) { tabs_.currentRow = row; }
  // The end: nothing opens or is selected any more.
  void setClosing();
  // Destroys every document state (the edit views show the window's empty document).
  void destroyAll();

  // The changed-on-disk check of a selection (the window's document commands put theirs in place).
  std::function<int32_t(uint32_t)> diskCheck;
  // The close of a tab's document by the close flags of the document commands (a middle click, a replaced blank
  // document), which asks about its changes when set.
  std::function<void(fileinfoclass *, uint32_t)> closeRequest;
  // Takes the document's tabs out by the flags of deleteTab and, with deleteTabDestroy, destroys it; its views show
  // other documents first.
  void removeDocument(fileinfoclass *document, uint32_t deleteFlags);

  // The file-type table and the key of the editor's default parser, for fileinfoclass::detectKind.
  KindDetection kindDetection() const;
  // Colours the document's text by the syntax scheme of its kind (again only when its kind or the interface style
  // changed) and leaves lines longer than the editor's longest line to parse uncoloured.
  void highlight(fileinfoclass *document);

  // --- DocumentTabsHost ------------------------------------------------------------------------------------------
  void attachToView(int32_t row, fileinfoclass *document) override;
  void tabRowChanged(int32_t row) override;
  void showEditorPage() override;
  void documentShown(fileinfoclass *document, bool silent) override;
  int32_t checkFilesChangedOnDisk(uint32_t mode) override;
  void closeDocument(fileinfoclass *document) override;

  // --- DocumentOpenerHost ----------------------------------------------------------------------------------------
  std::unique_ptr<ui::EditorControl> newEditDocument() override;
  int32_t fileTypeOfName(std::u16string_view name) override;
  void applyDocumentType(fileinfoclass &document) override;
  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  void closeDocument(fileinfoclass *document, uint32_t closeFlags) override;
  void showProgress(std::u16string_view text) override;
  void showManyDocumentsAdvice(std::u16string_view text) override;
  void showOpenDocumentsWindow() override;
  bool openDocumentsWindowShown() const override;
  int32_t openUrlInNewTab(std::u16string_view url) override {
    return downloadToOpen(url) ? openOpened : openWebFailed;
  }
  void addRecentFile(std::u16string_view name, int32_t codePage) override;
  bool recentFilesHold(std::u16string_view name) override { return recent_.holds(name); }
  void removeRecentFile(std::u16string_view name) override;

 private:
  // The recent lists go into the editor's options (which the settings write) and the menu is rebuilt.
  void recentListsChanged();

  // A change of the text's modified mark renews its document's tabs and the caption.
  void watchModified(QTextDocument *text);
  // Detaches the document from every edit view that shows it.
  void detachFromViews(const fileinfoclass *document);

  TBRDQEForm &form_;
  std::vector<fileinfoclass *> documents_; // owned
  DocumentTabs tabs_;
  DocumentOpener opener_;
  ui::ParserSchemeTable fileTypes_;
  // The syntax and colour schemes that every document's highlighting takes its schemes from (loaded once, when the
  // program folder has its schemes).
  ui::SchemeDocument schemes_;
  bool schemesLoaded_ = false;
  DocumentTabRow *tabRows_[DocumentTabs::rowCount];
  QPlainTextEdit *edits_[DocumentTabs::rowCount];
  std::unique_ptr<ui::PlainTextEditControl> viewControls_[DocumentTabs::rowCount];
  // What each drawn tab row shows: the model row's documents at its last mirroring.
  std::vector<fileinfoclass *> shown_[DocumentTabs::rowCount];
  bool mirroring_ = false;
  int32_t lastFileType_ = 0; // the file type last used in the Open dialog
  TFileEncodingDlg *encodingDialog_ = nullptr; // a child of the window
  RecentLists recent_;
};

// Mode flags of openFilesWithDialog: the encoding dialog; the file name comes from the recent files list.
inline constexpr uint32_t openDialogEncoding = 0x1;
inline constexpr uint32_t openDialogFromRecent = 0x4;

} // namespace mainwin
