#pragma once
// The rewording hooks: a configuration program that runs just before a message is given and may rewrite or suppress
// it through variables of its own ("ouem_msgtext", "oma_cancel", ...). Each hook is a RewordingHook: its program,
// and the variables it sets before the run in their order, each with the rule by which it is read back afterwards.
// runRewordingHook sets the variables from a HookMessage, runs the program through a HookRunner (which puts the
// engine state the program sees in place with scoped guards), reads the variables back per their rules and joins
// the message text.
//
// The rules differ per hook on purpose (a missing flags variable is -1 for one, 1 for another, unchanged for a
// third): configurations rely on each of them, so every rule is a named choice here rather than one behaviour.
#include <cstdint>
#include <span>

#include "base/str_store.h"

class ValEngine;
class VarStore;

namespace rewording {

// What a variable carries.
enum class Role : uint8_t {
  subject,  // the element or attribute name (set only)
  text,     // the message text
  prepend,  // text put before it (set empty)
  append,   // text put after it (the hint)
  category, // the category (set empty)
  flags,    // the message flags; bit 0 gives the message
  id,       // the message id
  type,     // the message type
  cancel,   // set 0; the message is dropped unless it is still 0
};

// How a variable is read back after the run.
enum class ReadBack : uint8_t {
  notRead,
  // flags
  flagsMissingIsOneEmptySuppresses,      // missing, or neither integer nor string: 1; an empty string suppresses
  flagsMissingKeepsOtherTypeSuppresses,  // missing: unchanged; a type but integer, float and string suppresses
  flagsMissingIsMinusOneEmptySuppresses, // missing: -1; an empty string or a type but integer and float suppresses
  flagsMissingIsMinusOneEmptyIsZero,     // missing: -1; an empty string, and a type but number and string, 0
  // numbers
  numberDecimalMissingIsMinusOne,  // a string as a base-10 number, a float truncated, other types 0; missing -1
  numberMissingIsMinusOne,         // a number or a string as a number, other types 0; missing -1
  numberMissingKeeps,              // as numberMissingIsMinusOne, but missing leaves the value set before
  numberIntegerOrStringElseKeeps,  // an integer, or a string converted; any other state leaves the value
  // texts
  textTaken,                 // the string moved back (the value was moved in); any other state empties it
  textStringElseKeeps,       // a string replaces the text; any other state leaves it
  textStringElseEmpty,       // a string replaces the text; any other state empties it
  textStringOrNumberElseKeeps, // a string replaces the text, a number is written as its digits; else left
  textAnyAsText,             // a string replaces the text, other values as their text; missing empties it
  // category
  categoryValue, // the variable itself is handed on (HookMessage::categoryValue)
  categoryName,  // an integer as the category's name, a string as it is (HookMessage::categoryName)
  // cancel
  cancelUnlessZero, // missing, or not 0 as a number: the message is dropped
};

// How the prepended, main and appended texts become the message text.
enum class Join : uint8_t {
  none,             // the text is left as read back
  plain,            // prepend + text + append
  word,             // prepend + text, then the appended text after one blank (when it is not empty)
  spaceWhenNeeded,  // as word, but no blank when the text is empty or already ends in one
};

struct HookVariable {
  const char16_t *name;
  Role role;
  ReadBack readBack;
};

struct RewordingHook {
  const char16_t *program; // null: the caller's runner names it (the message-id programs)
  std::span<const HookVariable> variables;
  Join join;
};

// The message a hook works on, before and after the run.
struct HookMessage {
  const StrStore *subject = nullptr;
  StrStore text;
  StrStore prepend;
  StrStore append;
  int64_t flags = 1;
  int64_t id = -1;
  int64_t type = 0;
  const VarStore *categoryValue = nullptr; // categoryValue: the variable after the run (null when missing)
  StrStore categoryName;                   // categoryName
  bool dropped = false;                    // a flags or cancel rule dropped the message
};

// Runs a hook's program with the engine state it needs in place.
class HookRunner {
public:
  virtual void run(ValEngine &engine, const RewordingHook &hook, int64_t index) = 0;

protected:
  ~HookRunner() = default;
};

// The engine's event runner with an event program's defaults (no start index, a missing program is no error).
class EventRunner final : public HookRunner {
public:
  void run(ValEngine &engine, const RewordingHook &hook, int64_t index) override;
};

// Sets the variables, runs the program and reads back. index (may be null): the program's cached index, -2 when
// not looked up yet; a program that is not there is not run and the message keeps what it had (then only the join
// applies). Returns whether the program ran.
bool runRewordingHook(ValEngine &engine, const RewordingHook &hook, HookMessage &message, HookRunner &runner,
                      int64_t *index = nullptr);

// Whether the message is given after the hook: not dropped and bit 0 of its flags set.
inline bool gives(const HookMessage &message) { return !message.dropped && (message.flags & 1); }

} // namespace rewording
