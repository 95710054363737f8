// The string checks of URLs and the names around them: fragments, default document names, backslashes and doubled
// slashes, schemes, data: URLs (judged by the link checker), the URL parser's verdict, media types, image formats,
// custom element names and URI characters.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/error_info.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "base/url_record.h"
#include "engine/values/media_types.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/nested_documents.h"
#include "engine/rules/interpreter.h"
#include "engine/values/element_predicates.h"
#include "engine/values/email_address.h"
#include "engine/values/value_numbers.h"
#include "engine/values/value_sets.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

bool isHtmlSpace(char16_t c) { return u16::isHtmlSpace(c); }

// 22: the image root placeholder in a path, when the settings accept it.
uint64_t imageRootPlaceholder(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  return in.engine && in.engine->settingsFlag(settings::validatorFlags2, settings::imageRootPlaceholder) &&
                 values::hasImageRootPlaceholder(viewOf(text))
             ? 1
             : 0;
}

uint64_t beginsWithScheme(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 53
  return text && values::hasUriScheme(text->c_str()) ? 1 : 0;
}

// --- data: URLs ----------------------------------------------------------------------------------------------------

// What the link checker makes of text as a data: URL (the report stays open while no link checker is built).
LinkPasses::DataUrlReport examineDataUrl(const InterpreterW &in, View text, uint32_t options) {
  LinkPasses::DataUrlReport report;
  documentCheckers().links->examineDataUrl(in.engine, text, options, report);
  return report;
}

// 75: a data: URL as the link checker judges it; flags 4 compare its media type with the link's use, 8 validate an
// SVG image it carries as a nested document, 2 leave the media type in "checkstringex75mediatype".
uint64_t dataUrl(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  uint32_t options = 0;
  if (flags & 1) options |= LinkPasses::dataUrlStrict;
  if (in.engine && (in.engine->documentMode & 0x1)) options |= LinkPasses::dataUrlForeignDocument;
  if (flags & 4) options |= LinkPasses::compareMediaType;
  const LinkPasses::DataUrlReport report = examineDataUrl(in, text->view(), options);
  using Verdict = LinkPasses::DataUrlReport::Verdict;
  if (report.verdict == Verdict::bad || ((flags & 4) && report.verdict == Verdict::wrongMediaType)) {
    setTextVariable(in, u"checkstringex75details", report.detail.view());
    return 0;
  }
  const bool hasMediaType = !report.mediaType.isEmpty();
  if ((flags & 8) && hasMediaType && values::equalsNoCase(report.mediaType.view(), u"image/svg+xml")) {
    const int64_t index = in.variables.getInteger(u"index");
    if (const StrStoreEx *value = index >= 1 ? nested_text::attributeValue(in, index) : nullptr)
      nested_documents::addSvgDocumentOfDataUrl(in, *value, StrStore(u"data: SVG document"));
  }
  if ((flags & 2) && hasMediaType) setTextVariable(in, u"checkstringex75mediatype", report.mediaType.view());
  return 1;
}

// --- media types and images ----------------------------------------------------------------------------------------

constexpr int32_t imageMediaTypes = 25014, audioMediaTypes = 25015, videoMediaTypes = 25016, javaScriptTypes = 25009;

// An image format number as the checks answer it: the formats below 101, else 0.
uint64_t imageFormatAnswer(int32_t format) { return format > 0 && format < 101 ? static_cast<uint64_t>(format) : 0; }

template <int32_t query> uint64_t mediaTypeOfKind(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  return text && classifyMediaTypeText(query, text->c_str()) == 1 ? 1 : 0; // 80, 82
}

// 81: an image media type; flags 1 its image format number.
uint64_t imageMediaType(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  if (flags & 1) return imageFormatAnswer(values::classifyImageMediaType(text->c_str()));
  return classifyMediaTypeText(imageMediaTypes, text->c_str()) == 1 ? 1 : 0;
}

// 83: a JavaScript media type; flags 1 also an empty text or one of white space only.
uint64_t javaScriptMediaType(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  if ((flags & 1) && trimmedView(text->view(), isHtmlSpace).empty()) return 1;
  return classifyMediaTypeText(javaScriptTypes, text->c_str()) == 1 ? 1 : 0;
}

uint64_t imageExtension(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 84
  return text ? imageFormatAnswer(values::classifyImageExtension(*text)) : 0;
}

// 85: the image format of a URL: of a data: URL by its media type, of any other by the extension of its path.
uint64_t imageTypeOfUrl(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  const View t = text->view();
  if (values::startsWithNoCase(t, u"data:")) {
    const LinkPasses::DataUrlReport report = examineDataUrl(in, t, 0);
    return imageMediaType(in, 1, &report.mediaType, nullptr);
  }
  constexpr uint32_t stopAtSlashes = 2, readAsUrl = 4;
  StrStore extension;
  extension.getFileExtension(*text, readAsUrl | stopAtSlashes);
  return imageFormatAnswer(values::classifyImageExtension(extension));
}

// --- names and characters ------------------------------------------------------------------------------------------

// 101: a custom element name; "checkstringex101details" says why not.
uint64_t customElementName(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  const char16_t *name = text ? text->c_str() : nullptr;
  if (values::checkCustomElementName(name, nullptr)) return 1;
  ErrorInfo errors;
  values::checkCustomElementName(name, &errors);
  const StrStore *details = errors.hasError() ? errors.text.get() : nullptr;
  setTextVariable(in, u"checkstringex101details", details ? details->view() : View());
  return 0;
}

constexpr StringCheckRow rows[] = {
    {22, imageRootPlaceholder},
    {53, beginsWithScheme},
    {75, dataUrl},
    {80, mediaTypeOfKind<audioMediaTypes>},
    {81, imageMediaType},
    {82, mediaTypeOfKind<videoMediaTypes>},
    {83, javaScriptMediaType},
    {84, imageExtension},
    {85, imageTypeOfUrl},
    {101, customElementName},
};

} // namespace

std::span<const StringCheckRow> urlMediaChecks() { return rows; }

} // namespace checks
