#include "platform/collation.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include <unicode/ucol.h>

namespace collation {

namespace {

struct CollatorCloser {
  void operator()(UCollator *collator) const { ucol_close(collator); }
};

// The sort key of a text by collator.
std::string keyOf(UCollator *collator, std::u16string_view text) {
  std::string key(64, '\0');
  const auto *units = reinterpret_cast<const UChar *>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t needed = ucol_getSortKey(collator, units, length, reinterpret_cast<uint8_t *>(key.data()),
                                   static_cast<int32_t>(key.size()));
  if (needed > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<size_t>(needed));
    needed = ucol_getSortKey(collator, units, length, reinterpret_cast<uint8_t *>(key.data()), needed);
  }
  key.resize(needed > 0 ? static_cast<size_t>(needed) : 0);
  return key;
}

// The sort key of each text, so that the sort compares bytes instead of collating a pair at each step.
std::vector<std::string> sortKeys(UCollator *collator, const std::vector<std::u16string> &texts) {
  std::vector<std::string> keys(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) keys[i] = keyOf(collator, texts[i]);
  return keys;
}

} // namespace

void sortTexts(std::vector<std::u16string> &texts, bool ignoreCase, bool descending) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCollator, CollatorCloser> collator(ucol_open("", &status));
  if (U_FAILURE(status) || !collator) {
    // Without collation data the texts are ordered by their units.
    std::sort(texts.begin(), texts.end());
    if (descending) std::reverse(texts.begin(), texts.end());
    return;
  }
  ucol_setStrength(collator.get(), ignoreCase ? UCOL_SECONDARY : UCOL_TERTIARY);
  const std::vector<std::string> keys = sortKeys(collator.get(), texts);
  std::vector<size_t> order(texts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return descending ? keys[b] < keys[a] : keys[a] < keys[b];
  });
  std::vector<std::u16string> sorted;
  sorted.reserve(texts.size());
  for (size_t index : order) sorted.push_back(std::move(texts[index]));
  texts = std::move(sorted);
}

namespace {

// The kept collator of a strength and numeric setting; null without collation data.
UCollator *keptCollator(bool ignoreCase, bool numeric) {
  static std::unique_ptr<UCollator, CollatorCloser> collators[4];
  std::unique_ptr<UCollator, CollatorCloser> &collator = collators[(ignoreCase ? 1 : 0) + (numeric ? 2 : 0)];
  if (!collator) {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(ucol_open("", &status));
    if (U_FAILURE(status)) collator.reset();
    if (collator) ucol_setStrength(collator.get(), ignoreCase ? UCOL_SECONDARY : UCOL_TERTIARY);
    if (collator && numeric) {
      ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
      if (U_FAILURE(status)) collator.reset();
    }
  }
  return collator.get();
}

} // namespace

std::string sortKey(std::u16string_view text, bool ignoreCase, bool numeric) {
  UCollator *collator = keptCollator(ignoreCase, numeric);
  if (!collator) {
    // Without collation data: the units, high byte first, so that bytes compare as the units do.
    std::string key;
    for (const char16_t unit : text) {
      key.push_back(static_cast<char>(unit >> 8));
      key.push_back(static_cast<char>(unit & 0xFF));
    }
    return key;
  }
  return keyOf(collator, text);
}

int compareTexts(std::u16string_view a, std::u16string_view b, bool ignoreCase, bool numeric) {
  UCollator *collator = keptCollator(ignoreCase, numeric);
  if (!collator) return a < b ? -1 : (b < a ? 1 : 0);
  const UCollationResult order =
      ucol_strcoll(collator, reinterpret_cast<const UChar *>(a.data()), static_cast<int32_t>(a.size()),
                   reinterpret_cast<const UChar *>(b.data()), static_cast<int32_t>(b.size()));
  return order == UCOL_LESS ? -1 : (order == UCOL_GREATER ? 1 : 0);
}

} // namespace collation
