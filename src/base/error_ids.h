#pragma once
// Error and message ids of src/base: the fixed numbers that failures report, one table per area. A member that
// raises or records a failure names its id here instead of writing the number where it fails. Ids that begin a
// message text are written as "<id>: " (idPrefix).
#include <cstdint>
#include <string>

namespace baseid {

// The id in decimal digits.
inline std::u16string idText(int64_t id) {
  const std::string digits = std::to_string(id);
  return std::u16string(digits.begin(), digits.end());
}

// The text "<id>: " that begins a message carrying the id.
inline std::u16string idPrefix(int64_t id) { return idText(id) + u": "; }

// --- documents, their encodings and located text (file_store*, encoding_*, document_sniff*, str_store_ex*) -------

// Loading a file (FileStore::loadFile, loadFileEx, loadWholeFile).
inline constexpr int32_t openFailed = 2006040600;       // the file cannot be opened
inline constexpr int32_t nullStream = 9805261;          // no stream was given
inline constexpr int32_t seekEndFailed = 2006040601;    // the stream cannot be measured (seek to its end)
inline constexpr int32_t tellFailed = 2006040602;       // the stream cannot be measured (its position)
inline constexpr int32_t seekStartFailed = 2006040603;  // the stream cannot go back to its start
inline constexpr int32_t readFailed = 2006040604;       // the bytes cannot be read
// Deciding and decoding the encoding (FileStore::setStringFromCodePage; also looked for by the document sniffer).
inline constexpr int32_t binaryData = 2016103100;       // a 0 byte in a document that must not hold any
inline constexpr int32_t utf16OddBytes = 2022121401;    // UTF-16 text of an odd number of bytes
inline constexpr int32_t utf16Binary = 2022121402;      // a 0 unit in UTF-16 text that must not hold any
inline constexpr int32_t badUtf8 = 2017022700;          // bytes that are not UTF-8
inline constexpr int32_t badAnsi = 2017030305;          // bytes that are not text in the ANSI code page
inline constexpr int32_t decoderFailed = 2012072400;    // the decoder failed or the code page is unknown
// bytes that are not text of the code page they are read in (other than UTF-8 and ANSI): a lone UTF-16 surrogate, a
// UTF-32 unit that is no code point, bytes that are no character of an 8-bit or multi-byte code page
inline constexpr int32_t badEncodedText = 2026123000;
// Writing lines to a path (FileStore::writeToPath, writeToPathWithRetries).
inline constexpr int32_t writeOpenFailed = 2016062100;
inline constexpr int32_t writeOpenRetriesFailed = 2011072604;
// The binary line list (FileStore::load, saveW).
inline constexpr int32_t listLoadNullFile = 2011012801;
inline constexpr int32_t listLoadNoCount = 2011012802;
inline constexpr int32_t listLoadLineFailed = 2011012803;
inline constexpr int32_t listSaveNullFile = 2011012805;
inline constexpr int32_t listSaveNoCount = 2011012806;
inline constexpr int32_t listSaveLineFailed = 2011012807;
// Adding located text as lines failed (FileStore::addLineEx: the store then holds one line naming it).
inline constexpr int64_t addLineExFailed = 2023091501;
// Located text (StrStoreEx).
inline constexpr int64_t locationIndexOutOfRange = 9806043; // getLocation: an index outside the text
inline constexpr int64_t getLocationFailed = 20110411116;   // getLocation by index: wraps what it raised
inline constexpr int64_t rangeEndBeforeStart = 9806047;     // getStringWithLoc: the end before the start
inline constexpr int64_t rangeWithoutLocations = 9806048;   // getStringWithLoc: a text without location data
inline constexpr int64_t rangeStartOutside = 2006112700;    // getStringWithLoc: the start outside the text
inline constexpr int64_t rangeEndOutside = 2006112701;      // getStringWithLoc: the end outside the text
inline constexpr int64_t getStringWithLocFailed = 20110411119; // getStringWithLoc: wraps what it raised

// --- pointer arrays, string arrays and paths (pointer_array.cpp, string_array.cpp, path_ops.cpp) ---------------
// These ids begin their message texts as they stand.
inline constexpr const char16_t *pointerArrayReserve = u"20120817124: ";     // a failure while growing the slots
inline constexpr const char16_t *pointerArrayCopy = u"2014052802: ";         // a failure while copying elements
inline constexpr const char16_t *pointerArrayInsertSlot = u"20120817123: ";  // a failure in a comparison (insert)
inline constexpr const char16_t *pointerArrayFindSlot = u"20120817128: ";    // a failure in a comparison (find)
inline constexpr const char16_t *pointerArraySetSlot = u"20120817129: ";     // a failure while setting a slot
inline constexpr const char16_t *pointerArrayCopySlots = u"20120817126: ";   // a failure while cloning elements
inline constexpr const char16_t *stringArrayBadType = u"2015123100";         // an element type the array cannot take
inline constexpr const char16_t *pathNoSeparatorMode = u"2012121102";        // normalizePath without flag 1 or 2
inline constexpr const char16_t *pathResolveNoMode = u"2012121100: flag 1 or 2 is required";
inline constexpr const char16_t *pathSegmentMode = u"2012121101";            // an inconsistent separator mode

// --- the error holder, the XML tree, the XML reader and writer, URLs ------------------------------------------------
// (error_info*, kz_node*, xml_*, url_*, char_refs*, domain_names*, file_url*)

// The code of an error that has a text and no number of its own (ErrorInfo::textOnly); the URL parser's validation
// messages carry it.
inline constexpr int32_t errorTextOnly = 2019052500;

// Exception texts of the XML tree.
inline constexpr const char16_t *nodeDirectTextCopyError = u"2012061302"; // copyFrom met a node holding a direct text
inline constexpr const char16_t *nodeValueListError = u"2016063001";      // the test against a list of values failed

// The XML reader's error ids, recorded on the nodes it reads (base/xml_reader.h).
enum xmlReadError_t : int32_t {
  xmlErrorEndTagLess = 2002071600,       // "'<' for end tag not found where expected"
  xmlErrorEndTagSlash = 2002071601,      // "'/' for end tag not found where expected"
  xmlErrorMisplacedEndTag = 2002071602,  // "found misplaced end tag for ..."
  xmlErrorEndTagGreater = 2002071603,    // "'>' for end tag not found where expected"
  xmlErrorChildFailed = 2002071604,      // "failed for a child node"
  xmlErrorLoadingChild = 2004120702,     // "error loading child" (loadNodeTreeAsChildren)
  xmlErrorSlashWithoutGreater = 2004120703, // "missing '>' after '/' near/on line ..."
  xmlErrorEndOfFile = 2004120704,        // "ran into end of file before end tag for ..."
  xmlErrorMissingEquals = 2004120705,    // "missing '=' for attribute ..."
  xmlErrorUnclosedComment = 2004120900,  // "missing '-->' after '<!--'"
  xmlErrorUnclosedCdata = 2004120901,    // "missing ']]>' after '<![CDATA['"
  xmlErrorTooDeep = 2026121700,          // "elements nested deeper than 256 levels near/on line ..."
};

} // namespace baseid
