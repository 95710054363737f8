// ARIA roles: the role list and its lookup, the explicit role of a tag, the implicit-role table over synthetic tags
// placed in a document structure, and the roles kept in structure nodes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/markup/aria_roles.h"
#include "engine/markup/markup_run.h"
#include "platform/text.h"
#include "engine/core/structure_test_support.h"

namespace {

using coretest::StructureRun;
using Attributes = std::vector<std::pair<std::u16string, const char16_t *>>; // value null: written without value

// Sets up a tag, and where needed a chain of open structure nodes, and compares the role numbers
// computed from them with fixed expectations. place() opens nodes in the structure, tag() fills
// the current token's parts, and implicitAriaRole() then judges the two together.
// computeAriaRole() also takes a role attribute into account and leaves its answer in the tag's
// parts, and getAriaRole() carries it on to the node's record, where getNodeAriaRole() finds it.
// In these tests -1 stands for no role, so the expectations break when the role list is
// renumbered.
struct AriaRun : StructureRun {
  // The token's own role functions, such as computeAriaRole(), take no engine argument, so the
  // token has to know its engine before a test calls them.
  AriaRun() { markupRunOf(*engine).currentToken->attachEngine(engine.get()); }
  // Makes the current tag: name and attributes (as written).
  void tag(std::u16string_view name, const Attributes &attributes = {}) {
    TagDisArray &parts = markupRunOf(*engine).currentToken->tagParts;
    // Clearing first lets a test call tag() several times on one run without attributes of the
    // earlier tag staying behind.
    parts.reset();
    parts.partCount = 0;
    // A string view need not end in a null character, so the name is copied to a string before
    // c_str() is taken.
    parts.create(0)->name.setString(std::u16string(name).c_str());
    // Part 0 is the element's name, so attributes start at 1: for type and list on an input, type
    // becomes part 1 and list part 2.
    int64_t n = 1;
    for (const auto &[attribute, value] : attributes) {
      TagDis *part = parts.create(n++);
      part->name.setString(attribute.c_str());
      // A null value gives hasValue 0, while an empty string would give 1 with an empty text. The
      // difference matters: img with alt="  " expects 38, with a bare alt it expects 21.
      part->hasValue = value ? 1 : 0;
      if (value) part->value.setString(value);
    }
  }
  // Opens the elements of path (each "name" or "name role=value") as the structure's current place.
  void place(const std::vector<std::pair<const char16_t *, const char16_t *>> &path) {
    // Nothing is closed between the steps, so each element opens inside the one before it and the
    // last one stays the current node.
    for (const auto &[name, role] : path) {
      KZNodeClass *node = start(name);
      if (role) node->addAttributeString(u"role", role);
    }
  }
};

TEST(AriaRoles, TheRoleListIsNumberedFromOneAndLookedUpIgnoringCase) {
  EXPECT_EQ(aria::roleCount, 86);
  // The whole string is looked up as one name: "button link" is not split at the space, and
  // "buttons" does not match by its beginning.
  const std::pair<const char16_t *, int32_t> cases[] = {
      {u"alert", 1}, {u"BUTTON", 6}, {u"generic", 76}, {u"mark", 86}, {u"Cell", 62}, {u"menuitemcheckbox", 33},
      {u"button link", -1}, {u"", -1}, {u"buttons", -1}, {u"a-very-long-unknown-role-name", -1}};
  for (const auto &[name, number] : cases) EXPECT_EQ(aria::roleByName(name), number) << number;
  // The round trip also proves that no name is listed twice: a repeated name would be found under
  // one number and fail for the other.
  for (int32_t role = 1; role <= aria::roleCount; ++role)
    EXPECT_EQ(aria::roleByName(aria::roleName(role)), role) << role;
  // 0 and 87 lie just outside the valid range of 1 to 86 and give null, so a caller has to check
  // the result before using it as a text.
  EXPECT_EQ(aria::roleName(0), nullptr);
  EXPECT_EQ(aria::roleName(87), nullptr);
}

TEST(AriaRoles, ImplicitRolesOfSyntheticTags) {
  struct Case {
    const char16_t *element;
    Attributes attributes;
    int32_t role;
  };
  // Rows for one element differ in a single detail. A search input expects 64, but 9 once it has a
  // list attribute; a select of size 1 expects 9, of size 4 or with multiple 24. An input type is
  // trimmed, and an unknown one counts like a missing one (55). The svg row expects 301, above
  // roleCount, so a result is not always a number of the role list.
  const Case cases[] = {
      {u"a", {}, 76},
      {u"A", {{u"HREF", u"x.html"}}, 22},
      {u"area", {{u"href", nullptr}}, 22},
      {u"img", {{u"alt", u"  "}}, 38},
      {u"img", {{u"alt", nullptr}}, 21},
      {u"img", {}, 21},
      {u"input", {{u"type", u"Search"}, {u"list", u"l"}}, 9},
      {u"input", {{u"type", u"search"}}, 64},
      {u"input", {}, 55},
      {u"input", {{u"type", u"email"}, {u"list", u"l"}}, 9},
      {u"input", {{u"type", u"date"}}, -1},
      {u"input", {{u"type", u" submit "}}, 6},
      {u"input", {{u"type", u"range"}}, 49},
      {u"input", {{u"type", u"number"}}, 50},
      {u"input", {{u"type", u"checkbox"}}, 7},
      {u"input", {{u"type", u"radio"}}, 40},
      {u"input", {{u"type", u"unknown"}}, 55},
      {u"select", {{u"size", u"1"}}, 9},
      {u"select", {{u"size", u"4"}}, 24},
      {u"select", {{u"multiple", nullptr}}, 24},
      {u"menuitem", {{u"type", u"checkbox"}}, 33},
      {u"menuitem", {{u"type", u"radio"}}, 34},
      {u"menuitem", {}, 32},
      {u"html", {}, 76},
      {u"svg", {}, 301},
      {u"H3", {}, 20},
      {u"section", {}, 42},
      {u"textarea", {}, 55},
      {u"tr", {}, 43},
      {u"link", {}, -1},
      {u"summary", {}, -1},
      {u"custom-thing", {}, -1},
  };
  for (const Case &c : cases) {
    // A fresh run for each row keeps parts and structure nodes of one case out of the next.
    AriaRun run;
    run.tag(c.element, c.attributes);
    EXPECT_EQ(implicitAriaRole(*markupRunOf(*run.engine).currentToken, *run.engine), c.role)
        << std::u16string(c.element).size() << " " << c.role;
  }
}

// Every element whose implicit role depends on its name alone, in any case.
TEST(AriaRoles, ImplicitRolesByNameAlone) {
  struct Case {
    std::vector<const char16_t *> elements;
    int32_t role;
  };
  // HTML and UL stand in capitals to cover the letter case. The last row holds near misses:
  // "tablex" and "h7" must not match as "table" or as a heading.
  const Case cases[] = {
      {{u"article"}, 4},
      {{u"aside"}, 10},
      {{u"b", u"bdi", u"bdo", u"body", u"div", u"data", u"i", u"pre", u"q", u"samp", u"small", u"span",
        u"selectedcontent", u"u", u"HTML"},
       76},
      {{u"blockquote"}, 71},
      {{u"button", u"portal"}, 6},
      {{u"caption"}, 72},
      {{u"code"}, 73},
      {{u"datalist"}, 24},
      {{u"del", u"s"}, 74},
      {{u"details", u"fieldset", u"hgroup", u"optgroup"}, 19},
      {{u"dfn"}, 70},
      {{u"dialog"}, 13},
      {{u"em"}, 75},
      {{u"figure"}, 69},
      {{u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"}, 20},
      {{u"hr"}, 47},
      {{u"ins"}, 77},
      {{u"main"}, 27},
      {{u"math"}, 29},
      {{u"menu", u"ol", u"UL"}, 23},
      {{u"meter"}, 78},
      {{u"nav"}, 35},
      {{u"option"}, 37},
      {{u"output"}, 51},
      {{u"p"}, 79},
      {{u"progress"}, 39},
      {{u"search"}, 46},
      {{u"strong"}, 80},
      {{u"sub"}, 81},
      {{u"sup"}, 82},
      {{u"table"}, 66},
      {{u"tbody", u"thead", u"tfoot"}, 44},
      {{u"time"}, 83},
      {{u"", u"abbr", u"br", u"head", u"title", u"tablex", u"h7"}, -1},
  };
  for (const Case &c : cases) {
    for (const char16_t *element : c.elements) {
      AriaRun run;
      run.tag(element);
      EXPECT_EQ(implicitAriaRole(*markupRunOf(*run.engine).currentToken, *run.engine), c.role) << u16::toUtf8(element);
    }
  }
}

TEST(AriaRoles, ImplicitRolesThatDependOnThePlaceInTheDocument) {
  using Path = std::vector<std::pair<const char16_t *, const char16_t *>>;
  struct Case {
    Path path; // the open elements, the tag's own element last
    int32_t role;
  };
  // Read the rows in groups. A footer in body expects 11, but 76 inside an article or inside a div
  // with role main, so a role attribute on an ancestor counts too. A td expects 18 under a grid or
  // treegrid, 62 under a plain table or none at all, and -1 under a table with role presentation.
  const Case cases[] = {
      {{{u"article", nullptr}, {u"footer", nullptr}}, 76},
      {{{u"body", nullptr}, {u"footer", nullptr}}, 11},
      {{{u"div", u"main"}, {u"footer", nullptr}}, 76},
      {{{u"div", u"note"}, {u"header", nullptr}}, 5},
      {{{u"ol", nullptr}, {u"li", nullptr}}, 25},
      {{{u"div", nullptr}, {u"li", nullptr}}, 76},
      {{{u"table", u"grid"}, {u"tr", nullptr}, {u"td", nullptr}}, 18},
      {{{u"table", u"treegrid"}, {u"td", nullptr}}, 18},
      {{{u"table", nullptr}, {u"tr", nullptr}, {u"td", nullptr}}, 62},
      {{{u"table", u"presentation"}, {u"td", nullptr}}, -1},
      {{{u"div", nullptr}, {u"td", nullptr}}, 62},
      {{{u"search", nullptr}, {u"div", nullptr}, {u"form", nullptr}}, 46},
      {{{u"form", nullptr}}, 16},
  };
  for (const Case &c : cases) {
    AriaRun run;
    run.place(c.path);
    // The last element of the path is both the open node and the current tag, so the two have to
    // carry the same name.
    run.tag(c.path.back().first);
    EXPECT_EQ(implicitAriaRole(*markupRunOf(*run.engine).currentToken, *run.engine), c.role) << c.role;
  }
}

TEST(AriaRoles, WithoutAStructureNodeTheStructureRulesFallBack) {
  AriaRun run;
  // With no structure the ancestors cannot be asked. A td then expects -1, although a td in a
  // structure without a table expects 62 in the test above.
  run.result->structure = nullptr;
  const std::pair<const char16_t *, int32_t> cases[] = {{u"footer", 76}, {u"header", 76}, {u"td", -1},
                                                        {u"li", 76},     {u"form", 16}};
  for (const auto &[element, role] : cases) {
    run.tag(element);
    EXPECT_EQ(implicitAriaRole(*markupRunOf(*run.engine).currentToken, *run.engine), role) << role;
  }
}

TEST(AriaRoles, TheFirstRoleAttributeNamingAKnownRoleWins) {
  struct Case {
    const char16_t *element;
    Attributes attributes;
    int32_t role;  // returned
    int32_t field; // the tag's role field
  };
  // Only the first role attribute is consulted, and its value has to be one known role after
  // trimming. " BUTTON " gives 6; "button link" is unknown as a whole, so the implicit role of
  // div, 76, applies. Where no role is found the function returns -1 but the field holds 0.
  const Case cases[] = {
      {u"div", {{u"ROLE", u" BUTTON "}}, 6, 6},
      {u"div", {{u"role", u"button link"}}, 76, 76},
      {u"a", {{u"role", u"nonsense"}, {u"role", u"button"}}, 76, 76}, // later role attributes are not looked at
      {u"span", {{u"roles", u"button"}}, 76, 76},
      {u"summary", {}, -1, 0},
      {u"input", {{u"type", u"date"}, {u"role", u""}}, -1, 0},
  };
  for (const Case &c : cases) {
    AriaRun run;
    run.tag(c.element, c.attributes);
    EXPECT_EQ(markupRunOf(*run.engine).currentToken->computeAriaRole(), c.role) << c.role;
    // The field is read after the call above because that call is what fills it.
    EXPECT_EQ(markupRunOf(*run.engine).currentToken->tagParts.ariaRole, c.field) << c.role;
  }
}

TEST(AriaRoles, GetAriaRoleStoresTheRoleInTheStructureNode) {
  AriaRun run;
  KZNodeClass *node = run.start(u"nav");
  markupRunOf(*run.engine).currentToken->tagParts.structureElement = node;
  run.tag(u"nav");
  // These are fields of tagParts, which tag() resets, so they are set after it. The record is what
  // ties the role computed for the tag to the node.
  markupRunOf(*run.engine).currentToken->tagParts.structureElement = node;
  markupRunOf(*run.engine).currentToken->tagParts.structureRecord = run.store->recordOf(node);
  EXPECT_EQ(markupRunOf(*run.engine).currentToken->getAriaRole(), 35);
  // The node has no role attribute, so 35 can only come from what getAriaRole() stored.
  EXPECT_EQ(aria::getNodeAriaRole(run.store.get(), node), 35);
}

TEST(AriaRoles, NodeRolesComeFromTheSlotOrTheRoleAttribute) {
  AriaRun run;
  KZNodeClass *table = run.start(u"table");
  table->addAttributeString(u"role", u"\tGrid ");
  EXPECT_EQ(aria::getNodeAriaRole(run.store.get(), table), 17);
  EXPECT_EQ(run.store->recordOf(table)->ariaRole, 17); // stored on first reading
  KZNodeClass *plain = run.start(u"div");
  // A div tag has the implicit role 76, but a node lookup does not work out implicit roles: with
  // nothing stored and no role attribute it gives -1.
  EXPECT_EQ(aria::getNodeAriaRole(run.store.get(), plain), -1);
  plain->addAttributeString(u"role", u"unknown");
  EXPECT_EQ(aria::roleFromRoleAttribute(run.store.get(), plain), -1);
  // A null node is allowed and gives -1, like an unknown role.
  EXPECT_EQ(aria::roleFromRoleAttribute(run.store.get(), nullptr), -1);
}

} // namespace
