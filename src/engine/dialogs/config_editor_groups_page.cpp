// The configuration editor's Attribute Groups page.
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

std::unique_ptr<ConfigEditorPage> makeAttributeGroupsPage(ConfigEditorModel &editor) {
  return std::make_unique<ConfigEditorPage>(editor);
}

} // namespace dialogs
