#pragma once
// ConfigClass: a configuration handle object (kind 0). One complete set of engine options (the option groups), the
// loaded configuration database and the message filters.
#include <cstdint>
#include <memory>

#include "base/error_info.h"
#include "base/registry_access.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/engine_records.h"
#include "engine/api/handle_object.h"
#include "engine/api/option_groups.h"

class CfgStore;
class GlobalConfigClass;
class KZNodeClass;

class ConfigClass : public ZazuverivBaseClass {
public:
  // Bits of configurationFlags.
  enum : uint32_t {
    notDefault = 1, // not the engine's default configuration: never writes the registry or the message filter file
  };
  // Flags of manageStores.
  enum : uint32_t {
    makeStore = 1,           // make the configuration database when there is none
    dropMessageFilters = 2,  // destroy the message filter document and forget both filter pointers
  };

  static constexpr int editorStateCount = 9; // values of the configuration editor's state

  RegistryRoot registryRoot = RegistryRoot::currentUser;
  StrStore registryKeyPath{u"Software\\Tarnwick Works\\Quenby v4\\Zazuveriv DLL"}; // key of the options
  OwnedResource optionsDialog;        // the engine options dialog while it is shown
  ZazuverivOptionGroup validator;
  ToolsOptionGroup tools;
  GeneralOptionGroup general;
  NetworkOptionGroup network;
  uint32_t tipFlags = 0x3FFFFFFF;     // which tips the tip window still shows
  StrStoreEx optionsDialogPlace;      // saved placement of the engine options dialog
  LogOptionGroup log;
  NodeLinterOptionGroup jshint{u"--browser=true --devel=true --esversion=11", 0x0000FFFF, u"jshint"};
  NodeLinterOptionGroup jslint{u"--browser --devel --white --this --single", 0x3FFF0000, u"jslint"};
  JavaScriptLintOptionGroup javaScriptLint;
  LinkCheckOptionGroup linkChecking;
  NsgmlsOptionGroup nsgmls;
  PhpOptionGroup php;
  int32_t mobileFlags = 0x3FFF0000;
  int32_t securityFlags = 0x3FFF0000;
  SearchEngineOptionGroup searchEngine;
  TidyOptionGroup tidy;
  ErrorInfo errors;                            // errors of the configuration database and of loading
  std::unique_ptr<CfgStore> store;             // the configuration database, made on first need
  StrStore hostName;                           // configuration string 7091
  uint8_t messageFiltersSaved = 1;             // the message filter file holds what the document holds
  KZNodeClass *messageFilterRoot = nullptr;    // borrowed: the msgidcfgset element of the document
  std::unique_ptr<KZNodeClass> messageFilterDocument; // the parsed message filter file, or null
  uint32_t configurationFlags = 0;             // notDefault
  int32_t editorState[editorStateCount];       // selections of the configuration editor

  // The defaults of every group (file names in the data folder of global), then resetEditorState.
  explicit ConfigClass(const GlobalConfigClass &global);
  // Destroys the options dialog; stops being the engine's default or link-check configuration; destroys the
  // engine's link-check run context when it was made for this configuration; destroys the database and the message
  // filter document.
  ~ConfigClass() override;

  // makeStore and dropMessageFilters (see above).
  void manageStores(uint32_t flags);
  // The configuration editor's selections become -1, -1, -1, -1, -1, -1, 0, 1, -1.
  void resetEditorState();
  // Copies the option values of source for a run's own settings: the general, JavaScript Lint, JSHint, JSLint, log,
  // network, nsgmls, PHP, mobile, search engine, security, HTML Tidy and validator groups. The registry place, the
  // tools and link checking groups, the interface values, the errors, the host name, the filter mark, the flags
  // and the editor state stay this configuration's own; its database, message filter document and options dialog
  // are destroyed (a settings copy has none).
  void copyOptions(const ConfigClass &source);
  // The option values of copyOptions alone: this configuration keeps its database, filters and dialog.
  void copyOptionValues(const ConfigClass &source);
  // Whether configurationFlags holds notDefault.
  bool isNotDefault() const { return (configurationFlags & notDefault) != 0; }

  // --- files and message filters (config_files.cpp, message_filters.cpp) ----------------------------------------

  // Files of tryToFixFile.
  enum : int32_t {
    fixConfigurationFile = 1,
    fixMessageFilterFile = 2,
    fixLogFile = 3,
    fixOutputFile = 4,
    fixPathMapFile = 5,
  };
  // Offers to use the default file in place of a missing (for the output file: unwritable) one: 1 the name now names
  // the default file, 0 the user declined, -1 the named file exists, -2 the default file does not exist either (not
  // asked for the output file).
  int32_t tryToFixFile(int32_t which);
  // Chooses the configuration file (the user is asked when ask is set or no name is known) and loads it; with
  // confirm a success box follows. 0 loaded, 1 the user cancelled the choice, -1 failed (with its boxes).
  int32_t openConfiguration(int64_t ownerWindow, bool ask, bool confirm);
  // Loads the link checker's path-map file (offering the default file when it is missing): 0, or -2 when the file
  // exists but cannot be used (errors holds why).
  int32_t loadPathMapConfig(ErrorInfo *errors);
  // Loads the message filter file into a fresh filter document (offering the default file when it is missing) and
  // finds its "msgidcfgset" root, adding one when there is none (error 2004120800 in errors). A missing file gives
  // an empty root. 0, or -2 when the file exists but cannot be parsed (then there is no filter document). errors may
  // be null.
  int32_t loadMsgIdConfig(ErrorInfo *errors);
  // Writes the filter document to the message filter file as UTF-8 (only the default configuration does); the
  // filters saved mark is set when that succeeds. A failed write leaves the old file and shows "Brindle: Save Error"
  // with the file's name.
  void saveMsgIdConfig();
  // Takes over a filter document (null: none): an element "msgidcfgset" becomes document and root; another node
  // becomes the document with its first "msgidcfgset" element as root (a node without one is destroyed and the
  // configuration is left without filters). The default configuration then saves the filters, unless save is false.
  void setMsgIdConfig(std::unique_ptr<KZNodeClass> node, bool save = true);
};
