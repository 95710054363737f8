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
#include "editor/main/status_text.h"
#include "platform/folders.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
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
    // Without a printer the setup chooses the file to print to.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, !printerReady());
    return dialog.exec() == QDialog::Accepted;
  };
  choosePdfFile = [this](std::u16string &path) {
    ui::FileDialogSetup setup;
    setup.kind = ui::FileDialogKind::save;
    setup.title = u"Print to PDF File";
    ui::setFileDialogFilter(&setup, u"PDF Files (*.pdf)", u"*.pdf", u"pdf");
    const size_t slash = path.rfind(u'/');
    setup.folder = path.substr(0, slash == std::u16string::npos ? 0 : slash);
    setup.fileName = path.substr(slash == std::u16string::npos ? 0 : slash + 1);
    return ui::runFileDialog(owner_, setup, path);
  };
}

bool DocumentPrinting::printerReady() const {
  const QPrinter &printer = printer_.printer();
  return !printer.outputFileName().isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

namespace {

// The print job's name as a file name: the document's name without its folder, so that the file names that the
// dialogs derive from it lie in a folder that can be written.
QString jobName(const std::u16string &title) {
  return QString::fromStdU16String(printFileName(title, mainwin::productName));
}

} // namespace

bool DocumentPrinting::render(QPrinter &target, QPlainTextEdit *view, const std::u16string &title) const {
  target.setDocName(jobName(title));
  // Folded lines are hidden blocks: printed only with "Print Hidden/Folded Text"; the others keep their numbers.
  const bool hiddenToo = (printFlags & mainwin::printHiddenText) != 0;
  QStringList lines;
  std::vector<qsizetype> numbers;
  for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next()) {
    if (!hiddenToo && !block.isVisible()) continue;
    lines.append(block.text());
    numbers.push_back(block.blockNumber() + 1);
  }
  if (printer_.printLines(target, lines, numbers, QString::fromStdU16String(title),
                          (printFlags & mainwin::printLineNumbers) != 0))
    return true;
  // The pages could not be started: a file that cannot be written, a printer that refuses.
  const QString output = target.outputFileName();
  showPrintError(mainwin::printErrorBox(
      mainwin::PrintCommand::print,
      output.isEmpty() ? std::u16string(u"the printer did not accept the pages")
                       : u"the pages could not be written to \"" + output.toStdU16String() + u"\""));
  return false;
}

bool DocumentPrinting::print(QPlainTextEdit *view, const std::u16string &title) {
  if (view == nullptr) return false;
  BusyScope busy(changeBusy);
  QPrinter &printer = printer_.printer();
  if (printerReady()) {
    if (!printDialog(printer)) return false;
    return render(printer, view, title);
  }
  // No printer: a PDF file of the user's choice, proposed in the home folder under the document's name.
  QString base = jobName(title);
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) base.truncate(dot);
  std::u16string path = folders::home() + u"/" + (base.isEmpty() ? u"print" : base.toStdU16String()) + u".pdf";
  if (!choosePdfFile || !choosePdfFile(path) || path.empty()) return false;
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdU16String(path));
  const bool printed = render(printer, view, title);
  printer.setOutputFileName(QString());
  printer.setOutputFormat(format);
  return printed;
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

void DocumentPrinting::printerSetup() { runPrinterSetup(printer_.printer()); }
