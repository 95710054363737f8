// The two message builders of the engine (printError, printMessage): by number and arguments, the type, message
// id, exact text, category and flag words of the message they add, through an engine with a message list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/exception.h"
#include "engine/api/engine_globals.h"
#include "engine/api/result_class.h"
#include "engine/core/numbered_messages.h"
#include "msg_test_support.h"

namespace {

using msgtest::utf8;

// Every test gets a fresh engine, settings, store and result, because gtest builds a new fixture
// object for each TEST_F, so flags set on those need no undoing. The message-number flag is
// different: it sits in the engine globals, outlives the fixture, and has to be cleared in
// TearDown.
class NumberedMessages : public msgtest::MessageList {
protected:
  // The base set-up has to run first: it creates the store that the result points to and the
  // options object that setFlag writes to.
  void SetUp() override {
    MessageList::SetUp();
    result = std::make_unique<ResultClass>();
    result->messages = store.get();
    engine.run.result = result.get();
    // The base set-up has already cleared this bit, as 512 is not among the bits of kShowAll. The
    // line fixes the starting point that the catalogue texts rely on: with the bit on, number 52
    // gains a second sentence.
    setFlag(1001, 512, false); // extended information off unless a case turns it on
    // This takes bit 2 out of kShowAll and leaves errors, warnings and messages shown, so rows
    // that expect type 2 or 4 still find their message in the list. A stored extra note would
    // break the checks for exactly one message.
    setFlag(1001, 2, false);   // comments off: the informational notes some cases add stay out of the list
  }
  // Takes things down in the reverse order of SetUp. The engine lets go of the result, the result
  // lets go of the list, and only then are the result and, in the base class, the store destroyed,
  // so no pointer is left to an object that is gone.
  void TearDown() override {
    engine.run.result = nullptr;
    result->messages = nullptr; // the fixture owns the list
    result.reset();
    // Tests that turn the flag on do not turn it off themselves. Without this call later tests in
    // the same process would see engine ids such as 2019081200 where they expect -1.
    setMessageNumbers(false);
    MessageList::TearDown();
  }
  // Switches one bit of the process-wide engine flags and leaves the others as they are. It can be
  // static because it uses nothing of the fixture. A failed ASSERT_NE returns from this function
  // only, and the calling test goes on.
  static void setMessageNumbers(bool on) {
    EngineGlobals *globals = engineGlobals();
    ASSERT_NE(globals, nullptr);
    if (on) globals->engineFlags |= EngineGlobals::messageNumbers;
    else globals->engineFlags &= ~static_cast<uint32_t>(EngineGlobals::messageNumbers);
  }
  // The only stored message (fails when there is not exactly one).
  const MsgRecord &only() const {
    EXPECT_EQ(store->messages.size(), 1u);
    return *store->messages[0];
  }
  // Owned here, while engine.run.result holds a plain pointer to the same object. That pointer
  // must be cleared before this one is reset.
  std::unique_ptr<ResultClass> result;
};

// A CSS value under check as the CSS checker describes it.
class FakeStyleObject : public StyleObjectView {
public:
  // The bits are handed back unchanged by describe(), so a test picks the kind of value by the
  // constant it passes, such as layerNameList. The description is the wording that can turn up in
  // a message: "<layer-name> list" appears in the expected text of number 390.
  explicit FakeStyleObject(uint32_t bits, const char16_t *description = u"property") : bits_(bits), description_(description) {}
  uint32_t describe() const override { return bits_; }
  const char16_t *getDescription() const override { return description_; }
  const char16_t *getContextKindName() const override { return u"descriptor"; }
  // This answer and propertyId() are fixed. Only the bits and the description vary between
  // objects, so a test that depends on another kind or property needs a new constructor argument.
  int32_t getMessageKind() const override { return 64; }
  int32_t propertyId() const override { return 256; }
  // Reports that nothing was noted and ignores its arguments, so the text passed in is left
  // unchanged.
  bool noteMissingSemicolon(StrStore &, const char16_t *, bool) const override { return false; }

private:
  uint32_t bits_;
  // Not copied, so the text must live as long as the object. String literals, as used here, do.
  const char16_t *description_;
};

// One row: the arguments, a set-up of the engine, and the message expected.
struct Row {
  // The rows use designated initializers, which must follow the order of declaration, so moving a
  // field here means reordering the rows that name it. The defaults describe a plain markup error:
  // type 1, no message id, no category, message flags 1. A row therefore names only what differs
  // from that.
  int32_t number;
  // Null stands for an argument that is not given, which differs from an empty text: the row for
  // 504 passes u"" on purpose.
  const char16_t *text1 = nullptr;
  const char16_t *text2 = nullptr;
  int32_t count = 0;
  // Runs after the arguments are filled in and just before printing, so it can add to them or
  // change the engine. What it does to the arguments ends with the row, but what it does to the
  // engine or its settings stays for the rows after it.
  std::function<void(ValEngine &, ValArgs &)> setUp = nullptr;
  int32_t type = 1;
  // -1 means the message carries no id. Some rows do expect one, for example 2011041400 for 312
  // with IMG but -1 for 312 with div, so the id can depend on the arguments and not just on the
  // number.
  int32_t msgid = -1;
  std::string category = "";
  // The CSS rows expect 3, which is the default 1 plus bit 2, and set sourceFlags to 1 as well.
  // The comparison is for the whole word, so an additional bit also fails the row.
  uint32_t msgFlags = 1;
  // Rows for program errors expect 4. The links-only test checks the same kind of message against
  // MsgRecord::stateForced.
  uint32_t stateFlags = 0;
  uint32_t sourceFlags = 0;
  std::string text;
};

// Uses EXPECT checks throughout, so one run reports all the fields of a row that differ instead of
// stopping at the first.
void expectMessage(const MsgRecord &m, const Row &row) {
  // Adds the message number to any failure below. Without it a failure in a table of dozens of
  // rows would not tell which row it belongs to.
  SCOPED_TRACE(row.number);
  EXPECT_EQ(m.type, row.type);
  EXPECT_EQ(m.number, row.number);
  EXPECT_EQ(m.msgid, row.msgid);
  EXPECT_EQ(utf8(m.text.view()), row.text);
  // A record without a category and one with an empty category both compare as "", so a row that
  // leaves the category out accepts either.
  EXPECT_EQ(m.category ? utf8(m.category->view()) : std::string(), row.category);
  EXPECT_EQ(m.msgFlags, row.msgFlags);
  EXPECT_EQ(m.stateFlags, row.stateFlags);
  EXPECT_EQ(m.sourceFlags, row.sourceFlags);
}


// Prints each row's message into an emptied list and compares the one message it gives.
template <size_t N> void printRows(ValEngine &engine, MsgStore &store, const Row (&rows)[N]) {
  // The table is passed as a reference to an array, which lets the compiler work out N, so rows
  // can be added without keeping a count.
  for (const Row &row : rows) {
    // Emptying the list for each row makes index 0 the message of this row and keeps the size
    // check below meaningful.
    store.clear();
    // Built anew for each row, so a style object or location set by one row cannot reach the next.
    ValArgs args;
    args.number = row.number;
    args.text1 = row.text1;
    args.text2 = row.text2;
    args.count = row.count;
    if (row.setUp) row.setUp(engine, args);
    engine.printError(args);
    // A wrong count is recorded and the loop goes on, so one bad row does not hide the results of
    // the others. The continue also keeps index 0 from being read when the list is empty.
    if (store.messages.size() != 1) {
      ADD_FAILURE() << "number " << row.number << ": " << store.messages.size() << " messages";
      continue;
    }
    expectMessage(*store.messages[0], row);
  }
}

// Several numbers appear twice to cover both sides of a choice. 319 with "ff00aa", six hexadecimal
// digits, suggests "#ff00aa", while "red" gets the general RRGGBB advice. 450 says "characters"
// for "ab" and "character" for "a". 384 puts quotes around x but not around '12', which already
// has them. The last two rows show that an unknown number still gives a stored error that names
// the number.
TEST_F(NumberedMessages, ErrorCatalogueFamilies) {
  // Declared before the rows and in the same scope because the lambda of the second 390 row
  // captures it by reference and stores its address in the arguments. That style object is what
  // changes the text, the category from General to Parsing, and the message id from -1 to
  // 2022071400.
  FakeStyleObject layerList(StyleObjectView::layerNameList, u"<layer-name> list");
  const Row rows[] = {
      // Markup: plain templates with argument texts.
      {.number = 79, .text1 = u"img", .text2 = u"alt",
       .text = "The <img> element is missing the required attribute \"alt\"."},
      {.number = 103, .text1 = u"id", .text2 = u"p", .count = 2,
       .text = "The \"id\" attribute is used 2 times in this <p> tag."},
      // Cases that choose their text.
      {.number = 69, .text1 = u"QNBIGNORE", .text2 = u"More.",
       .text = "This <QNBIGNORE> element (or equivalent special comment) must have a matching end (</QNBIGNORE> or "
               "<!--/brdignore-->) but it was not found, is misplaced, misspelled, or was not seen due to other "
               "errors. More."},
      {.number = 91, .text1 = u"div", .count = 7,
       .text = "Reached the end of the document before finding the end tag for <div> which started in line 7. All "
               "text after this tag was ignored."},
      {.number = 92, .text = "Reached the end of the document before an end quotation mark."},
      {.number = 312, .text1 = u"IMG", .msgid = 2011041400,
       .text = "The <IMG> element must use empty element shorthand by adding a slash to the end of the tag (<IMG ... "
               "/>) or must have an end tag (</IMG>)."},
      {.number = 312, .text1 = u"div",
       .text = "The <div> element must have an end tag (</div>) but the end tag was not found."},
      {.number = 316, .count = 1,
       .text = "Found multiple XML declarations (<?xml ... >). XML based documents should normally have one and only "
               "one XML declaration as the first line of the document."},
      {.number = 318, .text1 = u"checked",
       .text = "The attribute \"checked\" does not have a value. All attributes must have a value. Should this be "
               "checked=\"checked\"?"},
      {.number = 319, .text1 = u"ff00aa", .text2 = u"color",
       .text = "The hexadecimal color value for the \"color\" attribute is missing the '#' character. Use "
               "color=\"#ff00aa\"."},
      {.number = 319, .text1 = u"red", .text2 = u"color",
       .text = "The hexadecimal color value for the \"color\" attribute is missing the '#' character. Use "
               "color=\"#(color)\", where (color) is a six digit hexadecimal number in the form RRGGBB."},
      {.number = 444, .text1 = u"GET", .text2 = u"get",
       .text = "The value \"GET\" is not in the correct case. Try using \"get\" instead."},
      {.number = 445, .text1 = u"Own text.", .count = 2020010100, .msgid = 2020010100, .text = "Own text."},
      {.number = 449, .msgid = 2004012600, .text = "Found text after the </html> end tag. Text should not appear here."},
      // Program errors are forced.
      {.number = 306, .text1 = u"oops", .stateFlags = 4,
       .text = "The end validation tag name program generated an error while executing: oops"},
      {.number = 305, .text1 = u"oops", .stateFlags = 4,
       .text = "The start tag name program for the element \"\" generated an error while executing: oops"},
      {.number = 460, .text1 = u"onX", .text2 = u"bad", .msgid = -2, .stateFlags = 4,
       .text = "The onX() function generated an error while executing: bad"},
      // CSS: source CSS, message flag bit 1, a category.
      {.number = 326, .text1 = u"12 px", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "The \"12 px\" value contains one or more spaces between the number and the label. There should be no "
               "spaces in this length value."},
      {.number = 346, .category = "Parsing", .msgFlags = 3, .sourceFlags = 1,
       .text = "Cannot find the end of this comment. It should be closed with the \"*/\" characters. The correct "
               "format for a style sheet comment is \"/* comment */\" (without the quotes)."},
      {.number = 385, .text1 = u"a", .text2 = u"b", .category = "Bad Property Value", .msgFlags = 3, .sourceFlags = 1,
       .text = "The property being set with the value \"a\" has already been set by the value \"b\" which appears "
               "earlier."},
      {.number = 325, .text1 = u"12", .text2 = u"%", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "The \"12\" value appears to be a percentage when a length value is expected."},
      {.number = 328, .text2 = u"xyz", .category = "Bad Property Value", .msgFlags = 3, .sourceFlags = 1,
       .text = "This part of the property value is invalid: \"xyz\". It should be removed or corrected."},
      {.number = 384, .text1 = u"'12'", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "Expected a number around here instead of '12'."},
      {.number = 384, .text1 = u"x", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "Expected a number around here instead of \"x\"."},
      {.number = 390, .text1 = u"no-wrap", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "This part of the value is invalid: \"no-wrap\"."},
      {.number = 390, .text1 = u"a,", .setUp = [&](ValEngine &, ValArgs &a) { a.styleObject = &layerList; },
       .msgid = 2022071400, .category = "Parsing", .msgFlags = 3, .sourceFlags = 1,
       .text = "This part of the <layer-name> list is invalid (or contains an error): \"a,\"."},
      {.number = 418, .count = 1, .category = "Parsing", .msgFlags = 3, .sourceFlags = 1,
       .text = "Could not find the end bracket (']') for the attribute selector. Be sure to quote the value if it "
               "contains space characters."},
      {.number = 450, .text1 = u"ab", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "The characters \"ab\" should not be here."},
      {.number = 450, .text1 = u"a", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "The character \"a\" should not be here."},
      {.number = 457, .text1 = u" serif ", .text2 = u"\"", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "Found a preceding or trailing whitespace character around \" serif \". Any preceding or trailing "
               "whitespace characters (like spaces or tabs) should be removed. Try \"serif\"."},
      {.number = 465, .text1 = u"width", .text2 = u"-1", .category = "Bad Property Value", .msgFlags = 3,
       .sourceFlags = 1, .text = "The \"width\" property has a value that is negative (-1) but this value cannot be negative."},
      {.number = 504, .text1 = u"", .text2 = u"0", .count = 1, .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "This \"0\" value must be positive and cannot be zero (0)."},
      // Date-coded numbers and unknown numbers.
      {.number = 2012020700, .text1 = u"href", .text = "Missing equals sign (=) after the \"href\" attribute name."},
      {.number = 2018041903, .text1 = u"}", .category = "General", .msgFlags = 3, .sourceFlags = 1,
       .text = "The problem with this value may be located around here (where parsing stopped): \"}\"."},
      {.number = 9999, .text = "ValEngine::printError(): Internal error for error number 9999."},
      {.number = 2099010100, .text = "ValEngine::printError(): Internal error for error number 2099010100."},
  };
  printRows(engine, *store, rows);
}

// The markup catalogue: each number with its argument texts gives exactly this error; the note ending adds nothing
// while accessibility checking is off.
TEST_F(NumberedMessages, MarkupCatalogueTexts) {
  // Number 53 is listed twice, with bit 4 of option 1000 off and then on; the '-->' ending is
  // named only when it is on. Both rows set the bit themselves, so neither depends on the default.
  // The change stays in the settings, so a row added after the last one would run with the bit on.
  const Row rows[] = {
      {.number = 52, .text = "Found a '<' character while looking for '>' to end a tag."},
      {.number = 53, .setUp = [this](ValEngine &, ValArgs &) { setFlag(1000, 4, false); },
       .text = "Reached the end of the document before the ending '>', '##>', or '%>'."},
      {.number = 55, .text1 = u"p", .text = "The <p> tag is in quotation marks. It cannot be in quotation marks."},
      {.number = 56, .text = "There seems to be an extra or missing quotation mark in this tag and its attributes."},
      {.number = 57, .text = "Is there a missing space character here? Ensure that there is space between attributes."},
      {.number = 60, .text1 = u"src", .text = "Cannot get the value of the \"src\" attribute. Is it missing?"},
      {.number = 63, .text = "Quotation mark found in text string where it probably shouldn't be."},
      {.number = 72, .text1 = u"p x",
       .text = "The end tag <p x> contains invalid text. End tags must start with \"</\", then be immediately followed "
               "by a tag name, then optional space characters, then closed by \">\"."},
      {.number = 73, .text1 = u"b", .text = "The '/' in the end tag <b> is followed by one or more spaces."},
      {.number = 77, .text1 = u"a",
       .text = "The <a> tag has a misplaced or invalid equals sign ('='). Cannot check the rest of the tag. If the "
               "equals sign is in an attribute value, then make sure the attribute value is quoted."},
      {.number = 80, .text1 = u"x",
       .text = "The attribute value \"x\" was found but is not allowed (because its category is not active). Because "
               "the attribute value's category is not active, an error occurs when the attribute value is used. You "
               "can control which categories are active using the Configuration Editor."},
      {.number = 84, .text1 = u"Get",
       .text = "The value \"Get\" is not valid because it is case sensitive and the case does not match the valid "
               "value."},
      {.number = 87, .text = "Comments must begin with '<!--' and end with '-->'."},
      {.number = 88, .text = "Missing end tag."},
      {.number = 89, .text1 = u"href", .text = "The \"href\" attribute needs a value."},
      {.number = 94,
       .text = "A quotation mark was found where the entity reference \"&quot;\" should be used instead. This is "
               "required because the option to allow double quote characters in text is not enabled in the "
               "Vizavodod Uzazaz Options."},
      {.number = 97, .text1 = u"Copy",
       .text = "The character or entity reference \"&Copy;\" was found, but its category was not active and its case "
               "may not have matched. Entity references are case sensitive."},
      {.number = 302, .text1 = u"\\\"x", .text2 = u"title",
       .text = "The value \"\\\"x\" for the \"title\" attribute is not quoted properly."},
      {.number = 303, .text1 = u"COPY", .text2 = u"copy",
       .text = "A case-insensitive entity match for \"&COPY;\" was found but entity references are case-sensitive. "
               "Should this be \"&copy;\"?"},
      {.number = 304,
       .text = "An empty < > block was found where a tag should probably be. Consider removing this block, inserting a "
               "tag, or using the entity references \"&lt;\" and \"&gt;\" if you want to actually use these "
               "characters in the text portion of your HTML document."},
      {.number = 311, .text1 = u"br",
       .text = "The <br> tag must be closed by adding a slash to the end of the tag (<br ... />) (empty element "
               "shorthand)."},
      {.number = 312, .text1 = u"param", .msgid = 2011041401,
       .text = "The <param> element must use empty element shorthand by adding a slash to the end of the tag (<param "
               "... />) or must have an end tag (</param>)."},
      {.number = 312, .text1 = u"Embed", .msgid = 2011041402,
       .text = "The <Embed> element must use empty element shorthand by adding a slash to the end of the tag (<Embed "
               "... />) or must have an end tag (</Embed>)."},
      {.number = 313, .text1 = u"p", .text = "Cannot use the format </p/> for an end tag. Try </p>."},
      {.number = 314, .text1 = u"Own words.", .msgid = 2003031705, .text = "Own words."},
      {.number = 316, .count = 2,
       .text = "Found a misplaced XML declaration (<?xml ... >). XML declarations should normally be the first line of "
               "any XML based document."},
      {.number = 53, .setUp = [this](ValEngine &, ValArgs &) { setFlag(1000, 4, true); },
       .text = "Reached the end of the document before the ending '>', '-->', '##>', or '%>'."},
  };
  printRows(engine, *store, rows);
}

// The counterpart of the catalogue tests, which run with the 512 bit off. With the bit off, number
// 52 ends after its first sentence; here it continues with the hint about the previous tag.
TEST_F(NumberedMessages, ExtendedInformationAddsLimitSentencesAndHints) {
  setFlag(1001, 512, true);
  // The limit is quoted in the text of number 50, and the value 1 also covers the singular: "after
  // 1 error". The base set-up's 100 would not reach that form.
  setInteger(4001, 1);
  // The short form of printError takes a number and one argument text, here none. It saves filling
  // a ValArgs when nothing else matters.
  engine.printError(50, nullptr);
  EXPECT_EQ(utf8(only().text.view()),
            "Terminating validation due to too many errors. Please correct the errors and recheck the document. "
            "Checking is stopped after 1 error (this can be changed in the 'Message Output' page of the Vizavodod "
            "Uzazaz Options).");
  // only() demands exactly one message, so the list has to be emptied between two prints in the
  // same test.
  store->clear();
  engine.printError(52, nullptr);
  EXPECT_EQ(utf8(only().text.view()),
            "Found a '<' character while looking for '>' to end a tag. Check the previous tag for a missing '>' "
            "character and check for unescaped '<' characters that should be escaped with \"&lt;\" but are not.");
}

// The same number without the run flag is a row of the first catalogue test, where the sentence
// ends at "end quotation mark." The flag only adds the part in parentheses.
TEST_F(NumberedMessages, MivaVariantOf92) {
  engine.runFlags |= ValEngine::runMivaMacros;
  engine.printError(92, nullptr);
  EXPECT_EQ(utf8(only().text.view()),
            "Reached the end of the document before an end quotation mark (or the end of a Miva macro if using "
            "Miva).");
}

// Prints one number twice and changes nothing but the global flag, so the flag alone accounts for
// the id going from -1 to 2019081200. Rows such as 312 with IMG expect their id without turning
// the flag on, so not every id depends on it.
TEST_F(NumberedMessages, MessageIdOfTheEngineFollowsGlobalFlag) {
  engine.printError(423, nullptr);
  EXPECT_EQ(only().msgid, -1);
  store->clear();
  setMessageNumbers(true);
  engine.printError(423, nullptr);
  EXPECT_EQ(only().msgid, 2019081200);
  EXPECT_EQ(utf8(only().text.view()), "This selector is missing a pseudo-class or a pseudo-element after the colon.");
}

TEST_F(NumberedMessages, LinksOnlyRunKeepsOnly317) {
  // Set before any printing, as it decides whether a message is added at all. Number 306 is stored
  // in an ordinary run, with the forced state, so being forced does not get a message past this
  // filter.
  engine.documentKind = ValEngine::kindLinksOnly;
  engine.printError(306, u"x");
  ValArgs args;
  args.number = 108;
  engine.printMessage(args);
  // Checks both builders at once: 306 went through printError and 108 through printMessage, and
  // neither may leave a message.
  EXPECT_EQ(store->messages.size(), 0u);
  engine.printError(317, u"x");
  EXPECT_EQ(utf8(only().text.view()), "The link check program generated an error while executing: x");
  // Compares the whole word, so the message must be forced and have no other state bit.
  EXPECT_EQ(only().stateFlags, MsgRecord::stateForced);
}

// Number 85 is reported by an exception instead of a message. The size check afterwards makes sure
// that nothing was added to the list before the throw.
TEST_F(NumberedMessages, Number85Throws) {
  ValArgs args;
  args.number = 85;
  EXPECT_THROW(engine.printError(args), Exception);
  EXPECT_EQ(store->messages.size(), 0u);
}

// One printError call can add two messages: the error itself and an accessibility note that
// repeats the error's text after "Details:". The test first sets the options that produce the
// note, then changes a single bit to show that it goes away.
TEST_F(NumberedMessages, ParsingProblemNoteWithAccessibilityChecks) {
  setFlag(1021, 0x100000, true); // accessibility checking
  setFlag(1035, 1 | 2, true);    // WCAG 2.0, level A shown
  // Cleared explicitly because this bit suppresses the note, as the second half of the test shows.
  // The first half must not depend on its default.
  setFlag(1035, 1024, false);
  Location at;
  at.line = 2;
  at.column = 3;
  at.length = 1;
  ValArgs args;
  args.number = 88;
  // The arguments hold only the address of the location, so it is declared outside them and stays
  // alive for both printError calls.
  args.location = &at;
  engine.printError(args);
  // A fatal check, since the rest makes sense only when both the error and its note are present.
  ASSERT_EQ(store->messages.size(), 2u);
  const MsgRecord *note = nullptr;
  // Finds the note by its id, so the test does not depend on which of the two messages comes first
  // in the list.
  for (const MsgRecord *m : store->messages)
    if (!note && m->msgid == 2011020902) note = m;
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(utf8(note->text.view()),
            "A parsing problem was found that may cause inconsistent presentations or interpretations of the page [A, "
            "4.1.1; F70, G134, H74]. Details: Missing end tag.");
  EXPECT_EQ(note->type, MsgRecord::typeError);
  EXPECT_EQ(note->location.line, 2);
  // 32785 is 32768 + 16 + 1, so the note has the 1 of a plain error plus two more bits. The whole
  // word is compared.
  EXPECT_EQ(note->msgFlags, 32785u);
  // With WCAG 2.2 on there is no note.
  store->clear();
  setFlag(1035, 1024, true);
  // The same arguments are printed again, so the only difference from the first call is the 1024
  // bit. only() then proves that the note is missing and not merely changed.
  engine.printError(args);
  EXPECT_EQ(utf8(only().text.view()), "Missing end tag.");
}

TEST_F(NumberedMessages, CategoryNameFromProgramVariable) {
  // The variable has to be set before printing. It replaces the wording of the category that other
  // rows see as "General"; the category text then comes from the program and not from the built-in
  // name.
  engine.interpreter->variables.setStringValue(u"GENERAL", u"Mine");
  engine.printError(342, u"blue1");
  EXPECT_EQ(utf8(only().category->view()), "Mine");
}

TEST_F(NumberedMessages, SecondBuilderCatalogue) {
  // Number 2011082901 appears twice: " 1.5 " is quoted without its spaces and gets the sentence
  // about the decimal point, while "50%" gets the one about non-digit characters, a note on
  // percentages and the id 2016041400. Numbers 127 and 520 quote the full list of properties that
  // the shorthand covers, so a change to those lists shows up here.
  const Row rows[] = {
      {.number = 108, .text1 = u"INPUT", .type = 2, .msgid = 2022110400, .category = "Possibly Missing Attributes",
       .text = "This <INPUT> element has no attributes. Attributes are normally used with this element."},
      {.number = 110, .text1 = u"Good.", .type = 4, .msgid = 2013073001, .category = "Good Style", .text = "Good."},
      {.number = 127, .text1 = u"margin-top", .text2 = u"margin", .type = 4, .msgid = 2012020210,
       .category = "Multiple Definitions", .msgFlags = 3, .sourceFlags = 1,
       .text = "The \"margin\" shorthand property and the \"margin-top\" property have both been used. The \"margin\" "
               "shorthand property already defines the following properties: \"margin-bottom\", \"margin-left\", "
               "\"margin-right\", and \"margin-top\". Therefore, the \"margin-top\" property has been defined twice. "
               "Consider using only the \"margin\" shorthand property."},
      {.number = 520, .text1 = u"font-size", .type = 2, .msgid = 2012020209, .category = "Multiple Definitions",
       .msgFlags = 3, .sourceFlags = 1,
       .text = "The \"font-size\" property occurs before the \"font\" shorthand property. The \"font-size\" property "
               "will likely be ignored because the \"font\" shorthand defines or resets these properties to their "
               "initial values: \"font-family\", \"font-size\", \"font-size-adjust\", \"font-stretch\", "
               "\"font-style\", \"font-variant\", \"font-weight\", and \"line-height\". Consider removing the "
               "\"font-size\" property or use it after the \"font\" property."},
      {.number = 2012082201, .text1 = u"onClick", .text2 = u"onclick", .msgid = 2014010800,
       .text = "The attribute name \"onClick\" does not match (with case-sensitivity) \"onclick\". Should this be "
               "changed to \"onclick\"?"},
      {.number = 2013111800, .text1 = u"linearGradient", .text2 = u"lineargradient",
       .setUp = [](ValEngine &e, ValArgs &) { e.xmlDocument = 1; },
       .text = "The element name <linearGradient> does not match (with case-sensitivity) <lineargradient>. Should "
               "this name be changed to <lineargradient>? Foreign content (like SVG and MathML) should be treated as "
               "case-sensitive here. Note: This appears to be an XHTML document and XHTML is case-sensitive."},
      {.number = 2011082901, .text1 = u" 1.5 ", .text2 = u"height",
       .text = "The value \"1.5\" for the \"height\" attribute must be an integer with no decimal point."},
      {.number = 2011090903, .text1 = u"7b", .text2 = u"size",
       .text = "The value \"7b\" for the \"size\" attribute contains one or more non-digit characters after the digit "
               "characters. These non-digit characters should be removed, even though some user agents may ignore "
               "them."},
      {.number = 2011082901, .text1 = u"50%", .text2 = u"size", .msgid = 2016041400,
       .text = "The value \"50%\" for the \"size\" attribute contains one or more non-digit characters after the digit "
               "characters. Note: Percentages like \"50%\" are not valid here."},
      {.number = 2013050900, .text = "The '/' and '>' characters must not have whitespace between them."},
      {.number = 4242, .text = "ValEngine::printMessage(): Internal error for message number 4242."},
  };
  // A loop of its own because printRows calls printError, and these numbers belong to
  // printMessage. It does not pass on Row::count, so a row that needs a count would also need a
  // line here.
  for (const Row &row : rows) {
    store->clear();
    // The row for 2013111800 sets this to 1 to get the note about XHTML. Without the reset the
    // rows after it would run as XML documents too.
    engine.xmlDocument = 0;
    ValArgs args;
    args.number = row.number;
    args.text1 = row.text1;
    args.text2 = row.text2;
    if (row.setUp) row.setUp(engine, args);
    engine.printMessage(args);
    if (store->messages.size() != 1) {
      ADD_FAILURE() << "number " << row.number << ": " << store->messages.size() << " messages";
      continue;
    }
    expectMessage(*store->messages[0], row);
  }
}

// The value "50%" is also in the table above, for "size" and without a tag part name, where it
// gets a shorter note and the id 2016041400. Here the arguments name the width attribute, and the
// same value gives the note on CSS property values and the id 2018120700.
TEST_F(NumberedMessages, IntegerValueNotesForSizeAttributes) {
  // Declared outside the loop because the arguments take its address.
  const StrStore width(u"width");
  const struct {
    const char16_t *value;
    int32_t msgid;
    std::string note;
  } cases[] = {
      {u"50%", 2018120700,
       "Note: Percentage values like \"50%\" are not allowed for this attribute (but may be allowed for the "
       "corresponding CSS property value)."},
      {u"50px", -1,
       "Note: \"px\" is a CSS unit and should be used for CSS values but not for HTML attribute values. Try removing "
       "the \"px\"."},
  };
  for (const auto &c : cases) {
    store->clear();
    ValArgs args;
    args.number = 2011082901;
    args.text1 = c.value;
    args.text2 = u"width";
    args.tagPartName = &width;
    engine.printMessage(args);
    const std::string text = utf8(only().text.view());
    // Compares just the end of the text, as long as the expected note, so the sentence that comes
    // before the note is not fixed by this test.
    EXPECT_EQ(text.substr(text.size() - c.note.size()), c.note);
    EXPECT_EQ(only().msgid, c.msgid);
  }
}

// The limit belongs to this message. Eleven warnings are far below the 100 that the base set-up
// gives as general limits, so the missing eleventh can only come from the message's own limit of
// 10.
TEST_F(NumberedMessages, QuotedStringSpanningLinesHasADisplayLimit) {
  for (int i = 0; i < 11; ++i) {
    Location where;
    where.line = i + 1;
    where.column = 1;
    ValArgs args;
    args.number = 2011061600;
    args.location = &where; // one string a line: no message repeats the one before
    engine.printMessage(args);
  }
  // Checks the counter as well as the list: a dropped message must not be counted either. It is
  // fatal because the index used below depends on the list having been filled.
  ASSERT_EQ(store->warningCount, 10); // the eleventh is dropped
  ASSERT_EQ(store->messages.size(), 10u);
  // This is index 9, the far end of the list, and the text checked below must include the sentence
  // about the limit. The other nine texts are not checked.
  const MsgRecord *first = store->messages[store->messages.size() - 1];
  EXPECT_EQ(first->type, MsgRecord::typeWarning);
  EXPECT_EQ(first->msgid, -1);
  EXPECT_EQ(utf8(first->text.view()),
            "A quoted string spans more than one line (this is not recommended). Check nearby attribute values for "
            "proper quotes. This message is displayed up to 10 times.");
}

TEST_F(NumberedMessages, QuotedStringSpanningLinesInPolyglotDocument) {
  // With the flag on, the error has the id 2019070915. The warning form in the test before this
  // one is printed with the flag off and expects -1.
  setMessageNumbers(true);
  // This setting alone turns the same number from a warning into an error and changes "not
  // recommended" to "not allowed in polyglot documents". The sentence about being displayed up to
  // 10 times stays.
  engine.xhtmlAsXmlSettingsChanged = 1;
  ValArgs args;
  args.number = 2011061600;
  engine.printMessage(args);
  EXPECT_EQ(only().type, MsgRecord::typeError);
  EXPECT_EQ(only().msgid, 2019070915);
  EXPECT_EQ(utf8(only().text.view()),
            "A quoted string spans more than one line (this is not allowed in polyglot documents). A possible cause is "
            "a nearby attribute value that is missing its start or end quotation mark. Check this line for improperly "
            "quoted attribute values that may be missing a start or end quotation mark. This message is displayed up "
            "to 10 times.");
}

// A plain TEST without the fixture, since the helper works on the text alone and needs no engine
// or list.
TEST(NumberedMessageHelpers, PrintableTexts) {
  // An empty text counts as printable because it has no character that could fail. The next two
  // lines draw the border for whitespace: a space passes and a tab does not.
  EXPECT_TRUE(isAllPrintable({}));
  EXPECT_TRUE(isAllPrintable(u"abc d"));
  EXPECT_FALSE(isAllPrintable(u"a\tb"));
}

} // namespace
