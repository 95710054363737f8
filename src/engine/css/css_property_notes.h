#pragma once
// What the per-property dispatch and its notes share: the vendor prefix of a declaration's name and the state bit
// of a declaration whose alternatives or equivalents were already looked at in its block.
#include <cstdint>

#include "engine/css/css_value_common.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_token.h"

namespace property_notes {

// State bit of a declaration: the alternatives or equivalent names of its property were already looked at in its
// block (the first declaration of the family carries the note, later ones do not).
inline constexpr uint32_t alternativesHandled = 0x10000;

// The vendor prefix id of the declaration's name (0 none ... 10 an unknown prefix).
inline uint8_t namePrefix(const StyleObject &object) {
  if (object.prefixId) return object.prefixId;
  return object.name.vendorPrefix == StyleToken::prefixUnclassified ? 0 : object.name.vendorPrefix;
}

// The same of a declaration record (its prefix id was set with its name).
inline uint8_t namePrefix(const StyleDeclaration &declaration) { return declaration.prefixId(); }

using value_common::isQuiet;

} // namespace property_notes
