#pragma once
// What a Batch Wizard job holds for adding targets and following links: its copies of the options (limits clamped
// at the start), the hooks of the user's functions, the followed-link and temporary lists with their lock, the
// patterns, the report pages, the credentials that link checks borrow, and its progress lines.
//
// Hooks are rule-language functions of the user; the job reaches them through WizardHooks, which the interpreter
// fills (and tests script). The job's interpreter lock is exclusive and never taken twice by one thread: a hook
// reached again from inside a hook on the same thread is not run.
#include "base/str_store.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A value a hook reads or leaves in a variable.
struct HookValue {
  enum class Kind { absent, integer, real, text, array, other };
  Kind kind = Kind::absent;
  int64_t integer = 0;
  double real = 0;
  std::u16string text;

  static HookValue ofInteger(int64_t v) { return {Kind::integer, v, 0, {}}; }
  static HookValue ofText(std::u16string v) { return {Kind::text, 0, 0, std::move(v)}; }
  // The decision a hook left: absent true; an integer, a float (truncated) or a decimal text: not 0; another kind
  // false.
  bool decision() const;
};

// The variables set before a hook runs and read back after it.
class HookVariables {
public:
  void set(std::u16string_view name, HookValue value);
  // The value, or an absent one.
  const HookValue &get(std::u16string_view name) const;
  void erase(std::u16string_view name);

private:
  std::vector<std::pair<std::u16string, HookValue>> values_;
};

// The user's functions as the job sees them.
class WizardHooks {
public:
  virtual ~WizardHooks() = default;
  virtual bool hasFunction(std::u16string_view name) const = 0;
  // Runs the function with the variables; false when it did not run or failed.
  virtual bool run(std::u16string_view name, HookVariables &variables) = 0;
};

// Bits of BatchWizardJobClass::runFlags.
namespace jobrun {
inline constexpr uint32_t stop = 0x1;
} // namespace jobrun

struct ProgressLine {
  StrStore text;
  int level = 1;
  uint32_t flags = 0;
};

// User name, password and the address prefix they belong to.
struct LinkCredential {
  StrStore userName;
  StrStore password;
  StrStore prefix;
};

class BatchWizardJobClass {
public:
  std::atomic<uint32_t> runFlags{0};
  BatchWizClass options;       // the job's copy, limits clamped
  batchwizclass2 listOptions;  // the job's copy of the list's options
  WizardHooks *hooks = nullptr; // not owned; none: no user functions
  bool functionsLoaded = false;
  std::atomic<bool> memoryLow{false};
  bool dontCrawlNoFollow = false;      // do not follow rel="nofollow" links
  bool credentialsFromSiteRoot = false; // link credentials belong to the site root, not the target's folder

  std::mutex followedLinksLock;
  BatchWizTargetList followedLinks;
  BatchWizTargetList temporaryList;

  std::vector<StrStore> targetIncludePatterns;
  std::vector<StrStore> targetExcludePatterns;
  std::vector<StrStore> linkCheckIncludePatterns;
  std::vector<StrStore> linkCheckExcludePatterns;
  std::vector<StrStore> caseInsensitivePatterns;

  uint64_t reportPageCounter = 0;
  std::map<int64_t, std::vector<BatchWizTargetClass *>> reportPages;
  std::vector<LinkCredential> linkCredentials;
  HookValue linkExtraAtts; // the job variable's report.link_extra_atts (absent until a function sets it)

  BatchWizardJobClass();
  ~BatchWizardJobClass();

  // Copies the options (limits clamped into the options dialog's ranges) and the list's options, and splits the
  // pattern strings.
  void setUp(const BatchWizClass &wizardOptions, const batchwizclass2 *list);

  void progress_AddLine(const StrStore &text, int level, uint32_t flags);
  // Whether lines of the level are shown: 1 always, 2 unless the verbosity is Minimum, 3 only with Maximum.
  bool showProgressDetail(int level) const;
  std::vector<ProgressLine> progressLines() const;

  // Whether the address falls under the case-insensitive patterns.
  bool isCaseInsensitiveUrl(const StrStore &url) const;
  bool hasHook(std::u16string_view name) const;
  // Runs a hook under the interpreter lock; false when it did not run (no functions loaded, or this thread is
  // already inside a hook).
  bool runHook(std::u16string_view name, HookVariables &variables);

private:
  mutable std::mutex progressLock_;
  std::vector<ProgressLine> progress_;
  std::mutex interpreterLock_;
  std::atomic<std::thread::id> interpreterOwner_{};
};

// Whether text matches one of the patterns (a "*" at either end is a wildcard; see StrStore::matchPattern).
bool matchesAnyPattern(const StrStore &text, const std::vector<StrStore> &patterns);
