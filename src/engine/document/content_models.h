#pragma once
// checkTagContents: what an element of the document contains. Rule type 1 checks a content model given as a list of
// allowed child names (builtins_content_models.cpp); rule types 2 to 15, 100 and 101 are fixed rules for particular
// elements, run by checkSpecialContent (content_rules.cpp; the label, table, button, picture and transparent-content
// rules in element_content_rules.cpp). The fixed rules look at the checked element: the last child of the current
// structure node, which is the element an end tag has just closed when an end-tag program asks.
//
// Cost: a fixed rule reads the checked element's children or its subtree, never the whole document. The content
// model check over the whole tree (rule type 1 without flag 0x8) keeps, per request and per run, how far it has come
// (ContentModelProgress): elements that are closed and already walked are not walked or reported again, so a call
// from every end tag of a large document stays linear in the document's size.
#include <cstdint>
#include <functional>
#include <string_view>

#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/document/tree_arguments.h"
#include "engine/rules/var_store.h"

class InterpreterW;
class KZNodeClass;
class KZProgramStore;
class ProgramToken;
class ValEngine;

namespace content_models {

// Flags of rule type 1.
enum ContentModelFlag : int32_t {
  report = 0x1,              // build and add messages
  atLeastOne = 0x2,          // at least one allowed child is required
  noNumberOnRejects = 0x4,   // messages about rejected children carry no message number
  lastChildOnly = 0x8,       // check only the last child of the current structure node, without descending
  withPrefix = 0x10,         // a message prefix argument follows the value
  firstMatch = 0x20,         // the first listed child ends the scan; its list index is the result
  inOrder = 0x40,            // the element children must be the listed ones, in list order, each once
  scriptSupporting = 0x80,   // "script" and "template" are allowed children
  nameParent = 0x100,        // explanations name the checked element's parent
  withCategory = 0x200,      // a category argument follows
  customElements = 0x400,    // custom elements are allowed when the custom-elements option is on
  firstChildAlternative = 0x800, // the second name is allowed only as the first element child
  phrasing = 0x1000,         // phrasing content is allowed
  noInteractive = 0x2000,    // with phrasing: interactive content does not count
  noDatalistObject = 0x4000, // with phrasing: "datalist" and "object" do not count
  inThisContext = 0x8000,    // explanations say " in this context"
};

// The arguments of one checkTagContents call.
struct TagContentsRequest {
  int32_t ruleType = 0;
  int32_t flags = 0;
  int32_t value = -1;      // rule type 1: the message number
  int32_t result = 0;      // rule type 1: the answer
  StrStore elementName;    // list entry 0, taken when the check starts
  StrStore prefix;         // put in front of every message (flag 0x10)
  StringArrayStore names;  // entry 0 the element name, then the allowed child names in the order given
  VarStore category;       // a category number or text (flag 0x200)
  bool hasCategory = false;
  VarStore extra;          // rule type 100 with flag 0x20: the reason text
  bool hasExtra = false;
  StrStore alternative;    // the first-child alternative (flag 0x800)
};

// How far the whole-tree content model checks of one run have come, by request (see the header comment).
struct ContentModelProgress;

// Rule type 1 on one node: examines node's children when it is an element of the request's name (without descending).
// Nothing without a node or a name list. The request's result is left as the answer.
void checkContentModel(InterpreterW &in, KZNodeClass *node, TagContentsRequest &request);
// Rule type 1 as checkTagContents runs it: the last child of the current node (flag 0x8) or the whole tree.
int32_t runContentModel(InterpreterW &in, TagContentsRequest &request);

// The fixed rules by rule type (2 to 15, 100, 101); -1 when the current node has no last child (0 for rule type
// 14) and for rule types without a rule.
int32_t checkSpecialContent(InterpreterW &in, TagContentsRequest &request);
// One fixed rule with a request of those three numbers and no other fields (the end-tag checks use it).
int32_t runContentRule(InterpreterW &in, int32_t ruleType, int32_t flags, int32_t value);

// --- element classes ----------------------------------------------------------------------------------------------

// Text and CDATA; the phrasing elements ("area" only inside "map", "meta" only with "itemprop", "link" only with
// "itemprop" or "property"); valid custom element names when the engine's custom-elements option is on (without an
// engine, names beginning with "amp-"); and the older phrasing names (acronym, big, font, tt, ...).
bool isPhrasingContent(const KZNodeClass &node, const ValEngine *engine);
// h1 to h6; hgroup holding a heading; custom elements as isPhrasingContent decides them.
bool isHeadingContent(const KZNodeClass &node, const ValEngine *engine);
// Options of isInteractiveContent.
enum : uint32_t { noTabindex = 2 };
// Interactive elements (a with href, audio and video with controls, img and object with usemap, input unless
// hidden, button, details, embed, iframe, keygen, label, select, textarea); unless noTabindex, any element with a
// tabindex. attribute, when given, receives the deciding attribute's name (empty when the name decides).
bool isInteractiveContent(const KZNodeClass &node, uint32_t options, std::u16string_view *attribute);
// button, input (unless hidden), keygen, meter, output, progress, select, textarea.
bool isLabelable(const KZNodeClass &node);
// Climbs from node over the transparent elements (a, canvas, del, ins, map, object, slot) and valid custom element
// names to the first other element (ancestor; null when the climb leaves the elements). 2 when that element allows
// only phrasing content, plus 8 when it also allows heading content (legend, summary); 0 otherwise.
int32_t findTransparentContext(const KZNodeClass *node, const KZNodeClass **ancestor);

// --- shared by the rule files ---------------------------------------------------------------------------------------

// Visits the elements below root in document order, not entering "math" or "svg" (root itself is not visited); the
// answer of visit goes on into the node's children (on), passes over them (skip) or ends the walk (stop).
enum class Walk { on, skip, stop };
void walkDescendants(const KZNodeClass &root, const std::function<Walk(const KZNodeClass &)> &visit);
// Whether node is an element of that name (ignoring case).
using tree_arguments::isElementNamed;
// Whether node is a text or CDATA node.
bool isTextNode(const KZNodeClass &node);
// Whether node is the "qnbignore" element that stands for an ignored region (exact name).
bool isIgnoredRegion(const KZNodeClass &node);
// Adds a message located at node (unknown without one) with request flag word flags; the sink's answer (0 stored).
int32_t addRuleMessage(InterpreterW &in, const StrStore &text, const KZNodeClass *node, uint32_t type, int32_t msgid,
                       int32_t flags = 1);
// Whether the extended-information option is on.
bool extendedInformation(const InterpreterW &in);
// Appends " (<E> was started in line N)" for an element whose name has a line.
void appendStartedInNote(StrStore &out, const KZNodeClass &element);
// The value's message number: msgid when global flag word 26000 has bit 0x2000, else -1.
int32_t numberedWhenEnabled(const InterpreterW &in, int32_t msgid);

// The rules of element_content_rules.cpp (checked: the checked element).
int32_t labelRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &request);
int32_t tableChildrenRule(InterpreterW &in, const KZNodeClass &checked);
int32_t buttonLabelRule(InterpreterW &in, const KZNodeClass &checked);
int32_t pictureSourcesRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &request);
int32_t transparentContentRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &request);

} // namespace content_models

namespace document_builtins {

// checkTagContents(rule type [, flags [, value [, prefix] [, category] [, names...]]]): see content_models.
bool checkTagContents(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_builtins
