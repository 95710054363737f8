/*
 * Makes an engine's markup run state on request, resolves the event program names to positions in
 * the function table, and swaps the current attribute in and out. A scope saves the outer
 * attribute when built, set overwrites it, and the destructor writes it back, so nested scopes
 * must end in reverse order.
 */
#include "engine/markup/markup_run.h"

#include <utility>

#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"

void MarkupEventTable::bind(const KZProgramStore *functions) {
  for (size_t i = 0; i < markupEventCount; ++i)
    index[i] = functions ? functions->findToken(std::u16string_view(markupEventNames[i]), 0) : -1;
}

MarkupRun &makeMarkupRun(ValEngine &engine) {
  engine.markupRun = makeAreaSlot<MarkupRun>();
  return *engine.markupRun;
}

const MarkupRun &markupRunOf(const ValEngine &engine) {
  // A const reader gets these shared starting values, and the engine is left without a run state.
  static const MarkupRun fresh;
  return engine.markupRun ? *engine.markupRun : fresh;
}

CurrentAttributeScope::CurrentAttributeScope(MarkupRun &run, ValEngine &engine)
    : run_(run), engine_(engine), savedView_(run.currentAttributeName.text), savedPosition_(engine.tagPosition),
      savedValue_(run.currentAttributeValue) {
  if (!savedView_.empty() && savedView_.data() == run.currentAttributeCopy.c_str())
    savedName_.setStringAndStringLength(savedView_.data(), static_cast<int64_t>(savedView_.size()));
}

CurrentAttributeScope::~CurrentAttributeScope() {
  if (!savedName_.isEmpty()) {
    // Move first, then view: the view must point into the buffer as it stands after the move.
    run_.currentAttributeCopy = std::move(savedName_);
    run_.currentAttributeName.text = run_.currentAttributeCopy.view();
  } else {
    run_.currentAttributeName.text = savedView_;
  }
  engine_.tagPosition = savedPosition_;
  run_.currentAttributeValue = savedValue_;
}

void CurrentAttributeScope::set(std::u16string_view name, int64_t partIndex, const StrStoreEx *value) {
  run_.currentAttributeCopy.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
  run_.currentAttributeName.text = run_.currentAttributeCopy.view();
  engine_.tagPosition = partIndex;
  run_.currentAttributeValue = value;
}
