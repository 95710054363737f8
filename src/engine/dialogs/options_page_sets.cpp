// The page sets of the engine options window, one line each, in the order the model runs their hooks.
#include "engine/dialogs/options_page_sets.h"

namespace optionsdialog {

std::vector<std::unique_ptr<OptionsPageSet>> makePageSets(OptionsDialogModel &model) {
  std::vector<std::unique_ptr<OptionsPageSet>> sets;
  sets.push_back(makeValidationPages(model));
  sets.push_back(makeFlagPages(model));
  sets.push_back(makeFilePages(model));
  sets.push_back(makeLinkPages(model));
  sets.push_back(makeMessageFilterPages(model));
  sets.push_back(makeOptionsMenu(model));
  return sets;
}

} // namespace optionsdialog
