#include "platform/system_sounds.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "platform/text.h"

namespace sounds {

std::u16string themeSoundFile(std::u16string_view event) {
  if (event.empty() || event.find(u'/') != std::u16string_view::npos ||
      event.find(u'\0') != std::u16string_view::npos)
    return {};
  const char *value = std::getenv("XDG_DATA_DIRS");
  const std::string folders = value && value[0] ? value : "/usr/local/share:/usr/share";
  const std::string tail = "/sounds/freedesktop/stereo/" + u16::toUtf8(event) + ".oga";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty() || folder[0] != '/') continue;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string path = (folder == "/" ? std::string() : folder) + tail;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return u16::fromUtf8(path);
  }
  return {};
}

} // namespace sounds
