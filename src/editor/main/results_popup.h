#pragma once
// The results popup menu without a window: the items inserted for a link of the Links tab and for the tag name
// program flags of a message, the enabling and hints that follow the selected message, the message filter
// commands (type override, disabling by id or by exact text, the flags) as calls of the engine's configuration, and
// saving or copying the messages (message_export.h). The window keeps its menus as lists of PopupItem and builds its QMenus from them;
// tests look at the lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class fileinfoclass;
struct EngineApi;
struct EditorMessage;

namespace mainwin {

class MainWindowModel;
class ValidationCommands;

// What an inserted item runs.
enum class PopupAction : uint8_t {
  none,
  enableFlag,      // tag: the flag number
  disableFlag,
  flagHelp,
  openLinkInEditor, // tag: the link's row
  openLinkInBrowser,
  copyLink,
};

struct PopupItem {
  enum Kind : uint8_t { command, separator };
  Kind kind = command;
  std::u16string caption;
  std::u16string hint;
  int32_t image = -1;
  int64_t tag = 0;
  PopupAction action = PopupAction::none;
  int32_t ownerIndex = -1; // an item that goes with the one before it (the help item of a flag item)
  bool enabled = true;
  bool visible = true;
  bool checked = false;
};
using PopupItems = std::vector<PopupItem>;

// Captions and hints of the options submenu's own items.
inline constexpr std::u16string_view hintNoMessageId =
    u"This message does not have a message ID so some options are not available.";
inline constexpr std::u16string_view hintBadIdConfiguration =
    u"There is a problem with the message ID configuration so some options are not available.";

// Deletes separators from the top of a menu until its first item is not one.
void removeLeadingSeparators(PopupItems &menu);
// Inserts the items of tag name program flag n at the top of the options submenu (nothing below 1).
void addFlagItems(PopupItems &submenu, int32_t flag);
// Deletes the flag items of an earlier opening, then puts the message's flag items at the top: the first flag's
// items, the second's, a separator.
void insertFlagItems(PopupItems &submenu, const EditorMessage &message);
// Deletes the link items of an earlier popup, then, for a link text that is neither empty nor in "[" and "]",
// inserts the link items at the top; false when no items were inserted.
bool insertLinkItems(PopupItems &menu, std::u16string_view linkText, int64_t linkRow, bool integratedBrowser);

// The state of the options submenu's own items for a message (the engine's current filters).
struct MessageOptionsState {
  bool exactMatchChecked = false;
  bool exactMatchEnabled = false;
  bool changeTypeEnabled = false;
  bool disableByIdEnabled = false;
  bool disableByIdChecked = false;
  int32_t typeOverride = 0; // 1 error, 2 warning, 3 comment, 4 message, 5 default; 0 none read
};

// The window's side of the popup commands.
// The checker options' pages that the results popup opens.
inline constexpr int32_t optionsPageFlags = 0x100;
inline constexpr int32_t optionsPageCssFlags = 0x200;
inline constexpr int32_t optionsPageMessageFilters = 0x40;

class PopupHost {
 public:
  virtual ~PopupHost() = default;
  virtual void focusEditor() = 0;
  // The once-per-run note after a filter change (tip bit 8 of TipFlags2).
  virtual void showFilterChangeNote(std::u16string_view text) = 0;
  // Opens a new untitled document of a kind, named name; returns it (null when none could be opened).
  virtual fileinfoclass *openExportDocument(int32_t kind, std::u16string_view name) = 0;
  // Save As for a document (the user picks the place; a cancel writes nothing and the document stays open).
  virtual void saveDocumentAs(fileinfoclass *document) = 0;
  virtual const void *ownerToken() const { return nullptr; }
  // Opens the checker options owned by the window at a page (openZazuverivOptions' page flags).
  virtual void openCheckerOptions(int32_t pageFlags) = 0;
};

// Flags of exportMessages.
enum exportFlags_t : uint32_t {
  exportLinks = 0x1,
  exportXml = 0x4,
  exportCurrentOnly = 0x8,
  exportCsv = 0x20,
  exportSave = 0x40,
};

class ResultsPopup {
 public:
  // engine: the bound exports the items call (the editor's binding, or a test's table).
  ResultsPopup(MainWindowModel &window, PopupHost &host, ValidationCommands &validation, const EngineApi &engine)
      : window_(window), host_(host), validation_(validation), engine_(engine) {}

  // The hint of "&Message Options && Filters" for the selected message (null: none), and whether it is enabled.
  std::u16string messageOptionsHint(const EditorMessage *message, bool &enabled) const;
  // The state of the options submenu's own items for a message.
  MessageOptionsState messageOptionsState(const EditorMessage &message) const;

  // "Change &Message Type to": 1 error, 2 warning, 4 message, 3 comment, 5 default, for a message id above 0.
  void changeMessageType(int32_t messageId, int32_t value);
  // The two Disable items, with their check state before the click (checked: disabled now, so enabled again).
  void disableUsingMessageId(const EditorMessage &message, bool checked);
  void disableUsingExactMatch(const EditorMessage &message, bool checked);
  void enableFlag(int32_t flag);
  void disableFlag(int32_t flag);
  void flagHelp(int32_t flag);
  void quickHelp();
  // "Edit/View Message Fl&ags": once the window is ready, the checker options at their CSS flags page while the CSS
  // tab is in front, else at their Flags page. "Edit/View Message &Filters": at their Message Filters page.
  void flagOptionsClick(int32_t pageInFront);
  void messageFilterOptionsClick();
  // Saving (exportSave) or copying the messages of the current document.
  void exportMessages(fileinfoclass *document, uint32_t flags);
  // The link export of the document (linkexport flags: csv, badOnly) into a new document tab, the caret at its
  // start.
  void exportLinks(fileinfoclass *document, uint32_t linkFlags);
  // The copy submenu: the export of the document's messages (messageexport flags) on the clipboard; the editor gets
  // the focus unless only the current message is copied.
  void copyMessages(fileinfoclass *document, uint32_t flags);

 private:
  void filterChanged();
  void setFlag(int32_t flag, bool enable);

  MainWindowModel &window_;
  PopupHost &host_;
  ValidationCommands &validation_;
  const EngineApi &engine_;
  bool noteShown_ = false;
};

} // namespace mainwin
