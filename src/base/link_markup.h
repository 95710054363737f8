#pragma once
// Links in message texts: a path or URL written as a link element, and the address inside a script link.

class StrStore;

// Flags of appendLinkMarkup.
enum linkMarkupFlags_t : int {
  linkAppend = 1,  // append to out instead of replacing it
  linkElement = 2, // write a link element instead of the bare target
};

// Writes target into out (emptied first unless linkAppend). Without linkElement the target text itself; with it
// "<a", the attribute text as a word (one blank before it, StrStore::appendWord; nothing for a null or empty
// text), " href=\"", the address, "\">", the target text and "</a>". The address is the target, or for a target that
// begins with a drive ("X:\") its file address (StrStore::toFileUrl) with every blank written "%20". Neither the
// address nor the visible text is escaped: the caller passes texts that are safe in markup. Returns out.
StrStore &appendLinkMarkup(const StrStore &target, StrStore &out, const char16_t *attributes, int flags);

// Flags of extractJavaScriptLink.
enum scriptLinkFlags_t : int {
  scriptOpenWindow = 1, // the text begins with "javascript" and calls "openwindow"
  scriptLinkPage = 2,   // the text begins with "linkpage" (used only without scriptOpenWindow)
};

// Reads the target address of a script link: after leading white space the text must begin with the flag's word
// (ignoring case; with scriptOpenWindow "openwindow" is then searched ignoring case), followed somewhere by '(' and a
// ' or " that opens the first argument, closed by the same quote. out becomes that argument, or is emptied when the
// argument has fewer than two units. Returns &out, or null (out unchanged) when the text is not such a link.
StrStore *extractJavaScriptLink(const char16_t *text, StrStore &out, int flags);
