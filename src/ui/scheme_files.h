#pragma once
// The scheme files of source views and the scheme collections of an edit document.
//
// A syntax scheme is a set of states, each a list of token rules: a regular expression, the style name it gives
// and what it does to the state stack (push a state, replace the top, pop). The first state is where a document
// begins; markup pushes the states of style sheets and scripts on their start tags. A colour scheme maps style
// names to a colour and bold or italic; the styles "text" and "background" colour the view itself. The file
// format is described in data/ParserSchemes/README.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct SyntaxRule {
  enum class Action : uint8_t { stay, push, replace, pop };
  std::u16string style;
  std::u16string pattern; // a regular expression (the view compiles it)
  Action action = Action::stay;
  size_t target = 0;      // the state pushed or put on top
};

struct SyntaxState {
  std::u16string name;
  std::u16string style; // of text no rule takes; empty: the view's own colours
  std::vector<SyntaxRule> rules;
};

struct SyntaxScheme {
  std::u16string name;
  std::vector<SyntaxState> states;
};

struct StyleColor {
  std::u16string style;
  uint32_t color = 0; // 0xRRGGBB
  bool bold = false;
  bool italic = false;
};

struct ColorScheme {
  std::u16string name;
  std::vector<StyleColor> styles;
  // The style's entry, or null.
  const StyleColor *find(std::u16string_view style) const;
};

// Appends the bytes of a scheme file to out; false when the file cannot be read.
bool readSchemeFileText(std::u16string_view path, std::string &out);
// Reads a scheme text. Empty error on success; else a line number and what is wrong.
bool parseSyntaxScheme(std::string_view text, SyntaxScheme &out, std::string &error);
bool parseColorScheme(std::string_view text, ColorScheme &out, std::string &error);

// The scheme collections of an edit document with its active schemes and word separators.
class SchemeDocument {
public:
  // A collection holds at most this many schemes.
  static constexpr size_t collectionLimit = 64;

  // A new, empty scheme named name, or null when the collection is full.
  SyntaxScheme *addSyntaxScheme(std::u16string_view name);
  ColorScheme *addColorScheme(std::u16string_view name);
  // Removes the last scheme added (a load that failed).
  void dropLastSyntaxScheme() { syntaxSchemes_.pop_back(); }
  void dropLastColorScheme() { colorSchemes_.pop_back(); }

  // The scheme of that name (ignoring case), or null.
  const SyntaxScheme *syntaxScheme(std::u16string_view name) const;
  const ColorScheme *colorScheme(std::u16string_view name) const;

  // Makes a scheme active; an empty name means none. False when there is no scheme of that name (the active one
  // is then none).
  bool setActiveSyntaxScheme(std::u16string_view name);
  bool setActiveColorScheme(std::u16string_view name);
  const SyntaxScheme *activeSyntaxScheme() const { return activeSyntax_; }
  const ColorScheme *activeColorScheme() const { return activeColor_; }

  void setWordSeparators(std::u16string_view separators) { wordSeparators_ = separators; }
  const std::u16string &wordSeparators() const { return wordSeparators_; }

  size_t syntaxSchemeCount() const { return syntaxSchemes_.size(); }
  size_t colorSchemeCount() const { return colorSchemes_.size(); }

private:
  // The actives are looked up again after every add, which may move the schemes.
  std::vector<SyntaxScheme> syntaxSchemes_;
  std::vector<ColorScheme> colorSchemes_;
  std::u16string activeSyntaxName_;
  std::u16string activeColorName_;
  const SyntaxScheme *activeSyntax_ = nullptr;
  const ColorScheme *activeColor_ = nullptr;
  std::u16string wordSeparators_;
  void refreshActives();
};

} // namespace ui
