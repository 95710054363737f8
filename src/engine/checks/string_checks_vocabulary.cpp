// The string checks that answer whether a text belongs to a fixed vocabulary of the web: character encodings,
// language codes, link relations, meta names, http-equiv keywords, robots names, input types, element and attribute
// names. Every vocabulary is a hashed set made once; comparisons ignore case unless a check says otherwise.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/input_types.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/values/aria_role_names.h"
#include "engine/values/element_predicates.h"
#include "engine/values/encoding_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_sets.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

#include "engine/checks/language_codes_data.inc"

// Relations are looked up one word at a time, so a pair such as "shortcut icon" passes because
// both of its words stand here on their own. An entry that holds a space could never match within
// a list.
constexpr View linkRelations[] = {
    u"stylesheet", u"alternate", u"icon", u"acquaintance", u"appendix", u"chapter", u"child", u"colleague",
    u"contact", u"contents", u"copyright", u"co-resident", u"co-worker", u"crush", u"date", u"friend", u"glossary",
    u"help", u"index", u"kin", u"license", u"me", u"met", u"muse", u"neighbor", u"next", u"parent", u"prev",
    u"previous", u"section", u"sibling", u"spouse", u"start", u"used", u"subsection", u"sweetheart", u"toc",
    u"transformation", u"directory", u"enclosure", u"home", u"payment", u"archive", u"archives", u"author",
    u"canonical", u"comment", u"contribution", u"EditURI", u"endorsed", u"fan", u"feed", u"footnote",
    u"kinetic-stylesheet", u"lightbox", u"prettyPhoto", u"clearbox", u"made", u"meta", u"microsummary",
    u"openid.delegate", u"openid.server", u"permalink", u"pgpkey", u"pingback", u"popover", u"prefetch", u"privacy",
    u"publickey", u"referral", u"related", u"replies", u"respond-proxy", u"respond-redirect", u"resource",
    u"search", u"sitemap", u"sponsor", u"tooltip", u"trackback", u"unendorsed", u"user", u"wlwmanifest",
    u"apple-touch-icon", u"apple-touch-icon-precomposed", u"shortcut", u"P3Pv1", u"schema.DC", u"schema.DCTERMS",
    u"profile", u"offline", u"category", u"forum", u"openid2.local_id", u"openid2.provider", u"service.post",
    u"top", u"shortlink", u"dns-prefetch", u"publisher", u"image_src", u"opengraph"};

// The array has two uses: it fills the hashed set, and referrerPolicy walks it to build the list
// for the message, so the order here is the order in which the policies are handed to that list.
// The walk reads each entry through data(), which needs zero-terminated text, as string literals
// are.
constexpr View referrerPolicies[] = {u"no-referrer",
                                     u"no-referrer-when-downgrade",
                                     u"same-origin",
                                     u"origin",
                                     u"strict-origin",
                                     u"origin-when-cross-origin",
                                     u"strict-origin-when-cross-origin",
                                     u"unsafe-url"};

constexpr View httpEquivKeywords[] = {u"content-language", u"content-type",          u"default-style",
                                      u"refresh",          u"set-cookie",            u"x-ua-compatible",
                                      u"Content-Security-Policy", u"PICS-Label",     u"x-dns-prefetch-control",
                                      u"origin-trial"};

// These names are the second chance of check 50, tried only after values::isKnownMetaName has
// refused the text. An entry here therefore has no effect in a document where that second step is
// skipped.
constexpr View laterMetaNames[] = {
    u"amp-google-client-id-api", u"baidu-site-verification", u"google-adsense-platform-account",
    u"google-adsense-platform-domain", u"ir-site-verification-token", u"msapplication-allowDomainApiCalls",
    u"msapplication-allowDomainMetaTags", u"msapplication-badge", u"msapplication-notification",
    u"msapplication-task-separator", u"news_keywords", u"p:domain_verify", u"pinterest-rich-pin",
    u"sailthru.author", u"sailthru.date", u"sailthru.description", u"sailthru.expire_date", u"sailthru.image.full",
    u"sailthru.image.thumb", u"sailthru.image.title", u"sailthru.location", u"sailthru.price", u"sailthru.tags",
    u"sailthru.title", u"supported-amp-formats"};

// Letter case matters in this array, unlike the others: canonicalMetaName compares a found name
// exactly with its entry and offers the entry as the right spelling. An entry typed in the wrong
// case would make the check reject the right one.
constexpr View canonicalMetaNames[] = {
    u"google-site-verification", u"verify-v1", u"application-name", u"msapplication-allowDomainApiCalls",
    u"msapplication-allowDomainMetaTags", u"msapplication-badge", u"msapplication-config",
    u"msapplication-navbutton-color", u"msapplication-notification", u"msapplication-square150x150logo",
    u"msapplication-square310x310logo", u"msapplication-square70x70logo", u"msapplication-wide310x150logo",
    u"msapplication-starturl", u"msapplication-task", u"msapplication-task-separator", u"msapplication-TileColor",
    u"msapplication-TileImage", u"msapplication-tooltip", u"msapplication-window"};

constexpr View textMetaNames[] = {
    u"abstract", u"apple-mobile-web-app-title", u"citation_title", u"dcterms.abstract", u"dcterms.subject",
    u"description", u"keywords", u"msapplication-tooltip", u"news_keywords", u"og:description", u"og:title",
    u"sailthru.description", u"sailthru.tags", u"sailthru.title", u"subject", u"summary", u"twitter:description",
    u"twitter:image:alt", u"twitter:title"};

// The open-ended family of names that begin with "twitter:app:url:" is not listed, since
// urlMetaName accepts it by prefix.
constexpr View urlMetaNames[] = {
    u"application-url", u"citation_fulltext_html_url", u"citation_pdf_url", u"fdse-index-as",
    u"msapplication-starturl", u"sailthru.image.full", u"sailthru.image.thumb", u"shareaholic:url", u"thumbnail",
    u"twitter:image", u"twitter:image:src", u"twitter:image0", u"twitter:image1", u"twitter:image2",
    u"twitter:image3", u"twitter:player", u"twitter:player:stream", u"twitter:url", u"url"};

// Check 76 looks the whole text up at once, so it expects a single relation. "preload" is found,
// but "preload stylesheet" is not, and a list has to be split by the caller.
constexpr View fetchingLinkRelations[] = {u"dns-prefetch", u"modulepreload", u"pingback", u"preconnect",
                                          u"prefetch",     u"preload",       u"prerender", u"stylesheet"};

// Every entry has to begin with "its-", because itsAttributeName tests that prefix before it looks
// here. A name without it would never be found.
constexpr View itsAttributeNames[] = {
    u"its-allowed-characters", u"its-annotators-ref", u"its-loc-note", u"its-loc-note-ref", u"its-loc-note-type",
    u"its-loc-quality-issue-comment", u"its-loc-quality-issue-enabled", u"its-loc-quality-issue-profile-ref",
    u"its-loc-quality-issue-severity", u"its-loc-quality-issue-type", u"its-loc-quality-issues-ref",
    u"its-loc-quality-rating-profile-ref", u"its-loc-quality-rating-score", u"its-loc-quality-rating-score-threshold",
    u"its-loc-quality-rating-vote", u"its-loc-quality-rating-vote-threshold", u"its-line-break-type",
    u"its-locale-filter-list", u"its-locale-filter-type", u"its-mt-confidence", u"its-org", u"its-org-ref",
    u"its-person", u"its-person-ref", u"its-prov-ref", u"its-provenance-records-ref", u"its-rev-org",
    u"its-rev-org-ref", u"its-rev-person", u"its-rev-person-ref", u"its-rev-tool", u"its-rev-tool-ref",
    u"its-storage-encoding", u"its-storage-size", u"its-ta-class-ref", u"its-ta-confidence", u"its-ta-ident",
    u"its-ta-ident-ref", u"its-ta-source", u"its-term", u"its-term-confidence", u"its-term-info-ref", u"its-tool",
    u"its-tool-ref", u"its-within-text"};

// Only the bare "hx-on" is listed. Forms with an event, such as "hx-on:click", are accepted by
// prefix in htmxAttributeName.
constexpr View htmxAttributeNames[] = {
    u"hx-boost",      u"hx-get",        u"hx-post",      u"hx-on",        u"hx-push-url",  u"hx-select",
    u"hx-select-oob", u"hx-swap",       u"hx-swap-oob",  u"hx-target",    u"hx-trigger",   u"hx-vals",
    u"hx-confirm",    u"hx-delete",     u"hx-disable",   u"hx-disinherit", u"hx-encoding", u"hx-ext",
    u"hx-headers",    u"hx-history",    u"hx-history-elt", u"hx-include", u"hx-indicator", u"hx-params",
    u"hx-patch",      u"hx-preserve",   u"hx-prompt",    u"hx-put",       u"hx-replace-url", u"hx-request",
    u"hx-sse",        u"hx-sync",       u"hx-validate",  u"hx-vars",      u"hx-ws"};

// The vocabularies, made once for the process on first use.
struct Vocabularies {
  // Each member hashes the array named in its braces. The table of rows refers to some members
  // directly, as in member<&V::httpEquiv>, so a new plain vocabulary needs an array, a member here
  // and a row, but no function of its own.
  Vocabulary twoLetterLanguages{twoLetterLanguageCodes};
  Vocabulary languages{languageCodes};
  Vocabulary relations{linkRelations};
  Vocabulary referrers{referrerPolicies};
  Vocabulary httpEquiv{httpEquivKeywords};
  Vocabulary laterMeta{laterMetaNames};
  // canonicalMetaName uses the position found in this set as an index into canonicalMetaNames, so
  // the set must be built from that same array and in its order.
  Vocabulary canonicalMeta{canonicalMetaNames};
  Vocabulary textMeta{textMetaNames};
  Vocabulary urlMeta{urlMetaNames};
  Vocabulary fetchingRelations{fetchingLinkRelations};
  Vocabulary its{itsAttributeNames};
  Vocabulary htmx{htmxAttributeNames};
};

const Vocabularies &vocabularies() {
  // A local static is built by the first call, and the language guarantees that this happens once
  // even if several threads arrive together. Later calls share the same constant object.
  static const Vocabularies made;
  return made;
}

// A check that answers whether the text is in one vocabulary.
template <Vocabulary Vocabularies::*list>
uint64_t member(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  // The set is chosen at compile time through the member pointer, so each instance has the plain
  // signature that the table of rows expects. The whole text must match an entry, and a missing
  // text answers 0.
  return text && (vocabularies().*list).contains(text->view()) ? 1 : 0;
}

// A check that answers whether the text is one of a few names (ignoring case).
bool oneOf(View text, std::initializer_list<View> names) {
  for (View name : names)
    if (values::equalsNoCase(text, name)) return true;
  return false;
}

// --- character encodings -------------------------------------------------------------------------------------

uint64_t knownEncoding(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 1
  return text && values::isKnownEncodingName(text->view()) ? 1 : 0;
}

// 32: as 1, and an unknown name that holds a server-side placeholder of a document with server-side code passes.
uint64_t encodingOrServerCode(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  // The server-side test runs only when the name is unknown, and it receives the caller's flags
  // unchanged.
  return values::isKnownEncodingName(text->view()) || serverSideEscape(in, flags, text->view()) ? 1 : 0;
}

// --- language codes ------------------------------------------------------------------------------------------

bool isLanguageCode(View text, int32_t flags) {
  // Flag 2 lets an empty text count as a valid code. Without it an empty text fails the length
  // test below.
  if ((flags & 2) && text.empty()) return true;
  // Codes with the prefix "x-" or "i-" are accepted without a lookup, whatever follows. The size
  // test demands at least one character after the prefix: "x-klingon" passes here, while a bare
  // "x-" goes on and fails because its primary part "x" is too short.
  if (text.size() > 2 && (values::startsWithNoCase(text, u"x-") || values::startsWithNoCase(text, u"i-"))) return true;
  const size_t dash = text.find(u'-');
  // Without a dash, find gives npos and substr returns the whole text, so "en" and the "en" of
  // "en-US" reach the same lookup.
  const View primary = text.substr(0, dash);
  if (primary.size() < 2 || primary.size() > 3 || !vocabularies().languages.contains(primary)) return false;
  // Only the primary part is looked up; what follows the first dash just has to be there. If "en"
  // is listed, "en-US" passes and "en-" fails, since its dash at 2 plus 1 equals the size 3.
  return dash == View::npos || dash + 1 < text.size();
}

// Whether text is code or begins with code and '-' (ignoring case).
bool isCodeOrSubtag(View text, View code) {
  // The size is compared first, so the character after the code is read only when there is one.
  // For "jp", both "jp" and "jp-JP" match, but "jpn" does not, because an "n" follows instead of a
  // dash.
  return values::startsWithNoCase(text, code) && (text.size() == code.size() || text[code.size()] == u'-');
}

// 3: a language code; with flags 1 a wrong one gets a suggestion in "checkstringex3append".
uint64_t languageCode(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  const View t = text->view();
  if (isLanguageCode(t, flags)) return 1;
  // Without flag 1 the check answers and leaves the variable untouched, so the note may be read
  // only after a failed call that had the flag.
  if (!(flags & 1)) return 0;
  StrStore note;
  const size_t dash = t.find(u'-');
  StrStore swapped;
  // The parts around the first dash are exchanged to catch a country written before the language:
  // "US-en" becomes "en-US". A text that starts with a dash has no first part to move, so swapped
  // stays empty and the suggestion is skipped.
  if (dash != View::npos && dash > 0) {
    swapped.appendUnicodeString(t.substr(dash + 1)).appendChar(u'-').appendUnicodeString(t.substr(0, dash));
  }
  // The exchanged text is offered only if it is itself a valid code. This test comes before those
  // for single codes, so a text that fits both gets the exchange as its suggestion.
  if (!swapped.isEmpty() && isLanguageCode(swapped.view(), flags & ~1)) {
    note.appendText(u"Should this be \"").appendStore(swapped).appendText(u"\" instead?");
  } else if (isCodeOrSubtag(t, u"iw")) {
    note.appendText(u"Note: The language code \"iw\" for Hebrew was deprecated in 1989; use \"he\" instead.");
  } else if (isCodeOrSubtag(t, u"sh")) {
    note.appendText(u"Note: The language code \"sh\" for Serbo-Croatian is deprecated; use \"sr\" for Serbian, \"hr\" "
                    u"for Croatian, or \"bs\" for Bosnian instead.");
  } else if (isCodeOrSubtag(t, u"mo")) {
    note.appendText(u"Note: The language code \"mo\" for Moldovan is deprecated; use \"ro\" for Romanian instead.");
  } else if (isCodeOrSubtag(t, u"jp")) {
    note.appendText(u"Should this be \"ja\" for Japanese?");
  } else {
    // Whatever has no special hint ends here, such as "english", "en_US" (no dash, so the whole
    // text counts as the primary part and is too long) or an empty text without flag 2.
    note.appendText(u"Note that whitespace is not allowed in the language code. Examples of valid language codes: "
                    u"\"en\" (English), \"en-US\" (U.S. version of English), \"fr\" (French), \"i-navajo\", and "
                    u"\"x-klingon\".");
  }
  setTextVariable(in, u"checkstringex3append", note.view());
  return 0;
}

// --- link relations ------------------------------------------------------------------------------------------

// The misspelling hint of a link relation: "ikon" for "icon".
void appendIkonHint(StrStore &hints, View word) {
  if (values::equalsNoCase(word, u"ikon"))
    hints.appendText(u" Perhaps \"").appendUnicodeString(word).appendText(u"\" should be \"icon\"?");
}

// 29: link relation keywords; the unknown ones go to "checkstringex29badlist" with their number and the hints.
uint64_t linkRelationList(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  // A missing text passes here, while in languageCode it fails. The variables below are written
  // only on failure and are not cleared on success, so they describe this text only after an
  // answer of 0.
  if (!text) return 1;
  const View t = text->view();
  const Vocabulary &relations = vocabularies().relations;
  StrStore badList;
  StrStore hints;
  int64_t bad = 0;
  bool spaced = false;
  // One HTML space anywhere selects the path that splits the text. Without one, the whole text is
  // a single keyword and no word list is needed.
  for (char16_t c : t) spaced = spaced || u16::isHtmlSpace(c);
  if (!spaced) {
    if (relations.contains(t)) return 1;
    badList.appendChar(u'"').appendUnicodeString(t).appendChar(u'"');
    appendIkonHint(hints, t);
    bad = 1;
  } else {
    StringArrayStore words;
    words.addWords(text->c_str());
    StringArrayStore unknown;
    for (uint64_t i = 0; i < words.count(); ++i) {
      const View word = words.textAt(i).view();
      // Known words are dropped, and the unknown ones keep the order of the text. For "ikon
      // stylesheet foo" the list becomes "ikon" and "foo", the number is 2, and one hint is added,
      // for "ikon".
      if (relations.contains(word)) continue;
      unknown.add(words.textAt(i), StringArrayStore::atEnd | StringArrayStore::noTrim);
      appendIkonHint(hints, word);
    }
    // No unknown word means success, which also covers a text that splits into no words at all.
    if (unknown.count() == 0) return 1;
    joinList(unknown, badList, joinAnd);
    bad = static_cast<int64_t>(unknown.count());
  }
  setTextVariable(in, u"checkstringex29badlist", badList.view());
  setIntegerVariable(in, u"checkstringex29badlistnum", bad);
  // The hints are stored even when there are none, so that a hint from an earlier call does not
  // stay attached to this message.
  setTextVariable(in, u"checkstringex29badmsgappend", hints.view());
  return 0;
}

// 47: a referrer policy; any other text leaves the list of policies in "checkstringex47list".
uint64_t referrerPolicy(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  // A missing or empty text is refused like an unknown one and also leaves the list. The text is
  // compared as a whole, so several policies separated by commas do not match.
  if (text && !text->isEmpty() && vocabularies().referrers.contains(text->view())) return 1;
  StringArrayStore policies;
  for (View policy : referrerPolicies) policies.add(StrStore(policy.data()), StringArrayStore::atEnd);
  StrStore list;
  joinList(policies, list, joinOr);
  setTextVariable(in, u"checkstringex47list", list.view());
  return 0;
}

// --- meta names, http-equiv and robots -------------------------------------------------------------------------

// 50: a known meta name; in a document whose mode word has bit 0x1 (a foreign SVG document) clear, also the later
// names.
uint64_t knownMetaName(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  if (values::isKnownMetaName(text->c_str())) return 1;
  // The later names need an engine, because the document mode is read from it. Without one, only
  // the names accepted by the line above are known.
  return in.engine && !(in.engine->documentMode & 0x1) && vocabularies().laterMeta.contains(text->view())
             ? 1
             : 0;
}

uint64_t robotsExtraName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 51
  const View t = viewOf(text);
  // Any name that begins with "bot-" is accepted, whatever comes after the dash.
  return text && (oneOf(t, {u"cache", u"dir-content-pointer", u"no-email-collection"}) ||
                  values::startsWithNoCase(t, u"bot-"))
             ? 1
             : 0;
}

// 68: a meta name in its listed spelling; another case leaves the listed one in "checkstringex68name".
uint64_t canonicalMetaName(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 1;
  const int64_t at = vocabularies().canonicalMeta.find(text->view());
  // A name outside the list passes, since this check judges only the spelling of names it has. For
  // "msapplication-tilecolor" the lookup ignores case and finds an entry, the exact comparison
  // fails, and "msapplication-TileColor" is stored as the suggestion.
  if (at < 0 || canonicalMetaNames[at] == text->view()) return 1;
  setTextVariable(in, u"checkstringex68name", canonicalMetaNames[at]);
  return 0;
}

uint64_t urlMetaName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 72
  return text && (vocabularies().urlMeta.contains(text->view()) ||
                  values::startsWithNoCase(text->view(), u"twitter:app:url:"))
             ? 1
             : 0;
}

// --- element and attribute names ---------------------------------------------------------------------------------

uint64_t formAssociatedElement(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 100
  return text && oneOf(text->view(), {u"button", u"input", u"keygen", u"object", u"select", u"textarea"}) ? 1 : 0;
}

uint64_t focusableElement(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 103
  // The answer rests on the element name alone. Attributes such as href or type are not looked at,
  // so a caller for whom they matter must test them separately.
  return text && oneOf(text->view(), {u"a", u"area", u"input", u"select", u"textarea", u"button", u"iframe"}) ? 1 : 0;
}

uint64_t mediaElement(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 104
  return text && values::isMediaElementName(text->view()) ? 1 : 0;
}

uint64_t domMemberName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 110
  return text && values::isDomMemberName(text->c_str()) ? 1 : 0;
}

uint64_t itsAttributeName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 111
  // The prefix test turns away ordinary attributes before any hashing. It does not change the
  // answer, as every listed name has the prefix.
  return text && values::startsWithNoCase(text->view(), u"its-") && vocabularies().its.contains(text->view()) ? 1 : 0;
}

uint64_t htmxAttributeName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 112
  return text && (vocabularies().htmx.contains(text->view()) || values::startsWithNoCase(text->view(), u"hx-on:")) ? 1
                                                                                                                  : 0;
}

// --- input types -----------------------------------------------------------------------------------------------

// 27: the input type's code; unless flags 1, an attribute or attribute-value program also runs the built-in check
// of the type's value (program 65, or 96 for the older date and time types).
uint64_t inputType(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  using namespace input_types;
  // Flag 2 does not affect this function directly; it is only passed on as a yes or no to the
  // lookup of the type.
  const int32_t code = inputTypeCode(text->view(), (flags & 2) != 0);
  // Running the value check is a side effect: its result is not used, and the returned code is the
  // same either way. With flags 0 in an attribute program, "email" runs program 65 and returns
  // inputEmail; with flag 1 it only returns inputEmail.
  if (!(flags & 1) && (in.programTypeMask & (programAttribute | programAttributeValue))) {
    switch (code) {
    case inputSearch:
    case inputTel:
    case inputUrl:
    case inputEmail:
    case inputDate:
    case inputTime:
    case inputNumber:
    case inputRange:
    case inputColor: builtinChecks().runBuiltinProgram(in, 65, 1); break;
    case inputDatetime:
    case inputMonth:
    case inputWeek:
    case inputDatetimeLocal: builtinChecks().runBuiltinProgram(in, 96, 1); break;
    // Types not named above have no value program here, so only their code is returned.
    default: break;
    }
  }
  return static_cast<uint64_t>(code);
}

// --- ARIA roles ------------------------------------------------------------------------------------------------

struct Roles {
  // The order of values::ariaRoleNames carries meaning: a role's number is its position plus 1,
  // and the limits 61, 70 and 83 used below divide those numbers by WAI-ARIA version. Inserting a
  // name moves every later role, so the limits have to move with it.
  Vocabulary roles{values::ariaRoleNames};
  Vocabulary publishing{values::ariaDocumentRoleNames};
  Vocabulary graphics{values::ariaGraphicsRoleNames};
};

const Roles &roleTables() {
  static const Roles made;
  return made;
}

// The WAI-ARIA document-type bits of a role by its number.
uint32_t ariaBitsOfRole(int64_t role) {
  // Each group keeps the bits of the group before it and adds one: 0x4000000 from role 62,
  // 0x20000000 from 71, 0x40000000 from 84. Role 75 therefore gives 0x26000000. The tests must
  // stay in rising order, because each relies on the earlier ones having failed.
  if (role <= 61) return 0x2000000;
  if (role <= 70) return 0x6000000;
  if (role <= 83) return 0x26000000;
  return 0x66000000;
}

// The compatibility note of a role of WAI-ARIA 1.1 or later, placed at the value of the attribute under check; each
// role's note is given up to 3 times.
void addRoleCompatibilityNote(InterpreterW &in, int64_t role, View text) {
  // The engine is used without a test and the role is taken to be 62 or higher; ariaRole checks
  // both before it calls.
  ValEngine &engine = *in.engine;
  const bool legacy = markup::isLegacyEnabled(engine);
  // The listed spelling becomes part of the counter's name, while the message shows the text as
  // written. Spellings that differ only in case thus share one limit.
  const View stored = values::ariaRoleNames[static_cast<size_t>(role - 1)];
  StrStore message(u"The \"");
  message.appendUnicodeString(text);
  int32_t msgid = 0;
  uint32_t type = program_messages::storeMessage;
  View counter;
  if (role <= 70) {
    // Leaving before the counter is touched means that notes which are switched off do not use up
    // the three that may be shown.
    if (!legacy) return;
    counter = u"waiariarole11compatmsgcount_";
    msgid = checks_ids::msgAriaRole11Compat;
    message.appendText(u"\" role is a WAI-ARIA 1.1 role and is not WAI-ARIA 1.0 compatible. This message is displayed "
                       u"up to 3 times.");
  } else if (role <= 83) {
    if (!legacy) return;
    counter = u"wai_aria_role_12_compat_msgcount_";
    msgid = checks_ids::msgAriaRole12Compat;
    message.appendText(u"\" role is a relatively new WAI-ARIA 1.2 role and is not WAI-ARIA 1.1 compatible.");
    values::appendMessageLimitNote(message, 3);
  } else {
    if (!markup::isLegacyEnabled29(engine)) return;
    counter = u"wai_aria_role_13_compat_msgcount_";
    msgid = checks_ids::msgAriaRole13Compat;
    // This is the only group whose note can be a warning; the other two keep the type set at the
    // top.
    if (markup::isLegacyEnabled28(engine)) type = program_messages::storeWarning;
    message.appendText(u"\" role is a relatively new WAI-ARIA 1.3 role and may have limited support.");
    values::appendMessageLimitNote(message, 3);
  }
  std::u16string name(counter);
  name.append(stored);
  // The counter is raised first and its new value tested, so 1, 2 and 3 go on to the message and
  // the fourth and later calls stop here. Each role has its own counter, so one frequent role does
  // not silence another.
  if (incrementCounter(in, name) >= 4) return;
  Location where;
  const TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
  // The position is checked against the part list before it is used as an index. At position 0 or
  // beyond the end, the message keeps the default location.
  if (engine.tagPosition > 0 && engine.tagPosition < parts.partCount) where = parts.parts[engine.tagPosition]->getValueLocation();
  program_messages::addMessage(in, program_messages::deliver | program_messages::fromAccessibility, msgid, type,
                               checks_ids::categoryWaiAriaGeneralCompat, message, &where);
}

// 34: the role's number (1 to 86), 201 + n for a digital publishing role, 301 + n for a graphics role, else 0.
// Flags 1 marks the WAI-ARIA version in the document type; flags 2 adds the compatibility notes of newer roles.
uint64_t ariaRole(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  const View t = text->view();
  const Roles &tables = roleTables();
  ValEngine *engine = in.engine;
  // The three tables are tried in turn and the first match decides, so a name present in two of
  // them would get the number from the earlier one.
  const int64_t found = tables.roles.find(t);
  if (found >= 0) {
    // Adding 1 keeps 0 free to mean that no role was found.
    const int64_t role = found + 1;
    // The bits are added to those already set, so the document type gathers the marks of all roles
    // checked with flag 1 rather than those of the last one.
    if ((flags & 1) && engine) engine->docTypeFlags |= ariaBitsOfRole(role);
    if (role >= 62 && (flags & 2) && engine && (in.programTypeMask & (programAttribute | programAttributeValue)))
      addRoleCompatibilityNote(in, role, t);
    return static_cast<uint64_t>(role);
  }
  if (const int64_t publishing = tables.publishing.find(t); publishing >= 0) {
    // The document is marked here whatever the flags say, and the same holds for graphics roles
    // below.
    if (engine) engine->docTypeFlags |= 0x12000000;
    // Positions start at 0, so the first publishing role is 201 and the first graphics role 301.
    // The ranges stay apart as long as there are at most 200 plain roles and 100 publishing roles.
    return static_cast<uint64_t>(201 + publishing);
  }
  if (const int64_t graphics = tables.graphics.find(t); graphics >= 0) {
    if (engine) engine->docTypeFlags |= 0x2000000;
    return static_cast<uint64_t>(301 + graphics);
  }
  return 0;
}

using V = Vocabularies;

// The functions above are local to this source, so a check can be reached from outside only
// through its row. The number is what identifies it, and each number appears once.
constexpr StringCheckRow rows[] = {
    {1, knownEncoding},
    {3, languageCode},
    {27, inputType},
    {29, linkRelationList},
    {32, encodingOrServerCode},
    {34, ariaRole},
    {47, referrerPolicy},
    {50, knownMetaName},
    {51, robotsExtraName},
    {52, member<&V::httpEquiv>},
    {68, canonicalMetaName},
    {71, member<&V::textMeta>},
    {72, urlMetaName},
    {76, member<&V::fetchingRelations>},
    {77, member<&V::twoLetterLanguages>},
    {100, formAssociatedElement},
    {103, focusableElement},
    {104, mediaElement},
    {110, domMemberName},
    {111, itsAttributeName},
    {112, htmxAttributeName},
};

} // namespace

// The returned span points at a constant array with static lifetime, so it stays valid for the
// whole run and the caller owns nothing.
std::span<const StringCheckRow> vocabularyChecks() { return rows; }

} // namespace checks
