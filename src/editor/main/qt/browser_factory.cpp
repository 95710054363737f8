// The factory of the integrated browser's control.
#include "editor/main/qt/browser_control.h"

#ifdef BRD_WEBENGINE
std::unique_ptr<BrowserControl> makeBuiltInBrowser(QWidget *parent);
#endif

namespace {
BrowserFactory testFactory; // set and read on the interface thread only
} // namespace

void setBrowserFactory(BrowserFactory made) { testFactory = std::move(made); }

bool browserBuiltIn() {
#ifdef BRD_WEBENGINE
  return true;
#else
  return false;
#endif
}

bool browserOffered() { return static_cast<bool>(testFactory) || browserBuiltIn(); }

std::unique_ptr<BrowserControl> makeBrowserControl(QWidget *parent) {
  if (testFactory) return testFactory(parent);
#ifdef BRD_WEBENGINE
  return makeBuiltInBrowser(parent);
#else
  (void)parent;
  return nullptr;
#endif
}
