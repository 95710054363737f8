// The value text check (StyleValueTextCheck::run) and its one-call entry checkStyleValueText.
#include "engine/css/style_value_text.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"

#include <algorithm>
#include <string>

#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/core/engine_links.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_colour_check.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_object.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

void StyleValueTextCheck::reportMissingParenthesis(uint32_t nameStart, uint32_t nameLength) {
  if (isQuiet() || !engine) return;
  if (object) {
    const StyleToken *atCursor = object->cursor < object->tokens.size() ? &object->tokens[object->cursor] : nullptr;
    // The length test comes first so that text()[0] exists. A lone '(' at the object's cursor
    // means the parenthesis is there as a token of its own, so nothing is missing.
    if (atCursor && atCursor->length() == 1 && !atCursor->isQuoted() && atCursor->text()[0] == u'(') return;
  }
  const Location where = text->locate(nameStart, nameLength);
  css_run::printErrorArgs(*engine, css_ids::missingParenNumber, &where, functionName, nullptr);
}

bool StyleValueTextCheck::notFound(Scan &scan) {
  // Every call of notFound comes before run moves the read position, so without these two flags
  // there is nothing to put back.
  if ((flags & moveCursor) != 0 && (flags & startAtCursor) != 0) text->position = scan.origin;
  if (statusOut) *statusOut = scan.status;
  return false;
}

// For "rgb (1)" with the name "rgb", afterName is 3 and q stops at 4: the space bit is set and the
// reading goes on at 5. For an empty name run has already passed the white space, so the bit stays
// clear.
bool StyleValueTextCheck::openParenthesis(Scan &scan) {
  StyleText &t = *text;
  const uint32_t p = scan.nameStart;
  uint32_t q = p + static_cast<uint32_t>(scan.name.size());
  const uint32_t afterName = q;
  while (isCssSpace(t.at(q))) ++q;
  if (q != afterName) scan.status |= spaceBeforeParen;
  if (t.at(q) != u'(') {
    // Reads on over name characters to tell a longer function name from a missing parenthesis. In
    // "rgba(1)" tested for "rgb", n goes from 3 to 4 and meets '(', so this is another function:
    // no message and no noParen bit.
    size_t n = q;
    while (scanCssNameChar(scan.units, n)) {
    }
    if (unitAt(scan.units, n) != u'(') {
      reportMissingParenthesis(p, static_cast<uint32_t>(scan.name.size()));
      scan.status |= noParen;
    }
    return false;
  }
  // Reported only once the '(' is there, so a plain word followed by a space gets no such message.
  // The place covers the name and the white space after it.
  if ((scan.status & spaceBeforeParen) != 0 && !isQuiet() && engine) {
    const Location where = t.locate(p, q - p);
    css_run::printErrorArgs(*engine, css_ids::spaceBeforeParenNumber, &where, functionName, nullptr);
  }
  scan.at = q + 1;
  return true;
}

void StyleValueTextCheck::readQuotedArgument(Scan &scan) {
  StyleText &t = *text;
  uint32_t q = scan.at;
  // The string is read through a copy, so the caller's read position stays put until run has
  // decided the outcome.
  StyleText at = t;
  at.position = q;
  uint32_t stringStatus = 0;
  StyleLexProblem unclosed;
  const bool closedString = scan.checker->lexer.c_str(nullptr, at, &stringStatus, 0x1, &unclosed);
  if (unclosed && !isQuiet()) reportStyleLexProblem(*scan.checker, t, unclosed);
  // The reading position stays at the opening quotation mark and walkToClose starts there. The
  // quotedNotClosed bit keeps that walk from adding a missing-parenthesis message at the end of
  // the text.
  if (!closedString) {
    scan.status |= quotedArgument | quotedNotClosed;
    return;
  }
  scan.status |= quotedArgument;
  q = at.position;
  while (isCssSpace(t.at(q))) ++q;
  scan.at = q;
  if (q >= t.end || t.at(q) == u')') return;
  scan.status |= textAfterQuoted;
  if (!isQuiet() && !scan.name.empty()) {
    // The extra text runs to the first ')' whatever the nesting, or to the end of the text. In
    // url("a.png" b) the reading stops at 12 and extraEnd is 13, so the message quotes "b".
    uint32_t extraEnd = q;
    while (extraEnd < t.end && t.at(extraEnd) != u')') ++extraEnd;
    const Location where = t.locate(q, extraEnd - q);
    // slice gives a view without a terminator, so the message argument needs a string of its own.
    const std::u16string extra(t.slice(q, extraEnd));
    css_run::printErrorArgs(*engine, css_ids::textAfterQuotedNumber, &where, functionName, extra.c_str());
  }
}

StyleValueTextCheck::Closing StyleValueTextCheck::walkToClose(Scan &scan, uint32_t &close) {
  StyleText &t = *text;
  const std::u16string_view units = scan.units;
  // The opening '(' is already behind the reading position, hence 1. In "a(b(c)d)" the walk starts
  // at 2, depth rises to 2 at index 3 and falls back at 5, and the ')' at 7 is the match.
  uint64_t depth = 1;
  size_t i = scan.at;
  for (;;) {
    const char16_t c = unitAt(units, i);
    if (i >= units.size()) {
      scan.status |= noClosingParen;
      if ((scan.status & quotedNotClosed) != 0) return Closing::unclosed;
      // Quietness changes the answer here, not just the messages: a reporting run goes on with the
      // rest of the text as the argument, while a quiet one answers not found unless
      // unclosedGroupFound is set.
      if (!isQuiet()) {
        if (scan.checker)
          reportStyleLexProblem(*scan.checker, t, {StyleLexError::unclosedGroup, scan.nameStart, 1}, scan.name);
        return Closing::unclosed;
      }
      return (flags & unclosedGroupFound) != 0 ? Closing::unclosedFound : Closing::notFound;
    }
    switch (c) {
    case u'"':
    case u'\'':
      // With stringsInGroup a string is skipped whole, so a parenthesis inside it does not count.
      // In (")") the match is then at index 4; without the flag the quotation mark is passed as a
      // single unit and the match is at 2.
      if ((flags & stringsInGroup) != 0) {
        scanCssQuotedString(units, i);
        continue;
      }
      if (!isQuiet() && !scan.name.empty() && scan.checker) {
        addCssEntry(*scan.checker, 3, CssMessage::misplacedQuotation,
                    cssMessageText(CssMessage::misplacedQuotation, {scan.name}), t.locate(static_cast<uint32_t>(i), 1),
                    true);
      }
      ++i;
      break;
    case u'(':
      ++depth;
      ++i;
      break;
    case u')':
      if (depth == 1) {
        close = static_cast<uint32_t>(i);
        return Closing::closed;
      }
      --depth;
      ++i;
      break;
    case u'/':
      // Nothing else advances i in this case, so the helper has to move it even when the '/' opens
      // no comment; otherwise the loop would not end.
      skipCssComment(units, i);
      break;
    case u'\\':
      // Passing the whole escape keeps an escaped parenthesis from changing the depth. As above, i
      // has to move on in the helper.
      skipCssEscape(units, i);
      break;
    default:
      ++i;
      break;
    }
  }
}

// The order matters: the outputs and the read position are set from the walk first, then the
// colour check may still turn the answer to false, and only an accepted call reaches the URL check
// and the Accepted mark.
bool StyleValueTextCheck::run() {
  if (statusOut) *statusOut = 0;
  if (argumentOut) argumentOut->clear();
  // A null name is refused while an empty one is valid and asks for a bare group. The object may
  // be missing only with withoutObject.
  if (!text || !text->source || (!(flags & withoutObject) && !object) || !functionName) return false;
  StyleText &t = *text;
  Scan scan;
  // Cut at the end but not at the beginning, so an index into units is also an index of the source
  // and can be used with t.at and t.locate.
  scan.units = t.source->text().substr(0, t.end);
  scan.name = functionName;
  // An explicit start wins over the cursor. The clamp below keeps a start outside the text from
  // reading beyond its bounds.
  uint32_t origin = start ? *start : ((flags & startAtCursor) != 0 ? t.position : t.begin);
  scan.origin = std::clamp(origin, t.begin, t.end);
  uint32_t p = scan.origin;
  while (isCssSpace(t.at(p))) ++p;
  wasFound = false;
  argument.clear();
  scan.checker = engine ? &styleCheckerOf(*engine) : nullptr;

  // substr throws for a start beyond the size, hence the min. At the very end the rest is empty
  // and no non-empty name matches.
  if (!scan.name.empty() && !cssStartsWithNoCase(scan.units.substr(std::min<size_t>(p, scan.units.size())), scan.name))
    return notFound(scan);
  found = p;
  // Set before the parenthesis is looked for, so wasFound can be true although run returns false:
  // the name is there but the call is not.
  wasFound = true;
  scan.nameStart = p;
  if (!openParenthesis(scan)) return notFound(scan);
  // Taken before white space is skipped, so the argument keeps it: "url( a.png )" gives start 4
  // and close 11, and the argument is " a.png ". checkUrl trims it for itself.
  const uint32_t argumentStart = scan.at;
  while (isCssSpace(t.at(scan.at))) ++scan.at;
  if ((flags & quotedArgumentAllowed) != 0 && (t.at(scan.at) == u'"' || t.at(scan.at) == u'\'') && scan.checker)
    readQuotedArgument(scan);

  // The walk to the matching ')', with a depth counter.
  uint32_t close = 0;
  const Closing closing = walkToClose(scan, close);
  if (closing == Closing::notFound) return notFound(scan);
  // Counts as found, but without an argument: argument stays empty, endOut is 0, and the colour
  // check, the URL check and the Accepted mark are all passed over.
  if (closing == Closing::unclosedFound) {
    if ((flags & moveCursor) != 0) t.position = t.end;
    if (statusOut) *statusOut = scan.status;
    if (endOut) *endOut = 0;
    return true;
  }
  const bool closed = closing == Closing::closed;
  if (!closed) close = t.end;
  argument.setText(*t.source, argumentStart, close);
  if (endOut) *endOut = close;
  if ((flags & moveCursor) != 0) t.position = closed ? close + 1 : t.end;
  if (statusOut) *statusOut = scan.status;
  if (argumentOut) *argumentOut = argument;
  // A colour function: its arguments decide whether the call is a colour.
  if ((flags & colourCheck) != 0 && engine &&
      !checkColourFunctionText(*engine, object, scan.name, argument, p, flags)) {
    // Rewinds only a run that started at the cursor; otherwise the position stays after the group.
    // The status, end and argument already handed out are not taken back.
    if ((flags & moveCursor) != 0) t.position = (flags & startAtCursor) != 0 ? scan.origin : t.position;
    return false;
  }
  if ((flags & urlArgument) != 0 && engine) checkUrl();
  if ((flags & markAccepted) != 0 && object) object->stateFlags |= StyleObject::Accepted;
  return true;
}

// Called by run with an engine present and the argument already set. It trims and unquotes, judges
// the raw units, decodes them, judges the decoded URL and then records the link.
void StyleValueTextCheck::checkUrl() {
  StyleChecker &checker = styleCheckerOf(*engine);
  const StyleSource &source = *text->source;
  // The URL: the argument without white space at its ends and without one pair of enclosing quotation marks.
  uint32_t first = argument.start();
  uint32_t last = first + argument.rawLength();
  while (first < last && isCssSpace(source.at(first))) ++first;
  while (last > first && isCssSpace(source.at(last - 1))) --last;
  bool quoted = false;
  // At least two units are needed, or a single quotation mark would be taken as both the opening
  // and the closing one.
  if (last - first >= 2 && (source.at(first) == u'"' || source.at(first) == u'\'') && source.at(last - 1) == source.at(first)) {
    quoted = true;
    ++first;
    --last;
  }
  StyleToken url(source, first, last);
  if (quoted)
    url.textFlags =
        static_cast<uint8_t>(StyleToken::quotedString | (source.at(first - 1) == u'"' ? StyleToken::doubleQuoted : 0));
  const uint32_t messageFlags = (flags & urlMessagesFlags1) != 0 ? 1 : 3;
  // Must run before unescape: once decoded, an escaped space or parenthesis looks the same as a
  // bare one.
  if (!quoted && !isQuiet()) checker.lexer.checkUnquotedUrlChars(url, argument, messageFlags);
  url.unescape();
  std::u16string_view decoded = url.text();
  while (!decoded.empty() && isCssSpace(decoded.front())) decoded.remove_prefix(1);
  const bool data = cssStartsWithNoCase(decoded, u"data:");
  if (!isQuiet()) {
    if (!quoted) {
      // One unit past the argument takes in the ')', and the cap covers an unclosed group, whose
      // argument already ends with the text. The place then spans the whole call from its name.
      const uint32_t closeEnd = std::min(argument.start() + argument.rawLength() + 1, text->end);
      checker.lexer.checkUnquotedUrl(text->locate(found, closeEnd - found), url, messageFlags);
    }
    if (data) checker.lexer.checkDataUri(url, messageFlags);
  }
  // Leaving here also skips the insecure-content test at the end, not just the link.
  if (!recordLink) return;
  // The link.
  LinkArgs link;
  // The link holds pointers to this string and to dataText below, so both have to live until
  // addLink has returned.
  const StrStore linkText(std::u16string(url.text()));
  link.text = &linkText;
  if ((flags & importUrl) != 0) {
    link.typeText.setString(u"@import url()");
    link.flags |= 0x80;
  } else if ((flags & namespaceUrl) != 0) {
    link.typeText.setString(u"@namespace url()");
  } else if (urlFunction && object) {
    StrStore label;
    object->contextAtRuleName(label, 3); // "@font-face" in @font-face only
    if (!label.isEmpty()) label.appendChar(u' ');
    label.appendUnicodeString(object->name.text());
    label.appendText((object->stateFlags & StyleObject::FunctionArguments) ? u"(url())" : u" url()");
    link.typeText.setString(label.c_str());
  } else {
    link.typeText.setString(u"CSS url()");
  }
  const Location where = argument.location();
  // An argument without a place has no positive line, and its link is recorded without a location.
  if (where.line > 0) {
    link.location = std::make_unique<Location>(where);
    link.parts |= LinkArgs::hasLocation;
  }
  const std::u16string_view urlText = url.text();
  if (urlFunction && object) {
    // The search is case-sensitive and finds ".svg" anywhere, so "font.svg#name" counts and
    // "font.SVG" does not.
    if (object->contextKind == values::atRuleKindFontFace && ascii_names::equalsNoCase(object->name.text(), u"src") &&
        urlText.find(u".svg") != std::u16string_view::npos)
      object->noteSvgFont(*urlFunction);
    if (!urlText.empty() && urlText.front() == u'#') link.parts |= LinkArgs::keepFragment;
  }
  if ((flags & linkFlag200) != 0) link.flags |= 0x200;
  StrStore dataText;
  if (data) {
    link.flags |= LinkArgs::checkDataDocument;
    dataText.setString(std::u16string(url.text()).c_str());
    link.decodedText = &dataText;
  }
  css_run::addLink(*engine, link);
  // Every recorded URL but that of @namespace is tested for insecure content: a url() function at its token, the
  // others at their argument.
  if ((flags & namespaceUrl) == 0) checker.checkInsecureUrl(urlText, urlFunction ? *urlFunction : argument);
}

bool checkStyleValueText(ValEngine *engine, StyleObject *object, StyleText &text, const char16_t *functionName,
                         const uint32_t *start, StyleToken *argumentOut, uint32_t *endOut, uint32_t *statusOut,
                         uint32_t flags) {
  if (functionName && start) {
    const char16_t a = text.at(*start);
    const char16_t b = functionName[0];
    // A cheap early answer: 0x20 folds case, so 'U' (0x55) and 'u' (0x75) agree. A leading space
    // or an empty name is no letter and goes on to run. Leaving here does not touch the status or
    // argument outputs.
    if (isAsciiLetter(a) && isAsciiLetter(b) && (a | 0x20) != (b | 0x20)) return false;
  }
  if (!engine && object) engine = object->engine;
  StyleValueTextCheck check;
  check.object = object;
  check.text = &text;
  check.functionName = functionName;
  check.start = start;
  check.argumentOut = argumentOut;
  check.endOut = endOut;
  check.statusOut = statusOut;
  check.flags = flags | (object && (object->contextFlags & StyleObject::Quiet) != 0 ? StyleValueTextCheck::quiet : 0);
  check.engine = engine;
  // The record ends with this call, so found, wasFound and a urlFunction label are available only
  // to callers that fill a StyleValueTextCheck themselves.
  return check.run();
}

bool checkStyleValueText(ValEngine *engine, StyleObject *object, const StyleToken &token, const char16_t *functionName,
                         const uint32_t *start, StyleToken *argumentOut, uint32_t *endOut, uint32_t *statusOut,
                         uint32_t flags) {
  // In this branch start and endOut are indexes of the source; in the one below they count from 0
  // in the token's own units. In both the text is local, so moveCursor has no lasting effect.
  if (token.source() && !token.hasRawForm()) {
    StyleText text(*token.source(), token.start(), token.start() + token.rawLength());
    return checkStyleValueText(engine, object, text, functionName, start, argumentOut, endOut, statusOut, flags);
  }
  // A decoded token or one without a source: its own units, without places.
  const StyleSource own = StyleSource::unplaced(token.text());
  StyleText text(own);
  // The argument would be cut from the local source, which ends with this call, so argumentOut is
  // not passed on and the caller's token stays as it was.
  return checkStyleValueText(engine, object, text, functionName, start, nullptr, endOut, statusOut, flags);
}

// --- the url() notes ---------------------------------------------------------------------------------------------

void StyleLexer::checkUnquotedUrlChars(const StyleToken &url, const StyleToken &argument, uint32_t messageFlags) {
  const std::u16string_view units = url.text();
  size_t i = 0;
  while (i < units.size()) {
    const char16_t c = units[i];
    if (c == u'\\') {
      skipCssEscape(units, i);
      continue;
    }
    if (c == u' ' || c == u'"' || c == u'\'' || c == u'(' || c == u')') {
      // Index i points at the offending unit only because the URL is still undecoded here. Without
      // places the whole argument is shown instead.
      const Location where = url.source() && url.source()->hasPlaces() ? url.locationAt(static_cast<uint32_t>(i), 1)
                                                                        : argument.location();
      addCssEntry(run, messageFlags, CssMessage::unescapedUrlChar, cssMessageText(CssMessage::unescapedUrlChar),
                  where);
      // One message for a URL is enough, however many units would need an escape.
      return;
    }
    ++i;
  }
}

void StyleLexer::checkUnquotedUrl(const Location &valueWhere, const StyleToken &url, uint32_t messageFlags) {
  const std::u16string_view units = url.text();
  const Location where = url.location();
  const bool extra = extraHints(run);
  // The cases below are exclusive and their order counts: curly quotation marks, data: URIs,
  // fragments, empty URLs, then the general advice to quote.
  if (!units.empty() && units.front() == u'\u2018' && units.back() == u'\u2019') {
    addCssEntry(run, messageFlags, CssMessage::curlyQuotedUrl, cssMessageText(CssMessage::curlyQuotedUrl), where);
    return;
  }
  if (cssStartsWithNoCase(units, u"data:")) {
    // At most three such messages: when the counter returns 4, nothing is added. An entry answered
    // with bit 0x1 gives its count back and so does not use up one of the three.
    if (run.incrementCounter(CssCounter::cssurldataURInotinquoteswarning_msgcount) <= 3) {
      StrStore message = cssMessageText(CssMessage::unquotedDataUri);
      if (extra) message.appendWord(cssSentence(CssSentence::unquotedUrlLegacy));
      values::appendMessageLimitNote(message, 3);
      if ((addCssEntry(run, messageFlags, CssMessage::unquotedDataUri, message, where) & 0x1) != 0)
        run.giveBackCount(CssCounter::cssurldataURInotinquoteswarning_msgcount);
    }
    return;
  }
  if (!units.empty() && units.front() == u'#') return;
  if (units.empty()) {
    StrStore message = cssMessageText(CssMessage::emptyUrl);
    if (extra) {
      message.append(cssSentence(CssSentence::urlExpected));
      message.append(cssSentence(CssSentence::unquotedUrlLegacy));
    }
    // An empty URL has no units to point at, so the place of the whole value is used.
    addCssEntry(run, messageFlags, CssMessage::emptyUrl, message, valueWhere);
    return;
  }
  if (run.incrementCounter(CssCounter::cssurlhasnoquotes_msgcount) <= 3) {
    StrStore message = cssMessageText(CssMessage::unquotedUrl);
    if (extra) message.appendWord(cssSentence(CssSentence::unquotedUrlLegacy));
    values::appendMessageLimitNote(message, 3);
    if ((addCssEntry(run, messageFlags, CssMessage::unquotedUrl, message, where) & 0x1) != 0)
      run.giveBackCount(CssCounter::cssurlhasnoquotes_msgcount);
  }
}

void StyleLexer::checkDataUri(const StyleToken &url, uint32_t messageFlags) {
  const StrStore text(std::u16string(url.text()));
  // A result other than zero means the URI passed, and nothing is reported.
  if (checks::checkStringExRP(run.interpreter(), 0, 75, &text, nullptr) != 0) return;
  StrStore message = cssMessageText(CssMessage::badDataUri);
  // Read after the check, whose details it takes from an interpreter variable. A null pointer must
  // not reach the string_view constructor, so it becomes an empty view.
  const char16_t *details = run.interpreter().variables.getStringValue(u"checkstringex75details");
  const std::u16string_view detail = details ? std::u16string_view(details) : std::u16string_view();
  if (!detail.empty()) {
    appendCssSentence(message, CssSentence::dataUriDetails, {detail});
    if (detail.back() != u'.') message.append(u".");
  }
  const Location where = url.location();
  // The wording itself is the key: this exact sentence selects a message of its own with a limit
  // of five, and any change to it sends the case to the general, unlimited message below.
  if (detail == u"Use \"utf-8\" instead of \"utf8\".") {
    if (run.incrementCounter(CssCounter::css_url_data_utf8_instead_of_utfdash8_msgcount) <= 5) {
      values::appendMessageLimitNote(message, 5);
      if ((addCssEntry(run, messageFlags, CssMessage::dataUriUtf8, message, where) & 0x1) != 0)
        run.giveBackCount(CssCounter::css_url_data_utf8_instead_of_utfdash8_msgcount);
    }
    return;
  }
  addCssEntry(run, messageFlags, CssMessage::badDataUri, message, where);
}
