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
#include "base/block_array.h"
#include "base/str_store_small.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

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

// Per output line of a write, the source line and column of the node written there; lines without one are holes. A
// structure listing has one per line, so a place takes 8 bytes: its line and column in 32 bits each, and a place that
// does not fit them (a line beyond 2^31 - 1, a column outside 32 bits) in a table beside the lines.
class NodeLineMap {
public:
  // Whether line index has a place.
  bool has(uint64_t index) const { return index < places_.size() && places_[index].line != hole; }
  // The place of line index (line from 1): false, with line and column -1, for a hole or a line beyond the last one
  // that has a place.
  bool get(uint64_t index, int64_t &line, int64_t &column) const;
  // Gives line index the place (line from 1).
  void set(uint64_t index, int64_t line, int64_t column);
  // The lines up to the last one that has a place.
  uint64_t size() const { return places_.size(); }
  // Forgets every place (keeps the room for the next write).
  void clear();
  // Gives back the room no place uses.
  void shrink();

private:
  struct Place {
    int32_t line = 0; // hole, wide, or the line
    int32_t column = 0;
  };
  static_assert(sizeof(Place) == 8, "a structure listing keeps one per line");
  static constexpr int32_t hole = 0;
  static constexpr int32_t wide = -1; // the place lies in wide_

  BlockArray<Place, 10> places_;
  std::unordered_map<uint64_t, std::pair<int64_t, int64_t>> wide_; // by line index
};

// The state of one write.
struct NodeWriteContext {
  FileStore *output = nullptr;                     // not owned
  int32_t depth = 0;                               // indentation level; negative: inline (no breaks, no indent)
  uint32_t options = 0;                            // xmlWriteOptions_t
  StrStoreSmall indentation;                       // rebuilt before each use
  std::unique_ptr<StrStore> declaration;           // the declaration line of xmlWriteDeclaration
  NodeLineMap *lineMap = nullptr;                  // not owned; per output line, the source place written there

  NodeWriteContext(FileStore *out, int32_t startDepth, uint32_t writeOptions)
      : output(out), depth(startDepth), options(writeOptions) {}
  NodeWriteContext(const NodeWriteContext &) = delete;
  NodeWriteContext &operator=(const NodeWriteContext &) = delete;
  ~NodeWriteContext();
};

// '<?xml version="1.0"?>' for kind 1, '<?xml version="1.0" encoding="UTF-8"?>' for kind 2, null otherwise.
const char16_t *xmlDeclarationText(int kind);
