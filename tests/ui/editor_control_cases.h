#pragma once
// The cases of the text control operations, run on every back-end: the buffer in memory (editor_control_ops_test)
// and the adapter over a plain text edit (qt/text_controls_view_test). Lines hold characters outside the BMP, so
// that every offset counts UTF-16 units and no operation may split a surrogate pair.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "ui/editor_control_ops.h"

namespace editorcases {

// A view control showing text, and what a copy put on its clipboard.
struct Fixture {
  std::unique_ptr<ui::EditorControl> view;
  std::function<std::u16string()> clipboard;
};
using MakeFixture = std::function<Fixture(std::u16string_view text)>;

inline constexpr char16_t grin[] = u"\U0001F600"; // D83D DE00

inline std::string shown(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

inline void runAll(const MakeFixture &make) {
  const std::u16string g(grin);
  { // A selection that begins or ends inside a surrogate pair takes the whole pair.
    struct Case {
      int64_t anchor, cursor;
      std::u16string copied;
    };
    const std::u16string text = u"a" + g + u"b" + g;
    const Case cases[] = {{2, 4, g + u"b"}, {4, 2, g + u"b"}, {0, 2, u"a" + g}, {5, 1, g + u"b" + g}};
    for (const Case &c : cases) {
      Fixture f = make(text);
      f.view->select(c.anchor, c.cursor);
      ui::copyEditSelection(f.view.get());
      EXPECT_EQ(shown(f.clipboard()), shown(c.copied)) << c.anchor << ".." << c.cursor;
      EXPECT_EQ(f.clipboard().size(), c.copied.size()) << c.anchor << ".." << c.cursor;
      EXPECT_EQ(ui::getSelectedText(f.view.get()), c.copied);
    }
  }
  { // Line and column to offset.
    Fixture f = make(u"0123456789\n" + g + u"bc\nlast");
    struct Case {
      int64_t line, column, offset;
    };
    const Case cases[] = {{0, 500, 10}, {0, 4, 4}, {1, 500, 15}, {1, -3, 11}, {3, 0, -1}, {2, 2, 18}};
    for (const Case &c : cases)
      EXPECT_EQ(ui::lineColumnToOffset(f.view.get(), c.line, c.column), c.offset) << c.line << ":" << c.column;
    f.view->select(13, 13);
    EXPECT_EQ(ui::lineColumnToOffset(f.view.get(), -1, 0), 11);
    EXPECT_EQ(ui::getCursorPosition(f.view.get()), ui::packCursorPosition(1, 2));
  }
  { // CR LF typed makes one line break.
    Fixture f = make(u"");
    ui::typeTextIntoView(f.view.get(), u"x\r\ny", 0);
    ASSERT_EQ(f.view->lineCount(), 2);
    EXPECT_EQ(f.view->lineText(0), u"x");
    EXPECT_EQ(f.view->lineText(1), u"y");
    Fixture spaced = make(u"ab" + g);
    spaced.view->select(2, 2);
    ui::typeTextIntoView(spaced.view.get(), u"z", ui::typeSpaceBefore);
    EXPECT_EQ(spaced.view->lineText(0), u"ab z" + g);
  }
  { // The first 100 line ends choose the separator; a later one does not count.
    std::u16string text;
    for (int i = 0; i < 100; ++i) text += g + u"line\r\n";
    text += u"odd\nend";
    Fixture f = make(text);
    bool mixed = true;
    ui::adoptLineSeparator(f.view.get(), mixed);
    EXPECT_FALSE(mixed);
    EXPECT_EQ(f.view->separator(), ui::LineEnd::crlf);
    const std::u16string saved = f.view->savedText();
    EXPECT_NE(saved.find(u"odd\r\nend"), std::u16string::npos);
    EXPECT_EQ(saved.find(u"\n"), saved.find(u"\r\n") + 1);

    Fixture m = make(u"a\r\nb\nc\r\n");
    ui::adoptLineSeparator(m.view.get(), mixed);
    EXPECT_TRUE(mixed);
    EXPECT_NE(m.view->separator(), ui::LineEnd::crlf);
  }
  { // A selection collected keeps its line and column.
    Fixture f = make(u"l0\nl1\nl2\n" + g + u"ab" + g + u"cd\n" + g + u"ef\nl5");
    const int64_t start = ui::lineColumnToOffset(f.view.get(), 3, 4);
    f.view->select(start, ui::lineColumnToOffset(f.view.get(), 4, 2));
    FileStore lines;
    ui::DocumentLineSource source;
    source.document = f.view.get();
    source.view = f.view.get();
    source.lines = &lines;
    source.flags = ui::DocumentLineSource::selectionOnly;
    source.collect();
    EXPECT_EQ(source.firstLine, 3);
    ASSERT_EQ(lines.getLineCount(), 5u);
    for (uint64_t i = 0; i < 3; ++i) EXPECT_EQ(std::u16string_view(lines.getLineText(i)), u"") << i;
    EXPECT_EQ(std::u16string(lines.getLineText(3)), u"    " + g + u"cd");
    EXPECT_EQ(std::u16string(lines.getLineText(4)), g);

    source.flags = 0;
    source.collect();
    EXPECT_EQ(source.firstLine, 0);
    EXPECT_EQ(lines.getLineCount(), 6u);
  }
  { // Where an offset is shown; an offset past the end takes the one before it.
    Fixture f = make(u"ab\n" + g + u"cd\nz");
    struct Case {
      int64_t offset, row, column;
    };
    const Case cases[] = {{0, 0, 0}, {5, 1, 2}, {7, 1, 4}, {8, 2, 0}, {9, 2, 1}, {10, 2, 1}, {11, 0, 0}, {-1, 0, 0}};
    for (const Case &c : cases)
      EXPECT_EQ(ui::offsetToScrollPos(f.view.get(), c.offset), ui::packCursorPosition(c.row, c.column)) << c.offset;
    EXPECT_EQ(ui::offsetToScrollPos(nullptr, 1), 0);
  }
  { // Replacing a control's lines: null entries are empty lines, an empty first line included.
    struct Case {
      std::vector<const char16_t *> lines;
      std::vector<std::u16string> shown;
    };
    const std::u16string astral = g + u"x";
    const Case cases[] = {{{u"one", nullptr, u"", astral.c_str()}, {u"one", u"", u"", astral}},
                          {{nullptr, u"a"}, {u"", u"a"}},
                          {{}, {u""}}};
    for (const Case &c : cases) {
      Fixture f = make(u"old\ntext\nhere");
      ui::setControlLines(f.view.get(), c.lines);
      ASSERT_EQ(f.view->lineCount(), static_cast<int64_t>(c.shown.size())) << c.lines.size();
      for (size_t i = 0; i < c.shown.size(); ++i)
        EXPECT_EQ(f.view->lineText(static_cast<int64_t>(i)), c.shown[i]) << i;
    }
    ui::setControlLines(nullptr, {});
  }
  { // Blank texts.
    EXPECT_TRUE(ui::isEditTextBlank(make(u"   \n\n \t \n").view.get()));
    EXPECT_FALSE(ui::isEditTextBlank(make(u"  \n " + g).view.get()));
    EXPECT_TRUE(ui::isEditTextBlank(nullptr));
  }
}

} // namespace editorcases
