// The lookup sets: their fill, their lookups and the template placeholder test.
#include "engine/values/value_sets.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <mutex>
#include <string_view>

#include "base/constant_view_index.h"
#include "base/str_store.h"
#include "platform/text.h"

namespace values {
namespace {

#include "engine/values/value_sets_data.inc"

// One set: names that live in the constant tables, so the set points at them and never copies a name.
class NameSet {
public:
  template <size_t N> void fill(const std::u16string_view (&table)[N]) {
    names_.reserve(names_.size() + N);
    for (const std::u16string_view &name : table) names_.add(&name);
  }
  bool holds(std::u16string_view name) const { return names_.find(name) != nullptr; }
  bool isEmpty() const { return names_.size() == 0; }

  // Membership of text lower-cased (on the stack: a text longer than every member is none).
  bool holdsFolded(const char16_t *text) const { return text && holdsFolded(std::u16string_view(text)); }
  bool holdsFolded(std::u16string_view text) const {
    if (text.size() > longestSetName) return false;
    char16_t folded[longestSetName];
    for (size_t i = 0; i < text.size(); ++i) folded[i] = u16::toLower(text[i]);
    return holds(std::u16string_view(folded, text.size()));
  }

private:
  ConstantViewIndex<std::hash<std::u16string_view>, std::equal_to<std::u16string_view>> names_;
};

struct ValueSets {
  NameSet cssColorKeywordSet, cursiveFontSet, knownFontSet, serifFontSet, sansSerifFontSet, metaNameSet,
      domMemberNameSet, linkTypeSet, phpFunctionNameSet, topLevelDomainSet;
};

// The sets, made empty on first use (so that no other static object's start-up can find them unmade); filled once.
ValueSets &storage() {
  static ValueSets sets;
  return sets;
}
std::once_flag g_filled;

void fillSets() {
  ValueSets &target = storage();
  target.cssColorKeywordSet.fill(cssColorKeywordNames);
  target.cursiveFontSet.fill(cursiveFontNames);
  target.knownFontSet.fill(knownFontNames);
  target.serifFontSet.fill(serifFontNames);
  target.sansSerifFontSet.fill(sansSerifFontNames);
  // The meta names' list ends with the empty text, which is a member.
  target.metaNameSet.fill(metaNames);
  static constexpr std::u16string_view emptyName[] = {u""};
  target.metaNameSet.fill(emptyName);
  target.domMemberNameSet.fill(domMemberNames);
  target.linkTypeSet.fill(linkTypeNames);
  target.phpFunctionNameSet.fill(phpFunctionNames);
  target.topLevelDomainSet.fill(topLevelDomainNames);
  valueLookupSetsFilled.store(true);
}

const ValueSets &sets() {
  ensureValueLookupSets();
  return storage();
}

} // namespace

std::atomic<bool> valueLookupSetsFilled{false};

void ensureValueLookupSets() { std::call_once(g_filled, fillSets); }

bool isPhpFunctionName(const char16_t *text) { return sets().phpFunctionNameSet.holdsFolded(text); }
bool isKnownMetaName(const char16_t *text) { return sets().metaNameSet.holdsFolded(text); }
bool isKnownTopLevelDomain(std::u16string_view text) { return sets().topLevelDomainSet.holdsFolded(text); }
bool isDomMemberName(const char16_t *text) { return text && sets().domMemberNameSet.holds(text); }

bool isSerifFontName(std::u16string_view text) { return sets().serifFontSet.holds(text); }
bool isSansSerifFontName(std::u16string_view text) { return sets().sansSerifFontSet.holds(text); }
bool isCursiveFontName(std::u16string_view text) { return sets().cursiveFontSet.holds(text); }
bool isKnownFontName(std::u16string_view text) { return sets().knownFontSet.holds(text); }

namespace {

constexpr std::u16string_view imageRootName = u"ImageRoot";

// The next closed placeholder at or after from: where its name starts and ends (at the closer); false when the
// first opener found starts no closed placeholder (or there is none), with from moved past what was read (always
// past the opener, or to the end).
bool nextPlaceholder(std::u16string_view text, size_t &from, size_t &nameStart, size_t &nameEnd) {
  size_t i = from;
  const size_t n = text.size();
  while (i < n && text[i] != u'{' && text[i] != u'\u00AB') ++i;
  from = i;
  if (i == n) return false;
  const char16_t closer = text[i] == u'{' ? u'}' : u'\u00BB';
  ++i;
  if (i < n && text[i] == u'#') ++i;
  nameStart = i;
  while (i < n && (u16::isAlpha(text[i]) || u16::isAsciiDigit(text[i]) || text[i] == u'_')) ++i;
  nameEnd = i;
  from = i;
  return i < n && text[i] == closer;
}

bool isImageRootName(std::u16string_view text, size_t nameStart, size_t nameEnd) {
  return nameEnd - nameStart >= imageRootName.size() &&
         u16::compareNoCaseN(text.data() + nameStart, imageRootName.data(), imageRootName.size()) == 0;
}

} // namespace

bool hasTemplatePlaceholder(std::u16string_view text) {
  size_t from = 0, nameStart = 0, nameEnd = 0;
  while (nextPlaceholder(text, from, nameStart, nameEnd)) {
    if (!isImageRootName(text, nameStart, nameEnd)) return true;
    from = nameStart + imageRootName.size() + 1; // past the name's first nine characters and one more
  }
  return false;
}

bool hasImageRootPlaceholder(std::u16string_view text) {
  size_t from = 0, nameStart = 0, nameEnd = 0;
  while (from < text.size())
    if (nextPlaceholder(text, from, nameStart, nameEnd) && isImageRootName(text, nameStart, nameEnd)) return true;
  return false;
}

} // namespace values
