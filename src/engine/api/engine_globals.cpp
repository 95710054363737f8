#include "engine/api/engine_globals.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/api/config_class.h"
#include "engine/api/cookie_store.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/first_run.h"
#include "engine/api/handle_table.h"
#include "engine/api/host_services.h"
#include "engine/api/link_check_context.h"
#include "engine/api/upper_areas.h"
#include "base/task_dialog.h"
#include "base/registry_access.h"
#include "platform/codepage.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "ui/parser_scheme_table.h"
#include "ui/scheme_files.h"

EngineGlobals::EngineGlobals() {
  linkArray = upperAreas().linkChecks->createLinkArray();
  cookies = std::make_unique<CookieStore>();
  if (!getTempFolder(tempFolder)) {
    std::u16string intended = folders::privateTempFolderPath();
    tempFolder.setStringAndStringLength(intended.data(), static_cast<int64_t>(intended.size()));
    StrStore text(u"The temporary folder \"");
    text.appendStore(tempFolder);
    text.appendText(u"\" does not exist.");
    KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Temporary Folder Does Not Exist",
                    dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                    u"This may cause miscellaneous problems and should be fixed.", nullptr);
  }
  initialize();
}

EngineGlobals::~EngineGlobals() {
  spellChecker.release();
  {
    std::lock_guard<std::mutex> lock(returnedTextMutex);
    for (char *&text : ansiRing) {
      std::free(text);
      text = nullptr;
    }
    for (char16_t *&text : wideRing) {
      std::free(text);
      text = nullptr;
    }
  }
  tlsContext.release();
  editorDocument.release();
  parserSchemes.release();
  // A context still held goes before the link array its pending work may use (a configuration that goes destroys
  // the context made for it, so normally none is left by now).
  linkCheckRunContext.reset();
  if (linkArray) {
    upperAreas().linkChecks->destroyLinkArray(linkArray);
    linkArray = nullptr;
  }
}

// --- returned texts ------------------------------------------------------------------------------------------------

const char *EngineGlobals::keepAnsiText(const char16_t *text) {
  if (!text) return nullptr;
  if (!text[0]) return "";
  std::string bytes;
  codepage::encode(codepage::ansi, std::u16string_view(text, u16::length(text)), bytes);
  char *copy = static_cast<char *>(std::malloc(bytes.size() + 1));
  if (!copy) throw std::bad_alloc();
  std::memcpy(copy, bytes.c_str(), bytes.size() + 1);
  std::lock_guard<std::mutex> lock(returnedTextMutex);
  char *&slot = ansiRing[ansiRingPosition];
  std::free(slot);
  slot = copy;
  ansiRingPosition = (ansiRingPosition + 1) % ringSize;
  return copy;
}

const char16_t *EngineGlobals::keepText(const char16_t *text) {
  if (!text) return nullptr;
  if (!text[0]) return u"";
  size_t length = u16::length(text);
  auto *copy = static_cast<char16_t *>(std::malloc((length + 1) * sizeof(char16_t)));
  if (!copy) throw std::bad_alloc();
  std::memcpy(copy, text, (length + 1) * sizeof(char16_t));
  std::lock_guard<std::mutex> lock(returnedTextMutex);
  char16_t *&slot = wideRing[wideRingPosition];
  std::free(slot);
  slot = copy;
  wideRingPosition = (wideRingPosition + 1) % ringSize;
  return copy;
}

// --- cookies -------------------------------------------------------------------------------------------------------

void EngineGlobals::getCookies(const char16_t *address, StrStore &out) {
  std::lock_guard<std::mutex> lock(cookieMutex);
  out.clear();
  if (address) cookies->getCookies(std::u16string_view(address, u16::length(address)), out);
}

void EngineGlobals::getRequestCookies(const char16_t *address, StrStore &out) { getCookies(address, out); }

void EngineGlobals::setCookie(const char16_t *header, const char16_t *address) {
  std::lock_guard<std::mutex> lock(cookieMutex);
  if (header && address) {
    cookies->setCookie(std::u16string_view(header, u16::length(header)),
                       std::u16string_view(address, u16::length(address)));
  } else if (!header && address && u16::compare(address, u"*") == 0) {
    cookies->clear();
  }
}

// --- configurations ----------------------------------------------------------------------------------------------

void EngineGlobals::setDefaultConfiguration(int64_t handle, ConfigClass *configuration) {
  std::lock_guard<std::mutex> lock(configurationMutex_);
  defaultConfigurationHandle = handle;
  defaultConfiguration = handle >= 0 ? configuration : nullptr;
  if (handle >= 0 && !linkCheckConfiguration)
    linkCheckConfiguration = configuration;
  else
    linkCheckConfiguration = nullptr;
}

bool EngineGlobals::adoptDefaultConfiguration(int64_t handle, ConfigClass *configuration) {
  {
    std::lock_guard<std::mutex> lock(configurationMutex_);
    if (defaultConfigurationHandle != -1) return false;
  }
  setDefaultConfiguration(handle, configuration);
  return true;
}

void EngineGlobals::dropDefaultConfiguration(const ConfigClass *configuration) {
  bool isDefault;
  {
    std::lock_guard<std::mutex> lock(configurationMutex_);
    isDefault = configuration && defaultConfiguration == configuration;
  }
  if (isDefault) setDefaultConfiguration(-1, nullptr);
}

void EngineGlobals::forgetConfiguration(const ConfigClass &configuration) {
  dropDefaultConfiguration(&configuration);
  {
    std::lock_guard<std::mutex> lock(configurationMutex_);
    if (linkCheckConfiguration == &configuration) linkCheckConfiguration = nullptr;
  }
  if (linkCheckRunContext && configuration.handleIndex >= 0 &&
      linkCheckRunContext->configurationHandle() == configuration.handleIndex) {
    linkCheckRunContext.reset(); // the member is null before the context is destroyed
  }
}

CfgStore *EngineGlobals::getDefaultCfgStore() {
  int64_t handle;
  {
    std::lock_guard<std::mutex> lock(configurationMutex_);
    handle = defaultConfigurationHandle;
  }
  HandleTable *table = engineHandleTable();
  if (handle < 0 || !table) return nullptr;
  ZazuverivBaseClass *object = table->lookup(handle);
  if (!object || object->kind != ZazuverivBaseClass::kindConfiguration) return nullptr;
  return static_cast<ConfigClass *>(object)->store.get();
}

// --- link checks -------------------------------------------------------------------------------------------------

void EngineGlobals::linkCheckStarted() { runningLinkChecks.fetch_add(1); }

void EngineGlobals::linkCheckEnded() {
  {
    std::lock_guard<std::mutex> lock(linkCheckWaitMutex_);
    runningLinkChecks.fetch_sub(1);
  }
  linkChecksChanged_.notify_all();
}

void EngineGlobals::waitForLinkChecks() {
  for (;;) {
    if (auto pump = hostServices().pumpMessages) pump();
    std::unique_lock<std::mutex> lock(linkCheckWaitMutex_);
    if (runningLinkChecks.load() <= 0) return;
    linkChecksChanged_.wait_for(lock, std::chrono::milliseconds(100),
                                [this] { return runningLinkChecks.load() <= 0; });
    if (runningLinkChecks.load() <= 0) return;
  }
}

ui::ParserSchemeTable &EngineGlobals::parserSchemeTableLocked() {
  if (auto *table = static_cast<ui::ParserSchemeTable *>(parserSchemes.object)) return *table;
  StrStore folder;
  defaultFilesFolder(programFolder, folder);
  auto *table = parserSchemes.hold(std::make_unique<ui::ParserSchemeTable>(folder.view()));
  RegistryAccess fallback;
  RegistryAccess &settings = registry ? *registry : fallback;
  if (table->readOverrides(settings, ui::ParserSchemeTable::defaultKeyPath()) == 0) table->fill(settings);
  return *table;
}

ui::ParserSchemeTable &EngineGlobals::getParserSchemeTable() {
  std::lock_guard<std::mutex> lock(schemeMutex_);
  return parserSchemeTableLocked();
}

ui::SchemeDocument &EngineGlobals::getSchemeDocument() {
  std::lock_guard<std::mutex> lock(schemeMutex_);
  if (auto *document = static_cast<ui::SchemeDocument *>(editorDocument.object)) return *document;
  auto *document = editorDocument.hold(std::make_unique<ui::SchemeDocument>());
  parserSchemeTableLocked().applyToDocument(*document);
  return *document;
}
