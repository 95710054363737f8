// The values and names of tag parts: the value text and the decoded value built from the value as written, the
// comparisons and marks that the attribute checks and the document builtins use, the rewriting of framework
// attribute prefixes, and the engine's operations on the current tag's values (unquoted values, the style
// attribute).
#include "base/exception.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "base/value_syntax.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "platform/text.h"

#include <exception>
#include <memory>
#include <string_view>

namespace {

// Parse flags of the style attribute's declaration block.
constexpr uint32_t parseInlineDeclarations = 0x40000;
constexpr uint32_t parseFromProgram = 0x80000;

// The decoder flags of the value text: unknown references counted (their places are kept apart, see
// computeValueText), disallowed code points refused.
constexpr uint32_t valueTextFlags = ValEngine::decodeCountUnknown | ValEngine::decodeRefuseDisallowed;

bool sameText(const StrStore &a, const StrStore &b) {
  return a.length == b.length && (a.c_str() == b.c_str() || a.view() == b.view());
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && u16::compareNoCaseN(text.data(), prefix.data(), prefix.size()) == 0;
}

// How a framework attribute name is rewritten.
struct PrefixRewrite {
  size_t cut = 0;         // units removed from the start
  bool colonToHyphen = false;
};

// The rewrite of a name. The engine's framework setting (off without an engine) is read only for a name whose
// rewrite depends on it.
PrefixRewrite frameworkRewrite(std::u16string_view name, const ValEngine *engine) {
  const auto frameworks = [engine] {
    return engine && engine->settingsFlag(settings::validatorFlags3, settings::angularJsSupport);
  };
  PrefixRewrite out;
  // A quick test of the first character: every prefix below begins with 'x', 'd' or 'n'.
  const char16_t first = name.empty() ? u'\0' : u16::toLower(name[0]);
  if (first != u'x' && first != u'd' && first != u'n') return out;
  if (startsWithNoCase(name, u"x-ng-")) {
    if (frameworks()) out.cut = 2;
  } else if (startsWithNoCase(name, u"data-") && name.size() > 5) {
    // A quick test of the sixth character before the prefixes ('w' too, so that data-ws- is reached).
    const char16_t sixth = u16::toLower(name[5]);
    if (sixth != u'h' && sixth != u'n' && sixth != u's' && sixth != u'w') return out;
    if (startsWithNoCase(name, u"data-hx-") || startsWithNoCase(name, u"data-ws-") ||
        startsWithNoCase(name, u"data-sse-") || (startsWithNoCase(name, u"data-ng-") && frameworks()))
      out.cut = 5;
  } else if (name.starts_with(u"ng:")) {
    out.colonToHyphen = frameworks();
  }
  return out;
}

} // namespace

// --- TagDis: value forms ------------------------------------------------------------------------------------------

namespace {

void addReferenceSpan(void *context, uint64_t start, uint64_t length) {
  static_cast<std::vector<TagDis::ReferenceSpan> *>(context)->push_back({start, length});
}

} // namespace

void TagDis::computeValueText() {
  unknownReferences.clear(); // the places describe this value only
  valueWithoutReferences = findUnitFast(value.view(), u'&') == std::u16string_view::npos ? 1 : 0;
  decodedValue.clear(true);
  if ((flags & valueAsWritten) || !engine) {
    unknownReferenceCount = 0;
    valueTextInPlace_ = true;
    return;
  }
  if (valueWithoutReferences) {
    // Without an ampersand there is no reference candidate: the value is its own decoded form, nothing unknown.
    unknownReferenceCount = 0;
    flags |= valueAsWritten;
    valueTextInPlace_ = true;
    return;
  }
  uint32_t decodeFlags = valueTextFlags;
  if (engine->xmlDocument || engine->xmlDeclarationCount() > 0) decodeFlags |= ValEngine::decodeLowercaseHexOnly;
  if (engine->xhtmlAsXmlSettingsChanged) decodeFlags |= ValEngine::decodeXmlNamesOnly;
  uint8_t noCandidate = 0;
  unknownReferenceCount =
      engine->decodeCharacterReferencesToText(value, valueCopy_, nullptr, &noCandidate, decodeFlags);
  // A value holds unknown references rarely: their places (16 bytes each, where a record would take ten times as
  // much) are found by a second walk of the same decoder, so that the decoding itself keeps nothing.
  if (unknownReferenceCount > 0) {
    unknownReferences.reserve(static_cast<size_t>(unknownReferenceCount));
    engine->visitUnknownReferences(value, decodeFlags, addReferenceSpan, &unknownReferences);
  }
  valueTextInPlace_ = false;
  if (noCandidate & 1) {
    flags |= valueAsWritten;
    valueTextInPlace_ = true;
  }
}

namespace {

// Rebuilds the decoded value of a part from its value as located.
void rebuildDecodedValue(TagDis &part) {
  if (part.engine) part.engine->decodeCharacterReferences(part.value, part.decodedValue, nullptr, 0x1);
  else part.decodedValue = part.value;
}

} // namespace

const StrStoreEx *TagDis::getDecodedValue() {
  if (flags & valueAsWritten) return &value;
  if (sameText(value, valueText())) return &value;
  if (!sameText(decodedValue, valueText())) rebuildDecodedValue(*this);
  return &decodedValue;
}

const StrStoreEx *TagDis::getDecodedText() {
  // Without an ampersand decoding copies the value; the value itself serves while the value text is still its text.
  if (valueWithoutReferences && sameText(value, valueText())) return &value;
  if (!sameText(decodedValue, valueText())) rebuildDecodedValue(*this);
  return &decodedValue;
}

// --- TagDis: marks ------------------------------------------------------------------------------------------------

int64_t TagDis::noteValueMessage(int32_t number, int32_t mark) {
  valueChecked = 0;
  flags |= valueNotedB;
  if (mark == 1) flags |= valueNotedA;
  const int64_t at = reportedMessages.indexOf(number);
  if (at < reportedMessages.count) return at;
  reportedMessages.append(number);
  return reportedMessages.count;
}

void TagDis::setValidated(uint32_t marks) {
  if (marks & markValidated) validated = 1;
  if (marks & markValueChecked) valueChecked = 1;
  if (marks & markFlagA) flags |= validatedMarkA;
  if (marks & markFlagB) flags |= validatedMarkB;
}

// --- TagDis: names ------------------------------------------------------------------------------------------------

void TagDis::rewriteFrameworkPrefixOfName() {
  const PrefixRewrite rewrite = frameworkRewrite(name.view(), engine);
  if (rewrite.cut == 0 && !rewrite.colonToHyphen) return;
  if (nameAsWritten) *nameAsWritten = name;
  else nameAsWritten = std::make_unique<StrStoreEx>(name);
  if (rewrite.colonToHyphen) {
    name.string[2] = u'-';
  } else if (name.hasLocationData()) {
    name.chopCharacters(static_cast<int64_t>(rewrite.cut), StrStoreEx::chopFromStart);
  } else {
    name.removeLeft(static_cast<int64_t>(rewrite.cut), 4);
  }
  flags |= nameRewritten;
  if (owner) owner->namesChanged();
}

void TagDis::setName(std::u16string_view text) {
  name.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  name.dropLocations();
  if (partNumber > 0) rewriteFrameworkPrefix();
  if (owner) owner->namesChanged();
}

// --- the engine's operations on the current tag ------------------------------------------------------------------

void setTagDisStyleSsg(TokenRecord &token, ValEngine &engine, uint32_t flags) {
  TagDisArray &tag = token.tagParts;
  if (tag.flags & TagDisArray::styleParsed) return;
  tag.flags |= TagDisArray::styleParsed;
  const bool fromProgram = (flags & styleFromProgram) != 0;
  if (fromProgram && !engine.settingsFlag(settings::styleCheckerFlags, settings::styleOnRequest)) return;
  TagDis *style = tag.findAttribute(u"style", 5);
  if (!style || !engine.settingsFlag(settings::styleCheckerFlags, settings::cssChecking)) return;
  try {
    const StrStoreEx *declarations = style->getDecodedValue();
    const StrStore noName;
    const StrStore &elementName = tag.part0 ? static_cast<const StrStore &>(tag.part0->name) : noName;
    tag.inlineStyleSource = documentCheckers().styleSheets->parseInlineStyle(
        engine, *declarations, elementName, parseInlineDeclarations | (fromProgram ? parseFromProgram : 0));
  } catch (const std::exception &caught) {
    rethrowWrapped(coreids::setTagDisStyleSsg, caught);
  }
}
