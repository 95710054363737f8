// Event handler and script-carrying attributes (runProgram 26) and attributes that the document's type does not
// allow (0x800).
#include <cstdint>
#include <string_view>

#include "engine/api/help_display.h"
#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/doctype_checks.h"
#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/script_syntax.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"
#include "platform/text.h"

namespace checks {

using namespace doctype_checks;
using markup::equalsNoCase;
namespace pm = program_messages;

namespace {

constexpr int32_t categoryStyle = 11;
constexpr int32_t categoryXhtml11Compat = 8;
constexpr int32_t categoryHtml40Compat = 13;
constexpr int32_t categoryXhtml10Compat = 14;
constexpr int32_t categoryUseless = 35;
constexpr int32_t categoryAmpHtml = 55;
constexpr int32_t categoryScriptLanguage = 17; // the category of the default scripting language note

constexpr const char16_t *ampAttributes = u"https://amp.dev/documentation/guides-and-tutorials/learn/spec/amphtml#attrs";
constexpr const char16_t *defaultScriptLanguage = u"https://www.w3.org/TR/html401/interact/scripts.html#h-18.2.2.1";

// The length test comes first, so a text shorter than start fails; a text equal to start passes.
bool startsWithNoCase(std::u16string_view text, std::u16string_view start) {
  return text.size() >= start.size() && equalsNoCase(text.substr(0, start.size()), start);
}

// A variable that holds a value other than the empty text.
bool holdsValue(InterpreterW &in, std::u16string_view name) {
  const ValueClass *value = in.variables.find(name);
  if (!value || value->type == VarStore::typeUndefined) return false;
  // A missing or undefined variable counts as empty, as does a string without text; a value of
  // another type, even the number 0, counts as held.
  return !value->isString() || (value->text && !value->text->isEmpty());
}

// The default scripting language of an HTML 4 document (once per document).
void checkDefaultScriptLanguage(InterpreterW &in, const TagDis &attribute) {
  ValEngine &engine = *in.engine;
  if (!standardsMode(engine) || html5Context(engine) || in.variables.find(u"runprogram26dslm")) return;
  // The marker is set before the remaining tests, so the first call that gets here settles the
  // matter: if one of them ends it, later calls return above without trying again.
  setTextVariable(in, u"runprogram26dslm", u"checked!");
  if (!holdsValue(in, u"headtagcount")) return;
  if (!engine.configuration || !engine.configuration->isCategoryActive(categoryScriptLanguage)) return;
  if (in.variables.find(u"metahttpequivcontent-script-typeused")) return;
  StrStore text(u"The \"");
  text.appendStore(attribute.name)
      .appendText(u"\" scripting attribute was used but a default scripting language has not been defined (note that "
                  u"Brindle would not see this declaration if it is sent as an HTTP header by a web server).");
  if (extendedInformation(engine)) {
    text.appendText(u" HTML 4.01 (but not HTML5) require this. However, leaving this out should not cause problems "
                    u"unless the default \"text/javascript\" is incorrect. If you still want to define a default "
                    u"scripting language, then include this in the <head> section of the document to specify "
                    u"\"text/javascript\" as the default scripting language: <meta http-equiv=\"Content-Script-Type\" "
                    u"content=\"text/javascript\"");
    // The markup example is still open here: value string 11 lands between the closing quote of
    // content and the ">" that begins the next piece.
    appendValueString(in, text, 11);
    text.appendText(u">. Because this issue is unlikely to cause problems, consider ignoring or disabling this "
                    u"message.");
    engine.appendVisitForMoreInfo(text, defaultScriptLanguage, 0);
    values::appendMessageLimitNote(text, 1);
  }
  pm::addMessage(in, pm::deliver, 2012030805, pm::storeWarning, 0, text, nullptr);
}

} // namespace

// Checks the attribute at the engine's current tag position in stages: the name first, then the
// start of the value, the default scripting language, the script's syntax and, in XML documents,
// one further string check. An error present in errorInfo after the language check stops the rest.
void checkEventHandlerAttribute(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.checkProgramType(programMaskCurrentTag, u"getValueInt(21)")) return;
  ValEngine &engine = *in.engine;
  if (engine.tagPosition < 1) return;
  const TagDis *attribute = tagParts(in).part(engine.tagPosition);
  if (!attribute) return;
  const std::u16string_view name = attribute->name.view();

  // A prefix test on the name alone, so it catches any name beginning with "on", handler or not,
  // and also attributes without a value. Outside AMP the bare name "on" counts too; in AMP
  // documents the length test of 3 lets it pass.
  if (startsWithNoCase(name, u"on")) {
    if (!ampDocument(engine)) {
      // The counter also rises past the limit; the comparison lets messages one to three through,
      // and the fourth call, at 4, stays silent.
      if (incrementCounter(in, u"script_att_inline_dontuse_msgcount") <= 3) {
        StrStore text(u"Avoid inline event handlers because they are considered bad practice.");
        if (extendedInformation(engine)) {
          text.appendText(u" They quickly become unmanageable and inefficient, and they mix up HTML and JavaScript.");
          StrStore address(onlineDocumentationBase);
          address.appendText(u"index.html?ieh");
          engine.appendVisitForMoreInfo(text, address.c_str(), 0);
        }
        values::appendMessageLimitNote(text, 3);
        pm::addMessage(in, pm::deliver, 2024100400, pm::storeMessage, categoryStyle, text, nullptr);
      }
    } else if (name.size() >= 3) {
      StrStore text(u"The \"");
      text.appendStore(attribute->name)
          .appendText(u"\" attribute and all attributes starting with \"on\" are prohibited in AMP HTML documents.|| "
                      u"Note: The attribute with the literal name \"on\" (no suffix) is allowed.");
      engine.appendVisitForMoreInfo(text, ampAttributes, 0);
      pm::addMessage(in, pm::deliver | pm::hasSections, -1, pm::storeError, categoryAmpHtml, text, nullptr);
    }
  }
  if (!attribute->hasValue) return;

  std::u16string_view value = attribute->valueText().view();
  // Leading white space is skipped, so two blanks before "javascript:" give start 2 and still
  // match. In a value of blanks alone start reaches the size, and substr then yields an empty view
  // that matches nothing.
  size_t start = 0;
  while (start < value.size() && u16::isHtmlSpace(value[start])) ++start;
  // The prefix is tested before the counter, so that other values do not use up the three
  // messages.
  if (startsWithNoCase(value.substr(start), u"javascript:") &&
      incrementCounter(in, u"scriptattstartswithjavascript_msgcount") <= 3) {
    StrStore text(u"It is recommended that the unnecessary pseudo-protocol \"javascript:\" be removed. An exception would "
                  u"be if this is actually a real JavaScript label statement and it is used as such (this is rare).");
    values::appendMessageLimitNote(text, 3);
    const Location where = attribute->getValueLocation();
    pm::addMessage(in, pm::deliver, 2016062200, pm::storeWarning, categoryUseless, text, &where);
  }

  checkDefaultScriptLanguage(in, *attribute);
  if (in.errorInfo.hasError()) return;

  TagDis &part = *tagParts(in).part(engine.tagPosition);
  // The stored value is used when it already equals valueText; when they differ getDecodedText
  // supplies the source, and a null from it skips the syntax check.
  const StrStoreEx *source = part.value.view() == part.valueText().view() ? &part.value : part.getDecodedText();
  if (source) {
    ScriptSyntaxChecker syntax(engine, &part, *source);
    syntax.check();
  }

  if (engine.xmlDocument && checkStringExRP(in, 0, 38, &part.valueText(), nullptr) == 1) {
    StrStore text;
    document_values::getValueString(in, text, 48);
    const Location where = part.getValueLocation();
    pm::addMessage(in, pm::deliver, 2012070306, pm::storeError, 0, text, &where);
  }
}

void checkNonStandardAttribute(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  if (html5Context(engine)) return;
  const uint32_t flags = engine.docTypeFlags;
  int documentCase;
  // The order decides between overlapping flags: XHTML 1.1 wins over the rest, and strict HTML 4.0
  // becomes case 2 before the looser case 4 is tried. A document that foreign holds for cannot be
  // case 2 or 4 but can still be 1 or 3.
  if (flags & doctype::xhtml11)
    documentCase = 1;
  else if ((flags & (doctype::strict | doctype::html40)) == (doctype::strict | doctype::html40) && !foreign(engine))
    documentCase = 2;
  else if ((flags & (doctype::strict | doctype::xhtml10)) == (doctype::strict | doctype::xhtml10))
    documentCase = 3;
  else if ((flags & doctype::html40) && !foreign(engine) && standardsMode(engine))
    documentCase = 4;
  else
    return;
  static constexpr int32_t classicNumbers[] = {0, 80, 81, 82};
  // Cases 1 to 3 depend on program flags 80 to 82. Case 4 has no entry in classicNumbers, so the
  // comparison must come before the index.
  if (documentCase <= 3 && !programFlagSet(in, classicNumbers[documentCase])) return;
  if (in.errorInfo.hasError() || !in.checkProgramType(programAttribute | programAttributeValue, u"getValueInt(21)"))
    return;
  if (engine.tagPosition < 1) return;
  const TagDis *attribute = tagParts(in).part(engine.tagPosition);
  const char16_t *tag = in.getTagNameText();
  if (!attribute || !tag) return;
  const std::u16string_view name = attribute->name.view();

  // The name tests below change these defaults; another name keeps the plain text, with message id
  // 2002071611 and the bracketed prefix.
  StrStore suffix;
  StrStore elementPhrase;
  int32_t msgid = 2002071611;
  bool prefix = true;
  if (equalsNoCase(name, u"onmouseenter")) {
    suffix.setString(u" Consider using \"onmouseover\" instead.");
  } else if (equalsNoCase(name, u"onmouseleave")) {
    suffix.setString(u" Consider using \"onmouseout\" instead.");
  } else if (equalsNoCase(name, u"accesskey")) {
    // Any count but the first ends the whole check, so later accesskey attributes get no message
    // at all, not even the plain one.
    if (incrementCounter(in, u"displayedmsgid2003012400") != 1) return;
    suffix.setString(u" Even though \"");
    suffix.appendStore(attribute->name).appendText(u"\" is a non-standard HTML attribute for the <").appendText(tag)
        .appendText(u"> element, consider still using it for accessibility reasons. You may want to disable this "
                    u"specific message by choosing \"Options for this Message->Disable Message\" in the context menu "
                    u"for this message in the integrated editor.");
    values::appendMessageLimitNote(suffix, 1);
    elementPhrase.setString(u"with the <");
    elementPhrase.appendText(tag).appendText(u"> element ");
    msgid = 2003012400;
    prefix = false;
  }
  // Runs after the name tests so that it also replaces the accesskey id, while the suffix and
  // phrase stay. Clearing prefix is required: prefixes has four entries, and index 4 would lie
  // past its end.
  if (documentCase == 4) {
    msgid = 2015111903;
    prefix = false;
  }
  static constexpr const char16_t *prefixes[] = {u"", u"[80] ", u"[81] ", u"[82] "};
  static constexpr const char16_t *documentPhrases[] = {u"", u"an XHTML 1.1", u"a strict HTML 4.0/4.01",
                                                        u"a strict XHTML 1.0", u"an HTML 4.0"};
  static constexpr int32_t categories[] = {0, categoryXhtml11Compat, categoryHtml40Compat, categoryXhtml10Compat,
                                           categoryHtml40Compat};
  // For onmouseenter in case 2 the pieces give: [81] The "onmouseenter" attribute may not be used
  // in a strict HTML 4.0/4.01 document. Consider using "onmouseover" instead. The suffixes bring
  // their own leading blank.
  StrStore text(prefix ? prefixes[documentCase] : u"");
  text.appendText(u"The \"").appendStore(attribute->name).appendText(u"\" attribute may not be used ")
      .appendStore(elementPhrase)
      .appendText(u"in ")
      .appendText(documentPhrases[documentCase])
      .appendText(u" document.")
      .appendStore(suffix);
  const Location where = nameLocation(*attribute);
  pm::addMessage(in, pm::deliver, msgid, pm::storeError, categories[documentCase], text, &where);
}

} // namespace checks
