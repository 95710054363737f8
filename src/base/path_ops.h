#pragma once
// Path and URL texts: resolving a relative path or URL against a base, normalising dot segments, and the small
// questions asked of a path (drive, scheme, trailing backslash, extension). Everything here works on the text only
// and never touches the file system. The StrStore members of the same family (removeLastPathSegment, toFileUrl,
// setToFileName, ...) are declared in base/str_store.h.
//
// Separator mode: bit 1 means '\' separates segments (Windows paths), bit 2 means '/' (URLs and POSIX paths); with
// both bits '\' is used. A null text reads as an empty one.
#include <cstdint>

class StrStore;

// Results of resolveRelativePath.
enum resolveResult_t : int {
  resolveOk = 0,
  resolveAboveRoot = -1,      // a "../" step went above the base's root
  resolveNormalizeFailed = -3 // normalising the base or the result went above the root
};

// Flags of resolveRelativePath.
enum resolveFlags_t : int64_t {
  resolveBackslash = 1,         // segments are separated by '\'
  resolveSlash = 2,             // segments are separated by '/'
  resolveBaseIsDocument = 4,    // the base names a document: its last segment goes first
  resolveSlashToBackslash = 8,  // a relative path written with '/' is turned to '\' and '\' mode is used
  resolveKeepBase = 16,         // a relative part that is not absolute gives the base text itself
  resolveFragmentKeepsBase = 32, // with resolveBaseIsDocument: a bare "#..." stays on the base document
  resolveModeFromBase = 128,    // add the mode of the base's first separator ('/' gives 2, else 1)
};

// Resolves relative against base into out (emptied first): a query of the base goes (unless relative is a
// fragment), a network-path reference ("//host/...") takes the base's scheme (or "file:" for a drive base), an
// absolute relative part (hasSchemeOrDrive) stands alone, a rooted one ("/x") goes on the base's root, leading
// "../" steps each remove a segment of the base and "./" steps are dropped; the result is normalised (normalizePath).
// Returns resolveOk, or resolveAboveRoot / resolveNormalizeFailed with out empty. A mode without bit 1 or 2 raises
// Exception "2012121100: flag 1 or 2 is required" (after resolveKeepBase and resolveSlashToBackslash are applied).
int resolveRelativePath(StrStore &out, const char16_t *base, const char16_t *relative, int64_t flags);

// out becomes text with every "/./" reduced to "/" and every "/../" removed together with the segment before it
// (with '\' in mode 1); only dot segments between two separators count. *error (when given) is 0, or -2 when a
// "/../" has no segment before it, or only an empty one, or only the root behind the text's first doubled separator
// (the host of "http://host/../x"), which a "/../" never removes; out is then empty. A mode without bit 1 or 2
// raises Exception "2012121102".
StrStore &normalizePath(StrStore &out, const char16_t *text, int mode, int32_t *error);

// True when, in text without surrounding white space, the first of ':', '/' and '\' is a ':' (a scheme such as
// "http:" or a drive such as "C:").
bool hasSchemeOrDrive(const char16_t *text);

// Flag bit 1: text begins with a letter, ':' and '\'; otherwise flag bit 2: with a letter and ':'. Other flags:
// false.
bool hasDriveLetter(const char16_t *text, int flags);

// False for an empty text and for one whose part before the first '?' ends in '\'; otherwise true when it begins
// with a letter, ':' and '\', or with two backslashes.
bool isAbsoluteWindowsPath(const char16_t *text);

// Whether the last unit before the first '?' (of the whole text when there is none) is '\'.
bool endsWithBackslash(const char16_t *text);

// Flag bit 1: text begins, ignoring case, with one of "http:", "https:", "mailto:", "ftp:", "mms:", "rtsp:",
// "telnet:" and "gopher:"; without it: with "http:".
bool isKnownSchemeUrl(const char16_t *text, int flags);

// The index behind the last '.' of the last segment of path (the part behind the last '\'); 0 when it has none.
int64_t extensionStart(const StrStore &path);

// Cuts text (in place) at its last '\': flag bit 1 removes the backslash too, else it stays. Returns whether a
// backslash was found; a null text gives false.
bool cutAtLastBackslash(char16_t *text, int flags);
