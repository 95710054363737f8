// The message builtins of the rule language on an interpreter without a validation engine: the category names, the
// answers of the sink when nothing can be stored, message boxes, malformed calls, and the dispatch of the document
// keywords.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/document/document_area.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {

// Runs short rule-language programs through the fixture's interpreter and checks what they leave
// behind: variables, the recorded error and the message boxes asked for. SetUp registers the
// builtins before any program is tokenized and puts a recording presenter in place of real
// dialogs. The tests then go through run(), which tokenizes and executes the text, and read the
// interpreter and boxes afterwards.
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

class ProgramMessages : public testing::Test {
protected:
  void SetUp() override {
    registerDocumentBuiltins();
    // Answering with the default button lets a program that asks a question go on without a user,
    // and the stored request can be checked later.
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      boxes.push_back(request);
      return dialog::defaultAnswer(request.flags);
    });
  }
  // The presenter captures this fixture, so it must be gone before the fixture is destroyed; a
  // later box would otherwise call into a dead object.
  void TearDown() override { dialog::setPresenter(nullptr); }

  // Runs a start-of-validation program.
  void run(std::u16string_view text) {
    auto program = programtest::tokenizeText(text);
    // A failed ASSERT leaves only this helper, not the calling test, whose own expectations still
    // run afterwards.
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    interpreter.runTokenizedProgram(program.get(), programStartValidation);
  }
  std::string text(const char16_t *name) {
    const char16_t *value = interpreter.variables.getStringValue(name);
    // A null value becomes a marker text, so a variable that was never set differs from one
    // holding an empty string, which category 0 expects.
    return value ? utf8(value) : "(missing)";
  }
  int32_t errorCode() const { return interpreter.errorInfo.hasError() ? interpreter.errorInfo.code : 0; }
  std::string errorText() const {
    return interpreter.errorInfo.text ? utf8(interpreter.errorInfo.text->view()) : std::string();
  }

  InterpreterW interpreter;
  std::vector<dialog::MessageBoxRequest> boxes;
};

TEST_F(ProgramMessages, CategoryNames) {
  struct Case {
    int number;
    const char *name;
  };
  const Case cases[] = {
      {0, ""},
      {1, "Section 508 Accessibility Standards"},
      {16, "General"},
      {23, "WCAG 2.0"},
      {29, "General Accessibility"}, // WCAG 2.0 checks are off without settings
      {74, "MathML (Deprecated)"},
      {75, "htmx"},
      {77, "htmx 2.x"},
      {78, "Unknown Category"},
      {-1, "Unknown Category"},
  };
  for (const Case &c : cases) {
    // The number is pasted into the source, so 16 runs as $name = getMessageCategory(16); and -1
    // reaches the tokenizer as a minus sign and a 1.
    run(u"$name = getMessageCategory(" + std::u16string(u16::fromUtf8(std::to_string(c.number))) + u");");
    EXPECT_EQ(errorCode(), 0) << errorText();
    EXPECT_EQ(text(u"name"), c.name) << c.number;
  }
}

TEST_F(ProgramMessages, AProgramVariableReplacesACategoryNameUnlessItIsEmpty) {
  run(u"$SECTION508 = \"\"; $GENACCESS = \"Own access\"; $a = getMessageCategory(1); $b = getMessageCategory(29);");
  EXPECT_EQ(text(u"a"), "Section 508 Accessibility Standards");
  EXPECT_EQ(text(u"b"), "Own access");
}

TEST_F(ProgramMessages, WithoutAnEngineNothingIsStored) {
  run(u"$stored = Message(1, MSG_ERROR, \"x\"); $ignored = MessageEx(1, 256, 0, \"x\"); "
      u"$dropped = Message(0, MSG_ERROR, \"x\");");
  EXPECT_EQ(errorCode(), 0) << errorText();
  // A variable that was never assigned reads as -1 here, so a 0 shows that the call returned and
  // its answer was stored.
  EXPECT_EQ(interpreter.variables.getInteger(u"stored"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"ignored"), 4);
  EXPECT_EQ(interpreter.variables.getInteger(u"dropped"), 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramMessages, BoxesAreShownWithoutAnEngine) {
  run(u"$a = Message(1, MSGBOX_WARNING, \"Careful.\"); $b = Message(1, MSGBOX_YESNOQUESTION, \"Sure?\");");
  // ASSERT rather than EXPECT, because the lines below index both boxes.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(utf8(boxes[0].caption), "Brindle v26.0200: Warning");
  EXPECT_EQ(utf8(boxes[0].text), "Careful.");
  // Comparing with the whole icon value demands all of its bits; a test for nonzero would also
  // accept another icon sharing one of them.
  EXPECT_EQ(boxes[0].flags & dialog::MB_ICONWARNING, unsigned(dialog::MB_ICONWARNING));
  EXPECT_EQ(utf8(boxes[1].caption), "Brindle v26.0200: Question");
  // The low four bits select the buttons; the mask drops the icon and other bits that share the
  // same flags word.
  EXPECT_EQ(boxes[1].flags & 0xF, unsigned(dialog::MB_YESNO));
  EXPECT_EQ(interpreter.variables.getInteger(u"a"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"b"), 1); // Yes, the default button
}

TEST_F(ProgramMessages, MalformedCallsStopTheProgram) {
  struct Case {
    const char16_t *program;
    int32_t code;
    const char *start;
  };
  const Case cases[] = {
      {u"Message(1, MSG_ERROR \"x\"); $after = 1;", 98081402, "misplaced or missing comma where token 'x' found for Message()"},
      {u"MessageEx(1, MSG_ERROR, 0, \"x\" 2); $after = 1;", 98012903,
       "misplaced or missing right parenthesis where token '2' found for MessageEx()"},
      {u"$x = getMessageCategory + (16); $after = 1;", 98012902,
       "misplaced or missing left parenthesis where token '+' found for getMessageCategory()"},
  };
  for (const Case &c : cases) {
    // run() does not reset the interpreter itself, so variables from the previous case are cleared
    // here.
    interpreter.reset(InterpreterW::resetVariables);
    run(c.program);
    EXPECT_EQ(errorCode(), c.code) << utf8(c.program);
    // rfind with position 0 matches only at the very start, so the rest of the message may vary.
    EXPECT_EQ(errorText().rfind(c.start, 0), 0u) << errorText();
    // The value -1 means $after was never assigned: the error stopped the program before its
    // second statement.
    EXPECT_EQ(interpreter.variables.getInteger(u"after"), -1) << utf8(c.program);
  }
}

TEST_F(ProgramMessages, AMissingClosingParenthesisStillGivesTheCategoryName) {
  // The argument 16 is already read when 17 turns up in place of the parenthesis, so the error is
  // recorded and the assignment still receives the name of category 16.
  run(u"$name = getMessageCategory(16 17);");
  EXPECT_EQ(errorCode(), 98012903);
  EXPECT_EQ(text(u"name"), "General");
}

TEST_F(ProgramMessages, ADocumentKeywordWithoutABodyIsUnavailable) {
  run(u"$x = containsCollapsed();");
  EXPECT_EQ(errorCode(), InterpreterW::errUnavailableBuiltin);
  EXPECT_EQ(errorText().rfind("unavailable function 'containsCollapsed()'", 0), 0u) << errorText();
}

TEST_F(ProgramMessages, SettingsQueriesAnswerZeroWithoutSettings) {
  // These keywords are written without parentheses. The htmx query is the one that answers 1 here;
  // the other three give 0.
  run(u"$a = isAccEnabled; $b = is_htmx_Enabled; $c = isWCAG20Enabled; $d = isValidationAborted;");
  EXPECT_EQ(errorCode(), 0) << errorText();
  EXPECT_EQ(interpreter.variables.getInteger(u"a"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"b"), 1);
  EXPECT_EQ(interpreter.variables.getInteger(u"c"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"d"), 0);
}

} // namespace
