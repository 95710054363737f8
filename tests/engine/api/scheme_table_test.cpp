// The engine's parser scheme table and its shared scheme document, made on first need.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "library_host.h"
#include "platform/text.h"

namespace {

// The library takes the scheme files from the folder of default files, as the other files the program brings: a
// program of a build finds them in the source tree's data folder, an installed one in its share folder, and every
// scheme of the table loads without a box.
TEST(EngineSchemeTable, MadeOnceWithEverySchemeOfTheDefaultFilesLoaded) {
  apitest::LibraryDialogs dialogs;
  BRDSchemeTableState state{};
  ASSERT_EQ(apitest::librarySchemeTable(state), 0);
  EXPECT_EQ(state.entries, 29);
  ASSERT_NE(state.textFileKey, nullptr);
  EXPECT_EQ(std::u16string(state.textFileKey), u"TEXTFILE");
  ASSERT_NE(state.htmlSchemeFile, nullptr);
  const std::u16string html = state.htmlSchemeFile;
  const std::u16string tail = u"/ParserSchemes/syntax/HTML.scheme";
  ASSERT_GE(html.size(), tail.size());
  EXPECT_EQ(html.substr(html.size() - tail.size()), tail);
  EXPECT_TRUE(std::filesystem::exists(u16::toUtf8(html)));
  // Every colour scheme and every syntax entry with a scheme file (all but Text File's).
  EXPECT_EQ(state.colorSchemes, 10);
  EXPECT_EQ(state.syntaxSchemes, 18);
  for (const apitest::ShownDialog &shown : dialogs.take()) ADD_FAILURE() << u16::toUtf8(shown.title);

  ASSERT_EQ(apitest::librarySchemeTable(state), 0); // the same table and document: loaded once
  EXPECT_EQ(state.entries, 29);
  EXPECT_EQ(state.colorSchemes, 10);
  EXPECT_TRUE(dialogs.take().empty());
}

} // namespace
