// The browser-support hint and the display-limit note.
#include "engine/values/message_notes.h"

#include <string_view>

#include "base/str_store.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

namespace values {

namespace {

using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;

// The attribute's search suffix.
const char16_t *attributeSuffix(std::u16string_view name) {
  // The "on" test is by prefix, so it covers event handlers such as onclick without a list of
  // them.
  if (beginsNoCase(name, u"on") || equalsNoCase(name, u"allowfullscreen") || equalsNoCase(name, u"inert") ||
      equalsNoCase(name, u"required"))
    return u"";
  if (equalsNoCase(name, u"decoding")) return u" img";
  if (equalsNoCase(name, u"blocking")) return u" html";
  return u" attribute";
}

// Builds the search text in three steps: replace a renamed feature, add or strip words according
// to the flags, then encode the result.
void appendHint(StrStore &text, std::u16string_view name, uint32_t flags) {
  if (name.empty()) return;
  // Without a flag the name is treated as a CSS property, so an attribute or media feature called
  // "page" still gets the ordinary search.
  if (!(flags & (supportHintAttribute | supportHintMediaFeature))) {
    if (equalsNoCase(name, u"bleed") || equalsNoCase(name, u"marks")) return;
    if (equalsNoCase(name, u"page")) {
      StrStore sentence(u"Visit ");
      sentence.appendText(helpAddress(HelpAddress::supportCssPage));
      text.appendWord(sentence).appendWord(u"for more information.");
      return;
    }
  }
  StrStore search;
  if (equalsNoCase(name, u"high-contrast-adjust")) {
    search.appendText(u"forced-color-adjust");
  } else if (equalsNoCase(name, u"size-adjust")) {
    search.appendText(u"@font size-adjust");
  } else {
    search.appendChars(name.data(), name.size());
  }
  if (flags & supportHintAttribute) search.appendText(attributeSuffix(name));
  if (flags & supportHintMediaFeature) {
    // Requires at least one character after the four of the prefix, so a bare "max-" stays whole.
    // "max-width" becomes "width" and is searched as "width feature".
    if (search.length >= 5 && search.c_str()[3] == u'-') {
      if (search.beginsWithNoCase(u"max-")) search.removeLeft(4, 4);
      if (search.beginsWithNoCase(u"min-")) search.removeLeft(4, 4);
    }
    search.appendText(u" feature");
  }
  StrStore encoded;
  // Encoding comes last so that the spaces of the added words are encoded too.
  encoded.urlEncode(search.c_str(), 1);
  StrStore sentence(u"Visit ");
  sentence.appendText(helpAddress(HelpAddress::supportSearch)).appendStore(encoded);
  text.appendWord(sentence).appendWord(u"for more information.");
}

} // namespace

void appendSupportHint(StrStore &text, const StrStore &name, uint32_t flags) { appendHint(text, name.view(), flags); }

void appendSupportHintText(StrStore &text, const char16_t *name, uint32_t flags) {
  // A string_view must not be built from a null pointer, so null becomes an empty view, for which
  // appendHint adds nothing.
  appendHint(text, name ? std::u16string_view(name) : std::u16string_view(), flags);
}

void appendMessageLimitNote(StrStore &text, uint64_t limit) {
  // Only 1 needs wording of its own; the sentence for 3 is the same as the general branch would
  // build. A limit of 0 is not special and reads "up to 0 times".
  if (limit == 1) {
    text.appendWord(u"This message is displayed only once.");
  } else if (limit == 3) {
    text.appendWord(u"This message is displayed up to 3 times.");
  } else {
    StrStore note(u"This message is displayed up to ");
    note.appendUInt64(limit).appendText(u" times.");
    text.appendWord(note);
  }
}

} // namespace values
