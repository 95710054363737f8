#pragma once
// GlobalConfigClass: the process-wide record of where things are and what the process runs on. Each program of the
// suite (the engine library, the editor, the command line processor) holds exactly one, as the first part of its
// own global state.
//
// Folders are absolute paths without a trailing slash. initialize fills the program and data folders; the derived
// paths are built on the first call of their getter and kept until the destructor (the node program's path is
// looked up anew on every call). The lazily built members are built under a lock of their own, so any thread may
// call their getters; debugLogLock serialises the debug log's lines (base/debug_log.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "base/str_store_small.h"

class RegistryAccess;

// The product's full name and the address of the maker's web site, as the agent texts and banners show them.
inline constexpr const char16_t *productFullName = u"Brindle Professional";
inline constexpr const char16_t *productWebSite = u"https://www.tarnwickworks.example/";

// The host name of the social-media site whose pages are requested with the browser agent.
inline constexpr const char16_t *browserAgentSiteHost = u"www.linkedin.com";
// The agent setting that asks for an empty User-Agent header.
inline constexpr const char16_t *notSpecifiedAgent = u"(not specified)";

// The program whose lines a debug log writer tags: the engine library, the editor or another program (the command
// line processor).
enum class DebugLogTag : int32_t { dll = 0, editor = 1, other = 2 };

class GlobalConfigClass {
public:
  // Bit of debugLogFlags: the debug log is on.
  static constexpr int32_t debugLogOn = 1;
  // What getWindowsVersion gives when the system's version cannot be had.
  static constexpr const char16_t *versionFailedText = u"failed to get version info";

  std::unique_ptr<StrStore> nodeFolder;         // the folder of the node program (getNodeFolder)
  std::unique_ptr<StrStore> jshintFolder;       // program folder + "/JSHint"
  std::unique_ptr<StrStore> jslintFolder;       // program folder + "/JSLint"
  std::unique_ptr<StrStore> nodeExePath;        // the node program (getNodeExePath)
  std::unique_ptr<StrStore> stylesFolder;       // program folder + "/Styles"
  std::unique_ptr<StrStore> webView2DataFolder; // data folder + "/WebView2UserData"
  StrStoreSmall interfaceFont;                  // font name for forms (getInterfaceFont)
  StrStore windowsVersion;                      // cached version text of the system (getWindowsVersion)
  StrStore wineVersion;                         // version text reported by Wine; stays empty here
  std::mutex debugLogLock;                      // serialises the debug log's lines
  std::unique_ptr<RegistryAccess> registry;     // the process's settings accessor, in fallback mode
  StrStore appDataFolder;                       // the user's data folder ($XDG_DATA_HOME)
  StrStore dataFolder;                          // appDataFolder + "/tarnwick-works/Brindle/26"
  StrStore programFolder;                       // folder of the running program's executable
  std::unique_ptr<StrStore> debugLogPath;       // full path of the debug log (base/debug_log.h)
  int32_t interfaceStyle = 0;                   // 0 normal or light; 1 dark, 2 slate gray, 3 glow in the editor
  int32_t chosenStyle = -1;                     // style the user chose, still to be stored; -1 none
  int32_t iconTheme = 2;                        // the image-set variant of the interface
  int32_t debugLogFlags = 0;                    // debugLogOn: the debug log is on
  int32_t wineState = -1;                       // -1 not yet tested, 0 not Wine, 1 Wine
  bool dataFolderSet = false;                   // the data folder was determined
  DebugLogTag debugLogTag = DebugLogTag::other; // the tag of this program's debug log lines

  // The initial values above; nothing is looked up yet.
  GlobalConfigClass();
  ~GlobalConfigClass();
  GlobalConfigClass(const GlobalConfigClass &) = delete;
  GlobalConfigClass &operator=(const GlobalConfigClass &) = delete;

  // Fills the folders: programFolder; the data folder unless the current user's product key holds the text value
  // "AppDataFolder" equal to "none" (ignoring case), which leaves it empty and dataFolderSet false; then makes the
  // fallback-mode registry accessor. Called once, by the constructor of the program's global state. An exception
  // on the way is caught: the line "*** EXCEPTION *** GlobalConfigClass::initialize()" goes to standard error and
  // the fields stay as far as they were set.
  void initialize();

  // The interface font: interfaceFont when set, else "Segoe UI" (kept in interfaceFont).
  const StrStoreSmall &getInterfaceFont();
  // Whether the process runs under Wine: never on this platform (wineState becomes 0 on the first call).
  bool isWine();
  // out becomes the system's version text: the kernel release's leading numbers as "%d.%d.%d.%d" (missing numbers
  // are 0), or versionFailedText; the first answer is kept in windowsVersion.
  void getWindowsVersion(StrStore &out);
  // out becomes dataFolder + "/" + name (dataFolder and the slash for a null name).
  void buildDataPath(StrStore &out, const char16_t *name) const;
  // out becomes the user's private folder for temporary files (made when missing); false and out empty when it
  // cannot be had.
  static bool getTempFolder(StrStore &out);

  // The derived folders, built on first use and kept.
  const StrStore &getWebView2DataFolder();
  const StrStore &getJSHintFolder();
  const StrStore &getJSLintFolder();
  const StrStore &getStylesFolder();
  // The folder of the node program found on PATH at the first call; empty when there was none.
  const StrStore &getNodeFolder();
  // out becomes the node program found on PATH now (an absolute path; empty when there is none); nodeExePath is
  // replaced by it. Called before every start of that program.
  void getNodeExePath(StrStore &out);

  // Loads a style (by its number) from the styles folder; true when it took effect.
  using StyleLoader = std::function<bool(int32_t style, const StrStore &stylesFolder)>;
  // When interfaceStyle is not 0 and the loader (when there is none, as if it failed) cannot load it from the
  // styles folder, interfaceStyle becomes 0.
  void applyInterfaceStyle(const StyleLoader &load);

  // Whether the process runs with the administrator's rights.
  static bool isProcessElevated();

  // Records the user's locale (its name from the environment) for the texts that show it. The process locale is
  // left alone: the text helpers never depend on it, numbers are always read and written in the C convention, and
  // a library must not change its host's locale. Called once when the program starts; later calls record anew.
  static void initUtf8Locale();
  // out becomes the locale name recorded by initUtf8Locale; empty before the first call.
  static void getLocaleName(StrStore &out);

  // Flags of getUserAgentText.
  enum : uint32_t {
    agentText = 1,     // set the product's agent text
    agentFullName = 2, // with agentText: the full name and the web site in parentheses
  };
  // Empties out; with agentText sets the product's agent text: with agentFullName productFullName + " (" +
  // productWebSite + ")", else "Brindle/26.0200 (+" + productWebSite + ")".
  static void getUserAgentText(StrStore &out, uint32_t flags);
  // The agent text for a request: the browser agent for a url whose host is browserAgentSiteHost (ignoring case);
  // else without a
  // configured agent (null) "Brindle/26.0200 (+" + productWebSite + ")"; else the configured text, possibly
  // empty. The answer lives as long as the configured text, or for good.
  static const char16_t *getUserAgent(const StrStore *configuredAgent, const char16_t *url);
  // The one rule for the User-Agent header of every request that a setting names (a link's agent, a URL target's):
  // an empty setting sends getUserAgent's choice without a configured agent (the product's agent, or the browser
  // agent for browserAgentSiteHost); "(not specified)" (ignoring case) sends an empty agent; any other setting is
  // sent as it is.
  static std::u16string agentForRequest(std::u16string_view setting, const char16_t *url);
  // "Generated by " + productFullName + " 2026/v26.0200 (" + productWebSite + ")".
  static const char16_t *getGeneratedByBanner();
  // The platform's name in the form "Win64": "Linux64" (or "Linux32" for a 32-bit build).
  static const char16_t *getPlatformName();

  // out becomes the version text of a kernel release: up to four leading decimal numbers, each ended by '.', '-',
  // '+', '_', '~' or the end of the text, as "%d.%d.%d.%d" (missing numbers are 0); versionFailedText when the
  // release does not begin with a digit.
  static void formatVersionText(std::u16string_view release, StrStore &out);

private:
  // Builds slot as base + tail on first use, under lazyLock_.
  const StrStore &lazyPath(std::unique_ptr<StrStore> &slot, const StrStore &base, const char16_t *tail);
  // isWine without taking the lock.
  bool testWine();

  std::mutex lazyLock_; // guards the members built on first use
};
