// Dynamic help: the name near the caret and the item's caption.
#include "editor/main/dynamic_help.h"

#include "base/no_case_words.h"

namespace mainwin {

namespace {

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The name that ends before end, made of letters, digits and the extra characters, after blanks skipped to the left.
std::u16string_view nameBefore(std::u16string_view line, size_t end, std::u16string_view extra) {
  while (end > 0 && isBlank(line[end - 1])) --end;
  // Only blanks directly before end are skipped: for "color : red" with end 6, end drops to 5 and
  // the name is "color". The result is empty when no name character stands there, and it is a view
  // into line, so it lives no longer than the line's text.
  size_t start = end;
  while (start > 0) {
    const char16_t c = line[start - 1];
    if (!isLetter(c) && !isDigit(c) && extra.find(c) == std::u16string_view::npos) break;
    --start;
  }
  return line.substr(start, end - start);
}

// Unlike nameBefore this skips no blanks, so a blank at start gives an empty name. digits is on
// for elements, which need it for "h1", and off for at-rules.
std::u16string_view nameAfter(std::u16string_view line, size_t start, std::u16string_view extra, bool digits) {
  size_t end = start;
  while (end < line.size()) {
    const char16_t c = line[end];
    if (!isLetter(c) && !(digits && isDigit(c)) && extra.find(c) == std::u16string_view::npos) break;
    ++end;
  }
  return line.substr(start, end - start);
}

// The size test comes first because substr shortens silently when text is shorter than prefix.
bool startsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && NoCaseWordEqual{}(text.substr(0, prefix.size()), prefix);
}

std::u16string_view withoutVendorPrefix(std::u16string_view name) {
  // At most one prefix is removed, in any letter case: "-webkit-calc" gives "calc".
  for (std::u16string_view prefix : {u"-khtml-", u"-moz-", u"-ms-", u"-o-", u"-webkit-"}) {
    if (startsNoCase(name, prefix)) return name.substr(prefix.size());
  }
  return name;
}

// Returns true so that callers can fill out and report success in one return. On the paths that
// return false out is not touched.
bool take(HelpKey &out, std::u16string_view name, int32_t kind) {
  out.key.assign(name);
  out.kind = kind;
  return true;
}

bool isNameCharacter(char16_t c) { return isLetter(c) || isDigit(c) || c == u'-'; }

} // namespace

bool recognizeHelpKey(std::u16string_view line, size_t pos, uint32_t flags, const HelpQuery &query, HelpKey &out) {
  // A caret at the line's end arrives here as pos == line.size(), where there is no character to
  // read. An empty query must not be called, as std::function would throw.
  if (pos >= line.size() || !query) return false;
  switch (line[pos]) {
  case u'(': {
    const std::u16string_view name = nameBefore(line, pos, (flags & helpPastSemicolon) ? u"-" : u"-_");
    if (name.empty()) return false;
    // The engine is asked for the name without its vendor prefix, but the key keeps the name as
    // written. CSS is asked before PHP, so a name known to both counts as a CSS function.
    if ((flags & helpPastSemicolon) == 0 && query(helpquery::cssFunction, withoutVendorPrefix(name)))
      return take(out, name, helpCssFunction);
    if (query(helpquery::phpFunction, name)) return take(out, name, helpPhpFunction);
    return false;
  }
  case u':': {
    // Beyond a semicolon a colon belongs to another declaration than the caret's.
    if ((flags & helpPastSemicolon) != 0) return false;
    const std::u16string_view name = nameBefore(line, pos, u"-");
    if (name.empty()) return false;
    if (query(helpquery::cssProperty, name)) return take(out, name, helpCssProperty);
    if (query(helpquery::cssName, name)) return take(out, name, helpCssName);
    return false;
  }
  case u'<': {
    if ((flags & helpPastGreater) != 0) return false;
    size_t at = pos + 1;
    while (at < line.size() && isBlank(line[at])) ++at;
    // Steps over the slash of an end tag and the "!" and dashes of a declaration: "</div" gives
    // "div" and "<!doctype" gives "doctype". Blanks after "<!--" are not skipped, so "<!-- note"
    // gives no name.
    if (at < line.size() && line[at] == u'/') ++at;
    if (at < line.size() && line[at] == u'!') {
      ++at;
      while (at < line.size() && line[at] == u'-') ++at;
    }
    const std::u16string_view name = nameAfter(line, at, u":-", true);
    if (!name.empty() && query(helpquery::element, name)) return take(out, name, helpElement);
    return false;
  }
  case u'=': {
    if ((flags & helpPastEquals) != 0) return false;
    const std::u16string_view name = nameBefore(line, pos, u"-:");
    if (name.empty()) return false;
    if (startsNoCase(name, u"aria-") && query(helpquery::aria, name)) return take(out, name, helpAria);
    // "role" is accepted without asking the engine and shares the kind of the ARIA attributes.
    if (name.size() == 4 && NoCaseWordEqual{}(name, u"role")) return take(out, name, helpAria);
    if ((startsNoCase(name, u"hx-") || startsNoCase(name, u"data-hx-")) && query(helpquery::htmx, name))
      return take(out, name, helpHtmx);
    return false;
  }
  case u'@': {
    // The key is stored without its "@"; dynamicHelpCaption puts it back.
    const std::u16string_view name = nameAfter(line, pos + 1, u"-", false);
    if (!name.empty() && query(helpquery::atRule, name)) return take(out, name, helpAtRule);
    return false;
  }
  default: return false;
  }
}

bool findHelpKey(std::u16string_view line, size_t caret, const HelpQuery &query, HelpKey &out) {
  if (line.empty()) return false;
  if (caret > line.size()) caret = line.size();
  if (recognizeHelpKey(line, caret, 0, query, out)) return true;
  // With the caret at 1000 in a long line the search covers 488 to 1511: rightEnd is exclusive,
  // while tryLeft steps down before it reads and so reaches leftEnd itself. The test for leftEnd
  // keeps the unsigned subtraction from wrapping near the line's start.
  const size_t rightEnd = std::min(line.size(), caret + helpSearchDistance);
  const size_t leftEnd = caret > helpSearchDistance ? caret - helpSearchDistance : 0;
  size_t right = caret + 1;
  size_t left = caret; // the next left position is left - 1
  uint32_t rightFlags = 0, leftFlags = 0;
  // The caret's own character was tried outside tryRight, so its ">" has to be noted here;
  // otherwise a "<" further right would count as the caret's tag.
  if (caret < line.size() && line[caret] == u'>') rightFlags |= helpPastGreater;
  const auto tryRight = [&]() {
    const char16_t c = line[right];
    if (c == u'>') rightFlags |= helpPastGreater;
    if (c == u';') rightFlags |= helpPastSemicolon;
    const bool found = recognizeHelpKey(line, right, rightFlags, query, out);
    // Set only after the attempt: the first "=" must still be recognised, and just the later ones,
    // which belong to other attributes, are refused.
    if (c == u'=') rightFlags |= helpPastEquals;
    ++right;
    return found;
  };
  const auto tryLeft = [&]() {
    // A ">" sets no flag on this side, so with the caret just after "<b>" the walk left still
    // reaches the "<" and finds "b".
    --left;
    const char16_t c = line[left];
    if (c == u';') leftFlags |= helpPastSemicolon;
    const bool found = recognizeHelpKey(line, left, leftFlags, query, out);
    if (c == u'=') leftFlags |= helpPastEquals;
    return found;
  };
  // The right side first while it walks over the rest of a name.
  while (right < rightEnd && isNameCharacter(line[right])) {
    // Name characters never yield a key themselves, so this only moves right to the name's end. In
    // "color: red" with the caret at 2 it passes 3 and 4, and the loop below then tries the ":" at
    // 5 after a single step to the left.
    if (tryRight()) return true;
  }
  // One step per side in turn keeps the nearer key ahead, the left one going first. When one side
  // reaches its bound the other goes on alone.
  while (right < rightEnd || left > leftEnd) {
    if (left > leftEnd && tryLeft()) return true;
    if (right < rightEnd && tryRight()) return true;
  }
  return false;
}

std::u16string dynamicHelpCaption(const HelpKey &key, bool paused) {
  // paused matters only without a key; a key that is still there keeps its caption.
  if (key.key.empty()) return paused ? u"(Help Paused)" : u"Dynamic Help";
  switch (key.kind) {
  case helpCssFunction:
  case helpPhpFunction: return key.key + u"() (F1)";
  case helpAtRule: return u"@" + key.key + u" (F1)";
  case helpCssProperty:
  case helpElement:
  case helpCssName:
  case helpAria:
  case helpHtmx: return key.key + u" (F1)";
  default: return u"Dynamic Help";
  }
}

} // namespace mainwin
