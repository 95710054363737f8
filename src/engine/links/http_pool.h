#pragma once
// The link set's pool of HTTP clients: one slot per request running, at most the job's maximum at once, each with
// its request in the job's HTTP client (platform/http_client.h), the time-out sweep of the job's 1500 ms timer and
// the abort of every request at a stop. Everything here runs on the job thread; httpPoolLock guards the slots
// against the end of the job and the give-up step.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/http_client.h"

class LinkClass;
class LinksArrayControlClass;

// One slot of the pool: the request it serves and what happened to it. It is its request's sink.
class LinkHttpSlot final : public http::Sink {
public:
  // Bits of flags.
  enum : uint32_t { free = 1, timedOut = 2, aborted = 4, done = 8, released = 16 };

  uint64_t request = 0;        // the request's id in the set's client; 0: none
  bool requestRunning = false; // started and not yet done
  uint64_t startTick = 0;
  double elapsedSeconds = 0; // how long the request had run when it was found timed out
  LinkClass *link = nullptr;
  uint32_t flags = free;
  std::u16string hopUrl; // the URL of the hop running (relative Location values are read against it)
  bool readsImage = false;  // the request is a GET that reads the start of an image's body for its size
  bool imageSettled = false; // imageBytes decide the image's size (or its lack): the rest of the body is not read
  std::string imageBytes;   // the start of the body, at most linkhttp::imageBodyBytes
  LinksArrayControlClass &set;

  explicit LinkHttpSlot(LinksArrayControlClass &owner) : set(owner) {}
  ~LinkHttpSlot() override; // drops a request still running, unreported

  void onHeaderLine(std::string_view line) override;
  void onRedirect(int32_t status, std::string_view target) override;
  void onRedirectLimit(int32_t followed) override;
  std::string cookiesFor(const std::string &url) override;
  void onBody(std::string_view bytes) override;
  bool moreBodyWanted() const override;
  void onDone(const http::Outcome &outcome) override;

  // Gives the slot back after its request failed to start.
  void release();
};

namespace linkhttp {

// A free slot of the pool of poolSize positions, taken (counted in activeHttpClients), or null when every
// position is busy. The set's client is made when missing.
LinkHttpSlot *getAvailableHttpCli(LinksArrayControlClass &set, uint64_t poolSize);
// Aborts the requests that ran longer than timeoutSeconds (each then ends timed out); drops the slots of those
// that were aborted and still did not end after 2 x timeoutSeconds + 5 s, giving their links the timed-out result.
void abortHttp_Timeouts(LinksArrayControlClass &set, uint32_t timeoutSeconds);
// Aborts every running request; its link is marked to be checked again.
void abortAllHttp(LinksArrayControlClass &set);
// Ends every request unreported and empties the pool: the job's idle limit gave up, or the job ends.
void dropAllHttp(LinksArrayControlClass &set);
// Waits up to waitMs for the requests in flight (a plain pause when there are none) and handles what they report.
void pumpHttp(LinksArrayControlClass &set, uint32_t waitMs);

} // namespace linkhttp
