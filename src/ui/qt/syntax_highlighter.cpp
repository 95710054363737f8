/*
 * Colours source text with a stack machine driven by regular expressions. setSchemes compiles the
 * syntax rules into states_ and has the document coloured anew; highlightBlock then takes one line
 * at a time, starting from the state stack that the line before ended with and leaving its own for
 * the next. Qt carries a single integer from block to block, so the stacks themselves are kept in
 * stacks_ and a block stores an index into it. SchemeTextView ties this to a widget: activate
 * selects the schemes, sets the palette and passes the schemes to the highlighter.
 */
#include "ui/qt/syntax_highlighter.h"

#include <QPalette>

namespace ui {

namespace {

// The value is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128 and blue 0. Bits above the
// low 24 are ignored.
QColor colorOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

} // namespace

SchemeHighlighter::SchemeHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

// found separates a style the colour scheme lacks from one that is there; without it the returned
// format is empty and sets nothing.
QTextCharFormat SchemeHighlighter::formatOf(const ColorScheme *colors, const std::u16string &style,
                                            bool &found) const {
  QTextCharFormat format;
  const StyleColor *color = colors && !style.empty() ? colors->find(style) : nullptr;
  found = color != nullptr;
  if (color) {
    format.setForeground(colorOf(color->color));
    if (color->bold) format.setFontWeight(QFont::Bold);
    if (color->italic) format.setFontItalic(true);
  }
  return format;
}

void SchemeHighlighter::setSchemes(const SyntaxScheme *syntax, const ColorScheme *colors) {
  // Block states index stacks_ and the stacks index states_, so the two tables are emptied
  // together and rehighlight waits until the new states are in.
  states_.clear();
  stacks_.clear();
  if (syntax) {
    for (const SyntaxState &state : syntax->states) {
      CompiledState compiled;
      compiled.format = formatOf(colors, state.style, compiled.hasFormat);
      for (const SyntaxRule &rule : state.rules) {
        bool found = false;
        QRegularExpression pattern(QString::fromStdU16String(rule.pattern));
        if (!pattern.isValid()) continue; // a broken rule takes no text
        compiled.rules.push_back({pattern, formatOf(colors, rule.style, found), rule.action,
                                  static_cast<int>(rule.target)});
      }
      // A state is added even when none of its rules was valid, because rule targets are positions
      // in this list.
      states_.push_back(std::move(compiled));
    }
  }
  rehighlight();
}

int SchemeHighlighter::stackIndex(const std::vector<int> &stack) {
  // Equal stacks share one index. A line that still ends as before thus keeps its state number,
  // and Qt need not recolour the lines after it.
  for (size_t i = 0; i < stacks_.size(); ++i)
    if (stacks_[i] == stack) return static_cast<int>(i);
  stacks_.push_back(stack);
  return static_cast<int>(stacks_.size() - 1);
}

void SchemeHighlighter::setMaxLineLength(int64_t units) {
  if (units == maxLineLength_) return;
  maxLineLength_ = units;
  rehighlight();
}

void SchemeHighlighter::highlightBlock(const QString &text) {
  if (states_.empty()) return;
  if (maxLineLength_ > 0 && text.size() > maxLineLength_) {
    // The state is passed through unchanged, so a construct opened above the long line is still
    // open below it.
    setCurrentBlockState(previousBlockState());
    return;
  }
  int previous = previousBlockState();
  // Qt reports -1 before the first block; it lies outside the table, so colouring starts in state
  // 0.
  std::vector<int> stack = previous >= 0 && previous < static_cast<int>(stacks_.size())
                               ? stacks_[static_cast<size_t>(previous)]
                               : std::vector<int>{0};
  qsizetype at = 0;
  // Each rule's next match in the current state, kept while it still lies ahead, so that a long line is not
  // searched again by every rule for every token.
  std::vector<QRegularExpressionMatch> ahead;
  std::vector<bool> searched;
  int aheadState = -1;
  while (at < text.size()) {
    const CompiledState &state = states_[static_cast<size_t>(stack.back())];
    // Cached matches belong to the rules of one state and are useless once the top of the stack
    // changes.
    if (aheadState != stack.back()) {
      ahead.assign(state.rules.size(), QRegularExpressionMatch());
      searched.assign(state.rules.size(), false);
      aheadState = stack.back();
    }
    const CompiledRule *best = nullptr;
    QRegularExpressionMatch bestMatch;
    for (size_t r = 0; r < state.rules.size(); ++r) {
      QRegularExpressionMatch &match = ahead[r];
      // A match that starts before at lies in text already taken, so that rule searches again. A
      // rule that found nothing is left alone until the state changes.
      if (!searched[r] || (match.hasMatch() && match.capturedStart() < at)) {
        match = state.rules[r].pattern.match(text, at);
        searched[r] = true;
      }
      if (!match.hasMatch()) continue;
      // The comparison is strict, so the earlier rule wins a tie: with matches at 7, 3 and 3 the
      // second rule is taken.
      if (!best || match.capturedStart() < bestMatch.capturedStart()) {
        best = &state.rules[r];
        bestMatch = match;
      }
    }
    qsizetype start = best ? bestMatch.capturedStart() : text.size();
    if (state.hasFormat && start > at) setFormat(static_cast<int>(at), static_cast<int>(start - at), state.format);
    if (!best) break;
    qsizetype length = bestMatch.capturedLength();
    setFormat(static_cast<int>(start), static_cast<int>(length), best->format);
    switch (best->action) {
    case SyntaxRule::Action::push: stack.push_back(best->target); break;
    case SyntaxRule::Action::replace: stack.back() = best->target; break;
    case SyntaxRule::Action::pop:
      // The bottom state is never popped, since the loop reads stack.back() on its next turn.
      if (stack.size() > 1) stack.pop_back();
      break;
    case SyntaxRule::Action::stay: break;
    }
    // An empty match moves on by one unit so that the line always ends.
    at = start + (length > 0 ? length : 1);
  }
  setCurrentBlockState(stackIndex(stack));
}

SchemeTextView::SchemeTextView(const SchemeDocument &schemes, QWidget *parent)
    : QPlainTextEdit(parent), schemes_(schemes), highlighter_(new SchemeHighlighter(document())) {
  setObjectName(QStringLiteral("SourceView"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  setFont(font);
}

void SchemeTextView::activate(const ParserSchemeEntry *entry, uint32_t flags, int32_t theme) {
  ParserSchemeEntry::activateOnDocument(entry, schemes_, flags, theme);
  const ColorScheme *colors = schemes_.activeColorScheme();
  if (colors) {
    QPalette palette = this->palette();
    if (const StyleColor *text = colors->find(u"text")) palette.setColor(QPalette::Text, colorOf(text->color));
    if (const StyleColor *back = colors->find(u"background")) palette.setColor(QPalette::Base, colorOf(back->color));
    setPalette(palette);
  }
  highlighter_->setSchemes(schemes_.activeSyntaxScheme(), colors);
}

void activateOnView(const ParserSchemeEntry *entry, SchemeTextView &view, uint32_t flags, int32_t theme) {
  view.activate(entry, flags, theme);
}

} // namespace ui
