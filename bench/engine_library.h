#pragma once
// The engine library as a benchmark host loads it: dlopen by its path and the exports a validation run needs.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace benchengine {

struct Engine {
  int64_t (*getNewHandle)(int32_t) = nullptr;
  int64_t (*freeHandle)(int64_t, int32_t) = nullptr;
  int32_t (*setString)(int64_t, int32_t, const char16_t *) = nullptr;
  int32_t (*setInteger)(int64_t, int32_t, int32_t) = nullptr;
  int64_t (*getIntegerEZ)(int64_t, int32_t) = nullptr;
  int32_t (*configuration)(int64_t, int64_t, int32_t) = nullptr;
  int64_t (*runJob)(int64_t, int64_t, int64_t, int32_t) = nullptr;
  int64_t (*getInteger2EZ)(int64_t, int32_t, int64_t) = nullptr;
  const char16_t *(*getString2)(int64_t, int32_t, int64_t) = nullptr;
  int32_t (*setFlag2)(int32_t, int32_t, int32_t) = nullptr;
  int32_t (*setFlag)(int64_t, int32_t, int32_t, int32_t) = nullptr;
  // The link exports (bound when present; only the link benchmarks need them).
  int64_t (*setInteger3)(int32_t, int64_t) = nullptr;
  int32_t (*setString3)(int32_t, const char16_t *) = nullptr;
  int64_t (*getInteger5EZW)(int32_t, const char16_t *) = nullptr;

  bool load() {
    void *library = dlopen(BRD_ENGINE_SO, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    bind(library, getNewHandle, "QNBGetNewHandle");
    bind(library, freeHandle, "QNBFreeHandle");
    bind(library, setString, "QNBSetStringW");
    bind(library, setInteger, "QNBSetInteger");
    bind(library, getIntegerEZ, "QNBGetIntegerEZ");
    bind(library, configuration, "QNBHTMLConfiguration");
    bind(library, runJob, "QNBRunJob");
    bind(library, getInteger2EZ, "QNBGetInteger2EZ");
    bind(library, getString2, "QNBGetString2W");
    bind(library, setFlag2, "QNBSetFlag2");
    bind(library, setFlag, "QNBSetFlag");
    bind(library, setInteger3, "QNBSetInteger3");
    bind(library, setString3, "QNBSetString3W");
    bind(library, getInteger5EZW, "QNBGetInteger5EZW");
    return getNewHandle && freeHandle && setString && setInteger && getIntegerEZ && configuration && runJob &&
           getInteger2EZ && getString2 && setFlag2 && setFlag;
  }
  template <typename F> static void bind(void *library, F &f, const char *name) {
    f = reinterpret_cast<F>(dlsym(library, name));
  }
};

// A configuration handle with the configuration file at path loaded, or -1 when it cannot be loaded.
inline int64_t loadConfiguration(const Engine &engine, const std::u16string &path) {
  const int64_t configuration = engine.getNewHandle(0x21);
  if (configuration < 0) return -1;
  engine.setString(configuration, 7010, path.c_str());
  if (engine.configuration(0, configuration, 0x2000 | 0x800000) == 1) return configuration;
  engine.freeHandle(configuration, 0);
  return -1;
}

// Validates the document file at path as an HTML job (job type 6) with the configuration handle; errors and
// warnings receive the result's counts, and messages (when given) the count of all its messages. False when the run
// gave no result.
inline bool runHtmlFile(const Engine &engine, int64_t configuration, const std::u16string &path, int64_t &errors,
                        int64_t &warnings, int32_t documentKind = 6, int64_t *messages = nullptr) {
  const int64_t job = engine.getNewHandle(2);
  engine.setString(job, 8000, path.c_str());
  engine.setInteger(job, 5000, 1); // the document is the file of job string 8000
  engine.setInteger(job, 5001, documentKind); // 6 HTML, 10 a style sheet
  const int64_t result = engine.runJob(0, configuration, job, 0);
  errors = engine.getIntegerEZ(result, 6000);
  warnings = engine.getIntegerEZ(result, 6001);
  if (messages) *messages = engine.getIntegerEZ(result, 6003);
  engine.freeHandle(result, 0);
  engine.freeHandle(job, 0);
  return result >= 0;
}

// An ASCII text as UTF-16.
inline std::u16string utf16(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// A scratch file path of this process for a benchmark: TMPDIR (or /tmp) + "/" + bench + "_" + name + "_" + the pid.
inline std::string tempPath(const std::string &bench, const std::string &name) {
  const char *tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + bench + "_" + name + "_" +
         std::to_string(static_cast<long long>(getpid()));
}

} // namespace benchengine
