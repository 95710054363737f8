#include "engine/api/options_export.h"

#include <memory>
#include <optional>
#include <utility>

#include "base/error_info.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/xml_reader.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/current_configuration.h"
#include "engine/api/message_filters.h"
#include "engine/api/options_file_groups.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"

namespace {

// Whether a load of the XML reader failed: a negative result, or an end tag where the file should go on.
bool loadFailed(int32_t result) { return result < 0 || result == xmlReadEndTagAhead; }

void showImportError(int64_t ownerWindow, const char16_t *mainInstruction, const char16_t *text) {
  showConfigurationBox(ownerWindow, u"Brindle: Import Error", mainInstruction, text, dialog::MB_ICONERROR);
}

} // namespace

bool optionsfile::readGeneralElement(GeneralOptionGroup &general, const KZNodeClass &element, bool fromOutside) {
  if (!fromOutside) {
    bool changed = false;
    general.readXml(element, &changed);
    return changed;
  }
  uint32_t markerBefore = general.changedMarker;
  StrStore configurationFileBefore(general.defaultConfigurationFile);
  general.readXml(element, nullptr);
  bool changed = general.defaultConfigurationFile.view() != configurationFileBefore.view();
  general.changedMarker = markerBefore | (changed ? GeneralOptionGroup::fileNameChanged : 0);
  return changed;
}

int32_t loadEngineOptionsFile(const StrStore &path, KZNodeClass &tree, const KZNodeClass *&root) {
  root = nullptr;
  if (loadFailed(tree.loadNodeTreeFromFile(path.c_str(), xmlReadAsChildren | xmlReadSkipText))) return -2;
  root = tree.findDescendantElement(StrStore(optionsExportElement));
  return root ? 0 : -3;
}

int32_t importEngineOptions(int64_t ownerWindow, const StrStore &path, ConfigClass *configuration, uint32_t flags) {
  if (!configuration) return -1;
  const bool quiet = (flags & importQuiet) != 0;
  const bool fromOutside = (flags & importFromOutside) != 0;

  KZNodeClass tree;
  const KZNodeClass *root = nullptr;
  const int32_t loaded = loadEngineOptionsFile(path, tree, root);
  if (loaded == -2) {
    if (!quiet) {
      StrStore instruction(u"Cannot import validator engine options from \"");
      instruction.appendStore(path).appendText(u"\".");
      StrStore text(u"Error(s): ");
      if (tree.errors() && tree.errors()->hasError())
        tree.errors()->appendText(text);
      else
        text.appendText(u"Does the file exist?");
      showImportError(ownerWindow, instruction.c_str(), text.c_str());
    }
    return -2;
  }
  if (!root) {
    if (!quiet) showImportError(ownerWindow, u"Error!", u"Can't find \"qnbvalengineoptionsexport\" element.");
    return -3;
  }

  const bool fileNameChanged = readOptionGroupElements(*configuration, *root, fromOutside);
  auto child = [root](const char16_t *name) { return root->findChildElement(name, true); };
  if (const KZNodeClass *filters = child(msgIdCfgSetElement)) {
    bool take = true;
    if (flags & importAskFilters) {
      take = showConfigurationBox(
                 ownerWindow, u"Brindle: Import Message Filters?", u"Import the message filters?",
                 u"The validator engine options import file contains message filters.\n\nDo you want to replace the "
                 u"current message filters with the filters contained in the file? If so, then the current message "
                 u"filters may be lost unless they have been previously exported.",
                 dialog::MB_ICONQUESTION | dialog::MB_YESNO,
                 u"The message filters control if (or how) some validator messages are displayed based on "
                 u"user-defined preferences.") == dialog::IDYES;
    } else if (flags & importNoFilters) {
      take = false;
    }
    if (take) {
      auto copy = std::make_unique<KZNodeClass>();
      copy->copyFrom(*filters);
      // Filters from outside serve this configuration's runs; the user's own filter file is never rewritten by them.
      configuration->setMsgIdConfig(std::move(copy), !fromOutside);
    }
  }

  if (!(flags & importNoReload) && fileNameChanged)
    configurationOperation(0, configuration->handleIndex, quiet ? cfgLoad : (cfgLoad | cfgAskBeforeLoad));
  return 0;
}

// The filter document, database and path-map document of a configuration while a job's run has its own.
struct JobOptionsImport::HeldAside {
  std::unique_ptr<KZNodeClass> filters;
  KZNodeClass *filterRoot = nullptr;
  uint8_t filtersSaved = 1;
  bool filtersReplaced = false;
  bool databaseReplaced = false;
  std::unique_ptr<CfgStore> database;
  std::unique_ptr<KZNodeClass> pathMap;
  KZNodeClass *pathMapSet = nullptr;
  uint8_t pathMapState = 1;

  void takeFilters(ConfigClass &c) {
    filters = std::move(c.messageFilterDocument);
    filterRoot = std::exchange(c.messageFilterRoot, nullptr);
    filtersSaved = c.messageFiltersSaved;
  }
  void putBackFilters(ConfigClass &c) {
    c.manageStores(ConfigClass::dropMessageFilters);
    c.messageFilterDocument = std::move(filters);
    c.messageFilterRoot = filterRoot;
    c.messageFiltersSaved = filtersSaved;
  }
  void takeDatabase(ConfigClass &c) {
    databaseReplaced = true;
    database = std::move(c.store);
    pathMap = std::move(c.linkChecking.pathMapDocument);
    pathMapSet = std::exchange(c.linkChecking.pathMapSet, nullptr);
    pathMapState = c.linkChecking.pathMapState;
  }
  void putBackDatabase(ConfigClass &c) {
    std::unique_ptr<CfgStore> runDatabase = std::exchange(c.store, std::move(database));
    c.linkChecking.pathMapDocument = std::move(pathMap);
    c.linkChecking.pathMapSet = pathMapSet;
    c.linkChecking.pathMapState = pathMapState;
    if (runDatabase && currentCfgStore() == runDatabase.get()) setCurrentConfiguration(c, nullptr);
  }
};

JobOptionsImport::JobOptionsImport(int64_t ownerWindow, const StrStore &path, ConfigClass &configuration,
                                   bool valuesOnly)
    : configuration_(configuration), saved_(std::make_unique<ConfigClass>(*configuration.general.global)) {
  saved_->copyOptionValues(configuration);
  saved_->linkChecking.copyOptions(configuration.linkChecking);
  if (valuesOnly) {
    importEngineOptions(ownerWindow, path, &configuration, importFromOutside);
    return;
  }
  held_ = std::make_unique<HeldAside>();
  held_->takeFilters(configuration);
  importEngineOptions(ownerWindow, path, &configuration, importFromOutside | importNoReload);
  if (configuration.general.defaultConfigurationFile.view() != saved_->general.defaultConfigurationFile.view()) {
    held_->takeDatabase(configuration);
    configurationOperation(0, configuration.handleIndex, cfgLoad);
  }
  held_->filtersReplaced = configuration.messageFilterDocument || configuration.messageFilterRoot;
  if (!held_->filtersReplaced) held_->putBackFilters(configuration);
}

JobOptionsImport::~JobOptionsImport() {
  ConfigClass &configuration = configuration_;
  OutsideKeptValues<ConfigClass> kept(configuration); // what the run itself set there stays
  KZNodeClass *pathMapSet = configuration.linkChecking.pathMapSet;
  configuration.copyOptionValues(*saved_);
  configuration.linkChecking.copyOptions(saved_->linkChecking);
  configuration.linkChecking.pathMapSet = pathMapSet;
  kept.restore(configuration);
  if (!held_) return;
  if (held_->filtersReplaced) held_->putBackFilters(configuration);
  if (held_->databaseReplaced) held_->putBackDatabase(configuration);
}

KZNodeClass *addEngineOptionsRoot(KZNodeClass &document) {
  KZNodeClass *root = document.getOrAddChildElement(optionsExportElement, 0);
  root->setAttribute(u"versionexport", optionsExportVersion, 1);
  return root;
}

bool addMessageFilters(ConfigClass &filterSource, KZNodeClass &root) {
  if (!filterSource.messageFilterDocument) filterSource.loadMsgIdConfig(nullptr);
  if (!filterSource.messageFilterRoot) return false;
  auto filters = std::make_unique<KZNodeClass>();
  filters->copyFrom(*filterSource.messageFilterRoot);
  root.appendChild(filters.release()); // the root owns its children
  return true;
}
