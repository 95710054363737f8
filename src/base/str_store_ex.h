#pragma once
// StrStoreEx: a located string, a StrStore that remembers where its characters came from in a source text.
//
// Location model:
// - A string has location data when stateFlags holds hasStartLocation or `runs` exists. Without location data every
//   query answers the unknown location.
// - startLocation is the place of character 0 (valid only with hasStartLocation). `runs` holds the places of later
//   characters where counting on from the run before would be wrong (a new line, text joined from elsewhere, a
//   decoded escape); see base/location_runs.h.
// - The place of character i comes from the nearest run at or before i: the same line, the column grown by the
//   distance from the run (an unknown column stays unknown).
// - The members below keep the runs right when they cut, join or insert text. The StrStore members inherited do
//   not: text they change keeps the runs by position.
//
// Attachments: a located string may carry strings (StrStore) and child strings (StrStoreEx) stored by index, made on
// demand and copied deeply with the string.
//
// Members that fail raise Exception; getLocation (by index) and getStringWithLoc put their ids "20110411116: " and
// "20110411119: " and the caught class name in front of any message raised inside them (see rethrowWrapped). A
// string has no lock: one thread at a time.
#include "base/location.h"
#include "base/str_store.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

class IntStore;
class LocationRuns;
struct StrStoreExAttachments;
struct UnknownReference;
template <class T> class PointerArrayManagerT;

class StrStoreEx : public StrStore {
public:
  // Bits of stateFlags.
  enum stateFlags_t : uint8_t {
    hasStartLocation = 1, // startLocation is valid
    cursorMark = 2,       // the owner's mark, cleared whenever the read cursor moves to another place
  };

  // Modes of getLocation.
  enum locationMode_t : int {
    locationOfRun = 0,       // the place; the length field is the governing run's own
    locationSpanTrimmed = 1, // with the length of the span on the same line, trailing white space left out
    locationSpan = 2,        // with the length of the span on the same line
    locationToLastChar = 3,  // from the first character with a line on, through the last character of the text
    locationSkipSpace = 4,   // mode 2 at the first character that is not white space
  };

  // Flags of getStringWithLoc.
  enum withLocFlags_t : uint32_t {
    trimEnd = 1,   // move the end back over white space
    trimStart = 2, // move the start forward over white space
    htmlSpace = 4, // white space is HTML white space (space, TAB, LF, FF, CR), not the system class
  };

  // Flags of chopCharacters (the only one it accepts) and appendRange.
  static constexpr uint32_t chopFromStart = 4;
  static constexpr uint32_t rangeToEnd = 1;

  Location startLocation;                       // place of character 0; valid with hasStartLocation
  std::unique_ptr<StrStoreExAttachments> attachments; // null until something is attached
  std::unique_ptr<LocationRuns> runs;                 // null when the string has no runs
  uint8_t stateFlags = 0;                       // stateFlags_t bits
  int32_t tag = 0;                              // the owner's number; copied with the string, 0 after clear
  int64_t cursor = 0;                           // read position of the reading members; 0 after clear

  // --- construction ---------------------------------------------------------------------------------------------

  // Empty text without block, no locations, no attachments, tag 0, cursor 0.
  StrStoreEx();
  // Copies the text (StrStore(const StrStore *, flags)), tag, cursor, startLocation with its flag, the attachments
  // deeply (children copied with the exact flag) and the runs at positions up to the other's length.
  StrStoreEx(const StrStoreEx &other, StrStore::flags_t flags = StrStore::none);
  // Takes over the other's block, attachments and runs; copies the rest. The other is left empty without them.
  StrStoreEx(StrStoreEx &&other) noexcept;
  // Frees the runs, the attachments with their strings and children, and the text.
  ~StrStoreEx();

  // As the copy constructor over this string: own attachments and runs are freed first, so an other without them
  // leaves none. Nothing for self-assignment.
  StrStoreEx &operator=(const StrStoreEx &other);
  // Frees own attachments and runs and takes over the other's block, attachments and runs (the other is left
  // without them); copies startLocation with its flag, tag and cursor.
  StrStoreEx &operator=(StrStoreEx &&other) noexcept;

  // Empties the text, drops startLocation and the runs, sets cursor and tag to 0. With alsoAttachments the
  // attachment lists are emptied (their elements deleted, the lists kept).
  void clear(bool alsoAttachments = false) {
    StrStore::clear();
    cursor = 0;
    tag = 0;
    if (runs || (alsoAttachments && attachments)) {
      clearExtras(alsoAttachments);
      return;
    }
    // Nothing to free: the usual case of a token's texts, cleared for every token.
    stateFlags = static_cast<uint8_t>(stateFlags & ~hasStartLocation);
    startLocation.setUnknown();
  }
  // As clear, after making room for capacity units (StrStore::clearAndReserve).
  void clearAndReserve(size_t capacity, bool alsoAttachments = false);

  // --- locations ------------------------------------------------------------------------------------------------

  // True when the string has location data (a valid startLocation or runs).
  bool hasLocationData() const { return (stateFlags & hasStartLocation) || runs; }

  // out becomes the location of the character at index in the given mode (locationMode_t), the unknown location
  // for a string without location data. index may equal the length (the place just after the last character);
  // beyond it (or below 0) raises "20110411116: Exception: 9806043: ..." unless the string has no location data.
  void getLocation(Location &out, int64_t index, int mode) const;
  template <std::integral I> void getLocation(Location &out, I index, int mode) const {
    getLocation(out, static_cast<int64_t>(index), mode);
  }
  // The same for the character at ptr (a pointer into the text; its terminator is accepted). Never raises: a null
  // pointer, one outside the text or any other failure gives the unknown location.
  void getLocation(Location &out, const char16_t *ptr, int mode) const noexcept;
  // out becomes the location of the start: with runs, or without a valid startLocation, getLocation of index 0 in
  // mode 1; otherwise startLocation, a length of 0 or less replaced by the text length (-1 for an empty text).
  void getStartLocation(Location &out) const;
  // Records location as the place of the character at position: startLocation for position 0, else a run (the runs
  // are made when missing).
  void setLocationAt(uint64_t position, const Location &location) {
    if (position != 0) {
      setRunLocationAt(position, location);
      return;
    }
    startLocation = location;
    stateFlags |= hasStartLocation;
  }
  // Drops all location data (startLocation's flag and the runs).
  void dropLocations();

  // out becomes the characters start..end (inclusive; null start: the first character, null end: the last; an end
  // at the terminator counts as the last character) with their locations. trimEnd and trimStart move the ends over
  // white space, never past each other. A range of no characters (start = end + 1) gives an empty text whose
  // startLocation is the location at start (at end when start is the terminator). When start is the first
  // character and the text reaches the source's cursor, out takes that cursor. out may be this string: from the
  // first character the text is cut after end in place; otherwise the part replaces the string as by move
  // assignment (tag, cursor and attachments of the temporary part: none). An empty source empties out with its
  // attachments. Raises (wrapped in "20110411119: "): 9806047 end before start - 1; 9806048 a source without
  // location data (not for the in-place cut); 2006112700 start before the text; 2006112701 end beyond it.
  void getStringWithLoc(StrStoreEx &out, const char16_t *start, const char16_t *end, uint32_t flags) const;
  // Non-const form for out being this string.
  void getStringWithLoc(StrStoreEx &out, const char16_t *start, const char16_t *end, uint32_t flags);

  // --- appending and cutting with locations ---------------------------------------------------------------------

  // Appends the other's text with its locations: the other's place of character 0 is recorded at the old length
  // (as startLocation when this string was empty) and its runs follow. An other without location data leaves the
  // whole result without location data. Nothing for an empty other.
  StrStoreEx &append(const StrStoreEx &other);
  using StrStore::append;
  // Appends the source's characters first..last (rangeToEnd: to the end) with their locations. Nothing when the
  // source is empty or last < first. Raises as getStringWithLoc (also for a source without location data).
  StrStoreEx &appendRange(const StrStoreEx &source, uint64_t first, uint64_t last, uint32_t flags);
  // Appends start..end (inclusive) and records location for its first character (see setLocationAt). Nothing for
  // a null start, one at a NUL, or end before start.
  StrStoreEx &appendWithLocation(const char16_t *start, const char16_t *end, const Location &location);
  // The same with a location from the heap, which this member owns and frees; a null location records nothing
  // (the text continues the place of the text before it).
  StrStoreEx &appendWithLocation(const char16_t *start, const char16_t *end, std::unique_ptr<Location> location);
  // Removes the first n characters, keeping the locations of the rest (flags must be chopFromStart; other flags
  // raise "StrStoreEx::chopCharacters(): flags not supported"). n at or beyond the length clears the string with
  // its attachments. Returns the number removed (0 for n below 1). The rest goes through getStringWithLoc into a
  // temporary that then replaces the string (move assignment), so a string without location data raises 9806048.
  int64_t chopCharacters(int64_t n, uint32_t flags);
  // When the text begins with the first count characters of text (count -1 or beyond its length: all of it)
  // ignoring case, chops them and returns their number; else 0. Nothing for a null or empty text.
  int64_t chopPrefixNoCase(const char16_t *text, int64_t count);
  // When the text has at least two characters and the same quote (double or single) at both ends, replaces it by
  // the part inside, with locations. Returns whether it did.
  bool removeQuotes();

  // --- plain appends and setters (they drop the location data) --------------------------------------------------

  // Drops the location data, then appends the unit (0 appends nothing).
  StrStoreEx &appendCharacter(char16_t unit);
  // Drops the location data, then appends the value ("%d").
  StrStoreEx &appendInt(int32_t value);
  // Drops the location data, then appends the value ("%llu").
  StrStoreEx &appendUInt64(uint64_t value);
  // Drops the location data and sets the text to the values ("%d") separated by ", ".
  void setToValueList(const IntStore &values);
  // Clears the string (clear()), then writes "1,", the number of values, and "," and each value, and a final ",":
  // 1,2,3,5, for the values 3 and 5.
  void setIndexPath(const IntStore &values);

  // --- attachments ----------------------------------------------------------------------------------------------

  // The characters of the string attached at index, or null when nothing is attached there.
  const char16_t *getAttachedString(uint64_t index) const;
  // As getAttachedString, with an empty text instead of null.
  const char16_t *getAttachedStringNonNull(uint64_t index) const;
  // Attaches a copy of text at index, replacing (and deleting) what was there; the lists are made on demand.
  void setAttachedString(uint64_t index, const StrStore &text);
  // The same for a wide text (null: empty).
  void setAttachedString(uint64_t index, const char16_t *text);
  // The child string at index, or null.
  const StrStoreEx *getChild(uint64_t index) const;
  // Stores a deep copy of child at index of the child list, replacing (and deleting) what was there.
  void setChild(uint64_t index, const StrStoreEx &child);

  // Shrinks the text's block, every attached string's block and the attached-string list, every child the same
  // way and the child list, and the runs.
  void shrinkToFit();

  // --- reading with the cursor, location-keeping decoding and section replacement ---
  //
  // The reading members work at the read cursor (`cursor`) and move it with setReadPosition. "White space" is the
  // system class (u16::isSpace) unless HTML white space is named. For an empty text they answer 0, false or -1 and
  // move nothing.

  // Line break kinds of getNextLine.
  enum lineBreak_t : int32_t {
    breakCr = 1,   // a CR alone
    breakLf = 2,   // an LF
    breakCrLf = 3, // CR followed by LF
  };
  // Flags of expectChar.
  enum expectFlags_t : uint32_t {
    noSkipBefore = 1, // white space before the character is not skipped
    noSkipAfter = 2,  // white space after the character is not skipped
  };
  // Flags of replaceSections.
  enum sectionFlags_t : uint32_t {
    skipEmptySection = 2, // an open delimiter directly followed by the close delimiter is left alone
    skipXmlSection = 4,   // an open delimiter followed by "xml" is left alone
    needsNameMarker = 8,  // the open delimiter must be followed by an ASCII letter, then by a run of ASCII letters,
                          // digits, '.', '[', ']' and '_' that ends at '#' or '('
  };

  // False when the cursor is at or beyond the end. Otherwise out becomes the text from the cursor up to the next CR
  // or LF (without it), *breakKind (when given) the kind of that break (left alone when the text ends without one),
  // the cursor moves behind the break (or to the end) and the result is true.
  bool getNextLine(StrStore &out, int32_t *breakKind);
  // Skips TAB, LF, CR and space (not FF) and returns the next unit, the cursor behind it; 0, the cursor at the
  // end, when nothing else follows; 0 without a move when the cursor lies outside the text.
  char16_t readNextNonWhiteChar();
  // Whether the first unit after white space from the cursor is unit; the cursor does not move.
  bool nextNonWhiteIs(char16_t unit) const;
  // Skips white space; when unit stands there, consumes it, skips the white space after it and returns true;
  // else false with the leading white space skipped.
  bool expectChar(char16_t unit);
  // expectChar with expectFlags_t: noSkipBefore and noSkipAfter leave out the skipping on that side.
  bool expectChar(char16_t unit, uint32_t flags);
  // expectChar; on success index receives the index of the unit (left alone otherwise).
  bool expectCharAt(char16_t unit, int64_t &index);
  // expectChar; on success out receives the unit's location (locationOfRun) with length 1 (left alone otherwise).
  bool expectCharWithLocation(char16_t unit, Location &out);
  // As expectCharWithLocation without skipping the white space after the unit.
  bool takeCharWithLocation(char16_t unit, Location &out);
  // Moves the cursor over HTML white space; true when it moved.
  bool skipHtmlWhiteSpace();
  // True when nothing or only white space (HTML white space for the second) remains from the cursor on.
  bool restIsWhiteSpace() const;
  bool restIsHtmlWhiteSpace() const;
  // The index of the next unit from the cursor on that is outside quotes, or -1 at the end; the cursor moves
  // behind what was scanned. quoteState carries the quoting from call to call: bit 1 inside single quotes, bit 2
  // inside double quotes; inside, only the same quote closes. Outside quotes unit is found before it would open
  // one.
  int64_t findCharOutsideQuotes(char16_t unit, int32_t &quoteState);
  // Moves the cursor to the start of the next line and returns true, when the cursor's character has a line above
  // 0 (else false, nothing moved). From the next character on, a CR or LF ends the line (breakWidth 1, or 2 for CR
  // LF; the cursor moves behind it and *nextLine, when given and a character follows, gets that character's line),
  // and a run on another line than the cursor's starts the next one (the cursor moves to it, *nextLine gets its
  // line). At the end of the text the cursor moves there and *nextLine is -1. breakWidth is 0 unless a break ended
  // the line.
  bool advanceToNextLine(int64_t *nextLine, uint64_t &breakWidth);
  // As advanceToNextLine by the runs alone (CR and LF are ordinary characters): the cursor moves to the first later
  // run on another line (*nextLine: its line) or to the end (*nextLine: -1).
  bool advanceToNextSourceLine(int64_t *nextLine);

  // The unknown location for an empty text or one without location data. Otherwise the location (locationSpanTrimmed)
  // of the first character of the text cut of its leading and trailing white space; for a text of white space only,
  // the location of index 0 in locationToLastChar.
  void getTrimmedLocation(Location &out) const;
  // True when, from the character at start to the one at end, a run's column does not continue the columns of the
  // run before it (its column plus the distance). False for pointers outside the text or end before start.
  bool hasColumnBreak(const char16_t *start, const char16_t *end) const;
  // When n > 0 and startLocation is valid: its column becomes column - n, or 1 when n is at least the column.
  void shiftStartColumnLeft(int64_t n);
  // Decodes every group of consecutive "%hh" escapes (a '%' without two hexadecimal digits is ordinary text) as one
  // piece (StrStore::urlDecode with flag 1: UTF-8 sequences give one character, '+' stays). The text between the
  // groups keeps its locations; a decoded piece gets the line and length of the group's last character, with the
  // column moved back by the decoded length - 1 (-1 when that is not positive). When something was decoded the
  // rebuilt string replaces this one (move assignment). A text without location data is decoded without any.
  void urlDecodeKeepLocations();
  // out becomes this text with its character references decoded (StrStore::decodeEntity with the flags 0x8, 0x40
  // and 0x80 of flags, and 1 when flag 0x20 is given); the text between them keeps its locations and a decoded
  // reference gets the location of its '&' with the reference's length. A reference that cannot be decoded stays as
  // written; when list is given, a missing *list is created under flag 4, and every such reference is appended to
  // *list (when there is one) with its text (measured by scanReferenceName) and location (locationSpanTrimmed).
  // Returns with flag 2 the number of references not decoded, with flag 0x10 the number decoded, else 0. A text
  // without any reference is copied into out and gives 0 with flag 2 or 0x10, else 1. out may be this string. A text
  // without location data gives an out without location data.
  int64_t decodeCharacterReferences(StrStoreEx &out, PointerArrayManagerT<UnknownReference> **list,
                                    uint32_t flags) const;
  // decodeCharacterReferences into a plain string.
  int64_t decodeCharacterReferencesToText(StrStore &out, PointerArrayManagerT<UnknownReference> **list,
                                          uint32_t flags) const;
  // Replaces every section from open (openLength units) through the next close (closeLength units) by the
  // replacement (replacementLength units, 0 for none), left to right, and returns the number replaced; nothing for a
  // null argument, a delimiter length of 0 or an empty text. sectionFlags_t leave some open delimiters alone; an
  // open delimiter without a close delimiter after it ends the work. The text before a section keeps its locations,
  // the replacement's first character continues the text before it, its other characters have the unknown location,
  // and the text after the section keeps the locations it had.
  int64_t replaceSections(const char16_t *open, uint64_t openLength, const char16_t *close, uint64_t closeLength,
                          const char16_t *replacement, uint64_t replacementLength, uint32_t flags);

  // --- read cursor and token messages ---

  // Moves the read cursor to position unless that lies beyond the text (the cursor then stays); a move to another
  // place clears cursorMark. Returns the old cursor.
  int64_t setReadPosition(uint64_t position);

  // Reads the token at source's read cursor into token (empty when no token begins there), moving the cursor past
  // it; may add an error to error (which may be null). The rule language supplies it.
  using TokenTextReader = void (*)(StrStore &token, StrStoreEx &source, ErrorInfo *error);
  // Flags of reportUnexpectedToken.
  enum unexpectedTokenFlags_t : int {
    tokenMisplaced = 1, // "misplaced or missing <expected> where token '<token>' found<extra> at location <p> (...)"
    tokenFormat = 2,    // (without tokenMisplaced) extra is a format applied to expected, then " (...<snippet>...)"
  };
  // Sets error (under code) to a message about the token at source's read cursor: the cursor first moves back one
  // unit (when it is inside the text) and then forward over TAB, LF, CR and blanks, to the position p; the token at p
  // is read with readToken (none: an empty token); the snippet is the 41 units from p - 20 (cut at the start of the
  // text) without unprintable units. With tokenMisplaced the message is "misplaced or missing " expected " where
  // token '" token "' found" extra " at location " p " (..." snippet "...)" (ErrorInfo::setError); else with
  // tokenFormat it is extra " (..." snippet "...)" applied as a format to expected (ErrorInfo::setErrorFormat; a
  // '%' of the snippet is written "%%" so that the source's text is never read as a format). Returns 0.
  static int64_t reportUnexpectedToken(StrStoreEx &source, ErrorInfo &error, const char16_t *extra,
                                       const char16_t *expected, int32_t code, int flags, TokenTextReader readToken);

private:
  // The rest of clear for a string with runs or (alsoAttachments) attachments.
  void clearExtras(bool alsoAttachments);
  // setLocationAt for a position after the first: a run (the runs are made when missing).
  void setRunLocationAt(uint64_t position, const Location &location);
  // getLocation for a string with location data and an index within 0..length; raises nothing of its own.
  void locate(Location &out, uint64_t index, int mode) const;
  // The nearest run at or before index: its position, location and index in runs (LocationRuns::npos for
  // startLocation). False when there is none.
  bool governingRun(uint64_t index, uint64_t &position, Location &location, size_t &runIndex) const;
  // The index of ptr in the text, computed on addresses (a pointer outside the text gives one outside 0..length).
  int64_t offsetOf(const char16_t *ptr) const;
  // The text from index on for error messages; empty when index lies outside the text.
  std::u16string textFrom(int64_t index) const;
  [[noreturn]] void throwNoLocationData(int64_t start) const;
  [[noreturn]] void throwStartNotInString(int64_t start) const;
  // Checks the range si..ei of getStringWithLoc (requireLocations: the source must have location data), takes an
  // end at the terminator as the last character and applies the trimming flags. The text is not empty.
  void resolveRange(int64_t &si, int64_t &ei, uint32_t flags, bool requireLocations) const;
  // getStringWithLoc into another string, and in place, without the wrapping handler.
  void cutInto(StrStoreEx &out, int64_t si, int64_t ei, uint32_t flags) const;
  void cutInPlace(int64_t si, int64_t ei, uint32_t flags);
  // Copies the part si..ei (si <= ei + 1, both checked) with its locations into out, which is empty.
  void copyPartInto(StrStoreEx &out, int64_t si, int64_t ei) const;
  // Appends start..end (inclusive) unless start is null or at a NUL, or end is null or before start; a part of the
  // own text is copied first. Returns whether it appended.
  bool appendInclusive(const char16_t *start, const char16_t *end);
  // Replaces own attachments and runs by copies of the other's; on failure this string is left as it was.
  void copyExtrasFrom(const StrStoreEx &other);
  void freeExtras() noexcept;
  StrStoreExAttachments &attachmentLists();
};

// --- reading with the cursor, location-keeping decoding and section replacement ---

// A character reference that the decoders of StrStoreEx could not decode: its text and where it stands.
struct UnknownReference {
  Location location;
  StrStore text;
};

// The number of units covered by consecutive "%hh" escapes (two hexadecimal digits each) from text on; 0 for null or
// a text that does not begin with one.
uint64_t lengthOfPercentEscapes(const char16_t *text);
