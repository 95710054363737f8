#pragma once
// The style sheet as the first pass reads it: one rule object per style rule, descriptor block and style attribute
// (its selector list and its declarations), made by the sheet parser and owned by the StyleChecker's rule list.
// The questions the value checks ask about a rule (may it match an element, does it use a pseudo-class) are asked
// of it.
#include <cstdint>
#include <vector>

class StyleObject;

class StyleDeclarationBlock {
public:
  StyleDeclarationBlock() = default;
  StyleDeclarationBlock(const StyleDeclarationBlock &) = delete;
  StyleDeclarationBlock &operator=(const StyleDeclarationBlock &) = delete;
  ~StyleDeclarationBlock();

  // The declarations of the block in source order (owned by the checker's stylesarray).
  std::vector<StyleObject *> declarations;
  uint8_t kind = 0; // the at-rule kind of the block the rule stands in (0: a style rule or attribute)
};
