// The per-property step table: for every CssPropertyId from 1 to 812 the steps the dispatch runs (see
// css_property_steps.h), generated from tools/css_properties/property-steps.txt.
#include "engine/css/css_property_steps.h"

namespace css_steps {

#include "engine/css/css_property_steps_data.inc"

} // namespace css_steps
