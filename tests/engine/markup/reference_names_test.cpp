// The answers about references and the texts that explain a bad one, on an engine with its own settings handle (the
// core tests' fixture): numeric references, name lookups in every letter case, the explanations, the polyglot note
// and the suggestions for Windows-1252 characters.
#include <gtest/gtest.h>

#include <string>

#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/core/msg_test_support.h"
#include "engine/core/structure_store.h"
#include "engine/markup/engine_messages_fixture.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/scanner_state.h"

namespace {

using msgtest::utf8;

// Works on the engine object directly, without scanning a document: a test sets options and engine
// fields, calls one of the reference functions and looks at the returned value, the text and the
// output arguments.
class ReferenceNames : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    // The whole flag word is cleared before three bits are set, so the tests do not depend on the
    // defaults of the other options. The two calls must stay in this order, or the second would be
    // undone.
    setFlag(1002, 0xFFFFFFFF, false);
    setFlag(1002, 0x2 | 0x4 | 0x8, true); // references checked, Unicode and hexadecimal references allowed
    engine.documentKind = ValEngine::kindMarkup;
  }

  // Returns the explanation as a string and hands the message id and type back through the
  // references. The attribute is null for a reference that does not stand in an attribute value.
  std::u16string explain(std::u16string_view reference, int32_t &msgid, int32_t &type,
                         const StrStore *attribute = nullptr) {
    StrStore out;
    // Both outputs get a known value first, whatever the caller had in them. An id of -1 in a test
    // therefore means that the explanation left it alone, and a type other than referenceError was
    // set by the call.
    msgid = -1;
    type = markup::referenceError;
    markup::explainReference(markupRunOf(engine), engine, out, reference, msgid, attribute, type);
    return std::u16string(out.view());
  }
};

TEST_F(ReferenceNames, NumericReferencesAreJudgedByTheirCodePoint) {
  struct Case {
    const char16_t *text;
    bool allowed;
    uint32_t flags;
  };
  // The flags say what was recognised, not whether the reference is allowed: "#9" is allowed with
  // no flag, and "#12a" is refused with none. The code points are chosen at borders: 65535 is
  // U+FFFF, 0x1FFFE is a noncharacter of the next plane, and 1114112 is 0x110000, one more than
  // the highest code point.
  const Case cases[] = {
      {u"#65", true, markup::numericAssigned},
      {u"#x41", true, markup::numericHex | markup::numericAssigned},
      {u"#X41", true, markup::numericHex | markup::numericUpperX | markup::numericAssigned},
      {u"#150", false, markup::numericC1},
      {u"#65535", false, markup::numericForbidden},
      {u"#x1FFFE", false, markup::numericHex | markup::numericForbidden},
      {u"#1", false, markup::numericForbidden},
      {u"#9", true, 0},
      {u"#x378", false, markup::numericHex}, // unassigned
      {u"#1114112", false, 0},               // above U+10FFFF
      {u"#12a", false, 0},
      {u"#", false, 0},
  };
  for (const Case &c : cases) {
    // Starts with bits that no row expects in full, so a call that returned early without writing
    // the flags would fail, also in the rows that want 0.
    uint32_t flags = 0xFFFF;
    EXPECT_EQ(markup::checkNumericReference(engine, c.text, &flags, nullptr), c.allowed) << utf8(c.text);
    EXPECT_EQ(flags, c.flags) << utf8(c.text);
  }
  // Without the hexadecimal option "#x41" is refused although its code point is fine. The option
  // is set again at once because the XML checks that follow need it: "#X41" must fail there for
  // its capital X alone.
  setFlag(1002, 0x8, false);
  EXPECT_FALSE(markup::checkNumericReference(engine, u"#x41", nullptr, nullptr));
  setFlag(1002, 0x8, true);
  engine.xmlDocument = 1;
  uint32_t flags = 0;
  EXPECT_FALSE(markup::checkNumericReference(engine, u"#X41", &flags, nullptr));
  EXPECT_TRUE(markup::checkNumericReference(engine, u"#x41", nullptr, nullptr));
  setFlag(1002, 0x4, false); // Unicode references not allowed: an assigned code point is refused, and marked
  EXPECT_FALSE(markup::checkNumericReference(engine, u"#233", &flags, nullptr));
  EXPECT_EQ(flags, markup::numericAssigned);
}

TEST_F(ReferenceNames, NamesAreFoundExactlyOrInAnotherCase) {
  struct Case {
    const char16_t *name;
    int32_t result;
    const char16_t *spelling;
    bool html5;
  };
  // Result 1 is an exact match, 2 a match in another letter case, 0 no match. "AMP" is a name of
  // its own and gives 1, while "Amp" gives 2 with the spelling "amp". The html5 mark goes with an
  // exact match here: "bopf" sets it, but "BOPF", which only leads to "bopf", does not.
  const Case cases[] = {
      {u"amp", 1, u"", false},          {u"rsquo", 1, u"", false},    {u"Alpha", 1, u"", false},
      {u"AMP", 1, u"", true},           {u"bopf", 1, u"", true},      {u"Amp", 2, u"amp", false},
      {u"EACUTE", 2, u"eacute", false}, {u"BOPF", 2, u"bopf", false}, {u"rsquot", 0, u"", false},
  };
  for (const Case &c : cases) {
    std::u16string_view spelling;
    bool html5 = false;
    EXPECT_EQ(markup::findNamedReference(engine, c.name, &spelling, &html5), c.result) << utf8(c.name);
    // The spelling is an answer for result 2 only. The rows with 0 or 1 say nothing about what the
    // function leaves in it.
    if (c.result == 2) {
      EXPECT_EQ(spelling, std::u16string_view(c.spelling)) << utf8(c.name);
    }
    EXPECT_EQ(html5, c.html5) << utf8(c.name);
  }
  // "rsquot" has just been shown to match no name, in whatever case, so it needs this separate
  // test. The correct name "quot" must not be taken for a misspelling.
  EXPECT_TRUE(markup::isQuotMisspelling(markupRunOf(engine), engine, u"rsquot"));
  EXPECT_FALSE(markup::isQuotMisspelling(markupRunOf(engine), engine, u"quot"));
  // A document handled as XML knows the five XML names only.
  engine.xhtmlAsXmlSettingsChanged = 1;
  EXPECT_TRUE(markup::isKnownReferenceName(markupRunOf(engine), engine, u"apos"));
  EXPECT_FALSE(markup::isKnownReferenceName(markupRunOf(engine), engine, u"nbsp"));
}

TEST_F(ReferenceNames, ExplanationsSuggestTheLikelyForm) {
  struct Case {
    const char16_t *reference;
    const char16_t *contains;
    int32_t msgid;
  };
  // A reference may have several rows, each looking for another part of its explanation. For 150
  // the suggestion comes from Windows-1252, where byte 0x96 is the en dash U+2013, decimal 8211.
  // "&169;" has decimal digits only and gets '#', while the letter in "&e9;" makes it hexadecimal
  // and gets "#x". A name that simply ends and a name that runs on into a letter ask the same
  // question under different ids.
  const Case cases[] = {
      {u"&#150;", u"The Unicode C1 control characters 128 to 159 are not allowed in HTML.", -1},
      {u"&#150;", u" Consider using \"&#8211;\" instead. If, for some reason, you still want", -1},
      {u"&#128;", u"If this should be the euro sign, then we recommend using \"&#8364;\" instead.", -1},
      {u"&rsquot;", u"Should this be \"&rsquo;\"?", -1},
      {u"&Amp;", u"Entity references are case-sensitive. Should this be \"&amp;\"?", 2007120702},
      {u"&nbsp", u"Should this be \"&nbsp;\" (with terminating semicolon)?", 2007120700},
      {u"&nbspx", u"Should this be \"&nbsp;\" (with terminating semicolon)?", 2019030100},
      {u"&#65",
       u"This looks like a numeric reference that is missing a terminating semicolon. Should this be "
       u"\"&#65;\"?",
       2007120701},
      {u"&#0x41;", u"Should this be \"&#x41;\"?", -1},
      {u"&169;", u"Should there be a number sign ('#') in front of the number? Try \"&#169;\".", -1},
      {u"&e9;", u"Should \"#x\" be in front of the hexadecimal number? Try \"&#xe9;\".", -1},
      {u"&#65535;", u"The noncharacter code points are not allowed.", 2018031300},
      {u"&#1;", u"The Unicode C0 control code points", 2018031301},
  };
  for (const Case &c : cases) {
    int32_t msgid = 0, type = 0;
    const std::u16string text = explain(c.reference, msgid, type);
    // Searches for a part instead of comparing the whole text, since an explanation can have more
    // sentences than the one a row is about. The id is compared exactly, with -1 for explanations
    // that set none.
    EXPECT_NE(text.find(c.contains), std::u16string::npos) << utf8(c.reference) << ": " << utf8(text);
    EXPECT_EQ(msgid, c.msgid) << utf8(c.reference);
  }
}

// The text is compared in full because it offers two replacements that must name the same
// character: hexadecimal 41 is 4 * 16 + 1 = 65.
TEST_F(ReferenceNames, AnUpperCaseXInXhtmlIsAnErrorWithTheLowerCaseForm) {
  engine.xmlDocument = 1;
  int32_t msgid = 0, type = 0;
  const std::u16string text = explain(u"&#X41;", msgid, type);
  EXPECT_EQ(type, markup::referenceError);
  EXPECT_EQ(utf8(text), "The \"x\" used to indicate a hexadecimal character reference must be in lowercase for XHTML "
                        "documents. This is in contrast to HTML, where the \"x\" may be lowercase or uppercase. Use "
                        "\"&#x41;\" instead of \"&#X41;\". Or use the more widely supported decimal reference "
                        "\"&#65;\" instead (recommended).");
}

// The id depends on the attribute and on the mode: title and alt differ outside standards mode,
// and title changes its id inside it. The attribute reaches the explanation as the optional last
// argument of explain.
TEST_F(ReferenceNames, CarriageReturnsInAttributeValuesHaveTheirOwnIds) {
  const StrStore title(u"title"), alt(u"alt");
  int32_t msgid = 0, type = 0;
  explain(u"&#13;", msgid, type, &title);
  EXPECT_EQ(msgid, 2013120403);
  explain(u"&#13;", msgid, type, &alt);
  EXPECT_EQ(msgid, 2013120402);
  // Added with an OR, so the other run flags keep their values. The two checks above need the mode
  // to be off and have to come first.
  engine.runFlags |= ValEngine::runStandardsMode;
  explain(u"&#13;", msgid, type, &title);
  EXPECT_EQ(msgid, 2013120401);
  EXPECT_EQ(type, markup::referenceError);
}

// In an XML document a C1 control is a warning, not an error. 150 gets a text and an id of its
// own, but 133 (U+0085), from the same range, comes back as not reported. As explain presets the
// type to an error, both types must have been set by the call.
TEST_F(ReferenceNames, ControlCharactersInXhtmlAreDiscouragedWarnings) {
  engine.xmlDocument = 1;
  int32_t msgid = 0, type = 0;
  EXPECT_EQ(utf8(explain(u"&#150;", msgid, type)),
            "The Unicode control character 150 is discouraged in XHTML (and not allowed in HTML).");
  EXPECT_EQ(type, markup::referenceWarning);
  EXPECT_EQ(msgid, 2014052701);
  explain(u"&#133;", msgid, type);
  EXPECT_EQ(type, markup::referenceNotReported);
}

TEST_F(ReferenceNames, UnknownReferenceTextWithTheLiteralAmpersandHint) {
  setFlag(1001, 0x200, true); // extended information
  const StrStore href(u"href");
  StrStore text;
  int32_t msgid = -1, type = markup::referenceError;
  markup::buildUnknownReferenceText(markupRunOf(engine), engine, text, u"&zzz;", msgid, type, &href);
  // With a start position of 0, rfind can match only at index 0, so this asks whether the text
  // begins with these sentences. What follows them may change without breaking the test.
  EXPECT_EQ(utf8(text.view())
                .rfind("\"&zzz;\" is an invalid or unknown character reference. This may be because "
                       "the '&' character was not escaped with \"&amp;\". This is a common error",
                       0),
            0u)
      << utf8(text.view());
  EXPECT_EQ(msgid, 2016102700);
}

TEST_F(ReferenceNames, ThePolyglotNoteOffersNumericForms) {
  StrStore out;
  // The name is passed without its semicolon, and the note builds both numeric forms from the code
  // point: U+00E9 is 14 * 16 + 9 = 233.
  EXPECT_TRUE(markup::appendPolyglotEntityNote(out, u"&eacute"));
  EXPECT_EQ(utf8(out.view()), "Polyglot documents only allow the following named entity references: \"&amp;\", "
                              "\"&lt;\", \"&gt;\", \"&apos;\", and \"&quot;\". Use \"&#xE9;\" (recommended) or "
                              "\"&#233;\" instead.");
  StrStore none;
  // A reference that is numeric already needs no note. The result is false and the store stays
  // empty, so a caller can append without checking first.
  EXPECT_FALSE(markup::appendPolyglotEntityNote(none, u"&#233"));
  EXPECT_TRUE(none.view().empty());
}

TEST_F(ReferenceNames, Windows1252CharactersGetASuggestedReference) {
  struct Case {
    uint32_t byte;
    const char *text;
  };
  const Case cases[] = {
      {150, " Consider using \"&#8211;\" instead of this character."},
      {147, " Consider using \"&#8220;\" instead of this character."},
      {128, " For a euro sign consider using the character reference \"&#8364;\" instead. Another option would be to "
            "use the entity reference \"&euro;\"."},
      {169, " For a copyright sign consider using the character reference \"&#169;\" instead. Another option would "
            "be to use the entity reference \"&copy;\"."},
      {129, ""},
      {157, ""},
      {65, ""},
      {200, ""},
  };
  for (const Case &c : cases) {
    StrStore text;
    markup::suggestCharacterReference(text, c.byte);
    EXPECT_EQ(utf8(text.view()), c.text) << c.byte;
  }
}

TEST_F(ReferenceNames, CodePointsListTheirNamedReferences) {
  StrStore text;
  // At least one, not an exact count, because HTML5 has more than one name for U+00A0. A code
  // point without a name gives 0 and leaves the store untouched.
  EXPECT_GE(markup::appendCodePointReferences(text, 0xA0), 1);
  EXPECT_NE(text.view().find(u"&nbsp;"), std::u16string_view::npos);
  StrStore none;
  EXPECT_EQ(markup::appendCodePointReferences(none, 0x378), 0);
  EXPECT_TRUE(none.view().empty());
}

// The reference checks of a text line as the scanner hands them over, in an XHTML document (the document type is
// set on the engine: its declaration is read by the declaration checks).
class ReferencesInXhtml : public markuptest::EngineMessages {
protected:
  int64_t validate(std::u16string_view line, int64_t ampersand) {
    text.assign(line);
    ScannerState state;
    state.currentLine = text.c_str();
    state.lineLength = text.size();
    state.lineLocation.line = 4;
    return markup::validateCharacterReference(markupRunOf(engine), engine, state, ampersand);
  }
  std::u16string text;
};

TEST_F(ReferencesInXhtml, AnUpperCaseXIsTheLowerCaseXError) {
  setFlag(1002, 0x2 | 0x8 | 0x4, true);
  engine.xmlDocument = 1;
  engine.html5Document = 0;
  // A refused reference returns the index of its '&', here 3, and an accepted one the index of its
  // ';': the second '&' is at 10 and "&#x41;" has six characters, so 15.
  EXPECT_EQ(validate(u"<p>&#X41; &#x41;</p>", 3), 3);
  EXPECT_EQ(validate(u"<p>&#X41; &#x41;</p>", 10), 15);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(
      stored("\"&#X41;\" is an invalid or unknown character reference. The \"x\" used to indicate a hexadecimal "
             "character reference must be in lowercase for XHTML documents. This is in contrast to HTML, "
             "where the \"x\" may be lowercase or uppercase. Use \"&#x41;\" instead of \"&#X41;\". Or use "
             "the more widely supported decimal reference \"&#65;\" instead (recommended)."))
      << texts()[0];
  const MsgRecord *message = store->messageAt(1);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->type, MsgRecord::typeError);
  // Columns count from 1, so the '&' at index 3 is column 4. The length 6 covers "&#X41;" with its
  // semicolon.
  EXPECT_EQ(message->location.line, 4);
  EXPECT_EQ(message->location.column, 4);
  EXPECT_EQ(message->location.length, 6);
}

TEST_F(ReferencesInXhtml, AcceptedReferencesAreCountedInTheStructure) {
  StructureStore structure{&engine};
  ErrorInfo errors;
  structure.reset(&errors);
  result.structure = &structure;
  validate(u"&amp;&lt;&zzz;", 0);
  validate(u"&amp;&lt;&zzz;", 5);
  validate(u"&amp;&lt;&zzz;", 9);
  // The calls pass the '&' at 0, 5 and 9. "&amp;" and "&lt;" are counted, the unknown "&zzz;" is
  // not.
  EXPECT_EQ(structure.getTypeCounter(3), 2);
  // The structure is a local object and ends with this test, while the result belongs to the
  // fixture and lives on. The pointer must be taken out before that.
  result.structure = nullptr;
}

} // namespace
