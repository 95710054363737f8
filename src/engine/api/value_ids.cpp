// The table of the flag identifiers.
#include "engine/api/value_ids.h"

#include <cstddef>


namespace {

using W = FlagWord;
using U = FlagUse;

// Configuration flags (handle kind 0), ordered by identifier.
const FlagIdRow configurationFlags[] = {
    {1000, W::validatorFlags, U::bits, U::bits},
    {1001, W::outputFlags, U::bits, U::bits},
    {1002, W::entityFlags, U::bits, U::bits},
    {1003, W::generalFlags, U::bits, U::bits},
    {1004, W::networkFlags, U::special, U::special}, // a mask with 0x2 or 0x8000 addresses the link flags
    {1005, W::toolsFlags, U::bits, U::bits},
    {1006, W::logFlags, U::bits, U::bits},
    {1007, W::programFlag, U::special, U::special},
    {1008, W::validatorFlags, U::word, U::word},
    {1009, W::outputFlags, U::word, U::word},
    {1010, W::entityFlags, U::word, U::word},
    {1011, W::generalFlags, U::word, U::word},
    {1012, W::networkFlags, U::word, U::word},
    {1013, W::toolsFlags, U::word, U::word},
    {1014, W::logFlags, U::word, U::word},
    {1015, W::programFlags1, U::word, U::word},
    {1016, W::programFlags2, U::word, U::word},
    {1017, W::programFlags3, U::word, U::word},
    {1018, W::programFlags4, U::word, U::word},
    {1019, W::programFlags5, U::word, U::word},
    {1020, W::programFlags6, U::word, U::word},
    {1021, W::validatorFlags2, U::bits, U::bits},
    {1022, W::styleCheckerFlags, U::bits, U::bits},
    {1023, W::cssCheckerFlags, U::word, U::word},
    {1024, W::cssCheckerFlags2, U::word, U::word},
    {1025, W::programFlags660, U::word, U::word},
    {1026, W::programFlags690, U::word, U::word},
    {1027, W::programFlags720, U::word, U::word},
    {1028, W::programFlags750, U::word, U::word},
    {1029, W::tidyFlags, U::bits, U::bits},
    {1030, W::nsgmlsFlags, U::bits, U::bits},
    {1031, W::phpFlags, U::bits, U::bits},
    {1032, W::javaScriptLintFlags, U::bits, U::bits},
    {1033, W::linkFlags, U::bits, U::bits},
    {1034, W::searchEngineFlags, U::bits, U::special}, // a set with mask 1 stands for bits 0x30000
    {1035, W::validatorFlags3, U::bits, U::bits},
    {1036, W::constantWord, U::bits, U::special},      // a set is accepted without effect
    {1037, W::jslintFlags, U::bits, U::bits},
    {1038, W::userFunctionSecurityFlags, U::bits, U::bits},
    {1039, W::userFunctionSecurityFlags, U::word, U::refused},
    {1040, W::mobileFlags, U::bits, U::bits},
    {1041, W::linkFlags2, U::bits, U::special},        // a set with mask 1 clears the whole word
    {1042, W::jshintFlags, U::bits, U::bits},
    {1043, W::jsonCheckerFlags, U::bits, U::bits},
    {1044, W::jsonCheckerFlags, U::word, U::word},
    {1045, W::securityFlags, U::bits, U::bits},
};

// Job flags (handle kind 1).
const FlagIdRow jobFlags[] = {
    {2000, W::jobFlags, U::bits, U::bits},
    {2001, W::toolJobTest, U::special, U::refused},
    {2002, W::jobFlags2, U::bits, U::bits},
    {2003, W::jobFlags3, U::bits, U::bits},
};

// Result flags (handle kind 2).
const FlagIdRow resultFlags[] = {
    {3000, W::resultFlags, U::bits, U::bits},
    {3001, W::problemsTest, U::special, U::refused},
    {3002, W::resultFlags, U::word, U::word},
};

// Engine-wide flags (no handle).
const FlagIdRow engineFlags[] = {
    {26000, W::engineFlags, U::bits, U::special}, // a set with mask 1 may abort the running link checks
    {26001, W::noWord, U::special, U::refused},   // always 0
    {26002, W::globalFlagsV260, U::bits, U::bits},
};

// The rows of a table are numbered without gaps from their first identifier.
template <std::size_t N> const FlagIdRow *rowOf(const FlagIdRow (&rows)[N], int32_t id) {
  int64_t index = static_cast<int64_t>(id) - rows[0].id;
  if (index < 0 || index >= static_cast<int64_t>(N)) return nullptr;
  return &rows[index];
}

} // namespace

const FlagIdRow *findFlagId(int32_t handleKind, int32_t id) {
  switch (handleKind) {
  case 0:
    return rowOf(configurationFlags, id);
  case 1:
    return rowOf(jobFlags, id);
  case 2:
    return rowOf(resultFlags, id);
  case noHandleKind:
    return rowOf(engineFlags, id);
  default:
    return nullptr;
  }
}
