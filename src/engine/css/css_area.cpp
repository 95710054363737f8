// The css area as the core sees it: the StyleSheetChecker of the engine's document checkers, forwarding to the
// run's StyleChecker (made at its first need, fresh for every validation run).
#include "engine/css/css_area.h"

#include "engine/core/area_slot.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"

// Forwards the core's style-sheet calls to the StyleChecker held in the engine's slot. Calls that
// parse or check new input go through styleCheckerOf, which fills the slot at first need, while
// calls that only work on earlier results test the slot and do nothing, or answer false, when it
// is empty. prepareRun empties the slot, so it has to come before the run's first use of the
// checker.
StyleChecker &styleCheckerOf(ValEngine &engine) {
  if (!engine.styleChecker) engine.styleChecker = makeAreaSlot<StyleChecker>(engine);
  return *engine.styleChecker;
}

// Null while the slot is empty; unlike styleCheckerOf, it never makes a checker.
StyleChecker *madeStyleChecker(const ValEngine &engine) { return engine.styleChecker.get(); }

namespace {

class CssArea final : public StyleSheetChecker {
public:
  // Counters and collected rules go with the old checker, so a reference from styleCheckerOf must
  // not be kept across this call.
  void prepareRun(ValEngine &engine) override { engine.styleChecker.reset(); }

  void compactStyleSheets(ValEngine &engine) override {
    if (!engine.styleChecker) return;
    for (StyleDeclarationBlock &rule : engine.styleChecker->rules) rule.shrinkToFit();
  }

  void checkStyleSheet(ValEngine &engine) override { styleCheckerOf(engine).parser.checkStyleSheet(); }

  void checkCollectedDeclarations(ValEngine &engine) override {
    if (engine.styleChecker) engine.styleChecker->parser.checkCollectedDeclarations();
  }

  const StyleSource *parseInlineStyle(ValEngine &engine, const StrStoreEx &declarations, const StrStore &elementName,
                                      uint32_t parseFlags) override {
    return styleCheckerOf(engine).parser.parseInlineStyle(declarations, parseFlags, elementName.view());
  }

  void parseStyleElement(ValEngine &engine, const StrStoreEx &text, uint32_t inheritedFlags) override {
    styleCheckerOf(engine).parser.parseStyleElement(text, inheritedFlags);
  }

  // Called for its side effect alone: the slot is filled even if no CSS has been parsed yet.
  void attachStructure(ValEngine &engine) override { styleCheckerOf(engine); }

  bool checkCssValue(ValEngine &engine, ValueTest test, std::u16string_view property, const StrStoreEx &value,
                     uint32_t contextFlags) override {
    return styleCheckerOf(engine).checkCssValue(test, property, value, contextFlags);
  }

  int32_t checkPropertyText(ValEngine &engine, std::u16string_view property, std::u16string_view value) override {
    return styleCheckerOf(engine).checkPropertyText(property, value);
  }

  bool acceptsColor(ValEngine &engine, ColorForm form, std::u16string_view text) override {
    return styleCheckerOf(engine).acceptsColor(form, text);
  }

  bool inlineStyleHasProperty(ValEngine &engine, const StyleSource *source, std::u16string_view name) override {
    return engine.styleChecker && engine.styleChecker->parser.inlineStyleHasProperty(source, name);
  }

  void checkUnusedInlineCss(ValEngine &engine) override {
    if (engine.styleChecker) engine.styleChecker->reportUnusedInlineNames();
  }
};

} // namespace

StyleSheetChecker *styleSheetCheckerArea() {
  // One object can serve all engines because CssArea has no fields; the state lives in the
  // ValEngine passed to each call.
  static CssArea area;
  return &area;
}
