#pragma once
// The value setters of the document builtins (setValueInt(), setValueString(), setFlagEx()) and what they keep.
class StringArrayStore;
struct DocumentRun; // engine/document/document_run.h

namespace value_setters {

// requested by value strings
// The texts that setValueString() index 12 collected in the run (the ignored CSS property names), or null when
// there are none.
const StringArrayStore *collectedTexts(const DocumentRun &run);

} // namespace value_setters
