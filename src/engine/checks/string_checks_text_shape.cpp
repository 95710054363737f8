// The string checks of a text's shape that read the document being validated: a comment's hyphens (5, which runs for
// every comment of a document and allocates nothing) and known tags of the running configuration (86). The checks
// of a text's shape that need no document are the interpreter's (engine/rules/text_shape_checks.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/str_store.h"
#include "base/string_array.h"
#include "base/value_syntax.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

bool isSpace(char16_t c) { return u16::isSpace(c); }

bool endsWith(View text, View ending) { return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending; }
bool startsWith(View text, View prefix) { return text.substr(0, prefix.size()) == prefix; }

// The first "--" of token text after its leading white space and "!--", with every '-' that follows it, and the
// first "<!--", as places of the token's located text.
void findCommentPlaces(const StrStoreEx &token, Location &hyphens, Location &nested) {
  const View whole = token.view();
  size_t start = 0;
  while (start < whole.size() && isSpace(whole[start])) ++start;
  if (startsWith(whole.substr(start), u"!--")) start += 3;
  const size_t nestedAt = whole.find(u"<!--", start);
  if (nestedAt != View::npos) {
    token.getLocation(nested, nestedAt, StrStoreEx::locationOfRun);
    nested.length = 4;
  }
  const size_t run = whole.find(u"--", start);
  if (run != View::npos) {
    size_t end = run + 2;
    while (end < whole.size() && whole[end] == u'-') ++end;
    token.getLocation(hyphens, run, StrStoreEx::locationOfRun);
    hyphens.length = static_cast<int64_t>(end - run);
  }
}

// 5: the comment text holds "--" (not counting a closing "--"); server-side includes ("!--#") do not count.
uint64_t commentHoldsHyphens(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  View comment = trimmedWhiteSpace(viewOf(text));
  if (endsWith(comment, u"--")) comment.remove_suffix(2);
  if (startsWith(comment, u"!--#")) return 0;
  if (startsWith(comment, u"!--")) comment.remove_prefix(3);
  if (comment.find(u"--") == View::npos) return 0;
  if (ValEngine *engine = in.engine) {
    MarkupRun &run = markupRunOf(*engine);
    run.comments.hyphenLocation.setUnknown();
    run.comments.nestedLocation.setUnknown();
    const StrStoreEx &token = run.currentToken->text;
    if (values::equalsNoCase(viewOf(text), token.view()))
      findCommentPlaces(token, run.comments.hyphenLocation, run.comments.nestedLocation);
  }
  return 1;
}

// 86: a known tag inside the text, by the running configuration's tag table; its name goes to "checkstringex86tag"
// with flags 1. Without a document being validated there is no tag table to ask: 0.
uint64_t holdsKnownTag(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  const CfgStore *configuration = in.engine ? in.engine->configuration : nullptr;
  if (!text || !configuration) return 0;
  const uint32_t scan = static_cast<uint32_t>(flags & 2);
  if (!configuration->containsKnownTag(text->c_str(), nullptr, scan)) return 0;
  if (flags & 1) {
    StrStore name;
    configuration->containsKnownTag(text->c_str(), &name, scan);
    setTextVariable(in, u"checkstringex86tag", name.view());
  }
  return 1;
}

constexpr StringCheckRow rows[] = {
    {5, commentHoldsHyphens},
    {86, holdsKnownTag},
};

} // namespace

std::span<const StringCheckRow> documentTextChecks() { return rows; }

} // namespace checks
