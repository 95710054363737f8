// The library's entry and exit.
#include "engine/exports/exports.h"
#include "engine/exports/help_pages.h"

#include <atomic>
#include <cstdlib>

#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/checks/checks_area.h"
#include "engine/css/css_area.h"
#include "engine/core/document_checkers.h"
#include "engine/document/document_area.h"
#include "engine/css/css_ref_store.h"
#include "engine/links/http_header_checker.h"
#include "engine/links/link_check_area.h"
#include "engine/markup/markup_area.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/dialogs/dialog_area.h"
#include "engine/tools/external_checkers.h"
#include "engine/tools/tools_area.h"

namespace {

// Set by an exit handler: the process is ending, so the library's exit does not tear the engine down (the
// process's other static objects may be gone already).
std::atomic<bool> g_processExiting{false};

void markProcessExiting() { g_processExiting.store(true); }

// The areas above the engine's boundary register themselves here, once, before any export runs: each area that is
// built sets its member. The areas not yet built keep their absent answers (upper_areas.h).
void registerBuiltAreas() {
  UpperAreas areas;
  areas.validation = coreValidationArea();
  areas.messages = coreMessageArea();
  areas.structure = coreStructureArea();
  areas.css = cssReferenceArea();
  areas.linkChecks = linkCheckArea();
  registerLinkSchemeChecks();
  areas.tools = documentToolArea();
  areas.dialogs = engineDialogArea();
  registerUpperAreas(areas);
  registerCfgAreaStateMaker(makeCssRefStore);
  registerInterpreterEngine(coreInterpreterEngine());
  registerDocumentBuiltins();
  registerDocumentAreaServices();
  registerCheckArea();
  DocumentCheckers checkers;
  checkers.markup = markupCheckerArea();
  checkers.styleSheets = styleSheetCheckerArea();
  checkers.external = externalCheckerArea();
  checkers.httpHeaders = httpHeaderChecksArea();
  checkers.links = linkPassesArea();
  registerDocumentCheckers(checkers);
  installHelpPageOpener();
}

__attribute__((constructor)) void libraryLoaded() {
  engineRecordModule(reinterpret_cast<const void *>(&libraryLoaded));
  registerBuiltAreas();
  std::atexit(markProcessExiting);
}

// When the library is unloaded while the process goes on, the engine is shut down without waiting. While link
// checks still run on their threads the state is left alone: those threads use it.
__attribute__((destructor)) void libraryUnloaded() {
  if (g_processExiting.load()) return;
  EngineGlobals *globals = engineGlobals();
  if (globals && globals->runningLinkChecks.load() > 0) return;
  try {
    engineShutdown(ShutdownWait::never);
  } catch (...) {
  }
}

} // namespace
