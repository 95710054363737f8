#include "platform/data_protect.h"

#include "platform/folders.h"
#include "platform/text.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace dataprotect {

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr unsigned char kFormat = 1; // the first byte of the protected form; authenticated with the data

// The key, wiped when it goes out of scope.
struct Key {
  unsigned char bytes[kKeySize];
  ~Key() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

void setError(std::u16string *error, const std::string &what, int code = 0) {
  if (!error) return;
  std::string text = what;
  if (code) text += ": " + std::string(std::strerror(code));
  *error = u16::fromUtf8(text);
}

bool randomBytes(unsigned char *out, size_t n) {
  size_t got = 0;
  while (got < n) {
    ssize_t r = getrandom(out + got, n - got, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<size_t>(r);
  }
  return true;
}

// The folder of the key, made private when make is set.
bool keyFolder(std::string &folder, bool make, std::u16string *error) {
  std::u16string path = folders::userConfig() + u"/" + folders::productFolderName;
  if (make && !folders::makePrivateFolder(path, error)) return false;
  folder = u16::toUtf8(path);
  return true;
}

// Reads the key file. Returns 1 when read, 0 when there is none, -1 on any other problem (error set).
int readKey(const std::string &path, Key &key, std::u16string *error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return 0;
    setError(error, "cannot open the protection key " + path, errno);
    return -1;
  }
  struct stat st;
  int result = -1;
  if (fstat(fd, &st) != 0) {
    setError(error, "cannot inspect the protection key " + path, errno);
  } else if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    setError(error, "the protection key is not a file of this user: " + path);
  } else if (st.st_size != static_cast<off_t>(kKeySize)) {
    setError(error, "the protection key has the wrong size: " + path);
  } else if ((st.st_mode & 077) && fchmod(fd, 0600) != 0) {
    setError(error, "cannot restrict the protection key " + path, errno);
  } else {
    size_t got = 0;
    while (got < kKeySize) {
      ssize_t n = ::read(fd, key.bytes + got, kKeySize - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (got == kKeySize)
      result = 1;
    else
      setError(error, "cannot read the protection key " + path, errno);
  }
  ::close(fd);
  return result;
}

// Makes the key file: the bytes go to a new file of a unique name first, which is then linked to the key's name, so
// that no process ever reads a part-written key. When another process made the key first, its key stays.
bool makeKey(const std::string &folder, const std::string &path, std::u16string *error) {
  Key key;
  unsigned char unique[8];
  if (!randomBytes(key.bytes, kKeySize) || !randomBytes(unique, sizeof unique)) {
    setError(error, "no random bytes for the protection key", errno);
    return false;
  }
  std::string temp = folder + "/.protection.key.";
  for (unsigned char b : unique) {
    static const char hex[] = "0123456789abcdef";
    temp += hex[b >> 4];
    temp += hex[b & 15];
  }
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    setError(error, "cannot create " + temp, errno);
    return false;
  }
  bool ok = ::write(fd, key.bytes, kKeySize) == static_cast<ssize_t>(kKeySize) && ::fsync(fd) == 0;
  int code = errno;
  ::close(fd);
  if (ok && ::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    ok = false;
    code = errno;
  }
  ::unlink(temp.c_str());
  if (!ok) setError(error, "cannot write the protection key " + path, code);
  return ok;
}

// The user's key, made first when make is set and there is none.
bool loadKey(Key &key, bool make, std::u16string *error) {
  std::string folder;
  if (!keyFolder(folder, make, error)) return false;
  const std::string path = folder + "/protection.key";
  int found = readKey(path, key, error);
  if (found == 0 && make) {
    if (!makeKey(folder, path, error)) return false;
    found = readKey(path, key, error);
  }
  if (found == 0) setError(error, "there is no protection key " + path);
  return found == 1;
}

struct CipherFree {
  void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

} // namespace

bool protect(std::string_view plain, std::string &sealed, std::u16string *error) {
  sealed.clear();
  if (plain.size() > static_cast<size_t>(INT_MAX) - 64) {
    setError(error, "the data is too large to protect");
    return false;
  }
  Key key;
  if (!loadKey(key, true, error)) return false;

  std::string out(1 + kNonceSize + plain.size() + kTagSize, '\0');
  unsigned char *bytes = reinterpret_cast<unsigned char *>(out.data());
  bytes[0] = kFormat;
  unsigned char *nonce = bytes + 1;
  unsigned char *body = nonce + kNonceSize;
  if (!randomBytes(nonce, kNonceSize)) {
    setError(error, "no random bytes for the protection", errno);
    return false;
  }
  Cipher ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  int last = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes, nonce) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytes, 1) == 1 &&
            EVP_EncryptUpdate(ctx.get(), body, &n, reinterpret_cast<const unsigned char *>(plain.data()),
                              static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), body + n, &last) == 1 &&
            static_cast<size_t>(n + last) == plain.size() &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), body + plain.size()) == 1;
  if (!ok) {
    setError(error, "the encryption failed");
    return false;
  }
  sealed = std::move(out);
  return true;
}

bool unprotect(std::string_view sealed, std::string &plain, std::u16string *error) {
  plain.clear();
  if (sealed.size() < 1 + kNonceSize + kTagSize || static_cast<unsigned char>(sealed[0]) != kFormat ||
      sealed.size() > static_cast<size_t>(INT_MAX)) {
    setError(error, "not protected data");
    return false;
  }
  Key key;
  if (!loadKey(key, false, error)) return false;

  const unsigned char *bytes = reinterpret_cast<const unsigned char *>(sealed.data());
  const unsigned char *nonce = bytes + 1;
  const unsigned char *body = nonce + kNonceSize;
  const size_t size = sealed.size() - 1 - kNonceSize - kTagSize;
  unsigned char tag[kTagSize];
  std::memcpy(tag, body + size, kTagSize);

  std::string out(size, '\0');
  unsigned char *target = reinterpret_cast<unsigned char *>(out.data());
  Cipher ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  int last = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes, nonce) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytes, 1) == 1 &&
            EVP_DecryptUpdate(ctx.get(), size ? target : nullptr, &n, size ? body : nullptr,
                              static_cast<int>(size)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), target + n, &last) == 1;
  if (!ok) {
    OPENSSL_cleanse(out.data(), out.size());
    setError(error, "the protected data does not open with this user's key");
    return false;
  }
  plain = std::move(out);
  return true;
}

} // namespace dataprotect
