// DNS lookups through c-ares: one channel per lookup, driven with poll until its answer or its time-out.
#include "platform/resolver.h"

#include <ares.h>
#include <arpa/nameser.h>
#include <poll.h>

#include <mutex>

#include "platform/idn.h"
#include "platform/text.h"

namespace resolver {

namespace {

std::mutex g_settingsMutex;
Settings g_settings;

void initLibraryOnce() {
  static std::once_flag once;
  std::call_once(once, [] { ares_library_init(ARES_LIB_INIT_ALL); });
}

int32_t statusOf(int aresStatus) {
  switch (aresStatus) {
  case ARES_SUCCESS: return found;
  case ARES_ENODATA: return noRecords;
  case ARES_ENOTFOUND: return nameNotFound;
  case ARES_ESERVFAIL: return serverFailure;
  case ARES_EREFUSED: return refused;
  case ARES_ETIMEOUT: return timedOut;
  default: return otherFailure + aresStatus;
  }
}

int aresStatusOf(int32_t status) {
  switch (status) {
  case noRecords: return ARES_ENODATA;
  case nameNotFound: return ARES_ENOTFOUND;
  case serverFailure: return ARES_ESERVFAIL;
  case refused: return ARES_EREFUSED;
  case timedOut: return ARES_ETIMEOUT;
  default: return status > otherFailure && status < otherFailure + 100 ? status - otherFailure : ARES_SUCCESS;
  }
}

struct Answer {
  bool done = false;
  int status = ARES_ETIMEOUT;
};

void onAnswer(void *arg, int status, int, unsigned char *, int) {
  auto *answer = static_cast<Answer *>(arg);
  answer->done = true;
  answer->status = status;
}

// Drives the channel until the answer came or the time-out passed.
void wait(ares_channel channel, const Answer &answer, uint32_t timeoutMs) {
  timeval remaining{static_cast<time_t>(timeoutMs / 1000), static_cast<suseconds_t>((timeoutMs % 1000) * 1000)};
  while (!answer.done) {
    ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
    const int mask = ares_getsock(channel, sockets, ARES_GETSOCK_MAXNUM);
    pollfd fds[ARES_GETSOCK_MAXNUM];
    nfds_t count = 0;
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
      const short events = static_cast<short>((ARES_GETSOCK_READABLE(mask, i) ? POLLIN : 0) |
                                              (ARES_GETSOCK_WRITABLE(mask, i) ? POLLOUT : 0));
      if (!events) continue;
      fds[count++] = {sockets[i], events, 0};
    }
    if (count == 0) break;
    timeval next{};
    ares_timeout(channel, &remaining, &next);
    const int ms = static_cast<int>(next.tv_sec * 1000 + next.tv_usec / 1000);
    const int ready = poll(fds, count, ms);
    if (ready < 0) break;
    if (ready == 0) {
      ares_process_fd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
      const long long left = (remaining.tv_sec * 1000LL + remaining.tv_usec / 1000) - ms;
      if (left <= 0) break;
      remaining = {static_cast<time_t>(left / 1000), static_cast<suseconds_t>((left % 1000) * 1000)};
      continue;
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (!fds[i].revents) continue;
      ares_process_fd(channel, (fds[i].revents & (POLLIN | POLLERR | POLLHUP)) ? fds[i].fd : ARES_SOCKET_BAD,
                      (fds[i].revents & POLLOUT) ? fds[i].fd : ARES_SOCKET_BAD);
    }
  }
}

} // namespace

void setSettings(const Settings &settings) {
  std::lock_guard<std::mutex> lock(g_settingsMutex);
  g_settings = settings;
}

Settings settings() {
  std::lock_guard<std::mutex> lock(g_settingsMutex);
  return g_settings;
}

int32_t query(std::u16string_view name, RecordType type) {
  if (name.empty()) return nameNotFound;
  initLibraryOnce();
  const Settings current = settings();
  std::u16string ascii;
  const std::string host = idn::toAscii(name, false, ascii) ? u16::toUtf8(ascii) : u16::toUtf8(name);
  if (host.empty() || host.find('\0') != std::string::npos) return nameNotFound;

  ares_options options{};
  options.timeout = static_cast<int>(current.timeoutMs);
  options.tries = 1;
  options.flags = ARES_FLAG_NOSEARCH | ARES_FLAG_NOALIASES;
  char lookups[] = "b";
  options.lookups = lookups;
  ares_channel channel = nullptr;
  if (ares_init_options(&channel, &options, ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES | ARES_OPT_FLAGS | ARES_OPT_LOOKUPS) !=
      ARES_SUCCESS)
    return otherFailure + ARES_ENOMEM;
  if (!current.server.empty()) {
    const bool six = current.server.find(':') != std::string::npos;
    const std::string csv = (six ? "[" + current.server + "]" : current.server) + ":" + std::to_string(current.port);
    if (ares_set_servers_ports_csv(channel, csv.c_str()) != ARES_SUCCESS) {
      ares_destroy(channel);
      return otherFailure + ARES_EBADSTR;
    }
  }
  Answer answer;
  ares_query(channel, host.c_str(), ns_c_in, type == RecordType::mx ? ns_t_mx : ns_t_a, onAnswer, &answer);
  wait(channel, answer, current.timeoutMs);
  ares_destroy(channel); // an unanswered query is answered with ARES_EDESTRUCTION here: answer.done turns true
  if (!answer.done || answer.status == ARES_EDESTRUCTION) return timedOut;
  return statusOf(answer.status);
}

std::u16string statusText(int32_t status) {
  const int aresStatus = aresStatusOf(status);
  if (aresStatus == ARES_SUCCESS) return {};
  return u16::fromUtf8(ares_strerror(aresStatus));
}

} // namespace resolver
