// The Shell windows' filter patterns and remembered folder.
#include "editor/main/shell_windows.h"

#include <string>

#include "platform/text.h"

namespace mainwin {

namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string_view trim(std::u16string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

} // namespace

// The first '(' decides where the pattern starts. The rest is trimmed before the test for ')', so
// blanks after the bracket do no harm, while "Text (*.txt) files" gives none. "All ()" gives an
// empty pattern, not none.
std::optional<std::u16string> shellFilterPattern(std::u16string_view entry) {
  const size_t open = entry.find(u'(');
  if (open == std::u16string_view::npos) return std::nullopt;
  std::u16string_view rest = trim(entry.substr(open + 1));
  if (rest.empty() || rest.back() != u')') return std::nullopt;
  rest.remove_suffix(1);
  return std::u16string(rest);
}

std::vector<std::u16string> shellFilterPatterns(std::u16string_view pattern) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  // The loop runs one step past the last character, so the end of the text closes the final part
  // just as a separator does. The size test must stay first, as it keeps that extra step from
  // reading pattern[i]. "*.htm; ,*.html" gives "*.htm" and "*.html".
  for (size_t i = 0; i <= pattern.size(); ++i) {
    if (i < pattern.size() && pattern[i] != u';' && pattern[i] != u',') continue;
    const std::u16string_view part = trim(pattern.substr(start, i - start));
    if (!part.empty()) parts.emplace_back(part);
    start = i + 1;
  }
  return parts;
}

std::u16string shellStartFolder(std::u16string_view remembered, bool (*isFolder)(std::u16string_view)) {
  // An empty setting is answered without calling isFolder.
  if (remembered.empty() || !isFolder(remembered)) return {};
  return std::u16string(remembered);
}

std::u16string newShellFolderName(std::u16string_view folder, bool (*exists)(std::u16string_view)) {
  std::u16string base(folder);
  // "/home" and "/home/" both become "/home/", and an empty folder becomes "/".
  if (base.empty() || base.back() != u'/') base += u'/';
  const std::u16string name = u"New Folder";
  if (!exists(base + name)) return name;
  // Counting has no upper limit and ends only when exists reports a free name.
  for (int n = 2;; ++n) {
    const std::u16string numbered = name + u" (" + u16::fromUtf8(std::to_string(n)) + u")";
    if (!exists(base + numbered)) return numbered;
  }
}

std::u16string newShellFolderFailedStatus(std::u16string_view folder) {
  return u"Could not create a new folder in '" + std::u16string(folder) + u"'.";
}

std::u16string shellObjectsStatus(std::u16string_view name, bool done) {
  return std::u16string(done ? u"Done creating" : u"Creating") + u" shell objects for '" + std::u16string(name) +
         u"' window...";
}

} // namespace mainwin
