// Export of the configuration's programs to an XML file and their import back.
//
// The file: root "qnbprograms" with xml:space="preserve", one "program" element per program, its type in the "type"
// attribute ("TAGNAME", "TAGATT", "TAGNAMECLOSE" with "name", "id" and "category"; "STARTVALIDATION",
// "ENDVALIDATION", "FUNCTIONS", "LINKCHECK" alone) and the program text as its content, one line of the text per
// line of the file. The end tag follows the text directly, so the text reads back as it was written (its line breaks
// as CR LF).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/registry_access.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "base/task_dialog.h"
#include "engine/config/cfg_store.h"
#include "engine/config/config_ids.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/fs.h"
#include "platform/fs_files.h"

namespace {

constexpr const char16_t *kExportValueName = u"ConfigProgramExportFileNameV260";
constexpr const char16_t *kSpecifyCaption = u"Brindle: Specify Filename";
constexpr const char16_t *kRootName = u"qnbprograms";
constexpr const char16_t *kProgramName = u"program";

// One kind of entry program in the file.
struct EntryProgramKind {
  const char16_t *type;
  int table;
  int string;
  int enabledInt;
};
// In the order of the file.
constexpr EntryProgramKind kEntryPrograms[] = {
    {u"TAGNAME", CfgStore::tableTags, kTagStartProgram, kStartEnabled},
    {u"TAGATT", CfgStore::tableAttributes, kAttributeProgram, kStartEnabled},
    {u"TAGNAMECLOSE", CfgStore::tableTags, kTagEndProgram, kEndEnabled},
};

// The event programs in the file and the named strings they are kept in.
struct EventProgramKind {
  const char16_t *type;
  int namedString;
};
constexpr EventProgramKind kEventPrograms[] = {
    {u"STARTVALIDATION", 3},
    {u"ENDVALIDATION", 2},
    {u"FUNCTIONS", 5},
    {u"LINKCHECK", 6},
};

// The file name offered when none was remembered: the programexport.xml of the user's home folder.
std::u16string defaultExportFileName() { return folders::home() + u"/programexport.xml"; }

// Adds a "program" element of the type to root, with the text as its content (nothing for an empty text).
KZNodeClass *addProgramElement(KZNodeClass &root, const char16_t *type, const StrStore &text) {
  KZNodeClass *element = root.getOrAddChildElement(kProgramName, 0);
  element->addAttributeString(u"type", type);
  // The end tag stays on the text's last line: nothing is written between the text and the end tag.
  element->flags |= KZNodeClass::inlineNode;
  if (!text.isEmpty()) element->getOrAddChildElement(nullptr, 0)->setTextLines(text);
  return element;
}

// Asks for the file name with the prompt texts; true after OK, with the entered name remembered.
bool askForFileName(const void *owner, const char16_t *content, const char16_t *mainInstruction) {
  StrStore &remembered = loadProgramExportFileName();
  TaskDialogParams params;
  params.inputType = 0; // one line
  params.inputText = std::make_unique<StrStore>(remembered);
  const int32_t answer =
      KZTaskDialogMBW(owner, content, kSpecifyCaption,
                      dialog::MB_SETFOREGROUND | dialog::MB_ICONQUESTION | dialog::MB_OKCANCEL, mainInstruction,
                      &params);
  if (answer != dialog::IDOK) return false;
  if (params.inputText) remembered = *params.inputText;
  return true;
}

// The entry id an element names: its "id" attribute as a decimal number; -1 when the attribute is missing, empty,
// negative or not a number, so that such an element never reaches an entry (an empty id must not read as entry 0).
int64_t entryIdOf(const KZNodeClass &element) {
  const StrStore *value = element.getAttributeStrStore(u"id", -1);
  if (!value || value->isEmpty()) return -1;
  int64_t id = 0;
  for (char16_t c : value->view()) {
    if (c < u'0' || c > u'9') return -1;
    id = id * 10 + (c - u'0');
    if (id > INT32_MAX) return -1;
  }
  return id;
}

// Whether the text is empty once every CR LF pair is removed.
bool isOnlyLineBreaks(const StrStore &text) {
  StrStore rest(text);
  rest.replace(u"\r\n", u"");
  return rest.isEmpty();
}

// The name of a category, empty when no category has the id.
StrStore categoryName(const CfgStore &store, int32_t id) {
  if (id < 0 || id >= store.idMaps[CfgStore::tableCategories].count) return StrStore();
  const StrStoreSmall &name = store.name(CfgStore::tableCategories, CfgStore::byId, id);
  return StrStore(std::u16string(name.view()));
}

void setError(ErrorInfo *holder, int32_t code, const StrStore &text) {
  if (holder) holder->setError(code, text);
}

} // namespace

StrStore readProgramExportFileName() {
  StrStore fileName;
  fileName.setString(defaultExportFileName().c_str());
  RegistryAccess access;
  access.reopen(false);
  std::u16string key(u"\\");
  key.append(productRegistryKey).append(u"\\Zazuveriv DLL\\General");
  access.openKey(key, true);
  access.readString(kExportValueName, fileName, RegistryAccess::writeBack);
  access.closeKeys();
  return fileName;
}

StrStore &loadProgramExportFileName() {
  static StrStore fileName;
  static std::once_flag filled;
  std::call_once(filled, [] { fileName = readProgramExportFileName(); });
  return fileName;
}

// --- export ---------------------------------------------------------------------------------------------------------

void CfgStore::exportPrograms(const void *owner) {
  if (!askForFileName(owner, u"Please enter the filename to save the HTML configuration export to.\n",
                      u"Save export to what filename?"))
    return;
  const StrStore &fileName = loadProgramExportFileName();

  KZNodeClass root;
  root.setElementName(StrStore(kRootName));
  root.addAttributeString(u"xml:space", u"preserve");
  for (const EntryProgramKind &kind : kEntryPrograms) {
    for (int64_t position = 0; position < count(kind.table); ++position) {
      TagStore *entry = entryAt(kind.table, position);
      if (!entry || entry->getInt(kind.enabledInt) != 1) continue;
      KZNodeClass *element = addProgramElement(root, kind.type, entry->strings[kind.string]);
      element->addAttributeStrStore(u"name", StrStore(entry->name.c_str()));
      element->addAttributeInt(u"id", entry->id);
      element->addAttributeStrStore(u"category", categoryName(*this, entry->category));
    }
  }
  for (const EventProgramKind &kind : kEventPrograms) addProgramElement(root, kind.type, namedStrings[kind.namedString]);

  // The file is put in place whole: a write that fails leaves an existing file as it was.
  FileStore out;
  root.writeToFileStore(out, 0, xmlWriteUtf8Declaration);
  std::string bytes;
  const bool written =
      out.writeToBytes(bytes, 65001, 0, nullptr, 0) == 0 && fs::replaceFileContents(fileName.view(), bytes);
  if (written) {
    StrStore instruction(u"Successfully exported to \"");
    instruction.appendStore(fileName);
    instruction.append(u"\".");
    KZTaskDialogMBW(owner, nullptr, u"Brindle: Success", dialog::MB_SETFOREGROUND | dialog::MB_ICONINFORMATION,
                    instruction.c_str(), nullptr);
  } else {
    StrStore content;
    if (out.errors && out.errors->text) {
      content = *out.errors->text;
    } else {
      content.setString(u"can't write \"");
      content.appendStore(fileName).appendChar(u'"');
    }
    KZTaskDialogMBW(owner, content.c_str(), u"Brindle: Error", dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR,
                    u"Error exporting to file.", nullptr);
  }
}

// --- import ---------------------------------------------------------------------------------------------------------

int CfgStore::importPrograms(ErrorInfo *errorHolder, uint32_t flags) {
  if (errorHolder) errorHolder->clear();
  const StrStore &fileName = loadProgramExportFileName();
  if (!((flags & 1) && fs::exists(fileName.view())) &&
      !askForFileName(nullptr, u"Please enter the filename to load the HTML configuration export from.\n",
                      u"Load import from what file?"))
    return 1;

  FileStore file;
  if (file.loadFile(fileName.c_str(), "rb", nullptr, FileStore::loadDeclaredCharset | FileStore::loadDefaultUtf8) <
      0) {
    StrStore text(u"can't load \"");
    text.appendStore(fileName);
    text.appendChar(u'"');
    setError(errorHolder, config_ids::exportCannotLoad, text);
    return -3;
  }

  KZNodeClass tree;
  const int32_t read = tree.loadNodeTree(file, xmlReadStart | xmlReadAsChildren);
  if (read < 0 || read == xmlReadEndTagAhead || (tree.errors() && tree.errors()->hasError())) {
    // The reader gathers the errors of the nodes it could not read on the node it reads into.
    if (errorHolder) {
      if (tree.errors() && tree.errors()->hasError()) *errorHolder = *tree.errors();
      else errorHolder->setError(ErrorInfo::textOnly, u"the file is not well-formed XML");
    }
    return -1;
  }

  const KZNodeClass *programs = tree.findChildElement(kRootName, true);
  if (!programs) {
    setError(errorHolder, config_ids::exportNoRootElement, StrStore(u"can't find \"qnbprograms\" tag"));
    return -2;
  }

  for (uint64_t i = 0; i < programs->childCount(); ++i) {
    const KZNodeClass *element = programs->childAt(i);
    if (!element || element->childCount() == 0) continue;
    const StrStore *type = element->getAttributeStrStore(u"type", -1);
    StrStore text;
    if (const KZNodeClass *first = element->childAt(0)) first->getPlainText(text);

    bool handled = false;
    for (const EntryProgramKind &kind : kEntryPrograms) {
      if (!type || !type->equalsTextNoCase(kind.type)) continue;
      handled = true;
      const int64_t id = entryIdOf(*element);
      // Skipped, like an unknown type (the elements after it are still imported): no id, or one beyond the table's
      // ids (which names no entry).
      if (id < 0 || id >= idMaps[kind.table].count) break;
      // A text of nothing but line breaks empties the program and switches it off.
      const bool empty = isOnlyLineBreaks(text);
      setTagStringStore(kind.table, byId, id, kind.string, empty ? u"" : text.c_str());
      if (empty) setItemInt(kind.table, byId, id, kind.enabledInt, 0);
      break;
    }
    if (handled) continue;
    for (const EventProgramKind &kind : kEventPrograms) {
      if (!type || !type->equalsTextNoCase(kind.type)) continue;
      setNamedStringStore(kind.namedString, text);
      break;
    }
  }
  return 0;
}
