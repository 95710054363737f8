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
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/location.h"
#include "base/str_store_ex.h"
#include "engine/core/numbered_messages.h"
#include "engine/css/css_counters.h"
#include "engine/css/css_value_phase.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"

enum class CssMessage : uint16_t;
class CssRunContext;
class StyleChecker;
class VarStore;
class StyleDeclarationBlock;
class StyleDeclaration;
class ValEngine;
struct SubValueCheck;
class StyleObject;
struct StyleValueRange;

// The form of every value checker and grammar production: it walks the value's tokens from the cursor and answers
// whether it accepted them (see the file comment).
using ValueCheckCallback = bool (*)(StyleObject &);

// A value checker handed to the check runner: a plain callback, or a callable (a lambda) with the data it reads, which
// it refers to, so it lives only as long as the call it is handed to.
class ValueCheckRef {
public:
  ValueCheckRef(ValueCheckCallback check) : plain(check) {}
  template <class F>
    requires(!std::is_convertible_v<const F &, ValueCheckCallback>)
  ValueCheckRef(const F &check)
      : bound(&check), call([](const void *f, StyleObject &object) { return (*static_cast<const F *>(f))(object); }) {}
  bool operator()(StyleObject &object) const { return plain ? plain(object) : call(bound, object); }

private:
  ValueCheckCallback plain = nullptr;
  const void *bound = nullptr;
  bool (*call)(const void *, StyleObject &) = nullptr;
};

// Whether a block kind is the @page rule (29) or one of its page-margin boxes (31 to 46).
inline bool isPageContextKind(uint8_t kind) { return kind == 29 || (kind >= 31 && kind <= 46); }

class StyleObject : public StyleObjectView {
public:
  // Bits of stateFlags.
  static constexpr uint32_t Accepted = 0x2;
  static constexpr uint32_t SvgAttribute = 0x8;
  // The colour test looked for server code in the value (setValue forgets it), and whether it found some.
  static constexpr uint32_t ServerCodeTested = 0x80;
  static constexpr uint32_t ServerCodeFound = 0x100;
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
  // A name token from the units first .. last - 1 of a source, escapes decoded, with the vendor prefix id and the
  // CssPropertyId of the name (0 when unknown) it gives.
  static void readName(StyleToken &token, const StyleSource &source, uint32_t first, uint32_t last, uint8_t &prefix,
                       int32_t &property);
  // The value object of a declaration the sheet parser read: its name, value, property id, flags, context and rule.
  void loadDeclaration(const StyleDeclaration &declaration);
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
  // The value text position (textPosition, with the fields): where checkers of raw text start.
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
  bool usesSubstitution(bool *computedNow = nullptr);

  // --- context ---
  // The state the value checkers keep in the run, and the settings, counters and message sink of the run (both the
  // checker's); null without an engine. Found at the first need and kept (an object's engine is set once, before its
  // first check).
  CssValuePhase *valuePhase() const { return phase_ || !engine ? phase_ : findValuePhase(); }
  CssRunContext *runContext() const { return valuePhase(); }
  // The run's CSS checker (null without an engine).
  StyleChecker *getStyleChecker() const;
  std::u16string_view getLowerName();
  void contextAtRuleName(StrStore &out, uint32_t flags) const;
  int64_t addPendingError(int32_t messageNumber, const StrStoreEx *text, int32_t detail, uint32_t flags);
  void removeExpectedNumberError();
  // The pending errors (null when none was ever added), and their number; truncatePendingErrors drops those after
  // the first count.
  const std::vector<PendingError> *pendingErrorList() const { return notes_ ? &notes_->pendingErrors : nullptr; }
  size_t pendingErrorCount() const { return notes_ ? notes_->pendingErrors.size() : 0; }
  void truncatePendingErrors(size_t count);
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
  // A <color>, a url() and an <angle>: the typed test takes none of them; a typed step of the property dispatch
  // tests them by their own productions (matchColor, matchUrlValue, the angle test).
  static constexpr uint32_t typeColor = 0x8;
  static constexpr uint32_t typeUrl = 0x10;
  static constexpr uint32_t typeAngle = 0x20;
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
  // The name and what the rule-level walks of the second pass read with it lie first, together: those walks read
  // little else of the object. In this order the small fields fill three words behind the name: an object is 208
  // bytes.
  StyleToken name;
  int32_t propertyIdField = 0; // the CssPropertyId of the name, 0 when unknown (propertyId())
  uint32_t stateFlags = 0;
  uint32_t contextFlags = 0;
  // The value text position: where checkers of raw text start (an index into the value's source).
  uint32_t textPosition = 0;
  uint8_t contextKind = 0;
  uint8_t contextKindOverride = 0;
  // The kind of the block the declaration is checked in: the override when one is set.
  uint8_t effectiveContextKind() const { return contextKindOverride ? contextKindOverride : contextKind; }
  uint8_t substitutionState = 255;
  uint8_t contextPrefixId = 0;
  uint8_t prefixId = 0;
  // A declaration that a condition queued (it queues none itself).
  bool queuedDeclaration = false;

private:
  bool tokenized_ = false;

public:
  StyleDeclarationBlock *block = nullptr;
  StyleToken value;
  const char16_t *contextNoun = nullptr;
  StyleObject *parent = nullptr;
  ValEngine *engine = nullptr;
  SubValueCheck *subValueCheck = nullptr;
  std::vector<StyleToken> tokens;
  uint64_t cursor = 0;

private:
  // Finds the engine's checker (made at its first need) and keeps its value phase.
  CssValuePhase *findValuePhase() const;
  mutable CssValuePhase *phase_ = nullptr;

  // What a check notes about the value while it runs, made at the first need: one pointer in every object.
  struct CheckNotes {
    std::vector<PendingError> pendingErrors;
    std::vector<int32_t> reportedMessages;
    std::u16string lowerName;
    bool lowerNameMade = false; // lowerName is the name in lower case (made on the first getLowerName)
  };
  CheckNotes &checkNotes();
  std::unique_ptr<CheckNotes> notes_;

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
  // "Expected a valid <position> after 'at'" at the token at the cursor (or at atToken when the list ended).
  void reportExpectedPositionAfterAt(const StyleToken *atToken, int32_t messageId);
  // The deprecation note on SVG fonts (once a run).
  void noteSvgFont(const StyleToken &token);

  // --- media queries, media features, supports and container conditions (css_media_queries.cpp,
  //     css_media_features.cpp, css_conditions.cpp) ---
  bool parseMediaQuery();
  bool parseMediaCondition(bool withoutOr);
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
  // Box alignment (style_alignment_values.cpp): [ first | last ]? baseline (a lone first or last is taken with an
  // error); <content-position>; <self-position>; anchor-center; <overflow-position>? [ <self-position> | left |
  // right ] of justify-items and justify-self.
  static bool matchBaselinePosition(StyleObject &object);
  static bool matchContentPosition(StyleObject &object);
  static bool matchSelfPosition(StyleObject &object);
  static bool matchAnchorCenter(StyleObject &object);
  static bool matchJustifySelfAlignment(StyleObject &object);
  // The keyword, else the error "Expected '<keyword>' here." at the token at the cursor.
  bool expectKeyword(const char16_t *keyword, size_t length);
  // <integer [0,inf]> | auto.
  static bool matchHyphenateLimit(StyleObject &object);
  // <alpha-value> (a number, a percentage or a math function, with the range notes) and one language code of
  // :lang() with its notes (style_small_values.cpp).
  static bool matchAlphaValue(StyleObject &object);
  static bool matchLanguageCode(StyleObject &object);
  // One-line productions: a page size; the size descriptor of @page; a strictly positive viewport length;
  // margin and padding elements; offset-rotate and pointer-events keywords; the xyz colour spaces.
  static bool matchPageSize(StyleObject &object);
  static bool matchPageSizeValue(StyleObject &object);
  static bool matchOffsetRotateKeyword(StyleObject &object);
  static bool matchPointerEventsKeyword(StyleObject &object);
  // <length>{2} [ <length [0,inf]> <length>? ]? of a shadow.
  static bool matchShadowLengths(StyleObject &object);
  // Grammar trees (style_position_values.cpp): a node minCount to maxCount times in a row; one match of it; the
  // keyword of a keyword node.
  bool matchGrammarNode(const struct GrammarNode &node);
  bool matchGrammarNodeOnce(const struct GrammarNode &node);
  bool matchKeywordString(const std::u16string &keyword);
  // <position> and <bg-position>.
  static bool matchPosition(StyleObject &object);
  static bool matchBgPosition(StyleObject &object);
  // Background layers (style_background_values.cpp): one layer of background; scroll | fixed | local; the box
  // keywords of a layer and of background-clip; <bg-position> [ / <bg-size> ]?; <repeat-style>; <bg-size> and
  // its element; the positions of background-position-x and -y.
  static bool matchBackgroundLayer(StyleObject &object);
  static bool matchAttachment(StyleObject &object);
  static bool matchBgClip(StyleObject &object);
  static bool matchBgPositionAndSize(StyleObject &object);
  static bool matchRepeatStyle(StyleObject &object);
  static bool matchBgSize(StyleObject &object);
  static bool matchBgSizeComponent(StyleObject &object);
  static bool matchBackgroundPositionAxis(StyleObject &object);
  // background-clip: the whole value, its text keyword with the notes, the accessibility note (token may be
  // null); the box keyword families; the slice / width / outset tail of border-image and its components.
  static bool matchBackgroundClipValue(StyleObject &object);
  static bool matchBgClipText(StyleObject &object);
  void addBackgroundClipTextNote(const StyleToken *token);
  static bool matchVisualBox(StyleObject &object);
  static bool matchVisualBoxKeyword(StyleObject &object);
  static bool matchCoordBox(StyleObject &object);
  static bool matchFillOrStrokeBox(StyleObject &object);
  // Display values (style_display_values.cpp): the whole value; the list-item form; <display-outside> ||
  // <display-inside>; none | contents; one outside keyword; one keyword of a list (matched: the list's entry).
  static bool matchDisplay(StyleObject &object);
  static bool matchDisplayListItem(StyleObject &object);
  static bool matchDisplayPair(StyleObject &object);
  static bool matchDisplayBox(StyleObject &object);
  static bool matchDisplayOutside(StyleObject &object);
  bool matchKeywordOf(const char16_t *const *keywords, const char16_t **matched);
  void addRubyDisplayNotes(const StyleToken &token);
  // Sizes, float and cursor images (style_sizing_values.cpp).
  static bool matchSizingValue(StyleObject &object);
  static bool matchFloat(StyleObject &object);
  // Accessibility notes (css_accessibility_notes.cpp): a removed outline (on the declaration) and a scaling
  // animation (on the scale function's arguments).
  void addOutlineNoneNote(const StyleToken &token);
  void addScaleAnimationNote();

  // --- the colour, line-style and line-width productions and the productions of the checkers from accelerator to
  //     hyphenate-character ---
  // <color> at the cursor (a colour token; colourOptions as StyleChecker::isStyleColor takes them: the foreground
  // and background slots and the notes), the token taken.
  bool matchColorWith(uint32_t colourOptions);
  // <color>, else (override-colors) a substitution function; a failed colour of a "...color" property marks the
  // token as one where a <color> was expected.
  static bool matchColor(StyleObject &object);
  // One <'dynamic-range-limit'>: standard, no-limit, constrained, or a dynamic-range-limit-mix().
  static bool matchDynamicRangeLimit(StyleObject &object);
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
  // The productions of other families by the names these checkers call them (css_production_names.cpp: each
  // forwards to the production, or is its least form where there is none yet).
  static bool matchSize(StyleObject &object);
  static bool matchBasicShape(StyleObject &object);
  void checkItalicNote(const StyleToken &token);
  void noteCondensedFont(const StyleToken &token);
  void noteViewportUnitFontSize();
  static bool matchGridLine(StyleObject &object, uint64_t *startIndex, uint64_t *endIndex);
  static bool matchSubgridLineNameElement(StyleObject &object);
  static bool matchTrackList(StyleObject &object);
  static bool matchAutoTrackList(StyleObject &object);
  static bool matchExplicitTrackList(StyleObject &object);
  static bool matchTemplateAreasRow(StyleObject &object);
  static bool matchBgLayer(StyleObject &object);
  static bool matchBgImage(StyleObject &object);
  static bool matchBgBox(StyleObject &object);
  static bool matchBackgroundClip(StyleObject &object);
  static bool matchBgPositionAxis(StyleObject &object);

  // --- shadows, paint, anchor positions, masks, shapes, timelines, transitions, shape() commands ---
  // <length> (negative allowed) and <length [0,inf]>.
  static bool matchLengthValue(StyleObject &object);
  static bool matchNonNegativeLengthValue(StyleObject &object);

  // Shadows, paint, boxes and small typed callbacks (css_shadow_paint_values.cpp).
  static bool matchShadow(StyleObject &object);
  static bool matchColorOrImageWithPercentage(StyleObject &object);
  static bool matchSvgPaint(StyleObject &object);
  static bool matchGeometryBox(StyleObject &object);
  static bool matchBasicShapeFunction(StyleObject &object);
  static bool matchFillRule(StyleObject &object);
  static bool matchUrlValue(StyleObject &object);
  static bool matchImageValue(StyleObject &object);

  // Anchor positioning values (css_anchor_values.cpp).
  static bool matchInsetArea(StyleObject &object);
  static bool matchPositionArea(StyleObject &object);
  static bool matchTryTactic(StyleObject &object);
  static bool matchTryFallback(StyleObject &object);
  static bool matchTryOption(StyleObject &object);
  static bool matchTrySize(StyleObject &object);

  // Mask, shape and image values (css_mask_values.cpp). matchImageOrientation sets bit 0 of flags for the angle
  // and flip forms.
  static bool matchMaskLayer(StyleObject &object);
  static bool matchMaskReference(StyleObject &object);
  static bool matchCompositingOperator(StyleObject &object);
  static bool matchMaskingMode(StyleObject &object);
  static bool matchMaskClip(StyleObject &object);
  static bool matchMaskBoxImagePart(StyleObject &object);
  bool matchImageOrientation(uint32_t &flags);
  static bool matchPolygonVertex(StyleObject &object);
  static bool matchSvgPathData(StyleObject &object);

  // Scroll, timeline, view-transition and transition values (css_timeline_values.cpp).
  static bool matchScrollButtonDirection(StyleObject &object);
  static bool matchScrollPadding(StyleObject &object);
  static bool matchSnapAlignment(StyleObject &object);
  static bool matchTimelineName(StyleObject &object);
  static bool matchTimelineAxis(StyleObject &object);
  static bool matchTimelineInsetPart(StyleObject &object);
  static bool matchScrollTimeline(StyleObject &object);
  static bool matchSingleTransition(StyleObject &object);
  static bool matchTransitionProperty(StyleObject &object);
  static bool matchTransitionBehavior(StyleObject &object);
  static bool matchStepPosition(StyleObject &object);

  // The drawing commands of shape() (css_shape_commands.cpp); quiet: the coordinate pair's quiet form.
  static bool matchShapeCommand(StyleObject &object);
  bool matchCommandEndPoint();
  bool matchArcCommandArgs();
  bool matchArcRadii();
  bool matchArcSweep();
  bool matchArcSize();
  bool matchArcRotation();
  bool matchCurveCommandArgs();
  bool matchSmoothCommandArgs();
  bool matchHorizontalLineArgs();
  bool matchVerticalLineArgs();
  bool matchCoordinatePair(bool quiet);
  bool matchRelativeControlPoint(bool quiet);
  bool matchControlPoint();

  // --- animation, text and transform values, colour interpolation, linear gradients, colour stops ---
  // Animation values (css_animation_values.cpp): the elements of the animation lists and of the timing functions.
  static bool matchSingleAnimation(StyleObject &object);
  static bool matchAnimationDirection(StyleObject &object);
  static bool matchAnimationFillMode(StyleObject &object);
  static bool matchAnimationPlayState(StyleObject &object);
  static bool matchIterationCount(StyleObject &object);
  static bool matchEasingFunction(StyleObject &object);
  // <keyframes-name>, with the warning for a string that reads as a keyword; none or a name, with the warning for
  // a name that reads as a keyword.
  bool matchKeyframesName();
  bool matchSingleAnimationName();
  // ease, ease-in, ease-out, ease-in-out, cubic-bezier(); step-start, step-end, steps().
  bool matchCubicBezierEasing();
  bool matchStepsEasing();

  // The colour interpolation method (css_gradient_values.cpp): "in" and a colour space, with a hue method after a
  // polar space; the errors explain a hue method after a rectangular space, a wrong hue keyword, a missing space.
  bool matchColorInterpolationMethod();
  bool matchHueInterpolationMethod();
  bool matchRectangularColorSpace();
  bool matchPolarColorSpace();
  // Colour-stop lists of the linear (and modern radial) and conic gradients; checkColorStopList adds the list
  // errors where the linear list fails.
  bool checkColorStopList();
  bool matchLinearColorStopList();
  bool matchLinearColorStop();
  bool matchLinearStopPositions();
  bool matchLinearColorHint();
  bool matchConicColorStopList();
  bool matchConicColorStop();
  bool matchConicStopPositions();
  // The arguments of linear-gradient() (the registered checker is checkLinearGradientFunction), its direction parts,
  // and the arguments of the -moz- and -webkit- radial gradients.
  static bool checkLinearGradientFunction(StyleObject &object);
  bool checkLinearGradientArgs();
  bool matchLinearDirectionArg();
  bool matchLinearDirection();
  bool matchSideOrCorner();
  bool matchLegacyRadialGradientArgs();

  // Text, touch-action and transform values (css_text_values.cpp).
  static bool matchTextEdge(StyleObject &object);
  static bool matchDecorationSkip(StyleObject &object);
  static bool matchTextOverflowSide(StyleObject &object);
  static bool matchTextShadow(StyleObject &object);
  static bool matchSpacingTrim(StyleObject &object);
  static bool matchQuotePair(StyleObject &object);
  static bool matchRotateAxis(StyleObject &object);
  static bool matchScaleFactor(StyleObject &object);
  static bool matchTransformFunction(StyleObject &object);
  // The experimental-value note (flags 1 "part of this", 2 no count and no limit sentence).
  void addExperimentalValueNote(const StyleToken &token, int32_t messageId, const char16_t *hintKey, uint32_t flags);
  // The touch-action notes (noteFlags 1 pan directions, 2 a value old iOS browsers lack); answers matched, with the
  // text position synced, or the cursor set back to savedCursor.
  bool finishTouchAction(bool matched, uint64_t savedCursor, uint32_t noteFlags);

  // --- font values and technologies, counters, grid values, ratios, declaration values, preludes, conditions, source
  //     sizes ---
  // Anchored queries: not <anchored-in-parens> | <anchored-in-parens> [ and ... ]* | [ or ... ]* |
  // <declaration-feature>; a mixed operator is reported and read as the run's own.
  bool matchAnchoredQuery();
  bool matchAnchoredInParens();
  static bool matchAndAnchoredInParens(StyleObject &object);
  static bool matchOrAnchoredInParens(StyleObject &object);
  // <ident> : value, the value up to a ")" at depth 0, a ';' or the end (flags 1: queue the declaration for its own
  // check; 2: a ';' that ends it is taken).
  bool matchDeclarationFeature(int32_t flags);
  // <any-value>: the tokens up to a closing bracket of a kind not open (left at the cursor) or the end.
  bool scanAnyValue();
  // <declaration-value> from the cursor to the end: brackets balanced, no '!', no ';' at parenthesis depth 0 (flags
  // 1: such a ';' ends the value, left at the cursor). The first fault is reported (even while quiet) and fails.
  bool matchDeclarationValue(int32_t flags);
  // The @import prelude after its URL and the optional layer: supports(), then the media query list; layer() after
  // supports() is reported as misplaced.
  bool matchImportTail();
  void reportMisplacedLayer(StyleToken &token);
  // <layer-name>: identifiers joined by '.', written as one token; a bad part is reported and accepted.
  bool matchLayerName();
  bool checkLayerNamePart(const StyleToken &part);
  // A syntax string of @property: "*", or components separated by '|'.
  bool checkPropertySyntax(const StyleToken *token);
  // One syntax component at position of the token's text (a data type name in angle brackets or an identifier,
  // with an optional '#' or '+'); position moves past it. The type name test starts just after '<'.
  bool matchSyntaxComponent(const StyleToken &token, size_t &position);
  bool matchSyntaxTypeName(const StyleToken &token, size_t &position);
  // The argument of selector(): one complex selector. Everything is consumed (the cursor past the end).
  bool checkSelectorValue();
  // A selector list from the cursor handed to the selector parser (options 2: it ends at the ")" that closes it,
  // left at the cursor; otherwise at the end of the value, the cursor past the end).
  bool checkSelectorListArgument(uint32_t options);
  // Appends the declaration name (source positions nameStart .. nameEnd - 1) : value (valueStart to the end of the
  // token before the cursor) to the checker's declarations, to be checked like any other.
  void queueNestedDeclaration(uint32_t nameStart, uint32_t nameEnd, uint32_t valueStart);
  // Font values: <family-name> (a string or custom identifiers); normal | bold | a number from 1 to 1000 (another
  // number is reported and accepted, except a 0 in the font shorthand); <font-src> (local(), or url() with optional
  // format() and tech()); <urange>.
  static bool matchFamilyName(StyleObject &object);
  static bool matchFontWeightAbsolute(StyleObject &object);
  static bool matchFontSource(StyleObject &object);
  static bool matchUnicodeRange(StyleObject &object);
  // The count-limited note on italic or oblique text at token (accessibility checking on).
  void addItalicAccessibilityNote(const StyleToken &token);
  // The font shorthand (system font, or style, variant, weight, width in any order, then size [/ line-height] and
  // the families, with one error for a missing part) and font-size with their notes.
  static bool matchFontShorthand(StyleObject &object);
  static bool matchFontSize(StyleObject &object);
  bool matchAbsoluteSize();
  bool matchRelativeSize();
  // The note that a "normal" of the font shorthand is ambiguous (componentName: the part it was read as).
  void noteNormalKeywordAmbiguity(const char16_t *componentName, const StyleToken &token);
  // The accessibility notes on font sizes in viewport units (once a value) and on too condensed fonts.
  void noteViewportFontSize();
  void noteTooCondensedFont(const StyleToken &token);
  // One item of a font family list (no tokenizing, no sync: the list matcher does both); a name of several
  // identifiers is joined (after: the token behind it); the quoting, duplicate and generic notes.
  bool matchFontFamilyItem();
  bool matchUnquotedFamilyName(StyleToken &first, StyleToken *&after);
  void noteUnquotedFamilyName(CssCounter counter, const Location &span, std::u16string_view name,
                              const char16_t *description, const char16_t *extra, CssMessage message);
  void noteDuplicateFamilyName(std::u16string_view name, const Location &where);
  bool noteDuplicateGenericFamily(const StyleToken *token);
  static bool matchGenericFamilyKeyword(StyleObject &object);
  static bool matchUiGenericFamily(StyleObject &object);
  // One bounds pair of the @counter-style range: two of <integer> | infinite; a lower bound above the upper one is
  // reported and accepted (refused while quiet).
  static bool matchCounterRangePair(StyleObject &object);
  // content after its keywords: [ <image> | <content-item>+ ] [ / <alt-item>+ ]?; a bad alternative text is reported
  // at '/' and the value still accepted. matchStringOrAttr options: 1 attr() too, 2 report a missing string.
  bool matchContentValue();
  bool matchContentItem();
  bool matchStringOrAttr(uint32_t options);
  bool matchTargetFunction();
  bool matchCounterFunction();
  bool matchAltTextItem();
  // The source size list of the sizes, imagesizes and heights attributes: [ auto , ]? [ <media-condition>
  // <source-size-value> # , ]? <source-size-value> | auto; auto outside a lazy img (or a source) is reported.
  bool matchSourceSizeList();
  bool matchSourceSize();
  bool matchSourceSizeValue();
  bool reportAutoNotValid(const StyleToken *token);
  bool reportMissingFallback();
  // The keyword groups of the font-variant properties (one keyword each) and their combinations (each group at
  // most once, in any order, at least one).
  static bool matchCommonLigatures(StyleObject &object);
  static bool matchDiscretionaryLigatures(StyleObject &object);
  static bool matchHistoricalLigatures(StyleObject &object);
  static bool matchContextualAlternates(StyleObject &object);
  static bool matchNumericFigures(StyleObject &object);
  static bool matchNumericSpacing(StyleObject &object);
  static bool matchNumericFractions(StyleObject &object);
  static bool matchEastAsianVariant(StyleObject &object);
  static bool matchEastAsianWidth(StyleObject &object);
  static bool matchFontVariantCaps(StyleObject &object);
  static bool matchFontVariantLigatures(StyleObject &object);
  static bool matchFontVariantNumeric(StyleObject &object);
  static bool matchFontVariantEastAsian(StyleObject &object);
  static bool matchFontVariantAlternates(StyleObject &object);
  // font-variant (the property and the @font-face descriptor): normal, none, or the ligature, numeric, east-asian,
  // alternates and caps groups, sub or super and one emoji keyword, each at most once, in any order, at least one.
  // An emoji keyword gets the emoji accessibility note and the note of its limited support.
  static bool checkFontVariant(StyleObject &object);
  // The font technology keywords: the feature and colour font groups, and any of them or the further words.
  static bool matchFeatureTechnology(StyleObject &object);
  static bool matchColorFontTechnology(StyleObject &object);
  static bool matchFontTechnology(StyleObject &object);
  // One argument of tech() and font-tech(): a technology, or anything else reported (an error in @font-face, a
  // warning in @supports) and taken.
  static bool matchFontTech(StyleObject &object);
  // The count-limited support notes of font-format() and font-tech() in @supports (page: the support site's page)
  // and of the trigonometric functions (the legacy option on).
  void noteSupportsFontFunctions(const char16_t *page);
  void noteTrigFunction();
  // One option of image-set(): an image or URL string, then a resolution (unique within the image-set(): the
  // value phase's imageSetResolutions) and a type() in either order; a string is recorded as a link.
  static bool matchImageSetOption(StyleObject &object);
  // Grid values. testFunctionInContext: the function token checked quietly in the context (the dispatcher's context
  // name); whether its arguments were accepted (the cursor then moves back one token). matchGridLine: auto |
  // <custom-ident> | <integer> && <custom-ident>? | span && [ <integer> || <custom-ident> ], with the errors of a
  // non-positive span and a zero line (accepted); outStart and outEnd (may be null) receive its token range.
  bool testFunctionInContext(StyleToken &token, const char16_t *contextName);
  bool matchGridLine(uint64_t *outStart, uint64_t *outEnd);
  bool matchLineNames();
  static bool matchTrackSize(StyleObject &object);
  static bool matchFixedSize(StyleObject &object);
  bool matchFixedRepeat();
  bool matchAutoRepeat();
  bool matchFixedTrackElement();
  bool matchAutoTrackList();
  bool matchTrackListElement();
  bool matchTrackList();
  bool matchExplicitTrackElement();
  bool matchExplicitTrackList();
  bool matchTemplateAreaRow();
  // After subgrid: <line-names> | a repeat() checked in the subgrid context.
  bool matchSubgridLineNameElement();
  // normal | <feature-tag-value>#; normal | [<opentype-tag> <number>]#; and their items.
  static bool matchFontFeatureSettings(StyleObject &object);
  static bool matchFeatureTagValue(StyleObject &object);
  static bool matchFontVariationSettings(StyleObject &object);
  static bool matchVariationAxisValue(StyleObject &object);

  // --- function argument productions of the function checkers ---
};
