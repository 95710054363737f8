#pragma once
// The message table of the cache manifest checker (cache_manifest_checker.cpp).
#include <cstdint>

struct MessageEntry;

enum class ManifestMessage : uint8_t {
  header,
  extraText,
  unknownSection,     // {1} the quoted section name and a space, or nothing
  unknownSectionLine,
  unknownSetting,
  cacheScheme,        // {1} the URL's scheme, {2} the manifest's scheme
  networkScheme,      // {1} the URL's scheme, {2} the manifest's scheme
  cacheFragment,
  cacheAgain,
  fallbackFragment,
  fallbackFormat,
  fallbackAgain,
  networkFragment,
  networkAgain,
  obsolete,           // {1} the address of the advice
  count
};

const MessageEntry &manifestMessage(ManifestMessage message);
