// The productions the property checkers call by the names of their grammars where the production itself has
// another name or form: each forwards (a member production is given the value tokenized and leaves the text
// position at the cursor, as a callback must).
#include "engine/css/css_notes.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"

namespace {

template <bool (StyleObject::*production)()> bool asCallback(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (!(object.*production)()) return false;
  object.syncTextPosition();
  return true;
}

} // namespace

bool StyleObject::matchSize(StyleObject &object) { return matchSizingValue(object); }
bool StyleObject::matchBasicShape(StyleObject &object) { return matchBasicShapeFunction(object); }
void StyleObject::checkItalicNote(const StyleToken &token) { addItalicAccessibilityNote(token); }
void StyleObject::noteCondensedFont(const StyleToken &token) { noteTooCondensedFont(token); }
void StyleObject::noteViewportUnitFontSize() { noteViewportFontSize(); }

bool StyleObject::matchGridLine(StyleObject &object, uint64_t *startIndex, uint64_t *endIndex) {
  if (!object.tokenized()) object.tokenize();
  if (!object.matchGridLine(startIndex, endIndex)) return false;
  object.syncTextPosition();
  return true;
}
bool StyleObject::matchSubgridLineNameElement(StyleObject &object) {
  return asCallback<&StyleObject::matchSubgridLineNameElement>(object);
}
bool StyleObject::matchTrackList(StyleObject &object) { return asCallback<&StyleObject::matchTrackList>(object); }
bool StyleObject::matchAutoTrackList(StyleObject &object) {
  return asCallback<&StyleObject::matchAutoTrackList>(object);
}
bool StyleObject::matchExplicitTrackList(StyleObject &object) {
  return asCallback<&StyleObject::matchExplicitTrackList>(object);
}
bool StyleObject::matchTemplateAreasRow(StyleObject &object) {
  return asCallback<&StyleObject::matchTemplateAreaRow>(object);
}

bool StyleObject::matchBgLayer(StyleObject &object) { return matchBackgroundLayer(object); }
// <bg-image>: none | <image>.
bool StyleObject::matchBgImage(StyleObject &object) { return object.matchKeyword(u"none") || matchImageToken(object); }
bool StyleObject::matchBgBox(StyleObject &object) { return matchVisualBox(object); }
// The whole background-clip value: a comma list of boxes, or the one keyword of a prefixed form.
bool StyleObject::matchBackgroundClip(StyleObject &object) { return matchBackgroundClipValue(object); }
bool StyleObject::matchBgPositionAxis(StyleObject &object) { return matchBackgroundPositionAxis(object); }

void css_notes::noteAbsoluteUnitsForBlock(CssRunContext &run, StyleObject &object) {
  addAbsoluteUnitsNote(run, object);
}
