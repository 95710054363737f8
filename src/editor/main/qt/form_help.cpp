// The Help menu's topic and dynamic help.
#include "editor/main/qt/form_help.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/common/startup_tips.h"
#include "editor/main/command_table.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/main_form.h"
#include "ui/help_addresses.h"

namespace mainwin {

namespace {

// Opens help topics and web pages for the Help menu and runs dynamic help, which follows the
// caret. A one-second timer compares the caret with its last known place and, when it has moved,
// has findHelpKey look for a key in the current line. That key is shared state: updateCaption
// turns it into the button's caption and a status bar summary, and openDynamicHelp opens the page
// for it. A busy window or a change of document clears the key.
constexpr int32_t textCssProperty = 24008; // QNBGetString5W
constexpr int32_t textElement = 24009;
constexpr int32_t textCssFunction = 24011;

constexpr const char *askQuestionName = "AskQuestion";

// The view is copied into a string because c_str() must end in a null character, which a
// string_view does not promise. A missing engine call or an answer of 0 or less means the name is
// unknown.
bool engineKnows(const EngineApi &engine, int32_t query, std::u16string_view name) {
  if (!engine.QNBGetInteger4EZW) return false;
  const std::u16string text(name);
  return engine.QNBGetInteger4EZW(editorConfigHandle(), query, text.c_str()) > 0;
}

} // namespace

FormHelp::FormHelp(TBRDQEForm &form) : QObject(&form), form_(form) {
  // Topics and pages go the editor's help road: the page, the local help page in its place, or a box that says why.
  form.setHandler(cmd::helpContents, [] { openEditorHelpTopic(u"getting_started.htm"); });
  form.setHandler(cmd::openDynamicHelp, [this] { openDynamicHelp(); });
  // The series even when tips at start are switched off, activated.
  form.setHandler(cmd::helpStartupTips,
                  [this] { showStartupTip(&form_, startupTips(), tipflag::always | tipflag::activated); });
  form.setHandler(cmd::toolsHelp, [] { openEditorHelpTopic(u"tools.htm"); });
  // The maker's pages, through the help opener (https on the maker's host only).
  const struct {
    CommandId id;
    const char16_t *path;
  } pages[] = {{cmd::helpOnline, u"/brindle/help/index.html"},
               {cmd::linksHomePage, u"/"},
               {cmd::linksRecommendedResources, u"/brindle/resources/"},
               {cmd::linksSupportForum, u"/forum/"},
               {cmd::linksSupport, u"/support/"},
               {cmd::linksWhatsNew, u"/brindle/whats-new/"}};
  for (const auto &page : pages)
    form.setHandler(page.id, [path = std::u16string(page.path)] {
      ui::openMakerSitePage(u"https://" + ui::makerSiteHost() + path);
    });
  // The timer is a child of this object and goes with it. It keeps running while dynamic help is
  // off; each tick checks the option, so switching help on or off needs no start or stop.
  timer_ = new QTimer(this);
  timer_->setObjectName("DynamicHelpTimer");
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { dynamicHelpTimer(); });
  timer_->start();
}

bool FormHelp::on() const { return (form_.model().options().flags5 & f5DynamicHelp) != 0; }

void FormHelp::dynamicHelpTimer() {
  MainWindowModel &model = form_.model();
  // These cases leave the key, the pause mark and the caption as they were.
  if (model.shuttingDown || !on() || !form_.engine().QNBGetInteger4EZW) return;
  // While the window is busy the key is dropped and the caption shows the pause, and the text is
  // not examined.
  if (model.busyCount() != 0) {
    if (model.busyCount() < 0) form_.setStatusBarText(u"[INTERNAL ERROR]: 2022031700", statusError);
    key_ = {};
    paused_ = true;
    updateCaption();
    return;
  }
  paused_ = false;
  QPlainTextEdit *view = form_.currentEditView();
  if (view == nullptr) return;
  if (view->document() != keyDocument_) {
    keyDocument_ = view->document();
    forgetCaret();
    if (!key_.key.empty()) {
      key_ = {};
      updateCaption();
    }
  }
  const QTextCursor caret = view->textCursor();
  const int32_t line = caret.blockNumber(), column = caret.positionInBlock();
  if (line == lastLine_ && column == lastColumn_) return;
  lastLine_ = line;
  lastColumn_ = column;
  const std::u16string text = caret.block().text().toStdU16String();
  // An empty line has nothing to search, so the key found earlier stays in use.
  if (text.empty()) return;
  const auto known = [&engine = form_.engine()](int32_t query, std::u16string_view name) {
    return engineKnows(engine, query, name);
  };
  if (findHelpKey(text, static_cast<size_t>(column), known, key_)) updateCaption();
}

void FormHelp::updateCaption() {
  // Without the button's action nothing below runs, so the status bar summary is skipped as well
  // as the caption.
  QAction *item = form_.action(QString::fromLatin1(dynamicHelpButtonName.data(), static_cast<qsizetype>(dynamicHelpButtonName.size())));
  if (item == nullptr) return;
  const EngineApi &engine = form_.engine();
  if (!key_.key.empty() && engine.QNBGetString5W) {
    // Kinds other than these three give 0, for which no summary is requested; the caption is still
    // updated.
    const int32_t id = key_.kind == helpCssProperty ? textCssProperty
                       : key_.kind == helpElement   ? textElement
                       : key_.kind == helpCssFunction ? textCssFunction
                                                      : 0;
    const char16_t *summary = id != 0 ? engine.QNBGetString5W(id, key_.key.c_str()) : nullptr;
    if (summary && *summary) {
      // An element with key "div" and summary "text" shows "div: text", while a CSS function shows
      // its summary alone.
      const std::u16string shown = key_.kind == helpCssFunction ? std::u16string(summary) : key_.key + u": " + summary;
      const bool obsolete = shown.find(u"[OBSOLETE]") != std::u16string::npos;
      form_.setStatusBarText(shown, obsolete ? uint32_t{statusError} : 0u);
    }
  }
  const std::u16string caption = dynamicHelpCaption(key_, paused_);
  item->setText(QString::fromStdU16String(caption));
}

void FormHelp::addAskQuestionItem() {
  const QString name = QString::fromLatin1(askQuestionName);
  // The action's name marks the item as already added, so a second call adds neither another item
  // nor another separator.
  if (form_.action(name) != nullptr) return;
  form_.menuBar()->addSeparator();
  QAction *item = form_.addDataCommand(nullptr, name, QStringLiteral("Ask Question"), {}, [this] { askQuestion(); });
  const QString hint = QStringLiteral("Opens a web page to ask a question or give feedback.");
  item->setToolTip(hint);
  item->setStatusTip(hint);
  form_.menuBar()->addAction(item);
}

void FormHelp::askQuestion() {
  form_.setStatusBarText(u"Opening web page to ask a question, please wait...", statusSuccess);
  ui::openAskQuestionPage();
}

void FormHelp::openDynamicHelp() {
  if (!on()) key_ = {}; // switched off: the key is forgotten
  // A key needs both text and a kind of 0 or more to lead to a page; otherwise one of the messages
  // below explains why nothing opened.
  if (!key_.key.empty() && key_.kind >= 0) {
    form_.setStatusBarText(u"Opening dynamic help web page, please wait...", statusSuccess);
    // The opener answers 0 when neither the page nor the local help page in its place opened (after its box).
    if (ui::openMakerSitePage(ui::messageHelpPageAddress(key_.kind, key_.key.c_str())) <= 0)
      form_.setStatusBarText(u"A problem occurred opening the help page.", statusError);
    return;
  }
  // The switch is tested before the pause, because the timer does not update paused_ while help is
  // off and it may hold an old value.
  if (!on()) {
    form_.setStatusBarText(u"Dyanmic help is not on. Choose 'View > Menus > Dynamic Help' to turn it on.",
                           statusNotice | statusBeep);
  } else if (paused_) {
    form_.setStatusBarText(u"Dynamic help is currently paused.", statusNotice | statusBeep);
  } else {
    form_.setStatusBarText(u"Move cursor near a recognized tag, ARIA attribute, function, or CSS property before "
                           u"using dynamic help.",
                           statusError | statusBeep);
  }
}

} // namespace mainwin
