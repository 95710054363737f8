/*
 * Finds a document's kind from its name. The name is first cut down to its extension, then the
 * table is searched from the top, so where two entries list the same extension their order
 * decides.
 */
#include "editor/app/common/file_types.h"

#include "platform/text.h"
#include "ui/parser_scheme_table.h"

namespace {

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  // The size test comes first because the comparison reads a.size() units from both views.
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

// Whether the comma-separated list holds the extension.
bool listHolds(std::u16string_view list, std::u16string_view extension) {
  while (!list.empty()) {
    const size_t comma = list.find(u',');
    // Items are compared untrimmed: in "htm, html" the second item is " html" and does not match
    // "html".
    if (equalsNoCase(list.substr(0, comma), extension)) return true;
    if (comma == std::u16string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

} // namespace

std::u16string_view fileExtensionOf(std::u16string_view name) {
  // Folders go first, so the dot in "v1.2/readme" is not taken for an extension.
  const size_t slash = name.rfind(u'/');
  if (slash != std::u16string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot + 1);
}

int32_t getFileTypeFromName(const ui::ParserSchemeTable &table, std::u16string_view name, uint32_t flags) {
  if (name.empty()) return dockind::unknown;
  // Without this cut "page.html?v=1.2" would yield the extension "2" instead of "html".
  if ((flags & fileTypeAddress) != 0) name = name.substr(0, name.find_first_of(u"?#"));
  const std::u16string_view extension = fileExtensionOf(name);
  if (extension.empty()) return dockind::noExtension;
  for (size_t i = 0; i < table.size(); ++i) {
    const ui::ParserSchemeEntry &entry = table.at(i);
    if ((entry.parserFlags & ui::ParserSchemeEntry::noExtensionPick) != 0) continue;
    if (!listHolds(entry.fileExtensions.view(), extension)) continue;
    const int32_t kind = entry.parserId;
    if (kind == dockind::json || kind == dockind::text) {
      if (equalsNoCase(extension, u"jsonl")) return dockind::jsonLines;
      if (equalsNoCase(extension, u"ndjson")) return dockind::ndjson;
      if (kind == dockind::text && equalsNoCase(extension, u"json")) return dockind::json;
    }
    return kind;
  }
  return dockind::unknown;
}

