#include "engine/dialogs/options_dialog_model.h"

#include <algorithm>

#include "base/kz_node.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_windows.h"
#include "engine/api/host_services.h"
#include "platform/dialog.h"

namespace optionsdialog {

// --- the working copy --------------------------------------------------------------------------------------------

OptionsWorkingCopy::OptionsWorkingCopy(const ConfigClass &configuration)
    : general(*configuration.general.global), log(*configuration.log.global), jshint(configuration.jshint),
      jslint(configuration.jslint), linkChecking(*configuration.linkChecking.global),
      tidy(*configuration.tidy.global) {}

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
  pageSets_ = makePageSets(*this);
}

OptionsDialogModel::~OptionsDialogModel() = default;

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

std::u16string OptionsDialogModel::accessibilityNote() const { return {}; }

PageShown OptionsDialogModel::show(OptionsControls &controls) {
  (void)controls;
  return {};
}

PageShown OptionsDialogModel::selectNode(int32_t node, OptionsControls &controls) {
  (void)controls;
  PageShown shown;
  shown.node = node;
  return shown;
}

void OptionsDialogModel::controlChanged(std::u16string_view name, OptionsControls &controls) {
  for (const auto &set : pageSets_) set->controlChanged(name, controls);
}

void OptionsDialogModel::ok(OptionsControls &controls) {
  applyOptions(0, controls);
  outcome_.result = 1;
}

void OptionsDialogModel::saveNow(OptionsControls &controls) {
  applyOptions(ApplyFlag::writeRegistry | ApplyFlag::confirm, controls);
}

void OptionsDialogModel::cancel() { outcome_.result = 2; }

void OptionsDialogModel::help(const void *owner) { (void)owner; }

std::u16string OptionsDialogModel::initialPlacement(const PlacementRect *owner, int32_t windowWidth, int32_t windowHeight) {
  (void)owner;
  (void)windowWidth;
  (void)windowHeight;
  return std::u16string(configuration.optionsDialogPlace.view());
}

void OptionsDialogModel::savePlacement(std::u16string_view placementText) {
  configuration.optionsDialogPlace.setStringAndStringLength_NoTerminatingNull(placementText.data(), placementText.size());
}

void OptionsDialogModel::readControls(OptionsControls &controls) {
  for (const auto &set : pageSets_) set->read(controls);
}

void OptionsDialogModel::loadControls(OptionsControls &controls) {
  loading = true;
  for (const auto &set : pageSets_) set->loaded(controls);
  loading = false;
  marks |= DialogMarks::controlsLoaded;
}

void OptionsDialogModel::updateDependentControls(uint32_t groups, OptionsControls &controls) {
  for (const auto &set : pageSets_) set->updateDependentControls(groups, controls);
}

int64_t OptionsDialogModel::applyOptions(uint32_t flags, OptionsControls &controls) {
  readControls(controls);
  if (flags & ApplyFlag::readOnly) return 0;
  for (const auto &set : pageSets_) set->beforeCopyBack();
  working.copyBack(configuration, !linkCheckRunning, (marks & DialogMarks::tidyPagePrepared) != 0);
  for (const auto &set : pageSets_) set->afterCopyBack();
  return 0;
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

FieldRef OptionsDialogModel::field(Group group, std::u16string_view word) {
  (void)group;
  (void)word;
  return {};
}

bool OptionsDialogModel::defaultChecked(const ControlRow &r) { return (defaultNumber(r) & r.bit) != 0; }

int64_t OptionsDialogModel::defaultNumber(const ControlRow &r) { return field(r.group, r.word).defaultNumber; }

int64_t OptionsDialogModel::number(Group group, std::u16string_view word) {
  (void)group;
  (void)word;
  return 0;
}

void OptionsDialogModel::setNumber(Group group, std::u16string_view word, int64_t value) {
  (void)group;
  (void)word;
  (void)value;
}

bool OptionsDialogModel::bitSet(Group group, std::u16string_view word, uint32_t mask) {
  return (static_cast<uint64_t>(number(group, word)) & mask) == mask;
}

void OptionsDialogModel::setBits(Group group, std::u16string_view word, uint32_t mask, bool on) {
  uint64_t value = static_cast<uint64_t>(number(group, word));
  setNumber(group, word, static_cast<int64_t>(on ? (value | mask) : (value & ~uint64_t{mask})));
}

const ControlRow *OptionsDialogModel::row(std::u16string_view objectName) const {
  for (const auto &set : pageSets_)
    for (const ControlRow &r : set->rows())
      if ((r.objectName && objectName == r.objectName) || (r.labelName && objectName == r.labelName)) return &r;
  return nullptr;
}

void OptionsDialogModel::reloadIfNeeded(const void *owner) { (void)owner; }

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
