// The idle dispatcher, the two timers, the command queue's work and the lists saved every five minutes.
#include "base/registry_access.h"
#include "base/text_op_flags.h"
#include "editor/main/document_commands.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"

#include "editor/app/common/batch_wizard_seam.h"
#include "platform/clock.h"
#include "platform/system_info.h"

namespace mainwin {

namespace {

std::u16string editorKey(std::u16string_view below) {
  std::u16string path(productRegistryKey);
  path += u"\\";
  path += below;
  return path;
}

} // namespace

MainWindowModel::MainWindowModel(MainWindowHost &host, CommandQueue &queue)
    : host_(host), status_(host), queue_(queue) {
  searchHistory.maxEntries = -1;
  replaceHistory.maxEntries = -1;
}

MainWindowModel::~MainWindowModel() = default;

// A command from another user's process is refused with false. Quit is not queued but sets the
// mode bit, so it takes effect at the next idle call or timer1 tick, ahead of the commands still
// waiting.
bool MainWindowModel::receiveCommand(const QueuedCommand &command, uint32_t senderUid) {
  if (senderUid != sysinfo::currentUserId()) return false;
  if (isCommand(command, cmdQuit)) {
    mode |= modeQuit;
    return true;
  }
  queue_.queueCommand(command.command, command.argument, command.flags);
  return true;
}

// The order is the priority: a pending quit comes before the startup work, and the queue before
// command states and disk checks. Calls that return early are not counted in idleCount_.
void MainWindowModel::runIdle() {
  if (shuttingDown) return;
  if ((mode & modeQuit) != 0) {
    closeForQuit();
    return;
  }
  if (!ready) {
    // A window opened only to run its queue closes here without the startup work.
    if ((mode & modeCloseAfterQueue) != 0) {
      processQueuedCommands();
      host_.closeWindow(false);
      return;
    }
    goFirstTimeIdleStuff();
  }
  const uint64_t previous = idleCount_++;
  // The switch sees the count before this call. Counted from 0, the fifth call has previous 4 and
  // the tenth 9, which spreads the startup work over several idle calls.
  switch (previous) {
    case 1: goSecondTimeIdleStuff(); break;
    case 2: goThirdTimeIdleStuff(); break;
    case 4: go5TimeIdleStuff(); break;
    case 9: go10TimeIdleStuff(); break;
    default: showElevatedNoticeWhenFree(); break;
  }
  if (!queue_.empty()) {
    const size_t before = queue_.size();
    processQueuedCommands();
    // When the queue got shorter, the rest waits for a later idle call. If three commands ran and
    // each queued another, the size is still 3 and the work below goes on, so commands that keep
    // queueing others cannot hold it up forever.
    if (queue_.size() < before) return;
  }
  updateCommandStatesThrottled();
  if (idleCount_ % 5 == 0) host_.idleEveryFifth();
  // One document's check for changes on disk, only while nothing waits for the window.
  if (!diskChecks_.empty() && !host_.inputPending()) {
    // The entry is taken off the list before the check runs, since the check may lead to changes
    // in the list, such as forgetDiskCheck.
    fileinfoclass *document = diskChecks_.back();
    diskChecks_.pop_back();
    host_.checkFileChangedOnDisk(document, diskWalkAfterReloadAll | diskOfferNoPrompts);
  }
}

// The list holds plain pointers, so a document must be taken off it before it is destroyed, or
// runIdle would hand on a dangling one.
void MainWindowModel::forgetDiskCheck(const fileinfoclass *document) {
  std::erase(diskChecks_, document);
}

void MainWindowModel::updateCommandStatesThrottled() {
  const uint64_t now = sysclock::tickCountMs();
  // commandStatesRan_ lets the first call through whatever the clock says, as there is no earlier
  // time to compare with.
  if (commandStatesRan_ && now - lastCommandStates_ < commandStatesMs) return;
  commandStatesRan_ = true;
  lastCommandStates_ = now;
  host_.updateCommandStates();
}

void MainWindowModel::processQueuedCommands() {
  QueuedCommand command;
  stopDraining_ = false;
  // Commands queued while these run wait for the next idle call.
  for (size_t n = queue_.size(); n > 0 && !stopDraining_ && queue_.take(command); --n) {
    // Asked again for each command, because one run in this loop may make the wizard busy. Its
    // queue then gets the command, a quit included, unless it already holds it, in which case the
    // command is dropped.
    if (isBatchWizardBusy()) {
      if (!batchWizard().holdsCommand(command)) batchWizard().queueCommand(command);
      continue;
    }
    if (isCommand(command, cmdQuit)) {
      // Only the bit is set here. The remaining commands of this round still run, and the window
      // closes at a later idle call or timer tick.
      mode |= modeQuit;
    } else {
      host_.runCommand(command);
    }
  }
}

// A second way to closeForQuit, for when no idle call comes.
void MainWindowModel::timer1Timer() {
  if (shuttingDown) return;
  if ((mode & modeQuit) != 0) closeForQuit();
}

// Quits without asking: the modified documents are first written as recovery copies, and with none
// modified the window closes at once.
void MainWindowModel::closeForQuit() {
  std::vector<RecoveryDocument> copies;
  for (OpenDocumentInfo &document : host_.modifiedDocuments()) {
    copies.push_back(RecoveryDocument{std::move(document.fileName), std::move(document.text), {}});
  }
  if (!copies.empty()) {
    std::u16string error;
    if (!writeRecoveryCopies(copies, &error)) {
      // Without its copies the edits would be lost: the window stays open and says why.
      status_.setStatusBarText(u"Cannot keep copies of the modified documents, so the program does not quit: " + error,
                               statusError);
      // With the bit left set, runIdle and the timer would try again at each call. A new quit
      // command is needed for another attempt.
      mode &= ~static_cast<uint32_t>(modeQuit);
      return;
    }
  }
  host_.closeWindow(true);
}

void MainWindowModel::fiveMinuteTimerTimer() {
  if (shuttingDown) return;
  ++fiveMinuteTicks_;
  host_.saveRecentLists();
  saveLastOpenFiles(StringArrayStore::keepKeysOpen);
  host_.saveScratchPads();
  // The histories are saved at every second tick, thus every ten minutes. The 48 below is 48 times
  // 5 minutes, or 240 minutes.
  if (fiveMinuteTicks_ % 2 == 0) saveSearchHistory(historyFind | historyReplace);
  // The tool-bar layout when it changed, and every four hours.
  if ((interfaceFlags & ifToolbarLayoutChanged) != 0 || fiveMinuteTicks_ % 48 == 0) {
    host_.saveInterfacePositions();
    interfaceFlags &= ~static_cast<uint32_t>(ifToolbarLayoutChanged);
  }
}

void MainWindowModel::saveLastOpenFiles(uint32_t flags) {
  if ((options_.optionsFlags40 & opt40ReopenLastDocuments) == 0) return;
  auto list = std::make_unique<StringArrayStore>();
  for (const OpenDocumentInfo &document : host_.firstRowDocuments()) {
    // A document without a file name cannot be reopened by name, so it is not listed.
    if (document.fileName.empty()) continue;
    // File names differ by case on this system: only the very same name is a duplicate.
    if (list->find(document.fileName.c_str(), findflag::caseSensitive) != 0) continue;
    int64_t index = -1;
    list->add(document.fileName.c_str(), StringArrayStore::atEnd, &index);
    if (document.codePage > 0 && index >= 0) list->setValue(index, 0, document.codePage);
  }
  // The registry is written only when the list differs from the one last written. Entries are
  // compared by position, so a changed tab order counts as a difference. The first call has
  // nothing to compare with and writes.
  if (lastSavedOpenFiles_ != nullptr && lastSavedOpenFiles_->count() == list->count()) {
    bool same = true;
    for (uint64_t i = 0; i < list->count() && same; ++i) {
      same = *list->itemAt(i) == *lastSavedOpenFiles_->itemAt(i);
    }
    if (same) return;
  }
  RegistryAccess access;
  list->writeRegistry(&access, RegistryRoot::currentUser, editorKey(keyLastOpenFiles), StringArrayStore::allEntries,
                      flags & StringArrayStore::keepKeysOpen);
  lastSavedOpenFiles_ = std::move(list);
}

void MainWindowModel::loadSearchHistory() {
  RegistryAccess access;
  searchHistory.readRegistry(&access, RegistryRoot::currentUser, editorKey(keySearchStrings),
                             StringArrayStore::allEntries, 0);
  replaceHistory.readRegistry(&access, RegistryRoot::currentUser, editorKey(keyReplaceStrings),
                              StringArrayStore::allEntries, 0);
  interfaceFlags |= ifSearchHistoryLoaded;
}

void MainWindowModel::saveSearchHistory(uint32_t flags) {
  // Before loadSearchHistory has run the lists lack the stored entries, and writing them would
  // replace the user's history.
  if ((interfaceFlags & ifSearchHistoryLoaded) == 0) return;
  RegistryAccess access;
  if ((flags & historyFind) != 0) {
    searchHistory.writeRegistry(&access, RegistryRoot::currentUser, editorKey(keySearchStrings),
                                StringArrayStore::allEntries, StringArrayStore::keepKeysOpen);
  }
  if ((flags & historyReplace) != 0) {
    replaceHistory.writeRegistry(&access, RegistryRoot::currentUser, editorKey(keyReplaceStrings),
                                 StringArrayStore::allEntries, StringArrayStore::keepKeysOpen);
  }
}

std::u16string MainWindowModel::buildTitleBarText() {
  if (shuttingDown) return u"[shutting down]";
  const TitleDocument document = host_.titleDocument();
  // The hint about a newer version is part of the title only until the second five-minute tick. It
  // goes away when the title is next built after that.
  const bool outOfDate = (options_.flags6 & editorflags::newerVersionAvailable) != 0 && fiveMinuteTicks_ < 2;
  // The namespace is needed: inside the class the bare name finds this method, which hides the
  // free function.
  return mainwin::buildTitleBarText(&document, outOfDate);
}

void MainWindowModel::updateCaption(uint32_t flags) {
  // captionKeep skips the layout update as well as the caption.
  if ((flags & captionKeep) != 0) return;
  host_.setCaption(buildTitleBarText());
  updateLayout(0);
}

} // namespace mainwin
