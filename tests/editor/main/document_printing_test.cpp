// The print job's title and the printer commands' error boxes.
#include "editor/main/document_printing.h"

#include <gtest/gtest.h>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;

// Two document states are shared by the rows: one without a file name and one named by
// setFileName. A title is built from the source's wording, then the document's name where the
// source shows one, then " - Brindle". printTitleNoProduct leaves out that last part, so
// PrintSource::other, which adds no wording here, ends as an empty title.
TEST(DocumentPrinting, TheTitleNamesWhatTheViewShows) {
  fileinfoclass untitled(nullptr);
  fileinfoclass named(nullptr);
  setFileName(named, u"/site/page.html");
  struct Case {
    PrintSource source;
    const fileinfoclass *document;
    uint32_t flags;
    std::u16string_view title;
  } cases[] = {
      {PrintSource::document, &untitled, 0, u"[Untitled] - Brindle"},
      {PrintSource::document, &named, 0, u"/site/page.html - Brindle"},
      {PrintSource::document, &named, printTitleNoProduct, u"/site/page.html"},
      {PrintSource::scratchPad1, nullptr, 0, u"Scratch Pad 1 - Brindle"},
      {PrintSource::scratchPad2, nullptr, 0, u"Scratch Pad 2 - Brindle"},
      {PrintSource::structure, &named, 0, u"Structure of /site/page.html - Brindle"},
      {PrintSource::openProgress, &untitled, 0, u"Open Progress of [Untitled] - Brindle"},
      {PrintSource::structure, nullptr, 0, u"Brindle"},
      {PrintSource::other, &named, printTitleNoProduct, u""},
  };
  for (const Case &c : cases) EXPECT_EQ(printTitle(c.source, c.document, c.flags), c.title);
}

// Each command has its own wording, and the message is added behind it as "\n\nError: paper jam".
// An ordinary message has passOn set and no footer.
TEST(DocumentPrinting, TheErrorBoxOfEachCommand) {
  const PrintErrorBox preview = printErrorBox(PrintCommand::preview, u"paper jam");
  EXPECT_EQ(preview.text, u"An error occurred while trying to preview the document.\n\nError: paper jam");
  EXPECT_EQ(preview.instruction, u"A previewing error occurred.");
  EXPECT_EQ(preview.title, u"Brindle: Previewing Error");
  EXPECT_TRUE(preview.footer.empty());
  EXPECT_TRUE(preview.passOn);
  // No default printer (compared ignoring case) and no message end at the box.
  const PrintErrorBox setup = printErrorBox(PrintCommand::pageSetup, u"INVALID (or not set) default system printer");
  // The footer is filled for this message, unlike the ordinary one above, and the error goes no
  // further than the box.
  EXPECT_EQ(setup.title, u"Brindle: Page Setup Error");
  EXPECT_FALSE(setup.footer.empty());
  EXPECT_FALSE(setup.passOn);
  // An empty message drops the whole "Error:" part, not just its text.
  const PrintErrorBox bare = printErrorBox(PrintCommand::printerSetup, u"");
  EXPECT_EQ(bare.text, u"An error occurred during printer setup.");
  EXPECT_FALSE(bare.passOn);
}

} // namespace
