// The suggestion candidates of unknown property names. Until the reference rows are there, the property-name table
// of the values area gives them (the same names, in alphabetical order).
#include "engine/css/css_reference_candidates.h"

#include "engine/values/css_property_names.h"

void forEachPropertyCandidateName(void (*visit)(std::u16string_view name)) {
  for (const values::CssPropertyName &entry : values::css_property_table::propertyNames) visit(entry.name);
}
