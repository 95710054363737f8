#include "engine/api/engine_windows.h"

#include <mutex>
#include <string>
#include <thread>

#include "base/debug_log.h"
#include "engine/api/dialogs_link.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "platform/desktop_sound.h"
#include "platform/dynamic_library.h"
#include "platform/sound_player.h"

namespace {

enum class Load { notTried, attached, failed };

struct WindowsState {
  std::mutex mutex;
  bool declared = false;
  std::thread::id windowsThread;
  Load load = Load::notTried;
};

WindowsState &windowsState() {
  static WindowsState state;
  return state;
}

void logLine(const std::u16string &text) {
  EngineGlobals *globals = engineGlobals();
  if (globals && (globals->debugLogFlags & GlobalConfigClass::debugLogOn)) DebugLog(*globals, text.c_str());
}

// Loads and attaches the library; the reason when that failed.
std::u16string attachDialogsLibrary() {
  const std::u16string engine = engineModulePath();
  const size_t slash = engine.rfind(u'/');
  if (slash == std::u16string::npos) return u"the engine library's folder is not known";
  const std::u16string path = engine.substr(0, slash + 1) + dialogsLibraryName;
  std::u16string error;
  void *library = dynlib::open(path, &error);
  if (!library) return u"\"" + path + u"\" could not be loaded: " + error;
  auto attach = reinterpret_cast<DialogsAttach>(dynlib::symbol(library, dialogsAttachEntry));
  if (!attach) return u"\"" + path + u"\" has no attach entry";
  DialogsLink link;
  link.services = &dialogServices();
  link.setPresenter = &dialog::setPresenter;
  link.setTaskPresenter = &dialog::setTaskPresenter;
  if (attach(&link) != 0) {
    link.reason[std::size(link.reason) - 1] = u'\0';
    return u"\"" + path + u"\" refused to attach: " + link.reason;
  }
  return {};
}

} // namespace

void declareHostWindows(bool declared) {
  {
    WindowsState &state = windowsState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.declared = declared;
    state.windowsThread = std::this_thread::get_id();
  }
  // A host with windows hears the engine's sounds (the result sounds, playSound, the options' Play) through the
  // desktop's player, installed into the engine's own sound service unless a player is there already.
  if (declared && !soundplayer::hasPlayer()) soundplayer::installDesktopPlayer();
  // The first box of the engine (before any window was asked for) loads the dialogs library too, so that a host with
  // windows never gets a headless box while the library is there to show it.
  if (declared)
    dialog::setPresenterLoader([] {
      // A box asked while the library attaches answers headless rather than waiting for the attachment.
      thread_local bool loading = false;
      if (loading) return;
      loading = true;
      windowServices();
      loading = false;
    });
  else dialog::setPresenterLoader({});
}

const DialogServices &windowServices() {
  static const DialogServices headless;
  WindowsState &state = windowsState();
  std::unique_lock<std::mutex> lock(state.mutex);
  if (!state.declared) return dialogServices();
  if (std::this_thread::get_id() != state.windowsThread) return headless;
  if (state.load == Load::notTried) {
    const std::u16string reason = attachDialogsLibrary();
    state.load = reason.empty() ? Load::attached : Load::failed;
    lock.unlock();
    logLine(reason.empty() ? u"Dialogs library attached." : u"Dialogs library not used, the engine stays headless: " + reason);
  }
  return dialogServices();
}
