// Variable references: the general '$' form with its indexes and member names, assignments, compound assignments and
// increments, and the chain of methods written after a value ($x.trim(), $x.isEmpty(), $f()), whose bodies are the
// table of builtins_methods.cpp. How a reference finds its target again: interpreter_references.h.
#include <exception>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_references.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"

using namespace interpreter_references;

namespace {

using interpreter_tokens::nothingUsesValueAt;
using interpreter_tokens::takeCallOnValue;

// The text of the undefined-variable errors: "undefined variable '$" + the reference's source text + "'".
void setUndefinedVariableError(InterpreterW &in, KZProgramStore &cursor, int32_t code) {
  StrStore source;
  cursor.getVariableSourceText(source);
  StrStore text(u"undefined variable '$");
  text.appendStore(source).appendChar(u'\'');
  cursor.setErrorAtToken(&in.errorInfo, code, text.c_str());
}

// A compound assignment (token 3 to 12) of operand into target.
void combine(VarStore &target, int32_t op, const VarStore &operand, ErrorInfo *error) {
  // Only division, modulo and addition are handed the error holder, so a division by zero is
  // recorded there, while the other operations have nowhere to report from here. A token outside
  // the ten leaves the target as it is.
  switch (op) {
  case tokAndAssign: target.bitAnd(operand); break;
  case tokShiftLeftAssign: target.shiftLeft(operand); break;
  case tokOrAssign: target.bitOr(operand); break;
  case tokShiftRightAssign: target.shiftRight(operand); break;
  case tokXorAssign: target.bitXor(operand); break;
  case tokDivideAssign: target.divideBy(operand, error); break;
  case tokMinusAssign: target.subtract(operand); break;
  case tokModuloAssign: target.moduloBy(operand, error); break;
  case tokMultiplyAssign: target.multiplyBy(operand); break;
  case tokPlusAssign: target.add(operand, error); break;
  default: break;
  }
}

} // namespace

// --- the method chain ----------------------------------------------------------------------------------------------

bool References::applyMethods(VarStore &result, KZProgramStore &cursor, VarStore *&value, const ProgramToken *method,
                              const VariablePath *path) {
  // result may be the value itself (a method on the value of an expression): answers are computed before result is
  // written.
  for (;;) {
    // A '(' straight after the value calls the value itself and ends the chain. It counts as
    // answered even if the call recorded an error, so callers still have to look at errorInfo.
    if (method->type == tokOpenParen) {
      in.callFunctionValue(result, cursor, *value);
      return true;
    }
    MethodCall call{*this, cursor, value, *method, path};
    // A token without a body in the method table gives null here and goes to callMemberFunction(),
    // which answers with the same three outcomes.
    const MethodBody body = findValueMethod(method->type);
    switch (body ? body(call, result) : callMemberFunction(call, result)) {
    case MethodEnd::answered: return true;
    case MethodEnd::stopped: return false;
    case MethodEnd::chained: break;
    }
    // A chained method has written no answer, and the next one works on value. False therefore has
    // two meanings, told apart by errorInfo: the chain failed, or it ended with nothing answered
    // and the caller goes on with value.
    if (in.errorInfo.hasError()) return false;
    method = takeCallOnValue(cursor);
    if (!method) return false;
  }
}

// --- the members ---------------------------------------------------------------------------------------------------

VarStore *InterpreterW::resolveVariable(StrStore &nameOut, KZProgramStore &cursor, bool create) {
  // The path lives only in this call, so its name is copied out. nameOut is filled even when no
  // variable was found and null is returned.
  VariablePath path;
  VarStore *variable = References(*this).resolve(path, cursor, create);
  nameOut.setStringAndStringLength(path.name.data(), static_cast<int64_t>(path.name.size()));
  return variable;
}

bool InterpreterW::callMethodOnValue(VarStore &result, KZProgramStore &cursor, VarStore &value,
                                     const ProgramToken &methodToken) {
  try {
    // The chain may move the pointer it is given, so it gets a local one. The null path says that
    // the value did not come from a variable reference.
    VarStore *target = &value;
    return References(*this).applyMethods(result, cursor, target, &methodToken, nullptr);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapMethodOnValue, e);
  }
}

void InterpreterW::reportUndefinedVariable(KZProgramStore &cursor) {
  setUndefinedVariableError(*this, cursor, errUndefinedVariableCompound);
}

void InterpreterW::processVariable(VarStore &result, KZProgramStore &cursor, uint32_t evaluationFlags) {
  try {
    References references(*this);
    VariablePath path;
    // Resolving with create set lets an assignment make its target. A variable without a value
    // therefore shows below as typeUndefined, and null means that the reference could not be
    // resolved.
    VarStore *v = references.resolve(path, cursor, true);
    if (!v) {
      result.setUndefined();
      return;
    }

    if (const ProgramToken *method = takeCallOnValue(cursor)) {
      bool answered = false;
      try {
        answered = references.applyMethods(result, cursor, v, method, &path);
      } catch (const std::exception &e) {
        rethrowWrapped(wrapMethodOnValue, e);
      }
      // A chain that ended without an answer or an error falls through: the operator after it is
      // then applied to v, which applyMethods() takes by reference.
      if (answered || errorInfo.hasError()) return;
    }

    // At the end of the program the reference simply ends.
    const ProgramToken *op = peek(cursor);
    // The operator is consumed before its kind is known, because the assignments evaluate from the
    // token after it. The default case steps back again.
    if (op) ++cursor.cursor;
    const int32_t type = op ? op->type : 0;
    switch (type) {
    case tokAssign: {
      // Evaluating the right side can run code that changes variables, as when $a[0] = $f() calls
      // a function that adds to $a, and v could then point at a stale place. Unless just a literal
      // was consumed since this position, the target is looked up again from the path.
      const uint64_t position = cursor.cursor;
      if (evaluationFlags) {
        result.setUndefined();
        evaluate(result, cursor, 1);
        if (errorInfo.hasError()) return;
        if (!consumedOnlyLiteral(cursor, position)) v = references.rewalk(path);
        *v = result;
      } else {
        // With no reader for the value, the right side goes into a local that is moved into the
        // target, which spares a copy, and result is left alone.
        VarStore right;
        evaluate(right, cursor, 1);
        if (!consumedOnlyLiteral(cursor, position)) v = references.rewalk(path);
        v->move(right);
      }
      return;
    }
    case tokAndAssign:
    case tokShiftLeftAssign:
    case tokOrAssign:
    case tokShiftRightAssign:
    case tokXorAssign:
    case tokDivideAssign:
    case tokMinusAssign:
    case tokModuloAssign:
    case tokMultiplyAssign:
    case tokPlusAssign: {
      // The test comes before the right side is evaluated, so with an undefined $x, $x += $f()
      // reports the error and $f is not called.
      if (v->type == VarStore::typeUndefined) {
        reportUndefinedVariable(cursor);
        return;
      }
      const uint64_t position = cursor.cursor;
      VarStore right;
      evaluate(right, cursor, 1);
      // An error in the right side leaves the target with its old value.
      if (errorInfo.hasError()) return;
      if (!consumedOnlyLiteral(cursor, position)) v = references.rewalk(path);
      // The cursor's own error holder takes precedence, and the interpreter's is used when the
      // cursor has none.
      combine(*v, type, right, cursor.errorInfo ? cursor.errorInfo : &errorInfo);
      if (evaluationFlags) result = *v;
      return;
    }
    case tokDecrement:
    case tokIncrement: {
      const int64_t now = v->increment(type == tokIncrement ? 1 : -1);
      if (evaluationFlags) result.setInteger(now);
      return;
    }
    default:
      // The token belongs to whatever encloses the reference, so it is given back. At the end of
      // the program nothing was consumed and there is nothing to undo.
      if (op) --cursor.cursor;
      if (v->type == VarStore::typeUndefined) setUndefinedVariableError(*this, cursor, errUndefinedVariable);
      if ((evaluationFlags & integerReadingOnly) && v->type > 100 && nothingUsesValueAt(cursor, cursor.cursor)) {
        result.setInteger(0); // the reading of a container, without copying it
      } else if (evaluationFlags) {
        result = *v;
      }
      return;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapProcessVariable, e);
  }
}
