// The custom widget of the Message Filters page: the filter list.
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/options_form.h"
#include "dialogs/options_list_view.h"
#include "engine/dialogs/options_page_calls.h"
#include "engine/dialogs/options_window.h"

namespace {

using namespace optionsdialog;

void buildFilterList(TValOptionsForm &form, const ControlRow &row, QWidget *page, QVBoxLayout *layout) {
  QTableWidget *list = dialogs::makeReportList(
      page, QString::fromStdU16String(row.objectName),
      {QStringLiteral("Message ID"), QStringLiteral("Disable"), QStringLiteral("Msg Type"),
       QStringLiteral("Example Message (if available)")});
  // 75 pixels, or what the caption needs in the font in use; the example takes the rest.
  for (int column : {0, 2})
    list->setColumnWidth(column, std::max(75, list->horizontalHeader()->sectionSizeHint(column)));
  list->horizontalHeader()->setStretchLastSection(true);
  list->setMinimumHeight(160);
  layout->addWidget(list, 10);
  auto *calls = static_cast<MessageFilterCalls *>(form.model().pageSet(messageFilterPagesName));
  if (!calls) return;
  dialogs::connectReportList(
      *list, [&form, calls](int32_t selected) { calls->selectFilterRow(selected, form); }, {},
      [&form] { form.controlChanged(u"DeleteMsgIDRowBtn"); });
  calls->setFilterView([list, calls] { dialogs::showReportRows(*list, calls->filterRows(), calls->filterSelected()); });
  QObject::connect(list, &QObject::destroyed, [calls] { calls->setFilterView({}); });
}

} // namespace

void registerMessageFilterViews(OptionsViewRegistry &registry) {
  registry.addBuilder(messageFilterListName, buildFilterList);
  registry.addPageHook(PageId::messageFilters, [](TValOptionsForm &form, PageId, QWidget *) {
    if (auto *memo = qobject_cast<QPlainTextEdit *>(form.widgetNamed(u"MessageIDExampleMessageMemo"))) {
      memo->setReadOnly(true);
      memo->setMaximumHeight(80);
    }
  });
}
