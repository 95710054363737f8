// Emptying the engine's link cache: the export's operation, also asked for by the rule language's resetLinkCache().
#include "engine/api/link_cache.h"

#include <mutex>

#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/upper_areas.h"
#include "platform/dialog.h"

namespace {

// The box of a link cache that cannot be emptied; returns code.
int32_t reportLinkCacheError(int32_t code) {
  TaskDialogParams params;
  params.inputType = TaskDialogParams::noInput;
  params.flags = TaskDialogParams::liveLinks;
  StrStore footer(u"Please <a href=\"");
  footer.appendText(contactPageAddress);
  footer.appendText(u"\">contact Tarnwick Works LLC</a> if you believe that you've found a bug or need assistance.");
  params.setFooter(footer.c_str(), 2 | 4);
  const char16_t *instruction = code == -5
                                    ? u"The link cache cannot be reset while a link check is currently running."
                                    : u"An unknown error occurred.";
  KZTaskDialogMBW(nullptr, u"", u"Brindle: Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, instruction,
                  &params);
  return code;
}

} // namespace

int64_t emptyLinkCache(EngineGlobals &globals, int64_t value) {
  static const char16_t *const location = u"QNBSetInteger3";
  if (globals.runningLinkChecks.load() > 0) return reportLinkCacheError(-5);
  std::lock_guard<std::timed_mutex> lock(globals.linkCacheLock);
  if (globals.runningLinkChecks.load() > 0) return reportLinkCacheError(-5);
  if (value != 0) return reportDllError(-4, location, u"can only set QNBLINKCACHENUMENTRIES to 0");
  if (globals.linkArray) upperAreas().linkChecks->emptyLinks(globals.linkArray);
  globals.engineFlags |= EngineGlobals::linkCacheEmptied;
  return 0;
}


int64_t linkCacheCount() {
  EngineGlobals *globals = engineGlobals();
  LinksArrayControlClass *list = globals ? globals->linkArray : nullptr;
  return list ? upperAreas().linkChecks->linkCount(list) : 0;
}
