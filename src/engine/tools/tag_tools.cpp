// The line tools over markup: the case of tag and attribute names (job types 1 and 2) and the removal of tags and
// comments (type 3). Both carry their state from line to line, so tags, comments, quotes and server blocks may
// span lines.
#include "engine/tools/tag_tools.h"

namespace tools {

namespace {

constexpr char16_t none = u'x';

bool startsWithAt(std::u16string_view line, size_t at, std::u16string_view text) {
  return line.size() >= at && line.substr(at).starts_with(text);
}

} // namespace

int32_t convertTagCase(CaseConversionState &state, std::u16string &line) {
  const bool upper = state.mode == 2;
  size_t i = 0;
  while (i < line.size()) {
    const char16_t c = line[i];
    const char16_t n = i + 1 < line.size() ? line[i + 1] : u'\0';
    if (!state.inServerBlock && c == u'<' && (n == u'?' || n == u'%')) {
      state.inServerBlock = true;
      state.serverClose = n;
      i += 1;
      continue;
    }
    if (state.inServerBlock) {
      if (c == state.serverClose && n == u'>') {
        state.inServerBlock = false;
        state.serverClose = none;
        i += 2;
      } else {
        i += 1;
      }
      continue;
    }
    if (state.inTag && (state.inComment || state.inDeclaration)) return -1;
    if (state.rawText.inRawText()) {
      // The content of a raw-text element: only its end tag is markup.
      if (c != u'<' || !state.rawText.leavesAt(line, i)) {
        i += 1;
        continue;
      }
    }
    if (!state.inTag) {
      if (state.inDeclaration) {
        if (c == u'>') state.inDeclaration = false;
        i += 1;
      } else if (state.inComment) {
        if (startsWithAt(line, i, u"-->")) {
          state.inComment = false;
          i += 3;
        } else {
          i += 1;
        }
      } else if (c == u'<') {
        if (startsWithAt(line, i + 1, u"!--")) {
          state.inComment = true;
          i += 4;
        } else if (n == u'!') {
          state.inDeclaration = true;
          i += 2;
        } else {
          state.inTag = state.inName = true;
          state.rawText.tagBegins();
          i += 1;
        }
      } else {
        i += 1;
      }
      continue;
    }
    if (state.inName && c != u'>') state.rawText.tagCharacter(c);
    if (c == u'>' && state.inName) {
      state.inTag = state.inName = false;
      state.rawText.tagEnds();
    } else if (c == u'"' || c == u'\'') {
      if (state.quote == none) {
        state.quote = c;
        state.inName = false;
      } else if (state.quote == c) {
        state.quote = none;
        state.inName = true;
      }
    } else if (state.inName) {
      char16_t changed = c;
      if (!upper && c >= u'A' && c <= u'Z') changed = static_cast<char16_t>(c + 32);
      if (upper && c >= u'a' && c <= u'z') changed = static_cast<char16_t>(c - 32);
      if (changed != c) {
        line[i] = changed;
        state.changed = true;
      }
    }
    i += 1;
  }
  if (state.inTag) state.rawText.lineEnds();
  return 0;
}

namespace {

// The elements whose tags end a run of words: their start and end tags stand between words, never inside one.
constexpr std::u16string_view textBreakingElements[] = {
    u"address", u"article", u"aside", u"blockquote", u"br",      u"caption", u"dd",     u"details", u"div",
    u"dl",      u"dt",      u"figcaption", u"figure", u"footer",  u"form",    u"h1",     u"h2",      u"h3",
    u"h4",      u"h5",      u"h6",      u"header",  u"hr",       u"li",      u"main",   u"nav",     u"ol",
    u"option",  u"p",       u"pre",     u"section", u"summary",  u"table",   u"td",     u"th",      u"tr",
    u"ul"};

bool breaksText(std::u16string_view name) {
  for (std::u16string_view element : textBreakingElements)
    if (element == name) return true;
  return false;
}

bool isWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// A character of a tag after its '<' and outside its quoted values: the letters and digits of its name (after a '/'
// of an end tag), lower case.
void readTagName(TagStripState &state, char16_t c) {
  if (!state.nameOpen) return;
  if (c == u'/' && state.nameLength == 0) return;
  const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  if (!letter) {
    state.nameOpen = false;
    return;
  }
  if (state.nameLength < sizeof state.name / sizeof state.name[0])
    state.name[state.nameLength++] = static_cast<char16_t>(c >= u'A' && c <= u'Z' ? c + 32 : c);
  else
    state.nameLength = 0xFF; // longer than every name of the list
}

// Keeps c, with the space of a removed tag that broke the text before it when both sides are words.
void keep(TagStripState &state, std::u16string &kept, char16_t c) {
  if (state.breakPending && !isWhite(c) && !kept.empty() && !isWhite(kept.back())) kept.push_back(u' ');
  state.breakPending = false;
  kept.push_back(c);
}

} // namespace

void stripTagsFromLine(TagStripState &state, std::u16string &line) {
  std::u16string kept;
  kept.reserve(line.size());
  // A line starts after a line end, which keeps the words apart.
  state.breakPending = false;
  size_t i = 0;
  while (i < line.size()) {
    const char16_t c = line[i];
    if (state.rawText.inRawText() && (c != u'<' || !state.rawText.leavesAt(line, i))) {
      const std::u16string_view element = state.rawText.element();
      if (element != u"script" && element != u"style") keep(state, kept, c);
      else state.stripped = true;
      i += 1;
      continue;
    }
    if (state.inComment) {
      if (startsWithAt(line, i, u"-->")) {
        state.inComment = false;
        i += 3;
      } else {
        i += 1;
      }
    } else if (state.inTag) {
      if (state.quote != none) {
        if (c == state.quote) state.quote = none;
      } else if (c == u'>') {
        state.inTag = false;
        state.rawText.tagEnds();
        if (state.nameLength <= sizeof state.name / sizeof state.name[0] &&
            breaksText(std::u16string_view(state.name, state.nameLength)))
          state.breakPending = true;
      } else {
        state.rawText.tagCharacter(c);
        readTagName(state, c);
        if (c == u'"' || c == u'\'') state.quote = c;
      }
      i += 1;
    } else if (c == u'<') {
      state.stripped = true;
      if (startsWithAt(line, i, u"<!--")) {
        state.inComment = true;
        i += 4;
      } else {
        state.inTag = true;
        state.rawText.tagBegins();
        state.nameLength = 0;
        state.nameOpen = true;
        i += 1;
      }
    } else {
      keep(state, kept, c);
      i += 1;
    }
  }
  if (state.inTag) {
    state.rawText.lineEnds();
    state.nameOpen = false;
  }
  if (kept.size() != line.size()) line.swap(kept);
}

} // namespace tools
