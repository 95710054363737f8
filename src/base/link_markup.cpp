// Link elements for message texts and the address inside a script link.
#include "base/link_markup.h"

#include "base/path_ops.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/text.h"

StrStore &appendLinkMarkup(const StrStore &target, StrStore &out, const char16_t *attributes, int flags) {
  StrStore markup;
  if (!(flags & linkElement)) {
    markup.appendStore(target);
  } else {
    StrStore address(&target);
    if (hasDriveLetter(target.c_str(), 1)) {
      address.toFileUrl();
      address.replace(u" ", u"%20");
    }
    markup.appendText(u"<a").appendWord(attributes);
    markup.appendText(u" href=\"").appendStore(address).appendText(u"\">");
    markup.appendStore(target).appendText(u"</a>");
  }
  if (!(flags & linkAppend)) out.clear();
  return out.appendStore(markup);
}

StrStore *extractJavaScriptLink(const char16_t *text, StrStore &out, int flags) {
  if (!text) return nullptr;
  const char16_t *p = text;
  while (*p && u16::isSpace(*p)) ++p;
  if (flags & scriptOpenWindow) {
    if (u16::compareNoCaseN(p, u"javascript", 10) != 0) return nullptr;
    int64_t at = findNoCase(p, u"openwindow");
    if (at < 0) return nullptr;
    p += at + 10;
  } else if (flags & scriptLinkPage) {
    if (u16::compareNoCaseN(p, u"linkpage", 8) != 0) return nullptr;
    p += 8;
  } else {
    return nullptr;
  }
  const char16_t *paren = findChar(p, u'(');
  if (!paren) return nullptr;
  const char16_t *open = paren + 1;
  while (*open && *open != u'"' && *open != u'\'') ++open;
  if (!*open) return nullptr;
  const char16_t *close = findChar(open + 1, *open);
  if (!close) return nullptr;
  StrStore argument;
  if (close - open - 1 >= 2) argument.appendChars(open + 1, static_cast<size_t>(close - open - 1));
  out = std::move(argument); // text may be out's own text
  return &out;
}
