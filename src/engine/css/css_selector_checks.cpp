// The checks of compound selectors after their rule was parsed: the type selector, the attribute, class and ID
// parts, the number of pseudo-elements (the pseudo parts themselves are css_pseudo_classes.cpp's and
// css_pseudo_elements.cpp's), keyframe selectors in @keyframes and page selectors in @page, and the note of CSS
// nesting.
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/unicode_helpers.h"
#include "engine/checks/check_routines.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_table.h"
#include "engine/core/numbered_messages.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_pseudo_names.h"
#include "engine/css/css_selector_support.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/style_calls.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/email_address.h"
#include "engine/values/message_notes.h"

using namespace css_selectors;

namespace css_selectors {

// Stricter than the CSS identifier syntax: the first character must be an ASCII letter, an
// underscore or an escape, so a leading hyphen or a non-ASCII letter fails. Later characters may
// also be digits and hyphens. Callers pass the raw spelling, because escapes are judged here as
// written. An empty text fails.
bool isCssSimpleName(std::u16string_view text, uint32_t flags) {
  if (text.empty()) return false;
  size_t i = 0;
  auto escape = [&]() {
    if (text[i] != u'\\' || i + 1 >= text.size()) return false;
    ++i;
    // A hexadecimal escape takes up to six digits and then one space, tab or line feed as its end.
    // In "\31 23" the digits 3 and 1 and the space belong to the escape, and the scan goes on with
    // "23" as ordinary name characters.
    if (ascii_names::isDigit(text[i]) || (text[i] >= u'a' && text[i] <= u'f') || (text[i] >= u'A' && text[i] <= u'F')) {
      size_t digits = 0;
      while (i < text.size() && digits < 6 &&
             (ascii_names::isDigit(text[i]) || (text[i] >= u'a' && text[i] <= u'f') ||
              (text[i] >= u'A' && text[i] <= u'F'))) {
        ++i;
        ++digits;
      }
      if (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n')) ++i;
    } else if (text[i] == u'\n' || text[i] == u'\r' || text[i] == u'\f') {
      return false;
    } else {
      ++i;
    }
    return true;
  };
  if (ascii_names::isLetter(text[0]) || text[0] == u'_') {
    i = 1;
  } else if (!escape()) {
    return false;
  }
  while (i < text.size()) {
    const char16_t c = text[i];
    if (ascii_names::isLetter(c) || ascii_names::isDigit(c) || c == u'-' || c == u'_') {
      ++i;
    } else if (c == u'\\') {
      if (!escape()) return false;
    } else {
      // With flag 0x8 an opening parenthesis ends the scan with success, so "nth-child(" passes
      // and whatever follows the parenthesis is not looked at. Without the flag the parenthesis
      // fails like other characters.
      return c == u'(' && (flags & 0x8);
    }
  }
  return true;
}

// Counts the call even when the answer is false. With limit 3 the first three calls answer true
// and the fourth, which gets 4, answers false.
bool withinLimit(CssRunContext &checker, CssCounter counter, int64_t limit) {
  return checker.incrementCounter(counter) <= limit;
}

PseudoPartTokens::PseudoPartTokens(StyleSelectorSimple &compound, std::span<StyleSelectorPart> parts)
    : compound_(compound), parts_(parts) {
  // Token i belongs to part i, and keep relies on that pairing. The parts are held as a span, so
  // their storage has to outlive this object and must not be reallocated meanwhile.
  tokens_.reserve(parts.size());
  for (const StyleSelectorPart &part : parts) tokens_.push_back(compound.partToken(part));
}

void PseudoPartTokens::keep() {
  // The tokens are moved out, so they are not to be read through this object after the call.
  for (size_t i = 0; i < parts_.size(); ++i) compound_.keepDecoded(parts_[i], std::move(tokens_[i]));
}

// The place of a pseudo part with its colons.
Location partWithColons(const StyleToken &part, uint32_t colons) {
  if (!part.source()) return Location();
  // Going back stops at the start of the source, and the length grows by the distance really gone
  // back. A part at 10 of length 5 with two colons gives start 8 and length 7; a part at 1 gives
  // start 0 and length 6.
  const uint32_t start = part.start() >= colons ? part.start() - colons : 0;
  return part.source()->locate(start, part.rawLength() + (part.start() - start));
}

void reportNotRecommendedName(CssRunContext &checker, int32_t number, const Location &where) {
  markup::style_calls::printMessage2(checker.engine, 0, number, &where, nullptr, nullptr, 0, 0);
}

std::u16string_view pseudoPartName(StyleChecker &checker, StyleToken &part, int32_t number,
                                   const StyleChecker::PseudoPack &pack) {
  // The raw spelling is used for the name test and the decoded text is the answer. The text is
  // therefore read after unescape, which is called only when the name contains a backslash.
  const std::u16string_view raw = part.rawText();
  if (raw.find(u'\\') != raw.npos) part.unescape();
  const std::u16string_view name = part.text();
  if (!isCssSimpleName(raw, 0x8)) {
    // A name with a vendor prefix begins with a hyphen and so fails the simple-name test. The
    // prefix is settled first if that has not happened yet, and only a name with prefix value 0 is
    // reported.
    if (part.vendorPrefix == StyleToken::prefixUnclassified) part.splitVendorPrefix();
    if (part.vendorPrefix == 0) reportNotRecommendedName(checker, number, pack.getMessageLocation());
  }
  return name;
}

} // namespace css_selectors

namespace {

using std::u16string_view;


constexpr const char16_t *hasAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/:has";
constexpr const char16_t *langArticleAddress = u"https://www.w3.org/International/questions/qa-css-lang";
constexpr const char16_t *normalizationAddress = u"https://www.w3.org/International/questions/qa-html-css-normalization";

// Compounds allowed two pseudo-elements (searched ignoring case).
constexpr u16string_view allowedPairs[] = {u":after::marker", u":before::marker", u"::column::scroll-marker",
                                           u"::-webkit-validation-bubble-message"};
constexpr u16string_view attributeOperators[] = {u"=", u"~=", u"|=", u"^=", u"$=", u"*="};

bool containsNoCase(u16string_view text, u16string_view part) {
  if (part.size() > text.size()) return false;
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (ascii_names::equalsNoCase(text.substr(i, part.size()), part)) return true;
  return false;
}

bool isLexerSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// Narrows the view without copying, so the result lives as long as the caller's text. A text of
// nothing but spaces becomes empty.
u16string_view trimmed(u16string_view text) {
  while (!text.empty() && isLexerSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isLexerSpace(text.back())) text.remove_suffix(1);
  return text;
}

Location compoundLocation(const StyleSelectorSimple &compound) {
  return compound.text().locate(compound.textBegin, compound.textEnd() - compound.textBegin);
}

// A percentage written as digits with an optional fraction and a leading minus: its value, or false.
bool readPercentage(u16string_view text, double &value) {
  // On failure value is left untouched, so callers may use it only after true. A plus sign, an
  // exponent or a second point makes the text fail, while ".5%" and "5.%" pass.
  if (text.size() < 2 || text.back() != u'%') return false;
  text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && text.front() == u'-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // A scale of 0 means that no point has been seen. For "12.5%" whole becomes 1, then 12; the
  // point sets scale to 0.1, and the 5 adds 0.5, giving 12.5.
  double whole = 0, scale = 0;
  bool digits = false;
  for (const char16_t c : text) {
    if (ascii_names::isDigit(c)) {
      digits = true;
      if (scale == 0) {
        whole = whole * 10 + (c - u'0');
      } else {
        whole += (c - u'0') * scale;
        scale /= 10;
      }
    } else if (c == u'.' && scale == 0) {
      scale = 0.1;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  value = negative ? -whole : whole;
  return true;
}

bool beginsWithStyleTag(u16string_view name) { return ascii_names::beginsNoCase(name, u"<style"); }

void addUsedName(VarStore &set, u16string_view name) {
  // The set gets its type at the first name. Since it ignores case, "Nav" and "nav" are one entry.
  if (!set.isSet()) set.setType(VarStore::typeSetNoCase);
  set.addToSet(storeOf(name));
}

} // namespace

void StyleChecker::checkComplexSelector(StyleDeclarationBlock &list, StyleSelectorComplex &complex) {
  // Both switches are worked out here, before the compounds are visited, because checkTypeSelector
  // and checkNameList only read them. Calling those for a selector that did not come through here
  // would use the switches of an earlier one.
  usedNamesSwitch = (docTypeFlags() & 0x100) && !(documentMode() & 0x3) &&
                    settingsFlag(settings::styleCheckerFlags, usedSelectorNames);
  nfcSwitch = settingsFlag(checkerFlags, settings::checkUnicodeNfc);
  if (usedNamesSwitch) {
    // The sets are given their type even if no name follows, so a reader finds an empty set and
    // not an unset variable.
    for (VarStore *set : {&usedClassNames, &usedIdNames, &usedElementNames})
      if (!set->isSet()) set->setType(VarStore::typeSetNoCase);
  }
  (void)list;
  for (const auto &compound : complex.compounds()) {
    if (mustStop()) return;
    checkSimpleSelector(*compound);
  }
}

void StyleChecker::checkSimpleSelector(StyleSelectorSimple &compound) {
  try {
    const StyleDeclarationBlock *list = getSelectorNestingContext(compound);
    // The block around the rule decides which checks apply. Without one the kind is 0 and the
    // compound is checked as an ordinary selector.
    const uint8_t kind = list ? list->kind : 0;
    if (kind == 20 || kind == 21 || kind == 51) return;
    // In keyframes "from" and "50%" are not element names, so the type selector check must not see
    // them. Page selectors leave the same way below, with their own rules.
    if (kind == 24) {
      checkKeyframeSelector(compound);
      return;
    }
    if (kind == 29) {
      checkPageSelector(compound);
      return;
    }
    checkTypeSelector(compound);
    checkAttributeSelectors(compound);
    checkClassSelectors(compound);
    checkIdSelectors(compound);
    // The limits are asked again before each pseudo pass because the checks above may have used up
    // the remaining messages.
    if (!compound.pseudoClasses().empty() && !mustStop()) {
      checkStyleSelectorSimpleP1ColonArgsClass pack(compound);
      checkPseudoClass(pack);
    }
    if (!compound.pseudoElements().empty() && !mustStop()) {
      checkStyleSelectorSimpleP2ColonArgsClass pack(compound);
      checkPseudoElement(pack);
    }
    const uint64_t n = compound.pseudoElementCount();
    if (n == 0) return;
    if (n > 1) {
      // The pair is searched as a part of the compound's text, so ":after::marker" also allows
      // "div::after::marker". Three or more pseudo-elements are reported whatever their names are.
      bool allowed = false;
      if (n == 2)
        for (u16string_view pair : allowedPairs)
          if (containsNoCase(compound.text().view(), pair)) allowed = true;
      if (!allowed) {
        addCssEntry(*this, 3, CssMessage::onePseudoElement,
                    cssMessageText(CssMessage::onePseudoElement, {NumberArg(static_cast<int64_t>(n))}),
                    compoundLocation(compound));
      }
    }
    // Reached only by compounds that have a pseudo-element. This message is independent of the
    // count above, so two pseudo-elements inside :has() can bring both.
    if (list && (list->wordA & StyleDeclarationBlock::HasArgument)) {
      StrStore text = cssMessageText(CssMessage::pseudoElementInHas);
      css_run::appendVisitForMoreInfo(engine, text, hasAddress, 0);
      Location where = compoundLocation(compound);
      // The first pseudo-element with its two colons is the more exact place; the whole compound
      // serves when the list holds no part to point at.
      if (!compound.pseudoElements().empty())
        where = partWithColons(compound.partToken(compound.pseudoElements().front()), 2);
      addCssEntry(*this, 3, CssMessage::pseudoElementInHas, text, where);
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041197: ", caught);
  }
}

void StyleChecker::checkTypeSelector(StyleSelectorSimple &compound) {
  StyleSelectorPart *type = compound.typePart();
  // Decoding comes before partToken, so that text() gives the name without escapes while rawText()
  // keeps the source spelling.
  if (type) compound.decodePart(*type);
  const StyleToken token = type ? compound.partToken(*type) : StyleToken();
  const u16string_view raw = token.rawText();
  const u16string_view name = token.text();
  // The counter is the last condition, so it moves only for names that would be reported. A name
  // with an escaped colon, such as "svg\:rect", is left out.
  if (token.hasRawForm() && raw.find(u'\\') != raw.npos && raw.find(u"\\:") == raw.npos &&
      incrementCounter(CssCounter::csselementnamecontainsescapedchar_msgcount) <= 3) {
    const Location where = token.location();
    markup::style_calls::printStyleWarning(engine, 0, markupids::idEscapedElementName, &where, name, raw, 0);
  }
  bool acceptable = false;
  // True for a compound whose type position holds just the nesting selector, as in "&.open". A
  // namespace bar rules it out.
  const bool nestingAlone = name.empty() && (compound.flags & StyleSelectorSimple::NestingSelector) &&
                            !(compound.flags & StyleSelectorSimple::NamespaceBar);
  if (name.empty() || name == u"*") {
    acceptable = true;
    if (nestingAlone) noteCssNesting(compoundLocation(compound));
  } else if (name.find(u':') != name.npos || css_pseudo::inTable(name, css_pseudo::obsoleteElementNames)) {
    acceptable = true;
  } else if (configuration() && configuration()->findTagByName(storeOf(name))) {
    acceptable = true;
  }
  // The name is recorded before its validity is decided, so unknown elements enter the set as
  // well. Marked compounds and those in the quiet list do not.
  if (usedNamesSwitch && !name.empty() && name != u"*" && !compound.isMarked() && !compound.inTypeQuietList())
    addUsedName(usedElementNames, name);
  if (acceptable) return;
  const Location where = token.location();
  // Splits the rest in two: a text that is no identifier gets a message about its syntax, and a
  // proper identifier is treated as an unknown element. The name cannot be empty here, since the
  // empty one was accepted above, so front() and back() are valid.
  if (!isCssIdentifier(token)) {
    CssMessage invalid = CssMessage::invalidTypeSelector;
    u16string_view shown;                // {1} of the row's text
    std::optional<CssSentence> sentence; // a sentence after it
    bool digitStart = false;
    // The order of the tests matters, since the first that fits wins: the single "(" comes before
    // names that end in one, and "<!--" before the test for "<" followed by an element name.
    // "&div" ends here with the hint that a space is needed.
    if (name.front() == u'&') {
      invalid = CssMessage::nestingTypeSelector;
      sentence = CssSentence::nestingNeedsSpace;
    } else if ((ascii_names::equalsNoCase(name, u"<!DOCTYPE") || ascii_names::equalsNoCase(name, u"<html")) &&
               where.line == 1) {
      invalid = CssMessage::markupTypeSelector;
      sentence = CssSentence::parsedAsCss;
    } else if (name == u".") {
      invalid = CssMessage::dotTypeSelector;
    } else if (name == u"(") {
      invalid = CssMessage::parenthesisTypeSelector;
    } else if (name.size() >= 2 && name.back() == u'(') {
      invalid = CssMessage::functionTypeSelector;
      shown = name;
    } else if (name.starts_with(u"<!--")) {
      invalid = CssMessage::markupCommentSelector;
    } else if (name.front() == u'<' && configuration() && configuration()->findTagByName(storeOf(name.substr(1)))) {
      invalid = CssMessage::tagInSelector;
      shown = name.substr(1);
      if (extraHints(*this)) sentence = CssSentence::tagWhereCssShouldBe;
    } else {
      // The part after the first dot decides. Without a dot, or with a proper class start after
      // it, the trouble lies elsewhere in the name. "div." lacks its class name, and in "1x.2b"
      // the class starts with a digit, which adds a further sentence.
      const size_t dot = name.find(u'.');
      if (dot == name.npos || isCssIdentStart(name.substr(dot + 1))) {
        if (name.starts_with(u"*/")) {
          invalid = CssMessage::commentEndSelector;
        } else {
          // Stays true only if each character is one of the listed Unicode spaces or U+FEFF, none
          // of which the lexer treats as a space. A single U+00A0 gives the extra sentence; U+00A0
          // followed by "p" does not.
          bool onlyOtherSpace = true;
          for (const char16_t c : name)
            if (isLexerSpace(c) || !(c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200b) || c == 0x202f ||
                                     c == 0x205f || c == 0x3000 || c == 0xfeff))
              onlyOtherSpace = false;
          if (onlyOtherSpace) sentence = CssSentence::onlyOtherWhitespace;
        }
      } else if (dot + 1 >= name.size()) {
        invalid = CssMessage::missingClassName;
      } else {
        invalid = CssMessage::invalidClassStart;
        digitStart = ascii_names::isDigit(name[dot + 1]);
      }
    }
    StrStore text = cssMessageText(invalid, {shown});
    if (sentence) text.appendWord(cssSentence(*sentence));
    if (digitStart) text.appendText(cssSentence(CssSentence::classNameDigit));
    addCssEntry(*this, 3, invalid, text, where, true);
  } else if (name == u"--") {
    // This name passed the identifier test, so without its own branch it would be reported as an
    // unknown element.
    addCssEntry(*this, 3, CssMessage::commentElement, cssMessageText(CssMessage::commentElement), where);
  } else {
    // A valid custom element name suppresses only the final message. The event program below still
    // runs for it, so a program sees these names too.
    const bool customElement = settingsFlag(checkerFlags, settings::enableCustomElements) && values::isValidCustomElementName(name);
    InterpreterW &in = interpreter();
    in.variables.findOrAdd(u16string_view(u"ouem_element"))->setString(name);
    // Emptied before the program runs; otherwise text left from an earlier element would be
    // appended to this one's message.
    in.variables.findOrAdd(u16string_view(u"ouem_msgtextappend"))->setString(u16string_view());
    runEventProgram(u"onUnknownElementMessage");
    StrStore text = cssMessageText(CssMessage::unknownElement, {name});
    // Looked up again after the program, which may have removed the variable or given it another
    // type; hence the tests for null and for a string.
    const VarStore *append = in.variables.find(u16string_view(u"ouem_msgtextappend"));
    if (append && append->isString() && !append->stringView().empty()) text.appendWord(storeOf(append->stringView()));
    if (!customElement) addCssEntry(*this, 3, CssMessage::unknownElement, text, where);
  }
  // Comes in addition to whichever message was given above, when the name begins with "<style" in
  // either case.
  if (beginsWithStyleTag(name))
    css_run::printErrorArgs(engine, 432, &where, static_cast<const char16_t *>(nullptr), nullptr);
}

void StyleChecker::checkAttributeSelectors(StyleSelectorSimple &compound) {
  for (StyleAttributeSelector &attribute : compound.attributes()) {
    if (mustStop()) return;
    const u16string_view name = attribute.name.text();
    if (name.empty()) continue;
    if (!ascii_names::equalsNoCase(name, u"lang")) {
      // Without a configuration there is no attribute table to ask, so no name is called unknown.
      // The lang attribute never comes here; it has its own note with one counter for the run.
      if (configuration() && !configuration()->isKnownAttributeName(storeOf(name)) && !compound.isMarked()) {
        // The counter is made from the attribute's name, so the limit of three holds for each name
        // separately and one frequent unknown attribute does not hide another.
        if (checks::incrementNamedCounter(interpreter(), u"cssatt_", name, u"_notrecognized_msgcount") <= 3) {
          StrStore text = cssMessageText(CssMessage::unknownAttributeSelector, {name});
          values::appendMessageLimitNote(text, 3);
          addCssEntry(*this, 3, CssMessage::unknownAttributeSelector, text, attribute.name.location());
        }
      }
    } else if (incrementCounter(CssCounter::cssattsel_lang_msgcount) <= 3) {
      StrStore text = cssMessageText(CssMessage::langAttribute);
      css_run::appendVisitForMoreInfo(engine, text, langArticleAddress, 0);
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*this, 3, CssMessage::langAttribute, text, attribute.name.location());
    }
    // An attribute without an operator, such as [title], needs no test. The comparison is exact,
    // so "==" is reported.
    if (attribute.hasOperator && !attribute.op.isEmpty()) {
      bool known = false;
      for (u16string_view op : attributeOperators)
        if (attribute.op.text() == op) known = true;
      if (!known) {
        const Location where = attribute.op.location();
        const StrStore op = storeOf(attribute.op.text());
        css_run::printErrorArgs(engine, 420, &where, &op, nullptr);
      }
    }
  }
}

namespace {

// The class and ID checks differ only in their texts, counters and numbers.

struct NameListKind {
  // What differs between the two name lists: the counter and message for names not in normal form
  // C, and the message numbers for unusual characters and for repetitions.
  CssCounter nfcCounter;
  CssMessage nfc;
  int32_t recommendedId;
  int32_t repeatedId;
};

constexpr NameListKind classKind{CssCounter::cssclassselnotNFC_msgcount, CssMessage::classNotNfc,
                                 markupids::msgClassSelectorCharacters, markupids::msgRepeatedClassSelector};
constexpr NameListKind idKind{CssCounter::cssIDselnotNFC_msgcount, CssMessage::idNotNfc,
                              markupids::msgIdSelectorCharacters, markupids::msgRepeatedIdSelector};

} // namespace

// Both name lists of a compound (the class list with its texts, the ID list with its own). Each name after the
// first of its spelling (ASCII letters without their case) is reported as a repetition, once, in the turn of the
// name's first occurrence: the names are decoded and chained to the next of their spelling first, through one hash
// table of the compound.
static void checkNameList(StyleChecker &c, StyleSelectorSimple &compound, std::span<StyleSelectorPart> names,
                          const NameListKind &kind, VarStore &used) {
  constexpr uint32_t none = UINT32_MAX;
  // nextSame[i]: the next name spelt like name i; firstOfName[i]: whether name i is the first of its spelling.
  std::vector<uint32_t> nextSame;
  // Both vectors stay empty for a list of one name, which cannot repeat. For ".a.b.A.a" the chain
  // is 0, 2, 3: nextSame[0] is 2, nextSame[2] is 3, and only names 0 and 1 are marked as first.
  std::vector<bool> firstOfName;
  if (names.size() > 1) {
    struct Chain {
      uint32_t first;
      uint32_t last;
    };
    std::unordered_map<u16string_view, Chain, StyleChecker::NameNoCase, StyleChecker::NameNoCase> chains;
    chains.reserve(names.size());
    nextSame.assign(names.size(), none);
    firstOfName.assign(names.size(), false);
    for (uint32_t i = 0; i < names.size(); ++i) {
      // The table's keys are views of the decoded text, so each part is decoded before its text is
      // taken. Decoding later would leave the keys pointing at the wrong spelling.
      compound.decodePart(names[i]);
      const auto [at, added] = chains.try_emplace(compound.partText(names[i]), Chain{i, i});
      if (added) {
        firstOfName[i] = true;
      } else {
        // Appending behind the last member keeps the chain in source order without walking it;
        // last then moves on to the new name.
        nextSame[at->second.last] = i;
        at->second.last = i;
      }
    }
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (c.mustStop()) return;
    StyleSelectorPart &part = names[i];
    compound.decodePart(part); // once: a second call does nothing
    const u16string_view raw = compound.partRawText(part);
    const u16string_view name = compound.partText(part);
    if (c.nfcSwitch) {
      // Characters 1 to 0x7f are the same in normal form C, so the normalization test runs only
      // for a name with another character, or for an empty one.
      bool wide = name.empty();
      for (const char16_t ch : name)
        if (ch < 1 || ch > 0x7f) wide = true;
      if (wide && !isNormalizedNfc(name.data(), static_cast<int64_t>(name.size())) &&
          c.incrementCounter(kind.nfcCounter) <= 3) {
        StrStore text = cssMessageText(kind.nfc);
        css_run::appendVisitForMoreInfo(c.engine, text, normalizationAddress, 0);
        values::appendMessageLimitNote(text, 3);
        addCssEntry(c, 3, kind.nfc, text, compound.partLocation(part));
      }
    }
    // The raw spelling is tested without flag 0x8, so a parenthesis fails here. A name that fails
    // is reported and left out of the used names.
    if (!isCssSimpleName(raw, 0)) {
      reportNotRecommendedName(c, kind.recommendedId, compound.partLocation(part));
    } else if (c.usedNamesSwitch && !compound.isMarked()) {
      addUsedName(used, name);
    }
    if (nextSame.empty() || !firstOfName[i]) continue;
    for (uint32_t j = nextSame[i]; j != none; j = nextSame[j]) {
      StyleSelectorPart &later = names[j];
      // The flag stays on the part, so a second check of the same compound does not report the
      // repetition again.
      if ((later.flags & StyleSelectorPart::RepeatReported) != 0) continue;
      later.flags |= StyleSelectorPart::RepeatReported;
      const Location where = compound.partLocation(later);
      markup::style_calls::printStyleWarning(c.engine, 0, kind.repeatedId, &where, compound.partText(later), {}, 0);
    }
  }
}

void StyleChecker::checkClassSelectors(StyleSelectorSimple &compound) {
  checkNameList(*this, compound, compound.classes(), classKind, usedClassNames);
}

void StyleChecker::checkIdSelectors(StyleSelectorSimple &compound) {
  checkNameList(*this, compound, compound.ids(), idKind, usedIdNames);
}

void StyleChecker::checkKeyframeSelector(StyleSelectorSimple &compound) {
  StyleSelectorComplex *complex = compound.complex();
  if (!complex) return;
  // A selector such as "entry 25%" can consist of several compounds, and this method may be called
  // for each. It judges the whole text once and keeps the mark on the first compound, so later
  // calls return at once.
  StyleSelectorSimple &first = complex->compounds().empty() ? compound : *complex->compounds().front();
  if (first.flags & StyleSelectorSimple::KeyframeChecked) return;
  first.flags |= StyleSelectorSimple::KeyframeChecked;
  const u16string_view text = trimmed(complex->text().view());
  if (text.empty()) return;
  // Quotes rule out the three accepted forms below, so a quoted "from" ends in error 233.
  const bool quoted = text.front() == u'"' || text.front() == u'\'';
  const Location where = complex->text().locate(complex->textBegin(), complex->textEnd() - complex->textBegin());
  if (!quoted && (ascii_names::equalsNoCase(text, u"to") || ascii_names::equalsNoCase(text, u"from"))) return;
  double value = 0;
  // The limits belong to the range: 0% and 100% pass, while -5% and 120% are reported. A
  // percentage out of range gets this message and not the general error as well.
  if (!quoted && readPercentage(text, value)) {
    if (value < 0 || value > 100)
      addCssEntry(*this, 3, CssMessage::keyframeRange, cssMessageText(CssMessage::keyframeRange), where);
    return;
  }
  StyleText rest = complex->text();
  // checkTimelineRangeKeyframe expects the position at the first character of the word, so leading
  // spaces and comments are skipped here.
  rest.position = parser.skipSpaceAndComments(rest, rest.begin);
  if (!quoted && checkTimelineRangeKeyframe(rest, where)) {
    // The position now stands behind the recognised part, so what is left over counts as extra
    // text.
    lexer.hasExtraText(rest, 0);
    return;
  }
  const StrStore shown = storeOf(text);
  css_run::printErrorArgs(engine, 233, &where, &shown, nullptr);
  if (beginsWithStyleTag(text))
    css_run::printErrorArgs(engine, 432, &where, static_cast<const char16_t *>(nullptr), nullptr);
}

bool StyleChecker::checkTimelineRangeKeyframe(StyleText &text, const Location &where) {
  (void)where;
  // For "entry 25%" the word ends at 5, the number is read from 6 to 9, and the position is left
  // at 9. An unknown word returns false before the position is changed, so the caller can go on
  // with the general error.
  uint32_t i = text.position;
  while (i < text.end && !isLexerSpace(text.at(i))) ++i;
  const u16string_view word = text.slice(text.position, i);
  if (!css_pseudo::inTable(word, css_pseudo::timelineRangeNames)) return false;
  const Location rangeWhere = text.locate(text.position, static_cast<int64_t>(word.size()));
  text.position = parser.skipSpaceAndComments(text, i);
  uint32_t j = text.position;
  while (j < text.end && !isLexerSpace(text.at(j))) ++j;
  double value = 0;
  // The number is read for its form alone; its value is not compared with 0 and 100, unlike a
  // plain keyframe percentage.
  if (j > text.position && readPercentage(text.slice(text.position, j), value)) {
    text.position = j;
  } else {
    // Still answers true, because the range name was recognised. The position stays before
    // whatever followed it, which the caller then treats as extra text.
    addCssEntry(*this, 3, CssMessage::rangeWithoutPercentage, cssMessageText(CssMessage::rangeWithoutPercentage),
                rangeWhere, true);
  }
  return true;
}

void StyleChecker::checkPageSelector(StyleSelectorSimple &compound) {
  const StyleToken type = compound.typePart() ? compound.partToken(*compound.typePart()) : StyleToken();
  const u16string_view name = type.text();
  // A page selector may lack a name if it has a pseudo-class, as in ":first". With neither it is
  // reported as missing, and a name that is there must be an identifier.
  if (name.empty() && compound.pseudoClasses().empty()) {
    addCssEntry(*this, 3, CssMessage::pageNameMissing, cssMessageText(CssMessage::pageNameMissing),
                compoundLocation(compound));
  } else if (!name.empty() && !isCssIdentifier(type)) {
    addCssEntry(*this, 3, CssMessage::pageNameInvalid, cssMessageText(CssMessage::pageNameInvalid, {name}),
                type.location());
  }
  // Attributes, classes and IDs have no place in a page selector, so each one is reported without
  // looking at its name.
  for (const StyleAttributeSelector &attribute : compound.attributes())
    addCssEntry(*this, 3, CssMessage::pageAttribute, cssMessageText(CssMessage::pageAttribute),
                attribute.name.location());
  for (const StyleSelectorPart &part : compound.classes())
    addCssEntry(*this, 3, CssMessage::pageClass, cssMessageText(CssMessage::pageClass), compound.partLocation(part));
  for (const StyleSelectorPart &part : compound.ids())
    addCssEntry(*this, 3, CssMessage::pageId, cssMessageText(CssMessage::pageId), compound.partLocation(part));
  for (const StyleSelectorPart &part : compound.pseudoClasses()) {
    if (mustStop()) return;
    const StyleToken token = compound.partToken(part);
    if (css_pseudo::inTable(token.text(), css_pseudo::pagePseudoClasses)) continue;
    addCssEntry(*this, 3, CssMessage::pagePseudoClass, cssMessageText(CssMessage::pagePseudoClass, {token.text()}),
                partWithColons(token, 1));
  }
  for (const StyleSelectorPart &part : compound.pseudoElements()) {
    if (mustStop()) return;
    const StyleToken token = compound.partToken(part);
    const Location where = partWithColons(token, 2);
    // A page pseudo-class written with two colons, such as "::first", gets its own message that
    // names it; other pseudo-elements get the general one.
    if (css_pseudo::inTable(token.text(), css_pseudo::pagePseudoClasses)) {
      addCssEntry(*this, 3, CssMessage::pageTwoColons, cssMessageText(CssMessage::pageTwoColons, {token.text()}),
                  where);
    } else {
      addCssEntry(*this, 3, CssMessage::pagePseudoElement, cssMessageText(CssMessage::pagePseudoElement), where);
    }
  }
}

void StyleChecker::noteCssNesting(const Location &where) {
  // The counter is touched only while legacy messages are on. The note appears at the first count
  // and later calls leave here.
  if (!markup::isLegacyEnabled(engine) || incrementCounter(CssCounter::css_nesting_compat_msgcount) > 1) return;
  StrStore text = cssMessageText(CssMessage::nestingSupport);
  if (extraHints(*this)) values::appendSupportHintText(text, u"css nesting", 0);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*this, 3, CssMessage::nestingSupport, text, where);
}
