#include "engine/api/job_class.h"

#include <string>

#include "base/string_array.h"
#include "base/url_record.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/temp_files.h"
#include "engine/api/upper_areas.h"
#include "engine/rules/symbol_values.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace {

// The text after the last '.' of text, without the '.'; empty when there is none.
void extensionAfterLastDot(const StrStore &text, StrStore &out) {
  int64_t dot = text.findLastChar(u'.');
  if (dot < 0) {
    out.clear();
    return;
  }
  out.setStringAndStringLength(text.c_str() + dot + 1, static_cast<int64_t>(text.length) - dot - 1);
}

// A path of the local file system: one beginning with '/' or with a drive letter, ':' and '\'.
bool isLocalPath(const StrStore &name) {
  const char16_t *text = name.c_str();
  if (text[0] == u'/') return true;
  return ((text[0] >= u'A' && text[0] <= u'Z') || (text[0] >= u'a' && text[0] <= u'z')) && text[1] == u':' &&
         text[2] == u'\\';
}

// The engine's temporary folder: the engine state's, else the private temporary folder's path.
std::u16string tempFolder() {
  if (EngineGlobals *globals = engineGlobals()) {
    if (!globals->tempFolder.isEmpty()) return std::u16string(globals->tempFolder.view());
  }
  return folders::privateTempFolderPath();
}

} // namespace

// --- JobSettings -------------------------------------------------------------------------------------------------

JobSettings::~JobSettings() {
  if ((settingsFlags & ownsTempInputFile) && !tempInputName.isEmpty()) deleteTempFile(tempInputName);
  dropSourceCaches();
}

void JobSettings::dropSourceCaches() {
  sourceExtension.reset();
  sourceUrl.reset();
}

void JobSettings::compact() {
  for (StrStore *text : {&sourceName, &secondName, &outputFile, &xmlResultsFile, &tempOutputName, &tempInputName,
                         &string8005}) {
    text->shrinkToFit();
  }
  if (errors.hasError() && errors.text) errors.text->shrinkToFit();
  if (variables) variables->compact();
  listText = StrStoreSmall(listText);
}

// --- JobClass ----------------------------------------------------------------------------------------------------

JobClass::JobClass() : ZazuverivBaseClass(kindJob), identity(nextObjectIdentity()) {}

JobClass::~JobClass() {
  if (lastEngine) {
    upperAreas().validation->forgetJob(lastEngine, this);
    lastEngine = nullptr;
  }
}

void JobClass::ensureVariables() {
  if (!settings.variables) settings.variables = std::make_unique<SymbolValueStore>();
}

const StrStore &JobClass::getSourceExtension() {
  if (!settings.sourceExtension) {
    auto extension = std::make_unique<StrStore>();
    extensionAfterLastDot(settings.sourceName, *extension);
    settings.sourceExtension = std::move(extension);
  }
  return *settings.sourceExtension;
}

const UrlRecord &JobClass::getSourceUrlRecord() {
  if (!settings.sourceUrl) {
    auto record = std::make_unique<UrlRecord>();
    // A document named by its local path has its file address ("/site/a.html" is "file:///site/a.html").
    StrStore fileUrl;
    if (settings.sourceName.view().starts_with(u'/') && fileUrl.setFileUrlFromPath(settings.sourceName.c_str()))
      record->parse(fileUrl.c_str(), nullptr);
    else
      record->parse(settings.sourceName.c_str(), nullptr);
    settings.sourceUrl = std::move(record);
  }
  return *settings.sourceUrl;
}

const char16_t *JobClass::getDocumentName() const {
  if (!settings.sourceName.isEmpty()) return settings.sourceName.c_str();
  if (!settings.secondName.isEmpty()) return settings.secondName.c_str();
  return u"";
}

void JobClass::getShortDocumentName(StrStore &target) const {
  const char16_t *name = getDocumentName();
  size_t length = u16::length(name);
  if (length <= 50) {
    target.setString(name);
    return;
  }
  target.setString(u"...");
  target.append(name + length - 50, 50);
}

bool JobClass::hasHeaderLine(const StrStore &name) const {
  if (!headerLines || name.isEmpty()) return false;
  const uint64_t count = headerLines->lines.inarray;
  for (uint64_t i = 0; i < count; ++i) {
    const auto line = headerLines->lines[i];
    if (!line || line->length <= name.length) continue;
    if (u16::compareNoCaseN(line->c_str(), name.c_str(), static_cast<size_t>(name.length)) == 0 &&
        line->c_str()[name.length] == u':')
      return true;
  }
  return false;
}

void JobClass::addJobError(int32_t code, const char16_t *text) {
  if (!errorList) errorList = std::make_unique<StringArrayStore>();
  StrStore entry(u"Error");
  if (code >= 0) {
    entry.appendChar(u' ');
    entry.appendInt(code);
  }
  entry.appendText(u": ");
  entry.appendText(text);
  errorList->add(std::move(entry), StringArrayStore::atEnd | StringArrayStore::allowEmpty);
}

bool JobClass::isToolJob() const {
  switch (settings.jobType) {
  case 1: case 2: case 3: case 4: case 5: case 11: case 12: case 13: case 16:
    return true;
  default:
    return false;
  }
}

const StrStore &JobClass::writeTempInputFile(FileStore *source, uint32_t flags) {
  std::lock_guard<std::mutex> lock(settings.tempFileMutex);
  if (!settings.tempInputName.isEmpty()) return settings.tempInputName;
  if (flags & tempWithOutput) settings.tempOutputName.clear();
  if (settings.sourceKind == 1) {
    settings.tempInputName = settings.sourceName;
    settings.settingsFlags &= static_cast<uint8_t>(~JobSettings::ownsTempInputFile);
    return settings.tempInputName;
  }
  if (!source) return settings.tempInputName;

  std::u16string extension = (flags & tempHtml) ? u"html" : (flags & tempTmp) ? u"tmp" : u"js";
  if (!(flags & tempHtml) && isLocalPath(settings.sourceName)) {
    // Only the last path segment gives the extension, so that it never reaches into another folder.
    StrStore own;
    own.getFileExtension(settings.sourceName, 2);
    if (!own.isEmpty() && own.view().find(u'\0') == std::u16string_view::npos) extension = own.view();
  }
  std::u16string number = u16::fromUtf8(std::to_string(identity));
  std::u16string name = u"~brd_jobin" + number + u"." + extension;
  std::u16string path;
  bool made = folders::createTempFileNamed(name, path);
  if (!made) path = tempFolder() + u"/" + name;
  settings.tempInputName.setStringAndStringLength(path.data(), static_cast<int64_t>(path.size()));
  if (made) {
    if (settings.tempInputCodePage >= 0)
      source->writeToPathWithRetries(settings.tempInputName, settings.tempInputCodePage, settings.tempInputBom,
                                     nullptr, 0);
    else
      source->writeToPath(settings.tempInputName, nullptr, 0);
  }
  if (flags & tempWithOutput) {
    std::u16string output = path.substr(0, path.size() - name.size()) + u"~brd_jobout" + number + u"." + extension;
    settings.tempOutputName.setStringAndStringLength(output.data(), static_cast<int64_t>(output.size()));
  }
  settings.settingsFlags |= JobSettings::ownsTempInputFile;
  return settings.tempInputName;
}

// --- output names of a run -----------------------------------------------------------------------------------------

const char16_t *outputLineEnd(const JobClass &job, const ConfigClass *configuration) {
  switch (job.settings.lineEndChoice) {
  case JobSettings::lineEndLf:
    return u"\n";
  case JobSettings::lineEndCr:
    return u"\r";
  case JobSettings::lineEndDocument:
    if (job.isToolJob()) {
      switch (job.document.lineBreak) {
      case FileStore::breakLf:
        return u"\n";
      case FileStore::breakCr:
        return u"\r";
      default:
        return u"\r\n";
      }
    }
    return u"\r\n";
  case JobSettings::lineEndToolsOption:
    return configuration ? configuration->tools.lineEndText() : u"\r\n";
  default:
    return u"\r\n";
  }
}

uint32_t outputWriteFlags(const JobClass &job) {
  return job.isToolJob() && job.document.textEndsWithoutBreak ? FileStore::writeNoFinalBreak : 0;
}

bool usesPerDocumentOutput(const JobRunContext &run) {
  if (!run.configuration || !run.job) return false;
  uint32_t jobFlags = run.job->settings.jobFlags;
  if (jobFlags & 0x200) return (jobFlags & 0x400) != 0;
  return (run.configuration->general.flags & 1) != 0;
}

bool wantsXmlResultsFile(const JobRunContext &run) {
  if (!run.configuration || !run.job) return false;
  uint32_t jobFlags = run.job->settings.jobFlags;
  if (jobFlags & 0x1000000) return (jobFlags & 0x2000000) != 0;
  return (run.configuration->general.flags & 0x80) != 0;
}

void chooseOutputNames(JobRunContext &run, uint32_t flags) {
  if (!run.configuration || !run.job) return;
  JobSettings &settings = run.job->settings;
  if (flags & 4) {
    if (!settings.sourceName.isEmpty()) {
      settings.xmlResultsFile = settings.sourceName;
      settings.xmlResultsFile.appendText(u".val.xml");
    }
    return;
  }
  StrStore name;
  if (run.job->isToolJob()) {
    name = settings.sourceName;
  } else if (usesPerDocumentOutput(run)) {
    name = settings.sourceName;
    name.appendText(u".val");
  } else {
    name = run.configuration->general.outputFile;
  }
  if ((flags & 1) && (!(flags & 2) || settings.outputFile.isEmpty())) settings.outputFile = name;
}
