#pragma once
// The check of an application cache manifest (document kind 18): the header line, then the CACHE, FALLBACK,
// NETWORK and SETTINGS sections line by line. The entry points are members of ValEngine (checkCacheManifest and
// checkCacheManifestSections, declared in val_engine.h); this file holds the section pass they share.
#include <cstdint>

class ValEngine;

// The section pass over lines 2 to the end of the job's document. Every problem is a message; the pass never stops
// early.
void checkCacheManifestSectionLines(ValEngine &engine);
