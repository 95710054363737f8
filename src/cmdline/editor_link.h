#pragma once
// The hand-over of commands to the editor program over its per-user channel (platform/editor_channel.h): the
// processor finds the editor's endpoint, starts the editor when asked (the start marker BrindleLoading, checked and
// written in one registry transaction, keeps two processors from starting two editors), and sends it the commands
// as entries of the editor's queue (command and argument apart).
#include <cstdint>
#include <string>
#include <vector>

#include "base/str_store.h"
#include "platform/editor_channel.h"

// Flags of launchEditor.
enum : uint32_t { launchMayStart = 1, launchWaitForStarting = 2 };

// The waits of the hand-over (the tests shorten them).
struct EditorLinkTiming {
  uint32_t intervalMs = 1000;     // between two looks for the editor
  int32_t markerTries = 20;       // looks while another processor starts the editor
  int32_t startTries = 31;        // looks for the endpoint of a started editor
  int32_t startingTries = 10;     // looks for an editor that is starting (launchWaitForStarting)
  uint32_t quitBoundMs = 120000;  // the longest wait of -Q for the editor to end
  uint32_t afterQuitMs = 2000;    // the wait after the editor has ended
  uint32_t dialogLookMs = 500;    // between two looks for an engine window to bring forward
};
EditorLinkTiming &editorLinkTiming();

// The registry value present while a processor starts the editor.
inline constexpr const char16_t *startMarkerValue = u"BrindleLoading";

// The editor's endpoint as the message window names say (nestedMsgWindowName, else msgWindowName, else any
// editor): the socket's path, empty when no editor answers. A private folder of another owner or mode shows its
// message once per call and finds nothing.
std::string findEditorWindow();

// Hands the entries to the editor ("-debuglog" first when debugLog is set). launchMayStart starts the editor when
// none runs; launchWaitForStarting (without it) waits for an editor another processor is starting (while the start
// marker is there). 0 sent (or an editor is there and no
// entries were given), -1 no editor (or it could not be started, with its message), -2 the entries do not fit into
// a frame or the editor did not take them, -3 a started editor did not open its endpoint in time (status 4).
int32_t launchEditor(const std::vector<editorchannel::Entry> *entries, uint32_t flags);

// 0 nothing to hand over, 1 handed over, -1 failed.
int32_t handOverVeoFile();
int32_t handOverBwoFile();

// Opens a document (or, asUrl, an address: "https://" is put before one without "http:" or "https:") in the
// editor; true when it was handed over.
bool openDocumentInEditor(const StrStore &text, bool asUrl);

// For -1 (flag 1) and -2 (flag 2): brings an open engine options window or configuration editor forward, with a
// message when it is the other one of the two. 1 when a window was brought forward, else -1.
int32_t findDialogConflict(uint32_t flags);
// Looks for the window of the first flag set (1 the engine options window, 2 the configuration editor, 4 the Batch
// Wizard's options, 8 the Editor Options), 11 times at dialogLookMs, and brings it forward when it appears.
void bringDialogToFront(uint32_t flags);

// -Q's wait: until the editor's endpoint is gone (true), or quitBoundMs passed (false: status 4 and a message).
bool waitForEditorToEnd();

// The editor commands: -1, -2, -3, -4, -B, -O, -W, -Q and the line without command and document.
bool runEditorCommand(const void *owner, char16_t letter, const StrStore &commandWord);
bool bringEditorForward();
