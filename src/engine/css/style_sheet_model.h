#pragma once
// The style sheet as the first pass reads it: one rule object per style rule, descriptor block and style attribute
// (its selector list and its declarations), made by the sheet parser and owned by the StyleChecker's rule list.
// The questions the value checks ask about a rule (may it match an element, does it use a pseudo-class) are asked
// of it.
//
// The selector model: a rule's selector text is split into complex selectors (up to a top-level comma), each into
// compound selectors joined by combinators, and each compound into its type selector and its class, ID, attribute
// and pseudo parts. Every text is a range of the style text's source (StyleToken), never a copy.
//
// A sheet makes a rule object and a few complex and compound selector objects for each rule: the selectors are made
// in the checker's arena (style_arena.h), the rule objects and declaration records in its lists of them
// (style_record_list.h), not one heap block each.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/location.h"
#include "engine/css/style_arena.h"
#include "engine/css/style_arena_array.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"

class CfgStore;
class StyleDeclarationBlock;
class StyleSelectorComplex;

// One declaration as the sheet parser read it (a rule's, a style attribute's, or one that a condition queued): its
// name, the range of its value in the name's source and what the parser and the value's check learned of it. The
// value object (StyleObject) is made from it only while its value is checked (StyleObject::loadDeclaration); the
// rule-level checks after that read the record alone. Made in the checker's list of them (StyleChecker::stylesarray,
// StyleChecker::makeDeclaration), which keeps it until the run ends.
class StyleDeclaration {
public:
  StyleDeclaration() = default;
  ~StyleDeclaration();
  StyleDeclaration(const StyleDeclaration &) = delete;
  StyleDeclaration &operator=(const StyleDeclaration &) = delete;

  // The name from the units first .. last - 1 of a source, escapes decoded, with its vendor prefix and property id;
  // the value from the units valueFirst .. valueLast - 1 of the same source.
  void setName(const StyleSource &source, uint32_t first, uint32_t last);
  void setValue(uint32_t valueFirst, uint32_t valueLast);
  // The name (escapes decoded), its source (null before setName) and the range of its units as written.
  inline std::u16string_view nameText() const;
  inline const StyleSource *source() const;
  uint32_t nameStart() const { return nameStart_; }
  uint32_t nameEnd() const { return nameStart_ + nameLength(); }
  // Whether the name as written has a backslash (its decoded form differs).
  bool nameHasEscapes() const { return escapedName_; }
  // The rule the record stands in (null for a queued one); setName and setBlock may come in either order (before
  // setName the record answers its rule's source).
  StyleDeclarationBlock *block() const { return apart_ ? named_->block : block_; }
  void setBlock(StyleDeclarationBlock *rule) { place(rule, source()); }
  // Where messages about the declaration go: the name as written.
  Location nameLocation() const;
  // The value as a text of the name's source (empty without one), and the range of its units.
  StyleText valueText() const;
  uint32_t valueStart() const { return wide_ ? named_->valueStart : nameEnd() + valueGap_; }
  uint32_t valueEnd() const { return wide_ ? named_->valueEnd : valueStart() + valueLength_; }
  // The CssPropertyId of the name, 0 when unknown.
  int32_t propertyId() const { return static_cast<int32_t>(propertyId_); }
  int32_t propertyIdValue() const { return propertyId(); }
  // The vendor prefix id of the name (values::vendorPrefix_t), as setName read it.
  uint8_t prefixId() const { return static_cast<uint8_t>(prefixId_); }
  // The at-rule kind of the block the declaration stands in, the kind that counts in its place (0: none; a block
  // of kind 26 inside one of kind 22 counts as 22) and the vendor prefix id of that at-rule's name.
  uint8_t contextKind() const { return static_cast<uint8_t>(contextKind_); }
  uint8_t contextKindOverride() const { return kindOverridden_ ? overridingContextKind : 0; }
  uint8_t contextPrefixId() const { return static_cast<uint8_t>(contextPrefixId_); }
  void setContext(uint8_t kind, bool overridden);
  void setContextPrefixId(uint8_t prefix);
  static constexpr uint8_t overridingContextKind = 22;
  // Whether a condition queued the declaration (it queues none itself).
  bool queuedDeclaration() const { return queued_; }
  void markQueued() { queued_ = 1; }

  uint32_t stateFlags = 0; // the value object's (StyleObject::stateFlags), as its check left them

private:
  // The name's and the context's small numbers and the record's flags share one word (a sheet has a record per
  // declaration): a property id is at most values::cssPropertyLast, a vendor prefix id at most 15.
  uint32_t contextKind_ : 8 = 0;
  uint32_t propertyId_ : 10 = 0;
  uint32_t prefixId_ : 4 = 0;
  uint32_t contextPrefixId_ : 4 = 0;
  uint32_t kindOverridden_ : 1 = 0;
  uint32_t escapedName_ : 1 = 0; // the name's decoded form is named_->decoded
  uint32_t queued_ : 1 = 0;
  uint32_t apart_ : 1 = 0; // named_ holds the rule and the source, not block_
  uint32_t wide_ : 1 = 0;  // the name's length and the value's range are named_'s (see narrowNameLimit)

  // The record keeps its rule alone when the name is written without escapes in the rule's source (its
  // StyleDeclarationBlock::selectorSource, the source of its selector text and its declarations); otherwise, as
  // for a queued record, the rule, the source and the decoded name lie in a heap block of its own (few records).
  // So do the name's length and the value's range of a record whose name has narrowNameLimit units or more, whose
  // value starts narrowNameLimit units or more behind the name's end (or before it) or has narrowValueLimit units
  // or more (wide_).
  struct NamedApart {
    StyleDeclarationBlock *block;
    const StyleSource *source;
    std::u16string decoded;
    uint32_t nameLength = 0;
    uint32_t valueStart = 0;
    uint32_t valueEnd = 0;
  };
  static constexpr uint32_t narrowNameLimit = 0xff;
  static constexpr uint32_t narrowValueLimit = 0xffff;
  uint32_t nameLength() const { return wide_ ? named_->nameLength : nameLength_; }
  // Keeps the name's length and the value's range in named_ from now on.
  void widen();
  // Keeps the record's rule and source in the form above (the decoded name of a record apart stays as it is); a
  // record not named yet keeps its rule alone too (the parser gives the rule first).
  inline void place(StyleDeclarationBlock *rule, const StyleSource *from);
  void placeApart(StyleDeclarationBlock *rule, const StyleSource *from);
  void dropApart();
  union {
    StyleDeclarationBlock *block_ = nullptr;
    NamedApart *named_;
  };
  uint32_t nameStart_ = 0;
  // The name's length, the value's start less the name's end and the value's length (see wide_).
  uint32_t nameLength_ : 8 = 0;
  uint32_t valueGap_ : 8 = 0;
  uint32_t valueLength_ : 16 = 0;
};

// One bracketed part of a compound selector: [name], [name op value], with an optional namespace prefix.
struct StyleAttributeSelector {
  static constexpr uint8_t NamespaceBar = 0x02;
  StyleToken name;  // without the namespace prefix
  StyleToken op;    // the run of operator characters as written (empty without one)
  StyleToken value; // the value (inside its quotation marks when quoted)
  bool hasOperator = false;
  bool hasValue = false;
  uint32_t valueQuoteFlags = 0; // 0x02 a quoted string, 0x04 with quotation marks
  uint8_t flags = 0;
  uint32_t namespaceLength = 0; // the units of the namespace prefix (it ends one unit before the name)

  // Shrinks the decoded texts of the three tokens to their content.
  void shrinkToFit();
};

// One class, ID, pseudo-class or pseudo-element part of a compound selector, or its type selector: the range of its
// text as written in its compound's source (12 bytes). A part whose escapes a check decoded keeps the decoded text
// with its compound (StyleSelectorSimple::decodePart); the compound answers its text, its place and a token of it.
struct StyleSelectorPart {
  // Bits of flags; the bits above DecodedShift hold 1 + the index of the part's decoded token in its compound.
  static constexpr uint32_t RepeatReported = 0x1; // reported as a repetition of an earlier part of the compound
  static constexpr uint32_t DecodedShift = 1;
  uint32_t start = 0;
  uint32_t length = 0; // the units of the text as written
  uint32_t flags = 0;
};

// One compound selector: a type or universal selector and any number of class, ID, attribute and pseudo parts.
class StyleSelectorSimple : public StyleArenaObject {
public:
  // Bits of flags.
  static constexpr uint8_t Invalid = 0x01;
  static constexpr uint8_t NamespaceBar = 0x02;
  static constexpr uint8_t NoTypeSelector = 0x04;
  static constexpr uint8_t NestingSelector = 0x08;
  static constexpr uint8_t TypeSelectorPart = 0x10; // the type selector is the first of parts
  // (Of a complex selector's first compound.) The once-only check of the complex selector as a keyframe selector
  // ran.
  static constexpr uint8_t KeyframeChecked = 0x20;

  // Makes the compound of the units first .. last - 1 of its complex selector's source (owner may be null) in room
  // of arena. The compound keeps no address of its complex selector: it lies right behind it when the complex
  // selector is what the arena made last (its first compound, as the parser makes them), or else the address lies
  // in the word before the compound (8 bytes more).
  static std::unique_ptr<StyleSelectorSimple> make(StyleArena &arena, StyleSelectorComplex *owner, uint32_t first,
                                                   uint32_t last);
  StyleSelectorSimple(const StyleSelectorSimple &) = delete;
  StyleSelectorSimple &operator=(const StyleSelectorSimple &) = delete;

  // The type selector from the range first .. last - 1: a namespace prefix split off at the first '|', a trailing
  // '&' removed (NestingSelector), NoTypeSelector when nothing is left of an unprefixed name. True, with its part in
  // type, when the compound has a type selector part (TypeSelectorPart: not empty, or with a namespace prefix).
  bool setTypeSelector(uint32_t first, uint32_t last, StyleSelectorPart &type);
  // Marks this compound and every compound behind it in its complex selector invalid.
  void markInvalid();
  // Whether the type selector names an element that only SVG defines: a tag of the configuration with a definition
  // in a category whose name contains "SVG" and none in a category whose name contains "HTML".
  bool isSvgOnlyElement(CfgStore &configuration) const;

  // The pseudo parts the checks have met in the compound, recorded in its rule's wordA (the bits "...Used" of
  // StyleDeclarationBlock), and the bits of the rule the selector checks read. A compound without a complex selector,
  // or a complex selector without a rule, records nothing and answers false.
  void markAfter();
  void markBackdrop();
  void markBefore();
  void markCueNoArgument();
  void markCueWithArgument();
  void markFirstLetter();
  void markFirstLine();
  void markFootnoteCall();
  void markFootnoteMarker();
  void markHighlight();
  void markMarker();
  void markSelection();
  void markVisited();
  // The rule is the argument of selector() in @supports: the pseudo checks add no notes.
  bool inSelectorFunctionArgument() const;
  // The rule is the argument of ::slotted(): the type selector check records no element name.
  bool inTypeQuietList() const;
  // The rule stands in the style of an AMP document with the amp-runtime attribute: the type, class, ID and
  // attribute selector checks record and report no names.
  bool isMarked() const;
  bool usesAfter() const;
  bool usesBefore() const;

  // Shrinks the parts, their decoded texts and the attribute selectors to their content.
  void shrinkToFit();

  // The type selector's part (with a namespace prefix split off), or null without one.
  const StyleSelectorPart *typePart() const { return typeParts() ? partsBegin() : nullptr; }
  StyleSelectorPart *typePart() { return typeParts() ? partsBegin() : nullptr; }
  // The type selector's text (empty without one) and place (unknown without one).
  std::u16string_view typeSelectorText() const;
  Location typeSelectorLocation() const;
  // The kinds of the parts, in the order of their groups in parts (behind the type selector).
  static constexpr uint8_t ClassPart = 0;         // without the '.'
  static constexpr uint8_t IdPart = 1;            // without the '#'
  static constexpr uint8_t PseudoClassPart = 2;   // without the ':' (a functional one with its argument)
  static constexpr uint8_t PseudoElementPart = 3; // without the "::"
  // The parts of each kind in source order: views of parts.
  std::span<StyleSelectorPart> classes() { return partsOf(ClassPart); }
  std::span<const StyleSelectorPart> classes() const { return partsOf(ClassPart); }
  std::span<StyleSelectorPart> ids() { return partsOf(IdPart); }
  std::span<const StyleSelectorPart> ids() const { return partsOf(IdPart); }
  std::span<StyleSelectorPart> pseudoClasses() { return partsOf(PseudoClassPart); }
  std::span<const StyleSelectorPart> pseudoClasses() const { return partsOf(PseudoClassPart); }
  std::span<StyleSelectorPart> pseudoElements() { return partsOf(PseudoElementPart); }
  std::span<const StyleSelectorPart> pseudoElements() const { return partsOf(PseudoElementPart); }
  // Once the parser has read every part: the type selector's part first when there is one (TypeSelectorPart), then
  // the others in source order, with the kind of each (kinds); made the compound's parts in room of the arena, each
  // kind in its group and in its source order (a compound of one part keeps it in itself, taking no room).
  void setParts(StyleArena &arena, std::span<const StyleSelectorPart> partsRead, std::span<const uint8_t> kinds);

  // A part of this compound: its text (decoded once decodePart or keepDecoded recorded its decoding), its text as
  // written, its place (that of the text as written), and a token of it as a check reads it (with the decoded text).
  std::u16string_view partText(const StyleSelectorPart &part) const;
  std::u16string_view partRawText(const StyleSelectorPart &part) const;
  Location partLocation(const StyleSelectorPart &part) const;
  StyleToken partToken(const StyleSelectorPart &part) const;
  // Decodes the part's escapes once (StyleToken::unescape); nothing when its text has no backslash.
  void decodePart(StyleSelectorPart &part);
  // Records the decoding of token, a token of the part (partToken) that a check decoded; nothing when it decoded
  // nothing or the part was decoded before.
  void keepDecoded(StyleSelectorPart &part, StyleToken &&token);

  // The type selector when it is not empty or has a namespace prefix (TypeSelectorPart), then the class, ID,
  // pseudo-class and pseudo-element parts grouped by kind: one array in the run's arena, of just the parts
  // (setParts), no heap block; the one part of a compound of one lies in the compound itself.
  std::span<StyleSelectorPart> parts() { return {partsBegin(), partCount()}; }
  std::span<const StyleSelectorPart> parts() const { return {partsBegin(), partCount()}; }
  // The attribute selectors in source order (few compounds have any: they are kept with the decoded parts).
  std::span<StyleAttributeSelector> attributes() {
    return rare_ ? std::span<StyleAttributeSelector>(rare_->attributes) : std::span<StyleAttributeSelector>();
  }
  std::span<const StyleAttributeSelector> attributes() const {
    return rare_ ? std::span<const StyleAttributeSelector>(rare_->attributes)
                 : std::span<const StyleAttributeSelector>();
  }
  void addAttribute(StyleAttributeSelector &&attribute);
  // The complex selector the compound stands in, or null.
  inline StyleSelectorComplex *complex() const;
  // The compound's own text, a range of its complex selector's source.
  StyleText text() const;
  uint32_t textBegin = 0;
  uint32_t textEnd() const { return textBegin + (textLength_ < narrowTextLimit ? textLength_ : rare_->wideTextLength); }
  // The pseudo-elements the pseudo checks counted in the compound (legacy pseudo-classes of one colon with them).
  uint32_t pseudoElementCount() const { return pseudoElements_ + (rare_ ? rare_->widePseudoElements : 0); }
  void countPseudoElement() {
    if (pseudoElements_ < narrowPseudoElementLimit)
      ++pseudoElements_;
    else ++rare().widePseudoElements;
  }

private:
  // Made by make only (the room before the compound may hold its complex selector's address).
  StyleSelectorSimple(bool behindComplex, uint32_t first, uint32_t last)
      : textBegin(first), behindComplex_(behindComplex) {
    setTextEnd(last);
  }
  static void *operator new(size_t size, StyleArena &arena) = delete;
  // The text's length is kept in 16 bits and the counts and the group ends in 8 bits in the room behind the parts
  // (a sheet has a compound or more per rule); a compound whose text has narrowTextLimit units or more keeps its
  // length, and one of narrowPartLimit parts or more its count and group ends, with the rare fields.
  static constexpr uint32_t narrowTextLimit = 0xffff;
  static constexpr uint32_t narrowPartLimit = 0xff;
  static constexpr uint32_t narrowPseudoElementLimit = 0x7f;
  void setTextEnd(uint32_t last) {
    const uint32_t length = last - textBegin;
    textLength_ = static_cast<uint16_t>(length < narrowTextLimit ? length : narrowTextLimit);
    if (length >= narrowTextLimit) rare().wideTextLength = length;
  }
  // The parts: the one part itself, or the address of their array in the arena (from two parts on).
  alignas(StyleSelectorPart) std::byte partRoom_[sizeof(StyleSelectorPart)] = {};
  uint16_t textLength_ = 0;          // narrowTextLimit: see rare_->wideTextLength
  uint8_t partCount_ = 0;            // narrowPartLimit: see rare_->widePartCount
  uint8_t groupEnds_[3] = {0, 0, 0}; // where the classes, the IDs and the pseudo-classes end in parts
  uint8_t pseudoElements_ : 7 = 0;   // up to narrowPseudoElementLimit, the rest in rare_->widePseudoElements
  bool behindComplex_ : 1 = false;   // the compound lies right behind its complex selector (see make)

public:
  uint8_t flags = 0;

private:
  uint32_t partCount() const { return partCount_ < narrowPartLimit ? partCount_ : rare_->widePartCount; }
  StyleSelectorPart *partsBegin() {
    if (partCount_ == 1) return std::launder(reinterpret_cast<StyleSelectorPart *>(partRoom_));
    StyleSelectorPart *items;
    std::memcpy(&items, partRoom_, sizeof items);
    return items;
  }
  const StyleSelectorPart *partsBegin() const { return const_cast<StyleSelectorSimple *>(this)->partsBegin(); }
  std::span<StyleSelectorPart> partsOf(uint8_t kind) {
    const GroupRange range = groupRange(kind);
    return {partsBegin() + range.first, range.last - range.first};
  }
  std::span<const StyleSelectorPart> partsOf(uint8_t kind) const {
    const GroupRange range = groupRange(kind);
    return {partsBegin() + range.first, range.last - range.first};
  }
  uint32_t typeParts() const { return (flags & TypeSelectorPart) && partCount_ ? 1 : 0; }
  // The parts of a kind's group: first .. last - 1 of parts.
  struct GroupRange {
    uint32_t first;
    uint32_t last;
  };
  GroupRange groupRange(uint8_t kind) const {
    if (partCount_ >= narrowPartLimit)
      return {kind == 0 ? typeParts() : rare_->wideGroupEnds[kind - 1],
              kind == PseudoElementPart ? rare_->widePartCount : rare_->wideGroupEnds[kind]};
    return {kind == 0 ? typeParts() : groupEnds_[kind - 1], kind == PseudoElementPart ? partCount_ : groupEnds_[kind]};
  }
  const StyleSource *partSource() const;
  // The decoded token of a part, or null.
  const StyleToken *decodedToken(const StyleSelectorPart &part) const;
  // What few compounds have, made at its first need: the tokens of the parts whose escapes were decoded, the
  // attribute selectors, the counts and group ends of a compound of many parts and the length of a very long text.
  struct Rare {
    std::vector<StyleToken> decodedParts;
    std::vector<StyleAttributeSelector> attributes;
    uint32_t wideGroupEnds[3] = {0, 0, 0};
    uint32_t widePartCount = 0;
    uint32_t widePseudoElements = 0;
    uint32_t wideTextLength = 0;
  };
  Rare &rare();
  std::unique_ptr<Rare> rare_;
};

// One complex selector: compound selectors joined by combinators.
class StyleSelectorComplex : public StyleArenaObject {
public:
  // A complex selector of a rule's selector text (its range given with its parts, setParts).
  explicit StyleSelectorComplex(class StyleDeclarationBlock *owner) : list(owner) {}
  StyleSelectorComplex(const StyleSelectorComplex &) = delete;
  StyleSelectorComplex &operator=(const StyleSelectorComplex &) = delete;

  class StyleDeclarationBlock *list = nullptr;
  // The selector's text (up to the comma), a range of its rule's selector text, and that text's source (null
  // without a rule).
  inline StyleText text() const;
  inline const StyleSource *source() const;
  // The combinator in front of each compound after the first (">", "+", "~", "||" or the white space run), as a
  // range of the text's source: 8 bytes each.
  struct CombinatorRange {
    uint32_t start = 0;
    uint32_t length = 0;
  };
  // The compounds and the combinators, made whole together once the complex selector is parsed (one array of the
  // arena for both, with their counts and the selector's text range; a lone compound without a combinator whose
  // text is the selector's kept in the complex selector itself, the range then being the compound's).
  std::span<std::unique_ptr<StyleSelectorSimple>> compounds() { return compoundsAndCombinators_.first(); }
  std::span<const std::unique_ptr<StyleSelectorSimple>> compounds() const { return compoundsAndCombinators_.first(); }
  std::span<const CombinatorRange> combinators() const { return compoundsAndCombinators_.second(); }
  // The parts once the complex selector of the units first .. last - 1 of its rule's selector text is parsed (kept
  // out of line: inlined into the selector list's reader, it left that reader's scan short of registers).
  [[gnu::noinline]] void setParts(StyleArena &arena, std::span<std::unique_ptr<StyleSelectorSimple>> compounds,
                                  std::span<CombinatorRange> combinators, uint32_t first, uint32_t last);
  // The range of the selector's text (0 .. 0 before setParts).
  uint32_t textBegin() const { return textRange().begin; }
  uint32_t textEnd() const { return textRange().end; }

  // Shrinks every compound selector to its content.
  void shrinkToFit();

private:
  struct TextRange {
    uint32_t begin = 0;
    uint32_t end = 0;
  };
  inline TextRange textRange() const;
  StyleArenaArrayPair<std::unique_ptr<StyleSelectorSimple>, CombinatorRange, TextRange> compoundsAndCombinators_;
};

// The rule object (a selector list with its declarations), made in the checker's list of them
// (StyleChecker::rules), which keeps it until the run ends.
class StyleDeclarationBlock {
public:
  // Bits of wordA.
  static constexpr uint32_t DoneByWalker = 0x01;
  static constexpr uint32_t StyleAttributeRule = 0x20;
  static constexpr uint32_t IsArgument = 0x20000;
  static constexpr uint32_t SlottedArgument = 0x40000;
  static constexpr uint32_t HostContextArgument = 0x100000;
  static constexpr uint32_t HostArgument = 0x200000;
  static constexpr uint32_t SupportsSelector = 0x800000;
  static constexpr uint32_t NotArgument = 0x1000000;
  static constexpr uint32_t HasArgument = 0x2000000;
  static constexpr uint32_t NthOfList = 0x20000000;
  // Bits of wordA that the pseudo checks set (StyleSelectorSimple::markFirstLetter and the others).
  static constexpr uint32_t FirstLetterUsed = 0x200;
  static constexpr uint32_t FirstLineUsed = 0x400;
  static constexpr uint32_t VisitedUsed = 0x800;
  static constexpr uint32_t SelectionUsed = 0x1000;
  static constexpr uint32_t AfterUsed = 0x2000;
  static constexpr uint32_t BeforeUsed = 0x4000;
  static constexpr uint32_t FootnoteCallUsed = 0x8000;
  static constexpr uint32_t FootnoteMarkerUsed = 0x10000;
  static constexpr uint32_t CueUsed = 0x80000;
  static constexpr uint32_t MarkerUsed = 0x400000;
  static constexpr uint32_t HighlightUsed = 0x4000000;
  static constexpr uint32_t CueFunctionUsed = 0x8000000;
  static constexpr uint32_t BackdropUsed = 0x10000000;
  // Bits of wordB.
  static constexpr uint32_t AmpRuntime = 0x01;
  static constexpr uint32_t WhereArgument = 0x02;
  static constexpr uint32_t RelativeList = 0x08;
  static constexpr uint32_t OneSelectorReported = 0x80;
  static constexpr uint32_t UniversalSyntax = 0x04; // a @property rule whose syntax descriptor is "*"

  StyleDeclarationBlock() = default;
  StyleDeclarationBlock(const StyleDeclarationBlock &) = delete;
  StyleDeclarationBlock &operator=(const StyleDeclarationBlock &) = delete;
  ~StyleDeclarationBlock();

  // Sets wordA and wordB from the request flags of the rule's maker (only the first of 2, 4, 8, 0x10, 0x40, 0x80
  // and 0x100 counts; 1 marks the rule of a style attribute).
  void setRequestFlags(uint32_t requestFlags);
  // The first declaration whose property name equals name ignoring case, or null.
  StyleDeclaration *findProperty(std::u16string_view name) const;

  // The questions about the elements the selectors can match ("the subject" is the last compound of a complex
  // selector). mayMatchElement: 1 for a style attribute of that element, else the index of the first selector whose
  // subject has that type, "*" or no type selector; targetsElement the same with the type required; -1 when none.
  int64_t mayMatchElement(std::u16string_view elementName) const;
  int64_t targetsElement(std::u16string_view elementName) const;
  // Whether every selector's subject has a type from names (ended by an empty name).
  bool allSubjectsNamed(const char16_t *const *names) const;
  // Whether every selector's subject is an element that only SVG defines (StyleSelectorSimple::isSvgOnlyElement);
  // false for a selector without compounds; for a style attribute's rule whether its element is one; true for any
  // other rule without selectors.
  bool allSubjectsSvgOnly(CfgStore &configuration) const;
  // The index of the first selector with a compound that uses the pseudo-class (ignoring case), or -1.
  int64_t findPseudoClassSelector(std::u16string_view pseudoClass) const;
  // Makes child a rule nested in parent.
  static void appendChildBlock(StyleDeclarationBlock &parent, StyleDeclarationBlock &child);
  // Shrinks the rule to its content once the run no longer adds to it (the result's compaction): every complex
  // selector and the list of nested rules (the declarations' room is the arena's).
  void shrinkToFit();

  // The declarations of the block in source order (kept by the checker's stylesarray; the list keeps the first
  // and the count of records made one after another, other lists' room is the arena's). The field after it lies in
  // the room at its end (no_unique_address lets a member's tail padding be used).
  [[no_unique_address]] StyleArenaList<StyleDeclaration *> declarations;
  uint32_t wordA = 0;
  // The first of them, or null.
  StyleDeclaration *firstDeclaration() const { return declarations.empty() ? nullptr : declarations[0]; }
  // The selector list's text (empty for a style attribute), read from its start, and its source, which is also
  // that of the declarations (setSource: a rule without a selector text takes its first declaration's source);
  // the parser reads the text with a cursor of its own.
  StyleText selectorText() const {
    StyleText text;
    text.source = selectorSource_;
    text.begin = text.position = selectorBegin_;
    text.end = selectorBegin_ + (selectorLength_ < wideSelectorLength ? selectorLength_ : extras_->selectorLength);
    return text;
  }
  const StyleSource *selectorSource() const { return selectorSource_; }
  void setSelectorText(const StyleText &text) {
    selectorSource_ = text.source;
    selectorBegin_ = text.begin;
    const uint32_t length = text.end - text.begin;
    selectorLength_ = (length < wideSelectorLength ? length : wideSelectorLength) & wideSelectorLength;
    if (length >= wideSelectorLength) extras().selectorLength = length;
  }
  void setSource(const StyleSource &source) { selectorSource_ = &source; }

private:
  const StyleSource *selectorSource_ = nullptr;
  uint32_t selectorBegin_ = 0;

public:
  // The colours the rule's declarations set for the text (here) and its background (backgroundColour, below)
  // (0xRRGGBB, -1 unset: a colour takes 25 bits with the sign), for the contrast check, and the name of the
  // declaration that set one last, where its message goes (colourWhere: its place, kept as the name's range;
  // hasColourWhere false until a colour is recorded).
  int32_t foregroundColour : 25 = -1;
  uint32_t kind : 7 = 0; // the at-rule kind of the block the rule stands in (0: a style rule or attribute; below 128)
  [[no_unique_address]] StyleArenaArray<std::unique_ptr<StyleSelectorComplex>> complexSelectors; // made whole once
                                                                                                 // the list is parsed
  int32_t backgroundColour : 25 = -1;

private:
  // The colour name's range: its start less the selector text's start in 11 bits and its length in 5 bits, when
  // it lies in the selector text's source at or after the selector text's start, both fit and the length is not 0
  // (else colourApart_; a rule with neither has no colour name).
  static constexpr uint32_t wideColourOffset = 0x7ff;
  static constexpr uint32_t wideColourLength = 0x1f;
  uint32_t colourLength_ : 5 = 0;
  bool colourApart_ : 1 = false;  // the colour name's source, start and length are kept in the extras
  bool colourQuoted_ : 1 = false; // the colour name's token is a quoted string (its place takes the marks in)

public:
  uint32_t wordB : 8 = 0;
  bool hasSelectorText : 1 = false;  // false: made without a selector text
  bool fontFaceSelector : 1 = false; // the list's one selector reads "font-face" (StyleChecker::fontFaceSelectorText)

private:
  // The selector text's length (wideSelectorLength: the extras' selectorLength).
  static constexpr uint32_t wideSelectorLength = 0x7ff;
  uint32_t selectorLength_ : 11 = 0;
  uint32_t colourOffset_ : 11 = 0;

public:
  // The enclosing style rule of a nested rule, and the rules nested in this one (both kept apart with the rare
  // fields: few rules are nested).
  StyleDeclarationBlock *parentRule() const { return extras_ ? extras_->parentRule : nullptr; }
  std::span<StyleDeclarationBlock *const> nestedRules() const {
    return extras_ ? std::span<StyleDeclarationBlock *const>(extras_->nestedRules)
                   : std::span<StyleDeclarationBlock *const>();
  }
  // The selector list whose argument this rule's list is (of :not(), :is() and the like), or null (kept apart
  // with the rare fields).
  StyleDeclarationBlock *outerContext() const { return extras_ ? extras_->outerContext : nullptr; }
  void setOuterContext(StyleDeclarationBlock *outer);
  bool hasColourWhere() const { return colourApart_ || colourLength_ != 0; }
  Location colourWhere() const;
  void setColourWhere(const StyleToken &name);

  // What few rules have, kept apart (made at its first setting): where messages about the rule as a whole go (the
  // at-rule name of a descriptor block; unknown: the selector text), and the element that carries the style
  // attribute of an attribute rule (empty for rules; the text is the sheet parser's
  // StyleSheetParser::attributeElementNames, kept for the run).
  const Location &messageWhere() const;
  void setMessageWhere(const Location &where);
  std::u16string_view elementName() const { return extras_ ? extras_->elementName : std::u16string_view(); }
  void setElementName(std::u16string_view name);

private:
  struct Extras {
    Location messageWhere;
    std::u16string_view elementName;
    std::vector<StyleDeclarationBlock *> nestedRules;
    StyleDeclarationBlock *parentRule = nullptr;
    StyleDeclarationBlock *outerContext = nullptr;
    const StyleSource *colourSource = nullptr; // see colourApart_
    uint32_t colourStart = 0;
    uint32_t colourLength = 0;
    uint32_t selectorLength = 0; // see selectorLength_
  };
  Extras &extras();
  std::unique_ptr<Extras> extras_;
};

// The model's objects lie packed in the run's arena (see style_arena.h).
static_assert(alignof(StyleSelectorSimple) <= StyleArenaObject::alignment);
static_assert(alignof(StyleSelectorComplex) <= StyleArenaObject::alignment);
// A sheet makes a compound or more per rule: its text's start and length, its one part or its parts' address, the
// counts in 8 bits and the rare fields' address (its complex selector is the object right in front of it, or its
// address lies in the word before it).
static_assert(sizeof(void *) != 8 || sizeof(StyleSelectorSimple) == 32);
// A compound made right behind its complex selector lies aligned for itself.
static_assert(sizeof(StyleSelectorComplex) % alignof(StyleSelectorSimple) == 0);
// And a complex selector or more per rule: its rule and one word for its compounds, its combinators and its text's
// range (their array's address, the counts and the range lying in the array, or its one compound, whose range is
// the selector's).
static_assert(sizeof(void *) != 8 || sizeof(StyleSelectorComplex) == 16);
// A sheet makes one record per declaration: its rule, its name's start, the flags, one word of numbers and one of
// the name's length and the value's range in 8, 8 and 16 bits (and no pointer to it in the run's list of them:
// StyleRecordList).
static_assert(sizeof(void *) != 8 || sizeof(StyleDeclaration) == 24);
// And a rule object per rule: its declarations, its selector text's source, start and length in 11 bits, its complex
// selectors (one word), the two words of flags (the second of 8 bits, with the bits), the colours in 25 bits and
// their name's range in 11 and 5 bits, the kind in 7 bits, the rare fields' address.
static_assert(sizeof(void *) != 8 || sizeof(StyleDeclarationBlock) == 56);

StyleSelectorComplex::TextRange StyleSelectorComplex::textRange() const {
  if (const TextRange *range = compoundsAndCombinators_.header()) return *range;
  const auto lone = compounds();
  return lone.empty() ? TextRange() : TextRange{lone.front()->textBegin, lone.front()->textEnd()};
}

const StyleSource *StyleSelectorComplex::source() const { return list ? list->selectorSource() : nullptr; }

StyleText StyleSelectorComplex::text() const {
  const StyleSource *from = source();
  if (!from) return StyleText();
  const TextRange range = textRange();
  return StyleText(*from, range.begin, range.end);
}

StyleSelectorComplex *StyleSelectorSimple::complex() const {
  auto *at = const_cast<std::byte *>(reinterpret_cast<const std::byte *>(this));
  if (behindComplex_) return std::launder(reinterpret_cast<StyleSelectorComplex *>(at - sizeof(StyleSelectorComplex)));
  StyleSelectorComplex *owner;
  std::memcpy(&owner, at - sizeof owner, sizeof owner);
  return owner;
}

const StyleSource *StyleDeclaration::source() const {
  return apart_ ? named_->source : block_ ? block_->selectorSource() : nullptr;
}

std::u16string_view StyleDeclaration::nameText() const {
  if (escapedName_) return named_->decoded;
  const StyleSource *from = source();
  return from ? from->text().substr(nameStart_, nameLength()) : std::u16string_view();
}

void StyleDeclaration::place(StyleDeclarationBlock *rule, const StyleSource *from) {
  if (!apart_ && !escapedName_ && !wide_ && (!from || (rule && rule->selectorSource() == from))) block_ = rule;
  else placeApart(rule, from);
}

// The rule a compound selector stands in (through its complex selector), or null.
StyleDeclarationBlock *getSelectorNestingContext(const StyleSelectorSimple &compound);
