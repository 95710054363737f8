#include "engine/css/style_token.h"

#include <string>
#include <utility>
#include <vector>

// Units of the token's own: decoded escapes (with, per run of decoded units that follows an escape, the source
// index of its first unit) or a text given without a source.
struct StyleToken::OwnText {
  std::u16string units;
  std::vector<std::pair<uint32_t, uint32_t>> runs; // (index in units, index in the source)
};

StyleToken::StyleToken() = default;

StyleToken::StyleToken(std::u16string_view text) : own_(std::make_unique<OwnText>()) { own_->units.assign(text); }

StyleToken::StyleToken(const StyleSource &source, uint32_t first, uint32_t last)
    : source_(&source), start_(first), rawLength_(last > first ? last - first : 0) {}

StyleToken::StyleToken(const StyleToken &other)
    : startIndex(other.startIndex), startChar(other.startChar), textFlags(other.textFlags),
      vendorPrefix(other.vendorPrefix), source_(other.source_), start_(other.start_), rawLength_(other.rawLength_),
      unprefixedOffset_(other.unprefixedOffset_),
      own_(other.own_ ? std::make_unique<OwnText>(*other.own_) : nullptr) {}

StyleToken::StyleToken(StyleToken &&other) noexcept = default;
StyleToken &StyleToken::operator=(StyleToken &&other) noexcept = default;
StyleToken::~StyleToken() = default;

std::u16string_view StyleToken::text() const {
  if (own_) return own_->units;
  return source_ ? source_->text().substr(start_, rawLength_) : std::u16string_view();
}
