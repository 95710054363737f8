// Dynamic help: the name near the caret, its kind and the item's caption.
#include "editor/main/dynamic_help.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

using namespace mainwin;

// The engine's name lists, as far as these cases need them.
bool known(int32_t query, std::u16string_view name) {
  // A name counts for one kind of query only: "color" is known as a CSS property and not as an
  // element. "role" is in no list although a case below expects it, so it has to be recognised
  // without asking here.
  static const std::set<std::pair<int32_t, std::u16string>> names = {
      {helpquery::cssProperty, u"color"},      {helpquery::cssProperty, u"background"},
      {helpquery::element, u"div"},            {helpquery::element, u"b"},
      {helpquery::cssFunction, u"rgba"},       {helpquery::phpFunction, u"strlen"},
      {helpquery::aria, u"aria-label"},        {helpquery::atRule, u"media"},
      {helpquery::htmx, u"hx-get"},
  };
  return names.count({query, std::u16string(name)}) != 0;
}

// The caret is an offset in the line: 9 in "text <div" is its end. The key is the bare name, while
// the caption adds "@" to an at-rule and "()" to a function. A vendor prefix stays in the key,
// though the list knows just "rgba".
TEST(DynamicHelp, TheNameNearTheCaretAndItsCaption) {
  struct Case {
    const char *what;
    std::u16string_view line;
    size_t caret;
    int32_t kind;
    std::u16string_view key;
    std::u16string_view caption;
  } cases[] = {
      {"a property name", u"  color: red;", 4, helpCssProperty, u"color", u"color (F1)"},
      {"after a start tag name at the line end", u"text <div", 9, helpElement, u"div", u"div (F1)"},
      {"between start and end tag", u"<b>bold</b>", 5, helpElement, u"b", u"b (F1)"},
      {"a CSS function", u"background: rgba(0,0,0,.5)", 14, helpCssFunction, u"rgba", u"rgba() (F1)"},
      {"a prefixed CSS function", u"x: -webkit-rgba(1)", 13, helpCssFunction, u"-webkit-rgba", u"-webkit-rgba() (F1)"},
      {"a PHP function", u"$n = strlen($s);", 8, helpPhpFunction, u"strlen", u"strlen() (F1)"},
      {"role", u"<div role=\"main\">", 7, helpAria, u"role", u"role (F1)"},
      {"an ARIA attribute", u"<p aria-label=\"x\">", 6, helpAria, u"aria-label", u"aria-label (F1)"},
      {"an htmx attribute", u"<a hx-get=\"/x\">", 6, helpHtmx, u"hx-get", u"hx-get (F1)"},
      {"an at-rule", u"@media screen {", 3, helpAtRule, u"media", u"@media (F1)"},
      {"nothing known", u"just words here", 5, helpNone, u"", u"Dynamic Help"},
  };
  for (const Case &c : cases) {
    // A new key for each case, since a failed search is expected to leave kind at helpNone.
    HelpKey key;
    const bool found = findHelpKey(c.line, c.caret, known, key);
    EXPECT_EQ(found, c.kind != helpNone) << c.what;
    EXPECT_EQ(key.kind, c.kind) << c.what;
    EXPECT_EQ(key.key, c.key) << c.what << ": " << u16::toUtf8(key.key);
    EXPECT_EQ(dynamicHelpCaption(key, false), c.caption) << c.what;
  }
  EXPECT_EQ(dynamicHelpCaption(HelpKey{}, true), u"(Help Paused)");
  // A ";" between the caret and a ":" ends that declaration's claim.
  HelpKey key;
  // The same "color:" that counts in the first case is refused once the search has passed a
  // semicolon.
  EXPECT_FALSE(recognizeHelpKey(u"color: red", 5, helpPastSemicolon, known, key));
  // A name far beyond the search's reach is not found.
  std::u16string far(helpSearchDistance + 50, u' ');
  // The name starts helpSearchDistance + 50 units from the caret at 0.
  far += u"color: red";
  EXPECT_FALSE(findHelpKey(far, 0, known, key));
}

} // namespace
