#include "engine/api/result_class.h"

#include <string>

#include "base/date_time_text.h"
#include "base/kz_node.h"
#include "base/xml_writer.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_services.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/temp_files.h"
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
  const EngineServices &services = engineServices();
  if (engine) {
    if (services.validation.runLinks) {
      EngineRunLinks *links = services.validation.runLinks(engine);
      if (links && links->result == this) links->result = nullptr;
    }
    if (HandleTable *table = engineHandleTable()) table->forgetEngine(engine, this);
  }
  deleteTempFiles();
  for (StrStore *&name : tempFiles) {
    delete name;
    name = nullptr;
  }
  delete string9005;
  if (engine && services.validation.destroyEngine) services.validation.destroyEngine(engine);
  engine = nullptr;
  if (messages && services.messages.destroy) services.messages.destroy(messages);
  messages = nullptr;
  if (structure && services.structure.destroy) services.structure.destroy(structure);
  structure = nullptr;
  delete documentListText;
  delete messageLines;
  delete documentAddress;
  delete documentAddressRecord;
  delete mappedAddress;
  delete seenTexts;
}

int32_t ResultClass::resetForRun(uint32_t flags) {
  const EngineServices &services = engineServices();
  int32_t result = 0;
  if (flags & resetNewRun) {
    errors.clear();
    if (!engine) return -2;
    if (messages && services.messages.destroy) services.messages.destroy(messages);
    messages = services.messages.create ? services.messages.create(engine) : nullptr;
    if (messages && services.validation.runLinks && services.messages.setRepeatTexts) {
      EngineRunLinks *links = services.validation.runLinks(engine);
      if (links && links->job)
        services.messages.setRepeatTexts(messages, (links->job->settings.jobFlags2 & 0x80) != 0);
    }
    deleteTempFiles();
    counters = IntStore(counterCount, 0);
    startTick = sysclock::tickCountMs();
    runTime = 0;
    resultFlags = 0;
    if (structure && services.structure.destroy) services.structure.destroy(structure);
    structure = services.structure.create ? services.structure.create(engine) : nullptr;
    if (structure && services.structure.reset && !services.structure.reset(structure, errors)) return -3;
    delete messageLines;
    messageLines = nullptr;
    delete documentListText;
    documentListText = nullptr;
    value6018 = 0;
    value6019 = 0;
  }
  if (flags & resetDocumentList) {
    if (documentListText) {
      result = 1;
    } else {
      documentListText = new FileStore();
      if (flags & resetFillDocumentList) writeDocumentList();
    }
  }
  if (flags & resetDeleteTempFiles) deleteTempFiles();
  return result;
}

void ResultClass::deleteTempFiles() {
  for (StrStore *&name : tempFiles) {
    if (!name) continue;
    deleteTempFile(*name);
    delete name;
    name = nullptr;
  }
  for (StrStore *name : {&nsgmlsOutput, &tidyOutput}) {
    if (name->isEmpty()) continue;
    deleteTempFile(*name);
    name->shrinkToFit();
  }
}

const StrStore &ResultClass::tempFileName(TempFile which) {
  StrStore *&name = tempFiles[which];
  if (!name) {
    name = new StrStore();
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
    messageLines = new FileStore();
    const EngineServices &services = engineServices();
    if (messages && services.messages.writeCsv) services.messages.writeCsv(messages, *messageLines);
  }
  return lineOf(*messageLines, index);
}

const char16_t *ResultClass::getDocumentListLine(int64_t index) {
  if (!documentListText) {
    documentListText = new FileStore();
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

  const EngineServices &services = engineServices();
  JobClass *job = nullptr;
  if (engine && services.validation.runLinks) {
    if (EngineRunLinks *links = services.validation.runLinks(engine)) job = links->job;
  }
  if (job) {
    document->addAttributeString(u"location", job->settings.sourceName.c_str());
    document->addAttributeInt(u"lines", static_cast<int64_t>(job->document.lines.inarray));
    document->addAttributeInt(u"bytes", static_cast<int64_t>(job->document.getCharacterCount(0)));
  }
  if (messages && services.messages.writeXml) services.messages.writeXml(messages, *document);
  root.writeToFileStore(*documentListText, 0, 0);
}

void ResultClass::finishMessages() {
  if (messages) {
    if (auto finish = engineServices().messages.finish) finish(messages);
  }
}

void ResultClass::addSeenText(const StrStore &text) {
  counters[8] += 1;
  if (!seenTexts) {
    seenTexts = new VarStore();
    seenTexts->setType(102);
  }
  seenTexts->addToSet(text);
}

void ResultClass::compact() {
  const EngineServices &services = engineServices();
  resultLines.shrinkToFit();
  secondResultText.shrinkToFit();
  if (errors.hasError() && errors.text) errors.text->shrinkToFit();
  counters.shrinkToFit();
  if (messages && services.messages.compact) services.messages.compact(messages);
  if (structure && services.structure.compact) services.structure.compact(structure);
  if (messageLines) messageLines->shrinkToFit();
  if (documentListText) documentListText->shrinkToFit();
  if (documentAddress) documentAddress->shrinkToFit();
  secondAddressRecord.shrinkToFit();
  if (mappedAddress) mappedAddress->shrinkToFit();
  for (StrStore *name : tempFiles) {
    if (name) name->shrinkToFit();
  }
  nsgmlsOutput.shrinkToFit();
  tidyOutput.shrinkToFit();
}

int32_t ResultClass::getExcerptWidth() const {
  auto width = engineServices().messages.excerptWidth;
  return messages && width ? width(messages) : 6025;
}

void ResultClass::setExcerptWidth(int32_t value) {
  auto setWidth = engineServices().messages.setExcerptWidth;
  if (messages && setWidth) setWidth(messages, value);
}
