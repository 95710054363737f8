// The hints given after a failed value of the properties whose authors often confuse values, and the plain CSS name
// test of the selector checks.
#include <optional>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"

namespace {

using values::knownCssPropertyId;

// The display values that are one of the table display types without "table-".
constexpr std::u16string_view tableDisplays[] = {u"row-group",    u"header-group", u"footer-group", u"row",
                                                 u"cell",         u"column-group", u"column",       u"caption"};

} // namespace

void StyleChecker::suggestValueFix(StyleObject &object) {
  if (object.stateFlags & StyleObject::Accepted) return;
  if (object.contextFlags & StyleObject::Quiet) return;
  const int32_t id = object.propertyIdValue();
  const std::u16string_view value = object.value.text();
  std::optional<CssMessage> message;
  std::u16string_view display;
  if (id == knownCssPropertyId(u"clear") && ascii_names::equalsNoCase(value, u"all")) {
    message = CssMessage::clearBothHint;
  } else if (id == knownCssPropertyId(u"display") && ascii_names::equalsNoCase(value, u"hidden")) {
    message = CssMessage::displayHiddenHint;
  } else if (id == knownCssPropertyId(u"display")) {
    for (std::u16string_view table : tableDisplays) {
      if (!ascii_names::equalsNoCase(value, table)) continue;
      message = CssMessage::tableDisplayHint;
      display = table;
    }
  } else if (id == knownCssPropertyId(u"font-style") && ascii_names::equalsNoCase(value, u"none")) {
    message = CssMessage::fontStyleNormalHint;
  } else if (id == knownCssPropertyId(u"speak") && ascii_names::equalsNoCase(value, u"none")) {
    message = CssMessage::speakNeverHint;
  }
  if (!message) {
    suggestHashForColor(object);
    return;
  }
  addCssEntry(*this, 3, *message, cssMessageText(*message, {display}), StyleObject::messageLocationOf(object.value));
}
