#pragma once
// The document kinds of the editor (fileinfoclass::documentKind, the kinds of the file-type table's entries): the
// numbers the editor itself names.
#include <cstdint>

namespace dockind {

inline constexpr int32_t unknown = -1;
inline constexpr int32_t html = 1;
inline constexpr int32_t text = 8;
inline constexpr int32_t noExtension = 10; // a file name without an extension
inline constexpr int32_t styleSheet = 11;
inline constexpr int32_t script = 13; // JavaScript
inline constexpr int32_t xml = 22;
inline constexpr int32_t php = 33;
inline constexpr int32_t json = 38;
inline constexpr int32_t csv = 40;
inline constexpr int32_t svg = 41;
inline constexpr int32_t jsonLines = 42;
inline constexpr int32_t ndjson = 43;

} // namespace dockind
