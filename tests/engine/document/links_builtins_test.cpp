// addLink() and runLinkCheckProgramForTags() run as program snippets on an interpreter bound to an engine whose
// current tag the test fills; the recorded links are read back from the link arrays. The link kinds of a tag are
// asked directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "engine/api/result_class.h"
#include "engine/core/engine_links.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_links.h"
#include "engine/document/document_area.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"
#include "structure_engine.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

using Attribute = documenttest::TagAttribute;

// Runs program snippets on an engine without a document. The usual order in a test is fillTag(),
// then run() with the mask of a program type, then errorCode() and recorded() to see what came of
// it.
class LinkBuiltins : public testing::Test {
protected:
  void SetUp() override {
    registerDocumentBuiltins();
    result.counters.resize(ResultClass::counterCount, 0);
    engine.run.result = &result;
    engine.interpreter = std::make_unique<InterpreterW>();
    // The builtins are given the interpreter and find the current tag through this pointer, so it
    // must be set before a program runs.
    engine.interpreter->engine = &engine;
  }
  // The result is declared after the engine and is therefore destroyed first. Clearing the pointer
  // keeps the engine from holding the address of a dead object while it is torn down itself.
  void TearDown() override { engine.run.result = nullptr; }

  InterpreterW &in() { return *engine.interpreter; }

  // Fills the current token of the markup run, which is where the builtins look for the element
  // name and the attributes.
  void fillTag(const char16_t *element, const std::vector<Attribute> &attributes) {
    documenttest::fillTag(*markupRunOf(engine).currentToken, element, attributes);
  }
  // Tokenizes the text and runs it as a program of the type given by mask. If tokenizing fails,
  // the assertion leaves this helper before anything runs, but the calling test goes on. The old
  // error is cleared first, so errorCode() speaks of the last program. Variables are kept from one
  // call to the next.
  void run(std::u16string_view text, uint32_t mask) {
    auto program = programtest::tokenizeText(text);
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    in().errorInfo.clear();
    in().runTokenizedProgram(program.get(), mask);
  }
  // Each recorded link as "url|type|flags" (flags in hexadecimal, "-" for an unset element).
  std::vector<std::string> recorded() {
    std::vector<std::string> out;
    // The arrays may not be bound when nothing has been recorded, and array() must not be asked
    // for then.
    if (!engine.linkArrays.bound()) return out;
    // The arrays run in parallel: index i in links, types, flags and expectedMediaType describes
    // the same link, so the size of links serves for all of them.
    const VarStore &links = engine.linkArrays.array(LinkArrays::links);
    for (int64_t i = 0; i < links.array->size; ++i) {
      std::string row = utf8(links.array->at(i)->stringView()) + "|";
      row += utf8(engine.linkArrays.array(LinkArrays::types).array->at(i)->stringView()) + "|";
      // A missing flags element is written as 0. The media type is added as a fourth part when it
      // is a string, as in "i.webp|link href|200|image/webp".
      const VarStore *flags = engine.linkArrays.array(LinkArrays::flags).array->at(i);
      char hex[16];
      std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(flags ? flags->integer : 0));
      row += hex;
      const VarStore *media = engine.linkArrays.array(LinkArrays::expectedMediaType).array->at(i);
      if (media && media->isString()) row += "|" + utf8(media->stringView());
      out.push_back(row);
    }
    return out;
  }
  int32_t errorCode() const {
    return engine.interpreter->errorInfo.hasError() ? engine.interpreter->errorInfo.code : 0;
  }

  ValEngine engine;
  ResultClass result;
};

// Runs addLink() once for each form of its flag word and compares the rows that recorded() builds.
TEST_F(LinkBuiltins, TheFormsOfTheCallChooseWhatIsRecorded) {
  struct Case {
    const char *name;
    const char16_t *element;
    std::vector<Attribute> attributes;
    int64_t attribute; // the attribute a program checks (the engine's tag position)
    uint32_t mask;
    const char16_t *program;
    std::vector<std::string> links;
  };
  // The low bits of the flag word say which arguments follow: 3 is 2 for a type text plus 1 for a
  // name, in that order, 8 takes a part number counted from 1, and 0x12 is a type text plus an
  // array. 0x40 asks for the kinds of the tag. In 0x8401 the bit 0x8000 is recorded, while 0x400
  // and 1 are dropped. Without a type text the row gets the element as the tag writes it and the
  // attribute as the call writes it, hence "IMG src" for an attribute SRC.
  const Case cases[] = {
      {"flag word 0 in an attribute program: the attribute, its type text and the tag's kinds",
       u"link",
       {{u"rel", u"stylesheet"}, {u"href", u"a.css"}},
       2,
       programAttribute,
       u"addLink(0);",
       {"a.css|link href|80"}},
      {"flag word 0 in a start-tag program records nothing",
       u"a",
       {{u"href", u"x.html"}},
       -1,
       programStartTag,
       u"addLink(0);",
       {}},
      {"by name, ignoring case",
       u"IMG",
       {{u"SRC", u"pic.png"}},
       -1,
       programStartTag,
       u"addLink(1, \"src\");",
       {"pic.png|IMG src|0"}},
      {"by name, no such attribute", u"img", {{u"alt", u"x"}}, -1, programStartTag, u"addLink(1, \"src\");", {}},
      {"type text and name",
       u"a",
       {{u"href", u"b.html"}},
       -1,
       programStartTag,
       u"addLink(3, \"my type\", \"href\");",
       {"b.html|my type|0"}},
      {"a type text without a selection bit",
       u"a",
       {{u"href", u"b.html"}},
       -1,
       programStartTag,
       u"addLink(2, \"my type\");",
       {}},
      {"by part number",
       u"a",
       {{u"id", u"i"}, {u"href", u"c.html"}},
       -1,
       programStartTag,
       u"addLink(8, 2);",
       {"c.html|a href|0"}},
      {"kinds asked by name",
       u"link",
       {{u"type", u"text/css; charset=utf-8"}, {u"href", u"s.css"}},
       -1,
       programStartTag,
       u"addLink(0x41, \"href\");",
       {"s.css|link href|80"}},
      {"an image type becomes the expected media type",
       u"link",
       {{u"type", u"image/webp"}, {u"href", u"i.webp"}},
       -1,
       programStartTag,
       u"addLink(0x41, \"href\");",
       {"i.webp|link href|200|image/webp"}},
      {"link flags pass through, selection bits are dropped",
       u"a",
       {{u"href", u"d.html"}},
       -1,
       programStartTag,
       u"addLink(0x8401, \"href\");",
       {"d.html|a href|8000"}},
      {"values of an array, arrays inside it too",
       u"a",
       {{u"href", u"x"}},
       1,
       programAttribute,
       u"$in[] = \"u3\"; $v[] = \"u1\"; $v[] = \"u2\"; $v[] = $in; addLink(0x12, \"list\", $v);",
       {"u1|list|0", "u2|list|0", "u3|list|0"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Links and variables would otherwise live on into the next case. The variables matter because
    // "$v[] =" appends to an array that already exists.
    engine.linkArrays.reset();
    engine.linkIndex.clear();
    in().reset(InterpreterW::resetVariables);
    fillTag(c.element, c.attributes);
    // With flag word 0 this position picks the attribute: 2 is href in the first case, after rel
    // at 1. Cases that run as start-tag programs have -1.
    engine.tagPosition = c.attribute;
    run(c.program, c.mask);
    // The error text is printed when there is one; the pointer can be null, so it is tested first.
    EXPECT_EQ(errorCode(), 0) << utf8(engine.interpreter->errorInfo.text ? engine.interpreter->errorInfo.text->view()
                                                                         : std::u16string_view());
    EXPECT_EQ(recorded(), c.links);
  }
}

TEST_F(LinkBuiltins, OutsideTagProgramsNothingIsRecordedAndTheProgramTypeErrorIsSet) {
  // The tag has a usable href, so the program type alone keeps the link from being recorded.
  fillTag(u"a", {{u"href", u"x.html"}});
  run(u"addLink(1, \"href\");", programEndValidation);
  EXPECT_EQ(errorCode(), 2013070200);
  ASSERT_TRUE(engine.interpreter->errorInfo.text);
  EXPECT_NE(engine.interpreter->errorInfo.text->view().find(u"addLink()"), std::u16string_view::npos);
  EXPECT_TRUE(recorded().empty());
}

// Calls getLinkKindFlags() directly, without a program, and compares the flags and the media type
// it leaves in the link arguments.
TEST_F(LinkBuiltins, LinkKindsOfATag) {
  struct Case {
    const char16_t *element;
    std::vector<Attribute> attributes;
    int64_t part;
    int32_t flags;
    const char *mediaType; // "" for none
  };
  // The part number counts from 1 and matters as much as the element: embed gives its declared
  // type as the media type for src but nothing for pluginspage. A script without a type gives
  // 0x40, as does "text/javascript1.5", while "module" gives no flag and is passed on as the media
  // type. Letter case in a type is ignored, as "IMAGE/PNG" shows, and a div with src has no kind.
  const Case cases[] = {
      {u"link", {{u"type", u"image/svg+xml"}, {u"href", u"a.svg"}}, 2, 0x2000, ""},
      {u"link", {{u"type", u"IMAGE/PNG"}, {u"href", u"a.png"}}, 2, 0x4000, ""},
      {u"link", {{u"rel", u"alternate stylesheet"}, {u"href", u"a.css"}}, 2, 0x80, ""},
      {u"link", {{u"rel", u"apple-touch-icon"}, {u"href", u"a.png"}}, 2, 0x200, ""},
      {u"script", {{u"type", u"module"}, {u"src", u"m.js"}}, 2, 0, "module"},
      {u"script", {{u"src", u"m.js"}}, 1, 0x40, ""},
      {u"script", {{u"type", u"text/javascript1.5"}, {u"src", u"m.js"}}, 2, 0x40, ""},
      {u"embed", {{u"type", u"application/x-thing"}, {u"pluginspage", u"p.html"}}, 2, 0, ""},
      {u"embed", {{u"type", u"application/x-thing"}, {u"src", u"p.bin"}}, 2, 0, "application/x-thing"},
      {u"meta", {{u"property", u"og:image"}, {u"content", u"i.png"}}, 2, 0x200, ""},
      {u"meta", {{u"name", u"msapplication-config"}, {u"content", u"c.xml"}}, 2, 0x2000, ""},
      {u"meta", {{u"name", u"citation_pdf_url"}, {u"content", u"p.pdf"}}, 2, 0x8000, ""},
      {u"td", {{u"background", u"b.gif"}}, 1, 0x200, ""},
      {u"video", {{u"src", u"v.mp4"}}, 1, 0x1000, ""},
      {u"amp-list", {{u"src", u"d.json"}}, 1, 0x10000, ""},
      {u"amp-call-tracking", {{u"config", u"c.json"}}, 1, 0x10000, ""},
      {u"div", {{u"src", u"x"}}, 1, 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.element));
    fillTag(c.element, c.attributes);
    in().errorInfo.clear();
    // No program runs here to set the program type, so it is set by hand.
    in().programTypeMask = programStartTag;
    // The arguments are made anew in every round, as the call writes the media type and its marker
    // bit into them.
    LinkArgs link;
    link.partIndex = c.part;
    EXPECT_EQ(document_links::getLinkKindFlags(in(), link), c.flags);
    // The media type counts when its bit is set in parts and the pointer is not null; otherwise an
    // empty text stands for none.
    const bool hasType = (link.parts & LinkArgs::hasMediaType) && link.expectedMediaType;
    EXPECT_EQ(hasType ? utf8(link.expectedMediaType->stringView()) : std::string(), c.mediaType);
  }
}

TEST_F(LinkBuiltins, OnlyTheFirstTagListOfARunCountsAndOnlyInTheLinkCheckProgram) {
  // Read before any list is given, the name yields 1. In the next program it is read after the
  // call and yields 0, so the change takes effect within the same program.
  run(u"$before = isLinkCheckProgramTagsNotDefined;", programLinkCheck);
  run(u"runLinkCheckProgramForTags(\"a\", \"IMG\", \"link\"); $after = isLinkCheckProgramTagsNotDefined;",
      programLinkCheck);
  EXPECT_EQ(errorCode(), 0);
  run(u"runLinkCheckProgramForTags(\"p\" + $undefinedName);", programLinkCheck); // skipped, never evaluated
  EXPECT_EQ(errorCode(), 0);
  // The three tags come from the first call, and "IMG" is found in the index as "img". The tag p
  // of the second call must be absent.
  ASSERT_TRUE(markupRunOf(engine).linkCheck.linkCheckTags);
  ASSERT_EQ(markupRunOf(engine).linkCheck.linkCheckTags->count(), 3u);
  EXPECT_TRUE(markupRunOf(engine).linkCheck.linkCheckTagIndex.contains(u"img"));
  EXPECT_FALSE(markupRunOf(engine).linkCheck.linkCheckTagIndex.contains(u"p"));
  // Both variables were set by earlier programs and can still be read, because run() does not
  // reset variables.
  const VarStore *before = in().variables.find(std::u16string_view(u"before"));
  const VarStore *after = in().variables.find(std::u16string_view(u"after"));
  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->integer, 1);
  EXPECT_EQ(after->integer, 0);
  // A start-tag program is the wrong type for this call and gets the same error code as addLink()
  // outside tag programs, even though a list already exists.
  run(u"runLinkCheckProgramForTags(\"a\");", programStartTag);
  EXPECT_EQ(errorCode(), 2013070200);
}

} // namespace
