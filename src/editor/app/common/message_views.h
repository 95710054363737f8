#pragma once
// The contents of the results views of a document: the Main, Errors, Warnings and Line lists, the Grouped, Access
// and CSS trees, the tab captions with their images, and the message details box. The contents are plain records
// here (filled by fileinfoclass, message_views.cpp); the Qt views show them through item models (qt/).
//
// Every view remembers in its tag which document it shows; a fill for the same document returns at once unless
// forced. All of it runs on the main thread.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class fileinfoclass;
struct EditorMessage;
struct MessageCategory;

// The severity images of the results views.
namespace severityimage {
inline constexpr int32_t error = 0;
inline constexpr int32_t warning = 1;
inline constexpr int32_t message = 2;
inline constexpr int32_t comment = 3;
inline constexpr int32_t nothing = 4;
} // namespace severityimage

// Flags of the fills.
namespace fillflag {
inline constexpr uint32_t moveLines = 0x1;   // message lines moved to their bookmarks first
inline constexpr uint32_t force = 0x2;       // refill even when the tag names the document
inline constexpr uint32_t errors = 0x100;    // fillMessageList: the Errors list
inline constexpr uint32_t warnings = 0x200;  // fillMessageList: the Warnings list
} // namespace fillflag

// Results of the fills.
namespace fillresult {
inline constexpr int32_t filled = 0;
inline constexpr int32_t notValidated = 1;
inline constexpr int32_t unchanged = 2;
inline constexpr int32_t noView = -1;
inline constexpr int32_t unknownKind = -7;
} // namespace fillresult

// The kinds of message trees.
namespace treekind {
inline constexpr int32_t grouped = 0;
inline constexpr int32_t accessibility = 1;
inline constexpr int32_t css = 2;
} // namespace treekind

// The columns of the message lists.
namespace listcolumn {
inline constexpr int32_t type = 0;
inline constexpr int32_t line = 1;
inline constexpr int32_t message = 2;
} // namespace listcolumn

// Bits of a document's sort flag word (viewSetting2).
namespace sortflag {
inline constexpr int32_t ascending = 0x1;
inline constexpr int32_t byUser = 0x2;
} // namespace sortflag

inline constexpr std::u16string_view noMessagesForLine = u"No messages for this line.";
inline constexpr std::u16string_view detailsSeparator = u"---";

// One item of a message list: the Type caption, the Line and Message sub-items, the message (none for the "No
// messages for this line." item) and its image (-1 none).
struct MessageListRow {
  EditorMessage *message = nullptr;
  std::u16string type;
  std::u16string line;
  std::u16string text;
  int32_t image = -1;
};

// A message list view.
struct MessageListView {
  const fileinfoclass *tag = nullptr;
  bool showsPrompt = false;          // the validate prompt stands in the view's place
  bool lineColumnFitted = false;     // the Line column auto-sized (a line of 10000 or more)
  int32_t sortArrowColumn = -1;      // the column with the sort arrow, -1 none
  bool sortArrowUp = false;
  std::vector<MessageListRow> rows;
  uint64_t revision = 0;             // counts up with every change of the rows
};

// A node of a message tree: a category (top node) or a message (child node). The text is simple HTML.
struct MessageTreeNode {
  std::u16string text;
  EditorMessage *message = nullptr;
  MessageCategory *category = nullptr; // cleared when the tree is filled
  std::vector<MessageTreeNode> children;
};

struct MessageTreeView {
  const fileinfoclass *tag = nullptr;
  bool showsPrompt = false;
  std::vector<MessageTreeNode> nodes;
  uint64_t revision = 0;
};

// The pages of the main window's results page control, in their tab order; none when no page is in front.
namespace resultspage {
inline constexpr int32_t none = -1;
inline constexpr int32_t main = 0;
inline constexpr int32_t errors = 1;
inline constexpr int32_t warnings = 2;
inline constexpr int32_t line = 3;
inline constexpr int32_t grouped = 4;
inline constexpr int32_t css = 5;
inline constexpr int32_t accessibility = 6;
inline constexpr int32_t links = 7;
inline constexpr int32_t structure = 8;
inline constexpr int32_t response = 9;
inline constexpr int32_t scratch = 10;
} // namespace resultspage

// Flags of fileinfoclass::showResults (0x1 and 0x2 are passed on to the fills, fillflag).
namespace showflag {
inline constexpr uint32_t selectedMessage = 0x10; // return the message selected in the refreshed view
inline constexpr uint32_t recountLinks = 0x20;    // recount the link statistics even when they are valid
inline constexpr uint32_t lineListOnly = 0x80;    // only the Line list, when its page is in front
} // namespace showflag

// The view codes of MainWindowServices::getSelectedMessage.
namespace viewcode {
inline constexpr int32_t groupedTree = 25;
inline constexpr int32_t messageList = 26;
inline constexpr int32_t cssTree = 28;
inline constexpr int32_t accessibilityTree = 56;
} // namespace viewcode

// Flags of MainWindowServices::gotoMessage: the list gone through and which of its messages count.
namespace gotoflag {
inline constexpr uint32_t command = 0x1;          // the menu command
inline constexpr uint32_t errorsAndWarnings = 0x2; // errors and warnings only (the Errors or Warnings list in front)
inline constexpr uint32_t mainList = 0x4;
inline constexpr uint32_t groupedTree = 0x8;
inline constexpr uint32_t cssTree = 0x10;
inline constexpr uint32_t accessibilityTree = 0x20;
inline constexpr uint32_t keepFocus = 0x40;
inline constexpr uint32_t withLine = 0x80;        // only messages with a line above 0
} // namespace gotoflag

// The results tabs whose captions and images updateResultsTabCaptions sets, in this order.
namespace resultstab {
inline constexpr size_t main = 0;
inline constexpr size_t errors = 1;
inline constexpr size_t warnings = 2;
inline constexpr size_t grouped = 3;
inline constexpr size_t accessibility = 4;
inline constexpr size_t css = 5;
inline constexpr size_t count = 6;
} // namespace resultstab

struct ResultsTabCaptions {
  std::array<std::u16string, resultstab::count> captions;
  std::array<int32_t, resultstab::count> images{};
  int32_t lineImage = -1;
};

// What showResults gives: the first negative result of a refresh (0 when none failed), the tab captions as they
// were updated, and with showflag::selectedMessage the message selected in the refreshed view.
struct ResultsShown {
  int32_t refresh = 0;
  ResultsTabCaptions tabs;
  EditorMessage *selected = nullptr;
};

// The captions and images of the results tabs for the summary counts of a result (null: not validated).
class IntStore;
ResultsTabCaptions resultsTabCaptionsOf(const IntStore *summaryCounts);

// The views of the results window that the fills write to: the main window owns one and hands it out through
// MainWindowServices::resultsViews.
struct ResultsViews {
  MessageListView mainList, errorsList, warningsList, lineList;
  MessageTreeView groupedTree, accessibilityTree, cssTree;
  ResultsTabCaptions tabs;
  std::u16string details;       // the message details box
  uint64_t detailsRevision = 0;
};

// "Error" 1, "Warning" 2, "Message" 3, "Comment" 4 (case ignored), any other text -1.
int32_t messageTypeRank(std::u16string_view text);
// The Line texts as integers, an empty text as 999999999: negative, 0 or positive.
int32_t compareMessageLines(std::u16string_view line1, std::u16string_view line2);
// The sort word of a message list: the column in the low 16 bits, and the ascending bit.
inline constexpr uint32_t sortColumnBits = 0xFFFF;
inline constexpr uint32_t sortAscending = 0x10000;
// The order of two items by the sort word.
int32_t compareMessageListItems(const MessageListRow &item1, const MessageListRow &item2, uint32_t sortWord);
// 4 for a CSS message, else 2 for an accessibility message, else 1.
int32_t messageTreeMask(const EditorMessage &message);
// The marker of a severity image, text emptied first: at 96 pixels per inch an inline image of the tree's image
// list, else a coloured square; images outside 0-4 give nothing. ppi -1: the main window's results panel.
void appendMessageTypeMarker(std::u16string &text, int32_t image, int32_t ppi = -1);

// The details box: emptied, the text written when there is one, then "---".
void showMessageDetailsText(std::u16string_view text);

// Gives a new document its message sort state: Type ascending when the interface setting asks for it, else the
// import order.
void applyInitialMessageSort(fileinfoclass &document);
