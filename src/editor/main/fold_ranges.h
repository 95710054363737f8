#pragma once
// The fold ranges of a markup document: one per element whose start and end tags stand on different lines, from
// the start tag's line to the end tag's. Comments, and the content of script and style elements, hold no tags; a
// start tag without an end tag of its name after it (br, an unclosed li) folds nothing.
#include <cstdint>
#include <vector>

#include "ui/editor_control_ops.h"

namespace mainwin {

struct FoldRange {
  int64_t first = 0, last = 0; // line indexes, first < last
};

// By first line, an outer range before the ranges inside it.
std::vector<FoldRange> tagFoldRanges(const ui::EditorControl &document);
// The innermost range that holds line (its first line included); null when none does.
const FoldRange *parentFold(const std::vector<FoldRange> &ranges, int64_t line);
// The ranges inside outer (all of the document when null), and of those only the top ones (inside no other of
// them) when topOnly.
std::vector<FoldRange> foldsWithin(const std::vector<FoldRange> &ranges, const FoldRange *outer, bool topOnly);

} // namespace mainwin
