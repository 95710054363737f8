#pragma once
// The drag-and-drop window without its window: the option bits it reads, and DropQueue, which takes dropped files
// one at a time through the default tool and the validator. Its window token is kept with the engine dialogs' owner
// choices (checked_engine_calls.h). The window is TDragDropForm (qt/drag_drop_forms.h).
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct EditorToolSettings;

// Drop action bits of EditorViewSettings::flags (Editor\Options Flags40).
inline constexpr uint32_t dropUseValidator = 0x1;
inline constexpr uint32_t dropUseTool = 0x2;
// Bit of EditorOptions::flags40: the drag-and-drop window is shown.
inline constexpr uint32_t f40ShowDragDropWindow = 0x1000;
// Bit of EditorToolSettings::toolFlags: the default-tool dialog is shown whenever files are dropped for the tool.
inline constexpr uint32_t toolFlagAskDropTool = 0x1;
// The engine configuration flag word and its bit that leaves out the wait between validated dropped files.
inline constexpr int32_t configFlagsDropWait = 1003;
inline constexpr int32_t configFlagNoDropWait = 0x1;
// The wait between two dropped files that are validated.
inline constexpr uint64_t dropValidationIntervalMs = 1500;

// What the queue asks of its window.
class DropQueueHost {
 public:
  virtual ~DropQueueHost() = default;
  // The default-tool dialog (shown before the first file when the tool settings ask for it): false when cancelled.
  virtual bool chooseDefaultTool() = 0;
  // The progress text "[i<>n] name" as the main window's caption and in its status bar.
  virtual void showProgress(std::u16string_view text) = 0;
  // processNext is to run again after delayMs (the window stays live in between).
  virtual void schedule(uint64_t delayMs) = 0;
  // The last file is done or the rest was cancelled: the caption back, the open documents checked for changes on
  // disk.
  virtual void finished() = 0;
  // The tool and the validation of one file: 0 done, negative when it failed (its box already shown). The defaults
  // run the engine: runDropTool and validateDroppedFile.
  virtual int32_t runTool(const std::u16string &path, int32_t jobType);
  virtual int32_t validate(const std::u16string &path);
  // The engine's flag word 1003 bit 0x1 (no wait between validated files); the default reads the configuration.
  virtual bool noWaitBetweenValidations();
};

// Runs tool jobType on a dropped file: the file is read by the document loader, the tool runs on its text with the
// drop window as owner and the changed text is written back in the file's encoding. 0 done; negative when it failed.
int32_t runDropTool(const std::u16string &path, int32_t jobType);
// Validates a dropped file in file mode (the pending file name): validateDocument's result.
int32_t validateDroppedFile(const std::u16string &path);
// Why a dropped path is not taken: empty for a regular file, else "it is a folder", "it is a named pipe (FIFO)",
// "it is a device", "it is a socket", "it does not exist" or "it is not a regular file".
std::u16string dropRefusalReason(const std::u16string &path);

class DropQueue {
 public:
  explicit DropQueue(DropQueueHost &host) : host_(host) {}

  // Files dropped on the window with the drop action bits and the tool settings (the default-tool dialog may change
  // them before the tool is read): false when nothing is done (no action chosen, or the tool action without a tool:
  // a box says so; the default-tool dialog cancelled; files already in work). Else the first file is scheduled at once.
  bool drop(std::vector<std::u16string> files, uint32_t actions, const EditorToolSettings &tools);
  // Takes the next file: the tool, then the validation of the changed file; a failure asks whether to go on unless
  // it is the last file. Schedules the next file (after the wait when validating) or finishes.
  void processNext();
  // Stops the files not yet taken.
  void cancel();
  bool busy() const { return !pending_.empty() || running_; }
  size_t remaining() const { return pending_.size(); }

 private:
  // A failure of the current file: true when the rest is to be processed.
  bool reportFailure(std::u16string_view what, std::u16string_view title, std::u16string_view lastInstruction,
                     const std::u16string &path, std::u16string_view reason);
  void finish();

  DropQueueHost &host_;
  std::deque<std::u16string> pending_;
  size_t count_ = 0, taken_ = 0;
  uint32_t actions_ = 0;
  int32_t tool_ = 0;
  bool running_ = false;
};
