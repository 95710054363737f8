#pragma once
// The Batch Wizard's options in the settings store: the values under the editor's Batch Wizard key, read when the
// editor starts and written back when it ends.
class BatchWizClass;

// The key below the product's key of the current user.
inline constexpr const char16_t *batchWizardRegistryKey = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\BatchWizard";

// Reads every value present into options (missing ones keep their field) and sets stateFlags 0x2. ReportsPerPage
// and MaxConcurrentHTTPRequests below 1 become 1; a stored TargetListLimitMaximum of 9999 reads as 30000; an old
// PreRequestWait in seconds is taken when PreRequestWait_ms is missing.
void readBatchWizardSettings(BatchWizClass &options);
// Writes the values back (not TargetListLimitMaximum nor DefaultHTMLScriptsV260; LastOpenListFile is the current
// list file when there is one). False when the store cannot be written.
bool writeBatchWizardSettings(const BatchWizClass &options);
