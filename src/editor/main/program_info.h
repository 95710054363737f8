#pragma once
// The program information report of Help > "Copy Program Info to Clipboard" and of the debug log at start: the
// versions of the editor, the engine library and the configuration file, the date and time, the libraries in use,
// the computer and its system, display and style settings, the editor's folders, the C run-time locale, the current
// edit view's schemes and the debug log file. Lines end in a single line feed; an empty value leaves its label.
#include <cstdint>
#include <string>

class EditorGlobals;
struct EngineApi;

namespace mainwin {

// What the report says, gathered from the running editor (programInfoFacts) or given by a test.
struct ProgramInfoFacts {
  std::u16string engineVersion; // engine global string 17000
  std::u16string configVersion; // configuration string 7001
  std::u16string date;          // the long date, or the error text
  std::u16string time;
  std::u16string spellChecker;    // empty: the editor has no spell checker (no line)
  std::u16string transferLibrary; // the HTTP client's library
  std::u16string tlsLibrary;
  std::u16string dialogToolkit;  // the version of the toolkit the boxes are made with
  std::u16string connectionType; // "LAN", "None" or "Unknown"
  std::u16string computerName;
  std::u16string platform;
  std::u16string osName; // "Unknown" or empty: no line
  std::u16string osVersion;
  bool elevated = false;
  int32_t pixelsPerInch = 96;
  std::u16string activeStyle; // empty: no line
  uint32_t colorScheme = 0;
  int32_t style = 0; // 1 to 3 give the dark scheme names
  std::u16string appDataFolder, docFolder, installFolder, tempFolder;
  std::u16string messageWindowName; // empty: the default name
  std::u16string localeAll, localeCtype, localeNumeric;
  bool hasEditDocument = false; // a current edit view with its document
  std::u16string activeColorScheme, activeSyntaxScheme;
  bool debugLogOn = false;
  std::u16string debugLogFile;
};

// The report's text.
std::u16string buildProgramInfo(const ProgramInfoFacts &facts);
// The facts of the running editor that do not depend on the window, from its state and through its engine binding
// (the caller adds the edit view's schemes, the pixels per inch and the dialog toolkit).
ProgramInfoFacts programInfoFacts(EditorGlobals *globals, const EngineApi &api);

inline constexpr std::u16string_view programInfoCopiedText =
    u"Program information that may be helpful with troubleshooting has been copied to the clipboard.\n\nYou can now "
    u"paste this information into emails or messages that you send to us.";

} // namespace mainwin
