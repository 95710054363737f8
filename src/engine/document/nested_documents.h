#pragma once
// Pieces of the current document made documents of their own: queued on the engine and validated after it.
#include <cstdint>

class InterpreterW;
class StrStore;
class StrStoreEx;

namespace nested_documents {

// The body of checkDocument(): queues attribute number (below 1: the attribute being checked), or in an end-tag
// program the closed element's text; flags 0x40000: the value is a data: URL.
void checkDocument(InterpreterW &in, int64_t number, uint32_t flags);
// Queues text as a nested document named name; flags 1 the text must be a data: URL (else nothing is queued), 2 a
// style sheet, 4 the text carries source locations.
void addNestedDocument(InterpreterW &in, const StrStoreEx &text, const StrStore &name, uint32_t flags);

// Queues the SVG document that text (a data: address) carries: its %-escapes decoded, every character keeping its
// place, the text from its first "<svg" on becomes a nested markup document named name. Nothing is queued when the
// decoded text holds no "<svg".
void addSvgDocumentOfDataUrl(InterpreterW &in, const StrStoreEx &text, const StrStore &name);

// Media bits of readDataUrl.
inline constexpr uint32_t dataUrlCss = 2; // text/css
inline constexpr uint32_t dataUrlSvg = 4; // image/svg+xml
// Whether text (after leading white space) is a data: address of a kind handled here: "data:", an optional media
// type "text/html", "text/css" or "image/svg+xml", an optional ";charset=utf-8" (all ignoring case) and ",". When
// it is, text is reduced to its data with the %-escapes decoded, every character keeping its place, and mediaBits
// tells the media type; otherwise text is unchanged and mediaBits 0.
bool readDataUrl(StrStoreEx &text, uint32_t &mediaBits);

} // namespace nested_documents
