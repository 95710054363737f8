// The numbered style and markup warnings that the markup and CSS checkers share (spacing in tags, configuration
// problems, suspicious attribute values, selectors written twice or oddly, escaped names, quoted generic fonts,
// repeated media queries, absolute font-size units), and the suggestion of a reference for a Windows-1252
// character. The texts are kept in one table by number; the few warnings that count or add accessibility messages
// are built beside it.
#include <algorithm>
#include <array>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/engine_scanner_host.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

using namespace markupids;

constexpr int32_t categoryWcag10 = 2;
constexpr int32_t categoryGoodStyle = 11;
constexpr int32_t categoryMayNotBeIntended = 46;

// The code points Windows-1252 gives the bytes 128 to 159 (0: unassigned).
constexpr std::array<uint16_t, 32> windows1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Where a warning is placed: the given location, the engine's current one, or the start of the current tag.
enum class Place { given, tagStart };

// One warning whose text is put together from literal parts and the two texts.
struct TextPart {
  const char16_t *literal; // null: a text argument (see arg)
  int32_t arg = 0;         // 1 or 2
};
// One row of the table that buildWarning searches by number. A row with fewer than five parts
// leaves the rest value-initialized (null literal, arg 0), and the loop that joins the text adds
// nothing for those.
struct TableWarning {
  int32_t number;
  int32_t category; // 0 none
  // Becomes MsgRecord::sourceCss in the report's source flags; false leaves the flags 0.
  bool css;
  // tagStart takes effect just when the caller passes no location; a location given by the caller
  // wins.
  Place place;
  std::array<TextPart, 5> parts;
};

// The null literal marks a placeholder. A row may use the same one twice, as msgQuotedGenericFont
// does to name the family two times.
constexpr TextPart T1{nullptr, 1};
constexpr TextPart T2{nullptr, 2};
constexpr TextPart L(const char16_t *text) { return {text, 0}; }

// Shared by idNumberWithPlus and idIntegerWithPlus. It opens with the closing quote of the
// attribute name, so it has to follow that name directly.
constexpr const char16_t *plusText =
    u"\" attribute contains a plus '+' character. This is unnecessary, non conforming to HTML5, and should be "
    u"removed, even though some user agents may ignore it.";

// Numbers listed here are finished by the table loop and do not reach the later branches of
// buildWarning. Quotes and punctuation around an argument belong to the literals:
// msgRepeatedClassSelector with text 1 "nav" begins: The class selector ".nav" has already been
// specified.
const TableWarning tableWarnings[] = {
    {msgSpacesAroundEquals, 0, false, Place::given, {L(u"Spaces found around the character '='.")}},
    {msgConflictingEndTagRules,
     0,
     false,
     Place::tagStart,
     {L(u"The <"), T1,
      L(u"> element is entered more than once in the configuration with different end tag requirements. Therefore "
        u"this element will be treated as having an optional end tag.")}},
    {msgUndefinedCategory,
     0,
     false,
     Place::tagStart,
     {L(u"\""), T1,
      L(u"\" is assigned to an undefined category in the configuration and is being treated as inactive.")}},
    {msgUndefinedEntityCategory,
     0,
     false,
     Place::given,
     {L(u"The character reference \"&"), T1,
      L(u";\" is assigned to an undefined category in the configuration and is being treated as inactive.")}},
    {msgRepeatedPseudo,
     categoryMayNotBeIntended,
     true,
     Place::given,
     {L(u"The pseudo-class or pseudo-element \":"), T1, L(u"\" has already been specified earlier in the selector.")}},
    {msgRepeatedClassSelector,
     categoryMayNotBeIntended,
     true,
     Place::given,
     {L(u"The class selector \"."), T1, L(u"\" has already been specified earlier in the selector.")}},
    {msgRepeatedIdSelector,
     categoryMayNotBeIntended,
     true,
     Place::given,
     {L(u"The ID selector \"#"), T1, L(u"\" has already been specified earlier in the selector.")}},
    {msgArielFont,
     categoryGeneral,
     true,
     Place::given,
     {L(u"Is the font name \"arial\" misspelled as \"ariel\"? The correct spelling is \"arial\". This is a common "
        u"mistake.")}},
    {msgQuotedGenericFont,
     categoryGeneral,
     true,
     Place::given,
     {L(u"The \""), T1,
      L(u"\" generic font family name is enclosed in quotation marks. Generic font family names should never be in "
        u"quotation marks because the user agent may assume that a specific family with the name \""),
      T1, L(u"\" is being requested rather than a generic family.")}},
    {msgRepeatedMediaQuery,
     categoryGeneral,
     true,
     Place::given,
     {L(u"The media query \""), T1, L(u"\" was already specified in the media list.")}},
    {msgPercentWithDecimal,
     0,
     false,
     Place::given,
     {L(u"The percent value \""), T1, L(u"\" for the \""), T2,
      L(u"\" attribute contains a decimal. This is unusual in well-designed pages and may potentially cause problems "
        u"with some web browsers. It is recommended that percents with decimals be avoided.")}},
    {msgPrecedingZeros,
     0,
     false,
     Place::given,
     {L(u"The value \""), T1, L(u"\" for the \""), T2,
      L(u"\" attribute contains preceding zeros. This is not common. Ensure that the value is correct.")}},
    {msgGivenCssWarning, categoryGeneral, true, Place::given, {T1}},
    {msgRepeatedPseudoElement,
     categoryGeneral,
     true,
     Place::given,
     {L(u"The pseudo-element \"::"), T1, L(u"\" has already been specified earlier in the selector.")}},
    {idMediaTypeSpaces,
     0,
     false,
     Place::given,
     {L(u"The Internet media type (MIME type) \""), T1, L(u"\" for the \""), T2,
      L(u"\" attribute contains leading and/or trailing space characters which should be removed.")}},
    {idMoreThanFiveDigits,
     0,
     false,
     Place::given,
     {L(u"The value \""), T1, L(u"\" for the \""), T2,
      L(u"\" attribute contains more than 5 digits. Ensure that this value is correct.")}},
    {idMoreThanOneZero,
     categoryGoodStyle,
     false,
     Place::given,
     {L(u"The value \""), T1, L(u"\" for the \""), T2,
      L(u"\" attribute contains more than one zero. Ensure that this value is correct, and if it is then one zero (0) "
        u"is recommended instead.")}},
};

// The selector-character warnings: number, counter and the kind of selector.
struct SelectorWarning {
  int32_t number;
  // Name of the counter that limits this warning. Each row has its own, so many class selector
  // warnings do not use up the allowance of the ID selector ones.
  std::u16string_view counter;
  const char16_t *kind;
};
constexpr SelectorWarning selectorWarnings[] = {
    {msgClassSelectorCharacters, u"css_classselcharsrec_msgcount", u"class selectors"},
    {msgIdSelectorCharacters, u"css_idselcharsrec_msgcount", u"ID selectors"},
    {idPseudoClassCharacters, u"css_pseudoclassescharsrec_msgcount", u"pseudo-classes"},
    {idPseudoElementCharacters, u"css_pseudoelementscharsrec_msgcount", u"pseudo-elements"},
};
// Counts 1 and 2 give the plain message, count 3 gives it with the limit note, and from count 4 on
// nothing is reported.
constexpr int64_t selectorLimit = 3;

// The escaped-name warnings.
struct EscapedNameWarning {
  int32_t number;
  const char16_t *kind;
};
constexpr EscapedNameWarning escapedNameWarnings[] = {
    {idEscapedPropertyName, u"CSS property names"},
    {idEscapedElementName, u"element names"},
    {idEscapedAtRuleName, u"at-rule names"},
};

constexpr const char16_t *relativeUnitsFontSizes =
    u"Relative units include \"em\" and percentages. Named font sizes like \"small\", \"smaller\", \"medium\", "
    u"\"x-large\", \"larger\", etc. can also be used. Avoid using absolute units like \"cm\", \"in\", \"mm\", \"pc\", "
    u"and \"pt\".";
constexpr const char16_t *techniqueF80 = u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F80";
constexpr const char16_t *techniqueC12 = u"https://www.w3.org/WAI/WCAG21/Techniques/css/C12";
constexpr const char16_t *techniqueC13 = u"https://www.w3.org/WAI/WCAG21/Techniques/css/C13";
constexpr const char16_t *techniqueC14 = u"https://www.w3.org/WAI/WCAG21/Techniques/css/C14";

// The location of offset 0 in the current token's text. It reads run.currentToken without a test,
// so a token must be set whenever a tagStart row is reported without a location.
Location tagStart(const MarkupRun &run) {
  Location where;
  run.currentToken->text.getLocation(where, 0, StrStoreEx::locationOfRun);
  return where;
}

// Adds a warning of number with its text; subject (may be empty) is what the one-per-document numbers compare.
void addWarning(ValEngine &engine, const markup::StyleWarning &warning, int32_t msgid, const StrStore &text,
                const Location &where, int32_t category, bool css, std::u16string_view subject) {
  // The report holds pointers to the caller's text and location rather than copies, so both must
  // stay alive and unchanged until reportMessage returns.
  MessageReport report;
  report.type = MsgRecord::typeWarning;
  report.number = warning.number;
  report.text = text.c_str();
  // Usually the same as the warning number; msgGivenWarning is the case where the caller chooses a
  // different one.
  report.msgid = msgid;
  report.where = &where;
  report.category = category;
  // Only the lowest bit of the caller's flags goes into the report: flags 0x3 give 1, flags 0x2
  // give 0.
  report.stateFlags = warning.flags & 0x1;
  report.sourceFlags = css ? uint32_t{MsgRecord::sourceCss} : 0u;
  report.subject = subject;
  reportMessage(engine, report);
}

// A counted accessibility message through the program message sink: given while the counter stays within limit;
// a message the sink does not keep gives its count back.
void addCountedAccessibility(ValEngine &engine, std::u16string_view counter, int64_t limit, StrStore &text,
                             int32_t flags, int32_t msgid, int32_t category, const Location &where) {
  // The counter goes up before the limit is tested, so calls beyond the limit are counted too. The
  // text is changed only when the limit is reached, which is why the caller passes it as a
  // modifiable store.
  const int64_t count = markup::incrementCounter(engine, counter);
  if (count > limit) return;
  // The note has to be added before the message is handed over, since this is the last one that
  // will be shown for the counter.
  if (count == limit) appendMessageLimitNote(text, static_cast<int32_t>(limit));
  const int32_t answer = program_messages::addMessage(*engine.interpreter, flags, engine.engineMessageId(msgid),
                                                      ValEngine::requestWarning, category, text, &where);
  // Bit 0 of the answer means that the message was not kept. Without giving the count back,
  // dropped messages would use up the limit: with a limit of 3, a dropped second message leaves
  // the next one to be the second again.
  if (answer & 0x1) markup::decrementCounter(engine, counter);
}

// Number 129: the absolute-unit accessibility warnings for a property (text 2).
void absoluteUnitWarnings(ValEngine &engine, const markup::StyleWarning &warning, const Location &where) {
  // The interpreter test is a precondition of addCountedAccessibility, which dereferences
  // engine.interpreter. Without an interpreter none of these messages is given.
  if (!engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) || !engine.interpreter)
    return;
  const std::u16string_view property = warning.text2;
  // The length is compared first, because the view need not end in a null and compareNoCaseN is
  // told to look at a fixed number of characters. It also makes the match exact: "FONT" and
  // "Font-Size" match, while "font-family" (11 characters) does not, although it starts with
  // "font".
  const bool fontProperty = (property.size() == 4 && u16::compareNoCaseN(property.data(), u"font", 4) == 0) ||
                            (property.size() == 9 && u16::compareNoCaseN(property.data(), u"font-size", 9) == 0);
  // The WCAG 2 messages need the WCAG 2.0 check, level AA and a font property together; the WCAG
  // 1.0 block further down does not look at the property.
  if (engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20) &&
      engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA) && fontProperty) {
    // Bit 0 of the value asks for the form-control message. It comes in addition to the general
    // font-size message below, so one call can give both.
    if (warning.value & 0x1) {
      StrStore text(u"Font sizes that may apply to text-based form controls may not resize properly when using "
                    u"absolute units of measurement, causing users to have difficulty entering text. Specify font "
                    u"sizes proportionally so that user agents can scale content effectively (up to 200% without "
                    u"loss of functionality). [AA, 1.4.4; F80].");
      if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
        text.appendWord(relativeUnitsFontSizes);
        engine.appendVisitForMoreInfo(text, techniqueF80, 1);
      }
      // Limit 3 under its own counter; the general message below has limit 5, so it can go on
      // after this one has stopped.
      addCountedAccessibility(engine, u"css_absunitF80accessibility_msgcount", 3, text, 0x10011, idFontSizeFormControls,
                              categoryWcag, where);
    }
    StrStore text(u"Font sizes should not be specified in any absolute unit of measurement. Specify font sizes "
                  u"proportionally so that user agents can scale content effectively. [AA, 1.4.4; C12, C13, C14] "
                  u"[AA, 1.4.5; C12, C13, C14] [AAA, 1.4.8; C12, C13, C14] [AAA, 1.4.9; C12, C13, C14].");
    if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
      text.appendWord(relativeUnitsFontSizes);
      text.appendWord(u"See ").appendText(techniqueC12).appendText(u", ").appendText(techniqueC13);
      text.appendText(u" and ").appendText(techniqueC14).appendText(u" for the techniques.");
    }
    addCountedAccessibility(engine, u"css_absunitC12accessibility_msgcount", 5, text, 0x10011, idFontSizeAbsolute,
                            categoryWcag, where);
  }
  // Independent of the block above and open to every property. With all checks on, "font-size"
  // with value 1 can give three messages from one call, whereas "margin" gives just this one.
  if (engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10) &&
      engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority2)) {
    StrStore text(u"Relative units rather than absolute units should be used in style sheet property values (and also "
                  u"in HTML attribute values). If absolute units are used, then the physical properties of the output "
                  u"medium should be known. Also, make sure that the rendered content is usable. [P2, 3.4].");
    markup::appendExtendedInfo(engine, text,
                               u"Relative units include \"em\" and percentage lengths. Avoid using absolute units like "
                               u"\"cm\", \"in\", \"mm\", \"pc\", and \"pt\".");
    addCountedAccessibility(engine, u"css_absunitaccessibility_msgcount", 3, text, 0x51, idRelativeUnits,
                            categoryWcag10, where);
  }
}

void buildWarning(MarkupRun &run, ValEngine &engine, const markup::StyleWarning &warning) {
  // The text is built in the engine's shared buffer, which is cleared before text 1 and text 2 are
  // read. The caller's texts must therefore not be views into engine.messageText.
  StrStore &text = engine.messageText;
  text.clear();
  // A links-only run gets no warning from here. The test stands before the counters, so such a run
  // does not change them either.
  if (engine.documentKind == ValEngine::kindLinksOnly) return;
  // Without a location from the caller this refers to the engine's current one directly, not to a
  // copy of it.
  const Location &where = warning.where ? *warning.where : engine.messageLocation;
  const int32_t n = warning.number;
  if (n == msgAbsoluteUnits) {
    absoluteUnitWarnings(engine, warning, where);
    return;
  }
  // These configuration warnings are given once for each subject: when the store already has the
  // number with the same text 1, nothing is added. This relies on the table branch passing text 1
  // as the subject of the report. An empty text 1 skips the test, so such a warning may be
  // repeated.
  if ((n == msgConflictingEndTagRules || n == msgUndefinedCategory || n == msgUndefinedEntityCategory) &&
      !warning.text1.empty()) {
    const StrStore subject(warning.text1.size() + 1, warning.text1);
    if (const MsgStore *store = engine.messages(); store && store->hasWarning(n, &subject)) return;
  }
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  for (const TableWarning &entry : tableWarnings) {
    if (entry.number != n) continue;
    // The parts are joined in order: text 1 "050" and text 2 "width" under msgPrecedingZeros give:
    // The value "050" for the "width" attribute contains preceding zeros, and so on.
    for (const TextPart &part : entry.parts) {
      if (part.literal)
        text.appendText(part.literal);
      else if (part.arg == 1)
        text.appendUnicodeString(warning.text1);
      else if (part.arg == 2)
        text.appendUnicodeString(warning.text2);
    }
    // A copy, because tagStart returns a temporary value; the copy lives until addWarning has
    // finished with the pointer to it.
    const Location place = entry.place == Place::tagStart && !warning.where ? tagStart(run) : where;
    addWarning(engine, warning, n, text, place, entry.category, entry.css, warning.text1);
    return;
  }
  for (const SelectorWarning &entry : selectorWarnings) {
    if (entry.number != n) continue;
    // Counted before the test, so warnings that are not shown raise the counter as well.
    const int64_t count = markup::incrementCounter(engine, entry.counter);
    if (count > selectorLimit) return;
    text.appendText(u"It is recommended (but not required) that ").appendText(entry.kind);
    text.appendText(u" begin with a letter and contain only letters (A-Z, a-z), numbers (0-9), underscores (_), and "
                    u"the hyphen character (-).");
    markup::appendExtendedInfo(engine, text,
                               u"Other characters and escaped characters are not recommended due to readability and "
                               u"compatibility reasons.");
    // Added after the extended information, so that the note closes the message whether or not
    // that information is shown.
    if (count == selectorLimit) appendMessageLimitNote(text, static_cast<int32_t>(selectorLimit));
    addWarning(engine, warning, n, text, where, categoryGeneral, true, {});
    return;
  }
  for (const EscapedNameWarning &entry : escapedNameWarnings) {
    if (entry.number != n) continue;
    text.appendText(u"It is recommended that ").appendText(entry.kind);
    text.appendText(u" not contain escaped characters.");
    // The example needs both forms, the plain name in text 1 and the escaped one in text 2, and is
    // left out if the plain name has characters that cannot be printed. With "color" and "c\6Flor"
    // it reads: For example, use "color" instead of "c\6Flor".
    if (!warning.text1.empty() && !warning.text2.empty() && isAllPrintable(warning.text1)) {
      text.appendText(u" For example, use \"").appendUnicodeString(warning.text1).appendText(u"\" instead of \"");
      text.appendUnicodeString(warning.text2).appendText(u"\".");
    }
    if (extended)
      text.appendText(u" CSS allows escaped characters here, but escaped characters are not recommended due to "
                      u"readability and compatibility reasons.");
    appendMessageLimitNote(text, 3);
    addWarning(engine, warning, n, text, where, categoryGeneral, true, {});
    return;
  }
  // Numbers whose text depends on run state, the document structure or another builder, and so
  // does not fit a table row.
  switch (n) {
  // The overload called here takes just the number and the location; the flags, texts and values
  // of the warning are not passed on.
  case msgSpacesBeforeGreaterThan:
  case msgCommentGreaterThan:
  case msgCommentLessThan: markup::printMessage2(run, engine, n, where); return;
  case msgMissingSuggestedAttribute:
    reportNote(engine, 215);
    text.appendText(u"The <").appendUnicodeString(warning.text1).appendText(u"> tag is missing the \"");
    text.appendUnicodeString(warning.text2).appendText(u"\" attribute. This attribute should probably be included.");
    addWarning(engine, warning, n, text, where, 0, false, {});
    return;
  case msgNoSpaceBeforeSlash:
    // Three sources in falling order of precedence: the advice held by the run, the caller's text
    // 1, and the built-in sentence. Text 1 is thus ignored whenever the run has its own advice.
    if (!run.slashSpaceAdvice.isEmpty())
      text.appendStore(run.slashSpaceAdvice);
    else if (warning.text1.empty())
      text.appendText(u"Consider adding a space character before the '/' character to increase backward "
                      u"compatibility in HTML type documents.");
    else
      text.appendUnicodeString(warning.text1);
    addWarning(engine, warning, n, text, where, 0, false, {});
    return;
  case msgGivenWarning:
    text.appendUnicodeString(warning.text1);
    // The caller's value serves as the message id while the number stays msgGivenWarning; a value
    // of 0 or below becomes -1. msgGivenCssWarning also shows the caller's text but is a table
    // row, so its id is its own number.
    addWarning(engine, warning, warning.value > 0 ? warning.value : -1, text, where, 0, false, {});
    return;
  case msgReferenceInAttribute: {
    MsgStore *store = engine.messages();
    // This case adds to the store directly instead of through addWarning, so without a store there
    // is nothing to do.
    if (!store) return;
    // Text 1 is the attribute's name, text 2 the reference.
    const StrStore attribute(warning.text1.size() + 1, warning.text1);
    MessageReport report(MsgRecord::typeWarning, nullptr, -1, &where);
    report.number = n;
    report.stateFlags = warning.flags & 0x1;
    // The number and state flags are set before this call because the builder is handed the
    // report. When it returns false, no message is made.
    if (!markup::buildReferenceInAttributeText(run, engine, report, warning.text2, attribute)) return;
    store->add_TakesMessage(makeMessage(engine, *store, report), nullptr);
    return;
  }
  case idNumberWithPlus:
  case idIntegerWithPlus:
    // No warning inside a listed ancestor. A run without a document structure cannot be tested for
    // one and is warned as usual.
    if (const StructureStore *structure = engine.structure(); structure && structure->isInListedAncestor()) return;
    text.appendText(u"The value \"").appendUnicodeString(warning.text1).appendText(u"\" for the \"");
    text.appendUnicodeString(warning.text2).appendText(plusText);
    addWarning(engine, warning, n, text, where, 0, false, {});
    return;
  // The fallback for numbers that have no text in this function. The arguments point into the two
  // local stores, which therefore have to outlive the printMessage call.
  default: {
    ValArgs args;
    args.number = n;
    // The caller's pointer as it came, possibly null, and not the fallback location chosen above.
    args.location = warning.where;
    args.count = warning.value;
    args.value2 = warning.value2;
    const StrStore text1(warning.text1.size() + 1, warning.text1);
    const StrStore text2(warning.text2.size() + 1, warning.text2);
    args.text1 = text1.c_str();
    // An empty text 2 is passed as null, so printMessage sees it as absent; text 1 gets no such
    // treatment.
    args.text2 = warning.text2.empty() ? nullptr : text2.c_str();
    engine.printMessage(args);
    return;
  }
  }
}

} // namespace

namespace markup {

// The other printStyleWarning overload and printMessage2 both end here, so a standard exception is
// wrapped once, with a prefix that names this place. Exceptions not derived from std::exception
// pass through unwrapped.
void printStyleWarning(MarkupRun &run, ValEngine &engine, const StyleWarning &warning) {
  try {
    buildWarning(run, engine, warning);
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041164: ", caught);
  }
}

void printStyleWarning(MarkupRun &run, ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                       std::u16string_view text1, std::u16string_view text2, int32_t value) {
  printStyleWarning(run, engine, {flags, number, where, text1, text2, value, 0});
}

void printMessage2(MarkupRun &run, ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                   const char16_t *text1, const char16_t *text2, int32_t value, int32_t value2) {
  // Null texts become empty views, because making a u16string_view from a null pointer is
  // undefined. From here on null and empty mean the same.
  printStyleWarning(run, engine,
                    {flags, number, where, text1 ? std::u16string_view(text1) : std::u16string_view(),
                     text2 ? std::u16string_view(text2) : std::u16string_view(), value, value2});
}

// The range test keeps the index within the 32 entries. Byte 128 reads entry 0 and gives 0x20AC,
// byte 150 reads entry 22 and gives 0x2013; an unassigned byte such as 129 gives 0, the same
// answer as a byte outside the range.
uint32_t windows1252CodePoint(uint32_t byte) { return byte >= 128 && byte <= 159 ? windows1252High[byte - 128] : 0; }

// Appends to the caller's text and never clears it; the suggestions start with a space so that
// they can follow a finished sentence. If there is nothing to suggest, the text stays as it was.
void suggestCharacterReference(StrStore &text, uint32_t byte) {
  struct Named {
    uint32_t byte;
    const char16_t *what;
    uint32_t codePoint;
    const char16_t *name;
  };
  // Bytes with an entity name to offer. The code points for 128 and 146 agree with the
  // Windows-1252 table; 163 and 169 lie above its range and would get no suggestion without an
  // entry here.
  static constexpr Named named[] = {{128, u"a euro sign", 8364, u"euro"},
                                    {146, u"a right single quotation mark", 8217, u"rsquo"},
                                    {163, u"a pound sign", 163, u"pound"},
                                    {169, u"a copyright sign", 169, u"copy"}};
  try {
    for (const Named &entry : named) {
      if (entry.byte != byte) continue;
      text.appendText(u" For ").appendText(entry.what).appendText(u" consider using the character reference \"&#");
      text.appendInt(static_cast<int32_t>(entry.codePoint)).appendText(u";\" instead. Another option would be to use ");
      text.appendText(u"the entity reference \"&").appendText(entry.name).appendText(u";\".");
      // Ends the search so that a named byte does not get the general suggestion as well.
      return;
    }
    if (byte < 130) return;
    // Zero means no suggestion, which covers the unassigned bytes and those above 159. Byte 133
    // gives 0x2026 and is suggested as the decimal reference 8230.
    if (const uint32_t codePoint = windows1252CodePoint(byte)) {
      text.appendText(u" Consider using \"&#").appendInt(static_cast<int32_t>(codePoint));
      text.appendText(u";\" instead of this character.");
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041165: ", caught);
  }
}

} // namespace markup
