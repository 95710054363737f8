// The view files of the engine options window's page sets, one line each.
#include "dialogs/options_form.h"

void registerOptionsViews(OptionsViewRegistry &registry) {
  registerValidationViews(registry);
  registerFlagViews(registry);
  registerFileViews(registry);
  registerLinkViews(registry);
  registerMessageFilterViews(registry);
  registerOptionsMenuViews(registry);
}
