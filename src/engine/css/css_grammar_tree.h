#pragma once
// A node of a small grammar tree (the <position> and <bg-position> grammars): a keyword, a typed value or two
// operands joined by juxtaposition, "|", "||" or "&&", with how often it matches in a row. Alternatives choose the
// longest match; StyleObject::matchGrammarNode walks a tree.
#include <cstdint>
#include <memory>
#include <string>

struct GrammarNode {
  // Kinds.
  static constexpr int32_t building = 0;
  static constexpr int32_t juxtaposition = 1;
  static constexpr int32_t alternatives = 2;
  static constexpr int32_t oneOrBoth = 3;
  static constexpr int32_t bothAnyOrder = 4;
  static constexpr int32_t length = 5;
  static constexpr int32_t percentage = 6;
  static constexpr int32_t keywordKind = 7;

  std::unique_ptr<std::u16string> keyword;
  int32_t minCount = 1;
  int32_t maxCount = 1; // -1: without limit
  std::unique_ptr<GrammarNode> left;
  std::unique_ptr<GrammarNode> right;
  int32_t kind = building;
};
