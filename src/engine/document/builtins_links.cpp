// addLink() with the link kinds of a tag and the insecure-content warning, and runLinkCheckProgramForTags().
#include "engine/document/builtins_links.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace document_links {

namespace {

// Bits of the addLink() flag word.
enum : int32_t {
  // The low bits choose where the link's text comes from and which further arguments a call
  // carries. They steer addLinkBody() and are masked off before a link is recorded. 0x40 has two
  // readings: in a call it asks for the kinds to be worked out, while in the flags passed on it is
  // the kind getLinkKindFlags() gives a JavaScript script element.
  byName = 0x1,
  withTypeText = 0x2,
  currentAttribute = 0x4,
  byPart = 0x8,
  fromValue = 0x10,
  withKinds = 0x40,
  insecureCheck = 0x400,
};
// The flags a recorded link keeps: of a value (0x10), of a tag part.
constexpr int32_t valueFlags = 0x7fae0;
// Differs from valueFlags only in 0x20, which is kept for values alone. The selector bits and
// insecureCheck are dropped: 0x441 & 0x7fac0 leaves 0x40.
constexpr int32_t partFlags = 0x7fac0;

// Narrows the view at both ends without copying, so the result points into the caller's text and
// must not outlive it. A text of white space only becomes empty.
std::u16string_view trimSpace(std::u16string_view text) {
  while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool equalsNoCase(std::u16string_view a, std::u16string_view b) { return markup::equalsNoCase(a, b); }

// The trimmed decoded value of the current tag's attribute named name (empty when it has none).
std::u16string_view attributeValue(InterpreterW &in, const char16_t *name) {
  // Part 0 of a tag is the tag itself and its attributes start at 1, so an index of 0 or less
  // counts as "no such attribute".
  const int64_t index = in.getAttIndex(name);
  if (index <= 0 || !in.engine) return {};
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(index);
  return part ? trimSpace(part->valueText().view()) : std::u16string_view();
}

bool isJavaScriptType(std::u16string_view type) {
  static constexpr std::u16string_view types[] = {
      u"application/ecmascript", u"application/javascript", u"application/x-ecmascript", u"application/x-javascript",
      u"text/ecmascript",        u"text/javascript",        u"text/javascript1.0",       u"text/javascript1.1",
      u"text/javascript1.2",     u"text/javascript1.3",     u"text/javascript1.4",       u"text/javascript1.5",
      u"text/jscript",           u"text/livescript",        u"text/x-ecmascript",        u"text/x-javascript"};
  for (std::u16string_view known : types)
    if (equalsNoCase(type, known)) return true;
  return false;
}

bool isXmlType(std::u16string_view type) {
  // The length test must come before the substr(), because size() - 4 would wrap around for a
  // shorter text. The suffix test accepts types such as "image/svg+xml".
  return equalsNoCase(type, u"application/xml") || equalsNoCase(type, u"text/xml") ||
         (type.size() >= 4 && equalsNoCase(type.substr(type.size() - 4), u"+xml"));
}

// The kinds of a link element by its type attribute (cut at ";" and trimmed).
int32_t linkTypeKinds(LinkArgs &link, std::u16string_view type) {
  // Parameters are cut off first, so that "text/css; charset=utf-8" still equals "text/css".
  const size_t semicolon = type.find(u';');
  if (semicolon != std::u16string_view::npos) type = trimSpace(type.substr(0, semicolon));
  if (equalsNoCase(type, u"text/css")) return 0x80;
  if (equalsNoCase(type, u"image/png")) return 0x4000;
  // This must stand before the "image/" test: "image/svg+xml" is to give 0x2000, not 0x200.
  if (isXmlType(type)) return 0x2000;
  // Reached only by types without an exact kind above. The type is stored in the link even when no
  // kind follows: "application/json" returns 0 but leaves its expected media type behind, and
  // "image/jpeg" gives both the media type and 0x200.
  link.setExpectedMediaType(type);
  if (markup::beginsNoCase(type, u"image/")) return 0x200;
  if (markup::beginsNoCase(type, u"audio/")) return 0x800;
  if (markup::beginsNoCase(type, u"video/")) return 0x1000;
  return 0;
}

bool containsNoCase(std::u16string_view text, std::u16string_view word) {
  // Adding to i, rather than subtracting the sizes, keeps the unsigned arithmetic from wrapping
  // when word is longer than text; the loop then does not run and the answer is false.
  for (size_t i = 0; i + word.size() <= text.size(); ++i)
    if (equalsNoCase(text.substr(i, word.size()), word)) return true;
  return false;
}

bool isOneOf(std::u16string_view value, std::initializer_list<std::u16string_view> names) {
  for (std::u16string_view name : names)
    if (equalsNoCase(value, name)) return true;
  return false;
}

// The kind of a meta element depends on what its property or name attribute says, not on which of
// its attributes holds the link. property is tested first, so a match there decides before name is
// read; a property that is not listed still lets name decide.
int32_t metaKinds(InterpreterW &in) {
  const std::u16string_view property = attributeValue(in, u"property");
  if (isOneOf(property, {u"og:image", u"og:image:url", u"og:image:secure_url"})) return 0x200;
  if (isOneOf(property, {u"og:audio", u"og:audio:url", u"og:audio:secure_url"})) return 0x800;
  if (isOneOf(property, {u"og:video", u"og:video:url", u"og:video:secure_url"})) return 0x1000;
  const std::u16string_view name = attributeValue(in, u"name");
  if (name.empty()) return 0;
  if (isOneOf(name, {u"twitter:image", u"twitter:image:src", u"twitter:image0", u"twitter:image1", u"twitter:image2",
                     u"twitter:image3", u"msapplication-square70x70logo", u"msapplication-square150x150logo",
                     u"msapplication-square310x310logo", u"msapplication-wide310x150logo", u"msapplication-TileImage",
                     u"thumbnail"}))
    return 0x200;
  if (equalsNoCase(name, u"msapplication-config")) return 0x2000;
  if (equalsNoCase(name, u"citation_pdf_url")) return 0x8000;
  return 0;
}

// The message id of an insecure link by its tag.
int32_t insecureLinkId(std::u16string_view tag) {
  static constexpr struct {
    std::u16string_view tag;
    int32_t id;
  } ids[] = {{u"img", 2014090801},   {u"link", 2014090802},  {u"iframe", 2014090803}, {u"script", 2014090804},
             {u"audio", 2014090805}, {u"video", 2014090806}, {u"source", 2014090807}, {u"track", 2014090808}};
  // Tag names are compared without regard to case; a tag outside the table, such as "embed", gets
  // the shared id below.
  for (const auto &entry : ids)
    if (equalsNoCase(tag, entry.tag)) return entry.id;
  return document_ids::idInsecureLinkOther;
}

bool isInsecureScheme(std::u16string_view url) {
  while (!url.empty() && u16::isHtmlSpace(url.front())) url.remove_prefix(1);
  // The colon is part of the prefix, which keeps "https:" from matching "http:". Relative
  // addresses have no scheme and are not reported.
  return markup::beginsNoCase(url, u"http:") || markup::beginsNoCase(url, u"ftp:");
}

bool secureDocument(InterpreterW &in) {
  if (!in.engine) return false;
  // httpsRequested has three states: 0 means no, a positive value means yes, and a negative value
  // leaves the answer to isHTTPSRequested().
  if (in.engine->httpsRequested >= 0) return in.engine->httpsRequested != 0;
  return markup::isHTTPSRequested(*in.engine);
}

void appendView(StrStore &text, std::u16string_view view) {
  // The length is passed along because a view need not end in a NUL.
  text.append(view.data(), static_cast<int64_t>(view.size()));
}

// Whether the current tag has a part named name (ignoring case), as addLinkBody looks for one; true when the tag
// cannot be read here, so that the body reports why.
bool currentTagHasPart(InterpreterW &in, std::u16string_view name) {
  if (name.empty() || !in.engine || in.errorInfo.hasError() || !(in.programTypeMask & programMaskStartTagAtts))
    return true;
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  for (int64_t i = 1; i < parts.partCount; ++i) {
    const TagDis *part = parts.part(i);
    if (part && equalsNoCase(part->name.view(), name)) return true;
  }
  return false;
}

// addLinkFromArgs: a LinkArgs filled from the call's arguments, recorded by the body.
void addLinkFromArgs(InterpreterW &in, int32_t flags, int32_t callFlags, const StrStore &typeText,
                     const StrStore *attributeName, int64_t partIndex, const VarStore *value,
                     std::unique_ptr<VarStore> mediaType) {
  // The link lives only for this call. attributeName and value are borrowed pointers, so the
  // caller's objects must stay alive until addLinkBody() returns; the type text is copied.
  LinkArgs link;
  link.typeText.setString(typeText.c_str());
  link.attributeName = attributeName;
  link.partIndex = partIndex;
  link.value = value;
  // The pointer and the hasMediaType bit are set together, because addLinkBody() tests both before
  // it decides whether to work out the kinds itself.
  if (mediaType) {
    link.expectedMediaType = std::move(mediaType);
    link.parts |= LinkArgs::hasMediaType;
  }
  addLinkBody(in, link, flags, callFlags);
}

} // namespace

// Works out the kind bits from the tag, the attribute at link.partIndex and, for some tags, other
// attributes. It has a second result: the expected media type may be stored in link, so a caller
// that passes a temporary LinkArgs must take the media type from it. 0 means that no kind is
// known, which is also the answer for tags not listed, such as "img".
int32_t getLinkKindFlags(InterpreterW &in, LinkArgs &link) {
  const StrStoreEx &tagName = in.getTagName();
  if (document_frame::held(in)) return 0;
  const std::u16string_view tag = tagName.view();
  const char16_t *name = in.getAttName(link.partIndex);
  if (!name) return 0;
  const std::u16string_view partName = name;
  // Each path in this block returns, so an "amp-" tag is never compared with the ordinary names
  // further down.
  if (markup::beginsNoCase(tag, u"amp-")) {
    if (equalsNoCase(tag, u"amp-audio")) return equalsNoCase(partName, u"src") ? 0x800 : 0;
    if (equalsNoCase(tag, u"amp-autocomplete")) return equalsNoCase(partName, u"src") ? 0x10000 : 0;
    if (equalsNoCase(tag, u"amp-call-tracking")) return equalsNoCase(partName, u"config") ? 0x10000 : 0;
    if (equalsNoCase(tag, u"amp-list") || equalsNoCase(tag, u"amp-state"))
      return equalsNoCase(partName, u"src") ? 0x10000 : 0;
    if (equalsNoCase(tag, u"amp-video")) return equalsNoCase(partName, u"src") ? 0x1000 : 0;
    return 0;
  }
  if (equalsNoCase(tag, u"link")) {
    const std::u16string_view type = attributeValue(in, u"type");
    if (!type.empty()) {
      // A type with nothing before its semicolon, such as " ; charset=utf-8", counts as missing,
      // and rel decides instead. Any other type decides alone, even when linkTypeKinds() finds no
      // kind for it.
      const size_t semicolon = type.find(u';');
      if (!trimSpace(semicolon == std::u16string_view::npos ? type : type.substr(0, semicolon)).empty())
        return linkTypeKinds(link, type);
    }
    const std::u16string_view rel = attributeValue(in, u"rel");
    // A word within the value is enough, so rel="alternate stylesheet" is a style sheet as well.
    if (containsNoCase(rel, u"stylesheet")) return 0x80;
    if (containsNoCase(rel, u"apple-touch-icon")) return 0x200;
    return 0;
  }
  if (equalsNoCase(tag, u"meta")) return metaKinds(in);
  if (equalsNoCase(tag, u"script")) {
    const std::u16string_view type = attributeValue(in, u"type");
    // A script without a type attribute counts as JavaScript. Another type gives no kind bit, but
    // is kept as the expected media type.
    if (type.empty() || isJavaScriptType(type)) return 0x40;
    link.setExpectedMediaType(type);
    return 0;
  }
  if (equalsNoCase(tag, u"td") || equalsNoCase(tag, u"th")) return equalsNoCase(partName, u"background") ? 0x200 : 0;
  if (equalsNoCase(tag, u"audio")) return equalsNoCase(partName, u"src") ? 0x800 : 0;
  if (equalsNoCase(tag, u"video")) return equalsNoCase(partName, u"src") ? 0x1000 : 0;
  // Tested before the type is read: the type attribute of an embed element describes the embedded
  // content, so it must not become the expected media type of the pluginspage address.
  if (equalsNoCase(tag, u"embed") && equalsNoCase(partName, u"pluginspage")) return 0;
  if (equalsNoCase(tag, u"embed") || equalsNoCase(tag, u"source") || equalsNoCase(tag, u"object")) {
    const std::u16string_view type = attributeValue(in, u"type");
    if (!type.empty()) link.setExpectedMediaType(type);
  }
  return 0;
}

namespace {

// The index of the first attribute of parts named name (ignoring case); 0 when there is none.
int64_t partNamed(const TagDisArray &parts, std::u16string_view name) {
  // Starting at 1 skips the tag itself and leaves 0 free to mean "none". When an attribute is
  // repeated, the first one is taken.
  for (int64_t i = 1; i < parts.partCount; ++i) {
    const TagDis *part = parts.part(i);
    if (part && equalsNoCase(part->name.view(), name)) return i;
  }
  return 0;
}

// Whether the link of a tag part records nothing, so that its kind and texts need not be worked out: the part is
// missing (the tag has no attribute of that name), or the link-check program, adding the links that a validation's
// checks left out, names a value those checks recorded already. The program asks for each of its attributes on
// every tag it runs for, so this is what most of its calls end with.
bool recordsNothing(ValEngine &engine, int64_t partIndex, int32_t flags) {
  TagDis *part = partIndex > 0 ? markupRunOf(engine).currentToken->tagParts.part(partIndex) : nullptr;
  if (!part) return true;
  // With insecureCheck the call has to go on even for a value already recorded, since
  // addLinkBody() tests for an insecure address only after it has handed the link over.
  if (!engine.fillingTagLinks || (flags & insecureCheck)) return false;
  // The comparison uses the decoded text, falling back to the raw value, which is the same choice
  // addLinkBody() makes for the text it records.
  const StrStoreEx *decoded = part->getDecodedText();
  return engine.tagLinkTexts.holds(decoded ? decoded->view() : part->value.view());
}

} // namespace

// Works in a fixed order: find the tag part, stop early if nothing would be recorded, add the
// kinds, fill in the type text and location, then hand the link to the engine. flags says what to
// record; callFlags holds the flags as the call wrote them, and a nonzero value means the caller
// has already dealt with the kinds.
void addLinkBody(InterpreterW &in, LinkArgs &link, int32_t flags, int32_t callFlags) {
  if (document_frame::held(in) || !in.checkProgramType(programMaskStartTagAtts, u"addLink()") || !in.engine) return;
  ValEngine &engine = *in.engine;
  TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
  const bool attributeProgram = (in.programTypeMask & (programAttribute | programAttributeValue)) != 0;
  // A plain addLink() in an attribute's program means that attribute. In a program of the whole
  // tag the index from addLink() stays 0, and recordsNothing() ends the call below.
  if (flags == 0 && attributeProgram) {
    link.partIndex = engine.tagPosition;
    flags = byPart;
  }
  if (link.partIndex == 0) {
    if ((flags & byName) && link.attributeName && !link.attributeName->isEmpty())
      link.partIndex = partNamed(parts, link.attributeName->view());
    // The current attribute is also the fallback for a name that was not found: with flags 5 (1 +
    // 4) the named attribute is used if the tag has it, otherwise the one being checked. With
    // flags 1 alone the index stays 0 and nothing is recorded.
    if ((flags & (currentAttribute | fromValue)) && link.partIndex == 0) {
      if ((flags & currentAttribute) && !in.checkProgramType(programAttribute | programAttributeValue, u"addLink()"))
        return;
      link.partIndex = engine.tagPosition > 0 ? engine.tagPosition : 0;
    }
  }
  // A link from a value is exempt because its text comes from link.value; it may be recorded
  // without any tag part.
  if (!(flags & fromValue) && recordsNothing(engine, link.partIndex, flags)) return;
  if (callFlags == 0 && !((link.parts & LinkArgs::hasMediaType) && link.expectedMediaType &&
                          link.expectedMediaType->type != VarStore::typeUndefined))
    flags |= getLinkKindFlags(in, link);
  // getLinkKindFlags() reads the tag through the interpreter and can itself end with the program
  // held, so the state is tested again before anything is recorded.
  if (document_frame::held(in)) return;
  const TagDis *tag = parts.part(0);
  // Only a missing type text is filled in. The attribute name given by the caller is preferred to
  // the name of the part found.
  if (link.typeText.view().empty() && tag) {
    // "tag attribute", built in the link's own text (a short one stays inline) and cut at a NUL as a C text is.
    std::u16string_view second;
    bool named = false;
    if (link.attributeName && !link.attributeName->isEmpty()) {
      second = link.attributeName->view();
      named = true;
    } else if (link.partIndex > 0) {
      if (const TagDis *part = parts.part(link.partIndex)) {
        second = part->name.view();
        named = true;
      }
    }
    if (named) {
      // The tag name is read as a C text: it holds no NUL, so the cut can only fall in the second name.
      const std::u16string_view tagText(tag->name.c_str());
      const size_t nul = findUnitFast(second, u'\0');
      if (nul != std::u16string_view::npos) second = second.substr(0, nul);
      char16_t joined[64];
      // The one added unit is the space: "img" and "src" need 3 + 1 + 3 = 7 of the 64. The buffer
      // gets no closing NUL, so assign() must be given the length. Longer names are joined in the
      // link's text instead.
      if (tagText.size() + 1 + second.size() <= std::size(joined)) {
        std::copy(tagText.begin(), tagText.end(), joined);
        joined[tagText.size()] = u' ';
        std::copy(second.begin(), second.end(), joined + tagText.size() + 1);
        link.typeText.assign(joined, tagText.size() + 1 + second.size());
      } else {
        link.typeText.assign(tagText.data(), tagText.size());
        link.typeText.appendChar(u' ');
        link.typeText.append(second.data(), second.size());
      }
    }
  }
  const JobClass *job = engine.run.job;
  if (job && (job->settings.jobFlags2 & settings::job2LinkPositions) && link.partIndex > 0) {
    if (const TagDis *part = parts.part(link.partIndex)) {
      link.location = std::make_unique<Location>(part->getValueLocation());
      // The bit marks the location as present, so it is set together with the pointer.
      link.parts |= LinkArgs::hasLocation;
    }
  }
  // The value path ends here. It does not use the part's text and does not run the insecure-link
  // test.
  if (flags & fromValue) {
    link.flags = flags & valueFlags;
    engine.addLinkValues(link);
    return;
  }
  if (!(flags & (byName | currentAttribute | byPart))) return;
  // partIndex may come straight from an argument of the call, so it is checked against the tag's
  // parts; 0 would be the tag itself.
  if (link.partIndex <= 0 || link.partIndex >= parts.partCount) return;
  TagDis *part = parts.part(link.partIndex);
  if (!part) return;
  const StrStoreEx *decoded = part->getDecodedText();
  const StrStore &source = decoded ? static_cast<const StrStore &>(*decoded) : part->value;
  link.flags = flags & partFlags;
  // The part's own text is recorded where it is; a copy (cut at a NUL, as the link text is a C text) only for a text
  // holding a NUL, or for a data: document that is checked while the link is recorded and may change the tag's
  // parts.
  StrStore copy;
  const StrStore *url = &source;
  if ((link.flags & LinkArgs::checkDataDocument) || findUnitFast(source.view(), u'\0') != std::u16string_view::npos) {
    copy.setString(source.c_str());
    url = &copy;
  }
  link.text = url;
  engine.addLink(link);
  // The link belongs to the caller, while the text may be the local copy, so the pointer is
  // cleared before that copy goes out of scope.
  link.text = nullptr;
  // The test runs only for links chosen by name. It is given the index rather than the part
  // pointer, and looks the part up again after addLink() has run.
  if ((flags & byName) && (flags & insecureCheck)) checkInsecureLink(in, *url, link.partIndex);
}

// Gives the address the location of its attribute value and passes it on. Both conditions are
// tested here first to save that work in the usual case; reportInsecureLink() repeats them, so it
// can also be called directly.
void checkInsecureLink(InterpreterW &in, const StrStore &url, int64_t partIndex) {
  if (!secureDocument(in) || !isInsecureScheme(url.view())) return;
  Location where;
  if (in.engine) {
    if (const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(partIndex))
      where = part->getValueLocation();
  }
  StrStoreEx located;
  located.setString(url.c_str());
  located.startLocation = where;
  // Without this bit reportInsecureLink() would ignore startLocation and ask the text for its
  // start location.
  located.stateFlags |= StrStoreEx::hasStartLocation;
  reportInsecureLink(in, located, partIndex);
}

void reportInsecureLink(InterpreterW &in, const StrStoreEx &url, int64_t partIndex) {
  if (!in.engine || !secureDocument(in) || !isInsecureScheme(url.view())) return;
  // Counted only after the conditions hold, so other links do not use up the limit. The count is
  // shared by all tags: 1 to 9 carry the limit note, 10 announces the last message, and from 11 on
  // nothing is shown.
  const int64_t count = markup::incrementCounter(*in.engine, u"insecurecontentonsecurepage_msgcount");
  if (count > 10) return;
  const StrStoreEx &tagName = in.getTagName();
  const std::u16string_view tag = tagName.view();
  StrStore shown;
  shown.setString(url.c_str());
  // White space is cleaned up before the cut, so that the 60 units are spent on visible text.
  shown.normalizeSpace();
  shown.trim();
  shown.shortenWithEllipsis(60);
  StrStore text(u"The content link \"");
  text.appendStore(shown);
  text.appendText(u"\" for the \"");
  if (partIndex >= 0) {
    if (const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(partIndex)) appendView(text, part->name.view());
  }
  text.appendText(u"\" attribute of this <");
  appendView(text, tag);
  text.appendText(u"> element is not secure but this document was (or is presumed to be) securely requested with "
                  u"HTTPS. This may cause some browsers and user agents to display a security warning question about "
                  u"only viewing content that was delivered securely with HTTPS. Some browsers may not even load this "
                  u"content at all. Consider delivering this content using HTTPS. ");
  if (count < 10)
    appendMessageLimitNote(text, 10);
  else
    text.appendText(u"This is the last time this message will be displayed.");
  Location where;
  if (url.stateFlags & StrStoreEx::hasStartLocation)
    where = url.startLocation;
  else
    url.getStartLocation(where);
  program_messages::addMessage(in, program_messages::deliver, insecureLinkId(tag), program_messages::storeWarning,
                               document_ids::categorySecurity, text, &where);
}

// Reads the arguments, works out the kinds if asked, and passes one link to addLinkFromArgs(). It
// returns true even when nothing was recorded and leaves result untouched.
bool addLink(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  (void)result;
  document_frame::withId(document_ids::wrapAddLink, [&] {
    if (document_frame::held(in)) return;
    const StrStore empty;
    // Here the flag word is already attached to the keyword's token, so it is taken from there and
    // the cursor is not moved.
    if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
      const int32_t flags = static_cast<int32_t>(keyword.subToken->value);
      if (flags == 0) {
        addLinkFromArgs(in, 0, 0, empty, nullptr, 0, nullptr, nullptr);
        return;
      }
      // These bits call for further arguments, which a single attached integer cannot supply, so
      // the call records nothing.
      if (flags & (byName | withTypeText | byPart | fromValue)) return;
      int32_t recorded = flags;
      LinkArgs probe;
      // The request bit is removed before the kinds are added, so 0x40 remains only if the tag
      // really has that kind: 0x44 becomes 0x44 for a JavaScript script and 0x04 for an img.
      if (flags & withKinds) recorded = getLinkKindFlags(in, probe) | (flags & ~withKinds);
      if (document_frame::held(in)) return;
      if (recorded & currentAttribute)
        addLinkFromArgs(in, recorded, flags, empty, nullptr, 0, nullptr, std::move(probe.expectedMediaType));
      return;
    }
    const int32_t flags = static_cast<int32_t>(in.evaluateInt(cursor));
    if (document_frame::held(in)) return;
    StrStore typeText, attributeName;
    int64_t partIndex = 0;
    VarStore value;
    bool hasName = false, hasPart = false;
    if (flags == 0) {
      if (!cursor.expectRightParenthesis(u" for addLink()")) return;
      addLinkFromArgs(in, 0, 0, empty, nullptr, 0, nullptr, nullptr);
      return;
    }
    // The order of the arguments is fixed here and does not follow the bit values: type text,
    // name, part index, value. With flags 11 (1 + 2 + 8) the call reads as flags, type text, name,
    // index.
    if (flags != 1 && (flags & withTypeText)) {
      if (!cursor.expectComma(u" for addLink() with flag 2")) return;
      in.evaluateString(typeText, cursor);
      if (document_frame::held(in)) return;
    }
    // A quoted name is used where it stands in the program.
    const StrStore *name = &attributeName;
    if (flags & byName) {
      if (!cursor.expectComma(u" for addLink() with flag 1")) return;
      name = &builtin_arguments::readCandidateText(in, cursor, attributeName);
      if (document_frame::held(in)) return;
      hasName = true;
    }
    if (flags != 1 && (flags & byPart)) {
      if (!cursor.expectComma(u" for addLink() with flag 8")) return;
      partIndex = in.evaluateInt(cursor);
      if (document_frame::held(in)) return;
      hasPart = true;
    }
    if (flags != 1 && (flags & fromValue)) {
      if (!cursor.expectComma(u" for addLink() with flag 16")) return;
      in.evaluate(value, cursor, InterpreterW::valueUsed);
      if (document_frame::held(in)) return;
    }
    // All arguments and the closing parenthesis are read before anything is recorded, so a
    // malformed call adds no link.
    if (!cursor.expectRightParenthesis(u" for addLink()")) return;
    if (flags == 1) {
      addLinkFromArgs(in, 1, 1, empty, name, 0, nullptr, nullptr);
      return;
    }
    // A named attribute that records nothing (see recordsNothing) ends here, before the link's kind is worked out.
    if (hasName && !hasPart && !(flags & (currentAttribute | fromValue)) && in.engine &&
        (in.programTypeMask & programMaskStartTagAtts) && !in.errorInfo.hasError() &&
        recordsNothing(*in.engine, partNamed(markupRunOf(*in.engine).currentToken->tagParts, name->view()),
                       flags))
      return;
    int32_t recorded = flags;
    std::unique_ptr<VarStore> mediaType;
    if (flags & withKinds) {
      LinkArgs probe;
      // An explicit part index takes precedence; the name is looked up only when none was given.
      if (hasName && (in.programTypeMask & (programStartTag | programAttribute | programAttributeValue)) && !hasPart)
        partIndex = in.getAttIndex(*name);
      if (document_frame::held(in)) return;
      // An attribute named that the current tag does not have records nothing (the kinds of a tag name no part of
      // it): the kinds are not worked out. The link-check program asks so for seven names at every listed tag.
      if (hasName && !hasPart && partIndex == 0 && !(flags & (currentAttribute | fromValue)) &&
          !currentTagHasPart(in, attributeName.view()))
        return;
      probe.partIndex = partIndex;
      recorded = getLinkKindFlags(in, probe) | (flags & ~withKinds);
      if (document_frame::held(in)) return;
      // The media type was stored in the probe, which ends with this block, so ownership moves out
      // for the link that is really recorded.
      mediaType = std::move(probe.expectedMediaType);
    }
    // Only the first matching source is used, in this order. Both words are passed on: recorded
    // carries the kinds, and the original flags, not 0 here, keep addLinkBody() from working them
    // out again.
    if (recorded & byName)
      addLinkFromArgs(in, recorded, flags, typeText, name, partIndex, nullptr, std::move(mediaType));
    else if (recorded & currentAttribute)
      addLinkFromArgs(in, recorded, flags, typeText, nullptr, 0, nullptr, nullptr);
    else if (recorded & byPart)
      addLinkFromArgs(in, recorded, flags, typeText, nullptr, partIndex, nullptr, nullptr);
    else if (recorded & fromValue)
      addLinkFromArgs(in, recorded, flags, typeText, nullptr, partIndex, &value, nullptr);
  });
  return true;
}

// Stores the tag names for the link-check program once per run. The list and its index belong to
// the run's linkCheck state, and the presence of the list marks the call as done.
bool runLinkCheckProgramForTags(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                const ProgramToken &keyword) {
  (void)result;
  (void)keyword;
  document_frame::withId(document_ids::wrapRunLinkCheckProgramForTags, [&] {
    if (document_frame::held(in)) return;
    static constexpr const char16_t *suffix = u" for runLinkCheckProgramForTags()";
    if (!in.checkProgramType(programLinkCheck, u"runLinkCheckProgramForTags()") || !in.engine) return;
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return;
    MarkupRun &run = markupRunOf(*in.engine);
    // A later call keeps the first list. Its arguments are skipped unevaluated, up to the matching
    // parenthesis, so that the program continues behind the call.
    if (run.linkCheck.linkCheckTags) {
      cursor.skipBlock(u')', u'(');
      return;
    }
    run.linkCheck.linkCheckTags = std::make_unique<StringArrayStore>();
    StrStore name;
    while (true) {
      in.evaluateString(name, cursor);
      // Leaves the loop rather than the function, so the index below is still built from the names
      // read so far and agrees with the list.
      if (document_frame::held(in)) break;
      run.linkCheck.linkCheckTags->add(name, StringArrayStore::allowEmpty);
      if (builtin_arguments::commaFollows(cursor)) {
        ++cursor.cursor;
        continue;
      }
      cursor.expectRightParenthesis(suffix);
      break;
    }
    // Built only when the list is complete, from the texts as the list holds them, since name is
    // overwritten on each round.
    run.linkCheck.linkCheckTagIndex.clear();
    for (uint64_t i = 0; i < run.linkCheck.linkCheckTags->count(); ++i)
      run.linkCheck.linkCheckTagIndex.insert(run.linkCheck.linkCheckTags->textAt(i).view());
  });
  return true;
}

} // namespace document_links
