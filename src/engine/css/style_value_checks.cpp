// The values the rest of the engine asks the CSS checker to judge: an attribute value tested as a <length>, a
// <percentage>, an <angle>, a url() value, a <color> or an rgb() value, and the property-name question.
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_text.h"
#include "engine/values/css_property_names.h"

namespace {

// Context flags of checkCssValue.
constexpr uint32_t svgLengthContext = 0x4;
constexpr uint32_t svgContext = 0x8;
constexpr uint32_t svgLengthOption = 4;

} // namespace

bool StyleChecker::checkCssValue(StyleSheetChecker::ValueTest test, std::u16string_view property,
                                 const StrStoreEx &value, uint32_t contextFlags) {
  using ValueTest = StyleSheetChecker::ValueTest;
  if (test == ValueTest::property) return checkAttributePropertyValue(property, value, contextFlags);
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

bool StyleChecker::isCssPropertyName(std::u16string_view name, uint32_t flags) const {
  // Names are compared ignoring case, so the first character's case asks for nothing more.
  return values::isCssPropertyName(name, flags & values::propertyNameAllowExcluded);
}
