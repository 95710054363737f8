// The flag exports: the flag words of configurations, jobs and results, the engine-wide words and the flag word of
// a link.
#include <atomic>

#include "engine/api/config_class.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/link_check_context.h"
#include "engine/api/option_values.h"
#include "engine/api/result_class.h"
#include "engine/api/value_ids.h"

namespace {

// The reasons of QNBError.
enum : int32_t { badIdentifier = 3 };

int32_t bitTest(uint32_t word, uint32_t mask) { return (word & mask) != 0 ? 1 : 0; }

// --- engine-wide words ---

std::atomic<uint32_t> *engineWord(EngineGlobals &globals, FlagWord word) {
  switch (word) {
  case FlagWord::engineFlags: return &globals.engineFlags;
  case FlagWord::globalFlagsV260: return &globals.engineFlags2;
  default: return nullptr;
  }
}

int32_t getFlag2(int32_t id, uint32_t mask) {
  const char16_t *location = u"QNBGetFlag2";
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  const FlagIdRow *row = findFlagId(noHandleKind, id);
  if (!row || row->get == FlagUse::refused || !globals) return QNBError(-3, location, badIdentifier);
  if (row->word == FlagWord::noWord) return 0;
  return bitTest(engineWord(*globals, row->word)->load(), mask);
}

int32_t setFlag2(int32_t id, uint32_t mask, int32_t set) {
  const char16_t *location = u"QNBSetFlag2";
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  const FlagIdRow *row = findFlagId(noHandleKind, id);
  if (!row || row->set == FlagUse::refused || !globals) return QNBError(-3, location, badIdentifier);
  std::atomic<uint32_t> &word = *engineWord(*globals, row->word);
  uint32_t before = set != 0 ? word.fetch_or(mask) : word.fetch_and(~mask);
  if (row->word == FlagWord::engineFlags && mask == EngineGlobals::abortLinkChecks && set != 0 &&
      !(before & EngineGlobals::abortLinkChecks)) {
    if (globals->linkArray) upperAreas().linkChecks->abortAll(globals->linkArray);
  }
  return 0;
}

// --- the flag word of a link ---

// Whether bad links are checked again: the current run context says so, or without one the current
// configuration's link flag 0x20.
bool rechecksBadLinks(EngineGlobals &globals) {
  if (globals.linkCheckRunContext) return globals.linkCheckRunContext->recheckBadLinks;
  const ConfigClass *configuration = globals.linkCheckConfiguration;
  return configuration && (configuration->linkChecking.flags & 0x20) != 0;
}

int32_t setFlag6(int32_t id, int64_t linkIndex, uint32_t mask, int32_t set) {
  if (id != 39000) return QNBError(-3, u"QNBSetFlag6", badIdentifier);
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  if (!globals || !globals->linkArray) return -6;
  return upperAreas().linkChecks->setLinkFlags(globals->linkArray, linkIndex, mask, set != 0, rechecksBadLinks(*globals)) ? 0 : -6;
}

} // namespace

BRD_EXPORT int32_t QNBGetFlag(int64_t handle, int32_t id, int32_t mask) {
  return static_cast<int32_t>(
      runExport(u"QNBGetFlag", -1, [&] { return getHandleFlag(handle, id, static_cast<uint32_t>(mask)); }));
}

BRD_EXPORT int32_t QNBSetFlag(int64_t handle, int32_t id, int32_t mask, int32_t set) {
  return static_cast<int32_t>(
      runExport(u"QNBSetFlag", -1, [&] { return setHandleFlag(handle, id, static_cast<uint32_t>(mask), set); }));
}

BRD_EXPORT int32_t QNBGetFlag2(int32_t id, int32_t mask) {
  return static_cast<int32_t>(runExport(u"QNBGetFlag2", -3, [&] { return getFlag2(id, static_cast<uint32_t>(mask)); }));
}

BRD_EXPORT int32_t QNBSetFlag2(int32_t id, int32_t mask, int32_t set) {
  return static_cast<int32_t>(
      runExport(u"QNBSetFlag2", -3, [&] { return setFlag2(id, static_cast<uint32_t>(mask), set); }));
}

BRD_EXPORT int32_t QNBSetFlag6(int32_t id, int64_t linkIndex, int32_t mask, int32_t set) {
  return static_cast<int32_t>(
      runExport(u"QNBSetFlag6", -3, [&] { return setFlag6(id, linkIndex, static_cast<uint32_t>(mask), set); }));
}
