// The XML writer: KZNodeClass trees as XML lines in a FileStore, a file or a string, and the structure dump.
#include "base/xml_writer.h"

#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "platform/fs_files.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

NodeWriteContext::~NodeWriteContext() = default;

bool NodeLineMap::get(uint64_t index, int64_t &line, int64_t &column) const {
  line = -1;
  column = -1;
  if (!has(index)) return false;
  const Place &place = places_[index];
  if (place.line == wide) {
    const auto found = wide_.find(index);
    line = found->second.first;
    column = found->second.second;
  } else {
    line = place.line;
    column = place.column;
  }
  return true;
}

void NodeLineMap::set(uint64_t index, int64_t line, int64_t column) {
  places_.growTo(index + 1);
  Place &place = places_[index];
  if (line >= 1 && line <= INT32_MAX && column >= INT32_MIN && column <= INT32_MAX) {
    place.line = static_cast<int32_t>(line);
    place.column = static_cast<int32_t>(column);
    wide_.erase(index);
  } else {
    place.line = wide;
    wide_[index] = {line, column};
  }
}

void NodeLineMap::clear() {
  places_.clear();
  wide_.clear();
}

void NodeLineMap::shrink() { places_.shrink_to_fit(); }

const char16_t *xmlDeclarationText(int kind) {
  if (kind == 1) return u"<?xml version=\"1.0\"?>";
  if (kind == 2) return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  return nullptr;
}

namespace {

// Adds text to the output (FileStore::addLine with the add-text flags).
void addText(NodeWriteContext &context, const StrStore &text, uint32_t flags) {
  context.output->addLineText(text, flags);
}

void addText(NodeWriteContext &context, const char16_t *text, uint32_t flags) {
  addText(context, StrStore(text), flags);
}

// Adds the indentation string of the context's depth, leaving the line open: a line break and one space per level,
// or in a structure dump "| " per level up to structureBarLevels and "|" + level + "| " below.
void addIndentation(NodeWriteContext &context) {
  const bool dump = context.options & xmlWriteStructure;
  if (dump && context.depth > structureBarLevels) {
    char16_t digits[12];
    int32_t count = 0;
    for (int32_t level = context.depth; level > 0; level /= 10) digits[count++] = static_cast<char16_t>(u'0' + level % 10);
    context.indentation.clearAndReserve(static_cast<uint64_t>(count) + 4);
    context.indentation.append(u"\n|", 2);
    while (count > 0) context.indentation.appendChar(digits[--count]);
    context.indentation.append(u"| ", 2);
  } else {
    context.indentation.clearAndReserve(static_cast<uint64_t>(context.depth) * 2 + 1);
    context.indentation.appendChar(u'\n');
    for (int32_t i = 0; i < context.depth; ++i) {
      if (dump) {
        context.indentation.append(u"| ", 2);
      } else {
        context.indentation.appendChar(u' ');
      }
    }
  }
  StrStore text{0, size_t{0}};
  text.appendChars(context.indentation.c_str(), static_cast<size_t>(context.indentation.length));
  addText(context, text, FileStore::addKeepOpen);
}

// The index of the output line that the next text added to an open line goes to.
uint64_t currentLineIndex(const NodeWriteContext &context) {
  const FileStore &out = *context.output;
  return out.isLastLineOpen() ? out.lines.inarray - 1 : out.lines.inarray;
}

// Records location for output line index in the line map, unless the map is missing, the line has an entry or the
// location has no line.
void enterInLineMap(NodeWriteContext &context, uint64_t index, const Location &location) {
  if (!context.lineMap || location.line <= 0 || context.lineMap->has(index)) return;
  context.lineMap->set(index, location.line, location.column);
}

// The " (line)" annotation of the structure dump.
void appendLineAnnotation(StrStore &text, int64_t line) {
  text.appendText(u" (");
  text.appendInt64(line);
  text.appendChar(u')');
}

void writeDeclaration(NodeWriteContext &context) {
  if (context.options & xmlWriteUtf8Declaration) {
    addText(context, xmlDeclarationText(2), 0);
    context.options &= ~uint32_t{xmlWriteUtf8Declaration};
  } else if ((context.options & xmlWriteDeclaration) && context.declaration) {
    addText(context, *context.declaration, 0);
    context.options &= ~uint32_t{xmlWriteDeclaration};
  }
}

// Appends an attribute value escaped: '&', '<' and '"' as entities, and TAB, LF and CR as character references, so
// that reading the file back gives them again (a reader turns a literal line break or TAB in a value into a space).
void appendAttributeValue(StrStore &text, const StrStore &value) {
  StrStore escaped{0, size_t{0}};
  escaped.htmlEscape(value, nullptr, 10);
  for (char16_t unit : escaped.view()) {
    switch (unit) {
    case u'\t': text.appendText(u"&#9;"); break;
    case u'\n': text.appendText(u"&#10;"); break;
    case u'\r': text.appendText(u"&#13;"); break;
    default: text.appendChar(unit); break;
    }
  }
}

void writeElementStart(const KZNodeClass &node, NodeWriteContext &context) {
  bool dump = context.options & xmlWriteStructure;
  StrStore text(u"<");
  const std::u16string_view name = node.elementNameView();
  text.appendChars(name.data(), name.size());
  if (!dump) {
    StrStore value{0, size_t{0}}; // each value in turn
    for (uint64_t i = 1; i < node.attributeCount(); ++i) {
      NodeAttribute *record = node.attributeAt(i);
      if (!record) continue;
      text.appendChar(u' ');
      text.appendChars(record->text, record->nameLength);
      if (record->entryFlags & NodeAttribute::nameOnly) continue;
      text.appendText(u"=\"");
      if (record->hasValue()) {
        const std::u16string_view view = record->valueView();
        value.setStringAndStringLength(view.data(), static_cast<int64_t>(view.size()));
        appendAttributeValue(text, value);
      }
      text.appendChar(u'"');
    }
  }
  if (!node.childCount() && !(node.flags & (KZNodeClass::closedByImpliedEnd | KZNodeClass::closedByEndTag))) {
    text.appendText(u" /");
  }
  text.appendChar(u'>');

  bool mapLine = false;
  if (dump) {
    const Location at = node.nameEntryLocation();
    if (node.flags & KZNodeClass::implied) {
      if (context.options & xmlWriteImplied) text.appendText(u" (i)");
    } else if (at.line >= 1) {
      mapLine = true;
      if (context.options & xmlWriteLineNumbers) appendLineAnnotation(text, at.line);
    }
  }
  uint32_t extra = dump ? uint32_t{FileStore::addJoinWithSpace} : 0u;
  if (context.depth < 0 || context.output->lines.inarray == 0) {
    addText(context, text, FileStore::addKeepOpen | extra);
  } else if (context.depth == 0) {
    addText(context, text, FileStore::addStartFresh | FileStore::addKeepOpen | extra);
  } else {
    addIndentation(context);
    addText(context, text, FileStore::addKeepOpen | extra);
  }
  if (mapLine) {
    Location location;
    node.getLocation(location);
    enterInLineMap(context, context.output->lines.inarray - 1, location);
  }
}

// The text of a single text or one stored line, with the markup of a comment or CDATA section around it when
// first (before) or last (after) says so; other text escaped.
StrStore markedText(const KZNodeClass &node, const StrStore &line, bool first, bool last) {
  StrStore text{0, size_t{0}};
  if (node.flags & KZNodeClass::comment) {
    bool own = node.flags & KZNodeClass::commentWithMarkup;
    if (first) text.appendText(own ? u"<" : u"<!--");
    text.appendStore(line);
    if (last) text.appendText(own ? u">" : u"-->");
  } else if (node.flags & KZNodeClass::cdata) {
    bool own = node.flags & KZNodeClass::cdataWithMarkup;
    if (first) text.appendText(own ? u"<" : u"<![CDATA[");
    text.appendStore(line);
    if (last) text.appendText(own ? u">" : u"]]>");
  } else {
    text.htmlEscape(line, nullptr, 4);
  }
  return text;
}

void writeStart(const KZNodeClass &node, NodeWriteContext &context) {
  bool dump = context.options & xmlWriteStructure;
  switch (node.kind) {
  case KZNodeClass::kindElement: writeElementStart(node, context); break;
  case KZNodeClass::kindText: {
    if (dump || !node.hasRawText()) break;
    const std::u16string_view view = node.rawTextView();
    addText(context, markedText(node, StrStore(view.size() + 1, view), true, true), FileStore::addKeepOpen);
    break;
  }
  case KZNodeClass::kindTextLines: {
    if (dump) break;
    const NodeTextLinesData &lines = *node.textLinesData();
    const uint64_t count = lines.lineCount();
    const bool lastOpen = lines.isLastLineOpen();
    NodeTextLinesData::LineWalk walk;
    std::u16string_view view;
    while (lines.nextLine(walk, view)) {
      const StrStore line(view.size() + 1, view);
      bool last = walk.index == count;
      uint32_t flags = last && lastOpen ? uint32_t{FileStore::addKeepOpen} : 0u;
      addText(context, markedText(node, line, walk.index == 1, last), flags);
    }
    break;
  }
  default: break;
  }
}

void writeEnd(const KZNodeClass &node, NodeWriteContext &context) {
  const std::u16string_view name = node.elementNameView();
  if (name.empty()) return;
  if (!node.childCount() && !(node.flags & (KZNodeClass::closedByImpliedEnd | KZNodeClass::closedByEndTag))) return;
  bool dump = context.options & xmlWriteStructure;
  bool onlyTexts = true;
  for (uint64_t i = 0; i < node.childCount(); ++i) {
    const KZNodeClass *child = node.childAt(i);
    if (child && child->kind != KZNodeClass::kindText) onlyTexts = false;
  }
  if (context.depth >= 0 && !(node.flags & KZNodeClass::inlineNode) && !onlyTexts) {
    if (context.options & xmlWriteSpaceBeforeEnd) {
      addText(context, u" ", FileStore::addKeepOpen);
    } else if (context.depth == 0) {
      addText(context, u"", 0);
    } else {
      addIndentation(context);
    }
  }
  StrStore text(u"</");
  text.appendChars(name.data(), name.size());
  text.appendChar(u'>');
  const std::optional<Location> endTag = node.endTagLocation();
  bool mapLine = false;
  if (dump) {
    if ((node.flags & KZNodeClass::closedByEndTag) && endTag && endTag->line >= 1) {
      mapLine = true;
      if (context.options & xmlWriteLineNumbers) appendLineAnnotation(text, endTag->line);
    } else if (context.options & xmlWriteImplied) {
      text.appendText(u" (i)");
    }
  }
  uint64_t index = currentLineIndex(context);
  addText(context, text, FileStore::addKeepOpen | (dump ? uint32_t{FileStore::addJoinWithSpace} : 0u));
  if (mapLine) enterInLineMap(context, index, *endTag);
}

} // namespace

void KZNodeClass::writeNodeTree(NodeWriteContext &context) const {
  writeDeclaration(context);
  // Each frame is a node whose start is written; its end follows its last child. A child's depth: -1 below an
  // inline node, one more below an element (unless inline already), else the same.
  struct Frame {
    const KZNodeClass *node;
    uint64_t next;
    int32_t depth;
  };
  int32_t startDepth = context.depth;
  writeStart(*this, context);
  std::vector<Frame> stack{{this, 0, startDepth}};
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.next < top.node->childCount()) {
      const KZNodeClass *child = top.node->childAt(top.next++);
      if (!child) continue;
      int32_t depth = top.depth;
      if (top.node->flags & inlineNode) {
        depth = -1;
      } else if (depth >= 0 && top.node->isElement) {
        ++depth;
      }
      context.depth = depth;
      writeStart(*child, context);
      stack.push_back({child, 0, depth});
      continue;
    }
    context.depth = top.depth;
    writeEnd(*top.node, context);
    stack.pop_back();
  }
  context.depth = startDepth;
}

void KZNodeClass::writeToFileStore(FileStore &store, int32_t depth, uint32_t options) const {
  NodeWriteContext context(&store, depth, options);
  writeNodeTree(context);
}

int32_t KZNodeClass::saveToFile(const char16_t *path, int32_t codePage, int32_t bom, int32_t depth,
                                uint32_t options) const {
  FileStore store;
  NodeWriteContext context(&store, depth, options);
  if (options & (xmlWriteUtf8Declaration | xmlWriteDeclaration)) {
    context.declaration = std::make_unique<StrStore>(xmlDeclarationText(codePage == 65001 ? 2 : 1));
    context.options = (options & ~uint32_t{xmlWriteUtf8Declaration}) | xmlWriteDeclaration;
  }
  writeNodeTree(context);
  // The new text is made in memory and put in place whole: a write that fails leaves the old file as it was.
  std::string bytes;
  if (store.writeToBytes(bytes, codePage, bom, nullptr, 0) < 0) return -100;
  if (!path || !*path || !fs::replaceFileContents(path, bytes)) return -100;
  return 0;
}

void KZNodeClass::appendNodeToStrStore(StrStore &target, const KZNodeClass *node) {
  if (!node) {
    target.appendText(u"(nullptr)");
    return;
  }
  FileStore scratch;
  node->writeToFileStore(scratch, 2, 0);
  FileStore::appendFileStoreText(target, &scratch);
}
