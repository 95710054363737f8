// HTML Tidy, the PHP syntax check and nsgmls during a validation, and the output handlers that the join calls.
#include "engine/tools/external_checks.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/document_sniff.h"
#include "base/encoding_detect.h"
#include "base/file_utils.h"
#include "base/text_search.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/tools/checker_output.h"
#include "engine/tools/external_process.h"
#include "engine/tools/tidy_ids.h"
#include "engine/tools/tool_job.h"
#include "engine/tools/tools_ids.h"
#include "engine/values/help_addresses.h"
#include "platform/fs.h"

namespace tools {

namespace {

namespace pm = program_messages;
using View = std::u16string_view;

// Bits of the checkers' flag words.
constexpr uint32_t tidyImprove = 0x8000000;     // tidyFlags: improve HTML Tidy messages
constexpr uint32_t phpImprove = 0x10000;        // phpFlags: improve PHP messages
constexpr uint32_t phpOnlyWithPhp = 0x20000;    // phpFlags: check only documents that hold PHP
constexpr uint32_t nsgmlsImprove = 0x10000;     // nsgmlsFlags: improve nsgmls messages

// PHP checking is on for the run (the engine's runFlags word).
constexpr uint32_t runPhpOn = 0x200;

// Request flags of the messages.
constexpr int32_t requestDeliver = pm::deliver;
// Used for a failed run and for a missing path to nsgmls or HTML Tidy; a missing PHP path goes out
// with requestDeliver instead.
constexpr int32_t requestForced = pm::deliver | pm::stateForced;
constexpr int32_t requestTidy = pm::deliver | pm::fromTidy;
constexpr int32_t requestPhp = pm::deliver | pm::fromPhp;
constexpr int32_t requestNsgmls = pm::deliver | pm::fromNsgmls;

constexpr int32_t categoryTips = 30;
// Result flag word 3000: the document holds PHP while PHP checking is off.
constexpr uint32_t resultPhpTip = 32;

// The folders of the installed DTD library that nsgmls may read besides the catalogue folder (its reading is
// restricted to these, so that a document's system identifier cannot name any other file).
constexpr const char16_t *dtdLibraryFolders[] = {u"/usr/share/sgml", u"/usr/share/xml"};

bool extendedInformation(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

// Without an interpreter the message is dropped, so callers need no test of their own. A null
// where stands for a message about the run as a whole rather than a place in the document.
void addToolMessage(ValEngine &engine, int32_t flags, int32_t number, uint32_t type, int32_t category,
                    const StrStore &text, const Location *where = nullptr) {
  if (!engine.interpreter) return;
  pm::addMessage(*engine.interpreter, flags, number, type, category, text, where);
}

// The number, type and place are those the output parser gave the finding; flags tells which
// checker it came from, and the category is 0.
void addFinding(ValEngine &engine, int32_t flags, const CheckerFinding &finding) {
  addToolMessage(engine, flags, finding.msgid, finding.type, 0, finding.text, &finding.location);
}

// One server placeholder counted by the markup run is enough, even when no PHP was found. The
// markup run may be null, and then the flag alone decides.
bool holdsServerScript(const ValEngine &engine) {
  if (engine.runFlags & ValEngine::runPhpFound) return true;
  return engine.markupRun && engine.markupRun->serverCode.serverPlaceholderCount > 0;
}

bool limitOrAbort(const ValEngine &engine) { return engine.limitReachedOrAborted(); }

// The job writes the document file for the tools in that code page, with a byte-order mark when asked (under the
// lock of its writing: a worker thread may be writing the file for its checker).
void setToolFileEncoding(JobClass &job, int32_t codePage, bool byteOrderMark) {
  std::lock_guard<std::mutex> lock(job.settings.tempFileMutex);
  job.settings.tempInputCodePage = codePage;
  job.settings.tempInputBom = byteOrderMark ? 1 : 0;
}

// The sentence "Visit " + the page on PHP syntax checking + " for more information.".
void appendPhpHelp(StrStore &text) {
  StrStore sentence(u"Visit ");
  sentence.appendText(values::helpAddress(values::HelpAddress::phpSyntaxHelp));
  sentence.appendText(u" for more information.");
  text.appendWord(sentence);
}

// The files and the time-out of a worker, named on the validating thread before the worker starts.
struct WorkerFiles {
  StrStore output;  // the document output (HTML Tidy) or the messages (PHP)
  StrStore errors;  // the messages (HTML Tidy) or the error output (PHP)
  int32_t timeoutSeconds = 20;
};

// The failure message of a threaded checker when its run failed; the checker's status becomes -1.
void reportFailedRun(ValEngine &engine, ExternalCheckerContext &run, const char16_t *sentence, int32_t number) {
  // Only processResult is tested here: a negative status alone adds no message and is left to
  // handlerGoesOn.
  if (run.processResult >= 0) return;
  StrStore text(sentence);
  if (run.error.hasError()) {
    text.appendText(u" Error: ");
    run.error.appendText(text);
  }
  addToolMessage(engine, requestForced, engine.engineMessageId(number), pm::storeError, 0, text);
  // This makes handlerGoesOn answer false, so the handler returns before it parses lines that were
  // not loaded.
  run.status = -1;
}

// Any negative status ends the handler without parsing: -1 after a failed run or an exception in
// the worker, -3 from a worker that got no document file. A run that was aborted or has reached
// its limit adds no findings either.
bool handlerGoesOn(const ValEngine &engine, const ExternalCheckerContext &run) {
  return run.status >= 0 && !limitOrAbort(engine);
}

// --- the worker threads --------------------------------------------------------------------------------------

void loadLines(FileStore &lines, const StrStore &file, uint32_t flags) {
  if (file.isEmpty()) return;
  lines.loadFile(file.c_str(), "rb", nullptr, flags);
}

// Runs on the worker thread and leaves its results in the context; it adds no messages itself,
// since handleTidyOutput does that after the join. HTML Tidy writes its messages to the error
// stream, so files.errors is the file loaded, while files.output is deleted without being read
// here.
void runTidyWorker(JobClass &job, const WorkerFiles &files, ExternalCheckerContext &run) {
  run.error.clear();
  const StrStore &document = job.writeTempInputFile(&job.document, 0);
  // An empty name means that there is no document file to give to the program. The status -3 then
  // keeps the handler from parsing.
  if (document.isEmpty()) {
    run.status = -3;
    return;
  }
  // runWait blocks this thread until the program has ended or the time-out has passed;
  // runTidyWords only selects the wording of the time-out message.
  run.processResult = runExternalProcess(run.error, run.arguments, run.programPath, document.c_str(),
                                         files.output.c_str(), files.errors.c_str(), files.timeoutSeconds, nullptr,
                                         nullptr, runHidden | runWait | runTidyWords);
  // The messages have to be loaded before the files are deleted below. A failed run skips the
  // loading but not the deleting.
  if (run.processResult >= 0 && run.status >= 0)
    loadLines(run.lines, files.errors, FileStore::loadCollapseCrCrLf | FileStore::loadRetryOpen);
  deleteFileWithRetries(files.errors.c_str());
  deleteFileWithRetries(files.output.c_str());
}

// Works like runTidyWorker, but PHP's messages are expected on standard output. The lines of the
// error output are added behind them, so the parser gets both streams as one list: 3 lines of
// output and 2 of errors give 5 lines.
void runPhpWorker(JobClass &job, const WorkerFiles &files, ExternalCheckerContext &run) {
  const StrStore &document = job.writeTempInputFile(&job.document, 0);
  if (document.isEmpty()) {
    run.status = -3;
    return;
  }
  run.error.clear();
  run.processResult = runExternalProcess(run.error, run.arguments, run.programPath, document.c_str(),
                                         files.output.c_str(), files.errors.c_str(), files.timeoutSeconds, nullptr,
                                         nullptr, runHidden | runWait | runPhpWords);
  if (run.processResult >= 0 && run.status >= 0) {
    loadLines(run.lines, files.output, FileStore::loadRetryOpen);
    FileStore errors;
    loadLines(errors, files.errors, FileStore::loadRetryOpen);
    if (errors.lines.inarray > 0) run.lines.addLines(errors.lines);
    // A replaced line break tag is taken as the sign that PHP wrote its messages as HTML; only
    // then are the bold tags removed too, so that "<b>Parse error</b>: x" becomes "Parse error:
    // x". In plain output a bold tag may belong to quoted source and stays.
    if (run.lines.lines.inarray > 0 && run.lines.replaceAll(u"<br />", u"") > 0) {
      run.lines.replaceAll(u"<b>", u"");
      run.lines.replaceAll(u"</b>", u"");
    }
  }
  deleteFileWithRetries(files.errors.c_str());
  deleteFileWithRetries(files.output.c_str());
}

// --- nsgmls ----------------------------------------------------------------------------------------------------

struct NsgmlsEncoding {
  // The code page in which the document file is written for nsgmls; it can differ from the one
  // asked for, because unknown ones fall back to 65001.
  int32_t codePage;
  // Given to nsgmls as SP_ENCODING. It has to describe the bytes written under codePage, or nsgmls
  // would misread the document.
  const char16_t *name;
  bool byteOrderMark;
};

NsgmlsEncoding nsgmlsEncoding(int32_t codePage) {
  static constexpr const char16_t *latin[] = {u"iso-8859-1", u"iso-8859-2", u"iso-8859-3",
                                              u"iso-8859-4", u"iso-8859-5", u"iso-8859-6",
                                              u"iso-8859-7", u"iso-8859-8", u"iso-8859-9"};
  // The nine names are indexed by code page, so their order matters: 28592 gives latin[1], which
  // is iso-8859-2. The range test keeps the index between 0 and 8.
  if (codePage >= 28591 && codePage <= 28599) return {codePage, latin[codePage - 28591], false};
  switch (codePage) {
  // Both byte orders of UTF-16 share one name, so the file gets a byte-order mark that tells them
  // apart.
  case 1200:
  case 1201: return {codePage, u"unicode", true};
  case 51932: return {codePage, u"euc-jp", false};
  case 51949: return {codePage, u"euc-kr", false};
  case 932: return {codePage, u"shift_jis", false};
  case 950: return {codePage, u"big5", false};
  case 20936: return {codePage, u"gb2312", false};
  // Any other code page, 1252 for instance, is replaced and not passed on: the file is written as
  // UTF-8 and nsgmls is told UTF-8, so the two still agree.
  default: return {65001, u"utf-8", false};
  }
}

// The catalogues of the document types, in the order they are tested.
struct DoctypeCatalogue {
  // Searched for anywhere in the declaration text, not compared with the whole of it.
  const char16_t *marker;
  bool noCase;
  // A path below the pubtext folder; runNsgmlsProgram joins the two with a slash.
  const char16_t *catalogue;
};

constexpr const char16_t *xmlCatalogue = u"zazuveriv/htdocs/sgml-lib/qnbxml.soc";
// An XML document without a document type declaration has no DTD to be valid against: this catalogue's SGML
// declaration implies its elements and attribute lists, so nsgmls checks only that it is well formed.
constexpr const char16_t *wellFormedXmlCatalogue = u"zazuveriv/htdocs/sgml-lib/qnbxmlwf.soc";
// These are searched for with case counting, unlike the markers of the two tables below. All lead
// to the same catalogue, so their order has no effect on the result.
constexpr const char16_t *xmlPublicIds[] = {
    u"-//W3C//DTD XHTML 1.0 Strict//EN", u"-//W3C//DTD XHTML 1.0 Transitional//EN",
    u"-//W3C//DTD XHTML 1.0 Frameset//EN", u"-//W3C//DTD MathML 2.0//EN", u"-//W3C//DTD MathML 3.0//EN",
    u"-//W3C//DTD SMIL 1.0//EN", u"-//W3C//DTD SMIL 2.0//EN", u"-//W3C//DTD SMIL 2.0 Basic//EN",
    u"-//W3C//DTD SMIL 2.1//EN", u"-//W3C//DTD SMIL 3.0 Language//EN", u"-//W3C//DTD SMIL 3.0 Unified Mobile//EN",
    u"-//W3C//DTD SMIL 3.0 Daisy//EN", u"-//W3C//DTD SMIL 3.0 Tiny//EN", u"-//W3C//DTD SMIL 3.0 smilText//EN",
    u"-//W3C//DTD SVG 1.0//EN", u"-//W3C//DTD SVG 1.1//EN", u"-//W3C//DTD XHTML Basic 1.0//EN",
    u"-//W3C//DTD XHTML Basic 1.1//EN", u"-//W3C//DTD XHTML 1.1//EN", u"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN",
    u"-//W3C//DTD XHTML 1.1 plus MathML 2.0 plus SVG 1.1//EN", u"-//W3C//DTD XHTML Basic plus SVG Tiny//EN",
    u"-//W3C//DTD XHTML+ARIA 1.0//EN"};
// The first match wins, so 4.01 has to stand before 4.0: " HTML 4.0" is also found in " HTML
// 4.01", and with the rows swapped a 4.01 document would get qnbHTML4.soc. The leading space keeps
// the markers from matching the end of "XHTML".
constexpr DoctypeCatalogue htmlCatalogues[] = {
    {u" HTML 4.01", true, u"qnbHTML401.soc"},
    {u" HTML 4.0", true, u"qnbHTML4.soc"},
    {u" HTML 3.2", true, u"qnbHTML32.soc"},
    {u" HTML 2.0", true, u"qnbHTML.soc"},
};
// No identifier here is contained in another, so these rows may stand in any order.
constexpr DoctypeCatalogue wmlCatalogues[] = {
    {u"-//WAPFORUM//DTD WML 2.0//EN", true, u"wap/wml20/qnbwml20.cat"},
    {u"-//WAPFORUM//DTD WML 1.1//EN", true, u"wap/wml11/qnbwml11.cat"},
    {u"-//WAPFORUM//DTD WML 1.2//EN", true, u"wap/wml12/qnbwml12.cat"},
    {u"-//WAPFORUM//DTD WML 1.3//EN", true, u"wap/wml13/qnbwml13.cat"},
};

// The text from the first occurrence of opener in the lines (lineLimit: how many lines are looked at; 0 all;
// atLineStart: only where it begins a line after white space) to the next closer, or empty when there is none.
StrStore declarationText(const FileStore &document, View opener, View closer, uint64_t lineLimit, bool atLineStart) {
  StrStore text;
  // The limit bounds only the line on which the opener may stand; the closer may lie beyond it. A
  // limit of 50 on a document of 20 lines gives 20.
  const uint64_t count = lineLimit ? std::min(lineLimit, document.lines.inarray) : document.lines.inarray;
  for (uint64_t i = 0; i < count; ++i) {
    const View line = document.lines[i]->view();
    int64_t at = -1;
    // Only the first text after spaces and tabs counts, so an opener in the middle of a line is
    // passed over and the search goes on with the next line.
    if (atLineStart) {
      size_t first = 0;
      while (first < line.size() && (line[first] == u' ' || line[first] == u'\t')) ++first;
      if (viewBeginsWith(line.substr(first), opener, true)) at = static_cast<int64_t>(first);
    } else {
      at = viewFind(line, opener, 0, true);
    }
    if (at < 0) continue;
    // Up to the closer, over the lines that follow when it is not on this one (a long declaration).
    View rest = line.substr(static_cast<size_t>(at));
    // Here i stays on the line of the opener while j moves on. The lines are joined by a space, so
    // that an identifier on a new line does not grow together with the word before it.
    for (uint64_t j = i;;) {
      // The search starts at the opener, so text before it plays no part: "x <!DOCTYPE html> y"
      // leaves "<!DOCTYPE html> y", the closer is found at 14, and the first 15 characters are
      // returned.
      const int64_t end = viewFind(rest, closer, 0, false);
      if (end >= 0) {
        text.appendUnicodeString(rest.substr(0, static_cast<size_t>(end) + closer.size()));
        return text;
      }
      text.appendUnicodeString(rest);
      // Ends at the last line of the document, or after the opener's line and 50 more. What was
      // collected so far is returned without a closer, so a text that is not empty need not be a
      // complete declaration.
      if (++j >= document.lines.inarray || j > i + 50) return text;
      text.appendText(u" ");
      rest = document.lines[j]->view();
    }
  }
  return text;
}

// Chooses the catalogue of the document (empty: none); -2 with the error message when the document has neither a
// DOCTYPE nor an XML declaration.
int32_t nsgmlsCatalogue(ValEngine &engine, StrStore &catalogue) {
  catalogue.clear();
  const FileStore &document = engine.run.job->document;
  // The DOCTYPE may stand anywhere in a line but only within the first 50 lines; the XML
  // declaration may be on any line but has to begin it.
  const StrStore doctype = declarationText(document, u"<!DOCTYPE", u">", 50, false);
  const StrStore xmlDeclaration = declarationText(document, u"<?xml", u"?>", 0, true);
  if (doctype.isEmpty() && xmlDeclaration.isEmpty()) {
    addToolMessage(engine, requestDeliver, engine.engineMessageId(tidy_ids::msgNsgmlsNoDocumentType),
                   pm::storeError, 0,
                   StrStore(u"Cannot determine the document type for running nsgmls. Could not find a DOCTYPE or XML "
                            u"declaration."));
    return -2;
  }
  const View text = doctype.view();
  // After the test above, an empty doctype means that an XML declaration was found.
  if (doctype.isEmpty()) {
    catalogue.setString(wellFormedXmlCatalogue);
    return 0;
  }
  // The HTML markers are tried first, then the XML identifiers, then WML; the first match ends the
  // search.
  for (const DoctypeCatalogue &row : htmlCatalogues) {
    if (viewFind(text, row.marker, 0, row.noCase) >= 0) {
      catalogue.setString(row.catalogue);
      return 0;
    }
  }
  for (const char16_t *id : xmlPublicIds) {
    if (viewFind(text, id, 0, false) >= 0) {
      catalogue.setString(xmlCatalogue);
      return 0;
    }
  }
  for (const DoctypeCatalogue &row : wmlCatalogues) {
    if (viewFind(text, row.marker, 0, row.noCase) >= 0) {
      catalogue.setString(row.catalogue);
      return 0;
    }
  }
  // A DOCTYPE that no table knows, such as "<!DOCTYPE html>", ends here with 0, an empty catalogue
  // and no message.
  return 0;
}

// The quotes enclose the option together with its path, so that a folder with a space in its name
// stays one argument when the line is split. Option -c, folder /x and file a.soc give
// "-c/x/a.soc"; a null file gives "-c/x".
void appendQuotedOption(StrStore &arguments, const char16_t *option, const StrStore &folder, const char16_t *file) {
  if (!arguments.isEmpty()) arguments.appendText(u" ");
  arguments.appendText(u"\"");
  arguments.appendText(option);
  arguments.appendText(folder.c_str());
  if (file) {
    arguments.appendText(u"/");
    arguments.appendText(file);
  }
  arguments.appendText(u"\"");
}

// Does the whole check on the calling thread, from writing the document file to adding the
// findings. It therefore needs no checker context and no output handler, and it waits for nsgmls
// up to the time-out.
void runNsgmlsProgram(ValEngine &engine) {
  JobClass &job = *engine.run.job;
  ResultClass *result = engine.run.result;
  const ConfigClass &settings = *engine.settings;
  const StrStore program(settings.nsgmls.programPath.c_str());
  if (program.isEmpty()) {
    StrStore text(u"Cannot do an nsgmls check because the path to nsgmls is not specified.");
    appendMissingProgram(text, nsgmlsProgram);
    addToolMessage(engine, requestForced, tidy_ids::msgNsgmlsNoPath, pm::storeError, 0, text);
    return;
  }
  const NsgmlsEncoding encoding = nsgmlsEncoding(job.settings.value5008);
  // Has to come before writeTempInputFile, which writes the document by these settings; the name
  // that belongs to them goes to nsgmls in the environment below.
  setToolFileEncoding(job, encoding.codePage, encoding.byteOrderMark);
  const StrStore &documentFile = job.writeTempInputFile(&job.document, 0);
  if (documentFile.isEmpty() || !result) return;
  const StrStore &further = settings.nsgmls.arguments;
  const StrStore &folder = settings.nsgmls.pubtextFolder;
  StrStore catalogue;
  // An empty catalogue does not stop the check: nsgmls is then started without the -c option.
  nsgmlsCatalogue(engine, catalogue);

  StrStore arguments;
  if (!catalogue.isEmpty()) {
    StrStore path(folder.c_str());
    path.appendText(u"/");
    path.appendText(catalogue.c_str());
    // The option is added only when the catalogue is really there below the pubtext folder;
    // otherwise the run goes on without it.
    if (fs::exists(path.view())) appendQuotedOption(arguments, u"-c", folder, catalogue.c_str());
  }
  // Restricted reading: the catalogue folder and the DTD library only.
  arguments.appendText(arguments.isEmpty() ? u"-R" : u" -R");
  appendQuotedOption(arguments, u"-D", folder, nullptr);
  for (const char16_t *dtdFolder : dtdLibraryFolders) appendQuotedOption(arguments, u"-D", StrStore(dtdFolder), nullptr);
  // Suppresses the normal output of nsgmls, of which nothing is read here; the error messages
  // still come.
  arguments.appendText(u" -s");
  // The messages are read back as code page 65001 below, so UTF-8 is asked for as the output
  // encoding unless the further arguments already hold a -b.
  if (further.find(u"-b", 0) < 0) arguments.appendText(u" -butf-8");
  if (!further.isEmpty()) {
    arguments.appendText(u" ");
    arguments.appendText(further.c_str());
  }

  const StrStore output(result->nsgmlsOutputName(nullptr));
  const StrStore messages(result->tempFileName(ResultClass::nsgmlsMessages).c_str());
  ErrorInfo error;
  // These variables make nsgmls read the document in the encoding in which it was just written.
  ChildEnvironment environment{{u"SP_CHARSET_FIXED", u"1"}, {u"SP_ENCODING", encoding.name}};
  // The null before the environment is the file argument: any file mark in the arguments stays as
  // it is, since nsgmls gets the document on its standard input.
  const int32_t answer = runExternalProcess(error, arguments, program, documentFile.c_str(), output.c_str(),
                                            messages.c_str(), settings.nsgmls.timeoutSeconds, nullptr, nullptr,
                                            runHidden | runWait, nullptr, &environment);
  if (answer < 0) {
    StrStore text(u"An error occurred trying to run nsgmls.");
    if (error.hasError()) {
      text.appendText(u" Error: ");
      error.appendText(text);
    }
    addToolMessage(engine, requestForced, engine.engineMessageId(tidy_ids::msgNsgmlsRunFailed), pm::storeError, 0,
                   text);
    // This path returns before the deletion further down, so it has to remove both files itself.
    deleteFileWithRetries(messages.c_str());
    deleteFileWithRetries(output.c_str());
    return;
  }
  if (extendedInformation(engine)) {
    StrStore text(u"[nsgmls] Arguments used for nsgmls: ");
    text.appendText(arguments.c_str());
    addToolMessage(engine, requestDeliver, tidy_ids::msgNsgmlsArguments, pm::storeComment, 0, text);
  }
  FileStore lines;
  CodePageRequest utf8;
  utf8.codePage = 65001;
  // Loading has to come before the deletion, because the findings are made from these lines alone.
  lines.loadFile(messages.c_str(), "rb", &utf8, FileStore::loadRetryOpen);
  deleteFileWithRetries(messages.c_str());
  deleteFileWithRetries(output.c_str());
  std::vector<CheckerFinding> findings;
  parseNsgmlsOutput(lines, engine.settingsFlag(settings::nsgmlsFlags, nsgmlsImprove), findings);
  for (const CheckerFinding &finding : findings) addFinding(engine, requestNsgmls, finding);
}

} // namespace

// --- the checks -----------------------------------------------------------------------------------------------

void startTidyCheck(ValEngine &engine) {
  // The flag is set before the conditions are tested, so a call that they turn away uses up the
  // one try of the run too. It also keeps createCheckerContext from being called for a filled
  // slot, which would throw.
  if (engine.runFlags & ValEngine::runTidyStarted) return;
  engine.runFlags |= ValEngine::runTidyStarted;
  JobClass *job = engine.run.job;
  // The pointers are tested first because the later conditions read through job. None of these
  // returns leaves a message or a context.
  if (!job || !engine.settings || !engine.run.result || engine.documentKind != ValEngine::kindMarkup ||
      job->nestedDocument || !(engine.runFlags & ValEngine::runTidy) ||
      (engine.runFlags & ValEngine::runNsgmlsChosen) || limitOrAbort(engine))
    return;
  // The note replaces the check only when all conditions hold: ordinary checking is on, the
  // document holds server script, and no HTTP headers were given. With runNsgmlsPath set, the
  // function goes on to the check in spite of server script.
  if (!(engine.runFlags & ValEngine::runNsgmlsPath) &&
      engine.settingsFlag(settings::tidyFlags, settings::tidyChecking) && holdsServerScript(engine) &&
      !engine.httpHeadersGiven) {
    StrStore text(u"Not checking this document with HTML Tidy because this document appears to have server-side "
                  u"script content and was not processed through a web server.");
    if (extendedInformation(engine))
      text.appendText(u" Checking such documents with HTML Tidy can often result in many false and unhelpful error "
                      u"messages. To force checking with HTML Tidy, do an 'HTML Tidy messages only' validation.");
    addToolMessage(engine, requestDeliver, tidy_ids::msgTidyServerScript, pm::storeMessage, 0, text);
    return;
  }
  // Has to come before startWorker, because the worker writes the document file by these settings.
  // Any of the lowest three bits of jobFlags3 asks for the byte-order mark.
  setToolFileEncoding(*job, job->settings.value5008, (job->settings.jobFlags3 & 7) != 0);
  TidyOptionGroup &tidy = engine.settings->tidy;
  ExternalCheckerContext &run =
      createCheckerContext(externalCheckersRun(engine).tidy, toolsids::contextTidyTwice, tidy.programPath);
  // The context already exists here, but no worker is started for it, so joinWorker answers false
  // and handleTidyOutput is not called.
  if (run.programPath.isEmpty()) {
    StrStore text(u"Cannot do an HTML Tidy check because the path to HTML Tidy is not specified.");
    appendMissingProgram(text, tidyProgram);
    addToolMessage(engine, requestForced, tidy_ids::msgTidyNoPath, pm::storeError, 0, text);
    run.status = 4;
    return;
  }
  const StrStore &profile = tidy.activeProfile;
  // An empty profile name gives -1, which leaves arguments null. HTML Tidy is then still run,
  // without arguments and after an error message, rather than skipped.
  const int64_t index = profile.isEmpty() ? -1 : tidy.findProfileIndex(profile);
  const StrStore *arguments = index >= 0 ? tidy.getProfileField(index, TidyOptionGroup::profileArguments) : nullptr;
  if (arguments) {
    run.arguments = *arguments;
  } else {
    StrStore text(u"Cannot find the active HTML Tidy profile \"");
    text.appendText(profile.c_str());
    text.appendText(u"\". Therefore, no arguments will be used when calling HTML Tidy. Please make sure that a valid "
                    u"HTML Tidy profile is selected in the 'HTML Tidy' page of the Vizavodod Uzazaz Options.");
    addToolMessage(engine, requestDeliver, engine.engineMessageId(tidy_ids::msgTidyNoProfile), pm::storeError, 0,
                   text);
  }
  WorkerFiles files;
  files.timeoutSeconds = tidy.timeoutSeconds;
  files.output.setString(engine.run.result->tidyOutputName(nullptr));
  files.errors = engine.run.result->tempFileName(ResultClass::tidyMessages);
  // The file names are copied into the worker, since files ends with this function. The job is
  // held by pointer and has to live until the thread is joined.
  startWorker(run, [job, files](ExternalCheckerContext &context) { runTidyWorker(*job, files, context); });
}

void startPhpCheck(ValEngine &engine) {
  // Set before the conditions, as in startTidyCheck, so each run gets one try and the slot is
  // filled at most once.
  if (engine.runFlags & ValEngine::runPhpStarted) return;
  engine.runFlags |= ValEngine::runPhpStarted;
  JobClass *job = engine.run.job;
  if (!job || !engine.settings || !engine.run.result || engine.documentKind != ValEngine::kindMarkup ||
      job->nestedDocument || limitOrAbort(engine))
    return;
  const bool holdsPhp = (engine.runFlags & ValEngine::runPhpFound) != 0;
  if (!(engine.runFlags & runPhpOn)) {
    // With checking off for the run, the tip is given only when the setting is off as well and PHP
    // was found in the document.
    if (engine.settingsFlag(settings::phpFlags, settings::phpChecking) || !holdsPhp) return;
    StrStore text(u"Try PHP syntax checking.");
    if (extendedInformation(engine))
      text.appendWord(u"This document appears to contain PHP script which can be checked for syntax problems if "
                      u"this feature is enabled (it is currently disabled).");
    appendPhpHelp(text);
    addToolMessage(engine, requestDeliver, tidy_ids::msgPhpTryChecking, pm::storeComment, categoryTips, text);
    engine.run.result->resultFlags |= resultPhpTip;
    return;
  }
  // A document without PHP is passed over silently under this setting, unless runNsgmlsPath is
  // set.
  if (engine.settingsFlag(settings::phpFlags, phpOnlyWithPhp) && !holdsPhp &&
      !(engine.runFlags & ValEngine::runNsgmlsPath))
    return;
  // Tested only after the tip above, which can therefore appear in such a run too; startTidyCheck
  // tests the same flag at its beginning.
  if (engine.runFlags & ValEngine::runNsgmlsChosen) return;
  const PhpOptionGroup &php = engine.settings->php;
  ExternalCheckerContext &run =
      createCheckerContext(externalCheckersRun(engine).php, toolsids::contextPhpTwice, php.programPath);
  // As with HTML Tidy, the context stays without a worker and the join passes over it. The message
  // is a warning here, not an error.
  if (run.programPath.isEmpty()) {
    StrStore text(u"Cannot do a PHP check because the path to the PHP syntax checker is not specified.");
    appendMissingProgram(text, phpProgram);
    appendPhpHelp(text);
    addToolMessage(engine, requestDeliver, tidy_ids::msgPhpNoPath, pm::storeWarning, 0, text);
    run.status = 4;
    return;
  }
  run.arguments = php.arguments;
  WorkerFiles files;
  files.timeoutSeconds = php.timeoutSeconds;
  // The messages file takes standard output here, while HTML Tidy's messages file takes the error
  // stream.
  files.output = engine.run.result->tempFileName(ResultClass::phpMessages);
  files.errors = engine.run.result->tempFileName(ResultClass::phpErrors);
  startWorker(run, [job, files](ExternalCheckerContext &context) { runPhpWorker(*job, files, context); });
}

void runNsgmlsCheck(ValEngine &engine) {
  JobClass *job = engine.run.job;
  if (!(engine.runFlags & ValEngine::runNsgmls) || !job || job->nestedDocument || !engine.settings) return;
  // Nothing comes back from this call, so the links of a feed or sitemap are collected below even
  // when nsgmls could not be run.
  runNsgmlsProgram(engine);
  DocumentKindSniffer sniffer(job->document);
  sniffer.sniff();
  static constexpr struct {
    int32_t flag;
    int32_t kind;
  } feeds[] = {{DocumentKindSniffer::sitemap, 1},
               {DocumentKindSniffer::rss, 2},
               {DocumentKindSniffer::sitemapIndex, 4},
               {DocumentKindSniffer::atomFeed, 8}};
  // Only the first kind that matches is used, in table order: a document flagged as both sitemap
  // and RSS is passed on as kind 1.
  for (const auto &feed : feeds) {
    if (sniffer.flags & feed.flag) {
      engine.go_DetectableLinks(feed.kind);
      break;
    }
  }
}

void handleTidyOutput(ValEngine &engine, ExternalCheckerContext &run) {
  // Has to come first, because it sets the negative status that handlerGoesOn tests.
  reportFailedRun(engine, run, u"An error occurred trying to run HTML Tidy.", tidy_ids::msgTidyRunFailed);
  if (!handlerGoesOn(engine, run)) return;
  std::vector<CheckerFinding> findings;
  parseTidyOutput(run.lines, engine.settingsFlag(settings::tidyFlags, tidyImprove), findings);
  for (const CheckerFinding &finding : findings) addFinding(engine, requestTidy, finding);
}

void handlePhpOutput(ValEngine &engine, ExternalCheckerContext &run) {
  reportFailedRun(engine, run, u"An error occurred trying to run the PHP syntax checker.", tidy_ids::msgPhpRunFailed);
  if (!handlerGoesOn(engine, run)) return;
  // A syntax check prints a line even when it finds no error, so no lines at all are reported as a
  // problem of the installation. The HTML Tidy handler has no such test: there, no lines simply
  // give no findings.
  if (run.lines.lines.inarray == 0) {
    addToolMessage(engine, requestDeliver, engine.engineMessageId(tidy_ids::msgPhpNoOutput), pm::storeError, 0,
                   StrStore(u"The PHP output file(s) are missing or blank. Is PHP and all its supporting files "
                            u"installed correctly?"));
    run.status = 5;
    return;
  }
  std::vector<CheckerFinding> findings;
  parsePhpOutput(run.lines, engine.settingsFlag(settings::phpFlags, phpImprove), findings);
  for (const CheckerFinding &finding : findings) addFinding(engine, requestPhp, finding);
}

} // namespace tools
