#pragma once
// The sentences that finish message texts: the browser-support hint for a feature named in a message, and the note
// on how often a message is shown. Both append a word to the text (StrStore::appendWord) and report nothing.
#include <cstdint>

class StrStore;

namespace values {

// Flags of appendSupportHint.
inline constexpr uint32_t supportHintAttribute = 1;    // the name is an HTML attribute
inline constexpr uint32_t supportHintMediaFeature = 2; // the name is a media feature

// Appends "Visit " and the support site's search for name, then "for more information.". Without either flag the
// names bleed and marks get nothing and page gets the site's page on the CSS page property; an empty name nothing.
// The search text: high-contrast-adjust and size-adjust stand for the features that replace them; attributes get
// " attribute" (event handlers and a few others none, decoding " img", blocking " html"); media features lose a
// "max-" or "min-" prefix and get " feature". It is percent-encoded as UTF-8.
void appendSupportHint(StrStore &text, const StrStore &name, uint32_t flags);
// The same for a wide text; null counts as empty.
void appendSupportHintText(StrStore &text, const char16_t *name, uint32_t flags);

// Appends "This message is displayed only once." (1), "This message is displayed up to 3 times." (3), otherwise
// "This message is displayed up to " + limit + " times.".
void appendMessageLimitNote(StrStore &text, uint64_t limit);

} // namespace values
