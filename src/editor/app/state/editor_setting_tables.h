#pragma once
// The settings tables of the editor's records: a row per value stored under the product key, in the order the
// settings reader reads them (editor_settings.h). The records take their defaults from these tables, which
// editor_setting_tables.cpp defines; each record's header declares its own (editor_options.h, editor_globals.h),
// this one the Batch Wizard's, whose record has its own defaults.
#include "editor/app/common/editor_setting_fields.h"

class BatchWizClass;

SettingTable<BatchWizClass> batchWizardSettings();     // Editor\BatchWizard (the record's own defaults)
