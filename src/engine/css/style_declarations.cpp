// The declaration scanner: one item of a declaration list per call (a declaration with its optional !important, a
// nested style rule, a nested at-rule). A declaration becomes a StyleObject whose name and value are ranges of the
// style text, appended to the checker's stylesarray and to the record's rule object.
#include <array>
#include <exception>
#include <memory>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_parse_args.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_sheet_text.h"
#include "engine/css/style_value_text.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

namespace {

using namespace style_sheet_text;

// The characters that end the name scan (characters above 255 never end it).
constexpr std::array<bool, 256> nameStops = [] {
  std::array<bool, 256> table{};
  for (char16_t c : std::u16string_view(u"\"#$'()*+,./:;<=>[\\]^{|}~")) table[c] = true;
  table[0] = true;
  return table;
}();

bool endsName(char16_t c) { return c < 256 && nameStops[c]; }

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Whether the text at i begins with word (lower case) ignoring case.
bool beginsNoCase(const StyleText &text, uint32_t i, std::u16string_view word) {
  for (size_t k = 0; k < word.size(); ++k)
    if (i + k >= text.end || lower(text.at(static_cast<uint32_t>(i + k))) != word[k]) return false;
  return true;
}

bool beginsWithAnyNoCase(const StyleText &text, uint32_t i, std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view w : words)
    if (beginsNoCase(text, i, w)) return true;
  return false;
}

// A terminated copy of a short range for the name tables (false when too long for a property name).
bool copyName(const StyleText &text, uint32_t first, uint32_t last, std::array<char16_t, 80> &out) {
  if (last < first || last - first >= out.size()) return false;
  for (uint32_t i = first; i < last; ++i) out[i - first] = text.at(i);
  out[last - first] = 0;
  return true;
}

bool knownPropertyName(const StyleText &text, uint32_t first, uint32_t last) {
  std::array<char16_t, 80> name;
  if (!copyName(text, first, last, name)) return false;
  return values::isCssPropertyNameDefault(name.data());
}

} // namespace

class StyleSheetParser::DeclarationScanner {
public:
  DeclarationScanner(StyleSheetParser &parser, StyleParseArgs &a) : p(parser), c(parser.run), a(a), text(*a.styles) {}
  void scan(bool &done);

private:
  void skip() { a.cursor = p.skipSpaceAndComments(text, a.cursor); }
  bool atEnd(uint32_t i) const { return i >= text.end; }
  char16_t at(uint32_t i) const { return text.at(i); }
  void extraCharacter(uint32_t i, const char16_t *what) {
    const Location where = text.locate(i, 1);
    css_run::printErrorArgs(c.engine, 462, &where, what, nullptr);
  }
  // What the name scan found the item to be.
  enum class ItemKind : uint8_t { declaration, nestedRule, noColon };
  // A declaration as its scans find it: where it starts, its colon, where its name ends (before a comment: nameEndSet),
  // where the name scan stopped, and its value's range and !important flags.
  struct DeclarationItem {
    uint32_t start = 0;
    uint32_t colon = 0;
    bool hasColon = false;
    uint32_t nameEnd = 0;
    bool nameEndSet = false;
    uint32_t stop = 0;
    uint32_t valueStart = 0;
    uint32_t valueEnd = 0;
    uint32_t importantFlags = 0;
  };
  // The kinds of item, each read by its own step.
  void nestedAtRule();
  ItemKind scanName(DeclarationItem &item);
  char16_t stopAfterColon(uint32_t colon) const;
  void skipItemWithoutColon(const DeclarationItem &item, bool &done);
  void scanValue(DeclarationItem &item, bool &done);
  void recover(uint32_t itemStart, const std::exception &caught, bool &done);
  void checkNestedAtRule(uint32_t at);
  void nestedRule(uint32_t itemStart);
  bool parseImportant(uint32_t &importantFlags, uint32_t &valueEnd, bool &valueEndSet);
  void reportMissingColon(uint32_t start, uint32_t stop);
  void build(uint32_t itemStart, uint32_t nameEnd, bool nameEndSet, uint32_t colon, uint32_t valueStart,
             uint32_t valueEnd, uint32_t importantFlags);
  uint32_t skipParenthesised(uint32_t open);

  StyleSheetParser &p; // the parser: its state, and the checker that owns the model and the later phases
  CssRunContext &c;    // the settings and the message sink of the run
  StyleParseArgs &a;
  StyleText &text;
};

// From a '(' to after its matching ')' (the value text walk, quiet and without an object); one unit after the '('
// when it is not closed.
uint32_t StyleSheetParser::DeclarationScanner::skipParenthesised(uint32_t open) {
  StyleText group = text;
  group.position = open;
  uint32_t status = 0;
  if (checkStyleValueText(&c.engine, nullptr, group, u"", nullptr, nullptr, nullptr, &status, 0x964) &&
      !(status & StyleValueTextCheck::noClosingParen) && group.position > open)
    return group.position;
  return open + 1;
}

// One item: a nested at-rule, a nested rule, a declaration, or (for an item without a colon) the text up to its
// ';'. A failure while reading it is reported and the item left behind.
void StyleSheetParser::DeclarationScanner::scan(bool &done) {
  skip();
  if (atEnd(a.cursor) || at(a.cursor) == u'}') {
    done = true;
    return;
  }
  if (at(a.cursor) == u'@') {
    nestedAtRule();
    return;
  }
  const uint32_t itemStart = a.cursor;
  try {
    DeclarationItem item;
    item.start = itemStart;
    switch (scanName(item)) {
    case ItemKind::nestedRule: nestedRule(itemStart); return;
    case ItemKind::noColon: skipItemWithoutColon(item, done); return;
    case ItemKind::declaration: break;
    }
    scanValue(item, done);
    build(itemStart, item.nameEnd, item.nameEndSet, item.colon, item.valueStart, item.valueEnd, item.importantFlags);
  } catch (const std::exception &caught) {
    recover(itemStart, caught, done);
  }
}

void StyleSheetParser::DeclarationScanner::nestedAtRule() {
  checkNestedAtRule(a.cursor);
  text.position = a.cursor;
  p.checker.checkAtRule(a, true);
  a.cursor = std::max(text.position, a.cursor + 1);
  // A ';' after the block of a nested group rule ends that item, as after a declaration: it is not stray.
  if (a.cursor > 0 && a.cursor <= text.end && at(a.cursor - 1) == u'}') {
    const uint32_t next = p.skipSpaceAndComments(text, a.cursor);
    if (!atEnd(next) && at(next) == u';') a.cursor = next + 1;
  }
}

// The name up to its colon: what the item is, the colon, where the name ends (at a comment) and where the value
// begins. A colon that a '{' follows before any ';' or '}' makes the item a nested rule with a pseudo-class.
StyleSheetParser::DeclarationScanner::ItemKind StyleSheetParser::DeclarationScanner::scanName(DeclarationItem &item) {
  const uint32_t itemStart = item.start;
  bool selectorChars = false;
  uint32_t i = itemStart;
  for (;;) {
    if (atEnd(i)) break;
    const char16_t ch = at(i);
    if (!endsName(ch)) {
      ++i;
      continue;
    }
    if (ch == u'"' || ch == u'\'') {
      i = skipString(p.checker, text, i, 5);
      selectorChars = true;
      continue;
    }
    if ((ch == u'#' || ch == u'*') && i == itemStart && isAsciiLetter(at(i + 1))) {
      ++i;
      continue;
    }
    if (ch == u'/') {
      const uint32_t after = skipCommentsAt(p.checker, text, i, 0x12);
      if (after == i) {
        ++i;
        continue;
      }
      if (!item.nameEndSet) {
        item.nameEnd = i;
        item.nameEndSet = true;
      }
      i = after;
      continue;
    }
    if (ch == u'\\') {
      i = skipEscape(text, i);
      continue;
    }
    if (ch == u':') {
      item.colon = i;
      item.hasColon = true;
      if (selectorChars || stopAfterColon(i) == u'{') {
        selectorChars = true;
        ++i;
        continue;
      }
      if (!item.nameEndSet) {
        item.nameEnd = i;
        item.nameEndSet = true;
      }
      uint32_t v = i + 1;
      for (;;) {
        v = skipWhite(text, v);
        if (v < text.end && at(v) == u':') {
          extraCharacter(v, u"colon");
          ++v;
          continue;
        }
        break;
      }
      item.valueStart = p.skipSpaceAndComments(text, v);
      return ItemKind::declaration;
    }
    if (ch == u'{') return ItemKind::nestedRule;
    if (ch == u'#' || ch == u'$' || ch == u'(' || ch == u')' || ch == u'*' || ch == u'+' || ch == u',' || ch == u'.' ||
        ch == u'=' || ch == u'>' || ch == u'[' || ch == u']' || ch == u'^' || ch == u'|' || ch == u'~') {
      ++i;
      selectorChars = true;
      continue;
    }
    break; // the end of the text, ';', '<', '}'
  }
  item.stop = i;
  if (!item.hasColon) return ItemKind::noColon;
  item.valueStart = p.skipSpaceAndComments(text, skipWhite(text, item.colon + 1));
  return ItemKind::declaration;
}

// The first of '/', ';', '{' and '}' after the colon at colon (0 when none follows).
char16_t StyleSheetParser::DeclarationScanner::stopAfterColon(uint32_t colon) const {
  uint32_t j = colon + 1;
  while (j < text.end) {
    const char16_t x = at(j);
    if (x == u'\\') {
      j = skipEscape(text, j);
      continue;
    }
    if (x == u'/' || x == u';' || x == u'{' || x == u'}') return x;
    ++j;
  }
  return 0;
}

// An item without a colon: a lone ';' or the missing-colon message; the list goes on after the item's ';', and ends
// when none follows.
void StyleSheetParser::DeclarationScanner::skipItemWithoutColon(const DeclarationItem &item, bool &done) {
  const uint32_t i = item.stop;
  if (!atEnd(i) && at(i) == u';' && i == item.start) extraCharacter(i, u"semicolon");
  else reportMissingColon(item.start, i);
  if (!atEnd(i) && at(i) == u';') {
    a.cursor = i + 1;
  } else {
    a.cursor = text.end;
    a.listEnded = true;
    done = true;
  }
}

// The value up to its ';' (the semicolons after it stepped over), the '}' or the end of the text, with its
// !important; groups, strings, comments and escapes are stepped over whole. The value's end is trimmed.
void StyleSheetParser::DeclarationScanner::scanValue(DeclarationItem &item, bool &done) {
  bool valueEndSet = false;
  uint32_t v = item.valueStart;
  bool unclosedGroup = false;
  for (;;) {
    if (atEnd(v)) {
      done = true;
      a.listEnded = true;
      if (!valueEndSet) item.valueEnd = text.end;
      a.cursor = text.end;
      break;
    }
    const char16_t ch = at(v);
    if (ch == u'!') {
      a.cursor = v;
      const bool goOn = parseImportant(item.importantFlags, item.valueEnd, valueEndSet);
      v = a.cursor;
      // Without going on, the cursor stands on the ';', '}' or end that the next round ends the value at.
      static_cast<void>(goOn);
      continue;
    }
    if (ch == u'"' || ch == u'\'') {
      v = skipString(p.checker, text, v, 5);
      continue;
    }
    if (ch == u'(') {
      // Once a group ran to the end unclosed, the groups after it are stepped over as plain text: every walk
      // would end at the same end, and walking each would take time in the square of the value's length.
      if (unclosedGroup) {
        ++v;
        continue;
      }
      const uint32_t after = skipParenthesised(v);
      unclosedGroup = after == v + 1 && at(v + 1) != u')';
      v = after;
      continue;
    }
    if (ch == u'/') {
      const uint32_t after = skipCommentsAt(p.checker, text, v, 0x12);
      v = after > v ? after : v + 1;
      continue;
    }
    if (ch == u'\\') {
      v = skipEscape(text, v);
      continue;
    }
    if (ch == u';') {
      if (!valueEndSet) item.valueEnd = v;
      uint32_t n = p.skipSpaceAndComments(text, v + 1);
      while (!atEnd(n) && at(n) == u';') {
        extraCharacter(n, u"semicolon");
        n = p.skipSpaceAndComments(text, n + 1);
      }
      a.cursor = n;
      if (atEnd(n)) done = true;
      break;
    }
    if (ch == u'}') {
      if (!valueEndSet) item.valueEnd = v;
      a.cursor = v;
      done = true;
      break;
    }
    ++v;
  }
  item.valueEnd = std::max(trimEnd(text, item.valueStart, item.valueEnd), item.valueStart);
}

// After a failure while reading the item at itemStart: the internal-error message, and the list goes on after the
// item.
void StyleSheetParser::DeclarationScanner::recover(uint32_t itemStart, const std::exception &caught, bool &done) {
  p.addInternalError(c.messageId(css_ids::idInternalDeclaration), u"2024020800: ", caught.what());
  // The failed item is left behind: the list goes on after it.
  a.cursor = std::max(a.cursor, itemStart + 1);
  if (a.cursor >= text.end) {
    a.listEnded = true;
    done = true;
  }
}

void StyleSheetParser::DeclarationScanner::nestedRule(uint32_t itemStart) {
  ++a.nestedRuleDepth;
  const uint32_t savedFlags = a.flags;
  // The nested rule is parsed with the record of the block it stands in, whose braces are not the rule's: the
  // block (a style rule's, or a group rule's nested in one) is closed by its own parse once the rule is read.
  const bool savedBraces = a.expectBraces;
  a.flags = StyleParseArgs::OneNestedRule | StyleParseArgs::NewSheet;
  a.expectBraces = false;
  text.position = itemStart;
  struct Restore {
    StyleParseArgs &a;
    uint32_t flags;
    bool braces;
    ~Restore() {
      a.flags = flags;
      a.expectBraces = braces;
      --a.nestedRuleDepth;
    }
  } restore{a, savedFlags, savedBraces};
  p.parseStyles(a);
  a.cursor = std::max(text.position, itemStart + 1);
  a.listEnded = false;
}

bool StyleSheetParser::DeclarationScanner::parseImportant(uint32_t &importantFlags, uint32_t &valueEnd,
                                                          bool &valueEndSet) {
  const uint32_t bang = a.cursor;
  const uint32_t word = skipWhite(text, bang + 1);
  if (!beginsNoCase(text, word, u"important")) {
    a.cursor = bang + 1;
    return true;
  }
  importantFlags |= 0x4;
  valueEnd = bang;
  valueEndSet = true;
  // The place of "!important", found only for a message about it.
  const auto where = [this, bang, word] { return text.locate(bang, static_cast<int64_t>(word + 9 - bang)); };
  if ((c.docTypeFlags() & 0x1000000) && !(a.inheritedFlags & 1)) {
    if (c.incrementCounter(CssCounter::cssimportantused_amp_msgcount) <= 5) {
      StrStore message = cssMessageText(CssMessage::importantAmp);
      values::appendMessageLimitNote(message, 5);
      addCssEntry(c, 3, CssMessage::importantAmp, message, where());
    }
  }
  if (a.kind == 24) {
    if (c.incrementCounter(CssCounter::css_important_used_keyframe_msgcount) <= 5) {
      StrStore message = cssMessageText(CssMessage::importantKeyframe);
      values::appendMessageLimitNote(message, 5);
      addCssEntry(c, 3, CssMessage::importantKeyframe, message, where());
    }
  } else if (c.incrementCounter(CssCounter::cssimportantused_msgcount) <= 1) {
    StrStore message = cssMessageText(CssMessage::importantUsed);
    if (extraHints(c)) message.appendWord(cssSentence(CssSentence::importantCascade));
    values::appendMessageLimitNote(message, 1);
    addCssEntry(c, 3, CssMessage::importantUsed, message, where());
  }
  a.cursor = word + 9;
  if (at(a.cursor) == u'!' && !atEnd(a.cursor) && !c.strictCss()) {
    ++a.cursor;
    importantFlags |= 0x40000;
  }
  a.cursor = skipWhite(text, a.cursor);
  if (atEnd(a.cursor) || at(a.cursor) == u';' || at(a.cursor) == u'}') return false;
  skip();
  if (atEnd(a.cursor) || at(a.cursor) == u';' || at(a.cursor) == u'}') return false;
  uint32_t stop = a.cursor;
  while (stop < text.end && at(stop) != u';' && at(stop) != u'}') ++stop;
  const uint32_t last = trimEnd(text, a.cursor, stop);
  const std::u16string_view extra = text.slice(a.cursor, last);
  addCssEntry(c, 3, CssMessage::textAfterImportant, cssMessageText(CssMessage::textAfterImportant, {extra}),
              text.locate(a.cursor, static_cast<int64_t>(last - a.cursor)), true);
  return true;
}

void StyleSheetParser::DeclarationScanner::reportMissingColon(uint32_t start, uint32_t stop) {
  Location where = text.locate(start, -1);
  if (a.kind == 10) {
    addCssEntry(c, 3, CssMessage::featureValueBlock, cssMessageText(CssMessage::featureValueBlock), where);
    return;
  }
  const char16_t *hint = nullptr;
  bool alwaysShown = false;
  CssMessage missingColon = CssMessage::missingColon;
  if (text.view().find(u'=') != std::u16string_view::npos) {
    uint32_t eq = start;
    while (eq < text.end && at(eq) != u'=') ++eq;
    if (eq < text.end && eq > start) {
      const uint32_t last = trimEnd(text, start, eq);
      std::array<char16_t, 80> name;
      if (copyName(text, start, last, name) && values::isCssPropertyName(name.data(), 0)) {
        hint = cssSentence(CssSentence::equalsForColon);
        missingColon = CssMessage::missingColonEquals;
        alwaysShown = true;
      }
    }
  } else if (text.slice(start, start + 10) == u"!important") {
    hint = cssSentence(CssSentence::importantInName);
    missingColon = CssMessage::missingColonImportant;
  }
  if (!hint) {
    const char16_t s = atEnd(stop) ? 0 : at(stop);
    if (s == u';' || s == u'<' || s == u'}') {
      hint = cssSentence(CssSentence::colonMissing);
      where = text.locate(stop, 1);
    } else if (atEnd(stop) && a.rule && (a.rule->wordA & StyleDeclarationBlock::StyleAttributeRule)) {
      hint = cssSentence(CssSentence::classAttributeValue);
      missingColon = CssMessage::missingColonClass;
      alwaysShown = true;
    }
  }
  if (!hint) hint = cssSentence(CssSentence::colonMissingIncomplete);
  StrStore message = cssMessageText(missingColon);
  if (alwaysShown || extraHints(c)) message.appendWord(hint);
  addCssEntry(c, 3, missingColon, message, where);
}

void StyleSheetParser::DeclarationScanner::checkNestedAtRule(uint32_t at) {
  if (a.kind == 29 && beginsWithAnyNoCase(text, at,
                                          {u"@top-left-corner", u"@top-left", u"@top-center", u"@top-right",
                                           u"@top-right-corner", u"@right-top", u"@right-middle", u"@right-bottom",
                                           u"@bottom-right-corner", u"@bottom-right", u"@bottom-center",
                                           u"@bottom-left", u"@bottom-left-corner", u"@left-bottom",
                                           u"@left-middle", u"@left-top", u"@footnote"}))
    return;
  if (a.kind == 22 && beginsNoCase(text, at, u"@media")) return;
  static constexpr std::initializer_list<std::u16string_view> featureBlocks = {
      u"@annotation", u"@character-variant", u"@historical-forms", u"@ornaments", u"@styleset", u"@stylistic",
      u"@swash"};
  if (a.kind == 10 && beginsWithAnyNoCase(text, at, featureBlocks)) return;
  if (a.styleRuleDepth > 0 &&
      beginsWithAnyNoCase(text, at, {u"@media", u"@supports", u"@layer", u"@scope", u"@container"}))
    return; // the nesting note is the selector checks'
  if (beginsNoCase(text, at, u"@starting-style")) return;
  if (beginsNoCase(text, at, u"@apply") && (atEnd(at + 6) || isWhite(this->at(at + 6)))) return;
  if (beginsWithAnyNoCase(text, at + 1,
                          {u"debug", u"each", u"else", u"elseif", u"error", u"extend", u"for", u"forward",
                           u"function", u"if", u"import", u"include", u"mixin", u"return", u"use", u"warn",
                           u"while"}))
    return;
  uint8_t valid = 0;
  if (beginsWithAnyNoCase(text, at,
                          {u"@top-left-corner", u"@top-left", u"@top-center", u"@top-right", u"@top-right-corner",
                           u"@right-top", u"@right-middle", u"@right-bottom", u"@bottom-right-corner",
                           u"@bottom-right", u"@bottom-center", u"@bottom-left", u"@bottom-left-corner",
                           u"@left-bottom", u"@left-middle", u"@left-top", u"@footnote"}))
    valid = 29;
  else if (beginsWithAnyNoCase(text, at, featureBlocks))
    valid = 10;
  p.reportInvalidNestedAtRule(a, valid);
}

void StyleSheetParser::DeclarationScanner::build(uint32_t itemStart, uint32_t nameEnd, bool nameEndSet, uint32_t colon,
                                                 uint32_t valueStart, uint32_t valueEnd, uint32_t importantFlags) {
  StyleDeclaration *object = &p.checker.makeDeclaration();
  // The name: up to the first comment or the colon, white space trimmed; a hack prefix ('#', '*', '_') in front
  // of a known property name is taken off.
  uint32_t last = trimEnd(text, itemStart, nameEndSet ? nameEnd : colon);
  uint32_t first = itemStart;
  const char16_t lead = at(first);
  if ((lead == u'#' || lead == u'*' || lead == u'_') && !c.strictCss() && last > first + 1 &&
      knownPropertyName(text, first + 1, last)) {
    object->stateFlags |= StyleObject::HackPrefixedName;
    c.incrementDocumentCounter(CssResultCounter::hackPrefixes);
    ++first;
  }
  // The rule first: a record whose name is in its rule's source keeps no source of its own (a rule without a
  // selector text takes its declarations' source).
  if (a.rule && !a.rule->selectorSource()) a.rule->setSource(*text.source);
  object->setBlock(a.rule);
  object->setName(*text.source, first, last);
  // The value: the "\9" and "\0" hacks at its end are cut off.
  if (valueEnd >= valueStart + 2 && (at(valueEnd - 1) == u'9' || at(valueEnd - 1) == u'0') &&
      at(valueEnd - 2) == u'\\' && !c.strictCss())
    valueEnd = std::max(trimEnd(text, valueStart, valueEnd - 2), valueStart);
  object->setValue(valueStart, valueEnd);
  object->setContext(a.kind, a.kind == 26 && a.parent && a.parent->kind == StyleDeclaration::overridingContextKind);
  if (a.atRuleName) {
    StyleToken &atName = const_cast<StyleToken &>(*a.atRuleName);
    if (atName.vendorPrefix == StyleToken::prefixUnclassified) atName.splitVendorPrefix();
    object->setContextPrefixId(atName.vendorPrefix);
  }
  object->stateFlags |= importantFlags;
  if (object->stateFlags & 0x40000) c.incrementDocumentCounter(CssResultCounter::doubleImportant);
  p.checker.stylesarray.append();
  if (a.rule) a.rule->declarations.push_back(p.checker.modelArena, object);
}

void StyleSheetParser::parseDeclaration(StyleParseArgs &a, bool &done) { DeclarationScanner(*this, a).scan(done); }

void StyleSheetParser::reportInvalidNestedAtRule(StyleParseArgs &a, uint8_t validKind) {
  StyleText &text = *a.styles;
  const uint32_t at = a.cursor;
  uint32_t end = at + 1;
  while (end < text.end) {
    const char16_t x = text.at(end);
    if (!((x >= u'a' && x <= u'z') || (x >= u'A' && x <= u'Z') || (x >= u'0' && x <= u'9') || x == u'-' ||
          x == u'_' || x > 160))
      break;
    ++end;
  }
  StrStore message = cssMessageText(CssMessage::nestedAtRule);
  if (validKind == 29) message.appendText(cssSentence(CssSentence::onlyInPage));
  else if (validKind == 10) message.appendText(cssSentence(CssSentence::onlyInFeatureValues));
  addCssEntry(run, 3, CssMessage::nestedAtRule, message, text.locate(at, static_cast<int64_t>(end - at)));
}
