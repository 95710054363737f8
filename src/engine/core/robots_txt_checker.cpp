// The robots.txt checker: records of fields, user agents, group members, paths, crawl delays and sitemaps.
#include "engine/core/robots_txt_checker.h"

#include <exception>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/exception.h"
#include "base/file_store.h"
#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/url_record.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/engine_links.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

using View = std::u16string_view;

// The fields a robots.txt file may use, with what each needs.
enum FieldTraits : uint32_t {
  groupMember = 1, // belongs to a group of a user agent
  pathValue = 2,   // the value must start with "/"
  urlValue = 4,    // the value is an absolute URL
  needsValue = 8,  // an empty value is an error
};
struct Field {
  View name;
  uint32_t traits;
};
constexpr Field fields[] = {
    {u"allow", groupMember | pathValue | needsValue},
    {u"content-signal", 0},
    {u"crawl-delay", groupMember | needsValue},
    {u"disallow", groupMember | pathValue | needsValue},
    {u"host", needsValue},
    {u"sitemap", urlValue | needsValue},
    {u"user-agent", needsValue},
};
constexpr const char16_t *recognizedNames[] = {u"allow", u"content-signal", u"crawl-delay", u"disallow",
                                               u"host",  u"sitemap",        u"user-agent",  nullptr};
constexpr const char16_t *memberNames[] = {u"allow", u"disallow", u"crawl-delay", nullptr};

bool equalsNoCase(View a, View b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

const Field *findField(View name) {
  for (const Field &field : fields)
    if (equalsNoCase(field.name, name)) return &field;
  return nullptr;
}

View trimEnd(View text) {
  size_t n = text.size();
  while (n > 0 && u16::isSpace(text[n - 1])) --n;
  return text.substr(0, n);
}
View trimStart(View text) {
  size_t i = 0;
  while (i < text.size() && u16::isSpace(text[i])) ++i;
  return text.substr(i);
}

// "a", "b" and "c" (or "or") from a list ended by null.
StrStore &appendJoined(StrStore &out, const char16_t *const *names, int conjunction) {
  StringArrayStore list;
  list.addList(names);
  return joinList(list, out, conjunction | joinAppend);
}

// Whether text begins with a scheme and its colon (a letter, then letters, digits, "+", "-" or ".").
bool hasScheme(View text) {
  if (text.empty() || !u16::isAlpha(text[0]) || text[0] >= 0x80) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u':') return true;
    const bool schemeUnit = (unit < 0x80 && u16::isAlpha(unit)) || (unit >= u'0' && unit <= u'9') || unit == u'+' ||
                            unit == u'-' || unit == u'.';
    if (!schemeUnit) return false;
  }
  return false;
}

class RobotsPass {
public:
  explicit RobotsPass(ValEngine &engine) : engine(engine), document(engine.run.job->document) {
    sitemapLink.text = &sitemapText;
    sitemapLink.typeText.setString(u"robots.txt sitemap");
    sitemapLink.flags = 32;
  }

  void run() {
    const uint64_t count = document.lines.inarray;
    for (uint64_t i = 0; i < count; ++i) checkLine(static_cast<int64_t>(i), document.lines[i]->view());
    finish(count);
  }

private:
  void lineMessage(int64_t index, int32_t id, const StrStore &text, uint32_t flags) {
    engine.addLineMessage(index, id, text.c_str(), flags);
  }
  void lineError(int64_t index, int32_t id, const StrStore &text) { lineMessage(index, id, text, 0); }

  void checkLine(int64_t index, View line) {
    line = trimEnd(line);
    if (!line.empty() && u16::isSpace(line[0])) {
      lineMessage(index, coreids::msgRobotsLeadingSpace,
                  StrStore(u"The unnecessary preceding whitespace character(s) at the beginning of this line could be "
                           u"problematic. It is recommended that any preceding whitespace be removed."),
                  1 | 2);
      line = trimStart(line);
    }
    if (!line.empty() && line[0] == u'#') return;
    if (line.empty()) {
      if (agentLines > 0 && memberLines == 0)
        lineMessage(index, coreids::msgRobotsEmptyRecord,
                    StrStore(u"This blank line ends a record that has no member fields. Use blank lines only to "
                             u"delimit multiple records."),
                    1);
      agentLines = 0;
      memberLines = 0;
      return;
    }
    const size_t colon = line.find(u':');
    if (colon == View::npos) {
      lineError(index, coreids::msgRobotsNoColon,
                StrStore(u"Missing ':' character. Non-comment lines should begin with a field name followed "
                         u"immediately by a colon."));
      return;
    }
    if (colon == 0) {
      lineError(index, coreids::msgRobotsNoFieldName,
                StrStore(u"Missing field name before the ':' character. Non-comment lines should begin with a field "
                         u"name followed immediately by a colon."));
      return;
    }
    View name = line.substr(0, colon);
    if (u16::isSpace(name.back())) {
      lineMessage(index, coreids::msgRobotsSpaceBeforeColon,
                  StrStore(u"The unnecessary whitespace character(s) following the field name and before the colon "
                           u"character could be problematic. It is recommended that this whitespace be removed."),
                  1);
      name = trimEnd(name);
    }
    const Field *field = findField(name);
    if (!field) {
      StrStore text(u"Unrecognized field name \"");
      text.appendUnicodeString(name).appendText(u"\".");
      if (equalsNoCase(name, u"useragent")) {
        text.appendText(u" Perhaps this should be \"user-agent\"?");
        lineError(index, coreids::msgRobotsUserAgentHint, text);
      } else {
        text.appendText(u" Recognized field names for robots.txt files are: ");
        appendJoined(text, recognizedNames, joinAnd).appendText(u". Note that field names are case-insensitive.");
        lineError(index, coreids::msgRobotsUnknownField, text);
      }
      return;
    }
    const View fieldName = field->name;
    if (field->traits & groupMember) {
      ++memberLines;
      if (agentLines == 0) {
        StrStore text(u"No \"user-agent\" fields have been specified for this record. Specify one or more "
                      u"\"user-agent\" fields before any of these fields: ");
        appendJoined(text, memberNames, joinAnd)
            .appendText(u". NOTE: Use \"user-agent: *\" to specify all user agents. Use blank lines only to delimit "
                        u"multiple records.");
        lineError(index, coreids::msgRobotsNoAgentForMember, text);
      }
    } else if (fieldName == u"user-agent") {
      if (memberLines > 0) {
        StrStore text(u"Cannot use \"");
        text.appendUnicodeString(name)
            .appendText(u"\" here. Consider grouping this line with a preceding \"")
            .appendUnicodeString(name)
            .appendText(u"\" line or add a blank line before this line to start a new record.");
        lineError(index, coreids::msgRobotsAgentAfterMembers, text);
      }
      ++agentTotal;
      memberLines = 0;
      ++agentLines;
    } else if (fieldName == u"sitemap") {
      ++sitemapCount;
    } else if (fieldName == u"host") {
      if (hostSeen)
        lineError(index, coreids::msgRobotsHostAgain,
                  StrStore(u"The \"host\" field has already been used. This field must be used no more than one time "
                           u"in a robots.txt file. If several \"host\" fields are specified then only one of them will "
                           u"be used."));
      hostSeen = true;
    }

    View value = line.substr(colon + 1);
    const size_t hash = value.find(u'#');
    if (hash != View::npos) value = value.substr(0, hash);
    value = trimEnd(trimStart(value));
    checkValue(index, *field, name, value);
  }

  void checkValue(int64_t index, const Field &field, View name, View value) {
    const View fieldName = field.name;
    if (fieldName == u"user-agent" && value == u"*") {
      if (starSeen)
        lineError(index, coreids::msgRobotsStarAgain,
                  StrStore(u"\"User-agent: *\" has already been used. This field and value should be used no more "
                           u"than one time. Some search engines may see the first record with \"user-agent: *\" and "
                           u"ignore the following ones."));
      starSeen = true;
    } else if (fieldName == u"user-agent" && !value.empty()) {
      std::u16string folded(value);
      for (char16_t &unit : folded) unit = u16::toLower(unit);
      if (!userAgents.insert(std::move(folded)).second) {
        StrStore text(u"The user-agent \"");
        text.appendUnicodeString(value).appendText(
            u"\" has already been specified and should not be specified again. Only one group of group-member fields "
            u"is valid for a particular user-agent.");
        lineError(index, coreids::msgRobotsAgentAgain, text);
      }
    } else if (fieldName == u"crawl-delay") {
      bool digitsOnly = true;
      for (char16_t unit : value) digitsOnly = digitsOnly && unit >= u'0' && unit <= u'9';
      if (!digitsOnly) {
        StrStore text(u"The value for a \"");
        text.appendUnicodeString(name).appendText(
            u"\" field should be a non-negative integer that specifies the time in seconds to wait between successive "
            u"requests to the same server.");
        lineError(index, coreids::msgRobotsCrawlDelay, text);
      }
    }
    if ((field.traits & pathValue) && (value.empty() || value[0] != u'/')) {
      StrStore text(u"The value for a \"");
      text.appendUnicodeString(name).appendText(u"\" field must start with \"/\".");
      lineError(index, coreids::msgRobotsPathSlash, text);
    }
    if (!value.empty() && (field.traits & urlValue)) checkUrl(index, name, value);
    if (value.empty() && (field.traits & needsValue)) {
      StrStore text(u"Missing value for \"");
      text.appendUnicodeString(name).appendText(u"\".");
      lineError(index, coreids::msgRobotsMissingValue, text);
    }
  }

  void checkUrl(int64_t index, View name, View value) {
    const StrStore address(value.data(), value.data() + value.size(), StrStore::none);
    if (!hasScheme(value)) {
      StrStore text(u"The value for \"");
      text.appendUnicodeString(name).appendText(u"\" must be an absolute URL.");
      lineError(index, coreids::msgRobotsRelativeUrl, text);
      return;
    }
    UrlRecord url;
    if (!url.parse(address.c_str(), nullptr) || !url.scheme) {
      StrStore text(u"Cannot properly parse the URL \"");
      text.appendUnicodeString(value)
          .appendText(u"\". The value for \"")
          .appendUnicodeString(name)
          .appendText(u"\" must be a valid absolute URL.");
      lineError(index, coreids::msgRobotsBadUrl, text);
      return;
    }
    // An absolute sitemap address is a link of the document, placed where the value stands in the line.
    const View documentLine = document.lines[static_cast<uint64_t>(index)]->view();
    sitemapText.setStringAndStringLength(value.data(), static_cast<int64_t>(value.size()));
    sitemapLink.setPlace(index + 1, static_cast<int64_t>(value.data() - documentLine.data()) + 1);
    engine.addLink(sitemapLink);
  }

  void finish(uint64_t count) {
    const int64_t last = count > 0 ? static_cast<int64_t>(count - 1) : -1;
    if (agentTotal == 0)
      lineError(last, coreids::msgRobotsNoAgent,
                StrStore(u"No \"user-agent\" field was found anyhere in this document. At least one record is "
                         u"required, and records start with one or more \"user-agent\" fields."));
    if (agentLines > 0 && memberLines == 0) {
      StrStore text(u"Missing one or more member fields after the last \"user-agent\" field. Expected one or more of "
                    u"these group-member fields: ");
      appendJoined(text, memberNames, joinOr).appendChar(u'.');
      lineError(last, coreids::msgRobotsNoMemberAtEnd, text);
    }
    if (sitemapCount > 0) return;
    if (engine.settingsFlag(settings::searchEngineFlags, 0x20000))
      engine.addRunMessage(ValEngine::requestWarning,
                           u"No \"sitemap\" was specified. Sitemaps help search engines understand your website. If "
                           u"you have a sitemap then it is recommended that you specify its absolute URL in your "
                           u"robots.txt file like this: Sitemap: [absoluteURL]",
                           coreids::msgRobotsNoSitemap, nullptr, 21);
    else
      engine.addRunMessage(ValEngine::requestComment,
                           u"Tip: No \"sitemap\" line was used. If you have a sitemap then it is recommended that you "
                           u"specify its absolute URL in your robots.txt file like this: sitemap: [absoluteURL]",
                           coreids::msgRobotsSitemapTip);
  }

  ValEngine &engine;
  FileStore &document;
  std::unordered_set<std::u16string> userAgents; // user agents other than "*", lower-cased
  bool starSeen = false;
  bool hostSeen = false;
  int64_t agentLines = 0;  // user-agent lines of the current record
  int64_t memberLines = 0; // group-member lines since the last user-agent line
  int64_t agentTotal = 0;
  int64_t sitemapCount = 0;
  StrStore sitemapText; // the sitemap address being recorded
  LinkArgs sitemapLink;
};

} // namespace

void RobotsTxtChecker::run() {
  try {
    if (!engine.run.job) return;
    RobotsPass(engine).run();
  } catch (const std::exception &caught) {
    rethrowWrapped(coreids::robotsTxtCheck, caught);
  }
}
