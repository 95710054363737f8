// The set-up of a media feature check and the notes kept for its name.
#include "engine/css/css_media_feature.h"

#include "engine/core/val_engine.h"
#include "engine/css/style_object.h"
#include "engine/values/value_numbers.h"

// A null name leaves the members at their defaults. Otherwise the prefix is split off here, once,
// and a prefix that is not recognised leaves the whole name as the unprefixed one.
MediaFeatureCheck::MediaFeatureCheck(int32_t checkOptions, StyleObject *checkedValue, const StrStoreEx *name)
    : options(checkOptions), featureName(name), value(checkedValue) {
  if (!name) return;
  const char16_t *text = name->c_str();
  const char16_t *rest = text;
  prefixId = static_cast<uint8_t>(values::vendorPrefixId(text, &rest));
  unprefixedName.setString(rest && prefixId != values::prefixUnknown ? rest : text);
  // An unknown prefix is recorded too, as it differs from prefixNone; without a value or its
  // engine there is nowhere to record it.
  if (prefixId != values::prefixNone && value && value->engine) value->engine->recordVendorPrefixedName(*name, 3);
}

// The kind bits of successive notes add up, but the id and text are those of the last one.
void MediaFeatureCheck::setNote(int32_t kinds, int32_t id, const char16_t *text) {
  noteKinds |= kinds;
  noteId = id;
  if (!text) {
    noteText.reset();
    return;
  }
  // The buffer is made once and reused by later notes.
  if (!noteText) noteText = std::make_unique<StrStore>();
  noteText->setString(text);
}

void MediaFeatureCheck::setReplacementNote(int32_t id, const char16_t *text, int32_t extraBits) {
  setNote(replacementNote | extraBits, id, text);
}

void MediaFeatureCheck::setNewFeatureNote(int32_t id, const char16_t *text) { setNote(newFeatureNote, id, text); }

void MediaFeatureCheck::setLimitedSupportNote(int32_t id, const char16_t *text) {
  setNote(limitedSupportNote, id, text);
}

void MediaFeatureCheck::setVendorPrefixNote(int32_t id, const char16_t *text) { setNote(vendorPrefixNote, id, text); }
