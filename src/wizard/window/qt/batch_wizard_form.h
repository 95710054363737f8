#pragma once
// The Batch Wizard window over Qt Widgets (TBatchWizardForm): the view of BatchWizardWindow.
