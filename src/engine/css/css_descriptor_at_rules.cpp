// The at-rules whose block holds descriptors or keyframe blocks: @font-face, @font-feature-values,
// @font-palette-values, @counter-style, @property, @function, @viewport, @color-profile, @keyframes, @position-try
// and @scroll-timeline. Each counts itself, gives its support note, checks its prelude where it has one and parses
// its block with its kind, so the descriptors are checked even after a bad name. The conditional group at-rules
// (@media, @container, @supports, @scope, @starting-style, @document) parse their blocks with their kind here too;
// their preludes are stepped over until the condition checks read them.
#include <string>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_parse_args.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_sheet_text.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace {

using namespace css_at_rules;

// The read position moved to the first '{' at the top level of the prelude (or the end), over strings and comments.
void skipToBlock(StyleChecker &checker, StyleText &text) {
  // Stops at the '{' without stepping over it, so the block parser that runs next finds its
  // opening brace. Braces inside strings and comments do not count: for "a{b" {} the position ends
  // at the second brace.
  while (text.position < text.end && text.at(text.position) != u'{') {
    const char16_t c = text.at(text.position);
    if (c == u'"' || c == u'\'') {
      text.position = style_sheet_text::skipString(checker, text, text.position, 5);
      continue;
    }
    if (c == u'/' && text.at(text.position + 1) == u'*') {
      const uint32_t after = checker.parser.skipSpaceAndComments(text, text.position);
      // When skipSpaceAndComments does not move, one unit is stepped over instead, so each pass of
      // the loop makes progress.
      text.position = after > text.position ? after : text.position + 1;
      continue;
    }
    // A '}' or ';' ends the prelude too, for an at-rule without a block. The position stays on
    // that character, so a caller cannot take it for granted that it stands at a '{'.
    if (c == u'}' || c == u';') return;
    ++text.position;
  }
}

// The prelude from the read position to the block (or a ';' or '}'), trimmed, as the range first .. last - 1.
void preludeRange(StyleChecker &checker, StyleText &text, uint32_t &first, uint32_t &last) {
  // Leading comments are skipped before first is taken, so they are not part of the range. The
  // read position ends at the block and not at last. Callers recognise an empty prelude by last <=
  // first.
  skipAllComments(checker, text);
  first = text.position;
  skipToBlock(checker, text);
  last = style_sheet_text::trimEnd(text, first, text.position);
}

// The one identifier (or, with dashed, <dashed-ident>) the prelude must be; false with the rest as extra text.
bool preludeIsOneName(const StyleText &text, uint32_t first, uint32_t last, bool dashed, bool refuseBareDashes) {
  if (last <= first) return false;
  // One token is laid over the whole range, so the identifier test judges the full prelude and not
  // just its first word.
  StyleToken name(*text.source, first, last);
  if (dashed ? !isCssDashedIdent(name) : !isCssIdentifier(name)) return false;
  return !(refuseBareDashes && name.text() == u"--");
}

// The support note of an at-rule at its name.
void addSupportNote(StyleChecker &checker, const StyleParseArgs &a, CssMessage message, const char16_t *name,
                    uint64_t limit, uint32_t flags = 3) {
  // The callers count their rules and decide whether a note is due, so a changed count test there
  // needs the same change in the limit passed here.
  addCssEntry(checker, flags, message, supportNote(checker, cssTemplate(message), name, limit),
              checker.atRuleNameLocation(a));
}

// A prelude that must be one name (an identifier, or with dashed a <dashed-ident>): what follows the name, or the
// whole prelude when it does not begin with one, is extra text.
void checkOneNamePrelude(StyleChecker &checker, StyleText &text, bool dashed) {
  uint32_t first = 0;
  uint32_t last = 0;
  preludeRange(checker, text, first, last);
  // An empty prelude gives no message here.
  if (last <= first) return;
  // The check reads a sub-text, so even a bad name leaves the position of text at the block, where
  // preludeRange put it.
  StyleText prelude = text.sub(first, last);
  StyleToken name;
  const bool read = checker.lexer.getNextToken(name, prelude, nullptr, style_lex::valueMode);
  // With dashed set, "--a b" is read to the end of "--a", which leaves "b" as the extra text,
  // while "a b" goes back to first and is reported whole.
  prelude.position = read && (dashed ? isCssDashedIdent(name) : isCssIdentifier(name)) ? prelude.position : first;
  checker.lexer.checkNoExtraText(nullptr, prelude, nullptr, nullptr, 15);
}

} // namespace

void StyleChecker::checkFontFaceRule(StyleParseArgs &a) {
  // The counter goes up with each rule, but both notes belong to the first one, which is why the
  // limit written into their texts is 1.
  if (++fontFaceRuleCount == 1) {
    if (settingsFlag(settings::mobileFlags, settings::mobileChecking) && legacyMessages()) {
      StrStore message = cssMessageText(CssMessage::fontFaceMobile);
      values::appendMessageLimitNote(message, 1);
      addCssEntry(*this, 3, CssMessage::fontFaceMobile, message, atRuleNameLocation(a));
    }
    if (legacyMessages()) {
      StrStore message = cssMessageText(CssMessage::fontFaceSupport);
      values::appendMessageLimitNote(message, 1);
      addCssEntry(*this, 3, CssMessage::fontFaceSupport, message, atRuleNameLocation(a));
    }
  }
  // The block is read by a record of its own, with a rule object that collects the descriptors.
  StyleParseArgs block;
  block.checker = this;
  // The text is shared with the caller's record, so parsing the block moves the caller's read
  // position too. The kind is set on the new record, and a.kind stays as it was.
  block.styles = a.styles;
  block.kind = values::atRuleKindFontFace;
  block.atRuleName = a.atRuleName;
  block.atRuleStart = a.atRuleStart;
  block.inheritedFlags = a.inheritedFlags;
  block.rule = parser.addSelectorList(&block, nullptr, nullptr, 0);
  // Set before the block is parsed, so that messages placed by the rule object point at the
  // at-rule's name.
  block.rule->setMessageWhere(atRuleNameLocation(a));
  skipToBlock(*this, *a.styles);
  parser.parseStyles(block);
}

// Reads the comma list of family names into featureValueFamilies and then parses the block,
// whatever the list held. expectName is true at the start and after each comma, so this one flag
// catches an empty list, a doubled comma and a comma just before the block.
void StyleChecker::checkFontFeatureValuesRule(StyleParseArgs &a) {
  if (++fontFeatureValuesRuleCount == 1 && legacyMessages())
    addSupportNote(*this, a, CssMessage::featureValuesSupport, u"font-feature-values", 1);
  StyleText &text = *a.styles;
  skipWhite(text);
  bool expectName = true;
  auto missing = [&](const Location &where) {
    addCssEntry(*this, 3, CssMessage::featureValuesFamily, cssMessageText(CssMessage::featureValuesFamily), where);
  };
  for (;;) {
    StyleToken token;
    const uint32_t before = text.position;
    // A token that does not move the position counts as the end of the text, since the loop would
    // otherwise never finish.
    if (!lexer.getNextToken(token, text, nullptr, style_lex::valueTokensWithSpace) || text.position <= before) {
      if (expectName) missing(text.locate(text.position, -1));
      break;
    }
    const std::u16string_view t = token.text();
    if (!token.isQuoted() && t == u"{") {
      if (expectName) {
        Location where = StyleObject::messageLocationOf(token);
        where.length = -1;
        missing(where);
      }
      // The lexer has already taken the brace, so it is given back for checkBlockAtRule.
      text.position = token.start();
      break;
    }
    if (!token.isQuoted() && t == u",") {
      // In "A, , B" the second comma arrives while a name is still expected and is reported; the
      // loop then goes on and stores B.
      if (expectName) {
        Location where = StyleObject::messageLocationOf(token);
        where.length = -1;
        missing(where);
      }
      expectName = true;
      continue;
    }
    std::u16string family;
    if (token.isQuoted()) {
      family.assign(t);
    } else {
      bool space = false;
      // Runs of white space become one space and those at either end vanish, because a space is
      // remembered only after a first character and written only before the next one: "  Font
      // One " is stored as "Font One". Quoted names keep their spacing.
      for (const char16_t c : t) {
        if (isCssSpace(c)) {
          space = !family.empty();
          continue;
        }
        if (space) family.push_back(u' ');
        space = false;
        family.push_back(c);
      }
    }
    // A token with no name in it leaves expectName as it was, so a name that was wanted before is
    // still wanted afterwards.
    if (family.empty()) {
      if (expectName) {
        Location where = StyleObject::messageLocationOf(token);
        where.length = -1;
        missing(where);
      }
      continue;
    }
    // Names are appended in the order read, without a test for duplicates.
    featureValueFamilies.push_back(std::move(family));
    expectName = false;
  }
  // With kind 10, descriptorValueCheck accepts font-display directly in this block and refuses
  // other descriptors.
  checkBlockAtRule(a, 10);
}

void StyleChecker::checkFontPaletteValuesRule(StyleParseArgs &a) {
  if (++fontPaletteValuesRuleCount == 1 && legacyMessages())
    addSupportNote(*this, a, CssMessage::paletteValuesSupport, u"font-palette-values", 1);
  skipToBlock(*this, *a.styles);
  skipWhite(*a.styles, true);
  // The kind must be set before parseStyles runs. Under 21 base-palette has its value checked,
  // while font-family and override-colors pass unchecked.
  a.kind = 21;
  parser.parseStyles(a);
}

// A valid name is kept in counterStyleNames, a missing or invalid one is reported, and the block
// is parsed in either case.
void StyleChecker::checkCounterStyleRule(StyleParseArgs &a) {
  if (++counterStyleRuleCount == 1)
    addSupportNote(*this, a, CssMessage::counterStyleSupport, u"counter-style", 1);
  StyleText &text = *a.styles;
  skipAllComments(*this, text);
  StyleToken token;
  const uint32_t before = text.position;
  const bool read = lexer.getNextToken(token, text, nullptr, style_lex::valueTokensWithSpace) && text.position > before;
  // The flag picks between two messages: an invalid name is quoted in the added sentence, while a
  // missing one leaves nothing to quote.
  auto report = [&](bool invalid, const Location &where) {
    const CssMessage badName = invalid ? CssMessage::counterStyleInvalid : CssMessage::counterStyleMissing;
    StrStore message = cssMessageText(badName);
    if (invalid) appendCssSentence(message, CssSentence::counterStyleIdentifier, {token.text()});
    if (extraInformation()) {
      message.appendWord(cssSentence(CssSentence::counterStyleNameFollows));
      css_run::appendVisitForMoreInfo(engine, message,
                                      u"https://www.w3.org/TR/css-counter-styles-3/#typedef-counter-style-name", 1);
    }
    addCssEntry(*this, 3, badName, message, where);
  };
  // No token, or a '{' in its place, means that the name is missing. The position goes back so
  // that the block still starts at its brace.
  if (!read || (!token.isQuoted() && !token.text().empty() && token.text().front() == u'{')) {
    text.position = before;
    report(false, text.locate(before, -1));
  } else {
    static constexpr const char16_t *reserved[] = {u"decimal", u"disc", u"square", u"circle", u"disclosure-open",
                                                   u"disclosure-closed", u"none"};
    bool valid = !token.isQuoted() && isCssCustomIdent(token, 0) && isCssCustomIdentNotDefault(token);
    // These predefined styles may not be redefined. The comparison ignores case, so "Decimal" is
    // refused like "decimal".
    for (const char16_t *word : reserved)
      if (cssEqualsNoCase(token.text(), word)) valid = false;
    if (valid) counterStyleNames.emplace(token.text());
    else report(true, StyleObject::messageLocationOf(token));
  }
  checkBlockAtRule(a, 7);
}

void StyleChecker::checkPropertyRule(StyleParseArgs &a) {
  if (++propertyRuleCount == 1 && legacyMessages())
    addSupportNote(*this, a, CssMessage::propertyRuleSupport, u"property", 1);
  StyleObject *prelude = readAtRulePrelude(a);
  const StyleText &text = *a.styles;
  // The prelude's value gives positions in the same text, so the name can be tested without
  // reading it again.
  const uint32_t first = prelude->value.start();
  const uint32_t last = first + prelude->value.rawLength();
  if (!preludeIsOneName(text, first, last, true, true)) {
    StrStore message = cssMessageText(CssMessage::propertyName);
    if (extraInformation()) message.appendWord(cssSentence(CssSentence::twoDashes));
    appendAtRuleReference(*this, message, u"property");
    // An empty prelude has no text to point at, so the at-rule's name is marked instead.
    const Location where = last > first ? text.locate(first, last - first) : atRuleNameLocation(a);
    addCssEntry(*this, 3, CssMessage::propertyName, message, where, true);
  }
  checkBlockAtRule(a, 49);
}

void StyleChecker::checkFunctionRule(StyleParseArgs &a) {
  // The first three rules get the note, in step with the limit of 3 that is passed for its text.
  if (++functionRuleCount <= 3)
    addSupportNote(*this, a, CssMessage::functionRuleSupport, u"function", 3);
  readAtRulePrelude(a);
  checkBlockAtRule(a, 22);
}

void StyleChecker::checkViewportRule(StyleParseArgs &a) {
  ++viewportRuleCount;
  bool note = viewportRuleCount == 1;
  // Outside strict mode a rule with vendor prefix 5 gets no note. The counter has gone up by then,
  // so the note stays tied to the first @viewport rule, prefixed or not.
  if (note && !strictCss() && a.atRuleName) {
    StyleToken name(*a.atRuleName);
    name.splitVendorPrefix();
    note = name.vendorPrefix != 5;
  }
  if (note)
    addSupportNote(*this, a, CssMessage::viewportRuleSupport, u"viewport", 1, 3 | strictError | strictIdPlusOne);
  a.kind = 56;
  a.expectBraces = true;
  skipToBlock(*this, *a.styles);
  parser.parseStyles(a);
}

void StyleChecker::checkColorProfileRule(StyleParseArgs &a) {
  if (++colorProfileRuleCount == 1)
    addSupportNote(*this, a, CssMessage::colorProfileSupport, u"color-profile", 1);
  skipAllComments(*this, *a.styles);
  skipToBlock(*this, *a.styles);
  checkBlockAtRule(a, 5);
}

void StyleChecker::checkKeyframesRule(StyleParseArgs &a) {
  ++keyframesRuleCount;
  StyleText &text = *a.styles;
  skipAllComments(*this, text);
  auto report = [&](const Location &where) {
    StrStore message = cssMessageText(CssMessage::keyframesName);
    if (extraInformation()) message.appendWord(cssSentence(CssSentence::keyframesNameFollows));
    appendAtRuleReference(*this, message, u"keyframes");
    addCssEntry(*this, 3, CssMessage::keyframesName, message, where);
  };
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  StyleToken name;
  // The name may be an identifier or a string, and neither gives a message. The start is tested
  // before the lexer reads, so a wrong token such as "50%" falls to the last branch and is
  // reported there.
  if (isCssIdentStart(text.rest())) {
    lexer.getNextToken(name, text, nullptr, style_lex::valueMode);
  } else if (c == u'"' || c == u'\'') {
    lexer.getNextToken(name, text, nullptr, style_lex::valueTokens);
  } else if (c == u'{' || text.position >= text.end) {
    // Nothing is read when the name is absent, so the position stays at the brace and the
    // at-rule's own name is marked.
    report(atRuleNameLocation(a));
  } else {
    const uint32_t before = text.position;
    lexer.getNextToken(name, text, nullptr, style_lex::valueMode);
    if (text.position <= before || name.isEmpty()) {
      // Not even an identifier: the unit itself is named.
      report(text.locate(before, 1));
      if (text.position <= before) ++text.position;
    } else {
      report(StyleObject::messageLocationOf(name));
    }
  }
  // Whatever still stands before the block is stepped over without a message.
  skipToBlock(*this, text);
  a.kind = 24;
  parser.parseStyles(a);
}

void StyleChecker::checkPositionTryRule(StyleParseArgs &a) {
  if (++positionTryRuleCount == 1)
    addSupportNote(*this, a, CssMessage::positionTrySupport, u"position-try", 1);
  StyleText &text = *a.styles;
  // The position is at the end of the prelude after this check, even when the name was bad, so the
  // block is still parsed.
  checkOneNamePrelude(*this, text, true);
  skipWhite(text);
  a.kind = 48;
  parser.parseStyles(a);
}

void StyleChecker::checkScrollTimelineRule(StyleParseArgs &a) {
  if (++scrollTimelineRuleCount <= 3) {
    StrStore message = cssMessageText(CssMessage::scrollTimeline);
    values::appendMessageLimitNote(message, 3);
    addCssEntry(*this, 3 | strictError, CssMessage::scrollTimeline, message, atRuleNameLocation(a));
  }
  StyleText &text = *a.styles;
  checkOneNamePrelude(*this, text, false);
  skipWhite(text, true);
  a.kind = 51;
  a.expectBraces = true;
  parser.parseStyles(a);
}

void StyleChecker::checkConditionalGroupRule(StyleParseArgs &a, uint8_t kind) {
  switch (kind) {
  // Kinds that share a checker are told apart by an argument: the kind itself for 6 and 26, and a
  // flag that is true for 52 and false for 53.
  case 6: case 26: checkMediaOrContainerRule(a, kind); break;
  case 9: checkDocumentRule(a); break;
  case 50: checkScopeRule(a); break;
  case 52: case 53: checkStartingStyleRule(a, kind == 52); break;
  case 54: checkSupportsRule(a); break;
  default:
    // A kind without a checker of its own still has its block parsed under that kind; only its
    // prelude goes unread.
    skipToBlock(*this, *a.styles);
    a.kind = kind;
    parser.parseStyles(a);
    break;
  }
}
