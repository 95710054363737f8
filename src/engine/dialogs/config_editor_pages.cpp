// The configuration editor's tabs: caption, help topic and page maker, in the order of the tab control.
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

namespace {

const ConfigEditorTab tabs[] = {
    {u"Tag Names", u"configeditor_tagnames_tab.htm", &makeTagNamesPage},
    {u"Programs", u"configeditor_programs_tab.htm", &makeProgramsPage},
    {u"Attributes", u"configeditor_attributes_tab.htm", &makeAttributesPage},
    {u"Attribute Groups", u"configeditor_attributegroups_tab.htm", &makeAttributeGroupsPage},
    {u"Attribute Values", u"configeditor_attributevalues_tab.htm", &makeAttributeValuesPage},
    {u"Categories", u"configeditor_categories_tab.htm", &makeCategoriesPage},
    {u"Entities", u"configeditor_entities_tab.htm", &makeEntitiesPage},
    {u"Notes", u"configeditor_notes_tab.htm", &makeNotesPage},
};

} // namespace

std::span<const ConfigEditorTab> configEditorTabs() { return tabs; }

} // namespace dialogs
