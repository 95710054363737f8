#pragma once
// The path map of the link checker: rows "pathmapcfg" inside the "pathmapcfgset" element of the link-check
// configuration's path-map document, each mapping addresses that begin with its "basebeginswith" text (ignoring
// case) to its "mapto" text (a local folder for a web address, or a web address for a local folder).
#include <cstdint>

class KZNodeClass;
class StrStore;

// Which of the rows that apply findPathMapEntry prefers.
enum class PathMapPreference : int32_t {
  first,     // the first row that applies
  toWeb,     // the first whose "mapto" starts with "http" (else the first that applies)
  toLocal,   // the first whose "mapto" does not start with "http" (else the first that applies)
};

// The "pathmapcfgset" element of the link-check configuration, or null.
const KZNodeClass *linkCheckPathMap();

// The row of set that applies to text, chosen by preference; null when none applies (or set or text is null).
const KZNodeClass *findPathMapEntry(const KZNodeClass *set, const char16_t *text, PathMapPreference preference);

// out becomes text mapped through the link-check configuration's path map: "mapto" of the first row that applies,
// followed by the rest of text behind its "basebeginswith", with the separators turned to suit the target ('/' for
// a web or file address and for a path written with '/', '\' for a path written with '\'). False, with out a copy
// of text, when no row applies.
bool mapThroughPathMap(const char16_t *text, StrStore &out);
