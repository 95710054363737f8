// The document builtins on the HTTP response header lines that the host handed to the job (job string 8009):
// hasHTTPHeader() and getHTTPHeaderValue(). Both may run in any kind of program.
#include <string_view>

#include "base/file_store.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace document_builtins {

namespace {

const FileStore *headerLines(const InterpreterW &in) {
  const JobClass *job = in.engine ? in.engine->run.job : nullptr;
  return job ? job->headerLines.get() : nullptr;
}

// The header name: the literal folded into the keyword's token, or the string of the one evaluated argument and
// its ")". False (name left alone) when the argument failed, its ")" is missing (recorded) or it is no string.
bool readHeaderName(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword, const char16_t *suffix,
                    StrStore &name) {
  if ((keyword.tokenFlags & ProgramToken::stringArg) && keyword.subToken) {
    name.setStringAndStringLength(keyword.subToken->text.c_str(), keyword.subToken->text.length);
    return true;
  }
  VarStore value;
  in.evaluate(value, cursor, InterpreterW::valueUsed);
  if (document_frame::held(in) || !cursor.expectRightParenthesis(suffix)) return false;
  if (!value.isString() || !value.text) return false;
  name.setStringAndStringLength(value.text->c_str(), value.text->length);
  return true;
}

// The value of line when it is a header line of name (the name ignoring case, directly followed by ':'): the text
// after the colon; an empty view with a null data pointer otherwise.
std::u16string_view headerValue(std::u16string_view line, const StrStore &name) {
  const size_t length = static_cast<size_t>(name.length);
  if (length == 0 || line.size() <= length || line[length] != u':') return {};
  if (u16::compareNoCaseN(line.data(), name.c_str(), length) != 0) return {};
  return line.substr(length + 1);
}

} // namespace

bool hasHTTPHeader(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  document_frame::withId(document_ids::wrapHasHTTPHeader, [&] {
    if (document_frame::held(in)) return;
    StrStore name;
    if (!readHeaderName(in, cursor, keyword, u" for hasHTTPHeader()", name)) return;
    const JobClass *job = in.engine ? in.engine->run.job : nullptr;
    result.setInteger(job && job->hasHeaderLine(name) ? 1 : 0);
  });
  return true;
}

bool getHTTPHeaderValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setUndefined();
  document_frame::withId(document_ids::wrapGetHTTPHeaderValue, [&] {
    if (document_frame::held(in)) return;
    StrStore name;
    if (!readHeaderName(in, cursor, keyword, u" for getHTTPHeaderValue()", name)) return;
    // The engine marks a run whose job holds header lines; without that mark there is nothing to look at.
    if (!in.engine || !in.engine->httpHeadersGiven) return;
    const FileStore *lines = headerLines(in);
    if (!lines || name.isEmpty()) return;
    StrStore value;
    for (uint64_t i = 0; i < lines->lines.inarray; ++i) {
      const auto line = lines->lines[i];
      if (!line) continue;
      const std::u16string_view text = headerValue({line->c_str(), static_cast<size_t>(line->length)}, name);
      if (!text.data()) continue;
      value.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
      value.trim();
      result.arrayPushString(value);
    }
  });
  return true;
}

} // namespace document_builtins
