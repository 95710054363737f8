// The property list splitter (see property_lists.h).
#include "engine/rules/property_lists.h"

#include <string_view>

#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/rules/var_store.h"

namespace {

using View = std::u16string_view;

bool isTrimSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

View trimmed(View piece) {
  while (!piece.empty() && isTrimSpace(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && isTrimSpace(piece.back())) piece.remove_suffix(1);
  return piece;
}

// One name=value piece (see checkDuplicateProperties).
void addProperty(VarStore &out, View piece, ErrorInfo *errors, int32_t flags) {
  const size_t equals = piece.find(u'=');
  // The first '=' divides, so "a=b=c" gives the name "a" and the value "b=c". With '=' at position
  // 0, "=x" is a name as a whole.
  const bool split = equals != View::npos && equals >= 1;
  const View name = split ? piece.substr(0, equals) : piece;
  if (name.empty()) return;
  // This has to run before findOrAddKey(), which would add the name and make each one look
  // repeated. Members that out held before the call count as repeats too.
  if (errors && out.isArray()) {
    int64_t seen = 0;
    if (out.indexOfKeyText(name.data(), name.size(), seen)) {
      StrStore text((flags & propertyListLongWording) ? u"the \"" : u"\"");
      text.appendUnicodeString(name).appendText((flags & propertyListLongWording) ? u"\" property was used more than once"
                                                                                   : u"\" used more than once");
      errors->addError(ErrorInfo::textOnly, text.c_str());
    }
  }
  VarStore &element = out.arrayElementAt(out.findOrAddKey(name));
  if (split) {
    element.setString(piece.substr(equals + 1));
  } else {
    // A repeat without a value also replaces the earlier one: after "a=1;a" the member a is
    // undefined.
    element.setUndefined();
  }
}

// How a mode cuts its text.
struct Cut {
  char16_t separator; // 0: the whole text is one piece
  bool keepEmpty;     // empty pieces are kept
  bool trim;          // each piece is trimmed of white space
  bool properties;    // pieces are name=value properties, else string elements
};

} // namespace

void checkDuplicateProperties(VarStore &out, int32_t mode, char16_t separator, View text, ErrorInfo *errors,
                              int32_t flags) {
  Cut how{};
  switch (mode) {
  case propertiesAtAmpersand: how = {u'&', false, false, true}; break;
  case tokensAtSpace: how = {u' ', false, false, false}; break;
  case tokensAtComma: how = {u',', true, false, false}; break;
  case propertiesAtComma: how = {u',', false, true, true}; break;
  case propertiesAtSemicolon: how = {u';', false, true, true}; break;
  case oneProperty: how = {0, true, true, true}; break;
  case tokensAtSeparator: how = {separator, true, false, false}; break;
  default: return;
  }
  // The property modes skip this and add to what out already holds. For the token modes it
  // precedes the separator test, so a separator of 0 still leaves an array.
  if (!how.properties) out.setType(VarStore::typeArray);
  if (mode == tokensAtSeparator && separator == 0) return;
  size_t start = 0;
  // The bound includes text.size(), so a separator at the end is followed by one last empty piece:
  // "a,b," cut at commas gives "a", "b" and "". The final piece sets start to size + 1, which ends
  // the loop.
  while (start <= text.size()) {
    size_t end = how.separator ? text.find(how.separator, start) : View::npos;
    if (end == View::npos) end = text.size();
    View piece = text.substr(start, end - start);
    // Trimming comes before the empty test, so in "a=1; ;b=2" the blank middle piece is skipped.
    if (how.trim) piece = trimmed(piece);
    if (!piece.empty() || how.keepEmpty) {
      if (how.properties) {
        addProperty(out, piece, errors, flags);
      } else {
        StrStore element;
        element.setStringAndStringLength(piece.data(), static_cast<int64_t>(piece.size()));
        out.arrayPushString(element);
      }
    }
    start = end + 1;
  }
}
