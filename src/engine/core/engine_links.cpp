// The links of a run: the program arrays they are recorded in, the index that finds a recorded link, and
// ValEngine::addLink.
#include "engine/core/engine_links.h"

#include <exception>
#include <functional>

#include "base/exception.h"
#include "engine/core/document_checkers.h"
#include "engine/core/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

// --- the arrays ----------------------------------------------------------------------------------------------------

void LinkArrays::bind(SymbolValueStore &variables) {
  if (variables_ != &variables) {
    for (auto &memo : memos_) memo.store(0);
  }
  variables_ = &variables;
  for (int which = 0; which < count; ++which) array(static_cast<Array>(which));
}

VarStore &LinkArrays::array(Array which) {
  ValueClass *variable = variables_->findCached(std::u16string_view(names[which]), memos_[which], true);
  if (!variable->isArray()) variable->setType(VarStore::typeArray);
  return *variable;
}

void LinkArrays::clear() {
  if (!variables_) return;
  for (int which = 0; which < count; ++which) array(static_cast<Array>(which)).setUndefined();
}

void LinkArrays::reset() {
  variables_ = nullptr;
  for (auto &memo : memos_) memo.store(0);
}

// --- the argument record -------------------------------------------------------------------------------------------

LinkArgs::LinkArgs() = default;
LinkArgs::~LinkArgs() = default;

void LinkArgs::setPlace(int64_t line, int64_t column) {
  if (!location) location = std::make_unique<Location>();
  location->length = -1;
  location->line = line;
  location->column = column;
  parts |= hasLocation;
}

Location LinkArgs::getLocation(const ValEngine &engine) const {
  if ((parts & hasLocation) && location && location->line >= 0) return *location;
  if (engine.tagPosition > 0 && engine.currentToken) {
    if (const TagDis *part = engine.currentToken->tagParts.part(engine.tagPosition)) return part->getValueLocation();
  }
  return Location();
}

// --- the index -----------------------------------------------------------------------------------------------------

namespace {

uint64_t linkHash(std::u16string_view text) { return std::hash<std::u16string_view>()(text); }

std::u16string_view elementText(const VarStore &array, int64_t index) {
  const VarStore *element = array.isArray() ? array.array->at(index) : nullptr;
  return element && element->isString() ? element->stringView() : std::u16string_view();
}

} // namespace

void LinkIndex::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot());
  const uint64_t mask = slots_.size() - 1;
  for (const Slot &slot : old) {
    if (slot.index < 0) continue;
    uint64_t at = slot.hash & mask;
    while (slots_[at].index >= 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void LinkIndex::add(std::u16string_view text, int64_t index) {
  if ((used_ + 1) * 2 > slots_.size()) grow();
  const uint64_t hash = linkHash(text);
  const uint64_t mask = slots_.size() - 1;
  uint64_t at = hash & mask;
  while (slots_[at].index >= 0) at = (at + 1) & mask;
  slots_[at] = Slot{hash, index};
  ++used_;
}

int64_t LinkIndex::find(std::u16string_view text, const VarStore &links) const {
  if (slots_.empty()) return -1;
  const uint64_t hash = linkHash(text);
  const uint64_t mask = slots_.size() - 1;
  int64_t found = -1;
  for (uint64_t at = hash & mask; slots_[at].index >= 0; at = (at + 1) & mask) {
    const Slot &slot = slots_[at];
    if (slot.hash == hash && (found < 0 || slot.index < found) && elementText(links, slot.index) == text)
      found = slot.index;
  }
  return found;
}

void LinkIndex::clear() {
  slots_.clear();
  used_ = 0;
}

// --- recording -----------------------------------------------------------------------------------------------------

namespace {

std::u16string_view trimHtmlSpace(std::u16string_view text) {
  size_t start = 0, end = text.size();
  while (start < end && u16::isHtmlSpace(text[start])) ++start;
  while (end > start && u16::isHtmlSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// Whether a data: address holds a document that is validated on its own (HTML, CSS, SVG).
bool isCheckableDataDocument(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' || text[i] == u' ')) ++i;
  text.remove_prefix(i);
  if (!beginsWordNoCase(text, u"data:")) return false;
  text.remove_prefix(5);
  return beginsWordNoCase(text, u"text/html") || beginsWordNoCase(text, u"text/css") || beginsWordNoCase(text, u"image/svg+xml");
}

void setInteger(VarStore &array, int64_t index, int64_t value) { array.array->elementAt(index).setInteger(value); }

} // namespace

int64_t ValEngine::findLink(std::u16string_view text) {
  if (!linkArrays.bound()) return -1;
  return linkIndex.find(text, linkArrays.array(LinkArrays::links));
}

int32_t ValEngine::addLink(LinkArgs &link) {
  try {
    if (!link.text || link.text->isEmpty()) return 1;
    const DocumentCheckers &checkers = documentCheckers();
    if (checkers.markup->containsServerSideCode(*this, link.text->view(), 1)) return 2;
    const std::u16string_view text = trimHtmlSpace(link.text->view());
    if (text.empty()) return 1;
    if (!linkArrays.bound()) linkArrays.bind(interpreter->variables);
    checkers.markup->checkLinkText(*this, text);
    const int32_t storedFlags = link.flags & LinkArgs::storedFlags;

    if (link.flags & LinkArgs::alreadyRecorded) {
      const int64_t index = findLink(text);
      if (index >= 0) {
        setInteger(linkArrays.array(LinkArrays::statusInt), index, 3);
        if (link.statusText)
          linkArrays.array(LinkArrays::statusString).array->elementAt(index).setString(link.statusText);
        setInteger(linkArrays.array(LinkArrays::flags), index, storedFlags);
      }
    } else {
      VarStore &links = linkArrays.array(LinkArrays::links);
      const int64_t index = links.array->size;
      links.array->elementAt(index).setString(text);
      linkIndex.add(text, index);
      ++linkCount;
      linkArrays.array(LinkArrays::types).array->elementAt(index).setString(link.typeText.view());
      setInteger(linkArrays.array(LinkArrays::flags), index, storedFlags);
      if ((link.parts & LinkArgs::hasLocation) && link.location) {
        setInteger(linkArrays.array(LinkArrays::line), index, link.location->line);
        setInteger(linkArrays.array(LinkArrays::column), index, link.location->column);
      }
      if ((link.parts & LinkArgs::hasMediaType) && link.expectedMediaType && link.expectedMediaType->isString())
        linkArrays.array(LinkArrays::expectedMediaType)
            .array->elementAt(index)
            .setString(link.expectedMediaType->stringView());
      if ((link.parts & LinkArgs::keepFragment) && text.front() == u'#') {
        auto fragment = link.locatedText ? std::make_unique<StrStoreEx>(*link.locatedText)
                                         : std::make_unique<StrStoreEx>();
        if (!link.locatedText) fragment->setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
        if ((link.parts & LinkArgs::hasLocation) && link.location) {
          fragment->startLocation = *link.location;
          fragment->stateFlags |= StrStoreEx::hasStartLocation;
        }
        locatedTexts.add(fragment.release());
      }
    }

    if ((link.flags & LinkArgs::checkDataDocument) && isCheckableDataDocument(link.text->view()))
      checkers.links->queueDataDocument(*this, link);
    return 0;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041124: ", caught);
  }
}
