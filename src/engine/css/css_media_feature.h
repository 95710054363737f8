#pragma once
// MediaFeatureCheck: what the media and container query parsers learn of one feature name (its name behind the
// vendor prefix, the value it is checked with) and the note kept for it while the name is classified.
#include <cstdint>
#include <memory>

#include "base/str_store.h"
#include "base/str_store_ex.h"

class StyleObject;

struct MediaFeatureCheck {
  // Kind bits of noteKinds.
  static constexpr int32_t limitedSupportNote = 0x8;
  static constexpr int32_t newFeatureNote = 0x10;
  static constexpr int32_t vendorPrefixNote = 0x80;
  static constexpr int32_t replacementNote = 0x100;

  // The set-up for a feature name checked with value (options from the caller); a prefixed name is recorded as a
  // vendor-prefixed name of kind 3.
  MediaFeatureCheck(int32_t options, StyleObject *value, const StrStoreEx *featureName);
  MediaFeatureCheck(const MediaFeatureCheck &) = delete;
  MediaFeatureCheck &operator=(const MediaFeatureCheck &) = delete;

  // The notes: each sets its kind bit and keeps the id and a copy of the text (a null text drops an earlier one).
  void setReplacementNote(int32_t id, const char16_t *text, int32_t extraBits);
  void setNewFeatureNote(int32_t id, const char16_t *text);
  void setLimitedSupportNote(int32_t id, const char16_t *text);
  void setVendorPrefixNote(int32_t id, const char16_t *text);

  int32_t options = 0;
  int32_t noteKinds = 0;
  const StrStoreEx *featureName = nullptr;
  StrStore unprefixedName;
  uint8_t prefixId = 0;
  uint8_t known = 1;
  StyleObject *value = nullptr;
  int32_t noteId = -1;
  std::unique_ptr<StrStore> noteText;

private:
  void setNote(int32_t kinds, int32_t id, const char16_t *text);
};
