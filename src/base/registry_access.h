#pragma once
// RegistryAccess: the settings accessor through which the engine keeps its options under the current user's key.
//
// An accessor has a root (the current user unless set otherwise) and at most one open key, addressed by a
// backslash-separated path: a path that begins with a backslash starts at the root, any other path continues from the
// open key (or from the root when none is open). Readers take the caller's variable as the default, read the value
// when it is there (numbers and Booleans are also read from decimal texts) and can write the result back into the
// open key when the value was missing. In fallback mode a value missing for the current user is read from the
// default user's settings (".DEFAULT" below the users root) at the same path first, so that the first read of a
// setting copies the default user's value.
//
// Results: every member that changes the store, and every reader whose write-back fails, returns false on failure
// (a missing or read-only key, an unreadable store); a reader also returns false when the value is there but cannot
// be read as the type asked for, and then leaves the variable unchanged. Nothing here throws but allocation failures.
// One thread at a time uses an accessor.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/str_store.h"

namespace registry {
class Store;
struct Value;
enum class Root;
} // namespace registry

// The roots an accessor can work under.
enum class RegistryRoot {
  currentUser, // the user's own settings
  users,       // the users' settings; only ".DEFAULT", the default user's (read-only), is reachable
  localMachine // the machine's settings (read-only)
};

// The product's key below the current user's root.
inline constexpr const char16_t *productRegistryKey = u"Software\\Tarnwick Works\\Quenby v4";

class RegistryAccess {
public:
  // Option bits of the readers and writers.
  enum : uint32_t {
    writeBack = 1,        // write the result into the open key when the value was missing there
    notEmptyText = 2,     // with writeBack: never write back an empty text
    protectedText = 8,    // the text is stored in protected form
  };

  // Flag bits.
  enum : uint32_t {
    fallbackOn = 1,      // the fallback mode is on
    fallbackOpened = 2,  // the last open also opened the default user's key
  };

  // An accessor under the current user's root with no key open, in fallback mode when asked.
  explicit RegistryAccess(bool fallbackMode = false);
  ~RegistryAccess();
  RegistryAccess(const RegistryAccess &) = delete;
  RegistryAccess &operator=(const RegistryAccess &) = delete;

  // Turns the fallback mode on or off (nothing when it is already so); turning it on starts a fresh fallback.
  void setFallbackMode(bool on);
  bool fallbackMode() const { return (flags_ & fallbackOn) != 0; }
  uint32_t flags() const { return flags_; }

  // Closes the open key and the fallback's.
  void closeKeys();
  // closeKeys, answering true.
  bool closeKeysChecked();
  // closeKeys, then setFallbackMode.
  void reopen(bool fallbackMode);

  // Gathers the changes of the current user's settings that follow into one transaction until endBatch (batches do
  // not nest): a writer of many values then commits once. endBatch(false) undoes them all. True on success.
  bool beginBatch();
  bool endBatch(bool commit);
  // The reason of the store's last failure (UTF-8).
  const std::string &lastError() const;

  // The root; changing it closes the open key.
  void setRootKey(RegistryRoot root);
  RegistryRoot rootKey() const { return root_; }

  // --- keys ------------------------------------------------------------------------------------------------------

  // Opens the key at path for reading and writing, creating it (and its parents) when allowed and missing; a failed
  // open leaves the previous key open. In fallback mode under the current user's root, the default user's key at
  // the same path is opened too (read-only). Answers true whatever the outcome.
  bool openKey(std::u16string_view path, bool mayCreate);
  // Opens the key at path read-only, never creating it, the fallback first as openKey does; true when the
  // fallback's key opened, else whether the key itself opened.
  bool openKeyReadOnly(std::u16string_view path);
  // Whether the key at path exists.
  bool keyExists(std::u16string_view path);
  // Deletes the key at path with its values and subkeys; true unless the store refused or failed.
  bool deleteKey(std::u16string_view path);
  // Closes the keys and opens path (not creating it); when the key holds no value it is closed and deleted (with any
  // subkeys). True when it was deleted or did not exist; false when it holds values or the delete failed.
  bool deleteKeyIfEmpty(std::u16string_view path);
  // Whether the open key has a value of that name.
  bool valueExists(std::u16string_view name);
  // Deletes a value of the open key; true unless the store refused or failed (a missing value is no failure).
  bool deleteValue(std::u16string_view name);
  // Renames a value of the open key; false when it is missing, the new name is taken or the store failed.
  bool renameValue(std::u16string_view oldName, std::u16string_view newName);

  // --- readers: the variable holds the default on entry and the result on return ---------------------------------

  // A Boolean stored as a 32-bit integer or a decimal text (non-zero is true). A value missing in the open key is
  // always written back (as a 32-bit integer 0 or 1), whatever the options.
  bool readBool(std::u16string_view name, bool &variable, uint32_t options = 0);
  // readBool for a 32-bit variable, which receives 0 or 1.
  bool readBoolInt(std::u16string_view name, int32_t &variable, uint32_t options = 0);
  // A double stored as 8 binary bytes. A value missing in the open key is always written back.
  bool readFloat(std::u16string_view name, double &variable, uint32_t options = 0);
  // A 32-bit integer from a 32-bit value, the low 32 bits of a 64-bit value or a decimal text; a value of another
  // type leaves the variable unchanged. With writeBack a missing value is written as a 32-bit integer.
  bool readInteger(std::u16string_view name, int32_t &variable, uint32_t options = 0);
  // readInteger on the low 32 bits of the variable; the result is widened with its sign.
  bool readInteger64To32(std::u16string_view name, int64_t &variable, uint32_t options = 0);
  // A 64-bit integer from a 64-bit value, a 32-bit value (widened with its sign) or a decimal text of the 64-bit
  // range; a value of another type leaves the variable unchanged. With writeBack a missing value is written as a
  // 32-bit integer when the variable fits in 32 bits, else as a 64-bit integer.
  bool readInt64(std::u16string_view name, int64_t &variable, uint32_t options = 0);
  // readInteger for an unsigned variable.
  bool readUnsigned(std::u16string_view name, uint32_t &variable, uint32_t options = 0);
  // A text (up to its first NUL). With writeBack a missing value is written as text, unless notEmptyText is set and
  // the text is empty. With protectedText the stored form is turned back into the text after reading, and a
  // write-back stores the protected form.
  bool readString(std::u16string_view name, StrStore &variable, uint32_t options = 0);
  // readString into a buffer of capacity units, which receives at most capacity - 1 units and a terminator; the
  // buffer's incoming text (up to its terminator, within the capacity) is the default.
  bool readStringToBuffer(std::u16string_view name, char16_t *buffer, size_t capacity, uint32_t options = 0);

  // --- writers: into the open key only ---------------------------------------------------------------------------

  bool writeBool(std::u16string_view name, bool value);              // a 32-bit integer 0 or 1
  bool writeFloat(std::u16string_view name, double value);           // 8 binary bytes
  bool writeInteger(std::u16string_view name, int32_t value);        // a 32-bit integer
  bool writeInt64(std::u16string_view name, int64_t value);          // a 64-bit integer
  bool writeIntegerAsText(std::u16string_view name, int64_t value);  // the signed decimal text
  bool writeString(std::u16string_view name, const char16_t *text);  // a text; null is an empty text
  // A text; with protectedText in options its protected form.
  bool writeStringValue(std::u16string_view name, const char16_t *text, uint32_t options);
  bool writeStrStoreValue(std::u16string_view name, const StrStore &text, uint32_t options);

  // Not a registry operation: clears the target unless bit 1 of options is set, then appends the source.
  static void appendValueText(StrStore &target, const StrStore &source, uint32_t options);

  // --- shortcuts on a key path of the current user (the key is created when missing) -----------------------------

  // Whether the value exists.
  static bool valueExistsAt(std::u16string_view name, std::u16string_view keyPath);
  // Writes the text "empty" into the value.
  static bool writeEmptyMarkerAt(std::u16string_view name, std::u16string_view keyPath);
  // Deletes the value.
  static bool deleteValueAt(std::u16string_view name, std::u16string_view keyPath);

private:
  // Where a value was found.
  enum class Where { inKey, inFallback, nowhere, broken };

  // The store's root and path of a full path under this accessor's root; false when no such key can exist.
  bool locate(const std::u16string &path, registry::Root &root, std::u16string &storePath) const;
  // The full path (below the root, without a leading backslash) that a key operation's path names.
  std::u16string resolve(std::u16string_view path) const;
  bool openOwn(std::u16string_view path, bool mayCreate, bool readOnly);
  // Looks a value up in the open key, then (when it was opened with it) in the fallback's.
  Where findValue(std::u16string_view name, registry::Value &value);
  Where readOwn(std::u16string_view name, registry::Value &value);
  bool writeValue(std::u16string_view name, const registry::Value &value);
  bool writeText(std::u16string_view name, std::u16string_view text, uint32_t options);

  std::unique_ptr<registry::Store> store_;
  RegistryRoot root_ = RegistryRoot::currentUser;
  bool keyOpen_ = false;
  bool keyReadOnly_ = false;
  std::u16string keyPath_; // the open key's path below the root, without a leading backslash
  std::unique_ptr<RegistryAccess> fallback_;
  uint32_t flags_ = 0;
};

// --- plain helpers: each opens the key at path below root for the one operation ----------------------------------

// Deletes the key: true when it does not exist or was deleted; false when it cannot be changed, still has subkeys
// or the delete failed.
bool deleteRegistryKey(RegistryRoot root, std::u16string_view path);
// Reads a value's data as text (up to its first NUL; the type is not checked). The store's text is the default:
// with writeDefault a missing key or value is written as that text, and then read once more. True with the store
// set when a value was read.
bool readRegistryStringRaw(std::u16string_view name, StrStore &text, bool writeDefault, RegistryRoot root,
                           std::u16string_view path);
// As readRegistryStringRaw for a number: the default is written as signed decimal text, unless suppressWrite is
// set; the text read becomes a number by its leading decimal digits (none give 0).
bool readRegistryIntRaw(std::u16string_view name, int32_t &value, bool writeDefault, bool suppressWrite,
                        RegistryRoot root, std::u16string_view path);
// As readRegistryStringRaw into a buffer of capacity units (the default is its incoming text): the text is copied
// only when it is shorter than the capacity, and only then is the answer true.
bool readRegistryStringToBufferRaw(std::u16string_view name, char16_t *buffer, size_t capacity, bool writeDefault,
                                   bool suppressWrite, RegistryRoot root, std::u16string_view path);
// A Boolean from the product key of the current user (non-zero decimal text is true); never writes.
bool readRegistryBoolRaw(std::u16string_view name, bool &value);
// A double from the product key of the current user (decimal text); never writes.
bool readRegistryDoubleRaw(std::u16string_view name, double &value);
// Creates the key when missing and stores the signed decimal text of value as a text value; a null name only
// creates the key. True on success.
bool writeRegistryIntRaw(const char16_t *name, int32_t value, RegistryRoot root, std::u16string_view path);
// The same with a text; a null name or text only creates the key.
bool writeRegistryStringRaw(const char16_t *name, const char16_t *text, RegistryRoot root,
                            std::u16string_view path);
