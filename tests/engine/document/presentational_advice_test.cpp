// The advice texts on presentational attributes, on an interpreter bound to an engine whose current tag the test
// fills: by attribute name (with the tag, the value and the kind of document), with an example from the current tag's
// value, collected for a whole tag, and the font notes.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/result_class.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/document/presentational_advice.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"
#include "structure_engine.h"

namespace {

using namespace presentational_advice;

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

using Attribute = documenttest::TagAttribute;

class PresentationalAdvice : public testing::Test {
protected:
  void SetUp() override {
    registerDocumentBuiltins();
    result.counters.resize(ResultClass::counterCount, 0);
    engine.run.result = &result;
    in.engine = &engine;
    in.programTypeMask = programStartTag;
  }
  void TearDown() override { engine.run.result = nullptr; }

  void fillTag(const char16_t *element, std::initializer_list<Attribute> attributes) {
    documenttest::fillTag(*markupRunOf(engine).currentToken, element, attributes);
  }
  std::string suggest(const char16_t *name, const char16_t *tag, const char16_t *value, uint32_t flags = 0) {
    StrStore out(u"old");
    suggestCssForPresentationalAttribute(in, out, name, tag, value, flags);
    return utf8(out.view());
  }
  std::string example(int32_t kind, int64_t part = -1) {
    StrStore out;
    presentationalAdviceWithExample(in, out, kind, part, 0);
    return utf8(out.view());
  }

  ValEngine engine;
  ResultClass result;
  InterpreterW in;
};

TEST_F(PresentationalAdvice, AdviceByAttributeName) {
  struct Case {
    const char16_t *name;
    const char16_t *tag;
    const char16_t *value;
    const char *expected;
  };
  const Case cases[] = {
      {u"align", u"img", u"LEFT", "Consider using the CSS \"float: left\" instead."},
      {u"align", u"img", u"middle",
       "Consider using the \"vertical-align\" CSS property with the value \"central\" or \"middle\" instead."},
      {u"valign", u"td", u"Top", "Instead of valign=\"top\", consider using CSS like style=\"vertical-align: top\"."},
      {u"valign", u"td", u"middle", "Instead of the \"valign\" attribute, consider using the \"vertical-align\" CSS "
                                    "property."},
      {u"width", u"pre", u"80", "Instead of the \"width\" attribute, consider using the \"width\" CSS property, like "
                                "style=\"width: 80em\"."},
      {u"width", u"table", u" 80 ", "Instead of the \"width\" attribute, consider using the \"width\" CSS property, "
                                    "like style=\"width: 80px\"."},
      {u"width", u"table", u"50%", "Instead of the \"width\" attribute, consider using the \"width\" CSS property, like "
                                   "style=\"width: 50%\"."},
      {u"WIDTH", u"table", nullptr, "Instead of the \"WIDTH\" attribute, consider using the \"width\" CSS property."},
      {u"clear", u"br", u"All", "Instead of the \"clear\" attribute, consider using the \"clear\" CSS property, like "
                                "style=\"clear: both\"."},
      {u"clear", u"br", u"LEFT", "Instead of the \"clear\" attribute, consider using the \"clear\" CSS property, like "
                                 "style=\"clear: left\"."},
      {u"clear", u"br", u"both", "Instead of the \"clear\" attribute, consider using the \"clear\" CSS property."},
      {u"type", u"ol", u"a", "Instead of the \"type\" attribute, consider using the \"list-style-type\" CSS property."},
      {u"type", u"input", u"text", ""},
      {u"topmargin", u"body", nullptr,
       "Use the \"margin-top\" CSS property instead of the obsolete proprietary \"topmargin\" attribute."},
      {u"marginwidth", u"body", nullptr, "Use the \"margin\" CSS properties instead of the \"marginwidth\" attribute."},
      {u"charoff", u"td", nullptr, "Use CSS instead."},
      {u"name", u"a", nullptr,
       "Consider using the \"id\" attribute instead of (or in addition to) the \"name\" attribute."},
      {u"title", u"p", nullptr, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(suggest(c.name, c.tag, c.value), c.expected) << utf8(c.name) << " " << (c.value ? utf8(c.value) : "");
}

TEST_F(PresentationalAdvice, Html5DocumentsGetInstructions) {
  engine.docTypeFlags = 0x40000;
  EXPECT_EQ(suggest(u"cellspacing", u"table", nullptr),
            "Instead of the \"cellspacing\" attribute, use the \"border-spacing\" CSS property.");
  EXPECT_EQ(suggest(u"nowrap", u"td", nullptr),
            "Instead of the \"nowrap\" attribute, use CSS like style=\"white-space: nowrap\".");
  EXPECT_EQ(suggest(u"cellspacing", u"table", nullptr, appendAdvice),
            "Instead of the \"cellspacing\" attribute, consider using the \"border-spacing\" CSS property.");
  EXPECT_EQ(suggest(u"name", u"a", nullptr), "Use the \"id\" attribute instead of the \"name\" attribute.");
  engine.docTypeFlags = 0x10;
  fillTag(u"a", {{u"name", u"n"}, {u"id", u"n"}});
  EXPECT_EQ(suggest(u"name", u"a", nullptr), ""); // the tag has an id as well
}

TEST_F(PresentationalAdvice, ExamplesFromTheCurrentTagsValues) {
  fillTag(u"body", {{u"BGCOLOR", u"#fff"}, {u"hspace", u"abc"}, {u"border", u"0"}, {u"vspace", u"5px"},
                    {u"frameborder", u"2"}, {u"vlink", u"red"}});
  struct Case {
    int32_t kind;
    const char *expected;
  };
  const Case cases[] = {
      {1, " Instead of the \"BGCOLOR\" attribute, consider using the \"background-color\" CSS property. Example: "
          "\"background-color: #fff\"."},
      {7, " Instead of the \"hspace\" attribute, consider using the \"margin\", \"margin-left\", and/or \"margin-right\" "
          "CSS properties. Example: style=\"margin: 0 10px\" or style=\"margin-left: 10px; margin-right: 10px\"."},
      {8, " Instead of the \"vspace\" attribute, consider using the \"margin\", \"margin-top\", and/or \"margin-bottom\" "
          "CSS properties. Example: style=\"margin: 5px 0\" or style=\"margin-top: 5px; margin-bottom: 5px\"."},
      {9, " Instead of the \"border\" attribute, consider using the border CSS properties. Example: style=\"border: "
          "0\"."},
      {10, " Instead of the \"frameborder\" attribute, consider using the border CSS properties. Example: "
           "style=\"border: 2px solid\"."},
      {6, " Instead of the \"vlink\" attribute, consider using the CSS pseudo-class \":visited\". Example: "
          "\"a:visited {color: red}\"."},
      {2, ""}, // no background attribute
      {11, ""},
  };
  for (const Case &c : cases) EXPECT_EQ(example(c.kind), c.expected) << c.kind;
  EXPECT_EQ(example(9, 1), " Instead of the \"BGCOLOR\" attribute, consider using the border CSS properties. Example: "
                           "style=\"border: 1px solid\"."); // a part given by number; no digits: 1
  EXPECT_EQ(example(1, 0), "");
  // Appending to an empty text drops the leading space.
  StrStore out;
  presentationalAdviceWithExample(in, out, 9, -1, appendAdvice);
  EXPECT_EQ(utf8(out.view()).rfind("Instead of the \"border\"", 0), 0u) << utf8(out.view());
  // Outside a program with a current tag the lookup is refused.
  in.programTypeMask = programEndValidation;
  EXPECT_EQ(example(1), "");
  EXPECT_TRUE(in.errorInfo.hasError());
}

TEST_F(PresentationalAdvice, CollectedForEveryPresentationalAttributeOfATag) {
  fillTag(u"table", {{u"title", u"t"}, {u"bgcolor", u"red"}, {u"border", u"1"}});
  StrStore out;
  int64_t first = -1;
  collectPresentationalAdvice(in, out, nullptr, &first);
  EXPECT_EQ(utf8(out.view()), example(1) + example(9));
  EXPECT_EQ(first, 2);
  StringArrayStore filter;
  filter.add(u"BORDER", StringArrayStore::atEnd);
  out.clear();
  first = -1;
  collectPresentationalAdvice(in, out, &filter, &first);
  EXPECT_EQ(utf8(out.view()), example(9));
  EXPECT_EQ(first, 3);
}

TEST_F(PresentationalAdvice, FontNotes) {
  StringArrayStore fonts;
  for (const char16_t *font : {u"Arial", u"TAHOMA", u"consolas"}) fonts.add(font, StringArrayStore::atEnd);
  StrStore out(u"old");
  appendFontNotes(out, fonts);
  const std::string notes = utf8(out.view());
  EXPECT_EQ(notes.rfind("Tahoma was shipped with", 0), 0u) << notes;
  EXPECT_NE(notes.find("web-safe. Consolas is a monospace"), std::string::npos) << notes;
  fonts.add(u"Verdana", StringArrayStore::atEnd);
  StringArrayStore none;
  appendFontNotes(out, none);
  EXPECT_TRUE(out.isEmpty());
}

} // namespace
