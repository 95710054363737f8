#include "engine/api/path_map.h"

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "platform/text.h"

namespace {

// Whether a row maps to a web address.
bool mapsToWeb(const KZNodeClass *row) {
  const char16_t *target = row->getAttributeValue(u"mapto", 0);
  return target && u16::compareNoCaseN(target, u"http", 4) == 0;
}

// Whether a target is an address (a web or file address) rather than a path.
bool isAddress(const StrStore &target) {
  return target.beginsWithNoCase(u"http:") || target.beginsWithNoCase(u"https:") || target.beginsWithNoCase(u"file:");
}

} // namespace

const KZNodeClass *linkCheckPathMap() {
  EngineGlobals *globals = engineGlobals();
  ConfigClass *configuration = globals ? globals->linkCheckConfiguration : nullptr;
  return configuration ? configuration->linkChecking.pathMapSet : nullptr;
}

const KZNodeClass *findPathMapEntry(const KZNodeClass *set, const char16_t *text, PathMapPreference preference) {
  if (!set || !text) return nullptr;
  const KZNodeClass *first = nullptr;
  int64_t running = 0;
  while (const KZNodeClass *row = set->findChildByAttribute(u"pathmapcfg", u"basebeginswith", text, running, 1)) {
    ++running;
    if (!first) first = row;
    if (preference == PathMapPreference::first) break;
    if (mapsToWeb(row) == (preference == PathMapPreference::toWeb)) return row;
  }
  return first;
}

bool mapThroughPathMap(const char16_t *text, StrStore &out) {
  out.setString(text);
  const KZNodeClass *row = findPathMapEntry(linkCheckPathMap(), text, PathMapPreference::first);
  if (!row) return false;
  const char16_t *base = row->getAttributeValue(u"basebeginswith", 0);
  const size_t baseLength = base ? u16::length(base) : 0;
  StrStore mapped(row->getAttributeValue(u"mapto", 0));
  const bool backslashes = !isAddress(mapped) && mapped.containsChar(u'\\');
  mapped.appendText(text + baseLength);
  if (backslashes)
    mapped.replaceChar(u'/', u'\\');
  else
    mapped.replaceChar(u'\\', u'/');
  out = std::move(mapped);
  return true;
}
