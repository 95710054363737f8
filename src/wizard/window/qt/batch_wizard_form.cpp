#include "wizard/window/qt/batch_wizard_form.h"
