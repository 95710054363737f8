// Comments and ignore regions of style text: StyleLexer::scanComment reads one comment, reports nested and "//"
// comments and hands an unclosed one back; StyleLexer::skipComments steps over a comment or over the regions that
// authors exclude from checking between "/*qnbignore*/" or "/*brdignore*/" and "/*/qnbignore*/" or
// "/*/brdignore*/" (either end marker closes either start marker).
#include <algorithm>
#include <string>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/markup_text_kinds.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/markup/style_calls.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"

namespace {

constexpr CssCounter nestedCommentCounter = CssCounter::MSGSTORESTYLENESTEDCOMMENT_msgcount;

} // namespace

// Returns true only when a comment was read, with the position after it. On false, comment is left
// untouched and the position moves only for "//" or when flags has 0x2 or 0x10.
bool StyleLexer::scanComment(StyleToken *comment, StyleText &text, StyleLexProblem *problem, uint32_t flags) {
  if (problem) problem->error = StyleLexError::none;
  if (!text.source) return false;
  const std::u16string_view units = text.source->text().substr(0, text.end);
  uint32_t p = text.position;
  while (isCssSpace(text.at(p))) ++p;
  const bool quiet = (flags & 0x4) != 0;
  if (text.at(p) == u'/' && text.at(p + 1) == u'*') {
    uint32_t i = p + 2;
    uint32_t close = text.end;
    while (i < text.end) {
      const char16_t c = units[i];
      if (c == u'*' && unitAt(units, i + 1) == u'/') {
        close = i;
        break;
      }
      if (c == u'/' && unitAt(units, i + 1) == u'*' && !quiet) {
        // Quiet scans never reach the counter. An entry whose result has bit 0x1 gives its count
        // back, so it does not use up one of the three messages.
        if (run.incrementCounter(nestedCommentCounter) <= 3) {
          StrStore message = cssMessageText(CssMessage::nestedCommentStart);
          if (extraHints(run))
            message.appendWord(cssSentence(CssSentence::commentClosesAtFirstEnd));
          values::appendMessageLimitNote(message, 3);
          if ((addCssEntry(run, 3, CssMessage::nestedCommentStart, message, text.locate(i, 2)) & 0x1) != 0)
            run.giveBackCount(nestedCommentCounter);
        }
      }
      ++i;
    }
    uint32_t after = close >= text.end ? text.end : close + 2;
    if (close >= text.end && problem) *problem = {StyleLexError::unclosedComment, p, 2};
    // The token keeps both delimiters and no trailing white space; skipComments compares this
    // whole text with the ignore markers.
    if (comment) comment->setText(*text.source, p, after);
    if ((flags & 0x2) != 0)
      while (isCssSpace(text.at(after))) ++after;
    text.position = after;
    return true;
  }
  if (text.at(p) == u'/' && text.at(p + 1) == u'/') {
    const bool afterColon = p > text.begin && text.at(p - 1) == u':';
    // 0x4 silences this message unless 0x8 is set as well.
    if ((flags & 0xC) != 0x4 && !afterColon) {
      addCssEntry(run, 0x2000003, CssMessage::doubleSlashComment, cssMessageText(CssMessage::doubleSlashComment),
                  text.locate(p, 2), true);
    }
    text.position = p;
    p += 2;
  }
  if ((flags & (0x2 | 0x10)) != 0) text.position = p;
  return false;
}

bool StyleLexer::skipComments(StyleText &text, uint32_t flags) { return skipComments(nullptr, text, nullptr, flags); }

bool StyleLexer::skipComments(StyleToken *comment, StyleText &text, StyleLexProblem *problem, uint32_t flags) {
  // Most calls stand at a unit that starts neither white space nor a comment: scanComment would find nothing and
  // move nothing.
  if (text.source) {
    const char16_t first = text.at(text.position);
    // This shortcut must leave the same result as a scanComment call that finds nothing, including
    // the cleared error.
    if (first != u'/' && !isCssSpace(first)) {
      if (problem) problem->error = StyleLexError::none;
      return false;
    }
  }
  StyleToken own;
  StyleToken &read = comment ? *comment : own;
  StyleLexProblem ownProblem;
  StyleLexProblem &unclosed = problem ? *problem : ownProblem;
  bool skippedRegion = false;
  for (;;) {
    // After a region the loop scans again, so adjoining regions and one ordinary comment behind
    // them go in the same call.
    if (!scanComment(&read, text, &unclosed, flags)) return skippedRegion;
    if (unclosed && (flags & 0x4) == 0) reportStyleLexProblem(run, text, unclosed);
    const std::u16string_view body = read.rawText();
    if (body != u"/*qnbignore*/" && body != u"/*brdignore*/") {
      if (run.settingsFlag(settings::validatorFlags2, settings::spellCheckCssComments)) {
        std::u16string_view inner = body.substr(2);
        // An unclosed comment lacks the end mark and is passed on whole, opener included.
        if (inner.size() >= 2 && inner.substr(inner.size() - 2) == u"*/") inner.remove_suffix(2);
        else inner = body;
        markup::style_calls::spellCheckText(run.engine, inner, SpellText::cssComment);
      }
      return true;
    }
    const std::u16string_view rest = text.rest();
    const size_t qnb = rest.find(u"/*/qnbignore*/");
    const size_t brd = rest.find(u"/*/brdignore*/");
    // npos is the largest size_t, so a marker that was found wins over a missing one.
    const size_t nearest = std::min(qnb, brd);
    // Without an end marker only the start marker is skipped, and the text behind it is still
    // read.
    if (nearest == std::u16string_view::npos) return true;
    // Both end markers are 14 units long; a new one of another length would break this sum.
    uint32_t after = text.position + static_cast<uint32_t>(nearest) + 14;
    if ((flags & 0x2) != 0)
      while (isCssSpace(text.at(after))) ++after;
    if (after <= text.end) text.position = after;
    skippedRegion = true;
  }
}
