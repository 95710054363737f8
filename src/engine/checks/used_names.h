#pragma once
// What the built-in checks recorded of the document's class and id attributes, asked by the areas above (the CSS
// notes of unused names): whether a class name or an ID value was used, spelt exactly. Before the checks made their
// run state nothing was used.
#include <string_view>

class ValEngine;

namespace checks {

bool documentUsesClassName(const ValEngine &engine, std::u16string_view name);
bool documentUsesIdValue(const ValEngine &engine, std::u16string_view name);

} // namespace checks
