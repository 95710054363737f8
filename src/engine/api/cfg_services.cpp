#include "engine/api/cfg_services.h"

#include "base/error_info.h"
#include "engine/api/engine_services.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"

void addConfigurationDatabaseServices(ConfigurationDatabaseServices &database) {
  // The store shows its own errors in boxes; it keeps no error holder.
  database.create = [](ErrorInfo &) { return new CfgStore(); };
  database.destroy = [](CfgStore *store) { delete store; };
  // The id maps of tables 0 to 3 (id -> position): comparing two ids through one orders them as the table does.
  database.indexList = [](const CfgStore *store, int list) -> const IntStore * {
    return list >= CfgStore::tableTags && list <= CfgStore::tableCategories ? &store->idMaps[list] : nullptr;
  };
  database.isLoaded = [](const CfgStore *store) { return store->loaded != 0; };
  database.hasUserTagNames = [](const CfgStore *store) { return store->hasUserTags(); };
  database.validationModeName = [](const CfgStore *store, int64_t position) {
    return store->getValidationModeName(position);
  };
  database.validationModeCount = [](const CfgStore *store) {
    return static_cast<int64_t>(store->validationModes.count());
  };
  database.stateWord = [](CfgStore *store) { return &store->hostFlags; };
  database.fileName = [](const CfgStore *store) { return store->fileName.c_str(); };
  database.slotString = [](const CfgStore *store, int32_t id) { return store->getSlotString(id); };
  database.program = [](CfgStore *store, int type) { return store->getProgramText(type); };
  database.findToken = [](const KZProgramStore *program, const char16_t *text, int64_t start) -> int64_t {
    return program && text ? program->findToken(StrStore(text), start) : -1;
  };
  database.loadFile = [](CfgStore *store, const StrStore &fileName, const StrStore &userFunctions1,
                         const StrStore &userFunctions2, int64_t handle, bool &userFunctionsFailed) -> int32_t {
    uint8_t outFlags = 0;
    const int result = store->loadFile(fileName.c_str(), userFunctions1, userFunctions2, handle, &outFlags);
    userFunctionsFailed = (outFlags & CfgStore::userFunctionsFailed) != 0;
    return result;
  };
  database.reset = [](CfgStore *store) {
    store->clear(true);
    return true;
  };
  database.addBuiltInEntries = [](CfgStore *store) -> int64_t { return store->newConfiguration(); };
  database.clean = [](CfgStore *store, const void *owner) { store->clean(owner); };
  database.exportPrograms = [](CfgStore *store, const void *owner) { store->exportPrograms(owner); };
  database.importPrograms = [](CfgStore *store, ErrorInfo &errors, StrStore &fileName) -> int32_t {
    const int result = store->importPrograms(&errors, 0);
    fileName = loadProgramExportFileName();
    return result;
  };
  database.isUnchanged = [](const CfgStore *store) { return store->saved != 0; };
}
