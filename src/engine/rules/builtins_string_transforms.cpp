// The builtins of the string transformations family: parts of texts, trimming and case, plurals, HTML and URL
// escaping, replacements by text and by regular expression, and the SHA-256 hash. Texts are UTF-16; lengths and
// positions count units. Case mapping and white space come from Unicode data (platform/text.h), never from the
// process locale.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "base/link_markup.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/pattern_cache.h"
#include "engine/rules/rules_ids.h"
#include "platform/digest.h"
#include "platform/regex16.h"
#include "platform/text.h"

using namespace rules_ids;
using namespace builtin_arguments;

namespace {

using View = std::u16string_view;

// The first position of marker in text from start on (ignoring case with noCase); npos when none or for an empty
// marker.
size_t findMarker(View text, View marker, size_t start, bool noCase) {
  if (marker.empty() || start > text.size()) return View::npos;
  for (size_t i = start; i + marker.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < marker.size() &&
           (text[i + k] == marker[k] || (noCase && u16::toUpper(text[i + k]) == u16::toUpper(marker[k])))) {
      ++k;
    }
    if (k == marker.size()) return i;
  }
  return View::npos;
}

// replaceStringCase / replaceStringNoCase: text, find, replacement; every occurrence replaced left to right.
void replaceString(InterpreterW &in, StrStore &out, KZProgramStore &cursor, bool caseSensitive) {
  constexpr const char16_t *suffix = u" for replaceString[No]Case()";
  try {
    out.clear();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    in.evaluateString(out, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    StrStore find, with;
    in.evaluateString(find, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    in.evaluateString(with, cursor);
    if (in.errorInfo.hasError()) return;
    closeParenthesis(cursor, suffix);
    out.replaceNoCase(find.c_str(), with.c_str(), caseSensitive);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapReplaceString, e);
  }
}

void trimLeftChange(VarStore &value) {
  if (value.isString() && value.text) value.text->trimLeft();
}
void trimRightChange(VarStore &value) {
  if (value.isString() && value.text) value.text->trimRightHtmlSpace();
}
void trimChange(VarStore &value) {
  if (value.isString()) {
    if (value.text) value.text->trimHtmlSpace();
  } else {
    value.trimElements(VarStore::trimHtmlSpace);
  }
}
void lowerChange(VarStore &value) {
  if (value.isString() && value.text && !value.text->isEmpty()) value.text->toLowerCounting();
}
void upperChange(VarStore &value) {
  if (value.isString() && value.text && !value.text->isEmpty()) value.text->toUpperCounting();
}

// encodeUrl and decodeUrl: the text is read into out and changed only when the ')' follows.
void urlCoding(InterpreterW &in, StrStore &out, KZProgramStore &cursor, bool encode) {
  const char16_t *suffix = encode ? u" for encodeUrl()" : u" for decodeUrl()";
  try {
    out.clear();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    in.evaluateString(out, cursor);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return;
    if (encode) {
      const StrStore text(out);
      out.urlEncode(text.c_str(), 0);
    } else {
      // Escapes and '+' decoded, the bytes of each run of escapes read as UTF-8; every other unit stays.
      out.urlDecode(0);
    }
  } catch (const std::exception &e) {
    rethrowWrapped(encode ? wrapEncodeUrl : wrapDecodeUrl, e);
  }
}

} // namespace

void builtins::getMidString(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for getMidString()";
  try {
    out.clear();
    if (in.errorInfo.hasError()) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    const int64_t start = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    const int64_t count = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return;
    closeParenthesis(cursor, suffix);
    text.getSubString(out, start, count, 0);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetMidString, e);
  }
}

void builtins::getStringBetween(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for getStringBetween()";
  try {
    out.clear();
    if (in.errorInfo.hasError()) return;
    StrStore text, startMarker, endMarker;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    in.evaluateString(startMarker, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    in.evaluateString(endMarker, cursor);
    if (in.errorInfo.hasError()) return;
    int64_t flags = 0;
    if (takeOptionalComma(cursor)) {
      flags = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return;
    }
    closeParenthesis(cursor, suffix);
    const bool noCase = (flags & 1) != 0;
    const View units = text.view();
    const size_t open = findMarker(units, startMarker.view(), 0, noCase);
    if (open == View::npos) return;
    const size_t inside = open + startMarker.view().size();
    const size_t close = findMarker(units, endMarker.view(), inside, noCase);
    if (close == View::npos) return;
    out.setStringAndStringLength(units.data() + inside, static_cast<int64_t>(close - inside));
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetStringBetween, e);
  }
}

void builtins::ltrim(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<trimLeftChange>(in, result, cursor, u" for ltrim()", true, wrapLtrim);
}
void builtins::rtrim(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<trimRightChange>(in, result, cursor, u" for rtrim()", true, wrapRtrim);
}
void builtins::trim(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<trimChange>(in, result, cursor, u" for trim()", true, wrapTrim);
}
void builtins::toLower(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<lowerChange>(in, result, cursor, u" for toLower()", false, wrapToLower);
}
void builtins::toUpper(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<upperChange>(in, result, cursor, u" for toUpper()", false, wrapToUpper);
}

void builtins::pluralize(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for pluralize()";
  try {
    out.clear();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    in.evaluateString(out, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    const int64_t count = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return;
    int64_t kind = 0;
    if (takeOptionalComma(cursor)) {
      kind = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return;
    }
    if (!closeParenthesis(cursor, suffix)) return;
    if (kind == 0) {
      if (count != 1) out.appendText(!out.view().empty() && out.view().back() == u's' ? u"es" : u"s");
    } else if (kind == 1) {
      out.appendText(count == 1 ? u"y" : u"ies");
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapPluralize, e);
  }
}

void builtins::htmlspecialchars(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for htmlspecialchars()";
  try {
    out.clear();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const int64_t flags = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return;
    closeParenthesis(cursor, suffix);
    // '&' always; '<' and '>' unless bit 2; '"' and '\'' unless bit 4; "&apos;" for '\'' with bit 0x20.
    out.htmlEscape(text, nullptr, (static_cast<uint32_t>(flags) & 0x26) | 0x10);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapHtmlSpecialChars, e);
  }
}

void builtins::replaceStringCase(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  replaceString(in, out, cursor, true);
}
void builtins::replaceStringNoCase(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  replaceString(in, out, cursor, false);
}

void builtins::replaceRegEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for replaceRegEx()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    in.evaluate(result, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    StrStore &text = result.isString() && result.text ? *result.text : result.convertToString();
    if (!comma(cursor, suffix)) return;
    StrStore pattern, replacement;
    in.evaluateString(pattern, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    in.evaluateString(replacement, cursor);
    if (in.errorInfo.hasError()) return;
    int64_t flags = 0;
    if (takeOptionalComma(cursor)) {
      flags = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return;
    }
    const regex16::Pattern &compiled = compiledPattern(in, pattern.view(), regexOptions(flags));
    if (!compiled.valid()) throw Exception(u"replaceRegEx(): " + compiled.error());
    std::u16string replaced;
    const long count = compiled.replaceAll(text.view(), replacement.view(), replaced);
    if (count == -2) {
      setRegexLimitError(in, cursor, u"replaceRegEx()");
      return;
    }
    if (count < 0) throw Exception(u"replaceRegEx(): bad replacement text");
    if (count > 0) text.setStringAndStringLength(replaced.data(), static_cast<int64_t>(replaced.size()));
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRegEx, e);
  }
}

void builtins::encodeUrl(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  urlCoding(in, out, cursor, true);
}

void builtins::decodeUrl(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  urlCoding(in, out, cursor, false);
}

void builtins::getHashString(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for getHashString()";
  try {
    out.clear();
    if (in.errorInfo.hasError()) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return;
    closeParenthesis(cursor, suffix);
    const std::string digits = digest::sha256Hex(u16::toUtf8(text.view()));
    const std::u16string wide(digits.begin(), digits.end());
    out.setStringAndStringLength(wide.data(), static_cast<int64_t>(wide.size()));
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetHashString, e);
  }
}

namespace {

// The conversions of the flag bits (the low 24) applied to out's own text, in this order: 0x1 character references
// decoded; 0x20 percent escapes decoded; 0x2 the first quoted argument of a linkpage call at its start (empty when it
// is none); 0x4 the text after the first "charset=" (case ignored; empty when there is none); 0x8 runs of white space
// collapsed to one space; 0x10 every space removed; 0x10000 white space trimmed at both ends.
void convertInPlace(StrStore &out, uint32_t flags) {
  if (flags & 0x1) out.decodeEntities(0);
  if (flags & 0x20) out.urlDecode(0);
  if (flags & 0x2) {
    StrStore link;
    if (extractJavaScriptLink(out.c_str(), link, scriptLinkPage)) out = link;
    else out.clear();
  }
  if (flags & 0x4) {
    constexpr std::u16string_view marker = u"charset=";
    const int64_t at = findNoCase(out.c_str(), marker.data());
    if (at < 0) out.clear();
    else out.eraseRange(0, at + static_cast<int64_t>(marker.size()));
  }
  if (flags & 0x8) out.collapseSpaces(0);
  if (flags & 0x10) {
    std::u16string kept;
    for (const char16_t unit : out.view())
      if (unit != u' ') kept.push_back(unit);
    out.setStringAndStringLength_NoTerminatingNull(kept.data(), kept.size());
  }
  if (flags & 0x10000) out.trim();
}

} // namespace

void builtins::convertString(InterpreterW &in, StrStore &out, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for process_convertString()";
  try {
    out.clear();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const int64_t flags = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    // The text is read into out and converted there.
    in.evaluateString(out, cursor);
    if (in.errorInfo.hasError()) {
      out.clear();
      return;
    }
    // A missing ')' is recorded and the text converted all the same.
    closeParenthesis(cursor, suffix);
    convertInPlace(out, static_cast<uint32_t>(flags) & 0xFFFFFFu);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapConvertString, e);
  }
}
