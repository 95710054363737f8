#include "engine/markup/markup_run.h"

#include <utility>

#include "engine/config/cfg_store.h"

MarkupRun &makeMarkupRun(ValEngine &engine) {
  engine.markupRun = makeAreaSlot<MarkupRun>();
  return *engine.markupRun;
}

const MarkupRun &markupRunOf(const ValEngine &engine) {
  static const MarkupRun fresh;
  return engine.markupRun ? *engine.markupRun : fresh;
}

CurrentAttributeScope::CurrentAttributeScope(MarkupRun &run, ValEngine &engine)
    : run_(run), engine_(engine), savedPosition_(engine.tagPosition), savedValue_(run.currentAttributeValue) {
  if (!run.currentAttributeName.isEmpty()) savedName_ = run.currentAttributeName;
}

CurrentAttributeScope::~CurrentAttributeScope() {
  if (savedName_.isEmpty())
    run_.currentAttributeName.clear();
  else
    run_.currentAttributeName = std::move(savedName_);
  engine_.tagPosition = savedPosition_;
  run_.currentAttributeValue = savedValue_;
}

void CurrentAttributeScope::set(std::u16string_view name, int64_t partIndex, const StrStoreEx *value) {
  run_.currentAttributeName.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
  engine_.tagPosition = partIndex;
  run_.currentAttributeValue = value;
}
