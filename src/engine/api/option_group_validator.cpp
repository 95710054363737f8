// The validator option group: its descriptor table, the fix-ups of its registry values, numbered program flags and
// allowed repeated words.
#include <string>

#include "base/kz_node.h"
#include "engine/api/option_groups.h"
#include "engine/api/option_xml.h"
#include "platform/system_sounds.h"
#include "platform/text.h"

namespace {

using Z = ZazuverivOptionGroup;
// Bits 0 to 30 are on. The numbered flags use bits 0 to 29 of a word, so every numbered flag in a
// word with this default starts switched on.
constexpr uint32_t defaultProgramFlags = 0x7FFFFFFF; // every program flag word but the CSS checker flags
// readXml looks up the row by this name to learn whether the words were read, so the row and the
// lookup must use the same constant.
constexpr const char16_t *repeatedWordsAttribute = u"repeatedwordsallow";
// The sounds are not reset and, like the line length, are read from XML but never written.
constexpr uint32_t sound = 0;

// The last four rows have neither a registry name nor an XML name: they take part in reset and
// copying only. The range 1 to 9999 of the two maximum counts is a rule for values that come from
// XML.
constexpr OptionField<Z> validatorRows[] = {
    flagsOption(u"EntityFlags40", &Z::entityFlags, 0x3FFE000F).xml(u"entityflags", 3),
    flagsOption(u"OutputFlags40", &Z::outputFlags, 0x3DE0076B).xml(u"outputflags", 7),
    flagsOption(u"ZazuverivFlags40", &Z::validatorFlags, 0x3B01C916).xml(u"validatorflags", 16),
    flagsOption(u"ZazuverivFlags250", &Z::validatorFlags2, 0x3F8D8000).xml(u"validatorflags2", 17),
    flagsOption(u"ZazuverivFlags3", &Z::validatorFlags3, 0x0000FFF7).xml(u"validatorflags3", 18),
    intOption(u"DOCTYPE_HTML5", &Z::doctypeHtml5, 0).xml(u"doctype_html5", 19).with(OptionRule::xmlLeadingNumber),
    flagsOption(u"StyleCheckerFlagsV50", &Z::styleCheckerFlags, 0x3FFF0001).xml(u"stylecheckerflags", 15),
    flagsOption(u"ProgramFlags40", &Z::programFlags1, defaultProgramFlags).xml(u"programflags", 8),
    flagsOption(u"ProgramFlags240", &Z::programFlags2, defaultProgramFlags).xml(u"programflags2", 9),
    flagsOption(u"ProgramFlags3V45", &Z::programFlags3, defaultProgramFlags).xml(u"programflags3", 10),
    flagsOption(u"ProgramFlags4V45", &Z::programFlags4, defaultProgramFlags).xml(u"programflags4", 11),
    flagsOption(u"ProgramFlags5V45", &Z::programFlags5, defaultProgramFlags).xml(u"programflags5", 12),
    flagsOption(u"ProgramFlags6V45", &Z::programFlags6, defaultProgramFlags).xml(u"programflags6", 14),
    flagsOption(u"ProgramFlags50040", &Z::programFlags500, defaultProgramFlags).xml(u"programflags500", 13),
    flagsOption(u"CSSCheckerFlagsV180", &Z::cssCheckerFlags, 0x00FFFB9F).xml(u"csscheckerflagsV180", 1),
    flagsOption(u"CSSCheckerFlags2", &Z::cssCheckerFlags2, defaultProgramFlags).xml(u"csscheckerflags2", 2),
    flagsOption(u"JSONCheckerFlags", &Z::jsonCheckerFlags, 0x0000FFFF).xml(u"jsoncheckerflags", 4),
    intOption(u"MaxMisspelledWordsInMessage", &Z::maxMisspelledWordsInMessage, 50),
    textOption(u"RepeatedWordsAllow", &Z::repeatedWordsAllow).xml(repeatedWordsAttribute, 20),
    textOption(u"ErrorsOrWarningsSound", &Z::errorsOrWarningsSound, nullptr, sound).xml(u"errorsorwarningssound"),
    textOption(u"NoErrorsOrWarningsSound", &Z::noErrorsOrWarningsSound, nullptr, sound)
        .xml(u"noerrorsorwarningssound"),
    intOption(u"LineLength", &Z::lineLength, 70).xml(u"linelength"),
    intOption(u"MaximumErrors", &Z::maximumErrors, 20).xml(u"maximumerrors", 5).xmlRange(1, 9999),
    intOption(u"MaximumWarnings", &Z::maximumWarnings, 30).xml(u"maximumwarnings", 6).xmlRange(1, 9999),
    flagsOption<Z>(nullptr, &Z::programFlags660, defaultProgramFlags),
    flagsOption<Z>(nullptr, &Z::programFlags690, defaultProgramFlags),
    flagsOption<Z>(nullptr, &Z::programFlags720, defaultProgramFlags),
    flagsOption<Z>(nullptr, &Z::programFlags750, defaultProgramFlags),
};

// text becomes the desktop's sound of event when it is empty and the desktop has one.
void defaultSound(StrStore &text, std::u16string_view event) {
  // A sound already chosen wins. If the desktop has none for the event either, the text stays
  // empty.
  if (!text.isEmpty()) return;
  const std::u16string found = sounds::themeSoundFile(event);
  if (!found.empty()) text.setStringAndStringLength(found.data(), static_cast<int64_t>(found.size()));
}

} // namespace

// The repeated words are a row as text, but the list split from them is not, so the methods that
// change the text must also look after repeatedWordsList.
const OptionTable<ZazuverivOptionGroup> validatorOptionFields{validatorRows};

ZazuverivOptionGroup::ZazuverivOptionGroup() { reset(OptionReset::created); }

void ZazuverivOptionGroup::copyFrom(const ZazuverivOptionGroup &other) {
  if (&other == this) return;
  copyFields(*this, other, validatorOptionFields);
  // The split words are cloned item by item, so each group owns its own. They must match the text
  // that copyFields has just brought over, or this group would go on allowing its old words.
  repeatedWordsList.entries.copyFrom(other.repeatedWordsList.entries,
                                     [](const StringArrayItem *item) { return new StringArrayItem(*item); });
  repeatedWordsList.maxEntries = other.repeatedWordsList.maxEntries;
}

void ZazuverivOptionGroup::reset(uint32_t mask) {
  // The three reasons for a reset have the same effect here; a mask with none of them changes
  // nothing.
  if (!(mask & (OptionReset::created | OptionReset::defaults | OptionReset::byUser))) return;
  resetFields(*this, validatorOptionFields, OptionRule::mainSet);
  // The list is derived from repeatedWordsAllow. Left alone, it would keep allowing the words from
  // before the reset, since it is split again only when empty.
  repeatedWordsList.clear();
}

void ZazuverivOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  // The result has one bit for each field that the element supplied. The split list is dropped
  // only if the repeated words are among them; otherwise the text is unchanged and the list still
  // fits it.
  const uint64_t taken = readXmlFields(*this, element, validatorOptionFields);
  if (taken & xmlFieldBit<Z>(validatorOptionFields, repeatedWordsAttribute)) repeatedWordsList.clear();
}

void ZazuverivOptionGroup::writeXml(KZNodeClass &element) const {
  writeXmlFields(*this, element, validatorOptionFields);
}

bool ZazuverivOptionGroup::readRegistry(RegistryAccess &registry) {
  const bool ok = readRegistryFields(*this, registry, validatorOptionFields);
  // One output flag is forced on and one validator flag forced off after each read, so a stored
  // value cannot change either of them.
  outputFlags |= outputFlagAfterRead;
  validatorFlags2 &= ~validatorFlag2ClearedAfterRead;
  repeatedWordsList.clear(); // split again from the text read on first use
  // The sounds have no default in the table, so they are filled in here, after the read, and only
  // where the registry left them empty.
  defaultSound(errorsOrWarningsSound, sounds::errorEvent);
  defaultSound(noErrorsOrWarningsSound, sounds::doneEvent);
  return ok;
}

bool ZazuverivOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, validatorOptionFields);
}

namespace {

// The member word of a numbered program flag and, in bit, its bit; null (bit 0) when the number names none.
uint32_t ZazuverivOptionGroup::*programFlagMember(uint32_t number, uint32_t &bit) {
  struct Range {
    uint32_t first;
    uint32_t ZazuverivOptionGroup::*word;
  };
  // Each entry covers 30 numbers from its first one on, so 151 to 180 lie in programFlags6. The
  // numbers 0, 181 to 499, 530 to 599 and those from 780 on belong to no word.
  static constexpr Range ranges[] = {
      {1, &ZazuverivOptionGroup::programFlags1},       {31, &ZazuverivOptionGroup::programFlags2},
      {61, &ZazuverivOptionGroup::programFlags3},      {91, &ZazuverivOptionGroup::programFlags4},
      {121, &ZazuverivOptionGroup::programFlags5},     {151, &ZazuverivOptionGroup::programFlags6},
      {500, &ZazuverivOptionGroup::programFlags500},   {600, &ZazuverivOptionGroup::cssCheckerFlags},
      {630, &ZazuverivOptionGroup::cssCheckerFlags2},  {660, &ZazuverivOptionGroup::programFlags660},
      {690, &ZazuverivOptionGroup::programFlags690},   {720, &ZazuverivOptionGroup::programFlags720},
      {750, &ZazuverivOptionGroup::programFlags750},
  };
  for (const Range &range : ranges) {
    // For number 45 the entry that begins at 31 matches, as 45 is below 61; the bit is 1 << 14 in
    // programFlags2. The ranges do not overlap, so the order of the entries does not matter.
    if (number >= range.first && number < range.first + 30) {
      bit = 1u << (number - range.first);
      return range.word;
    }
  }
  bit = 0;
  return nullptr;
}

} // namespace

// Gives the caller the word itself for changing a flag: set or clear bit in it. The caller must
// test for null, which stands for a number outside the ranges.
uint32_t *ZazuverivOptionGroup::programFlagWord(uint32_t number, uint32_t &bit) {
  uint32_t ZazuverivOptionGroup::*word = programFlagMember(number, bit);
  return word ? &(this->*word) : nullptr;
}

bool ZazuverivOptionGroup::getProgramFlag(uint32_t number) const {
  uint32_t bit = 0;
  uint32_t ZazuverivOptionGroup::*word = programFlagMember(number, bit);
  // A number that names no flag counts as switched on, so whatever asks with such a number is not
  // suppressed.
  return word ? (this->*word & bit) != 0 : true;
}

bool ZazuverivOptionGroup::isRepeatedWordAllowed(const StrStore &word) {
  // The text is split on the first question and the list is kept for later ones, which is why this
  // method is not const. Code that changes repeatedWordsAllow must clear the list, or the old
  // words stay in force.
  if (repeatedWordsList.count() == 0 && !repeatedWordsAllow.isEmpty())
    repeatedWordsList.addSplit(repeatedWordsAllow.c_str(), u',', 1 | 2 | 4);
  // A result of 0 from find means that the word is not in the list.
  return repeatedWordsList.find(word, 0) != 0;
}
