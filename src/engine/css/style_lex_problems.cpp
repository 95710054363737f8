// reportStyleLexProblem: the messages of the lexical problems that the CSS lexer and the readers of strings, escapes,
// comments and groups hand back (StyleLexProblem, style_lexer.h).
#include <string>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// A backslash is reported once per line and column of the run: the readers meet one escape again whenever they read
// its text again.
bool firstBadEscapeAt(CssRunContext &checker, const Location &where) {
  VarStore *reported = checker.interpreter().variables.findOrAdd(std::u16string_view(u"badescapedchararray"));
  if (!reported->isSet()) reported->setType(VarStore::typeSetCase);
  const std::u16string key =
      u"l" + u16::fromUtf8(std::to_string(where.line)) + u"c" + u16::fromUtf8(std::to_string(where.column));
  const StrStore keyText(key);
  if (reported->findInSet(keyText)) return false;
  reported->addToSet(keyText);
  return true;
}

} // namespace

void reportStyleLexProblem(CssRunContext &checker, const StyleText &text, const StyleLexProblem &problem,
                           std::u16string_view functionName) {
  const Location where = text.locate(problem.offset, problem.length);
  switch (problem.error) {
  case StyleLexError::none: return;
  case StyleLexError::unclosedString: {
    const char16_t mark = text.at(problem.offset - 1);
    addCssEntry(checker, 3, CssMessage::lexUnclosedString,
                cssMessageText(CssMessage::lexUnclosedString, {std::u16string_view(&mark, 1)}), where);
    return;
  }
  case StyleLexError::badEscape:
    if (firstBadEscapeAt(checker, where))
      addCssEntry(checker, 3, CssMessage::lexBadEscape, cssMessageText(CssMessage::lexBadEscape), where);
    return;
  case StyleLexError::unclosedComment:
    css_run::printErrorArgs(checker.engine, css_ids::unclosedCommentNumber, &where,
                            static_cast<const char16_t *>(nullptr), nullptr);
    return;
  case StyleLexError::unclosedGroup: {
    const CssMessage unclosed = functionName.empty() ? CssMessage::lexUnclosedGroup : CssMessage::lexUnclosedFunction;
    addCssEntry(checker, 3, unclosed, cssMessageText(unclosed, {functionName}), where, true);
    return;
  }
  }
}
