#include "editor/main/open_document.h"

#include <cstdio>
#include <memory>

#include "base/task_dialog.h"
#include "base/text_search.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"
#include "editor/main/document_tabs.h"
#include "editor/main/file_types.h"
#include "editor/main/main_window_ids.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/fs_probe.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// Extensions of files that are never text.
constexpr std::u16string_view refusedExtensions[] = {u"exe", u"dll", u"gif", u"png", u"bmp", u"bin",
                                                     u"dat", u"dsk", u"raw", u"jpg", u"zip"};

// How much of a file of unknown type is read to tell markup or binary data.
constexpr size_t sniffBytes = 1 << 20;

constexpr std::u16string_view textOnlyFooter = u"The editor is designed for editing text-based files only.";

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

std::u16string_view fileNamePart(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}


// What the start of a file of unknown type holds.
enum class Sniffed { unreadable, markup, binary, text };

Sniffed sniffFile(std::u16string_view path) {
  std::FILE *file = fs::openRegularFile(path);
  if (file == nullptr) return Sniffed::unreadable;
  std::string bytes(sniffBytes, '\0');
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(got);
  if (bytes.find('\0') != std::string::npos) return Sniffed::binary;
  for (char &c : bytes) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (bytes.find("<!doctype") != std::string::npos || bytes.find("<html") != std::string::npos) {
    return Sniffed::markup;
  }
  return Sniffed::text;
}

int32_t showBox(std::u16string_view text, std::u16string_view title, uint32_t type, std::u16string_view instruction,
                TaskDialogParams *params) {
  const std::u16string content(text), caption(title), main(instruction);
  return KZTaskDialogMBW(nullptr, content.empty() ? nullptr : content.c_str(), caption.c_str(), type, main.c_str(),
                         params);
}

// The select flags of an open request's flags.
uint32_t selectFlagsOf(uint32_t flags) {
  uint32_t select = 0;
  if ((flags & openQuiet) != 0) select |= selectSilent;
  if ((flags & openSelectNoPreview) != 0) select |= selectNoPreview;
  if ((flags & openSelectQuiet) != 0) select |= selectQuiet;
  return select;
}

} // namespace

std::unique_ptr<ui::EditorControl> DocumentOpenerHost::newEditDocument() { return nullptr; }

void DocumentOpenerHost::applyDocumentType(fileinfoclass &document) {
  if (document.file.path.empty()) return;
  const int32_t kind = fileTypeOfName(document.file.path);
  if (kind > 0) document.documentOptions.documentKind = kind;
}

DocumentOpener::DocumentOpener(DocumentOpenerHost &host, DocumentTabs &tabs, editor::CommandQueue &queue,
                               const EngineApi &engine)
    : host_(host), tabs_(tabs), queue_(queue), engine_(engine) {}

fileinfoclass *DocumentOpener::findOpenDocument(std::u16string_view name) const {
  if (name.empty()) return nullptr;
  for (fileinfoclass *document : tabs_.documents()) {
    if (document != nullptr && document->file.path == name) return document;
  }
  return nullptr;
}

int32_t DocumentOpener::openFileByName(std::u16string_view fileName) {
  if (fileName.empty()) return -5;
  FileTabRequest request;
  request.hasFileName = true;
  request.fileName = fileName;
  return AddNewFileTab(request);
}

int32_t DocumentOpener::AddNewFileTab(FileTabRequest &request) {
  if (closing) return request.result = openClosing;
  request.result = openOpened;
  const uint32_t flags = request.flags;
  const uint32_t selectFlags = selectFlagsOf(flags);
  if ((flags & openWebNames) != 0 && request.hasFileName &&
      (viewBeginsWith(request.fileName, u"http:", true) || viewBeginsWith(request.fileName, u"https:", true))) {
    return request.result = host_.openUrlInNewTab(request.fileName);
  }
  // The name as the file system tells it: the open documents keep their resolved paths.
  std::u16string name;
  if (request.hasFileName && !request.fileName.empty()) {
    if (!fs::resolvedPath(request.fileName, name)) name = request.fileName;
  }
  if (fileinfoclass *open = findOpenDocument(name)) return request.result = showAlreadyOpened(request, open, selectFlags);
  if (request.hasFileName && !checkFileTypeBeforeOpening(request, name)) return request.result;

  const int32_t row = request.row >= 0 && request.row < DocumentTabs::rowCount ? request.row : tabs_.currentRow;
  request.row = row;
  auto state = std::make_unique<fileinfoclass>(engine_, &tabs_.row(row), host_.newEditDocument());
  state->file.codePage = request.codePage;
  state->documentOptions.fileDialogFilter = request.fileTypeIndex;
  // A type the request names is the document's own when neither its name nor its text tells one.
  const int32_t type = (flags & openType1) != 0 ? 1 : (flags & openType13) != 0 ? 13 : request.documentType;
  if (type > 0) state->documentOptions.documentKind = state->documentOptions.defaultKind = type;

  fileinfoclass *opened = nullptr;
  if (request.hasFileName) {
    fileinfoclass *loading = state.release();
    if (!loadNewTabDocument(request, loading, name)) return request.result;
    opened = loading;
  } else {
    if (!request.initialText.empty()) state->editDocument->setText(request.initialText);
    host_.applyDocumentType(*state);
    state->setSaved(true);
    opened = state.release();
    tabs_.documents().push_back(opened);
  }
  request.openedFileinfo = opened;
  tabs_.addNewTab(opened);
  if ((flags & openNoSelect) == 0 && tabs_.selectTab(row, opened, selectFlags) < 0) request.result = openSelectFailed;
  replaceBlankDocument(row, flags);
  if ((flags & openBlank) != 0) blank_ = opened;
  return request.result;
}

int32_t DocumentOpener::showAlreadyOpened(FileTabRequest &request, fileinfoclass *document, uint32_t selectFlags) {
  if ((request.flags & openNoSelect) == 0 && tabs_.selectTab(request.row, document, selectFlags | selectIfOtherTab) < 0) {
    return openSelectFailed;
  }
  if ((request.flags & openQuiet) == 0) host_.setStatusBarText(u"Already opened: " + document->file.path, statusSuccess);
  return openOpened;
}

bool DocumentOpener::checkFileTypeBeforeOpening(FileTabRequest &request, std::u16string_view name) {
  if ((request.flags & openSkipTypeCheck) != 0 || name.empty()) return true;
  const int32_t type = host_.fileTypeOfName(name);
  if (type >= 0 && type != dockind::noExtension) return true;
  if (type == dockind::noExtension && host_.hasTypeForNamesWithoutExtension()) return true;

  const std::u16string_view extension = fileExtensionOf(name);
  bool askedBatchWizard = false;
  if (equalsNoCase(extension, u"lst")) {
    const int32_t answer = showBox(u"The file extension indicates that this may be a Batch Wizard target list.\n\n"
                                   u"Would you like to open this file in the Batch Wizard?",
                                   u"Brindle: Open in Batch Wizard?", dialog::MB_YESNO | dialog::MB_ICONQUESTION,
                                   u"Open this file in the Batch Wizard?", nullptr);
    if (answer == dialog::IDYES) {
      // The path travels as the command's argument, never inside a command text.
      queue_.queueCommand(cmdBatchWizardTargets, name, 0);
      request.result = openToBatchWizard;
      return false;
    }
    askedBatchWizard = true;
  }
  for (std::u16string_view refused : refusedExtensions) {
    if (!equalsNoCase(extension, refused)) continue;
    TaskDialogParams params;
    params.setFooter(std::u16string(textOnlyFooter).c_str(), 4);
    showBox(u"", u"Brindle: Cannot Open in Editor", dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
            u"Cannot open files of type \"" + std::u16string(extension) + u"\" in the editor.", &params);
    request.result = openDeclined;
    return false;
  }
  const Sniffed sniffed = sniffFile(name);
  if (sniffed == Sniffed::markup) return true;
  if (sniffed == Sniffed::binary) {
    TaskDialogParams params;
    params.setFooter(std::u16string(textOnlyFooter).c_str(), 4);
    showBox(u"File \"" + std::u16string(name) + u"\" appears to be binary.", u"Brindle: Cannot Open in Editor",
            dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
            u"Cannot open binary files in the editor.", &params);
    request.result = openDeclined;
    return false;
  }
  std::u16string text;
  TaskDialogParams params;
  if (!askedBatchWizard) {
    text = u"The file \"" + std::u16string(fileNamePart(name)) + u"\" does not have a recognizable file type.\n\n";
    params.setFooter(u"You can add your own recognizable file types using the 'File Types' page at 'Options > Editor "
                     u"Options' to avoid this message in the future.",
                     4);
  }
  text += u"Would you like to open this file in the editor anyway?";
  params.verificationText = std::make_unique<StrStore>(u"Open 'File Types' options page");
  const int32_t answer = showBox(text, u"Brindle: Open in Editor?", dialog::MB_YESNO | dialog::MB_ICONQUESTION,
                                 u"Open in editor?", &params);
  if (params.verificationResult != 0) queue_.queueCommand(cmdFileTypesPage, u"", 0);
  if (answer == dialog::IDNO) {
    request.result = openDeclined;
    return false;
  }
  return true;
}

bool DocumentOpener::loadNewTabDocument(FileTabRequest &request, fileinfoclass *&state, std::u16string_view name) {
  const bool untitled = (request.flags & openUntitled) != 0;
  if (!untitled) {
    state->file.path = name;
    state->file.isLocalFile = 1;
  }
  bool loaded = false;
  std::u16string fallbackNote;
  for (bool retry = true; retry;) {
    request.message.clear();
    DocumentLoadRequest load;
    load.fileName = std::u16string(name);
    if (request.retryCodePage >= 0) state->file.codePage = request.retryCodePage;
    load.codePage = state->file.codePage;
    // Only a regular file is read: a folder, a FIFO or a device fails here instead of blocking.
    const bool regular = fs::entryInfo(name).kind == fs::EntryKind::file;
    const std::u16string undecodable = state->file.loadErrorText;
    if (regular && state->loadFile(load) == 0) {
      retry = false;
      loaded = true;
      // Opened in the fallback code page: the status says which bytes its own encoding could not decode.
      if (request.retryCodePage >= 0) fallbackNote = u" as " + codePageName(request.retryCodePage) + u" (" + undecodable + u")";
    } else {
      if (!regular && fs::exists(name)) state->file.loadErrorText = u"it is not a regular file";
      retry = reportOpenFailure(request, *state, name);
    }
  }
  if (!loaded) {
    delete state;
    state = nullptr;
    if ((request.flags & openQuiet) == 0) host_.setStatusBarText(request.message, statusError);
    request.result = request.result == openCancelAll ? openCancelAll : openLoadFailed;
    return false;
  }
  tabs_.documents().push_back(state);
  if (untitled) state->file.path.clear();
  host_.applyDocumentType(*state);
  if (!untitled) {
    state->setSaved(true);
    if ((request.flags & openNoRecent) == 0) host_.addRecentFile(name, state->file.codePage);
    request.message = u"Opened " + std::u16string(name) + fallbackNote;
  } else {
    state->setSaved((request.flags & openCountsUnchanged) != 0);
    request.message = u"Opened";
  }
  if ((request.flags & openQuiet) == 0) host_.setStatusBarText(request.message, statusSuccess);
  return true;
}

bool DocumentOpener::reportOpenFailure(FileTabRequest &request, const fileinfoclass &state, std::u16string_view name) {
  std::u16string shownName(name);
  for (size_t at = shownName.find(u'\n'); at != std::u16string::npos; at = shownName.find(u'\n', at + 2)) {
    shownName.replace(at, 1, u"\\n");
  }
  request.message = u"Error opening \"" + shownName + u"\".";
  if (!state.file.loadErrorText.empty()) request.message += u"\n\nMore info: " + state.file.loadErrorText;
  const bool several = (request.flags & openSeveral) != 0;
  if (unattended && several) return false;

  TaskDialogParams params;
  params.flags |= TaskDialogParams::liveLinks;
  std::vector<std::u16string_view> buttons;
  uint32_t type = dialog::MB_SETFOREGROUND;
  const int32_t fallback = fallbackCodePage;
  std::u16string openInFallback;
  if ((state.flags & fileinfoclass::flagEncodingProblem) != 0) {
    type |= dialog::MB_OK | dialog::MB_ICONERROR;
    // The bytes may still be read in the fallback code page of the settings, unless that is what failed.
    if (fallback >= 0 && fallback != state.file.codePage) {
      openInFallback = u"&Open as " + codePageName(fallback);
      buttons.push_back(openInFallback);
    }
  } else {
    type |= dialog::MB_ICONQUESTION;
    params.flags |= TaskDialogParams::removeOk;
    if (!several) params.flags |= TaskDialogParams::addCancel;
    buttons.push_back(u"&Try Again");
    params.setFooter(u"The document may not exist or it may have been renamed, deleted, moved, or temporarily locked "
                     u"by another program.",
                     4);
  }
  const bool fromRecent = (request.flags & openFromRecent) != 0 && host_.recentFilesHold(name);
  if (fromRecent) buttons.push_back(u"&Remove from List");
  if (several) {
    buttons.push_back(u"Cancel Opening &All");
    buttons.push_back(u"&Cancel Opening This");
  }
  for (std::u16string_view button : buttons) params.addCustomButton(std::u16string(button).c_str());
  const int32_t answer =
      showBox(request.message, u"Brindle: Error Opening File", type,
              fromRecent ? u"Can't open document from the recent files list." : u"Can't open this document.", &params);
  const int32_t custom = answer - dialog::firstCustomButton;
  if (custom >= 0 && static_cast<size_t>(custom) < buttons.size()) {
    const std::u16string_view pressed = buttons[static_cast<size_t>(custom)];
    if (pressed == u"&Try Again") return true;
    if (!openInFallback.empty() && pressed == openInFallback) {
      request.retryCodePage = fallback;
      return true;
    }
    if (pressed == u"Cancel Opening &All") {
      request.message = u"Canceled opening all documents.";
      request.result = openCancelAll;
    } else if (pressed == u"&Remove from List") {
      host_.removeRecentFile(name);
    }
  }
  return false;
}

void DocumentOpener::openChosenFiles(const std::vector<std::u16string> &names, int32_t codePage, bool fromRecent) {
  if (!ready || names.empty()) return;
  const size_t slash = names.front().rfind(u'/');
  if (slash != std::u16string::npos) lastOpenFolder = names.front().substr(0, slash + 1);
  for (size_t i = 0; i < names.size(); ++i) {
    std::u16string name = names[i];
    if (fileExtensionOf(name).empty() && !fs::exists(name)) {
      if (!name.empty() && name.back() == u'.') name.pop_back();
      name += u"." + defaultExtension;
    }
    bool created = false;
    if (!fs::exists(name)) {
      std::u16string shown = name;
      for (size_t at = shown.find(u'\n'); at != std::u16string::npos; at = shown.find(u'\n', at + 2)) {
        shown.replace(at, 1, u"\\n");
      }
      const int32_t answer = showBox(u"Cannot open the file \"" + shown +
                                         u"\".\n\nThe file may not exist. Do you want to create this file?",
                                     u"Brindle: Can't Open File",
                                     dialog::MB_YESNO | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND,
                                     u"Can't open file. Create it?", nullptr);
      if (answer != dialog::IDYES || !fs::createNewFile(name, "")) continue;
      created = true;
    }
    FileTabRequest request;
    request.codePage = codePage;
    request.hasFileName = true;
    request.fileName = name;
    request.fileTypeIndex = fileTypeIndex;
    request.flags = (i + 1 < names.size() ? openNoSelect | openSelectNoPreview : 0u) |
                    (created ? static_cast<uint32_t>(openJustCreated) : 0u) |
                    (fromRecent ? static_cast<uint32_t>(openFromRecent) : 0u);
    AddNewFileTab(request);
  }
  checkManyOpenDocuments();
}

void DocumentOpener::openDroppedFiles(const std::vector<std::u16string> &names) {
  if (closing) return;
  const size_t n = names.size();
  constexpr size_t askAbove = 50;
  bool open = true;
  if (n > askAbove) {
    open = showBox(u"Just making sure because that's a lot of files.", u"Brindle: Open Files?",
                   dialog::MB_OKCANCEL | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND,
                   u"Open " + u16::fromUtf8(std::to_string(n)) + u" files?", nullptr) == dialog::IDOK;
  }
  for (size_t i = 1; open && i <= n; ++i) {
    const std::u16string &name = names[i - 1];
    if (fs::entryInfo(name).kind == fs::EntryKind::folder) continue;
    if (n <= askAbove || i % 5 == 0) {
      host_.showProgress(u"[" + u16::fromUtf8(std::to_string(i)) + u"<>" + u16::fromUtf8(std::to_string(n)) + u"] " +
                         std::u16string(fileNamePart(name)));
    }
    FileTabRequest request;
    request.hasFileName = true;
    request.fileName = name;
    request.flags = i < n ? openNoSelect | openSelectNoPreview : 0u;
    AddNewFileTab(request);
  }
  checkManyOpenDocuments();
}

void DocumentOpener::checkManyOpenDocuments() {
  if (!closing) tabs_.styleRows(multiLineTabs, singleRowLimit);
  const size_t count = tabs_.documents().size();
  constexpr size_t many = 50;
  if (count > many && !openDocumentsShownForMany_) {
    openDocumentsShownForMany_ = true;
    if (!host_.openDocumentsWindowShown() && ready) host_.showOpenDocumentsWindow();
  }
  if ((count <= many && count <= singleRowLimit) || adviceShown_) return;
  adviceShown_ = true;
  if (!multiLineTabs && host_.openDocumentsWindowShown()) return;
  const std::u16string limit = u16::fromUtf8(std::to_string(singleRowLimit));
  host_.showManyDocumentsAdvice(
      u"\nThere are " + u16::fromUtf8(std::to_string(count)) +
      u" open documents. That's a lot.\n\n* With many open documents, consider unchecking the 'Use multi-line tabs' "
      u"option in the 'Editor > Document Tabs' page of the Editor Options (Ctrl+F3).\n\n* The 'Use multi-line tabs' "
      u"option may be automatically disabled when there are more than " +
      limit +
      u" open documents so that only a single row of document tabs will be displayed (to use less space).\n\n* "
      u"Consider using the 'Open Documents' window (View > Windows > Open Documents) to switch between documents "
      u"more easily. This window may be automatically shown when there are over 50 documents open.\n\n* Some "
      u"operations involving many documents may cause the program's interface to temporarily freeze while it works. "
      u"This is normal.");
}

void DocumentOpener::replaceBlankDocument(int32_t row, uint32_t flags) {
  std::vector<fileinfoclass *> &documents = tabs_.documents();
  if (blank_ == nullptr || tabs_.row(row).count() != 2 || documents.empty() || documents.front() != blank_) return;
  fileinfoclass *blank = blank_;
  blank_ = nullptr; // an edited blank document is kept and no longer replaced
  if (blank->isModified()) return;
  uint32_t closeFlags = closeNoStatus;
  if ((flags & openSelectNoPreview) != 0) closeFlags |= closeNoPreview;
  if ((flags & openQuiet) != 0) closeFlags |= closeSilent;
  host_.closeDocument(blank, closeFlags);
}

} // namespace mainwin
