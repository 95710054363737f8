// The fixed content rules of checkTagContents (rule types 2 to 5, 7 to 9, 14, 15, 100, 101), their dispatcher, the
// element classes they share with the content model check, and the helpers of both rule files (content_models.h).
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/content_models.h"
#include "engine/document/document_ids.h"
#include "engine/document/document_messages.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/placement_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/values/element_predicates.h"
#include "engine/values/email_address.h"
#include "platform/text.h"

namespace content_models {

namespace {

using markup::equalsNoCase;

// Stops a constant evaluation: a name set given out of order does not compile.
inline void nameSetNotSorted() {}

// A fixed set of lower-case element names, sorted, looked up ignoring case by binary search.
template <size_t N> class NameSet {
public:
  // The array parameter lets the compiler deduce N from the list. The sets below are constexpr, so
  // an unsorted list reaches the call of a function that is not constexpr and the build stops,
  // rather than has() silently missing names at run time.
  constexpr explicit NameSet(const std::u16string_view (&names)[N]) {
    std::copy(names, names + N, names_.begin());
    if (!std::is_sorted(names_.begin(), names_.end())) nameSetNotSorted();
  }
  bool has(std::u16string_view name) const {
    // Names over 24 characters are answered without a search, so an entry longer than that could
    // be added to a list but never found. The longest entry now is "selectedcontent" with 15.
    constexpr size_t longest = 24;
    if (name.empty() || name.size() > longest) return false;
    std::array<char16_t, longest> lower{};
    for (size_t i = 0; i < name.size(); ++i) lower[i] = u16::toLower(name[i]);
    return std::binary_search(names_.begin(), names_.end(), std::u16string_view(lower.data(), name.size()));
  }

private:
  std::array<std::u16string_view, N> names_{};
};

constexpr std::u16string_view phrasingList[] = {
    u"a",        u"abbr",     u"area",     u"audio",  u"b",        u"bdi",     u"bdo",    u"br",
    u"button",   u"canvas",   u"cite",     u"code",   u"data",     u"datalist", u"del",   u"dfn",
    u"em",       u"embed",    u"i",        u"iframe", u"img",      u"input",   u"ins",    u"kbd",
    u"label",    u"link",     u"map",      u"mark",   u"math",     u"meta",    u"meter",  u"noscript",
    u"object",   u"output",   u"picture",  u"progress", u"q",      u"ruby",    u"s",      u"samp",
    u"script",   u"select",   u"selectedcontent", u"slot", u"small", u"span",  u"strong", u"sub",
    u"sup",      u"svg",      u"template", u"textarea", u"time",   u"u",       u"var",    u"video",
    u"wbr"};
constexpr NameSet phrasingNames{phrasingList};
constexpr std::u16string_view olderPhrasingList[] = {u"acronym", u"big", u"command", u"font", u"keygen", u"noembed",
                                                     u"rb",      u"rbc", u"rt",      u"rtc",  u"tt"};
// Kept apart from phrasingNames because isPhrasingContent consults this set last, after the
// attribute conditions and the custom element test.
constexpr NameSet olderPhrasingNames{olderPhrasingList};
constexpr std::u16string_view headingList[] = {u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"};
constexpr NameSet headingNames{headingList};
constexpr std::u16string_view sectioningList[] = {u"article", u"aside",  u"footer", u"header",
                                                  u"hgroup",  u"nav",    u"section"};
constexpr NameSet sectioningNames{sectioningList};

// The value of the attribute name of node (ignoring case), or null when it has none.
NodeAttribute *attributeOf(const KZNodeClass &node, const char16_t *name) {
  return node.findAttributeNoCase(name, 1);
}
bool hasAttribute(const KZNodeClass &node, const char16_t *name) { return attributeOf(node, name) != nullptr; }

// Needs an engine, the option switched on and a valid name; without an engine the answer is false,
// and isPhrasingContent then applies its own test for that case.
bool isCustomElement(const KZNodeClass &node, const ValEngine *engine) {
  return engine && engine->settingsFlag(settings::validatorFlags2, settings::enableCustomElements) &&
         values::isValidCustomElementName(node.elementNameView());
}

// "The <" + name + "> element" into out.
StrStore &appendElement(StrStore &out, std::u16string_view name) {
  // Returns out itself, so callers can chain the rest of the sentence onto it.
  return out.appendText(u"The <").appendUnicodeString(name).appendText(u"> element");
}

// --- the rules ---------------------------------------------------------------------------------------------------

int32_t phrasingRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 3. Looks at direct children, not deeper descendants. Flag 1 reports, 2 adds the
  // HTML5+ remark, 4 also allows headings, 8 stops allowing "style", and 0x10 allows "rp".
  const std::u16string_view parent = checked.elementNameView();
  for (uint64_t i = 0; i < checked.childCount(); ++i) {
    const KZNodeClass *child = checked.childAt(i);
    if (!child || !child->isElement) continue; // text is phrasing content; comments are no content
    const std::u16string_view name = child->elementNameView();
    // "spacer" and "xmp" pass whatever the flags are, although isPhrasingContent does not know
    // them. The "style" flag works the other way round from the rest: setting 8 takes the
    // permission away.
    if (isPhrasingContent(*child, in.engine) || ((flags & 4) && isHeadingContent(*child, in.engine)) ||
        isIgnoredRegion(*child) || equalsNoCase(name, u"spacer") || equalsNoCase(name, u"xmp") ||
        (!(flags & 8) && equalsNoCase(name, u"style")) || ((flags & 0x10) && equalsNoCase(name, u"rp")))
      continue;
    // Without reporting, the first rejected child settles the answer. With flag 1 the loop goes on
    // after a stored message, so one call can report several children and still end with 1.
    if (!(flags & 1)) return 0;
    StrStore text;
    appendElement(text, name).appendText(u" cannot be used here (in <").appendUnicodeString(parent);
    text.appendText(u">) because only phrasing content");
    if (flags & 4) text.appendText(u" and heading content");
    text.appendText(u" is allowed here");
    if (flags & 2)
      text.appendText(in.engine && in.engine->html5Document
                          ? u" (in HTML5+, flow content is also allowed here)"
                          : u" (in HTML5+, flow content is also allowed here but this is not an HTML5+ document)");
    text.appendChar(u'.');
    const bool meta = equalsNoCase(name, u"meta");
    const bool link = equalsNoCase(name, u"link");
    // A rejected "meta" or "link" lacks the attributes that isPhrasingContent asks for, so the
    // text suggests those. The general explanation is left for other elements, and then needs the
    // extended-information option.
    if (meta) {
      text.appendText(u" Perhaps the \"itemprop\" or \"property\" attribute should be used to make this tag allowed "
                      u"here?");
    } else if (link) {
      text.appendText(u" Perhaps the \"itemprop\", \"property\", or \"rel\" attribute should be used to make this tag "
                      u"allowed here?");
    } else if (extendedInformation(in)) {
      text.appendText(u" Phrasing content is the text of the document, as well as elements like <a>, <b>, <em>, "
                      u"<img>, <object>, <span>, <strong>, and others.");
      if (equalsNoCase(parent, u"span"))
        text.appendText(u" A possible solution may be to use <div> instead of <").appendUnicodeString(parent).appendText(
            u">.");
    }
    // The child's name takes precedence over the parent's: a "meta" inside "font" gets
    // msgPhrasingMeta, a "b"-like ordinary case keeps the number from numberedWhenEnabled, and
    // msgPhrasingInFont is used for other children of "font".
    int32_t msgid = numberedWhenEnabled(in, document_ids::msgPhrasingOnly);
    if (meta)
      msgid = document_ids::msgPhrasingMeta;
    else if (link)
      msgid = document_ids::msgPhrasingLink;
    else if (equalsNoCase(parent, u"font"))
      msgid = document_ids::msgPhrasingInFont;
    // A nonzero answer means the message was not stored; the scan then ends with 0 instead of
    // building further messages.
    if (addRuleMessage(in, text, child, program_messages::storeError, msgid) != 0) return 0;
  }
  return 1;
}

int32_t emptyRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 4. The first child that is not exempt decides, so at most one message is added, and
  // it is located at the checked element rather than at the child.
  for (uint64_t i = 0; i < checked.childCount(); ++i) {
    const KZNodeClass *child = checked.childAt(i);
    if (!child) continue;
    // With flag 2, text without content is tolerated, such as the line break between a start tag
    // and its end tag. Without the flag that text already makes the element count as not empty.
    if ((flags & 2) && isTextNode(*child) && !child->hasTextContent(0)) continue;
    if (isIgnoredRegion(*child)) continue;
    if (flags & 1) {
      StrStore text;
      appendMessageText(documentMessage(DocumentMessage::mustBeEmpty).text, {checked.elementNameView()}, text);
      addRuleMessage(in, text, &checked, program_messages::storeError, -1);
    }
    return 0;
  }
  return 1;
}

int32_t sectioningRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 5. Searches the whole subtree, not just the children; flag 2 adds "address" to the
  // rejected names.
  int32_t result = 1;
  walkDescendants(checked, [&](const KZNodeClass &node) {
    const std::u16string_view name = node.elementNameView();
    if (!sectioningNames.has(name) && !headingNames.has(name) && !((flags & 2) && equalsNoCase(name, u"address")))
      return Walk::on;
    result = 0;
    // Without messages the first hit is enough. With them the walk also enters the rejected
    // element, so a "section" holding an "h2" gives two messages.
    if (!(flags & 1)) return Walk::stop;
    StrStore text;
    appendElement(text, name).appendText(u" cannot be used here (in <");
    // Names the direct parent of the rejected node, which need not be the checked element: for an
    // "h2" in a "div" in a "footer" the text says "in <div>".
    text.appendUnicodeString(node.parent ? node.parent->elementNameView() : std::u16string_view());
    text.appendText(u">) because ");
    if (flags & 2) text.appendText(u"<address>, ");
    text.appendText(u"<footer>, <header>, sectioning content, and heading content is not valid here (but other flow "
                    u"content is).");
    addRuleMessage(in, text, &node, program_messages::storeError, -1);
    return Walk::on;
  });
  return result;
}

int32_t interactiveRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 7. The answer is 0 as soon as one descendant counts as interactive; the flags 1 and
  // 2 influence messages, while flag 4 widens what counts.
  int32_t result = 1;
  const std::u16string_view outer = checked.elementNameView();
  walkDescendants(checked, [&](const KZNodeClass &node) {
    std::u16string_view attribute;
    const bool anchor = equalsNoCase(node.elementNameView(), u"a");
    // Flag 4 rejects "a" elements in general, including those without "href" that the interactive
    // test would let through. The attribute is filled by the same call and reused in the message
    // below.
    if (!isInteractiveContent(node, 0, &attribute) && !((flags & 4) && anchor)) return Walk::on;
    result = 0;
    // The result is already 0 here, so flag 2 silences the message for activatable elements
    // without changing the answer.
    if (!(flags & 1) || ((flags & 2) && values::isActivatableElement(&node))) return Walk::on;
    StrStore text;
    appendElement(text, node.elementNameView()).appendChar(u' ');
    if (!attribute.empty()) text.appendText(u"(with the \"").appendUnicodeString(attribute).appendText(u"\" attribute) ");
    text.appendText(u"cannot be used here because ");
    // The nesting text replaces the general one when both the checked element and the descendant
    // are "a"; an "a" inside a "button" still gets the general text.
    if ((flags & 4) && anchor && equalsNoCase(outer, u"a")) {
      text.appendText(u"<a> elements cannot be nested in other <a> elements");
    } else {
      text.appendText(u"interactive content ");
      if (flags & 4) text.appendText(u"and the <a> element ");
      text.appendText(u"is not allowed in <").appendUnicodeString(outer).appendText(u"> elements");
      if (flags & 2) text.appendText(u" (with some exceptions like <a>, <button>, etc.)");
    }
    appendStartedInNote(text, checked);
    text.appendChar(u'.');
    addRuleMessage(in, text, &node, program_messages::storeError, -1);
    return Walk::on;
  });
  return result;
}

int32_t rubyParenthesisRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 8. An "rp" is accepted when the child directly before or after it is an "rt". In the
  // sequence rp, rt, rp both pass; in rp, rp, rt the first one fails. Other nodes in between, text
  // included, break the adjacency.
  int32_t result = 1;
  const uint64_t count = checked.childCount();
  for (uint64_t i = 0; i < count; ++i) {
    const KZNodeClass *child = checked.childAt(i);
    if (!isElementNamed(child, u"rp")) continue;
    // The index tests come first: i is unsigned, so i - 1 at the first child would wrap round to a
    // huge index.
    if ((i > 0 && isElementNamed(checked.childAt(i - 1), u"rt")) ||
        (i + 1 < count && isElementNamed(checked.childAt(i + 1), u"rt")))
      continue;
    if (!(flags & 1)) return 0;
    result = 0;
    StrStore text;
    appendMessageText(documentMessage(DocumentMessage::rubyPlacement).text, {child->elementNameView()}, text);
    addRuleMessage(in, text, child, program_messages::storeError, -1);
  }
  return result;
}

int32_t figureCaptionRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 9. Finds a figure made up of one table and one "figcaption" where the table has its
  // own "caption". Every early return of 1 means that the figure has another shape and the rule
  // does not apply.
  const KZNodeClass *table = nullptr;
  const KZNodeClass *caption = nullptr;
  for (uint64_t i = 0; i < checked.childCount(); ++i) {
    const KZNodeClass *child = checked.childAt(i);
    if (!child) continue;
    if (!child->isElement) {
      // Real text beside the table makes it a different kind of figure; blank text and comments
      // are passed over.
      if (isTextNode(*child) && child->hasTextContent(0)) return 1;
      continue;
    }
    // The null tests make a second "table" or "figcaption" fall through to the last branch, so
    // duplicates also end the check with 1.
    if (isElementNamed(child, u"table") && !table)
      table = child;
    else if (isElementNamed(child, u"figcaption") && !caption)
      caption = child;
    else
      return 1;
  }
  if (!table || !caption) return 1;
  const KZNodeClass *tableCaption = table->findChildElement(u"caption", false);
  if (!tableCaption) return 1;
  if (flags & 1) {
    const MessageEntry &entry = documentMessage(DocumentMessage::figureTableCaption);
    StrStore text;
    appendMessageText(entry.text, {tableCaption->elementNameView()}, text);
    addRuleMessage(in, text, tableCaption, program_messages::storeWarning, entry.id);
  }
  return 0;
}

int32_t headingInsideRule(const KZNodeClass &checked, int32_t flags) {
  // Rule type 14. Its answer has the opposite sense of the neighbouring rules: 1 means that a
  // heading was found, 0 that there is none. It adds no messages.
  int32_t result = 0;
  walkDescendants(checked, [&](const KZNodeClass &node) {
    const std::u16string_view name = node.elementNameView();
    // Skipping leaves out headings that belong to a nested article or section. For a checked
    // "section" holding just an "article" with an "h2", flag 1 gives 0 and no flags give 1.
    if (((flags & 1) && equalsNoCase(name, u"article")) || ((flags & 2) && equalsNoCase(name, u"section")))
      return Walk::skip;
    if (headingNames.has(name) || equalsNoCase(name, u"hgroup")) {
      result = 1;
      return Walk::stop;
    }
    return Walk::on;
  });
  return result;
}

int32_t mediaRule(InterpreterW &in, const KZNodeClass &checked, int32_t flags) {
  // Rule type 15. The walk goes on after a hit even without flag 1; result is never set back to 1,
  // so later nodes cannot undo the answer.
  int32_t result = 1;
  walkDescendants(checked, [&](const KZNodeClass &node) {
    if (!values::isMediaElementName(node.elementNameView())) return Walk::on;
    result = 0;
    if (!(flags & 1)) return Walk::on;
    StrStore text;
    appendMessageText(documentMessage(DocumentMessage::mediaDescendant).text,
                      {node.elementNameView(), checked.elementNameView()}, text);
    appendStartedInNote(text, checked);
    text.appendChar(u'.');
    addRuleMessage(in, text, &node, program_messages::storeError, -1);
    return Walk::on;
  });
  return result;
}

int32_t textOnlyRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &request) {
  const int32_t flags = request.flags;
  const std::u16string_view name = checked.elementNameView();
  // Rule type 100. The first element child ends the check with 0, so the flags 2, 4 and 8, which
  // deal with emptiness, matter when there are no element children.
  bool empty = true;
  for (uint64_t i = 0; i < checked.childCount(); ++i) {
    const KZNodeClass *child = checked.childAt(i);
    if (!child) continue;
    if (child->isElement) {
      if (!(flags & 1)) return 0;
      StrStore text;
      appendElement(text, child->elementNameView()).appendText(u" cannot be used here (in <");
      text.appendUnicodeString(name).appendText(u">) because ");
      if ((flags & 0x20) && request.hasExtra) {
        // The request is const, so the conversion to text works on a local value built from it.
        // The full stop is added here, which means that the reason text should come without one.
        VarStore reason(request.extra);
        text.appendStore(reason.convertToString()).appendChar(u'.');
      } else {
        text.appendText(u"only text content is allowed here.");
      }
      if (extendedInformation(in) && !(flags & 0x10))
        text.appendText(u" Remove the element or escape the '<' character with '&lt;' so that it's treated as text "
                        u"instead of an element.");
      addRuleMessage(in, text, child, program_messages::storeError, -1);
      return 0;
    }
    if (isTextNode(*child) && child->hasTextContent(2)) empty = false;
  }
  if (!(flags & (2 | 4 | 8))) return 1;
  if (!empty) return 1;
  // Flag 4 outranks flag 2: with both set an empty element gets the error and not the warning.
  // Both messages carry the number from the request's value.
  if (flags & 4) {
    StrStore text;
    appendMessageText(documentMessage(DocumentMessage::emptyNeedsText).text, {name}, text);
    addRuleMessage(in, text, &checked, program_messages::storeError, request.value);
  } else if (flags & 2) {
    StrStore text;
    appendMessageText(documentMessage(DocumentMessage::emptyElement).text, {name}, text);
    addRuleMessage(in, text, &checked, program_messages::storeWarning, request.value);
  }
  // Flag 8 makes emptiness visible to the caller. An empty element gives a warning and 1 with
  // flags 2, but a warning and -2 with flags 0xA; flags 8 alone give -2 without a message.
  return (flags & 8) ? -2 : 1;
}

bool isFixedRule(int32_t ruleType) { return (ruleType >= 2 && ruleType <= 15) || ruleType == 100 || ruleType == 101; }

} // namespace

// --- element classes ----------------------------------------------------------------------------------------------

bool isPhrasingContent(const KZNodeClass &node, const ValEngine *engine) {
  return document_frame::withId(document_ids::wrapPhrasingContent, [&] {
    if (!node.isElement) return isTextNode(node);
    const std::u16string_view name = node.elementNameView();
    if (phrasingNames.has(name)) {
      // These three names are decided by their condition alone and return at once, so an "area"
      // outside a "map" never reaches the custom element or older name tests.
      if (equalsNoCase(name, u"area")) return node.hasAncestor(u"map");
      if (equalsNoCase(name, u"meta")) return hasAttribute(node, u"itemprop");
      if (equalsNoCase(name, u"link")) return hasAttribute(node, u"itemprop") || hasAttribute(node, u"property");
      return true;
    }
    if (engine ? isCustomElement(node, engine) : markup::beginsNoCase(name, u"amp-")) return true;
    return olderPhrasingNames.has(name);
  });
}

bool isHeadingContent(const KZNodeClass &node, const ValEngine *engine) {
  if (!node.isElement) return false;
  const std::u16string_view name = node.elementNameView();
  if (headingNames.has(name)) return true;
  if (equalsNoCase(name, u"hgroup")) {
    // Direct children are examined here, so a heading wrapped in another element inside the
    // "hgroup" does not count.
    for (uint64_t i = 0; i < node.childCount(); ++i)
      if (const KZNodeClass *child = node.childAt(i); child && headingNames.has(child->elementNameView())) return true;
    return false;
  }
  // The name has to be tested first: isPhrasingContent alone would also accept ordinary phrasing
  // elements such as "span" as headings.
  return values::isValidCustomElementName(name) && isPhrasingContent(node, engine);
}

bool isInteractiveContent(const KZNodeClass &node, uint32_t options, std::u16string_view *attribute) {
  const char16_t *deciding = nullptr;
  const bool interactive =
      values::isInteractiveOrTabindexElement(&node, options & noTabindex, nullptr, attribute ? &deciding : nullptr);
  if (attribute) *attribute = deciding ? std::u16string_view(deciding) : std::u16string_view();
  return interactive;
}

bool isLabelable(const KZNodeClass &node) { return values::isLabelableElement(&node, 0); }

int32_t findTransparentContext(const KZNodeClass *node, const KZNodeClass **ancestor) {
  // How the value checkers read a node of the element tree.
  struct NodeAccess {
    // Nodes that are not elements report kind 0, which lets the shared classifier tell where the
    // climb leaves the elements.
    int kind(const KZNodeClass *n) const { return n->isElement ? values::elementNodeKind : 0; }
    const KZNodeClass *parent(const KZNodeClass *n) const { return n->parent; }
    std::u16string_view name(const KZNodeClass *n) const { return n->elementNameView(); }
  };
  return values::classifyContentParent(node, ancestor, values::contentParentPassTransparent, NodeAccess{});
}

// --- shared helpers -----------------------------------------------------------------------------------------------

void walkDescendants(const KZNodeClass &root, const std::function<Walk(const KZNodeClass &)> &visit) {
  std::vector<const KZNodeClass *> stack;
  auto push = [&stack](const KZNodeClass &node) {
    // Children are pushed last to first because the stack is popped from its end. For children A,
    // B, C the walk pops A, then pushes A's children above B, which gives document order without
    // recursion.
    for (uint64_t i = node.childCount(); i > 0; --i)
      if (const KZNodeClass *child = node.childAt(i - 1); child && child->isElement) stack.push_back(child);
  };
  push(root);
  while (!stack.empty()) {
    const KZNodeClass *node = stack.back();
    stack.pop_back();
    const Walk step = visit(*node);
    if (step == Walk::stop) return;
    // The test comes after visit, so "math" and "svg" elements are themselves seen by the rule and
    // just their contents are left out. A root of that name is still walked.
    if (step == Walk::skip || isElementNamed(node, u"math") || isElementNamed(node, u"svg")) continue;
    push(*node);
  }
}

bool isTextNode(const KZNodeClass &node) {
  // Comments and markup can share the text kinds, so the kind alone does not identify text; a node
  // with one of these flags is refused.
  constexpr uint32_t notText = KZNodeClass::comment | KZNodeClass::commentWithMarkup | KZNodeClass::markupText;
  return (node.kind == KZNodeClass::kindText || node.kind == KZNodeClass::kindTextLines) && !(node.flags & notText);
}

bool isIgnoredRegion(const KZNodeClass &node) { return node.isElement && node.elementNameView() == u"qnbignore"; }

int32_t addRuleMessage(InterpreterW &in, const StrStore &text, const KZNodeClass *node, uint32_t type, int32_t msgid,
                       int32_t flags) {
  Location where;
  if (node) node->getLocation(where);
  return program_messages::addMessage(in, flags, msgid, type, 0, text, &where);
}

bool extendedInformation(const InterpreterW &in) {
  return program_messages::settingsFlag(in, settings::outputFlags, settings::showExtendedInfo);
}

void appendStartedInNote(StrStore &out, const KZNodeClass &element) {
  Location where;
  element.getLocation(where);
  // Appends nothing when there is no usable line. Callers add the closing full stop afterwards, so
  // the sentence ends properly either way.
  if (!element.isElement || where.line < 1) return;
  appendMessageText(documentSentence(DocumentSentence::startedInLine),
                    {element.elementNameView(), NumberArg(where.line)}, out);
}

int32_t numberedWhenEnabled(const InterpreterW &in, int32_t msgid) {
  return in.engine ? in.engine->engineMessageId(msgid) : -1;
}

// --- the dispatcher -----------------------------------------------------------------------------------------------

int32_t checkSpecialContent(InterpreterW &in, TagContentsRequest &request) {
  return document_frame::withId(document_ids::wrapContentRule, [&]() -> int32_t {
    const int32_t ruleType = request.ruleType;
    // Tested before the node is looked up, so unknown rule types give -1 with or without a checked
    // element. It also guarantees that the default branch below is reached by 101 alone; a new
    // rule type needs both this range and a case.
    if (!isFixedRule(ruleType)) return -1;
    const KZNodeClass *checked =
        in.engine ? in.engine->getCurrentElementNode(ValEngine::currentNodeLastChild) : nullptr;
    // For rule type 14 a missing element means "no heading inside", so 0 fits its reversed sense.
    // For the others -1 stays distinct from the answers 0 and 1.
    if (!checked) return ruleType == 14 ? 0 : -1;
    const int32_t flags = request.flags;
    switch (ruleType) {
    case 2: return checked->hasHeaderCell(1) ? 1 : 0;
    case 3: return phrasingRule(in, *checked, flags);
    case 4: return emptyRule(in, *checked, flags);
    case 5: return sectioningRule(in, *checked, flags);
    case 6: return labelRule(in, *checked, request);
    case 7: return interactiveRule(in, *checked, flags);
    case 8: return rubyParenthesisRule(in, *checked, flags);
    case 9: return figureCaptionRule(in, *checked, flags);
    case 10: return tableChildrenRule(in, *checked);
    case 11: return buttonLabelRule(in, *checked);
    case 12: return pictureSourcesRule(in, *checked, request);
    case 13: return transparentContentRule(in, *checked, request);
    case 14: return headingInsideRule(*checked, flags);
    case 15: return mediaRule(in, *checked, flags);
    case 100: return textOnlyRule(in, *checked, request);
    default: return checked->hasTextContent(1) ? 1 : 0; // 101
    }
  });
}

int32_t runContentRule(InterpreterW &in, int32_t ruleType, int32_t flags, int32_t value) {
  // The remaining fields keep their defaults. Since hasExtra is false, rule type 100 uses its
  // standard reason here even when flag 0x20 is given.
  TagContentsRequest request;
  request.ruleType = ruleType;
  request.flags = flags;
  request.value = value;
  return checkSpecialContent(in, request);
}

} // namespace content_models
