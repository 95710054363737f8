#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include "platform/text.h"

namespace dynlib {

void *open(std::u16string_view path, std::u16string *error) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) {
    if (error) *error = u"no library path";
    return nullptr;
  }
  void *library = ::dlopen(u16::toUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library && error) {
    const char *reason = ::dlerror();
    *error = u16::fromUtf8(reason ? reason : "unknown error");
  }
  return library;
}

void *symbol(void *library, const char *name) {
  if (!library || !name) return nullptr;
  return ::dlsym(library, name);
}

void close(void *library) {
  if (library) ::dlclose(library);
}

} // namespace dynlib
