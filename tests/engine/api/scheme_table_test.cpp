// The engine's parser scheme table and its shared scheme document, made on first need.
#include <gtest/gtest.h>

#include <string>

#include "library_host.h"

namespace {

TEST(EngineSchemeTable, MadeOnceAndLoadedUntilTheFirstSchemeThatCannotBe) {
  apitest::LibraryDialogs dialogs;
  BRDSchemeTableState state{};
  ASSERT_EQ(apitest::librarySchemeTable(state), 0);
  EXPECT_EQ(state.entries, 29);
  ASSERT_NE(state.textFileKey, nullptr);
  EXPECT_EQ(std::u16string(state.textFileKey), u"TEXTFILE");
  // No scheme files stand beside the test program: the first entry (a colour scheme) fails and nothing after it
  // is loaded.
  EXPECT_EQ(state.colorSchemes, 0);
  EXPECT_EQ(state.syntaxSchemes, 0);
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Could Not Load Scheme");
  EXPECT_EQ(shown[0].content, u"Could not load the editor parser color scheme for Classic Color Scheme.");
  const std::u16string file = u"/ParserSchemes/color/classic.scheme";
  ASSERT_GE(shown[0].footer.size(), file.size());
  EXPECT_EQ(shown[0].footer.rfind(u"File: ", 0), 0u);
  EXPECT_EQ(shown[0].footer.substr(shown[0].footer.size() - file.size()), file);

  ASSERT_EQ(apitest::librarySchemeTable(state), 0); // the same table and document: no second box
  EXPECT_EQ(state.entries, 29);
  EXPECT_TRUE(dialogs.take().empty());
}

} // namespace
