// HTML5 elements, attributes and values in documents that are not HTML5 (runProgram 62, 63 and 65 with their
// groups): the assumption of HTML5 in a document without DOCTYPE, the mismatch with the document's type, and the
// notes on features that browsers support poorly.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/email_address.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

using namespace doctype_checks;
using markup::equalsNoCase;
namespace pm = program_messages;

namespace {

// Only three kinds of message carry a category of their own: the attribute support notes, the
// value support notes and the attribute mismatch. The assumption messages and the mismatches of
// elements and values pass 0.
constexpr int32_t categoryGeneralCompat = 5;
constexpr int32_t categoryGeneralCompatHtml5 = 25;
constexpr int32_t categoryDoctypeMismatch = 39;

// Starts without a space, so the text put before it has to end in one: the element text ends in
// "element ", and attributePhrase ends in a space by itself.
constexpr const char16_t *mismatchTail =
    u"was used but this does not appear to be an HTML5 document. Perhaps the document type should be changed to "
    u"HTML5?";

// The common first step: the information that HTML5 is assumed because of this feature (given by say), then the
// document becomes an HTML5 document. Whether the document is in an HTML5 context afterwards.
template <class Say> bool assumeHtml5(InterpreterW &in, bool canSay, Say say) {
  // say runs at most once and before the flags change, because its condition asks for a document
  // that is not HTML5 yet. It may leave an error in in.errorInfo, which is why the callers test
  // for one after this call.
  ValEngine &engine = *in.engine;
  if (html5Assumed(engine) && !html5Doctype(engine) && canSay) say();
  // canSay plays no part here: when it is false the document still becomes HTML5, only without the
  // message. A foreign document keeps its type. The other flags are kept, since the HTML5 bit is
  // merely added to them.
  if (!html5Doctype(engine) && !foreign(engine) && html5Assumed(engine))
    engine.setDocTypeFlags(engine.docTypeFlags | doctype::html5, true);
  // Asked afresh after the change, so a document that has just been switched counts as HTML5 and
  // its caller gives no mismatch message.
  return html5Context(engine);
}

// The attribute whose attribute or value program runs; null (error 2013070200 outside such a program) when none.
const TagDis *currentAttribute(InterpreterW &in) {
  // An error already pending ends the search before the program type is tested, so the test cannot
  // raise a second one over it.
  if (in.errorInfo.hasError()) return nullptr;
  if (!in.checkProgramType(programAttribute | programAttributeValue, u"getValueInt(21)")) return nullptr;
  const int64_t position = in.engine->tagPosition;
  // Part 0 belongs to the element's own name, as checkHtml5Element uses it, so attributes start at
  // position 1 and a smaller position means there is none.
  return position >= 1 ? tagParts(in).part(position) : nullptr;
}

// The phrase that names attribute of the current element in these messages (ends in a space).
StrStore attributePhrase(const TagDis &attribute, const char16_t *tag) {
  StrStore phrase;
  values::describeAttributeName(phrase, &attribute.name, tag);
  return phrase;
}

// The rules of the attribute support notes.
enum class When : uint8_t { always, legacy, legacyOrUnusualElement, never };

// One row of the support table: which attribute, on which element, under what condition a note is
// given, and how the note is worded and filed. The when condition and flag123 must both be met.
// The legacy condition needs legacy support enabled; legacyOrUnusualElement also accepts any
// element other than input, select and textarea.
struct SupportRule {
  const char16_t *attribute;
  const char16_t *element;  // null: any element
  When when;
  bool flag123;             // program flag 123 is required, and the text begins with "[123] "
  bool experimental;        // the word " experimental/non-standard " instead of " HTML5 "
  bool warning;             // MSG_WARNING instead of MSG_MESSAGE
  // With -1 the note gets the id that engineMessageId returns for 2019070908.
  int32_t msgid;            // -1: the fallback id
  // Used only when extended information is on; otherwise the note carries no hint at all.
  const char16_t *keyword;  // null: the hint names the attribute
};

// Stands for an attribute without a row: the note depends on flag 123 alone, whatever the legacy
// setting, and uses the fallback id.
constexpr SupportRule defaultRule{nullptr, nullptr, When::always, true, false, false, -1, nullptr};

// The first matching row wins, so rows bound to an element must stand before the row of the same
// attribute for any element. For example, blocking on script finds 2023082502, while on an element
// other than script, style and link it falls through to 2023082503. Were the general row first,
// the three others would be unreachable. A row with When::never is needed to silence an attribute,
// since leaving it out would give it defaultRule.
constexpr SupportRule supportRules[] = {
    {u"is", nullptr, When::always, true, false, false, 2018050701, nullptr},
    {u"autofocus", nullptr, When::always, true, false, false, 2023092000, nullptr},
    {u"inputmode", nullptr, When::always, false, false, false, 2024121204, u"inputmode attribute"},
    {u"fetchpriority", nullptr, When::always, false, false, false, 2024100300, u"fetchpriority"},
    {u"blocking", u"script", When::always, false, false, true, 2023082502, u"blocking script"},
    {u"blocking", u"style", When::always, false, false, true, 2023082500, u"blocking style"},
    {u"blocking", u"link", When::always, false, false, true, 2023082501, u"blocking link"},
    {u"blocking", nullptr, When::always, false, false, true, 2023082503, nullptr},
    {u"attributionsourceid", nullptr, When::always, false, true, true, 2025100901, u"attributionsourceid"},
    {u"attributionsrc", nullptr, When::always, false, true, true, 2024100201, u"attributionsrc"},
    {u"hreftranslate", nullptr, When::always, false, true, true, 2025100902, u"hreftranslate"},
    {u"required", nullptr, When::legacyOrUnusualElement, true, false, false, 2022040600, nullptr},
    {u"min", nullptr, When::legacy, false, false, false, 2024121202, u"min attribute"},
    {u"step", nullptr, When::legacy, false, false, false, 2024121203, u"HTML step"},
    {u"inert", nullptr, When::legacy, false, false, false, 2023102700, u"inert attribute"},
    {u"integrity", nullptr, When::legacy, false, false, false, 2024100200, u"element integrity"},
    {u"imagesizes", nullptr, When::legacy, false, false, false, 2024121201, u"imagesizes"},
    {u"imagesrcset", nullptr, When::legacy, false, false, false, 2024121200, u"imagesrcset"},
    {u"allowfullscreen", nullptr, When::legacy, false, false, false, 2023072504, nullptr},
    {u"slot", nullptr, When::legacy, true, false, false, 2023062302, nullptr},
    {u"async", nullptr, When::legacy, true, false, false, 2022062400, nullptr},
    {u"hidden", nullptr, When::legacy, true, false, false, 2022041200, nullptr},
    {u"srcdoc", nullptr, When::legacy, true, false, false, 2023091501, nullptr},
    {u"loading", nullptr, When::legacy, true, false, false, 2022033006, nullptr},
    {u"reversed", nullptr, When::legacy, true, false, false, 2023082801, nullptr},
    {u"sizes", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"srcset", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"pattern", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"decoding", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"download", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"placeholder", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"autocomplete", nullptr, When::legacy, true, false, false, -1, nullptr},
    {u"ping", nullptr, When::never, false, false, false, -1, nullptr},
};

// A linear search from the top, ignoring case in both names. The result refers to constants that
// last as long as the program, so callers may hold on to it.
const SupportRule &supportRuleOf(std::u16string_view attribute, std::u16string_view element) {
  for (const SupportRule &rule : supportRules)
    if (equalsNoCase(attribute, rule.attribute) && (!rule.element || equalsNoCase(element, rule.element))) return rule;
  return defaultRule;
}

// Runs the attribute through a chain of reasons to stay silent, then through a counter, and only
// then builds the text. It does not ask whether the document is HTML5, so the note can follow a
// mismatch message for the same attribute.
void addAttributeSupportNote(InterpreterW &in, const TagDis &attribute, const char16_t *tag) {
  ValEngine &engine = *in.engine;
  const std::u16string_view name = attribute.name.view();
  // Building the view reads tag up to its terminator, so tag must not be null; the public
  // functions return early when it is.
  const std::u16string_view element(tag);
  // These names have no row in the table. Without this exit they would fall to defaultRule and be
  // noted whenever flag 123 is set.
  if (equalsNoCase(name, u"contextmenu") || equalsNoCase(name, u"dropzone") || equalsNoCase(name, u"onshow")) return;
  const SupportRule &rule = supportRuleOf(name, element);
  const bool legacy = markup::isLegacyEnabled(engine);
  switch (rule.when) {
  case When::always: break;
  case When::legacy:
    if (!legacy) return;
    break;
  case When::legacyOrUnusualElement:
    // Without legacy support, required on an input is silent here, while required on a div goes on
    // and then still needs flag 123.
    if (!legacy && (equalsNoCase(element, u"input") || equalsNoCase(element, u"select") ||
                    equalsNoCase(element, u"textarea")))
      return;
    break;
  case When::never: return;
  }
  // From here on come exceptions that depend on the element or the document and so do not fit a
  // table row. The sandbox exception holds only while legacy support is off.
  if (equalsNoCase(element, u"html") && equalsNoCase(name, u"manifest")) return;
  if (equalsNoCase(element, u"iframe") && equalsNoCase(name, u"sandbox") && !legacy) return;
  if (equalsNoCase(element, u"meta") && equalsNoCase(name, u"charset")) return;
  if (equalsNoCase(name, u"async") && ampDocument(engine)) return;
  if (rule.flag123 && !programFlagSet(in, 123)) return;
  // Counts per pair of element and attribute, so loading on img and loading on iframe are noted
  // once each. This test stands after all the others because it changes the counter: a note
  // suppressed above must not use up the single one allowed.
  if (incrementNamedCounter(in, u"html5att_", {element, u"_", name}, u"_compat_msgcount") != 1) return;
  // The pieces join to "[123] The HTML5 ", the attribute phrase and "may have limited support.";
  // the last piece has no leading space because the phrase ends in one.
  StrStore text(rule.flag123 ? u"[123] The" : u"The");
  text.appendText(rule.experimental ? u" experimental/non-standard " : u" HTML5 ")
      .appendStore(attributePhrase(attribute, tag))
      .appendText(u"may have limited support.");
  if (extendedInformation(engine)) {
    if (rule.keyword)
      values::appendSupportHintText(text, rule.keyword, 0);
    else
      values::appendSupportHint(text, attribute.name, values::supportHintAttribute);
  }
  values::appendMessageLimitNote(text, 1);
  const int32_t msgid = rule.msgid != -1 ? rule.msgid : engine.engineMessageId(2019070908);
  const Location where = nameLocation(attribute);
  pm::addMessage(in, pm::deliver, msgid, rule.warning ? pm::storeWarning : pm::storeMessage, categoryGeneralCompat,
                 text, &where);
}

// Picks the advice, the prefix and the id by three cases, then counts and reports. A new input
// type is noted without any setting, a module script only with legacy support, and any other value
// only with flag 123. The latter two return before the counter is touched.
void addValueSupportNote(InterpreterW &in, const TagDis &attribute, const char16_t *tag) {
  ValEngine &engine = *in.engine;
  const std::u16string_view name = attribute.name.view();
  const std::u16string_view element(tag);
  StrStore advice;
  const char16_t *prefix = u"";
  int32_t msgid = -1;
  if (equalsNoCase(element, u"input") && equalsNoCase(name, u"type")) {
    advice.setString(u"Browsers that do not support this input type should fall back to ");
    // The attribute name is repeated as the document writes it, so TYPE="email" gets the advice
    // TYPE="text".
    advice.appendUnicodeString(name).appendText(u"=\"text\".");
    msgid = 2009101201;
    prefix = u"[Info] ";
  } else if (equalsNoCase(element, u"script") && equalsNoCase(name, u"type") &&
             equalsNoCase(attribute.valueText().view(), u"module")) {
    if (!markup::isLegacyEnabled(engine)) return;
    advice.setString(u"Some browsers may not support module scripts.");
    StrStore address(values::helpAddress(values::HelpAddress::supportSearch));
    address.appendText(u"es6-module");
    engine.appendVisitForMoreInfo(advice, address.c_str(), 0);
    msgid = 2021042003;
  } else {
    if (!programFlagSet(in, 123)) return;
    advice.setString(u"Some browsers may not support this value.");
    prefix = u"[123] ";
  }
  // The counter is named by attribute and value without the element, unlike that of the attribute
  // notes: the same value of the same attribute on two different elements is noted once. Its
  // ending differs from the one in checkHtml5AttributeValue, so a mismatch message does not use up
  // this note.
  if (incrementNamedCounter(in, u"html5att", {name, u"withval", attribute.valueText().view()}, u"compat_msgcount") != 1)
    return;
  StrStore text(prefix);
  text.appendText(u"The HTML5 value \"").appendStore(attribute.valueText()).appendText(u"\" for the ")
      .appendStore(attributePhrase(attribute, tag))
      .appendText(u"was used.");
  text.appendWord(advice);
  values::appendMessageLimitNote(text, 1);
  // The note points at the value, since it is the value and not the attribute that may lack
  // support.
  const Location where = attribute.getValueLocation();
  pm::addMessage(in, pm::deliver, msgid, pm::storeMessage, categoryGeneralCompatHtml5, text, &where);
}

} // namespace

// First lets the check against the document type run and stops if that ends in an error. Then
// either the document is taken as HTML5 or the element is reported as a mismatch, once for each
// element name.
void checkHtml5Element(InterpreterW &in) {
  checkElementAllowedByDocType(in);
  if (in.errorInfo.hasError()) return;
  ValEngine &engine = *in.engine;
  const char16_t *tag = in.getTagNameText();
  if (!tag) return;
  const TagDisArray &parts = tagParts(in);
  Location where;
  if (parts.part0) where = nameLocation(*parts.part0);
  // Null when the tag has no part 0, and the messages then go out without a location. It points
  // into the local where, which has to outlive both the lambda and the last message.
  const Location *at = parts.part0 ? &where : nullptr;
  const bool html5 = assumeHtml5(in, true, [&] {
    StrStore text(u"[Info] Assuming this is an HTML5 document because the HTML5 <");
    text.appendText(tag).appendText(u"> element was used.");
    pm::addMessage(in, pm::deliver, 2009092400, pm::storeMessage, 0, text, at);
  });
  if (html5 || in.errorInfo.hasError()) return;
  if (incrementNamedCounter(in, u"html5element", tag, u"innonhtml5doc_msgcount") != 1) return;
  StrStore text(u"The HTML5 <");
  text.appendText(tag).appendText(u"> element ").appendText(mismatchTail);
  values::appendMessageLimitNote(text, 1);
  // The strict flag alone decides both the id and the severity: 2014041800 as an error with it,
  // 2009092401 as a warning without it.
  const bool strict = (engine.docTypeFlags & doctype::strict) != 0;
  pm::addMessage(in, pm::deliver, strict ? 2014041800 : 2009092401, strict ? pm::storeError : pm::storeWarning, 0,
                 text, at);
}

// May give up to three messages for one attribute: the assumption of HTML5, or else the mismatch,
// and then the support note. number is the program's number, and 130 leaves out the support note
// only.
void checkHtml5Attribute(InterpreterW &in, int32_t number) {
  ValEngine &engine = *in.engine;
  const TagDis *attribute = currentAttribute(in);
  if (!attribute) return;
  const char16_t *tag = in.getTagNameText();
  if (!tag) return;
  const Location where = nameLocation(*attribute);
  const bool html5 = assumeHtml5(in, true, [&] {
    StrStore text(u"[Info] Assuming this is an HTML5 document because the HTML5 ");
    text.appendStore(attributePhrase(*attribute, tag)).appendText(u"was used.");
    pm::addMessage(in, pm::deliver, 2009092500, pm::storeMessage, 0, text, &where);
  });
  if (in.errorInfo.hasError()) return;
  // The order of the conditions matters: the counter comes last and is reached only in a document
  // that is not HTML5 and with flag 129 set, so it does not move while the message is switched
  // off. It goes by the attribute name alone, whatever the element.
  if (!html5 && programFlagSet(in, 129) &&
      incrementNamedCounter(in, u"html5attribute", attribute->name.view(), u"innonhtml5doc_msgcount") == 1) {
    StrStore text(u"[129] The HTML5 ");
    text.appendStore(attributePhrase(*attribute, tag)).appendText(mismatchTail);
    values::appendMessageLimitNote(text, 1);
    // Severity follows standardsMode here, not the strict flag that checkHtml5Element reads.
    const bool error = standardsMode(engine);
    pm::addMessage(in, pm::deliver, error ? 2013021900 : 2009092501, error ? pm::storeError : pm::storeWarning,
                   categoryDoctypeMismatch, text, &where);
  }
  // The mismatch message above may itself have raised an error, hence the second test.
  if (number != 130 && !in.errorInfo.hasError()) addAttributeSupportNote(in, *attribute, tag);
}

// The bit of value 1 in switches asks for the support note: 1 and 3 give it, 0 and 2 do not. The
// assumption and the mismatch do not depend on switches.
void checkHtml5AttributeValue(InterpreterW &in, int32_t switches) {
  const TagDis *attribute = currentAttribute(in);
  if (!attribute) return;
  const char16_t *tag = in.getTagNameText();
  if (!tag) return;
  // An attribute without a value, as in <input type>, has nothing to quote. It therefore causes
  // neither the assumption message nor the mismatch, yet assumeHtml5 may still turn the document
  // into HTML5.
  const bool written = attribute->hasValue != 0;
  const bool html5 = assumeHtml5(in, written, [&] {
    StrStore text(u"[Info] Assuming this is an HTML5 document because the ");
    text.appendStore(attributePhrase(*attribute, tag)).appendText(u"is set to the HTML5 value \"")
        .appendStore(attribute->valueText()).appendText(u"\".");
    const Location where = attribute->getValueLocation();
    pm::addMessage(in, pm::deliver, 2009100802, pm::storeMessage, 0, text, &where);
  });
  if (in.errorInfo.hasError()) return;
  if (!html5 && written) {
    // Counted per attribute and value, so type="email" and type="date" are reported once each,
    // however often they occur.
    if (incrementNamedCounter(in, u"html5att", {attribute->name.view(), u"withval", attribute->valueText().view()},
                              u"innonhtml5doc_msgcount") == 1) {
      StrStore text(u"The HTML5 value \"");
      text.appendStore(attribute->valueText()).appendText(u"\" for the ").appendStore(attributePhrase(*attribute, tag))
          .appendText(mismatchTail);
      values::appendMessageLimitNote(text, 1);
      // The mismatch points at the attribute's name, whereas the assumption message above points
      // at its value.
      const Location where = nameLocation(*attribute);
      pm::addMessage(in, pm::deliver, 2009100803, pm::storeWarning, 0, text, &where);
    }
  }
  if ((switches & 1) && !in.errorInfo.hasError()) addValueSupportNote(in, *attribute, tag);
}

} // namespace checks
