#pragma once
// The settings registry: a tree of keys holding named, typed values, kept in one database per root.
//
// - Key paths are backslash-separated ("Software\Maker\Product"); empty parts (a leading, doubled or trailing
//   backslash) are ignored, and the empty path is the root key, which always exists. Key and value names are compared
//   without regard to case (unit by unit, upper-cased); a name keeps the case it was first written with.
// - The current user's database is "$XDG_CONFIG_HOME/tarnwick-works/registry.sqlite" (file mode 0600, folder mode
//   0700), made when first needed. Several processes may read and write it at the same time: each change is a
//   transaction of its own, and a writer waits for another rather than failing.
// - The default user's and the machine's databases are "registry-default-user.sqlite" and "registry-machine.sqlite"
//   in the "tarnwick-works" folder of the first $XDG_CONFIG_DIRS entry (default /etc/xdg). They are only read; a
//   missing file reads as an empty store.
// - The places are taken from the environment at every call.
// - A storage problem (an unreadable, corrupt or locked database) is a failure returned to the caller, with its
//   reason in lastError(); nothing here throws but allocation failures.
// - A Store object is used by one thread at a time; other objects, threads and processes may use the same databases
//   at once. A Store must not be used across fork(): a child makes its own, and the parent should hold no open
//   Store while it forks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace registry {

// The roots of the tree.
enum class Root {
  currentUser, // read and written
  defaultUser, // the settings given to every user; read-only
  localMachine // the settings of the machine; read-only
};

// The value types, with the registry's numbers.
enum class ValueType : uint32_t {
  text = 1,
  expandableText = 2, // a text that may hold %VARIABLE% references
  binary = 3,
  int32 = 4,
  multiText = 7,
  int64 = 11,
};

// A value and its type; the field that matches the type holds the data.
struct Value {
  ValueType type = ValueType::text;
  std::u16string text;               // text, expandableText (may hold NUL units)
  std::vector<std::u16string> texts; // multiText
  int64_t number = 0;                // int32 (sign-extended), int64
  std::string bytes;                 // binary

  static Value ofText(std::u16string_view text);
  static Value ofExpandableText(std::u16string_view text);
  static Value ofTexts(std::vector<std::u16string> texts);
  static Value ofInt32(int32_t number);
  static Value ofInt64(int64_t number);
  static Value ofBinary(std::string_view bytes);
};

// The outcome of an operation.
enum class Status {
  ok,
  missing, // the key or value does not exist
  failed,  // a storage problem, or a change asked of a read-only root; see lastError()
};

class Store {
public:
  // The user's databases, at the places the environment names.
  Store();
  // A store whose current-user root is the database file at the given path (made when missing, in an existing
  // folder); the other roots as above. Serves to prepare a default-user or machine database.
  explicit Store(std::string currentUserFile);
  ~Store();
  Store(const Store &) = delete;
  Store &operator=(const Store &) = delete;

  // ok when the key exists, missing when not. With create, a missing key and its missing parents are made first
  // (failed in a read-only root).
  Status openKey(Root root, std::u16string_view path, bool create);

  // Reads a value of a key into value.
  Status readValue(Root root, std::u16string_view path, std::u16string_view name, Value &value);

  // Stores a value into an existing key (missing when the key does not exist), replacing any value of that name.
  Status writeValue(Root root, std::u16string_view path, std::u16string_view name, const Value &value);

  // Deletes a value.
  Status deleteValue(Root root, std::u16string_view path, std::u16string_view name);

  // Renames a value, keeping its data; failed when another value already has the new name.
  Status renameValue(Root root, std::u16string_view path, std::u16string_view oldName,
                     std::u16string_view newName);

  // Deletes a key with its values and all its subkeys (the root key cannot be deleted).
  Status deleteKey(Root root, std::u16string_view path);

  // The names of a key's values and of its direct subkeys, in the order of their upper-cased names.
  Status valueNames(Root root, std::u16string_view path, std::vector<std::u16string> &names);
  Status subkeyNames(Root root, std::u16string_view path, std::vector<std::u16string> &names);

  // Gathers the changes of the current user's database that follow into one transaction (taking its write lock at
  // once) until endBatch: many changes then cost one commit. Batches do not nest; while one is open, a failed change
  // is not undone by itself, and endBatch(false) undoes them all.
  Status beginBatch();
  // Commits the batch (commit true) or rolls it back; ok also when no batch was open.
  Status endBatch(bool commit);

  // The reason of the last failure (UTF-8).
  const std::string &lastError() const { return error_; }

  // The database file of a root, as the environment names it now.
  static std::string databaseFile(Root root);

private:
  struct Connection;
  Connection *connect(Root root, bool forWriting);
  Status fail(const std::string &what);
  Status sqlFail(Connection &c, const char *what);

  std::string currentUserFile_; // empty: the place the environment names
  std::unique_ptr<Connection> connections_[3];
  std::string error_;
  bool batchOpen_ = false;
};

} // namespace registry
