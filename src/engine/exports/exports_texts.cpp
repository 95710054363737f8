// The text, object, cookie and pointer exports.
#include <cstdlib>
#include <cstring>

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/markup/batch_wizard_variable.h"
#include "engine/api/text_values.h"

namespace {

// A failure that raised an exception inside a setter.
constexpr int64_t internalFailure = -1;

// Runs a text getter: null when it raised an exception (reported with code 0).
template <class Body> const char16_t *runGetter(const char16_t *location, Body &&body) noexcept {
  try {
    return body();
  } catch (...) {
    reportCaughtException(0, location);
    return nullptr;
  }
}

// A new result object; with text, a copy of it that the object owns. Null when memory runs out.
QNBResultObject *newResultObject(const StrStore *text) {
  auto *object = static_cast<QNBResultObject *>(std::malloc(sizeof(QNBResultObject)));
  if (!object) return nullptr;
  object->type = 1;
  object->text = nullptr;
  object->length = 0;
  if (text) {
    const size_t units = static_cast<size_t>(text->length);
    object->text = static_cast<char16_t *>(std::malloc((units + 1) * sizeof(char16_t)));
    if (!object->text) {
      std::free(object);
      return nullptr;
    }
    std::memcpy(object->text, text->c_str(), (units + 1) * sizeof(char16_t));
    object->length = static_cast<int64_t>(units);
  }
  return object;
}

} // namespace

BRD_EXPORT const char16_t *QNBGetStringW(int64_t handle, int32_t id) {
  return runGetter(u"QNBGetStringW", [&] { return getTextValue(handle, id); });
}

BRD_EXPORT int32_t QNBSetStringW(int64_t handle, int32_t id, const char16_t *text) {
  return static_cast<int32_t>(
      runExport(u"QNBSetString", internalFailure, [&] { return setTextValue(handle, id, text); }));
}

BRD_EXPORT const char16_t *QNBGetString2W(int64_t handle, int32_t id, int64_t index) {
  return runGetter(u"QNBGetString2W", [&] { return getIndexedText(handle, id, index); });
}

BRD_EXPORT int32_t QNBSetString2W(int64_t handle, int32_t id, int64_t index, const char16_t *text) {
  return static_cast<int32_t>(
      runExport(u"QNBSetString2", internalFailure, [&] { return setIndexedText(handle, id, index, text); }));
}

BRD_EXPORT const char16_t *QNBGetString3W(int32_t id) {
  return runGetter(u"QNBGetString3W", [&] { return getEngineText(id); });
}

BRD_EXPORT int64_t QNBSetString3W(int32_t id, const char16_t *text) {
  return runExport(u"QNBSetString3W", internalFailure, [&] { return setEngineText(id, text); });
}

BRD_EXPORT const char16_t *QNBGetString4W(int64_t handle, int32_t id, int32_t symbol, int64_t element) {
  return runGetter(u"QNBGetString4W", [&] { return getSymbolText(handle, id, symbol, element); });
}

BRD_EXPORT const char16_t *QNBGetString5W(int32_t id, const char16_t *text) {
  return runGetter(u"QNBGetString5W", [&] { return getTextKeyedText(id, text); });
}

BRD_EXPORT const char16_t *QNBGetString6W(int32_t id, int32_t number) {
  return runGetter(u"QNBGetString6W", [&] { return getNameText(id, number); });
}

BRD_EXPORT int32_t QNBSetString7W(int32_t id, int64_t linkIndex, const char16_t *text) {
  return static_cast<int32_t>(
      runExport(u"QNBSetString7W", internalFailure, [&] { return setLinkSettingText(id, linkIndex, text); }));
}

BRD_EXPORT const char16_t *QNBGetString8W(int64_t handle, int32_t id, const char16_t *text) {
  return runGetter(u"QNBGetString8W", [&] { return getResolvedText(handle, id, text); });
}

BRD_EXPORT int32_t QNBSetString8W(int64_t handle, int32_t id, const char16_t *name, const char16_t *text) {
  return static_cast<int32_t>(
      runExport(u"QNBSetString8W", internalFailure, [&] { return setJobVariableText(handle, id, name, text); }));
}

BRD_EXPORT const char16_t *QNBGetString9W(int64_t handle, int32_t id, int64_t index, const char16_t *format) {
  return runGetter(u"QNBGetString9W", [&] { return getMessageFormatText(handle, id, index, format); });
}

BRD_EXPORT QNBResultObject *QNBCreateObject(int32_t type) {
  return type == 1 ? newResultObject(nullptr) : nullptr;
}

BRD_EXPORT int32_t QNBFreeObject(QNBResultObject *object) {
  if (!object) return 10000;
  if (object->type != 1) return -1;
  std::free(object->text);
  std::free(object);
  return 0;
}

BRD_EXPORT QNBResultObject *QNBGetCookies(const char16_t *url) {
  try {
    if (!engineLazyInit()) return nullptr;
    StrStore cookies;
    engineGlobals()->getCookies(url, cookies);
    return cookies.isEmpty() ? nullptr : newResultObject(&cookies);
  } catch (...) {
    reportCaughtException(0, u"QNBGetCookies");
    return nullptr;
  }
}

BRD_EXPORT int64_t QNBSetCookie(const char16_t *cookie, const char16_t *url) {
  return runExport(u"QNBSetCookie", internalFailure, [&]() -> int64_t {
    if (engineLazyInit()) engineGlobals()->setCookie(cookie, url);
    return 0;
  });
}

BRD_EXPORT int32_t QNBSetPointer(int32_t id, void *pointer) {
  return static_cast<int32_t>(runExport(u"QNBSetPointer", -3, [&] { return setHostPointer(id, pointer); }));
}

BRD_EXPORT int64_t BRDGetEngineVar_BatchWizard(int64_t result, const char16_t *name, QNBEngineVariable *out) {
  return runExport(u"BRDGetEngineVar_BatchWizard", -1,
                   [&] { return markup::getResultBatchWizardVariable(result, name, out); });
}
