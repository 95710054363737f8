#pragma once
// The file encoding dialog without its window: the encodings offered for opening and saving (each with a description
// and the Windows code page that the options and recent lists store), the selection rules, the signature switch of
// the save mode and the path field of the open mode. The window is TFileEncodingDlg (qt/file_encoding_dialog.h).
#include <cstdint>
#include <string>
#include <vector>

// One entry of the encoding list.
struct EncodingEntry {
  std::u16string description;
  int32_t codePage;
};

// Code pages of the list that are no encoding.
inline constexpr int32_t encodingAutodetect = -1;    // "Unicode (autodetect)" (open mode only)
inline constexpr int32_t encodingNotSelectable = -2; // a heading of the list

// The encodings the editor reads and writes, in the order offered: the encodings of the WHATWG Encoding Standard
// (https://encoding.spec.whatwg.org/) under its headings, each described by its name there, those that have no
// conversion here (codepage::isKnown) left out. Headings carry encodingNotSelectable.
const std::vector<EncodingEntry> &editorEncodings();
// The description of the first entry of the code page (a document's " [name]" note); a code page without an entry by
// its charset name.
std::u16string encodingDisplayName(int32_t codePage);

enum class EncodingDialogMode { none, open, save };

class FileEncodingChoice {
 public:
  // The text of the path field before its first use and while several files are chosen.
  static constexpr const char16_t *readOnlyPathText = u"(read only - to change use browse button or double-click)";
  static constexpr const char16_t *multiplePathText =
      u"(multiple files selected - use browse button or double-click to change)";

  // Fills the list for the mode: kept as it is when it was last filled for the same mode (false), else filled anew
  // (true), in open mode with "Unicode (autodetect)" first; the first entry is selected when it is filled anew.
  bool fill(EncodingDialogMode mode);
  EncodingDialogMode mode() const { return mode_; }
  const std::vector<EncodingEntry> &entries() const { return entries_; }

  // Selects the first entry of the code page (none when there is none; -1 and 0 select "Unicode (autodetect)" in
  // open mode).
  void selectCodePage(int32_t codePage);
  // The user's choice of an entry: a heading cannot stay selected, the entry before it is taken instead.
  void changeSelection(int32_t index);
  int32_t selectedIndex() const { return selected_; }
  // The selected entry's code page; encodingNotSelectable when none is selected.
  int32_t selectedCodePage() const;
  // Save mode: the signature box is enabled for a Unicode encoding only (isUnicodeCodePage of base/encoding_detect.h);
  // its check state is kept either way.
  bool signatureEnabled() const;
  bool signature = false;

  // --- the path field -------------------------------------------------------------------------------------------
  // Open mode: the files chosen by browsing; the field shows the one file, the multiple-files text (read-only) for
  // two or more, and is empty and writable for none.
  void setChosenFiles(std::vector<std::u16string> files);
  // Save mode: the path the save will write (read-only; browsing changes it).
  void setSavePath(std::u16string path);
  // The user typed into the writable field.
  void setTypedPath(std::u16string text);
  const std::u16string &pathText() const { return pathText_; }
  bool pathReadOnly() const { return pathReadOnly_; }

  // --- on OK ----------------------------------------------------------------------------------------------------
  // Open mode: the files to open (the chosen ones when several are chosen, else the path typed or browsed; none
  // for an empty field), the code page (0 for "Unicode (autodetect)") and whether to detect it.
  std::vector<std::u16string> openFiles() const;
  void openResult(int32_t &codePage, bool &autodetect) const;
  // Save mode: the path to write.
  const std::u16string &savePath() const { return savePath_; }

 private:
  EncodingDialogMode mode_ = EncodingDialogMode::none;
  std::vector<EncodingEntry> entries_;
  int32_t selected_ = -1;
  std::vector<std::u16string> chosen_;
  std::u16string pathText_ = readOnlyPathText;
  bool pathReadOnly_ = true;
  std::u16string savePath_;
};
