#pragma once
// The Shell windows' settings without a window: the patterns of their lists' file-type filters (the entries are
// the editor options' filter list) and the remembered folder.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mainwin {

// The pattern of a filter entry: the text after its first '(' trimmed, without the closing ')' ("*.css" from
// "CSS Files (*.css)"). None for an entry without '(' or whose rest does not end with ')'.
std::optional<std::u16string> shellFilterPattern(std::u16string_view entry);
// The patterns of a filter, split at ';' and ',' ("*.htm;*.html" gives both); empty parts are dropped.
std::vector<std::u16string> shellFilterPatterns(std::u16string_view pattern);

// The remembered folder when it still exists; else empty (the setting is cleared).
std::u16string shellStartFolder(std::u16string_view remembered, bool (*isFolder)(std::u16string_view));

// The name of a new folder in a Shell list's folder: "New Folder", else the first free "New Folder (2)", "(3)", ...
std::u16string newShellFolderName(std::u16string_view folder, bool (*exists)(std::u16string_view));
// "Could not create a new folder in '/some/folder'."
std::u16string newShellFolderFailedStatus(std::u16string_view folder);

inline constexpr std::u16string_view shellCreatingStatus = u"Creating and initializing Shell Window(s)...";
// "Creating shell objects for 'Shell 1' window..." and "Done creating shell objects for 'Shell 1' window...".
std::u16string shellObjectsStatus(std::u16string_view name, bool done);

} // namespace mainwin
