#pragma once
// The value setters of the document builtins (setValueInt(), setValueString(), setFlagEx()) and what they keep.
class StringArrayStore;
class ValEngine;

namespace value_setters {

// requested by value strings
// The texts that setValueString() index 12 collected in the run (the ignored CSS property names), or null when
// there are none.
const StringArrayStore *collectedTexts(const ValEngine &engine);

} // namespace value_setters
