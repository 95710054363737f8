#pragma once
// LinkClass: one link of the engine's link set, keyed by its processed text, with its status, flags and request
// texts; and the process-wide pools of the texts that many links share (status texts, user names, passwords, user
// agents, media types), each hashed, so a pooled text is found without a scan.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A pooled text: the pool keeps it until the process ends; null means none.
using PooledText = const std::u16string *;

enum class TextPool : int32_t { status, userName, password, userAgent, mediaType };

// The text of the pool equal to text (added when missing).
PooledText pooledText(TextPool pool, std::u16string_view text);

// Whether text begins with prefix (lower case), ignoring the case of ASCII letters.
bool beginsNoCase(std::u16string_view text, const char16_t *prefix);

class LinkClass {
public:
  // Bits of flags.
  enum : uint32_t {
    hasUserName = 1u << 0,
    redirected = 1u << 1,
    authRequired = 1u << 2,
    usedGet = 1u << 3,
    retryAsGet = 1u << 4,
    redirectedToHttps = 1u << 5,
    dnsFound = 1u << 6,
    dnsFailed = 1u << 7,
    dnsDone = 1u << 8,
    dnsTimeout = 1u << 9,
    noMxRecord = 1u << 10,
    held = 1u << 11,
    unencodedSpace = 1u << 12,
    expectScript = 1u << 13,
    expectStyleSheet = 1u << 14,
    tooManyRedirects = 1u << 15,
    inProgress = 1u << 16,
    queued = 1u << 17,
    offline = 1u << 18,
    filtered = 1u << 19,
    checked = 1u << 20,
    redirectKindMask = 7u << 21,
    onlyTemporaryRedirects = 2u << 21,
    hasResponseTime = 1u << 24,
    dnsOnly = 1u << 25,
    badLocationEncoding = 1u << 26,
    redirectedTo404Page = 1u << 27,
    redirectLoopAccepted = 1u << 28,
    forbidden = 1u << 29,
    recheck = 1u << 30,
    rateLimited = 1u << 31, // the response status was 429: not known to be broken, shown as a warning
  };
  // Bits of the mode of setLinkText.
  enum : int32_t { keepReferences = 1, unprocessed = 2 };
  // Kinds of setText and getText.
  enum : int32_t {
    textUserName = 1, textPassword, textUserAgent, textComment, textAppendComment, textContentType,
    textAcceptLanguage, textAppendNewComment
  };

  std::u16string link_p;        // the processed link, the key of the set; set once
  std::u16string linkAsWritten; // the text as given (equal to link_p when processing changed nothing)
  std::u16string queryText;     // the query of the link (sent after '?'); empty: none
  std::u16string comment;       // the link's notes
  std::u16string acceptLanguage;
  std::u16string locationHeader;
  PooledText userAgent = nullptr;
  PooledText contentType = nullptr;
  PooledText userName = nullptr;
  PooledText password = nullptr;
  PooledText statusText = nullptr;
  PooledText expectedMediaType = nullptr;
  std::vector<std::u16string> redirectUrls;
  std::vector<int32_t> redirectCodes;
  int64_t imageWidth = 0;  // 0: unknown
  int64_t imageHeight = 0;
  int64_t contentLength = 0;
  int64_t requestStartTick = 0;
  int64_t requestEndTick = 0;
  int32_t dnsStatus = 0;
  int32_t statusKind = 1;
  int32_t useFlags = 0;               // 1: an "html manifest" link
  std::atomic<uint32_t> flags{0};     // changed by several threads: only through fetch_or and fetch_and
  bool inCheckQueue = false;          // the link waits in the set's check queue (under its checkQueueLock)

  // A record not checked yet.
  LinkClass();
  LinkClass(const LinkClass &) = delete;
  LinkClass &operator=(const LinkClass &) = delete;

  // Sets link_p from text (mode bits above) and linkAsWritten. Throws when link_p was set already.
  void SetString_NoCS(const char16_t *text, int32_t mode);
  // Kind 1 and "[not checked]"; unless keepResults also the results of the last check.
  void resetStatus(bool keepResults);
  // The status (a kind above 0 is stored; a null text keeps the text); markChecked sets checked. Caller holds the
  // set's linkLock exclusively.
  void setStatus(int32_t kind, const char16_t *text, bool markChecked);
  // true sets checked; false clears it and resets the status, results discarded.
  void setChecked(bool on);
  void setText(const char16_t *text, int32_t kind);
  const std::u16string *getText(int32_t kind) const;
  // 1 to 4, or -1 for a kind outside 1 to 30.
  int32_t getStatusClass() const;

  void setFlags(uint32_t mask) { flags.fetch_or(mask); }
  void clearFlags(uint32_t mask) { flags.fetch_and(~mask); }
  bool has(uint32_t mask) const { return (flags.load() & mask) != 0; }
  bool checkedForGood() const { return (flags.load() & (checked | recheck)) == checked; }
};
