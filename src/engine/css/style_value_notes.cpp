// The notes of the value checks: the count-limited notes (one descriptor type for every table of them), the
// support and non-standard notes, the options they read once per run, and the invalid-value hints of the checker.
#include "engine/css/style_value_notes.h"

#include <array>
#include <charconv>

#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

// A counter name built without a heap string: "css_lim_or_no_support_msgid_" + id + "_msgcount".
class SupportCounterName {
public:
  // The buffer has room for each id: the head takes 28 units, an int32_t at most 11 with its sign
  // and the tail 9, so 48 of the 64. Id 1234 gives "css_lim_or_no_support_msgid_1234_msgcount". A
  // longer head or tail needs units_ sized again.
  explicit SupportCounterName(int32_t messageId) {
    constexpr std::u16string_view head = u"css_lim_or_no_support_msgid_";
    constexpr std::u16string_view tail = u"_msgcount";
    size_t n = 0;
    for (char16_t c : head) units_[n++] = c;
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), messageId).ptr;
    for (const char *d = digits.data(); d != end; ++d) units_[n++] = static_cast<char16_t>(*d);
    for (char16_t c : tail) units_[n++] = c;
    length_ = n;
  }
  // The view points into this object, so the name has to be a living local while the view is in
  // use, as it is in addSupportNote.
  std::u16string_view view() const { return std::u16string_view(units_.data(), length_); }

private:
  std::array<char16_t, 64> units_{};
  size_t length_ = 0;
};

// The part phrase of a value note's sentence ({2} of its template): "part of this " with the part flag.
std::u16string_view partPhrase(uint32_t flags) {
  return (flags & supportNotePart) ? cssSentence(CssSentence::partOfThis) : std::u16string_view();
}

} // namespace

// --- options and hints of the checker ----------------------------------------------------------------------------

Location StyleChecker::getTokenMessageLocation(const StyleObject *, const StyleToken &token) const {
  return StyleObject::messageLocationOf(token);
}

// --- counted notes -----------------------------------------------------------------------------------------------

namespace {

// addCountedNote over the counter's two calls: count (the new value) and give back.
template <typename Count, typename GiveBack>

bool countedNote(StyleObject &object, const StyleNoteDescriptor &note,
                    StrStore &text, const Location &where,
                 Count count, GiveBack giveBack) {
  // Quiet is tested before the count, so a quiet trial of a value uses up none of the note's
  // limit.
  if (object.contextFlags & StyleObject::Quiet) return false;
  StyleChecker *checker = object.getStyleChecker();
  if (!checker) return false;
  // The count is raised first and the new value compared: with limit 3 the calls that get 1, 2 and
  // 3 go on, and the one that gets 4 stops. A stopped note keeps its count, so the counter runs on
  // past the limit.
  const int64_t counted = count (* checker);
  if (note.limit != 0 && counted > note.limit) return false;
  // The caller's text is changed only for a note that goes to the sink; on the returns above it
  // stays as it was.
  if (note.limit != 0) values::appendMessageLimitNote(text, note.limit);
  // Bit 0 of the answer marks a note set aside. If that happens to the third note of three, the
  // counter falls from 3 back to 2 and a later note can still take the third place.
  const int32_t answer = checker->addMessage(note.flags, note.messageId, note.type, note.category, text, where);
  // A note the sink sets aside was not shown: it gives its count back.
  if (answer & 1) giveBack(*checker);
  return (answer & 1) == 0;
}

} // namespace

// The counter argument is the one counted. note.counter is not read on this path, so a caller that
// works from a table row passes the row's counter itself.
bool addCountedNote(StyleObject &object, const StyleNoteDescriptor &note, CssCounter counter, StrStore &text,
                    const Location &where) {
  return countedNote(
      object, note, text, where, [counter](StyleChecker &c) { return c.incrementCounter(counter); },
      [counter](StyleChecker &c) { c.giveBackCount(counter); });
}

bool addCountedNoteNamed(StyleObject &object, const StyleNoteDescriptor &note, std::u16string_view counterName,
                         StrStore &text, const Location &where) {
  // The lambdas hold only a view of the name and may use it twice, for the count and for the
  // give-back, so its characters must last until this call returns.
  return countedNote(
      object, note, text, where, [counterName](StyleChecker &c) { return c.incrementCounterNamed(counterName); },
      [counterName](StyleChecker &c) { c.giveBackCountNamed(counterName); });
}

bool addCountedNoteEvenIfQuiet(StyleObject &object, const StyleNoteDescriptor &note, CssCounter counter,
                               StrStore &text, const Location &where) {
  const uint32_t saved = object.contextFlags;
  // countedNote refuses a quiet object, so the bit is cleared just for the call. Afterwards the
  // whole word is put back, which also undoes other changes made to contextFlags in between.
  object.contextFlags &= ~StyleObject::Quiet;
  const bool added = addCountedNote(object, note, counter, text, where);
  object.contextFlags = saved;
  return added;
}

// --- support and non-standard notes ------------------------------------------------------------------------------

void StyleObject::addSupportNote(const StyleToken &token, int32_t messageId, const char16_t *hintKey,
                                 const char16_t *valueSuffix, uint32_t flags) {
  if (contextFlags & Quiet) return;
  CssRunContext *checker = runContext();
  if (!checker) return;
  const std::u16string_view written = token.text();
  // The suffix follows "value" as a word of its own.
  StrStore suffix;
  // Null and an empty suffix both leave the store empty, and "x" and " x" both end up as " x".
  if (valueSuffix && *valueSuffix) {
    if (valueSuffix[0] != u' ') suffix.appendChar(u' ');
    suffix.appendText(valueSuffix);
  }
  // The gaining flag wins when both wording flags are set; with neither, the "limited or no
  // support" sentence is used.
  const CssSentence sentence = (flags & supportNoteGaining)   ? CssSentence::valueGainingSupport
                               : (flags & supportNoteLimited) ? CssSentence::valueLimitedSupport
                                                              : CssSentence::valueLimitedOrNoSupport;
  StrStore text;
  appendCssSentence(text, sentence, {written, partPhrase(flags), suffix.view()});

  using values::knownCssPropertyId;
  const int32_t id = propertyIdValue();
  const bool extra = checker->extraInformation();
  if (id == knownCssPropertyId(u"animation-duration") && ascii_names::equalsNoCase(written, u"auto")) {
    if (extra) values::appendSupportHintText(text, u"animation-duration auto", 0);
  } else if ((id == knownCssPropertyId(u"outline") || id == knownCssPropertyId(u"outline-color")) &&
             ascii_names::equalsNoCase(written, u"invert")) {
    if (extra) values::appendSupportHintText(text, u"outline-color invert", 0);
  } else if (id == knownCssPropertyId(u"text-decoration-style")) {
    // This advice names a replacement, so unlike the support hints it does not wait for the
    // extra-information option.
    if (ascii_names::equalsNoCase(written, u"-moz-none")) {
      text.appendWord(cssSentence(CssSentence::useTextDecorationLineNone));
    } else if (engine) {
      StrStore address;
      address.appendText(values::helpAddress(values::HelpAddress::cssReferenceProperties));
      address.appendText(u"text-decoration-style");
      css_run::appendVisitForMoreInfo(*engine, text, address.c_str(), 0);
    }
  } else if (id == knownCssPropertyId(u"user-select") && ascii_names::equalsNoCase(written, u"contain")) {
    if (extra) values::appendSupportHintText(text, u"user-select contain", 0);
  }
  // The caller's hint comes on top of the property's own hint above, so a note can carry both.
  if (hintKey && extra) values::appendSupportHintText(text, hintKey, 0);

  StyleNoteDescriptor note;
  note.messageId = messageId;
  note.type = 8;
  note.category = 5;
  note.limit = (flags & supportNoteOnce) ? 1 : 3;
  // The name is made from the message id alone, so different values and properties reported under
  // one id share a single count.
  const SupportCounterName counter(messageId);
  addCountedNoteNamed(*this, note, counter.view(), text, messageLocationOf(token));
}

void StyleObject::addNonStandardValueNote(const StyleToken &token, int32_t messageId, uint32_t flags) {
  if (contextFlags & Quiet) return;
  CssRunContext *checker = runContext();
  if (!checker) return;
  StrStore text;
  appendCssSentence(text, CssSentence::valueNonStandardStrict, {token.text(), partPhrase(flags)});
  // No counter is involved here, so each call that gets this far hands its note to the sink, as
  // message type 16, an error.
  checker->addMessage(3, messageId, 16, 50, text, messageLocationOf(token));
}

