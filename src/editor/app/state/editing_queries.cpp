#include "editor/app/state/editing_queries.h"

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"

namespace {

std::u16string configurationString(int32_t id) {
  const EngineApi &engine = editorEngine();
  if (!engine.QNBGetStringW) return {};
  const int64_t handle = editorConfigHandle();
  const char16_t *text = handle >= 0 ? engine.QNBGetStringW(handle, id) : nullptr;
  return text ? std::u16string(text) : std::u16string();
}

} // namespace

int64_t elementEndTagAnswer(std::u16string_view name) {
  const EngineApi &engine = editorEngine();
  if (!engine.QNBGetInteger4EZW) return -1;
  const std::u16string text(name);
  return engine.QNBGetInteger4EZW(editorConfigHandle(), editor::elementHasEndTag, text.c_str());
}

std::u16string defaultDatePicture() { return configurationString(editor::defaultDateFormat); }
std::u16string defaultTimePicture() { return configurationString(editor::defaultTimeFormat); }
