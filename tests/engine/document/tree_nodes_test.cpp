// The element-tree builtins on a document structure that the test builds, with attributes on its elements (a run
// copies attributes into the structure only when it is asked to): the content kinds, the location types that read
// attributes and roles, checkTag, the node's path with an id, and the engine forms of checkTagUsed and the
// text-in-section check.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/error_info.h"
#include "base/kz_node.h"
#include "engine/api/result_class.h"
#include "engine/core/structure_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/content_kinds.h"
#include "engine/document/document_area.h"
#include "engine/markup/markup_run.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"
#include "structure_engine.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

using Attributes = std::initializer_list<std::pair<const char16_t *, const char16_t *>>;

// Tests build a tree by calling start(), text() and end() in document order, then value() runs a
// one-line program at the element left open. Elements not yet ended are the ancestors that the
// location and path builtins look through, so the order of calls fixes the answers.
class TreeNodes : public documenttest::StructureEngine {
protected:
  KZNodeClass *start(const char16_t *name, Attributes attributes = {}) {
    StrStoreEx text;
    text.setString(name);
    Location where;
    where.line = ++line;
    where.column = 1;
    where.length = static_cast<int64_t>(std::char_traits<char16_t>::length(name));
    text.setLocationAt(0, where);
    StructureItem item;
    item.name = &text;
    item.slot = 0;
    KZNodeClass *node = structure.add(item);
    // The item handed to add() carries no attributes, so they are put on the node once it exists.
    for (const auto &[attribute, value] : attributes) node->addAttributeString(attribute, value);
    // The run's current token is cut back to one part that names this tag, in step with the new
    // node. end() does not restore the token, so afterwards it still names the element started
    // last.
    markupRunOf(engine).currentToken->tagParts.reset();
    markupRunOf(engine).currentToken->tagParts.create(0)->name.setString(name);
    return node;
  }
  void text(const char16_t *characters) {
    StrStoreEx content;
    content.setString(characters);
    StructureItem item;
    item.kind = StructureItem::text;
    item.name = &content;
    structure.add(item);
  }
  void end(const char16_t *name) {
    StrStoreEx text;
    text.setString(name);
    StructureItem item;
    item.kind = StructureItem::endTag;
    item.name = &text;
    item.itemFlags = StructureItem::endTagPresent;
    structure.add(item);
  }
  // The value of $v after "$v = expression;" in a program of kind mask, as text.
  std::string value(std::u16string_view expression, uint32_t mask = programStartTag) {
    auto program = programtest::tokenizeText(u"$v = " + std::u16string(expression) + u";");
    EXPECT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    // Variables are cleared first, so a $v left by an earlier call cannot pass for this program's
    // answer.
    in.reset(InterpreterW::resetVariables);
    in.runTokenizedProgram(program.get(), mask);
    // The error is looked at before $v: a refused builtin shows as "error" and its code, not as
    // "none" or a stale value.
    if (in.errorInfo.hasError()) return "error " + std::to_string(in.errorInfo.code);
    const VarStore *v = in.variables.find(u"v", 1);
    if (!v) return "none";
    if (v->type == VarStore::typeInteger) return std::to_string(v->integer);
    if (v->type == VarStore::typeString) return v->text ? utf8(v->text->view()) : "";
    return "type " + std::to_string(v->type);
  }

  int64_t line = 0;
};

TEST_F(TreeNodes, ContentKinds) {
  struct Case {
    const char16_t *name;
    Attributes attributes;
    bool flow;
    bool interactive;        // tabindex counts
    bool interactiveNoIndex; // flag 2: tabindex does not count
  };
  const Case cases[] = {
      {u"div", {}, true, false, false},
      {u"h4", {}, true, false, false},
      {u"li", {}, false, false, false},
      {u"style", {}, false, false, false},
      {u"style", {{u"scope", u""}}, true, false, false},
      {u"area", {}, false, false, false},
      {u"a", {}, true, false, false},
      {u"a", {{u"href", u"x.html"}}, true, true, true},
      {u"input", {{u"type", u"Hidden"}}, true, false, false},
      {u"input", {{u"type", u"text"}}, true, true, true},
      {u"video", {{u"controls", u""}}, true, true, true},
      {u"img", {{u"usemap", u"#m"}}, true, true, true},
      {u"img", {}, true, false, false},
      {u"label", {}, true, true, true},
      {u"span", {{u"tabindex", u"0"}}, true, true, false},
      {u"td", {{u"tabindex", u"-1"}}, false, true, false},
  };
  // Each case is closed before the next opens, so no case becomes the parent of another and
  // changes its answer.
  for (const Case &c : cases) {
    KZNodeClass *node = start(c.name, c.attributes);
    EXPECT_EQ(content_kinds::isFlowContent(node), c.flow) << utf8(c.name);
    EXPECT_EQ(content_kinds::isInteractiveContent(node, 0), c.interactive) << utf8(c.name);
    EXPECT_EQ(content_kinds::isInteractiveContent(node, 2), c.interactiveNoIndex) << utf8(c.name);
    // The same two answers are asked again through a program: checkTag(1) matches flags 0 and
    // checkTag(1, 2) matches flags 2. For the td with tabindex -1 they are "1" and "0".
    EXPECT_EQ(value(u"checkTag(1)"), c.interactive ? "1" : "0") << utf8(c.name);
    EXPECT_EQ(value(u"checkTag(1, 2)"), c.interactiveNoIndex ? "1" : "0") << utf8(c.name);
    end(c.name);
  }
  // An area counts as flow content inside a map, unlike the bare area in the table above. The map
  // stays open, so the two texts below become its children.
  start(u"map");
  KZNodeClass *area = start(u"area");
  EXPECT_TRUE(content_kinds::isFlowContent(area));
  end(u"area");
  text(u" \n ");
  const KZNodeClass *blank = structure.currentNode->childAt(structure.currentNode->childCount() - 1);
  EXPECT_FALSE(content_kinds::isFlowContent(blank));
  text(u"x");
  EXPECT_TRUE(content_kinds::isFlowContent(structure.currentNode->childAt(structure.currentNode->childCount() - 1)));
}

TEST_F(TreeNodes, LocationTypesThatReadAttributesAndRoles) {
  start(u"a", {{u"href", u"x.html"}});
  start(u"span", {{u"role", u"radiogroup"}, {u"aria-label", u"choices"}});
  start(u"b");
  EXPECT_EQ(value(u"checkTagLocation(2)"), "1");
  EXPECT_EQ(value(u"checkTagLocation(4)"), "0"); // roles count only in WAI-ARIA documents
  EXPECT_EQ(value(u"checkTagLocation(5)"), "0");
  // This bit of docTypeFlags is what turns the answers for types 4 and 5 from 0 to 1; the elements
  // stay the same.
  engine.docTypeFlags |= 0x2000000;
  EXPECT_EQ(value(u"checkTagLocation(4)"), "1");
  EXPECT_EQ(value(u"checkTagLocation(5)"), "1");
  EXPECT_EQ(value(u"checkTagLocation(4)", programText), "error 2013070200");
}

// With the role bit set from the start, a zero here comes from the elements: the a has no href,
// and the role is "Group" rather than "radiogroup".
TEST_F(TreeNodes, RolesOtherThanGroupsDoNotCount) {
  engine.docTypeFlags |= 0x2000000;
  start(u"a");
  start(u"span", {{u"role", u"Group"}});
  start(u"b");
  EXPECT_EQ(value(u"checkTagLocation(2)"), "0");
  EXPECT_EQ(value(u"checkTagLocation(4)"), "0");
  EXPECT_EQ(value(u"checkTagLocation(5)"), "0");
}

TEST_F(TreeNodes, PathsWithIdsAndTheAttributeBeingChecked) {
  start(u"html");
  start(u"body");
  start(u"div", {{u"id", u"main"}});
  start(u"p");
  // Without an argument the path starts at the nearest element with an id; with 1 it ignores ids
  // and counts from the root.
  EXPECT_EQ(value(u"getCurrentNodePath()"), "//div[@id='main']/p[1]");
  EXPECT_EQ(value(u"getCurrentNodePath(1)"), "/html[1]/body[1]/div[1]/p[1]");
  // The attribute name is added to the path just for the attribute program; the text program below
  // leaves it out although the name is still set.
  markupRunOf(engine).currentAttributeName.text = u"class";
  EXPECT_EQ(value(u"getCurrentNodePath(1)", programAttribute), "/html[1]/body[1]/div[1]/p[1]/@class");
  EXPECT_EQ(value(u"getCurrentNodePath(1)", programText), "/html[1]/body[1]/div[1]/p[1]");
  EXPECT_EQ(value(u"getNumAncestorElements(0)"), "3");
}

TEST_F(TreeNodes, TheTextInSectionCheck) {
  start(u"table");
  start(u"tr");
  const char16_t *const names[] = {u"tbody", u"TABLE", u"tr", u""};
  // An empty string ends the list. The result is a position counted from 1, with 0 for no match:
  // the open table matches "TABLE" in second place whatever its case.
  EXPECT_EQ(tag_location::checkTextInSection(in, 0, names), 2);
  const char16_t *const others[] = {u"ul", u""};
  EXPECT_EQ(tag_location::checkTextInSection(in, 0, others), 0);
}

} // namespace
