#pragma once
// The recent files and recent folders lists and their menus' texts, the new-document templates menu, without a
// window. Entries are compared exactly: the file system tells "a.html" and "A.html" apart.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StringArrayStore;

namespace mainwin {

struct FileTabRequest;

struct RecentFile {
  std::u16string name;
  int32_t codePage = -1; // -1: detect
};

class RecentLists {
 public:
  static constexpr size_t maxEntries = 15;
  // A menu caption longer than this shows "..." and its last this many characters.
  static constexpr size_t captionLimit = 90;

  std::vector<RecentFile> files;      // most recently used first
  std::vector<std::u16string> folders;

  // Puts the file at the front of the recent files (an equal entry goes; the list is cut to its maximum) with its
  // code page when above 0, and its folder at the front of the recent folders. Nothing for an empty name.
  void addRecentFile(std::u16string_view name, int32_t codePage);
  bool holds(std::u16string_view name) const;
  void removeFile(std::u16string_view name);
  // The recent folders sorted by text ignoring case, as their menus show them.
  std::vector<std::u16string> sortedFolders() const;
  // A menu caption: the entry, or "..." and its last captionLimit characters.
  static std::u16string menuCaption(std::u16string_view entry);
  // The lists as the editor's options keep and store them: file entries with their code page as value 0 (none when
  // not above 0), folder entries as texts. load replaces both lists (empty entries skipped, at most maxEntries).
  void load(const StringArrayStore &fileList, const StringArrayStore &folderList);
  void store(StringArrayStore &fileList, StringArrayStore &folderList) const;
  // Clears a list after the question "Are you sure ...": the status-bar text it leaves.
  std::u16string clearFiles();
  std::u16string clearFolders();
};

// An item of the new-document templates menu.
struct TemplateMenuItem {
  enum Kind { blank, separator, templateFile, moreMenu, refresh, quickHelp };
  Kind kind = separator;
  std::u16string caption;
  int32_t origin = 0; // templates: 1 the user's folder, 0 the program's, 2 the program's "More" folder
  std::vector<TemplateMenuItem> items; // of the "More" menu
};

// The template names in a folder: its files ending in ".txt" (any case) without that ending, sorted ignoring case;
// of "robots" and "robots.txt" only the first found.
std::vector<std::u16string> listTemplateFiles(std::u16string_view folder);
// The menu: "Blank Document", a separator, the user's templates, the program's, the "More" menu, "Refresh" and
// "Quick Help"; a name ending in '-' is a separator.
std::vector<TemplateMenuItem> buildTemplateMenu(std::u16string_view userFolder, std::u16string_view programFolder);
// The hint of a template item: "New robots.txt file using ..." for the robots template, else "New document using
// \"" + name + ".txt\" as a template.".
std::u16string templateHint(const TemplateMenuItem &item);
// Whether opening the template first advises HTML5 (its name holds "XHTML 1" or "HTML 4", ignoring case).
bool templateAdvisesHtml5(std::u16string_view caption);
// The advice and its do-not-show-again bit in the tip bits.
inline constexpr std::u16string_view html5Advice =
    u"We strongly recommend that new documents use HTML5, but be careful when using the parts of HTML5 that are not "
    u"yet stable and well-supported.\n\nUsing HTML5 should improve document structure, compatibility, and "
    u"accessibility.";
inline constexpr uint32_t tipHtml5Advice = 0x1000;
// The Quick Help text of the templates menu for the two folders.
std::u16string templateHelpText(std::u16string_view userFolder, std::u16string_view programFolder);

// The request that opens a template: untitled, unchanged, no type check, no validation, not in the recent lists;
// type 13 for a JavaScript template, 39 for robots.txt, 33 for PHP.
void templateRequest(const TemplateMenuItem &item, std::u16string_view userFolder, std::u16string_view programFolder,
                     FileTabRequest &request);

} // namespace mainwin
