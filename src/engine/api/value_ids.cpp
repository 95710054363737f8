// The table of the flag identifiers.
#include "engine/api/value_ids.h"

#include <cstddef>

#include "engine/api/settings_flags.h"


namespace {

using W = FlagWord;
using U = FlagUse;

// Configuration flags (handle kind 0), ordered by identifier.
const FlagIdRow configurationFlags[] = {
    {settings::validatorFlags, W::validatorFlags, U::bits, U::bits},
    {settings::outputFlags, W::outputFlags, U::bits, U::bits},
    {settings::entityFlags, W::entityFlags, U::bits, U::bits},
    {settings::generalFlags, W::generalFlags, U::bits, U::bits},
    // A mask with 0x2 or 0x8000 addresses the link flags.
    {settings::networkFlags, W::networkFlags, U::special, U::special},
    {settings::toolsFlags, W::toolsFlags, U::bits, U::bits},
    {settings::logFlags, W::logFlags, U::bits, U::bits},
    {settings::programFlag, W::programFlag, U::special, U::special},
    {settings::validatorWord, W::validatorFlags, U::word, U::word},
    {settings::outputWord, W::outputFlags, U::word, U::word},
    {settings::entityWord, W::entityFlags, U::word, U::word},
    {settings::generalWord, W::generalFlags, U::word, U::word},
    {settings::networkWord, W::networkFlags, U::word, U::word},
    {settings::toolsWord, W::toolsFlags, U::word, U::word},
    {settings::logWord, W::logFlags, U::word, U::word},
    {settings::programFlagsWord1, W::programFlags1, U::word, U::word},
    {settings::programFlagsWord2, W::programFlags2, U::word, U::word},
    {settings::programFlagsWord3, W::programFlags3, U::word, U::word},
    {settings::programFlagsWord4, W::programFlags4, U::word, U::word},
    {settings::programFlagsWord5, W::programFlags5, U::word, U::word},
    {settings::programFlagsWord6, W::programFlags6, U::word, U::word},
    {settings::validatorFlags2, W::validatorFlags2, U::bits, U::bits},
    {settings::styleCheckerFlags, W::styleCheckerFlags, U::bits, U::bits},
    {settings::cssCheckerWord, W::cssCheckerFlags, U::word, U::word},
    {settings::cssCheckerWord2, W::cssCheckerFlags2, U::word, U::word},
    {settings::programFlagsWord660, W::programFlags660, U::word, U::word},
    {settings::programFlagsWord690, W::programFlags690, U::word, U::word},
    {settings::programFlagsWord720, W::programFlags720, U::word, U::word},
    {settings::programFlagsWord750, W::programFlags750, U::word, U::word},
    {settings::tidyFlags, W::tidyFlags, U::bits, U::bits},
    {settings::nsgmlsFlags, W::nsgmlsFlags, U::bits, U::bits},
    {settings::phpFlags, W::phpFlags, U::bits, U::bits},
    {settings::javaScriptLintFlags, W::javaScriptLintFlags, U::bits, U::bits},
    {settings::linkCheckingFlags, W::linkFlags, U::bits, U::bits},
    // A set with mask 1 stands for bits 0x30000.
    {settings::searchEngineFlags, W::searchEngineFlags, U::bits, U::special},
    {settings::validatorFlags3, W::validatorFlags3, U::bits, U::bits},
    {settings::constantWord, W::constantWord, U::bits, U::special}, // a set is accepted without effect
    {settings::jsLintFlags, W::jslintFlags, U::bits, U::bits},
    {settings::userFunctionSecurityFlags, W::userFunctionSecurityFlags, U::bits, U::bits},
    {settings::userFunctionSecurityWord, W::userFunctionSecurityFlags, U::word, U::refused},
    {settings::mobileFlags, W::mobileFlags, U::bits, U::bits},
    {settings::linkCheckingFlags2, W::linkFlags2, U::bits, U::special}, // a set with mask 1 clears the whole word
    {settings::jsHintFlags, W::jshintFlags, U::bits, U::bits},
    {settings::jsonCheckerFlags, W::jsonCheckerFlags, U::bits, U::bits},
    {settings::jsonCheckerWord, W::jsonCheckerFlags, U::word, U::word},
    {settings::securityFlags, W::securityFlags, U::bits, U::bits},
};

// Job flags (handle kind 1).
const FlagIdRow jobFlags[] = {
    {settings::jobFlags, W::jobFlags, U::bits, U::bits},
    {settings::toolJobTest, W::toolJobTest, U::special, U::refused},
    {settings::jobFlags2, W::jobFlags2, U::bits, U::bits},
    {settings::jobFlags3, W::jobFlags3, U::bits, U::bits},
};

// Result flags (handle kind 2).
const FlagIdRow resultFlags[] = {
    {settings::resultFlags, W::resultFlags, U::bits, U::bits},
    {settings::problemsTest, W::problemsTest, U::special, U::refused},
    {settings::resultWord, W::resultFlags, U::word, U::word},
};

// Engine-wide flags (no handle).
const FlagIdRow engineFlags[] = {
    {settings::engineFlags, W::engineFlags, U::bits, U::special}, // a set with mask 1 may abort the running link checks
    {settings::engineNoWord, W::noWord, U::special, U::refused},   // always 0
    {settings::globalFlags, W::globalFlagsV260, U::bits, U::bits},
};

// The rows of a table are numbered without gaps from their first identifier.
template <std::size_t N> const FlagIdRow *rowOf(const FlagIdRow (&rows)[N], int32_t id) {
  // The subtraction is done in 64 bits because id comes from the host and may be any 32-bit
  // number. With a positive first identifier, an id near the lower end of int32_t would overflow a
  // 32-bit subtraction, which is undefined behaviour; here it just gives a negative index.
  int64_t index = static_cast<int64_t>(id) - rows[0].id;
  // N is deduced from the array, so a row added at the end of a table widens the accepted range by
  // itself. For the four job rows with first identifier n, n + 3 gives index 3 and is found, while
  // n + 4 gives index 4 and n - 1 gives -1, and both yield null.
  if (index < 0 || index >= static_cast<int64_t>(N)) return nullptr;
  // The row is chosen by position alone; its own id is not compared with the one asked for. A row
  // left out or put in the wrong place would therefore hand out the wrong word for the identifiers
  // after it without any error. The pointer refers to a constant table with static lifetime, so
  // callers may keep it and must not free it.
  return &rows[index];
}

} // namespace

// Picks the table by handle kind first, so an identifier is found only through the kind it belongs
// to: a job identifier asked for with kind 0 falls outside the configuration rows and gives null.
// A row that is found does not yet permit the access. The caller still has to look at its get or
// set column, since userFunctionSecurityWord, for example, can be read as a word but refuses a
// set.
const FlagIdRow *findFlagId(int32_t handleKind, int32_t id) {
  switch (handleKind) {
  case 0:
    return rowOf(configurationFlags, id);
  case 1:
    return rowOf(jobFlags, id);
  case 2:
    return rowOf(resultFlags, id);
  // The engine-wide words share this lookup by way of a kind of -1, which cannot collide with the
  // real handle kinds 0, 1 and 2.
  case noHandleKind:
    return rowOf(engineFlags, id);
  // An unknown kind gives the same null as an unknown identifier, so the result alone does not
  // tell the caller which of the two was wrong.
  default:
    return nullptr;
  }
}
