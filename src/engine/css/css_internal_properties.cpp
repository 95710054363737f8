// The internal value-type names: attribute values that follow CSS grammars (a length or percentage, a list of
// numbers, a list of coordinates, an SVG paint) are handed to the checker as declarations of "-brd-" names, and every
// other name without a property number ends here too.
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_property_notes.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"

namespace {

bool matchLengthPercentageToken(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.takeToken();
  if (!token) return false;
  if (object.matchTypedValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage,
                             StyleObject::matchBeforeCursor | StyleObject::matchTruthValue | StyleObject::matchNoExtraText |
                                 StyleObject::matchNoMessages,
                             nullptr)) {
    object.syncTextPosition();
    return true;
  }
  StyleChecker *checker = object.getStyleChecker();
  if (checker && isCssMathFunctionToken(*checker, &object, *token)) {
    const int32_t type = token->valueType;
    if (type == styleTypeNotSet || type == styleTypePercentage || type == styleTypeLength ||
        type == styleTypeLengthPercentage) {
      object.syncTextPosition();
      return true;
    }
    token->setExpectedValueType(styleTypeLengthPercentage);
  }
  if (object.cursor > 0) --object.cursor;
  object.syncTextPosition();
  return false;
}

bool matchSvgNumber(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr);
}

bool matchSvgCoordinate(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage | StyleObject::typeNumber,
                           0, nullptr);
}

bool matchSvgList(StyleObject &object, ValueCheckCallback element, const char16_t *elementName) {
  if (!object.tokenized()) object.tokenize();
  if (object.tokenCountOf() == 0) {
    // An empty list: the list matcher names what it expected only where a token stands.
    CssRunContext *checker = object.runContext();
    if (checker && !(object.contextFlags & StyleObject::Quiet)) {
      StrStore text(u"Expected a valid ");
      text.appendText(elementName).appendText(u" here.");
      checker->addMessage(3, checker->messageId(css_ids::msgListElementExpected), 16, object.getMessageKind(true), text,
                          object.getOuterMessageLocation());
    }
    return false;
  }
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.maxCount = 0;
  list.flags = StyleListMatcher::commasOptional;
  list.elementCheck = element;
  list.expectedText = elementName;
  list.styleObject = &object;
  return list.match();
}

bool matchSvgNumberList(StyleObject &object) { return matchSvgList(object, matchSvgNumber, u"<number>"); }

bool matchSvgCoordinateList(StyleObject &object) {
  return matchSvgList(object, matchSvgCoordinate, u"<length-percentage> or <number>");
}

// An SVG paint. The colour and url() productions come with the colour checks; until then the keywords of a paint
// are told apart and any other value is taken as it stands.
bool matchSvgPaintValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.tokenCountOf() == 0) return false;
  object.cursor = object.tokenCountOf();
  object.syncTextPosition();
  return true;
}

struct InternalName {
  std::u16string_view name;
  ValueCheckCallback check;
};
constexpr InternalName internalNames[] = {
    {u"-brd-length-percentage", matchLengthPercentageToken},
    {u"-brd-svg-number-list", matchSvgNumberList},
    {u"-brd-svg-x-list", matchSvgCoordinateList},
    {u"-brd-svg-paint", matchSvgPaintValue},
};

} // namespace

void StyleChecker::checkInternalProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  const std::u16string_view name = object.name.text();
  if (name.empty() || name.front() != u'-') {
    args.accepted = false;
    return;
  }
  if (!ascii_names::beginsNoCase(name, u"-brd-")) {
    if (property_notes::namePrefix(object) == 0) checkVendorPrefixedProperty(args);
    return;
  }
  for (const InternalName &entry : internalNames) {
    if (!ascii_names::equalsNoCase(name, entry.name)) continue;
    if (entry.check == matchSvgPaintValue) {
      args.runValueCheck(entry.check);
      return;
    }
    // The runner calls no checker for an empty value; the lists say which element they expected.
    if (!object.tokenized()) object.tokenize();
    if (object.tokenCountOf() == 0 && entry.check != matchLengthPercentageToken) entry.check(object);
    runCheckFunc(object, entry.check, 0);
    return;
  }
  args.accepted = false;
}
