// Tag dissection: the text of a tag token (without its angle brackets) is cut into parts, part 0 the element name and
// parts 1 and up the attributes with their values. The reader of one part is where quoting mistakes are recognised
// and repaired (a missing closing quote, a quote inside an unquoted value, a missing equals sign, a missing space
// between attributes). A start tag dissected with the report flag also gets its element checks between the name and
// the attributes: its implied tags, its placement, its end-tag settings and its structure entry.
//
// The parts are read straight from the token's located text by index; nothing is copied per token but the parts'
// own texts, whose blocks the parts keep from tag to tag.
#include <array>
#include <cstdint>
#include <exception>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/engine_scanner_host.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/placement_checks.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "platform/text.h"

namespace markup {

namespace {

bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }

// What the ASCII units are to an unquoted part: white space and "=" end it (partEnds), a quotation mark inside it is
// looked at (quoteInPart), every other unit is part of it (0).
constexpr uint8_t partEnds = 1, quoteInPart = 2;
constexpr std::array<uint8_t, 128> makeUnquotedStops() {
  std::array<uint8_t, 128> stops{};
  for (char16_t c : u" \t\n\f\r=") stops[c] = c != 0 ? partEnds : 0;
  stops[u'"'] = stops[u'\''] = quoteInPart;
  return stops;
}
constexpr std::array<uint8_t, 128> unquotedStops = makeUnquotedStops();

// copyTokenRange for a tag over several lines or from located lines, and for an empty range.
[[gnu::noinline]] void copyLocatedTokenRange(const StrStoreEx &source, StrStoreEx &out, int64_t start, int64_t end) {
  if (end > start && source.hasLocationData()) {
    out.appendRange(source, static_cast<uint64_t>(start), static_cast<uint64_t>(end - 1), 0);
    return;
  }
  if (end > start) out.setStringAndStringLength(source.c_str() + start, end - start);
  Location where;
  source.getLocation(where, start, StrStoreEx::locationOfRun);
  if (where.line > 0) {
    out.startLocation = where;
    out.stateFlags |= StrStoreEx::hasStartLocation;
  }
}

// out, the name or the value of a part just made (TagDisArray::create leaves both empty, without locations),
// becomes the characters [start, end) of the token's text (source) with their locations; an empty range is located
// at start. A tag on one line (the usual case, a copy per name and value) is copied in the reader itself, without
// a call; the other forms stay out of line.
[[gnu::always_inline]] inline void copyTokenRange(const StrStoreEx &source, StrStoreEx &out, int64_t start,
                                                  int64_t end) {
  if (end > start && !source.runs && (source.stateFlags & StrStoreEx::hasStartLocation)) [[likely]] {
    // The characters and the start moved on by start columns, without the general append.
    out.startLocation = source.startLocation.movedOn(start);
    out.stateFlags |= StrStoreEx::hasStartLocation;
    out.appendChars(source.c_str() + start, static_cast<size_t>(end - start));
    return;
  }
  copyLocatedTokenRange(source, out, start, end);
}

// Whether the text of a tag is one plain name after a slash ("/name", the usual end tag): no white space, "=" or
// quotation mark anywhere, and no slash at its end. The dissection would cut it into part 0 alone, with nothing to
// report.
bool isOnePlainEndTagName(std::u16string_view text) {
  if (text.size() < 2 || text.front() != u'/' || text.back() == u'/') return false;
  for (const char16_t c : text.substr(1))
    if (c < 0x80 && unquotedStops[c]) return false;
  return true;
}

// The dissection of such a tag, as the part reader makes it: part 0 is the whole text.
void takeOnePlainEndTagName(TokenRecord &token) {
  token.tagByte &= static_cast<uint8_t>(~tagSelfClosing);
  TagDisArray &parts = token.tagParts;
  parts.partCount = 0;
  TagDis *name = parts.create(0);
  copyTokenRange(token.text, name->name, 0, static_cast<int64_t>(token.text.length));
  parts.namesChanged();
  parts.partCount = 1;
  token.attributesUnchecked = 0;
  token.unknownAttributesAllowed = 0;
}

// What one call of the part reader found: the part's characters [start, end) of the token's text.
struct ReadState {
  int64_t start = 0;
  int64_t end = 0;
  int32_t quoteKind = 0;       // TagDis::doubleQuoted, TagDis::singleQuoted, 0 unquoted
  bool whitespaceSeen = false; // white space stood before or after the part
  bool atEnd = false;          // no part was left
  bool nameSplit = false;      // a known attribute name was cut off a quoted value: no "=" is to be looked for

  bool isEquals(const char16_t *text) const { return quoteKind == 0 && end == start + 1 && text[start] == u'='; }
};

class Dissector {
public:
  Dissector(MarkupRun &run, ValEngine &engine, DissectKind kind, DissectReporting reporting)
      : run_(run), engine_(engine), kind_(kind), report_(reporting == DissectReporting::report) {
    bindToken();
  }

  void run();

private:
  // The current token may stand in for another while an implied tag is handled: it is taken again after every step
  // that may run one.
  void bindToken() {
    token_ = run_.currentToken.get();
    text_ = token_->text.c_str();
    if (!recovered_) length_ = static_cast<int64_t>(token_->text.length);
    recovery_ = (token_->scannerFlags & TokenRecord::missingQuoteReported) != 0;
    strayQuote_ = (token_->scannerFlags & TokenRecord::extraQuoteReported) != 0;
  }

  // Reads the next part into state. At the end of the work text (every tag's last read) state is only marked so,
  // without the reader's call.
  void readTagPart(ReadState &state, int mode) {
    if (cursor_ >= length_) {
      state = ReadState();
      state.start = state.end = cursor_;
      state.atEnd = true;
      return;
    }
    readTagPartAt(state, mode);
  }
  void readTagPartAt(ReadState &state, int mode);
  // The "=" at the cursor read as a part: the usual one after an attribute name is taken without the reader's call.
  void takeEquals(ReadState &state) {
    state.start = cursor_;
    state.end = ++cursor_;
    if (cursor_ < length_ && u16::isHtmlSpace(text_[cursor_])) state.whitespaceSeen = true;
  }
  void readPart(ReadState &state, int mode);
  // Out of line, so that the part reader's own frame stays small.
  [[gnu::noinline]] void readQuoted(ReadState &state);
  // The rare forms of a quoted part, out of line so that the usual one keeps no frame: a quotation mark without its
  // closing one, a part read after a missing quotation mark was reported, and what follows a value without white
  // space after it.
  [[gnu::cold, gnu::noinline]] void readUnmatchedQuote(ReadState &state);
  [[gnu::cold, gnu::noinline]] void readQuotedRecovering(ReadState &state);
  [[gnu::cold, gnu::noinline]] void checkAfterQuotedValue(char16_t quote);
  // The quoted part opened at open is the characters [open + 1, close); reading goes on at next.
  [[gnu::always_inline]] void endQuoted(ReadState &state, char16_t quote, int64_t open, int64_t close, int64_t next);
  void readUnquoted(ReadState &state, int mode);
  // The index of the first unit at or after i that ends an unquoted part or is a quotation mark, else the end.
  int64_t skipUnquoted(int64_t i) const {
    const char16_t *p = text_ + i;
    const char16_t *const end = text_ + length_;
    while (p < end && (*p >= 0x80 || !unquotedStops[*p])) ++p;
    return p - text_;
  }
  // The unquoted part from start has a quotation mark at quote: each one is reported, or the part ends before it
  // (a known attribute name with its "=" missing). Rare: out of line, so that the part reader keeps no frame.
  [[gnu::cold, gnu::noinline]] void readUnquotedFromQuote(ReadState &state, int64_t start, int64_t quote, int mode);
  // The unquoted part is the units [start, end).
  void endUnquoted(ReadState &state, int64_t start, int64_t end) {
    state.start = start;
    state.end = end;
    cursor_ = end;
    if (end < length_ && u16::isHtmlSpace(text_[end])) state.whitespaceSeen = true;
  }
  void detectSelfClosingSlash();
  [[gnu::noinline]] void takeSelfClosingSlash(int64_t end, int64_t slash, char16_t before);
  bool checkTagNamePart();
  [[gnu::cold, gnu::noinline]] void reportQuotedAttributeName(TagDis &part);
  // The error number at length characters from index of the token's text: the reports are rare, so they stay out of
  // the readers' code.
  [[gnu::cold, gnu::noinline]] void reportAt(int32_t number, int64_t index, int64_t length,
                                             const char16_t *text = nullptr) {
    engine_.printErrorArgs(number, at(index, length), text, nullptr);
  }
  [[gnu::cold, gnu::noinline]] void reportAtPart(int32_t number, const StrStoreEx &part) {
    Location where;
    part.getLocation(where, 0, StrStoreEx::locationSpan);
    engine_.printErrorArgs(number, &where, part.c_str(), nullptr);
  }
  void runElementChecks();
  void setPartCount(int64_t count) { token_->tagParts.partCount = count; }

  // The place of length characters from index of the token's text (kept until the next call).
  const Location *at(int64_t index, int64_t length) {
    token_->text.getLocation(place_, index, StrStoreEx::locationOfRun);
    place_.length = length;
    return &place_;
  }
  // out, the name or the value of a part just made, becomes the characters [start, end) of the token's text with
  // their locations (copyTokenRange).
  void copyRange(StrStoreEx &out, int64_t start, int64_t end) const { copyTokenRange(token_->text, out, start, end); }
  // An empty quoted value stands at its two quotation marks, the first at quote.
  void placeOnQuotes(StrStoreEx &out, int64_t quote) const {
    Location where;
    token_->text.getLocation(where, quote, StrStoreEx::locationOfRun);
    if (where.line <= 0) return;
    where.length = 2;
    out.startLocation = where;
    out.stateFlags |= StrStoreEx::hasStartLocation;
  }
  std::u16string_view view(const ReadState &state) const {
    return {text_ + state.start, static_cast<size_t>(state.end - state.start)};
  }

  MarkupRun &run_;
  ValEngine &engine_;
  TokenRecord *token_ = nullptr;
  const char16_t *text_ = nullptr;
  int64_t length_ = 0;  // the work text's end: the token's text without a self-closing slash
  int64_t cursor_ = 0;
  DissectKind kind_;
  bool report_;
  bool recovery_ = false;
  bool strayQuote_ = false;
  bool recovered_ = false; // length_ was cut by the self-closing slash
  Location place_;
};

void Dissector::readTagPartAt(ReadState &state, int mode) {
  try {
    state = ReadState();
    readPart(state, mode);
  } catch (const TooManyTagDis_Exception &) {
    throw;
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::readTagPartPrefix, caught);
  }
}

void Dissector::readPart(ReadState &state, int mode) {
  while (cursor_ < length_ && u16::isHtmlSpace(text_[cursor_])) {
    ++cursor_;
    state.whitespaceSeen = true;
  }
  state.start = state.end = cursor_;
  if (cursor_ >= length_) {
    state.atEnd = true;
    return;
  }
  const char16_t c = text_[cursor_];
  if (c == u'=') {
    takeEquals(state);
    return;
  }
  if (isQuote(c)) {
    readQuoted(state);
    return;
  }
  readUnquoted(state, mode);
}

void Dissector::readQuoted(ReadState &state) {
  if (recovery_) {
    readQuotedRecovering(state);
    return;
  }
  const char16_t quote = text_[cursor_];
  const int64_t open = cursor_;
  const size_t found = findUnitFast(std::u16string_view(text_, static_cast<size_t>(length_)), quote,
                                    static_cast<size_t>(open + 1));
  if (found == std::u16string_view::npos) {
    readUnmatchedQuote(state);
    return;
  }
  const auto close = static_cast<int64_t>(found);
  endQuoted(state, quote, open, close, close + 1);
}

void Dissector::readUnmatchedQuote(ReadState &state) {
  const int64_t open = cursor_;
  if (report_) reportAt(markupids::msgUnmatchedQuote, open, 1);
  // The quote is taken as an ordinary character: the part is read again after it.
  cursor_ = open + 1;
  const bool seen = state.whitespaceSeen;
  readUnquoted(state, 0);
  state.whitespaceSeen = state.whitespaceSeen || seen;
}

void Dissector::readQuotedRecovering(ReadState &state) {
  const char16_t quote = text_[cursor_];
  const int64_t open = cursor_;
  int64_t i = open + 1;
  for (; i < length_; ++i) {
    if (text_[i] == quote) break;
    if (u16::isHtmlSpace(text_[i]) && looksLikeAttributeAssignment(run_, engine_, text_, length_, i)) break;
  }
  endQuoted(state, quote, open, i, i < length_ && text_[i] == quote ? i + 1 : i);
}

inline void Dissector::endQuoted(ReadState &state, char16_t quote, int64_t open, int64_t close, int64_t next) {
  state.quoteKind = quote == u'"' ? TagDis::doubleQuoted : TagDis::singleQuoted;
  state.start = open + 1;
  state.end = close;
  cursor_ = next;
  if (next > close) // closed by its quote: repeated closing quotes go with it
    while (cursor_ < length_ && text_[cursor_] == quote) ++cursor_;
  if (cursor_ < length_ && u16::isHtmlSpace(text_[cursor_])) state.whitespaceSeen = true;
  if (strayQuote_)
    while (cursor_ < length_ && (u16::isHtmlSpace(text_[cursor_]) || isQuote(text_[cursor_]))) ++cursor_;
  if (cursor_ >= length_ || state.whitespaceSeen) return;
  checkAfterQuotedValue(quote);
}

void Dissector::checkAfterQuotedValue(char16_t quote) {
  const char16_t after = text_[cursor_];
  if (u16::isHtmlSpace(after) || after == u'=' || (kind_ == DissectKind::xmlDeclaration && after == u'?')) return;
  if (containsServerSideCode(engine_, std::u16string_view(text_ + cursor_, static_cast<size_t>(length_ - cursor_)),
                             ServerCodePlace::atStart))
    return;
  while (cursor_ < length_ && text_[cursor_] == quote) ++cursor_;
  if (cursor_ >= length_ || u16::isHtmlSpace(text_[cursor_]) || text_[cursor_] == u'=') return;
  if (report_) reportAt(markupids::msgMissingSpace, cursor_, 1);
}

void Dissector::readUnquoted(ReadState &state, int mode) {
  const int64_t start = cursor_;
  const int64_t i = skipUnquoted(start);
  if (i < length_ && unquotedStops[text_[i]] == quoteInPart) {
    readUnquotedFromQuote(state, start, i, mode);
    return;
  }
  endUnquoted(state, start, i);
}

void Dissector::readUnquotedFromQuote(ReadState &state, int64_t start, int64_t quote, int mode) {
  int64_t i = quote;
  for (;;) {
    if (mode == 1 && i > start && engine_.configuration) {
      const StrStore name(text_ + start, text_ + i - 1, StrStore::none);
      if (engine_.configuration->findFirstByName(CfgStore::tableAttributes, name) >= 0) {
        if (report_) reportAt(coreids::caseMissingEquals, start, i - start, name.c_str());
        state.nameSplit = true;
        break;
      }
    }
    if (!recovery_ && report_) reportAt(markupids::msgQuoteInUnquotedText, i, 1);
    i = skipUnquoted(i + 1);
    if (i >= length_ || unquotedStops[text_[i]] == partEnds) break;
  }
  endUnquoted(state, start, i);
}

void Dissector::detectSelfClosingSlash() {
  token_->tagByte &= static_cast<uint8_t>(~tagSelfClosing);
  int64_t end = length_;
  while (end > 0 && u16::isHtmlSpace(text_[end - 1])) --end;
  if (end == 0 || text_[end - 1] != u'/') return;
  const int64_t slash = end - 1;
  const char16_t before = slash > 0 ? text_[slash - 1] : u' ';
  if (!u16::isHtmlSpace(before) && !isQuote(before)) {
    // The slash ends an unquoted value when its word holds a quote or "=", or follows "=" and white space.
    int64_t word = slash;
    while (word > 0 && !u16::isHtmlSpace(text_[word - 1])) --word;
    for (int64_t i = word; i < slash; ++i)
      if (isQuote(text_[i]) || text_[i] == u'=') return;
    int64_t k = word;
    while (k > 0 && u16::isHtmlSpace(text_[k - 1])) --k;
    if (k < word && k > 0 && text_[k - 1] == u'=') return;
  }
  takeSelfClosingSlash(end, slash, before);
}

// The tag ends in a self-closing slash at slash, white space up to end after it: the work text ends before it.
void Dissector::takeSelfClosingSlash(int64_t end, int64_t slash, char16_t before) {
  token_->tagByte |= tagSelfClosing;
  if (report_ && end < length_) {
    ValArgs args;
    args.number = coreids::caseSpaceInSelfClosing;
    args.location = at(end, length_ - end);
    engine_.printMessage(args);
  }
  length_ = slash;
  recovered_ = true;
  if (report_ && slash > 0 && !u16::isHtmlSpace(before) &&
      engine_.settingsFlag(settings::validatorFlags, settings::xmlNoSpaceWarning))
    printMessage2(run_, engine_, markupids::msgNoSpaceBeforeSlash, *at(slash, 1));
  int64_t first = 0;
  while (first < slash && u16::isHtmlSpace(text_[first])) ++first;
  if (report_ && first == slash) reportAt(markupids::msgMissingEndTag, 0, 1);
}

bool Dissector::checkTagNamePart() {
  TagDis &name = *token_->tagParts.part0;
  if (name.quoteKind == 0 && name.name.length == 1 && name.name.c_str()[0] == u'=') {
    if (report_) reportAtPart(markupids::msgEqualsAsTagName, name.name); // its text is the "="
    return false;
  }
  if (name.quoteKind != 0 && report_) reportAtPart(markupids::msgTagNameInQuotes, name.name);
  return true;
}

// onAttributeQuotedMessage: a flags variable that is missing counts as 1; a string one without text, or bit 0
// clear, suppresses.
constexpr rewording::HookVariable quotedNameVariables[] = {
    {u"oaqm_attname", rewording::Role::subject, rewording::ReadBack::notRead},
    {u"oaqm_msgflags", rewording::Role::flags, rewording::ReadBack::flagsMissingIsOneEmptySuppresses},
    {u"oaqm_msgid", rewording::Role::id, rewording::ReadBack::numberIntegerOrStringElseKeeps},
    {u"oaqm_msgtext", rewording::Role::text, rewording::ReadBack::textStringElseKeeps},
    {u"oaqm_msgtype", rewording::Role::type, rewording::ReadBack::numberIntegerOrStringElseKeeps},
};
constexpr rewording::RewordingHook quotedNameHook{u"onAttributeQuotedMessage", quotedNameVariables,
                                                  rewording::Join::none};

void Dissector::reportQuotedAttributeName(TagDis &part) {
  rewording::HookMessage message;
  message.subject = &part.name;
  message.text.appendText(u"The expected attribute \"").appendStore(part.name).appendText(
      u"\" is in quotation marks. Attribute names cannot be enclosed in quotation marks. Could this be a misplaced "
      u"attribute value?");
  message.type = ValEngine::requestError;
  // The program runs with the attribute current; the token is bound again before the variables are read.
  class Runner final : public rewording::HookRunner {
  public:
    Runner(Dissector &dissector, const TagDis &attribute)
        : dissector_(dissector),
          attribute_(dissector.run_, attribute.name.view(), attribute.partNumber, EventKind::attribute) {}
    void run(ValEngine &engine, const rewording::RewordingHook &hook, int64_t index) override {
      attribute_.run(engine, hook, index);
      dissector_.bindToken();
    }

  private:
    Dissector &dissector_;
    AttributeHookRunner attribute_;
  } runner(*this, part);
  int64_t programIndex = run_.events[MarkupEvent::attributeQuotedMessage];
  rewording::runRewordingHook(engine_, quotedNameHook, message, runner, &programIndex);
  if (!rewording::gives(message)) return;
  Location where;
  part.name.getLocation(where, 0, StrStoreEx::locationSpan);
  if (part.name.length == 0) where.length = 2;
  program_messages::addMessage(*engine_.interpreter, static_cast<int32_t>(message.flags),
                               static_cast<int32_t>(message.id), static_cast<uint32_t>(message.type), 0, message.text,
                               &where);
  engine_.addParsingProblemMessage(message.text, &where);
}

void Dissector::runElementChecks() {
  // An implied tag stands another token in for this one while it is handled; this token and its name stay as they
  // are until it is back.
  applyImpliedTagsForStartTag(run_, engine_, token_->tagParts.part0->name);
  bindToken();
  checkElement(run_, engine_, false);
  bindToken();
  addStartTagToStructure(run_, engine_);
  markRecordAttributeFlags(run_, engine_);
  bindToken();
}

void Dissector::run() {
  cursor_ = 0;
  setPartCount(0);
  if (engine_.settingsFlag(settings::validatorFlags, settings::xmlCompatibility))
    detectSelfClosingSlash();
  else
    token_->tagByte &= static_cast<uint8_t>(~tagSelfClosing);

  ReadState part;
  readTagPart(part, 0);
  if (part.atEnd) return;
  TagDisArray &parts = token_->tagParts;
  TagDis *name = parts.create(0);
  copyRange(name->name, part.start, part.end);
  name->quoteKind = part.quoteKind;
  parts.namesChanged();
  setPartCount(1);
  if (!checkTagNamePart()) return;

  token_->attributesUnchecked = 0;
  token_->unknownAttributesAllowed = 0;
  if (kind_ == DissectKind::startTag && report_) {
    runElementChecks();
    if (token_->attributesUnchecked) return;
    if ((token_->tagByte & tagSelfClosing) && isHtml5Assumed(engine_) && token_->candidates.inarray > 0) {
      reportSelfClosingNonVoid(run_, engine_);
      bindToken();
    }
  }

  readTagPart(part, 1);
  if (part.atEnd) return;
  for (;;) {
    TagDisArray &tagParts = token_->tagParts;
    const int64_t n = tagParts.partCount;
    if (part.quoteKind == 0 && part.end > part.start && text_[part.start] == u'=') {
      if (report_) reportAt(coreids::caseMisplacedEquals, part.start, 1, tagParts.part0->name.c_str());
      setPartCount(n);
      return;
    }
    TagDis *attribute = tagParts.create(n);
    setPartCount(n); // counted once it is complete
    copyRange(attribute->name, part.start, part.end);
    attribute->quoteKind = part.quoteKind;
    if (attribute->name.length > 0) attribute->rewriteFrameworkPrefix();
    tagParts.namesChanged();
    const std::u16string_view written = view(part);
    if ((written.size() == 4 && u16::compareNoCaseN(written.data(), u"lang", 4) == 0) || written == u"xml:lang")
      token_->tagWord |= tagHasLang;
    if (report_ && part.quoteKind != 0 && attribute->name.length > 0) {
      reportQuotedAttributeName(*attribute);
      attribute = token_->tagParts.part(n);
      if (!attribute) return;
    }
    ReadState equals = part;
    if (part.nameSplit) {
      equals.whitespaceSeen = false;
    } else {
      if (cursor_ < length_ && text_[cursor_] == u'=') {
        equals = ReadState();
        takeEquals(equals);
      } else {
        readTagPart(equals, 0);
      }
      if (equals.atEnd) {
        copyRange(attribute->value, part.end, part.end);
        setPartCount(n + 1);
        return;
      }
      if (!equals.isEquals(text_)) {
        attribute->value.clear();
        setPartCount(n + 1);
        part = equals;
        continue;
      }
    }
    if (report_ && !part.nameSplit && equals.whitespaceSeen &&
        !engine_.settingsFlag(settings::validatorFlags, settings::allowSpacesAroundEqual))
      printMessage2(run_, engine_, markupids::msgSpacesAroundEquals, *at(equals.start, 1));
    ReadState value;
    readTagPart(value, 0);
    if (value.atEnd) {
      if (report_) reportAtPart(markupids::msgMissingValue, attribute->name);
      attribute->value.clear();
      setPartCount(n + 1);
      return;
    }
    if (value.isEquals(text_)) {
      if (report_) reportAt(coreids::caseMisplacedEquals, value.start, 1, tagParts.part0->name.c_str());
      return;
    }
    copyRange(attribute->value, value.start, value.end);
    if (value.quoteKind != 0 && value.end == value.start) placeOnQuotes(attribute->value, value.start - 1);
    attribute->quoteKind = value.quoteKind;
    attribute->hasValue = 1;
    attribute->computeValueText();
    setPartCount(n + 1);
    readTagPart(part, 1);
    if (part.atEnd) return;
  }
}

} // namespace

bool looksLikeAttributeAssignment(MarkupRun &run, ValEngine &engine, const char16_t *text, int64_t length,
                                  int64_t from) {
  try {
    EngineScannerHost host(run, engine);
    return host.looksLikeAttributeAssignment(text, length, from, nullptr);
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::assignmentTestPrefix, caught);
  }
}

void dissectTag(MarkupRun &run, ValEngine &engine, DissectKind kind, DissectReporting reporting) {
  Dissector(run, engine, kind, reporting).run();
}

void prepareTagParts(MarkupRun &run, ValEngine &engine, DissectKind kind, DissectReporting reporting) {
  TokenRecord &token = *run.currentToken;
  token.tagParts.reset();
  token.tagWord &= ~tagHasLang;
  try {
    if (kind == DissectKind::endTag && isOnePlainEndTagName(token.text.view()))
      takeOnePlainEndTagName(token);
    else
      dissectTag(run, engine, kind, reporting);
  } catch (const TooManyTagDis_Exception &) {
    engine.runFlags |= ValEngine::runAbort;
    // The run stops here; saying so keeps a cut-short result from reading as a clean one.
    Location where = run.scanner.tagStartLocation;
    const MessageEntry &entry = markupMessage(MarkupMessage::tooManyTagParts);
    reportMessage(engine, MessageReport(entry.type, entry.text, engine.engineMessageId(entry.id), &where));
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::prepareTagPartsPrefix, caught);
  }
}

} // namespace markup
