// The options dialog's link checking sheets and message filters sheet over their models: the controls by name,
// loading and reading, a mapping added through the path map dialog is listed, a filter's box writes its attribute.
#include "dialogs/options_pages_links_view.h"
#include "dialogs/options_pages_message_filters_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/config_class.h"
#include "engine/dialogs/path_map_edit.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

using namespace dialogs;

namespace {

// A configuration whose data folder holds the given filter and path map files.
struct Files {
  std::string folder = testenv::freshDir("sheets");
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  explicit Files(const std::string &pathMap, const std::string &filters = {}) {
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    configuration = std::make_unique<ConfigClass>(global);
    testenv::writeFile(folder + "/linkcheckercfg.xml", pathMap);
    if (!filters.empty()) {
      testenv::writeFile(folder + "/msgidcfg.xml", filters);
      configuration->loadMsgIdConfig(nullptr);
    }
  }
};

struct Sheets {
  Files files;
  uint32_t marks = 0;
  bool running = false;
  LinkCheckPages pages;
  PathMapPage pathMap;
  QWidget owner;
  LinkCheckingSheets sheets;
  explicit Sheets(const std::string &pathMap)
      : files(pathMap),
        pages(files.configuration->linkChecking, files.configuration->validator.validatorFlags2, marks, running),
        pathMap(*files.configuration, marks, running), sheets(&owner, pages, this->pathMap) {
    files.configuration->linkChecking.reset(LinkCheckOptionGroup::resetValues);
    files.configuration->validator.validatorFlags2 = 0x3F8D8000;
  }
};

template <class T> T *child(QWidget *sheet, const char *name) { return sheet->findChild<T *>(QString::fromUtf8(name)); }

TEST(LinkCheckingSheetsView, LoadingAndReadingTheEdits) {
  Sheets s("<linkcheckercfg><pathmapcfgset/></linkcheckercfg>");
  s.files.configuration->linkChecking.excludeFilter.setString(u"*.pdf;http://example.test/private/*");
  s.sheets.loadControls();
  QWidget *page = s.sheets.linkCheckingSheet();
  for (const LinkCheckBox &box : linkCheckingBoxes) ASSERT_NE(child<QCheckBox>(page, box.name), nullptr) << box.name;
  EXPECT_EQ(child<QLineEdit>(page, "MaxLinkChecksEdit")->text(), "15");
  EXPECT_EQ(child<QComboBox>(page, "RedirLinksComboBox")->currentText(), "Warning");
  EXPECT_EQ(child<QComboBox>(page, "RedirLinksComboBox")->count(), 3);
  EXPECT_EQ(child<QLabel>(page, "LinkCacheEntriesLabel")->text(), "Links in cache: 0");
  page->resize(620, 420);
  EXPECT_FALSE(ui::screenshot(*page, "options-link-checking").isEmpty());

  QWidget *filters = s.sheets.filtersSheet();
  EXPECT_EQ(child<QLineEdit>(filters, "LinkCheckExcludeFilterEdit")->text(), "*.pdf;http://example.test/private/*");
  EXPECT_TRUE(child<QLineEdit>(filters, "LinkCheckExcludeFilterEdit")->isEnabled());
  child<QCheckBox>(filters, "EnableLinkCheckingFilters")->click();
  EXPECT_FALSE(child<QLineEdit>(filters, "LinkCheckExcludeFilterEdit")->isEnabled());
  child<QCheckBox>(filters, "EnableLinkCheckingFilters")->click();
  filters->resize(620, 360);
  EXPECT_FALSE(ui::screenshot(*filters, "options-link-filters").isEmpty());

  child<QLineEdit>(page, "MaxLinkChecksEdit")->setText(QStringLiteral("0"));
  child<QLineEdit>(page, "HTTPTimeoutEdit")->setText(QStringLiteral("0"));
  child<QComboBox>(page, "RedirLinksComboBox")->setCurrentText(QStringLiteral("Error"));
  child<QLineEdit>(filters, "LinkCheckExcludeFilterEdit")->setText(QStringLiteral("*.PDF;http://example.test/private/*"));
  s.sheets.readControls();
  EXPECT_EQ(s.files.configuration->linkChecking.maxHttpLinkChecks, 1);
  EXPECT_EQ(s.files.configuration->linkChecking.httpTimeoutSeconds, 1);
  EXPECT_EQ(s.files.configuration->linkChecking.redirectMessageType, 3);
  EXPECT_EQ(s.marks & markLinkCacheResetPending, markLinkCacheResetPending);
}

TEST(LinkCheckingSheetsView, AMappingAddedThroughTheDialogIsListed) {
  Sheets s("<linkcheckercfg><pathmapcfgset><pathmapcfg basebeginswith=\"http://127.0.0.1:8080/site/\" "
           "mapto=\"/srv/www/site/\"/></pathmapcfgset></linkcheckercfg>");
  s.sheets.loadPathMapList();
  QWidget *page = s.sheets.pathMappingSheet();
  auto *list = child<QTableWidget>(page, "PathMappingListView");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rowCount(), 1);

  // Add New opens the path map dialog; the timer types a mapping into it and presses OK.
  QTimer::singleShot(0, [] {
    auto *form = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Add New Path Mapping");
    form->findChild<QLineEdit *>("MapFromEdit")->setText(QStringLiteral("http://127.0.0.1:8080/docs/"));
    form->findChild<QLineEdit *>("MapToEdit")->setText(QStringLiteral("http://mirror.test/docs/"));
    form->findChild<QPushButton *>("OKBtn")->click();
  });
  child<QPushButton>(page, "PathMapAddRowBtn")->click();
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->item(1, 0)->text(), "http://127.0.0.1:8080/docs/");
  EXPECT_EQ(list->item(1, 1)->text(), "http://mirror.test/docs/");
  EXPECT_TRUE(list->item(1, 0)->isSelected());
  EXPECT_EQ(child<QPlainTextEdit>(page, "PathMappingMemo")->toPlainText(),
            "Map From: http://127.0.0.1:8080/docs/\nMap To: http://mirror.test/docs/");
  EXPECT_EQ(s.marks & (markPathMapChanged | markLinkCacheResetPending), markPathMapChanged | markLinkCacheResetPending);
  page->resize(620, 360);
  EXPECT_FALSE(ui::screenshot(*page, "options-path-mapping").isEmpty());
}

TEST(MessageFiltersSheetView, TheBoxWritesTheFiltersAttribute) {
  Files files("<linkcheckercfg/>",
              "<msgidcfgset><msgidcfg id=\"2001\" disable=\"true\" msgtype=\"warning\" examplemsg=\"The attribute "
              "&quot;align&quot; is deprecated.\"/><msgidcfg textmatch=\"obsolete\" examplemsg=\"x\"/>"
              "<msgidcfg id=\"2002\" disable=\"TRUE\" msgtype=\"error\"/></msgidcfgset>");
  uint32_t marks = 0;
  MessageFilterPage page(*files.configuration, marks);
  QWidget owner;
  MessageFiltersSheet sheet(&owner, page);
  sheet.loadMessageFilterList();
  QWidget *widget = sheet.sheet();
  auto *list = child<QTableWidget>(widget, "MessageIDListView");
  ASSERT_EQ(list->rowCount(), 3);
  EXPECT_EQ(list->item(1, 3)->text(), "TEXT MATCH: obsolete");
  EXPECT_EQ(list->item(2, 1)->text(), "TRUE");
  auto *box = child<QCheckBox>(widget, "DisableMsgIDRowCheckBox");
  EXPECT_FALSE(box->isEnabled());

  list->selectRow(2);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
  box->click();
  EXPECT_EQ(list->item(2, 1)->text(), "true");
  EXPECT_EQ(u16::toUtf8(page.rows()[2].element->getAttributeValue(u"disable", 0)), "true");
  box->click();
  EXPECT_EQ(u16::toUtf8(page.rows()[2].element->getAttributeValue(u"disable", 0)), "false");
  list->selectRow(0);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(child<QPlainTextEdit>(widget, "MessageIDExampleMessageMemo")->toPlainText(),
            "The attribute \"align\" is deprecated.");
  widget->resize(620, 360);
  EXPECT_FALSE(ui::screenshot(*widget, "options-message-filters").isEmpty());

  // Reset answered No from the menu: the result box says so and the list stays.
  std::vector<dialog::TaskDialogRequest> asked;
  dialog::setTaskPresenter([&asked](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    asked.push_back(request);
    answer.button = dialog::IDNO;
    return true;
  });
  sheet.resetMessageFilters(true);
  dialog::setTaskPresenter({});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].content, u"The message filters were not reset.");
  EXPECT_EQ(list->rowCount(), 3);
}

} // namespace
