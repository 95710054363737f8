// A host of the engine library for the tests of its windows: loads the engine library named by the first argument,
// optionally declares windows, asks for the options dialog twice and prints the answers, then prints for each
// further argument whether that library is loaded in the process.
//   dialogs_probe ENGINE MODE [LIBRARY...]
// MODE: "declared" (windows declared, both requests on the main thread), "undeclared", "thread" (windows declared
// on the main thread, both requests from a second thread), "box-thread" (as "declared", then a question box, 34003,
// asked from a second thread: its answer is printed).
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/exports/test_hook/test_hook.h"

namespace {

using GetNewHandle = int64_t (*)(int32_t);
using SetPointer = int32_t (*)(int32_t, void *);
using OpenOptions = int32_t (*)(int64_t, int64_t, int32_t);
using TestHook = int64_t (*)(int32_t, void *, void *);
using DisplayMessage = int32_t (*)(int64_t, int32_t);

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
  if (!newHandle || !setPointer || !openOptions || !hook || !displayMessage) return 1;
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
  if (std::strcmp(argv[2], "thread") == 0) {
    std::thread(ask).join();
  } else {
    ask();
  }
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
