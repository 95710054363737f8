#pragma once
// The link-check job: a thread of its own that takes the links of the check queue, dispatches each by its scheme,
// waits for the checks in flight, reports progress to the host's window and ends with the end message. Its waits
// and pauses run on the system's replaceable clock and sleeper.
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>

class LinkCheckRunContext;
class LinkClass;
class LinksArrayControlClass;

// The schemes of the dispatch, in the order their rules are tried.
enum class LinkScheme : int32_t {
  windowsPath, https, http, dnsOnly, directory, mailto, javascript, ftp, mms, rtsp, gopher, telnet, file, data, tel,
  count
};

// The check of one scheme; it sets the link's result (or leaves it for a request in flight).
using SchemeCheck = void (*)(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);

// Registers the check of a scheme (once, at library start); a scheme without one leaves its links not checked.
void registerSchemeCheck(LinkScheme scheme, SchemeCheck check);

// Dispatches one link by its scheme: filters first, then the first rule that fits.
void checkScheme(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context);

// Starts the job thread of context on set; false when it cannot be made.
bool startLinkCheckThread(LinksArrayControlClass &set, LinkCheckRunContext &context);

// The job's 1500 ms timer, served from its waits: every 1500 ms on the clock the requests that ran too long are
// aborted.
void serveLinkCheckTimer(LinksArrayControlClass &set, LinkCheckRunContext &context);

// The message of a failure caught by the job.
std::u16string messageOfFailure(const std::exception_ptr &failure);

// The last percent reported becomes -5, so that the first report of a job is posted.
void resetLinkCheckProgress();

// A test's fault probe, asked at each dispatch (step 0) and when the job body starts (step 1): 1 makes that step
// fail. Null: none. Set by the test variant's hook only.
using LinkCheckFaultProbe = int32_t (*)(const char16_t *link, int32_t step);
extern std::atomic<LinkCheckFaultProbe> linkCheckFaultProbe;
