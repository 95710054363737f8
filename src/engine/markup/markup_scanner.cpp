/*
 * Splits a document, read line by line, into markup tokens: text, tags, comments, CDATA sections
 * and server-side blocks. scanMarkup runs two phases, scanText up to a '<' and scanTag from there
 * to the token's end. Both work on one ScannerState, whose line and cursor carry over from call to
 * call, and collect the text in a TokenRecord. Messages and questions about the kind of document
 * go to the ScannerHost. startDocument has to come before the first scan of a document.
 */
#include "engine/markup/markup_scanner.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/scanner_state.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/scanner_host.h"
#include "platform/text.h"

namespace {

using M = ScannerMessage;

// Characters below 0x80 that the text phase looks at; every other character is ordinary there.
constexpr std::array<bool, 128> makeTextSpecial() {
  std::array<bool, 128> t{};
  t['"'] = t['&'] = t['>'] = t['<'] = true;
  return t;
}
// Characters below 0x80 that the tag phase looks at (white space only counts inside quotes with recovery on).
constexpr std::array<bool, 128> makeTagSpecial(bool withSpace) {
  std::array<bool, 128> t{};
  // The loop also meets the literal's terminating zero; c != 0 keeps entry 0 unmarked, so a NUL
  // unit in a line stays ordinary.
  for (char16_t c : u"\"'><-]#%?[") t[c] = c != 0;
  if (withSpace) t[' '] = t['\t'] = t['\n'] = t['\f'] = t['\r'] = true;
  return t;
}
constexpr std::array<bool, 128> textSpecial = makeTextSpecial();
constexpr std::array<bool, 128> tagSpecial = makeTagSpecial(false);
constexpr std::array<bool, 128> tagSpecialWithSpace = makeTagSpecial(true);

// Means that no quote is open. It cannot clash with a real delimiter, because toggleQuote stores
// only '"', ''' or ']' in quoteChar.
constexpr char16_t noQuote = u'x';

inline bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }

// The index of the first character at or after i (below n) that the table marks. Four characters a round: most of a
// line is ordinary.
inline int64_t skipOrdinary(const char16_t *line, int64_t i, int64_t n, const std::array<bool, 128> &table) {
  // The range test must come first: the table has 128 entries and a unit can be as large as
  // 0xFFFF.
  const auto marked = [&table](char16_t c) { return c < 128 && table[c]; };
  for (; i + 4 <= n; i += 4) {
    if (marked(line[i])) return i;
    if (marked(line[i + 1])) return i + 1;
    if (marked(line[i + 2])) return i + 2;
    if (marked(line[i + 3])) return i + 3;
  }
  while (i < n && !marked(line[i])) ++i;
  return i;
}

// The index of the first character at or after i (below n) that the text phase looks at ('"', '&', '<' or '>'), n
// when there is none. The first unit is looked at alone (a tag's '<' stands there); then eight units a compare: '<'
// and '>' differ only in bit 1 and '"' and '&' only in bit 2, so a unit with that bit set equals '>' (or '&') exactly
// when it is one of the pair. The rest of the line goes by the table.
inline int64_t skipOrdinaryText(const char16_t *line, int64_t i, int64_t n) {
  if (i < n && line[i] < 128 && textSpecial[line[i]]) return i;
#if defined(__SSE2__)
  const __m128i bit1 = _mm_set1_epi16(2), angle = _mm_set1_epi16(u'>');
  const __m128i bit2 = _mm_set1_epi16(4), ampersand = _mm_set1_epi16(u'&');
  for (; i + 8 <= n; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + i));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(units, bit1), angle),
                                      _mm_cmpeq_epi16(_mm_or_si128(units, bit2), ampersand));
    // The mask holds two bits per unit, so half the count of trailing zeros is the unit's index: a
    // first hit in unit 3 sets bits 6 and 7, the count is 6, and the result is i + 3.
    if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits)))
      return i + static_cast<int64_t>(std::countr_zero(mask) >> 1);
  }
#endif
  return skipOrdinary(line, i, n, textSpecial);
}

} // namespace

MarkupScanner::MarkupScanner(ScannerState &state, TokenRecord &token, ScannerHost &host)
    : s_(state), t_(token), host_(host) {}

MarkupScanner::MarkupScanner(MarkupRun &run, ScannerHost &host) : MarkupScanner(run.scanner, *run.currentToken, host) {}

// The document is kept by address and read as the scan goes on, so it must outlive the scan.
void MarkupScanner::startDocument(ScannerState &state, const FileStore &document, uint32_t options) {
  state.document = &document;
  state.options = options;
  state.reset();
}

// --- small helpers ------------------------------------------------------------------------------------------------

bool MarkupScanner::option(uint32_t bit) const { return (s_.options & bit) != 0; }

bool MarkupScanner::rawText() const { return (s_.rawTextMode & ScannerState::rawTextOn) != 0; }

// inBlock marks a token that is itself a block, blockInTag a block nested in a tag. While either
// is set, quotes are not paired and a '>' does not end the token.
bool MarkupScanner::blockOpen() const { return s_.inBlock || s_.blockInTag; }

// A text that would run past the line end gives false, so callers need no length check of their
// own. A delimiter split over two lines is not recognised.
bool MarkupScanner::at(int64_t i, const char16_t *text) const {
  for (; *text; ++text, ++i)
    if (i >= static_cast<int64_t>(s_.lineLength) || s_.currentLine[i] != *text) return false;
  return true;
}

bool MarkupScanner::atNoCase(int64_t i, const char16_t *text) const {
  for (; *text; ++text, ++i)
    if (i >= static_cast<int64_t>(s_.lineLength) || u16::toLower(s_.currentLine[i]) != u16::toLower(*text))
      return false;
  return true;
}

// Turns an index of the current line into a place in the document. Without location data the
// column is the index plus one: index 0 is column 1, and an index equal to the line length gives
// the place of the line break.
Location MarkupScanner::locationAt(int64_t index, int64_t length) const {
  Location out;
  if (s_.lineSource) {
    s_.lineSource->getLocation(out, index, StrStoreEx::locationOfRun);
  } else {
    out.line = s_.lineLocation.line;
    out.column = index + 1;
  }
  out.length = length;
  return out;
}

// Makes the next line current and puts the cursor at its start. At the end of the document
// currentLine becomes null and the result is false. textStart and tagTextStart still refer to the
// old line afterwards, so the caller has to set the one it uses to 0.
bool MarkupScanner::fetchLine() {
  const FileStore *document = s_.document;
  if (!document || s_.nextLineIndex >= document->lines.inarray) {
    s_.currentLine = nullptr;
    s_.lineLength = 0;
    return false;
  }
  uint64_t index = s_.nextLineIndex++;
  const FileStoreLine line = document->lines.line(index);
  static const char16_t empty[] = u"";
  // Null in currentLine means that there is no line, so a line without a string gets the empty
  // text instead.
  s_.currentLine = line.string ? line.string : empty;
  s_.lineLength = line.length;
  s_.lineSource = nullptr;
  if (document->lineLocations && index < document->lineLocations->extent()) {
    const StrStoreEx *source = (*document->lineLocations)[index];
    // The located text is used only when it is as long as the line; otherwise its positions would
    // not match the indexes of the line.
    if (source && source->hasLocationData() && source->length == line.length) s_.lineSource = source;
  }
  s_.cursor = 0;
  s_.lineLocation = Location{static_cast<int64_t>(line.length), static_cast<int64_t>(index) + 1, 1};
  if (s_.lineSource) {
    Location first = locationAt(0, -1);
    s_.lineLocation.line = first.line;
    s_.lineLocation.column = first.column;
  }
  return true;
}

// Adds the units from "from" to "to" of the current line, both included: 3 to 7 adds five. A
// negative kind leaves the token's kind alone. An empty range adds nothing but still sets the
// kind: "<>" gives a "to" one below "from".
void MarkupScanner::appendTokenText(int64_t from, int64_t to, int32_t kind) {
  if (kind >= 0) t_.kind = kind;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  if (from < 0 || from > to || from >= n) return;
  if (to >= n) to = n - 1;
  StrStoreEx &text = t_.text;
  if (text.length == 0 && !s_.lineSource) {
    // The first piece of a token from a plain line (the usual case): its characters and the place of the first
    // one. A piece that begins with a NUL unit is not appended, as with the general append.
    const char16_t *first = s_.currentLine + from;
    if (*first == 0) return;
    text.appendChars(first, static_cast<size_t>(to - from + 1));
    text.startLocation = Location{to - from + 1, s_.lineLocation.line, from + 1};
    text.stateFlags |= StrStoreEx::hasStartLocation;
    return;
  }
  if (text.length > 0) t_.lendRuns();
  if (s_.lineSource) {
    t_.text.appendRange(*s_.lineSource, static_cast<uint64_t>(from), static_cast<uint64_t>(to), 0);
  } else {
    Location where{to - from + 1, s_.lineLocation.line, from + 1};
    t_.text.appendWithLocation(s_.currentLine + from, s_.currentLine + to, where);
  }
}

// Joins two lines of one token with a space, so "a" and "b" on successive lines give "a b".
// lineEnd must be the place of the break on the earlier line.
void MarkupScanner::appendLineBreakSpace(const Location &lineEnd) {
  static const char16_t space[] = u" ";
  if (t_.text.length == 0)
    t_.text.appendWithLocation(space, space, lineEnd); // the space stands where the line break stood
  else
    t_.text.StrStore::appendChar(u' '); // continues the place of the text before it
}

// In "a & b" the '&' counts as plain text unless the document is XML, where a bare '&' is not
// allowed. An '&' at the line end is a candidate in both.
bool MarkupScanner::isReferenceCandidate(int64_t afterAmpersand) {
  if (afterAmpersand >= static_cast<int64_t>(s_.lineLength)) return true;
  char16_t c = s_.currentLine[afterAmpersand];
  if (c != u' ' && c != u'\t') return true;
  return host_.isXmlDocument();
}

// constructEnds looks for the end of a '?' or '-' block only at a character equal to blockKind, so
// blockEnd has to begin with that character. The kind '-' is used for "<!--#" inside a tag.
void MarkupScanner::openBlock(char16_t kind) {
  s_.blockKind = kind;
  s_.blockEnd = kind == u'?' ? u"?>" : kind == u'#' ? u"##>" : u"-->";
}

// "after" is the index behind the '?'. "<?php" in any case counts, and so does "<?" before white
// space or the line end; "<?xml" does not.
void MarkupScanner::notePhpStart(int64_t after) {
  if (after >= static_cast<int64_t>(s_.lineLength) || u16::isHtmlSpace(s_.currentLine[after]) ||
      atNoCase(after, u"php"))
    host_.phpStarted();
}

// --- the call -----------------------------------------------------------------------------------------------------

bool MarkupScanner::scanMarkup() {
  // Only a restart goes round again. Text is appended to what the token already holds, so the
  // caller must empty the token between calls. The cursor stays where the last token ended, and
  // the next call goes on from there.
  for (;;) {
    // After the last line the state stays without a line, so further calls return false again.
    if (!s_.currentLine && !fetchLine()) return false;
    s_.textStart = s_.cursor;
    s_.inTag = s_.textSeen = s_.inComment = s_.inCData = s_.inBlock = s_.inServerScript = false;
    s_.nestedConstruct = s_.declarationToken = false;
    s_.blockKind = 0;
    Step step = scanText();
    if (step == Step::tag) step = scanTag();
    if (step == Step::token) return true;
    if (step == Step::noToken) return false;
    // A '<' inside a tag: the half-read token is dropped and the scan begins again at that '<'.
    t_.clearToken();
  }
}

// --- text phase ---------------------------------------------------------------------------------------------------

bool MarkupScanner::startsMarkupTokenInRawText(int64_t i) {
  // Decides whether a '<' in raw text, such as a script's content, begins a token. Comments, CDATA
  // sections and the end tag of the raw text element do; another '<' does so only when nested tags
  // are counted.
  if (at(i, u"<!--") || at(i, u"<![CDATA[")) return true;
  if (at(i, u"</")) {
    const StrStore &name = s_.rawTextName;
    int64_t n = static_cast<int64_t>(name.length);
    // The name must fit on the line: for "script" eight units are needed from the '<' on.
    if (i + 2 + n > static_cast<int64_t>(s_.lineLength)) return false;
    const char16_t *p = s_.currentLine + i + 2;
    if (n == 0) return true;
    // Case matters in XML only: with the name "script", "</SCRIPT>" ends the raw text in HTML but
    // not in XML.
    if (host_.isXmlDocument()) return u16::compareN(p, name.c_str(), static_cast<size_t>(n)) == 0;
    return u16::compareNoCaseN(p, name.c_str(), static_cast<size_t>(n)) == 0;
  }
  return (s_.rawTextMode & ScannerState::rawTextCountNested) != 0;
}

// i is the index of the '<'. White space behind it is skipped to recognise the construct but stays
// in the token text, which begins at i + 1.
void MarkupScanner::beginMarkupToken(int64_t i) {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  t_.clearText();
  s_.tagTextStart = i + 1;
  int64_t p = i + 1;
  while (p < n && u16::isHtmlSpace(line[p])) ++p;
  // The constructs are told apart by their first character: a name (the common case) is none of them.
  const char16_t first = p < n ? line[p] : 0;
  s_.declarationToken = first == u'!';
  if (first == u'!' || first == u'?' || first == u'%' || first == u'#') beginConstruct(p, first);
  s_.inTag = true;
  s_.tagStartLocation = locationAt(i, 1);
}

void MarkupScanner::beginConstruct(int64_t p, char16_t first) {
  const char16_t *line = s_.currentLine;
  if (first == u'!' && at(p, u"!--")) {
    s_.inComment = true;
    // scanText steps the cursor once more. In "<!---->" p is 1, so the tag phase starts at index
    // 4, finds "--" there and closes the comment at the '>' in index 6.
    s_.cursor = p + 2; // the closing "--" may follow "<!--" directly
  } else if (first == u'?') {
    // These two forms open no block, so the first '>' outside quotes ends them as it ends a tag.
    if (!atNoCase(p, u"?xml:namespace prefix") && !atNoCase(p, u"?import ")) {
      s_.inBlock = true;
      openBlock(u'?');
      notePhpStart(p + 1);
    }
  } else if (first == u'%') {
    if (option(ScannerState::ignoreTextInPercents)) s_.inServerScript = true;
  } else if (first == u'#' && at(p, u"##")) {
    s_.inBlock = true;
    openBlock(u'#');
  } else if (first == u'!' && at(p, u"![CDATA[")) {
    s_.cdataStart = locationAt(p, 8);
    s_.inCData = true;
    // The section's text starts behind the marker, so unlike a comment's delimiters "![CDATA["
    // does not become part of the token.
    s_.tagTextStart = p + 8;
    s_.cdataAfterScriptComment = s_.cdataAfterStyleComment = false;
    uint32_t context = host_.elementContext();
    // The view begins at the start of the line, so a comment marker anywhere before the section
    // counts, as in "//<![CDATA[".
    std::u16string_view before(line, static_cast<size_t>(s_.tagTextStart));
    if (context & ScannerHost::insideScript)
      s_.cdataAfterScriptComment = before.find(u"//") != before.npos || before.find(u"/*") != before.npos;
    else if (context & ScannerHost::insideStyle)
      s_.cdataAfterStyleComment = before.find(u"/*") != before.npos;
    s_.cursor = p + 7; // the scan goes on after "![CDATA["
  }
}

MarkupScanner::Step MarkupScanner::scanText() {
  for (;;) {
    const char16_t *line = s_.currentLine;
    int64_t n = static_cast<int64_t>(s_.lineLength);
    int64_t i = skipOrdinaryText(line, s_.cursor, n);
    if (i > s_.cursor) {
      s_.textSeen = true;
      s_.cursor = i;
    }
    if (i >= n) {
      appendTokenText(s_.textStart, n - 1, -1);
      // Has to be taken before fetchLine, which replaces the line that locationAt measures.
      Location lineEnd = locationAt(n, 1);
      if (!fetchLine()) {
        if (!s_.textSeen) return Step::noToken;
        t_.kind = TokenRecord::kindText;
        return Step::token;
      }
      // A line break counts as text even with nothing around it: when a tag ends its line and the
      // next line begins with '<', a text token of one space comes between the two tags.
      appendLineBreakSpace(lineEnd);
      s_.textSeen = true;
      s_.textStart = 0;
      continue;
    }
    char16_t c = line[i];
    switch (c) {
    case u'"':
      // At most one message is given for successive quotes on the same line, by the line number
      // remembered below.
      if (!rawText() && !option(ScannerState::allowDoubleQuote) && s_.lastQuoteMessageLine != s_.lineLocation.line) {
        host_.report(M::quoteInText, locationAt(i, 1));
        s_.lastQuoteMessageLine = s_.lineLocation.line;
      }
      break;
    case u'&':
      if (!(option(ScannerState::mivaMode) && i + 1 < n && line[i + 1] == u'[') && !rawText() &&
          option(ScannerState::validateEntities) && isReferenceCandidate(i + 1)) {
        int64_t next = host_.validateCharacterReference(s_, i);
        // The result is held between i and the last unit of the line. The common step below then
        // moves on by one, so the cursor never goes back and never passes n.
        s_.cursor = next < i ? i : (next >= n ? n - 1 : next);
      }
      break;
    case u'>':
      if (!rawText()) {
        int64_t count = host_.countStrayGreaterThan();
        // Only counts from 1 to 5 give a message; a count of 6 is passed over.
        if (count >= 1 && count <= 5) host_.report(M::strayGreaterThan, locationAt(i, 1));
      }
      break;
    case u'<':
      if (!rawText() || startsMarkupTokenInRawText(i)) {
        if (s_.textSeen) {
          appendTokenText(s_.textStart, i - 1, TokenRecord::kindText);
          return Step::token; // the next call starts at this '<'
        }
        beginMarkupToken(i);
        ++s_.cursor;
        return Step::tag;
      }
      break;
    default:
      break;
    }
    // Reached by a special character that turned out to be text, such as a quote or a '<' that
    // begins no token in raw text.
    ++s_.cursor;
    s_.textSeen = true;
  }
}

// --- tag phase ----------------------------------------------------------------------------------------------------

MarkupScanner::Step MarkupScanner::scanTag() {
  // Only the state of quotes and nested blocks starts afresh here. inComment, inCData, inBlock and
  // inServerScript were just set by beginConstruct and must be kept.
  s_.quoteChar = noQuote;
  s_.tokenDone = s_.inQuotes = s_.serverScriptInTag = s_.blockInTag = false;
  s_.openQuotePos = s_.openQuoteLine = -1;
  bool miva = option(ScannerState::mivaMode);
  bool recover = option(ScannerState::recoverMissingQuotes);
  for (;;) {
    const char16_t *line = s_.currentLine;
    int64_t n = static_cast<int64_t>(s_.lineLength);
    // White space matters only inside quotes with recovery on, where the next word may be an
    // attribute that shows a closing quote is missing.
    s_.cursor = skipOrdinary(line, s_.cursor, n, s_.inQuotes && recover ? tagSpecialWithSpace : tagSpecial);
    if (s_.cursor >= n) {
      Step step = endOfTagLine();
      if (step != Step::tag) return step;
      continue;
    }
    char16_t c = line[s_.cursor];
    bool toggle = false;
    bool ordinary = false;
    // In this mode "&[" and "]" act as a pair of quotes; a '[' without the '&' is passed over.
    if (miva && c == u'[') {
      if (s_.cursor > 0 && line[s_.cursor - 1] == u'&')
        toggle = true;
      else
        ordinary = true;
    } else if (miva && c == u']' && s_.quoteChar == u']') {
      toggle = true;
    } else if (isQuote(c) && !s_.inComment && !s_.inCData && !blockOpen() && !s_.inServerScript && !rawText()) {
      toggle = true;
    }
    char16_t closing = c == u'[' ? u']' : c;
    // A quote closes only its own kind: in title="it's" the apostrophe finds quoteChar set to '"'
    // and goes on as a character inside the value.
    if (toggle && (s_.quoteChar == noQuote || s_.quoteChar == closing)) {
      if (toggleQuote(c)) continue; // the next other character is read without the usual step
    } else if (!ordinary) {
      if (s_.inQuotes) {
        bool reread = false;
        // On success the quote counts as closed. A '>' is then read again, now outside quotes, and
        // ends the tag; white space is stepped over.
        if (recover && tryQuoteRecovery(c, reread)) {
          if (!reread) ++s_.cursor;
          continue;
        }
      } else if (c == u'-' && s_.inComment && s_.cursor + 1 < n && line[s_.cursor + 1] == u'-') {
        endComment();
      } else if (c == u']' && s_.inCData && at(s_.cursor, u"]]>")) {
        appendTokenText(s_.tagTextStart, s_.cursor - 1, TokenRecord::kindCData);
        s_.inCData = false;
        // Moves to the '>' of "]]>"; the step at the end of the loop passes it.
        s_.cursor += 2;
        s_.tokenDone = true;
      } else if (c == u'>') {
        if (!s_.inComment && !s_.inCData && !s_.inServerScript && !blockOpen()) {
          appendTokenText(s_.tagTextStart, s_.cursor - 1, -1);
          s_.tokenDone = true;
        } else if (s_.inComment && !rawText() && option(ScannerState::showCommentWarnings) &&
                   option(ScannerState::commentWarningKind)) {
          host_.report(M::commentGreaterThan, locationAt(s_.cursor, 1));
        }
      }
      if (!s_.tokenDone && constructEnds(c) == Step::restart) return Step::restart;
    }
    ++s_.cursor;
    if (s_.tokenDone) return Step::token;
  }
}

// Only clears inComment. The '>' that follows then ends the token like a tag's, so the closing
// hyphens stay in the token text.
void MarkupScanner::endComment() {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  int64_t q = s_.cursor + 2;
  if (q < n && line[q] == u'>') {
    s_.inComment = false;
    return;
  }
  if (q >= n || !u16::isHtmlSpace(line[q])) return;
  while (q < n && u16::isHtmlSpace(line[q])) ++q;
  // White space between "--" and '>' is accepted except in HTML5 documents, and only when the '>'
  // stands on the same line.
  if (q < n && line[q] == u'>' && !host_.isHtml5Document()) s_.inComment = false;
}

bool MarkupScanner::toggleQuote(char16_t c) {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  int64_t i = s_.cursor;
  s_.inQuotes = !s_.inQuotes;
  // inQuotes already has its new value here. In alt="" the first quote opens and only two stand
  // together, so nothing is reported; in alt="x"" the second quote closes and another follows, so
  // the pair is.
  if (isQuote(c) && i + 1 < n && line[i + 1] == c && (!s_.inQuotes || (i + 2 < n && line[i + 2] == c)))
    reportDoubledQuotes(c); // a pair that only opens an empty value is not reported
  if (s_.inQuotes) {
    s_.quoteChar = c == u'[' ? u']' : c;
    // An index means something only on its own line, so the line number is stored with it and
    // compared before the index is used. i is still the first quote of a run, even if the cursor
    // has moved.
    s_.openQuotePos = i;
    s_.openQuoteLine = s_.lineLocation.line;
    return false;
  }
  s_.quoteChar = noQuote;
  s_.openQuotePos = s_.openQuoteLine = -1;
  int64_t j = s_.cursor + 1;
  while (j < n && u16::isHtmlSpace(line[j])) ++j;
  // In a declaration a quote right after a closing one opens the next literal, as between the two
  // identifiers of a DOCTYPE, so it must not be skipped there.
  if (j < n && isQuote(line[j]) && option(ScannerState::recoverMissingQuotes) && !s_.declarationToken)
    j = skipExtraQuotes(j);
  s_.cursor = j;
  return true;
}

void MarkupScanner::reportDoubledQuotes(char16_t c) {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  int64_t i = s_.cursor;
  if (i + 2 < n && line[i + 2] == c) {
    int64_t end = i;
    while (end < n && line[end] == c) ++end;
    host_.report(M::threeOrMoreQuotes, locationAt(i, end - i));
    s_.cursor = end - 1; // the whole run toggles once
  } else if (!s_.inQuotes) {
    // A pair followed by anything else gets no message here; its second quote is left to
    // skipExtraQuotes when recovery is on.
    bool reported = true;
    if (i + 2 >= n)
      host_.report(M::twoQuotesAtLineEnd, locationAt(i, 2));
    else if (line[i + 2] == u' ')
      host_.report(M::twoQuotesBeforeSpace, locationAt(i, 3));
    else if (line[i + 2] == u'>')
      host_.report(M::twoQuotesBeforeGreaterThan, locationAt(i, 3));
    else
      reported = false;
    if (reported) ++s_.cursor; // the second quote is skipped
  }
}

int64_t MarkupScanner::skipExtraQuotes(int64_t j) {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  while (j < n && isQuote(line[j])) {
    host_.report(M::extraQuote, locationAt(j, 1));
    t_.scannerFlags |= TokenRecord::extraQuoteReported;
    ++j;
  }
  return j;
}

// Decides whether the open quote should count as closed at c. In alt="x width="5" the space before
// width= is such a place. When it returns false, the quote stays open and no message is given.
bool MarkupScanner::tryQuoteRecovery(char16_t c, bool &reread) {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  int64_t position = -1;
  M message = M::missingQuote;
  if (u16::isHtmlSpace(c)) {
    if (!host_.looksLikeAttributeAssignment(line, n, s_.cursor + 1, &position) || !isQuoteRecoveryAllowed())
      return false;
  } else if (c == u'>') {
    bool doubled = false;
    if (!looksLikeMissingEndQuote(&position, &doubled) || !isQuoteRecoveryAllowed()) return false;
    if (doubled) message = M::extraQuote;
    reread = true; // the '>' is read again and ends the tag
  } else {
    return false;
  }
  host_.report(message, locationAt(position >= 0 ? position : s_.cursor, 1));
  t_.scannerFlags |= TokenRecord::missingQuoteReported;
  s_.inQuotes = false;
  s_.quoteChar = noQuote;
  s_.openQuotePos = s_.openQuoteLine = -1;
  return true;
}

// Handles the starts and ends of nested constructs. Step::tag lets the scan go on; where the
// cursor was moved, it stands on the last unit to pass, and scanTag steps over that one.
// Step::restart leaves it on the '<' to read again.
MarkupScanner::Step MarkupScanner::constructEnds(char16_t c) {
  const char16_t *line = s_.currentLine;
  int64_t i = s_.cursor;
  switch (c) {
  case u'#':
    if (blockOpen() && s_.blockKind == u'#' && at(i, u"##>")) {
      s_.inBlock = s_.blockInTag = false;
      s_.blockKind = 0;
    }
    break;
  case u'%':
    if (s_.inServerScript && at(i, u"%>") && option(ScannerState::ignoreTextInPercents)) {
      // When the whole token is "<% ... %>", the cursor stays on the '%', and the '>' behind it
      // ends the token.
      s_.inServerScript = false;
      if (s_.serverScriptInTag) {
        s_.serverScriptInTag = false;
        ++s_.cursor; // "%>" is skipped whole: its '>' does not end the tag
      }
    }
    break;
  case u'-':
  case u'?':
    if (blockOpen() && s_.blockKind == c && at(i, s_.blockEnd)) {
      s_.blockKind = 0;
      if (s_.blockInTag) {
        s_.blockInTag = false;
        // Goes to the last unit of the delimiter, for "?>" one further, so that its '>' does not
        // end the surrounding tag. A block that is the token itself leaves that '>' to end it.
        s_.cursor += static_cast<int64_t>(u16::length(s_.blockEnd)) - 1;
      } else {
        s_.inBlock = false;
      }
    }
    break;
  case u'<':
    if (!s_.inComment && !s_.inServerScript && !blockOpen() && !s_.inCData) {
      int64_t n = static_cast<int64_t>(s_.lineLength);
      if (at(i, u"<%") && option(ScannerState::ignoreTextInPercents) && !option(ScannerState::keepServerCode)) {
        // Inside quotes "<%" before two hexadecimal digits, as in "<%20", is read as a
        // percent-encoded character and opens no server-side code.
        bool encoded = s_.inQuotes && i + 3 < n && u16::isXDigit(line[i + 2]) && u16::isXDigit(line[i + 3]);
        if (!encoded) s_.inServerScript = s_.serverScriptInTag = s_.nestedConstruct = true;
      } else if (at(i, u"<?")) {
        s_.blockInTag = s_.nestedConstruct = true;
        openBlock(u'?');
        notePhpStart(i + 2);
      } else if (at(i, u"<!--#")) {
        s_.blockInTag = true;
        openBlock(u'-');
        s_.cursor += 3; // past "<!--"
      } else if (!s_.inQuotes && !rawText()) {
        // In "<b <i>" the half-read "b " is dropped by scanMarkup, and the next token read is
        // "<i>".
        host_.report(M::lessThanInTag, locationAt(i, 1));
        return Step::restart;
      }
    } else if (s_.inComment && !rawText() && option(ScannerState::showCommentWarnings) &&
               option(ScannerState::commentWarningKind)) {
      host_.report(M::commentLessThan, locationAt(i, 1));
    }
    break;
  default:
    break;
  }
  return Step::tag;
}

// Called when a markup token reaches the end of a line. Adds the rest of the line to the token and
// fetches the next one; Step::tag means that the scan can go on there.
MarkupScanner::Step MarkupScanner::endOfTagLine() {
  int64_t n = static_cast<int64_t>(s_.lineLength);
  bool quoteOnLine = s_.openQuotePos >= 0 && s_.openQuoteLine == s_.lineLocation.line;
  if (s_.inQuotes && !option(ScannerState::allowMultiLineQuotes) && !rawText()) {
    // A quote opened on an earlier line has no index on this one, so the message is placed at the
    // start of the line.
    Location where = quoteOnLine ? locationAt(s_.openQuotePos, 1) : locationAt(0, 1);
    if (option(ScannerState::mivaMode) && s_.quoteChar == u']') {
      host_.report(M::mivaMacroAtLineEnd, where);
    } else {
      int64_t j = quoteOnLine ? s_.openQuotePos + 1 : 0;
      while (j < n && u16::isHtmlSpace(s_.currentLine[j])) ++j;
      // A value that begins with "data:" may run over the line end without this message.
      if (!atNoCase(j, u"data:")) host_.report(M::quoteSpansLines, where);
    }
  }
  appendTokenText(s_.tagTextStart, n - 1, -1);
  Location lineEnd = locationAt(n, 1);
  if (fetchLine()) {
    appendLineBreakSpace(lineEnd);
    s_.tagTextStart = 0;
    return Step::tag;
  }
  // The end of the document inside a markup token: the half-read token is dropped.
  if (s_.inQuotes && !rawText()) {
    // At most one message is given, by the first case that fits; inside raw text there is none.
    host_.report(M::endInQuotes, Location());
  } else if (rawText()) {
  } else if (s_.inCData) {
    host_.report(M::endInCData, s_.cdataStart);
  } else if (blockOpen() && s_.blockKind == u'?') {
    Location where;
    where.line = s_.document ? static_cast<int64_t>(s_.document->lines.inarray) : -1;
    host_.report(M::endInPhpBlock, where);
  } else {
    Location where = lineEnd;
    where.length = -1;
    host_.report(M::endInTag, where);
  }
  return Step::noToken;
}

// --- quote recovery tests -----------------------------------------------------------------------------------------

bool MarkupScanner::isQuoteRecoveryAllowed() const {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  bool quoteOnLine = s_.openQuotePos >= 0 && s_.openQuoteLine == s_.lineLocation.line;
  if (quoteOnLine) {
    int64_t k = s_.openQuotePos - 1;
    while (k >= 0 && u16::isHtmlSpace(line[k])) --k;
    if (k >= 0 && line[k] == u'=') {
      --k;
      while (k >= 0 && u16::isHtmlSpace(line[k])) --k;
      // After the next loop the name fills k + 1 to end, so end - k is its length: 7 for onclick.
      // A name that begins with "on" rules recovery out.
      int64_t end = k;
      while (k >= 0 && !u16::isHtmlSpace(line[k]) && line[k] != u'=' && line[k] != u'<' && !isQuote(line[k])) --k;
      // Event-handler values hold script with quotes of their own.
      if (end - k >= 2 && u16::toLower(line[k + 1]) == u'o' && u16::toLower(line[k + 2]) == u'n') return false;
    }
  }
  std::u16string_view rest(line, static_cast<size_t>(n));
  rest.remove_prefix(quoteOnLine ? static_cast<size_t>(s_.openQuotePos) : 0);
  // The value may hold a server-side include. With two hyphens just before the cursor, the '>'
  // belongs to its "-->" and does not show a missing quote.
  if (rest.find(u"<!--#") != rest.npos &&
      (s_.cursor < 2 || (line[s_.cursor - 2] == u'-' && line[s_.cursor - 1] == u'-')))
    return false;
  return true;
}

// Judges a '>' met inside quotes. It is taken as the tag's end when nothing follows on the line,
// or when a known tag begins before the next matching quote: in href="x>text</a> the name "a" is
// looked up. In alt="a > b" the closing quote comes first, so the answer is no.
bool MarkupScanner::looksLikeMissingEndQuote(int64_t *position, bool *doubledQuote) {
  const char16_t *line = s_.currentLine;
  int64_t n = static_cast<int64_t>(s_.lineLength);
  if (position) *position = -1;
  if (doubledQuote) *doubledQuote = false;
  int64_t j = s_.cursor + 1;
  bool yes = false;
  if (j >= n) {
    yes = true;
  } else {
    while (j < n && line[j] != u'<' && line[j] != s_.quoteChar) ++j;
    if (j < n && line[j] == u'<') {
      int64_t m = j + 1;
      if (m < n && line[m] == u'/') ++m;
      if (m < n && u16::isAlpha(line[m])) {
        int64_t e = m;
        while (e < n && (u16::isAlnum(line[e]) || line[e] == u':')) ++e;
        if (e >= n || u16::isHtmlSpace(line[e]) || line[e] == u'>')
          yes = host_.isConfiguredTag(std::u16string_view(line + m, static_cast<size_t>(e - m)));
      } else {
        yes = atNoCase(j, u"<?php") || at(j, u"<!-");
      }
    }
  }
  if (!yes || !position) return yes;
  int64_t b = s_.cursor - 1;
  while (b >= 0 && u16::isHtmlSpace(line[b])) --b;
  // A quote just before the '>' was probably the one that opened by mistake: in href=x"> the place
  // given is the x, where the opening quote is missing.
  if (b < 0 || !isQuote(line[b])) {
    // The value whose closing quote is missing: the place is the character after its '=' when both stand on this
    // line.
    if (s_.openQuotePos < 0 || s_.openQuoteLine != s_.lineLocation.line) return yes;
    int64_t eq = s_.openQuotePos - 1;
    while (eq >= 0 && u16::isHtmlSpace(line[eq])) --eq;
    if (eq >= 0 && line[eq] == u'=') *position = eq + 1;
    return yes;
  }
  int64_t eq = b - 1;
  while (eq >= 0 && line[eq] != u'=') --eq;
  if (eq < 0) return yes;
  // The value did have its opening quote, so the last one is surplus: in href="x"y"> the place is
  // the quote after x, and the caller reports an extra quote instead of a missing one.
  if (eq + 1 < n && line[eq + 1] == s_.quoteChar) {
    int64_t q = eq + 2;
    while (q < n && line[q] != s_.quoteChar) ++q;
    if (q < n) *position = q;
    if (doubledQuote) *doubledQuote = true;
  } else {
    *position = eq + 1;
  }
  return yes;
}
