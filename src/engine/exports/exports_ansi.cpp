// The 8-bit forms of the text exports: each converts its texts and calls the wide export of its family.
#include "engine/exports/exports_ansi.h"

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/exports/export_guard.h"

namespace {

// A failure that raised an exception inside a wrapper (the conversions can run out of memory).
constexpr int64_t internalFailure = -1;

// An 8-bit text argument as the wide exports take it: converted from the 8-bit code page and cut at its first NUL;
// a null or empty text is the empty wide text, never null. Lives for one call.
class WideArgument {
public:
  explicit WideArgument(const char *text) {
    if (text && text[0]) wide_.setStringAndStringLength(text, -1);
  }
  const char16_t *get() const { return wide_.c_str() ? wide_.c_str() : u""; }

private:
  StrStore wide_;
};

// A wide result as an 8-bit text of the engine's ring (see exports_ansi.h).
const char *ansiResult(const char16_t *wide) {
  if (!wide) return nullptr;
  if (!wide[0]) return "";
  EngineGlobals *globals = engineGlobals();
  return globals ? globals->keepAnsiText(wide) : nullptr;
}

// Runs a text getter: null when it raised an exception (reported with code 0).
template <class Body> const char *runAnsiGetter(const char16_t *location, Body &&body) noexcept {
  try {
    return ansiResult(body());
  } catch (...) {
    reportCaughtException(0, location);
    return nullptr;
  }
}

// An EZ form: the value that the full wide form (called with a local out) stored, or its negative code.
template <class Full> int64_t easyForm(Full &&full) {
  int64_t value = -1;
  const int32_t code = full(&value);
  return code < 0 ? code : value;
}

} // namespace

BRD_EXPORT int32_t QNBGetInteger4(int64_t handle, int32_t id, const char *text, int64_t *out) {
  return static_cast<int32_t>(runExport(u"QNBGetInteger4", internalFailure, [&]() -> int64_t {
    return QNBGetInteger4W(handle, id, WideArgument(text).get(), out);
  }));
}

BRD_EXPORT int64_t QNBGetInteger4EZ(int64_t handle, int32_t id, const char *text) {
  return runExport(u"QNBGetInteger4EZ", internalFailure, [&] {
    const WideArgument argument(text);
    return easyForm([&](int64_t *out) { return QNBGetInteger4W(handle, id, argument.get(), out); });
  });
}

BRD_EXPORT int32_t QNBGetInteger5(int32_t id, const char *text, int64_t *out) {
  return static_cast<int32_t>(runExport(u"QNBGetInteger5", internalFailure, [&]() -> int64_t {
    return QNBGetInteger5W(id, WideArgument(text).get(), out);
  }));
}

BRD_EXPORT int64_t QNBGetInteger5EZ(int32_t id, const char *text) {
  return runExport(u"QNBGetInteger5EZ", internalFailure, [&] {
    const WideArgument argument(text);
    return easyForm([&](int64_t *out) { return QNBGetInteger5W(id, argument.get(), out); });
  });
}

BRD_EXPORT const char *QNBGetString(int64_t handle, int32_t id) {
  return runAnsiGetter(u"QNBGetString", [&] { return QNBGetStringW(handle, id); });
}

BRD_EXPORT const char *QNBGetString2(int64_t handle, int32_t id, int64_t index) {
  return runAnsiGetter(u"QNBGetString2", [&] { return QNBGetString2W(handle, id, index); });
}

BRD_EXPORT const char *QNBGetString3(int32_t id) {
  return runAnsiGetter(u"QNBGetString3", [&] { return QNBGetString3W(id); });
}

BRD_EXPORT const char *QNBGetString4(int64_t handle, int32_t id, int32_t symbol, int64_t element) {
  return runAnsiGetter(u"QNBGetString4", [&] { return QNBGetString4W(handle, id, symbol, element); });
}

BRD_EXPORT const char *QNBGetString5(int32_t id, const char *text) {
  // The argument lives until the result has been converted.
  const WideArgument argument(text);
  return runAnsiGetter(u"QNBGetString5", [&] { return QNBGetString5W(id, argument.get()); });
}

BRD_EXPORT const char *QNBGetString6(int32_t id, int32_t number) {
  return runAnsiGetter(u"QNBGetString6", [&] { return QNBGetString6W(id, number); });
}

BRD_EXPORT const char *QNBGetString8(int64_t handle, int32_t id, const char *text) {
  const WideArgument argument(text);
  return runAnsiGetter(u"QNBGetString8", [&] { return QNBGetString8W(handle, id, argument.get()); });
}

BRD_EXPORT int32_t QNBSetString(int64_t handle, int32_t id, const char *text) {
  return static_cast<int32_t>(runExport(u"QNBSetString", internalFailure, [&]() -> int64_t {
    return QNBSetStringW(handle, id, WideArgument(text).get());
  }));
}

BRD_EXPORT int32_t QNBSetString2(int64_t handle, int32_t id, int64_t index, const char *text) {
  return static_cast<int32_t>(runExport(u"QNBSetString2", internalFailure, [&]() -> int64_t {
    return QNBSetString2W(handle, id, index, WideArgument(text).get());
  }));
}

BRD_EXPORT int64_t QNBSetString3(int32_t id, const char *text) {
  return runExport(u"QNBSetString3", internalFailure, [&] { return QNBSetString3W(id, WideArgument(text).get()); });
}

BRD_EXPORT int32_t QNBSetString7(int32_t id, int64_t linkIndex, const char *text) {
  return static_cast<int32_t>(runExport(u"QNBSetString7", internalFailure, [&]() -> int64_t {
    return QNBSetString7W(id, linkIndex, WideArgument(text).get());
  }));
}

BRD_EXPORT int32_t QNBSetString8(int64_t handle, int32_t id, const char *name, const char *text) {
  return static_cast<int32_t>(runExport(u"QNBSetString8", internalFailure, [&]() -> int64_t {
    const WideArgument wideName(name);
    const WideArgument wideText(text);
    return QNBSetString8W(handle, id, wideName.get(), wideText.get());
  }));
}
