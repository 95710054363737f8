#pragma once
// The XML reader: options, results and error ids of KZNodeClass::loadNodeTree, loadNodeTreeAsChildren and
// loadNodeTreeFromFile (base/kz_node.h; the code is in xml_reader.cpp).
//
// A small, strict reader for the system's own XML files: elements, attributes (raw values, decoded when first read),
// text, comments, CDATA sections and one leading XML declaration, read from the text cursor of a FileStore that
// already holds the decoded text. There are no document type declarations, no processing instructions (both read as
// elements named "!" and "?" that fail for their missing '=') and no namespace processing beyond what the tree
// records. Errors are recorded on the nodes with the line number and reported by a negative result; a failed read
// leaves the part read so far in place.
//
// Depth: the reader keeps the elements it is inside on an explicit stack, and refuses an element nested deeper than
// maxReadDepth levels below the node it was asked to read: that element records xmlErrorTooDeep and gives
// xmlReadTooDeep, and its ancestors fail as for any failed child. The system's files are a few levels deep; the
// bound keeps a hostile file from making the chained error texts of its unclosed ancestors grow without end.
#include "base/error_ids.h"

#include <cstdint>

// Options of the three entry points (a bit set).
enum xmlReadOptions_t : uint32_t {
  xmlReadStart = 1,      // reset the cursor to line 1, skip white space and an XML declaration
  xmlReadAsChildren = 2, // read all nodes up to the end of the text as children of the given node
  xmlReadSkipText = 4,   // text between tags is passed over and not stored
};

// Results.
enum xmlReadResult_t : int32_t {
  xmlReadNode = 0,                  // one node was read
  xmlReadEndTagAhead = 1,           // the next thing is an end tag; nothing was read (the cursor stays on its '<')
  xmlReadEndOfText = 2,             // the end of the text was reached before any node
  xmlReadChildFailed = -2,          // a child element failed
  xmlReadBadEndTag = -3,            // an end tag was missing or wrong
  xmlReadBadDeclaration = -4,       // the XML declaration has no end on its line
  xmlReadUnclosedElement = -6,      // the text ended inside an element
  xmlReadMissingEquals = -7,        // an attribute has no '='
  xmlReadUnclosedComment = -8,      // a comment has no end
  xmlReadUnclosedCdata = -9,        // a CDATA section has no end
  xmlReadTooDeep = -10,             // an element lies deeper than maxReadDepth
  xmlReadLoadFailed = -100,         // the file could not be loaded (loadNodeTreeFromFile only)
};

// The deepest element the reader accepts, counted in levels below the node it reads into.
constexpr int32_t maxReadDepth = 256;

// The error ids the reader records on the nodes (baseid::xmlReadError_t) are in base/error_ids.h.
