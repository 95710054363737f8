// The value texts that read the run's own state (the configuration's DOCTYPE declarations, the access keys the
// document used, the vendor-prefixed names it met), asked of an interpreter bound to an engine the test fills.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "base/str_store.h"
#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/core/doctype_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_run.h"
#include "engine/document/value_strings.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

struct AdviceCase {
  const char16_t *declaration;
  const char *expected;
};

class ValueStringsOfTheRun : public testing::Test {
protected:
  void SetUp() override {
    engine.configuration = &configuration;
    in.engine = &engine;
  }
  std::string value(int64_t number, uint32_t mask = programStartTag) {
    in.errorInfo.clear();
    in.programTypeMask = mask;
    StrStore out;
    document_values::getValueString(in, out, number);
    return u16::toUtf8(out.view());
  }
  // The DOCTYPE advice (value 8, in a DOCTYPE program) of each declaration.
  void expectAdvice(std::span<const AdviceCase> cases) {
    for (const AdviceCase &c : cases) {
      in.variables.setStringValue(u"doctypestring", c.declaration);
      EXPECT_EQ(value(8, programDoctype), c.expected) << u16::toUtf8(c.declaration);
    }
  }

  CfgStore configuration;
  ValEngine engine;
  InterpreterW in;
};

// The DOCTYPE advice: nothing for a recognised declaration (also written with single quotes), the case advice for
// one that differs in case only, and the unrecognised-declaration text with its hints; only in DOCTYPE programs.
TEST_F(ValueStringsOfTheRun, DoctypeAdvice) {
  configuration.doctypeDeclarations.add(u"!DOCTYPE html", StringArrayStore::atEnd);
  configuration.doctypeDeclarations.add(u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", StringArrayStore::atEnd);
  const AdviceCase cases[] = {
      {u"!DOCTYPE html", ""},
      {u"!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01//EN'", ""},
      {u"!doctype HTML", "This document's DOCTYPE declaration is recognized but without a recommended case-sensitive "
                         "match. The recommended declaration is \"<!DOCTYPE html>\"."},
      {u"!doctype", "This document's DOCTYPE declaration is not recognized and may not be valid. The unrecognized "
                    "DOCTYPE declaration is: \"<!doctype>\". Should this be <!DOCTYPE html> instead?"},
      {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"https://www.w3.org/TR/html4/loose.dtd\"",
       "This document's DOCTYPE declaration is not recognized and may not be valid. The W3C address in DOCTYPE "
       "declarations should begin with \"http://www.w3.org\", not \"https://www.w3.org\". For HTML 4.01 "
       "Transitional documents, use \"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
       "\"http://www.w3.org/TR/html4/loose.dtd\">\". The unrecognized DOCTYPE declaration is: \"<!DOCTYPE HTML "
       "PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"https://www.w3.org/TR/html4/loose.dtd\">\"."},
  };
  expectAdvice(cases);
  EXPECT_EQ(value(8, programStartTag), "");
  EXPECT_EQ(in.errorInfo.code, InterpreterW::errWrongProgramType);
}

// A recommended declaration (the plain HTML5 one) is recognised in any case; the recognised list still asks for the
// case of its entries.
TEST_F(ValueStringsOfTheRun, DoctypeAdviceTakesARecommendedDeclarationInAnyCase) {
  configuration.recommendedDoctypes.add(u"!DOCTYPE html", StringArrayStore::atEnd);
  configuration.doctypeDeclarations.add(u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"", StringArrayStore::atEnd);
  const AdviceCase cases[] = {
      {u"!DOCTYPE html", ""},
      {u"!doctype html", ""},
      {u"!DocType HTML", ""},
      {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"", ""},
      {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"",
       "This document's DOCTYPE declaration is recognized but without a recommended case-sensitive match. The "
       "recommended declaration is \"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\">\"."},
      {u"!DOCTYPE html5", "This document's DOCTYPE declaration is not recognized and may not be valid. The "
                         "unrecognized DOCTYPE declaration is: \"<!DOCTYPE html5>\"."},
  };
  expectAdvice(cases);
}

// Values 28 and 29 split the counted access-key characters into used and unused ones.
TEST_F(ValueStringsOfTheRun, AccessKeysInUseAndFree) {
  EXPECT_EQ(value(28), "(none to list)");
  for (char16_t c : std::u16string_view(u"`-=[]\\;',./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
    documentRunOf(engine).accessKeyCounts[c] = 1;
  EXPECT_EQ(value(29), "(none to list)");
  for (char16_t c : std::u16string_view(u"-3QZ")) documentRunOf(engine).accessKeyCounts[c] = 0;
  EXPECT_EQ(value(28), "`=[]\\;',./012456789ABCDEFGHIJKLMNOPRSTUVWXY");
  EXPECT_EQ(value(29), "-3QZ");
}

// The vendor-prefixed names of the run by kind; the pseudo-elements (kind 2) with their "::".
TEST_F(ValueStringsOfTheRun, VendorPrefixedNamesByKind) {
  engine.recordVendorPrefixedName(StrStore(u"x-foo"), 0);
  engine.recordVendorPrefixedName(StrStore(u"-moz-selection"), 2);
  engine.recordVendorPrefixedName(StrStore(u"-webkit-scrollbar"), 2);
  engine.recordVendorPrefixedName(StrStore(u"-webkit-min-device-pixel-ratio"), 3);
  EXPECT_EQ(value(120), "\"x-foo\"");
  EXPECT_EQ(value(121), "\"::-moz-selection\", \"::-webkit-scrollbar\"");
  EXPECT_EQ(value(122), "\"-webkit-min-device-pixel-ratio\"");
  EXPECT_EQ(value(123), "");
}

// The document's name and address from the job: as given (5), its last segment (6), its extension (35, kept in a
// program variable once computed), the address normalised (70); the partial-document mark (56).
TEST_F(ValueStringsOfTheRun, TheDocumentsNameAndAddress) {
  JobClass job;
  engine.run.job = &job;
  job.settings.sourceName.setString(u"HTTPS://Example.COM/a/b/page.HTML");
  EXPECT_EQ(value(5), "HTTPS://Example.COM/a/b/page.HTML");
  EXPECT_EQ(value(6), "page.HTML");
  EXPECT_EQ(value(35), "HTML");
  EXPECT_EQ(u16::toUtf8(in.variables.getString(u"getvaluestring35infileext")->view()), "HTML");
  EXPECT_EQ(value(70), "https://example.com/a/b/page.HTML");
  EXPECT_EQ(value(56), "");
  job.settings.jobFlags2 |= 0x200;
  EXPECT_EQ(value(56), "[PARTIAL] ");
  job.settings.sourceName.setString(u"/home/someone/site/index.html");
  EXPECT_EQ(value(6), "index.html");
  EXPECT_EQ(value(70), "/home/someone/site/index.html");
  engine.run.job = nullptr;
}

// Value 47: for an HTML5 document the polyglot note, else the HTML5 DOCTYPE choice of the options when one is made.
TEST_F(ValueStringsOfTheRun, Html5DoctypeNote) {
  GlobalConfigClass global;
  ConfigClass settings(global);
  engine.settings = &settings;
  engine.docTypeFlags = doctype::html5 | doctype::html;
  EXPECT_EQ(value(47), "");
  settings.validator.doctypeHtml5 = 2;
  EXPECT_EQ(value(47), " HTML5 DOCTYPE control option is set to \"XHTML5\".");
  engine.xhtmlAsXmlSettingsChanged = 1;
  EXPECT_EQ(value(47), " Check based on HTML5 and XHTML5 (polyglot).");
  engine.docTypeFlags = doctype::html401 | doctype::html40 | doctype::html;
  EXPECT_EQ(value(47), "");
  engine.settings = nullptr;
}

} // namespace
