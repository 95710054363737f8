// The character references of a document's text: whether each '&' may stand, whether the reference it starts is
// known and allowed, and, for one that is not, the message with an explanation that suggests the likely right form.
// The same explanations serve references inside attribute values (buildReferenceInAttributeText).
#include <string_view>

#include "base/char_refs.h"
#include "base/char_tables.h"
#include "base/kz_node.h"
#include "base/ref_advice.h"
#include "base/str_store.h"
#include "base/unicode_helpers.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/scanner_state.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

using namespace markupids;
using markup::beginsNoCase;

// Names of the counters that validateCharacterReference raises through incrementCounter to limit
// how often its two compatibility messages appear.
constexpr std::u16string_view aposCounter = u"aposcharentityusedmsg";
constexpr std::u16string_view newHtml5Counter = u"newHTML5charrefused_msgcount";
constexpr const char16_t *attributePrependVariable = u"checkentinattvalprepend";
// The message text spells out "up to 5 times" as a literal, so a new limit has to be changed there
// too.
constexpr int64_t newHtml5Limit = 5;
// An index into typeCounters; validateCharacterReference writes it only when the array holds more
// than this many counters.
constexpr int64_t referencesCounter = 3; // structure counter: references accepted in text
// The bit of checkReferenceName's flags for a named reference that HTML 4 does not define.
constexpr uint32_t newInHtml5 = 0x1;

constexpr const char16_t *escapeAmpersandHint =
    u"If this is not a character reference then encode the ampersand as \"&amp;\".";

bool strictMode(const ValEngine &engine) { return (engine.runFlags & ValEngine::runStandardsMode) != 0; }
// One XML declaration is enough here, even when xmlDocument is false. explainReference uses this
// for the upper-case X rule, while the other XML steps ask engine.isXMLTypeDoc().
bool isXmlDocumentForReferences(const ValEngine &engine) {
  return engine.xmlDocument || engine.xmlDeclarationCount() > 0;
}

// Adds a reference message through the program message sink (flags 1).
uint32_t addReferenceMessage(ValEngine &engine, int32_t type, int32_t msgid, int32_t category, const StrStore &text,
                             const Location &where) {
  // The sink needs an interpreter, so without one the message is dropped and 1 returned; the
  // callers here ignore the result.
  if (!engine.interpreter) return 1;
  return static_cast<uint32_t>(
      program_messages::addMessage(*engine.interpreter, 1, msgid, static_cast<uint32_t>(type), category, text, &where));
}

// Whether the current element or one of its ancestors is named name (ignoring case).
bool isInsideElement(const ValEngine &engine, std::u16string_view name) {
  // The walk starts at the current element itself and goes up by parent; without a structure it
  // does not start and the answer is false.
  const StructureStore *structure = engine.structure();
  for (const KZNodeClass *node = structure ? structure->currentNode : nullptr; node; node = node->parent) {
    const std::u16string_view element = node->elementNameView();
    // The sizes are compared first because compareNoCaseN looks at name.size() units only: a
    // longer element name that merely begins with name must not match.
    if (element.size() == name.size() && u16::compareNoCaseN(element.data(), name.data(), name.size()) == 0)
      return true;
  }
  return false;
}

// Reads the number of a numeric reference W ("#65", "#x41"); false when it is not one.
bool readNumericValue(std::u16string_view w, uint32_t &value) {
  // Two characters at least, so that digits[0] below exists.
  if (w.size() < 2 || w[0] != u'#') return false;
  std::u16string_view digits = w.substr(1);
  uint32_t base = 10;
  if (digits[0] == u'x' || digits[0] == u'X') {
    base = 16;
    digits = digits.substr(1);
  }
  // "#x" passes the length test above but has no digits left once the 'x' is removed.
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char16_t c : digits) {
    uint32_t d;
    // Setting bit 0x20 folds 'A' to 'a', so 'A' and 'a' both give 10. Hexadecimal letters are
    // refused in base 10.
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (base == 16 && u16::isXDigit(c))
      d = (c | 0x20) - u'a' + 10;
    else
      return false;
    // Clamping keeps a long number from wrapping into a valid code point: "#x100000041" would be
    // 0x41 after the cast to 32 bits, but stays at 0x7FFFFFFF, still above U+10FFFF. It also keeps
    // v small enough that the next multiplication fits in 64 bits.
    v = std::min<uint64_t>(v * base + d, 0x7FFFFFFF);
  }
  // The output is written on success only; on false the caller's value is unchanged.
  value = static_cast<uint32_t>(v);
  return true;
}

// The longest name allowed without ';' that W begins with; empty when none.
std::u16string_view legacyNamePrefix(std::u16string_view w) {
  // The whole list is scanned for the longest match, so with both "sup" and "sup1" in it "sup1x"
  // gives "sup1" whatever the order. The comparison is case-sensitive, and a W shorter than a name
  // cannot match it.
  std::u16string_view best;
  for (const char16_t *name : legacyCharacterReferenceNames()) {
    const std::u16string_view legacy(name);
    if (legacy.size() > best.size() && w.substr(0, legacy.size()) == legacy) best = legacy;
  }
  return best;
}

// The explanation of a numeric value (step of explainReference); whether it wrote something.
bool explainNumericValue(ValEngine &engine, StrStore &out, uint32_t v, int32_t &msgid, const StrStore *attribute,
                         int32_t &type) {
  // 13 must come before the C0 range below, which would take it too. In running text (no
  // attribute) the msgid the caller chose stays; in an attribute it depends on whether that is
  // "title".
  if (v == 13) {
    out.appendText(u"This character is a carriage return, and carriage returns are not technically allowed here even "
                   u"though in some cases they may work in some browsers. Consider using line feed characters "
                   u"(\"&#xa;\") instead.");
    if (attribute) {
      const bool title = attribute->view() == u"title";
      msgid = title ? idCarriageReturnInTitle : idCarriageReturnInValue;
      // Strict mode changes type and msgid together, since the error form of the message has its
      // own id.
      if (strictMode(engine)) {
        type = markup::referenceError;
        msgid = title ? idCarriageReturnInTitleError : idCarriageReturnInValueError;
      }
    }
    return true;
  }
  // Covers 0 as well, so "&#0;" ends here; 13 has already returned.
  if (v < 32 && v != 9 && v != 10 && v != 12) {
    out.appendText(u"The Unicode C0 control code points (characters) 0 to 31 (U+0000 to U+001F) are not allowed "
                   u"except for the ASCII whitespace code points U+0009 TAB, U+000A LF, and U+000C FF.");
    msgid = idC0Reference;
    return true;
  }
  if (isUnicodeNoncharacter(v)) {
    out.appendText(u"The noncharacter code points are not allowed.");
    msgid = idNoncharacterReference;
    return true;
  }
  // What is left to explain is 127 to 159. False tells explainReference to go on with its later
  // hints.
  if (v < 127 || v > 159) return false;
  // XML-type documents get a warning or silence instead of the HTML texts further down, unless the
  // polyglot setting is on.
  if (engine.isXMLTypeDoc() && !engine.xhtmlAsXmlSettingsChanged) {
    if (!engine.xmlDocument || v == 133) {
      // Returns true with nothing written: the type is the signal, and whoever builds the message
      // must test for referenceNotReported and drop it.
      type = markup::referenceNotReported;
      return true;
    }
    if (v == 127) {
      out.appendText(u"The Unicode control character 127 (DEL; U+007F) is discouraged in XHTML (and not allowed in "
                     u"HTML).");
      msgid = idXhtmlDelete;
    } else {
      appendMarkupText(MarkupSentence::xhtmlControlCharacter, {NumberArg(v)}, out);
      msgid = idXhtmlControl;
    }
    // Replaces the error type that explainReference sets beforehand in strict mode, so these two
    // stay warnings there as well.
    type = markup::referenceWarning;
    return true;
  }
  if (v == 127) {
    out.appendText(u"The Unicode control character 127 (DEL; U+007F) is not allowed in HTML (and is discouraged in "
                   u"XHTML).");
    return true;
  }
  // Tested before the option below, so the euro advice is given even when control references are
  // allowed.
  if (v == 128) {
    out.appendText(u"If this should be the euro sign, then we recommend using \"&#8364;\" instead. Another option "
                   u"would be to use the entity reference \"&euro;\". \"&#128;\" should NEVER be used for the euro "
                   u"sign (or for anything else in an HTML document).");
    return true;
  }
  // With the option on there is nothing to explain, and the caller's later steps take over.
  if (engine.settingsFlag(settings::entityFlags, settings::allowControlEntities)) return false;
  out.appendText(u"The Unicode C1 control characters 128 to 159 are not allowed in HTML. Characters 128 to 159 "
                 u"(inclusive) are typically Microsoft specific and are reserved for control characters in the "
                 u"standard Internet character sets. They are undefined in HTML and discouraged in XHTML and may not "
                 u"display as expected, especially on non-Microsoft platforms. Therefore they should not be used in "
                 u"HTML/XHTML documents.");
  // Zero means that there is no character to suggest. In windows-1252, 147 is the left double
  // quotation mark, so "&#147;" leads to the number 8220.
  if (const uint32_t assigned = markup::windows1252CodePoint(v)) {
    appendMarkupText(MarkupSentence::considerNumericReference, {NumberArg(assigned)}, out);
  }
  out.appendText(u" If, for some reason, you still want to use character references 128-159, then you can set an "
                 u"option to allow them in the Vizavodod Uzazaz Options.");
  return true;
}

// The hint on literal ampersands (last step of explainReference, extended information only).
void appendLiteralAmpersandHint(const ValEngine &engine, StrStore &out, int32_t &msgid, const StrStore *attribute) {
  // The size tests turn the prefix comparison into equality for "alt" and "href", while "on" stays
  // a prefix so that onclick, onload and the like share one branch. For running text the name is
  // empty and the last branch applies.
  const bool spaceCounts = engine.isXMLTypeDoc();
  const std::u16string_view name = attribute ? attribute->view() : std::u16string_view();
  if (attribute && spaceCounts && beginsNoCase(name, u"alt") && name.size() == 3) {
    out.appendText(u" Example: alt=\"For him & her\" should be alt=\"For him &amp; her\". Note that the ampersand was "
                   u"escaped with \"&amp;\".");
  } else if (attribute && name.size() == 4 && beginsNoCase(name, u"href")) {
    // This branch and the event handler branch replace the msgid chosen earlier; the other two
    // leave it alone.
    msgid = engine.xhtmlAsXmlSettingsChanged ? idPolyglotHref : idAmpersandInHref;
    out.appendText(u" This is a common error that should be fixed (even though it still works most of the time). "
                   u"Ampersands should be escaped with \"&amp;\" even when specifying script variables. Web browsers "
                   u"will convert \"&amp;\" back to '&'. Example: href=\"script.php?var1=value1&var2=value2\" should "
                   u"be href=\"script.php?var1=value1&amp;var2=value2\" (note that '&' in this example was escaped "
                   u"with \"&amp;\").");
  } else if (attribute && beginsNoCase(name, u"on")) {
    msgid = idAmpersandInEventHandler;
    out.appendText(u" Use \"&amp;\" for literal ampersands in attribute values (even for JavaScript code) because '&' "
                   u"is an escape character in HTML/XHTML.");
  } else {
    out.appendText(u" To use a literal ampersand it must be encoded as \"&amp;\" (even in URLs) because '&' is an "
                   u"escape character in HTML/XHTML.");
    if (spaceCounts)
      out.appendText(u" For example, \"Recreation &amp; Sports\" should be used to display \"Recreation & Sports\".");
  }
}

// "&#" + digits is a valid numeric reference: the name without '&' for the check.
bool isValidNumeric(const ValEngine &engine, const StrStore &name) {
  return markup::checkNumericReference(engine, name.view(), nullptr, nullptr);
}

} // namespace

namespace markup {

// msgid and type go in with the caller's defaults and may come back changed by explainReference.
// The caller has to look at type for referenceNotReported before it adds the message.
void buildUnknownReferenceText(MarkupRun &run, ValEngine &engine, StrStore &out, std::u16string_view reference,
                               int32_t &msgid, int32_t &type, const StrStore *attributeName) {
  out.clear();
  appendMarkupText(MarkupSentence::unknownReference, {reference}, out);
  StrStore explanation;
  explainReference(run, engine, explanation, reference, msgid, attributeName, type);
  out.appendWord(explanation);
}

// A chain of steps in which the first that recognises the mistake writes its text and returns, so
// their order decides which advice a reference gets that fits several. msgid and type keep the
// caller's values unless a step sets them.
void explainReference(MarkupRun &run, ValEngine &engine, StrStore &out, std::u16string_view reference, int32_t &msgid,
                      const StrStore *attributeName, int32_t &type) {
  out.clear();
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  const bool semicolon = !reference.empty() && reference.back() == u';';
  // The forms used below, for "&copy;": r is "&copy" and w is "copy". For "&#65" without ';', r is
  // the whole text and w is "#65". A reference given without '&' works too, as w is then r.
  const std::u16string_view r = semicolon ? reference.substr(0, reference.size() - 1) : reference;
  const std::u16string_view w = r.empty() || r[0] != u'&' ? r : r.substr(1);
  const bool numeric = !w.empty() && w[0] == u'#';
  // Set before the steps, so that a step can still choose another type.
  if (strictMode(engine)) type = referenceError;
  StrStore spelling;
  // spelling is used when the lookup finds the name in another letter case; an empty w is not
  // looked up.
  const int32_t lookup = w.empty() ? referenceUnknown : lookupNamedReferenceCase(run, engine, w, spelling);

  // An upper-case X in an XHTML document.
  if (numeric && isXmlDocumentForReferences(engine) && engine.documentKind == ValEngine::kindMarkup && w.size() > 1 &&
      w[1] == u'X') {
    // "&#X41;" has w "#X41"; the lower-case form "#x41" is checked and reads as 65, and both go
    // into the suggestion. When that form is not valid the general sentence stands alone, and the
    // later steps are skipped either way.
    type = referenceError;
    out.appendText(u"The \"x\" used to indicate a hexadecimal character reference must be in lowercase for XHTML "
                   u"documents. This is in contrast to HTML, where the \"x\" may be lowercase or uppercase.");
    StrStore lower(u"#x");
    lower.appendUnicodeString(w.substr(2));
    uint32_t value = 0;
    if (checkNumericReference(engine, lower.view(), nullptr, &value)) {
      appendMarkupText(MarkupSentence::useLowercaseHex, {lower.view(), w, NumberArg(static_cast<int32_t>(value))},
                       out);
    }
    return;
  }
  // Comes before the semicolon step: a name with both wrong case and no ';' gets the case message,
  // and with it the error type even outside strict mode.
  if (lookup == referenceOtherCase) {
    msgid = idReferenceCase;
    type = referenceError;
    appendMarkupText(MarkupSentence::caseSensitiveReference, {spelling.view()}, out);
    return;
  }
  // "&#0x41;" has r "&#0x41"; dropping four characters leaves "41", and "#x41" is tried. This must
  // precede the semicolon step, which would otherwise take "&#0x41" as a number that merely lacks
  // its ';'.
  if (beginsNoCase(r, u"&#0x")) {
    StrStore fixed(u"#x");
    fixed.appendUnicodeString(r.substr(4));
    if (isValidNumeric(engine, fixed)) {
      appendMarkupText(MarkupSentence::shouldThisBeReference, {fixed.view()}, out);
      appendExtendedInfo(engine, out,
                         u"The correct format for a hexadecimal character reference is \"&#x\" followed by a "
                         u"hexadecimal number representing a Unicode code point value followed by a semicolon (';').");
      return;
    }
  }
  if (!semicolon) {
    // The search starts after the '#': "#65" qualifies at the '6', while "#", "#0" and "#000" find
    // nothing and go on to the later steps.
    if (numeric && w.find_first_not_of(u'0', 1) != std::u16string_view::npos) {
      msgid = idNumericMissingSemicolon;
      type = referenceError;
      appendMarkupText(MarkupSentence::numericWithoutSemicolon, {r}, out);
      return;
    }
    if (!numeric && lookup == referenceKnown) {
      msgid = idNamedMissingSemicolon;
      type = referenceError;
      appendMarkupText(MarkupSentence::referenceWithSemicolon, {r}, out);
      appendExtendedInfo(engine, out, escapeAmpersandHint);
      return;
    }
  }
  // The polyglot id and error type are set before the note is tried. For a numeric reference the
  // note returns false, so the steps below run with these values and may replace them.
  if (engine.xhtmlAsXmlSettingsChanged) {
    msgid = idPolyglotReference;
    type = referenceError;
    if (appendPolyglotEntityNote(out, r)) return;
  }
  uint32_t value = 0;
  // A true result may also mean that nothing was written and type is now referenceNotReported.
  if (numeric && readNumericValue(w, value) && explainNumericValue(engine, out, value, msgid, attributeName, type))
    return;
  if (semicolon && !w.empty()) {
    const bool allDigits = w.find_first_not_of(u"0123456789") == std::u16string_view::npos;
    // "&169;" has w "169", and "#169" reads as an assigned code point, so the '#' is what is
    // missing. The decimal test runs before the hexadecimal one because "169" would pass both. The
    // view of the temporary StrStore is valid here since the temporary lives until the whole
    // condition is evaluated.
    if (w.size() <= 5 && allDigits && readNumericValue(StrStore(u"#").appendUnicodeString(w).view(), value) &&
        isAssignedCodePoint(value)) {
      appendMarkupText(MarkupSentence::missingNumberSign, {w}, out);
      return;
    }
    const bool allHex = std::all_of(w.begin(), w.end(), [](char16_t c) { return u16::isXDigit(c); });
    // "&A9;" has w "A9", which read as "#xA9" is 169. A number whose decimal reading was not
    // assigned gets its second chance here.
    if (w.size() <= 4 && allHex && readNumericValue(StrStore(u"#x").appendUnicodeString(w).view(), value) &&
        isAssignedCodePoint(value)) {
      appendMarkupText(MarkupSentence::missingHexPrefix, {w}, out);
      return;
    }
    // A hexadecimal reference may be refused just because the option is off, so the advice is
    // about the option and not the spelling.
    if (beginsNoCase(w, u"#x") && !engine.settingsFlag(settings::entityFlags, settings::allowHexadecimalEntities)) {
      out.appendText(u"To allow hexadecimal character references, enable them in the Vizavodod Uzazaz Options.");
      return;
    }
  }
  if (!numeric && isQuotMisspelling(run, engine, w)) {
    StrStore fixed;
    replaceQuotByQuo(w, fixed);
    appendMarkupText(MarkupSentence::shouldThisBeReference, {fixed.view()}, out);
    return;
  }
  if (!numeric) {
    // Catches a name that runs into the following text: "&copy2012;" begins with "copy", and the
    // advice is to write that name with its ';'.
    const std::u16string_view legacy = legacyNamePrefix(w);
    if (!legacy.empty()) {
      msgid = idLegacyMissingSemicolon;
      appendMarkupText(MarkupSentence::namedWithSemicolon, {legacy}, out);
      appendExtendedInfo(engine, out, escapeAmpersandHint);
      return;
    }
  }
  // Without extended information the explanation stays empty here, and the ids that
  // appendLiteralAmpersandHint sets for href and event handlers are not used either.
  if (!extended) return;
  if (numeric && semicolon) {
    // readNumericValue clamps instead of wrapping, so a number of any length still lands in this
    // branch.
    if (readNumericValue(w, value) && value > 0x10FFFF)
      out.appendText(u"The code point exceeds U+10FFFF, the maximum Unicode code point.");
    else
      out.appendText(u"The code point is invalid or unknown.");
  }
  out.appendWord(u"This may be because the '&' character was not escaped with \"&amp;\".");
  appendLiteralAmpersandHint(engine, out, msgid, attributeName);
}

bool appendPolyglotEntityNote(StrStore &out, std::u16string_view reference) {
  const std::u16string_view w = !reference.empty() && reference[0] == u'&' ? reference.substr(1) : reference;
  // False, with nothing written, for numeric and empty references, which lets explainReference go
  // on. The test on 0x7F excludes non-ASCII letters.
  if (w.empty() || !u16::isAlpha(w[0]) || w[0] > 0x7F) return false;
  out.appendWord(u"Polyglot documents only allow the following named entity references: \"&amp;\", \"&lt;\", "
                 u"\"&gt;\", \"&apos;\", and \"&quot;\".");
  const char16_t *text = lookupNamedCharacterReference(w);
  int32_t units = 0;
  const uint32_t c = text ? decodeUtf16CodePoint(text, &units) : 0;
  // A numeric suggestion needs a replacement text of exactly one code point: decoding reports the
  // UTF-16 units it took, and the text must end right there. "&nbsp;" gives "A0" and 160; a name
  // that stands for two characters gets the note without a suggestion.
  if (text && text[0] && text[units] == 0) {
    StrStore hex;
    hex.appendFormattedNumber(c, u"%X");
    appendMarkupText(MarkupSentence::useNumericReferences, {hex.view(), NumberArg(static_cast<int32_t>(c))}, out);
  }
  return true;
}

void reportReferenceCategory(ValEngine &engine, std::u16string_view name, const std::u16string_view *spelling,
                             const Location &where) {
  // printErrorArgs takes C strings and a view need not end in a null, so the name is copied first.
  const StrStore nameText(name.size() + 1, name);
  // No spelling means that the name exists but is not active; a spelling means that it is known in
  // another letter case.
  if (!spelling || spelling->empty()) {
    engine.printErrorArgs(msgReferenceInactiveCategory, &where, nameText.c_str(), nullptr);
    return;
  }
  const StrStore spellingText(spelling->size() + 1, *spelling);
  engine.printErrorArgs(msgReferenceCaseMatch, &where, nameText.c_str(), spellingText.c_str());
}

bool checkReferenceName(MarkupRun &run, ValEngine &engine, std::u16string_view name, const Location &where,
                        const StrStore *attributeName, bool report, uint32_t *flags) {
  // Cleared first, so that flags has a defined value on every return.
  if (flags) *flags = 0;
  // Inside cfoutput a doubled '#' stands for one: "##65" becomes "#65" and is checked again. That
  // second check runs with report false, so it gives a verdict without messages and cannot enter
  // this branch again.
  if (report && name.find(u"##") != std::u16string_view::npos && isInsideElement(engine, u"cfoutput")) {
    StrStore single;
    for (size_t i = 0; i < name.size(); ++i) {
      single.appendChar(name[i]);
      if (name[i] == u'#' && i + 1 < name.size() && name[i + 1] == u'#') ++i;
    }
    return checkReferenceName(run, engine, single.view(), where, attributeName, false, flags);
  }
  const std::u16string_view n = name.substr(0, referenceNameLimit);
  // Documents of other kinds get the same verdict but no message.
  const bool reporting = report && engine.documentKind == ValEngine::kindMarkup;
  // Rebuilds the reference from the shortened name with '&' and ';', so explainReference treats it
  // as terminated. When the type comes back as referenceNotReported the message is dropped, yet
  // the verdict of checkReferenceName stays false.
  auto reportUnknown = [&](int32_t msgid) {
    if (!reporting) return;
    int32_t type = referenceError;
    StrStore reference(u"&");
    reference.appendUnicodeString(n).appendChar(u';');
    StrStore text;
    buildUnknownReferenceText(run, engine, text, reference.view(), msgid, type, attributeName);
    if (!(type & referenceNotReported)) addReferenceMessage(engine, type, msgid, 0, text, where);
  };
  uint32_t numericFlags = 0;
  int32_t builtIn = referenceUnknown;
  std::u16string_view spelling;
  if (!n.empty() && n[0] == u'#') {
    // For a numeric name flags holds the bits of checkNumericReference, not newInHtml5, so a
    // caller must look at the first character of the name before it reads them.
    if (checkNumericReference(engine, n, &numericFlags, nullptr)) {
      if (flags) *flags = numericFlags;
      return true;
    }
    if (flags) *flags = numericFlags;
    if (numericFlags & numericC1) {
      // The option accepts a C1 reference that the numeric check has just refused.
      if (engine.settingsFlag(settings::entityFlags, settings::allowControlEntities)) return true;
      reportUnknown(idC1Reference);
      return false;
    }
    if (numericFlags & numericForbidden) {
      reportUnknown(idForbiddenReference);
      return false;
    }
  } else {
    bool html5 = false;
    builtIn = findNamedReference(engine, n, &spelling, &html5);
    if (builtIn == referenceKnown) {
      if (flags && html5) *flags = newInHtml5;
      return true;
    }
  }
  CfgStore *configuration = engine.configuration;
  const StrStore nameText(n.size() + 1, n);
  // A name too long for an entry is not searched and counts as not found, like a missing
  // configuration.
  const int64_t first = configuration && n.size() < EntryParams::nameCapacity
                            ? configuration->findFirstByName(CfgStore::tableEntities, nameText)
                            : -1;
  // The polyglot setting ignores the configured entities: even a name found in the table is
  // refused.
  if (first < 0 || engine.xhtmlAsXmlSettingsChanged) {
    if (!reporting) return false;
    if (builtIn == referenceOtherCase) {
      reportReferenceCategory(engine, n, &spelling, where);
    } else if (!(numericFlags & numericAssigned)) {
      // -1 stands for no particular id, which explainReference may replace with a more exact one.
      reportUnknown(-1);
    } else {
      engine.printErrorArgs(msgUnicodeReferenceNotAllowed, &where, nameText.c_str(), nullptr);
    }
    return false;
  }
  std::u16string_view remembered;
  // The name is in the table, so what remains is whether its entry is active. remembered chooses
  // between the two messages of reportReferenceCategory.
  if (findActiveEntity(run, engine, n, &remembered)) return true;
  if (reporting) reportReferenceCategory(engine, n, remembered.empty() ? nullptr : &remembered, where);
  return false;
}

// Returns the index of the closing ';' for an accepted reference and the index of the '&' for a
// refused or unterminated one. An allowed bare ampersand gives its own end, if it has one.
int64_t validateCharacterReference(MarkupRun &run, ValEngine &engine, const ScannerState &state, int64_t ampersand) {
  const char16_t *line = state.currentLine;
  const int64_t length = static_cast<int64_t>(state.lineLength);
  if (!line || ampersand < 0 || ampersand >= length) return ampersand;
  const char16_t *bareEnd = nullptr;
  if (isBareAmpersandAllowed(engine, line + ampersand, &bareEnd)) return bareEnd ? bareEnd - line : ampersand;
  Location where;
  if (state.lineSource) {
    state.lineSource->getLocation(where, ampersand, StrStoreEx::locationOfRun);
  } else {
    where.line = state.lineLocation.line;
    where.column = ampersand + 1;
  }
  // Looks for the ';' up to a space, a null, another '&' or the end of the line. In "a &lt; b" the
  // '&' is at 2 and i stops at 5, which gives length 4 and the name "lt".
  int64_t i = ampersand + 1;
  while (i < length && line[i] != u';' && line[i] != 0 && line[i] != u' ' && line[i] != u'&') ++i;
  if (i >= length || line[i] != u';') {
    if (engine.documentKind != ValEngine::kindMarkup) return ampersand;
    uint64_t end = static_cast<uint64_t>(ampersand);
    int64_t nameLength = 0;
    scanReferenceName(std::u16string_view(line, static_cast<size_t>(length)), static_cast<uint64_t>(ampersand), &end,
                      &nameLength, 0);
    where.length = nameLength > 0 ? nameLength - 1 : 0;
    // When scanReferenceName finds no name, the reference shown is the '&' alone.
    const int64_t last = nameLength > 0 ? static_cast<int64_t>(end) : ampersand;
    const std::u16string_view reference(line + ampersand, static_cast<size_t>(last - ampersand + 1));
    int32_t msgid = idUnterminatedReference;
    int32_t type = referenceError;
    StrStore text;
    buildUnknownReferenceText(run, engine, text, reference, msgid, type, nullptr);
    if (!(type & referenceNotReported)) {
      addReferenceMessage(engine, type, msgid, 0, text, where);
      // The note belongs to the message, so it is left out with it.
      reportNote(engine, infoEscapeAmpersand);
    }
    return ampersand;
  }
  where.length = i - ampersand + 1;
  const std::u16string_view name(line + ampersand + 1, static_cast<size_t>(i - ampersand - 1));
  uint32_t flags = 0;
  // checkReferenceName has already reported the reason, so a refusal ends here without being
  // counted.
  if (!checkReferenceName(run, engine, name, where, nullptr, true, &flags)) return ampersand;
  const bool legacy = isLegacyEnabled(engine);
  if (legacy && name == u"apos") {
    // Shown for the first "&apos;" only. As this is the first branch, with legacy checking on that
    // name does not reach the HTML5 message below.
    if (incrementCounter(engine, aposCounter) == 1) {
      StrStore text(u"The \"&apos;\" character reference may not work on older browsers including Internet Explorer 7 "
                    u"and 8. This reference is an XML reference and is not defined in versions of HTML prior to "
                    u"HTML5. Consider using the actual apostrophe character instead or the equivalent character "
                    u"reference \"&#39;\".");
      appendMessageLimitNote(text, 1);
      addReferenceMessage(engine, referenceWarning, idAposReference, categoryCompat, text, where);
    }
  } else if (name[0] != u'#' && (flags & newInHtml5) && (legacy || !engine.html5Document)) {
    // The first five uses give a message; the sixth raises the counter and stays silent.
    if (incrementCounter(engine, newHtml5Counter) <= newHtml5Limit) {
      // In strict mode the reference is an error, but not in an HTML5 document, where the message
      // can still appear because of legacy checking.
      const bool asError = strictMode(engine) && !engine.html5Document;
      StrStore text;
      appendMarkupText(MarkupSentence::newHtml5Reference, {name}, text);
      StrStore suggestion;
      suggestEntityReplacement(suggestion, StrStore(name.size() + 1, name));
      text.appendWord(suggestion);
      text.appendWord(u"This new HTML5 character reference message is displayed up to 5 times.");
      addReferenceMessage(engine, asError ? referenceError : 64,
                          asError ? idNewHtml5ReferenceError : idNewHtml5Reference, categoryNewHtml5, text, where);
    }
  }
  if (StructureStore *structure = engine.structure(); structure && structure->typeCounters.count > referencesCounter)
    structure->typeCounters[referencesCounter] += 1;
  return i;
}

bool buildReferenceInAttributeText(MarkupRun &run, ValEngine &engine, MessageReport &report,
                                   std::u16string_view reference, const StrStore &attributeName) {
  // -1 marks that no step chose an id; report.msgid then keeps the value it came with.
  int32_t msgid = -1;
  int32_t type = referenceError;
  StrStore explanation;
  explainReference(run, engine, explanation, reference, msgid, &attributeName, type);
  // Leaves before report or the engine's text is touched.
  if (type & referenceNotReported) return false;
  // report.text keeps a pointer into this buffer, so the text is built in the engine's member and
  // not in a local, and holds until messageText is next changed.
  StrStore &text = engine.messageText;
  text.clear();
  if (!engine.xhtmlAsXmlSettingsChanged && engine.interpreter) {
    if (const char16_t *prepend = engine.interpreter->variables.getStringValue(attributePrependVariable))
      text.appendText(prepend);
  }
  appendMarkupText(MarkupMessage::referenceInAttribute, {reference, attributeName.view()}, text);
  text.appendWord(explanation);
  // Anything that is not exactly referenceError is reported as a warning.
  report.type = type == referenceError ? MsgRecord::typeError : MsgRecord::typeWarning;
  report.text = text.c_str();
  if (msgid != -1) report.msgid = msgid;
  return true;
}

} // namespace markup
