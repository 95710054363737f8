// TEditPathMapForm over its model: the controls by name, OK and Cancel, the slash tip window and the folder picker.
#include "dialogs/path_map_edit_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/view_test_harness.h"

using namespace dialogs;

namespace {

std::u16string attribute(const KZNodeClass &element, const char16_t *name) {
  const char16_t *value = element.getAttributeValue(name, 0);
  return value ? value : u"(missing)";
}

struct Form {
  uint32_t tipFlags = 0x3FFFFFFF;
  PathMapEditModel model{&tipFlags};
  KZNodeClass element;
  TEditPathMapForm form{nullptr, model};
  Form() { element.setElementName(StrStore(pathMapElementName)); }
  QLineEdit *edit(const char *name) { return form.findChild<QLineEdit *>(name); }
};

TEST(PathMapEditView, AddNewTypesAMappingAndTheTipAsksOnce) {
  Form f;
  for (const char *name : {"MapFromEdit", "MapToEdit"}) EXPECT_NE(f.edit(name), nullptr) << name;
  for (const char *name : {"OKBtn", "CancelBtn"}) EXPECT_NE(f.form.findChild<QPushButton *>(name), nullptr) << name;
  ASSERT_NE(f.form.findChild<QToolButton *>("BrowseHTMLReportFilenameSpeedBtn"), nullptr);

  f.model.element = &f.element;
  f.model.EditPathMapMode = editPathMapAdd;
  f.form.prepare();
  EXPECT_EQ(f.form.windowTitle(), "Add New Path Mapping");
  f.edit("MapFromEdit")->setText(QStringLiteral("  http://127.0.0.1:8080/site/ "));
  f.edit("MapToEdit")->setText(QStringLiteral("/tmp"));
  EXPECT_FALSE(ui::screenshot(f.form, "path-map-edit-add").isEmpty());

  // OK: the slash tip opens (modal, owned by the form); its box is ticked, and the tip stays away next time.
  QString tipText;
  QTimer::singleShot(0, [&] {
    ui::TipForm *tip = ui::TipForm::current();
    ASSERT_NE(tip, nullptr);
    tipText = tip->findChild<QWidget *>("TipTextBox") ? QStringLiteral("shown") : QString();
    tip->findChild<QCheckBox *>("NotAgainCheckBox")->setChecked(true);
    tip->findChild<QPushButton *>("OKBtn")->click();
  });
  f.form.findChild<QPushButton *>("OKBtn")->click();
  EXPECT_EQ(tipText, "shown");
  EXPECT_EQ(f.form.result(), QDialog::Accepted);
  EXPECT_TRUE(f.model.changed());
  EXPECT_EQ(attribute(f.element, pathMapFromAttribute), u"http://127.0.0.1:8080/site/");
  EXPECT_EQ(attribute(f.element, pathMapToAttribute), u"/tmp");
  EXPECT_EQ(f.tipFlags & pathMapSlashTipBit, 0u);

  f.model.EditPathMapMode = editPathMapEdit;
  f.form.prepare();
  EXPECT_EQ(f.form.windowTitle(), "Edit Path Mapping");
  EXPECT_EQ(f.edit("MapFromEdit")->text(), "http://127.0.0.1:8080/site/");
  EXPECT_FALSE(ui::screenshot(f.form, "path-map-edit").isEmpty());
  f.edit("MapToEdit")->setText(QStringLiteral("/usr"));
  f.form.findChild<QPushButton *>("OKBtn")->click(); // no tip window: nothing to close
  EXPECT_EQ(ui::TipForm::current(), nullptr);
  EXPECT_EQ(attribute(f.element, pathMapToAttribute), u"/usr");
}

TEST(PathMapEditView, CancelChangesNothing) {
  Form f;
  f.element.addAttributeString(pathMapFromAttribute, u"http://example.test/");
  f.element.addAttributeString(pathMapToAttribute, u"http://mirror.test/");
  f.model.element = &f.element;
  f.model.EditPathMapMode = editPathMapEdit;
  QTimer::singleShot(0, [&] {
    f.edit("MapFromEdit")->setText(QStringLiteral("changed"));
    f.form.findChild<QPushButton *>("CancelBtn")->click();
  });
  EXPECT_FALSE(f.form.edit());
  EXPECT_EQ(attribute(f.element, pathMapFromAttribute), u"http://example.test/");
  EXPECT_FALSE(f.model.changed());
}

TEST(PathMapEditView, TheFolderPickerStartsAtTheTypedFolder) {
  Form f;
  f.model.element = &f.element;
  f.model.EditPathMapMode = editPathMapEdit;
  f.form.prepare();
  ui::FileDialogSetup asked;
  ui::setFileDialogPresenter([&asked](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
    asked = setup;
    choice.files = {u"/srv/www/chosen"};
    return true;
  });
  f.edit("MapFromEdit")->setText(QStringLiteral("/srv/www"));
  f.form.findChild<QToolButton *>("BrowseHTMLReportFilenameSpeedBtn")->click();
  ui::setFileDialogPresenter({});
  EXPECT_EQ(asked.kind, ui::FileDialogKind::folder);
  EXPECT_EQ(asked.title, u"Select Folder to Map From");
  EXPECT_EQ(asked.acceptLabel, u"Select");
  EXPECT_EQ(asked.folder, u"/srv/www");
  EXPECT_EQ(f.edit("MapFromEdit")->text(), "/srv/www/chosen");
}

} // namespace
