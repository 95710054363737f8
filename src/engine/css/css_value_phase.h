#pragma once
// CssValuePhase: what the value checkers of one run keep between values and checks besides the run itself: the
// colours recorded for the contrast checks, the nesting depths of functions and conditions with the token lists
// of the open function levels, the family names of the list under check, the counter-style and @font-face family
// names the sheets define, the position grammar trees, the image-set() resolutions being read and the declaration
// under check. StyleChecker is one (its base, above CssRunContext); a value object reaches it through
// StyleObject::valuePhase(), without the rest of the checker.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/css/css_grammar_tree.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_token.h"

class StyleDeclaration;
class StyleObject;

class CssValuePhase : public CssRunContext {
public:
  explicit CssValuePhase(ValEngine &runEngine) : CssRunContext(runEngine) {}

  // --- colours (style_colour_test.cpp, style_colour_args.cpp, style_colour_rgb_hsl.cpp, style_colour_modern.cpp) --
  // Records a colour value (0xRRGGBB; negative: ignored) for the contrast checks: the block's foreground (options
  // 0x100000) or background (0x200000) colour, and {0, value} in colourList while keepColourList is set.
  void recordColor(StyleObject *object, int32_t value, uint32_t options);
  struct RecordedColour {
    int32_t kind = 0;
    int32_t value = -1;
  };
  // 0xRRGGBB of the colour function value examined last (-1: it cannot be told); written only for a valid value.
  int32_t lastColorValue = -1;
  bool keepColourList = false;
  std::vector<RecordedColour> colourList;
  // The foreground and background colours recorded last, until the declaration block keeps its own.
  int32_t recordedForeground = -1;
  int32_t recordedBackground = -1;
  // How many relative-colour origins are being read inside one another.
  uint32_t colourNesting = 0;

  // --- the declaration under check (css_rule_checks.cpp) ---
  // The record whose value is checked now (the record checked last stays).
  const StyleDeclaration *currentDeclaration = nullptr;

  // --- substitution functions (css_substitution.cpp) ---
  // Whether the value holds var(), env(), if(), attr() or a custom function call (its notes once per object).
  bool checkVarUsage(StyleObject &object);

  // --- function and condition nesting (css_function_runner.cpp, css_functions.cpp, css_media_queries.cpp) ---
  // One level of nested functions or groups entered (false when styleNestingLimit levels are open: the level is
  // then not entered, and the first time in a run that is not quiet the nesting message is given at at); every
  // true answer is paired with one leaveNesting.
  bool enterNesting(const StyleToken &at, bool quiet);
  void leaveNesting() { --functionDepth; }
  // Token lists of function arguments, one per open level, kept with their room from check to check.
  std::vector<std::vector<StyleToken>> argumentTokenLists;
  size_t argumentTokenListsInUse = 0;
  uint32_t functionDepth = 0; // function checks open now
  // The conditions open now, and whether their nesting message was given this run.
  uint32_t conditionDepth = 0;
  bool conditionDepthReported = false;

  // --- names the sheets define (css_descriptor_at_rules.cpp, css_font_shorthand.cpp) ---
  // The counter-style names the sheets define (list-style-type values may name them), hashed and compared as
  // written; looked up by views of tokens.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>{}(name); }
  };
  std::unordered_set<std::u16string, NameHash, std::equal_to<>> counterStyleNames;
  // The family names and generic names of the family list under check (views of its tokens and source; white space
  // runs compare as one space, ASCII letters ignoring case), emptied before each list.
  struct FamilyNameNoCase {
    size_t operator()(std::u16string_view name) const;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
  };
  using FamilyNameSet = std::unordered_set<std::u16string_view, FamilyNameNoCase, FamilyNameNoCase>;
  FamilyNameSet familyNamesSeen;
  FamilyNameSet genericFamilyNamesSeen;
  void clearFamilyNamesSeen();
  // The family names the font-family descriptors of @font-face declare in this run (each once).
  std::vector<std::u16string> declaredFontFaceNames;

  // --- position values (style_position_values.cpp) ---
  // The position grammar trees, built together on the first need.
  std::unique_ptr<GrammarNode> bgPositionTree;
  std::unique_ptr<GrammarNode> positionTree;
  GrammarNode *buildBgPositionTree();
  GrammarNode *buildPositionTree();
  void ensurePositionTrees();

  // --- image-set() (css_image_function_checkers.cpp, css_content_values.cpp) ---
  // The resolutions of the image-set() whose options are being read (lower case, "dppx" written "x"; null outside
  // one, and in quiet checks).
  std::vector<std::u16string> *imageSetResolutions = nullptr;

protected:
  ~CssValuePhase() = default;

private:
  bool functionDepthReported = false; // the nesting message was given this run
};

// Leaves, when it goes out of scope, the level a true CssValuePhase::enterNesting entered (nothing without a phase).
struct NestingExit {
  CssValuePhase *phase;
  ~NestingExit() {
    if (phase) phase->leaveNesting();
  }
};
