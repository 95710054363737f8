// StructureStore: the structure listing (the tags of the tree, indented by level, with source lines and implied
// markers on request), the source places of its lines, and giving back spare memory.
#include <memory>

#include "base/file_store.h"
#include "base/xml_writer.h"
#include "engine/core/structure_store.h"

namespace {

constexpr const char16_t *partialBanner = u"--- partial structure because validation terminated ---";
constexpr const char16_t *listingSeparator = u"---";

} // namespace

void StructureStore::printStructure(FileStore &target, uint32_t options) {
  if (!(options & printAppend)) target.clear();
  if (lineLocations_)
    lineLocations_->clear();
  else
    lineLocations_ = std::make_unique<NodeLineMap>();
  // The writer leaves its last line open: the lines of the listing's own start on a line of their own.
  constexpr uint32_t ownLine = FileStore::addStartFresh;
  if (!(options & printNoLeadingLine)) target.addLineUnits(u"", ownLine);
  if (options & printPartial) target.addLineUnits(partialBanner, ownLine);
  uint32_t writeOptions = xmlWriteStructure;
  if (options & printLineNumbers) writeOptions |= xmlWriteLineNumbers;
  if (options & printCompact) writeOptions |= xmlWriteSpaceBeforeEnd;
  if (options & printMarkImplied) writeOptions |= xmlWriteImplied;
  bool first = true;
  for (uint64_t i = 0; i < childCount(); ++i) {
    const KZNodeClass *child = childAt(i);
    if (!child || !child->isElement) continue;
    if (!first) target.addLineUnits(listingSeparator, ownLine);
    first = false;
    NodeWriteContext context(&target, 0, writeOptions);
    context.lineMap = lineLocations_.get();
    child->writeNodeTree(context);
  }
  if (options & printPartial) target.addLineUnits(partialBanner, ownLine);
}

bool StructureStore::getLineLocation(int64_t index, int64_t &line, int64_t &column) const {
  line = -1;
  column = -1;
  return lineLocations_ && index >= 0 && lineLocations_->get(static_cast<uint64_t>(index), line, column);
}

void StructureStore::shrinkStore() {
  styleTexts.shrinkArrayLength();
  styleSources.shrinkArrayLength();
  if (lineLocations_) lineLocations_->shrink();
  typeCounters.shrinkToFit();
  nameCounts_.shrink_to_fit();
  records_.shrink_to_fit();
  customOrder_.shrink_to_fit();
  customUses_.shrink_to_fit();
  shrinkToFit();
}
