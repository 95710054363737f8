// Document and engine values by number (getValueInt) and the identical-sibling check (runProgram 89).
#include <cstdint>
#include <string_view>

#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/handle_flags.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "platform/clock.h"

namespace checks {

namespace {

constexpr int64_t firstValue = 1;
// getValueInt refuses larger numbers before its switch, so a new value above 130 also needs this
// bound raised.
constexpr int64_t lastValue = 130;

// Also folds a masked word to 0 or 1: a tag byte with bit 0x40 set gives 1, not 64.
int64_t truth(bool value) { return value ? 1 : 0; }

// All bits of mask set in word id of the interpreter's settings.
bool allInterpreterBits(const InterpreterW &in, int32_t id, uint32_t mask);

// The values read from the interpreter's own settings (the same with and without an engine); -2 for other numbers.
int64_t interpreterSettingsValue(InterpreterW &in, int64_t n) {
  // The "not mine" answer is -2 because -1 is a real answer of value 31. withoutEngine relies on
  // the difference to know whether to go on with its own table.
  switch (n) {
  case 30: return truth(allInterpreterBits(in, settings::validatorFlags2, 0x100000 | 0x400000));
  case 31:
    // A negative handle means there are no settings to ask, which is answered with -1 and not with
    // 0.
    return in.settingsHandle >= 0 ? getHandleFlag(in.settingsHandle, settings::generalFlags, settings::soundsEnabled)
                                  : -1;
  case 61: return truth(allInterpreterBits(in, settings::validatorFlags2, 0x100000 | 0x200000 | 0x800000 | 0x1000000));
  case 62:
    // The bits lie in two different settings words, so this takes two calls; all of them must be
    // set for a 1.
    return truth(allInterpreterBits(in, settings::validatorFlags2, settings::enableAccessibilityChecking) &&
                 allInterpreterBits(in, settings::validatorFlags3, 1 | 2 | 4));
  default: return -2;
  }
}

// The answers of the values when no document is validated; -1 for the numbers not listed.
int64_t withoutEngine(InterpreterW &in, int64_t n) {
  // Asked first, so these numbers have the same answer with and without an engine.
  if (const int64_t value = interpreterSettingsValue(in, n); value != -2) return value;
  switch (n) {
  case 5: return 1;
  case 13: return static_cast<int64_t>(in.runCount);
  // These numbers answer 0 where the numbers not listed answer -1, so a program that tests them as
  // a condition sees "no" when there is no document.
  case 18: case 22: case 24: case 25: case 32: case 36: case 39: case 50: case 52:
  case 80: case 81: case 82: case 83: case 84: case 85: case 120: case 121: case 122: case 123: case 130:
    return 0;
  case 38: return 1;
  default: break;
  }
  return -1;
}

// All bits of mask set in word id of the interpreter's settings.
bool allInterpreterBits(const InterpreterW &in, int32_t id, uint32_t mask) {
  // Walks the bits from the lowest up to the highest one in mask. For 0x500000 it tests 0x100000
  // and 0x400000 and stops at 0x800000, which is above the mask. The test for 0 ends the loop when
  // bit 31 is in the mask, since the next shift gives 0, and 0 <= mask would hold forever. An
  // empty mask gives true.
  for (uint32_t bit = 1; bit != 0 && bit <= mask; bit <<= 1)
    if ((mask & bit) && !program_messages::settingsFlag(in, id, bit)) return false;
  return true;
}

int64_t structureCounter(const ValEngine &engine, int64_t index) {
  const StructureStore *structure = engine.structure();
  return structure ? structure->getTypeCounter(index) : -1;
}

int64_t resultCounter(const ValEngine &engine, int64_t index) {
  const ResultClass *result = engine.run.result;
  // The count is checked because the counter array may be shorter than the index asked for.
  // Negative indexes are not tested; the callers pass fixed positive ones.
  if (!result || index >= result->counters.count) return -1;
  return result->counters[index];
}

int64_t messageCount(const ValEngine &engine, int which) {
  const MsgStore *store = engine.messages();
  if (!store) return -1;
  // Called with 1 to 4 only; 4 takes the default branch.
  switch (which) {
  case 1: return store->errorCount;
  case 2: return store->warningCount;
  case 3: return store->messageCount;
  default: return store->commentCount;
  }
}

int64_t documentLines(const ValEngine &engine) {
  return engine.run.job ? static_cast<int64_t>(engine.run.job->document.getLineCount()) : -1;
}

// Expects 100 to 107. Any other number would end in the default branch and give the day of the
// week, so both callers limit n first.
int64_t localTimeValue(const sysclock::LocalTime &now, int64_t n) {
  switch (n) {
  case 100: return now.year;
  case 101: return now.month;
  case 102: return now.day;
  case 103: return now.hour;
  case 104: return now.minute;
  case 105: return now.second;
  case 106: return now.millisecond;
  default: return now.dayOfWeek;
  }
}

// getValueInt(23) and (41): the trimmed, decoded text content of the current node, or in an end-tag program of the
// element with the current tag's name before the newest node.
int64_t textContentLength(InterpreterW &in, int64_t n) {
  // Reached only from the part of getValueInt that runs with an engine, so the pointer is not
  // tested here.
  ValEngine &engine = *in.engine;
  StructureStore *structure = engine.structure();
  KZNodeClass *node = structure ? structure->currentNode : nullptr;
  // With an error already recorded, the current node is used whatever the program type.
  if (!in.errorInfo.hasError()) {
    if (in.programTypeMask & programEndTag) {
      // An end-tag program that also has the function element bit keeps the current node; the
      // others look back from the newest node for the element being closed.
      if (!(in.programTypeMask & programFunctionElement) && structure) {
        const StrStoreEx &name = in.getTagName();
        node = structure->lastNode ? KZNodeClass::findPrecedingElement(structure->lastNode, name, 0) : nullptr;
      }
    } else {
      // The return value is not used: after the check, the length for the current node is still
      // worked out and returned.
      in.checkProgramType(programEndTag, n == 23 ? u"getValueInt(23)" : u"getValueInt(41)");
    }
  }
  if (!node) return -1;
  StrStoreEx content;
  // The two numbers differ only in bit 0x20, which 41 adds to the flags of 23.
  KZNodeClass::getTextContent(node, &content, n == 23 ? 5 : 0x25, nullptr);
  StrStore text(content.c_str());
  // Trimming comes before decoding, so white space written as a character reference at either end
  // is kept and counted. The other order would remove it.
  text.trim();
  engine.decodeCharacterReferencesInPlace(text, 0);
  // The text behind the length is left in this variable for the program to read. Value 41 uses the
  // same variable, so each call replaces the text of the one before.
  in.variables.setString(u"getvalueint23content", text);
  // Counts UTF-16 units, so a character outside the basic plane counts as 2.
  return static_cast<int64_t>(text.view().size());
}

// Whether a node holds content for getValueInt(44): text, an object or img element, or an element holding such.
bool holdsContent(const KZNodeClass &node) {
  // Looks at the children only; the node's own name is not tested. It stops at the first content
  // found, and the recursion goes as deep as the elements are nested.
  for (uint64_t i = 0; i < node.childCount(); ++i) {
    const KZNodeClass *child = node.childAt(i);
    if (!child) continue;
    if (!child->isElement) {
      if (child->hasTextContent(0)) return true;
      continue;
    }
    const std::u16string_view name = child->elementNameView();
    // The names are compared exactly, in lower case.
    if (name == u"object" || name == u"img" || holdsContent(*child)) return true;
  }
  return false;
}

// Answers 1 whenever it cannot tell: in another program type, without a structure, or when no
// matching element is found. A 0 therefore means that an element was examined and held nothing.
int64_t previousElementHasContent(InterpreterW &in) {
  if (!(in.programTypeMask & programEndTag)) {
    in.checkProgramType(programEndTag, u"getValueInt(44)");
    return 1;
  }
  StructureStore *structure = in.engine->structure();
  if (!structure || !structure->lastNode) return 1;
  const KZNodeClass *previous = KZNodeClass::findPrecedingElement(structure->lastNode, in.getTagName(), 0);
  return previous ? truth(holdsContent(*previous)) : 1;
}

int64_t lastChildHoldsText(const ValEngine &engine) {
  const StructureStore *structure = engine.structure();
  const KZNodeClass *node = structure ? structure->currentNode : nullptr;
  // The test for no children must come first, since childCount() - 1 on an unsigned 0 would wrap
  // to a huge index.
  if (!node || node->childCount() == 0) return 0;
  const KZNodeClass *last = node->childAt(node->childCount() - 1);
  return truth(last && last->hasTextContent(0));
}

// A value that the current tag gives, in the program types of mask 0x421 only.
bool currentTagProgram(InterpreterW &in, const char16_t *name) { return in.checkProgramType(0x421, name); }

bool sameAttributes(const KZNodeClass &a, const KZNodeClass &b) {
  const uint64_t count = a.attributeCount();
  if (count != b.attributeCount()) return false;
  // Starts at 1 because entry 0 is not compared as an attribute; findIdenticalSibling reads the
  // element's line from it. With a count of 3, entries 1 and 2 are compared; with 0 or 1 there is
  // nothing to compare and the elements match.
  for (uint64_t i = 1; i < count; ++i) {
    NodeAttribute *mine = a.attributeAt(i);
    bool found = false;
    // Searches all of the other element's attributes, so the order in which they were written does
    // not matter.
    for (uint64_t j = 1; j < count && !found; ++j) {
      NodeAttribute *theirs = b.attributeAt(j);
      found = mine->name() == theirs->name() && mine->valueView() == theirs->valueView();
    }
    if (!found) return false;
  }
  return true;
}

bool identical(const KZNodeClass &a, const KZNodeClass &b) {
  if (a.kind != b.kind) return false;
  // Elements are compared by name and attributes; their children play no part. Nodes that are not
  // elements are compared by their plain text below.
  if (a.isElement) return a.elementNameView() == b.elementNameView() && sameAttributes(a, b);
  StrStore first;
  StrStore second;
  a.getPlainText(first);
  b.getPlainText(second);
  return first.view() == second.view();
}

} // namespace

// Answers a document or engine value by its number, with -1 for an unknown number and for many
// values whose source is absent. Without an engine only the clock, the interpreter's settings and
// fixed answers are available, so this case is split off before the engine is dereferenced.
int64_t getValueInt(InterpreterW &in, int64_t n) {
  if (n < firstValue || n > lastValue) return -1;
  if (!in.engine) {
    // Reads the clock at each call, while with an engine the same numbers come from
    // localTimeOfRun.
    if (n >= 100 && n <= 107) return localTimeValue(sysclock::localNow(), n);
    return withoutEngine(in, n);
  }
  ValEngine &engine = *in.engine;
  const JobClass *job = engine.run.job;
  switch (n) {
  case 1: case 2: case 3: case 4: return messageCount(engine, static_cast<int>(n));
  case 5: return 1;
  case 6: return jobFlag(in, settings::jobFlags, settings::jobUnattended);
  case 7: return jobFlag(in, settings::jobFlags, settings::jobInCommandFile);
  case 8: return documentLines(engine);
  case 9: return structureCounter(engine, 0) + structureCounter(engine, 9);
  case 10: return structureCounter(engine, 4);
  case 11: return resultCounter(engine, 4);
  case 12: return structureCounter(engine, 3);
  case 13: return static_cast<int64_t>(in.runCount);
  case 14: return jobFlag(in, settings::jobFlags, settings::jobMachineReadable);
  case 15: return jobFlag(in, settings::jobFlags, settings::jobTextHandedOver);
  case 16: return jobFlag(in, settings::jobFlags, settings::jobFromWindowedHost);
  case 17: return job ? static_cast<int64_t>(job->document.getCharacterCount(0)) : -1;
  // Compared with 1, so any other answer of jobFlag, such as a negative one, becomes 0.
  case 18: return truth(jobFlag(in, settings::jobFlags, settings::jobBatchWizard) == 1);
  case 19: return engine.run.result ? truth(engine.run.result->resultFlags & 8) : -1;
  case 20: return job ? job->settings.value5004 : -1;
  case 21:
    // The type check comes first; in other programs the answer is -1 and the tag position is not
    // read.
    if (!in.checkProgramType(programAttribute | programAttributeValue, u"getValueInt(21)")) return -1;
    return engine.tagPosition;
  case 22: return engine.docTypeFlags;
  case 23: case 41: return textContentLength(in, n);
  case 24: return truth(engine.documentKind == ValEngine::kindStyleSheet);
  case 25:
    // The wrong program type gives 0 here, and the current token is not touched.
    if (!currentTagProgram(in, u"getValueInt(25)")) return 0;
    return truth(markupRunOf(engine).currentToken->tagByte & 0x40);
  case 26: return truth(engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking));
  case 27: return truth(engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10));
  case 28: return truth(engine.settingsFlag(settings::validatorFlags2, settings::section508Checking));
  case 29:
    return truth(engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) &&
                 engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10));
  case 30: case 31: case 61: case 62: return interpreterSettingsValue(in, n);
  case 32: return resultCounter(engine, 7);
  case 33: return truth(engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority1));
  case 34: return truth(engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority2));
  case 35: return truth(engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority3));
  case 36: return 0;
  case 37: return 0; // no value collection of kind 12 is kept in this build
  case 38: return truth(markup::isLegacyEnabled(engine));
  case 39: return truth(engine.runFlags & ValEngine::runStandardsMode);
  case 40: return truth(engine.settingsFlag(settings::searchEngineFlags, settings::searchEngineMessages));
  case 42: return engine.run.result ? engine.run.result->value6018 : -1;
  case 43: return engine.run.result ? engine.run.result->value6019 : -1;
  case 44: return previousElementHasContent(in);
  case 45:
    return markupRunOf(engine).serverCode.serverPlaceholderCount > 0 ? 1
                                                                     : truth(engine.runFlags & ValEngine::runPhpFound);
  case 46: {
    const int64_t lines = documentLines(engine);
    if (lines < 0) return -1;
    // With 10 lines and a value5014 of 3 the answer is 7; with 12 it would be -2 and is raised to
    // 0, which keeps -1 for "no document".
    const int64_t rest = lines - (job ? job->settings.value5014 : 0);
    return rest < 0 ? 0 : rest;
  }
  // Returns the whole flag word, unlike 39, which tests one bit of it.
  case 50: return engine.runFlags;
  case 52: return job ? job->settings.documentKindByExtension : 0;
  case 60: return truth(engine.settingsFlag(settings::validatorFlags2, settings::enableClf20));
  case 70: return truth(engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20));
  case 71: return truth(engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelA));
  case 72: return truth(engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA));
  case 73: return truth(engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA));
  case 74: return truth(engine.isAccAndWCAG20Enabled());
  case 80: return resultCounter(engine, 11);
  case 81: return resultCounter(engine, 12);
  case 82: return lastChildHoldsText(engine);
  case 83: return resultCounter(engine, 12) - (resultCounter(engine, 14) + resultCounter(engine, 15));
  case 84: return resultCounter(engine, 13);
  case 85: return 0; // the token's position is not given by this build's scanner interface
  case 86: return structureCounter(engine, 0);
  case 87: return structureCounter(engine, 9);
  case 100: case 101: case 102: case 103: case 104: case 105: case 106: case 107:
    return localTimeValue(engine.localTimeOfRun(), n);
  case 120: case 121: case 122: case 123: return 0; // the recorded links are not kept by group in this build
  case 130:
    if (!currentTagProgram(in, u"getValueInt(130)")) return 0;
    return markupRunOf(engine).currentToken->getAriaRole();
  default: break;
  }
  return -1;
}

// Compares the current node's last child with its siblings and returns 1 on the first match from
// the front. Needs an engine, which is not tested here.
int32_t findIdenticalSibling(InterpreterW &in) {
  StructureStore *structure = in.engine->structure();
  KZNodeClass *node = structure ? structure->currentNode : nullptr;
  if (!node || node->childCount() == 0) return 0;
  KZNodeClass *newest = node->childAt(node->childCount() - 1);
  KZNodeClass *parent = newest ? newest->parent : nullptr;
  if (!parent) return 0;
  const KZNodeClass *found = nullptr;
  for (uint64_t i = 0; i < parent->childCount() && !found; ++i) {
    const KZNodeClass *sibling = parent->childAt(i);
    // The newest node is itself among the parent's children and must be left out, or it would
    // match itself.
    if (sibling && sibling != newest && identical(*sibling, *newest)) found = sibling;
  }
  if (!found) return 0;
  // Touched only after a match, so on a 0 result the variable still holds what an earlier call
  // left; programs should read it only after a 1.
  ValueClass *variable = in.variables.findOrAdd(std::u16string_view(u"rp89"));
  if (!variable->isArray()) variable->setType(VarStore::typeArray);
  // Stays 0 when the match is not an element or its entry 0 has no positive line.
  int64_t line = 0;
  if (found->isElement) {
    const NodeAttribute *entry = found->attributeAt(0);
    if (entry && entry->line > 0) line = entry->line;
  }
  variable->setMemberInteger(u"line", 4, line);
  return 1;
}

} // namespace checks
