/*
 * Saves documents as numbered files in one private folder and reads them back. writeRecoveryCopies
 * and parseCopy are the two sides of one format and must change together. Reading also decides
 * what may be deleted, since discarding goes through readRecoveryCopies.
 */
#include "editor/main/recovery_copies.h"

#include <cstdio>

#include "platform/file_open.h"
#include "platform/folders.h"
#include "platform/fs_append.h"
#include "platform/fs_files.h"
#include "platform/text.h"

namespace mainwin {

namespace {

constexpr std::string_view copyHeader = "BRDRECOVERY1\n";
constexpr std::u16string_view copySuffix = u".recovery";

// Appends to bytes, so the caller passes an empty string. The ferror test tells a failed read from
// the end of the file.
bool readWholeFile(const std::u16string &path, std::string &bytes) {
  std::FILE *file = fileio::openFile(path, "rb", nullptr);
  if (file == nullptr) return false;
  char buffer[16384];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// The copy's document from its bytes; false when they are not a copy.
bool parseCopy(std::string_view bytes, RecoveryDocument &document) {
  if (bytes.substr(0, copyHeader.size()) != copyHeader) return false;
  bytes.remove_prefix(copyHeader.size());
  const size_t lineEnd = bytes.find('\n');
  // At most 9 digits are taken, so the length computed below cannot overflow.
  if (lineEnd == std::string_view::npos || lineEnd == 0 || lineEnd > 9) return false;
  size_t nameLength = 0;
  for (char c : bytes.substr(0, lineEnd)) {
    if (c < '0' || c > '9') return false;
    nameLength = nameLength * 10 + static_cast<size_t>(c - '0');
  }
  bytes.remove_prefix(lineEnd + 1);
  // The size is checked before bytes[nameLength] is read. With "7\n/a.html\n" the name is 7 bytes
  // and the line feed must sit at index 7; a name may therefore hold line feeds itself.
  if (bytes.size() < nameLength + 1 || bytes[nameLength] != '\n') return false;
  document.fileName = u16::fromUtf8(bytes.substr(0, nameLength));
  document.text = u16::fromUtf8(bytes.substr(nameLength + 1));
  return true;
}

} // namespace

std::u16string recoveryFolder() {
  return folders::userData() + u"/" + folders::productFolderName + u"/Recovery";
}

bool writeRecoveryCopies(const std::vector<RecoveryDocument> &documents, std::u16string *error) {
  const std::u16string folder = recoveryFolder();
  if (!folders::makePrivateFolder(folder, error)) return false;
  discardRecoveryCopies();
  int32_t number = 0;
  for (const RecoveryDocument &document : documents) {
    const std::string name = u16::toUtf8(document.fileName);
    std::string bytes(copyHeader);
    bytes += std::to_string(name.size());
    bytes += '\n';
    bytes += name;
    bytes += '\n';
    bytes += u16::toUtf8(document.text);
    char16_t suffix[16];
    u16::format(suffix, 16, u"%03d", ++number);
    const std::u16string path = folder + u"/document-" + suffix + std::u16string(copySuffix);
    // discardRecoveryCopies leaves files that do not parse, and one may have this name. Without
    // the removal, appendBytes would add the copy after its old content.
    fs::removeFile(path);
    if (!fs::appendBytes(path, bytes)) {
      if (error != nullptr) *error = u"cannot write the recovery copy " + path;
      return false;
    }
  }
  return true;
}

std::vector<RecoveryDocument> readRecoveryCopies() {
  std::vector<RecoveryDocument> documents;
  const std::u16string folder = recoveryFolder();
  for (const std::u16string &name : fs::listFiles(folder, copySuffix)) {
    RecoveryDocument document;
    document.copyPath = folder + u"/" + name;
    std::string bytes;
    if (readWholeFile(document.copyPath, bytes) && parseCopy(bytes, document)) documents.push_back(std::move(document));
  }
  return documents;
}

// Files that cannot be read or parsed are not in the list and so stay on disk.
void discardRecoveryCopies() {
  for (const RecoveryDocument &document : readRecoveryCopies()) fs::removeFile(document.copyPath);
}

} // namespace mainwin
