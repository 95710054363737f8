// The link table of a document: import from the result's link arrays, refresh from the engine's link cache, the
// media-type check, counting, the summary line, handing links to the link check, and the text and CSV exports.
#include "editor/app/documents/link_table.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "base/link_markup.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/state/editor_utilities.h"
#include "platform/collation.h"
#include "platform/text.h"

namespace editor {
namespace {

// Engine identifiers of the link table.
constexpr int32_t resultDocumentName = 9004;   // QNBSetStringW: the name links are resolved against
constexpr int32_t resultResolveNote = 9006;    // QNBGetStringW: the engine's note about resolving links
constexpr int32_t arrayValueText = 20000;      // QNBGetString4W
constexpr int32_t arrayValueNumber = 45000;    // QNBGetInteger7EZ
constexpr int32_t resolveAgainstDocument = 42001; // QNBGetString8W
constexpr int32_t linkStatusClass = 25003;     // QNBGetInteger5W keyed by address
constexpr int32_t linkBytes = 25007;
constexpr int32_t linkDuration = 25017;
constexpr int32_t linkEngineFlags = 25026;
constexpr int32_t linkStatusString = 24000;    // QNBGetString5W keyed by address
constexpr int32_t linkNoteString = 24001;
constexpr int32_t linkContentType = 24004;
constexpr int32_t isWoff2Type = 25021;
constexpr int32_t addLinkToCheck = 17009;      // QNBSetString3W
constexpr int32_t addHostToResolve = 17018;
constexpr int32_t linkUserName = 28000;        // QNBSetString7W
constexpr int32_t linkPassword = 28001;
constexpr int32_t linkUserAgent = 28002;
constexpr int32_t linkAcceptLanguage = 28003;
constexpr int32_t linkManifestType = 28004;
constexpr int32_t linkFlagWord = 39000;        // QNBSetFlag6
// Cleared as the last call on a link that queueLinkChecks hands over, after the link's own fields
// and flags have been set.
constexpr int32_t linkFlagPending = 2048;
constexpr int32_t linkFlagHostOnly = 0x2000000;
constexpr int32_t configLinkCheckMode = 4016;  // configuration integer, 0 before the editor's own check
constexpr int32_t linkCheckJobType = 7;
constexpr int32_t linkCheckJobAllowBit = 0x10000; // of job flag word 2000
constexpr uint32_t sitePrefixFromRoot = 0x1;   // Flags2V45: a site's credentials go to its whole host

// Engine link flags of "links_flags".
constexpr int64_t engineLocal = 0x1;
constexpr int64_t engineKeepReferences = 0x20;
constexpr int64_t engineNoAbsolute = 0x100;
constexpr int64_t engineExtraBit = 0x20000;
// When this bit comes back, the record gets refreshedFinal, and refreshFromEngine then returns at
// once until refreshAllLinksFromEngine is called with recountForce.
constexpr int64_t engineFinalBit = 0x10; // of link value 25026

// Engine use flags, in the order they are tried, and the record's use bits they give.
struct UseBit {
  int64_t engine;
  uint32_t record;
};
// The import stops at the first bit that matches, so a link gets at most one use from this table.
// Engine flags 0x240 hold both 0x40 and 0x200 and give useScript alone. Changing the order changes
// which use wins.
constexpr UseBit useBits[] = {
    {0x40, EditorLinkStore::useScript},  {0x80, EditorLinkStore::useStyleSheet}, {0x200, EditorLinkStore::useImage},
    {0x800, EditorLinkStore::useAudio},  {0x1000, EditorLinkStore::useVideo},    {0x2000, EditorLinkStore::useXml},
    {0x4000, EditorLinkStore::usePng},   {0x8000, EditorLinkStore::useFont},     {0x10000, EditorLinkStore::useJson},
};

// The media-type checks by use, in the order they are tried.
struct UseCheck {
  uint32_t use;
  int32_t test;
  const char16_t *lead;
  const char16_t *ending;
};
// Only the first entry whose use bit is set on the link is tested. A test result of 0 means the
// type doesn't fit, and the message is then lead, the received type in full, and ending. Any other
// result, a negative one included, raises no problem.
constexpr UseCheck useChecks[] = {
    {EditorLinkStore::useStyleSheet, 25010, u"Expected a CSS media type like \"text/css\" but got \"",
     u"\" instead (link was specified as CSS)"},
    {EditorLinkStore::useImage, 25014, u"Expected an image media type but got \"", u"\" instead"},
    {EditorLinkStore::useScript, 25009, u"Expected a JavaScript media type but got \"",
     u"\" instead (link was used as a JavaScript source)"},
    {EditorLinkStore::useAudio, 25015, u"Expected an audio media type but got \"", u"\" instead"},
    {EditorLinkStore::useVideo, 25016, u"Expected a video media type but got \"", u"\" instead"},
    {EditorLinkStore::useXml, 25019,
     u"Expected an XML media type like \"application/xml\" or \"text/xml\" but got \"", u"\" instead"},
    {EditorLinkStore::usePng, 25020, u"Expected a PNG image media type like \"image/png\" but got \"", u"\" instead"},
    {EditorLinkStore::useFont, 25022, u"Expected a font media type but got \"", u"\" instead"},
    {EditorLinkStore::useJson, 25018, u"Expected a JSON media type (application/json) but got \"", u"\" instead"},
};

// The host-and-slash prefix of the tag-manager service whose pixel answers image/gif where text/plain is expected.
constexpr std::u16string_view tagManagerPrefix = u"tags.example.net/";

constexpr std::u16string_view notCheckedText = u"[not checked]";
constexpr std::u16string_view checkMediaTypeText = u"Check Media Type";
constexpr std::u16string_view httpNote = u"SECURITY WARNING: Link is http (instead of https).";
constexpr std::u16string_view protocolRelativeNote =
    u"SECURITY WARNING: Link is protocol-relative (instead of https).";

// Makes a copy, so the result doesn't depend on how long the engine's pointer stays valid. Null
// becomes an empty string, which lets callers pass on an absent array entry without a test of
// their own.
std::u16string engineText(const char16_t *text) { return text ? std::u16string(text) : std::u16string(); }

bool equalNoCase(std::u16string_view a, std::u16string_view b) { return viewEquals(a, b, true); }

bool startsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

// The text up to its first ';', blanks around it removed.
std::u16string_view cutMediaType(std::u16string_view text) {
  // Without a ';' find gives npos and substr keeps the whole text. " text/html ; charset=utf-8" is
  // cut to " text/html " and then trimmed to "text/html".
  text = text.substr(0, text.find(u';'));
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

// The engine takes a null-terminated string, which a view doesn't promise: a type cut at its ';'
// still has the parameters behind it in memory. Hence the copy.
int64_t engineTest(const EngineApi &api, int32_t id, std::u16string_view text) {
  const std::u16string copy(text);
  return api.QNBGetInteger5EZW(id, copy.c_str());
}

// The import reads a negative index as "the result has no such array". arrayNumber and arrayText
// accept such an index and answer -1 or null without asking the engine.
int64_t arrayIndex(const EngineApi &api, int64_t handle, const char16_t *name) {
  return api.QNBGetInteger4EZW(handle, resultArrayIndex, name);
}

// The -1 for an absent array must be dealt with by the caller before the number is used as flags
// or as a position.
int64_t arrayNumber(const EngineApi &api, int64_t handle, int64_t array, int64_t i) {
  if (array < 0) return -1;
  return api.QNBGetInteger7EZ(handle, arrayValueNumber, array, i);
}

const char16_t *arrayText(const EngineApi &api, int64_t handle, int64_t array, int64_t i) {
  if (array < 0) return nullptr;
  return api.QNBGetString4W(handle, arrayValueText, static_cast<int32_t>(array), i);
}

// The colon is part of each prefix, so "https:" doesn't match "http:" and a relative name such as
// "httpdocs/a.html" matches nothing. The import uses this to choose between an error and a mere
// note when a link can't be resolved.
bool hasSpecialScheme(std::u16string_view text) {
  for (std::u16string_view scheme : {u"http:", u"https:", u"ftp:", u"file:", u"ws:", u"wss:"})
    if (startsNoCase(text, scheme)) return true;
  return false;
}

// The host a resource hint names without a scheme ("//host/..." or "host"), or empty when it has a scheme.
std::u16string hintHost(const std::u16string &address) {
  // An address that parses with a scheme is an ordinary URL, and the empty result makes
  // queueLinkChecks check it as a normal link. "//cdn.example.net:443/lib" has no scheme: it loses
  // the slashes, is cut at the ':' and gives "cdn.example.net".
  UrlRecord url;
  if (url.parse(address.c_str(), nullptr) && url.scheme) return {};
  std::u16string_view text(address);
  if (text.starts_with(u"//")) text.remove_prefix(2);
  const size_t end = text.find_first_of(u"/?#:");
  text = text.substr(0, end);
  // A blank or an '@' in what is left means it is no plain host name, so it isn't offered for a
  // host lookup.
  if (text.empty() || text.find_first_of(u" \t@") != std::u16string_view::npos) return {};
  return std::u16string(text);
}

} // namespace

// --- pools -----------------------------------------------------------------------------------------------------

const std::u16string *LinkTextPool::intern(Pool &pool, std::u16string_view text) {
  std::lock_guard<std::mutex> lock(pool.mutex);
  // A text already in the pool yields the address of the existing element. Records keep these
  // addresses, so the container must not move its elements as it grows, and the pool has to
  // outlive the records that point into it.
  return &*pool.texts.emplace(text).first;
}

const std::u16string *LinkTextPool::internA(std::u16string_view text) { return intern(types_, text); }
const std::u16string *LinkTextPool::internStatusText(std::u16string_view text) { return intern(statuses_, text); }
const std::u16string *LinkTextPool::internMediaType(std::u16string_view text) { return intern(mediaTypes_, text); }

// The three pools are locked one after the other, not together, so the total is no single snapshot
// while other threads are adding texts.
size_t LinkTextPool::size() const {
  size_t total = 0;
  for (const Pool *pool : {&types_, &statuses_, &mediaTypes_}) {
    std::lock_guard<std::mutex> lock(pool->mutex);
    total += pool->texts.size();
  }
  return total;
}

// --- one record ------------------------------------------------------------------------------------------------

std::u16string EditorLinkStore::getNoteText() const {
  // Joins a copy and leaves the stored note alone, so the document's own comment survives when a
  // refresh replaces the note. "Moved." and "see a" give "Moved. see a", while "Moved" and "see a"
  // give "Moved; see a".
  std::u16string text = note;
  if (!linkComment.empty()) {
    if (!text.empty()) text += text.back() == u'.' ? u" " : u"; ";
    text += linkComment;
  }
  return text;
}

void EditorLinkStore::appendNote(std::u16string_view text) {
  if (text.empty()) return;
  // A note that already ends in ';' or '.' needs just a blank before the next sentence; otherwise
  // "; " separates the two.
  if (!note.empty()) note += (note.back() == u';' || note.back() == u'.') ? u" " : u"; ";
  note += text;
}

// Replaces the note instead of adding to it. In refreshFromEngine this has to run before the http
// and protocol-relative notes are appended, or they would be lost. Without a pool the old status
// text stays, but the class still turns bad.
void EditorLinkStore::setMediaTypeProblem(std::u16string_view text) {
  note.assign(text);
  if (pool) statusText = pool->internStatusText(checkMediaTypeText);
  statusClass = linkstatus::bad;
}

void EditorLinkStore::setExpectedMediaType(std::u16string_view text) {
  const std::u16string_view cut = cutMediaType(text);
  // A null pointer means that nothing is expected, and checkLinkMediaType then skips its first
  // comparison. Parameters are dropped, so the comparison works on the bare type.
  expectedMediaType = text.empty() || !pool ? nullptr : pool->internMediaType(cut);
}

// absoluteUrl must be set before this call, because an equal address is stored as an empty
// compareUrl instead of a second copy.
void EditorLinkStore::setCompareUrl(std::u16string_view address) {
  hasCompareUrl = true;
  if (address == absoluteUrl) compareUrl.clear();
  else compareUrl.assign(address);
  // Cleared before the key is looked at, so a record whose address changes from a file URL to
  // another kind keeps no old path. It also stays empty when the conversion fails.
  localPath.clear();
  const std::u16string &key = compareKey();
  if (startsNoCase(key, u"file:")) {
    StrStore path;
    path.setString(key.c_str());
    if (path.convertFileUrlToPath()) localPath.assign(path.view());
  }
}

void EditorLinkStore::updateResourceHintFlag() {
  // A null link type clears the flag. The flag sends the link down the host-lookup branch of
  // queueLinkChecks, so this must be called again whenever linkType changes.
  const bool hint = linkType && (equalNoCase(*linkType, u"dns-prefetch") || equalNoCase(*linkType, u"preconnect"));
  if (hint) flags |= resourceHint;
  else flags &= ~resourceHint;
}

void EditorLinkStore::refreshFromEngine(const EngineApi &api) {
  // Local links take their status from the result, links without a computable address carry a
  // status set by the import, and final ones have their answer. Asking the engine again would
  // overwrite those values.
  if (isLocal || (flags & (cantComputeSet | refreshedFinal))) return;
  if (!api.QNBGetInteger5W) return;
  const std::u16string key = compareKey();
  int64_t value = -1;
  // Two outcomes are kept apart here. A failed call leaves the record as it was; a call that
  // succeeds with a negative value sets the class to not checked and leaves the texts alone.
  if (api.QNBGetInteger5W(linkStatusClass, key.c_str(), &value) < 0) return;
  if (value < 0) {
    statusClass = linkstatus::notChecked;
    return;
  }
  statusClass = static_cast<int8_t>(value);
  int64_t engineFlags = 0;
  if (api.QNBGetInteger5W(linkEngineFlags, key.c_str(), &engineFlags) >= 0 && (engineFlags & engineFinalBit))
    flags |= refreshedFinal;
  int64_t size = 0;
  // A size of 0 or less doesn't replace a size learned earlier.
  if (api.QNBGetInteger5W(linkBytes, key.c_str(), &size) >= 0 && size > 0) bytes = size;
  const std::u16string status = engineText(api.QNBGetString5W(linkStatusString, key.c_str()));
  if (pool) statusText = pool->internStatusText(status.empty() ? notCheckedText : std::u16string_view(status));
  // The note is overwritten, not extended, on each refresh. That keeps the warnings appended
  // further down from piling up when the same link is refreshed repeatedly.
  note = engineText(api.QNBGetString5W(linkNoteString, key.c_str()));
  receivedMediaType = engineText(api.QNBGetString5W(linkContentType, key.c_str()));
  checkDuration = static_cast<int32_t>(api.QNBGetInteger5EZW(linkDuration, key.c_str()));
  // A link the engine calls bad keeps the engine's own note as it is, without a media-type verdict
  // or protocol warnings. A link that turns bad only through the media-type check below still gets
  // the warnings.
  if (statusClass == linkstatus::bad) return;
  if (!receivedMediaType.empty() && (expectedMediaType || (flags & mediaUseBits)))
    checkLinkMediaType(api, *this, receivedMediaType);
  // Tested on the text as written in the document, since the resolved address already has a scheme
  // and no longer shows that the link began with "//".
  if (linkText.starts_with(u"//")) appendNote(protocolRelativeNote);
  // The search keeps the sentence from appearing twice when the engine's note already contains it.
  if (startsNoCase(key, u"http:") && note.find(httpNote) == std::u16string::npos) appendNote(httpNote);
}

void checkLinkMediaType(const EngineApi &api, EditorLinkStore &link, std::u16string_view received) {
  const std::u16string_view cut = cutMediaType(received);
  // The received type is compared uncut here, so "text/css; charset=utf-8" fails against
  // "text/css" and goes on to the exceptions. There the cut form matches and the link is accepted.
  if (link.expectedMediaType && !equalNoCase(received, *link.expectedMediaType)) {
    const std::u16string &expected = *link.expectedMediaType;
    // Beyond an exact match, application/ogg passes for Ogg audio or video, two types pass when
    // the engine counts both as WOFF2, and the tag-manager pixel may answer image/gif for
    // text/plain.
    const bool accepted =
        equalNoCase(cut, expected) ||
        (equalNoCase(cut, u"application/ogg") && (equalNoCase(expected, u"audio/ogg") || equalNoCase(expected, u"video/ogg"))) ||
        (engineTest(api, isWoff2Type, cut) == 1 && engineTest(api, isWoff2Type, expected) == 1) ||
        (equalNoCase(expected, u"text/plain") && equalNoCase(received, u"image/gif") &&
         link.absoluteUrl.find(tagManagerPrefix) != std::u16string::npos);
    if (!accepted) {
      std::u16string text = u"Expected media type \"";
      text.append(expected).append(u"\" but got \"").append(received).append(u"\" instead");
      link.setMediaTypeProblem(text);
      // Returning here keeps the message about the expected type; the check by use below could
      // otherwise replace it, since setMediaTypeProblem overwrites the note.
      return;
    }
  }
  if (!(link.flags & EditorLinkStore::mediaUseBits)) return;
  for (const UseCheck &check : useChecks) {
    if (!(link.flags & check.use)) continue;
    if (engineTest(api, check.test, cut) == 0) {
      std::u16string text(check.lead);
      text.append(received).append(check.ending);
      link.setMediaTypeProblem(text);
    }
    // Leaves after the first use that is set on the link, whether or not its test failed, so later
    // table entries aren't tried.
    return;
  }
}

// --- import ----------------------------------------------------------------------------------------------------

int32_t EditorLinkStore::setString(const EngineApi &api, int64_t handle, std::unique_ptr<EditorLinkList> &list,
                                   std::unique_ptr<LinkTextPool> &poolSlot, const LinkWebRequest *request,
                                   int64_t *linkCount, const std::u16string *baseText) {
  // List and pool are created even when there is no result, so after this call both slots hold an
  // object. An existing pool is reused and its texts are kept.
  if (!list) list = std::make_unique<EditorLinkList>();
  if (!poolSlot) poolSlot = std::make_unique<LinkTextPool>();
  // No result handle: the table is emptied but counts as imported, so the summary can later report
  // zero links. The return value 1 tells this case from a normal import (0) and from a table that
  // was already filled (2).
  if (handle < 0) {
    list->clearLinks();
    list->markImported();
    if (linkCount) *linkCount = 0;
    return 1;
  }
  // statistics[0] is 1 once markImported has run. The existing entries, along with any check
  // results in them, are kept, and linkCount isn't written on this path.
  if (list->statistics.count > 0 && list->statistics[0] == 1) return 2;
  list->clearLinks();
  const bool withBase = baseText && !baseText->empty();

  // The name the engine resolves links against.
  std::u16string documentName = baseText ? *baseText : std::u16string();
  if (withBase && !hasSchemeOrDrive(baseText->c_str()) && request && !request->address.empty()) {
    UrlRecord base, resolved;
    StrStore out;
    if (base.parse(request->address.c_str(), nullptr) && resolved.parse(baseText->c_str(), &base)) {
      resolved.serialize(out, 0, nullptr);
      if (out.length > 0) documentName.assign(out.view());
    }
  }
  // (A test's table may leave out the exports a link table needs: it then has no links.)
  const bool complete = api.QNBSetStringW && api.QNBGetStringW && api.QNBGetString4W && api.QNBGetString8W &&
                        api.QNBGetInteger7EZ && api.QNBGetInteger4EZW && api.QNBGetInteger2EZ;
  if (!complete) {
    if (linkCount) *linkCount = 0;
    list->markImported();
    return 0;
  }
  // Must come before the loop, because the engine resolves each link against this name when
  // QNBGetString8W is called.
  api.QNBSetStringW(handle, resultDocumentName, documentName.c_str());

  const int64_t links = arrayIndex(api, handle, u"links");
  const int64_t types = arrayIndex(api, handle, u"linkstypes");
  const int64_t chars = arrayIndex(api, handle, u"links_char");
  const int64_t lines = arrayIndex(api, handle, u"links_line");
  const int64_t comments = arrayIndex(api, handle, u"linkscomments");
  int64_t flagArray = arrayIndex(api, handle, u"links_flags");
  // The older-style array name serves as a fallback. A value of 1 in it reads as engineLocal, and
  // the other flag bits are then simply not set.
  if (flagArray < 0) flagArray = arrayIndex(api, handle, u"links_islocal");
  const int64_t localStatus = arrayIndex(api, handle, u"links_statusint_loc");
  const int64_t localText = arrayIndex(api, handle, u"links_statusstring_loc");
  const int64_t mediaTypes = arrayIndex(api, handle, u"links_expmediatype");
  int64_t count = links < 0 ? 0 : api.QNBGetInteger2EZ(handle, resultArrayCount, links);
  // The count reported through linkCount is the engine's. The list can end up shorter, because
  // entries without a text are skipped in the loop.
  if (count < 0) count = 0;
  if (linkCount) *linkCount = count;

  std::u16string sitePrefix;
  if (request && (request->flags & LinkWebRequest::sendCredentials) && !request->address.empty()) {
    const EditorGlobals *globals = editorGlobals();
    const EditorOptions *interface = globals ? globals->options.get() : nullptr;
    const bool fromRoot = interface && (interface->flags2V45 & sitePrefixFromRoot);
    StrStore out;
    if (resolveRelativePath(out, request->address.c_str(), fromRoot ? u"/" : u"./", 6) == resolveOk)
      sitePrefix.assign(out.view());
  }
  const std::u16string resolveNote = engineText(api.QNBGetStringW(handle, resultResolveNote));

  for (int64_t i = 0; i < count; ++i) {
    const char16_t *value = arrayText(api, handle, links, i);
    if (!value) continue;
    int64_t engineFlags = arrayNumber(api, handle, flagArray, i);
    // An absent array yields -1, which has all bits set. Used as flags, it would make the link
    // local, mark it as having no absolute address and give it a use.
    if (engineFlags < 0) engineFlags = 0;
    StrStore text;
    text.setString(value);
    StrStore target;
    // For a script link that opens a window, the address inside the script takes the place of the
    // script text, and it is also what linkText will show.
    if (extractJavaScriptLink(text.c_str(), target, scriptOpenWindow)) text.setString(target.c_str());
    StrStore working;
    working.setString(text.c_str());
    // Decoding and trimming happen on a second copy. The engine resolves the decoded form, while
    // linkText keeps the character references as the document has them.
    if (!(engineFlags & engineKeepReferences)) working.decodeEntities(0);
    working.trim();
    std::u16string absolute;
    if (!(engineFlags & engineNoAbsolute))
      absolute = engineText(api.QNBGetString8W(handle, resolveAgainstDocument, working.c_str()));

    auto slot = std::make_unique<EditorLinkSlot>();
    EditorLinkStore &link = slot->link;
    link.pool = poolSlot.get();
    for (const UseBit &use : useBits) {
      if (engineFlags & use.engine) {
        link.flags |= use.record;
        break;
      }
    }
    if (engineFlags & engineExtraBit) link.flags |= engineExtra;
    if (lines >= 0) {
      // An absent or negative position becomes 0, so stored lines and characters are not negative.
      slot->line = std::max<int64_t>(arrayNumber(api, handle, lines, i), 0);
      slot->character = std::max<int64_t>(arrayNumber(api, handle, chars, i), 0);
    }
    link.linkText.assign(text.view());
    if (request) {
      if (!request->userAgent.empty()) link.userAgent = link.pool->internA(request->userAgent);
      link.acceptLanguage = request->acceptLanguage;
    }
    const std::u16string type = engineText(arrayText(api, handle, types, i));
    link.linkType = link.pool->internA(type.empty() ? std::u16string_view(u"[not available]") : std::u16string_view(type));
    // Has to follow the assignment of linkType, from which the flag is derived.
    link.updateResourceHintFlag();
    link.linkComment = engineText(arrayText(api, handle, comments, i));

    if (engineFlags & engineNoAbsolute) {
      link.absoluteUrl = u"(NA)";
    } else if (absolute.empty()) {
      link.absoluteUrl = u"[error computing path] (" + link.linkText + u")";
      // handedToCheck is set although nothing was handed over: it makes queueLinkChecks pass over
      // a link without an address, unless all links are to be rechecked.
      link.flags |= noAbsolute | handedToCheck;
    } else {
      link.absoluteUrl = absolute;
      // The comparison is by exact characters, on the resolved address. Only links below the
      // prefix get a copy of the user name and password, and underDocument later tells
      // queueLinkChecks to send them.
      if (!sitePrefix.empty() && absolute.starts_with(sitePrefix)) {
        link.flags |= underDocument;
        link.userName = request->userName;
        link.password = request->password;
      }
      StrStore decoded;
      decoded.setString(absolute.c_str());
      // The percent-decoded address becomes the one refreshFromEngine uses as its key through
      // compareKey. absoluteUrl keeps its encoded form, and that is the one handed to the check.
      decoded.urlDecode(0);
      link.setCompareUrl(decoded.view());
    }
    if (mediaTypes >= 0) link.setExpectedMediaType(engineText(arrayText(api, handle, mediaTypes, i)));

    if (!(engineFlags & engineLocal)) {
      if (!(link.flags & noAbsolute)) {
        link.statusClass = linkstatus::notChecked;
        link.statusText = link.pool->internStatusText(notCheckedText);
      } else {
        // An unresolved link is an error only if it should have been resolvable: a base was given,
        // or the link names one of the known schemes. "page.html" in a document without a base
        // stays not checked and gets an "Info: " note.
        const bool error = withBase || hasSpecialScheme(link.linkText);
        link.statusClass = error ? linkstatus::bad : linkstatus::notChecked;
        link.statusText = link.pool->internStatusText(u"Can't compute abs path");
        if (!resolveNote.empty()) link.note = (error ? u"Error(s): " : u"Info: ") + resolveNote;
        else if (withBase)
          link.note = u"Check the relative path and make sure that an absolute path can be properly computed from it.";
        // Stops refreshFromEngine from replacing the status and note just set here.
        link.flags |= cantComputeSet;
      }
    } else {
      link.isLocal = 1;
      // Local links come with their result already in the arrays. If the result has no status
      // array at all, they are classed as bad.
      const int64_t status = localStatus < 0 ? linkstatus::bad : arrayNumber(api, handle, localStatus, i);
      link.statusClass = static_cast<int8_t>(status);
      const std::u16string given = engineText(arrayText(api, handle, localText, i));
      link.statusText = link.pool->internStatusText(given.empty() ? notCheckedText : std::u16string_view(given));
    }
    list->entries.push_back(std::move(slot));
  }
  list->markImported();
  return 0;
}

// --- counting and the summary ----------------------------------------------------------------------------------

void refreshAllLinksFromEngine(const EngineApi &api, EditorLinkList &links, uint32_t flags) {
  for (auto &slot : links.entries) {
    // With recountForce even links whose answer was final are asked for again; without it they
    // keep what they have.
    if (flags & recountForce) slot->link.flags &= ~EditorLinkStore::refreshedFinal;
    slot->link.refreshFromEngine(api);
  }
}

void recountLinkStatistics(const EngineApi &api, EditorLinkList &links, uint32_t flags) {
  IntStore &stats = links.statistics;
  // Without force the work is done only for a table that is imported (stats[0]) and not yet
  // counted (stats[4] is 0). The test on count comes first because it guards both reads.
  if (!(flags & recountForce) && !(stats.count > 4 && stats[0] != 0 && stats[4] == 0)) return;
  // The flags passed are 0, so a forced recount fetches fresh values but doesn't reopen links
  // already marked final.
  if (!(flags & recountNoRefresh)) refreshAllLinksFromEngine(api, links, 0);
  int32_t good = 0, bad = 0, unchecked = 0, warning = 0;
  for (const auto &slot : links.entries) {
    switch (slot->link.statusClass) {
    case -1:
    case linkstatus::notChecked: ++unchecked; break;
    case linkstatus::good: ++good; break;
    case linkstatus::bad: ++bad; break;
    case linkstatus::warning: ++warning; break;
    // Other class values fall into none of the four counts, yet their links are still part of the
    // total in the summary.
    default: break;
    }
  }
  // markImported leaves five values, and the sixth, for warnings, is added here. A size of 6 thus
  // shows that a count has taken place, which linkSummaryText and linkSummaryColour rely on.
  if (stats.count < 6) stats.resize(6, 0);
  stats[1] = good;
  stats[2] = bad;
  stats[3] = unchecked;
  stats[5] = warning;
  stats[4] = 1;
}

// Returns an empty text until the table has been imported and counted. One bad, no warning, three
// good and two unchecked links give "1 bad link, 0 warning links, 3 good links, 2 links not
// checked, 6 total links."
std::u16string linkSummaryText(const EngineApi &api, const EditorLinkList &links) {
  const IntStore &stats = links.statistics;
  if (stats.count < 6 || stats[0] != 1) return {};
  std::u16string text;
  if (api.QNBGetInteger3EZ && api.QNBGetInteger3EZ(runningLinkChecks) >= 1)
    text = u"[Still checking links...] ";
  auto counted = [&](int64_t n, std::u16string_view word, std::u16string_view after) {
    text += u16::fromUtf8(std::to_string(n));
    text += word;
    text += n == 1 ? u"link" : u"links";
    text += after;
  };
  counted(stats[2], u" bad ", u", ");
  counted(stats[5], u" warning ", u", ");
  counted(stats[1], u" good ", u", ");
  text += u16::fromUtf8(std::to_string(stats[3]));
  text += stats[3] == 1 ? u" link" : u" links";
  text += u" not checked, ";
  counted(static_cast<int64_t>(links.entries.size()), u" total ", u".");
  return text;
}

// A table that hasn't been counted yet gets the good colour, as does one whose only problems are
// warnings.
uint32_t linkSummaryColour(const EditorLinkList &links) {
  const IntStore &stats = links.statistics;
  return stats.count >= 6 && stats[0] == 1 && stats[2] > 0 ? linkSummaryFault : linkSummaryGood;
}

// --- the link check --------------------------------------------------------------------------------------------

void queueLinkChecks(const EngineApi &api, EditorLinkList *links, bool recheckAll) {
  if (!links || links->entries.empty()) return;
  checkedQNBSetInteger(editorConfigHandle(), configLinkCheckMode, 0);
  for (auto &slot : links->entries) {
    EditorLinkStore &link = slot->link;
    if (link.isLocal) continue;
    // Lets this be called repeatedly as links arrive without queueing one twice. The mark is set
    // before the engine answers, so a link the engine turns down is offered again only with
    // recheckAll.
    if (!recheckAll && (link.flags & EditorLinkStore::handedToCheck)) continue;
    link.flags |= EditorLinkStore::handedToCheck;
    if (link.flags & EditorLinkStore::resourceHint) {
      std::u16string host = hintHost(link.absoluteUrl);
      // A hint that has a scheme yields no host and falls through to the ordinary check below. A
      // bare host is only looked up, and the continue keeps it from also being requested as a
      // page.
      if (!host.empty()) {
        link.dnsHost = std::move(host);
        const int64_t n = checkedQNBSetString3W(addHostToResolve, link.dnsHost.c_str());
        if (n >= 0) {
          api.QNBSetFlag6(linkFlagWord, n, linkFlagHostOnly, linkFlagHostOnly);
          api.QNBSetFlag6(linkFlagWord, n, linkFlagPending, 0);
        }
        continue;
      }
    }
    const int64_t n = checkedQNBSetString3W(addLinkToCheck, link.absoluteUrl.c_str());
    // n is the engine's number for the added link and keys the calls that follow; a negative one
    // means there is nothing to set them on.
    if (n < 0) continue;
    api.QNBSetString7W(linkUserAgent, n, link.userAgent ? link.userAgent->c_str() : u"");
    api.QNBSetString7W(linkAcceptLanguage, n, link.acceptLanguage.c_str());
    if (link.flags & EditorLinkStore::underDocument) {
      api.QNBSetString7W(linkUserName, n, link.userName.c_str());
      api.QNBSetString7W(linkPassword, n, link.password.c_str());
    } else {
      // For a link outside the document's prefix the user name is set to empty, so the request's
      // credentials stay with addresses under that prefix.
      api.QNBSetString7W(linkUserName, n, u"");
    }
    if (link.linkType && equalNoCase(*link.linkType, u"html manifest"))
      api.QNBSetString7W(linkManifestType, n, link.linkType->c_str());
    api.QNBSetFlag6(linkFlagWord, n, linkFlagPending, 0);
  }
}

namespace {
// Atomic, so the sink can be exchanged while a progress callback is running on another thread.
std::atomic<void (*)(int32_t)> progressSink{nullptr};
// The two numbers a link-check job gives the engine for its progress messages (the first two lines of its text).
constexpr const char16_t *progressWindowNumber = u"1";
constexpr const char16_t *progressMessageNumber = u"1";
} // namespace

void setLinkCheckProgressSink(void (*sink)(int32_t)) { progressSink.store(sink); }

void linkCheckProgressCallback(int64_t, int32_t, int32_t percent, const char16_t *) {
  // The pointer is loaded once and that copy is both tested and called; with two loads, a sink
  // reset to null in between could be called.
  if (auto sink = progressSink.load()) sink(percent);
}

std::u16string linkCheckProgressText(int32_t percent) {
  // 100 still reads as "100%"; only a value above it stands for completion.
  if (percent > 100) return u"Checking links... completed.";
  return u"Checking links... " + u16::fromUtf8(std::to_string(percent)) + u"%";
}

int64_t startLinkCheckJob(const EngineApi &api, uint32_t flags) {
  const int64_t running = api.QNBGetInteger3EZ(runningLinkChecks);
  // A second job isn't started while one runs. The caller then gets the number of running checks,
  // so a result of 1 or more can mean that no new job was made.
  if (running >= 1) return running;
  const int64_t job = checkedQNBGetNewHandle(newJobHandle);
  if (job < 0) return job;
  int64_t step = checkedQNBSetInteger(job, jobType, linkCheckJobType);
  if (step >= 0 && (flags & linkcheckjob::allowLinkFlag))
    step = checkedQNBSetFlag(job, jobFlagWord, linkCheckJobAllowBit, 1);
  // The two lines are written only when a sink is installed. Their order matters, since the engine
  // takes the first as the window number and the second as the message number.
  if (step >= 0 && progressSink.load()) {
    step = checkedQNBSetStringW(job, jobTextLine, progressWindowNumber);
    if (step >= 0) step = checkedQNBSetStringW(job, jobTextLine, progressMessageNumber);
  }
  if (step < 0) {
    // Any failed setup step ends here, so the unfinished job is released and the caller gets the
    // step's negative code.
    checkedQNBFreeHandle(job, 0);
    return step;
  }
  // Bits 2 and 4 of the caller's flags pass straight through. Bit 1, which asks the engine to
  // wait, is set unless noWait is given.
  const int32_t runFlags = static_cast<int32_t>(flags & 6) | ((flags & linkcheckjob::noWait) ? 0 : 1);
  return checkedQNBRunJob(0, editorConfigHandle(), job, runFlags);
}

// --- exports ---------------------------------------------------------------------------------------------------

std::u16string csvTextField(std::u16string_view text) {
  std::u16string field = u"\"";
  // Spreadsheets read a field that starts with one of these characters as a formula; the
  // apostrophe makes it text. Inner quotes are doubled below, so =A"1 is written as "'=A""1".
  if (!text.empty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@')) field += u'\'';
  for (char16_t c : text) {
    if (c == u'"') field += u'"';
    field += c;
  }
  field += u'"';
  return field;
}

std::vector<std::u16string> exportLinkLines(const EditorLinkList *links, std::u16string_view documentName,
                                            uint32_t flags) {
  std::vector<std::u16string> out;
  const bool badOnly = flags & linkexport::badOnly;
  auto shown = [&](const EditorLinkSlot *slot) {
    return slot && (!badOnly || slot->link.statusClass == linkstatus::bad);
  };
  if (flags & linkexport::csv) {
    out.emplace_back(u"Order,Link,Absolute URL,Status,Type,Bytes,Content-Type,Comment");
    // Without a table the CSV is the heading line alone.
    if (!links) return out;
    for (size_t n = 0; n < links->entries.size(); ++n) {
      const EditorLinkSlot *slot = links->entries[n].get();
      if (!shown(slot)) continue;
      const EditorLinkStore &link = slot->link;
      // The number is the link's place in the whole table, not in the export. With badOnly, bad
      // links in places 2 and 5 are written as 2 and 5, matching the Order column of the Links
      // list.
      std::u16string line = u16::fromUtf8(std::to_string(n + 1));
      for (std::u16string_view field : {std::u16string_view(link.linkText), std::u16string_view(link.absoluteUrl),
                                        link.statusText ? std::u16string_view(*link.statusText) : std::u16string_view(),
                                        link.linkType ? std::u16string_view(*link.linkType) : std::u16string_view()})
        line.append(u",").append(csvTextField(field));
      line.append(u",").append(u16::fromUtf8(std::to_string(static_cast<uint64_t>(link.bytes))));
      line.append(u",").append(csvTextField(link.receivedMediaType));
      line.append(u",").append(csvTextField(link.getNoteText()));
      out.push_back(std::move(line));
    }
    return out;
  }
  // The text form writes the addresses and then the link texts as two blocks. Both use the same
  // filter and order, so the third entry of one belongs to the third of the other.
  std::u16string heading = badOnly ? u"\nError" : u"\nAll";
  heading.append(u" link export for \"").append(documentName).append(u"\":");
  out.push_back(std::move(heading));
  out.push_back(generatorBanner());
  out.emplace_back();
  out.emplace_back(u"Absolute URLs:");
  out.emplace_back(u"-----");
  if (links)
    for (const auto &slot : links->entries)
      if (shown(slot.get())) out.push_back(slot->link.absoluteUrl);
  out.emplace_back();
  out.emplace_back(u"Links as used in the document:");
  out.emplace_back(u"-----");
  if (links)
    for (const auto &slot : links->entries)
      if (shown(slot.get())) out.push_back(slot->link.linkText);
  out.emplace_back();
  return out;
}

// --- the Links list --------------------------------------------------------------------------------------------

std::u16string clearingLinksText(size_t rows) {
  return u"Clearing " + u16::fromUtf8(std::to_string(rows)) + u" links in the 'Links' tab... this could take awhile...";
}

std::vector<size_t> rowsLeavingNotChecked(const EditorLinkList &links, const std::vector<size_t> &rows,
                                          std::vector<uint8_t> &shownNotChecked) {
  std::vector<size_t> renewed;
  // rows maps a list row to its slot in the table, and shownNotChecked runs parallel to rows. The
  // shorter of the two bounds the loop.
  for (size_t row = 0; row < rows.size() && row < shownNotChecked.size(); ++row) {
    if (!shownNotChecked[row] || rows[row] >= links.entries.size() || !links.entries[rows[row]]) continue;
    if (links.entries[rows[row]]->link.statusClass == linkstatus::notChecked) continue;
    // Clearing the mark makes a row turn up once only; the next call reports just the rows that
    // have changed since. The returned numbers are list rows, not slots.
    shownNotChecked[row] = 0;
    renewed.push_back(row);
  }
  return renewed;
}

LinksListFill fillLinksList(const EditorLinkList &links, bool onlyBadSetting, bool tipsAllowed, bool &noticeShown) {
  LinksListFill fill;
  const size_t count = links.entries.size();
  const bool many = count >= linkslist::noticeFrom;
  // The setting counts only for a large table; a small one is listed in full whatever it says.
  fill.onlyBad = many && onlyBadSetting;
  if (many && tipsAllowed && !noticeShown) {
    // noticeShown belongs to the caller and is set here, so the notice appears once for as long as
    // the caller keeps the value.
    noticeShown = true;
    fill.notice = fill.onlyBad
                      ? u"Because there are more than 500 links, only the known bad links will be shown. This is to "
                        u"improve performance when populating the link list.\n\nTo change this so that all links are "
                        u"shown: 1) go to the Links tab in the Results Window, 2) right-click to show the context menu, "
                        u"and 3) uncheck the 'Links > Show Only Bad Links When >500' option. Note that showing too "
                        u"many links could cause performance issues."
                      : u"There are more than 500 links that will be shown. This could create a slow-down while the "
                        u"list is populated with all the links.\n\nTo improve performance and show only the known bad "
                        u"links: 1) go to the Links tab in the Results Window, 2) right-click to show the context "
                        u"menu, and 3) check the 'Links > Show Only Bad Links When >500' option.";
  }
  if (many && !fill.onlyBad)
    fill.statusTexts.push_back(u"Populating " + u16::fromUtf8(std::to_string(count)) +
                               u" links... this could take awhile...");
  for (size_t m = 0; m < count; ++m) {
    const EditorLinkStore &link = links.entries[m]->link;
    if (link.linkText.empty()) continue;
    // Drops the two classes that are known not to be a problem or not known at all, so warnings
    // are listed along with bad links.
    if (fill.onlyBad && (link.statusClass == linkstatus::notChecked || link.statusClass == linkstatus::good)) continue;
    // Tested after the filters and before adding, so the message appears only when a further
    // showable link exists. Exactly maxRows showable links fill the list without it.
    if (fill.rows.size() == linkslist::maxRows) {
      fill.statusTexts.emplace_back(u"Only showing first 2500 showable links.");
      break;
    }
    fill.rows.push_back(m);
  }
  return fill;
}

// The slot must be a valid index into entries; it isn't checked here. The sort calls this too, so
// a change to a text column's wording also changes how that column is ordered.
std::u16string linkCellText(const EditorLinkList &links, size_t slot, int32_t column) {
  const EditorLinkStore &link = links.entries[slot]->link;
  switch (column) {
  case 0: return u16::fromUtf8(std::to_string(slot + 1));
  case 1: return link.linkText;
  case 2: return link.absoluteUrl;
  case 3: return link.statusText ? *link.statusText : u"[error]";
  case 4: return link.linkType ? *link.linkType : u"[error]";
  case 5: return link.bytes == 0 ? u"-" : u16::fromUtf8(std::to_string(static_cast<uint64_t>(link.bytes)));
  case 6: return link.receivedMediaType;
  case 7: return link.getNoteText();
  default: return {};
  }
}

void sortLinksRows(const EditorLinkList &links, std::vector<size_t> &rows, int32_t column, int32_t direction) {
  if (column < 0 || column >= linkslist::columnCount) return;
  const bool ascending = direction != 0;
  // Texts by the locale's collation: case counts, except for Content-Type and Comment.
  auto compareText = [&](size_t a, size_t b, int32_t textColumn) {
    return collation::compareTexts(linkCellText(links, a, textColumn), linkCellText(links, b, textColumn),
                                   textColumn == 6 || textColumn == 7);
  };
  // < 0 when a sorts before b in ascending order.
  auto compare = [&](size_t a, size_t b) -> int {
    const EditorLinkStore &la = links.entries[a]->link, &lb = links.entries[b]->link;
    switch (column) {
    case 0: return a < b ? -1 : a > b;
    case 3: {
      // Sorted by the rank of the image, not by the class value: bad is 1, warning 2, not checked
      // 3 and good 4. Ascending order therefore puts bad links on top, and the status text decides
      // within a rank.
      const int32_t ra = linkStatusImageRank(linkStatusImage(la.statusClass));
      const int32_t rb = linkStatusImageRank(linkStatusImage(lb.statusClass));
      if (ra != rb) return ra < rb ? -1 : 1;
      return compareText(a, b, 3);
    }
    case 5: {
      // A size of 0 is shown as "-" and counts as -1, so these rows come before the known sizes in
      // ascending order.
      const int64_t ba = la.bytes == 0 ? -1 : la.bytes, bb = lb.bytes == 0 ? -1 : lb.bytes;
      return ba < bb ? -1 : ba > bb;
    }
    default: return compareText(a, b, column);
    }
  };
  // The sort is stable, so rows that compare equal keep the order they had. The comparison must be
  // false for equal rows in both directions, hence the strict < and >.
  std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
    if (column == 6 || column == 7) {
      const bool emptyA = linkCellText(links, a, column).empty(), emptyB = linkCellText(links, b, column).empty();
      if (emptyA != emptyB) return emptyB; // empty texts last in both directions
      const int c = compareText(a, b, column);
      return ascending ? c < 0 : c > 0;
    }
    const int c = compare(a, b);
    if (c != 0) return ascending ? c < 0 : c > 0;
    return column == 3 && a < b; // equal status: Order ascending whatever the direction
  });
}

// --- status images ---------------------------------------------------------------------------------------------

int32_t linkStatusImage(int32_t statusClass) {
  switch (statusClass) {
  case linkstatus::good: return 3;
  case linkstatus::bad: return 0;
  case linkstatus::warning: return 1;
  // Covers links not checked yet as well as any class value without an image of its own.
  default: return 2;
  }
}

// An image outside 0 to 3 gets rank 0 and sorts ahead of the known ones.
int32_t linkStatusImageRank(int32_t image) { return image >= 0 && image <= 3 ? image + 1 : 0; }

} // namespace editor

void EditorLinkList::markImported() {
  statistics.kzrealloc_exact_aux(0);
  // The store is emptied first so that all five values start at 0 and no earlier count survives.
  // With [0] set to 1 and [4] left at 0, the table is imported but still to be counted.
  statistics.resize(5, 0);
  statistics[0] = 1;
}

void EditorLinkList::recountStatistics(const EngineApi &api, bool force) {
  // Without force, a finished count is kept. In other cases recountForce is passed on, which also
  // lets the count run on a table that was never marked as imported.
  if (!force && statistics.count >= 6 && statistics[4] == 1) return;
  editor::recountLinkStatistics(api, *this, editor::recountForce);
}
