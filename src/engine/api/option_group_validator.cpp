// The validator option group: reset, XML attributes, numbered program flags and allowed repeated words.
#include "base/kz_node.h"
#include "engine/api/option_groups.h"
#include "engine/api/option_xml.h"
#include "platform/text.h"

ZazuverivOptionGroup::ZazuverivOptionGroup() { reset(OptionReset::created); }

void ZazuverivOptionGroup::copyFrom(const ZazuverivOptionGroup &other) {
  if (&other == this) return;
  errorsOrWarningsSound = other.errorsOrWarningsSound;
  noErrorsOrWarningsSound = other.noErrorsOrWarningsSound;
  repeatedWordsAllow = other.repeatedWordsAllow;
  repeatedWordsList.entries.copyFrom(other.repeatedWordsList.entries,
                                     [](const StringArrayItem *item) { return new StringArrayItem(*item); });
  repeatedWordsList.maxEntries = other.repeatedWordsList.maxEntries;
  entityFlags = other.entityFlags;
  outputFlags = other.outputFlags;
  lineLength = other.lineLength;
  validatorFlags = other.validatorFlags;
  validatorFlags2 = other.validatorFlags2;
  validatorFlags3 = other.validatorFlags3;
  styleCheckerFlags = other.styleCheckerFlags;
  maxMisspelledWordsInMessage = other.maxMisspelledWordsInMessage;
  programFlags500 = other.programFlags500;
  programFlags1 = other.programFlags1;
  programFlags2 = other.programFlags2;
  programFlags3 = other.programFlags3;
  programFlags4 = other.programFlags4;
  programFlags5 = other.programFlags5;
  programFlags6 = other.programFlags6;
  cssCheckerFlags = other.cssCheckerFlags;
  cssCheckerFlags2 = other.cssCheckerFlags2;
  programFlags660 = other.programFlags660;
  programFlags690 = other.programFlags690;
  programFlags720 = other.programFlags720;
  programFlags750 = other.programFlags750;
  jsonCheckerFlags = other.jsonCheckerFlags;
  doctypeHtml5 = other.doctypeHtml5;
  maximumErrors = other.maximumErrors;
  maximumWarnings = other.maximumWarnings;
}

void ZazuverivOptionGroup::reset(uint32_t mask) {
  if (!(mask & (OptionReset::created | OptionReset::defaults | OptionReset::byUser))) return;
  repeatedWordsAllow.clear();
  repeatedWordsList.clear();
  entityFlags = defaultEntityFlags;
  outputFlags = defaultOutputFlags;
  lineLength = 70;
  validatorFlags = defaultValidatorFlags;
  validatorFlags2 = defaultValidatorFlags2;
  validatorFlags3 = defaultValidatorFlags3;
  styleCheckerFlags = defaultStyleCheckerFlags;
  maxMisspelledWordsInMessage = 50;
  programFlags500 = defaultProgramFlags;
  programFlags1 = defaultProgramFlags;
  programFlags2 = defaultProgramFlags;
  programFlags3 = defaultProgramFlags;
  programFlags4 = defaultProgramFlags;
  programFlags5 = defaultProgramFlags;
  programFlags6 = defaultProgramFlags;
  cssCheckerFlags = defaultCssCheckerFlags;
  cssCheckerFlags2 = defaultProgramFlags;
  programFlags660 = defaultProgramFlags;
  programFlags690 = defaultProgramFlags;
  programFlags720 = defaultProgramFlags;
  programFlags750 = defaultProgramFlags;
  jsonCheckerFlags = defaultJsonCheckerFlags;
  doctypeHtml5 = 0;
  maximumErrors = 20;
  maximumWarnings = 30;
}

namespace {

// The flag words of the validator group by their attribute names, in the order the writer sets them before the
// limits ("maximumerrors", "maximumwarnings") and after.
struct FlagAttribute {
  const char16_t *name;
  uint32_t ZazuverivOptionGroup::*field;
};
constexpr FlagAttribute flagsBeforeLimits[] = {
    {u"csscheckerflagsV180", &ZazuverivOptionGroup::cssCheckerFlags},
    {u"csscheckerflags2", &ZazuverivOptionGroup::cssCheckerFlags2},
    {u"entityflags", &ZazuverivOptionGroup::entityFlags},
    {u"jsoncheckerflags", &ZazuverivOptionGroup::jsonCheckerFlags},
};
constexpr FlagAttribute flagsAfterLimits[] = {
    {u"outputflags", &ZazuverivOptionGroup::outputFlags},
    {u"programflags", &ZazuverivOptionGroup::programFlags1},
    {u"programflags2", &ZazuverivOptionGroup::programFlags2},
    {u"programflags3", &ZazuverivOptionGroup::programFlags3},
    {u"programflags4", &ZazuverivOptionGroup::programFlags4},
    {u"programflags5", &ZazuverivOptionGroup::programFlags5},
    {u"programflags500", &ZazuverivOptionGroup::programFlags500},
    {u"programflags6", &ZazuverivOptionGroup::programFlags6},
    {u"stylecheckerflags", &ZazuverivOptionGroup::styleCheckerFlags},
    {u"validatorflags", &ZazuverivOptionGroup::validatorFlags},
    {u"validatorflags2", &ZazuverivOptionGroup::validatorFlags2},
    {u"validatorflags3", &ZazuverivOptionGroup::validatorFlags3},
};

// Takes a message limit only from 1 to 9999.
void readLimit(const KZNodeClass &element, const char16_t *name, int32_t &field) {
  int32_t value = 0;
  if (optionxml::readInt(element, name, value) && value >= 1 && value <= 9999) field = value;
}

} // namespace

void ZazuverivOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  optionxml::readText(element, u"errorsorwarningssound", errorsOrWarningsSound);
  optionxml::readText(element, u"noerrorsorwarningssound", noErrorsOrWarningsSound);
  if (optionxml::readText(element, u"repeatedwordsallow", repeatedWordsAllow)) repeatedWordsList.clear();
  for (const FlagAttribute &flag : flagsBeforeLimits) optionxml::readFlags(element, flag.name, this->*flag.field);
  for (const FlagAttribute &flag : flagsAfterLimits) optionxml::readFlags(element, flag.name, this->*flag.field);
  optionxml::readInt(element, u"linelength", lineLength);
  readLimit(element, u"maximumerrors", maximumErrors);
  readLimit(element, u"maximumwarnings", maximumWarnings);
  if (const StrStore *doctype = element.getAttributeValueStr(u"doctype_html5", 1))
    doctypeHtml5 = u16::toInt(doctype->c_str());
}

void ZazuverivOptionGroup::writeXml(KZNodeClass &element) const {
  for (const FlagAttribute &flag : flagsBeforeLimits) optionxml::writeFlags(element, flag.name, this->*flag.field);
  optionxml::writeInt(element, u"maximumerrors", maximumErrors);
  optionxml::writeInt(element, u"maximumwarnings", maximumWarnings);
  for (const FlagAttribute &flag : flagsAfterLimits) optionxml::writeFlags(element, flag.name, this->*flag.field);
  optionxml::writeInt(element, u"doctype_html5", doctypeHtml5);
  optionxml::writeText(element, u"repeatedwordsallow", repeatedWordsAllow);
}

namespace {

// The member word of a numbered program flag and, in bit, its bit; null (bit 0) when the number names none.
uint32_t ZazuverivOptionGroup::*programFlagMember(uint32_t number, uint32_t &bit) {
  struct Range {
    uint32_t first;
    uint32_t ZazuverivOptionGroup::*word;
  };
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
    if (number >= range.first && number < range.first + 30) {
      bit = 1u << (number - range.first);
      return range.word;
    }
  }
  bit = 0;
  return nullptr;
}

} // namespace

uint32_t *ZazuverivOptionGroup::programFlagWord(uint32_t number, uint32_t &bit) {
  uint32_t ZazuverivOptionGroup::*word = programFlagMember(number, bit);
  return word ? &(this->*word) : nullptr;
}

bool ZazuverivOptionGroup::getProgramFlag(uint32_t number) const {
  uint32_t bit = 0;
  uint32_t ZazuverivOptionGroup::*word = programFlagMember(number, bit);
  return word ? (this->*word & bit) != 0 : true;
}

bool ZazuverivOptionGroup::isRepeatedWordAllowed(const StrStore &word) {
  if (repeatedWordsList.count() == 0 && !repeatedWordsAllow.isEmpty())
    repeatedWordsList.addSplit(repeatedWordsAllow.c_str(), u',', 1 | 2 | 4);
  return repeatedWordsList.find(word, 0) != 0;
}
