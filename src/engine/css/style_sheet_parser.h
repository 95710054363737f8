#pragma once
// StyleSheetParser: the sheet parser of one validation run. It reads a style-sheet document, a style element's
// content and a style attribute's value into the sheet model (rule objects with their selector lists, declaration
// records): blocks and nested rules (style_sheet.cpp), the items of a declaration list (style_declarations.cpp) and
// selector lists (style_selectors.cpp). It reaches the settings and the message sink of the run through run, and
// hands what it reads to the later phases through checker: the at-rules met in the text (checkAtRule), the
// declarations and rules it makes (the checker's model), and the second pass (checkCollectedDeclarations).
// StyleChecker owns the run's one (StyleChecker::parser).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/css/style_sheet_model.h"

class CssRunContext;
class StrStoreEx;
class StyleChecker;
class StyleDeclarationBlock;
class StyleSource;
struct Location;
struct StyleParseArgs;
struct StyleText;

class StyleSheetParser {
public:
  explicit StyleSheetParser(StyleChecker &owner);
  StyleSheetParser(const StyleSheetParser &) = delete;
  StyleSheetParser &operator=(const StyleSheetParser &) = delete;

  // The engine's current document as a style sheet (both passes).
  void checkStyleSheet();
  // The content of a style element, as a sheet (first pass only; the second runs once after the markup). The text
  // is kept while its declarations wait.
  void parseStyleElement(const StrStoreEx &text, uint32_t inheritedFlags);
  // The value of a style attribute as a declaration list (parseFlags: StyleParseArgs bits, 0x40000 among them) in
  // a rule object of its own; answers the source it was read from.
  const StyleSource *parseInlineStyle(const StrStoreEx &declarations, uint32_t parseFlags,
                                      std::u16string_view elementName = {});
  // The second pass over everything the first pass collected, once per document.
  void checkCollectedDeclarations();
  // Whether the style attribute read from source declares the property name (ignoring case).
  bool inlineStyleHasProperty(const StyleSource *source, std::u16string_view name) const;
  // Parses the record's text from its cursor by its kind, flags and braces; the read position ends after what it
  // consumed.
  void parseStyles(StyleParseArgs &a);
  // A rule object with its selector list parsed (selectorText null: none), appended to the rule list.
  StyleDeclarationBlock *addSelectorList(StyleParseArgs *a, StyleDeclarationBlock *outerContext,
                                         const StyleText *selectorText, uint32_t requestFlags);
  void parseSelectorList(StyleDeclarationBlock &list);
  // Skips white space, comments and ignore regions from index (skipComments with flags 0x12 until it skips none).
  uint32_t skipSpaceAndComments(const StyleText &text, uint32_t index);
  // The bound of nested style rules and selector arguments, and its message (given once per run).
  static constexpr uint64_t maxNestingDepth = 64;
  void reportNestingTooDeep(const Location &where);
  // parseStyles calls open now.
  uint64_t depth() const { return parseDepth; }

  // Counts of the sheet under parse (since its start: a new sheet resets them) that the at-rule placement checks
  // read: the declarations before it, its at-rules, @layer, @charset and @import rules; and the style rules of the
  // document.
  uint32_t sheetStartStyleCount = 0;
  uint32_t atRulesSinceSheetStart = 0;
  uint32_t layerRulesSinceSheetStart = 0;
  uint32_t charsetRulesSinceSheetStart = 0;
  uint32_t importRulesSinceSheetStart = 0;
  uint32_t styleRuleCount = 0;
  std::vector<std::pair<const StyleSource *, StyleDeclarationBlock *>> inlineRules; // attribute source -> rule

private:
  // The readers of one record (a block, its rules or declaration list), of one item of a declaration list and of
  // one selector list.
  class BlockParser;
  class DeclarationScanner;
  class SelectorParser;

  // A rule object for a style attribute (request flags 1).
  StyleDeclarationBlock *createAttributeRule(uint32_t requestFlags);
  // One item of a declaration list at the record's cursor (a declaration, a nested rule or a nested at-rule).
  void parseDeclaration(StyleParseArgs &a, bool &done);
  void reportInvalidNestedAtRule(StyleParseArgs &a, uint8_t validKind);
  // The internal-error message of a caught failure: prefix + what + the support sentence.
  void addInternalError(int32_t msgid, std::u16string_view prefix, const char *what);

  // The settings and the message sink of the run, and the checker that owns the model and the later phases.
  CssRunContext &run;
  StyleChecker &checker;

  bool depthReported = false;    // the nesting-depth message was given
  bool collectedChecked = false; // checkCollectedDeclarations ran
  uint64_t parseDepth = 0;       // parseStyles calls open now
  std::unordered_set<std::u16string> attributeElementNames; // the element names attribute rules name, each once
  // The parts of the compound selectors being parsed, and the kinds of those after a type selector.
  std::vector<StyleSelectorPart> selectorParts;
  std::vector<uint8_t> selectorPartKinds;
  // The complex selectors of the selector lists being parsed, and the compounds and combinators of their complex
  // selectors (each list is moved into its owner's arena room once parsed).
  std::vector<std::unique_ptr<StyleSelectorComplex>> selectorComplexes;
  std::vector<std::unique_ptr<StyleSelectorSimple>> selectorCompounds;
  std::vector<StyleSelectorComplex::CombinatorRange> selectorCombinators;
};
