// Property-name checks: the report of a declaration its block refuses (an empty name, a known property in the wrong
// place, var() where a name belongs, an unknown name with its hint and suggestion), through the configuration's
// onUnknownCSSPropertyMessage program; and the notes on vendor-prefixed names that are not checked against a
// grammar.
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/checks/check_routines.h"
#include "engine/css/css_check_runner.h"
#include "engine/core/message_table.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_name_suggestions.h"
#include "engine/css/css_property_notes.h"
#include "engine/css/css_ref_store.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace {

// These are the five whitespace characters of HTML. The vertical tab is not one of them.
bool isHtmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// Every occurrence of from (ignoring case) replaced by to.
void replaceNoCase(std::u16string &text, std::u16string_view from, std::u16string_view to) {
  // The search string must not be empty: an empty one matches at every position and the loop would
  // not get closer to the end. A text shorter than the search string is left as it is.
  size_t at = 0;
  while (at + from.size() <= text.size()) {
    if (ascii_names::equalsNoCase(std::u16string_view(text).substr(at, from.size()), from)) {
      text.replace(at, from.size(), to);
      // Going on after the inserted text keeps a replacement from being searched again, so the
      // loop ends even if the new text contains the old.
      at += to.size();
    } else {
      ++at;
    }
  }
}

// Misspelled and invented names with the property meant.
struct NameFix {
  // Keys are written in lower case and without hyphens, because suggestPropertyName brings the
  // name to that form before comparing. Font-Color and fontcolor both become fontcolor. A key with
  // a hyphen or a capital would not match anything.
  std::u16string_view key;
  // A suggestion that starts with a quotation mark is a ready phrase, which
  // buildUnknownPropertyHint puts in its sentence as it stands; any other is a bare property name.
  const char16_t *suggestion;
};
constexpr NameFix nameFixes[] = {
    {u"align", u"\"float\" or \"text-align\""},
    {u"backgroundpositionx", u"background-position-x"},
    {u"backgroundpositiony", u"background-position-y"},
    {u"backgroundrepeatx", u"background-repeat"},
    {u"backgroundrepeaty", u"background-repeat"},
    {u"bordersize", u"border-width"},
    {u"boxbreak", u"box-decoration-break"},
    {u"cellpadding", u"padding"},
    {u"cellspacing", u"border-spacing"},
    {u"coloradjust", u"print-color-adjust"},
    {u"dir", u"direction"},
    {u"fontcolor", u"color"},
    {u"textcolor", u"color"},
    {u"fontdecoration", u"text-decoration"},
    {u"fontface", u"font-family"},
    {u"fontwidth", u"font-stretch"},
    {u"linespacing", u"line-height"},
    {u"pointer", u"cursor"},
    {u"textsize", u"font-size"},
    {u"textweight", u"font-weight"},
    {u"textkashida", u"text-kashida-space"},
};

// Values that point to font-weight when the name itself gives no clue. The keyword normal is left
// out, as many other properties take it too.
constexpr std::u16string_view fontWeightValues[] = {u"bold", u"bolder", u"lighter", u"100", u"200", u"300", u"400",
                                                    u"500", u"600", u"700", u"800", u"900"};

} // namespace

// Looks for the property meant by a misspelled name, from the surest clue to the weakest: the
// table of fixes, a font weight as the value, a vendor prefix fix, and last the closest known
// name. An empty suggestion means that none was found. The name is also an output: it comes back
// with the common misspellings replaced. The object may be null, which skips the look at the
// value.
void StyleChecker::suggestPropertyName(StrStore &suggestion, StrStore &name, StyleObject *object) {
  suggestion = StrStore();
  std::u16string copy(name.view());
  // These replacements run before the key is made, so the table can match their result:
  // font-colour becomes font-color, its key is fontcolor, and the suggestion is color.
  replaceNoCase(copy, u"radious", u"radius");
  replaceNoCase(copy, u"colour", u"color");
  replaceNoCase(copy, u"bgcolor", u"background-color");
  name = StrStore(copy);
  std::u16string key;
  // Hyphens are dropped and letters lowered just for the table. The later tests use the copy with
  // its hyphens.
  for (char16_t c : copy)
    if (c != u'-') key.push_back(ascii_names::lower(c));
  for (const NameFix &fix : nameFixes) {
    if (key == fix.key) {
      suggestion = StrStore(fix.suggestion);
      return;
    }
  }
  if (object) {
    for (std::u16string_view weight : fontWeightValues) {
      // A name the table does not know with the value 700 or bold gets font-weight here, before
      // names are compared by likeness.
      if (ascii_names::equalsNoCase(object->value.text(), weight)) {
        suggestion = StrStore(u"font-weight");
        return;
      }
    }
  }
  if (suggestVendorPrefixFix(suggestion, copy)) return;
  // Nothing follows this test, so what it leaves in the suggestion, an empty one included, is the
  // answer.
  suggestClosestName(suggestion, propertyNameCandidates(), copy);
}

// Writes the most specific hint that fits an unknown name. The return value tells
// checkUnknownProperty how to use it: 1 makes the hint the whole message, 0 adds it to the usual
// one. The tests go from clear mistakes to guesses, and the first that fits ends the method. An
// empty name gets no hint.
int32_t StyleChecker::buildUnknownPropertyHint(StrStore &hint, DeclarationArgs &args) {
  hint = StrStore();
  StyleObject &object = *args.styleObject;
  const std::u16string_view name = object.name.text();
  if (name.empty()) return 0;
  // The search for a single character comes first because few names contain an exclamation mark;
  // the longer search then runs for those alone.
  if (name.find(u'!') != std::u16string_view::npos && viewFind(name, u"!important", 0, true) >= 0) {
    hint = StrStore(cssSentence(CssSentence::importantInPropertyName));
    return 0;
  }
  // In strict mode, one of these three marks directly before an ASCII letter is taken for a hack,
  // as in *zoom or _height. The length is tested first so that name[1] exists.
  if (strictCss() && name.size() >= 2 && (name[0] == u'#' || name[0] == u'*' || name[0] == u'_') &&
      ((name[1] >= u'a' && name[1] <= u'z') || (name[1] >= u'A' && name[1] <= u'Z'))) {
    hint = StrStore(cssSentence(CssSentence::ieHackName));
    return 0;
  }
  size_t space = 0;
  while (space < name.size() && !isHtmlSpace(name[space])) ++space;
  // Whitespace inside a name suggests a forgotten colon. For "color red" the word before the space
  // is color, a property name, so the hint says that the colon after it is missing. If the first
  // word is no property, the search goes on below.
  if (space < name.size()) {
    std::u16string_view word = name.substr(0, space);
    while (!word.empty() && isHtmlSpace(word.front())) word.remove_prefix(1);
    if (values::isCssPropertyName(word, values::propertyNameStripPrefix)) {
      hint = StrStore();
      appendCssSentence(hint, CssSentence::missingColonAfter, {word});
      return 0;
    }
  }
  const uint8_t kind = object.contextKind;
  // Names are compared with the list of properties just in the contexts 0, 1 and 26. In any other
  // context a property name would be a misleading suggestion, so the hint is the sentence on
  // custom properties or the general question.
  if (kind != 0 && kind != 1 && kind != 26) {
    // Two hyphens alone do not count as a custom property; at least one more character is needed.
    if (name.size() > 2 && name[0] == u'-' && name[1] == u'-') {
      hint = StrStore(cssSentence(CssSentence::customPropertyNotHere));
      return 1;
    }
    hint = StrStore(u"Is it misspelled?");
    return 0;
  }
  StrStore suggestion;
  // suggestPropertyName rewrites the name it is given, so it gets a copy and the messages keep the
  // name as the author wrote it.
  StrStore copy(size_t{0}, name);
  suggestPropertyName(suggestion, copy, &object);
  if (suggestion.isEmpty()) {
    if (ascii_names::equalsNoCase(name, u"after"))
      hint = StrStore(cssSentence(CssSentence::suggestAfterElement));
    else if (ascii_names::equalsNoCase(name, u"before"))
      hint = StrStore(cssSentence(CssSentence::suggestBeforeElement));
    else hint = StrStore(u"Is it misspelled?");
  } else if (suggestion.view().front() == u'"') {
    // The suggestion is known not to be empty at this point, so looking at its first character was
    // allowed. The fix for align, for example, carries its own quotation marks around two names.
    hint = StrStore();
    appendCssSentence(hint, CssSentence::suggestPropertyAsIs, {suggestion.view()});
  } else {
    hint = StrStore();
    appendCssSentence(hint, CssSentence::suggestProperty, {suggestion.view()});
  }
  return 0;
}

namespace {

// The group rules (@container, @layer, @media, @scope, @supports, @starting-style) whose block, nested in a style
// rule, holds declarations of that rule: a name unknown there is an unknown property, not one of the at-rule's.
bool holdsNestedDeclarations(uint8_t kind) {
  // The answer decides in checkUnknownProperty whether the message adds that the name is unknown
  // for this at-rule. A new kind of rule with nested declarations has to be added here to avoid
  // that wording.
  return kind == 6 || kind == 25 || kind == 26 || kind == 50 || kind == 52 || kind == 53 || kind == 54;
}

} // namespace

// Reports a declaration that its block did not accept. The text is chosen in order: no name at
// all, a known property in the wrong place, a hint that stands alone, var( as a name, and last an
// unknown name with its hint. The finished message goes to the configuration's event program.
void StyleChecker::checkUnknownProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  StrStore hint;
  // The hint is built before the text is chosen, because its answer is one of the conditions
  // below. An empty name gives an empty hint.
  const int32_t hintAnswer = buildUnknownPropertyHint(hint, args);
  const std::u16string_view name = object.name.text();
  const uint8_t kind = object.effectiveContextKind();
  EventMessage message;
  message.program = u"onUnknownCSSPropertyMessage";
  message.prefix = u"oucpm_";
  message.category = 16;
  StrStore &text = message.text;
  if (name.empty()) {
    text = StrStore(cssSentence(CssSentence::expectedProperty));
    // A missing name is reported in category 59 instead of the 16 set above.
    message.category = 59;
  } else if (object.propertyIdValue() != 0) {
    // A number other than 0 means the property exists and is just not taken here, so the text can
    // explain where it belongs and needs no spelling hint.
    appendCssSentence(text, CssSentence::propertyNotAccepted, {name});
    if (ascii_names::equalsNoCase(name, u"transform") && isPageContextKind(kind))
      text.appendText(cssSentence(CssSentence::suggestTextTransform));
    else if (ascii_names::equalsNoCase(name, u"src"))
      text.appendText(cssSentence(CssSentence::srcOnlyInFontFace));
    else if (CssRefStore *store = cssRefStoreOf(configuration())) {
      // The reference store is asked whether the name is a descriptor of some at-rule. If it is,
      // that at-rule is named; if not, or without a store, the plain sentence stands alone.
      if (const CssRefEntry *descriptor = store->findEntry(name, 2, CSSREF_SEARCH_NO_FUNCTIONS)) {
        StrStore atRule;
        values::appendAtRuleName(atRule, descriptor->kind);
        appendCssSentence(text, CssSentence::suggestPropertyAtRule, {atRule.view()});
      }
    }
  } else if (hintAnswer == 1) {
    text = hint;
  } else {
    const char16_t *kindWord = object.getContextKindName();
    if (ascii_names::beginsNoCase(name, u"var(")) {
      appendCssSentence(text, CssSentence::varAsName, {kindWord});
    } else {
      // Stays empty in an ordinary rule and in the group rules above, so the sentence then has no
      // part about at-rules. The test reads the object's own context kind, while the name of the
      // at-rule comes from the effective kind.
      StrStore forAtRules;
      if (object.contextKind > 1 && !holdsNestedDeclarations(kind)) {
        StrStore atRule;
        values::appendAtRuleName(atRule, object.contextPrefixId, kind);
        appendCssSentence(forAtRules, CssSentence::forAtRules, {atRule.view()});
      }
      appendCssSentence(text, CssSentence::unrecognizedName, {name, kindWord, forAtRules.view()});
      if (!hint.isEmpty()) text.appendChar(u' ').appendStore(hint);
    }
  }
  // This sentence is added whichever text was chosen above, when the effective context is kind 56
  // and its at-rule has no vendor prefix.
  if (kind == 56 && object.contextPrefixId == 0)
    text.appendChar(u' ').appendText(cssSentence(CssSentence::viewportDropsProperties));
  message.where = StyleObject::messageLocationOf(object.name);
  // The event program receives the offending name under the key "property".
  message.extraStrings[0] = {u"property", name};
  deliverThroughEventProgram(*this, message);
}

// --- vendor-prefixed names -----------------------------------------------------------------------------------------

void StyleChecker::checkProprietaryProperty(DeclarationArgs &args) {
  // Reports the prefixes that have their own row here and marks their declarations.
  // checkVendorPrefixedProperty calls it first for every prefixed name, so the other prefixes have
  // to pass through without effect.
  StyleObject &object = *args.styleObject;
  // A prefix's rows (the standards-compliant one first) and the sentence added with extended information.
  struct Prefix {
    uint8_t id;
    CssCounter counter;
    CssMessage strictMessage, message;
    CssSentence extra;
  };
  static constexpr Prefix prefixes[] = {
      {1, CssCounter::cssdash_apple_proprietary_msgcount, CssMessage::appleStrict, CssMessage::appleProperty,
       CssSentence::appleObsolete},
      {6, CssCounter::cssdash_o_proprietary_msgcount, CssMessage::operaStrict, CssMessage::operaProperty,
       CssSentence::operaObsolete},
      {7, CssCounter::cssdash_wap_proprietary_msgcount, CssMessage::wapStrict, CssMessage::wapProperty,
       CssSentence::wapObsolete},
      {9, CssCounter::cssdash_xv_proprietary_msgcount, CssMessage::xvStrict, CssMessage::xvProperty,
       CssSentence::xvObsolete},
  };
  // A prefix without a row leaves below before anything is counted or marked.
  const uint8_t id = property_notes::namePrefix(object);
  const Prefix *prefix = nullptr;
  for (const Prefix &entry : prefixes)
    if (entry.id == id) prefix = &entry;
  if (!prefix) return;
  // Every prefix of this table except number 6 (-o-) makes the declaration not checkable. The mark
  // is set before the counter is tested, so it is also set on declarations whose message is held
  // back.
  if (id != 6) object.stateFlags |= StyleObject::NotCheckable;
  // Each prefix has one counter for all its names: three messages for -apple- names together,
  // whatever the names are.
  if (incrementCounter(prefix->counter) > 3) return;
  const std::u16string_view name = object.name.text();
  const bool extra = extraInformation();
  const CssMessage proprietary = strictCss() ? prefix->strictMessage : prefix->message;
  StrStore text = cssMessageText(proprietary, {name, extra ? cssSentence(prefix->extra) : u""});
  if (id == 6 && extra) values::appendSupportHint(text, StrStore(size_t{0}, name), 0);
  values::appendMessageLimitNote(text, 3);
  const int32_t answer = addCssEntry(*this, 0x103, proprietary, text, StyleObject::messageLocationOf(object.name));
  // When the answer has bit 0x1 set, the count taken above is given back, so this declaration does
  // not use up one of the three messages.
  if (answer & 1) giveBackCount(prefix->counter);
}

// Handles a name that starts with a hyphen and has no property number. Custom properties go to
// their own check. The rest are reported in one of three ways: -khtml- without the legacy option,
// prefixes nobody is known to use (number 10), and the known makers.
void StyleChecker::checkUnknownVendorProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  const std::u16string_view name = object.name.text();
  if (name.size() >= 2 && name[0] == u'-' && name[1] == u'-') {
    checkCustomPropertyDeclaration(args);
    return;
  }
  const uint8_t id = property_notes::namePrefix(object);
  const bool legacy = markup::isLegacyEnabled(engine);
  const bool strict = strictCss();
  // Unless program flag 611 or strict checking is on, just two cases go on: number 10, and -khtml-
  // without the legacy option. An unknown -moz- name in normal mode ends here.
  if (!checks::programFlagSet(interpreter(), 611) && !strict && id != 10 && !(id == 3 && !legacy)) return;
  const bool extra = extraInformation();
  StrStore text;
  Location where = StyleObject::messageLocationOf(object.name);
  // A maker's rows (the standards-compliant one first) and the sentence on where its properties work.
  struct Maker {
    uint8_t id;
    CssCounter counter;
    CssMessage strictMessage, message;
    CssSentence works;
  };
  // Prefixes 1, 6, 7 and 9 have no row, since checkProprietaryProperty reports them.
  static constexpr Maker makers[] = {
      {3, CssCounter::cssunknowndashkhtmlproprietary_msgcount, CssMessage::khtmlUnknownStrict,
       CssMessage::khtmlUnknown, CssSentence::khtmlWorks},
      {4, CssCounter::cssunknowndashmozproprietary_msgcount, CssMessage::mozUnknownStrict, CssMessage::mozUnknown,
       CssSentence::mozWorks},
      {5, CssCounter::cssunknowndashmsproprietary_msgcount, CssMessage::msUnknownStrict, CssMessage::msUnknown,
       CssSentence::msWorks},
      {8, CssCounter::cssunknowndashwebkitproprietary_msgcount, CssMessage::webkitUnknownStrict,
       CssMessage::webkitUnknown, CssSentence::webkitWorks},
  };
  if (id == 3 && !legacy) {
    // This counter contains the property name, so each unknown -khtml- name can be reported three
    // times. The makers' counters further down are shared by all names of a prefix.
    if (checks::incrementNamedCounter(interpreter(), u"css_prop_khtml_", name, u"_msgcount") > 3) return;
    appendCssSentence(text, CssSentence::khtmlUnknownObsolete, {name});
    if (extra) text.appendText(cssSentence(CssSentence::khtmlAllObsolete));
    values::appendMessageLimitNote(text, 3);
    addMessage(3, -1, strict ? 16 : 8, 52, text, where);
  } else if (id == 10) {
    // Without a line and a column there is no place to show, so nothing is reported or counted.
    if (where.line < 0 && where.column < 0) return;
    if (checks::incrementNamedCounter(interpreter(), u"css_prop_unk_ven_id_", name, u"_msgcount") > 3) return;
    const CssMessage unknown = strict ? CssMessage::unknownVendorStrict : CssMessage::unknownVendor;
    text = cssMessageText(unknown, {name});
    if (extra)
      text.appendText(cssSentence(CssSentence::dashPropertiesIgnored))
          .appendText(cssSentence(CssSentence::prefixCorrect));
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*this, 3, unknown, text, where);
  } else {
    const Maker *maker = nullptr;
    for (const Maker &entry : makers)
      if (entry.id == id) maker = &entry;
    // The null test comes first, so a prefix without a row is neither counted nor read. Each maker
    // is reported once.
    if (!maker || incrementCounter(maker->counter) > 1) return;
    // The tag is put in before the sentence because appendMessageText adds to the text it is
    // given. Strict messages carry no tag.
    if (!strict) text.appendText(u"[611] ");
    const CssMessage unknown = strict ? maker->strictMessage : maker->message;
    appendMessageText(cssTemplate(unknown),
                      {name, extra ? cssSentence(CssSentence::dashPropertiesIgnored) : u"",
                       extra ? cssSentence(maker->works) : u""},
                      text);
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*this, 3, unknown, text, where);
  }
}
