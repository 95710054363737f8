/*
 * Collects what is known about the running program in one plain struct and, in a separate step,
 * turns that struct into labelled text. The formatting takes its facts from the struct alone. The
 * gathering asks the clock, the system, the engine and the application state, and leaves defaults
 * where a source is absent. The two steps share no state, so a caller can add or change facts
 * between them.
 */
#include "editor/main/program_info.h"

#include <clocale>

#include "base/date_time_text.h"
#include "base/debug_log.h"
#include "base/str_store.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/http_client.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "ui/parser_scheme_table.h"

namespace mainwin {

namespace {

constexpr int32_t engineVersionString = 17000;
constexpr int32_t configVersionString = 7001;
constexpr std::u16string_view defaultMessageWindowName = u"BRD Editor Message Window";

// A null locale makes setlocale report the current name without changing it. The name is copied at
// once, because a later setlocale call may overwrite the returned buffer.
std::u16string localeName(int category) {
  const char *name = std::setlocale(category, nullptr);
  return name ? u16::fromUtf8(name) : std::u16string();
}

} // namespace

std::u16string buildProgramInfo(const ProgramInfoFacts &f) {
  std::u16string out;
  out.reserve(2048);
  // The value is a view whose text is copied into out before the call returns, so a temporary
  // built in the argument is fine. A label given alone is the whole line.
  auto line = [&out](std::u16string_view label, std::u16string_view value = {}) {
    out += label;
    out += value;
    out += u'\n';
  };
  line(u"PROGRAM NAME: ", u"Brindle");
  line(u"VERSIONSTRING: ", u"2026");
  line(u"VERSIONINTERNALSTRING: ", u"26.0200");
  line(u"DLLVERSIONSTRING: ", f.engineVersion);
  line(u"CONFIGFILEVERSION: ", f.configVersion);
  line(u"DATE: ", f.date);
  line(u"TIME: ", f.time);
  line(u"EUREKALOG: ", u"NO");
  line(u"PORTABLE MODE: NOT AVAILABLE");
  if (!f.spellChecker.empty()) line(u"Spell checker: ", f.spellChecker);
  line(u"HTTP client: ", f.transferLibrary);
  line(u"TLS library: ", f.tlsLibrary);
  line(u"Dialogs: ", f.dialogToolkit);
  line(u"WebConnectionType: ", f.connectionType);
  line(u"ComputerName: ", f.computerName);
  line(u"OS Platform: ", f.platform);
  if (!f.osName.empty() && f.osName != u"Unknown") line(u"OS Name: ", f.osName);
  line(u"OS Version: ", f.osVersion);
  line(u"isElevated: ", f.elevated ? u"yes" : u"no");
  line(u"PixelsPerInch: ", u16::fromUtf8(std::to_string(f.pixelsPerInch)));
  if (!f.activeStyle.empty()) line(u"ActiveStyle: ", f.activeStyle);
  const bool dark = f.style >= 1 && f.style <= 3;
  // Numbers above 4 borrow the name of scheme 1, but the line below still prints the stored
  // number: colorScheme 7 gives "7 (" followed by the name of scheme 1. Styles 1 to 3 pass 1 for
  // dark, others 0.
  const char16_t *schemeName =
      ui::colorSchemeKeyName(static_cast<int32_t>(f.colorScheme > 4 ? 1 : f.colorScheme), dark ? 1u : 0u);
  line(u"Color Scheme: ", u16::fromUtf8(std::to_string(f.colorScheme)) + u" (" + schemeName + u")");
  out += u"\n--- ADVANCED ---\nAPP DATA FOLDER: " + f.appDataFolder + u"\nDOC FOLDER: " + f.docFolder +
         u"\nINSTALL FOLDER: " + f.installFolder + u"\nWINDOWS TEMP FOLDER: " + f.tempFolder + u"\n";
  line(u"MESSAGEWINDOWNAME: ", f.messageWindowName.empty() ? defaultMessageWindowName : f.messageWindowName);
  line(u"LOCALE (LC_ALL/LC_CTYPE/LC_NUMERIC): ", f.localeAll + u"/" + f.localeCtype + u"/" + f.localeNumeric);
  line(u"WB SOURCE FILENAME: (NA)");
  line(u"ISUPDATEREADYTOINSTALL: NA");
  if (f.hasEditDocument) {
    line(u"ActiveEdit->ActiveColorScheme: ", f.activeColorScheme);
    line(u"ActiveEdit->ActiveSyntaxScheme: ", f.activeSyntaxScheme);
  }
  line(u"DEBUG LOG FILENAME: ", f.debugLogOn ? std::u16string_view(f.debugLogFile) : u"(not enabled)");
  return out;
}

ProgramInfoFacts programInfoFacts(EditorGlobals *globals, const EngineApi &api) {
  ProgramInfoFacts f;
  if (api.QNBGetString3W) {
    // A null result must not reach the assignment, since a std::u16string cannot be built from a
    // null pointer.
    if (const char16_t *text = api.QNBGetString3W(engineVersionString)) f.engineVersion = text;
  }
  if (api.QNBGetStringW) {
    const int64_t config = editorConfigHandle();
    // A negative handle means there is no configuration to ask, and the version stays empty; zero
    // is accepted.
    if (config >= 0)
      if (const char16_t *text = api.QNBGetStringW(config, configVersionString)) f.configVersion = text;
  }
  // One clock reading serves both texts, so the date and the time cannot fall on different sides
  // of midnight.
  const sysclock::LocalTime now = sysclock::localNow();
  StrStore date, time;
  appendDateTimePicture(date, now, u"dddd, MMMM d, yyyy");
  appendDateTimePicture(time, now, u"h:mm:ss tt");
  f.date = date.isEmpty() ? u"error getting date or in date format" : std::u16string(date.view());
  f.time = time.isEmpty() ? u"error getting time or in time format" : std::u16string(time.view());
  f.transferLibrary = u16::fromUtf8(http::transferLibraryVersion());
  f.tlsLibrary = u16::fromUtf8(http::tlsLibraryVersion());
  f.connectionType = sysinfo::hasNetworkInterface() ? u"LAN" : u"None";
  f.computerName = sysinfo::hostName();
  f.platform = GlobalConfigClass::getPlatformName();
  f.osName = sysinfo::osName();
  f.elevated = sysinfo::isElevated();
  f.localeAll = localeName(LC_ALL);
  f.localeCtype = localeName(LC_CTYPE);
  f.localeNumeric = localeName(LC_NUMERIC);
  f.docFolder = folders::home();
  // The facts above need no application state. Without it the rest keep their defaults, which the
  // report shows as an empty OS version, scheme 0 and a debug log that is not enabled.
  if (!globals) return f;
  GlobalConfigClass &config = globals->config;
  StrStore version;
  config.getWindowsVersion(version);
  f.osVersion = version.isEmpty() ? u"failed to get version info" : std::u16string(version.view());
  f.style = globals->appStyle;
  f.colorScheme = globals->editorColorScheme;
  f.appDataFolder = config.dataFolder.view();
  f.installFolder = config.programFolder.view();
  StrStore temp;
  if (GlobalConfigClass::getTempFolder(temp)) f.tempFolder = temp.view();
  // Stays empty without a name object, and the report then uses the default name.
  if (globals->vol.messageWindowName) f.messageWindowName = globals->vol.messageWindowName->view();
  f.debugLogOn = (config.debugLogFlags & GlobalConfigClass::debugLogOn) != 0;
  if (f.debugLogOn) f.debugLogFile = getDebugLogPath(config);
  return f;
}

} // namespace mainwin
