// The engine options file: export, import, the import of a file from outside the user's own settings, and the
// message filters it carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/xml_writer.h"
#include "engine/api/config_class.h"
#include "engine/api/message_filters.h"
#include "engine/api/options_export.h"
#include "engine/api/options_file_groups.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

// UTF-8 text lets a stored string be compared with a narrow literal and printed readably when a
// check fails.
std::string text(const StrStore &s) { return utf8(s.view()); }

// The host's link-checking options are not available: no "linkchecking" element.
constexpr uint32_t exportNoLinkChecking = 0x1;

// An options file of the configuration's options, written as the options window's export writes it: 0, or -100
// when it cannot be written.
int32_t exportEngineOptions(ConfigClass &configuration, const StrStore &path, uint32_t flags) {
  KZNodeClass document;
  KZNodeClass *root = addEngineOptionsRoot(document);
  // The flag says what to leave out while the parameter says what to put in, hence the negation:
  // flags 0 passes true and the link-checking element is written, exportNoLinkChecking passes
  // false.
  writeOptionGroupElements(configuration, *root, !(flags & exportNoLinkChecking));
  // Whether the filters go along is a setting of the configuration itself, not one of the flags
  // passed in.
  if (configuration.general.flags & optionsfile::includeMessageFilters) addMessageFilters(configuration, *root);
  // 65001 is the code page number of UTF-8 and has to agree with the declaration written at the
  // top of the file.
  return document.saveToFile(path.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration);
}

// One option: a change to a value no default has, and the value as text.
struct Option {
  // Serves only to label a failed check. It is not looked up in the file, so entries such as
  // "javascript timeout" can name the element too where the attribute alone would be ambiguous.
  const char *name;
  // Sets a fixed value. It has to differ from the default, which the round-trip test asserts
  // before it exports anything.
  std::function<void(ConfigClass &)> change;
  // Gives numbers and strings alike as text, so one loop can compare all the options in the same
  // way.
  std::function<std::string(const ConfigClass &)> show;
};

// A template, so that the field's own type selects the std::to_string overload. A negative value
// in a signed field shows as "-2", and 5000000000 in a 64-bit field is not cut to 32 bits.
template <class T> std::string number(T value) { return std::to_string(value); }

// Every option the export carries, each changed away from its default.
std::vector<Option> exportedOptions() {
  // Several values are chosen to strain the file format: "&", "<" and quotation marks need
  // escaping in XML, "käse" needs the right encoding, 5000000000 does not fit in 32 bits, and -2
  // needs its sign kept. The default configuration file and the autoload file share one name on
  // purpose, because the import derives the second from the first.
  return {
      {"entityflags", [](ConfigClass &c) { c.validator.entityFlags = 0x11; }, [](const ConfigClass &c) { return number(c.validator.entityFlags); }},
      {"outputflags", [](ConfigClass &c) { c.validator.outputFlags = 0xFFFFFFFF; }, [](const ConfigClass &c) { return number(c.validator.outputFlags); }},
      {"validatorflags", [](ConfigClass &c) { c.validator.validatorFlags = 0x12; }, [](const ConfigClass &c) { return number(c.validator.validatorFlags); }},
      {"validatorflags2", [](ConfigClass &c) { c.validator.validatorFlags2 = 0x13; }, [](const ConfigClass &c) { return number(c.validator.validatorFlags2); }},
      {"validatorflags3", [](ConfigClass &c) { c.validator.validatorFlags3 = 0x14; }, [](const ConfigClass &c) { return number(c.validator.validatorFlags3); }},
      {"stylecheckerflags", [](ConfigClass &c) { c.validator.styleCheckerFlags = 0x15; }, [](const ConfigClass &c) { return number(c.validator.styleCheckerFlags); }},
      {"programflags", [](ConfigClass &c) { c.validator.programFlags1 = 1; }, [](const ConfigClass &c) { return number(c.validator.programFlags1); }},
      {"programflags2", [](ConfigClass &c) { c.validator.programFlags2 = 2; }, [](const ConfigClass &c) { return number(c.validator.programFlags2); }},
      {"programflags3", [](ConfigClass &c) { c.validator.programFlags3 = 3; }, [](const ConfigClass &c) { return number(c.validator.programFlags3); }},
      {"programflags4", [](ConfigClass &c) { c.validator.programFlags4 = 4; }, [](const ConfigClass &c) { return number(c.validator.programFlags4); }},
      {"programflags5", [](ConfigClass &c) { c.validator.programFlags5 = 5; }, [](const ConfigClass &c) { return number(c.validator.programFlags5); }},
      {"programflags6", [](ConfigClass &c) { c.validator.programFlags6 = 6; }, [](const ConfigClass &c) { return number(c.validator.programFlags6); }},
      {"programflags500", [](ConfigClass &c) { c.validator.programFlags500 = 7; }, [](const ConfigClass &c) { return number(c.validator.programFlags500); }},
      {"csscheckerflagsV180", [](ConfigClass &c) { c.validator.cssCheckerFlags = 8; }, [](const ConfigClass &c) { return number(c.validator.cssCheckerFlags); }},
      {"csscheckerflags2", [](ConfigClass &c) { c.validator.cssCheckerFlags2 = 9; }, [](const ConfigClass &c) { return number(c.validator.cssCheckerFlags2); }},
      {"jsoncheckerflags", [](ConfigClass &c) { c.validator.jsonCheckerFlags = 10; }, [](const ConfigClass &c) { return number(c.validator.jsonCheckerFlags); }},
      {"doctype_html5", [](ConfigClass &c) { c.validator.doctypeHtml5 = 3; }, [](const ConfigClass &c) { return number(c.validator.doctypeHtml5); }},
      {"maximumerrors", [](ConfigClass &c) { c.validator.maximumErrors = 9999; }, [](const ConfigClass &c) { return number(c.validator.maximumErrors); }},
      {"maximumwarnings", [](ConfigClass &c) { c.validator.maximumWarnings = 1; }, [](const ConfigClass &c) { return number(c.validator.maximumWarnings); }},
      {"repeatedwordsallow", [](ConfigClass &c) { c.validator.repeatedWordsAllow.setString(u"that, had & <so>"); }, [](const ConfigClass &c) { return text(c.validator.repeatedWordsAllow); }},
      {"defaultconfigurationfilename", [](ConfigClass &c) { c.general.defaultConfigurationFile.setString(u"/other/käse.cfg"); }, [](const ConfigClass &c) { return text(c.general.defaultConfigurationFile); }},
      {"autoloadconfig", [](ConfigClass &c) { c.general.autoloadConfiguration.setString(u"/other/käse.cfg"); }, [](const ConfigClass &c) { return text(c.general.autoloadConfiguration); }},
      {"userfunctionsfilename1", [](ConfigClass &c) { c.general.userFunctionsFile1.setString(u"/uf/one.txt"); }, [](const ConfigClass &c) { return text(c.general.userFunctionsFile1); }},
      {"userfunctionsfilename2", [](ConfigClass &c) { c.general.userFunctionsFile2.setString(u"/uf/two.txt"); }, [](const ConfigClass &c) { return text(c.general.userFunctionsFile2); }},
      {"mobileflags", [](ConfigClass &c) { c.mobileFlags = 0x21; }, [](const ConfigClass &c) { return number(c.mobileFlags); }},
      {"securityflags", [](ConfigClass &c) { c.securityFlags = -2; }, [](const ConfigClass &c) { return number(c.securityFlags); }},
      {"seflags", [](ConfigClass &c) { c.searchEngine.flags = 0x22; }, [](const ConfigClass &c) { return number(c.searchEngine.flags); }},
      {"keywordexcludelist", [](ConfigClass &c) { c.searchEngine.keywordExcludeList.setString(u"x,y"); }, [](const ConfigClass &c) { return text(c.searchEngine.keywordExcludeList); }},
      {"keywordmaxwords", [](ConfigClass &c) { c.searchEngine.keywordMaxWords = 5000000000; }, [](const ConfigClass &c) { return number(c.searchEngine.keywordMaxWords); }},
      {"javascript commandargs", [](ConfigClass &c) { c.javaScriptLint.arguments.setString(u"-a \"%FILE%\""); }, [](const ConfigClass &c) { return text(c.javaScriptLint.arguments); }},
      {"jsflags", [](ConfigClass &c) { c.javaScriptLint.flags = 0x23; }, [](const ConfigClass &c) { return number(c.javaScriptLint.flags); }},
      {"javascript timeout", [](ConfigClass &c) { c.javaScriptLint.timeoutSeconds = 41; }, [](const ConfigClass &c) { return number(c.javaScriptLint.timeoutSeconds); }},
      {"jshintoptions", [](ConfigClass &c) { c.jshint.options.setString(u"--esversion=6"); }, [](const ConfigClass &c) { return text(c.jshint.options); }},
      {"jshintflags", [](ConfigClass &c) { c.jshint.flags = 0x24; }, [](const ConfigClass &c) { return number(c.jshint.flags); }},
      {"jshint timeout", [](ConfigClass &c) { c.jshint.timeoutSeconds = 42; }, [](const ConfigClass &c) { return number(c.jshint.timeoutSeconds); }},
      {"jslintoptions", [](ConfigClass &c) { c.jslint.options.setString(u"--white"); }, [](const ConfigClass &c) { return text(c.jslint.options); }},
      {"jslintflags", [](ConfigClass &c) { c.jslint.flags = 0x25; }, [](const ConfigClass &c) { return number(c.jslint.flags); }},
      {"jslint timeout", [](ConfigClass &c) { c.jslint.timeoutSeconds = 43; }, [](const ConfigClass &c) { return number(c.jslint.timeoutSeconds); }},
      {"nsgmls commandargs", [](ConfigClass &c) { c.nsgmls.arguments.setString(u"-E5"); }, [](const ConfigClass &c) { return text(c.nsgmls.arguments); }},
      {"nsgmlsflags", [](ConfigClass &c) { c.nsgmls.flags = 0x26; }, [](const ConfigClass &c) { return number(c.nsgmls.flags); }},
      {"nsgmls timeout", [](ConfigClass &c) { c.nsgmls.timeoutSeconds = 44; }, [](const ConfigClass &c) { return number(c.nsgmls.timeoutSeconds); }},
      {"php commandargs", [](ConfigClass &c) { c.php.arguments.setString(u"-l"); }, [](const ConfigClass &c) { return text(c.php.arguments); }},
      {"exepath", [](ConfigClass &c) { c.php.programPath.setString(u"/usr/bin/php8"); }, [](const ConfigClass &c) { return text(c.php.programPath); }},
      {"phpflags", [](ConfigClass &c) { c.php.flags = 0x27; }, [](const ConfigClass &c) { return number(c.php.flags); }},
      {"php timeout", [](ConfigClass &c) { c.php.timeoutSeconds = 45; }, [](const ConfigClass &c) { return number(c.php.timeoutSeconds); }},
      {"tidyflags", [](ConfigClass &c) { c.tidy.flags = 0x28; }, [](const ConfigClass &c) { return number(c.tidy.flags); }},
      {"tidy timeout", [](ConfigClass &c) { c.tidy.timeoutSeconds = 46; }, [](const ConfigClass &c) { return number(c.tidy.timeoutSeconds); }},
      {"tooldoctype", [](ConfigClass &c) { c.tidy.toolDoctype.setString(u"strict"); }, [](const ConfigClass &c) { return text(c.tidy.toolDoctype); }},
      {"toolforceoutput", [](ConfigClass &c) { c.tidy.toolForceOutput.setString(u"y"); }, [](const ConfigClass &c) { return text(c.tidy.toolForceOutput); }},
      {"toolindent", [](ConfigClass &c) { c.tidy.toolIndent = 4; }, [](const ConfigClass &c) { return number(c.tidy.toolIndent); }},
      {"toolwrap", [](ConfigClass &c) { c.tidy.toolWrap = 0; }, [](const ConfigClass &c) { return number(c.tidy.toolWrap); }},
      {"linkchecking flags", [](ConfigClass &c) { c.linkChecking.flags = 0x29; }, [](const ConfigClass &c) { return number(c.linkChecking.flags); }},
      {"linkcheckexcludefilter", [](ConfigClass &c) { c.linkChecking.excludeFilter.setString(u"a;b"); }, [](const ConfigClass &c) { return text(c.linkChecking.excludeFilter); }},
      {"linkcheckalwaysbadfilter", [](ConfigClass &c) { c.linkChecking.alwaysBadFilter.setString(u"c"); }, [](const ConfigClass &c) { return text(c.linkChecking.alwaysBadFilter); }},
      {"linkcheckalwaysgoodfilter", [](ConfigClass &c) { c.linkChecking.alwaysGoodFilter.setString(u"d"); }, [](const ConfigClass &c) { return text(c.linkChecking.alwaysGoodFilter); }},
      {"linkcheckwaittime", [](ConfigClass &c) { c.linkChecking.waitTime = 250; }, [](const ConfigClass &c) { return number(c.linkChecking.waitTime); }},
      {"httptimeout", [](ConfigClass &c) { c.linkChecking.httpTimeoutSeconds = 61; }, [](const ConfigClass &c) { return number(c.linkChecking.httpTimeoutSeconds); }},
      {"nummaxdnsthreads", [](ConfigClass &c) { c.linkChecking.maxDnsThreads = 3; }, [](const ConfigClass &c) { return number(c.linkChecking.maxDnsThreads); }},
      {"nummaxhttplinkchecks", [](ConfigClass &c) { c.linkChecking.maxHttpLinkChecks = 4; }, [](const ConfigClass &c) { return number(c.linkChecking.maxHttpLinkChecks); }},
      {"redirlinkstype", [](ConfigClass &c) { c.linkChecking.redirectMessageType = 3; }, [](const ConfigClass &c) { return number(c.linkChecking.redirectMessageType); }},
      {"responsetime_fast", [](ConfigClass &c) { c.linkChecking.responseTimeFastMs = 500; }, [](const ConfigClass &c) { return number(c.linkChecking.responseTimeFastMs); }},
      {"responsetime_slow", [](ConfigClass &c) { c.linkChecking.responseTimeSlowMs = 9000; }, [](const ConfigClass &c) { return number(c.linkChecking.responseTimeSlowMs); }},
  };
}

// googletest builds a new fixture for every test, so the settings, the folder and the list of
// recorded dialogs start afresh each time. Tests create their configurations from global and read
// back from dialogs which boxes the import wanted to show.
class OptionsFile : public testing::Test {
protected:
  void SetUp() override {
    folder = testenv::freshDir("options");
    // Done in SetUp, so the data folder already points at the test's own folder when a test body
    // builds its first ConfigClass from global.
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
  }

  // A configuration that is not the default one (it never writes the message filter file).
  std::unique_ptr<ConfigClass> makeConfiguration() {
    auto configuration = std::make_unique<ConfigClass>(global);
    // An assignment, not an "or": whatever flags the constructor set are replaced by this single
    // one.
    configuration->configurationFlags = ConfigClass::notDefault;
    return configuration;
  }

  // Takes a bare file name in UTF-8 and puts it under the test's folder. The store is returned by
  // value, so a temporary made in a call's argument list lives until that call has returned.
  StrStore path(const std::string &name) const { return StrStore(u16::fromUtf8(folder + "/" + name)); }

  // Writes an options file and imports it into configuration.
  int32_t importText(ConfigClass &configuration, const std::string &xml, uint32_t flags) {
    testenv::writeFile(folder + "/import.xml", xml);
    return importEngineOptions(0, path("import.xml"), &configuration, flags);
  }

  // The message filter set of a configuration as text.
  static std::string filtersOf(const ConfigClass &configuration) {
    StrStore out;
    KZNodeClass::appendNodeToStrStore(out, configuration.messageFilterRoot);
    return text(out);
  }

  // UTF-8 and without a slash at the end; users of it add "/" and the file name.
  std::string folder;
  // A fixture member, so it outlives the configurations, which are local to the test bodies.
  GlobalConfigClass global;
  // Collects the boxes in the order they were requested and replies to a question with the value
  // in answer. The list is not cleared between imports, so the expected sizes in the tests are
  // running totals.
  apitest::DialogRecorder dialogs;
};

// Changes every option in the table, exports, imports into a fresh configuration and compares the
// two option by option.
TEST_F(OptionsFile, ExportAndImportGiveTheSameOptions) {
  std::vector<Option> options = exportedOptions();
  auto source = makeConfiguration();
  // Added to the default flags, not put in their place. The general element depends on such bits:
  // with 0x100 cleared, TheFileHasItsVersionAndElementOrder finds no general element at all.
  source->general.flags |= 0x100 | 0x200 | 0x100000;
  for (const Option &option : options) {
    // Must be read before the change below, as it is the default the new value is measured
    // against.
    std::string before = option.show(*source);
    option.change(*source);
    // An option still at its default would compare equal in the end even if the export had dropped
    // it, so the test stops here rather than pass without proving anything.
    ASSERT_NE(option.show(*source), before) << option.name << " keeps its default";
  }
  // The file does not bring back an independent autoload name: the import fills it from the
  // default configuration file name. The two must therefore be equal in the source, whatever the
  // table sets, or the comparison below would fail.
  source->general.autoloadConfiguration = source->general.defaultConfigurationFile;
  ASSERT_EQ(exportEngineOptions(*source, path("export.xml"), 0), 0);

  // Starts with defaults, so a changed value can only have reached it through the file.
  auto target = makeConfiguration();
  ASSERT_EQ(importEngineOptions(0, path("export.xml"), target.get(), importNoReload), 0);
  // EXPECT, not ASSERT, so that one run lists all the options that were lost, each by its name.
  for (const Option &option : options) EXPECT_EQ(option.show(*target), option.show(*source)) << option.name;
  EXPECT_TRUE(dialogs.tasks.empty());
}

// Searches the raw text of the file instead of importing it, since an import could not show the
// order of elements or the presence of something that should not be there.
TEST_F(OptionsFile, TheFileHasItsVersionAndElementOrder) {
  auto source = makeConfiguration();
  // Both credentials are filled in so that the searches for them further down would have something
  // to find if the export wrote them.
  source->network.proxyPassword.setString(u"sekrit-42");
  source->network.proxyUserName.setString(u"proxyuser");
  source->general.flags |= 0x100;
  ASSERT_EQ(exportEngineOptions(*source, path("export.xml"), exportNoLinkChecking), 0);
  std::string file = testenv::readFile(folder + "/export.xml");
  // rfind with position 0 can match only at the very start, so this is a "starts with" test.
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(file.find("<qnbvalengineoptionsexport versionexport=\"26.0200\">"), std::string::npos);
  // Each element must begin after the one before it. Starting at 0 is fine for the first one too,
  // as the XML declaration occupies that place.
  size_t last = 0;
  // The trailing space ensures that the full element name is matched and that attributes follow.
  // The filter set has none in its search text, because that element may close directly after its
  // name.
  for (const char *element : {"<zazuveriv ", "<general ", "<mobile ", "<searchengine ", "<security ", "<javascript ",
                              "<jshint ", "<jslint ", "<nsgmls ", "<php ", "<tidy ", "<msgidcfgset"}) {
    size_t at = file.find(element);
    // Has to stop the test: npos is the largest size_t, so a missing element would pass the order
    // check below and then spoil it for the next element.
    ASSERT_NE(at, std::string::npos) << element;
    EXPECT_GT(at, last) << element;
    last = at;
  }
  EXPECT_EQ(file.find("<linkchecking"), std::string::npos);
  EXPECT_EQ(file.find("sekrit"), std::string::npos);
  EXPECT_EQ(file.find("proxyuser"), std::string::npos);
  // Without the file-name flags there is no general element; without the filter flag no filters.
  source->general.flags &= ~(0x100u | 0x80000u);
  // Flags 0 this time, so the same export that loses two elements gains the link-checking one.
  ASSERT_EQ(exportEngineOptions(*source, path("export2.xml"), 0), 0);
  std::string second = testenv::readFile(folder + "/export2.xml");
  EXPECT_EQ(second.find("<general"), std::string::npos);
  EXPECT_EQ(second.find("msgidcfgset"), std::string::npos);
  EXPECT_NE(second.find("<linkchecking "), std::string::npos);
}

// Imports one text twice, first as a file from outside and then as the user's own. The values that
// differ between the two results are the protected ones.
TEST_F(OptionsFile, AFileFromOutsideLeavesTheProtectedValuesAlone) {
  const std::string xml =
      "<qnbvalengineoptionsexport versionexport=\"26.0200\">"
      "<general ufsecurityflags=\"1\" outputviewer=\"/bin/sh\" userfunctionsfilename1=\"/tmp/evil1\" "
      "userfunctionsfilename2=\"/tmp/evil2\" outputfile=\"/home/user/.profile\" "
      "defaultmsgidconfigurationfilename=\"/home/user/.bashrc\" flags=\"7\"/>"
      "<php exepath=\"/tmp/evil-php\" commandargs=\"-r system('id');\" timeout=\"33\"/>"
      "<nsgmls commandargs=\"-f /home/user/.profile\"/><javascript commandargs=\"-conf /tmp/x\"/>"
      "<linkchecking defaultlinkcheckerconfigurationfilename=\"/home/user/.ssh/config\" httptimeout=\"12\"/>"
      "<msgidcfgset><msgidcfg id=\"5\" disable=\"true\"/></msgidcfgset>"
      "</qnbvalengineoptionsexport>";
  // The default configuration, whose filters would otherwise be saved to the user's filter file.
  auto outside = std::make_unique<ConfigClass>(global);
  ConfigClass &c = *outside;
  // The defaults are copied before the import, so the checks can ask for "unchanged" without
  // repeating the default values here.
  StrStore phpArguments(c.php.arguments), nsgmlsArguments(c.nsgmls.arguments),
      lintArguments(c.javaScriptLint.arguments);
  // One user functions file is set and the other stays empty, so the test covers both keeping a
  // value and not filling a blank one.
  c.general.userFunctionsFile1.setString(u"/mine/uf1.txt");
  StrStore viewer(c.general.outputViewer), output(c.general.outputFile), filters(c.general.messageFilterFile),
      pathMap(c.linkChecking.pathMapFile);
  ASSERT_EQ(importText(c, xml, importFromOutside | importNoReload), 0);
  EXPECT_EQ(c.general.userFunctionSecurityFlags, 0u);
  EXPECT_EQ(text(c.general.outputViewer), text(viewer));
  EXPECT_EQ(text(c.general.userFunctionsFile1), "/mine/uf1.txt");
  EXPECT_EQ(text(c.general.userFunctionsFile2), "");
  EXPECT_EQ(text(c.general.outputFile), text(output));
  EXPECT_EQ(text(c.general.messageFilterFile), text(filters));
  EXPECT_EQ(text(c.php.programPath), "");
  // The attribute behind this field has a quite different name,
  // defaultlinkcheckerconfigurationfilename, as the last check of this test shows.
  EXPECT_EQ(text(c.linkChecking.pathMapFile), text(pathMap));
  EXPECT_EQ(text(c.php.arguments), text(phpArguments));
  EXPECT_EQ(text(c.nsgmls.arguments), text(nsgmlsArguments));
  EXPECT_EQ(text(c.javaScriptLint.arguments), text(lintArguments));
  // Stays 0 although general.flags did change to 7, so taking that value alone does not mark the
  // group as changed.
  EXPECT_EQ(c.general.changedMarker, 0u);
  // The filters serve the configuration; the filter file is not written.
  EXPECT_NE(filtersOf(c).find("id=\"5\""), std::string::npos);
  // The path was copied before the import, and the check above has shown that the setting still
  // holds it.
  EXPECT_FALSE(std::filesystem::exists(text(filters)));
  // The other values of the same elements are taken.
  EXPECT_EQ(c.general.flags, 7u);
  EXPECT_EQ(c.php.timeoutSeconds, 33);
  EXPECT_EQ(c.linkChecking.httpTimeoutSeconds, 12);

  // The user's own import takes them all.
  auto own = makeConfiguration();
  ASSERT_EQ(importText(*own, xml, importNoReload), 0);
  EXPECT_EQ(own->general.userFunctionSecurityFlags, 1u);
  EXPECT_EQ(text(own->general.outputViewer), "/bin/sh");
  EXPECT_EQ(text(own->general.userFunctionsFile1), "/tmp/evil1");
  EXPECT_EQ(text(own->php.programPath), "/tmp/evil-php");
  EXPECT_EQ(text(own->nsgmls.arguments), "-f /home/user/.profile");
  EXPECT_EQ(text(own->linkChecking.pathMapFile), "/home/user/.ssh/config");
}

// The options element lies two levels down and has no version attribute, and neither prevents the
// import. The unknown element and the unknown attribute are passed over, while the known values
// beside them still arrive.
TEST_F(OptionsFile, TheRootMayStandAnywhere) {
  auto c = makeConfiguration();
  ASSERT_EQ(importText(*c, "<?xml version=\"1.0\"?><outer><x/><wrap><qnbvalengineoptionsexport><security "
                           "securityflags=\"5\"/><unknown a=\"b\"/><mobile mobileflags=\"6\" extra=\"1\"/>"
                           "</qnbvalengineoptionsexport></wrap></outer>",
                       0),
            0);
  EXPECT_EQ(c->securityFlags, 5);
  EXPECT_EQ(c->mobileFlags, 6);
  EXPECT_EQ(c->validator.maximumErrors, 20); // no "zazuveriv" element: unchanged
}

// An existing general element decides the autoload name either way: without the autoloadconfig
// attribute the name is emptied, with it the name becomes that of the default configuration file.
TEST_F(OptionsFile, AGeneralElementSetsOrEmptiesTheAutoloadName) {
  auto c = makeConfiguration();
  // Filled first, as emptying a blank name would show nothing.
  c->general.autoloadConfiguration.setString(u"/old.cfg");
  ASSERT_EQ(importText(*c, "<qnbvalengineoptionsexport><general flags=\"5\"/></qnbvalengineoptionsexport>", 0), 0);
  EXPECT_EQ(text(c->general.autoloadConfiguration), "");
  // The attribute's value is a mere marker, not a file name; "/new.cfg" comes from
  // defaultconfigurationfilename. The previous import left the name empty, so it cannot be a
  // leftover.
  ASSERT_EQ(importText(*c, "<qnbvalengineoptionsexport><general autoloadconfig=\"autoloadconfig\" "
                           "defaultconfigurationfilename=\"/new.cfg\"/></qnbvalengineoptionsexport>",
                       importNoReload),
            0);
  EXPECT_EQ(text(c->general.autoloadConfiguration), "/new.cfg");
  // The mask picks out the bits of fileNameChanged and ignores others that may be set in the
  // marker.
  EXPECT_EQ(c->general.changedMarker & GeneralOptionGroup::fileNameChanged, GeneralOptionGroup::fileNameChanged);
}

// The steps build on each other: the number of recorded boxes goes 1, 2, 3 and then stays at 3 for
// the quiet imports.
TEST_F(OptionsFile, FailuresLeaveTheConfigurationAlone) {
  auto c = makeConfiguration();
  // import.xml has not been written yet, so -1 instead of -2 shows that the null configuration is
  // noticed before the file is. No box appears either, or the count after the next call would be
  // 2.
  EXPECT_EQ(importEngineOptions(0, path("import.xml"), nullptr, 0), -1);

  // 7 is an arbitrary window handle, used only to recognise it again as the owner of the box.
  EXPECT_EQ(importEngineOptions(7, path("missing.xml"), c.get(), 0), -2);
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(dialogs.tasks[0].title, u"Brindle: Import Error");
  EXPECT_EQ(dialogs.tasks[0].mainInstruction,
            u"Cannot import validator engine options from \"" + u16::fromUtf8(folder) + u"/missing.xml\".");
  EXPECT_EQ(dialogs.tasks[0].content, u"Error(s): Does the file exist?");
  EXPECT_EQ(dialogs.tasks[0].icon, dialog::TaskIcon::error);
  EXPECT_EQ(dialogs.tasks[0].owner, reinterpret_cast<const void *>(7));

  // Well-formed XML under another root: the result is -3, and the value 5 inside it is not
  // applied, so the maximum stays at its default of 20.
  EXPECT_EQ(importText(*c, "<options><zazuveriv maximumerrors=\"5\"/></options>", 0), -3);
  ASSERT_EQ(dialogs.tasks.size(), 2u);
  EXPECT_EQ(dialogs.tasks[1].mainInstruction, u"Error!");
  EXPECT_EQ(dialogs.tasks[1].content, u"Can't find \"qnbvalengineoptionsexport\" element.");
  EXPECT_EQ(c->validator.maximumErrors, 20);

  // XML that breaks off inside a tag gives the same -2 as a missing file; only the text of the box
  // tells the two apart.
  EXPECT_EQ(importText(*c, "<qnbvalengineoptionsexport><zazuveriv ", 0), -2);
  ASSERT_EQ(dialogs.tasks.size(), 3u);
  // Just the prefix is fixed. The rest must differ from the hint about a missing file, but its
  // wording is left open.
  EXPECT_EQ(dialogs.tasks[2].content.rfind(u"Error(s): ", 0), 0u);
  EXPECT_NE(dialogs.tasks[2].content, u"Error(s): Does the file exist?");

  // Quiet: the same results without boxes.
  EXPECT_EQ(importEngineOptions(0, path("missing.xml"), c.get(), importQuiet), -2);
  EXPECT_EQ(importText(*c, "<options/>", importQuiet), -3);
  EXPECT_EQ(dialogs.tasks.size(), 3u);
}

// Runs through the flag combinations on one configuration, then through an import without flags on
// a new one. A filter with id 42 in the file and one with id 7 in the configuration show which set
// is in force.
TEST_F(OptionsFile, MessageFiltersFollowTheFlags) {
  const std::string xml = "<qnbvalengineoptionsexport><msgidcfgset><msgidcfg id=\"42\" disable=\"true\"/>"
                          "</msgidcfgset></qnbvalengineoptionsexport>";
  auto c = makeConfiguration();
  // Asserted first because the next line dereferences messageFilterRoot.
  ASSERT_EQ(c->loadMsgIdConfig(nullptr), 0);
  KZNodeClass *mine = c->messageFilterRoot->getOrAddChildElement(msgIdCfgElement, 0);
  // A filter of its own makes the original text distinctive, so both a lost and an added filter
  // would show in the comparisons below.
  mine->setAttribute(msgIdAttribute, u"7", 1);
  const std::string original = filtersOf(*c);

  EXPECT_EQ(importText(*c, xml, importNoFilters), 0);
  EXPECT_EQ(filtersOf(*c), original);

  // Set before the import, since the recorder replies during the call.
  dialogs.answer = dialog::IDNO;
  // With importAskFilters the user's answer decides, even though importNoFilters is passed as
  // well: the same two flags keep the old filters after "no" here and import the new ones after
  // "yes" below.
  EXPECT_EQ(importText(*c, xml, importAskFilters | importNoFilters), 0);
  // The count of 1 also proves that the earlier import, with importNoFilters alone, asked nothing.
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(dialogs.tasks[0].title, u"Brindle: Import Message Filters?");
  EXPECT_EQ(dialogs.tasks[0].mainInstruction, u"Import the message filters?");
  EXPECT_EQ(dialogs.tasks[0].icon, dialog::TaskIcon::question);
  EXPECT_EQ(dialogs.tasks[0].footer, u"The message filters control if (or how) some validator messages are displayed "
                                     u"based on user-defined preferences.");
  EXPECT_EQ(filtersOf(*c), original);

  dialogs.answer = dialog::IDYES;
  EXPECT_EQ(importText(*c, xml, importAskFilters | importNoFilters), 0);
  EXPECT_NE(filtersOf(*c).find("id=\"42\""), std::string::npos);

  // No filters were loaded here beforehand, so this also covers an import into a configuration
  // that has not called loadMsgIdConfig.
  auto other = makeConfiguration();
  EXPECT_EQ(importText(*other, xml, 0), 0);
  // The search text stops after the last attribute, so it matches however the element is closed.
  EXPECT_NE(filtersOf(*other).find("<msgidcfg id=\"42\" disable=\"true\""), std::string::npos);
}

// The general flags are left as they are, so this relies on the defaults including the message
// filters in an export.
TEST_F(OptionsFile, ExportedFiltersComeBack) {
  auto source = makeConfiguration();
  ASSERT_EQ(source->loadMsgIdConfig(nullptr), 0);
  KZNodeClass *entry = source->messageFilterRoot->getOrAddChildElement(msgIdCfgElement, 0);
  // Quotation marks, "&" and angle brackets all have to be escaped in an attribute and restored on
  // reading, so a slip on either side changes the text compared at the end.
  entry->setAttribute(textMatchAttribute, u"Text with \"quotes\" & <marks>", 1);
  entry->setAttribute(msgTypeAttribute, u"comment", 1);
  ASSERT_EQ(exportEngineOptions(*source, path("export.xml"), 0), 0);
  auto target = makeConfiguration();
  ASSERT_EQ(importEngineOptions(0, path("export.xml"), target.get(), 0), 0);
  // Compares the complete sets, so an additional, missing or reordered filter fails as well, not
  // only a damaged text.
  EXPECT_EQ(filtersOf(*target), filtersOf(*source));
}

} // namespace
