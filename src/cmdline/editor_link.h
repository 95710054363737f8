#pragma once
// The hand-over of commands to the editor program. This build has no message windows yet: a running editor is never
// found, so every command answers as it does when no editor runs, and a start of the editor that succeeds still
// finds no window.
#include <cstdint>

#include "base/str_store.h"

// Flags of launchEditor.
enum : uint32_t { launchMayStart = 1, launchWaitForStarting = 2 };

// Hands a command to the editor: 0 posted (or window present and no command), -1 no editor window (or the editor
// could not be started, with its message), -2 the command could not be sent, -3 a started editor did not open its
// window (status 4).
int32_t launchEditor(const StrStore *command, uint32_t flags);

// 0 nothing to hand over, 1 handed over, -1 failed.
int32_t handOverVeoFile();
int32_t handOverBwoFile();

// Opens a document (or, asUrl, an address) in the editor; true when it was handed over.
bool openDocumentInEditor(const StrStore &text, bool asUrl);

// The editor commands: -1, -2, -3, -4, -B, -O, -W, -Q and the line without command and document.
bool runEditorCommand(const void *owner, char16_t letter, const StrStore &commandWord);
bool bringEditorForward();
