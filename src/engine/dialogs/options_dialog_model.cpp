#include "engine/dialogs/options_dialog_model.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "base/kz_node.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_windows.h"
#include "engine/api/help_display.h"
#include "engine/api/host_services.h"
#include "engine/api/link_cache.h"
#include "engine/api/link_check_context.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace optionsdialog {

namespace {

constexpr const char16_t *linkCheckRefusalNote =
    u"Link checking options are not available when the Vizavodod Uzazaz Options dialog is opened while a link check "
    u"is running. Please try again after the link checker is finished.";
constexpr const char16_t *menuRefusalNote =
    u"Some menu options, like importing and exporting options, are not available when the Vizavodod Uzazaz Options "
    u"dialog is opened while a link check is running.";
// The working copy's group of a Group as a record with its table.
template <class G>
FieldRef findField(G &record, OptionTable<G> table, std::u16string_view word, const std::type_identity_t<G> *defaults) {
  FieldRef ref;
  for (const OptionField<G> &row : table) {
    if (!row.registryName || word != row.registryName) continue;
    ref.slot = row.slot(record);
    ref.descriptor = &row;
    // A row in a default set carries its default; another is the group's own default value.
    if (row.rules & (OptionRule::mainSet | OptionRule::extraSet))
      ref.defaultNumber = row.defaultNumber;
    else if (defaults)
      ref.defaultNumber = row.value(*defaults).number;
    else
      ref.defaultNumber = row.defaultNumber;
    ref.found = true;
    return ref;
  }
  return ref;
}

// A number typed into a box: optional blanks, an optional sign and decimal digits; false for anything else.
bool parseInteger(std::u16string_view text, int64_t &out) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  if (i >= text.size()) return false;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u' ') break;
    if (c < u'0' || c > u'9') return false;
    if (value > (std::numeric_limits<int64_t>::max() - (c - u'0')) / 10) return false;
    value = value * 10 + (c - u'0');
  }
  while (i < text.size() && text[i] == u' ') ++i;
  if (i != text.size()) return false;
  out = negative ? -value : value;
  return true;
}

std::u16string decimal(int64_t value, bool asUnsigned) {
  std::string digits = asUnsigned ? std::to_string(static_cast<uint64_t>(value)) : std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Every line break becomes ",", then ",," becomes "," until none is left.
std::u16string linesToCommaList(std::u16string text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out += u',';
      ++i;
    } else {
      out += text[i];
    }
  }
  for (size_t at = out.find(u",,"); at != std::u16string::npos; at = out.find(u",,")) out.erase(at, 1);
  return out;
}

bool isLinkCheckingNode(int32_t node) {
  if (node < 0 || node >= nodeCount) return false;
  const std::u16string_view text = pageTree[static_cast<size_t>(node)].text;
  return std::find(linkCheckingNodes.begin(), linkCheckingNodes.end(), text) != linkCheckingNodes.end();
}

uint64_t pageBit(PageId page) { return uint64_t{1} << static_cast<unsigned>(page); }

bool sameIgnoringCase(const StrStore &a, std::u16string_view b) {
  return a.view().size() == b.size() && (b.empty() || u16::compareNoCaseN(a.c_str(), b.data(), b.size()) == 0);
}

} // namespace

// --- the working copy --------------------------------------------------------------------------------------------

OptionsWorkingCopy::OptionsWorkingCopy(const ConfigClass &configuration)
    : general(*configuration.general.global), log(*configuration.log.global), jshint(configuration.jshint),
      jslint(configuration.jslint), linkChecking(*configuration.linkChecking.global), tidy(*configuration.tidy.global) {
}

void OptionsWorkingCopy::takeFrom(const ConfigClass &configuration, bool withLinkChecking) {
  validator.copyFrom(configuration.validator);
  tools = configuration.tools;
  general = configuration.general;
  network = configuration.network;
  log.copyFrom(configuration.log);
  jshint = configuration.jshint;
  jslint = configuration.jslint;
  javaScriptLint = configuration.javaScriptLint;
  if (withLinkChecking) {
    linkChecking.copyOptions(configuration.linkChecking);
    linkChecking.pathMapFile = configuration.linkChecking.pathMapFile;
  }
  nsgmls = configuration.nsgmls;
  php = configuration.php;
  mobileFlags = configuration.mobileFlags;
  securityFlags = configuration.securityFlags;
  searchEngine = configuration.searchEngine;
  tidy.copyFrom(configuration.tidy);
}

void OptionsWorkingCopy::copyBack(ConfigClass &configuration, bool withLinkChecking, bool withTidy) const {
  configuration.validator.copyFrom(validator);
  configuration.tools = tools;
  configuration.general = general;
  configuration.network = network;
  configuration.log.copyFrom(log);
  configuration.jshint = jshint;
  configuration.jslint = jslint;
  configuration.javaScriptLint = javaScriptLint;
  if (withLinkChecking) {
    configuration.linkChecking.copyOptions(linkChecking);
    configuration.linkChecking.pathMapFile = linkChecking.pathMapFile;
  }
  configuration.nsgmls = nsgmls;
  configuration.php = php;
  configuration.mobileFlags = mobileFlags;
  configuration.securityFlags = securityFlags;
  configuration.searchEngine = searchEngine;
  if (withTidy) configuration.tidy.copyFrom(tidy);
}

// --- the model ---------------------------------------------------------------------------------------------------

OptionsDialogModel::OptionsDialogModel(ConfigClass &configurationIn, uint32_t request)
    : configuration(configurationIn), working(configurationIn), pageRequest(request),
      nodeEnabled_(static_cast<size_t>(nodeCount), true) {
  recordLinkCheck();
  pageSets_ = makePageSets(*this);
}

OptionsDialogModel::~OptionsDialogModel() = default;

void OptionsDialogModel::recordLinkCheck() {
  if (linkCheckRunning) return;
  EngineGlobals *globals = engineGlobals();
  linkCheckRunning = globals && globals->runningLinkChecks.load() >= 1;
}

std::u16string OptionsDialogModel::caption() const { return windowCaption; }

std::vector<const ControlRow *> OptionsDialogModel::controlRows() const {
  std::vector<const ControlRow *> rows;
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows()) rows.push_back(&r);
  return rows;
}

OptionsPageSet *OptionsDialogModel::pageSet(std::u16string_view name) const {
  for (const auto &set : pageSets_)
    if (name == set->name()) return set.get();
  return nullptr;
}

std::u16string OptionsDialogModel::accessibilityNote() const {
  const ControlRow *note = row(accessibilityNoteLabel);
  return note && note->caption ? note->caption : u"";
}

PageShown OptionsDialogModel::show(OptionsControls &controls) {
  loading = true;
  recordLinkCheck();
  working.takeFrom(configuration, !linkCheckRunning);
  working.general.autoloadConfiguration.clear();
  takeSnapshots();
  messageFilterCopy.reset();
  pathMapCopy.reset();
  marks &= ~(DialogMarks::messageFiltersLoaded | DialogMarks::pathMapLoaded | DialogMarks::doctypeListFilled |
             DialogMarks::tidyPagePrepared);
  shownPages_ = 0;
  for (const auto &set : pageSets_) set->showing(controls);
  loadControls(controls);
  loading = true;
  activePage = PageId::configFile;
  if (linkCheckRunning) {
    for (int32_t node = 0; node < nodeCount; ++node) {
      if (!isLinkCheckingNode(node)) continue;
      nodeEnabled_[static_cast<size_t>(node)] = false;
      controls.setNodeEnabled(node, false);
    }
    if (linkCheckNote.find(linkCheckRefusalNote) == std::u16string::npos) {
      if (!linkCheckNote.empty()) linkCheckNote += u"\n\n";
      linkCheckNote += linkCheckRefusalNote;
      if (!menuNote.empty()) menuNote += u"\n\n";
      menuNote += menuRefusalNote;
    }
  }
  int32_t node = nodeOfText(requestedNodeText(pageRequest));
  PageShown shown;
  if (linkCheckRunning && isLinkCheckingNode(node)) {
    refuseUnavailable(controls.windowToken());
    shown = openNode(nodeOfText(rootNodeText), controls);
  } else {
    shown = openNode(node, controls);
  }
  loading = false;
  return shown;
}

void OptionsDialogModel::takeSnapshots() {
  configurationFileSnapshot = working.general.defaultConfigurationFile.view();
  userFunctionsSnapshot1 = working.general.userFunctionsFile1.view();
  userFunctionsSnapshot2 = working.general.userFunctionsFile2.view();
}

PageShown OptionsDialogModel::selectNode(int32_t node, OptionsControls &controls) {
  if (node < 0 || node >= nodeCount) {
    PageShown none;
    none.page = activePage;
    none.node = activeNode;
    return none;
  }
  if (!nodeEnabled_[static_cast<size_t>(node)]) {
    refuseUnavailable(controls.windowToken());
    PageShown refused;
    refused.page = activePage;
    refused.node = activeNode;
    refused.refused = true;
    return refused;
  }
  return openNode(node, controls);
}

PageShown OptionsDialogModel::openNode(int32_t node, OptionsControls &controls) {
  PageShown shown;
  shown.node = node;
  const TreeNode &entry = pageTree[static_cast<size_t>(node)];
  shown.page = entry.page;
  if (entry.page == PageId::blank) {
    shown.header = blankPageHeader;
    shown.asGiven = true;
  } else {
    // The node's path, root first.
    std::vector<const char16_t *> path{entry.text};
    uint8_t level = entry.level;
    for (int32_t i = node - 1; i >= 0 && level > 0; --i) {
      if (pageTree[static_cast<size_t>(i)].level < level) {
        path.push_back(pageTree[static_cast<size_t>(i)].text);
        level = pageTree[static_cast<size_t>(i)].level;
      }
    }
    for (auto part = path.rbegin(); part != path.rend(); ++part) {
      if (!shown.header.empty()) shown.header += u" > ";
      shown.header += *part;
    }
    shown.deprecated = entry.deprecated;
    if (shown.deprecated) shown.header += u" (Deprecated)";
  }
  activePage = shown.page;
  activeNode = node;
  const bool firstTime = !(shownPages_ & pageBit(shown.page));
  const bool firstInWindow = !(shownInWindow_ & pageBit(shown.page));
  shownPages_ |= pageBit(shown.page);
  shownInWindow_ |= pageBit(shown.page);
  for (const auto &set : pageSets_) set->pageShown(shown.page, firstTime, firstInWindow, controls);
  return shown;
}

void OptionsDialogModel::controlChanged(std::u16string_view name, OptionsControls &controls) {
  const ControlRow *r = row(name);
  if (r && r->objectName && name == r->objectName && !(r->rules & ControlRule::noGenericChange)) {
    const bool ignored = loading && (r->rules & ControlRule::ignoredWhileLoading);
    if (!ignored) {
      if (r->kind == ControlKind::checkBox)
        setBits(r->group, r->word, r->bit,
                controls.checked(name) != ((r->rules & ControlRule::checkedWhileClear) != 0));
      else if (r->kind == ControlKind::radioGroup && !loading)
        readRow(*r, controls);
    }
    if (ignored) return;
    updateConditionalRows(controls);
  }
  for (const auto &set : pageSets_) set->controlChanged(name, controls);
}

void OptionsDialogModel::ok(OptionsControls &controls) {
  applyOptions(0, controls);
  outcome_.result = 1;
}

void OptionsDialogModel::saveNow(OptionsControls &controls) {
  applyOptions(ApplyFlag::writeRegistry | ApplyFlag::confirm, controls);
}

void OptionsDialogModel::cancel() {
  if (outcome_.result != 1) outcome_.result = 2;
}

const char16_t *OptionsDialogModel::activeHelpTopic() const {
  if (activeNode >= 0 && activeNode < nodeCount) return pageTree[static_cast<size_t>(activeNode)].helpTopic;
  const int32_t node = nodeOfPage(activePage);
  return node >= 0 ? pageTree[static_cast<size_t>(node)].helpTopic : defaultHelpTopic;
}

void OptionsDialogModel::help(const void *owner) {
  EngineGlobals *globals = engineGlobals();
  int64_t window =
      globals && globals->hostWindow ? globals->hostWindow : static_cast<int64_t>(reinterpret_cast<intptr_t>(owner));
  showHelpTopic(window, activeHelpTopic());
}

std::u16string OptionsDialogModel::initialPlacement(const PlacementRect *owner, int32_t windowWidth,
                                                    int32_t windowHeight) {
  if (configuration.optionsDialogPlace.view().empty()) {
    int32_t left = 50, top = 50;
    if (owner) {
      left = owner->left + (owner->width - windowWidth) / 2;
      top = owner->top + (owner->height - windowHeight) / 2;
    }
    const std::u16string text = u"1,4," + decimal(left, false) + u"," + decimal(top, false) + u",-1,-1,";
    savePlacement(text);
  }
  return std::u16string(configuration.optionsDialogPlace.view());
}

void OptionsDialogModel::savePlacement(std::u16string_view placementText) {
  configuration.optionsDialogPlace.setStringAndStringLength_NoTerminatingNull(placementText.data(),
                                                                              placementText.size());
}

// --- rows ----------------------------------------------------------------------------------------------------------

void OptionsDialogModel::loadRow(const ControlRow &r, OptionsControls &controls) {
  if (!r.objectName || (r.rules & ControlRule::notLoaded) || r.group == Group::none) return;
  FieldRef ref = field(r.group, r.word);
  if (!ref.found) return;
  switch (r.kind) {
  case ControlKind::checkBox:
    controls.setChecked(r.objectName,
                        bitSet(r.group, r.word, r.bit) != ((r.rules & ControlRule::checkedWhileClear) != 0));
    break;
  case ControlKind::number:
    controls.setText(r.objectName, decimal(number(r.group, r.word), (r.rules & ControlRule::unsignedNumber) != 0));
    break;
  case ControlKind::edit:
  case ControlKind::memo:
    if (ref.slot.text)
      controls.setText(r.objectName, ref.slot.text->view());
    else
      controls.setText(r.objectName, decimal(number(r.group, r.word), false));
    break;
  case ControlKind::combo:
    if (r.rules & ControlRule::storeText) {
      if (ref.slot.text) controls.setText(r.objectName, ref.slot.text->view());
      break;
    }
    [[fallthrough]];
  case ControlKind::radioGroup: {
    int64_t value = number(r.group, r.word);
    if (r.mask) value &= r.mask;
    int32_t index = -1;
    for (size_t i = 0; i < r.items.size(); ++i)
      if (r.items[i].value == value) index = static_cast<int32_t>(i);
    controls.setItemIndex(r.objectName, index);
    break;
  }
  default: break;
  }
}

void OptionsDialogModel::readRow(const ControlRow &r, OptionsControls &controls) {
  if (!r.objectName || (r.rules & (ControlRule::notLoaded | ControlRule::notRead)) || r.group == Group::none) return;
  FieldRef ref = field(r.group, r.word);
  if (!ref.found) return;
  switch (r.kind) {
  case ControlKind::number: {
    int64_t value = 0;
    if (!parseInteger(controls.text(r.objectName), value)) return;
    const bool ranged = r.high > r.low;
    if (!(ranged && (r.rules & ControlRule::inRangeOnly) && (value < r.low || value > r.high)))
      setNumber(r.group, r.word, value);
    if (ranged) setNumber(r.group, r.word, std::clamp(number(r.group, r.word), r.low, r.high));
    break;
  }
  case ControlKind::edit:
  case ControlKind::memo: {
    std::u16string text = controls.text(r.objectName);
    if (r.rules & ControlRule::linesToCommaList) text = linesToCommaList(std::move(text));
    if (ref.slot.text) {
      ref.slot.text->setStringAndStringLength_NoTerminatingNull(text.data(), text.size());
    } else {
      int64_t value = 0;
      if (parseInteger(text, value)) setNumber(r.group, r.word, value);
    }
    break;
  }
  case ControlKind::combo:
    if (r.rules & ControlRule::storeText) {
      const std::u16string text = controls.text(r.objectName);
      if (ref.slot.text) ref.slot.text->setStringAndStringLength_NoTerminatingNull(text.data(), text.size());
      break;
    }
    [[fallthrough]];
  case ControlKind::radioGroup: {
    const int32_t index = controls.itemIndex(r.objectName);
    if (index < 0 || static_cast<size_t>(index) >= r.items.size()) {
      if (!r.mask && r.kind == ControlKind::combo) setNumber(r.group, r.word, -1);
      return;
    }
    const int64_t value = r.items[static_cast<size_t>(index)].value;
    if (r.mask) {
      setBits(r.group, r.word, r.mask, false);
      setBits(r.group, r.word, static_cast<uint32_t>(value), true);
    } else {
      setNumber(r.group, r.word, value);
    }
    break;
  }
  default: break;
  }
}

bool OptionsDialogModel::conditionHolds(const EnableCondition &condition) {
  return condition.group == Group::none || bitSet(condition.group, condition.word, condition.mask);
}

void OptionsDialogModel::updateRowEnabled(const ControlRow &r, OptionsControls &controls) {
  const bool enabled = conditionHolds(r.enabledBy[0]) && conditionHolds(r.enabledBy[1]);
  controls.setEnabled(r.objectName, enabled);
  if (r.labelName) controls.setEnabled(r.labelName, enabled);
}

void OptionsDialogModel::updateConditionalRows(OptionsControls &controls) {
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows())
      if (r.dependentGroups) updateRowEnabled(r, controls);
}

void OptionsDialogModel::readControls(OptionsControls &controls) {
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows())
      if (r.kind != ControlKind::radioGroup || !loading) readRow(r, controls);
  for (const auto &set : pageSets_) set->read(controls);
}

void OptionsDialogModel::loadControls(OptionsControls &controls) {
  const bool wasLoading = loading;
  loading = true;
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows()) loadRow(r, controls);
  for (const auto &set : pageSets_) set->loaded(controls);
  updateDependentControls(DependentGroup::all, controls);
  loading = wasLoading;
  marks |= DialogMarks::controlsLoaded;
}

void OptionsDialogModel::updateDependentControls(uint32_t groups, OptionsControls &controls) {
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows())
      if (r.dependentGroups & groups) updateRowEnabled(r, controls);
  for (const auto &set : pageSets_) set->updateDependentControls(groups, controls);
}

// --- applying ------------------------------------------------------------------------------------------------------

int64_t OptionsDialogModel::applyOptions(uint32_t flags, OptionsControls &controls) {
  readControls(controls);
  if (flags & ApplyFlag::readOnly) return 0;
  EngineGlobals *globals = engineGlobals();
  if ((marks & DialogMarks::linkCacheResetPending) && globals) {
    emptyLinkCache(*globals, 0);
    marks &= ~DialogMarks::linkCacheResetPending;
  }
  for (const auto &set : pageSets_) set->applying(controls);
  for (const auto &set : pageSets_) set->beforeCopyBack();
  working.copyBack(configuration, !linkCheckRunning, (marks & DialogMarks::tidyPagePrepared) != 0);
  for (const auto &set : pageSets_) set->afterCopyBack();
  // The two files are written once: by Save Now at once, and by the window's opener when the window is gone.
  const bool saveNow = (flags & ApplyFlag::writeRegistry) != 0;
  if (messageFilterCopy) {
    auto copy = std::make_unique<KZNodeClass>();
    copy->copyFrom(*messageFilterCopy);
    configuration.setMsgIdConfig(std::move(copy), saveNow);
    marks |= DialogMarks::messageFiltersHanded;
    outcome_.messageFiltersChanged = true;
  }
  if (!linkCheckRunning && pathMapCopy && (marks & DialogMarks::pathMapChanged)) {
    if (configuration.linkChecking.setPathMapSet(pathMapCopy.get(), saveNow) == 0) outcome_.pathMapChanged = true;
    marks &= ~DialogMarks::pathMapChanged;
  }
  reloadIfNeeded(controls.windowToken());
  // The next link check builds its settings anew from the changed options; a running one keeps its own.
  if (globals && globals->runningLinkChecks.load() == 0 && globals->linkCheckRunContext &&
      globals->linkCheckRunContext->configuration == &configuration)
    globals->linkCheckRunContext->runFlags |= LinkCheckRunContext::rebuild;
  if (flags & ApplyFlag::writeRegistry)
    return writeOptionsToRegistry(static_cast<int64_t>(reinterpret_cast<intptr_t>(controls.windowToken())),
                                  configuration.handleIndex, (flags & ApplyFlag::confirm) ? 1 : 0);
  return 0;
}

void OptionsDialogModel::reloadIfNeeded(const void *owner) {
  (void)owner;
  const GeneralOptionGroup &general = working.general;
  uint32_t request = 0;
  if (!general.autoloadConfiguration.view().empty() &&
      sameIgnoringCase(general.autoloadConfiguration, general.defaultConfigurationFile.view())) {
    request = cfgLoad | cfgAskBeforeLoad;
  } else if (!sameIgnoringCase(general.defaultConfigurationFile, configurationFileSnapshot) ||
             !sameIgnoringCase(general.userFunctionsFile1, userFunctionsSnapshot1) ||
             !sameIgnoringCase(general.userFunctionsFile2, userFunctionsSnapshot2)) {
    takeSnapshots();
    if (ask({u"Brindle: Reload Configuration?", u"Do you want to reload the configuration now?",
             u"The default configuration file and/or a user functions file has changed.\n\nA reload is required for "
             u"the changes to take effect.",
             dialog::MB_YESNO | dialog::MB_ICONQUESTION},
            owner) == dialog::IDYES)
      request = cfgLoad | cfgLoadBoxes | cfgAskBeforeLoad;
  }
  if (request) configurationOperation(0, configuration.handleIndex, request);
}

int32_t OptionsDialogModel::ask(const OptionsBox &box, const void *owner) {
  std::u16string text(box.text), title(box.title), instruction(box.mainInstruction);
  TaskDialogParams params;
  if (!box.footer.empty()) params.setFooter(std::u16string(box.footer).c_str(), 1 | 4);
  return KZTaskDialogMBW(owner, text.c_str(), title.c_str(), box.type, instruction.c_str(), &params);
}

void OptionsDialogModel::refuseUnavailable(const void *owner) {
  ask({u"Brindle: Options Not Available", u"These options are not available.", linkCheckNote,
       dialog::MB_ICONINFORMATION},
      owner);
}

// --- fields --------------------------------------------------------------------------------------------------------

FieldRef OptionsDialogModel::field(Group group, std::u16string_view word) {
  if (!word.data()) return {};
  switch (group) {
  case Group::validator: return findField(working.validator, validatorOptionFields, word, defaults().validator.get());
  case Group::tools: return findField(working.tools, toolsOptionFields, word, defaults().tools.get());
  case Group::general: return findField(working.general, generalOptionFields, word, nullptr);
  case Group::network: return findField(working.network, networkOptionFields, word, defaults().network.get());
  case Group::logging: return findField(working.log, logOptionFields, word, nullptr);
  case Group::jshint:
  case Group::jslint: {
    NodeLinterOptionGroup &linter = group == Group::jshint ? working.jshint : working.jslint;
    NodeLinterOptionGroup fresh(linter.defaultOptions, linter.defaultFlags, linter.xmlName);
    FieldRef ref = findField(linter, nodeLinterOptionFields, word, &fresh);
    if (ref.found && ref.slot.flags) ref.defaultNumber = linter.defaultFlags;
    return ref;
  }
  case Group::javaScriptLint:
    return findField(working.javaScriptLint, javaScriptLintOptionFields, word, defaults().javaScriptLint.get());
  case Group::linkChecking: return findField(working.linkChecking, linkCheckOptionFields, word, nullptr);
  case Group::nsgmls: return findField(working.nsgmls, nsgmlsOptionFields, word, defaults().nsgmls.get());
  case Group::php: return findField(working.php, phpOptionFields, word, defaults().php.get());
  case Group::searchEngine:
    return findField(working.searchEngine, searchEngineOptionFields, word, defaults().searchEngine.get());
  case Group::tidy: return findField(working.tidy, tidyOptionFields, word, nullptr);
  case Group::mobile:
  case Group::security: {
    FieldRef ref;
    if (word != u"Flags") return ref;
    ref.slot.int32 = group == Group::mobile ? &working.mobileFlags : &working.securityFlags;
    ref.defaultNumber = defaultTopicFlags;
    ref.found = true;
    return ref;
  }
  case Group::none: break;
  }
  return {};
}

OptionsDialogModel::GroupDefaults &OptionsDialogModel::defaults() {
  if (!defaults_.validator) {
    defaults_.validator = std::make_unique<ZazuverivOptionGroup>();
    defaults_.tools = std::make_unique<ToolsOptionGroup>();
    defaults_.network = std::make_unique<NetworkOptionGroup>();
    defaults_.javaScriptLint = std::make_unique<JavaScriptLintOptionGroup>();
    defaults_.nsgmls = std::make_unique<NsgmlsOptionGroup>();
    defaults_.php = std::make_unique<PhpOptionGroup>();
    defaults_.searchEngine = std::make_unique<SearchEngineOptionGroup>();
  }
  return defaults_;
}

int64_t OptionsDialogModel::number(Group group, std::u16string_view word) {
  const FieldRef ref = field(group, word);
  if (ref.slot.int32) return *ref.slot.int32;
  if (ref.slot.flags) return *ref.slot.flags;
  if (ref.slot.int64) return *ref.slot.int64;
  return 0;
}

void OptionsDialogModel::setNumber(Group group, std::u16string_view word, int64_t value) {
  const FieldRef ref = field(group, word);
  if (ref.slot.int32)
    *ref.slot.int32 = static_cast<int32_t>(value);
  else if (ref.slot.flags)
    *ref.slot.flags = static_cast<uint32_t>(value);
  else if (ref.slot.int64)
    *ref.slot.int64 = value;
}

bool OptionsDialogModel::bitSet(Group group, std::u16string_view word, uint32_t mask) {
  return (static_cast<uint64_t>(number(group, word)) & mask) == mask;
}

void OptionsDialogModel::setBits(Group group, std::u16string_view word, uint32_t mask, bool on) {
  const uint64_t value = static_cast<uint64_t>(number(group, word));
  setNumber(group, word, static_cast<int64_t>(on ? (value | mask) : (value & ~uint64_t{mask})));
}

const ControlRow *OptionsDialogModel::row(std::u16string_view objectName) const {
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows())
      if ((r.objectName && objectName == r.objectName) || (r.labelName && objectName == r.labelName)) return &r;
  return nullptr;
}

bool runOptionsDialog(ConfigClass &configuration, const void *owner, uint32_t pageRequest,
                      OptionsDialogOutcome &outcome) {
  auto show = windowServices().showOptionsDialog;
  if (!show) return false;
  OptionsDialogModel model(configuration, pageRequest);
  if (!show(model, owner)) return false;
  outcome = model.outcome();
  return true;
}

} // namespace optionsdialog
