#pragma once
// CookieStore: the engine's HTTP cookies, kept for the life of the engine state (never on disk).
//
// A small store after the cookie rules of HTTP state management: a cookie is taken from a Set-Cookie header value
// for the address of the response that carried it, and is sent back to addresses of its domain and path. Handled
// attributes: Domain (the cookie then also goes to the domain's subdomains; a domain the address does not belong to
// refuses the cookie), Path (else the folder of the address's path), Max-Age (a value of 0 or less removes the
// cookie; otherwise it lapses after that many seconds of the tick clock) and Secure (sent to https addresses only).
// Expires is not read: such cookies live as long as the store. Only http and https addresses take and get cookies.
// No lock: the engine state guards the store with its cookie mutex.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StrStore;

class CookieStore {
public:
  // Takes the cookie of a Set-Cookie header value ("name=value; attributes") received from address. Nothing for a
  // header without '=' before its first ';', an empty name, or an address that is not http or https.
  void setCookie(std::u16string_view header, std::u16string_view address);
  // out becomes the Cookie header value for a request to address: "name=value" pairs joined by "; ", longer paths
  // first, then in the order the cookies were first set; empty when no cookie applies.
  void getCookies(std::u16string_view address, StrStore &out);
  // Forgets every cookie.
  void clear() { cookies_.clear(); }
  // The number of cookies held (lapsed ones included until the next lookup).
  size_t size() const { return cookies_.size(); }

private:
  struct Cookie {
    std::u16string name;
    std::u16string value;
    std::u16string domain; // lower case, without a leading '.'
    std::u16string path;
    bool hostOnly = true;  // sent to the domain itself only
    bool secure = false;
    bool lapses = false;   // expiresAtMs applies
    uint64_t expiresAtMs = 0;
    uint64_t order = 0;    // when it was first set
  };

  std::vector<Cookie> cookies_;
  uint64_t nextOrder_ = 0;
};
