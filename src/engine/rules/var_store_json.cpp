// JSON text of values: the writer of json_encode() and the reader of json_decode().
#include "engine/rules/var_store_json.h"

#include <vector>

#include "base/char_refs.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

namespace {

void appendJsonQuoted(StrStore &target, std::u16string_view text) {
  target.appendChar(u'"');
  const char16_t *run = text.data();
  const char16_t *const end = run + text.size();
  for (const char16_t *at = run; at != end; ++at) {
    const char16_t *escape = nullptr;
    switch (*at) {
    case u'\\': escape = u"\\\\"; break;
    case u'\b': escape = u"\\b"; break;
    case u'\f': escape = u"\\f"; break;
    case u'\n': escape = u"\\n"; break;
    case u'\r': escape = u"\\r"; break;
    case u'\t': escape = u"\\t"; break;
    case u'"': escape = u"\\\""; break;
    case u'/': escape = u"\\/"; break;
    default: continue;
    }
    target.appendChars(run, static_cast<size_t>(at - run)).appendText(escape);
    run = at + 1;
  }
  target.appendChars(run, static_cast<size_t>(end - run)).appendChar(u'"');
}

// Writes a value that is not an array; returns the array payload (nothing written) for an array.
const VarStoreArray *appendScalar(StrStore &target, const VarStore *value) {
  if (!value) {
    target.appendText(u"null");
    return nullptr;
  }
  switch (value->type) {
  case VarStore::typeString: appendJsonQuoted(target, value->stringView()); return nullptr;
  case VarStore::typeInteger: target.appendInt64(value->integer); return nullptr;
  case VarStore::typeFloat: {
    char16_t buffer[64];
    u16::format(buffer, 64, u"%.*g", 15, value->number);
    target.appendText(buffer);
    return nullptr;
  }
  case VarStore::typeArray: return value->array;
  default: target.appendText(u"null"); return nullptr;
  }
}

// The JSON reader over a terminated text. With a located text, the elements and member values of the arrays it
// reads get their places in their array.
class JsonReader {
public:
  JsonReader(JsonCursor &cursor, const StrStoreEx *locatedText) : at(cursor.position), located(locatedText) {}

  const char16_t *at;
  const StrStoreEx *located; // null: no places are recorded

  // Reads a value; start becomes its first unit.
  bool read(VarStore &value, int32_t depth, const char16_t *&start) {
    value.setUndefined();
    skipSpace();
    start = at;
    const char16_t unit = *at;
    if (unit == u'-' || (unit >= u'0' && unit <= u'9')) return readNumber(value);
    switch (unit) {
    case u'"': return readString(value);
    case u'[': return depth < VarStore::jsonMaxDepth && readArray(value, depth + 1);
    case u'{': return depth < VarStore::jsonMaxDepth && readObject(value, depth + 1);
    case u't': return readWord(u"true", 4, [&] { value.setInteger(1); });
    case u'f': return readWord(u"false", 5, [&] { value.setInteger(0); });
    case u'n': return readWord(u"null", 4, [] {});
    default: return false;
    }
  }

  // out becomes the place of the value that began at start and ended just before the cursor.
  void place(Location &out, const char16_t *start) const {
    located->getLocation(out, start, StrStoreEx::locationOfRun);
    out.length = at - start;
  }

private:
  void skipSpace() {
    while (*at && u16::isSpace(*at)) ++at;
  }

  bool readNumber(VarStore &value) {
    const char16_t *const start = at;
    bool isFloat = false;
    for (++at;; ++at) {
      const char16_t unit = *at;
      if (unit >= u'0' && unit <= u'9') continue;
      if (unit == u'+' || unit == u'-' || unit == u'.' || unit == u'e' || unit == u'E') {
        isFloat = true;
        continue;
      }
      break;
    }
    if (isFloat)
      value.setFloat(u16::toDouble(start, nullptr));
    else
      value.setInteger(u16::toLong(start, nullptr, 10));
    return true;
  }

  bool readString(VarStore &value) {
    StrStore &text = value.resetString();
    const char16_t *end = nullptr;
    const bool ok = parseQuotedString(&text, at, &end, nullptr, false);
    if (end) at = end;
    return ok;
  }

  template <class Set> bool readWord(const char16_t *word, size_t length, Set set) {
    for (size_t i = 0; i < length; ++i)
      if (at[i] != word[i]) return false; // the terminator never matches, so this stops at the end
    at += length;
    set();
    return true;
  }

  bool readArray(VarStore &value, int32_t depth) {
    ++at;
    skipSpace();
    value.setType(VarStore::typeArray);
    for (;;) {
      skipSpace();
      if (*at == u']') {
        ++at;
        return true;
      }
      const int64_t index = value.arraySize();
      const char16_t *start = nullptr;
      if (!read(value.arrayElementAt(index), depth, start)) return false;
      if (located) place(value.array->locationRecordAt(index), start);
      skipSpace();
      if (*at == u',') {
        ++at;
        continue;
      }
      if (*at != u']') return false;
      ++at;
      return true;
    }
  }

  bool readObject(VarStore &value, int32_t depth) {
    ++at;
    value.setType(VarStore::typeArray);
    for (;;) {
      skipSpace();
      if (*at == u'}') {
        ++at;
        return true;
      }
      // A key is a string and nothing else: the key is read in place, so a key that were an array or an object
      // would hold the values being read while a nested object reuses (and frees) them.
      if (*at != u'"' || !readString(key)) return false;
      skipSpace();
      if (*at != u':') return false;
      ++at;
      skipSpace();
      VarStore *member = value.elementForKey(key, VarStore::allowEmptyKey);
      if (!member) return false;
      // The member's index is taken before its value is read: reading an object reuses the key.
      const int64_t index = located ? value.array->findName(key.stringView())->index() : -1;
      const char16_t *start = nullptr;
      if (!read(*member, depth, start)) return false;
      if (located) place(value.array->locationRecordAt(index), start);
      skipSpace();
      if (*at == u',') {
        ++at;
        continue;
      }
      if (*at != u'}') return false;
      ++at;
      return true;
    }
  }

  VarStore key; // the key being read (its text object is reused by every key)
};

} // namespace

void VarStore::appendJsonText(StrStore &target, bool append) const {
  if (!append) target.clear();
  struct Frame {
    const VarStoreArray *array;
    uint64_t next;
    bool named;
  };
  std::vector<Frame> open;
  auto enter = [&](const VarStore *value) {
    const VarStoreArray *array = appendScalar(target, value);
    if (!array) return;
    const bool named = array->nameCount() > 0;
    target.appendChar(named ? u'{' : u'[');
    open.push_back(Frame{array, 0, named});
  };
  enter(this);
  while (!open.empty()) {
    Frame &frame = open.back();
    const VarStoreArray &array = *frame.array;
    const uint64_t position = frame.next++;
    if (frame.named) {
      if (position >= array.nameCount()) {
        target.appendChar(u'}');
        open.pop_back();
        continue;
      }
      if (position > 0) target.appendChar(u',');
      const VarStoreKey &key = array.nameAt(position);
      appendJsonQuoted(target, key.nameView());
      target.appendChar(u':');
      enter(array.at(key.index()));
    } else {
      if (position >= static_cast<uint64_t>(array.size)) {
        target.appendChar(u']');
        open.pop_back();
        continue;
      }
      if (position > 0) target.appendChar(u',');
      enter(array.at(static_cast<int64_t>(position)));
    }
  }
}

bool VarStore::parseJson(JsonCursor &cursor) {
  setUndefined();
  if (!cursor.position) return false;
  JsonReader reader(cursor, nullptr);
  const char16_t *start = nullptr;
  const bool ok = reader.read(*this, 0, start);
  cursor.position = reader.at;
  return ok;
}

bool VarStore::parseJson(const char16_t *source) {
  if (!source) {
    setUndefined();
    return false;
  }
  JsonCursor cursor{nullptr, source};
  return parseJson(cursor);
}

// --- located values ------------------------------------------------------------------------------------------------

LocatedVarStore::LocatedVarStore(const LocatedVarStore &other)
    : VarStore(other), location(other.location ? std::make_unique<Location>(*other.location) : nullptr) {}

LocatedVarStore::LocatedVarStore(LocatedVarStore &&other) : VarStore(std::move(other)), location(std::move(other.location)) {}

LocatedVarStore &LocatedVarStore::operator=(const LocatedVarStore &other) {
  if (this == &other) return *this;
  VarStore::operator=(other);
  location = other.location ? std::make_unique<Location>(*other.location) : nullptr;
  return *this;
}

LocatedVarStore &LocatedVarStore::operator=(LocatedVarStore &&other) {
  if (this == &other) return *this;
  VarStore::operator=(std::move(other));
  location = std::move(other.location);
  return *this;
}

bool LocatedVarStore::parseJson(JsonCursor &cursor, uint32_t flags) {
  setUndefined();
  if (!cursor.position) return false;
  JsonReader reader(cursor, cursor.located);
  const char16_t *start = nullptr;
  const bool ok = reader.read(*this, 0, start);
  cursor.position = reader.at;
  if (ok && cursor.located && !(flags & noLocation)) {
    if (!location) location = std::make_unique<Location>();
    reader.place(*location, start);
  }
  return ok;
}

bool LocatedVarStore::parseJson(const StrStoreEx &source) {
  JsonCursor cursor{&source, source.c_str()};
  return parseJson(cursor, 0);
}
