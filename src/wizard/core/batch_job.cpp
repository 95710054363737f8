#include "wizard/core/batch_job.h"

#include "wizard/core/option_numbers.h"

#include <cmath>

namespace {

const HookValue absentValue;

// The semicolon-separated strings of a list option, each trimmed; empty ones dropped.
std::vector<StrStore> splitPatterns(const StrStore &text) {
  std::vector<StrStore> patterns;
  const std::u16string_view all = text.view();
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(u';', start);
    if (end == std::u16string_view::npos) end = all.size();
    StrStore one;
    one.appendUnicodeString(all.substr(start, end - start));
    one.trim();
    if (!one.isEmpty()) patterns.push_back(std::move(one));
    start = end + 1;
  }
  return patterns;
}

} // namespace

bool HookValue::decision() const {
  switch (kind) {
  case Kind::absent: return true;
  case Kind::integer: return integer != 0;
  case Kind::real: return std::trunc(real) != 0;
  case Kind::text: {
    std::optional<int64_t> number = optionnumber::signedDecimal(text, INT64_MIN, INT64_MAX);
    return number && *number != 0;
  }
  default: return false;
  }
}

void HookVariables::set(std::u16string_view name, HookValue value) {
  for (auto &entry : values_)
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  values_.emplace_back(std::u16string(name), std::move(value));
}

const HookValue &HookVariables::get(std::u16string_view name) const {
  for (const auto &entry : values_)
    if (entry.first == name) return entry.second;
  return absentValue;
}

void HookVariables::erase(std::u16string_view name) {
  for (auto it = values_.begin(); it != values_.end(); ++it)
    if (it->first == name) {
      values_.erase(it);
      return;
    }
}

BatchWizardJobClass::BatchWizardJobClass() = default;
BatchWizardJobClass::~BatchWizardJobClass() = default;

void BatchWizardJobClass::setUp(const BatchWizClass &wizardOptions, const batchwizclass2 *list) {
  options = wizardOptions;
  options.listOptions = nullptr;
  options.clampLimits();
  if (list)
    listOptions.assign(*list);
  else
    listOptions.init();
  targetIncludePatterns = splitPatterns(listOptions.processonlystrings);
  targetExcludePatterns = splitPatterns(listOptions.excludestrings);
  linkCheckIncludePatterns = splitPatterns(listOptions.checkonlylinkstrings);
  linkCheckExcludePatterns = splitPatterns(listOptions.excludelinkstrings);
  caseInsensitivePatterns =
      splitPatterns(listOptions.cistrings.isEmpty() ? wizardOptions.defaultCIStrings : listOptions.cistrings);
  dontCrawlNoFollow = (listOptions.optionflags & listoptionflags::noNofollowLinks) != 0;
}

void BatchWizardJobClass::progress_AddLine(const StrStore &text, int level, uint32_t flags) {
  std::lock_guard<std::mutex> hold(progressLock_);
  progress_.push_back({text, level, flags});
}

bool BatchWizardJobClass::showProgressDetail(int level) const {
  if (level <= 1) return true;
  const int shown = options.verbosity();
  return level == 2 ? shown != 1 : shown == 3;
}

std::vector<ProgressLine> BatchWizardJobClass::progressLines() const {
  std::lock_guard<std::mutex> hold(progressLock_);
  return progress_;
}

bool BatchWizardJobClass::isCaseInsensitiveUrl(const StrStore &url) const {
  return matchesAnyPattern(url, caseInsensitivePatterns);
}

bool BatchWizardJobClass::hasHook(std::u16string_view name) const { return hooks && hooks->hasFunction(name); }

bool BatchWizardJobClass::runHook(std::u16string_view name, HookVariables &variables) {
  if (!hooks || !functionsLoaded) return false;
  if (interpreterOwner_.load() == std::this_thread::get_id()) return false; // reached from inside a hook
  std::lock_guard<std::mutex> hold(interpreterLock_);
  interpreterOwner_.store(std::this_thread::get_id());
  bool ran = false;
  try {
    ran = hooks->run(name, variables);
  } catch (...) {
    ran = false;
  }
  interpreterOwner_.store(std::thread::id());
  return ran;
}

bool matchesAnyPattern(const StrStore &text, const std::vector<StrStore> &patterns) {
  for (const StrStore &pattern : patterns) {
    if (pattern.view() == u"*") return true;
    if (text.matchPattern(pattern.c_str(), static_cast<int64_t>(pattern.length), 0)) return true;
  }
  return false;
}
