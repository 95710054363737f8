// The entry of CSS text and the block parser: a style-sheet document, a style element's content and a style
// attribute go through parseStyles, which splits the text into at-rules (handed to checkAtRule), style rules (their
// selector lists parsed at once) and declaration lists (read by parseDeclaration, style_declarations.cpp). Every
// text is a range of its source: a rule's prelude and block are two indexes, never copies.
#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/checks/doctype_checks.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_parse_args.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_sheet_parser.h"
#include "engine/css/style_sheet_text.h"
#include "engine/values/css_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

namespace {

using namespace style_sheet_text;

constexpr int32_t categoryUseless = 35;

// parseStyles calls open at once (a nested style rule takes two: its rule and its block, so 32 levels of rules);
// deeper text ends in one message and is not read.
constexpr uint64_t maxParseDepth = StyleSheetParser::maxNestingDepth;

// Kinds whose body is a rule list read in a loop.
bool loopsRules(uint8_t kind) {
  // For a kind in this list parseBlockBody calls parseRule until it returns true. For others, such
  // as 0 and 29, it reads one prelude and one block. A set OneNestedRule flag overrides this list
  // and also gives a single pass.
  switch (kind) {
  case 1: case 6: case 9: case 24: case 25: case 26: case 50: case 53: case 54: return true;
  default: return false;
  }
}

// run turns these kinds into declaration lists with braces, so parseBlockBody hands their body to
// parseDeclarationList instead of looking for selectors. Kinds 10 and 56 are also in holdsRules,
// which matters when OneNestedRule sends them through parseRule after all.
bool isDescriptorBlockKind(uint8_t kind) {
  return kind == 5 || kind == 7 || kind == 10 || (kind >= 12 && kind <= 18) || kind == 20 || kind == 21 ||
         kind == 22 || (kind >= 31 && kind <= 46) || kind == 48 || kind == 49 || kind == 51 || kind == 55 ||
         kind == 56;
}

// These kinds can hold either rules or declarations. run picks declarations when the record lies
// inside a style rule (styleRuleDepth above 0), or when a kind 26 record has a parent of kind 22.
bool isConditionalKind(uint8_t kind) { return kind == 6 || kind == 25 || kind == 26 || kind == 50 || kind == 54; }

// Blocks that hold rules (a prelude cut by a '}' ends them).
bool holdsRules(uint8_t kind) {
  // Kinds 0 and 1 are left out on purpose: with no enclosing brace to protect there,
  // scanRulePrelude steps over the '}' itself. For the kinds listed, it leaves the '}' for
  // closeBlock.
  switch (kind) {
  case 6: case 9: case 10: case 24: case 25: case 26: case 50: case 53: case 54: case 56: return true;
  default: return false;
  }
}

bool selectorsAllowed(const StyleParseArgs &a) {
  // The flag has to be tested before the kind: it admits a selector even for kinds that the next
  // test refuses. A false result makes parseRule skip scanRulePrelude and read a block at once.
  if (a.flags & StyleParseArgs::OneNestedRule) return true;
  const uint8_t k = a.kind;
  if (k == 10 || (k >= 12 && k <= 18) || k == 20 || k == 21 || (k >= 31 && k <= 46) || k == 51 || k == 52 || k == 56)
    return false;
  if (k == 26 && a.parent && a.parent->kind == 22) return false;
  return true;
}

// " for @name " for a record inside an at-rule, else a single space.
void appendForClause(StrStore &text, const StyleParseArgs &a) {
  // The leading space is added in both cases, so a message built around the clause keeps its words
  // apart when there is no at-rule to name.
  text.appendText(u" ");
  if (a.kind != 0 && a.kind != 1 && a.atRuleName) {
    text.appendText(u"for @");
    const std::u16string_view name = a.atRuleName->text();
    text.append(name.data(), static_cast<int64_t>(name.size()));
    text.appendText(u" ");
  }
}

int32_t emptyAtRuleBlockId(uint8_t kind) {
  switch (kind) {
  case 0: return css_ids::idEmptyStyleRuleBlock;
  case 1: return css_ids::idEmptyNestedRuleBlock;
  case 6: return css_ids::idEmptyContainerBlock;
  case 7: return css_ids::idEmptyCounterStyleBlock;
  case 9: return css_ids::idEmptyDocumentBlock;
  case 10: return css_ids::idEmptyFontFeatureValuesBlock;
  case 12: return css_ids::idEmptyAnnotationBlock;
  case 13: return css_ids::idEmptyCharacterVariantBlock;
  case 15: return css_ids::idEmptyOrnamentsBlock;
  case 16: return css_ids::idEmptyStylesetBlock;
  case 17: return css_ids::idEmptyStylisticBlock;
  case 18: return css_ids::idEmptySwashBlock;
  case 20: return css_ids::idEmptyFontFaceBlock;
  case 21: return css_ids::idEmptyFontPaletteValuesBlock;
  case 22: return css_ids::idEmptyFunctionBlock;
  case 24: return css_ids::idEmptyKeyframesBlock;
  case 25: return css_ids::idEmptyLayerBlock;
  case 26: return css_ids::idEmptyMediaBlock;
  case 29: return css_ids::idEmptyPageBlock;
  case 49: return css_ids::idEmptyPropertyBlock;
  case 50: return css_ids::idEmptyScopeBlock;
  case 51: return css_ids::idEmptyScrollTimelineBlock;
  case 52: return css_ids::idEmptyStartingStyleBlock;
  case 53: return css_ids::idEmptyNestedStartingStyleBlock;
  case 54: return css_ids::idEmptySupportsBlock;
  case 55: return css_ids::idEmptyViewTransitionBlock;
  case 56: return css_ids::idEmptyViewportBlock;
  default: break;
  }
  // The ids of kinds 31 to 46 must stay consecutive and in kind order: kind 31 gives
  // idEmptyFirstMarginBlock, kind 46 gives that id plus 15. Other kinds without a case share
  // idEmptyOtherBlock, and so also share one message counter in reportEmptyBlock.
  if (kind >= 31 && kind <= 46) return css_ids::idEmptyFirstMarginBlock + (kind - 31);
  return css_ids::idEmptyOtherBlock;
}

} // namespace

// One instance serves one parseStyles call. Nested blocks go back through parseStyles and get an
// instance of their own, so the depth count covers them. The reading place is a.cursor; text is
// the caller's own StyleText, so the position that run stores in it tells the caller where to go
// on.
class StyleSheetParser::BlockParser {
public:
  // a.styles is dereferenced here, so it must not be null; parseStyles tests that before it builds
  // the parser.
  BlockParser(StyleSheetParser &parser, StyleParseArgs &a) : p(parser), c(parser.run), a(a), text(*a.styles) {}

  void run();

private:
  void openBlock();
  void parseBlockBody();
  void parseDeclarationList();
  // Returns true when there is nothing more to read in this body, which ends the loop in
  // parseBlockBody.
  bool parseRule(StyleText &selectorText, StyleText &blockText, bool allowed);
  bool scanRulePrelude(StyleText &selectorText);
  bool readDeclarationBlock(const StyleText &selectorText, StyleText &blockText, bool &unclosed);
  void closeBlock();
  void reportEmptyBlock(const StyleText &block, const Location *where, bool atRuleBlock);
  void reportMissingLeftBrace(Location where, uint32_t preludeStart);
  void checkPropertyAsSelector(uint32_t start);
  void error(CssMessage message, const StrStore &text, const Location &where, bool idWhenFlagged = true) {
    addCssEntry(c, 3, message, text, where, idWhenFlagged);
  }
  void skip() { a.cursor = p.skipSpaceAndComments(text, a.cursor); }
  char16_t at(uint32_t i) const { return text.at(i); }
  // The end is that of the range, not of the source: a nested block is a slice with more text
  // behind it. A test on a character therefore goes together with this one.
  bool atEnd(uint32_t i) const { return i >= text.end; }

  StyleSheetParser &p; // the parser: its state, and the checker that owns the model and the later phases
  CssRunContext &c;    // the settings and the message sink of the run
  StyleParseArgs &a;
  StyleText &text;
};

void StyleSheetParser::BlockParser::run() {
  bool pageCheck = false;
  // A caller that has already set DeclarationList skips all the set-up by kind, and expectBraces
  // stays as the caller left it. parseRule relies on this for its child, whose text is the inside
  // of a block without the braces.
  if (!(a.flags & StyleParseArgs::DeclarationList)) {
    if (a.flags & StyleParseArgs::NewSheet) {
      // The size of stylesarray at this moment marks where the new sheet's entries begin, and the
      // at-rule counters restart, so counts from an earlier style element do not carry over into
      // this one.
      p.sheetStartStyleCount = static_cast<uint32_t>(p.checker.stylesarray.size());
      p.atRulesSinceSheetStart = p.layerRulesSinceSheetStart = 0;
      p.charsetRulesSinceSheetStart = p.importRulesSinceSheetStart = 0;
    }
    const uint8_t k = a.kind;
    if (isDescriptorBlockKind(k)) {
      a.flags |= StyleParseArgs::DeclarationList;
      a.expectBraces = true;
    } else if (k == 9 || k == 24) {
      a.expectBraces = true;
    } else if (isConditionalKind(k)) {
      // In a { @media print { color: red } } the inner block may hold declarations directly, so it
      // is read as a declaration list. At the top level the same at-rule holds rules, and the flag
      // stays off.
      if (a.styleRuleDepth > 0 || (k == 26 && a.parent && a.parent->kind == 22))
        a.flags |= StyleParseArgs::DeclarationList;
      if (!(a.flags & StyleParseArgs::OneNestedRule)) a.expectBraces = true;
    } else if (k == 29) {
      // Kind 29 does not set expectBraces here: parseRule reads its prelude and its block
      // together. Whether a block was found is seen afterwards from a.blocks, which parseRule
      // raises.
      pageCheck = true;
    }
  }
  if (c.limitsReached()) return;
  a.cursor = a.blockStart = text.position;
  a.listEnded = false;
  a.blockOpened = true;
  try {
    // The comma expression runs openBlock only when braces are expected. openBlock clears
    // blockOpened for an empty block alone; the body is then passed over, but closeBlock still
    // runs to take the '}' that openBlock left under the cursor.
    if (!a.expectBraces || (openBlock(), a.blockOpened)) {
      a.blocks = 0;
      parseBlockBody();
      if (pageCheck && a.blocks == 0) {
        StrStore clause;
        appendForClause(clause, a);
        error(CssMessage::pageBlockMissing, cssMessageText(CssMessage::pageBlockMissing, {clause.view()}),
              text.locate(a.cursor, 1));
      }
    }
    if (a.expectBraces) closeBlock();
    // The position moves to the further of the two marks and never back, nor past the end: with
    // cursor 40, position 25 and end 100 it becomes 40. A list that ended itself uses up the whole
    // text.
    text.position = a.listEnded ? text.end : std::min(std::max(a.cursor, text.position), text.end);
  } catch (const std::exception &caught) {
    p.addInternalError(c.messageId(css_ids::idInternalRecord), u"20110411111: ", caught.what());
    // The parse of this record ends: the reader behind it goes on after its text.
    text.position = text.end;
  }
}

void StyleSheetParser::BlockParser::openBlock() {
  skip();
  const char16_t ch = at(a.cursor);
  if (!atEnd(a.cursor) && ch == u'{') {
    const uint32_t open = a.cursor;
    ++a.cursor;
    skip();
    // Comments were skipped as well, so a block holding nothing but a comment counts as empty
    // here. The cursor stays on the '}' for closeBlock.
    if (at(a.cursor) == u'}' && !atEnd(a.cursor)) {
      reportEmptyBlock(text.sub(open, a.cursor + 1), nullptr, true);
      a.blockOpened = false;
      return;
    }
    // Each surplus '{' is reported and stepped over without being counted, so in {{ color: red }
    // the single '}' still closes the block.
    while (!atEnd(a.cursor) && at(a.cursor) == u'{') {
      error(CssMessage::extraLeftBrace, cssMessageText(CssMessage::extraLeftBrace), text.locate(a.cursor, 1));
      ++a.cursor;
      skip();
    }
    return;
  }
  if (!atEnd(a.cursor)) {
    StrStore clause;
    appendForClause(clause, a);
    StrStore message = cssMessageText(CssMessage::blockStartHere, {clause.view()});
    const bool paren = ch == u')';
    message.appendText(cssSentence(paren ? CssSentence::extraRightParenthesis : CssSentence::isItMissing));
    error(CssMessage::blockStartHere, message, text.locate(a.cursor, paren ? 1 : -1));
    skip();
    // Recovery after unexpected text: the scan goes on to the next '{' and steps over it, so that
    // the body can still be read. A '}' stops it without being consumed, since closeBlock needs
    // it; a '/' that opens no comment stops it too.
    while (!atEnd(a.cursor)) {
      const char16_t x = at(a.cursor);
      if (x == u'{') {
        ++a.cursor;
        break;
      }
      if (x == u'}') break;
      if (x == u'/') {
        if (at(a.cursor + 1) != u'*') break;
        skip();
        continue;
      }
      ++a.cursor;
    }
    return;
  }
  StrStore clause;
  appendForClause(clause, a);
  StrStore message = cssMessageText(CssMessage::blockStartMissing, {clause.view()});
  if (a.kind == 26)
    message.appendText(cssSentence(CssSentence::mediaBlockSyntax));
  else if (a.kind == 6)
    message.appendText(cssSentence(CssSentence::containerBlockSyntax));
  error(CssMessage::blockStartMissing, message, text.locate(a.cursor, -1));
  text.position = a.cursor;
}

void StyleSheetParser::BlockParser::parseBlockBody() {
  // OneNestedRule wins over both list flags: the text then begins with a selector, which the
  // declaration reader must not be given.
  if ((a.flags & (StyleParseArgs::DeclarationList | StyleParseArgs::StyleAttribute)) &&
      !(a.flags & StyleParseArgs::OneNestedRule)) {
    parseDeclarationList();
    return;
  }
  try {
    // This has to be worked out before the first parseRule call, because parseRule clears
    // OneNestedRule when selectors are allowed, and the answer depends on that flag.
    const bool allowed = selectorsAllowed(a);
    // scanRulePrelude compares this count with 1 to recognise the first rule of a kind 29 record,
    // so it starts again from 0 for each body.
    a.steps = 0;
    StyleText selectorText;
    StyleText blockText;
    if (loopsRules(a.kind) && !(a.flags & StyleParseArgs::OneNestedRule)) {
      while (!parseRule(selectorText, blockText, allowed)) {
      }
    } else {
      parseRule(selectorText, blockText, allowed);
    }
  } catch (const std::exception &caught) {
    p.addInternalError(c.messageId(css_ids::idInternalBody), u"2019080500: ", caught.what());
    a.cursor = text.end; // the body's parse ends: the reader behind it goes on after the text
  }
}

void StyleSheetParser::BlockParser::parseDeclarationList() {
  try {
    bool done = false;
    while (!c.limitsReached() && !done && !a.listEnded) {
      const uint32_t before = a.cursor;
      p.parseDeclaration(a, done);
      // Every item moves the cursor on; one that does not ends the list rather than read it again.
      if (!done && !a.listEnded && a.cursor <= before) break;
    }
  } catch (const std::exception &caught) {
    // This call is made outside the try block of parseBlockBody, so the wrapped error travels on
    // to the handler in run, which records it and ends this text.
    rethrowWrapped(u"2013032600: ", caught);
  }
}

// Reads one rule: prelude, block range, rule record, then the contents through a nested
// parseStyles call. The block's end is found first by counting braces, so whatever goes wrong
// inside the contents cannot shift the place where this level continues.
bool StyleSheetParser::BlockParser::parseRule(StyleText &selectorText, StyleText &blockText, bool allowed) {
  if (c.limitsReached()) return true;
  ++a.steps;
  bool noBlock = false;
  bool unclosed = false;
  selectorText = StyleText();
  if (allowed) {
    a.flags &= ~StyleParseArgs::OneNestedRule;
    if (scanRulePrelude(selectorText)) return true;
    noBlock = readDeclarationBlock(selectorText, blockText, unclosed);
    const bool selectorsEmpty = selectorText.source == nullptr || selectorText.length() == 0;
    // A block such as { color: red } with no selector is reported only if it has real content; an
    // empty one gets the empty-block message instead. Kind 29 is exempt, since @page { margin: 0 }
    // is complete without a selector.
    if (selectorsEmpty && blockText.length() > 0 && !isBlank(p.checker, blockText) && a.kind != 29) {
      StrStore message = cssMessageText(CssMessage::noSelectors);
      if (extraHints(c)) message.appendText(cssSentence(CssSentence::selectorPrecedesBlock));
      error(CssMessage::noSelectors, message, text.locate(blockText.begin, blockText.length()), false);
    }
  } else {
    noBlock = readDeclarationBlock(selectorText, blockText, unclosed);
  }
  // The rule is recorded even when no block follows, so its selectors are still parsed. A null
  // selector text keeps parseSelectorList from running for blocks without a prelude.
  StyleDeclarationBlock *rule = p.addSelectorList(&a, nullptr, selectorText.source ? &selectorText : nullptr, 0);
  if (!noBlock) {
    ++a.blocks;
    StyleParseArgs child;
    child.checker = &p.checker;
    child.atRuleName = a.atRuleName;
    child.rule = rule;
    // The child gets its own copy of the range and moves the position in that copy; this level's
    // cursor already stands behind the closing brace.
    StyleText block = blockText;
    child.styles = &block;
    child.flags = StyleParseArgs::DeclarationList;
    child.kind = a.kind;
    child.nestedRuleDepth = a.nestedRuleDepth;
    // The raised depth is what makes a conditional at-rule inside this block accept bare
    // declarations; see the test in run.
    child.styleRuleDepth = a.styleRuleDepth + 1;
    child.inheritedFlags = a.inheritedFlags & 1;
    // Passing this on keeps one missing '}' from being reported again for each block nested in the
    // unclosed one.
    child.unclosedText = unclosed;
    p.parseStyles(child);
  }
  skip();
  return atEnd(a.cursor);
}

// Returns true when no rule follows: the text ended or a '}' belongs to the enclosing block. The
// first loop disposes of at-rules and stray characters; the second collects the selector up to
// '{'.
bool StyleSheetParser::BlockParser::scanRulePrelude(StyleText &selectorText) {
  a.flags &= ~StyleParseArgs::OneNestedRule;
  selectorText = StyleText();
  for (;;) {
    skip();
    if (atEnd(a.cursor)) return true;
    const char16_t ch = at(a.cursor);
    // On the first step of a kind 29 record an '@' is taken as the start of the prelude rather
    // than as a nested at-rule.
    if (ch == u'@' && !(a.steps == 1 && a.kind == 29)) {
      if (a.kind == 20 || a.kind == 24 || a.kind == 56) p.reportInvalidNestedAtRule(a, 0);
      // checkAtRule takes over at text.position, so the cursor is handed over here and read back
      // afterwards. The step of at least one character guarantees progress even if the position
      // did not move.
      text.position = a.cursor;
      p.checker.checkAtRule(a, false);
      a.cursor = std::max(text.position, a.cursor + 1);
      continue;
    }
    if (ch == u'}') {
      // Only at the outermost level of a sheet can a '}' be a stray one that is reported and
      // passed over. Deeper down it closes the block around this rule and must stay unread.
      if (a.kind != 1 || a.nestedRuleDepth != 0) return true;
      StrStore message = cssMessageText(CssMessage::strayRightBrace);
      message.appendWord(cssSentence(CssSentence::missingLeftBraceCause));
      error(CssMessage::strayRightBrace, message, text.locate(a.cursor, 1));
      ++a.cursor;
      continue;
    }
    if (ch == u';') {
      StrStore message = cssMessageText(CssMessage::straySemicolon);
      if (extraHints(c)) message.appendWord(cssSentence(CssSentence::semicolonsTerminate));
      error(CssMessage::straySemicolon, message, text.locate(a.cursor, 1));
      ++a.cursor;
      continue;
    }
    break;
  }
  const uint32_t start = a.cursor;
  while (!atEnd(a.cursor)) {
    const char16_t ch = at(a.cursor);
    // An escaped character is passed over whole, so the colon in .a\:b is not examined as a
    // separator and an escaped brace does not end the prelude.
    if (ch == u'\\') {
      a.cursor = skipEscape(text, a.cursor);
      continue;
    }
    if (ch == u':') {
      checkPropertyAsSelector(start);
      ++a.cursor;
      continue;
    }
    if (ch == u'{') break;
    if (ch == u'}') {
      // In @media print { a } the text a has no block. It is reported over its trimmed length and
      // the '}' is left in place, so that the media block still closes properly.
      if (holdsRules(a.kind)) {
        const uint32_t last = trimEnd(text, start, a.cursor);
        if (last == start) return true; // only white space the parser does not step over
        reportMissingLeftBrace(text.locate(start, last - start), start);
        return true;
      }
      ++a.cursor;
      reportMissingLeftBrace(text.locate(start, -1), start);
      return false;
    }
    ++a.cursor;
  }
  // This point is also reached when the text ends before any '{'. The selector is kept, and
  // readDeclarationBlock then reports the missing block against it.
  ++p.styleRuleCount;
  selectorText = text.sub(start, a.cursor);
  return false;
}

// Catches a declaration written where a selector belongs: color: red { is reported, while
// color:hover { is not, since hover is a pseudo-class. The start stays at the beginning of the
// prelude, so at the second colon of a:hover b:focus the tested text is a:hover b, which is no
// property name.
void StyleSheetParser::BlockParser::checkPropertyAsSelector(uint32_t start) {
  // The text before the ':' (trimmed) is a known property name, no second ':' follows and the text after it is
  // no known pseudo-class.
  const uint32_t first = trimStart(text, start, a.cursor);
  const uint32_t last = trimEnd(text, first, a.cursor);
  // The buffer holds 64 units with the closing zero, so a name may have at most 63. Longer text is
  // not examined.
  if (last <= first || last - first >= 64) return;
  char16_t name[64];
  for (uint32_t i = first; i < last; ++i) name[i - first] = at(i);
  name[last - first] = 0;
  if (!values::isCssPropertyNameDefault(name)) return;
  if (std::u16string_view(name) == u"fill") return;
  if (at(a.cursor + 1) == u':') return;
  const uint32_t after = trimStart(text, a.cursor + 1, text.end);
  char16_t pseudo[64];
  uint32_t n = 0;
  // At most 62 units are gathered, which leaves room for the zero. An opening parenthesis is kept
  // as the last unit, so a functional pseudo-class is looked up together with it.
  for (uint32_t i = after; i < text.end && n < 62; ++i) {
    const char16_t x = at(i);
    if (!((x >= u'a' && x <= u'z') || (x >= u'A' && x <= u'Z') || x == u'-' || (x >= u'0' && x <= u'9'))) {
      if (x == u'(') pseudo[n++] = x;
      break;
    }
    pseudo[n++] = x;
  }
  pseudo[n] = 0;
  if (n > 0 && values::isKnownPseudoClassName(pseudo, values::pseudoNameInText)) return;
  error(CssMessage::propertyAsSelector,
        cssMessageText(CssMessage::propertyAsSelector, {std::u16string_view(name, last - first)}),
        text.locate(first, last - first), false);
}

// Finds the block's range without reading its declarations. Returns true only when the text ends
// before any content. A missing '{' is tolerated: the content then starts at the cursor, and no
// empty-block message is given.
bool StyleSheetParser::BlockParser::readDeclarationBlock(const StyleText &selectorText, StyleText &blockText,
                                                         bool &unclosed) {
  unclosed = false;
  blockText = StyleText();
  skip();
  uint32_t open = 0;
  bool hasOpen = false;
  if (!atEnd(a.cursor) && at(a.cursor) == u'{') {
    open = a.cursor;
    hasOpen = true;
    ++a.cursor;
  }
  a.cursor = skipWhite(text, a.cursor);
  if (atEnd(a.cursor)) {
    if (selectorText.source && selectorText.length() > 0) {
      StrStore message = cssMessageText(CssMessage::missingBlock);
      message.appendWord(
          cssSentence(extraHints(c) ? CssSentence::blockFollowsSelectorExample : CssSentence::blockFollowsSelector));
      error(CssMessage::missingBlock, message, text.locate(selectorText.begin, selectorText.length()));
    }
    return true;
  }
  while (!atEnd(a.cursor) && at(a.cursor) == u'{') {
    const Location where = text.locate(a.cursor, 1);
    css_run::printErrorArgs(c.engine, 462, &where, u"left curly brace", nullptr);
    ++a.cursor;
    a.cursor = skipWhite(text, a.cursor);
  }
  const uint32_t contentStart = a.cursor;
  uint32_t contentEnd = text.end;
  // Counts the inner blocks that are open. In { x: y; b { z: w } } the inner '{' raises it to 1
  // and the inner '}' brings it back to 0, so the next '}' is the one that ends this block.
  uint64_t depth = 0;
  bool closed = false;
  while (!atEnd(a.cursor)) {
    const char16_t ch = at(a.cursor);
    // Strings, comments and escapes are passed over as units, because a brace inside them, as in
    // content: "}", must not change the depth.
    if (ch == u'"' || ch == u'\'') {
      a.cursor = skipString(p.checker, text, a.cursor, 1);
      continue;
    }
    if (ch == u'/') {
      const uint32_t after = skipCommentsAt(p.checker, text, a.cursor, 0x16);
      // A '/' that starts no comment, as in font: 12px/1.5, leaves the position unchanged, so one
      // step is forced to keep the loop moving.
      a.cursor = after > a.cursor ? after : a.cursor + 1;
      continue;
    }
    if (ch == u'\\') {
      a.cursor = skipEscape(text, a.cursor);
      continue;
    }
    if (ch == u'{') {
      ++depth;
    } else if (ch == u'}') {
      if (depth == 0) {
        contentEnd = a.cursor;
        closed = true;
        break;
      }
      --depth;
    }
    ++a.cursor;
  }
  if (closed) {
    ++a.cursor;
    a.cursor = skipWhite(text, a.cursor);
  } else if (a.unclosedText) {
    unclosed = true; // the enclosing block's missing brace was reported
    a.cursor = text.end;
  } else {
    unclosed = true;
    // With a '{' present, the message points at that brace as the unmatched one; without it, only
    // the start of the content can be shown.
    const CssMessage missingEnd = hasOpen ? CssMessage::rightBraceUnmatched : CssMessage::rightBraceMissing;
    StrStore message = cssMessageText(missingEnd);
    if (extraHints(c)) message.appendWord(cssSentence(CssSentence::declarationsInBraces));
    message.appendWord(cssSentence(CssSentence::rightBraceCommentedOut));
    error(missingEnd, message, hasOpen ? text.locate(open, 1) : text.locate(contentStart, -1));
    a.cursor = text.end;
  }
  blockText = text.sub(contentStart, contentEnd);
  if (hasOpen && isBlank(p.checker, blockText)) {
    const uint32_t closeAt = closed ? contentEnd : text.end;
    // The marked range includes both braces. With the open brace at 2 and the closing one at 5 the
    // length is 3 + 1 = 4; an unclosed block runs to the end of the text with nothing added.
    const Location where = text.locate(open, static_cast<int64_t>(closeAt - open) + (closed ? 1 : 0));
    reportEmptyBlock(blockText, &where, a.kind == 29);
  }
  return false;
}

void StyleSheetParser::BlockParser::closeBlock() {
  skip();
  if (!atEnd(a.cursor) && at(a.cursor) == u'}') {
    ++a.cursor;
    return;
  }
  StrStore clause;
  appendForClause(clause, a);
  StrStore message = cssMessageText(CssMessage::blockEndExpected, {clause.view()});
  std::u16string hint = cssSentence(CssSentence::isItMissing);
  if (a.kind == 10) {
    // In a kind 10 block the missing '}' may really be a feature block without its '@'. The word
    // at the cursor is looked up with '@' put in front: styleset becomes @styleset, and a kind
    // from 12 to 18 turns the hint into a suggestion. The bound of 30 leaves space for the closing
    // zero.
    char16_t word[32] = u"@";
    uint32_t n = 1;
    for (uint32_t i = a.cursor; i < text.end && n < 30; ++i) {
      const char16_t x = at(i);
      if (!((x >= u'a' && x <= u'z') || (x >= u'A' && x <= u'Z') || x == u'-')) break;
      word[n++] = x;
    }
    word[n] = 0;
    const int32_t kind = n > 1 ? values::lookupAtRuleKind(word) : 0;
    if (kind >= 12 && kind <= 18) {
      StrStore suggestion;
      hint = appendCssSentence(suggestion, CssSentence::suggestFeatureValueBlock, {word}).view();
    }
  }
  message.appendWord(hint.c_str());
  error(CssMessage::blockEndExpected, message, text.locate(a.cursor, -1));
  // The cursor is not moved, so the text found in place of the brace is left to the reader
  // outside. The cleared flag stays in the caller's record.
  a.expectBraces = false;
}

void StyleSheetParser::BlockParser::reportEmptyBlock(const StyleText &block, const Location *where, bool atRuleBlock) {
  StrStore message;
  if (atRuleBlock && a.atRuleName) {
    appendCssSentence(message, CssSentence::atRuleEmptyBlock, {a.atRuleName->text()});
    if (a.kind == 24) message.appendText(cssSentence(CssSentence::keyframesEmptyHides));
  }
  const int32_t id = atRuleBlock ? emptyAtRuleBlockId(a.kind) : css_ids::idEmptyRuleBlock;
  if (message.length == 0) message.appendText(cssSentence(CssSentence::emptyBlock));
  // The counter is named after the message id, so each sort of empty block has its own limit of
  // five messages. The count is raised before the test, and values above 5 return silently.
  std::u16string counter = u"cssdecblockempty_" + u16::fromUtf8(std::to_string(id)) + u"_msgcount";
  if (c.incrementCounterNamed(counter) > 5) return;
  values::appendMessageLimitNote(message, 5);
  c.addMessage(3, id, 8, categoryUseless, message, where ? *where : text.locate(block.begin, block.length()));
}

void StyleSheetParser::BlockParser::reportMissingLeftBrace(Location where, uint32_t preludeStart) {
  CssMessage missingLeft = CssMessage::leftBraceMissing;
  if (at(preludeStart) == u'}') {
    missingLeft = CssMessage::leftBraceStray;
    where.length = 1;
  } else if (startsWithCustomPropertyDeclaration(text, preludeStart)) {
    missingLeft = CssMessage::leftBraceCustomProperty;
  }
  error(missingLeft, cssMessageText(missingLeft), where);
}

namespace {

// The lines of the run's document with one space between them, each unit located where it stands in the document
// (the sheet keeps a copy with the start of each line).
StyleSource documentSheetText(const CssRunContext &run) {
  if (const FileStore *document = run.jobDocument()) return StyleSource::ofDocumentLines(*document);
  return StyleSource::copyOf(StrStoreEx());
}

// Parses a sheet text of its own (kept with the run's sources), with the parse flags and the flags inherited from
// its place.
void parseSheetText(StyleSheetParser &parser, StyleChecker &checker, StyleSource sheet, uint32_t flags,
                    uint32_t inheritedFlags) {
  // The checker owns the source, since rules recorded during the parse refer to ranges of it after
  // this function has returned. Holding it by pointer keeps its address fixed while further
  // sources are added.
  checker.sources.push_back(std::make_unique<StyleSource>(std::move(sheet)));
  StyleText text(*checker.sources.back());
  StyleParseArgs a;
  a.checker = &checker;
  a.styles = &text;
  a.flags = flags;
  a.kind = 1;
  a.inheritedFlags = inheritedFlags;
  parser.parseStyles(a);
}

} // namespace

StyleSheetParser::StyleSheetParser(StyleChecker &owner) : run(owner), checker(owner) {}

void StyleSheetParser::reportNestingTooDeep(const Location &where) {
  if (depthReported) return;
  depthReported = true;
  addCssEntry(run, 3, CssMessage::nestingTooDeep, cssMessageText(CssMessage::nestingTooDeep), where, true);
}

void StyleSheetParser::parseStyles(StyleParseArgs &a) {
  if (!a.styles) throw Exception(u"StyleChecker::parseStyles(): a.styles is nullptr");
  if (parseDepth >= maxParseDepth) {
    // Too deep: one message, and the block is passed over whole (with every block inside it), so that the blocks
    // around it end where their own braces say.
    StyleText &text = *a.styles;
    reportNestingTooDeep(text.locate(text.position, -1));
    text.position = skipSpaceAndComments(text, text.position);
    // A record that still has its braces is skipped as a whole from the '{'. A child made by
    // parseRule has a range without braces, so ending that range is enough.
    if (text.position < text.end && text.at(text.position) == u'{')
      checker.skipAtRule(a);
    else
      text.position = text.end; // a block text of its own
    return;
  }
  ++parseDepth;
  // The destructor lowers the depth on every way out, an exception included; otherwise one failed
  // block would use up a nesting level for the rest of the run.
  struct Leave {
    uint64_t &depth;
    ~Leave() { --depth; }
  } leave{parseDepth};
  BlockParser(*this, a).run();
}

void StyleSheetParser::checkStyleSheet() {
  if (run.limitsReached()) return;
  parseSheetText(*this, checker, documentSheetText(run), StyleParseArgs::WholeDocument, 0);
  // These checks look at the collected declarations, so they wait until the whole sheet has been
  // read. parseStyleElement and parseInlineStyle do not start them.
  if (!run.limitsReached()) checkCollectedDeclarations();
}

void StyleSheetParser::parseStyleElement(const StrStoreEx &content, uint32_t inheritedFlags) {
  parseSheetText(*this, checker, StyleSource::copyOf(content), StyleParseArgs::NewSheet, inheritedFlags);
}

const StyleSource *StyleSheetParser::parseInlineStyle(const StrStoreEx &declarations, uint32_t parseFlags,
                                                      std::u16string_view elementName) {
  checker.sources.push_back(std::make_unique<StyleSource>(StyleSource::copyOf(declarations)));
  const StyleSource *source = checker.sources.back().get();
  StyleDeclarationBlock *rule = createAttributeRule(1);
  // The set holds each distinct name once: inserting a repeated name yields the element already
  // stored.
  if (!elementName.empty()) rule->setElementName(*attributeElementNames.insert(std::u16string(elementName)).first);
  checker.recordStyleAttributeUrls(*source);
  // The pair is stored before parsing, and the returned source pointer is its key:
  // inlineStyleHasProperty needs that pointer to find the rule again.
  inlineRules.emplace_back(source, rule);
  StyleText text(*source);
  StyleParseArgs a;
  a.checker = &checker;
  a.rule = rule;
  a.styles = &text;
  a.flags = parseFlags | StyleParseArgs::StyleAttribute;
  a.kind = 1;
  parseStyles(a);
  return source;
}

bool StyleSheetParser::inlineStyleHasProperty(const StyleSource *source, std::u16string_view name) const {
  if (!source) return false;
  // Compares source addresses, not text, so two attributes with equal content stay separate. The
  // search runs from the newest entry, which finds an attribute just parsed at the first step. A
  // source that is not listed gives false.
  for (auto it = inlineRules.rbegin(); it != inlineRules.rend(); ++it)
    if (it->first == source) return it->second->findProperty(name) != nullptr;
  return false;
}

void StyleSheetParser::checkCollectedDeclarations() {
  if (collectedChecked) return;
  // Set before the checks run, so a second call does nothing, even if the first one stopped at a
  // limit or threw.
  collectedChecked = true;
  checker.checkDeclarationBlock();
  if (!run.limitsReached()) checker.checkRuleDescriptors();
}

void StyleChecker::markDeclaration(StyleDeclaration &declaration, uint32_t bits) {
  declaration.stateFlags |= bits;
  // While the declaration is the current one, currentObject carries the same state bits, so both
  // have to be updated together.
  if (currentObject && currentDeclaration == &declaration) currentObject->stateFlags |= bits;
}

StyleDeclarationBlock *StyleSheetParser::createAttributeRule(uint32_t requestFlags) {
  return addSelectorList(nullptr, nullptr, nullptr, requestFlags);
}

// Except for the owner's rule store, each input is optional: createAttributeRule passes none and
// gets a rule with no parent, kind or selectors. The record is filled between prepare and append,
// and its selectors are parsed only once it has been appended.
StyleDeclarationBlock *StyleSheetParser::addSelectorList(StyleParseArgs *a, StyleDeclarationBlock *outerContext,
                                                         const StyleText *selectorText, uint32_t requestFlags) {
  StyleDeclarationBlock *list = &checker.rules.prepare();
  list->setRequestFlags(requestFlags);
  if (outerContext) list->setOuterContext(outerContext);
  if (selectorText) {
    list->setSelectorText(*selectorText);
    list->hasSelectorText = true;
  }
  if (a) {
    list->kind = a->kind & 0x7fu;
    // A rule nested in another is linked as a child of the rule whose block is being read.
    if (a->rule) StyleDeclarationBlock::appendChildBlock(*a->rule, *list);
    if ((a->inheritedFlags & 1) && (run.docTypeFlags() & 0x1000000) != 0)
      list->wordB |= StyleDeclarationBlock::AmpRuntime;
  }
  checker.rules.append();
  if (list->hasSelectorText) parseSelectorList(*list);
  return list;
}

uint32_t StyleSheetParser::skipSpaceAndComments(const StyleText &text, uint32_t index) {
  // Works on a copy, so the caller's position stays where it is and only the returned index tells
  // how far the skipping went. The index is first clamped to the range, and the loop repeats until
  // the lexer finds nothing more to skip.
  StyleText t = text;
  t.position = std::min(std::max(index, t.begin), t.end);
  while (checker.lexer.skipComments(t, 0x12)) {
  }
  return t.position;
}

void StyleSheetParser::addInternalError(int32_t msgid, std::u16string_view prefix, const char *what) {
  StrStore message;
  message.append(prefix.data(), static_cast<int64_t>(prefix.size()));
  const std::u16string detail = u16::fromUtf8(what ? what : "");
  message.appendText(detail.c_str());
  appendCssSentenceWord(message, CssSentence::internalErrorContact,
                        {values::helpAddress(values::HelpAddress::makerSupportEmail)});
  run.addMessage(1025, msgid, 16, 0, message, Location());
}
