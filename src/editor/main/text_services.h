#pragma once
// The main window's services around its text controls, without Qt: the clipboard commands' retries and the paste
// that forces word wrap for an extremely long line, the undo and redo of major changes (a tool's replacement of a
// document's text), the document path on the clipboard, the link and colour under the caret, the clipboard watch's
// decision about a clipboard text, and the rules of spell checking from the main window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/common/editor_flags.h"

class fileinfoclass;

namespace mainwin {

// --- clipboard commands ---------------------------------------------------------------------------------------------

// A clipboard command is tried again while it fails (throws), 100 ms apart, at most this many times in all.
inline constexpr int32_t clipboardAttempts = 11;
inline constexpr uint32_t clipboardRetryMs = 100;
inline constexpr std::u16string_view clipboardFailedText =
    u"Failed. The clipboard may be locked or temporarily unavailable. Please try again later.";
inline constexpr std::u16string_view clipboardFailedInstruction = u"There's a problem with the clipboard.";
// Runs command until it does not throw (true), waiting between attempts; false after the last attempt failed.
bool runWithClipboardRetries(const std::function<void()> &command, const std::function<void(uint32_t)> &wait);
// Whether a paste of a clipboard text of this length is followed by the long-line test.
bool pasteNeedsLongLineTest(int64_t clipboardLength);

// The text put on the clipboard by Copy File Path (fileinfoclass::getNameString 0x40A), and its status texts.
std::u16string documentPathForClipboard(const fileinfoclass &document);
inline constexpr std::u16string_view pathCopiedText = u"Path copied.";
inline constexpr std::u16string_view pathNotCopiedText = u"Path NOT copied. Is a full path available?";

// The folder that Open File Location opens: the folder of the document's local file ("/" for a file in the root);
// error gets the status text when there is none.
std::u16string documentFolderToOpen(const fileinfoclass &document, std::u16string &error);
// Whether File > Open File Location is enabled for the document: it has a full file name and is not a web document
// without a file of its own.
bool canOpenDocumentLocation(const fileinfoclass &document);

// --- major changes --------------------------------------------------------------------------------------------------

class MajorChangeHost {
 public:
  virtual ~MajorChangeHost() = default;
  // Whether the document list holds the state.
  virtual bool holdsDocument(const fileinfoclass &state) = 0;
  // The document list's state old gives way to replacement; the old state comes back (null: old not in the list).
  virtual std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                               std::unique_ptr<fileinfoclass> replacement) = 0;
  // A Yes/No question; true for Yes.
  virtual bool askYesNo(std::u16string_view text, std::u16string_view title, std::u16string_view mainInstruction,
                        std::u16string_view footer) = 0;
  virtual void reportFunctionCallError(std::u16string_view function, std::u16string_view text) = 0;
  // After the switch: the tab shows now, its type applies, its results show.
  virtual void majorChangeShown(fileinfoclass *now) = 0;
};

// The questions of Undo and Redo when the view has nothing left to undo or redo.
std::u16string undoMajorChangeQuestion(const fileinfoclass &current);
std::u16string redoMajorChangeQuestion(const fileinfoclass &current);
// The Edit menu's captions of the two commands.
std::u16string undoMajorChangeCaption(const fileinfoclass &current);
std::u16string redoMajorChangeCaption(const fileinfoclass &current);

class MajorChanges {
 public:
  explicit MajorChanges(MajorChangeHost &host) : host_(host) {}
  // Undo and Redo of the Edit menu after the view's own steps: offers the major change (true when one was
  // switched).
  bool offerUndo(fileinfoclass *current);
  bool offerRedo(fileinfoclass *current);
  // The commands themselves (a modified document asks first): the earlier (later) version takes the document's
  // place in the same tab. True when it did.
  bool undoLastMajorChange(fileinfoclass *current);
  bool redoLastMajorChange(fileinfoclass *current);

 private:
  MajorChangeHost &host_;
};

// --- link and colour under the caret ------------------------------------------------------------------------------

// Flag of linkAtColumn: leave character references as they are.
inline constexpr uint32_t linkKeepReferences = 0x1;
// The web address under column of line ("//" gets "https:"), without a final "." and then ")" unless a quote
// follows it, its character references decoded unless keepReferences; empty when there is none.
std::u16string linkAtColumn(std::u16string_view line, int64_t column, uint32_t flags);
bool hasLinkAtColumn(std::u16string_view line, int64_t column);
// A hexadecimal colour under column in its normal form "#rrggbb" (3 and 4 digits doubled in lower case, 8 digits
// without alpha), else the colour name (the run of ASCII letters) when knownName accepts it. False when neither.
bool colourAtColumn(std::u16string_view line, int64_t column, const std::function<bool(std::u16string_view)> &knownName,
                    std::u16string &colour);
// The colour page's address: template (empty: the built-in page) with every "%color_hex%" replaced by value.
std::u16string colourPageAddress(std::u16string_view pageTemplate, std::u16string_view value);

// --- the clipboard watch ------------------------------------------------------------------------------------------

struct ClipboardWatchOutcome {
  bool open = false;           // open text in a new tab
  std::u16string status;       // the status text (flags 0); empty: none
  std::u16string text;         // what the tab gets
  std::u16string sourceAddress; // from the editor's clipboard tag
};
// What the watch does after it opened a clipboard text (opened: the new tab exists), by the options (Editor\Options
// Flags40): "Auto &validate documents from the clipboard" (0x2000) validates the new document, "Bring application
// to &foreground when opening a new document tab" (0x4000) brings the window to the front whether or not the tab
// could be made.
struct ClipboardWatchFollowUp {
  bool validate = false;
  bool bringToFront = false;
};
inline constexpr uint32_t opt40ValidateFromClipboard = 0x2000;
inline constexpr uint32_t opt40ForegroundForClipboard = 0x4000;
ClipboardWatchFollowUp clipboardWatchFollowUp(uint32_t optionsFlags40, bool opened);

// The element names of the ClipboardWatchTags setting: split at commas, white space around a name removed, empty
// names dropped, lower case.
std::vector<std::u16string> clipboardWatchTags(std::u16string_view setting);
// What the watch does with a clipboard text; limitToOwnTag: only texts that begin with the editor's tag.
ClipboardWatchOutcome watchClipboardText(std::u16string_view text, bool limitToOwnTag,
                                         const std::vector<std::u16string> &tags);

// --- spelling -----------------------------------------------------------------------------------------------------

// Flags of spellCheckCommand.
namespace spellflags {
inline constexpr uint32_t current = 0x1;
inline constexpr uint32_t all = 0x2;
inline constexpr uint32_t notLast = 0x4; // a document of Spell Check All before the last (no end message)
inline constexpr uint32_t selection = 0x8;
} // namespace spellflags

// What a check of one view found out about it.
struct SpellTarget {
  bool present = false; // a view with a document
  bool blank = false;   // nothing but white space
  bool readOnly = false;
};
// The refusal of a check ("Can't spell check ..."), or empty when the view can be checked.
std::u16string spellRefusal(const SpellTarget &target);
inline constexpr std::u16string_view spellRefusalTitle = u"Brindle: Cannot Spell Check";
inline constexpr std::u16string_view spellCanceledText = u"The spell check was canceled.";
inline constexpr std::u16string_view spellCompleteText = u"The spell check is complete.";

// The spell check's custom dictionaries: word lists by file name, in order, asked after the main dictionary (a
// word one of them knows is spelt correctly).
class CustomDictionaries {
 public:
  struct Entry {
    std::u16string fileName;
    std::function<bool(std::u16string_view)> knows; // whether the list holds the word
    bool loaded = true;                             // only a loaded list is asked
  };
  void add(Entry entry) { entries_.push_back(std::move(entry)); }
  // The first entry whose file name contains text (exact case), -1 when none does.
  int32_t find(std::u16string_view text) const;
  // Takes entry index out of the list.
  Entry take(int32_t index);
  bool knows(std::u16string_view word) const;
  size_t size() const { return entries_.size(); }
  const Entry &at(size_t index) const { return entries_[index]; }

 private:
  std::vector<Entry> entries_;
};

// The auto-correct dictionary: the first custom dictionary whose file name contains this.
inline constexpr std::u16string_view autoCorrectDictionaryName = u"autocorrect.adu";

// For the length of one spell check command: with the auto-correct option off ("Enable &auto-correct during editor
// spell check", Interface Flags4 0x80) the auto-correct dictionary leaves the list, so that its words and
// corrections take no part; at the end it is added back and loaded again.
class AutoCorrectSwap {
 public:
  AutoCorrectSwap(CustomDictionaries *dictionaries, bool autoCorrectOn);
  ~AutoCorrectSwap();
  AutoCorrectSwap(const AutoCorrectSwap &) = delete;
  AutoCorrectSwap &operator=(const AutoCorrectSwap &) = delete;
  bool tookOut() const { return taken_.has_value(); }

 private:
  CustomDictionaries *dictionaries_;
  std::optional<CustomDictionaries::Entry> taken_;
};
inline constexpr uint32_t f4AutoCorrect = editorflags::autoCorrect; // Interface Flags4

class SpellCheckHost {
 public:
  virtual ~SpellCheckHost() = default;
  // The custom dictionaries of the window's spell checker (null: none) and whether auto-correct is on.
  virtual CustomDictionaries *customDictionaries() { return nullptr; }
  virtual bool autoCorrectOn() const { return false; }
  virtual int32_t tabCount() = 0;
  virtual void selectTab(int32_t index) = 0;
  virtual SpellTarget target() = 0;
  virtual void refuse(std::u16string_view reason) = 0;
  virtual void setStatusBarText(std::u16string_view text, uint32_t flags) = 0;
  // The spelling dialog over the view (selectionOnly: the selected text), with or without the end message; false
  // when the user cancelled it.
  virtual bool checkView(bool selectionOnly, bool endMessage) = 0;
  virtual bool askCancelRemaining() = 0;
};

// F7, Shift+F7 and Selection > Spell Check.
void spellCheckCommand(SpellCheckHost &host, uint32_t flags);

} // namespace mainwin

namespace mainwin {

// One spell check over a text control: the words of its text (or of its selection) in order, outside tags and
// character references; a word is a run of letters with apostrophes inside it. Words that begin with two capitals
// followed by small letters are not reported, and neither are words with digits.
class SpellSession {
 public:
  using Check = std::function<bool(std::u16string_view word)>;
  // control's text from first to end (offsets of the control).
  SpellSession(Check check, int64_t first, int64_t end) : check_(std::move(check)), position_(first), end_(end) {}
  // The next misspelt word from the current position: its offset and length; false at the end.
  bool next(const std::u16string &text, int64_t &offset, int64_t &length);
  // The word at offset was replaced by one of another length: positions behind it move.
  void replaced(int64_t offset, int64_t oldLength, int64_t newLength);
  // Ignore All: the word is not reported again in this session.
  void ignoreAll(std::u16string_view word) { ignored_.emplace_back(word); }
  // Change All: the word is replaced by its correction wherever it occurs later.
  void changeAll(std::u16string_view word, std::u16string_view correction) {
    changes_.emplace_back(std::u16string(word), std::u16string(correction));
  }
  // The correction of Change All for a word, or null.
  const std::u16string *changeFor(std::u16string_view word) const;
  int64_t wordsChecked() const { return words_; }

 private:
  Check check_;
  int64_t position_, end_;
  int64_t words_ = 0;
  std::vector<std::u16string> ignored_;
  std::vector<std::pair<std::u16string, std::u16string>> changes_;
};

} // namespace mainwin
