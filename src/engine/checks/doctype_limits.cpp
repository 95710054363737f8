// Elements and attributes that the document's type does not allow: strict DOCTYPEs ([77] runProgram 8, [84] 16),
// the element lists of XHTML Basic, XHTML 1.1 and strict HTML 4 and XHTML 1.0 (512), body content outside
// containers in strict XHTML (0x20000), the attributes strict document types do not allow (1024) and the name
// attribute that XHTML 1.0 deprecates (0x10000).
#include <cstdint>
#include <string>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_lists.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/doctype_checks.h"
#include "engine/checks/doctype_tables.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/presentational_advice.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"

namespace checks {

using namespace doctype_checks;
using doctype_tables::ElementList;
using markup::equalsNoCase;
namespace pm = program_messages;

namespace {

// Reports elements and attributes that do not fit the document's type. A check first narrows by
// docTypeFlags, program flags or program type, then looks at the current tag, and last builds a
// text and hands it to pm::addMessage with the place of the element or attribute name. The
// table-driven checks also keep named counters in the interpreter, so that a repeated tag is
// reported once; the counter must be touched only after the other tests have passed. The two
// strict DOCTYPE checks return a status, the others return nothing.
constexpr int32_t categoryXhtmlBasicCompat = 7;
constexpr int32_t categoryXhtml11Compat = 8;
constexpr int32_t categoryHtml40Compat = 13;
constexpr int32_t categoryXhtml10Compat = 14;
constexpr int32_t categoryDeprecated = 15;

// The full stop after the declaration ends the sentence of the [77] and [84] messages, which put
// this text last before value text 7.
constexpr const char16_t *transitionalDoctype =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">.";

// The place of the current tag's element name, or null when it has none.
const Location *elementNameLocation(const InterpreterW &in, Location &where) {
  // The result points into the caller's where, so that variable has to live until the message has
  // been added.
  const TagDisArray &parts = tagParts(in);
  if (!parts.part0) return nullptr;
  where = nameLocation(*parts.part0);
  return &where;
}

// A once-per-element marker: true the first time for name + suffix (the marker is then made).
bool markFirstTime(InterpreterW &in, std::u16string_view name, std::u16string_view suffix) {
  // The counter rises on every call, also when the answer is false. Call this after the tests that
  // decide whether a message applies, or a tag that needs no message would use up the one report.
  // A caller that drops its message afterwards has to remove the counter again, as
  // checkAttributesAllowedByDocType does.
  return incrementNamedCounter(in, u"", name, suffix) == 1;
}

// The advice on an element that a document type does not allow (basic: the XHTML Basic branch).
void describeElementAlternative(InterpreterW &in, std::u16string_view element, StrStore &advice, bool basic) {
  constexpr const char16_t *useStyleSheets = u"Style sheets should be used instead of this element.";
  // Replaces whatever advice held, and the single space keeps the advice apart from the sentence
  // it is later appended to.
  advice.setString(u" ");
  // Names are compared without regard to case. The style and script branches need basic, so under
  // the other document types these two elements get just the general note below.
  auto is = [&](const char16_t *name) { return equalsNoCase(element, name); };
  if (is(u"b"))
    advice.appendText(useStyleSheets).appendText(u" Consider the CSS \"font-weight: bold\" instead.");
  else if (is(u"big"))
    advice.appendText(useStyleSheets).appendText(u" Consider the CSS \"font-size: larger\" instead.");
  else if (is(u"small"))
    advice.appendText(useStyleSheets).appendText(u" Consider the CSS \"font-size: smaller\" instead.");
  else if (is(u"i"))
    advice.appendText(useStyleSheets).appendText(u" Consider the CSS \"font-style: italic\" instead.");
  else if (basic && is(u"style"))
    advice.appendText(u"Use external style sheets instead. Use the <link> element to include them.");
  else if (basic && is(u"script"))
    advice.appendText(u"Usually small devices have limited memory and CPU power so execution of scripts may not be "
                      u"supported. An XHTML Basic document should be usable even if scripts are not executed.");
  else if (is(u"font") || is(u"center") || is(u"s") || is(u"strike") || is(u"u") || is(u"basefont"))
    advice.appendText(useStyleSheets);
  else if (is(u"applet"))
    advice.appendText(u"Consider using the <embed> or <object> element instead.");
  else if (is(u"dir") || is(u"menu"))
    advice.appendText(u"Consider using the <ul> (unordered list) element instead.");
  else if (is(u"isindex"))
    advice.appendText(u"Consider using the <input> element instead.");
  // Added for every element, so one without a branch above, such as iframe, still gets some
  // advice.
  advice.appendWord(u"Note that you may want to consider using a different DOCTYPE declaration that is more lenient and "
                    u"allows more elements, such as an HTML5 or HTML 4.01 transitional DOCTYPE. For example, you may want "
                    u"to use the HTML5 DOCTYPE: <!DOCTYPE html>.");
  appendValueString(in, advice, 7);
}

// An empty store counts as blank, because the loop then finds no character to reject. Only these
// five ASCII characters are skipped; a no-break space makes the text non-blank.
bool blank(const StrStore &text) {
  for (char16_t c : text.view())
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') return false;
  return true;
}

} // namespace

int32_t checkStrictDoctypeElement(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.checkProgramType(programStartTag, u"runProgram(8)")) return -1;
  const uint32_t flags = in.engine->docTypeFlags;
  if (!(flags & doctype::strict) || !programFlagSet(in, 77)) return 0;
  if (!(flags & (doctype::html40 | doctype::xhtml))) return 1;
  const char16_t *tag = in.getTagNameText();
  if (!tag) return -1;
  StrStore text(u"[77] You've used the <");
  text.appendText(tag).appendText(
      u"> element. This element cannot be used because this document uses a strict DOCTYPE that doesn't allow this "
      u"element. Consider eliminating this element and using CSS instead (if appropriate) or using a different "
      u"DOCTYPE declaration that allows this element, such as a transitional instead of a strict DOCTYPE. For "
      u"example, you may want to use the HTML 4.01 transitional DOCTYPE: ");
  text.appendText(transitionalDoctype);
  appendValueString(in, text, 7);
  Location where;
  pm::addMessage(in, pm::deliver, 2002071600, pm::storeWarning, 0, text, elementNameLocation(in, where));
  return 2;
}

// The branches are tried in the order XHTML Basic, XHTML 1.1, strict HTML 4, strict XHTML 1.0, and
// the first whose type bits match decides alone: if its program flag is off, the later ones are
// not tried. The lists work in two ways. The Basic and 1.1 lists name allowed elements, so a hit
// ends the check, while strictDisallowed names forbidden ones, so a miss ends it.
void checkElementAllowedByDocType(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const uint32_t flags = engine.docTypeFlags;
  // Leaves for HTML5 and unclassified documents, but a foreign document goes on even with those
  // bits set; of the branches below, only the strict HTML 4 one shuts it out again.
  if (!foreign(engine) && (flags & (doctype::notYetClassified | doctype::html5Mask))) return;
  const char16_t *tagText = in.getTagNameText();
  if (!tagText) return;
  const std::u16string_view tag(tagText);
  StrStore text;
  StrStore advice;
  int32_t msgid = -1;
  int32_t category = 0;
  if (flags & doctype::xhtmlBasic) {
    if (!programFlagSet(in, 101)) return;
    ElementList list;
    if (flags & doctype::xhtmlBasic10)
      list = ElementList::xhtmlBasic10;
    else if (flags & doctype::xhtmlBasic11)
      list = ElementList::xhtmlBasic11;
    else
      return;
    if (doctype_tables::elementListHolds(list, tag)) return;
    describeElementAlternative(in, tag, advice, true);
    // Comes after the list test, so only an element to be reported is counted. Used three times,
    // such an element counts 1, 2 and 3 and is reported at the first use. The suffix differs by
    // branch, which keeps the counters of the document types apart.
    if (!markFirstTime(in, tag, u"xhtmlbasicnotallowedmsgdisplayed")) return;
    text.setString(u"[101] The <");
    text.appendText(tagText).appendText(u"> element should not be used in ");
    appendValueString(in, text, 15);
    text.appendText(u" document.").appendStore(advice);
    msgid = 2002071606;
    category = categoryXhtmlBasicCompat;
  } else if (flags & doctype::xhtml11) {
    if (!programFlagSet(in, 74) || doctype_tables::elementListHolds(ElementList::xhtml11, tag)) return;
    describeElementAlternative(in, tag, advice, false);
    if (!markFirstTime(in, tag, u"xhtml11notallowedmsgdisplayed")) return;
    text.setString(u"[74] The <");
    text.appendText(tagText).appendText(u"> element should not be used in an XHTML 1.1 document.").appendStore(advice);
    msgid = 2002071607;
    category = categoryXhtml11Compat;
  } else if ((flags & (doctype::strict | doctype::html40)) == (doctype::strict | doctype::html40) && !foreign(engine)) {
    if (!programFlagSet(in, 76) || !doctype_tables::elementListHolds(ElementList::strictDisallowed, tag)) return;
    describeElementAlternative(in, tag, advice, false);
    if (!markFirstTime(in, tag, u"html4strictnotallowedmsgdisplayed")) return;
    text.setString(u"[76] The <");
    text.appendText(tagText).appendText(u"> element should not be used in a strict HTML 4.0/4.01 document.");
    if (!blank(advice)) text.appendStore(advice);
    msgid = 2002071608;
    category = categoryHtml40Compat;
  } else if ((flags & (doctype::strict | doctype::xhtml10)) == (doctype::strict | doctype::xhtml10)) {
    if (!programFlagSet(in, 83) || !doctype_tables::elementListHolds(ElementList::strictDisallowed, tag)) return;
    describeElementAlternative(in, tag, advice, false);
    if (!markFirstTime(in, tag, u"xhtml10strictnotallowedmsgdisplayed")) return;
    text.setString(u"[83] The <");
    text.appendText(tagText).appendText(u"> element should not be used in a strict XHTML 1.0 document.")
        .appendStore(advice);
    // Only iframe has a message number of its own in this branch; other elements are sent with -1
    // and are told apart by category and text.
    msgid = equalsNoCase(tag, u"iframe") ? 2007092000 : -1;
    category = categoryXhtml10Compat;
  } else {
    return;
  }
  // Reached only when a branch has filled the text and made its marker; every other path has
  // returned by now.
  Location where;
  pm::addMessage(in, pm::deliver, msgid, pm::storeError, category, text, elementNameLocation(in, where));
}

// Reports the current tag when its nearest enclosing element is body. The tag's own name is not
// examined, so a block element such as <p> would be reported too; choosing the tags is up to the
// caller. No program flag or marker limits it, so every call that finds body adds a message.
void checkBodyChildInStrictXhtml(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const uint32_t flags = engine.docTypeFlags;
  const bool strictXhtml10 = (flags & (doctype::strict | doctype::xhtml10)) == (doctype::strict | doctype::xhtml10);
  if (!strictXhtml10 && !(flags & (doctype::xhtml11 | doctype::xhtmlBasic))) return;
  const StructureStore *structure = engine.structure();
  const KZNodeClass *node = structure ? structure->currentNode : nullptr;
  // When the current node is also the last one stored, the walk starts at its parent, so that node
  // is not taken for its own container. The loop after it skips nodes that are not elements. In
  // <body><b> the walk ends at body and reports; in <body><p><b> it ends at p and returns.
  if (node && node == structure->lastNode) node = node->parent;
  while (node && !node->isElement) node = node->parent;
  // A null node means that there is no structure or no enclosing element, and then nothing is
  // reported. The comparison is exact and matches the lower-case name only.
  if (!node || node->elementNameView() != u"body") return;
  const char16_t *tag = in.getTagNameText();
  if (!tag) return;
  StrStore text(u"The <");
  text.appendText(tag).appendText(u"> element is not valid here. In ");
  appendValueString(in, text, 15);
  text.appendText(u" document, the <").appendText(tag).appendText(
      u"> element must be contained in an appropriate container, like a block or inline element.");
  if (extendedInformation(engine))
    text.appendWord(u"Examples of block elements are <p>, <h1>, <h2>, <div>, <ol>, <ul>, and <table>. Examples of inline "
                    u"elements are <a>, <b>, <i>, <strong>, <em>, and <span>.");
  Location where;
  pm::addMessage(in, pm::deliver, -1, pm::storeError, 0, text, elementNameLocation(in, where));
}

// Uses the same status values as checkStrictDoctypeElement, with program flag 84, except that a
// missing tag name gives 1 here and not -1.
int32_t checkStrictDoctypeAttribute(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.checkProgramType(programAttribute, u"runProgram(16)")) return -1;
  ValEngine &engine = *in.engine;
  const uint32_t flags = engine.docTypeFlags;
  if (!(flags & doctype::strict) || !programFlagSet(in, 84)) return 0;
  // Part 0 of a tag is its element name and attributes start at 1, so a tagPosition below 1 means
  // that no attribute is current.
  if (!(flags & (doctype::html40 | doctype::xhtml)) || engine.tagPosition < 1) return 1;
  const TagDis *attribute = tagParts(in).part(engine.tagPosition);
  const char16_t *tag = in.getTagNameText();
  if (!attribute || !tag) return 1;
  StrStore text(u"[84] You've used the \"");
  text.appendStore(attribute->name).appendText(u"\" attribute. This attribute cannot be used with the <").appendText(tag)
      .appendText(u"> element because this document uses a strict DOCTYPE that doesn't allow this attribute. Consider "
                  u"eliminating this element and using CSS instead (if appropriate) or using a different DOCTYPE "
                  u"declaration that allows this attribute, such as a transitional instead of a strict DOCTYPE. For "
                  u"example, you may want to use the HTML 4.01 transitional DOCTYPE: ")
      .appendText(transitionalDoctype);
  appendValueString(in, text, 7);
  // Points at the attribute's name, where the element checks point at the element's.
  const Location where = nameLocation(*attribute);
  pm::addMessage(in, pm::deliver, 2002071601, pm::storeWarning, 0, text, &where);
  return 2;
}

// Picks the document type, finds the tag's row of disallowed attributes and reports once per tag
// name and document type if the tag has at least one of them. Advice and message number are
// settled before the text is built, because the message filter can still cancel the report.
void checkAttributesAllowedByDocType(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const uint32_t flags = engine.docTypeFlags;
  // Index into row->modes and into all the arrays below, whose entries must stay in this order: 0
  // XHTML 1.1, 1 strict HTML 4, 2 strict XHTML 1.0. The program flag is part of each condition,
  // so, unlike in checkElementAllowedByDocType, a flag that is off lets the next type be tried.
  int mode;
  if ((flags & doctype::xhtml11) && programFlagSet(in, 80))
    mode = 0;
  else if ((flags & (doctype::strict | doctype::html40)) == (doctype::strict | doctype::html40) && !foreign(engine) &&
           programFlagSet(in, 81))
    mode = 1;
  else if ((flags & (doctype::strict | doctype::xhtml10)) == (doctype::strict | doctype::xhtml10) &&
           programFlagSet(in, 82))
    mode = 2;
  else
    return;
  const char16_t *tagText = in.getTagNameText();
  if (!tagText) return;
  const std::u16string_view tag(tagText);
  const doctype_tables::StrictAttributeRow *row = doctype_tables::strictAttributeRow(tag);
  if (!row) return;
  const doctype_tables::NameList &list = row->modes[mode];
  // A row can exist for the tag and still have nothing disallowed under this document type.
  if (list.count == 0) return;
  const TagDisArray &parts = tagParts(in);
  // Finds the first listed attribute in the order of the tag. It decides whether to report and
  // where the message points, but the text names the whole list, including attributes that the tag
  // does not have.
  const int64_t n = firstAttribute(parts, [&](std::u16string_view name) { return list.holds(name); });
  if (n < 1) return;

  StrStore advice;
  // Holds the names of the list and is passed on only in the adviceCss case.
  StringArrayStore names;
  names.addListFrom(list.names, 0, 1);
  switch (row->advice) {
  case doctype_tables::adviceNone: break;
  case doctype_tables::adviceCss: presentational_advice::collectPresentationalAdvice(in, advice, &names, nullptr); break;
  case doctype_tables::adviceAlign: appendValueString(in, advice, 18); break;
  case doctype_tables::adviceTable:
    appendValueString(in, advice, 16);
    appendValueString(in, advice, 17);
    break;
  case doctype_tables::adviceCell:
    appendValueString(in, advice, 20);
    appendValueString(in, advice, 17);
    break;
  case doctype_tables::adviceScript:
    if (const TagDis *language = parts.findAttribute(u"language", 8))
      advice.appendText(u" Use the \"type\" attribute instead of the \"").appendStore(language->name)
          .appendText(u"\" attribute. Example: type=\"text/javascript\".");
    break;
  }

  // These suffixes contain "att" and so differ from those of the element check: one tag name can
  // get both an element message and an attribute message.
  static constexpr const char16_t *suffixes[] = {u"xhtml11notallowedattmsgdisplayed",
                                                 u"html4strictnotallowedattmsgdisplayed",
                                                 u"xhtml10strictnotallowedattmsgdisplayed"};
  // The marker covers the tag name, not the attribute. After one report, a later tag of the same
  // name with a different listed attribute adds nothing.
  if (!markFirstTime(in, tag, suffixes[mode])) return;

  static constexpr const char16_t *prefixes[] = {u"[80] ", u"[81] ", u"[82] "};
  static constexpr const char16_t *documentNames[] = {u"XHTML 1.1", u"strict HTML 4.0/4.01", u"strict XHTML 1.0"};
  static constexpr int32_t categories[] = {categoryXhtml11Compat, categoryHtml40Compat, categoryXhtml10Compat};
  static constexpr int32_t anchorIds[] = {2007092002, 2007092003, 2007092004};
  static constexpr int32_t formIds[] = {2007092005, 2007092006, 2007092007};
  static constexpr int32_t targetIds[] = {2009111800, 2009111801, 2009111802};
  // The value -1 means no number of its own, and such a message skips the filter lookup below.
  int32_t msgid = equalsNoCase(tag, u"a") ? anchorIds[mode] : equalsNoCase(tag, u"form") ? formIds[mode] : -1;
  // The target number replaces the one chosen above. In strict HTML 4 (mode 1) an <a> starts with
  // 2007092003, and with a listed target attribute it ends with 2009111801. This has to come
  // before the filter lookup, which asks about the final number.
  if (list.holds(u"target") && parts.findAttribute(u"target", 6)) {
    advice.appendText(u" Note: There is no standards-based substitute for the \"target\" attribute for this document "
                      u"type. If this functionality is required then consider using a document type that supports it "
                      u"(such as XHTML 1.0 transitional, HTML 4.0 transitional, or HTML5).");
    msgid = targetIds[mode];
  }
  if (msgid != -1) {
    auto *configuration = dynamic_cast<ConfigClass *>(in.settingsObject);
    // Starts at 1, so the message stays on when the settings object is not a ConfigClass or the
    // filter has no entry; only a stored 0 cancels it.
    int64_t enabled = 1;
    if (configuration && getMessageFilterInteger(*configuration, 13002, msgid, enabled) && enabled == 0) {
      // Must spell the same counter name that markFirstTime used: the tag, cut to
      // maxCounterTextLength, and then the suffix. Removing the counter lets the next tag of this
      // name count as the first again; otherwise a cancelled message would also silence a later
      // one whose number is not filtered, such as the target one.
      std::u16string marker(tag.substr(0, maxCounterTextLength));
      marker.append(suffixes[mode]);
      in.variables.remove(marker.c_str());
      return;
    }
  }
  // Chooses the article by the first letter: "an XHTML 1.1" for mode 0, and "a strict ..." for the
  // other two.
  const bool an = documentNames[mode][0] == u'X';
  StrStore text(prefixes[mode]);
  StrStore joined;
  // A single name goes into the sentence itself. With more, the sentence ends in a colon and the
  // joined names, so both tests of list.count have to agree.
  if (list.count == 1) {
    text.appendText(u"The \"").appendText(list.names[0]).appendText(u"\" attribute may not be used with the <");
  } else {
    joinWordList(list.names, joined, WordList::conjunctionAnd);
    text.appendText(u"The following attributes may not be used with the <");
  }
  text.appendText(tagText).appendText(an ? u"> element in an " : u"> element in a ").appendText(documentNames[mode])
      .appendText(u" document");
  if (list.count == 1)
    text.appendText(u".");
  else
    text.appendText(u": ").appendStore(joined).appendText(u".");
  // The advice pieces written above begin with a space of their own, as " Note:" does; it is cut
  // before appendWord joins the advice to the text.
  advice.trimLeft();
  text.appendWord(advice);
  values::appendMessageLimitNote(text, 1);
  // part(n) cannot be null here, since firstAttribute returns only positions whose part exists.
  const Location where = nameLocation(*parts.part(n));
  pm::addMessage(in, pm::deliver, msgid, pm::storeError, categories[mode], text, &where);
}

// Reports a name attribute without an id on one of seven elements. No docTypeFlags are read here,
// so limiting it to XHTML 1.0 documents is left to the caller.
void checkXhtml10NameAttribute(InterpreterW &in) {
  if (!in.checkProgramType(programMaskCurrentTag, u"getAttIndex()")) return;
  const TagDisArray &parts = tagParts(in);
  const TagDis *name = parts.findAttribute(u"name", 4);
  // An id beside the name already follows the advice of the message, so such a tag is passed over.
  if (!name || parts.findAttribute(u"id", 2)) return;
  const char16_t *tag = in.getTagNameText();
  if (!tag) return;
  bool listed = false;
  for (const char16_t *element : {u"a", u"applet", u"form", u"frame", u"iframe", u"img", u"map"})
    listed = listed || equalsNoCase(tag, element);
  // The test of listed comes first, so other elements do not raise the counter. One counter serves
  // all seven elements: after a report for <img>, a <form> with a name counts 2 and adds nothing.
  // The text can therefore name them all at once.
  if (!listed || incrementCounter(in, u"xhtml10namedeprecated_msgcount") != 1) return;
  const StrStore text(
      u"The \"name\" attribute for the <a>, <applet>, <form>, <frame>, <iframe>, <img>, and <map> elements is "
      u"deprecated in XHTML 1.0 and has been removed in XHTML 1.1. Consider using the \"id\" attribute instead "
      u"(although you may want to continue to use the \"name\" attribute for backward compatibility).");
  const Location where = nameLocation(*name);
  pm::addMessage(in, pm::deliver, 2002080801, pm::storeMessage, categoryDeprecated, text, &where);
}

} // namespace checks
