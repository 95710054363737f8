#include "platform/registry_store.h"

#include "platform/folders.h"
#include "platform/text.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {

// --- values ------------------------------------------------------------------------------------------------------

Value Value::ofText(std::u16string_view text) {
  Value v;
  v.type = ValueType::text;
  v.text = text;
  return v;
}

Value Value::ofExpandableText(std::u16string_view text) {
  Value v;
  v.type = ValueType::expandableText;
  v.text = text;
  return v;
}

Value Value::ofTexts(std::vector<std::u16string> texts) {
  Value v;
  v.type = ValueType::multiText;
  v.texts = std::move(texts);
  return v;
}

Value Value::ofInt32(int32_t number) {
  Value v;
  v.type = ValueType::int32;
  v.number = number;
  return v;
}

Value Value::ofInt64(int64_t number) {
  Value v;
  v.type = ValueType::int64;
  v.number = number;
  return v;
}

Value Value::ofBinary(std::string_view bytes) {
  Value v;
  v.type = ValueType::binary;
  v.bytes = bytes;
  return v;
}

namespace {

// How long a writer waits for another before it gives up, in milliseconds.
constexpr int busyTimeoutMs = 15000;

const char *const schema =
    "CREATE TABLE IF NOT EXISTS keys("
    " fold TEXT PRIMARY KEY," // the whole path, its names upper-cased, joined by backslashes
    " parent TEXT NOT NULL,"  // the fold of the parent key, '' below the root
    " name TEXT NOT NULL"     // the last name of the path as first written
    ") WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS keys_by_parent ON keys(parent);"
    "CREATE TABLE IF NOT EXISTS vals("
    " key TEXT NOT NULL,"    // the fold of the key's path
    " fold TEXT NOT NULL,"   // the upper-cased value name
    " name TEXT NOT NULL,"   // the value name as first written
    " type INTEGER NOT NULL,"
    " data,"                 // texts: UTF-16LE blob; numbers: integer; binary: blob
    " PRIMARY KEY(key, fold)"
    ") WITHOUT ROWID;";

// --- names and paths -----------------------------------------------------------------------------------------

std::string foldName(std::u16string_view name) {
  std::u16string upper(name);
  for (char16_t &c : upper) c = u16::toUpper(c);
  return u16::toUtf8(upper);
}

// The non-empty names of a backslash-separated path.
std::vector<std::u16string_view> splitPath(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(u'\\', start);
    if (end == std::u16string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The fold of the first count names of a path.
std::string foldPath(const std::vector<std::u16string_view> &parts, size_t count) {
  std::string fold;
  for (size_t i = 0; i < count; ++i) {
    if (i) fold += '\\';
    fold += foldName(parts[i]);
  }
  return fold;
}

std::string foldPath(std::u16string_view path) {
  std::vector<std::u16string_view> parts = splitPath(path);
  return foldPath(parts, parts.size());
}

// --- data encoding -------------------------------------------------------------------------------------------

void appendUnits(std::string &out, std::u16string_view text) {
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
}

std::u16string unitsFrom(const unsigned char *data, size_t bytes) {
  std::u16string text;
  text.reserve(bytes / 2);
  for (size_t i = 0; i + 1 < bytes; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  return text;
}

bool isTextType(ValueType type) {
  return type == ValueType::text || type == ValueType::expandableText || type == ValueType::multiText;
}

bool isKnownType(int64_t type) {
  switch (static_cast<ValueType>(type)) {
  case ValueType::text:
  case ValueType::expandableText:
  case ValueType::binary:
  case ValueType::int32:
  case ValueType::multiText:
  case ValueType::int64: return true;
  }
  return false;
}

// --- statements ----------------------------------------------------------------------------------------------

class Statement {
public:
  Statement(sqlite3 *db, const char *sql) : db_(db) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  // A statement its connection keeps in kept (always for the same sql): prepared on its first use, then reset and
  // kept for the next one, which saves the compilation of the SQL on every read (a run reads hundreds of values).
  // While in use it is out of kept, so a use inside another prepares a statement of its own.
  Statement(sqlite3 *db, sqlite3_stmt *&kept, const char *sql) : db_(db), kept_(&kept) {
    if (kept) {
      stmt_ = kept;
      kept = nullptr;
    } else {
      rc_ = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
  }
  ~Statement() {
    if (kept_ && !*kept_ && stmt_ && rc_ == SQLITE_OK && sqlite3_reset(stmt_) == SQLITE_OK &&
        sqlite3_clear_bindings(stmt_) == SQLITE_OK) {
      *kept_ = stmt_;
      return;
    }
    sqlite3_finalize(stmt_);
  }
  Statement(const Statement &) = delete;
  Statement &operator=(const Statement &) = delete;

  void text(int index, const std::string &value) {
    keep(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  }
  void blob(int index, const std::string &value) {
    keep(sqlite3_bind_blob(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  }
  void integer(int index, int64_t value) { keep(sqlite3_bind_int64(stmt_, index, value)); }

  // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
  int step() {
    if (rc_ != SQLITE_OK) return rc_;
    int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) rc_ = rc;
    return rc;
  }
  // Runs to the end; true when that went well.
  bool run() {
    int rc;
    while ((rc = step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
  }
  int changes() const { return sqlite3_changes(db_); }
  sqlite3_stmt *get() const { return stmt_; }
  std::u16string columnName(int column) const {
    const unsigned char *text = sqlite3_column_text(stmt_, column);
    return u16::fromUtf8(text ? reinterpret_cast<const char *>(text) : "");
  }

private:
  void keep(int rc) {
    if (rc_ == SQLITE_OK && rc != SQLITE_OK) rc_ = rc;
  }
  sqlite3 *db_;
  sqlite3_stmt **kept_ = nullptr;
  sqlite3_stmt *stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

// A write transaction that is rolled back unless committed. It takes the write lock at once, so that it never has
// to be upgraded from a read (which could not wait for another writer). Inside a batch (Store::beginBatch) it is part
// of the batch's transaction: it neither commits nor rolls back.
class Transaction {
public:
  explicit Transaction(sqlite3 *db) : db_(db) {
    inBatch_ = sqlite3_get_autocommit(db) == 0;
    began_ = inBatch_ || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~Transaction() {
    if (began_ && !done_ && !inBatch_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool began() const { return began_; }
  bool commit() {
    done_ = inBatch_ || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    return done_;
  }

private:
  sqlite3 *db_;
  bool began_ = false;
  bool done_ = false;
  bool inBatch_ = false;
};

std::string folderOf(const std::string &file) {
  size_t slash = file.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : file.substr(0, slash);
}

// The file's name in its folder with every symbolic link of the folder's path resolved (a home folder behind a link);
// the name itself is kept, so that a link in the file's own place is still refused when it is opened. The name as it
// stands when the folder cannot be resolved.
std::string withResolvedFolder(const std::string &file) {
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos) return file;
  char *folder = ::realpath(slash == 0 ? "/" : file.substr(0, slash).c_str(), nullptr);
  if (!folder) return file;
  std::string resolved(folder);
  std::free(folder);
  if (resolved != "/") resolved += '/';
  return resolved + file.substr(slash + 1);
}

// A URI naming a file, for the open flags that only a URI can carry.
std::string fileUri(const std::string &file, const char *query) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                 std::strchr("/-_.~", c) != nullptr;
    if (c && plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?" + query;
}

} // namespace

// --- connections -------------------------------------------------------------------------------------------------

struct Store::Connection {
  std::string file;
  sqlite3 *db = nullptr;
  dev_t device = 0;
  ino_t inode = 0;
  bool empty = false; // a read-only database without our tables reads as an empty store
  // The statements of the frequent reads, kept between uses (null until the first).
  sqlite3_stmt *readValue = nullptr;
  sqlite3_stmt *findKey = nullptr;

  ~Connection() {
    sqlite3_finalize(readValue);
    sqlite3_finalize(findKey);
    if (db) sqlite3_close_v2(db);
  }
};

Store::Store() = default;

Store::Store(std::string currentUserFile) : currentUserFile_(std::move(currentUserFile)) {}

Store::~Store() = default;

std::string Store::databaseFile(Root root) {
  std::u16string folder = root == Root::currentUser ? folders::userConfig() : folders::systemConfig();
  folder += u'/';
  folder += folders::productFolderName;
  const char16_t *name = root == Root::currentUser   ? u"/registry.sqlite"
                         : root == Root::defaultUser ? u"/registry-default-user.sqlite"
                                                     : u"/registry-machine.sqlite";
  return u16::toUtf8(folder + name);
}

Status Store::fail(const std::string &what) {
  error_ = what;
  return Status::failed;
}

Status Store::sqlFail(Connection &c, const char *what) {
  return fail(std::string(what) + " (" + c.file + "): " + sqlite3_errmsg(c.db));
}

Store::Connection *Store::connect(Root root, bool forWriting) {
  bool readOnly = root != Root::currentUser;
  if (forWriting && readOnly) {
    fail("this part of the registry is read-only");
    return nullptr;
  }
  bool ownPlace = root == Root::currentUser && currentUserFile_.empty();
  std::string file = root == Root::currentUser && !ownPlace ? currentUserFile_ : databaseFile(root);
  std::unique_ptr<Connection> &slot = connections_[static_cast<int>(root)];

  struct stat st;
  bool exists = stat(file.c_str(), &st) == 0;
  if (slot && slot->file == file && exists && slot->device == st.st_dev && slot->inode == st.st_ino)
    return slot.get();
  slot.reset(); // another place, or the file was replaced or removed: start again

  auto c = std::make_unique<Connection>();
  c->file = file;
  if (readOnly) {
    if (!exists) {
      c->empty = true; // a missing file is an empty store
    } else {
      // The registry file itself must be no symbolic link; the folders on its way may be.
      if (sqlite3_open_v2(withResolvedFolder(file).c_str(), &c->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                          nullptr) !=
          SQLITE_OK) {
        if (!c->db) {
          fail("cannot open " + file);
          return nullptr;
        }
        sqlFail(*c, "cannot open the registry");
        return nullptr;
      }
      sqlite3_busy_timeout(c->db, busyTimeoutMs);
      const char *probe =
          "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('keys', 'vals')";
      Statement count(c->db, probe);
      int rc = count.step();
      if (rc != SQLITE_ROW && (rc & 0xFF) == SQLITE_CANTOPEN) {
        // A database in write-ahead mode in a folder we may not write to: read it as it stands.
        sqlite3_close_v2(c->db);
        c->db = nullptr;
        std::string uri = fileUri(withResolvedFolder(file), "immutable=1");
        if (sqlite3_open_v2(uri.c_str(), &c->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK) {
          if (!c->db) {
            fail("cannot open " + file);
            return nullptr;
          }
          sqlFail(*c, "cannot open the registry");
          return nullptr;
        }
        Statement again(c->db, probe);
        rc = again.step();
        if (rc != SQLITE_ROW) {
          sqlFail(*c, "cannot read the registry");
          return nullptr;
        }
        c->empty = sqlite3_column_int(again.get(), 0) != 2;
      } else if (rc != SQLITE_ROW) {
        sqlFail(*c, "cannot read the registry");
        return nullptr;
      } else {
        c->empty = sqlite3_column_int(count.get(), 0) != 2;
      }
      c->device = st.st_dev;
      c->inode = st.st_ino;
    }
  } else {
    if (ownPlace) {
      std::u16string why;
      if (!folders::makePrivateFolder(u16::fromUtf8(folderOf(file)), &why)) {
        fail("cannot prepare the registry folder: " + u16::toUtf8(why));
        return nullptr;
      }
    }
    // Make the file ourselves so that it is private from the start; the journal files take its mode.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      fchmod(fd, 0600);
      close(fd);
    } else if (errno != EEXIST) {
      fail("cannot create " + file + ": " + std::strerror(errno));
      return nullptr;
    }
    if (sqlite3_open_v2(withResolvedFolder(file).c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
      if (!c->db) {
        fail("cannot open " + file);
        return nullptr;
      }
      sqlFail(*c, "cannot open the registry");
      return nullptr;
    }
    sqlite3_busy_timeout(c->db, busyTimeoutMs);
    Statement wal(c->db, "PRAGMA journal_mode=WAL");
    if (!wal.run()) {
      sqlFail(*c, "cannot prepare the registry");
      return nullptr;
    }
    // In write-ahead mode this keeps the database whole through a crash of the program or the machine; only the
    // last changes before a power loss may be lost, and commits need not wait for the disk.
    if (sqlite3_exec(c->db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(c->db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlFail(*c, "cannot prepare the registry");
      return nullptr;
    }
    if (stat(file.c_str(), &st) != 0) {
      fail("cannot inspect " + file + ": " + std::strerror(errno));
      return nullptr;
    }
    c->device = st.st_dev;
    c->inode = st.st_ino;
  }
  slot = std::move(c);
  return slot.get();
}

// --- operations --------------------------------------------------------------------------------------------------

Status Store::openKey(Root root, std::u16string_view path, bool create) {
  std::vector<std::u16string_view> parts = splitPath(path);
  if (parts.empty()) return Status::ok; // the root key
  std::string fold = foldPath(parts, parts.size());
  Connection *c = connect(root, false);
  if (!c) return Status::failed;
  if (!c->empty) {
    Statement find(c->db, c->findKey, "SELECT 1 FROM keys WHERE fold = ?1");
    find.text(1, fold);
    int rc = find.step();
    if (rc == SQLITE_ROW) return Status::ok;
    if (rc != SQLITE_DONE) return sqlFail(*c, "cannot read the registry");
  }
  if (!create) return Status::missing;
  if (root != Root::currentUser) return fail("this part of the registry is read-only");

  Transaction t(c->db);
  if (!t.began()) return sqlFail(*c, "cannot write the registry");
  std::string parent;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string here = foldPath(parts, i + 1);
    Statement add(c->db, "INSERT OR IGNORE INTO keys(fold, parent, name) VALUES(?1, ?2, ?3)");
    add.text(1, here);
    add.text(2, parent);
    add.text(3, u16::toUtf8(parts[i]));
    if (!add.run()) return sqlFail(*c, "cannot write the registry");
    parent = std::move(here);
  }
  if (!t.commit()) return sqlFail(*c, "cannot write the registry");
  return Status::ok;
}

Status Store::beginBatch() {
  Connection *c = connect(Root::currentUser, true);
  if (!c) return Status::failed;
  if (sqlite3_get_autocommit(c->db) == 0) return fail("a registry batch is open already");
  if (sqlite3_exec(c->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return sqlFail(*c, "cannot write the registry");
  batchOpen_ = true;
  return Status::ok;
}

Status Store::endBatch(bool commit) {
  if (!batchOpen_) return Status::ok;
  batchOpen_ = false;
  Connection *c = connections_[static_cast<int>(Root::currentUser)].get();
  // The database was replaced or moved while the batch was open: its changes went with the old connection.
  if (!c || sqlite3_get_autocommit(c->db) != 0) return fail("the registry batch was lost");
  if (sqlite3_exec(c->db, commit ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Status status = sqlFail(*c, "cannot write the registry");
    if (sqlite3_get_autocommit(c->db) == 0) sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    return status;
  }
  return Status::ok;
}

Status Store::readValue(Root root, std::u16string_view path, std::u16string_view name, Value &value) {
  Connection *c = connect(root, false);
  if (!c) return Status::failed;
  if (c->empty) return Status::missing;
  Statement read(c->db, c->readValue, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2");
  read.text(1, foldPath(path));
  read.text(2, foldName(name));
  int rc = read.step();
  if (rc == SQLITE_DONE) return Status::missing;
  if (rc != SQLITE_ROW) return sqlFail(*c, "cannot read the registry");

  sqlite3_stmt *s = read.get();
  int64_t type = sqlite3_column_int64(s, 0);
  int column = sqlite3_column_type(s, 1);
  if (!isKnownType(type)) return fail("a registry value of an unknown type in " + c->file);
  Value v;
  v.type = static_cast<ValueType>(type);
  if (v.type == ValueType::int32 || v.type == ValueType::int64) {
    if (column != SQLITE_INTEGER) return fail("a damaged registry value in " + c->file);
    int64_t n = sqlite3_column_int64(s, 1);
    v.number = v.type == ValueType::int32 ? static_cast<int32_t>(n) : n;
  } else {
    if (column != SQLITE_BLOB && column != SQLITE_NULL) return fail("a damaged registry value in " + c->file);
    const unsigned char *data = static_cast<const unsigned char *>(sqlite3_column_blob(s, 1));
    size_t size = static_cast<size_t>(sqlite3_column_bytes(s, 1));
    if (!data) size = 0;
    if (v.type == ValueType::binary) {
      v.bytes.assign(reinterpret_cast<const char *>(data), size);
    } else if (v.type == ValueType::multiText) {
      std::u16string all = unitsFrom(data, size);
      size_t start = 0;
      while (start < all.size()) {
        size_t end = all.find(u'\0', start);
        if (end == std::u16string::npos) end = all.size();
        v.texts.push_back(all.substr(start, end - start));
        start = end + 1;
      }
    } else {
      v.text = unitsFrom(data, size);
    }
  }
  value = std::move(v);
  return Status::ok;
}

Status Store::writeValue(Root root, std::u16string_view path, std::u16string_view name, const Value &value) {
  Connection *c = connect(root, true);
  if (!c) return Status::failed;
  std::string key = foldPath(path);
  // One statement: the value is stored only while its key exists, and a value of that name keeps its name.
  Statement write(c->db, "INSERT INTO vals(key, fold, name, type, data)"
                         " SELECT ?1, ?2, ?3, ?4, ?5 WHERE ?1 = '' OR EXISTS(SELECT 1 FROM keys WHERE fold = ?1)"
                         " ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data");
  write.text(1, key);
  write.text(2, foldName(name));
  write.text(3, u16::toUtf8(name));
  write.integer(4, static_cast<int64_t>(value.type));
  if (value.type == ValueType::int32) {
    write.integer(5, static_cast<int32_t>(value.number));
  } else if (value.type == ValueType::int64) {
    write.integer(5, value.number);
  } else if (value.type == ValueType::binary) {
    write.blob(5, value.bytes);
  } else if (isTextType(value.type)) {
    std::string data;
    if (value.type == ValueType::multiText) {
      for (const std::u16string &entry : value.texts) {
        appendUnits(data, entry);
        appendUnits(data, std::u16string_view(u"\0", 1));
      }
    } else {
      appendUnits(data, value.text);
    }
    write.blob(5, data);
  } else {
    return fail("a registry value of an unknown type");
  }
  if (!write.run()) return sqlFail(*c, "cannot write the registry");
  return write.changes() ? Status::ok : Status::missing;
}

Status Store::deleteValue(Root root, std::u16string_view path, std::u16string_view name) {
  Connection *c = connect(root, true);
  if (!c) return Status::failed;
  Statement erase(c->db, "DELETE FROM vals WHERE key = ?1 AND fold = ?2");
  erase.text(1, foldPath(path));
  erase.text(2, foldName(name));
  if (!erase.run()) return sqlFail(*c, "cannot write the registry");
  return erase.changes() ? Status::ok : Status::missing;
}

Status Store::renameValue(Root root, std::u16string_view path, std::u16string_view oldName,
                          std::u16string_view newName) {
  Connection *c = connect(root, true);
  if (!c) return Status::failed;
  std::string key = foldPath(path), from = foldName(oldName), to = foldName(newName);
  Transaction t(c->db);
  if (!t.began()) return sqlFail(*c, "cannot write the registry");
  if (from != to) {
    Statement taken(c->db, "SELECT 1 FROM vals WHERE key = ?1 AND fold = ?2");
    taken.text(1, key);
    taken.text(2, to);
    int rc = taken.step();
    if (rc == SQLITE_ROW) return fail("a value named " + u16::toUtf8(newName) + " exists already");
    if (rc != SQLITE_DONE) return sqlFail(*c, "cannot read the registry");
  }
  Statement rename(c->db, "UPDATE vals SET fold = ?3, name = ?4 WHERE key = ?1 AND fold = ?2");
  rename.text(1, key);
  rename.text(2, from);
  rename.text(3, to);
  rename.text(4, u16::toUtf8(newName));
  if (!rename.run()) return sqlFail(*c, "cannot write the registry");
  if (!rename.changes()) return Status::missing;
  if (!t.commit()) return sqlFail(*c, "cannot write the registry");
  return Status::ok;
}

Status Store::deleteKey(Root root, std::u16string_view path) {
  std::string fold = foldPath(path);
  if (fold.empty()) return fail("the root key cannot be deleted");
  Connection *c = connect(root, true);
  if (!c) return Status::failed;
  // The subkeys' folds are those that begin with the key's fold and a backslash: they sort between that prefix and
  // the prefix with the backslash replaced by the next character, ']'.
  std::string low = fold + "\\", high = fold + "]";
  Transaction t(c->db);
  if (!t.began()) return sqlFail(*c, "cannot write the registry");
  Statement values(c->db, "DELETE FROM vals WHERE key = ?1 OR (key >= ?2 AND key < ?3)");
  values.text(1, fold);
  values.text(2, low);
  values.text(3, high);
  if (!values.run()) return sqlFail(*c, "cannot write the registry");
  Statement keys(c->db, "DELETE FROM keys WHERE fold = ?1 OR (fold >= ?2 AND fold < ?3)");
  keys.text(1, fold);
  keys.text(2, low);
  keys.text(3, high);
  if (!keys.run()) return sqlFail(*c, "cannot write the registry");
  if (!keys.changes()) return Status::missing;
  if (!t.commit()) return sqlFail(*c, "cannot write the registry");
  return Status::ok;
}

Status Store::valueNames(Root root, std::u16string_view path, std::vector<std::u16string> &names) {
  names.clear();
  Status s = openKey(root, path, false);
  if (s != Status::ok) return s;
  Connection *c = connect(root, false);
  if (!c) return Status::failed;
  if (c->empty) return Status::ok;
  Statement list(c->db, "SELECT name FROM vals WHERE key = ?1 ORDER BY fold");
  list.text(1, foldPath(path));
  int rc;
  while ((rc = list.step()) == SQLITE_ROW) names.push_back(list.columnName(0));
  if (rc != SQLITE_DONE) {
    names.clear();
    return sqlFail(*c, "cannot read the registry");
  }
  return Status::ok;
}

Status Store::subkeyNames(Root root, std::u16string_view path, std::vector<std::u16string> &names) {
  names.clear();
  Status s = openKey(root, path, false);
  if (s != Status::ok) return s;
  Connection *c = connect(root, false);
  if (!c) return Status::failed;
  if (c->empty) return Status::ok;
  Statement list(c->db, "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold");
  list.text(1, foldPath(path));
  int rc;
  while ((rc = list.step()) == SQLITE_ROW) names.push_back(list.columnName(0));
  if (rc != SQLITE_DONE) {
    names.clear();
    return sqlFail(*c, "cannot read the registry");
  }
  return Status::ok;
}

} // namespace registry
