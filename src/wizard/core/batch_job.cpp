#include "wizard/core/batch_job.h"

#include "host/engine_api.h"
#include "wizard/core/option_numbers.h"
#include "wizard/core/url_downloads.h"
#include "wizard/core/wizard_ids.h"

#include <cmath>
#include <string>

namespace {

const HookValue absentValue;

// The buffer is handed to the window once it holds this many lines.
constexpr int32_t drainAt = 30;

} // namespace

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

bool WizardHooks::loadFunctions(const StrStore &, ErrorInfo &error) {
  error.setError(wizardid::functionsFileUnreadable, u"these hooks take no functions file");
  return false;
}

const HookValue *HookValue::member(std::u16string_view name) const {
  if (kind != Kind::array) return nullptr;
  for (const HookValue &element : elements)
    if (element.key == name) return &element;
  return nullptr;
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

HookValue HookVariables::take(std::u16string_view name) {
  for (auto it = values_.begin(); it != values_.end(); ++it)
    if (it->first == name) {
      HookValue value = std::move(it->second);
      values_.erase(it);
      return value;
    }
  return {};
}

void HookVariables::erase(std::u16string_view name) {
  for (auto it = values_.begin(); it != values_.end(); ++it)
    if (it->first == name) {
      values_.erase(it);
      return;
    }
}

BatchWizardJobClass::BatchWizardJobClass() { jobVariables.set(u"stdout_interval", HookValue::ofInteger(5000)); }
BatchWizardJobClass::~BatchWizardJobClass() {
  if (veoConfigHandle >= 0 && engine.api && engine.api->QNBFreeHandle) engine.api->QNBFreeHandle(veoConfigHandle, 0);
}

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
  dontCrawlNoFollow = (listOptions.optionflags & listoptionflags::dontCrawlNoFollow) != 0;
  if (!listOptions.bwofilename.isEmpty()) {
    std::lock_guard<std::mutex> hold(jobVariablesLock);
    jobVariables.set(u"bwofile", HookValue::ofText(std::u16string(listOptions.bwofilename.view())));
  }
}

void BatchWizardJobClass::progress_AddLine(const StrStore &text, int level, uint32_t flags) {
  progress_AddLine(text.view(), level, flags);
}

void BatchWizardJobClass::progress_AddLine(std::u16string_view text, int level, uint32_t flags) {
  if (flags & progressflag::abortMarker) {
    if (statusFlags.fetch_or(jobstatus::abortWritten) & jobstatus::abortWritten) return;
    text = wizardid::abortLine;
    level = 1;
    flags = progressflag::error;
  } else if (text.empty()) {
    return;
  }
  std::lock_guard<std::timed_mutex> hold(progressLock_);
  constexpr uint32_t loggedFlags = progressflag::error | progressflag::abortMarker | progressflag::important |
                                   progressflag::userLine | progressflag::debugLog;
  if (debugLine && (level == 1 || (flags & loggedFlags))) {
    std::u16string line(u"progress_AddLine(): ");
    line += StrStore(static_cast<uint32_t>(level)).view();
    line += u", ";
    line += StrStore(flags).view();
    line += u": ";
    line += text;
    debugLine(line);
  }
  if ((flags & progressflag::hidden) || !showProgressDetail(level)) return;
  int32_t count = progressLineCount_.load();
  if ((flags & progressflag::replacePercent) && count > 0) {
    const ProgressLine &last = progress_[static_cast<size_t>(count - 1)];
    if ((last.flags & progressflag::replacePercent) && last.text.find(u"% complete", 4) >= 0)
      count = progressLineCount_.fetch_sub(1) - 1;
  }
  const size_t at = static_cast<size_t>(count);
  if (at < progress_.size()) {
    progress_[at].text.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
    progress_[at].level = level;
    progress_[at].flags = flags;
  } else {
    ProgressLine line;
    line.text.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
    line.level = level;
    line.flags = flags;
    progress_.push_back(std::move(line));
  }
  count = progressLineCount_.fetch_add(1) + 1;
  if ((flags & progressflag::flushNow) || count >= drainAt) drainLocked();
}

void BatchWizardJobClass::flushProgressLines() {
  std::lock_guard<std::timed_mutex> hold(progressLock_);
  drainLocked();
}

void BatchWizardJobClass::drainLocked() {
  const size_t count = static_cast<size_t>(progressLineCount_.load());
  if (count == 0) return;
  // Important lines are collected here, not by the window, so that a run without a window has them too and no line
  // is lost to a lock the window could not take in time.
  for (size_t i = 0; i < count; ++i) collectImportant(progress_[i]);
  auto show = [&] {
    if (progressSink)
      progressSink->showLines(progress_.data(), count);
    else
      for (size_t i = 0; i < count; ++i) kept_.push_back(progress_[i]);
  };
  if (mainThread)
    mainThread->runSynchronously(show);
  else
    show();
  progressLineCount_.store(0);
}

void BatchWizardJobClass::collectImportant(const ProgressLine &line) {
  uint32_t flags = line.flags;
  if (flags & progressflag::error) flags |= progressflag::important;
  if (!(flags & progressflag::important) || (flags & progressflag::neverImportant)) return;
  std::lock_guard<std::timed_mutex> hold(importantLock);
  importantMessages.push_back(line.text);
  if (flags & progressflag::error) ++importantErrorCount;
}

void BatchWizardJobClass::reportImportantMessages() {
  const char16_t *rule = u"-----------";
  std::vector<StrStore> messages;
  uint64_t errors = 0;
  {
    std::lock_guard<std::timed_mutex> hold(importantLock);
    messages = importantMessages;
    errors = importantErrorCount;
  }
  progress_AddLine(rule, 1, progressflag::plain);
  const uint64_t n = messages.size();
  if (n == 0) {
    progress_AddLine(u"No important messages or errors were generated for this job.", 1, progressflag::plain);
    progress_AddLine(rule, 1, progressflag::plain);
    return;
  }
  StrStore line(u"Error messages: ");
  line.appendUInt64(errors).appendText(u" (out of ").appendUInt64(n).appendText(n == 1 ? u" important message)"
                                                                                         : u" important messages)");
  progress_AddLine(line, 1, errors != 0 ? progressflag::error | progressflag::neverImportant : 0u);
  if (n == 1) {
    progress_AddLine(u"The following is a repeat of the 1 important message (or error) that was generated:", 1,
                     progressflag::plain);
  } else {
    line.setString(u"The following is a repeat of the ");
    line.appendUInt64(n).appendText(u" important messages and errors that were generated:");
    progress_AddLine(line, 1, progressflag::plain);
  }
  for (uint64_t i = 0; i < n; ++i) {
    line.clear();
    line.appendUInt64(i + 1).appendText(u": ").appendStore(messages[i]);
    progress_AddLine(line, 1, progressflag::plain);
  }
  if (n == 1) {
    progress_AddLine(u"The above is a repeat of the 1 important message (or error) that was generated.", 1,
                     progressflag::plain);
  } else {
    line.setString(u"The above is a repeat of ");
    line.appendUInt64(n).appendText(u" important messages and errors that were generated.");
    progress_AddLine(line, 1, progressflag::plain);
  }
  progress_AddLine(rule, 1, progressflag::plain);
}

bool BatchWizardJobClass::showProgressDetail(int level) const {
  if (level <= 1) return true;
  const int shown = options.verbosity();
  return level == 2 ? shown != 1 : shown == 3;
}

std::vector<ProgressLine> BatchWizardJobClass::progressLines() const {
  std::lock_guard<std::timed_mutex> hold(progressLock_);
  std::vector<ProgressLine> lines = kept_;
  lines.insert(lines.end(), progress_.begin(), progress_.begin() + progressLineCount_.load());
  return lines;
}

bool BatchWizardJobClass::isCaseInsensitiveUrl(const StrStore &url) const {
  return matchesAnyPattern(url, caseInsensitivePatterns);
}

bool BatchWizardJobClass::hasHook(std::u16string_view name) const { return hooks && hooks->hasFunction(name); }

bool BatchWizardJobClass::runHook(std::u16string_view name, HookVariables &variables, BatchWizTargetClass *target,
                                  uint32_t flags) {
  if (!hooks || !functionsLoaded) return false;
  if (interpreterOwner_.load() == std::this_thread::get_id()) return false; // reached from inside a hook
  std::lock_guard<std::mutex> hold(interpreterLock_);
  interpreterOwner_.store(std::this_thread::get_id());
  if (!(flags & hookflag::keepTarget)) hookTarget = target;
  bool ran = false;
  try {
    ran = hooks->run(name, variables, flags);
  } catch (...) {
    ran = false;
  }
  interpreterOwner_.store(std::thread::id());
  return ran;
}

void runPlainHook(BatchWizardJobClass &job, std::u16string_view name, BatchWizTargetClass *target, uint32_t flags) {
  if (!job.hasHook(name)) return;
  HookVariables none;
  job.runHook(name, none, target, flags);
}

bool matchesAnyPattern(const StrStore &text, const std::vector<StrStore> &patterns) {
  for (const StrStore &pattern : patterns) {
    if (pattern.view() == u"*") return true;
    if (text.matchPattern(pattern.c_str(), static_cast<int64_t>(pattern.length), 0)) return true;
  }
  return false;
}

BatchWizardJobClass::SynchronizedTargets &BatchWizardJobClass::synchronizedTargets() {
  if (!synchronizedList) synchronizedList = std::make_unique<SynchronizedTargets>();
  return *synchronizedList;
}

void BatchWizardJobClass::appendSynchronizedTarget(std::unique_ptr<BatchWizTargetClass> target) {
  if (!target) return;
  std::lock_guard<std::mutex> hold(synchronizedLock);
  synchronizedTargets().push_back(std::move(target));
}

void BatchWizardJobClass::requestOverallPercent(int32_t percent, int32_t mode) {
  std::lock_guard<std::timed_mutex> hold(progressLock_);
  requests_.overallPercent = percent;
  requests_.overallMode = mode;
  requests_.overallWaiting = true;
}

bool BatchWizardJobClass::requestCompletion() {
  std::unique_lock<std::timed_mutex> hold(progressLock_, std::try_to_lock);
  if (!hold.owns_lock()) return false;
  requests_.overallPercent = 0;
  requests_.overallMode = WindowRequests::percentComplete;
  requests_.overallWaiting = true;
  requests_.statusBar = WindowRequests::statusComplete;
  requests_.statusWaiting = true;
  return true;
}

WindowRequests BatchWizardJobClass::windowRequests() const {
  std::lock_guard<std::timed_mutex> hold(progressLock_);
  return requests_;
}
