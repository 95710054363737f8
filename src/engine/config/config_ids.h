#pragma once
// Error ids of the configuration database: the numbers its exceptions, error holders and error texts carry. A text
// id is the exception's whole message or its start (a suffix may follow after ": ").
#include <cstdint>

namespace config_ids {

// --- ids given as numbers (ErrorInfo codes) ---
inline constexpr int32_t exportNoRootElement = 2004121400; // the import file has no "qnbprograms" element
inline constexpr int32_t exportCannotLoad = 2009010100;    // the import file cannot be read
// Load and save failures, in the store's errorInfo.
inline constexpr int32_t loadUnreadable = 2025061101; // not a file this build reads, or cut short or damaged
inline constexpr int32_t loadBadListId = 2025061102;  // an entry's id list holds an id that names no entry
inline constexpr int32_t loadFailed = 2025061103;     // an exception while the file was read or its events ran
inline constexpr int32_t saveNoFile = 2025061104;     // save was given no file
inline constexpr int32_t saveBadListId = 2025061105;  // an entry's id list holds an id that names no entry
inline constexpr int32_t saveWriteFailed = 2025061106; // a short write, or a string above what the reader takes

// --- ids given as texts (Exception messages) ---
inline constexpr const char16_t *badRecord = u"2022082100";                 // an entry record cannot be read
inline constexpr const char16_t *nullNameSlot = u"CfgStore::name(): 2011032201"; // a table slot without entry
inline constexpr const char16_t *noItemStore = u"2017072000";               // no entry, or an id list outside 0..4
inline constexpr const char16_t *badDescribeMode = u"2016031000";           // describeEntries with a mode not 0..2
inline constexpr const char16_t *describeFailed = u"2011041137: ";          // a failure inside describeEntries
// Shown in place of a missing entry's display name.
inline constexpr const char16_t *missingDisplayName = u"(error 2022082000)";
inline constexpr int missingDisplayNameLength = 18;
// Opens the text shown for a value-type code without description (the code and a closing text follow).
inline constexpr const char16_t *undescribedValueCode = u"[ERROR 2018061500 (";

} // namespace config_ids
