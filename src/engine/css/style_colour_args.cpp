// The colour-function argument parser: the relative origin, channel values, hues, separators, the alpha part and
// the places of their messages.
#include <cmath>
#include <string>

#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_colour_check.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/message_notes.h"

namespace {

constexpr uint32_t valueLexerFlags = style_lex::valueTokens; // the lexer mode of a value's tokens
// Compared with checker.colourNesting, which lives on the checker and so is shared by the checks
// of nested origins; the limit bounds the whole chain, not one function.
constexpr uint32_t maxOriginNesting = 16;
constexpr const char16_t *relativeColoursPage = u"/en-US/docs/Web/CSS/Guides/Colors/Using_relative_colors";

// The functions a channel may be given as: the math functions and the substitution functions.
constexpr std::u16string_view channelFunctions[] = {
    u"var",    u"env",      u"min",       u"max",           u"abs",           u"cos",   u"exp",   u"log",
    u"mod",    u"pow",      u"rem",       u"sin",           u"tan",           u"calc",  u"attr",  u"sign",
    u"sqrt",   u"acos",     u"asin",      u"atan",          u"clamp",         u"round", u"atan2", u"hypot",
    u"random", u"progress", u"calc-size", u"sibling-count", u"sibling-index", u"if"};

// Takes the name without its parenthesis. A name with two leading hyphens passes as an
// author-defined function if something other than a digit follows them: --x passes, while -- and
// --1 go on to the table and fail there.
bool isChannelFunctionName(std::u16string_view name) {
  if (name.size() > 2 && name[0] == u'-' && name[1] == u'-' && !(name[2] >= u'0' && name[2] <= u'9')) return true;
  for (std::u16string_view f : channelFunctions)
    if (cssEqualsNoCase(name, f)) return true;
  return false;
}

// Folds ASCII letters only, which is enough for the one-letter channel keywords it is used on.
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

} // namespace

// The result tells whether anything was skipped, and the separator checks use it as proof that a
// space stood between two values.
bool ColourFunctionCheck::skipSpace() {
  const uint32_t before = textUnderCheck.position;
  while (!atEnd() && isCssSpace(current())) ++textUnderCheck.position;
  return textUnderCheck.position != before;
}

// Decides where a keyword ends. Letters, digits, the hyphen and the percent sign are not
// delimiters, so alpha-x or nonesuch is not taken for alpha or none. Zero counts as a delimiter.
bool ColourFunctionCheck::isDelimiter(char16_t c) const {
  switch (c) {
  case 0:
  case 9:
  case 10:
  case 12:
  case 13:
  case 32:
  case u'"':
  case u'#':
  case u'$':
  case u'\'':
  case u'(':
  case u')':
  case u'*':
  case u'+':
  case u',':
  case u'.':
  case u'/':
  case u':':
  case u';':
  case u'<':
  case u'=':
  case u'>':
  case u'[':
  case u']':
  case u'\\':
  case u'^':
  case u'{':
  case u'}':
  case u'|':
  case u'~': return true;
  default: return false;
  }
}

// True means that a number was read, not that it can be used: an infinite value still gives true
// but clears valid, so callers have to look at valid as well. The 0x8 option is passed only when
// there is an owner and neither it nor this check is quiet.
bool ColourFunctionCheck::scanNumberHere() {
  const uint32_t options = owner && (owner->contextFlags & StyleObject::Quiet) == 0 && !quiet() ? 0x8 : 0;
  numberScanFlags = 0;
  if (!checker.lexer.scanNumber(&numberText, &numberValue, textUnderCheck, &numberScanFlags, options)) return false;
  if (!std::isfinite(numberValue)) {
    // A number beyond the range of a double (1e999) stands for no colour at all.
    valid = false;
    numberValue = 0;
  }
  return true;
}

// Looks only at the very next character, so in "50 %" the sign is left unread and the number stays
// a plain 50.
bool ColourFunctionCheck::consumePercent() {
  if (!atEnd() && current() == u'%') {
    ++textUnderCheck.position;
    return true;
  }
  return false;
}

void ColourFunctionCheck::error(CssMessage row, const StrStore &text, const Location &where) {
  if (quiet()) return;
  addCssEntry(checker, requestFlags(), inMode(row), text, where, true);
}

// The quiet test comes first so that no message text is built just to be dropped.
void ColourFunctionCheck::error(CssMessage row, const Location &where) {
  if (quiet()) return;
  error(row, StrStore(cssTemplate(row)), where);
}

// Unlike error(), this passes the caller's flags and message on as they are, without inMode.
void ColourFunctionCheck::note(uint32_t flags, CssMessage message, const StrStore &text, const Location &where) {
  if (quiet()) return;
  addCssEntry(checker, flags, message, text, where);
}

bool ColourFunctionCheck::legacyOption() const { return markup::isLegacyEnabled(engine); }

// Marks from index to the next space or the end of the arguments, so commas and slashes are
// included: at the start of "a,b c" it covers "a,b". When there is no word at index the length is
// given as -1.
Location ColourFunctionCheck::wordLocation(uint32_t index) const {
  uint32_t end = index;
  while (end < textUnderCheck.end && !isCssSpace(textUnderCheck.at(end))) ++end;
  return locateAt(index, end > index ? static_cast<int64_t>(end - index) : -1);
}

// Widening adds one character after the number, the place where consumePercent takes its sign. A
// location without a positive length is left alone.
Location ColourFunctionCheck::numberLocation(bool widen) const {
  Location where = numberText.location();
  if (widen && where.length > 0) ++where.length;
  return where;
}

Location ColourFunctionCheck::functionLocation() const {
  return textUnderCheck.source ? textUnderCheck.source->locate(functionStart, -1) : Location();
}

// Empty arguments have no range to mark, so the place falls back to the function itself.
Location ColourFunctionCheck::getMessageLocation() const {
  if (textUnderCheck.length() == 0) return functionLocation();
  return locateAt(textUnderCheck.begin, textUnderCheck.length());
}

// The page is appended directly to the host name, so it has to begin with a slash.
void ColourFunctionCheck::appendReferenceLink(StrStore &text, std::u16string_view page) const {
  std::u16string address(u"https://developer.mozilla.org");
  address += page;
  css_run::appendVisitForMoreInfo(engine, text, address.c_str(), 0);
}

// Builds the token view of the arguments on first use and keeps it for later calls. It is made
// over the same source and range as textUnderCheck, and parseFromColor relies on this when it
// compares token starts with text positions. The flags are set before tokenizing. The source must
// not be null here.
StyleObject &ColourFunctionCheck::argumentObject() {
  if (!argumentTokens_) {
    argumentTokens_ = std::make_unique<StyleObject>(&engine);
    argumentTokens_->setValue(*textUnderCheck.source, textUnderCheck.begin, textUnderCheck.end);
    argumentTokens_->stateFlags =
        (argumentTokens_->stateFlags & ~StyleObject::AttributeValue) | StyleObject::FunctionArguments;
  }
  if (!argumentTokens_->tokenized()) argumentTokens_->tokenize();
  return *argumentTokens_;
}

// --- the relative origin -------------------------------------------------------------------------------------------

void ColourFunctionCheck::parseFromColor(uint32_t kind) {
  using namespace colour_flags;
  // Two cursors are in play from here on: the text position that the channel parsers use and the
  // token cursor of argumentObject(). The origin is read through tokens, and the text position is
  // then moved to match.
  relativeSyntax = false;
  uint32_t p = textUnderCheck.position;
  while (p < textUnderCheck.end && isCssSpace(textUnderCheck.at(p))) ++p;
  // A cheap prefix test that spares colours without an origin the cost of building tokens. It also
  // lets words such as "fromage" through, which the token comparison below turns away.
  if (!cssStartsWithNoCase(textUnderCheck.slice(p, textUnderCheck.end), u"from")) return;
  StyleObject &args = argumentObject();
  const uint64_t entry = args.cursor;
  StyleToken *from = args.takeToken();
  if (!from) return;
  if (from->isQuoted() || !cssEqualsNoCase(from->text(), u"from")) {
    // Puts the token cursor back; the text position has not moved yet, so parsing goes on as for a
    // colour without an origin.
    args.cursor = entry;
    return;
  }
  args.syncTextPosition();
  relativeSyntax = true;
  // The lowest matching bit picks the letters that matchChannelKeyword will accept. Kind 0x20
  // picks no set here.
  if (kind & 1)
    colorFlags |= keywordsRgb;
  else if (kind & 2)
    colorFlags |= keywordsHsl;
  else if (kind & 4)
    colorFlags |= keywordsLab;
  else if (kind & 8)
    colorFlags |= keywordsLch;
  else if (kind & 0x10)
    colorFlags |= keywordsHwb;
  colorFlags |= modernOnly;
  const Location fromWhere = StyleObject::messageLocationOf(*from);

  bool origin = false;
  // An origin is itself a colour, perhaps relative again: the nesting is bounded, so that a text of nested origins
  // cannot exhaust the stack (a deeper origin counts as no colour).
  StyleToken *token = args.tokenAtCursor();
  if (token && checker.colourNesting < maxOriginNesting) {
    uint32_t colourOut = 0;
    // Checking the origin may overwrite the checker's last colour, so the value is kept and put
    // back; otherwise the origin's colour could pass for the result of the outer function.
    const int32_t kept = checker.lastColorValue;
    ++checker.colourNesting;
    try {
      origin = checker.isStyleColor(&args, *token, &colourOut, 0);
    } catch (...) {
      // The count must come down on this path too, or later colours would meet the nesting limit
      // too early.
      --checker.colourNesting;
      throw;
    }
    --checker.colourNesting;
    if (origin) ++args.cursor;
    checker.lastColorValue = kept;
  }
  // An origin that is no colour can still be a substitution function, whose value is not known
  // here. Only when both fail is the origin refused.
  if (!origin && !args.matchSubstitutionFunction()) {
    if ((args.contextFlags & StyleObject::Quiet) != 0 || quiet()) {
      // Without a message to give, the cursor steps back so that the text position set below lands
      // on the word "from". That word is no number, keyword or call, so parseChannelValue then
      // clears valid.
      if (args.cursor > 0) --args.cursor;
    } else {
      StrStore message(cssTemplate(CssMessage::fromColourExpected));
      std::u16string address(u"https://developer.mozilla.org");
      address += relativeColoursPage;
      css_run::appendVisitForMoreInfo(engine, message, address.c_str(), 0);
      addCssEntry(checker, requestFlags(), inMode(CssMessage::fromColourExpected), message, fromWhere);
    }
  }
  const StyleToken *next = args.tokenAtCursor();
  const uint32_t end = next ? next->start() : textUnderCheck.end;
  args.syncTextPosition();
  // Remembered so that checkAlphaAfterSlash can ignore a slash that belongs to the origin, as in
  // "from rgb(1 2 3 / 0.5) r g b".
  fromColorEnd = end;
  if (end <= textUnderCheck.end && end >= textUnderCheck.begin) textUnderCheck.position = end;
  // Returning before the counters are touched keeps quiet checks from using up the limited number
  // of support notes.
  if (quiet()) return;

  struct RelativeNote {
    uint32_t kind;
    CssCounter counter;
    CssMessage message;
    const char16_t *hint;
  };
  static constexpr RelativeNote notes[] = {
      {1, CssCounter::css_from_color_rgb_relative_syntax_compat_msgcount, CssMessage::relativeRgbSupport,
       u"relative RGB colors"},
      {2, CssCounter::css_from_color_hsl_relative_syntax_compat_msgcount, CssMessage::relativeHslSupport,
       u"relative HSL colors"},
      {4, CssCounter::css_from_color_lab_relative_syntax_compat_msgcount, CssMessage::relativeLabSupport,
       u"relative lab colors"},
      {8, CssCounter::css_from_color_lch_relative_syntax_compat_msgcount, CssMessage::relativeLchSupport,
       u"relative LCH colors"},
      {0x10, CssCounter::css_from_color_hwb_relative_syntax_compat_msgcount, CssMessage::relativeHwbSupport,
       u"relative HWB colors"},
      {0x20, CssCounter::css_from_color_color_relative_syntax_compat_msgcount, CssMessage::relativeColorSupport,
       u"relative color() syntax"},
  };
  // At most one note is given per call, for the first entry whose bit is in kind. A counter result
  // of 1 to 3 lets it through; from 4 on nothing is added.
  for (const RelativeNote &n : notes) {
    if ((kind & n.kind) == 0) continue;
    if (n.kind == 2 && !markup::isLegacyEnabled27(engine)) return;
    if (checker.incrementCounter(n.counter) > 3) return;
    StrStore text = cssMessageText(n.message);
    if (checker.extraInformation()) values::appendSupportHintText(text, n.hint, 0);
    values::appendMessageLimitNote(text, 3);
    addCssEntry(checker, requestFlags(), n.message, text, fromWhere);
    return;
  }
}

// --- channels ------------------------------------------------------------------------------------------------------

bool ColourFunctionCheck::parseChannelValue() {
  // Returns true only when numberValue holds a usable number. A keyword or function returns false
  // with valid still set, so a caller has to read valid to tell "accepted, but no number" from a
  // failure.
  if (!valid) return false;
  if (scanNumberHere()) return valid;
  if ((relativeSyntax && matchChannelKeyword()) || matchNoneOrFunction()) {
    ++keywordChannelCount;
    return false;
  }
  // A var() read earlier may stand for several channels, so a missing channel after it is no
  // error.
  if (varCount != 0) return false;
  valid = false;
  // A comma gets no message here, because expectChannelSeparator reports a comma among spaces and
  // leaves it unread for this call to stop at.
  if (!quiet() && current() != u',') error(CssMessage::colourParseError, wordLocation(textUnderCheck.position));
  return false;
}

// Stores the hue in degrees without bringing it into one turn. For a keyword or function, degrees
// keeps the caller's value.
void ColourFunctionCheck::parseHue(double &degrees) {
  if (!valid || !parseChannelValue()) return;
  degrees = numberValue;
  if (!isAsciiLetter(current())) return;
  const uint32_t unitStart = textUnderCheck.position;
  const std::u16string_view rest = textUnderCheck.rest();
  uint32_t unitLength = 0;
  // The units convert to degrees: 0.5turn gives 180 and 100grad gives 90. Only the prefix is
  // compared, so in "90degx" the x stays unread.
  if (cssStartsWithNoCase(rest, u"deg")) {
    unitLength = 3;
  } else if (cssStartsWithNoCase(rest, u"rad")) {
    degrees *= 57.2958;
    unitLength = 3;
  } else if (cssStartsWithNoCase(rest, u"turn")) {
    degrees *= 360;
    unitLength = 4;
  } else if (cssStartsWithNoCase(rest, u"grad")) {
    degrees *= 0.9;
    unitLength = 4;
  } else {
    // An unknown unit is left in the text, where the next separator check finds a letter in place
    // of a space or comma.
    return;
  }
  textUnderCheck.position += unitLength;
  colorFlags |= colour_flags::hueUnit;
  // The note is given only when hueUnit is the one bit of this mask that is set.
  if ((colorFlags & 0x207000) != colour_flags::hueUnit || quiet() || !legacyOption()) return;
  if (checker.incrementCounter(CssCounter::css_level4_hslhuehasunit_msgcount) > 3) return;
  // Works on a copy, since the normalised and rounded angle serves only the proposed text. For
  // 0.5turn the proposal replaces number and unit together with 180.
  double normalised = degrees;
  const bool proposed = normaliseHue(normalised);
  StrStore text = cssMessageText(CssMessage::hueUnit, {textUnderCheck.slice(unitStart, unitStart + unitLength)});
  if (proposed) {
    StrStore example;
    appendCssSentence(example, CssSentence::useUnescapedName,
                      {NumberArg(static_cast<int32_t>(std::round(normalised))),
                       textUnderCheck.slice(numberText.start(), unitStart + unitLength)});
    text.appendWord(example);
  }
  values::appendMessageLimitNote(text, 3);
  addCssEntry(checker, requestFlags(), CssMessage::hueUnit, text, locateAt(unitStart, unitLength));
}

// --- separators ----------------------------------------------------------------------------------------------------

bool ColourFunctionCheck::expectSpaceSeparation() {
  using namespace colour_flags;
  // expectAlphaSlash has already passed the slash and any space after it, so the pending flag
  // stands in for the separator. This is what lets both "/0.5" and "/ 0.5" through.
  if (colorFlags & slashPending) {
    colorFlags &= ~slashPending;
    return true;
  }
  const bool skipped = skipSpace();
  if (textUnderCheck.length() == 0) return skipped;
  if (current() == u',') {
    if (quiet()) {
      valid = false;
      return false;
    }
    error(CssMessage::commaNotSpaceSeparated, locateAt(textUnderCheck.position, 1));
    // After the message the comma is stepped over, so the values that follow can still be checked.
    ++textUnderCheck.position;
    skipSpace();
    return true;
  }
  if (skipped) return true;
  if (atEnd()) return false;
  error(CssMessage::modernSpaceMissing, wordLocation(textUnderCheck.position));
  return false;
}

// The first separator settles the syntax by setting commaSyntax or spaceSyntax, and later calls
// hold the arguments to it. True means that the next channel may be read.
bool ColourFunctionCheck::expectChannelSeparator(uint32_t mode) {
  using namespace colour_flags;
  // Mode bit 2 makes the separator optional at the end of the arguments. The bit is cleared for
  // the inner call, so the recursion goes one level deep.
  if (mode & 2) {
    if (expectChannelSeparator(mode & ~2u)) return true;
    if (textUnderCheck.length() == 0) return true;
    skipSpace();
    return atEnd();
  }
  const uint32_t start = textUnderCheck.position;
  for (;;) {
    const uint32_t at = textUnderCheck.position;
    // The position test ends the loop when the lexer reports success without moving.
    if (!checker.lexer.skipComments(nullptr, textUnderCheck, nullptr, 0) || textUnderCheck.position <= at) break;
  }
  const bool skippedComment = textUnderCheck.position != start;
  if (colorFlags & commaSyntax) {
    const uint32_t remembered = textUnderCheck.position;
    skipSpace();
    bool comma = false;
    if (current() == u',') {
      ++textUnderCheck.position;
      comma = true;
    }
    skipSpace();
    if (textUnderCheck.length() == 0) return false;
    if (atEnd()) {
      // Going back leaves a trailing comma unread, so under mode 2 "1, 2," is not taken for a
      // proper end, while "1, 2 " is, once its space is skipped.
      textUnderCheck.position = remembered;
      return false;
    }
    return comma;
  }
  if (colorFlags & spaceSyntax) {
    if (colorFlags & slashPending) {
      colorFlags &= ~slashPending;
      return true;
    }
    const bool skipped = skipSpace() || skippedComment;
    if (current() == u',' && !quiet()) {
      error(CssMessage::commaMixedWithSpaces, locateAt(textUnderCheck.position, 1));
      return true;
    }
    // After a var() a missing space is accepted, because the substituted text may bring its own
    // separators.
    if ((skipped && current() != u',') || varCount != 0) return true;
    if (quiet() || atEnd()) return false;
    error(CssMessage::mixedSpaceMissing, wordLocation(textUnderCheck.position));
    return false;
  }
  // Spaces are skipped before looking for the comma, so "1 , 2" settles on comma syntax and not on
  // space syntax.
  const bool skipped = skipSpace() || skippedComment;
  if (current() == u',') {
    ++textUnderCheck.position;
    skipSpace();
    colorFlags = (colorFlags & ~modernOnly) | commaSyntax;
    return true;
  }
  if (skipped) {
    colorFlags |= spaceSyntax;
    return true;
  }
  if (varCount != 0) return true;
  if (quiet() || atEnd()) return false;
  error(CssMessage::channelSeparatorMissing, wordLocation(textUnderCheck.position));
  return false;
}

// --- alpha ---------------------------------------------------------------------------------------------------------

void ColourFunctionCheck::expectAlphaSlash() {
  using namespace colour_flags;
  // The alpha part is optional: reaching the end leaves valid as it was and no flag set. Anything
  // else but a slash makes the colour invalid.
  skipSpace();
  if (current() == u'/' && !atEnd()) {
    ++textUnderCheck.position;
    skipSpace();
    // slashRead stays as a record for checkAlphaAfterSlash, while slashPending is used up by the
    // next separator check.
    colorFlags |= slashRead | slashPending;
    return;
  }
  if (textUnderCheck.length() == 0 || atEnd()) return;
  valid = false;
  error(CssMessage::alphaSlashExpected, locateAt(textUnderCheck.position, 1));
}

void ColourFunctionCheck::parseAlpha(double *alpha) {
  if (!valid) return;
  expectAlphaSlash();
  // Without an alpha part the text is at its end and no slash is pending, so this returns with
  // valid untouched.
  if (!expectSpaceSeparation()) return;
  if (scanNumberHere()) {
    numberIsPercentage = consumePercent();
    checkAlphaRange(alpha);
    return;
  }
  if ((relativeSyntax && matchChannelKeyword()) || matchNoneOrFunction()) {
    ++keywordChannelCount;
    // A keyword or function gives no number, so the alpha output is not written; the flag records
    // that an alpha was present.
    colorFlags |= colour_flags::alphaKeyword;
    return;
  }
  valid = false;
}

// Values outside the range are refused, not clamped: 1.2 and 120% both clear valid. 50% is stored
// as 0.5, and the output pointer may be null. Exactly 1 or 100% also sets alphaOpaque.
void ColourFunctionCheck::checkAlphaRange(double *alpha) {
  using namespace colour_flags;
  const double v = numberValue;
  if (numberIsPercentage) {
    if (v >= 0 && v <= 100) {
      colorFlags |= alphaRead | alphaPercent;
      if (v == 100) colorFlags |= alphaOpaque;
      if (alpha) *alpha = v / 100;
      if (!quiet()) notePercentAlpha();
      return;
    }
  } else if (v >= 0 && v <= 1) {
    colorFlags |= alphaRead;
    if (v == 1) colorFlags |= alphaOpaque;
    if (alpha) *alpha = v;
    return;
  }
  valid = false;
}

void ColourFunctionCheck::checkAlphaAfterSlash() {
  // Goes on only if slashRead is set and the other bits of the mask are clear.
  if ((colorFlags & 0x20420) != colour_flags::slashRead) return;
  if (quiet()) {
    valid = false;
    return;
  }
  // Searches after the origin, or from the start of the arguments if that is later.
  const uint32_t from = std::max(fromColorEnd, textUnderCheck.begin);
  const std::u16string_view units = textUnderCheck.slice(from, textUnderCheck.end);
  const size_t first = units.find(u'/');
  Location where;
  if (first == std::u16string_view::npos) {
    where = getMessageLocation();
  } else {
    // The mark runs from the first slash to the last: for "1 2 3 / /" these are offsets 6 and 8, a
    // length of 3.
    const size_t last = units.rfind(u'/');
    where = locateAt(from + static_cast<uint32_t>(first), static_cast<int64_t>(last - first + 1));
  }
  error(CssMessage::alphaAfterSlashMissing, where);
}

// --- keywords and functions ----------------------------------------------------------------------------------------

bool ColourFunctionCheck::matchChannelKeyword() {
  using namespace colour_flags;
  skipSpace();
  if (atEnd()) return false;
  const uint32_t p = textUnderCheck.position;
  // The word alpha is accepted as soon as some keyword set is active, whichever it is.
  if ((colorFlags & keywordSets) != 0 && cssStartsWithNoCase(textUnderCheck.rest(), u"alpha")) {
    if (!isDelimiter(textUnderCheck.at(p + 5))) return false;
    textUnderCheck.position += 5;
    return true;
  }
  struct Set {
    uint64_t bit;
    const char16_t *letters;
  };
  static constexpr Set sets[] = {{keywordsHsl, u"hsl"}, {keywordsHwb, u"hwb"}, {keywordsLab, u"lab"},
                                 {keywordsLch, u"lch"}, {keywordsRgb, u"rgb"}, {keywordsXyz, u"xyz"}};
  const char16_t c = lower(current());
  // A letter counts only when it stands alone, so the r of round( is left for matchNoneOrFunction.
  if (!isDelimiter(textUnderCheck.at(p + 1))) return false;
  for (const Set &set : sets) {
    if ((colorFlags & set.bit) == 0) continue;
    // Letters may come in any order and more than once, so "from red b g r" passes with the rgb
    // set.
    if (c == set.letters[0] || c == set.letters[1] || c == set.letters[2]) {
      ++textUnderCheck.position;
      return true;
    }
  }
  return false;
}

bool ColourFunctionCheck::matchNoneOrFunction() {
  using namespace colour_flags;
  // Spaces are skipped in a local position, so after a failed match textUnderCheck still stands
  // where it was.
  uint32_t p = textUnderCheck.position;
  while (p < textUnderCheck.end && isCssSpace(textUnderCheck.at(p))) ++p;
  const std::u16string_view rest = textUnderCheck.slice(p, textUnderCheck.end);
  if (cssStartsWithNoCase(rest, u"none")) {
    // The comma syntax has no none. A quiet check fails here, while a reporting one gives the
    // message and still consumes the word, so that the remaining channels are read.
    const bool commaCase = (colorFlags & (modernOnly | commaSyntax)) == commaSyntax;
    if (commaCase) {
      if (quiet()) {
        valid = false;
        return false;
      }
      error(CssMessage::noneNotInCommaSyntax, locateAt(p, 4));
    } else {
      // Reading none commits the function to space syntax, so a comma after it is reported as
      // mixed.
      colorFlags |= spaceSyntax;
    }
    if (isDelimiter(textUnderCheck.at(p + 4))) {
      if (!commaCase && (colorFlags & noneNoted) == 0 && !quiet()) {
        const bool legacy = (colorFlags & legacyKinds) != 0;
        CssCounter counter = legacy ? CssCounter::css_color_legacy_func_has_none_value_compat_msgcount
                                         : CssCounter::css_color_has_none_value_compat_msgcount;
        if (checker.incrementCounter(counter) <= 3) {
          const CssMessage message = legacy ? CssMessage::noneInLegacyFunction : CssMessage::noneValueSupport;
          StrStore text = cssMessageText(message);
          if (checker.extraInformation()) text.appendWord(cssSentence(CssSentence::noneMayInvalidate));
          values::appendMessageLimitNote(text, 3);
          addCssEntry(checker, requestFlags(), message, text, locateAt(p, 4));
          // Set once the note has been added, so a colour with several none values gets it one
          // time.
          colorFlags |= noneNoted;
        }
      }
      textUnderCheck.position = p + 4;
      return true;
    }
  }
  // A function call: a name of any length and its parenthesis.
  size_t n = 0;
  while (n < rest.size() && scanCssNameChar(rest, n)) {
  }
  // The parenthesis must follow the name directly: "calc (1)" is no call.
  if (n == 0 || unitAt(rest, n) != u'(' || !isChannelFunctionName(rest.substr(0, n))) return false;
  // The lexer runs on a copy, so textUnderCheck moves only after the token has been accepted.
  StyleText call = textUnderCheck;
  call.position = p;
  StyleToken token;
  if (!checker.lexer.getNextToken(token, call, nullptr, valueLexerFlags) || token.start() != p || token.isQuoted())
    return false;
  // The count relaxes the later channel and separator checks, since the number of values behind a
  // var() is unknown.
  if (cssStartsWithNoCase(rest, u"var(")) ++varCount;
  // The bound keeps the position within the arguments even if the token reaches beyond them.
  textUnderCheck.position = std::min(token.start() + token.rawLength(), textUnderCheck.end);
  return true;
}
