// The check boxes of the flag pages, built from the configuration's flag descriptions.
#include "engine/dialogs/options_pages_flags.h"

#include <string_view>

#include "base/exception.h"
#include "platform/text.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/options_pages_ids.h"

namespace {

// Whether a description keeps its flag off the page: on the Flags page every text that begins with "(not used"
// ("(not used)", "(not used yet)"), on the CSS Flags page only "(not used)" itself.
bool leavesFlagOut(FlagPage page, std::u16string_view description) {
  if (page == FlagPage::program) return description.starts_with(u"(not used");
  return description == u"(not used)";
}

} // namespace

std::vector<FlagBox> buildFlagBoxes(FlagPage page, const ConfigClass *configuration,
                                    const ZazuverivOptionGroup &copy) {
  if (!configuration)
    throw Exception(page == FlagPage::program ? optionpagesids::flagsSheetWithoutConfiguration
                                              : optionpagesids::cssFlagsSheetWithoutConfiguration);
  std::vector<FlagBox> boxes;
  const int32_t first = firstFlagOf(page);
  for (int32_t number = first; number < first + flagSlotCount(page); ++number) {
    const char16_t *text = configuration->store ? configuration->store->getSlotString(number) : nullptr;
    const std::u16string_view description = text ? std::u16string_view(text) : std::u16string_view();
    if (leavesFlagOut(page, description)) continue;
    FlagBox box;
    box.number = number;
    box.caption = u16::formatString(u"%d", number);
    box.caption += u" - ";
    box.caption += description.empty() ? std::u16string_view(flagWithoutDescription) : description;
    box.top = flagBoxFirstTop + flagBoxHeight * static_cast<int32_t>(boxes.size());
    box.checked = copy.getProgramFlag(static_cast<uint32_t>(number));
    boxes.push_back(std::move(box));
  }
  return boxes;
}

bool setFlagFromBox(ZazuverivOptionGroup &copy, int32_t number, bool checked) {
  const bool onAPage = (number >= firstProgramFlag && number <= lastProgramFlag) ||
                       (number >= firstCssFlag && number <= lastCssFlag);
  uint32_t bit = 0;
  uint32_t *word = onAPage ? copy.programFlagWord(static_cast<uint32_t>(number), bit) : nullptr;
  if (!word) return false;
  if (checked)
    *word |= bit;
  else
    *word &= ~bit;
  return true;
}
