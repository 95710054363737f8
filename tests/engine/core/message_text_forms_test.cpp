// The texts of a run's messages in every form of its results, through the engine library with the default
// configuration: a text that begins with a bracketed word ("[Info] ...") is given whole in each form, and the JSON
// form differs from the name=value form only by the leading bracketed numbers, which it gives apart (messageflag).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/run_host.h"
#include "platform/text.h"

namespace {

using Texts = std::vector<std::u16string>;

class MessageTextForms : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    dialogs.take();
  }

  // Validates the document (lines separated by "\n") in the form the job flags choose; the result handle.
  int64_t runIn(const std::u16string &document, uint32_t flags, uint32_t flags2) {
    api.freeHandle(job, 0);
    job = api.getNewHandle(2);
    for (size_t start = 0; start <= document.size();) {
      size_t end = document.find(u'\n', start);
      if (end == std::u16string::npos) end = document.size();
      api.setString(job, 8002, document.substr(start, end - start).c_str());
      start = end + 1;
    }
    api.setInteger(job, 5001, 6);
    if (flags) api.setFlag(job, 2000, static_cast<int32_t>(flags), 1);
    if (flags2) api.setFlag(job, 2002, static_cast<int32_t>(flags2), 1);
    const int64_t result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return result;
  }

  static std::u16string withoutBlanks(std::u16string text) {
    std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n'; });
    return text;
  }

  static std::u16string joined(const Texts &lines) {
    std::u16string all;
    for (const std::u16string &line : lines) all += line + u"\n";
    return all;
  }
};

constexpr uint32_t machineReadable = 0x1; // job flag word 2000: the name=value form
constexpr uint32_t jsonForm = 0x8;        // job flag word 2002, with the name=value bit: JSON
constexpr uint32_t compactForm = 0x100;   // job flag word 2002: one line per message

TEST_F(MessageTextForms, BracketedWordsStayAndOnlyBracketedNumbersAreGivenApart) {
  // Without a DOCTYPE the HTML5 element gives "[Info] Assuming ..."; under HTML 4.01 Strict the obsolete markup
  // gives texts with bracketed numbers in front.
  const std::u16string documents[] = {
      u"<html lang=\"en\"><head><title>t</title></head><body>\n<section><p>s</p></section>\n</body></html>",
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
      u"<html lang=\"en\"><head><title>t</title></head><body>\n<div><font>a</font></div>\n"
      u"<table summary=\"s\"><tr><td>x</td></tr></table>\n<section><p>s</p></section>\n</body></html>",
  };
  bool info = false, numbered = false;
  for (const std::u16string &document : documents) {
    SCOPED_TRACE(u16::toUtf8(document));
    // The texts as the exports give them, each whole.
    const int64_t plain = runIn(document, 0, 0);
    Texts exported;
    for (int64_t i = 1; i <= api.getIntegerEZ(plain, 6003); ++i) exported.emplace_back(api.getString2(plain, 12001, i));
    info = info || std::any_of(exported.begin(), exported.end(),
                               [](const std::u16string &t) { return t.rfind(u"[Info] ", 0) == 0; });
    // The text form wraps long texts (at a blank, which goes, or within a word): it is compared without blanks.
    const std::u16string textForm = withoutBlanks(joined(resultLines(plain)));
    const std::u16string compact = joined(resultLines(runIn(document, 0, compactForm)));
    Texts nameValue;
    for (const std::u16string &line : resultLines(runIn(document, machineReadable, 0)))
      if (line.rfind(u"MESSAGE=", 0) == 0) nameValue.push_back(line.substr(8));
    const nlohmann::json json = nlohmann::json::parse(u16::toUtf8(joined(resultLines(runIn(document, machineReadable,
                                                                                            jsonForm)))));
    Texts fromJson;
    for (const nlohmann::json &message : json.at("messages")) {
      std::u16string text = u16::fromUtf8(message.at("message").get<std::string>());
      // The leading bracketed numbers, which the JSON form gives as fields, go back in front.
      if (message.contains("messageflag")) {
        std::u16string prefix = u"[" + u16::fromUtf8(std::to_string(message.at("messageflag").get<int64_t>())) + u"] ";
        if (message.contains("messageflag2"))
          prefix += u"[" + u16::fromUtf8(std::to_string(message.at("messageflag2").get<int64_t>())) + u"] ";
        numbered = true;
        text = prefix + text;
      }
      fromJson.push_back(text);
    }
    for (const std::u16string &text : exported) {
      SCOPED_TRACE(u16::toUtf8(text));
      EXPECT_NE(textForm.find(withoutBlanks(text)), std::u16string::npos);
      EXPECT_NE(compact.find(text), std::u16string::npos);
    }
    // The same texts, in the order of each form (the name=value form writes messages without a line last).
    Texts sorted = exported;
    std::sort(sorted.begin(), sorted.end());
    std::sort(nameValue.begin(), nameValue.end());
    std::sort(fromJson.begin(), fromJson.end());
    EXPECT_EQ(nameValue, sorted);
    EXPECT_EQ(fromJson, sorted);
  }
  EXPECT_TRUE(info);     // the first document's texts include "[Info] ..."
  EXPECT_TRUE(numbered); // the second document's texts carry bracketed numbers
}

} // namespace
