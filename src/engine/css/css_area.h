#pragma once
// The CSS checker as the library registers it when it starts.

class StyleSheetChecker;

// The css area's implementation of the core's style-sheet checker interface (engine/core/document_checkers.h).
StyleSheetChecker *styleSheetCheckerArea();
