#pragma once
// The values that a run's programs leave for the Batch Wizard: members of the program array variable "_BatchWizard",
// read by the host after the run through BRDGetEngineVar_BatchWizard.
#include <cstdint>

#include "engine/api/engine_variable.h"

struct MarkupBatchWizard;
class ValEngine;

namespace markup {

// Fills out with member name of the engine's "_BatchWizard" array: kind 0 when the run has no such array (a variable
// of another type counts as none), 1 for no name, no such member, an empty text or a member of another type, 2 a text
// (pointer to the engine's own text and its length), 3 an integer (its low 32 bits), 4 a float (narrowed). The array
// is looked up on the first call and remembered for the engine's later calls.
void getBatchWizardVariable(MarkupBatchWizard &batchWizard, ValEngine &engine, QNBEngineVariable &out,
                            const char16_t *name);

// BRDGetEngineVar_BatchWizard: the member of the result handle's engine into *out; 0. -1 for a handle that is not a
// result, -2 for a result without an engine, -3 for a null out (out->kind is 0 on every failure).
int64_t getResultBatchWizardVariable(int64_t result, const char16_t *name, QNBEngineVariable *out);

} // namespace markup
