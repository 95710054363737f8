// A document's life on disk: the changed-on-disk question (one document, or every open one when the editor regains
// the focus) with DocChangeAction, the gone warning, File > Reload and Reload All, and the document panels of the
// status bar.
#include "editor/main/document_commands.h"

#include <algorithm>
#include <vector>

#include "base/task_dialog.h"
#include "editor/main/document_tabs.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/validation_commands.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// These captions both label the buttons and identify the pressed one in checkFileChangedOnDisk, so
// both uses must keep the same constant.
constexpr char16_t captionYes[] = u"&Yes";
constexpr char16_t captionReloadAll[] = u"Reload &All";
constexpr char16_t captionNoPrompts[] = u"Reload All (No &Prompts)";
constexpr char16_t reloadTitle[] = u"Brindle: Reload Document?";

// The marks of the status bar's Tag: which document-state text panel 2 shows.
constexpr uint32_t markReadOnly = 0x1;
constexpr uint32_t markChanged = 0x2;
constexpr uint32_t markUnchanged = 0x4;
constexpr uint32_t markGone = 0x10;

// Reads only the mark kept in the document; the disk is not asked here.
bool isGone(const fileinfoclass &document) { return (document.flags & fileinfoclass::flagMissingOnDisk) != 0; }

// Takes the file's time and size as the document's own: the same change is not reported again.
void acceptFileTime(fileinfoclass &document) {
  document.setFileTime(document.file.path);
  document.timers.lastDiskCheckTick = 0;
}

} // namespace

// Without a file name there is nothing to read again.
bool canReload(const fileinfoclass &document) { return hasFileName(document); }

// The status bar and caption are renewed on every call for the current document, but the box
// appears at most once per goneWarningMs for each document, so that a lost drive does not bring it
// up at every check.
void DocumentCommands::warnGone(fileinfoclass *document) {
  if (document == currentDocument(-1)) {
    showDocumentStatus(document);
    host_.renewCaption();
  }
  const uint64_t now = sysclock::tickCountMs();
  if (document->timers.lastDiskReminderTick != 0 && now - document->timers.lastDiskReminderTick <= goneWarningMs) return;
  // 0 means that no warning was given yet, so a clock reading of 0 is stored as 1. The tick is set
  // before the box opens, so a check made while the box is up already finds it.
  document->timers.lastDiskReminderTick = now == 0 ? 1 : now;
  const std::u16string text = u"Document " + displayName(*document) +
                              u" is no longer accessible.\n\nIt may have been deleted, renamed, or moved, or the drive "
                              u"may have disconnected.";
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Warning", dialog::MB_ICONWARNING, u"Warning! Document inaccessible.",
                  nullptr);
}

// Works in three steps: find a changed document, decide between asking, reloading and accepting
// the file's time, then carry it out and, where the mode wants it, walk the other documents. word
// is both input and output: answers from earlier calls can settle the decision, and this call adds
// what the user chose.
int32_t DocumentCommands::checkFileChangedOnDisk(fileinfoclass *document, uint32_t mode, uint32_t *word) {
  if (closing) return diskEditorClosing;
  int32_t answer = 0;
  // All documents are looked at only when none is given, the option is on and their number is
  // within the limit; otherwise the check falls back to one document.
  if (document == nullptr && (mode & diskAllDocuments) != 0 && checkAllOnFocus &&
      tabs_.documents().size() <= diskCheckAllLimit) {
    for (fileinfoclass *open : tabs_.documents()) {
      if (!hasFileName(*open)) continue;
      document = open;
      answer = open->checkFileChangedOnDisk(fileinfoclass::diskCheckMissingIfKnown);
      // The first changed document ends the loop and becomes the one asked about; the walk near
      // the end of the method deals with those after it.
      if (answer == 1) break;
    }
    if (document == nullptr) return diskNothing;
  } else {
    // The mode is now about a single document, and with this bit left in, the question would offer
    // Cancel and a walk over all documents would follow.
    mode &= ~uint32_t{diskAllDocuments};
    if (document == nullptr) document = currentDocument(-1);
    if (document == nullptr || !hasFileName(*document)) return diskNothing;
    answer = document->checkFileChangedOnDisk(fileinfoclass::diskCheckMissingIfKnown);
  }
  if (answer == 2) {
    warnGone(document);
    return diskNothing;
  }
  if (answer != 1) return diskNothing;
  // Leaves before any question or reload and without taking the file's time, so the caller can act
  // on the change itself.
  if ((mode & diskOnlyCheck) != 0) return diskChanged;

  uint32_t local = 0;
  if (word == nullptr) word = &local;
  // The decision starts as accept, which is what remains for any docChangeAction other than prompt
  // and reload. The answers in word come before that option, and diskReloadAll comes before
  // diskAcceptTime.
  enum class Decision { ask, reload, accept } decision = Decision::accept;
  if ((*word & diskReloadAll) != 0) {
    decision = Decision::reload;
  } else if ((*word & diskAcceptTime) != 0) {
    decision = Decision::accept;
  } else if (docChangeAction == docChangePrompt) {
    decision = Decision::ask;
  } else if (docChangeAction == docChangeReload) {
    decision = Decision::reload;
  }

  fileinfoclass *const wasCurrent = currentDocument(-1);
  bool broughtToFront = false;
  bool reloadAllChosen = false, noPrompts = false, cancelled = false;
  if (decision == Decision::ask) {
    // The document is shown before the question so that the user sees what it is about.
    // broughtToFront then drives three things: a reload without summary, a walk that does not
    // reselect, and the return to the earlier tab at the end.
    if (document != wasCurrent) {
      tabs_.selectTab(-1, document, selectNested | selectNoPreview | selectDiskCheckBit0);
      broughtToFront = true;
    }
    TaskDialogParams params;
    params.flags |= TaskDialogParams::removeOk;
    params.addCustomButton(captionYes);
    params.addCustomButton(u"&No");
    // Not offered when all documents are being checked, because the walk over the others follows
    // there anyway.
    if ((mode & (diskOfferReloadAll | diskWalkAfterReloadAll)) != 0 && (mode & diskAllDocuments) == 0)
      params.addCustomButton(captionReloadAll);
    if ((mode & diskOfferNoPrompts) != 0) params.addCustomButton(captionNoPrompts);
    if ((mode & (diskOfferCancel | diskAllDocuments)) != 0) params.flags |= TaskDialogParams::addCancel;
    const std::u16string text = u"Document " + displayName(*document) + u" has changed on disk. Reload?";
    const int32_t pressed =
        KZTaskDialogMBW(nullptr, text.c_str(), reloadTitle, dialog::MB_ICONQUESTION, u"Reload document?", &params);
    std::u16string caption;
    // Custom buttons are numbered in the order they were added, and some are optional, so a number
    // alone does not tell which it was: the third can be Reload All in one mode and the one
    // without prompts in another. The caption does. For an answer outside the custom range it
    // stays empty.
    if (pressed >= dialog::firstCustomButton && params.customButtons &&
        static_cast<uint64_t>(pressed - dialog::firstCustomButton) < params.customButtons->inarray)
      caption = (*params.customButtons)[static_cast<uint64_t>(pressed - dialog::firstCustomButton)]->view();
    if (pressed == dialog::IDCANCEL) {
      *word |= diskCancelled;
      // After a cancel neither branch below runs: the document is not reloaded and the file's time
      // is not accepted.
      cancelled = true;
      decision = Decision::ask;
    } else if (caption == captionYes) {
      decision = Decision::reload;
    } else if (caption == captionReloadAll) {
      *word |= diskReloadAll;
      reloadAllChosen = true;
      decision = Decision::reload;
    } else if (caption == captionNoPrompts) {
      *word |= diskReloadAll | diskNoPrompts;
      reloadAllChosen = noPrompts = true;
      decision = Decision::reload;
    } else {
      // No, and any other answer that matches no caption, keeps the text in the editor and takes
      // the file's time.
      decision = Decision::accept;
    }
  }

  int32_t result = diskNothing;
  if (!cancelled && decision == Decision::reload) {
    *word |= diskReloaded;
    reloadDocument(document, broughtToFront ? uint32_t{reloadNoSummary} : 0u);
    result = diskReloadedDocument;
  } else if (!cancelled) {
    acceptFileTime(*document);
  }
  // With all documents the search stopped at the first changed one, so the rest still need their
  // turn unless the user cancelled. For a single document the walk needs both the Reload All
  // answer and a mode that allows it.
  if (((mode & diskAllDocuments) != 0 && !cancelled) ||
      (reloadAllChosen && (mode & diskWalkAfterReloadAll) != 0)) {
    // Only changed files are visited, and the count gets one more for the document dealt with
    // above. Each is asked about separately unless the user chose to have no prompts.
    uint32_t walk = reloadChangedOnly | reloadCountOneMore;
    if (!noPrompts) walk |= reloadAskEach;
    if (broughtToFront) walk |= reloadNoReselect;
    reloadAllDocuments(walk);
  }
  // The tab is looked up again because the user may have closed it while a question was open.
  if (broughtToFront && wasCurrent != nullptr && tabs_.row(tabs_.currentRow).findTabIndexOfDocument(wasCurrent) >= 0)
    tabs_.selectTab(-1, wasCurrent, selectNested | selectDiskCheckBit0);
  return result;
}

// Refuses a document without a file name, asks before unsaved changes are lost, then reads the
// file again and reports the outcome. Cancelled and declined are separate results because
// reloadAllDocuments stops at the first and goes on after the second.
int32_t DocumentCommands::reloadDocument(fileinfoclass *document, uint32_t flags) {
  if (document == nullptr) return reloadNoDocument;
  if (!canReload(*document)) {
    KZTaskDialogMBW(nullptr, u"This document cannot be reloaded.", u"Brindle: Can't Reload", dialog::MB_ICONWARNING,
                    u"Can't reload document.", nullptr);
    return reloadRefused;
  }
  if (document->isModified()) {
    tabs_.selectTab(-1, document, selectNested | selectNoPreview | selectIfOtherTab | selectDiskCheckBit0);
    TaskDialogParams params;
    params.flags |= TaskDialogParams::reloadButtons;
    // Cancel can be given only when the caller passes reloadOfferCancel, as the walk does.
    if ((flags & reloadOfferCancel) == 0) params.flags |= TaskDialogParams::noAutoCancel;
    params.setFooter(u"The changes will be lost if the document is reloaded.", 8);
    const std::u16string text = u"Lose changes and reload " + displayName(*document) + u"?";
    const int32_t answer =
        KZTaskDialogMBW(nullptr, text.c_str(), reloadTitle, dialog::MB_ICONQUESTION, u"Reload document?", &params);
    if (answer == dialog::IDCANCEL) return reloadCancelled;
    if (answer != dialog::firstCustomButton) return reloadDeclined;
  }
  // Read before the reload, so that it tells what the document had then and not what is left
  // afterwards.
  const bool hadResults = document->results.handle != -1;
  int32_t result = reloadDone;
  const int32_t reloaded = document->reload();
  if (reloaded == fileinfoclass::reloadDownloadFailed) {
    result = reloadFailed; // the download's own box has said why
  } else if (reloaded < 0) {
    const std::u16string text =
        u"Error reloading " + displayName(*document) + u". The document may have been renamed, deleted, or moved.";
    host_.setStatusBarText(text, statusError);
    KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Error", dialog::MB_ICONERROR, u"Can't reload document.", nullptr);
    result = reloadFailed;
  } else {
    document->timers.lastDiskCheckTick = 0;
    showDocumentStatus(document);
    const std::u16string text = u"Reloaded " + displayName(*document) + lineEndNotes(*document, document->file.codePage);
    if (hadResults && revalidateOnReload) {
      // Without a summary, vcEvenIfCurrent is added to the request; this is the case in the walk
      // and for a document brought to the front only for the question.
      host_.revalidate(document, (flags & reloadNoSummary) != 0 ? vcGiven | vcEvenIfCurrent : uint32_t{vcGiven});
    }
    // Set after the revalidation request, so the reload message is the last one this method puts
    // in the status bar.
    host_.setStatusBarText(text, statusSuccess);
  }
  host_.renewCaption();
  return result;
}

// Visits the open documents in order and reloads each directly, or through checkFileChangedOnDisk
// when each is to be asked about. That call passes neither diskAllDocuments nor
// diskWalkAfterReloadAll, so it cannot start a second walk inside this one.
void DocumentCommands::reloadAllDocuments(uint32_t flags) {
  if (!ready || closing) return;
  // The walk selects tab after tab: work that follows single changes waits for its end.
  const HostBusy busy(host_);
  fileinfoclass *remembered = currentDocument(-1);
  // Must be cleared on every way out of the loop: both cancels use break, not return, so that they
  // reach the line that does it.
  bulkReload_ = true;
  // Asking needs both flags. Without them documents are reloaded directly, though reloadDocument
  // still asks about unsaved changes.
  const bool askEach = (flags & reloadChangedOnly) != 0 && (flags & reloadAskEach) != 0;
  bool withoutQuestion = !askEach;
  uint64_t count = 0;
  bool cancelled = false;
  // By identity: a reload never adds or removes a document, but a question may let the user close one.
  const std::vector<fileinfoclass *> documents = tabs_.documents();
  for (fileinfoclass *document : documents) {
    // Taken anew in each round, to compare the copy made before the loop with what is open now.
    const std::vector<fileinfoclass *> &open = tabs_.documents();
    if (std::find(open.begin(), open.end(), document) == open.end()) continue;
    if (!canReload(*document)) continue;
    // Only the answer 1 counts as changed; a file that is gone is skipped here without a warning.
    if ((flags & reloadChangedOnly) != 0 &&
        document->checkFileChangedOnDisk(fileinfoclass::diskCheckMissingIfKnown) != 1)
      continue;
    tabs_.selectTab(-1, document, selectNested | selectNoPreview | selectIfOtherTab | selectDiskCheckBit0);
    if (withoutQuestion) {
      const int32_t result = reloadDocument(document, reloadOfferCancel | reloadNoSummary);
      if (result == reloadDone) ++count;
      if (result == reloadCancelled) {
        cancelled = true;
        break;
      }
    } else {
      // A fresh word for each document: a plain Yes or No must not decide for the next one. Only
      // the choice of no prompts is carried on, in withoutQuestion.
      uint32_t word = 0;
      checkFileChangedOnDisk(document, diskOfferCancel | diskOfferNoPrompts, &word);
      if ((word & diskCancelled) != 0) {
        cancelled = true;
        break;
      }
      if ((word & diskReloaded) != 0) ++count;
      if ((word & diskNoPrompts) != 0) withoutQuestion = true;
    }
  }
  bulkReload_ = false;
  // Returns to the tab that was current before the walk, if it is still in the row. With
  // reloadNoReselect the caller does this itself.
  if ((flags & reloadNoReselect) == 0 && remembered != nullptr &&
      tabs_.row(tabs_.currentRow).findTabIndexOfDocument(remembered) >= 0)
    tabs_.selectTab(-1, remembered, selectNested | selectNoPreview | selectIfOtherTab);
  if ((flags & reloadCountOneMore) != 0) ++count;
  // Two reloads here and one more from the caller give "3 documents reloaded."; only a count of 1
  // takes the singular, so 0 reads "0 documents reloaded."
  std::u16string text = u16::fromUtf8(std::to_string(count)) + (count == 1 ? u" document" : u" documents") +
                        u" reloaded.";
  if (cancelled) text += u" Operation canceled by user.";
  host_.setStatusBarText(text, statusSuccess);
}

// --- the document panels -------------------------------------------------------------------------------------------

void DocumentCommands::showDocumentStatus(fileinfoclass *document) {
  if (document == nullptr) return;
  const bool readOnly = document->editDocument && document->editDocument->readOnly();
  // A document without an edit document cannot hold changes, so it passes as not modified, and as
  // not read-only.
  updateDocumentStatus(statusDocumentPanels | (isGone(*document) ? uint32_t{statusGone} : 0u),
                       document->editDocument ? !document->isModified() : true, readOnly);
}

// Each flag renews one part of the status bar, and some flags are turned into others on the way:
// the current document may become statusEmpty, and statusChoose becomes one of the four texts.
// This is why the order of the blocks matters.
void DocumentCommands::updateDocumentStatus(uint32_t flags, bool notModified, bool readOnly) {
  if (!ready || closing) return;
  if ((flags & statusCurrentDocument) != 0) {
    if (fileinfoclass *document = currentDocument(-1)) {
      showDocumentStatus(document);
    } else {
      flags |= statusEmpty;
    }
  }
  if ((flags & statusChoose) != 0) {
    // The first that applies wins: gone, read-only, unchanged, changed. A missing file that is
    // also read-only therefore shows OFFLINE/GONE.
    flags |= (flags & statusGone) != 0 ? statusShowGone
             : readOnly                ? statusShowReadOnly
             : notModified             ? statusShowUnchanged
                                       : statusShowChanged;
  }
  static constexpr struct {
    uint32_t flag;
    uint32_t mark;
    std::u16string_view text;
  } states[] = {
      {statusShowChanged, markChanged, u"CHANGED"},
      {statusShowUnchanged, markUnchanged, u"UNCHANGED"},
      {statusShowReadOnly, markReadOnly, u"READ ONLY"},
      {statusShowGone, markGone, u"OFFLINE/GONE"},
  };
  for (const auto &state : states) {
    if ((flags & state.flag) == 0) continue;
    // The panel is written only when its text differs from the one shown, as this runs often.
    // panelMarks_ holds the single mark of that text, and 0 when the panel is empty.
    if ((panelMarks_ & state.mark) == 0) host_.setStatusPanel(panelDocumentState, state.text);
    panelMarks_ = state.mark;
  }
  if ((flags & statusInsertMode) != 0) host_.setStatusPanel(panelInsertMode, host_.overwriteMode() ? u"OVR" : u"INS");
  if ((flags & statusPosition) != 0) updatePositionPanel();
  // Comes last so that it overrides a state text set above. Clearing the marks makes the next
  // state write its text again, even if it is the same as before.
  if ((flags & statusEmpty) != 0) {
    host_.setStatusPanel(panelDocumentState, u"");
    panelMarks_ = 0;
  }
}

// Limits how often the position is written while the caret moves. A call too soon after the last
// one asks the host to renew the panel after the time that remains: 30 ms after the last, that is
// caretPanelMs - 30. The final position is thus shown late but not lost.
void DocumentCommands::updatePositionPanel() {
  const uint64_t now = sysclock::tickCountMs();
  if (caretPanelTick_ != 0 && now - caretPanelTick_ < caretPanelMs) {
    host_.renewPositionPanelIn(caretPanelMs - (now - caretPanelTick_));
    caretPanelPending_ = true;
    return;
  }
  // 0 means that the panel was never written, so a clock reading of 0 is stored as 1.
  caretPanelTick_ = now == 0 ? 1 : now;
  caretPanelPending_ = false;
  int64_t line = 0, column = 0;
  if (!host_.caretPosition(line, column)) {
    host_.setStatusPanel(panelPosition, u"");
    return;
  }
  host_.setStatusPanel(panelPosition,
                       u16::fromUtf8(std::to_string(line + 1)) + u": " + u16::fromUtf8(std::to_string(column + 1)));
}

// The panels and the caption describe the current document alone, so a change in any other one is
// ignored here.
void DocumentCommands::documentStatusChanged(fileinfoclass *document) {
  if (closing || document == nullptr || document != currentDocument(-1)) return;
  showDocumentStatus(document);
  host_.renewCaption();
}

} // namespace mainwin
