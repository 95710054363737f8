// The configuration editor's Tag Names page.
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

std::unique_ptr<ConfigEditorPage> makeTagNamesPage(ConfigEditorModel &editor) {
  return std::make_unique<ConfigEditorPage>(editor);
}

} // namespace dialogs
