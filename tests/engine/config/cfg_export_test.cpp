// Export of the configuration's programs to XML and their import back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/registry_access.h"
#include "cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "support/test_env.h"

using cfgtest::utf8;

namespace {

// Answers the file-name prompts (and records every dialog) while it lives.
class Prompt {
public:
  int button = dialog::IDOK;
  std::u16string input; // the text "entered"; empty: the prefilled text is kept
  std::vector<dialog::TaskDialogRequest> shown;

  Prompt() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = request.hasInput ? button : dialog::defaultTaskAnswer(request);
      answer.inputText = input.empty() ? request.inputText : input;
      return true;
    });
  }
  ~Prompt() { dialog::setTaskPresenter(nullptr); }
};

struct Ids {
  int64_t p, div, br, onclick, lang, html, other;
};

// Categories "HTML" and "Other", tags p, div and br, attributes onclick and lang.
Ids buildStore(CfgStore &store) {
  Ids ids;
  store.addBuiltinEntry(3, u"(all)", -1, CfgStore::kindAllCategories, -1, -1, -1);
  store.addBuiltinEntry(3, u"(undefined)", -1, CfgStore::kindUndefinedCategory, -1, -1, -1);
  ids.html = store.addEntryEx(3, u"HTML", -1, 0, -1, -1, 0);
  ids.other = store.addEntryEx(3, u"Other", -1, 0, -1, -1, 0);
  ids.p = store.addEntryEx(0, u"p", -1, 0, 1, -1, int32_t(ids.html));
  ids.div = store.addEntryEx(0, u"div", -1, 0, 0, -1, int32_t(ids.other));
  ids.br = store.addEntryEx(0, u"br", -1, 0, 2, -1, int32_t(ids.html));
  ids.onclick = store.addEntryEx(1, u"onclick", -1, 0, 4, -1, int32_t(ids.html));
  ids.lang = store.addEntryEx(1, u"lang", -1, 0, 4, -1, 99); // a category that does not exist
  return ids;
}

std::string exportTo(CfgStore &store, const std::string &path) {
  Prompt prompt;
  prompt.input = u16::fromUtf8(path);
  store.exportPrograms(nullptr);
  return testenv::readFile(path);
}

int importFrom(CfgStore &store, const std::string &path, ErrorInfo *errors) {
  loadProgramExportFileName().setString(u16::fromUtf8(path).c_str());
  return store.importPrograms(errors, 1);
}

// The positions of the texts in the file, in the order given; npos for a missing one.
std::vector<size_t> positionsOf(const std::string &file, const std::vector<std::string> &parts) {
  std::vector<size_t> out;
  for (const std::string &part : parts) out.push_back(file.find(part));
  return out;
}

} // namespace

TEST(CfgExport, ExportThenImportGivesBackThePrograms) {
  const std::string path = testenv::freshDir("cfgexport-roundtrip") + "/programs.xml";
  CfgStore source;
  const Ids ids = buildStore(source);
  source.setItemInt(0, 0, ids.p, 4, 1);
  source.setTagStringStore(0, 0, ids.p, 1, u"if ($a < 2 && $b > \"x\") {\r\n  $c = '&amp;';\r\n}\r\n");
  source.setItemInt(0, 0, ids.div, 6, 1);
  source.setTagStringStore(0, 0, ids.div, 2, u"$end = 1;");
  source.setItemInt(1, 0, ids.onclick, 4, 1);
  source.setTagStringStore(1, 0, ids.onclick, 2, u"  $indented = \"\u00e9\u20ac\";\r\n\r\n");
  source.setItemInt(1, 0, ids.lang, 4, 1);
  source.setTagStringStore(1, 0, ids.lang, 2, u"$lang = 1;");
  source.setNamedString(3, u"$start = 1;");
  source.setNamedString(2, u"$stop = 1;\r\n$again = 2;");
  source.setNamedString(5, u"function f() { }");
  source.setNamedString(6, u"");
  source.saved = 1;

  Prompt prompt;
  prompt.input = u16::fromUtf8(path);
  source.exportPrograms(nullptr);
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_EQ(utf8(prompt.shown[0].title), "Brindle: Specify Filename");
  EXPECT_EQ(utf8(prompt.shown[0].mainInstruction), "Save export to what filename?");
  EXPECT_EQ(utf8(prompt.shown[0].content), "Please enter the filename to save the HTML configuration export to.\n");
  EXPECT_EQ(utf8(prompt.shown[1].title), "Brindle: Success");
  EXPECT_EQ(utf8(prompt.shown[1].mainInstruction), "Successfully exported to \"" + path + "\".");
  EXPECT_EQ(utf8(loadProgramExportFileName()), path);
  EXPECT_EQ(source.saved, 1); // the export changes nothing

  const std::string file = testenv::readFile(path);
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(file.find("<qnbprograms xml:space=\"preserve\">"), std::string::npos);
  // Start-tag programs, attribute programs, end-tag programs, then the four event programs.
  const std::vector<size_t> order =
      positionsOf(file, {"type=\"TAGNAME\" name=\"p\" id=\"" + std::to_string(ids.p) + "\" category=\"HTML\">",
                         "type=\"TAGATT\" name=\"lang\" id=\"" + std::to_string(ids.lang) + "\" category=\"\">",
                         "type=\"TAGATT\" name=\"onclick\"",
                         "type=\"TAGNAMECLOSE\" name=\"div\" id=\"" + std::to_string(ids.div) + "\" category=\"Other\">",
                         "type=\"STARTVALIDATION\">", "type=\"ENDVALIDATION\">", "type=\"FUNCTIONS\">",
                         "type=\"LINKCHECK\""});
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_NE(order[i], std::string::npos) << i;
    if (i) {
      EXPECT_LT(order[i - 1], order[i]) << i;
    }
  }
  EXPECT_EQ(file.find("name=\"br\""), std::string::npos); // no program enabled
  EXPECT_NE(file.find("if ($a &lt; 2 &amp;&amp; $b &gt; \"x\") {"), std::string::npos);

  CfgStore target;
  buildStore(target);
  target.setItemInt(0, 0, ids.p, 4, 1);
  target.setItemInt(0, 0, ids.div, 6, 1);
  target.setItemInt(1, 0, ids.onclick, 4, 1);
  target.setItemInt(1, 0, ids.lang, 4, 1);
  target.saved = 1;
  ErrorInfo errors;
  EXPECT_EQ(importFrom(target, path, &errors), 0);
  EXPECT_FALSE(errors.hasError());
  for (int table : {0, 1})
    for (int64_t position = 0; position < source.count(table); ++position)
      for (int k = 0; k < TagStore::stringCount; ++k)
        EXPECT_EQ(utf8(target.entryAt(table, position)->strings[k]), utf8(source.entryAt(table, position)->strings[k]))
            << table << " " << position << " " << k;
  for (int k : {2, 3, 5, 6}) EXPECT_EQ(utf8(target.namedStrings[k]), utf8(source.namedStrings[k])) << k;
  EXPECT_EQ(target.saved, 0);
  // The import never enables a program.
  EXPECT_EQ(target.getItemInt(0, 0, ids.br, 4), 0);

  // A second export of the imported programs writes the same file.
  EXPECT_EQ(exportTo(target, path + ".2"), exportTo(source, path + ".3"));
}

TEST(CfgExport, OnlyTheEventProgramsWithoutEnabledEntryPrograms) {
  const std::string path = testenv::freshDir("cfgexport-events") + "/programs.xml";
  CfgStore store;
  const Ids ids = buildStore(store);
  store.setTagStringStore(0, 0, ids.p, 1, u"$x = 1;"); // integer 4 is not 1
  const std::string file = exportTo(store, path);
  EXPECT_EQ(file.find("TAGNAME"), std::string::npos);
  EXPECT_EQ(file.find("TAGATT"), std::string::npos);
  for (const char *type : {"STARTVALIDATION", "ENDVALIDATION", "FUNCTIONS", "LINKCHECK"})
    EXPECT_NE(file.find(std::string("<program type=\"") + type + "\" />"), std::string::npos) << type;
}

TEST(CfgExport, ImportRules) {
  const std::string dir = testenv::freshDir("cfgexport-import");
  CfgStore store;
  const Ids ids = buildStore(store);
  for (int64_t id : {ids.p, ids.div, ids.br}) {
    store.setItemInt(0, 0, id, 4, 1);
    store.setItemInt(0, 0, id, 6, 1);
    store.setTagStringStore(0, 0, id, 1, u"old start");
    store.setTagStringStore(0, 0, id, 2, u"old end");
  }
  store.setItemInt(1, 0, ids.onclick, 4, 1);
  store.setNamedString(3, u"old");
  const int64_t gone = store.addEntryEx(1, u"gone", -1, 0, 4, -1, int32_t(ids.html));
  store.addEntryEx(1, u"kept", -1, 0, 4, -1, int32_t(ids.html));
  ASSERT_TRUE(store.deleteEntry(1, 0, gone)); // a free id inside the id map
  const std::string p = std::to_string(ids.p), div = std::to_string(ids.div), br = std::to_string(ids.br),
                    onclick = std::to_string(ids.onclick);
  testenv::writeFile(dir + "/in.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbprograms xml:space=\"preserve\">\n"
                     // small letters name the type too
                     " <program type=\"tagname\" id=\"" + p + "\">$new = 1;</program>\n"
                     // only line breaks: the program emptied and disabled
                     " <program type=\"TAGNAMECLOSE\" id=\"" + div + "\">\n\n</program>\n"
                     // without id, with a negative id, with empty content: skipped
                     " <program type=\"TAGNAME\">$x = 1;</program>\n"
                     " <program type=\"TAGNAME\" id=\"-3\">$x = 1;</program>\n"
                     " <program type=\"TAGNAME\" id=\"" + br + "\"></program>\n"
                     " <program type=\"TagAtt\" id=\"" + onclick + "\">$att = 1;</program>\n"
                     // an id that names no entry changes nothing
                     " <program type=\"TAGATT\" id=\"" + std::to_string(gone) + "\">$none = 1;</program>\n"
                     " <program type=\"UNKNOWN\" id=\"" + p + "\">$bad = 1;</program>\n"
                     " <program type=\"StartValidation\">$sv = 1;</program>\n"
                     " <other type=\"LINKCHECK\">$link = 1;</other>\n"
                     "</qnbprograms>\n");
  ErrorInfo errors;
  errors.setError(5, u"old error");
  ASSERT_EQ(importFrom(store, dir + "/in.xml", &errors), 0);
  EXPECT_FALSE(errors.hasError());

  EXPECT_EQ(utf8(store.getTagStringStoreText(0, 0, ids.p, 1)), "$new = 1;");
  EXPECT_EQ(store.getItemInt(0, 0, ids.p, 4), 1);
  EXPECT_EQ(utf8(store.getTagStringStoreText(0, 0, ids.div, 2)), "");
  EXPECT_EQ(store.getItemInt(0, 0, ids.div, 6), 0);
  EXPECT_EQ(store.getItemInt(0, 0, ids.div, 4), 1);
  EXPECT_EQ(utf8(store.getTagStringStoreText(0, 0, ids.br, 1)), "old start");
  EXPECT_EQ(utf8(store.getTagStringStoreText(1, 0, ids.onclick, 2)), "$att = 1;");
  EXPECT_EQ(utf8(store.getTagStringStoreText(1, 0, ids.lang, 2)), "");
  EXPECT_EQ(utf8(store.namedStrings[3]), "$sv = 1;");
  EXPECT_EQ(utf8(store.namedStrings[6]), "$link = 1;"); // the element's name does not matter
}

TEST(CfgExport, ImportFailures) {
  const std::string dir = testenv::freshDir("cfgexport-failures");
  testenv::writeFile(dir + "/broken.xml", "<qnbprograms>\n <program type=\"FUNCTIONS\">x\n</qnbprograms>\n");
  testenv::writeFile(dir + "/other.xml", "<programs>\n <program type=\"FUNCTIONS\">x</program>\n</programs>\n");
  struct Case {
    std::string file;
    int result;
    int32_t code;
    std::string text; // the beginning of the error text
  } cases[] = {
      {dir + "/missing.xml", -3, 2009010100, "can't load \"" + dir + "/missing.xml\""},
      {dir + "/broken.xml", -1, 0, ""},
      {dir + "/other.xml", -2, 2004121400, "can't find \"qnbprograms\" tag"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    Prompt prompt;
    CfgStore store;
    buildStore(store);
    ErrorInfo errors;
    ASSERT_EQ(importFrom(store, c.file, &errors), c.result);
    EXPECT_TRUE(errors.hasError());
    if (c.code) {
      EXPECT_EQ(errors.code, c.code);
    }
    ASSERT_NE(errors.text, nullptr);
    EXPECT_EQ(utf8(*errors.text).rfind(c.text, 0), 0u) << utf8(*errors.text);
    EXPECT_TRUE(store.namedStrings[5].isEmpty());
    EXPECT_EQ(importFrom(store, c.file, nullptr), c.result); // without a holder
  }
}

TEST(CfgExport, FileNamePrompts) {
  const std::string dir = testenv::freshDir("cfgexport-prompts");
  testenv::writeFile(dir + "/in.xml", "<qnbprograms><program type=\"FUNCTIONS\">$f = 1;</program></qnbprograms>");
  StrStore &remembered = loadProgramExportFileName();
  EXPECT_TRUE(RegistryAccess::valueExistsAt(u"ConfigProgramExportFileNameV260",
                                            std::u16string(productRegistryKey) + u"\\Zazuveriv DLL\\General"));
  remembered.setString(u16::fromUtf8(dir + "/missing.xml").c_str());

  CfgStore store;
  {
    // Cancelled: 1, the remembered name unchanged.
    Prompt prompt;
    prompt.button = dialog::IDCANCEL;
    prompt.input = u"/elsewhere.xml";
    EXPECT_EQ(store.importPrograms(nullptr, 1), 1); // flag 1, but the file does not exist: asked
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(utf8(prompt.shown[0].mainInstruction), "Load import from what file?");
    EXPECT_EQ(utf8(prompt.shown[0].inputText), dir + "/missing.xml");
    EXPECT_EQ(utf8(remembered), dir + "/missing.xml");

    store.exportPrograms(nullptr);
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(utf8(remembered), dir + "/missing.xml");
  }
  {
    // Without flag 1 the prompt comes also for an existing file; the entered name is remembered.
    Prompt prompt;
    prompt.input = u16::fromUtf8(dir + "/in.xml");
    EXPECT_EQ(store.importPrograms(nullptr, 0), 0);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(utf8(remembered), dir + "/in.xml");
    EXPECT_EQ(utf8(store.namedStrings[5]), "$f = 1;");
    // With flag 1 and an existing file: no prompt.
    store.setNamedString(5, u"");
    EXPECT_EQ(store.importPrograms(nullptr, 1), 0);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(utf8(store.namedStrings[5]), "$f = 1;");
  }
  {
    // A file that cannot be written: the error box, the configuration untouched.
    Prompt prompt;
    prompt.input = u16::fromUtf8(dir + "/no/such/folder/out.xml");
    store.saved = 1;
    store.exportPrograms(nullptr);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(utf8(prompt.shown[1].title), "Brindle: Error");
    EXPECT_EQ(utf8(prompt.shown[1].mainInstruction), "Error exporting to file.");
    EXPECT_FALSE(prompt.shown[1].content.empty());
    EXPECT_EQ(store.saved, 1);
  }
}

// Elements that name no entry (no id, an empty or non-numeric id, a negative one, one beyond the table's ids) and
// elements of an unknown type are skipped; the import goes on after them and reports success.
TEST(CfgExport, ElementsThatNameNoEntryAreSkipped) {
  const std::string dir = testenv::freshDir("cfgexport-skipped");
  CfgStore store;
  const Ids ids = buildStore(store);
  // The entries with id 0 of both tables: an id that defaults to 0 would reach them.
  TagStore *firstTag = store.getEntry(0, 0, 0);
  TagStore *firstAttribute = store.getEntry(1, 0, 0);
  ASSERT_NE(firstTag, nullptr);
  ASSERT_NE(firstAttribute, nullptr);
  ASSERT_NE(ids.lang, 0);
  store.setTagStringStore(0, 0, 0, 1, u"tag zero");
  store.setTagStringStore(1, 0, 0, 2, u"attribute zero");
  store.setItemInt(1, 0, 0, 4, 1);
  store.setNamedString(5, u"old functions");
  testenv::writeFile(dir + "/in.xml",
                     "<qnbprograms xml:space=\"preserve\">\n"
                     " <program type=\"TAGATT\" name=\"x\">$noId = 1;</program>\n"
                     " <program type=\"TAGATT\" id=\"\">$emptyId = 1;</program>\n"
                     " <program type=\"TAGATT\" id=\"abc\">$wordId = 1;</program>\n"
                     " <program type=\"TAGNAME\" id=\" 0x\">$oddId = 1;</program>\n"
                     " <program type=\"TAGNAME\" id=\"-1\">$negative = 1;</program>\n"
                     " <program type=\"TAGNAME\" id=\"99999999\">$beyond = 1;</program>\n"
                     " <program type=\"TAGNAME\" id=\"99999999999999\">$huge = 1;</program>\n"
                     " <program type=\"OTHER\">$other = 1;</program>\n"
                     " <program type=\"FUNCTIONS\">function g() { }</program>\n"
                     " <program type=\"TAGATT\" id=\"" + std::to_string(ids.lang) + "\">$after = 1;</program>\n"
                     "</qnbprograms>\n");
  ErrorInfo errors;
  ASSERT_EQ(importFrom(store, dir + "/in.xml", &errors), 0);
  EXPECT_FALSE(errors.hasError());
  EXPECT_EQ(utf8(store.getTagStringStoreText(0, 0, 0, 1)), "tag zero");
  EXPECT_EQ(utf8(store.getTagStringStoreText(1, 0, 0, 2)), "attribute zero");
  EXPECT_EQ(store.getItemInt(1, 0, 0, 4), 1);
  // The elements after the skipped ones are imported.
  EXPECT_EQ(utf8(store.namedStrings[5]), "function g() { }");
  EXPECT_EQ(utf8(store.getTagStringStoreText(1, 0, ids.lang, 2)), "$after = 1;");
}

// The file name first offered: the settings value, else programexport.xml in the home folder (then written to the
// settings).
TEST(CfgExport, FileNameFirstOffered) {
  const std::u16string key = std::u16string(productRegistryKey) + u"\\Zazuveriv DLL\\General";
  RegistryAccess::deleteValueAt(u"ConfigProgramExportFileNameV260", key);
  EXPECT_EQ(utf8(readProgramExportFileName()), u16::toUtf8(folders::home()) + "/programexport.xml");
  EXPECT_TRUE(RegistryAccess::valueExistsAt(u"ConfigProgramExportFileNameV260", key));

  RegistryAccess access;
  access.reopen(false);
  ASSERT_TRUE(access.openKey(u"\\" + key, true));
  ASSERT_TRUE(access.writeString(u"ConfigProgramExportFileNameV260", u"/data/mine.xml"));
  access.closeKeys();
  EXPECT_EQ(utf8(readProgramExportFileName()), "/data/mine.xml");
  RegistryAccess::deleteValueAt(u"ConfigProgramExportFileNameV260", key);
}

// A failed export (here: the file may not grow beyond a limit smaller than the new text) leaves the file it would
// replace as it was.
TEST(CfgExport, FailedExportKeepsTheOldFile) {
  const std::string path = testenv::freshDir("cfgexport-keep") + "/programs.xml";
  testenv::writeFile(path, "old programs");
  CfgStore store;
  buildStore(store);
  store.setNamedString(5, std::u16string(4000, u'x').c_str());
  Prompt prompt;
  prompt.input = u16::fromUtf8(path);
  {
    testenv::FileSizeLimit limit(1000);
    store.exportPrograms(nullptr);
  }
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_EQ(utf8(prompt.shown[1].title), "Brindle: Error");
  EXPECT_EQ(utf8(prompt.shown[1].mainInstruction), "Error exporting to file.");
  EXPECT_FALSE(prompt.shown[1].content.empty());
  EXPECT_EQ(testenv::readFile(path), "old programs");
}
