/*
 * Dispatches the current token of a run to the code that handles its kind. processToken sends text
 * and CDATA to processText; other tokens go through the raw-text, empty-tag and marked-token
 * stages, and what none of them consumes reaches processTag. The stages share the token record and
 * the scanner's raw-text state, and since some of them rewrite the token, its text is trimmed
 * again or dispatched again afterwards. Programs attached to text, attributes and events run on
 * the engine's one interpreter, whose type mask and error state are set up before a run and whose
 * errors are printed as messages.
 */
#include "engine/markup/token_dispatch.h"

#include "base/exception.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/declarations.h"
#include "engine/markup/document_links.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/engine_scanner_host.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"
#include "platform/unicode_norm.h"

namespace markup {

namespace {

// Result counters of the dispatch.
enum : int64_t {
  // Each value is an index into the counters array of the result, so a changed value would add to
  // a different counter.
  counterServerCode = 1,
  counterRawTextLines = 2,
  counterCData = 7,
  counterCDataForeign = 11,
  counterCDataOther = 12,
  counterCDataScriptMarker = 14,
  counterCDataStyleMarker = 15,
};

// The ignore-to-end-tag program of the configuration (program text 3).
constexpr int ignoreToEndTagProgram = 3;

TokenRecord &token(MarkupRun &run) { return *run.currentToken; }

Location tokenLocation(const MarkupRun &run) {
  Location where;
  run.currentToken->text.getLocation(where, 0, StrStoreEx::locationOfRun);
  return where;
}

// Without a result object nothing is counted, so callers need no test of their own.
void addCounter(ValEngine &engine, int64_t index) {
  if (engine.run.result) ++engine.run.result->counters[static_cast<uint64_t>(index)];
}

// Adds an item of kind to the structure (with the token text for the text kinds); nothing without a structure.
void addStructureItem(ValEngine &engine, int32_t kind, const StrStoreEx *text) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  StructureItem item;
  item.kind = kind;
  item.name = text;
  structure->add(item);
}

// Server-side code enters the structure as a text item with a null name: its place is kept, its
// content is not.
void addServerCodeNode(ValEngine &engine) { addStructureItem(engine, StructureItem::text, nullptr); }

// Below 0x80 only letters, ':' and '_' pass. From 0xC0 on every unit passes, while 0x80 to 0xBF is
// refused. A digit therefore fails, and "?1" is noted as a PHP short tag instead of a processing
// instruction.
bool isXmlNameStart(char16_t c) { return c == u':' || c == u'_' || (c < 0x80 ? u16::isAlpha(c) : c >= 0xC0); }

bool beginsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool allWhiteSpace(std::u16string_view text) {
  for (char16_t c : text)
    if (!u16::isHtmlSpace(c)) return false;
  return true;
}

// Whether the element node is named name (ignoring case).
bool named(const KZNodeClass *node, const char16_t *name) {
  // The attribute count is tested before the name is read, so a node without attributes matches no
  // name.
  return node && node->isElement && node->attributeCount() > 0 && equalsNoCase(node->elementNameView(), name);
}

bool hasBodyChild(const KZNodeClass *node) {
  for (uint64_t i = 0; i < node->childCount(); ++i)
    if (named(node->childAt(i), u"body")) return true;
  return false;
}

// Whether text is an omitted-body place: the current node is the root, a top-level html element or a head element,
// without a body child.
bool bodyOmittedHere(const StructureStore &structure) {
  const KZNodeClass *current = structure.currentNode;
  if (!current) return false;
  // The html element counts only directly under the root; a nested one is no place for an implied
  // body. The head counts wherever it stands, so text inside an open head also qualifies.
  const bool place = current == &structure || (named(current, u"html") && current->parent == &structure) ||
                     named(current, u"head");
  return place && !hasBodyChild(current);
}

// The raw-text element's name at the start of text (over the name's length, ignoring case): the index after it, or
// -1 when the name does not match.
int64_t rawTextNameEnd(const MarkupRun &run, std::u16string_view text, size_t from) {
  // from must not exceed the size of text, because the unsigned subtraction below would wrap. In
  // "/ script" with from 2 and a six-letter name the result is 8, the size of the text. Only the
  // name's length is compared, so "scripts" also matches "script", and a caller that needs the
  // whole name tests the unit at the returned index.
  const StrStore &name = run.scanner.rawTextName;
  if (text.size() - from < name.length) return -1;
  return u16::compareNoCaseN(text.data() + from, name.c_str(), name.length) == 0
             ? static_cast<int64_t>(from + name.length)
             : -1;
}

// Inside a script: whether the '<' of this token follows a quotation mark that follows a '(' (reading backwards
// over white space): the token is part of a string that writes markup.
bool inScriptString(const MarkupRun &run) {
  const ScannerState &s = run.scanner;
  if (!s.currentLine) return false;
  // tagTextStart is the index just after the '<'. In write("<script the token text starts at 8, so
  // k begins at 6, the quotation mark, and the next step back finds the '(' at 5: the result is
  // true. Only the current line is read, so a parenthesis on an earlier line is not found and the
  // result is false.
  int64_t k = s.tagTextStart - 2; // the character before the '<'
  while (k >= 0 && u16::isHtmlSpace(s.currentLine[k])) --k;
  if (k < 0 || (s.currentLine[k] != u'"' && s.currentLine[k] != u'\'')) return false;
  --k;
  while (k >= 0 && u16::isHtmlSpace(s.currentLine[k])) --k;
  return k >= 0 && s.currentLine[k] == u'(';
}

void runIgnoreToEndTagProgram(const ScannerState &scanner, ValEngine &engine) {
  InterpreterW &interpreter = *engine.interpreter;
  // The element's name is set as a variable before the run, so that the program can read which
  // element is being skipped.
  interpreter.variables.setString(u"tagname", scanner.rawTextName);
  const KZProgramStore *program =
      engine.configuration ? engine.configuration->getProgramText(ignoreToEndTagProgram) : nullptr;
  if (!interpreter.runTokenizedProgram(program, programIgnoreToEnd) || !interpreter.errorInfo.hasError()) return;
  interpreter.errorInfo.getText(engine.interpreterErrorText);
  engine.printError(markupids::msgIgnoreToEndTagProgramError, engine.interpreterErrorText.c_str());
}

void countCData(MarkupRun &run, ValEngine &engine) {
  const ScannerState &s = run.scanner;
  addCounter(engine, counterCData);
  // CDATA inside a listed ancestor is counted apart and leaves both first-location fields
  // untouched, so those describe other sections only.
  const StructureStore *structure = engine.structure();
  if (structure && structure->isInListedAncestor()) {
    addCounter(engine, counterCDataForeign);
    return;
  }
  // A negative line means that no location has been noted yet, so the first section wins and later
  // ones leave it alone.
  if (run.firstCDataLocation.line < 0) run.firstCDataLocation = s.cdataStart;
  addCounter(engine, counterCDataOther);
  if (s.cdataAfterScriptComment)
    addCounter(engine, counterCDataScriptMarker);
  else if (s.cdataAfterStyleComment)
    addCounter(engine, counterCDataStyleMarker);
  else if (run.firstUnmarkedCDataLocation.line < 0)
    run.firstUnmarkedCDataLocation = s.cdataStart;
}

// Text before the body is open: an omitted body start tag or text where none may stand.
[[gnu::noinline]] void checkTextPlacement(MarkupRun &run, ValEngine &engine) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  const Location where = tokenLocation(run);
  // The two messages exclude each other: where a body can be implied in an HTML5 document, the
  // start tag is implied after the report and the text is not also called misplaced.
  if (bodyOmittedHere(*structure) && engine.html5Document) {
    const MessageEntry &entry = markupMessage(MarkupMessage::omittedBody);
    StrStore text(entry.text);
    appendExtendedInfo(engine, text, markupSentence(MarkupSentence::omittedBodyAdvice));
    // The report keeps the address of this string and is given the characters of text, so both
    // must live until reportMessage has returned.
    const StrStore category(markupSentence(MarkupSentence::omittedStartTagsCategory));
    MessageReport report(entry.type, text.c_str(), entry.id, &where);
    report.categoryName = &category;
    reportMessage(engine, report);
    implyStartTag(run, engine, u"body", &token(run).text, ImpliedStartCause::text);
  } else if (!(engine.docTypeFlags & 0x400) && structure->currentNode == structure) {
    const MessageEntry &entry = markupMessage(MarkupMessage::textNotValidHere);
    reportMessage(engine, MessageReport(entry.type, entry.text, engine.engineMessageId(entry.id), &where));
  }
}

// A quick filter ahead of the costly normalization: text made only of units 1 to 127 is already in
// form C. Empty text and a zero unit are passed on to the full check.
bool needsNfcCheck(std::u16string_view text) {
  if (text.empty()) return true;
  for (char16_t c : text)
    if (c == 0 || c > 127) return true;
  return false;
}

// The text of the current token is not in normalization form C: reported with the advice.
[[gnu::noinline]] void checkTextNormalized(MarkupRun &run, ValEngine &engine, std::u16string_view text) {
  std::u16string normalized;
  // A failed normalization ends the check silently, as does text that equals its normalized form;
  // only a real difference is reported.
  if (!unicode::normalize(text, unicode::NormForm::nfc, normalized) || normalized == text) return;
  const MessageEntry &entry = markupMessage(MarkupMessage::notNfc);
  StrStore message(entry.text);
  StrStore visit;
  appendMarkupText(MarkupSentence::normalizationAdvice, {markupids::nfcArticle}, visit);
  appendExtendedInfo(engine, message, visit.view());
  const Location where = tokenLocation(run);
  reportMessage(engine, MessageReport(entry.type, message.c_str(), entry.id, &where));
}

[[gnu::noinline, gnu::cold]] void reportEmptyTag(const ScannerState &scanner, ValEngine &engine) {
  engine.printErrorArgs(markupids::msgEmptyTag, &scanner.tagStartLocation, static_cast<const char16_t *>(nullptr),
                        nullptr);
}

[[gnu::noinline, gnu::cold]] void reportSpaceAfterLessThan(MarkupRun &run, ValEngine &engine, size_t spaces) {
  // The location is a copy, so cutting its length to the count of spaces marks just the gap after
  // the '<' and leaves the token's own location as it was.
  Location where = tokenLocation(run);
  where.length = static_cast<int64_t>(spaces);
  engine.printErrorArgs(markupids::msgSpaceAfterLessThan, &where, static_cast<const char16_t *>(nullptr), nullptr);
}

[[gnu::noinline, gnu::cold]] void reportSpacesBeforeGreaterThan(MarkupRun &run, ValEngine &engine) {
  if (engine.settingsFlag(settings::validatorFlags, settings::allowSpacesAroundTags)) return;
  printMessage2(run, engine, markupids::msgSpacesBeforeGreaterThan, tokenLocation(run));
}

[[gnu::noinline, gnu::cold]] void reportTextAfterHtmlEnd(MarkupRun &run, ValEngine &engine) {
  const Location where = tokenLocation(run);
  engine.printErrorArgs(markupids::msgTextAfterHtmlEnd, &where, static_cast<const char16_t *>(nullptr), nullptr);
}

} // namespace

// Only leading white space is removed, so the result is a suffix of text, and the difference in
// size is the number of spaces skipped. It is a view into the same storage and must be taken again
// once the token text is rewritten.
std::u16string_view trimmedText(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && u16::isHtmlSpace(text[i])) ++i;
  return text.substr(i);
}

// The table is indexed by the numeric value of EventKind, so its order must follow that
// enumeration: kind 4 gives programAttribute, kinds 7 and 8 both give programComment. A value
// outside 1 to 9 gives 0, which fireEvent takes as leaving the interpreter's mask unchanged.
uint32_t eventProgramMask(EventKind eventKind) {
  constexpr uint32_t masks[] = {0,     programStartValidation, programStartTag, programEndTag, programAttribute,
                                programAttributeValue, programEndValidation, programComment, programComment,
                                programStartTag};
  const auto index = static_cast<int32_t>(eventKind);
  return index >= 1 && index <= 9 ? masks[index] : 0;
}

namespace {

// The units that begin the tokens other than tags: declarations and comments, server-side code, processing
// instructions.
constexpr uint64_t markedTokenUnits = (1ull << u'!') | (1ull << u'#') | (1ull << u'%') | (1ull << u'?');

// The range test must come first, since shifting a 64-bit value by 64 or more is undefined. '?' is
// 63, the highest unit that the mask can hold.
bool beginsMarkedToken(char16_t first) { return first < 64 && ((markedTokenUnits >> first) & 1) != 0; }

// A token that begins with one of the marks: 0 handled, 1 rewritten (to be dispatched again), -1 a tag after all.
[[gnu::noinline]] int32_t processMarkedToken(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  switch (trimmed.front()) {
  case u'!': return processMarkupDeclaration(run, engine, trimmed) != 0 ? 1 : 0;
  // Only a doubled '#' is server-side code; a single one is returned as a tag.
  case u'#':
    if (trimmed.size() > 1 && trimmed[1] == u'#') {
      addServerCodeNode(engine);
      return 0;
    }
    return -1;
  case u'%':
    if (engine.settingsFlag(settings::validatorFlags, settings::ignoreTextInPercents)) {
      addCounter(engine, counterServerCode);
      addServerCodeNode(engine);
      return 0;
    }
    return -1;
  // The order of the tests matters. "?xml " needs its space, so "?xml-stylesheet" goes on to the
  // name test and becomes a processing instruction. "?php" must be recognized before that test,
  // because 'p' also starts a name. "? echo" passes neither and is noted as a short tag.
  case u'?':
    if (beginsWith(trimmed, u"?xml ")) {
      processXmlDeclaration(run, engine, trimmed);
      return 0;
    }
    if (beginsWith(trimmed, u"?=")) {
      notePhpShortTag(run, engine, true);
    } else if (!beginsWith(trimmed, u"?php")) {
      if (trimmed.size() > 1 && isXmlNameStart(trimmed[1])) {
        processXmlPi(run, engine, trimmed);
        return 0;
      }
      notePhpShortTag(run, engine, false);
    }
    // The text after the question mark is passed on. For "?=" it begins with '=', which
    // notePhpStart turns away, so that form adds its server-code node without marking the start of
    // PHP.
    notePhpStart(run, engine, trimmed.substr(1));
    addServerCodeNode(engine);
    return 0;
  default: return -1;
  }
}

// Copies the errors of the result to the engine and gives the -1 with which processToken reports
// failure.
[[gnu::noinline, gnu::cold]] int32_t takeResultErrors(ValEngine &engine) {
  engine.errors = engine.run.result->errors;
  return -1;
}

} // namespace

// Returns 0 when the token is done, 1 when the run is to stop after it and -1 when the result
// holds an error. The loop repeats only for a token that was rewritten; the kind is then copied
// anew, because the rewriting may have changed it and processText chooses by the copy.
int32_t processToken(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  for (;;) {
    run.tokenKindCopy = t.kind;
    if (engine.run.result && engine.run.result->errors.hasError()) return takeResultErrors(engine);
    if (t.kind == TokenRecord::kindText || t.kind == TokenRecord::kindCData) {
      processText(run, engine);
      return 0;
    }
    if (!run.serverCode.keepServerCode) collapseServerCode(run, engine);
    std::u16string_view trimmed = trimmedText(t.text.view());
    if (run.scanner.rawTextMode & ScannerState::rawTextOn) {
      if (processRawTextToken(run, engine, trimmed)) return 0;
      trimmed = trimmedText(t.text.view()); // an ignore comment may have been rewritten into its end tag
    }
    // From here on trimmed is not empty, which the calls of front() here, in processMarkedToken
    // and in processTag rely on.
    if (checkEmptyTag(run, engine, trimmed)) return 0;
    if (beginsMarkedToken(trimmed.front())) {
      const int32_t handled = processMarkedToken(run, engine, trimmed);
      if (handled > 0) continue; // rewritten: dispatch again
      if (handled == 0) return 0;
    }
    bool stop = false;
    processTag(run, engine, trimmed, &stop);
    return stop ? 1 : 0;
  }
}

// The start is handed on once per run at most, as long as the scanner host sets runPhpFound.
// Nothing, white space or "php" in any case may follow the question mark.
void notePhpStart(MarkupRun &run, ValEngine &engine, std::u16string_view afterQuestionMark) {
  if (engine.runFlags & ValEngine::runPhpFound) return;
  if (!afterQuestionMark.empty() && !u16::isHtmlSpace(afterQuestionMark.front()) &&
      !beginsNoCase(afterQuestionMark, u"php"))
    return;
  EngineScannerHost(run, engine).phpStarted();
}

// Returns true when the token is content of the raw-text element and is finished here, and false
// when it is the end tag that closes the element. In that case raw-text mode is already off and
// processToken goes on to handle the token as a tag.
bool processRawTextToken(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  rewriteIgnoreComment(run);
  ScannerState &s = run.scanner;
  TokenRecord &t = token(run);
  // The view passed in may be out of date after the rewriting above, so it is taken again from the
  // token.
  trimmed = trimmedText(t.text.view());
  if (trimmed.empty() || trimmed.front() != u'/') {
    const int64_t nameEnd = rawTextNameEnd(run, trimmed, 0);
    // A script start tag written inside a string, as in write("<script>"), must not raise the
    // depth or enter the structure, or the real end tag would be taken for a nested one.
    if (nameEnd >= 0 && s.rawTextName.equalsTextNoCase(u"script") && inScriptString(run)) return true;
    addStructureItem(engine, StructureItem::processingInstruction, &t.text);
    if (nameEnd >= 0) {
      if (s.rawTextMode & ScannerState::rawTextCountNested) ++s.rawTextDepth;
      if (static_cast<size_t>(nameEnd) == trimmed.size() || u16::isHtmlSpace(trimmed[static_cast<size_t>(nameEnd)]))
        runIgnoreToEndTagProgram(run.scanner, engine);
    }
    return true;
  }
  size_t from = 1;
  while (from < trimmed.size() && u16::isHtmlSpace(trimmed[from])) ++from;
  const int64_t nameEnd = rawTextNameEnd(run, trimmed, from);
  if (nameEnd < 0) return true;
  // A longer name such as "/scripts" only begins like the element's name and remains content.
  if (static_cast<size_t>(nameEnd) < trimmed.size() && !u16::isHtmlSpace(trimmed[static_cast<size_t>(nameEnd)]))
    return true;
  // With a depth of 2 the first end tag leaves 1 and the content goes on; the second leaves 0 and
  // closes the element. A depth of 0 closes it at once.
  if ((s.rawTextMode & ScannerState::rawTextCountNested) && s.rawTextDepth > 0) {
    if (--s.rawTextDepth > 0) return true;
  }
  s.endRawText();
  if (engine.run.result && s.rawTextStartLine >= 0)
    engine.run.result->counters[counterRawTextLines] +=
        static_cast<int32_t>(s.lineLocation.line - s.rawTextStartLine);
  return false;
}

// Returns true only for a token without content, which ends its handling. Spaces after the '<' are
// reported, but the token is still processed: " p" has length 2, its trimmed text 1, so one space
// is reported.
bool checkEmptyTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  TokenRecord &t = token(run);
  if (trimmed.empty()) {
    reportEmptyTag(run.scanner, engine);
    return true;
  }
  const size_t spaces = t.text.length - trimmed.size();
  if (spaces > 0) reportSpaceAfterLessThan(run, engine, spaces);
  return false;
}

void processTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed, bool *stop) {
  const std::u16string_view text = token(run).text.view();
  if (!text.empty() && u16::isHtmlSpace(text.back())) reportSpacesBeforeGreaterThan(run, engine);
  if (trimmed.front() != u'/') {
    // The link texts are collected between begin and end, so the tag's validation and the
    // program's links must both stay inside this pair.
    engine.tagLinkTexts.begin();
    validateStartTag(run, engine, trimmed);
    addLinkCheckProgramLinks(run, engine);
    engine.tagLinkTexts.end();
    return;
  }
  validateEndTag(run, engine, trimmed);
  const std::u16string_view name = trimmedText(trimmed.substr(1));
  // Setting bit 0x20 folds the first letter to lower case as a quick test before the full
  // comparison. The fifth unit must not be alphanumeric, so "/html" and "/html " match and
  // "/html5" does not.
  if (name.size() >= 4 && (name[0] | 0x20) == u'h' && beginsNoCase(name, u"html") &&
      (name.size() == 4 || !u16::isAlnum(name[4]))) {
    run.tree.htmlEndSeen = 1;
    // stop is only ever set to true here, so the caller must start it as false.
    if (engine.settingsFlag(settings::validatorFlags2, settings::stopAfterHtmlEndTag)) *stop = true;
  }
}

void processText(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  const bool rawText = (run.scanner.rawTextMode & ScannerState::rawTextOn) != 0;
  const bool blank = allWhiteSpace(t.text.view());
  if (!blank && !rawText) {
    // The placement is checked before the item is added below, so that an implied body start is
    // handled ahead of the text that needs it.
    if (!run.tree.bodyOpen) checkTextPlacement(run, engine);
    checkTextNode(run, engine);
  }
  switch (run.tokenKindCopy) {
  case TokenRecord::kindText:
    addStructureItem(engine, StructureItem::text, &t.text);
    // White space after the html end tag is accepted without a message.
    if (run.tree.htmlEndSeen && !blank && !engine.settingsFlag(settings::validatorFlags2, settings::stopAfterHtmlEndTag))
      reportTextAfterHtmlEnd(run, engine);
    break;
  case TokenRecord::kindCData:
    if ((run.scanner.rawTextMode & 0x3) != 0x3) countCData(run, engine);
    addStructureItem(engine, StructureItem::otherText, &t.text);
    break;
  default:
    // processToken sends only the two kinds above, so another kind here is an internal error.
    throw Exception(markupids::internalTextTokenError);
  }
  // Raw text, such as the content of a script, is kept out of the spelling check.
  if (!rawText) collectSpellingText(run, engine, t.text);
}

void checkTextNode(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  const std::u16string_view text = t.text.view();
  if (engine.settingsFlag(settings::validatorFlags2, settings::checkUnicodeNfc) && needsNfcCheck(text))
    checkTextNormalized(run, engine, text);
  InterpreterW &interpreter = *engine.interpreter;
  interpreter.programTypeMask = programText; // the text events run with the text program's mask
  if (run.textProgram) {
    if (interpreter.runTokenizedProgram(run.textProgram, programText) && interpreter.errorInfo.hasError()) {
      interpreter.errorInfo.getText(engine.interpreterErrorText);
      engine.printError(markupids::msgTextProgramError, engine.interpreterErrorText.c_str());
    }
  }
  // CDATA fires both events, the text event first and then its own; plain text stops after the
  // first.
  fireMarkupEvent(run.events, engine, MarkupEvent::textHtml, 3);
  if (run.tokenKindCopy != TokenRecord::kindCData) return;
  fireMarkupEvent(run.events, engine, MarkupEvent::cdataHtml, 3);
}

void collectSpellingText(MarkupRun &run, ValEngine &engine, const StrStore &text) {
  if (!run.spelling.bufferedSpelling) {
    // A text without a word (white space alone) returns at spelling's first test.
    spellCheckText(run, engine, text.view(), SpellText::plain);
    return;
  }
  // In buffered mode the text is gathered for a later check, and text within an ignored range is
  // dropped here.
  if (run.spelling.ignoreSpellingDepth == 0) engine.wordStatistics.pendingText.appendStore(text);
}

// The previous kind is saved and restored by the destructor, also when an exception leaves the
// scope, so scopes may be nested.
EventKindScope::EventKindScope(ValEngine &engine, EventKind kind) : engine_(engine), saved_(engine.eventKind) {
  engine.eventKind = kind;
}

EventKindScope::~EventKindScope() { engine_.eventKind = saved_; }

// A negative index means that the event has no program; the result tells whether one was run.
bool fireMarkupEvent(const MarkupEventTable &events, ValEngine &engine, MarkupEvent event, uint32_t flags) {
  const int64_t index = events[event];
  if (index < 0) return false;
  fireEvent(engine, markupEventName(event), index, flags);
  return true;
}

void fireEvent(ValEngine &engine, const char16_t *name, int64_t index, uint32_t flags) {
  InterpreterW &interpreter = *engine.interpreter;
  // Errors of an earlier run are cleared first, so that the test after the call sees only those of
  // this one.
  interpreter.errorInfo.clear();
  if (flags & InterpreterW::eventKindMask) {
    flags |= InterpreterW::keepState;
    if (const uint32_t mask = eventProgramMask(engine.eventKind)) interpreter.programTypeMask = mask;
  }
  // The function needs a place for its result, but the value is discarded.
  VarStore result;
  interpreter.runFunction(result, name, index, flags);
  if (!interpreter.errorInfo.hasError()) return;
  interpreter.errorInfo.getText(engine.interpreterErrorText);
  engine.printError(markupids::msgEventProgramError, name, engine.interpreterErrorText.c_str());
}

void AttributeHookRunner::run(ValEngine &engine, const rewording::RewordingHook &hook, int64_t index) {
  // The attribute scope is made before the kind and therefore released after it. Without a kind of
  // its own the hook runs under the engine's present event kind.
  const CurrentAttributeScope current(run_, engine, name_, partIndex_);
  std::optional<EventKindScope> kind;
  if (kind_) kind.emplace(engine, *kind_);
  fireEvent(engine, hook.program, index, 5);
}

} // namespace markup
