// Variable references and methods on values: the general '$' form with its indexes and member names, assignments,
// compound assignments and increments, and the methods written after a value ($x.trim(), $x.isEmpty(), $f()).
//
// A reference resolves to a pointer into the variables or into an array. Evaluating program code (an index, a right
// side, a method's argument) can free what that pointer designates: $a[0] = $a.reset() frees the array that holds
// $a[0] while its right side runs. So every reference also records its path (the variable's name and each index or
// member already resolved) and is walked again from the variables after such an evaluation; the walk finds the same
// element when nothing was freed, and a live one when something was.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"
#include "engine/rules/var_store_array.h"

using namespace rules_ids;

namespace {

using interpreter_tokens::consumedOnlyLiteral;
using interpreter_tokens::expectToken;
using interpreter_tokens::linkAfter;
using interpreter_tokens::peek;
using interpreter_tokens::takeCallOnValue;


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

// "group skipped": a following '(' is passed over with everything up to its matching ')'.
void skipArgumentGroup(KZProgramStore &cursor) {
  const ProgramToken *next = peek(cursor);
  if (!next || next->type != tokOpenParen) return;
  const uint64_t openIndex = cursor.cursor++;
  const int64_t close = linkAfter(*next, openIndex, cursor.count);
  if (close >= 0) {
    cursor.cursor = static_cast<uint64_t>(close) + 1;
  } else {
    cursor.skipBlock(u')', u'(');
  }
}

// "close taken": a following ')' is taken (the tokenizer removed the '(' of these keywords).
void takeClosingParenthesis(KZProgramStore &cursor) {
  const ProgramToken *next = peek(cursor);
  if (next && next->type == tokCloseParen) ++cursor.cursor;
}

// Takes the next token when it is '('; otherwise sets the misplaced-token error with the suffix.
bool expectLeftParenthesis(KZProgramStore &cursor, const char16_t *suffix) {
  return expectToken(cursor, tokOpenParen, errLeftParenthesis, u"left parenthesis", suffix);
}

bool isEmptyValue(const VarStore &value) {
  switch (value.type) {
  case VarStore::typeUndefined:
    return true;
  case VarStore::typeString:
    return !value.text || value.text->isEmpty();
  case VarStore::typeInteger:
    return value.integer == 0;
  case VarStore::typeFloat:
    return value.number == 0.0;
  case VarStore::typeArray:
    return value.arraySize() == 0;
  default:
    return false;
  }
}

bool isZeroValue(const VarStore &value) {
  switch (value.type) {
  case VarStore::typeInteger:
    return value.integer == 0;
  case VarStore::typeFloat:
    return value.number == 0.0;
  case VarStore::typeString: {
    const std::u16string_view text = value.stringView();
    return !text.empty() && text.find_first_not_of(u'0') == std::u16string_view::npos;
  }
  default:
    return false;
  }
}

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
          value = key ? value->arrayElement(key->index) : nullptr;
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

private:
  InterpreterW &in;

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
      cursor.setMisplacedTokenError(errRightParenthesis, u" for array index", u"end bracket", 0);
      return nullptr;
    }

    if (index.isString()) {
      const std::u16string_view key = index.stringView();
      path.addOwnKey(key);
      if (!variable) return nullptr;
      if (create) return variable->arrayElement(variable->findOrAddKey(key));
      const VarStoreKey *found = variable->isArray() ? variable->array->findName(key) : nullptr;
      return found ? variable->arrayElement(found->index) : nullptr;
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

  int64_t countStringsNoCase(KZProgramStore &cursor, VarStore *&value, const VariablePath *path);
  int64_t hasValue(KZProgramStore &cursor, VarStore *&value, const ProgramToken &method, const VariablePath *path,
                   bool caseSensitive);
  void insert(KZProgramStore &cursor, VarStore *&value, const VariablePath *path);
  void setToVar(KZProgramStore &cursor, VarStore *&value, const VariablePath *path);
};

// --- methods with argument lists -----------------------------------------------------------------------------------

int64_t References::countStringsNoCase(KZProgramStore &cursor, VarStore *&value, const VariablePath *path) {
  try {
    if (in.errorInfo.hasError()) return 0;
    if (!expectLeftParenthesis(cursor, u" for countStringsNoCase()")) return 0;
    const int64_t limit = value->isArray() ? value->arraySize() : 1;
    int64_t count = 0;
    for (;;) {
      VarStore scratch;
      const StrStore *text = readCandidate(cursor, scratch, value, path);
      if (in.errorInfo.hasError()) return count;
      if (text) count += value->countMatchesNoCase(*text);
      if (count >= limit) {
        cursor.skipBlock(u')', u'(');
        return count;
      }
      const ProgramToken *separator = peek(cursor);
      if (separator && separator->type == tokComma) {
        ++cursor.cursor;
        continue;
      }
      if (separator && separator->type == tokCloseParen) {
        ++cursor.cursor;
        return count;
      }
      cursor.setMisplacedTokenError(errRightParenthesis, u" for countStringsNoCase", u"right parenthesis", 0);
      return count;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapCountStringsNoCase, e);
  }
}

int64_t References::hasValue(KZProgramStore &cursor, VarStore *&value, const ProgramToken &method,
                             const VariablePath *path, bool caseSensitive) {
  try {
    const uint32_t attached = ProgramToken::argsAbsorbed | ProgramToken::stringArg;
    if ((method.tokenFlags & attached) == attached && method.subToken) {
      return value->hasValue(&method.subToken->text, caseSensitive) ? 1 : 0;
    }
    for (int64_t number = 1;; ++number) {
      VarStore scratch;
      const StrStore *text = readCandidate(cursor, scratch, value, path);
      if (in.errorInfo.hasError()) return 0;
      if (text && value->hasValue(text, caseSensitive)) {
        cursor.skipBlock(u')', u'(');
        return number;
      }
      const ProgramToken *separator = peek(cursor);
      if (separator && separator->type == tokComma) {
        ++cursor.cursor;
        continue;
      }
      if (separator && separator->type == tokCloseParen) {
        ++cursor.cursor;
        return 0;
      }
      cursor.setMisplacedTokenError(errRightParenthesis, u" for hasValue", u"right parenthesis", 0);
      return 0;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(caseSensitive ? wrapHasValue : wrapHasValueNoCase, e);
  }
}

void References::insert(KZProgramStore &cursor, VarStore *&value, const VariablePath *path) {
  try {
    if (!expectLeftParenthesis(cursor, u" for insert()")) return;
    VarStore member;
    const uint64_t position = cursor.cursor;
    in.evaluate(member, cursor, 1);
    if (!in.errorInfo.hasError()) {
      refresh(value, path, cursor, position);
      value->moveIntoSet(member);
    }
    cursor.expectRightParenthesis(u" for insert");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapInsert, e);
  }
}

void References::setToVar(KZProgramStore &cursor, VarStore *&value, const VariablePath *path) {
  try {
    if (!expectLeftParenthesis(cursor, u" for setToVar()")) return;
    VariablePath sourcePath;
    const VarStore *source = resolve(sourcePath, cursor, true); // the tokenizer dropped the '$' of the variable
    if (!source || in.errorInfo.hasError()) return;
    // Finding value again can only make arrays of values that are none: it frees nothing source may lie in.
    if (path) value = rewalk(*path);
    *value = *source; // alias-safe: source may lie inside value
    cursor.expectRightParenthesis(u" for setToVar");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapSetToVar, e);
  }
}

// --- the method dispatch -------------------------------------------------------------------------------------------

bool References::applyMethods(VarStore &result, KZProgramStore &cursor, VarStore *&value, const ProgramToken *method,
                              const VariablePath *path) {
  // result may be the value itself (a method on the value of an expression): answers are computed before result is
  // written.
  for (;;) {
    VarStore &v = *value;
    switch (method->type) {
    case tokOpenParen:
      in.callFunctionValue(result, cursor, v);
      return true;

    // Methods that answer with a result.
    case kw_arrayLength: {
      const int64_t n = v.isArray() ? v.arraySize() : 0;
      skipArgumentGroup(cursor);
      result.setInteger(n);
      return true;
    }
    case kw_lastIndex: {
      const int64_t n = v.isArray() ? v.arraySize() - 1 : -1;
      skipArgumentGroup(cursor);
      result.setInteger(n);
      return true;
    }
    case kw_stringLength: {
      const int64_t n = v.isString() ? static_cast<int64_t>(v.stringView().size()) : 0;
      skipArgumentGroup(cursor);
      result.setInteger(n);
      return true;
    }
    case kw_isArray:
    case kw_isInt:
    case kw_isString:
    case kw_isNotSet:
    case kw_isEmpty:
    case kw_isEmpty2:
    case kw_isNotEmpty:
    case kw_isZero: {
      bool answer = false;
      switch (method->type) {
      case kw_isArray: answer = v.isArray(); break;
      case kw_isInt: answer = v.isInteger(); break;
      case kw_isString: answer = v.isString(); break;
      case kw_isNotSet: answer = v.type == VarStore::typeUndefined; break;
      case kw_isEmpty: answer = isEmptyValue(v); break;
      case kw_isEmpty2: answer = isEmptyValue(v) || (v.isString() && v.text && v.text->isAllWhitespace()); break;
      case kw_isNotEmpty: answer = !isEmptyValue(v); break;
      default: answer = isZeroValue(v); break;
      }
      skipArgumentGroup(cursor);
      result.setInteger(answer ? 1 : 0);
      return true;
    }
    case kw_isSet: {
      const bool answer = v.type != VarStore::typeUndefined;
      takeClosingParenthesis(cursor);
      result.setInteger(answer ? 1 : 0);
      return true;
    }
    case kw_containsCollapsed:
      // Server-side code patterns belong to an engine; an interpreter without one finds none.
      skipArgumentGroup(cursor);
      result.setInteger(0);
      return true;
    case kw_countStringsNoCase: {
      const int64_t count = countStringsNoCase(cursor, value, path);
      result.setInteger(count);
      return true;
    }
    case kw_hasValue:
    case kw_hasValueNoCase: {
      const int64_t number = hasValue(cursor, value, *method, path, method->type == kw_hasValue);
      result.setInteger(number);
      return true;
    }
    case kw_insert:
      insert(cursor, value, path);
      return false;

    // Methods that change the value in place; the chain goes on after them.
    case kw_collapseSpaces:
      if (v.isString() && v.text) v.text->normalizeSpace();
      skipArgumentGroup(cursor);
      break;
    case kw_ltrim:
      if (v.isString() && v.text) v.text->trimLeft();
      skipArgumentGroup(cursor);
      break;
    case kw_rtrim:
      if (v.isString() && v.text) v.text->trimRightHtmlSpace();
      skipArgumentGroup(cursor);
      break;
    case kw_trim:
      if (v.isString()) {
        if (v.text) v.text->trimHtmlSpace();
      } else if (v.isArray()) {
        v.trimElements(VarStore::trimHtmlSpace);
      }
      skipArgumentGroup(cursor);
      break;
    case kw_reset:
    case kw_unset:
      v.setUndefined();
      skipArgumentGroup(cursor);
      break;
    case kw_resetArray:
      v.setType(VarStore::typeArray);
      skipArgumentGroup(cursor);
      break;
    case kw_resetInt:
      v.setInteger(0);
      skipArgumentGroup(cursor);
      break;
    case kw_resetStringSetCase:
      v.setType(VarStore::typeSetCase);
      skipArgumentGroup(cursor);
      break;
    case kw_resetStringSetNoCase:
      v.setType(VarStore::typeSetNoCase);
      skipArgumentGroup(cursor);
      break;
    case kw_resetString:
      v.resetString();
      skipArgumentGroup(cursor);
      break;
    case kw_toFloat:
      v.convertToFloat();
      takeClosingParenthesis(cursor);
      break;
    case kw_toInt:
      v.convertToInteger();
      takeClosingParenthesis(cursor);
      break;
    case kw_toLower:
      if (v.isString() && v.text && !v.text->isEmpty()) v.text->toLowerCounting();
      takeClosingParenthesis(cursor);
      break;
    case kw_toUpper:
      if (v.isString() && v.text && !v.text->isEmpty()) v.text->toUpperCounting();
      takeClosingParenthesis(cursor);
      break;
    case kw_toString:
      if (!v.isString()) v.convertToString();
      takeClosingParenthesis(cursor);
      break;
    case kw_setToVar:
      setToVar(cursor, value, path);
      break;

    default: {
      // A member of an array that holds a function value is called by its name.
      int64_t index = 0;
      VarStore *member = v.findKey(method->text, index) ? v.arrayElement(index) : nullptr;
      if (member && member->type == VarStore::typeFunction) {
        const ProgramToken *next = peek(cursor);
        if (next && next->type == tokOpenParen) ++cursor.cursor;
        in.callFunctionValue(result, cursor, *member);
        return true;
      }
      StrStore text(u"found unknown function '");
      text.appendStore(method->text).appendText(u"()'");
      cursor.setErrorAtToken(&in.errorInfo, errUnknownMethod, text.c_str());
      skipArgumentGroup(cursor);
      return false;
    }
    }
    if (in.errorInfo.hasError()) return false;
    method = takeCallOnValue(cursor);
    if (!method) return false;
  }
}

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
  case tokPlusAssign: target.add(operand); break;
  default: break;
  }
}

} // namespace

// --- the members ---------------------------------------------------------------------------------------------------

VarStore *InterpreterW::findVariableByName(StrStore &nameOut, KZProgramStore &cursor, bool create) {
  VariablePath path;
  VarStore *variable = References(*this).findVariable(path, cursor, create);
  nameOut.setStringAndStringLength(path.name.data(), static_cast<int64_t>(path.name.size()));
  return variable;
}

VarStore *InterpreterW::resolveVariable(StrStore &nameOut, KZProgramStore &cursor, bool create) {
  VariablePath path;
  VarStore *variable = References(*this).resolve(path, cursor, create);
  nameOut.setStringAndStringLength(path.name.data(), static_cast<int64_t>(path.name.size()));
  return variable;
}

VarStore *InterpreterW::processVariable_ProcessIndex(VarStore *variable, int kind, KZProgramStore &cursor,
                                                     bool create) {
  // Without the path of the reference the part cannot find variable again: it is used as given (the caller keeps it
  // alive while the index runs).
  VariablePath path;
  return References(*this).applyPart(variable, kind, cursor, create, path);
}

bool InterpreterW::callMethodOnValue(VarStore &result, KZProgramStore &cursor, VarStore &value,
                                     const ProgramToken &methodToken) {
  try {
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
      if (answered || errorInfo.hasError()) return;
    }

    // At the end of the program the reference simply ends.
    const ProgramToken *op = peek(cursor);
    if (op) ++cursor.cursor;
    const int32_t type = op ? op->type : 0;
    switch (type) {
    case tokAssign: {
      const uint64_t position = cursor.cursor;
      if (evaluationFlags) {
        result.setUndefined();
        evaluate(result, cursor, 1);
        if (errorInfo.hasError()) return;
        if (!consumedOnlyLiteral(cursor, position)) v = references.rewalk(path);
        *v = result;
      } else {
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
      if (v->type == VarStore::typeUndefined) {
        reportUndefinedVariable(cursor);
        return;
      }
      const uint64_t position = cursor.cursor;
      VarStore right;
      evaluate(right, cursor, 1);
      if (errorInfo.hasError()) return;
      if (!consumedOnlyLiteral(cursor, position)) v = references.rewalk(path);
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
      if (op) --cursor.cursor;
      if (v->type == VarStore::typeUndefined) setUndefinedVariableError(*this, cursor, errUndefinedVariable);
      if (evaluationFlags) result = *v;
      return;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapProcessVariable, e);
  }
}
