// What is left after the checked part of a style text (StyleLexer::checkNoExtraText), and the hint that extra text
// may be a declaration whose semicolon was lost (StyleLexer::appendMissingSemicolonHint).
#include <string>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/numbered_messages.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/markup/style_calls.h"
#include "engine/values/css_names.h"
#include "platform/text.h"

namespace {

constexpr int32_t extraTextNumber = 383;
constexpr int32_t invalidPartNumber = 390;

// The result code in the boolean form when asked for.
int32_t answer(int32_t code, uint32_t flags) {
  if ((flags & 0x2) == 0) return code;
  return code == 3 ? 1 : 0;
}

} // namespace

int32_t StyleLexer::checkNoExtraText(StyleObject *object, StyleText &text, const uint32_t *start, const uint32_t *end,
                                       uint32_t flags) {
  try {
    if (!text.source) return answer(1, flags);
    uint32_t p = 0;
    if ((flags & 0x1) != 0) p = text.position;
    else if (start) p = *start;
    else return answer(1, flags);
    const uint32_t last = end ? std::min(*end + 1, text.end) : text.end;
    if (last < p) return answer(2, flags);
    StyleText range = text.sub(text.begin, last);
    while (p < last && isCssSpace(range.at(p))) ++p;
    while (p < last) {
      range.position = p;
      if (!skipComments(range, 0) || range.position <= p) break;
      p = range.position;
      while (p < last && isCssSpace(range.at(p))) ++p;
    }
    if (p >= last || isCssSpace(range.at(p))) return answer(0, flags);
    const std::u16string_view rest = range.slice(p, last);
    StyleChecker *owner = object ? object->getStyleChecker() : nullptr; // the value checks of the run
    if (owner) owner->explainInvalidTokens(*object);
    if (owner && (flags & 0x40) == 0 && owner->checkVarUsage(*object)) {
      if (cssStartsWithNoCase(rest, u"var(")) return answer(4, flags);
      if (isCssDashedFunctionName(rest)) return answer(7, flags);
    }
    if (object && (object->contextFlags & StyleObject::Quiet) != 0) return answer(3, flags);
    if ((flags & 0x8) != 0)
      while (p < last && isCssSpace(range.at(p))) ++p;
    if ((flags & 0x1) != 0 && (flags & 0x80) == 0) {
      std::u16string_view extra = range.slice(p, last);
      while (!extra.empty() && isCssSpace(extra.back())) extra.remove_suffix(1);
      if (!extra.empty() && !markup::style_calls::containsPhpStart(run.engine, extra)) {
        const std::u16string extraText(extra);
        const Location where = range.locate(p, static_cast<int64_t>(extra.size()));
        ValArgs args;
        args.number = (flags & 0x20) != 0  ? coreids::caseParsingStopped
                      : (flags & 0x4) != 0 ? invalidPartNumber
                                           : extraTextNumber;
        args.location = &where;
        args.text1 = extraText.c_str();
        args.styleObject = object;
        if ((flags & 0x104) == 0x104 && (flags & 0x20) == 0) args.flags |= ValArgs::extraText;
        css_run::printError(run.engine, args);
      }
    }
    return answer(3, flags);
  } catch (const Exception &e) {
    throw Exception(u"2011041187: " + e.message());
  }
}

bool StyleLexer::appendMissingSemicolonHint(const StyleObject *object, StrStore &message, std::u16string_view found,
                                              bool prepend) {
  if (object && (object->contextFlags & 0x100000) != 0) return false;
  std::u16string_view name = found.substr(0, std::min(found.find(u':'), found.size()));
  while (!name.empty() && u16::isHtmlSpace(name.front())) name.remove_prefix(1);
  while (!name.empty() && u16::isHtmlSpace(name.back())) name.remove_suffix(1);
  const std::u16string candidate(name);
  if (candidate.empty() || !values::isCssPropertyNameDefault(candidate.c_str())) return false;
  for (std::u16string_view excluded : {u"bottom", u"left", u"right", u"top", u"all", u"stroke"})
    if (cssEqualsNoCase(name, excluded)) return false;
  const char16_t *hint = cssSentence(CssSentence::missingSemicolonProperty);
  if (prepend) {
    StrStore joined(hint);
    if (!message.isEmpty()) joined.appendWord(message);
    message = joined;
  } else {
    message.appendWord(hint);
  }
  return true;
}
