#include "platform/spell.h"

#include <hunspell.h>
#include <hunspell.hxx>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/fs_files.h"
#include "platform/fs_lock.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace spell {

namespace {

bool isPlainName(std::u16string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
  });
}

bool startsWithNoCase(std::u16string_view text, const char16_t *prefix) {
  size_t n = u16::length(prefix);
  return text.size() >= n && u16::compareNoCaseN(std::u16string(text.substr(0, n)).c_str(), prefix, n) == 0;
}

// The hash of a remembered word: its units mixed four at a time, the last four (which may overlap the four before)
// closing it, so that a word of a few units costs a few steps instead of one a unit. A multiplication carries a
// unit only into the bits above it, so a final step folds the high bits down before the table takes the low ones:
// without it, words that differ only in their last unit ("zqab", "zqac") crowd into neighbouring slots.
uint32_t answerHash(std::u16string_view word) {
  constexpr uint64_t factor = 0x9E3779B97F4A7C15ull;
  const char16_t *at = word.data();
  const size_t n = word.size();
  uint64_t hash = (n + 1) * factor;
  const auto mix = [&hash](uint64_t units) {
    hash = (hash ^ units) * factor;
    hash ^= hash >> 29;
  };
  const auto fourAt = [](const char16_t *from) {
    uint64_t units;
    std::memcpy(&units, from, sizeof units);
    return units;
  };
  if (n < 4) {
    uint64_t units = 0;
    for (size_t i = 0; i < n; ++i) units |= static_cast<uint64_t>(at[i]) << (16 * i);
    mix(units);
  } else {
    for (size_t i = 0; i + 4 < n; i += 4) mix(fourAt(at + i));
    mix(fourAt(at + n - 4));
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return static_cast<uint32_t>(hash);
}

// A 64-bit hash of bytes eight at a time, for the key of saved answers and the check of their file (never for a
// table): a file whose bytes changed gives another hash.
class KeyHash {
public:
  void add(uint64_t word) {
    hash_ = (hash_ ^ word) * factor;
    hash_ ^= hash_ >> 31;
  }
  // The bytes' count, then the bytes as addParts takes them.
  void add(const void *bytes, size_t n) {
    add(n);
    addParts(bytes, n, true);
  }
  // Bytes added part after part: each part but the last holds a multiple of eight bytes, and the last ends them
  // (last), so that the parts give the hash that the bytes together give.
  void addParts(const void *bytes, size_t n, bool last) {
    const auto *at = static_cast<const unsigned char *>(bytes);
    for (; n >= 8; n -= 8, at += 8) {
      uint64_t word;
      std::memcpy(&word, at, sizeof word);
      add(word);
    }
    if (!last) return;
    uint64_t tail = 0;
    std::memcpy(&tail, at, n);
    add(tail);
  }
  uint64_t value() const { return hash_ ^ (hash_ >> 29); }

private:
  static constexpr uint64_t factor = 0x9E3779B97F4A7C15ull;
  uint64_t hash_ = 0x243F6A8885A308D3ull;
};

// The whole contents of the file at path (UTF-8) and its status, read from one open file; false when it cannot be
// read.
bool readWholeFile(const std::string &path, std::string &bytes, struct stat &status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (ok) {
    bytes.resize(static_cast<size_t>(status.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    char more;
    ok = got == bytes.size() && ::read(fd, &more, 1) == 0; // a file that changed its size while read is not used
  }
  ::close(fd);
  return ok;
}

void addIdentity(KeyHash &key, const struct stat &status) {
  key.add(static_cast<uint64_t>(status.st_dev));
  key.add(static_cast<uint64_t>(status.st_ino));
  key.add(static_cast<uint64_t>(status.st_size));
  key.add(static_cast<uint64_t>(status.st_mtim.tv_sec));
  key.add(static_cast<uint64_t>(status.st_mtim.tv_nsec));
  // Not the change time: a hard link or a change of owner or mode sets it without changing the file, and the
  // contents are in the key.
}

// Adds the path, identity and contents of the file at path (UTF-8) to key, read from one open file a block at a time
// (a dictionary's word list is large, and only its hash is kept); false when it cannot be read or changed its size
// while read.
bool addSourceFile(KeyHash &key, const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (ok) {
    key.add(path.data(), path.size());
    addIdentity(key, status);
    const size_t size = static_cast<size_t>(status.st_size);
    key.add(static_cast<uint64_t>(size));
    char block[1 << 14]; // a multiple of eight bytes
    size_t total = 0;
    for (bool last = false; ok && !last;) {
      size_t got = 0;
      while (got < sizeof block) {
        const ssize_t n = ::read(fd, block + got, sizeof block - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
      }
      total += got;
      last = got < sizeof block;
      if (ok && total <= size) key.addParts(block, got, last);
    }
    ok = ok && total == size;
  }
  ::close(fd);
  return ok;
}

// The first bytes of a file of saved answers; a change of its layout changes them.
constexpr char savedAnswersMagic[8] = {'B', 'R', 'D', 'S', 'P', 'L', '0', '1'};
// The layout after the magic: the key (8 bytes), the hash of the rest (8), the number of words (4), then per word its
// length in units (2), its answer (1: 0 or 1) and its units (UTF-16, 2 bytes each), all in this machine's byte order.
constexpr size_t savedAnswersHeader = sizeof savedAnswersMagic + 8 + 8 + 4;

// The key of answers given from the source files: their paths, identities and contents and the spelling library's
// path and identity. 0 when a file cannot be read.
uint64_t savedAnswersKey(const std::vector<std::u16string> &sources) {
  KeyHash key;
  key.add(savedAnswersMagic, sizeof savedAnswersMagic);
  struct stat status;
  for (const std::u16string &source : sources)
    if (!addSourceFile(key, u16::toUtf8(source))) return 0;
  const std::string library = u16::toUtf8(sysinfo::modulePath(reinterpret_cast<const void *>(&Hunspell_create)));
  if (library.empty() || ::stat(library.c_str(), &status) != 0) return 0;
  key.add(library.data(), library.size());
  addIdentity(key, status);
  const uint64_t value = key.value();
  return value ? value : 1;
}

template <typename T> T readAt(const std::string &bytes, size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

template <typename T> void append(std::string &bytes, T value) {
  bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// The first bytes of a file of prepared answers; a change of its layout changes them.
constexpr char preparedAnswersMagic[8] = {'B', 'R', 'D', 'S', 'P', 'P', '0', '3'};
// The layout after the magic: the key (8 bytes), the number of slots (4, a power of two), the bytes of the long
// words' units (4), the number of words (4), four zero bytes, the rule (preparedRuleBytes: its version (4; 0: none),
// its digit bound (1), 1 when it reads U+2019 as an apostrophe (1), two zero bytes and its tails, each followed by a
// zero byte, in the rest, which zero bytes fill) and the hash of the header's bytes before it (8). Then the slots,
// preparedSlot bytes each: a word's check (4, recordCheck), its length in units (1; a zero check and length mark a
// free slot), its answer (1: 0 or 1), two zero bytes, then its units (UTF-16) when it has at most preparedSlotUnits
// of them, else where they begin in the long words' units (4), with zero bytes after them. Then the long words'
// units. All in this machine's order. A word is read with the slots around it, in one read when it fits in its slot.
constexpr size_t preparedRuleBytes = 64;
constexpr size_t preparedRuleTails = preparedRuleBytes - 8;
constexpr size_t preparedHeader = sizeof preparedAnswersMagic + 8 + 4 + 4 + 4 + 4 + preparedRuleBytes + 8;
constexpr size_t preparedSlot = 32;
constexpr size_t preparedSlotHead = 8;
constexpr size_t preparedSlotUnits = (preparedSlot - preparedSlotHead) / sizeof(char16_t);

// Whether a prepared slot is free: its check and length are zero.
bool freeSlot(const char *slot) {
  static constexpr char zero[5] = {};
  return std::memcmp(slot, zero, sizeof zero) == 0;
}

// The check of a prepared slot: its word's hash and its answer mixed, so that a slot whose answer was damaged shows it
// when it is read (and one whose check was damaged holds no word that is looked for).
uint32_t recordCheck(uint32_t hash, bool known) {
  uint32_t check = (hash ^ (known ? 0x5BD1E995u : 0x1B873593u)) * 0x9E3779B1u;
  return check ^ (check >> 15);
}

std::filesystem::path fsPath(std::u16string_view path) { return std::filesystem::path(u16::toUtf8(path)); }

// The files "NAME.aff" and "NAME.dic" of the dictionary in folder (empty: systemDictionaryFolder); false, with
// the reason in error when given, when either is missing.
bool findDictionaryFiles(std::u16string_view dictionary, std::u16string_view folder, std::string &aff,
                         std::string &dic, std::u16string *error) {
  std::u16string base = folder.empty() ? std::u16string(systemDictionaryFolder) : std::u16string(folder);
  base += u'/';
  base += dictionaryFileName(dictionary);
  aff = u16::toUtf8(base + u".aff");
  dic = u16::toUtf8(base + u".dic");
  std::error_code ec;
  if (std::filesystem::is_regular_file(aff, ec) && std::filesystem::is_regular_file(dic, ec)) return true;
  if (error) *error = u"the dictionary " + base + u" is not installed";
  return false;
}

// The spelling library keeps one table of letter cases for all its checkers of UTF-8 dictionaries and counts the
// checkers that use it without a lock: two made or destroyed at once in two threads may lose a count, and the table
// is then freed while a third still reads it. Checkers are made and destroyed one at a time.
std::mutex &checkerLifetimes() {
  static std::mutex lifetimes;
  return lifetimes;
}

class HunspellChecker final : public Checker {
public:
  HunspellChecker(const std::string &aff, const std::string &dic, std::u16string_view userListPath)
      : engine_(madeEngine(aff, dic)), userListPath_(userListPath) {
    utf8_ = engine_->get_dict_encoding() == "UTF-8";
    loadUserList();
  }
  ~HunspellChecker() override {
    std::lock_guard<std::mutex> lock(checkerLifetimes());
    engine_.reset();
  }

  bool check(std::u16string_view word) override {
    if (word.empty()) return true;
    std::string encoded;
    if (!encode(word, encoded)) return userWordIndex(word) >= 0;
    return engine_->spell(encoded);
  }

  std::vector<std::u16string> suggest(std::u16string_view word) override {
    std::vector<std::u16string> out;
    std::string encoded;
    if (word.empty() || !encode(word, encoded)) return out;
    for (const std::string &s : engine_->suggest(encoded)) out.push_back(decode(s));
    return out;
  }

  bool addUserWord(std::u16string_view word) override {
    if (word.empty() || word.find_first_of(u"\r\n") != std::u16string_view::npos) return false;
    if (userWordIndex(word) >= 0) return true;
    userWords_.emplace_back(word);
    std::string encoded;
    if (encode(word, encoded)) engine_->add(encoded);
    if (userListPath_.empty()) return false;
    std::error_code ec;
    std::filesystem::path path = fsPath(userListPath_);
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << u16::toUtf8(word) << '\n';
    out.flush();
    return static_cast<bool>(out);
  }

  int64_t userWordIndex(std::u16string_view word) const override {
    auto it = std::find(userWords_.begin(), userWords_.end(), word);
    return it == userWords_.end() ? -1 : static_cast<int64_t>(it - userWords_.begin());
  }

  bool removeUserWord(int64_t index) override {
    if (index < 0 || index >= static_cast<int64_t>(userWords_.size())) return false;
    std::string encoded;
    if (encode(userWords_[static_cast<size_t>(index)], encoded)) engine_->remove(encoded);
    userWords_.erase(userWords_.begin() + index);
    return rewriteUserList();
  }

  const std::vector<std::u16string> &userWords() const override { return userWords_; }

private:
  // The word in the dictionary's encoding; false when that encoding cannot hold it.
  bool encode(std::u16string_view word, std::string &out) const {
    if (utf8_) {
      out = u16::toUtf8(word);
      return true;
    }
    out.clear();
    for (char16_t c : word) {
      if (c > 0x7F) return false;
      out.push_back(static_cast<char>(c));
    }
    return true;
  }

  std::u16string decode(const std::string &text) const {
    if (utf8_) return u16::fromUtf8(text);
    std::u16string out;
    for (unsigned char c : text) out.push_back(c < 0x80 ? c : u'?');
    return out;
  }

  void loadUserList() {
    userWords_ = readUserList(userListPath_);
    for (const std::u16string &word : userWords_) {
      std::string encoded;
      if (encode(word, encoded)) engine_->add(encoded);
    }
  }

  bool rewriteUserList() {
    if (userListPath_.empty()) return false;
    std::ofstream out(fsPath(userListPath_), std::ios::binary | std::ios::trunc);
    for (const std::u16string &word : userWords_) out << u16::toUtf8(word) << '\n';
    out.flush();
    return static_cast<bool>(out);
  }

  static std::unique_ptr<Hunspell> madeEngine(const std::string &aff, const std::string &dic) {
    std::lock_guard<std::mutex> lock(checkerLifetimes());
    return std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  }

  std::unique_ptr<Hunspell> engine_; // never null
  std::u16string userListPath_;
  std::vector<std::u16string> userWords_;
  bool utf8_ = false;
};

} // namespace

// Prepared answers read in place (SavedAnswers): the file stays open, its header checked when it is opened, and a
// question reads a few slots and one record of it, each record checked as it is read. Reads, not a mapping: the
// system maps a large file's pages many at a time, so a mapping took about 140 KB of memory for each word read.
class PreparedAnswerFile {
public:
  // The prepared answers in file when its key is key and its header is whole; null otherwise.
  static std::unique_ptr<PreparedAnswerFile> open(const std::u16string &file, uint64_t key) {
    const int fd = ::open(u16::toUtf8(file).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::unique_ptr<PreparedAnswerFile> opened(new PreparedAnswerFile(fd));
    return opened->valid(key) ? std::move(opened) : nullptr;
  }
  ~PreparedAnswerFile() { ::close(fd_); }
  PreparedAnswerFile(const PreparedAnswerFile &) = delete;
  PreparedAnswerFile &operator=(const PreparedAnswerFile &) = delete;

  // The rule the answers record (version 0 when none or another version than this reader's).
  const WordRule &rule() const { return rule_; }

  // The answer for the word of that hash: 1 known, 0 not known, -1 not held, -2 the file proved damaged.
  int answer(std::u16string_view word, uint32_t hash) const {
    if (word.size() > preparedLongestWord) return -1;
    char slots[slotsRead * preparedSlot];
    char16_t units[preparedLongestWord];
    const uint32_t checks[2] = {recordCheck(hash, false), recordCheck(hash, true)};
    const size_t bytes = word.size() * sizeof(char16_t);
    for (size_t probed = 0, at = hash & mask_; probed <= mask_;) {
      const size_t count = std::min(slotsRead, mask_ + 1 - at);
      if (!readAt(slotsAt_ + at * preparedSlot, slots, count * preparedSlot)) return -2;
      for (size_t i = 0; i < count && probed <= mask_; ++i, ++probed) {
        const char *slot = slots + i * preparedSlot;
        if (freeSlot(slot)) return -1;
        const size_t length = static_cast<unsigned char>(slot[4]);
        const uint32_t check = load<uint32_t>(slot);
        if ((check != checks[0] && check != checks[1]) || length != word.size()) continue;
        const unsigned char known = static_cast<unsigned char>(slot[5]);
        if (known != (check == checks[1] ? 1 : 0)) return -2;
        const char *text = slot + preparedSlotHead;
        if (length > preparedSlotUnits) {
          const uint32_t offset = load<uint32_t>(text);
          if (offset % sizeof(char16_t) != 0 || offset > longBytes_ || bytes > longBytes_ - offset ||
              !readAt(longAt_ + offset, reinterpret_cast<char *>(units), bytes))
            return -2;
          text = reinterpret_cast<const char *>(units);
        }
        if (std::memcmp(text, word.data(), bytes) == 0) return known;
      }
      at = (at + count) & mask_;
    }
    return -1;
  }

private:
  // The slots read at a time: a word lies within a few slots of its hash's.
  static constexpr size_t slotsRead = 8;

  explicit PreparedAnswerFile(int fd) : fd_(fd) {}

  template <typename T> static T load(const char *at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }

  // Reads bytes bytes at offset at of the file; false when they are not all there.
  bool readAt(size_t at, char *into, size_t bytes) const {
    while (bytes > 0) {
      const ssize_t n = ::pread(fd_, into, bytes, static_cast<off_t>(at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      into += n;
      at += static_cast<size_t>(n);
      bytes -= static_cast<size_t>(n);
    }
    return true;
  }

  // The rule recorded at at; none unless it is whole and of this reader's version.
  void readRule(const char *at) {
    rule_ = WordRule();
    if (load<uint32_t>(at) != wordRuleVersion) return;
    WordRule rule;
    rule.version = wordRuleVersion;
    rule.digitBound = static_cast<uint8_t>(at[4]);
    rule.apostropheRead = at[5] == 1;
    const char *tails = at + 8, *end = tails + preparedRuleTails;
    while (tails < end && *tails != 0) {
      const char *stop = std::find(tails, end, '\0');
      if (stop == end) return;
      rule.tails.emplace_back(tails, stop);
      tails = stop + 1;
    }
    rule_ = std::move(rule);
  }

  bool valid(uint64_t key) {
    char header[preparedHeader];
    struct stat status;
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || !readAt(0, header, sizeof header) ||
        std::memcmp(header, preparedAnswersMagic, sizeof preparedAnswersMagic) != 0)
      return false;
    const char *at = header + sizeof preparedAnswersMagic;
    KeyHash check;
    check.add(header, preparedHeader - 8);
    if (load<uint64_t>(at) != key || load<uint64_t>(header + preparedHeader - 8) != check.value()) return false;
    const uint64_t slots = load<uint32_t>(at + 8);
    longBytes_ = load<uint32_t>(at + 12);
    if (slots == 0 || (slots & (slots - 1)) != 0) return false;
    if (static_cast<uint64_t>(status.st_size) != preparedHeader + slots * preparedSlot + longBytes_) return false;
    mask_ = static_cast<size_t>(slots - 1);
    readRule(at + 24);
    slotsAt_ = preparedHeader;
    longAt_ = preparedHeader + static_cast<size_t>(slots) * preparedSlot;
    return true;
  }

  int fd_;
  size_t slotsAt_ = 0;
  size_t longAt_ = 0;
  size_t mask_ = 0;
  size_t longBytes_ = 0;
  WordRule rule_;
};

std::u16string dictionaryFileName(std::u16string_view name) {
  static const char16_t *const americanPrefixes[] = {u"en_us", u"en-us", u"english", u"american", u"us english"};
  for (const char16_t *prefix : americanPrefixes)
    if (startsWithNoCase(name, prefix)) return u"en_US";
  if (u16::compareNoCase(std::u16string(name).c_str(), u"en") == 0) return u"en_US";
  return isPlainName(name) ? std::u16string(name) : std::u16string(u"en_US");
}

std::u16string dictionaryBaseName(std::u16string_view name) {
  if (name.empty() || name.front() == u'.') return {};
  for (char16_t c : name)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
          c == u'-' || c == u'.'))
      return {};
  std::u16string base(name.substr(0, name.rfind(u'.')));
  if (base.empty()) return {};
  static const char16_t *const aliases[][2] = {{u"american", u"en_US"}, {u"british", u"en_GB"}, {u"aussie", u"en_AU"}};
  for (const auto &alias : aliases)
    if (u16::compareNoCase(base.c_str(), alias[0]) == 0) return alias[1];
  return base;
}

std::u16string preparedAnswersFile(std::u16string_view preparedFolder, std::u16string_view base) {
  std::u16string file(preparedFolder);
  file += u"/spelling/";
  file += base;
  file += u".prepared";
  return file;
}

namespace {

bool ruleAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// Latin-1's letters whose other case is the letter 0x20 from it: U+00C0-U+00DE and U+00E0-U+00FE but for the signs
// U+00D7 and U+00F7 and the sharp s U+00DF.
bool ruleLatinLetter(char16_t c) { return c >= 0xC0 && c <= 0xFE && c != 0xD7 && c != 0xF7 && c != 0xDF; }
bool ruleLetter(char16_t c) { return ruleAsciiLetter(c) || ruleLatinLetter(c); }
bool ruleApostrophe(char16_t c) { return c == u'\'' || c == 0x2019; }
bool ruleUpper(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
char16_t ruleLower(char16_t c) { return ruleUpper(c) ? static_cast<char16_t>(c + 0x20) : c; }
char16_t ruleRaised(char16_t c) { return ruleLetter(c) && !ruleUpper(c) ? static_cast<char16_t>(c - 0x20) : c; }

} // namespace

bool simpleWord(std::u16string_view word) {
  if (word.empty() || word.size() > preparedLongestWord) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char16_t c = word[i];
    if (ruleLetter(c) || u16::isAsciiDigit(c)) continue;
    if (!ruleApostrophe(c) || i == 0 || i + 1 == word.size() || ruleApostrophe(word[i - 1]) ||
        ruleApostrophe(word[i + 1]))
      return false;
  }
  return true;
}

int wordRuleAnswer(std::u16string_view word, const WordRule &rule,
                   const std::function<int(std::u16string_view)> &held) {
  if (rule.version != wordRuleVersion || !simpleWord(word)) return -1;
  std::u16string text(word);
  size_t digits = 0, letters = 0, capitals = 0, apostrophe = std::u16string::npos;
  bool ascii = true;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t &c = text[i];
    if (c == 0x2019) {
      if (!rule.apostropheRead) return -1;
      c = u'\'';
    }
    digits += u16::isAsciiDigit(c);
    letters += ruleLetter(c);
    capitals += ruleUpper(c);
    ascii = ascii && c < 0x80;
    if (c == u'\'' && apostrophe == std::u16string::npos) apostrophe = i;
  }
  if (digits == text.size()) return 1;
  if (text != word)
    if (const int answer = held(text); answer >= 0) return answer;

  // A compound of numbered stems: digits first, then runs of letters each of which ends such a stem.
  if (u16::isAsciiDigit(text[0]) && ascii && apostrophe == std::u16string::npos) {
    bool tails = true;
    size_t runs = 0, leading = 0;
    while (leading < text.size() && u16::isAsciiDigit(text[leading])) ++leading;
    for (size_t at = 0; at < text.size() && tails;) {
      if (u16::isAsciiDigit(text[at])) {
        ++at;
        continue;
      }
      size_t end = at;
      std::string run;
      for (; end < text.size() && !u16::isAsciiDigit(text[end]); ++end)
        run.push_back(static_cast<char>(ruleLower(text[end])));
      tails = std::find(rule.tails.begin(), rule.tails.end(), run) != rule.tails.end();
      ++runs;
      at = end;
    }
    if (tails) {
      if (runs == 1 && leading == digits && rule.digitBound > 0 && digits > rule.digitBound)
        if (const int answer = held(std::u16string_view(text).substr(digits - rule.digitBound)); answer >= 0)
          return answer;
      return -1;
    }
  }

  // The forms the checker looks the word up under for its pattern of capitals: none besides the word but for a
  // capital first and no other, or capitals only (with digits and apostrophes).
  const bool capitalFirst = capitals == 1 && ruleUpper(text[0]);
  if (capitals == 0 || (!capitalFirst && capitals != letters)) return 0;
  std::u16string lower(text);
  for (char16_t &c : lower) c = ruleLower(c);
  if (held(lower) >= 0) return -1;
  if (capitalFirst) return 0;
  std::u16string form(lower);
  form[0] = ruleRaised(form[0]);
  if (held(form) >= 0) return -1;
  if (apostrophe != std::u16string::npos && apostrophe + 1 < text.size()) {
    form = lower;
    form[apostrophe + 1] = ruleRaised(form[apostrophe + 1]);
    if (held(form) >= 0) return -1;
    form[0] = ruleRaised(form[0]);
    if (held(form) >= 0) return -1;
  }
  return 0;
}
bool writePreparedAnswers(const std::vector<std::u16string> &sources, const std::vector<PreparedAnswer> &answers,
                          std::u16string_view file, const WordRule &rule) {
  const uint64_t key = savedAnswersKey(sources);
  if (key == 0) return false;
  size_t slotCount = 16; // at most three quarters full
  while (slotCount * 3 < answers.size() * 4) slotCount *= 2;
  if (slotCount > UINT32_MAX) return false;
  std::string slots(slotCount * preparedSlot, '\0'), longUnits;
  uint32_t count = 0;
  const size_t mask = slotCount - 1;
  // The units of the word in a slot.
  const auto wordOf = [&](const char *slot) {
    const size_t length = static_cast<unsigned char>(slot[4]);
    const char *text = slot + preparedSlotHead;
    if (length > preparedSlotUnits) {
      uint32_t offset;
      std::memcpy(&offset, text, sizeof offset);
      text = longUnits.data() + offset;
    }
    return std::u16string_view(reinterpret_cast<const char16_t *>(text), length);
  };
  for (const PreparedAnswer &answer : answers) {
    const std::u16string &word = answer.word;
    if (word.size() > preparedLongestWord) continue;
    const uint32_t hash = answerHash(word);
    const uint32_t check = recordCheck(hash, answer.known);
    if (word.empty() && check == 0) continue; // it would mark a free slot
    size_t at = hash & mask;
    bool held = false;
    for (; !held && !freeSlot(slots.data() + at * preparedSlot); at = (at + 1) & mask)
      held = wordOf(slots.data() + at * preparedSlot) == word;
    if (held) continue;
    std::string slot;
    append<uint32_t>(slot, check);
    slot.push_back(static_cast<char>(word.size()));
    slot.push_back(answer.known ? 1 : 0);
    slot.append(2, '\0');
    if (word.size() <= preparedSlotUnits) {
      slot.append(reinterpret_cast<const char *>(word.data()), word.size() * sizeof(char16_t));
    } else {
      if (longUnits.size() + word.size() * sizeof(char16_t) > UINT32_MAX) return false;
      append<uint32_t>(slot, static_cast<uint32_t>(longUnits.size()));
      longUnits.append(reinterpret_cast<const char *>(word.data()), word.size() * sizeof(char16_t));
    }
    slot.resize(preparedSlot, '\0');
    slots.replace(at * preparedSlot, preparedSlot, slot);
    ++count;
  }
  std::string bytes(preparedAnswersMagic, sizeof preparedAnswersMagic);
  append<uint64_t>(bytes, key);
  append<uint32_t>(bytes, static_cast<uint32_t>(slotCount));
  append<uint32_t>(bytes, static_cast<uint32_t>(longUnits.size()));
  append<uint32_t>(bytes, count);
  append<uint32_t>(bytes, 0);
  std::string ruleBytes(preparedRuleBytes, '\0');
  size_t tailsAt = 8;
  bool fits = true;
  for (const std::string &tail : rule.tails) {
    fits = fits && !tail.empty() && tail.find('\0') == std::string::npos && tailsAt + tail.size() < preparedRuleBytes;
    if (!fits) break;
    ruleBytes.replace(tailsAt, tail.size(), tail);
    tailsAt += tail.size() + 1;
  }
  if (fits && rule.version != 0) {
    std::memcpy(ruleBytes.data(), &rule.version, 4);
    ruleBytes[4] = static_cast<char>(rule.digitBound);
    ruleBytes[5] = rule.apostropheRead ? 1 : 0;
  } else {
    ruleBytes.assign(preparedRuleBytes, '\0');
  }
  bytes += ruleBytes;
  KeyHash header;
  header.add(bytes.data(), bytes.size());
  append<uint64_t>(bytes, header.value());
  bytes += slots;
  bytes += longUnits;
  return fs::replaceFileContents(file, bytes);
}

std::u16string savedAnswersFile(std::u16string_view folder, std::u16string_view base) {
  KeyHash hash;
  hash.add(folder.data(), folder.size() * sizeof(char16_t));
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash.value()));
  std::u16string file = folders::userCache();
  if (file == u"/") file.clear();
  file += u"/";
  file += folders::productFolderName;
  file += u"/spelling/";
  file += base;
  file += u"-";
  file += u16::fromUtf8(digits);
  file += u".answers";
  return file;
}

namespace {

// The dictionaries whose answers are saved at the process's exit. Made once and never destroyed, so that it is there
// for the exit handler whatever the order in which the process's other objects go.
struct SavedAtExit {
  std::mutex mutex;
  std::vector<Dictionary *> dictionaries;
};
std::once_flag savedAtExitMade;
SavedAtExit *savedAtExit = nullptr;

void saveAllAtExit() {
  std::lock_guard<std::mutex> lock(savedAtExit->mutex);
  for (Dictionary *dictionary : savedAtExit->dictionaries) dictionary->saveAnswers();
}

} // namespace

void Dictionary::keepUntilExit() {
  if (saved_.file.empty()) return;
  std::call_once(savedAtExitMade, [] {
    savedAtExit = new SavedAtExit;
    std::atexit(saveAllAtExit);
  });
  std::lock_guard<std::mutex> lock(savedAtExit->mutex);
  savedAtExit->dictionaries.push_back(this);
}

void Dictionary::forget() {
  if (saved_.file.empty()) return;
  std::lock_guard<std::mutex> lock(savedAtExit->mutex);
  std::erase(savedAtExit->dictionaries, this);
}

Dictionary::Dictionary(std::unique_ptr<Checker> checker) : checker_(std::move(checker)) {}

Dictionary::Dictionary(std::function<std::unique_ptr<Checker>()> open, SavedAnswers saved)
    : open_(std::move(open)), saved_(std::move(saved)) {
  keepUntilExit();
}

Dictionary::~Dictionary() {
  forget();
  saveAnswers();
}

void Dictionary::saveAnswers() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!learned_ || savedKey_ == 0 || checkerFailed_) return;
  writeSavedAnswers();
  learned_ = false;
}

bool Dictionary::checkerOpened() {
  std::lock_guard<std::mutex> lock(mutex_);
  return checker_ != nullptr;
}

void Dictionary::readSavedAnswers() {
  savedRead_ = true;
  if (saved_.file.empty() && saved_.prepared.empty()) return;
  savedKey_ = savedAnswersKey(saved_.sources);
  if (saved_.file.empty() || savedKey_ == 0) return;
  rememberSavedAnswers();
}

void Dictionary::rememberSavedAnswers() {
  std::string bytes;
  struct stat status;
  if (!readWholeFile(u16::toUtf8(saved_.file), bytes, status)) return;
  if (bytes.size() < savedAnswersHeader || std::memcmp(bytes.data(), savedAnswersMagic, sizeof savedAnswersMagic) != 0)
    return;
  size_t at = sizeof savedAnswersMagic;
  if (readAt<uint64_t>(bytes, at) != savedKey_) return;
  const uint64_t bodyHash = readAt<uint64_t>(bytes, at + 8);
  const uint32_t count = readAt<uint32_t>(bytes, at + 16);
  KeyHash hash;
  hash.add(bytes.data() + savedAnswersHeader, bytes.size() - savedAnswersHeader);
  if (hash.value() != bodyHash || count > answerLimit) return;
  // The words are checked whole before one is remembered: a damaged file gives no answer.
  at = savedAnswersHeader;
  for (uint32_t i = 0; i < count; ++i) {
    if (bytes.size() - at < 3) return;
    const size_t units = readAt<uint16_t>(bytes, at);
    if (static_cast<unsigned char>(bytes[at + 2]) > 1 || bytes.size() - at - 3 < units * sizeof(char16_t)) return;
    at += 3 + units * sizeof(char16_t);
  }
  if (at != bytes.size()) return;
  std::u16string word;
  at = savedAnswersHeader;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t units = readAt<uint16_t>(bytes, at);
    const bool known = bytes[at + 2] != 0;
    word.resize(units);
    std::memcpy(word.data(), bytes.data() + at + 3, units * sizeof(char16_t));
    at += 3 + units * sizeof(char16_t);
    const uint32_t wordHash = answerHash(word);
    if (remembered_ >= answerLimit) return; // one more would empty the memory
    if (!slots_[slotOf(word, wordHash)].used) remember(word, wordHash, known);
  }
}

void Dictionary::writeSavedAnswers() {
  const std::u16string &file = saved_.file;
  const size_t slash = file.rfind(u'/');
  if (slash == std::u16string::npos || !folders::makePrivateFolder(std::u16string_view(file).substr(0, slash))) return;
  // Processes that check documents side by side save their answers at about the same time: each takes the lock,
  // adds the answers saved since it read the file, and writes them with its own, so that none is lost.
  fs::FileLock lock;
  lock.waitForLock(file + u".lock", saveLockWaitMs);
  rememberSavedAnswers();
  std::string body;
  uint32_t count = 0;
  for (const Slot &slot : slots_) {
    if (!slot.used) continue;
    append<uint16_t>(body, slot.length);
    body.push_back(static_cast<char>(slot.known));
    body.append(reinterpret_cast<const char *>(texts_.data() + slot.offset), slot.length * sizeof(char16_t));
    ++count;
  }
  KeyHash hash;
  hash.add(body.data(), body.size());
  std::string bytes(savedAnswersMagic, sizeof savedAnswersMagic);
  append<uint64_t>(bytes, savedKey_);
  append<uint64_t>(bytes, hash.value());
  append<uint32_t>(bytes, count);
  bytes += body;
  fs::replaceFileContents(file, bytes);
}

int Dictionary::preparedAnswer(std::u16string_view word, uint32_t hash) {
  if (!preparedOpened_) {
    preparedOpened_ = true;
    if (!saved_.prepared.empty() && savedKey_ != 0) prepared_ = PreparedAnswerFile::open(saved_.prepared, savedKey_);
  }
  if (!prepared_) return -1;
  const int answer = prepared_->answer(word, hash);
  if (answer == -2) prepared_.reset(); // damaged: none of its answers is given from here on
  return answer < 0 ? -1 : answer;
}

int Dictionary::preparedRuleAnswer(std::u16string_view word) {
  if (!prepared_ || prepared_->rule().version == 0) return -1;
  bool damaged = false;
  const int answer = wordRuleAnswer(word, prepared_->rule(), [&](std::u16string_view form) {
    if (damaged) return -2;
    const int held = prepared_->answer(form, answerHash(form));
    damaged = held == -2;
    return held;
  });
  if (damaged) {
    prepared_.reset(); // none of its answers is given from here on
    return -1;
  }
  return answer;
}

size_t Dictionary::slotOf(std::u16string_view word, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  for (; slots_[at].used; at = (at + 1) & mask) {
    const Slot &slot = slots_[at];
    if (slot.hash == hash && slot.length == word.size() &&
        std::memcmp(texts_.data() + slot.offset, word.data(), word.size() * sizeof(char16_t)) == 0)
      break;
  }
  return at;
}

void Dictionary::remember(std::u16string_view word, uint32_t hash, bool known) {
  size_t at = slotOf(word, hash);
  const bool full = remembered_ >= answerLimit || texts_.size() + word.size() > UINT32_MAX;
  if (full || (remembered_ + 1) * 2 > slots_.size()) {
    if (full) {
      slots_.assign(firstSlotCount, Slot());
      texts_.clear();
      remembered_ = 0;
    } else {
      growSlots(slots_.size() * 2);
    }
    at = slotOf(word, hash); // the table was emptied or grew: the word's free slot is found anew
  }
  slots_[at] = Slot{hash, static_cast<uint32_t>(texts_.size()), static_cast<uint16_t>(word.size()), 1,
                    static_cast<uint8_t>(known ? 1 : 0)};
  texts_.append(word);
  ++remembered_;
}

void Dictionary::growSlots(size_t size) {
  std::vector<Slot> old(size);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot &slot : old) {
    if (!slot.used) continue;
    size_t at = slot.hash & mask;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

Checker *Dictionary::checker() {
  if (open_) {
    checker_ = open_();
    open_ = nullptr;
    checkerFailed_ = checker_ == nullptr;
  }
  return checker_.get();
}

bool Dictionary::knows(std::u16string_view word) {
  if (word.size() > UINT16_MAX) { // too long to remember; the checker is not safe for two threads at once either
    std::lock_guard<std::mutex> lock(mutex_);
    Checker *asked = checker();
    return asked && asked->check(word);
  }
  const uint32_t hash = answerHash(word);
  std::lock_guard<std::mutex> lock(mutex_);
  if (slots_.empty()) slots_.resize(firstSlotCount);
  if (!savedRead_) readSavedAnswers();
  const Slot &slot = slots_[slotOf(word, hash)];
  if (slot.used) return slot.known != 0;
  // Once the checker is open, its answer costs less than reading the prepared one.
  if (open_) {
    if (const int prepared = preparedAnswer(word, hash); prepared >= 0) {
      remember(word, hash, prepared != 0);
      return prepared != 0;
    }
    if (const int ruled = preparedRuleAnswer(word); ruled >= 0) {
      remember(word, hash, ruled != 0);
      return ruled != 0;
    }
  }
  Checker *asked = checker();
  const bool known = asked && asked->check(word);
  learned_ = true;
  remember(word, hash, known);
  return known;
}

std::shared_ptr<Dictionary> DictionaryShelf::find(std::u16string_view name) {
  const std::u16string base = dictionaryBaseName(name);
  if (base.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto &[opened, dictionary] : opened_)
    if (opened == base) return dictionary;
  std::shared_ptr<Dictionary> found;
  for (const std::u16string &folder : folders_) {
    if (std::vector<std::u16string> sources = dictionarySources(base, folder); !sources.empty()) {
      SavedAnswers saved{savedAnswersFile(folder, base), std::move(sources),
                         preparedFolder_.empty() ? std::u16string() : preparedAnswersFile(preparedFolder_, base)};
      found = std::make_shared<Dictionary>(
          [base, folder]() -> std::unique_ptr<Checker> { return Checker::open(base, u"", folder); },
          std::move(saved));
      break;
    }
  }
  opened_.emplace_back(base, found);
  return found;
}

std::unique_ptr<Checker> Checker::open(std::u16string_view dictionary, std::u16string_view userListPath,
                                       std::u16string_view folder, std::u16string *error) {
  std::string aff, dic;
  if (!findDictionaryFiles(dictionary, folder, aff, dic, error)) return nullptr;
  return std::make_unique<HunspellChecker>(aff, dic, userListPath);
}

std::vector<std::u16string> dictionarySources(std::u16string_view base, std::u16string_view folder) {
  std::string aff, dic;
  if (!findDictionaryFiles(base, folder, aff, dic, nullptr)) return {};
  return {u16::fromUtf8(aff), u16::fromUtf8(dic)};
}

bool dictionaryInstalled(std::u16string_view dictionary, std::u16string_view folder) {
  std::string aff, dic;
  return findDictionaryFiles(dictionary, folder, aff, dic, nullptr);
}

std::vector<std::u16string> readUserList(std::u16string_view path) {
  std::vector<std::u16string> words;
  if (path.empty()) return words;
  std::ifstream in(fsPath(path), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::u16string word = u16::fromUtf8(line);
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
  }
  return words;
}

} // namespace spell
