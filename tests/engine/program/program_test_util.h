#pragma once
// Helpers for the tests of the program store: tokenizing a text and describing the token list in one line.
#include <cstdio>
#include <memory>
#include <string>

#include "base/error_info.h"
#include "base/int_store.h"
#include "base/str_store_ex.h"
#include "engine/program/program_store.h"
#include "platform/text.h"

namespace programtest {

// A located string holding exactly text (its block is length + 1 units, so an over-read leaves the block).
inline std::unique_ptr<StrStoreEx> sourceOf(std::u16string_view text) {
  auto source = std::make_unique<StrStoreEx>();
  source->setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  return source;
}

inline std::unique_ptr<KZProgramStore> tokenizeText(std::u16string_view text, uint32_t options = 0) {
  auto store = std::make_unique<KZProgramStore>();
  auto source = sourceOf(text);
  store->tokenize(source.get(), options);
  return store;
}

inline std::string utf8(const StrStore &s) { return u16::toUtf8(s.view()); }

// One token as type:text, then =value (integers and strings carrying one), ->value (links), ~float, /flags (hex,
// without the link bit), ! (call name), [list] (integer parameters) and {sub-token}.
inline std::string describeToken(const ProgramToken &t) {
  std::string out = std::to_string(t.type) + ":" + utf8(t.text);
  if (t.hasIntValue || (t.tokenFlags & ProgramToken::stringWithInt)) out += "=" + std::to_string(t.value);
  if (t.tokenFlags & ProgramToken::linked) out += "->" + std::to_string(t.value);
  if (t.extra && t.type == 24) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "~%g", t.extra->floatValue);
    out += buf;
  }
  if (uint32_t flags = t.tokenFlags & ~uint32_t{ProgramToken::linked}) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "/%x", flags);
    out += buf;
  }
  if (t.isCallName) out += "!";
  if (t.extra && t.extra->intParams) {
    out += "[";
    for (int64_t i = 0; i < t.extra->intParams->count; ++i)
      out += (i ? "," : "") + std::to_string((*t.extra->intParams)[i]);
    out += "]";
  }
  if (t.subToken) out += "{" + describeToken(*t.subToken) + "}";
  return out;
}

// The whole list, tokens separated by one space.
inline std::string describe(const KZProgramStore &store) {
  std::string out;
  for (uint64_t i = 0; i < store.count; ++i) {
    if (i) out += " ";
    const ProgramToken *t = store.tokenAt(i);
    out += t ? describeToken(*t) : "<null>";
  }
  return out;
}

inline int32_t errorCode(const KZProgramStore &store) { return store.errorInfo ? store.errorInfo->code : 0; }

inline std::u16string errorText(const KZProgramStore &store) {
  if (!store.errorInfo || !store.errorInfo->text) return u"";
  return std::u16string(store.errorInfo->text->view());
}

} // namespace programtest
