// The rewording hooks' one mechanism: set a hook's variables, run its program, read them back by their rules.
#include "engine/core/rewording_hook.h"

#include <string_view>

#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "platform/text.h"

namespace rewording {

namespace {

// Carries a message into the interpreter's variables, lets a program change them, and turns what
// it left there back into the message. runRewordingHook drives the sequence: setVariable for each
// table entry in order, then the runner, readBack and join. The HookMessage is both input and
// output, so a rule that keeps a value leaves what the caller supplied. Flags are read ahead of
// the rest, because a rule that suppresses the message ends the run before any text is read back
// or joined.
void setVariable(SymbolValueStore &variables, const HookVariable &variable, HookMessage &message) {
  switch (variable.role) {
  case Role::subject:
    // Without a subject the variable is not written at all, so it stays in whatever state the
    // store already had.
    if (message.subject) variables.setString(variable.name, *message.subject);
    break;
  case Role::text:
    // The text is moved into the store here, so message.text cannot be relied on until readText
    // takes it back; a drop by the flags rule returns before that.
    if (variable.readBack == ReadBack::textTaken) variables.setStringTaking(variable.name, message.text);
    else variables.setString(variable.name, message.text);
    break;
  case Role::prepend:
  // Both start empty whatever the message holds, so a prepend text supplied by the caller is not
  // shown to the program.
  case Role::category: variables.setStringValue(variable.name, u""); break;
  case Role::append: variables.setString(variable.name, message.append); break;
  case Role::flags: variables.setInteger(variable.name, message.flags); break;
  case Role::id: variables.setInteger(variable.name, message.id); break;
  case Role::type: variables.setInteger(variable.name, message.type); break;
  case Role::cancel: variables.setInteger(variable.name, 0); break;
  }
}

// Strings are left out on purpose: the rules test them separately, because an empty string can
// have a meaning of its own.
bool isNumber(const VarStore &value) { return value.isInteger() || value.isFloat(); }

// The flags variable read back; false when the rule drops the message.
bool readFlags(const VarStore *value, ReadBack rule, int64_t &flags) {
  switch (rule) {
  case ReadBack::flagsMissingIsOneEmptySuppresses:
    // This must come before any conversion, which would turn the empty string into an ordinary
    // number and lose the request to suppress.
    if (value && value->isString() && value->stringView().empty()) return false;
    if (!value || (!value->isInteger() && !value->isString())) {
      flags = 1;
    } else if (value->isInteger()) {
      flags = value->integer;
    } else {
      // convertToInteger changes the object it is called on, so a copy is converted and the
      // program's variable stays as it was left.
      VarStore copy(*value);
      copy.convertToInteger();
      flags = copy.integer;
    }
    return true;
  case ReadBack::flagsMissingKeepsOtherTypeSuppresses:
    if (!value) return true;
    if (!isNumber(*value) && !value->isString()) return false;
    flags = value->toInt();
    return true;
  case ReadBack::flagsMissingIsMinusOneEmptySuppresses:
    // -1 has every bit set, bit 0 included, so gives() still lets the message through when the
    // variable is missing.
    if (!value) flags = -1;
    else if (isNumber(*value)) flags = value->toInt();
    else if (!value->isString() || value->stringView().empty()) return false;
    else flags = value->toInt();
    return true;
  case ReadBack::flagsMissingIsMinusOneEmptyIsZero:
    if (!value) flags = -1;
    else if (value->isString() && value->stringView().empty()) flags = 0;
    else if (!value->isString() && !isNumber(*value)) flags = 0;
    else flags = value->toInt();
    return true;
  default: return true;
  }
}

void readNumber(const VarStore *value, ReadBack rule, int64_t &number) {
  switch (rule) {
  case ReadBack::numberDecimalMissingIsMinusOne:
    // A string store without text counts as 0. Floats are cut toward zero: 2.9 gives 2 and -0.5
    // gives 0.
    if (!value) number = -1;
    else if (value->isString()) number = value->text ? u16::toLong(value->text->c_str(), nullptr, 10) : 0;
    else if (value->isFloat()) number = static_cast<int64_t>(value->number);
    else if (value->isInteger()) number = value->integer;
    else number = 0;
    break;
  case ReadBack::numberMissingIsMinusOne: number = value ? value->toInt() : -1; break;
  case ReadBack::numberMissingKeeps:
    // The conditional is evaluated before the assignment: a present value of another type gives 0,
    // and only a missing one keeps the number.
    if (value) number = isNumber(*value) || value->isString() ? value->toInt() : 0;
    break;
  case ReadBack::numberIntegerOrStringElseKeeps:
    if (value && value->isInteger()) {
      number = value->integer;
    } else if (value && value->isString()) {
      VarStore copy(*value);
      copy.convertToInteger();
      number = copy.integer;
    }
    break;
  default: break;
  }
}

void setText(StrStore &out, std::u16string_view text) {
  out.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
}

void readText(SymbolValueStore &variables, const HookVariable &variable, StrStore &out) {
  ValueClass *value = variables.find(std::u16string_view(variable.name));
  switch (variable.readBack) {
  case ReadBack::textTaken: variables.takeString(variable.name, out); break;
  case ReadBack::textStringElseKeeps:
    if (value && value->isString()) setText(out, value->stringView());
    break;
  case ReadBack::textStringElseEmpty:
    // Clearing first makes a missing variable and a non-string one end the same way.
    out.clear();
    if (value && value->isString()) setText(out, value->stringView());
    break;
  case ReadBack::textStringOrNumberElseKeeps:
    if (value && value->isString()) {
      setText(out, value->stringView());
    } else if (value && isNumber(*value)) {
      // appendInt64 adds to the end, so the old text has to go first.
      out.clear();
      out.appendInt64(value->toInt());
    }
    break;
  case ReadBack::textAnyAsText:
    out.clear();
    if (!value) break;
    if (value->isString()) out.appendUnicodeString(value->stringView());
    else out.appendStore(static_cast<VarStore &>(*value).toStrStore());
    break;
  default: break;
  }
}

void readCategory(InterpreterW &interpreter, const HookVariable &variable, HookMessage &message) {
  const VarStore *value = interpreter.variables.find(std::u16string_view(variable.name));
  if (variable.readBack == ReadBack::categoryValue) {
    // Only the pointer is handed on. The value still belongs to the interpreter's store, so use it
    // before the variable is changed or removed there.
    message.categoryValue = value;
  } else if (variable.readBack == ReadBack::categoryName && value) {
    if (value->isInteger()) program_messages::getCategoryName(interpreter, message.categoryName, static_cast<int32_t>(value->toInt()));
    else if (value->isString()) setText(message.categoryName, value->stringView());
  }
}

// Reads every variable back, the flags first; false when their rule drops the message (the rest is then not read).
bool readBack(InterpreterW &interpreter, const RewordingHook &hook, HookMessage &message) {
  SymbolValueStore &variables = interpreter.variables;
  // A separate pass finds the flags wherever they stand in the table, so a suppressed message has
  // none of its other fields altered by the second pass.
  for (const HookVariable &variable : hook.variables)
    if (variable.role == Role::flags &&
        !readFlags(variables.find(std::u16string_view(variable.name)), variable.readBack, message.flags))
      return false;
  for (const HookVariable &variable : hook.variables) {
    switch (variable.role) {
    case Role::subject:
    case Role::flags: break;
    case Role::id: readNumber(variables.find(std::u16string_view(variable.name)), variable.readBack, message.id); break;
    case Role::type:
      readNumber(variables.find(std::u16string_view(variable.name)), variable.readBack, message.type);
      break;
    case Role::text: readText(variables, variable, message.text); break;
    case Role::prepend: readText(variables, variable, message.prepend); break;
    case Role::append: readText(variables, variable, message.append); break;
    case Role::category: readCategory(interpreter, variable, message); break;
    case Role::cancel: {
      const VarStore *value = variables.find(std::u16string_view(variable.name));
      int64_t number = -1;
      // The decimal rule applies here whatever readBack the table names. The string "0" and the
      // float 0.5 both become 0 and keep the message, while "1" drops it. A drop does not end the
      // loop, so later variables are still read.
      readNumber(value, ReadBack::numberDecimalMissingIsMinusOne, number);
      if (!value || number != 0) message.dropped = true;
      break;
    }
    }
  }
  return true;
}

void join(Join rule, HookMessage &message) {
  if (rule == Join::none || (message.prepend.isEmpty() && message.append.isEmpty())) return;
  StrStore text(message.prepend);
  text.appendStore(message.text);
  switch (rule) {
  case Join::plain: text.appendStore(message.append); break;
  case Join::word: text.appendWord(message.append); break;
  case Join::spaceWhenNeeded:
    if (!message.append.isEmpty()) {
      // The emptiness test must come first, since back() on an empty view is undefined. "Bad tag."
      // and "See help" become "Bad tag. See help"; a text already ending in a blank gets no second
      // one.
      if (!text.isEmpty() && text.view().back() != u' ') text.appendChar(u' ');
      text.appendStore(message.append);
    }
    break;
  case Join::none: break;
  }
  message.text = std::move(text);
}

} // namespace

void EventRunner::run(ValEngine &engine, const RewordingHook &hook, int64_t) { engine.runEventProgram(hook.program); }

bool runRewordingHook(ValEngine &engine, const RewordingHook &hook, HookMessage &message, HookRunner &runner,
                      int64_t *index) {
  InterpreterW &interpreter = *engine.interpreter;
  // The result is written through the caller's pointer, so later calls with the same index skip
  // the search. Without a function table it becomes -1 and the program is not run.
  if (index && *index == -2) {
    const KZProgramStore *functions = interpreter.functionCursor.get();
    *index = functions ? functions->findToken(std::u16string_view(hook.program), 0) : -1;
  }
  bool ran = false;
  // A null index means no lookup was asked for: the program is run regardless and the runner
  // receives -1.
  if (!index || *index >= 0) {
    for (const HookVariable &variable : hook.variables) setVariable(interpreter.variables, variable, message);
    runner.run(engine, hook, index ? *index : -1);
    ran = true;
    if (!readBack(interpreter, hook, message)) {
      message.dropped = true;
      // The program did run, so the result is true even though the message is dropped; callers
      // learn of the drop from message.dropped or gives().
      return true;
    }
  }
  join(hook.join, message);
  return ran;
}

} // namespace rewording
