#pragma once
// The small token tests the condition grammars share (media queries, media features, supports and container
// conditions): punctuation and keywords at the cursor of a StyleObject, the quiet flag, a cursor kept for a step
// that fails, and the messages of the condition checks.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_object.h"
#include "engine/css/style_token.h"

enum class CssMessage : uint16_t;

namespace css_conditions {

inline constexpr int32_t categoryCompatibility = 5;
inline constexpr int32_t categoryDeprecated = 15;
inline constexpr int32_t categoryGeneral = 16;
inline constexpr int32_t categoryNonStandard = 50;
inline constexpr int32_t categoryObsolete = 52;
inline constexpr int32_t categoryParsing = 59;
inline constexpr uint32_t typeWarning = 8;
inline constexpr uint32_t typeError = 16;
inline constexpr uint32_t typeMessage = 64;
inline constexpr uint32_t strictError = 0x100;

using value_common::isQuiet;

// A one-character token c (never a quoted string).
inline bool isPunct(const StyleToken *token, char16_t c) {
  if (!token || token->isQuoted()) return false;
  const std::u16string_view t = token->text();
  return t.size() == 1 && t[0] == c;
}
// A keyword token: the same word ignoring ASCII case, never a quoted string.
using value_common::isWord;
// An identifier that is none of and, not, only, or, layer.
bool isFeatureName(const StyleToken *token);
// A function token (a name directly followed by its parenthesised arguments).
bool isFunctionToken(const StyleToken *token);

// The token at index of the object (null past the end).
inline StyleToken *tokenAt(StyleObject &object, uint64_t index) {
  if (!object.tokenized()) object.tokenize();
  return index < object.tokens.size() ? &object.tokens[index] : nullptr;
}
inline StyleToken *peek(StyleObject &object) { return tokenAt(object, object.cursor); }

// Moves the object's text position to the token at the cursor (or the end of the value).
void syncPosition(StyleObject &object);

// One message of the condition checks at a token or a place (flags: the request flags word).
void report(StyleObject &object, uint32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
            const Location &where);
// The same for an entry of the CSS message table (idWhenFlagged: see addCssEntry).
void report(StyleObject &object, uint32_t flags, CssMessage message, const StrStore &text, const Location &where,
            bool idWhenFlagged = false);
inline Location at(const StyleToken &token) { return StyleObject::messageLocationOf(token); }

// Sets the quiet flag while it lives and restores the flag word's bit after.
struct QuietScope {
  StyleObject &object;
  uint32_t before;
  explicit QuietScope(StyleObject &o) : object(o), before(o.contextFlags & StyleObject::Quiet) {
    o.contextFlags |= StyleObject::Quiet;
  }
  ~QuietScope() { object.contextFlags = (object.contextFlags & ~StyleObject::Quiet) | before; }
};

// One nesting level of a condition while it lives; open() is false past the bound (the message once a run).
struct DepthScope {
  StyleObject &object;
  bool entered;
  DepthScope(StyleObject &o, const StyleToken *where);
  ~DepthScope();
  bool open() const { return entered; }
};

} // namespace css_conditions
