#pragma once
// The proxy options of a configuration and their application to the settings of an HTTP request
// (platform/http_settings.h): the proxy of the system's settings, the proxy of the options, or none; the parser of
// the system's proxy-server text with its per-scheme entries; and the form-encoded request body.
//
// The proxy password is a secret. It is held only in memory, is overwritten when a record lets go of it, and is
// never written into a message, a log or any text other than the password fields themselves.
#include <cstdint>

#include "base/str_store.h"

namespace http {
struct HttpSettings;
}

class ProxyOptions {
public:
  // Bits of the network flag word read here; the other bits belong to other options.
  enum networkFlags_t : int32_t {
    useProxyOptions = 1,   // go through the proxy of proxyHost and proxyPort
    useSystemSettings = 4, // take the proxy from the system's settings (wins over useProxyOptions)
  };
  static constexpr int32_t defaultNetworkFlags = 32766;

  StrStore proxyHost;     // host name or address of the proxy
  StrStore proxyPort;     // the proxy's port as text
  StrStore proxyUserName; // user name for the proxy
  StrStore proxyPassword; // password for the proxy (secret)
  int32_t networkFlags = 0;

  // A record with every text empty and the flags 0 (reset gives the defaults).
  ProxyOptions() = default;
  // The texts and the flags of other.
  ProxyOptions(const ProxyOptions &other);
  // Copies the four texts and the flags; assigning a record to itself does nothing.
  ProxyOptions &operator=(const ProxyOptions &other);
  // Overwrites the password before its memory is released.
  ~ProxyOptions();

  // The defaults: the port becomes "80" and the flags 32766; the other texts stay as they are.
  void reset();
};

// The proxy chosen from a proxy-server text.
struct ProxyChoice {
  StrStore host;     // the proxy host (an IPv6 address keeps its brackets); empty when none was chosen
  int32_t port = -1; // the port; -1 when the text gave none
  StrStore scheme;   // the proxy's own scheme when the text named one ("socks5://host:1080"), lower case; else empty
  StrStore userName; // credentials written into the text ("user:password@host:port"), percent escapes decoded
  StrStore password; // secret

  ProxyChoice() = default;
  ProxyChoice(const ProxyChoice &) = delete;
  ProxyChoice &operator=(const ProxyChoice &) = delete;
  // Overwrites the password before its memory is released.
  ~ProxyChoice();

  // Back to no choice: every text empty (the password overwritten), the port -1.
  void clear();
};

// Reads the proxy for a request to url from a proxy-server text, which is either one host-and-port for every scheme
// or a ';'-separated list of entries "scheme=host-and-port" and plain host-and-port entries (the default proxy).
// The list form serves http (also for an empty url), https and ftp addresses, by their own entry, else by the first
// plain entry; other addresses get none. A host-and-port is "host", "host:port" or "[IPv6 address]:port", optionally
// preceded by "scheme://" and "user:password@". choice is cleared first; returns whether a proxy was chosen (the port
// may still be -1).
bool parseProxyServer(const StrStore &proxyServer, const StrStore &url, ProxyChoice &choice);

// Reads one host-and-port (see parseProxyServer) from text, which ends at its terminator or at the first ';'.
// choice is cleared first. False for an empty host, a '=' in the host, or an IPv6 address without its ']'.
bool readProxyHostAndPort(const char16_t *text, ProxyChoice &choice);

// Sets the proxy of client for a request to url as options say. Nothing for a null client. Otherwise the proxy, its
// port, user name, password and "no proxy" list are emptied first; then, for null options none is set. With
// useSystemSettings the system's proxy settings (platform/http_settings.h) are consulted: the variable of the url's
// scheme (http, also for an empty url, https or ftp), else the one for every scheme, read as a host-and-port; a
// proxy with a port is taken with its credentials and the system's "no proxy" list; anything else leaves no proxy.
// Else with useProxyOptions the four texts of options are taken as they are. Else no proxy.
void readProxySettings(http::HttpSettings *client, const ProxyOptions *options, const StrStore &url);

// Gives client a request body. Nothing for a null client. Otherwise an earlier body is dropped; a null text leaves
// none. Else the body is text in the system's 8-bit code page (characters it lacks become '?'), and unless flags
// has bit value 1 the content type becomes "application/x-www-form-urlencoded".
void setPostData(http::HttpSettings *client, const char16_t *text, uint64_t flags);
