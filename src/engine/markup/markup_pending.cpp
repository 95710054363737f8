// End tags and implied start tags until their checks are built: each keeps what the dispatch and the
// later tokens rely on, the element structure and the body state.
#include <string_view>

#include "base/str_store_ex.h"
#include "engine/core/structure_store.h"
#include "engine/core/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/tag_checks.h"
#include "engine/markup/token_dispatch.h"
#include "platform/text.h"

namespace markup {

namespace {

// The element name at the start of a tag text: letters, digits and the name characters '-', '_', ':', '.'.
std::u16string_view elementNameOf(std::u16string_view text) {
  size_t end = 0;
  while (end < text.size() && !u16::isHtmlSpace(text[end]) && text[end] != u'/' && text[end] != u'>') ++end;
  return text.substr(0, end);
}

void addTag(ValEngine &engine, std::u16string_view name, int32_t kind, bool implied) {
  StructureStore *structure = engine.structure();
  if (!structure || name.empty()) return;
  // The tag's second located text serves as the name's buffer: its block is kept from tag to tag.
  StrStoreEx &located = engine.currentToken->tagParts.workText;
  located.clear();
  located.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
  StructureItem item;
  item.kind = kind;
  item.name = &located;
  if (implied) item.itemFlags |= StructureItem::implied;
  structure->add(item);
}

bool isBody(std::u16string_view name) {
  return name.size() == 4 && u16::compareNoCaseN(name.data(), u"body", 4) == 0;
}

} // namespace

void validateEndTag(ValEngine &engine, std::u16string_view trimmed, bool) {
  const std::u16string_view name = elementNameOf(trimmedText(trimmed.substr(1)));
  addTag(engine, name, StructureItem::endTag, false);
  if (isBody(name)) engine.bodyOpen = 0;
}

void implyStartTag(ValEngine &engine, const char16_t *name, const StrStoreEx *, uint32_t) {
  const std::u16string_view view(name);
  addTag(engine, view, StructureItem::impliedStartTag, true);
  if (isBody(view)) engine.bodyOpen = 1;
}

} // namespace markup
