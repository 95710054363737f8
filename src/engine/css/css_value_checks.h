#pragma once
// The grammar machinery every value checker (ValueCheckCallback, style_object.h) uses: the list matcher
// (StyleListMatcher: comma and space lists of like elements), and the record of one declaration under check
// (DeclarationArgs).
//
// A checker answers true with the cursor after what it accepted, or false with the cursor where it found it, and
// sends nothing while its StyleObject is quiet (contextFlags & StyleObject::Quiet).
#include <cstdint>
#include <vector>

#include "engine/css/style_arena_array.h"
#include "engine/css/style_object.h"
#include "engine/css/style_token.h"

class StyleObject;

// A run of like elements at the cursor of a StyleObject: a comma list ("<family-name>#") or a space list
// ("<length>{1,4}"), each element matched by a callback (modes 1, 2) or as a typed value (modes 3, 4). Filled field
// by field on its user's stack; fields not needed stay zero.
struct StyleListMatcher {
  // Bits of flags.
  static constexpr uint32_t keepPartial = 0x01;
  static constexpr uint32_t svgCommasOptional = 0x02;
  static constexpr uint32_t commasOptional = 0x04;
  static constexpr uint32_t svgCommaSeparates = 0x08;
  static constexpr uint32_t reportCommaInSpaceList = 0x10;
  static constexpr uint32_t expectComma = 0x20;

  int32_t mode = 0; // 1 comma list, callback; 2 space list, callback; 3 comma list, typed; 4 space list, typed
  uint64_t minCount = 0;
  int64_t maxCount = 0; // 0: no bound
  uint64_t *matchedCount = nullptr;
  ValueCheckCallback elementCheck = nullptr;
  uint32_t typeFlags = 0;
  uint32_t matchFlags = 0;
  const char16_t *const *keywords = nullptr; // ended by an empty text
  const char16_t *expectedText = nullptr;    // the element's name for the failure message; null: no message
  uint64_t afterLastElement = 0;
  uint32_t flags = 0;
  StyleObject *styleObject = nullptr;

  // True when at least minCount elements matched; the cursor then stands after the last one.
  bool match();
  // One element at the cursor.
  bool matchElement();
  // In a space list: a comma where a space belongs, before an element that matches, is reported.
  void checkCommaInSpaceList();
};

// One declaration under check: what the declaration checks and the value checkers are handed.
struct DeclarationArgs {
  StyleToken *value = nullptr;
  StyleToken *name = nullptr;
  bool accepted = true; // a checker clears it to refuse the declaration
  StyleObject *styleObject = nullptr;

  // The check runner on the declaration's object with the callback (flags 0, or those given).
  void runValueCheck(ValueCheckRef check);
  void runValueCheck(ValueCheckRef check, int32_t flags);
};

class StyleChecker;
// Whether the token is a call of a math or substitution function (or a custom function), setting its tokenFlags bit;
// with an object, the call's arguments are checked as a nested value.
bool isCssMathFunctionToken(StyleChecker &checker, StyleObject *object, StyleToken &token);

// The declarations of one rule by property number, made once per rule for the rule-level checks: each lookup is a
// binary search instead of a scan of the declarations. Names with a vendor prefix are not indexed; a name written
// with an IE-hack prefix ('*', '_', '#') is found by find and skipped by findWithoutHack.
struct RuleNameIndex {
  struct Entry {
    int32_t id = 0;
    uint32_t order = 0; // the declaration's place in its rule
    bool hack = false;
    StyleDeclaration *declaration = nullptr;
  };
  std::vector<Entry> entries; // by id, then by order

  // From a rule's declarations.
  void build(const StyleArenaList<StyleDeclaration *> &declarations);
  // The first declaration of the property (in source order), or null.
  const Entry *find(int32_t id) const;
  const Entry *findWithoutHack(int32_t id) const;
};

// The mode bits of typed matching that the follow-ups of a typed test read.
namespace typedmode {
inline constexpr uint32_t report = 0x1;
inline constexpr uint32_t numberNotNegative = 0x4;
inline constexpr uint32_t reportNegative = 0x20000;
inline constexpr uint32_t zeroToOneNotes = 0x40000;
inline constexpr uint32_t nonNegative = 0x1000000;
inline constexpr uint32_t notZero = 0x8000000;
inline constexpr uint32_t quiet = 0x20000000;
} // namespace typedmode

enum class TypedKind { length, percentage, number, integerOnly };
// What follows from a typed test that accepted token, by the test's flag bits (0x2 negative, 0x800 zero, 0x8 a
// fraction, 0x8000 an exponent) and the mode word: messages 504 and 465 and the integer error (the type still
// matches).
// number: the value a number test found (for the 0-to-1 notes of opacity-like properties, mode bit 0x40000).
void reportTypedFollowUps(StyleObject &object, const StyleToken &token, uint32_t options, uint64_t testFlags,
                          TypedKind kind, double number = 0);
// A quoted string accepted as a <string>: the string-seen mark, the one-character rule (option
// StyleObject::matchOneCharacter) and the warning about HTML character references inside it.
void noteStringValue(StyleObject &object, const StyleToken &token, uint32_t options);
