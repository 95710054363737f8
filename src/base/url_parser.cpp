// The URL parser: the state machine of the URL Standard in its earlier form (relative schemes and scheme data),
// with the departures described in base/url_record.h and a message in words for every deviation it meets.
#include "base/error_info.h"
#include "base/file_url.h"
#include "base/str_store_small.h"
#include "base/url_record.h"
#include "platform/text.h"

#include <memory>
#include <string>

namespace {

// --- messages ---------------------------------------------------------------------------------------------------

enum class Message {
  noBaseForRelative,
  baseNotRelative,
  baseNotAvailable,
  backslash,
  missingSlashes,
  missingFirstSlash,
  missingSecondSlash,
  slashInAuthority,
  extraAt,
  authorityTabLfCr,
  authorityInvalidCharacter,
  authorityBadPercent,
  fileHostTabLfCr,
  hostTabLfCr,
  portTabLfCr,
  portZero,
  portTooLarge,
  portTooManyDigits,
  portInvalidCharacter,
  pathStartBackslash,
  pathTabLfCr,
  pathBackslash,
  pathAngleBracket,
  pathSpace,
  pathInvalidCharacter,
  pathBadPercent,
  queryTabLfCr,
  querySpaceMailto,
  querySpace,
  queryInvalidCharacter,
  queryBadPercent,
  fragmentTabLfCr,
  fragmentInvalidCharacter,
  fragmentBadPercent,
  schemeDataAngleBracket,
  schemeDataSpace,
  schemeDataInvalidCharacter,
  schemeDataBadPercent,
};

// How a message is recorded.
enum MessageKind : int {
  plain = 0,         // at each occurrence
  oncePerParse = 1,  // at most once for one address
  withArgument = 2,  // the text is a format with one argument (%c: the character, %04X: its code)
  recordOnly = 4,    // chained into errors without setting the message flag
  aboutSpaces = 8,   // sets the flag of messages about spaces
};

struct MessageEntry {
  Message id;
  int kind;
  const char16_t *text;
  const char16_t *kindText = nullptr; // for a format: the kind in words, for the count of left-out occurrences
};

// A message recorded at each occurrence is recorded for the first occurrences only; one message at the end of the
// parse counts the rest, so that a hostile address cannot fill the chain.
constexpr uint32_t listedOccurrences = 10;

constexpr MessageEntry messages[] = {
    {Message::noBaseForRelative, plain, u"base URL not available so can't compute URL"},
    {Message::baseNotRelative, plain, u"base URL is not a relative scheme so can't compute URL"},
    {Message::baseNotAvailable, plain, u"base URL not available"},
    {Message::backslash, plain, u"invalid backslash ('\\') character (should be '/')"},
    {Message::missingSlashes, recordOnly, u"missing //"},
    {Message::missingFirstSlash, recordOnly, u"missing first '/' in authority"},
    {Message::missingSecondSlash, recordOnly, u"missing second '/' in authority"},
    {Message::slashInAuthority, plain, u"encountered bad '/' or '\\' character in authority"},
    {Message::extraAt, plain, u"extra '@' in authority"},
    {Message::authorityTabLfCr, plain, u"invalid TAB, LF, or CR character in authority"},
    {Message::authorityInvalidCharacter, plain, u"invalid character"},
    {Message::authorityBadPercent, plain, u"bad '%' encoding sequence in authority"},
    {Message::fileHostTabLfCr, plain, u"invalid TAB, LF, or CR character in file host"},
    {Message::hostTabLfCr, plain, u"invalid TAB, LF, or CR character in hostname"},
    {Message::portTabLfCr, plain, u"invalid TAB, LF, or CR character in port"},
    {Message::portZero, plain, u"port number 0 is unusable/reserved"},
    {Message::portTooLarge, plain, u"invalid port number (greater than 65535)"},
    {Message::portTooManyDigits, plain, u"invalid port number (too many digits)"},
    {Message::portInvalidCharacter, plain, u"invalid character in port (fatal error)"},
    {Message::pathStartBackslash, plain, u"invalid '\\' character at start of relative path (should be '/')"},
    {Message::pathTabLfCr, plain, u"invalid TAB, LF, or CR character in path"},
    {Message::pathBackslash, plain, u"invalid backslash ('\\') character in path (should be '/')"},
    {Message::pathAngleBracket, withArgument, u"invalid '%c' character in path",
     u"invalid '<' or '>' character in path"},
    {Message::pathSpace, oncePerParse | aboutSpaces,
     u"invalid space character(s) in path (use %20 for a space character)"},
    {Message::pathInvalidCharacter, plain, u"invalid URL character in path"},
    {Message::pathBadPercent, plain, u"bad '%' encoding sequence in path"},
    {Message::queryTabLfCr, plain, u"invalid TAB, LF, or CR character in query"},
    {Message::querySpaceMailto, oncePerParse | aboutSpaces,
     u"invalid space character(s) in query (encode space characters as %20)"},
    {Message::querySpace, oncePerParse | aboutSpaces,
     u"invalid space character(s) in query (encode space characters as %20 or '+')"},
    {Message::queryInvalidCharacter, oncePerParse | withArgument, u"invalid URL character(s) in query (U+%04X)"},
    {Message::queryBadPercent, plain, u"bad '%' encoding sequence in query"},
    {Message::fragmentTabLfCr, oncePerParse, u"invalid TAB, LF, or CR character(s) in fragment"},
    {Message::fragmentInvalidCharacter, oncePerParse, u"invalid URL character(s) in fragment"},
    {Message::fragmentBadPercent, plain, u"bad '%' encoding sequence in fragment"},
    {Message::schemeDataAngleBracket, oncePerParse | withArgument, u"invalid '%c' character in scheme data section"},
    {Message::schemeDataSpace, oncePerParse | aboutSpaces,
     u"invalid space character(s) in scheme data section (use %20 for a space character)"},
    {Message::schemeDataInvalidCharacter, oncePerParse, u"invalid character(s) in scheme data section"},
    {Message::schemeDataBadPercent, plain, u"bad '%' encoding sequence in scheme data section"},
};

constexpr size_t messageCount = sizeof(messages) / sizeof(messages[0]);

constexpr bool messagesInOrder() {
  for (size_t i = 0; i < messageCount; ++i)
    if (static_cast<size_t>(messages[i].id) != i) return false;
  return true;
}
static_assert(messagesInOrder(), "the message table follows the order of Message");
static_assert(messageCount <= 64, "the once-per-parse marks fit in 64 bits");

// --- code points ------------------------------------------------------------------------------------------------

constexpr uint32_t eof = 0xFFFFFFFF;

bool isAsciiAlpha(uint32_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(uint32_t c) { return c >= u'0' && c <= u'9'; }
bool isAsciiHexDigit(uint32_t c) { return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool isTabLfCr(uint32_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }
bool isAllowed(uint32_t c) { return isAsciiAlpha(c) || isAsciiDigit(c) || isUrlCodePoint(c) || c == u'%'; }
bool endsHost(uint32_t c) { return c == eof || c == u'/' || c == u'\\' || c == u'?' || c == u'#'; }
uint32_t toAsciiLower(uint32_t c) { return (c >= u'A' && c <= u'Z') ? c + 32 : c; }

// The code points of text; a lone surrogate stays a code point of its own.
std::u32string codePointsOf(const char16_t *text) {
  std::u32string out;
  for (const char16_t *p = text; *p; ++p) {
    uint32_t c = *p;
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    }
    out.push_back(c);
  }
  return out;
}

StrStore toStrStore(std::u32string_view points) {
  StrStore out(0, points.size() + 1);
  for (uint32_t c : points) out.appendCodePoint(c);
  return out;
}

// "X:" or "X|": a Windows drive letter.
bool isDriveLetter(std::u32string_view text) {
  return text.size() == 2 && isAsciiAlpha(text[0]) && (text[1] == u':' || text[1] == u'|');
}

bool equalsAsciiNoCase(std::u32string_view text, std::u16string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (toAsciiLower(text[i]) != lower[i]) return false;
  return true;
}

bool schemeIs(const UrlRecord &url, std::u16string_view name) { return url.scheme && url.scheme->view() == name; }

// A text that looks like a Windows path: a drive letter and a backslash anywhere, or a UNC path.
bool looksLikeWindowsPath(const char16_t *text) {
  if (text[0] == u'\\' && text[1] == u'\\') return true;
  if (!text[0] || text[1] != u':') return false;
  for (const char16_t *p = text; *p; ++p)
    if (*p == u'\\') return true;
  return false;
}

// A drive and TAB, LF or CR units before its first separator ("C:\t\dir"): the text without those units, which the
// parser would drop anyway; otherwise an empty text. Without this the address would read as the scheme "c" and
// its text form, "c:\dir", as a drive path.
std::u16string withoutBreaksAfterDrive(const char16_t *text) {
  if (!isAsciiAlpha(text[0]) || text[1] != u':' || !isTabLfCr(text[2])) return std::u16string();
  const char16_t *p = text + 2;
  while (isTabLfCr(*p)) ++p;
  if (*p != u'\\' && *p != u'/') return std::u16string();
  return std::u16string(text, 2) + p;
}

// --- the state machine ------------------------------------------------------------------------------------------

class UrlParser {
public:
  UrlParser(UrlRecord &url, const UrlRecord *base, const char16_t *text)
      : url_(url), base_(base), input_(codePointsOf(text)) {}

  // Runs the state machine over the whole input; false when the parse fails.
  bool run() {
    const bool ok = runStates();
    countLeftOutMessages();
    return ok;
  }

private:
  enum class State {
    schemeStart,
    scheme,
    schemeData,
    noScheme,
    relativeOrAuthority,
    relative,
    relativeSlash,
    authorityFirstSlash,
    authoritySecondSlash,
    authorityIgnoreSlashes,
    authority,
    fileHost,
    host,
    port,
    relativePathStart,
    relativePath,
    query,
    fragment,
  };

  UrlRecord &url_;
  const UrlRecord *base_;
  std::u32string input_;
  int64_t pointer_ = 0;
  State state_ = State::schemeStart;
  std::u32string buffer_;
  uint64_t recorded_ = 0; // the once-per-parse messages already recorded
  uint32_t occurrences_[messageCount] = {}; // of each message recorded at each occurrence
  StrStore scratch_;       // room for one percent-encoded code point

  uint32_t at(int64_t i) const {
    return i >= 0 && i < static_cast<int64_t>(input_.size()) ? input_[static_cast<size_t>(i)] : eof;
  }
  // Whether the two code points behind the current one are hexadecimal digits.
  bool escapeFollows() const { return isAsciiHexDigit(at(pointer_ + 1)) && isAsciiHexDigit(at(pointer_ + 2)); }

  bool runStates() {
    const int64_t n = static_cast<int64_t>(input_.size());
    for (pointer_ = 0;; ++pointer_) {
      if (!step(at(pointer_))) return false;
      if (pointer_ >= n) return true;
    }
  }

  static int recordFlags(const MessageEntry &entry) {
    return (entry.kind & recordOnly) ? UrlRecord::recordOnly
                                     : ((entry.kind & aboutSpaces) ? UrlRecord::aboutSpaces : UrlRecord::reported);
  }

  void say(Message id, uint32_t argument = 0) {
    const MessageEntry &entry = messages[static_cast<size_t>(id)];
    const uint64_t bit = uint64_t{1} << static_cast<size_t>(id);
    if (entry.kind & oncePerParse) {
      if (recorded_ & bit) return;
      recorded_ |= bit;
    } else if (++occurrences_[static_cast<size_t>(id)] > listedOccurrences) {
      return;
    }
    const int flags = recordFlags(entry);
    if (entry.kind & withArgument) {
      std::u16string text = u16::formatString(entry.text, static_cast<unsigned>(argument));
      url_.addValidationMessage(text.c_str(), flags);
    } else {
      url_.addValidationMessage(entry.text, flags);
    }
  }

  // One message for each kind of message with occurrences beyond the listed ones, in the order of the table:
  // "<message> (<n> more, not listed)".
  void countLeftOutMessages() {
    for (size_t i = 0; i < messageCount; ++i) {
      if (occurrences_[i] <= listedOccurrences) continue;
      const MessageEntry &entry = messages[i];
      const std::u16string text = u16::formatString(u"%s (%u more, not listed)",
                                                    entry.kindText ? entry.kindText : entry.text,
                                                    static_cast<unsigned>(occurrences_[i] - listedOccurrences));
      url_.addValidationMessage(text.c_str(), recordFlags(entry));
    }
  }

  // Appends c to the buffer, percent-encoded with the default set (flags 0) or the simple set (flags 1).
  void bufferEncoded(uint32_t c, int flags) {
    // A printable ASCII unit outside the set stays as it is (percentEncodeCodePoint's own first test).
    if (c > 0x20 && c < 0x7F &&
        (flags & 1 || (c != u'"' && c != u'#' && c != u'<' && c != u'>' && c != u'?' && c != u'`'))) {
      buffer_.push_back(c);
      return;
    }
    scratch_.clear();
    percentEncodeCodePoint(c, scratch_, flags);
    for (uint64_t i = 0; i < scratch_.length; ++i) buffer_.push_back(scratch_.string[i]);
  }

  static void appendEncoded(std::unique_ptr<StrStore> &target, uint32_t c, int flags) {
    if (!target) target = std::make_unique<StrStore>();
    percentEncodeCodePoint(c, *target, flags);
  }

  static void setEmpty(std::unique_ptr<StrStore> &target) {
    if (!target) target = std::make_unique<StrStore>();
    else target->clear();
  }

  // Parses the buffer as a host and stores it; the host parser's messages become validation messages.
  bool takeHost() {
    StrStore text = toStrStore(buffer_);
    StrStore parsed(0, 0);
    ErrorInfo *hostErrors = nullptr;
    bool ok = parseHost(parsed, text.c_str(), &hostErrors);
    const std::unique_ptr<ErrorInfo> ownedErrors(hostErrors);
    if (hostErrors && hostErrors->text) url_.addValidationMessage(*hostErrors->text, UrlRecord::reported);
    if (!ok) return false;
    url_.setHost(&parsed);
    buffer_.clear();
    return true;
  }

  // The base that a relative address takes parts from: a file address takes nothing from a base of another scheme.
  const UrlRecord *partsBase() const {
    if (!base_) return nullptr;
    if (schemeIs(url_, u"file") && !schemeIs(*base_, u"file")) return nullptr;
    return base_;
  }

  void takeAuthorityFromBase() {
    const UrlRecord *base = partsBase();
    if (!base) return;
    if (base->username) url_.username = std::make_unique<StrStore>(base->username->c_str(), StrStore::exact);
    if (base->password) url_.password = std::make_unique<StrStore>(base->password->c_str(), StrStore::exact);
    url_.setHost(base->host.get());
    if (base->port) url_.setPort(*base->port);
  }

  void takePathFromBase(bool withoutLastSegment) {
    const UrlRecord *base = partsBase();
    if (!base) return;
    url_.setPathSegments(base->path.get());
    if (withoutLastSegment) removeLastSegment();
  }

  void takeQueryFromBase() {
    const UrlRecord *base = partsBase();
    if (base) url_.setQuery(base->query.get());
  }

  void removeLastSegment() {
    if (url_.path && url_.path->inarray) url_.path->removeAt(url_.path->inarray - 1);
  }

  // Each state handles the code point c (eof at the end) and returns false when the parse fails.
  bool step(uint32_t c) {
    switch (state_) {
    case State::schemeStart: return schemeStart(c);
    case State::scheme: return scheme(c);
    case State::schemeData: return schemeData(c);
    case State::noScheme: return noScheme();
    case State::relativeOrAuthority: return relativeOrAuthority(c);
    case State::relative: return relative(c);
    case State::relativeSlash: return relativeSlash(c);
    case State::authorityFirstSlash: return authoritySlash(c, Message::missingFirstSlash, State::authoritySecondSlash);
    case State::authoritySecondSlash:
      return authoritySlash(c, Message::missingSecondSlash, State::authorityIgnoreSlashes);
    case State::authorityIgnoreSlashes: return authorityIgnoreSlashes(c);
    case State::authority: return authority(c);
    case State::fileHost: return fileHost(c);
    case State::host: return host(c);
    case State::port: return port(c);
    case State::relativePathStart: return relativePathStart(c);
    case State::relativePath: return relativePath(c);
    case State::query: return query(c);
    case State::fragment: return fragment(c);
    }
    return false;
  }

  bool schemeStart(uint32_t c) {
    if (isAsciiAlpha(c)) {
      if (c <= u'Z') url_.flags |= UrlRecord::upperCaseScheme;
      buffer_.push_back(toAsciiLower(c));
      state_ = State::scheme;
    } else {
      state_ = State::noScheme;
      --pointer_;
    }
    return true;
  }

  // Only letters, '+', '-' and '.' continue a scheme: a digit ends the attempt like any other character.
  bool scheme(uint32_t c) {
    if (isAsciiAlpha(c) || c == u'+' || c == u'-' || c == u'.') {
      if (c >= u'A' && c <= u'Z') url_.flags |= UrlRecord::upperCaseScheme;
      buffer_.push_back(toAsciiLower(c));
      return true;
    }
    if (c == u':') {
      StrStore name = toStrStore(buffer_);
      url_.setScheme(&name);
      buffer_.clear();
      const bool relativeScheme = url_.isRelativeScheme();
      if (relativeScheme) url_.flags |= UrlRecord::relativeFlag;
      if (schemeIs(url_, u"file"))
        state_ = State::relative;
      else if (relativeScheme && base_ && base_->scheme == url_.scheme)
        state_ = State::relativeOrAuthority;
      else if (relativeScheme)
        state_ = State::authorityFirstSlash;
      else
        state_ = State::schemeData;
      return true;
    }
    // Not a scheme: start over, reading the text as a relative address.
    buffer_.clear();
    url_.flags &= ~UrlRecord::upperCaseScheme;
    state_ = State::noScheme;
    pointer_ = -1;
    return true;
  }

  bool schemeData(uint32_t c) {
    if (c == u'?') {
      setEmpty(url_.query);
      state_ = State::query;
      return true;
    }
    if (c == u'#') {
      setEmpty(url_.fragment);
      state_ = State::fragment;
      return true;
    }
    if (c == eof || isTabLfCr(c)) return true;
    if (c == u'<' || c == u'>')
      say(Message::schemeDataAngleBracket, c);
    else if (c == u' ')
      say(Message::schemeDataSpace);
    else if (!isAllowed(c))
      say(Message::schemeDataInvalidCharacter);
    if (c == u'%' && !escapeFollows()) say(Message::schemeDataBadPercent);
    appendEncoded(url_.schemeData, c, 1);
    return true;
  }

  bool noScheme() {
    if (!base_) {
      say(Message::noBaseForRelative);
      return false;
    }
    if (!base_->isRelativeScheme()) {
      say(Message::baseNotRelative);
      return false;
    }
    state_ = State::relative;
    --pointer_;
    return true;
  }

  bool relativeOrAuthority(uint32_t c) {
    if (c == u'/' && at(pointer_ + 1) == u'/') {
      state_ = State::authorityIgnoreSlashes;
      ++pointer_;
    } else {
      say(Message::missingSlashes);
      state_ = State::relative;
      --pointer_;
    }
    return true;
  }

  bool relative(uint32_t c) {
    url_.flags |= UrlRecord::relativeFlag;
    if (!schemeIs(url_, u"file")) {
      if (!base_) {
        say(Message::baseNotAvailable);
        return false;
      }
      url_.scheme = base_->scheme;
    }
    switch (c) {
    case eof:
      takeAuthorityFromBase();
      takePathFromBase(false);
      takeQueryFromBase();
      return true;
    case u'\\':
      say(Message::backslash);
      [[fallthrough]];
    case u'/':
      state_ = State::relativeSlash;
      return true;
    case u'?':
      takeAuthorityFromBase();
      takePathFromBase(false);
      setEmpty(url_.query);
      state_ = State::query;
      return true;
    case u'#':
      takeAuthorityFromBase();
      takePathFromBase(false);
      takeQueryFromBase();
      setEmpty(url_.fragment);
      state_ = State::fragment;
      return true;
    default: {
      // A file address that starts with a drive letter does not take the base's path.
      const uint32_t next = at(pointer_ + 1), afterNext = at(pointer_ + 2);
      const bool drive = schemeIs(url_, u"file") && isAsciiAlpha(c) && (next == u':' || next == u'|') &&
                         (afterNext == eof || afterNext == u'/' || afterNext == u'\\' || afterNext == u'?' ||
                          afterNext == u'#');
      if (!drive) {
        takeAuthorityFromBase();
        takePathFromBase(true);
      }
      state_ = State::relativePath;
      --pointer_;
      return true;
    }
    }
  }

  bool relativeSlash(uint32_t c) {
    if (c == u'/' || c == u'\\') {
      if (c == u'\\') say(Message::backslash);
      state_ = schemeIs(url_, u"file") ? State::fileHost : State::authorityIgnoreSlashes;
      return true;
    }
    if (!schemeIs(url_, u"file")) takeAuthorityFromBase();
    state_ = State::relativePath;
    --pointer_;
    return true;
  }

  bool authoritySlash(uint32_t c, Message missing, State next) {
    if (c == u'/') {
      state_ = next;
    } else {
      say(missing);
      state_ = State::authorityIgnoreSlashes;
      --pointer_;
    }
    return true;
  }

  bool authorityIgnoreSlashes(uint32_t c) {
    if (c != u'/' && c != u'\\') {
      state_ = State::authority;
      --pointer_;
    } else {
      say(Message::slashInAuthority);
    }
    return true;
  }

  bool authority(uint32_t c) {
    if (c == u'@') {
      if (url_.flags & UrlRecord::atFlag) {
        say(Message::extraAt);
        buffer_.insert(0, U"%40");
      }
      url_.flags |= UrlRecord::atFlag;
      if (!url_.username) url_.username = std::make_unique<StrStore>();
      for (size_t i = 0; i < buffer_.size(); ++i) {
        const uint32_t unit = buffer_[i];
        if (isTabLfCr(unit)) {
          say(Message::authorityTabLfCr);
          continue;
        }
        if (!isAllowed(unit)) say(Message::authorityInvalidCharacter);
        if (unit == u'%' && !(i + 2 < buffer_.size() && isAsciiHexDigit(buffer_[i + 1]) &&
                              isAsciiHexDigit(buffer_[i + 2])))
          say(Message::authorityBadPercent);
        if (unit == u':' && !url_.password) {
          url_.password = std::make_unique<StrStore>();
          continue;
        }
        percentEncodeCodePoint(unit, url_.password ? *url_.password : *url_.username, 0);
      }
      buffer_.clear();
      return true;
    }
    if (endsHost(c)) {
      pointer_ -= static_cast<int64_t>(buffer_.size()) + 1;
      buffer_.clear();
      state_ = State::host;
      return true;
    }
    buffer_.push_back(c);
    return true;
  }

  bool fileHost(uint32_t c) {
    if (endsHost(c)) {
      --pointer_;
      if (isDriveLetter(buffer_)) {
        state_ = State::relativePath; // the drive stays in the buffer as the first path segment
      } else if (buffer_.empty()) {
        state_ = State::relativePathStart;
      } else {
        if (!takeHost()) return false;
        state_ = State::relativePathStart;
      }
      return true;
    }
    if (isTabLfCr(c))
      say(Message::fileHostTabLfCr);
    else
      buffer_.push_back(c);
    return true;
  }

  bool host(uint32_t c) {
    if (c == u':' && !(url_.flags & UrlRecord::bracketFlag)) {
      if (!takeHost()) return false;
      state_ = State::port;
      return true;
    }
    if (endsHost(c)) {
      --pointer_;
      if (!takeHost()) return false;
      state_ = State::relativePathStart;
      return true;
    }
    if (isTabLfCr(c)) {
      say(Message::hostTabLfCr);
      return true;
    }
    if (c == u'[') url_.flags |= UrlRecord::bracketFlag;
    if (c == u']') url_.flags &= ~UrlRecord::bracketFlag;
    buffer_.push_back(c);
    return true;
  }

  bool port(uint32_t c) {
    if (isAsciiDigit(c)) {
      buffer_.push_back(c);
      return true;
    }
    if (endsHost(c)) {
      size_t zeros = 0;
      while (zeros + 1 < buffer_.size() && buffer_[zeros] == u'0') ++zeros;
      buffer_.erase(0, zeros);
      const size_t digits = buffer_.size();
      uint32_t value = 0;
      for (size_t i = 0; i < digits && i < 6; ++i) value = value * 10 + (buffer_[i] - u'0');
      const char16_t *defaultPort = url_.defaultPort();
      if (defaultPort && equalsAsciiNoCase(buffer_, defaultPort)) buffer_.clear();
      StrStore text = toStrStore(buffer_);
      StrStoreSmall portText;
      portText.assign(text.c_str(), text.length);
      url_.setPort(portText);
      if (digits >= 1 && digits <= 5 && value == 0)
        say(Message::portZero);
      else if (digits >= 1 && digits <= 5 && value > 65535)
        say(Message::portTooLarge);
      else if (digits >= 6)
        say(Message::portTooManyDigits);
      buffer_.clear();
      state_ = State::relativePathStart;
      --pointer_;
      return true;
    }
    if (isTabLfCr(c)) {
      say(Message::portTabLfCr);
      return true;
    }
    say(Message::portInvalidCharacter);
    return false;
  }

  bool relativePathStart(uint32_t c) {
    if (c == u'\\') say(Message::pathStartBackslash);
    state_ = State::relativePath;
    if (c != u'/' && c != u'\\') --pointer_;
    return true;
  }

  bool relativePath(uint32_t c) {
    if (c == eof || c == u'/' || c == u'\\' || c == u'?' || c == u'#') {
      if (c == u'\\') say(Message::pathBackslash);
      const bool slash = c == u'/' || c == u'\\';
      if (equalsAsciiNoCase(buffer_, u"%2e"))
        buffer_ = U".";
      else if (equalsAsciiNoCase(buffer_, u".%2e") || equalsAsciiNoCase(buffer_, u"%2e.") ||
               equalsAsciiNoCase(buffer_, u"%2e%2e"))
        buffer_ = U"..";
      if (buffer_ == U"..") {
        removeLastSegment();
        if (!slash) url_.addPathSegment(u"");
      } else if (buffer_ == U".") {
        if (!slash) url_.addPathSegment(u"");
      } else {
        if (schemeIs(url_, u"file") && (!url_.path || url_.path->inarray == 0) && buffer_.size() == 2 &&
            isAsciiAlpha(buffer_[0]) && buffer_[1] == u'|')
          buffer_[1] = u':';
        url_.addPathSegment(toStrStore(buffer_));
      }
      buffer_.clear();
      if (c == u'?') {
        setEmpty(url_.query);
        state_ = State::query;
      } else if (c == u'#') {
        setEmpty(url_.fragment);
        state_ = State::fragment;
      }
      return true;
    }
    if (isTabLfCr(c)) {
      say(Message::pathTabLfCr);
      return true;
    }
    if (c == u'<' || c == u'>')
      say(Message::pathAngleBracket, c);
    else if (c == u' ')
      say(Message::pathSpace);
    else if (!isAllowed(c))
      say(Message::pathInvalidCharacter);
    if (c == u'%' && !escapeFollows()) say(Message::pathBadPercent);
    bufferEncoded(c, 0);
    return true;
  }

  bool query(uint32_t c) {
    if (c == eof || c == u'#') {
      // The query is always written in UTF-8, whatever the document's encoding.
      setEmpty(url_.query);
      for (uint32_t unit : buffer_) {
        if (unit > 0x7E)
          percentEncodeCodePoint(unit, *url_.query, 1);
        else if (unit < 0x21 || unit == u'"' || unit == u'#' || unit == u'<' || unit == u'>' || unit == u'`')
          url_.query->appendPercentByte(static_cast<uint8_t>(unit));
        else
          url_.query->appendChar(static_cast<char16_t>(unit));
      }
      buffer_.clear();
      if (c == u'#') {
        setEmpty(url_.fragment);
        state_ = State::fragment;
      }
      return true;
    }
    if (isTabLfCr(c)) {
      say(Message::queryTabLfCr);
      return true;
    }
    if (c == u' ')
      say(url_.isMailto() ? Message::querySpaceMailto : Message::querySpace);
    else if (!isAllowed(c))
      say(Message::queryInvalidCharacter, c);
    if (c == u'%' && !escapeFollows()) say(Message::queryBadPercent);
    buffer_.push_back(c);
    return true;
  }

  bool fragment(uint32_t c) {
    if (c == eof) return true;
    if (isTabLfCr(c)) {
      say(Message::fragmentTabLfCr);
      return true;
    }
    if (!isAllowed(c)) say(Message::fragmentInvalidCharacter);
    if (c == u'%' && !escapeFollows()) say(Message::fragmentBadPercent);
    appendEncoded(url_.fragment, c, 1);
    return true;
  }
};

} // namespace

bool UrlRecord::parse(const char16_t *text, const UrlRecord *base) {
  clear();
  if (!text) {
    flags |= failedFlag;
    return false;
  }
  if (base && (base->flags & failedFlag)) base = nullptr;

  // A Windows path ("C:\dir\f.html", "\\server\share\f.html") is read as its file address.
  const std::u16string drive = withoutBreaksAfterDrive(text);
  if (!drive.empty()) text = drive.c_str();
  std::u16string converted;
  if (looksLikeWindowsPath(text) && fileUrlFromPath(text, converted) != FileUrlResult::failed)
    text = converted.c_str();

  if (u16::compareNoCaseN(text, u"data:", 5) == 0) {
    StrStore data(u"data");
    setScheme(&data);
    return true;
  }
  if (UrlParser(*this, base, text).run()) return true;
  flags |= failedFlag;
  return false;
}
