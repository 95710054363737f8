#pragma once
// Find and replace of the main window without a window: the find and replace dialogs' results carried out on an
// edit view's text, Find Next and Previous with the reversal of direction, the continuation into the next documents,
// Find in All Open Documents, Replace in All Open Documents with its prompts and summary, the histories and the
// programmatic search (searchText) that the Links tab and the message views use.
//
// Matching runs on the view's UTF-16 text: plain text (optionally ignoring case, optionally whole words) or a
// regular expression (platform/regex16.h, every match with its limits). The host is the window: it shows the
// dialogs (which only gather the search text, the replacement and the options), selects tabs and gives the views.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mainwin {

class MainWindowModel;

// Options of a search (the dialog options' search options, direction and start, and the replace-all bounds).
namespace searchopt {
inline constexpr uint32_t caseSensitive = 0x1;
inline constexpr uint32_t regex = 0x2;
inline constexpr uint32_t regexSubstitution = 0x4; // $1 in the replacement stands for a group
inline constexpr uint32_t wholeWords = 0x8;
inline constexpr uint32_t confirmReplace = 0x10;
inline constexpr uint32_t backward = 0x100;
inline constexpr uint32_t newSearch = 0x200; // the next search starts from the cursor
inline constexpr uint32_t wholeText = 0x400; // replace all: the whole text, not only the selection
} // namespace searchopt

// The search arguments an edit view keeps (search state 0 none, 1 searching, 2 replacing).
struct SearchArgs {
  std::u16string text;
  std::u16string replacement;
  uint32_t options = 0;
  int32_t state = 0;
  bool operator==(const SearchArgs &) const = default;
};
inline constexpr int32_t searchStateNone = 0;
inline constexpr int32_t searchStateSearching = 1;
inline constexpr int32_t searchStateReplacing = 2;

// The first match at or after from (forward) or the last one ending at or before from (backward). A bad regular
// expression, or one that reaches a limit, finds nothing.
bool findMatch(std::u16string_view text, size_t from, std::u16string_view pattern, uint32_t options, size_t &start,
               size_t &end);
// Every match replaced (with regexSubstitution the replacement's $1 stands for a group): the count, or -1 when the
// pattern or the replacement is bad.
long replaceAllMatches(std::u16string_view text, std::u16string_view pattern, std::u16string_view replacement,
                       uint32_t options, std::u16string &out);

// An edit view as search sees it. Offsets are UTF-16 units of text().
class SearchView {
public:
  virtual ~SearchView() = default;
  virtual std::u16string text() const = 0;
  virtual size_t selectionStart() const = 0;
  virtual size_t selectionEnd() const = 0;
  // Selects start to end, the cursor at end (backward: at start), and shows it.
  virtual void select(size_t start, size_t end, bool cursorAtStart) = 0;
  // Replaces a range of the text as one undo step; the view stays where it was scrolled to.
  virtual void replaceRange(size_t start, size_t end, std::u16string_view with) = 0;
  virtual bool readOnly() const = 0;
  SearchArgs args;
};

// The dialog options shared by find and replace.
struct SearchDialogOptions {
  uint32_t options = 0; // searchopt bits
  // Of the last dialog action: the number of replacements (-1 none reported) and whether "replace all" was chosen.
  int32_t replacements = -1;
  bool replaceAll = false;
};

// What the dialog asked for.
enum class DialogAction { cancel, find, replace, replaceAll };

// What find and replace need of the window.
class FindReplaceHost {
public:
  virtual ~FindReplaceHost() = default;
  // The focused control when it is an edit view, else null; the current edit view; the other main edit view.
  virtual SearchView *focusedSearchView() = 0;
  virtual SearchView *currentSearchView() = 0;
  virtual SearchView *otherSearchView(SearchView *view) = 0;
  virtual void focusCurrentView() = 0;
  // The find (replace false) or replace dialog over the view's arguments and the shared options, with the histories.
  virtual DialogAction runSearchDialog(bool replace, std::u16string_view caption, SearchView &view,
                                       SearchDialogOptions &options) = 0;
  // The documents of the current tab row, in tab order: their count, the selected one, and selecting one.
  virtual int32_t documentCount() = 0;
  virtual int32_t currentDocumentIndex() = 0;
  virtual void selectDocument(int32_t index, uint32_t selectFlags) = 0;
  virtual int32_t lastVisibleTabIndex() = 0;
  virtual int32_t firstVisibleTabIndex() { return 0; }
  // A document's find (finds) or replacement count (-1 not counted), shown in the Open Documents list.
  virtual void setDocumentCount(int32_t index, int32_t count, bool finds) = 0;
  virtual int32_t documentCount(int32_t index) = 0;
  virtual std::u16string documentName(int32_t index) = 0;
  virtual bool isWBSourceDocument(int32_t) { return false; }
  // A document with replacements is marked as changed since its last validation.
  virtual void markChangedSinceValidation(int32_t index) = 0;
  // The Open Documents list: rebuilt (with counts), and the window shown.
  virtual void rebuildOpenDocumentsList() = 0;
  virtual bool openDocumentsWindowVisible() = 0;
  virtual void showOpenDocumentsWindow() = 0;
  virtual bool shiftHeld() = 0;
  // A one-time tip (shown while the bit is set in the word).
  virtual void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) = 0;
};

// Option bits read here.
inline constexpr uint32_t opt40SearchContinues = 1u << 16;     // Editor\Options Flags40
inline constexpr uint32_t f3ReplaceContinueMessage = 1u << 15; // Editor\Interface Flags3
inline constexpr uint32_t f4ReplaceExcludesWBSource = 1u << 8;
inline constexpr uint32_t ifFindAllTipShown = 1u << 5; // interfaceFlags
inline constexpr uint32_t tip2FindInAll = 1u << 1;     // TipFlags2 bit of the find-all tip
// Flags of searchText.
namespace searchtextflag {
inline constexpr uint32_t fresh = 0x1;
inline constexpr uint32_t regex = 0x2;
inline constexpr uint32_t ignoreCase = 0x4;
inline constexpr uint32_t wordRetry = 0x8;
} // namespace searchtextflag
// The internal command that continues a search in the next document.
inline constexpr std::u16string_view cmdSearchNext = u"-SearchNext";
// The most entries a history keeps.
inline constexpr uint64_t searchHistoryLimit = 100;

class FindReplace {
public:
  FindReplace(MainWindowModel &model, FindReplaceHost &host);

  // The Search menu.
  void findClick(bool inAllDocuments);
  void findNextClick(bool previous);
  void replaceClick();
  void replaceAllOpenClick();
  void viewLastReplaceAllResults();
  void clearHistories();
  // Continues a search in the next document, or ends find in all ("-SearchNext" runs findNextClick).
  void searchInNextDocument();
  void reportSearchNotFound(SearchView &view);
  // The programmatic search (searchtextflag bits): true when found (and selected).
  bool searchText(std::u16string_view text, uint32_t flags);

  // Adds a text at the front of a history (an equal entry moves there; at most searchHistoryLimit kept).
  static void remember(std::vector<std::u16string> &history, std::u16string_view text);

  SearchDialogOptions dialogOptions;
  std::vector<std::u16string> searchHistory;
  std::vector<std::u16string> replaceHistory;
  int32_t findAllStartDocument = -1; // -1: find in all is not running
  int32_t findAllMatchCount = 0;
  std::u16string lastReplaceAllSummary;
  std::u16string lastSearchText;

  // The histories from and into the model's lists (loaded from and saved to the registry by the model).
  void loadHistories();
  void storeHistories();

private:
  // Searches the view by its arguments from its selection; selects the match.
  bool searchNext(SearchView &view);
  // Replaces the selection when it is a match, then finds the next: true when something was replaced or found.
  bool replaceNext(SearchView &view);
  int32_t replaceAllIn(SearchView &view, const SearchArgs &args);
  void copySearchArgsToOtherView(SearchView &view);
  // The dialog's texts go to the front of the histories, and into the model's lists.
  void rememberTexts(const SearchView &view, bool replace);
  void countMatch();
  bool checkWritable(SearchView *&view);
  bool askToShowOpenDocuments(std::u16string_view title, std::u16string_view instruction, std::u16string_view text,
                              std::u16string_view checkText);

  MainWindowModel &model_;
  FindReplaceHost &host_;
};

} // namespace mainwin
