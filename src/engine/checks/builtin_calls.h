#pragma once
// Argument readers of the checks area's builtin bodies, for the argument forms the tokenizer leaves.
#include <cstdint>
#include <vector>

class InterpreterW;
class KZProgramStore;
class ProgramToken;

namespace builtin_calls {

// An integer list: the leading literals the tokenizer collected, then (when it could not take the whole list) the
// rest of the list from the cursor, '(' to ')'. False after an error.
bool readIntList(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                 std::vector<int64_t> &out);

} // namespace builtin_calls
