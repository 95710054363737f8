#pragma once
// The advice for obsolete and presentational HTML elements that the built-in check of obsolete elements puts into
// its message: a pure lookup by element name, with a few parts that depend on the run's options.
#include <cstdint>

class StrStore;
class ValEngine;

namespace obsolete_advice {

// Flags of getObsoleteElementAdvice.
enum : uint32_t {
  adviceRemovedElements = 1, // also the rows of "keygen" and "menuitem"
};

// out becomes the advice for the element named name (ignoring case), or is left empty for a name without advice.
// When msgid is given and still -1, rows with a message number set it. Extended parts (and the "Visit ... for more
// information." notes) are written only when extended information is on in the engine's settings (1001, 0x200).
void getObsoleteElementAdvice(const ValEngine &engine, StrStore &out, const char16_t *name, int32_t *msgid,
                              uint32_t flags);

} // namespace obsolete_advice
