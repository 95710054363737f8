#pragma once
// What the main window's editing asks of the engine's configuration through the binding it hands over (the editor's
// configuration handle, made when there is none): whether an element can have an end tag, and the template tool's date and time pictures.
#include <cstdint>
#include <string>
#include <string_view>

struct EngineApi;

// The engine's answer for the element name: 0 no end tag, another value yes (an error answer, negative, counts as
// yes; so does a missing engine).
int64_t elementEndTagAnswer(const EngineApi &engine, std::u16string_view name);
// The template tool's default date and time pictures; empty without an engine.
std::u16string defaultDatePicture(const EngineApi &engine);
std::u16string defaultTimePicture(const EngineApi &engine);
