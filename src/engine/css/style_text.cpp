#include "engine/css/style_text.h"

#include <algorithm>
#include <utility>

#include "base/str_store_ex.h"

StyleSource StyleSource::ofDocument(std::u16string_view text) {
  StyleSource source;
  source.owned_.assign(text);
  source.text_ = source.owned_;
  source.document_ = true;
  source.lineStarts_.push_back(0);
  const std::u16string_view units = source.text_;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (c == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') ++i;
    if (c == u'\n' || c == u'\r') source.lineStarts_.push_back(static_cast<uint32_t>(i + 1));
  }
  return source;
}

StyleSource::StyleSource(StyleSource &&other) noexcept { *this = std::move(other); }

StyleSource &StyleSource::operator=(StyleSource &&other) noexcept {
  if (this == &other) return *this;
  const bool owned = other.located_ == nullptr;
  owned_ = std::move(other.owned_);
  text_ = owned ? std::u16string_view(owned_) : other.text_;
  located_ = other.located_;
  lineStarts_ = std::move(other.lineStarts_);
  document_ = other.document_;
  other.owned_.clear();
  other.text_ = {};
  other.located_ = nullptr;
  other.document_ = false;
  return *this;
}

StyleSource::StyleSource(const StrStoreEx &located) : located_(&located) {
  text_ = located.view();
}

StyleSource StyleSource::unplaced(std::u16string_view text) {
  StyleSource source;
  source.owned_.assign(text);
  source.text_ = source.owned_;
  return source;
}

bool StyleSource::hasPlaces() const { return document_ || (located_ && located_->hasLocationData()); }

Location StyleSource::locate(uint32_t index, int64_t length) const {
  Location out;
  if (index > text_.size()) index = static_cast<uint32_t>(text_.size());
  if (document_) {
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), index);
    const auto line = static_cast<int64_t>(next - lineStarts_.begin());
    out.line = line;
    out.column = static_cast<int64_t>(index - lineStarts_[static_cast<size_t>(line - 1)]) + 1;
    out.length = length;
    return out;
  }
  if (located_ && located_->hasLocationData()) {
    located_->getLocation(out, static_cast<int64_t>(index), StrStoreEx::locationOfRun);
    out.length = length;
  }
  return out;
}

std::u16string_view StyleText::slice(uint32_t first, uint32_t last) const {
  first = std::clamp(first, begin, end);
  last = std::clamp(last, first, end);
  return source ? source->text().substr(first, last - first) : std::u16string_view();
}

StyleText StyleText::sub(uint32_t first, uint32_t last) const {
  StyleText out;
  out.source = source;
  out.begin = std::clamp(first, begin, end);
  out.end = std::clamp(last, out.begin, end);
  out.position = out.begin;
  return out;
}
