/*
 * Drives the Help menu's update checks and its program report from the window. The model in
 * updates_ takes the decisions and calls back into the host methods here, which start requests and
 * timers; the pump timer then moves the running requests along and hands their results back to the
 * model. The full check and the quick one may run side by side on that one timer. Update settings
 * are loaded in the constructor and go back to the application state in keepSettings.
 */
#include "editor/main/qt/form_help_commands.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtGlobal>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/command_ids.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "platform/shell_open.h"
#include "platform/text.h"
#include "ui/parser_scheme_table.h"

using namespace mainwin;

namespace {
constexpr int pumpMs = 50;
constexpr int32_t configVersionString = 7001;
} // namespace

// The model receives *this before the timers exist, so neither its constructor nor load may call
// armUpdateTimer or stopUpdateTimer: both use updateTimer_ without a null test.
FormHelpCommands::FormHelpCommands(TBRDQEForm &form)
    : QObject(&form), form_(form), updates_(form.model(), *this), checkHost_(form) {
  if (EditorGlobals *globals = form.appState()) updates_.load(*globals);
  updateTimer_ = new QTimer(this);
  updateTimer_->setObjectName(QStringLiteral("UpdateCheckTimer"));
  updateTimer_->setSingleShot(true);
  connect(updateTimer_, &QTimer::timeout, this, [this] { updates_.updateCheckTimeout(); });
  pumpTimer_ = new QTimer(this);
  pumpTimer_->setInterval(pumpMs);
  connect(pumpTimer_, &QTimer::timeout, this, [this] {
    // A finished full run stays in fullRun_ until it is dropped or replaced, so done() is tested
    // first to keep its result from being reported again on later ticks.
    if (fullRun_ && !fullRun_->done() && fullRun_->pump(0)) updates_.updateCheckDone(fullRun_->status());
    if (quickRun_ && quickRun_->pump(0)) {
      // The run is moved out before the model hears of it: quickRun_ is already empty if the
      // callback starts another quick check, and the finished request lives on until its status
      // and body have been used.
      const auto run = std::move(quickRun_);
      updates_.quickUpdateCheckDone(run->status(), run->body());
    }
    // Tested after both callbacks, so a request started from inside one of them keeps the timer
    // going. A finished full run that is still held does not.
    if ((!fullRun_ || fullRun_->done()) && !quickRun_) pumpTimer_->stop();
  });
  form.setHandler(cmd::helpCheckVersion, [this] { updates_.checkForUpdates(0, true); });
  form.setHandler(cmd::copyProgramInfoToClipboard, [this] { copyProgramInfo(); });
  form.setHandler(cmd::helpAboutQNB, [] { showEngineAbout(0); });
}

FormHelpCommands::~FormHelpCommands() = default;

void FormHelpCommands::keepSettings() {
  if (EditorGlobals *globals = form_.appState()) updates_.keep(*globals);
}

// --- the update checks ------------------------------------------------------------------------------------------

bool FormHelpCommands::startFullCheck(uint32_t flags) {
  // The state is a member because finishFullCheck later hands the same object to the run.
  state_.flags = flags;
  state_.serviceOrigin = updates_.origin;
  // Cleared first, so the version of an earlier check cannot remain when the engine has no string
  // call, there is no configuration (a negative handle) or the text is null.
  state_.configVersion.clear();
  const EngineApi &api = form_.engine();
  const int64_t config = editorConfigHandle();
  if (api.QNBGetStringW && config >= 0)
    if (const char16_t *text = api.QNBGetStringW(config, configVersionString)) state_.configVersion = text;
  fullRun_ = std::make_unique<UpdateCheckRun>();
  if (!fullRun_->start(state_, checkHost_)) return false;
  pumpTimer_->start();
  return true;
}

void FormHelpCommands::finishFullCheck() {
  if (fullRun_) fullRun_->finish(state_, checkHost_);
}

void FormHelpCommands::dropFullCheck() { fullRun_.reset(); }

void FormHelpCommands::armUpdateTimer(uint32_t ms) { updateTimer_->start(static_cast<int>(ms)); }

void FormHelpCommands::stopUpdateTimer() { updateTimer_->stop(); }

void FormHelpCommands::openAddress(std::u16string_view address) {
  if (onOpenAddress) {
    onOpenAddress(address);
    return;
  }
  shellopen::openAddress(address);
}

// The request replaces quickRun_ only after it has started; a failed start leaves a quick check
// already under way untouched.
bool FormHelpCommands::startQuickCheck(const std::string &url) {
  auto run = std::make_unique<QuickCheckRequest>();
  if (!run->start(url)) return false;
  quickRun_ = std::move(run);
  pumpTimer_->start();
  return true;
}

void FormHelpCommands::runQuickUpdateCheck() { updates_.goQuickUpdateCheck(); }

void FormHelpCommands::CheckHost::setNewerVersionAvailable(bool available) {
  uint32_t &word = form_.model().options().flags6;
  word = available ? word | f6OutOfDate : word & ~f6OutOfDate;
}

// --- the program information ------------------------------------------------------------------------------------

std::u16string FormHelpCommands::programInfo() {
  ProgramInfoFacts facts = programInfoFacts(form_.appState(), form_.engine());
  facts.pixelsPerInch = form_.ppi();
  facts.dialogToolkit = u"Qt " + u16::fromUtf8(qVersion());
  static constexpr const char16_t *styleNames[] = {u"Normal", u"Dark", u"Slate Gray", u"Glow"};
  // The range test guards the four-entry table; with any other style number activeStyle keeps what
  // programInfoFacts gave it.
  if (facts.style >= 0 && facts.style <= 3) facts.activeStyle = styleNames[facts.style];
  if (fileinfoclass *document = form_.currentFileInfo(); document && form_.currentEditView()) {
    facts.hasEditDocument = true;
    // Styles 1 to 3 count as dark and 0 as light: style 2, Slate Gray, asks for the scheme name
    // with 1u, Normal with 0u.
    const bool dark = facts.style >= 1 && facts.style <= 3;
    facts.activeColorScheme = ui::colorSchemeKeyName(ui::defaultColorTheme, dark ? 1u : 0u);
    const ui::ParserSchemeEntry *entry =
        form_.documents().fileTypes().find(2, document->documentOptions.documentKind, nullptr);
    if (entry && (entry->parserFlags & ui::ParserSchemeEntry::highlighting))
      facts.activeSyntaxScheme = entry->key.view();
  }
  return buildProgramInfo(facts);
}

void FormHelpCommands::copyProgramInfo() {
  const std::u16string report = programInfo();
  form_.copyTextToClipboard(report);
  form_.messageBox(programInfoCopiedText, u"Brindle: Information Copied", boxInformation,
                   u"Program information has been copied.", nullptr);
}
