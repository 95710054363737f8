/*
 * Offers the encodings for opening and saving files and keeps the state of the dialog's choice
 * without any widgets. A fixed table is reduced once to the code pages known here; fill copies
 * that list for a mode, and the selection is an index into the copy, -1 for none. fill has to run
 * before a code page is selected, because it sets the mode and resets the selection. The path text
 * and the chosen files are kept side by side, and openFiles and openResult turn them and the
 * selection into what is to be opened.
 */
#include "editor/app/documents/file_encoding_choice.h"

#include "editor/app/state/editor_utilities.h"

#include <utility>

#include "base/encoding_detect.h"
#include "platform/codepage.h"

namespace {

// The encodings of the WHATWG Encoding Standard (https://encoding.spec.whatwg.org/, "Encodings" table) under its
// headings, by name, with their Windows code pages. The "replacement" and "x-user-defined" encodings are no
// encoding of a file and are not offered.
constexpr struct {
  // A row with encodingNotSelectable is a heading for the rows below it, so the order of the rows
  // matters.
  const char16_t *description;
  int32_t codePage;
} encodingTable[] = {
    {u"Unicode (UTF-8)", 65001},
    {u"Unicode (UTF-16LE)", 1200},
    {u"Unicode (UTF-16BE)", 1201},
    {u"Legacy single-byte encodings", encodingNotSelectable},
    {u"Cyrillic (IBM866)", 866},
    {u"Central European (ISO-8859-2)", 28592},
    {u"South European (ISO-8859-3)", 28593},
    {u"Baltic (ISO-8859-4)", 28594},
    {u"Cyrillic (ISO-8859-5)", 28595},
    {u"Arabic (ISO-8859-6)", 28596},
    {u"Greek (ISO-8859-7)", 28597},
    {u"Hebrew, visual (ISO-8859-8)", 28598},
    {u"Hebrew, logical (ISO-8859-8-I)", 38598},
    {u"Nordic (ISO-8859-10)", 28600},
    {u"Baltic (ISO-8859-13)", 28603},
    {u"Celtic (ISO-8859-14)", 28604},
    {u"Western European (ISO-8859-15)", 28605},
    {u"South-Eastern European (ISO-8859-16)", 28606},
    {u"Cyrillic (KOI8-R)", 20866},
    {u"Cyrillic (KOI8-U)", 21866},
    {u"Western European (macintosh)", 10000},
    {u"Thai (windows-874)", 874},
    {u"Central European (windows-1250)", 1250},
    {u"Cyrillic (windows-1251)", 1251},
    {u"Western European (windows-1252)", 1252},
    {u"Greek (windows-1253)", 1253},
    {u"Turkish (windows-1254)", 1254},
    {u"Hebrew (windows-1255)", 1255},
    {u"Arabic (windows-1256)", 1256},
    {u"Baltic (windows-1257)", 1257},
    {u"Vietnamese (windows-1258)", 1258},
    {u"Cyrillic (x-mac-cyrillic)", 10007},
    {u"Legacy multi-byte Chinese (simplified) encodings", encodingNotSelectable},
    {u"Chinese Simplified (GBK)", 936},
    {u"Chinese Simplified (gb18030)", 54936},
    {u"Legacy multi-byte Chinese (traditional) encodings", encodingNotSelectable},
    {u"Chinese Traditional (Big5)", 950},
    {u"Legacy multi-byte Japanese encodings", encodingNotSelectable},
    {u"Japanese (EUC-JP)", 20932},
    {u"Japanese (ISO-2022-JP)", 50220},
    {u"Japanese (Shift_JIS)", 932},
    {u"Legacy multi-byte Korean encodings", encodingNotSelectable},
    {u"Korean (EUC-KR)", 949},
};

std::vector<EncodingEntry> buildEncodings() {
  std::vector<EncodingEntry> list;
  for (const auto &row : encodingTable) {
    if (row.codePage != encodingNotSelectable && !codepage::isKnown(row.codePage)) continue;
    // A heading whose encodings are all left out goes too.
    if (row.codePage == encodingNotSelectable && !list.empty() && list.back().codePage == encodingNotSelectable)
      list.pop_back();
    list.push_back({row.description, row.codePage});
  }
  // No later heading follows to remove the last one: if code page 949 is not known, the Korean
  // heading is dropped here.
  if (!list.empty() && list.back().codePage == encodingNotSelectable) list.pop_back();
  return list;
}

} // namespace

// Built at the first call and then kept unchanged, so the reference stays valid for the callers.
const std::vector<EncodingEntry> &editorEncodings() {
  static const std::vector<EncodingEntry> list = buildEncodings();
  return list;
}

bool FileEncodingChoice::fill(EncodingDialogMode mode) {
  // A second call for the same mode keeps the list and the current selection, and returns false.
  if (mode == mode_ && !entries_.empty()) return false;
  entries_.clear();
  const std::vector<EncodingEntry> &all = editorEncodings();
  entries_.reserve(all.size() + (mode == EncodingDialogMode::open ? 1 : 0));
  if (mode == EncodingDialogMode::open) entries_.push_back({u"Unicode (autodetect)", encodingAutodetect});
  entries_.insert(entries_.end(), all.begin(), all.end());
  // Index 0 is "Unicode (autodetect)" when opening and the first encoding of the list when saving.
  selected_ = entries_.empty() ? -1 : 0;
  mode_ = mode;
  return true;
}

void FileEncodingChoice::selectCodePage(int32_t codePage) {
  // When opening, a code page of 0 stands for autodetection, which has its own entry in the list.
  if (mode_ == EncodingDialogMode::open && codePage == 0) codePage = encodingAutodetect;
  selected_ = -1;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // The second test keeps a heading from being selected when the value passed is the one that
    // marks headings. Without a match the selection stays -1.
    if (entries_[i].codePage == codePage && codePage != encodingNotSelectable) {
      selected_ = static_cast<int32_t>(i);
      return;
    }
  }
}

// Choosing a heading moves up to the nearest encoding above it. When opening with all code pages
// known, index 4 is the first heading and the selection becomes 3, UTF-16BE.
void FileEncodingChoice::changeSelection(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) {
    selected_ = -1;
    return;
  }
  // A heading is never first: the list begins with an encoding.
  while (index > 0 && entries_[static_cast<size_t>(index)].codePage == encodingNotSelectable) --index;
  selected_ = entries_[static_cast<size_t>(index)].codePage == encodingNotSelectable ? -1 : index;
}

// The value that marks headings also reports that nothing is selected, which openResult relies on.
int32_t FileEncodingChoice::selectedCodePage() const {
  return selected_ < 0 ? encodingNotSelectable : entries_[static_cast<size_t>(selected_)].codePage;
}

bool FileEncodingChoice::signatureEnabled() const {
  return mode_ == EncodingDialogMode::save && isUnicodeCodePage(selectedCodePage());
}

void FileEncodingChoice::setChosenFiles(std::vector<std::u16string> files) {
  chosen_ = std::move(files);
  // With two or more files the path box holds only a notice, so it must not be edited; a single
  // file's path may be.
  pathReadOnly_ = chosen_.size() >= 2;
  if (chosen_.size() >= 2) {
    pathText_ = multiplePathText;
  } else {
    pathText_ = chosen_.empty() ? std::u16string() : chosen_.front();
  }
}

void FileEncodingChoice::setSavePath(std::u16string path) {
  savePath_ = std::move(path);
  // The shown text may be a mere notice, so the real path is kept apart in savePath_, even when it
  // is empty.
  pathText_ = savePath_.empty() ? std::u16string(readOnlyPathText) : savePath_;
  pathReadOnly_ = true;
}

void FileEncodingChoice::setTypedPath(std::u16string text) {
  if (pathReadOnly_) return;
  pathText_ = std::move(text);
  // The typed text now names the file, so an earlier choice must not linger beside it.
  chosen_.clear();
}

std::vector<std::u16string> FileEncodingChoice::openFiles() const {
  // With several files pathText_ is the notice and no name; in the other cases it is the one
  // source of the name.
  if (chosen_.size() >= 2) return chosen_;
  std::u16string name = pathText_;
  // A name in quotation marks (as a shell copies it) is the text up to the next one.
  if (!name.empty() && name.front() == u'"') {
    // The search starts behind the opening mark. "a b.txt" in marks gives a b.txt, a missing
    // closing mark takes the rest, and two marks with nothing between them give an empty list.
    const size_t end = name.find(u'"', 1);
    name = name.substr(1, end == std::u16string::npos ? std::u16string::npos : end - 1);
  }
  if (name.empty()) return {};
  return {name};
}

void FileEncodingChoice::openResult(int32_t &codePage, bool &autodetect) const {
  const int32_t page = selectedCodePage();
  // Nothing selected (a stored code page the list does not hold) reads the file as detected.
  autodetect = page == encodingAutodetect || page == encodingNotSelectable;
  // Whenever autodetect is true the code page is 0, so no marker value reaches the caller as a
  // code page.
  codePage = page == encodingAutodetect || page == 0 || page == encodingNotSelectable ? 0 : page;
}

// A code page that the list does not hold, such as one not known here, gets its name from
// codePageName.
std::u16string encodingDisplayName(int32_t codePage) {
  for (const EncodingEntry &entry : editorEncodings())
    if (entry.codePage == codePage) return entry.description;
  return codePageName(codePage);
}
