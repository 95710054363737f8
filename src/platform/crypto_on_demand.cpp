// libcrypto loaded when it is first called, for the same reason as libcurl (curl_on_demand.cpp): the digests and
// the protection of stored secrets are asked by few runs, and loading libcrypto costs every process that loads the
// engine library some thousands of symbol bindings. The engine library does not link it; the functions the platform
// calls are defined here (hidden) and the first call loads the system's libcrypto and binds them all.
//
// When libcrypto cannot be loaded (or lacks a function), the calls fail as libcrypto's own failures do (null
// contexts and ciphers, 0 from the operations), which their callers already handle; OPENSSL_cleanse still wipes.
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstddef>

#include "platform/on_demand_library.h"

namespace {

// The library's name as the system's dynamic loader knows it (the package's soname).
constexpr const char16_t *cryptoLibraryName = u"libcrypto.so.3";

#define BRD_CRYPTO_FUNCTIONS(F)                                                                                    \
  F(EVP_CIPHER_CTX_new)                                                                                          \
  F(EVP_CIPHER_CTX_free)                                                                                         \
  F(EVP_CIPHER_CTX_ctrl)                                                                                         \
  F(EVP_EncryptInit_ex)                                                                                          \
  F(EVP_EncryptUpdate)                                                                                           \
  F(EVP_EncryptFinal_ex)                                                                                         \
  F(EVP_DecryptInit_ex)                                                                                          \
  F(EVP_DecryptUpdate)                                                                                           \
  F(EVP_DecryptFinal_ex)                                                                                         \
  F(EVP_aes_256_gcm)                                                                                             \
  F(EVP_Digest)                                                                                                  \
  F(EVP_sha256)                                                                                                  \
  F(OPENSSL_cleanse)

// libcrypto's functions, every one set (loaded) or none.
struct CryptoFunctions {
#define BRD_CRYPTO_MEMBER(name) decltype(&::name) name = nullptr;
  BRD_CRYPTO_FUNCTIONS(BRD_CRYPTO_MEMBER)
#undef BRD_CRYPTO_MEMBER
  bool loaded = false;

  bool bind(void *library) {
    bool all = true;
#define BRD_CRYPTO_BIND(name)                                                                                      \
  name = reinterpret_cast<decltype(name)>(dynlib::symbol(library, #name));                                         \
  all = all && name != nullptr;
    BRD_CRYPTO_FUNCTIONS(BRD_CRYPTO_BIND)
#undef BRD_CRYPTO_BIND
    return all;
  }
};

const CryptoFunctions &cryptoFunctions() { return dynlib::onDemand<CryptoFunctions>(cryptoLibraryName); }

} // namespace

extern "C" {

EVP_CIPHER_CTX *EVP_CIPHER_CTX_new(void) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_CIPHER_CTX_new() : nullptr;
}

void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX *ctx) {
  const CryptoFunctions &f = cryptoFunctions();
  if (f.loaded) f.EVP_CIPHER_CTX_free(ctx);
}

int EVP_CIPHER_CTX_ctrl(EVP_CIPHER_CTX *ctx, int type, int arg, void *ptr) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_CIPHER_CTX_ctrl(ctx, type, arg, ptr) : 0;
}

int EVP_EncryptInit_ex(EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher, ENGINE *impl, const unsigned char *key,
                       const unsigned char *iv) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_EncryptInit_ex(ctx, cipher, impl, key, iv) : 0;
}

int EVP_EncryptUpdate(EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl, const unsigned char *in, int inl) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_EncryptUpdate(ctx, out, outl, in, inl) : 0;
}

int EVP_EncryptFinal_ex(EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_EncryptFinal_ex(ctx, out, outl) : 0;
}

int EVP_DecryptInit_ex(EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher, ENGINE *impl, const unsigned char *key,
                       const unsigned char *iv) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_DecryptInit_ex(ctx, cipher, impl, key, iv) : 0;
}

int EVP_DecryptUpdate(EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl, const unsigned char *in, int inl) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_DecryptUpdate(ctx, out, outl, in, inl) : 0;
}

int EVP_DecryptFinal_ex(EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_DecryptFinal_ex(ctx, out, outl) : 0;
}

const EVP_CIPHER *EVP_aes_256_gcm(void) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_aes_256_gcm() : nullptr;
}

int EVP_Digest(const void *data, size_t count, unsigned char *md, unsigned int *size, const EVP_MD *type,
               ENGINE *impl) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_Digest(data, count, md, size, type, impl) : 0;
}

const EVP_MD *EVP_sha256(void) {
  const CryptoFunctions &f = cryptoFunctions();
  return f.loaded ? f.EVP_sha256() : nullptr;
}

void OPENSSL_cleanse(void *ptr, size_t len) {
  const CryptoFunctions &f = cryptoFunctions();
  if (f.loaded) {
    f.OPENSSL_cleanse(ptr, len);
    return;
  }
  volatile unsigned char *bytes = static_cast<volatile unsigned char *>(ptr);
  for (size_t i = 0; i < len; ++i) bytes[i] = 0;
}

} // extern "C"
