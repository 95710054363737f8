/*
 * Checks the colours that syntax schemes give to text in a view, character by character. The
 * fixture fills a scheme table and applies it to a master document; the views are built on that
 * master, and activating a table entry on a view sets its highlighting and palette. colourAt()
 * reads what the highlighter left in the layout, and styleColour() gives the colour the scheme
 * asks for, so the tests compare the two without naming a colour. The rule language's test goes
 * past the table and drives a highlighter with a scheme parsed from its file.
 */
#include "ui/qt/syntax_highlighter.h"

#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/registry_access.h"
#include "ui/qt/view_test_harness.h"

namespace {

using ui::ParserSchemeEntry;

const QString htmlFixture = QStringLiteral("<p class=\"x\">Hi</p>\n"
                                           "<style>p { color: red }</style>\n"
                                           "<script>var n = \"s\";</script>\n");

struct SchemeViews : ::testing::Test {
  // The u"" beside the macro's plain literal makes the joined literal a char16_t one; the rule
  // language's test uses the same macro as a narrow path.
  ui::ParserSchemeTable table{BRD_DATA_DIR u""};
  ui::SchemeDocument master;
  void SetUp() override {
    RegistryAccess registry;
    table.fill(registry);
    // The table has to be filled before it is applied. A fatal failure here makes the test body be
    // skipped, so the tests may dereference master's light and dark colour schemes.
    ASSERT_EQ(table.applyToDocument(master), 0);
  }
};

// The foreground of the format at position at of line (no format: an invalid colour).
QColor colourAt(const QPlainTextEdit &view, int line, int at) {
  // The line must exist in the document: an invalid block has no layout to read formats from.
  QTextBlock block = view.document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange &range : block.layout()->formats())
    if (at >= range.start && at < range.start + range.length) return range.format.foreground().color();
  return {};
}

// Colours are stored as 0xRRGGBB, so 0x800000 gives red 128, green 0, blue 0. An unknown style
// gives an invalid colour, which equals colourAt()'s answer for unformatted text; callers
// therefore check first that the style exists.
QColor styleColour(const ui::ColorScheme &colors, const char16_t *style) {
  const ui::StyleColor *c = colors.find(style);
  return c ? QColor((c->color >> 16) & 0xFF, (c->color >> 8) & 0xFF, c->color & 0xFF) : QColor();
}

TEST_F(SchemeViews, HtmlWithAStyleSheetAndAScript) {
  ui::SchemeTextView view(master);
  view.resize(520, 140);
  view.setPlainText(htmlFixture);
  // The text is already in the view, so activation has to colour existing lines, and to do so at
  // once: the formats are read with no event loop in between.
  ui::activateOnView(table.find(1, 0, u"HTML"), view, 0, 1);
  const ui::ColorScheme &light = *master.colorScheme(u"light");
  struct Case {
    int line, at;
    const char16_t *style; // null: no style
  } cases[] = {
      {0, 0, u"tag"},           {0, 1, u"tag"},          {0, 3, u"attribute"},     {0, 7, u"attribute"},
      {0, 8, u"operator"},      {0, 9, u"value"},        {0, 11, u"value"},        {0, 12, u"tag"},
      {0, 13, nullptr},         {0, 15, u"tag"},         {1, 0, u"tag"},           {1, 6, u"tag"},
      {1, 7, u"css-selector"},  {1, 9, u"operator"},     {1, 11, u"css-property"}, {1, 15, u"css-property"},
      {1, 16, u"operator"},     {1, 18, u"css-value"},   {1, 22, u"operator"},     {1, 23, u"tag"},
      {1, 30, u"tag"},          {2, 0, u"tag"},          {2, 8, u"script-keyword"}, {2, 10, u"script-keyword"},
      {2, 12, nullptr},         {2, 16, u"script-string"}, {2, 18, u"script-string"}, {2, 21, u"tag"},
  };
  // Without this pass a style missing from the scheme would match a place with no highlighting,
  // and the comparison below would succeed for the wrong reason.
  for (const Case &c : cases) {
    if (c.style) {
      ASSERT_TRUE(styleColour(light, c.style).isValid()) << "the colour scheme names no style";
    }
  }
  for (const Case &c : cases)
    EXPECT_EQ(colourAt(view, c.line, c.at), c.style ? styleColour(light, c.style) : QColor())
        << "line " << c.line << " at " << c.at;
  EXPECT_EQ(view.palette().color(QPalette::Base), styleColour(light, u"background"));
  EXPECT_FALSE(ui::screenshot(view, "scheme-html-light").isEmpty());

  // Bit 0 of the flags: the theme's dark colours.
  ui::activateOnView(table.find(1, 0, u"HTML"), view, ParserSchemeEntry::activateDark, 1);
  // The same view was light a moment ago, so these checks also show that a second activation
  // replaces both the formats and the palette.
  const ui::ColorScheme &dark = *master.colorScheme(u"dark");
  EXPECT_EQ(colourAt(view, 0, 3), styleColour(dark, u"attribute"));
  EXPECT_EQ(colourAt(view, 2, 8), styleColour(dark, u"script-keyword"));
  EXPECT_EQ(view.palette().color(QPalette::Base), styleColour(dark, u"background"));
  EXPECT_EQ(view.palette().color(QPalette::Text), styleColour(dark, u"text"));
  EXPECT_FALSE(ui::screenshot(view, "scheme-html-dark").isEmpty());
}

TEST_F(SchemeViews, TheTextFileHasNoHighlightingButTheThemesColours) {
  ui::SchemeTextView view(master);
  view.setPlainText(htmlFixture);
  ui::activateOnView(table.find(2, 8, nullptr), view, ParserSchemeEntry::activateDark, 1);
  // The text is the HTML fixture, which has plenty to highlight, so empty formats come from the
  // chosen entry and not from plain content.
  for (int line = 0; line < 3; ++line) EXPECT_TRUE(view.document()->findBlockByNumber(line).layout()->formats().isEmpty());
  const ui::ColorScheme &dark = *master.colorScheme(u"dark");
  EXPECT_EQ(view.palette().color(QPalette::Base), styleColour(dark, u"background"));
  EXPECT_EQ(view.schemes().wordSeparators(), std::u16string(ParserSchemeEntry::defaultDelimiters));
}

// The rule language's scheme, as the configuration editor's program editor uses it: a keyword, a builtin, a
// variable, a string and a comment take the colours of their styles.
TEST_F(SchemeViews, TheRuleLanguageSchemeColoursItsKeywords) {
  std::ifstream in(BRD_DATA_DIR "/ParserSchemes/syntax/Rules.scheme", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream text;
  text << in.rdbuf();
  ui::SyntaxScheme rules;
  std::string error;
  ASSERT_TRUE(ui::parseSyntaxScheme(text.str(), rules, error)) << error;
  QPlainTextEdit view;
  view.setPlainText(QStringLiteral("if ($n == 1) { Message(\"one\"); } // note\n/* a\nb */ return 0;\n"));
  // Declared after the view and the scheme, the highlighter is destroyed before the document it
  // works on and before the rules it is given by pointer.
  ui::SchemeHighlighter highlighter(view.document());
  const ui::ColorScheme &light = *master.colorScheme(u"light");
  highlighter.setSchemes(&rules, &light);
  struct Case {
    int line, at;
    const char16_t *style; // null: no style
  } cases[] = {
      {0, 0, u"keyword"}, {0, 1, u"keyword"}, {0, 2, nullptr},      {0, 4, u"variable"}, {0, 5, u"variable"},
      {0, 10, u"number"}, {0, 15, u"keyword"}, {0, 21, u"keyword"}, {0, 23, u"string"}, {0, 33, u"comment"},
      {1, 0, u"comment"}, {1, 3, u"comment"}, {2, 0, u"comment"},   {2, 5, u"keyword"},  {2, 12, u"number"},
  };
  for (const Case &c : cases) {
    if (c.style) {
      ASSERT_TRUE(styleColour(light, c.style).isValid()) << "the colour scheme names no style";
    }
  }
  for (const Case &c : cases)
    EXPECT_EQ(colourAt(view, c.line, c.at), c.style ? styleColour(light, c.style) : QColor())
        << "line " << c.line << " at " << c.at;
}

} // namespace
