// The engine's reading of its private settings (the options object of its settings handle), with the answers of
// QNBGetFlag and QNBGetInteger on that handle.
#include "engine/api/config_class.h"
#include "engine/api/option_values.h"
#include "engine/core/val_engine.h"

bool ValEngine::settingsFlag(int32_t id, uint32_t mask) const {
  if (settingsHandle < 0 || !settings) return false;
  FlagOption option;
  if (!lookupFlagOption(*settings, id, mask, option) || option.get == OptionAccess::refused) return false;
  if (option.programFlag) return mask != 0 && settings->validator.getProgramFlag(mask);
  if (option.get == OptionAccess::special) return (option.constant & mask) != 0;
  if (!option.word) return false;
  if (option.wholeWord) return *option.word != 0;
  return (*option.word & mask) != 0;
}

int32_t ValEngine::settingsInteger(int32_t id) const {
  if (settingsHandle < 0 || !settings) return -1;
  IntegerOption option;
  if (!lookupIntegerOption(*settings, id, option) || option.get != OptionAccess::field || !option.field) return -1;
  return *option.field;
}
