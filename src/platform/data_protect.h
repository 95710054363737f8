#pragma once
// Protection of small secrets (proxy passwords and the like) that the system must keep in its settings: the user's
// own data-protection service. Protected data can be opened only with the same user's protection key, and data that
// was changed does not open.
//
// - The key is 32 random bytes in "$XDG_CONFIG_HOME/tarnwick-works/protection.key" (file mode 0600, folder mode 0700,
//   the place taken from the environment at every call). protect makes it on first use; several processes may do
//   so at once and all end up with the same key. unprotect never makes a key.
// - The protected form is authenticated encryption (AES-256-GCM with a fresh random nonce per call) of the bytes;
//   the same bytes protected twice give different results.
// - The key is read for every call and never kept in memory afterwards.
#include <string>
#include <string_view>

namespace dataprotect {

// Sets sealed to the protected form of plain. False, with the reason in error when given, when the key cannot be
// read or made or the encryption fails.
bool protect(std::string_view plain, std::string &sealed, std::u16string *error = nullptr);

// Sets plain to the bytes that protect sealed. False, with the reason in error when given, when there is no key, the
// data was protected with another key, was changed, or is not protected data; plain is then empty.
bool unprotect(std::string_view sealed, std::string &plain, std::u16string *error = nullptr);

} // namespace dataprotect
