// The suggestion candidates of unknown property names: the property and descriptor rows of the CSS reference, in
// table order.
#include "engine/css/css_reference_candidates.h"

#include "engine/css/css_ref_store.h"

void forEachPropertyCandidateName(void (*visit)(std::u16string_view name)) {
  constexpr int32_t skipped = CSSREF_FUNCTION | CSSREF_PSEUDO_ELEMENT | CSSREF_PSEUDO_CLASS | CSSREF_NONSTANDARD;
  const CssRefEntry *rows = cssRefRows();
  for (int i = 0; i < cssRefRowCount(); ++i) {
    const CssRefEntry &row = rows[i];
    if ((row.flags & skipped) || (row.plainSyntax && *row.plainSyntax)) continue;
    visit(row.nameView());
  }
}
