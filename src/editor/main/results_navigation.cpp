/*
 * Steps the selection through validator messages and switches the result pages and the message
 * window on and off. resultsRows flattens the list or tree behind a page into rows; the stepping
 * functions compare these with the host's selected row and ask the host to select another. Row
 * numbers tie the two together, so the host must count rows exactly as resultsRows does. Jumps
 * into the text go through showDocumentMessage, which drops quick repeats. What is shown is held
 * as bits in the window's options: a bit is changed first, then the tabs or the layout are updated
 * from it.
 */
#include "editor/main/results_navigation.h"

#include <iterator>
#include <memory>

#include "base/task_dialog.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/message_views.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/validation_commands.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace mainwin {

namespace {

// The tab bits: the page, the option word (3, 4 or 5) and the bit.
struct TabBit {
  int32_t page;
  int32_t word;
  uint32_t bit;
};
// Pages without an entry, such as main and errors, have no bit and count as shown.
// updateResultsTabs relies on that when it falls back to main.
constexpr TabBit tabBits[] = {
    {resultspage::warnings, 5, f5WarningsTab},   {resultspage::line, 4, f4LineTab},
    {resultspage::grouped, 3, f3GroupedTab},     {resultspage::accessibility, 3, f3AccessibilityTab},
    {resultspage::css, 3, f3CssTab},             {resultspage::links, 3, f3LinksTab},
    {resultspage::structure, 3, f3StructureTab}, {resultspage::scratch, 3, f3ScratchTab},
};

// Returns a reference so that toggleResultsTab can flip a bit in place. Any word other than 3 or 4
// lands on flags5, so a table entry with a new word needs a new case here.
uint32_t &wordOf(WindowOptions &options, int32_t word) {
  return word == 3 ? options.flags3 : word == 4 ? options.flags4 : options.flags5;
}

// The line page is a list here and in resultsRows, but gotoMessage and previousMessage leave it
// out of their own tests and step through Main instead.
bool isListPage(int32_t page) {
  return page == resultspage::main || page == resultspage::errors || page == resultspage::warnings ||
         page == resultspage::line;
}

bool isTreePage(int32_t page) {
  return page == resultspage::grouped || page == resultspage::css || page == resultspage::accessibility;
}

// Numbers the tree as if fully expanded: category A with two children and B with one give A at 0,
// its children at 1 and 2, B at 3 and its child at 4. Level 0 marks the category rows, which
// stepping forward passes over.
void appendTree(std::vector<ResultsRow> &rows, const MessageTreeView &tree) {
  for (const MessageTreeNode &category : tree.nodes) {
    rows.push_back({category.message, 0});
    for (const MessageTreeNode &child : category.children) rows.push_back({child.message, 1});
  }
}

} // namespace

// List rows get level 1 so that the level tests meant for trees accept them. An unknown page gives
// no rows. The message pointers are borrowed from the views, so callers build the rows anew for
// each use instead of keeping them.
std::vector<ResultsRow> resultsRows(const ResultsViews &views, int32_t page) {
  std::vector<ResultsRow> rows;
  const MessageListView *list = page == resultspage::main       ? &views.mainList
                                : page == resultspage::errors   ? &views.errorsList
                                : page == resultspage::warnings ? &views.warningsList
                                : page == resultspage::line     ? &views.lineList
                                                                : nullptr;
  if (list) {
    for (const MessageListRow &row : list->rows) rows.push_back({row.message, 1});
    return rows;
  }
  if (page == resultspage::grouped) appendTree(rows, views.groupedTree);
  if (page == resultspage::css) appendTree(rows, views.cssTree);
  if (page == resultspage::accessibility) appendTree(rows, views.accessibilityTree);
  return rows;
}

// --- going to a message -----------------------------------------------------------------------------------------------

void ResultsNavigation::showMessageInDocument(EditorMessage *message, uint32_t flags) {
  showDocumentMessage(host_.currentDocument(), message, flags);
}

void ResultsNavigation::showDocumentMessage(fileinfoclass *document, EditorMessage *message, uint32_t flags) {
  if (!document || !message) return;
  const uint64_t now = sysclock::tickCountMs();
  // When rowSelected and resultsViewClick ask for the same message in quick succession, the second
  // request ends here. The flags take no part in the comparison.
  if (message == lastMessage_ && now - lastMessageTick_ < sameMessageMs) return;
  document->goToMessage(message, (flags & smShowOnly) ? 1u : 0u);
  lastMessage_ = message;
  lastMessageTick_ = now;
  host_.messageShown();
  // A message gone to by a text search may be chosen again sooner.
  if (!document->results.messageSearchText.empty() && document->results.currentMessage == message) lastMessageTick_ -= searchSetBackMs;
}

void ResultsNavigation::rowSelected(int32_t page, int32_t row) {
  if (validation_.closing()) return;
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  // Covers a cleared selection (below 0) and a row number that the current views no longer have. A
  // row without a message passes, and showDocumentMessage ignores it.
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) return;
  showMessageInDocument(rows[static_cast<size_t>(row)].message, 0);
}

void ResultsNavigation::resultsViewClick(int32_t page, int32_t how) {
  if (validation_.closing() || !window_.ready) return;
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  const int32_t row = host_.selectedRow(page);
  if (row >= 0 && static_cast<size_t>(row) < rows.size() && rows[static_cast<size_t>(row)].message)
    showDocumentMessage(host_.currentDocument(), rows[static_cast<size_t>(row)].message, 0);
  // The focus moves even when the click hit no row with a message.
  if (how == clickDouble || (how == clickSingle && (window_.options().flags2V45 & f2SingleClickFocus) != 0))
    host_.focusEditor();
}

// Callers must expect null: for a page that is neither list nor tree, for no selection, and for a
// category row.
EditorMessage *ResultsNavigation::getActivePageMessage() {
  const int32_t page = host_.resultsPageInFront();
  if (!isListPage(page) && !isTreePage(page)) return nullptr;
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  const int32_t row = host_.selectedRow(page);
  if (row < 0 || static_cast<size_t>(row) >= rows.size() || rows[static_cast<size_t>(row)].level < 1) return nullptr;
  return rows[static_cast<size_t>(row)].message;
}

// --- next and previous --------------------------------------------------------------------------------------------------

bool ResultsNavigation::acceptable(const EditorMessage *message, uint32_t flags) const {
  if (!(flags & gotoflag::errorsAndWarnings)) return true;
  if (!message || (message->type != messagetype::error && message->type != messagetype::warning)) return false;
  return !(flags & gotoflag::withLine) || message->line > 0;
}

void ResultsNavigation::noMessages() {
  window_.status().messageBox(u"There are no messages available.", u"Brindle: No Messages", boxInformation,
                              u"No messages available.");
}

void ResultsNavigation::gotoMessage(uint32_t flags) {
  fileinfoclass *document = host_.currentDocument();
  // When integer 8 of the document is -1, a validation is started in place of the step, and no row
  // is selected here.
  if (document && document->getInteger(8) == -1) {
    validation_.ValidateIt(nullptr, modeDefault, (flags & gotoflag::keepFocus) | vcCurrent);
    return;
  }
  // The page: the one a flag names when its tab is shown, else Main when the page in front has no messages.
  static constexpr std::pair<uint32_t, int32_t> wanted[] = {{gotoflag::mainList, resultspage::main},
                                                            {gotoflag::groupedTree, resultspage::grouped},
                                                            {gotoflag::cssTree, resultspage::css},
                                                            {gotoflag::accessibilityTree, resultspage::accessibility}};
  // The first flag in table order whose tab is visible wins, so mainList beats groupedTree when
  // both are set. If no flagged tab is visible, the page already in front is used.
  for (const auto &[bit, page] : wanted) {
    if ((flags & bit) && host_.isResultsTabVisible(page)) {
      if (host_.resultsPageInFront() != page) host_.bringResultsPageToFront(page);
      break;
    }
  }
  int32_t page = host_.resultsPageInFront();
  if (page != resultspage::main && page != resultspage::errors && page != resultspage::warnings &&
      !isTreePage(page)) {
    host_.bringResultsPageToFront(resultspage::main);
    page = resultspage::main;
  }
  if (isTreePage(page))
    gotoTreeMessage(page, flags);
  else
    gotoNextListMessage(page, flags);
}

void ResultsNavigation::gotoNextListMessage(int32_t page, uint32_t flags) {
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  if (rows.empty()) {
    noMessages();
    return;
  }
  const int32_t count = static_cast<int32_t>(rows.size());
  const int32_t selected = host_.selectedRow(page);
  // Of 5 rows, a selection at 1 gives 2; a selection at 4, or none, gives 0.
  int32_t next = selected < 0 || selected >= count - 1 ? 0 : selected + 1;
  if (flags & gotoflag::errorsAndWarnings) {
    while (next < count && !acceptable(rows[static_cast<size_t>(next)].message, flags)) ++next;
    // A filtered search does not wrap from the middle: with 5 rows, row 2 selected and no error or
    // warning at 3 or 4, it ends here and leaves selection and focus alone. From the last row it
    // has already started again at 0.
    if (next >= count) return;
  }
  host_.selectRow(page, next);
  if (!(flags & gotoflag::keepFocus)) host_.focusEditor();
}

void ResultsNavigation::gotoTreeMessage(int32_t page, uint32_t flags) {
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  if (rows.empty()) {
    noMessages();
    return;
  }
  const int32_t count = static_cast<int32_t>(rows.size());
  const int32_t selected = host_.selectedRow(page);
  int32_t next = selected < 0 || selected >= count - 1 ? 0 : selected + 1;
  bool wrapped = next == 0;
  const auto skip = [&](int32_t at) {
    const ResultsRow &row = rows[static_cast<size_t>(at)];
    return row.level < 1 || ((flags & gotoflag::errorsAndWarnings) && !acceptable(row.message, flags));
  };
  while (next < count && skip(next)) ++next;
  // Nothing suitable follows the selection. With rows A, a1, B and a1 selected, where A and B are
  // categories, the search starts at 2, passes over B and reaches 3; it then starts again at 0,
  // passes over A and selects a1 once more. A filtered search stops instead, as in the list
  // version.
  if (next >= count) {
    if (flags & gotoflag::errorsAndWarnings) return;
    next = 0;
    wrapped = true;
    while (next < count && skip(next)) ++next;
    // Even the search from the top found nothing, as in a tree of categories without children;
    // next is then past the last row and must not be selected.
    if (next >= count) return;
  }
  // The first message lies below its category heading, so selecting it alone need not bring row 0
  // into view. The scroll comes first, which lets selectRow act last.
  if (wrapped) host_.scrollToFirstRow(page);
  host_.selectRow(page, next);
  if (!(flags & gotoflag::keepFocus)) host_.focusEditor();
}

namespace {

// The nearest row before the selected one (from the end when none is selected) whose message has a place in the
// text, after the first the last such row; -1 when no row has one. Messages about the whole document (the
// misspelled words, the keywords) are left to a click: going to one starts a text search, which stepping back from
// the first message with a place must not do.
int32_t previousRowWithPlace(const std::vector<ResultsRow> &rows, int32_t selected) {
  const int32_t count = static_cast<int32_t>(rows.size());
  const int32_t start = selected < 0 || selected >= count ? count : selected;
  for (int32_t step = 1; step <= count; ++step) {
    // In C++ the % of a negative number is negative, hence the added count: from row 0 of 5, step
    // 1 gives -1, then 4. The last step comes back to the selected row itself, so a lone row with
    // a place is chosen again.
    const int32_t row = ((start - step) % count + count) % count;
    const ResultsRow &item = rows[static_cast<size_t>(row)];
    if (item.level >= 1 && item.message != nullptr && item.message->line > 0) return row;
  }
  return -1;
}

} // namespace

void ResultsNavigation::gotoPreviousListMessage(int32_t page) {
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  if (rows.empty()) {
    noMessages();
    return;
  }
  const int32_t count = static_cast<int32_t>(rows.size());
  const int32_t selected = host_.selectedRow(page);
  const int32_t withPlace = previousRowWithPlace(rows, selected);
  // When no row has a place, this is a plain step back: row 3 goes to 2, and row 0 or no selection
  // goes to the last row.
  host_.selectRow(page, withPlace >= 0 ? withPlace : selected <= 0 || selected >= count ? count - 1 : selected - 1);
  host_.focusEditor();
}

void ResultsNavigation::previousMessage() {
  if (!window_.ready) return;
  fileinfoclass *document = host_.currentDocument();
  if (document && document->getInteger(8) == -1) {
    validation_.ValidateIt(nullptr, modeDefault, vcCurrent);
    return;
  }
  int32_t page = host_.resultsPageInFront();
  if (page != resultspage::main && page != resultspage::errors && page != resultspage::warnings &&
      !isTreePage(page)) {
    host_.bringResultsPageToFront(resultspage::main);
    page = resultspage::main;
  }
  if (!isTreePage(page)) {
    gotoPreviousListMessage(page);
    return;
  }
  const std::vector<ResultsRow> rows = resultsRows(host_.views(), page);
  if (rows.empty()) {
    noMessages();
    return;
  }
  const int32_t count = static_cast<int32_t>(rows.size());
  int32_t at = host_.selectedRow(page);
  int32_t target = previousRowWithPlace(rows, at);
  // No selection becomes just past the end, so the loop starts with the last row. It runs only
  // when no message has a place, and takes the nearest earlier row that is not a category.
  if (at < 0 || at >= count) at = count;
  for (int32_t i = at - 1; target < 0 && i >= 0; --i) {
    if (rows[static_cast<size_t>(i)].level >= 1) {
      target = i;
      break;
    }
  }
  host_.selectRow(page, target >= 0 ? target : count - 1);
  host_.focusEditor();
}

// --- tabs and the window ------------------------------------------------------------------------------------------------

bool resultsTabShown(WindowOptions &options, int32_t page) {
  for (const TabBit &tab : tabBits)
    if (tab.page == page) return (wordOf(options, tab.word) & tab.bit) != 0;
  return true;
}

void ResultsNavigation::updateResultsTabs() {
  WindowOptions &options = window_.options();
  // Read before any tab is hidden, so that the comparison is with the page the user had in front.
  // The switch to Main waits until each tab in the table has its new state.
  const int32_t front = host_.resultsPageInFront();
  bool frontHidden = false;
  for (const TabBit &tab : tabBits) {
    const bool visible = (wordOf(options, tab.word) & tab.bit) != 0;
    host_.setResultsTabVisible(tab.page, visible);
    if (!visible && tab.page == front) frontHidden = true;
  }
  if (frontHidden) host_.bringResultsPageToFront(resultspage::main);
}

// The bit flips even while closing, so the option is changed in any case; the tabs are then left
// alone unless the page is warnings.
void ResultsNavigation::toggleResultsTab(int32_t page) {
  for (const TabBit &tab : tabBits) {
    if (tab.page == page) wordOf(window_.options(), tab.word) ^= tab.bit;
  }
  if (page == resultspage::warnings || !validation_.closing()) updateResultsTabs();
}

void ResultsNavigation::showAllTabs() {
  window_.options().flags3 |= f3AllTabs;
  window_.options().flags4 |= f4LineTab;
  if (!validation_.closing()) updateResultsTabs();
}

void ResultsNavigation::resultsPageControlClose() {
  WindowOptions &options = window_.options();
  // A close with the bit already clear changes nothing, so the layout and the views are not
  // updated for it.
  if ((options.flags40 & f40ResultsWindow) == 0) return;
  options.flags40 &= ~f40ResultsWindow;
  window_.updateLayout(0);
  host_.refreshResults(nullptr, 0, 0);
}

void ResultsNavigation::refreshViewClick() {
  if (!window_.ready) return;
  // The messages' lines are updated before the refresh, so that the views can be refilled from the
  // new values.
  if (fileinfoclass *document = host_.currentDocument()) document->updateMessageLinesFromBookmarks();
  host_.refreshResults(nullptr, 0, 0);
  host_.focusEditor();
}

void ResultsNavigation::clearResultsClick() {
  fileinfoclass *document = host_.currentDocument();
  if (document == nullptr) return;
  document->clearResults(fileinfoclass::clearClear | fileinfoclass::clearShow);
  // The messages remembered here may belong to the results just cleared, so this comes before the
  // refresh and any later jump.
  forgetMessages();
  host_.refreshResults(document, 0, 0);
  host_.focusEditor();
}

void ResultsNavigation::hideResultsWindowClick() {
  if (!window_.ready) return;
  window_.options().flags40 &= ~f40ResultsWindow;
  window_.updateLayout(0);
  host_.focusEditor();
}

// With the results window hidden, the call asks for the window to be shown and does not step.
void ResultsNavigation::stepResultsPage(int32_t direction) {
  if (!window_.ready) return;
  if ((window_.options().flags40 & f40ResultsWindow) == 0) {
    validation_.viewWindowsResultsClick();
    return;
  }
  // The tabs in their order on the page control.
  static constexpr int32_t order[] = {resultspage::main,      resultspage::errors,        resultspage::warnings,
                                      resultspage::line,      resultspage::grouped,       resultspage::css,
                                      resultspage::accessibility, resultspage::links,     resultspage::structure,
                                      resultspage::scratch,   resultspage::response};
  constexpr int32_t count = static_cast<int32_t>(std::size(order));
  const int32_t front = host_.resultsPageInFront();
  int32_t at = 0;
  for (int32_t i = 0; i < count; ++i)
    if (order[i] == front) at = i;
  for (int32_t step = 1; step < count; ++step) {
    // From main with direction -1, step 1 gives (-1 % 11 + 11) % 11 = 10, the response page. A
    // front page missing from the table counts as main. step stays below count, so the search does
    // not return to its start, and with no other tab visible nothing changes.
    const int32_t page = order[((at + direction * step) % count + count) % count];
    if (host_.isResultsTabVisible(page)) {
      host_.bringResultsPageToFront(page);
      return;
    }
  }
}

// Does more than ask: ticking the box clears f3MessageWindowB, so the lock stays off afterwards.
// The dialog needs both bits set, A for the window being shown and B for the lock. A window that
// is not shown passes at once, which lets viewMessageClick open it without a question.
bool ResultsNavigation::canCloseMessageWindow() {
  WindowOptions &options = window_.options();
  if ((options.flags3 & f3MessageWindowA) == 0 || (options.flags3 & f3MessageWindowB) == 0) return true;
  TaskDialogParams params;
  params.setExpandedText(u"The Message Window displays the full text of the currently selected validator message. "
                         u"Note that it can also be docked, undocked, and moved.",
                         1);
  params.verificationText = std::make_unique<StrStore>(u"Disable the lock and close the Message Window");
  KZTaskDialogMBW(host_.ownerToken(),
                  u"The Message Window is important and is locked (cannot be closed) when the option to always show "
                  u"it is enabled (which it is now).",
                  u"Brindle: Can't Close", dialog::MB_OK | dialog::MB_ICONINFORMATION,
                  u"Can't close the Message Window.", &params);
  // The tick box alone decides; the button that ended the dialog is not looked at.
  if ((params.flags & TaskDialogParams::verificationChecked) == 0) return false;
  options.flags3 &= ~f3MessageWindowB;
  return true;
}

void ResultsNavigation::alwaysShowMessageWindowClick() {
  WindowOptions &options = window_.options();
  // Taken before the flip, which changes B. With A and B both clear, B is set,
  // canCloseMessageWindow passes because A is still clear, and A is flipped on to show the window.
  // If either bit was set, only the lock changes and the window stays as it is.
  const bool wasClear = (options.flags3 & (f3MessageWindowB | f3MessageWindowA)) == 0;
  options.flags3 ^= f3MessageWindowB;
  if (!wasClear) return;
  window_.status().setStatusBarText(
      u"Showing the Message Window because the option to always show it is being turned on.", statusSuccess);
  if (!window_.ready || !canCloseMessageWindow()) return;
  options.flags3 ^= f3MessageWindowA;
  window_.updateLayout(0);
}

// Flips A in both directions; the check can refuse only when a shown and locked window would be
// closed.
void ResultsNavigation::viewMessageClick() {
  if (!window_.ready || !canCloseMessageWindow()) return;
  window_.options().flags3 ^= f3MessageWindowA;
  window_.updateLayout(0);
}

} // namespace mainwin
