// runProgram(91) from the program of a usemap attribute keeps the map reference, once however often it runs, for the
// end of the document, where a reference to a map the document does not have is reported at the value.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class MapReferences : public markuptest::MarkupCheck {};

TEST_F(MapReferences, ACollectedReferenceToAMissingMapIsReportedOnce) {
  useConfiguration("category Test\n  active yes\n@category Test\ntag p\ntag img\n  end none\n  attributes usemap\n"
                   "attribute usemap\n  program <<END\nrunProgram(91); runProgram(91);\nEND\n");
  const std::vector<Msg> messages = check(u"<p>x\n<img usemap=\"#nomap\"></p>");
  const std::vector<Msg> missing = markuptest::containing(messages, u"nonexistent map with the name \"nomap\"");
  ASSERT_EQ(missing.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(missing[0].type, 1);
  EXPECT_EQ(missing[0].line, 2);
  EXPECT_EQ(missing[0].column, 14);
}

} // namespace
