// The table of the properties' value checkers, made once from the families' lists.
#include "engine/css/css_property_checkers.h"

#include <array>
#include <iterator>

#include "engine/values/css_property_names.h"

namespace css_checkers {

namespace {

// Joins the checker lists of all the families into one table indexed by property id, so that
// finding the checker of a property is a single array access. checkerOf builds the table on its
// first call and only reads it afterwards.
constexpr int32_t propertyCount = 812;

// The order matters when two families list the same property: the earlier family's checker is
// kept.
constexpr Family families[] = {
    textCheckers,                       // css_text_checkers.cpp
    viewCheckers,                       // css_view_checkers.cpp
    flowCheckers,                       // css_flow_checkers.cpp
    outlineCheckers,                    // css_outline_checkers.cpp
    positionCheckers,                   // css_position_checkers.cpp
    scrollCheckers,                     // css_scroll_checkers.cpp
    hyphenationToJustificationCheckers, // css_checkers_hyphens_justify.cpp
    alignmentCheckers,                  // css_checkers_alignment.cpp
    borderCheckers,                     // css_checkers_border.cpp
    backgroundCheckers,                 // css_checkers_background.cpp
    fontCheckers,                       // css_checkers_font.cpp
    boxCheckers,                        // css_checkers_box.cpp
    gridCheckers,                       // css_checkers_grid.cpp
    animationCheckers,                  // css_checkers_animation.cpp
};

} // namespace

Families allFamilies() { return Families{families, std::size(families)}; }

namespace {

struct Table {
  // One slot more than the count, because ids are used directly as indexes from 1; slot 0 stays
  // null.
  std::array<ValueCheckCallback, propertyCount + 1> checkers{};
  Table() {
    const Families all = allFamilies();
    for (size_t f = 0; f < all.count; ++f) {
      const List list = all.families[f]();
      for (size_t i = 0; i < list.count; ++i) {
        const int32_t id = values::cssPropertyIdOf(list.entries[i].property);
        // Ids outside the table are skipped, and a filled slot is not overwritten.
        if (id > 0 && id <= propertyCount && !checkers[static_cast<size_t>(id)])
          checkers[static_cast<size_t>(id)] = list.entries[i].check;
      }
    }
  }
};

} // namespace

// Returns null both for an id out of range and for a property without a checker.
ValueCheckCallback checkerOf(int32_t propertyId) {
  static const Table table;
  if (propertyId <= 0 || propertyId > propertyCount) return nullptr;
  return table.checkers[static_cast<size_t>(propertyId)];
}

} // namespace css_checkers
