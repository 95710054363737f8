#include "engine/api/result_class.h"

#include <string>

#include "base/date_time_text.h"
#include "base/kz_node.h"
#include "base/xml_writer.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/temp_files.h"
#include "engine/api/upper_areas.h"
#include "engine/rules/var_store.h"
#include "platform/clock.h"
#include "platform/folders.h"

namespace {

const char16_t *const tempFileTags[ResultClass::tempFileCount] = {
    u"jshintmsg", u"jshintmsgerr", u"jslintmsg", u"jslintmsgerr", u"jsmsg",
    u"nsgmlsmsg", u"phpmsg",       u"phperr",    u"tidymsg"};

// The engine's temporary folder + "/~brd_" + tag + number + ".tmp".
void makeTempName(StrStore &out, const char16_t *tag, uint64_t number) {
  EngineGlobals *globals = engineGlobals();
  if (globals && !globals->tempFolder.isEmpty()) {
    out = globals->tempFolder;
  } else {
    std::u16string folder = folders::privateTempFolderPath();
    out.setStringAndStringLength(folder.data(), static_cast<int64_t>(folder.size()));
  }
  out.appendText(u"/~brd_");
  out.appendText(tag);
  out.appendUInt64(number);
  out.appendText(u".tmp");
}

// The line of a store, with the rules of the result's line getters.
const char16_t *lineOf(FileStore &store, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= store.lines.inarray) return nullptr;
  return store.getLineText(static_cast<uint64_t>(index));
}

} // namespace

ResultClass::ResultClass() : ZazuverivBaseClass(kindResult), identity(nextObjectIdentity()) {}

ResultClass::~ResultClass() {
  const UpperAreas &areas = upperAreas();
  if (engine) {
    EngineRunLinks *links = areas.validation->runLinks(engine);
    if (links && links->result == this) links->result = nullptr;
    if (HandleTable *table = engineHandleTable()) table->forgetEngine(engine, this);
  }
  deleteTempFiles();
  if (engine) areas.validation->destroyEngine(engine);
  engine = nullptr;
  if (messages) areas.messages->destroy(messages);
  messages = nullptr;
  if (structure) areas.structure->destroy(structure);
  structure = nullptr;
}

int32_t ResultClass::resetForRun(uint32_t flags) {
  const UpperAreas &areas = upperAreas();
  int32_t result = 0;
  if (flags & resetNewRun) {
    errors.clear();
    if (!engine) return -2;
    if (messages) areas.messages->destroy(messages);
    messages = areas.messages->create(engine);
    if (messages) {
      EngineRunLinks *links = areas.validation->runLinks(engine);
      if (links && links->job) areas.messages->setRepeatTexts(messages, (links->job->settings.jobFlags2 & 0x80) != 0);
    }
    deleteTempFiles();
    counters = IntStore(counterCount, 0);
    startTick = sysclock::tickCountMs();
    runTime = 0;
    resultFlags = 0;
    if (structure) areas.structure->destroy(structure);
    structure = areas.structure->create(engine);
    if (structure && !areas.structure->reset(structure, errors)) return -3;
    messageLines.reset();
    documentListText.reset();
    value6018 = 0;
    value6019 = 0;
  }
  if (flags & resetDocumentList) {
    if (documentListText) {
      result = 1;
    } else {
      documentListText = std::make_unique<FileStore>();
      if (flags & resetFillDocumentList) writeDocumentList();
    }
  }
  if (flags & resetDeleteTempFiles) deleteTempFiles();
  return result;
}

void ResultClass::deleteTempFiles() {
  for (std::unique_ptr<StrStore> &name : tempFiles) {
    if (!name) continue;
    deleteTempFile(*name);
    name.reset();
  }
  for (StrStore *name : {&nsgmlsOutput, &tidyOutput}) {
    if (name->isEmpty()) continue;
    deleteTempFile(*name);
    name->shrinkToFit();
  }
}

const StrStore &ResultClass::tempFileName(TempFile which) {
  std::unique_ptr<StrStore> &name = tempFiles[which];
  if (!name) {
    name = std::make_unique<StrStore>();
    makeTempName(*name, tempFileTags[which], identity);
  }
  return *name;
}

const char16_t *ResultClass::outputName(StrStore &name, const StrStore *wanted, const char16_t *tag) {
  if (name.isEmpty()) {
    if (wanted && !wanted->isEmpty())
      name = *wanted;
    else
      makeTempName(name, tag, identity);
  }
  return name.c_str();
}

const char16_t *ResultClass::nsgmlsOutputName(const StrStore *wanted) {
  return outputName(nsgmlsOutput, wanted, u"nsgmlsout");
}

const char16_t *ResultClass::tidyOutputName(const StrStore *wanted) {
  return outputName(tidyOutput, wanted, u"tidyout");
}

const char16_t *ResultClass::getMessageLine(int64_t index) {
  if (!messageLines) {
    messageLines = std::make_unique<FileStore>();
    if (messages) upperAreas().messages->writeCsv(messages, *messageLines);
  }
  return lineOf(*messageLines, index);
}

const char16_t *ResultClass::getDocumentListLine(int64_t index) {
  if (!documentListText) {
    documentListText = std::make_unique<FileStore>();
    writeDocumentList();
  }
  return lineOf(*documentListText, index);
}

void ResultClass::writeDocumentList() {
  if (!documentListText) return;
  documentListText->clear();
  StrStore declaration(xmlDeclarationText(1));
  documentListText->addLineText(declaration, 0);

  const sysclock::LocalTime now = sysclock::localNow();
  StrStore date;
  appendDateTimePicture(date, now, u"yyyy'-'MM'-'dd");
  StrStore time;
  appendDateTimePicture(time, now, defaultTimePattern);

  KZNodeClass root;
  root.setElementName(StrStore(u"documentlist"));
  root.addAttributeString(u"generator", u"Brindle Professional");
  root.addAttributeString(u"generatorversion", u"2026");
  root.addAttributeStrStore(u"generateddate", date);
  root.addAttributeStrStore(u"generatedtime", time);
  KZNodeClass *document = root.getOrAddChildElement(u"document", 0);

  const UpperAreas &areas = upperAreas();
  JobClass *job = nullptr;
  if (engine) {
    if (EngineRunLinks *links = areas.validation->runLinks(engine)) job = links->job;
  }
  if (job) {
    document->addAttributeString(u"location", job->settings.sourceName.c_str());
    document->addAttributeInt(u"lines", static_cast<int64_t>(job->document.lines.inarray));
    document->addAttributeInt(u"bytes", static_cast<int64_t>(job->document.getCharacterCount(0)));
  }
  if (messages) areas.messages->writeXml(messages, *document);
  root.writeToFileStore(*documentListText, 0, 0);
}

void ResultClass::finishMessages() {
  if (messages) {
    upperAreas().messages->finish(messages);
  }
}

void ResultClass::addSeenText(const StrStore &text) {
  counters[8] += 1;
  if (!seenTexts) {
    seenTexts = std::make_unique<VarStore>();
    seenTexts->setType(102);
  }
  seenTexts->addToSet(text);
}

void ResultClass::compact() {
  const UpperAreas &areas = upperAreas();
  resultLines.shrinkToFit();
  secondResultText.shrinkToFit();
  if (errors.hasError() && errors.text) errors.text->shrinkToFit();
  counters.shrinkToFit();
  if (messages) areas.messages->compact(messages);
  if (structure) areas.structure->compact(structure);
  if (engine) areas.validation->compact(engine);
  if (messageLines) messageLines->shrinkToFit();
  if (documentListText) documentListText->shrinkToFit();
  if (documentAddress) documentAddress->shrinkToFit();
  secondAddressRecord.shrinkToFit();
  if (mappedAddress) mappedAddress->shrinkToFit();
  for (const std::unique_ptr<StrStore> &name : tempFiles) {
    if (name) name->shrinkToFit();
  }
  nsgmlsOutput.shrinkToFit();
  tidyOutput.shrinkToFit();
}

int32_t ResultClass::getExcerptWidth() const {
  return messages ? upperAreas().messages->excerptWidth(messages) : 6025;
}

void ResultClass::setExcerptWidth(int32_t value) {
  if (messages) upperAreas().messages->setExcerptWidth(messages, value);
}
