#pragma once
// Stand-ins for what the checks need of other groups until their work is merged (see requests_checks.cpp).

// Registers the stand-ins for the bodies that no area has registered yet; a body that exists is never replaced.
void registerRequestedStandIns();
