// The charset table and its lookups; StrStore's charset members (setCharsetFromContentType, getStringA).
#include "base/charsets.h"

#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/codepage.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

namespace {

// Row order matters: both searches below stop at the first match, so moving a row can change which
// name or code page answers.
constexpr CharsetEntry kCharsets[] = {
#include "base/charset_table.inc"
};

// The rows without the one that ends the table.
constexpr size_t kCharsetCount = sizeof(kCharsets) / sizeof(kCharsets[0]) - 1;
static_assert(kCharsetCount == 57, "the charset table has 57 rows");

struct EncodingLabel {
  std::string_view label; // lower case
  int32_t codePage;
};

constexpr EncodingLabel kEncodingLabels[] = {
#include "base/encoding_labels.inc"
};
// The binary search in codePageFromEncodingLabel needs this order, so a row out of place stops the
// build instead of making lookups miss.
static_assert(std::is_sorted(std::begin(kEncodingLabels), std::end(kEncodingLabels),
                             [](const EncodingLabel &a, const EncodingLabel &b) { return a.label < b.label; }),
              "the encoding labels are sorted");

// The longest label of the table.
constexpr size_t kLongestLabel = [] {
  // Computed from the rows, so the stack buffer in codePageFromEncodingLabel grows with the table.
  size_t longest = 0;
  for (const EncodingLabel &row : kEncodingLabels) longest = std::max(longest, row.label.size());
  return longest;
}();

constexpr bool isLabelSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// The first row with the code page, or null.
const CharsetEntry *findCodePage(int32_t codePage) {
  // A linear scan up to kCharsetCount, so the row that ends the table is never compared.
  for (size_t i = 0; i < kCharsetCount; ++i) {
    if (kCharsets[i].codePage == codePage) return &kCharsets[i];
  }
  return nullptr;
}

// A charset name repaired by replacing every occurrence of find (any case) by with; true, with out set to the
// upper-cased result, when the table knows it.
bool repairName(StrStore &out, const char16_t *name, const char16_t *find, const char16_t *with) {
  // The repair is made in a separate store, so out changes only once the result has been found.
  // "iso8859-1" becomes "ISO-8859-1" and is then looked up.
  StrStore repaired(name);
  repaired.replaceNoCase(find, with);
  // Every negative answer is refused: -1 for an unknown name, and also kCodePageUnsupported if the
  // matching row holds it.
  if (codePageFromCharsetName(repaired.c_str()) < 0) return false;
  for (uint64_t i = 0; i < repaired.length; ++i) repaired.string[i] = u16::toUpper(repaired.string[i]);
  out = repaired;
  return true;
}

} // namespace

const CharsetEntry *charsetTable() { return kCharsets; }

size_t charsetTableSize() { return kCharsetCount; }

int32_t codePageFromCharsetName(const char16_t *name) {
  if (!name || !*name) return -1;
  for (size_t i = 0; i < kCharsetCount; ++i) {
    // The row's value is returned as it is, so a caller has to tell kCodePageUnsupported apart
    // from the -1 of an unknown name.
    if (u16::compareNoCase(kCharsets[i].name, name) == 0) return kCharsets[i].codePage;
  }
  return -1;
}

int32_t codePageFromEncodingLabel(const char16_t *label) {
  if (!label) return -1;
  std::u16string_view name(label);
  while (!name.empty() && isLabelSpace(name.front())) name.remove_prefix(1);
  while (!name.empty() && isLabelSpace(name.back())) name.remove_suffix(1);
  // This length check keeps the loop below within lower; a longer name could not match any label
  // anyway.
  if (name.empty() || name.size() > kLongestLabel) return -1;
  char lower[kLongestLabel];
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    // Tested before the cast to char, which would cut U+0161 to 0x61 and let it pass as "a".
    if (c >= 0x80) return -1; // every label is ASCII
    lower[i] = static_cast<char>(c >= u'A' && c <= u'Z' ? c + 32 : c);
  }
  const std::string_view key(lower, name.size());
  // lower_bound gives the first label not less than key, which may be the end or a greater label,
  // hence the equality test below.
  const EncodingLabel *row = std::lower_bound(std::begin(kEncodingLabels), std::end(kEncodingLabels), key,
                                              [](const EncodingLabel &e, std::string_view k) { return e.label < k; });
  return row != std::end(kEncodingLabels) && row->label == key ? row->codePage : -1;
}

// The name points into the constant table, so the caller must not free it.
const char16_t *charsetNameFromCodePage(int32_t codePage) {
  const CharsetEntry *row = findCodePage(codePage);
  return row ? row->name : nullptr;
}

const char *canonicalCharsetName(int32_t codePage) {
  const CharsetEntry *row = findCodePage(codePage);
  return row ? row->canonical : nullptr;
}

bool correctCharsetName(StrStore &out, const char16_t *name) {
  if (!name || !*name) return false;
  // The first spelling found decides: a name holding "iso" is not tried as "EUC" when its repair
  // fails.
  if (findNoCase(name, u"iso") >= 0) return repairName(out, name, u"iso", u"ISO-");
  if (findNoCase(name, u"EUC") >= 0) return repairName(out, name, u"EUC", u"EUC-");
  if (u16::compareNoCase(name, u"Shift-JIS") == 0) {
    out.setString(u"Shift_JIS");
    return true;
  }
  return false;
}

void swapByteOrder16(char16_t *units, size_t count) {
  if (!units) return;
  // The shift is done in int, and the cast then drops the bits above 16: 0xFEFF becomes 0xFFFE. A
  // second swap restores the text.
  for (size_t i = 0; i < count; ++i) units[i] = static_cast<char16_t>(units[i] << 8 | units[i] >> 8);
}

// ---------------------------------------------------------------------------------------------------------------
// StrStore members

StrStore &StrStore::setCharsetFromContentType(const char16_t *contentType) {
  // Cleared before the search, so a content type without a charset leaves the store empty.
  clear();
  const int64_t at = findNoCase(contentType, u"charset=");
  if (at < 0) return *this;
  // 8 is the length of "charset=".
  const char16_t *start = contentType + at + 8;
  const char16_t *p = start;
  while (u16::isAlpha(*p) || u16::isDigit(*p) || *p == u'-') ++p;
  if (p > start) append(start, p - start);
  return *this;
}

// The block belongs to cache, which must be null or hold a malloc block. The returned pointer
// lasts until a later call replaces the block or the owner frees it.
const char *StrStore::getStringA(char *&cache, int32_t codePage) const {
  static const char empty[1] = {0};
  // Empty text answers with static storage and leaves cache alone, so the result must not be freed
  // through the returned pointer.
  if (length == 0) return empty;

  // The text up to its first NUL, converted with the terminator.
  std::string bytes;
  codepage::EncodeResult result;
  try {
    result = codepage::encode(codePage, std::u16string_view(c_str()), bytes);
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"StrStore::getStringA()");
  }
  if (!result.ok) throw Exception(u"StrStore::getStringA(): WideCharToMultiByte() failed");

  const size_t size = bytes.size() + 1; // with the terminator
  // One byte more than the terminated text, so it ends in two zeros: three encoded bytes give size
  // 4 and a block of 5.
  char *block = static_cast<char *>(std::malloc(size + 1));
  if (!block) throw EOutOfMemoryError(u"StrStore::getStringA()");
  std::memcpy(block, bytes.data(), bytes.size());
  block[size - 1] = 0;
  block[size] = 0;

  // Equal text keeps the old block, so pointers handed out earlier stay valid.
  if (cache && std::strcmp(cache, block) == 0) {
    std::free(block);
    return cache;
  }
  // Freed only now that the new block is complete; a failure above throws with cache still intact.
  std::free(cache);
  cache = block;
  return block;
}
