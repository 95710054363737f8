// The configuration editor's programs page (not built yet: the page shows no controls).
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

std::unique_ptr<ConfigEditorPage> makeProgramsPage(ConfigEditorModel &editor) {
  return std::make_unique<ConfigEditorPage>(editor);
}

} // namespace dialogs
