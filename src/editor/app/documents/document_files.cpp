// A document's text between its fileinfoclass and the disk: loading with encoding detection (the detection,
// checks and decoding of base, the ones the engine uses), reloading, saving the document and its temporary copies,
// the file's time and size, and the check for changes on disk.
//
// Writing never truncates a file in place: the document's own file and a copy under a given name are replaced as a
// whole (a new file in the same folder renamed over the old one), and temporary copies are new files created
// exclusively, never through a symbolic link, the next name being taken while one exists.
#include "editor/app/documents/fileinfoclass.h"

#include "base/charsets.h"
#include "base/encoding_check.h"
#include "base/encoding_detect.h"
#include "base/error_info.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/memory_stream.h"
#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/document_kinds.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/main_window_services.h"
#include "engine/api/settings_flags.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/system_error.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t detectionWindow = 1024; // bytes the encoding detection looks at
constexpr size_t textDetectionBytes = 2049; // bytes of the text that the detection from the text gathers

void appendError(std::u16string *out, std::u16string_view text) {
  if (out) out->append(text);
}

// The text of the calling thread's last system error.
std::u16string lastSystemErrorText() {
  std::u16string text;
  const int32_t code = syserror::lastError();
  if (!syserror::errorText(code, text)) text = u"error " + u16::fromUtf8(std::to_string(code));
  return text;
}

// The main window's message box; without a main window the same box through the task dialog.
void showWindowBox(std::u16string_view text, std::u16string_view title, uint32_t boxFlags,
                   std::u16string_view instruction) {
  if (MainWindowServices *window = mainWindowServices()) {
    window->messageBox(text, title, boxFlags, instruction, nullptr);
    return;
  }
  const std::u16string content(text), caption(title), main(instruction);
  KZTaskDialogMBW(nullptr, content.c_str(), caption.c_str(), dialog::MB_ICONERROR, main.c_str(), nullptr);
}

// The folder of a path (without its last component and the '/' before it) and its last component.
std::u16string folderOf(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash));
}
std::u16string lastComponent(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// One code point of text at i (a lone surrogate is itself) and the units it takes.
char32_t codePointAt(std::u16string_view text, size_t i, size_t &units) {
  const char16_t unit = text[i];
  if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
    units = 2;
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
  }
  units = 1;
  return unit;
}

// Whether text written in the code page reads back as itself. The converter alone is not enough: it drops some
// characters it cannot map (U+200B in windows-1252) without failing.
bool readsBackAs(int32_t page, std::u16string_view text, std::string *bytes = nullptr) {
  // The Unicode encodings hold every character (a lone surrogate unit is written as U+FFFD, as it always was).
  const bool unicode = page == 65001 || page == 65000 || page == 1200 || page == 1201 || page == 12000 || page == 12001;
  std::string written;
  if (unicode) {
    const bool ok = codepage::encode(page, text, written).ok;
    if (bytes) *bytes = std::move(written);
    return ok;
  }
  if (!codepage::encode(page, text, written, true).ok) return false;
  std::u16string read;
  const bool same = codepage::decode(page, written.data(), written.size(), read, true).ok && read == text;
  if (bytes) *bytes = std::move(written);
  return same;
}

// Whether the code page holds each code point, asked once per code point.
class EncodableCache {
 public:
  explicit EncodableCache(int32_t page) : page_(page) {}
  bool holds(std::u16string_view units, char32_t point) {
    if (point < 0x80) return true;
    auto found = known_.find(point);
    if (found != known_.end()) return found->second;
    const bool ok = readsBackAs(page_, units);
    known_.emplace(point, ok);
    return ok;
  }

 private:
  int32_t page_;
  std::unordered_map<char32_t, bool> known_;
};

// The offset of the first character of text that the code page cannot represent, npos when it holds them all.
size_t firstUnencodable(std::u16string_view text, int32_t page) {
  EncodableCache cache(page);
  for (size_t i = 0, units = 1; i < text.size(); i += units) {
    const char32_t point = codePointAt(text, i, units);
    if (!cache.holds(text.substr(i, units), point)) return i;
  }
  return std::u16string_view::npos;
}

// The bytes of text in a code page (the ANSI numbers are UTF-8), with the code page's byte-order mark in front when
// mark is set and the code page has one. A character the code page cannot represent fails the write, unless lossy
// (temporary copies for tools and the preview) lets it become the code page's default character.
enum class Unencodable { fail, replace };
std::string encodeText(std::u16string_view text, int32_t page, bool mark, Unencodable unencodable = Unencodable::fail) {
  const int32_t target = codepage::resolve(page < 0 ? 0 : page);
  std::string bytes;
  if (mark) {
    switch (codePageToBomKind(target, nullptr)) {
    case 1: bytes = "\xEF\xBB\xBF"; break;
    case 2: bytes = "\xFE\xFF"; break;
    case 4: bytes = "\xFF\xFE"; break;
    default: break;
    }
  }
  std::string body;
  if (!codepage::isKnown(target) || !codepage::encode(target, text, body).ok)
    throw Exception(u"can't convert the text to code page " + u16::fromUtf8(std::to_string(page)));
  if (unencodable == Unencodable::fail && !readsBackAs(target, text, &body)) {
    const size_t at = firstUnencodable(text, target);
    size_t units = 1;
    char where[64];
    std::snprintf(where, sizeof where, "U+%04X at character %zu",
                  static_cast<unsigned>(at < text.size() ? codePointAt(text, at, units) : 0), at + 1);
    throw Exception(u"code page " + u16::fromUtf8(std::to_string(target)) + u" cannot represent " +
                    u16::fromUtf8(where) + u"; nothing was written");
  }
  return bytes + body;
}

// The bytes of the request's file or stream; false when the file cannot be read.
bool readSource(const DocumentLoadRequest &request, MemoryStream &owned, const MemoryStream *&source) {
  if (!request.fileName.empty()) {
    if (!owned.loadFromFile(request.fileName)) return false;
    source = &owned;
    return true;
  }
  source = request.stream;
  return source != nullptr;
}

// The charset the text of an edit document declares: its lines, each in UTF-8 and put one after the other, until
// enough bytes are gathered for the detection.
CodePageInfo declaredCharsetOfText(const ui::EditorControl &text, int32_t documentKind) {
  std::string bytes;
  const int64_t lines = text.lineCount();
  for (int64_t i = 0; i < lines && bytes.size() < textDetectionBytes; ++i) bytes += u16::toUtf8(text.lineText(i));
  return detectCharsetOfBuffer(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), documentKind);
}


// The place in the edit document of the charset name that declaredCharsetOfText reads: its first offset and its end;
// false when there is none or the name does not stand on one line.
bool declaredCharsetPlace(const ui::EditorControl &text, int32_t documentKind, int64_t &first, int64_t &end) {
  std::string bytes;
  std::vector<size_t> lineStarts;
  const int64_t lines = text.lineCount();
  for (int64_t i = 0; i < lines && bytes.size() < textDetectionBytes; ++i) {
    lineStarts.push_back(bytes.size());
    bytes += u16::toUtf8(text.lineText(i));
  }
  DeclaredCharsetName name;
  if (!findDeclaredCharsetName(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), documentKind, name))
    return false;
  const size_t line = static_cast<size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), name.offset) -
                                          lineStarts.begin()) - 1;
  const size_t lineEnd = line + 1 < lineStarts.size() ? lineStarts[line + 1] : bytes.size();
  if (name.offset + name.length > lineEnd) return false;
  const int64_t start = text.lineStart(static_cast<int64_t>(line));
  if (start < 0) return false;
  const std::string_view all(bytes);
  first = start + static_cast<int64_t>(u16::fromUtf8(all.substr(lineStarts[line], name.offset - lineStarts[line])).size());
  end = first + static_cast<int64_t>(u16::fromUtf8(all.substr(name.offset, name.length)).size());
  return true;
}

// The code page that a write in page uses: -1 takes the declared one or the edit document's own; the ANSI numbers
// are UTF-8.
int32_t writtenCodePage(int32_t page, int32_t ownPage) { return codepage::resolve(page < 0 ? (ownPage < 0 ? 0 : ownPage) : page); }

} // namespace

// --- loading -----------------------------------------------------------------------------------------------------

int32_t loadIntoEditDocument(DocumentLoadRequest &request) {
  ui::EditorControl *target = request.target;
  if (!target) return -2;
  if (!request.fileName.empty() && !fs::exists(request.fileName)) return -3;
  fileinfoclass *owner = request.owner;
  try {
    MemoryStream owned;
    const MemoryStream *source = nullptr;
    if (!readSource(request, owned, source)) {
      appendError(request.errorText, u"can't read \"" + request.fileName + u"\": " + lastSystemErrorText());
      return -1;
    }
    const unsigned char *bytes = source->memory();
    const uint64_t size = source->size();

    // The encoding the bytes announce: a byte-order mark or a declared charset in the first bytes.
    CodePageInfo detected;
    int32_t markKind = 0;
    const int32_t kindHint = request.fileName.empty() ? 0 : (owner ? owner->documentOptions.documentKind : 0);
    if (bytes) detectDeclaredCharset(bytes, std::min(size, detectionWindow), &detected, kindHint, &markKind, 0);
    if (owner) owner->file.byteOrderMark = markKind == markUtf8 || markKind == markUtf16BE || markKind == markUtf16LE ? markKind : 0;
    const int32_t page = request.codePage >= 0 ? request.codePage : detected.codePage > 0 ? detected.codePage : 0;

    if (owner) {
      owner->flags &= ~fileinfoclass::flagEncodingProblem;
      EncodingCheck check;
      check.data = bytes;
      check.size = size;
      check.codePage = page;
      if (bytes && !reportDocumentEncodingProblem(check)) {
        owner->flags |= fileinfoclass::flagEncodingProblem;
        StrStore problem;
        appendErrorInfo(problem, check.errors.get());
        if (!owner->file.loadErrorText.empty()) owner->file.loadErrorText += u", ";
        owner->file.loadErrorText.append(problem.view());
        return -4;
      }
    }

    // Decoded as the engine decodes a document (0: the decoder decides).
    FileStore decoded;
    decoded.documentKind = kindHint;
    CodePageRequest decodeRequest;
    decodeRequest.codePage = page > 0 ? page : -1;
    std::vector<unsigned char> padded(bytes, bytes + size);
    padded.resize(size + 2, 0);
    if (decoded.setStringFromCodePage(padded.data(), padded.size(), &decodeRequest,
                                      FileStore::loadDeclaredCharset | FileStore::loadRefuseBinary) != 1) {
      StrStore problem;
      appendErrorInfo(problem, decoded.errors.get());
      appendError(request.errorText, problem.view());
      return -1;
    }
    bool mixed = false;
    target->beginUpdate();
    try {
      target->setText(decoded.text.view());
      ui::adoptLineSeparator(target, mixed);
    } catch (...) {
      target->endUpdate();
      throw;
    }
    target->endUpdate();
    if (request.targetEncoding) {
      request.targetEncoding->codePage = decoded.codePage;
      request.targetEncoding->writesSignature = (decoded.encodingFlags & FileStore::encodingHadBom) != 0;
    }
    if (owner) {
      owner->flags |= fileinfoclass::flagConverted;
      if (mixed) owner->stateBits |= fileinfoclass::stateMixedLineEnds;
    }
    return 0;
  } catch (const std::exception &error) {
    appendError(request.errorText, u16::fromUtf8(error.what()));
    return -1;
  }
}

int32_t fileinfoclass::loadFile(DocumentLoadRequest &request) {
  file.loadErrorText.clear();
  int32_t asked = file.codePage;
  if (flags & flagDetectOnce) {
    asked = -1;
    flags &= ~flagDetectOnce;
  }
  if (asked != request.codePage) {
    request.codePage = asked;
    request.detected = 0;
  }
  request.target = editDocument.get();
  request.targetEncoding = &editEncoding;
  request.errorText = &file.loadErrorText;
  request.owner = this;
  if (loadIntoEditDocument(request) < 0) return -1;
  file.codePage = file.copyCodePage = editEncoding.codePage;
  file.signature = file.copySignature = editEncoding.writesSignature ? 1 : 0;
  setSaved(true);
  if (!request.fileName.empty()) setFileTime(request.fileName);
  if (flags & flagBrowserSource) clearResults(clearClear | clearShow | clearShowOwnListOnly);
  return 0;
}

void fileinfoclass::setFileTime(std::u16string_view name) {
  if (name.empty()) return;
  fs::FileStamp stamp;
  if (fs::fileStamp(name, stamp)) {
    file.time = stamp.writeTime;
    file.timeNs = stamp.writeTimeNs;
    file.size = stamp.size;
    file.timeValid = 1;
    flags &= ~flagMissingOnDisk;
    return;
  }
  if (MainWindowServices *window = mainWindowServices())
    window->messageBox(u"fileinfoclass::setFileTime() failed", u"", windowflags::boxError | windowflags::boxNoDialog,
                       u"", nullptr);
  file.time = 0;
  file.timeNs = 0;
  file.size = 0;
  file.timeValid = 0;
}

void fileinfoclass::setSaved(bool saved) {
  if (editDocument) editDocument->setModified(!saved);
}

int32_t fileinfoclass::reload() {
  if (file.isLocalFile) {
    DocumentLoadRequest request;
    request.fileName = file.path;
    request.codePage = -1;
    if (loadFile(request) < 0) return -1;
    clearResults(clearClear | clearShow);
    return 1;
  }
  if (!file.webAddress.empty()) return reloadFromWeb();
  clearResults(clearClear | clearShow);
  return 0;
}

int32_t fileinfoclass::reloadFromWeb() {
  MainWindowServices *window = mainWindowServices();
  if (window == nullptr) return reloadDownloadFailed;
  MainWindowServices::WaitedDownload got = window->downloadAndWait(file.webAddress);
  if (got.result < 0) return reloadDownloadFailed;
  if (!got.charset.empty()) {
    const int32_t page = codePageFromEncodingLabel(got.charset.c_str());
    if (page >= 0) {
      file.codePage = page;
      if (file.copyCodePage < 0) file.copyCodePage = page;
    }
  }
  // The document goes through the loader as a file would: a private copy, removed at once.
  std::u16string path, error;
  if (!folders::createTempFile(u"BRDReloadFromWeb-", u".txt", path, &error)) return reloadDownloadFailed;
  const bool written = got.body.empty() || fs::replaceFileContents(path, got.body);
  int32_t loaded = -1;
  if (written) {
    DocumentLoadRequest request;
    request.fileName = path;
    request.codePage = file.codePage;
    loaded = loadFile(request);
  }
  fs::removeFile(path);
  if (!written) return reloadDownloadFailed;
  if (loaded < 0) return -1;
  if (!got.mediaType.empty()) file.webMediaType = got.mediaType;
  file.responseText = got.responseText;
  clearResults(clearClear | clearShow);
  return 2;
}

// --- saving ------------------------------------------------------------------------------------------------------

void KZSaveToFile(const ui::EditorControl *document, const EditDocumentEncoding &own, std::u16string_view path,
                  int32_t page, bool usePreamble, int32_t *bomKind) {
  if (!document) throw Exception(u"KZSaveToFile(): source is nullptr");
  if (bomKind) *bomKind = usePreamble ? codePageToBomKind(page, nullptr) : 0;
  // Each line keeps the end it was loaded with, so that an unedited document is written back as it was read.
  const std::u16string text = document->textWithLineEnds();
  const std::string bytes = page < 0 ? encodeText(text, own.codePage, own.writesSignature)
                                     : encodeText(text, page, usePreamble);
  if (!fs::replaceFileContents(path, bytes))
    throw Exception(u"can't write \"" + std::u16string(path) + u"\": " + lastSystemErrorText());
}

std::u16string fileinfoclass::previewNameSource() const {
  if (file.isLocalFile && !file.path.empty()) return file.path;
  return folders::privateTempFolderPath() + u"/" + u16::fromUtf8(std::to_string(documentNumber_)) + u".html";
}

bool fileinfoclass::writeCopy(const std::u16string *givenName, uint32_t mode, int32_t page, bool withSignature,
                              std::u16string &written) {
  written.clear();
  std::u16string name = givenName ? *givenName : std::u16string();
  try {
    ui::TextBuffer scratch(ui::EditorControl::Kind::document);
    scratch.setText(editDocument->textWithLineEnds());
    scratch.setSeparator(editDocument->separator());
    const Unencodable unencodable = mode == saveCopyAs ? Unencodable::fail : Unencodable::replace;
    const std::string bytes = page < 0 ? encodeText(scratch.textWithLineEnds(), 65001, true)
                                       : encodeText(scratch.textWithLineEnds(), page, withSignature, unencodable);
    if (!name.empty()) {
      if (!fs::replaceFileContents(name, bytes))
        throw Exception(u"can't write the file: " + lastSystemErrorText());
      written = name;
      return true;
    }
    // Beside the document, so that its relative links still resolve; the first free name is taken.
    const std::u16string source = previewNameSource();
    const std::u16string folder = folderOf(source) + u"/~brd_";
    const std::u16string leaf = lastComponent(source);
    const std::u16string tag = mode == savePreviewCopy ? u"wb" : u"";
    for (uint64_t n = 0;; ++n) {
      // "~brd__name", "~brd_1_name", ... and for the preview "~brd_wb_name", "~brd_wb1_name", ...
      name = folder + tag + (n == 0 ? std::u16string() : u16::fromUtf8(std::to_string(n))) + u"_" + leaf;
      if (fs::createNewFile(name, bytes)) break;
      if (syserror::lastError() != EEXIST) throw Exception(u"can't create the file: " + lastSystemErrorText());
    }
    written = name;
    return true;
  } catch (const std::exception &error) {
    showWindowBox(u"\"" + name + u"\" " + u16::fromUtf8(error.what()), u"Brindle: Save Failed", 1, u"Can't save.");
    return false;
  }
}

void fileinfoclass::deleteTemporaryCopies() {
  if (!file.tempCopyPath.empty()) fs::removeFile(file.tempCopyPath);
  if (!file.tempPreviewPath.empty()) fs::removeFile(file.tempPreviewPath);
  file.tempCopyPath.clear();
  file.tempPreviewPath.clear();
}

int32_t fileinfoclass::saveToFile(const std::u16string *name, int32_t page, bool withSignature, uint32_t mode) {
  if (!editDocument) return -2;
  file.loadErrorText.clear();
  if (page == -1) {
    int32_t found = -1, detail = 0;
    if (detectCodePageFromText(found, detail)) {
      page = found;
      if (file.copyCodePage == -1 && editEncoding.codePage == 0) {
        editEncoding.codePage = file.copyCodePage = found;
        if (file.codePage == -1) file.codePage = found;
      }
    }
  }
  if (mode == saveOwnFile) {
    try {
      int32_t written = file.byteOrderMark;
      KZSaveToFile(editDocument.get(), editEncoding, name ? std::u16string_view(*name) : std::u16string_view(), page,
                   withSignature, page < 0 ? nullptr : &written);
      file.byteOrderMark = written;
    } catch (const std::exception &error) {
      file.loadErrorText = u16::fromUtf8(error.what());
      return -1;
    }
    setSaved(true);
    flags &= ~(flagMissingOnDisk | flagBrowserSource | flagNoLocation);
    if (name) setFileTime(*name);
    return 0;
  }
  if (mode == saveCopyAs && (!name || name->empty())) return -3;
  std::u16string *slot = mode == saveTempCopy ? &file.tempCopyPath : mode == savePreviewCopy ? &file.tempPreviewPath : nullptr;
  if (slot && !slot->empty()) {
    fs::removeFile(*slot);
    slot->clear();
  }
  std::u16string written;
  if (!writeCopy(name && !name->empty() ? name : nullptr, mode, page, withSignature, written)) return -1;
  if (slot) *slot = written;
  if (mode == saveCopyAs) file.copyPath = written;
  return 0;
}

int32_t fileinfoclass::save() {
  const std::u16string name = file.path;
  const int32_t result = saveToFile(&name, file.codePage, file.signature != 0, saveOwnFile);
  if (result >= 0 && file.codePage >= 0 && file.copyCodePage < 0) {
    file.copyCodePage = file.codePage;
    file.copySignature = file.signature;
  }
  return result;
}

// --- what a save would do to the text ------------------------------------------------------------------------------

SaveEncodingCheck fileinfoclass::checkSaveEncoding(int32_t page) {
  SaveEncodingCheck check;
  if (!editDocument) return check;
  if (page == -1) {
    int32_t found = -1, detail = 0;
    if (detectCodePageFromText(found, detail)) page = found;
  }
  check.codePage = writtenCodePage(page, editEncoding.codePage);
  const std::u16string text = editDocument->textWithLineEnds();
  std::string bytes;
  const bool whole = readsBackAs(check.codePage, text, &bytes);
  if (!whole) {
    EncodableCache cache(check.codePage);
    std::unordered_map<char32_t, bool> listed;
    int64_t line = 1;
    for (size_t i = 0, units = 1; i < text.size(); i += units) {
      const char32_t point = codePointAt(text, i, units);
      // A line ends at LF, at CR not followed by LF.
      if (point == u'\n' || (point == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) ++line;
      if (!cache.holds(std::u16string_view(text).substr(i, units), point) && listed.emplace(point, true).second) {
        if (check.lost.empty()) check.firstLostLine = line;
        check.lost.push_back(point);
      }
    }
  }
  check.declaredCodePage = declaredCharsetOfText(*editDocument, documentOptions.documentKind).codePage;
  if (check.declaredCodePage >= 0 && codepage::resolve(check.declaredCodePage) != check.codePage) {
    // Two code pages may still agree on this text (a Latin text in windows-1252 and ISO-8859-1).
    std::u16string readBack;
    check.declarationMismatch =
        !whole || !codepage::decode(check.declaredCodePage, bytes.data(), bytes.size(), readBack, true).ok ||
        readBack != text;
  }
  return check;
}

bool fileinfoclass::acceptsCharacterReferences() const {
  return documentOptions.documentKind == dockind::html || documentOptions.documentKind == dockind::xml || documentOptions.documentKind == dockind::php ||
         documentOptions.documentKind == dockind::svg;
}

int64_t fileinfoclass::writeUnencodableAsReferences(int32_t page) {
  if (!editDocument) return 0;
  EncodableCache cache(writtenCodePage(page, editEncoding.codePage));
  // Offsets of the text with each line break as one unit, as the edit document counts them.
  const std::u16string text = editDocument->textRange(0, editDocument->characterCount());
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t i = 0, units = 1; i < text.size(); i += units) {
    const char32_t point = codePointAt(text, i, units);
    if (!cache.holds(std::u16string_view(text).substr(i, units), point)) spans.emplace_back(i, units);
  }
  if (spans.empty()) return 0;
  editDocument->beginUndoGroup();
  for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
    size_t units = 1;
    const char32_t point = codePointAt(text, span->first, units);
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(point));
    editDocument->select(static_cast<int64_t>(span->first), static_cast<int64_t>(span->first + span->second));
    editDocument->insertAtCursor(u16::fromUtf8(reference));
  }
  editDocument->endUndoGroup();
  return static_cast<int64_t>(spans.size());
}

bool fileinfoclass::canWriteDeclaredCharset() const {
  int64_t first = 0, end = 0;
  return editDocument && declaredCharsetPlace(*editDocument, documentOptions.documentKind, first, end);
}

bool fileinfoclass::writeDeclaredCharset(int32_t page) {
  const char16_t *charset = charsetNameFromCodePage(codepage::resolve(page < 0 ? 0 : page));
  int64_t first = 0, end = 0;
  if (!editDocument || charset == nullptr || !declaredCharsetPlace(*editDocument, documentOptions.documentKind, first, end))
    return false;
  editDocument->beginUndoGroup();
  editDocument->select(first, end);
  editDocument->insertAtCursor(charset);
  editDocument->endUndoGroup();
  return true;
}

// --- changes on disk ---------------------------------------------------------------------------------------------

int32_t fileinfoclass::checkFileChangedOnDisk(uint32_t checkFlags) {
  if (!file.isLocalFile) return 0;
  const uint64_t now = sysclock::tickCountMs();
  if (timers.lastDiskCheckTick + diskCheckInterval >= now) return timers.lastDiskCheck;
  int32_t result = 0;
  fs::FileStamp stamp;
  const bool present = fs::fileStamp(file.path, stamp);
  if (!file.timeValid && !((checkFlags & diskCheckMissingIfKnown) && !present)) {
    result = -1;
  } else if (!present) {
    if (!(checkFlags & diskCheckMissingIfKnown)) {
      result = 2;
    } else if (file.size != 0 || file.timeValid) {
      flags |= flagMissingOnDisk;
      result = 2;
    }
  } else {
    flags &= ~flagMissingOnDisk;
    // The modification time to the nanosecond, and the size.
    result = stamp.writeTime != file.time || stamp.writeTimeNs != file.timeNs || stamp.size != file.size ? 1 : 0;
  }
  timers.lastDiskCheck = result;
  timers.lastDiskCheckTick = result == -1 ? now + diskCheckFailurePause : now;
  return timers.lastDiskCheck;
}

int32_t offerReloadOfChangedDocument(fileinfoclass &document) {
  MainWindowServices *window = mainWindowServices();
  if (!window) return 3;
  if (document.checkFileChangedOnDisk(0) != 1) return 0;
  TaskDialogParams params;
  params.flags |= TaskDialogParams::removeOk;
  params.addCustomButton(u"&Yes");
  params.addCustomButton(u"&No");
  const std::u16string text = u"Document " + document.file.path + u" has changed on disk. Reload?";
  const int32_t answer =
      window->messageBox(text, u"Brindle: Reload Document?", dialog::MB_ICONQUESTION, u"Reload document?", &params);
  if (answer == dialog::firstCustomButton) return document.reload() < 0 ? -1 : 2;
  document.setFileTime(document.file.path);
  document.timers.lastDiskCheck = 0;
  return 0;
}

// --- encodings ---------------------------------------------------------------------------------------------------

bool fileinfoclass::detectCodePageFromText(int32_t &codePageOut, int32_t &detail) {
  if ((flags & flagConverted) || file.codePage != -1 || !editDocument) return false;
  const CodePageInfo found = declaredCharsetOfText(*editDocument, documentOptions.documentKind);
  if (found.codePage < 0) return false;
  codePageOut = found.codePage;
  detail = found.flags;
  return true;
}

void fileinfoclass::applyDetectedCodePage(int32_t *codePageOut) {
  int32_t found = -1, detail = 0;
  if (!detectCodePageFromText(found, detail) || found < 0) return;
  if (codePageOut) *codePageOut = found;
  if (file.copyCodePage == -1 && editEncoding.codePage == 0) {
    editEncoding.codePage = file.copyCodePage = found;
    if (file.codePage == -1) file.codePage = found;
  }
}

void fileinfoclass::setCodePage(int32_t value, bool force) {
  if (force) {
    editEncoding.codePage = file.copyCodePage = file.codePage = value;
    return;
  }
  if (file.copyCodePage == -1 && editEncoding.codePage == 0) {
    editEncoding.codePage = file.copyCodePage = value;
    if (file.codePage == -1) file.codePage = value;
  }
}

void fileinfoclass::setEncoding(int32_t page, bool withSignature, bool forCopies) {
  if (forCopies) {
    file.copyCodePage = page;
    file.copySignature = withSignature ? 1 : 0;
  } else {
    file.codePage = page;
    file.signature = withSignature ? 1 : 0;
  }
}

void fileinfoclass::defaultCopyEncoding() {
  if (file.codePage >= 0 && file.copyCodePage < 0) {
    file.copyCodePage = file.codePage;
    file.copySignature = file.signature;
  }
}

void fileinfoclass::setJobSettings(int64_t job) const {
  if (job < 0) return;
  const EngineApi &engine = engine_;
  setEngineCodePage(job, file.codePage);
  if (engine.QNBSetFlag)
    engine.QNBSetFlag(job, editor::jobFlagWord, static_cast<int32_t>(settings::jobUnicodeDocument),
                      isUnicodeCodePage() ? 1 : 0);
  if (file.byteOrderMark != 0 && engine.QNBSetInteger) engine.QNBSetInteger(job, editor::jobByteOrderMark, file.byteOrderMark);
  if ((flags & flagHttps) && engine.QNBSetFlag)
    engine.QNBSetFlag(job, editor::jobFlagWord3, static_cast<int32_t>(settings::job3Https), 1);
}
