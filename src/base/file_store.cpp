// FileStore: lines, adding text, reading lines, loading files, writing and the binary line list. The encoding
// decision and decoding are in encoding_detect.cpp.
#include "base/file_store.h"

#include "base/byte_reader.h"
#include "base/error_ids.h"
#include "base/error_info.h"
#include "base/exception.h"
#include "base/large_block.h"
#include "base/location_runs.h"
#include "base/unicode_helpers.h"
#include "platform/file_open.h"
#include "platform/sleep.h"
#include "platform/system_error.h"
#include "platform/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <bit>
#include <functional>
#include <new>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kOpenTries = 5;
constexpr uint32_t kRetryPauseMs = 200;
constexpr uint64_t kFirstBytesLimit = 2048;
constexpr uint64_t kFirstReadBlock = 65536; // the first block for a stream of unknown size; it doubles as it fills
constexpr uint64_t kUnitsPerLineGuess = 32; // the units of a line the first room of the line table allows

// The bytes of a file being read, with room for two bytes more; a large file's are a mapping of their own, which
// goes back to the system once the text is decoded (base/large_block.h).
class ByteBlock {
public:
  ByteBlock() = default;
  ByteBlock(const ByteBlock &) = delete;
  ByteBlock &operator=(const ByteBlock &) = delete;
  ~ByteBlock() { largeblock::release(bytes_, size_); }

  unsigned char *get() const { return bytes_; }
  // Room for n bytes and two more behind them; the bytes held so far are kept.
  void resize(uint64_t n) {
    if (n > SIZE_MAX - 2) throw EOutOfMemoryError(u"FileStore::loadWholeFile()");
    const size_t size = static_cast<size_t>(n + 2);
    auto *grown = static_cast<unsigned char *>(largeblock::resize(bytes_, size_, size));
    if (!grown) throw EOutOfMemoryError(u"FileStore::loadWholeFile()");
    bytes_ = grown;
    size_ = size;
  }

private:
  unsigned char *bytes_ = nullptr;
  size_t size_ = 0;
};

// Reads the stream from where it stands to its end, at most limit bytes, into block (with room for two bytes more);
// size receives the number read. False when reading failed.
bool readToEnd(std::FILE *file, uint64_t limit, ByteBlock &block, uint64_t &size) {
  uint64_t capacity = std::min(kFirstReadBlock, limit);
  block.resize(capacity);
  size = 0;
  for (;;) {
    size += std::fread(block.get() + size, 1, static_cast<size_t>(capacity - size), file);
    if (size < capacity || size == limit) break;
    capacity = capacity > limit / 2 ? limit : capacity * 2;
    block.resize(capacity);
  }
  return !std::ferror(file);
}

bool isBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

// The end of the line that starts at pos (the first CR or LF, or n) and the start of the next one behind its break
// (a CR LF or LF CR pair is one break when pairs is set). kind receives the lineBreak_t of the break.
uint64_t findLineEnd(const char16_t *s, uint64_t n, uint64_t pos, bool lfCrIsPair, uint64_t &next, int32_t &kind) {
  uint64_t end = pos;
  while (end < n && !isBreak(s[end])) ++end;
  next = end;
  kind = FileStore::breakNone;
  if (end == n) return end;
  next = end + 1;
  if (s[end] == u'\n') {
    kind = FileStore::breakLf;
    if (lfCrIsPair && next < n && s[next] == u'\r') ++next;
  } else if (next < n && s[next] == u'\n') {
    kind = FileStore::breakCrLf;
    ++next;
  } else {
    kind = FileStore::breakCr;
  }
  return end;
}

// The system's text for an error number ("" when it has none).
StrStore errorTextOf(int32_t code) {
  std::u16string text;
  syserror::errorText(code, text);
  return StrStore(text);
}

// Calls atStop with the offset of each unit of the n units at s that stops a line or is kept over (LF, CR and 0), in
// order. atStop may change the unit at the offset it is given, never a later one (a block of sixteen is read ahead).
template <class AtStop> void forEachLineStop(const char16_t *s, uint64_t n, AtStop atStop) {
  uint64_t i = 0;
#if defined(__SSE2__)
  // Sixteen units at a time, narrowed to bytes first with signed saturation: a unit below 0x80 keeps its value and
  // every other one becomes a byte of 0x7F or 0x80 and above, so only the three units that stop a line compare equal
  // (a TAB costs nothing).
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i bytes = _mm_packs_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 8)));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)), _mm_cmpeq_epi8(bytes, zero));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask; mask &= mask - 1)
      atStop(i + static_cast<unsigned>(std::countr_zero(mask)));
  }
#endif
  for (; i < n; ++i)
    if (s[i] == u'\n' || s[i] == u'\r' || s[i] == 0) atStop(i);
}

// Gives the n units at s that splitIntoLines turned into 0 their units back: those listed in kept (sorted by
// offset) as listed, a 0 before an LF the CR of a CR LF, any other 0 an LF.
void putBreaksBack(char16_t *s, uint64_t n, const std::vector<std::pair<uint64_t, char16_t>> &kept) {
  auto next = kept.begin();
  for (uint64_t i = 0; i < n; ++i) {
    if (s[i] != 0) continue;
    while (next != kept.end() && next->first < i) ++next;
    if (next != kept.end() && next->first == i) {
      s[i] = next->second;
    } else {
      s[i] = i + 1 < n && s[i + 1] == u'\n' ? u'\r' : u'\n';
    }
  }
}

void writeU32(unsigned char out[4], uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Construction and whole-object operations

FileStore::FileStore() : state(3, -1) { state[2] = 0; }

FileStore::~FileStore() = default;

void FileStore::setError(int32_t code, const char16_t *text) {
  if (!errors) errors = std::make_unique<ErrorInfo>();
  errors->setError(code, text);
}

void FileStore::setError(int32_t code, const StrStore &text) {
  if (!errors) errors = std::make_unique<ErrorInfo>();
  errors->setError(code, text);
}

// ---------------------------------------------------------------------------------------------------------------
// The line table

bool FileStore::isInText(const FileStoreLine &line) const {
  const std::less<const char16_t *> before;
  return text.string && !before(line.string, text.string) && before(line.string, text.string + text.length + 1);
}

void FileStore::appendLineUnits(std::u16string_view units) { lines.push(buffer_.store(units), units.size()); }

void FileStore::releaseLine(const FileStoreLine &line) {
  if (!isInText(line)) buffer_.release(line);
}

void FileStore::replaceLineUnits(uint64_t index, std::u16string_view units) {
  const FileStoreLine line = lines.line(index);
  if (!isInText(line) && units.size() <= line.length) {
    if (!units.empty()) std::memmove(line.string, units.data(), units.size() * sizeof(char16_t));
    line.string[units.size()] = 0;
    lines.set(index, line.string, units.size());
    return;
  }
  char16_t *stored = buffer_.store(units);
  releaseLine(line);
  lines.set(index, stored, units.size());
}

void FileStore::compactIfWasteful() {
  if (!buffer_.wasteful()) return;
  buffer_.compact(lines, text.string, text.string ? text.length + 1 : 0);
  currentText = nullptr; // it may have been a moved line's text
}

void FileStore::deleteLineTable() {
  lines.clear();
  buffer_.clear();
}

void FileStore::deleteLines() {
  deleteLineTable();
  lineLocations.reset();
}

void FileStore::clear(uint32_t flags) {
  fileName.reset();
  text.clear(true);
  textSplit_ = false;
  keptUnits_.clear();
  documentKind = 0;
  encodingFlags = 0;
  state[0] = -1;
  state[1] = -1;
  state[2] = 0;
  position = Location{-1, 1, -1};
  deleteLines();
  if (!(flags & 1)) errors.reset();
  decodeProblem.reset();
  currentText = nullptr;
  codePage = 0;
  lineBreak = 0;
  textEndsWithoutBreak = false;
}

void FileStore::copyFrom(const FileStore &other) {
  if (&other == this) return;
  clear(0);
  addLines(other.lines);
  if (other.errors) errors = std::make_unique<ErrorInfo>(*other.errors);
  if (other.decodeProblem) decodeProblem = std::make_unique<DecodeProblem>(*other.decodeProblem);
  if (other.fileName) fileName = std::make_unique<StrStore>(*other.fileName);
  encodingFlags = other.encodingFlags;
  state = other.state;
  codePage = other.codePage;
  text = other.text;
  textSplit_ = other.textSplit_;
  keptUnits_ = other.keptUnits_;
  lineBreak = other.lineBreak;
  textEndsWithoutBreak = other.textEndsWithoutBreak;
}

void FileStore::moveFrom(FileStore &other) {
  if (&other == this) return;
  clear(0);
  // The lines are views into other's text and buffer, whose blocks move over with them and stay where they are.
  lines.takeFrom(other.lines);
  buffer_ = std::move(other.buffer_);
  other.buffer_.clear();
  lineLocations = std::move(other.lineLocations);
  errors = std::move(other.errors);
  decodeProblem = std::move(other.decodeProblem);
  fileName = std::move(other.fileName);
  text = std::move(other.text);
  textSplit_ = std::exchange(other.textSplit_, false);
  keptUnits_ = std::move(other.keptUnits_);
  other.keptUnits_.clear();
  other.currentText = nullptr;
  encodingFlags = other.encodingFlags;
  state = other.state;
  codePage = other.codePage;
  lineBreak = other.lineBreak;
  textEndsWithoutBreak = other.textEndsWithoutBreak;
}

bool FileStore::equals(const FileStore &other) const {
  if (&other == this) return true;
  if (lines.inarray != other.lines.inarray) return false;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (lines[i]->view() != other.lines[i]->view()) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Adding text

void FileStore::addLine(StrStore **holder, uint32_t flags) {
  std::unique_ptr<StrStore> taken(holder ? *holder : nullptr);
  if (holder) *holder = nullptr;
  if (!taken) taken = std::make_unique<StrStore>(0, 1);

  if (flags & addDecodeEntities) {
    taken->decodeEntities(0);
    flags &= ~static_cast<uint32_t>(addDecodeBasicEntities);
  }
  if (flags & addStartFresh) state[2] = 0;
  if ((flags & addOpenUnlessLf) && (taken->length == 0 || taken->string[taken->length - 1] != u'\n')) {
    flags |= addKeepOpen;
  }

  const char16_t *s = taken->c_str();
  const uint64_t n = taken->length;
  uint64_t pos = 0;
  bool first = true;
  do {
    uint64_t next;
    int32_t kind;
    const uint64_t end = findLineEnd(s, n, pos, true, next, kind);
    const bool whole = pos == 0 && end == n; // the text is one piece
    const bool continues = first && state[2] == 1 && lines.inarray > 0;

    // The piece's units (decoded when asked to).
    std::u16string_view piece(s + pos, static_cast<size_t>(end - pos));
    std::unique_ptr<StrStore> decoded;
    if (flags & addDecodeBasicEntities) {
      StrStore raw(0, static_cast<size_t>(end - pos + 1));
      raw.appendChars(s + pos, static_cast<size_t>(end - pos));
      StrStore *made = nullptr;
      StrStore::decodeBasicEntities(&made, raw, 0x17);
      decoded.reset(made);
      piece = decoded ? decoded->view() : std::u16string_view();
    }

    if (continues) {
      const uint64_t lastIndex = lines.inarray - 1;
      FileStoreLine last = lines.line(lastIndex);
      const bool stored = !isInText(last);
      if ((flags & addJoinWithSpace) && !piece.empty() && last.length > 0 && last.string[last.length - 1] != u' ') {
        buffer_.extend(last, u" ", stored);
      }
      buffer_.extend(last, piece, !isInText(last));
      lines.set(lastIndex, last);
      currentText = nullptr; // the open line may have moved
    } else {
      appendLineUnits(piece);
    }
    if (whole) break;
    first = false;
    pos = next;
  } while (pos < n);

  state[2] = (flags & addKeepOpen) ? 1 : 0;
}

void FileStore::addLineUnits(std::u16string_view units, uint32_t flags) {
  auto copy = std::make_unique<StrStore>(0, units.size() + 1);
  copy->appendChars(units.data(), units.size());
  StrStore *handed = copy.release();
  addLine(&handed, flags);
}

void FileStore::addLineAsOne(std::u16string_view head, std::u16string_view tail) {
  if (state[2] == 1 && lines.inarray > 0) {
    // The text continues the open last line: addLine joins it there.
    auto text = std::make_unique<StrStore>(head.size() + tail.size() + 1, head);
    text->appendChars(tail.data(), tail.size());
    text->replaceChar(u'\r', u' ');
    text->replaceChar(u'\n', u' ');
    StrStore *handed = text.release();
    addLine(&handed, 0);
    return;
  }
  addWrittenLine(buffer_.store(head, tail), head.size() + tail.size());
}

void FileStore::addWrittenLine(char16_t *line, uint64_t length) {
  std::replace_if(line, line + length, [](char16_t unit) { return unit == u'\r' || unit == u'\n'; }, u' ');
  lines.push(line, length);
  state[2] = 0;
}

void FileStore::addLineText(const StrStore &source, uint32_t flags) { addLineUnits(source.view(), flags); }

void FileStore::addLines(const PointerArrayManagerT<StrStore> &texts) {
  for (uint64_t i = 0; i < texts.extent(); ++i) {
    if (texts[i]) addLineText(*texts[i], 0);
  }
}

void FileStore::addLines(const FileStoreLines &texts) {
  for (uint64_t i = 0; i < texts.inarray; ++i) addLineUnits(texts[i]->view(), 0);
}

// True when some unit of the located text has a source line.
static bool hasLocatedUnit(const StrStoreEx &piece) {
  if ((piece.stateFlags & StrStoreEx::hasStartLocation) && piece.startLocation.line > 0) return true;
  if (!piece.runs) return false;
  for (size_t i = 0; i < piece.runs->count(); ++i) {
    const LocationRuns::Run &run = (*piece.runs)[i];
    if (run.position > 0 && run.position < piece.length && run.location.line > 0) return true;
  }
  return false;
}

// The source line of unit index of a located text (0 or less when it has none).
static int64_t sourceLineAt(const StrStoreEx &text, uint64_t index) {
  Location at;
  text.getLocation(at, index, StrStoreEx::locationOfRun);
  return at.line;
}

// One piece of a located text for addLineEx: the units start .. end - 1, then a line break of breakWidth units (0
// when the piece ends where the source line changes, or at the end); the next piece begins at next, on source line
// nextLine (-1 when unknown or at the end).
struct LocatedPiece {
  uint64_t end = 0;
  uint64_t next = 0;
  uint64_t breakWidth = 0;
  int64_t nextLine = -1;
};

// Finds the piece that begins at start, whose first unit is on source line line (0 or less: none). The line reader
// of the located text does the work; units without a source line (a space that joined two lines, say) stay with
// the piece they follow.
static LocatedPiece findPiece(StrStoreEx &work, uint64_t start, int64_t line) {
  const char16_t *s = work.c_str();
  const uint64_t n = work.length;
  LocatedPiece piece;
  uint64_t pos = start;
  while (true) {
    if (pos >= n) {
      piece.end = piece.next = n;
      return piece;
    }
    if (isBreak(s[pos])) {
      piece.end = pos;
      piece.breakWidth = (s[pos] == u'\r' && pos + 1 < n && s[pos + 1] == u'\n') ? 2 : 1;
      piece.next = pos + piece.breakWidth;
      if (piece.next < n) piece.nextLine = sourceLineAt(work, piece.next);
      return piece;
    }
    const int64_t here = sourceLineAt(work, pos);
    if (here <= 0) {
      ++pos;
      continue;
    }
    if (pos > start && here != line) {
      piece.end = piece.next = pos;
      piece.nextLine = here;
      return piece;
    }
    int64_t nextLine = -1;
    uint64_t breakWidth = 0;
    work.setReadPosition(pos);
    work.advanceToNextLine(&nextLine, breakWidth);
    const uint64_t cursor = static_cast<uint64_t>(work.cursor);
    if (breakWidth > 0 || cursor >= n || nextLine > 0) {
      piece.end = cursor - breakWidth;
      piece.next = cursor;
      piece.breakWidth = breakWidth;
      if (cursor < n) piece.nextLine = nextLine;
      return piece;
    }
    pos = cursor; // a run without a source line: its units stay with this piece
  }
}

void FileStore::addLineEx(const StrStoreEx &source) {
  if (source.length == 0 || !source.hasLocationData()) {
    addLineText(source, 0);
    return;
  }
  try {
    StrStoreEx work(source);
    const char16_t *s = work.c_str();
    const uint64_t n = work.length;
    uint64_t start = 0;
    bool firstPiece = true;
    while (start < n) {
      const int64_t line = sourceLineAt(work, start);
      const LocatedPiece found = findPiece(work, start, line);
      uint64_t end = found.end;
      if (end < n && end > start && s[end - 1] == u' ') --end; // more text follows: one trailing space goes

      StrStoreEx piece;
      if (end > start) work.getStringWithLoc(piece, s + start, s + end - 1, 0);
      const bool continues = firstPiece && state[2] == 1 && lines.inarray > 0;
      addLineText(piece, 0);
      if (piece.length > 0 && hasLocatedUnit(piece)) {
        const uint64_t index = lines.inarray - 1;
        auto entry = std::make_unique<StrStoreEx>();
        const FileStoreLine &whole = *lines[index];
        if (continues && whole.length > piece.length) {
          entry->appendChars(whole.c_str(), static_cast<size_t>(whole.length - piece.length));
        }
        entry->append(piece);
        if (!lineLocations) lineLocations = std::make_unique<PointerArrayManagerT<StrStoreEx>>();
        lineLocations->setPointer(entry.get(), index, true);
        entry.release();
      }
      firstPiece = false;

      // Empty lines for the source lines between this piece and the next keep the line numbers of the source.
      if (found.next < n && line > 0 && found.nextLine > line + 1) {
        for (int64_t i = line + 1; i < found.nextLine; ++i) appendLineUnits(std::u16string_view());
      }
      start = found.next;
    }
  } catch (...) {
    clear(0);
    const std::u16string message =
        u"Exception " + baseid::idText(baseid::addLineExFailed) + u" in FileStore::addLineEx()";
    addLineText(StrStore(message), 0);
  }
}

void FileStore::setBlankLines(int64_t count, int64_t spaces) {
  if (lines.inarray > 0) clear(0);
  for (int64_t i = 0; i < count; ++i) appendLineUnits(std::u16string_view());
  if (spaces > 0) {
    StrStore *blank = new StrStore(0, static_cast<size_t>(spaces + 1));
    blank->appendRepeated(u' ', spaces);
    addLine(&blank, addKeepOpen);
  }
}

bool FileStore::setLine(const StrStore &source, uint64_t index) {
  if (index >= lines.inarray) return false;
  replaceLineUnits(index, source.view());
  compactIfWasteful();
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading lines

const char16_t *FileStore::getLine(uint64_t index, Location *out) {
  if (index >= lines.inarray) return nullptr;
  state[1] = static_cast<int32_t>(index + 1);
  position.line = static_cast<int64_t>(index + 1);
  position.column = -1;
  if (out) *out = position;
  currentText = lines[index]->c_str();
  return currentText;
}

const char16_t *FileStore::getLineText(uint64_t index) {
  if (index >= lines.inarray) return nullptr;
  state[1] = static_cast<int32_t>(index + 1);
  currentText = lines[index]->c_str();
  return currentText;
}

const char16_t *FileStore::getNextLine(Location *out) {
  const int64_t line = position.line;
  if (line < 1 || static_cast<uint64_t>(line) > lines.inarray) return nullptr;
  const char16_t *found = getLine(static_cast<uint64_t>(line - 1), out);
  position.line = line + 1;
  position.column = -1;
  return found;
}

void FileStore::getAllText(StrStore &out, uint32_t flags) const {
  if (!(flags & textAppend)) out.clear();
  const uint64_t breakWidth = (flags & textCrLf) ? 2 : 1;
  uint64_t total = out.length;
  for (uint64_t i = 0; i < lines.inarray; ++i) total += lines[i]->length + breakWidth;
  out.reserve(static_cast<size_t>(total + 1));
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (i > 0) out.appendChars(&u"\r\n"[2 - breakWidth], static_cast<size_t>(breakWidth));
    out.appendChars(lines[i]->c_str(), static_cast<size_t>(lines[i]->length));
  }
}

void FileStore::appendFileStoreText(StrStore &out, const FileStore *store) {
  if (!store) {
    out.appendText(u"(nullptr)");
    return;
  }
  store->getAllText(out, textAppend);
}

// ---------------------------------------------------------------------------------------------------------------
// Loading

int32_t FileStore::loadFile(const char16_t *path, const char *mode, const CodePageRequest *request, uint32_t flags) {
  if (!path || !*path) return loadFailed;
  std::u16string_view name(path);
  // Quote pairs around the path are removed one by one; a quote without its partner stays part of the path.
  while (name.front() == u'"') {
    const std::u16string_view rest = name.substr(1);
    if (rest.empty() || rest.back() != u'"') break;
    name = rest.substr(0, rest.size() - 1);
    if (name.empty()) return loadFailed;
  }

  const int tries = (flags & loadRetryOpen) ? kOpenTries : 1;
  int made = 0;
  int32_t error = 0;
  std::FILE *file = nullptr;
  while (made < tries && !file) {
    if (made > 0) timing::sleepMilliseconds(kRetryPauseMs);
    file = fileio::openFile(name, mode, &error);
    ++made;
  }
  if (!file) {
    StrStore message(u"can't open \"");
    message.appendChars(name.data(), name.size());
    message.appendText(u"\" in ");
    message.appendUInt64(static_cast<uint64_t>(made));
    message.appendText(u" try(ies); error ");
    message.appendInt(error);
    message.appendText(u": ");
    message.appendStore(errorTextOf(error));
    setError(baseid::openFailed, message);
    return loadFailed;
  }

  // The text is read in one piece (or in large blocks when its size is unknown): the stream needs no buffer of its
  // own to be allocated, filled and copied from.
  std::setvbuf(file, nullptr, _IONBF, 0);
  const int32_t result = loadFileEx(&file, false, request, flags);
  std::fclose(file);
  fileName = std::make_unique<StrStore>(static_cast<size_t>(name.size() + 1), name);
  return result;
}

int32_t FileStore::loadFileEx(std::FILE **file, bool closeFile, const CodePageRequest *request, uint32_t flags) {
  if (!file || !*file) {
    setError(baseid::nullStream, u"loadFileEx() passed a nullptr FILE *");
    return loadFailed;
  }
  const int32_t kind = documentKind;
  clear(0);
  documentKind = kind;

  const int32_t result = loadWholeFile(*file, request, flags & loadPassedOn);
  if (result != 1) clear(1); // the error stays
  documentKind = kind;
  if (closeFile) {
    std::fclose(*file);
    *file = nullptr;
  }
  if (result != 1) return loadFailed;
  splitIntoLines();
  if (decodeProblem) locateDecodeProblem();
  return 1;
}

void FileStore::locateDecodeProblem() {
  // The line is the last whose first unit lies at or before the offset (the lines are views into text).
  const char16_t *at = text.string + decodeProblem->offset;
  uint64_t low = 0, high = lines.inarray;
  while (high - low > 1) {
    const uint64_t middle = low + (high - low) / 2;
    if (lines.line(middle).string <= at) low = middle;
    else high = middle;
  }
  if (lines.inarray == 0) return;
  const FileStoreLine line = lines.line(low);
  decodeProblem->where.line = static_cast<int64_t>(low + 1);
  decodeProblem->where.column = at >= line.string ? static_cast<int64_t>(at - line.string + 1) : 1;
}

int32_t FileStore::loadWholeFile(std::FILE *file, const CodePageRequest *request, uint32_t flags) {
  detachLinesFromText(); // the lines stay as they are while text is loaded anew
  if (!file) {
    setError(baseid::nullStream, u"loadFileEx() passed a nullptr FILE *");
    return loadFailed;
  }
  const uint64_t limit = (flags & loadFirst2048) ? kFirstBytesLimit : UINT64_MAX;
  ByteBlock buffer;
  uint64_t wanted = 0;
  // A stream that cannot seek (a pipe) is read from where it stands; one whose size reads as 0 (a file under /proc
  // may have content all the same) from its start. Both are read to their end.
  const bool measured = std::fseek(file, 0, SEEK_END) == 0;
  const long size = measured ? std::ftell(file) : 0;
  if (size < 0) {
    setError(baseid::tellFailed, u"ftell() failed in loadWholeFile()");
    return loadFailed;
  }
  if (measured && std::fseek(file, 0, SEEK_SET) != 0) {
    setError(baseid::seekStartFailed, u"fseek() failed in loadWholeFile()");
    return loadFailed;
  }
  if (size == 0) {
    if (!readToEnd(file, limit, buffer, wanted)) {
      setError(baseid::readFailed, u"fread() failed in loadWholeFile()");
      return loadFailed;
    }
    if (wanted == 0) {
      text.clear();
      state[0] = 0;
      return 1;
    }
  } else {
    wanted = std::min(static_cast<uint64_t>(size), limit);
    buffer.resize(wanted);
    if (std::fread(buffer.get(), 1, static_cast<size_t>(wanted), file) != wanted) {
      setError(baseid::readFailed, u"fread() failed in loadWholeFile()");
      return loadFailed;
    }
  }
  buffer.get()[wanted] = 0;
  buffer.get()[wanted + 1] = 0;
  return setStringFromCodePage(buffer.get(), wanted + 2, request, flags);
}

void FileStore::splitIntoLines() {
  deleteLines();
  restoreBreaks();
  state[2] = 0;
  lineBreak = breakNone;
  textEndsWithoutBreak = false;
  text.cursor = 0;
  char16_t *s = text.string;
  const uint64_t n = text.length;
  if (n == 0) return;
  lines.setBase(s, n + 1);
  // Room for lines of 32 units on average, without a pass of its own to count them: the table doubles when the text
  // has more, and is cut to its lines at the end.
  lines.reserve(n / kUnitsPerLineGuess + 1);
  // One pass over the stops: a line runs to the next CR or LF; a 0 of the text itself is kept and passed over.
  uint64_t pos = 0;
  forEachLineStop(s, n, [&](uint64_t end) {
    if (end < pos) return; // the LF of a CR LF
    if (s[end] == 0) {
      keptUnits_.emplace_back(end, 0);
      return;
    }
    uint64_t next = end + 1;
    int32_t kind = breakLf;
    if (s[end] == u'\r') {
      if (next < n && s[next] == u'\n') {
        kind = breakCrLf;
        ++next;
      } else {
        kind = breakCr;
        keptUnits_.emplace_back(end, u'\r');
      }
    }
    if (pos == 0) lineBreak = kind;
    s[end] = 0; // the line ends where it stands
    lines.push(s + pos, end - pos);
    pos = next;
  });
  // The text after the last break (its terminator already is 0).
  if (pos < n) {
    lines.push(s + pos, n - pos);
    textEndsWithoutBreak = true;
  }
  lines.shrink();
  textSplit_ = true;
  text.cursor = static_cast<int64_t>(n);
}

void FileStore::detachLinesFromText() {
  if (!textSplit_) return;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const FileStoreLine line = lines.line(i);
    if (isInText(line)) lines.set(i, buffer_.store(line.view()), line.length);
  }
  lines.dropBase(); // the text may now be freed or loaded anew
  currentText = nullptr;
  restoreBreaks();
}

void FileStore::restoreBreaks() {
  if (!textSplit_) return;
  char16_t *s = text.string;
  const uint64_t n = text.length;
  putBreaksBack(s, n, keptUnits_);
  keptUnits_.clear();
  textSplit_ = false;
}

void FileStore::getLoadedText(StrStore &out) const {
  out.setStringAndStringLength(text.c_str(), static_cast<int64_t>(text.length));
  if (!textSplit_ || out.length == 0) return;
  char16_t *s = out.string;
  const uint64_t n = out.length;
  putBreaksBack(s, n, keptUnits_);
}

// ---------------------------------------------------------------------------------------------------------------
// Writing
//
// writeFile chooses the code page and the byte-order mark (the first matching row wins):
//
//   flag                 code page                                          mark
//   writeUtf16LE         1200                                               encodingFlags bit 0
//   writeAnsi            0 (ANSI)                                           encodingFlags bit 0 (none is written)
//   writeUtf8            65001                                              encodingFlags bit 0
//   writeUtf16BE         1201                                               encodingFlags bit 0
//   none of these        codePage; when it is 0 or below: 65001 with        encodingFlags bit 0; when codePage is
//                        writeDefaultUtf8 or writeDefaultUtf8NoBom, else    0 or below, off with
//                        1200 with writeDefaultUtf16, else 0                writeDefaultUtf8NoBom
//
// writeNoBom switches the mark off in every case.

int32_t FileStore::writeFile(std::FILE *file, const char16_t *lineBreakText, uint32_t flags) {
  bool bom = (encodingFlags & encodingHadBom) != 0;
  int32_t page;
  if (flags & writeUtf16LE) {
    page = 1200;
  } else if (flags & writeAnsi) {
    page = 0;
  } else if (flags & writeUtf8) {
    page = 65001;
  } else if (flags & writeUtf16BE) {
    page = 1201;
  } else {
    page = codePage;
    if (page <= 0) {
      if (flags & (writeDefaultUtf8 | writeDefaultUtf8NoBom)) {
        page = 65001;
      } else if (flags & writeDefaultUtf16) {
        page = 1200;
      } else {
        page = 0;
      }
      if (flags & writeDefaultUtf8NoBom) bom = false;
    }
  }
  if (flags & writeNoBom) bom = false;
  return writeFileEx(file, page, bom ? 1 : 0, lineBreakText, flags);
}

bool FileStore::writeUnits16(std::FILE *file, const char16_t *units, uint64_t n, bool bigEndian) {
  if (n == 0) return true;
  const bool swap = bigEndian != (std::endian::native == std::endian::big);
  if (!swap) return std::fwrite(units, sizeof(char16_t), static_cast<size_t>(n), file) == n;
  if (swapCapacity_ < n) {
    const uint64_t size = n + 1025;
    try {
      swapBuffer_ = std::make_unique_for_overwrite<char16_t[]>(static_cast<size_t>(size));
    } catch (const std::bad_alloc &) {
      swapCapacity_ = 0;
      throw EOutOfMemoryError(u"FileStore::writeFileEx()");
    }
    swapCapacity_ = size;
  }
  char16_t *swapped = swapBuffer_.get();
  for (uint64_t i = 0; i < n; ++i) swapped[i] = static_cast<char16_t>(units[i] << 8 | units[i] >> 8);
  return std::fwrite(swapped, sizeof(char16_t), static_cast<size_t>(n), file) == n;
}

// Runs convert(&block, &capacity) on the byte work buffer, which convert may grow with realloc; the buffer keeps
// the block whatever happens.
template <class Convert> int64_t FileStore::convertIntoByteBuffer(Convert convert) {
  struct Keep {
    std::unique_ptr<char, void (*)(void *)> &owner;
    char *block;
    ~Keep() { owner.reset(block); }
  } keep{byteBuffer_, byteBuffer_.release()};
  return convert(&keep.block, &byteCapacity_);
}

int32_t FileStore::writeFileEx(std::FILE *file, int32_t page, int32_t bom, const char16_t *lineBreakText,
                               uint32_t flags) {
  if (!file) {
    setError(ErrorInfo::textOnly, u"FileStore::writeFileEx(): file is nullptr");
    return -1;
  }
  bool mark = bom == -1 ? (encodingFlags & encodingHadBom) != 0 : bom != 0;
  if (flags & writeAppend) mark = false;
  if (page < 0 && codePage >= 0) page = codePage;
  const char16_t *lineEnd = lineBreakText ? lineBreakText : u"\r\n";
  const uint64_t lineEndLength = u16::length(lineEnd);
  // The lines that a break follows: all, or all but the last.
  const uint64_t broken = (flags & writeNoFinalBreak) && lines.inarray > 0 ? lines.inarray - 1 : lines.inarray;

  bool ok = true;
  auto put = [&](const void *bytes, size_t n) {
    if (n > 0 && std::fwrite(bytes, 1, n, file) != n) ok = false;
  };

  if (page == 1200 || page == 1201) {
    const bool bigEndian = page == 1201;
    if (mark) put(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (uint64_t i = 0; i < lines.inarray && ok; ++i) {
      ok = writeUnits16(file, lines[i]->c_str(), lines[i]->length, bigEndian) &&
           (i >= broken || writeUnits16(file, lineEnd, lineEndLength, bigEndian));
    }
  } else if (page == 65001) {
    std::string breakBytes;
    {
      char *converted = nullptr;
      uint64_t capacity = 0;
      const int64_t n = wideToUtf8Buffer(lineEnd, &converted, &capacity, -1, byteBufferTight);
      if (n >= 0) breakBytes.assign(converted, static_cast<size_t>(n));
      std::free(converted);
      if (n < 0) return 0; // nothing at all is written
    }
    if (mark) put("\xEF\xBB\xBF", 3);
    for (uint64_t i = 0; i < lines.inarray && ok; ++i) {
      const FileStoreLine &line = *lines[i];
      const int64_t n = convertIntoByteBuffer([&line](char **block, uint64_t *capacity) {
        return wideToUtf8Buffer(line.c_str(), block, capacity, static_cast<int64_t>(line.length), 0);
      });
      if (n > 0) put(byteBuffer_.get(), static_cast<size_t>(n));
      if (i < broken) put(breakBytes.data(), breakBytes.size());
    }
  } else {
    // The 8-bit code pages and every other one; negative numbers are the ANSI code page. No mark.
    const int32_t target = page < 0 ? 0 : page;
    std::string breakBytes;
    const auto convertUnits = [this, target](const char16_t *units, int64_t count) {
      return convertIntoByteBuffer([&](char **block, uint64_t *capacity) {
        return StrStore::convertWideCharToMultiByte(units, block, target, capacity, count, 0);
      });
    };
    const int64_t breakLength = convertUnits(lineEnd, -1);
    if (breakLength > 0) breakBytes.assign(byteBuffer_.get(), static_cast<size_t>(breakLength));
    for (uint64_t i = 0; i < lines.inarray && ok; ++i) {
      const int64_t n = convertUnits(lines[i]->c_str(), static_cast<int64_t>(lines[i]->length));
      if (n < 0) continue; // a line that cannot be converted is skipped
      put(byteBuffer_.get(), static_cast<size_t>(n));
      if (i < broken) put(breakBytes.data(), breakBytes.size());
    }
  }

  if (std::fflush(file) != 0 || std::ferror(file)) ok = false;
  if (flags & writeDeleteLines) deleteLineTable();
  if (!ok) {
    const int32_t error = syserror::lastError();
    StrStore message(u"FileStore::writeFileEx(): writing failed; error ");
    message.appendInt(error);
    message.appendText(u": ");
    message.appendStore(errorTextOf(error));
    setError(ErrorInfo::textOnly, message);
    return -1;
  }
  return 0;
}

int32_t FileStore::writeToPath(const StrStore &path, const char16_t *lineBreakText, uint32_t flags) {
  int32_t error = 0;
  std::FILE *file = fileio::openFile(path.view(), (flags & writeAppend) ? "ab" : "wb", &error);
  if (!file) {
    StrStore message(u"can't open \"");
    message.appendStore(path);
    message.appendText(u"\" for writing; error ");
    message.appendInt(error);
    message.appendText(u": ");
    message.appendStore(errorTextOf(error));
    setError(baseid::writeOpenFailed, message);
    return -1;
  }
  int32_t result = writeFile(file, lineBreakText, flags);
  if (std::fclose(file) != 0 && result == 0) {
    setError(ErrorInfo::textOnly, u"FileStore::writeToPath(): closing the file failed");
    result = -1;
  }
  return result;
}

int32_t FileStore::writeToPathWithRetries(const StrStore &path, int32_t page, int32_t bom,
                                          const char16_t *lineBreakText, uint32_t flags) {
  const char *mode = (flags & writeAppend) ? "ab" : "wb";
  std::FILE *file = nullptr;
  for (int tried = 0; tried < kOpenTries && !file; ++tried) {
    if (tried > 0) timing::sleepMilliseconds(kRetryPauseMs);
    file = fileio::openFile(path.view(), mode, nullptr);
  }
  if (!file) {
    StrStore message(u"cannot open \"");
    message.appendStore(path);
    message.appendText(u"\" for writing with mode \"");
    message.appendA(mode);
    message.appendText(u"\"; is there a write permission problem?");
    setError(baseid::writeOpenRetriesFailed, message);
    return -1;
  }
  int32_t result = writeFileEx(file, page, bom, lineBreakText, flags);
  if (std::fclose(file) != 0 && result == 0) {
    setError(ErrorInfo::textOnly, u"FileStore::writeToPathWithRetries(): closing the file failed");
    result = -1;
  }
  return result;
}

int32_t FileStore::writeToBytes(std::string &bytes, int32_t page, int32_t bom, const char16_t *lineBreakText,
                                uint32_t flags) {
  bytes.clear();
  fileio::MemoryStream stream;
  if (!stream.file()) {
    StrStore message(u"FileStore::writeToBytes(): no memory stream; error ");
    message.appendInt(errno);
    setError(ErrorInfo::textOnly, message);
    return -1;
  }
  int32_t result = writeFileEx(stream.file(), page, bom, lineBreakText, flags & ~uint32_t{writeAppend});
  std::string written;
  if (!stream.finish(written) && result == 0) {
    setError(ErrorInfo::textOnly, u"FileStore::writeToBytes(): closing the memory stream failed");
    result = -1;
  }
  if (result == 0) bytes = std::move(written);
  return result;
}

// ---------------------------------------------------------------------------------------------------------------
// Binary line list

bool FileStore::load(std::FILE *file, ErrorInfo *errorsOut) {
  auto fail = [&](int32_t code, const char16_t *message) {
    if (errorsOut) errorsOut->setError(code, message);
    return false;
  };
  if (!file) return fail(baseid::listLoadNullFile, u"fptr is nullptr");
  FileByteReader in(file);
  uint32_t count = 0;
  if (!in.readU32(count)) return fail(baseid::listLoadNoCount, u"can't read number of lines");
  StrStore line(0, 1);
  for (uint32_t i = 0; i < count; ++i) {
    if (!line.load(in, false, false)) return fail(baseid::listLoadLineFailed, u"load() failed");
    appendLineUnits(line.view());
  }
  return true;
}

bool FileStore::saveW(std::FILE *file, ErrorInfo *errorsOut, uint64_t *characterCount) {
  if (!file) {
    if (errorsOut) errorsOut->setError(baseid::listSaveNullFile, u"fptr is nullptr");
    return false;
  }
  unsigned char word[4];
  if (lines.inarray > UINT32_MAX) {
    if (errorsOut) errorsOut->setError(baseid::listSaveNoCount, u"can't write number of lines");
    return false;
  }
  writeU32(word, static_cast<uint32_t>(lines.inarray));
  if (std::fwrite(word, 1, 4, file) != 4) {
    if (errorsOut) errorsOut->setError(baseid::listSaveNoCount, u"can't write number of lines");
    return false;
  }
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const FileStoreLine line = lines.line(i);
    const uint64_t length = line.length;
    bool ok = length <= UINT32_MAX;
    if (ok) {
      writeU32(word, static_cast<uint32_t>(length));
      ok = std::fwrite(word, 1, 4, file) == 4 && writeUnits16(file, line.c_str(), length, false);
    }
    if (!ok) {
      if (errorsOut) {
        StrStore message(u"saveW() failed writing (");
        message.appendUInt64(i);
        message.appendChar(u',');
        message.appendUInt64(length);
        message.appendText(u"): \"");
        message.appendChars(line.c_str(), static_cast<size_t>(length));
        message.appendChar(u'"');
        errorsOut->setError(baseid::listSaveLineFailed, message);
      }
      return false;
    }
    if (characterCount) *characterCount += length + 1;
  }
  return true;
}
