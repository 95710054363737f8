/*
 * Sets up, serves and tears down the editor's run-time state. The constructor fills in fixed
 * names, and initialize then keeps the configuration and settles the temporary folder. Later code
 * queues commands through the same object, and the destructor releases the collections before it
 * shuts the engine down.
 */
#include "editor/app/state/volatile_state.h"

#include "base/task_dialog.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "platform/dialog.h"
#include "platform/folders.h"

volatileclass::volatileclass() {
  engineLibraryNames[0].setString(u"qnbvalidatorV260-x64.so");
  engineLibraryNames[1].setString(u"qnbvalidator-x64.so");
  optionsFileName.setString(u"brdoptions.ini");
}

volatileclass::~volatileclass() {
  releaseCollections();
  if (engineLibrary) {
    // Each export is tested before its call because a loaded library need not have supplied all of
    // them. Handles are freed before the engine state is shut down.
    const EngineApi &api = editorEngine();
    if (api.QNBFreeHandle) api.QNBFreeHandle(0, 1);
    if (api.QNBSetInteger3) api.QNBSetInteger3(editor::engineShutdown, 0);
  }
}

void volatileclass::initialize(const GlobalConfigClass &config) {
  // Only the address is kept, so the configuration must outlive this object.
  configuration = &config;
  std::u16string folder;
  std::u16string error;
  if (folders::privateTempFolder(folder, &error)) {
    temporaryFolder.setString(folder.c_str());
    return;
  }
  // The path is stored even on failure, so the box can name it and later code finds a path, though
  // not a usable folder.
  temporaryFolder.setString(folders::privateTempFolderPath().c_str());
  StrStore instruction(u"The temporary folder \"");
  instruction.appendStore(temporaryFolder).appendText(u"\" does not exist.");
  KZTaskDialogMBW(nullptr, u"This may cause miscellaneous problems and should be fixed.",
                  u"Brindle: Temporary Folder Does Not Exist",
                  dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, instruction.c_str(), nullptr);
}

void volatileclass::queueCommand(std::u16string_view command, std::u16string_view argument, uint32_t flags) {
  commandQueue.queueCommand(command, argument, flags);
}

void volatileclass::requestQuit() {
  // Clearing first makes the quit command the only one left, so no earlier queued file or command
  // runs before it.
  commandQueue.clear();
  queueCommand(editor::cmdQuit);
  stateFlags |= stateFatal;
}

void volatileclass::releaseCollections() {
  documentStatesSnapshot.reset();
  documentStates.clear();
  // clear() alone keeps the vector's capacity; this asks for that memory back too.
  documentStates.shrink_to_fit();
  messageWindowName.reset();
}

bool isHttpsSupportAvailable(volatileclass &state) {
  if (state.httpsSupport < 0) {
    const EngineApi &api = editorEngine();
    // Nothing is cached here, so a question asked before the library is bound is asked again
    // later.
    if (!api.QNBGetInteger3EZ) return false;
    // A negative engine answer is stored as 0, since -1 would mean not yet asked.
    state.httpsSupport = api.QNBGetInteger3EZ(editor::httpsAvailable) > 0 ? 1 : 0;
  }
  return state.httpsSupport == 1;
}

const char16_t *getEmptyPanelPrompt(int32_t panel) {
  switch (panel) {
  case 1: return u"Validate the document (F6 or click here) to see the messages.";
  case 2: return u"Validate the document (F6 or click here) to extract the links.";
  case 3: return u"Validate the document (F6 or click here) to see the structure.";
  default: return u"";
  }
}
