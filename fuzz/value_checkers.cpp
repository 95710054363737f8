// Fuzz target: the attribute value checkers that read document and header texts: SVG path data (with its error
// text), the Content-Security-Policy checker in both modes, and the Feature-Policy and Permissions-Policy checkers
// in both forms, each with a details value.
#include "base/str_store.h"
#include "engine/rules/var_store.h"
#include "engine/values/policy_checkers.h"
#include "engine/values/svg_path_data.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  StrStore value;
  value.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  values::SvgPathDataParser parser;
  if (!parser.parse(value)) {
    StrStore error;
    parser.reportError(error);
  }
  for (int32_t mode : {1, 2}) {
    VarStore details;
    values::checkCspPolicyValue(&details, value, mode);
  }
  for (int32_t mode : {0, 1}) {
    VarStore details;
    values::checkFeaturePolicyValue(&details, value, mode);
    values::checkPermissionsPolicyValue(&details, value, mode);
  }
  return 0;
}
