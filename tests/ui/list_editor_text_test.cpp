/*
 * Checks the conversion between a stored, separated text and the lines a user edits, and the
 * editing round trip built on it. ListEditorState holds the mode, which decides the separator and
 * the caption; a presenter receives the lines, may change them and reports OK or Cancel. The
 * presenter here plays the user, so the path from stored text to lines and back runs without a
 * window.
 */
#include "ui/list_editor_text.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

using ui::ListEditorState;

// A showing that types the given lines (or keeps the shown ones) and presses OK, or cancels.
struct TypingPresenter : ui::ListEditorPresenter {
  std::u16string shown;
  const char16_t *typed = nullptr; // null: OK on the lines as shown
  bool ok = true;
  int showings = 0;
  // The shown lines are kept before the typed ones replace them. On a cancel the lines are changed
  // all the same, so the caller has to drop them itself when false comes back.
  bool edit(const ListEditorState &, std::u16string &lines) override {
    ++showings;
    shown = lines;
    if (typed) lines = typed;
    return ok;
  }
};

TEST(ListEditorTextTest, LinesAndTextsInBothModes) {
  // In mode 0 empty items vanish, and white space around a line is cut on the way back, not on the
  // way out. In mode 1 a + is shown as a space but returns as %20, so a text need not come back
  // byte for byte; a line break inside a value is shown as a backslash and n, and a backslash is
  // doubled.
  struct Case {
    int32_t mode;
    char16_t separator;
    const char16_t *text;   // the stored text
    const char16_t *lines;  // what the editor shows of it
    const char16_t *joined; // what those lines give back
  } cases[] = {
      {0, u';', u"a;;b;", u"a\nb", u"a;b"},
      {0, u';', u";;;", u"", u""},
      {0, u';', u" x y ;z", u" x y \nz", u"x y;z"},
      {1, u'&', u"q=a+b&x=1", u"q=a b\nx=1", u"q=a%20b&x=1"},
      {1, u'&', u"t=one%0Atwo", u"t=one\\ntwo", u"t=one%0Atwo"},
      {1, u'&', u"a=b%3Dc", u"a=b=c", u"a=b%3Dc"},
      {1, u'&', u"%C3%A9t%C3%A9=%C3%A9", u"\u00e9t\u00e9=\u00e9", u"%C3%A9t%C3%A9=%C3%A9"},
      {1, u'&', u"just%20one", u"just one", u"just%20one"},
      {1, u'&', u"p=a%5Cb", u"p=a\\\\b", u"p=a%5Cb"},
      {1, u'&', u"k=", u"k=", u"k="},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.text));
    EXPECT_EQ(ui::listEditorLinesOfText(c.text, c.separator, c.mode), c.lines);
    EXPECT_EQ(ui::listEditorTextOfLines(c.lines, c.separator, c.mode), c.joined);
  }
  // Typed lines: escapes, a line without "=", white space and CR LF line ends.
  EXPECT_EQ(ui::listEditorTextOfLines(u"t=one\\ntwo", u'&', 1), u"t=one%0Atwo");
  // The first = splits name from value; later ones belong to the value and are encoded as %3D.
  EXPECT_EQ(ui::listEditorTextOfLines(u"a b=c=d", u'&', 1), u"a%20b=c%3Dd");
  // An unknown escape such as \q keeps its backslash.
  EXPECT_EQ(ui::listEditorTextOfLines(u"  x=1 \r\n\r\n\ty=\\q\r\n", u'&', 1), u"x=1&y=%5Cq");
  EXPECT_EQ(ui::listEditorTextOfLines(u"\u00e9", u'&', 1), u"%C3%A9");
}

TEST(ListEditorTextTest, ModesCaptionsAndHelp) {
  ListEditorState state;
  EXPECT_EQ(state.mode(), 0);
  EXPECT_EQ(state.separator(), u';');
  state.setMode(1);
  EXPECT_EQ(state.separator(), u'&');
  EXPECT_EQ(ui::listEditorCaption(state.mode(), {}, u"x"), u"Enter one name=value per line; do not URL encode");
  state.setMode(3);
  state.setMode(0); // a reserved mode is never changed
  EXPECT_EQ(state.mode(), 3);
  state.setCustomCaption(u"Mine");
  state.resetMode();
  EXPECT_EQ(state.mode(), 3);
  EXPECT_TRUE(state.customCaption().empty());
  EXPECT_EQ(ui::listEditorCaption(3, {}, u"as it was"), u"as it was");
  EXPECT_EQ(ui::listEditorCaption(0, u"Mine", u"x"), u"Mine");
  EXPECT_EQ(ui::listEditorCaption(0, {}, u"x"), u"Enter one string per line");

  EXPECT_EQ(ui::listEditorHelp(0, u';').text,
            u"The lines will be combined and separated with a ';' character when you press the OK button to exit the "
            u"editor.");
  EXPECT_EQ(ui::listEditorHelp(1, u'&').mainInstruction, u"Enter one name=value per line.");
  EXPECT_EQ(ui::listEditorHelp(2, u'&').mainInstruction, u"Sorry, no help available.");
  EXPECT_TRUE(ui::listEditorHelp(2, u'&').text.empty());
}

TEST(ListEditorTextTest, EditingAControlsTextAndAQuery) {
  ListEditorState state;
  TypingPresenter presenter;
  std::u16string text = u"a;b";
  // The result tells whether the text changed, not whether OK was pressed.
  EXPECT_FALSE(ui::editTextWithListEditor(presenter, state, u';', text)); // OK without changes
  EXPECT_EQ(text, u"a;b");
  EXPECT_EQ(presenter.shown, u"a\nb");
  presenter.typed = u"a\nc";
  presenter.ok = false;
  EXPECT_FALSE(ui::editTextWithListEditor(presenter, state, u';', text)); // Cancel
  EXPECT_EQ(text, u"a;b");
  presenter.ok = true;
  EXPECT_TRUE(ui::editTextWithListEditor(presenter, state, u';', text));
  EXPECT_EQ(text, u"a;c");

  ListEditorState queryState;
  TypingPresenter queries;
  std::u16string query = u"(none)";
  // (none) stands for an empty query: it is shown as no lines, and no lines give it back, so OK
  // alone changes nothing.
  EXPECT_FALSE(ui::editQueryWithListEditor(queries, queryState, true, query));
  EXPECT_EQ(queries.shown, u"");
  EXPECT_EQ(query, u"(none)");
  EXPECT_EQ(queryState.mode(), 1);
  queries.typed = u"q=a b\nx=1";
  EXPECT_TRUE(ui::editQueryWithListEditor(queries, queryState, false, query));
  EXPECT_EQ(query, u"q=a%20b&x=1");
  queries.typed = u"  ";
  EXPECT_TRUE(ui::editQueryWithListEditor(queries, queryState, false, query));
  EXPECT_EQ(query, u"(none)");

  // An editor that already exists keeps its mode.
  ListEditorState kept;
  TypingPresenter keptPresenter;
  std::u16string plain = u"a+b";
  // Mode 1 would show a space here in place of the +.
  EXPECT_FALSE(ui::editQueryWithListEditor(keptPresenter, kept, false, plain));
  EXPECT_EQ(keptPresenter.shown, u"a+b");
}

} // namespace
