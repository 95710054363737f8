#pragma once
// StyleObject: one value while the CSS checker examines it (a declaration's value with its property name, a
// descriptor, a media or container feature, an attribute value checked with a CSS grammar, a function's argument
// list, a pseudo-class argument, an at-rule prelude): the name and the value as tokens (ranges of their source), the
// value's tokens with a cursor, the property id, the context and the state flags.
//
// Every value checker walks the tokens from the cursor: it takes a token at the cursor, leaves the cursor behind what
// it accepted and answers true, or puts the cursor back and answers false; while contextFlags has Quiet it adds no
// message. The tokens are made on the first walk (tokenize) and kept until the value is dropped.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/location.h"
#include "base/str_store_ex.h"
#include "engine/core/numbered_messages.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"

class InterpreterW;
class StyleChecker;
class VarStore;
class StyleDeclarationBlock;
class ValEngine;
struct SubValueCheck;
class StyleObject;
struct StyleValueRange;

// The form of every value checker and grammar production: it walks the value's tokens from the cursor and answers
// whether it accepted them (see the file comment).
using ValueCheckCallback = bool (*)(StyleObject &);

class StyleObject : public StyleObjectView {
public:
  // Bits of stateFlags.
  static constexpr uint32_t Accepted = 0x2;
  static constexpr uint32_t SvgAttribute = 0x8;
  static constexpr uint32_t HackPrefixedName = 0x800;
  static constexpr uint32_t PrefixedImageSeen = 0x1000;
  static constexpr uint32_t AbsoluteUnitSeen = 0x2000;
  static constexpr uint32_t NotCheckable = 0x20000;
  static constexpr uint32_t ExpressionSeen = 0x40000;
  static constexpr uint32_t GradientSeen = 0x100000;
  static constexpr uint32_t NoneTransitionSeen = 0x200000;
  static constexpr uint32_t AttributeValue = 0x400000;
  static constexpr uint32_t FunctionArguments = 0x800000;
  static constexpr uint32_t LengthTested = 0x1000000;
  static constexpr uint32_t EmptyAccepted = 0x4000000;
  static constexpr uint32_t SupportsCondition = 0x8000000;
  static constexpr uint32_t MediaQueryList = 0x10000000;
  static constexpr uint32_t PseudoElementArguments = 0x20000000; // with FunctionArguments
  static constexpr uint32_t PseudoClassArguments = 0x40000000;   // with FunctionArguments

  // Bits of contextFlags.
  static constexpr uint32_t Quiet = 0x4;
  static constexpr uint32_t TimeUnitReported = 0x10;
  static constexpr uint32_t ArgumentErrorReported = 0x400;
  static constexpr uint32_t Nested = 0x800;
  static constexpr uint32_t MediaFeature = 0x1000;
  static constexpr uint32_t LayerNameList = 0x2000;
  static constexpr uint32_t TimelineName = 0x4000;
  static constexpr uint32_t QuietFailure = 0x8000;
  static constexpr uint32_t NoInvalidMessage = 0x10000;
  static constexpr uint32_t ContainerCondition = 0x20000;
  static constexpr uint32_t FinalBgLayerSeen = 0x40000;
  static constexpr uint32_t CommentsInTokens = 0x80000;
  static constexpr uint32_t ViewportUnitSeen = 0x200000;
  static constexpr uint32_t UseContextNoun = 0x400000;
  static constexpr uint32_t PlainValue = 0x20000000;
  static constexpr uint32_t KeyframeSelector = 0x40000000;
  static constexpr uint32_t MissingComma = 0x8; // a list ended where a further element followed without its comma

  // A classic value error found by a typed test, printed by the declaration check when the value fails.
  struct PendingError {
    StrStoreEx text;         // the part of the value it is about (a unit), may be empty
    int32_t messageNumber = 0;
    int32_t detail = 0;
  };

  StyleObject() = default;
  explicit StyleObject(ValEngine *runEngine) : engine(runEngine) {}
  StyleObject(const StyleObject &) = delete;
  StyleObject &operator=(const StyleObject &) = delete;
  ~StyleObject() override;

  // --- filling ---
  void setName(std::u16string_view text);
  // The name from the units first .. last - 1 of a source, with their places; escapes decoded.
  void setNameFromRange(const StyleSource &source, uint32_t first, uint32_t last);
  void classifyName();
  // The value: the units first .. last - 1 of a source; sets AttributeValue.
  void setValue(const StyleSource &source, uint32_t first, uint32_t last);
  // A function text (name, '(', arguments, ')'): the name up to the parenthesis and the value inside.
  void splitFunctionText(const StyleToken &functionText, uint32_t afterLeftParen);
  void inheritFlags(const StyleObject &other);
  void markNotCheckable();

  // --- tokens ---
  void tokenize();
  bool tokenized() const { return tokenized_; }
  uint64_t tokenCount() const { return tokens.size(); }
  // The token at the cursor, or null past the end (tokenizes first when needed).
  StyleToken *tokenAtCursor();
  // The value text position: where checkers of raw text start (an index into the value's source).
  uint32_t textPosition = 0;
  void syncTextPosition();
  // The cursor, just past a group's "(", moved past the ")" that closes it (or to the end), and the text position
  // with it: a group taken unchecked.
  void skipToGroupEnd();
  // The walk: the token at the cursor taken (the cursor moves on), the one before the cursor, the last one; null
  // when there is none. Each tokenizes first when needed.
  StyleToken *takeToken();
  StyleToken *tokenBeforeCursor();
  StyleToken *lastToken();
  uint64_t tokenCountOf();
  // The value as a text of its source (the range the lexer reads).
  StyleText valueText() const;
  StyleToken *findToken(std::u16string_view text);
  StyleToken *findTokenInRange(std::u16string_view text, uint64_t from, uint64_t to, uint64_t *index);
  bool tokenRangesEqual(uint64_t start, uint64_t end, uint64_t otherStart, uint64_t otherEnd);
  bool hasFunctionNamed(std::u16string_view functionName);
  bool hasFunctionNamedOneOf(const char16_t *const *names);
  bool hasDashedFunction();
  bool usesSubstitution(bool *computedNow = nullptr);

  // --- context ---
  InterpreterW *getInterpreter() const;
  StyleChecker *getStyleChecker() const;
  std::u16string_view getLowerName();
  void contextAtRuleName(StrStore &out, uint32_t flags) const;
  int64_t addPendingError(int32_t messageNumber, const StrStoreEx *text, int32_t detail, uint32_t flags);
  void removeExpectedNumberError();
  const StrStoreEx *pendingErrorText(uint64_t index) const;
  // The location of a message about the value as a whole.
  Location getOuterMessageLocation() const;
  // The location of a message about a token (its raw form, widened over quotation marks).
  static Location messageLocationOf(const StyleToken &token);
  // The place of a token's first character (length 1), and the place just behind it (length 1).
  static Location tokenStartLocation(const StyleToken &token);
  static Location locationAfter(const StyleToken &token);
  // Whether a token's text lies in a source with places.
  static bool hasPlace(const StyleToken &token);
  // The ids of the messages already given for this value.
  void addReportedMessage(int32_t messageId);
  bool wasReported(int32_t messageId) const;
  // The engine's count of CSS checks running in the SVG attribute context (0 outside them).
  int32_t svgAttributeDepth() const;

  // --- the questions about the rule the value stands in (false without a block) ---
  bool ruleMayMatchElement(std::u16string_view elementName) const;
  bool hasAnyName(const char16_t *const *names) const;
  bool ruleTargetsElement(std::u16string_view elementName) const;
  bool ruleSubjectsAllNamed(const char16_t *const *names) const;
  bool blockUsesPseudoClass(std::u16string_view pseudoClass) const;
  bool isInStyleAttributeBlock() const;
  bool isInMarkedBlock() const;

  // --- value messages (style_value_messages.cpp) ---
  // The sentence of an invalid or missing value ("The value ... of the ... property is invalid."); withReference
  // adds the shorthand note and the other-property suggestions. *result: 1 when the missing-number hint spoke, 3
  // when another property's checker accepts the value, else 0.
  void formatInvalidValueMessage(StrStore &text, bool withReference, const char16_t *valueText, bool misplaced,
                                 int32_t *result);
  // "of the "<name>" " with the shorthand note (withReference) and the kind word.
  void appendContextPhrase(StrStore &text, bool withReference) const;
  // Runs the other property's checker quietly from the first token; when it accepts, appends "Should the property
  // for this value be ... instead?". Cursor and Quiet are restored. The checker's answer.
  bool suggestOtherProperty(StrStore &text, ValueCheckCallback checker, const char16_t *otherName);
  const char16_t *getContextNoun() const;
  const char16_t *getValueKindNoun() const;
  int32_t getMessageKind(bool preferBadValue) const;
  // The reference database's shorthand note for the name ("shorthand ", ...): empty until the database is read.
  const char16_t *getShorthandNote() const;
  // Ends a note with the browser-compatibility pointer (extra information only).
  void appendCompatLink(StrStore &text, const char16_t *supportName) const;
  // "Should this be "<right>" instead of "<wrong>"?" at the first token equal to the wrong word.
  void suggestInsteadOf(const char16_t *wrongWord, const char16_t *rightWord, int32_t messageId);

  // --- expectations and value matching (style_value_matching.cpp) ---
  // Value types of the matchers.
  static constexpr uint32_t typeLength = 0x1;
  static constexpr uint32_t typePercentage = 0x2;
  static constexpr uint32_t typeNumber = 0x4;
  static constexpr uint32_t typeKeywords = 0x100;
  static constexpr uint32_t typeString = 0x200;
  static constexpr uint32_t typeCssWide = 0x1000;
  static constexpr uint32_t typeReportCssWide = 0x8000; // an unquoted CSS-wide keyword here is reported (388)
  static constexpr uint32_t typeInteger = 0x40000;
  static constexpr uint32_t typeZero = 0x100000;
  // Options of the matchers.
  static constexpr uint32_t matchReport = 0x1;
  static constexpr uint32_t matchNoExtraText = 0x400;
  static constexpr uint32_t matchTruthValue = 0x1000;
  static constexpr uint32_t matchBeforeCursor = 0x2000;
  static constexpr uint32_t matchNoMessages = 0x20000000;
  static constexpr uint32_t matchOneCharacter = 0x10000000; // a string must be exactly one character

  // The punctuation a grammar requires at the cursor (report bit 0: say where it is missing).
  bool expectColon(uint32_t report);
  bool expectRightParen(uint32_t report);
  bool expectSemicolon(uint32_t report);
  // flags 1 report, 2 SVG leniency; further commas directly after are reported and taken.
  bool expectComma(uint32_t flags);
  bool requireComma();
  bool acceptComma();
  bool expectSlash();
  bool reportExtraCharacters(char16_t c);
  bool checkNoSpaceBetween(const StyleToken *first, const StyleToken *second);
  void reportRepeatedValue(const char16_t *typeName, const StyleToken *earlier);
  // One token tested by type (the token at the cursor, or before it with matchBeforeCursor).
  bool matchTypedValue(const char16_t *const *keywords, uint32_t types, uint32_t options, StyleValueRange *range);
  bool matchValue(const char16_t *const *keywords, uint32_t types, uint32_t options, StyleValueRange *range);
  bool matchValues(const char16_t *const *keywords, uint32_t types, uint64_t minimum, uint64_t maximum,
                   uint32_t options, StyleValueRange *range);
  bool matchSubstitutionFunction();

  // --- keywords (style_value_keywords.cpp) ---
  bool matchKeyword(const char16_t *keyword, size_t length);
  bool matchKeyword(std::u16string_view keyword);
  bool matchKeywordText(const char16_t *keyword);
  // keywords: a list ended by an empty word.
  bool matchKeywordIn(const char16_t *const *keywords);
  bool matchCustomIdent();
  bool matchCustomIdentNotNone();
  bool matchIdentValue();
  static bool matchBooleanKeyword(StyleObject &object);
  static bool matchContentDistribution(StyleObject &object);
  static bool matchOverflowPosition(StyleObject &object);
  static bool matchAnimationComposition(StyleObject &object);
  static bool matchTimelineRangeName(StyleObject &object);
  static bool matchAxisKeyword(StyleObject &object);
  static bool matchBlendMode(StyleObject &object);
  static bool matchBorderImageRepeatKeyword(StyleObject &object);
  static bool matchNothing(StyleObject &object);
  // One value of fixed types: <length> | <percentage>, <integer>, <string>, <integer> | infinite.
  static bool matchLengthPercentageValue(StyleObject &object);
  static bool matchIntegerValue(StyleObject &object);
  static bool matchStringValue(StyleObject &object);
  static bool matchIntegerOrInfinite(StyleObject &object);

  // --- notes (style_value_notes.cpp) ---
  // The count-limited warning that the token's value has limited support (flags: style_value_notes.h).
  void addSupportNote(const StyleToken &token, int32_t messageId, const char16_t *hintKey,
                      const char16_t *valueSuffix, uint32_t flags);
  // The error that the token's value is non-standard while standards-compliant mode is on (flags 1: "part of").
  void addNonStandardValueNote(const StyleToken &token, int32_t messageId, uint32_t flags);

  // --- StyleObjectView (what the engine's message builders read) ---
  uint32_t describe() const override;
  const char16_t *getDescription() const override;
  const char16_t *getContextKindName() const override;
  int32_t getMessageKind() const override;
  int32_t propertyId() const override { return propertyIdValue(); }
  bool noteMissingSemicolon(StrStore &text, const char16_t *valueText, bool front) const override;
  int32_t propertyIdValue() const { return propertyIdField; }

  // --- the fields ---
  StyleToken name;
  StyleToken value;
  std::unique_ptr<std::vector<PendingError>> pendingErrors;
  std::unique_ptr<std::vector<int32_t>> reportedMessages;
  const char16_t *contextNoun = nullptr;
  StyleObject *parent = nullptr;
  StyleDeclarationBlock *block = nullptr;
  ValEngine *engine = nullptr;
  SubValueCheck *subValueCheck = nullptr;
  std::vector<StyleToken> tokens;
  uint64_t cursor = 0;
  uint8_t contextKind = 0;
  uint8_t contextKindOverride = 0;
  uint8_t substitutionState = 255;
  uint8_t contextPrefixId = 0;
  int32_t propertyIdField = 0; // the CssPropertyId of the name, 0 when unknown (propertyId())
  uint32_t stateFlags = 0;
  uint32_t contextFlags = 0;
  uint8_t prefixId = 0;

private:
  void addParsingError(const char16_t *text, int32_t messageId, const Location &where, int32_t category);
  bool expectPunctuation(char16_t c, uint32_t report, const char16_t *aroundHere, int32_t aroundId,
                         const char16_t *afterHere, int32_t afterId);
  void takeRepeatedPunctuation(char16_t c, const char16_t *text);

  std::u16string lowerName_; // made on the first getLowerName
  bool lowerNameMade_ = false;
  bool tokenized_ = false;

public:
  // --- calc() expressions and their type algebra (css_calc.cpp) ---
  // <calc-sum> at the cursor; type receives the sum's value type (0 unknown).
  bool matchCalcSum(int32_t &type);
  // <calc-product> and one <calc-value> at the cursor; type is in and out.
  bool matchCalcProduct(int32_t &type);
  bool matchCalcValue(int32_t &type);
  // The keywords of <calc-value>: channel keywords, the calc constants, size inside calc-size().
  bool matchCalcKeyword(int32_t &type);
  // The types of a + b or a - b, and of a * b or a / b, with their messages at the operator.
  int32_t calcSumType(int32_t a, const StyleToken &op, int32_t b);
  int32_t calcProductType(int32_t a, const StyleToken &op, int32_t b);
  // The first argument of calc-size(); bit 0x1 of flags when it was a <calc-sum>.
  bool matchCalcSizeBasis(uint8_t &flags);

  // --- function-token productions and dashed identifiers (css_function_tokens.cpp) ---
  // A function token at the cursor named functionName (or one of names, ended by an empty name): taken, its
  // arguments checked by the dispatcher (their errors do not change the answer).
  bool matchFunction(std::u16string_view functionName);
  bool matchFunctionIn(const char16_t *const *names);
  // The error for white space between a known function name (token) and its "(" (flags 1: the "(" is not looked
  // for).
  void noteSpaceBeforeParenthesis(const StyleToken *token, std::u16string_view functionName, uint32_t flags);
  // <dashed-ident> (flags 1: a bare "--" refused), else ident().
  bool matchDashedIdent(uint32_t flags);
  static bool matchDashedIdentValue(StyleObject &object);
  static bool matchStrictDashedIdentValue(StyleObject &object);
  // A custom identifier that is no CSS-wide keyword (flags 1: nor none, and, not, or); no sync, no tokenizing.
  bool matchPlainCustomIdent(uint32_t flags);

  // --- value helpers (css_value_helpers.cpp) ---
  // The number of tokens (tokenized first when needed).
  uint64_t getTokenCount();
  // The token after token in the list (the first one when token is not in it; null past the end); throws when the
  // value is not tokenized.
  StyleToken *getValueToken(const StyleToken *token);

  // --- small function argument productions (css_function_arguments.cpp) ---
  // rect(top, right, bottom, left) with commas, with its deprecation note.
  bool checkRectCommaSyntax();
  // One ray() size word; a palette-mix() palette (a word, a <dashed-ident> or a nested palette-mix()); one or two
  // percentages of a linear() stop; a function token named functionName, its arguments checked (no sync).
  bool matchRaySize();
  bool matchPaletteMixPalette();
  bool matchLinearStopLength();
  bool matchFunctionNamed(std::u16string_view functionName);

  // --- the expected-values message and value suggestions (css_expected_values.cpp) ---
  // The invalid-value message that lists what was expected (keywords: a list ended by an empty text, or null;
  // types: the matcher's value-type bits; options 2: a descriptor, 0x1000000 non-negative, 0x10000000 one
  // character), or the expression() note.
  void reportExpectedValues(const char16_t *const *keywords, uint32_t types, uint32_t options);
  // out becomes the suggestion for a common slip (a string), or stays undefined.
  void suggestValue(VarStore &out);

  // --- boolean expressions and shared function-argument messages (css_boolean.cpp) ---
  // <boolean-expr[ test ]>: not group | group [and group]* | group [or group]*; a group is "(" expression ")" or
  // one test.
  bool matchBooleanExpr(ValueCheckCallback test);
  bool matchBooleanExprGroup(ValueCheckCallback test);
  bool matchAndChain(ValueCheckCallback test);
  bool matchOrChain(ValueCheckCallback test);
  // "Expected a valid <position> after 'at'" at the token at the cursor (or at atToken when the list ended).
  void reportExpectedPositionAfterAt(const StyleToken *atToken, int32_t messageId);
  // The deprecation note on SVG fonts (once a run).
  void noteSvgFont(const StyleToken &token);

  // --- media queries, media features, supports and container conditions (css_media_queries.cpp,
  //     css_media_features.cpp, css_conditions.cpp) ---
  bool parseMediaQuery();
  bool parseMediaCondition(bool withoutOr);
  bool parseMediaConditionWithoutOr() { return parseMediaCondition(true); }
  bool parseMediaInParens();
  bool parseMediaType();
  // The step after "(" of a media or size feature; leaves the cursor on the ")".
  bool parseMediaFeature();
  bool parseMediaFeatureRange();
  bool matchMediaFeatureValue();
  // The name, value and status checks of one feature occurrence (valueStart: an index of the value's source).
  void checkMediaFeatureUse(uint32_t valueStart, const StyleToken &nameToken, int32_t form);
  // <ratio>: a positive number, optionally '/' and a positive number.
  bool matchRatio();
  // <general-enclosed>: a function token, or "(" an identifier and anything up to the matching ")".
  bool matchGeneralEnclosed();
  bool matchSupportsInParens();
  bool matchSupportsDecl();
  bool matchSupportsFunction();
  bool matchContainerQuery();
  bool matchQueryInParens();
  bool matchStyleQuery();
  bool matchStyleInParens();
  // The @scope prelude: an optional "(" scope start ")", then optionally to "(" scope end ")".
  bool matchScopePrelude();
  // Whether this object or one it is nested in checks a container condition.
  bool inContainerCondition() const;

  // --- sheet-model questions, value-level checks, small values, alignment positions, position trees, background
  //     layers, display and sizing values ---
  // (members of this family)

  // --- the colour, line-style and line-width productions and the productions of the checkers from accelerator to
  //     hyphenate-character ---
  // (members of this family)
  // <color> at the cursor (a colour token; colourOptions as StyleChecker::isStyleColor takes them: the foreground
  // and background slots and the notes), the token taken.
  bool matchColorWith(uint32_t colourOptions);
  // <color>, else (override-colors) a substitution function; a failed colour of a "...color" property marks the
  // token as one where a <color> was expected.
  static bool matchColor(StyleObject &object);
  // <line-style>, and <line-width> (thin, medium, thick or a non-negative <length>).
  static bool matchLineStyle(StyleObject &object);
  static bool matchLineWidth(StyleObject &object);
  // One <image> token: a url() or an image function (gradients, image-set() and the others), the token taken.
  static bool matchImageToken(StyleObject &object);
  // One <time> token (a time, or a math function resolving to one), the token taken.
  static bool matchTime(StyleObject &object);
  // The advice on one font family name (text: the name as the grammar joined it) by mode: 1 the name itself (flags
  // 0x1 then mode 4, 0x2 no generic-name test for a quoted name), 3 white space inside the quotes, 4 "ariel".
  void checkFontFamilyName(const StyleToken &nameToken, std::u16string_view text, int mode, uint32_t flags);
  // One <family-name> (a string, or identifiers up to the next comma) with its advice; generic families are recorded
  // in the checker's list.
  static bool matchFontFamily(StyleObject &object);
  // Productions other families bring; until they come these accept their plain keyword forms.
  static bool matchBaselinePosition(StyleObject &object);
  static bool matchContentPosition(StyleObject &object);
  static bool matchSelfPosition(StyleObject &object);
  static bool matchAnchorCenter(StyleObject &object);
  static bool matchSize(StyleObject &object);
  static bool matchDisplay(StyleObject &object);
  static bool matchFloat(StyleObject &object);
  static bool matchShadow(StyleObject &object);
  static bool matchGeometryBox(StyleObject &object);
  static bool matchBasicShape(StyleObject &object);
  static bool matchSvgPaint(StyleObject &object);
  static bool matchFontShorthand(StyleObject &object);
  static bool matchFontSize(StyleObject &object);
  static bool matchContentList(StyleObject &object);
  void checkItalicNote(const StyleToken &token);
  void noteNormalKeywordAmbiguity(const char16_t *propertyText, const StyleToken &token);
  void noteCondensedFont(const StyleToken &token);
  void noteViewportUnitFontSize();
  static bool matchSingleAnimation(StyleObject &object);
  static bool matchEasingFunction(StyleObject &object);
  static bool matchGridLine(StyleObject &object, uint64_t *startIndex, uint64_t *endIndex);
  static bool matchTrackSize(StyleObject &object);
  static bool matchLineNames(StyleObject &object);
  static bool matchTrackList(StyleObject &object);
  static bool matchAutoTrackList(StyleObject &object);
  static bool matchExplicitTrackList(StyleObject &object);
  static bool matchTemplateAreasRow(StyleObject &object);
  static bool matchBgLayer(StyleObject &object);
  static bool matchBgImage(StyleObject &object);
  static bool matchBgBox(StyleObject &object);
  static bool matchBackgroundClip(StyleObject &object);
  static bool matchBgPosition(StyleObject &object);
  static bool matchBgPositionAxis(StyleObject &object);
  static bool matchRepeatStyle(StyleObject &object);
  static bool matchBgSize(StyleObject &object);

  // --- shadows, paint, anchor positions, masks, shapes, timelines, transitions, shape() commands ---
  // (members of this family)

  // --- animation, text and transform values, colour interpolation, linear gradients, colour stops ---
  // (members of this family)

  // --- font values and technologies, counters, grid values, ratios, declaration values, preludes, conditions, source
  //     sizes ---
  // (members of this family)

  // --- function argument productions of the function checkers ---
  // (members of this family)
};
