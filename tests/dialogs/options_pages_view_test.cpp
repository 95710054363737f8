// The link checking pages and the Message Filters page in the options window (TValOptionsForm over
// OptionsDialogModel): their rows' widgets by name, loading and reading, a mapping added through the path mapping
// dialog is listed, a filter's box writes its attribute, and pictures of the pages.
#include "dialogs/options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/config_class.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_calls.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

using namespace optionsdialog;

namespace {

// A configuration whose data folder holds the path map and filter files, and the window over it, shown.
struct Window {
  // The order of the members matters. The folder must exist before the constructor body uses it,
  // and each object below is made from one above it. Destruction runs the other way, so the form
  // goes before its model, the model before the configuration and the configuration before global.
  std::string folder = testenv::freshDir("window");
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  std::unique_ptr<OptionsDialogModel> model;
  std::unique_ptr<TValOptionsForm> form;

  Window(const std::string &pathMap, const std::string &filters) {
    // Set before the configuration is made from global, so that the two files written below are
    // looked for in this test's own folder.
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    configuration = std::make_unique<ConfigClass>(global);
    configuration->linkChecking.reset(LinkCheckOptionGroup::resetValues);
    // Comes after the reset, which would otherwise put the filter back to its starting value.
    configuration->linkChecking.excludeFilter.setString(u"*.pdf;http://example.test/private/*");
    // Both files have to be on disk before loadMsgIdConfig() and the model are called on to read
    // them.
    testenv::writeFile(folder + "/linkcheckercfg.xml", pathMap);
    testenv::writeFile(folder + "/msgidcfg.xml", filters);
    configuration->loadMsgIdConfig(nullptr);
    model = std::make_unique<OptionsDialogModel>(*configuration, 0);
    form = std::make_unique<TValOptionsForm>(*model, nullptr);
    form->resize(900, 560);
    form->show();
    QApplication::processEvents();
  }
  // Opens the page as a click on its tree node does.
  void open(PageId page) {
    // Goes through the tree, so the window does the same work as for a user's selection, and the
    // tests can name a page by its PageId.
    form->selectNode(nodeOfPage(page));
    QApplication::processEvents();
  }
  // Finds widgets on pages that are not open as well. The result is null when no child has both
  // this name and this type.
  template <class T> T *child(const char *name) { return form->findChild<T *>(QString::fromUtf8(name)); }
  // The window with the page open, for its picture.
  QWidget &page(PageId page) {
    open(page);
    return *form;
  }
};

const std::string pathMapFile = "<linkcheckercfg><pathmapcfgset><pathmapcfg basebeginswith=\"http://127.0.0.1:8080/site/\" "
                                "mapto=\"/srv/www/site/\"/></pathmapcfgset></linkcheckercfg>";
// Three filters for three cases: one by id that is disabled with "true", one by text with neither
// an id nor a disable attribute, and one whose "TRUE" in capitals is listed as written but does
// not check the box.
const std::string filterFile =
    "<msgidcfgset><msgidcfg id=\"2001\" disable=\"true\" msgtype=\"warning\" examplemsg=\"The attribute "
    "&quot;align&quot; is deprecated.\"/><msgidcfg textmatch=\"obsolete\" examplemsg=\"x\"/>"
    "<msgidcfg id=\"2002\" disable=\"TRUE\" msgtype=\"error\"/></msgidcfgset>";

TEST(LinkCheckingPagesView, LoadingAndReadingTheEdits) {
  Window w(pathMapFile, filterFile);
  for (const char *name : {"DisableEmailSyntaxCheck", "CaseSensitiveLinkChecking", "EnableHTTPSLinkChecking",
                           "AutoDetectTextLinkFiles", "EnableMXChecking", "RecheckBadLinks", "TempRedirectsOKCheckBox",
                           "EnableLinkCheckingFilters"})
    ASSERT_NE(w.child<QCheckBox>(name), nullptr) << name;
  // No page has been opened yet, so these checks also show that the controls are loaded when the
  // window is made and not at the first visit to their page.
  EXPECT_FALSE(w.child<QCheckBox>("DisableEmailSyntaxCheck")->isChecked());
  EXPECT_TRUE(w.child<QCheckBox>("CaseSensitiveLinkChecking")->isChecked());
  EXPECT_EQ(w.child<QLineEdit>("MaxLinkChecksEdit")->text(), "15");
  EXPECT_EQ(w.child<QComboBox>("RedirLinksComboBox")->currentText(), "Warning");
  EXPECT_EQ(w.child<QLabel>("LinkCacheEntriesLabel")->text(), "Links in cache: 0");
  EXPECT_EQ(w.child<QLineEdit>("LinkCheckExcludeFilterEdit")->text(), "*.pdf;http://example.test/private/*");
  w.open(PageId::linkChecking);
  EXPECT_FALSE(ui::screenshot(w.page(PageId::linkChecking), "options-link-checking").isEmpty());

  // The filters box enables the filter controls.
  w.child<QCheckBox>("EnableLinkCheckingFilters")->click();
  EXPECT_FALSE(w.child<QLineEdit>("LinkCheckExcludeFilterEdit")->isEnabled());
  EXPECT_FALSE(w.child<QToolButton>("LinkCheckExcludeFilterButton")->isEnabled());
  EXPECT_EQ(w.model->working.linkChecking.flags & 0x4u, 0u);
  w.child<QCheckBox>("EnableLinkCheckingFilters")->click();
  EXPECT_TRUE(w.child<QLineEdit>("LinkCheckExcludeFilterEdit")->isEnabled());
  w.open(PageId::linkFilters);
  EXPECT_FALSE(ui::screenshot(w.page(PageId::linkFilters), "options-link-filters").isEmpty());

  // Reading: the ranges, the redirect type, and a case-only filter change marks the link cache for a reset.
  w.child<QLineEdit>("MaxLinkChecksEdit")->setText(QStringLiteral("999"));
  w.child<QLineEdit>("HTTPTimeoutEdit")->setText(QStringLiteral("0"));
  w.child<QComboBox>("RedirLinksComboBox")->setCurrentIndex(2);
  w.child<QLineEdit>("LinkCheckExcludeFilterEdit")->setText(QStringLiteral("*.PDF;http://example.test/private/*"));
  // The calls above changed only the widgets; this one carries the values into the working copy
  // within their limits. 999 becomes 200, 0 becomes 1, and list index 2 is stored as type 3.
  w.model->readControls(*w.form);
  EXPECT_EQ(w.model->working.linkChecking.maxHttpLinkChecks, 200);
  EXPECT_EQ(w.model->working.linkChecking.httpTimeoutSeconds, 1);
  EXPECT_EQ(w.model->working.linkChecking.redirectMessageType, 3);
  EXPECT_NE(w.model->marks & DialogMarks::linkCacheResetPending, 0u);
}

TEST(LinkCheckingPagesView, AMappingAddedThroughTheDialogIsListed) {
  Window w(pathMapFile, filterFile);
  w.open(PageId::pathMapping);
  auto *list = w.child<QTableWidget>("PathMappingListView");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->item(0, 1)->text(), "/srv/www/site/");

  // Add New opens the path mapping dialog; the timer types a mapping into it and presses OK.
  QTimer::singleShot(0, [] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // Leaves only the lambda when it fails; the test itself is still inside the click on the Add
    // button.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Add New Path Mapping");
    dialog->findChild<QLineEdit *>("MapFromEdit")->setText(QStringLiteral("http://127.0.0.1:8080/docs/"));
    dialog->findChild<QLineEdit *>("MapToEdit")->setText(QStringLiteral("http://mirror.test/docs/"));
    dialog->findChild<QPushButton *>("OKBtn")->click();
  });
  w.child<QPushButton>("PathMapAddRowBtn")->click();
  // The new mapping goes below the one from the file, as row 1. It is also selected, which is why
  // the memo shows it without another click.
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->item(1, 0)->text(), "http://127.0.0.1:8080/docs/");
  EXPECT_EQ(list->item(1, 1)->text(), "http://mirror.test/docs/");
  EXPECT_TRUE(list->item(1, 0)->isSelected());
  EXPECT_EQ(w.child<QPlainTextEdit>("PathMappingMemo")->toPlainText(),
            "Map From: http://127.0.0.1:8080/docs/\nMap To: http://mirror.test/docs/");
  // Masked and compared with the pair, so the check fails if either mark is missing; a test
  // against 0 would pass with just one of them.
  EXPECT_EQ(w.model->marks & (DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending),
            DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending);
  EXPECT_FALSE(ui::screenshot(w.page(PageId::pathMapping), "options-path-mapping").isEmpty());

  // Selecting the first row shows it in the memo; Delete removes it.
  list->selectRow(0);
  EXPECT_EQ(w.child<QPlainTextEdit>("PathMappingMemo")->toPlainText(),
            "Map From: http://127.0.0.1:8080/site/\nMap To: /srv/www/site/");
  // Works on the selected row, so the mapping from the file goes and the added one moves up to row
  // 0.
  w.child<QPushButton>("DeletePathMapRowBtn")->click();
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->item(0, 0)->text(), "http://127.0.0.1:8080/docs/");
}

TEST(MessageFiltersPageView, TheBoxWritesTheFiltersAttribute) {
  Window w(pathMapFile, filterFile);
  w.open(PageId::messageFilters);
  auto *list = w.child<QTableWidget>("MessageIDListView");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rowCount(), 3);
  // This filter has no id, so the list shows the text it matches.
  EXPECT_EQ(list->item(1, 3)->text(), "TEXT MATCH: obsolete");
  EXPECT_EQ(list->item(2, 1)->text(), "TRUE");
  auto *box = w.child<QCheckBox>("DisableMsgIDRowCheckBox");
  // No row is selected yet, so the box has no filter to write to and stays disabled.
  EXPECT_FALSE(box->isEnabled());

  list->selectRow(2);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
  // Writes lower-case "true" over the file's "TRUE", both in the list and in the filter's node.
  // The next click stores "false" and does not take the attribute away.
  box->click();
  EXPECT_EQ(list->item(2, 1)->text(), "true");
  // List row 2 is child 2 of the model's copy. The pointer is borrowed from that copy and is used
  // here only before the reset button is pressed.
  KZNodeClass *filter = w.model->messageFilterCopy->childAt(2);
  EXPECT_EQ(u16::toUtf8(filter->getAttributeValue(u"disable", 0)), "true");
  box->click();
  EXPECT_EQ(u16::toUtf8(filter->getAttributeValue(u"disable", 0)), "false");
  // Selecting a row loads the box from that filter, here one with disable="true". The memo shows
  // the message with its &quot; entities turned into plain quotes.
  list->selectRow(0);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(w.child<QPlainTextEdit>("MessageIDExampleMessageMemo")->toPlainText(),
            "The attribute \"align\" is deprecated.");
  EXPECT_FALSE(ui::screenshot(w.page(PageId::messageFilters), "options-message-filters").isEmpty());

  // Reset answered No: nothing changes.
  std::vector<dialog::TaskDialogRequest> asked;
  // Installed only now, for the one question that follows. It answers No whatever the default
  // button is, and keeps the whole request so that the title can be checked.
  dialog::setTaskPresenter([&asked](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    asked.push_back(request);
    answer.button = dialog::IDNO;
    return true;
  });
  w.child<QPushButton>("ResetMsgIDRowButton")->click();
  // Taken away before the next ASSERT, which can end the test early: the presenter refers to
  // asked, a local that would then be gone, and there is no fixture here to clear it.
  dialog::setTaskPresenter({});
  ASSERT_EQ(asked.size(), 1u); // the page's button shows no result box
  EXPECT_EQ(asked[0].title, u"Brindle: Reset Message Filters?");
  // The three filters from the file are still listed after the No.
  EXPECT_EQ(list->rowCount(), 3);
}

} // namespace
