// A fake engine library for the command line processor's tests: it exports the names of the real library, keeps
// handles in a table and answers validation jobs from a script in the document itself. A document that holds
// "errors=N" and "warnings=M" gets those counts; one that holds "fail" gives a failed job. With job flag 2002 bit 1
// the results go to standard output as one line. FAKE_ENGINE_LOG names a file that receives one line per job run
// (with the global flag word 26000), and one per host pointer set.
// A job given its document as text (job integer 5000 = 2) reads the script from job string 8002; "lines=N" gives N
// result lines "fake result line I"; "sleep=N" makes the job take N milliseconds. A job's "peer=NAME" mark is also
// written, as the job begins, to the log's name with ".started" appended.
// Built without FAKE_ENGINE_COMPLETE it lacks one export, as an older library would.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/exports/exports.h"

namespace {

struct Object {
  int kind = 0; // 1 configuration, 2 job, 4 result
  std::map<int32_t, int32_t> flags;
  std::map<int32_t, int64_t> integers;
  std::map<int32_t, std::u16string> strings;
  std::vector<std::u16string> lines;
};

std::map<int64_t, Object> &objects() {
  static std::map<int64_t, Object> table;
  return table;
}
int64_t nextHandle = 1;
int32_t engineFlags = 0; // global flag word 26000

Object *find(int64_t handle) {
  auto it = objects().find(handle);
  return it == objects().end() ? nullptr : &it->second;
}

std::string narrow(const std::u16string &text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// The text with every unit outside ASCII written as \uXXXX.
std::string escaped(const std::u16string &text) {
  std::string out;
  char hex[8];
  for (char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      continue;
    }
    std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(c));
    out += hex;
  }
  return out;
}

int64_t scripted(const std::string &text, const char *key) {
  size_t pos = text.find(key);
  return pos == std::string::npos ? 0 : std::atoll(text.c_str() + pos + std::char_traits<char>::length(key));
}

} // namespace

BRD_EXPORT int64_t QNBGetNewHandle(int32_t flags) {
  int kind = (flags & 1) ? 1 : (flags & 2) ? 2 : (flags & 4) ? 4 : 0;
  if (!kind) return -2;
  objects()[nextHandle].kind = kind;
  return nextHandle++;
}

BRD_EXPORT int64_t QNBFreeHandle(int64_t handle, int32_t) {
  objects().erase(handle);
  return handle;
}

BRD_EXPORT int32_t QNBGetFlag(int64_t handle, int32_t id, int32_t mask) {
  Object *object = find(handle);
  if (!object) return -2;
  return (object->flags[id] & mask) ? 1 : 0;
}

BRD_EXPORT int32_t QNBSetFlag(int64_t handle, int32_t id, int32_t mask, int32_t set) {
  Object *object = find(handle);
  if (!object) return -2;
  if (set) object->flags[id] |= mask;
  else object->flags[id] &= ~mask;
  return 0;
}

BRD_EXPORT int32_t QNBHTMLConfiguration(int64_t, int64_t handle, int32_t) { return find(handle) ? 1 : -1; }

BRD_EXPORT int64_t QNBGetIntegerEZ(int64_t handle, int32_t id) {
  Object *object = find(handle);
  return object ? object->integers[id] : -2;
}

BRD_EXPORT int32_t QNBSetInteger(int64_t handle, int32_t id, int32_t value) {
  Object *object = find(handle);
  if (!object) return -2;
  object->integers[id] = value;
  return 0;
}

BRD_EXPORT const char16_t *QNBGetStringW(int64_t handle, int32_t id) {
  Object *object = find(handle);
  return object ? object->strings[id].c_str() : nullptr;
}

BRD_EXPORT int32_t QNBSetStringW(int64_t handle, int32_t id, const char16_t *text) {
  Object *object = find(handle);
  if (!object) return -2;
  // Header lines (8009) add up, one "|" between them, as the engine keeps each as a line of its own.
  std::u16string &value = object->strings[id];
  if (id == 8009 && !value.empty()) value += u"|";
  value = id == 8009 ? value + (text ? text : u"") : std::u16string(text ? text : u"");
  return 0;
}

BRD_EXPORT int64_t QNBRunJob(int64_t, int64_t configuration, int64_t job, int32_t) {
  Object *jobObject = find(job);
  if (!jobObject || jobObject->kind != 2) return -1;
  if (!find(configuration)) return -2;
  const std::string path = narrow(jobObject->strings[8000]);
  std::string text;
  if (jobObject->integers[5000] == 2) {
    text = narrow(jobObject->strings[8002]);
  } else {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
  }
  // A job's "peer=" mark goes to FAKE_ENGINE_LOG's ".started" file as the job begins, so that a test can wait for a
  // job to be running.
  if (const char *log = std::getenv("FAKE_ENGINE_LOG"); log && text.find("peer=") != std::string::npos) {
    const size_t at = text.find("peer=");
    std::ofstream(std::string(log) + ".started", std::ios::app) << text.substr(at, text.find_first_of(" \n", at) - at)
                                                                 << "\n";
  }
  if (const int64_t sleep = scripted(text, "sleep=")) std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
  const int64_t result = QNBGetNewHandle(4);
  Object &r = objects()[result];
  jobObject = find(job);
  r.integers[6000] = scripted(text, "errors=");
  r.integers[6001] = scripted(text, "warnings=");
  r.integers[6002] = scripted(text, "lines=");
  for (int64_t i = 0; i < r.integers[6002]; ++i) {
    std::u16string line = u"fake result line ";
    for (char c : std::to_string(i)) line += static_cast<char16_t>(c);
    r.lines.push_back(std::move(line));
  }
  if (text.find("fail") != std::string::npos) {
    r.flags[3001] |= 2;
    jobObject->strings[8007] = u"the fake engine was told to fail";
  }
  if (jobObject->flags[2002] & 1)
    std::printf("fake results for %s: %lld errors, %lld warnings, job type %lld\n", path.c_str(),
                static_cast<long long>(r.integers[6000]), static_cast<long long>(r.integers[6001]),
                static_cast<long long>(jobObject->integers[5001]));
  if (const char *log = std::getenv("FAKE_ENGINE_LOG")) {
    std::ofstream out(log, std::ios::app);
    out << "type=" << jobObject->integers[5001] << " flags2000=" << jobObject->flags[2000]
        << " flags2002=" << jobObject->flags[2002] << " document=" << path
        << " text=" << escaped(jobObject->strings[8002]) << " engineflags=" << engineFlags
        << " headers=" << narrow(jobObject->strings[8009]) << " output=" << narrow(jobObject->strings[8001]) << "\n";
  }
  std::fflush(stdout);
  return result;
}

BRD_EXPORT QNBResultObject *QNBCreateObject(int32_t) { return nullptr; }

#ifdef FAKE_ENGINE_COMPLETE
BRD_EXPORT int64_t BRDGetEngineVar_BatchWizard(int64_t, const char16_t *, QNBEngineVariable *) { return -1; }
#endif

// The exports the processor binds but these tests do not need.
BRD_EXPORT int64_t QNBHandle(int64_t, int32_t) { return 0; }
BRD_EXPORT int64_t QNBGetNumberOfHandles() { return 0; }
BRD_EXPORT int32_t QNBGetFlag2(int32_t id, int32_t mask) { return id == 26000 && (engineFlags & mask) ? 1 : 0; }
BRD_EXPORT int32_t QNBSetFlag2(int32_t id, int32_t mask, int32_t set) {
  if (id != 26000) return -3;
  engineFlags = set ? engineFlags | mask : engineFlags & ~mask;
  return 0;
}
BRD_EXPORT int32_t QNBSetFlag6(int32_t, int64_t, int32_t, int32_t) { return 0; }
BRD_EXPORT int64_t QNBReadFromRegistry(int64_t, int64_t) { return 0; }
BRD_EXPORT int64_t QNBWriteToRegistry(int64_t, int64_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBOpenZazuverivOptions(int64_t, int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBOpenConfigurationEditor(int64_t, int64_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger(int64_t, int32_t, int64_t *) { return 0; }
BRD_EXPORT int32_t QNBGetInteger2(int64_t, int32_t, int64_t, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger2EZ(int64_t, int32_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBSetInteger2(int64_t, int32_t, int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger4W(int64_t, int32_t, const char16_t *, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger4EZW(int64_t, int32_t, const char16_t *) { return 0; }
BRD_EXPORT int32_t QNBSetInteger4W(int64_t, int32_t, const char16_t *, int32_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger7(int64_t, int32_t, int64_t, int64_t, int32_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger7EZ(int64_t, int32_t, int64_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger3(int32_t, int32_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger3EZ(int32_t) { return 0; }
BRD_EXPORT int64_t QNBSetInteger3(int32_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger5W(int32_t, const char16_t *, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger5EZW(int32_t, const char16_t *) { return 0; }
BRD_EXPORT int32_t QNBGetInteger6(int32_t, int64_t, int32_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger6EZ(int32_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBSetInteger6(int32_t, int64_t, int64_t) { return 0; }
BRD_EXPORT const char16_t *QNBGetString2W(int64_t handle, int32_t id, int64_t index) {
  Object *object = find(handle);
  if (!object || id != 12000 || index < 0 || index >= static_cast<int64_t>(object->lines.size())) return nullptr;
  return object->lines[static_cast<size_t>(index)].c_str();
}
BRD_EXPORT int32_t QNBSetString2W(int64_t, int32_t, int64_t, const char16_t *) { return 0; }
BRD_EXPORT const char16_t * QNBGetString3W(int32_t) { return nullptr; }
BRD_EXPORT int64_t QNBSetString3W(int32_t, const char16_t *) { return 0; }
BRD_EXPORT const char16_t * QNBGetString4W(int64_t, int32_t, int32_t, int64_t) { return nullptr; }
BRD_EXPORT const char16_t * QNBGetString5W(int32_t, const char16_t *) { return nullptr; }
BRD_EXPORT const char16_t * QNBGetString6W(int32_t, int32_t) { return nullptr; }
BRD_EXPORT int32_t QNBSetString7W(int32_t, int64_t, const char16_t *) { return 0; }
BRD_EXPORT const char16_t * QNBGetString8W(int64_t, int32_t, const char16_t *) { return nullptr; }
BRD_EXPORT int32_t QNBSetString8W(int64_t, int32_t, const char16_t *, const char16_t *) { return 0; }
BRD_EXPORT const char16_t * QNBGetString9W(int64_t, int32_t, int64_t, const char16_t *) { return nullptr; }
BRD_EXPORT int32_t QNBFreeObject(QNBResultObject *) { return 0; }
BRD_EXPORT QNBResultObject * QNBGetCookies(const char16_t *) { return nullptr; }
BRD_EXPORT int64_t QNBSetCookie(const char16_t *, const char16_t *) { return 0; }
BRD_EXPORT int32_t QNBSetPointer(int32_t id, void *pointer) {
  if (const char *log = std::getenv("FAKE_ENGINE_LOG")) {
    std::ofstream out(log, std::ios::app);
    out << "pointer id=" << id << (pointer ? " set" : " cleared") << "\n";
  }
  return 0;
}
BRD_EXPORT int32_t QNBDisplayHelpW(int64_t, int32_t, const void *, int32_t) { return 0; }
BRD_EXPORT int32_t QNBDisplayHelp(int64_t, int32_t, int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBDisplayMessage(int64_t, int32_t) { return 0; }
BRD_EXPORT int64_t QNBSpellCheckW(int32_t) { return 0; }
BRD_EXPORT int64_t QNBSpellCheck(int32_t) { return 0; }
BRD_EXPORT int32_t QNBSpellCheck2W(int32_t, const char16_t *, int32_t) { return 0; }
BRD_EXPORT int32_t QNBSpellCheck2(int32_t, const char *, int32_t) { return 0; }
BRD_EXPORT const char16_t * QNBSpellCheck3W(int32_t, int32_t) { return nullptr; }
