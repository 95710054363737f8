#pragma once
// The document tools area: tool jobs that transform a job's document into the result's output text, the writer of
// a job's output file (with its backup copy) and the completion message of interactive validations. The library
// registers it as the boundary's tool area when it starts.
#include <cstdint>

#include "engine/api/upper_areas.h"

// The tool area of the library (a process-wide object).
ToolArea *documentToolArea();
