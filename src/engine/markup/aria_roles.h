#pragma once
// ARIA roles of elements: the role list (numbers 1 to 86, a role's number is its place in the list), the lookup of a
// role name and the roles kept in the document structure. The explicit and implicit roles of the current tag are
// TokenRecord's and implicitAriaRole's (aria_roles.cpp).
//
// Lookups by name go through tables sorted once, when the program is compiled; a lookup folds the asked name into a
// small buffer and makes no heap text.
#include <cstdint>
#include <string_view>

class KZNodeClass;
class StructureStore;
class TokenRecord;
class ValEngine;

namespace aria {

// The number of roles in the list, and the numbers the implicit-role rules give.
constexpr int32_t roleCount = 86;
enum role_t : int32_t {
  noRole = -1,
  article = 4,
  banner = 5,
  button = 6,
  checkbox = 7,
  combobox = 9,
  complementary = 10,
  contentinfo = 11,
  dialog = 13,
  form = 16,
  grid = 17,
  gridcell = 18,
  group = 19,
  heading = 20,
  img = 21,
  link = 22,
  list = 23,
  listbox = 24,
  listitem = 25,
  main = 27,
  math = 29,
  menuitem = 32,
  menuitemcheckbox = 33,
  menuitemradio = 34,
  navigation = 35,
  option = 37,
  presentation = 38,
  progressbar = 39,
  radio = 40,
  region = 42,
  row = 43,
  rowgroup = 44,
  search = 46,
  separator = 47,
  slider = 49,
  spinbutton = 50,
  status = 51,
  textbox = 55,
  treegrid = 60,
  cell = 62,
  searchbox = 64,
  table = 66,
  figure = 69,
  term = 70,
  blockquote = 71,
  caption = 72,
  code = 73,
  deletion = 74,
  emphasis = 75,
  generic = 76,
  insertion = 77,
  meter = 78,
  paragraph = 79,
  strong = 80,
  subscript = 81,
  superscript = 82,
  time = 83,
  svgElement = 301, // the role number of an svg element (outside the list)
};

// The number (1 to 86) of a role name, compared whole and ignoring case; -1 for any other text.
int32_t roleByName(std::u16string_view name);
// The name of role number (1 to 86), or null.
const char16_t *roleName(int32_t role);

// The input type numbers (1 image to 24 color) of the "type" attribute of an input element, ignoring case; an empty
// or unknown type is 4 (text).
int32_t inputTypeNumber(std::u16string_view type);

// The role a structure node keeps (its role slot when 0 or more), else roleFromRoleAttribute.
int32_t getNodeAriaRole(StructureStore *store, KZNodeClass *node);
// The role named by the node's "role" attribute (trimmed), stored into the node's role slot; -1 for a null node, a
// missing attribute or an unknown role name.
int32_t roleFromRoleAttribute(StructureStore *store, KZNodeClass *node);

} // namespace aria

// The implicit ARIA role of the engine's current tag (-1 none).
int32_t implicitAriaRole(const TokenRecord &token, const ValEngine &engine);
