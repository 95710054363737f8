/*
 * Turns a search text and option bits into a regular expression, runs it over a view's whole text,
 * and selects or replaces what it finds. The menu commands let the host run a dialog, keep the
 * chosen options in the view's own args, then call searchNext, replaceNext or replaceAllIn. The
 * args stay with the view, so a later find-next repeats the same search or replacement. A search
 * over several documents keeps its place in findAllStartDocument, which is -1 when no such search
 * runs, and moves from tab to tab through searchInNextDocument. Per-document match counts live in
 * the host, where -1 stands for a document not yet searched.
 */
#include "editor/main/find_replace.h"

#include <algorithm>
#include <string>

#include "editor/main/document_commands.h"
#include "editor/main/document_tabs.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "platform/dialog.h"
#include "platform/regex16.h"
#include "platform/text.h"

namespace mainwin {

namespace {

// The next search of a view starts at its text's start (end when backward): a document entered by the
// continuation into the next document is searched whole.
constexpr uint32_t fromTextStart = 0x800;

constexpr uint32_t statusLow = 4; // the priorities of the status texts here
constexpr uint32_t statusHigh = 8;

// A plain text as a pattern: ASCII punctuation escaped, whole words between word boundaries that do not depend on
// the text's own first and last characters.
std::u16string patternOf(std::u16string_view text, uint32_t options) {
  std::u16string pattern;
  if (options & searchopt::regex) {
    pattern.assign(text);
  } else {
    // Twice the length is the worst case before the word boundaries are added: each character
    // escaped.
    pattern.reserve(text.size() * 2);
    for (char16_t c : text) {
      // Letters and digits must stay bare, because a backslash would give many of them a meaning
      // of their own, as in \d or \b. The text a+b_c becomes a\+b_c.
      if (c < 0x80 && !u16::isAlnum(c) && c != u'_') pattern += u'\\';
      pattern += c;
    }
  }
  // The group keeps an alternation inside both boundaries: cat|dog would otherwise tie the first
  // boundary to cat and the second to dog. It captures nothing, so $1 in a replacement still means
  // the user's first group, and the lookarounds add no characters to the match.
  if (options & searchopt::wholeWords) pattern = u"(?<!\\w)(?:" + pattern + u")(?!\\w)";
  return pattern;
}

unsigned regexOptionsOf(uint32_t options) {
  unsigned out = regex16::multiLine;
  // Ignoring case is the default; the search option is the opposite of the regex option, hence the
  // negation.
  if (!(options & searchopt::caseSensitive)) out |= regex16::ignoreCase;
  return out;
}

// The noun brings its own leading space and gets a plain s for every number but 1: 0 gives "0
// replacements", 1 gives "1 replacement".
std::u16string counted(int64_t n, std::u16string_view noun) {
  std::u16string text = u16::fromUtf8(std::to_string(n));
  text += noun;
  if (n != 1) text += u's';
  return text;
}

// A box with an optional check box; answers the button and the box's state.
int askWithCheck(std::u16string_view title, std::u16string_view instruction, std::u16string_view text, bool question,
                 std::u16string_view checkText, bool &checked) {
  dialog::TaskDialogRequest request;
  request.title = title;
  request.mainInstruction = instruction;
  request.content = text;
  request.icon = question ? dialog::TaskIcon::question : dialog::TaskIcon::information;
  request.commonButtons = question ? (dialog::TDB_YES | dialog::TDB_NO) : dialog::TDB_OK;
  request.verificationText = checkText;
  request.verificationChecked = checked;
  request.foreground = true;
  dialog::TaskDialogAnswer answer;
  answer.verificationChecked = checked;
  // When the task dialog cannot be shown, a plain message box asks the same question. It has no
  // check box, so checked keeps the caller's value on that path.
  if (!dialog::taskDialog(request, answer)) {
    const unsigned flags = question ? (dialog::MB_YESNO | dialog::MB_ICONQUESTION) : dialog::MB_ICONINFORMATION;
    return dialog::messageBox(nullptr, std::u16string(instruction) + u"\n\n" + std::u16string(text),
                              std::u16string(title), flags);
  }
  checked = answer.verificationChecked;
  return answer.button;
}

} // namespace

// Offsets are in UTF-16 units, and end is one past the match. Forward, the match is looked for
// from the given offset on; backward, it must end at or before it. An empty search text or an
// invalid pattern counts as not found.
bool findMatch(std::u16string_view text, size_t from, std::u16string_view search, uint32_t options, size_t &start,
               size_t &end) {
  if (search.empty()) return false;
  const regex16::Pattern pattern(patternOf(search, options), regexOptionsOf(options));
  if (!pattern.valid()) return false;
  from = std::min(from, text.size());
  if (!(options & searchopt::backward))
    return pattern.searchLimited(text, from, true, &start, &end) == regex16::Found::yes;
  // Backward search walks the forward matches from the start of the text and keeps the last one
  // that ends by from. For abc in abcabc with from 5, the match 0-3 is kept, and 3-6 ends the loop
  // because 6 is past 5. The cost therefore grows with the distance from the text's start.
  bool found = false;
  size_t at = 0, s = 0, e = 0;
  while (at <= text.size() && pattern.searchLimited(text, at, true, &s, &e) == regex16::Found::yes && e <= from) {
    start = s;
    end = e;
    found = true;
    // Stepping one past the match's start, not to its end, lets overlapping matches count: aa in
    // aaa gives 0-2 and then 1-3. It also gets the loop past an empty match, which would otherwise
    // be found forever.
    at = s + 1;
  }
  return found;
}

// Answers the number of replacements, 0 for an empty search text, and -1 when the pattern is
// invalid or the replacing fails. Callers must test the sign before using the number as a count.
long replaceAllMatches(std::u16string_view text, std::u16string_view search, std::u16string_view replacement,
                       uint32_t options, std::u16string &out) {
  if (search.empty()) return 0;
  const regex16::Pattern pattern(patternOf(search, options), regexOptionsOf(options));
  if (!pattern.valid()) return -1;
  // Declared outside the block below because replacement is only a view and points into this
  // string until replaceAll has run.
  std::u16string literal;
  if (!(options & searchopt::regexSubstitution)) {
    for (char16_t c : replacement) {
      // A dollar sign starts a group reference in the replacement format, so without regex
      // substitution it is doubled to stand for itself: $5 is passed on as $$5 and comes out as
      // $5.
      if (c == u'$') literal += u'$';
      literal += c;
    }
    replacement = literal;
  }
  const long n = pattern.replaceAll(text, replacement, out);
  return n < 0 ? -1 : n;
}

FindReplace::FindReplace(MainWindowModel &model, FindReplaceHost &host) : model_(model), host_(host) {}

// Keeps the list newest first and without duplicates: adding a to b, a, c gives a, b, c. Beyond
// searchHistoryLimit the oldest entry drops off. The text must not be a view into the list itself,
// since the erase moves and destroys its strings before the text is copied.
void FindReplace::remember(std::vector<std::u16string> &history, std::u16string_view text) {
  if (text.empty()) return;
  std::erase(history, text);
  history.insert(history.begin(), std::u16string(text));
  if (history.size() > searchHistoryLimit) history.resize(searchHistoryLimit);
}

void FindReplace::rememberTexts(const SearchView &view, bool replace) {
  remember(searchHistory, view.args.text);
  if (replace) remember(replaceHistory, view.args.replacement);
  storeHistories();
}

void FindReplace::loadHistories() {
  model_.searchHistory.toStringArray(searchHistory);
  model_.replaceHistory.toStringArray(replaceHistory);
}

// Has to follow every change to either list, as in rememberTexts and clearHistories, or the model
// goes on holding the old strings.
void FindReplace::storeHistories() {
  model_.searchHistory.fromStringArray(searchHistory);
  model_.replaceHistory.fromStringArray(replaceHistory);
}

// --- matching in a view -----------------------------------------------------------------------------------------

bool FindReplace::searchNext(SearchView &view) {
  SearchArgs &args = view.args;
  const std::u16string text = view.text();
  const bool backward = args.options & searchopt::backward;
  // Starting at the far edge of the selection in the search direction keeps the match that is
  // selected now from being found again.
  size_t from = backward ? view.selectionStart() : view.selectionEnd();
  if (args.options & fromTextStart) from = backward ? text.size() : 0;
  // Both flags are good for one search only. They are cleared before the result is known, so a
  // failed search does not start from the text's edge again next time.
  args.options &= ~(fromTextStart | searchopt::newSearch);
  size_t start = 0, end = 0;
  if (!findMatch(text, from, args.text, args.options, start, end)) return false;
  view.select(start, end, backward);
  return true;
}

// Replaces only when the selection is exactly a match; otherwise it just selects the next one.
// Starting from a bare caret, the first call selects a match and the second replaces it. True
// means that something was replaced or found, so a caller cannot tell the two apart by the result.
bool FindReplace::replaceNext(SearchView &view) {
  SearchArgs &args = view.args;
  const std::u16string text = view.text();
  const size_t selStart = view.selectionStart(), selEnd = view.selectionEnd();
  size_t start = 0, end = 0;
  // The check of the selection has to run forward from its start even in a backward search, which
  // would only accept matches ending at or before that point.
  const uint32_t forward = args.options & ~searchopt::backward;
  if (selEnd > selStart && findMatch(text, selStart, args.text, forward, start, end) && start == selStart &&
      end == selEnd) {
    std::u16string with = args.replacement;
    if (args.options & searchopt::regexSubstitution) {
      std::u16string replaced;
      // Runs the substitution on the matched piece alone, so that group references such as $1 are
      // filled in from this match.
      if (replaceAllMatches(text.substr(start, end - start), args.text, args.replacement, args.options, replaced) > 0)
        with = std::move(replaced);
    }
    view.replaceRange(start, end, with);
    // With the caret behind the inserted text, a forward search does not look at it again;
    // replacing a with aa would otherwise keep finding its own result.
    view.select(start + with.size(), start + with.size(), false);
    // The result is ignored because the replacement itself already counts as success, even when no
    // further match follows.
    searchNext(view);
    return true;
  }
  return searchNext(view);
}

// Works on the selection if there is one and wholeText is not set, otherwise on the whole text. It
// uses the args passed in, not the view's own, and leaves the latter alone.
int32_t FindReplace::replaceAllIn(SearchView &view, const SearchArgs &args) {
  const std::u16string text = view.text();
  size_t begin = 0, finish = text.size();
  const bool inSelection = !(args.options & searchopt::wholeText) && view.selectionEnd() > view.selectionStart();
  if (inSelection) {
    begin = view.selectionStart();
    finish = view.selectionEnd();
  }
  // Read before replaceRange, which changes the text that this offset belongs to.
  const size_t caret = view.selectionStart();
  std::u16string out;
  // Only the cut-out piece is searched: a selection from 10 to 25 is handed over as 15 characters,
  // so matches that reach over its edges are not replaced.
  const long n = replaceAllMatches(std::u16string_view(text).substr(begin, finish - begin), args.text, args.replacement,
                                   args.options, out);
  // An invalid pattern (-1) is reported as 0 like a text without matches, and in both cases the
  // view is not written to.
  if (n <= 0) return 0;
  view.replaceRange(begin, finish, out);
  // A replaced selection leaves the caret at its start; over the whole text the caret stays where it was (and the
  // view with it), within the new text.
  const size_t at = inSelection ? begin : std::min(caret, out.size());
  view.select(at, at, false);
  return static_cast<int32_t>(n);
}

void FindReplace::copySearchArgsToOtherView(SearchView &view) {
  SearchView *other = host_.otherSearchView(&view);
  if (other && other != &view && !(other->args == view.args)) other->args = view.args;
}

// Adds one match to the current document and to the running total. A count of -1 becomes 1 and not
// 0, because this match is the first one there; 1 then becomes 2.
void FindReplace::countMatch() {
  ++findAllMatchCount;
  const int32_t index = host_.currentDocumentIndex();
  const int32_t count = host_.documentCount(index);
  host_.setDocumentCount(index, count < 0 ? 1 : count + 1, true);
}

// May redirect the caller's pointer: if the given view is read-only and the current view is
// another one, that one is taken and focused. Callers must go on with the view as it is after the
// call.
bool FindReplace::checkWritable(SearchView *&view) {
  if (view && view->readOnly()) {
    SearchView *current = host_.currentSearchView();
    if (current && current != view) {
      view = current;
      host_.focusCurrentView();
    }
  }
  // Tested again because the view just taken over may be read-only as well; a null view ends up
  // here too.
  if (!view || view->readOnly()) {
    model_.status().setStatusBarText(u"Cannot do this with a read-only document or view.", statusBeep | statusError);
    return false;
  }
  return true;
}

// --- the Search menu --------------------------------------------------------------------------------------------

void FindReplace::findClick(bool inAllDocuments) {
  if (!model_.ready) return;
  SearchView *view = host_.focusedSearchView();
  if (!view) return;
  std::u16string_view caption = u"Find Text";
  if (inAllDocuments) {
    for (int32_t i = 0; i < host_.documentCount(); ++i) host_.setDocumentCount(i, -1, true);
    if (!(model_.interfaceFlags & ifFindAllTipShown)) {
      model_.interfaceFlags |= ifFindAllTipShown;
      host_.showTip(u"The 'Find in All Open Documents' command will go to the first open document and begin the "
                    u"search. It will proceed through the open documents to the last document and then stop "
                    u"searching. Search will also stop if a match is found. You can then use F3 to continue the "
                    u"search and find the next match.\n\nAfter the last document is searched, the document that was "
                    u"originally active will be selected so you end up back in the same document from where you "
                    u"started.",
                    &model_.options().tipFlags2, tip2FindInAll);
    }
    // Must be read before selectDocument below changes the current document, since the search
    // returns to this one when it has passed the last tab.
    const int32_t current = host_.currentDocumentIndex();
    if (current != findAllStartDocument) findAllMatchCount = 0;
    findAllStartDocument = current;
    host_.selectDocument(host_.firstVisibleTabIndex(), selectIfOtherTab);
    view = host_.focusedSearchView();
    if (!view) view = host_.currentSearchView();
    if (!view) return;
    // The walk over the documents only goes towards later tabs, so the dialog opens with the
    // direction set to forward.
    dialogOptions.options = (dialogOptions.options & ~searchopt::backward) | searchopt::newSearch;
    caption = u"Find in All Open Documents";
  } else {
    findAllStartDocument = -1;
  }
  const DialogAction action = host_.runSearchDialog(false, caption, *view, dialogOptions);
  if (action == DialogAction::cancel) {
    findAllStartDocument = -1;
    copySearchArgsToOtherView(*view);
    return;
  }
  rememberTexts(*view, false);
  // In a search over all documents, the first one is searched from its start wherever its caret
  // stands.
  view->args.options = dialogOptions.options | (findAllStartDocument >= 0 ? fromTextStart : 0);
  view->args.state = searchStateSearching;
  if (searchNext(*view)) {
    if (findAllStartDocument >= 0) countMatch();
  } else if (findAllStartDocument >= 0) {
    const int32_t index = host_.currentDocumentIndex();
    // Turns "not searched" into "searched, no match". A count that is already 0 or more is kept.
    if (host_.documentCount(index) < 0) host_.setDocumentCount(index, 0, true);
    copySearchArgsToOtherView(*view);
    searchInNextDocument();
    return;
  } else {
    reportSearchNotFound(*view);
  }
  copySearchArgsToOtherView(*view);
}

// The direction is stored in the view's args, so the reversing message appears only when this
// command changes it. With no search text yet, the find dialog opens instead.
void FindReplace::findNextClick(bool previous) {
  if (!model_.ready) return;
  host_.focusCurrentView();
  SearchView *view = host_.focusedSearchView();
  if (!view) return;
  SearchArgs &args = view->args;
  if (previous && !(args.options & searchopt::backward)) {
    args.options |= searchopt::backward | searchopt::newSearch;
    model_.status().setStatusBarText(u"Reversing direction; now going backwards.", statusHigh);
  } else if (!previous && (args.options & searchopt::backward)) {
    args.options = (args.options & ~searchopt::backward) | searchopt::newSearch;
    model_.status().setStatusBarText(u"Reversing direction; now going forwards.", statusHigh);
  }
  if (args.text.empty()) {
    findClick(false);
    return;
  }
  // After a replace dialog the view stays in the replacing state, so this command replaces the
  // selected match and moves on to the next one.
  if (args.state == searchStateReplacing) {
    if (replaceNext(*view)) return;
  } else {
    args.state = searchStateSearching;
    if (searchNext(*view)) {
      if (findAllStartDocument >= 0) countMatch();
      return;
    }
    if (findAllStartDocument >= 0) {
      const int32_t index = host_.currentDocumentIndex();
      // Reached after the last match as well: a document with 3 counted matches keeps its 3, and
      // only -1 becomes 0.
      if (host_.documentCount(index) < 0) host_.setDocumentCount(index, 0, true);
    }
  }
  if (findAllStartDocument >= 0 || (model_.options().optionsFlags40 & opt40SearchContinues))
    searchInNextDocument();
  else
    reportSearchNotFound(*view);
}

// Called when the current document has no further match. It moves on to the next tab; past the
// last one it either finishes the search over all documents or, with the option for continuing
// searches, offers to start over at the first tab.
void FindReplace::searchInNextDocument() {
  const int32_t current = host_.currentDocumentIndex();
  const int32_t last = host_.lastVisibleTabIndex();
  auto continueIn = [this](int32_t index) {
    SearchView *leaving = host_.currentSearchView();
    // A copy, taken before selectDocument, because the current view and its args may be different
    // ones afterwards.
    const SearchArgs args = leaving ? leaving->args : SearchArgs{};
    host_.selectDocument(index, selectIfOtherTab);
    if (SearchView *view = host_.currentSearchView()) {
      view->args = args;
      view->args.options |= fromTextStart;
      if (view->args.state == searchStateNone) view->args.state = searchStateSearching;
    }
    // The search goes on through a queued command instead of a direct call, so the documents are
    // not worked through in nested calls.
    model_.queue().queueCommand(cmdSearchNext, {}, editor::queueInternal);
  };
  if (current < last && model_.ready) {
    continueIn(current + 1 > last ? 0 : current + 1);
    return;
  }
  if (findAllStartDocument >= 0) {
    host_.rebuildOpenDocumentsList();
    const bool hidden = !host_.openDocumentsWindowVisible();
    bool ticked = false;
    // The check box is offered only while the window is hidden; an empty text stands for no check
    // box.
    const std::u16string_view check = hidden ? u"View 'Open Documents' window with find counts" : u"";
    if (findAllMatchCount > 0)
      askWithCheck(u"Brindle: Find in All", u"Find in all open documents is complete (the last document was searched).",
                   {}, false, check, ticked);
    else
      askWithCheck(u"Brindle: Find in All", u"Search string not found in any document.", {}, false, check, ticked);
    if (hidden && ticked) {
      // The flag is toggled, not set, so this relies on it being off whenever the window is
      // hidden.
      model_.options().flags3 ^= f3OpenDocumentsPanel;
      host_.rebuildOpenDocumentsList();
      host_.showOpenDocumentsWindow();
    }
    const int32_t start = findAllStartDocument;
    // Cleared before the original document is selected again, so that from here on a find-next is
    // an ordinary search.
    findAllStartDocument = -1;
    host_.selectDocument(start, selectIfOtherTab);
    return;
  }
  if (!(model_.options().optionsFlags40 & opt40SearchContinues)) return;
  const int32_t first = host_.firstVisibleTabIndex();
  // With the first tab also the last, there is no other document to go on to.
  if (current == first) return;
  const int32_t answer = model_.status().messageBox(u"Go to first document and continue searching?",
                                                    u"Brindle: Continue Searching?", boxQuestion | boxNoStatusCopy, {});
  // The place where the search began is not kept here, so the question comes up again each time
  // the last tab is passed.
  if (answer == dialog::IDYES) continueIn(first);
}

void FindReplace::reportSearchNotFound(SearchView &view) {
  model_.status().messageBox(u"Search string '" + view.args.text + u"' not found", u"Brindle: Not Found",
                             boxInformation, u"Search string not found.");
}

void FindReplace::replaceClick() {
  if (!model_.ready) return;
  SearchView *view = host_.focusedSearchView();
  if (!view || !checkWritable(view)) return;
  // -1 means that there is no count to report; it is still there at the end if the user chose only
  // to find.
  dialogOptions.replacements = -1;
  const DialogAction action = host_.runSearchDialog(true, u"Replace Text", *view, dialogOptions);
  if (action == DialogAction::cancel) {
    model_.status().setStatusBarText(u"Replace canceled.", 0);
    return;
  }
  rememberTexts(*view, true);
  view->args.options = dialogOptions.options;
  bool found = true;
  dialogOptions.replaceAll = action == DialogAction::replaceAll;
  if (action == DialogAction::replaceAll) {
    // The dialog has no scope: replace all covers the whole text.
    SearchArgs args = view->args;
    // Set on a copy, so that the view's stored options do not keep the wider scope for later
    // searches.
    args.options |= searchopt::wholeText;
    const int32_t n = replaceAllIn(*view, args);
    dialogOptions.replacements = n;
    found = n > 0;
    view->args.state = searchStateReplacing;
  } else if (action == DialogAction::replace) {
    view->args.state = searchStateReplacing;
    // replaceNext answers true for a mere find too, so comparing the text before and after shows
    // whether a replacement was made.
    const std::u16string before = view->text();
    found = replaceNext(*view);
    dialogOptions.replacements = view->text() != before ? 1 : -1;
    if (dialogOptions.replacements > 0) found = true;
  } else {
    view->args.state = searchStateSearching;
    found = searchNext(*view);
  }
  if (!found) {
    reportSearchNotFound(*view);
    return;
  }
  copySearchArgsToOtherView(*view);
  const int32_t n = dialogOptions.replacements;
  if (n < 0) return;
  const std::u16string result = counted(n, u" replacement") + u" made.";
  if (n > 0)
    model_.status().messageBox(result, u"Brindle: Replace Results", boxInformation, u"Replace results.");
  else
    model_.status().setStatusBarText(result, 0);
}

bool FindReplace::askToShowOpenDocuments(std::u16string_view title, std::u16string_view instruction,
                                         std::u16string_view text, std::u16string_view checkText) {
  const bool hidden = !host_.openDocumentsWindowVisible();
  bool ticked = false;
  askWithCheck(title, instruction, text, false, hidden ? checkText : std::u16string_view(), ticked);
  return hidden && ticked;
}

void FindReplace::replaceAllOpenClick() {
  if (!model_.ready || !host_.currentSearchView()) return;
  // Paired with the changeBusy(-1) at the very end. The loop is therefore left with break and
  // never with return, which would leave the busy count raised.
  model_.changeBusy(1);
  model_.status().setStatusBarText(u"Note: Replacing in all open documents.", statusLow);
  const int32_t n = host_.documentCount();
  for (int32_t i = 0; i < n; ++i) host_.setDocumentCount(i, -1, false);
  const int32_t start = host_.currentDocumentIndex();
  bool showMessages = (model_.options().flags3 & f3ReplaceContinueMessage) != 0;
  const std::u16string_view checkText = u"Always show these continue/result messages";
  int32_t total = 0, visited = 0, withReplacements = 0;
  bool cancelled = false;
  // Holds the texts and options chosen in the dialog at the first document, for use in the
  // documents after it.
  SearchArgs given;
  for (int32_t j = 0; j < n; ++j) {
    host_.selectDocument(j, selectIfOtherTab | selectNoPreview | selectWithDiskCheck(diskOfferReloadAll));
    if ((model_.options().flags4 & f4ReplaceExcludesWBSource) && host_.isWBSourceDocument(j)) continue;
    SearchView *view = host_.currentSearchView();
    if (!view) continue;
    dialogOptions.options =
        (dialogOptions.options & ~searchopt::backward) | searchopt::wholeText | searchopt::newSearch;
    int32_t count = 0;
    if (j == 0) {
      dialogOptions.replacements = -1;
      const DialogAction action = host_.runSearchDialog(true, u"Replace in All Open Documents", *view, dialogOptions);
      if (action == DialogAction::cancel) {
        cancelled = true;
        model_.status().setStatusBarText(u"Replace in all open documents canceled.", statusLow);
        break;
      }
      rememberTexts(*view, true);
      given = view->args;
      given.options = dialogOptions.options;
      count = replaceAllIn(*view, given);
    } else {
      // The fields are copied one by one so that the view's search state stays as it was.
      view->args.text = given.text;
      view->args.replacement = given.replacement;
      view->args.options = given.options;
      count = replaceAllIn(*view, given);
    }
    host_.setDocumentCount(j, count, false);
    if (count > 0) {
      ++withReplacements;
      host_.markChangedSinceValidation(j);
    }
    const std::u16string status = counted(count, u" replacement") + u" made in \"" + host_.documentName(j) + u"\".";
    model_.status().setStatusBarText(status, statusLow);
    total += count;
    ++visited;
    // Holding Shift brings the boxes up even when they are turned off, which gives the user a
    // chance to tick the option again.
    if (!showMessages && !host_.shiftHeld()) continue;
    if (j == n - 1) {
      bool ticked = showMessages;
      askWithCheck(u"Brindle: Last Document Replace Results", u"Last document replace results...", status, false,
                   checkText, ticked);
      if (!ticked) model_.options().flags3 &= ~f3ReplaceContinueMessage;
      showMessages = ticked;
    } else {
      bool ticked = showMessages;
      const int answer = askWithCheck(u"Brindle: Continue to Next Document?", u"Continue to next document?",
                                      status + u"\n\nContinue to next document?", true, checkText, ticked);
      if (ticked)
        model_.options().flags3 |= f3ReplaceContinueMessage;
      else
        model_.options().flags3 &= ~f3ReplaceContinueMessage;
      showMessages = ticked;
      // No ends the run but undoes nothing: the documents handled so far keep their replacements,
      // and the summary still follows.
      if (answer == dialog::IDNO) break;
    }
  }
  if (!cancelled) {
    host_.rebuildOpenDocumentsList();
    // Documents that were skipped or never reached count as having no replacements: with 5 open, 4
    // visited and 2 changed, the summary gives 3 with none. A cancelled run leaves the previous
    // summary in place.
    lastReplaceAllSummary = counted(n, u" open document") + u"\n" + counted(visited, u" visited document") + u"\n" +
                            counted(withReplacements, u" document") + u" with replacements\n" +
                            counted(n - withReplacements, u" document") + u" with no replacements\n" +
                            counted(total, u" total replacement");
    if (askToShowOpenDocuments(u"Brindle: Replace Results", u"The replace results are...", lastReplaceAllSummary,
                               u"View 'Open Documents' window with replacement counts")) {
      model_.options().flags3 ^= f3OpenDocumentsPanel;
      host_.rebuildOpenDocumentsList();
      host_.showOpenDocumentsWindow();
    }
  }
  // Runs after a cancel too, because the loop has already selected another document by then.
  host_.selectDocument(start, 6);
  model_.changeBusy(-1);
}

void FindReplace::viewLastReplaceAllResults() {
  if (!lastReplaceAllSummary.empty())
    model_.status().messageBox(lastReplaceAllSummary, u"Brindle: Replace Results", boxInformation | boxNoStatusCopy,
                               u"Replace results.");
  else
    model_.status().messageBox({}, u"Brindle: Not Available", boxInformation | boxNoStatusCopy,
                               u"No results available.");
}

// The two questions are independent, and the closing message appears only if neither was answered
// with yes.
void FindReplace::clearHistories() {
  bool cleared = false;
  if (model_.status().messageBox(u"Clear the find history strings?", u"Brindle: Clear Find History?",
                                 boxQuestion | boxNoStatusCopy, {}) == dialog::IDYES) {
    searchHistory.clear();
    // saveSearchHistory is told only which history to save, not its strings, so the model must
    // have the emptied list first.
    storeHistories();
    model_.saveSearchHistory(historyFind);
    model_.status().setStatusBarText(u"Cleared find history.", statusLow);
    cleared = true;
  }
  if (model_.status().messageBox(u"Clear the replace history strings?", u"Brindle: Clear Replace History?",
                                 boxQuestion | boxNoStatusCopy, {}) == dialog::IDYES) {
    replaceHistory.clear();
    storeHistories();
    model_.saveSearchHistory(historyReplace);
    model_.status().setStatusBarText(u"Cleared replace history.", statusLow);
    cleared = true;
  }
  if (!cleared) model_.status().setStatusBarText(u"Nothing cleared.", statusHigh);
}

// --- the programmatic search ------------------------------------------------------------------------------------

bool FindReplace::searchText(std::u16string_view text, uint32_t flags) {
  SearchView *view = host_.currentSearchView();
  if (!view || text.empty()) return false;
  // Continues the earlier search only if the text, the view's state and the view's own search text
  // all still agree; a dialog search in between makes it start anew. Continuing keeps the view's
  // options and ignores the other flags passed in.
  if (!(flags & searchtextflag::fresh) && text == lastSearchText && view->args.state == searchStateSearching &&
      view->args.text == text)
    return searchNext(*view);
  lastSearchText = text;
  // Overwrites the view's search args, so a later find-next repeats the pattern tried last. The
  // search runs forward from the end of the selection, not from the start of the text.
  auto attempt = [&](std::u16string_view pattern) {
    view->args.text = pattern;
    view->args.replacement.clear();
    view->args.state = searchStateSearching;
    view->args.options = searchopt::newSearch;
    if (!(flags & searchtextflag::ignoreCase)) view->args.options |= searchopt::caseSensitive;
    if (flags & searchtextflag::regex) view->args.options |= searchopt::regex;
    return searchNext(*view);
  };
  if (attempt(text)) return true;
  constexpr std::u16string_view boundary = u"\\b";
  const uint32_t retry = searchtextflag::regex | searchtextflag::wordRetry;
  // The retries need both flags and a leading \b. The pattern \bfoo\b is tried as given, then as
  // foo\b, then as foo; \bfoo stops after foo, as there is no trailing boundary to drop.
  if ((flags & retry) != retry || !text.starts_with(boundary)) return false;
  std::u16string_view shorter = text.substr(boundary.size());
  if (attempt(shorter)) return true;
  if (!shorter.ends_with(boundary)) return false;
  return attempt(shorter.substr(0, shorter.size() - boundary.size()));
}

} // namespace mainwin
