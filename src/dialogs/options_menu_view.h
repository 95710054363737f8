#pragma once
// The menu of the options dialog's "Options" button over its model (engine/dialogs/options_menu.h): the model's
// rows in order with their captions, component names (as object names) and hints (tool tips shown in the menu and
// status tips); the "Export Options" submenu sets its check marks and the state of "Auto Load Config File" from the
// working copy each time it opens. A choice flips its bit in the working copy; the other items call run.
#include <functional>

#include "engine/dialogs/options_menu.h"

class ConfigClass;
class QMenu;
class QWidget;

namespace optionsview {

// The menu, owned by parent. working gives the dialog's working copy at the moment it is needed.
QMenu *buildOptionsMenu(QWidget *parent, std::function<ConfigClass *()> working,
                        std::function<void(optionsmenu::Item)> run);

} // namespace optionsview
