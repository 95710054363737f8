#include "ui/form_placement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/exception.h"
#include "platform/text.h"

namespace {

using ui::FormState;
using ui::Rect;

// A form on a 1920 by 1080 desktop whose primary monitor's work area leaves 40 pixels for a panel.
class RecordedForm : public ui::PlacementForm {
public:
  int32_t ppiValue = 96;
  FormState stateValue = FormState::normal;
  Rect boundsValue{0, 0, 400, 300};
  Rect restoreValue{0, 0, 400, 300};
  std::string opened; // "owner" or "primary" once centred
  bool failing = false;

  int32_t ppi() const override { return ppiValue; }
  FormState state() const override { return stateValue; }
  Rect bounds() const override { return boundsValue; }
  Rect restoreRect() const override { return stateValue == FormState::maximized ? restoreValue : boundsValue; }
  void setBounds(const Rect &bounds) override {
    if (failing) throw Exception(u"no window");
    boundsValue = bounds;
  }
  void setSize(int32_t width, int32_t height) override {
    boundsValue.width = width;
    boundsValue.height = height;
  }
  void setMaximized(const Rect &restore) override {
    restoreValue = restore;
    stateValue = FormState::maximized;
  }
  void centreOnOwner() override { opened = "owner"; }
  void centreOnPrimaryMonitor() override { opened = "primary"; }
  Rect virtualDesktop() const override { return {0, 0, 1920, 1080}; }
  std::optional<Rect> primaryWorkArea() const override { return Rect{0, 0, 1920, 1040}; }
};

std::u16string saved(const RecordedForm &form, uint32_t flags) {
  ui::FormPlacementText text;
  EXPECT_TRUE(ui::saveFormPlacement(text, form, flags));
  return std::u16string(text.view());
}

TEST(FormPlacement, WritesScreenPositionsAndDesignUnitSizes) {
  struct Case {
    const char *what;
    int32_t ppi;
    FormState state;
    Rect bounds;
    uint32_t flags;
    const char16_t *text;
  };
  const Case cases[] = {
      {"144 ppi", 144, FormState::normal, {120, 80, 800, 600}, 0, u"1,6,120,80,533,400,2,144,"},
      {"96 ppi", 96, FormState::normal, {120, 80, 800, 600}, 0, u"1,6,120,80,800,600,2,96,"},
      {"without position", 96, FormState::normal, {120, 80, 800, 600}, ui::saveWithoutPosition,
       u"1,6,-1,-1,800,600,2,96,"},
      {"size only", 96, FormState::normal, {120, 80, 800, 600}, ui::saveSizeOnly, u"1,6,120,80,800,600,6,96,"},
      {"minimized", 96, FormState::minimized, {120, 80, 800, 600}, 0, u"1,6,-1,-1,-1,-1,2,96,"},
  };
  for (const Case &c : cases) {
    RecordedForm form;
    form.ppiValue = c.ppi;
    form.stateValue = c.state;
    form.boundsValue = c.bounds;
    EXPECT_EQ(saved(form, c.flags), c.text) << c.what;
  }
}

TEST(FormPlacement, RestoresWhatWasSaved) {
  struct Case {
    const char *what;
    int32_t ppi;
    const char16_t *text;
    Rect before;
    bool restored;
    Rect after;
  };
  const Case cases[] = {
      {"800 by 600 on 144 ppi comes back 799 by 600", 144, u"1,6,120,80,533,400,2,144,", {0, 0, 10, 10}, true,
       {120, 80, 799, 600}},
      {"four integers restore without scaling", 144, u"1,4,10,20,300,200,", {0, 0, 10, 10}, true, {10, 20, 300, 200}},
      {"a corner 30 px inside the right edge moves until the right edge touches", 96, u"1,6,1890,100,400,300,2,96,",
       {0, 0, 10, 10}, true, {1520, 100, 400, 300}},
      {"a top 30 px above the bottom moves up by the height", 96, u"1,6,100,1050,400,300,2,96,", {0, 0, 10, 10}, true,
       {100, 780, 400, 300}},
      {"written without position: -1 and -1, then kept on the desktop", 96, u"1,6,-1,-1,400,300,2,96,",
       {50, 60, 10, 10}, true, {0, 0, 400, 300}},
      {"size only keeps the position", 96, u"1,6,-1,-1,400,300,6,96,", {50, 60, 10, 10}, true, {50, 60, 400, 300}},
      {"negative sizes keep the form's", 96, u"1,6,100,100,-1,-1,2,96,", {0, 0, 640, 480}, true, {100, 100, 640, 480}},
      {"an invalid text counts as none", 96, u"1,6,100,100,400,300,2,", {5, 6, 7, 8}, false, {5, 6, 7, 8}},
      {"a stray character counts as none", 96, u"1,4,10,20,300,200,x", {5, 6, 7, 8}, false, {5, 6, 7, 8}},
      {"three integers are too few", 96, u"1,3,10,20,300,", {5, 6, 7, 8}, false, {5, 6, 7, 8}},
      {"an empty text is none", 96, u"", {5, 6, 7, 8}, false, {5, 6, 7, 8}},
  };
  for (const Case &c : cases) {
    RecordedForm form;
    form.ppiValue = c.ppi;
    form.boundsValue = c.before;
    EXPECT_EQ(ui::restoreFormPlacement(ui::FormPlacementText(c.text), form), c.restored) << c.what;
    EXPECT_EQ(form.boundsValue, c.after) << c.what;
  }
}

TEST(FormPlacement, AMaximizedFormComesBackMaximizedWithItsRestoreRectangle) {
  for (int32_t ppi : {96, 144}) {
    RecordedForm form;
    form.ppiValue = ppi;
    form.stateValue = FormState::maximized;
    form.boundsValue = {0, 0, 1920, 1040};
    form.restoreValue = {120, 80, 601, 451};
    ui::FormPlacementText text;
    ui::saveFormPlacement(text, form, ui::saveWithoutPosition);
    RecordedForm again;
    again.ppiValue = ppi;
    EXPECT_TRUE(ui::restoreFormPlacement(text, again));
    EXPECT_EQ(again.stateValue, FormState::maximized) << ppi;
    // The extent goes through 96-ppi units and back, truncated each way.
    const Rect expected{120, 80, ppi == 96 ? 601 : 600, ppi == 96 ? 451 : 450};
    EXPECT_EQ(again.restoreValue, expected) << ppi;
  }
}

TEST(FormPlacement, WithoutASavedPlacementTheFlagsPlaceTheForm) {
  struct Case {
    uint32_t flags;
    const char *opened;
    Rect bounds;
  };
  const Case cases[] = {
      {ui::placeOnOwner, "owner", {0, 0, 400, 300}},
      {ui::placeOnPrimaryMonitor, "primary", {0, 0, 400, 300}},
      {ui::placeOnOwner | ui::placeOnPrimaryMonitor, "owner", {0, 0, 400, 300}},
      {ui::placeOnPrimaryMonitor | ui::placeWorkAreaSize, "primary", {0, 0, 1728, 936}},
      {0, "", {0, 0, 400, 300}},
  };
  for (const Case &c : cases) {
    RecordedForm form;
    ui::placeForm(ui::FormPlacementText(u"not a list"), form, c.flags);
    EXPECT_EQ(form.opened, c.opened) << c.flags;
    EXPECT_EQ(form.boundsValue, c.bounds) << c.flags;
  }
}

TEST(FormPlacement, ASavedPlacementWinsOverTheFlags) {
  RecordedForm form;
  ui::placeForm(ui::FormPlacementText(u"1,6,100,100,400,300,2,96,"), form, ui::placeOnPrimaryMonitor);
  EXPECT_EQ(form.opened, "");
  EXPECT_EQ(form.boundsValue, (Rect{100, 100, 400, 300}));
}

TEST(FormPlacement, CentringOnTheOwnerOnlyWithoutASavedPlacement) {
  RecordedForm form;
  ui::centerFormOnOwner(ui::FormPlacementText(u"1,4,10,20,300,200,"), form);
  EXPECT_EQ(form.opened, "");
  ui::centerFormOnOwner(ui::FormPlacementText(), form);
  EXPECT_EQ(form.opened, "owner");
}

TEST(FormPlacement, FailuresOfTheFormCarryTheirPrefixes) {
  RecordedForm form;
  form.failing = true;
  try {
    ui::restoreFormPlacement(ui::FormPlacementText(u"1,4,10,20,300,200,"), form);
    ADD_FAILURE() << "no exception";
  } catch (const Exception &caught) {
    EXPECT_EQ(caught.message().rfind(u"2018031902: ", 0), 0u) << u16::toUtf8(caught.message());
    EXPECT_NE(caught.message().find(u"no window"), std::u16string::npos);
  }
  try {
    ui::placeForm(ui::FormPlacementText(u"1,4,10,20,300,200,"), form, 0);
    ADD_FAILURE() << "no exception";
  } catch (const Exception &caught) {
    EXPECT_EQ(caught.message().rfind(u"2018031901: ", 0), 0u) << u16::toUtf8(caught.message());
  }
}

TEST(FormPlacement, KeepsARectangleOnTheDesktop) {
  struct Case {
    int32_t left, top;
    bool changed;
    int32_t keptLeft, keptTop;
  };
  const Rect desktop{0, 0, 1920, 1080};
  const Case cases[] = {
      {100, 100, false, 100, 100}, {-5, 100, true, 0, 100},     {100, -5, true, 100, 0},
      {1869, 100, false, 1869, 100}, {1870, 100, true, 1520, 100}, {100, 1030, true, 100, 780},
  };
  for (const Case &c : cases) {
    int32_t left = c.left, top = c.top;
    EXPECT_EQ(ui::keepRectOnDesktop(desktop, left, top, 400, 300), c.changed) << c.left << "," << c.top;
    EXPECT_EQ(left, c.keptLeft);
    EXPECT_EQ(top, c.keptTop);
  }
  RecordedForm form;
  form.boundsValue = {2000, 100, 400, 300};
  EXPECT_TRUE(ui::keepFormOnDesktop(form));
  EXPECT_EQ(form.boundsValue, (Rect{1520, 100, 400, 300}));
}

} // namespace
