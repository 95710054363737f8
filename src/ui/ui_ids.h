#pragma once
// The error ids of the interface helpers, one table for the room: no id is written inline at the place that reports
// it.

namespace uiids {

// A failure while a form is placed before it is first shown (the caught message follows).
inline constexpr const char16_t *errorPlaceForm = u"2018031901: ";
// A failure while a saved placement is applied to a form (the caught message follows).
inline constexpr const char16_t *errorRestorePlacement = u"2018031902: ";
// A failure while a tree's nodes are looked up by text (the caught message follows).
inline constexpr const char16_t *errorTreeNodeLookup = u"2018032000: ";
// A failure while pending events are processed (the caught message follows).
inline constexpr const char16_t *errorPumpMessages = u"2012113001: ";

// Text controls of a kind that an operation does not serve (the whole message).
inline constexpr const char16_t *errorAppendEditLine = u"2017010900";
inline constexpr const char16_t *errorBeginEditUpdate = u"2017010901";
inline constexpr const char16_t *errorCanRedoEdit = u"2017010902";
inline constexpr const char16_t *errorCanUndoEdit = u"2017010903";
inline constexpr const char16_t *errorEndEditUpdate = u"2017010904";
inline constexpr const char16_t *errorGetCursorPosition = u"2017010500";
inline constexpr const char16_t *errorGetEditLineText = u"2017010905";
inline constexpr const char16_t *errorGetSelectedText = u"2017010906";
inline constexpr const char16_t *errorGetEditDocument = u"2017010907";
inline constexpr const char16_t *errorIsEditTextBlank = u"2017010908";
inline constexpr const char16_t *errorIsEditReadOnly = u"2017010909";
inline constexpr const char16_t *errorEditHasSelection = u"2017010910";
inline constexpr const char16_t *errorRedoEdit = u"2017010911";
inline constexpr const char16_t *errorUndoEdit = u"2017010913";
inline constexpr const char16_t *errorClearEditText = u"2017010914";
inline constexpr const char16_t *errorGotoLineColumn = u"2017012401";

} // namespace uiids
