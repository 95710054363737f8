// The builtins of the variables family: arrays built, searched and appended to, texts cut into arrays, variables
// tested, emptied and removed, and values read from and written as JSON text.
#include <cstdint>
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/property_lists.h"
#include "engine/rules/rules_ids.h"

using namespace rules_ids;
using namespace builtin_arguments;

namespace {

using View = std::u16string_view;

// Takes the '$' of a variable reference; false, taking nothing, when the next token is none.
bool takeVariableMarker(KZProgramStore &cursor) {
  // peek leaves the cursor where it is and can give null, so the null test has to come before the
  // type is read. The cursor moves only once the token is known to be one of the two variable
  // forms, which lets a caller report an error at the offending token.
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (!next || (next->type != tokVariable && next->type != tokVariableRead)) return false;
  ++cursor.cursor;
  return true;
}

// The variable reference argument of a builtin, resolved without creating anything: the variable, element or member,
// or null when it does not exist. A next token that is not a '$' records code with text at that token.
VarStore *readReference(InterpreterW &in, KZProgramStore &cursor, int32_t code, const char16_t *text, bool &failed) {
  // A null return has two meanings, and failed tells them apart: false with null is a variable
  // that does not exist, which callers accept, while true means an error is recorded and the
  // caller must stop.
  failed = false;
  if (!takeVariableMarker(cursor)) {
    cursor.setErrorAtToken(&in.errorInfo, code, text);
    failed = true;
    return nullptr;
  }
  StrStore name;
  // The last argument, false, keeps the lookup from creating the variable, so testing or emptying
  // an unknown name leaves no new entry behind.
  VarStore *value = in.resolveVariable(name, cursor, false);
  failed = in.errorInfo.hasError();
  return value;
}

// Whether the next argument is a literal that ends its argument (no program code runs while it is read).
bool literalArgumentFollows(const KZProgramStore &cursor) {
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (!next || (next->type != tokString && next->type != tokInteger && next->type != tokFloat)) return false;
  // The token after the literal decides. In f("a", 1) the text is followed by a comma and counts
  // as a literal; when an operator follows the text, it only begins a longer expression that may
  // call program functions, so the answer is false.
  const ProgramToken *after = interpreter_tokens::tokenAt(cursor, cursor.cursor + 1);
  return after && (after->type == tokComma || after->type == tokCloseParen);
}

// Whether a value counts as having none for addValue's flag 1: undefined, the empty text, 0, 0.0, an array without
// elements. Every other kind has a value.
bool isEmptyValue(const VarStore &value) {
  switch (value.type) {
  case VarStore::typeUndefined: return true;
  // Only a text of length zero is empty here. The text "0" has a value, although the integer 0 in
  // the next case has none.
  case VarStore::typeString: return value.stringView().empty();
  case VarStore::typeInteger: return value.integer == 0;
  case VarStore::typeFloat: return value.number == 0.0;
  case VarStore::typeArray: return value.arraySize() == 0;
  default: return false;
  }
}

// The routine of hasNoValue: 1 when every named variable is empty. The first name that is not empty ends the list.
bool allNamesEmpty(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword) {
  constexpr const char16_t *suffix = u" for hasNoValue()";
  constexpr uint32_t absorbed = ProgramToken::argsAbsorbed | ProgramToken::stringArg;
  if (in.errorInfo.hasError()) return false;
  // Both flag bits must be set, and the token must carry a subToken, for the single name to be
  // taken from the keyword itself. In that form the cursor is not touched at all.
  if ((keyword.tokenFlags & absorbed) == absorbed && keyword.subToken) {
    return in.variables.isEmptyValue(keyword.subToken->text);
  }
  StrStore name;
  in.evaluateString(name, cursor);
  if (in.errorInfo.hasError()) return false;
  // The first name is tested before the list is walked. Once it proves not empty the answer is
  // settled, so the remaining names are skipped without being evaluated, and any calls inside them
  // do not run.
  if (!in.variables.isEmptyValue(name)) {
    cursor.skipBlock(u')', u'(');
    return false;
  }
  // The test is turned round: a candidate passes when it is not empty, so the search stops at the
  // first counterexample. A result of 0 means no name passed, which makes the whole list empty.
  // All names share one buffer, refilled for each candidate.
  const int64_t found = firstPassingCandidate(
      in, cursor, suffix,
      [&]() -> const StrStore & {
        in.evaluateString(name, cursor);
        return name;
      },
      [&](const StrStore &candidate) { return !in.variables.isEmptyValue(candidate); });
  return found == 0 && !in.errorInfo.hasError();
}

// isSet and isSetAny: every argument a reference, all of them resolved; the count of those set.
bool referencesSet(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, int32_t code,
                   const char16_t *text, bool any) {
  if (in.errorInfo.hasError()) return false;
  int64_t count = 0;
  int64_t setCount = 0;
  // No opening parenthesis is read here, unlike in unset(), so the cursor must already stand on
  // the first '$'. The loop does not stop early when the answer is known, because each reference
  // has to be consumed before the closing parenthesis can be checked.
  do {
    bool failed = false;
    const VarStore *value = readReference(in, cursor, code, text, failed);
    if (failed) return false;
    ++count;
    // A variable that exists but holds undefined, as unset() leaves it, counts the same as one
    // that does not exist.
    if (value && value->type != VarStore::typeUndefined) ++setCount;
  } while (takeOptionalComma(cursor));
  if (!closeParenthesis(cursor, suffix)) return false;
  // With $a set and $b missing, count is 2 and setCount is 1: isSet() gives false and isSetAny()
  // gives true.
  return any ? setCount > 0 : setCount == count;
}

} // namespace

void builtins::array(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for array()";
  try {
    // The type is set before anything can fail, so the caller gets an array even when an error
    // ends the call early, possibly with the items read so far.
    result.setType(VarStore::typeArray);
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    // The empty list is recognised only here, before the first item. Inside the loop an expression
    // is always evaluated first.
    if (next && next->type == tokCloseParen) {
      ++cursor.cursor;
      return;
    }
    for (;;) {
      VarStore item;
      // Whether this expression is a key or a plain item is not known until the token behind it
      // has been looked at.
      in.evaluate(item, cursor, InterpreterW::valueUsed);
      if (in.errorInfo.hasError()) return;
      next = interpreter_tokens::peek(cursor);
      if (next && next->type == tokArrow) {
        ++cursor.cursor;
        VarStore *element = nullptr;
        if (item.isString()) {
          // The slot is made before the value is evaluated, so a key takes its place in the order
          // in which it is written. A text key that is already there is found again, and its later
          // value replaces the earlier one.
          element = &result.arrayElementAt(result.findOrAddKey(item.stringView()));
        } else if (item.isInteger()) {
          element = result.elementAtCreate(item.integer);
        } else {
          cursor.setErrorAtToken(&in.errorInfo, errArrayBadKey, u"bad index; must be an integer or string");
          return;
        }
        if (!element) {
          StrStore message(u"could not create variable at index ");
          message.appendStore(item.toStrStore());
          cursor.setErrorAtToken(&in.errorInfo, errArrayElement, message.c_str());
          return;
        }
        VarStore value;
        in.evaluate(value, cursor, InterpreterW::valueUsed);
        if (in.errorInfo.hasError()) return;
        // The key may have named an element of the value just read; it is found again after the evaluation.
        VarStore *target = item.isString() ? &result.arrayElementAt(result.findOrAddKey(item.stringView()))
                                           : result.elementAtCreate(item.integer);
        target->move(value);
      } else {
        // An item without a key goes to the index equal to the current size. In array("a" => 1,
        // "b") the key fills the first place, so "b" lands at index 1.
        result.arrayElementAt(result.arraySize()).move(item);
      }
      if (!takeOptionalComma(cursor)) break;
    }
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapArray, e);
  }
}

void builtins::array_search(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for array_search()";
  try {
    // The answer for "not found" is set first, so each early return below, and a variable that
    // does not exist, gives -1.
    result.setInteger(-1);
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    bool failed = false;
    const VarStore *value =
        readReference(in, cursor, errArraySearchReference, u"variable array reference required for array_search()",
                      failed);
    if (failed || !comma(cursor, suffix)) return;
    // Arguments that run program code may change or remove the variable: it is searched as it was when named.
    VarStore copy;
    // The copy can be costly for a large array, so it is made only when the next argument might
    // run program code. A missing variable needs none, but its remaining arguments are still
    // evaluated.
    if (value && !literalArgumentFollows(cursor)) {
      copy = *value;
      value = &copy;
    }
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return;
    bool matchCase = false;
    if (takeOptionalComma(cursor)) {
      // The flag argument may run code even when the search text did not. In array_search($a, "x",
      // f()) the first test makes no copy and this one does. A copy made earlier is kept, since
      // copying it again would gain nothing.
      if (value && value != &copy && !literalArgumentFollows(cursor)) {
        copy = *value;
        value = &copy;
      }
      // Only the lowest bit counts: 1 and 3 both match case, 2 does not.
      matchCase = (in.evaluateInt(cursor) & 1) != 0;
      if (in.errorInfo.hasError()) return;
    }
    if (value) result.setInteger(value->arrayIndexOf(text, 0, matchCase));
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapArraySearchBuiltin, e);
  }
}

int64_t builtins::addValue(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for addValue()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return -1;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return -1;
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return -1;
    int64_t flags = 0;
    if (takeOptionalComma(cursor)) {
      flags = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return -1;
    }
    closeParenthesis(cursor, suffix);
    // The flags are tested before the variable is looked up, so a value that is left out neither
    // creates the variable nor changes its type.
    if ((flags & 1) && isEmptyValue(value)) return -1;
    // Flag 2: a text holding a placeholder of the server-side code collapsed in the document is left out.
    if ((flags & 2) && value.isString() && value.text && documentServices().holdsServerSideText(in, *value.text))
      return -1;
    // The lookup waits until the arguments have been evaluated, because program code run by them
    // could add or remove variables and leave an earlier pointer stale.
    VarStore *variable = in.variables.findOrAdd(name);
    if (!variable->isArray()) {
      variable->setType(VarStore::typeArray);
    }
    // The size before appending is the index of the new element: with three elements present, the
    // value goes to index 3 and 3 is returned.
    const int64_t index = variable->arraySize();
    variable->arrayElementAt(index).move(value);
    return index;
  } catch (const std::exception &e) {
    // No return follows in this handler, so the function relies on rethrowWrapped always throwing.
    rethrowWrapped(wrapAddValue, e);
  }
}

int64_t builtins::isValueInArray(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for isValueInArray()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return -1;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return -1;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return -1;
    bool matchCase = false;
    if (takeOptionalComma(cursor)) {
      matchCase = (in.evaluateInt(cursor) & 1) != 0;
      if (in.errorInfo.hasError()) return -1;
    }
    // The variable is found by name after the arguments have run, so the search sees changes they
    // made. array_search() does the opposite and works on the value as it was when named.
    const ValueClass *variable = in.variables.find(&name);
    const int64_t index = variable ? variable->arraySearch(text.c_str(), 0, matchCase) : -1;
    closeParenthesis(cursor, suffix);
    return in.errorInfo.hasError() ? -1 : index;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapIsValueInArray, e);
  }
}

void builtins::dissect(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for dissect()";
  try {
    result.setUndefined();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const int64_t kind = in.evaluateInt(cursor);
    // From here on an error leaves an empty array as the result; before this point it is
    // undefined.
    result.setType(VarStore::typeArray);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError()) return;
    char16_t separator = 0;
    // Only kind 7 takes a separator, so the third argument changes meaning: it is the separator
    // for kind 7 and the flags for the other kinds. Only the first UTF-16 unit of the text is
    // used, and 0 stands for no separator.
    if (kind == 7 && takeOptionalComma(cursor)) {
      VarStore value;
      in.evaluate(value, cursor, InterpreterW::valueUsed);
      if (in.errorInfo.hasError()) return;
      if (value.isString() && !value.stringView().empty()) separator = value.stringView().front();
    }
    if (takeOptionalComma(cursor)) {
      in.evaluateInt(cursor); // flags: they do not change the outcome
      if (in.errorInfo.hasError()) return;
    }
    if (!closeParenthesis(cursor, suffix)) return;
    // A kind outside 1 to 7 is passed on as 0, which also keeps a large 64-bit number from being
    // cut down to a valid kind by the cast.
    checkDuplicateProperties(result, kind >= 1 && kind <= 7 ? static_cast<int32_t>(kind) : 0, separator, text.view(), nullptr, 0);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapDissect, e);
  }
}

bool builtins::isSet(InterpreterW &in, KZProgramStore &cursor) {
  try {
    return referencesSet(in, cursor, u" for isSet()", errIsSetOrUnsetReference,
                         u"variable reference required for isSet()", false);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapIsSet, e);
  }
}

bool builtins::isSetAny(InterpreterW &in, KZProgramStore &cursor) {
  try {
    return referencesSet(in, cursor, u" for isSetAny()", errIsSetAnyReference,
                         u"variable reference required for isSetAny()", true);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapIsSetAny, e);
  }
}

bool builtins::isDefined(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for isDefined()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return false;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return false;
    int list = 0;
    int64_t position = 0;
    // The question is only whether the name is found. The call needs list and position as outputs,
    // and both are dropped.
    return in.variables.findPosition(name.c_str(), list, position);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapIsDefined, e);
  }
}

bool builtins::hasNoValue(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword) {
  try {
    return allNamesEmpty(in, cursor, keyword);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapHasNoValue, e);
  }
}

void builtins::unset(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for unset()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    do {
      bool failed = false;
      VarStore *value =
          readReference(in, cursor, errIsSetOrUnsetReference, u"variable reference required for unset()", failed);
      if (failed) return;
      // The value is emptied in place and its entry is not removed, so an array element stays in
      // its array as undefined. References are handled one by one: when a later one fails, those
      // before it are already emptied.
      if (value && value->type != VarStore::typeUndefined) value->setUndefined();
    } while (takeOptionalComma(cursor));
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapUnset, e);
  }
}

void builtins::unDefine(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for unDefine()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    StrStore name;
    do {
      in.evaluateString(name, cursor);
      if (in.errorInfo.hasError()) return;
      // This takes names as texts, not '$' references, and removes the entry itself. Each name is
      // removed before the next is evaluated, so later arguments already see it gone.
      in.variables.remove(name.c_str());
    } while (takeOptionalComma(cursor));
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapUnDefine, e);
  }
}

int64_t builtins::setInt(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for setInt()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return 0;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return 0;
    const int64_t value = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return 0;
    // The variable is created or changed only after the value has been evaluated without error. A
    // failed call returns 0, the same as storing 0, so callers must look at errorInfo to tell them
    // apart.
    in.variables.findOrAdd(name)->setInteger(value);
    closeParenthesis(cursor, suffix);
    return value;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapSetInt, e);
  }
}

void builtins::json_decode(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for json_decode()";
  try {
    if (in.errorInfo.hasError()) return;
    if (!openParenthesis(cursor, suffix)) {
      result.setUndefined();
      return;
    }
    VarStore argument;
    in.evaluate(argument, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    // A text argument is parsed as it stands; any other kind is first turned into its text form.
    const StrStore &text = argument.isString() && argument.text ? *argument.text : argument.toStrStore();
    result.setUndefined();
    result.parseJson(text.c_str());
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapJsonDecode, e);
  }
}

void builtins::json_encode(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for json_encode()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    bool failed = false;
    const VarStore *value =
        readReference(in, cursor, errJsonEncodeReference, u"variable reference required for json_encode()", failed);
    if (failed) {
      result.setUndefined();
      return;
    }
    StrStore text;
    // A missing variable is not an error: it is written as the JSON text null.
    if (value) {
      value->appendJsonText(text, false);
    } else {
      text.appendText(u"null");
    }
    result.setString(text);
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapJsonEncode, e);
  }
}
