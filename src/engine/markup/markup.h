#pragma once
// What the areas above the markup checker call of it (the document builtins, the built-in checks). The markup run
// state of an engine is in markup_run.h; tag_checks.h is where the markup checker's own groups reach each other.
#include <cstdint>
#include <string_view>

class StrStore;
class StrStoreEx;
class ValEngine;

namespace markup {

// Copies the current tag's attributes into its element's structure node (once per node).
void addTagAttributesToNode(ValEngine &engine);

// What ends an element as implied (closeImpliedElement): none when neither a start nor an end tag is being handled.
enum class ImpliedEndCause : uint32_t { none = 0, startTag = 1, endTag = 2, documentEnd = 4 };

// Ends the current element as implied.
void closeImpliedElement(ValEngine &engine, const StrStoreEx *locationSource, ImpliedEndCause cause);

// Whether text holds collapsed server-side code: type 1 a placeholder anywhere (or a template), 2 at the start,
// 4 at the end, 8 the whole text.
bool containsServerSideCode(const ValEngine &engine, std::u16string_view text, int32_t type);

// Spell-checks and counts the words of text (flags 0 plain text, 4 a comment or declaration); the number of
// misspelled words added.
int64_t spellCheckText(ValEngine &engine, const StrStore &text, int32_t flags);

} // namespace markup
