// The element structure of a document: building the tree from items, the counters and per-name counts, the
// searches, the listing, the structure area the result handle uses, and a document nested 100,000 levels deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/core/msg_store.h"
#include "platform/text.h"
#include "structure_test_support.h"

namespace {

using coretest::StructureRun;

std::u16string nameOf(const KZNodeClass *node) {
  const StrStore *name = node ? node->elementName() : nullptr;
  return name ? std::u16string(name->view()) : u"";
}

std::vector<std::u16string> linesOf(const FileStore &store) {
  std::vector<std::u16string> lines;
  for (uint64_t i = 0; i < store.lines.inarray; ++i) lines.emplace_back(store.lines[i]->view());
  return lines;
}

TEST(StructureStore, ResetMakesTheRootCurrentWithItsAttributeAndTenZeroCounters) {
  StructureRun run;
  EXPECT_EQ(run.store->currentNode, run.store.get());
  EXPECT_EQ(run.store->lastNode, nullptr);
  // The root's one attribute is its name entry: the root is an element.
  EXPECT_TRUE(run.store->isElement);
  EXPECT_EQ(nameOf(run.store.get()), StructureStore::rootAttributeName);
  for (int64_t i = 0; i < 10; ++i) EXPECT_EQ(run.store->getTypeCounter(i), 0) << i;
  EXPECT_EQ(run.store->getTypeCounter(10), -1);
}

TEST(StructureStore, AVoidElementIsNotEnteredAndTheTextAfterItIsItsSibling) {
  StructureRun run;
  KZNodeClass *p = run.start(u"p");
  KZNodeClass *br = run.start(u"br", StructureItem::emptyElement);
  KZNodeClass *text = run.item(StructureItem::text, u"after");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(br->parent, p);
  EXPECT_EQ(text->parent, p);
  EXPECT_EQ(br->childCount(), 0u);
  EXPECT_EQ(run.currentName(), u"p");
}

TEST(StructureStore, AnEndTagClosesOverAnUnclosedInnerElement) {
  StructureRun run;
  KZNodeClass *b = run.start(u"b");
  KZNodeClass *i = run.start(u"i");
  EXPECT_EQ(run.end(u"b"), b);
  EXPECT_EQ(run.store->currentNode, run.store.get());
  EXPECT_TRUE(b->flags & KZNodeClass::closedByEndTag);
  EXPECT_FALSE(i->flags & (KZNodeClass::closedByEndTag | KZNodeClass::closedByImpliedEnd));
  EXPECT_FALSE(i->flags & KZNodeClass::implied);
}

// An end tag that names the element it closes (as the markup checker does: the nearest open one of its name) closes
// what the store's own search closes and counts its name alike: the current element at once, an outer one over the
// open elements inside it, in any case of the name.
TEST(StructureStore, AnEndTagGivenTheElementItClosesActsAsOneWithout) {
  struct Case {
    const char16_t *endName;
    bool innerB; // the open elements are "B", "i", "b" (else "B", "i"): the end tag closes the last "b"
    bool given;  // the end tag names that element
  };
  const Case cases[] = {
      {u"b", true, false}, {u"b", true, true}, {u"B", true, true}, {u"b", false, false}, {u"b", false, true},
      {u"B", false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.endName) + (c.innerB ? " inner" : " outer") + (c.given ? " given" : ""));
    StructureRun run;
    KZNodeClass *outer = run.start(u"B");
    run.start(u"i");
    KZNodeClass *expected = c.innerB ? run.start(u"b") : outer;
    const StrStoreEx text = StructureRun::located(c.endName, 1, 3);
    StructureItem item;
    item.kind = StructureItem::endTag;
    item.name = &text;
    item.itemFlags = StructureItem::endTagPresent;
    item.closes = c.given ? expected : nullptr;
    EXPECT_EQ(run.store->add(item), expected);
    EXPECT_EQ(run.store->currentNode, expected->parent.get());
    EXPECT_TRUE(expected->flags & KZNodeClass::closedByEndTag);
    EXPECT_EQ(run.store->nearestOpenElement(u"b"), c.innerB ? outer : nullptr);
    const int64_t number = run.store->nameNumber(u"b");
    ASSERT_GE(number, 0);
    int64_t closeCount = -1;
    for (int64_t k = 0; k < run.store->tagCountSize(); ++k)
      if (run.store->tagCountNumberAt(k) == number) closeCount = run.store->tagCountAt(k)->closeCount;
    EXPECT_EQ(closeCount, 1);
  }
}

TEST(StructureStore, AnEndTagOfANameNeverOpenedOnlyCountsInCounterFour) {
  StructureRun run;
  run.start(u"p");
  EXPECT_EQ(run.end(u"table"), nullptr);
  EXPECT_EQ(run.currentName(), u"p");
  EXPECT_EQ(run.store->getTypeCounter(4), 1);
  EXPECT_EQ(run.store->tagCountSize(), 1);
}

TEST(StructureStore, ItemKindsCountAndMakeNodesAsTheirTableSays) {
  struct Case {
    int32_t kind;
    int64_t counter; // the counter that grows, -1 none
    bool makesNode;
    uint32_t nodeFlags;
  };
  const Case cases[] = {
      {StructureItem::characterReference, 3, false, 0},
      {StructureItem::text, -1, true, 0},
      {StructureItem::comment, -1, true, KZNodeClass::comment | KZNodeClass::commentWithMarkup},
      {StructureItem::processingInstruction, -1, true, KZNodeClass::markupText},
      {StructureItem::otherText, -1, true, KZNodeClass::cdata | KZNodeClass::cdataWithMarkup},
      {1, -1, false, 0},
      {2, -1, false, 0},
  };
  for (const Case &c : cases) {
    StructureRun run;
    run.start(u"div");
    KZNodeClass *node = run.item(c.kind, u"x");
    EXPECT_EQ(node != nullptr, c.makesNode) << c.kind;
    if (node) {
      EXPECT_EQ(node->kind, KZNodeClass::kindText) << c.kind;
      EXPECT_EQ(node->flags, c.nodeFlags) << c.kind;
      EXPECT_EQ(nameOf(node->parent), u"div");
    }
    for (int64_t i = 0; i < 10; ++i)
      EXPECT_EQ(run.store->getTypeCounter(i), (i == 0 ? 1 : 0) + (i == c.counter ? 1 : 0)) << c.kind << " " << i;
  }
}

TEST(StructureStore, PerNameCountsShareCaseAndLeaveImpliedTagsOut) {
  StructureRun run;
  KZNodeClass *upper = run.start(u"P");
  run.end(u"p");
  KZNodeClass *lower = run.start(u"p");
  run.end(u"P", StructureItem::implied);
  // Each element keeps its own spelling: the first reads it in the count entry, the second keeps a copy.
  EXPECT_EQ(nameOf(upper), u"P");
  EXPECT_EQ(nameOf(lower), u"p");
  run.start(u"body", StructureItem::endTagRequired, StructureItem::implied);
  run.start(u"a");
  run.end(u"A");
  struct Row {
    const char16_t *name;
    int64_t open, close, used;
  };
  const Row expected[] = {{u"a", 1, 1, 1}, {u"body", 0, 0, 1}, {u"P", 2, 1, 2}};
  ASSERT_EQ(run.store->tagCountSize(), 3);
  for (int64_t i = 0; i < 3; ++i) {
    const TagNameCount *entry = run.store->tagCountAt(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::u16string(run.store->countName(*entry).view()), expected[i].name);
    EXPECT_EQ(entry->openCount, expected[i].open) << i;
    EXPECT_EQ(entry->closeCount, expected[i].close) << i;
    EXPECT_EQ(run.store->tagUseCountAt(i), expected[i].used) << i;
  }
  EXPECT_EQ(run.store->tagCountAt(3), nullptr);
  EXPECT_EQ(run.store->getTypeCounter(0), 3);
  EXPECT_EQ(run.store->getTypeCounter(9), 1);
  EXPECT_EQ(run.store->getTypeCounter(4), 3);
}

TEST(StructureStore, ManyNamesInBothSpellingsKeepOneCountEntryEach) {
  // More names than the store keeps at hand, each met in two spellings, in an order that alternates between them:
  // every start and end tag must still find the one entry of its name.
  StructureRun run;
  constexpr int names = 700;
  auto spelt = [](int i, bool upper) {
    std::u16string name = upper ? u"N" : u"n";
    for (char c : std::to_string(i)) name.push_back(static_cast<char16_t>(c));
    return name;
  };
  for (int i = 0; i < names; ++i) {
    run.start(spelt(i, false));
    run.end(spelt(i, true));
    run.start(spelt(i, true));
    run.end(spelt(i, false));
  }
  for (int i = names - 1; i >= 0; --i) {
    run.start(spelt(i, i % 2 == 0));
    EXPECT_EQ(run.store->nameNumber(spelt(i, i % 2 != 0)), i);
    run.end(spelt(i, i % 2 != 0));
  }
  ASSERT_EQ(run.store->tagCountSize(), names);
  for (int64_t k = 0; k < names; ++k) {
    const TagNameCount *entry = run.store->tagCountAt(k);
    ASSERT_NE(entry, nullptr);
    SCOPED_TRACE(u16::toUtf8(run.store->countName(*entry).view()));
    EXPECT_EQ(run.store->countName(*entry).view()[0], u'n');
    EXPECT_EQ(entry->openCount, 3);
    EXPECT_EQ(entry->closeCount, 3);
    EXPECT_EQ(run.store->tagUseCountAt(k), 3);
    EXPECT_EQ(entry->openTop, nullptr);
  }
}

// The last element of a name and the last one that was not implied, over runs of explicit and implied elements of
// one name (in both spellings), and again after a reset.
TEST(StructureStore, TheLastElementOfANameAndItsLastExplicitOneFollowImpliedElements) {
  struct Row {
    const char *made; // 'e' an explicit element, 'i' an implied one, in turn
    int last, lastExplicit; // indexes into made, -1 none
  };
  const Row rows[] = {
      {"e", 0, 0},  {"i", 0, -1},   {"ie", 1, 1},   {"ei", 1, 0},       {"eii", 2, 0},
      {"eie", 2, 2}, {"eiei", 3, 2}, {"iie", 2, 2}, {"eeiiie", 5, 5}, {"eeiii", 4, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.made);
    StructureRun run;
    for (int round = 0; round < 2; ++round) {
      std::vector<KZNodeClass *> made;
      for (const char *step = row.made; *step; ++step) {
        const bool implied = *step == 'i';
        const std::u16string_view name = made.size() % 2 ? u"TBody" : u"tbody";
        made.push_back(run.start(name, StructureItem::endTagRequired, implied ? StructureItem::implied : 0));
        run.end(name, implied ? StructureItem::implied : 0);
      }
      const StrStore name(u"TBODY");
      EXPECT_EQ(run.store->lastElementNamed(name, false), made[static_cast<size_t>(row.last)]) << round;
      EXPECT_EQ(run.store->lastElementNamed(name, true),
                row.lastExplicit < 0 ? nullptr : made[static_cast<size_t>(row.lastExplicit)])
          << round;
      run.store->reset(&run.errors);
      // After a reset the name has no elements until one is made.
      run.start(u"p");
      EXPECT_EQ(run.store->lastElementNamed(name, false), nullptr) << round;
      EXPECT_EQ(run.store->lastElementNamed(name, true), nullptr) << round;
      run.end(u"p");
      run.store->reset(&run.errors);
    }
  }
}

// Names of about 65,535 units and more keep their whole spelling in their count entries, made from the name or from
// a custom element name recorded first.
TEST(StructureStore, LongNamesKeepTheirWholeSpellingInTheirCountEntries) {
  const size_t lengths[] = {1, 65533, 65534, 65535, 65536, 70001};
  for (const bool custom : {false, true}) {
    StructureRun run;
    std::vector<std::u16string> names;
    for (size_t length : lengths) {
      std::u16string name = u"x-";
      name.append(length, static_cast<char16_t>(u'a' + names.size()));
      names.push_back(name);
      if (custom) run.store->addCustomElement(StructureRun::located(name, 1, 1));
      KZNodeClass *element = run.start(name);
      EXPECT_EQ(nameOf(element), name) << length;
      run.end(name);
    }
    ASSERT_EQ(run.store->tagCountSize(), static_cast<int64_t>(names.size()));
    for (int64_t k = 0; k < run.store->tagCountSize(); ++k) {
      const int64_t number = run.store->tagCountNumberAt(k);
      ASSERT_GE(number, 0);
      const TagNameCount *entry = run.store->tagCountAt(k);
      EXPECT_EQ(run.store->countName(*entry).view(), names[static_cast<size_t>(number)]) << custom << " " << k;
      EXPECT_EQ(std::u16string_view(run.store->countName(*entry).c_str()), names[static_cast<size_t>(number)]) << k;
      EXPECT_EQ(entry->closeCount, 1) << k;
      EXPECT_EQ(run.store->nameNumber(names[static_cast<size_t>(number)]), number) << k;
    }
  }
}

// Count entries keep their names' places in the pool of names, which holds them in blocks of 4,096 units (and a
// longer name in a block of its own): names that fill a block to its last unit, that do not fit the rest of one, that
// take a block of their own, and custom names recorded long before their entries take them (so that their units lie
// in an older block) all read back whole, ended by a null unit, and are found again by their names.
TEST(StructureStore, CountEntryNamesReadBackFromEveryBlockOfThePool) {
  // Lengths with the terminator: 4096 fills a block, two of 2048 fill one, 4097 takes a block of its own.
  const size_t lengths[] = {4095, 4094, 1, 2047, 2047, 4096, 3000, 3000, 10, 4095, 5, 9000, 4095, 2};
  for (const bool customFirst : {false, true}) {
    SCOPED_TRACE(customFirst);
    StructureRun run;
    std::vector<std::u16string> names;
    for (size_t length : lengths) {
      std::u16string name = u"x" + u16::fromUtf8(std::to_string(names.size())) + u"-";
      name.resize(std::max(length, name.size() + 1), static_cast<char16_t>(u'a' + names.size() % 26));
      names.push_back(name);
    }
    if (customFirst)
      for (const std::u16string &name : names) run.store->addCustomElement(StructureRun::located(name, 1, 1));
    for (const std::u16string &name : names) {
      KZNodeClass *element = run.start(name);
      EXPECT_EQ(nameOf(element), name) << name.size();
      run.end(name);
    }
    ASSERT_EQ(run.store->tagCountSize(), std::ssize(names));
    for (int64_t k = 0; k < run.store->tagCountSize(); ++k) {
      const int64_t number = run.store->tagCountNumberAt(k);
      ASSERT_GE(number, 0);
      const std::u16string &name = names[static_cast<size_t>(number)];
      const PooledName pooled = run.store->countName(*run.store->tagCountAt(k));
      EXPECT_EQ(pooled.view(), name) << k;
      EXPECT_EQ(pooled.c_str()[pooled.length], u'\0') << k;
      EXPECT_EQ(run.store->nameNumber(name), number) << k;
      EXPECT_EQ(run.store->tagUseCountAt(k), 1u) << k;
    }
    for (int64_t i = 0; i < run.store->customElementCount(); ++i) {
      const StructureStore::CustomElement element = run.store->customElementAt(i);
      EXPECT_EQ(element.name.view(), names[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(element.useCount, 1u) << i;
    }
  }
}

// A count entry keeps up to 65,535 implied start tags of its name itself and the rest in the store's side table:
// the use count is the start tags not implied and the implied ones in either form, for each name on its own (the
// names count in turn, so that one name's implied starts beyond the entry's never reach another's).
TEST(StructureStore, UseCountsAddImpliedStartTagsKeptInTheEntryAndBeyondIt) {
  struct Case {
    std::u16string_view name;
    uint32_t open;
    uint32_t implied;
  };
  const Case cases[] = {
      {u"a", 0, 0},     {u"b", 2, 1},     {u"c", 0, 65534}, {u"d", 3, 65535},
      {u"e", 1, 65536}, {u"f", 0, 70000}, {u"g", 5, 131075},
  };
  StructureRun run;
  uint32_t most = 0;
  for (const Case &c : cases) {
    run.store->countStartTag(c.name, false, false); // the entries are made in the order of the table
    most = std::max({most, c.open, c.implied});
  }
  for (uint32_t k = 0; k < most; ++k)
    for (const Case &c : cases) {
      if (k < c.implied) run.store->countStartTag(c.name, true, true);
      if (k < c.open) run.store->countStartTag(c.name, false, true);
    }
  ASSERT_EQ(run.store->tagCountSize(), std::ssize(cases));
  for (int64_t k = 0; k < run.store->tagCountSize(); ++k) {
    const Case &c = cases[static_cast<size_t>(run.store->tagCountNumberAt(k))];
    SCOPED_TRACE(u16::toUtf8(c.name));
    EXPECT_EQ(run.store->countName(*run.store->tagCountAt(k)).view(), c.name);
    EXPECT_EQ(run.store->tagCountAt(k)->openCount, c.open);
    EXPECT_EQ(run.store->tagCountAt(k)->closeCount, 0u);
    EXPECT_EQ(run.store->tagUseCountAt(k), c.open + c.implied);
  }
  EXPECT_EQ(run.store->tagUseCountAt(-1), 0u);
  EXPECT_EQ(run.store->tagUseCountAt(run.store->tagCountSize()), 0u);
}

TEST(StructureStore, AnImpliedStartTagIsMarkedImpliedAndClosedByAnImpliedEnd) {
  StructureRun run;
  KZNodeClass *body = run.start(u"body", StructureItem::endTagRequired, StructureItem::implied);
  EXPECT_EQ(body->flags & 0x180u, 0x180u);
  EXPECT_EQ(run.currentName(), u"body");
}

TEST(StructureStore, AnythingButAnEndTagInsideAMustBeEmptyElementReportsOnceAndLeavesIt) {
  StructureRun run;
  run.start(u"div");
  run.start(u"img", StructureItem::endTagRequired, 0, StructureStore::mustBeEmpty, 3);
  const uint64_t before = run.messages->messages.size();
  KZNodeClass *text = run.item(StructureItem::text, u"inside");
  EXPECT_EQ(nameOf(text->parent), u"div");
  run.item(StructureItem::text, u"more");
  ASSERT_EQ(run.messages->messages.size(), before + 1);
  const MsgRecord *message = run.messages->messages[before];
  EXPECT_EQ(std::u16string(message->text.view()),
            u"The \"img\" element must be empty. It must be self-closing (<img/>), or have a start tag immediately "
            u"followed by its end tag (<img></img>).");
  EXPECT_EQ(message->type, MsgRecord::typeError);
  EXPECT_EQ(message->location.line, 3);
}

TEST(StructureStore, AnEndTagInsideAMustBeEmptyElementClosesItWithoutAMessage) {
  StructureRun run;
  KZNodeClass *img = run.start(u"img", StructureItem::endTagRequired, 0, StructureStore::mustBeEmpty);
  const uint64_t before = run.messages->messages.size();
  EXPECT_EQ(run.end(u"img"), img);
  EXPECT_EQ(run.messages->messages.size(), before);
}

TEST(StructureStore, SvgAndMathAncestorsAreKnownAtAnyPlace) {
  StructureRun run;
  struct Step {
    const char16_t *open; // null: close the current element
    bool svg, math;
  };
  // The second svg and math are spelt otherwise than the first.
  const Step steps[] = {{u"div", false, false}, {u"SVG", true, false},  {u"g", true, false},
                        {u"math", true, true},  {nullptr, true, false}, {nullptr, true, false},
                        {nullptr, false, false}, {u"svg", true, false},  {u"MATH", true, true},
                        {nullptr, true, false}, {nullptr, false, false}, {u"Math", false, true},
                        {nullptr, false, false}};
  for (const Step &step : steps) {
    if (step.open) {
      run.start(step.open);
    } else {
      run.end(run.currentName());
    }
    EXPECT_EQ(run.store->isInSvg(), step.svg) << u16::toUtf8(run.currentName());
    EXPECT_EQ(run.store->isInMath(), step.math) << u16::toUtf8(run.currentName());
    EXPECT_EQ(run.store->isInListedAncestor(), step.svg || step.math);
  }
}

TEST(StructureStore, TheNearestOpenElementOfANameFollowsEnteringAndLeaving) {
  StructureRun run;
  KZNodeClass *outer = run.start(u"div");
  KZNodeClass *p = run.start(u"p");
  run.start(u"br", StructureItem::emptyElement); // never entered: never open
  KZNodeClass *inner = run.start(u"DIV");
  run.start(u"span");
  EXPECT_EQ(run.store->nearestOpenElement(u"div"), inner);
  EXPECT_EQ(run.store->nearestOpenElement(u"br"), nullptr);
  EXPECT_EQ(run.store->depthOf(inner) - run.store->depthOf(outer), 2);
  run.end(u"div"); // closes span and the inner div
  EXPECT_EQ(run.store->nearestOpenElement(u"div"), outer);
  EXPECT_EQ(run.store->nearestOpenElement(u"span"), nullptr);
  EXPECT_EQ(run.store->nearestOpenElement(u"p"), p);
  run.end(u"div");
  EXPECT_EQ(run.store->nearestOpenElement(u"div"), nullptr);
  EXPECT_EQ(run.store->nearestOpenElement(u"p"), nullptr);
  run.start(u"p");
  run.store->reset(nullptr);
  EXPECT_EQ(run.store->nearestOpenElement(u"p"), nullptr);
}

// Names asked one after another, alike or not (the same length, a common start, another case), each find their own
// count entry; so does a name asked before it had one.
TEST(StructureStore, NamesAskedInTurnFindTheirOwnEntries) {
  StructureRun run;
  EXPECT_EQ(run.store->nearestOpenElement(u"ab"), nullptr);
  KZNodeClass *ab = run.start(u"ab");
  EXPECT_EQ(run.store->nearestOpenElement(u"ab"), ab);
  KZNodeClass *ba = run.start(u"ba");
  KZNodeClass *first = run.start(u"section1");
  KZNodeClass *second = run.start(u"section2");
  struct Ask {
    const char16_t *name;
    KZNodeClass *open;
  };
  const Ask asks[] = {{u"ab", ab},           {u"ba", ba},         {u"AB", ab},        {u"section2", second},
                      {u"section1", first},  {u"section3", nullptr}, {u"SECTION1", first}, {u"a", nullptr},
                      {u"ab", ab},           {u"section2", second}};
  for (const Ask &ask : asks) EXPECT_EQ(run.store->nearestOpenElement(ask.name), ask.open) << u16::toUtf8(ask.name);
  // An end tag spelt as its element and one spelt otherwise close theirs alike, keeping where they stand.
  EXPECT_EQ(run.end(u"section2", StructureItem::endTagPresent, 40), second);
  EXPECT_EQ(run.end(u"Section1", StructureItem::endTagPresent, 41), first);
  for (const auto &[closed, line] : {std::pair{second, 40}, std::pair{first, 41}}) {
    EXPECT_TRUE(closed->flags & KZNodeClass::closedByEndTag);
    ASSERT_TRUE(closed->endTagLocation().has_value());
    EXPECT_EQ(closed->endTagLocation()->line, line);
  }
  EXPECT_EQ(run.end(u"ba", StructureItem::implied), ba);
  EXPECT_TRUE(ba->flags & KZNodeClass::closedByImpliedEnd);
  EXPECT_EQ(run.end(u"BA"), nullptr); // no open ba is left
  run.end(u"section3");
  struct Row {
    const char16_t *name;
    int64_t open, close;
  };
  const Row expected[] = {{u"ab", 1, 0}, {u"ba", 1, 1}, {u"section1", 1, 1}, {u"section2", 1, 1}};
  ASSERT_EQ(run.store->tagCountSize(), 4);
  for (int64_t i = 0; i < 4; ++i) {
    const TagNameCount *entry = run.store->tagCountAt(i);
    EXPECT_EQ(std::u16string(run.store->countName(*entry).view()), expected[i].name);
    EXPECT_EQ(entry->openCount, expected[i].open) << i;
    EXPECT_EQ(entry->closeCount, expected[i].close) << i;
  }
  EXPECT_EQ(run.store->nearestOpenElement(u"ab"), ab);
}

TEST(StructureStore, CustomElementsCompareExactlyAndKeepTheFirstLocation) {
  StructureRun run;
  run.store->addCustomElement(StructureRun::located(u"my-card", 4, 2));
  run.store->addCustomElement(StructureRun::located(u"My-Card", 9, 1));
  run.store->addCustomElement(StructureRun::located(u"my-card", 12, 1));
  ASSERT_EQ(run.store->customElementCount(), 2);
  EXPECT_EQ(run.store->customElementAt(0).name.view(), u"my-card");
  EXPECT_EQ(run.store->customElementAt(0).useCount, 2);
  EXPECT_EQ(run.store->customElementAt(1).name.view(), u"My-Card");
  EXPECT_EQ(run.store->customElementUses(u"my-card"), 2);
  EXPECT_EQ(run.store->customElementUses(u"My-Card"), 1);
  EXPECT_EQ(run.store->customElementUses(u"MY-CARD"), 0);
  EXPECT_EQ(run.store->firstCustomElement.line, 4);
}

TEST(StructureStore, ManyCustomElementNamesInTwoSpellingsKeepTheirOwnEntriesAndCounts) {
  // Enough names for the index to grow many times and the records to fill several blocks, short ones and ones too
  // long to stay inside their records, each in two spellings that differ in case only.
  StructureRun run;
  constexpr int names = 1500;
  auto spelt = [](int i, bool upper) {
    std::u16string name = upper ? u"X-" : u"x-";
    if (i % 2) name += upper ? u"LONGER-CUSTOM-NAME-" : u"longer-custom-name-";
    for (char c : std::to_string(i)) name.push_back(static_cast<char16_t>(c));
    return name;
  };
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < names; ++i) {
      if (round <= i % 3) run.store->addCustomElement(StructureRun::located(spelt(i, false).c_str(), i + 1, 1));
      if (round == 0) run.store->addCustomElement(StructureRun::located(spelt(i, true).c_str(), i + 1, 9));
    }
  ASSERT_EQ(run.store->customElementCount(), 2 * names);
  for (int i = 0; i < names; ++i) {
    SCOPED_TRACE(i);
    const StructureStore::CustomElement lower = run.store->customElementAt(2 * i);
    const StructureStore::CustomElement upper = run.store->customElementAt(2 * i + 1);
    EXPECT_EQ(lower.name.view(), spelt(i, false));
    EXPECT_EQ(lower.useCount, i % 3 + 1);
    EXPECT_EQ(upper.name.view(), spelt(i, true));
    EXPECT_EQ(upper.useCount, 1);
    EXPECT_EQ(run.store->customElementUses(spelt(i, false)), i % 3 + 1);
    EXPECT_EQ(run.store->customElementUses(spelt(i, true)), 1);
  }
  EXPECT_EQ(run.store->customElementUses(u"x-1500"), 0);
  EXPECT_EQ(run.store->customElementUses(u"x-Longer-custom-name-1"), 0);
  EXPECT_EQ(run.store->firstCustomElement.line, 1);
}

// One step of the tests of custom names beside count entries: a custom element use, else a counted start tag.
struct CustomStep {
  const char16_t *name;
  bool custom;
};

void runCustomSteps(StructureRun &run, std::span<const CustomStep> steps) {
  for (const CustomStep &step : steps) {
    if (step.custom) run.store->addCustomElement(StructureRun::located(step.name, 1, 1));
    else run.store->countStartTag(step.name, false, true);
  }
}

// A count entry made after a custom name spelt the same reads that name's copy: each reads its own name whichever
// came first, also where the two differ in case (the count entry keeps the first spelling met).
TEST(StructureStore, CustomNamesAndCountEntriesReadTheirOwnSpellings) {
  StructureRun run;
  const CustomStep steps[] = {
      {u"x-first", true},  {u"x-first", false}, // the custom name first
      {u"x-second", false}, {u"x-second", true}, // the count entry first
      {u"X-Third", false},  {u"x-third", true},  // spelt otherwise: the entry keeps "X-Third"
      {u"x-fourth", true},  {u"X-FOURTH", false}, {u"x-fourth", false},
  };
  runCustomSteps(run, steps);
  const std::u16string_view counted[] = {u"x-first", u"x-second", u"X-Third", u"X-FOURTH"};
  const std::u16string_view custom[] = {u"x-first", u"x-second", u"x-third", u"x-fourth"};
  ASSERT_EQ(run.store->tagCountSize(), 4);
  ASSERT_EQ(run.store->customElementCount(), 4);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int64_t number = run.store->nameNumber(counted[i]);
    ASSERT_GE(number, 0);
    bool found = false;
    for (int64_t at = 0; at < run.store->tagCountSize(); ++at)
      if (run.store->tagCountNumberAt(at) == number) {
        EXPECT_EQ(run.store->countName(*run.store->tagCountAt(at)).view(), counted[i]);
        found = true;
      }
    EXPECT_TRUE(found);
    EXPECT_EQ(run.store->customElementAt(static_cast<int64_t>(i)).name.view(), custom[i]);
    EXPECT_EQ(run.store->customElementUses(custom[i]), 1u);
  }
}

// A custom name's use count and its place in the order first recorded stay whether the name is counted by an entry
// spelt as it (made before or after the name was recorded) or by a record of its own (no entry, or one spelt
// otherwise), and a record given up to a count entry serves the next name of its own.
TEST(StructureStore, CustomNamesKeepTheirOrderAndUsesWhereverTheyAreCounted) {
  StructureRun run;
  const CustomStep steps[] = {
      {u"x-a", true},  {u"x-b", true},  {u"x-b", false}, // x-b's entry takes its record over; x-a keeps its own
      {u"x-a", true},  {u"x-b", true},  {u"x-a", false}, // x-a's entry takes over its two uses
      {u"x-c", true},  {u"X-C", false}, {u"x-c", true},  // the entry is spelt otherwise: x-c keeps its own
      {u"x-a", true},  {u"x-d", false}, {u"x-d", true},  // x-d's entry was there first
      {u"x-e", true},                                    // a name of a style sheet's selector, never counted
  };
  runCustomSteps(run, steps);
  struct Expected {
    std::u16string_view name;
    uint32_t uses;
    bool sharesEntryName; // the name's units are its count entry's
  };
  const Expected expected[] = {
      {u"x-a", 3, true}, {u"x-b", 2, true}, {u"x-c", 2, false}, {u"x-d", 1, true}, {u"x-e", 1, false},
  };
  ASSERT_EQ(run.store->customElementCount(), std::ssize(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const StructureStore::CustomElement element = run.store->customElementAt(static_cast<int64_t>(i));
    EXPECT_EQ(element.name.view(), expected[i].name);
    EXPECT_EQ(std::u16string_view(element.name.c_str()), expected[i].name);
    EXPECT_EQ(element.useCount, expected[i].uses);
    EXPECT_EQ(run.store->customElementUses(expected[i].name), expected[i].uses);
    const int64_t number = run.store->nameNumber(expected[i].name);
    bool shares = false;
    for (int64_t at = 0; at < run.store->tagCountSize(); ++at)
      if (number >= 0 && run.store->tagCountNumberAt(at) == number)
        shares = run.store->countName(*run.store->tagCountAt(at)).c_str() == element.name.c_str();
    EXPECT_EQ(shares, expected[i].sharesEntryName);
  }
  EXPECT_EQ(run.store->customElementUses(u"X-C"), 0u);
  EXPECT_EQ(run.store->customElementUses(u"x-f"), 0u);
  EXPECT_EQ(run.store->tagCountSize(), 4);
}

// Closing an element empties its slot, whether the end tag comes alone or names the element (the current one, or an
// outer one closed over an open element inside it); the slots of the elements left open stay.
TEST(StructureStore, SpellingSlotsAreKeptPerElementAndRestoredToMinusOne) {
  for (const bool given : {false, true}) {
    SCOPED_TRACE(given ? "end tags given their elements" : "end tags alone");
    StructureRun run;
    KZNodeClass *div = run.start(u"div");
    KZNodeClass *p = run.start(u"p");
    EXPECT_EQ(run.store->spellingSlot(p), -1);
    EXPECT_TRUE(run.store->setSpellingSlot(div, 2));
    EXPECT_TRUE(run.store->setSpellingSlot(p, 3));
    EXPECT_EQ(run.store->spellingSlot(p), 3);
    EXPECT_EQ(run.store->spellingSlot(div), 2);
    run.end(u"p", StructureItem::endTagPresent, 0, given ? p : nullptr);
    EXPECT_EQ(run.store->spellingSlot(p), -1);
    EXPECT_EQ(run.store->spellingSlot(div), 2);
    EXPECT_EQ(run.currentName(), u"div");
    KZNodeClass *section = run.start(u"section");
    KZNodeClass *em = run.start(u"em");
    EXPECT_TRUE(run.store->setSpellingSlot(section, 4));
    EXPECT_TRUE(run.store->setSpellingSlot(em, 5));
    EXPECT_EQ(run.end(u"section", StructureItem::endTagPresent, 0, given ? section : nullptr), section);
    EXPECT_EQ(run.store->spellingSlot(section), -1);
    EXPECT_EQ(run.store->spellingSlot(em), 5);
    EXPECT_EQ(run.currentName(), u"div");
    EXPECT_EQ(run.store->nearestOpenElement(u"em"), nullptr);
    EXPECT_EQ(run.store->nearestOpenElement(u"div"), div);
    EXPECT_TRUE(run.store->setSpellingSlot(div, -1));
    EXPECT_EQ(run.store->spellingSlot(div), -1);
    EXPECT_FALSE(run.store->setSpellingSlot(run.store.get(), 1));
    EXPECT_EQ(run.store->spellingSlot(run.store.get()), -1);
    KZNodeClass *text = run.item(StructureItem::text, u"x");
    EXPECT_FALSE(run.store->setSpellingSlot(text, 1));
  }
}

TEST(StructureStore, OnlyTheStoresOwnElementsHaveRecords) {
  StructureRun run;
  KZNodeClass *div = run.start(u"div");
  KZNodeClass *text = run.item(StructureItem::text, u"x");
  ASSERT_NE(run.store->recordOf(div), nullptr);
  EXPECT_EQ(run.store->recordOf(text), nullptr);
  EXPECT_EQ(run.store->recordOf(run.store.get()), nullptr);
  // A copy of the element and an element added by the tree's own operations are no elements of the store.
  KZNodeClass copy;
  copy.copyFrom(*div);
  EXPECT_EQ(run.store->recordOf(&copy), nullptr);
  EXPECT_EQ(run.store->recordOf(div->getOrAddChildElement(u"span", 0)), nullptr);
  EXPECT_EQ(run.store->depthOf(&copy), 0);
}

TEST(StructureStore, LeftOpenMarksAreFoundWalkedAndClearedThroughTheirAncestorsCounts) {
  StructureRun run;
  KZNodeClass *html = run.start(u"html");
  KZNodeClass *body = run.start(u"body");
  KZNodeClass *first = run.start(u"div");
  KZNodeClass *inner = run.start(u"p");
  run.end(u"p");
  run.end(u"div");
  KZNodeClass *second = run.start(u"div");
  // The first marked element below a node, as the end-tag checks' walk meets it.
  auto firstLeftOpen = [&](const KZNodeClass *node) { return StructureStore::LeftOpenWalk(*run.store, node).next(); };
  auto mark = [&](KZNodeClass *element) { run.store->markLeftOpen(std::vector<KZNodeClass *>{element}); };
  EXPECT_EQ(firstLeftOpen(body), nullptr);
  mark(inner);
  mark(second);
  mark(second); // once only
  EXPECT_EQ(firstLeftOpen(body), second); // from the last child backwards
  EXPECT_EQ(firstLeftOpen(first), inner);
  EXPECT_EQ(firstLeftOpen(inner), nullptr);
  {
    StructureStore::LeftOpenWalk walk(*run.store, body);
    EXPECT_EQ(walk.next(), second);
    walk.clear();
  }
  EXPECT_EQ(firstLeftOpen(body), inner);
  run.store->markLeftOpen(std::vector<KZNodeClass *>{second, body});
  {
    StructureStore::LeftOpenWalk walk(*run.store, html);
    std::vector<KZNodeClass *> order;
    while (KZNodeClass *found = walk.next()) {
      order.push_back(found);
      walk.clear();
    }
    EXPECT_EQ(order, (std::vector<KZNodeClass *>{body, second, inner}));
  }
  EXPECT_EQ(firstLeftOpen(html), nullptr);
  EXPECT_EQ(firstLeftOpen(body), nullptr);
  EXPECT_EQ(firstLeftOpen(first), nullptr);
  // The counts do not outlive a reset.
  mark(second);
  run.store->reset(&run.errors);
  KZNodeClass *fresh = run.start(u"html");
  run.start(u"body");
  run.start(u"div");
  EXPECT_EQ(firstLeftOpen(fresh), nullptr);
}

TEST(StructureStore, TheListingSeparatesTopLevelElementsAndMapsLinesToTheSource) {
  StructureRun run;
  run.start(u"html", StructureItem::endTagRequired, 0, 0, 1);
  run.start(u"body", StructureItem::endTagRequired, StructureItem::implied);
  run.end(u"body", StructureItem::implied);
  run.end(u"html", StructureItem::endTagPresent, 5);
  run.start(u"svg", StructureItem::endTagRequired, 0, 0, 7);
  run.end(u"svg", StructureItem::endTagPresent, 8);
  FileStore listing;
  listing.addLineUnits(u"kept?", 0);
  run.store->printStructure(listing, StructureStore::printMarkImplied | StructureStore::printPartial);
  const std::vector<std::u16string> lines = linesOf(listing);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], u"");
  EXPECT_EQ(lines[1], u"--- partial structure because validation terminated ---");
  EXPECT_EQ(lines.back(), u"--- partial structure because validation terminated ---");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), u"---"), 1);
  EXPECT_NE(lines[2].find(u"<html>"), std::u16string::npos);
  int64_t line = 0, column = 0;
  EXPECT_TRUE(run.store->getLineLocation(2, line, column));
  EXPECT_EQ(line, 1);
  EXPECT_FALSE(run.store->getLineLocation(0, line, column));
  EXPECT_EQ(line, -1);
  bool impliedMarked = false;
  for (const std::u16string &text : lines) impliedMarked |= text.find(u"<body> (i)") != std::u16string::npos;
  EXPECT_TRUE(impliedMarked);
}

TEST(StructureStore, TheListingIndentsWithBarsToAHundredLevelsAndWritesDeeperLevelsAsNumbers) {
  constexpr int depth = 3000;
  StructureRun run;
  for (int i = 0; i < depth; ++i) run.start(u"div", StructureItem::endTagRequired, 0, 0, i + 1);
  for (int i = depth; i > 0; --i) run.end(u"div", StructureItem::endTagPresent, 2 * depth + 1 - i);
  FileStore listing;
  run.store->printStructure(listing, 0);
  const std::vector<std::u16string> lines = linesOf(listing);
  ASSERT_EQ(lines.size(), 1u + 2 * depth - 1); // the leading empty line; the innermost element takes one line
  std::u16string bars;
  for (int i = 0; i < 100; ++i) bars += u"| ";
  struct Case {
    size_t line;
    std::u16string text;
  };
  const Case cases[] = {
      {1, u"<div>"},
      {2, u"| <div>"},
      {101, bars + u"<div>"},
      {102, u"|101| <div>"},
      {1000, u"|999| <div>"},
      {depth, u"|2999| <div> </div>"},
      {depth + 1, u"|2998| </div>"},
      {2 * depth - 101, bars + u"</div>"},
      {2 * depth - 1, u"</div>"},
  };
  for (const Case &c : cases) EXPECT_EQ(lines[c.line], c.text) << c.line;
  for (const std::u16string &text : lines) EXPECT_LE(text.size(), bars.size() + 14) << u16::toUtf8(text);
  // Every line of the listing keeps its place in the source, deep ones too.
  int64_t line = 0, column = 0;
  EXPECT_TRUE(run.store->getLineLocation(2500, line, column));
  EXPECT_EQ(line, 2500);
  EXPECT_TRUE(run.store->getLineLocation(2 * depth - 1, line, column));
  EXPECT_EQ(line, 2 * depth);
  EXPECT_FALSE(run.store->getLineLocation(2 * depth, line, column));
}

TEST(StructureStore, TheAreaAnswersTheTagCountEntriesInNameOrder) {
  StructureRun run;
  StructureArea *area = coreStructureArea();
  run.start(u"ul");
  run.start(u"li");
  run.end(u"li");
  run.start(u"LI");
  EXPECT_EQ(area->tagCountSize(run.store.get()), 2);
  TagCountEntry entry;
  ASSERT_TRUE(area->tagCountEntry(run.store.get(), 0, entry));
  EXPECT_EQ(std::u16string(entry.name), u"li");
  EXPECT_EQ(entry.opening, 2);
  EXPECT_EQ(entry.closing, 1);
  EXPECT_EQ(entry.used, 2);
  EXPECT_FALSE(area->tagCountEntry(run.store.get(), 2, entry));
  int64_t line = 0, column = 0;
  EXPECT_TRUE(area->entryNumbers(run.store.get(), 0, line, column)); // no listing yet
  EXPECT_EQ(line, -1);
  EXPECT_EQ(column, -1);
  StructureStore *made = area->create(run.engine.get());
  ASSERT_NE(made, nullptr);
  ErrorInfo errors;
  EXPECT_TRUE(area->reset(made, errors));
  area->compact(made);
  area->destroy(made);
  EXPECT_EQ(area->create(nullptr), nullptr);
}

TEST(StructureStore, TheEngineReadsTheCurrentNodeOrItsLastChild) {
  StructureRun run;
  constexpr uint32_t lastChild = ValEngine::currentNodeLastChild;
  EXPECT_EQ(run.engine->getCurrentElementNode(0), run.store.get());
  EXPECT_EQ(run.engine->getCurrentElementNode(lastChild), nullptr); // the root has no child yet
  KZNodeClass *ul = run.start(u"ul");
  KZNodeClass *li = run.start(u"li");
  EXPECT_EQ(run.engine->getCurrentElementNode(0), li);
  EXPECT_EQ(run.engine->getCurrentElementNode(lastChild), nullptr);
  run.end(u"li"); // an end-tag program finds the element the end tag closed as the last child
  EXPECT_EQ(run.engine->getCurrentElementNode(0), ul);
  EXPECT_EQ(run.engine->getCurrentElementNode(lastChild), li);
  KZNodeClass *text = run.item(StructureItem::text, u"after");
  EXPECT_EQ(run.engine->getCurrentElementNode(lastChild | 0x1), text); // the last child of any kind
  run.result->structure = nullptr;
  EXPECT_EQ(run.engine->getCurrentElementNode(0), nullptr);
  EXPECT_EQ(run.engine->getCurrentElementNode(lastChild), nullptr);
  run.result->structure = run.store.get();
}

TEST(StructureStore, ManyNamesKeepTheirCountsAndRecordsAreMadeAfreshAfterAReset) {
  // More names than the name index first holds, each met in upper case and closed in lower case.
  constexpr int names = 300;
  StructureRun run;
  auto nameAt = [](int i, bool upper) {
    std::u16string name = upper ? u"E" : u"e";
    for (char digit : std::to_string(i)) name += static_cast<char16_t>(digit);
    return name;
  };
  for (int round = 0; round < 2; ++round) {
    std::vector<KZNodeClass *> made;
    for (int i = 0; i < names; ++i) made.push_back(run.start(nameAt(i, true)));
    for (int i = 0; i < names; i += 2) EXPECT_EQ(run.store->nearestOpenElement(nameAt(i, false)), made[i]) << i;
    EXPECT_EQ(run.store->spellingSlot(made.back()), -1) << round; // a record of the last document is not kept
    EXPECT_TRUE(run.store->setSpellingSlot(made.back(), 5));
    for (int i = names; i-- > 0;) run.end(nameAt(i, false));
    EXPECT_EQ(run.store->currentNode, run.store.get());
    ASSERT_EQ(run.store->tagCountSize(), names);
    for (int i = 0; i < names; ++i) {
      const TagNameCount *entry = run.store->tagCountAt(i);
      EXPECT_EQ(run.store->tagUseCountAt(i), round + 1) << i;
      EXPECT_EQ(entry->closeCount, round + 1) << i;
      EXPECT_EQ(run.store->nearestOpenElement(run.store->countName(*entry).view()), nullptr) << i;
    }
    run.store->reset(&run.errors);
  }
}

// An element's record keeps its depth in a few bits; the depths beyond them are kept beside the records, so that
// the depth and the open elements up to a depth are known at any depth, also after a reset.
TEST(StructureStore, DepthsBeyondTheRecordsBitsAreKnown) {
  constexpr int depth = StructureNode::maxKeptDepth + 3;
  StructureRun run;
  std::vector<KZNodeClass *> chain;
  chain.reserve(depth);
  for (int i = 0; i < depth; ++i) chain.push_back(run.start(i % 2 ? u"a" : u"b"));
  for (int level : {1, 2, StructureNode::maxKeptDepth - 1, StructureNode::maxKeptDepth,
                    StructureNode::maxKeptDepth + 1, depth})
    EXPECT_EQ(run.store->depthOf(chain[static_cast<size_t>(level - 1)]), level) << level;
  // (Elements named b stand at odd depths.)
  constexpr size_t kept = StructureNode::maxKeptDepth;
  EXPECT_EQ(run.store->nearestOpenElement(u"b", StructureNode::maxKeptDepth + 2), chain[kept]);
  EXPECT_EQ(run.store->nearestOpenElement(u"b", StructureNode::maxKeptDepth - 1), chain[kept - 2]);
  run.store->reset(&run.errors);
  EXPECT_EQ(run.store->depthOf(run.start(u"a")), 1);
  // The next tree's deep elements have their own depths: a chain below a few closed elements, its records at other
  // indexes than the first tree's.
  run.store->reset(&run.errors);
  for (int i = 0; i < 3; ++i) {
    run.start(u"p");
    run.end(u"p");
  }
  chain.clear();
  for (int i = 0; i < depth - 1; ++i) chain.push_back(run.start(u"c"));
  EXPECT_EQ(run.store->depthOf(chain.back()), depth - 1);
  EXPECT_EQ(run.store->depthOf(chain[kept]), static_cast<int32_t>(kept) + 1);
  EXPECT_EQ(run.store->depthOf(chain[kept - 1]), static_cast<int32_t>(kept));
}

// The element whose content model applies at the current element: the current one, or for a transparent one (and
// the transparent ones around it) the one further out, at every depth (past the first blocks of the table kept by
// depth), after levels were left and entered again, and for the tree made after a reset; the deepest level entered.
TEST(StructureStore, TheContentModelParentIsTheNearestElementThatIsNotTransparentAtAnyDepth) {
  StructureRun run;
  auto nameOfParent = [&] {
    const KZNodeClass *parent = run.store->contentModelParent();
    return parent == run.store.get() ? std::u16string(u"(root)") : std::u16string(nameOf(parent));
  };
  auto closeCurrent = [&] { run.end(std::u16string(nameOf(run.store->currentNode))); };
  struct Step {
    const char16_t *open; // null: close the current element
    const char16_t *expected;
  };
  const Step steps[] = {
      {u"a", u"(root)"}, {u"div", u"div"},     {u"a", u"div"},  {u"ins", u"div"}, {u"span", u"span"},
      {nullptr, u"div"}, {nullptr, u"div"},    {u"p", u"p"},    {nullptr, u"div"}, {nullptr, u"div"},
      {u"x-card", u"div"}, {u"del", u"div"}, {nullptr, u"div"}, {nullptr, u"div"}, {nullptr, u"(root)"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const Step &step : steps) {
      if (step.open) run.start(step.open);
      else closeCurrent();
      EXPECT_EQ(nameOfParent(), step.expected) << round << " " << (step.open ? "open" : "close");
    }
    // Three thousand levels: transparent ones below a section, then a div at the bottom, then the way back up.
    constexpr int depth = 3000;
    run.start(u"section");
    for (int i = 0; i < depth; ++i) {
      run.start(i % 2 ? u"a" : u"ins");
      ASSERT_EQ(nameOfParent(), u"section") << i;
    }
    run.start(u"div");
    EXPECT_EQ(nameOfParent(), u"div");
    EXPECT_EQ(run.store->deepestEnteredLevel(), uint64_t{depth} + 3); // the outer a, the section, the chain, the div
    run.end(u"div");
    for (int i = 0; i < depth; ++i) {
      ASSERT_EQ(nameOfParent(), u"section") << i;
      closeCurrent();
    }
    EXPECT_EQ(nameOfParent(), u"section");
    run.end(u"section");
    run.end(u"a");
    ErrorInfo errors;
    run.store->reset(&errors);
    EXPECT_EQ(run.store->deepestEnteredLevel(), 0u);
  }
}

// A document nested 100,000 levels deep: building, the questions, a search over the whole tree, closing and freeing
// cost memory in proportion, never stack (the sanitizer build runs this with its small stacks).
TEST(StructureStore, AHundredThousandLevelsAreBuiltSearchedClosedAndFreedWithoutRecursion) {
  constexpr int depth = 100000;
  StructureRun run;
  run.start(u"svg");
  for (int i = 0; i < depth; ++i) run.start(u"g");
  EXPECT_TRUE(run.store->isInSvg());
  KZNodeClass *deepest = run.store->currentNode;
  run.store->markLeftOpen(std::vector<KZNodeClass *>{deepest});
  {
    StructureStore::LeftOpenWalk walk(*run.store, run.store->childAt(0));
    EXPECT_EQ(walk.next(), deepest);
    walk.clear();
  }
  for (int i = 0; i < depth / 2; ++i) run.end(u"g");
  EXPECT_EQ(run.store->getTypeCounter(4), depth / 2);
  run.end(u"svg"); // closes over the open half
  EXPECT_EQ(run.store->currentNode, run.store.get());
  EXPECT_EQ(run.store->tagUseCountAt(0), depth);
  ErrorInfo errors;
  run.store->reset(&errors); // frees the whole tree
  EXPECT_EQ(run.store->childCount(), 0u);
}

} // namespace
