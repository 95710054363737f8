#pragma once
// What the areas above the markup checker call of it (the document builtins, the built-in checks). The markup run
// state of an engine is in markup_run.h (markupRunOf gives it to a caller that holds only the engine); tag_checks.h is
// where the markup checker's own groups reach each other.
#include <cstdint>
#include <string_view>

class StrStore;
class StrStoreEx;
class ValEngine;
struct MarkupRun; // engine/markup/markup_run.h

namespace markup {

// Copies the current tag's attributes into its element's structure node (once per node).
void addTagAttributesToNode(MarkupRun &run, ValEngine &engine);

// What ends an element as implied (closeImpliedElement): none when neither a start nor an end tag is being handled.
enum class ImpliedEndCause : uint32_t { none = 0, startTag = 1, endTag = 2, documentEnd = 4 };

// Ends the current element as implied.
void closeImpliedElement(MarkupRun &run, ValEngine &engine, const StrStoreEx *locationSource, ImpliedEndCause cause);

// Whether text holds collapsed server-side code: type 1 a placeholder anywhere (or a template), 2 at the start,
// 4 at the end, 8 the whole text.
bool containsServerSideCode(const ValEngine &engine, std::u16string_view text, int32_t type);

// Spell-checks and counts the words of text (flags 0 plain text, 4 a comment or declaration); the number of
// misspelled words added.
int64_t spellCheckText(MarkupRun &run, ValEngine &engine, const StrStore &text, int32_t flags);

} // namespace markup
