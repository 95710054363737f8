/*
 * Takes dropped files one by one through the default tool, the validator or both. DropQueue::drop
 * checks the request and fills the queue, then the host calls processNext once for each scheduled
 * step, and each step schedules the next or finishes. The queue itself owns no timer or window:
 * waiting, progress and the end of the run go through DropQueueHost, whose default methods run the
 * real tool and validation.
 */
#include "editor/app/windows/drag_drop_window.h"

#include <string>

#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/validate_document.h"
#include "platform/dialog.h"
#include "platform/fs_probe.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

int32_t showBox(std::u16string_view text, std::u16string_view title, uint32_t type, std::u16string_view instruction) {
  const std::u16string content(text), caption(title), main(instruction);
  return KZTaskDialogMBW(nullptr, content.c_str(), caption.c_str(), type, main.c_str(), nullptr);
}

std::u16string decimal(size_t value) { return u16::fromUtf8(std::to_string(value)); }

// The part of a path after its last folder separator.
std::u16string_view shownName(std::u16string_view path) {
  // Both slash kinds and the colon count as separators: "/tmp/a.txt" gives "a.txt", and a path
  // that ends in a separator gives an empty name.
  const size_t cut = path.find_last_of(u"/:\\");
  return cut == std::u16string_view::npos ? path : path.substr(cut + 1);
}

} // namespace

std::u16string dropRefusalReason(const std::u16string &path) {
  const fs::EntryInfo entry = fs::entryInfo(path);
  switch (entry.kind) {
  case fs::EntryKind::file: return {};
  case fs::EntryKind::none: return u"it does not exist";
  case fs::EntryKind::folder: return u"it is a folder";
  // Special files leave this switch for the next one, which names the kind; an unknown kind
  // reaches the general answer at the end.
  case fs::EntryKind::other: break;
  }
  switch (entry.other) {
  case fs::OtherKind::fifo: return u"it is a named pipe (FIFO)";
  case fs::OtherKind::device: return u"it is a device";
  case fs::OtherKind::socket: return u"it is a socket";
  case fs::OtherKind::none: break;
  }
  return u"it is not a regular file";
}

// Works on a document object that lives only for this call. A result of -8 means the file could
// not be loaded and -9 that it could not be saved; other negative values come from the tool.
int32_t runDropTool(const std::u16string &path, int32_t jobType) {
  fileinfoclass document(nullptr);
  document.file.path = path;
  document.file.isLocalFile = 1;
  DocumentLoadRequest request;
  request.fileName = path;
  request.owner = &document;
  if (document.loadFile(request) < 0) return -8;
  const std::u16string before = document.editDocument->textWithLineEnds();
  const int32_t result = runToolOnEditDocument(dragDropWindowToken(), document.editDocument.get(), &path, jobType);
  if (result < 0) return result;
  // A tool that changed nothing leaves the file unwritten, so its time stamp stays as it was.
  if (document.editDocument->textWithLineEnds() == before) return 0;
  return document.save() >= 0 ? 0 : -9;
}

int32_t validateDroppedFile(const std::u16string &path) {
  EditorGlobals *globals = editorGlobals();
  if (globals == nullptr) return -7;
  // File mode takes its input from this field, so it must be set before the call.
  globals->vol.pendingFileName.setString(path.c_str());
  return validateDocument(globals, nullptr, 0, validateflags::fileMode);
}

int32_t DropQueueHost::runTool(const std::u16string &path, int32_t jobType) { return runDropTool(path, jobType); }

int32_t DropQueueHost::validate(const std::u16string &path) { return validateDroppedFile(path); }

bool DropQueueHost::noWaitBetweenValidations() {
  const int64_t config = keptEditorConfigHandle();
  const EngineApi &engine = editorEngine();
  // Without a configuration handle or the export the answer is false, which keeps the wait.
  if (config < 0 || !engine.QNBGetFlag) return false;
  return engine.QNBGetFlag(config, configFlagsDropWait, configFlagNoDropWait) > 0;
}

bool DropQueue::drop(std::vector<std::u16string> files, uint32_t actions, const EditorToolSettings &tools) {
  // busy() also covers the last file, which has left pending_ but is still being worked on.
  if (busy() || files.empty()) return false;
  if ((actions & (dropUseValidator | dropUseTool)) == 0) {
    showBox(u"You must first choose whether you want to use the dragged and dropped file(s) with the validator, the "
            u"default tool, or both. You can choose this from the Drag and Drop Menu.",
            u"Brindle: Drag And Drop Action Not Specified", dialog::MB_ICONINFORMATION,
            u"Need to specify drag and drop action.");
    return false;
  }
  // The dialog is the last operand, so it opens only when the tool is both wanted and to be asked
  // for.
  if ((tools.toolFlags & toolFlagAskDropTool) != 0 && (actions & dropUseTool) != 0 && !host_.chooseDefaultTool())
    return false;
  // No tool chosen (the dialog's OK without a choice stores -1): said once, instead of a failure for every file.
  if ((actions & dropUseTool) != 0 && tools.defaultDragDropTool < 0) {
    showBox(u"No default tool is chosen for dropped files. You can choose one with \"Drag and Drop Options...\" in the "
            u"Drag and Drop Menu.",
            u"Brindle: No Default Tool", dialog::MB_ICONINFORMATION, u"Need to choose the default tool.");
    return false;
  }
  pending_.assign(files.begin(), files.end());
  count_ = files.size();
  taken_ = 0;
  actions_ = actions;
  // Read only after the dialog has returned, because tools is a reference through which a new
  // choice can show.
  tool_ = tools.defaultDragDropTool;
  // Comes last, so the queue's fields are complete before the host can call processNext.
  host_.schedule(0);
  return true;
}

bool DropQueue::reportFailure(std::u16string_view what, std::u16string_view title, std::u16string_view lastInstruction,
                              const std::u16string &path, std::u16string_view reason) {
  std::u16string text = std::u16string(what) + u" \"" + path + u"\"";
  if (!reason.empty()) text += u" (" + std::u16string(reason) + u")";
  // The current file is already off the queue, so empty means it was the last one and there is
  // nothing to ask about.
  if (pending_.empty()) {
    showBox(text + u".", title, dialog::MB_ICONERROR, lastInstruction);
    return false;
  }
  text += u".\n\nDo you want to continue processing the rest of the dropped files?";
  return showBox(text, title, dialog::MB_YESNO | dialog::MB_ICONERROR, u"Continue processing?") == dialog::IDYES;
}

void DropQueue::processNext() {
  // A step scheduled before cancel() emptied the queue ends here; cancel() has already called
  // finish().
  if (pending_.empty()) return;
  // Keeps busy() true during the work below, so files dropped while a box is open are refused, and
  // cancel() leaves finishing to this call.
  running_ = true;
  const std::u16string path = pending_.front();
  pending_.pop_front();
  ++taken_;
  // The first of three files shows as "[1<>3] a.txt".
  host_.showProgress(u"[" + decimal(taken_) + u"<>" + decimal(count_) + u"] " + std::u16string(shownName(path)));
  bool goOn = true;
  const std::u16string refused = dropRefusalReason(path);
  if (!refused.empty()) {
    goOn = reportFailure(u"The dropped item is not a file that can be processed:", u"Brindle: Dropped Item Refused",
                         u"Dropped item refused.", path, refused);
  } else {
    // The tool goes first so that the validator reads the changed file. If it fails and the user
    // goes on, this same file is still validated; if it was the last file, validation is skipped.
    if ((actions_ & dropUseTool) != 0 && host_.runTool(path, tool_) < 0)
      goOn = reportFailure(u"An error occurred attempting to use the tool on the document",
                           u"Brindle: Error Using Tool On Dropped File", u"Error using tool.", path, {});
    if (goOn && (actions_ & dropUseValidator) != 0 && host_.validate(path) < 0)
      goOn = reportFailure(u"An error occurred attempting to validate the document",
                           u"Brindle: Error Using Zazuveriv On Dropped File", u"Error validating document.", path, {});
  }
  if (!goOn) pending_.clear();
  running_ = false;
  // Also true when cancel() ran during the work, so finish() is called once in either case.
  if (pending_.empty()) {
    finish();
    return;
  }
  // Only validation brings the 1500 ms wait; a tool-only run schedules with 0. The host is asked
  // after each file, so a changed flag takes effect during a run.
  const bool wait = (actions_ & dropUseValidator) != 0 && !host_.noWaitBetweenValidations();
  host_.schedule(wait ? dropValidationIntervalMs : 0);
}

void DropQueue::cancel() {
  if (pending_.empty()) return;
  pending_.clear();
  // While a file is in work, processNext sees the emptied queue and finishes itself; calling
  // finish() here too would report the end twice.
  if (!running_) finish();
}

void DropQueue::finish() { host_.finished(); }
