#include "ui/tip_model.h"

#include <atomic>

namespace ui {

namespace {

std::atomic<TipReadiness> g_readiness{nullptr};

} // namespace

void setTipReadiness(TipReadiness ready) { g_readiness.store(ready); }

bool tipHostReady() {
  const TipReadiness ready = g_readiness.load();
  return !ready || ready();
}

bool tipShouldShow(const uint32_t *flagWord, uint32_t bit, uint32_t modeBits) {
  if (modeBits & tipForce) return true;
  if (flagWord && !(*flagWord & bit)) return false;
  return tipHostReady();
}

void TipModel::setSingle(std::u16string text, uint32_t *flagWord, uint32_t bit) {
  text_ = std::move(text);
  tips_.clear();
  flagWord_ = flagWord;
  bit_ = bit;
}

void TipModel::setSeries(std::vector<std::u16string> tips, int32_t index, bool showAtStartup) {
  tips_ = std::move(tips);
  index_ = index;
  showAtStartup_ = showAtStartup;
}

void TipModel::setup() {
  if (!isSeries()) return;
  if (index_ >= count()) index_ = count() - 1;
  if (index_ < 0) index_ = -1;
  next();
}

void TipModel::next() {
  if (isSeries()) index_ = index_ + 1 >= count() ? 0 : index_ + 1;
}

void TipModel::previous() {
  if (isSeries()) index_ = index_ <= 0 ? count() - 1 : index_ - 1;
}

std::u16string TipModel::caption() const {
  if (!isSeries()) return tipCaption;
  std::u16string caption = u"Tip #";
  for (char c : std::to_string(index_ + 1)) caption.push_back(static_cast<char16_t>(c));
  caption += u" of ";
  for (char c : std::to_string(count())) caption.push_back(static_cast<char16_t>(c));
  return caption;
}

void TipModel::storeCloseState(bool checked) {
  if (flagWord_) {
    if (checked) *flagWord_ &= ~bit_;
    else *flagWord_ |= bit_;
  }
  if (!isSeries()) return;
  showAtStartup_ = checked;
  if (seriesStore_) seriesStore_(index_, showAtStartup_);
}

} // namespace ui
