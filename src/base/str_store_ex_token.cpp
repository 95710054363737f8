// StrStoreEx: moving the read cursor, and the message about a misplaced token with the source around it.
#include "base/error_info.h"
#include "base/str_store_ex.h"

int64_t StrStoreEx::setReadPosition(uint64_t position) {
  int64_t old = cursor;
  if (position > length) return old;
  if (static_cast<int64_t>(position) != old) {
    cursor = static_cast<int64_t>(position);
    stateFlags &= static_cast<uint8_t>(~cursorMark);
  }
  return old;
}

int64_t StrStoreEx::reportUnexpectedToken(StrStoreEx &source, ErrorInfo &error, const char16_t *extra,
                                          const char16_t *expected, int32_t code, int flags,
                                          TokenTextReader readToken) {
  int64_t p = source.cursor;
  if (p - 1 >= 0 && p - 1 < static_cast<int64_t>(source.length)) --p;
  while (p >= 0 && p < static_cast<int64_t>(source.length)) {
    char16_t c = source.string[p];
    if (c != u'\t' && c != u'\n' && c != u'\r' && c != u' ') break;
    ++p;
  }
  if (p < 0) p = 0;
  source.setReadPosition(static_cast<uint64_t>(p));

  StrStore token;
  if (readToken) readToken(token, source, &error);

  StrStore snippet;
  source.getSubString(snippet, p - 20, 41, 0);
  snippet.removeNonPrintable();

  if (flags & tokenMisplaced) {
    StrStore message(u"misplaced or missing ");
    message.appendText(expected).appendText(u" where token '").appendStore(token).appendText(u"' found");
    message.appendText(extra).appendText(u" at location ").appendUInt64(static_cast<uint64_t>(p));
    message.appendText(u" (...").appendStore(snippet).appendText(u"...)");
    error.setError(code, message);
  } else if (flags & tokenFormat) {
    if (expected) snippet.replace(u"%", u"%%"); // only a format that is applied reads escapes
    StrStore format(extra);
    format.appendText(u" (...").appendStore(snippet).appendText(u"...)");
    error.setErrorFormat(code, format.c_str(), expected, nullptr, 0, 0);
  }
  return 0;
}
