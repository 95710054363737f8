// The configuration exports: the registry, the configuration file operations and the dialogs.
#include "engine/api/configuration_operations.h"
#include "engine/dialogs/config_editor_model.h"
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"

BRD_EXPORT int64_t QNBReadFromRegistry(int64_t handle, int64_t) {
  return runExport(u"QNBReadFromRegistry", -2, [&] { return readOptionsFromRegistry(handle); });
}

BRD_EXPORT int64_t QNBWriteToRegistry(int64_t ownerWindow, int64_t handle, int64_t flags) {
  return runExport(u"QNBWriteToRegistry", -2, [&] { return writeOptionsToRegistry(ownerWindow, handle, flags); });
}

BRD_EXPORT int32_t QNBHTMLConfiguration(int64_t ownerWindow, int64_t handle, int32_t flags) {
  return static_cast<int32_t>(runExport(u"QNBHTMLConfiguration", -2, [&] {
    return configurationOperation(ownerWindow, handle, static_cast<uint32_t>(flags));
  }));
}

BRD_EXPORT int32_t QNBOpenZazuverivOptions(int64_t ownerWindow, int64_t handle, int32_t flags) {
  return static_cast<int32_t>(runExport(u"QNBOpenZazuverivOptions", -3, [&] {
    return openEngineOptions(ownerWindow, handle, static_cast<uint32_t>(flags));
  }));
}

BRD_EXPORT int32_t QNBOpenConfigurationEditor(int64_t ownerWindow, int64_t handle, int64_t) {
  return static_cast<int32_t>(
      runExport(u"QNBOpenConfigurationEditor", -2, [&] { return dialogs::openConfigurationEditor(ownerWindow, handle); }));
}
