/*
 * Applies the editor's options and view settings to Qt widgets as palettes, fonts, tab stops and
 * dynamic properties. The settings are read from the application state on each call and nothing is
 * cached, so a changed setting reaches a widget only when its function runs again. Helpers that
 * need the state return without touching the widget while it is absent. Values that Qt has no
 * palette role for are left on the view as named properties for its painting code. Fonts go on
 * before tab widths, because tab stops are pixel distances measured in the widget's font.
 */
#include "editor/app/qt/edit_view_styling_qt.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QTreeView>

#include "editor/app/documents/editor_controls.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "ui/colour_values.h"
#include "ui/form_placement.h"
#include "ui/qt/text_controls.h"

namespace {

// The application state whose options and view settings style every edit view, memo and list (null before and after
// the program): these helpers serve every window of the process.
const EditorGlobals *viewState() { return editorGlobals(); }

// The low byte is red and the high byte blue: 0x00A5FF gives red 255, green 165, blue 0. Passing
// an RGB value would swap red and blue.
QColor bgrColour(int32_t bgr) {
  const ui::RgbColor rgb = ui::toRgb(ui::BgrColor(bgr));
  return QColor(rgb.red(), rgb.green(), rgb.blue());
}

// A window or windowText role follows the given palette and ignores colour.bgr; a fixed role takes
// the stored value.
QColor colourOf(const RoleColour &colour, const QPalette &style) {
  switch (colour.role) {
  case ColourRole::window: return style.color(QPalette::Base);
  case ColourRole::windowText: return style.color(QPalette::Text);
  case ColourRole::fixed: break;
  }
  return bgrColour(colour.bgr);
}

// Without an application state the answer is 0, so callers take the branch for no interface style.
int32_t appStyle() {
  const EditorGlobals *globals = viewState();
  return globals != nullptr ? globals->appStyle : 0;
}

// Converts columns to pixels with the width of a space: 4 columns at 8 pixels give 32. The result
// does not follow a later font change, so set the font first and call this again after changing
// it.
void setTabWidth(QPlainTextEdit *view, int32_t tabWidth) {
  if (tabWidth < 1) tabWidth = 4; // a width the view cannot take
  view->setTabStopDistance(tabWidth * QFontMetricsF(view->font()).horizontalAdvance(QLatin1Char(' ')));
}

// The marks of tabs, spaces and line ends in a document (Qt keeps them with the document, not the view).
void showSpecialCharacters(QTextDocument *document, bool whiteSpace) {
  // Only the mark flags change; wrapping, tab stops and the other flags stay. The option is
  // written back only on a difference, because setting it lays the whole document out again. Views
  // that share the document share its marks.
  if (document == nullptr) return;
  QTextOption option = document->defaultTextOption();
  QTextOption::Flags marks = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
  option.setFlags(whiteSpace ? option.flags() | marks : option.flags() & ~marks);
  if (option.flags() != document->defaultTextOption().flags()) document->setDefaultTextOption(option);
}

} // namespace

// Each group is applied only when editViewOptions marks it as set for this kind; the other groups
// keep what the view already has.
void updateEditViewOptions(QPlainTextEdit *view, int32_t kind) {
  const EditorGlobals *globals = viewState();
  if (view == nullptr || globals == nullptr || !globals->options || !globals->viewSettings) return;
  const EditViewOptions options = editViewOptions(*globals->options, *globals->viewSettings, kind);
  if (options.setsGutterBars) {
    view->setProperty("bookmarkBar", options.bookmarkBar);
    view->setProperty("lineNumberBar", options.lineNumberBar);
    view->setProperty("foldBar", options.foldBar);
  }
  if (options.setsSpecialCharacters) {
    // Kept on the view as well as in the document, so that setViewDocument can give the marks to
    // the next document.
    view->setProperty("whiteSpaceMarks", options.whiteSpaceMarks);
    showSpecialCharacters(view->document(), options.whiteSpaceMarks);
  }
  if (options.setsTabWidth) setTabWidth(view, options.tabWidth);
  // An indent below 1 becomes 1, unlike a tab width below 1, which becomes 4.
  if (options.setsIndentWidth) view->setProperty("indentWidth", std::max(1, options.indentWidth));
}

// The document needs a QPlainTextDocumentLayout, or Qt refuses to attach it. Ownership does not
// pass to the view.
void setViewDocument(QPlainTextEdit *view, QTextDocument *document) {
  if (view == nullptr || document == nullptr) return;
  view->setUpdatesEnabled(false);
  // Qt keeps the tab width and the marks with the document: the new one takes the view's.
  const qreal tabDistance = view->tabStopDistance();
  // The tab distance had to be read before this call: afterwards the view would answer with the
  // new document's own value.
  view->setDocument(document);
  // The view paints with its document's default font: the new one takes the view's (the edit font setting).
  if (document->defaultFont() != view->font()) document->setDefaultFont(view->font());
  view->setTabStopDistance(tabDistance);
  const QVariant marks = view->property("whiteSpaceMarks");
  // The property is invalid until updateEditViewOptions has set the marks for this view; until
  // then the document keeps its own.
  if (marks.isValid()) showSpecialCharacters(document, marks.toBool());
  view->setUpdatesEnabled(true);
}

void styleMemo(QPlainTextEdit *memo, uint32_t flags) {
  const EditorGlobals *globals = viewState();
  if (memo == nullptr || globals == nullptr || !globals->viewSettings) return;
  QPalette palette = memo->palette();
  // Any non-zero style takes its colours from the application palette; style 0 takes the
  // configured ones. PlaceholderText carries the line-number colour here, as it does in
  // styleEditViewColors.
  if (globals->appStyle != 0) {
    const QPalette style = QApplication::palette();
    palette.setColor(QPalette::Base, style.color(QPalette::Base));
    palette.setColor(QPalette::PlaceholderText, style.color(QPalette::Text));
  } else {
    palette.setColor(QPalette::Base, bgrColour(static_cast<int32_t>(globals->viewSettings->editorBackgroundColor)));
    palette.setColor(QPalette::PlaceholderText,
                     bgrColour(static_cast<int32_t>(globals->viewSettings->editorLineNumberColor)));
  }
  memo->setPalette(palette);
  applyEditorFont(memo, fontflag::configured);
  // The roles exclude each other and messageList wins: flags 0x3 style a message list and skip the
  // tip memo. With neither flag the memo keeps its read-only state and focus policy.
  if ((flags & memostyle::messageList) != 0) {
    memo->setReadOnly(true);
    memo->setTabChangesFocus(true);
    memo->setFocusPolicy(Qt::StrongFocus);
    memo->setEnabled(true);
  } else if ((flags & memostyle::readOnlyText) != 0) {
    ui::styleTipMemo(memo);
    memo->setReadOnly(true);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  // Comes last because both the editor font and the tip memo styling may change the font that the
  // tab width is measured in.
  setTabWidth(memo, globals->viewSettings->tabWidth);
}

void stylePlainMemo(QPlainTextEdit *memo, uint32_t flags) {
  if (memo == nullptr) return;
  applyEditorFont(memo, fontflag::configured);
  if ((flags & memostyle::readOnlyText) == 0) return;
  // Set after the editor font, so that the monospaced font is the one that stays.
  ui::setMemoMonospaceFont(memo);
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void styleTabSet(QTabWidget *pages, uint32_t flags) {
  if (pages == nullptr) return;
  // The position is set for any flags, so a call without tabsAtTop moves the tabs to the bottom.
  pages->setTabPosition((flags & tabstyle::tabsAtTop) != 0 ? QTabWidget::North : QTabWidget::South);
  if ((flags & (tabstyle::tabsAtTop | tabstyle::slanted)) == 0) return;
  const int32_t style = appStyle();
  // Orange (0x00A5FF, blue in the high byte) under the dark styles.
  const QColor hot = style >= 1 && style <= 3 ? bgrColour(0x00A5FF) : QApplication::palette().color(QPalette::Highlight);
  pages->setProperty("hotTrackColor", hot);
  // Hover needs tabsAtTop: flags 0x10 alone give tabs at the bottom with the colour property but
  // no hover events.
  pages->tabBar()->setAttribute(Qt::WA_Hover, (flags & tabstyle::tabsAtTop) != 0);
}

void styleTabControl(QTabBar *tabs, uint32_t flags) {
  if (tabs == nullptr || (flags & (tabstyle::setUp | tabstyle::coloursOnly)) == 0) return;
  // Setting up removes the tabs already there, so it belongs before the first document tab is
  // added. To recolour a bar in use, pass coloursOnly.
  if ((flags & tabstyle::setUp) != 0) {
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
    tabs->setMovable(true);
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setUsesScrollButtons(true);
    tabs->setExpanding(false);
    tabs->setDocumentMode(true);
  }
  const QColor text = appStyle() == 3 ? QColor(Qt::white) : QApplication::palette().color(QPalette::WindowText);
  QPalette palette = tabs->palette();
  palette.setColor(QPalette::WindowText, text);
  // Which of the two roles draws the tab text depends on the Qt style, so both get the colour.
  palette.setColor(QPalette::ButtonText, text);
  tabs->setPalette(palette);
}

// What the file browser's list and tree share: no frame, out of the tab order, a context menu, dragging both ways.
static void styleShellView(QAbstractItemView *view) {
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::ClickFocus);
  // Qt shows no menu of its own under this policy; it emits customContextMenuRequested, which the
  // view's owner has to connect.
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setDragEnabled(true);
  view->setAcceptDrops(true);
}

void styleShellList(QAbstractItemView *list) {
  if (list == nullptr) return;
  styleShellView(list);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void styleShellTree(QTreeView *tree) {
  if (tree != nullptr) styleShellView(tree);
}

void styleResultsViews(QTreeView *tree, uint32_t flags, int itemHeight) {
  if (tree == nullptr) return;
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setIndentation(19);
  tree->setExpandsOnDoubleClick(false);
  tree->setAttribute(Qt::WA_Hover, false);
  tree->setMouseTracking(false);
  // Only recorded here, for the code that sizes the rows; 0 or a negative height is stored as 16.
  tree->setProperty("itemHeight", itemHeight > 0 ? itemHeight : 16);
  const int32_t style = appStyle();
  const ResultsTreeColours colours = resultsTreeColours(style);
  QPalette palette = tree->palette();
  // The active selection follows the application palette, while the inactive one comes from
  // resultsTreeColours, so the two can differ.
  if (colours.styled) {
    const QPalette styled = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, styled.color(QPalette::Highlight));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, styled.color(QPalette::HighlightedText));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, bgrColour(colours.unfocusedBackground));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, bgrColour(colours.unfocusedText));
  }
  if ((flags & resultsstyle::plainList) != 0) {
    tree->setRootIsDecorated(false);
    const EditorOptions *options = viewState() ? viewState()->options.get() : nullptr;
    QFont font(QStringLiteral("Courier New"));
    // Without options the font keeps Qt's default point size.
    if (options != nullptr) font.setPointSize(options->getResultsFontSize());
    tree->setFont(font);
    palette.setColor(QPalette::Text,
                     style != 0 ? QApplication::palette().color(QPalette::WindowText) : bgrColour(plainResultsNavy));
  }
  // One call after both branches, since each of them may have changed the same palette copy.
  tree->setPalette(palette);
}

// Qt does not count these calls: a single enable undoes any number of disables, so nested users
// must agree on who enables last.
void setEditorWindowsEnabled(QMainWindow *mainWindow, QWidget *batchWizard, bool enabled) {
  if (mainWindow != nullptr) mainWindow->setEnabled(enabled);
  if (batchWizard != nullptr) batchWizard->setEnabled(enabled);
}

void styleEditViewColors(QPlainTextEdit *view, uint32_t flags) {
  const EditorGlobals *globals = viewState();
  if (view == nullptr || globals == nullptr || !globals->viewSettings) return;
  const EditViewColours colours = editViewColours(*globals->viewSettings, globals->appStyle, flags);
  const QPalette style = QApplication::palette();
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, colourOf(colours.background, style));
  palette.setColor(QPalette::Text, colourOf(colours.font, style));
  palette.setColor(QPalette::AlternateBase, colourOf(colours.lineNumberBar, style));
  palette.setColor(QPalette::PlaceholderText, colourOf(colours.lineNumbers, style));
  view->setPalette(palette);
  view->setProperty("selectedLineColor", colourOf(colours.selectedLine, style));
  view->setProperty("bookmarkBarColor", colourOf(colours.bookmarkBar, style));
  view->setProperty("markedRangeColor", colourOf(colours.markedBackground, style));
  view->setProperty("markedRangeTextColor", colourOf(colours.markedText, style));
  // Taken straight from the settings, so the focus line keeps its configured colour under every
  // interface style.
  view->setProperty("focusLineColor", bgrColour(static_cast<int32_t>(globals->viewSettings->editorFocusLineBgColor)));
  view->setProperty("focusLineTime", globals->viewSettings->editorFocusTime);
  // Setting a dynamic property does not schedule a repaint, so one is requested here.
  view->update();
}

// The first matching role wins: flags 0x3 make a message list, not an output view. A documentView
// flag matches no branch, so such a view keeps its read-only state, wrapping and focus policy and
// gets only the font, tab width and colours.
void configureEditView(QPlainTextEdit *view, uint32_t flags) {
  if (view == nullptr) return;
  if ((flags & editview::messageList) != 0) {
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setEnabled(true);
  } else if ((flags & editview::output) != 0) {
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else if ((flags & (editview::scratchPad1 | editview::scratchPad2)) != 0) {
    view->setReadOnly(false);
    view->setTabChangesFocus(false);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  }
  applyEditorFont(view, fontflag::configured);
  applyEditorTabWidth(view);
  // Only the configuredColours bit is translated; the role bits are not passed on. Flags 0x81 give
  // editColoursConfigured, flags 0x1 give 0.
  styleEditViewColors(view, (flags & editview::configuredColours) != 0 ? editColoursConfigured : 0);
}

void applyEditorTabWidth(QPlainTextEdit *view) {
  const EditorGlobals *globals = viewState();
  if (view == nullptr || globals == nullptr || !globals->viewSettings) return;
  int32_t tabWidth = globals->viewSettings->tabWidth;
  if (tabWidth < 1) tabWidth = 4; // a width the view cannot take
  view->setTabStopDistance(tabWidth * QFontMetricsF(view->font()).horizontalAdvance(QLatin1Char(' ')));
}

void focusEditorControl(QWidget *control) {
  if (control != nullptr) focusControlSafely(control->window(), control);
}

void fitFloatingPanelToScreen(QDockWidget *panel) {
  if (panel == nullptr) return;
  QScreen *screen = panel->screen() ? panel->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  ui::FloatingPanelBounds bounds;
  const QSize size = panel->size();
  // The panel has just one current size, so both pairs start from it; the fit may change them
  // separately, and only the pair for the panel's present state is applied.
  bounds.floatingWidth = bounds.dockedWidth = size.width();
  bounds.floatingHeight = bounds.dockedHeight = size.height();
  bounds.left = panel->x();
  bounds.top = panel->y();
  ui::fitFloatingPanelToScreen(bounds, {area.left(), area.top(), area.width(), area.height()});
  if (panel->isFloating()) {
    panel->setGeometry(bounds.left, bounds.top, bounds.floatingWidth, bounds.floatingHeight);
  } else {
    // A docked panel is placed by the main window's layout, so the fitted position is dropped and
    // only the size is asked for.
    panel->resize(bounds.dockedWidth, bounds.dockedHeight);
  }
}
