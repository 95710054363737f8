#pragma once
// QNBGetFlag and QNBSetFlag on a handle (configuration, job or result), for the exports and for the builtins that
// change options through a handle.
#include <cstdint>

// The state of the bits of mask in flag word id of the handle's object: 1 or 0, a whole word where the identifier
// reads one, or a negative code (reported through QNBError) for a bad handle, identifier or flag.
int32_t getHandleFlag(int64_t handle, int32_t id, uint32_t mask);
// Sets (set non-zero) or clears the bits; 0, or a negative code as above.
int32_t setHandleFlag(int64_t handle, int32_t id, uint32_t mask, int32_t set);
