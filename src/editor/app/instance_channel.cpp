/*
 * Joins the two ends of the hand-over between editor starts. The sending side builds a list of
 * command texts from this start's command line and turns the channel's answer into an exit code,
 * or -1 to go on running. The receiving side checks the state and the sender, then queues the
 * text. Both read the shared editor globals, and without them nothing is sent or accepted.
 */
#include "editor/app/instance_channel.h"

#include <vector>

#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_ids.h"
#include "editor/app/editor_startup.h"
#include "editor/app/internal_commands.h"
#include "platform/editor_channel.h"
#include "platform/system_info.h"

std::u16string editorChannelName() {
  EditorGlobals *globals = editorGlobals();
  if (!globals || !globals->vol.messageWindowName) return {};
  return std::u16string(globals->vol.messageWindowName->view());
}

int32_t handOverToRunningEditor() {
  EditorGlobals *globals = editorGlobals();
  if (!globals) return -1;
  const std::u16string name = editorChannelName();
  std::vector<std::u16string> texts;
  const std::u16string_view line = globals->commandLine.view();
  const std::u16string handed = commandTextForHandOver(line);
  if (!handed.empty()) texts.push_back(handed);
  // Goes last, after the command text if there is one, so a start without a command line still
  // sends this one text.
  texts.emplace_back(editor::cmdBringToFront);
  switch (editorchannel::sendTexts(name, texts)) {
    case editorchannel::tooLong:
      KZTaskDialogMBW(nullptr, editor::commandLineTooLong, u"Brindle: Error", dialog::MB_OK | dialog::MB_ICONERROR,
                      nullptr, nullptr);
      return exitCannotHandOver;
    case editorchannel::noListener: return -1; // the editor ended meanwhile: this one runs
    default: return exitHandedOver;
  }
}

bool receiveChannelText(std::u16string_view text, uint32_t uid) {
  EditorGlobals *globals = editorGlobals();
  if (!globals || globals->vol.shuttingDown || uid != sysinfo::currentUserId()) return false;
  StrStore line{std::u16string(text)};
  // Must run before the queueing, because it edits the line in place and the queue should get what
  // is left.
  handleDebugLogOption(line);
  queueCommandText(line.view());
  return true;
}
