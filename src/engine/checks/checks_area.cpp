// The checks area's registration: the built-in checks (engine/rules/builtin_checks.h).
#include "engine/checks/checks_area.h"

#include "engine/rules/builtin_checks.h"

namespace {

class AreaChecks final : public BuiltinChecks {
public:
  constexpr AreaChecks() = default;
};

constinit const AreaChecks checks{};

} // namespace

void registerCheckArea() { registerBuiltinChecks(&checks); }
