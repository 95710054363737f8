#include "wizard/core/batch_target.h"

#include "base/exception.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/open_slots.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "host/engine_api.h"
#include "platform/fs_entries.h"
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/text_pool.h"
#include "wizard/core/wizard_ids.h"

#include <algorithm>

namespace {

constexpr std::u16string_view defaultText = u"(default)";

std::atomic<uint64_t> nextTargetId{1};

TextPool &pool(TargetPool which) {
  static TextPool pools[4];
  return pools[static_cast<int>(which)];
}

bool beginsWithScheme(const StrStore &text, const char16_t *scheme) { return text.beginsWithNoCase(scheme); }
bool isWebAddress(const StrStore &text) {
  return beginsWithScheme(text, u"http:") || beginsWithScheme(text, u"https:");
}

// A web address that names no host ("http://" alone, "http:///x"): no request can be made of it.
bool isWebAddressWithoutHost(const StrStore &text) {
  if (!isWebAddress(text)) return false;
  UrlRecord url;
  return !url.parse(text.c_str(), nullptr) || !url.host || url.host->isEmpty();
}

// The text up to its first '?'.
std::u16string_view beforeQuery(std::u16string_view text) { return text.substr(0, text.find(u'?')); }

// The counts text "%02de,%02dw,%02db,%02dm", each above 99 written as 99.
void appendCount(StrStore &out, int64_t value, char16_t letter) {
  const int64_t shown = std::min<int64_t>(value, 99);
  if (shown >= 0 && shown < 10) out.appendChar(u'0');
  out.appendInt64(shown).appendChar(letter);
}

uint64_t hashText(std::u16string_view text, bool lower) {
  uint64_t hash = 1469598103934665603ULL;
  for (char16_t unit : text) {
    const char16_t c = lower ? u16::toLower(unit) : unit;
    hash = (hash ^ c) * 1099511628211ULL;
  }
  // Mixed, so that the low bits that pick a slot depend on every unit.
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ULL;
  return hash ^ (hash >> 32);
}

int compareText(std::u16string_view a, std::u16string_view b, bool noCase) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t ca = noCase ? u16::toLower(a[i]) : a[i];
    const char16_t cb = noCase ? u16::toLower(b[i]) : b[i];
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

TargetListItem::TargetListItem() = default;
TargetListItem::~TargetListItem() = default;

const std::u16string *poolTargetString(TargetPool which, std::u16string_view text) {
  if (text.empty()) return nullptr;
  if (text == defaultText && which != TargetPool::limitTo) return nullptr;
  return pool(which).intern(text);
}

// --- the target ----------------------------------------------------------------------------------------------------

BatchWizTargetClass::BatchWizTargetClass(BatchWizardJobClass *owner) : job(owner) {
  id.setString(u"p");
  id.appendUInt64(nextTargetId.fetch_add(1));
}

BatchWizTargetClass::~BatchWizTargetClass() { release(); }

void BatchWizTargetClass::release() {
  if (listItem && listItem->view) {
    TargetListView *shownIn = listItem->view;
    listItem->view = nullptr;
    shownIn->removeRow(*this);
  }
  if (listItem) listItem->element.reset();
  if (request) targetflags2 |= targetflag2::released;
  releaseWork();
  folderCache.clear();
  folderCache.shrinkToFit();
  const EngineApi *api = job ? job->engine.api : nullptr;
  for (int64_t *handle : {&jobHandle, &resultHandle}) {
    if (*handle == -1) continue;
    if (api) api->QNBFreeHandle(*handle, 0);
    *handle = -1;
  }
}

void BatchWizTargetClass::releaseWork() {
  htmlReportLines.reset();
  xmlReportLines.reset();
  links.clear();
  links.shrink_to_fit();
  if (request) request->password.wipe();
  request.reset();
}

void BatchWizTargetClass::compactAfterRun() {
  folderCache.shrinkToFit();
  id.shrinkToFit();
  target.shrinkToFit();
  if (const EngineApi *api = job ? job->engine.api : nullptr) {
    if (jobHandle != -1) api->QNBSetInteger(jobHandle, wizardengine::jobCompact, 1);
    if (resultHandle != -1) api->QNBSetInteger(resultHandle, wizardengine::resultCompact, 1);
  }
  for (TargetLinkEntry &entry : links) entry.link.shrink();
  links.shrink_to_fit();
  if (xmlReportLines) xmlReportLines->shrinkToFit();
}

void BatchWizTargetClass::fromDocuments(BatchWizardJobClass &job, const std::vector<OpenEditorDocument> &documents) {
  for (const OpenEditorDocument &open : documents) {
    auto made = std::make_unique<BatchWizTargetClass>(&job);
    made->document = open.document;
    made->target = open.fileName;
    job.temporaryList.insertSorted(std::move(made));
  }
}

void EditorLinkStore::setExtraSettings(HookValue *value) {
  if (value && value->kind == HookValue::Kind::array)
    extraSettings = std::make_shared<const HookValue>(std::move(*value));
  else
    extraSettings.reset();
}

void EditorLinkStore::shrink() {
  for (StrStore *text : {&url, &absoluteUrl, &finalUrl, &elementAttribute}) text->shrinkToFit();
}

int BatchWizTargetClass::kindRank() const {
  if (isUrl()) return 1;
  if (isFolder()) return 2;
  if (isFile()) return 3;
  return 0;
}

std::unique_ptr<BatchWizTargetClass> BatchWizTargetClass::create(BatchWizardJobClass *job, const StrStore *text,
                                                                 const WebRequestSettings *request,
                                                                 BatchWizTargetClass *parent, uint32_t how) {
  if (!text && !request) return nullptr;
  if ((how & createhow::followedLink) && !parent) return nullptr;
  auto made = std::make_unique<BatchWizTargetClass>(job);
  BatchWizTargetClass &t = *made;
  if (!(how & createhow::noListItem)) t.listItem = std::make_unique<TargetListItem>();
  const StrStore empty;
  const StrStore &given = text ? *text : (request ? request->enteredUrl : empty);

  if (how & createhow::followedLink) {
    t.target = given;
    const bool keepFragment = given.containsChar(u'?') &&
                              (!job || (job->listOptions.optionflags & listoptionflags::ignoreQueries));
    if (!keepFragment) t.target.chopFragment(nullptr);
    t.sourceTarget = parent;
    t.targetflags2 |= targetflag2::followedLink;
    t.copyFollowSettings(*parent, followcopy::limits | followcopy::bits);
    if (isWebAddress(t.target)) {
      t.targetflags |= targetflag::url;
      t.request = parent->request ? parent->request->copy() : std::make_unique<WebRequestSettings>();
      t.request->setUrl(t.target);
      t.request->redirectedTo.clear();
      t.request->flags |= WebRequestSettings::madeForJob;
      // A parent's credentials go only to its own scheme, host and port.
      if (!parent->request || !sameOrigin(parent->effectiveAddress().c_str(), t.target.c_str()))
        t.request->dropCredentials();
    } else if (!t.target.isEmpty() && t.target.c_str()[0] == u'/') {
      const std::u16string_view path = beforeQuery(t.target.view());
      if (!path.empty() && path.back() == u'/')
        t.targetflags |= targetflag::folder;
      else
        t.targetflags |= fs::isFolder(t.target.view()) ? targetflag::folder : targetflag::file;
    }
    return made;
  }

  if (how & createhow::path) {
    t.target = given;
    t.targetflags |= fs::isFolder(given.view()) ? targetflag::folder : targetflag::file;
  } else if ((how & createhow::request) && request) {
    t.request = request->copy();
    t.target = request->enteredUrl;
    t.targetflags |= targetflag::url;
  } else if (how & createhow::file) {
    t.target = given;
    t.targetflags |= targetflag::file;
  } else if (how & createhow::folder) {
    t.target = given;
    t.targetflags |= targetflag::folder;
    if (how & createhow::subfolders) t.targetflags |= targetflag::includeSubfolders;
  } else if (how & createhow::url) {
    if (isWebAddressWithoutHost(given)) return nullptr;
    t.target = given;
    t.targetflags |= targetflag::url;
    t.request = std::make_unique<WebRequestSettings>(given);
    t.request->flags |= WebRequestSettings::madeForJob;
  } else {
    t.target = given;
  }
  if ((how & createhow::defaultLimit) && t.kindRank() != 0) {
    StrStore limit;
    t.limitTo = poolTargetString(TargetPool::limitTo, t.defaultLimitTo(limit, nullptr).view());
  }
  return made;
}

StrStore &BatchWizTargetClass::getStringAux(StrStore &out, uint32_t what) {
  out.clear();
  try {
    if (what & targettext::shortName) {
      if (document) return out;
      if (isUrl()) {
        // The last segment of the path without the query; the whole address when that is empty.
        const std::u16string_view address = beforeQuery(target.view());
        const size_t authority = address.find(u"//");
        const size_t path = address.find(u'/', authority == std::u16string_view::npos ? 0 : authority + 2);
        const size_t last = address.rfind(u'/');
        if (path != std::u16string_view::npos && last + 1 < address.size()) out.appendUnicodeString(address.substr(last + 1));
        if (out.isEmpty()) out = target;
        if (out.length > 80) {
          StrStore cut;
          out.getSubString(cut, 0, 77, 0);
          out = cut;
          out.appendText(u"...");
        }
      } else {
        const std::u16string_view text = target.view();
        const size_t cut = text.find_last_of(u"/:");
        out.appendUnicodeString(cut == std::u16string_view::npos ? text : text.substr(cut + 1));
      }
    } else if (what & targettext::process) {
      if (!document) out.setString(targetflags & targetflag::process ? u"Yes" : u"No");
    } else if (what & targettext::type) {
      typeDescription(out, true);
    } else if (what & targettext::counts) {
      if (document || errors == -1) return out;
      appendCount(out, errors, u'e');
      out.appendChar(u',');
      appendCount(out, warnings, u'w');
      out.appendChar(u',');
      appendCount(out, badLinks, u'b');
      out.appendChar(u',');
      appendCount(out, misspellings < 1 ? 0 : misspellings, u'm');
    } else if (what & (targettext::displayName | targettext::fullTarget)) {
      displayName(out);
    } else if (what & targettext::folder) {
      folder(out);
    } else if (what & targettext::userAgent) {
      if (request) out.setString(request->userAgent.c_str());
    } else if (what & targettext::userName) {
      if (request) out = request->userName;
    } else if (what & targettext::password) {
      if (request) out = request->password;
    } else if (what & targettext::limitTo) {
      if (limitTo) out.appendUnicodeString(*limitTo);
    } else if (what & targettext::refused) {
      throw Exception(wizardid::stringAuxBadSelector);
    } else if (what & targettext::debugText) {
      out.setString(u"target: \"");
      out.appendStore(withoutUserInfo(target)).appendText(u"\", targetflags: ").appendUnsigned(targetflags);
      out.appendText(u", targetflags2: ").appendUnsigned(targetflags2);
    } else if (what & targettext::acceptLanguage) {
      if (request) out = request->acceptLanguage;
    }
  } catch (const Exception &e) {
    out.clear();
    if (job) {
      StrStore line(wizardid::stringAuxFailed);
      line.appendText(u"ptr:").appendUInt64(reinterpret_cast<uintptr_t>(job)).appendText(u". ");
      line.appendUnicodeString(e.message()).appendChar(u' ').appendText(wizardid::reportRequest);
      job->progress_AddLine(line, 1, progressflag::plain | progressflag::error | progressflag::flushNow);
    }
  }
  return out;
}

StrStore &BatchWizTargetClass::displayName(StrStore &out) const {
  out = target;
  if (document && out.isEmpty()) out.setString(u"[Untitled]");
  return out;
}

StrStore &BatchWizTargetClass::typeDescription(StrStore &out, bool longForm) const {
  out.clear();
  if (document && !(targetflags & targetflag::kindBits)) return out;
  auto word = [&](const char16_t *longText, const char16_t *shortText) {
    if (longForm)
      out.appendCommaSeparated(StrStore(longText));
    else
      out.appendText(shortText);
  };
  if (isFile()) word(u"File", u"F");
  if (isFolder()) {
    if (targetflags & targetflag::includeSubfolders)
      word(u"Folder + Subfolders", u"DI");
    else
      word(u"Folder", u"D");
  }
  if (isUrl()) {
    word(u"URL", u"U");
    if (request && request->postData) word(u"POST", u"O");
    if (request && request->usesCredentials()) word(u"Password", u"P");
  }
  if (targetflags & targetflag::followLinks) word(u"Follow Links", u"L");
  if (targetflags & targetflag::neverValidate) word(u"Never Validate", u"N");
  return out;
}

StrStore &BatchWizTargetClass::folder(StrStore &out) {
  out.clear();
  if (document) return out;
  if (folderCache.isEmpty()) {
    const std::u16string_view text = target.view();
    const size_t cut = text.rfind(u'/');
    folderCache.appendUnicodeString(cut == std::u16string_view::npos ? std::u16string_view() : text.substr(0, cut + 1));
  }
  out = folderCache;
  return out;
}

const StrStore &BatchWizTargetClass::effectiveAddress() const {
  if (request && !request->redirectedTo.isEmpty()) return request->redirectedTo;
  return target;
}

void BatchWizTargetClass::setString(const StrStore &text, uint32_t what) {
  if (what & targetset::refused) throw Exception(wizardid::setStringBadSelector);
  if (what & targetset::target) {
    if (target.view() != text.view() && listItem) listItem->iconComputed = false;
    target = text;
    folderCache.clear();
    if (request) request->setUrl(text);
  }
  if (what & targetset::limitTo) limitTo = poolTargetString(TargetPool::limitTo, text.view());
  if (!request) return;
  if ((what & targetset::userAgent) && request->userAgent.view() != text.view())
    request->userAgent.setString(text.view());
  if (what & targetset::userName) request->setUserName(text.c_str());
  if (what & targetset::password) request->setPassword(text.c_str());
  if ((what & targetset::acceptLanguage) && request->acceptLanguage.view() != text.view())
    request->acceptLanguage = text;
}

bool BatchWizTargetClass::setFlag(uint32_t bits, bool on, uint32_t options) {
  const bool wasSet = (targetflags & bits) != 0;
  if (on)
    targetflags |= bits;
  else
    targetflags &= ~bits;
  if (on && (bits & targetflag::followLinks) && (options & setflag::defaultLimit) && (!limitTo || limitTo->empty())) {
    StrStore limit;
    limitTo = poolTargetString(TargetPool::limitTo, defaultLimitTo(limit, nullptr).view());
  }
  return wasSet;
}

void BatchWizTargetClass::setFlags(BatchWizTargetList *list, uint32_t value) {
  const uint32_t changed = targetflags ^ value;
  targetflags = value;
  if (!changed || !list) return;
  list->saved = false;
  if ((changed & targetflag::process) && list->view) list->view->refreshRow(*this);
}

void BatchWizTargetClass::setUseCredentials(bool on) {
  if (!request) return;
  if (on)
    request->flags |= WebRequestSettings::sendCredentials;
  else
    request->flags &= ~WebRequestSettings::sendCredentials;
}

StrStore &BatchWizTargetClass::defaultLimitTo(StrStore &out, const StrStore *text) const {
  const StrStore &from = text ? *text : target;
  out.clear();
  if (isUrl()) {
    const std::u16string_view address = beforeQuery(from.view());
    const size_t authority = address.find(u"//");
    const size_t pathStart = authority == std::u16string_view::npos ? 0 : address.find(u'/', authority + 2);
    const size_t lastSlash = address.rfind(u'/');
    if (pathStart == std::u16string_view::npos || lastSlash == std::u16string_view::npos || lastSlash < pathStart) {
      out.appendUnicodeString(address).appendChar(u'/');
    } else {
      out.appendUnicodeString(address.substr(0, lastSlash + 1));
    }
    if (out.beginsWithNoCase(u"https:"))
      out.removeLeft(6, 4), out.prepend(u"*:");
    else if (out.beginsWithNoCase(u"http:"))
      out.removeLeft(5, 4), out.prepend(u"*:");
  } else if (isFile()) {
    const std::u16string_view path = from.view();
    const size_t cut = path.rfind(u'/');
    if (cut != std::u16string_view::npos) out.appendUnicodeString(path.substr(0, cut + 1));
  } else if (isFolder()) {
    out = from;
    if (!out.endsWith(u"/")) out.appendChar(u'/');
  }
  return out;
}

bool BatchWizTargetClass::mergeResults(BatchWizTargetClass &into) {
  bool merged = false;
  auto mergeCount = [&](int64_t &mine, int64_t &theirs) {
    if (mine == -1) return;
    theirs = theirs < 1 ? mine : theirs + mine;
    mine = -1;
    merged = true;
  };
  mergeCount(errors, into.errors);
  mergeCount(warnings, into.warnings);
  mergeCount(repeatedWords, into.repeatedWords);
  mergeCount(misspellings, into.misspellings);
  auto mergeLinks = [&](int64_t &mine, int64_t &theirs) {
    if (mine <= 0) return;
    theirs += mine;
    mine = 0;
    merged = true;
  };
  mergeLinks(badLinks, into.badLinks);
  mergeLinks(warningLinks, into.warningLinks);
  return merged;
}

void BatchWizTargetClass::resetResults(uint32_t how) {
  if (how & (resetresults::counts | resetresults::unprocessed)) {
    errors = warnings = misspellings = repeatedWords = -1;
    badLinks = warningLinks = 0;
    problem.clear();
  }
  if (how & resetresults::unprocessed) {
    targetflags &= ~(targetflag::processed | targetflag::downloadStarted);
    targetflags2 &= ~targetflag2::failed;
  }
  if (how & resetresults::processYes) targetflags |= targetflag::process;
  if (how & resetresults::clearProcessed) targetflags &= ~targetflag::processed;
}

std::unique_ptr<BatchWizTargetClass> BatchWizTargetClass::copy(const BatchWizTargetClass &source, uint32_t how) {
  auto made = std::make_unique<BatchWizTargetClass>(source.job);
  BatchWizTargetClass &t = *made;
  t.dayslimit = source.dayslimit;
  t.errors = source.errors;
  t.warnings = source.warnings;
  t.badLinks = source.badLinks;
  t.warningLinks = source.warningLinks;
  t.misspellings = source.misspellings;
  t.repeatedWords = source.repeatedWords;
  if (source.request) {
    t.request = source.request->copy();
    t.request->flags |= WebRequestSettings::madeForJob;
  }
  t.requestOptions = source.requestOptions;
  t.targetflags = source.targetflags;
  t.targetflags2 = source.targetflags2;
  t.copyFollowSettings(source, followcopy::limits);
  t.sourceTarget = const_cast<BatchWizTargetClass *>(&source);
  t.target = source.target;
  t.document = source.document;
  if (!(how & targetcopy::noListItem)) {
    t.listItem = std::make_unique<TargetListItem>();
    if (source.listItem) {
      t.listItem->iconIndex = source.listItem->iconIndex;
      t.listItem->iconComputed = source.listItem->iconComputed;
    }
  }
  if ((how & targetcopy::normalUrl) && t.isUrl() && !t.target.beginsWithNoCase(u"data:")) {
    StrStore normal;
    if (urlToText(normal, t.target.c_str())) {
      t.target = normal;
      if (t.request) t.request->setUrl(normal);
    }
  }
  return made;
}

void BatchWizTargetClass::copyFollowSettings(const BatchWizTargetClass &source, uint32_t how) {
  if (how & followcopy::limits) {
    dayslimit = source.dayslimit;
    fldepthlimit = source.fldepthlimit;
    limitTo = source.limitTo;
    followExtensions = source.followExtensions;
    noFollowExtensions = source.noFollowExtensions;
    followMediaTypes = source.followMediaTypes;
  }
  if (how & followcopy::bits)
    targetflags |= source.targetflags & (targetflag::followLinks | targetflag::includeSubfolders);
}

int BatchWizTargetClass::compare(const BatchWizTargetClass &a, const BatchWizTargetClass &b, bool caseless) {
  const int rankA = a.kindRank(), rankB = b.kindRank();
  if (rankA != rankB) return rankA < rankB ? -1 : 1;
  if (a.isFile() || a.isFolder()) {
    // Folders first, then whole paths; both exactly, as the file system tells names apart.
    const std::u16string_view textA = a.target.view(), textB = b.target.view();
    const size_t cutA = textA.rfind(u'/'), cutB = textB.rfind(u'/');
    const std::u16string_view folderA = cutA == std::u16string_view::npos ? std::u16string_view() : textA.substr(0, cutA);
    const std::u16string_view folderB = cutB == std::u16string_view::npos ? std::u16string_view() : textB.substr(0, cutB);
    if (int c = compareText(folderA, folderB, false)) return c;
    return compareText(textA, textB, false);
  }
  if (int c = compareText(a.target.view(), b.target.view(), !a.isUrl() || caseless)) return c;
  if (!a.isUrl() || !a.request || !b.request) return 0;
  const WebRequestSettings &ra = *a.request, &rb = *b.request;
  if (int c = compareText(ra.userAgent.view(), rb.userAgent.view(), false)) return c;
  if (ra.usesCredentials() && rb.usesCredentials()) {
    if (int c = compareText(ra.userName.view(), rb.userName.view(), false)) return c;
    if (int c = compareText(ra.password.view(), rb.password.view(), false)) return c;
  }
  const std::u16string_view postA = ra.postData ? ra.postData->view() : std::u16string_view();
  const std::u16string_view postB = rb.postData ? rb.postData->view() : std::u16string_view();
  return compareText(postA, postB, false);
}

// --- the list ------------------------------------------------------------------------------------------------------

BatchWizTargetList::BatchWizTargetList() = default;
BatchWizTargetList::~BatchWizTargetList() = default;

uint64_t BatchWizTargetList::exactKey(const BatchWizTargetClass &target) {
  // Targets that compare equal have the same kind and text (URLs that differ only in case do not).
  return hashText(target.target.view(), !target.isUrl() && target.kindRank() == 0) ^
         static_cast<uint64_t>(target.kindRank());
}

uint64_t BatchWizTargetList::caselessKey(const BatchWizTargetClass &target) {
  return hashText(target.target.view(), !target.isFile() && !target.isFolder()) ^
         static_cast<uint64_t>(target.kindRank());
}

void BatchWizTargetList::Index::add(uint64_t hash, BatchWizTargetClass *target) {
  // At most three quarters of the slots taken; markers go when the table is made again.
  if ((taken_ + 1) * 4 > slots_.size() * 3) {
    size_t live = 0;
    for (const Slot &slot : slots_) live += slot.target != nullptr;
    size_t size = 16;
    while ((live + 1) * 2 > size) size *= 2;
    regrowOpenSlots(slots_, size, [](const Slot &slot) { return slot.target != nullptr; });
    taken_ = live;
  }
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while (slots_[at].target) at = (at + 1) & mask;
  if (!slots_[at].removed) ++taken_;
  slots_[at] = {hash, target, false};
}

void BatchWizTargetList::Index::remove(uint64_t hash, const BatchWizTargetClass *target) {
  if (slots_.empty()) return;
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot &slot = slots_[at];
    if (!slot.target && !slot.removed) return;
    if (slot.target == target) {
      slot = {0, nullptr, true};
      return;
    }
  }
}

void BatchWizTargetList::Index::clear() {
  slots_.clear();
  taken_ = 0;
}

void BatchWizTargetList::addToIndex(BatchWizTargetClass *target) {
  exact_.add(exactKey(*target), target);
  caseless_.add(caselessKey(*target), target);
}

void BatchWizTargetList::removeFromIndex(BatchWizTargetClass *target) {
  exact_.remove(exactKey(*target), target);
  caseless_.remove(caselessKey(*target), target);
}

bool BatchWizTargetList::less(const BatchWizTargetClass *a, const BatchWizTargetClass *b) {
  const int c = BatchWizTargetClass::compare(*a, *b, false);
  return c != 0 ? c < 0 : a->listStamp > b->listStamp;
}

void BatchWizTargetList::placePending() const {
  if (sorted_ == items_.size()) return;
  auto byOrder = [](const auto &a, const auto &b) { return less(a.get(), b.get()); };
  const auto middle = items_.begin() + static_cast<std::ptrdiff_t>(sorted_);
  std::sort(middle, items_.end(), byOrder);
  std::inplace_merge(items_.begin(), middle, items_.end(), byOrder);
  sorted_ = items_.size();
}

BatchWizTargetClass *BatchWizTargetList::at(size_t index) const {
  placePending();
  return items_[index].get();
}

BatchWizTargetClass *BatchWizTargetList::insertSorted(std::unique_ptr<BatchWizTargetClass> target) {
  BatchWizTargetClass *raw = target.get();
  raw->listStamp = nextStamp_++;
  addToIndex(raw);
  items_.push_back(std::move(target));
  return raw;
}

BatchWizTargetClass *BatchWizTargetList::findEqual(const BatchWizTargetClass &target, bool caseless) const {
  BatchWizTargetClass *found = nullptr;
  // The first equal one in the list's order.
  auto consider = [&](BatchWizTargetClass *held) {
    if (BatchWizTargetClass::compare(*held, target, caseless) == 0 && (!found || less(held, found))) found = held;
  };
  if (caseless)
    caseless_.forEach(caselessKey(target), consider);
  else
    exact_.forEach(exactKey(target), consider);
  return found;
}

std::unique_ptr<BatchWizTargetClass> BatchWizTargetList::take(BatchWizTargetClass *target) {
  placePending();
  auto it = std::lower_bound(items_.begin(), items_.end(), target,
                             [](const auto &held, const BatchWizTargetClass *wanted) { return less(held.get(), wanted); });
  if (it == items_.end() || it->get() != target) return nullptr;
  removeFromIndex(target);
  std::unique_ptr<BatchWizTargetClass> taken = std::move(*it);
  items_.erase(it);
  sorted_ = items_.size();
  return taken;
}

void BatchWizTargetList::setTargetText(BatchWizTargetClass &target, const StrStore &text) {
  std::unique_ptr<BatchWizTargetClass> taken = take(&target);
  target.setString(text, targetset::target);
  if (taken) insertSorted(std::move(taken));
}

void BatchWizTargetList::clear() {
  items_.clear(); // each target takes its own row away
  sorted_ = 0;
  exact_.clear();
  caseless_.clear();
}

void BatchWizTargetList::takeAll(BatchWizTargetList &other) {
  items_ = std::move(other.items_);
  exact_ = std::move(other.exact_);
  caseless_ = std::move(other.caseless_);
  sorted_ = other.sorted_;
  nextStamp_ = std::max(nextStamp_, other.nextStamp_);
  other.items_.clear();
  other.clear();
}

// --- the view's order ----------------------------------------------------------------------------------------------

int compareForView(BatchWizTargetClass &a, BatchWizTargetClass &b, int column, bool ascending) {
  StrStore textA, textB;
  switch (column) {
  case 0: {
    if (a.kindRank() != b.kindRank()) return ascending == (a.kindRank() < b.kindRank()) ? -1 : 1;
    const int c = compareText(a.getStringAux(textA, targettext::shortName).view(),
                              b.getStringAux(textB, targettext::shortName).view(), true);
    return ascending ? c : -c;
  }
  case 1:
  case 2: {
    const uint32_t what = column == 1 ? targettext::process : targettext::type;
    const int c = compareText(a.getStringAux(textA, what).view(), b.getStringAux(textB, what).view(), true);
    return ascending ? c : -c;
  }
  case 3: {
    a.getStringAux(textA, targettext::counts);
    b.getStringAux(textB, targettext::counts);
    // Targets never run stay last whichever way the column is sorted.
    if (textA.isEmpty() != textB.isEmpty()) return textA.isEmpty() ? 1 : -1;
    const int c = compareText(textA.view(), textB.view(), true);
    return ascending ? c : -c;
  }
  default: {
    const int c = BatchWizTargetClass::compare(a, b, false);
    return ascending ? c : -c;
  }
  }
}
