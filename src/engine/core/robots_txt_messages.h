#pragma once
// The message table of the robots.txt checker (robots_txt_checker.cpp).
#include <cstdint>

struct MessageEntry;

enum class RobotsMessage : uint8_t {
  leadingSpace,
  emptyRecord,
  noColon,
  noFieldName,
  spaceBeforeColon,
  userAgentHint,     // {1} the field name
  unknownField,      // {1} the field name, {2} the recognized names
  noAgentForMember,  // {1} the group-member names
  agentAfterMembers, // {1} the field name
  hostAgain,
  starAgain,
  agentAgain,        // {1} the user agent
  crawlDelay,        // {1} the field name
  pathSlash,         // {1} the field name
  missingValue,      // {1} the field name
  relativeUrl,       // {1} the field name
  badUrl,            // {1} the address, {2} the field name
  noAgent,
  noMemberAtEnd,     // {1} the group-member names
  noSitemap,
  sitemapTip,
  count
};

const MessageEntry &robotsMessage(RobotsMessage message);
