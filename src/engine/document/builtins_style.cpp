// The document builtins that hand style information to the CSS checker: checkStyle() for the style attribute of the
// current tag or the content of a style element, and hasCSSProperty() for the properties the style attribute
// declares. Both work only while CSS checking is on (settings 1022/0x1). The content of a style element is queued as
// a style sheet of its own (a nested document whose characters keep their places in this document).
#include <string_view>

#include "base/error_info.h"

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/document/nested_documents.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

// Flags of checkStyle().
constexpr int64_t styleAttribute = 1;
constexpr int64_t styleElement = 2;
constexpr int64_t styleAttributeOnRequest = 4;
// Options of KZNodeClass::getTextContent: text-like children, comments as their inner text (with where the first
// comment stood).
constexpr uint32_t styleTextOptions = 0x3;
// The document-type bit of an AMP document.
constexpr uint32_t ampDocumentBit = 0x1000000;
// Collapse mode of markup::collapseAspCode: the regions are removed.
constexpr uint32_t removeAspRegions = 1;
// Document-type bits of HTML5 documents.
constexpr uint32_t html5Bits = 0x940000 | 0x400;

// The programs that have a current tag with attributes: start tags, attributes, attribute values.
constexpr uint32_t styleAttributePrograms = programStartTag | programAttribute | programAttributeValue;

constexpr const char16_t *commentCounter = u"style_CSS_in_comment_not_recommended_msgcount";
constexpr const char16_t *cssCommentPage = u"https://developer.mozilla.org/docs/Web/CSS/Comments";

bool cssOn(const InterpreterW &in) {
  return in.engine && settingsFlagSet(in, settings::styleCheckerFlags, settings::cssChecking);
}

// The warning on CSS hidden in an HTML comment, once per document; at the "<!--" in front of the style text.
void reportCommentedCss(InterpreterW &in, const StrStoreEx &text) {
  ValEngine &engine = *in.engine;
  if (markup::incrementCounter(engine, commentCounter) >= 2) return;
  StrStore message(u"Using a <!-- ... --> comment to hide CSS from obsolete browsers that don't recognize the <style> "
                   u"element is no longer recommended.");
  markup::appendExtendedInfo(engine, message, u"To actually comment out CSS, use /* ... */ comments.");
  engine.appendVisitForMoreInfo(message, cssCommentPage, 0);
  appendMessageLimitNote(message, 1);
  Location first;
  text.getLocation(first, 0, StrStoreEx::locationOfRun);
  Location where;
  where.line = first.line;
  where.column = first.column > 1 ? first.column - 1 : -1;
  where.length = 4;
  const int32_t id = docTypeBitsOf(in, html5Bits, true) ? document_ids::msgCssInCommentHtml5
                                                        : document_ids::msgCssInComment;
  program_messages::addMessage(in, program_messages::deliver, id, program_messages::storeWarning, 0, message, &where);
}

// The content of the style element that the current end tag closes, checked as a style sheet.
void checkStyleElement(InterpreterW &in) {
  KZNodeClass *element = nested_text::closedElement(in, u"checkStyle()");
  if (!element) return;
  ValEngine &engine = *in.engine;
  StrStoreEx text;
  uint32_t commentPlace = 0;
  KZNodeClass::getTextContent(element, &text, styleTextOptions, &commentPlace);
  if (!markupRunOf(engine).serverCode.keepServerCode)
    markup::collapseAspCode(markupRunOf(engine).serverCode, engine, text, removeAspRegions);
  if (commentPlace != 0) reportCommentedCss(in, text);
  // The text is read in this run, as a sheet of this document: its declarations are checked with the others
  // after the markup. The AMP runtime's own style element is marked.
  uint32_t inherited = 0;
  if ((engine.docTypeFlags & ampDocumentBit) && element->elementNameView() == u"style" &&
      element->findAttributeNoCase(u"amp-runtime", 0) != nullptr)
    inherited |= 1;
  documentCheckers().styleSheets->parseStyleElement(engine, text, inherited);
}

// Reads the one argument of a builtin of the ArgInt or ArgString group: the literal folded into the keyword's token,
// or one evaluated expression and its ")" (a missing one recorded; closed tells whether it was there).
void readArgument(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                  VarStore &value, bool &closed) {
  closed = true;
  if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
    value.setInteger(keyword.subToken->value);
    return;
  }
  if ((keyword.tokenFlags & ProgramToken::stringArg) && keyword.subToken) {
    value.setString(keyword.subToken->text);
    return;
  }
  in.evaluate(value, cursor, InterpreterW::valueUsed);
  if (document_frame::held(in)) return;
  closed = cursor.expectRightParenthesis(suffix);
}

} // namespace

bool checkStyle(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &keyword) {
  document_frame::withId(document_ids::wrapCheckStyle, [&] {
    if (document_frame::held(in)) return;
    VarStore argument;
    bool closed = true;
    readArgument(in, cursor, keyword, u" for checkStyle()", argument, closed);
    if (document_frame::held(in) && closed) return;
    // A missing ")" is recorded; the check runs all the same, with the error put aside while it runs.
    ErrorInfo pending;
    if (!closed) {
      pending = in.errorInfo;
      in.errorInfo.clear();
    }
    const int64_t flags = argument.toInt() & 0xff;
    if (cssOn(in)) {
      if (flags & (styleAttribute | styleAttributeOnRequest)) {
        if ((flags & styleAttribute) || settingsFlagSet(in, settings::styleCheckerFlags, settings::styleOnRequest))
          setTagDisStyleSsg(*markupRunOf(*in.engine).currentToken, *in.engine,
                            (flags & styleAttribute) ? 0 : styleFromProgram);
      } else if (flags & styleElement) {
        checkStyleElement(in);
      }
    }
    if (!closed && !in.errorInfo.hasError()) in.errorInfo = pending;
  });
  return true;
}

bool hasCSSProperty(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  document_frame::withId(document_ids::wrapHasCSSProperty, [&] {
    if (document_frame::held(in)) return;
    VarStore argument;
    bool closed = true;
    readArgument(in, cursor, keyword, u" for hasCSSProperty()", argument, closed);
    if (document_frame::held(in)) return;
    if (!in.checkProgramType(styleAttributePrograms, u"hasCSSProperty()")) return;
    if (!cssOn(in) || !argument.isString() || !argument.text) return;
    ValEngine &engine = *in.engine;
    setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
    const bool found = documentCheckers().styleSheets->inlineStyleHasProperty(
        engine, markupRunOf(engine).currentToken->tagParts.parsedInlineStyle(), argument.text->view());
    result.setInteger(found ? 1 : 0);
  });
  return true;
}

} // namespace document_builtins
