#include "wizard/core/batch_options.h"

#include "base/error_info.h"
#include "base/exception.h"
#include "base/kz_node.h"
#include "base/task_dialog.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "host/engine_api.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/option_numbers.h"
#include "wizard/core/wizard_ids.h"

#include <algorithm>

namespace {

constexpr const char16_t *bwoRootElement = u"Brindle";
constexpr const char16_t *bwoRootVersion = u"26.0200";
constexpr const char16_t *bwoElement = u"BatchWizardOptions";
constexpr const char16_t *defaultText = u"(default)";

// The attributes of a BatchWizardOptions element in the order they are written.
enum class BwoKind { text, unsigned64, signed32, bitWord };
struct BwoField {
  const char16_t *name;
  BwoKind kind;
  StrStore BatchWizClass::*text = nullptr;
  int32_t BatchWizClass::*number = nullptr;
  uint32_t BatchWizClass::*bits = nullptr;
  int64_t BatchWizClass::*wide = nullptr;
};
const BwoField bwoFields[] = {
    {u"defaulttargetext", BwoKind::text, &BatchWizClass::defaulttargetext},
    {u"maxtargets", BwoKind::unsigned64, nullptr, nullptr, nullptr, &BatchWizClass::maxtargets},
    {u"maxconcurrentrequests", BwoKind::signed32, nullptr, &BatchWizClass::maxconcurrentrequests},
    {u"urltimeout", BwoKind::signed32, nullptr, &BatchWizClass::urltimeout},
    {u"urlwaittimems", BwoKind::signed32, nullptr, &BatchWizClass::urlwaittimems},
    {u"flags", BwoKind::bitWord, nullptr, nullptr, &BatchWizClass::flags},
    {u"flags2", BwoKind::bitWord, nullptr, nullptr, &BatchWizClass::flags2},
    {u"htmlreportfilename", BwoKind::text, &BatchWizClass::htmlreportfilename},
    {u"externalcssfilename", BwoKind::text, &BatchWizClass::externalcssfilename},
    {u"externalhtmlfooterfilename", BwoKind::text, &BatchWizClass::externalhtmlfooterfilename},
    {u"sourcespread", BwoKind::signed32, nullptr, &BatchWizClass::sourcespread},
    {u"reportnavspread", BwoKind::signed32, nullptr, &BatchWizClass::reportnavspread},
    {u"reportsperpage", BwoKind::signed32, nullptr, &BatchWizClass::reportsperpage},
    {u"tool", BwoKind::signed32, nullptr, &BatchWizClass::tool},
    {u"jobsubtype", BwoKind::text, &BatchWizClass::jobsubtype},
    {u"entxslstylesheet", BwoKind::text, &BatchWizClass::entxslstylesheet},
};

const char16_t *const toolNames[] = {u"Validate",   u"Uppercase", u"Lowercase",   u"Remove tags",
                                     u"Convert file", u"Template", u"Link check", u"Spell check",
                                     u"Quote",       u"HTML Tidy", u"HTML Tidy"};

// The string attributes of a list's options element: selector or member, in the order written.
struct ListField {
  const char16_t *name;
  StrStore batchwizclass2::*member;
};
const ListField listWriteOrder[] = {
    {u"htmlreportfilename", &batchwizclass2::htmlreportfilename},
    {u"htmlreportcssfilename", &batchwizclass2::htmlreportcssfilename},
    {u"htmlreportscripts", &batchwizclass2::htmlreportscripts},
    {u"functionsfilename", &batchwizclass2::functionsfilename},
    {u"bwofilename", &batchwizclass2::bwofilename},
    {u"veofilename", &batchwizclass2::veofilename},
    {u"htmlreportfooterfilename", &batchwizclass2::htmlreportfooterfilename},
    {u"excludestrings", &batchwizclass2::excludestrings},
    {u"excludelinkstrings", &batchwizclass2::excludelinkstrings},
    {u"checkonlylinkstrings", &batchwizclass2::checkonlylinkstrings},
    {u"cistrings", &batchwizclass2::cistrings},
    {u"processonlystrings", &batchwizclass2::processonlystrings},
};
const ListField listReadOrder[] = {
    {u"htmlreportfilename", &batchwizclass2::htmlreportfilename},
    {u"htmlreportcssfilename", &batchwizclass2::htmlreportcssfilename},
    {u"htmlreportscripts", &batchwizclass2::htmlreportscripts},
    {u"functionsfilename", &batchwizclass2::functionsfilename},
    {u"bwofilename", &batchwizclass2::bwofilename},
    {u"veofilename", &batchwizclass2::veofilename},
    {u"excludestrings", &batchwizclass2::excludestrings},
    {u"htmlreportfooterfilename", &batchwizclass2::htmlreportfooterfilename},
    {u"cistrings", &batchwizclass2::cistrings},
    {u"excludelinkstrings", &batchwizclass2::excludelinkstrings},
    {u"checkonlylinkstrings", &batchwizclass2::checkonlylinkstrings},
    {u"processonlystrings", &batchwizclass2::processonlystrings},
};

void showImportError(const void *owner, const StrStore &mainInstruction, const StrStore &text) {
  KZTaskDialogMBW(owner, text.c_str(), u"Brindle: Import Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  mainInstruction.c_str(), nullptr);
}

// The first element named name in the tree below node (node itself included), searched without recursion.
const KZNodeClass *firstElementNamed(const KZNodeClass &node, std::u16string_view name) {
  std::vector<const KZNodeClass *> pending{&node};
  while (!pending.empty()) {
    const KZNodeClass *at = pending.back();
    pending.pop_back();
    if (at->isElement && at->elementNameView() == name) return at;
    for (uint64_t i = at->childCount(); i-- > 0;)
      if (const KZNodeClass *child = at->childAt(i)) pending.push_back(child);
  }
  return nullptr;
}

template <typename T> T clampInto(T value, T low, T high) { return std::min(std::max(value, low), high); }

} // namespace

// --- BatchWizClass -----------------------------------------------------------------------------------------------

BatchWizClass::BatchWizClass() { setDefaults(); }

void BatchWizClass::setDefaults() {
  batchwizclass2 *keptList = listOptions;
  *this = BatchWizClass(0);
  listOptions = keptList;
}

BatchWizClass::BatchWizClass(int) {
  jobsubtype.setString(u"Errors only");
  defaulttargetext.setString(u"htm,html,shtm,shtml,asa,asp,aspx,cfm,cfml,css,js,jsp,php,wml");
  defaultNoFollowExt.setString(u"au,avi,bmp,exe,gif,jpeg,jpg,mid,mp3,pdf,png,scr,ttf,txt,wav,zip");
  defaultMediaTypes.setString(u"text/html,text/css,text/javascript,application/javascript,application/x-javascript,"
                              u"application/xhtml+xml,text/cache-manifest,application/json,text/json");
}

void BatchWizClass::assign(const BatchWizClass &other) {
  if (&other == this) return;
  std::vector<StrStore> keptRecent = std::move(recentLists);
  StrStore keptScripts = std::move(defaultScripts);
  StrStore keptReport = std::move(lastReportFile);
  StrStore keptFunctions = std::move(defaultFunctionsFile);
  batchwizclass2 *keptList = listOptions;
  *this = other;
  recentLists = std::move(keptRecent);
  defaultScripts = std::move(keptScripts);
  lastReportFile = std::move(keptReport);
  defaultFunctionsFile = std::move(keptFunctions);
  listOptions = keptList;
}

StrStore &BatchWizClass::getOptionString(uint32_t selector) {
  using namespace optionstring;
  const bool useList = (selector & effective) && listOptions;
  auto effectiveOr = [&](StrStore &own, StrStore batchwizclass2::*listString) -> StrStore & {
    if (useList && !(listOptions->*listString).isEmpty()) return listOptions->*listString;
    return own;
  };
  auto listOnly = [&](StrStore batchwizclass2::*listString) -> StrStore & {
    if (!listOptions) throw Exception(wizardid::optionStringMissing);
    return listOptions->*listString;
  };
  if (selector & reportFile) return effectiveOr(htmlreportfilename, &batchwizclass2::htmlreportfilename);
  if (selector & listReportFile) return listOnly(&batchwizclass2::htmlreportfilename);
  if (selector & styleSheet) return effectiveOr(externalcssfilename, &batchwizclass2::htmlreportcssfilename);
  if (selector & listStyleSheet) return listOnly(&batchwizclass2::htmlreportcssfilename);
  if (selector & listExclude) return listOnly(&batchwizclass2::excludestrings);
  if (selector & footer) return effectiveOr(externalhtmlfooterfilename, &batchwizclass2::htmlreportfooterfilename);
  if (selector & lastReport) return lastReportFile;
  if (selector & caseInsensitive) return effectiveOr(defaultCIStrings, &batchwizclass2::cistrings);
  if (selector & listCaseInsensitive) return listOnly(&batchwizclass2::cistrings);
  if (selector & listFooter) return listOnly(&batchwizclass2::htmlreportfooterfilename);
  if (selector & listExcludeLinks) return listOnly(&batchwizclass2::excludelinkstrings);
  if (selector & listCheckOnlyLinks) return listOnly(&batchwizclass2::checkonlylinkstrings);
  if (selector & listProcessOnly) return listOnly(&batchwizclass2::processonlystrings);
  if (selector & xslStyleSheet) return entxslstylesheet;
  throw Exception(wizardid::optionStringMissing);
}

void BatchWizClass::setOptionString(const StrStore &text, uint32_t selector) {
  using namespace setoptionstring;
  if (selector & reportFile) htmlreportfilename = text;
  if (selector & styleSheet) externalcssfilename = text;
  if (selector & footer) externalhtmlfooterfilename = text;
  if (selector & lastReport) setLastReportFile(text);
  if (selector & caseInsensitive) defaultCIStrings = text;
  if (selector & xslStyleSheet) entxslstylesheet = text;
  if (!listOptions) return;
  if (selector & listReportFile) listOptions->setString(1, text.c_str());
  if (selector & listStyleSheet) listOptions->setString(2, text.c_str());
  if (selector & listExclude) listOptions->setString(3, text.c_str());
  if (selector & listCaseInsensitive) listOptions->setString(5, text.c_str());
  if (selector & listFooter) listOptions->setString(4, text.c_str());
}

void BatchWizClass::setLastReportFile(const StrStore &name) {
  lastReportFile = name;
  if (!name.isEmpty() && fs::exists(name.view()))
    stateFlags |= bwstate::lastReportExists;
  else
    stateFlags &= ~bwstate::lastReportExists;
}

void BatchWizClass::refresh(uint32_t what, const WizardEngine &engine) {
  if (what & optionsrefresh::reportLists) {
    for (std::vector<StrStore> &lines : reportLists) std::vector<StrStore>().swap(lines);
  }
  if (!(what & optionsrefresh::jobSubtype)) return;
  jobSubtypeIndex = std::max(findJobSubtype(engine), int32_t{-1});
}

int32_t BatchWizClass::findJobSubtype(const WizardEngine &engine) const {
  const EngineApi *api = engine.api;
  if (!api || engine.configHandle < 0) return -2;
  const int64_t count = api->QNBGetIntegerEZ(engine.configHandle, wizardengine::configJobSubtypeCount);
  for (int64_t i = 0; i < count; ++i) {
    const char16_t *name = api->QNBGetString2W(engine.configHandle, wizardengine::configJobSubtypeName, i);
    if (name && jobsubtype.equalsTextNoCase(name)) return static_cast<int32_t>(i);
  }
  return -1;
}

StrStore BatchWizClass::toolName(bool withSubtype) const {
  if (tool < 1 || tool > 11) return StrStore(u"Error");
  StrStore name(toolNames[tool - 1]);
  if (tool == 1 && withSubtype && !jobsubtype.isEmpty()) name.appendText(u" (").appendStore(jobsubtype).appendChar(u')');
  return name;
}

void BatchWizClass::setReportFormat(int n) {
  if (n == 1) flags2 &= ~(bwflags2::xmlOnly | bwflags2::htmlAndXml);
  if (n == 2) flags2 = (flags2 | bwflags2::xmlOnly) & ~bwflags2::htmlAndXml;
  if (n == 3) flags2 = (flags2 & ~bwflags2::xmlOnly) | bwflags2::htmlAndXml;
}

void BatchWizClass::setVerbosity(int n) {
  if (n == 1) {
    flags &= ~bwflags::verbosityMaximum;
    flags2 |= bwflags2::verbosityMinimum;
  } else if (n == 3) {
    flags |= bwflags::verbosityMaximum;
    flags2 &= ~bwflags2::verbosityMinimum;
  } else if (n == 2) {
    flags &= ~bwflags::verbosityMaximum;
    flags2 &= ~bwflags2::verbosityMinimum;
  }
}

int BatchWizClass::verbosity() const {
  if (flags & bwflags::verbosityMaximum) return 3;
  return flags2 & bwflags2::verbosityMinimum ? 1 : 2;
}

void BatchWizClass::readBWO(const KZNodeClass &element) {
  for (const BwoField &field : bwoFields) {
    const char16_t *value = element.getAttributeValue(field.name, 1);
    if (!value) continue;
    const std::u16string_view text(value);
    switch (field.kind) {
    case BwoKind::text:
      (this->*field.text).setString(value);
      break;
    case BwoKind::unsigned64:
    case BwoKind::signed32:
      if (std::optional<uint64_t> number = optionnumber::digitsOnly(text, INT32_MAX)) {
        if (field.wide)
          this->*field.wide = static_cast<int64_t>(*number);
        else
          this->*field.number = static_cast<int32_t>(*number);
      }
      break;
    case BwoKind::bitWord:
      if (std::optional<uint64_t> number = optionnumber::digitsOnly(text, UINT32_MAX))
        this->*field.bits = static_cast<uint32_t>(*number);
      break;
    }
  }
}

void BatchWizClass::writeBWO(KZNodeClass &element) const {
  for (const BwoField &field : bwoFields) {
    StrStore value;
    switch (field.kind) {
    case BwoKind::text:
      value = this->*field.text;
      break;
    case BwoKind::unsigned64:
      value.appendUInt64(static_cast<uint64_t>(this->*field.wide));
      break;
    case BwoKind::signed32:
      value.appendInt(this->*field.number);
      break;
    case BwoKind::bitWord:
      value.appendUnsigned(this->*field.bits);
      break;
    }
    element.setAttribute(field.name, value.c_str(), 1);
  }
}

void BatchWizClass::clampLimits() {
  reportsperpage = std::max(reportsperpage, 1);
  reportnavspread = std::max(reportnavspread, 0);
  if (sourcespread < 1 || sourcespread > bwlimits::maxSourceSpread) sourcespread = bwlimits::defaultSourceSpread;
  maxtargetsLimit = std::max<int64_t>(maxtargetsLimit, 1);
  maxtargets = clampInto<int64_t>(maxtargets, 1, maxtargetsLimit);
  maxconcurrentrequests = clampInto(maxconcurrentrequests, 1, bwlimits::maxConcurrentRequests);
  urltimeout = clampInto(urltimeout, 1, bwlimits::maxUrlTimeout);
  urlwaittimems = clampInto(urlwaittimems, 0, bwlimits::maxWaitMs);
}

// --- batchwizclass2 ----------------------------------------------------------------------------------------------

batchwizclass2::batchwizclass2() { init(); }
batchwizclass2::~batchwizclass2() = default;

void batchwizclass2::init() {
  for (const ListField &field : listWriteOrder) (this->*field.member).clear();
  htmlreportscripts.setString(defaultText);
  optionsNode.reset();
  optionflags = listoptionflags::defaults;
}

void batchwizclass2::assign(const batchwizclass2 &other) {
  if (&other == this) return;
  for (const ListField &field : listWriteOrder) this->*field.member = other.*field.member;
  optionflags = other.optionflags;
  optionsNode.reset();
  if (other.optionsNode) {
    optionsNode = std::make_unique<KZNodeClass>();
    optionsNode->copyFrom(*other.optionsNode);
  }
}

StrStore &batchwizclass2::c_str(int selector) {
  switch (selector) {
  case 1: return htmlreportfilename;
  case 2: return htmlreportcssfilename;
  case 3: return excludestrings;
  case 4: return htmlreportfooterfilename;
  case 5: return cistrings;
  case 6: return excludelinkstrings;
  case 7: return checkonlylinkstrings;
  case 8: return processonlystrings;
  default: throw Exception(wizardid::listStringBadSelector);
  }
}

void batchwizclass2::setString(int selector, const char16_t *text) {
  if (!text || selector < 1 || selector > 9) return;
  StrStore &target = selector == 9 ? htmlreportscripts : c_str(selector);
  if (target.view() == std::u16string_view(text)) return;
  target.setString(text);
  modified = true;
}

void batchwizclass2::readFromNode(const KZNodeClass &element) {
  optionsNode = std::make_unique<KZNodeClass>();
  optionsNode->copyFrom(element);
  for (const ListField &field : listReadOrder) {
    const char16_t *value = element.getAttributeValue(field.name, 1);
    if (field.member == &batchwizclass2::htmlreportscripts) {
      const char16_t *scripts = value ? value : defaultText;
      if (htmlreportscripts.view() != std::u16string_view(scripts)) {
        htmlreportscripts.setString(scripts);
        modified = true;
      }
      continue;
    }
    if (value) (this->*field.member).setString(value);
  }
  const char16_t *flagsText = element.getAttributeValue(u"optionflags", 1);
  optionflags = listoptionflags::defaults;
  if (flagsText)
    if (std::optional<uint32_t> bits = optionnumber::bitWord(flagsText)) optionflags = *bits;
}

void batchwizclass2::writeToNode(KZNodeClass &listElement) const {
  KZNodeClass *options = listElement.getOrAddChildElement(u"options", 0);
  if (optionsNode) {
    options->copyFrom(*optionsNode);
    options->parent = &listElement;
  }
  for (const ListField &field : listWriteOrder) {
    const StrStore &value = this->*field.member;
    const bool defaultScriptsText =
        field.member == &batchwizclass2::htmlreportscripts && value.view() == std::u16string_view(defaultText);
    if (value.isEmpty() || defaultScriptsText)
      options->removeAttribute(field.name);
    else
      options->setAttribute(field.name, value.c_str(), 1);
  }
  if (optionflags == listoptionflags::defaults) {
    options->removeAttribute(u"optionflags");
  } else {
    StrStore bits;
    bits.appendUnsigned(optionflags);
    options->setAttribute(u"optionflags", bits.c_str(), 1);
  }
}

// --- options files -----------------------------------------------------------------------------------------------

int32_t importBWO(const void *owner, const StrStore &fileName, BatchWizClass &target, bool quiet) {
  KZNodeClass tree;
  const int32_t result = tree.loadNodeTreeFromFile(fileName.c_str(), xmlReadAsChildren | xmlReadSkipText);
  if (result < 0) {
    if (!quiet) {
      StrStore instruction(u"Cannot import Batch Wizard options from \"");
      instruction.appendStore(fileName).appendText(u"\".");
      StrStore text(u"Error(s): ");
      if (tree.errors() && tree.errors()->hasError())
        tree.errors()->appendText(text);
      else
        text.appendText(u"Does the file exist?");
      showImportError(owner, instruction, text);
    }
    return -2;
  }
  const KZNodeClass *root = firstElementNamed(tree, bwoRootElement);
  const KZNodeClass *options = root ? root->findChildElement(bwoElement, true) : nullptr;
  if (!options) {
    if (!quiet) showImportError(owner, StrStore(u"Error!"), StrStore(u"Can't find \"BatchWizardOptions\" element."));
    return -3;
  }
  target.readBWO(*options);
  return 0;
}

int32_t exportBWO(const BatchWizClass &options, const StrStore &fileName) {
  KZNodeClass document;
  KZNodeClass *root = document.getOrAddChildElement(bwoRootElement, 0);
  root->setAttribute(u"version", bwoRootVersion, 1);
  options.writeBWO(*root->getOrAddChildElement(bwoElement, 0));
  return document.saveToFile(fileName.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration);
}

void setBWOfile(BatchWizardState &state, const StrStore &fileName) {
  if (state.debugLine) {
    StrStore line(u"BatchWizClass::setBWOfile(): to \"");
    line.appendStore(fileName).appendText(u"\" from \"").appendStore(state.pendingBWO).appendChar(u'"');
    state.debugLine(line.view());
  }
  state.pendingBWO = fileName;
  applyPendingBWO(state);
}

void applyPendingBWO(BatchWizardState &state) {
  if (state.pendingBWO.isEmpty()) return;
  const uint32_t stateFlags = state.options.stateFlags;
  if ((stateFlags & bwstate::busy) || !(stateFlags & bwstate::settingsLoaded)) return;
  if (state.windowBusy && state.windowBusy()) return;
  importBWO(nullptr, state.pendingBWO, state.options, true);
  state.pendingBWO.clear();
}
