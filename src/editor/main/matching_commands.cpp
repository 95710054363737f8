// Find Matching Tag (and character), Insert Auto End Tag and the typing rules of quotes, "</" and ">".
#include <algorithm>
#include <array>

#include "editor/main/delimiter_matcher.h"
#include "editor/main/editing_model.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// The names that get a typed end tag after their start tag's ">", in order for a binary search.
constexpr std::array<std::u16string_view, 113> typedEndTagNames = {
    u"a",        u"abbr",     u"acronym",  u"address",  u"applet",   u"article",  u"aside",    u"audio",
    u"b",        u"bdo",      u"big",      u"blink",    u"blockquote", u"body",   u"button",   u"canvas",
    u"caption",  u"center",   u"cite",     u"code",     u"colgroup", u"datalist", u"dd",       u"del",
    u"details",  u"dfn",      u"dir",      u"div",      u"dl",       u"dt",       u"em",       u"embed",
    u"fieldset", u"figure",   u"font",     u"footer",   u"form",     u"frameset", u"h1",       u"h2",
    u"h3",       u"h4",       u"h5",       u"h6",       u"head",     u"header",   u"hgroup",   u"html",
    u"i",        u"iframe",   u"ilayer",   u"ins",      u"kbd",      u"label",    u"layer",    u"legend",
    u"li",       u"loc",      u"map",      u"mark",     u"marquee",  u"menu",     u"meter",    u"nav",
    u"nobr",     u"noembed",  u"noframes", u"nolayer",  u"noscript", u"object",   u"ol",       u"optgroup",
    u"option",   u"output",   u"p",        u"pre",      u"progress", u"q",        u"rb",       u"rbc",
    u"rp",       u"rt",       u"rtc",      u"ruby",     u"s",        u"samp",     u"script",   u"section",
    u"select",   u"small",    u"span",     u"strike",   u"strong",   u"style",    u"sub",      u"sup",
    u"table",    u"tbody",    u"td",       u"textarea", u"tfoot",    u"th",       u"thead",    u"time",
    u"title",    u"tr",       u"tt",       u"u",        u"ul",       u"url",      u"var",      u"video",
    u"xmp",
};
static_assert(std::is_sorted(typedEndTagNames.begin(), typedEndTagNames.end()));

std::u16string lowered(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t &unit : out) unit = u16::toLower(unit);
  return out;
}

bool sameName(std::u16string_view a, std::u16string_view b) { return lowered(a) == lowered(b); }

bool takesTypedEndTag(std::u16string_view name) {
  return std::binary_search(typedEndTagNames.begin(), typedEndTagNames.end(), std::u16string_view(lowered(name)));
}

std::u16string decimal(int64_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// " - skipped N contained "name" element(s)." or just ".".
std::u16string skippedSuffix(int64_t deepest, const std::u16string &name) {
  if (deepest < 1) return {};
  return u" - skipped " + decimal(deepest) + u" contained \"" + name + u"\" element" + (deepest == 1 ? u"" : u"s");
}

int64_t offsetOf(const ui::EditorControl &view, int64_t line, int64_t column) { return view.lineStart(line) + column; }

// The caret's line and column.
void caretPlace(const ui::EditorControl &view, int64_t &line, int64_t &column) {
  line = std::max<int64_t>(0, view.lineOfOffset(view.cursorOffset()));
  column = view.cursorOffset() - view.lineStart(line);
}

// A matcher one column before (line, column): at the end of the previous line from column 0.
DelimiterMatcher matcherBefore(const ui::EditorControl &view, int64_t line, int64_t column, int64_t budget) {
  if (column > 0 || line == 0) return DelimiterMatcher(view, line, column - 1, budget);
  return DelimiterMatcher(view, line - 1, static_cast<int64_t>(view.lineText(line - 1).size()), budget);
}

void moveTo(ui::EditorControl &view, int64_t offset, uint32_t flags = 0) {
  ui::gotoEditOffset(&view, offset, ui::gotoClearSelection | flags);
  view.scrollToCursor();
}

// The caret at what a search found: its line is briefly marked (the focus-line option).
void moveToFound(ui::EditorControl &view, int64_t offset) { moveTo(view, offset, ui::gotoHighlightLine); }

} // namespace

void EditingModel::findMatchingTag() {
  ui::EditorControl *view = host_.activeEditView();
  if (!view || !view->hasDocument()) return;
  int64_t line = 0, column = 0;
  caretPlace(*view, line, column);
  DelimiterMatcher matcher(*view, line, column, scanLimit);
  const bool found = matcher.locateAtCaret(0);
  const bool delimiter = matcher.flags & (DelimiterMatcher::pairSet | DelimiterMatcher::foundSymmetric);
  if (!found || (!delimiter && matcher.tagName.empty())) {
    host_.setStatusBarText(u"Can't find tag (or character) to search for. Check cursor location.", statusFailure);
    return;
  }
  if (delimiter) {
    findMatchingCharacter(view, matcher);
    return;
  }
  const std::u16string name = matcher.tagName;
  const int64_t tagLine = matcher.line, nameStart = matcher.nameStart;
  int64_t depth = 0, deepest = 0;
  if (matcher.flags & DelimiterMatcher::foundEndTag) {
    DelimiterMatcher back = matcherBefore(*view, tagLine, matcher.closeColumn, scanLimit);
    while (true) {
      if (!back.previousTag()) {
        host_.setStatusBarText(u"Can't find matching <" + name + u"> start tag - reached top of document.",
                               statusFailure);
        return;
      }
      if (!sameName(back.tagName, name)) continue;
      if (back.flags & DelimiterMatcher::foundEndTag) {
        deepest = std::max(deepest, ++depth);
      } else if (--depth == -1) {
        break;
      }
    }
    host_.setStatusBarText(u"Found possible matching start tag <" + name + u">" + skippedSuffix(deepest, name) + u".",
                           statusSuccess);
    view->highlightRange(offsetOf(*view, tagLine, nameStart - 1), static_cast<int64_t>(name.size()) + 1);
    const int64_t target = offsetOf(*view, back.line, back.nameStart);
    view->highlightRange(target, static_cast<int64_t>(back.tagName.size()));
    moveToFound(*view, target);
    return;
  }
  if (!matcher.findTagEnd(matcher.afterNameColumn)) {
    host_.setStatusBarText(u"Can't find end of tag to search for - reached end of document.", statusFailure);
    return;
  }
  if (matcher.flags & DelimiterMatcher::foundSelfClosing) {
    host_.setStatusBarText(u"This tag has no end tag. It is in the form <" + name + u" ... />", statusFailure);
    return;
  }
  DelimiterMatcher ahead(*view, matcher.line, matcher.position, scanLimit);
  while (true) {
    if (!ahead.nextTag()) {
      host_.setStatusBarText(u"Can't find matching </" + name + u"> end tag - reached end of document.",
                             statusFailure);
      return;
    }
    if (!sameName(ahead.tagName, name)) continue;
    if (!(ahead.flags & DelimiterMatcher::foundEndTag)) {
      deepest = std::max(deepest, ++depth);
    } else if (depth == 0) {
      break;
    } else {
      --depth;
    }
  }
  host_.setStatusBarText(u"Found possible matching end tag </" + name + u">" + skippedSuffix(deepest, name) + u".",
                         statusSuccess);
  view->highlightRange(offsetOf(*view, tagLine, nameStart), static_cast<int64_t>(name.size()));
  const int64_t target = offsetOf(*view, ahead.line, ahead.nameStart);
  view->highlightRange(target - 1, static_cast<int64_t>(ahead.tagName.size()) + 1);
  moveToFound(*view, target);
}

void EditingModel::findMatchingCharacter(ui::EditorControl *view, DelimiterMatcher &matcher) {
  const bool atOpen = (matcher.flags & DelimiterMatcher::pairSet) && (matcher.flags & DelimiterMatcher::foundOpen);
  const bool atClose = (matcher.flags & DelimiterMatcher::pairSet) && (matcher.flags & DelimiterMatcher::foundClose);
  const int64_t column = atClose ? matcher.closeColumn : matcher.openColumn;
  const int64_t here = offsetOf(*view, matcher.line, column);
  moveTo(*view, here);
  view->highlightRange(here, static_cast<int64_t>(atOpen    ? matcher.openDelimiter.size()
                                                  : atClose ? matcher.closeDelimiter.size()
                                                            : 1));
  const std::u16string open = matcher.openDelimiter, close = matcher.closeDelimiter;
  if (!atOpen && !atClose) {
    DelimiterMatcher ahead(*view, matcher.line, column + 1, scanLimit);
    ahead.setPair(open, open);
    if (!ahead.findCharForward()) {
      host_.setStatusBarText(u"Can't find another '" + open + u"' character - reached end of document.",
                             statusFailure);
      return;
    }
    host_.setStatusBarText(u"Found matching character.", statusSuccess);
    const int64_t target = offsetOf(*view, ahead.foundLine, ahead.foundColumn);
    view->highlightRange(target, 1);
    moveToFound(*view, target);
    return;
  }
  int64_t depth = 0;
  if (atOpen) {
    DelimiterMatcher ahead(*view, matcher.line, column + 1, scanLimit);
    ahead.setPair(open, close);
    while (true) {
      if (!ahead.findPairForward()) {
        host_.setStatusBarText(open.size() == 1
                                   ? u"Can't find another '" + open + u"' character - reached end of document."
                                   : u"Can't find '" + open + u"' - reached end of document.",
                               statusFailure);
        return;
      }
      if (ahead.flags & DelimiterMatcher::foundOpen) ++depth;
      else if (depth == 0) break;
      else --depth;
    }
    host_.setStatusBarText(close.size() == 1 ? u"Found possible matching character." : u"Found possible match.",
                           statusSuccess);
    const int64_t target = offsetOf(*view, ahead.foundLine, ahead.foundColumn);
    view->highlightRange(target, static_cast<int64_t>(close.size()));
    moveToFound(*view, target);
    return;
  }
  DelimiterMatcher back = matcherBefore(*view, matcher.line, column, scanLimit);
  back.setPair(open, close);
  while (true) {
    if (!back.findPairBackward()) {
      host_.setStatusBarText(close.size() == 1 ? u"Can't find matching character for '" + close + u"'."
                                               : u"Can't find matching '" + close + u"'.",
                             statusFailure);
      return;
    }
    if (back.flags & DelimiterMatcher::foundClose) ++depth;
    else if (depth == 0) break;
    else --depth;
  }
  host_.setStatusBarText(open.size() == 1 ? u"Found possible matching character." : u"Found possible match.",
                         statusSuccess);
  const int64_t target = offsetOf(*view, back.foundLine, back.foundColumn);
  view->highlightRange(target, static_cast<int64_t>(open.size()));
  moveToFound(*view, target);
}

void EditingModel::insertAutoEndTag(const std::string &sender, uint32_t mode) {
  ui::EditorControl *view = host_.activeEditView();
  if (!view || !view->hasDocument()) return;
  int64_t line = 0, column = 0;
  caretPlace(*view, line, column);
  const int64_t start = std::max<int64_t>(0, column - 1);
  if (!(mode & 1)) {
    DelimiterMatcher probe(*view, line, start, scanLimit);
    if (probe.locateAtCaret(1)) {
      const bool justTyped = !(probe.flags & DelimiterMatcher::pairSet) &&
                             !(probe.flags & DelimiterMatcher::foundSymmetric) &&
                             (probe.flags & DelimiterMatcher::foundEndTag) && probe.tagName.empty();
      if (!justTyped) {
        host_.setStatusBarText(u"The caret cannot be in a tag when auto-inserting end tags.", statusFailure);
        return;
      }
      mode |= 1;
    }
  }
  DelimiterMatcher matcher(*view, line, start, scanLimit);
  std::vector<std::u16string> closedLater; // lower case
  while (true) {
    if (!matcher.previousTag()) {
      host_.setStatusBarText(u"Unable to auto-insert end tag. Can a valid end tag be here?", statusFailure);
      return;
    }
    const std::u16string name = lowered(matcher.tagName);
    if (matcher.flags & DelimiterMatcher::foundEndTag) {
      if (name == u"script") {
        // The script's content holds no tags of the document.
        while (true) {
          if (!matcher.previousTag()) break;
          if (!(matcher.flags & DelimiterMatcher::foundEndTag) && lowered(matcher.tagName) == u"script") break;
        }
        continue;
      }
      closedLater.push_back(name);
      continue;
    }
    if (matcher.flags & DelimiterMatcher::foundSelfClosing) continue;
    const auto closed = std::find(closedLater.begin(), closedLater.end(), name);
    if (closed != closedLater.end()) {
      closedLater.erase(closed);
      continue;
    }
    if (host_.endTagAnswer(matcher.tagName) == 0) continue;
    insertTextAround((mode & 1 ? u"" : u"</") + matcher.tagName + u">", u"", nullptr, 0);
    rememberForRepeat(sender);
    return;
  }
}

bool EditingModel::typedCharacterRules(ui::EditorControl *view, char16_t ch) {
  if (ch == u'"' || ch == u'\'') {
    if (!(options_.flags5 & f5AutotypeEndQuotes)) return true;
    if (!host_.activeEditView()) return false;
    char16_t before = 0;
    for (auto it = typedText_.rbegin(); it != typedText_.rend(); ++it) {
      if (u16::isSpace(*it)) continue;
      before = *it;
      break;
    }
    const std::u16string quote(1, ch);
    if (before == u'(') insertTextAround(u"", quote + u")", nullptr, insertKeepCase);
    else if (before == u',' || before == u':') insertTextAround(u"", quote, nullptr, insertKeepCase);
    else if (before == u'=') insertTextAround(u"", quote, nullptr, insertKeepCase | insertSpaceAfter);
    else if (before == u'[') insertTextAround(u"", quote + u"]", nullptr, insertKeepCase);
    return true;
  }
  if (ch == u'/') {
    if (!(options_.flags4 & f4AutocompleteEndTags)) return true;
    if (!host_.activeEditView()) return false;
    if (!typedText_.empty() && typedText_.back() == u'<') insertAutoEndTag({}, 1);
    return true;
  }
  if (ch == u'>' && (options_.flags3 & f3AutotypeEndTags) && view) {
    int64_t line = 0, column = 0;
    caretPlace(*view, line, column);
    const std::u16string text = view->lineText(line).substr(0, static_cast<size_t>(std::max<int64_t>(0, column - 1)));
    if (text.empty() || text.back() == u'>' || text.back() == u'-') return true;
    const size_t last = text.find_last_not_of(u" \t");
    if (last != std::u16string::npos && text[last] == u'/') return true;
    const size_t open = text.rfind(u'<');
    if (open == std::u16string::npos) return true;
    size_t end = open + 1;
    while (end < text.size() && u16::isAlnum(text[end])) ++end;
    if (end < text.size() && !u16::isSpace(text[end]) && text[end] != u'>') return true;
    const std::u16string name = text.substr(open + 1, end - open - 1);
    if (name.empty() || !takesTypedEndTag(name)) return true;
    const int64_t caret = view->cursorOffset();
    view->insertAtCursor(u"</" + name + u">");
    host_.playKeySound();
    ui::gotoEditOffset(view, caret, ui::gotoClearSelection);
  }
  return true;
}

} // namespace mainwin
