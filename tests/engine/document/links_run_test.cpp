// Links recorded while documents are checked through the engine library: the link arrays a link-check job fills
// with its link-check program, the insecure-content warnings of a page requested with HTTPS, and the warnings about
// upper-case letters in a link's host and scheme.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json_run_support.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class LinkRuns : public markuptest::MarkupCheck {
protected:
  // Checks document as a job of jobType (6 validation, 8 links only); setup may set the job's values first.
  std::vector<Msg> runJob(std::u16string_view document, int32_t jobType,
                          const std::function<void(int64_t)> &setup = nullptr) {
    api.freeHandle(job, 0);
    job = api.getNewHandle(2);
    size_t start = 0;
    while (start <= document.size()) {
      size_t end = document.find(u'\n', start);
      if (end == std::u16string_view::npos) end = document.size();
      const std::u16string line(document.substr(start, end - start));
      api.setString(job, 8002, line.c_str());
      start = end + 1;
    }
    api.setInteger(job, 5001, jobType);
    if (setup) setup(job);
    result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return messagesOf(result);
  }
  static std::vector<std::u16string> textsBeginning(const std::vector<Msg> &messages, std::u16string_view prefix) {
    std::vector<std::u16string> out;
    for (const Msg &m : messages)
      if (m.text.starts_with(prefix)) out.push_back(m.text);
    return out;
  }
};

// Writes one comment per recorded link: "link " + URL, type, flags, line:column, expected media type, local status
// (the last two empty when unset).
constexpr const char *dumpLinks =
    "function onEndedValidation() {\n"
    "  for ($i = 0; $i < $links.arrayLength(); $i++) {\n"
    "    $media = \"\"; if ($links_expmediatype[$i].isSet()) { $media = $links_expmediatype[$i]; }\n"
    "    $status = \"\"; if ($links_statusstring_loc[$i].isSet()) { $status = $links_statusstring_loc[$i]; }\n"
    "    Message(1, MSG_COMMENT, \"link \" + $links[$i] + \"|\" + $linkstypes[$i] + \"|\" + $links_flags[$i] + \"|\" +"
    " $links_line[$i] + \":\" + $links_char[$i] + \"|\" + $media + \"|\" + $status);\n"
    "  }\n"
    "}\n";

TEST_F(LinkRuns, ALinkCheckJobFillsTheLinkArraysForTheTagsItsProgramNames) {
  useConfiguration(std::string("config\n  version links test\n  link-check <<END\n"
                               "runLinkCheckProgramForTags(\"a\", \"img\", \"link\");\n"
                               "addLink(0x41, \"href\");\naddLink(0x41, \"src\");\n"
                               "END\n  functions <<END\n") +
                   dumpLinks + "END\n");
  const std::u16string document = u"<html>\n<head><link rel=\"stylesheet\" href=\"site.css\">\n"
                                  u"<script src=\"not-named.js\"></script></head>\n"
                                  u"<body><A HREF=\"page.html\">p</A> <img src=\"pic.png\" alt=\"\">\n"
                                  u"<iframe src=\"not-named.html\"></iframe></body></html>";
  const std::vector<std::u16string> expected = {u"link site.css|link href|128|2:36||",
                                                u"link page.html|A href|0|4:16||", u"link pic.png|img src|0|4:43||"};
  // The tag list belongs to one run: a second document on the same configuration is searched alike.
  for (int round = 0; round < 2; ++round) {
    const auto messages = runJob(document, 8, [&](int64_t job) { api.setInteger(job, 5015, 0x40); });
    EXPECT_EQ(textsBeginning(messages, u"link "), expected) << markuptest::describe(messages);
  }
}

TEST_F(LinkRuns, TheTypeOfALinkNamesItsTagAndAttributeHoweverLong) {
  const std::string longName = "data-" + std::string(70, 'x'); // past any room kept for short names
  useConfiguration(std::string("config\n  version links test\n  link-check <<END\n"
                               "runLinkCheckProgramForTags(\"a\", \"custom-element-with-a-long-name\");\n"
                               "addLink(0x41, \"href\");\naddLink(0x41, \"") +
                   longName + "\");\nEND\n  functions <<END\n" + dumpLinks + "END\n");
  const std::u16string name16(longName.begin(), longName.end());
  const std::u16string document = u"<html><body><a href=\"one.html\" " + name16 +
                                  u"=\"two.html\">1</a>\n<custom-element-with-a-long-name " + name16 +
                                  u"=\"three.html\"></custom-element-with-a-long-name></body></html>";
  const std::vector<std::u16string> expected = {
      u"link one.html|a href|0|1:22||",
      u"link two.html|a " + name16 + u"|0|1:" + u16::fromUtf8(std::to_string(34 + name16.size())) + u"||",
      u"link three.html|custom-element-with-a-long-name " + name16 + u"|0|2:" +
          u16::fromUtf8(std::to_string(36 + name16.size())) + u"||"};
  const auto messages = runJob(document, 8, [&](int64_t job) { api.setInteger(job, 5015, 0x40); });
  EXPECT_EQ(textsBeginning(messages, u"link "), expected) << markuptest::describe(messages);
}

// A validation runs the link-check program after each listed start tag's own checks and adds the links they left
// out, once each. A program that only adds links by name (with tests of the tag name, and blocks kept out while a
// variable is defined) is passed over for a tag that has no such link left; any other program runs for every listed
// tag, and a kept-out block runs once its variable is not defined.
TEST_F(LinkRuns, AValidationAddsTheLinksTheTagChecksLeftOutWhateverTheLinkCheckProgramHolds) {
  struct Case {
    const char *name;
    std::string linkCheck;      // the link-check program after its tag list
    std::string startValidation;
    std::vector<std::u16string> comments; // the program's own comments, in order
  };
  const std::string links = "if (stricmp(getTagName(), \"form\") == 0) {\n  addLink(0x41, \"action\");\n} else {\n"
                            "  addLink(0x41, \"href\");\n  addLink(0x41, \"src\");\n}\n";
  const std::string kept = "if (isDefined(\"linksonly\") == 0) {\n"
                           "  Message(1, MSG_COMMENT, \"ran for \" + getTagName());\n}\n";
  // The first start tag comes before the tag list is set: the program runs for it too.
  const std::vector<std::u16string> everyTag = {u"ran for p",    u"ran for a",    u"ran for IMG",
                                                u"ran for iframe", u"ran for form", u"ran for a"};
  const std::vector<Case> cases = {
      {"links only", links, "", {}},
      {"a block kept out while its variable is defined", links + kept, "$linksonly = 1;\n", {}},
      {"that block once the variable is not defined", links + kept, "", everyTag},
      {"a program that does more", links + "Message(1, MSG_COMMENT, \"ran for \" + getTagName());\n", "",
       everyTag},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    useConfiguration(std::string("config\n  version links test\n  link-check <<END\n"
                                 "runLinkCheckProgramForTags(\"a\", \"img\", \"iframe\", \"form\");\n") +
                     c.linkCheck + "END\n" +
                     (c.startValidation.empty() ? "" : "  start-validation <<END\n" + c.startValidation + "END\n") +
                     "  functions <<END\n" + dumpLinks +
                     "END\ncategory Main\n@category Main\n"
                     "tag a\n  attributes href\n  start-program <<END\naddLink(1, \"href\");\nEND\n"
                     "tag img\n  end none\n  attributes src alt\ntag iframe\n  attributes src title\n"
                     "tag form\n  attributes action\ntag p\n"
                     "attribute src\nattribute alt\nattribute href\nattribute title\nattribute action\n");
    // The a start tags record their href themselves; the img (its names in capitals), the form and the second a's
    // second href are left to the program, and the iframe has no link.
    const std::u16string document = u"<p><a href=\"one.html\">1</a> <IMG SRC=\"two.png\" ALT=\"\">\n"
                                    u"<iframe title=\"none\"></iframe><form action=\"three.html\"></form>\n"
                                    u"<a href=\"four.html\" href=\"five.html\">4</a></p>";
    const auto messages = runJob(document, 6, [&](int64_t job) { api.setInteger(job, 5015, 0x40); });
    EXPECT_EQ(textsBeginning(messages, u"link "),
              (std::vector<std::u16string>{u"link one.html|a href|0|1:13||", u"link two.png|IMG src|0|1:39||",
                                           u"link three.html|form action|0|2:45||",
                                           u"link four.html|a href|0|3:10||"}))
        << markuptest::describe(messages);
    EXPECT_EQ(textsBeginning(messages, u"ran for "), c.comments) << markuptest::describe(messages);
  }
}

TEST_F(LinkRuns, InsecureImagesOfAnHttpsPageAreReportedTenTimes) {
  useConfiguration("config\n  version links test\ncategory Main\n@category Main\ntag img\n  end none\n  attributes "
                   "src\n  start-program <<END\n"
                   "addLink(0x401, \"src\");\nEND\nattribute src\n");
  std::u16string document;
  for (int i = 1; i <= 11; ++i)
    document += u"<img src=\"http://example.org/" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u".png\">\n";
  document += u"<img src=\"https://example.org/secure.png\">\n<img src=\"HTTP://example.org/CAPS.png\">";
  const auto plain = runJob(document, 6);
  EXPECT_EQ(markuptest::countMessages(plain, {2, -1, -1, -1, -1, u"The content link"}), 0u);

  const auto messages = runJob(document, 6, [&](int64_t job) { api.setFlag(job, 2003, 0x100, 1); });
  const auto warnings = textsBeginning(messages, u"The content link");
  ASSERT_EQ(warnings.size(), 10u) << markuptest::describe(messages);
  EXPECT_EQ(warnings[0],
            u"The content link \"http://example.org/b.png\" for the \"src\" attribute of this <img> element "
            u"is not secure but this document was (or is presumed to be) securely requested with HTTPS. "
            u"This may cause some browsers and user agents to display a security warning question about "
            u"only viewing content that was delivered securely with HTTPS. Some browsers may not even "
            u"load this content at all. Consider delivering this content using HTTPS. This message is "
            u"displayed up to 10 times.");
  EXPECT_TRUE(warnings[9].ends_with(u"HTTPS. This is the last time this message will be displayed."));
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2014090801, 10, 11, -1, u"The content link \"http://example.org/k"}))
      << markuptest::describe(messages);
}

TEST_F(LinkRuns, ALongInsecureAddressIsShortenedAndFtpInCapitalsCounts) {
  useConfiguration("config\n  version links test\ncategory Main\n@category Main\ntag img\n  end none\n"
                   "  attributes src\n  start-program <<END\naddLink(0x401, \"src\");\nEND\nattribute src\n");
  const std::u16string url = u"FTP://files.example.org/" + std::u16string(76, u'x'); // 100 characters
  const auto messages =
      runJob(u"<img src=\"" + url + u"\">", 6, [&](int64_t job) { api.setFlag(job, 2003, 0x100, 1); });
  const auto warnings = textsBeginning(messages, u"The content link");
  ASSERT_EQ(warnings.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(warnings[0].starts_with(u"The content link \"" + url.substr(0, 57) + u"...\" for the \"src\" attribute"))
      << u16::toUtf8(warnings[0]);
}

TEST_F(LinkRuns, UpperCaseHostsAndSchemesAreReportedThreeTimesEach) {
  useConfiguration("config\n  version links test\ncategory Main\n@category Main\ntag a\n  attributes href\nattribute "
                   "href\n  program <<END\n"
                   "addLink(0);\nEND\n");
  const auto messages =
      runJob(u"<a href=\"HTTP://Example.ORG/x\">1</a>\n<a href=\"  https://Www.example.org/ \">2</a>\n"
             u"<a href=\"MAILTO:Someone@Example.org\">3</a>\n<a href=\"hTTp://A.example/\">4</a>\n"
             u"<a href=\"FTP://B.example/\">5</a>",
             6);
  const auto hosts = textsBeginning(messages, u"This link contains a hostname");
  const auto schemes = textsBeginning(messages, u"This link contains a protocol");
  ASSERT_EQ(hosts.size(), 3u) << markuptest::describe(messages);
  EXPECT_TRUE(hosts[0].starts_with(u"This link contains a hostname (Example.ORG) with uppercase characters. "))
      << u16::toUtf8(hosts[0]);
  EXPECT_TRUE(hosts[2].ends_with(u"This message is displayed up to 3 times.")) << u16::toUtf8(hosts[2]);
  ASSERT_EQ(schemes.size(), 3u) << markuptest::describe(messages);
  EXPECT_TRUE(schemes[0].starts_with(u"This link contains a protocol (HTTP) with uppercase characters. "));
  EXPECT_TRUE(schemes[1].starts_with(u"This link contains a protocol (hTTp) with uppercase characters. "));
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2016071400, 1, 10, -1, u"This link contains a hostname"}))
      << markuptest::describe(messages);
}

TEST_F(LinkRuns, EverySpecialSchemeIsCheckedForUpperCaseAndNoOtherText) {
  useConfiguration("config\n  version links test\ncategory Main\n@category Main\ntag a\n  attributes href\nattribute "
                   "href\n  program <<END\n"
                   "addLink(0);\nEND\n");
  struct Case {
    const char16_t *href;
    const char16_t *protocol; // the scheme reported, or null: no case warning at all
  };
  const Case cases[] = {{u"WS://a.example/", u"WS"},
                        {u"wsS://a.example/", u"wsS"},
                        {u"Ftp://a.example/", u"Ftp"},
                        {u"FILE:///x", u"FILE"},
                        {u"Http://a.example/", u"Http"},
                        {u"HTTPS://a.example/", u"HTTPS"},
                        {u"GOPHER://a.example/", u"GOPHER"},
                        {u"XHTTP://A.example/", nullptr},
                        {u"W:/A.example/", nullptr},
                        {u"GOPHERS://A.example/", nullptr},
                        {u"HTTP/x:y", nullptr},
                        {u"Local/Page.html", nullptr},
                        {u"HT:TP://A.example/", nullptr},
                        {u"MAILTO:A@B.example", nullptr}};
  for (const Case &one : cases) {
    const auto messages = runJob(u"<a href=\"" + std::u16string(one.href) + u"\">1</a>", 6);
    const auto schemes = textsBeginning(messages, u"This link contains a protocol");
    if (!one.protocol) {
      EXPECT_TRUE(schemes.empty()) << u16::toUtf8(one.href) << markuptest::describe(messages);
      EXPECT_TRUE(textsBeginning(messages, u"This link contains a hostname").empty()) << u16::toUtf8(one.href);
      continue;
    }
    ASSERT_EQ(schemes.size(), 1u) << u16::toUtf8(one.href) << markuptest::describe(messages);
    EXPECT_TRUE(schemes[0].starts_with(u"This link contains a protocol (" + std::u16string(one.protocol) + u") "))
        << u16::toUtf8(schemes[0]);
  }
}

TEST_F(LinkRuns, UpperCaseOutsideTheSchemeAndHostGivesNoCaseWarning) {
  useConfiguration("config\n  version links test\ncategory Main\n@category Main\ntag a\n  attributes href\nattribute "
                   "href\n  program <<END\n"
                   "addLink(0);\nEND\n");
  // Capitals in the path, query, fragment, user information or port text, and a host written without "//".
  const auto messages =
      runJob(u"<a href=\"https://example.org/Path/File.HTML?Q=A#Top\">1</a>\n"
             u"<a href=\"http://User:Pass@example.org/\">2</a>\n<a href=\"http:\\\\Example.org/\">3</a>\n"
             u"<a href=\"https://example.org//X\">4</a>\n<a href=\"https://[::FFFF:1]/\">5</a>",
             6);
  const auto hosts = textsBeginning(messages, u"This link contains a hostname");
  ASSERT_EQ(hosts.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(hosts[0].starts_with(u"This link contains a hostname ([::FFFF:1]) with uppercase characters. "))
      << u16::toUtf8(hosts[0]);
  EXPECT_TRUE(textsBeginning(messages, u"This link contains a protocol").empty()) << markuptest::describe(messages);
}

} // namespace

// The link arrays read the same however a program or a host reaches them: by name in the middle of recording (an <a>
// reads its own link back), at the end of the run, after a program retyped one of them, and through the result's
// handles once the run is over; links that nothing reads while they are recorded (those of <img>) are there too.
TEST_F(LinkRuns, ProgramsAndHostsReadTheLinkArraysAlikeWhenAndHoweverTheyReachThem) {
  useConfiguration(
      "config\n  version links test\n  functions <<END\n"
      "function onEndedValidation() {\n"
      "  for ($i = 0; $i < $links.arrayLength(); $i++) {\n"
      "    $type = \"\"; if ($linkstypes[$i].isSet()) { $type = $linkstypes[$i]; }\n"
      "    $place = \"\"; if ($links_line[$i].isSet()) { $place = $links_line[$i] + \":\" + $links_char[$i]; }\n"
      "    Message(1, MSG_COMMENT, \"link \" + $links[$i] + \"|\" + $type + \"|\" + $links_flags[$i] + \"|\" +"
      " $place);\n"
      "  }\n"
      "}\n"
      "END\ncategory Main\n@category Main\n"
      "tag img\n  end none\n  attributes src alt\n  start-program <<END\naddLink(1, \"src\");\nEND\n"
      "tag a\n  attributes href\n  start-program <<END\naddLink(1, \"href\");\n"
      "$n = $links.arrayLength();\n"
      "$line = \"\"; if ($links_line[$n - 1].isSet()) { $line = $links_line[$n - 1]; }\n"
      "Message(1, MSG_COMMENT, \"read \" + $n + \" \" + $links[$n - 1] + \"|\" + $linkstypes[$n - 1] + \"|\" + "
      "$links_flags[$n - 1] + \"|\" + $line);\n"
      "if ($links[$n - 1] == \"retype.html\") { $linkstypes = \"retyped\"; }\n"
      "END\nattribute src\nattribute alt\nattribute href\n");
  const std::u16string document =
      u"<img src=\"one.png\" alt=\"\"><img src=\"two.png\" alt=\"\">\n<a href=\"three.html\">3</a>\n"
      u"<img src=\"four.png\" alt=\"\"> <a href=\"retype.html\">5</a> <img src=\"six.png\" alt=\"\">\n"
      u"<a href=\"seven.html\">7</a><img src=\"eight.png\" alt=\"\">";
  for (const bool placed : {false, true}) {
    SCOPED_TRACE(placed ? "with places" : "without places");
    const auto messages = runJob(document, 6, [&](int64_t job) {
      if (placed) api.setInteger(job, 5015, 0x40);
    });
    const auto at = [&](const char16_t *place) { return std::u16string(placed ? place : u""); };
    EXPECT_EQ(textsBeginning(messages, u"read "),
              (std::vector<std::u16string>{u"read 3 three.html|a href|0|" + at(u"2"),
                                           u"read 5 retype.html|a href|0|" + at(u"3"),
                                           u"read 7 seven.html|a href|0|" + at(u"4")}))
        << markuptest::describe(messages);
    // "linkstypes" became a string after the fifth link; the sixth made it an array again, from its own index on.
    EXPECT_EQ(textsBeginning(messages, u"link "),
              (std::vector<std::u16string>{
                  u"link one.png||0|" + at(u"1:11"), u"link two.png||0|" + at(u"1:37"),
                  u"link three.html||0|" + at(u"2:10"), u"link four.png||0|" + at(u"3:11"),
                  u"link retype.html||0|" + at(u"3:38"), u"link six.png|img src|0|" + at(u"3:67"),
                  u"link seven.html|a href|0|" + at(u"4:10"), u"link eight.png|img src|0|" + at(u"4:37")}))
        << markuptest::describe(messages);
    EXPECT_EQ(textcheck::linkArray(api, result, u"links"),
              (std::vector<std::u16string>{u"one.png", u"two.png", u"three.html", u"four.png", u"retype.html",
                                           u"six.png", u"seven.html", u"eight.png"}));
    EXPECT_EQ(textcheck::linkArray(api, result, u"links_flags"), (std::vector<std::u16string>(8, u"0")));
    EXPECT_EQ(textcheck::linkArray(api, result, u"linkstypes"),
              (std::vector<std::u16string>{u"(null)", u"(null)", u"(null)", u"(null)", u"(null)", u"img src", u"a href",
                                           u"img src"}));
    EXPECT_EQ(textcheck::linkArray(api, result, u"links_char"),
              placed ? (std::vector<std::u16string>{u"11", u"37", u"10", u"11", u"38", u"67", u"10", u"37"})
                     : std::vector<std::u16string>{});
  }
}
