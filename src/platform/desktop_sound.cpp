// The desktop's sound player over libcanberra (desktop_sound.h), loaded when first needed as libcurl and libcrypto
// are (on_demand_library.h): a process that never plays a sound never loads it. Without the library, or when the
// library finds no sound server or device, the device check answers false and nothing is played.
#include "platform/desktop_sound.h"

#include <canberra.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

#include "platform/fs.h"
#include "platform/on_demand_library.h"
#include "platform/sound_player.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *canberraLibraryName = u"libcanberra.so.0";

#define BRD_CANBERRA_FUNCTIONS(F)                                                                                  \
  F(ca_context_create)                                                                                           \
  F(ca_context_open)                                                                                             \
  F(ca_context_destroy)                                                                                          \
  F(ca_context_play_full)                                                                                        \
  F(ca_proplist_create)                                                                                          \
  F(ca_proplist_sets)                                                                                            \
  F(ca_proplist_destroy)

struct CanberraFunctions {
#define BRD_CANBERRA_MEMBER(name) decltype(&::name) name = nullptr;
  BRD_CANBERRA_FUNCTIONS(BRD_CANBERRA_MEMBER)
#undef BRD_CANBERRA_MEMBER
  bool loaded = false;

  bool bind(void *library) {
    bool all = true;
#define BRD_CANBERRA_BIND(name)                                                                                    \
  name = reinterpret_cast<decltype(name)>(dynlib::symbol(library, #name));                                         \
  all = all && name != nullptr;
    BRD_CANBERRA_FUNCTIONS(BRD_CANBERRA_BIND)
#undef BRD_CANBERRA_BIND
    return all;
  }
};

const CanberraFunctions &canberra() { return dynlib::onDemand<CanberraFunctions>(canberraLibraryName); }

// The process's one context, opened once (libcanberra's contexts may be used from any thread); null when the library
// or a sound driver is missing.
ca_context *soundContext() {
  static ca_context *context = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    const CanberraFunctions &f = canberra();
    if (!f.loaded) return;
    ca_context *made = nullptr;
    if (f.ca_context_create(&made) != CA_SUCCESS) return;
    if (f.ca_context_open(made) != CA_SUCCESS) {
      f.ca_context_destroy(made); // no driver could be opened
      return;
    }
    context = made;
  });
  return context;
}

// The end of a sound that play waits for.
struct Finished {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
};

void soundFinished(ca_context *, uint32_t, int, void *data) {
  auto *finished = static_cast<Finished *>(data);
  std::lock_guard<std::mutex> lock(finished->mutex);
  finished->finished = true;
  finished->done.notify_all();
}

bool play(std::u16string_view file, bool async) {
  ca_context *context = soundContext();
  if (context == nullptr) return false;
  const CanberraFunctions &f = canberra();
  ca_proplist *properties = nullptr;
  if (f.ca_proplist_create(&properties) != CA_SUCCESS) return false;
  const std::string path = u16::toUtf8(file);
  f.ca_proplist_sets(properties, CA_PROP_MEDIA_FILENAME, path.c_str());
  // A file chosen by the user may change: never keep it in the sound server's cache.
  f.ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
  int result;
  if (async) {
    result = f.ca_context_play_full(context, 0, properties, nullptr, nullptr);
  } else {
    Finished finished;
    result = f.ca_context_play_full(context, 0, properties, &soundFinished, &finished);
    if (result == CA_SUCCESS) {
      std::unique_lock<std::mutex> lock(finished.mutex);
      finished.done.wait(lock, [&finished] { return finished.finished; });
    }
  }
  f.ca_proplist_destroy(properties);
  return result == CA_SUCCESS;
}

} // namespace

namespace soundplayer {

bool soundDeviceAt(std::u16string_view runtimeFolder, std::u16string_view cardsFile) {
  if (!runtimeFolder.empty()) {
    for (const char16_t *socket : {u"/pulse/native", u"/pipewire-0"})
      if (fs::exists(std::u16string(runtimeFolder) + socket)) return true;
  }
  std::ifstream cards(u16::toUtf8(cardsFile));
  std::string line;
  while (std::getline(cards, line)) {
    if (line.find("no soundcards") != std::string::npos) return false;
    if (line.find_first_not_of(" \t\r") != std::string::npos) return true;
  }
  return false;
}

void installDesktopPlayer() {
  setPlayer(&play);
  setDeviceCheck([] {
    if (soundContext() == nullptr) return false;
    if (std::getenv("PULSE_SERVER") != nullptr) return true;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return soundDeviceAt(runtime ? u16::fromUtf8(runtime) : std::u16string(), u"/proc/asound/cards");
  });
}

} // namespace soundplayer
