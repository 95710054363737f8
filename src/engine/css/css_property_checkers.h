#pragma once
// The value checkers of the properties. Each family of checkers (a file of its own) lists its properties with
// their checkers; the dispatch finds a property's checker by one indexed lookup in a table made once from every
// family's list (a property listed twice keeps its first checker; the tests check that none is).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/css/style_object.h"

namespace css_checkers {

struct Entry {
  std::u16string_view property;
  ValueCheckCallback check;
};

struct List {
  const Entry *entries;
  size_t count;
};

template <size_t N> constexpr List listOf(const Entry (&entries)[N]) { return List{entries, N}; }

// The families, each defined in its own file. A new family adds its function here and to the list in
// css_property_checkers.cpp.
List textCheckers();                       // css_text_checkers.cpp
List viewCheckers();                       // css_view_checkers.cpp
List flowCheckers();                       // css_flow_checkers.cpp
List outlineCheckers();                    // css_outline_checkers.cpp
List positionCheckers();                   // css_position_checkers.cpp
List scrollCheckers();                     // css_scroll_checkers.cpp
List hyphenationToJustificationCheckers(); // css_checkers_hyphens_justify.cpp
List alignmentCheckers();                  // css_checkers_alignment.cpp
List borderCheckers();                     // css_checkers_border.cpp
List backgroundCheckers();                 // css_checkers_background.cpp
List fontCheckers();                       // css_checkers_font.cpp
List boxCheckers();                        // css_checkers_box.cpp
List gridCheckers();                       // css_checkers_grid.cpp
List animationCheckers();                  // css_checkers_animation.cpp

// Every family, in the order the table is made.
using Family = List (*)();
struct Families {
  const Family *families;
  size_t count;
};
Families allFamilies();

// <'border-radius'> at the cursor: the border-radius value checker, for the round part of the basic shapes
// (css_checkers_border.cpp).
bool matchBorderRadius(StyleObject &object);

// The checker of a property (CssPropertyId 1 to 812), or null while it has none.
ValueCheckCallback checkerOf(int32_t propertyId);

} // namespace css_checkers
