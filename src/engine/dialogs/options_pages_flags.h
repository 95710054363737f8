#pragma once
// The flag pages of the engine options dialog ("Flags": program flags 1 to 180, "CSS Flags": CSS flags 600 to 659).
// The pages have no designed check boxes: the first showing of a page builds one box per flag, captioned with the
// flag's description from the loaded configuration (CfgStore::getSlotString) and stacked 20 logical pixels apart in
// a scroll box. A flag is on while its bit in the working copy's validator group is set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dialogs/options_controls.h"

class ConfigClass;
struct ZazuverivOptionGroup;

enum class FlagPage : uint8_t { program, css };

// Geometry of the boxes in logical (96 per inch) pixels: left 5, height 20, the first at top 4, each next one 20
// below the one before it; the width is the scroll box's client width less the left margin.
inline constexpr int32_t flagBoxLeft = 5;
inline constexpr int32_t flagBoxHeight = 20;
inline constexpr int32_t flagBoxFirstTop = 4;

// The flags of a page and the number of slots of its box array (slot = number - first).
inline constexpr int32_t firstProgramFlag = 1, lastProgramFlag = 180;
inline constexpr int32_t firstCssFlag = 600, lastCssFlag = 659;
constexpr int32_t firstFlagOf(FlagPage page) { return page == FlagPage::program ? firstProgramFlag : firstCssFlag; }
constexpr int32_t flagSlotCount(FlagPage page) {
  return page == FlagPage::program ? lastProgramFlag - firstProgramFlag + 1 : lastCssFlag - firstCssFlag + 1;
}

// The caption of a flag without a description.
inline constexpr const char16_t *flagWithoutDescription = u"(not used or no description available)";

// One box of a flag page.
struct FlagBox {
  int32_t number = 0;    // the flag's number; the box's tag
  std::u16string caption; // the number in decimal, " - ", the description
  int32_t top = 0;       // flagBoxFirstTop + flagBoxHeight times the boxes before it
  bool checked = false;  // from the flag's bit in the working copy
};

// The boxes of a page, in flag order, for the descriptions of configuration and the flag words of copy. A program
// flag whose description begins with "(not used" gets no box; a CSS flag gets none only when its description is
// exactly "(not used)". A missing description gives flagWithoutDescription. Throws Exception
// "TValOptionsForm::FlagsSheetShow(): config is nullptr" (or "...CSSSheetShow()...") when configuration is null.
std::vector<FlagBox> buildFlagBoxes(FlagPage page, const ConfigClass *configuration,
                                    const ZazuverivOptionGroup &copy);

// A click on the box of a flag: sets or clears the flag's bit in copy. False when the number names no flag of the
// two pages.
bool setFlagFromBox(ZazuverivOptionGroup &copy, int32_t number, bool checked);

// "What Does this Flag do?": the help topic number of the box the popup menu was opened on (its tag), or 0 when it
// names none (the box's tag is below 1). The help goes out as QNBDisplayHelp with flagHelpIdentifier.
inline constexpr int32_t flagHelpIdentifier = 35000;
constexpr int32_t flagHelpTopic(int32_t tag) { return tag >= 1 ? tag : 0; }


namespace optionsdialog {

// The calls the flag pages' view makes of its page set ("flags"), reached through OptionsWindow::pageSet and a
// static_cast (the dialogs library calls the engine only through virtual functions).
class FlagPagesCalls : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;
  // The boxes of a page at its first showing in the dialog's life, from the working copy (marks 0x1 and 0x2).
  virtual std::vector<FlagBox> makeFlagBoxes(FlagPage page) = 0;
  // A click on the box of a flag.
  virtual void flagClicked(int32_t number, bool checked) = 0;
  // "What Does this Flag do?" on the box of a flag: the flag's help (QNBDisplayHelp 35000).
  virtual void flagHelp(int32_t number, const void *owner) = 0;
};

// The object names of the flag pages' scroll boxes (the rows the view builds), and the flag page of one.
inline constexpr const char16_t *programFlagsScrollBox = u"ProgramFlagsScrollBox";
inline constexpr const char16_t *cssFlagsScrollBox = u"CSSCheckerFlagsScrollBox";

} // namespace optionsdialog
