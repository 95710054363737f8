#pragma once
// The content kinds of HTML that the element-tree builtins ask about a node of the document structure: flow content
// and interactive content.
#include <cstdint>

class KZNodeClass;

namespace content_kinds {

// Text (or CDATA) with characters other than white space, a text marked significant, or an element of flow content
// ("area" only inside "map", "style" only with a "scope" attribute).
bool isFlowContent(const KZNodeClass *node);

// Bits of the out flags of isInteractiveContent.
enum : uint32_t { interactiveByTabindex = 1 };

// An element of interactive content: a with href, audio and video with controls, button, details, embed, iframe, img
// and object with usemap, input unless its type holds "hidden", keygen, label, select, textarea; unless flag 2 is
// given also any element with a tabindex attribute (outFlags, when given, then gets interactiveByTabindex).
bool isInteractiveContent(const KZNodeClass *node, uint32_t flags, uint32_t *outFlags = nullptr);

} // namespace content_kinds
