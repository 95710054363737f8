#pragma once
// The editor's name table of the rule language: the names its tokenizer turns into token kinds and constants.
//
// It is the rule language's table (engine/program/keyword_table.inc) without the names that need a validated
// document or the engine's configuration, plus six names of its own (the kinds below). Names it leaves out stay
// plain names: written as a call they call a user function of that name.
#include <cstdint>
#include <string_view>

struct ProgramKeyword;

namespace editorscript {

// The token kinds that only the editor's build has.
enum ScriptKeyword : int32_t {
  kwCurrentTarget = 20001,
  kwCurrentTargetWithRedirect = 20002,
  kwProgressMessage = 20003,
  kwAddTarget = 20004,
  kwAddTargetAsync = 20005,
  kwGetEngineVar = 20006,
};

// The row of the editor's table whose text equals text exactly (case-sensitive), or null; a bisection of the sorted
// table. Set as KZProgramStore::keywordLookup to tokenize a program in the editor's dialect.
const ProgramKeyword *findScriptKeyword(std::u16string_view text);

} // namespace editorscript
