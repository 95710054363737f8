/*
 * Reads and writes typed registry values, either through an accessor that remembers one open key
 * or through free functions that create a store for each call. The accessor turns a path into a
 * full path under its root, then into a store root and store path, and hands both to its store; a
 * key has to be open before values can be read or written. In fallback mode a second accessor
 * looks at the default user's key, and it is asked only when the own key lacks the value. Readers
 * can then copy that value, or the caller's default, into the own key. Writing through the
 * accessor works only in keys under the current user's root that were not opened read-only.
 */
#include "base/registry_access.h"

#include "platform/registry_store.h"
#include "platform/text.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using registry::Root;
using registry::Status;
using registry::Value;
using registry::ValueType;

// The default user's key below the users root.
constexpr std::u16string_view defaultUserKey = u".DEFAULT";

bool isText(ValueType type) { return type == ValueType::text || type == ValueType::expandableText; }

// A stored text is read up to its first NUL.
std::u16string_view upToNul(std::u16string_view text) {
  size_t nul = text.find(u'\0');
  return nul == std::u16string_view::npos ? text : text.substr(0, nul);
}

// The number of a text that is a whole decimal integer of the 32-bit range: spaces, an optional sign and at least
// one digit, and nothing after.
bool decimalInt32(std::u16string_view text, int32_t &number) {
  // number is set only on success, so callers can pass their own variable and keep its value on a
  // bad text. " -12" gives -12, while "12 " and "-" are refused.
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return false;
  int64_t n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    n = n * 10 + (text[i] - u'0');
    // One more than the largest positive number is let through here because "-2147483648" needs
    // it. Testing after each digit also keeps n small, so a text with very many digits cannot
    // overflow it.
    if (n > 2147483648LL) return false;
  }
  if (negative) n = -n;
  // Refuses 2147483648 without a minus sign, which the test in the loop lets pass.
  if (n > 2147483647LL) return false;
  number = static_cast<int32_t>(n);
  return true;
}

// The number of a text that is a whole decimal integer of the 64-bit range, by the rules of decimalInt32.
bool decimalInt64(std::u16string_view text, int64_t &number) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return false;
  // The largest allowed magnitude, which is one higher for negative numbers.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  uint64_t n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    const uint64_t digit = static_cast<uint64_t>(text[i] - u'0');
    // Tests before multiplying, so n * 10 + digit never exceeds limit. With n = 922337203685477580
    // and no minus sign, a digit 7 still fits and a digit 8 is refused.
    if (n > (limit - digit) / 10) return false;
    n = n * 10 + digit;
  }
  // The negation is done unsigned, because a magnitude of 2^63 has no positive int64_t to negate.
  number = negative ? static_cast<int64_t>(0 - n) : static_cast<int64_t>(n);
  return true;
}

// Writes the low byte first by shifting, so the stored form does not depend on the byte order of
// the machine. doubleFromBytes is the exact inverse.
std::string doubleBytes(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
  return bytes;
}

// bytes must hold at least 8 bytes; readFloat checks the size before it calls this.
double doubleFromBytes(const std::string &bytes) {
  uint64_t bits = 0;
  // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the higher
  // bits.
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The data of a value in the registry's binary form, read as UTF-16 text up to its first NUL: what a reader that
// does not look at the type gets.
std::u16string rawText(const Value &value) {
  std::u16string units;
  auto bytes = [&units](uint64_t data, int count) {
    // Each pair of bytes becomes one unit, low half first. The 32-bit number 65 thus gives the
    // units 0x41 and 0, which reads as "A" and not as "65".
    for (int i = 0; i < count; i += 2) units += static_cast<char16_t>((data >> (8 * i)) & 0xFFFF);
  };
  switch (value.type) {
  case ValueType::text:
  case ValueType::expandableText: units = value.text; break;
  case ValueType::multiText:
    // In the binary form a NUL follows the first text, so the later texts could not be reached
    // anyway.
    if (!value.texts.empty()) units = value.texts.front();
    break;
  case ValueType::int32: bytes(static_cast<uint32_t>(value.number), 4); break;
  case ValueType::int64: bytes(static_cast<uint64_t>(value.number), 8); break;
  case ValueType::binary:
    // An odd last byte makes no whole unit and is dropped.
    for (size_t i = 0; i + 1 < value.bytes.size(); i += 2)
      units += static_cast<char16_t>(static_cast<unsigned char>(value.bytes[i]) |
                                     (static_cast<unsigned char>(value.bytes[i + 1]) << 8));
    break;
  }
  // upToNul returns a view into the local units, so the result has to be copied into a string of
  // its own.
  return std::u16string(upToNul(units));
}

// The store's root and path of a path under an accessor's root; false when no such key can exist.
bool locateIn(RegistryRoot root, std::u16string_view path, Root &storeRoot, std::u16string &storePath) {
  // On false the caller must not use storeRoot or storePath, which may be unset. Under the users
  // root, "\.DEFAULT\Software" becomes the root defaultUser with the path "\Software", and a first
  // part other than .DEFAULT, compared ignoring case, is refused.
  switch (root) {
  case RegistryRoot::currentUser: storeRoot = Root::currentUser; break;
  case RegistryRoot::localMachine: storeRoot = Root::localMachine; break;
  case RegistryRoot::users: {
    // Below the users root only the default user's key is known.
    size_t start = path.find_first_not_of(u'\\');
    if (start == std::u16string_view::npos) return false;
    size_t end = path.find(u'\\', start);
    std::u16string first(path.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (u16::compareNoCase(first.c_str(), std::u16string(defaultUserKey).c_str()) != 0) return false;
    storeRoot = Root::defaultUser;
    storePath = end == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(end));
    return true;
  }
  }
  storePath = path;
  return true;
}

// The path of the default user's key that mirrors a path of the current user.
std::u16string fallbackPath(std::u16string_view path) {
  // The leading backslash makes resolve take the path as absolute; resolve strips it again, and
  // locateIn then finds .DEFAULT as the first part. "Software" becomes "\.DEFAULT\Software".
  std::u16string full = u"\\.DEFAULT";
  if (path.empty() || path.front() != u'\\') full += u'\\';
  full += path;
  return full;
}

// The incoming text of a buffer of capacity units, up to its terminator.
std::u16string_view bufferText(const char16_t *buffer, size_t capacity) {
  // The count stops at capacity, so a buffer without a terminator is not read past its end. A null
  // buffer counts as empty text.
  size_t n = 0;
  if (buffer)
    while (n < capacity && buffer[n]) ++n;
  return std::u16string_view(buffer ? buffer : u"", n);
}

} // namespace

// --- object life -------------------------------------------------------------------------------------------------

RegistryAccess::RegistryAccess(bool fallbackMode) : store_(std::make_unique<registry::Store>()) {
  setFallbackMode(fallbackMode);
}

bool RegistryAccess::beginBatch() { return store_->beginBatch() == Status::ok; }

bool RegistryAccess::endBatch(bool commit) { return store_->endBatch(commit) == Status::ok; }

const std::string &RegistryAccess::lastError() const { return store_->lastError(); }

RegistryAccess::~RegistryAccess() { closeKeys(); }

void RegistryAccess::setFallbackMode(bool on) {
  // Asking for the mode already in force keeps the existing fallback accessor together with its
  // open key.
  if (on == fallbackMode()) return;
  if (on) {
    // The inner accessor is built without fallback mode, which ends the nesting after one level.
    fallback_ = std::make_unique<RegistryAccess>(false);
    fallback_->root_ = RegistryRoot::users;
    flags_ |= fallbackOn;
  } else {
    fallback_.reset();
    flags_ &= ~fallbackOn;
  }
}

// Forgets the remembered key; no call to the store is made. fallbackOpened may stay set in flags_,
// which does no harm because readOwn on the closed fallback accessor reports nowhere.
void RegistryAccess::closeKeys() {
  keyOpen_ = false;
  keyReadOnly_ = false;
  keyPath_.clear();
  if (fallback_) fallback_->closeKeys();
}

bool RegistryAccess::closeKeysChecked() {
  closeKeys();
  return true;
}

void RegistryAccess::reopen(bool fallbackMode) {
  // The keys are closed separately because setFallbackMode returns at once when the mode does not
  // change.
  closeKeys();
  setFallbackMode(fallbackMode);
}

void RegistryAccess::setRootKey(RegistryRoot root) {
  // keyPath_ is relative to the root, so a change of root has to drop the open key, while setting
  // the same root again keeps it open.
  if (root == root_) return;
  root_ = root;
  keyOpen_ = false;
  keyReadOnly_ = false;
  keyPath_.clear();
}

// --- keys --------------------------------------------------------------------------------------------------------

std::u16string RegistryAccess::resolve(std::u16string_view path) const {
  // With "A\B" open, "C" gives "A\B\C", "\C" gives "C" and an empty path gives "A\B". Just one
  // leading backslash is removed.
  if (!path.empty() && path.front() == u'\\') return std::u16string(path.substr(1));
  if (!keyOpen_ || keyPath_.empty()) return std::u16string(path);
  if (path.empty()) return keyPath_;
  return keyPath_ + u'\\' + std::u16string(path);
}

bool RegistryAccess::locate(const std::u16string &path, registry::Root &root, std::u16string &storePath) const {
  return locateIn(root_, path, root, storePath);
}

// Opens a key for this accessor alone, without the fallback. The members change only after the
// store has opened the key, so a failed attempt leaves the previous state in place.
bool RegistryAccess::openOwn(std::u16string_view path, bool mayCreate, bool readOnly) {
  std::u16string full = resolve(path);
  Root root;
  std::u16string storePath;
  if (!locate(full, root, storePath)) return false;
  // A read-only open never creates the key, whatever mayCreate says.
  if (store_->openKey(root, storePath, mayCreate && !readOnly) != Status::ok) return false;
  keyOpen_ = true;
  // Keys under the other roots become read-only even when the caller did not ask for it;
  // writeValue and renameValue then refuse them.
  keyReadOnly_ = readOnly || root != Root::currentUser;
  keyPath_ = std::move(full);
  return true;
}

// The result is true whether or not the own key could be opened. deleteKeyIfEmpty therefore closes
// the keys first and looks at keyOpen_ afterwards.
bool RegistryAccess::openKey(std::u16string_view path, bool mayCreate) {
  flags_ &= ~fallbackOpened;
  openOwn(path, mayCreate, false);
  if (fallbackMode() && fallback_ && root_ == RegistryRoot::currentUser) {
    flags_ |= fallbackOpened;
    // Closing first matters because openOwn keeps the old key on failure, and values would then be
    // read from the default user's previous key.
    fallback_->closeKeys();
    fallback_->openOwn(fallbackPath(path), false, true);
  }
  return true;
}

// Succeeds when either key opens: once the default user's key is open, a failure to open the own
// key is accepted, and findValue gets its values from the fallback.
bool RegistryAccess::openKeyReadOnly(std::u16string_view path) {
  flags_ &= ~fallbackOpened;
  if (fallbackMode() && fallback_ && root_ == RegistryRoot::currentUser) {
    flags_ |= fallbackOpened;
    fallback_->closeKeys();
    // The inner accessor has no fallback mode, so this call goes straight to its openOwn.
    if (fallback_->openKeyReadOnly(fallbackPath(path))) {
      openOwn(path, false, true);
      return true;
    }
  }
  return openOwn(path, false, true);
}

// Asks the store without creating anything and leaves the accessor's open key as it is.
bool RegistryAccess::keyExists(std::u16string_view path) {
  Root root;
  std::u16string storePath;
  if (!locate(resolve(path), root, storePath)) return false;
  return store_->openKey(root, storePath, false) == Status::ok;
}

bool RegistryAccess::deleteKey(std::u16string_view path) {
  Root root;
  std::u16string storePath;
  if (!locate(resolve(path), root, storePath)) return true; // such a key cannot exist
  // A key that is already gone counts as deleted; only a failure of the store gives false.
  return store_->deleteKey(root, storePath) != Status::failed;
}

bool RegistryAccess::deleteKeyIfEmpty(std::u16string_view path) {
  // With no key open, path is resolved from the root, and keyOpen_ afterwards tells whether this
  // very key could be opened.
  closeKeys();
  openKey(path, false);
  // When the key did not open, the list stays empty and the code goes on to deleteKey, which
  // treats a missing key as success.
  std::vector<std::u16string> names;
  if (keyOpen_) {
    Root root;
    std::u16string storePath;
    if (locate(keyPath_, root, storePath) && store_->valueNames(root, storePath, names) == Status::failed)
      return false;
  }
  // A key whose one listed name is the empty name still counts as empty when that value cannot be
  // read. valueExists reads from the open key, so this test has to come before the second
  // closeKeys.
  bool empty = names.empty() || (names.size() == 1 && names[0].empty() && !valueExists(u""));
  if (!empty) return false;
  // deleteKey resolves path against an open key: with "A\B" still open, the path "A\B" would
  // become "A\B\A\B".
  closeKeys();
  return deleteKey(path);
}

// Looks in the own key only, so a value held just by the default user's key gives false, as does a
// failed read.
bool RegistryAccess::valueExists(std::u16string_view name) {
  Value value;
  return readOwn(name, value) == Where::inKey;
}

bool RegistryAccess::deleteValue(std::u16string_view name) {
  // Nothing to delete counts as success: no open key, a path that cannot exist and a missing value
  // all give true.
  if (!keyOpen_) return true;
  Root root;
  std::u16string storePath;
  if (!locate(keyPath_, root, storePath)) return true;
  return store_->deleteValue(root, storePath, name) != Status::failed;
}

bool RegistryAccess::renameValue(std::u16string_view oldName, std::u16string_view newName) {
  Root root;
  std::u16string storePath;
  if (!keyOpen_ || keyReadOnly_ || !locate(keyPath_, root, storePath)) return false;
  return store_->renameValue(root, storePath, oldName, newName) == Status::ok;
}

// --- finding and storing values ----------------------------------------------------------------------------------

RegistryAccess::Where RegistryAccess::readOwn(std::u16string_view name, registry::Value &value) {
  Root root;
  std::u16string storePath;
  if (!keyOpen_ || !locate(keyPath_, root, storePath)) return Where::nowhere;
  // Missing and failed are kept apart because readers may store a default for a missing value;
  // after a failed read that could overwrite a value that is really there.
  switch (store_->readValue(root, storePath, name, value)) {
  case Status::ok: return Where::inKey;
  case Status::missing: return Where::nowhere;
  case Status::failed: break;
  }
  return Where::broken;
}

RegistryAccess::Where RegistryAccess::findValue(std::u16string_view name, registry::Value &value) {
  Where where = readOwn(name, value);
  // The fallback is asked only when the value is missing; a failed read of the own key ends the
  // search.
  if (where != Where::nowhere) return where;
  if ((flags_ & fallbackOpened) && fallback_) {
    switch (fallback_->readOwn(name, value)) {
    case Where::inKey: return Where::inFallback;
    case Where::broken: return Where::broken;
    default: break;
    }
  }
  return Where::nowhere;
}

bool RegistryAccess::writeValue(std::u16string_view name, const registry::Value &value) {
  Root root;
  std::u16string storePath;
  if (!keyOpen_ || keyReadOnly_ || !locate(keyPath_, root, storePath)) return false;
  return store_->writeValue(root, storePath, name, value) == Status::ok;
}

bool RegistryAccess::writeText(std::u16string_view name, std::u16string_view text, uint32_t options) {
  if (!(options & protectedText)) return writeValue(name, Value::ofText(text));
  // The scrambling works on a copy, so the caller's text stays readable.
  StrStore stored(text.size(), text);
  if (!stored.scrambleText()) return false; // never stored in the clear
  return writeValue(name, Value::ofText(stored.view()));
}

// --- readers -----------------------------------------------------------------------------------------------------

bool RegistryAccess::readBool(std::u16string_view name, bool &variable, uint32_t) {
  // The options are not looked at: text must be a whole decimal number, a 32-bit number is taken
  // directly, and any other type gives false without a write.
  Value value;
  Where where = findValue(name, value);
  if (where == Where::broken) return false;
  if (where != Where::nowhere) {
    if (isText(value.type)) {
      int32_t number;
      if (!decimalInt32(upToNul(value.text), number)) return false;
      variable = number != 0;
    } else if (value.type == ValueType::int32) {
      variable = value.number != 0;
    } else {
      return false;
    }
  }
  // Unlike the integer and string readers this one needs no writeBack option. In a read-only key
  // the write fails, so the result is false although variable may already hold the default user's
  // value.
  if (where != Where::inKey) return writeBool(name, variable);
  return true;
}

bool RegistryAccess::readBoolInt(std::u16string_view name, int32_t &variable, uint32_t options) {
  bool value = variable != 0;
  bool ok = readBool(name, value, options);
  // readBool can fail after it has taken over a value, so a changed value is passed on even then.
  // A variable of 5 stays 5 after a failure that changed nothing and becomes 1 after a successful
  // read of true.
  if (ok || value != (variable != 0)) variable = value ? 1 : 0;
  return ok;
}

bool RegistryAccess::readFloat(std::u16string_view name, double &variable, uint32_t) {
  Value value;
  Where where = findValue(name, value);
  if (where == Where::broken) return false;
  if (where != Where::nowhere) {
    // Only the 8-byte form that writeFloat stores is accepted; anything else leaves variable alone
    // and is not overwritten.
    if (value.type != ValueType::binary || value.bytes.size() != 8) return false;
    variable = doubleFromBytes(value.bytes);
  }
  if (where != Where::inKey) return writeFloat(name, variable);
  return true;
}

bool RegistryAccess::readInteger(std::u16string_view name, int32_t &variable, uint32_t options) {
  Value value;
  Where where = findValue(name, value);
  if (where == Where::broken) return false;
  if (where != Where::nowhere) {
    if (value.type == ValueType::int32 || value.type == ValueType::int64) {
      // A 64-bit value is cut without an error: 4294967297 is read as 1.
      variable = static_cast<int32_t>(static_cast<uint32_t>(value.number)); // the low 32 bits
    } else if (isText(value.type)) {
      if (!decimalInt32(upToNul(value.text), variable)) return false;
    } // data of another type leaves the variable as it is
  }
  // A value found in the fallback is written back as a 32-bit number even if it was stored there
  // as text.
  if (where != Where::inKey && (options & writeBack)) return writeInteger(name, variable);
  return true;
}

bool RegistryAccess::readInteger64To32(std::u16string_view name, int64_t &variable, uint32_t options) {
  // The default is cut to 32 bits as well, and variable is replaced whatever the result:
  // 4294967301 comes back as 5 when no value is found.
  int32_t low = static_cast<int32_t>(static_cast<uint32_t>(variable));
  bool ok = readInteger(name, low, options);
  variable = low;
  return ok;
}

bool RegistryAccess::readInt64(std::u16string_view name, int64_t &variable, uint32_t options) {
  Value value;
  Where where = findValue(name, value);
  if (where == Where::broken) return false;
  if (where != Where::nowhere) {
    if (value.type == ValueType::int32 || value.type == ValueType::int64) {
      variable = value.number; // a 32-bit value is held sign-extended
    } else if (isText(value.type)) {
      if (!decimalInt64(upToNul(value.text), variable)) return false;
    } // data of another type leaves the variable as it is
  }
  // Without writeBack a missing value is still a success, and variable keeps the caller's default.
  if (where == Where::inKey || !(options & writeBack)) return true;
  // The narrower type is used when the number fits, which readInteger can then read without loss;
  // 3000000000 is stored as a 64-bit value.
  if (variable >= INT32_MIN && variable <= INT32_MAX) return writeInteger(name, static_cast<int32_t>(variable));
  return writeInt64(name, variable);
}

bool RegistryAccess::readUnsigned(std::u16string_view name, uint32_t &variable, uint32_t options) {
  // The bits travel through the signed reader unchanged, so 4294967295 is stored as -1 and comes
  // back as 4294967295. As text, "4294967295" is refused, because decimalInt32 stops at the signed
  // range.
  int32_t number = static_cast<int32_t>(variable);
  bool ok = readInteger(name, number, options);
  variable = static_cast<uint32_t>(number);
  return ok;
}

bool RegistryAccess::readString(std::u16string_view name, StrStore &variable, uint32_t options) {
  Value value;
  Where where = findValue(name, value);
  if (where == Where::broken) return false;
  std::u16string_view stored;
  if (where != Where::nowhere) {
    if (!isText(value.type)) return false;
    // stored is a view into value.text, so value has to live until the write-back below. It keeps
    // the scrambled form even after clear has been made.
    stored = upToNul(value.text);
    if (options & protectedText) {
      StrStore clear(stored.size(), stored);
      // A text that cannot be unscrambled gives false before variable is touched.
      if (!clear.unscramble()) return false;
      variable.setStringAndStringLength(clear.c_str(), static_cast<int64_t>(clear.length));
    } else {
      variable.setStringAndStringLength(stored.data(), static_cast<int64_t>(stored.size()));
    }
  }
  if (where == Where::inKey || !(options & writeBack)) return true;
  // With notEmptyText an empty text is not written to the own key, whether it is the caller's
  // default or came from the fallback.
  if ((options & notEmptyText) && variable.isEmpty()) return true;
  // The default user's value is copied in its stored form; the caller's default is stored as asked.
  if (where == Where::inFallback) return writeValue(name, Value::ofText(stored));
  return writeText(name, variable.view(), options);
}

bool RegistryAccess::readStringToBuffer(std::u16string_view name, char16_t *buffer, size_t capacity,
                                        uint32_t options) {
  // The buffer's text on entry is the default, and it is copied before anything is written back to
  // the buffer.
  std::u16string_view incoming = bufferText(buffer, capacity);
  StrStore text(incoming.size() + 1, incoming);
  bool ok = readString(name, text, options);
  if (buffer && capacity) {
    // One unit is kept for the terminator, so a capacity of 5 turns "abcdefg" into "abcd". The cut
    // does not change the result; readRegistryStringToBufferRaw instead refuses a text that does
    // not fit.
    size_t copy = text.length < capacity - 1 ? static_cast<size_t>(text.length) : capacity - 1;
    std::memcpy(buffer, text.c_str(), copy * sizeof(char16_t));
    buffer[copy] = 0;
  }
  return ok;
}

// --- writers -----------------------------------------------------------------------------------------------------

bool RegistryAccess::writeBool(std::u16string_view name, bool value) {
  return writeValue(name, Value::ofInt32(value ? 1 : 0));
}

bool RegistryAccess::writeFloat(std::u16string_view name, double value) {
  return writeValue(name, Value::ofBinary(doubleBytes(value)));
}

bool RegistryAccess::writeInteger(std::u16string_view name, int32_t value) {
  return writeValue(name, Value::ofInt32(value));
}

bool RegistryAccess::writeInt64(std::u16string_view name, int64_t value) {
  return writeValue(name, Value::ofInt64(value));
}

// The number is stored as a text value, a type that readInteger and readInt64 also accept.
bool RegistryAccess::writeIntegerAsText(std::u16string_view name, int64_t value) {
  StrStore text(value);
  return writeValue(name, Value::ofText(text.view()));
}

// Takes no options, so the text is stored as it is; writeStringValue is the variant that can
// scramble it. A null text is stored as empty text.
bool RegistryAccess::writeString(std::u16string_view name, const char16_t *text) {
  return writeValue(name, Value::ofText(text ? text : u""));
}

bool RegistryAccess::writeStringValue(std::u16string_view name, const char16_t *text, uint32_t options) {
  return writeText(name, text ? text : u"", options);
}

bool RegistryAccess::writeStrStoreValue(std::u16string_view name, const StrStore &text, uint32_t options) {
  return writeText(name, text.view(), options);
}

void RegistryAccess::appendValueText(StrStore &target, const StrStore &source, uint32_t options) {
  // Bit 1 of options keeps what target already holds; without it the source replaces the old text.
  if (!(options & 1)) target.clear();
  target.appendStore(source);
}

// --- shortcuts ---------------------------------------------------------------------------------------------------

bool RegistryAccess::valueExistsAt(std::u16string_view name, std::u16string_view keyPath) {
  RegistryAccess access(false);
  // The key is opened with mayCreate, so even this question may create it.
  access.openKey(keyPath, true);
  return access.valueExists(name);
}

bool RegistryAccess::writeEmptyMarkerAt(std::u16string_view name, std::u16string_view keyPath) {
  RegistryAccess access(false);
  access.openKey(keyPath, true);
  // The stored text is the word "empty", not a text of length zero.
  return access.writeString(name, u"empty");
}

bool RegistryAccess::deleteValueAt(std::u16string_view name, std::u16string_view keyPath) {
  RegistryAccess access(false);
  access.openKey(keyPath, true);
  return access.deleteValue(name);
}

// --- plain helpers -----------------------------------------------------------------------------------------------

namespace {

// Opens (creating) the key and, when a name and a text are given, stores the text as a text value.
bool writeRawText(RegistryRoot root, std::u16string_view path, const char16_t *name, const char16_t *text) {
  Root storeRoot;
  std::u16string storePath;
  if (!locateIn(root, path, storeRoot, storePath)) return false;
  registry::Store store;
  if (store.openKey(storeRoot, storePath, true) != Status::ok) return false;
  // The key has been opened by now, so a call with a null name or text just makes sure that it
  // exists. An empty name is not null and still stores a value.
  if (!name || !text) return true;
  return store.writeValue(storeRoot, storePath, name, Value::ofText(text)) == Status::ok;
}

// Reads a value's data as text; when the key or value is missing and the default may be written, writes it and
// reads once more.
bool readRawText(std::u16string_view name, std::u16string_view defaultText, bool writeDefault, bool suppressWrite,
                 RegistryRoot root, std::u16string_view path, std::u16string &text) {
  Root storeRoot;
  std::u16string storePath;
  // The store lives only inside this block, so it is gone before writeRawText creates its own.
  if (locateIn(root, path, storeRoot, storePath)) {
    registry::Store store;
    Value value;
    if (store.readValue(storeRoot, storePath, name, value) == Status::ok) {
      text = rawText(value);
      return true;
    }
  }
  if (!writeDefault || suppressWrite) return false;
  // The views need not end with a NUL, while writeRawText takes pointers to terminated text.
  std::u16string nameText(name), defaultCopy(defaultText);
  if (!writeRawText(root, path, nameText.c_str(), defaultCopy.c_str())) return false;
  // writeDefault is false in this second call, so the recursion ends there, and the caller gets
  // what was really stored.
  return readRawText(name, defaultText, false, false, root, path, text);
}

} // namespace

// Removes a key only below the current user's root and only when it has no subkeys. A key that is
// missing or cannot exist counts as removed.
bool deleteRegistryKey(RegistryRoot root, std::u16string_view path) {
  Root storeRoot;
  std::u16string storePath;
  if (!locateIn(root, path, storeRoot, storePath)) return true;
  registry::Store store;
  Status status = store.openKey(storeRoot, storePath, false);
  if (status == Status::missing) return true;
  if (status == Status::failed || storeRoot != Root::currentUser) return false;
  std::vector<std::u16string> subkeys;
  if (store.subkeyNames(storeRoot, storePath, subkeys) != Status::ok || !subkeys.empty()) return false;
  return store.deleteKey(storeRoot, storePath) != Status::failed;
}

bool readRegistryStringRaw(std::u16string_view name, StrStore &text, bool writeDefault, RegistryRoot root,
                           std::u16string_view path) {
  std::u16string read;
  // text supplies the default and receives the result; the separate string keeps it unchanged when
  // the read fails.
  if (!readRawText(name, text.view(), writeDefault, false, root, path, read)) return false;
  text.setStringAndStringLength(read.data(), static_cast<int64_t>(read.size()));
  return true;
}

bool readRegistryIntRaw(std::u16string_view name, int32_t &value, bool writeDefault, bool suppressWrite,
                        RegistryRoot root, std::u16string_view path) {
  // The default is stored as text, the same form that writeRegistryIntRaw uses. A value of a
  // number type would arrive here as its raw bytes, not as its decimal digits.
  StrStore defaultText(value);
  std::u16string read;
  if (!readRawText(name, defaultText.view(), writeDefault, suppressWrite, root, path, read)) return false;
  value = u16::toInt(read.c_str());
  return true;
}

bool readRegistryStringToBufferRaw(std::u16string_view name, char16_t *buffer, size_t capacity, bool writeDefault,
                                   bool suppressWrite, RegistryRoot root, std::u16string_view path) {
  std::u16string read;
  if (!readRawText(name, bufferText(buffer, capacity), writeDefault, suppressWrite, root, path, read)) return false;
  // The terminator needs room too, so a text of 4 units takes a capacity of 5. On false the buffer
  // is left as it was, even if the default has been written to the registry by then.
  if (!buffer || read.size() >= capacity) return false;
  std::memcpy(buffer, read.c_str(), (read.size() + 1) * sizeof(char16_t));
  return true;
}

bool readRegistryBoolRaw(std::u16string_view name, bool &value) {
  std::u16string read;
  // Writing the default is switched off, so a missing value gives false, creates nothing and
  // leaves value alone.
  if (!readRawText(name, value ? u"1" : u"0", false, false, RegistryRoot::currentUser, productRegistryKey, read))
    return false;
  value = u16::toInt(read.c_str()) != 0;
  return true;
}

bool readRegistryDoubleRaw(std::u16string_view name, double &value) {
  // The formatted text is not parsed back, since the default is never written here; when nothing
  // is found, value keeps its full precision.
  std::u16string defaultText = u16::formatString(u"%f", value);
  std::u16string read;
  if (!readRawText(name, defaultText, false, false, RegistryRoot::currentUser, productRegistryKey, read))
    return false;
  value = u16::toDouble(read.c_str(), nullptr);
  return true;
}

bool writeRegistryIntRaw(const char16_t *name, int32_t value, RegistryRoot root, std::u16string_view path) {
  StrStore text(value);
  // A null name passes a null text as well, so the call only opens or creates the key.
  return writeRawText(root, path, name, name ? text.c_str() : nullptr);
}

bool writeRegistryStringRaw(const char16_t *name, const char16_t *text, RegistryRoot root,
                            std::u16string_view path) {
  return writeRawText(root, path, name, text);
}
