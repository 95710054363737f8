// Loading a document: reading, the encoding checks and the UTF-16 guess, decoding and splitting into lines must
// together run at a steady rate per megabyte, in UTF-8 and in the ANSI code page alike, at 5 MB and at 50 MB.
//
// Besides the time, each run reports what a loaded document costs in memory, per byte of the file:
// - retained_per_byte: the heap held by the loaded FileStore (malloc's count of bytes in use, after minus before);
// - peak_per_byte: the highest resident size of the process while loading, above the resident size before it (the
//   kernel's high-water mark, reset before each load).
#include "base/file_store.h"

#include "bench_memory.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

constexpr size_t kMegabyte = 1024u * 1024;

// A private folder for the generated documents, removed at exit.
class BenchFolder {
public:
  BenchFolder() {
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/brd-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

BenchFolder &folder() {
  static BenchFolder instance;
  return instance;
}

// Writes about megabytes MB of markup lines; the accented letters are written as UTF-8 or as windows-1252 bytes.
std::string makeDocument(bool utf8, size_t megabytes) {
  const std::string eAcute = utf8 ? "\xC3\xA9" : "\xE9";
  const std::string euro = utf8 ? "\xE2\x82\xAC" : "\x80";
  const std::string path =
      folder().path() + "/doc-" + std::to_string(megabytes) + (utf8 ? "-utf8.html" : "-1252.html");
  std::FILE *file = std::fopen(path.c_str(), "wbx");
  if (!file) return path;
  const std::string line = "<p class=\"item\">Caf" + eAcute + " au lait, cr" + eAcute + "me br" + eAcute + "l" +
                           eAcute + "e: 4,50 " + euro + " <a href=\"/menu\">menu</a></p>\r\n";
  for (size_t written = 0; written < megabytes * kMegabyte; written += line.size()) {
    std::fwrite(line.data(), 1, line.size(), file);
  }
  std::fclose(file);
  return path;
}

// A number of kB from /proc/self/status ("VmRSS", "VmHWM"), in bytes; 0 when it cannot be read.
int64_t statusBytes(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') {
      return std::atoll(line.c_str() + n + 1) * 1024;
    }
  }
  return 0;
}

// Resets the kernel's high-water mark of the resident size to the present size.
void resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

void loadDocument(benchmark::State &state, bool utf8) {
  const auto megabytes = static_cast<size_t>(state.range(0));
  const std::string file = makeDocument(utf8, megabytes);
  const std::u16string path = u16::fromUtf8(file);
  // The windows-1252 document names its code page: the ANSI code page of this system is UTF-8.
  const CodePageRequest request{utf8 ? -1 : 1252, 0};
  const uint32_t flags = utf8 ? FileStore::loadDefaultUtf8 : 0;
  std::error_code error;
  const auto fileBytes = static_cast<int64_t>(std::filesystem::file_size(file, error));
  int64_t bytes = 0;
  int64_t retained = 0;
  int64_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    const int64_t heapBefore = heapInUse();
    const int64_t residentBefore = statusBytes("VmRSS");
    resetPeak();
    state.ResumeTiming();
    {
      FileStore store;
      if (store.loadFile(path.c_str(), "rb", &request, flags) != 1) {
        state.SkipWithError("the document did not load");
        return;
      }
      bytes += fileBytes;
      benchmark::DoNotOptimize(store.lines.inarray);
      state.PauseTiming();
      retained = std::max(retained, heapInUse() - heapBefore);
      peak = std::max(peak, statusBytes("VmHWM") - residentBefore);
      state.ResumeTiming();
    }
  }
  std::filesystem::remove(file, error);
  state.SetBytesProcessed(bytes); // reported as MB/s (bytes of the file)
  state.counters["retained_per_byte"] = static_cast<double>(retained) / static_cast<double>(fileBytes);
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(fileBytes);
}

void loadUtf8Document(benchmark::State &state) { loadDocument(state, true); }
void loadWindows1252Document(benchmark::State &state) { loadDocument(state, false); }

// The argument is the document's size in MB.
BENCHMARK(loadUtf8Document)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(loadWindows1252Document)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
BENCHMARK_MAIN();
