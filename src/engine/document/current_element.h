#pragma once
// The elements of the document structure that the current-tag keywords read: the node the engine calls its current
// element node, and the current element of the parent-tag keywords.
#include <cstdint>

class KZNodeClass;
class ValEngine;

namespace current_element {

// The structure's current node; with the end-tag bit (0x10) of flags the last child of that node instead (null when
// it has none). Null without an engine or a structure.
KZNodeClass *elementNode(const ValEngine *engine, uint32_t flags);
// The current element of the parent-tag keywords for a program of programTypeMask: the structure's current node when
// the mask has one of the bits 0x4014 (text and end tag programs, functions run for an element), otherwise the parent
// of the node made by the last start tag. Null without one.
KZNodeClass *parentElement(const ValEngine *engine, uint32_t programTypeMask);

} // namespace current_element
