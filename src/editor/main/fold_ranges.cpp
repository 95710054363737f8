#include "editor/main/fold_ranges.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/no_case_words.h"
#include "platform/text.h"

namespace mainwin {

namespace {

bool isNameUnit(char16_t c) { return u16::isAlpha(c) || u16::isDigit(c) || c == u'-' || c == u':' || c == u'_'; }

struct OpenTag {
  std::u16string name;
  int64_t line;
};

// Walks the document's lines unit by unit.
class LineWalker {
 public:
  explicit LineWalker(const ui::EditorControl &document) : document_(document), count_(document.lineCount()) {
    if (count_ > 0) text_ = document_.lineText(0);
  }
  bool atEnd() const { return line_ >= count_; }
  int64_t line() const { return line_; }
  const std::u16string &text() const { return text_; }
  size_t column = 0;
  // Goes to the next line; false at the end.
  bool nextLine() {
    column = 0;
    if (++line_ >= count_) return false;
    text_ = document_.lineText(line_);
    return true;
  }
  // Moves to just after the next occurrence of what (across lines); false at the end.
  bool skipPast(std::u16string_view what) {
    while (true) {
      const size_t found = text_.find(what, column);
      if (found != std::u16string::npos) {
        column = found + what.size();
        return true;
      }
      if (!nextLine()) return false;
    }
  }
  // Moves past the ">" that ends the tag begun before column, quoted values passed over (across lines); true when
  // the tag ends in "/>".
  bool skipTagEnd(bool &found) {
    char16_t quote = 0, last = 0;
    while (true) {
      for (; column < text_.size(); ++column) {
        const char16_t c = text_[column];
        if (quote) {
          if (c == quote) quote = 0;
          continue;
        }
        if (c == u'"' || c == u'\'') quote = c;
        else if (c == u'>') {
          ++column;
          found = true;
          return last == u'/';
        }
        if (!u16::isSpace(c)) last = c;
      }
      if (!nextLine()) {
        found = false;
        return false;
      }
    }
  }

 private:
  const ui::EditorControl &document_;
  int64_t count_;
  int64_t line_ = 0;
  std::u16string text_;
};

} // namespace

std::vector<FoldRange> tagFoldRanges(const ui::EditorControl &document) {
  std::vector<FoldRange> ranges;
  std::vector<OpenTag> open;
  const NoCaseWordEqual same;
  LineWalker walk(document);
  while (!walk.atEnd()) {
    const std::u16string &text = walk.text();
    const size_t lt = text.find(u'<', walk.column);
    if (lt == std::u16string::npos) {
      walk.nextLine();
      continue;
    }
    walk.column = lt + 1;
    if (std::u16string_view(text).substr(lt).starts_with(u"<!--")) {
      walk.column = lt + 4;
      if (!walk.skipPast(u"-->")) break;
      continue;
    }
    const bool endTag = walk.column < text.size() && text[walk.column] == u'/';
    const size_t nameStart = walk.column + (endTag ? 1 : 0);
    size_t nameEnd = nameStart;
    while (nameEnd < text.size() && isNameUnit(text[nameEnd])) ++nameEnd;
    if (nameEnd == nameStart || !u16::isAlpha(text[nameStart])) continue; // "<" of text, "<!", "<?"
    const std::u16string_view name = std::u16string_view(text).substr(nameStart, nameEnd - nameStart);
    const int64_t tagLine = walk.line();
    if (endTag) {
      const auto match = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag &t) { return same(t.name, name); });
      if (match != open.rend()) {
        if (tagLine > match->line) ranges.push_back({match->line, tagLine});
        open.erase(std::next(match).base(), open.end()); // the start tags inside it stay unclosed
      }
      walk.column = nameEnd;
      continue;
    }
    std::u16string openName(name);
    walk.column = nameEnd;
    bool ended = false;
    const bool selfClosing = walk.skipTagEnd(ended);
    if (!ended) break;
    if (selfClosing) continue;
    if (same(openName, u"script") || same(openName, u"style")) {
      // Their content holds no tags: on to the end tag of the same name.
      const std::u16string close = u"</" + openName;
      while (true) {
        const std::u16string &line = walk.text();
        auto at = std::search(line.begin() + static_cast<std::ptrdiff_t>(walk.column), line.end(), close.begin(),
                              close.end(), [](char16_t a, char16_t b) { return u16::toLower(a) == u16::toLower(b); });
        if (at != line.end()) {
          walk.column = static_cast<size_t>(at - line.begin());
          break;
        }
        if (!walk.nextLine()) break;
      }
    }
    open.push_back({std::move(openName), tagLine});
  }
  std::sort(ranges.begin(), ranges.end(), [](const FoldRange &a, const FoldRange &b) {
    return a.first != b.first ? a.first < b.first : a.last > b.last;
  });
  return ranges;
}

const FoldRange *parentFold(const std::vector<FoldRange> &ranges, int64_t line) {
  const FoldRange *inner = nullptr;
  for (const FoldRange &range : ranges) {
    if (range.first > line) break;
    if (range.last >= line) inner = &range; // later ones starting at or before line lie inside earlier ones
  }
  return inner;
}

std::vector<FoldRange> foldsWithin(const std::vector<FoldRange> &ranges, const FoldRange *outer, bool topOnly) {
  std::vector<FoldRange> within;
  int64_t coveredTo = -1; // the last line of the top range last taken
  for (const FoldRange &range : ranges) {
    if (outer && (&range == outer || range.first < outer->first || range.last > outer->last)) continue;
    if (topOnly && range.last <= coveredTo) continue;
    within.push_back(range);
    coveredTo = std::max(coveredTo, range.last);
  }
  return within;
}

} // namespace mainwin
