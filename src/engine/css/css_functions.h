#pragma once
// CSS function values: the dispatcher that recognises a function token by its name and runs the checker of that
// function over its arguments (StyleChecker::checkFunctionValue), the record of one such check (SubValueCheck), and
// the runner that reports an invalid or empty argument list.
//
// A function token keeps what the dispatch learned in its flag word (dispatched, reported, examined). Nested
// functions dispatch their own tokens from their checkers, so values and functions nest; the nesting is bounded by
// styleNestingLimit, and what lies deeper is accepted without a check after one message.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/css/style_object.h"
#include "engine/css/style_token.h"

class StyleChecker;
struct StyleValueTextCheck;
class ValEngine;

// Levels of nested functions checked at once (a function inside a function inside ...); deeper ones are accepted
// unchecked after one message per run.
constexpr uint32_t styleNestingLimit = 32;

// Bits of a function token's tokenFlags written by the dispatch and the runner.
namespace function_token {
constexpr uint32_t invalidReported = 0x1;    // the invalid-function-value message was added for the token
constexpr uint32_t argumentsExamined = 0x80; // a run that was not quiet examined the arguments
constexpr uint32_t unknownReported = 0x200;  // the unknown-function (or custom-function) message was added
constexpr uint32_t dispatched = 0x20000;     // the checker ran once with messages; later dispatches only recognise
} // namespace function_token

// One function value under check, built on the stack by the caller for one dispatch.
struct SubValueCheck {
  // Bits of checkFlags.
  static constexpr uint8_t ReportUnknownFunction = 0x4;
  // Registration flags.
  static constexpr uint32_t registerGradient = 0x1;     // GradientSeen on the outer value
  static constexpr uint32_t registerExperimental = 0x2; // the experimental-function note
  static constexpr uint32_t registerShortNote = 0x4;    // the note's short wording, as a warning

  // A record for token in outer: the name behind its vendor prefix and the prefix id are taken from the token.
  SubValueCheck(StyleObject &outerValue, StyleToken &token);
  // Gives the argument token list back to the checker's pool.
  ~SubValueCheck();
  SubValueCheck(const SubValueCheck &) = delete;
  SubValueCheck &operator=(const SubValueCheck &) = delete;

  // When the function name is name: registers checker with its message ids and runs it (algorithm of the
  // dispatcher), unless the token was already dispatched. A null checker recognises the name and checks nothing.
  bool registerChecker(std::u16string_view name, ValueCheckCallback callback, int32_t invalidId, int32_t noArgumentsId,
                       uint32_t flags);
  // When the function name is name: the text checks of that colour function over the argument text.
  bool checkColorFunction(std::u16string_view name);
  // Runs the registered checker over the arguments and reports an invalid function value.
  void runChecker();
  // runChecker's check itself (under the nesting bound and the quiet verdicts).
  void runRegisteredChecker(StyleChecker &styleChecker);
  // True when the arguments have a token; otherwise the no-arguments error.
  bool requireArguments();
  // Whether the function name (behind the prefix) is name followed directly by '('.
  bool nameIs(std::u16string_view name) const;

  StyleObject arguments;
  StyleObject *outer = nullptr;
  StyleToken *functionToken = nullptr;
  std::u16string_view functionName; // behind the vendor prefix; empty (null data): nothing to check
  uint8_t functionPrefixId = 0;
  const char16_t *contextName = nullptr;
  ValueCheckCallback checker = nullptr;
  int32_t invalidMessageId = -1;
  int32_t noArgumentsMessageId = -1;
  uint8_t checkFlags = 0;
  bool recognised = false;                // a name of the table matched (also for a token dispatched before)
  std::unique_ptr<StyleSource> ownSource; // the function's text when its token lies in no source
  StyleChecker *tokenPool = nullptr;      // the checker whose pooled token list the arguments use
};

// The experimental-function note for the function of arguments (options 4: the short wording, as a warning).
void addExperimentalFunctionNote(ValEngine &engine, StyleObject &arguments, const StyleToken &token, int32_t messageId,
                                 uint32_t options);
// The token pass after a value check: a function token no production checked is dispatched (unknown names
// reported); a token whose value type is not the type the grammar expected gets the type note.
void checkRemainingFunctionToken(StyleObject &value, StyleToken &token);
void addValueTypeMismatchNote(StyleObject &value, StyleToken &token);
// Elements of the function argument lists: "auto" or a <length>; "auto", a <length> or a <percentage>; a
// palette-mix() item (a palette and an optional percentage 0 to 100, in either order); a linear() stop.
bool matchLengthOrAuto(StyleObject &object);
bool matchLengthPercentageOrAuto(StyleObject &object);
bool matchPaletteMixItem(StyleObject &object);
bool matchLinearStop(StyleObject &object);
// The values of the @page descriptors bleed (auto or a <length>), marks (none, crop, cross, or both) and
// page-orientation, and the <calc-sum> element of the math functions' argument lists.
bool matchBleedValue(StyleObject &object);
bool matchMarksValue(StyleObject &object);
bool matchPageOrientationValue(StyleObject &object);
bool matchCalcSumItem(StyleObject &object);
