// The contents of the results views: the message records' display texts, the message sort and the tab
// captions; fileinfoclass fills the views (document_messages.cpp).
#include "editor/app/common/message_views.h"

#include <algorithm>
#include <string>

#include "editor/app/common/editor_message.h"
#include "editor/app/common/main_window_services.h"
#include "platform/collation.h"
#include "platform/text.h"

namespace {

constexpr int64_t noLineRank = 999999999;

const char16_t *const markerColours[] = {u"#e60000", u"#ffff00", u"#0000ff", u"#00e600", u"#c0c0c0"};

std::u16string decimal(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

// Reads an optional minus sign and the digits after it, stopping at the first other character:
// "12" gives 12, "-5" gives -5, and a text that starts with a letter gives 0. Only the empty text
// gets noLineRank.
int64_t lineRank(std::u16string_view text) {
  if (text.empty()) return noLineRank;
  int64_t value = 0;
  bool negative = false;
  size_t i = 0;
  if (text[0] == u'-') {
    negative = true;
    i = 1;
  }
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) value = value * 10 + (text[i] - u'0');
  return negative ? -value : value;
}

// Finds the worst severity present in four consecutive counters starting at first. The index
// doubles as the image number, so the counters must lie in the order error, warning, message,
// comment: counts 0, 3, 0, 1 give 1, the warning image.
int32_t severityOf(const IntStore &summary, int64_t first) {
  for (int32_t i = 0; i < 4; ++i)
    if (summary[first + i] >= 1) return i;
  return severityimage::nothing;
}

// The list part of a keyword message: after an optional bracketed prefix, the text between the first ": " and the
// next ". ", split at commas outside quotes, blanks trimmed, each piece cut at its first blank.
std::vector<std::u16string> listedWords(std::u16string_view text) {
  std::vector<std::u16string> words;
  // The bracketed prefix goes first, so that a ": " inside it isn't taken for the start of the
  // list. Without a closing bracket the text is left whole.
  if (!text.empty() && text[0] == u'[') {
    const size_t close = text.find(u']');
    if (close != std::u16string_view::npos) text.remove_prefix(close + 1);
  }
  const size_t colon = text.find(u": ");
  if (colon == std::u16string_view::npos) return words;
  // Both delimiters are required: a text whose list isn't followed by ". " yields no words. For
  // "Found: alpha 2, beta. More" the part is "alpha 2, beta" and the words are "alpha" and "beta".
  const size_t stop = text.find(u". ", colon + 2);
  if (stop == std::u16string_view::npos) return words;
  const std::u16string_view part = text.substr(colon + 2, stop - colon - 2);
  auto take = [&](std::u16string_view piece) {
    while (!piece.empty() && piece.front() == u' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == u' ') piece.remove_suffix(1);
    const size_t blank = piece.find(u' ');
    if (blank != std::u16string_view::npos) piece = piece.substr(0, blank);
    if (!piece.empty()) words.emplace_back(piece);
  };
  // Holds the quote character that opened the current quotation, 0 outside one. Only the same
  // character closes it, so a comma or the other kind of quote in between doesn't split the piece.
  char16_t quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    const char16_t unit = part[i];
    if (quote) {
      if (unit == quote) quote = 0;
    } else if (unit == u'"' || unit == u'\'') {
      quote = unit;
    } else if (unit == u',') {
      take(part.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece has no comma behind it, so the loop never takes it. When part is empty, take
  // drops the empty piece and the list stays empty.
  take(part.substr(start));
  return words;
}

} // namespace

// --- message records ----------------------------------------------------------------------------------------------

void EditorMessage::updateLineText() { lineText = line >= 1 ? decimal(line) : std::u16string(); }

// Puts the origin of the message in parentheses before its text. With category "Links", a CSS
// message starts with "(CSS > Links) " and one with neither source flag with "(Grouped > Links) ";
// with no flag and no category only the text is written. With keep set, the result is appended to
// what out already holds.
void EditorMessage::buildDisplayText(std::u16string &out, bool keep) const {
  if (!keep) out.clear();
  std::u16string prefix;
  if (source & messagesource::accessibility)
    prefix = u"Accessibility";
  else if (source & messagesource::css)
    prefix = u"CSS";
  if (!category.empty()) {
    prefix = prefix.empty() ? std::u16string(u"Grouped > ") : prefix + u" > ";
    prefix += category;
  }
  if (!prefix.empty()) out += u"(" + prefix + u") ";
  out += text;
}

bool EditorMessage::checkKeywordDensity() {
  static constexpr std::u16string_view lead = u"Keyword density: ";
  std::u16string_view rest = text;
  if (!rest.empty() && rest[0] == u'[') {
    const size_t close = rest.find(u']');
    // An opening bracket that is never closed leaves rest empty, so such a message counts as not
    // being about keyword density.
    rest = close == std::u16string_view::npos ? std::u16string_view() : rest.substr(close + 1);
    while (!rest.empty() && u16::isSpace(rest.front())) rest.remove_prefix(1);
  }
  keywordDensity = rest.starts_with(lead) ? 1 : 0;
  return keywordDensity != 0;
}

// Hands out the words of the message in turn and starts over after the last: with two words,
// successive calls give the first, the second, then the first again. The caller keeps list and
// cursor between calls; the list is built from text when missing or empty. The returned pointer
// points into list, so it is good only as long as that list is neither changed nor replaced.
const std::u16string *EditorMessage::nextKeyword(std::unique_ptr<std::vector<std::u16string>> &list,
                                                 uint64_t &cursor) const {
  if (!list || list->empty()) {
    list = std::make_unique<std::vector<std::u16string>>(listedWords(text));
    cursor = 0;
  }
  if (list->empty()) return nullptr;
  if (cursor >= list->size()) cursor = 0;
  return &(*list)[cursor++];
}

// --- sorting --------------------------------------------------------------------------------------------------------

int32_t messageTypeRank(std::u16string_view text) {
  static constexpr std::u16string_view names[] = {u"Error", u"Warning", u"Message", u"Comment"};
  for (int32_t i = 0; i < 4; ++i) {
    const std::u16string_view name = names[i];
    // The lengths are compared first because the comparison covers only name.size() units; without
    // that, "Errors" would pass as "Error" and a shorter text would be read past its end.
    if (name.size() == text.size() && u16::compareNoCaseN(name.data(), text.data(), name.size()) == 0) return i + 1;
  }
  return -1;
}

int32_t compareMessageLines(std::u16string_view line1, std::u16string_view line2) {
  const int64_t a = lineRank(line1), b = lineRank(line2);
  // Compared rather than subtracted, since a 64-bit difference might not fit the int32_t result.
  return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t compareMessageListItems(const MessageListRow &item1, const MessageListRow &item2, uint32_t sortWord) {
  const uint32_t column = sortWord & sortColumnBits;
  // The sign turns the whole result round, including the tie-break by line below. A sort word of
  // 0x10002 means the message column ascending, 0x2 the same column descending.
  const int32_t direction = (sortWord & sortAscending) ? 1 : -1;
  switch (column) {
  case listcolumn::type: return direction * (messageTypeRank(item1.type) - messageTypeRank(item2.type));
  case listcolumn::line: return direction * compareMessageLines(item1.line, item2.line);
  case listcolumn::message: {
    const int32_t order = collation::compareTexts(item1.text, item2.text, true);
    return direction * (order != 0 ? order : compareMessageLines(item1.line, item2.line));
  }
  // An unknown column makes all rows equal, as do ties in type or line above; their order is then
  // up to the sorting code that calls this.
  default: return 0;
  }
}

void appendMessageTypeMarker(std::u16string &text, int32_t image, int32_t ppi) {
  text.clear();
  // The highest image let through, 4, is also the last index of markerColours, so a new severity
  // image needs a colour there too.
  if (image < 0 || image > severityimage::nothing) return;
  if (ppi < 0) {
    MainWindowServices *window = mainWindowServices();
    // Without a main window 96 is assumed, which selects the inline image. Image 1 then gives an
    // img tag with "idx:1", while at 144 it gives a square in #ffff00.
    ppi = window ? window->resultsPanelPpi() : 96;
  }
  if (ppi == 96) {
    text = u"<img src=\"idx:" + decimal(image) + u"\"> ";
  } else {
    text = u"<font color=\"";
    text += markerColours[image];
    text += u"\">\u25A0</font> ";
  }
}

int32_t messageTreeMask(const EditorMessage &message) {
  if (message.source & messagesource::css) return 4;
  if (message.source & messagesource::accessibility) return 2;
  return 1;
}

ResultsTabCaptions resultsTabCaptionsOf(const IntStore *summaryCounts) {
  ResultsTabCaptions tabs;
  tabs.lineImage = -1;
  static constexpr std::u16string_view names[resultstab::count] = {u"Main", u"Errors", u"Warnings",
                                                                   u"Grouped", u"Access", u"CSS"};
  // A store with too few entries is treated like a missing one, which keeps the indexed reads
  // below within its count. The captions then read "Main ()" instead of "Main (0)", so an absent
  // result differs from a result without messages.
  if (!summaryCounts || summaryCounts->count < summaryentry::count) {
    for (size_t i = 0; i < resultstab::count; ++i) {
      tabs.captions[i] = std::u16string(names[i]) + u" ()";
      tabs.images[i] = severityimage::nothing;
    }
  } else {
    const IntStore &summary = *summaryCounts;
    // The order must match names and the resultstab indexes, because one loop index pairs caption
    // and count.
    const int64_t counts[resultstab::count] = {summary[summaryentry::mainTotal],    summary[summaryentry::errors],
                                               summary[summaryentry::warnings],     summary[summaryentry::groupedTotal],
                                               summary[summaryentry::accessibilityTotal],
                                               summary[summaryentry::cssTotal]};
    for (size_t i = 0; i < resultstab::count; ++i)
      tabs.captions[i] = std::u16string(names[i]) + u" (" + decimal(counts[i]) + u")";
    tabs.images[resultstab::main] = severityOf(summary, summaryentry::mainFirst);
    tabs.images[resultstab::grouped] = severityOf(summary, summaryentry::groupedFirst);
    tabs.images[resultstab::css] = severityOf(summary, summaryentry::cssFirst);
    tabs.images[resultstab::accessibility] = severityOf(summary, summaryentry::accessibilityFirst);
    // The Errors and Warnings tabs hold a single severity, so their own total decides between that
    // image and none; no search through four counters is needed.
    tabs.images[resultstab::errors] =
        summary[summaryentry::errors] >= 1 ? severityimage::error : severityimage::nothing;
    tabs.images[resultstab::warnings] =
        summary[summaryentry::warnings] >= 1 ? severityimage::warning : severityimage::nothing;
  }
  return tabs;
}
