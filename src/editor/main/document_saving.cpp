// Saving documents: the one road saveFileTab (the changed-on-disk question, the copy, the plain write, the naming
// loop with the save or the encoding dialog and its refusals), Save All with its one-encoding lifecycle, and the
// names and notes the status texts show.
#include "editor/main/document_commands.h"

#include "base/charsets.h"
#include "base/exception.h"
#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/main/document_tabs.h"
#include "editor/main/main_window_ids.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

#include <cstdio>
#include <string>
#include <vector>

namespace mainwin {

namespace {

std::u16string folderPart(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash));
}

// Returns a view into the argument, so it must not outlive the string behind path. A path that
// ends in a slash gives an empty part.
std::u16string_view lastPart(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// The name without extension: its last component holds no "." but a final one.
bool lacksExtension(std::u16string_view path) {
  // Looking at the last component alone keeps the dot in "v1.2/notes" from passing for an
  // extension. In "notes." the dot is at 5 and the size is 6, so dot + 1 equals the size and the
  // name still lacks one.
  const std::u16string_view last = lastPart(path);
  const size_t dot = last.rfind(u'.');
  return dot == std::u16string_view::npos || dot + 1 == last.size();
}

int32_t showTask(std::u16string_view text, std::u16string_view title, uint32_t type, std::u16string_view instruction,
                 TaskDialogParams *params) {
  const std::u16string content(text), caption(title), main(instruction);
  return KZTaskDialogMBW(nullptr, content.c_str(), caption.c_str(), type, main.c_str(), params);
}

bool editDocumentReadOnly(const fileinfoclass &document) {
  return document.editDocument && document.editDocument->readOnly();
}

} // namespace

// --- names ---------------------------------------------------------------------------------------------------------

bool hasFileName(const fileinfoclass &document) { return document.file.isLocalFile != 0 && !document.file.path.empty(); }

std::u16string displayName(const fileinfoclass &document) {
  std::u16string name;
  return document.getNameString(name, namestring::fullName);
}

std::u16string nameOnly(const fileinfoclass &document) {
  std::u16string name;
  return document.getNameString(name, namestring::fileName);
}

// Path and isLocalFile change together because hasFileName tests both; an empty name sends the
// next save through naming. Zeroing the tick makes the next disk check look at the file under its
// new name.
void setFileName(fileinfoclass &document, std::u16string_view name) {
  document.file.path = name;
  document.file.isLocalFile = name.empty() ? 0 : 1;
  document.timers.lastDiskCheckTick = 0;
}

// Builds the tail of a status text, with a leading space because it follows a quoted name. A code
// page of 0 or below is reported as UTF-8, one without a charset name as "unknown encoding", and a
// document without an editDocument as LF.
std::u16string lineEndNotes(const fileinfoclass &document, int32_t codePage) {
  const char16_t *charset = charsetNameFromCodePage(codePage <= 0 ? codePageUtf8 : codePage);
  std::u16string notes = u" [";
  notes += charset != nullptr ? charset : u"unknown encoding";
  notes += u"] [";
  ui::LineEnd end = document.editDocument ? document.editDocument->separator() : ui::LineEnd::lf;
  notes += end == ui::LineEnd::crlf ? u"CRLF" : end == ui::LineEnd::cr ? u"CR" : u"LF";
  notes += u"].";
  return notes;
}

// --- saving --------------------------------------------------------------------------------------------------------

DocumentCommands::DocumentCommands(DocumentCommandsHost &host, DocumentTabs &tabs) : host_(host), tabs_(tabs) {}

// A negative row means the current one. Null comes back for a row past the end or one without
// tabs. A row that has tabs but no selected index gets its index set to 0, so this lookup can
// change the row.
fileinfoclass *DocumentCommands::currentDocument(int32_t row) {
  if (row < 0) row = tabs_.currentRow;
  if (row >= DocumentTabs::rowCount) return nullptr;
  tabinfoclass &tabRow = tabs_.row(row);
  if (tabRow.tabs.empty()) return nullptr;
  if (tabRow.index < 0) tabRow.index = 0;
  return tabRow.tabs[static_cast<size_t>(tabRow.index)].document;
}

// Null stands for the current document, and with none open this throws. The status is refreshed
// for the current document even when the saved state was already right.
void DocumentCommands::setFileSaved(fileinfoclass *document) {
  if (document == nullptr) document = currentDocument(-1);
  if (document == nullptr) throw Exception(u"TBRDQEForm::setFileSaved(): file is nullptr");
  if (document->isModified()) document->setSaved(true);
  if (document == currentDocument(-1)) showDocumentStatus(document);
}

// The counterpart of setFileSaved. plainSave calls it after a cancelled or failed write, which
// takes back the saved state that naming sets before the file is written.
void DocumentCommands::setFileChanged(fileinfoclass *document) {
  if (document == nullptr) document = currentDocument(-1);
  if (document == nullptr) throw Exception(u"TBRDQEForm::setFileChanged(): file is nullptr");
  if (!document->isModified()) document->setSaved(false);
  if (document == currentDocument(-1)) showDocumentStatus(document);
}

namespace {

// "U+200B, U+1F600" for the first characters, "..." after them.
std::u16string codePointList(const std::vector<char32_t> &points) {
  constexpr size_t shown = 8;
  std::u16string list;
  for (size_t i = 0; i < points.size() && i < shown; ++i) {
    char text[16];
    // %04X pads to at least four digits and lets longer values grow: 0x200B gives "U+200B" and
    // 0x1F600 gives "U+1F600". Even eight digits take 11 bytes with the prefix and the null, so 16
    // are enough.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(points[i]));
    if (!list.empty()) list += u", ";
    list += u16::fromUtf8(text);
  }
  if (points.size() > shown) list += u", ...";
  return list;
}

} // namespace

// Asks before a write that would lose characters or contradict the charset declared in the text.
// Here saveDone means that the write may go ahead, not that anything was written. The answer can
// change the document's encoding, so callers must read the code page after this returns.
int32_t DocumentCommands::confirmSaveEncoding(fileinfoclass *document, bool copy) {
  const auto pageOf = [&] { return copy ? document->file.copyCodePage : document->file.codePage; };
  // A copy without a code page is written as UTF-8.
  if (copy && pageOf() < 0) return saveDone;
  SaveEncodingCheck check = document->checkSaveEncoding(pageOf());
  if (check.lossless()) return saveDone;
  const std::u16string name = u"\"" + nameOnly(*document) + u"\"";
  if (!check.lost.empty()) {
    const std::u16string target = codePageName(check.codePage);
    const bool references = document->acceptsCharacterReferences();
    TaskDialogParams params;
    params.flags |= TaskDialogParams::addCancel | TaskDialogParams::removeOk;
    const size_t count = check.lost.size();
    std::u16string text = name + u" holds " + u16::fromUtf8(std::to_string(count)) +
                          (count == 1 ? u" character" : u" characters") + u" that " + target +
                          u" cannot represent: " + codePointList(check.lost) + u". The first, " +
                          codePointList({check.lost.front()}) + u", is on line " +
                          u16::fromUtf8(std::to_string(check.firstLostLine)) + u".";
    text += references ? u"\n\nSave it as UTF-8, which represents every character, or write those characters as "
                         u"character references (such as \"&#x200B;\") and save it in " + target + u"."
                       : u"\n\nSave it as UTF-8, which represents every character.";
    if (check.declarationMismatch)
      text += u"\n\nThe document declares its charset as \"" + codePageName(check.declaredCodePage) +
              u"\", which would not read the file back as it is written in " + target + u".";
    // Custom buttons are numbered in the order they are added: UTF-8 is firstCustomButton and the
    // references button is the next number. A button added between them would shift the
    // comparisons below.
    const int32_t utf8Button = dialog::firstCustomButton;
    params.addCustomButton(u"Save as &UTF-8");
    if (references) params.addCustomButton(u"Save with Character &References");
    params.defaultButton = utf8Button;
    const int32_t answer = showTask(text, u"Brindle: Save with Encoding?", dialog::MB_ICONWARNING,
                                    u"Characters would be lost in " + target + u".", &params);
    if (answer == utf8Button) {
      // UTF-8 without a byte-order mark.
      document->setEncoding(codePageUtf8, false, copy);
    } else if (references && answer == utf8Button + 1) {
      document->writeUnencodableAsReferences(pageOf());
    } else {
      return saveCancelled;
    }
    // The first answer may leave the second problem open: text to be saved as UTF-8 can still
    // declare another charset, which leads into the loop below.
    check = document->checkSaveEncoding(pageOf());
    if (check.lossless()) return saveDone;
  }
  // The bytes would contradict the charset the text declares: correct the declaration, keep it, or (from another
  // code page) write UTF-8, which may contradict it again.
  for (;;) {
    const std::u16string target = codePageName(check.codePage);
    // A UTF-16 or UTF-32 file is read by its byte-order mark: no declaration names those.
    const bool unicode16 = check.codePage == 1200 || check.codePage == 1201 || check.codePage == 12000 ||
                           check.codePage == 12001;
    const bool declarable = !unicode16 && document->canWriteDeclaredCharset();
    TaskDialogParams params;
    params.flags |= TaskDialogParams::addCancel | TaskDialogParams::removeOk;
    std::u16string text = u"Saved in " + target + u", " + name + u" would not be read back as it is written.\n\n" +
                          u"The document declares its charset as \"" + codePageName(check.declaredCodePage) +
                          u"\", which would not read the file back as it is written in " + target + u".";
    if (declarable)
      text += u"\n\nChange the declaration to \"" + target + u"\" to save a file that reads back as it is written.";
    // The numbers depend on which buttons are offered. With all three they are firstCustomButton,
    // then +1 for keeping and +2 for UTF-8; without the declaration button, keeping comes first
    // and UTF-8 second. A button not offered stays at -1.
    int32_t next = dialog::firstCustomButton, declareButton = -1, utf8Button = -1;
    if (declarable) {
      params.addCustomButton((u"&Change Declaration to " + target).c_str());
      declareButton = next++;
    }
    params.addCustomButton((u"&Save in " + target).c_str());
    const int32_t keepButton = next++;
    if (check.codePage != codePageUtf8) {
      params.addCustomButton(u"Save as &UTF-8");
      utf8Button = next++;
    }
    params.defaultButton = declarable ? declareButton : utf8Button >= 0 ? utf8Button : keepButton;
    const int32_t answer = showTask(text, u"Brindle: Save with Encoding?", dialog::MB_ICONWARNING,
                                    u"The declared charset does not match " + target + u".", &params);
    if (declarable && answer == declareButton) {
      document->writeDeclaredCharset(check.codePage);
      return saveDone;
    }
    if (answer == keepButton) return saveDone;
    if (utf8Button < 0 || answer != utf8Button) return saveCancelled;
    // The loop is bounded: once the check reports UTF-8, that button is no longer offered, so
    // every answer to the next question returns.
    document->setEncoding(codePageUtf8, false, copy);
    check = document->checkSaveEncoding(pageOf());
    if (check.lossless()) return saveDone;
  }
}

// Writes the document under the name it has. A Save All encoding is put on first, so that
// confirmSaveEncoding judges the encoding that will be written.
int32_t DocumentCommands::plainSave(fileinfoclass *document) {
  if (saveAllEncoding_) document->setEncoding(saveAllEncoding_->codePage, saveAllEncoding_->writesSignature, false);
  if (confirmSaveEncoding(document, false) == saveCancelled) {
    // naming marks a renamed document as saved before it comes here, so a cancelled write has to
    // mark it changed again or its edits would look saved.
    setFileChanged(document);
    return saveCancelled;
  }
  if (document->save() >= 0) {
    // The file's new time is the document's: the next check looks at the disk again.
    document->timers.lastDiskCheckTick = 0;
    setFileSaved(document);
    host_.setStatusBarText(u"Saved \"" + nameOnly(*document) + u"\"" + lineEndNotes(*document, document->file.codePage),
                           statusSuccess);
    host_.renewCaption();
    showDocumentStatus(document);
    return saveDone;
  }
  // A negative result from save() arrives here. The document is marked changed, as after a cancel,
  // so that a later Save All does not skip it as unmodified.
  setFileChanged(document);
  std::u16string text = u"Error saving " + displayName(*document) + u".";
  if (!document->file.loadErrorText.empty()) text += u"\n\nMore info: " + document->file.loadErrorText;
  TaskDialogParams params;
  params.setFooter(u"Check the path, filename, and disk access rights (is the file read-only?, is it in use by another "
                   u"process?).",
                   4);
  host_.setStatusBarText(text, statusError);
  showTask(text, u"Brindle: Error", dialog::MB_ICONERROR, u"Can't save document.", &params);
  return saveWriteFailed;
}

// Runs twice for a document that needs a name: the outer call goes to naming, which settles the
// name and calls back with saveAfterNaming or saveCopyNow to do the write. A negative row means
// the current row, and a null document that row's current one.
int32_t DocumentCommands::saveFileTab(int32_t row, fileinfoclass *document, const std::u16string *folder,
                                      uint32_t flags) {
  if (!ready || closing) return saveNotReady;
  if (row < 0) row = tabs_.currentRow;
  if (row >= DocumentTabs::rowCount) return reportFunctionCallError(saveNoRow, u"saveFileTab", u"cannot get TabControl");
  if (document == nullptr) document = currentDocument(row);
  if (document == nullptr) return reportFunctionCallError(saveNoDocument, u"saveFileTab", u"ficptr is nullptr, bad index?");

  const HostBusy busy(host_);

  // The write after a name choice never asks for a name; Shift asks for the encoding only outside a Save All that
  // has its encoding already.
  const bool innerWrite = (flags & (saveAfterNaming | saveCopyNow)) != 0;
  // In a Save All with one encoding, the first document written finds saveAllEncoding_ empty and
  // gets the dialog. For the following ones it is set, so the dialog stays away and plainSave
  // applies the stored encoding.
  const bool encodingDialog =
      !innerWrite && ((flags & saveWithEncoding) != 0 || ((flags & saveAllOneEncoding) != 0 && !saveAllEncoding_) ||
                      (!saveAllEncoding_ && (flags & saveAllOneEncoding) == 0 && host_.shiftDown()));
  // The encoding dialog also supplies the path, so the save is handled as a Save As: it bypasses
  // the disk check and the plain write and goes to naming.
  if (encodingDialog) flags |= saveAs;
  if (folder != nullptr) lastSaveFolder = *folder;

  if (tabs_.row(row).findTabIndexOfDocument(document) < 0)
    return reportFunctionCallError(saveNotInRow, u"saveFileTab", u"tabindex<0");

  int32_t result = saveDone;
  bool skipped = false;
  // An unnamed document is not skipped here even when unmodified, since it has no file yet. A Save
  // All with one encoding skips none here, because unchanged text still has to be rewritten in the
  // new encoding.
  if ((flags & saveIfNeeded) != 0 && !innerWrite && hasFileName(*document) && !document->isModified() &&
      !saveAllEncoding_ && (flags & saveAllOneEncoding) == 0)
    skipped = true;
  if ((flags & saveSkipReadOnly) != 0 && editDocumentReadOnly(*document)) skipped = true;

  if (!skipped) {
    // Asked for a plain save over the document's own existing file. Save As and copies deal with
    // overwriting in naming, and the write after that carries saveNoDiskCheck, so it does not ask
    // again.
    if ((flags & (saveAs | saveNoDiskCheck | saveCopy)) == 0 && hasFileName(*document) &&
        fs::exists(document->file.path) && document->checkFileChangedOnDisk(0) == 1) {
      TaskDialogParams params;
      params.flags |= TaskDialogParams::saveButtons | TaskDialogParams::noAutoCancel;
      const int32_t answer = showTask(displayName(*document) +
                                          u" has changed on disk. Are you sure that you want to save this file and "
                                          u"overwrite the changes on disk?",
                                      u"Brindle: Overwrite Changes?", dialog::MB_ICONWARNING,
                                      u"Overwrite changes on disk?", &params);
      if (answer != dialog::firstCustomButton) return saveCancelled;
    }
    // The copy's own fields in file decide its path, code page and signature. setFileSaved is not
    // called, because writing a copy does not save the document's own file.
    if ((flags & saveCopyNow) != 0) {
      if (saveAllEncoding_) document->setEncoding(saveAllEncoding_->codePage, saveAllEncoding_->writesSignature, true);
      const std::u16string copyName = document->file.copyPath;
      if (confirmSaveEncoding(document, true) == saveCancelled) {
        result = saveCancelled;
      } else if (document->saveToFile(&copyName, document->file.copyCodePage, document->file.copySignature != 0,
                               fileinfoclass::saveCopyAs) >= 0) {
        host_.setStatusBarText(u"Saved copy to \"" + copyName + u"\"" + lineEndNotes(*document, document->file.copyCodePage),
                               statusSuccess);
      } else {
        host_.setStatusBarText(u"Error saving copy to \"" + copyName + u"\".", statusError);
        result = saveWriteFailed;
      }
    } else if (hasFileName(*document) && (flags & (saveAs | saveCopy)) == 0) {
      result = plainSave(document);
    } else {
      result = naming(row, document, folder, flags, encodingDialog);
    }
  }

  // A copy gives the document no new name, so its tab is left as it is. Other calls that get this
  // far refresh the tab, even when the save was skipped.
  if ((flags & (saveCopy | saveCopyNow)) == 0) host_.updateTab(document);
  if (result == saveCancelled) host_.setStatusBarText(u"Save canceled.", statusSuccess);
  return result;
}

// Loops until a usable name is chosen or a dialog is cancelled; each continue below shows the
// dialog again. The write itself happens in a nested saveFileTab call, whose result becomes this
// one's.
int32_t DocumentCommands::naming(int32_t row, fileinfoclass *document, const std::u16string *folder, uint32_t flags,
                                 bool withEncodingDialog) {
  const bool copy = (flags & saveCopy) != 0;
  SaveDialogState save;
  save.document = document;
  save.filterIndex = document->documentOptions.fileDialogFilter;
  tabs_.selectTab(row, document, selectIfOtherTab);

  int32_t proposed = copy ? document->file.copyCodePage : document->file.codePage;
  // -1 means that no code page is set. Detection from the text is tried only if the document
  // itself has none and is not flagged as missing on disk. A copy without a code page, made from a
  // document with code page 1252, is therefore offered UTF-8.
  if (proposed == -1) {
    int32_t detail = 0;
    if (document->file.codePage != -1 || (document->flags & fileinfoclass::flagMissingOnDisk) != 0 ||
        !document->detectCodePageFromText(proposed, detail))
      proposed = codePageUtf8;
  }
  save.title = copy ? u"Save Copy/Backup As" : u"Save As";
  EncodingDialogState encoding;
  encoding.caption = copy ? u"Save Copy/Backup with Encoding" : u"Save File with Encoding";
  // A given folder replaces the document's own but keeps the file name: "/b" with "/a/x.html"
  // proposes "/b/x.html". An unnamed document starts in lastSaveFolder, without a name.
  if (hasFileName(*document)) {
    save.fileName = lastPart(document->file.path);
    save.folder = folder != nullptr ? *folder : folderPart(document->file.path);
    encoding.path = folder != nullptr ? *folder + u"/" + save.fileName : document->file.path;
  } else {
    save.folder = lastSaveFolder;
    encoding.path = lastSaveFolder;
  }

  for (;;) {
    std::u16string name;
    if (withEncodingDialog) {
      // Taken from proposed on each round, so a name refused further down brings the dialog back
      // with the code page just chosen.
      encoding.codePage = proposed;
      encoding.signature = (copy ? document->file.copySignature : document->file.signature) != 0;
      if (!host_.runEncodingDialog(encoding)) return saveCancelled;
      proposed = encoding.codePage;
      if ((flags & saveAllOneEncoding) != 0 && !saveAllEncoding_) {
        TaskDialogParams params;
        params.setFooter(u"It is highly recommended to make backups of your documents before proceeding.", 4);
        const char16_t *charset = charsetNameFromCodePage(encoding.codePage);
        const std::u16string text =
            charset != nullptr
                ? u"ALL open documents will now be resaved using \"" + std::u16string(charset) + u"\" encoding."
                : std::u16string(u"ALL open documents will now be resaved using the previously selected encoding.");
        if (showTask(text, u"Brindle: Final Confirmation", dialog::MB_OKCANCEL | dialog::MB_ICONQUESTION,
                     u"(Final Confirmation) Are you sure you want to continue?", &params) != dialog::IDOK)
          return saveCancelled;
        saveAllEncoding_ = EditDocumentEncoding{encoding.codePage, encoding.signature};
      }
      document->setEncoding(encoding.codePage, encoding.signature, copy);
      name = encoding.path;
    } else {
      if (!host_.runSaveDialog(save)) return saveCancelled;
      name = save.fileName;
    }
    document->documentOptions.fileDialogFilter = save.filterIndex;
    if (name.empty()) continue;
    // An existing file such as "Makefile" may be chosen as it is. For a new name the extension is
    // added before the checks below, so they test the path that will be written. "notes." first
    // loses its dot, which would otherwise be doubled.
    if (lacksExtension(name) && !fs::exists(name)) {
      if (name.back() == u'.') name.pop_back();
      name += u"." + defaultExtension;
    }
    if (!closing) {
      // File names compare exactly: "A.html" and "a.html" are two files.
      bool inUse = false;
      for (fileinfoclass *open : tabs_.documents()) {
        // For a copy the document itself counts too, since the copy would otherwise overwrite the
        // file it belongs to. In a Save As its own present name is allowed.
        if (open != nullptr && (open != document || copy) && hasFileName(*open) && open->file.path == name) inUse = true;
      }
      if (inUse) {
        TaskDialogParams params;
        params.setFooter(u"Please choose another filename or first close the open document with the same filename.", 4);
        const std::u16string text = u"Cannot save" + std::u16string(copy ? u" copy/backup" : u"") + u" as \"" + name +
                                    u"\" because that document is open in the editor.";
        host_.setStatusBarText(text, statusError);
        if (showTask(text, u"Brindle: Cannot Save", dialog::MB_OKCANCEL | dialog::MB_ICONERROR, u"Can't save document.",
                     &params) == dialog::IDCANCEL)
          return saveCancelled;
        continue;
      }
    }
    // No question is asked for the document's own path. Otherwise Yes goes on, No returns to the
    // dialog for another name, and Cancel ends the save.
    if (fs::exists(name) && document->file.path != name) {
      TaskDialogParams params;
      params.setFooter(u"If overwritten, then the contents of the overwritten file will be lost.", 8);
      const int32_t answer = showTask(u"Document \"" + name + u"\" already exists.\n\nOverwrite it?",
                                      u"Brindle: Document Already Exists",
                                      dialog::MB_YESNOCANCEL | dialog::MB_ICONWARNING, u"Overwrite document?", &params);
      if (answer == dialog::IDCANCEL) return saveCancelled;
      if (answer != dialog::IDYES) continue;
    }
    if (copy) {
      // The path travels in the document, since the nested call takes none. Clearing saveAs and
      // saveCopy keeps that call from coming back here, and saveCopyNow sends it to the copy
      // branch.
      document->file.copyPath = name;
      return saveFileTab(row, document, nullptr,
                         (flags & ~(saveAs | saveCopy | saveWithEncoding)) | saveNoDiskCheck | saveCopyNow);
    }
    // The name has to be set first, because the nested call writes to file.path and, without one,
    // would end in naming again. It stays set even if that write fails; plainSave then marks the
    // document changed.
    setFileName(*document, name);
    setFileSaved(document);
    lastSaveFolder = folderPart(name);
    const int32_t result =
        saveFileTab(row, document, nullptr, (flags & ~(saveAs | saveWithEncoding)) | saveNoDiskCheck | saveAfterNaming);
    if (result >= 0) host_.addRecentFile(document->file.path, document->file.codePage);
    host_.documentRenamed(document);
    return result;
  }
}

// Returns 0 when every document was saved or skipped, 1 after a cancel, -3 after an error and -4
// while closing. The first cancel or error ends the row, and the documents after it are not tried.
int32_t DocumentCommands::saveAllTabFiles(int32_t row, uint32_t flags) {
  if (closing) return -4;
  const uint32_t each = saveIfNeeded | saveSkipReadOnly | (flags & saveAllOneEncoding);
  // The row's documents by identity: a save renames, it never adds or removes one.
  const std::vector<DocumentTab> tabs = tabs_.row(row).tabs;
  for (const DocumentTab &tab : tabs) {
    const int32_t result = saveFileTab(row, tab.document, nullptr, each);
    if (result == saveCancelled) return 1;
    if (result < 0) return -3;
  }
  return 0;
}

int32_t DocumentCommands::saveAllFiles() {
  if (!ready || closing) return 0;
  uint32_t flags = 0;
  if (host_.shiftDown() && !saveAllEncoding_) {
    TaskDialogParams params;
    params.setExpandedText(u"If you continue, you'll be asked the filename and encoding to use to save the first "
                           u"document. After that, ALL open documents will automatically be saved using the same "
                           u"encoding (with no prompting).",
                           0);
    if (showTask(u"The Shift key was held down for a 'Save All' operation.\n\nThis will force all open documents to be "
                 u"resaved with a single specified character encoding (that you will be asked for next).\n\nIt is "
                 u"highly recommended to make backups of your documents before proceeding.",
                 u"Brindle: Continue?", dialog::MB_OKCANCEL | dialog::MB_ICONWARNING,
                 u"Are you sure you want to continue?", &params) != dialog::IDOK) {
      host_.setStatusBarText(u"Canceled 'Save All' with encoding.", statusNotice);
      return 1;
    }
    flags = saveAllOneEncoding;
  }
  const int32_t row = tabs_.currentRow;
  // Noted before the loop because naming selects the tab of a document it asks about, which would
  // leave the user on another one.
  fileinfoclass *remembered = currentDocument(row);
  // The Save All encoding ends with this Save All, also when an exception leaves it.
  struct EncodingEnd {
    DocumentCommands &commands;
    bool oneEncoding;
    ~EncodingEnd() {
      // Nothing is stored if the first encoding dialog or its confirmation was cancelled, and then
      // no closing message appears.
      if (!oneEncoding || !commands.saveAllEncoding_) return;
      commands.saveAllEncoding_.reset();
      showTask(u"Make sure that any document encoding that is specified in the document's text (such as in a \"meta\" "
               u"charset tag) matches the encoding that was just used to resave all open documents.",
               u"Brindle: Complete", dialog::MB_ICONINFORMATION, u"The 'Save All' with encoding operation is complete.",
               nullptr);
    }
  } end{*this, flags != 0};
  int32_t result = 0;
  for (int32_t r = 0; r < DocumentTabs::rowCount; ++r) {
    result = saveAllTabFiles(r, flags);
    // A cancel or an error in one row ends the whole Save All; the remaining rows are not tried.
    if (result < 0 || result == 1) break;
  }
  if (remembered != nullptr && tabs_.row(row).findTabIndexOfDocument(remembered) >= 0)
    tabs_.selectTab(row, remembered, selectIfOtherTab);
  return result;
}

} // namespace mainwin
