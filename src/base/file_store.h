#pragma once
// FileStore: the text of one document as a list of lines (the document being validated, a configuration or list
// file, a batch file being written, lines handed over one at a time).
//
// A FileStore loads a file (with retries, encoding detection and decoding), accepts text in pieces that it splits
// at line breaks, serves lines, writes them back in a chosen encoding with or without a byte-order mark, and stores
// or reads them in a small binary list form.
//
// Storage: a load keeps the whole decoded text in `text`, one contiguous UTF-16 text, and `lines` is a table of
// views into it (start and length per line, base/file_store_text.h): no line is copied. Splitting ends each line
// where it stands by turning the first unit of its line break into 0; getLoadedText gives the text as decoded.
// Lines added or edited after a load live in an append-only buffer of the store (`text` stays as loaded), so an
// edit never moves another line. Every line is terminated: a line's text can be handed out as a C string.
//
// Invariants: a line never holds CR or LF; `state` always has three entries; the open-line flag (state[2]) is 1
// only while there is at least one line; `lineLocations`, when present, is indexed like `lines`.
//
// Failures are recorded in `errors` (made on first use) with a fixed ten-digit code; the load operations return
// loadFailed (-1000000000). A failed load leaves the FileStore cleared except for its error holder, its
// documentKind and (after loadFile) its file name. Allocation failures raise the container types' exceptions.
// A FileStore has no lock: it belongs to one caller at a time.
//
// Binary line list (little-endian): uint32 number of lines n, then per line uint32 length L in UTF-16 units and L
// units of 2 bytes, no terminator, no line break.
#include "base/encoding_detect.h"
#include "base/file_store_text.h"
#include "base/int_store.h"
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ErrorInfo;

class FileStore {
public:
  // The result of a failed load.
  static constexpr int32_t loadFailed = -1000000000;

  // Flags of the load operations (loadFile keeps all; loadFileEx passes on those of loadPassedOn).
  static constexpr uint32_t loadCollapseCrCrLf = 0x1;        // after decoding, every CR CR LF becomes a single CR
  static constexpr uint32_t loadNoUtf16Guess = 0x2;          // never guess UTF-16 from the bytes
  // without a mark and a requested code page, look for a declared charset
  static constexpr uint32_t loadDeclaredCharset = 0x4;
  // loadFile only: retry opening the file (5 tries, 200 ms apart)
  static constexpr uint32_t loadRetryOpen = 0x8;
  static constexpr uint32_t loadDefaultUtf8 = 0x10;          // an undetermined code page is 65001, not ANSI (0)
  static constexpr uint32_t loadFirst2048 = 0x20;            // read at most the first 2048 bytes
  static constexpr uint32_t loadRefuseBinary = 0x40;         // refuse binary data (NUL bytes or characters)
  // skip the encoding-problem checks (base/encoding_check.h)
  static constexpr uint32_t loadSkipEncodingChecks = 0x2000;
  // text of the ANSI code page (UTF-8) with bytes that are not UTF-8 is read all the same: each bad sequence becomes
  // U+FFFD and the problem is kept in decodeProblem instead of failing the load (a 0 byte still fails it)
  static constexpr uint32_t loadReadBadText = 0x4000;
  static constexpr uint32_t loadPassedOn = 0x6077;

  // Flags of addLine.
  // the text's last line stays open: the next added text continues it
  static constexpr uint32_t addKeepOpen = 0x1;
  // each line gets "&amp;", "&lt;" and "&gt;" turned back into characters
  static constexpr uint32_t addDecodeBasicEntities = 0x2;
  // as addKeepOpen when the text is empty or does not end with LF
  static constexpr uint32_t addOpenUnlessLf = 0x4;
  // decode every character reference of the text first (drops 0x2)
  static constexpr uint32_t addDecodeEntities = 0x8;
  // a text continuing an open line is joined to it with one space
  static constexpr uint32_t addJoinWithSpace = 0x10;
  static constexpr uint32_t addStartFresh = 0x20;         // close an open line first

  // Flags of getAllText.
  static constexpr uint32_t textCrLf = 0x2;   // CR LF between lines instead of LF
  static constexpr uint32_t textAppend = 0x8; // append to out instead of replacing its text

  // Flags of the writers.
  static constexpr uint32_t writeUtf16LE = 0x1;            // writeFile: code page 1200
  static constexpr uint32_t writeAnsi = 0x2;               // writeFile: code page 0 (ANSI)
  static constexpr uint32_t writeAppend = 0x4;             // open for appending ("ab"); never write a byte-order mark
  static constexpr uint32_t writeUtf8 = 0x8;               // writeFile: code page 65001
  static constexpr uint32_t writeUtf16BE = 0x10;           // writeFile: code page 1201
  static constexpr uint32_t writeDefaultUtf8 = 0x20;       // writeFile without a known code page: UTF-8
  // writeFile without a known code page: UTF-16 little-endian
  static constexpr uint32_t writeDefaultUtf16 = 0x40;
  static constexpr uint32_t writeDeleteLines = 0x80;       // delete all lines after writing
  static constexpr uint32_t writeNoBom = 0x100;            // never write a byte-order mark
  // writeFile without a known code page: UTF-8 without a mark
  static constexpr uint32_t writeDefaultUtf8NoBom = 0x200;
  static constexpr uint32_t writeNoFinalBreak = 0x400;     // no line break after the last line

  // Bits of encodingFlags.
  static constexpr uint32_t encodingHadBom = 1; // the loaded bytes began with a byte-order mark

  // Line-break kinds of lineBreak.
  static constexpr int32_t breakNone = 0;
  static constexpr int32_t breakCr = 1;
  static constexpr int32_t breakLf = 2;
  static constexpr int32_t breakCrLf = 3;

  FileStoreLines lines; // the lines, without their breaks: views into text or into the store's own buffer
  // per line: its text with source locations, or null
  std::unique_ptr<PointerArrayManagerT<StrStoreEx>> lineLocations;
  const char16_t *currentText = nullptr; // borrowed: the line last fetched
  std::unique_ptr<ErrorInfo> errors;     // last failure of a load, decode or write; null until one happened
  // [0] length of the decoded text (0 for an empty file); [1] 1-based number of the line last fetched; [2] 1 when
  // the last line is open and the next added text continues it.
  IntStore state;
  std::unique_ptr<StrStore> fileName; // the path as opened (quotes removed), null until a file was opened
  // The whole decoded text of the last load. Once split into lines, the first unit of each line break is 0 (the end
  // of the line before it); getLoadedText rebuilds the text as decoded. Lines point into it: callers read it and
  // leave it as it is (the load members change it).
  StrStoreEx text;
  Location position;            // the text cursor: 1-based line and column, -1 none (length unused)
  int32_t codePage = 0;         // code page of the loaded text: 0 (ANSI or unknown), 1200, 1201, 65001, ...
  int32_t documentKind = 0;     // kind of document expected (1 HTML); steers charset detection; survives loads
  int32_t lineBreak = 0;        // line-break kind (breakNone ...) of the first line of the loaded text
  bool textEndsWithoutBreak = false; // the last line of the loaded text has no line break after it
  uint32_t encodingFlags = 0;   // encodingHadBom

  // What a load with loadReadBadText met that was not text of its code page: the code of the problem (2017030305),
  // its text (as the failed load would have given it), the offset in text of the U+FFFD that the first bad sequence
  // became, and (once loadFileEx has split the lines) its place, 1-based line and column.
  struct DecodeProblem {
    int32_t code = 0;
    StrStore text;
    uint64_t offset = 0;
    Location where;
  };
  std::unique_ptr<DecodeProblem> decodeProblem; // null: the text was read as it is

  // --- construction and whole-object operations -----------------------------------------------------------------

  // No lines, state {-1, -1, 0}, position {-1, -1, -1}, every other field 0 or null.
  FileStore();
  FileStore(const FileStore &) = delete;
  FileStore &operator=(const FileStore &) = delete;
  ~FileStore();

  // Frees the file name, empties text (with its attachments), deletes every line and the line locations, and
  // resets the fields: documentKind, encodingFlags, codePage, lineBreak and textEndsWithoutBreak 0, state
  // {-1, -1, 0}, position {-1, 1, -1} (line 1, no column), currentText null. Deletes the error holder unless flag 1
  // is given.
  void clear(uint32_t flags = 0);
  // Makes this FileStore a copy of other: clear, every line added again, the error holder, file name,
  // encodingFlags, state, codePage, text, lineBreak and textEndsWithoutBreak copied (line locations and documentKind
  // are not). Nothing when other is this object.
  void copyFrom(const FileStore &other);
  // Takes other's lines (with the array's flags), line locations, error holder, file name and text, leaving other
  // without them; copies encodingFlags, state, codePage, lineBreak and textEndsWithoutBreak. Nothing when other is
  // this object.
  void moveFrom(FileStore &other);
  // True for the same object, or when both hold as many lines and each pair has the same units.
  bool equals(const FileStore &other) const;

  // --- adding text ----------------------------------------------------------------------------------------------

  // Takes ownership of *text (sets it to null; a null holder or pointer is an empty text) and adds it as lines:
  // split at CR, LF, CR LF and LF CR; the first piece continues an open last line, every further piece is a new
  // line; a text ending with a break adds no empty last line, an empty text adds one empty line (nothing to an
  // open line). The add flags tune it; afterwards the open-line flag is 1 exactly when addKeepOpen was in effect.
  void addLine(StrStore **text, uint32_t flags);
  // Adds a copy of text through addLine.
  void addLineText(const StrStore &text, uint32_t flags);
  // Adds a copy of units through addLine.
  void addLineUnits(std::u16string_view units, uint32_t flags);
  // Adds head followed by tail, each CR and LF in them made a space, as one line: what addLine (flags 0) adds for
  // that text, written once where the store keeps its lines (no copy of the whole text on the way).
  void addLineAsOne(std::u16string_view head, std::u16string_view tail);
  // The same for a text of length units that write puts in place: write(units) is called once, with room for
  // exactly length units, writes every one of them and does not throw. A long text built from another (a message
  // in an escaped form) is so written once, where the store keeps it, with no copy of it on the way.
  template <class Write> void addLineWritten(uint64_t length, Write &&write) {
    if (isLastLineOpen()) {
      // The text continues the open last line: addLineAsOne joins it there.
      StrStore text(0, static_cast<size_t>(length) + 1);
      text.setStringLength(static_cast<size_t>(length) + 1);
      write(text.string);
      addLineAsOne(text.view(), {});
      return;
    }
    char16_t *units = buffer_.storeRoom(length);
    write(units);
    addWrittenLine(units, length);
  }
  // Adds a copy of every non-null string of the array through addLine (flags 0).
  void addLines(const PointerArrayManagerT<StrStore> &texts);
  // Adds a copy of every line of another store's table through addLine (flags 0).
  void addLines(const FileStoreLines &texts);
  // Adds located text as lines that keep their source: a text without location data (or an empty one) is added as
  // a copy through addLine (flags 0). Otherwise the text is cut into pieces that end at a line break (CR, LF or CR
  // LF) or where the source line changes; each piece, without one trailing space when more text follows it, is
  // added through addLine (flags 0), so the first piece continues an open last line. A piece with a located unit
  // gets a line-location entry at the index of its line (an open line's earlier part in front of it, without
  // locations). Before a piece whose source line lies more than one line below the piece before it, empty lines
  // are added for the lines between. Units without a source line stay with the piece before them. Any exception
  // clears the FileStore, which then holds the one line "Exception 2023091501 in FileStore::addLineEx()".
  void addLineEx(const StrStoreEx &text);
  // Empties a FileStore that has lines, then adds count empty lines and, when spaces > 0, one open line of that many
  // spaces that the next added text continues.
  void setBlankLines(int64_t count, int64_t spaces);
  // Replaces the text of line index by a copy of text; false when there is no such line.
  bool setLine(const StrStore &text, uint64_t index);

  // --- reading lines --------------------------------------------------------------------------------------------

  // The text of line index (terminated), or null when there is no such line. Sets state[1] to index + 1 and the
  // cursor to line index + 1 without a column, copies the cursor to *out (when given) and records the text in
  // currentText.
  const char16_t *getLine(uint64_t index, Location *out);
  // The text of line index, never null for a line that exists (an empty text for an empty line); null for a
  // missing line. Sets state[1] to index + 1 and currentText; the cursor does not move.
  const char16_t *getLineText(uint64_t index);
  // Null when the cursor's line is below 1 or past the last line; else the text of that line (as getLine), with the
  // cursor copied to *out (when given) and then moved to the next line without a column.
  const char16_t *getNextLine(Location *out);
  // Empties out (unless textAppend), then appends every line with one LF (CR LF with textCrLf) between lines and
  // none after the last.
  void getAllText(StrStore &out, uint32_t flags) const;
  // Appends getAllText (flags 0) of store to out; "(nullptr)" for a null store.
  static void appendFileStoreText(StrStore &out, const FileStore *store);
  // out becomes the text of the last load as it was decoded, its line breaks back in place (text itself holds a 0
  // at the first unit of each break once it was split into lines).
  void getLoadedText(StrStore &out) const;

  // --- loading and decoding -------------------------------------------------------------------------------------

  // Loads the file at path (opened with the stdio mode, callers pass "rb"); double quotes around the path are
  // removed pair by pair. With loadRetryOpen an open that fails is tried up to five times, 200 ms apart. Returns 1,
  // or loadFailed with the error (2006040600 for an open failure; none for a null or empty path). fileName becomes
  // the path as opened, also when decoding failed.
  int32_t loadFile(const char16_t *path, const char *mode, const CodePageRequest *request, uint32_t flags);
  // Loads from an open stream (from its start): clears the FileStore (keeping documentKind), reads and decodes
  // (flags of loadPassedOn), splits the lines. Closes the stream (and sets *file to null) when closeFile is set.
  // Returns 1, or loadFailed with the error (9805261 for a null stream) and the FileStore cleared.
  int32_t loadFileEx(std::FILE **file, bool closeFile, const CodePageRequest *request, uint32_t flags);
  // Reads the whole stream (with loadFirst2048 at most 2048 bytes) and decodes it into text (setStringFromCodePage).
  // A stream whose size reads as 0 (a file under /proc) is read from its start to its end, one that cannot seek (a
  // pipe) from where it stands to its end. An empty stream gives an empty text. Returns 1, or loadFailed with the
  // error 2006040602 to 2006040604 for a stream that cannot be measured or read, or a decoding error. The lines are
  // not touched.
  int32_t loadWholeFile(std::FILE *file, const CodePageRequest *request, uint32_t flags);
  // Decides the encoding of n - 2 bytes (the buffer carries two more bytes, which are 0) and decodes them into text;
  // see encoding_detect.cpp for the order of the decision. Sets codePage, the mark bit of encodingFlags and state[0]
  // (the decoded length). The whole document is decoded in every encoding: a 0 character is part of the text (with
  // loadRefuseBinary it refuses the document; the ANSI encoding check refuses a 0 byte as binary data). Returns 1, or loadFailed with the error (none for n below 2): 2016103100 binary data,
  // 2022121401/2022121402 bad UTF-16, 2017022700 bad UTF-8, 2017030305 bad ANSI text (with loadReadBadText kept in
  // decodeProblem instead), 2026123000 text that is not what another code page says, 2012072400 decoder failure.
  int32_t setStringFromCodePage(const void *bytes, uint64_t n, const CodePageRequest *request, uint32_t flags);
  // Rebuilds lines from text: lines end at LF, CR or CR LF; lineBreak becomes the kind of the first break (0 when
  // there is none) and textEndsWithoutBreak tells whether text ends without one; text's cursor is left at its end.
  // The lines are views into text: the first unit of each break becomes 0 (a text split before gets its breaks back
  // first).
  void splitIntoLines();
  // Sets decodeProblem's place from its offset, the lines being those split from text.
  void locateDecodeProblem();
  // True (refused) for an odd byte count, error 2022121401; with loadRefuseBinary also for a 16-bit unit 0, error
  // 2022121402. False when the bytes may be decoded as UTF-16.
  bool checkUtf16Bytes(const void *bytes, uint64_t byteCount, uint32_t flags);
  // True, with the error 2016103100, when one of the first byteCount bytes is 0; false otherwise.
  bool checkNoNulBytes(const void *bytes, uint64_t byteCount);
  // True when the size bytes are text of the code page (other than UTF-8 and ANSI; 0 bytes and units not looked
  // at); else false with the error 2026123000 naming the first bad unit (base/encoding_check.h).
  bool checkCodePageText(const unsigned char *data, uint64_t size, int32_t page);

  // --- writing --------------------------------------------------------------------------------------------------

  // Writes every line followed by lineBreak (null: CR LF; with writeNoFinalBreak the last line without it) in a code
  // page chosen by the flags (the write flags; see file_store.cpp for the table), with a byte-order mark as
  // encodingFlags says. Returns 0, or -1 when writing to
  // the stream failed (error set).
  int32_t writeFile(std::FILE *file, const char16_t *lineBreak, uint32_t flags);
  // Writes every line followed by lineBreak (null: CR LF; with writeNoFinalBreak the last line without it) in
  // codePage (negative: the FileStore's code page when that is not negative; 0 or -1: ANSI), with a byte-order mark
  // when bom is 1 (-1: as encodingFlags) and writeAppend is not set. A line a code page cannot convert is skipped. writeDeleteLines deletes the lines
  // afterwards. Returns 0, or -1 when writing to the stream failed (error set).
  int32_t writeFileEx(std::FILE *file, int32_t codePage, int32_t bom, const char16_t *lineBreak, uint32_t flags);
  // Opens path ("ab" with writeAppend, else "wb") and writes as writeFile. Returns 0, or -1 with the error
  // 2016062100 when the file cannot be opened (or the error of writeFile when writing failed).
  int32_t writeToPath(const StrStore &path, const char16_t *lineBreak, uint32_t flags);
  // Opens path as writeToPath, up to five tries 200 ms apart, and writes as writeFileEx. Returns 0, or -1 with the
  // error 2011072604 when the file cannot be opened (or the error of writeFileEx when writing failed).
  int32_t writeToPathWithRetries(const StrStore &path, int32_t codePage, int32_t bom, const char16_t *lineBreak,
                                 uint32_t flags);
  // Writes as writeFileEx into bytes (replacing what it held), so that a caller can put them in place at once
  // (fs::replaceFileContents). Returns 0, or -1 with the error set when no memory stream can be made or writing
  // failed.
  int32_t writeToBytes(std::string &bytes, int32_t codePage, int32_t bom, const char16_t *lineBreak, uint32_t flags);

  // --- binary line list -----------------------------------------------------------------------------------------

  // Reads a binary line list from file and appends its lines (the FileStore is not cleared first). False with the
  // error in *errors (when given): 2011012801 null file, 2011012802 no count, 2011012803 a line could not be read
  // (reading stops there).
  bool load(std::FILE *file, ErrorInfo *errors);
  // Writes the lines as a binary line list. With characterCount, the length of each written line plus one is added
  // to it. False with the error in *errors (when given): 2011012805 null file, 2011012806 the count could not be
  // written, 2011012807 a line could not be written (writing stops there).
  bool saveW(std::FILE *file, ErrorInfo *errors, uint64_t *characterCount);

  // --- line queries and edits of all lines (file_store_lines.cpp) -----------------------------------------------
  //
  // "White space" is the system class (u16::isSpace); "blank" is a line that is empty or white space only. The edits
  // that delete or reorder lines move the line-location entries with their lines.

  // Flags of findLine.
  static constexpr uint32_t findSameCase = 0x1;   // compare case-sensitively (else ignoring case)
  static constexpr uint32_t findMoveCursor = 0x2; // a found line also moves the cursor onto the text
  static constexpr uint32_t findAnywhere = 0x4;   // the text may stand anywhere in the line
  static constexpr uint32_t findFirst50 = 0x8;    // look at the first 50 lines only

  // Flags of getCharacterCount.
  static constexpr uint32_t countUnknownBreakHalf = 0x1; // an unknown line break counts 1.5 units (truncated total)
  static constexpr uint32_t countNoBreaks = 0x2;         // count the line texts only

  // The index of the first line that, after its leading white space, begins with text (findAnywhere: that holds
  // text anywhere); -1 when none, -2 for a null text. With findMoveCursor the cursor moves to line index + 1 and
  // the 1-based column where the text begins.
  int64_t findLine(const char16_t *text, uint32_t flags);
  // As getLine, then the line in the ANSI code page in the caller's reusable buffer (StrStore::getStringA with code
  // page 0; the caller frees the last block with free()), which is returned; null for a missing line.
  const char *getLineA(char *&buffer, uint64_t index, Location *out);
  // The line itself when it holds no TAB; else scratch becomes a copy with every TAB replaced by one space and its
  // text is returned. A missing line empties scratch and returns its (empty) text.
  const char16_t *getLineExpandTabs(StrStore &scratch, uint64_t index) const;
  // A copy of the line's text (length + 1 units, terminated, from the C heap: the caller frees it with free());
  // sets state[1] to index + 1. Null for a missing line.
  char16_t *copyLine(uint64_t index);
  // The first line holding at least one unit, or null.
  const char16_t *firstNonEmptyLine() const;
  // The line's length in UTF-8 bytes plus the width of lineBreak (2 for CR LF, 1 for CR or LF, 0 when unknown);
  // 0 for a missing line.
  uint64_t getLineUtf8Length(uint64_t index) const;
  // The number of lines, less one while the last line is open.
  uint64_t getLineCount() const;
  // The index of the first CR or LF of text, with the width of that break in *breakLength (when given): 2 for CR LF
  // or LF CR, else 1. -1 when there is none or text is null.
  static int64_t findLineBreak(const char16_t *text, uint64_t *breakLength);
  // The sum of the line lengths plus, unless countNoBreaks, the number of lines times the width of lineBreak (2 for
  // CR LF, 1 for CR or LF; when unknown 1, or 1.5 with countUnknownBreakHalf, the product truncated).
  uint64_t getCharacterCount(uint32_t flags) const;
  // Bytes held: the object, the line table, the store's line buffer and the loaded text.
  uint64_t getMemoryUsage() const;
  // True when the line lengths add up to more than n.
  bool isLongerThan(uint64_t n) const;
  // True when some line has the same units as line (searched from the last line backwards).
  bool containsLine(const StrStore &line) const;
  // True when some line holds a unit that is not white space.
  bool hasNonSpaceText() const;
  // True when some line holds a unit other than TAB, LF, FF, CR and space.
  bool hasNonSpaceAsciiText() const;
  // True when every line is blank (also for no lines).
  bool isAllBlank() const;
  // out becomes the source location of the 1-based line and column: with a line-location entry for that line and a
  // column above 0, the location of the entry's unit at column - 1 (StrStoreEx::getLocation mode 0, which raises
  // for a column beyond the line's end + 1); otherwise line and column as given (column -1 when 0 or below). Then,
  // when length is 0 or more, out.length = length (-1 for 0).
  void mapLocation(Location &out, int64_t line, int64_t column, int64_t length) const;
  // out becomes the place just behind the last unit of the text: line = number of lines and column = the last
  // line's length + 1, or the source location of that place when the last line has a line-location entry; length
  // -1. All three -1 without lines.
  void getEndLocation(Location &out) const;

  // StrStore::replace on every line; the total number of replacements.
  int64_t replaceAll(const char16_t *find, const char16_t *with);
  // Trims white space at both ends of every line.
  void trimLines();
  // Decodes the character references of every line (StrStore::decodeEntities flags 0); a reference to a carriage
  // return or a line feed gives a space.
  void decodeLineEntities();
  // Sets every line's length to the length of its terminated text (after a caller wrote a 0 into a line).
  void recountLengths();
  // For each line in order, deletes every later line with the same units; the number deleted.
  int64_t removeDuplicateLines();
  // When two neighbouring lines are blank: keeps the first line of every run of blank lines, drops the others and
  // then the blank lines at the end, and closes the last line. Returns the number of lines removed; 0, changing
  // nothing, when no two neighbouring lines are blank.
  int64_t compressBlankLines();
  // Sort the lines by code unit (ascending, descending) or ignoring case (u16::compareNoCase); equal lines keep
  // their order.
  void sortLines();
  void sortLinesDescending();
  void sortLinesNoCase();
  void sortLinesNoCaseDescending();

  // --- document kind (document_sniff.cpp; the sniffer itself is in base/document_sniff.h) -----------------------

  // 1 (HTML) when some line holds "<!doctype" or "<html" (ignoring case); else the kind the sniffer finds: 11
  // style sheet, 38 JSON, 13 JavaScript, 8 link list, 1 markup (tested in this order); -1 when none.
  int32_t classifyDocument() const;
  // True when some line holds "<!doctype" or "<html" (ignoring case).
  bool containsDoctypeOrHtml() const;
  // True when the first line that is not empty after HTML white space begins, there, with "<!doctype html"
  // (ignoring case).
  bool startsWithHtml5Doctype() const;
  // True when the first line that is not white space only begins with "<?xml" (case-sensitive).
  bool startsWithXmlDeclaration() const;
  // Scanning the lines: a line that after white space begins with "function" (ignoring case), or a first non-empty
  // line that begins with "//", gives true; a '<' or '{' met first gives false.
  bool looksLikeJavaScript() const;
  // True when the first line is "QNBJOBTYPELINKCHECKTEXTLIST" (then *markerFound = 1, when given), or when each of
  // the first 10 lines (an empty last line of at most 10 left out) begins with a link-list URL scheme ("http:",
  // "https:", "mailto:", "ftp:", "mms:", "rtsp:", "telnet:", "gopher:", ignoring case).
  bool isLinkList(int32_t *markerFound) const;
  // True when the first line is "BRDJOBTYPELINKCHECKTEXTRANDOM" or "QNBJOBTYPELINKCHECKTEXTRANDOM"; then bit 0 of
  // *flags is set (when given).
  bool isRandomLinkText(int32_t *flags) const;

  // --- text cursor and located text (file_store_lines.cpp) ------------------------------------------------------
  //
  // The cursor is `position`: a 1-based line (values below 1 mean line 1) and a 1-based column. Let k be
  // max(column, 1) - 1, the cursor's index in its line. Unless a comment says otherwise a member looks only at the
  // cursor's line and answers false, 0 or null when that line does not exist. "After the cursor" means from index
  // k + 1 on (from k when k is at the line's end). White space is the system class (u16::isSpace).

  // Sets the cursor's line when line is above 0 and its column when column is above 0.
  void setPosition(int64_t line, int64_t column);
  // The unit at index k of the cursor's line (0 at or beyond its end).
  char16_t currentChar() const;
  // Pointer to index k of the cursor's line (to its terminator when k is beyond it); null without such a line.
  const char16_t *currentPointer() const;
  // 0 when the unit at k is the line's end; else with flag 1 the first unit after k that is not white space (0 when
  // none on the line), without it the unit at k + 1.
  char16_t peekChar(uint32_t flags) const;
  // True when the cursor's line lies beyond the last line, or is the last line and k is at its end.
  bool isAtEnd() const;
  // From index k, skips white space across line ends (moving to index 0 of the following lines) and sets the
  // cursor on the first other unit; the cursor stays where it was when the lines run out first.
  void skipWhitespace();
  // Whether text stands at index k (flag 1: after skipping white space on the line); with flag 2 a match also moves
  // the column behind it.
  bool matchAt(const char16_t *text, uint32_t flags);
  // When ptr points into the cursor's line (its terminator included), sets the column to its index + 1.
  void setColumnFromPointer(const char16_t *ptr);
  // Flag 1 required: whether unit occurs on the line after the cursor.
  bool findCharOnLine(char16_t unit, uint32_t flags) const;
  // Flag 1 required: whether text occurs on the line after the cursor.
  bool containsOnLine(const char16_t *text, uint32_t flags) const;
  // Empties out; flag 1 required. When unit occurs after the cursor, out gets the units from index k through it,
  // located at the cursor (or with the line's source locations), and the cursor moves onto the unit.
  void readUntilChar(StrStoreEx &out, char16_t unit, uint32_t flags);
  // Empties out; flag 1 required. Looks for text from index k of the cursor's line on; when found, out gets the
  // units from k up to it (not included) with their locations (as readUntilChar) and the cursor moves behind it.
  // Flag 2 then turns every run of white space in out into one space (collapseSpaces flags 0). Flag 4 goes on
  // across lines: the rest of a line and one space (without a source location) are added and the search goes on at
  // the start of the next line. When text does not come, out is empty and the cursor stays where it was. Sets
  // state[1] and currentText as getLine does for the lines read.
  void readUntil(StrStoreEx &out, const char16_t *text, uint32_t flags);
  // Reads one token (see file_store_lines.cpp): white space is skipped across lines; '/', '<', '=' and '>' are
  // tokens of their own; a quoted text runs to the same quote across lines (each line end reads as one space) and
  // is given without its quotes; otherwise mode 1 reads an XML name (a unit that cannot start one is a token of its
  // own) and other modes the unit at the cursor with the letters, digits and '-' after it. The cursor moves behind
  // the token. out is empty at the end of the text. Returns 0, or -1 for a quote that is never closed (out then
  // holds the text up to the end, and the cursor stands at the end of the last line).
  int32_t readToken(StrStore &out, int mode);
  // Flag 1 required. Clears target (which may be null: then only the cursor moves) and collects the units from
  // index k up to the next unit (not included) into it, line by line: a full line is added as a line, the part
  // before the unit as an open line; the caller's flags 2 and 8 are passed to addLine. The cursor ends on the unit,
  // or at the end of the last line when the unit does not come.
  void readUntilCharInto(FileStore *target, char16_t unit, uint32_t flags);
  // As readUntilCharInto up to the text, after which the cursor ends. Returns 0, -1 for a null target, -2 for a
  // null text, -3 when the text does not come (the cursor then stands at the end of the last line); 0 without flag
  // 1, doing nothing.
  int32_t readUntilTextInto(FileStore *target, const char16_t *text, uint32_t flags);
  // out becomes every line in turn, each with its line-location entry or else located at line i + 1, column 1;
  // flag 2 puts one space between lines; no line breaks.
  void getTextWithLoc(StrStoreEx &out, uint32_t flags) const;
  // True when the last line is open (the next added text continues it).
  bool isLastLineOpen() const;
  // Gives back spare memory: the file name, the line table, the line buffer (its live lines copied together) and
  // the decoded text.
  void shrinkToFit();

private:
  // The units that splitIntoLines turned into 0 and that rebuilding the text cannot tell by itself: a break of a
  // lone CR, or a 0 unit of the decoded text (offset, original unit). A 0 before an LF was CR, any other was LF.
  using KeptUnits = std::vector<std::pair<uint64_t, char16_t>>;

  // Sets the error holder (made when missing) to code and text.
  void setError(int32_t code, const char16_t *text);
  void setError(int32_t code, const StrStore &text);
  // The index of the last line, or -1 when there is none.
  int64_t lastLineIndex() const { return static_cast<int64_t>(lines.inarray) - 1; }
  // Appends a copy of units as a new last line.
  void appendLineUnits(std::u16string_view units);
  // Makes the length units at line, written in the buffer's room, a new last line, each CR and LF a space.
  void addWrittenLine(char16_t *line, uint64_t length);
  // Line index becomes a copy of units (in place when it is stored in the buffer and the units fit).
  void replaceLineUnits(uint64_t index, std::u16string_view units);
  // True when the line lives in the loaded text (not in the buffer).
  bool isInText(const FileStoreLine &line) const;
  // Marks a line that is dropped or replaced as given up, so that its units count as waste in the buffer.
  void releaseLine(const FileStoreLine &line);
  // After an edit: copies the buffer's live lines together when it holds more waste than text.
  void compactIfWasteful();
  // Deletes every line (and empties the buffer), keeping the line locations.
  void deleteLineTable();
  // Deletes every line and the line locations.
  void deleteLines();
  // Puts the units that splitIntoLines turned into 0 back into text.
  void restoreBreaks();
  // Before text changes: the lines that live in it are copied into the buffer and its breaks are put back.
  void detachLinesFromText();
  // Makes the lines at the indexes of order (each index at most once) the new lines, in that order; the other lines
  // are dropped. Line-location entries move with their lines; those of dropped lines are deleted.
  void rearrangeLines(const std::vector<uint64_t> &order);
  // Sorts the lines by the comparison (negative: a before b), keeping the order of equal lines.
  void sortLinesBy(int (*compare)(const char16_t *, const char16_t *), bool descending);
  // Runs edit on a copy of every line (a StrStore); a line whose copy changed becomes the copy.
  template <class Edit> void editEveryLine(Edit edit);
  // Runs convert(&block, &capacity) on the byte work buffer (see file_store.cpp).
  template <class Convert> int64_t convertIntoByteBuffer(Convert convert);
  // The decoding branch of setStringFromCodePage for the decided code page.
  int32_t decodeInto(const unsigned char *data, uint64_t size, int32_t page, const CodePageInfo &record,
                     uint32_t flags);
  // Writes the units of a line or break in the code page's 16-bit byte order; false when writing failed.
  bool writeUnits16(std::FILE *file, const char16_t *units, uint64_t n, bool bigEndian);

  FileStoreBuffer buffer_; // the lines that do not live in text
  bool textSplit_ = false;  // text has been split into lines (its breaks' first units are 0)
  KeptUnits keptUnits_;     // see KeptUnits, sorted by offset

  std::unique_ptr<char16_t[]> swapBuffer_; // work buffer of the UTF-16 writers, reused across lines
  uint64_t swapCapacity_ = 0;              // its size in units
  // work buffer of the 8-bit writers (from the C heap: the converters grow it with realloc), reused across lines
  std::unique_ptr<char, void (*)(void *)> byteBuffer_{nullptr, &std::free};
  uint64_t byteCapacity_ = 0; // its size in bytes
};
