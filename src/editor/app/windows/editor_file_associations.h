#pragma once
// The Editor Options' File Types page over the editor's file associations (base/file_associations.h and the editor's
// removal with its result box).
#include "editor/app/windows/editor_options_model.h"

class EditorFileAssociations : public edopt::FileAssociations {
public:
  std::vector<std::u16string> extensions() const override;
  bool registerAssociations(const void *owner) override;
  bool unregisterAssociations(const void *owner) override;
};
