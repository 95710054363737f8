// The custom widgets of the link checking pages: the filters' "Edit list" buttons (the list editor, made on first
// use and kept by the window) and the path map list with the path mapping dialog (also made once and kept).
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/options_form.h"
#include "dialogs/options_list_view.h"
#include "dialogs/path_map_edit_view.h"
#include "engine/dialogs/options_page_calls.h"
#include "engine/dialogs/options_window.h"
#include "ui/qt/list_editor_view.h"

namespace {

using namespace optionsdialog;

QString qs(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

// What the window keeps for these pages: the list editor and the path mapping dialog, made on first use.
class LinkViewState : public QObject {
public:
  explicit LinkViewState(QObject *form) : QObject(form) { setObjectName(QStringLiteral("LinkViewState")); }
  ui::ListEditorForm *listEditor = nullptr;
  dialogs::TEditPathMapForm *pathMapForm = nullptr;
};

LinkViewState &stateOf(TValOptionsForm &form) {
  if (QObject *found = form.findChild<QObject *>(QStringLiteral("LinkViewState"), Qt::FindDirectChildrenOnly))
    return *static_cast<LinkViewState *>(found);
  return *new LinkViewState(&form);
}

// Keeps the two columns at 40% and 60% of the list's width, each minus 2 pixels.
class ProportionalColumns : public QObject {
public:
  explicit ProportionalColumns(QTableWidget *list) : QObject(list), list_(list) {
    list->viewport()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize) {
      const int width = list_->viewport()->width();
      list_->setColumnWidth(0, width * 40 / 100 - 2);
      list_->setColumnWidth(1, width * 60 / 100 - 2);
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QTableWidget *list_;
};

LinkPagesCalls *callsOf(TValOptionsForm &form) {
  return static_cast<LinkPagesCalls *>(form.model().pageSet(linkPagesName));
}

void addFilterButton(OptionsViewRegistry &registry, const char16_t *button, const char16_t *edit) {
  registry.addBuilder(button, [edit](TValOptionsForm &form, const ControlRow &row, QWidget *page, QVBoxLayout *layout) {
    auto *list = new QToolButton(page);
    list->setObjectName(qs(row.objectName));
    list->setText(QStringLiteral("..."));
    list->setToolTip(qs(row.caption));
    layout->addWidget(list, 0, Qt::AlignRight);
    QObject::connect(list, &QToolButton::clicked, &form, [&form, edit] {
      auto *target = qobject_cast<QLineEdit *>(form.widgetNamed(edit));
      ui::editTextWithListEditor(&form, stateOf(form).listEditor, target, u';');
    });
  });
}

void buildPathMapList(TValOptionsForm &form, const ControlRow &row, QWidget *page, QVBoxLayout *layout) {
  QTableWidget *list =
      dialogs::makeReportList(page, qs(row.objectName), {QStringLiteral("Map From"), QStringLiteral("Map To")});
  new ProportionalColumns(list);
  list->setMinimumHeight(160);
  layout->addWidget(list, 10);
  LinkPagesCalls *calls = callsOf(form);
  if (!calls) return;
  dialogs::connectReportList(
      *list, [&form, calls](int32_t selected) { calls->selectPathMapRow(selected, form); },
      [&form] { form.controlChanged(u"PathMapEditRowBtn"); }, [&form] { form.controlChanged(u"DeletePathMapRowBtn"); });
  auto refresh = [list, calls] { dialogs::showReportRows(*list, calls->pathMapRows(), calls->pathMapSelected()); };
  calls->setPathMapView(dialogs::pathMapDialogRunner(&form, stateOf(form).pathMapForm), refresh);
  QObject::connect(list, &QObject::destroyed, [calls] { calls->setPathMapView({}, {}); });
}

} // namespace

void registerLinkViews(OptionsViewRegistry &registry) {
  addFilterButton(registry, excludeFilterButtonName, u"LinkCheckExcludeFilterEdit");
  addFilterButton(registry, alwaysBadFilterButtonName, u"LinkCheckAlwaysBadFilterEdit");
  addFilterButton(registry, alwaysGoodFilterButtonName, u"LinkCheckAlwaysGoodFilterEdit");
  registry.addBuilder(pathMapListName, buildPathMapList);
  registry.addPageHook(PageId::pathMapping, [](TValOptionsForm &form, PageId, QWidget *) {
    if (auto *memo = qobject_cast<QPlainTextEdit *>(form.widgetNamed(u"PathMappingMemo"))) {
      memo->setReadOnly(true);
      memo->setMaximumHeight(80);
    }
  });
}
