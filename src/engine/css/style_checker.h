#pragma once
// StyleChecker: the CSS checker of one validation run. It is the run state of the css area, owned by the engine's
// area slot (ValEngine::styleChecker, made at its first need by styleCheckerOf) and passed to every function of the
// area: the declarations read by the first pass (stylesarray), the rule objects, the per-document counters, and the
// scratch the checks reuse.
//
// The members are grouped by what they do; each group's functions are in the source files named in its heading.
// Texts are read through StyleText (indexes into a StyleSource), never copied per level.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <unordered_map>
#include <vector>

#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/document_checkers.h"
#include "engine/css/style_object.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"

class InterpreterW;
class StyleDeclarationBlock;
class StyleSelectorComplex;
struct SubValueCheck;
class ValEngine;
struct StyleParseArgs;

class StyleChecker {
public:
  explicit StyleChecker(ValEngine &runEngine);
  ~StyleChecker();
  StyleChecker(const StyleChecker &) = delete;
  StyleChecker &operator=(const StyleChecker &) = delete;

  ValEngine &engine;

  // --- messages, counters and options (style_checker.cpp) ----------------------------------------------------------
  // Every message of the area goes through addMessage (the interpreter's message sink; flags as the request flags
  // word: 3 as a rule). messageId gives msgid while global flag word 26000 has bit 0x2000, else -1.
  int32_t addMessage(uint32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
                     const Location &where);
  int32_t messageId(int32_t msgid) const;
  // Adds 1 to the run's display-limit counter of that name and answers the new value.
  int64_t incrementCounter(std::u16string_view counterName);
  // Whether the document's message store has reached its warning or error limit (every loop of the area ends then).
  bool limitsReached() const;
  // A settings flag of the run (QNBGetFlag on the run's settings handle).
  bool settingsFlag(int32_t id, uint32_t mask) const;
  InterpreterW &interpreter() const;

  // --- lexer and text readers (style_lexer.cpp, style_strings.cpp, style_comments.cpp, style_value_text.cpp) -----
  // The next token of text from its read position (flags: the lexer's mode bits); kind, when given, receives 0, 2
  // (a string in apostrophes) or 6 (a string in quotation marks). True when a token was read; the read position then
  // stands after it.
  bool getNextToken(StyleToken &token, StyleText &text, int32_t *kind, uint32_t flags);
  // Skips white space and one comment (or ignore region) at the read position; true when it skipped a comment.
  bool skipComments(StyleText &text, uint32_t flags);
  // Reads the quoted string at the read position into out (the units inside the marks); true when it was closed.
  bool c_str(StyleText &text, StyleToken *out, uint32_t flags);
  // c_str with its status out (0 read; +2 empty; +4 it ends the text; 1 not closed). Mode 0x1: a cursor that is not
  // on a quotation mark (after white space) answers false (else it throws "StyleChecker::c_str(): 2010010700");
  // 0x4 quiet.
  bool c_str(StyleToken *out, StyleText &text, uint32_t *status, uint32_t mode);
  // Reads one /* ... */ comment at the read position, after white space, into comment (when given); unclosed
  // receives 1 for a comment that runs to the end. Flags: 0x2 step over white space after it; 0x4 quiet (the "//"
  // message stays with 0x8); 0x10 move over leading white space even when no comment follows.
  bool scanComment(StyleToken *comment, StyleText &text, int32_t *unclosed, uint32_t flags);
  // skipComments with its comment out and unclosed out (flags as scanComment's).
  bool skipComments(StyleToken *comment, StyleText &text, int32_t *unclosed, uint32_t flags);
  // At a backslash met by the lexer: steps over a valid escape; else reports it once per place (mode 0x4 quiet)
  // and steps over the backslash. position is an index of the source.
  void checkBadEscape(StyleText &text, uint32_t &position, uint32_t mode);
  // Reads a number with its sign, fraction and exponent at the read position (after comments and white space);
  // numberText receives its units, value its value, flags the scanned-number flags. Options 0x1: look for text
  // after the number; 0x8: the too-many-digits notes.
  bool scanNumber(StyleToken *numberText, double *value, StyleText &text, uint64_t *flags, uint32_t options);
  // The url() notes of the value text check (messageFlags: the request flags word of their messages, 3 or 1).
  // The first unit of an unquoted URL that must be escaped (space, quotation mark, apostrophe, parenthesis).
  void checkUnquotedUrlChars(const StyleToken &url, const StyleToken &argument, uint32_t messageFlags);
  // Curly quotation marks, an unquoted data: URI, an empty URL (at valueWhere) and any other unquoted URL.
  void checkUnquotedUrl(const Location &valueWhere, const StyleToken &url, uint32_t messageFlags);
  // A data: URI that the data URL check refuses.
  void checkDataUri(const StyleToken &url, uint32_t messageFlags);
  // Takes back the count of a note that the message sink set aside.
  void giveBackCount(std::u16string_view counterName);
  // Looks at the text after the checked part (from the read position with flag 0x1, else from start; to end, the last
  // unit to look at, or the end of the text) over white space, comments and ignore regions and reports what is left
  // as extra text. Answers 0 nothing left, 1 no start, 2 an empty range, 3 extra text, 4 the rest begins with var(,
  // 7 with a custom function call; with flag 0x2 the boolean form (1 for extra text). Flags: 0x4 number 390 (else
  // 383), 0x8 step over white space first, 0x20 the "where parsing stopped" message, 0x40 no var() excuse, 0x80 no
  // message, 0x100 (with 0x4) the text is called extra text.
  int32_t checkNoExtraText(StyleObject *object, StyleText &text, const uint32_t *start, const uint32_t *end,
                           uint32_t flags);
  // The text-only form: whether extra text was found (flags plus 0xF, no object).
  bool hasExtraText(StyleText &text, uint32_t flags) {
    return checkNoExtraText(nullptr, text, nullptr, nullptr, flags | 0xF) != 0;
  }
  // Adds "Is the previous declaration missing the ending semicolon? ..." to message (before it with prepend) when
  // found, cut at its first ':', is a known property name other than bottom, left, right, top, all and stroke.
  bool appendMissingSemicolonHint(const StyleObject *object, StrStore &message, std::u16string_view found,
                                  bool prepend);
  // A combinator at the read position: ">", "+", "~" or "||" (after white space and comments, without them), else
  // the white space and comments stepped over (the descendant combinator); the read position behind it.
  bool scanCombinator(StyleToken &token, StyleText &text);
  // Steps over a ',' at the read position and reports further commas right after it and a trailing comma.
  bool expectComma(StyleText &text);
  // Reads the next token (lexer mode and flags); true when its text is word ignoring case, else the read position
  // goes back.
  bool expectTokenText(StyleToken &token, StyleText &text, std::u16string_view word, uint32_t mode, uint32_t flags);
  // The length hint of an invalid value written with white space between its number and its unit, or a unit alone:
  // appended to message; whether it was.
  bool appendMissingNumberHint(StrStore &message, std::u16string_view valueText);

  // --- sheet parser: entry, blocks, declarations, selectors (style_sheet.cpp, style_declarations.cpp,
  //     style_selectors.cpp) ---------------------------------------------------------------------------------------
  // The engine's current document as a style sheet (both passes).
  void checkStyleSheet();
  // The content of a style element, as a sheet (first pass only; the second runs once after the markup). The text
  // is kept while its declarations wait.
  void parseStyleElement(const StrStoreEx &text, uint32_t inheritedFlags);
  // The value of a style attribute as a declaration list (parseFlags: StyleParseArgs bits, 0x40000 among them) in
  // a rule object of its own; answers the source it was read from.
  const StyleSource *parseInlineStyle(const StrStoreEx &declarations, uint32_t parseFlags);
  // The second pass over everything the first pass collected, once per document.
  void checkCollectedDeclarations();
  // Whether the style attribute read from source declares the property name (ignoring case).
  bool inlineStyleHasProperty(const StyleSource *source, std::u16string_view name) const;
  // Parses the record's text from its cursor by its kind, flags and braces; the read position ends after what it
  // consumed.
  void parseStyles(StyleParseArgs &a);
  // A rule object for a style attribute (request flags 1).
  StyleDeclarationBlock *createAttributeRule(uint32_t requestFlags);
  // A rule object with its selector list parsed (selectorText null: none), appended to the rule list.
  StyleDeclarationBlock *addSelectorList(StyleParseArgs *a, StyleDeclarationBlock *outerContext,
                                         const StyleText *selectorText, uint32_t requestFlags);
  void parseSelectorList(StyleDeclarationBlock &list);
  // One item of a declaration list at the record's cursor (a declaration, a nested rule or a nested at-rule).
  void parseDeclaration(StyleParseArgs &a, bool &done);
  void reportInvalidNestedAtRule(StyleParseArgs &a, uint8_t validKind);
  // Seams of the checks that come later: the at-rule at the record's cursor (skipped without a message: the
  // cursor moves behind its ';' or its block), and the second pass.
  void checkAtRule(StyleParseArgs &a, bool insideStyleRule);
  void checkDeclarationBlock();
  // Skips white space, comments and ignore regions from index (skipComments with flags 0x12 until it skips none).
  uint32_t skipSpaceAndComments(const StyleText &text, uint32_t index);
  // The internal-error message of a caught failure: prefix + what + the support sentence.
  void addInternalError(int32_t msgid, std::u16string_view prefix, const char *what);
  // Whether the engine's strict flag (standards-compliant CSS) is set.
  bool strictCss() const;
  // Adds one to a document counter of the run's result (0 without one).
  void incrementDocumentCounter(int64_t index);

  // The sheet parser's state of the run.
  uint32_t sheetStartStyleCount = 0;
  uint32_t atRulesSinceSheetStart = 0;
  uint32_t layerRulesSinceSheetStart = 0;
  uint32_t charsetRulesSinceSheetStart = 0;
  uint32_t importRulesSinceSheetStart = 0;
  uint32_t styleRuleCount = 0;
  bool depthReported = false;        // the nesting-depth message was given
  bool collectedChecked = false;     // checkCollectedDeclarations ran
  uint64_t parseDepth = 0;           // parseStyles calls open now
  std::vector<std::unique_ptr<StrStoreEx>> heldTexts; // copies of style element and attribute texts
  std::vector<std::pair<const StyleSource *, StyleDeclarationBlock *>> inlineRules; // attribute source -> rule

  // --- value checks (style_object.cpp, style_value_*.cpp) ----------------------------------------------------------
  // Options of the run read once, at their first use (settings group 1001 bit 512: extra information).
  bool extraInformation();
  // The value checker of a property, or null when it has none yet (the per-property dispatch stands here).
  ValueCheckCallback propertyValueChecker(int32_t propertyId) const;
  // The message location of a token of a value (the rule of StyleObject::messageLocationOf).
  Location getTokenMessageLocation(const StyleObject *object, const StyleToken &token) const;
  // The typed tests of one token (options bit 0: record the value error in object and mark it accepted). The number
  // test reads the whole token; the percentage test too; the length test from textStart (an index of the token's
  // text; a null token means the object's value). flags receives the scanned-number flags word.
  bool isStyleNumber(StyleObject *object, StyleToken &token, double *value, uint32_t *flags, uint32_t options);
  bool isStylePercentage(StyleObject *object, StyleToken &token, double *value, uint64_t *flags, uint32_t options);
  bool isStyleLength(StyleObject *object, StyleToken *token, uint32_t textStart, uint64_t *flags, uint32_t options);
  // The answers of the core's style-sheet checker for values: an attribute value tested as a <length> (context flag
  // 4: SVG length), a <percentage> or a url() value, one value and nothing after it (the other tests answer true
  // until they are built); and whether a name is a known property (flag 2: the excluded names too).
  bool checkCssValue(StyleSheetChecker::ValueTest test, std::u16string_view property, const StrStoreEx &value,
                     uint32_t contextFlags);
  bool isCssPropertyName(std::u16string_view name, uint32_t flags) const;
  int8_t extraInformationOption = -1; // -1 not read yet

  // --- the run state -----------------------------------------------------------------------------------------------
  // Every declaration of the document in source order (the first pass appends, the second pass checks them once).
  std::vector<std::unique_ptr<StyleObject>> stylesarray;
  // The rule objects in creation order.
  std::vector<std::unique_ptr<StyleDeclarationBlock>> rules;
  // The sources of the texts under check this run (a style element's or attribute's text lives while its
  // declarations wait for the second pass).
  std::vector<std::unique_ptr<StyleSource>> sources;

  // --- at-rules: the dispatcher, the statement and descriptor-block at-rules, the rule-level descriptor checks
  //     (css_at_rules.cpp, css_statement_at_rules.cpp, css_descriptor_at_rules.cpp, css_rule_descriptors.cpp) ------
  // Each checker takes the at-rule's record (its styles is the enclosing text, its read position the cursor: after
  // the name on entry, after the rule on return).
  void checkAmpAtRule(const StyleToken &name);
  void checkBlockAtRule(StyleParseArgs &a, uint8_t kind);
  void skipAtRule(StyleParseArgs &a);
  void checkAtRulePlacement(StyleParseArgs &a, uint8_t kind);
  // The prelude up to the '{' (or the end) as the record's prelude object (made once); the cursor on the '{'.
  StyleObject *readAtRulePrelude(StyleParseArgs &a);
  // The location of the record's '@' over the name token (unknown without one).
  Location atRuleNameLocation(const StyleParseArgs &a) const;
  void checkCharsetRule(StyleParseArgs &a);
  void checkImportRule(StyleParseArgs &a);
  void checkNamespaceRule(StyleParseArgs &a);
  void checkLayerRule(StyleParseArgs &a);
  void checkCustomMediaRule(StyleParseArgs &a);
  void checkPhoneticAlphabetRule(StyleParseArgs &a);
  // The conditional group at-rules: their blocks are parsed with their kind, their preludes wait for the condition
  // checks (stepped over up to the '{', ';' or '}').
  void checkConditionalGroupRule(StyleParseArgs &a, uint8_t kind);
  void checkFontFaceRule(StyleParseArgs &a);
  void checkFontFeatureValuesRule(StyleParseArgs &a);
  void checkFontPaletteValuesRule(StyleParseArgs &a);
  void checkCounterStyleRule(StyleParseArgs &a);
  void checkPropertyRule(StyleParseArgs &a);
  void checkFunctionRule(StyleParseArgs &a);
  void checkViewportRule(StyleParseArgs &a);
  void checkColorProfileRule(StyleParseArgs &a);
  void checkKeyframesRule(StyleParseArgs &a);
  void checkPositionTryRule(StyleParseArgs &a);
  void checkScrollTimelineRule(StyleParseArgs &a);
  // The rule-level checks of one rule object: duplicate properties or descriptors, then the descriptors that
  // @font-face, @property and @function must hold.
  void checkDuplicateDeclarations(StyleDeclarationBlock &rule);
  void checkFontFaceDescriptors(StyleDeclarationBlock &rule);
  void checkPropertyRuleDescriptors(StyleDeclarationBlock &rule);
  void checkFunctionRuleDescriptors(StyleDeclarationBlock &rule);
  // A selector "font-face" written without its '@' (a list of one complex selector).
  void checkFontFaceWithoutAt(StyleSelectorComplex &complex);
  // The rule-level checks above over every rule object not yet checked (the second pass calls it once the
  // declarations are checked).
  void checkRuleDescriptors();
  bool isAccessibilityOn() const;
  bool isWcag20On() const;

  // The per-document at-rule counts.
  int32_t namespaceRuleCount = 0;
  int32_t scrollTimelineRuleCount = 0;
  int32_t fontPaletteValuesRuleCount = 0;
  int32_t containerRuleCount = 0;
  int32_t colorProfileRuleCount = 0;
  int32_t counterStyleRuleCount = 0;
  int32_t documentRuleCount = 0;
  int32_t fontFaceRuleCount = 0;
  int32_t fontFeatureValuesRuleCount = 0;
  int32_t keyframesRuleCount = 0;
  int32_t mediaRuleCount = 0;
  int32_t pageRuleCount = 0;
  int32_t phoneticAlphabetRuleCount = 0;
  int32_t propertyRuleCount = 0;
  int32_t supportsRuleCount = 0;
  int32_t viewportRuleCount = 0;
  int32_t functionRuleCount = 0;
  int32_t positionTryRuleCount = 0;
  int32_t scopeRuleCount = 0;
  int32_t nestedStartingStyleCount = 0;
  int32_t startingStyleRuleCount = 0;
  int32_t viewTransitionRuleCount = 0;
  int32_t customMediaRuleCount = 0;
  int32_t layerRuleCount = 0;
  int32_t charsetRuleCount = 0;
  int32_t importRuleCount = 0;
  // The counter-style names the sheets define (list-style-type values may name them).
  std::vector<std::u16string> counterStyleNames;
  // The namespace prefixes the @namespace rules declare.
  std::vector<std::u16string> namespacePrefixes;
  // The family names of the @font-feature-values rules.
  std::vector<std::u16string> featureValueFamilies;
  size_t rulesDescriptorChecked = 0; // rule objects done by checkRuleDescriptors
  // Names hashed and compared ignoring ASCII case (css_rule_descriptors.cpp), as views of their tokens.
  struct NameNoCase {
    size_t operator()(std::u16string_view name) const;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
  };
  using NameSet = std::unordered_set<std::u16string_view, NameNoCase, NameNoCase>;
  NameSet ruleNames;                // the names of the rule under the duplicate check (kept for its buckets)
  NameSet spentDuplicateNames[2];   // names whose duplicate message reached its limit: property, descriptor

  // --- function values: the dispatcher and its runner, the typed tests of angles, times, frequencies, resolutions
  //     and flex, calc() typing (css_functions.cpp, css_function_runner.cpp, css_typed_tests.cpp, css_calc.cpp) ---
  // Recognises the function of check by its name and runs its checker over the arguments (css_functions.h).
  void checkFunctionValue(SubValueCheck &check);
  // The stand-alone check of one function token of object (contextName null: none; checkFlags as SubValueCheck's);
  // whether the name was recognised.
  bool checkFunctionToken(StyleObject &object, StyleToken &token, const char16_t *contextName, uint8_t checkFlags);
  // Every function token of object dispatched (the unknown ones reported) after a value check.
  void checkFunctionTokens(StyleObject &object);

  // The typed tests of the other dimensions (options bit 0: mark object accepted, record the pending error). The
  // angle and flex tests begin at textStart of the token's text (null: false at once; the flex test's null token
  // means the object's value). flags receives the scanned-number flags word (for an accepted math function only,
  // except the flex test). Time: negative bit 0 allows negative times. Resolution: options bit 1 allows zero and
  // negative ones. Flex: options 0x400 makes a null token an error.
  bool isStyleAngle(StyleObject *object, StyleToken &token, const uint32_t *textStart, uint32_t *flags,
                    uint32_t options);
  bool isStyleTime(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options, uint32_t negative);
  bool isStyleFrequency(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options);
  bool isStyleResolution(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options);
  bool isStyleFlex(StyleObject *object, StyleToken *token, const uint32_t *textStart, uint32_t *flags,
                   uint32_t options);

  // Whether token is an image written as a function (a gradient, cross-fade(), element(), image-set(), image(),
  // paint(), an if() standing alone, -webkit-gradient()); the function's own checker runs on the modern forms.
  bool isStyleImageFunction(StyleObject &object, StyleToken &token, uint32_t options);

  // The An+B notation of the :nth-*() arguments (flags bit 0: even and odd refused); checkAnPlusB trims outer white
  // space first.
  bool checkAnPlusB(std::u16string_view text, uint32_t flags);
  bool parseAnPlusB(std::u16string_view text, uint32_t flags);

  // What a quiet check of a function token found, kept while the outermost value under check stays the same.
  struct FunctionVerdictKey {
    const StyleSource *source = nullptr;
    uint32_t start = 0;
    uint32_t length = 0;
    const char16_t *context = nullptr;
    uint32_t flags = 0;
    bool operator==(const FunctionVerdictKey &) const = default;
  };
  struct FunctionVerdictHash {
    size_t operator()(const FunctionVerdictKey &key) const;
  };
  struct FunctionVerdict {
    bool recognised = false;
    bool failed = false;
    int32_t valueType = 0;
  };
  FunctionVerdictKey functionVerdictKey(const StyleObject &outer, const StyleToken &token, const char16_t *contextName);
  const FunctionVerdict *findFunctionVerdict(const FunctionVerdictKey &key) const;
  void rememberFunctionVerdict(const FunctionVerdictKey &key, const FunctionVerdict &verdict);

  // One level of nested functions or groups entered (false when styleNestingLimit levels are open: the level is
  // then not entered, and the first time in a run that is not quiet the nesting message is given at at); every
  // true answer is paired with one leaveNesting.
  bool enterNesting(const StyleToken &at, bool quiet);
  void leaveNesting() { --functionDepth; }
  // Token lists of function arguments, one per open level, kept with their room from check to check.
  std::vector<std::vector<StyleToken>> argumentTokenLists;
  size_t argumentTokenListsInUse = 0;
  uint32_t functionDepth = 0;          // function checks open now
  bool functionDepthReported = false;  // the nesting message was given this run
  std::unordered_map<FunctionVerdictKey, FunctionVerdict, FunctionVerdictHash> functionVerdicts;
  const StyleObject *verdictOwner = nullptr; // the outermost value the verdicts belong to
  const StyleSource *verdictOwnerSource = nullptr;
  uint32_t verdictOwnerStart = 0;

  // --- media queries, media features and their values, the conditional group at-rules, supports and container
  //     conditions (css_media_queries.cpp, css_media_features.cpp, css_conditions.cpp) ------------------------------
  // A media query list (a @media prelude, an @import media list, a media attribute): true when it is valid.
  bool checkMediaQueryList(const StyleToken &value);
  // The @media (kind 26) and @container (kind 6) rules, @supports, @scope, @starting-style and @document: each reads
  // and checks its prelude, then parses its block with its kind.
  void checkMediaOrContainerRule(StyleParseArgs &a, uint8_t kind);
  void checkSupportsRule(StyleParseArgs &a);
  void checkScopeRule(StyleParseArgs &a);
  void checkStartingStyleRule(StyleParseArgs &a, bool inDeclarationList);
  void checkDocumentRule(StyleParseArgs &a);
  // One <supports-condition> at the object's cursor.
  bool checkSupportsCondition(StyleObject &object);
  // An @container prelude: an optional container name and a <container-query>.
  bool checkContainerCondition(const StyleToken &prelude);
  // The closest known media feature name to name (empty when none is close, or name begins with '-').
  void suggestMediaFeatureName(StrStore &out, std::u16string_view name);
  // The nesting bound of conditions: whether one more level may be opened (the message once a run otherwise).
  bool enterCondition(const StyleToken *at);
  uint32_t conditionDepth = 0;
  bool conditionDepthReported = false;
  std::vector<std::u16string> mediaFeatureCandidates; // made on the first suggestion
};

// The run's CSS checker, made at its first need.
StyleChecker &styleCheckerOf(ValEngine &engine);
