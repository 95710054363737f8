/*
 * Looks up CSS names in a constant table of reference rows and turns the rows into help texts,
 * shorthand words and the notes that follow a message about a bad value. Every lookup ends in
 * findEntry, which searches an index sorted by name and then filters by kind and by function or
 * non-function. Function searches first call fillFunctions, which has to happen before the visible
 * row count is read. The note methods replace the text in their output store and build it piece by
 * piece according to option bits. A configuration holds the store, and the area object at the end
 * reaches it from there for calls through the api.
 */
#include "engine/css/css_ref_store.h"

#include <algorithm>

#include "engine/api/engine_records.h"
#include "engine/api/upper_areas.h"
#include "engine/core/word_statistics.h"
#include "engine/css/css_function_checkers.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/markup/markup_helpers.h"

namespace {
#include "engine/css/css_ref_table.inc"

static_assert(std::size(kRows) == static_cast<size_t>(kRowCount));
// The index holds one row number per table row. A row missing from it could never be found by
// name, so the two sizes are tied together at compile time.
static_assert(std::size(kNameIndex) == static_cast<size_t>(kRowCount));

// The help pages of the at-rule remarks.
constexpr const char16_t *kPropertySyntaxHelp = u"https://developer.mozilla.org/en-US/docs/Web/CSS/@property/syntax";

// Decides whether a row answers a request, and is not symmetric. Request 0 takes any row; request
// 2 takes every kind except 1 and 28; requests 6, 26 and 54 also accept rows of kind 1. So request
// 26 matches kinds 26 and 1, while request 1 does not match a row of kind 26.
bool kindFits(uint8_t rowKind, uint8_t requested) {
  if (rowKind == requested || requested == 0) return true;
  if (requested == 2) return rowKind != 1 && rowKind != 28;
  if (requested == 6 || requested == 26 || requested == 54) return rowKind == 1;
  return false;
}

// Appends one space when the text is not empty and does not end with one, or when it is empty and leading is set.
void separate(StrStore &out, bool leading) {
  if (out.isEmpty() ? leading : out.view().back() != u' ') out.append(u" ");
}

void appendView(StrStore &out, std::u16string_view text) {
  out.append(text.data(), static_cast<int64_t>(text.size()));
}

} // namespace

// --- the table ------------------------------------------------------------------------------------------------------

const CssRefEntry *cssRefRows() { return kRows; }
int cssRefRowCount() { return kRowCount; }
int cssRefPropertyRowCount() { return kPropertyRowCount; }

// The syntaxes of all rows share one array, of which a row owns syntaxCount entries from
// firstSyntax on. An index outside that slice gives null instead of the syntax of a neighbouring
// row.
const CssRefSyntax *CssRefEntry::syntax(int i) const {
  return i >= 0 && i < syntaxCount ? &kSyntaxes[firstSyntax + i] : nullptr;
}

// Prefers the first syntax, then the plain syntax, and gives an empty text when the row has
// neither, so exportText can copy the result without a null test for such rows.
const char16_t *CssRefEntry::infoSyntax() const {
  if (syntaxCount > 0) return kSyntaxes[firstSyntax].syntax;
  return plainSyntax ? plainSyntax : u"";
}

// --- the store ------------------------------------------------------------------------------------------------------

void CssRefStore::fillFunctions() {
  // Raises the flag once per store, also when several threads arrive together, and nothing here
  // lowers it again. The release order publishes what was written before it to a thread that reads
  // the flag with acquire.
  std::call_once(functionsOnce, [this] { functionsShown.store(true, std::memory_order_release); });
}

// Finds the first row of the given name that passes the filters, ignoring case. Asking for
// functions only and for no functions in one call leaves no row that fits, so the result is null.
const CssRefEntry *CssRefStore::findEntry(std::u16string_view name, uint8_t kind, int32_t searchFlags,
                                          bool functionValue) {
  const bool functionsOnly = (searchFlags & CSSREF_SEARCH_FUNCTIONS_ONLY) || functionValue;
  // Must come before count() below, since the count decides which rows this search may return.
  if (functionsOnly) fillFunctions();
  const int visible = count();
  // The rows of one name stand together in the index, in table order: the first that fits is the answer.
  const uint16_t *first = std::lower_bound(std::begin(kNameIndex), std::end(kNameIndex), name,
                                           [](uint16_t row, std::u16string_view key) {
                                             // The index has to be sorted by this same comparison;
                                             // with another order the binary search would miss
                                             // names that are in the table.
                                             return compareWordsNoCase(kRows[row].nameView(), key) < 0;
                                           });
  for (const uint16_t *p = first; p != std::end(kNameIndex); ++p) {
    const CssRefEntry &row = kRows[*p];
    // The first different name ends the run of equal names, and with it the search.
    if (row.nameLength != name.size() || compareWordsNoCase(row.nameView(), name) != 0) break;
    // Index entries are row numbers, so a row at or past the visible count is passed over as if it
    // were absent.
    if (*p >= visible) continue;
    const bool isFunction = (row.flags & CSSREF_FUNCTION) != 0;
    if (functionsOnly && !isFunction) continue;
    if ((searchFlags & CSSREF_SEARCH_NO_FUNCTIONS) && isFunction) continue;
    if (kindFits(row.kind, kind)) return &row;
  }
  return nullptr;
}

// Tries up to three searches, from strict to loose: the name as written in its context, then the
// name without its vendor prefix, then the name as written in any context.
const CssRefEntry *CssRefStore::findEntryForObject(const CssRefNoteSubject &subject) {
  const int32_t flags = subject.functionValue ? CSSREF_SEARCH_FUNCTIONS_ONLY : 0;
  const CssRefEntry *row = findEntry(subject.name, subject.contextKind, flags, subject.functionValue);
  if (!row && subject.namePrefixId != 0)
    row = findEntry(subject.unprefixedName.empty() ? subject.name : subject.unprefixedName, subject.contextKind,
                    flags, subject.functionValue);
  // Kind 0 already matched any row, and kind 1 gets no looser search: a name missing there stays
  // missing.
  if (!row && subject.contextKind >= 2) row = findEntry(subject.name, 0, flags, subject.functionValue);
  return row;
}

// The words end in a space because they are meant to stand directly before another word. Null
// means there is nothing to say, either because no row was found or because the row carries none
// of the flags asked for.
const char16_t *CssRefStore::getShorthandNote(std::u16string_view name, std::u16string_view unprefixedName,
                                              uint8_t kind, bool experimentalWords) {
  const CssRefEntry *row = findEntry(unprefixedName.empty() ? name : unprefixedName, kind, 0);
  if (!row) return nullptr;
  // An experimental shorthand gives both words here. With experimentalWords off the same row gives
  // just the shorthand word.
  if (experimentalWords && (row->flags & CSSREF_EXPERIMENTAL))
    return (row->flags & CSSREF_SHORTHAND) ? u"experimental shorthand " : u"experimental ";
  return (row->flags & CSSREF_SHORTHAND) ? u"shorthand " : nullptr;
}

const char16_t *CssRefStore::getShorthandNote(const CssRefNoteSubject &subject) {
  // Without an engine the setting cannot be read, and the experimental words stay off.
  const bool words = subject.engine && markup::isLegacyEnabled27(*subject.engine);
  return getShorthandNote(subject.name, subject.unprefixedName, subject.contextKind, words);
}

const char16_t *CssRefStore::getInfoTextForName(const char16_t *name) {
  // A null name is searched as an empty one, because a string view must not be built from a null
  // pointer.
  const CssRefEntry *row = findEntry(name ? std::u16string_view(name) : std::u16string_view(), 0,
                                     CSSREF_SEARCH_NO_FUNCTIONS);
  return row ? row->infoText : nullptr;
}

// Answers 1 when the name is a known function and 0 otherwise. Id 21010 also accepts vendor
// prefixes: -webkit-calc is searched as calc. With any other id the name is looked up as it
// stands.
int64_t CssRefStore::functionQuery(int32_t id, const char16_t *name) {
  std::u16string_view text = name ? std::u16string_view(name) : std::u16string_view();
  if (id == 21010 && !text.empty() && text[0] == u'-') {
    static constexpr std::u16string_view prefixes[] = {u"-khtml-", u"-moz-", u"-ms-", u"-o-", u"-webkit-"};
    bool stripped = false;
    for (std::u16string_view prefix : prefixes) {
      if (text.size() >= prefix.size() && compareWordsNoCase(text.substr(0, prefix.size()), prefix) == 0) {
        text.remove_prefix(prefix.size());
        stripped = true;
        break;
      }
    }
    // A leading hyphen without one of the listed prefixes is answered with 0 at once, without a
    // search.
    if (!stripped) return 0;
  }
  return findEntry(text, 0, CSSREF_SEARCH_FUNCTIONS_ONLY) ? 1 : 0;
}

// The id selects both the kind of row and the text taken from it: 24011, 24013 and 24015 search
// functions, 24014 and 24016 everything else, and 24008 gives the info text. Other ids, 24012
// among them, give null.
const char16_t *CssRefStore::exportText(int32_t id, const char16_t *name) {
  const std::u16string_view text = name ? std::u16string_view(name) : std::u16string_view();
  if (id == 24008) return getInfoTextForName(name);
  if (id < 24011 || id > 24016 || id == 24012) return nullptr;
  fillFunctions();
  const bool function = id == 24011 || id == 24013 || id == 24015;
  const CssRefEntry *row =
      findEntry(text, 0, function ? CSSREF_SEARCH_FUNCTIONS_ONLY : CSSREF_SEARCH_NO_FUNCTIONS);
  if (!row) return nullptr;
  switch (id) {
  case 24011: {
    const CssRefSyntax *first = row->syntax(0);
    return first ? first->syntax : nullptr;
  }
  case 24013:
  case 24014: {
    const char16_t *description = row->description();
    return description && *description ? description : nullptr;
  }
  default: {
    // The returned pointer refers to a copy kept in the store, so it outlives this call. It holds
    // until the next successful call with the same id, which overwrites its slot; 24015 and 24016
    // have separate slots and do not disturb each other.
    StrStore &copy = syntaxCopies[id == 24015 ? 0 : 1];
    copy.setString(row->infoSyntax());
    return copy.c_str();
  }
  }
}

// --- notes ----------------------------------------------------------------------------------------------------------

void CssRefStore::appendStatusNote(StrStore &out, const CssRefNoteSubject &subject, const CssRefEntry &row) {
  if (!(row.flags & (CSSREF_OBSOLETE | CSSREF_EXPERIMENTAL))) return;
  StrStore note;
  // A row marked both obsolete and experimental is described as obsolete.
  appendCssSentence(note,
                    (row.flags & CSSREF_OBSOLETE) ? CssSentence::statusObsolete : CssSentence::statusExperimental,
                    {subject.kindWord});
  out.appendWord(note);
}

// Replaces the content of out, whatever the name suggests, and returns it. Missing or invalid
// values, contexts with a fixed sentence and at-rule prefixes are handled first; what remains is
// described from the reference row.
StrStore &CssRefStore::appendValueNote(StrStore &out, const CssRefNoteSubject &subject, int32_t options) {
  // Runs before the missing-value branch adds its own full option, so a note made full there does
  // not bring in the status sentence unless the caller asked for it.
  if (options & CSSREF_NOTE_FULL) options |= CSSREF_NOTE_STATUS;
  if (subject.functionValue) return appendFunctionSyntaxNote(out, subject, options);
  out.setString(u"");
  const bool leading = (options & CSSREF_NOTE_LEADING_SPACE) != 0;
  if (options & CSSREF_NOTE_MISSING_VALUE) {
    options |= CSSREF_NOTE_FULL;
    if (subject.valueText.empty()) {
      appendCssSentence(out, CssSentence::refMissingValue, {subject.name, subject.kindWord});
    } else {
      // The callback may write its own text into out and steers the rest by its result: bit 2 ends
      // the note with that text, bit 1 suppresses the number hint further down.
      const int32_t result = subject.invalidValueMessage ? subject.invalidValueMessage(subject.context, out) : 0;
      if (result & 2) return out;
      if (result & 1) options |= CSSREF_NOTE_NO_NUMBER_HINT;
      // For a tested length, a plain number such as 12 most likely lacks its unit, so the hint
      // replaces the remaining note.
      if (subject.lengthTested && isPlainNumber(subject.valueText)) {
        out.append(cssSentence(CssSentence::missingUnitHint));
        return out;
      }
    }
  }
  if (subject.contextKind >= 12 && subject.contextKind <= 18) {
    separate(out, leading);
    out.append(cssSentence(CssSentence::nonNegativeIntegerList));
    return out;
  }
  if (!(options & CSSREF_NOTE_NO_NUMBER_HINT) && subject.missingNumberHint)
    subject.missingNumberHint(subject.context, out);
  // Names inside a prefixed at-rule are not looked up in the reference; at most a fixed remark or
  // a link is added.
  if (subject.atRulePrefixId != 0) {
    if (subject.contextKind == 56 && subject.atRulePrefixId == 5) out.appendWord(cssSentence(CssSentence::msViewportRemark));
    else if (subject.contextKind == 49 && subject.propertyId == 697 && subject.engine)
      css_run::appendVisitForMoreInfo(*subject.engine, out, kPropertySyntaxHelp, 0);
    // The pieces above were added to a possibly empty text, which has no room for a leading space,
    // so the text is rebuilt behind one.
    if (leading && !out.isEmpty() && out.view().front() != u' ') {
      StrStore spaced(u" ");
      spaced.append(out.c_str(), static_cast<int64_t>(out.length));
      out.setString(spaced.c_str());
    }
  } else {
    const CssRefEntry *row = findEntryForObject(subject);
    if (!row) return out;
    // For a corrected value the row's description is left out, but the full-note additions after
    // this block still apply.
    if (!subject.valueCorrected) {
      if (options & CSSREF_NOTE_SHORT) {
        if (row->firstText && *row->firstText) {
          separate(out, leading);
          out.append(row->firstText);
        }
        if (options & CSSREF_NOTE_STATUS) appendStatusNote(out, subject, *row);
      } else if (row->plainSyntax || (row->flags & CSSREF_NONSTANDARD)) {
        separate(out, leading);
        if (row->plainSyntax && *row->plainSyntax) {
          out.append(u"This proprietary ");
          appendView(out, subject.kindWord);
          out.append(u" can be ");
          out.append(row->plainSyntax);
          out.append(u".");
        }
        if ((options & CSSREF_NOTE_MISSING_VALUE) && row->firstText && *row->firstText) {
          separate(out, leading);
          out.append(row->firstText);
        }
      } else {
        if (options & CSSREF_NOTE_FULL) {
          const CssRefSyntax *first = row->syntax(0);
          // An empty first syntax is skipped, which avoids a sentence that ends without its value.
          if (first && *first->syntax) {
            appendCssSentenceWord(out, CssSentence::valueCanBe, {first->syntax});
          }
          if (!(options & CSSREF_NOTE_NO_TEXTS)) {
            if (row->firstText && *row->firstText) out.appendWord(row->firstText);
            if (row->secondText && *row->secondText) out.appendWord(row->secondText);
          }
        }
        if (options & CSSREF_NOTE_STATUS) appendStatusNote(out, subject, *row);
      }
    }
    if (options & CSSREF_NOTE_FULL) {
      if (subject.contextKind == 56) out.appendWord(cssSentence(CssSentence::viewportDropsProperties));
      else if (subject.contextKind == 49 && subject.propertyId == 697 && subject.engine)
        css_run::appendVisitForMoreInfo(*subject.engine, out, kPropertySyntaxHelp, 0);
    }
  }
  if ((options & CSSREF_NOTE_TRAILING_SPACE) && !out.isEmpty() && out.view().back() != u' ') out.append(u" ");
  return out;
}

// Replaces out with a sentence on the wrong syntax and, where the reference has one, the right
// syntax. It stops early for an unnamed function and for one with a 3D counterpart.
StrStore &CssRefStore::appendFunctionSyntaxNote(StrStore &out, const CssRefNoteSubject &subject, int32_t options) {
  out.setString(u"");
  if (!(options & CSSREF_NOTE_NO_FUNCTION_SENTENCE)) {
    // Without a name neither the suggestion nor the lookup has anything to search for.
    if (subject.name.empty()) {
      out.setString(cssSentence(CssSentence::functionSyntaxInvalidUnnamed));
      return out;
    }
    appendCssSentence(out, CssSentence::functionSyntaxInvalid, {subject.name});
  }
  // A two-dimensional transform function whose arguments are those of its 3D form.
  if (subject.arguments) {
    if (const char16_t *threeD = suggestThreeDFunction(subject.name, *subject.arguments)) {
      appendCssSentenceWord(out, CssSentence::suggestThreeDFunction, {threeD});
      return out;
    }
  }
  fillFunctions();
  // The copy forces a function search in findEntryForObject while the caller's subject stays as it
  // was. A property of the same name can therefore not supply the syntax.
  CssRefNoteSubject asFunction = subject;
  asFunction.functionValue = true;
  const CssRefEntry *row = findEntryForObject(asFunction);
  if (!row) return out;
  const CssRefSyntax *first = row->syntax(0);
  if (!first) return out;
  if (!out.isEmpty()) out.append(u" ");
  const CssSentence syntax = (row->flags & CSSREF_PSEUDO_CLASS)     ? CssSentence::pseudoClassSyntax
                            : (row->flags & CSSREF_PSEUDO_ELEMENT) ? CssSentence::pseudoElementSyntax
                                                                    : CssSentence::functionSyntax;
  appendCssSentence(out, syntax, {subject.name, first->syntax});
  const char16_t *note = row->note();
  if (note && *note) out.appendWord(note);
  return out;
}

// --- the configuration's store and the api's css area ---------------------------------------------------------------

std::unique_ptr<CfgAreaState> makeCssRefStore() { return std::make_unique<CssRefStore>(); }

// The cast is unchecked: the configuration's slot must hold what makeCssRefStore creates. A
// missing configuration and an empty slot both give null.
CssRefStore *cssRefStoreOf(CfgStore *configuration) {
  return configuration ? static_cast<CssRefStore *>(configuration->cssReference.get()) : nullptr;
}

namespace {

// Passes api calls on to the store of the configuration given with each call and keeps no state
// itself. Without a store it answers null or 0.
class CssReferenceArea final : public CssArea {
public:
  const char16_t *referenceTextOf(CfgStore *configuration, int32_t id, const char16_t *name) override {
    CssRefStore *store = cssRefStoreOf(configuration);
    return store ? store->exportText(id, name) : nullptr;
  }
  int64_t functionQuery(CfgStore *configuration, int32_t id, const char16_t *name) override {
    CssRefStore *store = cssRefStoreOf(configuration);
    return store ? store->functionQuery(id, name) : 0;
  }
};

CssReferenceArea g_cssReferenceArea;

} // namespace

// Hands out the one static object; the caller must not delete it.
CssArea *cssReferenceArea() { return &g_cssReferenceArea; }
