// The dispatch's routines whose checkers have not come yet: one that replaces the value check runs the property's
// checker as a check step would; one that follows or precedes it says nothing. Each moves to its family's file with
// its checker.
#include "engine/css/style_checker.h"

void StyleChecker::checkFontFeatureSettings(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkFontVariationSettings(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkMaxHeight(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkMaxWidth(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkPointerEvents(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::addFontWeightNotes(DeclarationArgs &args) { (void)args; }

void StyleChecker::noteMozOutlineRadius(DeclarationArgs &args) { (void)args; }

void StyleChecker::addIeScrollbarNote(DeclarationArgs &args) { (void)args; }

void StyleChecker::addScrollbarColorNote(DeclarationArgs &args) { (void)args; }

void StyleChecker::addShapeSupportNote(DeclarationArgs &args) { (void)args; }

void StyleChecker::addHiddenContentNotes(DeclarationArgs &args) { (void)args; }
