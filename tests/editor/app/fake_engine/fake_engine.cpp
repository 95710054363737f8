// A fake engine library for the editor's binding tests: it exports the names of the real library, answers its
// version (FAKE_ENGINE_VERSION, 260200 unless given) as global integer 16000 and records the calls the editor's
// binding makes, one line each, which FakeEngineCalls returns (FakeEngineClearCalls empties the record).
// FakeEngineSetConfigurationFails makes loading a configuration file fail; FakeEngineSetLinkChecks sets the
// number of running link checks (global integer 16002). Built with FAKE_ENGINE_INCOMPLETE it lacks one export, as
// an older library would.
#include <cstdint>
#include <map>
#include <string>

#include "engine/exports/exports.h"

#ifndef FAKE_ENGINE_VERSION
#define FAKE_ENGINE_VERSION 260200
#endif

namespace {

std::string &calls() {
  static std::string text;
  return text;
}

std::string narrow(const char16_t *text) {
  std::string out;
  for (; text && *text; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
  return out;
}

void record(const std::string &line) { calls() += line + "\n"; }

std::map<int64_t, int> &handles() {
  static std::map<int64_t, int> table;
  return table;
}
int64_t nextHandle = 1;
bool configurationFails = false;
int64_t linkChecks = 0;
int32_t engineFlags = 0;

} // namespace

BRD_EXPORT const char *FakeEngineCalls() { return calls().c_str(); }
BRD_EXPORT void FakeEngineClearCalls() { calls().clear(); }
BRD_EXPORT void FakeEngineSetConfigurationFails(int fails) { configurationFails = fails != 0; }
BRD_EXPORT void FakeEngineSetLinkChecks(int64_t count) { linkChecks = count; }

BRD_EXPORT int64_t QNBGetNewHandle(int32_t flags) {
  record("QNBGetNewHandle " + std::to_string(flags));
  handles()[nextHandle] = flags;
  return nextHandle++;
}

BRD_EXPORT int64_t QNBFreeHandle(int64_t handle, int32_t flags) {
  record("QNBFreeHandle " + std::to_string(handle) + " " + std::to_string(flags));
  if (flags & 1) handles().clear();
  else handles().erase(handle);
  return 0;
}

BRD_EXPORT int64_t QNBGetInteger3EZ(int32_t id) {
  if (id == 16000) return FAKE_ENGINE_VERSION;
  if (id == 16002) return linkChecks;
  return 0;
}

BRD_EXPORT int64_t QNBSetInteger3(int32_t id, int64_t value) {
  record("QNBSetInteger3 " + std::to_string(id) + " " + std::to_string(value));
  return 0;
}

BRD_EXPORT int64_t QNBSetString3W(int32_t id, const char16_t *text) {
  record("QNBSetString3W " + std::to_string(id) + " " + narrow(text));
  return 0;
}

BRD_EXPORT int32_t QNBSetFlag2(int32_t id, int32_t mask, int32_t set) {
  record("QNBSetFlag2 " + std::to_string(id) + " " + std::to_string(mask) + " " + std::to_string(set));
  if (id == 26000) engineFlags = set ? engineFlags | mask : engineFlags & ~mask;
  return 0;
}

BRD_EXPORT int32_t QNBSetPointer(int32_t id, void *pointer) {
  record("QNBSetPointer " + std::to_string(id) + (pointer ? " set" : " cleared"));
  return 0;
}

BRD_EXPORT int32_t QNBSetStringW(int64_t handle, int32_t id, const char16_t *text) {
  record("QNBSetStringW " + std::to_string(handle) + " " + std::to_string(id) + " " + narrow(text));
  return handles().count(handle) ? 0 : -2;
}

BRD_EXPORT int64_t QNBReadFromRegistry(int64_t handle, int64_t flags) {
  record("QNBReadFromRegistry " + std::to_string(handle) + " " + std::to_string(flags));
  return 0;
}

BRD_EXPORT int32_t QNBHTMLConfiguration(int64_t, int64_t handle, int32_t flags) {
  record("QNBHTMLConfiguration " + std::to_string(handle) + " " + std::to_string(flags));
  if (!handles().count(handle)) return -2;
  return (flags & 1) && configurationFails ? -5 : 0;
}

BRD_EXPORT int64_t QNBWriteToRegistry(int64_t, int64_t handle, int64_t flags) {
  record("QNBWriteToRegistry " + std::to_string(handle) + " " + std::to_string(flags));
  return 0;
}

#ifndef FAKE_ENGINE_INCOMPLETE
BRD_EXPORT int64_t BRDGetEngineVar_BatchWizard(int64_t, const char16_t *, QNBEngineVariable *) { return -1; }
#endif

// The exports the editor binds but these tests do not need.
BRD_EXPORT QNBResultObject *QNBCreateObject(int32_t) { return nullptr; }
BRD_EXPORT int64_t QNBHandle(int64_t, int32_t) { return 0; }
BRD_EXPORT int64_t QNBGetNumberOfHandles() { return static_cast<int64_t>(handles().size()); }
BRD_EXPORT int32_t QNBGetFlag(int64_t, int32_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBSetFlag(int64_t, int32_t, int32_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBGetFlag2(int32_t id, int32_t mask) { return id == 26000 && (engineFlags & mask) ? 1 : 0; }
BRD_EXPORT int32_t QNBSetFlag6(int32_t, int64_t, int32_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBOpenZazuverivOptions(int64_t, int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBOpenConfigurationEditor(int64_t, int64_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger(int64_t, int32_t, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetIntegerEZ(int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBSetInteger(int64_t, int32_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger2(int64_t, int32_t, int64_t, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger2EZ(int64_t, int32_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBSetInteger2(int64_t, int32_t, int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger4W(int64_t, int32_t, const char16_t *, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger4EZW(int64_t, int32_t, const char16_t *) { return 0; }
BRD_EXPORT int32_t QNBSetInteger4W(int64_t, int32_t, const char16_t *, int32_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger7(int64_t, int32_t, int64_t, int64_t, int32_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger7EZ(int64_t, int32_t, int64_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBGetInteger3(int32_t, int32_t *) { return 0; }
BRD_EXPORT int32_t QNBGetInteger5W(int32_t, const char16_t *, int64_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger5EZW(int32_t, const char16_t *) { return 0; }
BRD_EXPORT int32_t QNBGetInteger6(int32_t, int64_t, int32_t *) { return 0; }
BRD_EXPORT int64_t QNBGetInteger6EZ(int32_t, int64_t) { return 0; }
BRD_EXPORT int32_t QNBSetInteger6(int32_t, int64_t, int64_t) { return 0; }
BRD_EXPORT const char16_t *QNBGetStringW(int64_t, int32_t) { return nullptr; }
BRD_EXPORT const char16_t *QNBGetString2W(int64_t, int32_t, int64_t) { return nullptr; }
BRD_EXPORT int32_t QNBSetString2W(int64_t, int32_t, int64_t, const char16_t *) { return 0; }
BRD_EXPORT const char16_t *QNBGetString3W(int32_t) { return nullptr; }
BRD_EXPORT const char16_t *QNBGetString4W(int64_t, int32_t, int32_t, int64_t) { return nullptr; }
BRD_EXPORT const char16_t *QNBGetString5W(int32_t, const char16_t *) { return nullptr; }
BRD_EXPORT const char16_t *QNBGetString6W(int32_t, int32_t) { return nullptr; }
BRD_EXPORT int32_t QNBSetString7W(int32_t, int64_t, const char16_t *) { return 0; }
BRD_EXPORT const char16_t *QNBGetString8W(int64_t, int32_t, const char16_t *) { return nullptr; }
BRD_EXPORT int32_t QNBSetString8W(int64_t, int32_t, const char16_t *, const char16_t *) { return 0; }
BRD_EXPORT const char16_t *QNBGetString9W(int64_t, int32_t, int64_t, const char16_t *) { return nullptr; }
BRD_EXPORT int32_t QNBFreeObject(QNBResultObject *) { return 0; }
BRD_EXPORT QNBResultObject *QNBGetCookies(const char16_t *) { return nullptr; }
BRD_EXPORT int64_t QNBSetCookie(const char16_t *, const char16_t *) { return 0; }
BRD_EXPORT int64_t QNBRunJob(int64_t, int64_t, int64_t, int32_t) { return -1; }
BRD_EXPORT int32_t QNBDisplayHelpW(int64_t, int32_t, const void *, int32_t) { return 0; }
BRD_EXPORT int32_t QNBDisplayHelp(int64_t, int32_t, int64_t, int32_t) { return 0; }
BRD_EXPORT int32_t QNBDisplayMessage(int64_t, int32_t) { return 0; }
BRD_EXPORT int64_t QNBSpellCheckW(int32_t) { return 0; }
BRD_EXPORT int64_t QNBSpellCheck(int32_t) { return 0; }
BRD_EXPORT int32_t QNBSpellCheck2W(int32_t, const char16_t *, int32_t) { return 0; }
BRD_EXPORT int32_t QNBSpellCheck2(int32_t, const char *, int32_t) { return 0; }
BRD_EXPORT const char16_t *QNBSpellCheck3W(int32_t, int32_t) { return nullptr; }
