/*
 * Fills, copies, stores and reads back the settings of one web request: addresses, agent, login,
 * POST data and flags, with the content type of its response. Values come from setters, from a
 * parent request, from a node's attributes or from an old text block, and writeToNode gives
 * attributes that readFromNode accepts. Tables of names and member pointers drive both readers and
 * the writer. Each reader sets the current address from the entered one when it finishes.
 * Passwords are written in scrambled form only, and temporary copies are wiped. The free functions
 * at the end split and compare addresses.
 */
#include "wizard/core/web_request.h"

#include "base/file_store.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/str_store_small.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "wizard/core/option_numbers.h"

namespace {

// Means the same as null to setPostData, so a body of exactly this text cannot be stored.
constexpr const char16_t *noPostData = u"(none)";

// One row serves both storage forms of a field, so a plain text field is added with a single row.
// The agent has no member pointer because its store is of another type and takes a view directly.
struct FiecText {
  const char16_t *attribute;
  const char16_t *lineKey; // the key of the old text block
  StrStore WebRequestSettings::*member; // none: the pooled user agent
};
// The password, the POST data and the flags are missing on purpose: they need unscrambling, a null
// state or number parsing and are handled one by one.
const FiecText fiecTexts[] = {
    {u"url", u"URL=", &WebRequestSettings::enteredUrl},
    {u"useragent", u"USERAGENT=", nullptr},
    {u"acceptlanguage", u"ACCEPTLANGUAGE=", &WebRequestSettings::acceptLanguage},
    {u"username", u"USERNAME=", &WebRequestSettings::userName},
    {u"referer", u"REFERER=", &WebRequestSettings::referer},
};
// Other names of the same fields, read only: the agent and the POST data as other writers name them.
const FiecText fiecAliases[] = {
    {u"agent", u"AGENT=", nullptr},
};

std::u16string_view fieldText(const WebRequestSettings &request, const FiecText &field) {
  return field.member ? (request.*field.member).view() : request.userAgent.view();
}
void setField(WebRequestSettings &request, const FiecText &field, std::u16string_view text) {
  if (field.member)
    (request.*field.member).setString(std::u16string(text).c_str());
  else
    request.userAgent.setString(text);
}
// Read as another name of the POST data but never written; writeToNode uses "postdata".
constexpr const char16_t *sendStreamAttribute = u"sendstream";
constexpr const char16_t *sendStreamKey = u"SENDSTREAM=";
constexpr const char16_t *protectedPasswordAttribute = u"protectedpassword";
constexpr const char16_t *clearPasswordAttribute = u"password";

} // namespace

WebRequestSettings::WebRequestSettings(const StrStore &url) { setUrl(url); }

// Copies what is needed to send the request again. The content, its type and the header lines stay
// behind, while the redirect address and all flags go along. The POST data is duplicated, so
// neither object depends on the other.
std::unique_ptr<WebRequestSettings> WebRequestSettings::copy() const {
  auto result = std::make_unique<WebRequestSettings>();
  result->enteredUrl = enteredUrl;
  result->currentUrl = currentUrl;
  result->redirectedTo = redirectedTo;
  result->acceptLanguage = acceptLanguage;
  result->userName = userName;
  result->password = password;
  result->userAgent = userAgent;
  result->referer = referer;
  if (postData) result->postData = std::make_unique<StrStore>(*postData);
  result->flags = flags;
  return result;
}

void WebRequestSettings::setUrl(const StrStore &url) {
  enteredUrl = url;
  currentUrl = url;
}

void WebRequestSettings::setUserName(const char16_t *text) {
  // Null compares as empty text, and an unchanged name leaves the store untouched.
  if (userName.view() != std::u16string_view(text ? text : u"")) userName.setString(text);
}

void WebRequestSettings::setPassword(const char16_t *text) {
  if (password.view() == std::u16string_view(text ? text : u"")) return;
  // The old password is wiped explicitly and not left to setString to overwrite.
  password.wipe();
  password.setString(text);
}

// Null and empty differ: null removes the POST data, an empty string keeps an empty body.
void WebRequestSettings::setPostData(const char16_t *text) {
  if (!text || std::u16string_view(text) == noPostData) {
    postData.reset();
    return;
  }
  if (postData)
    postData->setString(text);
  else
    postData = std::make_unique<StrStore>(text);
}

// Clears what an earlier answer left and keeps the request's own settings. The redirect address
// and its flag go together, since inheritFrom looks at both.
void WebRequestSettings::resetResponse() {
  content.reset();
  setContentType({});
  headerLines.clear();
  redirectedTo.clear();
  flags &= ~redirected;
}

namespace {

std::u16string_view withoutBlanks(std::u16string_view text) {
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  return text;
}

// Without a ';' find gives npos and the whole text is taken: "text/html; charset=utf-8" and
// "text/html" both give "text/html".
std::u16string_view mediaTypeOf(std::u16string_view type) { return withoutBlanks(type.substr(0, type.find(u';'))); }

// The value of the first "charset=" parameter (ignoring case), without its quotes.
std::u16string_view charsetOf(std::u16string_view type) {
  // Starts at the first ';', so the media type itself is never taken for a parameter. Each round
  // looks at the text up to the next ';'.
  for (size_t at = type.find(u';'); at != std::u16string_view::npos; at = type.find(u';', at + 1)) {
    std::u16string_view parameter = type.substr(at + 1);
    parameter = withoutBlanks(parameter.substr(0, parameter.find(u';')));
    if (!viewBeginsWith(parameter, u"charset=", true)) continue;
    std::u16string_view value = parameter.substr(8);
    // Quotes are removed only as a pair. The size test keeps a single quote character from
    // counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

} // namespace

// The one place where the full text and its two derived parts are set together; an empty text
// empties all three.
void WebRequestSettings::setContentType(std::u16string_view text) {
  contentType_.setString(std::u16string(text).c_str());
  mediaType_.setString(mediaTypeOf(text));
  charset_.setString(charsetOf(text));
}

void WebRequestSettings::dropCredentials() {
  userName.clear();
  password.wipe();
  flags &= ~sendCredentials;
}

// Ignores case. writeToNode uses it to leave the product's own agent text out of stored settings.
bool WebRequestSettings::isDefaultAgent(const StrStore &agent) {
  StrStore product;
  GlobalConfigClass::getUserAgentText(product, GlobalConfigClass::agentText);
  return agent.equalsNoCase(product);
}

// Each bit selects a group of settings to take over, and groups without their bit stay as they
// are. A null parent does not mean "no change": the selected groups are emptied.
void WebRequestSettings::inheritFrom(const WebRequestSettings *parent, uint32_t bits) {
  if (bits & inheritAgent) {
    setContentType({});
    if (parent) {
      userAgent = parent->userAgent;
      acceptLanguage = parent->acceptLanguage;
      // Only these two bits follow the parent; the others keep this request's values.
      flags = (flags & ~(useHttp10 | cookiesDisabled)) | (parent->flags & (useHttp10 | cookiesDisabled));
    } else {
      userAgent.clear();
      acceptLanguage.clear();
    }
  }
  if (bits & inheritCredentials) {
    if (parent) {
      setUserName(parent->userName.c_str());
      setPassword(parent->password.c_str());
      flags |= sendCredentials;
    } else {
      dropCredentials();
      if (bits & inheritReferer) referer.clear();
      return;
    }
  }
  if (bits & inheritReferer) {
    // The referer is the address the parent really ended at: entered as A and redirected to B it
    // gives B, and without a redirect A.
    if (!parent)
      referer.clear();
    else if ((parent->flags & redirected) && !parent->redirectedTo.isEmpty())
      referer = parent->redirectedTo;
    else
      referer = parent->enteredUrl;
  }
}

// Absent attributes leave the present values. False means an empty entered address or a protected
// password that does not open; what was read before that stays set.
bool WebRequestSettings::readFromNode(const KZNodeClass &fiec) {
  // The aliases go first so that the regular name wins when a node has both.
  for (const FiecText &field : fiecAliases)
    if (const char16_t *value = fiec.getAttributeValue(field.attribute, 1)) setField(*this, field, value);
  for (const FiecText &field : fiecTexts)
    if (const char16_t *value = fiec.getAttributeValue(field.attribute, 1)) setField(*this, field, value);
  currentUrl = enteredUrl;
  if (const char16_t *post = fiec.getAttributeValue(sendStreamAttribute, 1)) setPostData(post);
  // Read after the other name, so "postdata" wins when both are present.
  if (const char16_t *post = fiec.getAttributeValue(u"postdata", 1)) setPostData(post);
  // A readable number replaces all flags at once; an unreadable one leaves them as they were.
  if (const char16_t *bits = fiec.getAttributeValue(u"flags", 1))
    if (std::optional<uint32_t> word = optionnumber::bitWord(bits)) flags = *word;
  // The protected form takes precedence, and a clear password beside it is ignored.
  if (const char16_t *sealed = fiec.getAttributeValue(protectedPasswordAttribute, 1)) {
    StrStore opened(sealed);
    if (!opened.unscramble()) return false;
    setPassword(opened.c_str());
    opened.wipe();
  } else if (const char16_t *clear = fiec.getAttributeValue(clearPasswordAttribute, 1)) {
    setPassword(clear);
  }
  return !enteredUrl.isEmpty();
}

void WebRequestSettings::writeToNode(KZNodeClass &fiec) const {
  for (const FiecText &field : fiecTexts) {
    const std::u16string_view value = fieldText(*this, field);
    // An agent equal to the default is not stored, so settings read back later do not pin the
    // agent text of today.
    if (value.empty() || (!field.member && isDefaultAgent(StrStore(std::u16string(value)))))
      fiec.removeAttribute(field.attribute);
    else
      fiec.setAttribute(field.attribute, std::u16string(value).c_str(), 1);
  }
  if (postData)
    fiec.setAttribute(u"postdata", postData->c_str(), 1);
  else
    fiec.removeAttribute(u"postdata");
  StrStore bits;
  // madeForJob is masked out and so does not outlive the request object through the node.
  bits.appendUnsigned(flags & ~madeForJob);
  fiec.setAttribute(u"flags", bits.c_str(), 1);
  // Removed in every case, so a node that was read with a clear password loses it when written
  // again.
  fiec.removeAttribute(clearPasswordAttribute);
  // Scrambling works on a copy because the method is const and the request goes on using the clear
  // text.
  StrStore sealed(password);
  if (usesCredentials() && !password.isEmpty() && sealed.scrambleText())
    fiec.setAttribute(protectedPasswordAttribute, sealed.c_str(), 1);
  else
    fiec.removeAttribute(protectedPasswordAttribute); // never in the clear: without protection it is not kept
  // Needed on both paths: if scrambling was skipped or failed, the copy may still hold the clear
  // password.
  sealed.wipe();
}

// Expects index on the line that opens the block and leaves it just after "</FIEC>". When the
// lines run out first it returns false with index at the end, the fields read so far set and
// currentUrl not updated.
bool WebRequestSettings::readTextBlock(FileStore &lines, uint64_t &index) {
  const uint64_t count = lines.getLineCount();
  // Stays below 2 until a VERSION= line is read, so that line must come before the user name and
  // the password for them to be unscrambled.
  int64_t version = -1;
  // From version 2 on the user name and the password are in protected form; a value that does not open is taken as
  // it stands.
  const auto credential = [&version](std::u16string_view text) {
    StrStore value{std::u16string(text)};
    if (version >= 2) {
      StrStore opened(value);
      if (opened.unscramble()) value = std::move(opened);
    }
    return value;
  };
  for (++index; index < count; ++index) {
    const std::u16string_view line(lines.getLineText(index));
    if (line.substr(0, 7) == u"</FIEC>") {
      ++index;
      currentUrl = enteredUrl;
      return true;
    }
    if (line.substr(0, 8) == u"VERSION=")
      if (std::optional<uint32_t> number = optionnumber::bitWord(line.substr(8))) version = *number;
    for (const FiecText &field : fiecAliases) {
      const std::u16string_view key(field.lineKey);
      if (line.substr(0, key.size()) == key) setField(*this, field, line.substr(key.size()));
    }
    for (const FiecText &field : fiecTexts) {
      const std::u16string_view key(field.lineKey);
      if (line.substr(0, key.size()) != key) continue;
      // Only the user name of the table's fields can be in protected form; the rest are taken as
      // written.
      if (field.member == &WebRequestSettings::userName)
        userName = credential(line.substr(key.size()));
      else
        setField(*this, field, line.substr(key.size()));
    }
    if (line.substr(0, 9) == u"PASSWORD=") {
      StrStore value = credential(line.substr(9));
      setPassword(value.c_str());
      value.wipe();
    }
    if (line.substr(0, 9) == u"POSTDATA=") setPostData(StrStore(std::u16string(line.substr(9))).c_str());
    if (line.substr(0, 11) == std::u16string_view(sendStreamKey))
      setPostData(StrStore(std::u16string(line.substr(11))).c_str());
    if (line.substr(0, 6) == u"FLAGS=")
      if (std::optional<uint32_t> word = optionnumber::bitWord(line.substr(6))) flags = *word;
  }
  return false;
}

bool addressParts(const char16_t *text, AddressParts &parts) {
  // All failures return before parts is touched. A scheme and a non-empty host are required, so a
  // relative address fails.
  UrlRecord record;
  if (!text || !record.parse(text, nullptr) || !record.scheme || !record.hostLower || record.hostLower->isEmpty())
    return false;
  parts.scheme = *record.scheme;
  parts.host = *record.hostLower;
  parts.port.clear();
  // A missing port is filled with the scheme's default, so an address that spells out the default
  // port equals one that omits it.
  if (record.port && !record.port->isEmpty())
    parts.port.appendUnicodeString(record.port->view());
  else if (const char16_t *standard = record.defaultPort())
    parts.port.setString(standard);
  // Segments "a" and "b" give "/a/b"; without segments the path is "/".
  parts.path.setString(u"/");
  if (record.path)
    for (uint64_t i = 0; i < record.path->inarray; ++i) {
      if (i) parts.path.appendChar(u'/');
      if (const StrStore *segment = (*record.path)[i]) parts.path.appendStore(*segment);
    }
  return true;
}

bool sameOrigin(const char16_t *a, const char16_t *b) {
  AddressParts partsA, partsB;
  // An address that cannot be split matches nothing, not even the same text.
  if (!addressParts(a, partsA) || !addressParts(b, partsB)) return false;
  return partsA.scheme.view() == partsB.scheme.view() && partsA.host.view() == partsB.host.view() &&
         partsA.port.view() == partsB.port.view();
}

StrStore withoutUserInfo(const StrStore &url) {
  const std::u16string_view text = url.view();
  const size_t scheme = text.find(u"://");
  if (scheme == std::u16string_view::npos) return url;
  const size_t start = scheme + 3;
  size_t end = text.find_first_of(u"/?#", start);
  if (end == std::u16string_view::npos) end = text.size();
  const size_t at = text.substr(start, end - start).rfind(u'@');
  if (at == std::u16string_view::npos) return url;
  StrStore out;
  out.appendUnicodeString(text.substr(0, start)).appendUnicodeString(text.substr(start + at + 1));
  return out;
}
