#include "ui/scheme_files.h"

#include <cstdio>

#include "base/no_case_words.h"
#include "platform/file_open.h"
#include "platform/text.h"

namespace ui {

namespace {

constexpr std::string_view syntaxHeader = "syntax-scheme 1";
constexpr std::string_view colorHeader = "color-scheme 1";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Takes the first blank-separated word off line.
std::string_view takeWord(std::string_view &line) {
  size_t end = 0;
  while (end < line.size() && !isBlank(line[end])) ++end;
  std::string_view word = line.substr(0, end);
  line = trimmed(line.substr(end));
  return word;
}

// Calls each(lineNumber, line) for every line that is not blank or a comment, after the header line, which must be
// header. False with the error set when each fails or the header is wrong.
template <class Each>
bool forEachLine(std::string_view text, std::string_view header, std::string &error, Each each) {
  size_t number = 0;
  bool headerSeen = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (!headerSeen) {
      if (line != header) {
        error = "line " + std::to_string(number) + ": the file does not begin with \"" + std::string(header) + "\"";
        return false;
      }
      headerSeen = true;
      continue;
    }
    std::string what = each(line);
    if (!what.empty()) {
      error = "line " + std::to_string(number) + ": " + what;
      return false;
    }
  }
  if (!headerSeen) error = "the file is empty";
  return headerSeen;
}

bool parseColor(std::string_view word, uint32_t &color) {
  if (word.size() != 7 || word[0] != '#') return false;
  color = 0;
  for (char c : word.substr(1)) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    color = color << 4 | static_cast<uint32_t>(digit);
  }
  return true;
}

} // namespace

bool readSchemeFileText(std::u16string_view path, std::string &out) {
  int32_t error = 0;
  std::FILE *file = fileio::openFile(path, "rb", &error);
  if (!file) return false;
  char buffer[8192];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool parseSyntaxScheme(std::string_view text, SyntaxScheme &out, std::string &error) {
  out.states.clear();
  error.clear();
  // Rules name their target states by name; the names are resolved once every state is known.
  struct Target {
    size_t state, rule;
    std::string name;
  };
  std::vector<Target> targets;
  bool ok = forEachLine(text, syntaxHeader, error, [&](std::string_view line) -> std::string {
    std::string_view first = takeWord(line);
    if (first == "state") {
      std::string_view name = takeWord(line);
      if (name.empty()) return "a state without a name";
      std::string_view style = takeWord(line);
      if (!line.empty()) return "a state line holds a name and at most a style";
      out.states.push_back({u16::fromUtf8(name), u16::fromUtf8(style), {}});
      return {};
    }
    if (out.states.empty()) return "a rule before the first state";
    SyntaxRule rule;
    rule.style = u16::fromUtf8(first);
    std::string_view rest = line;
    std::string_view action = takeWord(rest);
    std::string target;
    if (action.starts_with("->") || action.starts_with("=>")) {
      rule.action = action[0] == '-' ? SyntaxRule::Action::push : SyntaxRule::Action::replace;
      target = std::string(action.substr(2));
      if (target.empty()) return "a state change without a state";
      line = rest;
    } else if (action == "<-") {
      rule.action = SyntaxRule::Action::pop;
      line = rest;
    }
    if (line.empty()) return "a rule without a pattern";
    rule.pattern = u16::fromUtf8(line);
    SyntaxState &state = out.states.back();
    state.rules.push_back(std::move(rule));
    if (!target.empty()) targets.push_back({out.states.size() - 1, state.rules.size() - 1, target});
    return {};
  });
  if (!ok) return false;
  if (out.states.empty()) {
    error = "the scheme has no state";
    return false;
  }
  for (const Target &t : targets) {
    std::u16string name = u16::fromUtf8(t.name);
    size_t found = out.states.size();
    for (size_t s = 0; s < out.states.size() && found == out.states.size(); ++s)
      if (out.states[s].name == name) found = s;
    if (found == out.states.size()) {
      error = "no state \"" + t.name + "\"";
      return false;
    }
    out.states[t.state].rules[t.rule].target = found;
  }
  return true;
}

bool parseColorScheme(std::string_view text, ColorScheme &out, std::string &error) {
  out.styles.clear();
  error.clear();
  return forEachLine(text, colorHeader, error, [&](std::string_view line) -> std::string {
    StyleColor style;
    style.style = u16::fromUtf8(takeWord(line));
    if (!parseColor(takeWord(line), style.color)) return "a colour is written #RRGGBB";
    while (!line.empty()) {
      std::string_view word = takeWord(line);
      if (word == "bold") style.bold = true;
      else if (word == "italic") style.italic = true;
      else return "unknown word \"" + std::string(word) + "\"";
    }
    out.styles.push_back(std::move(style));
    return {};
  });
}

const StyleColor *ColorScheme::find(std::u16string_view style) const {
  for (const StyleColor &s : styles)
    if (s.style == style) return &s;
  return nullptr;
}

namespace {

template <class T> T *findNamed(std::vector<T> &list, std::u16string_view name) {
  for (T &item : list)
    if (NoCaseWordEqual()(item.name, name)) return &item;
  return nullptr;
}

} // namespace

SyntaxScheme *SchemeDocument::addSyntaxScheme(std::u16string_view name) {
  if (syntaxSchemes_.size() >= collectionLimit) return nullptr;
  syntaxSchemes_.push_back({std::u16string(name), {}});
  refreshActives();
  return &syntaxSchemes_.back();
}

ColorScheme *SchemeDocument::addColorScheme(std::u16string_view name) {
  if (colorSchemes_.size() >= collectionLimit) return nullptr;
  colorSchemes_.push_back({std::u16string(name), {}});
  refreshActives();
  return &colorSchemes_.back();
}

const SyntaxScheme *SchemeDocument::syntaxScheme(std::u16string_view name) const {
  return findNamed(const_cast<std::vector<SyntaxScheme> &>(syntaxSchemes_), name);
}

const ColorScheme *SchemeDocument::colorScheme(std::u16string_view name) const {
  return findNamed(const_cast<std::vector<ColorScheme> &>(colorSchemes_), name);
}

bool SchemeDocument::setActiveSyntaxScheme(std::u16string_view name) {
  activeSyntaxName_ = name;
  activeSyntax_ = name.empty() ? nullptr : syntaxScheme(name);
  if (!name.empty() && !activeSyntax_) activeSyntaxName_.clear();
  return name.empty() || activeSyntax_;
}

bool SchemeDocument::setActiveColorScheme(std::u16string_view name) {
  activeColorName_ = name;
  activeColor_ = name.empty() ? nullptr : colorScheme(name);
  if (!name.empty() && !activeColor_) activeColorName_.clear();
  return name.empty() || activeColor_;
}

void SchemeDocument::refreshActives() {
  activeSyntax_ = activeSyntaxName_.empty() ? nullptr : syntaxScheme(activeSyntaxName_);
  activeColor_ = activeColorName_.empty() ? nullptr : colorScheme(activeColorName_);
}

} // namespace ui
