#pragma once
// EngineGlobals: the engine library's one process-wide state object. The start-up makes it once and the shutdown
// destroys it (engine/api/engine_lifecycle.h); everything else reaches it through engineGlobals().
//
// It begins with the process settings (GlobalConfigClass) and holds the temporary folder, the engine's flag words,
// the locks that keep host threads apart, the link array, the cookies, the host's spelling callbacks, the default
// configuration, the two rings of returned texts and a few objects made on first need.
//
// Locking: the state is not locked as a whole. Each shared resource has its own lock (handle creation, job runs,
// returned texts, cookies, QNBSetString3W, the link cache, the default configuration); the two running counts and
// the flag words are atomic.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/global_config.h"
#include "base/str_store.h"
#include "base/str_store_small.h"
#include "engine/api/engine_records.h"

class CfgStore;
class ConfigClass;
class CookieStore;
class LinkCheckRunContext;
class LinksArrayControlClass;
namespace ui {
class ParserSchemeTable;
class SchemeDocument;
} // namespace ui

// The host's spelling callbacks (set through QNBSetPointer 30000, 30002 and 30003).
using HostTextCallbackA = int64_t (*)(const char *text, int32_t operation);
using HostTextCallbackW = int64_t (*)(const char16_t *text, int32_t operation, uint32_t flags);
using HostTextQueryCallback = const char16_t *(*)(int32_t mode, int32_t value);

class EngineGlobals : public GlobalConfigClass {
public:
  // Bits of engineFlags (global flag word 26000).
  enum : uint32_t {
    abortLinkChecks = 0x1,
    fourthLinkStatusClass = 0x8,
    shutdownNoWait = 0x40,       // the shutdown does not wait for running link checks
    noInformationBoxes = 0x80,
    linkCacheEmptied = 0x200,
    messageNumbers = 0x2000,
  };

  static constexpr size_t ringSize = 1024; // slots of each ring of returned texts

  std::u16string spellCheckText;          // the text the built-in spell checker goes through
  StrStoreSmall wordBuffer;               // the text returned by the spell checker's next word
  OwnedResource spellParsingEngine;       // made by the first built-in spell check; freed by the shutdown
  OwnedResource spellTextParser;          // made with the parsing engine
  int64_t nonLetterCount = 0;             // characters neither white space nor letters since the last word
  int64_t previousJoinerCount = 0;        // the joiner count of the word taken last
  int64_t joinerCount = 0;                // '-' and '_' since the last white space
  StrStore tempFolder;                    // folder of the engine's temporary files (private to the user)
  LinksArrayControlClass *linkArray = nullptr;   // owned; the link checker's links, queues and clients
  std::atomic<int32_t> runningLinkChecks{0};     // link-check jobs running
  std::atomic<int32_t> linkWorkCount{0};         // link-check work in progress
  std::timed_mutex linkCacheLock;                // guards emptying the link cache
  std::mutex string3Mutex;                       // held by QNBSetString3W
  std::atomic<uint32_t> engineFlags{0};          // global flag word 26000
  std::atomic<uint32_t> engineFlags2{0};         // global flag word 26002 (GlobalFlagsV260)
  std::mutex handleMutex;                        // held while a handle is made
  std::mutex jobMutex;                           // held by job runs
  std::mutex returnedTextMutex;                  // guards the two rings
  int64_t editorConfiguration = 0;               // used by the configuration editor's dialogs
  int64_t optionsOwnerWindow = 0;                // owner-window token of the last options dialog
  OwnedResource spellChecker;                    // the built-in spell checker
  HostTextCallbackA hostCallback30000 = nullptr;    // the host's text callback with 8-bit texts, or null
  HostTextCallbackW hostCallback30002 = nullptr;    // the host's text callback with wide texts, or null
  HostTextQueryCallback hostCallback30003 = nullptr; // the host's text query callback, or null
  char16_t editorRecordText[80] = {};            // the text buffer of the configuration editor's record
  char *ansiRing[ringSize] = {};                 // returned 8-bit texts
  uint64_t ansiRingPosition = 0;                 // the next slot of the 8-bit ring
  char16_t *wideRing[ringSize] = {};             // returned wide texts
  uint64_t wideRingPosition = 0;                 // the next slot of the wide ring
  StrStore hostVersion;                          // the host program's version text
  StrStore hostVersionNote;                      // a note the host adds to its version
  ConfigClass *linkCheckConfiguration = nullptr; // the configuration of the running or last link check
  StrStore pathMapBase;                          // "basebeginswith" of the path-map entry that matched last
  uint32_t mainThread = 0;                       // the process's main thread
  int64_t hostWindow = 0;                        // global integer 16008: the host's main window (a token)
  int64_t defaultConfigurationHandle = -1;       // the handle of the default configuration, -1 for none
  ConfigClass *defaultConfiguration = nullptr;   // the object of that handle
  OwnedResource editorDocument;                  // the editor document with the syntax schemes
  OwnedResource parserSchemes;                   // the parser scheme table
  std::mutex cookieMutex;                        // guards the cookie store
  std::unique_ptr<CookieStore> cookies;          // never null while the state lives
  OwnedResource tlsContext;                      // the TLS context of HTTPS link checks
  std::unique_ptr<LinkCheckRunContext> linkCheckRunContext; // the current link-check run, or null

  // Makes the state: the link array (when the link checker exists), the cookie store, the temporary folder (a box
  // says so when it cannot be had; the engine goes on with its name), the process settings (initialize).
  EngineGlobals();
  // Destroys the spell checker, the rings, the objects made on first need, a link-check run context still held,
  // the link array and the cookie store.
  ~EngineGlobals();
  EngineGlobals(const EngineGlobals &) = delete;
  EngineGlobals &operator=(const EngineGlobals &) = delete;

  // --- returned texts -----------------------------------------------------------------------------------------

  // A copy of text in the next slot of the 8-bit ring, converted to the ANSI code page, UTF-8 (U+FFFD for a lone
  // surrogate). Null for null; a constant empty text (no slot) for an empty text. Valid until 1024 more texts of this
  // ring.
  const char *keepAnsiText(const char16_t *text);
  // A copy of text in the next slot of the wide ring; null for null, a constant empty text for an empty text.
  const char16_t *keepText(const char16_t *text);

  // --- cookies ------------------------------------------------------------------------------------------------

  // out becomes the cookies for address (the empty text for null).
  void getCookies(const char16_t *address, StrStore &out);
  // The cookies for a request of the link checker.
  void getRequestCookies(const char16_t *address, StrStore &out);
  // Both given: the store takes the cookie header for the address. Only the address, and it is "*": every cookie is
  // forgotten. Otherwise nothing.
  void setCookie(const char16_t *header, const char16_t *address);

  // --- configurations ---------------------------------------------------------------------------------------------

  // Records the default configuration; the configuration becomes the link-check configuration when the handle is
  // not negative and there is none, else the link-check configuration becomes null.
  void setDefaultConfiguration(int64_t handle, ConfigClass *configuration);
  // Makes the configuration the default one when there is none yet; whether it did.
  bool adoptDefaultConfiguration(int64_t handle, ConfigClass *configuration);
  // Clears the default when it is that configuration.
  void dropDefaultConfiguration(const ConfigClass *configuration);
  // A configuration goes: it stops being the default and the link-check configuration, and the link-check run
  // context made for its handle is destroyed.
  void forgetConfiguration(const ConfigClass &configuration);
  // The configuration database of the default configuration when the default handle names a live configuration.
  CfgStore *getDefaultCfgStore();

  // --- link checks ------------------------------------------------------------------------------------------------

  // A link-check job starts or ends (the running count; the end wakes waitForLinkChecks).
  void linkCheckStarted();
  void linkCheckEnded();
  // Waits until no link check runs, calling the host's message pump between polls (at least every 100 ms).
  void waitForLinkChecks();

  // --- source views -----------------------------------------------------------------------------------------------

  // The parser scheme table of the engine's source views, made on first call: the stored settings are read over the
  // empty table, then it is filled (the built-in entries, with their settings under "FileTypesAndParsers" read and
  // missing ones written back). Scheme files are looked for in "ParserSchemes" of the folder of default files
  // (defaultFilesFolder, first_run.h), as the other files the program brings.
  ui::ParserSchemeTable &getParserSchemeTable();
  // The shared scheme document, made on first call with every scheme of the table loaded into it (the table made
  // first when needed); loading stops at the first scheme that cannot be loaded, after its box.
  ui::SchemeDocument &getSchemeDocument();

private:
  ui::ParserSchemeTable &parserSchemeTableLocked();

  std::mutex schemeMutex_;        // guards the parser scheme table and the scheme document
  std::mutex configurationMutex_; // guards the default and link-check configuration
  std::mutex linkCheckWaitMutex_;
  std::condition_variable linkChecksChanged_;
};
