// The results views of a document filled from its imported messages, the sort of a list, the tab captions, the
// bookmarks and line styles, the message details and going to a message.
#include "editor/app/documents/fileinfoclass.h"

#include <algorithm>
#include <string>

#include "base/str_store.h"
#include "base/text_op_flags.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_flags.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/message_views.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/common/main_window_services.h"
#include "platform/collation.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

// Message ids of the messages that are gone to by searching.
constexpr int32_t keywordMessageId = 2004012800;
constexpr int32_t keywordMessageId2 = 2021120200;
constexpr int32_t repeatedWordMessageId = 2010101800;
constexpr int32_t repeatedWordMessageId2 = 2021120201;

// Search flags of the main window's search for those messages.
constexpr uint32_t keywordSearchFlags = 11;
constexpr uint32_t repeatedWordSearchFlags = 7;
constexpr uint32_t densitySearchFlags = 15;
constexpr uint32_t searchStatusPriority = 8;
constexpr int64_t searchStatusLength = 40;

// Option bits read here.
constexpr uint32_t selectMarkedText = editorflags::selectMessageText; // select the marked text, not highlight it
constexpr uint32_t initialTypeSort = editorflags::sortMessagesByType;
constexpr uint32_t lineStylesOn = viewflags::markMessageLines;
constexpr uint32_t errorLineStyle = viewflags::markErrorLines;
constexpr uint32_t warningLineStyle = viewflags::markWarningLines;
constexpr uint32_t messageLineStyle = viewflags::markOtherMessageLines;

// Line states of the line markers.
constexpr int32_t lineStateError = 1;
constexpr int32_t lineStateWarning = 2;
constexpr int32_t lineStateMessage = 3;

// A message line of 10000 or more widens the Line column.
constexpr int64_t wideLine = 10000;

const EditorOptions *options() {
  EditorGlobals *globals = editorGlobals();
  return globals ? globals->options.get() : nullptr;
}

// Without globals or view settings no bit is set, so applyMessageLineStyles marks no lines.
uint32_t viewFlags() {
  EditorGlobals *globals = editorGlobals();
  return globals && globals->viewSettings ? globals->viewSettings->flags : 0;
}

ResultsViews *resultsViews() {
  MainWindowServices *window = mainWindowServices();
  return window ? window->resultsViews() : nullptr;
}

std::u16string decimal(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

// The messages the engine reported (up to summary entry 0).
size_t listedCount(const EditorMessageList &list) {
  // An empty summary or a negative entry gives 0, and the result is capped at the items held. With
  // 5 items, a reported 3 gives 3, a reported 9 gives 5 and a reported -1 gives 0.
  const int64_t reported = list.summary.count > 0 ? list.summary[summaryentry::messages] : 0;
  return std::min(list.items.size(), static_cast<size_t>(std::max<int64_t>(reported, 0)));
}

// The row borrows the message, which results.messages.items owns, but copies its line text. A
// later change of the message's line therefore needs a refill to show.
MessageListRow rowOf(EditorMessage &message, std::u16string text) {
  MessageListRow row;
  row.message = &message;
  row.type = message.typeName;
  row.line = message.lineText;
  row.text = std::move(text);
  row.image = message.image >= 0 ? message.image : -1;
  return row;
}

// The worst image of a category after a message of image shown: see fillMessageTree.
int32_t worseImage(int32_t worst, int32_t shown) {
  // A negative image means none: it leaves the worst as it is, and any image shown replaces a
  // worst that is still negative. The >= tests below depend on milder images having higher values.
  if (shown < 0) return worst;
  if (worst < 0) return shown;
  switch (shown) {
  case severityimage::error: return worst != severityimage::error ? severityimage::error : worst;
  case severityimage::warning: return worst >= severityimage::message ? severityimage::warning : worst;
  case severityimage::message: return worst >= severityimage::comment ? severityimage::message : worst;
  case severityimage::comment: return worst;
  default: return shown;
  }
}

std::u16string shownSearchItem(std::u16string_view item) {
  // Non-printable characters go before the shortening, so they do not use up the length allowed in
  // the status bar.
  StrStore shown(item.size() + 1, item);
  shown.removeNonPrintable();
  shown.shortenWithEllipsis(searchStatusLength);
  return std::u16string(shown.view());
}

} // namespace

void fileinfoclass::sortMessageList(MessageListView *view, int32_t column, uint32_t flags) {
  if (!view) return;
  // Bit 1 means a column was picked: the stored sort state changes first, then the rows are sorted
  // by it. Without the bit the column argument is ignored and the stored state is applied, which
  // is how the fill methods call this with -1.
  if (flags & 1) {
    if (column < 0) return;
    documentOptions.viewSetting2 |= sortflag::byUser;
    // Picking the current column flips its direction; another column starts ascending. With column
    // 2 ascending, picking 2 gives 2 descending, and picking 0 after that gives 0 ascending.
    if (column == documentOptions.viewSetting1) {
      documentOptions.viewSetting2 ^= sortflag::ascending;
    } else {
      documentOptions.viewSetting1 = column;
      documentOptions.viewSetting2 |= sortflag::ascending;
    }
  }
  // With no sort chosen the rows stay as they were filled, in import order, and the arrow is
  // removed.
  if (!(documentOptions.viewSetting2 & sortflag::byUser) || documentOptions.viewSetting1 < 0) {
    view->sortArrowColumn = -1;
    return;
  }
  // Sort flags go in the upper 16 bits and the column in the lower ones: flags 1 and column 3 give
  // 0x10003. The check above has ruled out a negative column, whose sign bits would overwrite the
  // flags.
  const uint32_t sortWord = static_cast<uint32_t>(documentOptions.viewSetting2) << 16 | static_cast<uint32_t>(documentOptions.viewSetting1);
  // The first row's pointer is tested because a placeholder row stands for no message and has
  // nothing to compare.
  if (view->rows.size() > 1 && view->rows.front().message) {
    // The rows keep their import order where they compare equal.
    std::stable_sort(view->rows.begin(), view->rows.end(), [sortWord](const MessageListRow &a, const MessageListRow &b) {
      return compareMessageListItems(a, b, sortWord) < 0;
    });
    ++view->revision;
  }
  view->sortArrowColumn = documentOptions.viewSetting1;
  view->sortArrowUp = (documentOptions.viewSetting2 & sortflag::ascending) != 0;
}

// --- lists and trees ------------------------------------------------------------------------------------------------

void fileinfoclass::showListOrValidatePrompt(bool &showsPrompt) const {
  // A negative handle means there are no results to list. The details pane is then cleared down to
  // its separator, so no text of an earlier message stays beside the prompt.
  showsPrompt = results.handle < 0;
  if (showsPrompt) showMessageDetailsText({});
}

int32_t fileinfoclass::fillMessageList(MessageListView *view, uint32_t flags) {
  if (!view || !editDocument) return fillresult::noView;
  const int64_t lines = editDocument->lineCount();
  if (flags & fillflag::force) {
    // Dropping the tag is what forces the refill. A changed line count does the same as the force
    // flag, since the line numbers in the rows may no longer fit the text.
    view->tag = nullptr;
  } else if (lines != results.lineCountAtListFill) {
    view->tag = nullptr;
  } else if (view->tag == this) {
    return fillresult::unchanged;
  }
  results.lineCountAtListFill = lines;
  // Must come before the rows are built, because rowOf copies each message's line text.
  if (flags & fillflag::moveLines) updateMessageLinesFromBookmarks();

  view->rows.clear();
  view->lineColumnFitted = false;
  // Set again only at the end, so a return with notValidated leaves the view untagged and the next
  // call does not answer unchanged.
  view->tag = nullptr;
  ++view->revision;
  showListOrValidatePrompt(view->showsPrompt);
  if (results.handle < 0) return fillresult::notValidated;

  importMessages();
  const size_t count = listedCount(results.messages);
  view->rows.reserve(count);
  bool wide = false;
  for (size_t i = 0; i < count; ++i) {
    EditorMessage &message = *results.messages.items[i];
    // The errors flag wins when both filter flags are set. With neither, the message's own
    // inMainList decides.
    const bool taken = (flags & fillflag::errors)     ? message.type == messagetype::error
                       : (flags & fillflag::warnings) ? message.type == messagetype::warning
                                                      : message.inMainList != 0;
    if (!taken) continue;
    view->rows.push_back(rowOf(message, message.text));
    wide = wide || message.line >= wideLine;
  }
  view->tag = this;
  sortMessageList(view, -1, 0);
  view->lineColumnFitted = wide;
  return fillresult::filled;
}

int32_t fileinfoclass::fillLineMessageList(MessageListView *view, uint32_t flags) {
  if (!view || !editDocument) return fillresult::noView;
  if (flags & fillflag::force) view->tag = nullptr;
  MainWindowServices *window = mainWindowServices();
  ui::EditorControl *editView = window ? window->mainEditViewOf(this) : nullptr;
  // When the main window has no edit view for this document, the cursor of the document's own
  // control is used.
  if (!editView) editView = editDocument.get();
  // Control lines count from 0 and message lines from 1, hence the + 1.
  const int64_t line = editView->lineOfOffset(editView->cursorOffset()) + 1;
  // The list depends on the caret line as well as on the document, so the tag alone does not prove
  // it current.
  if (view->tag == this && line == results.lineListLine) return fillresult::unchanged;

  // Messages have to follow their bookmarks before messagesOfLine looks them up, or edits above
  // the caret would make it list the messages of a shifted line.
  updateMessageLinesFromBookmarks();
  view->rows.clear();
  view->lineColumnFitted = false;
  view->tag = nullptr;
  ++view->revision;
  showListOrValidatePrompt(view->showsPrompt);
  if (results.handle < 0) return fillresult::notValidated;

  importMessages();
  for (EditorMessage *message : messagesOfLine(line)) {
    std::u16string text;
    message->buildDisplayText(text, false);
    // Rows are still empty only for the first message, so the details pane shows that one, in
    // import order, whatever the sort below puts on top.
    if (view->rows.empty()) showMessageDetails(*message);
    view->rows.push_back(rowOf(*message, std::move(text)));
  }
  // A line without messages gets one explanatory row instead of an empty list. It carries no
  // message, so code that uses a row's message must allow for that.
  if (view->rows.empty()) {
    MessageListRow row;
    row.type = u"Message";
    row.line = decimal(line);
    row.text = noMessagesForLine;
    row.image = severityimage::message;
    view->rows.push_back(std::move(row));
    showMessageDetailsText(noMessagesForLine);
  }
  view->tag = this;
  results.lineListLine = static_cast<int32_t>(line);
  sortMessageList(view, -1, 0);
  return fillresult::filled;
}

int32_t fileinfoclass::fillMessageTree(MessageTreeView *tree, int32_t kind, uint32_t flags) {
  // This range check also guards the later indexing of treeMasks and of masks by kind.
  if (kind < treekind::grouped || kind > treekind::css) return fillresult::unknownKind;
  if (!tree) return fillresult::noView;
  if (flags & fillflag::force)
    tree->tag = nullptr;
  else if (tree->tag == this)
    return fillresult::unchanged;
  if (flags & fillflag::moveLines) updateMessageLinesFromBookmarks();

  tree->nodes.clear();
  tree->tag = nullptr;
  ++tree->revision;
  showListOrValidatePrompt(tree->showsPrompt);
  if (results.handle < 0) return fillresult::notValidated;

  MainWindowServices *window = mainWindowServices();
  // The cursor in use is saved and put back after the fill. A return added between the two calls
  // would leave the hourglass showing.
  const int32_t cursorBefore = window ? window->screenCursor() : 0;
  if (window) window->setScreenCursor(MainWindowServices::hourglassCursor);
  importMessages();

  static constexpr int32_t treeMasks[] = {1, 2, 4};
  // masks[3] holds one bit for each tree a category belongs to, while masks[0] to masks[2] hold
  // the worst image found for the tree of that kind. Kind 2 thus tests bit 4 of masks[3] and keeps
  // its worst image in masks[2].
  const int32_t treeMask = treeMasks[kind];
  for (const std::unique_ptr<MessageCategory> &category : results.categories) {
    if (!(category->masks[3] & treeMask)) continue;
    // Back to no image, so a refill does not inherit the severity of messages from an earlier
    // fill.
    category->masks[kind] = -1;
    MessageTreeNode node;
    node.text = category->displayText;
    node.category = category.get();
    tree->nodes.push_back(std::move(node));
  }
  const size_t count = listedCount(results.messages);
  for (size_t i = 0; i < count; ++i) {
    EditorMessage &message = *results.messages.items[i];
    if (message.category.empty()) continue;
    const int32_t source = message.source;
    constexpr int32_t ownTrees = messagesource::css | messagesource::accessibility;
    // The grouped tree takes what belongs to neither of the other two. A message with both source
    // bits set is taken by both the accessibility tree and the css tree.
    const bool taken = kind == treekind::grouped         ? (source & ownTrees) == 0
                       : kind == treekind::accessibility ? (source & messagesource::accessibility) != 0
                                                         : (source & messagesource::css) != 0;
    if (!taken) continue;
    auto top = std::find_if(tree->nodes.begin(), tree->nodes.end(), [&](const MessageTreeNode &node) {
      // The sizes are compared first because compareNoCaseN looks at just the given number of
      // characters: without that test a category name that merely begins with the message's
      // category would match.
      return node.category && node.category->name.size() == message.category.size() &&
             u16::compareNoCaseN(node.category->name.data(), message.category.data(), message.category.size()) == 0;
    });
    // A message whose category has no node in this tree is left out.
    if (top == tree->nodes.end()) continue;
    MessageTreeNode child;
    appendMessageTypeMarker(child.text, message.image);
    StrStore escaped;
    // Node texts carry markup, as the bold placeholder below shows, so message text has to be
    // escaped or its own tags would be taken as markup.
    escaped.htmlEscape(StrStore(message.text), nullptr, escapeflag::keepQuotes);
    child.text += escaped.view();
    child.message = &message;
    top->children.push_back(std::move(child));
    MessageCategory &category = *top->category;
    // For a category whose messages come as comment, error, warning, the stored value goes from -1
    // to comment, then to error, and stays there.
    const int32_t worst = static_cast<int32_t>(category.masks[kind]);
    const int32_t worse = worseImage(worst, message.image);
    if (worse != worst) {
      category.masks[kind] = worse;
      appendMessageTypeMarker(top->text, worse);
      top->text += category.displayText;
    }
  }
  if (tree->nodes.empty()) {
    MessageTreeNode node;
    appendMessageTypeMarker(node.text, severityimage::nothing);
    node.text += u"<b>No messages here</b>";
    tree->nodes.push_back(std::move(node));
  }
  // The category pointer serves the matching above. It is dropped here because results.categories
  // owns the objects and clearMessageList destroys them, while the nodes stay in the view.
  for (MessageTreeNode &node : tree->nodes) node.category = nullptr;
  tree->tag = this;
  if (window) window->setScreenCursor(cursorBefore);
  return fillresult::filled;
}

ResultsTabCaptions fileinfoclass::updateResultsTabCaptions() const {
  // Without results a null summary is passed, so captions are still produced and returned, even
  // when there are no results views to store them in.
  const ResultsTabCaptions tabs = resultsTabCaptionsOf(results.handle >= 0 ? &results.messages.summary : nullptr);
  if (ResultsViews *views = resultsViews()) views->tabs = tabs;
  return tabs;
}

// --- counts -----------------------------------------------------------------------------------------------------

int64_t fileinfoclass::getSummaryCount(int64_t index) const {
  // -1 tells a missing summary from a real count of 0.
  if (results.messages.summary.count == 0) return -1;
  return results.messages.summary[index];
}

namespace {
int64_t errorsAndWarnings(const fileinfoclass &document, int64_t first) {
  // No results count as 0, while results without a summary give -2. Otherwise two neighbouring
  // entries are added, errors and then warnings: 3 and 4 give 7.
  if (document.results.handle < 0) return 0;
  if (document.results.messages.summary.count == 0) return -2;
  return document.getSummaryCount(first) + document.getSummaryCount(first + 1);
}
} // namespace

// Unlike the three counts below, this one does not import the messages first; it reads the summary
// as it stands.
int64_t fileinfoclass::getErrorWarningCount() const { return errorsAndWarnings(*this, summaryentry::mainFirst); }
int64_t fileinfoclass::getGroupedErrorWarningCount() {
  importMessages();
  return errorsAndWarnings(*this, summaryentry::groupedFirst);
}
int64_t fileinfoclass::getCssErrorWarningCount() {
  importMessages();
  return errorsAndWarnings(*this, summaryentry::cssFirst);
}
int64_t fileinfoclass::getAccessibilityErrorWarningCount() {
  importMessages();
  return errorsAndWarnings(*this, summaryentry::accessibilityFirst);
}

void fileinfoclass::clearMessageList() {
  // Has to go with the items, since it points to one of them.
  if (results.currentMessage) results.currentMessage = nullptr;
  results.messageBookmarks.clear();
  results.messages.items.clear();
  results.messages.summary = IntStore();
  results.categories.clear();
  // Makes messagesOfLine rebuild its index, which holds raw pointers to the messages destroyed
  // here.
  ++results.messageLinesRevision;
}

// Answers from an index of lines built on demand. The reference returned points into that index,
// or to the shared empty list, so use it before anything can cause a rebuild.
const std::vector<EditorMessage *> &fileinfoclass::messagesOfLine(int64_t line) {
  static const std::vector<EditorMessage *> none;
  const EditorMessage *first = results.messages.items.empty() ? nullptr : results.messages.items.front().get();
  const size_t count = listedCount(results.messages);
  // First message and count reveal a changed list, but not messages that moved to other lines.
  // Code that changes message.line must therefore raise messageLinesRevision, as
  // updateMessageLinesFromBookmarks does.
  if (lineIndex_.first != first || lineIndex_.count != count || lineIndex_.revision != results.messageLinesRevision) {
    lineIndex_.first = first;
    lineIndex_.count = count;
    lineIndex_.revision = results.messageLinesRevision;
    lineIndex_.lines.clear();
    std::vector<std::pair<int64_t, EditorMessage *>> byLine;
    byLine.reserve(count);
    for (size_t i = 0; i < count; ++i) byLine.emplace_back(results.messages.items[i]->line, results.messages.items[i].get());
    // Stable, so messages of one line keep their import order.
    std::stable_sort(byLine.begin(), byLine.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[at, message] : byLine) {
      if (lineIndex_.lines.empty() || lineIndex_.lines.back().first != at) lineIndex_.lines.push_back({at, {}});
      lineIndex_.lines.back().second.push_back(message);
    }
  }
  // Only lines with messages have an entry, so the search may land on a later line; the equality
  // test turns that into the empty list.
  auto found = std::lower_bound(lineIndex_.lines.begin(), lineIndex_.lines.end(), line,
                                [](const auto &entry, int64_t at) { return entry.first < at; });
  return found != lineIndex_.lines.end() && found->first == line ? found->second : none;
}

// --- bookmarks and line styles ----------------------------------------------------------------------------------

void fileinfoclass::placeMessageBookmarks(uint32_t /*clearFlags*/) {
  if (!results.messageBookmarks.enabled) return;
  // Static, so the warning appears once for all documents until the program ends.
  static bool warned = false;
  results.messageBookmarks.clear();
  // Also defeats the early exit of updateMessageLinesFromBookmarks, which compares this revision
  // with the one it last saw.
  ++results.messageLinesRevision;
  const ui::EditorControl *document = editDocument.get();
  const int64_t lines = document ? document->lineCount() : 0;
  const int64_t characters = document ? document->characterCount() : 0;
  int32_t number = 0;
  bool overLimit = false;
  const size_t count = listedCount(results.messages);
  for (size_t i = 0; i < count; ++i) {
    EditorMessage &message = *results.messages.items[i];
    // Reset before any of the skips below, so a message that gets no bookmark does not keep a
    // number from an earlier placement.
    message.bookmarkNumber = -1;
    // Numbers run from 0 to maximumNumber inclusive. Past that the loop carries on instead of
    // stopping, because the remaining messages still need their numbers reset.
    if (overLimit || number > MessageBookmarks::maximumNumber) {
      if (!overLimit && !warned) {
        warned = true;
        if (MainWindowServices *window = mainWindowServices())
          window->messageBox(
              u"The maximum number of bookmarks has been exceeded. This is usually caused by more messages than can "
              u"be properly bookmarked. Clicking on some messages may not take you to the correct location in the "
              u"document. One possible solution to this problem is to reduce the maximum number of errors and/or "
              u"warnings Brindle will generate before aborting. This can be set in the Vizavodod Uzazaz Options. "
              u"This message is only displayed once per session.",
              u"Brindle: Maximum Number of Bookmarks Exceeded",
              windowflags::boxInformation | windowflags::boxNoStatusCopy, u"Too many bookmarks.", nullptr);
      }
      overLimit = true;
      continue;
    }
    if (message.line < 1 || !document) continue;
    int64_t line = message.line - 1;
    if (line >= lines) {
      if (lines < 1) continue;
      line = lines - 1;
      message.character = -1;
    }
    const int64_t lineStart = document->lineStart(line);
    if (lineStart < 0) continue;
    const int64_t length = static_cast<int64_t>(document->lineText(line).size());
    int64_t position = lineStart;
    // Columns count from 1 and are held within the line. With lineStart 200 and length 30,
    // character 5 gives 204 and character 50 gives 230; a character below 1 leaves the start of
    // the line.
    if (message.character >= 1) position += std::min<int64_t>(message.character - 1, length);
    // A position outside the text gets no bookmark (and costs no wait: a document changed under its results
    // would otherwise hold the editor for each message).
    if (position < 0 || position > characters) continue;
    // The number advances only after a successful add, so a refused bookmark leaves no gap in the
    // numbering.
    if (!results.messageBookmarks.add(number, position, lineStart, lineStart + length)) continue;
    message.bookmarkNumber = number++;
  }
  applyMessageLineStyles();
}

// Returns a line counted from 1, like message.line, or -1 when the bookmark, the document or the
// line is missing.
int64_t fileinfoclass::getBookmarkLine(const ui::EditorControl *document, int32_t number) const {
  const int64_t offset = results.messageBookmarks.offset(number);
  if (offset < 0 || !document) return -1;
  const int64_t line = document->lineOfOffset(offset);
  return line < 0 ? -1 : line + 1;
}

void fileinfoclass::updateMessageLinesFromBookmarks() {
  // Before the import there are no message lines to move.
  if (results.handle < 0 || !results.messages.loaded) return;
  // Nothing moved since the last look (each caret move of the Line list asks).
  if (bookmarksSeen_ == results.messageBookmarks.revision() && bookmarksSeenFor_ == results.messageLinesRevision) return;
  const EngineApi &engine = engine_;
  bool changed = false;
  for (const std::unique_ptr<EditorMessage> &item : results.messages.items) {
    EditorMessage &message = *item;
    // Messages without a bookmark have nothing to follow and keep the line they have.
    if (message.bookmarkNumber < 0) continue;
    const int64_t line = getBookmarkLine(editDocument.get(), message.bookmarkNumber);
    if (line < 1) {
      // The bookmark no longer leads to a line, so the message loses both. Line -1 keeps it out of
      // the line styles, and the negative number makes goToMessage stop before moving the caret.
      message.bookmarkNumber = -1;
      message.line = -1;
    } else if (line == message.line) {
      continue;
    } else {
      message.line = line;
    }
    // The engine's copy of the line is updated too, so that its results and the editor's messages
    // agree.
    if (engine.QNBSetInteger2)
      engine.QNBSetInteger2(results.handle, editor::messageLine, message.number, static_cast<int32_t>(message.line));
    message.updateLineText();
    changed = true;
  }
  if (changed) {
    // Raised before the styles are applied and before the value is stored below. Storing the old
    // value would make the next call scan all messages again although nothing had moved.
    ++results.messageLinesRevision;
    applyMessageLineStyles();
  }
  bookmarksSeen_ = results.messageBookmarks.revision();
  bookmarksSeenFor_ = results.messageLinesRevision;
}

void fileinfoclass::setLineMarker(int64_t line, int32_t value) { setLineMark(results.lineMarkers, line, value); }

int32_t fileinfoclass::getLineMarkerValue(int64_t line) const { return lineMarkKind(results.lineMarkers, line); }

void fileinfoclass::clearLineMarkers(uint32_t flags) {
  results.lineMarkers.clear();
  // Bit 1 also removes the highlight in the main edit view; without it just the stored markers go.
  if (flags & 1)
    if (MainWindowServices *window = mainWindowServices())
      if (ui::EditorControl *view = window->mainEditViewOf(this)) view->highlightRange(0, 0);
}

void fileinfoclass::applyMessageLineStyles() {
  // Cleared before the option is checked, so switching the styles off removes the marks already
  // there.
  results.lineMarkers.clear();
  const uint32_t flags = viewFlags();
  if (results.messages.loaded && (flags & lineStylesOn) && editDocument) {
    const int64_t lines = editDocument->lineCount();
    for (const std::unique_ptr<EditorMessage> &item : results.messages.items) {
      const EditorMessage &message = *item;
      // Skips messages that lost their line (-1) and lines beyond the present end of the text.
      if (message.line < 1 || message.line > lines) continue;
      // One marker per line, and the most severe kind wins whatever the message order: error over
      // warning over message. A line with a warning and then an error goes from 2 to 1, and a
      // later warning leaves it at 1. A kind whose option is off does not take part.
      const int32_t now = getLineMarkerValue(message.line);
      int32_t state = now;
      if (message.type == messagetype::error && (flags & errorLineStyle))
        state = lineStateError;
      else if (message.type == messagetype::warning && (flags & warningLineStyle) && now != lineStateError)
        state = lineStateWarning;
      else if (message.type == messagetype::message && (flags & messageLineStyle) && now != lineStateError &&
               now != lineStateWarning)
        state = lineStateMessage;
      if (state != now) setLineMarker(message.line, state);
    }
  }
  // Repaints even when no marker was set, since old ones may have been cleared.
  if (MainWindowServices *window = mainWindowServices()) window->repaintDocumentViews(this);
}

// --- details and going to a message -------------------------------------------------------------------------------

void showMessageDetailsText(std::u16string_view text) {
  ResultsViews *views = resultsViews();
  if (!views) return;
  views->details.clear();
  // Empty text leaves just the separator, which is how showListOrValidatePrompt blanks the pane.
  if (!text.empty()) {
    views->details = text;
    views->details += u"\n";
  }
  views->details += detailsSeparator;
  // Raised on every change of the text, the same text included.
  ++views->detailsRevision;
}

std::u16string fileinfoclass::messageDetailsText(const EditorMessage &message) {
  std::u16string text = message.text;
  text += u"\n";
  text += detailsSeparator;
  const EditorOptions *interface = options();
  // A message without a line (-1) has no neighbours to list, so it is shown with its own text
  // alone.
  if (interface && (interface->flags5 & editorflags::detailsListLine) && !results.messages.items.empty() && message.line >= 1) {
    const std::vector<EditorMessage *> &ofLine = messagesOfLine(message.line);
    for (const EditorMessage *other : ofLine) {
      // Its text already opens the details.
      if (other == &message) continue;
      text += u"\n";
      if (other->source & messagesource::css)
        text += u"(Styles) ";
      else if (other->source & messagesource::accessibility)
        text += u"(Accessibility) ";
      text += other->text;
      text += u"\n";
      text += detailsSeparator;
    }
    const size_t n = std::max<size_t>(ofLine.size(), 1);
    text += u"\n" + decimal(static_cast<int64_t>(n)) + u" message" + (n != 1 ? u"s" : u"") + u" for line " +
            decimal(message.line);
  }
  return text;
}

void fileinfoclass::showMessageDetails(const EditorMessage &message) {
  ResultsViews *views = resultsViews();
  if (!views) return;
  views->details = messageDetailsText(message);
  ++views->detailsRevision;
}

// True means the message is one that is found by searching, and goToMessage then leaves its
// bookmark alone. That holds even if no search could be started.
bool fileinfoclass::startMessageSearch(EditorMessage &message) {
  const std::u16string *item = nullptr;
  std::u16string pattern;
  std::u16string shown;
  uint32_t searchFlags = 0;
  if (message.messageId == keywordMessageId || message.messageId == keywordMessageId2) {
    // The cursor is kept in the message, so it outlasts this call, and each kind of search has its
    // own list and cursor.
    item = message.nextKeyword(message.keywordList, message.keywordCursor);
    if (item) {
      pattern = keywordSearchPattern(*item);
      shown = *item;
    }
    searchFlags = keywordSearchFlags;
  } else if (message.messageId == repeatedWordMessageId || message.messageId == repeatedWordMessageId2) {
    item = message.nextKeyword(message.repeatList, message.repeatCursor);
    if (item) {
      pattern = repeatedWordSearchPattern(*item);
      // The status bar shows the word doubled, as it stands in the text: "the" is shown as "the
      // the".
      shown = *item + u" " + *item;
    }
    searchFlags = repeatedWordSearchFlags;
  } else {
    // A negative density means it has not been worked out yet, so the check runs once and its
    // result is reused. Zero or less afterwards means this message is not a search message.
    if (message.keywordDensity < 0) message.checkKeywordDensity();
    if (message.keywordDensity <= 0) return false;
    item = message.nextKeyword(message.searchList, message.searchCursor);
    if (item) {
      pattern = keywordSearchPattern(*item);
      shown = *item;
    }
    searchFlags = densitySearchFlags;
  }
  // Nothing to search for, yet still true: the caller must not fall back to the bookmark.
  if (!item) return true;
  MainWindowServices *window = mainWindowServices();
  if (!window) return true;
  window->setStatusBarText(u"Searching for \"" + shownSearchItem(shown) +
                               u"\". Press F3 to find the next match (if any).",
                           searchStatusPriority);
  window->searchText(&message, results.messageSearchText, pattern, searchFlags);
  return true;
}

void fileinfoclass::goToMessage(EditorMessage *message, uint32_t flags) {
  if (!message) return;
  MainWindowServices *window = mainWindowServices();
  ui::EditorControl *view = window ? window->mainEditViewOf(this) : nullptr;
  if (view) {
    // Collapses the selection onto the caret and removes the highlight, so marks of the previous
    // message do not stay when this one returns early.
    view->select(view->cursorOffset(), view->cursorOffset());
    view->highlightRange(0, 0);
  }
  // A borrowed pointer; clearMessageList resets it when the messages go.
  results.currentMessage = message;
  showMessageDetails(*message);
  if (window) window->showEditorsPage();
  // The order matters: bit 1 is tested first so that no search starts when details alone are
  // wanted, and the search comes before the bookmark tests because a search message needs no
  // bookmark.
  if ((flags & 1) || startMessageSearch(*message) || message->bookmarkNumber < 0 || !view || !view->hasDocument() ||
      !results.messageBookmarks.enabled)
    return;
  const int64_t offset = results.messageBookmarks.offset(message->bookmarkNumber);
  if (offset < 0) return;
  window->gotoEditOffset(view, offset);
  // Without a marked range, having gone to the offset is enough.
  if (message->character < 1 || message->length < 1) return;
  const int64_t line = view->lineOfOffset(offset);
  const int64_t lineEnd = view->lineStart(line) + static_cast<int64_t>(view->lineText(line).size());
  // The range is cut at the end of its line. Offset 204 with length 50 on a line ending at 230
  // gives end 230, so 26 characters are marked.
  const int64_t end = std::min<int64_t>(offset + message->length, lineEnd);
  // With the bookmark at the end of the line nothing is left to mark, and the caret is just set
  // there.
  if (end <= offset) {
    view->select(offset, offset);
    return;
  }
  // Both ends shown: the end first, then the start.
  view->select(end, end);
  view->scrollToCursor();
  // The start comes last so that it is the end sure to be in view when the range is too wide to
  // show whole.
  view->select(offset, offset);
  view->scrollToCursor();
  const EditorOptions *interface = options();
  if (interface && (interface->flags2V45 & selectMarkedText)) {
    view->select(offset, end);
  } else {
    // The caret is left at the start with no selection, so typing does not replace the marked text
    // as it would with the selection above.
    view->select(offset, offset);
    view->highlightRange(offset, end - offset);
  }
}

// The sort state a new document starts with.
void applyInitialMessageSort(fileinfoclass &document) {
  const EditorOptions *interface = options();
  // The type column is stored even when the option is off. The flags are then 0, so
  // sortMessageList keeps import order and shows no arrow until a column is picked; picking the
  // type column first then starts it ascending.
  document.documentOptions.viewSetting1 = listcolumn::type;
  document.documentOptions.viewSetting2 =
      interface && (interface->flags2V45 & initialTypeSort) ? sortflag::ascending | sortflag::byUser : 0;
}
