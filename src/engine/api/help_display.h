#pragma once
// Opening documents, addresses and help topics for the engine's hosts, through the desktop's opener.
#include <cstdint>

class StrStore;

// The base address of the online documentation (ends with '/'); a topic opens as base + "index.html?" + topic.
inline constexpr const char16_t *onlineDocumentationBase = u"https://www.tarnwickworks.example/brindle/help/";

// Bits of the open flags.
enum : uint32_t {
  openAsFileUrl = 1,   // a text that is not a "file://" address is turned into the file address of the path
  openInBrowser = 2,   // meant for the browser (the desktop's opener chooses it here)
  openKeepFragment = 4 // the text is opened with its fragment as it is (no redirect page)
};

// Opens a document or address (ownerWindow: the host's window token). A fragment of a document is kept alive
// through the redirect page urlredir.html in the private temporary folder. False for a null or empty text, or when
// it could not be opened (then a box says why).
bool openDocumentOrUrl(int64_t ownerWindow, const char16_t *text, uint32_t flags);

// Opens a document or address with the desktop's opener, without its fragment unless openKeepFragment. False for a
// null or empty text, or when it could not be opened (then the box "Brindle: Could Not Open Document" says why).
bool shellOpenDocument(int64_t ownerWindow, const char16_t *text, uint32_t flags);

// The path of the redirect page (in the private temporary folder).
void redirectPagePath(StrStore &out);

// Shows the help topic (a page of the documentation folder, with an optional "#" fragment; empty: the start page):
// the local page when it exists, else the online documentation.
void showHelpTopic(int64_t ownerWindow, const char16_t *topic);

// The engine's about box (QNBDisplayMessage 34001): the product, the host's and the engine's versions and the
// maker, owned by ownerWindow (a host window token).
void showEngineInformation(int64_t ownerWindow);
