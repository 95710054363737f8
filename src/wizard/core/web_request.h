#pragma once
// WebRequestSettings: the settings of one web request (address, user agent, accept-language, user name and password
// with their switch, POST data, a referer, the protocol, cookie and logging choices) and the last response: the one
// record of the Batch Wizard's URL targets and of the editor's Open from the Web.
//
// In a target list file the settings are the `fiec` child of a target. A password is kept there only in its
// protected form (platform data protection, attribute `protectedpassword`) and only with the credentials switch; a
// clear `password` of an older file is read and written back protected.
#include "base/str_store.h"
#include "wizard/core/web_text_pools.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FileStore;
class KZNodeClass;

class WebRequestSettings {
public:
  // Bits of flags.
  static constexpr uint32_t sendCredentials = 0x1; // send user name and password
  static constexpr uint32_t redirected = 0x2;
  static constexpr uint32_t useHttp10 = 0x4;
  static constexpr uint32_t cookiesDisabled = 0x8; // no Cookie header sent, received cookies not stored
  static constexpr uint32_t noEmptyMessage = 0x10; // an empty download is not reported
  static constexpr uint32_t httpsUrl = 0x20;       // the address is an https one (set at each start)
  static constexpr uint32_t madeForJob = 0x40;     // a copy made for a job or a followed link
  // The editor's logged download keeps no log lines; job copies carry the same bit and never run through it.
  static constexpr uint32_t noLogging = 0x40;

  StrStore enteredUrl; // the address as entered
  StrStore currentUrl; // reset to enteredUrl before each request
  StrStore redirectedTo;
  StrStore acceptLanguage;
  StrStore userName;
  StrStore password;
  PooledText<WebTextKind::agent> userAgent; // pooled: equal agents of all requests share one text
  StrStore referer;
  std::unique_ptr<StrStore> postData; // none: no POST data
  uint32_t flags = 0;
  // The response of the last request (never copied): the document once it was received whole, and its header
  // lines as received (of the last response of a redirect chain), which the validation of the document checks.
  // Its Content-Type is set with setContentType.
  std::unique_ptr<std::string> content; // none: no document received
  std::vector<std::u16string> headerLines;

  WebRequestSettings() = default;
  explicit WebRequestSettings(const StrStore &url);
  std::unique_ptr<WebRequestSettings> copy() const;

  void setUrl(const StrStore &url);
  void setUserName(const char16_t *text);
  void setPassword(const char16_t *text);
  // None or the text "(none)" removes the POST data.
  void setPostData(const char16_t *text);
  bool usesCredentials() const { return (flags & sendCredentials) != 0; }
  // Drops the user name, the password and their switch.
  void dropCredentials();
  // Forgets the last response: the document, its type, its header lines, the redirect target and the redirected
  // flag.
  void resetResponse();
  // Keeps the response's Content-Type, with its media type (the text up to a ';', without spaces) and its charset
  // parameter (empty when none) in the web text pools.
  void setContentType(std::u16string_view text);
  const StrStore &contentType() const { return contentType_; }
  const PooledText<WebTextKind::mediaType> &mediaType() const { return mediaType_; }
  const PooledText<WebTextKind::charset> &charset() const { return charset_; }

  // Bits of inheritFrom.
  static constexpr uint32_t inheritAgent = 0x1;       // agent, accept-language, HTTP/1.0 and cookie choices
  static constexpr uint32_t inheritCredentials = 0x2; // user name and password, and their switch
  static constexpr uint32_t inheritReferer = 0x4;     // the parent's address (its final one when redirected)
  // Derives a followed link's request from its parent's (none: the defaults).
  void inheritFrom(const WebRequestSettings *parent, uint32_t bits);
  // Whether an agent is the product's own one (which is what an empty agent sends, so it is never stored).
  static bool isDefaultAgent(const StrStore &agent);

  // Reads the fiec element; false when it holds no address or a protected password that does not open.
  bool readFromNode(const KZNodeClass &fiec);
  // Writes into the fiec element (its other attributes stay). The password only goes with the credentials switch,
  // and only protected; the product's own agent is not written.
  void writeToNode(KZNodeClass &fiec) const;
  // Reads the "<FIEC>" text block of an old list whose first line is at *index, advancing past its "</FIEC>" line;
  // false when the block does not end. From a "VERSION=2" line on, user name and password are in protected form.
  bool readTextBlock(FileStore &lines, uint64_t &index);

private:
  StrStore contentType_;
  PooledText<WebTextKind::mediaType> mediaType_;
  PooledText<WebTextKind::charset> charset_;
};

// The parts of a parsed address that origins and follow-links limits compare.
struct AddressParts {
  StrStore scheme; // lower case
  StrStore host;   // lower case
  StrStore port;   // the scheme's default port when none is written
  StrStore path;   // "/" and the segments joined by "/"
};
// False when the address does not parse or has no host.
bool addressParts(const char16_t *text, AddressParts &parts);

// Whether two addresses have the same scheme, host and port (the URL parser's parts, default ports filled in).
bool sameOrigin(const char16_t *a, const char16_t *b);
// The address without its user information ("user:password@"), for debug lines.
StrStore withoutUserInfo(const StrStore &url);
