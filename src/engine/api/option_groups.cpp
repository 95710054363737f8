#include "engine/api/option_groups.h"

#include "base/global_config.h"
#include "base/kz_node.h"

const char16_t *const defaultKeywordExcludeList =
    u"a,i,of,to,in,is,it,he,on,as,be,at,or,by,we,an,do,if,so,go,my,no,me,us,am,oh,the,and,you,that,was,for,are,"
    u"with,his,they,have,this,from,had,but,some,what,there,can,were,all,your,when,use,how,she,which,their,will,then,"
    u"them,would,these,her,him,has,could,come,did,most,who,than,may,been,any,get,where,after,only,came,our,very,just,"
    u"much,before,too,does,also,put,even,here,such,went,let,between,since,might,don't,while,seem,those,until,yet,not,"
    u"click,link,more";

ZazuverivOptionGroup::ZazuverivOptionGroup() = default;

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

GeneralOptionGroup::GeneralOptionGroup(const GlobalConfigClass &global) {
  global.buildDataPath(defaultConfigurationFile, u"brindleV260.cfg");
  global.buildDataPath(messageFilterFile, u"msgidcfg.xml");
  global.buildDataPath(outputFile, u"output.txt");
}

LogOptionGroup::LogOptionGroup(const GlobalConfigClass &global) { global.buildDataPath(logFile, u"log.txt"); }

NodeLinterOptionGroup::NodeLinterOptionGroup(const char16_t *defaultOptions, uint32_t defaultFlags)
    : options(defaultOptions), flags(defaultFlags) {}

LinkCheckOptionGroup::LinkCheckOptionGroup(const GlobalConfigClass &global) {
  global.buildDataPath(pathMapFile, u"linkcheckercfg.xml");
}

LinkCheckOptionGroup::~LinkCheckOptionGroup() {
  pathMapSet = nullptr;
  delete pathMapDocument;
}

SearchEngineOptionGroup::SearchEngineOptionGroup() : keywordExcludeList(defaultKeywordExcludeList) {}

void TidyOptionGroup::copyFrom(const TidyOptionGroup &other) {
  if (&other == this) return;
  programPath = other.programPath;
  profilesFile = other.profilesFile;
  toolActiveProfile = other.toolActiveProfile;
  activeProfile = other.activeProfile;
  flags = other.flags;
  timeoutSeconds = other.timeoutSeconds;
  toolTop = other.toolTop;
  toolLeft = other.toolLeft;
  toolWidth = other.toolWidth;
  toolHeight = other.toolHeight;
  toolIndent = other.toolIndent;
  toolWrap = other.toolWrap;
  toolForceOutput = other.toolForceOutput;
  toolDoctype = other.toolDoctype;
  toolLastSaveAsFolder = other.toolLastSaveAsFolder;
  profilesLoaded = other.profilesLoaded;
  profiles.copyFrom(other.profiles, [](const TidyProfile *profile) { return new TidyProfile(*profile); });
}
