#pragma once
// The configuration editor's pages: one maker per page, each defined in the page's own file
// (config_editor_<name>_page.cpp), and the table of the eight tabs in their order (config_editor_pages.cpp).
#include <cstdint>
#include <span>

#include "engine/dialogs/config_editor_model.h"

namespace dialogs {

std::unique_ptr<ConfigEditorPage> makeTagNamesPage(ConfigEditorModel &editor);        // config_editor_tags_page.cpp
std::unique_ptr<ConfigEditorPage> makeProgramsPage(ConfigEditorModel &editor);        // config_editor_programs_page.cpp
std::unique_ptr<ConfigEditorPage> makeAttributesPage(ConfigEditorModel &editor);      // config_editor_attributes_page.cpp
std::unique_ptr<ConfigEditorPage> makeAttributeGroupsPage(ConfigEditorModel &editor); // config_editor_groups_page.cpp
std::unique_ptr<ConfigEditorPage> makeAttributeValuesPage(ConfigEditorModel &editor); // config_editor_values_page.cpp
std::unique_ptr<ConfigEditorPage> makeCategoriesPage(ConfigEditorModel &editor);      // config_editor_categories_page.cpp
std::unique_ptr<ConfigEditorPage> makeEntitiesPage(ConfigEditorModel &editor);        // config_editor_entities_page.cpp
std::unique_ptr<ConfigEditorPage> makeNotesPage(ConfigEditorModel &editor);           // config_editor_notes_page.cpp

// The tabs of the editor in their order.
std::span<const ConfigEditorTab> configEditorTabs();

// Tab numbers that pages use to move the editor.
enum : int32_t { tabTagNames = 0, tabPrograms = 1, tabAttributes = 2, tabAttributeGroups = 3, tabAttributeValues = 4,
                 tabCategories = 5, tabEntities = 6, tabNotes = 7 };

} // namespace dialogs
