/*
 * Keeps most-recently-used lists of files and folders, and turns folders of .txt files into the
 * new-document menu. addRecentFile feeds both lists, while load and store exchange them with the
 * caller's StringArrayStore objects. The template half holds no state: listTemplateFiles reads
 * names from disk, buildTemplateMenu arranges them as items, and templateRequest turns a chosen
 * item back into a path. That round trip rests on the item's origin and caption alone.
 */
#include "editor/main/recent_lists.h"

#include <algorithm>

#include "base/string_array.h"
#include "base/task_dialog.h"
#include "editor/main/open_document.h"
#include "platform/dialog.h"
#include "platform/fs_files.h"
#include "platform/text.h"

namespace mainwin {

namespace {

// The shorter text wins when the common part is equal, so "Page" comes before "page 2". Names that
// differ only in case count as equal, which leaves their order to the sorting call.
bool lessNoCase(const std::u16string &a, const std::u16string &b) {
  const size_t n = std::min(a.size(), b.size());
  const int order = u16::compareNoCaseN(a.data(), b.data(), n);
  return order != 0 ? order < 0 : a.size() < b.size();
}

bool containsNoCase(std::u16string_view text, std::u16string_view part) {
  if (part.size() > text.size()) return false;
  for (size_t at = 0; at + part.size() <= text.size(); ++at) {
    if (u16::compareNoCaseN(text.data() + at, part.data(), part.size()) == 0) return true;
  }
  return false;
}

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

// entry must not view a string inside list, because the removal shifts strings before entry is
// copied.
void putFirst(std::vector<std::u16string> &list, std::u16string_view entry) {
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
  list.insert(list.begin(), std::u16string(entry));
  if (list.size() > RecentLists::maxEntries) list.resize(RecentLists::maxEntries);
}

bool askToClear(const char16_t *text) {
  return KZTaskDialogMBW(nullptr, text, u"Brindle: Clear List?",
                         dialog::MB_YESNO | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND, u"Are you sure?",
                         nullptr) == dialog::IDYES;
}

// The closing separator depends on there being names, so an empty folder leaves no stray line. The
// names "a", "m-" and "z" give a, separator, z, separator: the '-' name keeps its sorted place but
// loses its caption.
void addItems(std::vector<TemplateMenuItem> &menu, const std::vector<std::u16string> &names, int32_t origin) {
  if (names.empty()) return;
  for (const std::u16string &name : names) {
    if (!name.empty() && name.back() == u'-') {
      menu.push_back({TemplateMenuItem::separator, {}, origin, {}});
    } else {
      menu.push_back({TemplateMenuItem::templateFile, name, origin, {}});
    }
  }
  menu.push_back({TemplateMenuItem::separator, {}, origin, {}});
}

} // namespace

// name is read again after the old entry is erased, so it must not view a string held in files. A
// file used again takes the code page of this call, not its earlier one.
void RecentLists::addRecentFile(std::u16string_view name, int32_t codePage) {
  if (name.empty()) return;
  files.erase(std::remove_if(files.begin(), files.end(), [&](const RecentFile &f) { return f.name == name; }),
              files.end());
  files.insert(files.begin(), RecentFile{std::u16string(name), codePage > 0 ? codePage : -1});
  if (files.size() > maxEntries) files.resize(maxEntries);
  // "/srv/web/a.html" gives "/srv/web". A file directly under the root, such as "/a.html", has its
  // slash at 0 and adds no folder; nor does a name without a slash.
  const size_t slash = name.rfind(u'/');
  if (slash != std::u16string_view::npos && slash > 0) putFirst(folders, name.substr(0, slash));
}

bool RecentLists::holds(std::u16string_view name) const {
  return std::any_of(files.begin(), files.end(), [&](const RecentFile &f) { return f.name == name; });
}

void RecentLists::removeFile(std::u16string_view name) {
  auto found = std::find_if(files.begin(), files.end(), [&](const RecentFile &f) { return f.name == name; });
  if (found != files.end()) files.erase(found);
}

void RecentLists::load(const StringArrayStore &fileList, const StringArrayStore &folderList) {
  files.clear();
  folders.clear();
  // The limit counts kept entries rather than i, so skipped empty ones use up none of the 15
  // places.
  for (uint64_t i = 0; i < fileList.count() && files.size() < maxEntries; ++i) {
    const std::u16string_view name = fileList.textAt(i).view();
    if (name.empty()) continue;
    const int32_t codePage = fileList.getValue(static_cast<int64_t>(i), 0);
    files.push_back(RecentFile{std::u16string(name), codePage > 0 ? codePage : -1});
  }
  for (uint64_t i = 0; i < folderList.count() && folders.size() < maxEntries; ++i) {
    if (!folderList.textAt(i).isEmpty()) folders.emplace_back(folderList.textAt(i).view());
  }
}

void RecentLists::store(StringArrayStore &fileList, StringArrayStore &folderList) const {
  fileList.clear();
  folderList.clear();
  for (const RecentFile &file : files) {
    // index stays -1 unless add reports a position; the code page is then left out, as there is no
    // entry to attach it to.
    int64_t index = -1;
    fileList.add(file.name.c_str(), StringArrayStore::atEnd | StringArrayStore::noTrim, &index);
    if (index >= 0 && file.codePage > 0) fileList.setValue(index, 0, file.codePage);
  }
  for (const std::u16string &folder : folders) {
    folderList.add(folder.c_str(), StringArrayStore::atEnd | StringArrayStore::noTrim);
  }
}

// Sorts a copy because the order of folders itself records recent use. The stable sort keeps
// folders that differ only in case in that order.
std::vector<std::u16string> RecentLists::sortedFolders() const {
  std::vector<std::u16string> sorted = folders;
  std::stable_sort(sorted.begin(), sorted.end(), lessNoCase);
  return sorted;
}

// An entry of 90 characters passes unchanged; one of 100 loses its first 10 and comes out 93 long
// with the dots.
std::u16string RecentLists::menuCaption(std::u16string_view entry) {
  if (entry.size() <= captionLimit) return std::u16string(entry);
  return u"..." + std::u16string(entry.substr(entry.size() - captionLimit));
}

std::u16string RecentLists::clearFiles() {
  if (!askToClear(u"Are you sure you want to clear the recent files list?")) return u"Clear canceled.";
  files.clear();
  return u"Recent files list cleared.";
}

std::u16string RecentLists::clearFolders() {
  if (!askToClear(u"Are you sure you want to clear the recent folder list?")) return u"Clear canceled.";
  folders.clear();
  return u"Recent folder list cleared.";
}

std::vector<std::u16string> listTemplateFiles(std::u16string_view folder) {
  std::vector<std::u16string> names;
  bool robots = false;
  for (const std::u16string &file : fs::listFiles(folder, u"")) {
    // The size test drops a file called just ".txt", whose name would be empty, and keeps size() -
    // 4 from wrapping below zero.
    if (file.size() <= 4 || !equalsNoCase(std::u16string_view(file).substr(file.size() - 4), u".txt")) continue;
    std::u16string name = file.substr(0, file.size() - 4);
    // "robots.txt" arrives here as "robots" and "robots.txt.txt" as "robots.txt"; one flag covers
    // both, so whichever the folder listing gives first is kept.
    if (equalsNoCase(name, u"robots") || equalsNoCase(name, u"robots.txt")) {
      if (robots) continue;
      robots = true;
    }
    // Inserting at the upper bound keeps names sorted throughout. std::move is only a cast here:
    // the string is taken inside insert, after upper_bound has read it.
    names.insert(std::upper_bound(names.begin(), names.end(), name, lessNoCase), std::move(name));
  }
  return names;
}

std::vector<TemplateMenuItem> buildTemplateMenu(std::u16string_view userFolder, std::u16string_view programFolder) {
  std::vector<TemplateMenuItem> menu;
  menu.push_back({TemplateMenuItem::blank, u"Blank Document", 0, {}});
  menu.push_back({TemplateMenuItem::separator, {}, 0, {}});
  addItems(menu, listTemplateFiles(userFolder), 1);
  addItems(menu, listTemplateFiles(programFolder), 0);
  const std::vector<std::u16string> more = listTemplateFiles(std::u16string(programFolder) + u"/More");
  if (!more.empty()) {
    TemplateMenuItem moreMenu{TemplateMenuItem::moreMenu, u"More", 2, {}};
    addItems(moreMenu.items, more, 2);
    moreMenu.items.pop_back(); // the separator after the last name goes after the submenu
    menu.push_back(std::move(moreMenu));
    menu.push_back({TemplateMenuItem::separator, {}, 0, {}});
  }
  menu.push_back({TemplateMenuItem::refresh, u"Refresh", 0, {}});
  menu.push_back({TemplateMenuItem::quickHelp, u"Quick Help", 0, {}});
  return menu;
}

std::u16string templateHint(const TemplateMenuItem &item) {
  const std::u16string file = item.caption + u".txt";
  if (equalsNoCase(item.caption, u"robots") || equalsNoCase(item.caption, u"robots.txt")) {
    return u"New robots.txt file using \"" + file + u"\" as a template.";
  }
  return u"New document using \"" + file + u"\" as a template.";
}

bool templateAdvisesHtml5(std::u16string_view caption) {
  return containsNoCase(caption, u"XHTML 1") || containsNoCase(caption, u"HTML 4");
}

// Puts into words the sorting of listTemplateFiles, the '-' rule of addItems and the group order
// of buildTemplateMenu, so a change to one of them needs a change here.
std::u16string templateHelpText(std::u16string_view userFolder, std::u16string_view programFolder) {
  return u"New current-user document templates are stored in the \"" + std::u16string(userFolder) +
         u"\" folder. New all-user document templates are stored in the \"" + std::u16string(programFolder) +
         u"\" folder. The existing templates may be edited or new ones may be created by creating new *.txt files in "
         u"the appropriate folder.\n\nNote that when the template menu is created, current-user templates appear "
         u"before all-user templates and the template filenames are alphabetized.\n\nEnding the template filename "
         u"with a '-' causes it to be a separator. Example: \"MyNewTemplate-.txt\". The actual filenames ending in "
         u"'-' will not appear in the template menu because they will only result in a new separator. The filename "
         u"before the '-' is used to determine where the separator will go because it is alphabetized with the other "
         u"filenames.";
}

void templateRequest(const TemplateMenuItem &item, std::u16string_view userFolder, std::u16string_view programFolder,
                     FileTabRequest &request) {
  // Must mirror the folders buildTemplateMenu listed for each origin, or the path names a file
  // that was never found.
  std::u16string path(item.origin == 1 ? userFolder : programFolder);
  if (item.origin == 2) path += u"/More";
  path += u"/" + item.caption + u".txt";
  const std::u16string_view caption = item.caption;
  // "JavaScript module" gets openType13, while "HTML5 with JavaScript" does not, because the HTML
  // version in its name rules it out.
  const bool javaScript = containsNoCase(caption, u"JavaScript") && !containsNoCase(caption, u"XHTML 1") &&
                          !containsNoCase(caption, u"HTML 4") && !containsNoCase(caption, u"HTML 5") &&
                          !containsNoCase(caption, u"HTML5");
  request.flags = openUntitled | openSkipTypeCheck | openJustCreated | openNoRecent | openCountsUnchanged |
                  (javaScript ? static_cast<uint32_t>(openType13) : 0u);
  // The ending is part of the match: "My PHP" gives "My PHP.txt" and 33, while "PHP 8" gives "PHP
  // 8.txt", which does not match. Both tests read path, so they come before it is moved into the
  // request.
  request.documentType = containsNoCase(path, u"robots.txt") ? 39 : containsNoCase(path, u"PHP.txt") ? 33 : 0;
  request.codePage = -1;
  request.hasFileName = true;
  request.fileName = std::move(path);
}

} // namespace mainwin
