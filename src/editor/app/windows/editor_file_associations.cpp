/*
 * Lists, installs and removes the file extensions of the shell verbs, handing the owner on to the
 * functions that do the work.
 */
#include "editor/app/windows/editor_file_associations.h"

#include "base/file_associations.h"
#include "editor/app/lifecycle/association_removal.h"

#include <algorithm>

std::vector<std::u16string> EditorFileAssociations::extensions() const {
  std::vector<std::u16string> out;
  for (const assoc::ShellVerb &verb : assoc::shellVerbs()) {
    std::u16string extension(verb.extension);
    // An extension found under several verbs is listed once, at its first place.
    if (std::find(out.begin(), out.end(), extension) == out.end()) out.push_back(std::move(extension));
  }
  return out;
}

bool EditorFileAssociations::registerAssociations(const void *owner) { return assoc::installFileAssociations(owner); }

bool EditorFileAssociations::unregisterAssociations(const void *owner) {
  return removeEditorFileAssociations(owner, true);
}
