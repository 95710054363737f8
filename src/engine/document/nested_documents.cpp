// Pieces of the current document made documents of their own (the builtin checkDocument(), the srcdoc of an iframe,
// the data: addresses that link recording hands over): they are queued on the engine and validated after the main
// document, each character keeping its place in the outer document so that the nested messages point there.
#include "engine/document/nested_documents.h"

#include <memory>
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/nested_document.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace nested_text {

TagDis *attributePart(InterpreterW &in, int64_t n) {
  ValEngine *engine = in.engine;
  if (!engine) return nullptr;
  // The array keeps the parts of earlier, longer tags behind the current tag's own.
  const TagDisArray &parts = markupRunOf(*engine).currentToken->tagParts;
  const int64_t index = n < 1 ? engine->tagPosition : n;
  TagDis *part = index < parts.partCount ? parts.part(index) : nullptr;
  return part && part->partNumber >= 1 ? part : nullptr;
}

const StrStoreEx *attributeValue(InterpreterW &in, int64_t n) {
  TagDis *part = attributePart(in, n);
  return part ? part->getDecodedValue() : nullptr;
}

KZNodeClass *closedElement(InterpreterW &in, const char16_t *functionName) {
  StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
  if (!structure || document_frame::held(in)) return nullptr;
  if (!in.checkProgramType(programEndTag, functionName)) return nullptr;
  // The end tag's name is written with its slash.
  std::u16string_view tagName = in.getTagName().view();
  if (!tagName.empty() && tagName.front() == u'/') tagName.remove_prefix(1);
  const StrStore name(tagName.size(), tagName);
  return KZNodeClass::findPrecedingElement(structure->lastNode, name, 0);
}

bool hasNonWhiteText(const StrStore &text) {
  for (uint64_t i = 0; i < text.length; ++i)
    if (!u16::isSpace(text.c_str()[i])) return true;
  return false;
}

} // namespace nested_text

namespace nested_documents {

namespace {

// Flags of addNestedDocument.
constexpr uint32_t mustBeDataUrl = 1;
constexpr uint32_t styleSheet = 2;
constexpr uint32_t withLocations = 4;
// The flag of checkDocument for a value that is a data: address.
constexpr uint32_t valueIsDataUrl = 0x40000;
// Options of KZNodeClass::getTextContent for the text of an element: text-like children, comments with their
// markup.
constexpr uint32_t elementTextOptions = 0x41;
// The job types of nested documents.
constexpr int32_t markupDocument = 6;
constexpr int32_t styleSheetDocument = 10;

// Removes the first n units of text, keeping the places of the rest when it has any.
void dropFront(StrStoreEx &text, int64_t n) {
  if (n <= 0) return;
  if (text.hasLocationData()) {
    text.chopCharacters(n, StrStoreEx::chopFromStart);
    return;
  }
  const StrStore rest(text.c_str() + (static_cast<uint64_t>(n) < text.length ? static_cast<uint64_t>(n) : text.length));
  text.setString(rest.c_str());
}

// The length of the optional media type at text: "text/html", "text/css" (mediaBits 2) or "image/svg+xml" (4),
// compared ignoring case; 0 when none of them stands there.
int64_t mediaTypeLength(const char16_t *text, uint32_t &mediaBits) {
  struct Media {
    const char16_t *name;
    int64_t length;
    uint32_t bits;
  };
  static constexpr Media kinds[] = {{u"text/html", 9, 0}, {u"text/css", 8, dataUrlCss}, {u"image/svg+xml", 13, dataUrlSvg}};
  for (const Media &kind : kinds)
    if (u16::compareNoCaseN(text, kind.name, static_cast<size_t>(kind.length)) == 0) {
      mediaBits = kind.bits;
      return kind.length;
    }
  return 0;
}

} // namespace

bool readDataUrl(StrStoreEx &text, uint32_t &mediaBits) {
  mediaBits = 0;
  uint64_t start = 0;
  while (start < text.length && u16::isSpace(text.c_str()[start])) ++start;
  const char16_t *p = text.c_str() + start;
  if (u16::compareNoCaseN(p, u"data:", 5) != 0) return false;
  int64_t at = static_cast<int64_t>(start) + 5;
  at += mediaTypeLength(text.c_str() + at, mediaBits);
  static constexpr const char16_t charset[] = u";charset=utf-8";
  if (u16::compareNoCaseN(text.c_str() + at, charset, 14) == 0) at += 14;
  if (text.c_str()[at] != u',') {
    mediaBits = 0;
    return false;
  }
  dropFront(text, at + 1);
  text.urlDecodeKeepLocations();
  return true;
}

void addNestedDocument(InterpreterW &in, const StrStoreEx &text, const StrStore &name, uint32_t flags) {
  ValEngine *engine = in.engine;
  if (!engine) return;
  std::unique_ptr<StrStoreEx> copy;
  if (flags & mustBeDataUrl) {
    copy = std::make_unique<StrStoreEx>(text);
    uint32_t mediaBits = 0;
    if (!readDataUrl(*copy, mediaBits)) return;
    if (mediaBits & dataUrlCss) flags |= styleSheet;
  }
  const StrStoreEx &document = copy ? *copy : text;
  if (!nested_text::hasNonWhiteText(document)) return;
  auto record = std::make_unique<NestedDocument>();
  record->jobType = (flags & styleSheet) ? styleSheetDocument : markupDocument;
  record->setTextWithLoc(document);
  if (!copy && !(flags & withLocations)) record->text->dropLocations();
  record->label.setString(name.c_str());
  record->parentEngine = engine;
  record->configuration = engine->run.configuration;
  engine->queueNestedDocument(std::move(record));
}

void addSvgDocumentOfDataUrl(InterpreterW &in, const StrStoreEx &text, const StrStore &name) {
  StrStoreEx svg(text);
  svg.urlDecodeKeepLocations();
  const size_t start = svg.view().find(u"<svg");
  if (start == std::u16string_view::npos) return;
  dropFront(svg, static_cast<int64_t>(start));
  addNestedDocument(in, svg, name, withLocations);
}

void checkDocument(InterpreterW &in, int64_t number, uint32_t flags) {
  ValEngine *engine = in.engine;
  if (!engine) return;
  const uint32_t mask = in.programTypeMask;
  if (!(mask & (programAttribute | programAttributeValue))) {
    if (!(number >= 1 && (mask & programStartTag))) {
      KZNodeClass *element = nested_text::closedElement(in, u"checkDocument()");
      if (!element) return;
      StrStoreEx content;
      KZNodeClass::getTextContent(element, &content, elementTextOptions, nullptr);
      StrStore name(u"<");
      const std::u16string_view elementName = element->elementNameView();
      name.append(elementName.data(), static_cast<int64_t>(elementName.size())).append(u"> document");
      addNestedDocument(in, content, name, withLocations);
      return;
    }
  }
  const StrStoreEx *value = nested_text::attributeValue(in, number);
  if (!value) return;
  std::unique_ptr<StrStoreEx> decoded;
  uint32_t mediaBits = 0;
  if (flags & valueIsDataUrl) {
    decoded = std::make_unique<StrStoreEx>(*value);
    if (!readDataUrl(*decoded, mediaBits)) decoded.reset();
  }
  const TagDis *part = nested_text::attributePart(in, number);
  const TagDis *element = markupRunOf(*engine).currentToken->tagParts.part0;
  StrStore name;
  if (element && part && element->name.equalsNoCase(StrStore(u"iframe")) && part->name.equalsNoCase(StrStore(u"srcdoc")))
    name.setString(u"iframe srcdoc document");
  else
    name.setString(u"\"").append(part ? part->name.c_str() : u"").append(u"\" document");
  // The value keeps the places of its characters, so that the nested document's messages point into this one.
  uint32_t queueFlags = withLocations;
  if (decoded && (mediaBits & dataUrlCss)) queueFlags |= styleSheet;
  addNestedDocument(in, decoded ? *decoded : *value, name, queueFlags);
}

} // namespace nested_documents

namespace document_builtins {

bool checkDocumentBuiltin(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  document_frame::withId(document_ids::wrapCheckDocument, [&] {
    static constexpr const char16_t *suffix = u" for checkDocument()";
    if (document_frame::held(in) || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    if (next && next->type == tokCloseParen) {
      ++cursor.cursor;
      nested_documents::checkDocument(in, 0, 0);
      return;
    }
    const int64_t number = in.evaluateInt(cursor);
    if (document_frame::held(in)) return;
    next = interpreter_tokens::peek(cursor);
    const bool closed = next && next->type == tokCloseParen;
    if (closed) ++cursor.cursor;
    nested_documents::checkDocument(in, number, 0);
    // A missing ")" is recorded after the document was queued.
    if (!closed && !document_frame::held(in)) cursor.expectRightParenthesis(suffix);
  });
  return true;
}

} // namespace document_builtins
