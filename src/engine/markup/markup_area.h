#pragma once
// The markup area's entry for the library start: the markup checker that the validation run reaches through the
// core's document-checker table.
class MarkupChecker;

// The area's markup checker (one for the process; it keeps no state of its own: a run's state is in its engine).
MarkupChecker *markupCheckerArea();
