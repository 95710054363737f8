#pragma once
// The engine library's exports as a host binds them: one table of function pointers, filled by name from a loaded
// library. promptworker and brd260 both bind through it, so the list of names is kept once (engine_exports.inc).
// Tests fill the table with fakes of their own.
#include <cstdint>

#include "engine/exports/exports.h"

// The bound exports; every member is set while a library counts as bound.
struct EngineApi {
#define ENGINE_EXPORT(name) decltype(&::name) name = nullptr;
#include "host/engine_exports.inc"
#undef ENGINE_EXPORT
};

// Binds every export of the library into api: 0 when all were found, else -1 (api then holds what was found).
int32_t resolveEngineExports(void *library, EngineApi &api);
