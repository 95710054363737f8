#pragma once
// The link checker as the engine's boundary reaches it (LinkCheckArea of engine/api/upper_areas.h).
class LinkCheckArea;
class LinkPasses;

// The process's link-check area, registered when the library starts.
LinkCheckArea *linkCheckArea();

// The link checker's passes of a validation (the data: URL examination of the string checks), registered with the
// document checkers when the library starts.
LinkPasses *linkPassesArea();

// Fills the dispatch table with the checks of the schemes other than http and https (once).
void registerLinkSchemeChecks();
