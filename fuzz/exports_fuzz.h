#pragma once
// Shared parts of the fuzz targets that run the engine through its exports with the compiled default configuration
// (each such target defines BRD_DEFAULT_CONFIGURATION).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/exports/exports.h"

namespace fuzz {

// An ASCII text (a path of the build) as UTF-16.
inline std::u16string ascii16(const std::string &text) { return std::u16string(text.begin(), text.end()); }

// A configuration handle with the compiled default configuration loaded, or -1; a configuration that does not load
// ends the process.
inline int64_t loadedConfiguration() {
  const int64_t configuration = QNBGetNewHandle(0x21);
  if (configuration < 0) return -1;
  QNBSetStringW(configuration, 7010, ascii16(BRD_DEFAULT_CONFIGURATION).c_str());
  if (QNBHTMLConfiguration(0, configuration, 0x2000 | 0x800000) != 1) {
    std::fprintf(stderr, "the default configuration %s did not load\n", BRD_DEFAULT_CONFIGURATION);
    std::abort();
  }
  return configuration;
}

// The handle of loadedConfiguration that every run of the process shares, loaded at the first call.
inline int64_t sharedConfiguration() {
  static const int64_t configuration = loadedConfiguration();
  return configuration;
}

// Reads one text of the results to its end (so that a text that is not terminated or points to freed memory shows);
// its length.
inline size_t touch(const char16_t *text) {
  size_t length = 0;
  if (text)
    while (text[length]) ++length;
  return length;
}

} // namespace fuzz
