// The builders of the engine options window's custom widgets of this page set (none yet).
#include "dialogs/options_form.h"

void registerMessageFilterViews(OptionsViewRegistry &registry) { (void)registry; }
