// The handle exports of the engine library, used as a host uses them: the library is loaded with dlopen and every
// export is bound by name.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/exports/test_hook/test_hook.h"

namespace {

// One dialog as the recorder saw it.
struct ShownDialog {
  int32_t kind = 0;
  uint32_t type = 0;
  std::u16string title;
  std::u16string mainInstruction;
  std::u16string content;
  std::u16string footer;
  int32_t footerIcon = 0;
};

struct Recorder {
  std::mutex mutex;
  std::vector<ShownDialog> shown;
  bool taskDialogsFail = false;

  static int32_t record(void *context, const BRDDialogRecord *record) {
    auto *self = static_cast<Recorder *>(context);
    std::lock_guard<std::mutex> lock(self->mutex);
    ShownDialog dialog;
    dialog.kind = record->kind;
    dialog.type = record->type;
    dialog.title = record->title;
    dialog.mainInstruction = record->mainInstruction;
    dialog.content = record->content;
    dialog.footer = record->footer;
    dialog.footerIcon = record->footerIcon;
    self->shown.push_back(dialog);
    if (record->kind == 1 && self->taskDialogsFail) return -1;
    return record->defaultButton;
  }

  std::vector<ShownDialog> take() {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<ShownDialog> out;
    out.swap(shown);
    return out;
  }
};

// The exports, bound by name from the library.
struct Engine {
  void *library = nullptr;
  int64_t (*getNewHandle)(int32_t) = nullptr;
  int64_t (*freeHandle)(int64_t, int32_t) = nullptr;
  int64_t (*handle)(int64_t, int32_t) = nullptr;
  int64_t (*numberOfHandles)() = nullptr;
  int64_t (*testHook)(int32_t, void *, void *) = nullptr;

  template <class F> void bind(F &target, const char *name) {
    target = reinterpret_cast<F>(dlsym(library, name));
    ASSERT_NE(target, nullptr) << "missing export " << name;
  }

  void load() {
    library = dlopen(BRD_ENGINE_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    bind(getNewHandle, "QNBGetNewHandle");
    bind(freeHandle, "QNBFreeHandle");
    bind(handle, "QNBHandle");
    bind(numberOfHandles, "QNBGetNumberOfHandles");
    bind(testHook, "BRDTestHook");
  }
};

Engine g_engine;
Recorder g_recorder;

const std::u16string errorContentPrefix = u"Brindle Professional v26.0200 DLL error in ";

class HandleExports : public testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!g_engine.library) g_engine.load();
  }

  void SetUp() override {
    ASSERT_NE(g_engine.library, nullptr);
    e = g_engine;
    ASSERT_EQ(e.testHook(BRDTestSetDialogRecorder, reinterpret_cast<void *>(&Recorder::record), &g_recorder), 0);
    g_recorder.taskDialogsFail = false;
    ASSERT_EQ(e.freeHandle(0, 1), 0);
    g_recorder.take();
  }

  void TearDown() override {
    e.freeHandle(0, 1);
    e.testHook(BRDTestSetDialogRecorder, nullptr, nullptr);
  }

  // The one dialog shown since the last call: a task dialog of an export failure at location with text.
  void expectOneError(const std::u16string &location, const std::u16string &text) {
    std::vector<ShownDialog> shown = g_recorder.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, 1);
    EXPECT_EQ(shown[0].title, u"Brindle: Error");
    EXPECT_EQ(shown[0].mainInstruction, u"A validator DLL error occurred.");
    EXPECT_EQ(shown[0].content, errorContentPrefix + location + u"():\n\n" + text);
    EXPECT_NE(shown[0].footer.find(u"contact Tarnwick Works LLC"), std::u16string::npos);
    EXPECT_EQ(shown[0].footerIcon, 4); // information
  }

  void expectNoDialog() { EXPECT_TRUE(g_recorder.take().empty()); }

  Engine e;
};

TEST_F(HandleExports, NumbersStartAtZeroAndFreedSlotsAreReused) {
  EXPECT_EQ(e.getNewHandle(1), 0);
  EXPECT_EQ(e.getNewHandle(2), 1);
  EXPECT_EQ(e.freeHandle(0, 0), 0);
  EXPECT_EQ(e.getNewHandle(4), 0);
  EXPECT_EQ(e.getNewHandle(2), 2);
  EXPECT_EQ(e.numberOfHandles(), 3);
  expectNoDialog();
}

TEST_F(HandleExports, TheLowestKindBitWins) {
  // Every combination of kind bits gives one handle; none without a kind bit.
  for (int32_t flags : {1, 2, 4, 3, 6, 7, 0x11, 0x21, 0x22}) EXPECT_GE(e.getNewHandle(flags), 0) << flags;
  EXPECT_EQ(e.numberOfHandles(), 9);
  expectNoDialog();
}

TEST_F(HandleExports, NoKindBitIsRefused) {
  for (int32_t flags : {0, 0x18, 0x20}) {
    EXPECT_EQ(e.getNewHandle(flags), -2) << flags;
    expectOneError(u"QNBGetNewHandle", u"could not allocate needed memory");
  }
  EXPECT_EQ(e.numberOfHandles(), 0);
}

TEST_F(HandleExports, CountsLiveHandlesNotSlots) {
  int64_t a = e.getNewHandle(2);
  int64_t b = e.getNewHandle(2);
  int64_t c = e.getNewHandle(2);
  ASSERT_EQ(c, 2);
  EXPECT_EQ(e.freeHandle(b, 0), b);
  EXPECT_EQ(e.numberOfHandles(), 2);
  EXPECT_EQ(e.freeHandle(a, 0), a);
  EXPECT_EQ(e.freeHandle(c, 0), c);
  EXPECT_EQ(e.numberOfHandles(), 0);
}

TEST_F(HandleExports, BadHandlesComeBackUnchangedWithoutABox) {
  int64_t h = e.getNewHandle(2);
  ASSERT_EQ(h, 0);
  for (int64_t bad : {int64_t{-1}, int64_t{-5}, int64_t{1}, int64_t{1000}, INT64_MIN}) {
    EXPECT_EQ(e.freeHandle(bad, 0), bad);
    EXPECT_EQ(e.handle(bad, 1), bad);
    EXPECT_EQ(e.handle(bad, 2), bad);
    EXPECT_EQ(e.handle(bad, 3), bad);
  }
  EXPECT_EQ(e.freeHandle(h, 0), h);
  EXPECT_EQ(e.freeHandle(h, 0), h); // an empty slot now
  EXPECT_EQ(e.handle(h, 2), h);
  expectNoDialog();
}

TEST_F(HandleExports, FreeAllFreesEveryHandleWhateverTheArgument) {
  for (int i = 0; i < 5; ++i) e.getNewHandle(1 << (i % 3));
  EXPECT_EQ(e.freeHandle(12345, 1), 0);
  EXPECT_EQ(e.numberOfHandles(), 0);
  EXPECT_EQ(e.freeHandle(-7, 1), 0);
  EXPECT_EQ(e.getNewHandle(2), 0);
}

TEST_F(HandleExports, ALockedHandleIsFreedAtItsLastUnlock) {
  int64_t h = e.getNewHandle(2);
  EXPECT_EQ(e.handle(h, 1), h);
  EXPECT_EQ(e.handle(h, 1), h);
  EXPECT_EQ(e.freeHandle(h, 0), h);
  EXPECT_EQ(e.numberOfHandles(), 1); // still there, free pending
  EXPECT_EQ(e.getNewHandle(2), h + 1); // its slot is not free
  EXPECT_EQ(e.handle(h, 2), h);
  EXPECT_EQ(e.numberOfHandles(), 2);
  EXPECT_EQ(e.handle(h, 2), h); // the second unlock frees it
  EXPECT_EQ(e.numberOfHandles(), 1);
  EXPECT_EQ(e.handle(h, 2), h); // a third unlock finds an empty slot
  expectNoDialog();
  EXPECT_EQ(e.getNewHandle(4), h);
}

TEST_F(HandleExports, LockAndUnlockInOneCallKeepsTheCount) {
  int64_t h = e.getNewHandle(1);
  EXPECT_EQ(e.handle(h, 3), h);
  EXPECT_EQ(e.freeHandle(h, 0), h);
  EXPECT_EQ(e.numberOfHandles(), 0); // not locked after lock + unlock: freed at once
  expectNoDialog();
}

TEST_F(HandleExports, UnlockingAnUnlockedHandleIsAnError) {
  int64_t h = e.getNewHandle(2);
  EXPECT_EQ(e.handle(h, 2), -1);
  expectOneError(u"QNBHandle", u"tried to unlock handle that isn't locked");
  // The count stayed at 0: one lock and one unlock balance, a further unlock is an error again.
  EXPECT_EQ(e.handle(h, 1), h);
  EXPECT_EQ(e.handle(h, 2), h);
  expectNoDialog();
  EXPECT_EQ(e.handle(h, 2), -1);
  expectOneError(u"QNBHandle", u"tried to unlock handle that isn't locked");
}

TEST_F(HandleExports, FreeAllLeavesLockedHandlesPending) {
  int64_t locked = e.getNewHandle(2);
  e.getNewHandle(4);
  e.handle(locked, 1);
  EXPECT_EQ(e.freeHandle(0, 1), 0);
  EXPECT_EQ(e.numberOfHandles(), 1);
  EXPECT_EQ(e.handle(locked, 2), locked);
  EXPECT_EQ(e.numberOfHandles(), 0);
}

TEST_F(HandleExports, AnErrorBoxFallsBackToAPlainBox) {
  g_recorder.taskDialogsFail = true;
  int64_t h = e.getNewHandle(2);
  EXPECT_EQ(e.handle(h, 2), -1);
  std::vector<ShownDialog> shown = g_recorder.take();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].kind, 1); // the task dialog that could not be shown
  EXPECT_EQ(shown[1].kind, 0);
  EXPECT_EQ(shown[1].title, u"Brindle: Error");
  EXPECT_EQ(shown[1].content, u"Failed to create TAdvTaskDialog object.");
  EXPECT_EQ(shown[2].kind, 0);
  EXPECT_EQ(shown[2].title, u"Brindle: Error");
  const std::u16string expected = u"A validator DLL error occurred. " + errorContentPrefix +
                                  u"QNBHandle():\n\ntried to unlock handle that isn't locked\n\nPlease <a";
  EXPECT_EQ(shown[2].content.substr(0, expected.size()), expected);
  EXPECT_EQ(shown[2].type & 0xF0u, 0x10u); // the error icon
}

// Eight host threads make, lock and free handles at once; every handle a thread holds is its alone.
TEST_F(HandleExports, ManyThreadsNeverShareOrLoseAHandle) {
  constexpr int threadCount = 8;
  constexpr int rounds = 5000;
  std::mutex heldMutex;
  std::set<int64_t> held;
  std::atomic<int> faults{0};

  auto take = [&](int64_t h) {
    if (h < 0) {
      ++faults;
      return;
    }
    std::lock_guard<std::mutex> lock(heldMutex);
    if (!held.insert(h).second) ++faults; // the same handle twice
  };
  auto give = [&](int64_t h) {
    std::lock_guard<std::mutex> lock(heldMutex);
    if (held.erase(h) != 1) ++faults;
  };

  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      std::vector<int64_t> mine;
      for (int i = 0; i < rounds; ++i) {
        int32_t kind = (i % 16 == 0) ? 0x21 : ((i + t) % 2 ? 2 : 4);
        int64_t h = e.getNewHandle(kind);
        take(h);
        if (h < 0) continue;
        if (e.handle(h, 1) != h) ++faults;
        switch ((i + t) % 3) {
        case 0: // free while locked: the unlock completes the free
          if (e.freeHandle(h, 0) != h) ++faults;
          give(h);
          if (e.handle(h, 2) != h) ++faults;
          break;
        case 1: // unlock, then free
          if (e.handle(h, 2) != h) ++faults;
          give(h);
          if (e.freeHandle(h, 0) != h) ++faults;
          break;
        default: // keep it a while
          if (e.handle(h, 2) != h) ++faults;
          mine.push_back(h);
          if (mine.size() > 4) {
            give(mine.front());
            if (e.freeHandle(mine.front(), 0) != mine.front()) ++faults;
            mine.erase(mine.begin());
          }
        }
        if (e.numberOfHandles() < 0) ++faults;
      }
      for (int64_t h : mine) {
        give(h);
        if (e.freeHandle(h, 0) != h) ++faults;
      }
    });
  }
  for (std::thread &thread : threads) thread.join();
  EXPECT_EQ(faults.load(), 0);
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(e.numberOfHandles(), 0);
  expectNoDialog();
}

// After the shutdown the exports fail cleanly. Runs in a process of its own: the shutdown happens once per process.
TEST_F(HandleExports, ExportsAfterTheShutdownFailCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int faults = 0;
        int64_t kept = e.getNewHandle(2);
        e.handle(kept, 1); // a locked handle is freed by the shutdown as well
        e.getNewHandle(1);
        if (e.testHook(BRDTestShutDown, nullptr, nullptr) != 0) faults |= 1;
        g_recorder.take();
        if (e.numberOfHandles() != 0) faults |= 2;
        if (e.getNewHandle(2) != -3) faults |= 4;
        std::vector<ShownDialog> shown = g_recorder.take();
        if (shown.size() != 1 || shown[0].content != errorContentPrefix + u"QNBGetNewHandle():\n\nsetPointer() failed")
          faults |= 8;
        if (e.freeHandle(kept, 0) != kept || e.freeHandle(3, 1) != 0) faults |= 16;
        if (e.handle(kept, 1) != kept || e.handle(kept, 2) != kept) faults |= 32;
        if (e.testHook(BRDTestShutDown, nullptr, nullptr) != 0) faults |= 64; // a second shutdown does nothing
        if (!g_recorder.take().empty()) faults |= 128;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

// Unloading the library while the process goes on shuts the engine down; a new load starts afresh.
TEST_F(HandleExports, UnloadingTheLibraryShutsTheEngineDown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int faults = 0;
        e.getNewHandle(1);
        int64_t locked = e.getNewHandle(2);
        e.handle(locked, 1);
        e.testHook(BRDTestSetDialogRecorder, nullptr, nullptr);
        if (dlclose(g_engine.library) != 0) faults |= 1;
        g_engine.library = nullptr;
        Engine again;
        again.load();
        if (!again.library || again.getNewHandle(2) != 0 || again.numberOfHandles() != 1) faults |= 2;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
