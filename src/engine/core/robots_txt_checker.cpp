// The robots.txt checker: records of fields, user agents, group members, paths, crawl delays and sitemaps.
#include "engine/core/robots_txt_checker.h"

#include <exception>
#include <initializer_list>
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
#include "engine/core/message_report.h"
#include "engine/core/robots_txt_messages.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

using View = std::u16string_view;

// The fields a robots.txt file may use, with what each needs.
enum FieldTraits : uint32_t {
  // Each trait is a bit of its own so that a field can combine several: crawl-delay has
  // groupMember | needsValue, 1 | 8 = 9.
  groupMember = 1, // belongs to a group of a user agent
  pathValue = 2,   // a value must start with "/"; an empty one is a rule that matches nothing ("Disallow:" allows
                   // everything, RFC 9309's empty-pattern)
  urlValue = 4,    // the value is an absolute URL
  needsValue = 8,  // an empty value is an error
};
struct Field {
  View name;
  uint32_t traits;
};
// checkLine and checkValue compare these names exactly, so they must stay lower case. A new field
// also has to be added to recognizedNames, and to memberNames if it belongs to a group.
constexpr Field fields[] = {
    {u"allow", groupMember | pathValue},
    {u"content-signal", 0},
    {u"crawl-delay", groupMember | needsValue},
    {u"disallow", groupMember | pathValue},
    {u"host", needsValue},
    {u"sitemap", urlValue | needsValue},
    {u"user-agent", needsValue},
};
constexpr const char16_t *recognizedNames[] = {u"allow", u"content-signal", u"crawl-delay", u"disallow",
                                               u"host",  u"sitemap",        u"user-agent",  nullptr};
constexpr const char16_t *memberNames[] = {u"allow", u"disallow", u"crawl-delay", nullptr};

// The lengths are compared first because the comparison covers a.size() units only; without that,
// "allow" would match the start of "allowance" and could read past a shorter b.
bool equalsNoCase(View a, View b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

const Field *findField(View name) {
  for (const Field &field : fields)
    if (equalsNoCase(field.name, name)) return &field;
  return nullptr;
}

// Both trims return views into the same buffer, never copies. checkUrl depends on this when it
// works out a column from the value's address.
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

// One pass over one document. The counters and seen-flags carry state from line to line and are
// not reset at the start of run(), so each check needs a fresh object.
class RobotsPass {
public:
  explicit RobotsPass(ValEngine &engine) : engine(engine), document(engine.run.job->document) {
    // The link holds the address of this object's own text member, so a copied RobotsPass would
    // have a link still pointing into the first one.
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
  void report(int64_t index, RobotsMessage message, std::initializer_list<View> args = {}, bool fromLineStart = false) {
    reportLineEntry(engine, index, robotsMessage(message), args, fromLineStart);
  }

  void checkLine(int64_t index, View line) {
    // The end is trimmed before the start is tested, so a line of blanks only becomes empty and
    // ends the record without a leadingSpace message.
    line = trimEnd(line);
    if (!line.empty() && u16::isSpace(line[0])) {
      report(index, RobotsMessage::leadingSpace, {}, true);
      line = trimStart(line);
    }
    // Comment lines return before the counters are touched, so they do not end a record.
    if (!line.empty() && line[0] == u'#') return;
    if (line.empty()) {
      // "User-agent: a" followed directly by a blank line arrives here with agentLines 1 and
      // memberLines 0. Several blank lines in a row report once, as the counters are then 0.
      if (agentLines > 0 && memberLines == 0) report(index, RobotsMessage::emptyRecord);
      agentLines = 0;
      memberLines = 0;
      return;
    }
    const size_t colon = line.find(u':');
    if (colon == View::npos) {
      report(index, RobotsMessage::noColon);
      return;
    }
    if (colon == 0) {
      report(index, RobotsMessage::noFieldName);
      return;
    }
    View name = line.substr(0, colon);
    if (u16::isSpace(name.back())) {
      report(index, RobotsMessage::spaceBeforeColon);
      name = trimEnd(name);
    }
    const Field *field = findField(name);
    if (!field) {
      if (equalsNoCase(name, u"useragent")) {
        report(index, RobotsMessage::userAgentHint, {name});
      } else {
        StrStore names;
        appendJoined(names, recognizedNames, joinAnd);
        report(index, RobotsMessage::unknownField, {name, names.view()});
      }
      return;
    }
    const View fieldName = field->name;
    if (field->traits & groupMember) {
      // Counted even when no agent precedes it. "Disallow: /a" followed by "User-agent: b"
      // therefore gives noAgentForMember on the first line and agentAfterMembers on the second.
      ++memberLines;
      if (agentLines == 0) {
        StrStore names;
        appendJoined(names, memberNames, joinAnd);
        report(index, RobotsMessage::noAgentForMember, {names.view()});
      }
    } else if (fieldName == u"user-agent") {
      if (memberLines > 0) report(index, RobotsMessage::agentAfterMembers, {name});
      ++agentTotal;
      // Reset only after the test above has used it. The new agent line then needs members of its
      // own, even inside the same record.
      memberLines = 0;
      ++agentLines;
    } else if (fieldName == u"sitemap") {
      ++sitemapCount;
    } else if (fieldName == u"host") {
      if (hostSeen) report(index, RobotsMessage::hostAgain);
      hostSeen = true;
    }

    View value = line.substr(colon + 1);
    // The comment is cut off before trimming, so the blanks in front of it go too: "Disallow: /a #
    // x" leaves "/a".
    const size_t hash = value.find(u'#');
    if (hash != View::npos) value = value.substr(0, hash);
    value = trimEnd(trimStart(value));
    checkValue(index, *field, name, value);
  }

  void checkValue(int64_t index, const Field &field, View name, View value) {
    const View fieldName = field.name;
    if (fieldName == u"user-agent" && value == u"*") {
      if (starSeen) report(index, RobotsMessage::starAgain);
      starSeen = true;
    } else if (fieldName == u"user-agent" && !value.empty()) {
      // Agents are compared in lower case, so "Foo" and "foo" count as the same one, while the
      // message shows the spelling of the line.
      std::u16string folded(value);
      for (char16_t &unit : folded) unit = u16::toLower(unit);
      if (!userAgents.insert(std::move(folded)).second) report(index, RobotsMessage::agentAgain, {value});
    } else if (fieldName == u"crawl-delay") {
      // An empty value stays true here, so it gets only the missingValue message below. "1.5" and
      // "-1" are both refused.
      bool digitsOnly = true;
      for (char16_t unit : value) digitsOnly = digitsOnly && unit >= u'0' && unit <= u'9';
      if (!digitsOnly) report(index, RobotsMessage::crawlDelay, {name});
    }
    if ((field.traits & pathValue) && !value.empty() && value[0] != u'/')
      report(index, RobotsMessage::pathSlash, {name});
    if (!value.empty() && (field.traits & urlValue)) checkUrl(index, name, value);
    if (value.empty() && (field.traits & needsValue)) report(index, RobotsMessage::missingValue, {name});
  }

  void checkUrl(int64_t index, View name, View value) {
    // The parser is given a c_str(), but the view may end in the middle of the line, so the value
    // needs a string of its own.
    const StrStore address(value.data(), value.data() + value.size(), StrStore::none);
    if (!hasScheme(value)) {
      report(index, RobotsMessage::relativeUrl, {name});
      return;
    }
    UrlRecord url;
    if (!url.parse(address.c_str(), nullptr) || !url.scheme) {
      report(index, RobotsMessage::badUrl, {value, name});
      return;
    }
    // An absolute sitemap address is a link of the document, placed where the value stands in the line.
    const View documentLine = document.lines[static_cast<uint64_t>(index)]->view();
    sitemapText.setStringAndStringLength(value.data(), static_cast<int64_t>(value.size()));
    sitemapLink.setPlace(index + 1, static_cast<int64_t>(value.data() - documentLine.data()) + 1);
    engine.addLink(sitemapLink);
  }

  void finish(uint64_t count) {
    // An empty document has no last line, so -1 is passed as the index.
    const int64_t last = count > 0 ? static_cast<int64_t>(count - 1) : -1;
    if (agentTotal == 0) report(last, RobotsMessage::noAgent);
    // The same test as at a blank line, for a record ended by the end of the file. If the last
    // line is blank, the counters are already 0 and nothing is reported twice.
    if (agentLines > 0 && memberLines == 0) {
      StrStore names;
      appendJoined(names, memberNames, joinOr);
      report(last, RobotsMessage::noMemberAtEnd, {names.view()});
    }
    // Sitemap lines are counted before their values are checked, so even one with a bad address
    // prevents the messages below.
    if (sitemapCount > 0) return;
    reportEntry(engine,
                robotsMessage(engine.settingsFlag(settings::searchEngineFlags, settings::searchEngineMessages)
                                  ? RobotsMessage::noSitemap
                                  : RobotsMessage::sitemapTip),
                nullptr);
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
    // This has to precede RobotsPass, whose constructor reads the document through the job
    // pointer.
    if (!engine.run.job) return;
    RobotsPass(engine).run();
  } catch (const std::exception &caught) {
    rethrowWrapped(coreids::robotsTxtCheck, caught);
  }
}
