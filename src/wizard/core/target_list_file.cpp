#include "wizard/core/target_list_file.h"

#include "base/encoding_detect.h"
#include "base/error_info.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/task_dialog.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/option_numbers.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/wizard_ids.h"

#include <optional>

namespace {

constexpr const char16_t *listRoot = u"qnbbatchwizardtargetlist";
constexpr const char16_t *listVersion = u"8";
constexpr std::u16string_view oldHeader = u"<BRD_WIZARDTARGETLIST>";
constexpr std::u16string_view oldEnd = u"</BRD_WIZARDTARGETLIST>";
constexpr std::u16string_view defaultText = u"(default)";

// The ways a target list attribute (or old-format line) is read.
enum class Field { errors, warnings, flags, target, dayslimit, limitTo, extensions, noFollow, mediaTypes, depth };
struct TargetField {
  const char16_t *attribute;
  const char16_t *lineKey;
  Field field;
};
const TargetField targetFields[] = {
    {u"errors", u"ERRORS=", Field::errors},           {u"warnings", u"WARNINGS=", Field::warnings},
    {u"flags", u"FLAGS=", Field::flags},              {u"target", u"TARGET=", Field::target},
    {u"dayslimit", u"DAYSLIMIT=", Field::dayslimit},   {u"fllimitto", u"FLLIMITTO=", Field::limitTo},
    {u"flextensions", u"FLEXTENSIONS=", Field::extensions}, {u"flextnofollow", u"FLEXTNOFOLLOW=", Field::noFollow},
    {u"flmimetypes", u"FLMIMETYPES=", Field::mediaTypes}, {u"fldepthlimit", u"FLDEPTHLIMIT=", Field::depth},
};

// Old-format option lines and the list strings they fill.
struct OldOption {
  std::u16string_view key;
  StrStore batchwizclass2::*member;
};
const OldOption oldOptions[] = {
    {u"HTMLREPORTFILENAME=", &batchwizclass2::htmlreportfilename},
    {u"HTMLREPORTCSSFILENAME=", &batchwizclass2::htmlreportcssfilename},
    {u"HTMLREPORTFOOTERFILENAME=", &batchwizclass2::htmlreportfooterfilename},
    {u"EXCLUDEBEGINSTRINGS=", &batchwizclass2::excludestrings},
    {u"CIBEGINSTRINGS=", &batchwizclass2::cistrings},
};

StrStore textOf(std::u16string_view view) {
  StrStore text;
  text.appendUnicodeString(view);
  return text;
}

void readField(BatchWizTargetClass &target, Field field, std::u16string_view value) {
  switch (field) {
  case Field::errors:
    if (auto n = optionnumber::signedDecimal(value, INT64_MIN, INT64_MAX)) target.errors = *n;
    break;
  case Field::warnings:
    if (auto n = optionnumber::signedDecimal(value, INT64_MIN, INT64_MAX)) target.warnings = *n;
    break;
  case Field::flags:
    if (auto bits = optionnumber::bitWord(value)) target.targetflags = *bits;
    break;
  case Field::target:
    target.target = textOf(value);
    if (target.request) target.request->setUrl(target.target);
    break;
  case Field::dayslimit:
    if (auto days = optionnumber::floating(value)) target.dayslimit = *days;
    break;
  case Field::limitTo:
    target.limitTo = poolTargetString(TargetPool::limitTo, value);
    break;
  case Field::extensions:
    target.followExtensions = poolTargetString(TargetPool::followExtensions, value);
    break;
  case Field::noFollow:
    target.noFollowExtensions = poolTargetString(TargetPool::noFollowExtensions, value);
    break;
  case Field::mediaTypes:
    target.followMediaTypes = poolTargetString(TargetPool::followMediaTypes, value);
    break;
  case Field::depth:
    if (auto n = optionnumber::signedDecimal(value, INT64_MIN, INT64_MAX)) target.setDepthLimit(*n);
    break;
  }
}

// A URL target always has request settings.
void ensureRequest(BatchWizTargetClass &target) {
  if (target.isUrl() && !target.request) target.request = std::make_unique<WebRequestSettings>(target.target);
}

std::unique_ptr<BatchWizTargetClass> newListTarget() {
  auto target = std::make_unique<BatchWizTargetClass>(nullptr);
  target->listItem = std::make_unique<TargetListItem>();
  return target;
}

void informationBox(const char16_t *title, const char16_t *instruction, const char16_t *text,
                    const char16_t *footer = nullptr) {
  TaskDialogParams params;
  if (footer) params.setFooter(footer, 1 | 4);
  KZTaskDialogMBW(nullptr, text, title, dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND, instruction,
                  footer ? &params : nullptr);
}

void errorBox(const char16_t *title, const char16_t *instruction, const StrStore &text) {
  KZTaskDialogMBW(nullptr, text.c_str(), title, dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, instruction,
                  nullptr);
}

// --- the XML format ----------------------------------------------------------------------------------------------

int32_t readXmlList(FileStore &store, BatchWizTargetList &list, batchwizclass2 &options, StrStore &errors,
                    int64_t &version) {
  KZNodeClass tree;
  const int32_t result = tree.loadNodeTree(store, xmlReadStart | xmlReadAsChildren | xmlReadSkipText);
  if (result < 0) {
    if (tree.errors()) tree.errors()->appendText(errors);
    return listload::xmlFailed;
  }
  const KZNodeClass *root = tree.findChildElement(listRoot, true);
  if (!root) {
    errors.appendText(u"can't find \"qnbbatchwizardtargetlist\" tag (").appendInt(wizardid::listRootMissing).appendChar(u')');
    return listload::xmlFailed;
  }
  version = -1;
  if (const char16_t *text = root->getAttributeValue(u"version", 1))
    if (auto n = optionnumber::signedDecimal(text, INT32_MIN, INT32_MAX)) version = *n;
  if (const KZNodeClass *element = root->findChildElement(u"options", true)) options.readFromNode(*element);
  for (uint64_t i = 0; i < root->childCount(); ++i) {
    const KZNodeClass *child = root->childAt(i);
    if (!child || !child->isElement || child->elementNameView() != u"target") continue;
    std::unique_ptr<BatchWizTargetClass> target = newListTarget();
    readTargetFromNode(*target, *child);
    list.insertSorted(std::move(target));
  }
  return listload::ok;
}

// --- the old text formats ----------------------------------------------------------------------------------------

bool beginsWith(std::u16string_view line, std::u16string_view key) { return line.substr(0, key.size()) == key; }

int32_t readOldList(FileStore &store, uint64_t first, BatchWizTargetList &list, batchwizclass2 &options,
                    int64_t &version) {
  const uint64_t count = store.getLineCount();
  uint64_t index = first + 1;
  while (index < count) {
    const std::u16string_view line(store.getLineText(index));
    if (line == oldEnd) return listload::ok;
    if (beginsWith(line, u"VERSION=") && version == -1) {
      if (auto n = optionnumber::signedDecimal(line.substr(8), INT32_MIN, INT32_MAX)) version = *n;
    } else if (line == u"<OPTIONS>") {
      for (++index;; ++index) {
        if (index >= count) return listload::blockNotClosed;
        const std::u16string_view option(store.getLineText(index));
        if (option == u"</OPTIONS>") break;
        for (const OldOption &known : oldOptions)
          if (beginsWith(option, known.key)) options.*known.member = textOf(option.substr(known.key.size()));
      }
    } else if (line == u"<TARGET>") {
      std::unique_ptr<BatchWizTargetClass> target = newListTarget();
      for (++index;;) {
        if (index >= count) return listload::blockNotClosed; // the half-read target goes with its holder
        const std::u16string_view entry(store.getLineText(index));
        if (entry == u"</TARGET>") break;
        if (entry == u"<FIEC>") {
          auto request = std::make_unique<WebRequestSettings>(target->target);
          if (!request->readTextBlock(store, index)) return listload::badRequestSettings;
          target->request = std::move(request);
          continue;
        }
        for (const TargetField &field : targetFields) {
          const std::u16string_view key(field.lineKey);
          if (beginsWith(entry, key)) readField(*target, field.field, entry.substr(key.size()));
        }
        ++index;
      }
      ensureRequest(*target);
      list.insertSorted(std::move(target));
    }
    ++index;
  }
  return listload::noEndLine;
}

int32_t readOldestList(FileStore &store, uint64_t first, BatchWizTargetList &list) {
  informationBox(u"Brindle: Old Format", u"Old file format detected.",
                 u"This target list appears to be in an old Batch Wizard target list format. Brindle will attempt to "
                 u"load the target list using the old format.",
                 u"If the target list is saved, then it will automatically be saved in the current format and may "
                 u"not be readable by older versions of the Batch Wizard.");
  struct Kind {
    const char16_t *prefix;
    uint16_t how;
  };
  static const Kind kinds[] = {
      {u"File: ", inserthow::file}, {u"Dir : ", inserthow::folder}, {u"URL : ", inserthow::url}};
  const uint64_t count = store.getLineCount();
  for (uint64_t index = first; index < count; ++index) {
    const StrStore line(store.getLineText(index));
    if (line.isEmpty()) continue;
    if (line.find(u": ", 0) < 0) return listload::oldLineWithoutSeparator;
    for (const Kind &kind : kinds)
      if (line.beginsWithNoCase(kind.prefix)) {
        const StrStore text = textOf(line.view().substr(6));
        insertTarget(nullptr, &list, &text, nullptr, static_cast<uint16_t>(kind.how | inserthow::unsortedView));
        break;
      }
  }
  return listload::ok;
}

void showVersionBoxes(int64_t version, const batchwizclass2 &options) {
  if (version >= 1 && version <= 7)
    informationBox(
        u"Brindle: Old Format Target List", u"Read this before you save this target list!",
        u"An old format Batch Wizard target list was loaded.\n\nIf you save the target list, then the old format will "
        u"be automatically updated to a new format. If this is done, then you may have problems loading the target "
        u"list into an older version of the Batch Wizard, so you may want to make a backup of the target list in the "
        u"old format before saving it.");
  if (version >= 1 && version <= 6) {
    if (!options.excludestrings.isEmpty())
      informationBox(
          u"Brindle: Important Option Change", u"An important change has been made.",
          u"This Batch Wizard target list uses the option to exclude certain targets based on starting strings. The "
          u"way this option works has changed. It now supports wildcards. Please see the \"do not process targets "
          u"matching these strings\" option in the Target List Options tab and change the strings accordingly "
          u"(usually by adding an asterisk to the end of each string).\n\nSee the documentation for the Target List "
          u"Options tab for more information about how this option works.");
    if (!options.cistrings.isEmpty())
      informationBox(
          u"Brindle: Important Option Change", u"An important change has been made.",
          u"This Batch Wizard target list uses the option to use case insensitive compares on certain targets based "
          u"on starting strings. The way this option works has changed. It now supports wildcards. Please visit the "
          u"\"targets matching these strings are case insensitive\" option in the Target List Options tab and change "
          u"the strings accordingly (usually by adding an asterisk to the end of each string).\n\nSee the "
          u"documentation for the Target List Options tab for more information about how this option works.");
  }
  if (version > 8)
    informationBox(
        u"Brindle: New Format Target List", u"Read this before you save this target list!",
        u"A newer format Batch Wizard target list was loaded.\n\nIf you save the target list, then the format will be "
        u"automatically downgraded to an old format. If this is done, then you may have problems loading the target "
        u"list into a newer version of the Batch Wizard and/or you may lose options and settings. You may also have "
        u"problems using this target list in this older version. Therefore you may want to make a backup of the "
        u"target list in the newer format before saving it.");
}

// Whether the first line that is not blank opens an XML document.
bool looksLikeXml(FileStore &store) {
  const uint64_t count = store.getLineCount();
  for (uint64_t index = 0; index < count; ++index) {
    StrStore line(store.getLineText(index));
    line.trim();
    if (line.isEmpty()) continue;
    return line.c_str()[0] == u'<' && line.view() != oldHeader;
  }
  return false;
}

// A name without extension gets ".lst" (a trailing "." is replaced).
StrStore withListExtension(const StrStore &name) {
  StrStore out;
  out.initWithDefaultExtension(name.c_str(), u"lst", 0);
  return out;
}

StrStore folderOf(const StrStore &path) {
  const std::u16string_view text = path.view();
  const size_t cut = text.rfind(u'/');
  return textOf(cut == std::u16string_view::npos ? std::u16string_view() : text.substr(0, cut));
}

} // namespace

int32_t readTargetFromNode(BatchWizTargetClass &target, const KZNodeClass &element) {
  if (!target.listItem) target.listItem = std::make_unique<TargetListItem>();
  target.listItem->element = std::make_unique<KZNodeClass>();
  target.listItem->element->copyFrom(element);
  for (const TargetField &field : targetFields)
    if (const char16_t *value = element.getAttributeValue(field.attribute, 1))
      readField(target, field.field, value);
  if (const KZNodeClass *fiec = element.findChildElement(u"fiec", true)) {
    auto request = std::make_unique<WebRequestSettings>();
    if (!request->readFromNode(*fiec)) return listload::badRequestSettings;
    if (!target.target.isEmpty()) request->setUrl(target.target);
    target.request = std::move(request);
  }
  ensureRequest(target);
  return 0;
}

void saveToNode(const BatchWizTargetClass &target, KZNodeClass &listElement) {
  auto element = std::make_unique<KZNodeClass>();
  if (target.listItem && target.listItem->element)
    element->copyFrom(*target.listItem->element);
  else
    element->setElementName(StrStore(u"target"));
  KZNodeClass *node = element.get();
  listElement.appendChild(element.release());
  if (target.request)
    target.request->writeToNode(*node->getOrAddChildElement(u"fiec", 1));
  else
    node->removeChildElements(u"fiec");
  StrStore number;
  number.appendUnsigned(target.targetflags);
  node->setAttribute(u"flags", number.c_str(), 1);
  node->setAttribute(u"target", target.target.c_str(), 1);
  auto write = [node](const char16_t *name, bool present, const StrStore &value) {
    if (present)
      node->setAttribute(name, value.c_str(), 1);
    else
      node->removeAttribute(name);
  };
  write(u"dayslimit", target.dayslimit != 0, optionnumber::formatDouble(target.dayslimit));
  auto pooled = [&](const char16_t *name, const std::u16string *text) {
    const bool present = text && !text->empty() && (name == std::u16string_view(u"fllimitto") || *text != defaultText);
    write(name, present, present ? textOf(*text) : StrStore());
  };
  pooled(u"fllimitto", target.limitTo);
  pooled(u"flextensions", target.followExtensions);
  pooled(u"flextnofollow", target.noFollowExtensions);
  pooled(u"flmimetypes", target.followMediaTypes);
  number.clear();
  number.appendInt64(target.fldepthlimit);
  write(u"fldepthlimit", target.fldepthlimit != -1, number);
}

int32_t loadTargetListFile(BatchWizardState &state, BatchWizTargetList &list, const StrStore &fileName,
                           StrStore &errors) {
  errors.clear();
  FileStore store;
  CodePageRequest request;
  if (store.loadFile(fileName.c_str(), "rb", &request, FileStore::loadDeclaredCharset | FileStore::loadDefaultUtf8) !=
      1)
    return listload::unreadable;

  // Read into a list and options of their own: a failed load leaves the current ones as they are.
  BatchWizTargetList loaded;
  auto options = std::make_unique<batchwizclass2>();
  int64_t version = -1;
  int32_t result = listload::noFormat;
  if (looksLikeXml(store)) {
    result = readXmlList(store, loaded, *options, errors, version);
  } else {
    const uint64_t count = store.getLineCount();
    for (uint64_t index = 0; index < count; ++index) {
      const StrStore line(store.getLineText(index));
      if (line.view() == oldHeader) {
        result = readOldList(store, index, loaded, *options, version);
        break;
      }
      if (line.beginsWithNoCase(u"File: ") || line.beginsWithNoCase(u"URL : ") || line.beginsWithNoCase(u"Dir : ")) {
        result = readOldestList(store, index, loaded);
        break;
      }
    }
  }
  if (result != listload::ok) return result;

  showVersionBoxes(version, *options);
  list.clear();
  list.takeAll(loaded);
  if (list.view)
    for (size_t i = 0; i < list.size(); ++i) {
      BatchWizTargetClass &shown = *list.at(i);
      list.view->createRow(shown, false);
      if (shown.listItem) shown.listItem->view = list.view;
    }
  list.saved = true;
  options->modified = false;
  state.currentList = std::move(options);
  state.options.listOptions = state.currentList.get();
  return listload::ok;
}

int32_t openTargetListFile(BatchWizardState &state, BatchWizTargetList &list, StrStore &fileName, uint32_t how,
                           const ListFileChooser &choose) {
  StrStore name = fileName;
  if ((how & listfilehow::alwaysAsk) || ((how & listfilehow::askWhenUnnamed) && fileName.isEmpty())) {
    if (!choose || !choose(false, name) || name.isEmpty()) return 1;
    name = withListExtension(name);
    if (!fs::exists(name.view())) {
      StrStore text(u"Cannot open the file \"");
      text.appendStore(name).appendText(u"\".\n\nThe file may not exist.");
      errorBox(u"Brindle: Cannot Open Target List", u"Can't open file.", text);
      return 1;
    }
  }
  StrStore errors;
  const int32_t result = loadTargetListFile(state, list, name, errors);
  if (result != listload::ok) {
    StrStore text(u"An error occurred trying to open the target list \"");
    text.appendStore(name).appendText(
        u"\".\n\nThe file may no longer exist, may not be a target list, or may be in a format for a newer version.");
    if (!errors.isEmpty()) text.appendText(u" Error(s): ").appendStore(errors);
    errorBox(u"Brindle: Cannot Open Target List", u"Can't open the target list.", text);
    return result;
  }
  fileName = name;
  state.options.lastOpenDirectory = folderOf(name);
  list.saved = true;
  return 0;
}

int32_t saveTargetListFile(BatchWizardState &state, BatchWizTargetList &list, StrStore &fileName, uint32_t how,
                           const ListFileChooser &choose) {
  StrStore name = fileName;
  if ((how & listfilehow::alwaysAsk) || ((how & listfilehow::askWhenUnnamed) && fileName.isEmpty())) {
    if (!choose || !choose(true, name) || name.isEmpty()) return 1;
    name = withListExtension(name);
    if (fs::exists(name.view()) && name.view() != fileName.view()) {
      StrStore text(u"File \"");
      text.appendStore(name).appendText(u"\" already exists. Overwrite?");
      const int32_t answer =
          KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: File Already Exists",
                          dialog::MB_ICONQUESTION | dialog::MB_YESNO | dialog::MB_SETFOREGROUND,
                          u"File already exists.", nullptr);
      if (answer != dialog::IDYES) return 1;
    }
  } else if (!name.isEmpty()) {
    name = withListExtension(name);
  }
  fileName = name;
  if (name.isEmpty()) return -1;
  return writeTargetListFile(state, list, name);
}

int32_t writeTargetListFile(BatchWizardState &state, BatchWizTargetList &list, const StrStore &fileName) {
  KZNodeClass document;
  KZNodeClass *root = document.getOrAddChildElement(listRoot, 0);
  root->setAttribute(u"version", listVersion, 1);
  if (state.currentList) {
    state.currentList->writeToNode(*root);
  } else {
    batchwizclass2 defaults;
    defaults.writeToNode(*root);
  }
  for (size_t i = 0; i < list.size(); ++i) saveToNode(*list.at(i), *root);
  if (document.saveToFile(fileName.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration) != 0) return -2;
  list.saved = true;
  return 0;
}
