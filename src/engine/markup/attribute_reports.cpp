// The attribute reports at the end of a start tag: unchecked attributes (unknown, inactive, colon and data
// attributes), values no entry accepted, the message ids recorded on each part, problem character references in
// values, unescaped '<' in XHTML values, attributes without a value where values are required, and attributes given
// more than once; with the small message builders the markup checker shares (argument records, the fatal error, the
// polyglot white-space check).
//
// Cost: duplicate attributes are found through the chain of same-named parts (one name-index lookup per part), so a
// tag of many attributes is not compared pairwise.
#include <cstdint>
#include <string_view>

#include "base/int_store.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/token_record.h"

namespace markup {

namespace {

// Position in the result's counters list that reportUncheckedAttribute raises by one for a custom
// data attribute.
constexpr int32_t resultDataAttributes = 9;
// This bit and the next are read from the part's flags. The colon bit is tested first, so a part
// that carries both is handled as an ignored colon name and is not counted as a data attribute.
constexpr uint32_t flagIgnoredColon = 0x8;
constexpr uint32_t flagCustomData = 0x10;

constexpr const char16_t *unescapedLessThanText =
    u"Found at least one unescaped less-than character ('<') in an attribute value in an XHTML type document. In "
    u"XHTML (but not in HTML), less-than characters in attribute values should be escaped with \"&lt;\" or "
    u"\"&#x3c;\". However, no real-world browser or user agent is currently known to have a problem with unescaped "
    u"less-than characters in attribute values.";
constexpr const char16_t *polyglotWhitespaceText =
    u"This attribute value contains at least one actual tab, line feed, and/or carriage return character. Polyglot "
    u"documents require a character reference instead. For example, use \"&#x9;\" instead of a literal tab "
    u"character. This is because of attribute-value normalization in XML.";

// Without a result object there is nowhere to count, and the call does nothing. A list that is too
// short is first filled with zeros up to the wanted position: for counter 9 and a list of 4 it
// grows to 10 entries, and then entry 9 becomes 1.
void addToResultCounter(ValEngine &engine, int32_t counter) {
  if (!engine.run.result) return;
  IntStore &counters = engine.run.result->counters;
  if (counters.count <= counter) counters.resize(counter + 1, 0);
  ++counters[counter];
}

// Ids listed here are printed by printOneMessage through printMessage2, which gets the value and
// the name but not the expected text.
bool isSecondBuilderId(int32_t id) {
  switch (id) {
  case markupids::idNumberWithPlus:
  case markupids::idIntegerWithPlus:
  case markupids::msgPercentWithDecimal:
  case markupids::msgPrecedingZeros:
  case markupids::idMoreThanFiveDigits:
  case markupids::idMoreThanOneZero:
  case markupids::idMediaTypeSpaces: return true;
  default: return false;
  }
}

// The id decides which texts are passed, in which order and with which place. The expected text is
// the part's checkText, which the value check filled earlier, for example with the unit of a
// number or the spelling of a listed value.
void printOneMessage(MarkupRun &run, ValEngine &engine, TagDis &part, int32_t id) {
  const Location valueAt = part.getValueLocation();
  const char16_t *value = part.value.c_str();
  const char16_t *name = part.name.c_str();
  const char16_t *expected = part.checkText.c_str();
  switch (id) {
  case coreids::caseIntegerValue:
  case coreids::caseIntegerValue2: {
    ValArgs args;
    args.number = id;
    args.location = &valueAt;
    args.text1 = value;
    args.text2 = name;
    args.tagPartName = &part.name;
    engine.printMessage(args);
    return;
  }
  case markupids::msgAttributeLetterCase:
  case markupids::msgValueNeedsQuotes:
  case markupids::msgHexWithoutHash:
  case markupids::msgHexLetterO:
  case markupids::msgNumberWithCssUnit:
    engine.printErrorArgs(id, &valueAt, value, name, 0, 0, expected);
    return;
  // The expected spelling takes the place of the attribute name as the second text.
  case markupids::msgValueCaseOption: engine.printErrorArgs(id, &valueAt, value, expected, 0, 0, expected); return;
  case markupids::msgAttributeNeedsValue: {
    // A part without a name has nothing to show or to point at, so the message is dropped.
    if (part.name.length == 0) return;
    const Location nameAt = partNameLocation(part);
    engine.printErrorArgs(id, &nameAt, name, nullptr);
    return;
  }
  case markupids::idMediaTypeProblem: return; // described by the media-type checker of the values area
  default:
    if (isSecondBuilderId(id)) {
      printMessage2(run, engine, 0, id, &valueAt, value, name, 0, 0);
      return;
    }
    // An id with no case of its own is printed with a default Location, not with the place of the
    // value.
    const Location none;
    engine.printErrorArgs(id, &none, value, name, 0, 0, expected);
    return;
  }
}

// The option is read at the first part with such references (most tags have none).
void reportProblemReferences(MarkupRun &run, ValEngine &engine, TagDisArray &parts) {
  bool optionRead = false;
  StrStore text; // the reference, terminated
  for (int64_t i = 0; i < parts.partCountCopy; ++i) {
    TagDis *part = parts.part(i);
    if (!part || part->unknownReferenceCount <= 0) continue;
    if (!optionRead) {
      // The option holds for the whole tag, so finding it off ends the report for the remaining
      // parts as well.
      if (!engine.settingsFlag(settings::entityFlags, settings::listProblemReferences)) return;
      optionRead = true;
    }
    // A count without recorded spans still gives one message. It points at the whole value and
    // carries no reference text.
    if (part->unknownReferences.empty()) {
      const Location valueAt = part->getValueLocation();
      printMessage2(run, engine, 0, markupids::msgReferenceInAttribute, &valueAt, part->name.c_str(), nullptr, 0, 0);
      continue;
    }
    for (const TagDis::ReferenceSpan &reference : part->unknownReferences) {
      const Location where = ValEngine::unknownReferenceLocation(part->value, reference.start, reference.length);
      text.setStringAndStringLength(part->value.c_str() + reference.start, static_cast<int64_t>(reference.length));
      printMessage2(run, engine, 0, markupids::msgReferenceInAttribute, &where, part->name.c_str(), text.c_str(), 0, 0);
    }
  }
}

// Gives at most one message for each part, at the first '<' of its value. The search reads the
// value as written, so "&lt;" is not found. In standards mode the message is an error, otherwise a
// warning.
void reportUnescapedLessThan(ValEngine &engine, TagDisArray &parts) {
  const uint32_t type =
      (engine.runFlags & ValEngine::runStandardsMode) ? program_messages::storeError : program_messages::storeWarning;
  for (int64_t i = 0; i < parts.partCountCopy; ++i) {
    TagDis *part = parts.part(i);
    if (!part || !part->hasValue) continue;
    const size_t at = part->value.view().find(u'<');
    if (at == std::u16string_view::npos) continue;
    Location where;
    // A value without location data leaves the place at its default, and just the length of 1 is
    // set.
    if (part->value.hasLocationData()) part->value.getLocation(where, static_cast<int64_t>(at), StrStoreEx::locationSpan);
    where.length = 1;
    program_messages::addMessageText(*engine.interpreter, program_messages::deliver, markupids::idUnescapedLessThan,
                                     type, 0, unescapedLessThanText, &where);
  }
}

// Part 0 is the element, so two attributes need a count of at least 3. The last part is not taken
// as a starting point, because no part follows it.
void reportDuplicateAttributes(MarkupRun &run, ValEngine &engine, TagDisArray &parts) {
  const int64_t count = parts.partCount;
  if (count < 3) return;
  useSameNameChain(run, parts, count); // as the matching left it, unless a program changed the names
  const char16_t *element = parts.part0 ? parts.part0->name.c_str() : u"";
  for (int64_t b = 1; b < count - 1; ++b) {
    TagDis *part = parts.part(b);
    // A chain that ends at this part means no further part of the same name, which passes over
    // ordinary attributes before the dearer search for server-side code.
    if (!part || part->name.length == 0 || nextSameName(run, b) == 0) continue;
    // A name that contains server-side code is not final until the server has run, so equal source
    // text does not prove a duplicate.
    if (run.serverCode.serverSideMarkersOn && containsServerSideCode(engine, part->name.view(), ServerCodePlace::whole))
      continue;
    const int64_t times = countDuplicateAttributes(run, b);
    if (times < 2) continue;
    const Location where = partNameLocation(*part);
    engine.printErrorArgs(markupids::msgDuplicateAttribute, &where, part->name.c_str(), element,
                          static_cast<int32_t>(times));
  }
}

} // namespace

// Both the flag and the pointer must be set before the kept spelling is used; otherwise the
// current name is returned. The result is a reference, so it must not be used after the part or
// its names change.
const StrStoreEx &partNameAsWritten(const TagDis &part) {
  if ((part.flags & TagDis::nameRewritten) && part.nameAsWritten) return *part.nameAsWritten;
  return part.name;
}

// The place is taken from the name as written, because a rewritten name need not match the
// document text. Without location data the returned Location is a default one. A span shorter than
// 1 is widened to the length of the name, so that the whole name is marked.
Location partNameLocation(const TagDis &part) {
  const StrStoreEx &located = partNameAsWritten(part);
  Location out;
  if (located.hasLocationData()) {
    located.getLocation(out, int64_t{0}, StrStoreEx::locationSpan);
    if (out.length < 1 && located.length > 0) out.length = static_cast<int64_t>(located.length);
  }
  return out;
}

// Either an XML document or one of the four XHTML document type bits is enough.
bool isXhtmlDocument(const ValEngine &engine) {
  return engine.xmlDocument != 0 ||
         (engine.docTypeFlags & (doctype::xhtml | doctype::xhtml10 | doctype::xhtml11 | doctype::xhtmlBasic)) != 0;
}

// Works on run.currentToken, which must be set. Each attribute part first gets its own reports in
// order: unchecked attribute, refused value, recorded messages. The reports that look across the
// whole tag follow. Loops over attributes start at 1, since part 0 is the element.
void reportAttributeProblems(MarkupRun &run, ValEngine &engine) {
  TokenRecord &token = *run.currentToken;
  TagDisArray &parts = token.tagParts;
  for (int64_t i = 1; i < parts.partCount; ++i) {
    TagDis *part = parts.part(i);
    if (!part) continue;
    if (!part->validated) {
      reportUncheckedAttribute(run, engine, *part, i);
      // The mark is read again because the report just made may have validated the part. If it is
      // still unset for an inactive or unknown attribute, the value reports are skipped, as there
      // is no entry to judge the value by. Parts with another message number go on to them.
      if (!part->validated && (part->messageNumber == markupids::msgInactiveAttribute ||
                               part->messageNumber == markupids::msgUncheckedAttribute))
        continue;
    }
    // The mark validatedMarkB suppresses the report of a refused value even when valueChecked is
    // unset.
    if (!part->valueChecked && !(part->flags & TagDis::validatedMarkB))
      reportInvalidAttributeValue(run, engine, *part, i);
    if (part->reportedMessages.count > 0) printAttributeMessages(run, engine, *part);
  }
  reportProblemReferences(run, engine, parts);
  if (isXhtmlDocument(engine)) reportUnescapedLessThan(engine, parts);
  // Attributes without a value, where values are required (the option is read at the first such part).
  bool optionRead = false;
  for (int64_t i = 1; i < parts.partCountCopy; ++i) {
    TagDis *part = parts.part(i);
    if (!part || part->hasValue || part->serverSideState == 1 || part->name.length == 0) continue;
    if (!optionRead) {
      // This leaves the loop and not the function, so duplicates are still reported when the
      // option is off.
      if (!engine.settingsFlag(settings::validatorFlags, settings::requireAttValues)) break;
      optionRead = true;
    }
    const Location where = partNameLocation(*part);
    engine.printErrorArgs(markupids::msgValueRequired, &where, part->name.c_str(), nullptr);
  }
  reportDuplicateAttributes(run, engine, parts);
}

// The message number that the matching left on the part selects the report. For an unchecked
// attribute the order is ignored colon name, custom data, then unknown, and the last is silent
// when the current token allows unknown attributes.
void reportUncheckedAttribute(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  switch (part.messageNumber) {
  case markupids::msgInactiveAttribute: reportInactiveAttribute(run, engine, part, partIndex); return;
  case markupids::msgUncheckedAttribute:
    if (part.flags & flagIgnoredColon) {
      // Counted, and the name kept in the result's set of ignored names.
      if (engine.run.result) engine.run.result->addSeenText(part.name);
      // The prefix is checked even when there is no result to keep the name in.
      checkNamespacePrefix(run, engine, part, true);
    } else if (part.flags & flagCustomData) {
      addToResultCounter(engine, resultDataAttributes);
      runUnknownDataAttributeEvent(run, engine, part, partIndex);
    } else if (!run.currentToken->unknownAttributesAllowed) {
      reportUnknownAttribute(run, engine, part, partIndex);
    }
    return;
  default: {
    // Other numbers are printed directly under their own id, with the attribute and element names
    // and the place of the attribute name.
    const Location where = partNameLocation(part);
    const TagDis *element = run.currentToken->tagParts.part0;
    engine.printErrorArgs(part.messageNumber, &where, part.name.c_str(), element ? element->name.c_str() : u"");
    return;
  }
  }
}

// Empties the part's list while printing, so a second call prints nothing. Each id is removed in
// all its occurrences before it is printed: a list of 5, 7, 5 prints 5 once and then 7.
void printAttributeMessages(MarkupRun &run, ValEngine &engine, TagDis &part) {
  IntStore &ids = part.reportedMessages;
  // The value was accepted after all, so a letter-case note left by one of the tried entries no
  // longer applies.
  if (part.valueChecked) ids.removeAll(markupids::msgAttributeLetterCase);
  // For a value such as "10px" the message about the unit explains the problem, and the general
  // integer messages would repeat it.
  if (ids.contains(markupids::msgNumberWithCssUnit)) {
    ids.removeAll(coreids::caseIntegerValue);
    ids.removeAll(coreids::caseIntegerValue2);
  }
  while (ids.count > 0) {
    const int32_t id = ids[0];
    ids.removeAll(id);
    if (id == markupids::idMediaTypeProblem && part.valueChecked) continue;
    printOneMessage(run, engine, part, id);
  }
}

// The value is searched as written, so a reference such as "&#x9;" passes and a literal tab does
// not. One message covers the whole value, however many such characters it holds.
void checkPolyglotAttributeWhitespace(ValEngine &engine, TagDis &part) {
  if (!part.hasValue) return;
  if (part.value.view().find_first_of(u"\t\n\r") == std::u16string_view::npos) return;
  const Location where = part.getValueLocation();
  program_messages::addMessageText(*engine.interpreter, program_messages::deliver, markupids::idPolyglotWhitespace,
                                   program_messages::storeError, 0, polyglotWhitespaceText, &where);
}

// The message is stored as an error with the forced state, and the run is marked for aborting. The
// function itself returns normally, so the caller has to stop its own work.
void addFatalMessage(ValEngine &engine, int32_t id, const char16_t *text, const Location *where) {
  program_messages::addMessageText(*engine.interpreter, program_messages::deliver | program_messages::stateForced, id,
                                   program_messages::storeError, 0, text, where);
  engine.runFlags |= ValEngine::runAbort;
}

} // namespace markup
