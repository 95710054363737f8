// The engine-wide, link and media-type integer exports.
#include <algorithm>
#include <atomic>
#include <chrono>

#include "base/file_utils.h"
#include "base/str_store.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_cache.h"
#include "engine/api/upper_areas.h"
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/values/media_types.h"
#include "base/task_dialog.h"
#include "engine/api/value_support.h"
#include "platform/dialog.h"

namespace {

// A failure that raised an exception inside one of these exports.
constexpr int64_t internalFailure = -1;

LinkCheckArea &links() { return *upperAreas().linkChecks; }

// The engine's link list, or null when there is none (no link checker, or no engine state).
LinksArrayControlClass *linkList() {
  EngineGlobals *globals = engineGlobals();
  return globals ? globals->linkArray : nullptr;
}

int64_t linksDone() {
  LinksArrayControlClass *list = linkList();
  return list ? links().settledLinkCount(list) : 0;
}

bool factsOfUrl(const char16_t *url, int32_t form, LinkFacts &out) {
  LinksArrayControlClass *list = linkList();
  return list && url && links().linkFacts(list, url, form, out);
}

bool factsAt(int64_t index, LinkFacts &out) {
  LinksArrayControlClass *list = linkList();
  return list && links().linkFactsAt(list, index, out);
}

int32_t getEngineInteger(int32_t id, int32_t *out) {
  static const char16_t *const location = u"QNBGetInteger3";
  if (out) *out = -1;
  bool started = engineLazyInit();
  if (!out) return QNBError(-4, location, reasonNullPointer);
  EngineGlobals *globals = started ? engineGlobals() : nullptr;
  switch (id) {
  case 16000: *out = 260200; return 0;
  case 16001: *out = static_cast<int32_t>(linkCacheCount()); return 0;
  case 16002: *out = globals ? globals->runningLinkChecks.load() : 0; return 0;
  case 16003: case 16016: case 16022: case 16023: case 16029: *out = 0; return 0;
  case 16005: case 16010: case 16021: return 0;
  case 16007:
    if (globals) globals->waitForLinkChecks();
    *out = globals ? globals->runningLinkChecks.load() : 0;
    return 0;
  case 16008: *out = globals ? static_cast<int32_t>(globals->hostWindow) : 0; return 0;
  case 16009: *out = 1; return 0;
  case 16011: *out = findOpenSslLibraries() ? 1 : 0; return 0;
  case 16012: *out = static_cast<int32_t>(linksDone()); return 0;
  case 16037: *out = 80; return 0;
  default: return QNBError(-3, location, reasonBadIdentifier);
  }
}

int64_t setEngineInteger(int32_t id, int64_t value) {
  static const char16_t *const location = u"QNBSetInteger3";
  if (id == 16040) {
    engineShutdown();
    return 0;
  }
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  switch (id) {
  case 16001:
    if (globals) return emptyLinkCache(*globals, value);
    // A shut-down engine has no link cache left to empty.
    return value == 0 ? 0 : reportDllError(-4, location, u"can only set QNBLINKCACHENUMENTRIES to 0");
  case 16008:
    if (globals) globals->hostWindow = value;
    return 0;
  case 16032:
    if (globals && value >= 0 && value != globals->interfaceStyle)
      globals->interfaceStyle = static_cast<int32_t>(value);
    return 0;
  case 16039:
    if (globals && value >= 0) globals->iconTheme = static_cast<int32_t>(value);
    return 0;
  case 16004: case 16006: case 16015: case 16024: case 16031: case 16034: return 0;
  default: return QNBError(-3, location, reasonBadIdentifier);
  }
}

int32_t getTextKeyedEngineInteger(int32_t id, const char16_t *text, int64_t *out) {
  static const char16_t *const location = u"QNBGetInteger5W";
  if (out) *out = -1;
  if (!out) return QNBError(-4, location, reasonNullPointer);
  if (isMediaTypeQuery(id)) {
    *out = classifyMediaTypeText(id, text);
    return 0;
  }
  LinkFacts facts;
  switch (id) {
  case 25000: case 25001: case 25002: case 25003:
    if (factsOfUrl(text, id >= 25002 ? 1 : 0, facts))
      *out = (id == 25000 || id == 25002) ? facts.statusKind : facts.statusClass;
    return 0;
  case 25004: case 25005: case 25006: {
    StrStore url;
    bool found = text && url.setFileUrlFromPath(text) && factsOfUrl(url.c_str(), 0, facts);
    if (id == 25004) *out = found && facts.imageWidth >= 0 && facts.imageHeight >= 0 ? 1 : 0;
    else if (found) *out = id == 25005 ? facts.imageWidth : facts.imageHeight;
    return 0;
  }
  case 25007:
    if (factsOfUrl(text, 0, facts)) *out = facts.size;
    return 0;
  case 25017:
    if (factsOfUrl(text, 0, facts)) *out = (facts.flags & 0x1000000) ? facts.endTick - facts.startTick : -1;
    return 0;
  case 25026:
    if (!factsOfUrl(text, 0, facts)) return -1;
    *out = facts.flags;
    return 0;
  default: return QNBError(-3, location, reasonBadIdentifier);
  }
}

int32_t getIndexedLinkInteger(int32_t id, int64_t index, int32_t *out) {
  static const char16_t *const location = u"QNBGetInteger6";
  if (out) *out = -1;
  if (!out) return QNBError(-4, location, reasonNullPointer);
  if (id != 30000 && id != 30001) return QNBError(-3, location, reasonBadIdentifier);
  LinkFacts facts;
  if (factsAt(index, facts)) *out = id == 30000 ? facts.statusKind : facts.statusClass;
  return 0;
}

int32_t setIndexedLinkInteger(int32_t id, int64_t index, int64_t value) {
  static const char16_t *const location = u"QNBSetInteger6";
  if (id != 29000) return QNBError(-3, location, reasonBadIdentifier);
  LinkFacts facts;
  if (!factsAt(index, facts)) return reportDllError(-6, location, u"link index is incorrect- no such link");
  if (value == 1) links().recheckLinkAt(linkList(), index);
  return 0;
}

} // namespace

BRD_EXPORT int32_t QNBGetInteger3(int32_t id, int32_t *out) {
  return static_cast<int32_t>(runExport(u"QNBGetInteger3", internalFailure, [&] { return getEngineInteger(id, out); }));
}

BRD_EXPORT int64_t QNBGetInteger3EZ(int32_t id) {
  int32_t value = -1;
  int32_t code = QNBGetInteger3(id, &value);
  return code < 0 ? code : value;
}

BRD_EXPORT int64_t QNBSetInteger3(int32_t id, int64_t value) {
  return runExport(u"QNBSetInteger3", internalFailure, [&] { return setEngineInteger(id, value); });
}

BRD_EXPORT int32_t QNBGetInteger5W(int32_t id, const char16_t *text, int64_t *out) {
  return static_cast<int32_t>(
      runExport(u"QNBGetInteger5W", internalFailure, [&] { return getTextKeyedEngineInteger(id, text, out); }));
}

BRD_EXPORT int64_t QNBGetInteger5EZW(int32_t id, const char16_t *text) {
  int64_t value = -1;
  int32_t code = QNBGetInteger5W(id, text, &value);
  return code < 0 ? code : value;
}

BRD_EXPORT int32_t QNBGetInteger6(int32_t id, int64_t linkIndex, int32_t *out) {
  return static_cast<int32_t>(
      runExport(u"QNBGetInteger6", internalFailure, [&] { return getIndexedLinkInteger(id, linkIndex, out); }));
}

BRD_EXPORT int64_t QNBGetInteger6EZ(int32_t id, int64_t linkIndex) {
  int32_t value = -1;
  int32_t code = QNBGetInteger6(id, linkIndex, &value);
  return code < 0 ? code : value;
}

BRD_EXPORT int32_t QNBSetInteger6(int32_t id, int64_t linkIndex, int64_t value) {
  return static_cast<int32_t>(
      runExport(u"QNBSetInteger6", internalFailure, [&] { return setIndexedLinkInteger(id, linkIndex, value); }));
}
