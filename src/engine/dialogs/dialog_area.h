#pragma once
// The models of the engine's windows as the boundary reaches them (engine/api/upper_areas.h DialogArea), registered
// when the library starts.
#include "engine/api/upper_areas.h"

// The process's dialog area.
DialogArea *engineDialogArea();
