// reportStyleLexProblem: the messages of the lexical problems that the CSS lexer and the readers of strings, escapes,
// comments and groups hand back (StyleLexProblem, style_lexer.h).
#include <string>

#include "base/str_store.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_ids.h"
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
    std::u16string message = u"Found a quoted string with a start quotation mark (";
    message += text.at(problem.offset - 1); // the start mark
    message += u") but the matching end quotation mark was not found. Is it missing or misplaced?";
    checker.addMessage(3, css_ids::unclosedString, program_messages::storeError, css_ids::categoryParsing,
                       StrStore(message), where);
    return;
  }
  case StyleLexError::badEscape:
    if (firstBadEscapeAt(checker, where))
      checker.addMessage(3, css_ids::badEscape, program_messages::storeError, css_ids::categoryParsing,
                         StrStore(u"Bad escaped character? An escaped character is usually represented by a backslash "
                                  u"character ('\\') followed by 1 to 6 hexadecimal digits followed by an optional "
                                  u"space character."),
                         where);
    return;
  case StyleLexError::unclosedComment:
    css_run::printErrorArgs(checker.engine, css_ids::unclosedCommentNumber, &where,
                            static_cast<const char16_t *>(nullptr), nullptr);
    return;
  case StyleLexError::unclosedGroup: {
    std::u16string message = functionName.empty()
                                 ? u"Cannot find the right parenthesis for this function."
                                 : u"Cannot find the right parenthesis for " + std::u16string(functionName) + u"().";
    message += u" Check for mismatched and missing parentheses and other syntax errors.";
    checker.addMessage(3, checker.messageId(css_ids::missingRightParen), program_messages::storeError,
                       css_ids::categoryParsing, StrStore(message), where);
    return;
  }
  }
}
