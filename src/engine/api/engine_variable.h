#pragma once
// A record of the exported interface that the handle layer fills itself.
#include <cstdint>

// A member of a result's "_BatchWizard" program variable, as BRDGetEngineVar_BatchWizard fills it.
struct QNBEngineVariable {
  int32_t kind;          // 0 none, 1 found but not a string, integer or number, 2 string, 3 integer, 4 number
  const char16_t *text;  // a string's text (valid while the result handle lives)
  int64_t length;
  int32_t integer;
  float real;
};
