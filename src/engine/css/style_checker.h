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
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <unordered_map>
#include <vector>

#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/document_checkers.h"
#include "engine/css/css_name_suggestions.h"
#include "engine/css/css_grammar_tree.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_value_phase.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_arena.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_object.h"
#include "engine/css/style_record_list.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_sheet_parser.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"
#include "engine/rules/var_store.h"

enum class CssMessage : uint16_t;
enum class CssSentence : uint16_t;
class InterpreterW;
class StyleDeclaration;
class StyleDeclarationBlock;
class StyleSelectorComplex;
class StyleSelectorSimple;
struct SubValueCheck;
class ValEngine;
struct StyleParseArgs;

// The messages, counters and settings of the run (engine, addMessage, incrementCounter, settingsFlag, ...) are those
// of its base CssRunContext (css_run_context.h); the state the value checkers keep is that of CssValuePhase
// (css_value_phase.h) between the two.
class StyleChecker : public CssValuePhase {
public:
  explicit StyleChecker(ValEngine &runEngine);
  ~StyleChecker();
  StyleChecker(const StyleChecker &) = delete;
  StyleChecker &operator=(const StyleChecker &) = delete;

  // The tokenizer and text readers of the run (StyleLexer, style_lexer.h).
  StyleLexer lexer{*this};

  // Seams of the checks that come later: the at-rule at the record's cursor (skipped without a message: the
  // cursor moves behind its ';' or its block), and the second pass.
  void checkAtRule(StyleParseArgs &a, bool insideStyleRule);
  // The second pass (css_rule_checks.cpp): each declaration, selector list and rule once per document.
  void checkDeclarationBlock();

  // --- value checks (style_object.cpp, style_value_*.cpp) ----------------------------------------------------------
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
  // 4: SVG length), a <percentage>, an <angle>, a url() value, a <color> (context flag 0x20 passed to the colour
  // functions) or an rgb() value (context flags: the value text check's request, 0x8220 for an attribute), one value
  // and nothing after it (the other tests answer true until they are built).
  bool checkCssValue(StyleSheetChecker::ValueTest test, std::u16string_view property, const StrStoreEx &value,
                     uint32_t contextFlags);
  // A text of a program (no places) tested quietly as the value of property in an attribute's context: 1 valid, 0 not.
  int32_t checkPropertyText(std::u16string_view property, std::u16string_view value);
  // Whether a text of a program is a colour of that form, tested quietly: an rgb() value by the value text check in
  // an attribute's colour context, or any <color> as one value token.
  bool acceptsColor(StyleSheetChecker::ColorForm form, std::u16string_view text);

  // --- colours (style_colour_test.cpp, style_colour_args.cpp, style_colour_rgb_hsl.cpp, style_colour_modern.cpp) --
  // Whether token is a <color> (hex, named, transparent, currentcolor, a colour function, a system or vendor colour);
  // options: 0x1 mark Accepted and record a pending error on failure, 0x20 passed to the function text check,
  // 0x100000 / 0x200000 a foreground / background colour, 0x400000 / 0x800000 the transparent / currentcolor notes,
  // 0x1000000 the #RGBA and -moz-use-text-color notes. flags is cleared. On success the token's type is <color>.
  bool isStyleColor(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options);
  // isStyleColor without the wrapping of what it throws.
  bool colourTest(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options);
  // The length of the longest name of list (kind: colourNames the named colours, systemColours the system colours)
  // that begins text ignoring case; a name followed by no ASCII letter wins at once. flags 1: 0 when a deprecated
  // system colour matches longer.
  enum ColourList : uint8_t { colourNames, systemColours, deprecatedSystemColours };
  size_t findColorName(ColourList list, std::u16string_view text, uint32_t flags) const;

  // --- the run state -----------------------------------------------------------------------------------------------
  // The room of the rules' selectors and lists (declared before rules and stylesarray: it outlives them).
  StyleArena modelArena;
  // Every declaration of the document in source order (the first pass appends, the second pass checks them once),
  // each record where it was made until the run ends: the rules' lists point to them.
  StyleRecordList<StyleDeclaration> stylesarray;
  // A new declaration record in stylesarray's next place; stylesarray.append() makes it the list's last.
  StyleDeclaration &makeDeclaration() { return stylesarray.prepare(); }
  // The rule objects in creation order, each where it was made until the run ends.
  StyleRecordList<StyleDeclarationBlock> rules;
  // The sources of the texts under check this run (a style element's or attribute's text lives while its
  // declarations wait for the second pass).
  std::vector<std::unique_ptr<StyleSource>> sources;
  // The sheet parser of the run (StyleSheetParser, style_sheet_parser.h), declared after the model it fills
  // (the selectors its scratch lists hold while a list is parsed live in modelArena's room).
  StyleSheetParser parser{*this};

  // --- value checks: the check runner, list and typed matching, substitution functions, declarations by context,
  //     property names and suggestions, the declaration-block walker and the rule checks (css_check_runner.cpp,
  //     css_list_matcher.cpp, css_typed_matcher.cpp, css_substitution.cpp, css_declarations_check.cpp,
  //     css_property_names_check.cpp, css_name_suggestions.cpp, css_rule_checks.cpp) --------------------------------
  // Applies a value checker to the whole value of object: CSS-wide keywords, quoted keywords, the text left over,
  // substitution functions, the invalid-value message and a guard against a failing checker. Flag 0x4: CSS-wide
  // keywords are not allowed here. The outcome is the object's Accepted bit and the messages.
  void runCheckFunc(StyleObject &object, ValueCheckRef check, int32_t flags);
  // After a failed check: what can be said about single tokens (the resolve-type hints).
  void explainInvalidTokens(StyleObject &object);
  // True when token is a CSS-wide keyword. Flag 0x1: a quoted token counts too; 0x2: no support note.
  bool checkCssWideKeyword(const StyleToken &token, uint32_t flags);
  // The '#' hint of a failed colour value written as bare hexadecimal digits.
  void suggestHashForColor(StyleObject &object);
  // The value of a custom property declaration (a name beginning with "--").
  void checkCustomPropertyDeclaration(DeclarationArgs &args);

  // One declaration by the kind of block it stands in.
  void checkDeclaration(StyleObject &object);
  void checkPageDeclaration(DeclarationArgs &args, int32_t marginBox);
  void reportPendingMessages(DeclarationArgs &args);
  void reportProprietaryValue(DeclarationArgs &args);
  // The per-property dispatch of an ordinary declaration: the vendor-prefix notes, a name without a number refused;
  // a known property's value is accepted until the property checkers come.
  void checkPropertyValue(DeclarationArgs &args);
  // The names the descriptor blocks of at-rules take (@color-profile, @function, @position-try, @view-transition);
  // the descriptors' values are accepted until the descriptor checkers come.
  void checkDescriptorDeclaration(DeclarationArgs &args, uint8_t kind);

  // Property names.
  void checkUnknownProperty(DeclarationArgs &args);
  int32_t buildUnknownPropertyHint(StrStore &hint, DeclarationArgs &args);
  void suggestPropertyName(StrStore &suggestion, StrStore &name, StyleObject *object);
  void checkProprietaryProperty(DeclarationArgs &args);
  void checkUnknownVendorProperty(DeclarationArgs &args);

  // The second pass (checkDeclarationBlock, declared with the sheet parser) and the rule checks. Every loop of the
  // pass ends once the message list has reached its warning or error limit (mustStop).
  bool mustStop() const { return limitsReached(); }
  void checkSelectorListValidity(StyleDeclarationBlock &rule);
  void checkRuleCombinations(StyleDeclarationBlock &rule);
  void reportShorthandAndLonghands(const RuleNameIndex &index, int32_t id, const char16_t *const *longhands,
                                   const char16_t *shorthand, bool singleTokenValues);
  void reportPropertyOrder(const RuleNameIndex &index, int32_t idBefore, int32_t idAfter,
                           const char16_t *const *names, const char16_t *const *exceptions, const char16_t *text);
  // The number of tokens of a declaration's value (read by a value object made for the question).
  uint64_t valueTokenCount(const StyleDeclaration &declaration);

private:
  // The value object of the declaration under check (null between checks; its record is currentDeclaration).
  StyleObject *currentObject = nullptr;
public:
  // Sets state bits of a declaration record, and of its value object when that is the one under check.
  void markDeclaration(StyleDeclaration &declaration, uint32_t bits);
  // How far the second pass has come: declarations checked, rules whose selector lists were walked, rules whose
  // combinations were checked (the pass resumes there when it is reached again).
  size_t declarationsWalked = 0;
private:
  size_t selectorRulesWalked = 0;
  size_t rulesCombined = 0;
  // The index of the rule under the rule checks (reused from rule to rule).
  RuleNameIndex ruleIndex;
  // Whether checkRuleDescriptors has anything to check in the rule at each place of rules, noted while the rule
  // checks have the rule at hand (ruleNeedsDescriptorChecks), so that the descriptor walk reads only those rules
  // again; a rule at a place not yet noted is checked as a whole.
  std::vector<bool> descriptorChecksNeeded;
public:
  bool ruleNeedsDescriptorChecks(const StyleDeclarationBlock &rule) const;

  // --- the per-property dispatch with its step table and the property notes; internal value-type names; value
  //     hints (css_property_dispatch.cpp, css_property_steps.cpp, css_property_notes.cpp, css_status_notes.cpp,
  //     css_internal_properties.cpp, css_value_hints.cpp) ---------------------------------------------------------
  // One step of a property's row (checkerId: the property whose value checker a check step runs), and the routines
  // of their own that rows name.
  void runPropertyStep(DeclarationArgs &args, const css_steps::Step &step, int32_t checkerId);
  void runPropertyRoutine(DeclarationArgs &args, css_steps::Routine routine);
  // The routines rows name that replace the value check, each given the declaration (the notes rows name are in
  // css_notes.h).
  void checkAllProperty(DeclarationArgs &args);
  void checkBackgroundRepeatXY(DeclarationArgs &args);
  void checkSizeProperty(DeclarationArgs &args);
  void checkHeightProperty(DeclarationArgs &args);
  void checkDisplay(DeclarationArgs &args);
  void checkFloat(DeclarationArgs &args);
  void checkFontFeatureSettings(DeclarationArgs &args);
  void checkFontVariationSettings(DeclarationArgs &args);
  void checkMaxHeight(DeclarationArgs &args);
  void checkMaxWidth(DeclarationArgs &args);
  void checkPointerEvents(DeclarationArgs &args);
  // The vendor-prefixed name notes: the proprietary-name checks, then one note per browser family (or the obsolete
  // note of an obsolete WebKit or Konqueror name).
  void checkVendorPrefixedProperty(DeclarationArgs &args);
  // A name without a property number: the four "-brd-" value-type names are checked, other names with a leading
  // '-' stay accepted, anything else is refused.
  void checkInternalProperty(DeclarationArgs &args);
  // The block lacks other forms (prefixMask: vendor prefix bits) of the property.
  void addVendorAlternativesNote(StyleObject &object, uint32_t prefixMask, int32_t msgid, const char16_t *extraText,
                                 uint32_t flags);
  // names: ended by an empty text.
  void addEquivalentNamesNote(StyleObject &object, const char16_t *const *names, int32_t msgid,
                              const char16_t *extraText, uint32_t flags);
  // The hints after a failed value of clear, display, font-style and speak (and the '#' hint of colours).
  void suggestValueFix(StyleObject &object);
  // An attribute value checked as the value of the property named property (an internal "-brd-" name among them)
  // through the dispatch (contextFlags 8: an SVG attribute); whether it was accepted.
  bool checkAttributePropertyValue(std::u16string_view property, const StyleSource &source, uint32_t contextFlags);

  // The forms of each property present in a block, made once per block for the alternatives and equivalents notes.
  struct BlockForm {
    int32_t id = 0;
    uint32_t prefixBit = 0;
    StyleDeclaration *declaration = nullptr;
  };
  struct BlockForms {
    const StyleDeclarationBlock *block = nullptr;
    std::vector<BlockForm> forms; // by id, then source order
  };
  // The forms of the block (the last block asked for is kept).
  const BlockForms &blockFormsOf(const StyleDeclarationBlock &block);
private:
  BlockForms blockForms;
  size_t blockFormsSize = 0; // the block's declaration count when its forms were made
public:
  // --- selector checks: compound selectors, keyframe and page selectors, pseudo-classes and pseudo-elements with
  //     their notes, and the property subsets of pseudo-elements and :visited (css_selector_checks.cpp,
  //     css_pseudo_classes.cpp, css_pseudo_elements.cpp, css_pseudo_notes.cpp, css_pseudo_subsets.cpp; the name
  //     tables in css_pseudo_names.cpp) ------------------------------------------------------------------------------
  // The argument pack of the pseudo checkers: one compound selector and its current pseudo part, on the caller's
  // stack; it owns nothing.
  class checkStyleSelectorSimpleBaseArgsClass {
  public:
    explicit checkStyleSelectorSimpleBaseArgsClass(StyleSelectorSimple &owner) : compound(owner) {}
    virtual ~checkStyleSelectorSimpleBaseArgsClass() = default;
    // The current part (the name without its colons), or null.
    virtual const StyleToken *getPart() const { return part; }
    // The place of the current part, widened backwards over its one or two colons.
    virtual Location getMessageLocation() const;
    virtual bool isTwoColon() const = 0;
    virtual void setPart(const StyleToken *token) { part = token; }

    uint32_t flags = 0; // the pack flags of the current part (cleared before each part)
    StyleSelectorSimple &compound;
    const StyleToken *part = nullptr;
  };
  class checkStyleSelectorSimpleP1ColonArgsClass : public checkStyleSelectorSimpleBaseArgsClass {
  public:
    using checkStyleSelectorSimpleBaseArgsClass::checkStyleSelectorSimpleBaseArgsClass;
    bool isTwoColon() const override { return false; }
    uint32_t stateWord = 0; // the state pseudo-classes met so far in the compound (the mutually exclusive pairs)
  };
  class checkStyleSelectorSimpleP2ColonArgsClass : public checkStyleSelectorSimpleBaseArgsClass {
  public:
    using checkStyleSelectorSimpleBaseArgsClass::checkStyleSelectorSimpleBaseArgsClass;
    bool isTwoColon() const override { return true; }
  };
  using PseudoPack = checkStyleSelectorSimpleBaseArgsClass;

  // The checks of one complex selector of a list (the two switches below, then every compound in source order).
  void checkComplexSelector(StyleDeclarationBlock &list, StyleSelectorComplex &complex);
  void checkSimpleSelector(StyleSelectorSimple &compound);
  void checkKeyframeSelector(StyleSelectorSimple &compound);
  // A timeline range name and its percentage at the read position of text; false when no range name begins there.
  bool checkTimelineRangeKeyframe(StyleText &text, const Location &where);
  void checkPageSelector(StyleSelectorSimple &compound);
  void checkTypeSelector(StyleSelectorSimple &compound);
  void checkAttributeSelectors(StyleSelectorSimple &compound);
  void checkClassSelectors(StyleSelectorSimple &compound);
  void checkIdSelectors(StyleSelectorSimple &compound);
  // The compatibility note of CSS nesting (with the legacy option, once per run).
  void noteCssNesting(const Location &where);

  // Pseudo-classes (one colon).
  void checkPseudoClass(checkStyleSelectorSimpleP1ColonArgsClass &pack);
  void checkPseudoName(PseudoPack &pack, std::u16string_view name, bool oneColon);
  void classifyPseudoName(PseudoPack &pack, std::u16string_view name, bool oneColon);
  // Whether the current part is a function call (otherwise pack flag 4); a call has its arguments checked by the
  // function dispatcher.
  bool checkPseudoFunctionArgs(PseudoPack &pack);
  // The selector-list argument of a functional part parsed as a selector list of the part's compound (with the
  // request flags of its function): by the function's checker through the pack of the part under check, or here when
  // no registered checker examined it.
  void parseUncheckedSelectorArgument(PseudoPack &pack);
  PseudoPack *pseudoArgumentPack = nullptr; // the part whose arguments the function dispatcher checks now
  void checkSelectorListPseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkNotPseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkHasPseudoClass(PseudoPack &pack);
  void checkLangPseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkNthPseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkDirPseudoClass(PseudoPack &pack);
  void checkHostPseudoClass(PseudoPack &pack);
  void checkHostFunctionPseudoClass(PseudoPack &pack);
  void checkHostContextPseudoClass(PseudoPack &pack);
  void checkPopoverOpenPseudoClass(PseudoPack &pack);
  void checkStatePseudoClass(PseudoPack &pack);
  void checkTargetBeforeAfterPseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkTargetCurrentPseudoClass(PseudoPack &pack);
  void checkWherePseudoClass(PseudoPack &pack);
  void noteFullscreenMobile(PseudoPack &pack);
  void noteHoverMobileAccess(PseudoPack &pack);
  void noteTwoColonSyntax(PseudoPack &pack, std::u16string_view name);
  // Parses the argument of the current functional part as a selector list whose outer context is the compound's
  // list (null when the nesting is too deep: the depth message is given instead).
  StyleDeclarationBlock *parsePseudoArgument(PseudoPack &pack, uint32_t requestFlags);
  // Whether the list (or a list it is the argument of) is the argument of @supports selector().
  bool isInSupportsSelectorTest(const PseudoPack &pack) const;

  // Pseudo-elements (two colons).
  void checkPseudoElement(checkStyleSelectorSimpleP2ColonArgsClass &pack);
  void reportUnknownPseudoElement(PseudoPack &pack, std::u16string_view name);

  // The notes of pseudo-classes and the unknown pseudo-class message.
  void reportUnknownPseudoClass(PseudoPack &pack, std::u16string_view name);
  void reportPseudoElementInNot(PseudoPack &pack, std::u16string_view name);
  void reportPseudoElementInIs(PseudoPack &pack, std::u16string_view name);
  void reportPseudoElementInWhere(PseudoPack &pack, std::u16string_view name);
  void reportDuplicatePseudos(PseudoPack &pack, std::span<const StyleToken> parts);
  void checkExclusivePseudoClasses(checkStyleSelectorSimpleP1ColonArgsClass &pack, std::u16string_view name);
  void reportExclusivePair(PseudoPack &pack, std::u16string_view first, std::u16string_view second, CssMessage message);
  void noteCss3PseudoClass(PseudoPack &pack, std::u16string_view name);
  void noteLevel4PseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkFocusPseudoClass(PseudoPack &pack, std::u16string_view name);
  void checkValidityPseudoClass(PseudoPack &pack, std::u16string_view name);
  void notePseudoClassTail(PseudoPack &pack, std::u16string_view name);
  void noteInterestPseudoClass(PseudoPack &pack);
  void noteHeadingPseudoClass(PseudoPack &pack);

  // The property subsets of pseudo-elements and :visited, before a declaration's value is checked.
  void checkPseudoElementProperty(StyleObject &object);
  void describePseudoElementProperty(StrStore &out, const StyleObject &object, CssSentence allowed);

  // The switches of the list under check: NFC notes for class and ID names, and collecting the used names.
  bool nfcSwitch = false;
  bool usedNamesSwitch = false;
  // The class, ID and element names used in selectors while the used-names switch is on (sets of program values,
  // ignoring case).
  VarStore usedClassNames;
private:
  VarStore usedIdNames;
  VarStore usedElementNames;
public:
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
  // The complex selector's text without its surrounding white space when it reads "font-face" (ignoring case),
  // else empty.
  static std::u16string_view fontFaceSelectorText(const StyleSelectorComplex &complex);
  // The rule-level checks above over every rule object not yet checked (the second pass calls it once the
  // declarations are checked).
  void checkRuleDescriptors();

private:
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
  // The namespace prefixes the @namespace rules declare.
  std::vector<std::u16string> namespacePrefixes;
  // The family names of the @font-feature-values rules.
  std::vector<std::u16string> featureValueFamilies;
  size_t rulesDescriptorChecked = 0; // rule objects done by checkRuleDescriptors
public:
  // Names hashed and compared ignoring ASCII case (css_rule_descriptors.cpp), as views of their tokens.
  struct NameNoCase {
    size_t operator()(std::u16string_view name) const;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
  };
  using NameSet = std::unordered_set<std::u16string_view, NameNoCase, NameNoCase>;
private:
  NameSet ruleNames;                // the names of the rule under the duplicate check (kept for its buckets)
  NameSet spentDuplicateNames[2];   // names whose duplicate message reached its limit: property, descriptor
public:

  // --- function values: the dispatcher and its runner, the typed tests of angles, times, frequencies, resolutions
  //     and flex, calc() typing (css_functions.cpp, css_function_runner.cpp, css_typed_tests.cpp, css_calc.cpp) ---
  // Recognises the function of check by its name and runs its checker over the arguments (css_functions.h).
  void checkFunctionValue(SubValueCheck &check);
  // The stand-alone check of one function token of object (contextName null: none; checkFlags as SubValueCheck's);
  // whether the name was recognised.
  bool checkFunctionToken(StyleObject &object, StyleToken &token, const char16_t *contextName, uint8_t checkFlags);
  // Every function token of object dispatched (the unknown ones reported) after a value check.
  // The math function tokens of an accepted value (the typed tests let each stand for a value of its type without
  // looking inside): each not yet dispatched is checked as a function value of the object.
  void checkMathFunctionTokens(StyleObject &object);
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

private:
  std::unordered_map<FunctionVerdictKey, FunctionVerdict, FunctionVerdictHash> functionVerdicts;
  const StyleObject *verdictOwner = nullptr; // the outermost value the verdicts belong to
  const StyleSource *verdictOwnerSource = nullptr;
  uint32_t verdictOwnerStart = 0;
public:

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
private:
  NameSuggestionList mediaFeatureCandidates; // made on the first suggestion
public:

  // --- the sheet model's questions, value-level checks (url() links, insecure content, namespaces, units, notes),
  //     accessibility notes, small values, alignment positions, position trees, background layers, display and sizing
  //     values, and the checkers of hyphenation, images, insets, interest and justification ---
  // url() links of a style attribute (recorded for the link check) and the insecure-content warning.
  void recordStyleAttributeUrls(const StyleSource &source);
  void tokenizeForUrlScan(std::vector<StyleToken> &tokens, StyleText &text);
  bool nextUrlScanToken(StyleText &text, StyleToken &token);
  void checkInsecureUrl(std::u16string_view url, const StyleToken &where);
  // Whether the lexer ends a name before c (a unit below 256).
  static bool isLexerDelimiter(char16_t c);
  // Namespace, unit-case and companion notes.
  void reportUndeclaredNamespacePrefix(const StyleToken &prefix);
  void addNamespaceNote(const StyleText &text, uint32_t position, int32_t kind);
  // A selector's "|" at bar in text, the prefix before it: the vertical-bar note, then the error when the prefix is
  // neither empty nor "*" and no @namespace rule so far declared it (case-sensitive).
  void checkSelectorNamespace(const StyleText &text, uint32_t bar, const StyleToken &prefix);
  void addUnitCaseNote(StyleObject *value, const StyleToken &token, uint32_t position, std::u16string_view unit,
                       CssMessage message);
  // The env() and var() notes, once per declaration (marks in the outermost value's contextFlags).
  static constexpr uint32_t varNoteGiven = 0x20;
  static constexpr uint32_t envNoteGiven = 0x100;
  bool addEnvFunctionNote(StyleObject &value, const StyleToken &token);
  void addVarFunctionNote(StyleObject &value, const StyleToken &token);
  // The first class, ID or type selector of the document's sheets with that name (indexed once per rule): the place
  // of the class or ID, nothing when none has that name.
  std::optional<Location> findClassSelector(std::u16string_view name);
  std::optional<Location> findIdSelector(std::u16string_view name);
  const StyleSelectorSimple *findTypeSelector(std::u16string_view name);
  // At the end of the document: the notes of the type selectors, classes and IDs that the selectors declared (the
  // used-name sets) and that no element, class attribute or id attribute of the document uses.
  void reportUnusedInlineNames();
  void indexSelectorNames();
private:
  size_t selectorNamesIndexed = 0; // the rules whose names are in the indexes
public:
  struct SelectorPartAt {
    const StyleSelectorSimple *compound;
    const StyleSelectorPart *part;
  };
private:
  std::unordered_map<std::u16string_view, SelectorPartAt> classSelectorIndex;
  std::unordered_map<std::u16string_view, SelectorPartAt> idSelectorIndex;
  std::unordered_map<std::u16string, const StyleSelectorSimple *> typeSelectorIndex;
public:
  // --- the property checkers from layout-flow to the scrollbars; shadows, paint, anchor positions, masks, shapes,
  //     timelines, transitions, shape() commands ---
  // The error about a number written without its time unit (css_timeline_values.cpp; types: 0x40 <time>, 0x20000
  // the second time form).
  void addMissingTimeUnitNote(StyleObject &object, const StyleToken *token, uint32_t types, int32_t messageId);

  // --- font values and technologies, counters, grid values, ratios, declaration values, preludes, conditions, source
  //     sizes ---
  // The conditions after the URL of an @import (the prelude token): layer or layer(), supports(), the media query
  // list; what is left is extra text. Always true.
  bool checkImportConditions(const StyleToken &prelude);
};

// The run's CSS checker, made at its first need; madeStyleChecker: the checker once made, else null.
StyleChecker &styleCheckerOf(ValEngine &engine);
StyleChecker *madeStyleChecker(const ValEngine &engine);
