// The handle exports.
#include "engine/exports/exports.h"
#include "engine/exports/export_guard.h"
#include "engine/api/handle_table.h"

BRD_EXPORT int64_t QNBGetNewHandle(int32_t flags) {
  return runExport(u"QNBGetNewHandle", -2, [&] { return newHandle(flags); });
}

BRD_EXPORT int64_t QNBFreeHandle(int64_t handle, int32_t flags) {
  return runExport(u"QNBFreeHandle", (flags & 1) ? -4 : -3, [&] { return freeHandle(handle, flags); });
}

BRD_EXPORT int64_t QNBHandle(int64_t handle, int32_t flags) {
  return runExport(u"QNBHandle", -1, [&] { return lockHandle(handle, flags); });
}

BRD_EXPORT int64_t QNBGetNumberOfHandles() {
  return runExport(u"QNBGetNumberOfHandles", -1, [] { return numberOfHandles(); });
}
