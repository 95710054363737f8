// The structure store's counters in the results: the name=value statistics and the text form's listing.
#include <gtest/gtest.h>

#include "structure_test_support.h"

namespace {

using coretest::StructureRun;
using Lines = std::vector<std::u16string>;

// Three start tags (one implied), two end tags and one character reference.
struct CountedRun : StructureRun {
  // The html start tag is implied and still counts among the three; its implied end counts among
  // the two. The br element is a start tag with no end tag, so 2 of 3 gives the 66.7 percent
  // expected below.
  CountedRun() {
    setDocument({u"<p>a &amp; b</p>", u"<br>"});
    start(u"html", StructureItem::endTagRequired, StructureItem::implied);
    start(u"p", StructureItem::endTagRequired, 0, 0, 1);
    item(StructureItem::characterReference);
    end(u"p");
    start(u"br", StructureItem::emptyElement, 0, 0, 2);
    end(u"html", StructureItem::implied);
  }
};

TEST(StructureResults, NameValueStatisticsReadTheStructureCounters) {
  struct Case {
    int32_t kind;
    bool entities; // settings group 1002 bit 2
    Lines present;
    Lines absent;
  };
  // The second case turns off only the entity line and leaves the tag lines. The third keeps the
  // setting on, so it is the document kind alone that removes all three lines.
  const Case cases[] = {
      {ValEngine::kindMarkup, true,
       {u"NUMBEROFENTITIES=1", u"NUMBEROFTAGNAMES=3", u"NUMBEROFCLOSINGTAGS=2", u"PERCENTCLOSED=66.7"}, {}},
      {ValEngine::kindMarkup, false, {u"NUMBEROFTAGNAMES=3", u"NUMBEROFCLOSINGTAGS=2"}, {u"NUMBEROFENTITIES="}},
      {ValEngine::kindStyleSheet, true, {}, {u"NUMBEROFTAGNAMES=", u"NUMBEROFCLOSINGTAGS=", u"NUMBEROFENTITIES="}},
  };
  for (const Case &c : cases) {
    // A new run for each case, so that the lines counted below come from one call of writeResults.
    CountedRun run;
    run.job->settings.jobFlags = coretest::machineReadable;
    run.engine->documentKind = c.kind;
    run.engine->setSettingsFlag(1002, 2, c.entities);
    run.engine->writeResults();
    const Lines lines = run.resultLines();
    // Wanted lines must match whole and occur exactly once; unwanted ones are sought by their
    // start, so that no value, not even 0, lets them pass.
    for (const std::u16string &line : c.present) EXPECT_EQ(coretest::countLinesEqual(lines, line), 1) << c.kind;
    for (const std::u16string &line : c.absent) EXPECT_EQ(coretest::countLinesStarting(lines, line), 0) << c.kind;
  }
}

TEST(StructureResults, TheStartTagsSetAsideAreNotCounted) {
  CountedRun run;
  run.job->settings.jobFlags = coretest::machineReadable;
  // One start tag set aside: 3 counted less 1 gives the 2 expected in the line.
  run.result->counters[6] = 1;
  run.engine->writeResults();
  EXPECT_EQ(coretest::countLinesEqual(run.resultLines(), u"NUMBEROFTAGNAMES=2"), 1);
}

TEST(StructureResults, TheTextFormEndsWithTheListingWhenTheOptionAsksForIt) {
  for (bool listed : {false, true}) {
    CountedRun run;
    run.engine->setSettingsFlag(1001, 0x40, listed);
    run.engine->writeResults();
    const Lines lines = run.resultLines();
    EXPECT_EQ(coretest::anyLineHolds(lines, u"<html>"), listed);
    // The bar is one level of indentation, so this also checks that p is listed as a child of
    // html.
    EXPECT_EQ(coretest::anyLineHolds(lines, u"| <p>"), listed);
  }
}

TEST(StructureResults, TheStructureListingGoesIntoTheSecondTextOnce) {
  CountedRun run;
  // The job flag that lets the listing be written; the last test clears it and expects no lines.
  run.job->settings.jobFlags = 0x8000;
  run.engine->structurePrintFlags = StructureStore::printLineNumbers;
  run.engine->writeStructureListing();
  const FileStore &second = run.result->secondResultText;
  // Stops the test before lines[0] is read from an empty store.
  ASSERT_GE(second.lines.inarray, 2u);
  EXPECT_NE(second.lines[0]->view().find(u"<html>"), std::u16string_view::npos);
  // Copied as a number because second refers to the live store: comparing through it after the
  // next call would compare the store with itself.
  const uint64_t count = second.lines.inarray;
  run.engine->writeStructureListing();
  EXPECT_EQ(run.result->secondResultText.lines.inarray, count);
}

TEST(StructureResults, WithoutTheJobFlagNoListingIsWritten) {
  CountedRun run;
  run.job->settings.jobFlags = 0;
  run.engine->writeStructureListing();
  EXPECT_EQ(run.result->secondResultText.lines.inarray, 0u);
}

} // namespace
