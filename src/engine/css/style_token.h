#pragma once
// StyleToken: one token of CSS text (an identifier, a number with its unit, a string, a function call with its
// arguments, an operator), cut by the lexer from a StyleText, with what was learned about it cached in its fields.
//
// A token does not copy its text: it is a range (start, length) of its source, valid while the source lives. Only
// two things give a token units of its own, in one block made on demand: decoding its escapes (unescape, when the
// text holds a backslash; the range then stays as the raw, escaped form) and a token made from a text that lies in
// no source. Every other operation, and the lexer, allocates nothing.
//
// Places: a token's location is its raw form's place in the source; a quoted token is widened over its quotation
// marks. A decoded unit reports the place of the unit it came from.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/location.h"
#include "engine/css/style_text.h"

// StyleValueType: what a token resolved to, or what the grammar expected at it.
enum StyleValueType : int32_t {
  styleTypeNotSet = 0,
  styleTypeColor = 1,
  styleTypeImage = 2,
  styleTypeKeyword = 3,
  styleTypePercentage = 4,
  styleTypeString = 5,
  styleTypeUrl = 6,
  styleTypeCustomIdent = 7,
  styleTypeNumber = 99,
  styleTypeAngle = 100,
  styleTypeFlex = 101,
  styleTypeFrequency = 102,
  styleTypeLength = 103,
  styleTypeResolution = 104,
  styleTypeTime = 105,
  styleTypeLengthPercentage = 201,
};

// The display name of a value type ("<length>"; "(not set)" for 0, "(not available)" for an unknown code).
const char16_t *valueTypeName(int32_t code);

class StyleToken {
public:
  // Bits of textFlags.
  static constexpr uint32_t quotedString = 0x1;  // the token is a quoted string (its text is inside the marks)
  static constexpr uint32_t doubleQuoted = 0x4;  // written with quotation marks (else apostrophes)
  static constexpr uint32_t escapesDecoded = 0x8; // unescape ran; it does nothing more

  // Bits of tokenFlags.
  static constexpr uint32_t stringBits = 0x8 | 0x20;          // set together on string tokens
  static constexpr uint32_t afterSpace = 0x80;                // white space or a comment stood before the token
  static constexpr uint32_t functionCall = 0x40000;           // classified: a function call
  static constexpr uint32_t notFunctionCall = 0x80000;        // classified: not a function call
  static constexpr uint32_t dashedFunction = 0x100000;        // a call of a "--" function
  static constexpr uint32_t notDashedFunction = 0x200000;     // tested: not such a call
  static constexpr uint32_t expectedTypeConflict = 0x400000;  // two expected value types that do not combine
  static constexpr uint32_t precededBySpace = 0x800000;       // the lexer skipped white space or a comment first
  static constexpr uint32_t valueTypeConflict = 0x1000000;    // two value types that do not combine

  // Vendor prefix ids (vendorPrefixId): 0 none ... 10 an unknown leading '-', 11 not yet classified.
  static constexpr uint8_t prefixUnclassified = 11;
  static_assert(((quotedString | doubleQuoted | escapesDecoded) & ~0xffu) == 0, "the text flags fit in one byte");

  StyleToken();
  // A token whose text lies in no source (no place).
  explicit StyleToken(std::u16string_view text);
  // A token of the units first .. last - 1 of a source.
  StyleToken(const StyleSource &source, uint32_t first, uint32_t last);
  // The copy keeps text, places, startIndex, startChar and vendorPrefix (and a decoded text); value types and
  // tokenFlags start at 0, so the copy classifies itself again.
  StyleToken(const StyleToken &other);
  StyleToken(StyleToken &&other) noexcept;
  // Assigns text, places, startIndex, startChar, valueType, tokenFlags and vendorPrefix; expectedValueType stays.
  StyleToken &operator=(const StyleToken &other);
  StyleToken &operator=(StyleToken &&other) noexcept;
  ~StyleToken();

  // Empties the text; vendorPrefix 11, no decoded text, valueType and tokenFlags 0 (expectedValueType, startIndex and
  // startChar stay).
  void clear();
  // The resets of clear, then the text becomes the range first .. last - 1 of source.
  void setText(const StyleSource &source, uint32_t first, uint32_t last);
  // Gives back spare room of a decoded text.
  void shrinkToFit();

  // --- text ---
  // The token's text (decoded once unescape found escapes).
  std::u16string_view text() const;
  uint32_t length() const { return static_cast<uint32_t>(text().size()); }
  bool isEmpty() const { return text().empty(); }
  bool isQuoted() const { return (textFlags & quotedString) != 0; }
  // The raw (escaped) form as written: the source range; the text itself when nothing was decoded.
  std::u16string_view rawText() const;
  bool hasRawForm() const;
  // The source range of the raw form.
  const StyleSource *source() const { return source_; }
  uint32_t start() const { return start_; }
  uint32_t rawLength() const { return rawLength_; }

  // The number of units the text has once decoded (each escape counts one).
  uint32_t getDecodedLength() const;
  // Decodes the escapes once (see the file comment).
  void unescape();
  // Sets vendorPrefix from the text; the part behind a prefix is unprefixedName().
  void splitVendorPrefix();
  // The text behind the vendor prefix, empty when splitVendorPrefix found none (or nothing behind it).
  std::u16string_view unprefixedName() const;
  bool hasUnprefixedName() const { return unprefixedOffset_ != 0; }

  // --- places ---
  // The token's location: its raw form's place, widened over the quotation marks of a quoted token.
  Location location() const;
  // The place of the unit at index of the text (decoded units report the unit they came from).
  Location locationAt(uint32_t index, int64_t length) const;

  // --- value types ---
  void setExpectedValueType(int32_t type);

  // --- function tokens ---
  struct FunctionNameOptions {
    uint8_t flags = 0;    // 0x1 split a vendor prefix off first; 0x2 do not require a final ')'
    uint8_t prefixId = 0; // out: the vendor prefix id found
    std::u16string_view rest; // out: the text after the prefix (or the whole text)
  };
  bool isFunction();
  bool isFunctionNamed(std::u16string_view name, FunctionNameOptions *options = nullptr);
  bool isFunctionNamed(std::u16string_view text, std::u16string_view name, FunctionNameOptions *options);
  // names: a list ended by an empty text.
  bool isFunctionNamedOneOf(const char16_t *const *names);
  bool isDashedFunction();

  // --- the fields the lexer and the grammar set ---
  uint32_t startIndex = 0; // the read position at which the lexer began this token (after skipped comments)
  uint32_t startChar = 0;  // the index in the source of the token's first character
  int32_t valueType = 0;
  int32_t expectedValueType = 0;
  uint32_t tokenFlags = 0;
  uint8_t textFlags = 0; // quotedString, doubleQuoted, escapesDecoded
  uint8_t vendorPrefix = prefixUnclassified;

private:
  struct OwnText; // decoded or given units, with the source index of each decoded run
  // In this order the three bytes share one word behind tokenFlags: a token is 48 bytes.
  uint8_t unprefixedOffset_ = 0; // units of the vendor prefix; 0: no unprefixed name
  uint32_t start_ = 0;
  uint32_t rawLength_ = 0;
  const StyleSource *source_ = nullptr;
  std::unique_ptr<OwnText> own_;

public:
  // --- token tests of the value layer (css_value_helpers.cpp); all false for a quoted token ---
  // An optional sign and digits after white space, and nothing else.
  bool isInteger() const;
  // var(), env(), attr() or a "--" function.
  bool isSubstitutionFunction();
};

// Sets the token's valueType: none set takes type; <percentage> with <length> (either order) gives
// <length-percentage>; anything else keeps it and sets valueTypeConflict.
void setTokenValueType(StyleToken &token, int32_t type);
