// The content rules that read attributes of the structure tree's elements (labels, interactive content with tabindex,
// button texts, picture sources) and the table rule on a table without implied sections: a program calls
// checkTagContents on an engine whose structure tree the test builds from a small markup text, with the attributes
// in the elements' nodes, as they are after the configuration has asked the engine to copy them there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "engine/core/structure_store.h"
#include "engine/document/document_area.h"
#include "engine/markup/engine_messages_fixture.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// One row of a table: the markup to build, the call to make, the expected value of $r as text, and
// the expected messages in order. An empty message list demands that there are none.
struct Case {
  const char16_t *markup;
  const char16_t *call;
  const char *answer;
  std::vector<std::u16string> messages; // beginnings of the texts
};

void expectCase(const std::string &answer, const std::vector<std::u16string> &messages, const Case &c) {
  EXPECT_EQ(answer, c.answer) << utf8(c.markup);
  // The sizes must agree before the loop runs, because it uses one index for both lists. The
  // assertion leaves this function only, so the caller goes on with its next case.
  ASSERT_EQ(messages.size(), c.messages.size()) << utf8(c.markup);
  for (size_t i = 0; i < messages.size(); ++i)
    EXPECT_EQ(messages[i].substr(0, c.messages[i].size()), c.messages[i]) << utf8(c.markup);
}

// The fixture owns the tree and the message store, while result only holds pointers to them.
// Whatever replaces one of the two must therefore also set the pointer again.
class ElementContentRules : public markuptest::EngineMessages {
protected:
  void SetUp() override {
    // The base class goes first, since the steps below work on the engine and the result it
    // provides. The tree is attached last, once it has been reset with its error record.
    EngineMessages::SetUp();
    registerDocumentBuiltins();
    structure.reset(&errors);
    result.structure = &structure;
  }
  void TearDown() override {
    // The tree is a member of this fixture, so its pointer is taken out of result before the base
    // class tears down the rest.
    result.structure = nullptr;
    EngineMessages::TearDown();
  }
  // An empty tree and message list for the next case.
  void clear() {
    structure.reset(&errors);
    // The assignment destroys the old store, so result.messages must be set to the new one before
    // anything adds a message.
    store = std::make_unique<MsgStore>(&engine);
    result.messages = store.get();
  }

  // Builds the tree of markup: start tags with double-quoted attribute values, end tags and text, all on line 1 (a
  // tag's name stands at the column after its '<'). Elements left open stay open.
  void build(std::u16string_view markup) {
    // The markup must be well formed: a '<' needs its '>' and a name in between, and a '>' inside
    // an attribute value would end the tag early. Offsets count from 0 and columns from 1, so a
    // text at offset 0 has column 1.
    size_t at = 0;
    while (at < markup.size()) {
      if (markup[at] != u'<') {
        // For text at the end of the markup, find gives npos, and min turns that into the size.
        const size_t end = std::min(markup.find(u'<', at), markup.size());
        add(StructureItem::text, markup.substr(at, end - at), at + 1);
        at = end;
        continue;
      }
      const size_t close = markup.find(u'>', at);
      const std::u16string_view tag = markup.substr(at + 1, close - at - 1);
      if (tag[0] == u'/') {
        // An end tag's name starts two characters after the '<', behind the slash, hence column at
        // + 3 instead of at + 2.
        add(StructureItem::endTag, tag.substr(1), at + 3);
      } else {
        const size_t nameEnd = std::min(tag.find(u' '), tag.size());
        const std::u16string_view name = tag.substr(0, nameEnd);
        // Only these three names are added as empty elements, which take no children and need no
        // end tag. Another element of that sort would stay open and take in what follows, so a
        // case that uses one needs its name here.
        const bool empty = name == u"input" || name == u"img" || name == u"source";
        KZNodeClass *node = add(StructureItem::startTag, name, at + 2, empty);
        // The rest of the tag starts with the blank after the name, and the column passed is that
        // of the blank. With '<' at offset 15 and the name input it is 15 + 2 + 5 = 22, so an
        // attribute after one blank stands at column 23.
        addAttributes(*node, tag.substr(nameEnd), at + 2 + nameEnd);
      }
      at = close + 1;
    }
  }

  // Runs "$r = call;" as an end-tag program; the answer as text and the texts of the messages added.
  std::string run(const char16_t *call) {
    InterpreterW &in = *engine.interpreter;
    auto program = programtest::tokenizeText(u"$r = " + std::u16string(call) + u";");
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_EQ(programtest::errorCode(*program), 0);
    in.errorInfo.clear();
    // An end-tag program works on the element that was just closed, so the markup of a case ends
    // with the end tag of the element to check.
    in.runTokenizedProgram(program.get(), programEndTag);
    EXPECT_FALSE(in.errorInfo.hasError()) << utf8(in.errorInfo.text ? in.errorInfo.text->view() : u"");
    const VarStore *r = in.variables.find(u"r", 1);
    // A missing or non-integer answer becomes "none", which no case expects, so it shows up as a
    // failure.
    return r && r->type == VarStore::typeInteger ? std::to_string(r->integer) : "none";
  }
  // Copies the texts, so the result stays valid when clear() replaces the store.
  std::vector<std::u16string> texts16() const {
    std::vector<std::u16string> out;
    for (MsgRecord *m : store->messages) out.push_back(std::u16string(m->text.view()));
    return out;
  }
  // The index is not checked, so a test must know the number of messages before it asks for a
  // column.
  int64_t column(size_t index) const { return store->messages[index]->location.column; }

  // Builds each case's tree on an empty store and compares the answer and the messages.
  template <size_t N> void expectCases(const Case (&cases)[N]) {
    // The last case's tree and messages remain after the loop, and a test can go on to examine
    // them.
    for (const Case &c : cases) {
      clear();
      build(c.markup);
      const std::string answer = run(c.call);
      expectCase(answer, texts16(), c);
    }
  }

  // Declared before the tree that is given its address, and so destroyed after it.
  ErrorInfo errors;
  StructureStore structure{&engine};

private:
  KZNodeClass *add(int32_t kind, std::u16string_view text, size_t column, bool empty = false) {
    StrStoreEx located;
    located.setString(std::u16string(text).c_str());
    Location where;
    where.line = 1;
    where.column = static_cast<int64_t>(column);
    where.length = static_cast<int64_t>(text.size());
    located.setLocationAt(0, where);
    StructureItem item;
    item.kind = kind;
    item.name = &located;
    item.slot = 0;
    // Otherwise the item keeps its default end tag rule.
    if (empty) item.endTagRule = StructureItem::emptyElement;
    return structure.add(item);
  }
  // Attributes written name="value" (or a bare name), separated by spaces.
  static void addAttributes(KZNodeClass &node, std::u16string_view text, size_t column) {
    // A value must be in double quotes directly after the equal sign, with a closing quote. In '
    // id="b"' the name starts at 1 and ends at 3, the value starts at 3 + 2 = 5, its closing quote
    // is at 6, and the scan goes on at 7.
    size_t at = 0;
    while (at < text.size()) {
      if (text[at] == u' ') {
        ++at;
        continue;
      }
      const size_t nameEnd = std::min(text.find_first_of(u"= ", at), text.size());
      const std::u16string name(text.substr(at, nameEnd - at));
      Location where;
      where.line = 1;
      where.column = static_cast<int64_t>(column + at);
      where.length = static_cast<int64_t>(name.size());
      if (nameEnd < text.size() && text[nameEnd] == u'=') {
        const size_t valueEnd = text.find(u'"', nameEnd + 2);
        // Blanks inside the quotes are kept. Cases with values such as " name " depend on this to
        // show that the rule itself trims them.
        const std::u16string value(text.substr(nameEnd + 2, valueEnd - nameEnd - 2));
        node.addAttributeEntry(name, value.c_str(), value.size(), NodeAttribute::finalValue, 0, where);
        at = valueEnd + 1;
      } else {
        // A bare name is stored with a null value and noValue, which keeps it distinct from an
        // attribute with an empty value.
        node.addAttributeEntry(name, nullptr, 0, NodeAttribute::noValue, 0, where);
        at = nameEnd;
      }
    }
  }
};

TEST_F(ElementContentRules, LabelsAndTheirControls) {
  // The first pair matches because blanks around the ID are ignored. In the second, both inputs
  // fail, one with another ID and one with none, so there are two messages. A hidden input is not
  // compared, whatever the case of its type, and the last label has no "for" attribute to match.
  const Case cases[] = {
      {u"<label for=\"name\">N <input id=\" name \"></label>", u"checkTagContents(6)", "1", {}},
      {u"<label for=\" name \"><input id=\"other\"><input></label>", u"checkTagContents(6)", "0",
       {u"Any <input> descendant of a <label> element with a \"for\" attribute must have an ID value (id=\"name\") "
        u"that matches the <label> element's \"for\" attribute.",
        u"Any <input> descendant"}},
      {u"<label for=\"name\"><input type=\"HIDDEN\" id=\"x\"><span>s</span></label>", u"checkTagContents(6)", "1",
       {}},
      {u"<label><input type=\"hidden\"><select></select></label>", u"checkTagContents(6)", "1", {}},
  };
  expectCases(cases);
  // The mismatch stands at the id attribute when it has one, else at the element.
  clear();
  build(u"<label for=\"a\"><input id=\"b\"><input></label>");
  run(u"checkTagContents(6)");
  ASSERT_EQ(store->messages.size(), 2u);
  // The label's start tag is 15 characters long, so the first input's '<' is at offset 15 and its
  // id attribute at column 23. The second '<' is at offset 29, which puts that element's name at
  // column 31.
  EXPECT_EQ(column(0), 23);
  EXPECT_EQ(column(1), 31);
}

TEST_F(ElementContentRules, InteractiveContentByAttribute) {
  // An a element without href and a hidden input are not interactive. With 3 as the second
  // argument, links, radio inputs and a select of size 1 pass without a message, but a select of
  // size 4 does not. The second row shows that the answer can be 0 although no message is added,
  // so both have to be compared.
  const Case cases[] = {
      {u"<p><span tabindex=\"0\">s</span><a>plain</a><img usemap=\"#m\"></p>", u"checkTagContents(7, 1)", "0",
       {u"The <span> element (with the \"tabindex\" attribute) cannot be used here because interactive content is "
        u"not allowed in <p> elements (<p> was started in line 1).",
        u"The <img> element (with the \"usemap\" attribute) cannot be used here"}},
      {u"<p><input type=\"hidden\"><a href=\"x\">a</a><input type=\"radio\"></p>", u"checkTagContents(7, 3)", "0", {}},
      {u"<p><select size=\"1\"></select><select size=\"4\"></select></p>", u"checkTagContents(7, 3)", "0",
       {u"The <select> element cannot be used here because interactive content is not allowed in <p> elements (with "
        u"some exceptions like <a>, <button>, etc.) (<p> was started in line 1)."}},
  };
  expectCases(cases);
}

TEST_F(ElementContentRules, TableRowsWithoutSections) {
  // Rows may stand before and after a tfoot, but rows directly in the table and a tbody exclude
  // each other, and the message depends on which came first. In the last row, the caption comes
  // too late, and the misplaced td adds no message of its own.
  const Case cases[] = {
      {u"<table><tr><td>a</td></tr><tfoot></tfoot><tr><td>b</td></tr></table>", u"checkTagContents(10)", "1", {}},
      {u"<table><tbody></tbody><tr></tr></table>", u"checkTagContents(10)", "0",
       {u"The <tr> element is not valid here. Because <tbody> was already used, all <tr> elements must be contained "
        u"in <thead>, <tbody>, or <tfoot> sections."}},
      {u"<table><tr></tr><tbody></tbody></table>", u"checkTagContents(10)", "0",
       {u"A <tbody> section is not valid here. Because <tr> was already used, <tbody> cannot be used here."}},
      {u"<table><tr></tr><caption></caption><td></td></table>", u"checkTagContents(10)", "0",
       {u"The <caption> element is not valid here. This element should be used as the first child element of the "
        u"table (not counting any script-supporting elements like <script>)."}},
  };
  expectCases(cases);
}

TEST_F(ElementContentRules, TablesBeforeHtml5NeedARow) {
  // Both settings are made before the call. The table then needs a tbody or a row, and a caption
  // alone does not satisfy that.
  engine.html5Document = 0;
  engine.runFlags |= ValEngine::runStandardsMode;
  build(u"<table><caption>c</caption><script></script></table>");
  EXPECT_EQ(run(u"checkTagContents(10)"), "0");
  // The list is in document order: the table's message first.
  EXPECT_EQ(texts16(), (std::vector<std::u16string>{
                         u"The <table> element must contain a <tbody> section or one or more <tr> elements. Note: "
                         u"HTML5 removes this requirement.",
                         u"The <script> element is not valid here. This element must not be a child of a <table> "
                         u"element."}));
}

TEST_F(ElementContentRules, PictureSources) {
  // In the first row, " all " counts as "all" and there is no type, so the first source is
  // reported, while the second passes by its type. In the second row, nothing after the bare
  // source has a srcset, and it is accepted. With 0 as the second argument, the fault shows only
  // in the answer, without a message. An element other than picture gives -1.
  const Case cases[] = {
      {u"<picture><source media=\" all \" srcset=\"a\"><source type=\"image/webp\" srcset=\"b\"><img srcset=\"d\">"
       u"</picture>",
       u"checkTagContents(12, 1)", "0",
       {u"This <source> element must have at least one of the following: 1) a non-empty \"media\" attribute that is "
        u"not \"all\", 2) a \"type\" attribute."}},
      {u"<picture><source srcset=\"a\"><source media=\"(min-width: 9em)\"><img src=\"c\"></picture>",
       u"checkTagContents(12, 1)", "1", {}},
      {u"<picture><source media=\"\"><img srcset=\"c\"></picture>", u"checkTagContents(12, 0)", "0", {}},
      {u"<p></p>", u"checkTagContents(12, 1)", "-1", {}},
  };
  expectCases(cases);
}

TEST_F(ElementContentRules, ButtonTextAgainstItsAriaLabel) {
  // All four flags are switched on before the cases run. The first entry is written as std::pair
  // so that the element type of the list can be deduced.
  for (const auto &[word, bit] : {std::pair{1021, 0x100000u}, {1035, 0x200u}, {1035, 0x1u}, {1035, 0x2u}})
    setFlag(word, bit, true);
  // This is more than a test for containment: "Send" passes within "Send message", but "OK" within
  // "OK now" is reported. Case and outer blanks do not count, and a button without a label or
  // without visible text passes.
  const Case cases[] = {
      {u"<button aria-label=\"Send message\">Send</button>", u"checkTagContents(11)", "1", {}},
      {u"<button aria-label=\" ok \">OK</button>", u"checkTagContents(11)", "1", {}},
      {u"<button>OK</button>", u"checkTagContents(11)", "1", {}},
      {u"<button aria-label=\"Send\"> </button>", u"checkTagContents(11)", "1", {}},
      {u"<button aria-label=\"OK now\">OK</button>", u"checkTagContents(11)", "0",
       {u"Mismatch of visible button text and accessible name supplied via \"aria-label\" [A, 2.5.3]. Ensure that "
        u"the button text (\"OK\") sufficiently matches the accessible name supplied via \"aria-label\" (\"OK "
        u"now\"). Visit https://www.w3.org/WAI/WCAG21/Techniques/failures/F96 for more information."}},
  };
  expectCases(cases);
  // This reads the message of the last case, which expectCases leaves in the store.
  EXPECT_EQ(column(0), 9); // at the aria-label attribute
  // A text of more than 100 characters is shortened.
  clear();
  build(u"<button aria-label=\"x\">" + std::u16string(120, u'a') + u"</button>");
  run(u"checkTagContents(11)");
  ASSERT_EQ(store->messages.size(), 1u);
  // The shortened text has 97 characters and three dots, 100 in all.
  EXPECT_NE(texts16()[0].find(u"(\"" + std::u16string(97, u'a') + u"...\")"), std::u16string::npos);
  // Without WCAG 2.1 nothing is checked.
  setFlag(1035, 0x200, false);
  clear();
  // The same markup as the mismatch above, so the changed answer comes from the flag alone.
  build(u"<button aria-label=\"OK now\">OK</button>");
  EXPECT_EQ(run(u"checkTagContents(11)"), "1");
}

} // namespace
