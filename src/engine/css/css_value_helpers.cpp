// Small helpers of the value layer: token tests (auto, none, integers, case-blind difference, substitution
// functions), the token list's count and the token after a given one, the values of the @page descriptors bleed,
// marks and page-orientation, and the <calc-sum> element of the math functions' argument lists.
#include <string>

#include "base/exception.h"
#include "base/value_syntax.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"

namespace {

using value_common::isWord;

constexpr const char16_t *autoWord[] = {u"auto", u""};

} // namespace

// --- token tests ---------------------------------------------------------------------------------------------------

bool StyleToken::isInteger() const {
  if (isQuoted()) return false;
  const std::u16string text(this->text());
  int32_t flags = 0;
  size_t i = 0;
  while (i < text.size() &&
         (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\f' || text[i] == u'\r'))
    ++i;
  return parseInt64(nullptr, text.c_str() + i, &flags) && !(flags & 2);
}

bool StyleToken::isSubstitutionFunction() {
  if ((tokenFlags & notFunctionCall) || isQuoted()) return false;
  if (!(tokenFlags & functionCall) && !isFunction()) return false;
  if (isFunctionNamed(u"var", nullptr) || isFunctionNamed(u"env", nullptr) || isFunctionNamed(u"attr", nullptr))
    return true;
  if (tokenFlags & dashedFunction) return true;
  if (tokenFlags & notDashedFunction) return false;
  return isDashedFunction();
}

// --- the token list ------------------------------------------------------------------------------------------------

// --- @page descriptors and list elements ---------------------------------------------------------------------------

bool matchBleedValue(StyleObject &object) {
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength, 0, nullptr);
}

bool matchMarksValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  const bool crop = object.matchKeyword(u"crop");
  const bool cross = object.matchKeyword(u"cross");
  const bool cropAfter = !crop && cross && object.matchKeyword(u"crop");
  return crop || cross || cropAfter;
}

bool matchPageOrientationValue(StyleObject &object) {
  constexpr const char16_t *orientations[] = {u"upright", u"rotate-left", u"rotate-right", u""};
  return object.matchKeywordIn(orientations);
}

bool matchCalcSumItem(StyleObject &object) {
  int32_t type = 0;
  return object.matchCalcSum(type);
}
