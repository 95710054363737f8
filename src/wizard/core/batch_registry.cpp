#include "wizard/core/batch_registry.h"

#include "base/registry_access.h"
#include "wizard/core/batch_options.h"

namespace {

// The text values and their fields, read and written alike.
struct TextValue {
  const char16_t *name;
  StrStore BatchWizClass::*member;
};
const TextValue textValues[] = {
    {u"LastOpenDirectory", &BatchWizClass::lastOpenDirectory},
    {u"LastAddFilesDirectory", &BatchWizClass::lastAddFilesDirectory},
    {u"LastAddDirectory", &BatchWizClass::lastAddDirectory},
    {u"JobSubtype", &BatchWizClass::jobsubtype},
    {u"DefaultReportFileV260", &BatchWizClass::htmlreportfilename},
    {u"DefaultCSSFileV260", &BatchWizClass::externalcssfilename},
    {u"DefaultHTMLFooterFileV260", &BatchWizClass::externalhtmlfooterfilename},
    {u"LastReportFile", &BatchWizClass::lastReportFile},
    {u"DefaultCITargetStrings", &BatchWizClass::defaultCIStrings},
    {u"XMLStyleSheetV140", &BatchWizClass::entxslstylesheet},
    {u"FollowLinksDefaultExt2", &BatchWizClass::defaulttargetext},
    {u"FollowLinksDefaultNoFollowExt", &BatchWizClass::defaultNoFollowExt},
    {u"FollowLinksDefaultMIMETypes", &BatchWizClass::defaultMediaTypes},
};

// The 32-bit values and their fields.
struct NumberValue {
  const char16_t *name;
  int32_t BatchWizClass::*member;
};
const NumberValue numberValues[] = {
    {u"Tool", &BatchWizClass::tool},
    {u"ReportsPerPage", &BatchWizClass::reportsperpage},
    {u"MaxConcurrentHTTPRequests", &BatchWizClass::maxconcurrentrequests},
    {u"URLDownloadTimeout", &BatchWizClass::urltimeout},
    {u"PreRequestWait_ms", &BatchWizClass::urlwaittimems},
    {u"ReportNavSpread", &BatchWizClass::reportnavspread},
    {u"ReportSourceSpread", &BatchWizClass::sourcespread},
};

constexpr int64_t oldTargetLimitMaximum = 9999;
constexpr int64_t targetLimitMaximum = 30000;

} // namespace

void readBatchWizardSettings(BatchWizClass &options) {
  RegistryAccess settings;
  if (settings.openKeyReadOnly(batchWizardRegistryKey)) {
    for (const TextValue &value : textValues) settings.readString(value.name, options.*value.member);
    settings.readString(u"LastOpenListFile", options.lastOpenListFile);
    settings.readString(u"DefaultHTMLScriptsV260", options.defaultScripts);
    for (const NumberValue &value : numberValues) settings.readInteger(value.name, options.*value.member);
    if (!settings.valueExists(u"PreRequestWait_ms")) {
      int32_t seconds = -1;
      if (settings.readInteger(u"PreRequestWait", seconds) && seconds >= 0) options.urlwaittimems = seconds * 1000;
    }
    settings.readUnsigned(u"Flags40", options.flags);
    settings.readUnsigned(u"Flags2", options.flags2);
    settings.readInt64(u"TargetListLimit", options.maxtargets);
    settings.readInt64(u"TargetListLimitMaximum", options.maxtargetsLimit);
    if (options.maxtargetsLimit == oldTargetLimitMaximum) options.maxtargetsLimit = targetLimitMaximum;
  }
  if (options.reportsperpage < 1) options.reportsperpage = 1;
  if (options.maxconcurrentrequests < 1) options.maxconcurrentrequests = 1;
  options.stateFlags |= bwstate::settingsLoaded;
}

bool writeBatchWizardSettings(const BatchWizClass &options) {
  RegistryAccess settings;
  settings.openKey(batchWizardRegistryKey, true);
  bool written = true;
  for (const TextValue &value : textValues)
    written &= settings.writeStrStoreValue(value.name, options.*value.member, 0);
  const StrStore &lastList = options.currentListFile.isEmpty() ? options.lastOpenListFile : options.currentListFile;
  written &= settings.writeStrStoreValue(u"LastOpenListFile", lastList, 0);
  for (const NumberValue &value : numberValues) written &= settings.writeInteger(value.name, options.*value.member);
  written &= settings.writeInteger(u"Flags40", static_cast<int32_t>(options.flags));
  written &= settings.writeInteger(u"Flags2", static_cast<int32_t>(options.flags2));
  written &= settings.writeInt64(u"TargetListLimit", options.maxtargets);
  return written;
}
