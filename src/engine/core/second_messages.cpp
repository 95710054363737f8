// The second message builder (ValEngine::printMessage): warnings, messages and errors of its own numbers (integer
// attribute values, quoted strings that span lines, the case of element and attribute names, redundant CSS
// shorthand properties), from the catalogue of numbered_message_table.cpp.
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/text_search.h"
#include "base/value_syntax.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/message_building.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_store.h"
#include "engine/core/numbered_message_table.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// The counter of the display limit of quoted strings that span lines, and the limit.
constexpr const char16_t *quoteSpansLinesCounter = u"EOLBEFOREENDQUOTEmsgcount";
// The tenth string is still reported and the eleventh is the first to be dropped, as the test is
// for a count above the limit.
constexpr int64_t quoteSpansLinesLimit = 10;

// The case-sensitivity note of the name-case texts, as a word.
void appendCaseSensitivityWord(const ValEngine &engine, StrStore &text) { text.appendWord(caseSensitivityNote(engine)); }

// Whether the tag part name is that of a height or width attribute.
bool isSizeAttribute(const StrStore *partName) {
  // Without a part name the attribute is not taken for a size attribute, so a percentage gets the
  // general wording.
  if (!partName) return false;
  const std::u16string_view name = partName->view();
  return viewEquals(name, u"height", true) || viewEquals(name, u"width", true);
}

// What the text builders hand back to printMessage besides the text. The defaults stay in force
// for a number that has no table entry: an error with the id -1. A set dropped means that no
// record is made at all.
struct Built {
  int32_t type = MsgRecord::typeError;
  int32_t msgid = -1;
  bool dropped = false;
};

// The text of an integer attribute value (2011082901, 2011090903).
void integerValueText(const ValArgs &args, StrStore &text, Built &built) {
  // The value is trimmed first, so that the tests of its last characters below see "px" or "%" and
  // not a blank after them.
  StrStore value(args.text1);
  value.trim();
  // A string view must not be made from a null pointer, so a missing attribute name becomes an
  // empty view.
  const std::u16string_view name = args.text2 ? std::u16string_view(args.text2) : std::u16string_view();
  text.appendText(u"The value \"").appendStore(value).appendText(u"\" for the \"");
  text.appendChars(name.data(), name.size());
  // A value that reads as a number once a fraction is allowed, such as "12.5", has only its
  // decimal point against it. The value "12" would take this branch too, so the caller must
  // already have found that the value is not an acceptable integer.
  if (parseNumberEx(value.c_str(), numberMinusAllowed | numberFractionAllowed, nullptr) == 1) {
    text.appendText(u"\" attribute must be an integer with no decimal point.");
    return;
  }
  text.appendText(u"\" attribute contains one or more non-digit characters after the digit characters. ");
  const std::u16string_view v = value.view();
  // The length is tested before substr, because size() - 2 would wrap around for a shorter value.
  // "100px" gets this note for a width; for an attribute that is not a size it goes on to the
  // general sentence at the end.
  if (args.tagPartName && v.size() >= 2 && viewEquals(v.substr(v.size() - 2), u"px", true) &&
      isSizeAttribute(args.tagPartName)) {
    text.appendText(u"Note: \"px\" is a CSS unit and should be used for CSS values but not for HTML attribute values. "
                    u"Try removing the \"px\".");
  } else if (v.ends_with(u'%') &&
             parseNumberEx(value.c_str(), numberMinusAllowed | numberFractionAllowed | numberPercentRequired,
                           nullptr) == 1) {
    // Only the two percentage branches replace the id from the table. "50%" gets msgPercentForSize
    // on a height or width and msgPercentNotValid elsewhere, while "abc%" does not read as a
    // percentage and keeps the table's id.
    if (isSizeAttribute(args.tagPartName)) {
      text.appendText(u"Note: Percentage values like \"").appendStore(value);
      text.appendText(u"\" are not allowed for this attribute (but may be allowed for the corresponding CSS property "
                      u"value).");
      built.msgid = coreids::msgPercentForSize;
    } else {
      text.appendText(u"Note: Percentages like \"").appendStore(value).appendText(u"\" are not valid here.");
      built.msgid = coreids::msgPercentNotValid;
    }
  } else {
    text.appendText(u"These non-digit characters should be removed, even though some user agents may ignore them.");
  }
}

// A quoted string that spans lines (2011061600): counted against its display limit.
void quoteSpansLinesText(ValEngine &engine, StrStore &text, Built &built) {
  // A quoted string inside math or svg content is not reported; the document structure that knows the ancestors
  // of the current node is kept by the markup checker, which asks only outside them.
  SymbolValueStore &variables = engine.interpreter->variables;
  // A negative reading counts as 0, so the first string counted gets the number 1.
  const int64_t count = std::max<int64_t>(variables.getInteger(quoteSpansLinesCounter), 0) + 1;
  // Stored before the limit is tested, so the counter goes on counting the strings that are
  // dropped.
  variables.setInteger(quoteSpansLinesCounter, count);
  if (count > quoteSpansLinesLimit) {
    built.dropped = true;
    return;
  }
  // In this mode the string is an error with its own text and id, and the return below keeps note
  // 201 and the warning from following it.
  if (engine.xhtmlAsXmlSettingsChanged) {
    text.appendText(u"A quoted string spans more than one line (this is not allowed in polyglot documents). A possible "
                    u"cause is a nearby attribute value that is missing its start or end quotation mark. Check this "
                    u"line for improperly quoted attribute values that may be missing a start or end quotation "
                    u"mark.");
    appendMessageLimitNote(text, quoteSpansLinesLimit);
    built.type = MsgRecord::typeError;
    built.msgid = engine.engineMessageId(coreids::msgQuoteSpansLinesPolyglot);
    return;
  }
  reportNote(engine, 201);
  text.appendText(engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)
                      ? u"A quoted string spans more than one line (this is not recommended). A possible cause is a "
                        u"nearby attribute value that is missing its start or end quotation mark. To allow multi-line "
                        u"quoted strings, check the option in the Vizavodod Uzazaz Options."
                      : u"A quoted string spans more than one line (this is not recommended). Check nearby attribute "
                        u"values for proper quotes.");
  appendMessageLimitNote(text, quoteSpansLinesLimit);
  // The type and id set here replace those that buildText took from the table.
  built.type = MsgRecord::typeWarning;
  built.msgid = engine.engineMessageId(coreids::msgQuoteSpansLines);
}

// Fills text and built for one number. The table's type and id are set first, so that the special
// cases can replace them. Two kinds of message write their whole text themselves; the others
// expand the table's template, and some add a sentence after it.
void buildText(ValEngine &engine, const ValArgs &args, const NumberedMessage *entry, StrStore &text, Built &built) {
  // An unknown number is not passed over in silence: it yields a text that names the number, with
  // the defaults of Built.
  if (!entry) {
    text.appendText(u"ValEngine::printMessage(): Internal error for message number ").appendInt(args.number);
    text.appendChar(u'.');
    return;
  }
  built.type = entry->type;
  built.msgid = entry->msgid;
  switch (args.number) {
  case 108: {
    const std::u16string_view element = args.text1 ? std::u16string_view(args.text1) : std::u16string_view();
    // Only the id depends on the element here; the text still comes from the template. Another
    // element, or none, keeps the table's id.
    if (viewEquals(element, u"button", true)) built.msgid = coreids::msgNoAttributesButton;
    else if (viewEquals(element, u"iframe", true)) built.msgid = coreids::msgNoAttributesIframe;
    else if (viewEquals(element, u"input", true)) built.msgid = coreids::msgNoAttributesInput;
    else if (viewEquals(element, u"object", true)) built.msgid = coreids::msgNoAttributesObject;
    break;
  }
  // These cases return instead of breaking, or the template would be added after the text they
  // have built.
  case coreids::caseQuoteSpansLines: quoteSpansLinesText(engine, text, built); return;
  case coreids::caseIntegerValue:
  case coreids::caseIntegerValue2: integerValueText(args, text, built); return;
  default: break;
  }
  expandMessageTemplate(engine, args, entry->text, entry->entryTable, text);
  switch (args.number) {
  case coreids::caseElementNameCaseForeign:
  case coreids::caseAttributeNameCaseForeign:
    // Foreign names get this sentence and then, by falling through, the same case-sensitivity note
    // as other names.
    text.appendWord(u"Foreign content (like SVG and MathML) should be treated as case-sensitive here.");
    [[fallthrough]];
  case coreids::caseElementNameCase:
  case coreids::caseAttributeNameCase: appendCaseSensitivityWord(engine, text); break;
  default: break;
  }
}

} // namespace

void ValEngine::printMessage(ValArgs &args) {
  try {
    // For a document of links only, 317 is the one number let through.
    if (documentKind == kindLinksOnly && args.number != 317) return;
    MsgStore *store = messages();
    if (!store) return;
    // The text is built in a member that is used again for each message, so what the last one left
    // must go first.
    messageText.clear();
    messageText.reserve(1024);
    const NumberedMessage *entry = findSecondMessage(args.number);
    Built built;
    buildText(*this, args, entry, messageText, built);
    // Leaves before a report is made, so a string over its display limit adds nothing to the
    // store.
    if (built.dropped) return;
    // The location in the arguments goes before the engine's messageLocation. The entry may be
    // null here, in which case the category is 0, as it is for an entry without a positive one.
    MessageReport report(built.type, messageText.c_str(), built.msgid,
                         args.location ? args.location : &messageLocation,
                         entry && entry->category > 0 ? entry->category : 0);
    report.number = args.number;
    if (entry && entry->ending == MessageEnding::css) {
      report.sourceFlags |= MsgRecord::sourceCss;
      report.msgFlags |= MsgRecord::msgInvalidCssValue;
    }
    store->add_TakesMessage(makeMessage(*this, *store, report), nullptr);
  } catch (const std::exception &caught) {
    // The wrapped exception carries the id of this method. What is not derived from std::exception
    // passes through unchanged.
    rethrowWrapped(coreids::printMessage, caught);
  }
}
