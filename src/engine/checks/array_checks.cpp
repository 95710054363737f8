// The numbered array checks: keyword screens (link types, sandbox keywords, accept tokens), repeated values, the
// autofill detail tokens of the autocomplete attribute, "reversed" with a count, number lists and free lists.
#include "engine/checks/array_checks.h"

#include <exception>
#include <string_view>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/list_join.h"
#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/value_syntax.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/input_types.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/value_syntax.h"
#include "engine/program/program_store.h"
#include "engine/rules/autofill_tokens.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/list_checks.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/email_array_check.h"

namespace array_checks {

namespace {

using View = std::u16string_view;
using WordSet = std::unordered_set<View, NoCaseWordHash, NoCaseWordEqual>;

// --- the keyword tables -------------------------------------------------------------------------------------------

// The access-control-list link relation of the content management interoperability standard.
constexpr View cmisAclRelation = u"http://docs.oasis-open.org/ns/cmis/link/200908/acl";

// Link types allowed on link elements.
constexpr View linkRelKeywords[] = {
    u"alternate", u"author", u"canonical", u"dns-prefetch", u"expect", u"help", u"icon", u"license", u"manifest",
    u"modulepreload", u"next", u"pingback", u"preconnect", u"prefetch", u"preload", u"prev", u"privacy-policy",
    u"search", u"stylesheet", u"terms-of-service", u"appendix", u"chapter", u"child", u"contents", u"copyright",
    u"glossary", u"its-rules", u"me", u"parent", u"previous", u"section", u"start", u"subsection", u"toc",
    u"transformation", u"pronunciation", u"directory", u"enclosure", u"home", u"payment", u"vcs-bzr", u"vcs-git",
    u"vcs-svn", u"about", u"amphtml", u"apple-touch-icon", u"apple-touch-icon-precomposed",
    u"apple-touch-startup-image", u"archived", u"attachment", u"authorization_endpoint", u"category",
    u"chrome-webstore-item", u"code-repository", u"code-license", u"component", u"content-repository",
    u"content-license", u"DCTERMS.conformsTo", u"DCTERMS.contributor", u"DCTERMS.creator", u"DCTERMS.description",
    u"DCTERMS.hasFormat", u"DCTERMS.hasPart", u"DCTERMS.hasVersion", u"DCTERMS.isFormatOf", u"DCTERMS.isPartOf",
    u"DCTERMS.isReferencedBy", u"DCTERMS.isReplacedBy", u"DCTERMS.isRequiredBy", u"DCTERMS.isVersionOf",
    u"DCTERMS.license", u"DCTERMS.mediator", u"DCTERMS.publisher", u"DCTERMS.references", u"DCTERMS.relation",
    u"DCTERMS.replaces", u"DCTERMS.requires", u"DCTERMS.rightsHolder", u"DCTERMS.source", u"DCTERMS.subject",
    u"discussion", u"donation", u"edit", u"EditURI", u"first", u"gbfs", u"gtfs-static", u"gtfs-realtime", u"hub",
    u"import", u"in-reply-to", u"index", u"issues", u"jslicense", u"last", u"main", u"mask-icon", u"meta",
    u"micropub", u"openid.delegate", u"openid.server", u"openid2.local_id", u"openid2.provider", u"p3pv1",
    u"pgpkey", u"profile", u"publisher", u"radioepg", u"rendition", u"reply-to", u"root", u"schema.DCTERMS",
    u"service", u"shortlink", u"sidebar", u"sitemap", u"subresource", u"sword", u"syndication", u"timesheet",
    u"token_endpoint", u"webmention", u"widget", u"wlwmanifest", u"image_src", cmisAclRelation, u"stylesheet/less",
    u"yandex-tableau-widget", u"archive", u"archives", u"comment", u"contribution", u"endorsed", u"fan", u"feed",
    u"footnote", u"kinetic-stylesheet", u"lightbox", u"made", u"microsummary", u"permalink", u"popover", u"privacy",
    u"publickey", u"referral", u"related", u"replies", u"respond-proxy", u"respond-redirect", u"resource",
    u"sponsor", u"tooltip", u"trackback", u"unendorsed", u"user", u"schema.DC", u"up", u"prerender",
};
// Guards against an entry lost or added by accident; the number must be changed together with the
// table. The constant cmisAclRelation counts as one entry.
static_assert(std::size(linkRelKeywords) == 159);

// Link types allowed on a and area elements.
constexpr View hyperlinkRelKeywords[] = {
    u"alternate", u"author", u"bookmark", u"external", u"help", u"license", u"next", u"nofollow", u"noopener",
    u"noreferrer", u"opener", u"prev", u"privacy-policy", u"search", u"tag", u"terms-of-service", u"acquaintance",
    u"appendix", u"chapter", u"child", u"colleague", u"contact", u"contents", u"copyright", u"co-resident",
    u"co-worker", u"crush", u"date", u"friend", u"glossary", u"kin", u"me", u"met", u"muse", u"neighbor", u"parent",
    u"previous", u"section", u"sibling", u"spouse", u"start", u"subsection", u"sweetheart", u"toc",
    u"transformation", u"directory", u"enclosure", u"home", u"payment", u"vcs-bzr", u"vcs-git", u"vcs-svn", u"about",
    u"amphtml", u"archived", u"attachment", u"canonical", u"category", u"code-repository", u"code-license",
    u"content-repository", u"content-license", u"disclosure", u"discussion", u"donation", u"entry-content",
    u"first", u"hub", u"in-reply-to", u"index", u"issues", u"jslicense", u"last", u"lightbox", u"lightvideo",
    u"main", u"prerender", u"profile", u"publisher", u"radioepg", u"rendition", u"reply-to", u"root", u"sidebar",
    u"syndication", u"webmention", u"widget", cmisAclRelation, u"archive", u"archives", u"comment",
    u"contribution", u"edituri", u"endorsed", u"fan", u"feed", u"footnote", u"kinetic-stylesheet", u"made",
    u"meta", u"microsummary", u"openid.delegate", u"openid.server", u"permalink", u"pgpkey", u"popover",
    u"privacy", u"publickey", u"referral", u"related", u"replies", u"respond-proxy", u"respond-redirect",
    u"resource", u"sitemap", u"sponsor", u"tooltip", u"trackback", u"unendorsed", u"user", u"up", u"sponsored",
    u"ugc",
};
// Spelling may differ in case from the table above, as with "edituri" and "EditURI", because the
// sets built from both compare ignoring case.
static_assert(std::size(hyperlinkRelKeywords) == 123);

constexpr View formRelKeywords[] = {u"external", u"help",       u"license",    u"next",   u"nofollow",
                                    u"noopener", u"noreferrer", u"opener",     u"prev",   u"search"};
// This table has two uses: skipDroppedRejected lets its words pass the bad-list screens, and
// droppedLinkTypes reports them in a list of their own. A word added here therefore moves from one
// report to the other.
constexpr View droppedRelKeywords[] = {u"banner",     u"begin",    u"biblioentry", u"bibliography", u"citation",
                                       u"collection", u"definition", u"disclaimer", u"editor",     u"end",
                                       u"footnote",   u"navigate", u"origin",      u"pointer",      u"top",
                                       u"trademark",  u"translation", u"urc"};
constexpr View rejectedRelKeywords[] = {u"logo", u"pavatar"};
constexpr View sandboxKeywordTable[] = {
    u"allow-downloads-without-user-activation", u"allow-downloads", u"allow-forms", u"allow-modals",
    u"allow-orientation-lock", u"allow-pointer-lock", u"allow-popups", u"allow-popups-to-escape-sandbox",
    u"allow-presentation", u"allow-same-origin", u"allow-scripts", u"allow-storage-access-by-user-activation",
    u"allow-top-navigation", u"allow-top-navigation-by-user-activation",
    u"allow-top-navigation-to-custom-protocols"};
constexpr View acceptWildcardTable[] = {u"audio/*", u"video/*", u"image/*"};
static_assert(std::size(formRelKeywords) == 10 && std::size(droppedRelKeywords) == 18 &&
              std::size(rejectedRelKeywords) == 2 && std::size(sandboxKeywordTable) == 15 &&
              std::size(acceptWildcardTable) == 3);

// A keyword table as a set, compared ignoring case.
template <size_t N> WordSet setOf(const View (&table)[N]) { return WordSet(std::begin(table), std::end(table)); }

// The sets hold views into the constant tables above, which last as long as the program, so no
// text is copied.
struct Tables {
  WordSet linkRel = setOf(linkRelKeywords);
  WordSet hyperlinkRel = setOf(hyperlinkRelKeywords);
  WordSet formRel = setOf(formRelKeywords);
  WordSet droppedRel = setOf(droppedRelKeywords);
  WordSet rejectedRel = setOf(rejectedRelKeywords);
  WordSet sandbox = setOf(sandboxKeywordTable);
  WordSet acceptWildcard = setOf(acceptWildcardTable);
};

// The sets, made once (the first use waits for a concurrent one).
const Tables &tables() {
  static const Tables made;
  return made;
}

bool inSet(const WordSet &set, View text) { return set.find(text) != set.end(); }

// The list checks' helpers (engine/rules/list_checks.h).
using list_checks::ResultList;
using list_checks::stringOf;

// --- the keyword screen -------------------------------------------------------------------------------------------

enum ScreenOptions : uint32_t {
  // This mode is decided before the other options are looked at, so combining it with them changes
  // nothing.
  memberMode = 1,           // report the elements that ARE in the table
  skipDroppedRejected = 2,  // dropped and rejected link types are let through
  acceptExtension = 4,      // a value beginning with '.' is let through
  acceptMimeType = 8,       // a MIME type not ending in "/*" is let through
  // Needs a suggestions store as well; with a null pointer the option does nothing.
  suggestPeriods = 16,      // a value with ':' that is a keyword with '.' in their place gets a suggestion
};

// Collects the string elements that the table does not hold (or, in member mode, does), into result; suggestions
// of suggestPeriods go to suggestions.
void collectKeywordMismatches(const VarStore &array, const WordSet &table, uint32_t options, ResultList &result,
                              StrStore *suggestions) {
  // The dropped and rejected sets are needed whatever table the caller passes.
  const Tables &t = tables();
  const int64_t size = array.arraySize();
  for (int64_t i = 0; i < size; ++i) {
    const StrStore *text = stringOf(array.arrayElement(i));
    // Elements that are not strings are passed over, so they neither fail a screen nor appear in
    // its list.
    if (!text) continue;
    const View value = text->view();
    if (options & memberMode) {
      if (inSet(table, value)) result.add(value);
      continue;
    }
    // The table comes first; the options below can only excuse values it does not hold, never
    // refuse one that it does.
    if (inSet(table, value)) continue;
    if ((options & skipDroppedRejected) && (inSet(t.droppedRel, value) || inSet(t.rejectedRel, value))) continue;
    // The empty test protects front(), which is undefined for an empty view. ".pdf" passes here.
    if ((options & acceptExtension) && !value.empty() && value.front() == u'.') continue;
    if ((options & acceptMimeType) && !(value.size() >= 2 && value.substr(value.size() - 2) == u"/*") &&
        markup::isMimeTypeText(value))
      continue;
    // Must be asked before add(), after which the value would always be found. It limits the
    // suggestion to the first occurrence of a repeated value.
    const bool isNew = !result.contains(value);
    result.add(value);
    if ((options & suggestPeriods) && suggestions && isNew && value.find(u':') != View::npos) {
      // The element itself must stay as written for the message, so the colons are replaced in a
      // copy. "openid:server" becomes "openid.server", which is in the hyperlink table and is
      // suggested; a value whose changed form is no keyword is reported without a suggestion.
      std::u16string copy(value);
      for (char16_t &unit : copy)
        if (unit == u':') unit = u'.';
      if (inSet(table, copy)) {
        if (!suggestions->isEmpty()) suggestions->appendText(u" ");
        appendMessageText(checksSentence(ChecksSentence::suggestion), {value, copy}, *suggestions);
      }
    }
  }
}

// A screen that writes its list as "checkarray<number><name>" on failure.
int32_t screen(InterpreterW &in, int64_t number, const VarStore &array, const WordSet &table, uint32_t options,
               View name) {
  // Gives 1 when nothing was collected, which includes an empty array, and 0 otherwise. With an
  // empty name the findings are dropped and only the result tells of the failure.
  ResultList result;
  collectKeywordMismatches(array, table, options, result, nullptr);
  if (result.empty()) return 1;
  if (!name.empty()) result.write(in, number, name);
  return 0;
}

// --- check 11 -------------------------------------------------------------------------------------------------------

// The input types each group of field names allows.
struct AutofillGroup {
  // An initializer_list only refers to its elements. That works for the constant table below,
  // whose element arrays live as long as it does; a group copied out of a temporary would be left
  // pointing at nothing.
  std::initializer_list<View> fieldNames;
  std::initializer_list<int32_t> inputTypes;
};

using namespace input_types;

// Each field name should stand in one group only, because the first group that holds it decides.
// The types matter for input elements alone: "email" is accepted with type email or search but
// refused with type tel, and "street-address" is accepted on no input type but hidden.
const AutofillGroup autofillGroups[] = {
    {{u"bday"}, {inputText, inputHidden, inputSearch, inputDate}},
    {{u"email", u"username"}, {inputText, inputHidden, inputSearch, inputEmail}},
    {{u"cc-exp"}, {inputText, inputHidden, inputSearch, inputMonth}},
    {{u"street-address"}, {inputHidden}},
    {{u"cc-exp-month", u"cc-exp-year", u"transaction-amount", u"bday-day", u"bday-month", u"bday-year"},
     {inputText, inputHidden, inputSearch, inputNumber}},
    {{u"new-password", u"current-password", u"one-time-code"}, {inputText, inputPassword, inputHidden, inputSearch}},
    {{u"tel"}, {inputText, inputHidden, inputSearch, inputTel}},
    {{u"name", u"honorific-prefix", u"given-name", u"additional-name", u"family-name", u"honorific-suffix",
      u"nickname", u"organization-title", u"organization", u"address-line1", u"address-line2", u"address-line3",
      u"address-level4", u"address-level3", u"address-level2", u"address-level1", u"country", u"country-name",
      u"postal-code", u"cc-name", u"cc-given-name", u"cc-additional-name", u"cc-family-name", u"cc-number",
      u"cc-csc", u"cc-type", u"transaction-currency", u"language", u"sex", u"tel-country-code", u"tel-national",
      u"tel-area-code", u"tel-local", u"tel-local-prefix", u"tel-local-suffix", u"tel-extension"},
     {inputText, inputHidden, inputSearch}},
    {{u"url", u"photo", u"impp"}, {inputText, inputHidden, inputSearch, inputUrl}},
};

// Whether the field name suits the current element; a refusal of the accessors passes (and stays recorded).
void checkAutofillControl(InterpreterW &in, View fieldName, StrStore &errors) {
  // Each accessor below may record an error, and the method then leaves without adding a message
  // of its own. An error already present on entry has the same effect.
  if (in.errorInfo.hasError()) return;
  const AutofillGroup *group = nullptr;
  for (const AutofillGroup &candidate : autofillGroups) {
    for (View name : candidate.fieldNames)
      if (markup::equalsNoCase(name, fieldName)) group = &candidate;
    if (group) break;
  }
  // A field name in no group has no restriction here and passes.
  if (!group) return;
  const StrStoreEx &tagName = in.getTagName();
  if (in.errorInfo.hasError()) return;
  StrStore target;
  if (markup::equalsNoCase(tagName.view(), u"input")) {
    const int64_t typeIndex = in.getAttIndex(u"type");
    if (in.errorInfo.hasError()) return;
    const StrStore *typeValue = nullptr;
    if (typeIndex > 0) {
      const StrStore &value = in.getAttValue(typeIndex);
      if (in.errorInfo.hasError()) return;
      // A part written without '=' has no value.
      const TagDis *part = in.engine ? markupRunOf(*in.engine).currentToken->tagParts.part(typeIndex) : nullptr;
      // For a type attribute without '=' typeValue stays null, so the input is handled as if it
      // had no type: it is judged as a text field and gets the untyped wording.
      if (part && part->hasValue) typeValue = &value;
    }
    const bool valued = typeValue != nullptr;
    const int32_t code = valued ? inputTypeCode(typeValue->view(), true) : inputText;
    // One matching type is enough, and the method ends without a message. With "cc-exp", type
    // month returns here, while type number runs through the list and goes on to the text.
    for (int32_t allowed : group->inputTypes)
      if (allowed == code) return;
    if (valued)
      appendMessageText(checksSentence(ChecksSentence::typedElements),
                        {tagName.view(), in.getAttNameStore(typeIndex).view(), typeValue->view()}, target);
    else
      appendMessageText(checksSentence(ChecksSentence::untypedElements), {tagName.view()}, target);
  } else {
    // Both elements take every field name that has a group; any other element is refused whatever
    // the name.
    if (markup::equalsNoCase(tagName.view(), u"textarea") || markup::equalsNoCase(tagName.view(), u"select")) return;
    target.appendText(checksSentence(ChecksSentence::otherControl));
  }
  // The message is built in two stages: target holds the description of the control and is now
  // inserted as the second argument. The finished text joins the errors the caller is collecting.
  StrStore text;
  appendMessageText(checksSentence(ChecksSentence::fieldNotValidFor), {fieldName, target.view()}, text);
  autofill_tokens::addAutofillError(errors, text);
}

} // namespace

// A null text is no keyword. The text must end with a zero unit, since the view finds its length
// that way.
bool isHyperlinkRelKeyword(const char16_t *text) { return text && inSet(tables().hyperlinkRel, View(text)); }

// The keyword screens give 1 for a pass and 0 for a failure. A variable that is no array also
// gives 0 but records an error, while an unknown check number gives 0 without one. extraList is
// used by the free list only and may be null for the other checks.
int32_t checkArrayRP(InterpreterW &in, int64_t flags, int64_t checkNumber, const VarStore &array,
                     const StringArrayStore *extraList) {
  if (!array.isArray()) {
    in.errorInfo.setError(checks_ids::errNoCheckInput, u"checkArrayRP(): variable is not an array");
    return 0;
  }
  const Tables &t = tables();
  switch (checkNumber) {
  // Only the lowest bit of the flags matters here, whereas the number list receives them whole.
  case repeatedValues: return list_checks::checkRepeatedValues(in, array, (flags & 1) != 0);
  // Dropped and rejected words are let through because the next two checks report them under their
  // own names. "banner" gives 1 here, but 0 and an entry in "droplist" with droppedLinkTypes.
  case linkTypesForLink: return screen(in, checkNumber, array, t.linkRel, skipDroppedRejected, u"badlist");
  case droppedLinkTypes: return screen(in, checkNumber, array, t.droppedRel, memberMode, u"droplist");
  case rejectedLinkTypes: return screen(in, checkNumber, array, t.rejectedRel, memberMode, u"rejlist");
  // The strict checks excuse nothing and write no list, so "banner" fails here.
  case strictLinkTypesForLink: return screen(in, checkNumber, array, t.linkRel, 0, {});
  case strictHyperlinkTypes:
    // A lone element that is not a string fails here; the general screen would pass over it and
    // give 1.
    if (array.arraySize() == 1) {
      const StrStore *only = stringOf(array.arrayElement(0));
      return only && isHyperlinkRelKeyword(only->c_str()) ? 1 : 0;
    }
    return screen(in, checkNumber, array, t.hyperlinkRel, 0, {});
  case hyperlinkTypes: {
    ResultList result;
    StrStore suggestions;
    // Does the work of screen() itself, because the suggestions have to be collected along with
    // the list.
    collectKeywordMismatches(array, t.hyperlinkRel, skipDroppedRejected | suggestPeriods, result, &suggestions);
    if (result.empty()) return 1;
    result.write(in, checkNumber, u"badlist");
    StrStore append;
    // The leading space separates the suggestions from the message they are appended to. The
    // variable is set even without suggestions, then with an empty text.
    if (!suggestions.isEmpty()) append.appendText(u" ").appendStore(suggestions);
    ResultList::setVariable(in, checkNumber, u"msgappend", append);
    return 0;
  }
  case sandboxKeywords: return screen(in, checkNumber, array, t.sandbox, 0, u"badlist");
  case emailAddresses: return values::checkEmailAddressArray(in, array);
  case acceptTokens:
    // A value passes as one of the three wildcards, as an extension such as ".pdf", or as a full
    // MIME type.
    return screen(in, checkNumber, array, t.acceptWildcard, acceptExtension | acceptMimeType, u"badlist");
  // The token check gets the control test as a callback, which is handed the field name and the
  // store for the errors.
  case autofillTokens: return autofill_tokens::checkAutofillTokens(in, array, &checkAutofillControl);
  case reversedAndCount: return list_checks::checkReversedCount(array);
  case numberList: return list_checks::checkNumberList(array, flags);
  case freeList: return list_checks::collectValuesNotInList(in, array, extraList);
  case strictFormLinkTypes: return screen(in, checkNumber, array, t.formRel, 0, {});
  case formLinkTypes: return screen(in, checkNumber, array, t.formRel, skipDroppedRejected, u"badlist");
  default: return 0;
  }
}

void checkArray(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  using namespace builtin_arguments;
  constexpr const char16_t *suffix = u" for checkArray()";
  // Set first, so that each early return below, and an exception too, leaves 0 as the result.
  result.setInteger(0);
  try {
    int64_t flags = 0, number = 0;
    // The flags and the check number come before the array in the call, and the number must be
    // known before the arguments after the array can be read.
    if (!readCheckHead(in, cursor, suffix, flags, number)) return;
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    std::unique_ptr<StringArrayStore> texts;
    // Only the free list takes further texts after the array; for the other checks the pointer
    // stays null.
    if (number == freeList) {
      texts = std::make_unique<StringArrayStore>();
      if (!readTrailingTexts(in, cursor, *texts)) return;
    }
    // A missing ')' is recorded and the check runs all the same.
    closeParenthesis(cursor, suffix);
    // The texts are owned here and lent to the check, so they must outlive this call.
    result.setInteger(checkArrayRP(in, flags, number, value, texts.get()));
  } catch (const std::exception &e) {
    // The exception is passed on wrapped under this routine's own id instead of being swallowed.
    rethrowWrapped(checks_ids::wrapCheckArray, e);
  }
}

} // namespace array_checks
