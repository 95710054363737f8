// The builtins of the string tests family: the first candidate a subject begins with, ends with, equals or matches,
// the comparisons, the position of one text in another and the length of a text. Every body answers a number;
// lengths and positions count UTF-16 units; case is ignored by mapping each unit to lower (or upper) case on its
// own, whatever the process locale.
#include <cstdint>
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/pattern_cache.h"
#include "engine/rules/rules_ids.h"
#include "platform/regex16.h"
#include "platform/text.h"

using namespace rules_ids;
using namespace builtin_arguments;

namespace {

using View = std::u16string_view;

bool equalUnits(View a, View b, bool noCase) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && (!noCase || u16::toLower(a[i]) != u16::toLower(b[i]))) return false;
  }
  return true;
}

bool beginsWithText(View subject, View prefix, bool noCase) {
  return prefix.size() <= subject.size() && equalUnits(subject.substr(0, prefix.size()), prefix, noCase);
}

bool endsWithText(View subject, View suffix, bool noCase) {
  return suffix.size() <= subject.size() && equalUnits(subject.substr(subject.size() - suffix.size()), suffix, noCase);
}

// The first position of needle in haystack (ignoring case with noCase); -1 when none or when either is empty.
int64_t findText(View haystack, View needle, bool noCase) {
  if (needle.empty() || needle.size() > haystack.size()) return -1;
  for (size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    if (equalUnits(haystack.substr(i, needle.size()), needle, noCase)) return static_cast<int64_t>(i);
  }
  return -1;
}

// A candidate list of texts: the subject, then the candidates, each tested against the subject with test. The '('
// is taken here when takesParenthesis (the tokenizer removed it otherwise).
template <typename Test>
int64_t textCandidates(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, bool takesParenthesis,
                       Test test) {
  if (in.errorInfo.hasError()) return 0;
  if (takesParenthesis && !openParenthesis(cursor, suffix)) return 0;
  ScratchString subject(in);
  in.evaluateString(*subject, cursor);
  if (in.errorInfo.hasError()) return 0;
  ScratchString scratch(in);
  return firstPassingCandidate(
      in, cursor, suffix, [&]() -> const StrStore & { return readCandidateText(in, cursor, *scratch); },
      [&](const StrStore &candidate) { return test(subject->view(), candidate.view()); });
}

// beginsWithCase / beginsWithNoCase and endsWithCase / endsWithNoCase ('(' removed by the tokenizer).
int64_t affixList(InterpreterW &in, KZProgramStore &cursor, bool ends, bool noCase) {
  try {
    return textCandidates(in, cursor, ends ? u" for endsWith()" : u" for beginsWith()", false,
                          [&](View subject, View candidate) {
                            return ends ? endsWithText(subject, candidate, noCase)
                                        : beginsWithText(subject, candidate, noCase);
                          });
  } catch (const std::exception &e) {
    rethrowWrapped(ends ? wrapEndsWith : wrapBeginsWith, e);
  }
}

// matchCase / matchNoCase: the first candidate whose text equals the subject's.
int64_t matchList(InterpreterW &in, KZProgramStore &cursor, bool noCase) {
  try {
    return textCandidates(in, cursor, noCase ? u" for matchNoCase()" : u" for matchCase()", !noCase,
                          [&](View subject, View candidate) { return equalUnits(subject, candidate, noCase); });
  } catch (const std::exception &e) {
    rethrowWrapped(noCase ? wrapMatchNoCase : wrapMatchCase, e);
  }
}

// The comparison family: mode 0 strcmp, 1 stricmp, 2 strncmp, 3 strnicmp.
int64_t compareTexts(InterpreterW &in, KZProgramStore &cursor, int mode) {
  constexpr const char16_t *suffix = u" for str[ni]cmp()";
  try {
    if (in.errorInfo.hasError()) return 0;
    ScratchString a(in), b(in);
    in.evaluateString(*a, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return 0;
    in.evaluateString(*b, cursor);
    if (in.errorInfo.hasError()) return 0;
    const bool counted = mode >= 2;
    const bool noCase = (mode & 1) != 0;
    size_t n = 0;
    if (counted) {
      if (!comma(cursor, suffix)) return 0;
      n = static_cast<size_t>(in.evaluateInt(cursor)); // a negative count is a huge length: the whole texts
      if (in.errorInfo.hasError()) return 0;
    }
    int result;
    if (counted) {
      result = noCase ? u16::compareNoCaseN(a->c_str(), b->c_str(), n) : u16::compareN(a->c_str(), b->c_str(), n);
    } else {
      result = noCase ? u16::compareNoCase(a->c_str(), b->c_str()) : u16::compare(a->c_str(), b->c_str());
    }
    closeParenthesis(cursor, suffix);
    return result;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapStrcmp, e);
  }
}

// strpos and stripos: haystack, needle.
int64_t position(InterpreterW &in, KZProgramStore &cursor, bool noCase) {
  const char16_t *suffix = noCase ? u" for stripos()" : u" for strpos()";
  try {
    if (in.errorInfo.hasError()) return -1;
    if (!noCase && !openParenthesis(cursor, suffix)) return -1;
    ScratchString haystack(in), needle(in);
    in.evaluateString(*haystack, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return -1;
    in.evaluateString(*needle, cursor);
    if (in.errorInfo.hasError()) return -1;
    closeParenthesis(cursor, suffix);
    return findText(haystack->view(), needle->view(), noCase);
  } catch (const std::exception &e) {
    rethrowWrapped(noCase ? wrapStripos : wrapStrpos, e);
  }
}

} // namespace

int64_t builtins::beginsWithCase(InterpreterW &in, KZProgramStore &cursor) {
  return affixList(in, cursor, false, false);
}
int64_t builtins::beginsWithNoCase(InterpreterW &in, KZProgramStore &cursor) {
  return affixList(in, cursor, false, true);
}
int64_t builtins::endsWithCase(InterpreterW &in, KZProgramStore &cursor) { return affixList(in, cursor, true, false); }
int64_t builtins::endsWithNoCase(InterpreterW &in, KZProgramStore &cursor) {
  return affixList(in, cursor, true, true);
}
int64_t builtins::matchCase(InterpreterW &in, KZProgramStore &cursor) { return matchList(in, cursor, false); }
int64_t builtins::matchNoCase(InterpreterW &in, KZProgramStore &cursor) { return matchList(in, cursor, true); }

int64_t builtins::matchNumber(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for matchNumber()";
  try {
    if (in.errorInfo.hasError()) return 0;
    const int64_t subject = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return 0;
    return firstPassingCandidate(
        in, cursor, suffix, [&]() { return in.evaluateInt(cursor); },
        [&](int64_t candidate) { return candidate == subject; });
  } catch (const std::exception &e) {
    rethrowWrapped(wrapMatchNumber, e);
  }
}

int64_t builtins::matchRegEx(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for matchRegEx()";
  try {
    if (in.errorInfo.hasError()) return 0;
    if (!openParenthesis(cursor, suffix)) return 0;
    ScratchString subject(in);
    in.evaluateString(*subject, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return 0;
    const unsigned options = regexOptions(in.evaluateInt(cursor));
    if (in.errorInfo.hasError()) return 0;
    ScratchString scratch(in);
    return firstPassingCandidate(
        in, cursor, suffix,
        [&]() -> const StrStore & {
          in.evaluateString(*scratch, cursor);
          return *scratch;
        },
        [&](const StrStore &pattern) {
          const regex16::Pattern &compiled = compiledPattern(in, pattern.view(), options);
          if (!compiled.valid()) throw Exception(u"matchRegEx(): " + compiled.error());
          const regex16::Found found = compiled.searchLimited(subject->view());
          if (found == regex16::Found::limitReached) setRegexLimitError(in, cursor, u"matchRegEx()");
          return found == regex16::Found::yes;
        });
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRegEx, e);
  }
}

int64_t builtins::strcmp(InterpreterW &in, KZProgramStore &cursor) { return compareTexts(in, cursor, 0); }
int64_t builtins::stricmp(InterpreterW &in, KZProgramStore &cursor) { return compareTexts(in, cursor, 1); }
int64_t builtins::strncmp(InterpreterW &in, KZProgramStore &cursor) { return compareTexts(in, cursor, 2); }
int64_t builtins::strnicmp(InterpreterW &in, KZProgramStore &cursor) { return compareTexts(in, cursor, 3); }
int64_t builtins::strpos(InterpreterW &in, KZProgramStore &cursor) { return position(in, cursor, false); }
int64_t builtins::stripos(InterpreterW &in, KZProgramStore &cursor) { return position(in, cursor, true); }

int64_t builtins::strlen(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for strlen()";
  try {
    if (in.errorInfo.hasError()) return -1;
    if (!openParenthesis(cursor, suffix)) return -1;
    ScratchString text(in);
    in.evaluateString(*text, cursor);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return -1;
    return static_cast<int64_t>(text->view().size());
  } catch (const std::exception &e) {
    rethrowWrapped(wrapStrlen, e);
  }
}
