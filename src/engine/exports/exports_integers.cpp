// The integer exports of handles.
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/api/integer_values.h"

namespace {

// A failure that raised an exception inside an integer export.
constexpr int64_t internalFailure = -1;

// The EZ form: the value the full form stored, or its negative code.
template <class Full> int64_t easyForm(Full &&full) {
  int64_t value = -1;
  int32_t code = full(&value);
  return code < 0 ? code : value;
}

} // namespace

BRD_EXPORT int32_t QNBGetInteger(int64_t handle, int32_t id, int64_t *out) {
  return static_cast<int32_t>(
      runExport(u"QNBGetInteger", internalFailure, [&] { return getIntegerValue(handle, id, out); }));
}

BRD_EXPORT int64_t QNBGetIntegerEZ(int64_t handle, int32_t id) {
  return easyForm([&](int64_t *out) { return QNBGetInteger(handle, id, out); });
}

BRD_EXPORT int32_t QNBSetInteger(int64_t handle, int32_t id, int32_t value) {
  return static_cast<int32_t>(
      runExport(u"QNBSetInteger", internalFailure, [&] { return setIntegerValue(handle, id, value); }));
}

BRD_EXPORT int32_t QNBGetInteger2(int64_t handle, int32_t id, int64_t index, int64_t *out) {
  return static_cast<int32_t>(
      runExport(u"QNBGetInteger2", internalFailure, [&] { return getIndexedInteger(handle, id, index, out); }));
}

BRD_EXPORT int64_t QNBGetInteger2EZ(int64_t handle, int32_t id, int64_t index) {
  return easyForm([&](int64_t *out) { return QNBGetInteger2(handle, id, index, out); });
}

BRD_EXPORT int32_t QNBSetInteger2(int64_t handle, int32_t id, int64_t index, int32_t value) {
  return static_cast<int32_t>(
      runExport(u"QNBSetInteger2", internalFailure, [&] { return setIndexedInteger(handle, id, index, value); }));
}

BRD_EXPORT int32_t QNBGetInteger4W(int64_t handle, int32_t id, const char16_t *text, int64_t *out) {
  return static_cast<int32_t>(
      runExport(u"QNBGetInteger4W", internalFailure, [&] { return getTextKeyedInteger(handle, id, text, out); }));
}

BRD_EXPORT int64_t QNBGetInteger4EZW(int64_t handle, int32_t id, const char16_t *text) {
  return easyForm([&](int64_t *out) { return QNBGetInteger4W(handle, id, text, out); });
}

BRD_EXPORT int32_t QNBSetInteger4W(int64_t handle, int32_t id, const char16_t *text, int32_t value) {
  return static_cast<int32_t>(
      runExport(u"QNBSetInteger4", internalFailure, [&] { return setTextKeyedInteger(handle, id, text, value); }));
}

BRD_EXPORT int32_t QNBGetInteger7(int64_t handle, int32_t id, int64_t row, int64_t column, int32_t *out) {
  return static_cast<int32_t>(runExport(u"QNBGetInteger7", internalFailure,
                                        [&] { return getSymbolElementInteger(handle, id, row, column, out); }));
}

BRD_EXPORT int64_t QNBGetInteger7EZ(int64_t handle, int32_t id, int64_t row, int64_t column) {
  int32_t value = -1;
  int32_t code = QNBGetInteger7(handle, id, row, column, &value);
  return code < 0 ? code : value;
}
