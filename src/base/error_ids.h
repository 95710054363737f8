#pragma once
// The error and message ids of src/base, one section per group of files: every id that a throw, an error holder or
// a message carries is a named constant here, never a number written where it is raised.
#include <cstdint>

// --- the error holder, the XML tree, the XML reader and writer, URLs ------------------------------------------------
// (error_info*, kz_node*, xml_*, url_*, char_refs*, domain_names*, file_url*)

// The code of an error that has a text and no number of its own (ErrorInfo::textOnly); the URL parser's validation
// messages carry it.
constexpr int32_t errorTextOnly = 2019052500;

// Exception texts of the XML tree.
constexpr const char16_t *nodeDirectTextCopyError = u"2012061302"; // copyFrom met a node holding a direct text
constexpr const char16_t *nodeValueListError = u"2016063001";      // the test against a list of values failed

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
