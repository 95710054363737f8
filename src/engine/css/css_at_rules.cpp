// The at-rule dispatcher: the name after an '@' is read as a token (escapes decoded, a vendor prefix split off),
// the rule goes to the checker of its kind, and what no single checker owns is done here: names with escapes or
// with white space after the '@', the AMP restriction, unknown, proprietary, Tailwind and SCSS at-rules (through
// the onUnknownCSSAtruleMessage program), skipping an ignored at-rule, the common block tail of descriptor and
// margin blocks, and the placement rules of @charset, @import and @namespace.
#include <algorithm>
#include <cwctype>
#include <string>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_check_runner.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_parse_args.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_sheet_text.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace css_at_rules {

// Reads the name after an '@' and sends the rule to the checker for its kind, with the read
// position in StyleText as the shared cursor. checkAtRule builds a fresh StyleParseArgs linked to
// its parent and leaves the cursor behind the name before it dispatches. Unknown names are
// reported, then skipAtRule passes over the rule from its '@'. The block, placement and prelude
// methods work on the same arguments, and the placement rules depend on counters that must be
// raised as each rule is met.
bool skipWhite(StyleText &text, bool withoutFormFeed) {
  const uint32_t start = text.position;
  while (text.position < text.end) {
    const char16_t c = text.at(text.position);
    if (!isCssSpace(c) || (withoutFormFeed && c == u'\f')) break;
    ++text.position;
  }
  return text.position > start;
}

void skipAllComments(StyleChecker &checker, StyleText &text) {
  // The loop body is empty because skipComments moves the position itself; the loop ends when it
  // answers false.
  while (checker.lexer.skipComments(text, 0x12)) {
  }
}

void appendAtRuleReference(CssRunContext &checker, StrStore &text, std::u16string_view name) {
  if (!checker.extraInformation()) return;
  std::u16string address = u"https://www.w3.org/Style/CSS/at-rules/";
  address.append(name);
  css_run::appendVisitForMoreInfo(checker.engine, text, address.c_str(), 1);
}

StrStore supportNote(CssRunContext &checker, const char16_t *text, const char16_t *name, uint64_t limit) {
  StrStore note(text);
  if (checker.extraInformation()) {
    std::u16string hint = u"@";
    hint.append(name);
    values::appendSupportHintText(note, hint.c_str(), 0);
  }
  // Added after the hint, so that the limit note closes the message whether or not extra
  // information is on.
  values::appendMessageLimitNote(note, limit);
  return note;
}

} // namespace css_at_rules

namespace {

using namespace css_at_rules;

// The message number skipAtRule uses when the text ends before the at-rule does.
constexpr int32_t classicAtRuleEnd = 356;

const char16_t *const scssAtRules[] = {u"debug",  u"each", u"else",    u"elseif", u"error", u"extend",
                                       u"for",    u"forward", u"if",   u"include", u"mixin", u"return",
                                       u"use",    u"warn", u"while"};

bool isScssAtRule(std::u16string_view name) {
  for (const char16_t *word : scssAtRules)
    if (cssEqualsNoCase(name, word)) return true;
  return false;
}

// The index after the identifier that begins at i (no identifier: i).
uint32_t identifierEnd(const StyleText &text, uint32_t i) {
  // Cutting the view at text.end keeps the scan inside this text, while the indexes still count
  // from the start of the source.
  const std::u16string_view units = text.source->text().substr(0, text.end);
  size_t at = i;
  if (unitAt(units, at) == u'-') ++at;
  if (unitAt(units, at) == u'-') ++at;
  while (at < units.size() && scanCssNameChar(units, at)) {
  }
  // A single '-' is no identifier: at is then i + 1, which is not greater than i + 1, so i is
  // returned. For "--" at is i + 2 and the name is accepted, and for "a" it is i + 1 against i.
  return at > i + (unitAt(units, i) == u'-' ? 1u : 0u) ? static_cast<uint32_t>(at) : i;
}

// The kind of a name ignoring case (0: none); names longer than any at-rule's are no at-rule.
uint8_t kindOfName(std::u16string_view name) {
  // The limit also protects the buffer below: 40 units and the closing zero fit into its 48.
  if (name.empty() || name.size() > 40) return 0;
  // Setting this bit turns an ASCII capital into its small letter ('M' 0x4D becomes 0x6D), so one
  // range test serves both cases. A '-' keeps its value, falls below 'a' and is refused.
  const char16_t first = static_cast<char16_t>(name[0] | 0x20);
  if (first < u'a' || first > u'v') return 0;
  char16_t buffer[48];
  // The copy is needed because a string view need not end with a zero, and the lookup is given
  // only a pointer.
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = 0;
  return static_cast<uint8_t>(values::lookupAtRuleKind(buffer));
}

// The message of an unknown at-rule, handed to the onUnknownCSSAtruleMessage program first: the program may change
// its text, flags, id, type and category; flags 0 drop it.
void addUnknownAtRuleMessage(StyleChecker &checker, std::u16string_view atRuleText, StrStore &text, int32_t msgid,
                             uint32_t type, int32_t category, const Location &where) {
  EventMessage message;
  message.program = u"onUnknownCSSAtruleMessage";
  message.prefix = u"oucar_";
  message.text = text;
  message.category = category;
  message.msgid = msgid;
  message.type = type;
  message.missingMsgid = msgid;
  message.missingType = type;
  message.where = where;
  // The caller cuts this text from the '@' to the end of the name, so the program sees the '@' and
  // any white space after it.
  message.extraStrings[0] = {u"name", atRuleText};
  deliverThroughEventProgram(checker, message);
}

} // namespace

Location StyleChecker::atRuleNameLocation(const StyleParseArgs &a) const {
  if (!a.atRuleName || !a.styles) return Location();
  // The extra unit covers the '@': for "@media" the length is 5 + 1.
  return a.styles->locate(a.atRuleStart, static_cast<int64_t>(a.atRuleName->length()) + 1);
}

void StyleChecker::checkAtRule(StyleParseArgs &parent, bool inDeclarationList) {
  StyleText &text = *parent.styles;
  skipWhite(text);
  const char16_t first = text.position < text.end ? text.at(text.position) : u'\0';
  // Nothing is reported when no '@' follows, but white space already stepped over stays consumed.
  if (first < 33 || first != u'@') return;
  const uint32_t at = text.position;
  // A copy is used so that text itself stays on the '@' until the name has been read. For "@
  // media" at index 0, nameStart is 2, spaces is 1 and nameEnd is 7.
  StyleText afterAt = text;
  afterAt.position = at + 1;
  skipWhite(afterAt);
  const uint32_t nameStart = afterAt.position;
  const uint32_t spaces = nameStart - (at + 1);
  const uint32_t nameEnd = identifierEnd(text, nameStart);

  StyleToken name(*text.source, nameStart, nameEnd);
  name.vendorPrefix = StyleToken::prefixUnclassified;
  name.unescape();
  name.splitVendorPrefix();
  // The counter stands last in the condition, so only names written with a backslash use up the
  // three messages.
  if (name.hasRawForm() && name.rawText().find(u'\\') != std::u16string_view::npos &&
      incrementCounter(CssCounter::cssatrulenamecontainsescapedchar_msgcount) <= 3) {
    StrStore message = cssMessageText(CssMessage::escapedAtRuleName);
    const std::u16string_view decoded = name.text();
    bool printable = !decoded.empty();
    // A single unprintable unit drops the suggested spelling, as does an empty decoded name; the
    // message itself is still given.
    for (const char16_t c : decoded)
      if (!std::iswprint(static_cast<wint_t>(c))) printable = false;
    if (printable && !name.rawText().empty()) {
      message.appendChar(u' ');
      appendCssSentence(message, CssSentence::useUnescapedName, {decoded, name.rawText()});
    }
    if (extraInformation()) message.appendWord(cssSentence(CssSentence::escapesNotRecommended));
    values::appendMessageLimitNote(message, 3);
    addCssEntry(*this, 3, CssMessage::escapedAtRuleName, message, text.locate(at, nameEnd - at));
  }
  // Raised for known and unknown names alike and before the dispatch, so the rule being checked is
  // already included when checkAtRulePlacement compares the counts.
  ++parser.atRulesSinceSheetStart;
  // A prefixed name is dispatched by the part after its prefix, so "-webkit-keyframes" reaches the
  // same checker as "keyframes".
  const std::u16string_view dispatchName = name.hasUnprefixedName() ? name.unprefixedName() : name.text();
  // The AMP check only reports; the rule is still dispatched and checked as usual.
  if (checks::doctype_checks::ampDocument(engine)) checkAmpAtRule(name);

  StyleParseArgs a;
  a.checker = this;
  // This points at a local token, and a is local too, so nothing a checker stores may refer to
  // either after this call returns.
  a.atRuleName = &name;
  a.styles = &text;
  a.flags = 0;
  a.kind = 0;
  a.atRuleStart = at;
  a.nestedRuleDepth = parent.nestedRuleDepth;
  a.styleRuleDepth = parent.styleRuleDepth;
  a.parent = &parent;
  // Only the lowest bit passes from parent to child; other inherited flags end here.
  a.inheritedFlags = parent.inheritedFlags & 1;
  a.expectBraces = false;
  text.position = nameEnd;

  uint8_t kind = kindOfName(dispatchName);
  const bool phonetic = kind == 0 && cssEqualsNoCase(dispatchName, u"phonetic-alphabet");
  // The lookup gives 52 for both places, and the caller's inDeclarationList decides whether it
  // stays 52 or becomes 53. Both go to checkConditionalGroupRule, which receives the kind.
  if (kind == 52 && !inDeclarationList) kind = 53;
  if (kind != 0 || phonetic) {
    if (phonetic) {
      checkPhoneticAlphabetRule(a);
    } else {
      switch (kind) {
      case 4: checkCharsetRule(a); break;
      case 5: checkColorProfileRule(a); break;
      case 7: checkCounterStyleRule(a); break;
      case 8: checkCustomMediaRule(a); break;
      case 10: checkFontFeatureValuesRule(a); break;
      case 20: checkFontFaceRule(a); break;
      case 21: checkFontPaletteValuesRule(a); break;
      case 22: checkFunctionRule(a); break;
      case 23: checkImportRule(a); break;
      case 24: checkKeyframesRule(a); break;
      case 25: checkLayerRule(a); break;
      case 27: checkNamespaceRule(a); break;
      case 29: checkBlockAtRule(a, 29); break;
      case 48: checkPositionTryRule(a); break;
      case 49: checkPropertyRule(a); break;
      case 51: checkScrollTimelineRule(a); break;
      case 55: checkBlockAtRule(a, 55); break;
      case 56: checkViewportRule(a); break;
      case 6: case 9: case 26: case 50: case 52: case 53: case 54: checkConditionalGroupRule(a, kind); break;
      default: // the feature-value blocks and the page-margin boxes
        a.expectBraces = true;
        checkBlockAtRule(a, kind);
        break;
      }
    }
    // Given after the rule's own messages and for recognized names only. The place is worked out
    // from saved indexes, so it does not matter how far the checker has moved the cursor.
    if (spaces != 0)
      addCssEntry(*this, 3, CssMessage::spaceAfterAt, cssMessageText(CssMessage::spaceAfterAt),
                  text.locate(at + 1, spaces));
    return;
  }

  // An unknown name.
  const std::u16string_view atRuleText = text.slice(at, nameEnd);
  const Location where = text.locate(at, nameEnd - at);
  CssMessage row = CssMessage::atRuleUnknown;
  StrStore message;
  bool report = true;
  // Built again from the source without decoding, so the tests below look at the name as it was
  // written.
  StyleToken bare(*text.source, nameStart, nameEnd);
  bare.splitVendorPrefix();
  if (nameEnd == nameStart) {
    row = CssMessage::atRuleNoName;
    message = cssMessageText(row, {atRuleText});
  } else if (bare.vendorPrefix != 0 && bare.vendorPrefix != StyleToken::prefixUnclassified) {
    row = CssMessage::atRuleProprietary;
    message = cssMessageText(row, {atRuleText});
  } else {
    const std::u16string_view word = text.slice(nameStart, nameEnd);
    if (cssEqualsNoCase(word, u"apply")) {
      // Past the third message only the report is dropped; the rule is still skipped below.
      if (incrementCounter(CssCounter::css_at_rule_ignored_tailwind_apply_msgcount) > 3) {
        report = false;
      } else {
        row = CssMessage::tailwindApplyIgnored;
        message = cssMessageText(row, {atRuleText});
        values::appendMessageLimitNote(message, 3);
      }
    } else if (cssEqualsNoCase(word, u"tailwind")) {
      row = CssMessage::tailwindIgnored;
      message = cssMessageText(row, {atRuleText});
    } else if (isScssAtRule(word)) {
      row = CssMessage::scssAtRule;
      message = cssMessageText(row, {atRuleText});
    } else {
      message = cssMessageText(row, {atRuleText});
      // Inside a block of kind 29 the advice is about margin rules; elsewhere the name is taken
      // for a misspelling.
      if (parent.kind == 29) {
        message.appendWord(cssSentence(CssSentence::pageOnlyMarginRules));
        if (extraInformation())
          css_run::appendVisitForMoreInfo(engine, message, u"https://www.w3.org/TR/css-page-3/#margin-at-rules", 1);
      } else {
        message.appendWord(cssSentence(CssSentence::atRuleMisspelled));
      }
    }
  }
  if (report) {
    const MessageEntry &entry = cssEntry(row);
    addUnknownAtRuleMessage(*this, atRuleText, message, entry.id, program_messages::typeWordOf(entry.type),
                            entry.category, where);
  }
  // Going back to the '@' makes skipAtRule start its error location there. It also ensures
  // progress when the name is empty, since the '@' itself is then stepped over.
  text.position = at;
  skipAtRule(a);
}

void StyleChecker::checkAmpAtRule(const StyleToken &name) {
  // The comparison uses the name without its prefix, while the message below shows the full
  // decoded name.
  const std::u16string_view word = name.hasUnprefixedName() ? name.unprefixedName() : name.text();
  for (const char16_t *allowed : {u"font-face", u"keyframes", u"media", u"page", u"supports"})
    if (cssEqualsNoCase(word, allowed)) return;
  const CssMessage notAllowed = cssEqualsNoCase(word, u"import") ? CssMessage::ampImport : CssMessage::ampAtRule;
  addCssEntry(*this, 3, notAllowed, cssMessageText(notAllowed, {name.text()}), StyleObject::messageLocationOf(name));
}

void StyleChecker::checkBlockAtRule(StyleParseArgs &a, uint8_t kind) {
  // The support note is given for the first such rule only, but the count goes on because the
  // @namespace placement check adds it up.
  if (kind == 55 && ++viewTransitionRuleCount == 1) {
    StrStore message = cssMessageText(CssMessage::viewTransitionSupport);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*this, 3, CssMessage::viewTransitionSupport, message, atRuleNameLocation(a));
  }
  if (kind == 29) ++pageRuleCount;
  // The range test comes first, so other kinds do not use up the three notes.
  if (kind >= 31 && kind <= 46 && incrementCounter(CssCounter::css_page_margin_atrule_compat_msgcount) <= 3) {
    StrStore message = cssMessageText(CssMessage::pageMarginSupport);
    values::appendMessageLimitNote(message, 3);
    addCssEntry(*this, 3, CssMessage::pageMarginSupport, message,
                a.atRuleName ? StyleObject::messageLocationOf(*a.atRuleName) : Location());
  }
  skipWhite(*a.styles);
  // Must be set before parseStyles, because checkAtRule reads the kind of its parent to choose the
  // advice for an unknown name.
  a.kind = kind;
  // A rule the caller has already set is kept. Otherwise these kinds get an entry without
  // selectors, placed at the at-rule's name.
  if (!a.rule && (kind == 5 || kind == 7 || kind == 10 || kind == 22 || kind == 49 || kind == 55)) {
    a.rule = parser.addSelectorList(&a, nullptr, nullptr, 0);
    a.rule->setMessageWhere(atRuleNameLocation(a));
  }
  parser.parseStyles(a);
}

void StyleChecker::skipAtRule(StyleParseArgs &a) {
  StyleText &text = *a.styles;
  const uint32_t start = text.position;
  // Counts open braces. In "@foo a{b;c{d}}x" the ';' at depth 1 is passed over, the first '}'
  // lowers the depth from 2 to 1, and the second ends the rule with the cursor on "x".
  uint64_t depth = 0;
  while (text.position < text.end) {
    const char16_t c = text.at(text.position);
    // Strings are skipped whole, so a brace or semicolon inside one neither changes the depth nor
    // ends the rule.
    if (c == u'"' || c == u'\'') {
      text.position = style_sheet_text::skipString(*this, text, text.position, 5);
      continue;
    }
    if (c == u'/') {
      const uint32_t after = style_sheet_text::skipCommentsAt(*this, text, text.position, 4);
      // A '/' that opens no comment leaves after at the same position; the single step then keeps
      // the loop moving.
      text.position = after > text.position ? after : text.position + 1;
      continue;
    }
    if (c == u'\\') {
      // An escaped brace or semicolon is part of a name and must not be counted.
      text.position = style_sheet_text::skipEscape(text, text.position);
      continue;
    }
    if (c == u'{') ++depth;
    if (c == u';' && depth == 0) {
      ++text.position;
      return;
    }
    if (c == u'}') {
      // A '}' met outside the at-rule's own block ends the enclosing block: it is left to it.
      if (depth == 0) return;
      if (depth == 1) {
        ++text.position;
        return;
      }
      --depth;
    }
    ++text.position;
  }
  // Reached only when the text ends first, either with a block still open or without a closing
  // ';'.
  const Location where = text.locate(start, -1);
  css_run::printErrorArgs(engine, classicAtRuleEnd, &where, static_cast<const char16_t *>(nullptr), nullptr);
}

// Acts on kinds 4, 23 and 27 and does nothing for others. It only reports: the cursor and the rule
// stay as they are.
void StyleChecker::checkAtRulePlacement(StyleParseArgs &a, uint8_t kind) {
  StyleText &text = *a.styles;
  const Location where = atRuleNameLocation(a);
  if (kind == 4) {
    const Location atSign = text.locate(a.atRuleStart, 1);
    const bool first = text.source->hasPlaces() ? atSign.line == 1 && atSign.column == 1 : a.atRuleStart == 0;
    if (!first) {
      StrStore message = cssMessageText(CssMessage::charsetPlace);
      if (extraInformation()) {
        // The flag is read from the outermost arguments because checkAtRule starts each at-rule's
        // own flags at 0.
        const StyleParseArgs *root = &a;
        while (root->parent) root = root->parent;
        message.appendWord(cssSentence(!(root->flags & StyleParseArgs::WholeDocument) ? CssSentence::charsetInStyle
                                                                                      : CssSentence::charsetFirst));
      }
      appendAtRuleReference(*this, message, u"charset");
      addCssEntry(*this, 3, CssMessage::charsetPlace, message, where, true);
    }
    // The ten units must match exactly: '@', seven small letters, one space and a double quote.
    // "@CHARSET" or a single quote gets this message, possibly in addition to the one about its
    // place.
    if (text.slice(a.atRuleStart, a.atRuleStart + 10) != u"@charset \"") {
      StrStore message = cssMessageText(CssMessage::charsetLiteral);
      if (extraInformation()) message.appendWord(cssSentence(CssSentence::charsetLiteralAdvice));
      appendAtRuleReference(*this, message, u"charset");
      addCssEntry(*this, 3, CssMessage::charsetLiteral, message, where);
    }
    return;
  }
  if (kind == 23) {
    if (namespaceRuleCount != 0) {
      StrStore message = cssMessageText(CssMessage::importAfterNamespace);
      if (extraInformation()) {
        message.appendWord(cssSentence(CssSentence::importBeforeNamespace));
        message.appendWord(cssSentence(CssSentence::namespaceInvalidates));
      }
      // This @import is already in the first count, so it must be in importRulesSinceSheetStart
      // too. Then "@layer" before "@import" compares 2 with 1 + 0 + 1 and passes, while "@media"
      // before it compares 2 with 1 and is reported. Any style added since the sheet began is
      // reported as well.
      addCssEntry(*this, 3, CssMessage::importAfterNamespace, message, where);
    } else if (parser.atRulesSinceSheetStart > parser.layerRulesSinceSheetStart + parser.charsetRulesSinceSheetStart +
                                                   parser.importRulesSinceSheetStart ||
               stylesarray.size() > parser.sheetStartStyleCount) {
      StrStore message = cssMessageText(CssMessage::importPlace);
      if (extraInformation()) message.appendWord(cssSentence(CssSentence::importFirst));
      appendAtRuleReference(*this, message, u"import");
      addCssEntry(*this, 3, CssMessage::importPlace, message, where);
    }
    return;
  }
  if (kind == 27) {
    // @charset, @import and @namespace are left out of the sum because they may come earlier;
    // @layer is included. A counter for a new kind of at-rule has to be added here. The first
    // operand is widened so that the whole sum is done in 64 bits.
    const int64_t others = int64_t{scrollTimelineRuleCount} + fontPaletteValuesRuleCount + containerRuleCount +
                           colorProfileRuleCount + counterStyleRuleCount + documentRuleCount + fontFaceRuleCount +
                           fontFeatureValuesRuleCount + keyframesRuleCount + mediaRuleCount + pageRuleCount +
                           phoneticAlphabetRuleCount + propertyRuleCount + supportsRuleCount + viewportRuleCount +
                           parser.styleRuleCount + functionRuleCount + positionTryRuleCount + scopeRuleCount +
                           startingStyleRuleCount + viewTransitionRuleCount + customMediaRuleCount + layerRuleCount;
    if (others != 0) {
      StrStore message = cssMessageText(CssMessage::namespacePlace);
      appendAtRuleReference(*this, message, u"namespace");
      if (extraInformation()) message.appendWord(cssSentence(CssSentence::namespaceInvalidates));
      addCssEntry(*this, 3, CssMessage::namespacePlace, message, where);
    }
  }
}

StyleObject *StyleChecker::readAtRulePrelude(StyleParseArgs &a) {
  StyleText &text = *a.styles;
  // The arguments own the prelude and the caller gets a plain pointer, valid only while they keep
  // it. An existing object is reused and given a new value.
  if (!a.prelude) a.prelude = std::make_unique<StyleObject>(&engine);
  skipAllComments(*this, text);
  const uint32_t first = text.position;
  // Stops on the '{' without taking it, or at the end of the text; a ';' does not end the prelude.
  while (text.position < text.end && text.at(text.position) != u'{') {
    const char16_t c = text.at(text.position);
    if (c == u'/' && text.at(text.position + 1) == u'*') {
      const uint32_t after = parser.skipSpaceAndComments(text, text.position);
      text.position = after > text.position ? after : text.position + 1;
      continue;
    }
    if (c == u'"' || c == u'\'') {
      // A '{' inside a string must not be taken for the start of the block.
      text.position = style_sheet_text::skipString(*this, text, text.position, 5);
      continue;
    }
    ++text.position;
  }
  // The end is trimmed for the value only; the cursor stays on the '{' for the caller.
  const uint32_t last = style_sheet_text::trimEnd(text, first, text.position);
  a.prelude->setValue(*text.source, first, last);
  a.prelude->stateFlags &= ~StyleObject::AttributeValue;
  a.prelude->contextFlags |= StyleObject::PlainValue;
  return a.prelude.get();
}
