// The document-type word: the DOCTYPE classification, the derived XML and HTML5 bytes, the DOCTYPE_HTML5 option with
// the served media type, the change event and the switch of all HTML element categories.
#include <gtest/gtest.h>

#include <memory>

#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/rules/interpreter.h"
#include "results_test_support.h"

namespace {

using coretest::EngineRun;

// Each test, or each row of a table test, builds its own DoctypeRun, so flags, settings and
// interpreter variables set for one case cannot leak into the next.
struct DoctypeRun : EngineRun {
  DoctypeRun() { engine->interpreter->attachEngine(engine.get()); }
  // Gives the engine a configuration whose function program is text.
  void usePrograms(const char16_t *text) {
    // The fixture owns the store and the engine is handed only a plain pointer, so cfg has to
    // outlive every engine call that reads the configuration.
    cfg = std::make_unique<CfgStore>();
    // The text is stored under 5 but fetched through getProgramText(9): the two calls number
    // things differently, so the numbers are not meant to match.
    cfg->setNamedString(5, text);
    engine->configuration = cfg.get();
    engine->interpreter->setFunctionProgram(cfg->getProgramText(9));
  }
  // Call this before the DOCTYPE flags are set, because the XML decision is made during that call
  // from the variable's value at that moment.
  void serveAs(const char16_t *mediaType) {
    engine->interpreter->variables.setString(u"httpheadermimetype", StrStore(mediaType));
  }
  std::unique_ptr<CfgStore> cfg;
};

TEST(DoctypeFlags, DoctypeTextsClassify) {
  struct Case {
    const char16_t *doctype;
    uint32_t flags;
    bool xml, html5;
  };
  // The words are sums of bits. Rows with xml true are exactly those containing 0x20, and rows
  // with html5 true are exactly those containing 0x40000. For example, 0x50100 is 0x40000 +
  // 0x10000 + 0x100, and the legacy-compat row adds 0x80000 to give 0xd0100. XHTML Basic is 0x320,
  // with 0x200000 added for 1.0 and 0x400000 for 1.1. An empty text gives 0x1, while an
  // unrecognised root name gives 0.
  const Case cases[] = {
      {u"!DOCTYPE HTML", 0x50100, false, true},
      {u"!doctype html", 0x50100, false, true},
      {u"!DOCTYPE  html\t", 0x50100, false, true}, // white space collapsed and trimmed
      {u"!DOCTYPE html SYSTEM \"about:legacy-compat\"", 0xd0100, false, true},
      {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
       u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"",
       0x1a2, true, false},
      // Each name in the other case, after units that begin it in neither ("xhtml" after "html").
      {u"!doctype HTML public \"-//w3c//dtd xHTML 1.0 STRICT//en\"", 0x1a2, true, false},
      {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\"",
       0x18114, false, false},
      {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\"", 0x14118, false, false},
      {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"", 0x10900, false, false},
      {u"!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\"", 0x12100, false, false},
      {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"", 0x160, true, false},
      {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.1//EN\"", 0x400320, true, false},
      {u"!DOCTYPE html PUBLIC \"-//WAPFORUM//DTD XHTML Mobile 1.0//EN\"", 0x20120, true, false},
      {u"!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\"", 0x11100, false, false},
      {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\"", 0x200320, true, false},
      {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic//EN\"", 0x320, true, false},
      {u"!DOCTYPE HTML SYSTEM", 0x50100, false, true},
      {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"", 0x14110, false, false},
      {u"", 0x1, false, false},
      {u"!DOCTYPE svg", 0x0, false, false},
  };
  for (const Case &c : cases) {
    DoctypeRun run;
    run.engine->setDocTypeFlagsFromDoctype(StrStore(c.doctype));
    EXPECT_EQ(run.engine->docTypeFlags, c.flags) << std::hex << c.flags;
    EXPECT_EQ(run.engine->xmlDocument != 0, c.xml) << std::hex << c.flags;
    EXPECT_EQ(run.engine->html5Document != 0, c.html5) << std::hex << c.flags;
    // The text is kept as it was passed, double space and tab included; white space is collapsed
    // only for the classification.
    EXPECT_EQ(std::u16string(run.engine->docTypeText.view()), c.doctype);
  }
}

// The bits callers add are never set by the classification and stay apart from its bits.
TEST(DoctypeFlags, CallerBitsAreApartFromTheClassification) {
  using namespace doctype;
  static_assert(html5Mask == (html5 | laterHtml5A | laterHtml5B));
  constexpr uint32_t callerBits = laterHtml5A | laterHtml5B | ampHtml | epub | ariaUsed | aria11 | aria12 | aria13;
  // This list is kept by hand: a new classification bit must be added here, or the assertion below
  // cannot notice that it collides with a caller bit.
  constexpr uint32_t classified = none | strict | transitional | frameset | html40 | xhtml | xhtml11 | xhtml10 | html |
                                  xhtmlBasic | notYetClassified | html32 | html30 | html20 | html40Exact | html401 |
                                  htmlNotXhtml | mobile | html5 | legacyCompat | xhtmlBasic10 | xhtmlBasic11;
  static_assert((callerBits & classified) == 0);
  DoctypeRun run;
  run.engine->setDocTypeFlags(ariaUsed | aria11 | epub, false);
  EXPECT_EQ(run.engine->docTypeFlags, ariaUsed | aria11 | epub);
  EXPECT_EQ(run.engine->html5Document, 0);
  // The second call replaces the whole word. The HTML5 byte becomes 1 although the html5 bit
  // itself is absent, since any bit of html5Mask is enough in the default mode.
  run.engine->setDocTypeFlags(laterHtml5B, false);
  EXPECT_EQ(run.engine->html5Document, 1);
}

TEST(DoctypeFlags, CallerBitsAndTheDocumentModeDecideHtml5) {
  struct Case {
    uint32_t flags;
    uint32_t documentMode;
    uint32_t stored;
    bool html5;
  };
  // Only the AMP row stores something other than what was passed: 0x1000000 | 0x40000 = 0x1040000.
  const Case cases[] = {
      {0x400, 0, 0x400, true},          // no DOCTYPE yet
      {0x400, 3, 0x400, true},          // 0x400 alone says HTML5 whatever the mode
      {0x1000000, 0, 0x1040000, true},  // AMP HTML brings the HTML5 bit
      {0x100000, 0, 0x100000, true},    // a later HTML version
      {0x800000, 1, 0x800000, false},   // the mode switches the HTML5 rules off
      {0x10000000, 0, 0x10000000, false},
  };
  for (const Case &c : cases) {
    DoctypeRun run;
    // The mode has to be in place first, as the HTML5 byte is worked out while the flags are being
    // set.
    run.engine->documentMode = c.documentMode;
    run.engine->setDocTypeFlags(c.flags, false);
    EXPECT_EQ(run.engine->docTypeFlags, c.stored) << std::hex << c.flags;
    EXPECT_EQ(run.engine->html5Document != 0, c.html5) << std::hex << c.flags;
  }
}

TEST(DoctypeFlags, TheHtml5OptionAndTheServedMediaTypeDecideXml) {
  struct Case {
    int32_t option;
    const char16_t *served; // null: not served
    bool xml;
    bool settingsChanged;
  };
  // Read by option: 0 gives XML only if served as application/xhtml+xml, 2 gives XML unless served
  // as text/html, 3 gives XML even for text/html and also changes settings, and 4 refuses XML even
  // for the XHTML type. The mixed-case row shows that the media type is compared without regard to
  // case.
  const Case cases[] = {
      {0, nullptr, false, false},
      {2, nullptr, true, false},
      {3, nullptr, true, true},
      {0, u"application/xhtml+xml", true, false},
      {2, u"application/XHTML+XML", true, false},
      {2, u"text/html", false, false},
      {3, u"text/html", true, true},
      {4, u"application/xhtml+xml", false, false},
  };
  for (const Case &c : cases) {
    DoctypeRun run;
    run.engine->settings->validator.doctypeHtml5 = c.option;
    // The three settings start opposite to what option 3 makes them (first off, the other two on),
    // so a change is visible in each.
    run.engine->setSettingsFlag(1002, 0x20000, false);
    run.engine->setSettingsFlag(1000, 0x8, true);
    run.engine->setSettingsFlag(1021, 0x8000, true);
    if (c.served) run.serveAs(c.served);
    // This DOCTYPE classifies as 0x50100, which has no XHTML bit, so an XML result can come only
    // from the option and the media type.
    run.engine->setDocTypeFlagsFromDoctype(StrStore(u"!DOCTYPE html"));
    EXPECT_EQ(run.engine->xmlDocument != 0, c.xml) << c.option;
    EXPECT_EQ(run.engine->settingsFlag(1002, 0x20000), c.settingsChanged) << c.option;
    EXPECT_EQ(run.engine->settingsFlag(1000, 0x8), !c.settingsChanged) << c.option;
    EXPECT_EQ(run.engine->settingsFlag(1021, 0x8000), !c.settingsChanged) << c.option;
  }
}

TEST(DoctypeFlags, TheSettingsChangeOncePerRunHoweverOftenTheFlagsChange) {
  DoctypeRun run;
  run.engine->settings->validator.doctypeHtml5 = 3;
  run.engine->setDocTypeFlags(0x50100, true);
  EXPECT_TRUE(run.engine->settingsFlag(1002, 0x20000));
  run.engine->setSettingsFlag(1002, 0x20000, false); // a program switches it back
  // Dropping 0x10000 makes this a really different word that is still HTML5. XML is derived again,
  // but the setting the program switched back must stay off.
  run.engine->setDocTypeFlags(0x40100, true);
  EXPECT_EQ(run.engine->xmlDocument, 1);
  EXPECT_FALSE(run.engine->settingsFlag(1002, 0x20000));
}

TEST(DoctypeFlags, TheChangeEventRunsOnlyForAChangedWordWithNotify) {
  DoctypeRun run;
  run.usePrograms(u"function onDocTypeFlagsChange() { $changes++; }");
  run.engine->setDocTypeFlags(0x50100, true);
  run.engine->setDocTypeFlags(0x50100, true); // the same word again
  run.engine->setDocTypeFlags(0x1a2, false);  // without notify
  // Of the three calls only the first counts: the second repeats the word and the third changes it
  // silently.
  EXPECT_EQ(run.engine->interpreter->variables.getInteger(u"changes"), 1);
  // The silent call did store 0x1a2, so going back to 0x50100 is a change, and the classification
  // notifies on its own.
  run.engine->setDocTypeFlagsFromDoctype(StrStore(u"!DOCTYPE html"));
  EXPECT_EQ(run.engine->interpreter->variables.getInteger(u"changes"), 2);
}

TEST(DoctypeFlags, AFailingChangeEventIsReportedAsMessage460) {
  DoctypeRun run;
  run.usePrograms(u"function onDocTypeFlagsChange() { $x = undefinedVariable + 1; }");
  // Counted after the program is loaded, so the one extra message must come from the event; it
  // sits at index before.
  const uint64_t before = run.messages->messages.size();
  run.engine->setDocTypeFlags(0x50100, true);
  ASSERT_EQ(run.messages->messages.size(), before + 1);
  EXPECT_EQ(run.messages->messages[before]->number, 460);
  // A failing handler does not undo the change: the new word stays stored.
  EXPECT_EQ(run.engine->docTypeFlags, 0x50100u);
}

TEST(DoctypeFlags, AnXmlDeclarationCountMakesAnXmlTypeDocument) {
  DoctypeRun run;
  run.engine->setDocTypeFlags(0x50100, false);
  EXPECT_FALSE(run.engine->isXMLTypeDoc());
  // No flags are set again after the counter changes, so isXMLTypeDoc must look at the counter on
  // each call.
  run.result->counters[17] = 1;
  EXPECT_TRUE(run.engine->isXMLTypeDoc());
  // Back to zero, so that the XHTML word alone has to give the answer below.
  run.result->counters[17] = 0;
  run.engine->setDocTypeFlags(0x1a2, false);
  EXPECT_TRUE(run.engine->isXMLTypeDoc());
}

TEST(DoctypeFlags, AllHtmlCategoriesAreSwitchedForAnHtml5DocumentOnly) {
  for (uint32_t mode : {0u, 2u}) {
    DoctypeRun run;
    // Needed for the store it creates: run.cfg is null until then, and the checks below read
    // through it.
    run.usePrograms(u"");
    run.engine->documentMode = mode;
    run.engine->setDocTypeFlags(0x50100, false);
    run.engine->enterAllHtmlCategoriesMode();
    EXPECT_TRUE(run.engine->runFlags2 & 0x10);
    // In mode 2 the HTML5 rules are off, so the categories stay unset even though the 0x10 run
    // flag is raised in both modes.
    EXPECT_EQ(run.cfg->extraActiveCategories, mode ? nullptr : run.cfg->htmlCategories);
    // Cleared by hand so that a second switch would show; the raised flag must make the next call
    // return without writing the pointer again.
    run.cfg->extraActiveCategories = nullptr;
    run.engine->enterAllHtmlCategoriesMode(); // already on: nothing
    EXPECT_EQ(run.cfg->extraActiveCategories, nullptr);
    run.engine->setAllHtmlCategoriesActive(false);
    EXPECT_FALSE(run.engine->runFlags2 & 0x10);
  }
}

} // namespace
