// HTML content kinds of structure nodes.
#include "engine/document/content_kinds.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "base/kz_node.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/element_predicates.h"
#include "platform/text.h"

namespace content_kinds {

namespace {

using markup::equalsNoCase;

bool hasAttribute(const KZNodeClass &node, const char16_t *name) {
  return node.findAttributeNoCase(name, 1) != nullptr;
}

// The names of the elements of flow content (besides h1 to h6, area and style), sorted.
constexpr std::u16string_view flowElementNames[] = {
    u"a",          u"abbr",     u"address", u"article", u"aside",  u"audio",    u"b",       u"bdi",      u"bdo",
    u"blockquote", u"br",       u"button",  u"canvas",  u"cite",   u"code",     u"command", u"datalist", u"del",
    u"details",    u"dfn",      u"dialog",  u"div",     u"dl",     u"em",       u"embed",   u"fieldset", u"figure",
    u"footer",     u"form",     u"header",  u"hgroup",  u"hr",     u"i",        u"iframe",  u"img",      u"input",
    u"ins",        u"kbd",      u"keygen",  u"label",   u"map",    u"mark",     u"math",    u"menu",     u"meter",
    u"nav",        u"noscript", u"object",  u"ol",      u"output", u"p",        u"picture", u"pre",      u"progress",
    u"q",          u"ruby",     u"s",       u"samp",    u"script", u"section",  u"select",  u"small",    u"span",
    u"strong",     u"sub",      u"sup",     u"svg",     u"table",  u"textarea", u"time",    u"u",        u"ul",
    u"var",        u"video",    u"wbr",
};

// Whether name (any case) is in flowElementNames: a binary search over the lower-case form.
bool isFlowElementName(std::u16string_view name) {
  // The limit equals the longest name in the table, "blockquote" with 10 characters. Longer names
  // cannot match and are turned away first, which also keeps the loop inside the buffer; a longer
  // table entry needs a larger limit.
  constexpr size_t longest = 10;
  if (name.size() > longest) return false;
  char16_t lower[longest];
  for (size_t i = 0; i < name.size(); ++i) lower[i] = u16::toLower(name[i]);
  // The search depends on the table staying sorted. The view covers just the characters copied
  // above, since the rest of the buffer is uninitialised.
  return std::binary_search(std::begin(flowElementNames), std::end(flowElementNames),
                            std::u16string_view(lower, name.size()));
}

} // namespace

bool isFlowContent(const KZNodeClass *node) {
  if (!node) return false;
  if (!node->isElement) {
    // The comment flag is tested first, so a comment is no flow content even when it also holds
    // text or the significant flag.
    if (node->flags & KZNodeClass::comment) return false;
    return (node->flags & KZNodeClass::significant) || node->hasTextContent(0);
  }
  const std::u16string_view name = node->elementNameView();
  if (equalsNoCase(name, u"area")) return node->hasAncestor(u"map");
  if (equalsNoCase(name, u"style")) return hasAttribute(*node, u"scope");
  // Headings are matched by their two characters and are not in the table: "H3" is accepted here,
  // while "h7" goes on to the search and is not found.
  if (name.size() == 2 && (name[0] == u'h' || name[0] == u'H') && name[1] >= u'1' && name[1] <= u'6') return true;
  return isFlowElementName(name);
}

bool isInteractiveContent(const KZNodeClass *node, uint32_t flags, uint32_t *outFlags) {
  uint32_t mark = 0;
  const bool interactive = values::isInteractiveOrTabindexElement(node, flags, &mark, nullptr);
  // The bit is added to what *outFlags already holds and nothing is cleared, so the caller has to
  // initialise the variable. The local mark keeps the other bits of the predicate away from the
  // caller.
  if (outFlags && (mark & values::markTabindex)) *outFlags |= interactiveByTabindex;
  return interactive;
}

} // namespace content_kinds
