#pragma once
// The frame every document builtin shares: the held-error test and the id that an exception passing through a
// builtin gets in front of its text. Its arguments are read with the builtins' shared readers (builtins_arguments.h).
#include <cstdint>
#include <exception>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"

namespace document_frame {

// Whether the interpreter holds an error: a builtin then gives its neutral result at once.
inline bool held(const InterpreterW &in) { return in.errorInfo.hasError(); }

// Runs body; an exception of the class library that passes through it comes out as a new one whose text begins with
// prefix (the builtin's ten-digit id and ": "); any other exception passes unchanged.
template <class Body> auto withId(const char16_t *prefix, Body body) -> decltype(body()) {
  try {
    return body();
  } catch (const Exception &caught) {
    rethrowWrapped(prefix, caught);
  }
}

} // namespace document_frame
