#pragma once
// The main window's editing in its edit views, without Qt: the one road of markup into the active view
// (insertTextAround) with the Repeat Last memory behind F4, the Tags menu's texts, the hooks around the views'
// commands (typed text, Tab on a selection), bookmarks, Go to Line/Char, the word-wrap switch, matching pairs and
// automatic end tags. The views are ui::EditorControl; the window answers the questions of EditingHost.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/main/command_ids.h"
#include "editor/main/command_table.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "platform/clock.h"

namespace ui {
class EditorControl;
}

namespace mainwin {

// Flags of insertTextAround (they combine).
inline constexpr uint32_t insertNewLineAfter = 0x01; // then a new line at the caret (which stands after the start text)
inline constexpr uint32_t insertKeepCase = 0x02; // the uppercase option is not applied
inline constexpr uint32_t insertBackspaceAfter = 0x04; // then backspace-or-unindent
inline constexpr uint32_t insertSpaceAfter = 0x08; // a space after the end text when a letter follows
inline constexpr uint32_t insertSpaceBefore = 0x80; // a space before the start text unless white space precedes (not when wrapping)

// Option bits read here.
inline constexpr uint32_t htmlUpperCaseTags = viewflags::upperCaseTags; // optionsFlags40: "Insert HTML tags in uppercase"
inline constexpr uint32_t tipRepeatLast = 0x4000000; // tipFlags: the F4 tip
inline constexpr uint32_t tipDateFormats = 0x8; // tipFlags: the tip of the date-format customisation
inline constexpr uint32_t f40WrapAtMargin = editorflags::wrapAtMargin; // Interface Flags40
inline constexpr uint32_t f40UseTabCharacter = editorflags::useTabCharacter; // Interface Flags40
inline constexpr uint32_t f3AutotypeEndTags = editorflags::autotypeEndTags; // Interface Flags3
inline constexpr uint32_t f4SmartIndent = editorflags::smartIndent; // Interface Flags4
inline constexpr uint32_t f4AutocompleteEndTags = editorflags::autocompleteEndTags; // Interface Flags4
inline constexpr uint32_t f5AutotypeEndQuotes = editorflags::autotypeEndQuotes; // Interface Flags5
inline constexpr uint32_t f5MessageLinesOnlyWithResults = editorflags::messageLinesWithResults; // Interface Flags5
inline constexpr uint32_t f5OneClickStructureFocus = editorflags::oneClickStructureFocus; // Interface Flags5

// Status-bar flags of the editing commands' failures (with a beep) and refusals (with a beep and priority).
inline constexpr uint32_t statusFailure = statusError | statusBeep;
inline constexpr uint32_t statusRefused = statusNotice | statusBeep;
// The length from which a line is extremely long (word wrap is then forced on).
inline constexpr int64_t longLineLength = 34701;

// A per-line pair of an inserter item: each line of a wrapped text gets its own start and end text.
struct LinePair {
  std::u16string lineStart, lineEnd;
};

// The commands of an edit view, as the hooks see them.
enum class ViewCommand {
  navigate,       // caret movement, selection, copy, scrolling, overwrite toggle
  character,      // one character typed
  backspace,      // backspace-or-unindent
  textChange,     // undo, redo, cut, paste, deletes, new line, string insertion
  tab,            // tab, tab-or-indent
  indent,         // indent
  indentToPrevious,
  unindent,
  unindentToPrevious,
};

// Answers of the Go To Line dialog.
struct GoToLineAnswer {
  bool ok = false;
  std::u16string line, character; // the fields as typed
};

// What the editing asks of the window.
class EditingHost {
 public:
  virtual ~EditingHost() = default;
  // The window's active control when it is an edit view, else null.
  virtual ui::EditorControl *activeEditView() = 0;
  // The edit view that last had the focus (null when none).
  virtual ui::EditorControl *currentEditView() = 0;
  virtual void setStatusBarText(std::u16string_view text, uint32_t flags) = 0;
  virtual void messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                          std::u16string_view mainInstruction) = 0;
  virtual void playKeySound() {}
  virtual void beep() {}
  // The tip is shown while bit is set in *flagWord.
  virtual void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) = 0;
  // The F4 tip, offered once per run: shown without an owner and not modal, while bit is set in *flagWord.
  virtual void offerRepeatTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) { showTip(text, flagWord, bit); }
  // Runs the command (a menu item) that Repeat Last re-runs; false when the window has no such command any more.
  virtual bool runRepeatedCommand(const std::string &command) = 0;
  // Runs again the inserter entry that key names (the entry's insert action); false when no entry has that key any
  // more.
  virtual bool runRepeatedInserterItem(const std::string &key) = 0;
  // Whether the element can have an end tag (the engine's answer: 0 no; an error answer counts as yes).
  virtual int64_t endTagAnswer(std::u16string_view name) = 0;
  // The colour dialog: false when cancelled; rgb 0xRRGGBB.
  virtual bool chooseColour(uint32_t &rgb) = 0;
  // The engine's default date (7014) and time (7013) pictures.
  virtual std::u16string defaultDatePicture() { return u"M'/'d'/'yyyy"; }
  virtual std::u16string defaultTimePicture() { return u"h':'mm':'ss tt"; }
  virtual GoToLineAnswer askGoToLine(int64_t lineCount) = 0;
  // The current document carries the long-lines mark.
  virtual bool currentDocumentHasLongLines() = 0;
  // Turns word wrap to the option words (view buttons and layout refresh).
  virtual void applyWordWrap() {}
  // The layout refresh with its flags (layoutViewsOnly: the view and gutter settings).
  virtual void refreshLayout(uint32_t /*flags*/) {}
  // Whether the current document has results (a result handle of 0 or above).
  virtual bool currentDocumentHasResults() { return false; }
  // The current document's place of a line (1-based) of its structure listing, from its results: the line when
  // column is false, else the column, both 1-based; 0 or less: none.
  virtual int64_t structurePlace(int64_t /*structureLine*/, bool /*column*/) { return 0; }
  // Marks the clicked line of a structure view (green), at offset.
  virtual void markStructureLine(ui::EditorControl * /*structureView*/, int64_t /*offset*/) {}
  // The status panels' refresh: statusPanelCaret the caret position, statusPanelInsertMode "INS" or "OVR".
  virtual void refreshStatusPanels(uint32_t /*flags*/) {}
  // Every document renews its message-line highlights (shown or not).
  virtual void renewMessageLines(bool /*shown*/) {}
  // The first text-changing command since the document's results: set its edited mark and renew its tab.
  virtual void markEdited() {}
};

// The Tags menu's commands with texts of their own. Every command of the three tables has one row, by its id
// (its menu item's object name; the handler's name, the Repeat Last memory's, adds "Click"). A row with a menu
// gives its item there (caption and shortcut); one without is a command of the command table, or has no item.
struct TagCommand {
  CommandId id;
  const char16_t *start, *end;
  uint32_t flags;
  const char16_t *xhtmlStart, *xhtmlEnd; // null: one form only
  uint32_t xhtmlFlags;
  MenuId menu = MenuId::none;
  const char16_t *caption = nullptr; // with its accelerator '&'
};
// The paired elements: start "<" + element + ">", end "</" + element + ">".
struct PairedTagCommand {
  CommandId id;
  const char16_t *element;
  MenuId menu = MenuId::none;
  const char16_t *caption = nullptr; // with its accelerator '&'
  std::string_view keys = {};        // the item's shortcut in portable text ("Alt+Shift+1"); empty: none
};
std::span<const TagCommand> tagCommands();
std::span<const PairedTagCommand> pairedTagCommands();
// The Tags menu's own items that run a command of these tables (or Insert Color).
std::span<const CommandId> tagMenuCommands();

// The date items of Insert Time/Date.
enum class DateItem { date, time, dateTime, timeDate, date2, date3, dateTime2, dateTime3 };
struct DateCommand {
  CommandId id;
  DateItem item;
  const char16_t *caption; // the form's, until the submenu first opens
  const char16_t *label;   // after the quoted value; null: none
};
std::span<const DateCommand> dateCommands();

// The commands of Edit > Fold.
enum class FoldCommand {
  foldAllTop, foldAll, unfoldAllTop, unfoldAll, // the whole document
  foldCurrentTop,                               // the fold that holds the caret
  foldAllHere, foldTopsHere, unfoldAllHere, unfoldTopsHere, // inside the fold that holds the caret
};
// Flags of EditingHost::refreshStatusPanels.
inline constexpr uint32_t statusPanelInsertMode = 0x8;
inline constexpr uint32_t statusPanelCaret = 0x10;

// The gutter's bars of View > Editor and the editor tool bar.
enum class GutterBar { gutter, lineNumbers, rightMargin, foldBar, bookmarkBar, allBars };

// The line commands of Edit > Advanced.
enum class LineCommand { deleteLine, deleteToLineEnd, deleteWordLeft, deleteWordRight, duplicateLine, newLine };

// The kinds of what F4 repeats.
inline constexpr int32_t repeatInserterItem = 0; // re-run through the inserter's insert action
inline constexpr int32_t repeatMenuItem = 1;     // re-run as the menu command

// The F4 memory.
struct RepeatMemory {
  std::string item;         // the command last remembered; empty: none
  uint8_t running = 0;      // bit 0 while Repeat Last re-runs it
  int32_t shiftState = 0;
  int32_t kind = -1;        // -1 nothing, repeatInserterItem or repeatMenuItem
};

// Whether the F4 tip was offered in this run of the program.
bool repeatTipWasOffered();
void resetRepeatTipForTests();

class EditingModel {
 public:
  EditingModel(EditingHost &host, WindowOptions &options) : host_(host), options_(options) {}

  // The scans of matching and automatic end tags give up this many units away from the caret.
  int64_t scanLimit = 1 << 16;

  // --- insertion ---------------------------------------------------------------------------------------------
  // Puts start before and end after the selection of the active edit view as one undo step (see the .cpp).
  void insertTextAround(std::u16string_view start, std::u16string_view end, const LinePair *pair, uint32_t flags);
  // insertTextAround, then rememberForRepeat with the sender (an empty sender: an edit view).
  void insertAndRemember(const std::string &sender, std::u16string_view start, std::u16string_view end,
                         uint32_t flags);
  void rememberForRepeat(const std::string &sender, int32_t shiftState = 0);
  // An inserter entry was chosen (key names it, also while F4 re-runs it): F4 repeats it from now on; the same entry
  // twice in a row offers the F4 tip, as a menu command does.
  void rememberInserterItem(const std::string &key);
  // An inserter's entries are read anew: a remembered inserter entry is forgotten (F4 has nothing to repeat).
  void forgetInserterItem();
  // F4.
  void repeatLast();
  const RepeatMemory &repeatMemory() const { return repeat_; }

  // Whether one of the first two lines of the view's document begins with "<!doctype" and holds "xhtml".
  static bool isXhtmlDocument(const ui::EditorControl *view);
  bool isCurrentDocumentXhtml();

  // --- Tags menu -----------------------------------------------------------------------------------------------
  // Runs a command of tagCommands, pairedTagCommands or dateCommands by its id, or Insert Color; false for another
  // id.
  bool runTagCommand(CommandId id);
  // The text a date item inserts now, and its menu caption.
  std::u16string dateText(DateItem item);
  std::u16string dateCaption(const DateCommand &command);
  void setDateFormatsClick(bool editorReady);

  // --- edit view hooks and commands ----------------------------------------------------------------------------
  // Before a command of view: may change the command; false stops the view's own command.
  bool beforeCommand(ui::EditorControl *view, ViewCommand &command, bool shiftDown);
  // After a command of view; ch is the typed character of ViewCommand::character.
  void afterCommand(ui::EditorControl *view, ViewCommand command, char16_t ch);
  // A click in a structure view (its caret placed): the current edit view goes to the element's place in the
  // document, focused by the one-click option (ctrlDown reverses it), and the clicked line is marked.
  void structureClick(ui::EditorControl *structureView, bool ctrlDown);
  // A status change of view (its caret moved, its settings such as overwrite changed): the current view's status
  // panels are refreshed; nothing while the window is not live (being made or closing).
  void statusChanged(ui::EditorControl *view, bool caret, bool settings, bool windowLive);
  const std::u16string &typedText() const { return typedText_; }
  void clearTypedText() { typedText_.clear(); }
  void toggleBookmark(int32_t name);
  void gotoBookmark(int32_t name);
  void goToLine();
  void wordWrapClick(bool editorReady);
  void wrapAtMarginClick(bool editorReady);
  // Toggles a bar's option (All Gutter Bars: hides line numbers, bookmarks and folds when all three show, else
  // shows them; the gutter itself stays), then refreshes the views.
  void toggleGutterBar(GutterBar bar);
  // Message Line Highlighting: toggles the option; while not closing, the message lines show by it (and, with the
  // only-with-results option, only while the results window shows) and the documents renew them when that changed.
  void lineHighlightClick(bool closing);
  bool messageLinesShown = false;
  // Tool bar Lock: toggles the option; the docks may be dragged while unlocked, and always before the window's
  // start-up has settled.
  bool toolbarLockClick(bool startupSettled);
  // Edit > Fold over the current view's tag folds (a beep for Fold Current Top outside every fold).
  void foldCommand(FoldCommand command);
  // Edit > Advanced on the active edit view, each one undo step; true when it ran.
  bool lineCommand(LineCommand command);
  // Which bookmarks of the current view's document exist (the bookmark submenus' checks and enabling when they
  // open); false without a document.
  bool existingBookmarks(bool (&exists)[10]);

  // --- matching and end tags -----------------------------------------------------------------------------------
  void findMatchingTag();
  // Mode bit 1: "</" was just typed. sender: the menu item (empty for an edit view).
  void insertAutoEndTag(const std::string &sender, uint32_t mode);

 private:
  void indentSelectionWithTab(ui::EditorControl *view);
  void findMatchingCharacter(ui::EditorControl *view, class DelimiterMatcher &matcher);
  // The typing rules of a typed character: false ends the hook at once.
  bool typedCharacterRules(ui::EditorControl *view, char16_t ch);
  std::u16string caseApplied(std::u16string_view text, uint32_t flags) const;
  // The F4 tip when item is the one remembered and the tip was not offered in this run.
  void offerRepeatTipFor(const std::string &item);

  EditingHost &host_;
  WindowOptions &options_;
  RepeatMemory repeat_;
  std::u16string typedText_;
};

} // namespace mainwin
