/*
 * Turns what the scanner finds into engine messages and answers the scanner's questions from the
 * engine's state. Each lexical message goes through report, which picks one of several engine
 * reporting routes by message kind. The questions read the element tree, the configuration tables
 * and the run's flags, and two of them also change state: a stray '>' is counted and the first PHP
 * block starts the external checkers. The functions in namespace markup build the scanner's
 * options word, the stray '>' text and the warnings that carry an info note.
 */
#include "engine/markup/engine_scanner_host.h"

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/scanner_messages.h"
#include "engine/markup/scanner_state.h"
#include "platform/text.h"

namespace {

using M = ScannerMessage;

// Goes only into the display-limit note of the message text here; the running count is kept under
// the counter name below.
constexpr int32_t strayGreaterThanLimit = 5;
constexpr std::u16string_view strayGreaterThanCounter = u"GREATERBEFORELESS_msgcount";

// False when the run has no job.
bool nestedRun(const ValEngine &engine) { return engine.run.job && engine.run.job->nestedDocument; }

// The warnings of the second builder that the markup checker gives, with the info note shown before each.
struct SecondWarning {
  int32_t number;
  int32_t infoNote;
  const char16_t *text;
};
// printMessage2 searches this table by number, so a warning that needs an info note before it is
// added as a row here.
constexpr SecondWarning secondWarnings[] = {
    {markupids::msgSpacesBeforeGreaterThan, markupids::infoSpacesAroundTags,
     u"Spaces found before the character '>'. Text should immediately end with the character '>'. Note that these "
     u"spaces are valid according to the official specification but not as Brindle is currently configured (see "
     u"comment)."},
    {markupids::msgCommentGreaterThan, markupids::infoCommentCharacters,
     u"Found the character '>' in a '<!--' comment. Comments beginning with '<!--' must end with '-->', not '>'. If "
     u"'>' indicates the end of the comment, this is an error, otherwise it is not, but it may be dangerous with "
     u"some browsers to use the character '>' in a strict comment."},
    {markupids::msgCommentLessThan, markupids::infoCommentCharacters,
     u"Found the character '<' in a '<!--' comment. If '<' indicates the start of another tag, this is an error, "
     u"otherwise it is not, but it may be dangerous with some browsers to use the character '<' in a strict "
     u"comment."},
};

bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }

// Whether the configuration has an entry of table named by the units from..to (inclusive; ignoring case).
bool hasEntry(const ValEngine &engine, int table, const char16_t *from, const char16_t *to) {
  // Without a configuration no name is known, so the attribute, value and tag questions that rely
  // on this all answer false.
  if (!engine.configuration) return false;
  // The last unit is included, so from..to holds at least one unit; callers with a possibly empty
  // name must test for that first.
  const StrStore name(from, to, StrStore::none);
  return engine.configuration->findFirstByName(table, name) >= 0;
}

// Looking back from index from over white space for a closing quote: the index just after the '=' that precedes
// the quoted value, or -1.
int64_t assignmentBefore(const char16_t *line, int64_t from) {
  // Example: in a = "x" with from 7, k lands on the closing quote at 6, open on 4 and equals on 2,
  // so the result is 3. With from 0, k starts at -1 and the result is -1.
  int64_t k = from - 1;
  while (k >= 0 && u16::isHtmlSpace(line[k])) --k;
  if (k < 0 || !isQuote(line[k])) return -1;
  const char16_t quote = line[k];
  // Only the same kind of quote ends the search, so in 'x"y' the inner double quote is passed
  // over.
  int64_t open = k - 1;
  while (open >= 0 && line[open] != quote) --open;
  if (open < 0) return -1;
  int64_t equals = open - 1;
  while (equals >= 0 && u16::isHtmlSpace(line[equals])) --equals;
  return equals >= 0 && line[equals] == u'=' ? equals + 1 : -1;
}

} // namespace

// The location is handed on by address in every branch, and the message number comes from the
// scanner's message table unless a branch says otherwise.
void EngineScannerHost::report(ScannerMessage message, const Location &where) {
  const ScannerMessageInfo &info = scannerMessageInfo(message);
  switch (message) {
  case M::strayGreaterThan: {
    // args.text1 points into this buffer, so it has to live until printMessage returns.
    StrStore text;
    markup::strayGreaterThanMessage(text, run_.strayGreaterThanFlag);
    ValArgs args;
    args.number = info.number;
    args.location = &where;
    args.text1 = text.c_str();
    engine_.printMessage(args);
    return;
  }
  case M::commentGreaterThan:
  case M::commentLessThan: markup::printMessage2(run_, engine_, info.number, where); return;
  // With no structure store there is no ancestor to test, and the message is given.
  case M::quoteSpansLines: {
    // Not reported inside math or svg content.
    if (const StructureStore *structure = engine_.structure(); structure && structure->isInListedAncestor()) return;
    ValArgs args;
    args.number = info.number;
    args.location = &where;
    engine_.printMessage(args);
    return;
  }
  case M::threeOrMoreQuotes:
  case M::twoQuotesAtLineEnd:
  case M::twoQuotesBeforeSpace:
  case M::twoQuotesBeforeGreaterThan: {
    // The same text is used twice: for an error with -1 in place of a message number, and for the
    // engine's parsing-problem message.
    const StrStore text(info.text);
    reportMessage(engine_, MessageReport(MsgRecord::typeError, text.c_str(), -1, &where));
    engine_.addParsingProblemMessage(text, &where);
    return;
  }
  case M::endInPhpBlock:
    // In a nested document both the type and the text come from the markup message table and the
    // id from the engine; otherwise the scanner's own text and number are used.
    if (nestedRun(engine_))
      reportMessage(engine_, MessageReport(markupMessage(MarkupMessage::endInNestedPhpBlock).type,
                                           markupMessage(MarkupMessage::endInNestedPhpBlock).text,
                                           engine_.engineMessageId(markupids::idEndInNestedPhpBlock), &where));
    else
      reportMessage(engine_, MessageReport(MsgRecord::typeMessage, info.text, info.number, &where));
    return;
  // Only the number and the place are passed, with null for the text arguments.
  default:
    engine_.printErrorArgs(info.number, &where, static_cast<const char16_t *>(nullptr), nullptr);
    return;
  }
}

// Character references in text are checked by the reference checker of the markup checker, which is not built
// yet: every '&' is left as text and scanning goes on after it.
int64_t EngineScannerHost::validateCharacterReference(const ScannerState &state, int64_t ampersand) {
  // The index that comes back is the checker's own and goes to the scanner unchanged.
  return markup::validateCharacterReference(run_, engine_, state, ampersand);
}

int64_t EngineScannerHost::countStrayGreaterThan() {
  const int32_t flag = run_.strayGreaterThanFlag;
  // A program flag above 0 that is switched off gives 0 and leaves the counter untouched. With no
  // flag number, or no settings to ask, the '>' is counted.
  if (flag > 0 && engine_.settings && !engine_.settings->validator.getProgramFlag(static_cast<uint32_t>(flag)))
    return 0;
  return markup::incrementCounter(engine_, strayGreaterThanCounter);
}

bool EngineScannerHost::isHtml5Document() { return engine_.html5Document != 0; }

bool EngineScannerHost::isXmlDocument() { return engine_.isXMLTypeDoc(); }

uint32_t EngineScannerHost::elementContext() {
  const StructureStore *structure = engine_.structure();
  if (!structure) return 0;
  uint32_t context = 0;
  // Walks from the current node up to, but not including, the structure itself. The bits add up,
  // so a style element inside a script element gives both.
  for (const KZNodeClass *node = structure->currentNode; node && node != structure; node = node->parent) {
    if (!node->isElement) continue;
    const std::u16string_view name = node->elementNameView();
    if (markup::equalsNoCase(name, u"script")) context |= insideScript;
    if (markup::equalsNoCase(name, u"style")) context |= insideStyle;
  }
  return context;
}

void EngineScannerHost::phpStarted() {
  // The run flag is set before the checkers start, so later PHP blocks of the run return here and
  // do not start them again.
  if (engine_.runFlags & ValEngine::runPhpFound) return;
  engine_.runFlags |= ValEngine::runPhpFound;
  ExternalCheckers &external = *documentCheckers().external;
  external.startTidyCheck(engine_);
  external.startPhpCheck(engine_);
}

bool EngineScannerHost::looksLikeAttributeAssignment(const char16_t *line, int64_t length, int64_t from,
                                                     int64_t *position) {
  // Set first so that every false return leaves -1. A true result can leave -1 too, when no quoted
  // value with an '=' stands before from.
  if (position) *position = -1;
  int64_t i = from;
  while (i < length && u16::isHtmlSpace(line[i])) ++i;
  if (i >= length || !u16::isAlpha(line[i])) return false;
  const int64_t nameStart = i;
  while (i < length && (u16::isAlpha(line[i]) || line[i] == u':')) ++i;
  const int64_t nameEnd = i;
  // The '=' must follow the name directly; white space between them makes the answer false.
  if (i >= length || line[i] != u'=') return false;
  ++i;
  bool valueFits = false;
  if (i < length && isQuote(line[i])) {
    // An opening quote is enough; its closing quote is not looked for.
    valueFits = true;
  } else if (i < length && u16::isAsciiDigit(line[i])) {
    while (i < length && u16::isAsciiDigit(line[i])) ++i;
    if (i < length && line[i] == u'%') ++i;
    // A number must end at the line's end, white space or '>': 50%> fits, while 50px does not
    // because 'p' follows the digits.
    valueFits = i >= length || u16::isHtmlSpace(line[i]) || line[i] == u'>';
  } else if (i < length && u16::isAlpha(line[i])) {
    const int64_t wordStart = i;
    while (i < length && u16::isAlpha(line[i])) ++i;
    // An unquoted word counts only when the configuration lists it as a value; the character after
    // the word is not tested.
    valueFits = hasEntry(engine_, CfgStore::tableValues, line + wordStart, line + i - 1);
  }
  // The range ends at nameEnd - 1 because hasEntry includes its last unit; the name has at least
  // one letter by now.
  if (!valueFits || !hasEntry(engine_, CfgStore::tableAttributes, line + nameStart, line + nameEnd - 1)) return false;
  if (position) *position = assignmentBefore(line, from);
  return true;
}

bool EngineScannerHost::isConfiguredTag(std::u16string_view name) {
  // The empty test comes first because size() - 1 would wrap around for an empty name.
  return !name.empty() && hasEntry(engine_, CfgStore::tableTags, name.data(), name.data() + name.size() - 1);
}

namespace markup {

uint32_t scannerOptions(const MarkupServerCode &serverCode, const ValEngine &engine) {
  struct Option {
    int32_t group;
    uint32_t mask;
    uint32_t bit;
  };
  // Each row ties one settings flag to one scanner bit; the bits that come from the engine or the
  // server code are added after the loop.
  constexpr Option scannerSettings[] = {
      {settings::validatorFlags, settings::allowMultiLineQuotes, ScannerState::allowMultiLineQuotes},
      {settings::validatorFlags, settings::ignoreTextInPercents, ScannerState::ignoreTextInPercents},
      {settings::outputFlags, settings::showCommentWarnings, ScannerState::showCommentWarnings},
      {settings::entityFlags, settings::allowDoubleQuote, ScannerState::allowDoubleQuote},
      {settings::entityFlags, settings::validateEntities, ScannerState::validateEntities},
      {settings::validatorFlags2, settings::tryToRecoverFromMissingQuotes, ScannerState::recoverMissingQuotes},
  };
  uint32_t options = 0;
  for (const Option &option : scannerSettings)
    if (engine.settingsFlag(option.group, option.mask)) options |= option.bit;
  if (engine.runFlags & ValEngine::runMivaMacros) options |= ScannerState::mivaMode;
  if (serverCode.keepServerCode) options |= ScannerState::keepServerCode;
  // This bit tells only that the document kind qualifies; the showCommentWarnings setting has its
  // own bit, and either can be set without the other.
  if (engine.documentKind == ValEngine::kindMarkup || engine.documentKind == ValEngine::kindStyleSheet)
    options |= ScannerState::commentWarningKind;
  return options;
}

void strayGreaterThanMessage(StrStore &out, int32_t flagNumber) {
  out.clear();
  // Flag number 12 gives "[12] " in front; 0 or below gives no prefix.
  if (flagNumber > 0) out.appendChar(u'[').appendInt(flagNumber).appendText(u"] ");
  out.appendText(strayGreaterThanText());
  appendMessageLimitNote(out, strayGreaterThanLimit);
}

void printMessage2(MarkupRun &run, ValEngine &engine, int32_t number, const Location &where) {
  // A links-only run gets neither the warning nor its info note.
  if (engine.documentKind == ValEngine::kindLinksOnly) return;
  for (const SecondWarning &warning : secondWarnings) {
    if (warning.number != number) continue;
    // The note has to go out before the warning, since it is shown in front of it.
    reportNote(engine, warning.infoNote);
    MessageReport report(MsgRecord::typeWarning, warning.text, number, &where);
    report.number = number;
    reportMessage(engine, report);
    return;
  }
  // Reached only when no table row has the number.
  printStyleWarning(run, engine, {0, number, &where, {}, {}, 0, 0});
}

} // namespace markup
