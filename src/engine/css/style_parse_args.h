#pragma once
// StyleParseArgs: the record the sheet parser hands between its steps and to the at-rule checkers: the style text
// with its cursor, the context kind of the text, the flags, the rule object that receives the declarations, the
// nesting depths and the enclosing record. Made on the stack by each caller and passed by reference, never copied.
#include <cstdint>
#include <memory>

#include "engine/css/style_object.h"
#include "engine/css/style_text.h"

class StyleChecker;
class StyleDeclarationBlock;
class StyleToken;

struct StyleParseArgs {
  // Bits of flags.
  static constexpr uint32_t NewSheet = 0x2;            // a sheet or nested style rule starts
  static constexpr uint32_t WholeDocument = 0x4;       // the text is a whole style-sheet document
  static constexpr uint32_t DeclarationList = 0x20000; // the content of a declaration or descriptor block
  static constexpr uint32_t StyleAttribute = 0x40000;  // a style attribute (also a declaration list)
  static constexpr uint32_t SecondAttributeForm = 0x80000;
  static constexpr uint32_t OneNestedRule = 0x200000;  // one nested style rule is parsed

  StyleParseArgs() = default;
  StyleParseArgs(const StyleParseArgs &) = delete;
  StyleParseArgs &operator=(const StyleParseArgs &) = delete;

  StyleChecker *checker = nullptr;
  const StyleToken *atRuleName = nullptr; // the enclosing at-rule's name; null at sheet level and in attributes
  StyleDeclarationBlock *rule = nullptr;  // receives the declarations; null at sheet level
  StyleText *styles = nullptr;            // the text parsed, its read position the record's cursor on return
  uint32_t flags = 0;
  uint8_t kind = 1; // the at-rule kind of the text's context (1: a sheet or a style attribute)
  bool blockOpened = false;
  uint64_t steps = 0;
  uint64_t blocks = 0;
  uint32_t blockStart = 0;
  uint32_t atRuleStart = 0;
  uint32_t cursor = 0;     // the parse position (an index into the source)
  bool listEnded = false;  // a declaration ran to the end of the text: the declaration list stops
  int64_t nestedRuleDepth = 0;
  int64_t styleRuleDepth = 0;
  StyleParseArgs *parent = nullptr;
  uint32_t inheritedFlags = 0; // bit 0: the style element of an AMP document with amp-runtime
  bool expectBraces = false;
  std::unique_ptr<StyleObject> prelude;
  // The text is a block whose closing '}' is missing (its end is the end of the enclosing text): a block inside it
  // that is not closed either is not reported again.
  bool unclosedText = false;
};
