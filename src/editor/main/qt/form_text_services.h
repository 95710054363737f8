#pragma once
// FormTextServices: the main window's services around its edit views over Qt. It builds the edit views' popup menu
// (EditorPopupMenu: links and colours under the caret, the Selection submenu with the conversions and line
// operations, the clipboard commands, the document commands) and the Edit menu's Selection submenu and major-change
// items, sets the handlers of Undo, Redo, Cut, Copy, Paste, Select All and Copy File Path, watches the clipboard
// while another program is in front, and runs the spell checks (F7, Shift+F7, Selection > Spell Check) with the
// window's spell checker over the user's word list, which it also lends the engine (host callback 30002) so that
// a validation knows the words added in the Spelling dialog.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/main/selection_commands.h"
#include "editor/main/text_services.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class SourceEditView;
class TBRDQEForm;
struct EngineApi;
namespace spell {
class Checker;
}

class FormTextServices : public QObject,
                         public mainwin::SelectionHost,
                         public mainwin::MajorChangeHost,
                         public mainwin::SpellCheckHost {
 public:
  FormTextServices(TBRDQEForm &form, SourceEditView *edit1, SourceEditView *edit2);
  ~FormTextServices() override;

  mainwin::SelectionCommands &selection() { return selection_; }
  mainwin::MajorChanges &majorChanges() { return majorChanges_; }
  QMenu *editorPopup() const { return popup_; }
  // Shows and enables the popup's items for the current edit view's caret (the popup's OnPopup).
  void editorPopupMenuPopup();
  // The popup of the window's other text controls (GenericEditPopup): links, the clipboard commands, Print and
  // Select All for the control it was opened on. Given to every text control of the window but the edit views when
  // the services are made; installGenericPopup gives it to a control made later.
  QMenu *genericPopup() const { return genericPopup_; }
  void installGenericPopup(QPlainTextEdit *control);
  // Shows and enables its items for control (its OnPopup).
  void genericEditPopupPopup(QPlainTextEdit *control);
  // Readies the Edit menu (its OnPopup): the major-change items and the Selection submenu.
  void editMenuPopup();
  // Puts the document's full path or web address on the clipboard ("Path copied."), or says that it has none.
  void copyDocumentPath(fileinfoclass *document);
  // The clipboard changed: a new document tab when another program put an HTML document there.
  void watchClipboard();
  // Live spelling: the misspelt words of both edit views underlined while on (the views attached only while the
  // editor option is on too); the same value again changes nothing.
  void setLiveSpellCheck(bool on);
  bool liveSpelling() const { return liveSpelling_; }
  // Pastes that failed in a row because the clipboard did not answer (Paste's enable rule).
  int32_t pasteFailures() const { return pasteFailures_; }
  // Whether live spelling reports a word (answers are kept until the next spell check or added word).
  bool misspelt(std::u16string_view word);
  // The window's spell checker (opened on first use over the user's word list); null when no dictionary opens.
  spell::Checker *spellChecker();
  // The dictionary and word list the checker opens (tests choose their own list before the first use).
  std::u16string dictionary = u"en_US";
  std::u16string userWordsPath;
  // The folder of the custom dictionaries ("*.adu"; empty: the data folder's "Dictionary").
  std::u16string customDictionariesFolder;
  mainwin::CustomDictionaries *customDictionaries() override { return &customDictionaries_; }
  bool autoCorrectOn() const override;

  // --- SelectionHost ---
  bool shiftHeld() override;
  bool askElementName(std::u16string &element) override;
  void viewIndent(ui::EditorControl *view, bool unindent, bool smart) override;
  void showSelectionHelp() override;
  // --- MajorChangeHost ---
  bool holdsDocument(const fileinfoclass &state) override;
  std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                       std::unique_ptr<fileinfoclass> replacement) override;
  bool askYesNo(std::u16string_view text, std::u16string_view title, std::u16string_view mainInstruction,
                std::u16string_view footer) override;
  void reportFunctionCallError(std::u16string_view function, std::u16string_view text) override;
  void majorChangeShown(fileinfoclass *now) override;
  // --- SpellCheckHost ---
  int32_t tabCount() override;
  void selectTab(int32_t index) override;
  mainwin::SpellTarget target() override;
  void refuse(std::u16string_view reason) override;
  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  bool checkView(bool selectionOnly, bool endMessage) override;
  bool askCancelRemaining() override;

 protected:
  // The edit views' own keys for undo, redo and the clipboard run the window's commands.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildPopup();
  void buildSelectionMenu(QMenu *menu);
  void buildGenericPopup();
  // The views underlined by live spelling while it and the editor option are on.
  void attachLiveSpelling();
  void setHandlers();
  // An item of the Selection submenus: named after its handler (name + "Click" is its Repeat Last sender).
  QAction *selectionItem(QMenu *menu, const char *name, const QString &caption, const QString &hint,
                         std::function<void(const std::string &sender)> work, const QKeySequence &shortcut = {});
  QAction *popupItem(const char *name, const QString &caption, std::function<void()> work, const QString &hint = {});
  void openLinkOrPage(const std::u16string &address);
  void undo(bool redo);
  void clipboardCommand(int which);
  // The document's long-line rule after a paste of a very long text.
  void afterLongPaste();
  QPlainTextEdit *currentView() const;

  TBRDQEForm &form_;
  const EngineApi &engine_; // the window's engine binding
  SourceEditView *edit1_, *edit2_;
  mainwin::SelectionCommands selection_;
  mainwin::MajorChanges majorChanges_;
  QMenu *popup_ = nullptr;
  QMenu *selectionMenu_ = nullptr; // the popup's Selection submenu
  QAction *copyLink_ = nullptr, *openLink_ = nullptr, *openColour_ = nullptr, *linkSeparator_ = nullptr;
  QAction *selectionAction_ = nullptr, *pasteAction_ = nullptr, *insertAction_ = nullptr, *saveAction_ = nullptr;
  std::vector<QAction *> textItems_; // enabled while the document is not blank
  QMenu *genericPopup_ = nullptr;
  QPlainTextEdit *genericTarget_ = nullptr; // the control the generic popup was opened on
  // The custom dictionaries before the checker that asks them (which goes first).
  mainwin::CustomDictionaries customDictionaries_;
  void loadCustomDictionaries();
  std::unique_ptr<spell::Checker> checker_;
  bool checkerTried_ = false;
  bool checkerScheduled_ = false;
  bool ownChange_ = false; // the clipboard is being set by the editor itself
  int32_t pasteFailures_ = 0;

  uint32_t pasteChecks_ = 0;
  bool liveSpelling_ = false;
  std::vector<QWidget *> liveOverlays_;
  std::unordered_map<std::u16string, bool> liveAnswers_;
};
