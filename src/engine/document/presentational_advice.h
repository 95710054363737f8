#pragma once
// The advice for presentational attributes: what CSS to use instead of an obsolete presentational attribute.
#include <cstdint>

class InterpreterW;
class StrStore;

namespace presentational_advice {

// requested by value strings
// The advice with an example from the attribute's value: kind 1 bgcolor, 2 background, 3 text, 4 alink, 5 link,
// 6 vlink, 7 hspace, 8 vspace, 9 border, 10 frameborder; part is the attribute's part number, or -1 to find the
// attribute among the current tag's parts. Flag 0x1 appends to out; otherwise out is replaced (empty when the
// attribute is missing).
void presentationalAdviceWithExample(InterpreterW &in, StrStore &out, int32_t kind, int64_t part, uint32_t flags);

} // namespace presentational_advice
