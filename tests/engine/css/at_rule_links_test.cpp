// The links the @import rules record and the parse records of nested at-rules, on the CSS checker of an engine
// with a message list: a sheet is parsed from its text with the block parser.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/css_text_fixture.h"
#include "engine/css/style_parse_args.h"
#include "engine/rules/interpreter.h"

namespace {

class AtRuleSheet : public csstest::CssText {
protected:
  void parse(std::u16string_view css) {
    StyleText text(source(css));
    StyleParseArgs a;
    a.checker = &checker();
    a.styles = &text;
    a.flags = StyleParseArgs::WholeDocument;
    a.kind = 1;
    checker().parser.parseStyles(a);
  }
  std::string link(int64_t index, const char16_t *array = u"links") {
    VarStore *links = engine.interpreter->variables.find(std::u16string_view(array));
    if (!links || !links->arrayElement(index)) return "(none)";
    return csstest::utf8(links->arrayElement(index)->stringView());
  }
};

TEST_F(AtRuleSheet, ImportRecordsItsUrlAsALink) {
  parse(u"@import url(a.css)");
  EXPECT_EQ(link(0), "a.css");
  EXPECT_EQ(link(0, u"linkstypes"), "@import url()");
}

TEST_F(AtRuleSheet, ImportOfAStringRecordsItsText) {
  parse(u"@import \"b.css\";");
  EXPECT_EQ(link(0), "b.css");
  EXPECT_EQ(link(0, u"linkstypes"), "@import \"\"");
}

TEST_F(AtRuleSheet, NestedAtRulesShareTheDepthBound) {
  std::u16string css;
  for (int i = 0; i < 20000; ++i) css += u"@media screen { ";
  css += u"a { color: red }";
  setMessageIds(true);
  parse(css);
  EXPECT_EQ(withId(2026121901).size(), 1u);
}

} // namespace
