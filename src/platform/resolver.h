#pragma once
// DNS lookups of one record type for a host name, blocking the calling thread for at most the time-out. Only the
// answer's status is reported, never the records. The server asked is the system's (its resolver configuration)
// unless a server and port are set, which then serve every lookup of the process.
#include <cstdint>
#include <string>
#include <string_view>

namespace resolver {

enum class RecordType { a, mx };

// Statuses of query.
inline constexpr int32_t found = 0;
inline constexpr int32_t serverFailure = 9002;
inline constexpr int32_t nameNotFound = 9003; // the name does not exist
inline constexpr int32_t refused = 9005;
inline constexpr int32_t noRecords = 9501; // the name exists without a record of the type
inline constexpr int32_t timedOut = 1460;  // no answer within the time-out
// Any other failure of the resolver library: otherFailure plus its own status number.
inline constexpr int32_t otherFailure = 20000;

struct Settings {
  std::string server; // an IPv4 or IPv6 address; empty: the system's servers
  uint16_t port = 53;
  uint32_t timeoutMs = 5000; // for the whole lookup (one try)
};

// Replaces the settings of every later lookup.
void setSettings(const Settings &settings);
Settings settings();

// Asks for the record of name (converted to its ASCII form when it holds other characters). One of the statuses
// above; an empty name or one the library cannot send gives nameNotFound.
int32_t query(std::u16string_view name, RecordType type);

// The resolver library's text for a status of query; empty for found and for numbers it never gives.
std::u16string statusText(int32_t status);

} // namespace resolver
