// DNS link checks at two sizes (1,000 and 10,000 links): half mailto: links and half ftp: links over 100 domains,
// checked as the link-check job dispatches them (the lookups on DNS threads) against a dnsmasq of the benchmark's
// own. The host lists answer every domain after its first lookup, so each domain is asked once per set (the
// counter "queries", the queries per set read from the server's log, is 200 whatever the size: an MX and an A query
// per domain) and the cost per link must not grow with the number of links.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/string_array.h"
#include "engine/api/link_check_context.h"
#include "engine/links/dns_checks.h"
#include "engine/links/link_check_area.h"
#include "engine/links/link_check_job.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/links/test_dns_server.h"
#include "platform/resolver.h"
#include "platform/sleep.h"
#include "platform/text.h"

namespace {

constexpr int domains = 100;

std::string logPath() {
  const char *tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_dns_link_checks.log";
}

TestDnsServer *server() {
  static std::unique_ptr<TestDnsServer> dns = [] {
    std::vector<std::string> records = {"--log-queries", "--log-facility=" + logPath()};
    for (int i = 0; i < domains; ++i) {
      const std::string name = "d" + std::to_string(i) + ".org";
      records.push_back("--mx-host=" + name + ",mail." + name);
      records.push_back("--host-record=" + name + ",127.0.1." + std::to_string(i + 1));
    }
    auto started = std::make_unique<TestDnsServer>();
    if (!started->start(records)) return std::unique_ptr<TestDnsServer>();
    return started;
  }();
  return dns.get();
}

int64_t loggedQueries() {
  std::ifstream log(logPath());
  int64_t count = 0;
  for (std::string line; std::getline(log, line);)
    if (line.find("query[") != std::string::npos) ++count;
  return count;
}

void shortPause(uint32_t milliseconds) {
  if (milliseconds) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void dnsLinkChecks(benchmark::State &state) {
  const int64_t count = state.range(0);
  if (!server()) {
    state.SkipWithError("dnsmasq did not start");
    return;
  }
  resolver::setSettings({"127.0.0.1", server()->port, 2000});
  timing::setSleeper(shortPause);
  registerLinkSchemeChecks();
  std::vector<std::u16string> texts;
  for (int64_t i = 0; i < count; ++i) {
    const std::u16string domain = u"d" + u16::fromUtf8(std::to_string((i / 2) % domains)) + u".org";
    texts.push_back(i % 2 ? u"ftp://" + domain + u"/file" + u16::fromUtf8(std::to_string(i))
                          : u"mailto:user" + u16::fromUtf8(std::to_string(i)) + u"@" + domain);
  }
  const int64_t before = loggedQueries();
  int64_t sets = 0;
  for (auto _ : state) {
    LinksArrayControlClass set;
    LinkCheckRunContext context;
    context.worker = &set;
    context.maxDnsThreads = 4;
    for (const std::u16string &text : texts) set.addHostLink(text.c_str(), 0, true);
    for (const auto &link : set.links) checkScheme(set, *link, context);
    while (set.dns.waiting() > 0 || set.runningDnsThreads.load() > 0) {
      dnscheck::createNewDNSThread(set, context);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    dnscheck::joinDnsThreads(set);
    for (const auto &link : set.links)
      if (link->statusKind != 10 && link->statusKind != 6) state.SkipWithError("a link was not found");
    ++sets;
  }
  // The server writes its log behind its answers: read it until it stops growing.
  int64_t logged = loggedQueries();
  for (int wait = 0; wait < 50; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int64_t now = loggedQueries();
    if (now == logged && wait >= 2) break;
    logged = now;
  }
  state.counters["queries"] = static_cast<double>(logged - before) / static_cast<double>(sets);
  state.SetItemsProcessed(state.iterations() * count);
  timing::setSleeper(nullptr);
}
BENCHMARK(dnsLinkChecks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
