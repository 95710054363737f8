// The attribute builtins that read the document structure (the element an end tag closes, the values an element
// inherits from its ancestors) and the attribute under check of attribute-value programs, run as program snippets on
// an interpreter bound to an engine whose current tag and structure the test fills: in a run the markup checker copies
// a tag's attributes into its structure node only in some cases, which these tests do not depend on.
#include <gtest/gtest.h>

#include <string>

#include "base/error_info.h"
#include "engine/api/result_class.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/document_area.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"
#include "structure_engine.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

class AttributeTree : public documenttest::StructureEngine {
protected:
  // Opens an element at line 1 with the attributes (name, value pairs; a null value: no value) in its node.
  KZNodeClass *start(const char16_t *name, std::initializer_list<std::pair<const char16_t *, const char16_t *>> atts) {
    StrStoreEx text;
    text.setString(name);
    Location where{static_cast<int64_t>(std::char_traits<char16_t>::length(name)), 1, 2};
    text.setLocationAt(0, where);
    StructureItem item;
    item.kind = StructureItem::startTag;
    item.name = &text;
    item.slot = 0;
    KZNodeClass *node = structure.add(item);
    int32_t column = 10;
    for (const auto &[att, value] : atts) {
      StrStoreEx n, v;
      n.setString(att);
      n.setLocationAt(0, Location{static_cast<int64_t>(std::char_traits<char16_t>::length(att)), 1, column});
      v.setString(value ? value : u"");
      if (value)
        node->addAttributeLocated(n, v);
      else
        node->addAttributeNameOnly(n.view());
      column += 10;
    }
    return node;
  }
  // Closes the current element (an end tag program then sees it as the element its end tag closes).
  void end(const char16_t *name) {
    StrStoreEx text;
    text.setString(name);
    StructureItem item;
    item.kind = StructureItem::endTag;
    item.name = &text;
    item.itemFlags = StructureItem::endTagPresent;
    structure.add(item);
  }
  void currentTag(const char16_t *element, std::initializer_list<std::pair<const char16_t *, const char16_t *>> atts) {
    TokenRecord &token = *markupRunOf(engine).currentToken;
    token.resetTag();
    token.tagParts.create(0)->name.setString(element);
    int64_t n = 1;
    for (const auto &[att, value] : atts) {
      TagDis *part = token.tagParts.create(n++);
      part->name.setString(att);
      part->hasValue = 1;
      part->value.setString(value);
      part->setValueText(value);
    }
  }
  // The value of expression in a program of kind mask, as text; "error N" when the program recorded error N.
  std::string value(std::u16string_view expression, uint32_t mask) {
    in.reset(InterpreterW::resetVariables);
    auto program = programtest::tokenizeText(u"$v = " + std::u16string(expression) + u";");
    EXPECT_EQ(programtest::errorCode(*program), 0);
    in.runTokenizedProgram(program.get(), mask);
    if (in.errorInfo.hasError()) return "error " + std::to_string(in.errorInfo.code);
    const VarStore *v = in.variables.find(u"v", 1);
    if (!v) return "undefined";
    if (v->type == VarStore::typeInteger) return std::to_string(v->integer);
    if (v->type == VarStore::typeString) return "'" + (v->text ? utf8(v->text->view()) : std::string()) + "'";
    if (v->type == VarStore::typeLocation && v->location)
      return std::to_string(v->location->line) + ":" + std::to_string(v->location->column) + "+" +
             std::to_string(v->location->length);
    return "type " + std::to_string(v->type);
  }

};

struct Case {
  const char16_t *expression;
  const char *expected;
};

TEST_F(AttributeTree, EndTagProgramsReadTheClosedElement) {
  start(u"div", {{u"lang", u"en"}});
  start(u"table", {{u"summary", u"Layout table"}, {u"class", u"  wide "}, {u"hidden", nullptr}});
  end(u"table");
  currentTag(u"table", {});
  const Case cases[] = {
      {u"getAttValueForStartTag(\"CLASS\")", "'  wide '"},
      {u"getAttValueForStartTag(\"class\", 4)", "'wide'"},
      {u"getAttValueForStartTag(1)", "'Layout table'"},
      {u"getAttValueForStartTag(0)", "''"},
      {u"getAttValueForStartTag(\"id\")", "''"},
      {u"getAttValueForStartTag(\"lang\", 0x30)", "'en'"}, // inherited from the div
      {u"getAttValueForStartTag(\"dir\", 0x30)", "'{{notfound}}'"},
      {u"getAttValueForStartTag(\"dir\", 0x10)", "''"},
      // getAttValueEx's inherited lookup starts at the current element, the div
      {u"getAttValueEx(\"summary\", 0x10)", "''"},
      {u"getAttValueEx(\"lang\", 0x10)", "'en'"},
      {u"getAttLocationForStartTag(2)", "1:20+5"},
      {u"getAttValueLocationForStartTag(1)", "1:10+7"},
      {u"getAttLocationForStartTag(5)", "error 2012030905"},
      {u"getAttValueLocationForStartTag(5)", "error 2012030906"},
      {u"checkTagAttributes(1, 1, \"summary\")", "1"},
      {u"checkTagAttributes(1, 0, \"summary\", \"TAB\")", "1"},
      {u"checkTagAttributes(1, 0, \"summary\", \"Layout table!\")", "0"},
      {u"checkTagAttributes(3, 0, \"summary\", \"layout TABLE\")", "1"},
      {u"checkTagAttributes(3, 0, \"hidden\", \"\")", "0"},
      {u"checkTagAttributes(3, 0, \"id\", \"x\")", "0"},
      // numbered places: 4 the closed element's start tag, 13 its attribute entry index - 1
      {u"getLocation(4)", "1:2+5"},
      {u"getLocation(13, 2)", "1:10+7"},
      {u"getLocation(13, 9)", "-1:-1+-1"},
  };
  for (const Case &c : cases) EXPECT_EQ(value(c.expression, programEndTag), c.expected) << utf8(c.expression);
}

TEST_F(AttributeTree, ContentCheckOneLooksForLayoutWords) {
  start(u"table", {{u"summary", u"data"}});
  end(u"table");
  EXPECT_EQ(value(u"checkTagAttributes(1, 1, \"summary\")", programEndTag), "0");
}

TEST_F(AttributeTree, InheritedValuesClimbFromTheCurrentElement) {
  start(u"html", {{u"lang", u"de"}});
  start(u"div", {{u"title", u"t"}});
  start(u"p", {});
  currentTag(u"p", {{u"class", u"c"}});
  const Case cases[] = {
      {u"getAttValueEx(\"lang\", 0x10)", "'de'"},
      {u"getAttValueEx(\"LANG\", 0x14)", "'de'"},
      {u"getAttValueEx(\"dir\", 0x10)", "''"}, // no element has it: no error
      {u"getAttValueForStartTag(\"lang\", 0x30)", "'de'"},
  };
  for (const Case &c : cases) EXPECT_EQ(value(c.expression, programStartTag), c.expected) << utf8(c.expression);
  // the inherited lookup makes no program-type check
  EXPECT_EQ(value(u"getAttValueEx(\"lang\", 0x10)", programText), "'de'");
  EXPECT_EQ(value(u"getAttValueEx(\"lang\", 0)", programText), "error 2013070200");
}

// In an attribute-value program number -1, and a name the tag does not have, read the attribute under check; an empty
// name in checkAttributeValue names it too.
TEST_F(AttributeTree, AttributeValueProgramsReadTheAttributeUnderCheck) {
  currentTag(u"p", {{u"title", u"t"}, {u"dir", u"LTR"}});
  engine.tagPosition = 2;
  const Case cases[] = {
      {u"getAttValueEx(-1, 0)", "'LTR'"},
      {u"getAttValueEx(\"lang\", 0)", "'LTR'"},
      {u"checkAttributeValue(0, 0, 0, \"\", \"ltr\", \"rtl\")", "1"},
      {u"checkAttributeValue(0x8000, 0, 0, \"\", \"ltr\", \"rtl\")", "0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(value(c.expression, programAttributeValue), c.expected) << utf8(c.expression);
  EXPECT_EQ(value(u"getAttValueEx(-1, 0)", programStartTag), "error 2025122302");
}

} // namespace
