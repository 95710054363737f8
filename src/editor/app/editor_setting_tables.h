#pragma once
// The settings tables of the editor's records: a row per value stored under the product key, in the order the
// settings reader reads them (editor_settings.h). The records take their defaults from these tables.
#include "editor/app/editor_setting_fields.h"

class EditorOptions;
class EditorViewSettings;
class EditorGlobals;
class volatileclass;
struct EditorToolSettings;
struct InserterConfigFiles;
class BatchWizClass;

SettingTable<EditorOptions> editorOptionsSettings();    // Editor\Interface and Editor\Shell\FileFilters
SettingTable<EditorViewSettings> editorViewSettings();  // Editor\Interface and Editor\Options
SettingTable<EditorToolSettings> editorToolSettings();  // Editor\Tools
SettingTable<InserterConfigFiles> inserterFileSettings(); // Editor\Options, read only
SettingTable<BatchWizClass> batchWizardSettings();     // Editor\BatchWizard (the record's own defaults)
SettingTable<EditorGlobals> editorGlobalSettings();     // the root key and Editor\Interface
SettingTable<volatileclass> editorStateSettings();      // Editor
