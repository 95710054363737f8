#pragma once
// The page corpus of the benchmarks (bench/corpus/fetch-corpus): where it lies and its HTML files and style sheets.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace benchcorpus {

// $BRD_CORPUS, else $XDG_CACHE_HOME/brindle/corpus/pages, else ~/.cache/brindle/corpus/pages.
inline std::string defaultFolder() {
  if (const char *folder = std::getenv("BRD_CORPUS"); folder && *folder) return folder;
  const char *cache = std::getenv("XDG_CACHE_HOME");
  const char *home = std::getenv("HOME");
  if (cache && *cache) return std::string(cache) + "/brindle/corpus/pages";
  return std::string(home ? home : "") + "/.cache/brindle/corpus/pages";
}

// The files below folder whose names end in extension in sorted order with their sizes (folder itself when it is a
// file; none when it is missing).
inline std::vector<std::pair<std::string, uintmax_t>> filesWithExtension(const std::string &folder,
                                                                         const char *extension) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, uintmax_t>> files;
  std::error_code error;
  if (fs::is_regular_file(folder, error)) return {{folder, fs::file_size(folder, error)}};
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == extension)
      files.emplace_back(it->path().string(), it->file_size());
  std::sort(files.begin(), files.end());
  return files;
}

// The HTML files below folder (the same).
inline std::vector<std::pair<std::string, uintmax_t>> htmlFiles(const std::string &folder) {
  return filesWithExtension(folder, ".html");
}

// The style sheets of the corpus's packages: the .css files of the packages unpacked beside the pages folder.
inline std::vector<std::pair<std::string, uintmax_t>> styleSheetFiles(const std::string &pagesFolder) {
  return filesWithExtension(std::filesystem::path(pagesFolder).parent_path().string() + "/unpacked", ".css");
}

} // namespace benchcorpus
