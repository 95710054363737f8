// Fuzz target: the configuration file reader. The bytes are loaded as a configuration file (the load events of a
// loaded file run too); a file that loads is saved and the saved bytes loaded again.
#include "base/byte_reader.h"
#include "base/str_store.h"
#include "engine/config/cfg_store.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const StrStore name(u"fuzz.cfg");
  CfgStore store;
  MemoryByteReader in(data, size);
  uint8_t outFlags = 0;
  if (store.load(in, name, StrStore(), StrStore(), -1, &outFlags) != 1) return 0;
  // The round trip through a temporary file (removed when closed).
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::tmpfile(), &std::fclose);
  if (!file || !store.save(file.get(), name)) return 0;
  std::vector<unsigned char> saved(static_cast<size_t>(std::ftell(file.get())));
  std::rewind(file.get());
  if (std::fread(saved.data(), 1, saved.size(), file.get()) != saved.size()) return 0;
  CfgStore again;
  MemoryByteReader savedIn(saved.data(), saved.size());
  if (again.load(savedIn, name, StrStore(), StrStore(), -1, &outFlags) != 1) __builtin_trap(); // saved, not readable
  return 0;
}
