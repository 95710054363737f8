#pragma once
// LinksArrayControlClass: the engine's one set of links. Links are kept in order of addition (a link's index is its
// position) and found by their processed text through a hash index; a check queue holds the links waiting for the
// link-check job. The set lives across jobs: a checked link keeps its result until the set is cleared or the link
// is released for a new check.
//
// Locks, always taken in this order: addLinkLock (a host adds a link), setLock (membership, exclusive to change
// it), urlIndexLock (the index); linkLock (a record's fields) before a text pool's mutex. checkQueueLock is held
// only around one queue step, with no other lock taken inside it.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/links/dns_state.h"
#include "engine/links/link_class.h"

class LinkCheckRunContext;
class LinkHttpSlot;
namespace http {
class Client;
}

class LinksArrayControlClass {
public:
  std::atomic<int32_t> runningDnsThreads{0};
  std::shared_mutex setLock;
  std::shared_mutex linkLock;
  std::mutex addLinkLock;
  std::mutex urlIndexLock;
  std::unordered_map<std::u16string, int64_t> urlIndex;
  std::atomic<uint64_t> activeHttpClients{0};
  std::vector<std::unique_ptr<LinkClass>> links;
  std::mutex checkQueueLock;
  std::deque<LinkClass *> checkQueue;
  std::atomic<int32_t> recheckOfflineLinks{0}; // bit 1: links checked offline are checked again at the next job
  std::atomic<uint64_t> linksDoneMark{0};
  std::atomic<uint64_t> linksTaken{0};         // links taken from the queue by the running job
  // The HTTP client pool (engine/links/http_pool.h), used by the job thread: the slots by position (filled and
  // replaced in place, never compacted), the job's client with their requests, and the links whose GET request
  // waits for a free slot.
  // The client is declared first so that the slots, which drop their requests from it, go before it.
  std::timed_mutex httpPoolLock;
  std::unique_ptr<http::Client> httpClient;
  std::vector<std::unique_ptr<LinkHttpSlot>> httpSlots;
  std::deque<LinkClass *> getRetries;
  DnsState dns;                                // the DNS queues, host lists and DNS threads

  LinksArrayControlClass();
  ~LinksArrayControlClass();
  LinksArrayControlClass(const LinksArrayControlClass &) = delete;
  LinksArrayControlClass &operator=(const LinksArrayControlClass &) = delete;

  // The index of the link with probe's key, or -1.
  int64_t findIndex(const LinkClass &probe);
  // The link whose key the text gives in mode (0 as written, 1 references already decoded), or null. Caller holds
  // setLock (shared at least).
  LinkClass *findLink(const char16_t *text, int32_t mode);
  // The link at index, or null. Caller holds setLock.
  LinkClass *linkAt(int64_t index);
  // Adds the record (caller holds setLock exclusively): the existing index when its key is there (the record is
  // destroyed and link emptied), else the new index. An empty holder throws "link is nullptr".
  int64_t addLink(std::unique_ptr<LinkClass> &link);
  // Adds a host's link text in mode, held or queued; the index, or -1 for an empty text.
  int64_t addHostLink(const char16_t *text, int32_t mode, bool hold);
  // Puts a link in the check queue (force: even when queued or held).
  void queueLink(LinkClass *link, bool force);
  // The filters of context, then the URL syntax check.
  void applyFilters(const std::u16string &text, LinkClass &link, const LinkCheckRunContext *context);
  // Stops the running job (nothing without one): the waiting links leave the queue, marked to be checked again.
  void stopLinkChecks();
  // Empties the set (caller holds setLock exclusively).
  void clear();
  // The front of the check queue marked in progress, or null.
  LinkClass *takeNextLink();
  uint64_t queueLength();
  // Links done: the links minus those waiting or in work; a mark that never goes down until the set is cleared.
  uint64_t linksDone();
  // Before a job's loop: links with a bad result (recheckBad) or checked offline go back to the queue.
  void prepareJob(bool recheckBad);
  // Clears (or sets) mask on the link at index; the release of a held link. False for a bad index.
  bool changeFlags(int64_t index, uint32_t mask, bool set, bool recheckBad);
  // Resets the status of the link at index, results discarded. False for a bad index.
  bool resetLinkAt(int64_t index);
};

// The set's current settings record (the running job's, or the one made for a configuration), or null.
LinkCheckRunContext *currentLinkContext();
