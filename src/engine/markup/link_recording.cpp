// The checks of a link text being recorded (upper-case letters in the host and in the scheme) and the link-check
// program of the links-only pass.
#include <string>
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
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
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

// Bits of the addLink() flag word that a call by attribute name may carry and still be read by ProgramShape: the
// name (1), the kind of target the tag implies (0x40) and the insecure-content test (0x400).
constexpr int64_t addLinkByName = 0x1;
constexpr int64_t addLinkShapeFlags = 0x1 | 0x40 | 0x400;
constexpr int64_t addLinkInsecureCheck = 0x400;

// Reads the tokens of the link-check program for what a validation's run of it can do (MarkupLinkCheckTags): the
// program is statements of these forms only, blocks in braces:
// - runLinkCheckProgramForTags("NAME", ...), which does nothing once the list is set;
// - addLink(FLAGS, "NAME") with flags of addLinkShapeFlags and the name bit;
// - if (TEST) { ... } with an optional else { ... }, where TEST is isDefined("NAME") == 0 (its block is left out:
//   it does not run while the variable is defined; the else block is read) or compares stricmp(getTagName(),
//   "TEXT") with an integer (both blocks are read).
// Anything else (another call, an assignment, a variable) makes the program one that always runs.
class ProgramShape {
public:
  ProgramShape(const KZProgramStore &program, MarkupLinkCheckTags &shape) : program_(program), shape_(shape) {}

  bool read() { return statements(0, program_.count); }

private:
  const ProgramToken *at(uint64_t index) const { return interpreter_tokens::tokenAt(program_, index); }
  bool is(uint64_t index, int32_t type) const {
    const ProgramToken *token = at(index);
    return token && token->type == type;
  }
  // The index of the token that the linked token at index ('(' or '{') closes with; 0 when there is none.
  uint64_t closing(uint64_t index) const {
    const ProgramToken *token = at(index);
    const int64_t close = token ? interpreter_tokens::linkAfter(*token, index, program_.count) : -1;
    return close > 0 ? static_cast<uint64_t>(close) : 0;
  }

  bool statements(uint64_t from, uint64_t end) {
    while (from < end) {
      if (!statement(from, end)) return false;
    }
    return true;
  }

  // One statement at from, which ends up after it (and after its ';').
  bool statement(uint64_t &from, uint64_t end) {
    const ProgramToken *first = at(from);
    if (!first) return false;
    uint64_t next = 0;
    switch (first->type) {
    case tokSemicolon: next = from + 1; break;
    case kw_runLinkCheckProgramForTags: next = tagList(from); break;
    case kw_addLink: next = namedLink(from); break;
    case kw_if: next = test(from, end); break;
    default: return false;
    }
    if (next == 0 || next > end) return false;
    if (next < end && is(next, tokSemicolon)) ++next;
    from = next;
    return true;
  }

  uint64_t tagList(uint64_t call) const {
    const uint64_t close = is(call + 1, tokOpenParen) ? closing(call + 1) : 0;
    if (close == 0 || !at(call)->isCallName) return 0;
    for (uint64_t i = call + 2; i < close; ++i)
      if (!is(i, tokString) && !is(i, tokComma)) return 0;
    return close + 1;
  }

  // addLink FLAGS , "NAME" ) (the tokenizer takes out the '(').
  uint64_t namedLink(uint64_t call) {
    const ProgramToken &keyword = *at(call);
    const ProgramToken *flags = at(call + 1);
    const ProgramToken *name = at(call + 3);
    if ((keyword.tokenFlags & ProgramToken::argsAbsorbed) || keyword.subToken || !flags ||
        flags->type != tokInteger || !flags->hasIntValue || flags->subToken || !is(call + 2, tokComma) || !name ||
        name->type != tokString || name->subToken || !is(call + 4, tokCloseParen))
      return 0;
    if (!(flags->value & addLinkByName) || (flags->value & ~addLinkShapeFlags)) return 0;
    const std::u16string_view text = name->text.view();
    if (text.size() >= 64) return 0;
    const bool checked = (flags->value & addLinkInsecureCheck) != 0;
    for (MarkupLinkCheckTags::LinkName &known : shape_.linkNames)
      if (equalsNoCase(known.name, text)) {
        known.insecureCheck = known.insecureCheck || checked;
        return call + 5;
      }
    shape_.linkNames.push_back({std::u16string(text), checked});
    shape_.linkNameLengths |= uint64_t{1} << text.size();
    return call + 5;
  }

  // if ( TEST ) { ... } [else { ... }]
  uint64_t test(uint64_t keyword, uint64_t end) {
    const uint64_t close = is(keyword + 1, tokOpenParen) ? closing(keyword + 1) : 0;
    const uint64_t blockEnd = close && is(close + 1, tokOpenBrace) ? closing(close + 1) : 0;
    if (blockEnd == 0 || blockEnd >= end) return 0;
    const bool guard = guardTest(keyword + 2, close);
    if (!guard && !(tagNameTest(keyword + 2, close) && statements(close + 2, blockEnd))) return 0;
    if (!is(blockEnd + 1, kw_else)) return blockEnd + 1;
    const uint64_t elseEnd = is(blockEnd + 2, tokOpenBrace) ? closing(blockEnd + 2) : 0;
    if (elseEnd == 0 || elseEnd >= end || !statements(blockEnd + 3, elseEnd)) return 0;
    return elseEnd + 1;
  }

  // isDefined ( "NAME" ) ==0, the whole test from from up to close.
  bool guardTest(uint64_t from, uint64_t close) {
    const ProgramToken *name = at(from + 2);
    const ProgramToken *compare = at(from + 4);
    if (from + 5 != close || !is(from, kw_isDefined) || at(from)->subToken || closing(from + 1) != from + 3 ||
        !name || name->type != tokString || !compare || compare->type != tokEqual ||
        !(compare->tokenFlags & ProgramToken::intArg) || !compare->subToken || compare->subToken->value != 0)
      return false;
    for (const std::u16string &known : shape_.guardNames)
      if (known == name->text.view()) return true;
    shape_.guardNames.emplace_back(name->text.view());
    return true;
  }

  // stricmp getTagName ( ) , "TEXT" ) OP, the whole test from from up to close, with OP a comparison of an integer
  // literal (the tokenizer takes out stricmp's '(' and attaches the literal to the operator): a test of the tag name
  // that changes nothing and, with its two arguments, cannot fail.
  bool tagNameTest(uint64_t from, uint64_t close) const {
    const ProgramToken *text = at(from + 5);
    const ProgramToken *compare = at(from + 7);
    return from + 8 == close && is(from, kw_stricmp) && !at(from)->subToken && is(from + 1, kw_getTagName) &&
           closing(from + 2) == from + 3 && is(from + 4, tokComma) && text && text->type == tokString &&
           !text->subToken && is(from + 6, tokCloseParen) && compare &&
           (compare->tokenFlags & ProgramToken::comparison) && (compare->tokenFlags & ProgramToken::intArg) &&
           compare->subToken && compare->subToken->type == tokInteger;
  }


  const KZProgramStore &program_;
  MarkupLinkCheckTags &shape_;
};

// The shape of program in run's link-check state, read when it is another program than the last one read.
const MarkupLinkCheckTags &shapeOf(MarkupRun &run, const KZProgramStore &program) {
  MarkupLinkCheckTags &shape = run.linkCheck;
  if (shape.shapeOf == &program) return shape;
  shape.shapeOf = &program;
  shape.linkNames.clear();
  shape.linkNameLengths = 0;
  shape.guardNames.clear();
  shape.namedLinksOnly = ProgramShape(program, shape).read();
  return shape;
}

// Whether the validation's run of program for the current start tag would add nothing (see MarkupLinkCheckTags): its
// tag list is set, every guard variable is defined, and each attribute of a name its addLink() calls give is one
// whose value the tag's checks recorded and that no call sends to the insecure-content test (the calls then end
// without recording, see addLink()).
bool linkCheckAddsNothing(MarkupRun &run, ValEngine &engine, const KZProgramStore &program) {
  const MarkupLinkCheckTags &shape = shapeOf(run, program);
  if (!shape.namedLinksOnly || !run.linkCheck.linkCheckTags) return false;
  const TagDisArray &parts = run.currentToken->tagParts;
  for (int64_t i = 1; i < parts.partCount; ++i) {
    TagDis *part = parts.part(i);
    if (!part) continue;
    const std::u16string_view name = part->name.view();
    if (name.size() >= 64 || !((shape.linkNameLengths >> name.size()) & 1)) continue;
    for (const MarkupLinkCheckTags::LinkName &link : shape.linkNames) {
      if (link.name.size() != name.size() || !equalsNoCase(link.name, name)) continue;
      if (link.insecureCheck) return false;
      const StrStoreEx *decoded = part->getDecodedText();
      if (!engine.tagLinkTexts.holds(decoded ? decoded->view() : part->value.view())) return false;
      break;
    }
  }
  // As isDefined() finds them: by name, in the interpreter's variables.
  for (const std::u16string &name : shape.guardNames)
    if (!engine.interpreter->variables.find(std::u16string_view(name))) return false;
  return true;
}

// The configuration's link-check program when it runs for the current start tag, whose parts are dissected: null
// when there is none or the program limited itself to other tag names.
KZProgramStore *linkCheckProgramForTag(MarkupRun &run, ValEngine &engine) {
  const TagDis *name = run.currentToken->tagParts.part(0);
  if (!name || !engine.interpreter) return nullptr;
  if (run.linkCheck.linkCheckTags && !run.linkCheck.linkCheckTagIndex.contains(name->name.view())) return nullptr;
  return engine.configuration ? engine.configuration->getProgramText(markupids::programLinkCheckText) : nullptr;
}

// Runs the configuration's link-check program for the current start tag.
void runLinkCheckProgram(ValEngine &engine, KZProgramStore *program) {
  InterpreterW &in = *engine.interpreter;
  if (in.runTokenizedProgram(program, programLinkCheck) && in.errorInfo.hasError()) {
    in.errorInfo.getText(engine.interpreterErrorText);
    engine.printError(markupids::msgLinkCheckProgramFailed, engine.interpreterErrorText.c_str());
  }
}

} // namespace

void runLinkCheckProgramForTag(MarkupRun &run, ValEngine &engine) {
  prepareTagParts(run, engine, DissectKind::startTag, DissectReporting::silent);
  if (KZProgramStore *program = linkCheckProgramForTag(run, engine)) runLinkCheckProgram(engine, program);
  // A style attribute's url() links, as a validation records them when it reads the declarations.
  if (run.currentToken->tagParts.findAttribute(u"style", 5)) setTagDisStyleSsg(*run.currentToken, engine, 0);
}

void addLinkCheckProgramLinks(MarkupRun &run, ValEngine &engine) {
  if (engine.runFlags & ValEngine::runAbort) return;
  KZProgramStore *program = linkCheckProgramForTag(run, engine);
  if (!program || linkCheckAddsNothing(run, engine, *program)) return;
  engine.fillingTagLinks = true;
  try {
    runLinkCheckProgram(engine, program);
  } catch (...) {
    engine.fillingTagLinks = false;
    throw;
  }
  engine.fillingTagLinks = false;
}

} // namespace markup
