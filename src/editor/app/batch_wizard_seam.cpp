#include "editor/app/batch_wizard_seam.h"

namespace {

BatchWizardSeam *&installedSeam() {
  static BatchWizardSeam *seam = nullptr;
  return seam;
}

} // namespace

BatchWizardSeam &batchWizard() {
  static BatchWizardSeam none;
  BatchWizardSeam *seam = installedSeam();
  return seam ? *seam : none;
}

void setBatchWizard(BatchWizardSeam *seam) { installedSeam() = seam; }

bool isBatchWizardBusy() {
  BatchWizardSeam &seam = batchWizard();
  return seam.windowExists() && seam.isBusy();
}
