// DNS checks of host-only links and e-mail links: the host lists, the two DNS queues and their threads, the lookup
// and the statuses it leads to.
#include "engine/links/dns_checks.h"

#include <mutex>
#include <shared_mutex>

#include "base/exception.h"
#include "engine/api/link_check_context.h"
#include "engine/links/dns_state.h"
#include "engine/links/link_class.h"
#include "engine/links/link_results.h"
#include "engine/links/link_set.h"
#include "engine/rules/var_store.h"
#include "engine/values/email_address.h"
#include "platform/resolver.h"
#include "platform/sleep.h"
#include "platform/text.h"

// The two queue locks are taken one after the other, not nested, so the sum is a snapshot that
// other threads may already have changed.
uint64_t DnsState::waiting() {
  uint64_t count;
  {
    std::lock_guard<std::mutex> lock(emailQueueLock);
    count = emailDnsQueue.size();
  }
  std::lock_guard<std::mutex> lock(hostQueueLock);
  return count + hostDnsQueue.size();
}

namespace dnscheck {

namespace {

constexpr uint32_t idlePauseMs = 2000;
// The flags that a lookup can set. An e-mail link with several addresses clears them before each
// one, so that one address is not judged by the answer for another.
constexpr uint32_t lookupFlags =
    LinkClass::dnsFound | LinkClass::dnsFailed | LinkClass::dnsDone | LinkClass::dnsTimeout | LinkClass::noMxRecord;

// The key must already be in lower case, as the lists are searched with lower-case keys.
void addToList(DnsState &dns, std::unordered_set<std::u16string> &list, const std::u16string &key) {
  std::lock_guard<std::mutex> lock(dns.hostListLock);
  list.insert(key);
}

bool stopping(const LinksArrayControlClass &set) { return set.dns.stopRequested.load(); }

// One query of the link's lookup: a found host joins list and the link gets dnsFound, a time-out gives dnsTimeout.
// True when the query gave an answer of its own (found or timed out); false with the failure in status.
bool ask(DnsState &dns, LinkClass &link, const std::u16string &host, const std::u16string &key,
         resolver::RecordType type, std::unordered_set<std::u16string> &list, int32_t &status) {
  status = resolver::query(host, type);
  if (status == resolver::found) {
    link.setFlags(LinkClass::dnsFound);
    addToList(dns, list, key);
    return true;
  }
  // Any other failure is left to the caller, who may still try another record type.
  if (status != resolver::timedOut) return false;
  // A time-out goes into no list, so it is not remembered against the host and the next link to it
  // asks again.
  link.setFlags(LinkClass::dnsTimeout);
  return true;
}

// One lookup for the link; the result goes to its flags, its DNS status and the host lists. An e-mail domain
// (mxFirst) without an MX record falls back to its A record.
void lookupHost(LinksArrayControlClass &set, LinkClass &link, const std::u16string &host, uint32_t schemeFlags) {
  DnsState &dns = set.dns;
  // The query uses the host as written; only the list key is lowered.
  const std::u16string key = u16::lowered(host);
  link.dnsStatus = 0;
  int32_t status = 0;
  bool answered = false;
  if (schemeFlags & mxFirst) {
    answered = ask(dns, link, host, key, resolver::RecordType::mx, dns.mxHosts, status);
    // Set for each MX failure except a time-out. A time-out counts as answered, so it ends the
    // lookup without trying the A record.
    if (!answered) link.setFlags(LinkClass::noMxRecord);
  }
  // The A query runs only if there was no MX query or it gave no answer of its own.
  if (!answered && !ask(dns, link, host, key, resolver::RecordType::a, dns.aHosts, status)) {
    link.setFlags(LinkClass::dnsFailed);
    link.dnsStatus = status;
    std::lock_guard<std::mutex> lock(dns.hostListLock);
    // Holds the A query's failure code, so that later links to the host can report the same reason
    // without a new query.
    dns.failedHosts[key] = status;
  }
  link.setFlags(LinkClass::dnsDone);
}

// Whether the host lists answer for the host (key in lower case); the answer goes to the link's flags. With mxFirst
// only the MX list answers. Caller holds hostListLock.
bool answeredByLists(DnsState &dns, LinkClass &link, const std::u16string &key, uint32_t schemeFlags) {
  // A domain that was found only through its A record, or that failed, is not in the MX list. Its
  // next e-mail link is looked up again and so gets its own noMxRecord flag.
  if (schemeFlags & mxFirst) {
    if (!dns.mxHosts.count(key)) return false;
  } else if (!dns.aHosts.count(key)) {
    const auto failed = dns.failedHosts.find(key);
    if (failed == dns.failedHosts.end()) return false;
    link.dnsStatus = failed->second;
    link.setFlags(LinkClass::dnsDone | LinkClass::dnsFailed);
    return true;
  }
  link.setFlags(LinkClass::dnsDone | LinkClass::dnsFound);
  return true;
}

// The lookup of a host that the lists did not answer when its link was dispatched: one lookup of a host (and
// record type) at a time; a link whose host is being looked up waits for that answer and takes it from the lists.
void lookupOnce(LinksArrayControlClass &set, LinkClass &link, const std::u16string &host, uint32_t schemeFlags) {
  DnsState &dns = set.dns;
  const std::u16string key = u16::lowered(host);
  // MX and A lookups of one host get different names, such as "example.org MX" and "example.org",
  // so neither waits for the other.
  const std::u16string flight = schemeFlags & mxFirst ? key + u" MX" : key;
  {
    std::unique_lock<std::mutex> lock(dns.hostListLock);
    // The wait gives up hostListLock while it sleeps, so the thread doing the lookup can enter its
    // answer.
    dns.lookupEnded.wait(lock, [&] { return dns.inFlight.count(flight) == 0; });
    // Asked again, because the answer may have come in since dispatch or during the wait. After a
    // time-out the lists still hold nothing, and this thread goes on to look the host up itself.
    if (answeredByLists(dns, link, key, schemeFlags)) return;
    // Entered under the same lock as the test above, so two threads cannot both claim the lookup.
    dns.inFlight.insert(flight);
  }
  // An exception is swallowed so that the erase below is always reached; otherwise links waiting
  // for this host would wait forever.
  try {
    lookupHost(set, link, host, schemeFlags);
  } catch (...) {
  }
  {
    std::lock_guard<std::mutex> lock(dns.hostListLock);
    dns.inFlight.erase(flight);
  }
  // Waiters for different hosts share this one condition, so all of them are woken and each tests
  // its own host.
  dns.lookupEnded.notify_all();
}

// The host lists answer, the work is queued, or the host is looked up at once. True when queued.
bool dispatchHostCheck(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context,
                       const std::u16string &host, uint32_t schemeFlags) {
  // False tells the caller that nothing is pending and the status can be set now; it does not mean
  // that the host failed.
  if (host.empty()) return false;
  if (context.maxDnsThreads < 1) schemeFlags &= ~mayQueue;
  DnsState &dns = set.dns;
  {
    std::lock_guard<std::mutex> lock(dns.hostListLock);
    // The lists are asked before the offline test, so known answers reach the link's flags even in
    // offline mode.
    if (answeredByLists(dns, link, u16::lowered(host), schemeFlags)) return false;
  }
  if (context.offlineMode) return false;
  if (schemeFlags & mayQueue) {
    {
      std::lock_guard<std::mutex> lock(dns.hostQueueLock);
      // The work is queued before a thread is asked for, because createNewDNSThread starts none
      // while the queues are empty.
      dns.hostDnsQueue.push_back({schemeFlags, &link, host});
    }
    createNewDNSThread(set, context);
    return true;
  }
  // Without mayQueue the calling thread does the lookup itself and blocks until it ends.
  lookupOnce(set, link, host, schemeFlags);
  return false;
}

// The status of a host check from the link's DNS flags (or the context's switches).
void checkDnsOnly(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context,
                  const std::u16string &host, uint32_t schemeFlags) {
  // The result numbers for each kind of host: a gopher host, for instance, ends as 14 when found
  // and 15 when not. The first row whose flag is set decides.
  static constexpr struct {
    uint32_t flag;
    int32_t good, bad;
  } kinds[] = {{ftpHost, 6, 7},   {gopherHost, 14, 15}, {telnetHost, 16, 17},
               {mmsHost, 18, 19}, {rtspHost, 20, 21},   {dnsOnlyHost, 29, 30}};
  int32_t good = 0, bad = 0;
  for (const auto &row : kinds) {
    if (schemeFlags & row.flag) {
      good = row.good;
      bad = row.bad;
      break;
    }
  }
  // No row matched, so the caller passed no scheme flag; there is no number to report with.
  if (!good) throw Exception(u"2012110507");
  if (host.empty()) return setLinkResult(set, link, bad, u"BAD - hostname", u"Can't get hostname.");
  if (context.offlineMode) {
    link.setFlags(LinkClass::offline);
    return setLinkComment(set, link, u"In offline mode");
  }
  if (!context.dnsRecordChecks) return setLinkComment(set, link, u"DNS checking disabled");
  StrStore notes;
  if (link.has(LinkClass::dnsFailed)) {
    StrStore text;
    notes.appendText(u"DNS problem with \"").appendUnicodeString(host).appendText(u"\" (");
    notes.appendStore(dnsErrorText(text, link.dnsStatus)).appendText(u")");
    // Cleared once its result has been written, so the failure flag does not linger on the link.
    link.clearFlags(LinkClass::dnsFailed);
    return setLinkResult(set, link, bad, u"BAD - DNS", notes.view());
  }
  // A time-out proves nothing about the host, so the link gets a comment but neither the good nor
  // the bad number.
  if (link.has(LinkClass::dnsTimeout)) {
    notes.appendText(u"DNS timeout checking \"").appendUnicodeString(host).appendText(u"\"");
    return setLinkComment(set, link, notes.view());
  }
  if (link.has(LinkClass::dnsFound)) return setLinkResult(set, link, good, u"DNS OK", u"DNS only check");
  setLinkComment(set, link, u"");
}

// hostOf is the StrStore method that extracts the host for the scheme, which lets the gopher,
// telnet, mms and rtsp checks share this body.
void hostCheckOf(LinkClass &link, const char16_t *text, LinkCheckRunContext &context, uint32_t schemeFlags,
                 StrStore &(StrStore::*hostOf)(const char16_t *, int)) {
  StrStore host;
  (host.*hostOf)(text, 1);
  checkHostLink(linkSetOf(context), link, context, std::u16string(host.view()), schemeFlags);
}

// One DNS thread: takes e-mail links and host lookups from the queues until both stay empty after a pause, or the
// job stops.
void runDnsThread(LinksArrayControlClass *set, LinkCheckRunContext *context) {
  DnsState &dns = set->dns;
  try {
    for (;;) {
      if (stopping(*set)) break;
      bool worked = false;
      LinkClass *email = nullptr;
      {
        std::lock_guard<std::mutex> lock(dns.emailQueueLock);
        if (!dns.emailDnsQueue.empty()) {
          // The queues hold bare pointers, so a link must stay alive until a thread has taken and
          // checked it or the queues are drained.
          email = dns.emailDnsQueue.front();
          dns.emailDnsQueue.pop_front();
        }
      }
      // The check runs after the queue lock is released, since its lookups can take long. A round
      // takes at most one e-mail link and one host, so a long queue of one kind does not hold up
      // the other.
      if (email) {
        worked = true;
        checkEmailLink(*set, *email, *context);
      }
      if (stopping(*set)) break;
      DnsWork work;
      bool took = false;
      {
        std::lock_guard<std::mutex> lock(dns.hostQueueLock);
        if (!dns.hostDnsQueue.empty()) {
          work = std::move(dns.hostDnsQueue.front());
          dns.hostDnsQueue.pop_front();
          took = true;
        }
      }
      if (took) {
        worked = true;
        // The exception is caught below and ends this thread.
        if (!work.link) throw Exception(u"2012110505: link is nullptr");
        // Calls the lookup and the status step directly; checkHostLink would see mayQueue in the
        // stored flags and could queue the same work again.
        lookupOnce(*set, *work.link, work.host, work.schemeFlags);
        checkDnsOnly(*set, *work.link, *context, work.host, work.schemeFlags);
      }
      if (worked) continue;
      // Work that arrives during the pause keeps the thread alive, which saves starting a new one
      // for each small batch.
      timing::sleepMilliseconds(idlePauseMs);
      if (dns.waiting() == 0) break;
    }
  } catch (...) {
    // A failure ends this thread only; the job goes on with the others.
  }
  // Each way out of the loop, an exception included, passes here and takes back the count that
  // createNewDNSThread added.
  set->runningDnsThreads.fetch_sub(1);
}

// Makes a link that was queued but not checked look unclaimed and marks it for another check. Null
// is allowed, since a queue entry may have no link.
void releaseLink(LinkClass *link) {
  if (!link) return;
  link->clearFlags(LinkClass::queued | LinkClass::inProgress);
  link->setFlags(LinkClass::recheck);
}

} // namespace

void checkFtpLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  StrStore host;
  host.setFtpPart(text, 1);
  checkHostLink(linkSetOf(context), link, context, std::u16string(host.view()), ftpHost | mayQueue);
}
void checkGopherLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  hostCheckOf(link, text, context, gopherHost | mayQueue, &StrStore::setGopherHost);
}
void checkTelnetLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  hostCheckOf(link, text, context, telnetHost | mayQueue, &StrStore::setTelnetHost);
}
void checkMmsLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  hostCheckOf(link, text, context, mmsHost | mayQueue, &StrStore::setMmsHost);
}
void checkRtspLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  hostCheckOf(link, text, context, rtspHost | mayQueue, &StrStore::setRtspHost);
}
void checkDnsOnlyLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  // The whole text after leading spaces is taken as the host name.
  StrStore host(text);
  host.trimLeft();
  checkHostLink(linkSetOf(context), link, context, std::u16string(host.view()), dnsOnlyHost | mayQueue);
}

void checkHostLink(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context,
                   const std::u16string &host, uint32_t schemeFlags) {
  if (context.maxDnsThreads < 1) schemeFlags &= ~mayQueue;
  // When the work was queued, a DNS thread sets the status later; setting it here would judge the
  // link before its lookup.
  if (dispatchHostCheck(set, link, context, host, schemeFlags)) return;
  checkDnsOnly(set, link, context, host, schemeFlags);
}

void queueEmailCheck(LinkClass &link, const char16_t *, LinkCheckRunContext &context) {
  LinksArrayControlClass &set = linkSetOf(context);
  // Only DNS lookups are worth a queue. Without them, or without threads to run them, the link is
  // checked at once on the calling thread.
  if (!context.dnsRecordChecks || context.offlineMode || context.maxDnsThreads < 1)
    return checkEmailLink(set, link, context);
  {
    std::lock_guard<std::mutex> lock(set.dns.emailQueueLock);
    set.dns.emailDnsQueue.push_back(&link);
  }
  createNewDNSThread(set, context);
}

void checkEmailLink(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context) {
  // Reads the link's own text, which is why queueEmailCheck can ignore the text it is given.
  StrStore text(link.link_p.c_str());
  text.trimLeft();
  VarStore notes;
  StrStore &note = notes.resetString();
  const size_t query = text.view().find(u'?');
  if (query != std::u16string_view::npos) {
    text.cutAtChar(u'?');
    note.appendCommaSeparated(StrStore(u"ignored '?' and everything after"));
  }
  // A link without the scheme leaves here with its result unchanged.
  if (!beginsNoCase(text.view(), u"mailto:")) return;
  StrStore addresses(0, text.view().substr(7));
  // Kept to see whether decoding changed anything; only then does the note show the decoded
  // addresses.
  const std::u16string undecoded(addresses.view());
  addresses.urlDecode(2);
  if (addresses.view() != undecoded) {
    StrStore decoded(u"Decoded: ");
    decoded.appendStore(addresses);
    note.appendCommaSeparated(decoded);
  }
  // With syntax checking switched off the link is good at once, and its domains are not looked up
  // either.
  if (linkOptionWord(context) & linkEmailSyntaxOff) {
    note.appendWithSeparator(u'.', StrStore(u"Note: Email address syntax checking is disabled."));
    return setLinkResult(set, link, 10, u"OK", note.view());
  }
  int64_t addressFlags = 0x23;
  if (validatorFlagWord2(context) & 0x10) addressFlags |= 0x10;

  int32_t count = 0, dnsGood = 0, dnsBad = 0, syntaxBad = 0;
  bool anyBad = false;
  const std::u16string all(addresses.view());
  size_t start = 0;
  while (start <= all.size()) {
    size_t comma = all.find(u',', start == 0 ? 1 : start);
    if (comma == std::u16string::npos) comma = all.size();
    const StrStore address(all.substr(start, comma - start));
    start = comma + 1;
    ++count;
    StrStore domain;
    const int32_t result = values::checkEmailAddress(address.c_str(), addressFlags, &domain);
    values::describeEmailAddressResult(notes, address, result, nullptr);
    bool bad = false;
    if (context.dnsRecordChecks && !context.offlineMode) {
      link.clearFlags(lookupFlags);
      const std::u16string host(domain.view());
      // Passed without mayQueue, so the lookup is finished when the call returns and the flags can
      // be read right below. An empty domain sets no flag and counts as neither good nor bad.
      dispatchHostCheck(set, link, context, host, mxFirst);
      if (link.has(LinkClass::dnsFailed)) {
        StrStore problem(u"DNS problem with \""), code;
        problem.appendStore(domain).appendText(u"\" (").appendStore(dnsErrorText(code, link.dnsStatus));
        problem.appendText(u")");
        note.appendCommaSeparated(problem);
        // One failed domain must not leave the whole link flagged; the failure lives on in dnsBad
        // and in the note.
        link.clearFlags(LinkClass::dnsFailed);
        ++dnsBad;
        bad = true;
      } else if (link.has(LinkClass::dnsFound)) {
        ++dnsGood;
        if (link.has(LinkClass::noMxRecord)) {
          StrStore fallback(u"No MX record for \"");
          fallback.appendStore(domain).appendText(u"\" (had to fall back to A record)");
          note.appendCommaSeparated(fallback);
        }
      } else if (link.has(LinkClass::dnsTimeout)) {
        // A time-out raises neither counter. If all domains time out and the syntax is good, the
        // link ends as "OK - Syntax only".
        StrStore timeout(u"DNS timeout checking \"");
        timeout.appendStore(domain).appendText(u"\"");
        note.appendCommaSeparated(timeout);
      }
    }
    // Negative results are syntax errors. An address can fail both here and in DNS, and then
    // counts in both totals.
    if (result < 0) {
      ++syntaxBad;
      bad = true;
    }
    anyBad = anyBad || bad;
    if (comma == all.size()) break;
  }
  std::u16string status;
  int32_t kind;
  if (!anyBad) {
    // One domain found is enough for the DNS wording, even if others timed out.
    status = dnsGood > 0 ? u"OK - Syntax and DNS" : u"OK - Syntax only";
    if (count >= 2) {
      StrStore many;
      many.appendInt(count).appendText(u" addresses in link.");
      note.appendCommaSeparated(many);
    }
    note.appendWithSeparator(u'.', StrStore(u"Email addresses can be harvested by spammers."));
    kind = 10;
  } else {
    status = u"BAD - ";
    // Names each kind of failure once, however many addresses had it: two bad addresses and one
    // failed domain give "BAD - Syntax, DNS".
    if (syntaxBad) status += u"Syntax";
    if (syntaxBad && dnsBad) status += u", ";
    if (dnsBad) status += u"DNS";
    kind = 11;
  }
  if (note.isEmpty()) return setLinkStatus(set, link, kind, status.c_str());
  setLinkResult(set, link, kind, status.c_str(), note.view());
}

StrStore &dnsErrorText(StrStore &out, int32_t code) {
  out.clear();
  out.appendInt(code);
  std::u16string text = resolver::statusText(code);
  // Line breaks go first, so that a full stop before a final one becomes the last character and
  // can be dropped: code 5 with "Refused.", CR, LF reads "5: Refused".
  for (size_t at; (at = text.find(u"\r\n")) != std::u16string::npos;) text.erase(at, 2);
  if (!text.empty() && text.back() == u'.') text.pop_back();
  if (!text.empty()) return out.appendText(u": ").appendUnicodeString(text);
  // Used when the resolver has no text for the code; other codes then stand as a bare number.
  if (code == resolver::nameNotFound) out.appendText(u": DNS name does not exist");
  return out;
}

void createNewDNSThread(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  const int32_t running = set.runningDnsThreads.load();
  const uint64_t waiting = set.dns.waiting();
  // No thread is started at the limit, with nothing waiting, or for one or two items while a
  // thread is running. With a limit of 8 and one thread running, 2 waiting items start none and 3
  // start a second.
  if (running >= context.maxDnsThreads || waiting == 0 || (waiting <= 2 && running > 0)) return;
  std::lock_guard<std::mutex> lock(set.dns.threadLock);
  // Counted before the start, because the new thread subtracts itself at its end and could finish
  // before a later addition.
  set.runningDnsThreads.fetch_add(1);
  try {
    // The thread gets plain pointers to the set and the context, so both must outlive it;
    // joinDnsThreads is the point after which it has ended.
    set.dns.threads.emplace_back(runDnsThread, &set, &context);
  } catch (...) {
    // No thread was made, so its count is taken back. The work stays queued for a running or later
    // thread.
    set.runningDnsThreads.fetch_sub(1);
  }
}

void joinDnsThreads(LinksArrayControlClass &set) {
  // Threads test this between items, so a lookup under way or an idle pause of 2 seconds is still
  // finished before its thread ends.
  set.dns.stopRequested.store(true);
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(set.dns.threadLock);
    // The threads are moved out so that the joins below, which can take a while, run without
    // holding threadLock.
    threads.swap(set.dns.threads);
  }
  for (std::thread &thread : threads)
    if (thread.joinable()) thread.join();
  // Reset only after all joins; earlier, a thread that had not yet seen the request would carry
  // on. Threads started later for the same set need it false.
  set.dns.stopRequested.store(false);
}

uint64_t drainDnsQueues(LinksArrayControlClass &set, int32_t mode) {
  DnsState &dns = set.dns;
  std::deque<LinkClass *> emails;
  std::deque<DnsWork> hosts;
  {
    std::lock_guard<std::mutex> lock(dns.emailQueueLock);
    // Swapping empties the queue in one short step under its lock; the links are then handled
    // without it.
    emails.swap(dns.emailDnsQueue);
  }
  {
    std::lock_guard<std::mutex> lock(dns.hostQueueLock);
    hosts.swap(dns.hostDnsQueue);
  }
  // Without bit 2 the work is just dropped and its links keep their queued and inProgress flags.
  // The count returned covers both queues in either mode.
  if (mode & 2) {
    for (LinkClass *link : emails) releaseLink(link);
    for (const DnsWork &work : hosts) releaseLink(work.link);
  }
  return emails.size() + hosts.size();
}

} // namespace dnscheck
