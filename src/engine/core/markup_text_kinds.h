#pragma once
// The kinds of text that the core and the areas above hand to the markup checker's questions (MarkupChecker in
// document_checkers.h, engine/markup/markup.h): what a text given to the spelling is, and where collapsed
// server-side code is looked for in a text.
#include <cstdint>

// What a text handed to spellCheckText is: one kind, with noDecoding added when its character references are to be
// left as written.
enum class SpellText : uint32_t {
  plain = 0,          // text of the document
  fromProgram = 0x2,  // a text a program hands over (a string check, a structured-data value)
  htmlComment = 0x4,  // a comment or declaration of the document
  noDecoding = 0x8,   // character references are not decoded
  cssComment = 0x20,  // a comment of a style sheet
};

constexpr SpellText operator|(SpellText a, SpellText b) {
  return static_cast<SpellText>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Where containsServerSideCode looks for a collapsed placeholder (one place per question).
enum class ServerCodePlace : int32_t {
  anywhere = 1, // anywhere in the text (or, with templates on, "{{" and a later "}}")
  atStart = 2,
  atEnd = 4,
  whole = 8, // the whole text is one placeholder
};
