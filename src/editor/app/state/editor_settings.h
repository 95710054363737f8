#pragma once
// The editor's settings in the registry: read once at start-up into the records of the application state
// (EditorOptions, EditorViewSettings, EditorToolSettings, and values of EditorGlobals and volatileclass) and written
// back once in the shutdown sequence, all of it under the product key of the current user. The values, their keys,
// types, defaults and reading rules are the settings tables (editor_setting_tables.h).
#include <cstdint>

class EditorGlobals;
class RegistryAccess;

// Reads every setting (a missing value is written back with its default): true only when every registry
// operation succeeded. On the first start after installation it marks the run (volatileclass::stateFirstRun) and
// stores that the next start is not the first.
bool loadEditorSettings(EditorGlobals &globals);

// Reads the Batch Wizard's settings into the current Batch Wizard settings of globals and marks them
// as loaded; a failed registry operation clears success. Part of loadEditorSettings.
void loadBatchWizardSettings(EditorGlobals &globals, bool &success);

// Deletes the stored open-from-web credentials in registry (null: nothing, false): mode 1 the user names and the passwords, mode 2 the passwords only.
// With mode 1 and flag 1 a box (owned by owner) tells whether it worked. True when every deletion succeeded.
bool deleteStoredWebCredentials(RegistryAccess *registry, const void *owner, int32_t mode, uint32_t flags);

// Writes every setting that the editor keeps, in one transaction of the store: true only when every write
// succeeded.
bool saveEditorSettings(EditorGlobals &globals);

// Writes the recent files and recent folders lists (EditorOptions' first and last string lists) under Editor\Reopen
// and Editor\ReopenFolders, at most 15 entries each (a recent file's code page is its entry's value 0); the
// settings reader reads them, the shutdown's write and the main window's five-minute save write them. False when a
// list could not be written.
bool saveRecentLists(EditorGlobals &globals);
