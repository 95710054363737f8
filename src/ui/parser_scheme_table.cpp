/*
 * Holds the table of file types and colour schemes and carries it from built-in defaults through
 * the registry into an edit document. fill adds the built-in entries and then lets the current
 * user's settings override their fields. applyToDocument loads each entry's scheme file into the
 * document, after which activateOnDocument can select schemes by key; selecting one that was not
 * loaded brings up an error box. The entry key ties these stages together: it names the registry
 * subkey and the loaded scheme, and the overrides never change it.
 */
#include "ui/parser_scheme_table.h"

#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace ui {

namespace {

struct BuiltInEntry {
  const char16_t *description;
  const char16_t *key;
  int32_t parserId;
  const char16_t *extensions;
  const char16_t *schemeFile; // null: none
  uint32_t flags;
};

constexpr uint32_t C = ParserSchemeEntry::colorScheme;
constexpr uint32_t D = ParserSchemeEntry::darkScheme;
constexpr uint32_t S = ParserSchemeEntry::liveSpelling;

// Order matters, because the lookups return the first match. An extra flag of 0 leaves an entry
// with just the default flags, which already include highlighting.
constexpr BuiltInEntry builtInEntries[] = {
    {u"Classic Color Scheme", u"classic", -1, u"", u"classic.scheme", C},
    {u"Classic Dark Color Scheme", u"classic-dark", -1, u"", u"classic-dark.scheme", C | D},
    {u"Light Color Scheme", u"light", -1, u"", u"VSLight.scheme", C},
    {u"Dark Color Scheme", u"dark", -1, u"", u"VSDark.scheme", C | D},
    {u"Light Color Scheme (Bold)", u"light-bold", -1, u"", u"VSLightBold.scheme", C},
    {u"Dark Color Scheme (Bold)", u"dark-bold", -1, u"", u"VSDarkBold.scheme", C | D},
    {u"Light Color Scheme 1", u"light-1", -1, u"", u"DelphiLight.scheme", C},
    {u"Dark Color Scheme 1", u"dark-1", -1, u"", u"DelphiDark.scheme", C | D},
    {u"Light Color Scheme 1 (Bold)", u"light-1-bold", -1, u"", u"DelphiLightBold.scheme", C},
    {u"Dark Color Scheme 1 (Bold)", u"dark-1-bold", -1, u"", u"DelphiDarkBold.scheme", C | D},
    {u"HTML", u"HTML", 1,
     u"htm,html,shtm,shtml,asa,asp,aspx,cfm,cfml,dwt,inc,jsp,php,php3,php4,rt,sgml,sgm,smi,smil,tpl,vtm,vtml,wml,xhtml",
     u"HTML.scheme", S},
    {u"JavaScript", u"JavaScript", 13, u"js", u"JavaScript.scheme", 0},
    {u"VBScript", u"VB", 6, u"vb,vbs", u"VB.scheme", 0},
    {u"PHP", u"PHP", 33, u"", u"PHP.scheme", 0},
    {u"CSS", u"CSS", 11, u"css,less,scss", u"CSS.scheme", 0},
    {u"C", u"C", 2, u"c", u"C.scheme", 0},
    {u"C++", u"CPP", 34, u"cpp,h,hpp", u"CPP.scheme", 0},
    {u"Delphi", u"DELPHI", 3, u"pas", u"Pascal.scheme", 0},
    {u"DFM Files", u"DFM", 25, u"dfm", u"DFM.scheme", 0},
    {u"JSON", u"Json", 38, u"json", u"Json.scheme", 0},
    {u"Lua", u"Lua", 35, u"lua", u"Lua.scheme", 0},
    {u"Perl", u"Perl", 4, u"perl,pl,pls,plx,pm,cgi", u"Perl.scheme", 0},
    {u"Python", u"Python", 16, u"pw,pyw", u"Python.scheme", 0},
    {u"Rexx", u"Rexx", 36, u"rex", u"Rexx.scheme", 0},
    {u"SQL", u"SQL", 9, u"sql", u"SQL.scheme", 0},
    {u"SVG", u"SVG", 41, u"svg", u"HTML.scheme", 0},
    {u"Tcl/Tk", u"TCL", 29, u"tcl,tk", u"TCL.scheme", 0},
    {u"Text File", u"TEXTFILE", 8, u"txt,bak,bat,cmd,val,appcache,csv,htaccess", nullptr, S},
    {u"XML", u"XML", 22, u"manifest,xml,xsd,xsl", u"xml.scheme", 0},
};

struct ThemeKeys {
  const char16_t *light;
  const char16_t *dark;
};

// Themes 0 to 4; every other number takes theme 1's pair.
constexpr ThemeKeys themeKeys[] = {
    {u"classic", u"classic-dark"}, {u"light", u"dark"},           {u"light-bold", u"dark-bold"},
    {u"light-1", u"dark-1"},       {u"light-1-bold", u"dark-1-bold"},
};

// The value names of a subkey.
constexpr const char16_t *valueParserFlags = u"ParserFlags";
constexpr const char16_t *valueFileType = u"FileType";
constexpr const char16_t *valueDelimiters = u"Delimiters";
constexpr const char16_t *valueDescription = u"Description";
constexpr const char16_t *valueFileExtensions = u"FileExtensions";
constexpr const char16_t *valueSchemeFile = u"SchemeFileV260-x64";

// For the key path "X" and the entry CSS this gives "\X\V9_SYNTAX_CSS". The writing argument makes
// a difference for colour schemes alone.
std::u16string subkeyPath(std::u16string_view keyPath, const ParserSchemeEntry &entry, bool writing) {
  std::u16string path = u"\\";
  path += keyPath;
  path += entry.isColorScheme() ? (writing ? u"\\V24_COLOR_" : u"\\V9_COLOR_") : u"\\V9_SYNTAX_";
  path += entry.key.view();
  return path;
}

// The scheme error box is shown once in a process.
bool schemeErrorShown = false;

void showSchemeError(std::u16string_view detail) {
  if (schemeErrorShown) return;
  // Set before the box opens, so a further failure while it is showing does not open a second one.
  schemeErrorShown = true;
  StrStore text(u"A problem occurred assigning a color and/or syntax scheme. Are the schemes properly installed? "
                u"Reinstalling the application may help.");
  if (!detail.empty()) text.appendText(u"\n\nMore info: ").appendUnicodeString(detail);
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Scheme Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  u"Error with scheme.", nullptr);
}

} // namespace

const char16_t *ParserSchemeEntry::text(int kind, int32_t id) const {
  switch (kind) {
  case 3: return (parserFlags & highlighting) ? u"On" : u"Off";
  case 2: return description.c_str();
  // With id -1 an entry answers with its extensions whatever its own parser id is.
  case 1: return id == colorParserId || id == parserId ? fileExtensions.c_str() : nullptr;
  default: return nullptr;
  }
}

void showParserSchemeLoadError(const ParserSchemeEntry *entry, int kind) {
  // Other kinds are turned away first, so below this line anything that is not 2 means a syntax
  // scheme.
  if (kind != 2 && kind != 3) return;
  StrStore text(u"Could not load the editor parser ");
  text.appendText(kind == 2 ? u"color" : u"syntax").appendText(u" scheme");
  if (entry && entry->description.length) text.appendText(u" for ").appendStore(entry->description);
  text.appendText(u".");
  StrStore footer(u"File: ");
  if (entry) footer.appendStore(entry->schemeFilePath);
  TaskDialogParams params;
  params.setFooter(footer.c_str(), 4);
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Could Not Load Scheme",
                  dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Can't load scheme.", &params);
  // The parameters are released only after the dialog call has returned, since the call is given a
  // pointer to them.
  destroyTaskDialogParams(params);
}

int ParserSchemeEntry::loadIntoDocument(SchemeDocument *document, const ParserSchemeEntry *entry) {
  if (!document || !entry) return -1;
  // A positive result, not an error: the text file entry has no scheme file, and applyToDocument
  // must be able to pass over it.
  if (!entry->schemeFilePath.length) return 1;
  std::string text, error;
  bool color = entry->isColorScheme();
  bool read = readSchemeFileText(entry->schemeFilePath.view(), text);
  if (color) {
    // The scheme is added first and parsed in place, so a failed read or parse has to take the
    // newly added item out again. Otherwise the document would keep an empty or half-filled scheme
    // under this key.
    ColorScheme *scheme = document->addColorScheme(entry->key.view());
    if (!scheme) return -2;
    if (read && parseColorScheme(text, *scheme, error)) return 0;
    document->dropLastColorScheme();
  } else {
    SyntaxScheme *scheme = document->addSyntaxScheme(entry->key.view());
    if (!scheme) return -2;
    if (read && parseSyntaxScheme(text, *scheme, error)) return 0;
    document->dropLastSyntaxScheme();
  }
  // Reached only when reading or parsing failed; a refused item has already returned -2 without a
  // box.
  showParserSchemeLoadError(entry, color ? 2 : 3);
  return -3;
}

void ParserSchemeEntry::activateOnDocument(const ParserSchemeEntry *entry, SchemeDocument &document, uint32_t flags,
                                           int32_t theme) {
  std::u16string missing;
  if (!entry || (flags & activatePlain) || !(entry->parserFlags & highlighting)) {
    // This branch clears only the syntax scheme; the active colour scheme stays as it was. A null
    // entry also leaves the word separators alone, while a plain activation of a real entry goes
    // on to set them.
    document.setActiveSyntaxScheme({});
    if (!entry) return;
  } else {
    const char16_t *color = colorSchemeKeyName(theme, flags & activateDark);
    if (!document.setActiveColorScheme(color)) missing = color;
    // Plain entries still get the colour scheme chosen above, but an empty syntax scheme name.
    bool plain = entry->parserId == colorParserId || entry->parserId == textFileParserId ||
                 entry->key.equalsTextNoCase(u"light");
    // The scheme is set before missing is tested, so a missing colour scheme does not prevent the
    // syntax scheme from being activated. If both are missing, the box names the colour scheme.
    if (!document.setActiveSyntaxScheme(plain ? std::u16string_view() : entry->key.view()) && missing.empty())
      missing = entry->key.view();
  }
  if (!missing.empty()) showSchemeError(u"no scheme \"" + missing + u"\" is loaded");
  document.setWordSeparators(entry->delimiters.view());
}

const char16_t *colorSchemeKeyName(int32_t theme, uint32_t dark) {
  // Theme 7 or -1 therefore gives "light" or "dark". The bound 5 must match the number of pairs in
  // themeKeys.
  const ThemeKeys &keys = theme >= 0 && theme < 5 ? themeKeys[theme] : themeKeys[1];
  return (dark & 1) ? keys.dark : keys.light;
}

ParserSchemeTable::ParserSchemeTable(std::u16string_view dataFolder) : dataFolder_(dataFolder) {}

std::u16string ParserSchemeTable::defaultKeyPath() {
  std::u16string path = productRegistryKey;
  path += u"\\";
  path += fileTypesAndParsersKey;
  return path;
}

void ParserSchemeTable::fill(RegistryAccess &registry) {
  // The null argument keeps the default delimiters. Entries are appended without clearing the
  // table, so a second call would add them all again.
  for (const BuiltInEntry &e : builtInEntries)
    addEntry(e.description, e.key, e.parserId, e.extensions, e.schemeFile, nullptr, e.flags);
  // Must follow the loop, because overrides are read only for entries already in the table.
  readOverrides(registry, defaultKeyPath());
}

size_t ParserSchemeTable::addEntry(const char16_t *description, const char16_t *key, int32_t parserId,
                                   const char16_t *extensions, const char16_t *schemeFileName,
                                   const char16_t *delimiters, uint32_t extraFlags) {
  auto entry = std::make_unique<ParserSchemeEntry>();
  entry->description.setString(description);
  entry->key.setString(key);
  entry->parserId = parserId;
  entry->fileExtensions.setString(extensions);
  // The flags must be merged before the path is built below, since isColorScheme picks the folder.
  // A dark colour scheme adds 0x8 and 0x20 to 0x7FFF0003, giving 0x7FFF002B.
  entry->parserFlags |= extraFlags;
  if (delimiters) entry->delimiters.setString(delimiters);
  // Without a file name the path stays empty, which loadIntoDocument later reports as 1.
  if (schemeFileName && *schemeFileName) {
    entry->schemeFileName.setString(schemeFileName);
    entry->schemeFilePath.setString(dataFolder_.c_str());
    entry->schemeFilePath.appendText(entry->isColorScheme() ? u"/ParserSchemes/color/" : u"/ParserSchemes/syntax/");
    entry->schemeFilePath.appendText(schemeFileName);
  }
  // Each entry is a separate heap object, so pointers handed out by find stay valid when the
  // vector grows.
  entries_.push_back(std::move(entry));
  return entries_.size();
}

// Any mode other than 1 or 2 matches nothing and gives null.
const ParserSchemeEntry *ParserSchemeTable::find(int mode, int32_t parserId, const char16_t *key) const {
  for (const auto &entry : entries_) {
    if (mode == 2 && entry->parserId == parserId) return entry.get();
    if (mode == 1 && entry->key.equalsTextNoCase(key ? key : u"")) return entry.get();
  }
  return nullptr;
}

const char16_t *ParserSchemeTable::entryText(int kind, int32_t parserId, int64_t start) const {
  // A start at or past the end skips the loop and gives null. Entries whose text is null are
  // passed over, so for kind 1 the search runs on to the first entry with that parser id.
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < entries_.size(); ++i)
    if (const char16_t *text = entries_[i]->text(kind, parserId)) return text;
  return nullptr;
}

const char16_t *ParserSchemeTable::keyForDescription(const char16_t *description, int64_t start) const {
  // A null description matches at once, so the result is the key at start itself, or null when
  // start is past the end.
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < entries_.size(); ++i)
    if (!description || entries_[i]->description.equalsTextNoCase(description)) return entries_[i]->key.c_str();
  return nullptr;
}

int ParserSchemeTable::readOverrides(RegistryAccess &registry, std::u16string_view keyPath) {
  registry.closeKeys();
  registry.setRootKey(RegistryRoot::currentUser);
  bool all = true;
  for (const auto &entry : entries_) {
    // The path is built before the values are read, because reading the flags can change the
    // colour bit that selects the subkey prefix.
    std::u16string path = subkeyPath(keyPath, *entry, false);
    registry.openKey(path, true);
    bool ok = registry.keyExists(path);
    // The &= does not short-circuit, so the remaining values are still read after one fails; the
    // failure only shows in the result.
    ok &= registry.readUnsigned(valueParserFlags, entry->parserFlags, RegistryAccess::writeBack);
    ok &= registry.readInteger(valueFileType, entry->parserId, RegistryAccess::writeBack);
    ok &= registry.readString(valueDelimiters, entry->delimiters, RegistryAccess::writeBack);
    ok &= registry.readString(valueDescription, entry->description, RegistryAccess::writeBack);
    ok &= registry.readString(valueFileExtensions, entry->fileExtensions, RegistryAccess::writeBack);
    // The setting replaces the whole path that addEntry built, not just the file name, and unlike
    // the other values it is read without writeBack.
    ok &= registry.readString(valueSchemeFile, entry->schemeFilePath, 0);
    registry.closeKeys();
    all &= ok;
  }
  registry.closeKeys();
  // A result of -2 does not undo anything: values that were read successfully stay in the entries.
  return all ? 0 : -2;
}

int ParserSchemeTable::writeOverrides(RegistryAccess &registry, std::u16string_view keyPath) const {
  registry.closeKeys();
  registry.setRootKey(RegistryRoot::currentUser);
  bool all = true;
  for (const auto &entry : entries_) {
    std::u16string path = subkeyPath(keyPath, *entry, true);
    registry.openKey(path, true);
    bool ok = registry.keyExists(path);
    // The flags are stored as a signed number; the default 0x7FFF0003 has its top bit clear and so
    // stays positive.
    ok &= registry.writeInteger(valueParserFlags, static_cast<int32_t>(entry->parserFlags));
    ok &= registry.writeInteger(valueFileType, entry->parserId);
    ok &= registry.writeString(valueDelimiters, entry->delimiters.c_str());
    ok &= registry.writeString(valueDescription, entry->description.c_str());
    ok &= registry.writeString(valueFileExtensions, entry->fileExtensions.c_str());
    ok &= registry.writeString(valueSchemeFile, entry->schemeFilePath.c_str());
    registry.closeKeys();
    // One failing entry does not stop the loop; the entries after it are still written.
    all &= ok;
  }
  registry.closeKeys();
  return all ? 0 : -2;
}

int ParserSchemeTable::applyToDocument(SchemeDocument &document) const {
  for (const auto &entry : entries_) {
    int result = ParserSchemeEntry::loadIntoDocument(&document, entry.get());
    // Only negative results stop the loop, so an entry without a scheme file (1) is passed over.
    // After a stop, the schemes loaded so far stay in the document and the later entries are not
    // tried.
    if (result < 0) return result;
  }
  return 0;
}

} // namespace ui
