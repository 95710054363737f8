#pragma once
// The tip window's model: a single tip that owns one bit of a flag word the caller keeps (a set bit: the tip is
// shown; "&Do not show this again" clears it), or a series of tips with their number and count in the caption and
// "&Show tips at startup". The window is ui/qt/tip_view.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// Mode bits of showing a tip.
enum : uint32_t {
  tipForce = 0x1, // show even when the tip's bit is clear
  tipModal = 0x2, // a tip without owner is modal
};

inline constexpr const char16_t *tipNotAgainCaption = u"&Do not show this again";
inline constexpr const char16_t *tipAtStartupCaption = u"&Show tips at startup";
inline constexpr const char16_t *tipCaption = u"Tip";

// Whether a tip is shown: with tipForce always; else when there is no flag word or its bit is set, and the host is
// ready for tips (tipHostReady).
bool tipShouldShow(const uint32_t *flagWord, uint32_t bit, uint32_t modeBits);
// Whether the host is ready to show tips that are not forced: the predicate the host installed (the editor: its first
// idle step has run), or true without one.
using TipReadiness = bool (*)();
void setTipReadiness(TipReadiness ready);
bool tipHostReady();

class TipModel {
public:
  // A single tip with the caller's flag word (or none) and the tip's bit.
  void setSingle(std::u16string text, uint32_t *flagWord, uint32_t bit);
  // A series; index is the tip shown last time, showAtStartup the box's state.
  void setSeries(std::vector<std::u16string> tips, int32_t index, bool showAtStartup);

  // Prepares a showing: a series moves on from the stored index (one at or past the last starts at the first).
  void setup();
  void next();
  void previous();

  bool isSeries() const { return !tips_.empty(); }
  const std::u16string &text() const { return isSeries() ? tips_[index_] : text_; }
  // "Tip #n of count" for a series, "Tip" for a single tip.
  std::u16string caption() const;
  const char16_t *checkBoxCaption() const { return isSeries() ? tipAtStartupCaption : tipNotAgainCaption; }
  // The check box's state when the window opens.
  bool checkBoxInitially() const { return isSeries() && showAtStartup_; }

  // At close (and again when the window goes without closing): a single tip's bit is cleared when the box is
  // ticked and set otherwise; a series keeps the box as its show-at-startup state and hands its index and that
  // state to the series store, when one is set.
  void storeCloseState(bool checked);
  // Where a series' state goes at each close (the host's settings); none: it stays in the model.
  using SeriesStore = std::function<void(int32_t index, bool showAtStartup)>;
  void setSeriesStore(SeriesStore store) { seriesStore_ = std::move(store); }

  int32_t index() const { return index_; }
  int32_t count() const { return static_cast<int32_t>(tips_.size()); }
  bool showAtStartup() const { return showAtStartup_; }

private:
  std::u16string text_;
  std::vector<std::u16string> tips_;
  uint32_t *flagWord_ = nullptr;
  uint32_t bit_ = 0;
  int32_t index_ = 0;
  bool showAtStartup_ = true;
  SeriesStore seriesStore_;
};

} // namespace ui
