#include "platform/full_path.h"

#include "platform/text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace fs {

namespace {

bool isWindowsForm(std::u16string_view path) {
  bool drive = path.size() >= 2 && path[1] == u':' &&
               ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
  return drive || path.substr(0, 2) == u"\\\\";
}

bool currentFolder(std::u16string &out) {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return false;
    buffer.resize(buffer.size() * 2);
  }
  out = u16::fromUtf8(buffer.data());
  return true;
}

bool entryExists(const std::u16string &path) {
  std::string native = u16::toUtf8(path);
  struct stat info;
  return stat(native.c_str(), &info) == 0;
}

} // namespace

bool fullPathName(std::u16string_view path, std::u16string &out) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos || isWindowsForm(path)) return false;
  std::u16string whole;
  if (path[0] != u'/') {
    if (!currentFolder(whole)) return false;
    whole += u'/';
  }
  whole += path;

  std::vector<std::u16string_view> segments;
  std::u16string_view rest(whole);
  while (!rest.empty()) {
    size_t slash = rest.find(u'/');
    std::u16string_view segment = rest.substr(0, slash);
    rest = slash == std::u16string_view::npos ? std::u16string_view() : rest.substr(slash + 1);
    if (segment.empty() || segment == u".") continue;
    if (segment == u"..") {
      if (!segments.empty()) segments.pop_back();
      continue;
    }
    segments.push_back(segment);
  }
  std::u16string result;
  for (std::u16string_view segment : segments) {
    result += u'/';
    result += segment;
  }
  if (result.empty() || whole.back() == u'/') result += u'/';
  if (result.size() > maxFullPath) return false;
  out = std::move(result);
  return true;
}

bool searchFileOnPath(std::u16string_view name, std::u16string &out) {
  if (name.empty() || name.find(u'\0') != std::u16string_view::npos || isWindowsForm(name)) return false;
  std::u16string candidate;
  if (name.find(u'/') != std::u16string_view::npos) {
    if (!fullPathName(name, candidate) || !entryExists(candidate)) return false;
    out = std::move(candidate);
    return true;
  }
  std::vector<std::u16string> folders{u"."};
  if (const char *path = std::getenv("PATH")) {
    std::u16string list = u16::fromUtf8(path);
    size_t start = 0;
    for (;;) {
      size_t colon = list.find(u':', start);
      std::u16string folder = list.substr(start, colon == std::u16string::npos ? std::u16string::npos : colon - start);
      folders.push_back(folder.empty() ? u"." : folder); // an empty entry is the current folder
      if (colon == std::u16string::npos) break;
      start = colon + 1;
    }
  }
  for (const std::u16string &folder : folders) {
    std::u16string path = folder + u'/';
    path += name;
    if (fullPathName(path, candidate) && entryExists(candidate)) {
      out = std::move(candidate);
      return true;
    }
  }
  return false;
}

} // namespace fs
