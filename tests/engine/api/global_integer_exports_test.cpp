// The engine-wide, link and media-type integer exports, used as a host uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"

using apitest::dllErrorContent;
using apitest::EngineExports;

namespace {

const std::u16string badIdentifier = u"bad value identifier parameter passed to function";

// These exports take no handle, so the fixture makes none and just empties the dialog record
// before each test.
class GlobalIntegerExports : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.setInteger6, nullptr);
    dialogs.take();
  }
  EngineExports api;
  apitest::LibraryDialogs dialogs;
};

TEST_F(GlobalIntegerExports, FixedValues) {
  struct Case {
    int32_t id;
    int32_t value;
  };
  for (Case c : std::vector<Case>{{16000, 260200}, {16009, 1}, {16011, 1}, {16037, 80}, {16003, 0}, {16029, 0}}) {
    SCOPED_TRACE(c.id);
    // No case expects 7, so a match shows that the export wrote the value.
    int32_t value = 7;
    // The plain getter returns a status and writes the value through the pointer; the EZ form
    // returns the value itself.
    EXPECT_EQ(api.getInteger3(c.id, &value), 0);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(api.getInteger3EZ(c.id), c.value);
  }
  int32_t value = 7;
  EXPECT_EQ(api.getInteger3(16005, &value), 0); // nothing to say: -1 stays
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(GlobalIntegerExports, RefusedAndMissingOutReported) {
  int32_t value = 7;
  // Even a refused identifier overwrites the caller's variable with -1.
  EXPECT_EQ(api.getInteger3(16004, &value), -3);
  EXPECT_EQ(value, -1);
  // The EZ form has no separate status, so its error code arrives in place of the value.
  EXPECT_EQ(api.getInteger3EZ(16039), -3); // can only be set
  // The identifier is valid here, so -4 is due to the missing pointer.
  EXPECT_EQ(api.getInteger3(16000, nullptr), -4);
  auto shown = dialogs.take();
  // One box for each of the three failed calls, in call order; the one at index 1 comes from the
  // EZ form.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].content, dllErrorContent(u"QNBGetInteger3", badIdentifier));
  EXPECT_EQ(shown[2].content, dllErrorContent(u"QNBGetInteger3", u"value pointer is nullptr"));
}

TEST_F(GlobalIntegerExports, SettersAndTheLinkCache) {
  EXPECT_EQ(api.setInteger3(16032, -1), 0);
  EXPECT_EQ(api.setInteger3(16004, 3), 0);
  EXPECT_EQ(api.setInteger3(16001, 0), 0);
  EXPECT_TRUE(dialogs.take().empty());
  // The identifier is known but the value is refused, hence -4 and a message of its own, against
  // -3 for the unknown identifier that follows.
  EXPECT_EQ(api.setInteger3(16001, 5), -4);
  EXPECT_EQ(api.setInteger3(16500, 1), -3);
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].content, dllErrorContent(u"QNBSetInteger3", u"can only set QNBLINKCACHENUMENTRIES to 0"));
  EXPECT_EQ(shown[1].content, dllErrorContent(u"QNBSetInteger3", badIdentifier));
}

TEST_F(GlobalIntegerExports, LinksThatAreNotThere) {
  int64_t value = 7;
  // An address without a link is no reported error. The two identifiers return different codes, -1
  // and 0, yet both write -1 and show no box.
  EXPECT_EQ(api.getInteger5W(25026, u"https://example.invalid/", &value), -1);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(api.getInteger5W(25000, u"https://example.invalid/", &value), 0);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(api.getInteger5EZW(25004, u"/no/such/file.png"), 0);
  int32_t status = 7;
  EXPECT_EQ(api.getInteger6(30000, 100000, &status), 0);
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(dialogs.take().empty());
  // For the same absent index, the getter above succeeds quietly with -1, while the setter fails
  // with -6 and a box.
  EXPECT_EQ(api.setInteger6(29000, 100000, 1), -6);
  EXPECT_EQ(api.getInteger6(30002, 0, &status), -3);
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].content, dllErrorContent(u"QNBSetInteger6", u"link index is incorrect- no such link"));
}

TEST_F(GlobalIntegerExports, MediaTypeClassification) {
  struct Case {
    int32_t id;
    const char16_t *text;
    int64_t expected;
  };
  // Each row is an identifier, a media type and the expected answer. Case is ignored (Text/CSS
  // matches 25010), but spacing counts: "video / mp4" fails 25016. A bare "image/" is not enough
  // for 25014, while parameters after the type do not disturb 25015. Near misses such as
  // text/javascript1.6 for 25009 and application/ndjson for 25025 guard against matching too
  // loosely.
  const std::vector<Case> cases = {
      {25008, u"text/plain", 1},        {25008, u"application/json", 1},   {25008, u"image/svg+xml", 1},
      {25008, u"application/pdf", 0},   {25008, u"TEXT/VBSCRIPT", 0},      {25008, u"", 0},
      {25008, nullptr, 0},              {25008, u"application/javascript", 1},
      {25009, u"TEXT/JAVASCRIPT", 1},   {25009, u"text/javascript1.6", 0}, {25010, u"Text/CSS", 1},
      {25012, u"text/vbscript", 1},     {25012, u"text/javascript;e4x=1", 1}, {25012, u"text/plain", 0},
      {25013, u"application/x-sql", 0}, {25013, u"application/x-tar", 1},  {25013, u"image/png", 1},
      {25013, u"text/plain", 0},        {25013, u"application/foo+binary", 1}, {25013, u"application/rss+xml", 0},
      {25013, u"application/gzip", 1},  {25013, u"application/json", 0},   {25018, u"text/x-json", 1},
      {25019, u"image/svg+xml", 1},     {25019, u"text/xml", 1},           {25019, u"application/xml-dtd", 0},
      {25021, u"font/woff2", 1},        {25022, u"font/ttf", 1},           {25022, u"application/font-woff2", 1},
      {25022, u"image/svg+xml", 1},     {25022, u"image/png", 0},          {25023, u"application/xhtml+xml", 1},
      {25023, u"text/xml", 0},          {25024, u"application/jsonlines+json", 1}, {25024, u"application/json", 0},
      {25025, u"application/x-ndjson", 1}, {25025, u"application/ndjson", 0},
      {25014, u"image/png", 1},         {25014, u"image/", 0},             {25014, u"text/plain", 0},
      {25015, u"audio/mpeg; codecs=x", 1}, {25016, u"video / mp4", 0},     {25020, u"IMAGE/PNG", 1},
      {25020, u"image/gif", 0},
  };
  for (const Case &c : cases) {
    // A null text is replaced in the trace, because it cannot be converted to a string.
    SCOPED_TRACE(testing::Message() << c.id << " " << (c.text ? apitest::utf8(c.text) : "(null)"));
    EXPECT_EQ(api.getInteger5EZW(c.id, c.text), c.expected);
  }
  // Null, empty and unrecognised texts are ordinary input that answers 0 without a box.
  EXPECT_TRUE(dialogs.take().empty());
}

} // namespace
