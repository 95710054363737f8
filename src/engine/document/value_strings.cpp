// The document values as texts (getValueString): values of the run, advice texts that messages append, and lists
// gathered during the run, by number. Most texts are meant to be appended to a message and begin with a space.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/url_record.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/help_display.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/text_values.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/document/document_run.h"
#include "engine/document/presentational_advice.h"
#include "engine/rules/string_conversions.h"
#include "engine/document/value_setters.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/named_colours.h"
#include "engine/markup/markup.h"
#include "engine/values/encoding_names.h"
#include "engine/values/named_colours.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace document_values {

namespace {

// The addresses that values 41, 43 and 57 point to (pages of the online documentation).
constexpr const char16_t *html5SafetyPage = u"https://www.tarnwickworks.example/brindle/help/index.html?html5.htm";
constexpr const char16_t *charsetHelpPage = u"https://www.tarnwickworks.example/brindle/help/index.html?charset.htm";

// Of the functions here, docTypeName() reads this bit, to append " Web application" to the names
// XHTML5, AMP HTML and HTML5.
constexpr uint32_t webApplicationRun = 0x400000;  // the engine's run flags
constexpr uint32_t foreignDocument = 0x3;         // SVG and MathML bits of the document mode
constexpr uint32_t partialDocumentJob = settings::job2PartialDocument;

// The characters whose access-key use the engine counts, in the order values 28 and 29 list them.
constexpr std::u16string_view accessKeyCharacters = u"`-=[]\\;',./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool extended(const InterpreterW &in) {
  return document_builtins::settingsFlagSet(in, settings::outputFlags, settings::showExtendedInfo);
}

// True when the HTML5 type bit is set and neither foreign bit is, so an SVG document that carries
// the HTML5 bit does not count. This is a separate test from the engine's own html5Document
// member, which quotingNote() reads.
bool html5Document(const ValEngine &engine) {
  return (engine.docTypeFlags & doctype::html5) && !(engine.documentMode & foreignDocument);
}
// Any value other than 0 counts as polyglot. Callers ask this before they look at the XML or
// DOCTYPE settings, so the polyglot wording wins when several apply.
bool polyglot(const ValEngine &engine) { return engine.xhtmlAsXmlSettingsChanged != 0; }

// A program variable's text; null when the variable does not exist.
const StrStore *variableText(InterpreterW &in, const char16_t *name) { return in.variables.getString(name); }
bool variableHasText(InterpreterW &in, const char16_t *name) {
  // A missing variable and an empty one give the same answer, false. After true, variableText()
  // for the same name can be dereferenced, which value 53 relies on.
  const StrStore *text = variableText(in, name);
  return text && !text->isEmpty();
}

// A text value of a handle (the empty text for a handle below 0 or a value it does not have).
void handleText(StrStore &out, int64_t handle, int32_t id) {
  // Handle 0 is a real handle and is looked up; only negative handles skip getTextValue().
  out.setString(handle >= 0 ? getTextValue(handle, id) : nullptr);
}

// --- the document type in words (14, 15, 19) ------------------------------------------------------------------------

const char16_t *docTypeVariant(uint32_t flags) {
  // The first bit that matches wins, so strict outranks transitional if both are set. Null means
  // that the type has no variant, and docTypeInWords() then uses the bare name.
  if (flags & doctype::strict) return u"strict";
  if (flags & doctype::transitional) return u"transitional";
  if (flags & doctype::frameset) return u"frameset";
  if (flags & doctype::mobile) return u"mobile";
  return nullptr;
}

// Writes the name without variant or ARIA suffix. The branches run from the most exact type to the
// vaguest and the first match wins, so their order matters: with both html401 and html40 set the
// name is "HTML 4.01", and "HTML 4.0/4.01" is left for documents where neither exact bit is known.
void docTypeName(InterpreterW &in, const ValEngine &engine, StrStore &out) {
  const uint32_t flags = engine.docTypeFlags;
  const bool notForeign = !(engine.documentMode & foreignDocument);
  bool webApplicationName = false;
  if (flags & doctype::html40Exact) out.setString(u"HTML 4.0");
  else if (flags & doctype::html401) out.setString(u"HTML 4.01");
  else if ((flags & doctype::html40) && !engine.xmlDocument) out.setString(u"HTML 4.0/4.01");
  else if (flags & doctype::xhtml11) out.setString(u"XHTML 1.1");
  else if (flags & doctype::xhtml10) out.setString(u"XHTML 1.0");
  else if (flags & doctype::xhtmlBasic) {
    out.setString((flags & doctype::xhtmlBasic10)   ? u"XHTML Basic 1.0"
                  : (flags & doctype::xhtmlBasic11) ? u"XHTML Basic 1.1"
                                                    : u"XHTML Basic");
  } else if (engine.xmlDocument) {
    // Reached by XML documents without one of the numbered or Basic XHTML types above. The HTML5
    // bit gives "XHTML5" unless the document mode is foreign; the rest are plain "XHTML".
    webApplicationName = (flags & doctype::html5) && notForeign;
    out.setString(webApplicationName ? u"XHTML5" : u"XHTML");
  } else if (notForeign && (flags & doctype::ampHtml)) {
    // Tested before HTML5 so that a document with both bits set is named "AMP HTML" and not
    // "HTML5".
    out.setString(u"AMP HTML");
    webApplicationName = true;
  } else if (notForeign && (flags & doctype::html5)) {
    out.setString(u"HTML5");
    webApplicationName = true;
  } else if (notForeign && (flags & doctype::html32)) {
    out.setString(u"HTML 3.2");
  } else if (flags & doctype::html) {
    out.setString(u"HTML");
  } else {
    // No type bit helped, so the program variable decides. Its existence is tested first because 0
    // is a meaningful kind ("HTML"): a missing variable has to become -1, which gives "unknown",
    // and not be taken for 0.
    const bool known = in.variables.find(std::u16string_view(u"documenttype")) != nullptr;
    const int64_t kind = known ? in.variables.getInteger(u"documenttype") : -1;
    out.setString(kind == 4 ? u"XHTML" : kind == 0 ? u"HTML" : u"unknown");
  }
  if (webApplicationName && (engine.runFlags & webApplicationRun)) out.appendText(u" Web application");
}

// 14: variant and name; 19: name and capitalised variant; 15: "a " or "an " and the text of 14, appended.
void docTypeInWords(InterpreterW &in, StrStore &out, int64_t number) {
  // Builds the phrase in a local store and hands it over at the end. For strict HTML 4.01, value
  // 14 is "strict HTML 4.01", 19 is "HTML 4.01 Strict" and 15 is "a strict HTML 4.01". With no
  // engine, out is left as it came.
  if (!in.engine) return;
  const ValEngine &engine = *in.engine;
  StrStore name;
  docTypeName(in, engine, name);
  const char16_t *variant = docTypeVariant(engine.docTypeFlags);
  StrStore words;
  if (!variant) {
    // With no variant there is nothing to reorder, so 14 and 19 give the same text.
    words = name;
  } else if (number == 19) {
    StrStore capitalised(variant);
    capitalised.capitalizeFirst(1);
    words.setString(name.c_str()).appendChar(u' ').appendStore(capitalised);
  } else {
    words.setString(variant).appendChar(u' ').appendStore(name);
  }
  // The newest version bit wins; if ARIA is used but no version bit is set, the suffix says 1.0.
  if (engine.docTypeFlags & doctype::ariaUsed) {
    words.appendText((engine.docTypeFlags & doctype::aria13)   ? u" plus WAI-ARIA 1.3"
                     : (engine.docTypeFlags & doctype::aria12) ? u" plus WAI-ARIA 1.2"
                     : (engine.docTypeFlags & doctype::aria11) ? u" plus WAI-ARIA 1.1"
                                                               : u" plus WAI-ARIA 1.0");
  }
  if (number != 15) {
    out = std::move(words);
    return;
  }
  // These are compared as beginnings without regard to case, so one entry covers a family: "html"
  // matches "HTML5" and "HTML 4.01", giving "an HTML5". A leading variant hides the name, so the
  // result is "a strict XHTML 1.0", not "an".
  static constexpr const char16_t *anWords[] = {u"xhtml", u"html", u"unknown"};
  bool an = false;
  for (const char16_t *word : anWords) an = an || words.beginsWithNoCase(word);
  out.appendText(an ? u"an " : u"a ").appendStore(words);
}

// --- DOCTYPE advice (8) -----------------------------------------------------------------------------------------------

bool inList(const StringArrayStore &list, const StrStore &text, bool ignoreCase) {
  // A linear search that stops at the first hit; an empty list gives false.
  for (uint64_t i = 0; i < list.count(); ++i) {
    const StrStore &entry = list.textAt(i);
    if (ignoreCase ? entry.equalsNoCase(text) : entry.view() == text.view()) return true;
  }
  return false;
}

void docTypeAdvice(InterpreterW &in, StrStore &out) {
  // The program type is checked before the engine, so a call from the wrong kind of program is
  // noticed even when there is no engine. In that case out stays empty, unlike in
  // elementContent(), which also writes a text.
  if (!in.checkProgramType(programDoctype, u"getValueString(8)") || !in.engine) return;
  const StrStore *declaration = variableText(in, u"doctypestring");
  // Without a declaration or a configuration there is nothing to compare, and the result is empty
  // instead of "not recognized".
  if (!declaration || !in.engine->configuration) return;
  const StrStore &text = *declaration;
  // The configuration keeps a list of recognised declarations and one of recommended declarations, whose case does
  // not count (the plain HTML5 one). An exact entry of the first, one written with double quotes where the document
  // has single quotes, or any spelling of an entry of the second gives no advice; a declaration that differs from a
  // recognised one only in case gets the case advice.
  const StringArrayStore &recognised = in.engine->configuration->doctypeDeclarations;
  if (inList(recognised, text, false)) return;
  if (inList(in.engine->configuration->recommendedDoctypes, text, true)) return;
  int64_t apostrophes = 0;
  for (char16_t c : text.view()) apostrophes += c == u'\'' ? 1 : 0;
  // Single quotes are swapped only when they can pair up: an identifier written as '-//W3C//DTD
  // HTML 4.01//EN' has 2 and is retried with double quotes, while a count of 1 or 3 skips the
  // retry. The copy is used for the lookup alone; later messages quote the text as the document
  // has it.
  if (apostrophes > 0 && apostrophes % 2 == 0) {
    StrStore doubled(text);
    doubled.replaceChar(u'\'', u'"');
    if (inList(recognised, doubled, false)) return;
  }
  // Exact matches have already returned, so a hit in this loop differs from the entry in letter
  // case alone. The first such entry is the one recommended.
  for (uint64_t i = 0; i < recognised.count(); ++i) {
    if (!recognised.textAt(i).equalsNoCase(text)) continue;
    // The stored declarations have no angle brackets, which is why the message adds "<" and ">"
    // around the entry.
    out.setString(u"This document's DOCTYPE declaration is recognized but without a recommended case-sensitive "
                  u"match. The recommended declaration is \"<")
        .appendStore(recognised.textAt(i))
        .appendText(u">\".");
    return;
  }
  // From here on the text grows by appending: first the verdict, then the hints that apply. The
  // "https" hint, the replacement declaration, the quoted declaration and the "!doctype" hint are
  // independent of each other and can all follow in this order.
  out.setString(u"This document's DOCTYPE declaration is not recognized and may not be valid.");
  static constexpr const char16_t *httpsW3c[] = {u"https://www.w3.org", u""};
  if (text.containsAnyNoCase(httpsW3c))
    out.appendText(u" The W3C address in DOCTYPE declarations should begin with \"http://www.w3.org\", not "
                   u"\"https://www.w3.org\".");
  auto holds = [&text](const char16_t *word) {
    const char16_t *list[] = {word, u""};
    return text.containsAnyNoCase(list);
  };
  // At most one replacement is suggested. The words are looked for anywhere in the declaration and
  // need not be adjacent, and "strict" is tried before "transitional", so a 4.01 declaration that
  // holds both words gets the Strict advice.
  if (holds(u"4.01") && holds(u"strict"))
    out.appendText(u" For HTML 4.01 Strict documents, use \"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                   u"\"http://www.w3.org/TR/html4/strict.dtd\">\".");
  else if (holds(u"4.01") && holds(u"transitional"))
    out.appendText(u" For HTML 4.01 Transitional documents, use \"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 "
                   u"Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\".");
  else if (holds(u"XHTML") && holds(u"1.0 Transitional"))
    out.appendText(u" For XHTML 1.0 Transitional documents, use \"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 "
                   u"Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\".");
  // Long declarations are left out to keep the message readable: one of 199 units is still quoted,
  // one of 200 is not.
  if (text.length <= 199) out.appendText(u" The unrecognized DOCTYPE declaration is: \"<").appendStore(text).appendText(u">\".");
  // The whole declaration has to be this word, that is, a DOCTYPE with no document type name after
  // it.
  if (text.equalsTextNoCase(u"!doctype")) out.appendText(u" Should this be <!DOCTYPE html> instead?");
}

// --- the text content of the element an end tag closes (13, 33, 30, 32) ----------------------------------------------

void elementContent(InterpreterW &in, StrStore &out, int64_t number) {
  // The four numbers differ in two ways. 13 and 33 drop white space at both ends while 30 and 32
  // keep it; 13 and 30 read the content with option 5 while 32 and 33 use 37. Besides the text, a
  // successful call moves the interpreter's location.
  const bool untrimmed = number == 30 || number == 32;
  const char16_t *name = untrimmed ? u"getValueString(30/32)" : u"getValueString(13/33)";
  // On a wrong program type the explanation is also written to out, so a script that prints the
  // value shows it. The location is not changed on this path.
  if (!in.checkProgramType(programEndTag, name)) {
    out.setString(untrimmed ? u"can only use getValueString(30/32) in a tag name close program"
                            : u"can only use getValueString(13/33) in a tag name close program");
    return;
  }
  if (!in.engine || !in.engine->structure()) return;
  const StrStoreEx &tagName = in.getTagName();
  // The element is searched backwards in document order from the node of the last start tag.
  // (The name of an end tag is written with its '/'.)
  std::u16string_view elementName = tagName.view();
  // For the end tag "/td" the search has to look for "td".
  if (elementName.starts_with(u'/')) elementName.remove_prefix(1);
  const KZNodeClass *latest = in.engine->structure()->lastNode;
  const KZNodeClass *element = latest ? KZNodeClass::findPrecedingElement(latest, elementName, 0) : nullptr;
  Location where;
  where.setUnknown();
  // When no matching element is found, out stays empty and the location falls back to the end tag
  // below.
  if (element) {
    StrStoreEx text;
    KZNodeClass::getTextContent(element, &text, (number == 13 || number == 30) ? 5 : 37, nullptr);
    // This view borrows from text, so it has to be used up inside this block, before text is
    // destroyed.
    const std::u16string_view units = text.view();
    // The range from first to end is what is kept. For "  ab " trimming gives first 2 and end 4,
    // hence "ab"; for three blanks both become 3 and the result is empty.
    size_t first = 0, end = units.size();
    if (!untrimmed) {
      while (first < end && u16::isSpace(units[first])) ++first;
      while (end > first && u16::isSpace(units[end - 1])) --end;
    }
    // 13 is located at its first character that is not white space, the others where the content begins.
    const int64_t located = number == 13 ? static_cast<int64_t>(first) : 0;
    // The test skips positions past the end: empty content, or for value 13 content that is all
    // white space, where first equals the size. The location then stays unknown and the tag's own
    // is used.
    if (located < static_cast<int64_t>(units.size())) text.getLocation(where, located, StrStoreEx::locationSpan);
    out.setStringAndStringLength(units.data() + first, static_cast<int64_t>(end - first));
  }
  // A negative line marks a location that is still unknown, either because nothing was found or
  // because the content gave none.
  if (where.line < 0) tagName.getStartLocation(where);
  // Reading the value has this side effect: the interpreter's current location becomes that of the
  // content, or of the tag.
  in.location = where;
}

// --- advice for the align attribute (16, 18, 34) --------------------------------------------------------------------

// The attribute as written: name="value".
void attributeAsWritten(InterpreterW &in, int64_t part, StrStore &out) {
  // The caller must pass a part of at least 1; the functions that use this return early when
  // getAttIndex() finds no attribute. The value is put between double quotes without any escaping.
  out.setString(in.getAttNameStore(part).c_str()).appendText(u"=\"").appendStore(in.getAttValue(part)).appendChar(u'"');
}

// Leaves out untouched when there is no align attribute or its value is not center, left or right.
// floatOrTextAlignAdvice() depends on this, since it takes an empty out to mean that no table
// advice was given.
void tableAlignAdvice(InterpreterW &in, StrStore &out) {
  const int64_t part = in.getAttIndex(u"align");
  if (part < 1) return;
  const StrStore &value = in.getAttValue(part);
  const char16_t *words = nullptr, *left = nullptr, *right = nullptr;
  // The side that is to hold the free space gets "auto": align="left" becomes margin-left 0 and
  // margin-right auto, and center shares the space between two "auto" margins.
  if (value.equalsTextNoCase(u"center")) words = u" to center", left = u"auto", right = u"auto";
  else if (value.equalsTextNoCase(u"left")) words = u" to left align", left = u"0", right = u"auto";
  else if (value.equalsTextNoCase(u"right")) words = u" to right align", left = u"auto", right = u"0";
  else return;
  StrStore attribute;
  attributeAsWritten(in, part, attribute);
  const char16_t *tagName = in.getTagNameText();
  out.setString(u" Instead of ").appendStore(attribute).appendText(u", consider using the following CSS");
  out.appendText(words);
  // The words chosen above end so that they read well with or without this: "to center the table:"
  // for a table, "to center:" for another element.
  if (tagName && StrStore(tagName).equalsTextNoCase(u"table")) out.appendText(u" the table");
  out.appendText(u": \"margin-left: ").appendText(left).appendText(u"; margin-right: ").appendText(right);
  out.appendText(u"\". This is the correct CSS way but it may not work with some (mostly older) browsers.");
}

void textAlignAdvice(InterpreterW &in, StrStore &out) {
  const int64_t part = in.getAttIndex(u"align");
  if (part < 1) return;
  const StrStore &value = in.getAttValue(part);
  static constexpr const char16_t *values[] = {u"center", u"left", u"right", u"justify", u""};
  // Any other value, such as "char", gets no advice, because it would otherwise be copied into the
  // suggested CSS below.
  if (!value.equalsOneOfNoCase(values)) return;
  StrStore attribute;
  attributeAsWritten(in, part, attribute);
  out.setString(u" Instead of ").appendStore(attribute).appendText(u", consider using the CSS \"text-align: ");
  // The value is repeated in the document's own letter case, so "CENTER" gives "text-align:
  // CENTER"; CSS keywords ignore case, so the advice still works.
  out.appendStore(value).appendText(u"\" instead.");
  // text-align places the inline content of a block and does not move the block itself, hence the
  // extra hint about margins.
  if (value.equalsTextNoCase(u"center"))
    out.appendText(u" To center a block, use the CSS \"margin-left: auto; margin-right: auto\".");
}

void floatOrTextAlignAdvice(InterpreterW &in, StrStore &out) {
  const char16_t *tagName = in.getTagNameText();
  // A missing tag name becomes an empty store so that the comparisons below need no null test.
  const StrStore tag(tagName ? tagName : u"");
  if ((in.programTypeMask & programStartTag) && tag.equalsTextNoCase(u"table")) {
    tableAlignAdvice(in, out);
    // Text in out means that the table advice applied. This needs out to be empty on entry, which
    // getValueString() ensures; for a table with some other align value the general advice
    // follows.
    if (!out.isEmpty()) return;
  }
  // Decides between "use" and "consider using". The firm wording is for HTML5 documents and those
  // whose type is not yet classified, but not for SVG or MathML modes; without an engine the
  // milder wording is used.
  const bool imperative =
      in.engine && (in.engine->docTypeFlags & (doctype::html5Mask | doctype::notYetClassified)) &&
      !(in.engine->documentMode & foreignDocument);
  const int64_t part = in.getAttIndex(u"align");
  if (part >= 1) {
    out.setString(u"Instead of the \"").appendStore(in.getAttNameStore(part)).appendText(u"\" attribute, ");
    out.appendText(imperative ? u"use" : u"consider using");
  } else {
    out.setString(imperative ? u" Use" : u" Consider using");
  }
  // With no align attribute the interpreter's shared empty text stands in, so the image tests
  // below fail and the general wording is chosen.
  const StrStore &value = part >= 1 ? in.getAttValue(part) : in.emptyText;
  if (tag.equalsTextNoCase(u"img") && value.equalsTextNoCase(u"left"))
    out.appendText(u" the CSS \"float: left\" instead.");
  else if (tag.equalsTextNoCase(u"img") && value.equalsTextNoCase(u"right"))
    out.appendText(u" the CSS \"float: right\" instead.");
  else
    out.appendText(u" the appropriate \"float\" or \"text-align\" CSS property instead.");
}

// --- access keys (28, 29) -------------------------------------------------------------------------------------------

// run: null when there is no engine (no key was given).
void accessKeys(const DocumentRun *run, StrStore &out, bool used) {
  out.clear();
  // The counts are indexed by the character code itself. The list holds capitals but no small
  // letters, so a count kept under "a" would not show up here; it has to be under "A". Without a
  // run no key counts as used: value 28 gives the "(none to list)" text and value 29 lists every
  // character.
  for (char16_t c : accessKeyCharacters) {
    const bool isUsed = run && run->accessKeyCounts[c] != 0;
    if (isUsed == used) out.appendChar(c);
  }
  if (out.isEmpty()) out.setString(u"(none to list)");
}

// --- character encoding (42, 44) ------------------------------------------------------------------------------------

bool isKnownEncoding(const StrStore *text) { return text && values::isKnownEncodingName(text->view()); }

void documentEncoding(InterpreterW &in, StrStore &out, int64_t number) {
  out.clear();
  // The XML declaration is asked before the meta element, and a known name ends the search. An
  // unknown name is kept but may be replaced: "foo" in the declaration and "utf-8" in the meta
  // element give "utf-8", while "foo" with no meta charset stays "foo" for now.
  for (const char16_t *name : {u"xmldeclarationencoding", u"metadocumentcharset"}) {
    const StrStore *text = variableText(in, name);
    if (text && !text->isEmpty()) {
      out = *text;
      if (isKnownEncoding(text)) break;
    }
  }
  // Value 42 promises a usable name, so an unknown one is dropped here; value 44 reports what was
  // declared and keeps it.
  if (!isKnownEncoding(&out) && number == 42) out.clear();
  const StrStore *http = variableText(in, u"httpheadercharset");
  if (number == 44) {
    // For 44 a header charset replaces the document's own even if the name is unknown, and there
    // is no default, so the result can be empty.
    if (http && !http->isEmpty()) out = *http;
    return;
  }
  // For 42 the header wins only with a known name. With "foo" in the header and "windows-1252" in
  // the document, 42 gives "windows-1252" and 44 gives "foo". If neither source has a known name,
  // 42 falls back to utf-8.
  if (isKnownEncoding(http)) out = *http;
  else if (out.isEmpty()) out.setString(u"utf-8");
}

// --- notes (45, 47 to 50) -------------------------------------------------------------------------------------------

void quotingNote(InterpreterW &in, StrStore &out) {
  // The strictest reason comes first: XML syntax, then the option, then the rules of the HTML
  // version.
  if (in.engine && in.engine->xmlDocument) {
    out.setString(u"Attribute values must always be quoted in XHTML/XML based documents.");
  } else if (document_builtins::settingsFlagSet(in, settings::validatorFlags, settings::requireQuotedValues)) {
    // With the option on but extended information off the note stays empty. It does not fall
    // through to the HTML notes, which would say that quotes are sometimes optional.
    if (extended(in))
      out.setString(u"Attribute values must always be quoted because the option to require quotes is enabled.");
  } else if (!in.engine || in.engine->html5Document) {
    // This is also the text used when there is no engine to tell the document type.
    out.setString(u"In HTML5, attribute values containing literal spaces, quotes (\" or '), equal signs (=), "
                  u"less-than signs (<), greater-than signs (>), or grave accents (`) must be quoted. Empty strings "
                  u"must also be quoted. In XHTML/XML, attribute values must always be quoted. Quoting values is "
                  u"recommended, even if it's not technically required.");
  } else {
    out.setString(u"In HTML 4.01, attribute values containing characters other than A-Z, a-z, 0-9, hyphens, "
                  u"periods, underscores, and colons must be quoted. In XHTML/XML, attribute values must always be "
                  u"quoted. Quoting values is recommended, even if it's not technically required.");
  }
}

// 47: for an HTML5 document, the polyglot note or the HTML5 DOCTYPE choice of the options when one is made.
void html5DoctypeNote(InterpreterW &in, StrStore &out) {
  if (!in.engine || !html5Document(*in.engine)) return;
  if (polyglot(*in.engine)) {
    // Polyglot checking is reported in place of the option, so the DOCTYPE choice is not mentioned
    // for such a document.
    out.setString(u" Check based on HTML5 and XHTML5 (polyglot).");
    return;
  }
  // The choices of the options' HTML5 DOCTYPE list (0 is "(auto)", no choice).
  static constexpr const char16_t *choices[] = {u"HTML5", u"XHTML5", u"Polyglot"};
  const int32_t choice = in.engine->settings ? in.engine->settings->validator.doctypeHtml5 : 0;
  // Guards the array access below, where choice 2 reads choices[1], "XHTML5". A new entry in the
  // array also needs the upper limit raised.
  if (choice < 1 || choice > 3) return;
  out.setString(u" HTML5 DOCTYPE control option is set to \"").appendText(choices[choice - 1]).appendText(u"\".");
}

void documentWriteNote(InterpreterW &in, StrStore &out, bool inScript) {
  out.setString(u"Because of the way XML is defined and parsed, XHTML documents should not use document.write() or "
                u"document.writeln(), but it appears that this was used ");
  out.appendText(inScript ? u"in this script. " : u"here. ");
  out.appendText(u"XML (and therefore XHTML) does not allow for markup to be generated while the parser is still "
                 u"parsing the markup. To add and delete elements, use the DOM and innerHTML property instead. ");
  // Without an engine the second wording, the advice to change to HTML, is used.
  out.appendText(in.engine && polyglot(*in.engine)
                     ? u"Ensure that any markup assigned to the innerHTML property follows the rules for polyglot "
                       u"markup."
                     : u"If document.write() must be used (not recommended) then consider changing this XHTML "
                       u"document to HTML.");
}

void caseNote(InterpreterW &in, StrStore &out) {
  if (!in.engine) return;
  // The order matters because a document can satisfy several tests; the first that holds gives the
  // note. A plain HTML document satisfies none, and the note stays empty.
  if (polyglot(*in.engine))
    out.setString(u"Note: This document is assumed to be polyglot and polyglot documents are case-sensitive "
                  u"(because they are XML compatible).");
  else if (in.engine->xmlDocument)
    out.setString(u"Note: This appears to be an XHTML document and XHTML is case-sensitive.");
  else if (in.engine->isXMLTypeDoc())
    out.setString(u"Note: This is an XML based document and XML is case-sensitive.");
}

// --- lists (26, 120 to 123) and the element identifiers (130) --------------------------------------------------------

// The names of kind 2 come with their "::" from the engine's table.
void vendorNames(InterpreterW &in, StrStore &out, int32_t kind) {
  if (!in.engine) return;
  StringArrayStore names;
  // The kind goes to the engine unchanged. Values 120 to 123 pass 0, 2, 3 and 4, so the kind
  // cannot be worked out from the value number by subtraction.
  in.engine->collectVendorPrefixedNames(names, kind);
  joinList(names, out, 0);
}

void elementIdentifiers(InterpreterW &in, StrStore &out) {
  if (!in.engine || !in.engine->structure()) return;
  const KZNodeClass *node = nullptr;
  // An end tag program describes the element being closed, so it asks the engine for the current
  // element. Other programs describe the node added last.
  if (in.programTypeMask & programEndTag) {
    node = in.engine->getCurrentElementNode(ValEngine::currentNodeLastChild);
  } else {
    // This call changes the structure, so reading value 130 is not a pure query. It comes before
    // the node is read so that the tag's attributes are there when the identifiers are put
    // together.
    markup::addTagAttributesToNode(markupRunOf(*in.engine), *in.engine);
    node = in.engine->structure()->lastNode;
  }
  if (node) markup::appendElementIdentifiers(out, node, markup::identifyAll);
}

void inputFileExtension(InterpreterW &in, StrStore &out) {
  // The extension is worked out once and kept in a program variable. The variable's existence is
  // what counts, so an extension that was found to be empty is kept as well, and a value put there
  // earlier under this name is returned as it is.
  if (const StrStore *kept = variableText(in, u"getvaluestring35infileext")) {
    out = *kept;
    return;
  }
  // Nothing is stored on this path, so a later call made when there is a job can still find the
  // extension.
  if (!in.engine || !in.engine->run.job) return;
  out = in.engine->run.job->getSourceExtension();
  in.variables.setString(u"getvaluestring35infileext", out);
}

void documentAddress(InterpreterW &in, StrStore &out) {
  if (!in.engine || !in.engine->run.job) return;
  // The source name is stored first so that each later return leaves it as the result: a local
  // path, or an address that cannot be parsed, comes back unchanged. A parsed http or https
  // address is replaced by its serialized form without the fragment, so "#top" at the end
  // disappears.
  out = in.engine->run.job->settings.sourceName;
  if (!out.beginsWithNoCase(u"http:") && !out.beginsWithNoCase(u"https:")) return;
  UrlRecord address;
  if (!address.parse(out.c_str(), nullptr)) return;
  address.serialize(out, UrlRecord::withoutFragment, nullptr);
}

// Expects out to be empty: cases that find nothing just break, and some append instead of setting.
// The engine and its job can be null, so cases that need them test for them first.
void valueText(InterpreterW &in, StrStore &out, int64_t number) {
  ValEngine *engine = in.engine;
  switch (number) {
  case 1: // the data folder, with a separator at the end
    if (EngineGlobals *globals = engineGlobals(); globals && !globals->dataFolder.isEmpty())
      out.setString(globals->dataFolder.c_str()).appendChar(u'/');
    break;
  case 2: break; // the system's Windows folder: this platform has none, so the text is empty
  case 3:
    if (engine) out = engine->docTypeText;
    break;
  case 4:
    // Value 4 prefers the handle of the run's configuration and uses the interpreter's settings
    // handle without one. Values 9 and 10 below go straight to the settings handle.
    handleText(out, engine && engine->run.configuration ? engine->run.configuration->handleIndex : in.settingsHandle,
               7001);
    break;
  case 5:
    if (engine && engine->run.job) out = engine->run.job->settings.sourceName;
    break;
  case 6: // the name after the last folder separator ('/' as well as '\\') or ':'
    if (engine && engine->run.job) {
      // For a source name like "site\pages/a.htm" the last separator of either kind counts and the
      // result is "a.htm". A name that ends in a separator gives the empty text.
      const std::u16string_view name = engine->run.job->settings.sourceName.view();
      const std::u16string_view rest = name.substr(name.find_last_of(u"/\\:") + 1); // npos + 1 is 0: all of it
      out.setStringAndStringLength(rest.data(), static_cast<int64_t>(rest.size()));
    }
    break;
  case 7:
    if (extended(in))
      out.setString(u" If you're using Brindle's integrated editor, then this can be added from the 'Tags' menu or "
                    u"from the HTML Inserter.");
    break;
  case 8: docTypeAdvice(in, out); break;
  case 9: handleText(out, in.settingsHandle, 7011); break;
  case 10: handleText(out, in.settingsHandle, 7012); break;
  case 11:
  case 12:
    // Lets a message write an empty element in the document's own syntax: "<br" followed by value
    // 11 and ">" reads "<br />" in an XML document and "<br>" in others.
    if (engine && engine->xmlDocument) out.setString(number == 11 ? u" /" : u"/");
    break;
  case 13:
  case 30:
  case 32:
  case 33: elementContent(in, out, number); break;
  case 14:
  case 15:
  case 19: docTypeInWords(in, out, number); break;
  case 16: tableAlignAdvice(in, out); break;
  // Values 17, 20 to 24, 37 to 39 and 51 ask for advice 1 to 10 in that order. The value numbers
  // have gaps, so each pairing is written out.
  case 17: presentational_advice::presentationalAdviceWithExample(in, out, 1, -1, 0); break;
  case 18: textAlignAdvice(in, out); break;
  case 20: presentational_advice::presentationalAdviceWithExample(in, out, 2, -1, 0); break;
  case 21: presentational_advice::presentationalAdviceWithExample(in, out, 3, -1, 0); break;
  case 22: presentational_advice::presentationalAdviceWithExample(in, out, 4, -1, 0); break;
  case 23: presentational_advice::presentationalAdviceWithExample(in, out, 5, -1, 0); break;
  case 24: presentational_advice::presentationalAdviceWithExample(in, out, 6, -1, 0); break;
  case 37: presentational_advice::presentationalAdviceWithExample(in, out, 7, -1, 0); break;
  case 38: presentational_advice::presentationalAdviceWithExample(in, out, 8, -1, 0); break;
  case 39: presentational_advice::presentationalAdviceWithExample(in, out, 9, -1, 0); break;
  case 51: presentational_advice::presentationalAdviceWithExample(in, out, 10, -1, 0); break;
  case 25:
    out.appendText(u"It is recommended that frames not be used because of the usability and search engine issues "
                   u"involved. Furthermore, frames (except for <iframe>) are obsolete in HTML5 and must not be used in "
                   u"HTML5 conforming documents. Use frames only when you're sure that the benefits outweigh the "
                   u"potential problems.");
    break;
  case 26:
    // collectedTexts() is null when nothing was gathered, and the value is then empty.
    if (engine)
      if (const StringArrayStore *texts = value_setters::collectedTexts(documentRunOf(*engine)))
        joinList(*texts, out, joinAnd);
    break;
  case 28:
  case 29: accessKeys(engine ? &documentRunOf(*engine) : nullptr, out, number == 28); break;
  case 31: {
    // The script passes the colour name through this variable before it reads the value. A
    // missing, empty or unknown name gives -1 and so no text.
    const StrStore *name = variableText(in, u"getvaluestring31colorname");
    const int32_t value = name && !name->isEmpty() ? values::namedColorValue(name->view()) : -1;
    if (value < 0) break;
    out.setString(u" The color \"").appendStore(*name).appendText(u"\" is equivalent to \"#");
    // Six digits padded with zeros are needed for a valid CSS colour: the value 128 prints as
    // "000080", not "80".
    out.appendFormattedNumber(static_cast<uint64_t>(value), u"%06llX").appendText(u"\" in HTML/CSS.");
    break;
  }
  case 34: floatOrTextAlignAdvice(in, out); break;
  case 35: inputFileExtension(in, out); break;
  case 36:
    out.setString(u" If this is a layout table, then use role=\"presentation\" (recommended) or include \"layout\" "
                  u"as part of the table's \"id\" attribute value and this message will not be displayed.");
    break;
  case 40:
    // The input comes from a variable that the script sets first; if it was never set, the value
    // is empty.
    if (const StrStore *input = variableText(in, u"getvaluestring40input"))
      text_conversions::applyStringConversion(in, out, text_conversions::convertFileExtension, *input, 0);
    break;
  case 41:
    if (extended(in)) out.setString(getEngineText(17014));
    else out.setString(u"Visit ").appendText(html5SafetyPage).appendText(u" for information about what is safe to use in HTML5.");
    break;
  case 42:
  case 44: documentEncoding(in, out, number); break;
  case 43:
    out.setString(u"Visit ").appendText(charsetHelpPage).appendText(u" for web server charset configuration help.");
    break;
  case 45: quotingNote(in, out); break;
  case 46:
    out.setString(u"Note: There is disagreement about accesskey usefulness due to potential conflicts with "
                  u"pre-existing user agent and accessibility tool shortcuts as well as inconsistent behavior and "
                  u"implementation.");
    break;
  case 47: html5DoctypeNote(in, out); break;
  case 48:
  case 49: documentWriteNote(in, out, number == 49); break;
  case 50: caseNote(in, out); break;
  case 52:
    if (document_builtins::settingsFlagSet(in, settings::validatorFlags, settings::requireLowercaseTags))
      out.setString(u"Note: The option to require lowercase tags and attributes is enabled.");
    break;
  case 53:
    // The test for text comes before the dereference below, so a missing or empty header type
    // leaves the value empty.
    if (engine && markupRunOf(*engine).serverCode.keepServerCode && variableHasText(in, u"httpheadermimetype"))
      out.setString(u" Served using the \"")
          .appendStore(*variableText(in, u"httpheadermimetype"))
          .appendText(u"\" Internet media type (MIME type).");
    break;
  case 54: {
    static constexpr const char16_t *keywords[] = {
        u"allow-downloads-without-user-activation", u"allow-downloads", u"allow-forms", u"allow-modals",
        u"allow-orientation-lock", u"allow-pointer-lock", u"allow-popups", u"allow-popups-to-escape-sandbox",
        u"allow-presentation", u"allow-same-origin", u"allow-scripts", u"allow-storage-access-by-user-activation",
        u"allow-top-navigation", u"allow-top-navigation-by-user-activation",
        u"allow-top-navigation-to-custom-protocols", nullptr};
    StringArrayStore list;
    // addList() gets no count, so the null at the end of the array has to stay last when keywords
    // are added.
    list.addList(keywords);
    joinList(list, out, joinAnd);
    break;
  }
  case 55:
    out.setString(u" Custom elements (V1) are not supported by Safari (except partially) and older browsers.");
    break;
  case 56:
    if (engine && engine->run.job && (engine->run.job->settings.jobFlags2 & partialDocumentJob))
      out.setString(u"[PARTIAL] ");
    break;
  case 57: out.setString(onlineDocumentationBase); break;
  case 70: documentAddress(in, out); break;
  case 120: vendorNames(in, out, 0); break;
  case 121: vendorNames(in, out, 2); break;
  case 122: vendorNames(in, out, 3); break;
  case 123: vendorNames(in, out, 4); break;
  case 130: elementIdentifiers(in, out); break;
  default: break; // 27, 58 to 69, 71 to 119, 124 to 129, 131 and every other number: empty
  }
}

} // namespace

void getValueString(InterpreterW &in, StrStore &out, int64_t number) {
  // Cleared before the error test, so after an earlier error the caller gets an empty text and not
  // what out held before.
  out.clear();
  if (in.errorInfo.hasError()) return;
  valueText(in, out, number);
}

void getValueStringBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  // out refers to the text inside result, so whatever is written to it below is the builtin's
  // return value. It is cleared first so that the early returns give an empty text.
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  document_frame::withId(document_ids::wrapGetValueString, [&] {
    if (document_frame::held(in)) return;
    constexpr uint32_t absorbed = ProgramToken::argsAbsorbed | ProgramToken::intArg;
    // Both bits must be set, hence the comparison with the whole mask. The number is then in the
    // token already, so this path neither reads from the cursor nor expects a closing parenthesis.
    if ((keyword.tokenFlags & absorbed) == absorbed && keyword.subToken) {
      getValueString(in, out, keyword.subToken->value);
      return;
    }
    const int64_t number = in.evaluateInt(cursor);
    // Evaluating the argument runs interpreter code, so the state is asked for again before the
    // value is worked out.
    if (document_frame::held(in)) return;
    getValueString(in, out, number);
    // The parenthesis is checked after the value has been fetched, so the text is already in the
    // result if it turns out to be missing.
    cursor.expectRightParenthesis(u" for getValueString()");
  });
}

} // namespace document_values
