#include "base/registry_access.h"

#include "platform/registry_store.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using registry::Root;
using registry::Status;
using registry::Value;
using registry::ValueType;

const std::u16string kGeneral = std::u16string(productRegistryKey) + u"\\Zazuveriv DLL\\General";

// Gives every test a fresh user registry and a default-user registry it can fill, and restores the environment.
class RegistryAccessTest : public testing::Test {
protected:
  void SetUp() override {
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char *value = std::getenv(name);
      saved_.push_back({name, value ? value : "", value != nullptr});
    }
    setenv("XDG_CONFIG_HOME", testenv::freshDir("config").c_str(), 1);
    systemDir_ = testenv::freshDir("xdg");
    setenv("XDG_CONFIG_DIRS", systemDir_.c_str(), 1);
  }
  void TearDown() override {
    for (const Saved &s : saved_) {
      if (s.set)
        setenv(s.name, s.value.c_str(), 1);
      else
        unsetenv(s.name);
    }
  }

  // Stores a value in the default user's settings (HKEY_USERS\.DEFAULT).
  void setDefaultUser(std::u16string_view path, std::u16string_view name, const Value &value) {
    mkdir((systemDir_ + "/tarnwick-works").c_str(), 0755);
    registry::Store writer(systemDir_ + "/tarnwick-works/registry-default-user.sqlite");
    ASSERT_EQ(writer.openKey(Root::currentUser, path, true), Status::ok) << writer.lastError();
    ASSERT_EQ(writer.writeValue(Root::currentUser, path, name, value), Status::ok);
  }
  // Stores and reads values of the current user directly.
  void setUser(std::u16string_view path, std::u16string_view name, const Value &value) {
    registry::Store store;
    ASSERT_EQ(store.openKey(Root::currentUser, path, true), Status::ok);
    ASSERT_EQ(store.writeValue(Root::currentUser, path, name, value), Status::ok);
  }
  bool userValue(std::u16string_view path, std::u16string_view name, Value &value) {
    registry::Store store;
    return store.readValue(Root::currentUser, path, name, value) == Status::ok;
  }

private:
  struct Saved {
    const char *name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved_;
  std::string systemDir_;
};

TEST_F(RegistryAccessTest, MissingValuesAreWrittenBackByTheRules) {
  RegistryAccess access;
  ASSERT_TRUE(access.openKey(kGeneral, true));
  Value v;

  bool flag = true;
  EXPECT_TRUE(access.readBool(u"Bool", flag, 0)); // Booleans always
  ASSERT_TRUE(userValue(kGeneral, u"Bool", v));
  EXPECT_EQ(v.type, ValueType::int32);
  EXPECT_EQ(v.number, 1);

  double real = 2.5;
  EXPECT_TRUE(access.readFloat(u"Float", real, 0)); // floating-point values always
  ASSERT_TRUE(userValue(kGeneral, u"Float", v));
  EXPECT_EQ(v.type, ValueType::binary);
  EXPECT_EQ(v.bytes.size(), 8u);

  struct Case {
    const char16_t *name;
    uint32_t options;
    const char16_t *text; // null: an integer reader
    bool written;
  } cases[] = {
      {u"IntNo", 0, nullptr, false},
      {u"IntBack", RegistryAccess::writeBack, nullptr, true},
      {u"IntBackNotEmpty", RegistryAccess::writeBack | RegistryAccess::notEmptyText, nullptr, true},
      {u"TextNo", 0, u"abc", false},
      {u"TextBack", RegistryAccess::writeBack, u"abc", true},
      {u"EmptyBack", RegistryAccess::writeBack, u"", true},
      {u"EmptyNotEmpty", RegistryAccess::writeBack | RegistryAccess::notEmptyText, u"", false},
      {u"TextNotEmpty", RegistryAccess::writeBack | RegistryAccess::notEmptyText, u"x", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.options << " " << (c.text ? "text" : "integer"));
    if (c.text) {
      StrStore text(c.text);
      EXPECT_TRUE(access.readString(c.name, text, c.options));
      EXPECT_EQ(text.view(), c.text);
    } else {
      int32_t number = -42;
      EXPECT_TRUE(access.readInteger(c.name, number, c.options));
      EXPECT_EQ(number, -42);
    }
    EXPECT_EQ(access.valueExists(c.name), c.written);
    if (c.written) {
      ASSERT_TRUE(userValue(kGeneral, c.name, v));
      if (c.text) {
        EXPECT_EQ(v.type, ValueType::text);
        EXPECT_EQ(v.text, c.text);
      } else {
        EXPECT_EQ(v.type, ValueType::int32);
        EXPECT_EQ(v.number, -42);
      }
    }
  }

  // A value that is there is read and not written again.
  setUser(kGeneral, u"Present", Value::ofText(u"7"));
  int32_t number = 0;
  EXPECT_TRUE(access.readInteger(u"Present", number, RegistryAccess::writeBack));
  EXPECT_EQ(number, 7);
  ASSERT_TRUE(userValue(kGeneral, u"Present", v));
  EXPECT_EQ(v.type, ValueType::text);

  // A read-only key takes no write-back: the reader keeps the default and says so.
  RegistryAccess reader;
  ASSERT_TRUE(reader.openKeyReadOnly(kGeneral));
  bool other = true;
  EXPECT_FALSE(reader.readBool(u"Unseen", other));
  EXPECT_TRUE(other);
  EXPECT_FALSE(reader.valueExists(u"Unseen"));
}

TEST_F(RegistryAccessTest, NumbersAndBooleansAreReadFromTheirStoredForms) {
  RegistryAccess access;
  access.openKey(kGeneral, true);
  const struct {
    const char16_t *name;
    Value value;
    bool readable;    // readInteger answers true
    int32_t integer;  // its result (the default 1234 when not read)
    bool boolReadable;
    bool boolean;     // readBool's result (the default true when not read)
  } cases[] = {
      {u"Dword", Value::ofInt32(-3), true, -3, true, true},
      {u"DwordZero", Value::ofInt32(0), true, 0, true, false},
      {u"QwordLow", Value::ofInt64((int64_t{1} << 32) + 5), true, 5, false, true},
      {u"QwordAllOnes", Value::ofInt64(0x1FFFFFFFFLL), true, -1, false, true},
      {u"TextZero", Value::ofText(u"0"), true, 0, true, false},
      {u"TextTwo", Value::ofText(u"2"), true, 2, true, true},
      {u"TextSigned", Value::ofText(u"  -17"), true, -17, true, true},
      {u"TextPlus", Value::ofText(u"+8"), true, 8, true, true},
      {u"TextMin", Value::ofText(u"-2147483648"), true, INT32_MIN, true, true},
      {u"Expandable", Value::ofExpandableText(u"12"), true, 12, true, true},
      {u"TextNul", Value::ofText(std::u16string_view(u"5\0x", 3)), true, 5, true, true},
      {u"TextWord", Value::ofText(u"abc"), false, 1234, false, true},
      {u"TextTail", Value::ofText(u"12x"), false, 1234, false, true},
      {u"TextTrailingSpace", Value::ofText(u"12 "), false, 1234, false, true},
      {u"TextEmpty", Value::ofText(u""), false, 1234, false, true},
      {u"TextHuge", Value::ofText(u"2147483648"), false, 1234, false, true},
      {u"TextHex", Value::ofText(u"0x10"), false, 1234, false, true},
      {u"Binary", Value::ofBinary("\1\0\0\0"), true, 1234, false, true}, // another type: unchanged
      {u"Lines", Value::ofTexts({u"1"}), true, 1234, false, true},
  };
  for (const auto &c : cases) setUser(kGeneral, c.name, c.value);
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.value.type) << " " << c.value.number);
    int32_t integer = 1234;
    EXPECT_EQ(access.readInteger(c.name, integer, RegistryAccess::writeBack), c.readable);
    EXPECT_EQ(integer, c.integer);
    bool boolean = true;
    EXPECT_EQ(access.readBool(c.name, boolean), c.boolReadable);
    EXPECT_EQ(boolean, c.boolean);
  }
  // The stored values were not touched.
  Value v;
  ASSERT_TRUE(userValue(kGeneral, u"TextWord", v));
  EXPECT_EQ(v.text, u"abc");

  // The widening forms.
  setUser(kGeneral, u"Negative", Value::ofInt32(-2));
  int64_t wide = int64_t{1} << 40;
  EXPECT_TRUE(access.readInteger64To32(u"Negative", wide));
  EXPECT_EQ(wide, -2);
  uint32_t unsignedValue = 0;
  EXPECT_TRUE(access.readUnsigned(u"Negative", unsignedValue));
  EXPECT_EQ(unsignedValue, 0xFFFFFFFEu);
  int32_t boolInt = 7;
  EXPECT_TRUE(access.readBoolInt(u"TextTwo", boolInt));
  EXPECT_EQ(boolInt, 1);

  // Floating-point values and texts keep to their own types.
  double real = 1.0;
  EXPECT_FALSE(access.readFloat(u"Dword", real));
  EXPECT_EQ(real, 1.0);
  EXPECT_TRUE(access.writeFloat(u"Real", -0.125));
  EXPECT_TRUE(access.readFloat(u"Real", real));
  EXPECT_EQ(real, -0.125);
  StrStore text(u"default");
  EXPECT_FALSE(access.readString(u"Dword", text));
  EXPECT_EQ(text.view(), u"default");
  EXPECT_TRUE(access.readString(u"TextNul", text));
  EXPECT_EQ(text.view(), u"5");
}

TEST_F(RegistryAccessTest, FallbackCopiesTheDefaultUsersValue) {
  setDefaultUser(kGeneral, u"Flags40", Value::ofInt32(77));
  setDefaultUser(kGeneral, u"OutputViewer", Value::ofText(u"viewer"));
  setDefaultUser(kGeneral, u"Both", Value::ofInt32(1));
  setDefaultUser(kGeneral, u"Quiet", Value::ofInt32(5));
  setDefaultUser(kGeneral, u"Shown", Value::ofText(u"0"));
  setUser(kGeneral, u"Both", Value::ofInt32(2));

  RegistryAccess access(true);
  EXPECT_EQ(access.flags(), uint32_t{RegistryAccess::fallbackOn});
  ASSERT_TRUE(access.openKey(kGeneral, true));
  EXPECT_EQ(access.flags(), uint32_t{RegistryAccess::fallbackOn | RegistryAccess::fallbackOpened});

  int32_t number = 1;
  EXPECT_TRUE(access.readInteger(u"Flags40", number, RegistryAccess::writeBack));
  EXPECT_EQ(number, 77);
  Value v;
  ASSERT_TRUE(userValue(kGeneral, u"Flags40", v));
  EXPECT_EQ(v.type, ValueType::int32);
  EXPECT_EQ(v.number, 77);

  StrStore text(u"default");
  EXPECT_TRUE(access.readString(u"OutputViewer", text, RegistryAccess::writeBack));
  EXPECT_EQ(text.view(), u"viewer");
  ASSERT_TRUE(userValue(kGeneral, u"OutputViewer", v));
  EXPECT_EQ(v.text, u"viewer");

  number = 0;
  EXPECT_TRUE(access.readInteger(u"Both", number, RegistryAccess::writeBack)); // the user's own value wins
  EXPECT_EQ(number, 2);

  number = 0;
  EXPECT_TRUE(access.readInteger(u"Quiet", number, 0)); // read, not copied
  EXPECT_EQ(number, 5);
  EXPECT_FALSE(userValue(kGeneral, u"Quiet", v));

  bool shown = true;
  EXPECT_TRUE(access.readBool(u"Shown", shown)); // a Boolean is copied as a 32-bit integer
  EXPECT_FALSE(shown);
  ASSERT_TRUE(userValue(kGeneral, u"Shown", v));
  EXPECT_EQ(v.type, ValueType::int32);
  EXPECT_EQ(v.number, 0);

  // A path with a leading backslash reaches the same default-user key.
  setDefaultUser(kGeneral, u"Late", Value::ofInt32(9));
  access.closeKeys();
  access.openKey(u"\\" + kGeneral, false);
  number = 0;
  EXPECT_TRUE(access.readInteger(u"Late", number));
  EXPECT_EQ(number, 9);

  // Without the fallback the caller's default stands.
  access.reopen(false);
  EXPECT_FALSE(access.fallbackMode());
  access.openKey(kGeneral, false);
  number = 3;
  EXPECT_TRUE(access.readInteger(u"Late", number));
  EXPECT_EQ(number, 3);

  // Another root than the current user's opens no fallback.
  RegistryAccess machine(true);
  machine.setRootKey(RegistryRoot::localMachine);
  machine.openKey(kGeneral, false);
  EXPECT_EQ(machine.flags(), uint32_t{RegistryAccess::fallbackOn});
}

TEST_F(RegistryAccessTest, ReadOnlyOpensAndTheUsersRoot) {
  setDefaultUser(u"Software\\OnlyDefault", u"V", Value::ofText(u"d"));
  RegistryAccess access(true);
  EXPECT_TRUE(access.openKeyReadOnly(u"Software\\OnlyDefault")); // the default user's key opened
  StrStore text;
  EXPECT_TRUE(access.readString(u"V", text));
  EXPECT_EQ(text.view(), u"d");
  EXPECT_FALSE(access.openKeyReadOnly(u"Software\\Neither"));
  EXPECT_FALSE(access.keyExists(u"\\Software\\OnlyDefault"));

  RegistryAccess users;
  users.setRootKey(RegistryRoot::users);
  EXPECT_TRUE(users.keyExists(u"\\.default\\Software\\OnlyDefault"));
  EXPECT_FALSE(users.keyExists(u"S-1-5-18\\Software\\OnlyDefault"));
  users.openKey(u".DEFAULT\\Software\\OnlyDefault", true);
  EXPECT_TRUE(users.valueExists(u"V"));
  EXPECT_FALSE(users.writeString(u"V", u"changed")); // read-only
  EXPECT_FALSE(users.deleteKey(u"\\.DEFAULT\\Software\\OnlyDefault"));
}

TEST_F(RegistryAccessTest, KeysOpenRelativeToTheOpenKey) {
  RegistryAccess access;
  access.openKey(u"Software\\Maker", true);
  access.openKey(u"Sub", true); // continues from the open key
  EXPECT_TRUE(access.writeInteger(u"N", 1));
  Value v;
  EXPECT_TRUE(userValue(u"Software\\Maker\\Sub", u"N", v));
  EXPECT_TRUE(access.keyExists(u"\\software\\maker"));
  access.openKey(u"\\Other", true); // starts at the root
  EXPECT_TRUE(access.writeInteger(u"N", 2));
  EXPECT_TRUE(userValue(u"Other", u"N", v));

  // A failed open leaves the previous key open.
  access.openKey(u"\\Missing", false);
  EXPECT_TRUE(access.writeInteger(u"M", 3));
  EXPECT_TRUE(userValue(u"Other", u"M", v));

  // Without an open key nothing is written.
  access.closeKeys();
  EXPECT_FALSE(access.writeInteger(u"N", 4));
  int32_t number = 6;
  EXPECT_FALSE(access.readInteger(u"N", number, RegistryAccess::writeBack));
  EXPECT_EQ(number, 6);
}

TEST_F(RegistryAccessTest, WritersDeletesAndRenames) {
  RegistryAccess access;
  access.openKey(kGeneral, true);
  EXPECT_TRUE(access.writeBool(u"B", true));
  EXPECT_TRUE(access.writeInt64(u"Q", -(int64_t{1} << 40)));
  EXPECT_TRUE(access.writeIntegerAsText(u"T", -12));
  EXPECT_TRUE(access.writeString(u"S", nullptr));
  EXPECT_TRUE(access.writeStringValue(u"S2", u"two", 0));
  EXPECT_TRUE(access.writeStrStoreValue(u"S3", StrStore(), 0));
  const struct {
    const char16_t *name;
    ValueType type;
    int64_t number;
    const char16_t *text;
  } expected[] = {
      {u"B", ValueType::int32, 1, u""},          {u"Q", ValueType::int64, -(int64_t{1} << 40), u""},
      {u"T", ValueType::text, 0, u"-12"},        {u"S", ValueType::text, 0, u""},
      {u"S2", ValueType::text, 0, u"two"},       {u"S3", ValueType::text, 0, u""},
  };
  for (const auto &e : expected) {
    Value v;
    ASSERT_TRUE(userValue(kGeneral, e.name, v)) << static_cast<int>(e.type);
    EXPECT_EQ(v.type, e.type);
    EXPECT_EQ(v.number, e.number);
    EXPECT_EQ(v.text, e.text);
  }

  EXPECT_TRUE(access.renameValue(u"S2", u"Second"));
  EXPECT_FALSE(access.valueExists(u"S2"));
  EXPECT_TRUE(access.valueExists(u"SECOND"));
  EXPECT_FALSE(access.renameValue(u"S2", u"Third"));
  EXPECT_TRUE(access.deleteValue(u"Second"));
  EXPECT_TRUE(access.deleteValue(u"Second")); // already gone

  StrStore target(u"old");
  RegistryAccess::appendValueText(target, StrStore(u"new"), 0);
  EXPECT_EQ(target.view(), u"new");
  RegistryAccess::appendValueText(target, StrStore(u"+"), 1);
  EXPECT_EQ(target.view(), u"new+");
}

TEST_F(RegistryAccessTest, ProtectedTextsAreNeverStoredInTheClear) {
  RegistryAccess access;
  access.openKey(kGeneral, true);
  const char16_t *secret = u"hunter2";
  ASSERT_TRUE(access.writeStringValue(u"HTTPProxyPassword", secret, RegistryAccess::protectedText));
  Value v;
  ASSERT_TRUE(userValue(kGeneral, u"HTTPProxyPassword", v));
  EXPECT_EQ(v.text.find(secret), std::u16string::npos);
  StrStore back;
  EXPECT_TRUE(access.readString(u"HTTPProxyPassword", back, RegistryAccess::protectedText));
  EXPECT_EQ(back.view(), secret);
  StrStore raw;
  EXPECT_TRUE(access.readString(u"HTTPProxyPassword", raw)); // without the option: the stored form
  EXPECT_EQ(raw.view(), v.text);

  // A write-back of the caller's default is protected too, and the default itself is left as it was.
  StrStore name(u"clear default");
  EXPECT_TRUE(
      access.readString(u"HTTPProxyUsername", name, RegistryAccess::writeBack | RegistryAccess::protectedText));
  EXPECT_EQ(name.view(), u"clear default");
  ASSERT_TRUE(userValue(kGeneral, u"HTTPProxyUsername", v));
  EXPECT_EQ(v.text.find(u"clear default"), std::u16string::npos);
  StrStore again;
  EXPECT_TRUE(access.readString(u"HTTPProxyUsername", again, RegistryAccess::protectedText));
  EXPECT_EQ(again.view(), u"clear default");

  // A text that is not in protected form is not taken: the default stays.
  access.writeString(u"Plain", u"visible");
  StrStore plain(u"default");
  EXPECT_FALSE(access.readString(u"Plain", plain, RegistryAccess::protectedText));
  EXPECT_EQ(plain.view(), u"default");
  char16_t buffer[16] = u"buf";
  EXPECT_TRUE(access.readStringToBuffer(u"HTTPProxyPassword", buffer, 16, RegistryAccess::protectedText));
  EXPECT_EQ(std::u16string(buffer), secret);
}

TEST_F(RegistryAccessTest, TextToBuffer) {
  RegistryAccess access;
  access.openKey(kGeneral, true);
  access.writeString(u"Long", u"abcdefgh");
  char16_t buffer[5] = u"def";
  EXPECT_TRUE(access.readStringToBuffer(u"Long", buffer, 5));
  EXPECT_EQ(std::u16string(buffer), u"abcd");
  char16_t missing[8] = u"keep";
  EXPECT_TRUE(access.readStringToBuffer(u"None", missing, 8, RegistryAccess::writeBack));
  EXPECT_EQ(std::u16string(missing), u"keep");
  Value v;
  ASSERT_TRUE(userValue(kGeneral, u"None", v));
  EXPECT_EQ(v.text, u"keep");
}

TEST_F(RegistryAccessTest, DeletingKeys) {
  RegistryAccess access;
  access.openKey(u"Software\\Holder", true);
  access.writeString(u"Named", u"x");
  access.openKey(u"\\Software\\Empty\\Child", true);
  access.closeKeys();

  EXPECT_FALSE(access.deleteKeyIfEmpty(u"Software\\Holder")); // one named value keeps it (and stays open)
  EXPECT_TRUE(access.valueExists(u"Named"));
  EXPECT_TRUE(access.keyExists(u"\\Software\\Holder"));
  EXPECT_FALSE(access.keyExists(u"Software\\Holder")); // a relative path continues from the open key
  EXPECT_TRUE(access.deleteKeyIfEmpty(u"Software\\Empty")); // no values: goes, with its subkey
  EXPECT_FALSE(access.keyExists(u"Software\\Empty\\Child"));

  access.openKey(u"\\Software\\A\\B", true);
  access.closeKeys();
  EXPECT_TRUE(deleteRegistryKey(RegistryRoot::currentUser, u"Software\\Nothing")); // missing: true
  EXPECT_FALSE(deleteRegistryKey(RegistryRoot::currentUser, u"Software\\A"));     // still has a subkey
  EXPECT_TRUE(deleteRegistryKey(RegistryRoot::currentUser, u"Software\\A\\B"));
  EXPECT_TRUE(deleteRegistryKey(RegistryRoot::currentUser, u"Software\\A"));
  EXPECT_FALSE(access.keyExists(u"Software\\A"));
  EXPECT_TRUE(access.deleteKey(u"Software"));
  EXPECT_FALSE(access.keyExists(u"Software\\Holder"));
}

TEST_F(RegistryAccessTest, Shortcuts) {
  const std::u16string key = u"Software\\Shortcut";
  EXPECT_FALSE(RegistryAccess::valueExistsAt(u"Marker", key));
  RegistryAccess access;
  EXPECT_TRUE(access.keyExists(key)); // made by the look-up
  EXPECT_TRUE(RegistryAccess::writeEmptyMarkerAt(u"Marker", key));
  Value v;
  ASSERT_TRUE(userValue(key, u"Marker", v));
  EXPECT_EQ(v.text, u"empty");
  EXPECT_TRUE(RegistryAccess::valueExistsAt(u"marker", key));
  EXPECT_TRUE(RegistryAccess::deleteValueAt(u"Marker", key));
  EXPECT_FALSE(RegistryAccess::valueExistsAt(u"Marker", key));
}

TEST_F(RegistryAccessTest, RawHelpers) {
  const std::u16string key = u"Software\\Raw";
  StrStore text(u"first");
  EXPECT_FALSE(readRegistryStringRaw(u"S", text, false, RegistryRoot::currentUser, key));
  EXPECT_TRUE(readRegistryStringRaw(u"S", text, true, RegistryRoot::currentUser, key)); // default written
  EXPECT_EQ(text.view(), u"first");
  text.setString(u"second");
  EXPECT_TRUE(readRegistryStringRaw(u"S", text, true, RegistryRoot::currentUser, key));
  EXPECT_EQ(text.view(), u"first");

  int32_t number = -9;
  EXPECT_FALSE(readRegistryIntRaw(u"I", number, true, true, RegistryRoot::currentUser, key)); // write suppressed
  EXPECT_TRUE(readRegistryIntRaw(u"I", number, true, false, RegistryRoot::currentUser, key));
  EXPECT_EQ(number, -9);
  Value v;
  ASSERT_TRUE(userValue(key, u"I", v));
  EXPECT_EQ(v.type, ValueType::text);
  EXPECT_EQ(v.text, u"-9");

  EXPECT_TRUE(writeRegistryIntRaw(u"J", 123, RegistryRoot::currentUser, key));
  number = 0;
  EXPECT_TRUE(readRegistryIntRaw(u"J", number, false, false, RegistryRoot::currentUser, key));
  EXPECT_EQ(number, 123);
  EXPECT_TRUE(writeRegistryStringRaw(u"Word", u"12abc", RegistryRoot::currentUser, key));
  EXPECT_TRUE(readRegistryIntRaw(u"Word", number, false, false, RegistryRoot::currentUser, key));
  EXPECT_EQ(number, 12); // leading digits count
  EXPECT_TRUE(writeRegistryStringRaw(nullptr, nullptr, RegistryRoot::currentUser, u"Software\\OnlyKey"));
  EXPECT_TRUE(RegistryAccess().keyExists(u"Software\\OnlyKey"));
  EXPECT_FALSE(writeRegistryIntRaw(u"X", 1, RegistryRoot::localMachine, key)); // read-only

  // The data type is not looked at: a 32-bit value's bytes read as text.
  setUser(key, u"Dword", Value::ofInt32(0x00420041));
  EXPECT_TRUE(readRegistryStringRaw(u"Dword", text, false, RegistryRoot::currentUser, key));
  EXPECT_EQ(text.view(), u"AB");

  char16_t buffer[6] = u"dflt";
  writeRegistryStringRaw(u"Fits", u"12345", RegistryRoot::currentUser, key);
  writeRegistryStringRaw(u"TooLong", u"123456", RegistryRoot::currentUser, key);
  EXPECT_TRUE(readRegistryStringToBufferRaw(u"Fits", buffer, 6, false, false, RegistryRoot::currentUser, key));
  EXPECT_EQ(std::u16string(buffer), u"12345");
  EXPECT_FALSE(readRegistryStringToBufferRaw(u"TooLong", buffer, 6, false, false, RegistryRoot::currentUser, key));
  EXPECT_EQ(std::u16string(buffer), u"12345");

  // Booleans and doubles from the product key, never written.
  setUser(productRegistryKey, u"On", Value::ofText(u"5"));
  setUser(productRegistryKey, u"Off", Value::ofText(u"0"));
  setUser(productRegistryKey, u"Ratio", Value::ofText(u"2.75"));
  bool flag = false;
  EXPECT_TRUE(readRegistryBoolRaw(u"On", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(readRegistryBoolRaw(u"Off", flag));
  EXPECT_FALSE(flag);
  flag = true;
  EXPECT_FALSE(readRegistryBoolRaw(u"Absent", flag));
  EXPECT_TRUE(flag);
  double ratio = 0;
  EXPECT_TRUE(readRegistryDoubleRaw(u"Ratio", ratio));
  EXPECT_EQ(ratio, 2.75);
  EXPECT_FALSE(readRegistryDoubleRaw(u"AbsentRatio", ratio));
  EXPECT_FALSE(userValue(productRegistryKey, u"AbsentRatio", v));
}

TEST_F(RegistryAccessTest, SixtyFourBitIntegers) {
  RegistryAccess access;
  ASSERT_TRUE(access.openKey(kGeneral, true));
  struct Row {
    const char16_t *name;
    Value stored;
    bool ok;
    int64_t expected; // the variable afterwards (it starts at 7)
  };
  const Row rows[] = {
      {u"Wide", Value::ofInt64(0x123456789ALL), true, 0x123456789ALL},
      {u"WideNegative", Value::ofInt64(INT64_MIN), true, INT64_MIN},
      {u"Narrow", Value::ofInt32(-2), true, -2},
      {u"Text", Value::ofText(u"-9223372036854775808"), true, INT64_MIN},
      {u"TextTooLarge", Value::ofText(u"9223372036854775808"), false, 7},
      {u"TextNotANumber", Value::ofText(u"12x"), false, 7},
      {u"Binary", Value::ofBinary("12345678"), true, 7},
  };
  for (const Row &row : rows) {
    setUser(kGeneral, row.name, row.stored);
    int64_t variable = 7;
    EXPECT_EQ(access.readInt64(row.name, variable, RegistryAccess::writeBack), row.ok) << (&row - rows);
    EXPECT_EQ(variable, row.expected) << (&row - rows);
  }

  // A missing value is written back as a 32-bit integer when it fits, else as a 64-bit one.
  Value v;
  int64_t small = -5;
  EXPECT_TRUE(access.readInt64(u"MissingSmall", small, RegistryAccess::writeBack));
  ASSERT_TRUE(userValue(kGeneral, u"MissingSmall", v));
  EXPECT_EQ(v.type, ValueType::int32);
  EXPECT_EQ(v.number, -5);
  int64_t large = 0x100000000LL;
  EXPECT_TRUE(access.readInt64(u"MissingLarge", large, RegistryAccess::writeBack));
  ASSERT_TRUE(userValue(kGeneral, u"MissingLarge", v));
  EXPECT_EQ(v.type, ValueType::int64);
  EXPECT_EQ(v.number, 0x100000000LL);
  int64_t quiet = 3;
  EXPECT_TRUE(access.readInt64(u"MissingQuiet", quiet));
  EXPECT_FALSE(userValue(kGeneral, u"MissingQuiet", v));
}

} // namespace
