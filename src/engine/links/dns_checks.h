#pragma once
// DNS checks of links: the host-only schemes (ftp, gopher, telnet, mms, rtsp and links marked DNS-only) by the A
// record of their host, and mailto: links by the MX record of each address's domain, falling back to the A
// record. Lookups run at once on the calling thread, or on DNS threads that take queued work while the job
// thread goes on; the answers are kept in the set's host lists, which answer later links without a query.
#include <cstdint>
#include <string>

#include "base/str_store.h"

class LinkCheckRunContext;
class LinkClass;
class LinksArrayControlClass;

namespace dnscheck {

// Scheme flags of a host check.
enum : uint32_t {
  ftpHost = 1,
  gopherHost = 2,
  mayQueue = 4, // the lookup may go to a DNS thread
  mxFirst = 8,  // an e-mail domain: the MX record first, only the MX list answers
  telnetHost = 16,
  mmsHost = 32,
  rtspHost = 64,
  dnsOnlyHost = 128,
};

// The host checks of the schemes (the host is taken from the link text).
void checkFtpLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkGopherLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkTelnetLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkMmsLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkRtspLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkDnsOnlyLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
// A mailto: link: checked at once, or queued for a DNS thread when DNS checks are on and threads are allowed.
void queueEmailCheck(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);

// The common host check: answered by the host lists, queued, or looked up at once; then its status.
void checkHostLink(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context,
                   const std::u16string &host, uint32_t schemeFlags);
// The whole check of one mailto: link.
void checkEmailLink(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context);

// out becomes the text of a lookup status: "code: text" with the resolver's text, else for 9003 the code and
// "DNS name does not exist", else the code alone.
StrStore &dnsErrorText(StrStore &out, int32_t code);

// Starts a DNS thread when work waits, fewer than the context's maximum run, and either more than 2 items wait or
// none runs.
void createNewDNSThread(LinksArrayControlClass &set, LinkCheckRunContext &context);
// Asks the DNS threads to stop and waits until each has ended.
void joinDnsThreads(LinksArrayControlClass &set);
// Empties both DNS queues. Mode bit 2: their links leave the job like the waiting links of a stop (marked to be
// checked again); without it the work is dropped. Returns the number of items that waited.
uint64_t drainDnsQueues(LinksArrayControlClass &set, int32_t mode);

} // namespace dnscheck
