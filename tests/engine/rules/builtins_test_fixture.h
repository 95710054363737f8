#pragma once
// The fixture of the builtin tests: a table of programs, each run whole on a fresh interpreter, with the value of the
// variable x afterwards and the error the run left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace builtinstest {

inline std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// A value as the tables write it: u (undefined), s:text, i:number, f:number (six decimals), a:array, other.
inline std::string show(const VarStore &value) {
  StrStore text;
  switch (value.type) {
  case VarStore::typeUndefined: return "u";
  case VarStore::typeString: return "s:" + utf8(value.stringView());
  case VarStore::typeInteger: return "i:" + std::to_string(value.integer);
  case VarStore::typeFloat: return "f:" + std::to_string(value.number);
  case VarStore::typeArray: return "a:" + utf8(appendVarStore(text, value).view());
  default: return "?";
  }
}

// One program: its text, the value of x afterwards as show() writes it ("-" when x must not exist, null when not
// checked), the error code (0: none) and the start of the error text (null or empty: not checked).
struct Case {
  const char16_t *program;
  const char *x;
  int32_t code = 0;
  const char *text = nullptr;
};

class Builtins : public ::testing::Test {
protected:
  InterpreterW interpreter;

  void run(std::u16string_view text, uint32_t mask = programStartTag) {
    interpreter.reset(InterpreterW::resetVariables);
    auto program = programtest::tokenizeText(text);
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    interpreter.runTokenizedProgram(program.get(), mask);
  }

  std::string variable(std::u16string_view name) {
    const ValueClass *v = interpreter.variables.find(name);
    return v ? show(*v) : "-";
  }

  std::string errorText() const {
    return interpreter.errorInfo.text ? utf8(interpreter.errorInfo.text->view()) : std::string();
  }

  void checkAll(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      SCOPED_TRACE(utf8(c.program));
      run(c.program);
      EXPECT_EQ(interpreter.errorInfo.code, c.code) << errorText();
      if (c.code && c.text && *c.text) {
        EXPECT_EQ(errorText().rfind(c.text, 0), 0u) << errorText();
      }
      if (c.x) {
        EXPECT_EQ(variable(u"x"), c.x);
      }
    }
  }
};

} // namespace builtinstest
