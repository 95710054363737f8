// The editor's file-type table read as document kinds: the built-in parser scheme entries and one added the way a
// user's own file type is.
#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "editor/main/file_types.h"
#include "ui/parser_scheme_table.h"

namespace {

ui::ParserSchemeTable builtInTable() {
  ui::ParserSchemeTable table(u"");
  RegistryAccess registry(true);
  table.fill(registry);
  return table;
}

TEST(FileTypes, ANameGivesTheKindOfTheFirstEntryListingItsExtension) {
  ui::ParserSchemeTable table = builtInTable();
  const struct {
    std::u16string_view name;
    uint32_t flags;
    int32_t kind;
  } cases[] = {
      {u"/site/index.html", 0, dockind::html},
      {u"/site/INDEX.HTM", 0, dockind::html},           // extensions compare ignoring case
      {u"/site/page.php", 0, dockind::html},            // the HTML entry lists php before any other
      {u"/site/style.css", 0, dockind::styleSheet},
      {u"/site/app.js", 0, dockind::script},
      {u"/site/data.json", 0, dockind::json},
      {u"/site/log.jsonl", 0, dockind::unknown},        // no entry lists it
      {u"/site/notes.txt", 0, dockind::text},
      {u"/site/README", 0, dockind::noExtension},
      {u"/site.d/README", 0, dockind::noExtension},     // a dot in a folder is no extension
      {u"/site/photo.jpg", 0, dockind::unknown},
      {u"", 0, dockind::unknown},
      {u"https://example.org/a.css?v=2", mainwin::fileTypeAddress, dockind::styleSheet},
      {u"https://example.org/a.css#top", mainwin::fileTypeAddress, dockind::styleSheet},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(mainwin::getFileTypeFromName(table, c.name, c.flags), c.kind) << std::string(c.name.begin(), c.name.end());
  }
}

TEST(FileTypes, JsonVariantsAndEntriesNotChosenByExtension) {
  ui::ParserSchemeTable table(u"");
  table.addEntry(u"Hidden", u"Hidden", 22, u"css", nullptr, nullptr, ui::ParserSchemeEntry::noExtensionPick);
  table.addEntry(u"Text File", u"TEXTFILE", dockind::text, u"txt,json,jsonl,ndjson", nullptr, nullptr, 0);
  table.addEntry(u"CSS", u"CSS", dockind::styleSheet, u"css", nullptr, nullptr, 0);
  EXPECT_EQ(mainwin::getFileTypeFromName(table, u"a.css", 0), dockind::styleSheet) << "the hidden entry is passed by";
  EXPECT_EQ(mainwin::getFileTypeFromName(table, u"a.json", 0), dockind::json);
  EXPECT_EQ(mainwin::getFileTypeFromName(table, u"a.JSONL", 0), dockind::jsonLines);
  EXPECT_EQ(mainwin::getFileTypeFromName(table, u"a.ndjson", 0), dockind::ndjson);
  EXPECT_EQ(mainwin::getFileTypeFromName(table, u"a.txt", 0), dockind::text);
}

} // namespace
