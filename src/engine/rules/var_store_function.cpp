// VarStore: function values (the body of an anonymous function, shared by every copy of the value).
#include "engine/program/program_store.h"
#include "engine/rules/var_store.h"

VarStore::FunctionHandle &VarStore::makeFunction() {
  FunctionHandle body = std::make_shared<KZProgramStore>();
  setType(typeFunction);
  *function = std::move(body);
  return *function;
}
