#pragma once
// The results views of the editor over Qt: item models over the message lists and trees of message_views.h, a
// rich-text delegate for the trees' simple HTML (layouts cached by text), the results tabs with their captions and
// images, the message details box and the validate prompt; and the edit view's line marks: the line states of a
// document and the passing focus-line highlight as full-width extra selections, with the focus-line timers on
// QTimer.
#include <QAbstractItemModel>
#include <QCache>
#include <QStyledItemDelegate>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editor/app/common/document_lists.h"
#include "editor/app/state/focus_line_timers.h"
#include "editor/app/common/message_views.h"
#include "ui/qt/text_controls.h"

class LinksListModel;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTextDocument;
class QTreeView;
class fileinfoclass;

namespace ui {
class EditorControl;
}

// The Type, Line and Message columns of a message list.
class MessageListModel : public QAbstractItemModel {
public:
  explicit MessageListModel(const MessageListView &view, QObject *parent = nullptr);
  // Shows the view's rows again when they changed since the last refresh.
  void refresh();
  EditorMessage *messageAt(const QModelIndex &index) const;

  QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
  QModelIndex parent(const QModelIndex &) const override { return {}; }
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  const MessageListView &view_;
  uint64_t shown_ = ~uint64_t{0};
};

// The category and message nodes of a message tree; the node texts are simple HTML.
class MessageTreeModel : public QAbstractItemModel {
public:
  explicit MessageTreeModel(const MessageTreeView &view, QObject *parent = nullptr);
  void refresh();
  EditorMessage *messageAt(const QModelIndex &index) const;

  QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
  QModelIndex parent(const QModelIndex &index) const override;
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &) const override { return 1; }
  QVariant data(const QModelIndex &index, int role) const override;

private:
  const MessageTreeNode *node(const QModelIndex &index) const;
  const MessageTreeView &view_;
  uint64_t shown_ = ~uint64_t{0};
};

// Paints an item's display text as simple HTML (bold, font colour, "idx:N" images of the severity icons). The laid
// out documents are kept by text, so that repaints do not lay out again.
class RichTextDelegate : public QStyledItemDelegate {
public:
  explicit RichTextDelegate(QObject *parent = nullptr);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  // The number of layouts made so far (each distinct text once while it stays cached).
  int64_t layoutsMade() const { return layoutsMade_; }

private:
  QTextDocument *layoutOf(const QString &html, const QFont &font) const;
  mutable QCache<QString, QTextDocument> layouts_;
  mutable int64_t layoutsMade_ = 0;
};

// The results tabs of a document: Main, Errors, Warnings, Line, Grouped, CSS and Access, the message details box
// below them and the validate prompt in place of a view without results; then Structure (the element counts) and
// Response (the web answer's header lines).
class ResultsPane : public QWidget {
public:
  explicit ResultsPane(QWidget *parent = nullptr);
  ~ResultsPane() override;

  // Fills every view for document (null: no document), captions and images included. Flag 2 forces.
  void showResults(fileinfoclass *document, uint32_t flags);
  // Lets go of the document shown: every view empty, with its validate prompt (as showResults of no document).
  void forgetShown(uint32_t flags);
  // How many times the views were filled for a document (showResults of one).
  uint64_t documentFills() const { return documentFills_; }
  ResultsViews &views() { return views_; }
  // The document whose messages the views show (null: none).
  const fileinfoclass *shownDocument() const { return shown_; }

  QTabWidget *ResultsPageControl = nullptr;
  QTreeView *ResultsListView = nullptr;
  QTreeView *ResultsErrorsListView = nullptr;
  QTreeView *ResultsWarningsListView = nullptr;
  QTreeView *ResultsLineListView = nullptr;
  QTreeView *ResultsTreeViewNew = nullptr;
  QTreeView *StyleMessagesTreeView = nullptr;
  QTreeView *AccessibilityTreeView = nullptr;
  QPlainTextEdit *ResultsMessageEdit = nullptr;
  QWidget *StructureSheet = nullptr;
  QSplitter *StructureSplitter = nullptr;
  QTreeWidget *TagCountListView = nullptr;
  QPlainTextEdit *LMDStructureEdit = nullptr;
  QWidget *ResponseSheet = nullptr;
  // The Scratch tab: two scratch pads side by side.
  QWidget *ScratchSheet = nullptr;
  QSplitter *ScratchSplitter = nullptr;
  QPlainTextEdit *LMDScratchPad1Edit = nullptr;
  QPlainTextEdit *LMDScratchPad2Edit = nullptr;
  QPlainTextEdit *ResultsProgressEdit = nullptr;
  MessageListModel *mainModel = nullptr;
  MessageTreeModel *groupedModel = nullptr;
  RichTextDelegate *treeDelegate = nullptr;
  // The Links tab: its list, the selected link's two labels, and where the links summary goes (the status bar).
  QTreeView *LinksListView = nullptr;
  LinksListModel *linksModel = nullptr;
  QLabel *LinkLabel = nullptr;
  QLabel *AbsoluteLabel = nullptr;
  std::function<void(const std::u16string &text, uint32_t priority)> onLinkStatusText;
  std::function<void(const std::u16string &notice)> onLinkNotice;
  // Fills the Links tab for document (null: none); flag 2 refreshes the links from the engine first.
  void showLinks(fileinfoclass *document, uint32_t flags);
  // A click on a Links column header: the document's links sort state changes and the list follows it.
  void sortLinksByColumn(int column);
  // Called with a message the user picked in a view.
  std::function<void(EditorMessage *)> onMessageChosen;

  // A click on a list's column header: the document's sort state changes and the four lists follow it.
  void sortByColumn(int column);

  // The page in front and bringing one forward (resultspage; the tab index is the page).
  int32_t pageInFront() const;
  void bringPageToFront(int32_t page);
  bool isPageVisible(int32_t page) const;
  // The tab of a page (resultspage), or null.
  QWidget *pageWidget(int32_t page) const;
  // The message selected in the view of a view code (viewcode), or null.
  EditorMessage *selectedMessage(int32_t viewCode) const;
  // Shows the views' records again.
  void refreshViews();
  // The results font (the options' name and size) on every list and tree of the pages and on the details box;
  // rows follow the font's height.
  void applyResultsFont(const QFont &font);

  // The element counts and the response of the document shown.
  const TagCountList &tagCounts() const { return tagCounts_; }
  const ResponseView &response() const { return response_; }

private:
  fileinfoclass *shown_ = nullptr;
  uint64_t documentFills_ = 0;
  QWidget *sheet(QTreeView *view, const char *sheetName, const char *viewName);
  void buildStructureAndResponse();
  // Shows the element counts and the response again when they changed.
  void refreshStructureAndResponse();
  ResultsViews views_;
  TagCountList tagCounts_;
  ResponseView response_;
  uint64_t tagCountsShown_ = ~uint64_t{0};
  uint64_t responseShown_ = ~uint64_t{0};
  std::vector<std::pair<QTreeView *, QLabel *>> prompts_;
  int32_t linksTabImage_ = 4;
};

// The lines of the document's line marker table that take colours (messageLineColours under the visual style), as
// block numbers of a text of lineCount lines.
std::vector<ui::DocumentMarks::MessageLine> messageLineMarks(const fileinfoclass &document, int64_t lineCount,
                                                             int32_t visualStyle);

// The marks of an edit view: the line states of its document (1 error, 2 warning, 3 message) and the focus-line
// records of the view, as full-width extra selections. The first paint after a record was made starts its timer.
class EditLineMarks : public QObject {
public:
  EditLineMarks(QPlainTextEdit *edit, ui::EditorControl *control, FocusLineTimerList &timers);
  // The document whose line states are shown (may be null).
  void setDocument(fileinfoclass *document) { document_ = document; }
  // Builds the extra selections again.
  void update();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QPlainTextEdit *edit_;
  QWidget *viewport_; // the edit's viewport, compared without calling into the edit (it may be going)
  ui::EditorControl *control_;
  FocusLineTimerList &timers_;
  fileinfoclass *document_ = nullptr;
};

// Makes the list's timers QTimers and its repaints those of the edit views of marks (the view's control is the key).
void attachFocusLineTimers(FocusLineTimerList &timers, QObject *owner,
                           std::function<EditLineMarks *(ui::EditorControl *)> marksOf);

// Keeps the bookmarks of the document that documentOf gives (null: none) in step with the edits of text.
void followEditsWithBookmarks(QTextDocument *text, QObject *owner, std::function<fileinfoclass *()> documentOf);
