#pragma once
// The central message dialog of the engine: a task dialog whose buttons and icon follow the message-box flags, with
// optional expandable text, footer, custom buttons, verification check box and input field carried by a
// TaskDialogParams record. It is shown through the dialog service (platform/dialog.h): headless by default, a GUI
// host's presenter when one is installed. When the presenter cannot show task dialogs, a plain box says the same.
#include <cstdint>
#include <memory>

#include "base/pointer_array.h"
#include "base/str_store.h"

// What a caller adds to a dialog; KZTaskDialogMBW reads it and writes some fields back. The record owns its texts and
// its list of custom buttons; a null text is an absent one.
struct TaskDialogParams {
  // Bits of flags.
  enum : uint32_t {
    liveLinks = 0x1,            // links in the texts are live
    progressMarquee = 0x2,      // marquee progress bar
    commandLinks = 0x4,
    addCancel = 0x8,
    removeOk = 0x10,
    clearMainInstruction = 0x20, // the main instruction is emptied after use
    freeFooter = 0x40,          // the footer is freed after use
    freeExpandedText = 0x80,    // the expanded text is freed after use
    verificationChecked = 0x100, // in: the box starts checked; out: its final state
    saveButtons = 0x200,        // "&Save" and "Do&n't Save"
    noAutoCancel = 0x400,       // keeps saveButtons and reloadButtons from adding Cancel
    reloadButtons = 0x800,      // "&Reload" and "Do&n't Reload"
    reloadAllButton = 0x1000,   // with reloadButtons: "Reload &All"
  };
  // Footer icon kinds.
  enum : uint32_t { footerNone = 0, footerInformation = 1, footerWarning = 2, footerError = 3 };
  // The input type of a dialog without input field.
  static constexpr uint8_t noInput = 6;

  StrStore mainInstruction;           // replaces the main instruction argument when not empty
  std::unique_ptr<StrStore> collapseText; // caption of the control that shows the expanded text ("More...")
  std::unique_ptr<StrStore> expandText;   // caption of the control that hides it ("Less...")
  std::unique_ptr<StrStore> expandedText;
  std::unique_ptr<StrStore> footer;       // may hold <a href="...">...</a> links
  std::unique_ptr<StrStore> inputText;    // initial text of the input field; receives the entered text
  std::unique_ptr<PointerArrayManagerT<StrStore>> customButtons; // answered with 100, 101, ...
  uint32_t flags = 0;
  int32_t defaultButton = -1;         // the answer of the default button; -1 none
  uint32_t footerIconKind = footerNone;
  uint32_t verificationResult = 0;    // bit 1: the final state of the verification check box
  std::unique_ptr<StrStore> verificationText; // caption of a verification check box; null: none
  std::unique_ptr<StrStore> spareText;        // freed with the record
  const void *ownerWindow = nullptr;  // an owner-window token used instead of the owner when useOwnerWindow is set
  uint8_t inputType = noInput;        // noInput, or the kind of input field (0 one line, 1 memo, 8 password, ...)
  uint8_t useOwnerWindow = 0;
  uint8_t expandedState = 0;

  TaskDialogParams() = default;
  TaskDialogParams(const TaskDialogParams &) = delete;
  TaskDialogParams &operator=(const TaskDialogParams &) = delete;

  // Sets the footer. Flag 1 sets freeFooter, 2 liveLinks; 4 makes the icon information, else 8 warning.
  void setFooter(const char16_t *text, uint32_t flags);
  // Sets the expanded text. Flag 1 sets freeExpandedText, 2 liveLinks.
  void setExpandedText(const char16_t *text, uint32_t flags);
  // Appends a custom button caption.
  void addCustomButton(const char16_t *caption);
  // Kind 1: the footer "Changes will be lost if not saved." with the warning icon.
  void setUnsavedChangesFooter(int kind);
};

// Frees every text of the record and its button list, leaving the pointers null.
void destroyTaskDialogParams(TaskDialogParams &params);

// The footer icon of a kind: 1 information, 2 warning, 3 error; none otherwise (platform/dialog.h TaskIcon values).
int footerIconOfKind(uint32_t kind);

// Shows the dialog and returns the answer of the pressed button (IDOK, IDYES, ... or 100 and up for custom
// buttons). owner is an opaque owner-window token; texts may be null; type holds the message-box flags (buttons in
// the low four bits, the icon, MB_TOPMOST). When the dialog cannot be shown as a task dialog, a box "Failed to create
// TAdvTaskDialog object." appears, then the same texts in a plain box (messageBoxFallback).
int32_t KZTaskDialogMBW(const void *owner, const char16_t *content, const char16_t *caption, uint32_t type,
                        const char16_t *mainInstruction, TaskDialogParams *params);

// The plain box in place of a task dialog: the main instruction and the content joined by one space (unless one
// side has it already), then for a footer a blank line, "ERROR! " or "WARNING! " by its icon, and the footer.
int32_t messageBoxFallback(const void *ownerWindow, const char16_t *content, const char16_t *caption, uint32_t type,
                           const char16_t *mainInstruction, const TaskDialogParams *params);
