/*
 * Hands the engine to the base class on construction; destruction is the default one.
 */
#include "engine/css/style_checker.h"

#include "engine/css/style_sheet_model.h"

#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/rules/interpreter.h"

StyleChecker::StyleChecker(ValEngine &runEngine) : CssValuePhase(runEngine) {}

StyleChecker::~StyleChecker() = default;
