// The smaller option groups: tools, general, network, log, the external checkers, the topic words and the search
// engine, each with its descriptor table and what its fields do beyond it. The validator, link-checking and HTML
// Tidy groups have files of their own; engine/api/options_registry.cpp opens each group's key.
#include "engine/api/option_groups.h"

#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/registry_access.h"
#include "engine/api/first_run.h"
#include "engine/api/option_xml.h"
#include "platform/text.h"

namespace {

// Whether a mask asks a group without distinctions of its own for its defaults.
bool asksForDefaults(uint32_t mask) { return (mask & (OptionReset::defaults | OptionReset::byUser)) != 0; }

// Row rules: a value that an options file from outside never changes; a file in the data folder that a registry read
// gives its default when it comes back empty.
constexpr uint32_t kept = OptionRule::keptFromOutside;
// Such a row holds a bare file name as its default. Resetting it needs the configuration to supply
// the folder, so the constructors of these groups pass global to resetFields.
constexpr uint32_t dataFile = OptionRule::mainSet | OptionRule::inDataFolder;

// The default files in the data folder.
constexpr const char16_t *configurationFileName = u"brindleV260.cfg";
// Each of these names serves both its table row and the method that returns the default path, so
// the two agree.
constexpr const char16_t *messageFilterFileName = u"msgidcfg.xml";
constexpr const char16_t *outputFileName = u"output.txt";
constexpr const char16_t *logFileName = u"log.txt";

// The writer masks of the general group's attributes.
constexpr uint8_t configurationFileAttribute = GeneralOptionGroup::writeConfigurationFile;
// Both user-function files share this mask bit, so writeXml writes or omits them together.
constexpr uint8_t userFunctionAttribute = GeneralOptionGroup::writeUserFunctions;

using T = ToolsOptionGroup;
// No row has an XML name, so these settings live in the registry only. The default 1 for the line
// ends makes lineEndText return a carriage return and a line feed.
constexpr OptionField<T> toolsRows[] = {
    textOption(u"DefaultTimeFormat", &T::timeFormat, u"hh':'mm':'ss tt"),
    textOption(u"DefaultDateFormat", &T::dateFormat, u"ddd',' MMM dd yyyy"),
    flagsOption(u"Flags40", &T::flags, 0x00007FFF),
    intOption(u"ConvertToolFileType", &T::convertLineEnds, 1),
};

using G = GeneralOptionGroup;
// The writing positions have a second use: writeFileNamesToRegistry stores exactly the rows that
// have one, now the configuration file and the two user-function files. Giving another row a
// position also adds it to that method.
constexpr OptionField<G> generalRows[] = {
    flagsOption(u"Flags40", &G::flags, 0x3FFC0005).xml(u"flags"),
    flagsOption(u"UFSecurityFlags", &G::userFunctionSecurityFlags, 0, OptionRule::mainSet | kept)
        .xml(u"ufsecurityflags"),
    pathOption(u"DefaultConfigurationFileNameV260", &G::defaultConfigurationFile, configurationFileName,
               dataFile | OptionRule::emptyGetsDefault)
        .xml(u"defaultconfigurationfilename", 1, configurationFileAttribute),
    pathOption(u"UserFunctionsConfigFile", &G::userFunctionsFile1, nullptr, kept)
        .xml(u"userfunctionsfilename1", 2, userFunctionAttribute),
    pathOption(u"UserFunctions2ConfigFile", &G::userFunctionsFile2, nullptr, kept)
        .xml(u"userfunctionsfilename2", 3, userFunctionAttribute),
    pathOption(u"DefaultMsgIDConfigurationFileNameV260", &G::messageFilterFile, messageFilterFileName,
               dataFile | OptionRule::emptyGetsDefault | kept)
        .xml(u"defaultmsgidconfigurationfilename"),
    textOption(u"OutputViewer", &G::outputViewer, GeneralOptionGroup::defaultOutputViewer,
               OptionRule::mainSet | kept)
        .xml(u"outputviewer"),
    pathOption(u"OutputFileV260", &G::outputFile, outputFileName, dataFile | kept).xml(u"outputfile"),
    pathOption(u"LastImportConfigFile", &G::lastImportFile),
    pathOption(u"LastExportConfigFile", &G::lastExportFile),
};

using N = NetworkOptionGroup;
// The rule stands alone, without the main set, so a reset of the main set does not touch the
// proxy's user name and password.
constexpr uint32_t secret = OptionRule::protectedText;
// No row belongs to a reset set, and none has an XML name, so this table gives the proxy settings
// and the sign-in data no way into an options file.
constexpr OptionField<N> networkRows[] = {
    intOption<N>(u"Flags40", &N::networkFlags, 0, 0),
    textOption<N>(u"HTTPProxy", &N::proxyHost, nullptr, 0),
    textOption<N>(u"HTTPProxyPort", &N::proxyPort, nullptr, 0),
    textOption<N>(u"HTTPProxyUsername", &N::proxyUserName, nullptr, secret),
    textOption<N>(u"HTTPProxyPassword", &N::proxyPassword, nullptr, secret),
};

using L = LogOptionGroup;
constexpr OptionField<L> logRows[] = {
    flagsOption(u"Flags40", &L::flags, 0x0001FFF4),
    pathOption(u"LogFileV260", &L::logFile, logFileName, dataFile),
};

// JSHint and JSLint: the option text and the flags are the linter's own (not reset here); their attribute names
// begin with the linter's name.
using Lint = NodeLinterOptionGroup;
// Both linters share this table. The prefixed rows take the name passed by the group, so for
// "jslint" the flags attribute is "jslintflags"; the timeout is called the same for both. The
// options and the flags are outside the main set because their defaults differ by linter.
constexpr OptionField<Lint> nodeLinterRows[] = {
    textOption(u"OptionsNodeJS", &Lint::options, nullptr, OptionRule::xmlPrefixed).xml(u"options", 1),
    flagsOption(u"Flags", &Lint::flags, 0, OptionRule::xmlPrefixed).xml(u"flags", 2),
    intOption(u"TimeoutSeconds", &Lint::timeoutSeconds, 20).xml(u"timeout", 3),
};

using J = JavaScriptLintOptionGroup;
// The program path is found on this machine and has no XML name. The arguments are reset with the
// main set but kept from outside files, since they become part of a command line.
constexpr OptionField<J> javaScriptLintRows[] = {
    pathOption(u"JavaScriptLintPathV260-x64", &J::programPath, u"jsl", OptionRule::programOnPath),
    textOption(u"GeneralArguments", &J::arguments,
               u"-nologo -nofilelisting -nocontext -output-format "
               u"\"__FILE__(__LINE__:__COL__):__ERROR_PREFIX__: __ERROR_MSG__\" --process \"%FILE%\"",
               OptionRule::mainSet | kept)
        .xml(u"commandargs", 1),
    textOption(u"ActiveProfile", &J::activeProfile, u"Default").xml(u"activeprofile"),
    flagsOption(u"Flags", &J::flags, 0x3FFE0000).xml(u"jsflags", 2),
    intOption(u"TimeoutSeconds", &J::timeoutSeconds, 20).xml(u"timeout", 3),
};

using S = NsgmlsOptionGroup;
// The pubtext folder has no default in the table, as it depends on where the program is installed;
// readRegistry fills it in.
constexpr OptionField<S> nsgmlsRows[] = {
    pathOption(u"NsgmlsPathV260-x64", &S::programPath, nsgmlsProgram.name, OptionRule::programOnPath),
    pathOption(u"pubtextFolderV260-x64", &S::pubtextFolder),
    textOption(u"GeneralArguments", &S::arguments, u"-E20", OptionRule::mainSet | kept).xml(u"commandargs", 1),
    textOption(u"ActiveProfile", &S::activeProfile, u"Default").xml(u"activeprofile"),
    flagsOption(u"Flags", &S::flags, 0x3FFF0000).xml(u"nsgmlsflags", 2),
    intOption(u"TimeoutSeconds", &S::timeoutSeconds, 20).xml(u"timeout", 3),
};

using P = PhpOptionGroup;
// With -l PHP checks the syntax of a script without running it. The two -d settings send the
// errors to the output rather than to a log.
constexpr OptionField<P> phpRows[] = {
    pathOption(u"PHPPath", &P::programPath, phpProgram.name, OptionRule::programOnPath | kept)
        .xml(u"exepath", 2)
        .with(OptionRule::xmlFillsEmpty),
    textOption(u"GeneralArguments", &P::arguments, u"-l -d display_errors=on -d log_errors=off",
               OptionRule::mainSet | kept)
        .xml(u"commandargs", 1),
    flagsOption(u"Flags", &P::flags, 0x3FFF0000).xml(u"phpflags", 3),
    intOption(u"TimeoutSeconds", &P::timeoutSeconds, 20).xml(u"timeout", 4),
};

using E = SearchEngineOptionGroup;
// The compiler joins the pieces into one string, so each line but the last must end with a comma;
// without it the last word of a line would run into the first word of the next.
constexpr const char16_t *keywordExcludeList =
    u"a,i,of,to,in,is,it,he,on,as,be,at,or,by,we,an,do,if,so,go,my,no,me,us,am,oh,the,and,you,that,was,for,are,"
    u"with,his,they,have,this,from,had,but,some,what,there,can,were,all,your,when,use,how,she,which,their,will,then,"
    u"them,would,these,her,him,has,could,come,did,most,who,than,may,been,any,get,where,after,only,came,our,very,just,"
    u"much,before,too,does,also,put,even,here,such,went,let,between,since,might,don't,while,seem,those,until,yet,not,"
    u"click,link,more";
constexpr OptionField<E> searchEngineRows[] = {
    textOption(u"KeywordExcludelist", &E::keywordExcludeList, keywordExcludeList).xml(u"keywordexcludelist", 2),
    flagsOption(u"Flags", &E::flags, 0x3FFF0000).xml(u"seflags", 1),
    int64Option(u"KeywordMaxWords", &E::keywordMaxWords, 20).xml(u"keywordmaxwords", 3),
};

} // namespace

// The rows above are private to this source; these tables are the form in which the groups'
// methods use them.
const OptionTable<ToolsOptionGroup> toolsOptionFields{toolsRows};
const OptionTable<GeneralOptionGroup> generalOptionFields{generalRows};
const OptionTable<NetworkOptionGroup> networkOptionFields{networkRows};
const OptionTable<LogOptionGroup> logOptionFields{logRows};
const OptionTable<NodeLinterOptionGroup> nodeLinterOptionFields{nodeLinterRows};
const OptionTable<JavaScriptLintOptionGroup> javaScriptLintOptionFields{javaScriptLintRows};
const OptionTable<NsgmlsOptionGroup> nsgmlsOptionFields{nsgmlsRows};
const OptionTable<PhpOptionGroup> phpOptionFields{phpRows};
const OptionTable<SearchEngineOptionGroup> searchEngineOptionFields{searchEngineRows};

// Gives code outside the unnamed namespace the same text that a reset restores.
const char16_t *const defaultKeywordExcludeList = keywordExcludeList;

// --- tools ---------------------------------------------------------------------------------------------------------

ToolsOptionGroup::ToolsOptionGroup() { resetFields(*this, toolsOptionFields, OptionRule::mainSet); }

const char16_t *ToolsOptionGroup::lineEndText() const {
  // 2 is a carriage return and 3 a line feed. The default 1 and any unexpected value read from the
  // registry give the pair, so the result is never null.
  switch (convertLineEnds) {
  case 2: return u"\r";
  case 3: return u"\n";
  default: return u"\r\n";
  }
}

bool ToolsOptionGroup::readRegistry(RegistryAccess &registry) {
  return readRegistryFields(*this, registry, toolsOptionFields);
}

bool ToolsOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, toolsOptionFields);
}

// --- general -------------------------------------------------------------------------------------------------------

GeneralOptionGroup::GeneralOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  // global is already set by the initializer; the defaults in the data folder could not be built
  // without it.
  resetFields(*this, generalOptionFields, OptionRule::mainSet, global);
}

void GeneralOptionGroup::getDefaultOutputFile(StrStore &out) const { global->buildDataPath(out, outputFileName); }

void GeneralOptionGroup::getDefaultConfigurationFile(StrStore &out) const {
  global->buildDataPath(out, configurationFileName);
}

void GeneralOptionGroup::getDefaultMessageFilterFile(StrStore &out) const {
  global->buildDataPath(out, messageFilterFileName);
}

void GeneralOptionGroup::readXml(const KZNodeClass &element, bool *changed) {
  // A configuration or user-function file name counts as changed when it differs exactly from the one held.
  const StrStore configurationBefore(defaultConfigurationFile), userFunctions1Before(userFunctionsFile1),
      userFunctions2Before(userFunctionsFile2);
  // The fields are overwritten in place, so the comparison below depends on the copies taken
  // before this call.
  readXmlFields(*this, element, generalOptionFields);
  // The comparison is by character, so a name that differs only in case counts as changed, while
  // reading the same name again does not.
  const bool fileChanged = defaultConfigurationFile.view() != configurationBefore.view() ||
                           userFunctionsFile1.view() != userFunctions1Before.view() ||
                           userFunctionsFile2.view() != userFunctions2Before.view();
  // Only the presence of the attribute counts, not its value. The test must follow readXmlFields,
  // because the file to load automatically is the name just read.
  if (element.findAttributeByName(u"autoloadconfig", 1))
    autoloadConfiguration = defaultConfigurationFile;
  else
    autoloadConfiguration.clear();
  // The mark is only ever added here, so it gathers the changes of several reads, while the
  // changed parameter tells about this call alone. The caller may pass null for it.
  if (fileChanged) changedMarker |= fileNameChanged;
  if (changed) *changed = fileChanged;
}

void GeneralOptionGroup::writeXml(KZNodeClass &element, uint32_t which) const {
  // The value repeats the name, in the manner of a boolean HTML attribute; readXml looks only for
  // the attribute itself.
  if (which & writeAutoload) element.setAttribute(u"autoloadconfig", u"autoloadconfig", 1);
  // The mask selects the rows that carry a writer mask, such as the two user-function files.
  writeXmlFields(*this, element, generalOptionFields, nullptr, which);
}

bool GeneralOptionGroup::readRegistry(RegistryAccess &registry, uint32_t &globalFlags) {
  // The global flags belong to the caller but are stored under the same key as this group. A
  // failure here does not stop the other values from being read; it only makes the result false.
  bool ok = registry.readUnsigned(u"GlobalFlagsV260", globalFlags, RegistryAccess::writeBack);
  ok &= readRegistryFields(*this, registry, generalOptionFields, global);
  // A name that begins with one backslash (not two, which start a network path) lies in the data folder.
  const std::u16string_view name = defaultConfigurationFile.view();
  // "\my.cfg" becomes the data folder followed by "/my.cfg", while "\\server\my.cfg" is left as it
  // is. The size is tested before each character, so an empty name and a lone backslash are
  // handled too.
  if (name.size() >= 1 && name[0] == u'\\' && (name.size() < 2 || name[1] != u'\\')) {
    // The new path is built in a string of its own because name is a view of
    // defaultConfigurationFile; changing that string while the view is still being read would
    // spoil the source.
    StrStore inDataFolder(global->dataFolder);
    inDataFolder.appendChar(u'/').appendUnicodeString(name.substr(1));
    defaultConfigurationFile = inDataFolder;
  }
  return ok;
}

bool GeneralOptionGroup::writeRegistry(RegistryAccess &registry, uint32_t globalFlags) const {
  const bool ok = registry.writeInteger(u"GlobalFlagsV260", static_cast<int32_t>(globalFlags));
  // The fields are written on the left of &&, so they are stored even when the global flags could
  // not be.
  return writeRegistryFields(*this, registry, generalOptionFields) && ok;
}

bool GeneralOptionGroup::writeFileNamesToRegistry(RegistryAccess &registry) const {
  // The file names that the export writes: the rows with a writing position.
  bool ok = true;
  // A failed write does not end the loop: the remaining names are still stored, and the result is
  // false if any of them failed.
  for (const OptionField<G> &row : generalOptionFields)
    if (row.xmlPosition != 0) ok &= optionfield::writeRegistry(row, row.value(*this), registry);
  return ok;
}

// --- network -------------------------------------------------------------------------------------------------------

bool NetworkOptionGroup::readRegistry(RegistryAccess &registry) {
  return readRegistryFields(*this, registry, networkOptionFields);
}

bool NetworkOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, networkOptionFields);
}

// --- log -----------------------------------------------------------------------------------------------------------

LogOptionGroup::LogOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  // As in the general group, the default log file is a bare name that needs the configuration to
  // place it in the data folder.
  resetFields(*this, logOptionFields, OptionRule::mainSet, global);
}

void LogOptionGroup::getDefaultLogFile(StrStore &out) const { global->buildDataPath(out, logFileName); }

void LogOptionGroup::copyFrom(const LogOptionGroup &other) { copyFields(*this, other, logOptionFields); }

bool LogOptionGroup::readRegistry(RegistryAccess &registry) {
  return readRegistryFields(*this, registry, logOptionFields);
}

bool LogOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, logOptionFields);
}

// --- JSHint and JSLint ---------------------------------------------------------------------------------------------

NodeLinterOptionGroup::NodeLinterOptionGroup(const char16_t *options_, uint32_t flags_, const char16_t *name)
    : options(options_), flags(flags_), defaultOptions(options_), defaultFlags(flags_), xmlName(name) {
  // The options and the flags already have their values from the initializers; the reset is needed
  // for the timeout, which comes from the table.
  reset(OptionReset::defaults);
}

void NodeLinterOptionGroup::reset(uint32_t mask) {
  if (!asksForDefaults(mask)) return;
  // The linter's own defaults are restored by hand, because the shared table cannot know them. The
  // call to resetFields then covers only the timeout, the one row in the main set.
  options.setString(defaultOptions);
  flags = defaultFlags;
  resetFields(*this, nodeLinterOptionFields, OptionRule::mainSet);
}

void NodeLinterOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  // taken records which attributes were present. The older spelling is consulted only when the
  // current one is absent, so if an element has both, the current one wins.
  const uint64_t taken = readXmlFields(*this, element, nodeLinterOptionFields, xmlName);
  // JSLint's flags were once written as "jslineflags".
  if (!(taken & xmlFieldBit<Lint>(nodeLinterOptionFields, u"flags")) && u16::compare(xmlName, u"jslint") == 0)
    optionxml::readFlags(element, u"jslineflags", flags);
}

void NodeLinterOptionGroup::writeXml(KZNodeClass &element) const {
  // The prefix must be the one that readXml uses, or the exported options and flags would not be
  // found again.
  writeXmlFields(*this, element, nodeLinterOptionFields, xmlName);
}

bool NodeLinterOptionGroup::readRegistry(RegistryAccess &registry) {
  return readRegistryFields(*this, registry, nodeLinterOptionFields);
}

bool NodeLinterOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, nodeLinterOptionFields);
}

// --- the checkers run as programs ------------------------------------------------------------------------------------

JavaScriptLintOptionGroup::JavaScriptLintOptionGroup() { reset(OptionReset::defaults); }

void JavaScriptLintOptionGroup::reset(uint32_t mask) {
  // The program path is outside the main set, so restoring the defaults does not lose a path that
  // was found or chosen.
  if (asksForDefaults(mask)) resetFields(*this, javaScriptLintOptionFields, OptionRule::mainSet);
}

void JavaScriptLintOptionGroup::readXml(const KZNodeClass &element) {
  // Defaults first, then the attributes: an element can ask for the defaults and still change
  // single values. Without the request, settings that the element does not mention keep their
  // present values.
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  readXmlFields(*this, element, javaScriptLintOptionFields);
}

void JavaScriptLintOptionGroup::writeXml(KZNodeClass &element) const {
  writeXmlFields(*this, element, javaScriptLintOptionFields);
}

bool JavaScriptLintOptionGroup::readRegistry(RegistryAccess &registry) {
  const bool ok = readRegistryFields(*this, registry, javaScriptLintOptionFields);
  // Stored arguments may still have the option with one dash. The space before the dash is part of
  // the search, so " --process " does not match and reading corrected arguments again changes
  // nothing. An option at the very start of the text has no such space and is left alone.
  arguments.replace(u" -process ", u" --process ");
  return ok;
}

bool JavaScriptLintOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, javaScriptLintOptionFields);
}

NsgmlsOptionGroup::NsgmlsOptionGroup() { reset(OptionReset::defaults); }

void NsgmlsOptionGroup::reset(uint32_t mask) {
  // Restores the arguments, the profile name, the flags and the timeout; the program path and the
  // pubtext folder are outside the main set and stay.
  if (asksForDefaults(mask)) resetFields(*this, nsgmlsOptionFields, OptionRule::mainSet);
}

void NsgmlsOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  readXmlFields(*this, element, nsgmlsOptionFields);
}

void NsgmlsOptionGroup::writeXml(KZNodeClass &element) const { writeXmlFields(*this, element, nsgmlsOptionFields); }

bool NsgmlsOptionGroup::readRegistry(RegistryAccess &registry, const GlobalConfigClass &globalConfig) {
  const bool ok = readRegistryFields(*this, registry, nsgmlsOptionFields);
  // The catalogues are among the default files (they name the DTDs of the installed DTD library).
  if (pubtextFolder.isEmpty()) {
    // The folder is written into pubtextFolder first and the subfolder appended to it, so the
    // order of these two calls matters. The result is held in memory and not stored here.
    defaultFilesFolder(globalConfig.programFolder, pubtextFolder);
    pubtextFolder.appendText(u"/pubtext");
  }
  // One separator is removed from the end, a slash if there is one and otherwise a backslash:
  // "C:/dtd/" becomes "C:/dtd". The length test leaves a lone "/" whole, as it would otherwise
  // turn into an empty path.
  if (pubtextFolder.length > 1 && !pubtextFolder.removeTrailingChar(u'/')) pubtextFolder.removeTrailingChar(u'\\');
  return ok;
}

bool NsgmlsOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, nsgmlsOptionFields);
}

PhpOptionGroup::PhpOptionGroup() { reset(OptionReset::defaults); }

void PhpOptionGroup::reset(uint32_t mask) {
  // The path of the PHP program is not among the values restored, as its row lacks the main set.
  if (asksForDefaults(mask)) resetFields(*this, phpOptionFields, OptionRule::mainSet);
}

void PhpOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  // The rows for the program and the arguments are marked as kept from outside, so what an options
  // file may change is decided by the table and not here.
  readXmlFields(*this, element, phpOptionFields);
}

void PhpOptionGroup::writeXml(KZNodeClass &element) const { writeXmlFields(*this, element, phpOptionFields); }

bool PhpOptionGroup::readRegistry(RegistryAccess &registry) {
  return readRegistryFields(*this, registry, phpOptionFields);
}

bool PhpOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, phpOptionFields);
}

// --- mobile and security -------------------------------------------------------------------------------------------

void resetTopicFlags(int32_t &flags, uint32_t mask) {
  // These topics consist of a single flag word, so they need no table and no group class; the
  // caller holds the word and passes it in.
  if (asksForDefaults(mask)) flags = static_cast<int32_t>(defaultTopicFlags);
}

void readTopicFlagsXml(int32_t &flags, const KZNodeClass &element, const char16_t *attribute) {
  if (optionxml::hasResetToDefault(element)) resetTopicFlags(flags, OptionReset::defaults);
  // The flags are held signed, but the XML reader works on an unsigned word, so they go through a
  // copy. It is stored back only if the attribute was read; otherwise the old value, or the
  // default set just above, remains.
  uint32_t word = static_cast<uint32_t>(flags);
  if (optionxml::readFlags(element, attribute, word)) flags = static_cast<int32_t>(word);
}

void writeTopicFlagsXml(int32_t flags, KZNodeClass &element, const char16_t *attribute) {
  // The cast keeps the bits as they are, so a word with its top bit set survives being written and
  // read again.
  optionxml::writeFlags(element, attribute, static_cast<uint32_t>(flags));
}

// --- search engine -------------------------------------------------------------------------------------------------

SearchEngineOptionGroup::SearchEngineOptionGroup() { reset(OptionReset::defaults); }

void SearchEngineOptionGroup::reset(uint32_t mask) {
  // All three rows are in the main set, so this also replaces an exclude list edited by the user
  // with the built-in one.
  if (asksForDefaults(mask)) resetFields(*this, searchEngineOptionFields, OptionRule::mainSet);
}

void SearchEngineOptionGroup::readXml(const KZNodeClass &element) {
  // An exclude list in the element replaces the whole text of the field; it is not merged with the
  // default words restored here.
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  readXmlFields(*this, element, searchEngineOptionFields);
}

void SearchEngineOptionGroup::writeXml(KZNodeClass &element) const {
  writeXmlFields(*this, element, searchEngineOptionFields);
}

bool SearchEngineOptionGroup::readRegistry(RegistryAccess &registry) {
  return readRegistryFields(*this, registry, searchEngineOptionFields);
}

bool SearchEngineOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, searchEngineOptionFields);
}
