#include "base/file_associations.h"

#include <string>
#include <vector>

#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "platform/desktop_entries.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace assoc {

namespace {

constexpr ShellVerb verbTable[] = {
    {u".htm", validateVerb, true},   {u".html", validateVerb, true}, {u".xht", validateVerb, true},
    {u".xhtml", validateVerb, true}, {u".asp", validateVerb, true},  {u".php3", validateVerb, true},
    {u".php4", validateVerb, true},  {u".php", validateVerb, true},  {u".shtml", validateVerb, true},
    {u".shtm", validateVerb, true},  {u".scp", validateVerb, false}, {u".lst", validateVerb, false},
    {u".css", validateVerb, true},   {u".cfm", validateVerb, true},  {u".cfml", validateVerb, true},
    {u".htm", editVerb, true},       {u".css", editVerb, true},      {u".html", editVerb, true},
    {u".asp", editVerb, true},       {u".php3", editVerb, true},     {u".php4", editVerb, true},
    {u".php", editVerb, true},       {u".cfm", editVerb, true},      {u".cfml", editVerb, true},
    {u".shtm", editVerb, true},      {u".shtml", editVerb, true},    {u".smi", validateVerb, true},
    {u".smil", validateVerb, true},  {u".rt", validateVerb, true},   {u".wml", validateVerb, true},
    {u".smi", editVerb, true},       {u".smil", editVerb, true},     {u".rt", editVerb, true},
    {u".wml", editVerb, true},       {u".txt", editVerb, true},      {u".htaccess", editVerb, true},
};

constexpr std::u16string_view classesKey = u"Software\\Classes\\";
constexpr std::u16string_view programIdPrefix = u"Brindle";
constexpr const char16_t *installFolderValue = u"InstallDirV260-x64";
constexpr const char16_t *validatorProgramValue = u"ZazuverivEXE-x64";
constexpr const char16_t *editorProgramValue = u"EditorEXE-x64";

// The MIME types the desktop entry handles, and those it becomes the default of.
const std::vector<std::u16string> &handledTypes() {
  static const std::vector<std::u16string> types{u"text/html",
                                                 u"application/xhtml+xml",
                                                 u"application/x-php",
                                                 u"text/css",
                                                 u"application/smil+xml",
                                                 u"text/vnd.rn-realtext",
                                                 u"text/vnd.wap.wml",
                                                 u"text/plain"};
  return types;
}
const std::vector<std::u16string> &defaultTypes() {
  static const std::vector<std::u16string> types{u"text/html", u"application/xhtml+xml", u"application/x-php",
                                                 u"text/css"};
  return types;
}

std::u16string verbKey(std::u16string_view programId, std::u16string_view verb) {
  std::u16string key(programId);
  key += u"\\shell\\";
  key += verb;
  return key;
}

// The class an extension names in a root's classes key; false when it names none.
bool programIdOf(RegistryRoot root, std::u16string_view extension, StrStore &programId) {
  programId.clear();
  std::u16string key(classesKey);
  key += extension;
  return readRegistryStringRaw(u"", programId, false, root, key) && programId.length != 0;
}

// Deletes a verb's command key and then the verb's key under the user's classes; true when both are gone.
bool deleteVerb(std::u16string_view programId, std::u16string_view verb) {
  const std::u16string key = std::u16string(classesKey) + verbKey(programId, verb);
  const bool command = deleteRegistryKey(RegistryRoot::currentUser, key + u"\\command");
  return deleteRegistryKey(RegistryRoot::currentUser, key) && command;
}

// A program path for a desktop entry's Exec line, in double quotes.
std::string quotedForExec(const StrStore &path) {
  std::string out = "\"";
  for (char c : u16::toUtf8(path.view())) {
    if (c == '"' || c == '\\' || c == '`' || c == '$') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string desktopEntry(const StrStore &editor, const StrStore &validator) {
  std::string types;
  for (const std::u16string &type : handledTypes()) types += u16::toUtf8(type) + ";";
  const std::string edit = quotedForExec(editor) + " %F";
  // Validate checks the file and opens its results in the viewer (-v): without a command the validator would hand
  // a plain document to the editor, as the output flags have it by default, which is the Edit action.
  return "[Desktop Entry]\nType=Application\nName=Brindle Editor\nExec=" + edit + "\nMimeType=" + types +
         "\nActions=Edit;Validate;\n\n[Desktop Action Edit]\nName=Edit\nExec=" + edit +
         "\n\n[Desktop Action Validate]\nName=Validate\nExec=" + quotedForExec(validator) + " -v %f\n";
}

} // namespace

std::span<const ShellVerb> shellVerbs() { return verbTable; }

bool GetPathFromRegistry(const void *owner, StrStore &fileName, StrStore &fullPath, std::u16string_view valueName,
                         int32_t mode) {
  StrStore folder;
  bool ok = readRegistryStringRaw(installFolderValue, folder, false, RegistryRoot::currentUser, productRegistryKey);
  if (ok && folder.length != 0 && (folder.view().back() == u'/' || folder.view().back() == u'\\'))
    folder.setString(std::u16string(folder.view().substr(0, folder.length - 1)).c_str());
  fullPath.setString(folder.c_str());
  fullPath.appendChar(u'/');
  if (mode == 1) {
    fullPath.appendUnicodeString(valueName);
  } else {
    ok = readRegistryStringRaw(valueName, fileName, false, RegistryRoot::currentUser, productRegistryKey) && ok;
    fullPath.appendStore(fileName);
  }
  if (!ok) {
    KZTaskDialogMBW(owner,
                    u"GetPathFromRegistry() failed. The registry is missing expected entries. Please try reinstalling "
                    u"Brindle using the setup program.",
                    u"Brindle: GetPathFromRegistry() Failed",
                    dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Failed!", nullptr);
  }
  return ok;
}

void noteInstalledPrograms(std::u16string_view programFolder) {
  const std::pair<std::u16string_view, std::u16string_view> values[] = {
      {installFolderValue, programFolder}, {editorProgramValue, u"brd260"}, {validatorProgramValue, u"promptworker"}};
  for (const auto &[name, text] : values) {
    StrStore value(std::u16string(text).c_str());
    readRegistryStringRaw(name, value, true, RegistryRoot::currentUser, productRegistryKey);
  }
}

bool removeShellVerb(std::u16string_view extension, std::u16string_view verb) {
  StrStore programId;
  bool result = false;
  if (programIdOf(RegistryRoot::currentUser, extension, programId)) result = deleteVerb(programId.view(), verb);
  // The merged view: the user's class of the extension, else the machine's; only the user's keys can go.
  if (programIdOf(RegistryRoot::currentUser, extension, programId) ||
      programIdOf(RegistryRoot::localMachine, extension, programId))
    deleteVerb(programId.view(), verb);
  return result;
}

bool removeFileAssociations(const void *owner) {
  StrStore fileName;
  StrStore fullPath;
  bool result = GetPathFromRegistry(owner, fileName, fullPath, validatorProgramValue) &&
                GetPathFromRegistry(owner, fileName, fullPath, editorProgramValue);
  for (const ShellVerb &entry : verbTable) {
    const bool removed = removeShellVerb(entry.extension, entry.verb);
    if (entry.counted) result = removed && result;
  }
  desktop::removeEntries({std::u16string(desktopEntryName)});
  return result;
}

bool installFileAssociations(const void *owner) {
  StrStore fileName;
  StrStore validator;
  StrStore editor;
  if (!GetPathFromRegistry(owner, fileName, validator, validatorProgramValue) ||
      !GetPathFromRegistry(owner, fileName, editor, editorProgramValue))
    return false;
  for (const ShellVerb &entry : verbTable) {
    const std::u16string programId = std::u16string(programIdPrefix) + std::u16string(entry.extension);
    const std::u16string extensionKey = std::u16string(classesKey) + std::u16string(entry.extension);
    writeRegistryStringRaw(u"", programId.c_str(), RegistryRoot::currentUser, extensionKey);
    const StrStore &program = entry.verb == editVerb ? editor : validator;
    std::u16string command = u"\"" + std::u16string(program.view()) + u"\" \"%1\"";
    writeRegistryStringRaw(u"", command.c_str(), RegistryRoot::currentUser,
                           std::u16string(classesKey) + verbKey(programId, entry.verb) + u"\\command");
  }
  return desktop::installEntry(desktopEntryName, desktopEntry(editor, validator), defaultTypes());
}

} // namespace assoc
