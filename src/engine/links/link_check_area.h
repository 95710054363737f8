#pragma once
// The link checker as the engine's boundary reaches it (LinkCheckArea of engine/api/upper_areas.h).
class LinkCheckArea;

// The process's link-check area, registered when the library starts.
LinkCheckArea *linkCheckArea();
