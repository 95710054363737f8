// Element placement, unknown, inactive and custom elements and partial documents: an engine with its own settings,
// a result with a message list and a document structure, and a small configuration compiled from its source; the
// test opens elements in the structure, sets the current start tag's name and runs the element check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/kz_node.h"
#include "cfg_source.h"
#include "engine/api/result_class.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/msg_test_support.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/placement_checks.h"
#include "engine/rules/symbol_values.h"

namespace {

using msgtest::utf8;

// li may stand in ul, ol and menu; ul, ol and menu in body; body and head in html.
constexpr const char *listConfiguration = "tag html\n  end optional\n  in (first tag)\n  not-in html\n"
                                          "tag head\n  end optional\n  in html\n"
                                          "tag body\n  end optional\n  in html\n"
                                          "tag ul\n  in body\ntag ol\n  in body\ntag menu\n  in body\n"
                                          "tag li\n  end optional\n  in ul ol menu\n"
                                          "tag style\n  raw-text yes\n  in head body\n"
                                          "tag div\n  in body div\n"
                                          "tag p\n  end optional\n  in body div\n  not-in p\n"
                                          "tag form\n  in body\n  not-in form\n";

class Placement : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    attachResult(result);
    structure.reset(&errors);
    result.structure = &structure;
    engine.interpreter->engine = &engine; // the message sink stores into the engine's list
    engine.docTypeFlags = doctype::html5; // a DOCTYPE was seen unless a test says otherwise
    setFlag(1001, 0x200, false);          // extended information off unless a test turns it on
    setFlag(1021, 0x40000, true);         // custom elements
    setFlag(1021, 0x8000, true);          // namespaced elements ignored
    setFlag(1000, 0x80, false);
  }
  void TearDown() override {
    result.structure = nullptr;
    releaseResult(result);
    MessageList::TearDown();
  }

  // Compiles the configuration source (its records in the active category "Main" unless they name another);
  // functions become its user functions.
  void useConfiguration(const std::string &source, const std::string &functions = "") {
    configuration = std::make_unique<CfgStore>();
    std::string error;
    std::string text = "config\n  version placement test\n";
    if (!functions.empty()) text += "  functions <<END\n" + functions + "\nEND\n";
    text += "category Main\n@category Main\n";
    ASSERT_TRUE(cfgc::compile({{"test.cfgsrc", text + source}}, *configuration, error)) << error;
    engine.configuration = configuration.get();
    if (KZProgramStore *program = configuration->getProgramText(9))
      engine.interpreter->setFunctionProgram(program);
    markupRunOf(engine).events.bind(configuration->getProgramText(9)); // as a run binds its configuration
  }
  // The tag entry's kind becomes kind (1 anywhere, 2 first element).
  void setKind(const char16_t *tag, uint32_t kind) {
    const int64_t position = configuration->findFirstByName(CfgStore::tableTags, tag);
    ASSERT_GE(position, 0);
    configuration->entryAt(CfgStore::tableTags, position)->kind = kind;
    configuration->markChanged();
  }

  // Opens an element (a start tag of the document at line) under the current node.
  KZNodeClass *open(const char16_t *name, int64_t line = 1) {
    StrStoreEx located;
    located.setString(name);
    Location at;
    at.line = line;
    at.column = 1;
    at.length = static_cast<int64_t>(std::u16string_view(name).size());
    located.setLocationAt(0, at);
    StructureItem item;
    item.kind = StructureItem::startTag;
    item.name = &located;
    return structure.add(item);
  }
  // The current start tag becomes one named name (at line 5) and is checked.
  void check(const char16_t *name, bool selfClosing = false) {
    TokenRecord &token = *markupRunOf(engine).currentToken;
    token.resetTag();
    TagDis *part0 = token.tagParts.create(0);
    part0->name.setString(name);
    Location at;
    at.line = 5;
    at.column = 2;
    at.length = static_cast<int64_t>(std::u16string_view(name).size());
    part0->name.setLocationAt(0, at);
    if (selfClosing) token.tagByte |= 0x40;
    markup::checkElement(markupRunOf(engine), engine, false);
  }
  std::vector<std::string> ofType(int32_t type) const {
    std::vector<std::string> out;
    for (const MsgRecord *m : store->messages)
      if (m->type == type) out.push_back(utf8(m->text.view()));
    return out;
  }
  const MsgRecord *first() const { return store->messages.empty() ? nullptr : store->messages[0]; }
  std::string all() const {
    std::string out;
    for (const MsgRecord *m : store->messages) out += "[" + std::to_string(m->type) + "] " + utf8(m->text.view()) + "\n";
    return out;
  }
  size_t accepted() const { return markupRunOf(engine).currentToken->candidates.inarray; }
  std::u16string currentName() const {
    return structure.currentNode == &structure ? u"" : std::u16string(structure.currentNode->elementNameView());
  }

  ResultClass result;
  ErrorInfo errors;
  StructureStore structure{nullptr};
};

// --- partial documents -------------------------------------------------------------------------------------------

TEST_F(Placement, ALoneListItemIsTakenAsAFragmentOfAList) {
  useConfiguration(listConfiguration);
  engine.docTypeFlags = 0x400; // no DOCTYPE: HTML5 is assumed
  check(u"li");
  ASSERT_EQ(store->messages.size(), 1u) << all();
  const MsgRecord &note = *first();
  EXPECT_EQ(utf8(note.text.view()), "[Info] Not a complete document. Assuming this HTML belongs in a "
                                    "<html><body><ul> ... </ul></body></html> section.");
  EXPECT_EQ(note.type, 4);
  EXPECT_EQ(note.location.line, 5);
  EXPECT_EQ(engine.docTypeFlags, 0x500u);
  EXPECT_EQ(accepted(), 1u); // the li stands in the implied ul
  EXPECT_EQ(currentName(), u"ul");
  EXPECT_EQ(markupRunOf(engine).tree.bodyOpen, 1);
  EXPECT_FALSE(markupRunOf(engine).currentToken->elementReported);
}

TEST_F(Placement, TheChainPrefersHeadForAStyleAndStopsAtARepeatedName) {
  useConfiguration(listConfiguration + std::string("tag x-a\n  in x-b\ntag x-b\n  in x-a\ntag x-c\n  in x-a\n"));
  struct Case {
    const char16_t *element;
    const char *note;
  };
  const Case cases[] = {
      {u"style", "<html><head> ... </head></html>"},
      {u"x-c", "<x-b><x-a> ... </x-a></x-b>"},
  };
  for (const Case &c : cases) {
    store->clear();
    structure.reset(&errors);
    engine.docTypeFlags = 0x400;
    check(c.element);
    EXPECT_NE(all().find(c.note), std::string::npos) << utf8(c.element) << "\n" << all();
  }
}

TEST_F(Placement, ADocumentWithADoctypeIsNoFragment) {
  useConfiguration(listConfiguration);
  check(u"li");
  EXPECT_EQ(ofType(4).size(), 0u) << all();
  ASSERT_EQ(ofType(1).size(), 1u) << all();
  EXPECT_EQ(ofType(1)[0], "The <li> element cannot be used here. It is not in an element that can contain it.");
  EXPECT_EQ(markupRunOf(engine).currentToken->endTagMode, 1);
  EXPECT_TRUE(markupRunOf(engine).currentToken->elementReported);
}

// --- placement filter --------------------------------------------------------------------------------------------

TEST_F(Placement, AParagraphInsideAParagraphSuggestsItsEndTag) {
  useConfiguration(listConfiguration);
  open(u"html");
  open(u"body", 2);
  open(u"p", 3);
  check(u"p");
  ASSERT_EQ(ofType(1).size(), 1u) << all();
  EXPECT_EQ(ofType(1)[0], "Should this be </p> instead? The <p> element (with parent <p>) cannot be used here. It is "
                          "nested in another <p> element (which was started in line 3) and cannot be nested. Has the "
                          "previous <p> element been ended with an end tag?");
}

TEST_F(Placement, AFormInsideAFormIsRejectedThoughBodyHoldsBoth) {
  useConfiguration(listConfiguration);
  open(u"html");
  open(u"body", 2);
  open(u"form", 4);
  open(u"div", 6);
  check(u"form");
  ASSERT_EQ(ofType(1).size(), 1u) << all();
  EXPECT_NE(ofType(1)[0].find("It is nested in another <form> element (which was started in line 4)"),
            std::string::npos)
      << all();
  EXPECT_EQ(accepted(), 0u);
  EXPECT_EQ(markupRunOf(engine).currentToken->rejected.inarray, 1u);
}

TEST_F(Placement, ASecondHtmlElementGivesTheRootMessage) {
  useConfiguration(listConfiguration);
  setFlag(1001, 0x200, true);
  open(u"html");
  check(u"html");
  // html may stand only as the first element: the note about the first-element option follows the message.
  ASSERT_EQ(store->messages.size(), 2u) << all();
  EXPECT_EQ(first()->msgid, 2017041200);
  EXPECT_EQ(utf8(first()->text.view()),
            "Should this be </html> instead? The <html> element (with parent <html>) cannot be used here. The <html> "
            "element is the root element of an HTML document and has already been used (either explicitly or "
            "implicitly). It can only be used once, and only as the root element.");
  ASSERT_EQ(ofType(3).size(), 1u) << all();
  EXPECT_NE(ofType(3)[0].find("first element in the document can be allowed anywhere"), std::string::npos) << all();
}

TEST_F(Placement, ExtendedInformationListsTheContainers) {
  useConfiguration(listConfiguration);
  open(u"html");
  open(u"body");
  for (bool extended : {false, true}) {
    store->clear();
    setFlag(1001, 0x200, extended);
    check(u"li");
    ASSERT_EQ(ofType(1).size(), 1u) << all();
    const bool listed = ofType(1)[0].find("This element may be contained in <ul>, <ol>, and <menu>.") != std::string::npos;
    EXPECT_EQ(listed, extended) << all();
  }
}

TEST_F(Placement, AnywhereEntriesAndTheAlwaysValidOptionAcceptTheElement) {
  useConfiguration(listConfiguration + std::string("tag anywhere\ntag x-y\n  in anywhere\n  not-in div\n"));
  setKind(u"anywhere", CfgStore::kindEverywhere);
  open(u"html");
  open(u"body");
  open(u"div");
  check(u"x-y"); // the invalid entry at the same index is not looked at
  EXPECT_EQ(accepted(), 1u);
  setFlag(1000, 0x80, true);
  check(u"li");
  EXPECT_EQ(accepted(), 1u);
  EXPECT_TRUE(store->messages.empty()) << all();
}

TEST_F(Placement, AChangedContainerKindIsSeenByTheNextCheck) {
  useConfiguration(listConfiguration + std::string("tag anywhere\ntag x-y\n  in anywhere\n  not-in div\n"));
  open(u"html");
  open(u"body");
  open(u"div");
  check(u"x-y"); // an ordinary container that is not open: the invalid ancestor decides
  EXPECT_EQ(accepted(), 0u);
  setKind(u"anywhere", CfgStore::kindEverywhere);
  check(u"x-y");
  EXPECT_EQ(accepted(), 1u);
  setKind(u"anywhere", CfgStore::kindFirstTag); // only at the start of the document, which this is not
  check(u"x-y");
  EXPECT_EQ(accepted(), 0u);
  setFlag(1000, 0x1000, true); // first-tag entries count anywhere
  check(u"x-y");
  EXPECT_EQ(accepted(), 1u);
  setFlag(1000, 0x1000, false);
  setKind(u"anywhere", CfgStore::kindOrdinary);
  const int64_t div = configuration->findFirstByName(CfgStore::tableTags, u"div");
  ASSERT_GE(div, 0);
  configuration->entryAt(CfgStore::tableTags, div)->kind = CfgStore::kindEverywhere;
  configuration->markChanged();
  check(u"x-y"); // now the invalid entry at the same index is active
  EXPECT_EQ(accepted(), 0u);
}

// Which containers are open is read from the structure as it stands at each check: a container name the document
// had not used yet, a new document in the same structure and a new configuration whose entries are numbered
// otherwise are all seen by the next check.
TEST_F(Placement, TheOpenContainersAreThoseOfTheStructureAtEachCheck) {
  const std::string containers = "tag x-a\n  in x-b x-c\n  not-in x-d\ntag x-b\ntag x-c\ntag x-d\n";
  useConfiguration(containers);
  check(u"x-a"); // no container has been used yet
  EXPECT_EQ(accepted(), 0u);
  open(u"x-c");
  check(u"x-a"); // x-c is counted now and open
  EXPECT_EQ(accepted(), 1u);
  open(u"x-d");
  check(u"x-a"); // x-d, invalid, is nearer than x-c
  EXPECT_EQ(accepted(), 0u);
  open(u"x-b");
  check(u"x-a"); // x-b, valid, is nearer than x-d
  EXPECT_EQ(accepted(), 1u);

  structure.reset(&errors); // the names stay counted, but no element is open
  check(u"x-a");
  EXPECT_EQ(accepted(), 0u);
  open(u"x-b");
  check(u"x-a");
  EXPECT_EQ(accepted(), 1u);

  // The same names at other ids: x-a may now stand only in x-d.
  useConfiguration("tag x-d\ntag x-b\ntag x-c\ntag x-a\n  in x-d\n");
  structure.reset(&errors);
  open(u"x-d");
  check(u"x-a");
  EXPECT_EQ(accepted(), 1u);
  open(u"x-b");
  check(u"x-a"); // x-d is still an open ancestor
  EXPECT_EQ(accepted(), 1u);
  structure.reset(&errors);
  open(u"x-b");
  check(u"x-a");
  EXPECT_EQ(accepted(), 0u);
}

TEST_F(Placement, ADivInsideHtmlOpensAnImpliedBody) {
  useConfiguration(listConfiguration);
  open(u"html");
  check(u"div");
  EXPECT_TRUE(store->messages.empty()) << all();
  EXPECT_EQ(accepted(), 1u);
  EXPECT_EQ(currentName(), u"body");
}

TEST_F(Placement, TheCantUseHereProgramRewritesTheMessage) {
  useConfiguration(listConfiguration, "function onStartTagCantUseHere() { $ostcuh_msg = \"Not here: \" + "
                                      "$ostcuh_tagname + \" in \" + $ostcuh_parent; $ostcuh_msgappend = 7; "
                                      "$ostcuh_flags = 1; }");
  open(u"html");
  open(u"body");
  check(u"li");
  ASSERT_EQ(store->messages.size(), 1u) << all();
  EXPECT_EQ(utf8(first()->text.view()), "Not here: li in body");
  EXPECT_EQ(markupRunOf(engine).currentToken->endTagMode, 2);
}

// --- unknown, inactive and custom elements -----------------------------------------------------------------------

TEST_F(Placement, UnknownElementsGetAHintWhenOneFits) {
  useConfiguration(listConfiguration + std::string("attribute title\n  for div\n"));
  struct Case {
    const char16_t *name;
    const char *text;
  };
  const Case cases[] = {
      {u"obj", "The <obj> element is not valid. Should this be \"object\"?"},
      {u"x", "The <x> element is not valid."},
      {u"spna", "The <spna> element is not valid. Is it misspelled?"},
      {u"title", "The <title> element is not valid. Is this an attribute name (or maybe a class selector) being "
                 "misused or misplaced as an element name?"},
  };
  for (const Case &c : cases) {
    store->clear();
    check(c.name);
    ASSERT_EQ(store->messages.size(), 1u) << all();
    EXPECT_EQ(utf8(first()->text.view()), c.text);
    EXPECT_EQ(first()->type, 1);
    EXPECT_TRUE(markupRunOf(engine).currentToken->unknownOrInactive);
  }
}

TEST_F(Placement, PrefixedNamesAreReportedOnlyWhenTheProgramAsks) {
  useConfiguration(listConfiguration, "function onUnknownElementMessage() { if ($ouem_element == \"o:shown\") { "
                                      "$ouem_msgflags = 1; $ouem_msgtextprepend = \"Prefixed: \"; } }");
  check(u"o:p");
  EXPECT_TRUE(store->messages.empty()) << all();
  EXPECT_EQ(markupRunOf(engine).currentToken->tagByte & 0x1, 0x1u);
  check(u"o:shown");
  ASSERT_EQ(store->messages.size(), 1u) << all();
  EXPECT_EQ(utf8(first()->text.view()), "Prefixed: The <o:shown> element is not valid. Is it misspelled?");
}

TEST_F(Placement, OnlyTheFirstThreeCustomElementNamesAreWarned) {
  useConfiguration(listConfiguration);
  for (const char16_t *name : {u"my-one", u"my-two", u"my-one", u"my-three", u"my-four"}) check(name);
  const std::vector<std::string> warnings = ofType(2);
  ASSERT_EQ(warnings.size(), 3u) << all();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                       "The <my-one> element appears to be an unknown custom element. Custom elements (V1) are not "
                       "supported by Safari (except partially) and older browsers. This message is displayed for the "
                       "first 3 different custom elements."),
            1);
  EXPECT_EQ(all().find("<my-four>"), std::string::npos) << all();
  EXPECT_EQ(ofType(1).size(), 0u) << all();
  ASSERT_EQ(structure.customElementCount(), 4);
  EXPECT_EQ(structure.customElementAt(3).name.view(), u"my-four");
  EXPECT_EQ(structure.customElementUses(u"my-four"), 1u);
}

TEST_F(Placement, AmpComponentsGoToTheirProgram) {
  setFlag(1021, 0x40000, false);
  engine.docTypeFlags = doctype::html5 | doctype::ampHtml;
  struct Case {
    const char *program;
    size_t messages;
  };
  const Case cases[] = {
      {"", 0},
      {"function onUnknownElement_amp() { $ouea_handled = 1; }", 0},
      {"function onUnknownElement_amp() { $ouea_handled = 0; }", 1},
  };
  for (const Case &c : cases) {
    useConfiguration(listConfiguration, c.program);
    engine.interpreter->variables.remove(u"ouea_handled");
    store->clear();
    check(u"amp-carousel");
    EXPECT_EQ(store->messages.size(), c.messages) << c.program << "\n" << all();
  }
}

TEST_F(Placement, AnInactiveElementInsideSvgNamesSvg) {
  useConfiguration(listConfiguration + std::string("category Old\n  active no\ntag blink\n  category Old\n"
                                                   "tag svg\n  in body\n"));
  setFlag(1001, 0x200, true);
  open(u"html");
  open(u"body");
  open(u"svg");
  check(u"blink");
  ASSERT_EQ(store->messages.size(), 1u) << all();
  EXPECT_EQ(utf8(first()->text.view()),
            "The <blink> element is not valid here. This could be because <blink> is not valid in <svg> (SVG).");
  EXPECT_EQ(markupRunOf(engine).currentToken->endTagMode, 1);
}

// The run keeps the name of the element under check only for the reports: each report after an accepted element must
// name its own element, whichever kind of report it is.
TEST_F(Placement, EachReportAfterAnAcceptedElementNamesItsOwnElement) {
  useConfiguration(listConfiguration + std::string("category Old\n  active no\ntag blink\n  category Old\n"));
  open(u"html");
  open(u"body", 2);
  struct Case {
    const char16_t *accepted;
    const char16_t *reported;
    const char *text; // the beginning of the report
  };
  const Case cases[] = {
      {u"ul", u"li", "The <li> element (with parent <body>) cannot be used here."},
      {u"div", u"blink", "The <blink> element is not valid here."},
      {u"form", u"xyz", "The <xyz> element is not valid."},
      {u"p", u"li", "The <li> element (with parent <body>) cannot be used here."},
  };
  auto beginningWith = [&](const char *text) {
    return std::count_if(store->messages.begin(), store->messages.end(),
                         [&](const MsgRecord *m) { return utf8(m->text.view()).rfind(text, 0) == 0; });
  };
  for (const Case &c : cases) {
    const size_t before = store->messages.size();
    const auto reports = beginningWith(c.text);
    check(c.accepted);
    EXPECT_EQ(accepted(), 1u) << utf8(std::u16string_view(c.accepted)) << "\n" << all();
    ASSERT_EQ(store->messages.size(), before) << all();
    check(c.reported);
    EXPECT_EQ(store->messages.size(), before + 1) << all();
    EXPECT_EQ(beginningWith(c.text), reports + 1) << c.text << "\n" << all();
  }
}

// --- the placement helpers ---------------------------------------------------------------------------------------

TEST_F(Placement, ContainerListsKeepEachNameOnce) {
  useConfiguration(listConfiguration);
  int64_t position = -1;
  PointerArrayManagerT<TagStore> records(false);
  configuration->findTagsByName(position, records, nullptr, StrStore(u"li"), true);
  configuration->findTagsByName(position, records, nullptr, StrStore(u"p"), false);
  IntStore valid, invalid;
  markup::collectContainerLists(engine, records, valid, invalid, true);
  std::string names;
  for (int64_t i = 0; i < valid.count; ++i)
    names += utf8(configuration->name(CfgStore::tableTags, CfgStore::byId, valid[i]).view()) + " ";
  EXPECT_EQ(names, "ul ol menu body div ");
  EXPECT_EQ(invalid.count, 1);
}

TEST_F(Placement, FirstElementEntriesCountOnlyAtTheStart) {
  useConfiguration(listConfiguration + std::string("tag starter\ntag x-y\n  in starter\n"));
  setKind(u"starter", CfgStore::kindFirstTag);
  check(u"x-y"); // the start of the document
  EXPECT_EQ(accepted(), 1u);
  open(u"html");
  check(u"x-y");
  EXPECT_EQ(accepted(), 0u);
  setFlag(1000, 0x1000, true); // first-tag entries count anywhere
  check(u"x-y");
  EXPECT_EQ(accepted(), 1u);
}

} // namespace
