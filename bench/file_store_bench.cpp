// Loading a large document: reading, the encoding checks and the UTF-16 guess, decoding and splitting into lines
// must together run at a steady rate per megabyte, in UTF-8 and in the ANSI code page alike.
#include "base/file_store.h"

#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr size_t kDocumentBytes = 50u * 1024 * 1024;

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

// Writes about 50 MB of markup lines; the accented letters are written as UTF-8 or as windows-1252 bytes.
std::string makeDocument(bool utf8) {
  const std::string eAcute = utf8 ? "\xC3\xA9" : "\xE9";
  const std::string euro = utf8 ? "\xE2\x82\xAC" : "\x80";
  const std::string path = folder().path() + (utf8 ? "/doc-utf8.html" : "/doc-1252.html");
  std::FILE *file = std::fopen(path.c_str(), "wbx");
  if (!file) return path;
  const std::string line = "<p class=\"item\">Caf" + eAcute + " au lait, cr" + eAcute + "me br" + eAcute + "l" +
                           eAcute + "e: 4,50 " + euro + " <a href=\"/menu\">menu</a></p>\r\n";
  for (size_t written = 0; written < kDocumentBytes; written += line.size()) {
    std::fwrite(line.data(), 1, line.size(), file);
  }
  std::fclose(file);
  return path;
}

void loadDocument(benchmark::State &state, bool utf8) {
  static const std::string utf8Path = makeDocument(true);
  static const std::string ansiPath = makeDocument(false);
  const std::u16string path = u16::fromUtf8(utf8 ? utf8Path : ansiPath);
  const CodePageRequest request{-1, 0};
  const uint32_t flags = utf8 ? FileStore::loadDefaultUtf8 : 0;
  std::error_code error;
  const auto fileBytes = static_cast<int64_t>(std::filesystem::file_size(utf8 ? utf8Path : ansiPath, error));
  int64_t bytes = 0;
  for (auto _ : state) {
    FileStore store;
    if (store.loadFile(path.c_str(), "rb", &request, flags) != 1) {
      state.SkipWithError("the document did not load");
      return;
    }
    bytes += fileBytes;
    benchmark::DoNotOptimize(store.lines.inarray);
  }
  state.SetBytesProcessed(bytes); // reported as MB/s (bytes of the file)
}

void loadUtf8Document(benchmark::State &state) { loadDocument(state, true); }
void loadWindows1252Document(benchmark::State &state) { loadDocument(state, false); }

BENCHMARK(loadUtf8Document)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(loadWindows1252Document)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
BENCHMARK_MAIN();
