#pragma once
// The configuration file commands of the current configuration's database, shared by QNBHTMLConfiguration and the
// configuration editor: asking before unsaved changes are lost, saving under a name, and saving under a name the
// person chooses. Their boxes go through the engine's dialog service, owned by ownerWindow (a host's token, 0 for
// none); the file dialog is the dialogs library's (DialogServices::chooseConfigurationSaveFile): without it, a save
// as fails.
#include <cstdint>

class StrStore;

// The footer of the questions that make a file the default configuration file.
extern const char16_t *const defaultConfigurationFileFooter;

// Before loading another configuration (mode 0) or resetting it (mode 1): true when the current database may be
// replaced. Nothing unsaved passes; with automatic saving on (general flag word bit 0x20) and a file, the file is
// saved (quietly) and its result decides; otherwise the person is asked (No is the default answer). Another mode
// raises Exception "2012121103".
bool confirmDiscardConfigChanges(int64_t ownerWindow, int32_t mode);

// Saves the current database as fileName (verbose: the success box and the "Not Saved" box). A database of an older
// format asks first. The file is replaced whole only after the whole configuration was written: a failed save
// keeps the old file. True when saved.
bool saveConfigurationFile(int64_t ownerWindow, const StrStore &fileName, bool verbose);

// Lets the person choose a file name (".cfg" appended when it has no extension) and saves there; then offers to make
// it the default configuration file (in memory only). True when saved.
bool saveConfigurationAs(int64_t ownerWindow);
