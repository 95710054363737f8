// The check boxes of the flag pages, built from the configuration's flag descriptions.
#include "engine/dialogs/options_pages_flags.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_sets.h"

#include <string_view>

#include "base/exception.h"
#include "platform/text.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/config/cfg_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/help_display.h"
#include "engine/dialogs/options_pages_files.h"
#include "engine/dialogs/options_pages_ids.h"

namespace {

// Whether a description keeps its flag off the page: on the Flags page every text that begins with "(not used"
// ("(not used)", "(not used yet)"), on the CSS Flags page only "(not used)" itself.
bool leavesFlagOut(FlagPage page, std::u16string_view description) {
  // An empty description passes both tests, so a flag without a text keeps its place on either
  // page.
  if (page == FlagPage::program) return description.starts_with(u"(not used");
  return description == u"(not used)";
}

} // namespace

// Boxes can be fewer than the page's slots, so a box's index in the result is not its flag's slot;
// callers have to go by the box's number.
std::vector<FlagBox> buildFlagBoxes(FlagPage page, const ConfigClass *configuration,
                                    const ZazuverivOptionGroup &copy) {
  // The check comes before the loop, which reads through the pointer for each number. The page
  // picks the message, so the exception tells which sheet was being built.
  if (!configuration)
    throw Exception(page == FlagPage::program ? optionpagesids::flagsSheetWithoutConfiguration
                                              : optionpagesids::cssFlagsSheetWithoutConfiguration);
  std::vector<FlagBox> boxes;
  const int32_t first = firstFlagOf(page);
  // The bound is the first number plus the slot count: 1 + 180 stops the program page after flag
  // 180, and 600 + 60 stops the CSS page after 659.
  for (int32_t number = first; number < first + flagSlotCount(page); ++number) {
    // A configuration without a store is accepted: each flag then has a null text. The next line
    // turns null into an empty view, because building a string view from a null pointer is
    // undefined.
    const char16_t *text = configuration->store ? configuration->store->getSlotString(number) : nullptr;
    const std::u16string_view description = text ? std::u16string_view(text) : std::u16string_view();
    // The test sees the raw description, before the substitute caption is chosen. That caption
    // itself begins with "(not used", so testing it instead would drop each program flag that has
    // no description.
    if (leavesFlagOut(page, description)) continue;
    FlagBox box;
    box.number = number;
    box.caption = u16::formatString(u"%d", number);
    box.caption += u" - ";
    box.caption += description.empty() ? std::u16string_view(flagWithoutDescription) : description;
    // The position counts the boxes kept so far, not the flag number, so a left-out flag leaves no
    // gap. If 1 and 2 are kept and 3 is left out, flag 4 gets 4 + 20 * 2 = 44.
    box.top = flagBoxFirstTop + flagBoxHeight * static_cast<int32_t>(boxes.size());
    // The state comes from the working copy, while the caption comes from the configuration, so
    // clicks made earlier in the dialog show up here.
    box.checked = copy.getProgramFlag(static_cast<uint32_t>(number));
    boxes.push_back(std::move(box));
  }
  return boxes;
}

bool setFlagFromBox(ZazuverivOptionGroup &copy, int32_t number, bool checked) {
  // Numbers between the two ranges, such as 300, are turned away before the flag words are looked
  // up.
  const bool onAPage = (number >= firstProgramFlag && number <= lastProgramFlag) ||
                       (number >= firstCssFlag && number <= lastCssFlag);
  uint32_t bit = 0;
  // programFlagWord answers with the word that holds the flag and puts its mask into bit. A null
  // word ends the call without a change.
  uint32_t *word = onAPage ? copy.programFlagWord(static_cast<uint32_t>(number), bit) : nullptr;
  if (!word) return false;
  // Only the flag's own bit is touched, because the other bits of the word belong to other flags.
  if (checked)
    *word |= bit;
  else
    *word &= ~bit;
  return true;
}

// --- the page set: Classic, Flags, CSS Flags ------------------------------------------------------------------------

namespace optionsdialog {
namespace {

constexpr PageId C = PageId::classic;
constexpr Group G = Group::general;
constexpr Group Z = Group::validator;

// Rows that name the same group and word share one integer, so their masks must not overlap. The
// names of the three viewer boxes are compared again in controlChanged, and a renamed row would
// lose its interplay there.
constexpr ControlRow flagRows[] = {
    checkBox(C, u"UseVALFiles", u"Do&n't use output file; use .val files", G, u"Flags40", 0x1),
    checkBox(C, u"OpenViewerMaximized", u"O&pen viewer maximized", G, u"Flags40", 0x10),
    checkBox(C, u"NeverOpenVALFiles", u"Never open vie&wer with .val files", G, u"Flags40", 0x2),
    checkBox(C, u"AlwaysOpenViewer", u"&Always open viewer after check", G, u"Flags40", 0x4),
    checkBox(C, u"IfNoErrorsWarningsDontView", u"If no e&rrors/warnings, then don't view", G, u"Flags40", 0x8),
    checkBox(C, u"XMLOutput", u"&XML output (.val.xml files)", G, u"Flags40", 0x80),
    checkBox(C, u"ShowMessagesAtBottom", u"Show messages at &bottom", Z, u"OutputFlags40", 0x4),
    checkBox(C, u"IncludeHTML", u"In&clude document source in output", Z, u"OutputFlags40", 0x1),
    checkBox(C, u"EnableShiftCheckBox", u"Enable &SHIFT option", Z, u"OutputFlags40", 0x800000),
    label(C, u"DocStructLabel", u"Document Structure:"),
    checkBox(C, u"ShowDocumentStructure", u"Show &document structure", Z, u"OutputFlags40", 0x40),
    checkBox(C, u"UseCompactForm", u"&Use compact form", Z, u"OutputFlags40", 0x80),
    checkBox(C, u"ShowLineNumbers", u"Sh&ow line numbers", Z, u"OutputFlags40", 0x200000),
    checkBox(C, u"MarkImplied", u"Mar&k implied", Z, u"OutputFlags40", 0x4000000),
    checkBox(C, u"OpenInEditorInstead", u"Open in &editor instead", Z, u"OutputFlags40", 0x8000000),
    textEdit(C, u"OutputViewerEdit", u"OutputViewerLabel", u"Output &viewer", G, u"OutputViewer"),
    custom(C, u"BrowseOutputViewerSpeedBtn"),
    textEdit(C, u"OutputFileEdit", u"OutputFileLabel", u"Output &file", G, u"OutputFileV260"),
    custom(C, u"BrowseOutputFileSpeedBtn"),
    // Stored clamped to 20..9999; four digits at most can be typed.
    numberEdit(C, u"MaxLineLengthEdit", u"MaxLineLengthLabel", u"&Max line length (for word wrap)", Z, u"LineLength",
               lineLengthLow, lineLengthHigh, lineLengthDigits),
    label(C, u"ClassicBottomLabel",
          u"These options mainly affect the drag-and-drop window and the command line processor."),

    label(PageId::flags, u"FlagsLabel",
          u"Zazuveriv flags are like switches that can control how a document is validated. For example, certain "
          u"messages (and message groups) can be disabled (turned off) by disabling certain flags. Click the Help "
          u"button or use the flag's context (popup) menu to learn what the flags do."),
    custom(PageId::flags, programFlagsScrollBox),
    label(PageId::cssFlags, u"CSSFlagsNoteLabel",
          u"CSS syntax checker flags are like switches that control how CSS is checked. For example, certain messages "
          u"(and message groups) can be disabled (turned off) by disabling certain flags. Click the Help button or "
          u"use the flag's context (popup) menu to learn what the flags do."),
    custom(PageId::cssFlags, cssFlagsScrollBox),
};

// Connects the flag pages' view with the dialog model: boxes are built from the working copy's
// validator group and clicks are written back to it, so the configuration's own flags are not
// touched here.
class Pages final : public FlagPagesCalls {
public:
  using FlagPagesCalls::FlagPagesCalls;
  const char16_t *name() const override { return u"flags"; }
  std::span<const ControlRow> rows() const override { return flagRows; }

  std::vector<FlagBox> makeFlagBoxes(FlagPage page) override {
    // The mark is added with |=, so building one page keeps the other page's mark.
    model_.marks |= page == FlagPage::program ? DialogMarks::programFlagBoxes : DialogMarks::cssFlagBoxes;
    return buildFlagBoxes(page, &model_.configuration, model_.working.validator);
  }
  void flagClicked(int32_t number, bool checked) override { setFlagFromBox(model_.working.validator, number, checked); }
  // Owned by the host's window when there is one, else by the dialog.
  void flagHelp(int32_t number, const void *owner) override {
    // A box tag below 1 names no flag, and no help is asked for.
    if (flagHelpTopic(number) <= 0) return;
    const EngineGlobals *globals = engineGlobals();
    // Both the globals and their host window may be missing; in either case the dialog's own
    // window, passed as a pointer, is converted to the integer form the help call takes.
    showFlagHelp(globals && globals->hostWindow ? globals->hostWindow : reinterpret_cast<int64_t>(owner), number);
  }

  bool controlChanged(std::u16string_view name, OptionsControls &controls) override {
    if (name != u"UseVALFiles" && name != u"NeverOpenVALFiles" && name != u"AlwaysOpenViewer") return false;
    // After the clicked bit is set; loading does not apply this.
    const ViewerControls viewer = viewerInterplay(model_.working.general.flags);
    // Only the enabled state changes; the bit of a disabled box stays as it was.
    controls.setEnabled(u"AlwaysOpenViewer", viewer.alwaysOpenViewerEnabled);
    controls.setEnabled(u"IfNoErrorsWarningsDontView", viewer.ifNoErrorsDontViewEnabled);
    return true;
  }
};

} // namespace

std::unique_ptr<OptionsPageSet> makeFlagPages(OptionsDialogModel &model) { return std::make_unique<Pages>(model); }

} // namespace optionsdialog
