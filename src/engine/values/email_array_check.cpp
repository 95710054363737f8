// Check 9 of checkArray(): the e-mail addresses of an array.
#include "engine/values/email_array_check.h"

#include "base/str_store.h"
#include "engine/rules/list_checks.h"
#include "engine/rules/var_store.h"
#include "engine/values/email_address.h"

namespace values {

int32_t checkEmailAddressArray(InterpreterW &in, const VarStore &array) {
  list_checks::ResultList result;
  const int64_t size = array.arraySize();
  for (int64_t i = 0; i < size; ++i) {
    const StrStore *text = list_checks::stringOf(array.arrayElement(i));
    if (!text || checkEmailAddress(text->c_str(), 0, nullptr) >= 0) continue;
    result.add(text->view());
  }
  if (result.empty()) return 1;
  result.write(in, emailAddressesCheck, u"badlist");
  return 0;
}

} // namespace values
