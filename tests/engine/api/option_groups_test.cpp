// The option groups of a configuration: resets, the XML attribute readers and writers, the numbered program flags,
// the allowed repeated words, the link checker's path-map document and the HTML Tidy profiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "base/error_info.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

std::string text(const StrStore &s) { return utf8(s.view()); }
// The pointer form tells a null field, shown as "(none)", from an empty one, shown as "". Both
// forms give UTF-8 so that a failed comparison prints readable text.
std::string text(const StrStore *s) { return s ? utf8(s->view()) : "(none)"; }

// A global configuration whose data folder is a fresh folder of the test.
GlobalConfigClass &globalWithDataFolder(const std::string &tag) {
  // One object serves the whole test program and is not freed. Option groups are constructed with
  // this object, so it has to outlive them. Each call points its data folder elsewhere, which
  // means a test should call this function before it builds its groups and should put back any
  // other field it changes.
  static GlobalConfigClass *global = new GlobalConfigClass();
  const std::string folder = testenv::freshDir(tag);
  global->dataFolder.setString(u16::fromUtf8(folder).c_str());
  // No test creates this folder. It only matters as the place default paths fall back to while
  // dataFolderSet is false, as the last checks of ResetsKeepOrRestoreTheWindowPlace show.
  global->programFolder.setString(u"/opt/brindle");
  global->dataFolderSet = true;
  return *global;
}

// An element "e" with the attributes given as name, value pairs.
struct Element {
  using Attributes = std::vector<std::pair<std::u16string, std::u16string>>;
  KZNodeClass node;
  // The pairs are added in the order given, and a value may be empty. That matters for
  // "resettodefault", where an attribute with an empty value still has an effect.
  explicit Element(const Attributes &attributes) {
    node.setElementName(StrStore(u"e"));
    for (const auto &[name, value] : attributes) node.addAttributeString(name.c_str(), value.c_str());
  }
};

std::string attribute(const KZNodeClass &element, const char16_t *name) {
  // A null result means that the element has no such attribute. It becomes "(absent)" so that an
  // expectation can tell it from an attribute that is present with an empty value.
  const char16_t *value = element.getAttributeValue(name, 1);
  return value ? utf8(value) : "(absent)";
}

// The names of the element's real attributes in their order.
std::vector<std::string> attributeNames(const KZNodeClass &element) {
  std::vector<std::string> names;
  // Counting starts at 1 because slot 0 does not hold one of the real attributes. An element to
  // which nothing was written therefore gives an empty list, which the first row of
  // DefaultsAndWriterFlags relies on.
  for (uint64_t i = 1; i < element.attributeCount(); ++i) names.push_back(utf8(element.attributeAt(i)->name()));
  return names;
}

// --- the validator group ---------------------------------------------------------------------------------------

TEST(ZazuverivOptionGroupTest, ResetByMask) {
  ZazuverivOptionGroup group;
  // Gives values that differ from the defaults. It runs again before each mask below, since the
  // reset before it has put the defaults back and a reset that did nothing would otherwise pass.
  auto change = [&group] {
    group.errorsOrWarningsSound.setString(u"bad.wav");
    group.noErrorsOrWarningsSound.setString(u"good.wav");
    group.repeatedWordsAllow.setString(u"the");
    group.entityFlags = 1;
    group.programFlags720 = 2;
    group.maxMisspelledWordsInMessage = 3;
    group.maximumWarnings = 4;
  };
  change();
  // A mask without bits changes nothing, so the values set by change() are still there.
  group.reset(0);
  EXPECT_EQ(group.entityFlags, 1u);
  EXPECT_EQ(group.programFlags720, 2u);
  EXPECT_EQ(text(group.repeatedWordsAllow), "the");

  // Each bit is tried alone: any one of the three is enough to restore the whole group. The
  // checker groups differ here, as their reset ignores the value 1.
  for (uint32_t mask : {1u, 2u, 4u}) {
    change();
    // The look-up comes before the reset so that a word list already built from "the" has to be
    // dropped as well. It also shows that letter case does not count, as "THE" matches "the".
    EXPECT_TRUE(group.isRepeatedWordAllowed(StrStore(u"THE")));
    group.reset(mask);
    // The default sets bits 0 to 3 and 17 to 29, so neither the 1 set above nor a plain zero can
    // pass for it.
    EXPECT_EQ(group.entityFlags, 0x3FFE000Fu) << mask;
    EXPECT_EQ(group.programFlags720, 0x7FFFFFFFu) << mask;
    EXPECT_EQ(group.maxMisspelledWordsInMessage, 50) << mask;
    EXPECT_EQ(group.maximumWarnings, 30) << mask;
    EXPECT_TRUE(group.repeatedWordsAllow.isEmpty()) << mask;
    EXPECT_EQ(group.repeatedWordsList.count(), 0u) << mask;
    EXPECT_FALSE(group.isRepeatedWordAllowed(StrStore(u"the"))) << mask;
    // The two sound files are not part of what this reset restores, whichever bit is given.
    EXPECT_EQ(text(group.errorsOrWarningsSound), "bad.wav") << mask;
    EXPECT_EQ(text(group.noErrorsOrWarningsSound), "good.wav") << mask;
  }
}

TEST(ZazuverivOptionGroupTest, ResetToDefaultComesFirst) {
  ZazuverivOptionGroup group;
  group.entityFlags = 5;
  group.maximumErrors = 7;
  // 2147483649 is 0x80000001. Had the reset run after the attributes were read, validatorFlags
  // would hold its default instead of this value. The empty value of "resettodefault" shows that
  // its presence alone starts the reset.
  Element e(Element::Attributes{{u"resettodefault", u""}, {u"validatorflags", u"2147483649"}});
  group.readXml(e.node);
  EXPECT_EQ(group.entityFlags, 0x3FFE000Fu);
  EXPECT_EQ(group.maximumErrors, 20);
  EXPECT_EQ(group.validatorFlags, 0x80000001u);
}

TEST(ZazuverivOptionGroupTest, NumericAttributesTakeDigitsOnly) {
  struct Row {
    const char16_t *name;
    const char16_t *value;
    uint32_t ZazuverivOptionGroup::*flags; // the field of a flag word, or null for a limit
    int64_t expected;                      // the field's value afterwards
  };
  // Text with a sign, a space or a letter leaves the field at its default. An empty text counts as
  // 0, which a flag word accepts, but which the limit refuses because it takes only 1 to 9999. Too
  // large a number is cut to 0xFFFFFFFF for a flag word, whereas 10000 for the limit is ignored
  // and not cut to 9999.
  const Row rows[] = {
      {u"outputflags", u"-5", &ZazuverivOptionGroup::outputFlags, 0x3DE0076B},
      {u"outputflags", u"12x", &ZazuverivOptionGroup::outputFlags, 0x3DE0076B},
      {u"outputflags", u" 12", &ZazuverivOptionGroup::outputFlags, 0x3DE0076B},
      {u"outputflags", u"", &ZazuverivOptionGroup::outputFlags, 0},
      {u"outputflags", u"4294967295", &ZazuverivOptionGroup::outputFlags, 0xFFFFFFFF},
      {u"outputflags", u"99999999999", &ZazuverivOptionGroup::outputFlags, 0xFFFFFFFF},
      {u"programflags6", u"\u0663", &ZazuverivOptionGroup::programFlags6, 0x7FFFFFFF}, // an Arabic-Indic digit
      {u"maximumerrors", u"0", nullptr, 20},
      {u"maximumerrors", u"10000", nullptr, 20},
      {u"maximumerrors", u"9999", nullptr, 9999},
      {u"maximumerrors", u"1", nullptr, 1},
      {u"maximumerrors", u"", nullptr, 20},
  };
  for (const Row &row : rows) {
    // A new group for each row makes "unchanged" mean "still the default", so no row sees what an
    // earlier one read.
    ZazuverivOptionGroup group;
    Element e(Element::Attributes{{row.name, row.value}});
    group.readXml(e.node);
    // Both kinds of field are widened to 64 bits, so that 0xFFFFFFFF is compared as 4294967295 and
    // not as -1. A null member pointer selects maximumErrors.
    const int64_t actual = row.flags ? int64_t{group.*row.flags} : int64_t{group.maximumErrors};
    EXPECT_EQ(actual, row.expected) << utf8(row.name) << "=\"" << utf8(row.value) << "\"";
  }

  ZazuverivOptionGroup group;
  // This attribute is not limited to digits: "-2" gives -2, and text that is no number gives
  // whatever u16::toInt makes of it. Keep "x" last, since the 0 it leaves behind is what the check
  // for an absent attribute expects to find.
  for (const char16_t *value : {u"3", u"-2", u"x"}) {
    Element e(Element::Attributes{{u"doctype_html5", value}});
    group.readXml(e.node);
    EXPECT_EQ(group.doctypeHtml5, u16::toInt(value)) << utf8(value);
  }
  // 2147483648 is one more than a signed 32-bit number can hold, and the reader stops at the
  // largest value, 2147483647, instead of wrapping to a negative one.
  Element absent(Element::Attributes{{u"linelength", u"2147483648"}});
  group.readXml(absent.node);
  EXPECT_EQ(group.doctypeHtml5, 0); // absent: unchanged
  EXPECT_EQ(group.lineLength, 2147483647);
}

TEST(ZazuverivOptionGroupTest, RepeatedWordsFollowTheText) {
  ZazuverivOptionGroup group;
  group.repeatedWordsAllow.setString(u"had,that");
  // This look-up runs before the import on purpose. A list made from "had,that" must not survive
  // the new text, or "that" would still be allowed further down.
  EXPECT_TRUE(group.isRepeatedWordAllowed(StrStore(u"that")));
  Element e(Element::Attributes{{u"repeatedwordsallow", u"foo, bar"}});
  group.readXml(e.node);
  // Reading the attribute only drops the old list. The words of the new text come into play with
  // the next look-up.
  EXPECT_EQ(group.repeatedWordsList.count(), 0u);
  // The blank after the comma in "foo, bar" is not part of the word, and case is ignored here too.
  EXPECT_TRUE(group.isRepeatedWordAllowed(StrStore(u"BAR")));
  EXPECT_TRUE(group.isRepeatedWordAllowed(StrStore(u"foo")));
  EXPECT_FALSE(group.isRepeatedWordAllowed(StrStore(u"that")));
  // Only whole words match: "fo" is the start of "foo" but is not allowed, and the empty word is
  // not allowed either.
  EXPECT_FALSE(group.isRepeatedWordAllowed(StrStore(u"fo")));
  EXPECT_FALSE(group.isRepeatedWordAllowed(StrStore(u"")));
}

TEST(ZazuverivOptionGroupTest, ProgramFlagNumbers) {
  ZazuverivOptionGroup group;
  // Numbers 1 to 180 are spread over the words programFlags1 to programFlags6, 30 to a word and
  // counted from 1. Bit 29 of the first word is therefore number 30, and bit 0 of the second word
  // is number 31.
  group.programFlags1 = 1u << 29;
  group.programFlags2 = 1;
  group.programFlags6 = 0;
  group.programFlags500 = 0;
  // From 500 on the ranges count from 0, so number 600 + n is bit n of this word. The value has
  // bits 5, 6 and 10 clear and nothing set above bit 23, which makes 605, 606, 610 and 624 false
  // but 600 and 623 true.
  group.cssCheckerFlags = 0x00FFFB9F;
  group.cssCheckerFlags2 = 0;
  // The range 660 to 689 covers bits 0 to 29 only. With just the two top bits set, both ends of
  // the range must read as false.
  group.programFlags660 = 0xC0000000; // bits 30 and 31 are no flags
  group.programFlags750 = 1u << 29;
  struct Row {
    uint32_t number;
    bool expected;
  };
  // The rows probe the edges of the ranges. Numbers that belong to no word, such as 0, 181, 499,
  // 530, 780 and 0xFFFFFFFF, count as set, so an unknown flag number reads as true.
  const Row rows[] = {{30, true},   {29, false},  {1, false},   {31, true},   {32, false},  {151, false},
                      {180, false}, {181, true},  {200, true},  {499, true},  {500, false}, {529, false},
                      {530, true},  {600, true},  {605, false}, {606, false}, {610, false}, {623, true},
                      {624, false}, {630, false}, {659, false}, {660, false}, {689, false}, {779, true},
                      {778, false}, {780, true},  {0, true},    {0xFFFFFFFF, true}};
  for (const Row &row : rows) EXPECT_EQ(group.getProgramFlag(row.number), row.expected) << row.number;
}

TEST(ZazuverivOptionGroupTest, WriterOrder) {
  ZazuverivOptionGroup group;
  Element e(Element::Attributes{});
  group.writeXml(e.node);
  // The whole list is compared, so the test fails on a changed order and also on an additional
  // attribute. A field that the writer is meant to leave out, such as the sound files or the line
  // length, must not turn up here.
  const std::vector<std::string> expected = {
      "csscheckerflagsV180", "csscheckerflags2", "entityflags",     "jsoncheckerflags", "maximumerrors",
      "maximumwarnings",     "outputflags",      "programflags",    "programflags2",    "programflags3",
      "programflags4",       "programflags5",    "programflags500", "programflags6",    "stylecheckerflags",
      "validatorflags",      "validatorflags2",  "validatorflags3", "doctype_html5",    "repeatedwordsallow"};
  EXPECT_EQ(attributeNames(e.node), expected);
  // 1038092139 is the default 0x3DE0076B in decimal, the form in which flag words are written.
  EXPECT_EQ(attribute(e.node, u"outputflags"), "1038092139");
}

// --- every group through the XML text form -------------------------------------------------------------------

// Gives every group of a configuration values that differ from the defaults, flag words with bit 31 set and 64-bit
// numbers beyond 32 bits.
void setNonDefaults(ConfigClass &c) {
  ZazuverivOptionGroup &v = c.validator;
  // The sixteen words get 0x80000001 to 0x80000010, all different. A reader or writer that mixes
  // up two words is then caught, which equal values would hide.
  uint32_t n = 0x80000001;
  for (uint32_t ZazuverivOptionGroup::*word :
       {&ZazuverivOptionGroup::entityFlags, &ZazuverivOptionGroup::outputFlags, &ZazuverivOptionGroup::validatorFlags,
        &ZazuverivOptionGroup::validatorFlags2, &ZazuverivOptionGroup::validatorFlags3,
        &ZazuverivOptionGroup::styleCheckerFlags, &ZazuverivOptionGroup::programFlags500,
        &ZazuverivOptionGroup::programFlags1, &ZazuverivOptionGroup::programFlags2,
        &ZazuverivOptionGroup::programFlags3, &ZazuverivOptionGroup::programFlags4,
        &ZazuverivOptionGroup::programFlags5, &ZazuverivOptionGroup::programFlags6,
        &ZazuverivOptionGroup::cssCheckerFlags, &ZazuverivOptionGroup::cssCheckerFlags2,
        &ZazuverivOptionGroup::jsonCheckerFlags})
    v.*word = n++;
  v.doctypeHtml5 = -3;
  v.maximumErrors = 9999;
  v.maximumWarnings = 1;
  // The ampersand, the quotes and the angle brackets have to be escaped in an attribute value, so
  // this text comes back whole only if writing and reading agree on the escapes.
  v.repeatedWordsAllow.setString(u"a & b, \"c\" <d>");

  c.general.defaultConfigurationFile.setString(u"/cfg/other.cfg");
  c.general.userFunctionsFile1.setString(u"/cfg/uf1.txt");
  c.general.userFunctionsFile2.setString(u"/cfg/uf2.txt");
  c.general.autoloadConfiguration = c.general.defaultConfigurationFile; // what the autoload marker brings back

  // The field is signed, so the value is negative here. It has to come back with the same bits
  // after being written and read as text.
  c.mobileFlags = static_cast<int32_t>(0x80010000);
  c.securityFlags = static_cast<int32_t>(0xFFFFFFFF);
  c.searchEngine.flags = 0x80000000;
  c.searchEngine.keywordExcludeList.setString(u"x,y");
  // This needs 33 bits. Cut to 32 bits it would come back as 0x23456789.
  c.searchEngine.keywordMaxWords = 0x123456789LL;
  c.javaScriptLint.arguments.setString(u"--x \"%FILE%\"");
  c.javaScriptLint.flags = 0x80020000;
  c.javaScriptLint.timeoutSeconds = 7;
  c.jshint.options.setString(u"--esversion=6");
  c.jshint.flags = 0x80000002;
  c.jshint.timeoutSeconds = 8;
  c.jslint.options.setString(u"--white");
  c.jslint.flags = 0x80000001;
  c.jslint.timeoutSeconds = 9;
  c.nsgmls.arguments.setString(u"-E5");
  c.nsgmls.flags = 0x80010001;
  c.nsgmls.timeoutSeconds = 10;
  c.php.arguments.setString(u"-l");
  c.php.programPath.setString(u"/usr/bin/php8");
  c.php.flags = 0x80030001;
  c.php.timeoutSeconds = 11;
  c.tidy.flags = 0x88000001;
  c.tidy.timeoutSeconds = 12;
  c.tidy.toolDoctype.setString(u"html5");
  c.tidy.toolForceOutput.setString(u"xhtml");
  c.tidy.toolIndent = 4;
  c.tidy.toolWrap = 0;
  LinkCheckOptionGroup &l = c.linkChecking;
  l.flags = 0x80008000;
  l.excludeFilter.setString(u"*.pdf");
  l.alwaysBadFilter.setString(u"bad*");
  l.alwaysGoodFilter.setString(u"good*");
  // Cut to 32 bits this would be 5, an ordinary looking wait time, so a lost upper half would show
  // only through the comparison.
  l.waitTime = 0x100000005LL;
  l.httpTimeoutSeconds = 5;
  l.maxDnsThreads = 50;
  l.maxHttpLinkChecks = 3;
  l.redirectMessageType = 1;
  l.responseTimeFastMs = 10;
  l.responseTimeSlowMs = 20;
}

// Writes the exported groups under root as the options export does.
void writeGroups(const ConfigClass &c, KZNodeClass &root) {
  // The element names have to match those in readGroups. The network group is left out, which is
  // why the user name and password set in the round trip test must not reach the file.
  c.validator.writeXml(*root.getOrAddChildElement(u"zazuveriv", 0));
  // 7 joins the three parts of this writer: 1 for the configuration file name, 2 for the autoload
  // marker and 4 for the two user function files.
  c.general.writeXml(*root.getOrAddChildElement(u"general", 0), 7);
  writeTopicFlagsXml(c.mobileFlags, *root.getOrAddChildElement(u"mobile", 0), u"mobileflags");
  c.searchEngine.writeXml(*root.getOrAddChildElement(u"searchengine", 0));
  writeTopicFlagsXml(c.securityFlags, *root.getOrAddChildElement(u"security", 0), u"securityflags");
  c.javaScriptLint.writeXml(*root.getOrAddChildElement(u"javascript", 0));
  c.jshint.writeXml(*root.getOrAddChildElement(u"jshint", 0));
  c.jslint.writeXml(*root.getOrAddChildElement(u"jslint", 0));
  c.nsgmls.writeXml(*root.getOrAddChildElement(u"nsgmls", 0));
  c.php.writeXml(*root.getOrAddChildElement(u"php", 0));
  c.tidy.writeXml(*root.getOrAddChildElement(u"tidy", 0));
  c.linkChecking.writeXml(*root.getOrAddChildElement(u"linkchecking", 0));
}

void readGroups(ConfigClass &c, const KZNodeClass &root) {
  auto child = [&root](const char16_t *name) -> const KZNodeClass & {
    const KZNodeClass *found = root.findChildElement(name, true);
    EXPECT_NE(found, nullptr) << utf8(name);
    return *found;
  };
  c.validator.readXml(child(u"zazuveriv"));
  // The second argument would receive whether file names changed. Null is passed because the round
  // trip looks only at the values.
  c.general.readXml(child(u"general"), nullptr);
  readTopicFlagsXml(c.mobileFlags, child(u"mobile"), u"mobileflags");
  c.searchEngine.readXml(child(u"searchengine"));
  readTopicFlagsXml(c.securityFlags, child(u"security"), u"securityflags");
  c.javaScriptLint.readXml(child(u"javascript"));
  c.jshint.readXml(child(u"jshint"));
  c.jslint.readXml(child(u"jslint"));
  c.nsgmls.readXml(child(u"nsgmls"));
  c.php.readXml(child(u"php"));
  c.tidy.readXml(child(u"tidy"));
  c.linkChecking.readXml(child(u"linkchecking"));
}

// The exported values of every group as one text per field.
std::vector<std::string> exportedValues(const ConfigClass &c) {
  // The order of the entries is fixed and the comparison goes by position. A field added to an
  // export should be added here and given a value in setNonDefaults, or the round trip will not
  // notice when it is lost.
  std::vector<std::string> out;
  auto add = [&out](const std::string &name, uint64_t value) { out.push_back(name + "=" + std::to_string(value)); };
  auto addText = [&out](const std::string &name, const StrStore &value) { out.push_back(name + "=" + text(value)); };
  const ZazuverivOptionGroup &v = c.validator;
  // The sixteen words share one label. In a failure message the position in the list tells which
  // word differs.
  for (uint32_t word : {v.entityFlags, v.outputFlags, v.validatorFlags, v.validatorFlags2, v.validatorFlags3,
                        v.styleCheckerFlags, v.programFlags500, v.programFlags1, v.programFlags2, v.programFlags3,
                        v.programFlags4, v.programFlags5, v.programFlags6, v.cssCheckerFlags, v.cssCheckerFlags2,
                        v.jsonCheckerFlags})
    add("validator word", word);
  // The cast keeps the value at 32 bits: -3 is listed as 4294967293 instead of being extended to a
  // 64-bit number.
  add("doctype", static_cast<uint32_t>(v.doctypeHtml5));
  add("maximumErrors", v.maximumErrors);
  add("maximumWarnings", v.maximumWarnings);
  addText("repeatedWordsAllow", v.repeatedWordsAllow);
  addText("configurationFile", c.general.defaultConfigurationFile);
  addText("autoload", c.general.autoloadConfiguration);
  addText("userFunctions1", c.general.userFunctionsFile1);
  addText("userFunctions2", c.general.userFunctionsFile2);
  add("mobile", static_cast<uint32_t>(c.mobileFlags));
  add("security", static_cast<uint32_t>(c.securityFlags));
  add("searchEngine.flags", c.searchEngine.flags);
  addText("searchEngine.list", c.searchEngine.keywordExcludeList);
  add("searchEngine.max", static_cast<uint64_t>(c.searchEngine.keywordMaxWords));
  addText("jsl.arguments", c.javaScriptLint.arguments);
  add("jsl.flags", c.javaScriptLint.flags);
  add("jsl.timeout", c.javaScriptLint.timeoutSeconds);
  for (const NodeLinterOptionGroup *linter : {&c.jshint, &c.jslint}) {
    addText(utf8(linter->xmlName) + ".options", linter->options);
    add(utf8(linter->xmlName) + ".flags", linter->flags);
    add(utf8(linter->xmlName) + ".timeout", linter->timeoutSeconds);
  }
  addText("nsgmls.arguments", c.nsgmls.arguments);
  add("nsgmls.flags", c.nsgmls.flags);
  add("nsgmls.timeout", c.nsgmls.timeoutSeconds);
  addText("php.arguments", c.php.arguments);
  addText("php.path", c.php.programPath);
  add("php.flags", c.php.flags);
  add("php.timeout", c.php.timeoutSeconds);
  add("tidy.flags", c.tidy.flags);
  add("tidy.timeout", c.tidy.timeoutSeconds);
  addText("tidy.doctype", c.tidy.toolDoctype);
  addText("tidy.forceOutput", c.tidy.toolForceOutput);
  add("tidy.indent", c.tidy.toolIndent);
  add("tidy.wrap", c.tidy.toolWrap);
  const LinkCheckOptionGroup &l = c.linkChecking;
  add("link.flags", l.flags);
  addText("link.exclude", l.excludeFilter);
  addText("link.bad", l.alwaysBadFilter);
  addText("link.good", l.alwaysGoodFilter);
  add("link.wait", static_cast<uint64_t>(l.waitTime));
  add("link.timeout", l.httpTimeoutSeconds);
  add("link.dns", l.maxDnsThreads);
  add("link.http", l.maxHttpLinkChecks);
  add("link.redirect", l.redirectMessageType);
  add("link.fast", l.responseTimeFastMs);
  add("link.slow", l.responseTimeSlowMs);
  return out;
}

TEST(OptionGroupsXmlTest, EveryGroupComesBackThroughAFile) {
  GlobalConfigClass &global = globalWithDataFolder("xmlroundtrip");
  ConfigClass source(global);
  setNonDefaults(source);
  // Two unusual texts are used so that finding either of them in the file can only mean that the
  // network group was exported.
  source.network.proxyUserName.setString(u"proxy-user-Qx7");
  source.network.proxyPassword.setString(u"Zq9-secret-pw");

  KZNodeClass document;
  writeGroups(source, *document.getOrAddChildElement(u"export", 0));
  const std::string path = testenv::freshDir("xmlfile") + "/options.xml";
  // 65001 is the code page number of UTF-8. A result of 0 means that the file was written, and
  // everything below depends on it.
  ASSERT_EQ(document.saveToFile(u16::fromUtf8(path).c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), 0);
  const std::string file = testenv::readFile(path);
  EXPECT_EQ(file.find("Zq9-secret-pw"), std::string::npos);
  EXPECT_EQ(file.find("proxy-user-Qx7"), std::string::npos);
  // 2147483649 is 0x80000001, the value of entityFlags. As a signed number it would have been
  // written as -2147483647.
  EXPECT_NE(file.find("2147483649"), std::string::npos); // bit 31 written as an unsigned number

  KZNodeClass loaded;
  ASSERT_GE(loaded.loadNodeTreeFromFile(u16::fromUtf8(path).c_str(), xmlReadAsChildren | xmlReadSkipText), 0);
  const KZNodeClass *root = loaded.findChildElement(u"export", true);
  ASSERT_NE(root, nullptr);
  // The target starts from the defaults, so any value equal to the source's non-default one must
  // have come from the file.
  ConfigClass target(global);
  readGroups(target, *root);
  EXPECT_EQ(exportedValues(target), exportedValues(source));
  EXPECT_NE(exportedValues(target), exportedValues(ConfigClass(global))); // the values are not the defaults
}

TEST(OptionGroupsXmlTest, CheckerGroupsResetAndReadTheirAttributes) {
  GlobalConfigClass &global = globalWithDataFolder("checkers");
  ConfigClass c(global);
  setNonDefaults(c);
  // Neither 0 nor 1 resets these groups, unlike the validator group, where 1 is enough. All values
  // must still be those of setNonDefaults.
  for (uint32_t reason : {0u, 1u}) {
    c.jslint.reset(reason);
    c.nsgmls.reset(reason);
    c.searchEngine.reset(reason);
    resetTopicFlags(c.mobileFlags, reason);
    EXPECT_EQ(c.jslint.flags, 0x80000001u);
    EXPECT_EQ(c.nsgmls.flags, 0x80010001u);
    EXPECT_EQ(c.searchEngine.keywordMaxWords, 0x123456789LL);
    EXPECT_EQ(static_cast<uint32_t>(c.mobileFlags), 0x80010000u);
  }
  // Both 2 and 4 restore the defaults. JSHint is given 2 and the others 4, so that each of the two
  // values is tried.
  c.jslint.reset(4);
  c.jshint.reset(2);
  c.javaScriptLint.reset(4);
  c.nsgmls.reset(4);
  c.php.reset(4);
  c.searchEngine.reset(4);
  resetTopicFlags(c.mobileFlags, 4);
  ConfigClass fresh(global);
  EXPECT_EQ(text(c.jslint.options), "--browser --devel --white --this --single");
  EXPECT_EQ(c.jslint.flags, 0x3FFF0000u);
  EXPECT_EQ(text(c.jshint.options), "--browser=true --devel=true --esversion=11");
  EXPECT_EQ(c.jshint.flags, 0xFFFFu);
  // These default arguments are taken from a new configuration instead of being spelled out, so
  // the check follows a changed default.
  EXPECT_EQ(text(c.javaScriptLint.arguments), text(fresh.javaScriptLint.arguments));
  EXPECT_EQ(c.nsgmls.flags, 0x3FFF0000u);
  EXPECT_EQ(text(c.nsgmls.arguments), "-E20");
  EXPECT_EQ(text(c.php.arguments), "-l -d display_errors=on -d log_errors=off");
  EXPECT_EQ(text(c.php.programPath), "/usr/bin/php8"); // program paths are never reset
  EXPECT_EQ(c.searchEngine.keywordMaxWords, 20);
  EXPECT_EQ(text(c.searchEngine.keywordExcludeList), utf8(defaultKeywordExcludeList));
  EXPECT_EQ(static_cast<uint32_t>(c.mobileFlags), 0x3FFF0000u);

  // JSLint takes "jslineflags" only without "jslintflags".
  Element lineOnly(Element::Attributes{{u"jslineflags", u"5"}});
  // On its own the other attribute name is accepted. With both present, as in the next element,
  // "jslintflags" wins: 6 is taken and 7 is ignored.
  c.jslint.readXml(lineOnly.node);
  EXPECT_EQ(c.jslint.flags, 5u);
  Element both(Element::Attributes{{u"jslintflags", u"6"}, {u"jslineflags", u"7"}});
  c.jslint.readXml(both.node);
  EXPECT_EQ(c.jslint.flags, 6u);
  // JSHint does not know "jslineflags", so its flags keep the value from the reset above.
  c.jshint.readXml(lineOnly.node);
  EXPECT_EQ(c.jshint.flags, 0xFFFFu);

  // The PHP path of an import is taken only while the configuration has none.
  Element php(Element::Attributes{{u"exepath", u"/elsewhere/php"}, {u"phpflags", u"1"}});
  // Only the path is held back. The flags of the same element are still taken, so an import can
  // change how PHP is run but does not replace a program path that is already set.
  c.php.readXml(php.node);
  EXPECT_EQ(text(c.php.programPath), "/usr/bin/php8");
  EXPECT_EQ(c.php.flags, 1u);
  // With the path emptied, the same element now supplies it.
  c.php.programPath.clear();
  c.php.readXml(php.node);
  EXPECT_EQ(text(c.php.programPath), "/elsewhere/php");

  // "resettodefault" applies to the topic words and the checkers before the attributes.
  Element reset(Element::Attributes{{u"resettodefault", u"1"}, {u"timeout", u"3"}});
  // "-x" is there to be removed: the reset brings back "-E20", and only then does the timeout
  // attribute set 3.
  c.nsgmls.arguments.setString(u"-x");
  c.nsgmls.readXml(reset.node);
  EXPECT_EQ(text(c.nsgmls.arguments), "-E20");
  EXPECT_EQ(c.nsgmls.timeoutSeconds, 3);
  c.securityFlags = 1;
  // The element has no "securityflags" attribute, so after the reset the default remains and the
  // earlier 1 is gone.
  readTopicFlagsXml(c.securityFlags, reset.node, u"securityflags");
  EXPECT_EQ(static_cast<uint32_t>(c.securityFlags), 0x3FFF0000u);
}

// --- the general group -----------------------------------------------------------------------------------------

TEST(GeneralOptionGroupTest, ImportedFileNamesAndTheAutoloadMarker) {
  GlobalConfigClass &global = globalWithDataFolder("general");
  struct Row {
    const char16_t *configurationFile; // the attribute's value, or null for none
    const char16_t *userFunctions1;
    bool autoload;
    bool changed;
  };
  // This is the name a new group already holds as its configuration file. Importing the same name
  // must not count as a change.
  const StrStore held = [&global] {
    StrStore s;
    global.buildDataPath(s, u"brindleV260.cfg");
    return s;
  }();
  const std::u16string heldUpper = [&held] {
    std::u16string s(held.view());
    // Only the last letter differs, "cfG" for "cfg". File names are compared with case, so this
    // counts as a change.
    s.back() = u'G';
    return s;
  }();
  // The third row imports an empty user functions name and reports no change. The fourth changes
  // only that name, so the autoload file there is the unchanged default configuration file, while
  // in the fifth it is the imported "/x/other.cfg".
  const Row rows[] = {
      {held.c_str(), nullptr, false, false},   {heldUpper.c_str(), nullptr, false, true},
      {nullptr, u"", false, false},            {nullptr, u"/x/uf.txt", true, true},
      {u"/x/other.cfg", nullptr, true, true},
  };
  for (const Row &row : rows) {
    GeneralOptionGroup group(global);
    // An earlier autoload file must not survive: without the marker it is cleared, and with the
    // marker it is replaced by the name of the configuration file.
    group.autoloadConfiguration.setString(u"/before.cfg");
    Element::Attributes attributes = {{u"outputviewer", u"less"}};
    if (row.configurationFile) attributes.push_back({u"defaultconfigurationfilename", row.configurationFile});
    if (row.userFunctions1) attributes.push_back({u"userfunctionsfilename1", row.userFunctions1});
    if (row.autoload) attributes.push_back({u"autoloadconfig", u"autoloadconfig"});
    Element e(attributes);
    // The variable starts with the opposite of the expected result, so a reader that does not
    // write to it fails in each row.
    bool changed = !row.changed;
    group.readXml(e.node, &changed);
    const std::string label = row.configurationFile ? utf8(row.configurationFile) : "-";
    EXPECT_EQ(changed, row.changed) << label;
    EXPECT_EQ(group.changedMarker, row.changed ? 1u : 0u) << label;
    EXPECT_EQ(text(group.outputViewer), "less") << label;
    EXPECT_EQ(text(group.autoloadConfiguration), row.autoload ? text(group.defaultConfigurationFile) : "") << label;
  }
}

TEST(GeneralOptionGroupTest, DefaultsAndWriterFlags) {
  GlobalConfigClass &global = globalWithDataFolder("generalwrite");
  GeneralOptionGroup group(global);
  const std::string folder = text(global.dataFolder);
  EXPECT_EQ(text(group.defaultConfigurationFile), folder + "/brindleV260.cfg");
  EXPECT_EQ(text(group.messageFilterFile), folder + "/msgidcfg.xml");
  EXPECT_EQ(text(group.outputFile), folder + "/output.txt");
  EXPECT_EQ(text(group.outputViewer), "xdg-open");

  struct Row {
    uint32_t which;
    std::vector<std::string> names;
  };
  // 1 and 2 select one attribute each, and 4 adds the two user function files. With 0 the element
  // stays without attributes.
  const Row rows[] = {
      {0, {}},
      {1, {"defaultconfigurationfilename"}},
      {2, {"autoloadconfig"}},
      {7, {"autoloadconfig", "defaultconfigurationfilename", "userfunctionsfilename1", "userfunctionsfilename2"}},
  };
  for (const Row &row : rows) {
    // A new element for each row keeps the attributes of an earlier write out of the list.
    Element e(Element::Attributes{});
    group.writeXml(e.node, row.which);
    EXPECT_EQ(attributeNames(e.node), row.names) << row.which;
    if (row.which & 2) {
      EXPECT_EQ(attribute(e.node, u"autoloadconfig"), "autoloadconfig");
    }
  }
}

// --- link checking and the path-map document -------------------------------------------------------------------

TEST(LinkCheckOptionGroupTest, ResetsAndAttributes) {
  GlobalConfigClass &global = globalWithDataFolder("linkreset");
  LinkCheckOptionGroup group(global);
  EXPECT_EQ(text(group.pathMapFile), text(global.dataFolder) + "/linkcheckercfg.xml");
  group.flags = 1;
  group.flags2 = 2;
  group.excludeFilter.setString(u"x");
  group.pathMapFile.setString(u"/elsewhere.xml");
  // 4 restores only the name of the path-map file and leaves the options alone. The options come
  // back with 2, as the next reset shows.
  group.reset(4);
  EXPECT_EQ(group.flags, 1u);
  EXPECT_EQ(text(group.pathMapFile), text(global.dataFolder) + "/linkcheckercfg.xml");
  group.reset(2);
  EXPECT_EQ(group.flags, 0x7FFFu);
  EXPECT_EQ(group.flags2, 0u);
  EXPECT_TRUE(group.excludeFilter.isEmpty());

  Element e(Element::Attributes{});
  group.writeXml(e.node);
  const std::vector<std::string> expected = {"flags",        "linkcheckexcludefilter", "linkcheckalwaysbadfilter",
                                             "linkcheckalwaysgoodfilter", "linkcheckwaittime", "httptimeout",
                                             "nummaxdnsthreads", "nummaxhttplinkchecks", "redirlinkstype",
                                             "responsetime_fast", "responsetime_slow"};
  EXPECT_EQ(attributeNames(e.node), expected);
  EXPECT_EQ(attribute(e.node, u"redirlinkstype"), "2");

  // The wait time is signed but is written as an unsigned 64-bit number, so -1 becomes
  // 18446744073709551615. The field is then set to 0 so that the -1 found after reading must come
  // from that text.
  group.waitTime = -1;
  group.writeXml(e.node);
  EXPECT_EQ(attribute(e.node, u"linkcheckwaittime"), "18446744073709551615");
  group.waitTime = 0;
  group.readXml(e.node);
  EXPECT_EQ(group.waitTime, -1);

  Element reset(Element::Attributes{{u"resettodefault", u""}, {u"httptimeout", u"9"},
                 {u"defaultlinkcheckerconfigurationfilename", u"/mine.xml"}});
  // The element holds no "flags" attribute, so 0x7FFF can only come from the reset. The timeout
  // and the file name show that attributes are applied after it.
  group.flags = 3;
  group.readXml(reset.node);
  EXPECT_EQ(group.flags, 0x7FFFu);
  EXPECT_EQ(group.httpTimeoutSeconds, 9);
  EXPECT_EQ(text(group.pathMapFile), "/mine.xml");
}

class PathMapTest : public testing::Test {
protected:
  PathMapTest() : global_(globalWithDataFolder("pathmap")), group_(global_) {}

  // Reads the name from the group at each call, so it follows a test that changes pathMapFile.
  std::string file() const { return text(group_.pathMapFile); }

  // Has to stay declared before group_, because members are built in the order of their
  // declaration and group_ is constructed with it.
  GlobalConfigClass &global_;
  LinkCheckOptionGroup group_;
  apitest::DialogRecorder dialogs_;
};

TEST_F(PathMapTest, AMissingFileGivesAnEmptySet) {
  ErrorInfo errors;
  // A leftover error must be cleared by the load, otherwise a missing file, which is no failure
  // here, would look like one.
  errors.setError(5, u"old");
  int fixes = 0;
  // The callback is asked once when the file cannot be found and receives 5. Returning 0 means
  // that nothing was repaired. The load then carries on with a new, empty document and still
  // returns 0.
  EXPECT_EQ(group_.loadPathMapDocument(&errors, [&fixes](int32_t which) {
    EXPECT_EQ(which, 5);
    ++fixes;
    return 0;
  }),
            0);
  EXPECT_EQ(fixes, 1);
  EXPECT_FALSE(errors.hasError());
  ASSERT_NE(group_.pathMapSet, nullptr);
  EXPECT_EQ(text(group_.pathMapSet->elementName()), "pathmapcfgset");
  EXPECT_EQ(text(group_.pathMapSet->parent->elementName()), "linkcheckercfg");
  EXPECT_EQ(group_.pathMapSet->childCount(), 0u);

  // Saving creates the file that was missing, including both elements made by the load.
  group_.savePathMapDocument();
  EXPECT_TRUE(dialogs_.boxes.empty());
  const std::string saved = testenv::readFile(file());
  EXPECT_NE(saved.find("<linkcheckercfg>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("pathmapcfgset"), std::string::npos) << saved;
}

TEST_F(PathMapTest, AMalformedFileGivesNoDocument) {
  // The end tag of the inner element is missing. Unlike a missing file, a file that cannot be
  // parsed gives no empty document: both pointers stay null, so no empty set is on hand to be
  // saved over the user's file.
  testenv::writeFile(file(), "<linkcheckercfg><pathmapcfgset></linkcheckercfg>");
  ErrorInfo errors;
  EXPECT_EQ(group_.loadPathMapDocument(&errors, nullptr), -2);
  EXPECT_EQ(group_.pathMapDocument, nullptr);
  EXPECT_EQ(group_.pathMapSet, nullptr);
  EXPECT_TRUE(errors.hasError());
}

TEST_F(PathMapTest, TheFixerGivesASecondChance) {
  const std::string other = testenv::freshDir("pathmapother") + "/linkcheckercfg.xml";
  testenv::writeFile(other, "<linkcheckercfg><pathmapcfgset><row a=\"1\"/></pathmapcfgset></linkcheckercfg>");
  group_.pathMapFile.setString(u"/nowhere/linkcheckercfg.xml");
  // Returning 1 asks for another try. The callback has changed pathMapFile by then, and the load
  // must use the new name, which the single row from the other file proves.
  EXPECT_EQ(group_.loadPathMapDocument(nullptr,
                                       [&](int32_t) {
                                         group_.pathMapFile.setString(u16::fromUtf8(other).c_str());
                                         return 1;
                                       }),
            0);
  ASSERT_NE(group_.pathMapSet, nullptr);
  EXPECT_EQ(group_.pathMapSet->childCount(), 1u);
}

TEST_F(PathMapTest, MissingElementsAreAdded) {
  struct Row {
    const char *content;
    std::vector<int32_t> codes; // the errors reported, in order
  };
  // If the outer element is missing, a new one is added that has no set in it yet, so both errors
  // are reported. Neither error makes the load fail.
  const Row rows[] = {
      {"<linkcheckercfg><pathmapcfgset/></linkcheckercfg>", {}},
      {"<linkcheckercfg/>", {LinkCheckOptionGroup::errorNoPathMapSetElement}},
      {"<other/>", {LinkCheckOptionGroup::errorNoLinkCheckerElement, LinkCheckOptionGroup::errorNoPathMapSetElement}},
  };
  for (const Row &row : rows) {
    testenv::writeFile(file(), row.content);
    ErrorInfo errors;
    EXPECT_EQ(group_.loadPathMapDocument(&errors, nullptr), 0) << row.content;
    ASSERT_NE(group_.pathMapSet, nullptr) << row.content;
    EXPECT_EQ(text(group_.pathMapSet->parent->elementName()), "linkcheckercfg") << row.content;
    if (row.codes.empty()) {
      EXPECT_FALSE(errors.hasError()) << row.content;
    } else {
      // The code is that of the last error reported. An earlier one can be found only in the
      // collected text, so the row with two codes is checked there.
      EXPECT_EQ(errors.code, row.codes.back()) << row.content;
      StrStore all;
      errors.appendText(all);
      if (row.codes.size() == 2) {
        EXPECT_NE(text(all).find("can't find \"linkcheckercfg\" element - adding it"), std::string::npos);
      }
      EXPECT_NE(text(all).find("can't find \"pathmapcfgset\" element - adding it"), std::string::npos);
    }
  }
}

TEST_F(PathMapTest, SetPathMapSet) {
  // The argument is checked before the document: null gives -1 and an element that neither is nor
  // contains a set gives -3, although no document is loaded. Only a usable set reaches the -2.
  EXPECT_EQ(group_.setPathMapSet(nullptr), -1);
  Element wrongName(Element::Attributes{});
  EXPECT_EQ(group_.setPathMapSet(&wrongName.node), -3);
  KZNodeClass holder;
  holder.setElementName(StrStore(u"PathMapCfgSet")); // another name: its child is taken
  KZNodeClass *inner = holder.getOrAddChildElement(u"pathmapcfgset", 0);
  inner->getOrAddChildElement(u"row", 0)->addAttributeString(u"basebeginswith", u"http://a/");
  EXPECT_EQ(group_.setPathMapSet(&holder), -2); // no document yet

  testenv::writeFile(file(), "<linkcheckercfg><pathmapcfgset><old/></pathmapcfgset></linkcheckercfg>");
  ASSERT_EQ(group_.loadPathMapDocument(nullptr, nullptr), 0);
  KZNodeClass *linkChecker = group_.pathMapSet->parent;
  // Cleared by hand so that the 1 found afterwards must come from this call. In the tests of a
  // failed save it stays 0.
  group_.pathMapState = 0;
  EXPECT_EQ(group_.setPathMapSet(&holder), 0);
  EXPECT_EQ(group_.pathMapState, 1);
  ASSERT_NE(group_.pathMapSet, nullptr);
  // The new set has to take the place of the old one under the same parent, at index 0. The old
  // child is gone with it: what remains is the one "row".
  EXPECT_EQ(group_.pathMapSet->parent, linkChecker);
  EXPECT_EQ(linkChecker->indexOfChild(group_.pathMapSet), 0);
  ASSERT_EQ(group_.pathMapSet->childCount(), 1u);
  EXPECT_EQ(text(group_.pathMapSet->childAt(0)->elementName()), "row");

  // The file holds the new rows.
  LinkCheckOptionGroup reread(global_);
  ASSERT_EQ(reread.loadPathMapDocument(nullptr, nullptr), 0);
  ASSERT_EQ(reread.pathMapSet->childCount(), 1u);
  EXPECT_EQ(attribute(*reread.pathMapSet->childAt(0), u"basebeginswith"), "http://a/");

  // The document's own set given back to it stays whole.
  EXPECT_EQ(group_.setPathMapSet(group_.pathMapSet), 0);
  EXPECT_EQ(group_.pathMapSet->childCount(), 1u);
}

TEST_F(PathMapTest, AFailedSaveShowsABox) {
  testenv::writeFile(file(), "<linkcheckercfg><pathmapcfgset/></linkcheckercfg>");
  ASSERT_EQ(group_.loadPathMapDocument(nullptr, nullptr), 0);
  // The name is changed after the load, so only the save can fail.
  group_.pathMapFile.setString(u"/nonexistent-folder/x/linkcheckercfg.xml");
  group_.pathMapState = 0;
  group_.savePathMapDocument();
  EXPECT_EQ(group_.pathMapState, 0);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(utf8(dialogs_.boxes[0].caption), "Brindle: Save Error");
  EXPECT_EQ(utf8(dialogs_.boxes[0].text),
            "Error saving the link checker configuration to \"/nonexistent-folder/x/linkcheckercfg.xml\".");
  // Only the icon bits are tested, as the box may carry other flags as well.
  EXPECT_EQ(dialogs_.boxes[0].flags & dialog::MB_ICONERROR, dialog::MB_ICONERROR);
}

TEST_F(PathMapTest, AFailedSaveKeepsTheOldFile) {
  const std::string old = "<linkcheckercfg><pathmapcfgset/></linkcheckercfg>";
  testenv::writeFile(file(), old);
  ASSERT_EQ(group_.loadPathMapDocument(nullptr, nullptr), 0);
  // The document must grow well beyond the size limit below. A single row with these two
  // attributes is already longer than the 49 bytes of the old file.
  for (int i = 0; i < 50; ++i) {
    KZNodeClass *row = group_.pathMapSet->getOrAddChildElement(u"pathmapcfg", 0);
    row->addAttributeString(u"basebeginswith", u"http://127.0.0.1/site/");
    row->addAttributeString(u"mapto", u"/srv/www/site/");
  }
  group_.pathMapState = 0;
  {
    // The limit is 10 bytes above the old size, so writing starts but cannot finish. The inner
    // block ends the limit before the file is read back and compared.
    testenv::FileSizeLimit limit(old.size() + 10);
    group_.savePathMapDocument();
  }
  EXPECT_EQ(group_.pathMapState, 0);
  // Writing straight over the old file would leave a cut-off document here. After a failed save
  // the former content must still be complete.
  EXPECT_EQ(testenv::readFile(file()), old);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(utf8(dialogs_.boxes[0].caption), "Brindle: Save Error");
  EXPECT_EQ(utf8(dialogs_.boxes[0].text), "Error saving the link checker configuration to \"" + file() + "\".");
}

// --- HTML Tidy -------------------------------------------------------------------------------------------------

class TidyProfilesTest : public testing::Test {
protected:
  TidyProfilesTest() : global_(globalWithDataFolder("tidy")), group_(global_) {}

  std::string defaultPath() const {
    StrStore path;
    group_.defaultProfilesPath(path);
    return text(path);
  }

  GlobalConfigClass &global_;
  // Built from global_, so it must stay declared after it.
  TidyOptionGroup group_;
  apitest::DialogRecorder dialogs_;
};

TEST_F(TidyProfilesTest, ProfilesAreRead) {
  EXPECT_EQ(defaultPath(), text(global_.dataFolder) + "/tidyprofiles.xml");
  EXPECT_EQ(group_.loadTidyProfiles(0), 1); // no profiles file
  testenv::writeFile(defaultPath(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tidyprofiles>\n"
                                    " <profile name=\"Clean\" args=\"-clean\" hint=\"Tidy &amp; clean\"/>\n"
                                    " <other name=\"skipped\"/>\n"
                                    " <profile args=\"-q\"/>\n"
                                    " <profile name=\"\" hint=\"h\"/>\n"
                                    " <profile name=\"Last\"/>\n</tidyprofiles>\n");
  // The default path is not used by itself: until profilesFile names a file, loading returns 1, as
  // it did above. That result does not count as loaded, so the next call really reads the file.
  group_.profilesFile.setString(u16::fromUtf8(defaultPath()).c_str());
  EXPECT_EQ(group_.loadTidyProfiles(TidyOptionGroup::loadIfNeeded), 0);
  // 2 means that the profiles were already loaded and that the file was not read again.
  EXPECT_EQ(group_.loadTidyProfiles(TidyOptionGroup::loadIfNeeded), 2);
  // The file has five child elements, but "other" is skipped. Indexes count profiles only, so the
  // one without a name has index 1 and is called "Unknown 1". An empty name is treated like a
  // missing one.
  ASSERT_EQ(group_.profiles.inarray, 4u);
  EXPECT_EQ(text(group_.getProfileField(0, TidyOptionGroup::profileHint)), "Tidy & clean");
  EXPECT_EQ(text(group_.getProfileField(1, TidyOptionGroup::profileName)), "Unknown 1");
  EXPECT_EQ(text(group_.getProfileField(1, TidyOptionGroup::profileArguments)), "-q");
  EXPECT_EQ(text(group_.getProfileField(2, TidyOptionGroup::profileName)), "Unknown 2");
  EXPECT_EQ(text(group_.getProfileField(3, TidyOptionGroup::profileName)), "Last");
  // A missing attribute gives an empty text. Null is kept for a field number or a profile index
  // out of range, as the next three checks show.
  EXPECT_EQ(text(group_.getProfileField(3, TidyOptionGroup::profileHint)), "");
  EXPECT_EQ(group_.getProfileField(3, 4), nullptr);
  EXPECT_EQ(group_.getProfileField(4, 1), nullptr);
  EXPECT_EQ(group_.getProfileField(-1, 1), nullptr);
  EXPECT_EQ(group_.findProfileIndex(StrStore(u"Last")), 3);
  // Profile names are compared with case, unlike the repeated words.
  EXPECT_EQ(group_.findProfileIndex(StrStore(u"last")), -1);
  EXPECT_TRUE(dialogs_.tasks.empty());

  // Even when the values are kept, the loaded profiles are dropped, so that the next look-up reads
  // the file again.
  group_.reset(TidyOptionGroup::resetAll | TidyOptionGroup::keepValues);
  EXPECT_FALSE(group_.profilesLoaded);
  EXPECT_EQ(group_.profiles.inarray, 0u);
}

TEST_F(TidyProfilesTest, AFailureWithTheDefaultFileIsReportedOnce) {
  testenv::writeFile(defaultPath(), "<tidyprofiles><profile name=\"a\"></tidyprofiles>");
  group_.profilesFile.setString(u16::fromUtf8(defaultPath()).c_str());
  // No load was requested before: the look-up starts it itself, which is why it can bring up a
  // box.
  EXPECT_EQ(group_.findProfileIndex(StrStore(u"a")), -1);
  ASSERT_EQ(dialogs_.tasks.size(), 1u);
  const dialog::TaskDialogRequest &box = dialogs_.tasks[0];
  EXPECT_EQ(utf8(box.title), "Brindle: HTML Tidy Profiles Load Error");
  EXPECT_EQ(utf8(box.mainInstruction), "Error!");
  // rfind with position 0 tests only the start of the text. The parser's own message follows, and
  // the test does not depend on its wording.
  EXPECT_EQ(utf8(box.content).rfind("Cannot load HTML Tidy profiles from \"" + defaultPath() + "\".\n\nError(s): ", 0),
            0u)
      << utf8(box.content);
  EXPECT_EQ(box.icon, dialog::TaskIcon::error);
  // When the default file itself fails there is no other path to offer. The group counts as
  // loaded, with no profiles, so later look-ups return nothing without showing the box again.
  EXPECT_TRUE(group_.profilesLoaded);
  EXPECT_EQ(group_.getProfileField(0, 1), nullptr); // no second box
  EXPECT_EQ(dialogs_.tasks.size(), 1u);
}

TEST_F(TidyProfilesTest, AnotherFileMayBeResetToTheDefault) {
  testenv::writeFile(defaultPath(), "<tidyprofiles><profile name=\"Default one\"/></tidyprofiles>");
  group_.profilesFile.setString(u"/nowhere/tidyprofiles.xml");

  // With another file the failure brings two boxes, the error and then the question. Answering no
  // gives -2 and leaves the path as it was.
  dialogs_.answer = dialog::IDNO;
  EXPECT_EQ(group_.loadTidyProfiles(TidyOptionGroup::loadIfNeeded), -2);
  ASSERT_EQ(dialogs_.tasks.size(), 2u);
  EXPECT_EQ(utf8(dialogs_.tasks[0].content), "Cannot load HTML Tidy profiles from \"/nowhere/tidyprofiles.xml\".");
  EXPECT_EQ(utf8(dialogs_.tasks[1].title), "Brindle: Reset and Try Again?");
  EXPECT_EQ(utf8(dialogs_.tasks[1].mainInstruction), "Reset and try again?");
  EXPECT_EQ(utf8(dialogs_.tasks[1].content),
            "Reset the HTML Tidy profiles path to \"" + defaultPath() + "\" and try again?");
  EXPECT_FALSE(group_.profilesLoaded); // asked again at the next look-up

  dialogs_.answer = dialog::IDYES;
  // The look-up loads again and so shows the same two boxes, which makes four in all. After the
  // yes the default path is stored in profilesFile and the load from there succeeds.
  EXPECT_EQ(group_.findProfileIndex(StrStore(u"Default one")), 0);
  EXPECT_EQ(text(group_.profilesFile), defaultPath());
  EXPECT_EQ(dialogs_.tasks.size(), 4u);
}

TEST(TidyOptionGroupTest, ResetsKeepOrRestoreTheWindowPlace) {
  GlobalConfigClass &global = globalWithDataFolder("tidyreset");
  TidyOptionGroup group(global);
  auto move = [&group] {
    group.toolTop = 1;
    group.toolLeft = 2;
    group.toolWidth = 3;
    group.toolHeight = 4;
    group.flags = 5;
    group.activeProfile.setString(u"Mine");
    group.toolLastSaveAsFolder.setString(u"/saved");
  };
  move();
  // A reset by the user keeps the position and size of the window, while the flags and the active
  // profile return to their defaults. resetAll below restores the window place too, but keeps the
  // last save folder.
  group.reset(TidyOptionGroup::resetByUser);
  EXPECT_EQ(group.toolTop, 1);
  EXPECT_EQ(group.toolHeight, 4);
  EXPECT_EQ(group.flags, 0x0FFF0000u);
  EXPECT_EQ(text(group.activeProfile), "Default");
  move();
  group.reset(TidyOptionGroup::resetAll);
  EXPECT_EQ(group.toolTop, 20);
  EXPECT_EQ(group.toolLeft, 20);
  EXPECT_EQ(group.toolWidth, 900);
  EXPECT_EQ(group.toolHeight, 700);
  EXPECT_EQ(group.flags, 0x0FFF0000u);
  EXPECT_EQ(text(group.toolLastSaveAsFolder), "/saved");
  move();
  // On import "resettodefault" restores the window place as well. The two profile names are
  // separate fields, so "toolactiveprofile" leaves activeProfile at "Default".
  Element e(Element::Attributes{{u"resettodefault", u""}, {u"toolactiveprofile", u"Tool"}});
  group.readXml(e.node);
  EXPECT_EQ(group.toolWidth, 900);
  EXPECT_EQ(text(group.toolActiveProfile), "Tool");
  EXPECT_EQ(text(group.activeProfile), "Default");

  Element written(Element::Attributes{});
  group.writeXml(written.node);
  // The window place, the folder and the profile names are not exported, only these six settings.
  const std::vector<std::string> expected = {"tidyflags",       "timeout",    "tooldoctype",
                                             "toolforceoutput", "toolindent", "toolwrap"};
  EXPECT_EQ(attributeNames(written.node), expected);

  // Without a data folder the default path is formed from the program folder. The flag is set back
  // at the end because the global object is shared with other tests.
  global.dataFolderSet = false;
  StrStore path;
  group.defaultProfilesPath(path);
  EXPECT_EQ(text(path), "/opt/brindle/tidyprofiles.xml");
  global.dataFolderSet = true;
}

TEST(ToolsOptionGroupTest, LineEnds) {
  ToolsOptionGroup tools;
  // 1, 2 and 3 choose CR LF, CR and LF. A value outside that range, here 0 and 5, falls back to CR
  // LF.
  const std::pair<int32_t, const char16_t *> rows[] = {{1, u"\r\n"}, {2, u"\r"}, {3, u"\n"}, {0, u"\r\n"},
                                                       {5, u"\r\n"}};
  for (const auto &[choice, expected] : rows) {
    tools.convertLineEnds = choice;
    EXPECT_EQ(u16::compare(tools.lineEndText(), expected), 0) << choice;
  }
}

} // namespace
