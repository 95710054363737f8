#pragma once
// The editor's guarded engine calls: each calls one bound export (editor_engine.h) and, when it answers a negative
// value, shows one error box chosen by a bit of EngineCallErrorBits before handing the value back. Also the two
// reports of a bad call inside the editor, the openers of the engine's own dialogs and the log-file check. All of
// this runs on the main thread.
#include <cstdint>
#include <string_view>

#include "editor/app/common/window_flags.h"

// The error boxes of failed engine calls. With several bits the highest one is shown.
enum EngineCallErrorBits : uint32_t {
  engineErrorConfigurationFile = 0x1, // the configuration file did not load (names the file)
  engineErrorConfigurationEditor = 0x2,
  engineErrorGetNewHandle = 0x4,
  engineErrorSetInteger = 0x8,
  engineErrorRunJob = 0x10, // adds the job's error text when a job handle is given
  engineErrorFreeHandle = 0x20,
  engineErrorSetStringW = 0x40,
  engineErrorGetFlag = 0x80,
  engineErrorSetFlag = 0x100,
  engineErrorSetString3 = 0x200,
};

// Owner choices of openConfigurationEditor and getDialogOwnerHandle.
enum : uint32_t {
  engineDialogOwnerBatchWizard = 0x1, // the Batch Wizard window
  engineDialogOwnerDragDrop = 0x2,    // else the drag-and-drop window; else the main window
};

// The drag-and-drop window's opaque window token (what the engine's exports take as their owner window), set when
// the window is built and cleared when it goes, 0 while it does not exist. The main window's and the Batch Wizard's
// tokens come from their seams.
int64_t dragDropWindowToken();
void setDragDropWindowToken(int64_t token);

// Shows the box of the highest bit set (nothing for no known bit); jobHandle is -1 except with
// engineErrorRunJob. Through the main window's message box (flag 1, so the text also reaches the status bar) when
// the main window is the active form, else as a task dialog with an error icon. Returns 0.
int32_t reportEngineCallError(uint32_t bits, int64_t jobHandle);

// QNBFreeHandle(handle, flags). A negative handle is not passed on and answers 0.
int64_t checkedQNBFreeHandle(int64_t handle, int32_t flags);
// checkedQNBFreeHandle on the variable, which is -1 afterwards whatever the outcome.
int64_t checkedQNBFreeHandleRef(int64_t &handle, int32_t flags);
int32_t checkedQNBGetFlag(int64_t handle, int32_t id, int32_t mask);
// A new job handle (kind bit 2; a configuration (1) or result (4) handle without it), or -1 after the box; kinds
// without any of the bits 1, 2 and 4 fail the same way.
int64_t checkedQNBGetNewHandle(int32_t kinds);
// QNBRunJob: the new result handle, or the negative code after the box (which adds the job's error text).
int64_t checkedQNBRunJob(int64_t ownerWindow, int64_t configuration, int64_t job, int32_t flags);
// Job integer 5008 (the code page the job reads its document in); a negative code page is passed as -1. Nothing for
// a negative job handle; no box.
int32_t setEngineCodePage(int64_t job, int32_t codePage);
int32_t checkedQNBSetInteger(int64_t handle, int32_t id, int32_t value);
int32_t checkedQNBSetStringW(int64_t handle, int32_t id, const char16_t *text);
int64_t checkedQNBSetString3W(int32_t id, const char16_t *text);
int32_t checkedQNBSetFlag(int64_t handle, int32_t id, int32_t mask, int32_t set);

// The box of a bad call inside the editor: "Brindle error in function or function call for " + functionName +
// "(): " + text (a null name or text is left out), titled "Brindle Error", without an owner. Returns code.
int32_t reportFunctionCallError(int32_t code, const char16_t *functionName, const char16_t *text);
// Mode 1: a null pointer was passed to functionName; any other mode is itself an internal error. Returns code.
int32_t QNBError(int32_t code, const char16_t *functionName, int32_t mode);

// The engine's options dialog on the editor's configuration, opened on the page the flags choose, with the main
// window's busy counters raised while it is open.
void openZazuverivOptions(int64_t ownerWindow, int32_t pageFlags);
// The box of openZazuverivOptions when the engine cannot open its options window (the error icon, the text not
// copied to the status bar).
inline constexpr const char16_t *optionsWindowNotOpenedTitle = u"Brindle: Options Window Not Opened";
inline constexpr const char16_t *optionsWindowNotOpenedInstruction =
    u"The Vizavodod Uzazaz Options window could not be opened.";
inline constexpr const char16_t *optionsWindowNotOpenedText =
    u"The engine's debug log (BRDDebugLog-V260.txt in the temporary folder, written while the debug log is on) says "
    u"why.";
inline constexpr uint32_t optionsWindowNotOpenedFlags = windowflags::boxError | windowflags::boxNoStatusCopy;
// The engine's configuration editor, owned by the window of the owner choice (no owner when that window does not
// exist). The engine's answer; a negative one after the box of engineErrorConfigurationEditor.
int32_t openConfigurationEditor(int64_t engineFlags, uint32_t ownerChoice);
// The window token that owns a dialog by the owner choice: the Batch Wizard window, the drag-and-drop window, else
// the main window; 0 when that window does not exist.
int64_t getDialogOwnerHandle(uint32_t ownerChoice);
// The engine's About box (QNBDisplayMessage 34001), owned by the window of the owner choice.
void showEngineAbout(uint32_t ownerChoice);

// True when a file or folder exists at path; otherwise the main window says that there is no log file, and false.
bool checkLogFileExists(std::u16string_view path);
