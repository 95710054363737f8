// runProgram(1): where text may stand; (2), (29), (30), (35) and (36): which elements may hold which.
//
// The nested-block check (2) runs at end tags: it reads the block-level names below the closed element from the
// summaries of closed elements (checks_run.h), so a subtree is read once however many of its ancestors end later.
// The misnesting check (35) walks the whole tree once, keeping the open outer inline elements on a stack, and gives
// every (outer, inner) pair in the order of the outer elements.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/word_utils.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/checks/checks_run.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/content_models.h"
#include "engine/document/tree_arguments.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/element_predicates.h"

namespace checks {

namespace {

using View = std::u16string_view;

// One entry of the word lists below. sortedNames compares neighbouring entries by this member, and
// inList checks the exact spelling against it.
struct Name {
  View name;
};

// Evaluated at compile time by the assertions after the lists. The comparison is strict, so a name
// entered twice fails just as one out of order does.
constexpr bool sortedNames(const auto &list) {
  for (size_t i = 1; i < std::size(list); ++i)
    if (!(list[i - 1].name < list[i].name)) return false;
  return true;
}

// 57 names, sorted.
constexpr Name textContainers[] = {{u"a"}, {u"acronym"}, {u"address"}, {u"annotation"}, {u"b"}, {u"big"}, {u"button"}, {u"caption"}, {u"cbytes"}, {u"ci"}, {u"cite"}, {u"cn"}, {u"cs"}, {u"csymbol"}, {u"dd"}, {u"del"}, {u"div"}, {u"dt"}, {u"em"}, {u"fieldset"}, {u"h1"}, {u"h2"}, {u"h3"}, {u"h4"}, {u"h5"}, {u"h6"}, {u"i"}, {u"ins"}, {u"label"}, {u"legend"}, {u"li"}, {u"marquee"}, {u"mi"}, {u"mn"}, {u"mo"}, {u"ms"}, {u"mtext"}, {u"nav"}, {u"option"}, {u"p"}, {u"pre"}, {u"q"}, {u"s"}, {u"samp"}, {u"small"}, {u"span"}, {u"strong"}, {u"sub"}, {u"summary"}, {u"sup"}, {u"td"}, {u"textarea"}, {u"th"}, {u"time"}, {u"title"}, {u"u"}, {u"var"}};
// A new name must go in at its sorted place or the build stops. Order is by character code, so
// digits come before letters: h6 stands before header and hr.
static_assert(sortedNames(textContainers));

// 57 names, sorted.
constexpr Name phrasingNames[] = {{u"a"}, {u"abbr"}, {u"area"}, {u"audio"}, {u"b"}, {u"bdi"}, {u"bdo"}, {u"br"}, {u"button"}, {u"canvas"}, {u"cite"}, {u"code"}, {u"data"}, {u"datalist"}, {u"del"}, {u"dfn"}, {u"em"}, {u"embed"}, {u"i"}, {u"iframe"}, {u"img"}, {u"input"}, {u"ins"}, {u"kbd"}, {u"label"}, {u"link"}, {u"map"}, {u"mark"}, {u"math"}, {u"meta"}, {u"meter"}, {u"noscript"}, {u"object"}, {u"output"}, {u"picture"}, {u"progress"}, {u"q"}, {u"ruby"}, {u"s"}, {u"samp"}, {u"script"}, {u"select"}, {u"selectedcontent"}, {u"slot"}, {u"small"}, {u"span"}, {u"strong"}, {u"sub"}, {u"sup"}, {u"svg"}, {u"template"}, {u"textarea"}, {u"time"}, {u"u"}, {u"var"}, {u"video"}, {u"wbr"}};
static_assert(sortedNames(phrasingNames));

// 40 names, sorted.
constexpr Name inlineNames[] = {{u"a"}, {u"abbr"}, {u"acronym"}, {u"applet"}, {u"b"}, {u"basefont"}, {u"bdo"}, {u"big"}, {u"br"}, {u"button"}, {u"cite"}, {u"code"}, {u"del"}, {u"dfn"}, {u"em"}, {u"font"}, {u"i"}, {u"iframe"}, {u"img"}, {u"input"}, {u"ins"}, {u"kbd"}, {u"label"}, {u"map"}, {u"object"}, {u"q"}, {u"s"}, {u"samp"}, {u"script"}, {u"select"}, {u"small"}, {u"span"}, {u"strike"}, {u"strong"}, {u"sub"}, {u"sup"}, {u"textarea"}, {u"tt"}, {u"u"}, {u"var"}};
static_assert(sortedNames(inlineNames));

// 83 names, sorted.
constexpr Name flowNames[] = {{u"a"}, {u"abbr"}, {u"address"}, {u"area"}, {u"article"}, {u"aside"}, {u"audio"}, {u"b"}, {u"bdi"}, {u"bdo"}, {u"blockquote"}, {u"br"}, {u"button"}, {u"canvas"}, {u"cite"}, {u"code"}, {u"command"}, {u"datalist"}, {u"del"}, {u"details"}, {u"dfn"}, {u"dialog"}, {u"div"}, {u"dl"}, {u"em"}, {u"embed"}, {u"fieldset"}, {u"figure"}, {u"footer"}, {u"form"}, {u"h1"}, {u"h2"}, {u"h3"}, {u"h4"}, {u"h5"}, {u"h6"}, {u"header"}, {u"hgroup"}, {u"hr"}, {u"i"}, {u"iframe"}, {u"img"}, {u"input"}, {u"ins"}, {u"kbd"}, {u"keygen"}, {u"label"}, {u"map"}, {u"mark"}, {u"math"}, {u"menu"}, {u"meter"}, {u"nav"}, {u"noscript"}, {u"object"}, {u"ol"}, {u"output"}, {u"p"}, {u"picture"}, {u"pre"}, {u"progress"}, {u"q"}, {u"ruby"}, {u"s"}, {u"samp"}, {u"script"}, {u"section"}, {u"select"}, {u"small"}, {u"span"}, {u"strong"}, {u"style"}, {u"sub"}, {u"sup"}, {u"svg"}, {u"table"}, {u"textarea"}, {u"time"}, {u"u"}, {u"ul"}, {u"var"}, {u"video"}, {u"wbr"}};
static_assert(sortedNames(flowNames));

// The flow content that an address may not hold: heading and sectioning content, header, footer and address.
constexpr Name notInAddressNames[] = {{u"address"}, {u"article"}, {u"aside"}, {u"footer"}, {u"h1"}, {u"h2"}, {u"h3"}, {u"h4"}, {u"h5"}, {u"h6"}, {u"header"}, {u"hgroup"}, {u"nav"}, {u"section"}};
// checkInlineOnlyContent subtracts this list from flowNames, so an entry here forbids the element
// directly in an address although it is flow content.
static_assert(sortedNames(notInAddressNames));

// 24 names, sorted.
constexpr Name blockOnlyNames[] = {{u"address"}, {u"blockquote"}, {u"center"}, {u"dir"}, {u"div"}, {u"dl"}, {u"fieldset"}, {u"form"}, {u"h1"}, {u"h2"}, {u"h3"}, {u"h4"}, {u"h5"}, {u"h6"}, {u"hr"}, {u"isindex"}, {u"menu"}, {u"noframes"}, {u"noscript"}, {u"ol"}, {u"p"}, {u"pre"}, {u"table"}, {u"ul"}};
static_assert(sortedNames(blockOnlyNames));

// 37 names, sorted.
constexpr Name outerInlineNames[] = {{u"a"}, {u"abbr"}, {u"acronym"}, {u"b"}, {u"bdo"}, {u"big"}, {u"cite"}, {u"code"}, {u"dfn"}, {u"em"}, {u"font"}, {u"i"}, {u"kbd"}, {u"label"}, {u"legend"}, {u"mark"}, {u"meter"}, {u"output"}, {u"progress"}, {u"q"}, {u"rp"}, {u"rt"}, {u"ruby"}, {u"s"}, {u"samp"}, {u"select"}, {u"small"}, {u"span"}, {u"strike"}, {u"strong"}, {u"sub"}, {u"sup"}, {u"textarea"}, {u"time"}, {u"tt"}, {u"u"}, {u"var"}};
static_assert(sortedNames(outerInlineNames));

// 41 names, sorted.
constexpr Name innerBlockNames[] = {{u"address"}, {u"article"}, {u"aside"}, {u"blockquote"}, {u"center"}, {u"dd"}, {u"dir"}, {u"div"}, {u"dl"}, {u"dt"}, {u"fieldset"}, {u"footer"}, {u"form"}, {u"frameset"}, {u"h1"}, {u"h2"}, {u"h3"}, {u"h4"}, {u"h5"}, {u"h6"}, {u"header"}, {u"hgroup"}, {u"hr"}, {u"isindex"}, {u"li"}, {u"menu"}, {u"nav"}, {u"noframes"}, {u"noscript"}, {u"ol"}, {u"p"}, {u"pre"}, {u"section"}, {u"table"}, {u"tbody"}, {u"td"}, {u"tfoot"}, {u"th"}, {u"thead"}, {u"tr"}, {u"ul"}};
static_assert(sortedNames(innerBlockNames));

// 19 names, sorted.
constexpr Name emptyElementNames[] = {{u"area"}, {u"base"}, {u"basefont"}, {u"br"}, {u"col"}, {u"command"}, {u"embed"}, {u"frame"}, {u"hr"}, {u"img"}, {u"input"}, {u"isindex"}, {u"keygen"}, {u"link"}, {u"meta"}, {u"param"}, {u"source"}, {u"track"}, {u"wbr"}};
static_assert(sortedNames(emptyElementNames));

// Whether name is in list: ignoring case, or with exact set as written.
template <size_t N> bool inList(const Name (&list)[N], View name, bool exact = false) {
  const Name *end = list + N;
  // The lookup ignores case and gives the end of the list when nothing matches, so the end must be
  // ruled out before the entry is read.
  const Name *found = findFoldedName(list, end, name);
  // The lists are in lower case, so with exact set a name written SPAN is found and then rejected,
  // while span passes.
  return found != end && (!exact || found->name == name);
}

bool isForeign(const ValEngine &engine) { return markupRunOf(engine).tree.foreignDocument != 0; }
// Foreign documents are excluded even when the bit is set, so their text and children are not
// judged by the HTML5 rules.
bool isHtml5(const ValEngine &engine) { return (engine.docTypeFlags & 0x40000) && !isForeign(engine); }
bool isHtml5OrLater(const ValEngine &engine) {
  // One of the bits is enough: 0x940000 is made of 0x800000, 0x100000 and 0x40000. The last is the
  // bit of isHtml5, so a document that passes there passes here too.
  return !isForeign(engine) && (engine.docTypeFlags & (0x940000 | 0x400));
}
// All of the bits must be set, unlike the plain tests with & elsewhere: with 0x12, a document that
// has just 0x10 fails.
bool hasAll(const ValEngine &engine, uint32_t bits) { return (engine.docTypeFlags & bits) == bits; }

// The line of an element's start tag; -1 when unknown.
int64_t startLine(const KZNodeClass &element) {
  const int64_t line = element.nameEntryLocation().line;
  return line >= 0 ? line : -1;
}

// The result owns its text. Callers keep it in a local variable because the message arguments are
// views into it.
StrStore number(int64_t n) {
  StrStore text;
  text.appendInt64(n);
  return text;
}

// "a <name" or "an <name" (the texts add the closing bracket).
StrStore articleAndName(View name) {
  // A view need not end in a null character, and the article is chosen from a C string, so the
  // name is copied first.
  StrStore plain;
  plain.appendChars(name.data(), name.size());
  StrStore text(indefiniteArticle(plain.c_str()));
  text.appendText(u" <").appendStore(plain);
  return text;
}

StrStore docTypeName(InterpreterW &in) {
  StrStore name;
  document_values::getValueString(in, name, 15);
  return name;
}

// A message that goes straight to the message list, at the current text.
void reportDirect(InterpreterW &in, ChecksMessage message, const StrStore &text, int32_t id) {
  Location where;
  tree_arguments::currentTagPlace(in, where);
  deliverDirect(in, checksMessage(message).type, text, id, where);
}

// --- the range lists of text placement --------------------------------------------------------------------------------

constexpr const char16_t *smilRange[] = {u"smil", u"layout", u""};
// An empty string closes each range list, because the lists are passed as bare pointers without a
// length. A list without it would be read past its end.
constexpr const char16_t *wmlSections[] = {u"do", u"go", u"onevent", u"template", u""};
constexpr const char16_t *wmlSelectRange[] = {u"select", u"option", u""};
constexpr const char16_t *wmlTableRange[] = {u"table", u"td", u""};
constexpr const char16_t *wmlTextRange[] = {u"wml", u"p", u"pre", u""};
constexpr const char16_t *rubyRange[] = {u"ruby", u"rb", u"rp", u"rt", u""};
constexpr const char16_t *mathRange[] = {u"math", u"annotation", u"cbytes", u"ci", u"cn", u"cs", u"csymbol",
                                         u"mi", u"mn", u"mo", u"ms", u"mtext", u""};
// The container comes first in the list ranges, since webTextPlacement takes entry 0 as the name
// to put in its message.
constexpr const char16_t *ulRange[] = {u"ul", u"li", u""};
constexpr const char16_t *olRange[] = {u"ol", u"li", u""};
constexpr const char16_t *menuRange[] = {u"menu", u"li", u""};
constexpr const char16_t *dirRange[] = {u"dir", u"li", u""};
constexpr const char16_t *dlRange[] = {u"dl", u"dt", u"dd", u""};
constexpr const char16_t *tableRange[] = {u"table", u"td", u"th", u"caption", u""};
constexpr const char16_t *headRange[] = {u"head", u"title", u""};
constexpr const char16_t *documentRange[] = {u"html", u"body", u"head", u"noframes", u""};

// With reportRange the range check does the reporting itself. With silent the caller reads the
// result and sends its own message.
enum : uint32_t { reportRange = 1, silent = 0 };

// Kept at namespace level so that the lookup memo lasts from one call of documentKind to the next.
CheckVariable documentTypeVariable{u"documenttype"};

// The kind of document from "documenttype": 0 or 4 web, 1 SMIL, 2 none, 3 WML, 5 text inserter configuration;
// -1 when the variable is missing or its value is out of range.
int64_t documentKind(InterpreterW &in) {
  const ValueClass *value = in.variables.findCached(documentTypeVariable.name, documentTypeVariable.memo, false);
  if (!value) return -1;
  // A variable of another type, such as an array, counts as 0 and so as a web document, while a
  // missing variable gives -1 and no check at all.
  const int64_t kind = value->isString() || value->isInteger() || value->isFloat() ? value->toInt() : 0;
  // A value such as 6 or -3 becomes -1, for which checkTextPlacement has no case, so the text is
  // not judged.
  return kind >= 0 && kind <= 5 ? kind : -1;
}

// Whether text may stand directly in element whatever the document type: a text container or a phrasing element.
uint32_t holdsText(const KZNodeClass &element) {
  // The answer is remembered for each element by textHolders, so it may depend on the name alone.
  // A test of the document type here would be remembered as well and could go stale.
  const View name = element.elementNameView();
  return inList(textContainers, name) || inList(phrasingNames, name) ? 1 : 0;
}

// Tries the ranges one after another, and the first that applies ends the check. The order
// matters, as the strict and the general test at the end are meant for text that no special
// container claimed.
void webTextPlacement(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  const StructureStore *structure = engine.structure();
  const KZNodeClass *current = structure ? structure->currentNode : nullptr;
  // The current node can be the structure itself, which is the root and no element of the page.
  // Text there has no parent whose name could be tested or shown.
  const bool inElement = current && current->isElement && current != structure;
  // The quick way out: text in an element that may hold it needs none of the range checks below.
  if (inElement && checksRunOf(*in.engine).textHolders.of(structure, *current, holdsText)) return;
  if (!isHtml5(engine) && tag_location::checkRange(in, reportRange, rubyRange)) return;
  if (tag_location::checkRange(in, reportRange, mathRange)) return;
  struct ListRange {
    const char16_t *const *names;
    int32_t id;
  };
  // Each range has its own message number. The first two pass -1, while menu and dir have numbers
  // of their own.
  const ListRange lists[] = {{ulRange, -1},
                             {olRange, -1},
                             {menuRange, checks_ids::msgTextInMenu},
                             {dirRange, checks_ids::msgTextInDir}};
  for (const ListRange &list : lists) {
    // Both pointers come from the same array, so comparing addresses identifies the list. From
    // HTML5 on the menu range is left out.
    if (list.names == menuRange && isHtml5OrLater(engine)) continue;
    const int64_t result = tag_location::checkRange(in, silent, list.names);
    // 0 means that this range does not apply and the next is tried. A result of 1 is reported as
    // text directly in the list; another nonzero result ends the check silently.
    if (result == 0) continue;
    if (result == 1)
      reportDirect(in, ChecksMessage::textInListContainer,
                   entryText(ChecksMessage::textInListContainer, {articleAndName(list.names[0]).view()}), list.id);
    return;
  }
  for (const char16_t *const *range : {dlRange, tableRange, headRange})
    if (tag_location::checkRange(in, reportRange, range)) return;
  // 0x242 stands for 0x200, 0x40 and 0x2, and one of them is enough. These document types get the
  // strict message in place of the general range check at the end.
  if (engine.docTypeFlags & 0x242) {
    StrStore named;
    // Outside an element the name is empty, and the message goes out without the sentence that
    // names the container.
    const View name = inElement ? current->elementNameView() : View();
    if (!name.empty())
      named.appendText(u"Text cannot be directly contained in <").appendChars(name.data(), name.size()).appendText(
          u">. ");
    send(in, ChecksMessage::strictTextPlacement, entryText(ChecksMessage::strictTextPlacement, {named.view()}),
         nullptr);
    return;
  }
  tag_location::checkRange(in, reportRange, documentRange);
}

// --- misnested blocks ----------------------------------------------------------------------------------------------

// More (outer, inner) pairs than this are not gathered: the message list stops long before.
constexpr size_t maxMisnestedPairs = 100000;

// A block found inside an open inline element. The walk meets pairs in the order of the inner
// elements, so the outer one's order is stored for sorting. The pointers belong to the tree, not
// to the pair.
struct MisnestedPair {
  uint64_t outerOrder;
  const KZNodeClass *outer;
  const KZNodeClass *inner;
};

} // namespace

// runProgram(1).
void checkTextPlacement(InterpreterW &in) {
  // Kinds 0 and 4 share the web rules. Kind 2, and the -1 of an unknown type, fall to the default
  // and are not checked.
  switch (documentKind(in)) {
  case 0:
  case 4: webTextPlacement(in); return;
  case 1: tag_location::checkRange(in, reportRange, smilRange); return;
  case 3:
    // The narrower WML ranges come first, and the first nonzero result ends the check, so text in
    // a select or a table is not judged again by the general range.
    if (tag_location::checkTextInSection(in, 3, wmlSections)) return;
    if (tag_location::checkRange(in, reportRange, wmlSelectRange)) return;
    if (tag_location::checkRange(in, reportRange, wmlTableRange)) return;
    tag_location::checkRange(in, reportRange, wmlTextRange);
    return;
  case 5:
    reportDirect(in, ChecksMessage::textInConfigurationFile, entryText(ChecksMessage::textInConfigurationFile, {}),
                 -1);
    return;
  default: return;
  }
}

// runProgram(2).
void checkNestedBlockElements(InterpreterW &in) {
  // Program flag 56 turns this check on. The test comes first so that no subtree summary is asked
  // for in vain.
  if (!programFlagSet(in, 56)) return;
  const KZNodeClass *closed = markupRunOf(*in.engine).tree.lastClosedElement;
  if (!closed || !closed->isElement) return;
  // A set of bits, one for each block-level name found below the closed element. Zero means there
  // is nothing to report.
  const uint32_t names = blockNamesBelow(*in.engine, *closed);
  if (!names) return;
  const StrStore line = number(startLine(*closed));
  for (int i = 0; i < blockLevelNameCount; ++i) {
    // Bit i belongs to blockLevelNames[i], so each name is reported once however often it occurs:
    // three p and one div below give two messages. The set has 32 bits, so the name table may not
    // grow beyond that.
    const uint32_t bit = 1u << i;
    if (!(names & bit)) continue;
    const KZNodeClass *found = firstBlockBelow(*in.engine, *closed, bit);
    // If no element is found for the bit, the name from the table stands in, so the message still
    // has a name.
    const View foundName = found ? found->elementNameView() : View(blockLevelNames[i]);
    // Both variables are set before the message is sent. After the loop they keep the values of
    // the last name reported.
    setTextVariable(in, u"checktagusedtagname", foundName);
    setIntegerVariable(in, u"checktagusedopenlinenum", startLine(*closed));
    const View tag = currentTagName(in);
    send(in, ChecksMessage::blockInsideClosed, entryText(ChecksMessage::blockInsideClosed, {foundName, tag, line.view()}),
         nullptr, 0x101);
  }
}


// runProgram(29).
void checkInlineOnlyContent(InterpreterW &in) {
  // Judges the direct children of the element just closed, when the list is complete. Deeper
  // descendants are judged when their own parent ends.
  const KZNodeClass *parent = closedElement(in);
  if (!parent) return;
  const ValEngine &engine = *in.engine;
  const View parentName = parent->elementNameView();
  enum class Mode { inlineExact, inlineNoCase, html5, caption, address };
  Mode mode;
  // The order of these tests decides when several bits are set. Flags 0x92 satisfy both 0x12 and
  // 0x82 and get the comparison without case, unless the document is foreign, which skips that
  // branch. Flags 0x10 alone reach the last test, where just caption and address are judged.
  if (engine.docTypeFlags & 0x40) {
    mode = Mode::inlineExact;
  } else if (hasAll(engine, 0x12) && !isForeign(engine)) {
    mode = Mode::inlineNoCase;
  } else if (hasAll(engine, 0x82)) {
    mode = Mode::inlineExact;
  } else if (isHtml5OrLater(engine)) {
    mode = Mode::html5;
  } else if ((engine.docTypeFlags & 0x10) && !isForeign(engine)) {
    if (markup::equalsNoCase(parentName, u"caption"))
      mode = Mode::caption;
    else if (markup::equalsNoCase(parentName, u"address"))
      mode = Mode::address;
    else
      return;
  } else {
    return;
  }
  const bool inAddress = markup::equalsNoCase(parentName, u"address");
  // The texts of the messages are made for the first child reported: most elements have none.
  StrStore article, typeName;
  bool textsMade = false;
  // The flag makes repeated calls cheap, so each reporting branch can call this before using the
  // texts. The document type's name is left out for HTML5, whose messages do not mention it.
  const auto makeTexts = [&] {
    if (textsMade) return;
    textsMade = true;
    article = articleAndName(parentName);
    if (mode != Mode::html5) typeName = docTypeName(in);
  };
  for (uint64_t i = 0; i < parent->childCount(); ++i) {
    const KZNodeClass *child = parent->childAt(i);
    // Text, comments and other nodes that are no elements are passed over.
    if (!child || !child->isElement) continue;
    const View name = child->elementNameView();
    StrStore text;
    int32_t id = checks_ids::msgNotInlineContent;
    ChecksMessage message = ChecksMessage::notInlineInDocType;
    if (mode == Mode::html5) {
      // Only the known elements of flow content are judged: an element the document's vocabulary does not know
      // gets its own message (or, inside a server control, none), a custom element is phrasing content, and a
      // prefixed name belongs to another vocabulary, which the namespace checks judge.
      if (inList(phrasingNames, name) || !(inList(flowNames, name) || inList(innerBlockNames, name))) continue;
      // An address accepts most flow content: a p or div in it passes here, while h2 is in the
      // forbidden list and is reported. An li is no flow content and is reported too.
      if (inAddress && inList(flowNames, name) && !inList(notInAddressNames, name)) continue;
      message = inAddress ? ChecksMessage::notPhrasingInAddress : ChecksMessage::notPhrasing;
      makeTexts();
      text = entryText(message, {name, article.view()});
    } else {
      // The exact mode follows the case rules of XHTML: a child written SPAN is reported there and
      // accepted in the other modes.
      if (inList(inlineNames, name, mode == Mode::inlineExact)) continue;
      makeTexts();
      text = entryText(message, {typeName.view(), name, article.view()});
      // Address and caption get an extra sentence and their own message number in place of the
      // general one.
      if (inAddress) {
        appendSentence(text, ChecksSentence::inlineOnlyTail, {parentName});
        id = checks_ids::msgNotInlineInAddress;
      } else if (mode == Mode::caption) {
        appendSentence(text, ChecksSentence::captionInlineOnlyTail, {parentName});
        id = checks_ids::msgNotInlineInCaption;
      }
    }
    // The message points at the offending child, not at the end tag during which the check runs.
    const Location where = placeOf(child);
    send(in, message, text, &where, 1, id);
  }
}

// runProgram(30).
void checkBlockOnlyContent(InterpreterW &in) {
  const KZNodeClass *parent = closedElement(in);
  if (!parent) return;
  const ValEngine &engine = *in.engine;
  // This check knows just three groups of document types, and others leave through the return
  // below. Two of them compare names exactly, the third ignores case.
  const bool xhtml11 = engine.docTypeFlags & 0x40;
  bool exact;
  if (xhtml11)
    exact = true;
  else if (hasAll(engine, 0x12) && !isForeign(engine))
    exact = false;
  else if (hasAll(engine, 0x82))
    exact = true;
  else
    return;
  const View parentName = parent->elementNameView();
  const bool isMap = markup::equalsNoCase(parentName, u"map");
  const bool isNoscript = markup::equalsNoCase(parentName, u"noscript");
  const bool isBody = markup::equalsNoCase(parentName, u"body");
  const bool isForm = markup::equalsNoCase(parentName, u"form");
  // Children allowed beside the block elements, depending on the parent. A parent without a case
  // here gets no additions.
  const auto extraAllowed = [&](View name) {
    const auto is = [&](const char16_t *wanted) { return exact ? name == View(wanted) : markup::equalsNoCase(name, wanted); };
    if (isNoscript) return is(u"del") || is(u"ins") || is(u"script");
    if (isMap) return is(u"area");
    if (isBody) return is(u"script") || is(u"ins") || is(u"del");
    if (isForm) return is(u"script");
    return false;
  };
  const StrStore article = articleAndName(parentName);
  // Made before the loop because the message about a missing block child, after the loop, needs it
  // too.
  const StrStore typeName = docTypeName(in);
  const int32_t childId = isMap        ? checks_ids::msgNotBlockInMap
                          : isNoscript ? checks_ids::msgNotBlockInNoscript
                                       : content_models::numberedWhenEnabled(in, checks_ids::msgNotBlockNumbered);
  bool blockChild = false;
  for (uint64_t i = 0; i < parent->childCount(); ++i) {
    const KZNodeClass *child = parent->childAt(i);
    if (!child || !child->isElement) continue;
    const View name = child->elementNameView();
    if (inList(blockOnlyNames, name, exact) || extraAllowed(name)) {
      // The additional elements count as well: a body that holds nothing but a script has its
      // required child, and the final message is not sent.
      blockChild = true;
      continue;
    }
    if (xhtml11) {
      StrStore plain;
      plain.appendChars(name.data(), name.size());
      // In XHTML 1.1 a name that is no element of that language is not reported here. It does not
      // count as a block child either.
      if (!values::isXhtml11ElementName(plain)) continue;
    }
    StrStore text = entryText(ChecksMessage::notBlockInDocType, {typeName.view(), name, article.view()});
    const View extra = isMap ? View(u" or the <area> element")
                       : isNoscript ? View(u" or the <del>, <ins>, or <script> elements")
                                    : View();
    appendSentence(text, ChecksSentence::blockOnlyTail, {parentName, extra});
    const Location where = placeOf(child);
    send(in, ChecksMessage::notBlockInDocType, text, &where, 1, childId);
  }
  // Rejected children do not count. A body with just a span gets one message for the span and
  // another for the missing block child, and an empty element gets the second alone.
  if (blockChild) return;
  const int32_t id = isMap ? checks_ids::msgNoBlockInMap : isNoscript ? checks_ids::msgNoBlockInNoscript : 0;
  // There may be no child to point at, so this message is placed at the parent.
  const Location where = placeOf(parent);
  send(in, ChecksMessage::noBlockChild,
       entryText(ChecksMessage::noBlockChild,
                 {typeName.view(), parentName, isMap ? View(u" or one <area> element") : View()}),
       &where, 1, id);
}

namespace {

// What an element is to the misnesting check (35), by its name alone: bits of these.
constexpr uint32_t foreignRootRole = 1; // math or svg: the walk does not enter it
// These are separate bits because roles combine: an a element gets 4 and 8, together 12.
constexpr uint32_t innerBlockRole = 2;  // innerBlockNames
constexpr uint32_t outerInlineRole = 4; // outerInlineNames
constexpr uint32_t linkRole = 8;        // a

// The result is remembered per element in nestingRoles, so it must not depend on settings or
// document type. Such conditions are applied by the caller, as with skipLinks.
uint32_t nestingRoleOf(const KZNodeClass &element) {
  // A foreign root gets this role alone, since the walk jumps over its whole subtree and needs no
  // other.
  if (isForeignSubtreeRoot(element)) return foreignRootRole;
  const View name = element.elementNameView();
  return (inList(innerBlockNames, name) ? innerBlockRole : 0) | (inList(outerInlineNames, name) ? outerInlineRole : 0) |
         (markup::equalsNoCase(name, u"a") ? linkRole : 0);
}

} // namespace

// Gives code outside this file access to the list, whose lookup is local here.
bool isInnerBlockName(View name) { return inList(innerBlockNames, name); }

// runProgram(35).
void checkMisnestedBlocks(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  // With a message limit already reached the results could not be shown, so the tree is not
  // walked.
  if (const MsgStore *store = engine.messages(); store && (store->warningLimitReached || store->errorLimitReached))
    return;
  // Flag 28 covers the inline elements in general and flag 30 font. One of them is enough to start
  // the walk, and the pairs of the other kind are dropped before reporting.
  if (!programFlagSet(in, 28) && !programFlagSet(in, 30)) return;
  const StructureStore *root = engine.structure();
  if (!root) return;
  // From HTML5 on, or when run flag 0x1 is off, a link may hold blocks and is not treated as an
  // outer element.
  const bool skipLinks = isHtml5OrLater(engine) || !(engine.runFlags & 0x1);
  // The elements in document order; the open outer elements, with their order and the end of their subtrees.
  struct Outer {
    uint64_t order;
    const KZNodeClass *element;
    // The index of the first element after the subtree, counted in the flat list of elements.
    size_t end;
  };
  std::vector<Outer> outers;
  std::vector<MisnestedPair> pairs;
  ChecksRun &run = runWithSummaries(engine, root);
  auto &roles = run.nestingRoles;
  // The tree as a flat list in document order. Each entry knows where its subtree ends, so a
  // subtree is skipped by setting the index, without recursion.
  const std::vector<DocumentElements::Entry> &elements = run.documentElements.of(*root);
  uint64_t order = 0;
  // The header has no increment because each path through the body moves i itself, by one or to
  // the end of a subtree. The pair limit is tested between elements, so the last one may go
  // slightly over it.
  for (size_t i = 0; i < elements.size() && pairs.size() < maxMisnestedPairs;) {
    // Outer elements that have ended are removed before new pairs are made. A span at index 3
    // whose subtree ends at 6 is open for 4 and 5 and is popped when i reaches 6.
    const DocumentElements::Entry entry = elements[i];
    while (!outers.empty() && i >= outers.back().end) outers.pop_back();
    const KZNodeClass *child = entry.element;
    const uint32_t role = roles.of(root, *child, nestingRoleOf);
    if (role & foreignRootRole) {
      i = entry.subtreeEnd;
      continue;
    }
    // A block is paired with all open outer elements, not just the nearest: a div in a span in a b
    // gives two pairs. This comes before the skip below, which concerns what lies under the block
    // and not the block itself.
    if (role & innerBlockRole)
      for (const Outer &open : outers) pairs.push_back({open.order, open.element, child});
    // A skipped link is merely not put on the stack. Its contents are still visited, so a block in
    // a link in a span is paired with the span.
    const bool outer = (role & outerInlineRole) && !(skipLinks && (role & linkRole));
    // No pair lies below an element without children or one whose kept summary has no inner block below it (the
    // check of elements that normally hold text leaves one for each of those): the walk passes over it.
    const uint64_t count = child->childCount();
    // A null summary means that nothing is known about the subtree, so it has to be walked. Just a
    // summary that denies inner blocks allows the jump.
    const ElementSummary *kept = count ? keptSummary(run, *child) : nullptr;
    if (count == 0 || (kept && !kept->innerBlockBelow)) {
      i = entry.subtreeEnd;
      continue;
    }
    // The order number rises with each element put on the stack, so it follows the document order
    // of the outer elements.
    if (outer) outers.push_back({order++, child, entry.subtreeEnd});
    ++i;
  }
  // For two blocks in a span in a b the walk yields b-1, span-1, b-2, span-2, and sorting makes it
  // b-1, b-2, span-1, span-2. The sort must be stable to keep the blocks of one outer element in
  // document order.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const MisnestedPair &a, const MisnestedPair &b) { return a.outerOrder < b.outerOrder; });
  // Passed to send explicitly: the document type decides between error and warning here, bit 0x2
  // making it an error.
  const uint32_t type = engine.docTypeFlags & 0x2 ? program_messages::storeError : program_messages::storeWarning;
  for (const MisnestedPair &pair : pairs) {
    const View outerName = pair.outer->elementNameView();
    const bool font = markup::equalsNoCase(outerName, u"font");
    // The walk collects both kinds together, so the flag of each pair's own kind is tested here.
    if (!programFlagSet(in, font ? 30 : 28)) continue;
    const ChecksMessage message = font ? ChecksMessage::blockInFont : ChecksMessage::blockInInline;
    const int32_t id = font ? checks_ids::msgBlockInFont
                            : content_models::numberedWhenEnabled(in, checks_ids::msgBlockInInlineNumbered);
    // The text gives the line where the outer element starts, while the message itself is placed
    // at the inner block.
    const StrStore line = number(startLine(*pair.outer));
    const Location where = placeOf(pair.inner);
    send(in, message, entryText(message, {pair.inner->elementNameView(), outerName, line.view()}), &where, 0x10d, id,
         type);
  }
}

// runProgram(36).
void checkEmptyElementEndTag(InterpreterW &in) {
  // Runs at an end tag. XML documents first go through a content rule, whatever the flags, and
  // then the name is compared with the list of empty elements.
  ValEngine &engine = *in.engine;
  if (engine.xmlDocument) content_models::runContentRule(in, 4, 1, -1);
  // One of the bits 0x400, 0x100 and 0x20 is enough to go on. Other document types end here.
  if (!(engine.docTypeFlags & 0x520)) return;
  const View name = currentTagName(in);
  // The comparison is exact, so an end tag written in capitals, such as BR, is not reported by
  // this check.
  if (!inList(emptyElementNames, name, true)) return;
  const ChecksMessage message =
      engine.xmlDocument ? ChecksMessage::emptyElementEndTagXml : ChecksMessage::emptyElementEndTagHtml;
  send(in, message, entryText(message, {name}), nullptr);
}

} // namespace checks
