// The builtins of the conversions family: values converted between kinds in place, numbers formatted, the run's
// time read from the engine, the configuration's version requirement tested and program text run at run time.
// Numbers are read and written in the C convention, never through the process locale.
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/rules/rules_ids.h"
#include "platform/clock.h"
#include "platform/text.h"

using namespace rules_ids;
using namespace builtin_arguments;

namespace {

using View = std::u16string_view;

// The engine's version limit for configurations (26.02): integers below 27 and floats not above it pass.
constexpr int64_t versionIntegerBound = 27;
constexpr double versionLimit = 26.02;

// The format of toStringF when none is given.
constexpr const char16_t *defaultNumberFormat = u"%.2f";
// The most digits a width or a precision of a number format may have.
constexpr size_t maxFormatDigits = 3;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Passes over at most maxFormatDigits digits at i; false when more follow.
bool skipDigits(View format, size_t &i) {
  size_t n = 0;
  while (i < format.size() && isDigit(format[i])) {
    ++i;
    if (++n > maxFormatDigits) return false;
  }
  return true;
}

// Whether format holds exactly one conversion and that one takes one double: '%', flags of "-+ #0", a width and a
// precision of digits only (no '*'), an optional 'l' and one of e E f F g G a A. "%%" may appear anywhere.
bool isSingleFloatFormat(View format) {
  bool seen = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != u'%') continue;
    ++i;
    if (i < format.size() && format[i] == u'%') continue;
    if (seen) return false;
    seen = true;
    while (i < format.size() && View(u"-+ #0").find(format[i]) != View::npos) ++i;
    if (!skipDigits(format, i)) return false;
    if (i < format.size() && format[i] == u'.') {
      ++i;
      if (!skipDigits(format, i)) return false;
    }
    if (i < format.size() && format[i] == u'l') ++i;
    if (i >= format.size() || View(u"eEfFgGaA").find(format[i]) == View::npos) return false;
  }
  return seen;
}

void toIntegerValue(VarStore &value) { value.convertToInteger(); }
void toFloatValue(VarStore &value) { value.convertToFloat(); }
void toStringValue(VarStore &value) {
  if (!value.isString()) value.convertToString();
}

// Replaces the interpreter's error by code with prefix and the text form of the error it held.
void replaceError(InterpreterW &in, int32_t code, const char16_t *prefix) {
  StrStore inner;
  in.errorInfo.getText(inner);
  StrStore text(prefix);
  text.appendStore(inner);
  in.errorInfo.setError(code, text);
}

} // namespace

void builtins::toInt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<toIntegerValue>(in, result, cursor, u" for toInt()", false, wrapToInt);
}
void builtins::toFloat(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<toFloatValue>(in, result, cursor, u" for toFloat()", false, wrapToFloat);
}
void builtins::toString(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  changeInPlace<toStringValue>(in, result, cursor, u" for toString()", false, wrapToString);
}

void builtins::toStringF(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for toStringF()";
  try {
    if (in.errorInfo.hasError()) return;
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    StrStore format(defaultNumberFormat);
    if (takeOptionalComma(cursor)) {
      in.evaluateString(format, cursor);
      if (in.errorInfo.hasError()) return;
    }
    StrStore &text = result.resetString();
    if (!isSingleFloatFormat(format.view())) {
      // A format from a program never reaches the formatter unless it takes exactly the one double it is given.
      StrStore message(u"toStringF(): the format must hold exactly one conversion of a floating-point number: '");
      message.appendStore(format).appendText(u"'");
      cursor.setErrorAtToken(&in.errorInfo, errNumberFormat, message.c_str());
      return;
    }
    double number = 0.0;
    if (value.isFloat()) {
      number = value.number;
    } else if (value.isInteger()) {
      number = static_cast<double>(value.integer);
    }
    const std::u16string formatted = u16::formatString(format.c_str(), number);
    text.setStringAndStringLength(formatted.data(), static_cast<int64_t>(formatted.size()));
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapToStringF, e);
  }
}

double builtins::getValueFloat(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for getValueFloat()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return -1.0;
    const int64_t number = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return -1.0;
    closeParenthesis(cursor, suffix);
    if (number != 1 || !in.engine) return -1.0;
    const int64_t start = interpreterEngine().runStartTick(in.engine);
    if (start < 0) return -1.0;
    const int64_t now = static_cast<int64_t>(sysclock::tickCountMs());
    return static_cast<double>(now - start) / 1000.0;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetValueFloat, e);
  }
}

bool builtins::checkVersion(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for checkVersion()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return false;
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return false;
    closeParenthesis(cursor, suffix);
    if (value.isInteger()) return value.integer < versionIntegerBound;
    if (value.isFloat()) {
      const double x = value.number;
      if (std::isnan(x)) return false;
      // A float just above the limit by rounding (one unit in the last place) counts as equal to it.
      return x <= versionLimit || x - versionLimit <= versionLimit * 0x1p-52;
    }
    return false;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapCheckVersion, e);
  }
}

void builtins::eval(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for eval()";
  try {
    result.setUndefined();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    VarStore argument;
    in.evaluate(argument, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return;
    const StrStore &text = argument.isString() && argument.text ? *argument.text : argument.toStrStore();

    KZProgramStore program;
    program.borrowErrorInfo(&in.errorInfo);
    StrStoreEx source;
    source.setStringAndStringLength(text.c_str(), static_cast<int64_t>(text.view().size()));
    program.tokenize(&source, 0);
    if (in.errorInfo.hasError()) {
      replaceError(in, errEvalTokenize, u"eval() tokenize/syntax error: ");
    } else {
      // A return in the text ends the run of the text only: it marks this store, not the caller's cursor.
      in.runStatements(result, program, InterpreterW::asValues);
      if (in.errorInfo.hasError()) replaceError(in, errEvalExecute, u"eval() execute error: ");
    }
    program.clear(1);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapEval, e);
  }
}
