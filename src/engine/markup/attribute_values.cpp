// The value of an attribute part checked against the value entries of its attribute entry: literal values and the
// built-in value kinds, the notes they record on the part, the deferred kinds (media queries, MIME types, JSON), the
// fallbacks, and the value programs of the entries that accepted the value.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/char_refs.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/task_dialog.h"
#include "base/unicode_helpers.h"
#include "base/value_syntax.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/config/value_types.h"
#include "engine/core/core_ids.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/named_colours.h"
#include "engine/markup/namespace_css_values.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/markup/value_syntax.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/named_colours.h"
#include "engine/values/svg_path_data.h"
#include "engine/values/value_numbers.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace markup {
namespace {

using ValueTest = StyleSheetChecker::ValueTest;

// The newer-configuration box is shown at most once per process.
std::atomic<bool> newerConfigurationShown{false};

// Part flag bits written here (besides TagDis::valueNotedA and valueNotedB).
constexpr uint32_t partBlankValue = 0x400;
constexpr uint32_t partNegativeValue = 0x1000;
constexpr uint32_t partZeroValue = 0x2000;
// Set when the attribute's list holds both a notNegative entry and one of the notZero kinds, and a
// pre-pass entry matched. It tells the later report that both limits apply, whichever of them was
// broken.
constexpr uint32_t partNegativeAndZeroKinds = 0x4000;

// ValueCheck::run skips entries with a greater kind and may show the newer-configuration box for
// them. Raise it together with any kind added to byKind.
constexpr uint32_t kHighestValueKind = 70;

// The built-in check program that keeps the ID reference of the attribute part that "p84_attindex" names.
constexpr int32_t keepIdReferenceProgram = 85;

// Ascending order for insertSortedUnique on consideredValueIds: negative for a smaller value, zero
// for an equal one.
int compareIds(int32_t value, int32_t element) { return value < element ? -1 : value > element ? 1 : 0; }

// Adds the no-break space to the HTML white space, so for the URI kinds a value of no-break spaces
// alone counts as blank.
bool isBlankOrNbsp(char16_t c) { return u16::isHtmlSpace(c) || c == 0xA0; }

// An empty value is not white space here, so a notWhitespace entry does not refuse it.
bool isWhiteSpaceOnly(std::u16string_view v) {
  if (v.empty()) return false;
  for (char16_t c : v)
    if (!u16::isHtmlSpace(c)) return false;
  return true;
}

// What one value entry found.
struct EntryResult {
  // An accepted entry ends the main pass. A matched one does not, but its value programs still
  // run.
  bool accepted = false;
  bool matched = false;  // appended to the matched entries although not accepted
  bool appended = false; // the check appended the entry to the matched entries itself
};

// Checks one attribute part and is used for one call of run(). The outcome is left on the part:
// valueChecked, the reported messages, checkText, the flag bits and the ids considered. The
// matched entries and the pending messages are lists shared through the run, and run() clears
// them.
class ValueCheck {
public:
  // v_ is a view into the part's value text, taken once. That text must stay unchanged while the
  // object is in use.
  ValueCheck(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex)
      : run_(run), engine_(engine), part_(part), v_(part.valueText().view()), partIndex_(partIndex) {}

  void run(TagStore *attribute);

private:
  MarkupRun &run_;
  ValEngine &engine_;
  TagDis &part_;
  std::u16string_view v_;
  int64_t partIndex_;
  // Bits that byKind sets and deferredKinds reads: 1 for a media query list, 2 for JSON, 4 for a
  // MIME type.
  uint32_t deferred_ = 0;
  // The value entries of the first ids of the attribute's list, as the pre-pass found them for the main pass.
  static constexpr int64_t kKeptEntries = 16;
  // Left uninitialised on purpose: it is read just when the pre-pass ran, and then at positions
  // below 16 that the pre-pass has filled, with null for an id that names no entry.
  TagStore *kept_[kKeptEntries];

  // The same text as v_, but as a terminated string for the parsers that take a pointer.
  const char16_t *text() const { return part_.valueText().c_str(); }
  bool html5Rules() const { return engine_.html5Document != 0; }
  // Needs one of the four document type bits, with both low bits of documentMode clear. The answer
  // selects the token rules that isIdTokenList applies to ID references.
  bool idTokensHtml5() const {
    return (engine_.docTypeFlags & (0x400 | 0x40000 | 0x100000 | 0x800000)) && !(engine_.documentMode & 3);
  }
  bool inSvgOrMath() const {
    const StructureStore *s = engine_.structure();
    return s && s->isInListedAncestor();
  }
  // Tests the value as written, not the value text the other checks use, because quotation is a
  // matter of the source.
  bool mayStandUnquoted() const { return isUnquotedValueText(part_.value.c_str(), 0); }
  bool quoted() const { return part_.quoteKind == TagDis::doubleQuoted || part_.quoteKind == TagDis::singleQuoted; }
  // True for a value that stands without quotation marks although its characters require them. The
  // option that turns this off is read last, so quoted and plain values do not need it.
  bool needsQuotes() const {
    return part_.hasValue && !quoted() && !mayStandUnquoted() &&
           !engine_.settingsFlag(settings::validatorFlags, settings::ignoreQuotationRequirements);
  }
  void note(int32_t id) { part_.noteReportedMessage(id); }
  // The value entry of an id of the attribute's list; null for an id that names none.
  TagStore *valueEntry(int32_t id) const {
    const CfgStore &cfg = *engine_.configuration;
    // Ids index the values table, so with a count of 10 the ids 0 to 9 are looked up. Callers must
    // expect null.
    if (id < 0 || id >= cfg.idMaps[CfgStore::tableValues].count) return nullptr;
    return cfg.entryById(CfgStore::tableValues, id);
  }
  // Collects messages while one entry is being checked, without duplicates. After the entry, run()
  // moves them to the part.
  void pending(int32_t id) {
    if (!run_.values.pendingValueMessageIds.contains(id)) run_.values.pendingValueMessageIds.append(id);
  }
  void longNumber(int32_t flags) {
    if (flags & kLongDigitRun) note(markupids::idMoreThanFiveDigits);
  }
  bool needsPrePass(TagStore &attribute) const;
  void prePass(const TagStore &attribute, bool &any);
  EntryResult literal(TagStore &entry);
  EntryResult byKind(TagStore &entry);
  bool cssTest(ValueTest test, std::u16string_view property, uint32_t flags);
  bool checkSvgPathData();
  void deferredKinds();
  void fallbacks(const TagStore &attribute);
  void showNewerConfigurationBox();
  [[gnu::noinline]] void checkNormalisation();
  bool valueProgramsMayRun() const;
};

// These kinds name values that are forbidden, not allowed. The list must agree with the switch in
// prePass: a kind handled there but absent here would not cause the pre-pass to run.
bool isPrePassKind(uint32_t kind) {
  return kind == ValueType::notWhitespace || kind == ValueType::notNegative || kind == ValueType::notZero ||
         kind == ValueType::notZero2;
}

// Whether a value entry of the attribute's list is of a kind the pre-pass tests: told once per configuration state
// and kept with the attribute entry, as most lists hold none.
bool ValueCheck::needsPrePass(TagStore &attribute) const {
  const uint64_t stamp = engine_.configuration->changeStamp;
  // The answer is stored on the attribute entry itself and stays good until the configuration's
  // change stamp differs, so the list is not searched again for each use of the attribute.
  if (attribute.valueKindsStamp != stamp) {
    const IntStore &ids = attribute.lists[0];
    uint8_t found = 0;
    // An id of -1 ends the list early: of 10, 12, -1, 7 just 10 and 12 are looked at. The other
    // loops over value ids stop in the same way.
    for (int64_t i = 0; i < ids.count && ids[i] != -1 && !found; ++i)
      if (const TagStore *entry = valueEntry(ids[i]); entry && isPrePassKind(entry->kind)) found = 1;
    attribute.valuePrePassKinds = found;
    attribute.valueKindsStamp = stamp;
  }
  return attribute.valuePrePassKinds != 0;
}

// A match here means that the value is refused. It clears valueChecked and sets any, after which
// run() leaves out the main pass, the deferred kinds and the fallbacks. The loop goes on after a
// match, so that the flag bits of several broken limits are collected.
void ValueCheck::prePass(const TagStore &attribute, bool &any) {
  const IntStore &ids = attribute.lists[0];
  bool negativeKind = false, zeroKind = false;
  for (int64_t i = 0; i < ids.count && ids[i] != -1; ++i) {
    TagStore *entry = valueEntry(ids[i]);
    // Null entries are kept too, so that positions in kept_ agree with positions in the id list.
    if (i < kKeptEntries) kept_[i] = entry;
    if (!entry) continue;
    bool match = false;
    switch (entry->kind) {
    case ValueType::notWhitespace:
      match = isWhiteSpaceOnly(v_);
      if (match) part_.flags |= partBlankValue;
      break;
    case ValueType::notNegative:
      negativeKind = true;
      match = isNegativeNumber(text());
      if (match) part_.flags |= partNegativeValue;
      break;
    case ValueType::notZero:
    case ValueType::notZero2:
      zeroKind = true;
      // The two zero kinds share the test and the flag bit and differ in the options given to
      // isZeroNumber.
      match = isZeroNumber(text(), entry->kind == ValueType::notZero ? 0x10 : 0x50, nullptr);
      if (match) part_.flags |= partZeroValue;
      break;
    default: break;
    }
    if (match) {
      part_.valueChecked = 0;
      any = true;
    }
  }
  if (any && negativeKind && zeroKind) part_.flags |= partNegativeAndZeroKinds;
}

// Compares without regard to letter case, then decides whether the spelling and the quotation are
// good enough. A value that differs by more than case returns with nothing noted. One that fails
// on case or quotation is not accepted and gets a note, so the main pass goes on to the next
// entry.
EntryResult ValueCheck::literal(TagStore &entry) {
  EntryResult r;
  if (!equalsNoCaseView(v_, entry.name.view())) return r;
  const bool exact = v_ == entry.name.view();
  const bool quoteProblem = needsQuotes();
  int32_t caseMessage = -1;
  // Entries whose second integer is 5 are case-sensitive: for an entry "a" the value "A" gets the
  // letter-case note. For other entries it is accepted, unless the option below asks for the
  // listed case.
  if (!quoteProblem && entry.getInt(1) == 5 && !exact) caseMessage = markupids::msgAttributeLetterCase;
  if (engine_.settingsFlag(settings::validatorFlags2, settings::enumeratedValuesWithCase)) {
    const TokenRecord &token = *run_.currentToken;
    const StrStore *element = token.tagParts.part0 ? &token.tagParts.part0->name : nullptr;
    // In ColdFusion documents, elements whose names begin with "cf" are exempt from the option.
    // The bit 0x20 folds ASCII letters to lower case, so 'C' (0x43) compares as 'c' (0x63).
    const bool cfElement = engine_.settingsFlag(settings::validatorFlags, settings::cfmlDocument) && element &&
                           element->length >= 2 && (element->c_str()[0] | 0x20) == u'c' &&
                           (element->c_str()[1] | 0x20) == u'f';
    if (!cfElement) {
      if (exact) {
        // An earlier entry may differ from the value just by case and have left its suggestion.
        // With entries "Left" and "left" and the value "left", the first notes the message and the
        // second takes it back and resets checkText.
        if (part_.reportedMessages.removeValue(markupids::msgValueCaseOption)) part_.checkText.setString(u"0");
      } else if (part_.reportedMessages.count == 0) {
        // The suggestion is made just when no other message is recorded, since a part has a single
        // checkText, which another message may be using.
        caseMessage = markupids::msgValueCaseOption;
        part_.checkText.setString(entry.name.c_str());
      }
    }
  }
  if (!quoteProblem && caseMessage < 0) {
    r.accepted = true;
    return r;
  }
  if (quoteProblem) {
    // The quotation note does not exclude the case note below, so one value can get both.
    part_.noteValueMessage(markupids::msgValueNeedsQuotes, 1);
    part_.valueChecked = 0;
  }
  if (caseMessage >= 0) note(caseMessage);
  return r;
}

// Tests the decoded value, trimmed of HTML white space, with the style sheet checker. The trimmed
// copy goes into the run's valueWork, a shared work store that each call overwrites. An empty
// value, or one of white space alone, is refused without calling the checker.
bool ValueCheck::cssTest(ValueTest test, std::u16string_view property, uint32_t flags) {
  const StrStoreEx *decoded = part_.getDecodedText();
  if (!decoded || decoded->length == 0) return false;
  const char16_t *start = decoded->c_str();
  if (decoded->hasLocationData()) {
    // The end pointer names the last character and not the one after it, which is why an empty
    // text must have been turned away above. This way of copying also keeps the document places of
    // the characters.
    decoded->getStringWithLoc(run_.values.valueWork, start, start + decoded->length - 1,
                              StrStoreEx::trimStart | StrStoreEx::trimEnd | StrStoreEx::htmlSpace);
  } else { // a value made up without a place in the document
    std::u16string_view text = decoded->view();
    while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
    run_.values.valueWork.clear();
    run_.values.valueWork.appendChars(text.data(), text.size());
  }
  if (run_.values.valueWork.length == 0) return false;
  return documentCheckers().styleSheets->checkCssValue(engine_, test, property, run_.values.valueWork, flags);
}

// Tests the value against one entry and says whether it was accepted. Notes may be left on the
// part even when the entry refuses the value. The deferred kinds just set a bit here and return as
// not accepted.
EntryResult ValueCheck::byKind(TagStore &entry) {
  EntryResult r;
  const bool has = part_.hasValue != 0;
  const uint32_t kind = entry.kind;
  if (kind == ValueType::literal) return literal(entry);
  if (kind == ValueType::noValue) {
    r.accepted = !has;
    return r;
  }
  if (kind == ValueType::booleanHtml5) { // a boolean attribute may stand without a value
    r.accepted = checkBooleanAttributeValue(engine_, part_);
    return r;
  }
  // Kinds handled above this line can judge an attribute without a value; for the ones below, a
  // missing value is refused.
  if (!has) return r;
  int32_t f = 0;
  int64_t n = 0;
  switch (kind) {
  case ValueType::posInteger: {
    StrStore unit;
    r.accepted = parseNumberText(text(), 6, &f, &unit);
    // A number refused for its preceding zeros, such as "007", still counts as matched: the
    // entry's programs run, and the message explains the refusal.
    if (!r.accepted && (f & 1) && !(f & 4)) {
      r.matched = true;
      note(markupids::msgPrecedingZeros);
    }
    // The unit, "px" for "10px", is kept in checkText for the message. This is done just when
    // nothing else is recorded, because checkText holds one text.
    if ((f & 4) && part_.reportedMessages.count == 0) {
      note(markupids::msgNumberWithCssUnit);
      part_.checkText.setString(unit.c_str());
    }
    longNumber(f);
    break;
  }
  case ValueType::negInteger:
    // The minus sign is checked here and the parser gets the rest, so "-12" is parsed as "12". The
    // test for an empty value must come before the first character is read.
    r.accepted = !v_.empty() && v_[0] == u'-' && parseNumberText(text() + 1, 0, &f);
    longNumber(f);
    break;
  case ValueType::zero:
    r.accepted = isZeroNumber(text(), 1, &f);
    if (r.accepted && (f & kLongDigitRun)) note(markupids::idMoreThanOneZero);
    break;
  case ValueType::string:
    r.accepted = !v_.empty();
    // This kind takes free text, so a suggestion from a literal entry earlier in the list to
    // change the letter case no longer applies.
    part_.reportedMessages.removeValue(markupids::msgValueCaseOption);
    break;
  case ValueType::sixDigitHex:
  case ValueType::cfSixDigitHex:
  case ValueType::mathmlColor: {
    if (kind == ValueType::mathmlColor && isHtml4ColorName(v_)) {
      r.accepted = true;
      break;
    }
    int64_t count = 0;
    uint32_t hexKind = 0;
    const bool cfml = engine_.settingsFlag(settings::validatorFlags, settings::cfmlDocument);
    uint32_t flags = kind == ValueType::sixDigitHex ? 0x1A : kind == ValueType::mathmlColor ? 0x92 : cfml ? 0xE : 0xA;
    r.accepted = parseHexNumber(text(), &count, &hexKind, flags);
    // A number that parses can still be refused, with a note that names the cause: a letter O used
    // as a digit, or a missing '#', as in "ff0000". The missing '#' is forgiven for cfSixDigitHex
    // in ColdFusion documents, where the flags are 0xE and contain bit 4; elsewhere they are 0xA
    // and do not.
    if (r.accepted && (hexKind & kHexNumberLetterO)) {
      note(markupids::msgHexLetterO);
      r.accepted = false;
    } else if (r.accepted && !(hexKind & kHexNumberHash) && !(kind == ValueType::cfSixDigitHex && (flags & 4))) {
      note(markupids::msgHexWithoutHash);
      r.accepted = false;
    }
    break;
  }
  case ValueType::integerOffset:
    r.accepted = parseSignedNumberText(text(), 0, &f);
    longNumber(f);
    break;
  case ValueType::percent:
  case ValueType::negPercent:
    r.accepted = checkPercentage(text(), kind == ValueType::percent ? 1 : 3, &f);
    // Integer messages left by earlier entries of the list are withdrawn, since a list that allows
    // a percentage does not demand an integer.
    part_.reportedMessages.removeValue(coreids::caseIntegerValue);
    part_.reportedMessages.removeValue(coreids::caseIntegerValue2);
    // A decimal fraction in the percentage is noted but does not undo the acceptance, and inside
    // SVG or MathML it is not noted at all.
    if (r.accepted && (f & 1) && !inSvgOrMath()) note(markupids::msgPercentWithDecimal);
    break;
  case ValueType::ignoreValue:
  case ValueType::javaScriptCode:
  case ValueType::scriptCode:
  case ValueType::featurePolicy:
  case ValueType::contentSecurityPolicy:
    // These kinds accept whatever value is present, even an empty one, and do not look at its
    // content here.
    r.accepted = true;
    break;
  case ValueType::nullString:
    r.accepted = v_.empty();
    break;
  case ValueType::alphanumString:
    // HTML5 documents allow what may stand unquoted; other documents need a name token.
    r.accepted = html5Rules() ? isUnquotedValueText(text(), 0) : isNameTokenText(text(), 0);
    part_.reportedMessages.removeValue(markupids::msgValueCaseOption);
    break;
  case ValueType::colorNames16:
    r.accepted = isHtml4ColorName(v_);
    break;
  case ValueType::netscapeColorNames:
    r.accepted = values::isCssNamedColor(v_);
    if (r.accepted) classifyColorName(engine_, v_, part_.getDecodedText(), 0, nullptr, colorFromHtml);
    break;
  case ValueType::integers1To7:
    r.accepted = parseNumberText(text(), 3, &f);
    // A second, looser parse finds values refused just for preceding zeros. They count as matched
    // and get the message that explains it.
    if (!r.accepted && (f & 1) && parseNumberText(text(), 1, nullptr)) {
      r.matched = true;
      note(markupids::msgPrecedingZeros);
    }
    longNumber(f);
    break;
  case ValueType::intOffset6:
    r.accepted = parseSignedNumberText(text(), 1, &f);
    break;
  case ValueType::coldFusionVariable:
    r.accepted = isHashDelimitedName(text());
    break;
  case ValueType::singleCharacter:
    r.accepted = v_.size() == 1;
    break;
  case ValueType::singleAlphanum:
    r.accepted = html5Rules() ? isUnquotedValueText(text(), 1) : isNameTokenText(text(), 1);
    break;
  case ValueType::relativeWidth:
    r.accepted = ::isMultiLength(text(), &f);
    longNumber(f);
    break;
  case ValueType::uiColorNames:
    r.accepted = isCssSystemColor(v_);
    break;
  case ValueType::uri:
  case ValueType::uriNonEmpty:
  case ValueType::angularJsExpression:
    // One character that is neither white space nor a no-break space is enough. The address or
    // expression itself is not parsed here.
    for (char16_t c : v_)
      if (!isBlankOrNbsp(c)) {
        r.accepted = true;
        break;
      }
    break;
  case ValueType::floatHtml5:
  case ValueType::floatPosHtml5:
  case ValueType::floatNonNegHtml5:
  case ValueType::svgNumber: {
    double value = 0;
    // The parse must come first, as it fills the value that the limits test. Zero is refused for
    // floatPosHtml5 and accepted for floatNonNegHtml5, while the other two kinds have no limit.
    r.accepted = parseFloatValue(v_, kind != ValueType::floatHtml5, &value) &&
                 (kind != ValueType::floatPosHtml5 || value > 0) && (kind != ValueType::floatNonNegHtml5 || value >= 0);
    break;
  }
  case ValueType::svgPercentage:
    r.accepted = !v_.empty() && parsePercentageValue(v_);
    break;
  // These three kinds need fuller parsers, so they wait until the whole list has been tried. If
  // another entry accepts the value, the parsers are not called.
  case ValueType::mediaQueryList: deferred_ |= 1; break;
  case ValueType::json: deferred_ |= 2; break;
  case ValueType::mimeType: deferred_ |= 4; break;
  case ValueType::intNonNegHtml5:
  case ValueType::intPosHtml5:
    // The sign limit is applied to the parsed number: "0" passes as intNonNegHtml5 and fails as
    // intPosHtml5.
    r.accepted = parseNumber(&n, text(), &f, nullptr, 1) && (kind == ValueType::intNonNegHtml5 || n > 0);
    if (f & 1) pending(markupids::idNumberWithPlus);
    if (f & 2) {
      pending(coreids::caseIntegerValue);
      if (kind == ValueType::intNonNegHtml5) r.accepted = false;
    }
    longNumber(f);
    break;
  case ValueType::intHtml5:
  case ValueType::svgInteger:
    r.accepted = parseInt64(&n, text(), &f);
    if (kind == ValueType::intHtml5 && (f & 1)) pending(markupids::idIntegerWithPlus);
    if (f & 2) {
      pending(coreids::caseIntegerValue2);
      // The value is refused even if the parse succeeded, and the pending message gives the
      // reason.
      r.accepted = false;
    }
    longNumber(f);
    break;
  case ValueType::idRefSingle:
  case ValueType::idRefMulti:
    // Names that server-side controls generate (beginning "_ctl") pass outside standards mode.
    r.accepted = (!(engine_.runFlags & ValEngine::runStandardsMode) && v_.substr(0, 4) == u"_ctl") ||
                 isIdTokenList(v_, kind == ValueType::idRefMulti, idTokensHtml5());
    // An accepted reference is kept for the end of the document, where the IDs it names must exist: the built-in
    // check program that keeps it reads the part's index from the variable.
    if (r.accepted) {
      engine_.interpreter->variables.findOrAdd(std::u16string_view(u"p84_attindex"))->setInteger(partIndex_);
      builtinChecks().runBuiltinProgram(*engine_.interpreter, keepIdReferenceProgram, 0);
    }
    break;
  case ValueType::mathmlLength:
    r.accepted = checkMathMLLength(engine_, part_, v_);
    break;
  case ValueType::colorRgb:
    // The prefix is compared without regard to case, and the size test keeps values shorter than
    // "rgb(" out.
    r.accepted = v_.size() >= 4 && equalsNoCaseView(v_.substr(0, 4), u"rgb(") &&
                 documentCheckers().styleSheets->checkCssValue(engine_, ValueTest::rgb, u"rgb",
                                                               *part_.getDecodedText(), 0x8220);
    break;
  case ValueType::cssLength: r.accepted = cssTest(ValueTest::length, {}, 0); break;
  case ValueType::svgLength: r.accepted = cssTest(ValueTest::length, {}, 4); break;
  case ValueType::cssPercentage: r.accepted = cssTest(ValueTest::percentage, {}, 0); break;
  case ValueType::cssAngle: r.accepted = cssTest(ValueTest::angle, {}, 0); break;
  case ValueType::cssColor: r.accepted = cssTest(ValueTest::color, {}, 0x20); break;
  case ValueType::cssUrl: r.accepted = cssTest(ValueTest::url, u"url", 0x2C); break;
  case ValueType::cssFontVariant:
  case ValueType::svgPaintOrder:
  case ValueType::cssClipPath:
  case ValueType::cssClip:
  case ValueType::cssCursor:
  case ValueType::cssFilter:
  case ValueType::cssFontFamily:
  case ValueType::cssFontSize:
  case ValueType::cssTransform: {
    // Indexed by the distance of the kind from cssFontVariant, so it depends on the numbering of
    // the value kinds: "paint-order" must be 3 above "font-variant". The null places belong to
    // kinds that have no case here. A new case needs its name at the matching place.
    static constexpr const char16_t *properties[] = {u"font-variant", nullptr, nullptr, u"paint-order", nullptr,
                                                      u"clip-path", u"clip", u"cursor", u"filter", u"font-family",
                                                      u"font-size", u"transform"};
    checkAttributeAsCssProperty(run_, engine_, part_, properties[kind - ValueType::cssFontVariant], entry);
    r.accepted = part_.valueChecked != 0;
    // The call above has already added an accepted entry to the matched entries. Without this mark
    // run() would add it again and its programs would run twice.
    r.appended = true;
    break;
  }
  case ValueType::numberOptNumber:
    r.accepted = countNumberList(v_, 2) > 0;
    break;
  case ValueType::numberList:
    r.accepted = countNumberList(v_, 0) > 0;
    break;
  case ValueType::svgClockValue:
    r.accepted = values::isClockValue(v_);
    break;
  case ValueType::svgPathData:
    r.accepted = checkSvgPathData();
    break;
  default: break; // 34, 45, 66, 69: pre-pass only
  }
  return r;
}

// SVG path data: a refused value gets the parser's error text, at the place where its reading stopped.
bool ValueCheck::checkSvgPathData() {
  const StrStoreEx &value = *part_.getDecodedText();
  values::SvgPathDataParser parser;
  if (parser.parse(value)) return true;
  StrStore message;
  parser.reportError(message);
  Location where;
  value.getLocation(where, parser.cursor, StrStoreEx::locationOfRun);
  // The message is issued at once and not recorded on the part, so it stands even if a later entry
  // of the list accepts the value.
  program_messages::addMessage(*engine_.interpreter, 1, engine_.engineMessageId(markupids::idSvgPathData),
                               program_messages::storeError, 0, message, &where);
  return false;
}

void ValueCheck::showNewerConfigurationBox() {
  const JobClass *job = engine_.run.job;
  // The job and its option are tested before the exchange, so a run that may not show the box does
  // not use up its single showing.
  if (!job || !(job->settings.jobFlags & settings::jobAlwaysViewOverride)) return;
  bool expected = false;
  // The exchange succeeds for one thread, so documents checked at the same time cannot open the
  // box twice.
  if (!newerConfigurationShown.compare_exchange_strong(expected, true)) return;
  KZTaskDialogMBW(nullptr,
                  u"The configuration file being used is for a newer version of Brindle.\n\nIt contains references "
                  u"to built-in attribute values that do not exist in this version.",
                  u"Brindle: Need To Update Executable", dialog::MB_ICONERROR,
                  u"Please upgrade to the latest version of Brindle.", nullptr);
}

// Called when the main pass accepted nothing. MIME type, media query list and JSON are tried in
// this order, and the last two are skipped once the value is accepted. Entries accepted here are
// not added to the matched entries by this method.
void ValueCheck::deferredKinds() {
  if (deferred_ & 4) {
    // The value is tried as it stands and then without the surrounding white space. " text/html "
    // is accepted on the second try and gets the note about spaces.
    const bool plain = isMimeTypeText(v_);
    bool trimmed = false;
    if (!plain) {
      size_t b = 0, e = v_.size();
      while (b < e && u16::isHtmlSpace(v_[b])) ++b;
      while (e > b && u16::isHtmlSpace(v_[e - 1])) --e;
      trimmed = isMimeTypeText(v_.substr(b, e - b));
      if (trimmed) note(markupids::idMediaTypeSpaces);
    }
    part_.valueChecked = plain || trimmed;
  }
  if ((deferred_ & 1) && !part_.valueChecked)
    part_.valueChecked = documentCheckers().styleSheets->checkCssValue(engine_, ValueTest::mediaQueryList, {},
                                                                        *part_.getDecodedText(), 0);
  if ((deferred_ & 2) && !part_.valueChecked)
    part_.valueChecked = isValidJsonText(run_, engine_, part_.getDecodedText()->view(), 0);
}

// The last step for a value that nothing accepted: it either accepts a ColdFusion variable or
// records why the value failed. For other values nothing is noted here, and the report at the end
// of the tag describes them.
void ValueCheck::fallbacks(const TagStore &attribute) {
  if (part_.hasValue && engine_.settingsFlag(settings::validatorFlags, settings::cfmlDocument)) {
    bool noValueKind = false;
    const IntStore &ids = attribute.lists[0];
    // An entry of kind noValue in the list switches off the acceptance of a variable written
    // between '#' characters.
    for (int64_t i = 0; i < ids.count && ids[i] != -1; ++i)
      if (const TagStore *e = valueEntry(ids[i]); e && e->kind == ValueType::noValue) noValueKind = true;
    if (!noValueKind && isHashDelimitedName(text())) {
      part_.valueChecked = 1;
      return;
    }
  }
  // The valueNotedB bit records that the quotation problem has been noted, so run() and this
  // method do not both note it.
  if (part_.hasValue && !(part_.flags & TagDis::valueNotedB) && needsQuotes()) {
    part_.flags |= TagDis::valueNotedB;
    note(markupids::msgValueNeedsQuotes);
  } else if (!part_.hasValue) {
    note(markupids::msgAttributeNeedsValue);
  }
}

// A value that is not in normalisation form C gets its warning.
void ValueCheck::checkNormalisation() {
  bool nonAscii = v_.empty();
  // Text made of ASCII characters is already in form C, so the full test is skipped for it. An "e"
  // followed by the combining accent U+0301 is not, as form C has one character for the pair.
  for (char16_t c : v_)
    if (c < 1 || c > 127) nonAscii = true;
  if (nonAscii && !isNormalizedNfc(v_.data(), static_cast<int64_t>(v_.size()))) {
    const std::u16string_view name = part_.name.view();
    // The id differs for id and class attributes, while the text of the message is the same.
    const int32_t id = equalsNoCaseView(name, u"id")      ? markupids::idIdValueNotNfc
                       : equalsNoCaseView(name, u"class") ? markupids::idClassValueNotNfc
                                                          : markupids::idValueNotNfc;
    StrStore message(u"This attribute value is not in Unicode Normalization Form C (NFC) as recommended by the W3C.");
    if (engine_.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
      message.appendText(u" See ").appendText(markupids::nfcArticle);
      message.appendText(u" for more information about normalization in HTML and CSS.");
    }
    const Location where = part_.getValueLocation();
    program_messages::addMessage(*engine_.interpreter, 1, id, program_messages::storeWarning, 0, message, &where);
  }
}

// The order of the steps matters: server-side code is looked for before any entry is tried, the
// deferred kinds and fallbacks need the outcome of the main pass, and the value programs come last
// because they need the matched entries. With a null attribute entry, steps 4 to 7 are left out.
void ValueCheck::run(TagStore *attribute) {
  // 1. quotation characters.
  if (!part_.hasValue || !quoted()) checkInvalidQuotes(engine_, part_);
  // 2. normalisation.
  if (engine_.settingsFlag(settings::validatorFlags2, settings::checkUnicodeNfc)) checkNormalisation();
  // 3. server-side code.
  bool done = false;
  if (run_.serverCode.serverSideMarkersOn) {
    // A state of -1 means not yet examined. The answer is kept on the part, so the value is
    // searched once, and the later tag reports use it too.
    if (part_.serverSideState == -1)
      part_.serverSideState = part_.hasValue && containsServerSideCode(engine_, v_, ServerCodePlace::anywhere) ? 1 : 0;
    if (part_.serverSideState == 1) {
      // The final text is known after the server has run, so the value is taken as checked and no
      // entry is tried.
      part_.valueChecked = 1;
      done = true;
    }
  } else {
    part_.serverSideState = 0;
  }
  if (!done && attribute && engine_.configuration) {
    // 4. the pre-pass.
    bool prePassMatched = false;
    const bool prePassRan = needsPrePass(*attribute);
    if (prePassRan) prePass(*attribute, prePassMatched);
    if (!prePassMatched) {
      // 5. the main pass.
      const IntStore &ids = attribute->lists[0];
      for (int64_t i = 0; i < ids.count && ids[i] != -1; ++i) {
        // The pre-pass kept the first 16 entries. From position 16 on, or without a pre-pass, the
        // entry is looked up.
        TagStore *entry = prePassRan && i < kKeptEntries ? kept_[i] : valueEntry(ids[i]);
        if (!entry || !engine_.configuration->isCategoryActive(entry->category)) continue;
        // The list is kept sorted without duplicates. An id above the last one is appended, the
        // usual case. After 3 and 8, the id 5 takes the slower path and goes between them.
        IntStore &considered = part_.consideredValueIds; // the ids mostly come in ascending order
        if (considered.count == 0 || considered[considered.count - 1] < entry->id)
          considered.append(entry->id);
        else
          considered.insertSortedUnique(entry->id, compareIds);
        // Cleared for each entry, so that the append further down adds just what this entry left.
        run_.values.pendingValueMessageIds.count = 0;
        if (entry->kind > kHighestValueKind) {
          showNewerConfigurationBox();
          continue;
        }
        // Most value entries are literal values: they are compared without the frame of the other kinds' checks.
        const EntryResult r = entry->kind == ValueType::literal ? literal(*entry) : byKind(*entry);
        // Entries that matched without being accepted are added too, so that their programs run.
        // Those that the check added itself are left out.
        if ((r.accepted || r.matched) && !r.appended) run_.values.matchedValueEntries.add(entry);
        if (r.accepted) part_.valueChecked = 1;
        // An accepted value that lacks needed quotation marks loses valueChecked again, but the
        // loop still ends below, since the right entry was found. The valueNotedB bit keeps
        // fallbacks from noting the problem a second time.
        if (r.accepted && needsQuotes()) {
          part_.valueChecked = 0;
          part_.flags |= TagDis::valueNotedA | TagDis::valueNotedB;
          note(markupids::msgValueNeedsQuotes);
        }
        if (run_.values.pendingValueMessageIds.count > 0)
          part_.reportedMessages.appendUnique(run_.values.pendingValueMessageIds);
        if (r.accepted) break;
      }
      // 6. deferred kinds; 7. fallbacks.
      if (!part_.valueChecked && deferred_) deferredKinds();
      if (!part_.valueChecked) fallbacks(*attribute);
    }
  }
  // 8. the value programs (most accepted values have none, and then no attribute is made current).
  if (run_.values.matchedValueEntries.inarray > 0 && valueProgramsMayRun())
    runAttributeValuePrograms(run_, engine_, part_, partIndex_);
  // The list belongs to the run and is reused, so it must be empty before the next attribute;
  // otherwise that attribute would run these programs as its own.
  run_.values.matchedValueEntries.inarray = 0;
}

// Whether a matched value entry has a program, or the configuration has value-id functions: otherwise the value
// programs have nothing to run.
bool ValueCheck::valueProgramsMayRun() const {
  // Any value-id function in the configuration is enough here; whether one belongs to a matched
  // entry is looked up later. The test of the third integer must agree with the one in
  // runAttributeValuePrograms, or programs would be skipped.
  const CfgStore *cfg = engine_.configuration;
  if (cfg && cfg->attributeValueIdFunctions && cfg->attributeValueIdFunctions->inarray > 0) return true;
  for (uint64_t i = 0; i < run_.values.matchedValueEntries.inarray; ++i)
    if (TagStore *entry = run_.values.matchedValueEntries[i]; entry && entry->getInt(2) == 1) return true;
  return false;
}

// The error a value entry's program left in the interpreter, reported at the element name.
[[gnu::cold, gnu::noinline]] void reportValueProgramError(const TokenRecord &token, ValEngine &engine,
                                                          const TagStore &entry) {
  // The error text is copied into a store of the engine, which the message then refers to. Without
  // an element part the place stays at its default.
  engine.interpreter->errorInfo.getText(engine.interpreterErrorText);
  Location where;
  if (const TagDis *name = token.tagParts.part0) name->name.getStartLocation(where);
  engine.printErrorArgs(markupids::msgValueProgramError, &where, &engine.interpreterErrorText, nullptr, entry.id);
}

} // namespace

// For XHTML a value must be present and be empty or exactly the attribute name. Otherwise the
// value may be missing, and letter case does not matter: disabled="DISABLED" passes in HTML but
// not in XHTML.
bool checkBooleanAttributeValue(const ValEngine &engine, const TagDis &part) {
  const std::u16string_view v = part.valueText().view();
  if (engine.docTypeFlags & doctype::xhtml) return part.hasValue && (v.empty() || v == part.name.view());
  return !part.hasValue || v.empty() || equalsNoCaseView(v, part.name.view());
}

// White space around the length is ignored. A number without a unit is accepted, but gets the note
// about its old form.
bool checkMathMLLength(ValEngine &engine, TagDis &part, std::u16string_view value) {
  size_t b = 0, e = value.size();
  while (b < e && u16::isHtmlSpace(value[b])) ++b;
  while (e > b && u16::isHtmlSpace(value[e - 1])) --e;
  uint32_t out = 0;
  const bool ok = parseMathMLLength(value.substr(b, e - b), &out);
  if (ok && (out & mathmlUnitless)) noteUnitlessMathMLLength(engine, part);
  return ok;
}

// A document counter limits how often the message appears. The 3 in this test and the 3 given to
// appendMessageLimitNote are the same limit and must be changed together.
void noteUnitlessMathMLLength(ValEngine &engine, TagDis &part) {
  if (incrementCounter(engine, u"mathml_length_nounit_msgcount") > 3) return;
  StrStore text(u"A number without a unit is interpreted as a multiple of the default value and is accepted for "
                u"backward compatibility. However, this form should be avoided; instead use explicit units for "
                u"clarity.");
  appendMessageLimitNote(text, 3);
  const Location where = part.getValueLocation();
  program_messages::addMessage(*engine.interpreter, 1, markupids::idUnitlessMathMLLength,
                               program_messages::storeMessage, markupids::categoryMathML, text, &where);
}

// Looks at the first character of the value as written and, if that is no quotation character, at
// the last one. Values of fewer than two characters are passed over. The caller uses it for values
// not enclosed in proper quotation marks, so a plain quotation character at either end is a sign
// of a mismatch as well.
void checkInvalidQuotes(ValEngine &engine, TagDis &part) {
  const std::u16string_view raw = part.value.view();
  if (raw.size() < 2) return;
  const auto isQuote = [](char16_t c) {
    return c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D || c == u'"' || c == u'\'';
  };
  size_t at;
  // The offset marks the one character to point at: for big” it is 3, the last of 4 characters.
  // When both ends have one, the first is reported.
  if (isQuote(raw.front())) at = 0;
  else if (isQuote(raw.back())) at = raw.size() - 1;
  else return;
  StrStore text(u"The value of the \"");
  text.appendUnicodeString(part.name.view());
  text.appendText(u"\" attribute appears to use one or more invalid quotation characters. To quote attribute values, "
                  u"use only the U+0022 quotation mark (\") or U+0027 apostrophe (') characters. Do not use accents "
                  u"or left or right quotation mark characters like U+2018 (\u2018), U+2019 (\u2019), U+201C "
                  u"(\u201C), or U+201D (\u201D).");
  Location where;
  part.value.getLocation(where, static_cast<int64_t>(at), StrStoreEx::locationOfRun);
  where.length = 1;
  program_messages::addMessage(*engine.interpreter, 1, markupids::idInvalidQuotes, program_messages::storeError, 0,
                               text, &where);
}

// Overwrites valueChecked with the outcome, so a refusal clears an earlier acceptance. Without a
// value nothing changes. An accepted entry is added to the matched entries here, and the caller
// must not add it again.
void checkAttributeAsCssProperty(MarkupRun &run, ValEngine &engine, TagDis &part, const char16_t *property,
                                 TagStore &entry) {
  if (!part.hasValue) return;
  part.valueChecked = checkStyleObjectAsProperty(engine, *part.getDecodedText(), property, 0) ? 1 : 0;
  if (part.valueChecked) run.values.matchedValueEntries.add(&entry);
}

void checkAttributeValues(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex,
                          TagStore *attributeEntry) {
  try {
    ValueCheck(run, engine, part, partIndex).run(attributeEntry);
  } catch (const Exception &e) {
    // The exception is thrown again with a prefix that names this step, so the final message shows
    // where the failure arose. Exceptions of other types pass through unchanged.
    throw Exception(markupids::checkAttributeValuesPrefix + e.message());
  }
}

// For each matched entry, the entry's own program runs first and then the function registered for
// its id. The caller clears the list of matched entries afterwards.
void runAttributeValuePrograms(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  try {
    InterpreterW &interpreter = *engine.interpreter;
    const CfgStore *cfg = engine.configuration;
    // The part becomes the current attribute before the first program or event function runs (most accepted
    // values have none).
    std::optional<CurrentAttributeScope> current;
    const auto makeCurrent = [&] {
      // Made once and kept until the end, so all programs and functions of this attribute share
      // one scope. Being a local object, it also ends when an exception leaves the block.
      if (!current) current.emplace(run, engine, partNameAsWritten(part).view(), partIndex, &part.value);
    };
    std::optional<EventKindScope> kind; // event kind 5 from the first value-id function on
    for (uint64_t i = 0; i < run.values.matchedValueEntries.inarray; ++i) {
      TagStore *entry = run.values.matchedValueEntries[i];
      if (!entry) continue;
      if (entry->getInt(2) == 1) {
        makeCurrent();
        // An error is reported and the loop goes on, so one failing program does not keep the
        // other entries from running.
        if (interpreter.runTokenizedProgram(entry->getProgram(0), 0x400) && interpreter.errorInfo.hasError())
          reportValueProgramError(*run.currentToken, engine, *entry);
      }
      // An entry can have a function without having a program, so this lookup does not depend on
      // the test above.
      const NumberFunctionRecord *record = cfg ? cfg->findAttributeValueIdFunction(entry->id) : nullptr;
      if (!record) continue;
      makeCurrent();
      // The scope is not closed between entries, so programs of later entries also run under this
      // event kind.
      if (!kind) kind.emplace(engine, EventKind::attributeValue);
      fireEvent(engine, record->functionName.c_str(), -1, 5);
    }
  } catch (const Exception &e) {
    throw Exception(markupids::attributeValueProgramsPrefix + e.message());
  }
}

} // namespace markup
