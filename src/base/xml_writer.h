#pragma once
// The XML writer: the state of one write and its options, for KZNodeClass::saveToFile, writeToFileStore and
// writeNodeTree (base/kz_node.h; the code is in xml_writer.cpp).
//
// The writer turns a tree into XML lines in a FileStore, one element per line with one space of indentation per
// level, text on the line of its start tag; escaping: in attribute values '&', '<' and '"' as entities and TAB, LF
// and CR as the character references "&#9;", "&#10;" and "&#13;" (so that a value read back is the value written),
// in text '&', '<' and '>'. In the structure-dump mode it writes only the tags, indented with "| " per level up to
// structureBarLevels levels and deeper with "|", the level and "| " (so that a line's length does not grow with the
// depth), annotated with source lines and implied markers, and can record for each output line the source location
// of the node written there.
#include "base/pointer_array.h"
#include "base/str_store_small.h"

#include <cstdint>
#include <memory>

class FileStore;
class StrStore;
struct Location;

// Options of a write (NodeWriteContext::options).
enum xmlWriteOptions_t : uint32_t {
  xmlWriteUtf8Declaration = 0x1, // write '<?xml version="1.0" encoding="UTF-8"?>' first (then cleared)
  xmlWriteDeclaration = 0x2,     // write the context's declaration first, when set (then cleared)
  xmlWriteStructure = 0x4,       // structure dump: no attributes, no text or comments, "| " indentation
  xmlWriteLineNumbers = 0x8,     // structure dump: source line numbers after tags
  xmlWriteSpaceBeforeEnd = 0x10, // a single space instead of a line break and indentation before an end tag
  xmlWriteImplied = 0x20,        // structure dump: mark implied elements and implied end tags " (i)"
};

// The deepest level that a structure dump indents with one "| " per level; a deeper line begins with "|", its level
// and "| " ("|101| " at level 101).
inline constexpr int32_t structureBarLevels = 100;

// The state of one write.
struct NodeWriteContext {
  FileStore *output = nullptr;                     // not owned
  int32_t depth = 0;                               // indentation level; negative: inline (no breaks, no indent)
  uint32_t options = 0;                            // xmlWriteOptions_t
  StrStoreSmall indentation;                       // rebuilt before each use
  std::unique_ptr<StrStore> declaration;           // the declaration line of xmlWriteDeclaration
  PointerArrayManagerT<Location> *lineMap = nullptr; // not owned; per output line, the source location written there

  NodeWriteContext(FileStore *out, int32_t startDepth, uint32_t writeOptions)
      : output(out), depth(startDepth), options(writeOptions) {}
  NodeWriteContext(const NodeWriteContext &) = delete;
  NodeWriteContext &operator=(const NodeWriteContext &) = delete;
  ~NodeWriteContext();
};

// '<?xml version="1.0"?>' for kind 1, '<?xml version="1.0" encoding="UTF-8"?>' for kind 2, null otherwise.
const char16_t *xmlDeclarationText(int kind);
