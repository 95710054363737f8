// The user's data-protection service: protected data opens only with the same key and only unchanged.
#include "platform/data_protect.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// Points XDG_CONFIG_HOME at a fresh folder for the life of the object.
class ConfigHome {
public:
  explicit ConfigHome(const std::string &tag) : path_(testenv::freshDir(tag)) {
    if (const char *old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
  }
  ~ConfigHome() {
    if (saved_)
      setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  std::string keyPath() const { return path_ + "/tarnwick-works/protection.key"; }

private:
  std::string path_;
  std::optional<std::string> saved_;
};

TEST(DataProtect, RoundTripMakesAPrivateKey) {
  ConfigHome home("protect-roundtrip");
  for (const std::string &plain : {std::string("secret"), std::string(), std::string("\0\xFF\x80", 3),
                                   std::string(10000, 'x')}) {
    std::string sealed;
    ASSERT_TRUE(dataprotect::protect(plain, sealed));
    EXPECT_EQ(sealed.find("secret"), std::string::npos);
    std::string again;
    ASSERT_TRUE(dataprotect::protect(plain, again));
    EXPECT_NE(sealed, again); // a fresh nonce every time
    std::string opened = "stale";
    ASSERT_TRUE(dataprotect::unprotect(sealed, opened));
    EXPECT_EQ(opened, plain);
  }

  struct stat st;
  ASSERT_EQ(stat(home.keyPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);
}

TEST(DataProtect, ChangedDataAndOtherKeysDoNotOpen) {
  std::string sealed;
  {
    ConfigHome home("protect-first-key");
    ASSERT_TRUE(dataprotect::protect("password", sealed));
    for (size_t i = 0; i < sealed.size(); ++i) {
      std::string changed = sealed;
      changed[i] = static_cast<char>(changed[i] ^ 0x01);
      std::string opened = "stale";
      EXPECT_FALSE(dataprotect::unprotect(changed, opened)) << i;
      EXPECT_EQ(opened, "");
    }
    std::string opened;
    EXPECT_FALSE(dataprotect::unprotect(sealed.substr(0, sealed.size() - 1), opened));
    EXPECT_FALSE(dataprotect::unprotect("", opened));
  }

  // Another user's folder: no key there, and unprotect does not make one.
  ConfigHome other("protect-no-key");
  std::string opened;
  std::u16string error;
  EXPECT_FALSE(dataprotect::unprotect(sealed, opened, &error));
  EXPECT_FALSE(error.empty());
  struct stat st;
  EXPECT_NE(stat(other.keyPath().c_str(), &st), 0);

  // With a key of its own, the first key's data still does not open.
  std::string mine;
  ASSERT_TRUE(dataprotect::protect("mine", mine));
  EXPECT_FALSE(dataprotect::unprotect(sealed, opened));
}

TEST(DataProtect, RefusesABrokenKeyFile) {
  ConfigHome home("protect-broken-key");
  std::string sealed;
  ASSERT_TRUE(dataprotect::protect("x", sealed));
  testenv::writeFile(home.keyPath(), "short");
  std::string opened;
  std::u16string error;
  EXPECT_FALSE(dataprotect::unprotect(sealed, opened, &error));
  EXPECT_NE(error.find(u"wrong size"), std::u16string::npos);
  EXPECT_FALSE(dataprotect::protect("x", sealed, &error));
}

TEST(DataProtect, ThreadsMakingTheKeyAtOnceShareIt) {
  ConfigHome home("protect-race");
  std::vector<std::string> sealed(8);
  std::vector<std::thread> threads;
  for (std::string &s : sealed) threads.emplace_back([&s] { dataprotect::protect("same", s); });
  for (std::thread &t : threads) t.join();
  for (const std::string &s : sealed) {
    std::string opened;
    EXPECT_TRUE(dataprotect::unprotect(s, opened));
    EXPECT_EQ(opened, "same");
  }
}

} // namespace
