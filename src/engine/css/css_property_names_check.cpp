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
#include "engine/css/css_ids.h"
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

bool isHtmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// Every occurrence of from (ignoring case) replaced by to.
void replaceNoCase(std::u16string &text, std::u16string_view from, std::u16string_view to) {
  size_t at = 0;
  while (at + from.size() <= text.size()) {
    if (ascii_names::equalsNoCase(std::u16string_view(text).substr(at, from.size()), from)) {
      text.replace(at, from.size(), to);
      at += to.size();
    } else {
      ++at;
    }
  }
}

// Misspelled and invented names with the property meant.
struct NameFix {
  std::u16string_view key;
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

constexpr std::u16string_view fontWeightValues[] = {u"bold", u"bolder", u"lighter", u"100", u"200", u"300", u"400",
                                                    u"500", u"600", u"700", u"800", u"900"};

} // namespace

void StyleChecker::suggestPropertyName(StrStore &suggestion, StrStore &name, StyleObject *object) {
  suggestion = StrStore();
  std::u16string copy(name.view());
  replaceNoCase(copy, u"radious", u"radius");
  replaceNoCase(copy, u"colour", u"color");
  replaceNoCase(copy, u"bgcolor", u"background-color");
  name = StrStore(copy);
  std::u16string key;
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
      if (ascii_names::equalsNoCase(object->value.text(), weight)) {
        suggestion = StrStore(u"font-weight");
        return;
      }
    }
  }
  if (suggestVendorPrefixFix(suggestion, copy)) return;
  suggestClosestName(suggestion, propertyNameCandidates(), copy);
}

int32_t StyleChecker::buildUnknownPropertyHint(StrStore &hint, DeclarationArgs &args) {
  hint = StrStore();
  StyleObject &object = *args.styleObject;
  const std::u16string_view name = object.name.text();
  if (name.empty()) return 0;
  if (name.find(u'!') != std::u16string_view::npos && viewFind(name, u"!important", 0, true) >= 0) {
    hint = StrStore(u"Is \"!important\" misplaced or is there a misplaced semicolon before \"!important\"? The "
                    u"\"!important\" declaration must be placed at the end of the property value, immediately before "
                    u"the semicolon, or it will have no effect (although space characters before the semicolon are "
                    u"allowed).");
    return 0;
  }
  if (strictCss() && name.size() >= 2 && (name[0] == u'#' || name[0] == u'*' || name[0] == u'_') &&
      ((name[1] >= u'a' && name[1] <= u'z') || (name[1] >= u'A' && name[1] <= u'Z'))) {
    hint = StrStore(u"Is this an IE hack? Some IE hacks prepend '_', '*', or '#' characters to property names "
                    u"resulting in invalid CSS. Such hacks should be avoided whenever possible and should never be "
                    u"used in documents that must be fully standards-compliant.");
    return 0;
  }
  size_t space = 0;
  while (space < name.size() && !isHtmlSpace(name[space])) ++space;
  if (space < name.size()) {
    std::u16string_view word = name.substr(0, space);
    while (!word.empty() && isHtmlSpace(word.front())) word.remove_prefix(1);
    if (values::isCssPropertyName(word, values::propertyNameStripPrefix)) {
      hint = StrStore(u"Is there a missing colon after \"");
      hint.appendUnicodeString(word).appendText(u"\"?");
      return 0;
    }
  }
  const uint8_t kind = object.contextKind;
  if (kind != 0 && kind != 1 && kind != 26) {
    if (name.size() > 2 && name[0] == u'-' && name[1] == u'-') {
      hint = StrStore(u"Custom properties (variables) are not valid here.");
      return 1;
    }
    hint = StrStore(u"Is it misspelled?");
    return 0;
  }
  StrStore suggestion;
  StrStore copy(size_t{0}, name);
  suggestPropertyName(suggestion, copy, &object);
  if (suggestion.isEmpty()) {
    if (ascii_names::equalsNoCase(name, u"after")) hint = StrStore(u"Should the ::after pseudo-element be used instead?");
    else if (ascii_names::equalsNoCase(name, u"before")) hint = StrStore(u"Should the ::before pseudo-element be used instead?");
    else hint = StrStore(u"Is it misspelled?");
  } else if (suggestion.view().front() == u'"') {
    hint = StrStore(u"Should this property be ");
    hint.appendStore(suggestion).appendChar(u'?');
  } else {
    hint = StrStore(u"Should this property be \"");
    hint.appendStore(suggestion).appendText(u"\"?");
  }
  return 0;
}

void StyleChecker::checkUnknownProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  StrStore hint;
  const int32_t hintAnswer = buildUnknownPropertyHint(hint, args);
  const std::u16string_view name = object.name.text();
  const uint8_t kind = object.contextKindOverride ? object.contextKindOverride : object.contextKind;
  EventMessage message;
  message.program = u"onUnknownCSSPropertyMessage";
  message.prefix = u"oucpm_";
  message.category = 16;
  StrStore &text = message.text;
  if (name.empty()) {
    text = StrStore(u"Expected a style property here. Check syntax.");
    message.category = 59;
  } else if (object.propertyIdValue() != 0) {
    text = StrStore(u"The \"");
    text.appendUnicodeString(name).appendText(u"\" property is not valid or accepted here.");
    if (ascii_names::equalsNoCase(name, u"transform") && (kind == 29 || (kind >= 31 && kind <= 46)))
      text.appendText(u" Should this property be \"text-transform\"?");
    else if (ascii_names::equalsNoCase(name, u"src"))
      text.appendText(u" This property should only be used in an @font-face or @color-profile at-rule.");
    else if (CssRefStore *store = cssRefStoreOf(configuration())) {
      if (const CssRefEntry *descriptor = store->findEntry(name, 2, CSSREF_SEARCH_NO_FUNCTIONS)) {
        StrStore atRule;
        values::appendAtRuleName(atRule, descriptor->kind);
        text.appendText(u" Should this property be in an @").appendStore(atRule).appendText(u" at-rule?");
      }
    }
  } else if (hintAnswer == 1) {
    text = hint;
  } else {
    const char16_t *kindWord = object.getContextKindName();
    if (ascii_names::beginsNoCase(name, u"var(")) {
      text = StrStore(u"The var() function cannot be used here (i.e. as a ");
      text.appendText(kindWord).appendText(u" name).");
    } else {
      text = StrStore(u"The \"");
      text.appendUnicodeString(name).appendText(u"\" ").appendText(kindWord).appendText(u" is not a recognized ");
      text.appendText(kindWord);
      if (object.contextKind > 1) {
        StrStore atRule;
        values::appendAtRuleName(atRule, object.contextPrefixId, kind);
        text.appendText(u" for @").appendStore(atRule).appendText(u" at-rules");
      }
      text.appendChar(u'.');
      if (!hint.isEmpty()) text.appendChar(u' ').appendStore(hint);
    }
  }
  if (kind == 56 && object.contextPrefixId == 0)
    text.appendText(u" Note: In @viewport rules, properties using the \"inherit\" keyword and properties that are "
                    u"not allowed will be dropped.");
  message.where = StyleObject::messageLocationOf(object.name);
  message.extraStrings[0] = {u"property", name};
  deliverThroughEventProgram(*this, message);
}

// --- vendor-prefixed names -----------------------------------------------------------------------------------------

void StyleChecker::checkProprietaryProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  struct Prefix {
    uint8_t id;
    CssCounter counter;
    int32_t msgid, strictId, category;
  };
  static constexpr Prefix prefixes[] = {
      {1, CssCounter::cssdash_apple_proprietary_msgcount, css_ids::msgAppleProperty, css_ids::msgAppleStrict, 50},
      {6, CssCounter::cssdash_o_proprietary_msgcount, css_ids::msgOperaProperty, css_ids::msgOperaStrict, 52},
      {7, CssCounter::cssdash_wap_proprietary_msgcount, css_ids::msgWapProperty, css_ids::msgWapStrict, 50},
      {9, CssCounter::cssdash_xv_proprietary_msgcount, css_ids::msgXvProperty, css_ids::msgXvStrict, 50},
  };
  const uint8_t id = property_notes::namePrefix(object);
  const Prefix *prefix = nullptr;
  for (const Prefix &entry : prefixes)
    if (entry.id == id) prefix = &entry;
  if (!prefix) return;
  if (id != 6) object.stateFlags |= StyleObject::NotCheckable;
  if (incrementCounter(prefix->counter) > 3) return;
  const std::u16string_view name = object.name.text();
  const bool extra = extraInformation();
  StrStore text;
  switch (id) {
  case 1:
    text.appendText(u"Found an Apple proprietary property \"").appendUnicodeString(name).appendText(u"\". ");
    if (extra)
      text.appendText(u"Do not use obsolete -apple- prefixed properties (or, instead of -apple-, use the prefix "
                      u"-webkit- if appropriate). These obsolete proprietary properties should not normally be used "
                      u"nowadays and are not syntax checked. ");
    text.appendText(u"There may be other -apple- properties.");
    break;
  case 6:
    text.appendText(u"The \"").appendUnicodeString(name).appendText(
        u"\" vendor prefixed property is now considered obsolete and/or useless. ");
    if (extra)
      text.appendText(u"These obsolete -o- proprietary properties are for the old Opera Presto engine (pre-WebKit) "
                      u"and should not normally be used nowadays. ");
    text.appendText(u"There may be other -o- properties.");
    if (extra) values::appendSupportHint(text, StrStore(size_t{0}, name), 0);
    break;
  case 7:
    text.appendText(u"Found an obsolete Wireless CSS (also WCSS or WAP CSS) proprietary property \"")
        .appendUnicodeString(name)
        .appendText(u"\". ");
    if (extra)
      text.appendText(u"These obsolete proprietary properties should not normally be used nowadays and are not "
                      u"syntax checked. ");
    text.appendText(u"There may be other WCSS properties.");
    break;
  default:
    text.appendText(u"Found an obsolete proprietary property \"").appendUnicodeString(name).appendText(u"\". ");
    if (extra)
      text.appendText(u"These obsolete proprietary properties are for the old Opera Presto engine (pre-WebKit), "
                      u"should not normally be used nowadays, and are not syntax checked. ");
    text.appendText(u"There may be other -xv- properties.");
    break;
  }
  values::appendMessageLimitNote(text, 3);
  const int32_t answer = addMessage(0x103, strictCss() ? prefix->strictId : prefix->msgid, 8, prefix->category,
                                    text, StyleObject::messageLocationOf(object.name));
  if (answer & 1) giveBackCount(prefix->counter);
}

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
  if (!checks::programFlagSet(interpreter(), 611) && !strict && id != 10 && !(id == 3 && !legacy)) return;
  const bool extra = extraInformation();
  constexpr const char16_t *dashSentence =
      u"Unknown proprietary properties that begin with a dash are ignored and their values are not checked.";
  StrStore text;
  int32_t msgid = -1;
  uint32_t type = 64;
  int32_t category = 50;
  Location where = StyleObject::messageLocationOf(object.name);
  struct Maker {
    uint8_t id;
    CssCounter counter;
    int32_t msgid, strictId;
    const char16_t *found, *works, *other;
  };
  static constexpr Maker makers[] = {
      {3, CssCounter::cssunknowndashkhtmlproprietary_msgcount, css_ids::msgKhtmlProperty, css_ids::msgKhtmlStrict,
       u"Found the unknown proprietary Konqueror browser property \"",
       u" Proprietary Konqueror browser properties may only work in Konqueror browsers (depending on the version) and "
       u"will probably not work in other browsers like Chrome, Edge, Opera, and Safari. ",
       u"There may be other proprietary Konqueror browser properties."},
      {4, CssCounter::cssunknowndashmozproprietary_msgcount, css_ids::msgMozProperty, css_ids::msgMozStrict,
       u"Found the unknown proprietary Mozilla/Firefox property \"",
       u" Proprietary Mozilla/Firefox properties may only work in Mozilla/Firefox based browsers (depending on the "
       u"version) and will probably not work in other browsers like Chrome, Edge, Opera, and Safari. ",
       u"There may be other proprietary Mozilla/Firefox properties."},
      {5, CssCounter::cssunknowndashmsproprietary_msgcount, css_ids::msgMsProperty, css_ids::msgMsStrict,
       u"Found the unknown proprietary Microsoft property \"",
       u" Proprietary Microsoft properties may only work in Microsoft based browsers (depending on the version) and "
       u"will probably not work in other browsers like Chrome, Firefox, Opera, and Safari. ",
       u"There may be other proprietary Microsoft properties."},
      {8, CssCounter::cssunknowndashwebkitproprietary_msgcount, css_ids::msgWebkitProperty, css_ids::msgWebkitStrict,
       u"Found the unknown proprietary WebKit property \"",
       u" Proprietary WebKit properties may only work in WebKit-based browsers (depending on the version). ",
       u"There may be other proprietary WebKit properties."},
  };
  if (id == 3 && !legacy) {
    if (checks::incrementNamedCounter(interpreter(), u"css_prop_khtml_", name, u"_msgcount") > 3) return;
    text.appendText(u"Found the unknown Konqueror proprietary property \"").appendUnicodeString(name);
    text.appendText(u"\".");
    if (extra) text.appendText(u" All \"-khtml-\" properties are now considered obsolete and should probably be removed.");
    values::appendMessageLimitNote(text, 3);
    type = strict ? 16 : 8;
    category = 52;
  } else if (id == 10) {
    if (where.line < 0 && where.column < 0) return;
    if (checks::incrementNamedCounter(interpreter(), u"css_prop_unk_ven_id_", name, u"_msgcount") > 3) return;
    text.appendText(u"Found the unknown proprietary property \"").appendUnicodeString(name).appendText(u"\". ");
    if (extra)
      text.appendText(dashSentence).appendText(
          u" Is the CSS vendor prefix correct? Common prefixes include \"-webkit-\", \"-moz-\", and \"-ms-\".");
    values::appendMessageLimitNote(text, 3);
    type = strict ? 16 : 8;
    msgid = strict ? css_ids::msgUnknownVendorStrict : css_ids::msgUnknownVendorProperty;
  } else {
    const Maker *maker = nullptr;
    for (const Maker &entry : makers)
      if (entry.id == id) maker = &entry;
    if (!maker || incrementCounter(maker->counter) > 1) return;
    if (!strict) text.appendText(u"[611] ");
    text.appendText(maker->found).appendUnicodeString(name).appendText(u"\". ");
    if (extra) text.appendText(dashSentence).appendText(maker->works);
    text.appendText(maker->other);
    values::appendMessageLimitNote(text, 1);
    type = strict ? 16 : 64;
    msgid = strict ? maker->strictId : maker->msgid;
  }
  addMessage(3, msgid, type, category, text, where);
}
