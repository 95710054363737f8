#include "editor/app/common/batch_wizard_seam.h"

#include "editor/app/common/main_window_services.h"

namespace {

BatchWizardSeam *&installedSeam() {
  static BatchWizardSeam *seam = nullptr;
  return seam;
}

} // namespace

void BatchWizardSeam::setBWOfile(std::u16string_view) { showNotBuiltBox(u"importing Batch Wizard options files"); }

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
