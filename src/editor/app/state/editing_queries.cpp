/*
 * Answers the editing queries through the engine's function table, testing that a function is
 * present before calling it.
 */
#include "editor/app/state/editing_queries.h"

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"

namespace {

// The engine's text is copied at once, so callers hold a string of their own. A missing function,
// a negative handle and a null answer all give an empty string.
std::u16string configurationString(const EngineApi &engine, int32_t id) {
  if (!engine.QNBGetStringW) return {};
  const int64_t handle = editorConfigHandle();
  const char16_t *text = handle >= 0 ? engine.QNBGetStringW(handle, id) : nullptr;
  return text ? std::u16string(text) : std::u16string();
}

} // namespace

int64_t elementEndTagAnswer(const EngineApi &engine, std::u16string_view name) {
  if (!engine.QNBGetInteger4EZW) return -1;
  // A view need not end in a null character, which the engine's call relies on.
  const std::u16string text(name);
  return engine.QNBGetInteger4EZW(editorConfigHandle(), editor::elementHasEndTag, text.c_str());
}

std::u16string defaultDatePicture(const EngineApi &engine) {
  return configurationString(engine, editor::defaultDateFormat);
}
std::u16string defaultTimePicture(const EngineApi &engine) {
  return configurationString(engine, editor::defaultTimeFormat);
}
