// A host of the engine library for the tests of its windows: loads the engine library named by the first argument,
// optionally declares windows, asks for the options dialog twice and prints the answers, then prints for each
// further argument whether that library is loaded in the process.
//   dialogs_probe ENGINE MODE [LIBRARY...]
// MODE: "declared" (windows declared, both requests on the main thread), "undeclared", "thread" (windows declared
// on the main thread, both requests from a second thread), "box-thread" (as "declared", then a question box, 34003,
// asked from a second thread: its answer is printed), "box-first" (windows declared, the options written to the
// registry with the engine's result box before any window was asked for: the result is printed, then the requests
// run). Built with BRD_PROBE_CLOSES_WINDOWS (and Qt), the probe closes
// every modal window that the dialogs library shows while the requests run, as a person pressing its close box.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#ifdef BRD_PROBE_CLOSES_WINDOWS
#include <QApplication>
#include <QWidget>

#include <atomic>
#include <chrono>
#endif

#include "engine/exports/test_hook/test_hook.h"

namespace {

using GetNewHandle = int64_t (*)(int32_t);
using SetPointer = int32_t (*)(int32_t, void *);
using OpenOptions = int32_t (*)(int64_t, int64_t, int32_t);
using TestHook = int64_t (*)(int32_t, void *, void *);
using DisplayMessage = int32_t (*)(int64_t, int32_t);
using WriteToRegistry = int64_t (*)(int64_t, int64_t, int64_t);

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  void *engine = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!engine) {
    std::printf("engine not loaded: %s\n", dlerror());
    return 1;
  }
  auto newHandle = reinterpret_cast<GetNewHandle>(dlsym(engine, "QNBGetNewHandle"));
  auto setPointer = reinterpret_cast<SetPointer>(dlsym(engine, "QNBSetPointer"));
  auto openOptions = reinterpret_cast<OpenOptions>(dlsym(engine, "QNBOpenZazuverivOptions"));
  auto hook = reinterpret_cast<TestHook>(dlsym(engine, "BRDTestHook"));
  auto displayMessage = reinterpret_cast<DisplayMessage>(dlsym(engine, "QNBDisplayMessage"));
  auto writeToRegistry = reinterpret_cast<WriteToRegistry>(dlsym(engine, "QNBWriteToRegistry"));
  if (!newHandle || !setPointer || !openOptions || !hook || !displayMessage || !writeToRegistry) return 1;
  const int32_t debugLogOn = 1;
  hook(BRDTestSetDebugLog, nullptr, const_cast<int32_t *>(&debugLogOn));
  const int64_t configuration = newHandle(1);
  const bool declare = std::strcmp(argv[2], "undeclared") != 0;
  static int windows;
  if (declare) std::printf("declared %d\n", setPointer(30004, &windows));
  auto ask = [&] {
    const int32_t first = openOptions(0, configuration, 0);
    const int32_t second = openOptions(0, configuration, 0);
    std::printf("answers %d %d\n", first, second);
  };
#ifdef BRD_PROBE_CLOSES_WINDOWS
  // Once the dialogs library has made the application, a helper thread posts it the closing of the modal window.
  std::atomic<bool> asked{false};
  std::thread closer([&] {
    while (!asked.load()) {
      if (QCoreApplication *application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [] {
          if (QWidget *window = QApplication::activeModalWidget()) window->close();
        }, Qt::QueuedConnection);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
#endif
  if (std::strcmp(argv[2], "box-first") == 0)
    std::printf("written %lld\n", static_cast<long long>(writeToRegistry(0, configuration, 1)));
  if (std::strcmp(argv[2], "thread") == 0) {
    std::thread(ask).join();
  } else {
    ask();
  }
#ifdef BRD_PROBE_CLOSES_WINDOWS
  asked.store(true);
  closer.join();
#endif
  if (std::strcmp(argv[2], "box-thread") == 0) {
    std::thread([&] { std::printf("box %d\n", displayMessage(0, 34003)); }).join();
  }
  for (int i = 3; i < argc; ++i) {
    void *loaded = dlopen(argv[i], RTLD_LAZY | RTLD_NOLOAD);
    std::printf("%s %s\n", loaded ? "loaded" : "not loaded", argv[i]);
  }
  std::fflush(stdout);
  return 0;
}
