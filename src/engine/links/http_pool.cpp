// The HTTP client pool: taking a slot, the time-out sweep, the abort of every request and emptying the pool.
#include "engine/links/http_pool.h"

#include <chrono>
#include <exception>
#include <mutex>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/links/http_check.h"
#include "engine/links/link_check_job.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/links/links_ids.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/sleep.h"
#include "platform/text.h"

namespace {

// Hands out request slots from a pool that the link set owns, and stops or clears them. A slot is
// taken under the pool lock, passes the client's callbacks on to the link checking functions, and
// is given back by release(), which lowers the count of active clients raised when it was taken. A
// released slot stays in its position until a later take replaces it. The time-out sweep and the
// abort of all requests walk the same slots under the same lock.
constexpr uint64_t staleSlotMs = 300000; // a released slot whose client is still busy is replaced after this

void showPoolFailure(const char16_t *prefix, const std::exception_ptr &failure) {
  std::u16string text = prefix;
  text += messageOfFailure(failure);
  dialog::messageBox(nullptr, text, u"Brindle: Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
}

bool clientBusy(const LinkHttpSlot &slot) { return slot.request != 0 && slot.requestRunning; }

// A slot the sweeps look at.
bool busy(const LinkHttpSlot &slot, uint64_t now) {
  if (slot.flags & LinkHttpSlot::free) return false;
  if (!(slot.flags & LinkHttpSlot::released)) return true;
  // The exact opposite of the test in reusable: at 300000 ms a released slot with a running
  // request is still swept, and from 300001 ms it is left to be replaced. Both comparisons have to
  // change together.
  return clientBusy(slot) && now - slot.startTick <= staleSlotMs;
}

// A position that can take a new slot.
bool reusable(const LinkHttpSlot *slot, uint64_t now) {
  if (!slot) return true;
  if (!(slot->flags & LinkHttpSlot::released)) return false;
  return !clientBusy(*slot) || now - slot->startTick > staleSlotMs;
}

void lowerActive(LinksArrayControlClass &set) {
  uint64_t active = set.activeHttpClients.load();
  // A plain decrement could wrap the unsigned count below zero, for instance after dropAllHttp has
  // set it to 0. A failed exchange loads the current count into active, so the test for zero is
  // repeated with the new value.
  while (active > 0 && !set.activeHttpClients.compare_exchange_weak(active, active - 1)) {
  }
}

} // namespace

LinkHttpSlot::~LinkHttpSlot() {
  // Replacing a stale slot therefore also drops the request it still has running.
  if (request != 0 && set.httpClient) set.httpClient->drop(request);
}

void LinkHttpSlot::onHeaderLine(std::string_view line) { linkhttp::onHttpHeaderData(*this, line); }

void LinkHttpSlot::onRedirect(int32_t status, std::string_view target) {
  linkhttp::onHttpLocationChange(*this, status, target);
}

void LinkHttpSlot::onRedirectLimit(int32_t) { linkhttp::onHttpLocationChangeExceeded(*this); }

std::string LinkHttpSlot::cookiesFor(const std::string &url) {
  EngineGlobals *globals = engineGlobals();
  if (!globals) return {};
  StrStore cookies;
  globals->getRequestCookies(u16::fromUtf8(url).c_str(), cookies);
  return u16::toUtf8(cookies.view());
}

void LinkHttpSlot::onBody(std::string_view bytes) { linkhttp::onHttpBody(*this, bytes); }

bool LinkHttpSlot::moreBodyWanted() const { return readsImage && !imageSettled; }

void LinkHttpSlot::onDone(const http::Outcome &outcome) {
  // Cleared before the result is passed on, so the code that handles it already finds the slot
  // idle and a released slot can be reused at once.
  requestRunning = false;
  request = 0;
  linkhttp::HttpCliRequestDone(*this, outcome);
}

void LinkHttpSlot::release() {
  // The flag makes a second call do nothing; otherwise one slot would lower the active count
  // twice.
  if (flags & released) return;
  flags |= released;
  lowerActive(set);
}

namespace linkhttp {

LinkHttpSlot *getAvailableHttpCli(LinksArrayControlClass &set, uint64_t poolSize) {
  try {
    LinkHttpSlot *slot = nullptr;
    {
      std::lock_guard<std::timed_mutex> lock(set.httpPoolLock);
      if (!set.httpClient) set.httpClient = std::make_unique<http::Client>();
      // The pool grows but does not shrink. With a smaller poolSize the extra slots stay, and the
      // loop below just does not offer them.
      if (set.httpSlots.size() < poolSize) set.httpSlots.resize(poolSize);
      const uint64_t now = sysclock::tickCountMs();
      for (uint64_t i = 0; i < poolSize; ++i) {
        if (!reusable(set.httpSlots[i].get(), now)) continue;
        set.httpSlots[i] = std::make_unique<LinkHttpSlot>(set);
        slot = set.httpSlots[i].get();
        break;
      }
    }
    if (!slot) return nullptr;
    if (slot->flags & LinkHttpSlot::free) {
      slot->flags &= ~uint32_t{LinkHttpSlot::free};
      slot->startTick = sysclock::tickCountMs();
      set.activeHttpClients.fetch_add(1);
    }
    // The set keeps ownership of the slot. Null means that no position was reusable or that an
    // exception was caught and shown.
    return slot;
  } catch (...) {
    showPoolFailure(linkids::takeClientFailed, std::current_exception());
    return nullptr;
  }
}

void abortHttp_Timeouts(LinksArrayControlClass &set, uint32_t timeoutSeconds) {
  try {
    // The sweep waits at most 200 ms for the lock and then skips this round, leaving the slots to
    // a later call.
    std::unique_lock<std::timed_mutex> lock(set.httpPoolLock, std::chrono::milliseconds(200));
    if (!lock.owns_lock()) return;
    const uint64_t now = sysclock::tickCountMs();
    for (auto &held : set.httpSlots) {
      LinkHttpSlot *slot = held.get();
      if (!slot || !busy(*slot, now)) continue;
      const double elapsed = static_cast<double>(now - slot->startTick) / 1000.0;
      if (elapsed <= timeoutSeconds) continue;
      const bool stopped = slot->flags & (LinkHttpSlot::timedOut | LinkHttpSlot::aborted);
      // The second stage of a time-out. With 30 seconds, a request is aborted once it has run for
      // more than 30, and if its slot is still busy after more than 65 (2 * 30 + 5) it is dropped
      // and ended here.
      if (stopped && elapsed > 2.0 * timeoutSeconds + 5) {
        // A request that did not end after its abort: its end is reported here, then the slot goes.
        if (slot->request != 0 && set.httpClient) set.httpClient->drop(slot->request);
        // Zeroed right after the drop, so that the destructor run by held.reset() does not drop
        // the same request again.
        slot->request = 0;
        http::Outcome outcome;
        outcome.error = http::connectionAborted;
        slot->onDone(outcome);
        held.reset();
        continue;
      }
      // An abort is asked for once per slot; after that the slot waits for its end or for the
      // second limit above.
      if (stopped || slot->request == 0) continue;
      slot->flags |= LinkHttpSlot::timedOut;
      slot->elapsedSeconds = elapsed;
      set.httpClient->abort(slot->request);
    }
  } catch (...) {
    showPoolFailure(linkids::sweepFailed, std::current_exception());
  }
}

void abortAllHttp(LinksArrayControlClass &set) {
  try {
    std::lock_guard<std::timed_mutex> lock(set.httpPoolLock);
    const uint64_t now = sysclock::tickCountMs();
    for (size_t i = 0; i < set.httpSlots.size(); ++i) {
      LinkHttpSlot *slot = set.httpSlots[i].get();
      if (!slot || !busy(*slot, now)) continue;
      if (slot->flags & (LinkHttpSlot::timedOut | LinkHttpSlot::aborted)) continue;
      if (slot->request == 0) continue;
      slot->flags |= LinkHttpSlot::aborted;
      // The link is marked so that a check cut short by this abort is not left as its final
      // result.
      if (slot->link) slot->link->setFlags(LinkClass::recheck);
      set.httpClient->abort(slot->request);
    }
  } catch (...) {
    showPoolFailure(linkids::abortAllFailed, std::current_exception());
  }
}

void dropAllHttp(LinksArrayControlClass &set) {
  std::lock_guard<std::timed_mutex> lock(set.httpPoolLock);
  // The slots must go before the client, because their destructors drop running requests through
  // it. They are destroyed without release(), so the active count is set to 0 by hand below.
  set.httpSlots.clear();
  set.httpClient.reset();
  set.getRetries.clear();
  set.activeHttpClients.store(0);
}

void pumpHttp(LinksArrayControlClass &set, uint32_t waitMs) {
  http::Client *client = set.httpClient.get();
  if (client && client->running() > 0)
    client->pump(waitMs);
  else
    timing::sleepMilliseconds(waitMs);
}

} // namespace linkhttp
