// The editor area's docks and pages, the integrated browser, the Shell windows, the View menu's panel switches and
// the window's placement and bar layout.
#include "editor/main/qt/form_panels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/documents/editor_controls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/state/editor_options.h"
#include "base/registry_access.h"
#include "base/string_array.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/lifecycle/internal_commands.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/open_document.h"
#include "editor/main/panel_layout.h"
#include "editor/main/shell_windows.h"
#include "editor/main/qt/browser_control.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/screens.h"
#include "ui/qt/widget_utilities.h"
#include "platform/folders.h"
#include "ui/help_addresses.h"

namespace mainwin {

namespace {

// The length goes along with the pointer because a view need not end in a zero; without it,
// fromUtf16 would read on until it met one.
QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
std::u16string utext(const QString &text) { return text.toStdU16String(); }

// The options that are kept between sessions, as opposed to the live bits in
// form_.model().options(). Null when there is no application state or it has no options yet, so
// each caller tests the result and then either falls back to a default or saves nothing.
EditorOptions *storedOptions(EditorGlobals *globals) {
  return globals ? globals->options.get() : nullptr;
}

// Milliseconds for measuring spans, not a time of day: callers compare it with the model's start
// tick or with an earlier value of their own.
uint64_t nowMs() { return sysclock::tickCountMs(); }

// The browse history's key: most recent first, an address added again moves to the front.
constexpr std::u16string_view browseHistoryKey = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenInWebBrowser";

// Returns the addresses in stored order, which is also the order of the address box, so entry 0 is
// the most recent. Without application state, a registry or the key, the result is empty and
// createBrowser puts in a default address.
std::vector<std::u16string> readBrowseHistory(const EditorGlobals *globals) {
  std::vector<std::u16string> entries;
  if (!globals || !globals->config.registry || !globals->config.registry->keyExists(browseHistoryKey)) return entries;
  StringArrayStore stored;
  stored.readRegistry(globals->config.registry.get(), RegistryRoot::currentUser, browseHistoryKey,
                      StringArrayStore::allEntries, 0);
  for (uint64_t i = 0; i < stored.count(); ++i) entries.emplace_back(stored.textAt(i).view());
  return entries;
}

// The box's items are the history itself: they are written from first to last, so their order in
// the box becomes the stored order. The text in the edit field is not an item, so goToAddress
// inserts it before calling this. An emptied box writes an empty list, which is how Clear Browser
// History works.
void writeBrowseHistory(EditorGlobals *globals, const QComboBox &box) {
  if (!globals || !globals->config.registry) return;
  StringArrayStore stored;
  for (int i = 0; i < box.count(); ++i)
    stored.add(box.itemText(i).toStdU16String().c_str(), StringArrayStore::atEnd | StringArrayStore::caseSensitive);
  stored.writeRegistry(globals->config.registry.get(), RegistryRoot::currentUser, browseHistoryKey,
                       StringArrayStore::allEntries, 0);
}

// Top, left and bottom map one to one; everything else falls to the right side, the floating and
// page sites included. dockPanel therefore deals with those two kinds before it asks.
Qt::DockWidgetArea areaOf(DockSite site) {
  switch (site) {
  case DockSite::editorLeft: return Qt::LeftDockWidgetArea;
  case DockSite::editorTop: return Qt::TopDockWidgetArea;
  case DockSite::editorBottom: return Qt::BottomDockWidgetArea;
  default: return Qt::RightDockWidgetArea;
  }
}

// The reverse of areaOf. NoDockWidgetArea also comes out as editorRight, so the handler of
// dockLocationChanged tests for it before it stores the result in site_.
DockSite siteOf(Qt::DockWidgetArea area) {
  switch (area) {
  case Qt::LeftDockWidgetArea: return DockSite::editorLeft;
  case Qt::TopDockWidgetArea: return DockSite::editorTop;
  case Qt::BottomDockWidgetArea: return DockSite::editorBottom;
  default: return DockSite::editorRight;
  }
}

// The engine's help context of the browser's help topic, and the page of its options window that holds the path
// mapping.
constexpr int32_t pathMappingOptionsPage = 128;
// How long a navigation lets a hidden panel's pending events run before it waits for the view.
constexpr int hiddenPanelSettleMs = 200;

// Used as the task dialog's content and, when that dialog can't be shown, as the text of the plain
// message box.
constexpr std::u16string_view quickHelpText =
    u"Browse Mode: When in browse mode, you can use the integrated web browser as a normal browser, and the HTML source "
    u"(from the DOM, not the original source) is shown in a \"WB Source\" tab in the editor. This lets you easily "
    u"validate HTML as you browse the web and is great for checking the HTML output of dynamic pages made with "
    u"languages like ASP and PHP.\n\n"
    u"Preview Mode: When in preview mode, the browser will change to show the currently selected document being "
    u"edited. This allows you see how your documents look in a browser while you work on them.\n\n"
    u"Auto Refresh in Preview Mode: Check this option to automatically refresh the browser view every few seconds when "
    u"in preview mode. This allows you to see the effect of your changes as you edit the source document in the "
    u"editor. The web browser must be in preview mode for this option to have an effect.\n\n"
    u"Auto Validate in Browse Mode: Check this option to automatically validate the page source as you browse the web "
    u"in the integrated web browser. The web browser must be in browse mode for this option to have an effect.";

// Asks where a window that the page opens goes: Yes in this browser, No in a pop-up of its own, Cancel nowhere.
NewWindowAnswer askNewWindow() {
  dialog::TaskDialogRequest request;
  request.commonButtons = dialog::TDB_YES | dialog::TDB_NO | dialog::TDB_CANCEL;
  request.icon = dialog::TaskIcon::question;
  request.title = u"Brindle: How To Open the New Window?";
  request.mainInstruction = u"The browser is trying to open a new window.";
  request.content = u"Select 'Yes' to open the new window in the integrated web browser.\n\nSelect 'No' to open a new "
                    u"pop-up window.\n\nSelect 'Cancel' to cancel and not open a new window.";
  dialog::TaskDialogAnswer answer;
  int button = 0;
  // taskDialog returns false when it could not show the dialog; the message box then asks the same
  // question, with main instruction and content joined into one text. Both report the same button
  // ids, so the mapping below serves either.
  if (dialog::taskDialog(request, answer))
    button = answer.button;
  else
    button = dialog::messageBox(nullptr, request.mainInstruction + u"\n\n" + request.content, request.title,
                                dialog::MB_YESNOCANCEL | dialog::MB_ICONQUESTION);
  if (button == dialog::IDYES) return NewWindowAnswer::inPlace;
  if (button == dialog::IDCANCEL) return NewWindowAnswer::cancel;
  // No ends up here, and so does an answer that is neither Yes nor Cancel.
  return NewWindowAnswer::popup;
}

} // namespace

// One Shell window: a folder tree above a file list with its filter, made when its panel is first shown.
class ShellWindow {
 public:
  // The dock is made with the form; the other pointers stay null until applyLayout fills the panel
  // the first time its bit is set. The widgets and models belong to their Qt parents, so nothing
  // is deleted here.
  QDockWidget *dock = nullptr;
  QTreeView *tree = nullptr;
  QTreeView *list = nullptr;
  QComboBox *filter = nullptr;
  QFileSystemModel *folders = nullptr;
  QFileSystemModel *files = nullptr;
  // The tree stands for the whole content, since applyLayout makes tree, list, filter and both
  // models in one run. Test this before using any of them: a panel that was not yet shown has only
  // its dock.
  bool created() const { return tree != nullptr; }
};

// The order matters. The editor area must exist before the browser and Shell docks are added to
// it, and the docks must exist, with their object names, before restoreBarsLayout, because
// restoreState finds docks by name. Availability comes last, as it touches the top tabs and the
// View command, and is forced so that the first state is applied even if nothing seems to differ.
FormPanels::FormPanels(TBRDQEForm &form) : QObject(&form), form_(form), browser_(form.model(), *this) {
  buildEditorArea();
  buildResultsArea();
  buildPages();
  buildBrowserPanel();
  buildShellPanels();
  registerCommands();
  restoreBarsLayout();
  restorePlacement();
  updateBrowserAvailability(true);
}

// Defined here although it is defaulted: shells_ owns ShellWindow objects through unique_ptr, and
// their destruction needs the complete class, which this source file defines.
FormPanels::~FormPanels() = default;

// Numbered as the user sees them: 2 gives the second panel, and other values give the first.
QDockWidget *FormPanels::shellPanel(int which) const { return shells_[which == 2 ? 1 : 0]->dock; }

// --- building ---------------------------------------------------------------------------------------------------

void FormPanels::buildEditorArea() {
  auto *sheet = form_.findChild<QWidget *>("LMDEditorsSheet");
  auto *splitter = form_.findChild<QSplitter *>("LMDEditsSplitter");
  auto *layout = static_cast<QVBoxLayout *>(sheet->layout());
  // The splitter leaves the sheet's layout first, because setCentralWidget hands it to the new
  // window; the window then takes the splitter's old place in that layout.
  layout->removeWidget(splitter);
  // The editor area is a window of its own, so that panels dock beside and below the edit views.
  editorArea_ = new QMainWindow(sheet);
  editorArea_->setObjectName("EditorsAndWBPanel");
  // A QMainWindow is a top-level window by default, even with a parent. The Widget flag makes it
  // an ordinary child that can sit in the sheet's layout.
  editorArea_->setWindowFlags(Qt::Widget);
  editorArea_->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
  editorArea_->setCentralWidget(splitter);
  layout->addWidget(editorArea_);
}

void FormPanels::buildResultsArea() {
  resultsArea_ = qobject_cast<QMainWindow *>(form_.findChild<QWidget *>("ResultsPanel"));
  messageDock_ = resultsArea_->findChild<QDockWidget *>("MessagePanelSPX", Qt::FindDirectChildrenOnly);
  // Sized again whenever it lands on a side, since its share depends on the results window and its
  // site. NoDockWidgetArea means it was not docked, so there is nothing to size.
  connect(messageDock_, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
    if (area != Qt::NoDockWidgetArea) sizeDockedPanel(messageDock_, PanelId::messageWindow);
  });
  messageDock_->installEventFilter(this);
  // The two kinds of watched object serve different events: the results window is watched for
  // Show, which settles a postponed width, and the docks for Close, which clears their option
  // bits.
  resultsArea_->installEventFilter(this);
  structureDock_ = form_.findChild<QDockWidget *>("StructureDockablePanelSPX");
  structureDock_->installEventFilter(this);
  openedDock_ = form_.findChild<QDockWidget *>("OpenDockablePanelSPX");
  openedDock_->installEventFilter(this);
}

void FormPanels::buildPages() {
  pages_ = form_.findChild<QStackedWidget *>("MainPageControl");
  topTabs_ = form_.findChild<QTabBar *>("MainTabControl");
  // The tab's index is what topTabClicked passes to browser_ and what setTopTab receives, so these
  // captions must keep their order.
  for (const char *caption : {"Preview", "Browser", "Vertical Split", "Horizontal Split"}) topTabs_->addTab(caption);
  // Makes one page: a sheet in the page control with an empty inner widget that has a layout. The
  // inner widget is returned, because dockPanel later moves the browser panel into that layout.
  const auto page = [this](const char *sheetName, const char *dockName) {
    auto *sheet = new QWidget(pages_);
    sheet->setObjectName(sheetName);
    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    auto *dock = new QWidget(sheet);
    dock->setObjectName(dockName);
    auto *dockLayout = new QVBoxLayout(dock);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(dock);
    pages_->addWidget(sheet);
    return dock;
  };
  // Preview is added before Browser, and the pages' indices follow from that. activePage and
  // showPage convert directly between index and MainPage, so a page put in between would shift the
  // meaning of both.
  previewDock_ = page("PreviewSheetX", "PreviewDock");
  browserDockPage_ = page("BrowserSheetX", "BrowserDock");
  // Connected after the tabs were added, so that a change of the current tab while the bar is
  // filled does not reach browser_.
  connect(topTabs_, &QTabBar::currentChanged, this, [this](int index) { topTabClicked(index); });
}

void FormPanels::topTabClicked(int index) {
  // Set while setTopTab moves the tab from code. Without this test, browser_ would be told of a
  // click that was its own doing.
  if (syncingTab_) return;
  // browser_ hears of a click twice, before and after shownTab_ takes the new index, so during the
  // first call shownTab_ still names the tab being left.
  browser_.mainTabControlChanging(index);
  shownTab_ = index;
  browser_.mainTabControlChange(index);
}

void FormPanels::buildBrowserPanel() {
  // The panel starts as a hidden dock at the right of the edit views. The browser control is not
  // made here: the panel holds a label in its place until createBrowser succeeds.
  browserDock_ = new QDockWidget(QStringLiteral("Web Browser"), editorArea_);
  browserDock_->setObjectName("WebBrowserPanelSPX");
  browserDock_->setAllowedAreas(Qt::AllDockWidgetAreas);
  wbMainPanel_ = new QWidget(browserDock_);
  wbMainPanel_->setObjectName("WBMainPanel");
  wbBody_ = new QVBoxLayout(wbMainPanel_);
  wbBody_->setContentsMargins(0, 0, 0, 0);
  wbBody_->setSpacing(0);

  auto *bar = new QWidget(wbMainPanel_);
  auto *barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  wbToolbar_ = new QToolBar(bar);
  wbToolbar_->setObjectName("WBToolbar");
  // Each connection has this object as its context, so it ends with the object. The action is
  // returned because the caller keeps those whose enabled state changes later.
  const auto button = [this](const char *name, const QString &caption, const QString &tip, auto work) {
    QAction *item = wbToolbar_->addAction(caption);
    item->setObjectName(name);
    item->setToolTip(tip);
    connect(item, &QAction::triggered, this, work);
    return item;
  };
  wbBack_ = button("WBBackBtn", "Back", "Back", [this] {
    // In browse mode Back and Forward walk the browser's history. In preview mode the browser
    // shows the current document, so they select the neighbouring document tab instead: -1 for the
    // previous, 1 for the next.
    if (!browser_.previewMode()) {
      if (control_) control_->back();
    } else if (form_.model().ready) {
      form_.selectNeighbourTab(-1);
    }
  });
  wbForward_ = button("WBForwardBtn", "Forward", "Forward", [this] {
    if (!browser_.previewMode()) {
      if (control_) control_->forward();
    } else if (form_.model().ready) {
      form_.selectNeighbourTab(1);
    }
  });
  wbStop_ = button("WBStopButton", "Stop", "Stop", [this] { stopBrowser(); });
  button("WBRefreshBtn", "Refresh", "Refresh", [this] { refresh(); });
  button("ViewWBSourceBtn", "WB Source", "Go to 'WB Source' Tab in Editor (shows web browser source)", [this] {
    if (!form_.model().ready) return;
    // The source document is made on demand if no page has delivered one yet, and then selected in
    // the editor.
    if (fileinfoclass *source = wbSourceDocument(sourceFindOrCreate)) form_.documents().tabs().selectTab(-1, source, 0);
  });

  auto *options = new QMenu(QStringLiteral("Options"), wbToolbar_);
  options->setObjectName("WBOptions");
  const auto item = [this, options](QMenu *in, const char *name, const QString &caption, auto work) {
    QAction *entry = in->addAction(caption);
    entry->setObjectName(name);
    connect(entry, &QAction::triggered, this, work);
    (void)options;
    return entry;
  };
  QAction *preview = item(options, "WBOptionsPreview", "&Preview Mode", [this] { browser_.previewModeClick(); });
  QAction *browse = item(options, "WBOptionsBrowse", "&Browse Mode", [this] { browser_.browseModeClick(); });
  options->addSeparator();
  // The menu items keep no state of their own. A click flips the bit in the options, and the
  // aboutToShow handlers set the check marks from the bits again, so a bit changed elsewhere still
  // shows correctly.
  QAction *autoRefresh = item(options, "WBOptionsAutoRefresh", "Auto &Refresh in Preview Mode",
                              [this] { form_.model().options().flags2V45 ^= f2AutoRefreshPreview; });
  QAction *autoValidate = item(options, "WBOptionsAutoValidate", "Auto &Validate in Browse Mode",
                               [this] { form_.model().options().flags2V45 ^= f2AutoValidateBrowse; });
  for (QAction *check : {preview, browse, autoRefresh, autoValidate}) check->setCheckable(true);
  options->addSeparator();
  QMenu *quick = options->addMenu(QStringLiteral("&Quick Dock"));
  quick->setObjectName("WBOptionsQuickDockSubmenu");
  QAction *bottom = item(quick, "WBOptionsQuickDockBottom", "&Bottom", [this] { browser_.quickDock(DockSite::editorBottom); });
  QAction *left = item(quick, "WBOptionsQuickDockLeft", "&Left", [this] { browser_.quickDock(DockSite::editorLeft); });
  QAction *right = item(quick, "WBOptionsQuickDockRight", "&Right", [this] { browser_.quickDock(DockSite::editorRight); });
  QAction *tab = item(quick, "WBOptionsQuickDockTab", "&Tab", [this] { browser_.quickDockTab(); });
  QAction *undock = item(quick, "WBOptionsQuickDockUndock", "&Undock", [this] { browser_.quickDock(DockSite::floating); });
  for (QAction *check : {bottom, left, right, tab, undock}) check->setCheckable(true);
  // The marks come from where the panel is now, not from the last item clicked, since the user can
  // also drag it. Tab is marked for either of the two pages. A panel docked at the top marks none,
  // because the submenu has no item for that site.
  connect(quick, &QMenu::aboutToShow, this, [this, bottom, left, right, tab, undock] {
    const DockSite site = panelSite();
    bottom->setChecked(site == DockSite::editorBottom);
    left->setChecked(site == DockSite::editorLeft);
    right->setChecked(site == DockSite::editorRight);
    tab->setChecked(isPageDock(site));
    undock->setChecked(site == DockSite::floating);
  });
  QMenu *mapping = options->addMenu(QStringLiteral("Path &Mapping"));
  mapping->setObjectName("WBOptionsPathMappingSubmenu");
  QAction *mapOn = item(mapping, "WBOptionsPathMappingEnable", "Enable Path &Mapping", [this] {
    // Turning the mapping on or off changes what the browser should show, so the page is refreshed
    // at once.
    form_.model().options().flags5 ^= f5PathMapping;
    refresh();
  });
  // This item and the next are the two states of a single bit, f5MapNavigatedOnly: clear here, set
  // there. The page is refreshed only while path mapping is on, because otherwise the bit has no
  // effect yet.
  QAction *mapLinks = item(mapping, "WBOptionsPathMappingInternalLinks", "Map Internal Links", [this] {
    form_.model().options().flags5 &= ~f5MapNavigatedOnly;
    if ((form_.model().options().flags5 & f5PathMapping) != 0) refresh();
  });
  QAction *mapNavigated = item(mapping, "WBOptionsPathMappingNavUrl", "Map Navigated URL Only", [this] {
    form_.model().options().flags5 |= f5MapNavigatedOnly;
    if ((form_.model().options().flags5 & f5PathMapping) != 0) refresh();
  });
  for (QAction *check : {mapOn, mapLinks, mapNavigated}) check->setCheckable(true);
  mapping->addSeparator();
  item(mapping, "WBOptionsPathMappingOptions", "Path Mapping &Options...", [this] {
    if (form_.model().ready) openZazuverivOptions(form_.windowToken(), pathMappingOptionsPage);
  });
  connect(mapping, &QMenu::aboutToShow, this, [this, mapOn, mapLinks, mapNavigated] {
    const uint32_t flags5 = form_.model().options().flags5;
    mapOn->setChecked((flags5 & f5PathMapping) != 0);
    mapLinks->setChecked((flags5 & f5MapNavigatedOnly) == 0);
    mapNavigated->setChecked((flags5 & f5MapNavigatedOnly) != 0);
  });
  options->addSeparator();
  QAction *silent = item(options, "WBOptionsSilentMode", "Silent Mode", [this] {
    form_.model().options().flags5 ^= f5BrowserSilent;
    // An existing browser is told at once; if there is none, the bit is enough, because
    // createBrowser passes it to the new control.
    if (control_) control_->setSilent((form_.model().options().flags5 & f5BrowserSilent) != 0);
  });
  QAction *statusBar = item(options, "WBOptionsStatusBar", "View Browser St&atus Bar", [this] {
    form_.model().options().flags5 ^= f5BrowserStatusBar;
    form_.messageBox(u"", u"Brindle: Browser Refresh", boxInformation,
                     u"This setting change may require a browser refresh before taking effect.", nullptr);
  });
  // Makes a click handler for one bit of flags3. Flipping the bit is followed by
  // applyBrowserPanelBars, which shows or hides the status bar and brings back a panel that was
  // hidden for the inactive program.
  const auto panelBit = [this](uint32_t bit) {
    return [this, bit] {
      form_.model().options().flags3 ^= bit;
      applyBrowserPanelBars();
    };
  };
  QAction *hideInactive = item(options, "WBOptionsHideWhenInactive", "Hide When Inactive", panelBit(f3BrowserHideInactive));
  QAction *undockedStatus =
      item(options, "WBOptionsUndockedStatusBar", "View Undocked S&tatus Bar", panelBit(f3BrowserUndockedStatus));
  for (QAction *check : {silent, statusBar, hideInactive, undockedStatus}) check->setCheckable(true);
  connect(options, &QMenu::aboutToShow, this, [this, silent, statusBar, hideInactive, undockedStatus] {
    const WindowOptions &o = form_.model().options();
    silent->setChecked((o.flags5 & f5BrowserSilent) != 0);
    statusBar->setChecked((o.flags5 & f5BrowserStatusBar) != 0);
    hideInactive->setChecked((o.flags3 & f3BrowserHideInactive) != 0);
    undockedStatus->setChecked((o.flags3 & f3BrowserUndockedStatus) != 0);
  });
  item(options, "WBOptionsClearHistory", "&Clear Browser History", [this] {
    // The box is emptied before it is written, because writeBrowseHistory stores whatever the box
    // holds; the other way round would save the old list again.
    address_->clear();
    writeBrowseHistory(form_.appState(), *address_);
    form_.setStatusBarText(u"Cleared integrated web browser history.", statusSuccess);
  });
  options->addSeparator();
  item(options, "WBHelpBtn", "&Help with Integrated Web Browser",
       [] { openEditorHelpTopic(u"integrated_web_browser.htm"); });
  item(options, "WBOptionsQuickHelp", "Q&uick Help", [this] {
    dialog::TaskDialogRequest request;
    request.title = u"Brindle: Web Browser Quick Help";
    request.mainInstruction = u"Web Browser Quick Help";
    request.content = std::u16string(quickHelpText);
    request.icon = dialog::TaskIcon::information;
    request.commonButtons = dialog::TDB_OK;
    dialog::TaskDialogAnswer answer;
    if (!dialog::taskDialog(request, answer)) form_.messageBox(quickHelpText, request.title, boxInformation, request.mainInstruction, nullptr);
  });
  connect(options, &QMenu::aboutToShow, this, [this, preview, browse, autoRefresh, autoValidate] {
    const WindowOptions &o = form_.model().options();
    preview->setChecked((o.flags2V45 & f2PreviewMode) != 0);
    browse->setChecked((o.flags2V45 & f2PreviewMode) == 0);
    autoRefresh->setChecked((o.flags2V45 & f2AutoRefreshPreview) != 0);
    autoValidate->setChecked((o.flags2V45 & f2AutoValidateBrowse) != 0);
  });
  auto *optionsButton = new QToolButton(wbToolbar_);
  optionsButton->setObjectName("WBOptionsBtn");
  optionsButton->setText(QStringLiteral("Options"));
  optionsButton->setMenu(options);
  optionsButton->setPopupMode(QToolButton::InstantPopup);
  wbToolbar_->addWidget(optionsButton);
  // Measured after the Options button was added, so that the width covers that button too. The
  // extra 5 is scaled to the form's resolution.
  wbToolbar_->setMinimumWidth(wbToolbar_->sizeHint().width() + ui::scaleToFormDpi(&form_, 5));
  barLayout->addWidget(wbToolbar_);

  wbBody_->addWidget(bar);
  // The address box and Go on a row of their own below the buttons.
  auto *addressPanel = new QWidget(wbMainPanel_);
  addressPanel->setObjectName("WBAddressBarPanel");
  auto *addressLayout = new QHBoxLayout(addressPanel);
  addressLayout->setContentsMargins(0, 0, 0, 0);
  address_ = new QComboBox(addressPanel);
  address_->setObjectName("WBOpenCombo");
  address_->setEditable(true);
  // goToAddress puts addresses into the box itself, without duplicates and the latest first. Qt's
  // own insertion on Enter would interfere with that order.
  address_->setInsertPolicy(QComboBox::NoInsert);
  connect(address_->lineEdit(), &QLineEdit::returnPressed, this, [this] { goToAddress(); });
  auto *go = new QPushButton(QStringLiteral("Go"), addressPanel);
  go->setObjectName("WBGoButton");
  connect(go, &QPushButton::clicked, this, [this] { goToAddress(); });
  address_->setMinimumWidth(ui::scaleToFormDpi(&form_, 50));
  addressLayout->addWidget(address_, 1);
  addressLayout->addWidget(go);
  barLayout->addStretch(1);
  wbBody_->addWidget(addressPanel);

  // Holds the place of the browser's widget: createBrowser swaps it for the control, and it stays
  // in view when no control can be made.
  missingLabel_ = new QLabel(QStringLiteral("The integrated web browser is not part of this build."), wbMainPanel_);
  missingLabel_->setObjectName("WBMissingLabel");
  missingLabel_->setAlignment(Qt::AlignCenter);
  wbBody_->addWidget(missingLabel_, 1);
  wbStatus_ = new QStatusBar(wbMainPanel_);
  wbStatus_->setObjectName("WBStatusBar");
  wbStatus_->hide();
  wbBody_->addWidget(wbStatus_);
  browserDock_->setWidget(wbMainPanel_);
  editorArea_->addDockWidget(Qt::RightDockWidgetArea, browserDock_);
  browserDock_->hide();
  // Follows a drag by the user into another side. While the panel sits on a page its parent is not
  // the editor area, and site_ must keep the page that dockPanel stored.
  connect(browserDock_, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
    if (area == Qt::NoDockWidgetArea || browserDock_->parent() != editorArea_) return;
    site_ = siteOf(area);
    updateDockPanels();
  });
  // Only the change to floating sets the site here. On the way back, the side comes from
  // dockLocationChanged or from dockPanel; the bars and sizes are updated in both directions.
  connect(browserDock_, &QDockWidget::topLevelChanged, this, [this](bool floating) {
    if (floating) site_ = DockSite::floating;
    updateDockPanels();
  });
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { applicationStateChanged(state); });
  browserDock_->installEventFilter(this);
  updateBrowserNavButtons();
}

void FormPanels::buildShellPanels() {
  // Only the empty docks are made, hidden. Their trees and lists read folders, so applyLayout
  // makes them when the panel is first shown.
  for (int i = 0; i < 2; ++i) {
    shells_[i] = std::make_unique<ShellWindow>();
    auto *dock = new QDockWidget(QStringLiteral("Shell %1").arg(i + 1), editorArea_);
    dock->setObjectName(QStringLiteral("Shell%1DockablePanelSPX").arg(i + 1));
    // Beside the edit views only: the top and bottom docks refuse them.
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Without the floatable feature a Shell panel stays docked, left or right of the edit views.
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    editorArea_->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    dock->installEventFilter(this);
    shells_[i]->dock = dock;
  }
  // The lists' popup.
  shellNewFolder_ = new QAction(QStringLiteral("&New Folder"), &form_);
  shellNewFolder_->setObjectName("ShellListNewFolder");
  connect(shellNewFolder_, &QAction::triggered, this, [this] { shellListNewFolder(); });
  shellRefresh_ = new QAction(QStringLiteral("&Refresh"), &form_);
  shellRefresh_->setObjectName("ShellListRefresh");
  connect(shellRefresh_, &QAction::triggered, this, [this] {
    // Triggers the View menu's command instead of doing the work here, so both ways in share one
    // handler, which refreshes both Shell windows.
    if (QAction *refresh = form_.action(cmd::viewRefreshShellWindows)) refresh->trigger();
  });
}

void FormPanels::shellListNewFolder() {
  if (!form_.model().ready) return;
  // The list with the focus, Shell 1 first.
  ShellWindow *target = nullptr;
  for (const auto &window : shells_) {
    // Asks the list's window for its focus widget, not the application: a window remembers that
    // widget even while another window, such as a popup, is active. Hidden panels and panels
    // without content are passed over.
    if (window->created() && window->dock->isVisible() && window->list->window()->focusWidget() == window->list) {
      target = window.get();
      break;
    }
  }
  if (target == nullptr) return;
  const QString parentPath = target->files->rootPath();
  const QModelIndex parent = target->files->index(parentPath);
  // The name is chosen by newShellFolderName, which is given a test for existing paths so that it
  // can pass over names already taken in this folder.
  const std::u16string name = newShellFolderName(utext(parentPath), [](std::u16string_view path) {
    return QFileInfo::exists(qtext(path));
  });
  const QModelIndex made = target->files->mkdir(parent, qtext(name));
  // mkdir returns an invalid index when the folder could not be made, for instance for lack of
  // rights. The status bar says so, and no row is selected or edited.
  if (!made.isValid()) {
    form_.setStatusBarText(newShellFolderFailedStatus(utext(parentPath)), 0);
    return;
  }
  target->list->setCurrentIndex(made);
  target->list->scrollTo(made);
  // Opens the name for editing straight away. It works although the list's edit triggers are off,
  // because it is an explicit call; it does need the model to be writable, which applyLayout sets.
  target->list->edit(made);
}

// Applies the kept sort column and widths to a list that was just filled. The list must have its
// model by now, as the count of columns comes from its header. Text that can't be read leaves the
// list as it is.
void FormPanels::restoreShellColumns(ShellWindow &window, const StrStore &text) {
  QHeaderView *header = window.list->header();
  const int32_t count = header->count();
  const int32_t ppi = form_.ppi();
  ShellListColumns columns;
  // A form that reports no resolution is treated as 96 pixels per inch, so that no width is scaled
  // by zero.
  if (!restoreShellListColumns(text.view(), count, ppi > 0 ? ppi : 96, columns)) return;
  // A negative column counts from the end.
  const int32_t sortColumn = columns.sortColumn >= 0 ? columns.sortColumn : count + columns.sortColumn;
  // With 4 columns, a kept -1 becomes 4 - 1 = 3, the last one. A kept 0 needs no call, as
  // applyLayout has already sorted by column 0, and a column beyond the count is ignored.
  if (columns.sortColumn != 0 && sortColumn < count) window.list->sortByColumn(sortColumn, Qt::AscendingOrder);
  for (int32_t column = 0; column < count; ++column) {
    const int32_t width = columns.widths[static_cast<size_t>(column)];
    // A width of 0 or less means that nothing usable was kept, and the column stays at its default
    // width.
    if (width > 0) window.list->setColumnWidth(column, width);
  }
}

void FormPanels::saveShellColumns() {
  EditorOptions *stored = storedOptions(form_.appState());
  if (!stored) return;
  for (int i = 0; i < 2; ++i) {
    const ShellWindow &window = *shells_[i];
    // A panel that was not shown in this session has no list to measure; its stored text is left
    // alone, so the widths from an earlier session survive.
    if (!window.created()) continue;
    const QHeaderView *header = window.list->header();
    std::vector<int32_t> widths;
    for (int column = 0; column < header->count(); ++column) widths.push_back(header->sectionSize(column));
    const std::u16string text = saveShellListColumns(header->sortIndicatorSection(), widths);
    (i == 0 ? stored->shellList1ColumnWidths : stored->shellList2ColumnWidths).setString(text.c_str());
  }
}

// Looks at events without consuming them: whatever is done here, the event goes on to the watched
// widget through the base class.
bool FormPanels::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && watched == browserDock_) browserPanelResized();
  // The Message Window is sized once the results window has its own size.
  if (event->type() == QEvent::Show && watched == resultsArea_ && messageSizePending_)
    QTimer::singleShot(0, this, [this] { sizeMessageWindow(); });
  if (event->type() == QEvent::Close) {
    auto *dock = qobject_cast<QDockWidget *>(watched);
    // The filter sees Close before the dock does, so the dock is not hidden yet and might refuse.
    // The zero timer runs panelClosed once the event has been handled, when isHidden() gives the
    // outcome.
    if (dock != nullptr) QTimer::singleShot(0, this, [this, dock] { panelClosed(dock); });
  }
  return QObject::eventFilter(watched, event);
}

void FormPanels::panelClosed(QDockWidget *dock) {
  // A dock that is still shown was not closed after all. At shutdown the docks close with the
  // window, and clearing their bits then would lose the user's choice of panels for the next
  // start.
  if (!dock->isHidden() || form_.model().shuttingDown) return;
  if (dock == browserDock_) {
    // The browser's wish to be shown is kept by browser_, not by a panel bit handled here, so it
    // is told and does the rest.
    browser_.panelHidden();
    return;
  }
  // The panel's bit follows it, so that the next refresh keeps it closed.
  WindowOptions &o = form_.model().options();
  if (dock == messageDock_) {
    o.flags3 &= ~f3MessageWindowA;
  } else if (dock == structureDock_) {
    o.flags3 &= ~f3StructurePanel;
  } else if (dock == openedDock_) {
    o.flags3 &= ~f3OpenDocumentsPanel;
  } else {
    // The Shell docks are what remains: the filter is installed on no other QDockWidget. The dock
    // of Shell 1 clears its own bit, the other one that of Shell 2.
    o.flags4 &= ~(dock == shells_[0]->dock ? f4Shell1Panel : f4Shell2Panel);
  }
  form_.model().updateLayout(0);
}

// Gives a docked panel its default share of the window it is docked in. A floating panel keeps its
// size. The site is found first, because the share depends on it, and the sizes of the form and
// both areas are handed to requestDock, which works out the result.
void FormPanels::sizeDockedPanel(QDockWidget *dock, PanelId panel) {
  if (dock->isFloating()) return;
  QMainWindow *area = dock == messageDock_ ? resultsArea_ : editorArea_;
  DockSite site = site_;
  if (dock == messageDock_) {
    // The Message Window lives in the results window and is either left or right there. The
    // browser's site is already known in site_; other docks are looked up in the editor area.
    site = resultsArea_->dockWidgetArea(dock) == Qt::LeftDockWidgetArea ? DockSite::resultsLeft : DockSite::resultsRight;
  } else if (dock != browserDock_) {
    site = siteOf(editorArea_->dockWidgetArea(dock));
  }
  DockMeasures m;
  m.formClientHeight = form_.height();
  m.editorsWidth = editorArea_->width();
  m.editorsHeight = editorArea_->height();
  m.resultsWidth = resultsArea_->width();
  m.ppi = form_.ppi();
  const DockDecision decision = requestDock(site, panel, m);
  // A refusal or a size of 0, as may come from areas not yet laid out, leaves the dock's size
  // alone.
  if (!decision.accept || decision.dockedSize <= 0) return;
  const bool sideways = site == DockSite::editorLeft || site == DockSite::editorRight || site == DockSite::resultsLeft ||
                        site == DockSite::resultsRight;
  // At the left or right the size is a width, at the top or bottom a height, so the direction
  // passed to Qt must follow the site.
  area->resizeDocks({dock}, {decision.dockedSize}, sideways ? Qt::Horizontal : Qt::Vertical);
}

void FormPanels::sizeMessageWindow() {
  // Sizes set in a window that is not visible do not hold. The flag postpones the work: the event
  // filter calls this method again after the results window is shown.
  messageSizePending_ = !resultsArea_->isVisible();
  if (messageSizePending_) return;
  // The width the user left it at, once, where a kept layout gives one; the default share otherwise.
  if (keptMessageWidth_ > 0 && !messageDock_->isFloating()) {
    resultsArea_->resizeDocks({messageDock_}, {keptMessageWidth_}, Qt::Horizontal);
    keptMessageWidth_ = 0;
    return;
  }
  sizeDockedPanel(messageDock_, PanelId::messageWindow);
}

void FormPanels::applyBrowserPanelBars() {
  if (form_.model().shuttingDown) return;
  const uint32_t flags3 = form_.model().options().flags3;
  // The panel's own status bar belongs to the floating state; when docked, it is hidden whatever
  // the option says.
  wbStatus_->setVisible(browserDock_->isFloating() && (flags3 & f3BrowserUndockedStatus) != 0);
  // Switched off, or docked again: a panel hidden for the inactive program comes back.
  if (hiddenInactive_ && (!browserDock_->isFloating() || (flags3 & f3BrowserHideInactive) == 0)) {
    hiddenInactive_ = false;
    // The panel returns only if the browser is still wanted: it may have been switched off while
    // it was hidden.
    if (browser_.wantedVisible()) browserDock_->show();
  }
}

// Hides a floating panel while the program is inactive and shows it again afterwards.
// hiddenInactive_ marks that the hiding was done here, so a panel the user closed is not brought
// back. hide() sends no close event, so panelClosed does not run and browser_ still counts the
// panel as wanted.
void FormPanels::applicationStateChanged(Qt::ApplicationState state) {
  if (form_.model().shuttingDown) return;
  const bool hide = (form_.model().options().flags3 & f3BrowserHideInactive) != 0 && browserDock_->isFloating();
  if (state != Qt::ApplicationActive) {
    if (!hide || browserDock_->isHidden()) return;
    hiddenInactive_ = true;
    browserDock_->hide();
  } else if (hiddenInactive_) {
    hiddenInactive_ = false;
    if (browser_.wantedVisible()) browserDock_->show();
  }
}

void FormPanels::browserPanelResized() {
  MainWindowModel &model = form_.model();
  if (model.shuttingDown || !model.ready || !browser_.wantedVisible()) return;
  // A panel on a page that is not in front may be resized with the window; its width would mean
  // nothing to the user then.
  if (isPageDock(site_) && !browser_.isBrowserViewShown()) return;
  // Resizes within the first seconds come from restoring the layout.
  if (nowMs() <= model.startTick() + 3000) return;
  // The page's width is the browser widget's, which is what a web page is laid out in; the dock's
  // own width serves only while no browser exists.
  const int width = control_ ? control_->widget()->width() : browserDock_->width();
  const std::u16string text = utext(QString::number(width)) + u" pixels wide";
  wbStatus_->showMessage(qtext(text));
  form_.setStatusBarText(text, statusNotice);
}

// Connects the View menu to this object. Most handlers follow one pattern: flip a bit in the
// options, then have the layout or the menus applied from the bits. Check marks are set just
// before a menu opens, from the same bits, and are not updated in between.
void FormPanels::registerCommands() {
  TBRDQEForm &f = form_;
  MainWindowModel &model = f.model();
  // Makes the handler of one tool bar's command. Capturing model by reference is sound after this
  // method returns, since it refers to the form's own model and not to a local object.
  const auto toolbar = [&model](ToolbarId bar) {
    return [&model, bar] {
      toggleToolbar(model.options(), bar);
      model.updateLayout(0);
    };
  };
  f.setHandler(cmd::viewToolbarsMain, toolbar(ToolbarId::main));
  f.setHandler(cmd::viewToolbarsFile, toolbar(ToolbarId::file));
  f.setHandler(cmd::viewToolbarsEditor, toolbar(ToolbarId::editor));
  f.setHandler(cmd::viewToolbarsAll, [&model] {
    setAllToolbars(model.options(), true);
    model.updateLayout(0);
  });
  f.setHandler(cmd::viewToolbarsNone, [&model] {
    setAllToolbars(model.options(), false);
    model.updateLayout(0);
  });
  connect(f.menu(MenuId::viewToolbars), &QMenu::aboutToShow, this, [this] {
    const ToolbarChecks checks = toolbarChecks(form_.model().options());
    form_.action(cmd::viewToolbarsMain)->setChecked(checks.main);
    form_.action(cmd::viewToolbarsFile)->setChecked(checks.file);
    form_.action(cmd::viewToolbarsEditor)->setChecked(checks.editor);
    form_.action(cmd::viewToolbarsAll)->setChecked(checks.all);
    form_.action(cmd::viewToolbarsNone)->setChecked(checks.none);
    form_.action(cmd::viewToolbarsLockToolbars)->setChecked(checks.lock);
  });
  // A tool bar closed by the user (its close item) clears its bit.
  const std::pair<const char *, ToolbarId> bars[] = {
      {"MainToolbarSPX", ToolbarId::main}, {"FileToolbarSPX", ToolbarId::file}, {"EditorToolbarSPX", ToolbarId::editor}};
  for (const auto &[name, id] : bars) {
    auto *bar = f.findChild<QToolBar *>(name);
    // The triggered signal comes from a user's click on the item, not from a change of the bar's
    // visibility by code, so updateLayout showing or hiding the bar does not lead back here. The
    // init capture copies id, as a structured binding could not be captured directly before C++20.
    connect(bar->toggleViewAction(), &QAction::triggered, this, [&model, id = id](bool shown) {
      setToolbarShown(model.options(), id, shown);
      model.updateLayout(0);
    });
  }
  const auto shell = [&model](uint32_t bit) {
    return [&model, bit] {
      if (!model.ready) return;
      model.options().flags4 ^= bit;
      model.updateLayout(0);
    };
  };
  f.setHandler(cmd::viewShell1, shell(f4Shell1Panel));
  f.setHandler(cmd::viewShell2, shell(f4Shell2Panel));
  f.setHandler(cmd::viewRefreshShellWindows, [this] {
    if (!form_.model().ready) return;
    for (const auto &window : shells_) {
      if (!window->created()) continue;
      // setRootPath does nothing when given the path it already has. Setting an empty path first
      // makes the second call count as a change, so that the folder is read again.
      const QString folder = window->files->rootPath();
      window->files->setRootPath(QString());
      window->files->setRootPath(folder);
    }
  });
  f.setHandler(cmd::viewWebBrowser, [this] { browser_.toggleWebBrowser(0); });
  f.setHandler(cmd::viewOtherWBControls, [this] {
    form_.model().options().flags5 ^= f5BrowserControls;
    // Forced, so that a refusal is reported: while the browser is in use, the method sets the bit
    // again and says why.
    updateBrowserAvailability(true);
  });
  connect(f.menu(MenuId::viewOther), &QMenu::aboutToShow, this, [this] {
    form_.action(cmd::viewOtherWBControls)->setChecked((form_.model().options().flags5 & f5BrowserControls) != 0);
  });
  connect(f.menu(MenuId::viewWindows), &QMenu::aboutToShow, this, [this] {
    const WindowChecks checks = windowChecks(form_.model().options());
    form_.action(cmd::viewShell1)->setChecked(checks.shell1);
    form_.action(cmd::viewShell2)->setChecked(checks.shell2);
    // The two Shell marks come from option bits, but the browser's mark from what is on screen, as
    // the panel may sit on a page that is not in front.
    form_.action(cmd::viewWebBrowser)->setChecked(browser_.isBrowserViewShown());
  });
  // View > Menus: the optional top-level menus and the Dynamic Help item.
  const auto menus = [this] {
    if (form_.model().shuttingDown) return;
    const WindowOptions &o = form_.model().options();
    if (QMenu *dragDrop = form_.menu(MenuId::dragAndDrop)) dragDrop->menuAction()->setVisible((o.flags4 & f4DragDropMenu) != 0);
    if (QMenu *tags = form_.menu(MenuId::tags)) tags->menuAction()->setVisible((o.flags4 & f4TagsMenu) != 0);
    if (QAction *help = form_.action(QString::fromLatin1(dynamicHelpButtonName.data(),
                                                         static_cast<qsizetype>(dynamicHelpButtonName.size()))))
      help->setVisible((o.flags5 & f5DynamicHelp) != 0);
  };
  // The pointer to member says which option word holds the bit, so one factory serves flags4 and
  // flags5 alike; for example, &WindowOptions::flags4 with f4TagsMenu flips the Tags menu.
  const auto menuBit = [&model, menus](uint32_t WindowOptions::*word, uint32_t bit) {
    return [&model, menus, word, bit] {
      model.options().*word ^= bit;
      menus();
    };
  };
  f.setHandler(cmd::viewMenusDragAndDrop, menuBit(&WindowOptions::flags4, f4DragDropMenu));
  f.setHandler(cmd::viewMenusTags, menuBit(&WindowOptions::flags4, f4TagsMenu));
  f.setHandler(cmd::viewMenusDynamicHelp, menuBit(&WindowOptions::flags5, f5DynamicHelp));
  connect(f.menu(MenuId::viewMenus), &QMenu::aboutToShow, this, [this] {
    const WindowOptions &o = form_.model().options();
    form_.action(cmd::viewMenusDragAndDrop)->setChecked((o.flags4 & f4DragDropMenu) != 0);
    form_.action(cmd::viewMenusTags)->setChecked((o.flags4 & f4TagsMenu) != 0);
    form_.action(cmd::viewMenusDynamicHelp)->setChecked((o.flags5 & f5DynamicHelp) != 0);
  });
  // Applied once at the start, so that the menus match the stored bits before the user opens View
  // > Menus.
  menus();
  const std::pair<CommandId, int32_t> styles[] = {
      {cmd::viewStyleNormal, 0}, {cmd::viewStyleDark, 1}, {cmd::viewStyleSlateGray, 2}, {cmd::viewStyleGlow, 3}};
  for (const auto &[id, style] : styles) {
    f.setHandler(id, [this, &model, style = style] {
      EditorGlobals *globals = form_.appState();
      // The choice is recorded in nextAppStyle as well as applied, and the submenu's check mark is
      // worked out from that record.
      if (globals) globals->nextAppStyle = style;
      model.applyStyle(0, style);
    });
  }
  // The table is captured by copy, because the handler runs long after this method and its local
  // array are gone. Without application state, -1 is passed for the next style, and the mark is
  // chosen from the model's current one.
  connect(f.menu(MenuId::viewOtherStyle), &QMenu::aboutToShow, this, [this, styles] {
    EditorGlobals *globals = form_.appState();
    const int32_t checked = globals ? checkedStyle(globals->nextAppStyle, globals->appStyle)
                                    : checkedStyle(-1, form_.model().style);
    for (const auto &[id, style] : styles) form_.action(id)->setChecked(style == checked);
  });
}

// --- layout -----------------------------------------------------------------------------------------------------

void FormPanels::applyLayout() {
  // Brings the panels in line with the option bits. It runs on each layout refresh, so it must be
  // harmless to repeat: a Shell panel's content is made only if it is missing.
  const WindowOptions &o = form_.model().options();
  const uint32_t bits[] = {f4Shell1Panel, f4Shell2Panel};
  for (int i = 0; i < 2; ++i) {
    ShellWindow &window = *shells_[i];
    const bool shown = (o.flags4 & bits[i]) != 0;
    window.dock->setVisible(shown);
    // During the form's construction the dock may be shown, but its content waits for a later
    // call, when this test lets it pass.
    if (!shown || window.created() || (form_.model().mode & modeConstructing) != 0) continue;
    // Made late, when first shown.
    EditorOptions *stored = storedOptions(form_.appState());
    form_.setStatusBarText(shellCreatingStatus, 0);
    const std::u16string name = i == 0 ? u"Shell 1" : u"Shell 2";
    form_.setStatusBarText(shellObjectsStatus(name, false), 0);
    StrStore *remembered = stored ? (i == 0 ? &stored->selectedFolder : &stored->selectedFolder2) : nullptr;
    // shellStartFolder gets the remembered folder and a test for existing folders. If it finds
    // none usable it returns an empty text; the remembered folder is then cleared and the list
    // starts in the home folder.
    std::u16string folder = shellStartFolder(remembered ? remembered->view() : std::u16string_view(),
                                             [](std::u16string_view path) { return QFileInfo(qtext(path)).isDir(); });
    if (folder.empty() && remembered) remembered->setString(u"");
    const QString start = folder.empty() ? qtext(folders::home()) : qtext(folder);

    auto *splitter = new QSplitter(Qt::Vertical, window.dock);
    splitter->setObjectName(QStringLiteral("Shell%1Splitter").arg(i + 1));
    window.folders = new QFileSystemModel(splitter);
    window.folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The tree's model covers the whole file system, so the user can go anywhere, while the list's
    // model is rooted in the one folder it shows.
    window.folders->setRootPath(QStringLiteral("/"));
    window.tree = new QTreeView(splitter);
    window.tree->setObjectName(QStringLiteral("ShellTree%1").arg(i + 1));
    window.tree->setModel(window.folders);
    // Column 0 is the name; the others, such as size and date, would only take up room in a folder
    // tree.
    for (int column = 1; column < window.folders->columnCount(); ++column) window.tree->hideColumn(column);
    window.tree->setHeaderHidden(true);
    window.tree->setCurrentIndex(window.folders->index(start));
    window.tree->scrollTo(window.folders->index(start));

    auto *listPane = new QWidget(splitter);
    listPane->setObjectName(QStringLiteral("ShellList%1Panel").arg(i + 1));
    auto *listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    window.filter = new QComboBox(listPane);
    window.filter->setObjectName(i == 0 ? "ShellListFileFilterCombo" : "ShellListFileFilterCombo2");
    if (stored) {
      for (uint64_t n = 0; n < stored->fileFilters.count(); ++n) window.filter->addItem(qtext(stored->fileFilters.textAt(n).view()));
    }
    window.files = new QFileSystemModel(listPane);
    window.files->setFilter(QDir::Files | QDir::Hidden);
    // Files that do not match the filter disappear from the list; by default Qt would show them
    // greyed.
    window.files->setNameFilterDisables(false);
    window.files->setRootPath(start);
    window.list = new QTreeView(listPane);
    window.list->setObjectName(QStringLiteral("ShellList%1").arg(i + 1));
    window.list->setModel(window.files);
    window.list->setRootIsDecorated(false);
    window.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    window.list->setRootIndex(window.files->index(start));
    window.list->setSortingEnabled(true);
    window.list->sortByColumn(0, Qt::AscendingOrder);
    // Names are edited only by the new-folder command.
    window.files->setReadOnly(false);
    window.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    window.list->setContextMenuPolicy(Qt::ActionsContextMenu);
    window.list->addActions({shellNewFolder_, shellRefresh_});
    listLayout->addWidget(window.filter);
    listLayout->addWidget(window.list, 1);
    window.dock->setWidget(splitter);

    // The handlers capture this pointer by value. It stays valid because the ShellWindow lives on
    // the heap and shells_ keeps it as long as this object exists.
    ShellWindow *w = &window;
    const auto applyFilter = [w, stored, i](int index) {
      // An entry from which no pattern can be read leaves the old filter in force, and its index
      // is not remembered.
      const std::optional<std::u16string> pattern = shellFilterPattern(utext(w->filter->itemText(index)));
      if (!pattern) return;
      QStringList patterns;
      for (const std::u16string &part : shellFilterPatterns(*pattern)) patterns << qtext(part);
      w->files->setNameFilters(patterns);
      if (stored) (i == 0 ? stored->shellListFileFilter : stored->shellListFileFilter2) = index;
    };
    connect(window.filter, &QComboBox::currentIndexChanged, this, applyFilter);
    const int filterIndex = stored ? (i == 0 ? stored->shellListFileFilter : stored->shellListFileFilter2) : 0;
    // The stored index may come from a longer list of filters. With 3 entries, a stored 5 or a
    // negative value selects entry 0.
    window.filter->setCurrentIndex(filterIndex >= 0 && filterIndex < window.filter->count() ? filterIndex : 0);
    // Called by hand because setting the index the box already has sends no signal, and the filter
    // would then not be applied at the start. If the index did change, the filter is simply set
    // twice.
    applyFilter(window.filter->currentIndex());
    // Connected after setModel, which gives the tree a new selection model, and after the start
    // folder was selected. From here on a change in the tree moves the list, is remembered as the
    // next start folder and appears in the status bar.
    connect(window.tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, w, remembered](const QModelIndex &current) {
              const QString path = w->folders->filePath(current);
              w->files->setRootPath(path);
              w->list->setRootIndex(w->files->index(path));
              if (remembered) remembered->setString(utext(path).c_str());
              form_.setStatusBarText(utext(path), 0);
            });
    connect(window.list, &QAbstractItemView::doubleClicked, this, [this, w] {
      if (!form_.model().ready) return;
      // Opens the whole selection, not only the row that was clicked. selectedRows() gives one
      // index per row, so a file is not opened once for each of its columns. Folders are skipped.
      for (const QModelIndex &index : w->list->selectionModel()->selectedRows()) {
        if (!w->files->isDir(index)) form_.openFile(w->files->filePath(index));
      }
    });
    if (stored) restoreShellColumns(window, i == 0 ? stored->shellList1ColumnWidths : stored->shellList2ColumnWidths);
    const int32_t percent = stored ? (i == 0 ? stored->horzSplit2Position : stored->horzSplit2Position2) : 40;
    // Only the proportion counts, as the splitter scales the sizes to its height. The default of
    // 40 gives 400 to 600: two fifths for the tree, three fifths for the list.
    splitter->setSizes({percent * 10, (100 - percent) * 10});
    form_.setStatusBarText(shellObjectsStatus(name, true), 0);
  }
  // The browser panel follows its switch when the two differ (a restored layout may show the panel before the
  // browser exists).
  if (browser_.wantedVisible() != panelVisible() || (browser_.wantedVisible() && !control_))
    browser_.layoutWebBrowser(layoutBrowserNoNavigate);
}

void FormPanels::updateDockPanels() {
  // The dragged or restored panel gets its default share only when docked at a side of the edit
  // views: a page gives it the whole area, and a floating one keeps its own size.
  if (!browserDock_->isHidden() && !isPageDock(site_) && site_ != DockSite::floating)
    sizeDockedPanel(browserDock_, PanelId::webBrowser);
  applyBrowserPanelBars();
  browser_.viewTabsFollowPanel();
}

void FormPanels::updateViewButtons() { setBrowserChecks(browser_.isBrowserViewShown()); }

void FormPanels::setBrowserChecks(bool checked) {
  if (QAction *item = form_.action(cmd::viewWebBrowser)) item->setChecked(checked);
}

// Shows or hides what only the browser needs: the top tabs and the View command. Without force,
// nothing is done when the command already has the right state. With force, the state is applied
// regardless and a refusal is reported.
void FormPanels::updateBrowserAvailability(bool force) {
  WindowOptions &o = form_.model().options();
  QAction *command = form_.action(cmd::viewWebBrowser);
  // A build without a browser offers no tab and no command that only the browser serves.
  const bool on = (o.flags5 & f5BrowserControls) != 0 && browserOffered();
  if (!force && command->isEnabled() == on && command->isVisible() == on) return;
  // The controls can't be switched off while a browser is in use, as the user would be left
  // without the means to close it. The option bit is set again, so that it agrees with what is
  // shown.
  if (!on && control_ && browser_.wantedVisible()) {
    o.flags5 |= f5BrowserControls;
    if (force) form_.setStatusBarText(u"Web browser currently being used; browser controls enabled.", statusNotice);
    return;
  }
  topTabs_->setVisible(on);
  command->setVisible(on);
  command->setEnabled(on);
}

// --- BrowserPanelHost ----------------------------------------------------------------------------------------------

bool FormPanels::createBrowser() {
  // May be called repeatedly; the control is made once, and everything below runs a single time
  // after a success.
  if (control_) return true;
  form_.setStatusBarText(browserLoading, statusNotice);
  control_ = makeBrowserControl(wbMainPanel_);
  // The failure is reported and the label stays in its place. control_ remains null, which the
  // other methods test, so the panel works on without a browser.
  if (!control_) {
    browserCreateFailed();
    updateBrowserNavButtons();
    return false;
  }
  // replaceWidget returns the layout item of the removed widget, and the caller owns it; hence the
  // delete. The label itself is not deleted but only hidden.
  delete wbBody_->replaceWidget(missingLabel_, control_->widget());
  missingLabel_->hide();
  control_->widget()->show();
  // Nothing has been navigated to yet. Until navigateBrowser sets this, refresh and
  // autoRefreshPreview do nothing, so an empty view is not reloaded.
  browser_.browserNavigated = false;
  control_->onLoadFinished = [this](bool ok) {
    if (ok) documentComplete(completeLoaded);
    if ((form_.model().interfaceFlags & ifF8BeforeBrowser) != 0) {
      // The flag is cleared before the panel is shown, so this happens once, after the first load
      // that finishes, whether it went well or not.
      form_.model().interfaceFlags &= ~ifF8BeforeBrowser;
      browser_.toggleWebBrowser(browserSetVisible);
    }
  };
  control_->onTitleChanged = [this](const QString &title) {
    if (form_.model().shuttingDown || !browser_.wantedVisible()) return;
    browserDock_->setWindowTitle(qtext(browserPanelCaption(utext(title), browser_.previewMode())));
  };
  control_->onHistoryChanged = [this] {
    // In preview mode the two buttons change documents and stay enabled, so the browser's history
    // must not switch them off.
    if (browser_.previewMode() || !control_) return;
    wbBack_->setEnabled(control_->canGoBack());
    wbForward_->setEnabled(control_->canGoForward());
  };
  control_->onNewWindowRequested = [] { return askNewWindow(); };
  control_->setSilent((form_.model().options().flags5 & f5BrowserSilent) != 0);
  // The history is read when the browser is first made, and only into an empty box, so addresses
  // already there are neither lost nor doubled.
  if (address_->count() == 0) {
    for (const std::u16string &entry : readBrowseHistory(form_.appState())) address_->addItem(qtext(entry));
    if (address_->count() == 0) address_->addItem(qtext(u"https://" + ui::makerSiteHost() + u"/"));
    address_->setCurrentIndex(0);
  }
  browserTimer_ = new QTimer(this);
  browserTimer_->setObjectName("browserTimer");
  // Ticks every 10 seconds. Each tick only asks for an automatic refresh, and autoRefreshPreview
  // decides whether one is due.
  browserTimer_->setInterval(10000);
  connect(browserTimer_, &QTimer::timeout, this, [this] { browserTimerTimer(); });
  browserTimer_->start();
  updateBrowserNavButtons();
  return true;
}

void FormPanels::browserCreateFailed() {
  form_.model().options().flags5 &= ~f5BrowserControls;
  updateBrowserAvailability(true);
  // The qualified name is needed: inside the class, the plain name would mean this method and not
  // the text of the same name.
  form_.setStatusBarText(mainwin::browserCreateFailed, statusError);
  // The status bar tells of each failed attempt, but the message box comes up once per run. The
  // option bit was cleared above, so the browser's commands are gone until it is set again.
  if (createErrorShown_) return;
  createErrorShown_ = true;
  const std::u16string more =
      browserBuiltIn()
          ? u"\n\nMore: the integrated browser's module could not be loaded (" + browserModuleError() +
                u").\n\nInstall Qt WebEngine (tools/install-deps installs it), then restart this program."
          : std::u16string(u"\n\nMore: this build of Brindle has no integrated browser (it was built without Qt "
                           u"WebEngine).\n\nInstall Qt WebEngine and build with BRD_WEBENGINE=ON, then restart this "
                           u"program.");
  form_.messageBox(more, u"Brindle: Browser Error", boxInformation, mainwin::browserCreateFailed, nullptr);
}

bool FormPanels::browserExists() const { return control_ != nullptr; }

// Asks whether the panel is hidden, not whether it is visible on screen: a panel on a page in the
// background, or in a window not yet shown, still counts as shown. applyLayout compares this with
// the browser's wanted state.
bool FormPanels::panelVisible() const { return !browserDock_->isHidden(); }

void FormPanels::setPanelVisible(bool visible) { browserDock_->setVisible(visible); }

DockSite FormPanels::panelSite() const { return site_; }

// Moves the panel between three kinds of place: a page, a window of its own, or a side of the edit
// views. site_ is set in each branch. The shown state is noted first and put back at the end,
// because giving a widget a new parent hides it.
void FormPanels::dockPanel(DockSite site) {
  const bool shown = !browserDock_->isHidden();
  const bool inArea = browserDock_->parent() == editorArea_;
  if (isPageDock(site)) {
    QWidget *page = site == DockSite::preview ? previewDock_ : browserDockPage_;
    // The panel must leave the editor area's dock layout before it becomes a plain child of the
    // page, otherwise that layout would go on counting it.
    if (inArea) editorArea_->removeDockWidget(browserDock_);
    if (browserDock_->parent() != page) {
      browserDock_->setParent(page);
      page->layout()->addWidget(browserDock_);
    }
    browserDock_->setFloating(false);
    // On a page it can be closed but not dragged or floated, as it is no longer managed by a dock
    // area. The full set of features is restored below when it leaves the page.
    browserDock_->setFeatures(QDockWidget::DockWidgetClosable);
    site_ = site;
    browserDock_->setVisible(shown);
    return;
  }
  if (!inArea) {
    // Coming from a page: taken out of the page's layout and given back to the editor area, where
    // addDockWidget or setFloating can manage it again.
    browserDock_->parentWidget()->layout()->removeWidget(browserDock_);
    browserDock_->setParent(editorArea_);
  }
  browserDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                            QDockWidget::DockWidgetFloatable);
  if (site == DockSite::floating) {
    // Docked first and floated second, so that the panel has a side to return to when the user
    // docks it again.
    if (!inArea) editorArea_->addDockWidget(Qt::RightDockWidgetArea, browserDock_);
    browserDock_->setFloating(true);
    site_ = DockSite::floating;
    browserDock_->setVisible(shown);
    return;
  }
  editorArea_->addDockWidget(areaOf(site), browserDock_);
  browserDock_->setFloating(false);
  site_ = site;
  browserDock_->setVisible(shown);
  // Quick docking: 45 percent of the window's width beside the views, half of the height above the results below.
  const bool sideways = site == DockSite::editorLeft || site == DockSite::editorRight;
  // The results height is kept at 96 pixels per inch and scaled here. With a form of 1600 by 1000,
  // a results height of 200 and 144 ppi: beside the views 1600 * 45 / 100 = 720; below them (1000
  // - 300) / 2 = 350.
  const int size = sideways ? form_.width() * 45 / 100 : (form_.height() - form_.resultsHeight96() * form_.ppi() / 96) / 2;
  if (size > 0) editorArea_->resizeDocks({browserDock_}, {size}, sideways ? Qt::Horizontal : Qt::Vertical);
}

MainPage FormPanels::activePage() const { return static_cast<MainPage>(pages_->currentIndex()); }

void FormPanels::showPage(MainPage page) { pages_->setCurrentIndex(static_cast<int>(page)); }

// Moves the tab without acting as a click: syncingTab_ is set around the change, so topTabClicked
// returns at once. shownTab_ has to be set here, since that handler does not get to do it.
void FormPanels::setTopTab(int32_t tab) {
  shownTab_ = tab;
  syncingTab_ = true;
  topTabs_->setCurrentIndex(tab);
  syncingTab_ = false;
}

void FormPanels::stopBrowser() {
  if (control_) control_->stop();
}

void FormPanels::focusEditView() {
  if (QPlainTextEdit *view = form_.currentEditView()) view->setFocus();
}

// In preview mode both directions stay enabled, as they step through documents; in browse mode
// they follow the browser's history and are off without a browser. Call it after a change of mode
// or of control_.
void FormPanels::updateBrowserNavButtons() {
  const bool preview = browser_.previewMode();
  wbBack_->setToolTip(preview ? QStringLiteral("Preview Previous Document") : QStringLiteral("Back"));
  wbForward_->setToolTip(preview ? QStringLiteral("Preview Next Document") : QStringLiteral("Forward"));
  wbBack_->setEnabled(preview || (control_ && control_->canGoBack()));
  wbForward_->setEnabled(preview || (control_ && control_->canGoForward()));
  wbStop_->setEnabled(control_ != nullptr);
}

void FormPanels::hideWBSourceTab() {
  fileinfoclass *source = wbSourceDocument(sourceFindOnly);
  // The source tab is left alone while it is the current document. The search must not create one,
  // or hiding the tab would bring a document into being.
  if (source != nullptr && source != form_.currentFileInfo())
    form_.documents().tabs().selectTab(-1, source, selectHide | selectNested | selectQuiet);
}

void FormPanels::queueBrowserTips() {
  // The tips wait for two idle calls, so that the panel has been shown first.
  CommandQueue &queue = form_.model().queue();
  queue.queueCommand(editor::cmdPause, u"", 0);
  queue.queueCommand(editor::cmdPause, u"", 0);
  queue.queueCommand(cmdBrowserTips, u"", queueInternal);
}

void FormPanels::maximisePanel() {
  if (browserDock_->parent() != editorArea_ || browserDock_->isFloating() || browserDock_->isHidden()) return;
  const Qt::DockWidgetArea area = editorArea_->dockWidgetArea(browserDock_);
  if (area == Qt::NoDockWidgetArea) return;
  // The panels beside it in the same dock give up their length down to their least.
  QList<QDockWidget *> docks{browserDock_};
  QList<int> sizes;
  const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
  sizes << (sideways ? editorArea_->height() : editorArea_->width());
  for (QDockWidget *dock : editorArea_->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
    if (dock == browserDock_ || dock->isHidden() || dock->isFloating() || editorArea_->dockWidgetArea(dock) != area)
      continue;
    // Panels stacked as tabs over the browser share its space and take no length from it, so
    // shrinking them would shrink the browser too.
    if (editorArea_->tabifiedDockWidgets(browserDock_).contains(dock)) continue;
    docks << dock;
    sizes << 1; // each keeps at least its least size
  }
  // Panels at the left or right are stacked one above the other, so heights are shared out there,
  // and widths at the top or bottom. With an area 600 high and one neighbour, the request is 600
  // to 1. Alone in its dock, the browser already has the full length.
  if (docks.size() > 1) editorArea_->resizeDocks(docks, sizes, sideways ? Qt::Vertical : Qt::Horizontal);
}

void FormPanels::queueMaximisePanel() {
  form_.model().queue().queueCommand(cmdMaximiseBrowserPanel, u"", queueInternal);
}

// --- previewing and browsing ---------------------------------------------------------------------------------------

std::u16string FormPanels::previewExtensions() const {
  // The user's list of extensions wins if it is there and not empty; otherwise the built-in list
  // applies, so clearing the setting does not switch previewing off.
  EditorGlobals *globals = form_.appState();
  if (globals && globals->viewSettings && !globals->viewSettings->browserPreviewExtensions.isEmpty())
    return std::u16string(globals->viewSettings->browserPreviewExtensions.view());
  return std::u16string(defaultPreviewExtensions);
}

// The flags add tests. With none, any document passes; null fails in any case, so callers can hand
// over the current document unchecked.
bool FormPanels::previewableDocument(const fileinfoclass *document, uint32_t flags) const {
  if (document == nullptr) return false;
  // A document without a path has no extension to judge by and passes.
  if ((flags & previewByExtension) != 0 && !document->file.path.empty() && !hasPreviewExtension(document->file.path, previewExtensions()))
    return false;
  // The WB Source document holds the browser's own page, so previewing it would show the browser
  // its own output; a document without text has nothing to show.
  if ((flags & previewOwnText) != 0 && ((document->flags & fileinfoclass::flagBrowserSource) != 0 || !document->hasText()))
    return false;
  return true;
}

QString FormPanels::addressText() const { return address_->currentText(); }

void FormPanels::setAddressText(const QString &text) { address_->setEditText(text); }

// Leads all navigation through the same steps: settle the flags, show the panel, find the address,
// check it, stop the old load, start the new one. Sources of an address are tried in order, and a
// later one replaces an earlier. The result tells callers why nothing happened; refresh relies on
// navAlreadyShown.
int32_t FormPanels::navigateBrowser(std::u16string_view text, uint32_t flags) {
  // The caller leaves the choice to the current mode: flags and text passed along with it are
  // dropped.
  if ((flags & navByMode) != 0) {
    flags = navigateFlagsByMode(browser_.previewMode());
    text = {};
  }
  if ((flags & navNoShow) == 0 && browser_.mayChange() && !browser_.wantedVisible()) {
    form_.model().options().flags40 |= f40BrowserEnabled;
    // The layout is told not to navigate, because the navigation follows right here; otherwise the
    // page would be loaded twice.
    browser_.layoutWebBrowser(layoutBrowserNoNavigate);
  }
  std::u16string address(text);
  if ((flags & navPreview) != 0) {
    fileinfoclass *document = form_.currentFileInfo();
    if (document == nullptr) return navDone;
    if (!previewableDocument(document, previewOwnText)) return navNotPreviewable;
    // The browser is given a copy on disk, not the document's own file, so unsaved edits show up.
    // A result other than 0 yields no address, and without another source the method ends with
    // navNothing.
    const int32_t saved = document->saveToFile(nullptr, -1, false, fileinfoclass::savePreviewCopy);
    address = saved == 0 ? document->file.tempPreviewPath : std::u16string();
    // "Map Navigated URL Only": the copy's address through the engine's path mapping.
    const uint32_t mapping = f5PathMapping | f5MapNavigatedOnly;
    const EngineApi &engine = form_.engine();
    // Needs both bits: mapping on, and limited to the navigated address. When the engine returns
    // null or an empty text, the copy's own path stays.
    if ((form_.model().options().flags5 & mapping) == mapping && !address.empty() && engine.QNBGetString5W) {
      const char16_t *mapped = engine.QNBGetString5W(24006, address.c_str());
      if (mapped && *mapped) address = mapped;
    }
    // Noted before the early returns below, so that documentShown does not navigate again for a
    // document the browser already shows.
    previewed_ = document;
    // Two ways to find that nothing new needs loading: the save reports 1, or the browser's
    // location is already this very file. refresh then reloads the page instead.
    if ((flags & navUnlessShown) != 0) {
      if (saved == 1) return navAlreadyShown;
      if (control_ && !address.empty() && control_->location().isLocalFile() &&
          control_->location().toLocalFile() == qtext(address))
        return navAlreadyShown;
    }
  }
  if ((flags & navFromAddressBox) != 0) address = utext(addressText());
  if ((flags & navProgramFile) != 0) {
    EditorGlobals *globals = form_.appState();
    // The text is a name relative to the program folder, put together here into a full path.
    address = (globals ? std::u16string(globals->config.programFolder.view()) : std::u16string()) + u"/" + address;
  }
  if (address.empty()) return navNothing;
  if (!isPreviewableAddress(address, previewExtensions())) return navDone;
  // Tested only now, because showing the panel above may have made the browser, or failed to.
  if (!control_) return navBrowserGone;
  if ((flags & navNoStop) == 0) control_->stop();
  // A hidden panel's view may still be busy with its last load (a stop ends it a moment later): its events run
  // first, then the view is waited for.
  if (!wbMainPanel_->isVisible()) {
    // Other code can run while events are pumped, the removal of the browser included. That is why
    // the wait asks for control_ anew each time and can end with missing.
    ui::pumpMessages(hiddenPanelSettleMs);
    const ui::WebViewState view =
        ui::waitForWebView([this] { return control_ != nullptr; }, [this] { return control_->webViewReady(); });
    if (view == ui::WebViewState::missing) return navBrowserGone;
  }
  const QString target = qtext(address);
  const QUrl url = target.startsWith('/') ? QUrl::fromLocalFile(target) : QUrl(target);
  bool ok = control_->navigate(url);
  if (!ok && !target.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive) &&
      !target.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive))
    ok = control_->navigate(QUrl(QStringLiteral("http://") + target));
  if (!ok) form_.setStatusBarText(browserNavigationFailed, statusError);
  browser_.browserNavigated = true;
  if ((flags & navShowAddress) != 0) setAddressText(url.toString());
  // Starts the interval anew, so that the next automatic refresh does not follow right after this
  // load.
  if ((flags & navRestartTimer) != 0 && browserTimer_) browserTimer_->start();
  return navDone;
}

// In preview mode the document is saved and shown again; if the browser is already at that copy, a
// reload is enough. In browse mode the current page is simply loaded again. The focus then goes
// back to the edit view, so that typing is not interrupted.
void FormPanels::refresh() {
  if (!browser_.browserNavigated || !control_) return;
  fileinfoclass *document = form_.currentFileInfo();
  if (browser_.previewMode() && previewableDocument(document, previewOwnText)) {
    if (navigateBrowser(u"", navNoShow | navShowAddress | navRestartTimer | navPreview | navUnlessShown) ==
        navAlreadyShown)
      control_->reload();
  } else {
    control_->stop();
    control_->reload();
  }
  focusEditView();
  if (browser_.previewMode() && (form_.model().options().flags2V45 & f2AutoRefreshPreview) != 0 && browserTimer_)
    browserTimer_->start();
}

void FormPanels::goToAddress() {
  const QString text = addressText();
  // 0 means that the address is already at the top, and nothing moves. -1 means that it is new, a
  // higher index that it moves up: with a, b, c in the box, going to c removes index 2 and gives
  // c, a, b. The text was copied beforehand, since removing items may change the edit field.
  if (address_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) != 0) {
    const int old = address_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (old > 0) address_->removeItem(old);
    address_->insertItem(0, text);
    address_->setCurrentIndex(0);
  }
  writeBrowseHistory(form_.appState(), *address_);
  form_.setStatusBarText(u"Navigating to: " + utext(text), statusNotice);
  // No flags: the panel is shown if necessary, and a load still running is stopped.
  navigateBrowser(utext(text), 0);
}

// Called after a load; puts the real address, after redirects, into the box and asks for the
// page's source. 0 means that the request was made. The other results say why not: 4 shutting
// down, 3 browser not wanted, 1 load not finished, -3 no browser or no location.
int32_t FormPanels::documentComplete(uint32_t flags) {
  if (form_.model().shuttingDown) return 4;
  if (!control_) return -3;
  if (!browser_.wantedVisible()) return 3;
  if ((flags & completeLoaded) == 0) return 1;
  const QUrl location = control_->location();
  if (location.isEmpty()) return -3;
  setAddressText(location.toString());
  requestBrowserSource();
  return 0;
}

// Runs a script in the page that returns its source. The user may name a script file of their own.
// If it does not exist, the default script is used; if it exists but can't be read, no source is
// fetched. Either case is reported with a beep.
void FormPanels::requestBrowserSource() {
  if (!control_) return;
  QString script = qtext(defaultSourceScript);
  EditorGlobals *globals = form_.appState();
  const QString file = globals && globals->viewSettings
                           ? qtext(globals->viewSettings->browserScriptGetSourceFile.view()).trimmed()
                           : QString();
  if (!file.isEmpty()) {
    if (QFileInfo::exists(file)) {
      QFile in(file);
      if (!in.open(QIODevice::ReadOnly)) {
        form_.setStatusBarText(u"Error reading browser script file: " + utext(file), statusError | statusBeep);
        return;
      }
      script = QString::fromUtf8(in.readAll());
    } else {
      form_.setStatusBarText(u"\"" + utext(file) + u"\" does not exist; using default script to get browser source instead.",
                             statusError | statusBeep);
    }
  }
  // The result arrives later through the callback, so the page may have changed by then;
  // sourceReceived reads the browser's location at that time.
  control_->runScript(script, [this](const QString &result) { sourceReceived(result); });
}

// The document is known by its flag, not by its path, because the path changes with each page.
// With sourceFindOnly the result may be null; with sourceFindOrCreate it is null only if no
// document could be opened.
fileinfoclass *FormPanels::wbSourceDocument(uint32_t flags) {
  for (fileinfoclass *document : form_.documents().documents()) {
    if ((document->flags & fileinfoclass::flagBrowserSource) != 0) return document;
  }
  if ((flags & sourceFindOrCreate) == 0) return nullptr;
  // In preview mode the new document is opened without being selected: a selection would take the
  // user away from the document being previewed.
  const uint32_t request = browser_.previewMode() ? uint32_t{openNoSelect} : 0u;
  if (form_.documents().newDocument(-1, request) != openOpened) return nullptr;
  // Relies on newDocument adding the new document at the end of the list.
  fileinfoclass *document = form_.documents().documents().back();
  document->flags |= fileinfoclass::flagBrowserSource;
  // Shown in its row's edit view when it is selected.
  if (request == 0) form_.documents().tabs().selectTab(-1, document, 0);
  return document;
}

void FormPanels::sourceReceived(const QString &result) {
  if (result.isEmpty()) return;
  const uint64_t now = nowMs();
  // One page can report the end of loading more than once. The same text within half a second of
  // the last is dropped: at 1000 and again at 1300 counts once, at 1500 it is taken again.
  if (result == lastSource_ && now - lastSourceMs_ < 500) return;
  lastSource_ = result;
  lastSourceMs_ = now;
  QString text = QUrl::fromPercentEncoding(result.toUtf8());
  // The decoded result may come in quotation marks, which are not part of the page. The length
  // test keeps a lone quotation mark from being taken for both the opening and the closing one.
  if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) text = text.mid(1, text.size() - 2);
  fileinfoclass *document = wbSourceDocument(sourceFindOrCreate);
  if (document != nullptr && document->isModified()) {
    // The user's edits stay as an untitled document of their own.
    document->flags &= ~fileinfoclass::flagBrowserSource;
    document->file.path.clear();
    form_.documents().renewTabs();
    document = wbSourceDocument(sourceFindOrCreate);
  }
  if (document == nullptr) {
    form_.messageBox(u"WBDocumentComplete2(): fileinfo is nullptr", u"Brindle: Error", boxError, u"fileinfo is nullptr",
                     nullptr);
    return;
  }
  QTextDocument *edit = form_.documents().textDocumentOf(document);
  edit->setPlainText(text);
  // The text came from the page, not from the user. If it counted as modified, the next page would
  // set this document aside as the user's work.
  edit->setModified(false);
  document->file.path = utext(control_ ? control_->location().toString() : QString());
  // Results of an earlier check belong to the previous page's text and are cleared with it.
  document->clearResults(fileinfoclass::clearClear);
  form_.documents().renewTabs();
  form_.renewCaption();
  const WindowOptions &o = form_.model().options();
  if (!browser_.previewMode() && (o.flags2V45 & f2AutoValidateBrowse) != 0) {
    // The validate command takes no document, so the source document has to be selected before it
    // runs.
    if (document != form_.currentFileInfo()) form_.documents().tabs().selectTab(-1, document, selectQuiet);
    form_.runCommand(cmd::validateIt);
  }
}

// Refreshes the preview of the current document if the conditions hold. force skips the option,
// the active window and the view being in front, but not the preview mode, the wanted browser or
// the tests on the document.
void FormPanels::autoRefreshPreview(bool force) {
  if (!browser_.browserNavigated) return;
  if (form_.model().busyCount() != 0) {
    if (force) form_.setStatusBarText(u"[INTERNAL ERROR]: 2021110200", statusError);
    return;
  }
  fileinfoclass *document = form_.currentFileInfo();
  const WindowOptions &o = form_.model().options();
  if (document == nullptr || (document->flags & fileinfoclass::flagBrowserSource) != 0 || !browser_.wantedVisible() ||
      !browser_.previewMode() || ((o.flags2V45 & f2AutoRefreshPreview) == 0 && !force))
    return;
  if (!previewableDocument(document, previewByExtension | previewOwnText)) return;
  if (!force && (!form_.isActiveWindow() || !browser_.isBrowserViewShown())) return;
  const uint64_t now = nowMs();
  // At most one refresh per second, forced ones included. refreshStarted_ is needed because
  // lastRefreshMs_ means nothing before the first refresh.
  if (refreshStarted_ && now - lastRefreshMs_ < 1000) return;
  refreshStarted_ = true;
  lastRefreshMs_ = now;
  refresh();
}

void FormPanels::browserTimerTimer() {
  if (form_.model().shuttingDown || form_.model().busyCount() != 0) return;
  autoRefreshPreview(false);
}

void FormPanels::documentShown(fileinfoclass *document) {
  // "Hide WB Source tab when not in use": another document's tab hides it (the document stays open).
  if ((form_.model().options().flags4 & f4HideWBSourceTab) != 0 && document != nullptr &&
      (document->flags & fileinfoclass::flagBrowserSource) == 0)
    hideWBSourceTab();
  // Follows a change of tab in preview mode. The document shown last is skipped, so going to
  // another view of it does not load it again.
  if (!control_ || document == previewed_ || !browser_.previewMode() || !browser_.isBrowserViewShown()) return;
  if (!previewableDocument(document, previewByExtension | previewOwnText)) return;
  navigateBrowser(u"", navNoShow | navShowAddress | navRestartTimer | navPreview | navNoStop);
}

// previewed_ does not own the document. It is reset here so that it does not point to a closed
// one, and so that a later document at the same address is not mistaken for it.
void FormPanels::documentClosing(const fileinfoclass *document) {
  if (previewed_ == document) previewed_ = nullptr;
}

// --- placement and bar layout -------------------------------------------------------------------------------------

void FormPanels::restorePlacement() {
  EditorGlobals *globals = form_.appState();
  if (!globals || globals->vol.mainFormPlacement.isEmpty()) return;
  ui::WidgetPlacement placement(form_);
  // The window is moved back onto the desktop only after a successful restore, as the screens may
  // have changed since the placement was kept.
  if (ui::restoreFormPlacement(globals->vol.mainFormPlacement, placement)) ui::keepFormOnDesktop(placement);
}

void FormPanels::keepPlacement() {
  EditorGlobals *globals = form_.appState();
  // A minimised, full-screen or hidden window does not have the size the user wants back, so the
  // placement kept earlier stays.
  if (!globals || !form_.isVisible() || form_.isMinimized() || form_.isFullScreen()) return;
  ui::WidgetPlacement placement(form_);
  ui::saveFormPlacement(globals->vol.mainFormPlacement, placement, 0);
  globals->vol.placementStored = 1;
}

// Copies the placement into the stored options. It is kept afresh first, but if the window's state
// does not allow that, the earlier placement is the one stored.
void FormPanels::takePlacement() {
  keepPlacement();
  EditorGlobals *globals = form_.appState();
  if (!globals || !globals->options || globals->vol.mainFormPlacement.isEmpty()) return;
  globals->options->mainFormPosition.setString(globals->vol.mainFormPlacement.c_str());
  WindowOptions &o = form_.model().options();
  // Full screen says nothing about the maximised state, so the bit then keeps its last value.
  if (form_.isMaximized()) {
    o.flags40 |= f40Maximised;
  } else if (!form_.isFullScreen()) {
    o.flags40 &= ~f40Maximised;
  }
}

void FormPanels::saveBarsLayout() {
  EditorOptions *stored = storedOptions(form_.appState());
  if (!stored) return;
  saveShellColumns();
  // The results window is laid out before the kept sizes of its docks can hold: the Message Window's width goes
  // with the layout.
  const int messageWidth = messageDock_->isHidden() || messageDock_->isFloating() ? 0 : messageDock_->width();
  // Four parts: the main window's state, the editor area's, the results window's and the Message
  // Window's width. Base64 does not use the separator, so splitting at it is exact. A width of 0
  // stands for hidden or floating, and restoreBarsLayout then sets none.
  const QByteArray text = form_.saveState().toBase64() + '|' + editorArea_->saveState().toBase64() + '|' +
                         resultsArea_->saveState().toBase64() + '|' + QByteArray::number(messageWidth);
  stored->toolbarPositions.setString(QString::fromLatin1(text).toStdU16String().c_str());
}

void FormPanels::restoreBarsLayout() {
  EditorOptions *stored = storedOptions(form_.appState());
  if (!stored || stored->toolbarPositions.isEmpty()) return;
  const QList<QByteArray> parts = qtext(stored->toolbarPositions.view()).toLatin1().split('|');
  // A layout kept before the results window had docks of its own has two parts, one before the Message Window's
  // width was kept three.
  if (parts.size() < 2 || parts.size() > 4) return;
  form_.restoreState(QByteArray::fromBase64(parts[0]));
  editorArea_->restoreState(QByteArray::fromBase64(parts[1]));
  if (parts.size() >= 3) resultsArea_->restoreState(QByteArray::fromBase64(parts[2]));
  if (parts.size() == 4) {
    // Text that is not a number reads as 0, which, like a negative value, means no kept width.
    keptMessageWidth_ = std::max(0, parts[3].toInt());
    if (keptMessageWidth_ > 0) sizeMessageWindow();
  }
  // restoreState may have moved the browser panel, so site_ is read back from the dock; the sizing
  // and the Quick Dock marks depend on it.
  if (browserDock_->isFloating()) {
    site_ = DockSite::floating;
  } else {
    site_ = siteOf(editorArea_->dockWidgetArea(browserDock_));
  }
}

} // namespace mainwin
