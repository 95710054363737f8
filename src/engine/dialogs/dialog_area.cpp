/*
 * Passes each request for the options window on to optionsdialog::runOptionsDialog through a
 * single DialogArea object without state, whose address engineDialogArea returns.
 */
#include "engine/dialogs/dialog_area.h"

#include "engine/dialogs/options_dialog_model.h"

namespace {

class EngineDialogArea final : public DialogArea {
public:
  bool runOptionsDialog(ConfigClass &configuration, const void *owner, uint32_t pageRequest,
                        OptionsDialogOutcome &outcome) override {
    return optionsdialog::runOptionsDialog(configuration, owner, pageRequest, outcome);
  }
};

EngineDialogArea g_dialogArea;

} // namespace

DialogArea *engineDialogArea() { return &g_dialogArea; }
