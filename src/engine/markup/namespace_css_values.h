#pragma once
// A text tested as the value of a named CSS property by the CSS checker (reached through the engine's registration
// of document checkers; without a CSS checker every value passes). The checkAttributeValue builtin, the string checks
// and the attribute value kinds of CSS properties use it.
#include <cstdint>
#include <string_view>

class StrStoreEx;
class ValEngine;

namespace markup {

// Flags of checkStyleObjectAsProperty.
enum styleObjectFlags_t : uint32_t {
  styleSvgContextInSvg = 0x1, // the SVG context when the current element lies inside svg or math
  styleNotAttribute = 0x2,    // the value does not come from an attribute
  styleContextFlag1 = 0x4,    // the style object's context flag 1
};

// Whether value (located) is a valid value of the CSS property; false for an empty property name (the checker is
// not asked). In the SVG context the checker is told so (StyleSheetChecker::countedSvgContext).
bool checkStyleObjectAsProperty(ValEngine &engine, const StrStoreEx &value, std::u16string_view property,
                                uint32_t flags);

} // namespace markup
