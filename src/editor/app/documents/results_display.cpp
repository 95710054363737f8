// Showing a document's results in the results page in front, choosing the page that suits its messages, and going
// to its first message.
#include <algorithm>

#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"

namespace {

// The fill flags that showResults passes on.
constexpr uint32_t passedFillFlags = fillflag::moveLines | fillflag::force;

// Without globals the editor does not count as ending.
bool editorEnding() {
  const EditorGlobals *globals = editorGlobals();
  return globals && (globals->vol.shuttingDown || globals->vol.hasState(volatileclass::stateFatal));
}

// The handle is checked first so that counts kept from an earlier result do not pass for current
// ones, and the size before the entry is read. The caller has to import the messages beforehand
// for the counts to be there.
bool resultHas(const fileinfoclass &document, int64_t entry) {
  return document.results.handle >= 0 && document.results.messages.summary.count > entry &&
         document.results.messages.summary[entry] > 0;
}

} // namespace

// Fills only the view of the page in front. The default ResultsShown comes back when there is no
// main window or the editor is ending.
ResultsShown fileinfoclass::showResults(uint32_t showFlags) {
  ResultsShown shown;
  MainWindowServices *window = mainWindowServices();
  if (editorEnding() || !window) return shown;
  ResultsViews *views = window->resultsViews();
  const int32_t page = window->resultsPageInFront();
  const uint32_t fill = showFlags & passedFillFlags;
  // The short way for the line list: it imports nothing here, leaves the tab captions alone and
  // does nothing at all when another page is in front.
  if (showFlags & showflag::lineListOnly) {
    if (page == resultspage::line && views) {
      // Only a failure is passed on: a fill that returns 12 is reported as 0, one that returns -3
      // as -3.
      shown.refresh = std::min(fillLineMessageList(&views->lineList, fill), 0);
      window->refreshResultsViews();
    }
    return shown;
  }

  // What is not imported yet: the links and the messages; the link statistics recounted when stale (or always).
  importResults(importLinks | importLinksOnce);
  // Has to come before the view is filled and the captions are made, since both show what was
  // imported.
  importMessages();
  if (results.links) results.links->recountStatistics(engine_, (showFlags & showflag::recountLinks) != 0);

  // The view of the page in front, stopping at the first that fails.
  if (views) {
    int32_t result = 0;
    switch (page) {
    case resultspage::main: result = fillMessageList(&views->mainList, fill); break;
    case resultspage::errors: result = fillMessageList(&views->errorsList, fill | fillflag::errors); break;
    case resultspage::warnings: result = fillMessageList(&views->warningsList, fill | fillflag::warnings); break;
    case resultspage::line: result = fillLineMessageList(&views->lineList, fill); break;
    case resultspage::grouped: result = fillMessageTree(&views->groupedTree, treekind::grouped, fill); break;
    case resultspage::accessibility:
      result = fillMessageTree(&views->accessibilityTree, treekind::accessibility, fill);
      break;
    case resultspage::css: result = fillMessageTree(&views->cssTree, treekind::css, fill); break;
    default: break;
    }
    // A result of 0 or above leaves refresh at its initial value.
    if (result < 0) shown.refresh = result;
  }
  // The range test relies on the page numbers from main to accessibility following one another
  // without a gap.
  const bool summaryPage =
      (page >= resultspage::main && page <= resultspage::accessibility) || page == resultspage::response;
  if ((showFlags & showflag::selectedMessage) && summaryPage && shown.refresh >= 0)
    window->showValidationSummary(this);

  // The captions are updated and the views refreshed even when the fill failed.
  shown.tabs = updateResultsTabCaptions();
  window->refreshResultsViews();
  // The selection is read after the fill and the refresh, so it belongs to the new contents. Pages
  // without a list or tree of this kind leave selected at its initial value.
  if (showFlags & showflag::selectedMessage) {
    switch (page) {
    case resultspage::main:
    case resultspage::errors:
    case resultspage::warnings: shown.selected = window->getSelectedMessage(viewcode::messageList); break;
    case resultspage::grouped: shown.selected = window->getSelectedMessage(viewcode::groupedTree); break;
    case resultspage::css: shown.selected = window->getSelectedMessage(viewcode::cssTree); break;
    case resultspage::accessibility: shown.selected = window->getSelectedMessage(viewcode::accessibilityTree); break;
    default: break;
    }
  }
  return shown;
}

// An Errors or Warnings page that has something to show stays in front. Otherwise the main list
// comes first, then Grouped, CSS and Accessibility, each only if its tab is visible. With Warnings
// in front, no warnings and two errors in the main list, the main page is brought forward. If
// nothing fits, the page stays as it is.
void fileinfoclass::chooseResultsPage() {
  MainWindowServices *window = mainWindowServices();
  if (!window) return;
  importMessages();
  const int32_t page = window->resultsPageInFront();
  if (page == resultspage::errors && resultHas(*this, summaryentry::errors)) return;
  if (page == resultspage::warnings && resultHas(*this, summaryentry::warnings)) return;
  if (getErrorWarningCount() > 0) {
    window->bringResultsPageToFront(resultspage::main);
    return;
  }
  if (getGroupedErrorWarningCount() > 0 && window->isResultsTabVisible(resultspage::grouped))
    window->bringResultsPageToFront(resultspage::grouped);
  else if (getCssErrorWarningCount() > 0 && window->isResultsTabVisible(resultspage::css))
    window->bringResultsPageToFront(resultspage::css);
  else if (getAccessibilityErrorWarningCount() > 0 && window->isResultsTabVisible(resultspage::accessibility))
    window->bringResultsPageToFront(resultspage::accessibility);
}

// Follows the same order of preference as chooseResultsPage, but imports nothing and brings no
// page forward itself; it only tells the window which list to go by. The two orders have to stay
// alike, or the message gone to would come from another page than the one chosen.
void fileinfoclass::goToFirstMessage(const void *sender, uint32_t goFlags) {
  MainWindowServices *window = mainWindowServices();
  if (!window || !window->isEditorsPageInFront()) return;
  using namespace gotoflag;
  const int32_t page = window->resultsPageInFront();
  const uint32_t first = withLine | errorsAndWarnings;
  // The Errors and Warnings pages add no list flag, while each later case names its list or tree.
  if (page == resultspage::errors && resultHas(*this, summaryentry::errors))
    window->gotoMessage(sender, goFlags | first);
  else if (page == resultspage::warnings && resultHas(*this, summaryentry::warnings))
    window->gotoMessage(sender, goFlags | first);
  else if (getErrorWarningCount() > 0)
    window->gotoMessage(sender, goFlags | first | mainList);
  else if (getGroupedErrorWarningCount() > 0 && window->isResultsTabVisible(resultspage::grouped))
    window->gotoMessage(sender, goFlags | first | groupedTree);
  else if (getCssErrorWarningCount() > 0 && window->isResultsTabVisible(resultspage::css))
    window->gotoMessage(sender, goFlags | first | cssTree);
  else if (getAccessibilityErrorWarningCount() > 0 && window->isResultsTabVisible(resultspage::accessibility))
    window->gotoMessage(sender, goFlags | first | accessibilityTree);
  // Cleared even if there was no message to go to. The early return above leaves it set, so the
  // update remains pending while another page is in front of the editors.
  flags &= ~flagViewUpdatePending;
}
