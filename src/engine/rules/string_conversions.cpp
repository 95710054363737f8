// The numbered conversions of a text (applyStringConversion).
#include "engine/rules/string_conversions.h"

#include <exception>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/rules_ids.h"

namespace text_conversions {

namespace {

constexpr int64_t shortenLimit = 100; // kind 10 keeps this many units of a longer text, then "..."

bool hasParseErrors(const UrlRecord &record) { return (record.flags & UrlRecord::failedFlag) || record.errors; }

// Kind 4: ", like style=\"clear: both\"" for all, the same with the value in lower case for none, left and right.
void clearAdvice(StrStore &out, const StrStore &text) {
  out.clear();
  if (text.equalsTextNoCase(u"all")) {
    out.setString(u", like style=\"clear: both\"");
    return;
  }
  static constexpr const char16_t *values[] = {u"none", u"left", u"right", u""};
  if (!text.equalsOneOfNoCase(values)) return;
  StrStore lower(text);
  lower.toLowerCounting();
  out.setString(u", like style=\"clear: ").appendStore(lower).appendChar(u'"');
}

// Kind 7: the text resolved against the document's own address, written without its fragment; the text trimmed when
// there is no document, either address carries parse errors or the resolved address writes as nothing (a data:
// address).
void resolveAgainstDocument(InterpreterW &in, StrStore &out) {
  if (const UrlRecord *address = documentServices().documentAddress(in)) {
    const UrlRecord &base = *address;
    if (!hasParseErrors(base)) {
      UrlRecord resolved;
      if (resolved.parse(out.c_str(), &base) && !hasParseErrors(resolved)) {
        StrStore written;
        resolved.serialize(written, UrlRecord::withoutFragment, nullptr);
        if (!written.isEmpty()) {
          out = std::move(written);
          return;
        }
      }
    }
  }
  out.trim();
}

} // namespace

void applyStringConversion(InterpreterW &in, StrStore &out, int32_t kind, const StrStore &text, uint32_t flags) {
  out = text;
  switch (kind) {
  case convertLettersOnly: out.keepLetters(); break;
  case convertLettersDigits: out.keepLettersDigits(); break;
  // Trimmed; a data: address gives nothing; the query goes, the last path segment without its fragment is taken,
  // and the extension is what follows its last '.' (nothing when a '/' or '\' comes first).
  case convertFileExtension: out.getFileExtension(text, 4 | 2); break;
  case convertClearAdvice: clearAdvice(out, text); break;
  case convertCutAtCommaQuery:
    out.cutAtChar(u',');
    out.cutAtChar(u'?');
    break;
  case convertTrimSpaces:
    if (!out.isEmpty()) {
      const char16_t first = out.c_str()[0];
      const char16_t last = out.c_str()[out.length - 1];
      auto html = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; };
      if (html(first) || html(last)) out.trim();
    }
    break;
  case convertResolveUrl: resolveAgainstDocument(in, out); break;
  case convertCutAtQuery: out.cutAtChar(u'?'); break;
  case convertRemoveWhiteSpace: out.collapseSpaces(2); break;
  case convertShorten:
    out.trim();
    if (out.length > shortenLimit) {
      out.getSubString(out, 0, shortenLimit, 0);
      out.appendText(u"...");
    }
    break;
  default: break;
  }
  if (flags & conversionTrim) out.trim();
  if ((flags & conversionLower) && !out.isEmpty()) out.toLowerCounting();
}

void convertStringEx(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  static constexpr const char16_t *suffix = u" for process_convertStringEx()";
  try {
    if (in.errorInfo.hasError() || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    const auto kind = static_cast<int32_t>(in.evaluateInt(cursor));
    if (in.errorInfo.hasError() || !cursor.expectComma(suffix)) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return;
    // The conversion is made whether or not the ')' is there; a missing one stops the program afterwards.
    cursor.expectRightParenthesis(suffix);
    applyStringConversion(in, out, kind, text, 0);
  } catch (const Exception &caught) {
    rethrowWrapped(rules_ids::wrapConvertStringEx, caught);
  }
}

} // namespace text_conversions
