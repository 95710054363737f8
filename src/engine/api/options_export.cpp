#include "engine/api/options_export.h"

#include <memory>
#include <optional>
#include <utility>

#include "base/error_info.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/current_configuration.h"
#include "engine/api/message_filters.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"

namespace {

// General flags that choose the optional parts of the export.
constexpr uint32_t exportConfigurationFile = 0x100;
constexpr uint32_t exportUserFunctions = 0x200;
constexpr uint32_t exportMessageFilters = 0x00080000;
constexpr uint32_t exportAutoload = 0x00100000;

// Whether a load of the XML reader failed: a negative result, or an end tag where the file should go on.
bool loadFailed(int32_t result) { return result < 0 || result == xmlReadEndTagAhead; }

// Applies the "general" element; whether it changed a file name. From outside only the configuration file name
// counts as a change (the other names are put back by the caller).
bool importGeneral(ConfigClass &configuration, const KZNodeClass &element, bool fromOutside) {
  GeneralOptionGroup &general = configuration.general;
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

void showImportError(int64_t ownerWindow, const char16_t *mainInstruction, const char16_t *text) {
  showConfigurationBox(ownerWindow, u"Brindle: Import Error", mainInstruction, text, dialog::MB_ICONERROR);
}

} // namespace

OutsideKeptOptions::OutsideKeptOptions(const ConfigClass &c) {
  kept_.take(c.general, generalOptionFields);
  kept_.take(c.php, phpOptionFields);
  kept_.take(c.javaScriptLint, javaScriptLintOptionFields);
  kept_.take(c.nsgmls, nsgmlsOptionFields);
  kept_.take(c.linkChecking, linkCheckOptionFields);
}

void OutsideKeptOptions::restore(ConfigClass &c) {
  kept_.putBack(c.general, generalOptionFields);
  kept_.putBack(c.php, phpOptionFields);
  kept_.putBack(c.javaScriptLint, javaScriptLintOptionFields);
  kept_.putBack(c.nsgmls, nsgmlsOptionFields);
  kept_.putBack(c.linkChecking, linkCheckOptionFields);
}

std::vector<KeptOptionValues::Change> OutsideKeptOptions::changes(const ConfigClass &c) const {
  std::vector<KeptOptionValues::Change> out;
  size_t taken = 0;
  kept_.compare(c.general, generalOptionFields, out, taken);
  kept_.compare(c.php, phpOptionFields, out, taken);
  kept_.compare(c.javaScriptLint, javaScriptLintOptionFields, out, taken);
  kept_.compare(c.nsgmls, nsgmlsOptionFields, out, taken);
  kept_.compare(c.linkChecking, linkCheckOptionFields, out, taken);
  return out;
}

int32_t loadEngineOptionsFile(const StrStore &path, KZNodeClass &tree, const KZNodeClass *&root) {
  root = nullptr;
  if (loadFailed(tree.loadNodeTreeFromFile(path.c_str(), xmlReadAsChildren | xmlReadSkipText))) return -2;
  root = tree.findDescendantElement(StrStore(optionsExportElement));
  return root ? 0 : -3;
}

bool readEngineOptionsElement(ConfigClass &configuration, const KZNodeClass &root, bool fromOutside) {
  std::optional<OutsideKeptOptions> kept;
  if (fromOutside) kept.emplace(configuration);
  auto child = [&root](const char16_t *name) { return root.findChildElement(name, true); };
  if (const KZNodeClass *e = child(u"zazuveriv")) configuration.validator.readXml(*e);
  configuration.general.autoloadConfiguration.clear();
  bool fileNameChanged = false;
  if (const KZNodeClass *e = child(u"general")) fileNameChanged = importGeneral(configuration, *e, fromOutside);
  if (const KZNodeClass *e = child(u"mobile")) readTopicFlagsXml(configuration.mobileFlags, *e, u"mobileflags");
  if (const KZNodeClass *e = child(u"searchengine")) configuration.searchEngine.readXml(*e);
  if (const KZNodeClass *e = child(u"security")) readTopicFlagsXml(configuration.securityFlags, *e, u"securityflags");
  if (const KZNodeClass *e = child(u"javascript")) configuration.javaScriptLint.readXml(*e);
  if (const KZNodeClass *e = child(u"jshint")) configuration.jshint.readXml(*e);
  if (const KZNodeClass *e = child(u"jslint")) configuration.jslint.readXml(*e);
  if (const KZNodeClass *e = child(u"nsgmls")) configuration.nsgmls.readXml(*e);
  if (const KZNodeClass *e = child(u"php")) configuration.php.readXml(*e);
  if (const KZNodeClass *e = child(u"tidy")) configuration.tidy.readXml(*e);
  if (const KZNodeClass *e = child(u"linkchecking")) configuration.linkChecking.readXml(*e);
  if (kept) kept->restore(configuration);
  return fileNameChanged;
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

  const bool fileNameChanged = readEngineOptionsElement(*configuration, *root, fromOutside);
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
  OutsideKeptOptions kept(configuration); // what the run itself set there stays
  KZNodeClass *pathMapSet = configuration.linkChecking.pathMapSet;
  configuration.copyOptionValues(*saved_);
  configuration.linkChecking.copyOptions(saved_->linkChecking);
  configuration.linkChecking.pathMapSet = pathMapSet;
  kept.restore(configuration);
  if (!held_) return;
  if (held_->filtersReplaced) held_->putBackFilters(configuration);
  if (held_->databaseReplaced) held_->putBackDatabase(configuration);
}

void buildEngineOptionsExport(ConfigClass &configuration, KZNodeClass &document, uint32_t flags) {
  buildEngineOptionsExport(configuration, configuration, document, flags);
}

void buildEngineOptionsExport(const ConfigClass &options, ConfigClass &filterSource, KZNodeClass &document,
                              uint32_t flags) {
  const ConfigClass &configuration = options;
  KZNodeClass *root = document.getOrAddChildElement(optionsExportElement, 0);
  root->setAttribute(u"versionexport", optionsExportVersion, 1);
  auto element = [root](const char16_t *name) { return root->getOrAddChildElement(name, 0); };
  const uint32_t generalFlags = configuration.general.flags;

  configuration.validator.writeXml(*element(u"zazuveriv"));
  if (generalFlags & (exportConfigurationFile | exportUserFunctions)) {
    uint32_t which = 0;
    if (generalFlags & exportAutoload) which |= GeneralOptionGroup::writeAutoload;
    if (generalFlags & exportConfigurationFile) which |= GeneralOptionGroup::writeConfigurationFile;
    if (generalFlags & exportUserFunctions) which |= GeneralOptionGroup::writeUserFunctions;
    configuration.general.writeXml(*element(u"general"), which);
  }
  writeTopicFlagsXml(configuration.mobileFlags, *element(u"mobile"), u"mobileflags");
  configuration.searchEngine.writeXml(*element(u"searchengine"));
  writeTopicFlagsXml(configuration.securityFlags, *element(u"security"), u"securityflags");
  configuration.javaScriptLint.writeXml(*element(u"javascript"));
  configuration.jshint.writeXml(*element(u"jshint"));
  configuration.jslint.writeXml(*element(u"jslint"));
  configuration.nsgmls.writeXml(*element(u"nsgmls"));
  configuration.php.writeXml(*element(u"php"));
  configuration.tidy.writeXml(*element(u"tidy"));
  if (!(flags & exportNoLinkChecking)) configuration.linkChecking.writeXml(*element(u"linkchecking"));
  if (generalFlags & exportMessageFilters) {
    if (!filterSource.messageFilterDocument) filterSource.loadMsgIdConfig(nullptr);
    if (filterSource.messageFilterRoot) {
      auto filters = std::make_unique<KZNodeClass>();
      filters->copyFrom(*filterSource.messageFilterRoot);
      root->appendChild(filters.release()); // the root owns its children
    }
  }
}

int32_t exportEngineOptions(ConfigClass &configuration, const StrStore &path, uint32_t flags) {
  return exportEngineOptions(configuration, configuration, path, flags, nullptr);
}

int32_t exportEngineOptions(const ConfigClass &options, ConfigClass &filterSource, const StrStore &path,
                            uint32_t flags, bool *filtersIncluded) {
  KZNodeClass document;
  buildEngineOptionsExport(options, filterSource, document, flags);
  if (filtersIncluded) {
    const KZNodeClass *root = document.findChildElement(optionsExportElement, true);
    *filtersIncluded = root && root->findChildElement(msgIdCfgSetElement, true);
  }
  return document.saveToFile(path.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration);
}
