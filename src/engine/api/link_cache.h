#pragma once
// The engine's link cache (the recorded links of the link checks): its count and emptying it.
#include <cstdint>

class EngineGlobals;

// Empties the link cache with value 0 (QNBSetInteger3 16001): 0 when it was emptied; -5, after the engine's error box,
// while a link check runs; -4 (a reported fault) for another value.
int64_t emptyLinkCache(EngineGlobals &globals, int64_t value);

// The number of links in the cache (QNBGetInteger3 16001): 0 without engine state or link list.
int64_t linkCacheCount();
