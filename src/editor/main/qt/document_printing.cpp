#include "editor/main/qt/document_printing.h"

#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTextBlock>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/task_dialog.h"
#include "editor/app/qt/editor_printer.h"
#include "platform/dialog.h"
#include "ui/qt/form_geometry.h"

namespace {

void showPrintError(const mainwin::PrintErrorBox &box) {
  TaskDialogParams params;
  if (!box.footer.empty()) params.setFooter(box.footer.c_str(), 4);
  KZTaskDialogMBW(nullptr, box.text.c_str(), box.title.c_str(), dialog::MB_ICONERROR, box.instruction.c_str(),
                  &params);
}

struct BusyScope {
  const std::function<void(int32_t)> &change;
  explicit BusyScope(const std::function<void(int32_t)> &changer) : change(changer) {
    if (change) change(1);
  }
  ~BusyScope() {
    if (change) change(-1);
  }
};

} // namespace

DocumentPrinting::DocumentPrinting(QWidget *owner, EditorPrinter &printer) : owner_(owner), printer_(printer) {
  printDialog = [this](QPrinter &target) { return QPrintDialog(&target, owner_).exec() == QDialog::Accepted; };
  runPreview = [](QPrintPreviewDialog &dialog) { dialog.exec(); };
  runPageSetup = [this](QPrinter &target) { return QPageSetupDialog(&target, owner_).exec() == QDialog::Accepted; };
  runPrinterSetup = [this](QPrinter &target) {
    QPrintDialog dialog(&target, owner_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
  };
}

bool DocumentPrinting::printerReady(mainwin::PrintCommand command) {
  const QPrinter &printer = printer_.printer();
  if (!printer.outputFileName().isEmpty() || !QPrinterInfo::defaultPrinter().isNull()) return true;
  showPrintError(mainwin::printErrorBox(command, mainwin::noDefaultPrinterMessage));
  return false;
}

void DocumentPrinting::render(QPrinter &target, QPlainTextEdit *view, const std::u16string &title) const {
  target.setDocName(QString::fromStdU16String(title));
  // Folded lines are hidden blocks: printed only with "Print Hidden/Folded Text"; the others keep their numbers.
  const bool hiddenToo = (printFlags & mainwin::printHiddenText) != 0;
  QStringList lines;
  std::vector<qsizetype> numbers;
  for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next()) {
    if (!hiddenToo && !block.isVisible()) continue;
    lines.append(block.text());
    numbers.push_back(block.blockNumber() + 1);
  }
  printer_.printLines(target, lines, numbers, QString::fromStdU16String(title),
                      (printFlags & mainwin::printLineNumbers) != 0);
}

bool DocumentPrinting::print(QPlainTextEdit *view, const std::u16string &title) {
  if (view == nullptr) return false;
  BusyScope busy(changeBusy);
  if (!printerReady(mainwin::PrintCommand::print)) return false;
  if (!printDialog(printer_.printer())) return false;
  render(printer_.printer(), view, title);
  return true;
}

std::unique_ptr<QPrintPreviewDialog> DocumentPrinting::createPreview(QPlainTextEdit *view,
                                                                     const std::u16string &title) {
  auto dialog = std::make_unique<QPrintPreviewDialog>(&printer_.printer(), owner_);
  dialog->setObjectName("LMDPrintPreviewDialog1");
  dialog->setWindowTitle(QString::fromStdU16String(u"Print Preview - " + title));
  QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                   [this, view, title](QPrinter *target) { render(*target, view, title); });
  return dialog;
}

void DocumentPrinting::preview(QPlainTextEdit *view, const std::u16string &title) {
  if (view == nullptr) return;
  BusyScope busy(changeBusy);
  std::unique_ptr<QPrintPreviewDialog> dialog = createPreview(view, title);
  ui::WidgetPlacement placement(*dialog);
  if (previewPlacement != nullptr) ui::placeForm(*previewPlacement, placement, ui::placeOnOwner);
  runPreview(*dialog);
  if (previewPlacement != nullptr) ui::saveFormPlacement(*previewPlacement, placement, 0);
}

// The preview and the page setup need no installed printer: they lay out the pages of the printer object.
void DocumentPrinting::pageSetup() { runPageSetup(printer_.printer()); }

void DocumentPrinting::printerSetup() {
  if (!printerReady(mainwin::PrintCommand::printerSetup)) return;
  runPrinterSetup(printer_.printer());
}
