// The factory of the integrated browser's control: the build's browser module, loaded by the first browser made.
#include "editor/main/qt/browser_control.h"

#include <mutex>

#include "platform/dynamic_library.h"
#include "platform/system_info.h"

namespace {
BrowserFactory testFactory; // set and read on the interface thread only
std::u16string modulePath;  // likewise
std::u16string moduleError; // why the module could not be loaded

#ifdef BRD_WEBENGINE
std::u16string u16(const char *ascii) { return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii)); }

// The module's function, bound once; null when the module cannot be loaded or lacks it.
MakeBrowserFunction builtInBrowser() {
  static MakeBrowserFunction make = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    std::u16string path = modulePath;
    if (path.empty()) {
      path = sysinfo::executablePath();
      path.erase(path.find_last_of(u'/') + 1);
      path += u"brd260-browser.so";
    }
    // The browser's engine runs its pages in sandboxed processes, a sandbox that cannot be set up for a program run
    // as root: only then is it switched off (read when the first view is made).
    if (sysinfo::isElevated()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    void *library = dynlib::open(path, &moduleError);
    if (library) make = reinterpret_cast<MakeBrowserFunction>(dynlib::symbol(library, makeBrowserSymbol));
    if (library && !make) moduleError = path + u": " + u16(makeBrowserSymbol) + u" missing";
  });
  return make;
}
#endif
} // namespace

void setBrowserFactory(BrowserFactory made) { testFactory = std::move(made); }

void setBrowserModulePath(const std::u16string &path) { modulePath = path; }

const std::u16string &browserModuleError() { return moduleError; }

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
  if (MakeBrowserFunction make = builtInBrowser()) return std::unique_ptr<BrowserControl>(make(parent));
#endif
  (void)parent;
  return nullptr;
}
