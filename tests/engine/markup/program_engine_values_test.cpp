// Builtins of the rule language that read the engine a program runs in: the lines of the document being validated.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class ProgramEngineValues : public markuptest::MarkupCheck {};

TEST_F(ProgramEngineValues, GetSourceLineReadsTheDocumentBeingValidated) {
  useConfiguration("config\n  version markup test\n  functions <<END\n"
                   "function onStartTag_p() {\n"
                   "  $l = getSourceLine(2);\n"
                   "  if isSet($l) { Message(1, MSG_WARNING, 'line 2: ' + $l); }\n"
                   "  $m = getSourceLine(3);\n  if !isSet($m) { Message(1, MSG_WARNING, 'no line 3'); }\n"
                   "}\nEND\n"
                   "category Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  const std::vector<Msg> messages = check(u"<p>a\n<p>second &amp; line");
  // The line as written (not decoded), from the program of either paragraph.
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"line 2: <p>second &amp; line"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"no line 3"})) << markuptest::describe(messages);
}

} // namespace
