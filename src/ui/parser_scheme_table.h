#pragma once
// ParserSchemeTable: the file types that source views know, with the syntax scheme that colours each, its file
// extensions, scheme file and switches, and the colour schemes. The table is built in code (fill), adjusted from
// the per-type settings under "FileTypesAndParsers" below the product key, and loaded into the scheme collections
// of an edit document (base of the views' highlighting, ui/qt/syntax_highlighter.h).
//
// Settings: syntax entries are read and written under "V9_SYNTAX_" + key; colour entries are read from
// "V9_COLOR_" + key but written to "V24_COLOR_" + key, so colours written by writeOverrides are not read back.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/str_store.h"
#include "ui/scheme_files.h"

class RegistryAccess;

namespace ui {

// The key below the product key that holds one subkey per entry.
inline constexpr const char16_t *fileTypesAndParsersKey = u"FileTypesAndParsers";

struct ParserSchemeEntry {
  // Bits of parserFlags.
  enum : uint32_t {
    highlighting = 0x1,  // syntax highlighting is on
    liveSpelling = 0x4,  // spell checking as one types
    colorScheme = 0x8,   // the entry is a colour scheme
    noExtensionPick = 0x10, // not chosen by a document's file extension
    darkScheme = 0x20,   // a dark colour scheme
  };
  static constexpr uint32_t defaultFlags = 0x7FFF0003;
  // The default word separators.
  static constexpr const char16_t *defaultDelimiters = u"!{}+-*()=,:;><$[]^|'\"#";
  // Parser ids with a meaning of their own.
  static constexpr int32_t colorParserId = -1;
  static constexpr int32_t textFileParserId = 8;

  int32_t parserId = colorParserId;
  uint32_t parserFlags = defaultFlags;
  StrStore description;
  StrStore key;
  StrStore fileExtensions; // comma-separated, no dots
  StrStore schemeFilePath;
  StrStore schemeFileName;
  StrStore delimiters{defaultDelimiters};

  bool isColorScheme() const { return (parserFlags & colorScheme) != 0; }

  // Kind 3: "On" or "Off" by the highlighting bit; 2: the description; 1: the extensions when parserId is -1 or
  // the entry's own. Null otherwise.
  const char16_t *text(int kind, int32_t parserId) const;

  // Loads the entry's scheme file into the document's colour or syntax collection under the entry's key: -1 for a
  // null document, 1 without a scheme file, -2 when the collection refuses the item, 0 when loaded, -3 when the file
  // cannot be loaded (after showParserSchemeLoadError).
  static int loadIntoDocument(SchemeDocument *document, const ParserSchemeEntry *entry);

  // Activation flags.
  enum : uint32_t { activateDark = 0x1, activatePlain = 0x2 };
  // Sets the document's active colour scheme (of the theme, dark with activateDark), active syntax scheme (none for
  // a null entry, activatePlain, highlighting off, a colour entry, the text file entry or the key "light") and word
  // separators. A scheme name the document does not hold shows the scheme error box once per process.
  static void activateOnDocument(const ParserSchemeEntry *entry, SchemeDocument &document, uint32_t flags,
                                 int32_t theme);
};

// The load error box for an entry: kind 2 a colour scheme, 3 a syntax scheme; nothing for other kinds.
void showParserSchemeLoadError(const ParserSchemeEntry *entry, int kind);

// The colour scheme key of a theme number; bit 0 of dark picks the dark one.
const char16_t *colorSchemeKeyName(int32_t theme, uint32_t dark);

// The theme number used when the host sets none.
inline constexpr int32_t defaultColorTheme = 2;

class ParserSchemeTable {
public:
  // dataFolder: the folder whose "ParserSchemes" folder holds the scheme files (the program's folder of default
  // files).
  explicit ParserSchemeTable(std::u16string_view dataFolder);

  // The built-in entries, then readOverrides under the product key.
  void fill(RegistryAccess &registry);
  // Adds an entry with the defaults and these texts (null delimiters: the default ones); returns the new count.
  size_t addEntry(const char16_t *description, const char16_t *key, int32_t parserId, const char16_t *extensions,
                  const char16_t *schemeFileName, const char16_t *delimiters, uint32_t extraFlags);

  // Mode 2: the first entry of parserId; mode 1: the first whose key equals key ignoring case (null: empty).
  const ParserSchemeEntry *find(int mode, int32_t parserId, const char16_t *key) const;
  // ParserSchemeEntry::text of the first entry at or after start (negative: 0) that answers; null when none.
  const char16_t *entryText(int kind, int32_t parserId, int64_t start) const;
  // The key of the first entry at or after start whose description equals description ignoring case (null: the
  // first entry's key); null when none.
  const char16_t *keyForDescription(const char16_t *description, int64_t start) const;

  // -1 never here (the table exists); 0 when every subkey opened and every value was handled, else -2. keyPath is
  // the path from the current user's root of the key that holds the subkeys.
  int readOverrides(RegistryAccess &registry, std::u16string_view keyPath);
  int writeOverrides(RegistryAccess &registry, std::u16string_view keyPath) const;
  // The default key path: the product key, then fileTypesAndParsersKey.
  static std::u16string defaultKeyPath();

  // loadIntoDocument for every entry in order, stopping at the first negative result, which it returns (else 0).
  int applyToDocument(SchemeDocument &document) const;

  size_t size() const { return entries_.size(); }
  ParserSchemeEntry &at(size_t i) { return *entries_[i]; }
  const ParserSchemeEntry &at(size_t i) const { return *entries_[i]; }

private:
  std::u16string dataFolder_;
  std::vector<std::unique_ptr<ParserSchemeEntry>> entries_;
};

} // namespace ui
