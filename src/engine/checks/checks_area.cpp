// The checks area's registration: the built-in checks (engine/rules/builtin_checks.h).
#include "engine/checks/checks_area.h"

#include "engine/checks/array_checks.h"
#include "engine/checks/array_keys.h"
#include "engine/program/program_keywords.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/document_keywords.h"

namespace {

class AreaChecks final : public BuiltinChecks {
public:
  constexpr AreaChecks() = default;
};

constinit const AreaChecks checks{};

} // namespace

void registerCheckArea() {
  registerBuiltinChecks(&checks);
  registerUpperBuiltin(kw_checkArray, &array_checks::checkArray);
  registerUpperBuiltin(kw_checkArrayKeys, &array_checks::checkArrayKeys);
}
