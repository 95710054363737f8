// The configuration editor's categories page (not built yet: the page shows no controls).
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

std::unique_ptr<ConfigEditorPage> makeCategoriesPage(ConfigEditorModel &editor) {
  return std::make_unique<ConfigEditorPage>(editor);
}

} // namespace dialogs
