// The options dialog's link checking pages: the edit rules, the link cache and the path map list.
#include "engine/dialogs/options_pages_links.h"

#include <limits>
#include <utility>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_cache.h"
#include "engine/api/option_groups.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

inline constexpr const char16_t *pathMapSetName = u"pathmapcfgset";
inline constexpr const char16_t *missingMapping = u"(NA-error)";

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string decimal(int64_t value) { return std::u16string(StrStore().appendInt64(value).view()); }

void selectRowBox(const char16_t *text) {
  KZTaskDialogMBW(nullptr, text, u"Brindle: Select Row", dialog::MB_ICONINFORMATION, nullptr, nullptr);
}

// A text read as an int32 item: stored through clamp when it is an integer in the int32 range.
template <class Clamp> void readInt32(std::u16string_view text, int32_t &item, Clamp clamp) {
  int64_t value = 0;
  if (!parseEditInteger(text, value)) return;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return;
  item = clamp(static_cast<int32_t>(value));
}

bool replaceFilter(StrStore &filter, const std::u16string &text) {
  if (filter.view() == std::u16string_view(text)) return false;
  filter.setString(text.c_str());
  return true;
}

} // namespace

bool parseEditInteger(std::u16string_view text, int64_t &value) {
  size_t at = 0;
  size_t end = text.size();
  while (at < end && isSpace(text[at])) ++at;
  while (end > at && isSpace(text[end - 1])) --end;
  bool negative = false;
  if (at < end && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
  if (at == end) return false;
  uint64_t magnitude = 0;
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; at < end; ++at) {
    const char16_t c = text[at];
    if (c < u'0' || c > u'9') return false;
    const uint64_t digit = static_cast<uint64_t>(c - u'0');
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

int32_t redirectTypeOfText(std::u16string_view text) {
  for (const RedirectTypeEntry &entry : redirectLinkTypes)
    if (text == entry.text) return entry.value;
  return redirectLinkTypeDefault;
}

const char16_t *redirectTextOfType(int32_t value) {
  for (const RedirectTypeEntry &entry : redirectLinkTypes)
    if (entry.value == value) return entry.text;
  return redirectTextOfType(redirectLinkTypeDefault);
}

LinkCheckEditTexts linkCheckEditTexts(const LinkCheckOptionGroup &group) {
  LinkCheckEditTexts texts;
  texts.httpTimeout = decimal(group.httpTimeoutSeconds);
  texts.maxLinkChecks = decimal(group.maxHttpLinkChecks);
  texts.waitTime = std::u16string(StrStore().appendUInt64(static_cast<uint64_t>(group.waitTime)).view());
  texts.redirect = redirectTextOfType(group.redirectMessageType);
  texts.responseFast = decimal(group.responseTimeFastMs);
  texts.responseSlow = decimal(group.responseTimeSlowMs);
  texts.excludeFilter = std::u16string(group.excludeFilter.view());
  texts.alwaysBadFilter = std::u16string(group.alwaysBadFilter.view());
  texts.alwaysGoodFilter = std::u16string(group.alwaysGoodFilter.view());
  return texts;
}

bool readLinkCheckEditTexts(const LinkCheckEditTexts &texts, LinkCheckOptionGroup &group) {
  bool filterChanged = replaceFilter(group.excludeFilter, texts.excludeFilter);
  filterChanged = replaceFilter(group.alwaysBadFilter, texts.alwaysBadFilter) || filterChanged;
  filterChanged = replaceFilter(group.alwaysGoodFilter, texts.alwaysGoodFilter) || filterChanged;
  readInt32(texts.httpTimeout, group.httpTimeoutSeconds,
            [](int32_t v) { return v < httpTimeoutMinimum ? httpTimeoutMinimum : v; });
  int64_t wait = 0;
  if (parseEditInteger(texts.waitTime, wait)) group.waitTime = wait;
  readInt32(texts.maxLinkChecks, group.maxHttpLinkChecks, [](int32_t v) {
    return v < simultaneousLinkChecksMinimum ? simultaneousLinkChecksMinimum
           : v > simultaneousLinkChecksMaximum ? simultaneousLinkChecksMaximum
                                               : v;
  });
  group.redirectMessageType = redirectTypeOfText(texts.redirect);
  readInt32(texts.responseFast, group.responseTimeFastMs, [](int32_t v) { return v; });
  readInt32(texts.responseSlow, group.responseTimeSlowMs, [](int32_t v) { return v; });
  return filterChanged;
}

std::u16string linkCacheLabelText(int64_t count) { return u"Links in cache: " + decimal(count); }

int64_t currentLinkCacheCount() { return linkCacheCount(); }

bool resetLinkCacheNow() {
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  return globals ? emptyLinkCache(*globals, 0) == 0 : true;
}

bool applyLinkCacheReset(uint32_t &marks) {
  if (!(marks & markLinkCacheResetPending)) return false;
  resetLinkCacheNow();
  marks &= ~markLinkCacheResetPending;
  return true;
}

void LinkCheckPages::load() {
  if (linkCheckRunning_) return;
  texts = linkCheckEditTexts(group_);
}

void LinkCheckPages::read() {
  if (linkCheckRunning_) return;
  if (readLinkCheckEditTexts(texts, group_)) marks_ |= markLinkCacheResetPending;
}

bool LinkCheckPages::boxChecked(const LinkCheckBox &box) const {
  const uint32_t word = box.word == LinkBoxWord::linkFlags ? group_.flags : validatorFlags250_;
  return (word & box.bit) != 0;
}

void LinkCheckPages::setBox(const LinkCheckBox &box, bool checked) {
  uint32_t *word = &validatorFlags250_;
  if (box.word == LinkBoxWord::linkFlags) {
    if (linkCheckRunning_) return;
    word = &group_.flags;
  }
  if (checked)
    *word |= box.bit;
  else
    *word &= ~box.bit;
}

std::u16string LinkCheckPages::cacheLabel() const { return linkCacheLabelText(currentLinkCacheCount()); }

void LinkCheckPages::resetLinkCache() { resetLinkCacheNow(); }

PathMapRow pathMapRow(KZNodeClass &element) {
  PathMapRow row;
  row.element = &element;
  const char16_t *from = element.getAttributeValue(pathMapFromAttribute, 0);
  const char16_t *to = element.getAttributeValue(pathMapToAttribute, 0);
  row.from = from ? from : missingMapping;
  row.to = to ? to : missingMapping;
  return row;
}

std::u16string pathMapMemoText(const PathMapRow &row) { return u"Map From: " + row.from + u"\nMap To: " + row.to; }

PathMapPage::PathMapPage(ConfigClass &configuration, uint32_t &marks, const bool &linkCheckRunning)
    : configuration_(configuration), marks_(marks), linkCheckRunning_(linkCheckRunning) {}

PathMapPage::~PathMapPage() = default;

void PathMapPage::load() {
  if ((marks_ & markPathMapLoaded) || linkCheckRunning_) return;
  memo_.clear();
  LinkCheckOptionGroup &group = configuration_.linkChecking;
  // The document stays where it is once loaded: the link checks' settings point at its set.
  if (!group.pathMapSet) group.loadPathMapDocument(nullptr, nullptr);
  if (!group.pathMapSet) return;
  if (!copy) {
    copy = std::make_unique<KZNodeClass>();
    copy->copyFrom(*group.pathMapSet);
  }
  if (!copy->isElement || copy->elementNameView() != std::u16string_view(pathMapSetName)) return;
  marks_ |= markPathMapLoaded;
  rows_.clear();
  selected_ = -1;
  for (uint64_t i = 0; i < copy->childCount(); ++i) {
    KZNodeClass *child = copy->childAt(i);
    if (child && child->isElement && child->elementNameView() == std::u16string_view(pathMapElementName))
      rows_.push_back(pathMapRow(*child));
  }
}

void PathMapPage::dropCopy() {
  copy.reset();
  rows_.clear();
  selected_ = -1;
  memo_.clear();
  marks_ &= ~markPathMapLoaded;
}

void PathMapPage::select(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rows_.size())) {
    selected_ = -1;
    return;
  }
  selected_ = row;
  rows_[static_cast<size_t>(row)] = pathMapRow(*rows_[static_cast<size_t>(row)].element);
  memo_ = pathMapMemoText(rows_[static_cast<size_t>(row)]);
}

PathMapEditModel &PathMapPage::editModel() {
  if (!editModel_) editModel_ = std::make_unique<PathMapEditModel>(&configuration_.tipFlags);
  return *editModel_;
}

void PathMapPage::addNew(const PathMapDialogRunner &run) {
  if (!copy || linkCheckRunning_) return;
  auto element = std::make_unique<KZNodeClass>();
  element->setElementName(StrStore(pathMapElementName));
  PathMapEditModel &model = editModel();
  model.EditPathMapMode = editPathMapAdd;
  model.element = element.get();
  const bool ok = run && run(model);
  model.element = nullptr;
  if (!ok) return;
  KZNodeClass *added = element.release();
  copy->appendChild(added);
  rows_.push_back(pathMapRow(*added));
  select(static_cast<int32_t>(rows_.size()) - 1);
  marks_ |= markPathMapChanged | markLinkCacheResetPending;
}

void PathMapPage::editSelected(const PathMapDialogRunner &run) {
  if (selected_ < 0) {
    selectRowBox(u"Please select a row to edit.");
    return;
  }
  PathMapEditModel &model = editModel();
  model.EditPathMapMode = editPathMapEdit;
  model.element = rows_[static_cast<size_t>(selected_)].element;
  const bool ok = run && run(model);
  model.element = nullptr;
  if (!ok || !model.changed()) return;
  select(selected_);
  marks_ |= markPathMapChanged | markLinkCacheResetPending;
}

void PathMapPage::deleteSelected() {
  if (selected_ < 0) {
    selectRowBox(u"Please select a row to delete.");
  } else {
    KZNodeClass *element = rows_[static_cast<size_t>(selected_)].element;
    rows_.erase(rows_.begin() + selected_);
    copy->removeChild(element);
    selected_ = -1;
    memo_.clear();
  }
  marks_ |= markPathMapChanged | markLinkCacheResetPending;
}

bool PathMapPage::apply(bool saveNow) {
  if (linkCheckRunning_ || !copy || !(marks_ & markPathMapChanged)) return false;
  LinkCheckOptionGroup &group = configuration_.linkChecking;
  if (group.setPathMapSet(copy.get(), saveNow) != 0) return false;
  marks_ &= ~markPathMapChanged;
  return !saveNow || group.pathMapState == 0;
}

} // namespace dialogs
