// The XML reader: turns the text of the system's own XML files into KZNodeClass trees, reading at the text cursor
// of a FileStore. Options, results and error ids are in base/xml_reader.h.
#include "base/xml_reader.h"

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store_ex.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Internal results of the reading steps.
constexpr int32_t kContentFollows = 100; // a start tag was read: the element's children come next
constexpr int32_t kReadNextChild = 101;  // a child was handled: the element's next child comes next

const char16_t *const kLoadNodeTree = u"KZNodeClass::loadNodeTree(): ";

// The rest of the cursor's line from the cursor on (empty when there is no such line).
std::u16string_view restOfLine(const FileStore &store) {
  const char16_t *at = store.currentPointer();
  if (!at) return {};
  const FileStoreLine &line = *store.lines[static_cast<uint64_t>(store.position.line < 1 ? 0 : store.position.line - 1)];
  return std::u16string_view(at, static_cast<size_t>(line.c_str() + line.length - at));
}

// A message of the reader: the member's prefix followed by the pieces.
StrStore message(std::initializer_list<std::u16string_view> pieces) {
  StrStore text(kLoadNodeTree);
  for (std::u16string_view piece : pieces) text.appendChars(piece.data(), piece.size());
  return text;
}

// The element's name, empty when it has none.
std::u16string_view nameOf(const KZNodeClass &element) { return element.elementNameView(); }

// The cursor's line in decimal, for the messages. A read that ran out of text leaves the cursor on the line after
// the last one; the text then ended on the last line, and that line is given.
StrStore lineNumber(const FileStore &store) {
  StrStore text{0, size_t{0}};
  const auto lastLine = static_cast<int64_t>(store.lines.inarray);
  text.appendInt64(lastLine > 0 && store.position.line > lastLine ? lastLine : store.position.line);
  return text;
}

// Whether the text from the cursor up to the next '<' (or the end of the text) spans lines of spaces and TABs only.
// Then joined holds those lines as FileStore::readUntilCharInto would add them, joined by LF, and lastOpen whether
// the last of them would be left open (it ends at the '<').
bool blankLinesAhead(const FileStore &store, std::u16string &joined, bool &lastOpen) {
  joined.clear();
  lastOpen = false;
  uint64_t parts = 0;
  auto add = [&](std::u16string_view part) {
    if (part.find_first_not_of(u" \t") != std::u16string_view::npos) return false;
    if (parts++) joined.push_back(u'\n');
    joined.append(part);
    return true;
  };
  uint64_t index = store.position.line < 1 ? 0 : static_cast<uint64_t>(store.position.line - 1);
  size_t k = store.position.column < 1 ? 0 : static_cast<size_t>(store.position.column - 1);
  for (; index < store.lines.inarray; ++index, k = 0) {
    const std::u16string_view line = store.lines[index]->view();
    if (k > line.size()) k = line.size();
    const size_t found = line.find(u'<', k);
    if (found != std::u16string_view::npos) {
      if (found > k) {
        if (!add(line.substr(k, found - k))) return false;
        lastOpen = true;
      }
      return parts > 0;
    }
    if (!add(line.substr(k))) return false;
  }
  return parts > 0;
}

class Reader {
public:
  Reader(FileStore &store, uint32_t options) : store_(store), options_(options) {}

  // Reads the start of one node into node (steps before the content of an element). Returns a result of
  // xmlReadResult_t, or kContentFollows when node is an element whose children come next.
  int32_t readStart(KZNodeClass &node);
  // Takes the result of a child of element. Returns kReadNextChild, or element's own result when it is finished.
  int32_t childDone(KZNodeClass &element, std::unique_ptr<KZNodeClass> child, int32_t result);

private:
  // A comment or CDATA section whose start marker the cursor has passed: a single text when the end marker is on
  // the same line, else text lines up to it.
  int32_t readMarkedText(KZNodeClass &node, const char16_t *endMarker, int32_t errorId, const char16_t *errorText,
                         int32_t failure);
  // Text up to the next '<'.
  int32_t readText(KZNodeClass &node);
  // A start tag: name, attributes, and "/>" or ">".
  int32_t readStartTag(KZNodeClass &node);
  // The end tag of element, which must close it.
  int32_t readEndTag(KZNodeClass &element);

  // The tag's name (name_) and attributes are read: they go to node, in one array and one text block made to measure.
  void addAttributes(KZNodeClass &node);

  FileStore &store_;
  uint32_t options_;
  // The tokens of a tag, kept from tag to tag so that their blocks are made once per read.
  StrStore token_;
  StrStore name_;
  StrStore attribute_;
  StrStore value_;
  // The attributes of the tag being read: names and values in turn, joined, with the ends of each.
  std::u16string tagText_;
  std::vector<size_t> tagEnds_;
  std::u16string blank_; // the lines of white space between elements, joined (see blankLinesAhead)
};

void Reader::addAttributes(KZNodeClass &node) {
  const size_t pairs = tagEnds_.size() / 2;
  const size_t entries = pairs + (name_.length ? 1 : 0);
  if (entries) node.reserveAttributes(entries, name_.length + 1 + tagText_.size() + 2 * pairs);
  node.setElementName(name_);
  size_t start = 0;
  for (size_t i = 0; i < pairs; ++i) {
    const size_t nameEnd = tagEnds_[2 * i];
    const size_t valueEnd = tagEnds_[2 * i + 1];
    node.addAttributeEntry(std::u16string_view(tagText_).substr(start, nameEnd - start), tagText_.data() + nameEnd,
                           valueEnd - nameEnd, NodeAttribute::rawValue, 0, Location());
    start = valueEnd;
  }
  tagText_.clear();
  tagEnds_.clear();
}

int32_t Reader::readStart(KZNodeClass &node) {
  if (store_.isAtEnd()) return xmlReadEndOfText;
  if (store_.matchAt(u"<!--", 2)) {
    node.flags |= KZNodeClass::comment;
    return readMarkedText(node, u"-->", baseid::xmlErrorUnclosedComment, u"missing '-->' after '<!--'",
                          xmlReadUnclosedComment);
  }
  if (store_.matchAt(u"<![CDATA[", 2)) {
    node.flags |= KZNodeClass::cdata;
    return readMarkedText(node, u"]]>", baseid::xmlErrorUnclosedCdata, u"missing ']]>' after '<![CDATA['",
                          xmlReadUnclosedCdata);
  }
  if (store_.currentChar() != u'<') return readText(node);
  if (store_.peekChar(1) == u'/') return xmlReadEndTagAhead;
  return readStartTag(node);
}

int32_t Reader::readMarkedText(KZNodeClass &node, const char16_t *endMarker, int32_t errorId,
                               const char16_t *errorText, int32_t failure) {
  std::u16string_view rest = restOfLine(store_);
  size_t end = rest.find(endMarker);
  if (end != std::u16string_view::npos) {
    StrStoreEx text;
    Location at;
    at.line = store_.position.line;
    at.column = store_.position.column < 1 ? 1 : store_.position.column;
    at.length = static_cast<int64_t>(end);
    if (end > 0) text.appendWithLocation(rest.data(), rest.data() + end - 1, at);
    node.setRawText(std::move(text), false);
    store_.setColumnFromPointer(rest.data() + end + std::u16string_view(endMarker).size());
    return xmlReadNode;
  }
  node.setKind(KZNodeClass::kindTextLines);
  if (store_.readUntilTextInto(node.textLines(), endMarker, 1) == -3) {
    node.addError(errorId, message({errorText}));
    return failure;
  }
  return xmlReadNode;
}

int32_t Reader::readText(KZNodeClass &node) {
  bool skip = options_ & xmlReadSkipText;
  if (store_.findCharOnLine(u'<', 1)) {
    StrStoreEx text;
    store_.readUntilChar(text, u'<', 1);
    if (skip) {
      node.setKind(KZNodeClass::kindDropped);
      return xmlReadNode;
    }
    // The text read runs through the '<'; the '<' stays for the next node.
    if (text.length > 0) text.getStringWithLoc(text, text.c_str(), text.c_str() + text.length - 2, 0);
    text.decodeEntities(0);
    node.setRawText(std::move(text), true);
    return xmlReadNode;
  }
  if (skip) {
    store_.readUntilCharInto(nullptr, u'<', 1);
    node.setKind(KZNodeClass::kindDropped);
    return xmlReadNode;
  }
  node.setKind(KZNodeClass::kindTextLines);
  bool lastOpen = false;
  if (blankLinesAhead(store_, blank_, lastOpen)) {
    // White space between elements: the compact form, which gives the same lines (nothing in it to decode).
    store_.readUntilCharInto(nullptr, u'<', 1);
    node.textLinesData()->setBlankLines(blank_, lastOpen);
    return xmlReadNode;
  }
  store_.readUntilCharInto(node.textLines(), u'<', 1 | FileStore::addDecodeEntities);
  return xmlReadNode;
}

int32_t Reader::readStartTag(KZNodeClass &node) {
  store_.readToken(token_, 0); // the '<'
  StrStore &name = name_;
  store_.readToken(name, 1);
  tagText_.clear();
  tagEnds_.clear();
  while (true) {
    store_.readToken(token_, 1);
    if (token_.view() == u"/") {
      store_.readToken(token_, 0);
      if (token_.view() != u">") {
        node.addError(baseid::xmlErrorSlashWithoutGreater,
                      message({u"missing '>' after '/' near/on line ", lineNumber(store_).view()}));
      }
      addAttributes(node);
      return xmlReadNode;
    }
    if (token_.view() == u">") {
      addAttributes(node);
      return kContentFollows;
    }
    // An attribute: name, '=' and a value (quoted, or a run of letters, digits and '-').
    std::swap(attribute_, token_);
    store_.readToken(token_, 0);
    if (token_.view() != u"=") {
      node.addError(baseid::xmlErrorMissingEquals,
                    message({u"missing '=' for attribute \"", attribute_.view(), u"\" for tag \"", name.view(),
                             u"\" near/on line ", lineNumber(store_).view()}));
      addAttributes(node);
      return xmlReadMissingEquals;
    }
    store_.readToken(value_, 0);
    tagText_.append(attribute_.view());
    tagEnds_.push_back(tagText_.size());
    tagText_.append(value_.view());
    tagEnds_.push_back(tagText_.size());
  }
}

int32_t Reader::readEndTag(KZNodeClass &element) {
  std::u16string_view name = nameOf(element);
  store_.readToken(token_, 0);
  if (token_.view() != u"<") {
    element.addError(baseid::xmlErrorEndTagLess, message({u"'<' for end tag not found where expected"}));
    return xmlReadBadEndTag;
  }
  store_.readToken(token_, 0);
  if (token_.view() != u"/") {
    element.addError(baseid::xmlErrorEndTagSlash, message({u"'/' for end tag not found where expected"}));
    return xmlReadBadEndTag;
  }
  store_.readToken(token_, 1);
  if (token_.view() != name) {
    element.addError(baseid::xmlErrorMisplacedEndTag,
                     message({u"found misplaced end tag for \"", token_.view(), u"\" near/on line ",
                              lineNumber(store_).view(), u" - end tag for \"", name, u"\" should come first"}));
    return xmlReadBadEndTag;
  }
  store_.readToken(token_, 0);
  if (token_.view() != u">") {
    element.addError(baseid::xmlErrorEndTagGreater, message({u"'>' for end tag not found where expected"}));
  }
  return element.errors() && element.errors()->hasError() ? xmlReadBadEndTag : xmlReadNode;
}

int32_t Reader::childDone(KZNodeClass &element, std::unique_ptr<KZNodeClass> child, int32_t result) {
  if (result == xmlReadNode) {
    if (child->kind == KZNodeClass::kindDropped) return kReadNextChild;
    element.appendChild(child.get());
    child.release();
    return kReadNextChild;
  }
  element.addErrors(child->errors());
  if (result == xmlReadEndOfText) {
    element.addError(baseid::xmlErrorEndOfFile,
                     message({u"ran into end of file before end tag for \"", nameOf(element), u"\"."}));
    return xmlReadUnclosedElement;
  }
  if (result == xmlReadEndTagAhead) return readEndTag(element);
  // A failed child: what it read is kept when it has children.
  if (child->childCount()) {
    element.appendChild(child.get());
    child.release();
  }
  element.addError(baseid::xmlErrorChildFailed, message({u"failed for a child node"}));
  return xmlReadChildFailed;
}

} // namespace

int32_t KZNodeClass::loadNodeTree(FileStore &store, uint32_t options) {
  if (options & xmlReadAsChildren) return loadNodeTreeAsChildren(store, options);
  clearErrors();
  if (options & xmlReadStart) {
    store.position = Location();
    store.position.line = 1;
    store.skipWhitespace();
    if (store.matchAt(u"<?xml", 0)) {
      std::u16string_view rest = restOfLine(store);
      size_t end = rest.find(u"?>", 5);
      if (end == std::u16string_view::npos) return xmlReadBadDeclaration;
      store.setColumnFromPointer(rest.data() + end + 2);
      store.skipWhitespace();
    }
  }
  Reader reader(store, options & xmlReadSkipText);
  int32_t result = reader.readStart(*this);
  if (result != kContentFollows) return result;

  // The elements being read, this node first; the others are owned here until their result is known, when the
  // element they belong to takes them (or not).
  std::vector<KZNodeClass *> open{this};
  std::vector<std::unique_ptr<KZNodeClass>> pending;
  auto child = std::make_unique<KZNodeClass>();
  while (true) {
    result = reader.readStart(*child);
    if (child->isElement && open.size() > static_cast<size_t>(maxReadDepth)) {
      StrStore text(kLoadNodeTree);
      text.appendText(u"elements nested deeper than ");
      text.appendInt(maxReadDepth);
      text.appendText(u" levels near/on line ");
      text.appendStore(lineNumber(store));
      child->addError(baseid::xmlErrorTooDeep, text);
      result = xmlReadTooDeep;
    }
    while (true) {
      if (result == kContentFollows) {
        open.push_back(child.get());
        pending.push_back(std::move(child));
        child = std::make_unique<KZNodeClass>();
        break;
      }
      int32_t step = reader.childDone(*open.back(), std::move(child), result);
      if (step == kReadNextChild) {
        child = std::make_unique<KZNodeClass>();
        break;
      }
      // The innermost open element is finished: its child array gives back the slots it does not use, and it goes
      // with its result to the element around it.
      open.back()->children.shrink();
      if (open.size() == 1) return step;
      open.pop_back();
      child = std::move(pending.back());
      pending.pop_back();
      result = step;
    }
  }
}

int32_t KZNodeClass::loadNodeTreeAsChildren(FileStore &store, uint32_t options) {
  uint32_t childOptions = options & ~uint32_t{xmlReadAsChildren};
  KZNodeClass *child = nullptr;
  int32_t result;
  while (true) {
    auto node = std::make_unique<KZNodeClass>();
    appendChild(node.get());
    child = node.release();
    result = child->loadNodeTree(store, childOptions);
    childOptions &= ~uint32_t{xmlReadStart};
    if (result != xmlReadNode) break;
    if (child->kind == kindDropped) removeChild(child);
  }
  if (result == xmlReadEndTagAhead || result < 0) {
    addErrors(child->errors());
    addError(baseid::xmlErrorLoadingChild, u"loadNodeTreeAsChildren(): error loading child");
  }
  removeChild(child);
  return result;
}

int32_t KZNodeClass::loadNodeTreeFromFile(const char16_t *path, uint32_t options) {
  FileStore store;
  CodePageRequest request;
  request.codePage = -1;
  request.fallback = 0;
  if (store.loadFile(path, "rb", &request, FileStore::loadDeclaredCharset) != 1) return xmlReadLoadFailed;
  return loadNodeTree(store, options | xmlReadStart);
}
