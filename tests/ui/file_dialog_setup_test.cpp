#include "ui/file_dialog_setup.h"

#include <gtest/gtest.h>

namespace {

using ui::FileDialogSetup;
using ui::FileDialogType;

const FileDialogType allFiles{u"All Files (*.*)", u"*.*"};

TEST(FileDialogSetup, EachSetterLeavesItsTypeThenAllFiles) {
  struct Case {
    void (*setter)(FileDialogSetup *);
    FileDialogType type;
    const char16_t *extension;
  };
  const Case cases[] = {
      {ui::setBatchWizardOptionsFilter, {u"Batch Wizard Options (*.bwo)", u"*.bwo"}, u"bwo"},
      {ui::setConfigFileFilter, {u"Brindle Config Files (*.cfg)", u"*.cfg"}, u"cfg"},
      {ui::setCssFileFilter, {u"CSS Files (*.css)", u"*.css"}, u"css"},
      {ui::setApplicationFilter, {u"Application (*.exe)", u"*.exe"}, u"exe"},
      {ui::setHtmlFileFilter, {u"HTML Files (*.html,*.htm;*.xhtml)", u"*.html;*.htm;*.xhtml"}, u"html"},
      {ui::setTextFileFilter, {u"Text Files (*.txt)", u"*.txt"}, u"txt"},
      {ui::setUserFunctionFileFilter, {u"User Function Files (*.cfg,*.txt)", u"*.cfg;*.txt"}, u"cfg"},
      {ui::setEngineOptionsFilter, {u"Vizavodod Uzazaz Options (*.veo)", u"*.veo"}, u"veo"},
      {ui::setWavFileFilter, {u"WAV Files (*.wav)", u"*.wav"}, u"wav"},
      {ui::setXslFileFilter, {u"XSLT Style Sheet (*.xsl)", u"*.xsl"}, u"xsl"},
  };
  for (const Case &c : cases) {
    FileDialogSetup dialog;
    dialog.types = {{u"Old", u"*.old"}, {u"Older", u"*.older"}, {u"Oldest", u"*.oldest"}};
    dialog.selectedType = 3;
    c.setter(&dialog);
    const std::vector<FileDialogType> expected{c.type, allFiles};
    EXPECT_EQ(dialog.types, expected);
    EXPECT_EQ(dialog.selectedType, 1);
    EXPECT_EQ(dialog.defaultExtension, c.extension);
    c.setter(nullptr);
  }
}

TEST(FileDialogSetup, CommonSteps) {
  FileDialogSetup dialog;
  dialog.defaultExtension = u"txt";
  ui::setFileDialogFilter(&dialog, u"Pages (*.page)", u"*.page", nullptr);
  EXPECT_EQ(dialog.defaultExtension, u"txt");
  EXPECT_EQ(dialog.types.size(), 2u);
  ui::setAllFilesFilter(&dialog);
  EXPECT_EQ(dialog.types, std::vector<FileDialogType>{allFiles});
  EXPECT_EQ(dialog.selectedType, 1);
  ui::addFileDialogType(&dialog, nullptr, u"*.x");
  ui::addFileDialogType(&dialog, u"X", nullptr);
  EXPECT_EQ(dialog.types.size(), 1u);
  ui::clearCollectionIfAny(&dialog);
  EXPECT_TRUE(dialog.types.empty());
}

TEST(FileDialogSetup, TypeFromText) {
  struct Case {
    const char16_t *text;
    int32_t result;
    const char16_t *mask;
  };
  const Case cases[] = {
      {u"Style sheets (*.css;*.less)", 0, u"*.css;*.less"},
      {u"Empty ()", 0, u""},
      {u"Two (*.a) (*.b)", 0, u"*.a"},
      {u"No parentheses", -1, nullptr},
      {u"Unclosed (*.a", -1, nullptr},
      {u"Closed first ) then (", -1, nullptr},
  };
  for (const Case &c : cases) {
    FileDialogSetup dialog;
    EXPECT_EQ(ui::addFileDialogTypeFromText(&dialog, c.text), c.result);
    if (c.mask) {
      EXPECT_EQ(dialog.types, (std::vector<FileDialogType>{{c.text, c.mask}}));
    } else {
      EXPECT_TRUE(dialog.types.empty());
    }
  }
}

TEST(FileDialogSetup, PointsTheDialogAtAPath) {
  struct Case {
    ui::FileDialogKind kind;
    const char16_t *path;
    uint32_t flags;
    const char16_t *fileName;
    const char16_t *folder;
  };
  using ui::FileDialogKind;
  const Case cases[] = {
      {FileDialogKind::open, u"/data/site/index.html", 0, u"index.html", u"/data/site"},
      {FileDialogKind::save, u"/data/site/index.html", 0, u"index.html", u"/data/site"},
      {FileDialogKind::open, u"/a/one.htm;/b/two.htm", ui::setupFirstOfList, u"one.htm", u"/a"},
      {FileDialogKind::save, u"/a/one.htm;/b/two.htm", ui::setupFirstOfList, u"two.htm", u"/a/one.htm;/b"},
      {FileDialogKind::open, u"/data/site/index.html", ui::setupKeepFileName, u"kept.txt", u"/data/site"},
      {FileDialogKind::open, u"/srv/a:b.html", 0, u"a:b.html", u"/srv"},
      {FileDialogKind::open, u"/index.html", 0, u"index.html", u"/"},
      {FileDialogKind::open, u"index.html", 0, u"index.html", u""},
      {FileDialogKind::open, u"", 0, u"", u""},
  };
  for (const Case &c : cases) {
    FileDialogSetup dialog;
    dialog.kind = c.kind;
    dialog.fileName = u"kept.txt";
    dialog.folder = u"/old";
    ui::setupFileDialog(&dialog, c.path, c.flags);
    EXPECT_EQ(dialog.fileName, c.fileName);
    EXPECT_EQ(dialog.folder, c.folder);
  }
  ui::setupFileDialog(nullptr, u"/a/b", 0);
}

TEST(FileDialogSetup, MasksBecomeQtNameFilters) {
  EXPECT_EQ(ui::qtNameFilter({u"HTML Files (*.html,*.htm;*.xhtml)", u"*.html;*.htm;*.xhtml"}),
            u"HTML Files (*.html,*.htm;*.xhtml) (*.html *.htm *.xhtml)");
  EXPECT_EQ(ui::qtNameFilter(allFiles), u"All Files (*.*) (*.*)");
}

} // namespace
