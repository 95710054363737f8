#pragma once
// Variable references of the interpreter: the path that finds a reference's target again, and the operations that
// resolve references and apply methods to values (not a published header; interpreter_variables.cpp and the value
// methods of builtins_methods.cpp use it).
//
// A reference resolves to a pointer into the variables or into an array. Evaluating program code (an index, a right
// side, a method's argument) can free what that pointer designates: $a[0] = $a.reset() frees the array that holds
// $a[0] while its right side runs. So every reference also records its path (the variable's name and each index or
// member already resolved) and is walked again from the variables after such an evaluation; the walk finds the same
// element when nothing was freed, and a live one when something was.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "engine/program/program_ids.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"
#include "engine/rules/var_store_array.h"

namespace interpreter_references {

using interpreter_tokens::consumedOnlyLiteral;
using interpreter_tokens::peek;
using namespace rules_ids;

// The path of a variable reference: how to find its target again from the variables.
struct VariablePath {
  // One index or member part that has been resolved.
  struct Step {
    int64_t index = 0;          // the element index of an integer index
    bool named = false;         // a member name or a string index
    std::u16string_view tokenKey; // a member name: the token's text (tokens do not change while they run)
    std::u16string ownKey;      // a string index: its own copy
    std::u16string_view key() const { return tokenKey.empty() ? std::u16string_view(ownKey) : tokenKey; }
  };

  std::u16string_view name;    // the variable's name: a token's text, or computedName
  std::u16string computedName; // the name of the $( ... ) form
  const ProgramToken *nameToken = nullptr; // the token of a plain name: its memo finds the variable again
  std::vector<Step> steps;
  bool rooted = false;         // name holds the variable's name: the path can be walked

  void addIndex(int64_t index) { steps.push_back(Step{index, false, {}, {}}); }
  void addTokenKey(std::u16string_view key) { steps.push_back(Step{0, true, key, {}}); }
  void addOwnKey(std::u16string_view key) { steps.push_back(Step{0, true, {}, std::u16string(key)}); }
};

// The operations of the variable references, with the path that lets them find their target again.
class References {
public:
  explicit References(InterpreterW &interpreter) : in(interpreter) {}

  // The target of the path, walked from the variables (creating what is missing with create); null when a part is
  // missing without create.
  VarStore *walk(const VariablePath &path, bool create) const {
    VarStore *value = variableOf(path, create);
    for (const VariablePath::Step &step : path.steps) {
      if (!value) return nullptr;
      if (step.named) {
        if (create) {
          value = value->arrayElement(value->findOrAddKey(step.key()));
        } else {
          const VarStoreKey *key = value->isArray() ? value->array->findName(step.key()) : nullptr;
          value = key ? value->arrayElement(key->index()) : nullptr;
        }
      } else {
        value = create ? value->elementAtCreate(step.index) : value->arrayElement(step.index);
      }
    }
    return value;
  }

  // The target of a reference that exists (it was resolved with create), found again; never null.
  VarStore *rewalk(const VariablePath &path) const {
    VarStore *value = walk(path, true);
    if (!value) throw Exception(u"a resolved variable reference cannot be found again");
    return value;
  }

  // The name part of a reference (findVariableByName) into path.name; the variable or null.
  VarStore *findVariable(VariablePath &path, KZProgramStore &cursor, bool create) {
    const ProgramToken *token = cursor.nextToken();
    if (!token || in.errorInfo.hasError()) return nullptr;
    if (token->type == tokOpenParen) {
      StrStore computed;
      in.evaluateString(computed, cursor);
      if (in.errorInfo.hasError()) return nullptr;
      if (computed.isEmpty()) {
        cursor.setMisplacedTokenError(errEmptyVariableName, u"empty or missing variable name found", u"",
                                      KZProgramStore::suffixIsFormat);
        return nullptr;
      }
      if (!cursor.expectRightParenthesis(u" for variable")) return nullptr;
      path.computedName.assign(computed.view());
      path.name = path.computedName;
    } else {
      path.name = token->text.view();
      path.nameToken = token;
    }
    path.rooted = true;
    return variableOf(path, create);
  }

  // The variable of the path's name: through the name token's memo when there is one.
  VarStore *variableOf(const VariablePath &path, bool create) const {
    if (path.nameToken) return in.variables.findCached(path.name, path.nameToken->resolvedSlot, create);
    return create ? in.variables.findOrAdd(path.name) : in.variables.find(path.name);
  }

  // The whole reference (resolveVariable): the name, then every '[ ... ]' and '.name' part.
  VarStore *resolve(VariablePath &path, KZProgramStore &cursor, bool create) {
    VarStore *value = findVariable(path, cursor, create);
    while (!in.errorInfo.hasError()) {
      const ProgramToken *next = peek(cursor);
      if (!next || (next->type != tokOpenBracket && next->type != tokDot)) break;
      ++cursor.cursor;
      value = applyPart(value, next->type, cursor, create, path);
    }
    return in.errorInfo.hasError() ? nullptr : value;
  }

  // One index or member part (processVariable_ProcessIndex) applied to variable; the element or null.
  VarStore *applyPart(VarStore *variable, int kind, KZProgramStore &cursor, bool create, VariablePath &path) {
    try {
      return kind == tokDot ? applyMember(variable, cursor, create, path) : applyIndex(variable, cursor, create, path);
    } catch (const std::exception &e) {
      rethrowWrapped(wrapIndexPart, e);
    }
  }

  // Applies the method whose token was just read to *value and continues its chain (callMethodOnValue). With a path,
  // *value is found again after every argument that ran program code.
  bool applyMethods(VarStore &result, KZProgramStore &cursor, VarStore *&value, const ProgramToken *method,
                    const VariablePath *path);

  InterpreterW &in;

private:

  VarStore *applyMember(VarStore *variable, KZProgramStore &cursor, bool create, VariablePath &path) {
    const ProgramToken *member = cursor.nextToken();
    if (!member || in.errorInfo.hasError()) return nullptr;
    path.addTokenKey(member->text.view());
    VarStore *element = nullptr;
    if (!create) {
      int64_t index = 0;
      if (variable && variable->findKey(member->text, index)) element = variable->arrayElement(index);
      return element;
    }
    if (variable) element = variable->arrayElement(variable->findOrAddKey(member->text));
    if (!element) {
      StrStore text(u"bad array index .");
      text.appendStore(member->text);
      cursor.setErrorAtToken(&in.errorInfo, errBadMember, text.c_str());
    }
    return element;
  }

  VarStore *applyIndex(VarStore *variable, KZProgramStore &cursor, bool create, VariablePath &path) {
    VarStore index;
    const uint64_t indexAt = cursor.cursor;
    in.evaluate(index, cursor, 1);
    if (in.errorInfo.hasError()) return nullptr;
    if (path.rooted && !consumedOnlyLiteral(cursor, indexAt)) variable = walk(path, create);

    if (index.type == VarStore::typeUndefined) {
      // An empty index names a new element at the end.
      int64_t end = 0;
      if (variable) {
        if (!variable->isArray()) variable->setType(VarStore::typeArray);
        end = variable->arraySize();
      }
      index.setInteger(end);
    }
    if (!index.isString() && !index.isInteger()) {
      cursor.setErrorAtToken(&in.errorInfo, errBadIndexType, u"bad array index; must be an integer or a string");
      return variable;
    }
    const ProgramToken *close = cursor.nextToken();
    if (!close || close->opChar != u']') {
      if (close) --cursor.cursor;
      cursor.setMisplacedTokenError(program_ids::errRightParenthesis, u" for array index", u"end bracket", 0);
      return nullptr;
    }

    if (index.isString()) {
      const std::u16string_view key = index.stringView();
      path.addOwnKey(key);
      if (!variable) return nullptr;
      if (create) return variable->arrayElement(variable->findOrAddKey(key));
      const VarStoreKey *found = variable->isArray() ? variable->array->findName(key) : nullptr;
      return found ? variable->arrayElement(found->index()) : nullptr;
    }

    const int64_t position = index.integer;
    path.addIndex(position);
    if (!variable) return nullptr;
    if (!create) return position >= 0 && position < variable->arraySize() ? variable->arrayElement(position) : nullptr;
    VarStore *element = variable->elementAtCreate(position);
    if (!element) {
      StrStore text(u"bad array index ");
      index.appendDisplayText(text).appendText(u"; must be an integer (>=0) or a string");
      cursor.setErrorAtToken(&in.errorInfo, errNegativeIndex, text.c_str());
    }
    return element;
  }

public:
  // Finds *value again after an argument evaluated from position (only when it ran program code).
  void refresh(VarStore *&value, const VariablePath *path, const KZProgramStore &cursor, uint64_t position) const {
    if (path && !consumedOnlyLiteral(cursor, position)) value = rewalk(*path);
  }

  // One argument of a candidate list: a quoted string that ends its argument is used as it stands; anything else is
  // evaluated into scratch and used when it is a string. Returns the text or null (not a string, or an error).
  const StrStore *readCandidate(KZProgramStore &cursor, VarStore &scratch, VarStore *&value, const VariablePath *path) {
    const ProgramToken *next = peek(cursor);
    if (next && next->type == tokString && (next->tokenFlags & ProgramToken::stringBeforeEnd)) {
      ++cursor.cursor;
      return &next->text;
    }
    const uint64_t position = cursor.cursor;
    in.evaluate(scratch, cursor, 1);
    if (in.errorInfo.hasError()) return nullptr;
    refresh(value, path, cursor, position);
    return scratch.isString() && scratch.text ? scratch.text : nullptr;
  }

};


// --- methods on values (builtins_methods.cpp) -------------------------------------------------------------------------

// What a method's body works on: the value (found again through path after an argument ran program code, when path
// is given), the method's token and the cursor after it.
struct MethodCall {
  References &references;
  KZProgramStore &cursor;
  VarStore *&value;
  const ProgramToken &method;
  const VariablePath *path;
};

// How a method ends the chain of methods written after a value.
enum class MethodEnd : uint8_t {
  answered, // it produced result: the chain ends with its answer
  stopped,  // the chain ends without a result
  chained,  // it changed the value in place: another method may follow
};

using MethodBody = MethodEnd (*)(MethodCall &call, VarStore &result);

// The body of a method by its keyword's token number, or null for a name that is no method.
MethodBody findValueMethod(int32_t token);
// A member of an array value that holds a function value, called by its name; otherwise the unknown-method error.
MethodEnd callMemberFunction(MethodCall &call, VarStore &result);

} // namespace interpreter_references
