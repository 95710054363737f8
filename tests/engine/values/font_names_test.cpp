// The known font family names.
#include "engine/values/font_names.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

TEST(FontNames, KnownFamiliesWithAndWithoutStyleWords) {
  struct Case {
    const char16_t *name;
    uint32_t flags;
    bool known;
  };
  const Case cases[] = {
      {u"Arial", 0, true},                       // sans-serif set, after lower-casing
      {u"Consolas", 0, true},                    // monospace list
      {u"serif", 0, true},
      {u"Comic Sans MS", 0, true},               // cursive set
      {u"Wingdings", 0, true},                   // symbol list
      {u"Agency FB", 0, true},                   // other names
      {u"-apple-system-body", 0, true},          // a system font name
      {u"BlinkMacSystemFont", 0, true},
      {u"Georgia Bold Italic", 0, true},         // " italic", then " bold" removed before the second test
      {u"Georgia Bold Italic", values::fontNoRetry, false},
      {u"Open Sans Extra Condensed", 0, true},
      {u"Open Sans Light Regular", 0, true},
      {u"Georgia Bold Bold", 0, false},          // one weight word only
      {u"No Such Family", 0, false},
      {u"", 0, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(values::isKnownFontFamilyName(c.name, c.flags), c.known) << u16::toUtf8(c.name);
}

} // namespace
