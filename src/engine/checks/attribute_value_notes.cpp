// runProgram(86), (100), (44), (37) and (39): the class attribute (an empty value, a class name written with a
// leading period, style declarations written into it; its names are recorded), custom attribute names without
// "data-" in standards mode, markup tags written inside an attribute value, the URL of a meta refresh, and the
// comment listing the CSS properties that were ignored.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/config/cfg_store.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/document_ids.h"
#include "engine/document/document_run.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

using namespace accessibility;

constexpr int64_t classNoteLimit = 5;
constexpr int32_t categoryUseless = 35;      // PUSELESSCAT
constexpr int32_t categoryMaybeUnintended = 46; // MAYNOTBEINTENDEDCAT
constexpr int32_t categoryGeneralNotes = 16; // GENERAL

// The index of text's first unit that is not white space; npos when there is none.
size_t firstBeyondSpace(View text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (!u16::isSpace(text[i])) return i;
  return View::npos;
}

size_t findNoCase(View text, View word) {
  if (text.size() < word.size()) return View::npos;
  for (size_t i = 0; i + word.size() <= text.size(); ++i)
    if (values::equalsNoCase(text.substr(i, word.size()), word)) return i;
  return View::npos;
}

CheckVariable classUseCount{u"classattusedcount"};

// Whether a part is named "class" ignoring case, compared as the tag's attribute lookup compares names.
bool namedClass(const TagDis *part) {
  constexpr std::u16string_view name = u"class";
  if (!part || part->name.length != name.size()) return false;
  const char16_t *units = part->name.c_str();
  bool same = true; // the name as written, the usual case, needs no call
  for (size_t i = 0; i < name.size(); ++i) same = same && units[i] == name[i];
  return same || u16::compareNoCaseN(units, name.data(), name.size()) == 0;
}

// The index of the tag's first class attribute, as getAttIndex(u"class") gives it. The check runs in the attribute
// program of the class attribute itself: the part being checked is a class attribute, and the first one unless an
// earlier part has the name too, so only the parts before it are looked at. Anywhere else, the lookup.
int64_t classAttributeIndex(InterpreterW &in) {
  if (!(in.programTypeMask & programAttribute)) return in.getAttIndex(u"class");
  const TagDisArray &parts = currentTag(*in.engine);
  const int64_t at = in.engine->tagPosition;
  if (at < 1 || at >= parts.partCount || !namedClass(parts.part(at))) return in.getAttIndex(u"class");
  for (int64_t i = 1; i < at; ++i)
    if (const TagDis *part = parts.part(i); namedClass(part)) return part->partNumber;
  return parts.part(at)->partNumber;
}

} // namespace

namespace {

// The notes of checkClassAttribute, out of the way of the usual value, which has none.

[[gnu::cold, gnu::noinline]] void reportEmptyClass(InterpreterW &in, int64_t index, View units) {
  if (incrementCounter(in, u"class_att_empty_oronlyspaces_msgcount") > classNoteLimit) return;
  ValEngine &engine = *in.engine;
  StrStore text = entryText(units.empty() ? ChecksMessage::classEmpty : ChecksMessage::classOnlySpace,
                            {in.getAttNameStore(index).view()});
  if (extendedInfo(engine)) appendSentence(text, ChecksSentence::classEmptyAdvice);
  values::appendMessageLimitNote(text, classNoteLimit);
  const Location where = attributeValuePlace(engine, index);
  program_messages::addMessage(in, 0x1, checks_ids::msgClassEmpty, program_messages::storeMessage, categoryUseless,
                               text, &where);
}

[[gnu::cold, gnu::noinline]] void checkLeadingPeriod(InterpreterW &in, int64_t index, View trimmed) {
  const View copy = trimmed.substr(0, trimmed.find(u' '));
  bool htmlSpace = false;
  for (char16_t unit : copy) htmlSpace = htmlSpace || isHtmlSpace(unit);
  if (copy.size() < 2 || htmlSpace ||
      incrementCounter(in, u"class_att_classname_starts_period_intended_warn_msgcount") > classNoteLimit)
    return;
  ValEngine &engine = *in.engine;
  StrStore text = entryText(ChecksMessage::classLeadingPeriod, {copy, copy.substr(1)});
  if (extendedInfo(engine)) appendSentenceWord(text, ChecksSentence::classLeadingPeriodAdvice);
  values::appendMessageLimitNote(text, classNoteLimit);
  const Location where = attributeValuePlace(engine, index);
  program_messages::addMessage(in, 0x3, checks_ids::msgClassLeadingPeriod, program_messages::storeWarning,
                               categoryMaybeUnintended, text, &where);
}

// The word before the first ':' at colon (after the class names that may stand before it) as a property name.
[[gnu::cold, gnu::noinline]] void checkStyleDeclarations(InterpreterW &in, int64_t index, View units, size_t colon) {
  View property = trimSpace(units.substr(0, colon));
  for (size_t i = property.size(); i > 0; --i)
    if (u16::isSpace(property[i - 1])) {
      property.remove_prefix(i);
      break;
    }
  if (property.empty() || !values::isCssPropertyName(property, values::propertyNameStripPrefix)) return;
  const Location where = attributeValuePlace(*in.engine, index);
  program_messages::addMessage(in, 0x1, checks_ids::msgClassStyleDeclarations, program_messages::storeWarning, 0,
                               entryText(ChecksMessage::classStyleDeclarations, {in.getAttNameStore(index).view()}),
                               &where);
}

} // namespace

void checkClassAttribute(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.engine) return;
  const int64_t index = classAttributeIndex(in);
  if (in.errorInfo.hasError() || index <= 0) return;
  variableOf(in, classUseCount).increment(1);
  ValEngine &engine = *in.engine;
  // Read in place: the value stays the part's until the tag changes, and the notes are rare.
  const StrStore &value = in.getAttValue(index);
  if (in.errorInfo.hasError() || holdsServerSideCode(engine, value.view())) return;
  const View units = value.view();
  const size_t first = firstBeyondSpace(units);
  if (first == View::npos) {
    reportEmptyClass(in, index, units);
    return;
  }
  collectValue(in, 23, value);
  // What the page's own style rules say of the element by its classes, for the accessibility checks of links.
  const StructureStore *tree = accessibilityOn(engine) ? engine.structure() : nullptr;
  if (KZNodeClass *element = tree ? currentElementNode(in) : nullptr)
    checksRunOf(engine).hiddenElements.noteClasses(engine, *tree, *element, units);
  if (units[first] == u'.') checkLeadingPeriod(in, index, trimSpace(units));
  const size_t colon = units.find(u':');
  if (colon != View::npos && colon != 0) checkStyleDeclarations(in, index, units, colon);
}

void checkDataAttributeName(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.engine || !(in.programTypeMask & programAttribute)) return;
  incrementCounter(in, u"numAngularJSattusedcount");
  ValEngine &engine = *in.engine;
  if (!(engine.runFlags & ValEngine::runStandardsMode)) return;
  const TagDis *part = currentTag(engine).part(engine.tagPosition);
  if (!part || engine.tagPosition < 1) return;
  const StrStoreEx &written = part->nameAsWritten ? *part->nameAsWritten : part->name;
  if (values::startsWithNoCase(written.view(), u"data-")) return;
  Location where;
  written.getLocation(where, 0, StrStoreEx::locationOfRun);
  where.length = static_cast<int64_t>(written.view().size());
  program_messages::addMessage(in, 0x1, checks_ids::msgDataAttributeName, program_messages::storeError, 0,
                               entryText(ChecksMessage::dataAttributeName, {written.view()}),
                               where.line > 0 ? &where : nullptr);
}

void checkTagsInAttributeValue(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.engine) return;
  if (!in.checkProgramType(programAttribute | programAttributeValue, u"getValueInt(21)")) return;
  ValEngine &engine = *in.engine;
  const int64_t index = engine.tagPosition;
  if (index < 1) return;
  if (!in.checkProgramType(programMaskCurrentTag, u"hasEqual()")) return;
  const TagDis *part = currentTag(engine).part(index);
  if (!part) {
    in.errorInfo.setError(document_ids::errHasEqualRange, StrStore(u"attribute number out of range for hasEqual()"));
    return;
  }
  const CfgStore *configuration = engine.configuration ? engine.configuration : in.configuration;
  if (!part->hasValue || !configuration) return;
  StrStore tag;
  // The value is read as written, up to its first NUL unit, in place.
  if (!configuration->containsKnownTag(part->value.c_str(), &tag, 0)) return;
  const View name = part->nameAsWritten ? part->nameAsWritten->view() : part->name.view();
  StrStore text = entryText(ChecksMessage::tagsInAttributeValue, {name, tag.view()});
  if (extendedInfo(engine)) appendSentenceWord(text, ChecksSentence::tagsInAttributeValueAdvice);
  const int32_t id = values::equalsNoCase(part->name.view(), u"title")     ? checks_ids::msgTagsInTitle
                     : values::equalsNoCase(part->name.view(), u"summary") ? checks_ids::msgTagsInSummary
                                                                           : checks_ids::msgTagsInAttributeValue;
  const Location where = part->getValueLocation();
  program_messages::addMessage(in, 0x1, id, program_messages::storeWarning, 0, text, &where);
}

void recordMetaRefreshUrl(InterpreterW &in) {
  setTextVariable(in, u"runprogram37url", View());
  if (in.errorInfo.hasError() || !in.engine) return;
  int64_t index = in.getAttIndex(u"http-equiv");
  if (index <= 0 && !in.errorInfo.hasError()) index = in.getAttIndex(u"name");
  if (in.errorInfo.hasError() || index <= 0) return;
  if (!values::equalsNoCase(in.getAttValue(index).view(), u"refresh")) return;
  const int64_t content = in.getAttIndex(u"content");
  if (in.errorInfo.hasError() || content <= 0) return;
  const View value = in.getAttValue(content).view();
  const size_t at = findNoCase(value, u"url=");
  if (at == View::npos) return;
  const StrStore url(value.size() - at - 3, value.substr(at + 4));
  ValEngine &engine = *in.engine;
  LinkArgs link;
  link.text = &url;
  link.partIndex = content;
  link.typeText.setString(u"meta refresh", 12);
  // The URL's place in the value as written: after its "url=" (the written text may differ when the value holds
  // character references; then the value's own place stands).
  const TagDis *part = currentTag(engine).part(content);
  if (part) {
    const size_t written = findNoCase(part->value.view(), u"url=");
    if (written != View::npos) {
      Location where;
      part->value.getLocation(where, static_cast<int64_t>(written + 4), StrStoreEx::locationOfRun);
      if (where.line > 0) link.setPlace(where.line, where.column);
    }
  }
  engine.addLink(link);
  setTextVariable(in, u"runprogram37url", url.view());
}

void reportIgnoredCssProperties(InterpreterW &in) {
  if (!in.engine) return;
  const uint64_t count = documentRunOf(*in.engine).programTexts.count();
  if (count == 0) return;
  StrStore list;
  document_values::getValueString(in, list, 26);
  const StrStore text = entryText(count == 1 ? ChecksMessage::ignoredCssProperty : ChecksMessage::ignoredCssProperties,
                                  {list.view()});
  program_messages::addMessage(in, 0x3, checks_ids::msgIgnoredCssProperties, program_messages::storeComment,
                               categoryGeneralNotes, text, nullptr);
}

} // namespace checks
