#include "engine/api/config_class.h"

#include "base/kz_node.h"
#include "engine/api/engine_globals.h"
#include "engine/api/current_configuration.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/config/cfg_store.h"

ConfigClass::ConfigClass(const GlobalConfigClass &global)
    : ZazuverivBaseClass(kindConfiguration), general(global), log(global), linkChecking(global),
      tidy(global) {
  resetEditorState();
}

ConfigClass::~ConfigClass() {
  optionsDialog.release();
  if (EngineGlobals *globals = engineGlobals()) globals->forgetConfiguration(*this);
  forgetCurrentConfiguration(*this);
  manageStores(dropMessageFilters);
}

void ConfigClass::manageStores(uint32_t flags) {
  if ((flags & makeStore) && !store) {
    store = std::make_unique<CfgStore>(); // the database shows its own errors in boxes
  }
  if (flags & dropMessageFilters) {
    messageFilterRoot = nullptr;
    messageFilterDocument.reset();
  }
}

void ConfigClass::resetEditorState() {
  static const int32_t initial[editorStateCount] = {-1, -1, -1, -1, -1, -1, 0, 1, -1};
  for (int i = 0; i < editorStateCount; ++i) editorState[i] = initial[i];
}

void ConfigClass::copyOptions(const ConfigClass &source) {
  if (&source == this) return;
  forgetCurrentConfiguration(*this, true);
  store.reset();
  manageStores(dropMessageFilters);
  optionsDialog.release();
  copyOptionValues(source);
}

void ConfigClass::copyOptionValues(const ConfigClass &source) {
  if (&source == this) return;
  general = source.general;
  javaScriptLint = source.javaScriptLint;
  jshint = source.jshint;
  jslint = source.jslint;
  log = source.log;
  network = source.network;
  nsgmls = source.nsgmls;
  php = source.php;
  mobileFlags = source.mobileFlags;
  searchEngine = source.searchEngine;
  securityFlags = source.securityFlags;
  tidy.copyFrom(source.tidy);
  validator.copyFrom(source.validator);
}
