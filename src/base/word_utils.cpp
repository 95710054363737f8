// Copies of texts, English word forms, command-like tokens, dash options, tag attributes and calls.
#include "base/word_utils.h"

#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <cstdlib>
#include <cstring>

namespace {

char16_t *copyUnits(const char16_t *text, uint64_t n, const char16_t *failure) {
  char16_t *block = n < SIZE_MAX / sizeof(char16_t) - 1
                        ? static_cast<char16_t *>(std::malloc(static_cast<size_t>(n + 1) * sizeof(char16_t)))
                        : nullptr;
  if (!block) throw EOutOfMemoryError(failure);
  if (n > 0) std::memcpy(block, text, static_cast<size_t>(n) * sizeof(char16_t));
  block[n] = 0;
  return block;
}

const char16_t *skipSpace(const char16_t *p) {
  while (*p && u16::isSpace(*p)) ++p;
  return p;
}

const char16_t *skipHtmlSpace(const char16_t *p) {
  while (*p && u16::isHtmlSpace(*p)) ++p;
  return p;
}

// Sets source to the text from rest on, without its leading white space when skip is set.
void keepRest(StrStore &source, const char16_t *rest, bool skip) {
  StrStore kept(skip ? skipSpace(rest) : rest);
  source = std::move(kept);
}

} // namespace

char16_t *duplicateText(const char16_t *text, uint64_t n) { return copyUnits(text, n, u"duplicateText()"); }

char16_t *duplicateTextN(const char16_t *text, uint64_t n) { return copyUnits(text, n, u"duplicateTextN()"); }

const char16_t *indefiniteArticle(const char16_t *text) {
  switch (u16::toLower(firstLetter(text, 0))) {
  case u'a':
  case u'e':
  case u'i':
  case u'o':
  case u'u':
    return u"an";
  default:
    return u"a";
  }
}

StrStore &pluralize(StrStore &out, const char16_t *word, int64_t count) {
  out.setString(word);
  if (count != 1) out.appendChar(u's');
  return out;
}

StrStore &pluralizeY(StrStore &out, const char16_t *stem, int64_t count) {
  out.setString(stem);
  return out.appendText(count == 1 ? u"y" : u"ies");
}

int nextToken(const char16_t **start, const char16_t **last, const char16_t **next) {
  *last = nullptr;
  *next = nullptr;
  if (!*start || !**start) return tokenNone;
  const char16_t *p = skipSpace(*start);
  *start = p;
  if (!*p) return tokenNone;
  if (*p == u'"' || *p == u'\'') {
    char16_t quote = *p;
    *start = ++p;
    while (*p && *p != quote) ++p;
    *last = p > *start ? p - 1 : *start;
    if (!*p) {
      *next = p;
      return tokenUnterminated;
    }
    *next = p + 1;
    return tokenQuoted;
  }
  while (*p && !u16::isSpace(*p)) ++p;
  *last = p - 1;
  *next = p;
  return tokenPlain;
}

bool parseDashOption(StrStore &source, StrStore &name, StrStore &value, const char16_t *const *options, int flags) {
  const char16_t *p = skipSpace(source.c_str());
  if (*p != u'-' || !options) return false;
  ++p;
  const char16_t *entry = nullptr;
  for (const char16_t *const *o = options; *o && **o; ++o) {
    if (u16::compareNoCaseN(p, *o, u16::length(*o)) == 0) {
      entry = *o;
      break;
    }
  }
  if (!entry) return false;
  p = skipSpace(p + u16::length(entry));
  const char16_t *begin = p;
  const char16_t *end;
  if (*p == u'"' || *p == u'\'') {
    char16_t quote = *p;
    begin = ++p;
    while (*p && *p != quote) ++p;
    end = p;
    if (*p) ++p;
  } else {
    while (*p && !u16::isSpace(*p)) ++p;
    end = p;
  }
  StrStore taken;
  taken.appendChars(begin, static_cast<size_t>(end - begin));
  name.setString(entry);
  keepRest(source, p, (flags & 1) != 0);
  value = std::move(taken);
  return true;
}

bool parseDashLetterOption(StrStore &source, StrStore &option, const StrStore &letters, int flags) {
  const char16_t *p = skipSpace(source.c_str());
  if (p[0] != u'-' || !p[1] || !letters.containsChar(p[1])) return false;
  if ((flags & 2) && !u16::isAsciiDigit(p[2])) return false;
  const char16_t *begin = p + 1;
  const char16_t *end = begin + 1;
  while (*end && (u16::isAlpha(*end) || u16::isDigit(*end) || *end == u'_')) ++end;
  StrStore taken;
  taken.appendChars(begin, static_cast<size_t>(end - begin));
  keepRest(source, end, (flags & 1) != 0);
  option = std::move(taken);
  return true;
}

int parseAttributeAt(const StrStore &text, uint64_t *position, StrStore &name, StrStore &value) {
  if (*position > text.length) return attributeBadPosition;
  const char16_t *base = text.c_str();
  const char16_t *p = skipHtmlSpace(base + *position);
  if (!*p || *p == u'/' || *p == u'>') return attributeNone;
  const char16_t *nameBegin = p;
  while (*p && !u16::isHtmlSpace(*p) && *p != u'=' && *p != u'/' && *p != u'>') ++p;
  const char16_t *nameEnd = p;
  if (!*p) return attributeNameAtEnd;
  p = skipHtmlSpace(p);
  if (*p != u'=') return attributeNoEquals;
  p = skipHtmlSpace(p + 1);
  if (*p != u'"' && *p != u'\'') return attributeNotQuoted;
  char16_t quote = *p;
  const char16_t *valueBegin = ++p;
  while (*p && *p != quote) ++p;
  if (!*p) return attributeUnclosed;
  StrStore newName, newValue;
  newName.appendChars(nameBegin, static_cast<size_t>(nameEnd - nameBegin));
  newValue.appendChars(valueBegin, static_cast<size_t>(p - valueBegin));
  newValue.decodeEntities(0);
  *position = static_cast<uint64_t>(p + 1 - base);
  name = std::move(newName);
  value = std::move(newValue);
  return attributeRead;
}

bool startsWithCall(const StrStore &text, const char16_t *name, uint64_t length) {
  if (!name) return false;
  size_t n = length ? static_cast<size_t>(length) : u16::length(name);
  const char16_t *p = skipHtmlSpace(text.c_str());
  if (u16::length(p) < n || u16::compareN(p, name, n) != 0) return false;
  p = skipHtmlSpace(p + n);
  return *p == u'(';
}

const char16_t *quoteCharOf(uint32_t tokenFlags) {
  if (!(tokenFlags & 1)) return u"";
  return (tokenFlags & 4) ? u"\"" : u"'";
}
