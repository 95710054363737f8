// The values the rest of the engine asks the CSS checker to judge: an attribute value tested as a <length>, a
// <percentage>, an <angle>, a url() value, a <color> or an rgb() value, and the texts of programs tested as a
// property's value or as a colour.
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_text.h"

namespace {

// Context flags of checkCssValue.
constexpr uint32_t svgLengthContext = 0x4;
constexpr uint32_t svgContext = 0x8;
constexpr uint32_t svgLengthOption = 4;
// Context flag of an attribute's value (checkAttributePropertyValue).
constexpr uint32_t attributeContext = 0x1;

} // namespace

bool StyleChecker::checkCssValue(StyleSheetChecker::ValueTest test, std::u16string_view property,
                                 const StrStoreEx &value, uint32_t contextFlags) {
  using ValueTest = StyleSheetChecker::ValueTest;
  if (test == ValueTest::property) {
    // An attribute of an SVG element as markup checks it: the SVG attribute context of the checks while this runs.
    struct SvgContext {
      int32_t &depth;
      const bool counted;
      ~SvgContext() {
        if (counted) --depth;
      }
    } svg{svgContextDepth, (contextFlags & StyleSheetChecker::countedSvgContext) != 0};
    if (svg.counted) ++svgContextDepth;
    return checkAttributePropertyValue(property, StyleSource(value), contextFlags);
  }
  if (test == ValueTest::mediaQueryList) {
    const StyleSource source(value);
    return checkMediaQueryList(StyleToken(source, 0, source.size()));
  }
  if (test == ValueTest::sourceSizeList) {
    const StyleSource source(value);
    StyleObject object(&engine);
    object.setName(property);
    object.setValue(source, 0, source.size());
    return object.matchSourceSizeList();
  }
  if (test != ValueTest::length && test != ValueTest::percentage && test != ValueTest::url &&
      test != ValueTest::angle && test != ValueTest::color && test != ValueTest::rgb)
    return true;
  const StyleSource source(value);
  StyleObject object(&engine);
  object.setName(property);
  object.setValue(source, 0, source.size());
  if (contextFlags & svgContext) object.stateFlags |= StyleObject::SvgAttribute;
  // One value and nothing after it.
  if (object.tokenCountOf() != 1) return false;
  StyleToken &token = object.tokens[0];
  switch (test) {
  case ValueTest::length:
    return isStyleLength(&object, &token, 0, nullptr, 1 | ((contextFlags & svgLengthContext) ? svgLengthOption : 0));
  case ValueTest::percentage:
    return isStylePercentage(&object, token, nullptr, nullptr, 1);
  case ValueTest::color: {
    uint32_t colourFlags = 0;
    return isStyleColor(&object, token, &colourFlags, 1 | (contextFlags & StyleValueTextCheck::withoutObject));
  }
  case ValueTest::rgb: {
    // The attribute's own request: a colour check in attribute mode (contextFlags 0x8220 as a rule).
    uint32_t end = 0;
    if (!checkStyleValueText(&engine, &object, token, u"rgb", nullptr, nullptr, &end,
                             nullptr, contextFlags | StyleValueTextCheck::colourCheck))
      return false;
    return end + 1 >= token.start() + token.rawLength();
  }
  case ValueTest::angle: {
    const uint32_t start = 0;
    return isStyleAngle(&object, token, &start, nullptr, 1);
  }
  default: {
    uint32_t end = 0;
    const uint32_t flags = StyleValueTextCheck::markAccepted | StyleValueTextCheck::quotedArgumentAllowed |
                           StyleValueTextCheck::urlArgument;
    if (!checkStyleValueText(&engine, &object, token, u"url", nullptr, nullptr, &end, nullptr, flags)) return false;
    return end + 1 >= token.start() + token.rawLength(); // end: the closing parenthesis
  }
  }
}

int32_t StyleChecker::checkPropertyText(std::u16string_view property, std::u16string_view value) {
  return checkAttributePropertyValue(property, StyleSource::unplaced(value), attributeContext | StyleObject::Quiet) ? 1
                                                                                                                    : 0;
}

bool StyleChecker::acceptsColor(StyleSheetChecker::ColorForm form, std::u16string_view text) {
  const StyleSource source = StyleSource::unplaced(text);
  StyleObject object(&engine);
  object.setValue(source, 0, source.size());
  object.contextFlags |= StyleObject::Quiet;
  if (object.tokenCountOf() != 1) return false;
  StyleToken &token = object.tokens[0];
  if (form == StyleSheetChecker::ColorForm::anyColor) {
    uint32_t colourFlags = 0;
    return isStyleColor(&object, token, &colourFlags, 0);
  }
  // The value text check of an attribute's colour, quiet; the whole text one rgb() value.
  uint32_t end = 0;
  constexpr uint32_t request =
      StyleValueTextCheck::withoutObject | StyleValueTextCheck::colourCheck | StyleValueTextCheck::quiet;
  if (!checkStyleValueText(&engine, &object, token, u"rgb", nullptr, nullptr, &end, nullptr, request)) return false;
  return end + 1 >= token.start() + token.rawLength();
}
