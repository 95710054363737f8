/*
 * Stores parsed style rules compactly and answers questions about them: which elements a rule's
 * selectors target, what a declaration's name and value are, and where they stand in the source.
 * Text is mostly kept as offsets into a StyleSource, reached from a compound through its complex
 * selector and from a declaration through its rule. Common small cases sit in narrow fields, while
 * larger or rarer data moves to a record allocated on first need (NamedApart, Rare, Extras). A
 * declaration needs its name before its value, and a compound needs its type selector before its
 * parts. Compounds also record pseudo-element use in the rule that owns them, where other
 * compounds of that rule can read it.
 */
#include "engine/css/style_sheet_model.h"

#include <algorithm>
#include <cassert>

#include "base/str_store.h"
#include "engine/config/cfg_store.h"
#include "engine/css/style_object.h"
#include "engine/values/css_property_names.h"

namespace {

// Folds ASCII letters only, so u'A' (65) becomes u'a' (97) while a letter such as u'É' stays as it
// is.
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Two empty views count as equal, so callers that must not match an absent name test for emptiness
// first.
bool equalNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

} // namespace

StyleDeclarationBlock::~StyleDeclarationBlock() = default;

// Bit 1 is independent, but the other bits form a chain in which the first match wins: 0x5 sets
// StyleAttributeRule and SlottedArgument, while 0x42 is handled as 2 alone and leaves NotArgument
// unset. Bits are only added to wordA and wordB, so a second call doesn't undo the first.
void StyleDeclarationBlock::setRequestFlags(uint32_t requestFlags) {
  if (requestFlags & 1) wordA |= StyleAttributeRule;
  if (requestFlags & 2) {
    wordA |= IsArgument;
    wordB |= 0x20;
  } else if (requestFlags & 4) {
    wordA |= SlottedArgument;
  } else if (requestFlags & 8) {
    wordA |= HostContextArgument;
    wordB |= 0x10;
  } else if (requestFlags & 0x10) {
    wordA |= HostArgument;
    wordB |= 0x10;
  } else if (requestFlags & 0x40) {
    wordA |= NotArgument;
    wordB |= 0x40;
  } else if (requestFlags & 0x80) {
    wordA |= HasArgument;
    wordB |= RelativeList;
  } else if (requestFlags & 0x100) {
    wordB |= 0x22;
  }
}

// Records the name as a start and a length, plus decoded text when the source spelling differs
// from it. Call this before setValue, which measures the value from the end of the name.
void StyleDeclaration::setName(const StyleSource &source, uint32_t first, uint32_t last) {
  StyleToken name;
  uint8_t prefix = 0;
  int32_t property = 0;
  StyleObject::readName(name, source, first, last, prefix, property);
  // The property number is stored in 10 bits, so the largest one must stay below 1024; a longer
  // property table stops the build here instead of losing high bits.
  static_assert(values::cssPropertyLast < (1 << 10));
  assert(prefix < 16 && property >= 0 && property <= values::cssPropertyLast);
  prefixId_ = prefix & 0xfu;
  propertyId_ = static_cast<uint32_t>(property) & 0x3ffu;
  nameStart_ = name.start();
  const uint32_t length = name.rawLength();
  escapedName_ = name.hasRawForm() ? 1 : 0;
  // narrowNameLimit doubles as the mask for the narrow field, so a length equal to the limit
  // already goes to the wide form.
  if (!wide_ && length >= narrowNameLimit) widen();
  // escapedName_ must be set before this point because placeApart reads it: an escaped name keeps
  // the separate record alive, and the decoded text is written into that record below.
  place(block(), &source);
  if (wide_) named_->nameLength = length;
  else nameLength_ = length & narrowNameLimit;
  if (escapedName_) named_->decoded.assign(name.text());
}

// Moves the name length and value range from the narrow fields to the separate record. Everything
// is read into locals first, because once wide_ is set the numbers belong in named_, which isn't
// filled yet.
void StyleDeclaration::widen() {
  const uint32_t length = nameLength_;
  const uint32_t first = valueStart();
  const uint32_t last = valueEnd();
  StyleDeclarationBlock *rule = block();
  const StyleSource *from = source();
  // Has to come before placeApart, which would otherwise see a narrow declaration and might drop
  // the record instead of creating it.
  wide_ = 1;
  placeApart(rule, from);
  named_->nameLength = length;
  named_->valueStart = first;
  named_->valueEnd = last;
}

// Chooses between a plain rule pointer and a separate record. The plain form is enough when the
// name is unescaped, the numbers are narrow, and the source is either null or the rule's own
// selector source. Otherwise the record holds both rule and source, and an existing record is
// reused so that its ranges and decoded name survive.
void StyleDeclaration::placeApart(StyleDeclarationBlock *rule, const StyleSource *from) {
  if (!escapedName_ && !wide_ && (!from || (rule && rule->selectorSource() == from))) {
    // dropApart sets block_ to null when it frees a record, so the rule is stored after it.
    dropApart();
    block_ = rule;
    return;
  }
  if (!apart_) {
    named_ = new NamedApart{};
    apart_ = 1;
  }
  named_->block = rule;
  named_->source = from;
}

void StyleDeclaration::setContext(uint8_t kind, bool overridden) {
  contextKind_ = kind;
  kindOverridden_ = overridden;
}

// The field holds 4 bits, so prefixes run from 0 to 15. With asserts disabled, a larger number
// would lose its high bits: 17 would be stored as 1.
void StyleDeclaration::setContextPrefixId(uint8_t prefix) {
  assert(prefix < 16);
  contextPrefixId_ = prefix & 0xfu;
}

StyleDeclaration::~StyleDeclaration() { dropApart(); }

// Frees the record this declaration owns and does nothing if there is none. wide_ is cleared along
// with it because the wide numbers lived in the record; their values are lost and must be set
// again.
void StyleDeclaration::dropApart() {
  if (!apart_) return;
  delete named_;
  apart_ = 0;
  wide_ = 0;
  block_ = nullptr;
}

Location StyleDeclaration::nameLocation() const {
  const StyleSource *from = source();
  return from ? from->locate(nameStart_, nameLength()) : Location();
}

// Stores the value as a gap after the name and a length, or as absolute offsets in the wide form.
// With a name ending at 10, a value from 12 to 17 gives gap 2 and length 5 if both are under their
// limits. Once wide, the declaration stays wide here even for a short value.
void StyleDeclaration::setValue(uint32_t valueFirst, uint32_t valueLast) {
  // A range whose end lies before its start becomes an empty value at the start, which also keeps
  // the unsigned subtractions below from wrapping.
  const uint32_t last = std::max(valueFirst, valueLast);
  const uint32_t nameLast = nameEnd();
  // The test for a value before the end of the name comes first, since the gap is unsigned and
  // would wrap to a huge number.
  if (!wide_ && (valueFirst < nameLast || valueFirst - nameLast >= narrowNameLimit ||
                 last - valueFirst >= narrowValueLimit))
    widen();
  if (wide_) {
    named_->valueStart = valueFirst;
    named_->valueEnd = last;
    return;
  }
  valueGap_ = (valueFirst - nameLast) & narrowNameLimit;
  valueLength_ = (last - valueFirst) & narrowValueLimit;
}

StyleText StyleDeclaration::valueText() const {
  const StyleSource *from = source();
  if (!from) return StyleText();
  return StyleText(*from, valueStart(), valueEnd());
}

// Returns the first match in list order, so a later declaration of the same property isn't seen.
// Null entries are skipped.
StyleDeclaration *StyleDeclarationBlock::findProperty(std::u16string_view name) const {
  for (StyleDeclaration *declaration : declarations)
    if (declaration && equalNoCase(declaration->nameText(), name)) return declaration;
  return nullptr;
}

// Creates a compound that can find its owner without a pointer member. If the arena has room
// directly behind the owner, the compound goes there and its position gives the owner; otherwise
// the owner's address is stored just in front of the compound. The boolean passed to the
// constructor tells the two layouts apart.
std::unique_ptr<StyleSelectorSimple> StyleSelectorSimple::make(StyleArena &arena, StyleSelectorComplex *owner,
                                                               uint32_t first, uint32_t last) {
  if (void *room = arena.allocateBehind(owner, sizeof(StyleSelectorComplex), sizeof(StyleSelectorSimple)))
    return std::unique_ptr<StyleSelectorSimple>(::new (room) StyleSelectorSimple(true, first, last));
  auto *room = static_cast<std::byte *>(
      arena.allocate(sizeof(StyleSelectorComplex *) + sizeof(StyleSelectorSimple), StyleArenaObject::alignment));
  // The bytes in front of the compound are raw storage, so the pointer is copied in bytewise; the
  // compound then starts exactly one pointer further on.
  std::memcpy(room, &owner, sizeof owner);
  return std::unique_ptr<StyleSelectorSimple>(::new (room + sizeof owner) StyleSelectorSimple(false, first, last));
}

StyleText StyleSelectorSimple::text() const {
  const StyleSelectorComplex *complex = this->complex();
  const StyleSource *source = complex ? complex->source() : nullptr;
  return source ? StyleText(*source, textBegin, textEnd()) : StyleText();
}

// Splits the range into an optional namespace, a type name and an optional trailing ampersand.
// With first at 0, "svg|a" gives a part starting at 4 with length 1, and "div&" gives "div" plus
// NestingSelector. A lone "&" returns false without setting NoTypeSelector, whereas an empty range
// returns false and sets it. The compound must already have a complex selector with a source, as
// both are dereferenced unchecked.
bool StyleSelectorSimple::setTypeSelector(uint32_t first, uint32_t last, StyleSelectorPart &type) {
  const StyleSource &source = *complex()->source();
  uint32_t bar = first;
  while (bar < last && source.at(bar) != u'|') ++bar;
  uint32_t nameStart = first;
  if (bar < last) {
    flags |= NamespaceBar;
    nameStart = bar + 1;
  }
  uint32_t nameEnd = last;
  // The length test keeps an empty name from reading the character before the range.
  if (nameEnd > nameStart && source.at(nameEnd - 1) == u'&') {
    --nameEnd;
    flags |= NestingSelector;
  }
  if (!(flags & NamespaceBar) && nameEnd == nameStart && !(flags & NestingSelector)) flags |= NoTypeSelector;
  // After a namespace bar an empty name still yields a part, of length 0, so TypeSelectorPart gets
  // set in that case too.
  if (nameEnd == nameStart && !(flags & NamespaceBar)) return false;
  type = StyleSelectorPart{nameStart, nameEnd - nameStart, 0};
  flags |= TypeSelectorPart;
  return true;
}

std::u16string_view StyleSelectorSimple::typeSelectorText() const {
  const StyleSelectorPart *type = typePart();
  return type ? partText(*type) : std::u16string_view();
}

Location StyleSelectorSimple::typeSelectorLocation() const {
  const StyleSelectorPart *type = typePart();
  return type ? partLocation(*type) : Location();
}

const StyleSource *StyleSelectorSimple::partSource() const {
  const StyleSelectorComplex *complex = this->complex();
  return complex ? complex->source() : nullptr;
}

// The high bits of the part's flags hold a position counted from 1, leaving 0 to mean that nothing
// was decoded. The pointer leads into a vector, so it goes stale when keepDecoded adds a token or
// shrinkToFit reallocates.
const StyleToken *StyleSelectorSimple::decodedToken(const StyleSelectorPart &part) const {
  const uint32_t index = part.flags >> StyleSelectorPart::DecodedShift;
  return index != 0 && rare_ ? &rare_->decodedParts[index - 1] : nullptr;
}

// Prefers the decoded spelling, so comparisons made through this method see a name written with
// escapes in its plain form; partRawText gives the source spelling.
std::u16string_view StyleSelectorSimple::partText(const StyleSelectorPart &part) const {
  if (const StyleToken *decoded = decodedToken(part)) return decoded->text();
  return partRawText(part);
}

std::u16string_view StyleSelectorSimple::partRawText(const StyleSelectorPart &part) const {
  const StyleSource *source = partSource();
  return source ? source->text().substr(part.start, part.length) : std::u16string_view();
}

Location StyleSelectorSimple::partLocation(const StyleSelectorPart &part) const {
  const StyleSource *source = partSource();
  return source ? source->locate(part.start, part.length) : Location();
}

StyleToken StyleSelectorSimple::partToken(const StyleSelectorPart &part) const {
  if (const StyleToken *decoded = decodedToken(part)) return *decoded;
  const StyleSource *source = partSource();
  return source ? StyleToken(*source, part.start, part.start + part.length) : StyleToken();
}

// Only a part that contains a backslash and has no token yet is decoded, so repeated calls are
// harmless. The link is written into the part passed in; copies made earlier don't get it.
void StyleSelectorSimple::decodePart(StyleSelectorPart &part) {
  if (decodedToken(part) || partRawText(part).find(u'\\') == std::u16string_view::npos) return;
  StyleToken token = partToken(part);
  token.unescape();
  keepDecoded(part, std::move(token));
}

// Takes the token over only if its text differs from the source spelling and the part has none
// yet; otherwise the caller's token isn't moved from.
void StyleSelectorSimple::keepDecoded(StyleSelectorPart &part, StyleToken &&token) {
  if (decodedToken(part) || !token.hasRawForm()) return;
  std::vector<StyleToken> &decoded = rare().decodedParts;
  decoded.push_back(std::move(token));
  // The size after the push is the position counted from 1: the first token stores 1, which
  // decodedToken turns back into index 0. Or-ing works because those bits are still zero for a
  // part without a token.
  part.flags |= static_cast<uint32_t>(decoded.size()) << StyleSelectorPart::DecodedShift;
}

StyleSelectorSimple::Rare &StyleSelectorSimple::rare() {
  if (!rare_) rare_ = std::make_unique<Rare>();
  return *rare_;
}

void StyleSelectorSimple::addAttribute(StyleAttributeSelector &&attribute) {
  rare().attributes.push_back(std::move(attribute));
}

// Flags this compound and those after it in the same complex selector. In "a b c", marking b also
// marks c but leaves a alone. Without a complex selector only this compound is flagged.
void StyleSelectorSimple::markInvalid() {
  flags |= Invalid;
  const StyleSelectorComplex *complex = this->complex();
  if (!complex) return;
  bool behind = false;
  for (const auto &compound : complex->compounds()) {
    if (behind) compound->flags |= Invalid;
    else behind = compound.get() == this;
  }
}

namespace {

// Whether the configuration's tag table defines the element only in SVG categories.
bool isSvgOnlyTagName(CfgStore &configuration, std::u16string_view tagName) {
  if (tagName.empty()) return false;
  const StrStore name(size_t{0}, tagName);
  const int64_t position = configuration.findFirstByName(CfgStore::tableTags, name);
  // A negative position means the tag isn't in the table, and such a tag counts as not SVG-only,
  // as does one listed under both categories.
  return position >= 0 && configuration.tagCategoryContains(name, u"SVG", position) &&
         !configuration.tagCategoryContains(name, u"HTML", position);
}

} // namespace

bool StyleSelectorSimple::isSvgOnlyElement(CfgStore &configuration) const {
  return isSvgOnlyTagName(configuration, typeSelectorText());
}

// --- the questions about a rule ----------------------------------------------------------------------------------

namespace {

bool typeIs(const StyleSelectorSimple &subject, std::u16string_view name) {
  return equalNoCase(subject.typeSelectorText(), name);
}

// The subject is the rightmost compound: for "ul > li" it is the one for li. A complex selector
// without compounds has none, so callers check for null.
const StyleSelectorSimple *subjectOf(const StyleSelectorComplex &complex) {
  return complex.compounds().empty() ? nullptr : complex.compounds()[complex.compounds().size() - 1].get();
}

// The list ends at a null pointer or at an empty string, and a null list contains no names.
bool inNames(const StyleSelectorSimple &subject, const char16_t *const *names) {
  for (; names && *names && **names; ++names)
    if (typeIs(subject, *names)) return true;
  return false;
}

} // namespace

// Looks for a selector whose subject doesn't rule the element out by type, so "*" and a subject
// without a type count as matches. The result is a selector's index, or 1 when the rule's own
// element name matches, or -1. Index 0 is a match too, so test the result against 0 with >= and
// not as a boolean.
int64_t StyleDeclarationBlock::mayMatchElement(std::u16string_view name) const {
  if (!elementName().empty() && equalNoCase(elementName(), name)) return 1;
  for (size_t i = 0; i < complexSelectors.size(); ++i) {
    const StyleSelectorSimple *subject = subjectOf(*complexSelectors[i]);
    if (!subject) continue;
    const std::u16string_view type = subject->typeSelectorText();
    if ((subject->flags & StyleSelectorSimple::NoTypeSelector) || type.empty() || type == u"*" ||
        typeIs(*subject, name))
      return static_cast<int64_t>(i);
  }
  return -1;
}

// Stricter than mayMatchElement: the subject must name the type itself, so "*" and ".x" don't
// match "div". An empty name would find the first subject without a type, because two empty texts
// compare equal.
int64_t StyleDeclarationBlock::targetsElement(std::u16string_view name) const {
  if (!elementName().empty() && equalNoCase(elementName(), name)) return 1;
  for (size_t i = 0; i < complexSelectors.size(); ++i) {
    const StyleSelectorSimple *subject = subjectOf(*complexSelectors[i]);
    if (subject && typeIs(*subject, name)) return static_cast<int64_t>(i);
  }
  return -1;
}

// True for a rule without complex selectors, as there is nothing to contradict it; a selector
// without a subject makes it false.
bool StyleDeclarationBlock::allSubjectsNamed(const char16_t *const *names) const {
  for (const auto &complex : complexSelectors) {
    const StyleSelectorSimple *subject = subjectOf(*complex);
    if (!subject || !inNames(*subject, names)) return false;
  }
  return true;
}

bool StyleDeclarationBlock::allSubjectsSvgOnly(CfgStore &configuration) const {
  // The rule of a style attribute has no selectors: its subject is the element that carries the attribute.
  if (complexSelectors.empty() && !elementName().empty()) return isSvgOnlyTagName(configuration, elementName());
  for (const auto &complex : complexSelectors) {
    const StyleSelectorSimple *subject = subjectOf(*complex);
    if (!subject || !subject->isSvgOnlyElement(configuration)) return false;
  }
  return true;
}

// Searches the compounds of each selector and not only the subject, so a pseudo-class on an
// ancestor compound is found as well. Returns the index of the first selector containing it, or
// -1.
int64_t StyleDeclarationBlock::findPseudoClassSelector(std::u16string_view pseudoClass) const {
  for (size_t i = 0; i < complexSelectors.size(); ++i)
    for (const auto &compound : complexSelectors[i]->compounds())
      for (const StyleSelectorPart &part : compound->pseudoClasses())
        if (equalNoCase(compound->partText(part), pseudoClass)) return static_cast<int64_t>(i);
  return -1;
}

namespace {

} // namespace

// Links both ways by address, so the two blocks must stay where they are while the link is in use.
// A child that already had a parent isn't removed from that parent's list.
void StyleDeclarationBlock::appendChildBlock(StyleDeclarationBlock &parent, StyleDeclarationBlock &child) {
  child.extras().parentRule = &parent;
  parent.extras().nestedRules.push_back(&child);
}

// Leads from a compound to the rule whose selector list holds it, or to null for a compound
// without a complex selector. The mark and query methods below depend on it.
StyleDeclarationBlock *getSelectorNestingContext(const StyleSelectorSimple &compound) {
  const StyleSelectorComplex *complex = compound.complex();
  return complex ? complex->list : nullptr;
}

// --- compaction ----------------------------------------------------------------------------------------------------

void StyleAttributeSelector::shrinkToFit() {
  name.shrinkToFit();
  op.shrinkToFit();
  value.shrinkToFit();
}

// Tokens may move to new storage here, so pointers from decodedToken must not be held across this
// call. Their order is unchanged, so the positions stored in the parts stay valid.
void StyleSelectorSimple::shrinkToFit() {
  if (!rare_) return;
  rare_->decodedParts.shrink_to_fit();
  for (StyleToken &token : rare_->decodedParts) token.shrinkToFit();
  rare_->attributes.shrink_to_fit();
  for (StyleAttributeSelector &attribute : rare_->attributes) attribute.shrinkToFit();
}

// Stores the parts grouped by kind, with the type part, if present, in front. kinds covers the
// parts after the type part, so partsRead must be longer by one exactly when TypeSelectorPart is
// set, and each kind must be 0 to 3. A type part followed by kinds 2, 0, 0 gives group ends 3, 3
// and 4; the last group ends at the part count.
void StyleSelectorSimple::setParts(StyleArena &arena, std::span<const StyleSelectorPart> partsRead,
                                   std::span<const uint8_t> kinds) {
  const uint32_t first = (flags & TypeSelectorPart) ? 1 : 0;
  uint32_t counts[4] = {0, 0, 0, 0};
  for (const uint8_t kind : kinds) ++counts[kind];
  const uint32_t ends[3] = {first + counts[0], first + counts[0] + counts[1], first + counts[0] + counts[1] + counts[2]};
  const size_t count = partsRead.size();
  const bool wide = count >= narrowPartLimit;
  // A stored count equal to narrowPartLimit signals that the real count and group ends are in the
  // rare record, which is why the narrow group ends are zeroed in that case.
  partCount_ = static_cast<uint8_t>(wide ? narrowPartLimit : count);
  for (size_t k = 0; k < 3; ++k) groupEnds_[k] = static_cast<uint8_t>(wide ? 0 : ends[k]);
  if (wide) {
    std::copy(ends, ends + 3, rare().wideGroupEnds);
    rare().widePartCount = static_cast<uint32_t>(count);
  }
  if (count == 0) return;
  // A single part lives inside the compound itself. For two or more, the same room holds a pointer
  // to an arena array, so the count decides how partRoom_ must be read.
  if (count == 1) {
    std::construct_at(reinterpret_cast<StyleSelectorPart *>(partRoom_), partsRead[0]);
    return;
  }
  StyleSelectorPart *out =
      static_cast<StyleSelectorPart *>(arena.allocate(sizeof(StyleSelectorPart) * count, alignof(StyleSelectorPart)));
  // Must happen before the loops below advance out, or the saved pointer would no longer lead to
  // the first part.
  std::memcpy(partRoom_, &out, sizeof out);
  if (first) *out++ = partsRead[0];
  if (std::is_sorted(kinds.begin(), kinds.end())) {
    std::copy(partsRead.begin() + first, partsRead.end(), out);
    return;
  }
  // One pass per kind keeps the source order within each group, which an unstable sort would not
  // guarantee.
  for (uint8_t kind = 0; kind < 4; ++kind)
    for (size_t i = 0; i < kinds.size(); ++i)
      if (kinds[i] == kind) *out++ = partsRead[first + i];
}

void StyleSelectorComplex::shrinkToFit() {
  for (const auto &compound : compounds()) compound->shrinkToFit();
}

void StyleSelectorComplex::setParts(StyleArena &arena, std::span<std::unique_ptr<StyleSelectorSimple>> compounds,
                                    std::span<CombinatorRange> combinators, uint32_t first, uint32_t last) {
  // A lone compound that spans the whole range already knows the selector's text range, so no
  // separate one is stored. With combinators, several compounds or different bounds, the range is
  // kept explicitly.
  const StyleSelectorSimple *lone = compounds.size() == 1 && combinators.empty() ? compounds[0].get() : nullptr;
  if (lone && lone->textBegin == first && lone->textEnd() == last)
    compoundsAndCombinators_.assign(arena, compounds, combinators);
  else
    compoundsAndCombinators_.assign(arena, compounds, combinators, TextRange{first, last});
}

StyleDeclarationBlock::Extras &StyleDeclarationBlock::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

// Returns a reference, so the fallback is a static object that outlives the call; reading doesn't
// create the extras record.
const Location &StyleDeclarationBlock::messageWhere() const {
  static const Location unknown;
  return extras_ ? extras_->messageWhere : unknown;
}

void StyleDeclarationBlock::setMessageWhere(const Location &where) { extras().messageWhere = where; }

void StyleDeclarationBlock::setOuterContext(StyleDeclarationBlock *outer) { extras().outerContext = outer; }

void StyleDeclarationBlock::setElementName(std::u16string_view name) { extras().elementName = name; }

// Rebuilds the token from its stored place so that the location follows the same rules as for a
// freshly read one. The near form is relative to selectorBegin_ and selectorSource_, so those two
// must not change after setColourWhere.
Location StyleDeclarationBlock::colourWhere() const {
  if (!hasColourWhere()) return Location();
  const StyleSource *source = colourApart_ ? extras_->colourSource : selectorSource_;
  if (!source) return Location();
  const uint32_t start = colourApart_ ? extras_->colourStart : selectorBegin_ + colourOffset_;
  StyleToken name(*source, start, start + (colourApart_ ? extras_->colourLength : colourLength_));
  if (colourQuoted_) name.textFlags = StyleToken::quotedString;
  return StyleObject::messageLocationOf(name);
}

void StyleDeclarationBlock::setColourWhere(const StyleToken &name) {
  const StyleSource *source = name.source();
  const uint32_t start = name.start();
  const uint32_t length = name.rawLength();
  // The near form needs the same source, a start at or after the selector, and an offset and
  // length below their limits. A selector at 100 with a token at 112 of length 3 then stores
  // offset 12 and length 3. The order matters: the check for an earlier start precedes the
  // unsigned subtraction. Empty tokens go to the extras record as well.
  colourApart_ = source != selectorSource_ || start < selectorBegin_ || start - selectorBegin_ >= wideColourOffset ||
                 length >= wideColourLength || length == 0;
  if (colourApart_) {
    Extras &apart = extras();
    apart.colourSource = source;
    apart.colourStart = start;
    apart.colourLength = length;
  } else {
    colourOffset_ = (start - selectorBegin_) & wideColourOffset;
    colourLength_ = length & wideColourLength;
  }
  // Of the token's text flags, its place reads only whether it is a quoted string (StyleToken::location).
  colourQuoted_ = name.isQuoted();
}

// Trims the list of nested rules but not the rules in it; each of those needs its own call.
void StyleDeclarationBlock::shrinkToFit() {
  for (const auto &complex : complexSelectors) complex->shrinkToFit();
  if (extras_) extras_->nestedRules.shrink_to_fit();
}

// --- what the pseudo checks record in a compound's rule -------------------------------------------------------------

namespace {

// The bit belongs to the whole rule and not to the compound: in "a::after, b", marking the first
// selector's compound makes usesAfter true for the second one too. A compound without a rule
// records nothing.
void markRuleOf(const StyleSelectorSimple &compound, uint32_t bit) {
  if (StyleDeclarationBlock *rule = getSelectorNestingContext(compound)) rule->wordA |= bit;
}

// Takes the flag word as a member pointer so that one helper can serve both wordA and wordB.
// Without a rule the answer is false.
bool ruleHas(const StyleSelectorSimple &compound, uint32_t StyleDeclarationBlock::*word, uint32_t bit) {
  const StyleDeclarationBlock *rule = getSelectorNestingContext(compound);
  return rule && ((*rule).*word & bit) != 0;
}

} // namespace

void StyleSelectorSimple::markAfter() { markRuleOf(*this, StyleDeclarationBlock::AfterUsed); }
void StyleSelectorSimple::markBackdrop() { markRuleOf(*this, StyleDeclarationBlock::BackdropUsed); }
void StyleSelectorSimple::markBefore() { markRuleOf(*this, StyleDeclarationBlock::BeforeUsed); }
void StyleSelectorSimple::markCueNoArgument() { markRuleOf(*this, StyleDeclarationBlock::CueUsed); }
void StyleSelectorSimple::markCueWithArgument() { markRuleOf(*this, StyleDeclarationBlock::CueFunctionUsed); }
void StyleSelectorSimple::markFirstLetter() { markRuleOf(*this, StyleDeclarationBlock::FirstLetterUsed); }
void StyleSelectorSimple::markFirstLine() { markRuleOf(*this, StyleDeclarationBlock::FirstLineUsed); }
void StyleSelectorSimple::markFootnoteCall() { markRuleOf(*this, StyleDeclarationBlock::FootnoteCallUsed); }
void StyleSelectorSimple::markFootnoteMarker() { markRuleOf(*this, StyleDeclarationBlock::FootnoteMarkerUsed); }
void StyleSelectorSimple::markHighlight() { markRuleOf(*this, StyleDeclarationBlock::HighlightUsed); }
void StyleSelectorSimple::markMarker() { markRuleOf(*this, StyleDeclarationBlock::MarkerUsed); }
void StyleSelectorSimple::markSelection() { markRuleOf(*this, StyleDeclarationBlock::SelectionUsed); }
void StyleSelectorSimple::markVisited() { markRuleOf(*this, StyleDeclarationBlock::VisitedUsed); }

bool StyleSelectorSimple::inSelectorFunctionArgument() const {
  return ruleHas(*this, &StyleDeclarationBlock::wordA, StyleDeclarationBlock::SupportsSelector);
}

// Reads the bit that setRequestFlags sets for request bit 4, provided request bit 2 was clear.
bool StyleSelectorSimple::inTypeQuietList() const {
  return ruleHas(*this, &StyleDeclarationBlock::wordA, StyleDeclarationBlock::SlottedArgument);
}

bool StyleSelectorSimple::isMarked() const {
  const StyleDeclarationBlock *rule = getSelectorNestingContext(*this);
  return rule && (rule->wordB & StyleDeclarationBlock::AmpRuntime) != 0;
}

// Depends on order: it is true only once markAfter has run for some compound of the same rule, or
// the bit was set in wordA directly.
bool StyleSelectorSimple::usesAfter() const {
  return ruleHas(*this, &StyleDeclarationBlock::wordA, StyleDeclarationBlock::AfterUsed);
}

bool StyleSelectorSimple::usesBefore() const {
  return ruleHas(*this, &StyleDeclarationBlock::wordA, StyleDeclarationBlock::BeforeUsed);
}
