#include "engine/markup/markup_run.h"

#include "engine/config/cfg_store.h"

MarkupRun &makeMarkupRun(ValEngine &engine) {
  engine.markupRun = makeAreaSlot<MarkupRun>();
  return *engine.markupRun;
}

const MarkupRun &markupRunOf(const ValEngine &engine) {
  static const MarkupRun fresh;
  return engine.markupRun ? *engine.markupRun : fresh;
}
