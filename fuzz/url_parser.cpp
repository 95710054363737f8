// Fuzz target: the URL parser. The text (see fuzz::textOf) is split at its first line feed into a base address and
// an address resolved against it; both are parsed, serialized in every form and copied part by part, and the host
// and IPv6 parsers and the character tests run over the whole text.
#include "base/error_info.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

void serializeAll(const UrlRecord &record) {
  StrStore out;
  int32_t status = 0;
  for (int flags = 0; flags < 8; ++flags) record.serialize(out, flags, &status);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  const size_t split = text.find(u'\n');
  const std::u16string first = text.substr(0, split);
  const std::u16string second = split == std::u16string::npos ? std::u16string() : text.substr(split + 1);

  UrlRecord base;
  base.parse(first.c_str(), nullptr);
  serializeAll(base);
  UrlRecord resolved;
  resolved.parse(second.c_str(), &base);
  serializeAll(resolved);
  // The setters copy parts from one record to another, as the link checker does when it rebuilds an address.
  UrlRecord copy;
  copy.setScheme(resolved.scheme);
  copy.setHost(resolved.host.get());
  copy.setQuery(resolved.query.get());
  copy.setPathSegments(resolved.path.get());
  if (resolved.port) copy.setPort(*resolved.port);
  copy.shrinkToFit();
  serializeAll(copy);
  resolved.clear();
  resolved.parse(first.c_str(), &copy);
  serializeAll(resolved);

  StrStore out;
  urlToText(out, text.c_str());
  ErrorInfo *errors = nullptr;
  parseHost(out, first.c_str(), &errors);
  uint16_t pieces[8] = {};
  parseIpv6Address(pieces, first, &errors);
  std::unique_ptr<ErrorInfo> owned(errors);
  normalizeIpv6Address(out, first, 1);
  hasOnlyUriCharacters(text.c_str());
  return 0;
}
