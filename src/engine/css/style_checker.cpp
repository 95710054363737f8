#include "engine/css/style_checker.h"

#include "engine/css/style_sheet_model.h"

#include "engine/core/area_slot.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"

StyleChecker::StyleChecker(ValEngine &runEngine) : CssValuePhase(runEngine) {}

StyleChecker::~StyleChecker() = default;

StyleChecker &styleCheckerOf(ValEngine &engine) {
  if (!engine.styleChecker) engine.styleChecker = makeAreaSlot<StyleChecker>(engine);
  return *engine.styleChecker;
}
