#pragma once
// Highlighting of source views by the schemes of an edit document (ui/scheme_files.h): SchemeHighlighter colours
// a text document by a syntax scheme and a colour scheme; SchemeTextView is a source view with its own copy of the
// scheme collections, activated by an entry of the parser and colour scheme table.
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

#include "ui/parser_scheme_table.h"

namespace ui {

class SchemeHighlighter : public QSyntaxHighlighter {
public:
  explicit SchemeHighlighter(QTextDocument *document);
  // The schemes to colour by (either may be null: no highlighting, or the view's own colours); rehighlights.
  void setSchemes(const SyntaxScheme *syntax, const ColorScheme *colors);
  // Lines longer than this many units are left uncoloured (0: no limit); rehighlights when it changes.
  void setMaxLineLength(int64_t units);

protected:
  void highlightBlock(const QString &text) override;

private:
  struct CompiledRule {
    QRegularExpression pattern;
    QTextCharFormat format;
    SyntaxRule::Action action;
    int target;
  };
  struct CompiledState {
    QTextCharFormat format; // of text no rule takes
    bool hasFormat = false;
    std::vector<CompiledRule> rules;
  };
  std::vector<CompiledState> states_;
  int64_t maxLineLength_ = 0;
  // The state stacks met at the ends of blocks; a block's state is its index here.
  std::vector<std::vector<int>> stacks_;
  int stackIndex(const std::vector<int> &stack);
  QTextCharFormat formatOf(const ColorScheme *colors, const std::u16string &style, bool &found) const;
};

class SchemeTextView : public QPlainTextEdit {
public:
  // schemes: the collections the view copies (a document copies the master document's).
  SchemeTextView(const SchemeDocument &schemes, QWidget *parent = nullptr);
  // ParserSchemeEntry::activateOnDocument on the view's collections, then the view's colours and highlighting.
  void activate(const ParserSchemeEntry *entry, uint32_t flags, int32_t theme);
  const SchemeDocument &schemes() const { return schemes_; }

private:
  SchemeDocument schemes_;
  SchemeHighlighter *highlighter_;
};

// The entry activated on the view (the view's document).
void activateOnView(const ParserSchemeEntry *entry, SchemeTextView &view, uint32_t flags, int32_t theme);

} // namespace ui
