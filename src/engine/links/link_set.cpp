// The link set: adding and finding links, the check queue, the filters, stopping, clearing and the flag changes
// of hosts.
#include "engine/links/link_set.h"

#include "base/error_info.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/url_record.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_check_context.h"
#include "engine/links/http_pool.h"
#include "engine/links/dns_checks.h"

LinkCheckRunContext *currentLinkContext() {
  EngineGlobals *globals = engineGlobals();
  return globals ? globals->linkCheckRunContext.get() : nullptr;
}

LinksArrayControlClass::LinksArrayControlClass() { urlIndex.max_load_factor(1.0f); }

LinksArrayControlClass::~LinksArrayControlClass() { dnscheck::joinDnsThreads(*this); }

int64_t LinksArrayControlClass::findIndex(const LinkClass &probe) {
  std::lock_guard<std::mutex> lock(urlIndexLock);
  auto found = urlIndex.find(probe.link_p);
  return found == urlIndex.end() ? -1 : found->second;
}

LinkClass *LinksArrayControlClass::findLink(const char16_t *text, int32_t mode) {
  if (!text || !text[0]) return nullptr;
  LinkClass probe;
  probe.SetString_NoCS(text, mode);
  return linkAt(findIndex(probe));
}

LinkClass *LinksArrayControlClass::linkAt(int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= links.size()) return nullptr;
  return links[static_cast<size_t>(index)].get();
}

int64_t LinksArrayControlClass::addLink(std::unique_ptr<LinkClass> &link) {
  if (!link) throw Exception(u"link is nullptr");
  const int64_t existing = findIndex(*link);
  if (existing >= 0) {
    link.reset();
    return existing;
  }
  const auto index = static_cast<int64_t>(links.size());
  const std::u16string &key = link->link_p;
  links.push_back(std::move(link));
  std::lock_guard<std::mutex> lock(urlIndexLock);
  urlIndex.emplace(key, index);
  return index;
}

int64_t LinksArrayControlClass::addHostLink(const char16_t *text, int32_t mode, bool hold) {
  if (!text || !text[0]) return -1;
  std::lock_guard<std::mutex> adding(addLinkLock);
  auto link = std::make_unique<LinkClass>();
  link->SetString_NoCS(text, mode);
  if (hold) link->setFlags(LinkClass::held);
  LinkClass *added = nullptr;
  int64_t index;
  {
    std::unique_lock<std::shared_mutex> lock(setLock);
    index = addLink(link);
    added = linkAt(index);
  }
  if (!hold) queueLink(added, false);
  return index;
}

void LinksArrayControlClass::queueLink(LinkClass *link, bool force) {
  if (!link) return;
  const bool free = !force && !link->has(LinkClass::recheck);
  if (free && link->has(LinkClass::queued | LinkClass::held)) return;
  link->setFlags(LinkClass::queued);
  std::u16string text = link->link_p;
  StrStore trimmed(text.c_str());
  trimmed.trim();
  applyFilters(std::u16string(trimmed.view()), *link, currentLinkContext());
  if (link->checkedForGood()) return;
  {
    std::lock_guard<std::mutex> lock(checkQueueLock);
    if (link->inCheckQueue) return;
  }
  if (link->has(LinkClass::recheck)) {
    link->clearFlags(LinkClass::recheck);
    if (link->has(LinkClass::checked)) {
      std::unique_lock<std::shared_mutex> fields(linkLock);
      link->setChecked(false);
    }
  }
  std::lock_guard<std::mutex> lock(checkQueueLock);
  if (link->inCheckQueue) return;
  link->inCheckQueue = true;
  checkQueue.push_back(link);
}

void LinksArrayControlClass::applyFilters(const std::u16string &text, LinkClass &link,
                                          const LinkCheckRunContext *context) {
  if (!context || link.has(LinkClass::filtered) || link.checkedForGood()) return;
  link.setFlags(LinkClass::filtered);
  struct Filter {
    const StringArrayStore *list;
    const char16_t *note;
    int32_t kind;
    const char16_t *status;
  };
  const Filter filters[] = {
      {context->excludeFilters.get(), u"Matches exclude filter \"", 1, u"Excluded"},
      {context->alwaysGoodFilters.get(), u"Matches always good filter \"", 22, u"Always Good"},
      {context->alwaysBadFilters.get(), u"Matches always bad filter \"", 23, u"Always Bad"},
  };
  const StrStore matched(text.c_str());
  for (const Filter &filter : filters) {
    int64_t at = -1;
    if (!filter.list || !filter.list->findMatchIn(matched, &at)) continue;
    std::unique_lock<std::shared_mutex> fields(linkLock);
    if (link.statusKind != 1) return;
    std::u16string note = filter.note;
    note.append(filter.list->textAt(static_cast<uint64_t>(at)).view());
    note += u"\".";
    link.comment = note;
    link.setStatus(filter.kind, filter.status, true);
    return;
  }
  if (link.has(LinkClass::dnsOnly)) return;
  UrlRecord url;
  url.parse(text.c_str(), nullptr);
  if (!url.errors || !url.errors->hasError()) return;
  std::unique_lock<std::shared_mutex> fields(linkLock);
  if (link.statusKind != 1) return;
  StrStore note(u"Parse error(s): ");
  note.appendError(url.errors.get());
  if (!note.endsWith(u".")) note.appendChar(u'.');
  link.comment.assign(note.view());
  link.setStatus(23, u"Parse Error", true);
}

void LinksArrayControlClass::stopLinkChecks() {
  {
    // The job drops its context under the same lock, so the context read here stays while it is marked.
    std::unique_lock<std::shared_mutex> lock(setLock);
    EngineGlobals *globals = engineGlobals();
    LinkCheckRunContext *jobContext = currentLinkContext();
    if (!jobContext || !globals || globals->runningLinkChecks.load() == 0) return;
    jobContext->runFlags |= LinkCheckRunContext::stopRequested | LinkCheckRunContext::abortPending;
    dns.stopRequested.store(true);
  }
  dnscheck::drainDnsQueues(*this, 2);
  std::lock_guard<std::mutex> lock(checkQueueLock);
  for (LinkClass *link : checkQueue) {
    link->inCheckQueue = false;
    link->clearFlags(LinkClass::queued);
    link->setFlags(LinkClass::recheck);
  }
  checkQueue.clear();
}

void LinksArrayControlClass::clear() {
  linksDoneMark.store(0);
  {
    std::lock_guard<std::mutex> lock(urlIndexLock);
    urlIndex.clear();
  }
  {
    std::lock_guard<std::mutex> lock(checkQueueLock);
    checkQueue.clear();
  }
  dnscheck::drainDnsQueues(*this, 0);
  {
    std::lock_guard<std::mutex> lock(dns.hostListLock);
    dns.mxHosts.clear();
    dns.aHosts.clear();
    dns.failedHosts.clear();
  }
  links.clear();
}

LinkClass *LinksArrayControlClass::takeNextLink() {
  std::lock_guard<std::mutex> lock(checkQueueLock);
  if (checkQueue.empty()) return nullptr;
  LinkClass *link = checkQueue.front();
  checkQueue.pop_front();
  link->inCheckQueue = false;
  link->setFlags(LinkClass::inProgress);
  linksTaken.fetch_add(1);
  return link;
}

uint64_t LinksArrayControlClass::queueLength() {
  std::lock_guard<std::mutex> lock(checkQueueLock);
  return checkQueue.size();
}

uint64_t LinksArrayControlClass::linksDone() {
  const uint64_t waiting = queueLength() + activeHttpClients.load();
  const uint64_t count = links.size();
  const uint64_t done = count > waiting ? count - waiting : 0;
  uint64_t mark = linksDoneMark.load();
  while (done > mark && !linksDoneMark.compare_exchange_weak(mark, done)) {
  }
  return linksDoneMark.load();
}

void LinksArrayControlClass::prepareJob(bool recheckBad) {
  const bool offlineAgain = (recheckOfflineLinks.load() & 1) != 0;
  if (!offlineAgain && !recheckBad) return;
  recheckOfflineLinks.fetch_and(~1);
  std::unique_lock<std::shared_mutex> lock(setLock);
  for (const auto &held : links) {
    LinkClass *link = held.get();
    bool picked = recheckBad && link->getStatusClass() == 3;
    if (offlineAgain && link->has(LinkClass::offline)) {
      link->clearFlags(LinkClass::offline);
      picked = true;
    }
    if (!picked) continue;
    {
      std::lock_guard<std::mutex> queue(checkQueueLock);
      if (link->inCheckQueue) continue;
    }
    {
      std::unique_lock<std::shared_mutex> fields(linkLock);
      link->setChecked(false);
    }
    queueLink(link, true);
  }
}

bool LinksArrayControlClass::changeFlags(int64_t index, uint32_t mask, bool set, bool recheckBad) {
  LinkClass *link;
  {
    std::shared_lock<std::shared_mutex> lock(setLock);
    link = linkAt(index);
  }
  if (!link) return false;
  if (set) {
    link->setFlags(mask);
    return true;
  }
  link->clearFlags(mask);
  if (mask != LinkClass::held) return true;
  if (link->checkedForGood() && link->getStatusClass() == 3 && recheckBad) {
    {
      std::unique_lock<std::shared_mutex> fields(linkLock);
      link->setChecked(false);
    }
    queueLink(link, true);
  } else {
    queueLink(link, false);
  }
  return true;
}

bool LinksArrayControlClass::resetLinkAt(int64_t index) {
  std::shared_lock<std::shared_mutex> lock(setLock);
  LinkClass *link = linkAt(index);
  if (!link) return false;
  std::unique_lock<std::shared_mutex> fields(linkLock);
  link->resetStatus(false);
  return true;
}
