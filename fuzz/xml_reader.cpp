// Fuzz target: the XML reader. The bytes are decoded as a file of the system is (declared charset), read as the
// children of a root, and the tree is walked: every attribute value and text decoded (character references), paths
// and text content collected, the tree copied, written back as XML and that output read again.
#include "base/xml_reader.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store_ex.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Decodes the bytes into store as loadNodeTreeFromFile does; false when the decoder refuses them.
bool decode(FileStore &store, const uint8_t *data, size_t size) {
  const std::string bytes = fuzz::withTwoZeros(data, size);
  CodePageRequest request;
  if (store.setStringFromCodePage(bytes.data(), bytes.size(), &request, FileStore::loadDeclaredCharset) != 1)
    return false;
  store.splitIntoLines();
  return true;
}

// Visits every node of the tree below root (an explicit stack: trees may be deep) and reads what readers read.
void walk(KZNodeClass &root) {
  std::vector<KZNodeClass *> stack{&root};
  StrStore path;
  StrStoreEx text;
  int pathsLeft = 64;
  while (!stack.empty()) {
    KZNodeClass *node = stack.back();
    stack.pop_back();
    for (uint64_t i = 1; i < node->attributeCount(); ++i) node->attributeAt(i)->value();
    node->getDecodedText();
    // A path counts the element's earlier siblings: asked of every element of a wide tree that would take time
    // growing with the square of its width, which the system never does.
    if (node->isElement && pathsLeft > 0) {
      node->getXPath(path, 0);
      --pathsLeft;
    }
    Location location;
    node->getLocation(location);
    for (uint64_t i = 0; i < node->childCount(); ++i)
      if (KZNodeClass *child = node->childAt(i)) stack.push_back(child);
  }
  KZNodeClass::getTextContent(&root, &text, 1 | 2, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (uint32_t skip : {0u, uint32_t{xmlReadSkipText}}) {
    FileStore store;
    if (!decode(store, data, size)) return 0;
    KZNodeClass root;
    root.loadNodeTree(store, xmlReadStart | xmlReadAsChildren | skip);
    walk(root);
    if (skip) continue;
    KZNodeClass copy;
    copy.copyFrom(root);
    FileStore written;
    copy.writeToFileStore(written, 0, 0);
    KZNodeClass again;
    again.loadNodeTree(written, xmlReadStart | xmlReadAsChildren);
  }
  return 0;
}
