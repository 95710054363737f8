// Start tags until their checks are built: it keeps what the dispatch and the later tokens rely on, the element
// structure and the body state.
#include <string_view>

#include "base/str_store_ex.h"
#include "engine/config/cfg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/tag_checks.h"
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

// Until the end-tag settings of start tags are checked in full, the first record's "ignore to end tag" setting
// (integer 1) still starts the scanner's raw-text mode after a start tag that is not self-closing, so that the
// content of script and style elements is not read as markup; a textarea is ignored to its end tag in an HTML5
// document that is not XML.
void startIgnoreToEndTag(ValEngine &engine, std::u16string_view name, std::u16string_view trimmed) {
  if (!engine.configuration || name.empty() || (!trimmed.empty() && trimmed.back() == u'/')) return;
  StrStoreEx &located = engine.currentToken->tagParts.workText; // the name, as addTag left it
  located.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
  TagStore *tag = engine.configuration->findTagByName(located);
  bool ignore = tag && tag->getInt(1) > 0;
  if (!ignore && name.size() == 8 && u16::compareNoCaseN(name.data(), u"textarea", 8) == 0)
    ignore = (engine.docTypeFlags & (0x400 | 0x940000)) != 0 && !engine.xmlDocument;
  if (ignore) engine.scanner.startRawText(located, engine.scanner.tagStartLocation.line);
}

} // namespace

void validateStartTag(ValEngine &engine, std::u16string_view trimmed) {
  const std::u16string_view name = elementNameOf(trimmed);
  addTag(engine, name, StructureItem::startTag, false);
  if (isBody(name)) engine.bodyOpen = 1;
  startIgnoreToEndTag(engine, name, trimmed);
}

} // namespace markup
