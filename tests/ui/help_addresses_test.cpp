/*
 * Checks which help and contact requests reach the address opener, and the exact text of the
 * address that arrives there.
 */
#include "ui/help_addresses.h"

#include <gtest/gtest.h>

namespace {

// Records the addresses instead of opening them.
struct RecordingOpener {
  std::vector<std::u16string> opened;
  RecordingOpener() {
    ui::setHelpAddressOpener([this](std::u16string_view address) {
      opened.emplace_back(address);
      return 1;
    });
  }
  // The installed lambda holds this, so the opener must be reset before the recorder is gone.
  ~RecordingOpener() { ui::setHelpAddressOpener({}); }
};

TEST(HelpAddressesTest, TopicsNumbersAndTheContactPage) {
  RecordingOpener opener;
  EXPECT_TRUE(ui::openMessageHelpPage(0, u"font size/weight"));
  EXPECT_FALSE(ui::openMessageHelpPage(-1, u"color"));
  EXPECT_FALSE(ui::openMessageHelpPage(3, u""));
  EXPECT_FALSE(ui::openMessageHelpPage(3, nullptr));
  EXPECT_TRUE(ui::openMessageHelpPage(12, u"\u00e9"));
  EXPECT_EQ(ui::openAskQuestionPage(), 1);
  ASSERT_EQ(opener.opened.size(), 3u);
  const std::u16string site = u"https://www.tarnwickworks.example";
  // A space in the topic becomes + and a slash %2F, while é goes out as its UTF-8 bytes, %C3%A9.
  EXPECT_EQ(opener.opened[0], site + u"/help.php?m=0&h=font+size%2Fweight&v=26.0200");
  EXPECT_EQ(opener.opened[1], site + u"/help.php?m=12&h=%C3%A9&v=26.0200");
  EXPECT_EQ(opener.opened[2], site + u"/contactus.php?s=Ask+a+Question&v=26.0200");
}

} // namespace
