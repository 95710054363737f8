#pragma once
// The editor's removal of its file associations (base/file_associations.h): from the menu and the Editor Options
// dialog with a result box, silently for "-x".
#include <cstdint>

// Removes the associations; with showResult the box "Brindle: Success" or "Brindle: Status" says how it went. True
// when every counted removal and both program path lookups succeeded.
bool removeEditorFileAssociations(const void *owner, bool showResult);
