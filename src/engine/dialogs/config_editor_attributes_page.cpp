// The configuration editor's Attributes page.
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

std::unique_ptr<ConfigEditorPage> makeAttributesPage(ConfigEditorModel &editor) {
  return std::make_unique<ConfigEditorPage>(editor);
}

} // namespace dialogs
