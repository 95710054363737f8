#pragma once
// The markup tests' engine with the default configuration and CSS checking on, without extended information, and
// with message ids on for the test (turned off again after it).
#include "engine/markup/check_fixture.h"

namespace csstest {

class CssCheck : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
    api.setFlag2(26000, 0x2000, 1);             // messages carry their ids
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
};

} // namespace csstest
