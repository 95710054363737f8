#include "editor/main/qt/form_view_menu.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>

#include <array>

#include "base/exception.h"
#include "editor/app/documents/editor_controls.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/common/message_views.h"
#include "editor/app/qt/edit_view_styling_qt.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/panel_layout.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/main_form_editing.h"
#include "editor/main/qt/results_window.h"
#include "editor/main/results_navigation.h"
#include "editor/main/validation_commands.h"
#include "ui/qt/text_controls.h"

namespace mainwin {

namespace {

// The Results Window Tabs items and the tabs they switch.
struct TabItem {
  CommandId id;
  int32_t page;
};
constexpr TabItem tabItems[] = {
    {cmd::viewResultsPagesWarnings, resultspage::warnings},
    {cmd::viewResultsPagesLine, resultspage::line},
    {cmd::viewResultsPagesGrouped, resultspage::grouped},
    {cmd::viewResultsPagesAccessibility, resultspage::accessibility},
    {cmd::viewResultsPagesStyles, resultspage::css},
    {cmd::viewResultsPagesLinks, resultspage::links},
    {cmd::viewResultsPagesStructure, resultspage::structure},
    {cmd::viewResultsPagesScratch, resultspage::scratch},
};

QString qtext(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A scratch pad's file as UTF-8 (a byte-order mark dropped); empty when it cannot be read.
QString readScratchFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

} // namespace

FormViewMenu::FormViewMenu(TBRDQEForm &form) : QObject(&form), form_(form) {
  registerCommands();
  buildLinkInfoPopup();
  buildStatusBarPopup();
  // The prompts of the results pages ("... (F6 or click here) ...") validate when clicked.
  for (QLabel *prompt : form_.resultsWindow().pane().findChildren<QLabel *>(QStringLiteral("MessagesPanel"))) {
    prompt->setCursor(Qt::PointingHandCursor);
    prompt->installEventFilter(this);
  }
  ResultsPane &pane = form_.resultsWindow().pane();
  connect(pane.ResultsPageControl, &QTabWidget::currentChanged, this, [this, &pane](int) {
    if (pane.ResultsPageControl->currentWidget() == pane.ScratchSheet) scratchShown();
  });
}

FormViewMenu::~FormViewMenu() = default;

void FormViewMenu::registerCommands() {
  MainWindowModel &model = form_.model();
  ResultsNavigation &navigation = form_.resultsWindow().navigation();
  ValidationCommands &validation = form_.resultsWindow().validation();
  form_.setHandler(cmd::viewWrapBookmark, [&model] { toggleWrapSymbol(model); });
  form_.setHandler(cmd::viewLinkInfoPanel, [&model] { toggleLinkInfoPanel(model); });
  form_.setHandler(cmd::viewStructure, [this, &model] {
    toggleStructurePanel(model);
    form_.resultsWindow().refreshResults(nullptr, 0, 0);
  });
  form_.setHandler(cmd::viewEditorMainTabs, [this, &model] {
    toggleTopTabs(model);
    if (FormPanels *panels = form_.panels()) panels->updateBrowserAvailability(true);
  });
  form_.setHandler(cmd::viewRefreshMainWindow, [this] {
    form_.update();
    form_.repaint();
  });
  form_.setHandler(cmd::optionsWrapAtMargin, [this] { form_.editing().model().wrapAtMarginClick(form_.model().ready); });
  form_.setHandler(cmd::optionsSyntaxHighlighting, [this] {
    MainWindowModel &window = form_.model();
    if (!window.ready) return;
    EditorGlobals *globals = form_.appState();
    uint32_t &copy = window.options().optionsFlags40;
    setBoth(copy, globals && globals->viewSettings ? &globals->viewSettings->flags : nullptr, opt40SyntaxHighlighting,
            (copy & opt40SyntaxHighlighting) == 0);
    form_.documents().rehighlightAll();
  });

  // The results window.
  form_.setHandler(cmd::viewWindowsResults, [&validation] { validation.viewWindowsResultsClick(); });
  form_.setHandler(cmd::viewFocusResultsWindow, [this, &model, &validation] {
    if ((model.options().flags40 & f40ResultsWindow) == 0) validation.viewWindowsResultsClick();
    focusControlSafely(&form_, form_.resultsWindow().pane().ResultsPageControl);
  });
  form_.setHandler(cmd::viewNextResultsPage, [&navigation] { navigation.stepResultsPage(1); });
  form_.setHandler(cmd::viewPreviousResultsPage, [&navigation] { navigation.stepResultsPage(-1); });
  for (const TabItem &item : tabItems)
    form_.setHandler(item.id, [&navigation, page = item.page] { navigation.toggleResultsTab(page); });

  // The check marks of the submenus as they open.
  connect(form_.menu(MenuId::viewEditor), &QMenu::aboutToShow, this, [this] { renewEditorChecks(); });
  connect(form_.menu(MenuId::viewResultsTabs), &QMenu::aboutToShow, this, [this] { renewResultsTabChecks(); });
  connect(form_.menu(MenuId::options), &QMenu::aboutToShow, this, [this] { renewOptionsChecks(); });
  QMenu *windows = form_.menu(MenuId::viewWindows);
  connect(windows, &QMenu::aboutToShow, this, [this] {
    const WindowChecks checks = windowChecks(form_.model().options());
    form_.action(cmd::viewMessage)->setChecked(checks.message);
    form_.action(cmd::viewWindowsResults)->setChecked(checks.results);
    form_.action(cmd::viewStructure)->setChecked(checks.structure);
    form_.action(cmd::viewOpenDocuments)->setChecked(checks.openDocuments);
  });
  connect(form_.menu(MenuId::viewOther), &QMenu::aboutToShow, this, [this] {
    const OtherChecks checks = otherChecks(form_.model().options());
    form_.action(cmd::viewLinkInfoPanel)->setChecked(checks.linkInfoPanel);
    form_.action(cmd::viewStatusBar)->setChecked(checks.statusBar);
    form_.action(cmd::viewStatusBar)->setEnabled(checks.statusBarOffered);
  });
}

void FormViewMenu::renewEditorChecks() {
  const EditorChecks checks = editorChecks(form_.model().options());
  const std::pair<CommandId, bool> marks[] = {
      {cmd::viewAllGutterBars, checks.allGutterBars},   {cmd::viewHorzSplit, checks.horizontalSplit},
      {cmd::viewSplitView, checks.splitView},           {cmd::viewBookmarkGutter, checks.bookmarkBar},
      {cmd::viewFoldBar, checks.foldBar},               {cmd::lineHighlightButton, checks.messageLines},
      {cmd::viewLineNumbers, checks.lineNumbers},       {cmd::viewMultiLineTabs, checks.multiLineTabs},
      {cmd::viewRightMargin, checks.rightMargin},       {cmd::viewEditorMainTabs, checks.topTabs},
      {cmd::optionsWordWrap, checks.wordWrap},          {cmd::optionsWrapAtMargin, checks.wrapAtMargin},
      {cmd::viewWrapBookmark, checks.wrapSymbol},
  };
  for (const auto &[id, on] : marks)
    if (QAction *item = form_.action(id)) item->setChecked(on);
  form_.action(cmd::viewHorzSplit)->setEnabled(checks.splitView);
}

void FormViewMenu::renewResultsTabChecks() {
  WindowOptions &options = form_.model().options();
  for (const TabItem &item : tabItems) form_.action(item.id)->setChecked(resultsTabShown(options, item.page));
}

void FormViewMenu::renewOptionsChecks() {
  const WindowOptions &options = form_.model().options();
  const EditorChecks checks = editorChecks(options);
  // Every item of the two commands (the Options menu's and View > Editor's).
  for (QAction *item : form_.findChildren<QAction *>()) {
    const QString command = item->property(TBRDQEForm::commandProperty).toString();
    if (command == QLatin1String(cmd::optionsWordWrap.name.data())) item->setChecked(checks.wordWrap);
    if (command == QLatin1String(cmd::optionsWrapAtMargin.name.data())) item->setChecked(checks.wrapAtMargin);
  }
  form_.action(cmd::optionsSyntaxHighlighting)->setChecked((options.optionsFlags40 & opt40SyntaxHighlighting) != 0);
}

void FormViewMenu::buildLinkInfoPopup() {
  linksPanel_ = form_.resultsWindow().pane().findChild<QWidget *>(QStringLiteral("LinksPanel"));
  if (linksPanel_ == nullptr) return;
  auto *popup = new QMenu(linksPanel_);
  popup->setObjectName(QStringLiteral("LinkInfoPanelPopupMenu"));
  QAction *hide = popup->addAction(QStringLiteral("&Hide Link Information Panel"));
  hide->setObjectName(QStringLiteral("HideLinkInfoPanel"));
  connect(hide, &QAction::triggered, this, [this] { form_.runCommand(cmd::viewLinkInfoPanel); });
  linksPanel_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(linksPanel_, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &at) { popup->exec(linksPanel_->mapToGlobal(at)); });
}

void FormViewMenu::buildStatusBarPopup() {
  QStatusBar *bar = form_.statusBar();
  statusBarPopup_ = new QMenu(bar);
  statusBarPopup_->setObjectName(QStringLiteral("StatusBarPopupMenu"));
  QAction *hide = statusBarPopup_->addAction(QStringLiteral("&Hide Status Bar"));
  hide->setObjectName(QStringLiteral("HideStatusBar"));
  connect(hide, &QAction::triggered, this, [this] { hideStatusBar(form_.model()); });
  bar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bar, &QWidget::customContextMenuRequested, this,
          [this, bar](const QPoint &at) { statusBarPopup_->exec(bar->mapToGlobal(at)); });
}

void FormViewMenu::applyLayout(const LayoutPlan &plan) {
  if (linksPanel_ != nullptr && !plan.viewsOnly) linksPanel_->setVisible(plan.linksPanel);
}

QPlainTextEdit *FormViewMenu::scratchPad(int pad) const {
  ResultsPane &pane = form_.resultsWindow().pane();
  return pad == 1 ? pane.LMDScratchPad1Edit : pane.LMDScratchPad2Edit;
}

void FormViewMenu::scratchShown() {
  if (scratchLoaded_) return;
  scratchLoaded_ = true;
  EditorGlobals *globals = form_.appState();
  const EditorViewSettings *settings = globals ? globals->viewSettings.get() : nullptr;
  configureEditView(scratchPad(1), editview::scratchPad1);
  configureEditView(scratchPad(2), editview::scratchPad2);
  if (settings == nullptr || (settings->flags & f40KeepScratchPads) == 0) return;
  const StrStore *files[] = {&settings->scratchPad1File, &settings->scratchPad2File};
  for (int pad = 1; pad <= 2; ++pad) {
    QPlainTextEdit *edit = scratchPad(pad);
    edit->setPlainText(readScratchFile(qtext(files[pad - 1]->view())));
    edit->document()->setModified(false);
  }
  globals->vol.setState(volatileclass::stateScratchPadsLoaded, true);
}

void FormViewMenu::saveScratchPads() {
  EditorGlobals *globals = form_.appState();
  if (globals == nullptr || !globals->viewSettings) return;
  const EditorViewSettings &settings = *globals->viewSettings;
  ui::TextDocumentControl pad1(scratchPad(1)->document()), pad2(scratchPad(2)->document());
  const std::array<ScratchPad, 2> pads = {
      ScratchPad{&pad1, {}, std::u16string(settings.scratchPad1File.view())},
      ScratchPad{&pad2, {}, std::u16string(settings.scratchPad2File.view())},
  };
  try {
    if (::saveScratchPads(settings, globals->vol.hasState(volatileclass::stateScratchPadsLoaded), pads) > 0) {
      scratchPad(1)->document()->setModified(false);
      scratchPad(2)->document()->setModified(false);
    }
  } catch (const Exception &error) {
    form_.setStatusBarText(u"Cannot save the scratch pads: " + error.message(), statusError);
  }
}

bool FormViewMenu::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
      watched->objectName() == QLatin1String("MessagesPanel")) {
    if (form_.model().ready) form_.runCommand(cmd::validateIt);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace mainwin
