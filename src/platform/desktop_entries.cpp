#include "platform/desktop_entries.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_open.h"
#include "platform/folders.h"
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/process.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace desktop {

namespace {

// Reads a whole file; false when it cannot be opened.
bool readWholeFile(std::u16string_view path, std::string &bytes) {
  bytes.clear();
  std::FILE *file = fileio::openFile(path, "rb", nullptr);
  if (!file) return false;
  char buffer[8192];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return true;
}

// Makes the folder and its missing parents (mode 0755, the desktop's usual one); true when it exists.
bool makeFolders(const std::string &path) {
  for (size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = at == std::string::npos ? path : path.substr(0, at);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Runs a desktop tool with its arguments when it is installed: whether it ran and ended with 0.
bool runTool(std::u16string_view name, std::vector<std::u16string> arguments) {
  const std::u16string program = sysinfo::findProgram(name);
  if (program.empty()) return false;
  arguments.insert(arguments.begin(), program);
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult result = proc::run(arguments, options);
  return result.exited && result.exitCode == 0;
}

void refreshCache() { runTool(u"update-desktop-database", {applicationsFolder()}); }

} // namespace

std::u16string applicationsFolder() { return folders::userData() + u"/applications"; }

std::u16string mimeAppsFile() { return folders::userConfig() + u"/mimeapps.list"; }

bool installEntry(std::u16string_view fileName, std::string_view contents,
                  const std::vector<std::u16string> &mimeTypes) {
  const std::u16string folder = applicationsFolder();
  if (!makeFolders(u16::toUtf8(folder)) || !makeFolders(u16::toUtf8(folders::userConfig()))) return false;
  if (!fs::replaceFileContents(folder + u"/" + std::u16string(fileName), contents)) return false;
  std::vector<std::u16string> arguments{u"default", std::u16string(fileName)};
  arguments.insert(arguments.end(), mimeTypes.begin(), mimeTypes.end());
  const bool defaults = mimeTypes.empty() || runTool(u"xdg-mime", arguments);
  refreshCache();
  return defaults;
}

std::string mimeAppsWithout(std::string_view text, const std::vector<std::u16string> &fileNames) {
  std::vector<std::string> names;
  for (const std::u16string &name : fileNames) names.push_back(u16::toUtf8(name));
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t newline = text.find('\n', start);
    const size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
    std::string_view line = text.substr(start, (newline == std::string_view::npos ? text.size() : newline) - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view lineEnd = text.substr(start + line.size(), next - start - line.size());
    const size_t equals = line.find('=');
    const bool entryLine = equals != std::string_view::npos && line.front() != '#' && line.front() != '[';
    bool changed = false;
    std::string kept;
    if (entryLine) {
      // The list: names separated by ';', usually with one behind the last.
      const std::string_view list = line.substr(equals + 1);
      size_t from = 0;
      while (from <= list.size()) {
        size_t semicolon = list.find(';', from);
        if (semicolon == std::string_view::npos) semicolon = list.size();
        const std::string_view item = list.substr(from, semicolon - from);
        bool ours = false;
        for (const std::string &name : names) ours = ours || item == name;
        if (ours) {
          changed = true;
        } else if (!item.empty()) {
          kept.append(item).append(";");
        }
        from = semicolon + 1;
      }
    }
    if (!changed) {
      out.append(text.substr(start, next - start));
    } else if (!kept.empty()) {
      out.append(line.substr(0, equals + 1)).append(kept).append(lineEnd);
    }
    start = next;
  }
  return out;
}

bool removeEntries(const std::vector<std::u16string> &fileNames) {
  bool gone = true;
  const std::u16string folder = applicationsFolder();
  for (const std::u16string &name : fileNames) {
    const std::u16string path = folder + u"/" + name;
    if (fs::exists(path) && !fs::removeFile(path)) gone = false;
  }
  std::string text;
  if (readWholeFile(mimeAppsFile(), text)) {
    const std::string rest = mimeAppsWithout(text, fileNames);
    if (rest != text && !fs::replaceFileContents(mimeAppsFile(), rest)) gone = false;
  }
  refreshCache();
  return gone;
}

} // namespace desktop
