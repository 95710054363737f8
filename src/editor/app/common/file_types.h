#pragma once
// The editor's file-type table: the source views' parser scheme table (ui/parser_scheme_table.h) read as extensions
// to document kinds (editor/app/common/document_kinds.h).
#include <cstdint>
#include <string_view>

#include "editor/app/common/document_kinds.h"

namespace ui {
class ParserSchemeTable;
}

// Flag of getFileTypeFromName: the name is an address (its query and fragment are not part of the extension).
inline constexpr uint32_t fileTypeAddress = 0x2;

// The kind of a name: -1 for an empty name or an extension no entry lists, 10 without an extension, else the kind of
// the first entry (in table order) that may be chosen by extension and lists it (compared ignoring case); an entry
// of kind 38 or 8 gives 42 for "jsonl" and 43 for "ndjson", and one of kind 8 gives 38 for "json".
int32_t getFileTypeFromName(const ui::ParserSchemeTable &table, std::u16string_view name, uint32_t flags);

// The text after the last '.' of the name's last part; empty without one.
std::u16string_view fileExtensionOf(std::u16string_view name);
