// The checks of a link text being recorded (upper-case letters in the host and in the scheme) and the link-check
// program of the links-only pass.
#include <string_view>

#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/config/cfg_store.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace markup {

namespace {

bool isAsciiUpper(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }

bool hasAsciiUpper(std::u16string_view text) {
  for (char16_t unit : text)
    if (isAsciiUpper(unit)) return true;
  return false;
}

// Whether text begins with a special scheme and ":" (http, https, ftp, file, gopher, ws, wss; any case). The first
// ':' of such a text stands right after its scheme, so its place picks the names to compare; most links have none
// within the first seven units.
bool hasSpecialSchemePrefix(std::u16string_view text) {
  size_t colon = 0;
  while (colon < text.size() && colon < 7 && text[colon] != u':') ++colon;
  if (colon >= text.size() || text[colon] != u':') return false;
  switch (colon) {
  case 2: return beginsNoCase(text, u"ws:");
  case 3: return beginsNoCase(text, u"ftp:") || beginsNoCase(text, u"wss:");
  case 4: return beginsNoCase(text, u"http:") || beginsNoCase(text, u"file:");
  case 5: return beginsNoCase(text, u"https:");
  case 6: return beginsNoCase(text, u"gopher:");
  default: return false;
  }
}

// Adds one of the two case warnings (style category, at where) while counter stays at most 3.
void addCaseWarning(ValEngine &engine, std::u16string_view counter, std::u16string_view what, std::u16string_view shown,
                    const char16_t *explanation, int32_t msgid, const Location &where) {
  if (incrementCounter(engine, counter) > 3) return;
  StrStore text(u"This link contains a ");
  text.append(what.data(), static_cast<int64_t>(what.size()));
  text.appendText(u" (");
  text.append(shown.data(), static_cast<int64_t>(shown.size()));
  text.appendText(u") with uppercase characters. ");
  appendExtendedInfo(engine, text, explanation);
  appendMessageLimitNote(text, 3);
  program_messages::addMessage(*engine.interpreter, program_messages::deliver, msgid, program_messages::storeWarning,
                               markupids::categoryGoodStyle, text, &where);
}

// The host of url as written (after "scheme://" and any user information, up to the port, path, query or
// fragment), when it is the parsed host but for letter case; else the parsed host. The host parser gives domains in
// their lower-case ASCII form, so the letters as written are taken from the text.
std::u16string_view hostAsWritten(std::u16string_view url, std::u16string_view parsedHost) {
  const size_t slashes = url.find(u"//");
  if (slashes == std::u16string_view::npos) return parsedHost;
  std::u16string_view authority = url.substr(slashes + 2);
  authority = authority.substr(0, authority.find_first_of(u"/?#\\"));
  const size_t at = authority.rfind(u'@');
  if (at != std::u16string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty() || authority.front() != u'[') authority = authority.substr(0, authority.find(u':'));
  return equalsNoCase(authority, parsedHost) ? authority : parsedHost;
}

// Whether url (beginning with a special scheme and ":") may give one of the case warnings, before it is parsed: the
// scheme (the text before the first ":") or the text after the first "//" up to the path, query or fragment holds
// an upper-case ASCII letter. The parsed host is in lower case (the host parser lowers letters and writes hex digits
// in lower case), so only the host as written can show upper case.
bool mayHaveUpperCaseSchemeOrHost(std::u16string_view url) {
  if (hasAsciiUpper(url.substr(0, url.find(u':')))) return true;
  const size_t slashes = url.find(u"//");
  if (slashes == std::u16string_view::npos) return false;
  const std::u16string_view authority = url.substr(slashes + 2);
  return hasAsciiUpper(authority.substr(0, authority.find_first_of(u"/?#\\")));
}

} // namespace

void checkLinkCase(ValEngine &engine, const LinkArgs &link, std::u16string_view text) {
  reportUpperCaseLink(engine, link, text);
}

void reportUpperCaseLink(ValEngine &engine, const LinkArgs &link, std::u16string_view url) {
  if (!engine.interpreter || !hasSpecialSchemePrefix(url) || !hasAsciiUpper(url)) return;
  if (!mayHaveUpperCaseSchemeOrHost(url)) return;
  const Location where = link.getLocation(engine);
  if (where.line < 0) return;
  StrStore text;
  text.setStringAndStringLength(url.data(), static_cast<int64_t>(url.size()));
  UrlRecord parsed;
  if (!parsed.parse(text.c_str(), nullptr) || parsed.errors) return;
  const std::u16string_view host = parsed.host ? hostAsWritten(url, parsed.host->view()) : std::u16string_view();
  if (hasAsciiUpper(host))
    addCaseWarning(engine, u"addlinkhostnamecontainsUPPERCASEmsgcount", u"hostname", host,
                   u"Although uppercase is technically allowed, it is recommended that only lowercase characters be "
                   u"used. Hostnames are case insensitive and user agents often convert them to lowercase and "
                   u"display them as lowercase.",
                   markupids::idLinkHostUpperCase, where);
  if ((parsed.flags & UrlRecord::upperCaseScheme) && parsed.scheme) {
    const size_t length = static_cast<size_t>(parsed.scheme->length);
    addCaseWarning(engine, u"addlinkschemecontainsUPPERCASEmsgcount", u"protocol", url.substr(0, length),
                   u"Although uppercase is technically allowed, it is recommended that only lowercase characters be "
                   u"used. Protocols are case insensitive and user agents often convert them to lowercase and display "
                   u"them as lowercase.",
                   markupids::idLinkSchemeUpperCase, where);
  }
}

namespace {

// Runs the configuration's link-check program for the current start tag, whose parts are dissected, unless the
// program limited itself to other tag names.
void runLinkCheckProgram(MarkupRun &run, ValEngine &engine) {
  const TagDis *name = run.currentToken->tagParts.part(0);
  if (!name || !engine.interpreter) return;
  if (run.linkCheck.linkCheckTags && !run.linkCheck.linkCheckTagIndex.contains(name->name.view())) return;
  KZProgramStore *program =
      engine.configuration ? engine.configuration->getProgramText(markupids::programLinkCheckText) : nullptr;
  if (!program) return;
  InterpreterW &in = *engine.interpreter;
  if (in.runTokenizedProgram(program, programLinkCheck) && in.errorInfo.hasError()) {
    in.errorInfo.getText(engine.interpreterErrorText);
    engine.printError(markupids::msgLinkCheckProgramFailed, engine.interpreterErrorText.c_str());
  }
}

} // namespace

void runLinkCheckProgramForTag(MarkupRun &run, ValEngine &engine) {
  prepareTagParts(run, engine, DissectKind::startTag, DissectReporting::silent);
  runLinkCheckProgram(run, engine);
  // A style attribute's url() links, as a validation records them when it reads the declarations.
  if (run.currentToken->tagParts.findAttribute(u"style", 5)) setTagDisStyleSsg(*run.currentToken, engine, 0);
}

void addLinkCheckProgramLinks(MarkupRun &run, ValEngine &engine) {
  if (engine.runFlags & ValEngine::runAbort) return;
  engine.fillingTagLinks = true;
  try {
    runLinkCheckProgram(run, engine);
  } catch (...) {
    engine.fillingTagLinks = false;
    throw;
  }
  engine.fillingTagLinks = false;
}

} // namespace markup
