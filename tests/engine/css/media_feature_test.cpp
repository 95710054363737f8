// The set-up of a media feature check: the name behind its prefix, the prefixed name recorded, and the notes.
#include <gtest/gtest.h>

#include "engine/css/css_media_feature.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

TEST_F(ValueTest, AMediaFeatureNameAndItsNotes) {
  StyleObject &value = this->value(u"-webkit-min-device-pixel-ratio", u"2");
  StrStoreEx name;
  name.setString(u"-webkit-min-device-pixel-ratio");
  // The constructor splits the name: the prefix becomes prefixId 8, the rest goes to
  // unprefixedName, and the prefixed name is counted in the engine.
  MediaFeatureCheck check(5, &value, &name);
  EXPECT_EQ(check.prefixId, 8);
  EXPECT_EQ(utf8(check.unprefixedName.view()), "min-device-pixel-ratio");
  EXPECT_EQ(check.options, 5);
  EXPECT_EQ(engine.countVendorPrefixedNames(3), 1);

  check.setReplacementNote(2020010100, u"Use resolution instead.", 0x1);
  // The 0x1 passed in is joined by 0x100, which the call adds itself.
  EXPECT_EQ(check.noteKinds, 0x101);
  ASSERT_TRUE(check.noteText);
  EXPECT_EQ(utf8(check.noteText->view()), "Use resolution instead.");
  check.setLimitedSupportNote(2020010101, nullptr);
  // The kinds add up, 0x101 and 0x8 giving 0x109, but id and text are replaced, and a null text
  // clears the earlier one.
  EXPECT_EQ(check.noteKinds, 0x109);
  EXPECT_EQ(check.noteId, 2020010101);
  EXPECT_FALSE(check.noteText);

  StrStoreEx plain;
  plain.setString(u"width");
  MediaFeatureCheck unprefixed(0, &value, &plain);
  EXPECT_EQ(unprefixed.prefixId, 0);
  EXPECT_EQ(utf8(unprefixed.unprefixedName.view()), "width");
  // Still 1: a plain name is not counted.
  EXPECT_EQ(engine.countVendorPrefixedNames(3), 1);
}

} // namespace
