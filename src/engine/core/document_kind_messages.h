#pragma once
// The message table of the document kind and served media type checks (document_kind.cpp).
#include <cstdint>

struct MessageEntry;

enum class KindMessage : uint8_t {
  javaScriptNoSpelling,
  cssNoSpelling,
  cacheManifestMisserved,     // {1} the served media type
  cannotCheckType,            // {1} the served media type, {2} the header sentence (headerGiven) or nothing
  cannotCheckVbScript,        // {1} the file extension
  htmlMisserved,              // {1} the served media type
  noContentType,
  obsoleteJavaScriptType,     // {1} the media type
  experimentalJavaScriptType, // {1} the media type
  count
};

const MessageEntry &kindMessage(KindMessage message);

// The sentence that names the Content-Type header given ({1}), with its leading space.
extern const char16_t *const headerGivenSentence;
