// Closing documents: one document with the "Save changes?" question, all documents of a row from the last tab to
// the first (where "Save &All" and "Save N&one" answer for the rest), and Close Complete. Documents are taken by
// identity: a close removes a tab, so positions move under the walk.
#include "editor/main/document_commands.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "base/exception.h"
#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/main/document_tabs.h"
#include "editor/main/main_window_ids.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace mainwin {

// Called by finishCloseFileTab as the last step that still needs the document. The host declares
// it virtual so that a window can do its own work around the tab's removal; this default only
// passes the flags on to the tabs.
void DocumentCommandsHost::removeDocument(DocumentTabs &tabs, fileinfoclass *document, uint32_t flags) {
  tabs.deleteTab(document, flags);
}

namespace {

constexpr char16_t changedOnDiskToo[] =
    u"This file has also changed on disk. If you save, then the changes on disk will be lost.";

// The answers of the "Save changes?" question: its custom buttons in order.
constexpr int32_t answerSave = dialog::firstCustomButton;
// Offset 2 follows from askSaveChanges, which appends "Save &All" and then "Save N&one" behind the
// buttons at offsets 0 and 1. Changing the order of the addCustomButton calls there would swap the
// meaning of these answers.
constexpr int32_t answerSaveAll = dialog::firstCustomButton + 2;
constexpr int32_t answerSaveNone = dialog::firstCustomButton + 3;

// Only a count of exactly 1 stays singular: 0 gives "0 documents", 1 gives "1 document". The
// plural is a bare "s", so the word passed in must form it that way.
std::u16string plural(uint64_t count, std::u16string_view what) {
  return u16::fromUtf8(std::to_string(count)) + u" " + std::u16string(what) + (count == 1 ? u"" : u"s");
}

// The project's own exceptions are tried first because they carry a class name and UTF-16 text;
// the rest fall back to what(), converted from UTF-8.
std::u16string exceptionText(const std::exception &error) {
  if (const auto *own = dynamic_cast<const Exception *>(&error))
    return std::u16string(own->className()) + u": " + own->message();
  return u"exception: " + u16::fromUtf8(error.what());
}

} // namespace

int32_t DocumentCommands::askSaveChanges(fileinfoclass *document, uint32_t flags, bool changedOnDisk) {
  TaskDialogParams params;
  params.flags |= TaskDialogParams::saveButtons;
  // Without closeOfferCancel the dialog gets noAutoCancel. closeFileTab still handles IDCANCEL
  // whichever flags were given.
  if ((flags & closeOfferCancel) == 0) params.flags |= TaskDialogParams::noAutoCancel;
  if ((flags & closeOfferAll) != 0) {
    params.addCustomButton(u"Save &All");
    params.addCustomButton(u"Save N&one");
  }
  std::u16string instruction = u"Save changes?";
  if (changedOnDisk) {
    instruction += u"\n\n";
    instruction += changedOnDiskToo;
    params.setFooter(changedOnDiskToo, 8);
  } else {
    params.setUnsavedChangesFooter(1);
  }
  const std::u16string text = u"Save changes to " + displayName(*document) + u"?";
  const std::u16string caption = u"Brindle: Save Changes?";
  return KZTaskDialogMBW(nullptr, text.c_str(), caption.c_str(), dialog::MB_ICONQUESTION | dialog::MB_TOPMOST,
                         instruction.c_str(), &params);
}

int32_t DocumentCommands::closeFileTab(int32_t row, fileinfoclass *document, uint32_t flags) {
  if (!ready || closing) return closeNotReady;
  // A negative row is resolved before the range check, so the check and everything below work with
  // the actual row number.
  if (row < 0) row = tabs_.currentRow;
  if (row >= DocumentTabs::rowCount) return QNBError(closeNoRow, u"closeFileTab", 1);
  if (document == nullptr) return reportFunctionCallError(closeNoDocument, u"closeFileTab", u"ficptr is nullptr");

  // The close flags have their own bit values and must be translated for selectTab. The result
  // serves twice: for the selection before the question and for the reselection after the close.
  uint32_t selectFlags = (flags & closeQuietSelect) != 0 ? uint32_t{selectQuiet} : 0u;
  if ((flags & closeSilent) != 0) selectFlags |= selectSilent;
  if ((flags & closeNoPreview) != 0) selectFlags |= selectNoPreview;

  const tabinfoclass &tabRow = tabs_.row(row);
  // Taken before the question, because selecting the document there can move tabRow.index, and
  // tabRow is a reference to the live row. Closing the selected tab remembers its position: with
  // tabs A, B, C and B selected, remembered is 1, which is C's place once B is gone. Closing a tab
  // that was not selected leaves -1, so nothing is reselected.
  const int32_t found = tabRow.findTabIndexOfDocument(document);
  int32_t remembered = -1;
  if (found < 0) {
    remembered = tabRow.index;
    if (remembered < 0) return reportFunctionCallError(closeNoIndex, u"closeFileTab", u"tabindextoclose<0");
  } else if (found == tabRow.index) {
    remembered = found;
  }

  int32_t result = closeClosed;
  bool save = false;
  // An unmodified document, or closeNoQuestion, skips both the question and the save.
  // closeNoQuestion is tested first and therefore wins over closeSaveFirst.
  if (document->isModified() && (flags & closeNoQuestion) == 0) {
    if ((flags & closeSaveFirst) != 0) {
      save = true;
    } else {
      uint32_t select = selectDiskCheckBit0 | selectFlags;
      if ((flags & closeNoNeighbour) == 0) select |= selectIfOtherTab;
      const int32_t selected = tabs_.selectTab(row, document, select);
      // The selection reports a disk change itself unless the document was already selected. In
      // that case the current document is checked explicitly, without a question of its own.
      const bool changedOnDisk =
          selected == selectChangedOnDisk ||
          (selected == selectAlready && checkFileChangedOnDisk(nullptr, diskOnlyCheck, nullptr) == diskChanged);
      const int32_t answer = askSaveChanges(document, flags, changedOnDisk);
      if (answer == dialog::IDCANCEL) return closeCancelled;
      // An answer that matches none of these branches, such as the custom button at offset 1,
      // leaves save false: the document is closed and its changes are dropped.
      if (answer == answerSave) {
        save = true;
      } else if (answer == answerSaveAll) {
        save = true;
        result = closeSavedAll;
      } else if (answer == answerSaveNone) {
        // One click here would discard the changes of the documents still to come as well, so a
        // second question must be answered with Yes. Any other answer cancels the close.
        TaskDialogParams params;
        params.setFooter(u"Changes to all unsaved files will be lost.", 8);
        if (KZTaskDialogMBW(nullptr, u"Are you sure you want to lose all unsaved changes made to every open file?",
                            u"Brindle: Abandon All Changes?", dialog::MB_YESNO | dialog::MB_ICONQUESTION,
                            u"Save no documents and lose all changes?", &params) != dialog::IDYES)
          return closeCancelled;
        result = closeSavedNone;
      }
    }
  }
  if (save) {
    // The save comes before the removal, so a cancelled or failed save leaves the document open.
    // It also returns before a pending closeSavedAll can reach closeAllTabFiles.
    const int32_t saved = saveFileTab(row, document, nullptr, 0);
    if (saved == saveCancelled) return closeCancelled;
    if (saved < 0) return closeSaveFailed;
  }
  // With closeKeepOpen the result is still returned, so a "Save &All" or "Save N&one" answer
  // carries over to the next documents.
  if ((flags & closeKeepOpen) == 0) finishCloseFileTab(row, document, remembered, flags, selectFlags);
  return result;
}

void DocumentCommands::finishCloseFileTab(int32_t row, fileinfoclass *document, int32_t rememberedIndex,
                                          uint32_t flags, uint32_t selectFlags) {
  // The name is read now because removeDocument destroys the document; the pointer must not be
  // used after that call.
  const std::u16string text = u"Closed \"" + nameOnly(*document) + u"\".";
  uint32_t deleteFlags = deleteTabDestroy | (flags & closeSilent);
  if ((flags & closeNoPreview) != 0) deleteFlags |= selectNoPreview;
  if ((flags & closeNoNeighbour) != 0) deleteFlags |= deleteTabNoReselect;
  host_.removeDocument(tabs_, document, deleteFlags);
  if ((flags & closeNoNeighbour) == 0 && rememberedIndex >= 0 && !tabs_.row(row).tabs.empty())
    tabs_.selectTabWithIndex(row, rememberedIndex, selectFlags | selectDocumentChange);
  if ((flags & (closeSilent | closeNoStatus)) == 0) host_.setStatusBarText(text, statusSuccess);
  if ((flags & closeNoRefresh) == 0) host_.updateTabControls();
  host_.openDocumentsChanged();
}

int32_t DocumentCommands::closeFileTabAt(int32_t row, int32_t index, uint32_t flags) {
  try {
    if (row < 0) row = tabs_.currentRow;
    // An index outside the row leaves this null, and closeFileTab then reports it: index 5 in a
    // row of 3 tabs ends in its closeNoDocument branch.
    fileinfoclass *document = nullptr;
    if (row < DocumentTabs::rowCount) {
      const tabinfoclass &tabRow = tabs_.row(row);
      if (index < 0) index = tabRow.index;
      if (index >= 0 && index < tabRow.count()) document = tabRow.tabs[static_cast<size_t>(index)].document;
    }
    return closeFileTab(row, document, flags);
  } catch (const std::exception &error) {
    host_.setStatusBarText(u"2021061201: " + exceptionText(error), statusError);
    return closeException;
  }
}

int32_t DocumentCommands::closeAllTabFiles(int32_t row, uint32_t flags) {
  if (!ready || closing) return closeNotReady;
  // closeNoNeighbour keeps the walk from selecting a neighbour after each close, a tab that would
  // be closed next anyway.
  uint32_t closeFlags = closeOfferCancel | closeNoNeighbour | closeOfferAll;
  if ((flags & closeTabsNoRefresh) != 0) closeFlags |= closeNoRefresh;
  if ((flags & closeTabsNoQuestion) != 0) closeFlags |= closeNoQuestion;
  if ((flags & closeTabsKeepOpen) != 0) closeFlags |= closeKeepOpen;
  // The row's documents by identity, taken before the first close moves the others.
  std::vector<fileinfoclass *> documents;
  for (const DocumentTab &tab : tabs_.row(row).tabs) documents.push_back(tab.document);
  // A single document has no others for the two extra buttons to answer for.
  if (documents.size() == 1) closeFlags &= ~uint32_t{closeOfferAll};
  for (auto it = documents.rbegin(); it != documents.rend(); ++it) {
    // A document that has left the row since the list was made is skipped before its pointer is
    // used.
    if (tabs_.row(row).findTabIndexOfDocument(*it) < 0) continue;
    const int32_t result = closeFileTab(row, *it, closeFlags);
    // Documents closed before the cancel stay closed, and the refresh below is skipped.
    if (result == closeCancelled) return 1;
    if (result < 0) return -3;
    if (result == closeSavedNone) closeFlags |= closeNoQuestion;
    // Example: C, B and A are modified and C is answered with "Save &All". closeFileTab returns
    // closeSavedAll, closeSaveFirst is added, and B and A are saved without a question.
    if (result == closeSavedAll) closeFlags |= closeSaveFirst;
  }
  if ((flags & closeTabsNoRefresh) == 0) host_.updateTabControls();
  return 0;
}

int32_t DocumentCommands::closeAllFiles(uint32_t flags) {
  if (!ready || closing) return closeNotReady;
  host_.showResultsFirstPage();
  const bool dynamicHelpWasOn = host_.pauseDynamicHelp();
  int32_t result = 0;
  try {
    uint32_t tabFlags = 0;
    if ((flags & closeAllNoRefresh) != 0) tabFlags |= closeTabsNoRefresh;
    if ((flags & closeAllNoQuestion) != 0) tabFlags |= closeTabsNoQuestion;
    if ((flags & closeAllKeepOpen) != 0) tabFlags |= closeTabsKeepOpen;
    const int32_t closed = closeAllTabFiles(0, tabFlags);
    // A cancel (1) and a failed save (-3) both become 1, stopped.
    result = closed < 0 || closed == 1 ? 1 : 0;
  } catch (const std::exception &error) {
    host_.setStatusBarText(u"2021061200: " + exceptionText(error), statusError);
    result = 1;
  }
  if ((flags & closeAllNoRefresh) == 0) host_.updateTabControls();
  // Placed after the catch, so the timer also restarts when a handled exception ended the walk.
  if (dynamicHelpWasOn) host_.resumeDynamicHelp();
  return result;
}

void DocumentCommands::closeComplete() {
  if (!ready || closing) return;
  fileinfoclass *remembered = currentDocument(-1);
  const std::vector<fileinfoclass *> documents = tabs_.documents();
  uint64_t closed = 0, validated = 0;
  bool cancelled = false;
  for (auto it = documents.rbegin(); it != documents.rend(); ++it) {
    fileinfoclass *document = *it;
    if (document->results.handle == -1) continue;
    ++validated;
    // Counted as validated above but left open, which is why the two totals can differ.
    if (document->getInteger(0x1000) != 0) continue;
    // closeOfferAll is not passed, so each modified document gets its own question.
    if (closeFileTab(0, document, closeOfferCancel | closeNoNeighbour) == closeCancelled) {
      cancelled = true;
      break;
    }
    ++closed;
    // Forgotten once handled, so that selectTab below is not given a destroyed document.
    if (document == remembered) remembered = nullptr;
  }
  if (remembered != nullptr) {
    tabs_.selectTab(0, remembered, 0);
  } else {
    tabs_.selectTabWithIndex(0, 0, 0);
  }
  std::u16string text = plural(closed, u"document") + u" closed.";
  // With three validated documents of which two were closed, the text reads "2 documents closed. 3
  // documents validated." After a cancel the validated count is left out, since the walk did not
  // reach every document.
  text += cancelled ? u" Operation canceled by user." : u" " + plural(validated, u"document") + u" validated.";
  host_.setStatusBarText(text, statusSuccess);
}

} // namespace mainwin
