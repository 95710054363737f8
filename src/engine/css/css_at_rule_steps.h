#pragma once
// The small steps the at-rule checkers share: the record of an at-rule, white space at the cursor, the at-rule's
// messages with their reference links, and the support notes that end with the browser-support hint.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"

class CssRunContext;
class StyleChecker;
struct StyleParseArgs;
struct StyleText;

namespace css_at_rules {

// The message type of the descriptor notes (a request bit of the message sink).
inline constexpr uint32_t typeMessage = 64;

// Request flag bits: a warning delivered as an error while the strict flag is set, and one more on the id then.
inline constexpr uint32_t strictError = 0x100;
inline constexpr uint32_t strictIdPlusOne = 0x4000000;

// White space from the read position of text: tab, line feed, form feed (unless withoutFormFeed), carriage return,
// space. Answers whether any was stepped over.
bool skipWhite(StyleText &text, bool withoutFormFeed = false);
// Skips comments (and the white space around them) at the read position until none is left.
void skipAllComments(StyleChecker &checker, StyleText &text);

// The reference page of an at-rule (its name without '@') appended with "Visit ... for more information." (extra
// information only).
void appendAtRuleReference(CssRunContext &checker, StrStore &text, std::u16string_view name);
// A support note: the text, the browser-support hint of "@" + name (extra information only) and the limit note.
StrStore supportNote(CssRunContext &checker, const char16_t *text, const char16_t *name, uint64_t limit);

} // namespace css_at_rules
