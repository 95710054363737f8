#pragma once
// ChecksRun: the run state of the built-in checks that lives as long as the document: the ID values and class names
// the document uses (hashed sets) and the index of its elements by ID and of its a elements by name. An engine owns
// one through its area slot, made at the first need of a run.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/val_engine.h"

class KZNodeClass;
class StructureStore;

// The first element of the structure tree, in document order, with a given id (decoded, compared exactly) and the
// first a element with a given name. The tree only grows at its end while a document is read, so the index walks
// each element once: a lookup first goes on from the last element it indexed to the current end of the tree.
class ElementIdIndex {
public:
  // The first element whose id attribute (name ignoring case) has exactly the value; null when none.
  KZNodeClass *firstWithId(const StructureStore &tree, std::u16string_view id);
  // The first element named a (ignoring case) whose name attribute has exactly the value; null when none.
  KZNodeClass *firstAnchorNamed(const StructureStore &tree, std::u16string_view name);

private:
  void catchUp(const StructureStore &tree);
  void add(KZNodeClass *element);

  const StructureStore *tree_ = nullptr;
  KZNodeClass *last_ = nullptr; // the last element indexed; null before the first
  std::unordered_map<std::u16string, KZNodeClass *> byId_;
  std::unordered_map<std::u16string, KZNodeClass *> anchorsByName_;
};

struct ChecksRun {
  std::unordered_set<std::u16string> usedIdValues;   // usedIdValues: case counts
  std::unordered_set<std::u16string> usedClassNames; // usedClassNames: case counts
  ElementIdIndex elementIds;
};

ChecksRun &makeChecksRun(ValEngine &engine);
// The checks' run state of engine, made at the first need.
inline ChecksRun &checksRunOf(ValEngine &engine) {
  return engine.checksRun ? *engine.checksRun : makeChecksRun(engine);
}
