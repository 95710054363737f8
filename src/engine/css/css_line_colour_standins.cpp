// The colour, line-style and line-width productions in their least form: one colour by the colour test, one of the
// line styles, and thin, medium, thick or a non-negative length.
#include "engine/css/css_flow_values.h"
#include "engine/css/style_checker.h"

bool StyleObject::matchColor(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (!token || !checker || token->isQuoted()) return false;
  uint32_t flags = 0;
  if (!checker->isStyleColor(&object, *token, &flags, flow_values::quiet(object) ? 0 : 1)) return false;
  ++object.cursor;
  return flow_values::accept(object);
}

bool StyleObject::matchLineStyle(StyleObject &object) {
  static constexpr const char16_t *styles[] = {u"none",  u"hidden", u"dotted", u"dashed", u"solid", u"double",
                                               u"groove", u"ridge", u"inset",  u"outset", u""};
  return flow_values::takeWordIn(object, styles);
}

bool StyleObject::matchLineWidth(StyleObject &object) {
  static constexpr const char16_t *widths[] = {u"thin", u"medium", u"thick", u""};
  return object.matchValue(widths, typeKeywords | typeLength, 0x1000000, nullptr);
}
