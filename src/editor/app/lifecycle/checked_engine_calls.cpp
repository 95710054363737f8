/*
 * Wraps the engine's exports so that a negative answer leads to one error box and still reaches
 * the caller. The wrappers pass a bit to reportEngineCallError, which picks text and title from a
 * table and shows them through the active main window or as a task dialog. The openers of the
 * engine's dialogs find their owner window by token and keep an endpoint registered while the
 * dialog runs. The engine's function table, the kept configuration handle and the drag-and-drop
 * token are shared state.
 */
#include "editor/app/lifecycle/checked_engine_calls.h"

#include "editor/app/lifecycle/instance_channel.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/common/main_window_services.h"
#include "platform/dialog.h"
#include "platform/fs_probe.h"
#include "ui/help_addresses.h"

namespace {

// Kind bits of QNBGetNewHandle.
constexpr int32_t configurationKind = 1, jobKind = 2, resultKind = 4;

// One row of the table that reportEngineCallError walks: the bit that selects it, and the box's
// text and title.
struct EngineCallErrorBox {
  uint32_t bit;
  const char16_t *text;
  const char16_t *title;
};

// In increasing order of their bits: a later set bit replaces the text and title of an earlier one.
constexpr EngineCallErrorBox engineCallErrorBoxes[] = {
    {engineErrorConfigurationFile, u"There was an error opening the configuration file",
     u"Brindle: Error Opening Configuration File"},
    {engineErrorConfigurationEditor, u"The Configuration Editor could not be opened.",
     u"Brindle: Error Opening Configuration Editor"},
    {engineErrorGetNewHandle, u"QNBGetNewHandle() or GetNewHandle() failed.", u"Brindle: QNBGetNewHandle() Failed"},
    {engineErrorSetInteger, u"QNBSetInteger() failed.", u"Brindle: QNBSetInteger() Failed"},
    {engineErrorRunJob, u"QNBRunJob() failed.", u"Brindle: QNBRunJob() Failed"},
    {engineErrorFreeHandle, u"QNBFreeHandle() failed.", u"Brindle: QNBFreeHandle() Failed"},
    {engineErrorSetStringW, u"QNBSetStringW() failed.", u"Brindle: QNBSetStringW() Failed"},
    {engineErrorGetFlag, u"QNBGetFlag() failed.", u"Brindle: QNBGetFlag() Failed"},
    {engineErrorSetFlag, u"QNBSetFlag() failed.", u"Brindle: QNBSetFlag() Failed"},
    {engineErrorSetString3, u"QNBSetString3() failed.", u"Brindle: QNBSetString3() Failed"},
};

// Starts with a full stop because it follows the closing quote of the file name: the box reads ...
// configuration file "name". The configuration could not be loaded.
constexpr const char16_t *configurationFileAdvice =
    u". The configuration could not be loaded.\n\nIf Brindle was trying to load the default configuration file (for "
    u"example, at startup) then it may have tried to load an incorrect or missing configuration file.\n\nMake sure "
    u"that the configuration file (with a full path) is specified in the 'Config File' page of the Vizavodod Uzazaz "
    u"Options.";

// The text of bit 1: the file named by the kept configuration handle. The handle is not made here: making it is
// what reports this bit.
void appendConfigurationFileText(StrStore &text) {
  text.appendText(u" \"");
  // With no kept handle, or without the string export, the quotes stay empty and the advice still
  // follows.
  const int64_t configuration = keptEditorConfigHandle();
  if (configuration >= 0 && editorEngine().QNBGetStringW)
    text.appendText(editorEngine().QNBGetStringW(configuration, editor::configurationFileName));
  text.appendText(u"\"");
  text.appendText(configurationFileAdvice);
}

// Adds the engine's own reason below the general text, after a blank line. A negative job, an
// unbound export or an empty reason adds nothing, so the box never ends in blank lines.
void appendJobErrorText(StrStore &text, int64_t job) {
  if (job < 0 || !editorEngine().QNBGetStringW) return;
  const char16_t *error = editorEngine().QNBGetStringW(job, editor::jobErrorText);
  if (!error || !*error) return;
  text.appendText(u"\n\n");
  text.appendText(error);
}

// The page address is put into the link each time, so the footer follows whatever address the help
// address code gives.
void setContactFooter(TaskDialogParams &params) {
  StrStore footer(u"Please <a href=\"");
  footer.appendText(ui::bugReportPageAddress().c_str());
  footer.appendText(u"\">contact Tarnwick Works LLC</a> if you believe that you've found a bug or need assistance.");
  params.setFooter(footer.c_str(), 2 | 4);
}

// The main window when it exists and is the active form.
MainWindowServices *activeMainWindow() {
  MainWindowServices *window = mainWindowServices();
  return window && window->isActiveForm() ? window : nullptr;
}

} // namespace

int32_t reportEngineCallError(uint32_t bits, int64_t jobHandle) {
  StrStore text;
  const char16_t *title = nullptr;
  // The loop runs through the whole table and does not stop at the first match. Bits 0x14 first
  // set the QNBGetNewHandle text, then the QNBRunJob text replaces it, and the job's error is
  // added to that.
  for (const EngineCallErrorBox &box : engineCallErrorBoxes) {
    if (!(bits & box.bit)) continue;
    // Replaces the whole text, including anything appended for a lower bit, so details of two
    // errors do not mix.
    text.setString(box.text);
    title = box.title;
    if (box.bit == engineErrorConfigurationFile) appendConfigurationFileText(text);
    if (box.bit == engineErrorRunJob) appendJobErrorText(text, jobHandle);
  }
  // Still empty when no known bit was set; title is null then, so this return must stay ahead of
  // the boxes.
  if (text.isEmpty()) return 0;

  TaskDialogParams params;
  params.defaultButton = -1;
  setContactFooter(params);
  if (MainWindowServices *window = activeMainWindow())
    window->messageBox(text.view(), title, windowflags::boxError, u"", &params);
  else
    KZTaskDialogMBW(nullptr, text.c_str(), title, dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                    u"Function failure.", &params);
  return 0;
}

// Answering 0 for a negative handle lets callers free a handle they may never have obtained, with
// neither an engine call nor an error box.
int64_t checkedQNBFreeHandle(int64_t handle, int32_t flags) {
  if (handle < 0) return 0;
  const int64_t result = editorEngine().QNBFreeHandle(handle, flags);
  if (result < 0) reportEngineCallError(engineErrorFreeHandle, -1);
  return result;
}

int64_t checkedQNBFreeHandleRef(int64_t &handle, int32_t flags) {
  const int64_t result = checkedQNBFreeHandle(handle, flags);
  // The variable is reset even when the engine refused the handle, so a second call sees -1 and
  // answers 0 instead of freeing the same handle twice.
  handle = -1;
  return result;
}

int32_t checkedQNBGetFlag(int64_t handle, int32_t id, int32_t mask) {
  const int32_t result = editorEngine().QNBGetFlag(handle, id, mask);
  // Only negative values are failures: 0 is passed back without a box.
  if (result < 0) reportEngineCallError(engineErrorGetFlag, -1);
  return result;
}

int64_t checkedQNBGetNewHandle(int32_t kinds) {
  int64_t handle = -1;
  // One handle is made even when several bits are set, in the order job, configuration, result:
  // kinds 3 gives a job and kinds 5 a configuration. With kinds 8 no branch is taken, the handle
  // stays -1 and the box appears.
  if (kinds & jobKind)
    handle = editorEngine().QNBGetNewHandle(jobKind);
  else if (kinds & configurationKind)
    handle = editorEngine().QNBGetNewHandle(configurationKind);
  else if (kinds & resultKind)
    handle = editorEngine().QNBGetNewHandle(resultKind);
  if (handle >= 0) return handle;
  reportEngineCallError(engineErrorGetNewHandle, -1);
  return -1;
}

int64_t checkedQNBRunJob(int64_t ownerWindow, int64_t configuration, int64_t job, int32_t flags) {
  const int64_t result = editorEngine().QNBRunJob(ownerWindow, configuration, job, flags);
  // The job goes along so that its error text can be read; it must therefore not be freed before
  // this report.
  if (result < 0) reportEngineCallError(engineErrorRunJob, job);
  return result;
}

int32_t setEngineCodePage(int64_t job, int32_t codePage) {
  if (job < 0) return 0;
  // Any negative code page becomes -1, so -7 is sent as -1. The engine's answer is returned
  // without a report.
  return editorEngine().QNBSetInteger(job, editor::jobCodePage, codePage < 0 ? -1 : codePage);
}

int32_t checkedQNBSetInteger(int64_t handle, int32_t id, int32_t value) {
  const int32_t result = editorEngine().QNBSetInteger(handle, id, value);
  if (result < 0) reportEngineCallError(engineErrorSetInteger, -1);
  return result;
}

int32_t checkedQNBSetStringW(int64_t handle, int32_t id, const char16_t *text) {
  const int32_t result = editorEngine().QNBSetStringW(handle, id, text);
  if (result < 0) reportEngineCallError(engineErrorSetStringW, -1);
  return result;
}

// Takes no handle, unlike the other setters: the text is set for the id alone.
int64_t checkedQNBSetString3W(int32_t id, const char16_t *text) {
  const int64_t result = editorEngine().QNBSetString3W(id, text);
  if (result < 0) reportEngineCallError(engineErrorSetString3, -1);
  return result;
}

int32_t checkedQNBSetFlag(int64_t handle, int32_t id, int32_t mask, int32_t set) {
  const int32_t result = editorEngine().QNBSetFlag(handle, id, mask, set);
  if (result < 0) reportEngineCallError(engineErrorSetFlag, -1);
  return result;
}

// Goes straight to a task dialog with no owner, so it needs neither the main window nor a valid
// handle. The code is only passed through and does not appear in the box, which lets a caller
// report and return in one statement.
int32_t reportFunctionCallError(int32_t code, const char16_t *functionName, const char16_t *text) {
  StrStore content(u"Brindle error in function or function call for ");
  content.appendText(functionName);
  content.appendText(u"(): ");
  content.appendText(text);
  KZTaskDialogMBW(nullptr, content.c_str(), u"Brindle Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  u"Error in function or function call.", nullptr);
  return code;
}

int32_t QNBError(int32_t code, const char16_t *functionName, int32_t mode) {
  if (mode == 1) return reportFunctionCallError(code, functionName, u"nullptr passed for needed parameter");
  // The given function name is dropped here: the box names QNBError itself as the place of the
  // error.
  return reportFunctionCallError(code, u"QNBError", u"internal error in QNBError(); an error generated another error");
}

// Works without a main window too: the engine's dialog still opens, but no counter changes and a
// failure shows no box.
void openZazuverivOptions(int64_t ownerWindow, int32_t pageFlags) {
  MainWindowServices *window = mainWindowServices();
  if (window) window->changeBusyCounters(1);
  // Other starts of the editor and the command line processor find the open window by its endpoint.
  const EngineWindowEndpoint endpoint(editorchannel::optionsDialogClass, editorchannel::optionsDialogCaption);
  // -3: the engine could not open its window (its dialogs library is missing or refused, or the window could not be
  // made); its debug log says why.
  if (editorEngine().QNBOpenZazuverivOptions(ownerWindow, editorConfigHandle(), pageFlags) == -3 && window)
    window->messageBox(optionsWindowNotOpenedText, optionsWindowNotOpenedTitle, optionsWindowNotOpenedFlags,
                       optionsWindowNotOpenedInstruction, nullptr);
  // The window may have gone while the dialog was open (a quit from another instance).
  if (window && mainWindowServices() == window) window->changeBusyCounters(-1);
}

namespace {

// Set and read on the main thread only.
int64_t &dragDropToken() {
  // Kept in a function-local static that both the getter and the setter reach through this
  // reference; it starts at 0.
  static int64_t value = 0;
  return value;
}

} // namespace

int64_t dragDropWindowToken() { return dragDropToken(); }

void setDragDropWindowToken(int64_t token) { dragDropToken() = token; }

int64_t getDialogOwnerHandle(uint32_t ownerChoice) {
  // The bits are tested in order, so a choice of 0x3 means the Batch Wizard. A chosen window that
  // does not exist gives 0 and does not fall back to the main window.
  if (ownerChoice & engineDialogOwnerBatchWizard) return batchWizard().windowToken();
  if (ownerChoice & engineDialogOwnerDragDrop) return dragDropWindowToken();
  const MainWindowServices *window = mainWindowServices();
  return window ? window->windowToken() : 0;
}

void showEngineAbout(uint32_t ownerChoice) {
  const EngineApi &engine = editorEngine();
  // The export is optional: when it is not bound, the call does nothing.
  if (engine.QNBDisplayMessage) engine.QNBDisplayMessage(getDialogOwnerHandle(ownerChoice), editor::engineInformation);
}

int32_t openConfigurationEditor(int64_t engineFlags, uint32_t ownerChoice) {
  const int64_t owner = getDialogOwnerHandle(ownerChoice);
  // Stays registered until the return, so it also covers the error box below.
  const EngineWindowEndpoint endpoint(editorchannel::configurationEditorClass,
                                      editorchannel::configurationEditorCaption);
  const int32_t result = editorEngine().QNBOpenConfigurationEditor(owner, editorConfigHandle(), engineFlags);
  if (result < 0) reportEngineCallError(engineErrorConfigurationEditor, -1);
  return result;
}

bool checkLogFileExists(std::u16string_view path) {
  // Any kind of entry counts, so a folder at the path passes as well.
  if (fs::entryInfo(path).kind != fs::EntryKind::none) return true;
  if (MainWindowServices *window = mainWindowServices())
    window->messageBox(u"There is currently no log file on disk.", u"Brindle: No Log File On Disk",
                       windowflags::boxInformation, u"No log file.", nullptr);
  return false;
}
