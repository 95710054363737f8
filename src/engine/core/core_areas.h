#pragma once
// The core's implementations of the areas that the engine's boundary reaches through upper_areas.h, and of the
// engine interface of the rule-language interpreter (interpreter_engine.h); the library registers them when it
// starts.
class InterpreterEngine;
class MessageArea;
class StructureArea;
class ValidationArea;

// The validation engine (val_engine_area.cpp) and the message store (message_area.cpp) of the core.
ValidationArea *coreValidationArea();
MessageArea *coreMessageArea();
// The element-structure store (structure_area.cpp).
StructureArea *coreStructureArea();
// What the interpreter asks of a ValEngine (val_engine_area.cpp).
const InterpreterEngine *coreInterpreterEngine();
