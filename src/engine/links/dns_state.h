#pragma once
// The DNS side of the link set: the two queues of lookups waiting for a DNS thread, the three host lists that
// remember the answers for the life of the set, and the DNS threads of the running job.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class LinkClass;

// One host lookup waiting for a DNS thread: the scheme flags of the host check, the link and the host name.
struct DnsWork {
  uint32_t schemeFlags = 0;
  LinkClass *link = nullptr;
  std::u16string host;
};

struct DnsState {
  std::mutex emailQueueLock;
  std::deque<LinkClass *> emailDnsQueue; // e-mail links waiting for their check
  std::mutex hostQueueLock;
  std::deque<DnsWork> hostDnsQueue;

  // Host names in lower case: found with an MX record, found with an A record, and failed (with the status of
  // their lookup, which later links report too).
  std::mutex hostListLock;
  std::unordered_set<std::u16string> mxHosts, aHosts;
  std::unordered_map<std::u16string, int32_t> failedHosts;
  std::unordered_set<std::u16string> inFlight; // hosts being looked up (an MX lookup: the name and " MX")
  std::condition_variable lookupEnded;         // a lookup left inFlight

  // The DNS threads started by the running job; joined before the job lets its settings go.
  std::mutex threadLock;
  std::vector<std::thread> threads;
  std::atomic<bool> stopRequested{false}; // the threads leave at their next step

  // The number of lookups waiting in both queues.
  uint64_t waiting();
};
