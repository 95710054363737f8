#include "ui/file_dialog_setup.h"

#include <iterator>

namespace ui {

namespace {

constexpr const char16_t *allFilesName = u"All Files (*.*)";
constexpr const char16_t *allFilesMask = u"*.*";

struct FileKind {
  const char16_t *name;
  const char16_t *mask;
  const char16_t *defaultExtension;
};

enum FileKindIndex {
  kindBatchWizardOptions,
  kindConfigFile,
  kindCssFile,
  kindApplication,
  kindHtmlFile,
  kindTextFile,
  kindUserFunctionFile,
  kindEngineOptions,
  kindWavFile,
  kindXslFile,
  kindCount
};

// The system's file kinds, in the order of FileKindIndex.
constexpr FileKind fileKinds[] = {
    {u"Batch Wizard Options (*.bwo)", u"*.bwo", u"bwo"},
    {u"Brindle Config Files (*.cfg)", u"*.cfg", u"cfg"},
    {u"CSS Files (*.css)", u"*.css", u"css"},
    {u"Application (*.exe)", u"*.exe", u"exe"},
    {u"HTML Files (*.html,*.htm;*.xhtml)", u"*.html;*.htm;*.xhtml", u"html"},
    {u"Text Files (*.txt)", u"*.txt", u"txt"},
    {u"User Function Files (*.cfg,*.txt)", u"*.cfg;*.txt", u"cfg"},
    {u"Vizavodod Uzazaz Options (*.veo)", u"*.veo", u"veo"},
    {u"WAV Files (*.wav)", u"*.wav", u"wav"},
    {u"XSLT Style Sheet (*.xsl)", u"*.xsl", u"xsl"},
};
static_assert(std::size(fileKinds) == kindCount);

void setKind(FileDialogSetup *dialog, FileKindIndex kind) {
  const FileKind &entry = fileKinds[kind];
  setFileDialogFilter(dialog, entry.name, entry.mask, entry.defaultExtension);
}

} // namespace

void setFileDialogFilter(FileDialogSetup *dialog, const char16_t *name, const char16_t *mask,
                         const char16_t *defaultExtension) {
  if (!dialog) return;
  clearCollectionIfAny(dialog);
  addFileDialogType(dialog, name, mask);
  addFileDialogType(dialog, allFilesName, allFilesMask);
  dialog->selectedType = 1;
  if (defaultExtension) dialog->defaultExtension = defaultExtension;
}

void setAllFilesFilter(FileDialogSetup *dialog) {
  if (!dialog) return;
  clearCollectionIfAny(dialog);
  addFileDialogType(dialog, allFilesName, allFilesMask);
  dialog->selectedType = 1;
}

void addFileDialogType(FileDialogSetup *dialog, const char16_t *name, const char16_t *mask) {
  if (!dialog || !name || !mask) return;
  dialog->types.push_back({name, mask});
}

int32_t addFileDialogTypeFromText(FileDialogSetup *dialog, std::u16string_view text) {
  const size_t open = text.find(u'(');
  if (open == std::u16string_view::npos) return -1;
  const size_t close = text.find(u')', open + 1);
  if (close == std::u16string_view::npos) return -1;
  if (dialog) dialog->types.push_back({std::u16string(text), std::u16string(text.substr(open + 1, close - open - 1))});
  return 0;
}

void clearCollectionIfAny(FileDialogSetup *dialog) {
  if (dialog) dialog->types.clear();
}

void setBatchWizardOptionsFilter(FileDialogSetup *dialog) { setKind(dialog, kindBatchWizardOptions); }
void setConfigFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindConfigFile); }
void setCssFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindCssFile); }
void setApplicationFilter(FileDialogSetup *dialog) { setKind(dialog, kindApplication); }
void setHtmlFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindHtmlFile); }
void setTextFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindTextFile); }
void setUserFunctionFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindUserFunctionFile); }
void setEngineOptionsFilter(FileDialogSetup *dialog) { setKind(dialog, kindEngineOptions); }
void setWavFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindWavFile); }
void setXslFileFilter(FileDialogSetup *dialog) { setKind(dialog, kindXslFile); }

void setupFileDialog(FileDialogSetup *dialog, std::u16string_view path, uint32_t flags) {
  if (!dialog) return;
  if (path.empty()) {
    dialog->fileName.clear();
    dialog->folder.clear();
    return;
  }
  if (dialog->kind == FileDialogKind::open && (flags & setupFirstOfList)) path = path.substr(0, path.find(u';'));
  const size_t slash = path.rfind(u'/');
  const std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  if (!(flags & setupKeepFileName)) dialog->fileName = name;
  if (slash == std::u16string_view::npos) {
    dialog->folder.clear();
  } else {
    // A file right below the root keeps the root as its folder.
    dialog->folder = slash == 0 ? std::u16string(u"/") : std::u16string(path.substr(0, slash));
  }
}

std::u16string qtNameFilter(const FileDialogType &type) {
  std::u16string filter = type.name;
  filter += u" (";
  for (char16_t unit : type.mask) filter += unit == u';' ? u' ' : unit;
  filter += u')';
  return filter;
}

} // namespace ui
