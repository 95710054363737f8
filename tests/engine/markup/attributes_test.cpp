// The attribute checks: matching a tag's attributes with the configuration, the reports at the end of a start tag,
// the bad-value report and its rewriting program, unknown and inactive attributes with their suggestions, and the
// configured texts. Most cases run on an engine built in the test (a configuration compiled from the readable source,
// the current token's parts filled by hand, the tag's candidates looked up); the whole road through a document is
// in the last cases, which wait for the start-tag checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cfg_source.h"
#include "engine/api/result_class.h"
#include "engine/core/msg_test_support.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/check_fixture.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/symbol_values.h"
#include "support/test_env.h"

namespace {

// One attribute of a tag written by a test: a name and a value (null: written without a value).
struct Att {
  const char16_t *name;
  const char16_t *value = nullptr;
};

// The configuration of most cases: p with align, clear and the global class, id and title; a with href (a URL)
// and onclick; input with a required type and a boolean disabled; an inactive category with one attribute of div
// and a category disabled by default with another.
const char *const baseSource = R"(category HTML
category Off
  active no
category Extras (disabled by default)
  active no
@category HTML
group global
  members class id title
tag p
  end optional
  attributes align clear aria-label aria-hidden @global
tag a
  attributes href onclick @global
tag input
  end none
  attributes type disabled size @global
tag div
  attributes @global
attribute class
attribute id
attribute title
attribute align
attribute clear
attribute onclick
attribute aria-label
attribute aria-hidden
attribute href
  values (URI/URL)
attribute type
  required yes
  values text | hidden
attribute disabled
  values (boolean-html5)
attribute size
  values small | large | (URI/URL)
attribute oldattr
  category Off
  for div
attribute extra
  category Extras (disabled by default)
  for div
)";

class AttributeChecks : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    result = std::make_unique<ResultClass>();
    attachResult(*result);
    engine.interpreter->attachEngine(&engine);
  }
  void TearDown() override {
    releaseResult(*result);
    engine.configuration = nullptr;
    result.reset();
    MessageList::TearDown();
  }

  // Compiles source (with functions, the event programs) and binds it to the engine.
  void useSource(const std::string &source, const std::string &functions = "") {
    std::string text = "config\n  version attribute test\n";
    if (!functions.empty()) text += "  functions <<END\n" + functions + "\nEND\n";
    text += source;
    std::string error;
    const std::string file = testenv::freshDir("attribute_checks") + "/test.cfg";
    ASSERT_TRUE(cfgc::compileToFile({{"test.cfgsrc", text}}, file, error)) << error;
    configuration = std::make_unique<CfgStore>();
    const std::u16string name = u16::fromUtf8(file);
    ASSERT_EQ(configuration->loadFile(name.c_str(), StrStore(), StrStore(), -1, nullptr), 0);
    engine.configuration = configuration.get();
    engine.interpreter->setFunctionProgram(configuration->getProgramText(9));
    // A run binds its configuration once; the tests change it, so its event programs are bound again.
    markupRunOf(engine).events.bind(configuration->getProgramText(9));
  }

  // The current token becomes the start tag element with these attributes; its candidates are looked up.
  TokenRecord &tag(const char16_t *element, const std::vector<Att> &attributes) {
    TokenRecord &token = *markupRunOf(engine).currentToken;
    token.attachEngine(&engine);
    token.resetTag();
    TagDisArray &parts = token.tagParts;
    parts.create(0)->setName(element);
    int64_t i = 1;
    for (const Att &att : attributes) {
      TagDis *part = parts.create(i++);
      part->setName(att.name);
      if (att.value) {
        part->value.setString(att.value);
        part->hasValue = 1;
        part->quoteKind = TagDis::doubleQuoted;
        part->computeValueText();
      }
    }
    parts.partCountCopy = parts.partCount;
    int64_t position = -1;
    configuration->findTagsByName(position, token.candidates, &token.sameCaseCandidates, parts.part0->name, true);
    markupRunOf(engine).attributes.usedAttributeEntries.clear();
    return token;
  }
  TagDis &part(int64_t i) { return *markupRunOf(engine).currentToken->tagParts.part(i); }
  // The id of the first value entry of that kind.
  int32_t valueOfKind(uint32_t kind) {
    for (uint64_t i = 0; i < configuration->tables[CfgStore::tableValues].inarray; ++i) {
      const TagStore *entry = configuration->tables[CfgStore::tableValues][i];
      if (entry && entry->kind == kind) return entry->id;
    }
    ADD_FAILURE() << "no value of kind " << kind;
    return -1;
  }
  // The stored messages.
  std::vector<const MsgRecord *> stored() const {
    std::vector<const MsgRecord *> out;
    for (const MsgRecord *m : store->messages) out.push_back(m);
    return out;
  }
  std::string describeStored() const {
    std::string out;
    for (const MsgRecord *m : store->messages)
      out += "  type " + std::to_string(m->type) + " id " + std::to_string(m->msgid) + " [" +
             (m->category ? msgtest::utf8(m->category->view()) : std::string()) + "] " + msgtest::utf8(m->text.view()) +
             "\n";
    return out;
  }
  // The whole start-tag road of the attribute checks: matching, the values of the matched parts accepted (the value
  // checks' verdict, which their stand-in does not give on this branch) unless listed in bad, then the end-of-tag
  // reports.
  void matchAndReport(std::vector<int64_t> bad = {}) {
    markup::matchAttributes(markupRunOf(engine), engine);
    TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
    for (int64_t i = 1; i < parts.partCount; ++i)
      if (parts.part(i)->validated && std::find(bad.begin(), bad.end(), i) == bad.end()) parts.part(i)->valueChecked = 1;
    markup::reportAttributeProblems(markupRunOf(engine), engine);
  }
  // Marks a part as checked and accepted.
  void accept(int64_t i) {
    part(i).validated = 1;
    part(i).valueChecked = 1;
  }

  std::unique_ptr<ResultClass> result;
};

// --- attribute entry kinds, value, quoting -> final messages ------------------------------------------------------

TEST_F(AttributeChecks, AnUnknownAttributeIsReportedWithTheElementsOwnAttributesAsSuggestions) {
  useSource(baseSource);
  struct Case {
    bool extended;
    const char16_t *element;
    std::vector<Att> attributes;
    const char16_t *text;
  };
  const Case cases[] = {
      // p's own attributes, the global ones left out, the aria- ones named as a group; without extended
      // information the names follow bare
      {false, u"p", {{u"foo"}}, u"Bad attribute \"foo\" on element <p>. align, clear, and \"aria-*\" attributes."},
      {true, u"p", {{u"foo"}}, u"Bad attribute \"foo\" on element <p>. Some possible attributes for this element are: "
                               u"align, clear, and \"aria-*\" attributes."},
      {true, u"p", {{u"aria-foo"}}, u"Bad attribute \"aria-foo\" on element <p>. Some possible attributes for this "
                                    u"element are: align, aria-hidden, aria-label, and clear."},
      {true, u"a", {{u"hreff", u"x"}}, u"Bad attribute \"hreff\" on element <a>. One possible attribute for this "
                                       u"element is href."},
      {false, u"div", {{u"foo"}}, u"Bad attribute \"foo\" on element <div>."},
      {false, u"p", {{u"data-Foo"}}, u"Bad attribute \"data-Foo\" on element <p>. If this is an HTML5 custom data "
                                     u"attribute, then its name should start with \"data-\", have at least one "
                                     u"character after the hyphen, be XML compatible, and contain no colon (:) and no "
                                     u"uppercase ASCII letters (A-Z). This attribute name contains uppercase ASCII "
                                     u"letters; use lowercase instead."},
      {false, u"p", {{u"%"}}, u"The '%' character is not valid here."},
      {false, u"p", {{u"/"}, {u"align", u"x"}}, u"The \"/\" character is not valid here in the <p> element."},
      {false, u"p", {{u"/"}}, u"The \"/\" character is not valid here in the <p> element. If using empty-element "
                              u"tags (ending with \"/>\" as in <img src=\"picture.gif\" />), then enable the option"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.text));
    store->clear();
    setFlag(1001, 0x200, c.extended);
    tag(c.element, c.attributes);
    matchAndReport();
    std::vector<const MsgRecord *> errors;
    for (const MsgRecord *m : stored())
      if (m->type == MsgRecord::typeError) errors.push_back(m);
    ASSERT_EQ(errors.size(), 1u) << describeStored();
    const std::u16string_view text(c.text);
    EXPECT_EQ(msgtest::utf8(errors[0]->text.view().substr(0, text.size())), msgtest::utf8(text));
  }
}

TEST_F(AttributeChecks, AnUnknownAttributeNamedLikeACssPropertyGetsTheCssHint) {
  useSource(baseSource);
  struct Case {
    std::vector<Att> attributes;
    const char16_t *text;
  };
  const Case cases[] = {
      {{{u"margin", u"0"}},
       u"Bad attribute \"margin\" on element <div>. Is this a CSS property being incorrectly used as a tag attribute?"},
      {{{u"Margin-Top", u"0"}},
       u"Bad attribute \"Margin-Top\" on element <div>. Is this a CSS property being incorrectly used as a tag "
       u"attribute?"},
      // a CSS property that the configuration knows as an attribute gets the suggestions instead
      {{{u"clear", u"left"}}, u"Bad attribute \"clear\" on element <div>."},
      {{{u"nosuchname", u"0"}}, u"Bad attribute \"nosuchname\" on element <div>."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.text));
    store->clear();
    tag(u"div", c.attributes);
    matchAndReport();
    ASSERT_EQ(store->messages.size(), 1u) << describeStored();
    EXPECT_EQ(msgtest::utf8(stored()[0]->text.view()), msgtest::utf8(c.text));
  }
}

TEST_F(AttributeChecks, AnOnUnknownAttributeMessageProgramRewritesOrSuppressesTheMessage) {
  struct Case {
    const char *program;
    size_t count;
    const char16_t *text;
  };
  const Case cases[] = {
      {"$ouam_msgflags = 0;", 0, u""},
      {"$ouam_msgflags = \"2\";", 0, u""},
      {"$ouam_msgtext = \"Rewritten \" + $ouam_attname + \".\"; $ouam_msgtextappend = \"\";", 1, u"Rewritten foo."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    useSource(baseSource, std::string("function onUnknownAttributeMessage() {\n") + c.program + "\n}");
    store->clear();
    tag(u"p", {{u"foo"}});
    matchAndReport();
    ASSERT_EQ(store->messages.size(), c.count) << describeStored();
    if (c.count) {
      EXPECT_EQ(stored()[0]->text.view(), std::u16string_view(c.text));
    }
  }
}

TEST_F(AttributeChecks, AttributesGivenMoreThanOnceAreCountedOnceAtTheFirst) {
  useSource(baseSource);
  tag(u"p", {{u"class", u"a"}, {u"title", u"t"}, {u"CLASS", u"b"}, {u"class", u"c"}, {u"title", u"u"}});
  matchAndReport();
  ASSERT_EQ(store->messages.size(), 2u) << describeStored();
  EXPECT_EQ(stored()[0]->text.view(), u"The \"class\" attribute is used 3 times in this <p> tag.");
  EXPECT_EQ(stored()[1]->text.view(), u"The \"title\" attribute is used 2 times in this <p> tag.");
  EXPECT_EQ(part(3).name.length, 0); // the later ones are emptied and not reported again
}

// The duplicates are those of the names at the end of the tag: a name changed after the matching, a part added by
// it or a tag read before count as they stand then.
TEST_F(AttributeChecks, DuplicatesAreThoseOfTheNamesAtTheEndOfTheTag) {
  useSource(baseSource + std::string("tag input\n  category HTML\n  end none\n  attributes type\n"));
  struct Case {
    const char16_t *element;
    std::vector<Att> attributes;
    int64_t renamed; // the part renamed between the matching and the report (0: none)
    const char16_t *renamedTo;
    const char16_t *expected;
  };
  const Case cases[] = {
      {u"p", {{u"class", u"a"}, {u"title", u"t"}, {u"klass", u"b"}}, 3, u"class", u"The \"class\" attribute is used 2 times"},
      {u"p", {{u"class", u"a"}, {u"title", u"t"}, {u"class", u"b"}}, 3, u"klass", nullptr},
      {u"p", {{u"class", u"a"}, {u"class", u"t"}, {u"title", u"b"}}, 0, nullptr, u"The \"class\" attribute is used 2 times"},
      {u"p", {{u"title", u"a"}, {u"class", u"t"}, {u"klass", u"b"}}, 0, nullptr, nullptr},
      {u"input", {{u"size", u"s"}, {u"size", u"t"}}, 0, nullptr, u"The \"size\" attribute is used 2 times"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.attributes[0].name) + std::to_string(c.renamed));
    store->clear();
    tag(c.element, c.attributes);
    markup::matchAttributes(markupRunOf(engine), engine);
    if (c.renamed) part(c.renamed).setName(c.renamedTo);
    markup::reportAttributeProblems(markupRunOf(engine), engine);
    size_t found = 0;
    for (const MsgRecord *m : stored())
      if (m->text.view().find(u"attribute is used") != std::u16string_view::npos) {
        ++found;
        EXPECT_TRUE(c.expected && m->text.view().starts_with(c.expected)) << msgtest::utf8(m->text.view());
      }
    EXPECT_EQ(found, c.expected ? 1u : 0u) << describeStored();
  }
}

TEST_F(AttributeChecks, DuplicatesAmongAThousandAttributesAreFoundThroughTheNameIndex) {
  useSource(baseSource);
  setInteger(4001, 1000); // room for every error
  std::vector<std::u16string> names;
  for (int i = 0; i < 999; ++i) names.push_back(u"data-n" + u16::fromUtf8(std::to_string(i % 333)));
  std::vector<Att> attributes;
  for (const std::u16string &n : names) attributes.push_back({n.c_str(), u"v"});
  TokenRecord &token = tag(u"p", attributes);
  token.unknownAttributesAllowed = 1; // the unknown data- names are not the subject here
  markup::reportAttributeProblems(markupRunOf(engine), engine);
  size_t duplicates = 0;
  for (const MsgRecord *m : stored())
    if (m->text.view().find(u"is used 3 times") != std::u16string_view::npos) ++duplicates;
  EXPECT_EQ(duplicates, 333u) << describeStored().substr(0, 2000);
}

TEST_F(AttributeChecks, ARequiredAttributeIsReportedOnceAndThenSeenAsPresent) {
  useSource(baseSource + std::string("tag input\n  category HTML\n  end none\n  attributes type\n"));
  TokenRecord &token = tag(u"input", {{u"size", u"small"}});
  matchAndReport();
  EXPECT_EQ(token.tagParts.partCount, 3); // the synthetic part
  EXPECT_TRUE(token.hasAttribute(u"type"));
  EXPECT_EQ(part(2).spareByte, 1);
  ASSERT_EQ(store->messages.size(), 1u) << describeStored();
  EXPECT_EQ(stored()[0]->text.view(), u"The <input> element is missing the required attribute \"type\".");
}

// Under a record with a required attribute every entry of its list is taken: the parts are still matched by their
// names in any case, each part of a name given twice, and the required one written in another case is present.
TEST_F(AttributeChecks, UnderARequiredAttributeEveryPartIsMatchedByItsNameInAnyCase) {
  useSource(baseSource);
  TokenRecord &token = tag(u"input", {{u"SIZE", u"small"}, {u"Type", u"text"}, {u"CLASS", u"x"}, {u"type", u"hidden"}});
  matchAndReport();
  EXPECT_EQ(token.tagParts.partCount, 5); // no synthetic part
  for (int64_t i = 1; i < 5; ++i) {
    EXPECT_EQ(part(i).checkListA.count, 1) << i;
    EXPECT_EQ(part(i).validated, 1) << i;
  }
  EXPECT_EQ(markupRunOf(engine).attributes.usedAttributeEntries.inarray, 3u); // size, type, class
  EXPECT_EQ(describeStored().find("missing the required"), std::string::npos) << describeStored();
}

TEST_F(AttributeChecks, TwoCandidateRecordsReportAMissingRequiredAttributeOnceAndMatchAPartUnderBoth) {
  useSource(baseSource);
  // A second record of input (the source merges records of one name, so it is added here) listing type and size.
  const TagStore *first = configuration->findTagByName(u"input");
  ASSERT_NE(first, nullptr);
  const int64_t second = configuration->addEntryEx(CfgStore::tableTags, u"input", -1, 0, 2, -1, first->category);
  ASSERT_GE(second, 0);
  TagStore *record = configuration->entryById(CfgStore::tableTags, second);
  for (const char16_t *name : {u"type", u"size"})
    record->lists[2].append(static_cast<int32_t>(configuration->getItemId(
        CfgStore::tableAttributes, CfgStore::byPosition, configuration->findFirstByName(CfgStore::tableAttributes, name))));
  configuration->refreshTagAttributeLists(true);
  configuration->dropAllTagAttributeInfo();
  TokenRecord &token = tag(u"input", {{u"size", u"small"}});
  ASSERT_EQ(token.candidates.inarray, 2u);
  matchAndReport();
  EXPECT_EQ(part(1).checkListA.count, 2); // matched under both records
  EXPECT_EQ(markupRunOf(engine).attributes.usedAttributeEntries.inarray,
            1u); // size once (the synthetic type part is not a use)
  EXPECT_EQ(token.tagParts.partCount, 3);
  ASSERT_EQ(store->messages.size(), 1u) << describeStored();
  EXPECT_EQ(stored()[0]->text.view(), u"The <input> element is missing the required attribute \"type\".");
}

TEST_F(AttributeChecks, AnEmptyAriaLabelCarriesItsIdAndTheAccessibilityCategory) {
  useSource(baseSource);
  setFlag(1021, 0x100000, true); // accessibility checks
  tag(u"p", {{u"aria-label", u""}});
  part(1).validated = 1;
  markup::reportAttributeProblems(markupRunOf(engine), engine);
  ASSERT_EQ(store->messages.size(), 2u) << describeStored();
  const MsgRecord &m = *stored()[0];
  EXPECT_EQ(m.msgid, 2019050702);
  EXPECT_EQ(m.text.view(), u"The \"aria-label\" attribute for this <p> element has an empty or missing value.");
  EXPECT_TRUE(m.category && !m.category->view().empty());
  EXPECT_EQ(m.msgFlags & 0x11, 0x11);
  EXPECT_EQ(stored()[1]->text.view(), u"The \"aria-label\" attribute needs a value.");
}

TEST_F(AttributeChecks, InactiveAttributesAreReportedUnlessTheirCategoryIsDisabledByDefault) {
  useSource(baseSource);
  setFlag(1001, 0x200, true);
  tag(u"div", {{u"oldattr", u"1"}, {u"extra", u"2"}});
  matchAndReport();
  EXPECT_EQ(part(1).messageNumber, 81);
  EXPECT_EQ(part(2).messageNumber, 85); // silent for its entry: it is then an attribute div does not have
  ASSERT_EQ(store->messages.size(), 2u) << describeStored();
  EXPECT_EQ(stored()[0]->text.view(),
            u"The \"oldattr\" attribute is not valid here. This could be because \"oldattr\" is not valid for this "
            u"element or is a proprietary (non-HTML5) attribute.");
  EXPECT_EQ(stored()[1]->text.view(), u"Bad attribute \"extra\" on element <div>.");
}

TEST_F(AttributeChecks, AnOnInactiveAttributeMessageProgramMaySuppressTheMessage) {
  useSource(baseSource, "function onInactiveAttributeMessage() {\n"
                        "if ($oiam_attname == \"oldattr\") { $oiam_msgflags = 0; }\n}");
  tag(u"div", {{u"oldattr", u"1"}});
  matchAndReport();
  EXPECT_EQ(store->messages.size(), 0u) << describeStored();
}

TEST_F(AttributeChecks, FrameworkAndVendorAttributesAreTakenCareOf) {
  useSource(baseSource);
  tag(u"div", {{u"hx-post", u"/x"}, {u"data-sse-connect", u"/y"}});
  matchAndReport();
  EXPECT_EQ(store->messages.size(), 0u) << describeStored();
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"htmx_num_atts_used"), 2);
  tag(u"div", {{u"x-moz-errormessage", u"m"}, {u"x-ms-other", u"n"}});
  engine.interpreter->variables.setInteger(u"vend_spec_att_used_x-ms-other_msgcount", 3); // its limit reached
  matchAndReport();
  ASSERT_EQ(store->messages.size(), 1u) << describeStored();
  EXPECT_EQ(stored()[0]->type, MsgRecord::typeWarning);
  EXPECT_EQ(stored()[0]->msgid, 2020081800);
  EXPECT_EQ(stored()[0]->text.view(), u"Found the vendor specific attribute \"x-moz-errormessage\". Avoid using vendor "
                                      u"specific attributes if possible. This message is displayed up to 3 times.");
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"vend_spec_att_used_x-ms-other_msgcount"), 4);
}

TEST_F(AttributeChecks, AnEmptyHrefIsAWarningUnlessTheTagHasOnclick) {
  useSource(baseSource);
  const int32_t url = valueOfKind(22);
  struct Case {
    std::vector<Att> attributes;
    size_t count;
  };
  const Case cases[] = {{{{u"href", u""}}, 1}, {{{u"href", u""}, {u"onclick", u"go()"}}, 0}};
  for (const Case &c : cases) {
    store->clear();
    tag(u"a", c.attributes);
    if (c.attributes.size() > 1) accept(2);
    part(1).validated = 1; // checked, not accepted: the value checks' verdict
    part(1).consideredValueIds.append(url);
    markup::reportAttributeProblems(markupRunOf(engine), engine);
    ASSERT_EQ(store->messages.size(), c.count) << describeStored();
    if (!c.count) continue;
    const MsgRecord &m = *stored()[0];
    EXPECT_EQ(m.type, MsgRecord::typeWarning);
    EXPECT_EQ(m.msgid, 2021071001);
    EXPECT_EQ(m.text.view(), u"The \"href\" attribute for this <a> element has an empty or missing value. Note: The "
                             u"empty string is considered to be a valid URL, but this may not be what is intended. "
                             u"This message is displayed up to 10 times.");
  }
}

TEST_F(AttributeChecks, AnOnInvalidAttValueMessageProgramDecidesAndRewrites) {
  struct Case {
    const char *program;
    size_t count;
    const char16_t *text;
  };
  const Case cases[] = {
      {"", 1, u"Bad value \"huge\" for attribute \"size\" on element <input>. The expected value is one of the "},
      {"$oiavm_msgflags = $oiavm_msgflags & 0xFFFE;", 0, u""},
      {"$oiavm_msgtext = \"Size \" + $oiavm_msgtext; $oiavm_msgtextappend = 5;", 1, u"Size Bad value \"huge\""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    useSource(baseSource, *c.program ? std::string("function onInvalidAttValueMessage() {\n") + c.program + "\n}"
                                     : std::string());
    store->clear();
    tag(u"input", {{u"type", u"text"}, {u"size", u"huge"}});
    accept(1);
    part(2).validated = 1;
    const PointerArrayManagerT<TagStore> &values = configuration->tables[CfgStore::tableValues];
    for (uint64_t v = 0; v < values.inarray; ++v)
      if (values[v] && (values[v]->name.view() == u"small" || values[v]->name.view() == u"large"))
        part(2).consideredValueIds.append(values[v]->id);
    markup::reportAttributeProblems(markupRunOf(engine), engine);
    ASSERT_EQ(store->messages.size(), c.count) << describeStored();
    if (c.count) {
      EXPECT_EQ(stored()[0]->text.view().substr(0, std::u16string_view(c.text).size()), c.text);
    }
    EXPECT_TRUE(part(2).flags & TagDis::validatedMarkB);
  }
}

TEST_F(AttributeChecks, ABadValueIsQuotedUpTo140Characters) {
  useSource(baseSource);
  const std::u16string value(200, u'v');
  tag(u"p", {{u"align", value.c_str()}});
  markup::reportInvalidAttributeValue(markupRunOf(engine), engine, part(1), 1);
  ASSERT_EQ(store->messages.size(), 1u);
  EXPECT_EQ(stored()[0]->text.view(), u"Bad value \"" + std::u16string(137, u'v') +
                                          u"...\" for attribute \"align\" on element <p>.");
  part(1).flags = 0x40; // a more specific message was recorded
  markup::reportInvalidAttributeValue(markupRunOf(engine), engine, part(1), 1);
  EXPECT_EQ(store->messages.size(), 1u);
}

TEST_F(AttributeChecks, ExpectedValueKindsArePruned) {
  useSource(baseSource);
  const int32_t url = valueOfKind(22), text = valueOfKind(4), boolean = valueOfKind(23);
  tag(u"p", {{u"align", u"x"}});
  IntStore &ids = part(1).consideredValueIds;
  for (int32_t id : {text, boolean, url, boolean, text}) ids.append(id);
  markup::pruneExpectedValueKinds(engine, part(1));
  ASSERT_EQ(ids.count, 2);
  EXPECT_EQ(ids[0], url);
  EXPECT_EQ(ids[1], boolean);
}

TEST_F(AttributeChecks, XhtmlValuesWithALessThanSignAndPolyglotWhitespace) {
  useSource(baseSource);
  engine.xmlDocument = 1;
  tag(u"p", {{u"title", u"a<b"}});
  matchAndReport();
  ASSERT_EQ(store->messages.size(), 1u) << describeStored();
  EXPECT_EQ(stored()[0]->msgid, 2010021000);
  EXPECT_EQ(stored()[0]->type, MsgRecord::typeWarning);
  store->clear();
  tag(u"p", {{u"title", u"a\tb"}});
  markup::checkPolyglotAttributeWhitespace(engine, part(1));
  ASSERT_EQ(store->messages.size(), 1u);
  EXPECT_EQ(stored()[0]->msgid, 2012070505);
}

TEST_F(AttributeChecks, AReportedElementGetsOnlyTheXmlChecks) {
  useSource(baseSource);
  for (const bool xhtml : {false, true}) {
    store->clear();
    engine.xmlDocument = xhtml ? 1 : 0;
    TokenRecord &token = tag(u"blink", {{u"speed", u"3"}, {u"fast"}});
    part(1).quoteKind = 0;
    token.elementReported = 1;
    markup::matchAttributes(markupRunOf(engine), engine);
    size_t errors = 0;
    for (const MsgRecord *m : stored()) errors += m->type == MsgRecord::typeError ? 1 : 0;
    EXPECT_EQ(errors, xhtml ? 2u : 0u) << describeStored();
  }
}

TEST_F(AttributeChecks, ConfiguredTextsTakeTheirTypeAndNames) {
  useSource(baseSource + std::string("tag b\n  message MSG_ERROR:Avoid <%TagName%> (%AttName%).\n"
                                     "tag i\n  message Avoid <%TagName%>.\n"));
  struct Case {
    const char16_t *element;
    int32_t type;
    const char16_t *text;
  };
  const Case cases[] = {{u"b", MsgRecord::typeError, u"Avoid <b> (b)."}, {u"i", MsgRecord::typeMessage, u"Avoid <i>."}};
  for (const Case &c : cases) {
    store->clear();
    tag(c.element, {});
    IntStore ids;
    ids.append(markupRunOf(engine).currentToken->candidates[0]->id);
    markup::displayConfiguredMessages(*markupRunOf(engine).currentToken, engine, CfgStore::tableTags, 0, ids);
    ASSERT_EQ(store->messages.size(), 1u) << describeStored();
    EXPECT_EQ(stored()[0]->type, c.type);
    EXPECT_EQ(stored()[0]->text.view(), std::u16string_view(c.text));
  }
}

// --- through a document (the start-tag checks call the attribute checks) -------------------------------------------

class AttributeDocuments : public markuptest::MarkupCheck {};

TEST_F(AttributeDocuments, AnUnknownAttributeAndThreeClassesInADocument) {
  useConfiguration(baseSource);
  const auto messages = check(u"<p foo>x</p>\n<p class=a class=b class=c>y</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 4, 1,
                                                u"Bad attribute \"foo\" on element <p>. Some possible attributes for "
                                                u"this element are: align, clear, and \"aria-*\" attributes."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 4, 5, u"The \"class\" attribute is used 3 times"}))
      << markuptest::describe(messages);
}

// Inside a MathML text element of an HTML5 document every HTML category counts as active: an attribute of an
// inactive HTML category is reported before and after it, not inside it.
TEST_F(AttributeDocuments, EveryHtmlCategoryIsActiveInsideMathMLText) {
  useConfiguration(std::string(baseSource) + "category HTML older\n  active no\n@category HTML\n"
                                             "tag math\ntag mtext\nattribute olderattr\n  category HTML older\n"
                                             "  for div\n");
  const auto messages = check(u"<!DOCTYPE html>\n<div olderattr=1>a</div>\n<math><mtext>\n<div olderattr=1>b</div>\n"
                              u"</mtext></math>\n<div olderattr=1>c</div>");
  std::vector<int64_t> lines;
  for (const markuptest::Msg &m : messages)
    if (m.text.find(u"\"olderattr\" attribute is not valid here") != std::u16string::npos) lines.push_back(m.line);
  EXPECT_EQ(lines, (std::vector<int64_t>{2, 6})) << markuptest::describe(messages);
}

TEST_F(AttributeDocuments, ABadValueNamesItsElementByTheIdentifyingAttributes) {
  useConfiguration(baseSource);
  const auto messages = check(u"<input id=\"intro\" class=\"wide\" type=bogus>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 37, 5,
                                                u"Bad value \"bogus\" for attribute \"type\" on element <input> (with "
                                                u"class=\"wide\", id=\"intro\")."}))
      << markuptest::describe(messages);
}

TEST_F(AttributeDocuments, AnEmptyHrefWithAndWithoutOnclickInADocument) {
  useConfiguration(baseSource);
  const auto messages = check(u"<a href=\"\">x</a>\n<a href=\"\" onclick=\"go()\">y</a>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"The \"href\" attribute"}), 1u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2021071001, 1, 9, 2,
                                                u"The \"href\" attribute for this <a> element has an empty or missing "
                                                u"value. Note: The empty string is considered to be a valid URL"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"needs a value").empty()) << markuptest::describe(messages);
}

// The size record here takes only its two words: any non-blank text is a URL, so the URL entry of the shared
// configuration would accept "huge".
TEST_F(AttributeDocuments, AnOnInvalidAttValueMessageProgramSuppressesTheMessageInADocument) {
  std::string source(baseSource);
  const std::string sizeValues = "values small | large | (URI/URL)";
  source.replace(source.find(sizeValues), sizeValues.size(), "values small | large");
  const std::u16string document = u"<input type=text size=huge>";
  const markuptest::Msg badValue{1, -1, 1, 23, 4, u"Bad value \"huge\" for attribute \"size\" on element <input>."};
  useConfiguration(source);
  auto messages = check(document);
  EXPECT_EQ(markuptest::countMessages(messages, badValue), 1u) << markuptest::describe(messages);
  useConfiguration(source +
                   "config\n  version markup test\n  functions <<END\nfunction onInvalidAttValueMessage() {\n"
                   "$oiavm_msgflags = $oiavm_msgflags & 0xFFFE;\n}\nEND\n");
  messages = check(document);
  EXPECT_EQ(markuptest::countMessages(messages, badValue), 0u) << markuptest::describe(messages);
}

} // namespace

// Each rewording hook reads its variables back by its own rule: an empty-string flags variable, a number as the prepended text, and how the appended text is joined.
TEST_F(AttributeDocuments, EachRewordingHookReadsItsVariablesBackByItsOwnRule) {
  struct Case {
    const char *program;
    const char16_t *document;
    size_t count;           // messages beginning with text
    const char16_t *text;
    int64_t type;
  };
  const Case cases[] = {
      // the invalid value: a number as the prepended text, an empty flags variable suppresses
      {"function onInvalidAttValueMessage() { $oiavm_msgtextprepend = 7; }",
       u"<input type=text size=huge>", 1, u"7Bad value \"huge\"", 1},
      {"function onInvalidAttValueMessage() { $oiavm_msgflags = \"\"; }", u"<input type=text size=huge>", 0,
       u"Bad value", 1},
      // the quoted attribute name: an empty flags variable suppresses
      {"function onAttributeQuotedMessage() { $oaqm_msgtext = \"Q\"; }", u"<p \"x\"=1>y</p>", 1, u"Q", 1},
      {"function onAttributeQuotedMessage() { $oaqm_msgflags = \"\"; }", u"<p \"x\"=1>y</p>", 0, u"Q", 1},
      // the unknown element: the hint follows the text after one blank only when it does not end in one
      {"function onUnknownElementMessage() { $ouem_msgtext = \"E \"; $ouem_msgtextappend = \"hint\"; }",
       u"<zork>x</zork>", 1, u"E hint", 1},
      {"function onUnknownElementMessage() { $ouem_msgtext = \"E\"; $ouem_msgtextappend = \"hint\"; }",
       u"<zork>x</zork>", 1, u"E hint", 1},
      {"function onUnknownElementMessage() { $ouem_msgflags = \"\"; $ouem_msgtext = \"E\"; }", u"<zork>x</zork>", 0,
       u"E", 1},
  };
  std::string source(baseSource); // "huge" is no URL here, so the size value is bad
  const std::string sizeValues = "values small | large | (URI/URL)";
  source.replace(source.find(sizeValues), sizeValues.size(), "values small | large");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    useConfiguration(source + std::string("config\n  version markup test\n  functions <<END\n") + c.program +
                     "\nEND\n");
    const auto messages = check(c.document);
    EXPECT_EQ(markuptest::countMessages(messages, {c.type, -1, -1, -1, -1, c.text}), c.count)
        << markuptest::describe(messages);
  }
}
