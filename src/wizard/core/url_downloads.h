#pragma once
// The downloads of a run's URL targets, on the control thread: one HTTP client for the job carries every request in
// flight (at most the option's number of concurrent requests), and the control thread pumps it while it waits. Each
// request is a slot that reports to its target: redirects, cookies (the engine's cookie store, with the user's
// onCookieSending and onCookieReceived functions), failures with their retries, and the received document, which
// goes into the target's request settings and puts the target on the worker's queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"

class BatchWizardJobClass;
class BatchWizTargetClass;

// Bits of abortHttpRequests's mode.
namespace abortmode {
inline constexpr int32_t timedOut = 0x1; // the requests older than the URL time-out
inline constexpr int32_t all = 0x2;      // every request in flight
} // namespace abortmode

// The largest document a URL target may have; a longer one fails its request.
inline constexpr uint64_t urlDocumentLimit = 25000000;

// One request in flight: its target, its redirects and its body so far.
class DownloadSlot final : public http::Sink {
public:
  DownloadSlot(BatchWizardJobClass &job, BatchWizTargetClass &target) : job_(job), target_(target) {}

  uint64_t id = 0;
  uint64_t startTick = 0;
  double elapsedSeconds = 0; // when it timed out
  bool timedOut = false;
  bool done = false;
  std::string url;        // the request's URL as sent (spaces encoded)
  std::string requestUrl; // the URL of the hop being sent
  std::string latestRedirect;
  std::string previousRedirect;
  std::string body;
  std::string refusedRedirect; // the redirect target refused (acceptRedirect), empty when none

  BatchWizTargetClass &target() const { return target_; }

  void onHeaderLine(std::string_view line) override;
  // A target made by following a link follows no redirect out of its follow-links limits (canFollowLink); the
  // refusal is written and fails the target. A target the user gave follows every redirect.
  bool acceptRedirect(int32_t status, std::string_view target) override;
  void onRedirect(int32_t status, std::string_view target) override;
  void onRedirectLimit(int32_t) override {}
  std::string cookiesFor(const std::string &hopUrl) override;
  void onBody(std::string_view bytes) override { body.append(bytes); }
  void onDone(const http::Outcome &outcome) override;

private:
  void requestFailed(std::u16string message, const http::Outcome &outcome);

  BatchWizardJobClass &job_;
  BatchWizTargetClass &target_;
};

class UrlDownloads {
public:
  http::Client client;
  std::vector<std::unique_ptr<DownloadSlot>> slots; // in flight, oldest first

  // Moves the requests (waiting up to waitMs for one to move) and forgets the slots that are done.
  void pump(uint32_t waitMs);
};

// Starts the requests of the temporary list's URL targets that need one, as far as the limits allow. Targets waiting
// in the synchronized list come first: they are taken into the temporary list and requested one at a time, and the
// temporary list waits for the next pass.
void initiateHTTPDownloads(BatchWizardJobClass &job);
// Compacts the synchronized list (empty entries out, order kept) and, when it still holds targets, moves them into
// walk (the list is left empty) for the walk; false when there is nothing to walk.
bool takeSynchronizedList(BatchWizardJobClass &job, std::vector<std::unique_ptr<BatchWizTargetClass>> &walk);
// Waits until no request is in flight, aborting those that time out.
void waitForDownloads(BatchWizardJobClass &job);
// A stopped run's end of its requests in flight: their number in a line, then every one aborted.
void abortRequestsInFlight(BatchWizardJobClass &job);
// Aborts requests by mode (abortmode); their completions report them.
void abortHttpRequests(BatchWizardJobClass &job, int32_t mode);
