// References to elements of the document by ID (fragment links, ID-list attributes, hx-target) and by map name
// (usemap), resolved once the whole document has been read. The IDs of the document are indexed once per check
// (exactly and ignoring case), so that each reference costs one lookup whatever the size of the document.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

namespace markup {

namespace {

// Bits of the reference checks.
constexpr uint32_t referenceFragment = 1;

// The id values of the document ("idattusedarray") and the names of its a elements ("anchornameusedarray"), which
// a fragment may name as well, indexed exactly and ignoring case (the first spelling kept).
class IdIndex {
public:
  explicit IdIndex(ValEngine &engine) {
    const VarStore *ids = engine.interpreter->variables.find(std::u16string_view(u"idattusedarray"));
    const VarStore *names = engine.interpreter->variables.find(std::u16string_view(u"anchornameusedarray"));
    const auto size = [](const VarStore *list) { return list && list->isArray() && list->array ? list->array->size : 0; };
    texts_.reserve(static_cast<size_t>(size(ids) + size(names)));
    StrStoreEx written;
    StrStore decoded;
    const auto read = [&](const VarStore *list) {
      for (int64_t i = 0; i < size(list); ++i) {
        const VarStore *element = list->array->at(i);
        if (!element || !element->isString()) continue;
        // The values are kept as written: an ID is the value decoded (id="a&#64;b" is the ID "a@b").
        const std::u16string_view value = element->stringView();
        if (value.find(u'&') == std::u16string_view::npos) {
          texts_.emplace_back(value);
          continue;
        }
        written.setStringAndStringLength(value.data(), static_cast<int64_t>(value.size()));
        engine.decodeCharacterReferencesToText(written, decoded, nullptr, nullptr, 0);
        texts_.emplace_back(decoded.view());
      }
    };
    read(ids);
    idCount_ = texts_.size();
    read(names);
    for (size_t i = 0; i < texts_.size(); ++i) {
      const std::u16string &text = texts_[i];
      if (i >= idCount_) {
        anchorNames_.insert(text);
        continue;
      }
      exact_.insert(text);
      noCase_.emplace(text, text);
    }
  }
  bool contains(std::u16string_view id) const { return exact_.contains(id); }
  // Whether an a element of the document has the name (for a fragment).
  bool namesAnchor(std::u16string_view name) const { return anchorNames_.contains(name); }
  // The id as written in the document when one matches ignoring case; empty when none.
  std::u16string_view findNoCase(std::u16string_view id) const {
    const auto found = noCase_.find(id);
    return found == noCase_.end() ? std::u16string_view() : found->second;
  }

private:
  std::vector<std::u16string> texts_; // reserved up front: the views below stay valid
  size_t idCount_ = 0; // texts_ holds the ids first, then the anchor names
  std::unordered_set<std::u16string_view> exact_;
  std::unordered_set<std::u16string_view> anchorNames_;
  std::unordered_map<std::u16string_view, std::u16string_view, NoCaseWordHash, NoCaseWordEqual> noCase_;
};

std::u16string_view trimEndSpace(std::u16string_view text) {
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The value of a reference: as written when it holds no "&", else decoded (made once and kept).
std::u16string_view referenceValue(ValEngine &engine, IdReference &reference) {
  if (reference.plain < 0) {
    if (reference.value.view().find(u'&') == std::u16string_view::npos) {
      reference.plain = 1;
    } else {
      reference.plain = 0;
      engine.decodeCharacterReferencesToText(reference.value, reference.decoded, nullptr, nullptr, 0);
    }
  }
  return reference.plain ? reference.value.view() : reference.decoded.view();
}

// The place of a reference's value: its first character when it carries source locations, else the stored place.
Location referenceLocation(const IdReference &reference) {
  Location where = reference.location;
  if (reference.value.hasLocationData()) reference.value.getStartLocation(where);
  return where;
}

void appendView(StrStore &text, std::u16string_view view) {
  text.append(view.data(), static_cast<int64_t>(view.size()));
}

// Whether the document type makes the name attribute of a obsolete.
bool anchorNameObsolete(const ValEngine &engine) {
  return (engine.docTypeFlags & (0x940000 | 0x400)) != 0 && (engine.documentMode & 3) == 0;
}

int hexValue(char unit) {
  if (unit >= '0' && unit <= '9') return unit - '0';
  if (unit >= 'a' && unit <= 'f') return unit - 'a' + 10;
  if (unit >= 'A' && unit <= 'F') return unit - 'A' + 10;
  return -1;
}

// A fragment with its percent escapes decoded as UTF-8 (malformed sequences become U+FFFD), as a browser decodes
// the fragment of an address before it looks for the element a second time; empty when it holds no escape.
std::u16string percentDecoded(std::u16string_view fragment) {
  if (fragment.find(u'%') == std::u16string_view::npos) return {};
  const std::string bytes = u16::toUtf8(fragment);
  std::string out;
  bool escaped = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int high = i + 2 < bytes.size() && bytes[i] == '%' ? hexValue(bytes[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(bytes[i + 2]) : -1;
    if (low < 0) {
      out.push_back(bytes[i]);
      continue;
    }
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
    escaped = true;
  }
  return escaped ? u16::fromUtf8(out) : std::u16string();
}

void reportBadIdReference(ValEngine &engine, const IdIndex &ids, IdReference *record, const StrStoreEx *link,
                          std::u16string_view id, uint32_t flags) {
  if (ids.contains(id)) return;
  // A fragment names an element by its ID or an a element by its name, as written and then percent-decoded.
  if ((flags & referenceFragment) != 0) {
    if (ids.namesAnchor(id)) return;
    const std::u16string decoded = percentDecoded(id);
    if (!decoded.empty() && (ids.contains(decoded) || ids.namesAnchor(decoded))) return;
  }
  const bool fragment = (flags & referenceFragment) != 0;
  const bool aria = record && beginsNoCase(record->attributeName.view(), u"aria-");
  if (record && fragment && !aria && id == u"top") return;
  StrStore text;
  int32_t msgid = markupids::idBadIdReference;
  uint32_t type = program_messages::storeError;
  int32_t requestFlags = program_messages::deliver;
  int32_t category = 0;
  if (!record || fragment) {
    text.appendText(u"Bad reference. Does this document contain an element with an ID of \"");
    appendView(text, id);
    text.appendText(u"\"?");
    if (!record) {
      msgid = markupids::idBadFragmentLink;
    } else if (id == u"!") {
      text.appendWord(u"This looks like a \"hack\" to make the browser take some action without scrolling to the top "
                      u"of the page. A button may be more appropriate here.");
      engine.appendVisitForMoreInfo(text, markupids::fragmentHackAddress, 0);
      type = program_messages::storeWarning;
      msgid = markupids::idFragmentHack;
    } else {
      StrStore advice(u"This link should be removed or it should link to a location in the document that is specified "
                      u"by ");
      if (!anchorNameObsolete(engine)) {
        advice.appendText(u"<a name=\"");
        appendView(advice, id);
        advice.appendText(u"\"> ... </a> or ");
      }
      advice.appendText(u"the attribute id=\"");
      appendView(advice, id);
      advice.appendText(u"\".");
      appendExtendedInfo(engine, text, advice.view());
    }
  } else {
    text.appendText(u"Bad reference. The value of the \"");
    appendView(text, record->attributeName.view());
    text.appendText(u"\" attribute appears to reference a nonexistent element with an ID of \"");
    appendView(text, id);
    text.appendText(u"\".");
    if (aria) {
      category = markupids::categoryAria;
      if (engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking))
        requestFlags |= program_messages::fromAccessibility;
    }
  }
  const std::u16string_view other = ids.findNoCase(id);
  if (!other.empty()) {
    StrStore note(u"Note: A case-insensitive match with \"");
    appendView(note, other);
    note.appendText(u"\" was found, but IDs should match case-sensitively.");
    text.appendWord(note);
  }
  Location where;
  if (record) {
    where = referenceLocation(*record);
  } else if (link) {
    where = link->startLocation;
    if (!(link->stateFlags & StrStoreEx::hasStartLocation)) link->getStartLocation(where);
  }
  program_messages::addMessage(*engine.interpreter, requestFlags, msgid, type, category, text, &where);

  StrStore url;
  url.setStringAndStringLength(id.data(), static_cast<int64_t>(id.size()));
  LinkArgs status;
  status.text = &url;
  status.flags = LinkArgs::alreadyRecorded | LinkArgs::statusFragment;
  status.statusText = u"not found in document";
  engine.addLink(status);
}

// The text after the first "#" of value, without trailing white space; empty without "#".
std::u16string_view fragmentOf(std::u16string_view value) {
  const size_t hash = value.find(u'#');
  return hash == std::u16string_view::npos ? std::u16string_view() : trimEndSpace(value.substr(hash + 1));
}

void keepReference(PointerArrayManagerT<IdReference> &list, std::u16string_view attributeName, const StrStoreEx &value,
                   const Location &where) {
  auto record = std::make_unique<IdReference>();
  record->attributeName.setStringAndStringLength(attributeName.data(), static_cast<int64_t>(attributeName.size()));
  record->value = value;
  record->location = where;
  list.add(record.release());
}

bool runEnded(const ValEngine &engine) { return engine.limitReachedOrAborted(); }

} // namespace

void addIdReferenceOnce(MarkupRun &run, std::u16string_view attributeName, const StrStoreEx &value,
                        const Location &where) {
  // References are kept in document order: only those kept at or after this place can be the same one.
  for (uint64_t i = run.references.idReferences.inarray; i-- > 0;) {
    const IdReference *kept = run.references.idReferences[i];
    if (!kept) continue;
    const Location &at = kept->location;
    if (at.line < where.line || (at.line == where.line && at.column < where.column)) break;
    if (at == where && kept->attributeName.view() == attributeName) return;
  }
  keepReference(run.references.idReferences, attributeName, value, where);
}

void addMapReference(MarkupRun &run, std::u16string_view attributeName, const StrStoreEx &value,
                     const Location &where) {
  // Asked again for the attribute just kept (a program that runs for it twice): kept once.
  const uint64_t count = run.references.mapReferences.inarray;
  const IdReference *last = count ? run.references.mapReferences[count - 1] : nullptr;
  if (last && last->location == where && last->attributeName.view() == attributeName) return;
  keepReference(run.references.mapReferences, attributeName, value, where);
}

void checkIdReferences(MarkupReferences &references, ValEngine &engine) {
  if (!engine.interpreter || engine.documentKind == ValEngine::kindStyleSheet || runEnded(engine)) return;
  if (references.idReferences.inarray == 0 && engine.locatedTexts.inarray == 0) return;
  const IdIndex ids(engine);
  for (uint64_t i = 0; i < references.idReferences.inarray; ++i) {
    IdReference *record = references.idReferences[i];
    if (!record) continue;
    const std::u16string_view value = referenceValue(engine, *record);
    const std::u16string_view name = record->attributeName.view();
    if (name == u"href" || (name.size() >= 9 && name.ends_with(u"hx-target"))) {
      const std::u16string_view id = fragmentOf(value);
      if (!id.empty()) reportBadIdReference(engine, ids, record, nullptr, id, name == u"href" ? referenceFragment : 0);
      continue;
    }
    size_t at = 0;
    while (at < value.size()) {
      while (at < value.size() && u16::isHtmlSpace(value[at])) ++at;
      size_t end = at;
      while (end < value.size() && !u16::isHtmlSpace(value[end])) ++end;
      if (end > at) reportBadIdReference(engine, ids, record, nullptr, value.substr(at, end - at), 0);
      at = end;
    }
  }
  for (uint64_t i = 0; i < engine.locatedTexts.inarray; ++i) {
    const StrStoreEx *link = engine.locatedTexts[i];
    if (!link) continue;
    const std::u16string_view view = link->view();
    const size_t hash = view.find(u'#');
    if (hash == std::u16string_view::npos || hash + 1 >= view.size()) continue;
    reportBadIdReference(engine, ids, nullptr, link, view.substr(hash + 1), referenceFragment);
  }
}

void checkMapReferences(MarkupRun &run, ValEngine &engine) {
  if (!engine.interpreter || run.references.mapReferences.inarray == 0 || runEnded(engine)) return;
  const VarStore *names = engine.interpreter->variables.find(std::u16string_view(u"mapnameset"));
  if (names && names->type != VarStore::typeSetNoCase) return;
  StrStore lookup;
  for (uint64_t i = 0; i < run.references.mapReferences.inarray; ++i) {
    IdReference *record = run.references.mapReferences[i];
    if (!record) continue;
    std::u16string_view value = referenceValue(engine, *record);
    while (!value.empty() && u16::isHtmlSpace(value.front())) value.remove_prefix(1);
    if (value.empty() || value.front() != u'#') continue;
    const std::u16string_view name = value.substr(1);
    if (name.empty()) continue;
    lookup.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
    if (names && names->findInSet(lookup)) continue;
    if (run.serverCode.serverPlaceholderCount > 0 && containsServerSideCode(engine, name, ServerCodePlace::anywhere))
      continue;
    StrStore text(u"This map reference appears to specify a nonexistent map with the name \"");
    appendView(text, name);
    text.appendText(
        u"\". This map reference should be removed or it should link to a map in the document with name=\"");
    appendView(text, name);
    text.appendText(u"\".");
    const Location where = referenceLocation(*record);
    program_messages::addMessage(*engine.interpreter, program_messages::deliver,
                                 engine.engineMessageId(markupids::idMissingMap), program_messages::storeError, 0, text,
                                 &where);
    LinkArgs status;
    status.text = &lookup;
    status.flags = LinkArgs::alreadyRecorded | LinkArgs::statusFragment | LinkArgs::mapReference;
    status.statusText = u"map not found";
    engine.addLink(status);
  }
}

} // namespace markup
