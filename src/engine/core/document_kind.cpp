// The kind of the document of a run and the media type it was served with: the Content-Type header published to the
// programs, the kind decided, documents refused that the engine cannot check, HTML served as something else stopped,
// the notes on the charset and media type of the HTTP headers.
#include <exception>
#include <string_view>

#include "base/document_sniff.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_lists.h"
#include "engine/api/job_class.h"
#include "engine/values/media_types.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/document_kind_messages.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter.h"

namespace {

// Decides what kind of document a run has and whether the engine goes on with it. readHttpHeaders
// publishes the Content-Type header as interpreter variables and fills servedMediaType;
// detectDocumentKind weighs that type, the extension, the job type and the content, stores
// documentKind and scriptMarker, and runs the start programs. checkDocumentType then refuses what
// cannot be checked, and checkHttpCharset reads the variables back for its notes. The headers
// therefore have to be read first, and the kind decided before checkDocumentType, which relies on
// it.
constexpr const char16_t *varContentType = u"httpheadercontenttype";
// setDocTypeFlags reads the variable of this name for its HTML5 choice, so the two spellings must
// stay equal.
constexpr const char16_t *varMimeType = u"httpheadermimetype";
constexpr const char16_t *varCharset = u"httpheadercharset";

bool isHeaderSpace(char16_t unit) { return unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u' '; }

// Returns a view into the same text, so it lives no longer than its argument; a text of white
// space only becomes empty.
std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && isHeaderSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isHeaderSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only, one unit to one unit, so results do not depend on a locale and the
// length test in equalsNoCase holds.
char16_t lower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit; }

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// The size test has to come first: the subtraction is unsigned and would wrap around for a text
// shorter than the suffix.
bool endsNoCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() && equalsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool containsNoCase(std::u16string_view text, std::u16string_view part) {
  // Written as a sum because text.size() - part.size() would wrap around when the part is longer
  // than the text. An empty part is found in any text.
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (equalsNoCase(text.substr(i, part.size()), part)) return true;
  return false;
}

// A text in double quotation marks.
StrStore &appendQuoted(StrStore &text, std::u16string_view quoted) {
  return text.appendChar(u'"').appendUnicodeString(quoted).appendChar(u'"');
}

// The view points at the text the interpreter returned, so use it before the variable is set
// again. An unset variable and an empty one look the same to callers.
std::u16string_view variableText(InterpreterW &interpreter, const char16_t *name) {
  const char16_t *value = interpreter.variables.getStringValue(name);
  return value ? std::u16string_view(value) : std::u16string_view();
}

// A host query of the configuration about a media type text (21000 checkable, 21001 script, 21002 style sheet).
bool mediaTypeQuery(ValEngine &engine, int32_t id, const StrStore &mediaType) {
  if (!engine.run.configuration || mediaType.isEmpty()) return false;
  return isConfigurationMediaType(*engine.run.configuration, id, mediaType.c_str());
}

bool classified(int32_t id, const StrStore &mediaType) { return classifyMediaTypeText(id, mediaType.c_str()) == 1; }

// Whether the name or address of the job's document ends with "robots.txt".
bool namedRobotsTxt(ValEngine &engine) {
  const char16_t *name = engine.run.job->getDocumentName();
  return name && endsNoCase(name, u"robots.txt");
}

// Whether the document reads as a robots.txt: its first line that is neither blank nor a comment starts a group
// ("User-agent" and a colon, ignoring case).
bool readsAsRobotsTxt(FileStore &document) {
  // The first line with content decides. "User-agent : *" leaves ": *" after the field name and is
  // accepted; "User-agents: x" leaves "s: x" and is not.
  for (uint64_t i = 0; i < document.lines.inarray; ++i) {
    const char16_t *text = document.getLineText(i);
    std::u16string_view line = trimmed(text ? text : u"");
    if (line.empty() || line.front() == u'#') continue;
    constexpr std::u16string_view field = u"user-agent";
    if (!beginsNoCase(line, field)) return false;
    line = trimmed(line.substr(field.size()));
    return !line.empty() && line.front() == u':';
  }
  // A document of blank lines and comments only gives no evidence and is not taken for a
  // robots.txt.
  return false;
}

// Whether the document is plain text, which no checker of the engine takes: served as text/plain, or a file named
// .txt, that is not a robots.txt or a list of links.
bool plainText(const ValEngine &engine, std::u16string_view extension) {
  // A robots.txt or a link list has its own kind by now, which is why detectDocumentKind must have
  // run before this test.
  if (engine.documentKind != ValEngine::kindMarkup) return false;
  const StrStore &media = engine.servedMediaType;
  // A served type outranks the extension: "notes.txt" served as text/html is not plain text here.
  return media.isEmpty() ? equalsNoCase(extension, u"txt") : equalsNoCase(media.view(), u"text/plain");
}

} // namespace

void ValEngine::readHttpHeaders() {
  try {
    FileStore *headers = run.job ? run.job->headerLines.get() : nullptr;
    if (!headers) return;
    // Read before the loop, because the loop fills servedMediaType itself. Tested inside, the
    // first Content-Type line would lock out later ones; as it stands the last such line wins, in
    // the variables and in servedMediaType alike.
    const bool jobNamedType = !servedMediaType.isEmpty();
    for (uint64_t i = 0; i < headers->lines.inarray; ++i) {
      const char16_t *line = headers->getLineText(i);
      std::u16string_view text(line ? line : u"");
      while (!text.empty() && isHeaderSpace(text.front())) text.remove_prefix(1);
      constexpr std::u16string_view name = u"Content-Type:";
      if (!beginsNoCase(text, name)) continue;
      const StrStore whole(text.size(), text);
      interpreter->variables.setString(varContentType, whole);
      std::u16string_view value = text.substr(name.size());
      const size_t semicolon = value.find(u';');
      // From "Content-Type: text/html; charset=utf-8" the value is " text/html; charset=utf-8" and
      // this leaves "text/html". Without a semicolon the whole value is the type.
      const std::u16string_view mime = trimmed(semicolon == std::u16string_view::npos ? value : value.substr(0, semicolon));
      const StrStore mimeType(mime.size(), mime);
      interpreter->variables.setString(varMimeType, mimeType);
      StrStore charset;
      const StrStore valueText(value.size(), value);
      // Reads the whole value, not the shortened type, since the charset stands behind the
      // semicolon.
      charset.setCharsetFromContentType(valueText.c_str());
      interpreter->variables.setString(varCharset, charset);
      // A type named by the job stays in force for the kind decision, while the variables still
      // show what the header said.
      if (!jobNamedType) servedMediaType = mimeType;
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041155: ", caught);
  }
}

// Works in stages: gather hints (css, json, js), choose a kind from the job type and the hints,
// try the link-list kinds, correct for style sheets, then store the result and run the start
// programs. The job must be present, as it is used without a test.
void ValEngine::detectDocumentKind(const StrStore &extension) {
  try {
    JobClass &job = *run.job;
    const StrStore &media = servedMediaType;
    const std::u16string_view ext = extension.view();
    // Kept apart from js so that dropping the content's hints can restore the job's own marker
    // instead of clearing it.
    const bool jobScriptMarker = scriptMarker != 0;
    bool css = false, json = false, js = jobScriptMarker;
    const bool partial = (job.settings.jobFlags2 & settings::job2PartialDocument) != 0;
    bool contentCheck = false;
    if (!media.isEmpty()) {
      // With a served type the extension is not asked for hints at all; the content is considered
      // only if the type is neither a style sheet nor a script.
      if (mediaTypeQuery(*this, 21002, media)) css = true;
      else if (mediaTypeQuery(*this, 21001, media)) js = true;
      else contentCheck = true;
    } else if (equalsNoCase(ext, u"css")) {
      css = true;
    } else if (equalsNoCase(ext, u"js")) {
      js = true;
    } else {
      contentCheck = true;
    }
    if (contentCheck &&
        ((job.settings.jobFlags & settings::jobUnattended) || partial || (ext.empty() && media.isEmpty()))) {
      // Reached only for an unattended or partial job, or when neither type nor extension is
      // known. A style sheet finding wins over JSON, and JSON over JavaScript.
      DocumentKindSniffer sniffer(job.document);
      sniffer.sniff();
      if (sniffer.flags & DocumentKindSniffer::styleSheet) css = true;
      else if (sniffer.flags & DocumentKindSniffer::json) json = true;
      else if (sniffer.flags & DocumentKindSniffer::javaScript) js = true;
    }

    const int32_t type = job.settings.jobType;
    int32_t kind = type;
    // Settled means that later steps may not change the kind. A job type other than markup or
    // links-only is final from the start.
    bool settled = type != kindMarkup && type != kindLinksOnly;
    if (partial && type == kindMarkup) {
      kind = js ? kindJavaScript : kindMarkup;
      // A partial document that is not a script stays unsettled and goes through the full choice
      // below.
      settled = js;
    }
    bool linkListStep = kind == kindLinksOnly && !settled;
    if (kind == kindMarkup && !settled) {
      linkListStep = true;
      auto settle = [&](int32_t k) {
        kind = k;
        settled = true;
        // Ends the link-list step too: a page named "links.html" is settled as markup and is not
        // turned into a list of links, however many it holds.
        linkListStep = false;
      };
      // A served media type, a name or an extension that names a kind wins over what the content looks like:
      // robots.txt files hold "//" in their addresses and "/*" in their patterns, which the content check takes for
      // a script or a style sheet. What the content check found is dropped then; a script marker of the job stays.
      auto settleNamed = [&](int32_t k) {
        settle(k);
        css = false;
        js = jobScriptMarker;
      };
      // A JSON type that none of the three tests takes leaves the kind at markup, unsettled, since
      // the later branches are skipped.
      if (!media.isEmpty() && containsNoCase(media.view(), u"json")) {
        if (classified(25024, media)) settleNamed(kindJsonLines);
        else if (classified(25025, media)) settleNamed(kindNdjson);
        else if (equalsNoCase(media.view(), u"application/json") || equalsNoCase(media.view(), u"text/json"))
          settleNamed(kindJson);
      } else if (!media.isEmpty()) {
        if (equalsNoCase(media.view(), u"text/plain")) {
          // Under another name text/plain stays unsettled markup, so the link-list step can still
          // claim it; otherwise checkDocumentType refuses it.
          if (namedRobotsTxt(*this)) settleNamed(kindRobotsTxt);
        } else if (equalsNoCase(media.view(), u"text/cache-manifest")) {
          settleNamed(kindCacheManifest);
        } else if (classified(25009, media)) {
          settle(kindJavaScript);
        }
      } else if (equalsNoCase(ext, u"html") || equalsNoCase(ext, u"htm")) {
        settleNamed(kindMarkup);
      } else if (equalsNoCase(ext, u"jsonl")) {
        settleNamed(kindJsonLines);
      } else if (equalsNoCase(ext, u"ndjson")) {
        settleNamed(kindNdjson);
      } else if (equalsNoCase(ext, u"appcache")) {
        settleNamed(kindCacheManifest);
      } else if (equalsNoCase(ext, u"json")) {
        settleNamed(kindJson);
      } else if (equalsNoCase(ext, u"txt") && namedRobotsTxt(*this)) {
        settleNamed(kindRobotsTxt);
      } else if (equalsNoCase(ext, u"txt")) {
        // Plain text: the "//" of an address or the "/*" of a pattern in it make no script or style sheet of it.
        css = false;
        // The kind stays unsettled here too, which leaves the document open to the link-list step
        // before it is refused as plain text.
        json = false;
        js = jobScriptMarker;
      } else if (contentCheck && readsAsRobotsTxt(job.document)) {
        // A robots.txt under another name (a copy, a file without an extension).
        settleNamed(kindRobotsTxt);
      } else if (css) {
        // These last three branches are reached only without a served type; a served style sheet
        // gets its kind further down.
        settle(kindStyleSheet);
      } else if (json) {
        settle(kindJson);
      } else if (js) {
        settle(kindJavaScript);
      }
    }
    if (linkListStep && (kind == kindMarkup || kind == kindLinksOnly) &&
        settingsFlag(settings::validatorFlags2, settings::detectLinkLists)) {
      int32_t marker = 0;
      // The stricter form is tried first; only a document that is not a link list is tested for
      // links scattered in text.
      if (job.document.isLinkList(&marker)) {
        kind = kindLinkList;
        settled = true;
      } else if (job.document.isRandomLinkText(nullptr)) {
        kind = kindLinksInText;
        settled = true;
      }
    }
    if (css && kind != kindStyleSheet && kind != kindSpellingOnly) {
      // A links-only job on a style sheet becomes a style sheet check below, so the output that
      // such a job did not ask for is switched off here, while the kind still tells the two apart.
      if (kind == kindLinksOnly) {
        setSettingsFlag(settings::outputFlags, settings::showComments, false);
        setSettingsFlag(settings::outputFlags, settings::showWarnings, false);
        setSettingsFlag(settings::outputFlags, settings::showRegularMessages, false);
        setSettingsFlag(settings::outputFlags, settings::outputRegistryRead, false);
      }
      // Makes a style sheet of a document served with a style sheet type. A settled kind, such as
      // a link list found above, is kept.
      if (!settled) kind = kindStyleSheet;
    }
    scriptMarker = js ? 1 : 0;
    // Has to be stored before runStartOfValidation, which picks the kinds it serves by it.
    documentKind = kind;
    runStartOfValidation();

    if (kind == kindSpellingOnly) {
      if (js) reportNote(*this, kindMessage(KindMessage::javaScriptNoSpelling));
      if (css) reportNote(*this, kindMessage(KindMessage::cssNoSpelling));
    } else if (!media.isEmpty() && kind == kindMarkup && job.document.lines.inarray > 0) {
      const char16_t *first = job.document.getLineText(0);
      const std::u16string_view line(first ? first : u"");
      // substr cuts a shorter line without failing, and the comparison is then false. The 14 units
      // are compared with case, and text may follow: "CACHE MANIFEST # v2" matches.
      if (line.substr(0, 14) == u"CACHE MANIFEST")
        reportLineEntry(*this, 0, kindMessage(KindMessage::cacheManifestMisserved), {media.view()});
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041140: ", caught);
  }
}

void ValEngine::runStartOfValidation() {
  if (documentKind != kindMarkup && documentKind != kindStyleSheet && documentKind != kindJavaScript) return;
  if (const KZProgramStore *program = configuration ? configuration->getProgramText(5) : nullptr) {
    // An error is reported only when the program ran and left one. The event program below runs in
    // either case, so a failing configuration program does not suppress it.
    if (interpreter->runTokenizedProgram(program, programStartValidation) && interpreter->errorInfo.hasError()) {
      interpreter->errorInfo.getText(interpreterErrorText);
      printError(308, interpreterErrorText.c_str());
    }
  }
  runEventProgram(u"onStartValidation");
}

// Answers 0 to go on and 1 when the run is over. Each path that answers 1 has already called
// go_Finish, directly or through refuseMediaType, so the caller must not finish the run again.
int32_t ValEngine::checkDocumentType(const StrStore &extension) {
  const StrStore &media = servedMediaType;
  if (plainText(*this, extension.view())) {
    // Plain text is refused in one message rather than checked as the markup it is not.
    const StrStore type(u"text/plain");
    // Only a served type can be wrong about HTML, so a local .txt file goes straight to the
    // refusal, even if it starts with an HTML5 doctype.
    if (!media.isEmpty() && abortMisservedHtml(type)) {
      go_Finish();
      return 1;
    }
    return refuseMediaType(type);
  }
  if (!media.isEmpty()) {
    if (mediaTypeQuery(*this, 21000, media)) {
      // A links-only run on a script ends with the summary messages alone, without a refusal
      // message.
      if (documentKind == kindLinksOnly && classified(25009, media)) {
        addRunSummaryMessages(13);
        go_Finish();
        return 1;
      }
      return 0;
    }
    // Asked before the general refusal, so that HTML under a wrong type gets the message that
    // names this cause, and only that one.
    if (abortMisservedHtml(media)) {
      go_Finish();
      return 1;
    }
    return refuseMediaType(media);
  }
  // The extension counts only when no type was served; a .vbs address served as text/html has been
  // judged by its type above.
  if (equalsNoCase(extension.view(), u"vbs")) {
    reportEntry(*this, kindMessage(KindMessage::cannotCheckVbScript), nullptr, {extension.view()});
    addRunSummaryMessages(13);
    go_Finish();
    return 1;
  }
  if (documentKind == kindLinksOnly && equalsNoCase(extension.view(), u"js")) {
    addRunSummaryMessages(13);
    go_Finish();
    return 1;
  }
  return 0;
}

int32_t ValEngine::refuseMediaType(const StrStore &mediaType) {
  const std::u16string_view header = variableText(*interpreter, varContentType);
  StrStore headerGiven;
  // The sentence about the header is added only if one is known; otherwise the message gets an
  // empty second argument.
  if (!header.empty()) appendMessageText(headerGivenSentence, {header}, headerGiven);
  reportEntry(*this, kindMessage(KindMessage::cannotCheckType), nullptr, {mediaType.view(), headerGiven.view()});
  addRunSummaryMessages(13);
  go_Finish();
  return 1;
}

// Acts only on a document that starts with the HTML5 doctype; otherwise it changes nothing and
// answers false. It marks the run as aborted and adds the summary but does not call go_Finish,
// which checkDocumentType does after it.
bool ValEngine::abortMisservedHtml(const StrStore &mediaType) {
  if (!run.job || !run.job->document.startsWithHtml5Doctype()) return false;
  reportEntry(*this, kindMessage(KindMessage::htmlMisserved), nullptr, {mediaType.view()});
  runFlags |= runAbort;
  addRunSummaryMessages(13);
  return true;
}

void ValEngine::checkHttpCharset() {
  const bool extended = settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  const std::u16string_view header = variableText(*interpreter, varContentType);
  const std::u16string_view mime = variableText(*interpreter, varMimeType);
  // Empty both when no Content-Type came and when one came without a charset; the header text is
  // quoted only in the second case.
  if (variableText(*interpreter, varCharset).empty()) {
    StrStore text(u"A document charset (encoding) was not provided in the HTTP headers for this document. ");
    if (extended) text.appendText(u"It is recommended that a charset be specified in the HTTP headers. ");
    if (!header.empty()) {
      text.appendText(u"The ");
      appendQuoted(text, u"Content-Type").appendText(u" HTTP header that was given was ");
      appendQuoted(text, header).appendText(u" with no charset. ");
    }
    if (extended)
      text.appendText(u"Note: This typically requires a web server configuration change or, if a script, a function "
                      u"to output the desired HTTP header (like header() in PHP). ");
    StrStore help;
    documentServices().getValueString(*interpreter, help, 43);
    // The sentences above end in a space so that they can be joined in any selection; the last one
    // is trimmed once the help text is in.
    text.appendStore(help).trimRight();
    reportMessage(*this, MessageReport(MsgRecord::typeComment, text.c_str(),
                                       documentKind == kindStyleSheet ? coreids::msgNoCharsetStyleSheet
                                                                      : coreids::msgNoCharset,
                                       nullptr, 60));
  }
  if (header.empty() || mime.empty()) {
    reportEntry(*this, kindMessage(KindMessage::noContentType), nullptr);
    // "Content-Type: ; charset=utf-8" has a header text but no type: it is reported here, and the
    // type checks below have nothing to compare.
    if (mime.empty()) return;
  }
  if (equalsNoCase(mime, u"text/javascript")) {
    reportEntry(*this, kindMessage(KindMessage::obsoleteJavaScriptType), nullptr, {mime});
  } else if (mime == u"application/x-javascript") {
    reportEntry(*this, kindMessage(KindMessage::experimentalJavaScriptType), nullptr, {mime});
  } else if (!equalsNoCase(mime, u"text/html") && !equalsNoCase(mime, u"application/xhtml+xml")) {
    const StrStore type(mime.size(), mime);
    // The answer is not needed: when the document is HTML, the abort flag is already set in
    // runFlags.
    abortMisservedHtml(type);
  }
}
