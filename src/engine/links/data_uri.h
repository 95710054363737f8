#pragma once
// The check of a data: URI: its syntax (media type, charset parameter, base64 marker, comma), its percent escapes
// and characters, its base64 data, the text of its data in the declared charset, and for an image type the image
// its bytes hold. The check works on a result record, so it serves links of the set and temporary records alike.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/str_store.h"

class LinkCheckRunContext;
class LinkClass;

namespace datauri {

// Options of checkDataUri.
enum : uint32_t {
  shortMessages = 1,   // the syntax messages without the syntax reminder
  checkCharacters = 2, // every character of the data must be allowed in a URL
};

struct DataUriResult {
  int32_t kind = 24;              // 24 good, 23 syntax errors, 25 a bad media type
  const char16_t *status = u"OK"; // constant text
  StrStore comment;
  std::u16string mediaType; // the declared media type (without parameters); empty: none
  bool sized = false;       // an image's pixel size was read
  uint64_t width = 0, height = 0;
};

// Checks text as a data: URI for a link with the use flags and flag word given (the media-type judgement reads
// them).
void checkDataUri(DataUriResult &result, std::u16string_view text, int32_t useFlags, uint32_t linkFlags,
                  uint32_t options);

// The scheme check of data: links: the result becomes the link's status, comment and content type.
void checkDataLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);

} // namespace datauri
