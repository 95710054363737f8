// The dispatch's routines whose checkers have not come yet: one that replaces the value check runs the property's
// checker as a check step would; one that follows or precedes it says nothing. Each moves to its family's file with
// its checker.
#include "engine/css/style_checker.h"

void StyleChecker::checkAllProperty(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkBackgroundRepeatXY(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkSizeProperty(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkHeightProperty(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::checkDisplay(DeclarationArgs &args) {
  runPlainValueCheck(args);
  if (args.styleObject) addHidingNotes(*args.styleObject);
}

void StyleChecker::checkFloat(DeclarationArgs &args) { runPlainValueCheck(args); }

void StyleChecker::addBackgroundImageNotes(DeclarationArgs &args) { (void)args; }

void StyleChecker::noteBackgroundColorNone(DeclarationArgs &args) { (void)args; }

// The flexbox and animation notes come with their checkers.
void StyleChecker::addFlexboxNotes(StyleObject &object) { (void)object; }

void StyleChecker::addAnimationAccessibilityNote(StyleObject &object) { (void)object; }
