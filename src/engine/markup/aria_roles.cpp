// ARIA roles of elements: the role list and its index, the explicit role of the current tag (its "role" attribute),
// the implicit role by element name, attributes and place in the document structure, and the roles kept in the
// structure's nodes.
#include "engine/markup/aria_roles.h"

#include <algorithm>
#include <array>

#include "base/kz_node.h"
#include "base/no_case_words.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/values/aria_role_names.h"
#include "platform/text.h"

namespace {

// Only the view is narrowed: the result points into the caller's text and must not outlive it.
// Text made up of nothing but white space gives an empty view.
std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && u16::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isSpace(text.back())) text.remove_suffix(1);
  return text;
}

} // namespace

namespace aria {
namespace {

// The role list: a role's number is its place, counting from 1 (terminated literals).
constexpr const std::array<std::u16string_view, roleCount> &roleNames = values::ariaRoleNames;

// A name with its number, for the sorted indexes.
struct NamedNumber {
  std::u16string_view name;
  // Either a 1-based number or, in implicitIndex, one of the negative rule_t values.
  int32_t number;
};

// Takes the array by value, so the tables can be written in any order and sorted at compile time.
// Names must be unique, since std::sort gives equal names no fixed order, and in lower case, since
// lookUp folds just the asked name.
template <size_t N> constexpr std::array<NamedNumber, N> sortedByName(std::array<NamedNumber, N> entries) {
  std::sort(entries.begin(), entries.end(), [](const NamedNumber &a, const NamedNumber &b) { return a.name < b.name; });
  return entries;
}

constexpr std::array<NamedNumber, roleCount> roleIndex = [] {
  std::array<NamedNumber, roleCount> entries{};
  // The place is stored with the name before sorting, because sorting loses it: roleNames[0] keeps
  // number 1 wherever it ends up.
  for (size_t i = 0; i < roleCount; ++i) entries[i] = {roleNames[i], static_cast<int32_t>(i + 1)};
  return sortedByName(entries);
}();

// The input types of string check 27 (flag 2), numbered from 1.
constexpr auto inputTypeIndex = sortedByName(std::to_array<NamedNumber>({
    {u"image", 1}, {u"file", 2}, {u"textarea", 3}, {u"text", 4}, {u"checkbox", 5}, {u"radio", 6},
    {u"password", 7}, {u"hidden", 8}, {u"submit", 9}, {u"reset", 10}, {u"button", 11}, {u"search", 12},
    {u"tel", 13}, {u"url", 14}, {u"email", 15}, {u"datetime", 16}, {u"date", 17}, {u"month", 18}, {u"week", 19},
    {u"time", 20}, {u"datetime-local", 21}, {u"number", 22}, {u"range", 23}, {u"color", 24}}));
// Just the types that inputRole tells apart. The values must stay equal to the numbers in
// inputTypeIndex; a type such as password (7) has no constant and falls to the default there.
enum inputType_t : int32_t {
  inputImage = 1, inputText = 4, inputCheckbox = 5, inputRadio = 6, inputSubmit = 9, inputReset = 10,
  inputButton = 11, inputSearch = 12, inputTel = 13, inputUrl = 14, inputEmail = 15, inputNumber = 22,
  inputRange = 23,
};

// The implicit-role rules: a fixed role, or a rule that looks further.
enum rule_t : int32_t {
  // The rules count up from here to ruleCell at -91, so they stay below noRole (-1) and can't be
  // mistaken for a role. A new rule has to be negative too, as implicitAriaRole returns any number
  // of 0 or more as a finished role.
  ruleAnchor = -100, // a, area
  ruleFooter,
  ruleHeader,
  ruleForm,
  ruleImg,
  ruleInput,
  ruleListItem,
  ruleMenuItem,
  ruleSelect,
  ruleCell, // td
};

constexpr auto implicitIndex = sortedByName(std::to_array<NamedNumber>({
    {u"a", ruleAnchor}, {u"area", ruleAnchor}, {u"article", article}, {u"aside", complementary},
    {u"b", generic}, {u"bdi", generic}, {u"bdo", generic}, {u"body", generic}, {u"div", generic},
    {u"data", generic}, {u"i", generic}, {u"pre", generic}, {u"q", generic}, {u"samp", generic},
    {u"small", generic}, {u"span", generic}, {u"selectedcontent", generic}, {u"u", generic}, {u"html", generic},
    {u"blockquote", blockquote}, {u"button", button}, {u"portal", button}, {u"caption", caption}, {u"code", code},
    {u"datalist", listbox}, {u"del", deletion}, {u"s", deletion}, {u"details", group}, {u"fieldset", group},
    {u"hgroup", group}, {u"optgroup", group}, {u"dfn", term}, {u"dialog", dialog}, {u"em", emphasis},
    {u"figure", figure}, {u"footer", ruleFooter}, {u"header", ruleHeader}, {u"form", ruleForm}, {u"h1", heading},
    {u"h2", heading}, {u"h3", heading}, {u"h4", heading}, {u"h5", heading}, {u"h6", heading},
    {u"hr", separator}, {u"img", ruleImg}, {u"input", ruleInput}, {u"ins", insertion}, {u"li", ruleListItem},
    {u"main", main}, {u"math", math}, {u"menu", list}, {u"ol", list}, {u"ul", list}, {u"menuitem", ruleMenuItem},
    {u"meter", meter}, {u"nav", navigation}, {u"option", option}, {u"output", status}, {u"p", paragraph},
    {u"progress", progressbar}, {u"search", search}, {u"section", region}, {u"select", ruleSelect},
    {u"strong", strong}, {u"sub", subscript}, {u"sup", superscript}, {u"svg", svgElement}, {u"table", table},
    {u"tbody", rowgroup}, {u"thead", rowgroup}, {u"tfoot", rowgroup}, {u"td", ruleCell}, {u"textarea", textbox},
    {u"time", time}, {u"tr", row}}));
// (link, summary and every other name have no implicit role.)

// The number of name in a sorted index (compared after lower-casing name), or fallback.
template <size_t N>
int32_t lookUp(const std::array<NamedNumber, N> &index, std::u16string_view name, int32_t fallback) {
  const auto found = findFoldedName(index.begin(), index.end(), name);
  return found != index.end() ? found->number : fallback;
}

// Ancestor names and role values of the sectioning condition.
constexpr const char16_t *sectioningElements[] = {u"article", u"aside", u"main", u"nav", u"section", u""};
// The roles matching the elements above, for sections marked by attribute instead of by element
// name. This list ends with null, the element lists with an empty string.
constexpr const char16_t *sectioningRoles[] = {u"article", u"complementary", u"main", u"navigation", u"region",
                                               nullptr};
constexpr const char16_t *listElements[] = {u"ol", u"ul", u"menu", u""};

// current must not be null; the footer and header rules test it before calling.
bool isSectioned(const KZNodeClass *current) {
  return current->hasAncestorIn(sectioningElements) ||
         current->hasAncestorWithAttribute(nullptr, u"role", sectioningRoles, 0);
}

} // namespace

int32_t roleByName(std::u16string_view name) { return lookUp(roleIndex, name, noRole); }

// A role from outside the list, such as svgElement (301), gives null, as do 0 and noRole. data()
// can serve as a C string because the names are terminated literals.
const char16_t *roleName(int32_t role) { return role >= 1 && role <= roleCount ? roleNames[role - 1].data() : nullptr; }

int32_t inputTypeNumber(std::u16string_view type) { return lookUp(inputTypeIndex, type, inputText); }

int32_t roleFromRoleAttribute(StructureStore *store, KZNodeClass *node) {
  if (!node) return noRole;
  NodeAttribute *entry = node->findAttributeNoCase(u"role", 2);
  if (!entry || !entry->hasValue()) return noRole;
  const int32_t role = roleByName(trimmed(entry->valueView()));
  // An unknown name leaves the slot untouched, so it can't overwrite a role stored there earlier.
  if (role == noRole) return noRole;
  // Without a store or a record the role is still returned, just not kept.
  if (StructureNode *record = store ? store->recordOf(node) : nullptr) record->setAriaRole(role);
  return role;
}

int32_t getNodeAriaRole(StructureStore *store, KZNodeClass *node) {
  const StructureNode *record = store ? store->recordOf(node) : nullptr;
  // A slot of 0 counts as known and ends the lookup. TokenRecord::getAriaRole passes 0 for "no
  // role", so callers have to treat both 0 and noRole as none.
  if (record && record->ariaRole >= 0) return record->ariaRole;
  return roleFromRoleAttribute(store, node);
}

} // namespace aria

namespace {

// The trimmed value of an attribute of the current tag (empty when absent or without value).
std::u16string_view attributeValue(const TagDisArray &tag, const char16_t *name) {
  const TagDis *part = tag.findAttribute(name, static_cast<int64_t>(u16::length(name)));
  if (!part || !part->hasValue) return {};
  return trimmed(part->value.view());
}

// Tests presence alone, for attributes that count even without a value, such as multiple.
bool hasAttribute(const TagDisArray &tag, const char16_t *name) {
  return tag.findAttribute(name, static_cast<int64_t>(u16::length(name))) != nullptr;
}

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  // The sizes are compared first because the comparison runs over a.size() characters of both
  // texts.
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

// A decimal integer at the start of text (leading white space and a sign allowed); 0 without digits.
int64_t leadingInteger(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && u16::isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int64_t value = 0;
  // The limit is tested before each digit, so the value stays below 10,000,000,000 and can't
  // overflow; further digits are ignored. "12px" gives 12.
  for (; i < text.size() && u16::isAsciiDigit(text[i]) && value < 1000000000; ++i) value = value * 10 + (text[i] - u'0');
  return negative ? -value : value;
}

int32_t inputRole(const TagDisArray &tag) {
  using namespace aria;
  const bool withList = hasAttribute(tag, u"list");
  switch (inputTypeNumber(attributeValue(tag, u"type"))) {
  case inputImage: case inputSubmit: case inputReset: case inputButton: return button;
  case inputCheckbox: return checkbox;
  case inputRadio: return radio;
  // A missing type also arrives here: attributeValue gives an empty text, which inputTypeNumber
  // turns into 4. With a list attribute the field is a combobox.
  case inputText: case inputTel: case inputUrl: case inputEmail: return withList ? combobox : textbox;
  case inputSearch: return withList ? combobox : searchbox;
  case inputNumber: return spinbutton;
  case inputRange: return slider;
  default: return noRole;
  }
}

} // namespace

int32_t implicitAriaRole(const TokenRecord &token, const ValEngine &engine) {
  using namespace aria;
  const TagDisArray &tag = token.tagParts;
  const TagDis *part0 = tag.part(0);
  if (!part0 || part0->name.isEmpty()) return noRole;
  const std::u16string_view name = part0->name.view();
  const int32_t rule = lookUp(implicitIndex, name, noRole);
  // Fixed roles are done here, without needing the document structure. A name outside the index
  // gives noRole and runs into the switch's default.
  if (rule >= 0) return rule;
  StructureStore *store = engine.structure();
  // The rules read current as the tag's own node: the list item rule looks at current->parent. It
  // may be null, and each rule that uses it has its own answer for that.
  KZNodeClass *current = store ? store->currentNode : nullptr;
  switch (rule) {
  case ruleAnchor: return hasAttribute(tag, u"href") ? aria::link : generic;
  case ruleFooter: return current && !isSectioned(current) ? contentinfo : generic;
  case ruleHeader: return current && !isSectioned(current) ? banner : generic;
  case ruleForm: return current && current->hasAncestor(u"search") ? search : form;
  case ruleImg: {
    const TagDis *alt = tag.findAttribute(u"alt", 3);
    // An img without alt keeps the img role; alt has to be present and blank to give presentation.
    return alt && alt->isBlankValue() ? presentation : img;
  }
  case ruleInput: return inputRole(tag);
  case ruleListItem: {
    const KZNodeClass *parent = current ? current->parent : nullptr;
    const std::u16string_view parentName = parent ? parent->elementNameView() : std::u16string_view();
    // **list reads the first character of each name, so the empty string ends the loop. A missing
    // parent has an empty name, matches nothing and leaves the item generic.
    for (const char16_t *const *list = listElements; **list; ++list)
      if (equalsNoCase(parentName, *list)) return listitem;
    return generic;
  }
  case ruleMenuItem: {
    const std::u16string_view type = attributeValue(tag, u"type");
    if (equalsNoCase(type, u"checkbox")) return menuitemcheckbox;
    if (equalsNoCase(type, u"radio")) return menuitemradio;
    return menuitem;
  }
  case ruleSelect:
    // A missing size reads as 0, so it gives combobox like size="1"; size="4" gives listbox, and
    // so does multiple with any size.
    return hasAttribute(tag, u"multiple") || leadingInteger(attributeValue(tag, u"size")) >= 2 ? listbox : combobox;
  case ruleCell: {
    if (!current) return noRole;
    KZNodeClass *tableNode = current->findAncestorOrSelfByText(u"table", 0);
    // For a table without a stored role this reads its role attribute and may fill its slot.
    const int32_t tableRole = tableNode ? getNodeAriaRole(store, tableNode) : noRole;
    if (tableRole == grid || tableRole == treegrid) return gridcell;
    // Below 1 covers no table, no known role and a stored 0. A table with another role, such as
    // presentation (38), leaves its cells without one.
    if (tableRole == table || tableRole < 1) return cell;
    return noRole;
  }
  default: return noRole;
  }
}

int32_t TokenRecord::computeAriaRole() {
  // Part 0 is the element name, so attributes start at 1.
  for (int64_t i = 1; i < tagParts.partCount; ++i) {
    const TagDis *part = tagParts.part(i);
    if (!part || part->name.length != 4 || !equalsNoCase(part->name.view(), u"role")) continue;
    // An unknown or empty role name doesn't end the work: the implicit role is used instead.
    const int32_t role = aria::roleByName(trimmed(part->value.view()));
    if (role != aria::noRole) {
      tagParts.ariaRole = role;
      return role;
    }
    break; // later "role" attributes are not looked at
  }
  // The implicit role is worked out from the engine's current token, so it fits this record only
  // while this is the current one.
  const int32_t role =
      tagParts.engine ? implicitAriaRole(*markupRunOf(*tagParts.engine).currentToken, *tagParts.engine) : aria::noRole;
  // The field holds 0 for no role, while the return value is -1.
  tagParts.ariaRole = role > 0 ? role : 0;
  return role;
}

// Computes the role anew on each call and returns the stored field, so "no role" comes back as 0
// here, not as -1.
int32_t TokenRecord::getAriaRole() {
  computeAriaRole();
  if (tagParts.structureRecord) tagParts.structureRecord->setAriaRole(tagParts.ariaRole);
  return tagParts.ariaRole;
}
