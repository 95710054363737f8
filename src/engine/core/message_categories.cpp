// The message categories: the display names of the numbered categories, each replaceable by a program variable of the
// category's own name. The one table of them serves the program message sink (getCategoryName, with the options of
// the interpreter's settings) and the engine's own builders (engineCategoryName, with the run's settings).
#include <array>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/msg_record.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"

namespace program_messages {

namespace {

struct Category {
  const char16_t *variable; // the program variable that replaces the name; null for none
  const char16_t *name;     // the default display name; null where it is chosen when asked
};

// Categories 1 to 74 (entry 0 is category 1).
constexpr std::array<Category, 74> categories{{
    {u"SECTION508", u"Section 508 Accessibility Standards"}, // 1
    {u"WCAG10", u"WCAG 1.0"}, // 2
    {u"ACCESSTIPS", u"Accessibility Tips"}, // 3
    {u"GENACCESS", u"General Accessibility"}, // 4
    {u"GENCOMPAT", u"General Compatibility"}, // 5
    {u"XHTMLCOMPAT", u"XHTML Compatibility"}, // 6
    {u"XHTMLBASICCOMPAT", u"XHTML Basic Compatibility"}, // 7
    {u"XHTML11COMPAT", u"XHTML 1.1 Compatibility"}, // 8
    {u"MSIE", u"Microsoft Internet Explorer"}, // 9
    {u"NETSCAPE", u"Netscape"}, // 10
    {u"STYLE", u"Good Style"}, // 11
    {u"CSSCOMPAT", u"CSS1/CSS2 Compatibility"}, // 12
    {u"HTML40COMPAT", u"HTML 4.0 Compatibility"}, // 13
    {u"XHTML10COMPAT", u"XHTML 1.0 Compatibility"}, // 14
    {u"DEPRECATED", u"Deprecated"}, // 15
    {u"GENERAL", u"General"}, // 16
    {u"CSS21COMPAT", u"CSS 2.1 Compatibility"}, // 17
    {u"CSSGENCOMPAT", u"CSS General Compatibility"}, // 18
    {u"CSS30COMPAT", u"CSS3 Compatibility"}, // 19
    {u"CSS3DEPRECATED", u"CSS3 Deprecated"}, // 20
    {u"SEARCHENGINE", u"Search Engine"}, // 21
    {u"CLF20MSGCAT", u"Common Look and Feel 2.0 (Canada)"}, // 22
    {u"WCAG20", nullptr}, // 23: the WCAG 2 version the options choose
    {u"NOTHTML5COMPAT", u"Not HTML5 Compatible"}, // 24
    {u"GENCOMPATHTML5", u"General Compatibility (HTML5)"}, // 25
    {u"CSS3PLUSVALUECAT", u"CSS3 Values"}, // 26
    {u"CSS3PLUSPROPERTIESCAT", u"CSS3 Properties"}, // 27
    {u"CSS3PLUSCAT", u"CSS3"}, // 28
    {nullptr, nullptr}, // 29: resolved to 23 or 4 first
    {u"TIPS", u"Tips"}, // 30
    {u"WAIARIA", u"WAI-ARIA"}, // 31
    {u"NOATTRIBUTESCAT", u"No Attributes"}, // 32
    {u"ASSUMEDDEFAULTSCAT", u"Assumed Defaults"}, // 33
    {u"EXTRAWHITESPACECAT", u"Extra Whitespace"}, // 34
    {u"PUSELESSCAT", u"Useless or Possibly Useless"}, // 35
    {u"CSS3BEYONDCAT", u"Beyond CSS3"}, // 36
    {u"CSSMULTIPLEDEFS", u"Multiple Definitions"}, // 37
    {u"MATHMLCAT", u"MathML"}, // 38
    {u"DOCTYPEMISMATCH", u"Document Type Mismatch"}, // 39
    {u"AVOIDCONFLICT", u"Avoid Potential Conflict"}, // 40
    {u"GENCOMPATHTML51", u"General Compatibility (HTML 5.1)"}, // 41
    {u"LEGACYCAT", u"Legacy"}, // 42
    {u"MOBILECAT", u"Mobile"}, // 43
    {u"SECURITYCAT", u"Security"}, // 44
    {u"MISSINGATTSCAT", u"Possibly Missing Attributes"}, // 45
    {u"MAYNOTBEINTENDEDCAT", u"May Not Be Intended"}, // 46
    {u"XHTMLFEATUREINHTMLCAT", u"XHTML Feature in HTML"}, // 47
    {u"CSS4PROPERTIESCAT", u"CSS4 Properties"}, // 48
    {u"MOZILLACAT", u"Mozilla (Firefox)"}, // 49
    {u"NOTSTANDARDSCOMPLIANTCAT", u"Not Standards-compliant"}, // 50
    {u"CSS4PLUSVALUECAT", u"CSS4 Values"}, // 51
    {u"OBSOLETECAT", u"Obsolete"}, // 52
    {u"CSS4PLUSCAT", u"CSS4"}, // 53
    {u"GENCOMPATHTML52CAT", u"General Compatibility (HTML 5.2)"}, // 54
    {u"AMPHTMLCAT", u"AMP HTML"}, // 55
    {u"TWITTERCAT", u"X/Twitter"}, // 56
    {u"OPENGRAPHCAT", u"Open Graph"}, // 57
    {u"FACEBOOKCAT", u"Facebook"}, // 58
    {u"PARSINGCAT", u"Parsing"}, // 59
    {u"HTTPHEADERSCAT", u"HTTP Headers"}, // 60
    {u"PROGRAMTIPSCAT", u"Program Tips"}, // 61
    {u"WAIARIAGENCOMPATCAT", u"WAI-ARIA (General Compatibility)"}, // 62
    {u"WAIARIADEPRECATEDCAT", u"WAI-ARIA (Deprecated)"}, // 63
    {u"BADPROPVALUECAT", u"Bad Property Value"}, // 64
    {u"FBOGCAT", u"Facebook / Open Graph"}, // 65
    {u"HTMLMICRODATACAT", u"HTML Microdata"}, // 66
    {u"SECTION508_2017CAT", u"Section 508 Accessibility Standards (2017)"}, // 67
    {u"GENCOMPATHTML53CAT", u"General Compatibility (HTML 5.3)"}, // 68
    {u"SVGACCESSCAT", u"SVG Accessibility"}, // 69
    {u"SVGCAT", u"SVG"}, // 70
    {u"JSONCAT", u"JSON"}, // 71
    {u"SCHEMAORGCAT", u"Schema.org"}, // 72
    {u"SVGDEPRECATEDCAT", u"SVG (Deprecated)"}, // 73
    {u"MATHMLDEPRECATEDCAT", u"MathML (Deprecated)"}, // 74
}};

// Categories 75 to 77: fixed names.
constexpr const char16_t *fixedNames[] = {u"htmx", u"Tailwind CSS", u"htmx 2.x"};

constexpr int32_t wcag20Category = 23;
constexpr int32_t generalAccessibilityCategory = 4;
constexpr int32_t wcag2ChosenCategory = 29;

// The default name of category 23: the newest WCAG 2 version whose checks are on together with WCAG 2.0's.
// wcagFlag(mask) reads a bit of the WCAG switches (settings group 1035).
template <class WcagFlag> const char16_t *wcag2Name(const WcagFlag &wcagFlag) {
  if (!wcagFlag(settings::checkWcag20)) return u"WCAG 2.0";
  if (wcagFlag(settings::checkWcag22)) return u"WCAG 2.2";
  if (wcagFlag(settings::checkWcag21)) return u"WCAG 2.1";
  return u"WCAG 2.0";
}

// out becomes the display name of the category: variables are the program variables that replace the default
// names, wcagFlag reads the WCAG switches of the settings the caller names.
template <class WcagFlag>
void categoryName(SymbolValueStore &variables, const WcagFlag &wcagFlag, int32_t category, StrStore &out) {
  if (category == wcag2ChosenCategory)
    category = wcagFlag(settings::checkWcag20) ? wcag20Category : generalAccessibilityCategory;
  if (category == 0) {
    out.clear();
    return;
  }
  if (category >= 1 && category <= static_cast<int32_t>(categories.size())) {
    const Category &entry = categories[static_cast<size_t>(category - 1)];
    const char16_t *own = entry.variable ? variables.getStringValue(entry.variable) : nullptr;
    if (own && own[0])
      out.setString(own);
    else
      out.setString(entry.name ? entry.name : wcag2Name(wcagFlag));
    return;
  }
  const int32_t fixed = category - static_cast<int32_t>(categories.size()) - 1;
  if (fixed >= 0 && fixed < static_cast<int32_t>(std::size(fixedNames))) {
    out.setString(fixedNames[fixed]);
    return;
  }
  out.setString(u"Unknown Category");
}

} // namespace

void getCategoryName(InterpreterW &in, StrStore &out, int32_t category) {
  categoryName(
      in.variables, [&in](uint32_t mask) { return settingsFlag(in, settings::validatorFlags3, mask); }, category, out);
}

void setMessageCategoryFromValue(InterpreterW &in, MsgRecord &record, const VarStore &value) {
  if (value.type == VarStore::typeInteger) {
    setMessageCategoryFromNumber(in, record, static_cast<int32_t>(value.integer));
  } else if (value.type == VarStore::typeString) {
    record.setCategory(value.text ? value.text->c_str() : nullptr);
  }
}

void setMessageCategoryFromNumber(InterpreterW &in, MsgRecord &record, int32_t category) {
  StrStore name;
  getCategoryName(in, name, category);
  record.setCategory(name);
}

} // namespace program_messages

void engineCategoryName(const ValEngine &engine, int32_t number, StrStore &out) {
  program_messages::categoryName(
      engine.interpreter->variables,
      [&engine](uint32_t mask) { return engine.settingsFlag(settings::validatorFlags3, mask); }, number, out);
}
