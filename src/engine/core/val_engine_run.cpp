// The validation run: the start of a run, the dispatch on the document kind, the markup pass, the style sheet and
// JavaScript passes, the nested documents and the finish step.
#include <algorithm>
#include <exception>
#include <string_view>

#include "base/document_sniff.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/string_array.h"
#include "engine/api/engine_globals.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/document_checkers.h"
#include "engine/core/event_kinds.h"
#include "engine/core/json_checker.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_store.h"
#include "engine/core/nested_document.h"
#include "engine/core/robots_txt_checker.h"
#include "engine/core/run_messages.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

// The first line of a message export of the engine, and the header line of its CSV form.
constexpr std::u16string_view exportMarker = u"Zazuveriv message export for \"";
constexpr std::u16string_view exportCsvHeader = u"linenum,charnum,charlength,type,group,category,msgid,msgtext";

// The sentence of an internal error that asks the user to report it.
constexpr const char16_t *reportSentence =
    u" Please report this internal error to Tarnwick Works support, with the document that caused it if possible.";

bool isSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u'\f'; }

std::u16string_view lineView(FileStore &lines, uint64_t index) {
  const char16_t *text = lines.getLineText(index);
  return text ? std::u16string_view(text) : std::u16string_view();
}

// A line's units as stored, without measuring its terminated text (a long line costs a scan to its end): read through
// the store all the same, so that the store's read state follows the line. The stored units go on past a 0 unit, where
// the terminated text ends; a caller that reads past the start of a line cuts it there (findInText).
std::u16string_view storedLine(FileStore &lines, uint64_t index) {
  if (!lines.getLineText(index)) return std::u16string_view();
  return lines.lines[index]->view();
}

// The place of closer in a stored line as its terminated text shows it: when a 0 unit comes before closer (or there
// is no closer), line is cut at that unit and the answer is npos.
size_t findInText(std::u16string_view &line, std::u16string_view closer) {
  const size_t end = line.find(closer);
  const size_t zero = line.substr(0, end).find(u'\0');
  if (zero == std::u16string_view::npos) return end;
  line = line.substr(0, zero);
  return std::u16string_view::npos;
}

std::u16string_view skipSpace(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  return text.substr(i);
}

bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t a = text[i], b = prefix[i];
    if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a + 32);
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b + 32);
    if (a != b) return false;
  }
  return true;
}

// The declaration that starts at column start of line first, up to closer: lines joined with one space and runs of
// white space collapsed. *lineAfter receives the index of the line after the one holding the closer.
StrStore readDeclarationAt(FileStore &lines, uint64_t first, size_t start, std::u16string_view closer,
                           uint64_t *lineAfter) {
  StrStore text;
  const uint64_t count = lines.lines.inarray;
  bool lastSpace = false;
  for (uint64_t j = first; j < count; ++j) {
    std::u16string_view line = storedLine(lines, j);
    if (j == first) {
      // A 0 unit before start ends the line's text before it.
      const std::u16string_view before = line.substr(0, std::min(start, line.size()));
      line = before.find(u'\0') == std::u16string_view::npos ? skipSpace(line.substr(before.size()))
                                                             : std::u16string_view();
    }
    const size_t end = findInText(line, closer);
    if (j > first && !lastSpace) {
      text.appendChar(u' ');
      lastSpace = true;
    }
    const std::u16string_view part = end == std::u16string_view::npos ? line : line.substr(0, end + closer.size());
    for (char16_t unit : part) {
      if (isSpace(unit)) {
        if (!lastSpace) text.appendChar(u' ');
        lastSpace = true;
      } else {
        text.appendChar(unit);
        lastSpace = false;
      }
    }
    if (end != std::u16string_view::npos) {
      if (lineAfter) *lineAfter = j + 1;
      return text;
    }
  }
  if (lineAfter) *lineAfter = count;
  return text;
}

// The first line that begins (after white space) with opener, or the count of lines when none does.
uint64_t lineBeginning(FileStore &lines, std::u16string_view opener) {
  const uint64_t count = lines.lines.inarray;
  for (uint64_t i = 0; i < count; ++i) {
    // The line's stored length stands in for its terminated text here: the opener holds no 0 unit, so a 0 inside the
    // line fails the comparison either way. Only the line read last goes through getLineText, as the store's read
    // state keeps that line.
    if (beginsNoCase(skipSpace(lines.lines[i]->view()), opener)) return i;
    if (i + 1 == count) lines.getLineText(i);
  }
  return count;
}

// The text from the first line that begins (after white space) with opener up to closer; empty when there is none.
StrStore readDeclaration(FileStore &lines, std::u16string_view opener, std::u16string_view closer,
                         uint64_t *lineAfter) {
  const uint64_t first = lineBeginning(lines, opener);
  if (first == lines.lines.inarray) return StrStore();
  return readDeclarationAt(lines, first, 0, closer, lineAfter);
}

// The DOCTYPE declaration: on a line of its own, or (as in a document written on one line) right after the XML
// declaration on the line that begins with it.
StrStore readDoctype(FileStore &lines) {
  StrStore doctype = readDeclaration(lines, u"<!DOCTYPE", u">", nullptr);
  if (!doctype.isEmpty()) return doctype;
  const uint64_t xml = lineBeginning(lines, u"<?xml");
  if (xml == lines.lines.inarray) return doctype;
  std::u16string_view line = storedLine(lines, xml);
  const size_t end = findInText(line, u"?>");
  if (end == std::u16string_view::npos) return doctype;
  if (!beginsNoCase(skipSpace(line.substr(end + 2)), u"<!DOCTYPE")) return doctype;
  return readDeclarationAt(lines, xml, end + 2, u">", nullptr);
}

// Whether the engine's own markup checker knows the document type; false sends the document to nsgmls.
bool knownDocumentType(FileStore &lines, const CfgStore *configuration) {
  const StrStore doctype = readDoctype(lines);
  if (!configuration) return true;
  if (!doctype.isEmpty() && configuration->nsgmlsDoctypes.findMatchIn(doctype, nullptr)) return false;
  uint64_t afterXml = 0;
  const StrStore xmlDeclaration = readDeclaration(lines, u"<?xml", u"?>", &afterXml);
  if (xmlDeclaration.isEmpty()) return true;
  // Sitemaps, sitemap indexes and feeds are XML vocabularies of their own, which the markup checker would take for
  // HTML with unknown elements.
  DocumentKindSniffer sniffer(lines);
  sniffer.sniff();
  if (sniffer.flags & (DocumentKindSniffer::sitemap | DocumentKindSniffer::sitemapIndex | DocumentKindSniffer::rss |
                       DocumentKindSniffer::atomFeed))
    return false;
  if (configuration->knownXmlDoctypes.count() == 0 && configuration->knownXmlMarkers.count() == 0) return false;
  // Comparisons of a line's beginning with texts that hold no 0 unit read the stored line: a 0 unit in it fails them
  // as it would end the terminated text.
  if (afterXml < lines.lines.inarray && beginsNoCase(storedLine(lines, afterXml), u"<xsl:stylesheet")) return false;
  if (!doctype.isEmpty() && configuration->knownXmlDoctypes.findMatchIn(doctype, nullptr)) return true;
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
    const std::u16string_view line = storedLine(lines, i);
    for (uint64_t m = 0; m < configuration->knownXmlMarkers.count(); ++m) {
      const std::u16string_view marker = configuration->knownXmlMarkers.textAt(m).view();
      if (!marker.empty() && line.substr(0, marker.size()) == marker) return true;
    }
  }
  return false;
}

bool isPartial(const ValEngine &engine) {
  return engine.run.job && (engine.run.job->settings.jobFlags2 & settings::job2PartialDocument);
}

} // namespace

MsgStore *ValEngine::messages() const { return run.result ? run.result->messages : nullptr; }

bool ValEngine::limitReachedOrAborted() const {
  if (runFlags & runAbort) return true;
  const MsgStore *store = messages();
  return store && (store->errorLimitReached || store->warningLimitReached);
}

bool ValEngine::runEventProgram(const char16_t *name) {
  return runEventProgram(StrStore(name), -1, InterpreterW::allowMissing);
}

bool ValEngine::runEventProgram(const StrStore &name, int64_t start, uint32_t flags) {
  VarStore result;
  interpreter->runFunction(result, name.view(), start, flags);
  if (!interpreter->errorInfo.hasError()) return true;
  interpreter->errorInfo.getText(interpreterErrorText);
  printError(460, name.c_str(), interpreterErrorText.c_str());
  return false;
}

void ValEngine::joinExternalCheckers() { documentCheckers().external->joinExternalCheckers(*this); }

int32_t ValEngine::go() {
  int32_t answer = 0;
  try {
    try {
      answer = go_Document();
    } catch (const std::exception &caught) {
      rethrowWrapped(u"2013092001: ", caught);
    }
  } catch (const std::exception &caught) {
    StrStore text(u"2019070500: ");
    if (const auto *own = dynamic_cast<const Exception *>(&caught))
      text.appendUnicodeString(own->message());
    else
      text.appendText(u"Exception: ").appendUnicodeString(u16::fromUtf8(caught.what()));
    text.appendText(reportSentence);
    Location where;
    where.line = 0;
    reportMessage(*this, MessageReport(MsgRecord::typeError, text.c_str(), engineMessageId(coreids::msgInternalError),
                                       &where));
    answer = 0;
  }
  syncFirstSavedWordList();
  return answer;
}

int32_t ValEngine::go_Document() {
  if (const int32_t finished = startRun()) return finished;
  applyRunOptions();
  if (runFlags & runAbort) {
    addRunSummaryMessages(13);
    go_Finish();
    return 2;
  }
  FileStore &document = run.job->document;
  if (!(runFlags & runNsgmlsPath) && !knownDocumentType(document, configuration)) {
    runFlags |= runNsgmlsChosen | runNsgmls | runNsgmlsPath;
    reportNote(*this, runMessage(RunMessage::nsgmlsUsed));
  }
  if (documentKind == kindSpellingOnly) {
    setSettingsFlag(settings::validatorFlags, settings::spellChecking | settings::misspelledWordsAsWarning, true);
    setSettingsFlag(settings::validatorFlags3, settings::repeatedWordsAsWarning, true);
    spellingChoice = -1;
  }
  decideSpelling();
  if (settingsFlag(settings::searchEngineFlags, settings::keywordDensity) &&
      !((runFlags & runNsgmlsPath) && documentKind == kindMarkup))
    Initialize(4);

  switch (documentKind) {
  case kindLinksOnly:
  case kindSpellingOnly: {
    const int32_t answer = go_LinkOrSpellCheckHTMLAux(documentKind == kindLinksOnly ? 1 : 3);
    go_Finish();
    return answer;
  }
  case kindStyleSheet: go_CSS(); break;
  case kindJavaScript:
    if (!(runFlags & runAccessibilityOnly)) go_JavaScript();
    break;
  case kindLinkList: go_LinkList(); break;
  case kindLinksInText: go_DetectableLinks(0); break;
  case kindCacheManifest: checkCacheManifest(); break;
  case kindJson: {
    reportNote(*this, runMessage(RunMessage::jsonDetected));
    const int32_t found = go_JSON(JSONChecker::modeJson);
    // A JSON-LD document of the structured-data vocabulary without errors goes on to the interpreter's JSON-LD
    // check, which arrives with the document builtins; until then nothing more is checked.
    (void)found;
    addRunSummaryMessages(9);
    break;
  }
  case kindRobotsTxt: go_RobotsTxt(); break;
  case kindJsonLines:
    reportNote(*this, runMessage(isPartial(*this) ? RunMessage::jsonLinesPartial : RunMessage::jsonLinesDetected));
    go_JSON(JSONChecker::modeJsonLines);
    addRunSummaryMessages(9);
    break;
  case kindNdjson:
    reportNote(*this, runMessage(isPartial(*this) ? RunMessage::ndjsonPartial : RunMessage::ndjsonDetected));
    go_JSON(JSONChecker::modeNdjson);
    addRunSummaryMessages(9);
    break;
  default: {
    const int32_t answer = go_HTML();
    if (answer < 0) return answer;
    if (settingsFlag(settings::outputFlags, settings::compactOutput)) outputOptions |= 2;
    if (settingsFlag(settings::outputFlags, settings::showLineNumbers)) outputOptions |= 8;
    if (settingsFlag(settings::outputFlags, settings::markImpliedElements)) outputOptions |= 16;
    break;
  }
  }
  go_Finish();
  return 0;
}

int32_t ValEngine::startRun() {
  eventKind = EventKind::startValidation;
  JobClass &job = *run.job;
  if (httpHeadersGiven) readHttpHeaders();
  const StrStore extension(job.getSourceExtension());
  FileStore &document = job.document;
  if (document.lines.inarray > 0) {
    const std::u16string_view first = lineView(document, 0);
    if (first.substr(0, exportMarker.size()) == exportMarker || first == exportCsvHeader) {
      reportEntry(*this, runMessage(RunMessage::messageExport), nullptr);
      addRunSummaryMessages(13);
      go_Finish();
      return 1;
    }
  }
  const bool coldFusion = !httpHeadersGiven && (extension.length == 3 || extension.length == 4) &&
                          beginsNoCase(extension.view(), u"cfm") &&
                          (extension.length == 3 || extension.view()[3] == u'l' || extension.view()[3] == u'L');
  setSettingsFlag(settings::validatorFlags, settings::cfmlDocument, coldFusion);
  if (settingsFlag(settings::validatorFlags2, settings::imageRootPlaceholder)) runFlags |= runAccessibility21;
  if (const FileStore::DecodeProblem *problem = document.decodeProblem.get()) {
    // Bytes that were not text of the document's encoding: one error at the first, whose text names it.
    Location where = problem->where;
    where.length = 1;
    reportMessage(*this, MessageReport(MsgRecord::typeError, problem->text.c_str(),
                                       engineMessageId(coreids::msgBadDocumentText), &where));
  }
  detectDocumentKind(extension);
  if (document.lines.inarray > 0) return checkDocumentType(extension);
  reportEntry(*this, runMessage(RunMessage::emptyDocument), nullptr);
  addRunSummaryMessages(13);
  go_Finish();
  return 1;
}

void ValEngine::applyRunOptions() {
  const uint32_t jobFlags = run.job->settings.jobFlags;
  const DocumentCheckers &checkers = documentCheckers();
  if (httpHeadersGiven) {
    checkHttpCharset();
    if (runFlags & runAbort) return;
    checkers.httpHeaders->checkHttpHeaders(*this);
  }
  if (settingsFlag(settings::javaScriptLintFlags, settings::javaScriptLintChecking)) runFlags |= runSetting1032;
  if (jobFlags & settings::jobNoJavaScriptLint) runFlags &= ~(runSetting1032 | runCleared8000 | runCleared100000);
  if (settingsFlag(settings::nsgmlsFlags, settings::nsgmlsChecking)) runFlags |= runNsgmls;
  if (jobFlags & settings::jobNoNsgmls) runFlags &= ~runNsgmls;
  if (settingsFlag(settings::phpFlags, settings::phpChecking)) runFlags |= runJavaScriptLinters;
  if (jobFlags & settings::jobNoPhp) runFlags &= ~runJavaScriptLinters;
  if (settingsFlag(settings::tidyFlags, settings::tidyChecking)) runFlags |= runTidy;
  if (jobFlags & settings::jobNoTidy) runFlags &= ~runTidy;
  if (httpHeadersGiven) checkers.external->startPhpCheck(*this);
}

int32_t ValEngine::go_HTML() {
  const DocumentCheckers &checkers = documentCheckers();
  ExternalCheckers &external = *checkers.external;
  if (runFlags & runNsgmlsPath) {
    external.startPhpCheck(*this);
    external.startTidyCheck(*this);
    external.runNsgmls(*this);
    external.startJavaScriptLinters(*this);
    addRunSummaryMessages(9);
    return 0;
  }
  MarkupChecker &markup = *checkers.markup;
  try {
    while (!limitReachedOrAborted()) {
      if (!markup.getNextToken(*this)) break;
      const int32_t processed = markup.processToken(*this);
      if (processed < 0) return -2;
      if (processed > 0) break;
    }
  } catch (const std::exception &caught) {
    StrStore text(u"2019070501: ");
    if (const auto *own = dynamic_cast<const Exception *>(&caught))
      text.appendUnicodeString(own->message());
    else
      text.appendUnicodeString(u16::fromUtf8(caught.what()));
    text.appendText(reportSentence);
    reportMessage(*this,
                  MessageReport(MsgRecord::typeError, text.c_str(), engineMessageId(coreids::msgInternalErrorMarkup)));
    runFlags |= runAbort;
  }
  try {
    markup.checkDocumentCharacters(*this);
    if (!(runFlags2 & 0x4) && !limitReachedOrAborted()) markup.endOfDocumentOpenElements(*this);
    if (!xmlDocument && run.result && run.result->counters[17] == 0 && (docTypeFlags & 0x100) &&
        !(documentMode & 3) && !limitReachedOrAborted()) {
      markup.closeImpliedElement(*this, u"p", 4);
      markup.closeImpliedElement(*this, u"body", 4);
      markup.closeImpliedElement(*this, u"html", 4);
    }
    eventKind = EventKind::endValidation;
    interpreter->programTypeMask = programEndValidation;
    if (settingsFlag(settings::styleCheckerFlags, settings::cssChecking))
      checkers.styleSheets->checkCollectedDeclarations(*this);
    if (nestedDocuments) {
      for (uint64_t i = 0; i < nestedDocuments->inarray && !limitReachedOrAborted(); ++i)
        if (NestedDocument *record = (*nestedDocuments)[i]) validateNestedDocument(*record);
    }
    markup.wordListMessages(*this);
    runEventProgram(u"onEndingValidation");
    int32_t summary = 2;
    if (!limitReachedOrAborted()) {
      external.startPhpCheck(*this);
      external.startTidyCheck(*this);
      if (!limitReachedOrAborted()) external.runNsgmls(*this);
      if (!limitReachedOrAborted()) external.startJavaScriptLinters(*this);
      summary = 3;
    }
    markup.endOfDocumentNotes(*this);
    addRunSummaryMessages(static_cast<uint32_t>(summary));
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041111: ", caught);
  }
  return 0;
}

void ValEngine::go_CSS() {
  try {
    if (!(run.job && run.job->nestedDocument)) {
      reportNote(*this, runMessage(isPartial(*this) ? RunMessage::cssPartial : RunMessage::cssDetected));
    }
    documentCheckers().styleSheets->checkStyleSheet(*this);
    if (settingsFlag(settings::validatorFlags2, settings::spellCheckCssComments))
      documentCheckers().markup->wordListMessages(*this);
    runEventProgram(u"onCSSEndingValidation");
    addRunSummaryMessages(9);
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041110: ", caught);
  }
}

void ValEngine::go_JavaScript() {
  try {
    reportNote(*this, runMessage(isPartial(*this) ? RunMessage::javaScriptPartial : RunMessage::javaScriptDetected));
    runFlags |= runJavaScriptDocument;
    documentCheckers().external->startJavaScriptLinters(*this);
    addRunSummaryMessages(9);
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041109: ", caught);
  }
}

int32_t ValEngine::go_JSON(int32_t mode) {
  JSONChecker checker(*this, &run.job->document, mode, 0);
  checker.run();
  return checker.resultFlags;
}

void ValEngine::go_RobotsTxt() {
  reportNote(*this, runMessage(RunMessage::robotsTxtDetected));
  RobotsTxtChecker(*this).run();
  addRunSummaryMessages(9);
}

void ValEngine::go_Finish() {
  joinExternalCheckers();
  runEventProgram(u"onEndedValidation");
  if (documentKind == kindStyleSheet && !(runFlags & runAbort)) runEventProgram(u"onCSSEndedValidation");
  if (runFlags & runSummaryAdded) addLimitNotes(1);
  if (!run.result) return;
  run.result->finishMessages();
  run.result->runTime = static_cast<double>(sysclock::tickCountMs() - run.result->startTick) / 1000.0;
  if (run.job && (run.job->settings.jobFlags & (0x8 | 0x10))) writeResults();
  writeLogFile();
}

void ValEngine::queueNestedDocument(std::unique_ptr<NestedDocument> record) {
  if (!record) return;
  if (!nestedDocuments) nestedDocuments = std::make_unique<PointerArrayManagerT<NestedDocument>>();
  nestedDocuments->add(record.release());
}

int32_t ValEngine::nestedDepth() const {
  int32_t depth = 0;
  const JobClass *job = run.job;
  while (job && job->nestedDocument) {
    ++depth;
    const auto *record = static_cast<const NestedDocument *>(job->nestedDocument);
    job = record->parentEngine ? record->parentEngine->run.job : nullptr;
  }
  return depth;
}
