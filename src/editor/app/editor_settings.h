#pragma once
// The editor's settings in the registry: read once at start-up into the records of the application state
// (EditorOptions, EditorViewSettings, EditorToolSettings, and values of EditorGlobals and volatileclass) and written
// back once in the shutdown sequence, all of it under the product key of the current user. The values, their keys,
// types, defaults and reading rules are the settings tables (editor_setting_tables.h).

// Reads every setting (a missing value is written back with its default): true only when every registry
// operation succeeded. On the first start after installation it marks the run (volatileclass::stateFirstRun) and
// stores that the next start is not the first.
bool loadEditorSettings();

// Reads the Batch Wizard's settings into the current Batch Wizard settings of the application state and marks them
// as loaded; a failed registry operation clears success. Part of loadEditorSettings.
void loadBatchWizardSettings(bool &success);

// Writes every setting that the editor keeps, in one transaction of the store: true only when every write
// succeeded.
bool saveEditorSettings();
