// libcurl loaded when it is first called. libcurl brings some thirty libraries of its own (TLS, Kerberos, LDAP, SSH,
// HTTP/2 and more), whose loading and symbol binding cost a process that never makes a request (a check of one page,
// a configuration load) about a third of its start-up and several megabytes. The engine library therefore does not
// link libcurl: the functions the HTTP client calls are defined here (hidden, like every symbol of ours), and the
// first call loads the system's libcurl and binds them all. Until a call comes, nothing of libcurl is loaded.
//
// When libcurl cannot be loaded (or lacks a function), every call answers as libcurl does for a failure that is not
// the caller's: null handles, CURLE_FAILED_INIT, CURLM_INTERNAL_ERROR, CURLUE_OUT_OF_MEMORY; the reason is given by
// curl_easy_strerror.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "platform/on_demand_library.h"

namespace {

// The library's name as the system's dynamic loader knows it (the package's soname).
constexpr const char16_t *curlLibraryName = u"libcurl.so.4";

#define BRD_CURL_FUNCTIONS(F)                                                                                      \
  F(curl_global_init)                                                                                            \
  F(curl_easy_init)                                                                                              \
  F(curl_easy_cleanup)                                                                                           \
  F(curl_easy_setopt)                                                                                            \
  F(curl_easy_getinfo)                                                                                           \
  F(curl_easy_strerror)                                                                                          \
  F(curl_free)                                                                                                   \
  F(curl_multi_init)                                                                                             \
  F(curl_multi_cleanup)                                                                                          \
  F(curl_multi_add_handle)                                                                                       \
  F(curl_multi_remove_handle)                                                                                    \
  F(curl_multi_perform)                                                                                          \
  F(curl_multi_poll)                                                                                             \
  F(curl_multi_info_read)                                                                                        \
  F(curl_slist_append)                                                                                           \
  F(curl_slist_free_all)                                                                                         \
  F(curl_url)                                                                                                    \
  F(curl_url_cleanup)                                                                                            \
  F(curl_url_get)                                                                                                \
  F(curl_url_set)                                                                                                \
  F(curl_version_info)

// libcurl's functions, every one set (loaded) or none.
struct CurlFunctions {
#define BRD_CURL_MEMBER(name) decltype(&::name) name = nullptr;
  BRD_CURL_FUNCTIONS(BRD_CURL_MEMBER)
#undef BRD_CURL_MEMBER
  bool loaded = false;

  bool bind(void *library) {
    bool all = true;
#define BRD_CURL_BIND(name)                                                                                      \
  name = reinterpret_cast<decltype(name)>(dynlib::symbol(library, #name));                                         \
  all = all && name != nullptr;
    BRD_CURL_FUNCTIONS(BRD_CURL_BIND)
#undef BRD_CURL_BIND
    return all;
  }
};

const CurlFunctions &curlFunctions() { return dynlib::onDemand<CurlFunctions>(curlLibraryName); }

} // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_global_init(flags) : CURLE_FAILED_INIT;
}

CURL *curl_easy_init(void) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_easy_init() : nullptr;
}

void curl_easy_cleanup(CURL *curl) {
  const CurlFunctions &f = curlFunctions();
  if (f.loaded) f.curl_easy_cleanup(curl);
}

// libcurl declares these two with an enum as the last named parameter; an enum whose values fit in int is passed
// as an int on every ABI this builds for, so va_start is sound here (clang warns for enums in general).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// The option's value is read as libcurl reads it: its type follows from the option's number (CURLOPTTYPE_*).
CURLcode curl_easy_setopt(CURL *curl, CURLoption option, ...) {
  const CurlFunctions &f = curlFunctions();
  if (!f.loaded) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = f.curl_easy_setopt(curl, option, va_arg(values, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = f.curl_easy_setopt(curl, option, va_arg(values, void *));
  } else if (option < CURLOPTTYPE_OFF_T) {
    using AnyFunction = void (*)();
    result = f.curl_easy_setopt(curl, option, va_arg(values, AnyFunction));
  } else if (option < CURLOPTTYPE_BLOB) {
    result = f.curl_easy_setopt(curl, option, va_arg(values, curl_off_t));
  } else {
    result = f.curl_easy_setopt(curl, option, va_arg(values, void *));
  }
  va_end(values);
  return result;
}

// Every CURLINFO_* answer is written through a pointer.
CURLcode curl_easy_getinfo(CURL *curl, CURLINFO info, ...) {
  const CurlFunctions &f = curlFunctions();
  if (!f.loaded) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, info);
  const CURLcode result = f.curl_easy_getinfo(curl, info, va_arg(values, void *));
  va_end(values);
  return result;
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

const char *curl_easy_strerror(CURLcode code) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_easy_strerror(code) : "the system's libcurl (libcurl.so.4) could not be loaded";
}

void curl_free(void *p) {
  const CurlFunctions &f = curlFunctions();
  if (f.loaded) f.curl_free(p);
}

CURLM *curl_multi_init(void) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_multi_init() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM *multi) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM *multi, CURL *curl) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_multi_add_handle(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM *multi, CURL *curl) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_multi_remove_handle(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM *multi, int *running) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_multi_perform(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_poll(CURLM *multi, struct curl_waitfd extra[], unsigned int extraCount, int timeoutMs,
                          int *ready) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_multi_poll(multi, extra, extraCount, timeoutMs, ready) : CURLM_INTERNAL_ERROR;
}

CURLMsg *curl_multi_info_read(CURLM *multi, int *left) {
  const CurlFunctions &f = curlFunctions();
  if (f.loaded) return f.curl_multi_info_read(multi, left);
  if (left) *left = 0;
  return nullptr;
}

struct curl_slist *curl_slist_append(struct curl_slist *list, const char *text) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_slist_append(list, text) : nullptr;
}

void curl_slist_free_all(struct curl_slist *list) {
  const CurlFunctions &f = curlFunctions();
  if (f.loaded) f.curl_slist_free_all(list);
}

CURLU *curl_url(void) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_url() : nullptr;
}

void curl_url_cleanup(CURLU *url) {
  const CurlFunctions &f = curlFunctions();
  if (f.loaded) f.curl_url_cleanup(url);
}

CURLUcode curl_url_get(CURLU *url, CURLUPart part, char **text, unsigned int flags) {
  const CurlFunctions &f = curlFunctions();
  if (text) *text = nullptr;
  return f.loaded ? f.curl_url_get(url, part, text, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_set(CURLU *url, CURLUPart part, const char *text, unsigned int flags) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_url_set(url, part, text, flags) : CURLUE_OUT_OF_MEMORY;
}

curl_version_info_data *curl_version_info(CURLversion version) {
  const CurlFunctions &f = curlFunctions();
  return f.loaded ? f.curl_version_info(version) : nullptr;
}

} // extern "C"
