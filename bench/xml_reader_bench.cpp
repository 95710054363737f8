// Reading the system's XML files as trees must cost a steady amount per byte, in time and in memory, at 5 MB and at
// 50 MB. The generated file is shaped like an options export: indented elements with attributes, one per line,
// groups of entries, and elements holding short text.
//
// Besides the time, each run reports:
// - retained_per_byte: the heap held by the tree after the read (malloc's bytes in use, after minus before), per
//   byte of the file;
// - allocations_per_element: the heap blocks taken during the read, per element of the file (counted by this
//   program's malloc, calloc and realloc).
#include "base/kz_node.h"
#include "base/xml_reader.h"

#include "bench_memory.h"
#include "heap_counter.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>

namespace {

constexpr size_t kMegabyte = 1024u * 1024;

// Writes about megabytes MB of an options export into a new file of the temporary folder (the caller removes it);
// *elements receives the number of elements written.
std::string makeExport(size_t megabytes, int64_t *elements) {
  const char *base = std::getenv("TMPDIR");
  std::string path = std::string(base && *base ? base : "/tmp") + "/brd-xml-bench-XXXXXX";
  *elements = 0;
  const int descriptor = mkstemp(path.data());
  std::FILE *file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
  if (!file) return path;
  std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<qnbvalengineoptionsexport versionexport=\"26.0200\">\r\n",
             file);
  *elements = 1;
  size_t written = 0;
  for (int group = 0; written < megabytes * kMegabyte; ++group) {
    written += static_cast<size_t>(std::fprintf(file, " <msgidcfgset n=\"%d\">\r\n", group));
    for (int i = 0; i < 20; ++i) {
      written += static_cast<size_t>(std::fprintf(
          file, "  <msgidcfg msgid=\"%d\" action=\"hide\" comment=\"a &lt; b &amp; c\" />\r\n", group * 20 + i));
    }
    written += static_cast<size_t>(std::fprintf(file, "  <note lang=\"en\">Entry %d, kept as written</note>\r\n"
                                                      " </msgidcfgset>\r\n",
                                                group));
    *elements += 22;
  }
  std::fputs("</qnbvalengineoptionsexport>\r\n", file);
  std::fclose(file);
  return path;
}

void readTree(benchmark::State &state, uint32_t options) {
  const auto megabytes = static_cast<size_t>(state.range(0));
  int64_t elements = 0;
  const std::string file = makeExport(megabytes, &elements);
  const std::u16string path = u16::fromUtf8(file);
  std::error_code error;
  const auto fileBytes = static_cast<int64_t>(std::filesystem::file_size(file, error));
  int64_t bytes = 0;
  int64_t retained = 0;
  int64_t allocated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    const int64_t heapBefore = heapInUse();
    const int64_t allocationsBefore = heapAllocations.load();
    state.ResumeTiming();
    {
      KZNodeClass root;
      if (root.loadNodeTreeFromFile(path.c_str(), xmlReadAsChildren | options) != xmlReadEndOfText) {
        state.SkipWithError("the file did not read");
        return;
      }
      bytes += fileBytes;
      benchmark::DoNotOptimize(root.childCount());
      state.PauseTiming();
      allocated = heapAllocations.load() - allocationsBefore;
      retained = std::max(retained, heapInUse() - heapBefore);
      state.ResumeTiming();
    }
  }
  std::filesystem::remove(file, error);
  state.SetBytesProcessed(bytes); // reported as MB/s (bytes of the file)
  state.counters["retained_per_byte"] = static_cast<double>(retained) / static_cast<double>(fileBytes);
  state.counters["allocations_per_element"] = static_cast<double>(allocated) / static_cast<double>(elements);
}

// The tree with every text (white space between elements included).
void readExportTree(benchmark::State &state) { readTree(state, 0); }
// The tree as the option readers read it: text between tags passed over.
void readExportTreeSkippingText(benchmark::State &state) { readTree(state, xmlReadSkipText); }

// The argument is the file's size in MB.
BENCHMARK(readExportTree)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readExportTreeSkippingText)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
BENCHMARK_MAIN();
