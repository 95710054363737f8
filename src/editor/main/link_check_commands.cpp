/*
 * Starts link checks for the current document and manages the Links list's columns and copied
 * text. A check reloads the document's links through the engine interface, decides for an
 * automatic run whether anything needs checking, and starts a job only if none is running. The
 * engine class answers with zeros, false or -1 while the library is not bound, so the command
 * logic needs no such test of its own. Column visibility lives in bits of two option words, and
 * widths are converted to and from those bits. The list of automatically checked documents holds
 * bare pointers, so a closing document has to be forgotten.
 */
#include "editor/main/link_check_commands.h"

#include <algorithm>

#include "base/str_store.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "editor/main/main_window_model.h"
#include "platform/text.h"

namespace mainwin {

namespace {

constexpr int32_t configRecheckBadLinksFlag = 1033;
constexpr int32_t configRecheckBadLinksBit = 32;

// Any word other than 3 means flags4, including the 0 of the Status column. Callers therefore test
// for bit 0 first. This overload returns a reference so that the bits can be changed in place.
uint32_t &wordOf(WindowOptions &options, int32_t word) { return word == 3 ? options.flags3 : options.flags4; }
uint32_t wordOf(const WindowOptions &options, int32_t word) { return word == 3 ? options.flags3 : options.flags4; }

// Holds only a reference to the engine binding, which must outlive this object.
class RealLinkChecks : public LinkCheckEngine {
  // Whether the engine library is bound (nothing is asked of it otherwise).
  bool bound() const { return api_.QNBGetInteger3EZ != nullptr; }

public:
  explicit RealLinkChecks(const EngineApi &api) : api_(api) {}

  int64_t runningChecks() override {
    return api_.QNBGetInteger3EZ ? api_.QNBGetInteger3EZ(editor::runningLinkChecks) : 0;
  }
  bool recheckBadLinks() override {
    // Only a positive answer counts as set, so a negative one reads as false.
    return bound() && checkedQNBGetFlag(editorConfigHandle(), configRecheckBadLinksFlag, configRecheckBadLinksBit) > 0;
  }
  void reloadLinks(fileinfoclass &document, bool recheckAll) override {
    if (!bound()) return;
    document.importResults(fileinfoclass::importLinks | fileinfoclass::importLinksOnce);
    // The import may leave the document without a link table, in which case nothing is refreshed
    // or queued.
    if (!document.results.links) return;
    editor::refreshAllLinksFromEngine(api_, *document.results.links, 0);
    editor::queueLinkChecks(api_, document.results.links.get(), recheckAll);
  }
  void countLinks(fileinfoclass &document, int64_t &unchecked, int64_t &bad) override {
    // Both counts are cleared first, so each early return reports zero, which an automatic check
    // takes as nothing to do.
    unchecked = bad = 0;
    if (!document.results.links) return;
    EditorLinkList &links = *document.results.links;
    editor::recountLinkStatistics(api_, links, editor::recountForce | editor::recountNoRefresh);
    // With fewer than six statistics the entries read below are not used and the counts stay zero.
    if (links.statistics.count < 6) return;
    unchecked = links.statistics[3];
    bad = links.statistics[2];
  }
  int64_t startJob() override { return bound() ? editor::startLinkCheckJob(api_, editor::linkcheckjob::noWait) : -1; }
  int64_t resultLinkCount(fileinfoclass &document) override {
    // A negative handle means there is no result to import from, so the count is zero.
    if (!bound() || document.results.handle < 0) return 0;
    document.importResults(fileinfoclass::importLinks | fileinfoclass::importLinksOnce);
    return document.results.links ? static_cast<int64_t>(document.results.links->entries.size()) : 0;
  }

private:
  const EngineApi &api_;
};

} // namespace

std::unique_ptr<LinkCheckEngine> engineLinkChecks(const EngineApi &api) { return std::make_unique<RealLinkChecks>(api); }

// --- columns ------------------------------------------------------------------------------------------------------

bool linkColumnShown(const WindowOptions &options, int32_t column) {
  // The index is not checked: column must lie between 0 and linkColumnCount - 1.
  const LinkColumnSpec &spec = linkColumns[static_cast<size_t>(column)];
  return spec.bit == 0 || (wordOf(options, spec.word) & spec.bit) != 0;
}

LinkColumnWidths applyLinkColumnOptions(const WindowOptions &options, const LinkColumnWidths &current, int32_t ppi) {
  LinkColumnWidths widths = current;
  for (int32_t column = 0; column < linkColumnCount; ++column) {
    int32_t &width = widths[static_cast<size_t>(column)];
    // Hiding discards the width, so a column shown again starts from its default and not from the
    // width it had before.
    if (!linkColumnShown(options, column)) {
      width = 0;
    } else if (width <= 0) {
      const int32_t base = linkColumns[static_cast<size_t>(column)].width96;
      // The integer form cuts off the fraction: "Order" with 50 at 120 pixels per inch gives 6000
      // / 96 = 62, while "Comment" with 600 gives 750.
      width = column == linkColumnCount - 1 ? static_cast<int32_t>(static_cast<double>(base) * ppi / 96.0)
                                            : base * ppi / 96;
    }
  }
  return widths;
}

void saveLinkColumnOptions(WindowOptions &options, const LinkColumnWidths &widths) {
  for (int32_t column = 0; column < linkColumnCount; ++column) {
    const LinkColumnSpec &spec = linkColumns[static_cast<size_t>(column)];
    // The Status column has no bit, so a width of 0 there is not remembered and the column counts
    // as shown again.
    if (spec.bit == 0) continue;
    uint32_t &word = wordOf(options, spec.word);
    if (widths[static_cast<size_t>(column)] > 0)
      word |= spec.bit;
    else
      word &= ~spec.bit;
  }
}

// Sets the six default bits and the Content-Type bit, which together cover every column that has
// one. Other bits of both words are kept.
void showAllLinkColumns(WindowOptions &options) {
  options.flags4 |= f4LinkColumnsDefault;
  options.flags3 |= f3LinkColumnContentType;
}

void showDefaultLinkColumns(WindowOptions &options) {
  options.flags4 |= f4LinkColumnsDefault;
  options.flags3 &= ~f3LinkColumnContentType;
}

void toggleLinkColumn(WindowOptions &options, int32_t column) {
  const LinkColumnSpec &spec = linkColumns[static_cast<size_t>(column)];
  // Toggling the Status column does nothing, as it has no bit to flip.
  if (spec.bit != 0) wordOf(options, spec.word) ^= spec.bit;
}

// --- copying ------------------------------------------------------------------------------------------------------

std::u16string decodedLinkAddress(std::u16string_view address) {
  StrStore text(std::u16string(address).c_str());
  // The order matters: "a%26amp;b" holds no character reference yet at this point, so it ends as
  // "a&amp;b". With the steps swapped it would become "a&b".
  text.decodeEntities(0);
  text.urlDecode(1);
  return std::u16string(text.view());
}

LinkCopy copyLinks(const std::vector<std::u16string> &absoluteUrls) {
  LinkCopy copy;
  if (absoluteUrls.empty()) {
    copy.status = u"Couldn't copy any links.";
    copy.priority = 8;
    return copy;
  }
  std::u16string first;
  for (const std::u16string &url : absoluteUrls) {
    const std::u16string decoded = decodedLinkAddress(url);
    if (first.empty()) first = decoded;
    copy.clipboardText += decoded;
    // Every address ends with a line break, the last one and a single one included.
    copy.clipboardText += u'\n';
  }
  copy.status = absoluteUrls.size() == 1 ? u"Copied link: " + first
                                         : u"Copied " + u16::fromUtf8(std::to_string(absoluteUrls.size())) + u" links.";
  return copy;
}

// --- the check ----------------------------------------------------------------------------------------------------

LinkCheckCommands::LinkCheckCommands(MainWindowModel &model, LinkCheckHost &host, LinkCheckEngine &engine)
    : model_(model), host_(host), engine_(engine) {}

// Compares addresses only and never reads the document, so a pointer in the list is not
// dereferenced.
bool LinkCheckCommands::autoChecked(const fileinfoclass *document) const {
  return std::find(autoChecked_.begin(), autoChecked_.end(), document) != autoChecked_.end();
}

void LinkCheckCommands::markAutoChecked(const fileinfoclass *document) {
  if (document && !autoChecked(document)) autoChecked_.push_back(document);
}

// Needed when a document closes: a later one allocated at the same address would otherwise count
// as already checked.
void LinkCheckCommands::forget(const fileinfoclass *document) { std::erase(autoChecked_, document); }

int32_t LinkCheckCommands::checkLinks(uint32_t flags) {
  if (host_.closing() || model_.shuttingDown) return checkLinksClosing;
  fileinfoclass *document = host_.currentLinkDocument();
  // Having no document is not reported as a failure: the result is the same as for a started
  // check.
  if (!document) return checkLinksStarted;
  const bool automatic = flags & checklinks::automatic;
  // Tested before the tab or the links are touched, so a repeated automatic request has no visible
  // effect.
  if (automatic && !(flags & checklinks::force) && autoChecked(document)) return checkLinksAlreadyAuto;
  if (flags & checklinks::tabFirst) host_.bringLinksTabForward();
  // Marked before it is known whether there is anything to check, so a document without unchecked
  // links is not examined again by the next automatic request.
  if (automatic) markAutoChecked(document);
  if (!(flags & checklinks::keepTab)) host_.bringLinksTabForward();
  engine_.reloadLinks(*document, (flags & checklinks::manual) != 0);
  if (automatic) {
    int64_t unchecked = 0, bad = 0;
    engine_.countLinks(*document, unchecked, bad);
    // Unchecked links are enough to go on. With 0 unchecked and 3 bad, the check continues only if
    // the configuration asks for bad links to be rechecked.
    if (unchecked == 0 && !(bad > 0 && engine_.recheckBadLinks())) return checkLinksNothingToCheck;
  }
  // The links were already handed to the engine by reloadLinks, so a running job is left to
  // continue and no second one is started.
  if (engine_.runningChecks() >= 1) {
    host_.updateLinkCheckButtons();
    return checkLinksStarted;
  }
  // A job that fails to start also returns checkLinksStarted, but the status text and the buttons
  // stay as they were.
  if (engine_.startJob() < 0) return checkLinksStarted;
  // Beside the validation's counts, which stay in the main panel.
  model_.status().setLinkStatusText(u"Checking links...", 0);
  host_.updateLinkCheckButtons();
  return checkLinksStarted;
}

LinkCheckCommands::ButtonStates LinkCheckCommands::buttonStates(fileinfoclass *document) {
  ButtonStates states;
  const bool running = engine_.runningChecks() >= 1;
  states.stop = running;
  // The link count is asked for last, because getting it may import the result. A null document or
  // a running check avoids that and leaves the button disabled.
  states.check = !running && document && engine_.resultLinkCount(*document) > 0;
  return states;
}

} // namespace mainwin
