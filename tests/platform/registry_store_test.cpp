#include "platform/registry_store.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using registry::Root;
using registry::Status;
using registry::Value;
using registry::ValueType;

// Points the user's and the system's configuration folders at fresh folders for one test, and back afterwards.
class RegistryStore : public testing::Test {
protected:
  void SetUp() override {
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char *value = std::getenv(name);
      saved_.push_back({name, value ? value : "", value != nullptr});
    }
    configHome_ = testenv::freshDir("config");
    configDirs_ = testenv::freshDir("xdg");
    setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (configDirs_ + ":/nowhere").c_str(), 1);
  }
  void TearDown() override {
    for (const Saved &s : saved_) {
      if (s.set)
        setenv(s.name, s.value.c_str(), 1);
      else
        unsetenv(s.name);
    }
  }

  std::string userFile() const { return configHome_ + "/tarnwick-works/registry.sqlite"; }
  std::string systemFile(const char *name) const { return configDirs_ + "/tarnwick-works/" + name; }

  // Makes a read-only root's database with one text value.
  void prepareSystemStore(const char *file, std::u16string_view path, std::u16string_view name,
                          std::u16string_view text) {
    mkdir((configDirs_ + "/tarnwick-works").c_str(), 0755);
    registry::Store writer(systemFile(file));
    ASSERT_EQ(writer.openKey(Root::currentUser, path, true), Status::ok) << writer.lastError();
    ASSERT_EQ(writer.writeValue(Root::currentUser, path, name, Value::ofText(text)), Status::ok);
  }

  struct Saved {
    const char *name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved_;
  std::string configHome_, configDirs_;
};

std::u16string num(int i) {
  std::string digits = std::to_string(i);
  return std::u16string(digits.begin(), digits.end());
}

void expectSame(const Value &a, const Value &b) {
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.texts, b.texts);
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.bytes, b.bytes);
}

TEST_F(RegistryStore, ValuesOfEveryTypeRoundTrip) {
  registry::Store store;
  const char16_t odd[] = {u'a', 0xD800, 0, u'z', 0xDBFF, 0xDC00}; // a lone surrogate, a NUL, a pair
  const struct {
    const char16_t *name;
    Value value;
  } cases[] = {
      {u"Text", Value::ofText(u"Grüße, ☃")},
      {u"EmptyText", Value::ofText(u"")},
      {u"OddText", Value::ofText(std::u16string_view(odd, 6))},
      {u"Expandable", Value::ofExpandableText(u"%HOME%\\x")},
      {u"Lines", Value::ofTexts({u"one", u"", u"three"})},
      {u"NoLines", Value::ofTexts({})},
      {u"Int32", Value::ofInt32(-5)},
      {u"Int32Max", Value::ofInt32(2147483647)},
      {u"Int64", Value::ofInt64(-(int64_t{1} << 40) - 3)},
      {u"Binary", Value::ofBinary(std::string("\0\xff\x01", 3))},
      {u"EmptyBinary", Value::ofBinary("")},
  };
  ASSERT_EQ(store.openKey(Root::currentUser, u"Software\\Types", true), Status::ok) << store.lastError();
  for (const auto &c : cases)
    ASSERT_EQ(store.writeValue(Root::currentUser, u"Software\\Types", c.name, c.value), Status::ok);

  registry::Store other; // a second connection reads what the first wrote
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.value.type));
    Value read;
    ASSERT_EQ(other.readValue(Root::currentUser, u"Software\\Types", c.name, read), Status::ok);
    expectSame(read, c.value);
  }

  // A value can change its type; the root key holds values too.
  ASSERT_EQ(store.writeValue(Root::currentUser, u"Software\\Types", u"Text", Value::ofInt64(7)), Status::ok);
  Value read;
  ASSERT_EQ(store.readValue(Root::currentUser, u"Software\\Types", u"Text", read), Status::ok);
  EXPECT_EQ(read.type, ValueType::int64);
  EXPECT_EQ(store.writeValue(Root::currentUser, u"", u"AtRoot", Value::ofInt32(1)), Status::ok);
  EXPECT_EQ(store.readValue(Root::currentUser, u"\\", u"atroot", read), Status::ok);
}

// A connection's repeated reads (which keep their prepared statements) see each change another connection made
// between them: a new value, a changed one, a deleted value and key, a key made again; and a read that failed or
// found nothing leaves the next one right.
TEST_F(RegistryStore, RepeatedReadsSeeTheChangesOfAnotherConnection) {
  registry::Store reader;
  registry::Store writer;
  const std::u16string key = u"Software\\Repeated";
  ASSERT_EQ(writer.openKey(Root::currentUser, key, true), Status::ok) << writer.lastError();
  enum class Step { write, erase, eraseKey, makeKey };
  const struct {
    Step step;
    int value;            // the value written
    Status read;          // what the reader's read of "Name" then gives
    Status keyRead;       // what the reader's openKey of the key then gives
  } steps[] = {
      {Step::write, 1, Status::ok, Status::ok},           {Step::write, 2, Status::ok, Status::ok},
      {Step::erase, 0, Status::missing, Status::ok},      {Step::write, 3, Status::ok, Status::ok},
      {Step::eraseKey, 0, Status::missing, Status::missing}, {Step::makeKey, 0, Status::missing, Status::ok},
      {Step::write, 4, Status::ok, Status::ok},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const auto &s = steps[i];
    switch (s.step) {
    case Step::write:
      ASSERT_EQ(writer.writeValue(Root::currentUser, key, u"Name", Value::ofInt32(s.value)), Status::ok);
      break;
    case Step::erase: ASSERT_EQ(writer.deleteValue(Root::currentUser, key, u"Name"), Status::ok); break;
    case Step::eraseKey: ASSERT_EQ(writer.deleteKey(Root::currentUser, key), Status::ok); break;
    case Step::makeKey: ASSERT_EQ(writer.openKey(Root::currentUser, key, true), Status::ok); break;
    }
    for (int twice = 0; twice < 2; ++twice) {
      Value read;
      EXPECT_EQ(reader.readValue(Root::currentUser, key, u"Other", read), Status::missing);
      ASSERT_EQ(reader.readValue(Root::currentUser, key, u"Name", read), s.read);
      if (s.read == Status::ok) { EXPECT_EQ(read.number, s.value); }
      EXPECT_EQ(reader.openKey(Root::currentUser, key, false), s.keyRead);
      EXPECT_EQ(reader.openKey(Root::currentUser, u"Software\\Nowhere", false), Status::missing);
    }
  }
}

// A batch holds its changes (keys, values, deletions) back from other connections until it commits, and a rolled
// back batch leaves nothing.
TEST_F(RegistryStore, ABatchCommitsItsChangesTogetherOrNone) {
  registry::Store store;
  registry::Store other;
  Value read;
  for (bool commit : {false, true}) {
    SCOPED_TRACE(commit);
    ASSERT_EQ(store.beginBatch(), Status::ok) << store.lastError();
    EXPECT_EQ(store.beginBatch(), Status::failed); // batches do not nest
    ASSERT_EQ(store.openKey(Root::currentUser, u"Software\\Batch\\Inner", true), Status::ok);
    ASSERT_EQ(store.writeValue(Root::currentUser, u"Software\\Batch\\Inner", u"One", Value::ofInt32(1)), Status::ok);
    ASSERT_EQ(store.renameValue(Root::currentUser, u"Software\\Batch\\Inner", u"One", u"Two"), Status::ok);
    // The batch's own connection sees its changes at once.
    EXPECT_EQ(store.readValue(Root::currentUser, u"Software\\Batch\\Inner", u"Two", read), Status::ok);
    ASSERT_EQ(store.endBatch(commit), Status::ok) << store.lastError();
    EXPECT_EQ(other.readValue(Root::currentUser, u"Software\\Batch\\Inner", u"Two", read),
              commit ? Status::ok : Status::missing);
  }
  // Without a batch each change commits by itself again.
  EXPECT_EQ(store.endBatch(true), Status::ok);
  ASSERT_EQ(store.deleteKey(Root::currentUser, u"Software\\Batch"), Status::ok);
  EXPECT_EQ(other.openKey(Root::currentUser, u"Software\\Batch", false), Status::missing);
}

TEST_F(RegistryStore, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  registry::Store store;
  ASSERT_EQ(store.openKey(Root::currentUser, u"Software\\Maker\\Éclair", true), Status::ok);
  EXPECT_EQ(store.openKey(Root::currentUser, u"SOFTWARE\\maker\\éCLAIR", false), Status::ok);
  EXPECT_EQ(store.openKey(Root::currentUser, u"\\software\\\\MAKER\\", false), Status::ok); // empty parts ignored
  EXPECT_EQ(store.openKey(Root::currentUser, u"software\\maker\\other", false), Status::missing);
  ASSERT_EQ(store.openKey(Root::currentUser, u"software\\MAKER\\Second", true), Status::ok);

  ASSERT_EQ(store.writeValue(Root::currentUser, u"software\\maker", u"Colour", Value::ofInt32(1)), Status::ok);
  ASSERT_EQ(store.writeValue(Root::currentUser, u"SOFTWARE\\MAKER", u"COLOUR", Value::ofInt32(2)), Status::ok);
  Value read;
  ASSERT_EQ(store.readValue(Root::currentUser, u"Software\\Maker", u"colour", read), Status::ok);
  EXPECT_EQ(read.number, 2);

  std::vector<std::u16string> names;
  ASSERT_EQ(store.valueNames(Root::currentUser, u"software\\maker", names), Status::ok);
  EXPECT_EQ(names, std::vector<std::u16string>{u"Colour"});
  ASSERT_EQ(store.subkeyNames(Root::currentUser, u"SOFTWARE", names), Status::ok);
  EXPECT_EQ(names, std::vector<std::u16string>{u"Maker"});
  ASSERT_EQ(store.subkeyNames(Root::currentUser, u"Software\\Maker", names), Status::ok);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Second", u"Éclair"}));
  EXPECT_EQ(store.subkeyNames(Root::currentUser, u"Software\\None", names), Status::missing);

  // Renaming: another spelling of the same name, a new name, a taken name, a missing value.
  ASSERT_EQ(store.writeValue(Root::currentUser, u"Software\\Maker", u"Size", Value::ofInt32(3)), Status::ok);
  EXPECT_EQ(store.renameValue(Root::currentUser, u"Software\\Maker", u"colour", u"COLOUR"), Status::ok);
  EXPECT_EQ(store.renameValue(Root::currentUser, u"Software\\Maker", u"colour", u"Tint"), Status::ok);
  EXPECT_EQ(store.renameValue(Root::currentUser, u"Software\\Maker", u"tint", u"size"), Status::failed);
  EXPECT_EQ(store.renameValue(Root::currentUser, u"Software\\Maker", u"colour", u"Hue"), Status::missing);
  ASSERT_EQ(store.valueNames(Root::currentUser, u"Software\\Maker", names), Status::ok);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Size", u"Tint"}));
  ASSERT_EQ(store.readValue(Root::currentUser, u"Software\\Maker", u"TINT", read), Status::ok);
  EXPECT_EQ(read.number, 2);

  EXPECT_EQ(store.deleteValue(Root::currentUser, u"Software\\Maker", u"SIZE"), Status::ok);
  EXPECT_EQ(store.deleteValue(Root::currentUser, u"Software\\Maker", u"Size"), Status::missing);
  // A value is only stored into an existing key.
  EXPECT_EQ(store.writeValue(Root::currentUser, u"Software\\Nowhere", u"X", Value::ofInt32(1)), Status::missing);
}

TEST_F(RegistryStore, DeletingAKeyTakesItsSubkeysAndSparesItsNeighbours) {
  registry::Store store;
  const char16_t *keys[] = {u"A\\B", u"A\\B\\C", u"A\\B\\C\\D", u"A\\BB", u"A\\B!", u"A\\B]", u"A\\C"};
  for (const char16_t *key : keys) {
    ASSERT_EQ(store.openKey(Root::currentUser, key, true), Status::ok);
    ASSERT_EQ(store.writeValue(Root::currentUser, key, u"V", Value::ofText(key)), Status::ok);
  }
  EXPECT_EQ(store.deleteKey(Root::currentUser, u"a\\b"), Status::ok);
  for (const char16_t *gone : {u"A\\B", u"A\\B\\C", u"A\\B\\C\\D"}) {
    EXPECT_EQ(store.openKey(Root::currentUser, gone, false), Status::missing);
    Value read;
    EXPECT_EQ(store.readValue(Root::currentUser, gone, u"V", read), Status::missing);
  }
  for (const char16_t *kept : {u"A\\BB", u"A\\B!", u"A\\B]", u"A\\C"}) {
    Value read;
    ASSERT_EQ(store.readValue(Root::currentUser, kept, u"V", read), Status::ok);
    EXPECT_EQ(read.text, kept);
  }
  // A re-created key starts empty.
  ASSERT_EQ(store.openKey(Root::currentUser, u"A\\B\\C", true), Status::ok);
  std::vector<std::u16string> names;
  EXPECT_EQ(store.valueNames(Root::currentUser, u"A\\B\\C", names), Status::ok);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(store.deleteKey(Root::currentUser, u"A\\Missing"), Status::missing);
  EXPECT_EQ(store.deleteKey(Root::currentUser, u"\\"), Status::failed); // never the root
}

TEST_F(RegistryStore, FilesArePrivate) {
  mode_t old = umask(0); // the modes must not depend on the creator's mask
  {
    registry::Store store;
    EXPECT_EQ(store.openKey(Root::currentUser, u"Software", true), Status::ok);
  }
  umask(old);
  EXPECT_EQ(registry::Store::databaseFile(Root::currentUser), userFile());
  struct stat st;
  ASSERT_EQ(stat(userFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(stat((configHome_ + "/tarnwick-works").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(RegistryStore, ReadOnlyRoots) {
  registry::Store store;
  Value read;
  // Missing files are empty stores.
  for (Root root : {Root::defaultUser, Root::localMachine}) {
    EXPECT_EQ(store.openKey(root, u"Software", false), Status::missing);
    EXPECT_EQ(store.openKey(root, u"", false), Status::ok);
    EXPECT_EQ(store.readValue(root, u"Software", u"X", read), Status::missing);
    std::vector<std::u16string> names;
    EXPECT_EQ(store.subkeyNames(root, u"", names), Status::ok);
  }
  prepareSystemStore("registry-default-user.sqlite", u"Software\\Maker", u"Greeting", u"hello");
  prepareSystemStore("registry-machine.sqlite", u"Software\\Maker", u"Greeting", u"machine");
  EXPECT_EQ(registry::Store::databaseFile(Root::defaultUser), systemFile("registry-default-user.sqlite"));

  ASSERT_EQ(store.readValue(Root::defaultUser, u"software\\maker", u"greeting", read), Status::ok)
      << store.lastError();
  EXPECT_EQ(read.text, u"hello");
  ASSERT_EQ(store.readValue(Root::localMachine, u"software\\maker", u"greeting", read), Status::ok);
  EXPECT_EQ(read.text, u"machine");
  EXPECT_EQ(store.openKey(Root::defaultUser, u"Software\\Maker", true), Status::ok);
  for (Root root : {Root::defaultUser, Root::localMachine}) {
    EXPECT_EQ(store.openKey(root, u"Software\\New", true), Status::failed);
    EXPECT_EQ(store.writeValue(root, u"Software\\Maker", u"Greeting", Value::ofText(u"x")), Status::failed);
    EXPECT_EQ(store.deleteValue(root, u"Software\\Maker", u"Greeting"), Status::failed);
    EXPECT_EQ(store.deleteKey(root, u"Software\\Maker"), Status::failed);
    EXPECT_FALSE(store.lastError().empty());
  }
  ASSERT_EQ(store.readValue(Root::defaultUser, u"Software\\Maker", u"Greeting", read), Status::ok);
  EXPECT_EQ(read.text, u"hello");
  // Nothing of the user's store was made by reading the others.
  struct stat st;
  EXPECT_NE(stat(userFile().c_str(), &st), 0);
}

TEST_F(RegistryStore, DamagedDatabasesGiveFailuresNotCrashes) {
  mkdir((configHome_ + "/tarnwick-works").c_str(), 0700);
  mkdir((configDirs_ + "/tarnwick-works").c_str(), 0755);
  std::string garbage(4096, '\x5a');
  garbage.replace(0, 16, "not a database!!");
  testenv::writeFile(userFile(), garbage);
  testenv::writeFile(systemFile("registry-default-user.sqlite"), garbage);

  registry::Store store;
  Value read;
  std::vector<std::u16string> names;
  EXPECT_EQ(store.openKey(Root::currentUser, u"Software", true), Status::failed);
  EXPECT_FALSE(store.lastError().empty());
  EXPECT_EQ(store.readValue(Root::currentUser, u"Software", u"X", read), Status::failed);
  EXPECT_EQ(store.writeValue(Root::currentUser, u"", u"X", Value::ofInt32(1)), Status::failed);
  EXPECT_EQ(store.deleteKey(Root::currentUser, u"Software"), Status::failed);
  EXPECT_EQ(store.valueNames(Root::currentUser, u"", names), Status::failed);
  EXPECT_EQ(store.readValue(Root::defaultUser, u"Software", u"X", read), Status::failed);

  // A database cut short after a valid start.
  {
    registry::Store writer(configDirs_ + "/tarnwick-works/registry-machine.sqlite");
    ASSERT_EQ(writer.openKey(Root::currentUser, u"Software\\Maker", true), Status::ok);
    for (int i = 0; i < 200; ++i)
      writer.writeValue(Root::currentUser, u"Software\\Maker", u"V" + std::u16string(1, char16_t(u'A' + i % 26)) +
                                                                   std::u16string(i, u'x'),
                        Value::ofText(std::u16string(300, u'q')));
  }
  std::string machine = testenv::readFile(systemFile("registry-machine.sqlite"));
  ASSERT_GT(machine.size(), 8192u);
  testenv::writeFile(systemFile("registry-machine.sqlite"), machine.substr(0, 4096 + 100));
  Status s = store.valueNames(Root::localMachine, u"Software\\Maker", names);
  EXPECT_NE(s, Status::ok); // failed or missing, never a crash

  // A folder in place of the file.
  unlink(userFile().c_str());
  mkdir(userFile().c_str(), 0700);
  EXPECT_EQ(store.openKey(Root::currentUser, u"Software", true), Status::failed);
  rmdir(userFile().c_str());

  // A symbolic link in place of the file is not followed.
  std::string elsewhere = testenv::freshDir("elsewhere") + "/registry.sqlite";
  ASSERT_EQ(registry::Store(elsewhere).openKey(Root::currentUser, u"Software", true), Status::ok);
  ASSERT_EQ(symlink(elsewhere.c_str(), userFile().c_str()), 0);
  EXPECT_EQ(store.openKey(Root::currentUser, u"Software", false), Status::failed);
  unlink(userFile().c_str());

  // A file we may not read (the superuser may read anything).
  if (geteuid() != 0) {
    ASSERT_EQ(registry::Store().openKey(Root::currentUser, u"Software", true), Status::ok);
    chmod(userFile().c_str(), 0);
    EXPECT_EQ(registry::Store().openKey(Root::currentUser, u"Software", false), Status::failed);
    chmod(userFile().c_str(), 0600);
  }

  // Once the damage is gone the same object works again.
  unlink(userFile().c_str());
  EXPECT_EQ(store.openKey(Root::currentUser, u"Software", true), Status::ok) << store.lastError();
}

TEST_F(RegistryStore, FollowsTheEnvironment) {
  registry::Store store;
  ASSERT_EQ(store.openKey(Root::currentUser, u"First", true), Status::ok);
  std::string second = testenv::freshDir("config2");
  setenv("XDG_CONFIG_HOME", second.c_str(), 1);
  EXPECT_EQ(store.openKey(Root::currentUser, u"First", false), Status::missing);
  struct stat st;
  EXPECT_EQ(stat((second + "/tarnwick-works/registry.sqlite").c_str(), &st), 0);
  setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
  EXPECT_EQ(store.openKey(Root::currentUser, u"First", false), Status::ok);
}

TEST_F(RegistryStore, TwoProcessesWritingAtOnceLoseNothing) {
  {
    registry::Store setup; // made and closed before the fork: the children open their own connections
    ASSERT_EQ(setup.openKey(Root::currentUser, u"Software\\Shared", true), Status::ok);
  }
  constexpr int perProcess = 150;
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      registry::Store store;
      int failures = 0;
      std::u16string own = p ? u"Software\\Shared\\Two" : u"Software\\Shared\\One";
      for (int i = 0; i < perProcess; ++i) {
        std::u16string name = (p ? u"B" : u"A") + num(i);
        if (store.writeValue(Root::currentUser, u"Software\\Shared", name, Value::ofInt32(i)) != Status::ok)
          ++failures;
        // Both also create the same keys and keys of their own.
        if (store.openKey(Root::currentUser, u"Software\\Shared\\Both\\K" + num(i % 10), true) !=
                Status::ok ||
            store.openKey(Root::currentUser, own, true) != Status::ok)
          ++failures;
      }
      _exit(failures ? 1 : 0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  registry::Store store;
  std::vector<std::u16string> names;
  ASSERT_EQ(store.valueNames(Root::currentUser, u"Software\\Shared", names), Status::ok);
  EXPECT_EQ(names.size(), 2u * perProcess);
  for (int i = 0; i < perProcess; ++i) {
    for (const char16_t *prefix : {u"A", u"B"}) {
      Value read;
      ASSERT_EQ(store.readValue(Root::currentUser, u"Software\\Shared", prefix + num(i), read),
                Status::ok);
      EXPECT_EQ(read.number, i);
    }
  }
  ASSERT_EQ(store.subkeyNames(Root::currentUser, u"Software\\Shared\\Both", names), Status::ok);
  EXPECT_EQ(names.size(), 10u);
  ASSERT_EQ(store.subkeyNames(Root::currentUser, u"Software\\Shared", names), Status::ok);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Both", u"One", u"Two"}));
}

} // namespace

// A settings folder reached through a symbolic link (a home folder behind a link) holds the registry like any other;
// only a link in the registry file's own place is refused.
TEST_F(RegistryStore, AFolderBehindASymbolicLinkHoldsTheRegistry) {
  const std::string real = testenv::freshDir("config-real");
  const std::string linked = testenv::freshDir("config-links") + "/config";
  ASSERT_EQ(symlink(real.c_str(), linked.c_str()), 0);
  setenv("XDG_CONFIG_HOME", linked.c_str(), 1);
  registry::Store store;
  EXPECT_EQ(store.openKey(Root::currentUser, u"Software", true), Status::ok) << store.lastError();
  struct stat st;
  EXPECT_EQ(lstat((real + "/tarnwick-works/registry.sqlite").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  registry::Store again;
  EXPECT_EQ(again.openKey(Root::currentUser, u"Software", false), Status::ok) << again.lastError();
  setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
}
